// CQelPSlider: the splitter bar of the docking layout, drawn by the visual
// manager (OnDrawSlider). A default slider stands at the inner edge of a group
// of docked panes at a frame edge and owns the bar container manager that
// lays the group out; dragging it grows or shrinks the whole group. An inner
// slider separates the two sides of one node of that manager's tree;
// dragging it moves space between the sides. While the user drags, a
// top-most tracking window (CQelPTrackingWnd) shows where the slider would go;
// the layout changes on release.
//
// The window deletes its object when it is destroyed (WM_NCDESTROY): callers
// never delete a slider whose window exists. A default slider deletes its
// manager then.
#pragma once
#include "CQelPBaseControlBar.h"

class CQelPBarContainer;
class CQelPBarContainerManager;
class CQelPDockingControlBar;

// The slider style bits.
enum QelSliderStyle : DWORD {
    QelSS_HORZ = 0x1,  // lies between an upper and a lower part, moves vertically
    QelSS_VERT = 0x2,  // lies between a left and a right part, moves horizontally
};

// The drag feedback: a top-most tool window filled with the button-shadow colour.
class CQelPTrackingWnd : public CWnd {
public:
    // Creates it over a screen rectangle, owned by pOwner (the main window without one), shown without activation.
    BOOL Create(const CRect& rect, CWnd* pOwner);

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

class CQelPSlider : public CQelPBaseControlBar {
    DECLARE_DYNCREATE(CQelPSlider)
public:
    explicit CQelPSlider(BOOL bDefault = FALSE, CWnd* pParent = NULL);
    ~CQelPSlider() override;

    // Back to the reset values, default or not, with the parent used when loading.
    void Init(BOOL bDefault = FALSE, CWnd* pParent = NULL);

    // Base part, then id, step, rectangle, visibility, style, width, default
    // flag, offsets and, for a default slider, its manager.
    void Serialize(CArchive& ar) override;
    BOOL IsHorizontal() const override { return (SliderStyle & QelSS_HORZ) != 0; }
    BOOL IsInsertBeforeTarget() const override;
    BOOL IsAutoHideMode() const override { return AutoHideMode; }
    // The window size plus the size of the manager's root rectangle.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    BOOL DocksAsPane() const override { return TRUE; }
    BOOL AllowsListing() const override { return FALSE; }

    virtual void MoveSlider(CSize& sizeOffset, BOOL bReserved = TRUE);
    virtual void AddControlBar(CQelPDockingControlBar* pBar);
    virtual CQelPDockingControlBar* AddRecentControlBar(CQelPDockingControlBar* pBar);
    virtual BOOL InsertControlBar(CQelPDockingControlBar* pBar, CQelPDockingControlBar* pTarget, DWORD dwAlignment,
                                  LPCRECT lpRect = NULL);
    virtual BOOL ReplaceControlBar(CQelPDockingControlBar* pBarOld, CQelPDockingControlBar* pBarNew);
    virtual void RemoveControlBar(CQelPDockingControlBar* pBar);
    // Places the slider and its group in a rectangle (screen) at its alignment.
    virtual void RepositionBars(CRect& rect, HDWP& hdwp);
    virtual BOOL AddContainerManagerNextToBar(CQelPDockingControlBar* pTarget, CQelPBarContainerManager& srcManager,
                                              DWORD dwAlignment);
    virtual BOOL AddContainerManager(CQelPBarContainerManager& srcManager, BOOL bOuterEdge);
    // A default slider not in auto-hide mode shows itself when a pane of its
    // tree is visible, else hides; answers that (FALSE in the other cases).
    virtual BOOL CheckVisibility();
    virtual void ShowControlBar(CQelPDockingControlBar* pBar, BOOL bShow);
    using CQelPBaseControlBar::ShowControlBar;
    virtual BOOL CanFloat() const override;
    // Leaves the dock manager and destroys itself when its tree holds nothing.
    virtual void DestroyIfEmpty();
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL);
    using CQelPBaseControlBar::CreateEx;
    virtual BOOL CreateEx(DWORD dwStyleEx, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                          CCreateContext* pContext = NULL);
    virtual void StopTracking(BOOL bMoveSlider);

    // ---- Forwarders to the manager ----
    CQelPDockingControlBar* FindBarByTabId(UINT nID);
    // The visible panes of the group (no sliders); nothing without a manager.
    void CollectVisibleBars(CObList& lstBars) const;
    // Where a window dragged over the group at a point (screen) would dock:
    // the global utility's answer for this slider's manager; FALSE without one.
    virtual BOOL GetDockingTargetRect(CWnd* pDragged, CPoint point, CRect& rect, DWORD& dwAlignment,
                                      CQelPDockingControlBar*& pTarget, BOOL& bDrawTab);
    void GetRootContainerRect(CRect& rect) const;
    void StoreRecentDockInfo(CQelPDockingControlBar* pBar);
    CQelPBarContainerManager* GetContainerManager() const { return ContainerManager; }
    void SetContainerManager(CQelPBarContainerManager* pManager) { ContainerManager = pManager; }
    CQelPBarContainer* FindContainer(CQelPDockingControlBar* pBar, BOOL& bLeftBar);

    // ---- Members ----
    int SliderId;       // control id given at creation; -1
    DWORD SliderStyle;  // the creation style (QelSS_ bits, WS_VISIBLE as stored)
    int Width;          // thickness: creation width (vertical) or height (horizontal)
    BOOL Captured;      // a drag is in progress
    BOOL IsDefault;     // owns a container manager
    BOOL AutoHideMode;  // belongs to an auto-hide group
    int MinOffset;      // drag limits relative to the slider, from the manager
    int MaxOffset;
    int Step;                                    // resize step from the manager; -1: none
    CRect LastDragRect;                          // last place of the tracking window (screen)
    CRect DragBounds;                            // where the tracking window may go (screen)
    CQelPTrackingWnd* TrackingWnd;               // the drag feedback window, or NULL
    CQelPBarContainerManager* ContainerManager;  // own manager (default) or the creating one
    CWnd* ParentForLoading;                      // parent when re-created from an archive

    static int DefaultWidth;                      // thickness of sliders made by managers: 6
    static int NextSliderId;                      // next id for id -1: 1
    static int MoveMargin;                        // a default slider keeps this off the inner dock rectangle: 4
    static int DragInset;                         // drag bounds shrink by this (DPI-scaled): 25
    static CRuntimeClass* SliderClass;            // class of sliders that managers and nodes make
    static CRuntimeClass* ContainerManagerClass;  // class of the manager a default slider makes
    static HCURSOR CursorHorzSplit;               // 30980, loaded by the first slider
    static HCURSOR CursorVertSplit;               // 30981

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();
    DECLARE_MESSAGE_MAP()

    BOOL IsParentRTL() const;
};
