#include <windows.h>

#include <algorithm>

#include "QelDesignerObjects.h"
#include "QelGlobalData.h"

namespace QelDesignerObjects {

LOGFONT RegularLogFont() {
    LOGFONT lf = {};
    if (g_QelGlobalData.fontRegular.GetSafeHandle() != NULL) g_QelGlobalData.fontRegular.GetLogFont(&lf);
    return lf;
}

HWND NotifyTarget(CWnd* pHost) {
    if (!IsLive(pHost)) return NULL;
    HWND hwnd = ::GetWindow(pHost->GetSafeHwnd(), GW_OWNER);
    if (hwnd == NULL) hwnd = ::GetParent(pHost->GetSafeHwnd());
    return hwnd != NULL && ::IsWindow(hwnd) ? hwnd : NULL;
}

BOOL Overlaps(const CQelPRect& r1, const CQelPRect& r2) {
    return std::min(r1.right, r2.right) - std::max(r1.left, r2.left) > 0.0 &&
           std::min(r1.bottom, r2.bottom) - std::max(r1.top, r2.top) > 0.0;
}

void RepaintNow(CWnd* pHost, const CQelPRect& rect) {
    if (rect.IsRectEmpty() || !IsLive(pHost)) return;
    CRect r = (CRect)rect;
    ::RedrawWindow(pHost->GetSafeHwnd(), &r, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

}  // namespace QelDesignerObjects
