// CQelPTabWnd: the tab window the library instantiates (tabbed docking
// panes, MDI tab groups, the tabbed toolbar, the property sheet's strip).
// On the records, notifications, input, detaching, archive and accessibility
// of CQelPBaseTabWnd it adds a window class, ten tab styles, the layout of
// the strip along the top or bottom edge, painting through the visual
// manager, navigation buttons, a shared horizontal scroll bar and a tab
// list menu, and the behaviour of an MDI tab group with its resize bar.
//
// Tab styles (Create, SetTabStyle): 0 3-D; 1 flat; 2 flat with the active
// window's horizontal scroll bar in the strip; 3 3-D with navigation
// buttons; 4 slanted (hot tabs tracked); 5 compact slanted; 6 rounded; 7
// rounded with buttons; 8 pointer (a line with a pointer under the active
// tab, which slides on activation); 9 centered (dots). Styles 1-5, 7 and 8
// have navigation buttons; 4-7 scroll tab by tab ("the slanted family").
// Any other number behaves as 0.
//
// Sources: CQelPTabWnd.cpp (creation, options, activation),
// CQelPTabWndLayout.cpp (geometry), CQelPTabWndPaint.cpp (painting),
// CQelPTabWndButtons.cpp (navigation buttons, scroll bar, tab list menu),
// CQelPTabWndMessages.cpp (MDI tab groups and the remaining messages).
#pragma once
#include "CQelPBaseTabWnd.h"
#include "CQelPScrollBar.h"
#include "CQelTabButton.h"

class CQelPTabWnd : public CQelPBaseTabWnd {
    DECLARE_DYNCREATE(CQelPTabWnd)
public:
    // Tab styles.
    enum Style {
        STYLE_3D = 0,
        STYLE_FLAT = 1,
        STYLE_FLAT_SHARED_HORZ_SCROLL = 2,
        STYLE_3D_SCROLLED = 3,
        STYLE_3D_ONENOTE = 4,
        STYLE_3D_VS2005 = 5,
        STYLE_3D_ROUNDED = 6,
        STYLE_3D_ROUNDED_SCROLL = 7,
        STYLE_POINTER = 8,
        STYLE_CENTERED = 9
    };
    // Close-button modes: none, the active tab, the active and the hot tab,
    // the active tab and any hot tab with room on every tab, every tab.
    enum CloseButtonMode { CLOSE_NONE = 0, CLOSE_ACTIVE = 1, CLOSE_ACTIVE_HOT = 2, CLOSE_ALL_HOT = 3, CLOSE_ALL = 4 };
    // Resize bars of MDI tab groups: none, right edge, bottom edge.
    enum ResizeMode { RESIZE_NO = 0, RESIZE_VERT = 1, RESIZE_HORIZ = 2 };
    // The timer of the pointer slide (style 8).
    enum { TimerPointerSlide = 1, PointerSlideElapse = 50 };

    // The keyboard focus goes to the active window after an activation.
    static BOOL SetFocusOnActivate;
    // Reads the physical state of a key (Ctrl for Ctrl+Page Up/Down); tests
    // put a stand-in here, since Wine keeps injected keys out of it.
    static SHORT(WINAPI* s_pfnGetAsyncKeyState)(int nVirtKey);

    CQelPTabWnd();
    ~CQelPTabWnd() override;

    // ---- Creation and options ------------------------------------------------
    BOOL Create(int nStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int location = LOCATION_BOTTOM,
                BOOL bCloseBtn = FALSE);
    BOOL SetTabStyle(int nStyle, BOOL bRecreate = FALSE);
    int GetTabStyle() const { return m_nTabStyle; }
    void SetCloseButtonMode(int nMode);
    int GetCloseButtonMode() const { return m_nTabCloseButtonMode; }
    void EnableActiveTabCloseButton(BOOL bEnable = TRUE) { SetCloseButtonMode(bEnable ? CLOSE_ACTIVE : CLOSE_NONE); }
    void EnableBoldActiveTab(BOOL bEnable = TRUE);
    BOOL IsBoldActiveTab() const { return m_bIsActiveTabBold; }
    void ShowNavButtons(BOOL bShow = TRUE);
    void SetDrawFrame(BOOL bDraw = TRUE) { m_bDrawFrame = bDraw; }
    BOOL IsDrawFrame() const { return m_bDrawFrame; }
    void SetHideNoTabs(BOOL bHide = TRUE);
    void SetResizeMode(int nMode);
    int GetResizeMode() const { return m_ResizeMode; }
    void SetAreaFocused(BOOL bAreaFocused);
    void EnableTabListMenu(BOOL bEnable = TRUE);
    BOOL IsTabListMenu() const { return m_bTabListMenu; }

    // ---- Geometry (read by owners, the visual manager and tests) ---------------
    // The window area: the rectangle given to the tab windows.
    void GetWndArea(CRect& rect) const { rect = m_rectWndArea; }
    const CRect& GetTabsArea() const { return m_rectTabsArea; }
    const CRect& GetResizeBarRect() const { return m_rectResize; }
    const CRect& GetSplitterRect() const { return m_rectTabSplitter; }
    int GetScrollOffset() const { return m_nTabsHorzOffset; }
    int GetMaxScrollOffset() const { return m_nTabsHorzOffsetMax; }
    int GetTotalTabsWidth() const { return m_nTabsTotalWidth; }
    int GetFirstShownTabField() const { return m_nFirstVisibleTab; }
    BOOL HasMoreTabs() const { return m_bTabDocumentsMenu; }
    int GetScrollBarWidth() const { return m_nHorzScrollWidth; }
    int GetPointerAnimationOffset() const { return m_nPointerAnimOffset; }
    int GetPointerAnimationStep() const { return m_nPointerAnimStep; }
    BOOL HasNavButtons() const { return m_bScroll; }
    // Height of the pointer band of style 8 between the strip and the window
    // area; 0 in the other styles.
    int GetPointerHeight();
    // The image of a tab list menu command while the menu is open, NULL.
    static HICON GetTabListMenuIcon(UINT uiCommand);

    // ---- Navigation buttons and the shared scroll bar ------------------------
    void CreateNavButtons();
    void SetNavButtonsImages();
    void UpdateNavButtons();
    BOOL UpdateScrollBar(const SCROLLINFO* pScrollInfo = NULL);
    void HideActiveWndScrollBar();
    // The buttons and the scroll bar as the layout of every tab left them.
    CQelTabButton& GetLeftButton() { return m_btnScrollLeft; }
    CQelTabButton& GetRightButton() { return m_btnScrollRight; }
    CQelTabButton& GetFirstButton() { return m_btnScrollFirst; }
    CQelTabButton& GetLastButton() { return m_btnScrollLast; }
    CQelTabButton& GetCloseButton() { return m_btnClose; }
    CQelPScrollBar& GetScrollBar() { return m_wndScrollWnd; }
    const CList<HWND, HWND>& GetButtonWindows() const { return m_lstButtons; }

    // ---- MDI tab groups ------------------------------------------------------------
    void ActivateMDITab(int nTab = -1);
    void EndResizeDrag(BOOL bCancel = FALSE);
    BOOL IsResizeDragging() const { return m_bResize; }
    const CRect& GetResizeDragRect() const { return m_rectResizeDrag; }

    // ---- Overrides of CQelPBaseTabWnd -------------------------------------------
    BOOL IsPtInTabArea(CPoint point) const override { return m_rectTabsArea.PtInRect(point); }
    void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const override;
    BOOL SetImageList(HIMAGELIST hImageList) override;
    BOOL SetImageList(UINT uiID, int cx = 15, COLORREF clrTransparent = RGB(255, 0, 255)) override;
    void RecalcTabsHeight() override;
    int GetTabsHeight() const override;
    void GetTabsRect(CRect& rect) const override { rect = m_rectTabsArea; }
    void RecalcLayout() override;
    void EnableNewTab(BOOL bEnable = TRUE) override;
    BOOL IsNewTabEnabled() const override { return m_bNewTab; }
    void EnableInPlaceEdit(BOOL bEnable) override { m_bIsInPlaceEdit = bEnable; }
    void CalcRectEdit(CRect& rectEdit) override;
    BOOL SetActiveTab(int iTab) override;
    int GetTabFromPoint(CPoint& pt) const override;
    BOOL EnsureVisible(int iTab) override;
    CWnd* FindTargetWnd(const CPoint& pt) override;
    void SwapTabs(int nFisrtTabID, int nSecondTabID) override;
    void MoveTab(int nSource, int nDest) override;
    BOOL IsActiveInMDITabGroup() const override { return m_bIsActiveInMDITabGroup; }
    BOOL IsAreaFocused() const override { return m_bIsAreaFocused; }
    BOOL IsFlatTab() const override { return m_bFlat; }
    BOOL IsActiveTabCloseButton() const override { return m_nTabCloseButtonMode == CLOSE_ACTIVE && !m_bCentered; }
    BOOL HasTabCloseButtons() const override { return m_nTabCloseButtonMode != CLOSE_NONE && !m_bCentered; }
    BOOL IsSlantedTab() const override { return m_bIsSlanted; }
    BOOL Is3DTab() const override;
    BOOL IsCompactSlantedTab() const override { return m_bIsCompactSlanted; }
    BOOL IsRoundedTab() const override { return m_bIsRounded; }
    BOOL IsPointerTab() const override { return m_bIsPointer; }
    BOOL IsCenteredTab() const override { return m_bCentered; }
    BOOL IsVisualManagerBorder() const override { return m_bVisualManagerBorder; }
    int GetFirstShownTab() const override;
    void SetHideSingleTab(BOOL bHide = TRUE) override;
    BOOL IsMDITabGroup() const override;
    void OnHighlightTab(int iPrevHighlighted) override;
    DROPEFFECT OnDragEnterButton(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override {
        return OnDragOverButton(pDataObject, dwKeyState, point);
    }
    DROPEFFECT OnDragOverButton(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    CFont* GetTabFont() override;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnChangeRTL(BOOL bRTL) override;

    // ---- Operations it introduces, in slot order ----------------------------
    virtual void Draw(CDC* pDC);
    virtual void LayoutTabs();
    virtual void AdjustTabsScroll();
    virtual void RecalcScrollBarPos();
    virtual int GetButtonGlyphVariant(CQelTabButton* pButton);
    virtual void ShowTabListMenu(int x, int y);
    virtual void Draw3DTab(CDC* pDC, CQelPTabInfo* pTab, BOOL bActive);
    virtual void DrawFlatTab(CDC* pDC, CQelPTabInfo* pTab, BOOL bActive);
    virtual void DrawCenteredTab(CDC* pDC, CQelPTabInfo* pTab, BOOL bSelected);
    virtual void DrawResizeDragRect(const RECT* pRectNew, const RECT* pRectOld);

    // ---- Options written directly by owners -----------------------------------------
    BOOL m_bCloseBtn;               // the strip shows a close button for the active window
    BOOL m_bVisualManagerBorder;    // the window area's border is drawn by the visual manager
    BOOL m_bAutoSizeWindow;         // activation and layout size the tab windows to the window area
    BOOL m_bNoBackgroundErase;      // WM_ERASEBKGND paints nothing
    BOOL m_bTopEdge;                // a frame line around a strip on top (MDI tab groups)
    BOOL m_bIsActiveInMDITabGroup;  // this group holds the active MDI child
    BOOL m_bTrackHover;             // mouse moves track the hot tab through the look's choice
    BOOL m_bHandCursor;             // the hand cursor over tabs (a property sheet's look 8)
    BOOL m_bThemedSheetTabs;        // a property sheet's strip drawn as visual-manager tabs
    CString m_strNewTabLabel;       // label of the new-tab placeholder

protected:
    // Sets the style fields of a style number and the hot-tab tracking.
    void SetStyleFields(int nStyle);
    // The style has navigation buttons (1-5, 7, 8).
    static BOOL StyleHasNavButtons(int nStyle);
    // Styles 4 to 7.
    BOOL IsSlantedFamily() const { return m_bIsSlanted || m_bIsCompactSlanted || m_bIsRounded; }
    // The strip is hidden (hide single tab or hide without tabs).
    BOOL IsStripHidden() const;
    // How far the next tab starts inside this one.
    int GetTabOverlap(const CQelPTabInfo* pTab) const;
    void CalcCloseButtonRect(CQelPTabInfo* pTab, int iTab);
    void SetTabToolRect(CQelPTabInfo* pTab, BOOL bShow);
    void PlaceNavButtons(int x, int y, int nWidth, int nHeight, BOOL bHidden, int nGap);
    // The width of a navigation button for the strip height.
    int GetNavButtonWidth() const;
    // Redraws the strip and pointer band (the pointer slide).
    void RedrawStripSide();
    // Ends a rectangle at the strip's edge towards the window area, reaching
    // nInside pixels into the strip (the part of the client area the border
    // takes).
    void CutAtStrip(CRect& rect, int nInside) const;
    // Keeps of a rectangle the strip's side: up to nBeyond pixels past the
    // strip's edge towards the window area (the strip and the pointer band).
    void CutToStripSide(CRect& rect, int nBeyond) const;
    // Stores a strip option; a change relayouts the window and its scroll bar.
    void ChangeStripOption(BOOL& bOption, BOOL bValue);
    // Applies a new scroll offset; TRUE when it changed.
    BOOL ApplyScrollOffset(int nOffset);
    // Loads one of the library's strings.
    static CString LoadLibraryString(UINT nID);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnSysColorChange();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGesture(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The activation proper of SetActiveTab (steps after its checks).
    BOOL ActivateTab(int iTab);

    // ---- Fields -----------------------------------------------------------------------
    int m_nTabStyle;                 // the style number given
    int m_iActivatingTab;            // the tab SetActiveTab is making active, -1 outside it
    BOOL m_bFlat;                    // styles 1 and 2
    BOOL m_bIsSlanted;               // style 4
    BOOL m_bIsCompactSlanted;        // style 5
    BOOL m_bIsRounded;               // styles 6 and 7
    BOOL m_bIsPointer;               // style 8
    BOOL m_bCentered;                // style 9
    BOOL m_bSharedScroll;            // style 2
    BOOL m_bScroll;                  // the style has navigation buttons
    int m_nScrollBarRight;           // x where the shared scroll bar ends
    CRect m_rectTabsArea;            // holds the tabs, client coordinates
    CRect m_rectWndArea;             // given to the tab windows
    CQelPScrollBar m_wndScrollWnd;   // the shared horizontal scroll bar (style 2)
    CQelTabButton m_btnScrollLeft;   // scroll left
    CQelTabButton m_btnScrollRight;  // scroll right, or the tab list button
    CQelTabButton m_btnScrollFirst;  // scroll to the first tab (flat styles)
    CQelTabButton m_btnScrollLast;   // scroll to the last tab (flat styles)
    CQelTabButton m_btnClose;        // closes the active window
    CList<HWND, HWND> m_lstButtons;  // button windows in placement order
    BOOL m_bShowNavButtons;          // the buttons are placed
    int m_nTabsHorzOffset;           // horizontal scroll of the strip, pixels
    int m_nTabsHorzOffsetMax;        // largest scroll offset
    int m_nTabsTotalWidth;           // summed width of the visible tabs
    int m_nFirstVisibleTab;          // slanted family: the tab shown first at the left
    int m_nHorzScrollWidth;          // width of the shared scroll bar
    CRect m_rectTabSplitter;         // the grip between the tabs and the shared scroll bar
    BOOL m_bTrackSplitter;           // the splitter holds the capture
    BOOL m_bDrawFrame;               // border painting; FALSE: the client area is filled
    BOOL m_bHideNoTabs;              // no strip height while no tab is visible
    BOOL m_bIsActiveTabBold;         // labels measured and drawn bold
    int m_nTabCloseButtonMode;       // CloseButtonMode
    CRect m_rectCurrClip;            // clip box of the current WM_PAINT
    BOOL m_bTabListMenu;             // the right button opens the tab list
    BOOL m_bTabDocumentsMenu;        // the last layout left a tab out (tab list mode)
    BOOL m_bNewTab;                  // a new-tab placeholder ends the strip
    int m_ResizeMode;                // ResizeMode
    CRect m_rectResize;              // the resize bar, client coordinates
    CRect m_rectResizeDrag;          // the resize frame being dragged, screen coordinates
    CRect m_rectResizeBounds;        // limits of the resize drag, screen coordinates
    BOOL m_bResize;                  // the resize bar holds the capture
    BOOL m_bIsAreaFocused;           // the focus is inside the tabbed area
    int m_nPointerAnimOffset;        // style 8: the pointer's horizontal offset while it slides
    int m_nPointerAnimStep;          // style 8: pixels per timer tick
};
