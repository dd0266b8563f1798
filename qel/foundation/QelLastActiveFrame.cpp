// The frame window last activated in the process (see the header). The
// window handle is kept beside the object, so that a frame destroyed since
// its activation is never handed out: its handle no longer maps to it.
#include "QelLastActiveFrame.h"

namespace {

CWnd* g_pLastActiveFrame = NULL;  // the frame object recorded at its activation
HWND g_hLastActiveFrame = NULL;   // its window handle at that time

}  // namespace

CWnd* QelLastActiveFrame() {
    if (g_pLastActiveFrame == NULL || !::IsWindow(g_hLastActiveFrame)) return NULL;
    return CWnd::FromHandlePermanent(g_hLastActiveFrame) == g_pLastActiveFrame ? g_pLastActiveFrame : NULL;
}

void QelSetLastActiveFrame(CWnd* pFrame) {
    g_pLastActiveFrame = pFrame != NULL && pFrame->GetSafeHwnd() != NULL ? pFrame : NULL;
    g_hLastActiveFrame = g_pLastActiveFrame != NULL ? pFrame->GetSafeHwnd() : NULL;
}
