// CQelPVisualManagerVS2012: the small frame and non-client queries - the
// look paints captions itself, so frames are owner-drawn, get a plain
// rectangular window region and caption buttons of the menu-button size.
// The caption painting itself (slots 330-332, 503, 505, 506) is not carried
// here yet.
#include "CQelPRibbonBar.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

BOOL CQelPVisualManagerVS2012::IsDwmCompositionEnabled() { return FALSE; }

BOOL CQelPVisualManagerVS2012::IsOwnerDrawnCaption() { return TRUE; }

BOOL CQelPVisualManagerVS2012::IsOwnerDrawnFrame() {
    return IsFlatColorDisplay() ? TRUE : CQelPVisualManagerVS2010::IsOwnerDrawnFrame();
}

BOOL CQelPVisualManagerVS2012::OnSetWindowRegion(CWnd* pFrame, int cx, int cy) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::OnSetWindowRegion(pFrame, cx, cy);
    HWND hWnd = pFrame != NULL ? pFrame->GetSafeHwnd() : NULL;
    if (hWnd == NULL || pFrame->IsKindOf(RUNTIME_CLASS(CQelPRibbonBar))) return FALSE;
    if (::IsZoomed(hWnd)) {
        ::SetWindowRgn(hWnd, NULL, TRUE);
        return TRUE;
    }
    HRGN hRgn = ::CreateRectRgn(0, 0, cx + 1, cy + 1);
    if (hRgn == NULL) return FALSE;
    // The window owns the region once it is set.
    if (::SetWindowRgn(hWnd, hRgn, TRUE) == 0) ::DeleteObject(hRgn);
    return TRUE;
}

CSize CQelPVisualManagerVS2012::GetNcButtonSize(BOOL bSmall) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetNcButtonSize(bSmall);
    return CSize(::GetSystemMetrics(SM_CXMENUSIZE) + 8, ::GetSystemMetrics(SM_CYMENUSIZE));
}

CFont* CQelPVisualManagerVS2012::GetRibbonCaptionFont() { return &g_QelGlobalData.fontRegular; }
