// CQelPMDITabProxyWnd: the hidden window that stands for one library MDI
// child (CQelPMDIChildWnd) on the taskbar. The child creates it at
// (-32000, -32000) with the "QelP_TASKBAR_TAB" class and registers it as a
// tab of its MDI frame; the desktop window manager then asks it for an
// iconic thumbnail and a live preview, which it renders from the child's
// preview window, and the taskbar's activation, close and system commands on
// the tab reach the child through it.
//
// QelTaskbarPreviewInfo is the record a preview window receives with
// QelM_ON_PREPARE_TASKBAR_PREVIEW (wParam: the device context of the source
// bitmap, lParam: the record); a non-zero answer means the window drew the
// preview itself. The library otherwise renders: a view that is not a
// scroll view draws itself (a rich-edit view prints its text from the first
// visible line, a control view or a view with child windows is asked with
// WM_PRINT); a form view is asked with WM_PRINT; an HTML view has no browser
// object here to draw it, so its window is asked with WM_PRINT; other scroll
// views draw through a bitmap of their client size; any other window is
// asked with WM_PRINT.
#pragma once
#include <afxwin.h>

class CQelPMDIChildWnd;

struct QelTaskbarPreviewInfo {
    BOOL bIsThumbnail;        // TRUE for the iconic thumbnail, FALSE for the live preview
    RECT rectSource;          // the preview window's rectangle moved to the origin (at least 5 x 5)
    BOOL bDrawnAtTargetSize;  // FALSE on entry; set by a window that drew at the target size
    int nTargetWidth;         // width of the bitmap handed to the desktop window manager
    int nTargetHeight;        // its height
};

class CQelPMDITabProxyWnd : public CWnd {
    DECLARE_DYNAMIC(CQelPMDITabProxyWnd)
public:
    CQelPMDITabProxyWnd();
    ~CQelPMDITabProxyWnd() override;

    void SetRelatedMDIChildFrame(CQelPMDIChildWnd* pChild) { m_pRelatedMDIChildFrame = pChild; }
    CQelPMDIChildWnd* GetRelatedMDIChildFrame() const { return m_pRelatedMDIChildFrame; }

    // A 32-bit bitmap of the child's preview window scaled to fit cx x cy
    // keeping its aspect ratio (the caller deletes it); NULL without a
    // related child or preview window, or when a bitmap cannot be made.
    HBITMAP GetTaskbarPreviewBitmap(int cx, int cy, BOOL bThumbnail);

    // The size a source of srcWidth x srcHeight takes in a request of
    // cx x cy: both sides are at least 5, the source keeps its aspect ratio.
    static CSize GetTargetSize(int srcWidth, int srcHeight, int cx, int cy);

    // The minimum side of a source rectangle and of a request.
    enum { kMinPreviewSide = 5 };

protected:
    // Draws the preview window into a DC of the source size (see the header).
    static void RenderWindow(CWnd* pWnd, CDC* pDC, const CRect& rectSource);

    afx_msg LRESULT OnSendIconicThumbnail(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSendIconicLivePreviewBitmap(WPARAM wParam, LPARAM lParam);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

    CQelPMDIChildWnd* m_pRelatedMDIChildFrame;  // the child this window stands for
};
