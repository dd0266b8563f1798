// CQelPOutlookWnd: the tab window an outlook bar (CQelPOutlookBar) makes as
// its client. Instead of a strip of small tabs it shows one full-width page
// button per page: the buttons of the pages up to the active one stack at
// the top, those after it at the bottom, and the active page's window fills
// the area between them. Releasing the mouse over the page button it was
// pressed on makes that page active. On the owner's request two scroll
// buttons sit at the right end of the active page's button and the next
// one, and forward their clicks to the outlook bar (CQelPOutlookBar::
// OnScrollPage).
//
// While its outlook bar is in navigation-pane mode the window looks like a
// navigation pane (CQelPOutlookWndNavigation.cpp): a caption with the active
// page's name, the page, a splitter, the chosen number of large page
// buttons and a toolbar of page icons (CQelPOutlookBarToolBar) whose
// customize button shows more or fewer large buttons or opens the options
// (CQelPOutlookOptionsDlg). A collapsible window shrinks to a strip with the
// page's name written upwards, which opens the page in a popup
// (CQelPOutlookPopupWnd).
//
// A page change shows the new page at once, unless the class-wide page
// animation is on (EnablePageAnimation): a click on a page button then slides
// the buttons between the two pages 30 px a step, 10 ms apart, while the old
// page shrinks, before the new page is shown (not in navigation-pane mode,
// not when the outlook bar refuses it, not over a remote desktop).
#pragma once
#include <afxtempl.h>

#include "CQelPBaseTabWnd.h"
#include "CQelPOutlookBarToolBar.h"
#include "CQelPOutlookSrcrollButton.h"

class CQelPOutlookBar;
class CQelPOutlookPopupButton;

class CQelPOutlookWnd : public CQelPBaseTabWnd {
    DECLARE_DYNCREATE(CQelPOutlookWnd)
public:
    // Alignments of the page buttons' labels (any other value centres them).
    enum { TextAlignLeft = 0, TextAlignRight = 2, TextAlignCentre = 6 };
    // The tooltip tool of the collapse button (a page's tool is its tab id).
    enum { CollapseToolId = 32676 };

    CQelPOutlookWnd();
    ~CQelPOutlookWnd() override;

    // A visible child without a window class of its own; the tabs height is
    // computed and the page button under the cursor is tracked.
    virtual BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Shows the two scroll buttons (enabled as asked) or hides them; a
    // change lays the window out again.
    void EnableScrollButtons(BOOL bEnable = TRUE, BOOL bEnableUp = TRUE, BOOL bEnableDown = TRUE);
    BOOL AreScrollButtonsShown() const { return m_bScrollButtons; }
    CQelPOutlookSrcrollButton& GetScrollUpButton() { return m_btnUp; }
    CQelPOutlookSrcrollButton& GetScrollDownButton() { return m_btnDown; }

    // The area the active page's window fills, client coordinates.
    CRect GetPageArea() const { return m_rectPageArea; }
    // The outlook bar the window belongs to, NULL when the parent is another window.
    CQelPOutlookBar* GetOutlookBar() const;

    // Number of large page buttons of the navigation-pane form; -1 while
    // not set (any change of the pages resets it).
    int GetVisiblePageButtons() const { return m_nVisiblePageButtons; }
    void SetVisiblePageButtons(int nButtons) { m_nVisiblePageButtons = nButtons; }

    // ---- Navigation-pane mode ------------------------------------------------------
    // The parent outlook bar is in navigation-pane mode.
    BOOL IsNavigationPaneMode() const;
    // One large page button more or fewer, laid out as a user action.
    virtual void ShowMoreButtons();
    virtual void ShowFewerButtons();
    virtual BOOL CanShowMoreButtons() const { return m_nVisiblePageButtons < m_nMaxPageButtons; }
    virtual BOOL CanShowFewerButtons() const { return m_nVisiblePageButtons > 0; }
    // Runs the options dialog; OK lays the window out again.
    virtual void ShowOptionsDialog();
    int GetMaxPageButtons() const { return m_nMaxPageButtons; }
    // The window may collapse to a narrow strip; laid out again.
    void SetCollapsible(BOOL bCollapsible = TRUE);
    BOOL IsCollapsible() const { return m_bCollapsible; }
    BOOL IsCollapsed() const { return m_bCollapsed; }
    // Collapses (bCollapsed FALSE: expected expanded now) or expands the
    // window by moving its bar's slider; FALSE when the window is not in the
    // expected state or its parent is no outlook bar.
    BOOL ToggleCollapsed(BOOL bCollapsed);
    // The width of the collapsed strip: 25 px, or the tab image and its margins.
    int GetCollapsedWidth() const;
    int GetExpandedWidth() const { return m_nExpandedWidth; }
    // Opens the active page of the collapsed window in a popup beside it.
    BOOL OpenCollapsedPopup();
    BOOL IsPopupOpen() const { return m_bPopupOpen; }
    // The popup of the collapsed page is gone.
    void OnPopupClosed() { m_bPopupOpen = FALSE; }
    void ShowCaption(BOOL bShow = TRUE) { m_bCaptionShown = bShow; }
    void EnablePageToolbarCustomizeButton(BOOL bEnable = TRUE) { m_bCustomizeButton = bEnable; }
    // Fills the page toolbar with the pages that have no large button.
    void RebuildPageToolbar();
    CQelPOutlookBarToolBar& GetPageToolbar() { return m_wndPageToolbar; }
    CRect GetCaptionRect() const { return m_rectCaption; }
    CRect GetSplitterRect() const { return m_rectSplitter; }
    // The images of the page toolbar (empty: the tab images are used).
    CImageList& GetPageImages() { return m_imagesPages; }
    void SetPageImageSize(CSize size, BOOL bAlpha = FALSE) {
        m_sizePageImage = size;
        m_bAlphaImages = bAlpha;
    }
    // The caption buttons of a collapsible window (0: collapse, 1: vertical caption).
    int GetCaptionButtonCount() const { return (int)m_arCaptionButtons.GetSize(); }
    CQelPOutlookPopupButton* GetCaptionButton(int i) const { return m_arCaptionButtons[i]; }

    void SetBorderSize(int nSize) { m_nBorderSize = nSize; }
    int GetBorderSize() const { return m_nBorderSize; }
    void SetPageButtonTextAlign(int nAlign) { m_nPageButtonTextAlign = nAlign; }
    void EnableFrame(BOOL bDrawFrame = TRUE) { m_bDrawFrame = bDrawFrame; }
    void EnableSeparator(BOOL bDrawSeparator = TRUE) { m_bDrawSeparator = bDrawSeparator; }

    // ---- Page animation ---------------------------------------------------------------
    // Page changes by a click on a page button slide; off after start-up.
    static void EnablePageAnimation(BOOL bEnable = TRUE) { m_bPageAnimation = bEnable; }
    static BOOL IsPageAnimationEnabled() { return m_bPageAnimation; }
    // The pause between two steps of the slide, ::Sleep unless replaced
    // (a test counts the steps here instead of waiting).
    typedef void(WINAPI* PagePauseProc)(DWORD dwMilliseconds);
    static PagePauseProc m_pfnPagePause;
    enum { PageSlideStep = 30, PageSlidePause = 10 };

    // ---- The tab window's operations -----------------------------------------------
    BOOL IsPtInTabArea(CPoint point) const override;
    // The rectangle of the page buttons stacked at the top and of those at
    // the bottom, in screen coordinates (empty when there are none).
    void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const override;
    void RecalcLayout() override;
    void EnableInPlaceEdit(BOOL bEnable) override { m_bIsInPlaceEdit = bEnable; }
    void CalcRectEdit(CRect& rectEdit) override { rectEdit.DeflateRect(1, 1); }
    BOOL SetActiveTab(int iTab) override;
    // No target on a visible page button; the parent elsewhere.
    CWnd* FindTargetWnd(const CPoint& point) override;
    void OnChangeTabs() override { m_nVisiblePageButtons = -1; }
    BOOL IsTabDetachable(int iTab) const override {
        return !IsNavigationPaneMode() && CQelPBaseTabWnd::IsTabDetachable(iTab);
    }
    BOOL IsRestoreTabState() const override { return !IsNavigationPaneMode(); }
    DROPEFFECT OnDragEnterButton(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override {
        return OnDragOverButton(pDataObject, dwKeyState, point);
    }
    // A dragged outlook button opens the page under it: copied with Ctrl, moved otherwise.
    DROPEFFECT OnDragOverButton(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    // -1 stands for the pressed page button.
    int ResolveTabIndex(int iTab) const override { return iTab == -1 ? m_iPressed : iTab; }
    // A restored active page that is already active is activated afresh.
    void EnsureRestoredActiveTab() override;

    // Draws a page button (pressed only when allowed).
    void DrawPageButton(CDC* pDC, int iTab, BOOL bAllowPressed);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNavigationCommand(UINT uiCmd);
    afx_msg void OnUpdateNavigationCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    // ---- Navigation-pane mode (CQelPOutlookWndNavigation.cpp) ----------------------
    // Lays out caption, page area, splitter, large page buttons and page toolbar.
    void RecalcNavigationLayout(const CRect& rectLayout);
    void PlaceCaptionButtons();
    // The vertical caption of the collapsed window (caption button 1).
    void UpdateCollapsedCaption();
    // Caption, caption buttons and splitter.
    void PaintNavigationParts(CDC* pDC);
    void DrawCaptionButton(CDC* pDC, CQelPOutlookPopupButton* pButton);
    // Height of the page toolbar: the page (or tab) image height and 12 px.
    int GetPageToolbarHeight() const;
    void CreatePageToolbar();
    // Mouse over the splitter and the caption buttons; TRUE when handled.
    BOOL OnNavigationButtonDown(CPoint point);
    void OnNavigationButtonUp(CPoint point);
    void OnNavigationMouseMove(UINT nFlags, CPoint point);
    void DeleteCaptionButtons();
    CString GetCaptionText() const;

    // ---- Page changes ----------------------------------------------------------------
    // The change to iTab comes from a click on its button and may slide.
    BOOL CanAnimatePageChange(int iTab) const;
    // The new page at once: the old window hidden, the layout, the new one on top.
    void ShowPageAtOnce(CWnd* pOldWnd, CWnd* pNewWnd);
    // The slide from page iOld (window pOldWnd) to the active page, then the
    // layout and the new window on top.
    void SlideToActivePage(int iOld, CWnd* pOldWnd, CWnd* pNewWnd);
    // Every visible page button at the full width of the layout rectangle
    // (the scroll buttons are hidden while the buttons slide).
    void WidenPageButtons();

    // The scroll buttons' clicks go to the outlook bar.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Mouse and key messages reach the tooltip of the page buttons.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The tooltip of the page buttons made again: a tool per page and the
    // collapse button's tool.
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    // The collapse button's tool, with its text and no rectangle yet.
    void AddCollapseTool();

    // The whole painting, into a DC covering the client area.
    void PaintContents(CDC* pDC);
    // Page buttons are shown: more than one visible page, or the single
    // page's button is kept.
    BOOL ShowsPageButtons() const;
    // Places the page buttons from the top of rectLayout and shrinks the
    // page area between them.
    void PlacePageButtons(const CRect& rectLayout);
    // The active page's window (and every visible page's) fills the page area.
    void PlacePageWindows();
    // A page's tooltip tool follows its button (or gets an empty rectangle).
    void UpdateTabToolRect(int iTab, BOOL bUseRect);
    // The menu glyphs of the scroll buttons in their enabled states.
    void SetScrollButtonGlyphs();
    void CreateScrollButton(CQelPOutlookSrcrollButton& button, int nGlyph);

    CRect m_rectPageArea;               // where the active page's window is placed
    BOOL m_bDrawFrame;                  // the look frames the layout rectangle
    BOOL m_bDrawSeparator;              // a shadow line under the page area
    int m_nBorderSize;                  // solid face border around the client area, pixels
    int m_nVisiblePageButtons;          // large page buttons of the navigation-pane form; -1 = not set
    BOOL m_bUserLayout;                 // a user action runs the layout: outlook bar panes only re-place their buttons
    BOOL m_bScrollButtons;              // the scroll buttons are shown
    CQelPOutlookSrcrollButton m_btnUp;  // on the active page's button
    CQelPOutlookSrcrollButton m_btnDown;  // on the next page's button
    int m_nPageButtonTextAlign;           // TextAlignLeft, TextAlignRight, else centred
    BOOL m_bPrinting;                     // set while WM_PRINTCLIENT paints

    // Navigation-pane mode.
    CRect m_rectCaption;                      // the caption; empty outside the mode
    BOOL m_bCaptionShown;                     // a caption is shown in the mode
    BOOL m_bCollapsible;                      // the window may collapse
    BOOL m_bCollapsed;                        // collapsed to a strip
    CWnd* m_pCollapsedPage;                   // the active page window while collapsed
    BOOL m_bPopupOpen;                        // a popup shows the collapsed page
    int m_nExpandedWidth;                     // width before collapsing
    BOOL m_bCustomizeButton;                  // the page toolbar ends in a customize button
    CRect m_rectSplitter;                     // between the page and the large buttons
    BOOL m_bSplitterDragging;                 // the user drags the splitter
    CQelPOutlookBarToolBar m_wndPageToolbar;  // icons of the pages without a large button
    int m_nMaxPageButtons;                    // the most large buttons the height allows
    CImageList m_imagesPages;                 // the application's page images
    CSize m_sizePageImage;                    // their size
    BOOL m_bAlphaImages;                      // they carry alpha
    BOOL m_bTrackingLeave;                    // mouse-leave tracking is armed
    CFont m_fontVertical;                     // the regular font turned by 90 degrees
    CString m_strCollapseText;                // tooltip of the collapse button
    CString m_strExpandText;                  // its tooltip while collapsed
    CArray<CQelPOutlookPopupButton*, CQelPOutlookPopupButton*> m_arCaptionButtons;  // owned

    static BOOL m_bPageAnimation;  // page changes by a click slide
};
