// CQelPDockManager: the docking engine of one library frame. It keeps the
// list of everything laid out at the frame's edges (Bars: the four toolbar
// dock bars, then docking panes, status and other bars, in layout order),
// stacks them along the edges in one deferred positioning pass and leaves
// the rest to the view (InnerDockRect); it finds bars by id and dock bars by
// alignment, collects the frame's bars, hides and restores groups of bars,
// offers the popup menu that lists the bars and routes that menu's commands.
// The manager owns its lists, never the windows in them.
//
// The process-wide docking mode (GetDockingMode): QelDockingStandard,
// outline dragging, is the initial value; QelDockingSmart is stored as
// QelDockingSmartStored together with the smart-docking style. A bar's own
// non-zero docking mode takes precedence over it.
//
// This build carries the fixed bars' side: the lists, the lookups over bars,
// dock bars and rebars, the layout pass, the re-layout of all bars, docking
// from code onto the dock bars (AttachBarToDockSite), the groups hidden for
// print preview and by ShowControlBars, LockFrameUpdates, the bars menu and
// RouteBarCommand; and the docked panes' side: default sliders place their
// groups in the layout pass (their panes are not moved directly), panes dock
// from code at a frame edge, LimitToDockArea and the auto-hide edges.
// The saved docking layout (SaveState, LoadState, ApplyLoadedState) writes
// and reads every section of its archive; applying brings back docked
// groups, tabbed panes and their tab order. The auto-hide groups (the strips
// of pinned-away panes, their toolbars, the slid-out panes' places) and the
// smart-docking markers are built (CQelPDockManagerAutoHide.cpp). The drag
// side (CQelPDockManagerTargets.cpp): bars and floating frames at a point,
// the target and status of a drag (the highlighted smart-docking marker
// decides while the markers are shown), the outline rectangle of a drag and
// the hover waits after which a moved floating frame docks or merges.
// Applying a loaded layout also brings back its floating frames (single and
// multi-pane, with their tabbed panes) and its auto-hidden panes on their
// edges and in their groups; toolbars and other fixed bars go back floating
// or into their rows from their own stored state, and visible maximized
// floating frames cover their monitor's work area again when both
// maximizing options are set.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

class CQelPAutoHideDockBar;
class CQelPAutoHideToolBar;
class CQelPBaseControlBar;
class CQelPControlBar;
class CQelPDockBar;
class CQelPDockingControlBar;
class CQelPSlider;
class CQelPSmartDockingManager;

// The bits of a docking mode (the process-wide one and a bar's own):
// immediate dragging, outline dragging and smart docking.
inline constexpr int QelDockImmediate = 0x1;
inline constexpr int QelDockOutline = 0x2;
inline constexpr int QelDockSmart = 0x80;

// Whether the Ctrl key is physically down now; a seam that tests replace
// with a key state of their own (input injection does not reach every
// desktop the tests run on).
extern BOOL (*QelCtrlKeyState)();
// Ctrl is held down (a drag then docks nowhere).
inline BOOL QelCtrlHeld() { return QelCtrlKeyState(); }

// One auto-hidden pane of a saved docking layout.
struct QelP_AUTOHIDEBAR_SAVE_INFO {
    QelP_AUTOHIDEBAR_SAVE_INFO();
    QelP_AUTOHIDEBAR_SAVE_INFO(const QelP_AUTOHIDEBAR_SAVE_INFO& src) { *this = src; }
    QelP_AUTOHIDEBAR_SAVE_INFO& operator=(const QelP_AUTOHIDEBAR_SAVE_INFO& src);
    // id, alignment, visible, sibling ids (count, ids), the rectangle as 16
    // raw bytes, the three group flags; all int32.
    void Serialize(CArchive& ar);

    int m_nBarID;                        // the pane's control id; -1
    DWORD m_dwBarAlignment;              // its alignment; 0
    BOOL m_bIsVisible;                   // its visibility; 0
    CList<UINT, UINT> m_lstSiblingBars;  // ids of other panes of the group (never written)
    CRect m_rectBar;                     // its window rectangle (screen); empty
    BOOL m_bFirstInGroup;                // the group flags of its auto-hide tool bar; 1
    BOOL m_bLastInGroup;
    BOOL m_bActiveInGroup;
    CWnd* m_pSavedBar;  // the pane it was applied to (not stored)
};
class CQelPMiniFrameWnd;

class CQelPDockManager : public CObject {
public:
    CQelPDockManager();
    ~CQelPDockManager() override;

    // ---- Registration and lists ------------------------------------------------------
    BOOL SetOwnerFrame(CFrameWnd* pFrame);
    CFrameWnd* GetDockSiteFrameWnd() const { return DockSite; }

    // ---- Virtual operations, in slot order ---------------------------------------------
    // (Serialize, the archive of the saved layout, is CObject's and comes first.)
    // The bar under a point and the edge of it there (inner edges, any side).
    virtual CQelPBaseControlBar* ControlBarAndAlignmentAtPoint(CPoint point, int nSensitivity, DWORD& dwAlignment,
                                                               CRuntimeClass* pRTCBarType = NULL,
                                                               const CQelPBaseControlBar* pBarToExclude = NULL);
    // The bar at the screen point: none while a smart-docking edge marker is
    // highlighted; else the bar of a floating frame under the point (not the
    // excluded bar's own frame); else the listed bar whose window rectangle
    // (inflated by nSensitivity unless bExactBar) holds the point.
    virtual CQelPBaseControlBar* ControlBarAtPoint(CPoint pt, int nSensitivity, BOOL bExactBar,
                                                   CRuntimeClass* pRTCBarType = NULL, BOOL bVisibleOnly = FALSE,
                                                   const CQelPBaseControlBar* pBarToExclude = NULL);
    // Floating frames at a screen point (front first after
    // SortMiniFramesByZOrder); bMultiOnly: multi-pane frames only.
    virtual CQelPMiniFrameWnd* FindMiniFrameAtPoint(CPoint point, CQelPMiniFrameWnd* pExclude = NULL,
                                                    BOOL bMultiOnly = FALSE);
    // 0 no docking, 2 at a frame edge, 3 as a tab of the one pane of a
    // floating multi-pane frame, else the target pane's drop area.
    virtual int DetermineDockTarget(CPoint point, int nSensitivity, DWORD dwEnabledAlignment,
                                    CQelPBaseControlBar** ppTarget, const CQelPBaseControlBar* pBarToExclude,
                                    CQelPControlBar* pDraggedBar);
    virtual BOOL AddMiniFrame(CWnd* pMiniFrame);
    virtual BOOL RemoveMiniFrame(CWnd* pMiniFrame);
    // The bar with the control id: auto-hidden panes, then the listed bars in
    // order (the bar itself, a docked tabbed pane's tabs, the bars of dock
    // bars row by row, rebar children), then (bSearchMiniFrames) the bars of
    // floating frames and last the floating frames' map of bars by id (which
    // knows the tabs of floating tabbed panes).
    virtual CQelPBaseControlBar* FindBarById(UINT uiID, BOOL bSearchMiniFrames = TRUE);
    // The first dock bar of that alignment: from the head (bOuter) or the tail.
    virtual CQelPDockBar* FindDockBar(DWORD dwAlignment, BOOL bOuter);
    // The dock bar that holds a bar with the same control id as the window.
    virtual CQelPDockBar* FindDockBarByControlBar(CWnd* pBar);
    // Every dock bar re-lays its rows, then the layout pass.
    virtual void RecalcDockBarRows();
    // Every listed bar hears of a re-layout, then the layout pass.
    virtual void RelayoutAll(BOOL bNotify = TRUE);
    // The layout pass: the listed bars along the frame's edges (one deferred
    // positioning; hdwp when the caller batches already).
    virtual void RecalcDockLayout(HDWP hdwp = NULL);
    virtual void RefreshFrames();
    // One move step of a floating frame: TRUE keeps it floating, FALSE: it docked.
    virtual BOOL OnMoveMiniFrame(CWnd* pMiniFrame);
    // Every bar and floating frame saves its own state, then the layout goes
    // into "DockingCBAndSliders" below "<QelPDockManagers path>QelPDockManager-<id>".
    virtual BOOL SaveState(LPCTSTR lpszProfileName = NULL, UINT uiID = (UINT)-1);
    // Every bar loads its own state, then the layout value is read into the
    // Loaded lists (nothing is applied); FALSE when it is missing or damaged.
    virtual BOOL LoadState(LPCTSTR lpszProfileName = NULL, UINT uiID = (UINT)-1);
    // Turns what LoadState read into the live layout; nothing after a failed load.
    virtual void ApplyLoadedState();
    // Hides every visible bar that can be closed, or shows them again.
    virtual BOOL HideOrRestorePanes(BOOL bRestore);
    // Hides the visible floating frames (those of toolbars only, unless the
    // dock site is an MDI child) or shows the hidden ones that still hold a bar.
    virtual void HideOrRestoreMiniFrames(BOOL bShow);
    // Cuts a pane's rectangle (any coordinates) to the share of InnerDockRect
    // a docked pane may take (QelGlobalData's percentage), keeping the edge at
    // its alignment side; TRUE when it cut.
    virtual BOOL LimitToDockArea(RECT& rect, DWORD dwAlignment);

    // ---- Registration and lists (continued) ----------------------------------------
    // Creates the dock bars of the alignments asked for (one per edge, in the
    // order top, bottom, left, right) and adds them to Bars; FALSE when one
    // cannot be made.
    BOOL EnableDocking(DWORD dwDockStyle);
    // Adds to Bars (or AutoHideBars): at the tail, before the first entry that
    // lets bars be inserted before it, or at the head. FALSE for a bar
    // already listed.
    BOOL AddControlBar(CQelPBaseControlBar* pBar, BOOL bTail = TRUE, BOOL bAutoHide = FALSE,
                       BOOL bInsertBeforeFirstAccepting = FALSE);
    BOOL InsertBarRelativeTo(CQelPBaseControlBar* pBar, CQelPBaseControlBar* pReference, BOOL bAfter = TRUE);
    void RemoveBarFromDockList(CQelPBaseControlBar* pBar, BOOL bDestroy = FALSE, BOOL bRecalc = FALSE,
                               BOOL bAutoHide = FALSE, CQelPBaseControlBar* pReplacement = NULL);

    // ---- Lookups ---------------------------------------------------------------------
    // The first pane of an auto-hidden group (an entry of AutoHideBars, its
    // slider); NULL when none.
    static CQelPDockingControlBar* FirstAutoHidePane(CObject* pEntry);
    // The frame's bars: the bars of dock bars, rebar band children (with
    // IncludeRebarBands), the panes in a tabbed pane's tabs (with
    // bIncludeTabs) and the listed bars; then the first pane of every
    // auto-hidden group (with bIncludeAutoHide) and the bars of the frame's
    // floating frames (a tabbed pane's tabs instead of it with bIncludeTabs).
    // pRTCBarType is an exact class filter (NULL: all); no bar is listed twice.
    void CollectBars(CObList& lstBars, BOOL bIncludeAutoHide = FALSE, CRuntimeClass* pRTCBarType = NULL,
                     BOOL bIncludeTabs = FALSE);
    // The point lies within DockSensitivity of an edge of the docking area
    // (inner, or outer with bOuter); alignment names the edge.
    BOOL IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuter);

    // ---- Docking panes ------------------------------------------------------------------
    // The edges at which panes may auto-hide (CBRS_ALIGN_ bits).
    void EnableAutoHidePanes(DWORD dwAlignment);
    DWORD AutoHideAlignment;  // edges at which panes may auto-hide; 0

    // ---- Docking from code --------------------------------------------------------------
    // Docks a fixed bar on the dock bar with that id (0: the first that
    // takes it); lpRect (screen) is the place asked for. A bar that can
    // neither float nor resize is only added to Bars.
    void AttachBarToDockSite(CQelPControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = NULL);

    // ---- Layout ------------------------------------------------------------------------
    void BringBarsToTop(DWORD dwAlignment = 0, BOOL bSkipBarsAndSliders = TRUE);
    CRect GetClientAreaBounds() const { return InnerDockRect; }
    CRect GetOuterEdgeBounds() const { return OuterDockRect; }

    // ---- Showing and hiding groups ----------------------------------------------------
    // Print preview and the like: hides every visible bar (remembered in
    // HiddenBars) or shows them again.
    void ShowFloatingFrames(BOOL bHide);
    void HideVisibleBars(CObList& lstBars);
    // Hides every visible floating frame (remembered in HiddenFloatingFrames)
    // or shows the remembered ones that still hold a bar.
    void HideOrRestoreAllMiniFrames(BOOL bShow);
    // Redraws every visible floating frame at once.
    void RedrawFloatingFrames();
    // The dock site is an OLE container's frame while a server is active in
    // place in it: the server's bars are laid out there.
    BOOL IsOleContainerMode() const;
    // LockWindowUpdate of the frame and its bars around a bulk change (no
    // lock while the smart-docking markers are shown).
    void LockFrameUpdates(BOOL bLock);
    // To every listed bar and to the first pane of every auto-hide group.
    void BroadcastToBars(UINT uMessage, WPARAM wParam, LPARAM lParam);
    void BroadcastToFloatingFrames(UINT uMessage, WPARAM wParam, LPARAM lParam);

    // ---- Bars menu and commands ---------------------------------------------------------
    void EnableBarsMenu(BOOL bEnable = TRUE, UINT uiCustomizeCmd = 0, LPCTSTR lpszCustomizeText = NULL,
                        BOOL bToolbarsOnly = FALSE, BOOL bIncludeRebarBands = FALSE);
    // Toolbars first, a separator, the other bars, then the customize item.
    void BuildBarsMenu(CMenu& menu, BOOL bToolbarsOnly);
    // The bars menu at a screen point; FALSE when it is off or has no parent.
    BOOL ShowBarsPopupMenu(CPoint point);
    void ClearDockFlag() { MenuShown = FALSE; }
    // A command (or its update) of the last bars menu: toggles the bar.
    BOOL RouteBarCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // ---- Document panes (CQelPDockManagerDocuments.cpp) ----------------------------------
    // DocumentPanes holds the panes that were shown as MDI tabbed documents
    // and whose document window closed: they wait hidden, children of the
    // frame, still marked as tabbed documents, until they are shown (as a
    // new document) again. The list keeps window handles, so a pane that is
    // destroyed leaves no dangling entry behind; a pane takes itself out of
    // the list when it is destroyed or becomes a document again.
    // Appends the pane's window (NULL for a NULL pane).
    void AddDocumentPane(CQelPDockingControlBar* pBar);
    // Removes the first entry with the pane's window.
    void RemoveDocumentPane(CQelPDockingControlBar* pBar);
    // The docking pane of a DocumentPanes entry; NULL for a window that is
    // gone or is not a docking pane.
    static CQelPDockingControlBar* DocumentPaneFromHandle(HWND hwnd);
    // The saved layout's document-pane entry: the pane leaves wherever it
    // is (floating frame, auto-hide edge, tabbed pane, dock), waits hidden
    // at the dock site as a tabbed document and is appended to the list.
    void RestoreDocumentPane(CQelPDockingControlBar* pBar);
    // With an MDI frame as dock site: the panes its children host as tabbed
    // documents (in the children's order), then the waiting document panes.
    void CollectDocumentPanes(CObList& lstPanes) const;

    // ---- Auto-hide groups (CQelPDockManagerAutoHide.cpp) --------------------------------
    // Creates the auto-hide strip of each edge asked for that has none yet,
    // behind the toolbar dock bars.
    BOOL CreateAutoHideDockBars(DWORD dwAlignment);
    // The auto-hide strip of an edge, searched from the tail of Bars.
    CQelPAutoHideDockBar* FindAutoHideDockBar(DWORD dwAlignment) const;
    // The pane's button on the strip of its edge: on pToolBar, else on a new
    // toolbar of AutoHideToolBarClass; NULL without a strip for the edge.
    CQelPAutoHideToolBar* AutoHideBar(CQelPDockingControlBar* pBar, CQelPAutoHideToolBar* pToolBar = NULL);
    // Places an auto-hide group's slider and pane: hidden at the strip
    // (bIsVisible) or stretched along the outer dock rectangle for sliding.
    void AlignAutoHideBar(CQelPSlider* pDefaultSlider, BOOL bIsVisible = TRUE);
    // Every shown auto-hidden pane but pBarToExclude slides in.
    void HideAutoHideBars(CQelPDockingControlBar* pBarToExclude = NULL, BOOL bImmediately = FALSE);
    // The corner offsets of a strip against the strips of the other orientation.
    void CalcAutoHideDockBarOffsets(CQelPAutoHideDockBar* pDockBar);
    // Buttons slide their panes on a click instead of the hover delay: FALSE.
    static BOOL SlideOnClick;
    // The class of the toolbars AutoHideBar makes (CQelPAutoHideToolBar).
    static CRuntimeClass* AutoHideToolBarClass;

    // ---- Smart docking (CQelPDockManagerAutoHide.cpp) ------------------------------------
    // The frame's smart-docking markers, created on first use.
    CQelPSmartDockingManager* GetSmartDockingManager();
    CQelPSmartDockingManager* GetSmartDockingManagerPermanent() const { return SmartDocking; }
    // Gives the markers the outer dock rectangle and starts them for a drag.
    void StartSmartDocking(CWnd* pDraggedWnd);
    // The markers are started for a drag.
    BOOL IsSmartDockingShown() const;
    CQelPSmartDockingManager* SmartDocking;  // owned; NULL until asked for
    // The next GetSmartDockingManager makes new markers (the look changed).
    static BOOL ResetSmartDocking;
    // Docking by any alignment, process-wide: a dragged bar may dock at any
    // side of a pane, not only the sides its enabled alignment allows. The
    // central markers over a pane then offer every side, and an edge of a
    // pane takes the bar (CQelPGlobalUtils::GetDockingTargetRect): FALSE.
    static BOOL SmartDockingAllSides;
    // ---- Drag targets and floating frames (CQelPDockManagerTargets.cpp) -------------------
    // Where a dragged bar or floating frame would land (screen; empty: it
    // stays floating); TRUE when it would land somewhere.
    BOOL FindDockTargetWhileDragging(CWnd* pDragged, CPoint point, CRect& rectExpected, BOOL& bDrawTab,
                                     CQelPDockingControlBar** ppTarget);
    // MiniFrames in the top-level z-order, front first.
    void SortMiniFramesByZOrder();
    // While the smart-docking markers are started for a drag: the number of
    // the highlighted marker (-1 none); NoSmartDrag otherwise.
    int GetSmartDockingMarker() const;
    static const int NoSmartDrag = -2;
    // The frame the floating frames belong to, in its screen coordinates.
    CRect ScreenRect(const CRect& rectClient) const;

    CQelPBaseControlBar* LastDragTarget;  // hover of a moved floating frame: its target,
    int LastDragStatus;                   // status
    CWnd* LastMergeTarget;                // the multi-pane frame it may merge into
    DWORD DragTicks;                      // and the clock when the hover began
    BOOL MaximizeFloatingFrames;          // floating pane frames get a maximize button
    BOOL MaximizeOnDoubleClick;           // with the above: a double click maximizes instead of docking

    static int DockBarHoverDelay;  // ms a floating frame rests over a dock bar before it docks: 200
    static int PaneHoverDelay;     // ms over a pane, an edge or a multi-pane frame: 220
    // The clock of the hover waits, in milliseconds (the run-time clock).
    static DWORD (*HoverClock)();

    // ---- Process-wide mode --------------------------------------------------------------
    static void SetDockingMode(int nMode, int nStyle = 0);
    static int GetDockingMode() { return m_nDockMode; }
    static int GetSmartDockingStyle() { return m_nSmartDockingStyle; }

    // ---- Members (layout order and state) -----------------------------------------------
    BOOL LayoutEnabled;                      // FALSE stops RecalcDockLayout and RelayoutAll
    BOOL UpdatesLocked;                      // the frame's LockWindowUpdate succeeded
    BOOL RelayoutSuspended;                  // RelayoutAll does nothing while set
    CRect ClientRectOverride;                // used for the frame's client rectangle when not empty
    CObList Bars;                            // the entries laid out at the frame's edges (not owned)
    CObList AutoHideBars;                    // one slider per auto-hidden group (not owned)
    CObList MiniFrames;                      // the floating frames of the frame (not owned)
    CFrameWnd* DockSite;                     // the owning frame
    CRect InnerDockRect;                     // frame client coordinates: what the bars leave to the view
    CRect OuterDockRect;                     // frame client coordinates: inside the last dock bar
    DWORD EnabledDockAlignment;              // edges at which panes may dock to the frame
    BOOL BarsHidden;                         // ShowFloatingFrames hid the bars
    CObList HiddenBars;                      // what ShowFloatingFrames hid
    BOOL InLayout;                           // RecalcDockLayout runs
    BOOL InRelayout;                         // RelayoutAll runs
    CList<HWND, HWND> HiddenMiniFrames;      // floating frames hidden by HideOrRestoreMiniFrames
    CList<HWND, HWND> HiddenPanes;           // bars hidden by HideOrRestorePanes
    CList<HWND, HWND> HiddenFloatingFrames;  // floating frames hidden by HideOrRestoreAllMiniFrames
    CMap<UINT, UINT, CQelPControlBar*, CQelPControlBar*> MenuBars;  // command -> bar of the last bars menu
    BOOL MenuShown;                                                 // a bars menu is open
    BOOL BarsMenuEnabled;                                           // the frame offers the bars menu
    BOOL ToolbarsOnlyMenu;                                          // the bars menu lists toolbars only
    BOOL IncludeRebarBands;                                         // CollectBars also answers the bars in rebar bands
    UINT CustomizeCommand;                                          // command of the menu's last item; 0: none
    CString CustomizeLabel;                                         // its label
    BOOL PanesHidden;                                               // HideOrRestorePanes hid the bars

    // Width of the edge strips in which a point lies at an edge, pixels.
    static int DockSensitivity;
    // While TRUE no dock manager recalculates its layout.
    static BOOL LayoutSuspended;
    // TRUE while a loaded layout is applied; bars then report their recent
    // visibility.
    static BOOL RestoringLayout;
    static BOOL SavingLayout;
    // TRUE while HideOrRestorePanes shows or hides bars.
    static BOOL PanesHiding;
    // ShowFloatingFrames also hides the auto-hide groups, the panes and the
    // floating frames of an OLE container's frame (TRUE).
    static BOOL HideFloatingInOleMode;

    // ---- Saved docking layout (CQelPDockManagerLayout.cpp) --------------------------------
    // The layout archive, both directions (see the source for its sections).
    void Serialize(CArchive& ar) override;
    // The registry key of the layout.
    CString GetLayoutKey(LPCTSTR lpszProfileName, UINT uiID) const;

    CObList LoadedBars;        // sliders and panes read from section 2, in bar-list order
    CObList LoadedTabbedBars;  // tabbed panes whose tab records section 1 read
    CObList LoadedMiniFrames;  // floating frames read from section 3
    CList<QelP_AUTOHIDEBAR_SAVE_INFO, QelP_AUTOHIDEBAR_SAVE_INFO&> LoadedAutoHideBars;  // section 4
    CList<HWND, HWND> DocumentPanes;  // panes whose tabbed-document window was closed (section 5)
    BOOL LoadFailed = FALSE;          // the last load raised an exception: nothing is applied
    BOOL ApplyBlocked = FALSE;        // ApplyLoadedState does nothing while set

protected:
    // The working rectangle loses an entry placed at its edge.
    static void AlignToWorkRect(CRect& rectBar, const CRect& rectWork, DWORD dwAlignment, BOOL bClamp);
    CWnd* TopLevelFrame() const;

    static int m_nDockMode;           // process-wide docking mode
    static int m_nSmartDockingStyle;  // style of the smart-docking markers
};

// What the smart-docking markers read (one process-wide instance, see
// CQelPSmartDockingManager.h): m_nReserved1 asks the place marker for the
// active caption colour, m_nReserved2 draws the markers with per-pixel alpha.
class CQelPSmartDockingParams : public CObject {
public:
    CQelPSmartDockingParams();
    ~CQelPSmartDockingParams() override;

    CSize m_sizeTotal;           // marker size: 93 x 93
    int m_nCentralGroupOffset;   // 5
    COLORREF m_clrTransparent;   // RGB(255, 0, 255)
    COLORREF m_clrToneSrc;       // QelNoColor: from the visual manager
    COLORREF m_clrToneDst;       // QelNoColor
    UINT m_uiMarkerBmpResID[5];  // custom marker images (0: none)
    UINT m_uiMarkerLightBmpResID[5];
    UINT m_uiBaseBmpResID;         // the central group's base image (0: by style)
    COLORREF m_clrBaseBackground;  // QelNoColor: the style's default
    COLORREF m_clrBaseBorder;      // QelNoColor
    int m_nReserved1;              // read by the marker windows
    int m_nReserved2;
    CRuntimeClass* m_pRTCDockingManager;  // the smart-docking manager's class (NULL: the library's)

    // The base image of the central group for a marker style: 0x42EF for
    // style 2, 0x42FA for 3, 0x438D for 4 (0 otherwise) unless one is set.
    UINT GetBaseImageId(int nStyle) const;
};

extern CQelPSmartDockingParams QelSmartDockingParams;
