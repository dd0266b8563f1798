// CQelPDockingControlBar: the resizable docking pane. Docked at a frame edge
// it stands in the split tree of a default slider's container manager (its
// default slider), beside other panes, with a caption of its own in the
// non-client area: the title, the close, pin (auto-hide) and menu caption
// buttons with their tooltips, and four scroll buttons around the client area
// that scrolling panes (the dialog bar) use.
//
// Docking: to a frame edge with a new default slider (DockToFrameWindow),
// beside another pane in that pane's group (DockToWindow), a whole group
// beside the pane (MergeContainer), back to its recent place (DockToTarget
// with method 2 or 3), into an explicit rectangle (method 4). GetDropArea
// answers the dock manager's question where a dragged window would land.
//
// Tabs: a pane dropped onto another pane joins it as a tab (AttachToTabWnd),
// making a tabbed pane in the target's place when the target is a plain
// pane; a pane that is a tab shows and hides through its tabbed pane.
//
// A caption drag past the drag threshold floats the pane into a mini frame,
// which carries the drag on; a double click floats a docked pane at its
// recent floating rectangle, or takes it back into the multi-pane floating
// frame it came from (at its node there or into the tabbed pane it was a
// tab of), and sends a pane of a multi-pane frame back to its docked place.
// Going back to the recent place rejoins the tabbed pane the pane was last a
// tab of while that pane still stands.
//
// A pane destroyed while it floats leaves its mini frame's lists (the frame
// closes itself when it is left empty).
//
// Tabbed documents: in a library MDI frame that allows them a pane can
// become a tabbed document (an MDI child hosts it). When that document
// closes, the pane waits hidden at its dock site among the dock manager's
// document panes, still a tabbed document, and showing it makes it a
// document again; the pane menu and the bars menu offer both ways.
//
// Auto-hide mode (CQelPDockingControlBarAutoHide.cpp): the pin leaves the
// pane's place for a button on the auto-hide strip of its edge; the pane then
// slides out over the frame (timer 2) and back in (timer 1), and a check
// timer (3) slides it in once the cursor has left it.
#pragma once
#include <afxcmn.h>
#include <afxtempl.h>

#include "CQelPCaptionButton.h"
#include "CQelPControlBar.h"

class CQelPAutoHideButton;
class CQelPAutoHideToolBar;
class CQelPBarContainer;
class CQelPBarContainerManager;
class CQelPBaseTabWnd;
class CQelPBaseTabbedBar;
class CQelPSlider;
class CQelPMDIChildWnd;

// The default control-bar style of a docking pane: float, auto-hide, resize, close.
const DWORD QelDefaultDockingPaneStyle = QelCBRS_FLOAT | QelCBRS_AUTOHIDE | QelCBRS_RESIZE | QelCBRS_CLOSE;

// Hit codes of the pane's caption and scroll buttons.
enum QelPaneHit : UINT {
    QelHTMENU = 8,       // the menu (window position) button
    QelHTPIN = 9,        // the auto-hide pin
    QelHTCLOSE = 19,     // the close button
    QelHTSCROLLUP = 29,  // scroll buttons around the client area
    QelHTSCROLLDOWN = 30,
    QelHTSCROLLLEFT = 31,
    QelHTSCROLLRIGHT = 32,
};

// A hit code of one of the scroll buttons.
inline BOOL QelIsScrollHit(UINT nHit) { return nHit >= QelHTSCROLLUP && nHit <= QelHTSCROLLRIGHT; }

// The pane's scroll buttons are CQelPDockingBarScrollButton (CQelPCaptionButton.h).

class CQelPDockingControlBar : public CQelPControlBar {
    DECLARE_SERIAL(CQelPDockingControlBar)
public:
    CQelPDockingControlBar();
    ~CQelPDockingControlBar() override;

    // ---- Overridable operations, in their slot order -------------------------------
    virtual BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const CSize& size, BOOL bHasGripper, UINT nID,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_LEFT, DWORD dwTabbedStyle = 0x20,
                        DWORD dwControlBarStyle = QelDefaultDockingPaneStyle);
    virtual BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                        DWORD dwStyle, DWORD dwTabbedStyle = 0x20, DWORD dwControlBarStyle = QelDefaultDockingPaneStyle,
                        CCreateContext* pContext = NULL);
    // WS_CAPTION or bHasGripper gives the pane a caption; style 0x40 lets it
    // share a floating frame.
    virtual BOOL CreateEx(DWORD dwStyleEx, LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper,
                          UINT nID, DWORD dwStyle, DWORD dwTabbedStyle = 0x20,
                          DWORD dwControlBarStyle = QelDefaultDockingPaneStyle, CCreateContext* pContext = NULL);
    virtual void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const;
    virtual BOOL IsTabLocationBottom() const { return TRUE; }
    // Hit code at a screen point; -2: default processing (see the source).
    virtual int HitTest(CPoint point, BOOL bDetectCaption = FALSE);
    // Whether what a floating frame holds may join this pane: the frame's
    // own answer for this pane as its docking target.
    virtual BOOL CanAcceptMiniFrame(const CQelPMiniFrameWnd* pMiniFrame) const;
    // An option derived panes may answer; TRUE here.
    virtual BOOL GetExtraOption() const { return TRUE; }
    virtual BOOL IsAutoHideAllEnabled() const { return m_bEnableAutoHideAll; }
    // Starts sliding out or in; without timer (or animation) in one step.
    virtual void Slide(BOOL bSlideOut, BOOL bUseTimer = TRUE);
    // 3 join as a tab, 2 dock beside, 0 nothing, for a screen point.
    virtual int GetDropArea(CPoint point, int nSensitivity);
    virtual CQelPDockingControlBar* AttachToTabWnd(CQelPDockingControlBar* pTabControlBarAttachTo, int nDockMethod,
                                                   BOOL bSetActive = TRUE,
                                                   CQelPDockingControlBar** ppTabbedControlBar = NULL);
    // A new tabbed pane (of the pane's tabbed-pane class) in this pane's
    // place: same parent, rectangle and style | 0x40; NULL when it fails.
    virtual CQelPDockingControlBar* CreateTabbedBar();
    virtual BOOL DockToWindow(CQelPDockingControlBar* pTargetWindow, DWORD dwAlignment, LPCRECT lpRect = NULL);
    virtual BOOL MergeContainer(CQelPBarContainerManager& containerManager, BOOL bAfter = TRUE);
    // The pane's docking is done: its after-dock steps with itself as target.
    virtual void NotifyAfterDock() { OnAfterDock(this, NULL, 0); }
    // Back to the recent place (NULL) or as a tab of pBarToAttachTo.
    virtual BOOL LeaveAutoHideMode(CQelPDockingControlBar* pBarToAttachTo);
    virtual void RestoreRecentDocking() { DockToTarget(NULL, NULL, 3); }
    // Enters (the pane's place goes to a new default slider in auto-hide
    // mode and a button on the edge's strip; answers the toolbar, NULL when
    // it failed and the pane docked back) or leaves auto-hide mode.
    virtual CQelPAutoHideToolBar* SetAutoHideMode(BOOL bMode, DWORD dwAlignment,
                                                  CQelPAutoHideToolBar* pCurrAutoHideBar = NULL, BOOL bUseTimer = TRUE);
    virtual BOOL HidesAutoHideButtons() const { return m_bHideInAutoHideMode; }
    // FALSE only while a slide that hides the pane runs.
    virtual BOOL IsNotHiding() const { return !(m_bIsSliding && m_bIsHiding); }
    virtual int GetAutoHideSlideMode() const { return m_nSlideMode; }
    // CopyBarState, then the pane rectangle, the slide mode, the container
    // share and the auto-hide-all flag of the other pane.
    virtual void CopyDockingState(CQelPDockingControlBar* pOrgBar);
    // The pane as a list shows it (the window navigator): label = window
    // text, tooltip empty, icon = the small icon (GetIcon(FALSE)), not owned.
    virtual void GetTabInfo(CString& strLabel, CString& strToolTip, HICON& hIcon, BOOL& bOwnIcon);
    // The MDI child that hosts the pane as a tabbed document (not yet created).
    virtual CQelPMDIChildWnd* CreateTabbedDocumentChild();
    // The focus came into the pane or left it (its active state changed);
    // nothing here, tabbed panes refresh their tabs.
    virtual void OnChangeActiveState() {}
    virtual void StoreRecentTabInfo();
    virtual void OnPressCaptionButton(UINT /*nHit*/) {}
    virtual void EraseNonClient(CDC* pDC, CRect rect);
    virtual void DrawCaption(CDC* pDC, CRect rectCaption);
    virtual void FitToContainer(CQelPSlider* pSlider);
    virtual void RecalcScrollSizes() {}
    virtual BOOL CanScrollHorz(BOOL /*bLeft*/) const { return FALSE; }
    virtual BOOL CanScrollVert(BOOL /*bUp*/) const { return FALSE; }
    // Low byte horizontal, high byte vertical: 0/1 line, 2/3 page, 6/7 ends, 0xFF none.
    virtual void OnScrollClient(UINT /*uiScrollCode*/) {}
    virtual CPoint GetScrollOffset() const { return CPoint(0, 0); }
    virtual void TrackCaptionButtons(CPoint point);
    virtual void StopCaptionButtonsTracking();
    virtual void SetCaptionButtons();
    // The check timer's question: 1 when the pane started sliding in.
    virtual int CheckAutoHideSlideIn();
    virtual BOOL IsSlideFinished(BOOL bSlideOut);
    virtual void SlideStep(BOOL bSlideOut);

    BOOL IsDockablePane() const override { return TRUE; }

    // ---- Creation ---------------------------------------------------------------------
    using CQelPControlBar::Create;
    using CQelPControlBar::CreateEx;

    // ---- Queries ------------------------------------------------------------------------
    BOOL IsResizable() const override { return TRUE; }
    BOOL DocksAsPane() const override { return TRUE; }
    BOOL CanBeAttached() const override { return TRUE; }
    // A pane leaves WM_GETOBJECT to the system's object (its wrappers,
    // tabbed panes, dialog bars and outlook bars too); panes with items of
    // their own answer it again.
    BOOL AcceptsAccObject() override { return FALSE; }
    BOOL IsPane() const override { return TRUE; }
    BOOL IsAutoHideMode() const override { return m_bAutoHideMode; }
    // The pane floats in a frame of several panes.
    BOOL IsInMultiMiniFrame() const override;
    BOOL CanJoinTabs() const override { return TRUE; }
    BOOL IsVisible() const override;
    BOOL CanAutoHide() const override;
    // A docking pane, when this pane is docked.
    BOOL CanAcceptBar(const CQelPBaseControlBar* pBar) const override;
    BOOL CanDockTo(const CQelPBaseControlBar* pDockBar) const override { return FALSE; }
    // The window size.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void EnableAutoHideAll(BOOL bEnable = TRUE) { m_bEnableAutoHideAll = bEnable; }
    // Caption height plus the look's extras; 0 floating or without a caption.
    int GetCaptionHeight() const override;
    // The pane's border: caption buttons stand this far above the caption.
    int GetBorderSize() const { return m_nBorderSize; }

    // ---- Caption --------------------------------------------------------------------------
    // Switches the caption on (the caption height of the current metrics)
    // or off; a pane created without a caption stays without one.
    void EnableGripper(BOOL bEnable) override;
    virtual void DrawNonClient(CDC* pDC);
    CQelPCaptionButton* FindCaptionButton(UINT nHit) const;
    // The visible caption or scroll button at a screen point, or NULL.
    CQelPCaptionButton* GetCaptionButtonAtPoint(CPoint point) const;
    void RedrawCaptionButton(CQelPCaptionButton* pButton);
    void DeleteCaptionButtons();
    void SetCaptionButtonValue(UINT nHit, BOOL bValue);
    // Menu image size plus 4 (scaled).
    int GetScrollButtonSize() const;
    // Places the scroll buttons in a window rectangle (window coordinates).
    // The scroll buttons around the client area (window coordinates); none
    // unless the window is three button sizes wide and high.
    void LayoutScrollButtons(const CRect& rectClientInWindow, const CSize& sizeWindow);
    CQelPDockingBarScrollButton* GetScrollButton(UINT nHit) { return &m_arScrollButtons[nHit - QelHTSCROLLUP]; }
    CQelPCaptionButton* GetCaptionButton(int i) const { return i < m_arrButtons.GetSize() ? m_arrButtons[i] : NULL; }
    CToolTipCtrl* GetToolTip() const { return m_pToolTip; }

    // ---- Scrolling (scrolling panes override) ---------------------------------------------

    // ---- Docking --------------------------------------------------------------------------
    static CQelPSlider* CreateDefaultSlider(DWORD dwAlignment, CWnd* pParent, CRuntimeClass* pSliderRTC = NULL);
    BOOL DockToFrameWindow(DWORD dwAlignment, LPCRECT lpRect = NULL, int nDockMethod = 0,
                           CQelPBaseControlBar* pTargetBar = NULL, int nLeftOf = -1, BOOL bOuterEdge = FALSE) override;
    // As MergeContainer, with the group put on the given side of this pane
    // (CBRS_ALIGN_LEFT .. CBRS_ALIGN_BOTTOM) instead of on the side of the
    // pane's own alignment; the panes still take the pane's alignment.
    BOOL MergeContainerAt(CQelPBarContainerManager& containerManager, DWORD dwSide);
    virtual CQelPDockingControlBar* FindDockTarget(int* pStatus);
    int GetDockStatusAtCursor(int nSensitivity, CQelPBaseControlBar** ppTarget) override;
    BOOL DockToTarget(CQelPBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod) override;
    void OnAfterDock(CQelPBaseControlBar* pTarget, LPCRECT lpRect, int nDockMethod) override;
    BOOL EnterDragMode(BOOL bChangeHotPoint) override;
    // A pane that docks in the middle of a drag does not drag on by itself
    // (its frame or the dock manager carries the drag): nothing here.
    void ContinueDrag() override {}
    void StoreRecentDockInfo() override;
    // With bFromWindowText the pane keeps the window text of now as its own
    // tab label: a later change of the window text leaves its tab alone;
    // FALSE drops the label, and the tab follows the window text again.
    void SetTabLabel(BOOL bFromWindowText);
    const CString& GetTabLabel() const { return m_strTabLabel; }
    void UndockControlBar(BOOL bDelay = FALSE) override;
    void OnBeforeChangeParent(CWnd* pWndNewParent, BOOL bDelay = FALSE) override;
    // The control bar's handling; a frame of several panes the pane left
    // with one pane lays that one out, and a floating pane enters the
    // floating-bar id map.
    void OnAfterChangeParent(CWnd* pWndOldParent) override;
    // A one-pixel drag rectangle on the desktop, the last one erased.
    void DrawDragFrame(LPCRECT lpRect, LPCRECT lpRectLast) override;
    void ShowControlBar(BOOL bShow, BOOL bDelay, BOOL bActivate) override;
    void OnPressCloseButton() override;
    // What the close button does once the frame agreed: an auto-hidden pane
    // leaves auto-hide, then the pane hides and its dock site re-lays out.
    void ClosePane();
    void ToggleAutoHide() override;
    // The pin with Ctrl held: an auto-hidden pane gives every pane of its
    // edge's auto-hide strip back; a docked one puts every shown pane of its
    // slider's container that allows it into auto-hide at the slider's edge,
    // without animation. The dock site is redrawn once at the end.
    void AutoHideAll();
    // The frame (any library frame kind) lets the pane's close button close
    // it (OnCloseDockingBar); TRUE for any other window.
    static BOOL AskFrameCloseDockingBar(CWnd* pFrame, CQelPDockingControlBar* pBar);
    void OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHandler) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- Floating (CQelPDockingControlBarDocking.cpp) ---------------------------------------
    // The control bar's answer; a mouse float ends the caption press.
    BOOL OnBeforeFloat(CRect& rect, int nDockMethod) override;
    // A caption drag floats the pane at its window rectangle grown by the
    // caption border + 1 (FALSE: at its recent floating rectangle): TRUE.
    static BOOL m_bFloatFromWindowRect;
    // A pane with bar style 0x40 floats in a multi-pane frame.
    CQelPMiniFrameWnd* CreateDefaultMiniFrame(CRect rectInitial) override;
    // FALSE alone in a mini frame (in a multi-pane frame: the one visible pane).
    BOOL IsDocked() const override;

    // ---- Default slider -------------------------------------------------------------------
    CQelPSlider* GetDefaultSlider() const;
    // A change makes the old slider forget the pane.
    void SetDefaultSlider(HWND hSliderWnd);
    void ClearDefaultSlider() { m_hDefaultSlider = NULL; }
    // The default slider or the mini frame puts a new pane in this one's place.
    BOOL ReplaceWith(CQelPDockingControlBar* pNewBar, BOOL bReplaceInDockManager);

    // ---- Auto-hide mode (CQelPDockingControlBarAutoHide.cpp) -----------------------------
    BOOL IsSliding() const { return m_bIsSliding; }
    void SetAutoHideSlideMode(int nMode) { m_nSlideMode = nMode; }
    void SetAutoHideParents(CQelPAutoHideToolBar* pToolBar, CQelPAutoHideButton* pBtn);
    void SetNoSlideIn(BOOL bNoSlideIn) { m_bDisableSlideIn = bNoSlideIn; }
    CQelPAutoHideToolBar* GetAutoHideToolBar() const { return m_pAutoHideBar; }
    CQelPAutoHideButton* GetAutoHideButton() const { return m_pAutoHideButton; }
    int GetSlideStep() const { return m_nSlideStep; }
    int GetSlideStepCount() const { return m_nSlideStepCount; }
    UINT_PTR GetSlideTimer() const { return m_nSlideTimer; }
    UINT_PTR GetCheckTimer() const { return m_nAutoHideCheckTimer; }
    CRect GetAutoHideRect() const { return m_rectAutoHide; }
    // The focus is in the pane (its caption shows active).
    BOOL IsPaneActive() const { return m_bActive; }

    static constexpr UINT_PTR SlideInTimerId = 1;
    static constexpr UINT_PTR SlideOutTimerId = 2;
    static constexpr UINT_PTR AutoHideCheckTimerId = 3;
    static int m_nTimeOutBeforeAutoHide;  // check timer period, ms: 700
    static int m_nSlideSteps;             // steps of an animated slide: 12
    static int m_nSlideDefaultTimeOut;    // slide timer period, ms: 1
    static int m_nDefaultSlideMode;       // 1 move, 2 resize: 1
    static BOOL m_bDisableAnimation;      // one-step slides: FALSE
    static BOOL m_bHideInAutoHideMode;    // hiding an auto-hidden pane hides its button: FALSE

    // ---- Tabs (CQelPDockingControlBarTabs.cpp) ------------------------------------------------
    // The tab window that holds this pane (directly or through a docking
    // wrapper), and the tabbed pane that owns that tab window; NULL when none.
    CQelPBaseTabWnd* GetParentTabWnd() const;
    CQelPBaseTabbedBar* GetParentTabbedBar() const;
    // Set while a tabbed pane shows or hides itself for its tabs.
    BOOL m_bShowingTab;
    // A tab being destroyed leaves its tabbed pane, which closes (posted)
    // when it has no tab left and may go when empty.
    void LeaveTabbedBarOnDestroy();
    // A pane that a loaded floating frame takes: it leaves the tab window it
    // sits on (re-parented to pNewParent, shown, caption back) and leaves
    // auto-hide mode. TRUE when it left either.
    BOOL LeaveTabsAndAutoHide(CWnd* pNewParent);
    // ShowControlBar (TRUE) of a tab whose tabbed pane is hidden while some
    // of its tabs are visible: only the tab is shown (TRUE). FALSE otherwise.
    BOOL ShowTabOfHiddenTabbedPane(CQelPBaseTabbedBar* pTabbed, BOOL bDelay, BOOL bActivate);
    // A pinned-away pane that is destroyed takes its button off the strip
    // and stops its slide timers.
    void LeaveAutoHideOnDestroy();
    // ---- Tabbed documents of tabbed panes (CQelPDockingControlBarTabs.cpp) ----
    // A pane that is a tab asks its tabbed pane; nothing for other panes.
    virtual void MoveToTabbedDocuments(BOOL bActiveTabOnly = FALSE);
    // The pane becomes a tabbed document of its MDI frame (a tab converts its
    // tabbed pane instead); nothing in auto-hide mode or outside an MDI frame.
    void ConvertToTabbedDocument(BOOL bActivate = TRUE) override;

    // ---- Tabbed documents (CQelPDockingControlBarTabs.cpp) ----
    // FALSE in auto-hide mode or when the dock site is not a library MDI
    // frame; else whether that frame allows tabbed documents.
    BOOL CanBeTabbedDocument() const override;
    // The MDI child that hosts this pane as a tabbed document, or NULL.
    CQelPMDIChildWnd* GetHostingDocument() const;
    // ShowControlBar of a tabbed document: shown, a pane that waits with
    // the dock manager becomes a document again; hidden, its document
    // closes (the pane goes back to wait). FALSE for other panes.
    BOOL ShowTabbedDocument(BOOL bShow);
    // A tabbed document being destroyed leaves the dock manager's document
    // panes, and the document that hosted it closes (posted).
    void LeaveTabbedDocumentOnDestroy();

    // ---- Persistence ------------------------------------------------------------------------
    // Base part, then the recent floating and docked rectangles (16 bytes
    // each) and the recent floating flag (DWORD).
    void Serialize(CArchive& ar) override;

    // ---- Members ----------------------------------------------------------------------------
    int m_nContainerPercent;      // share of the pane's node, percent; 100
    BOOL m_bSliderResizing;       // a slider of the pane's group is being dragged
    CRect m_rectSavedDockedRect;  // creation rectangle; also written with the layout
    CString m_strTabLabel;        // SetTabLabel; while set, a new window text leaves the tab alone

    // ---- Class-wide options ----
    static BOOL
        m_bHideDisabledButtons;  // hide the pin of a pane that cannot auto-hide, the close of one that cannot close: 1
    static int m_nCaptionVertMargin;     // caption vertical spacing: 2
    static int m_nCaptionHorzMargin;     // caption horizontal margin: 2
    static int m_nScrollTimerPeriod;     // scroll-button repeat, ms: 50
    static int m_nDockSensitivity;       // pixels: 15
    static BOOL m_bShowPaneMenuButton;   // the looks set it (VS2005 line: TRUE)
    static BOOL m_bUseStoredRectForFit;  // FitToContainer retries with the stored rectangle: FALSE

    static const UINT ScrollTimerId = 6;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    // WM_PRINT: the caption, its buttons and the scroll buttons as WM_NCPAINT
    // draws them (PRF_NONCLIENT; the default handling knows nothing of
    // them), then the background, client area and children at their places.
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnCancelMode();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRedrawFrame(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // ---- Going back and leaving floating frames (CQelPDockingControlBarDocking.cpp) ----
    // The double click's return of this pane (a tab's goes to its tabbed pane).
    void GoBackOnDoubleClick(UINT nFlags, CPoint point);
    // A pane destroyed while it floats leaves its mini frame's lists; a tab
    // of a floating tabbed pane leaves the floating-bar id map.
    void LeaveMiniFrameOnDestroy();

    // The caption height of the current metrics (max of the button height
    // and 2 x spacing + text height - margins + 3).
    int CalcCaptionHeight() const;
    // Shows the scroll button state after a scroll; the frame is recomputed
    // when a button appeared or went.
    void AfterScroll(DWORD dwOldScrollState);
    DWORD ScrollState() const;
    void UpdateTooltipRects();
    void CreateTooltips();
    void RecalcFrame() {
        SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    // Runs the command of a released caption button.
    void OnCaptionButtonReleased(UINT nHit);

    BOOL m_bPrepareToFloat;     // a drag was started from the caption or client area
    BOOL m_bReadyToFloat;       // during a caption drag the cursor has been inside
    int m_nCaptionHeight;       // current caption height; 0 without a caption
    BOOL m_bHasGripper;         // created with WS_CAPTION or a gripper
    int m_nBorderSize;          // offset of the caption buttons above the caption; 0
    BOOL m_bActive;             // the focus is in the pane
    CRect m_rectRedraw;         // clip for repainting one caption button
    BOOL m_bEnableAutoHideAll;  // Ctrl with the pin applies to the side: TRUE
    BOOL m_bAutoHideMode;       // pinned away to an auto-hide strip of its frame edge
    CArray<CQelPCaptionButton*, CQelPCaptionButton*> m_arrButtons;  // close, pin, menu
    CQelPDockingBarScrollButton m_arScrollButtons[4];               // up, down, left, right
    CRuntimeClass* m_pTabbedControlBarRTC;                          // class of a tabbed pane made by joining
    HWND m_hDefaultSlider;                                          // the slider that carries the pane at a frame edge
    UINT m_nHot;                                                    // hit code of the button under the cursor
    UINT m_nHit;                                                    // hit code of the pressed button
    BOOL m_bCaptionButtonsCaptured;                                 // the mouse is captured for button tracking
    CToolTipCtrl* m_pToolTip;                                       // one tool per caption button
    BOOL m_bFitToStoredRect;                                        // FitToContainer asks with the stored rectangle
    BOOL m_bRestoring;                                              // set while the pane is shown back

    // ---- Auto-hide state (CQelPDockingControlBarAutoHide.cpp) ----
    // The auto-hide timers 1-3; FALSE for other ids.
    BOOL OnAutoHideTimer(UINT_PTR nIDEvent);
    // ShowControlBar of an auto-hidden pane: its button follows.
    void ShowAutoHidden(BOOL bShow, BOOL bActivate);
    UINT_PTR m_nAutoHideCheckTimer;          // running check timer id, 0 none
    UINT_PTR m_nSlideTimer;                  // running slide timer id, 0 none
    int m_nSlideStepCount;                   // steps taken by the running slide
    int m_nSlideStep;                        // pixels per step
    CRect m_rectAutoHide;                    // the slid-out rectangle (dock-site coordinates)
    BOOL m_bIsSliding;                       // a slide runs
    BOOL m_bDisableSlideIn;                  // SetNoSlideIn
    BOOL m_bIsHiding;                        // the running slide hides the pane
    int m_nSlideMode;                        // 1 move, 2 resize
    CQelPAutoHideButton* m_pAutoHideButton;  // the pane's button on the strip
    CQelPAutoHideToolBar* m_pAutoHideBar;    // the toolbar of that button
};
