// CQelPPrintPreviewView: the library's print preview view. The class
// library's preview (CPreviewView: page rendering, zoom, page navigation and
// the preview commands) with three additions:
//   - its buttons are a library toolbar (CQelPPrintPreviewToolBar) inside
//     the preview's dialog bar; or, when the frame shows a ribbon bar, the
//     ribbon switches into print-preview mode and no toolbar is made;
//   - the one-page/two-pages button's image (toolbar) or large image and key
//     tip (ribbon) follow the number of pages shown;
//   - the background is the look's colour for the preview
//     (GetPrintPreviewBackColor), and the page numbers go to the frame's library
//     status bar or, without one, to the frame's message line.
// Its scroll bars are the library's (TQelPInternalScrollBarWrapperWnd) while
// bit QelScrollBarMask_PrintPreview of the global mask is set. The frames
// know the view by its run-time class name.
#pragma once
#include <afxpriv.h>

#include "CQelPInternalScrollBarWrapper.h"
#include "CQelPPrintPreviewToolBar.h"

class CQelPRibbonBar;
class CQelPRibbonButton;
class CQelPStatusBar;

// The control id under which a frame's ribbon bar is found.
const UINT QelRibbonBarControlId = 0xE806;

class CQelPPrintPreviewView : public TQelPInternalScrollBarWrapperWnd<CPreviewView> {
    DECLARE_DYNCREATE(CQelPPrintPreviewView)
public:
    CQelPPrintPreviewView();
    ~CQelPPrintPreviewView() override;

    BOOL IsInternalScrollBarEnabled() const override;
    // The toolbar (no window with a ribbon, or when it could not be made).
    CQelPPrintPreviewToolBar& GetToolBar() { return m_wndToolBar; }

protected:
    void OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed) override;
    // Sizes the toolbar and the dialog bar to the frame's width; the frame
    // lays out again when the toolbar's size changed.
    void RecalcToolbarLayout();
    // Creates and fills the toolbar (steps that a visible ribbon skips);
    // FALSE when it could not be created or loaded.
    BOOL CreateToolBar(CWnd* pFrame);
    // The pages the page-count button is about: those shown zoomed out.
    UINT GetPagesForButton() const;
    // The ribbon bar while it is a window and shown.
    CQelPRibbonBar* GetVisibleRibbonBar() const;
    void UpdateRibbonPageCountButton(UINT nPages);
    void UpdateToolbarPageCountButton(UINT nPages);
    CQelPStatusBar* GetStatusBar() const;

    CQelPPrintPreviewToolBar m_wndToolBar;  // the preview toolbar
    int m_iOnePageImageIndex;               // image of the page-count button as loaded: shown with two pages
    int m_iTwoPageImageIndex;               // image of the placeholder 16959: shown with one page
    int m_iPagesBtnIndex;                   // position of the page-count button in the toolbar
    CQelPStatusBar* m_pWndStatusBar;        // the frame's library status bar, or NULL
    HWND m_hWndStatusBar;                   // its window, to know it still lives
    CSize m_recentToolbarSize;              // toolbar size of the last layout; (-1, -1) before one
    CQelPRibbonBar* m_pWndRibbonBar;        // the frame's ribbon bar, or NULL
    HWND m_hWndRibbonBar;                   // its window, to know it still lives
    CQelPRibbonButton* m_pNumPageButton;    // the ribbon's page-count button, once found

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnUpdatePageCountButton(CCmdUI* pCmdUI);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
