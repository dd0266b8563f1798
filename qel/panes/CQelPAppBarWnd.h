// CQelPAppBarWnd: a top-level window that works as an application desktop
// toolbar. It docks to one edge of the screen, where the shell reserves its
// strip of the work area; with auto-hide it slides out to a 2-pixel strip
// at that edge when the pointer leaves it (timer 1, every 500 ms) and back
// in when the pointer touches the strip; it can stay on top, or float as an
// ordinary window. Dragging its client area or caption previews docking at
// the screen edge nearest the pointer and floats it in the middle of the
// work area. It draws its own frame (a sizing border on the free side only)
// and a caption with its name through the look (slots 221 and 222), and
// keeps its state in the registry ("QelPAppBars").
//
// Every shell call goes through the display record's seam
// (QelGlobalData::s_queries.pfnAppBarMessage; tests put a stand-in shell there); each is an operation of its own
// (Register, Unregister, QueryPos, SetPos, GetAutoHideBar, SetAutoHideBar, GetTaskbarState). Every shell-dependent
// operation does nothing (or answers FALSE) while the bar is not registered; the bar unregisters when its window is
// destroyed and when the object goes.
//
// Sides: 0 left, 1 top, 2 right, 3 bottom (the shell's ABE_ values), -2
// floating. The bar is made by CreateBar; the allowed states, the title
// window and the no-slide flag are set before or after.
#pragma once
#include <afxwin.h>

#include <shellapi.h>

// What a bar may do (its allowed states).
enum QelAppBarState : DWORD {
    QelAppBarDockSides = 0x01,      // dock at the left or right edge
    QelAppBarDockTopBottom = 0x02,  // dock at the top or bottom edge
    QelAppBarFloat = 0x04,          // float
    QelAppBarAutoHide = 0x10,       // hide at its edge
    QelAppBarAlwaysOnTop = 0x20,    // stay on top
};

class CQelPAppBarWnd : public CWnd {
    DECLARE_SERIAL(CQelPAppBarWnd)
public:
    // The floating side.
    static const int SideFloat = -2;
    // The auto-hide timer (500 ms) and the timer a derived bar may start to
    // show a hidden bar after a delay.
    enum { AutoHideTimerId = 1, SlideInTimerId = 2 };

    CQelPAppBarWnd();
    ~CQelPAppBarWnd() override;

    // ---- Creation and settings --------------------------------------------------------
    // The bar's top-level window, floating at rectFloat (which becomes the
    // float rectangle), owned by pOwner, named lpszName. It is not
    // registered with the shell until SetSide or LoadState docks it.
    BOOL CreateBar(LPCTSTR lpszName, const RECT& rectFloat, CWnd* pOwner = NULL, DWORD dwExStyle = WS_EX_TOOLWINDOW);
    // The window whose text is the bar's name; NULL: "SideBar".
    void SetTitleWindow(HWND hwndTitle) { m_hwndTitle = hwndTitle; }
    HWND GetTitleWindow() const { return m_hwndTitle; }
    // QelAppBarState bits: 0x37 (all) by default.
    void SetAllowedStates(DWORD dwStates) { m_dwAllowedStates = dwStates; }
    DWORD GetAllowedStates() const { return m_dwAllowedStates; }
    // Auto-hide moves happen in one step.
    void SetNoSlideAnimation(BOOL bNoSlide = TRUE) { m_bNoSlideAnimation = bNoSlide; }
    BOOL IsNoSlideAnimation() const { return m_bNoSlideAnimation; }

    // ---- State -------------------------------------------------------------------------
    int GetSide() const { return m_nSide; }
    BOOL IsAutoHide() const { return m_bAutoHide; }
    BOOL IsAlwaysOnTop() const { return m_bAlwaysOnTop; }
    BOOL IsRegistered() const { return m_bRegistered; }
    BOOL IsAutoHideRegistered() const { return m_bAutoHideRegistered; }
    BOOL IsHidden() const { return m_bHidden; }
    BOOL IsDocked() const { return m_bDocked; }
    BOOL IsDragging() const { return m_bDragging; }
    // The docked thickness at a side (0 to 3), 0 for another side.
    int GetDockedSize(int nSide) const { return IsEdge(nSide) ? m_anDockedSizes[nSide] : 0; }
    void SetDockedSize(int nSide, int nSize) {
        if (IsEdge(nSide)) m_anDockedSizes[nSide] = nSize;
    }
    CRect GetFloatRect() const { return m_rectFloat; }
    CRect GetDockedRect() const { return m_rectDocked; }
    int GetCaptionHeight() const { return m_nCaptionHeight; }
    static BOOL IsEdge(int nSide) { return nSide >= ABE_LEFT && nSide <= ABE_BOTTOM; }

    // ---- Operations --------------------------------------------------------------------
    // Docks at a side (0 to 3) or floats (SideFloat); FALSE for a side the
    // allowed states refuse, any other value, or a refused registration.
    BOOL SetSide(int nSide);
    // FALSE unless auto-hide is allowed; a registered bar applies it.
    BOOL SetAutoHide(BOOL bAutoHide);
    void SetAlwaysOnTop(BOOL bAlwaysOnTop);
    // Unregisters and moves to the float rectangle; FALSE unless floating is allowed.
    BOOL Float();
    // The screen strip of the side's docked size, reserved with the shell.
    BOOL DockToSide(int nSide, BOOL bMove, BOOL bNoSetPos);
    // The reservation follows the window's current thickness.
    void UpdatePosition();
    void SlideIn();
    void SlideOut();

    // ---- Virtual operations, in the order of the class's table --------------------------
    virtual BOOL LoadState(LPCTSTR lpszProfileName, int nIndex);
    virtual BOOL SaveState(LPCTSTR lpszProfileName, int nIndex);
    // SM_CXFRAME / SM_CYFRAME on the free side of a docked bar, on every side of a floating one.
    virtual void GetBorderSizes(RECT& rectSizes);
    // Window coordinates: below the top border, between the side borders.
    virtual void GetCaptionRect(RECT& rect);
    virtual CString GetBarName();
    virtual void OnDrawBorder(CDC* pDC);
    virtual void OnDrawCaption(CDC* pDC);
    // The hit code of a screen point (see the source).
    virtual UINT HitTest(CPoint ptScreen, BOOL bAllowCaption);
    virtual BOOL IsFloating() const { return !m_bRegistered; }
    // (0, 0, SM_CXSCREEN, SM_CYSCREEN).
    virtual void GetScreenRect(RECT& rect);
    virtual void OnPosChanged();
    virtual void OnFullScreenApp(BOOL bOpen);
    virtual void OnWindowArrange(BOOL /*bHide*/) {}
    // The bar follows the taskbar's auto-hide and always-on-top state.
    virtual void OnStateChange(UINT uAutoHide, UINT uAlwaysOnTop);

    // ---- Shell calls ---------------------------------------------------------------------
    BOOL Register();
    BOOL Unregister();
    void QueryPos(RECT& rect);
    void SetPos(RECT& rect);
    HWND GetAutoHideBar(int nEdge);
    BOOL SetAutoHideBar(int nEdge, BOOL bSet);
    UINT GetTaskbarState();
    // Auto-hide on (the 2-pixel strip reserved, timer 1 started) or off
    // (docked again); FALSE when the shell refuses.
    BOOL RegisterAutoHide(BOOL bOn, BOOL bMove, BOOL bNoSetPos);

    // The registry section of the bars' state.
    static const TCHAR SectionName[];  // "QelPAppBars"

protected:
    afx_msg void OnDestroy();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnWinIniChange(LPCTSTR lpszSection);
    afx_msg LRESULT OnAppBarCallback(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEnterSizeMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnExitSizeMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnThemeChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The shell record for this bar (edge = the side).
    APPBARDATA MakeAppBarData() const;
    // The docked rectangle applied: shell position asked and set, window moved.
    void ApplyDockRect(int nSide, CRect rect, BOOL bMove, BOOL bNoSetPos);
    // The rectangle stretched across the screen along the side, the shell's
    // answer, and the thickness put back.
    void QueryDockRect(CRect& rect);
    // Moves the window to a rectangle, sliding it for 200 ms when allowed.
    void SlideWindow(const CRect& rectTarget);
    // A screen rectangle cut to nThickness pixels at a side.
    static CRect CutToSide(const CRect& rect, int nSide, int nThickness);
    // The docking decision of a drag at a screen point: the side (SideFloat
    // to float) and the preview rectangle.
    int ChooseDragSide(CPoint ptScreen, BOOL bCtrl, CRect& rectPreview);
    // The drag ends: the bar docks at the previewed side or floats.
    void FinishDrag();
    // The caption height of the current look.
    static int CalcCaptionHeight();
    void SetWindowPosTo(const CRect& rect);

    BOOL m_bAutoHide;            // hides at its edge when docked (registry "IsAutoHide")
    BOOL m_bAlwaysOnTop;         // topmost window (registry "IsAlwaysOnTop")
    int m_nSide;                 // ABE_ side or SideFloat (registry "Side")
    int m_anDockedSizes[4];      // thickness per side: 80, 60, 80, 60 (registry "DimsDock0".."3")
    CRect m_rectFloat;           // screen rectangle while floating (registry "RectFloat")
    BOOL m_bNoSlideAnimation;    // auto-hide moves in one step
    int m_nCaptionHeight;        // text height + S(4), pixels
    HWND m_hwndTitle;            // the window whose text is the bar's name
    DWORD m_dwAllowedStates;     // QelAppBarState bits; 0x37
    BOOL m_bRegistered;          // ABM_NEW succeeded
    BOOL m_bAutoHideRegistered;  // the auto-hide bar of its edge
    BOOL m_bHidden;              // slid out of view
    BOOL m_bDocked;              // the position is a docked one
    BOOL m_bDragging;            // a mouse drag is under way
    CRect m_rectDrag;            // window rectangle at the drag's start, then the docking preview
    CPoint m_ptDrag;             // client point where the drag (or the docking preview) started
    int m_nDragStartSide;        // side at the drag's start
    BOOL m_bSizing;              // inside a modal size or move loop
    CRect m_rectDocked;          // the last docked screen rectangle applied
    BOOL m_bApplyingSize;        // UpdatePosition applies a new size
    BOOL m_bSettingPos;          // inside ABM_SETPOS

    // The window above the bar when a full-screen application opened.
    static HWND s_hwndBeforeFullScreen;
};
