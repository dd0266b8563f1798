// CQelPMainClientAreaWnd: the MDI client area of a library MDI frame. It
// subclasses the frame's MDI client window and shows the MDI children as
// tabs in one of two modes: MDI tabs (one tab window, DefaultTabWnd, above or
// below the client, every child a tab) or tab groups (the client split into
// several CQelPTabWnd windows side by side or one above the other). It keeps
// the tabs in step with the children (labels, icons, colours, activation,
// closing), lays the groups out, splits and removes groups, routes the MDI
// messages that must respect the tabs, answers the tab groups' drag
// messages (moving tabs between groups, splitting a group by a drop near
// its far edge, resizing groups with the bar between them, tearing tabs off
// into other frames: CQelPMainClientAreaDrag.cpp) and saves and restores the
// tab layout (CQelPMainClientAreaState.cpp).
//
// A tab window whose parent is a client area behaves as an MDI tab group
// (CQelPTabWnd::IsMDITabGroup) and sends it QelM_GETDRAGBOUNDS,
// QelM_ON_DRAGCOMPLETE, QelM_ON_TABGROUPMOUSEMOVE, QelM_ON_CANCELTABMOVE,
// QelM_ON_MOVETABCOMPLETE and WM_MDIACTIVATE for the tab it activates.
#pragma once
#include <afxcoll.h>
#include <afxtempl.h>
#include <afxwin.h>

#include <map>
#include <utility>

#include "CQelPInternalScrollBarWrapper.h"
#include "CQelPTabWnd.h"

class CQelPMDIChildWnd;
class CQelPMDIChildDragWnd;
class CQelPDragRectWnd;
class CQelPMDIFrameWnd;

// The tab options applied to every MDI tab window (sixteen 32-bit fields).
struct MDITabDefaults {
    MDITabDefaults();

    int Location;          // tab location (CQelPBaseTabWnd::LOCATION_...)
    int Style;             // CQelPTabWnd::SetTabStyle
    int TabButtonMode;     // per-tab close-button mode; 0: ActiveTabButton decides
    BOOL ShowIcons;        // tabs carry the children's icons
    BOOL CloseButton;      // the strip's close button
    BOOL OwnerToolTips;    // tooltips come from the owner
    BOOL AutoColor;        // automatic tab colours
    BOOL TabListMenu;      // the tab list menu button
    BOOL TabSwap;          // tabs are reordered by dragging
    int BorderSize;        // the tab window's border size (-1 means 2)
    BOOL PaintOption;      // the look draws the window area's border (FALSE: the classic 3D border)
    BOOL ActiveTabButton;  // close button on the active tab
    BOOL ReuseGroups;      // removed group windows are reused
    BOOL BoldActiveTab;    // the active tab's label is bold
    BOOL LargeFont;        // the tab window's large font
    BOOL MultiSelect;      // several tabs may be selected and moved together

    // Fields 1 to 8 of the saved tab layout: location, style, close button,
    // show icons, auto colour, tab list menu, tab swap, border size.
    void Serialize(CArchive& ar);
};
static_assert(sizeof(MDITabDefaults) == 16 * 4, "sixteen 32-bit fields");

// Every message of the MDI client goes through the library's internal
// scroll-bar wrapper first: under a look that draws scroll bars the client's
// bars are the library's (the MDI client kind of the global mask).
class CQelPMainClientAreaWnd : public TQelPInternalScrollBarWrapperWnd<CWnd> {
    DECLARE_DYNCREATE(CQelPMainClientAreaWnd)
public:
    CQelPMainClientAreaWnd();
    ~CQelPMainClientAreaWnd() override;
    // The library draws the client's bars only with the MDI client bit of
    // QelGlobalData::dwThemedScrollBars.
    BOOL IsInternalScrollBarEnabled() const override;

    // ---- Members ---------------------------------------------------------------------------
    CQelPTabWnd DefaultTabWnd;  // the tab window of MDI-tabs mode
    BOOL TabsShown;             // a tab mode is on
    BOOL MDITabsEnabled;        // MDI-tabs mode
    BOOL MarkNewTabWindows;     // newly created tab windows stay hidden when a tab is inserted
    CImageList Images;          // tab icons of MDI-tabs mode
    CMap<HICON, HICON, int, int> IconIndexes;
    MDITabDefaults Options;  // the options applied to every tab window
    CObList Groups;          // CQelPTabWnd*, in layout order
    CMap<HWND, HWND, CImageList*, CImageList*> GroupImages;
    // Per group: icon handle to its image index in the group's image list, so
    // that each synchronisation finds an icon it added before.
    std::map<std::pair<HWND, HICON>, int> GroupIconIndexes;
    BOOL GroupsEnabled;             // tab-groups mode
    CObList SparePool;              // removed group windows kept for reuse (owned)
    int Orientation;                // 0 one group or none, 1 side by side, 2 one above the other
    int MinGroupSize;               // no group is laid out smaller (pixels)
    CRect DropRect;                 // drop rectangle of the current tab drag
    int DropVertical;               // the new group of that drop lies to the right (1) or below (0)
    int NewGroupZone;               // strip along a group's far edge where a drop makes a new group
    BOOL Loading;                   // Serialize loads
    BOOL UpdatesSuspended;          // UpdateTabs, UpdateMDITabbedGroups, SetActiveTab do nothing
    CStringList OpenedDocuments;    // document names opened by the current load
    BOOL ResizingGroups;            // a resize-bar drag is applied; no re-layout of groups
    BOOL AreaFocused;               // the focus is inside the client area
    BOOL TearOffEnabled;            // tabs may be dragged out to other frames
    BOOL DraggingLastTab;           // the dragged tab is the only tab of the only group
    CQelPMDIChildDragWnd* DragWnd;  // drag image window of a tear-off drag
    CQelPDragRectWnd* DragRectWnd;  // drop rectangle window
    CObList ArchivedObjects;        // document objects written by the current store

    // Ends the drag image window of a tear-off drag (DragWnd is NULL after).
    void DestroyDragWnd();

    // ---- Modes ---------------------------------------------------------------------------
    void EnableMDITabs(BOOL bEnable, const MDITabDefaults& options);
    void EnableMDITabbedGroups(BOOL bEnable, const MDITabDefaults& options);
    BOOL IsMDITabbedGroup() const { return GroupsEnabled && TabsShown; }
    BOOL AreMDITabs() const { return MDITabsEnabled && TabsShown; }

    // ---- Synchronising the tabs with the children ----------------------------------------
    void UpdateTabs(BOOL bEnsureVisible = FALSE);
    void UpdateMDITabbedGroups(BOOL bEnsureVisible);
    void SetActiveTab(HWND hwndChild);

    // ---- Groups --------------------------------------------------------------------------
    virtual CQelPTabWnd* CreateTabGroup(CQelPTabWnd* pTabWnd);
    CQelPTabWnd* AddTabGroup(CQelPTabWnd* pAfter, CRect rect, BOOL bVertical);
    void RemoveTabGroup(CQelPTabWnd* pGroup, BOOL bRecalcLayout = TRUE);
    void AdjustMDIChildren(CQelPTabWnd* pGroup);
    void CloseAllChildren(CQelPTabWnd* pGroup);
    CQelPTabWnd* GetActiveGroup() const;
    CQelPTabWnd* GetGroupOfActiveChild() const;
    CQelPTabWnd* GetNextGroup(CQelPTabWnd* pGroup) const;
    CQelPTabWnd* GroupFromPoint(CPoint ptScreen) const;
    BOOL IsMDIChildMaximized() const;
    BOOL IsTabGroup(const CWnd* pWnd) const;
    // The next child after pChild (in its group, then the following groups)
    // that has a window and a taskbar tab; NULL when there is none. A
    // child's taskbar tab goes before this child's.
    CQelPMDIChildWnd* GetNextTaskbarChild(CQelPMDIChildWnd* pChild) const;
    int GetGroupMenuFlags() const;
    // The visible tabs of the tab windows of the current mode (all groups,
    // or the default tab window).
    int CountVisibleTabs() const;
    // The MDI-destroy handling of a child: its tab and an emptied group go;
    // the child is destroyed only with bDestroy (a child that moves to
    // another frame stays).
    LRESULT RemoveChild(HWND hwndChild, BOOL bDestroy, LPARAM lParam = 0);
    // Applies Options to one tab window.
    void ApplyOptions(CQelPTabWnd* pTabWnd);

    // ---- Dragging tabs (CQelPMainClientAreaDrag.cpp) -----------------------------------
    static HWND DropTargetClient;
    static HCURSOR MoveCursor;
    static HCURSOR NoDropCursor;
    static BOOL IsTabDragActive();
    void DrawDragRect(LPCRECT lpRect);
    void HighlightAsDropTarget(CQelPMDIChildWnd* pChild);
    BOOL MoveTabsToGroup(CQelPTabWnd* pFrom, CQelPTabWnd* pTo, int nTab);
    // The tab window that holds the mouse capture while a tab drags, or NULL.
    CQelPTabWnd* GetDraggingTabWnd() const;

    // ---- Tab layout (CQelPMainClientAreaState.cpp) ----------------------------------------
    // The registry key of the layout of index n: "%sMDIClientArea-%d".
    static CString GetStateKey(LPCTSTR lpszProfileName, int nIndex);
    BOOL SaveState(LPCTSTR lpszProfileName, int nIndex, BOOL bSaveFramePlacement);
    BOOL LoadState(LPCTSTR lpszProfileName, int nIndex, BOOL bRestoreFramePlacement);
    void Serialize(CArchive& ar) override;
    void SerializeTabWnd(CArchive& ar, CQelPTabWnd* pTabWnd, BOOL bSetChildGroup);
    void SerializeMDIChildren(CArchive& ar);

    // The library MDI frame that owns the client (its parent), or NULL.
    CQelPMDIFrameWnd* GetMDIFrame() const;
    void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = adjustBorder) override;

protected:
    void PreSubclassWindow() override;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcPaint();
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnStyleChanging(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg LRESULT OnMDIDestroy(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMDINext(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMDIRefreshMenu(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMDISetMenu(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateTabs(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeActiveTab(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetDragBounds(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDragComplete(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTabGroupMouseMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCancelTabMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMoveTabComplete(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The image list of a group (groups mode) or Images.
    CImageList* GetImagesOf(CQelPTabWnd* pTabWnd);
    // Drops the icon indexes of a group whose image list was emptied.
    void ForgetGroupIcons(HWND hwndGroup);
    CQelPTabWnd* FindGroupOf(HWND hwndChild, int* piTab) const;
};
