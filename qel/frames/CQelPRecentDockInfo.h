// CQelPRecentDockInfo: where a bar was docked and where it floated last, so
// that it can go back there (a double click, the pane menu's dock item, a
// restored layout). Every control bar carries one; the bar fills it whenever
// it stores its recent dock information and its dock bar reads it when the
// bar docks by method 2 (back to its recent place) or 4 (restoring).
//
// For docking panes that live in a split tree of bar containers (at a frame
// edge behind a default slider, or in a floating multi-pane frame) two
// CQelPRecentContainerInfo records keep the node the pane was in, its share
// of that node, its rectangle and the windows around it: one for the docked
// state and one for the floating state. The records hold counted references
// on their nodes (CQelPBarContainer::AddRef/Release); a node that its manager
// frees anyway (its whole tree going with its floating frame) is dropped
// from every record as it goes (ForgetNode).
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CQelPBarContainer;
class CQelPControlBar;
class CQelPDockBar;
class CQelPDockBarRow;
class CQelPDockingControlBar;
class CQelPSlider;

class CQelPRecentContainerInfo : public CObject {
public:
    CQelPRecentContainerInfo();
    ~CQelPRecentContainerInfo() override;
    // Plain copy: no reference counting.
    CQelPRecentContainerInfo& operator=(const CQelPRecentContainerInfo& src);

    // Back to the fresh state (the references are dropped first).
    void Init();
    // Records the node that holds the bar (or the tabbed bar that holds it):
    // a reference on the new node, the previous nodes released, the bar's
    // window rectangle (screen; the caller converts it) and its share. A
    // library exception on the way abandons the rest silently.
    virtual void StoreDockInfo(CQelPBarContainer* pContainer, CQelPDockingControlBar* pBar,
                               CQelPDockingControlBar* pTabbedBar = NULL);
    // Takes the other record's nodes (counted), rectangle, share and neighbours.
    virtual void CopyInfo(const CQelPRecentContainerInfo& src);
    // A node being freed: every record that still names it forgets it, so
    // that no record keeps its address (a later node may be given the same).
    static void ForgetNode(const CQelPBarContainer* pNode);

    CQelPBarContainer* m_pRecentBarContainer;       // node that held the pane (counted); NULL
    CRect m_rectDockedRect;                         // the pane's rectangle when stored; (0, 0, 30, 30)
    int m_nRecentPercent;                           // the pane's share of its node, percent; 50
    BOOL m_bIsRecentLeftBar;                        // the pane was the node's left (upper) bar; TRUE
    CList<HWND, HWND> m_lstRecentListOfBars;        // windows of the panes around it, in layout order
    CQelPBarContainer* m_pRecentContainerOfTabWnd;  // node of the tabbed pane that held it (counted); NULL

private:
    static void ReleaseNode(CQelPBarContainer*& pNode);
    void StoreDockInfoUnguarded(CQelPBarContainer* pContainer, CQelPDockingControlBar* pBar,
                                CQelPDockingControlBar* pTabbedBar);
};

class CQelPRecentDockInfo : public CObject {
public:
    explicit CQelPRecentDockInfo(CQelPControlBar* pBar = NULL);
    ~CQelPRecentDockInfo() override;
    // Plain copy of the rectangles, the places and both records.
    CQelPRecentDockInfo& operator=(const CQelPRecentDockInfo& src);

    // Float rectangle (10, 10, 110, 110), left alignment, row 0, no dock bar,
    // row, slider or mini frame.
    void Init();
    // Forgets the dock bar and row (the rectangles and indexes stay).
    void Reset();
    // Records the node of a docking pane (see the records above): the
    // floating record in a mini frame, else the docked record with the
    // default slider and its alignment.
    virtual void StoreDockInfo(CQelPBarContainer* pContainer, CQelPDockingControlBar* pTabbedBar = NULL);
    // The docked (bDocked) or floating places of another bar's record.
    virtual void CopyRecentInfo(BOOL bDocked, const CQelPRecentDockInfo& src);

    // ---- Accessors (bDocked: the docked record, else the floating one) ----
    CQelPBarContainer* GetRecentContainer(BOOL bDocked) const;
    CQelPBarContainer* GetRecentTabbedBar(BOOL bDocked) const;
    CRect& GetRecentRect(BOOL bDocked);
    int GetRecentPercent(BOOL bDocked) const;
    BOOL IsRecentLeftBar(BOOL bDocked) const;
    CList<HWND, HWND>* GetRecentNeighbours(BOOL bDocked);
    void SetNeighbours(const CList<HWND, HWND>& lst, BOOL bDocked);
    // The slider of the saved window, NULL when it is gone or no slider.
    CQelPSlider* GetRecentSlider() const;
    // The pane on the recorded side of the recent tab node (the tabbed pane
    // the bar was a tab of, or the pane that took its place), while the node
    // still stands in its manager's tree and the manager lists that pane;
    // else NULL.
    CQelPDockingControlBar* GetRecentTabbedPane(BOOL bDocked) const;

    CRect m_rectRecentFloatingRect;                  // the floating frame's rectangle, screen; (10, 10, 110, 110)
    CRect m_rectRecentDockedRect;                    // the docked rectangle, dock bar client coordinates
    DWORD m_dwRecentAlignment;                       // the alignment the bar was last docked with; 0x1000
    int m_nRecentRowIndex;                           // the index of its row in its dock bar
    CQelPDockBar* m_pRecentDockBar;                  // the dock bar it was last docked on, or NULL
    CQelPDockBarRow* m_pRecentDockBarRow;            // the row it was last docked in, or NULL
    int m_nRecentTabIndex;                           // -1
    HWND m_hRecentDefaultSlider;                     // the default slider of the last docked place, or NULL
    HWND m_hRecentMiniFrame;                         // the floating frame it was last in, or NULL
    CQelPRecentContainerInfo m_recentSliderInfo;     // the docked state's node record
    CQelPRecentContainerInfo m_recentMiniFrameInfo;  // the floating state's node record
    CQelPControlBar* m_pBar;                         // the owning bar
};
