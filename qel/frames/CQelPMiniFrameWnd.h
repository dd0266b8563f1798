// CQelPMiniFrameWnd: the floating window of the docking system, a small
// pop-up owned by the main frame that hosts one floating bar (a toolbar, the
// menu bar or a docking pane). It draws its border and caption through the
// visual manager, carries caption buttons (close, maximize/restore, pin,
// toolbar options), lets the user move and size it, rolls up to its caption
// when the cursor leaves it (bars with control-bar style bit 0x10), can be
// maximized to the monitor's work area, docks its bar back by a drag or a
// double click, and writes itself into the docking layout archive.
//
// Every mini frame registers with the dock manager of its owner frame; a
// process-wide list of their handles lets them be redrawn together, and a
// process-wide map finds floating bars by control id. Frames made through
// Create/CreateEx delete their object when their window goes.
//
// Looks read m_bActive (drawn as the active caption) and m_nHighlightState,
// and the process-wide look-changed flag m_bCaptionLookChanged.
//
// In smart-docking mode a drag shows the dock manager's markers: the frame
// waits while a marker is highlighted (the place marker shows where it
// would dock) and its bar docks by that marker on release.
//
// When a loaded frame is applied, the dock manager first takes its panes out
// of tab windows and auto-hide mode (CQelPDockManagerLayout.cpp).
// ConvertToTabbedDocument makes the first visible pane a tabbed document of
// the MDI frame.
#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include "CQelPDragFrameImpl.h"

class CQelPBaseControlBar;
class CQelPCaptionButton;
class CQelPControlBar;
class CQelPDockManager;
class CQelPDockingControlBar;
class CQelPPopupMenu;
class CQelPShadowManager;
class CQelPSmartDockingManager;

// Caption-button flags of SetCaptionButtons.
enum QelMiniFrameButtons : DWORD {
    QelMFB_PIN = 0x1,       // pin (hit 9)
    QelMFB_CLOSE = 0x2,     // close (hit 20)
    QelMFB_PIN2 = 0x4,      // second pin-style button (hit 8)
    QelMFB_MAXIMIZE = 0x8,  // maximize (hit 26, 27 while maximized)
    QelMFB_OPTIONS = 0x10,  // toolbar options (hit 25)
};

// Hit codes of the mini frame's caption buttons.
enum QelMiniFrameHit : UINT {
    QelMFHT_PIN2 = 8,
    QelMFHT_PIN = 9,
    QelMFHT_CLOSE = 20,
    QelMFHT_OPTIONS = 25,
    QelMFHT_MAXIMIZE = 26,
    QelMFHT_RESTORE = 27,
};

class CQelPMiniFrameWnd : public CWnd {
    DECLARE_SERIAL(CQelPMiniFrameWnd)

public:
    CQelPMiniFrameWnd();
    ~CQelPMiniFrameWnd() override;

    using CWnd::Create;
    using CWnd::CreateEx;

    // ---- Bars ------------------------------------------------------------------------
    virtual BOOL CanBeDockedToBar(const CQelPDockingControlBar* pTarget) const;
    virtual BOOL IsCursorOverFrame() const;
    virtual BOOL IsCursorOutsideUnpinned() const;
    virtual int GetCaptionHeight() const { return m_nCaptionHeight; }
    virtual BOOL CanBeAttached() const;
    virtual void AddControlBar(CQelPBaseControlBar* pBar);
    virtual void RemoveControlBar(CQelPBaseControlBar* pBar, BOOL bDestroy = FALSE, BOOL bNoDelayedDestroy = FALSE);
    virtual void ReplaceControlBar(CQelPBaseControlBar* pBarOrg, CQelPBaseControlBar* pBarReplaceWith);
    // The drop of a drag (immediate or outline); NULL or the docked pane.
    virtual CQelPDockingControlBar* DockControlBar(BOOL& bWasDocked);
    virtual void SetCaptionButtons(DWORD dwButtons);
    // 0 none, 1 dock to the target, 2 join it as a tab; FALSE after docking.
    virtual BOOL SetPreDockState(int nState, CQelPBaseControlBar* pTarget, int nDockMethod = 1);
    virtual void MoveMiniFrame(CQelPBaseControlBar* pBar, int dx, int dy);
    virtual void DockToRecentPos();
    virtual BOOL CanDockAtCursor();
    virtual int HasBar() const;
    virtual int IsBarVisible() const;
    virtual CQelPBaseControlBar* GetControlBar() const;
    virtual CQelPBaseControlBar* GetFirstVisibleBar() const;
    virtual int GetDockingMode() const;
    virtual void SizeToContent();
    virtual CString GetCaptionText();
    // 3 on every side for a toolbar frame, 4 otherwise.
    virtual void CalcBorderSize(CRect& rectBorderSize) const;
    virtual void CalcExpectedDockedRect(CWnd* pWndToDock, CPoint ptMouse, CRect& rectResult, BOOL& bDrawTab,
                                        CQelPDockingControlBar** ppTargetBar);
    virtual CQelPBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bCheckVisible);
    virtual void GetCaptionRect(CRect& rectCaption) const;
    virtual void AdjustLayout();
    // The frame grows (never shrinks) so that its client area is at least
    // this size; no move, no z-order change, no activation.
    void GrowToClient(CSize sizeClient);
    virtual void OnBarRecalcLayout();
    virtual BOOL SaveState(LPCTSTR lpszProfileName = NULL, UINT uiID = (UINT)-1);
    virtual BOOL LoadState(LPCTSTR lpszProfileName = NULL, UINT uiID = (UINT)-1);
    virtual void ApplyLoadedState(CQelPDockManager* pDockManager);
    // Hit code at a screen point (bDetectCaption: the caption answers HTCAPTION).
    virtual UINT HitTest(CPoint point, BOOL bDetectCaption);
    virtual void RemoveNonValidBars();
    virtual void OnSetRollUpTimer();
    virtual void OnKillRollUpTimer();
    virtual void ConvertToTabbedDocument();
    virtual BOOL Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        CCreateContext* pContext = NULL);
    virtual BOOL CreateEx(DWORD dwStyleEx, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                          CCreateContext* pContext = NULL);
    virtual void OnCapture(BOOL bOnOff);
    virtual void EnterDragMode(HWND hWndToDestroyOnRelease = NULL);
    virtual void OnDrawBorder(CDC* pDC);
    virtual void DrawCaptionButtons(CDC* pDC);
    virtual void StoreRecentRect();
    virtual BOOL CanClose();
    virtual void HideMiniFrame();
    virtual UINT OnPressButtons(UINT nHit);
    virtual CQelPDockingControlBar* DockControlBarStandard(BOOL& bWasDocked);
    // Adds a caption button for the hit code (once), at the head of the list,
    // marked as a mini frame's (its first further value is
    // MiniFrameButtonMark).
    virtual void AddButton(UINT nHit);
    static constexpr int MiniFrameButtonMark = 1;
    virtual void TrackCaptionButtons(CPoint point);
    virtual void StopTrackingCaptionButtons();
    virtual void CalcMinSize(CSize& sizeBase, MINMAXINFO* lpMMI);
    virtual void CheckRollState();
    virtual void CalcCaptionHeight();

    // ---- Caption buttons -------------------------------------------------------------
    CQelPCaptionButton* FindCaptionButton(UINT nHit) const;
    CQelPCaptionButton* CaptionButtonFromPoint(CPoint point) const;
    int GetCaptionButtonsWidth() const;
    void ArrangeCaptionButtons();
    void RemoveAllButtons();
    void RedrawButton(const CQelPCaptionButton* pButton);
    void UpdateTooltips(BOOL bForce = FALSE);
    void UpdateTooltipRects();
    BOOL IsMaximized() const { return FindCaptionButton(QelMFHT_RESTORE) != NULL; }
    void Maximize();
    void Restore();
    BOOL IsRolledUp() const { return m_bRolledUp; }
    BOOL IsPinned() const { return m_bPinned; }
    void SetPinned(BOOL bPinned) { m_bPinned = bPinned; }
    void StartRollUpTimer();
    void StopRollUpTimer();
    void SetMoveTimer(UINT nElapse);
    void KillMoveTimer();
    void CreateShadow(BOOL bShow);
    BOOL CanMove();
    // The cursor's place on the caption redraws the drag outline there.
    void MoveDragFrame();
    // Tears a popup menu off into the hosted toolbar: the frame follows the
    // cursor until the button goes up (TRUE) or the drag is cancelled (FALSE).
    // A cancelled drag destroys a bar made for the menu; a bar that existed
    // before (bKeepBar) stays.
    BOOL StartTearOff(CQelPPopupMenu* pMenu, BOOL bKeepBar = FALSE);
    DWORD GetCaptionButtonFlags() const { return m_dwCaptionButtons; }
    CRect GetRecentFloatingRect() const { return m_rectRecentFloatingRect; }
    void SetRecentFloatingRect(const CRect& rect) { m_rectRecentFloatingRect = rect; }
    void SetDockManager(CQelPDockManager* pManager) { m_pDockManager = pManager; }
    // The dock manager the frame was given, NULL when none.
    CQelPDockManager* GetGivenDockManager() const { return m_pDockManager; }
    // The explicit dock manager, else the owner frame's.
    CQelPDockManager* GetDockManager() const;
    CWnd* GetOwnerFrame() const { return CWnd::FromHandle(m_hParentWnd); }
    CQelPDragFrameImpl& GetDragFrameImpl() { return m_dragFrameImpl; }
    BOOL IsDragging() const { return m_bCaptured; }
    CToolTipCtrl* GetToolTip() const { return m_pToolTip; }

    // ---- Process-wide ------------------------------------------------------------------
    static void RegisterBarId(CQelPBaseControlBar* pBar, BOOL bAdd = TRUE);
    static CQelPBaseControlBar* FindFloatingBarById(UINT nID);
    // Every floating bar (of the class when given); with bTabbedContent a
    // tabbed pane gives its tabs instead of itself.
    static void GetFloatingBars(CObList& lstBars, CRuntimeClass* pRTC = NULL, BOOL bTabbedContent = FALSE);
    static void RedrawAll();
    static int GetMiniFrameCount() { return (int)m_lstFrames.GetCount(); }
    // The window handles of every floating mini frame, in the order they were made.
    static const CList<HWND, HWND>& GetMiniFrameWindows() { return m_lstFrames; }

    // The archive part: style, rectangle, visibility, bar id, button flags, pin.
    void Serialize(CArchive& ar) override;

    // ---- Fields read by the looks and the bars ---------------------------------------------
    int m_nHighlightState = 0;      // drawn normal (0) or highlighted (1, 2)
    BOOL m_bActive = FALSE;         // the focus is inside: drawn as the active caption
    BOOL m_bSkipMouseMove = FALSE;  // the next WM_MOUSEMOVE only clears it
    BOOL m_bNoDelayedDestroy;       // the last removal asked not to destroy the emptied frame
    CRect m_rectRestore;            // window rectangle before maximizing; empty when not maximized
    int m_nRollDownHeight;          // window height to restore when rolling down
    int m_nRestoredBarID;           // control id of the hosted bar read from the archive
    BOOL m_bIsToolbarFrame;         // the hosted bar is a toolbar
    HWND m_hWndToDestroyOnRelease;  // destroyed when the drag capture ends

    static BOOL m_bCaptionLookChanged;    // the look or the system colours changed
    static CWnd* m_pParentWndForLoading;  // parent of frames made while a layout is loaded
    static int m_nRollUpTimerIntervalMs;  // 250
    static int m_nCaptionButtonSpacing;   // 4
    static BOOL m_bUseShadows;            // the library shadow option: TRUE
    static BOOL m_bInDragStep;            // a frame processes a drag step
    static BOOL m_bInDock;                // DockControlBarStandard runs from a drop

    // The shadow a frame gets: pane frames 6 x 6, transparency -1 to 255,
    // sharpness 0, colour factor 0.65; toolbar frames 4 x 4, -1 to 75, 0, 0.
    struct ShadowLook {
        CSize size;
        int nMinTransparency;
        int nMaxTransparency;
        double dblSharpness;
        double dblColorFactor;
    };
    static ShadowLook GetShadowLook(BOOL bToolbarFrame);
    CQelPShadowManager* GetShadow() const { return m_pShadow; }

    // The work area of the monitor nearest to a rectangle (screen); tests
    // replace it to place monitors.
    static CRect (*WorkAreaProvider)(const CRect& rect);

    static const UINT MoveTimerId = 4;
    static const UINT RollUpTimerId = 5;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcPaint();
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnMoving(UINT fwSide, LPRECT pRect);
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnExitSizeMove();
    afx_msg LRESULT OnCheckEmptyMiniFrame(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFloatStatus(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    // WM_SIZING of a floating toolbar: the rectangle follows the size the
    // toolbar takes for the new length.
    void SizeToolbarToLength(class CQelPToolBar* pToolBar, UINT fwSide, LPRECT pRect);
    // The drag step of WM_MOUSEMOVE while dragging.
    void OnDragStep();
    // The dock manager's smart-docking markers while a smart-mode drag shows them.
    CQelPSmartDockingManager* ActiveSmartDocking() const;
    // Smart mode: the markers start at the first real movement of a pane's frame.
    void StartSmartDockingOnFirstMove();
    // The central group over the pane or view under the cursor, or a tab
    // preview where the frame would join a pane as a tab (TRUE).
    BOOL ShowSmartDockingTargets(CQelPSmartDockingManager* pSmart, CPoint pt, int nMarker);
    // A drop on the centre marker over MDI tabs: the pane becomes a tabbed document.
    BOOL DropAsTabbedDocument();
    // The drop of WM_LBUTTONUP while dragging.
    void OnDrop();
    // Releases the drag's capture and state.
    void EndDragCapture();
    CRect WorkArea() const;
    // The button a caption click pressed ran: its action.
    void OnCaptionButtonAction(UINT nHit);
    void SetShadowColor();
    void DeleteShadow();
    // The text the tooltip of a caption button shows.
    CString ButtonTip(const CQelPCaptionButton* pButton) const;

    int m_nCaptionHeight;
    CObList m_lstCaptionButtons;  // newest at the head (owned)
    DWORD m_dwCaptionButtons;
    CToolTipCtrl* m_pToolTip;
    CQelPDockingControlBar* m_pPreDockBar;
    HWND m_hEmbeddedBar;
    BOOL m_bCaptured;   // dragging with the capture held
    BOOL m_bBlockMove;  // the mouse moved since the button went down
    CPoint m_ptHot;     // cursor at the last drag step
    int m_nPreDockState;
    CSize m_sizeMinTrack;
    UINT m_nHit;  // pressed caption button
    UINT m_nHot;  // caption button under the mouse
    BOOL m_bButtonsCaptured;
    CRect m_rectRedraw;
    UINT_PTR m_nMoveTimer;
    UINT_PTR m_nRollUpTimer;
    BOOL m_bRolledUp;
    BOOL m_bPinned;
    CQelPDragFrameImpl m_dragFrameImpl;
    HWND m_hParentWnd;  // the owner frame
    HWND m_hWndFocusBeforeSize;
    CQelPDockManager* m_pDockManager;
    CRect m_rectRecentFloatingRect;
    CQelPShadowManager* m_pShadow;
    BOOL m_bAutoDelete;  // made by Create/CreateEx: the object goes with its window

    static CList<HWND, HWND> m_lstFrames;
    static CMap<UINT, UINT, HWND, HWND> m_mapFloatingBars;
};
