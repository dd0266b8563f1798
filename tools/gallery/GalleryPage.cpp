#include "GalleryPage.h"

BEGIN_MESSAGE_MAP(GalleryPageFrame, CQelPFrameWnd)
    ON_WM_SIZE()
    ON_MESSAGE(WM_GALLERY_QUESTION, &GalleryPageFrame::OnQuestion)
END_MESSAGE_MAP()

LRESULT GalleryPageFrame::ScreenPoint(CWnd* pWnd, CPoint pt) {
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return -1;
    pWnd->ClientToScreen(&pt);
    return MAKELRESULT(pt.x, pt.y);
}

void GalleryPageFrame::RecalcLayout(BOOL bNotify) {
    CQelPFrameWnd::RecalcLayout(bNotify);
    CRect rect;
    GetClientRect(&rect);
    LayoutPage(rect);
}

void GalleryPageFrame::OnSize(UINT nType, int cx, int cy) {
    CQelPFrameWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED) LayoutPage(CRect(0, 0, cx, cy));
}

LRESULT GalleryPageFrame::OnQuestion(WPARAM wParam, LPARAM lParam) { return Answer((int)wParam, (int)lParam); }
