// CQelPBarContainer: a node of the split tree in which resizable docking
// panes share one area (behind a default slider at a frame edge, or in a
// floating multi-pane frame). A node splits its rectangle between a left
// (upper) and a right (lower) side, separated by a slider; each side holds a
// pane or a sub-container. The tree belongs to a CQelPBarContainerManager,
// which creates the nodes and drives them.
//
// Ownership: a node owns its sub-containers and its slider window (unless
// that is the manager's default slider); it never owns panes. Nodes are also
// referenced by the recent dock records of panes (AddRef/Release); a node
// whose last reference goes and that holds one item collapses into its
// parent. A collapsed node is handed to its manager, which frees it with
// itself; nothing refers to it any more.
//
// Every pane keeps its share of its node in percent (its container percent);
// sub-containers keep theirs in m_nPercent. The shares let a side get its
// space back when it is shown again and are rewritten by every resize.
//
// Rectangles: GetContainerRect answers screen coordinates; ResizeContainer
// and the rectangles it hands on are in the dock site's client coordinates.
//
// A side whose pane has control id -1 (a tabbed pane made by joining panes)
// is written as a tabbed-pane record, or as empty while it has no tabs; a
// pane returning to a side that another pane holds joins it as a tab
// (AddRecentControlBar answers the tabbed pane).
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CQelPBarContainerManager;
class CQelPDockingControlBar;
class CQelPSlider;

class CQelPBarContainer : public CObject {
    DECLARE_DYNAMIC(CQelPBarContainer)
public:
    CQelPBarContainer(CQelPBarContainerManager* pManager = NULL, CQelPDockingControlBar* pLeftBar = NULL,
                      CQelPDockingControlBar* pRightBar = NULL, CQelPSlider* pSlider = NULL);
    ~CQelPBarContainer() override;

    // TRUE while the node's object exists (records check before touching it).
    static BOOL IsLive(const CQelPBarContainer* pNode);

    // ---- Geometry ------------------------------------------------------------------------
    // The union of both sides' rectangles (screen); bIgnoreVisibility counts hidden panes.
    virtual void GetContainerRect(CRect& rect, BOOL bIgnoreVisibility = FALSE) const;
    virtual void GetMinSize(CSize& size) const;
    virtual void GetLeftMinSize(CSize& size) const;
    virtual void GetRightMinSize(CSize& size) const;
    // The largest resize step of the panes and sub-containers, -1 when none.
    virtual int GetResizeStep() const;
    // The node's whole rectangle goes to the side that is not the pane.
    virtual void ExpandOtherSide(CQelPDockingControlBar* pBar, BOOL bSkip = FALSE);
    // The node holding the pane deletes it; FALSE when no node holds it.
    virtual BOOL RemoveControlBar(CQelPDockingControlBar* pBar);
    // Drops the pane from its side and gives the space away (see the source).
    virtual BOOL DeleteControlBar(CQelPDockingControlBar* pBar, BOOL bRightSide);
    // The pane's recent dock record takes this node.
    virtual void StoreRecentDockInfo(CQelPDockingControlBar* pBar);
    // Moves the subtree without resizing to a top-left (dock site client coordinates).
    virtual void Move(int x, int y);
    // Grows (delta > 0 at the end, < 0 at the start: the edge's offset) the
    // node along x or y, keeping its minimum size; answers what was applied.
    virtual int StretchContainer(int nDelta, BOOL bAlongX, BOOL bAtEnd, BOOL bMoveSlider, HDWP& hdwp);
    // The slider moved by delta: the sides follow, each kept at its minimum.
    virtual int MoveSplitter(int nDelta, HDWP& hdwp);
    virtual void ResizeSide(int nDelta, CQelPDockingControlBar* pBar, CQelPBarContainer* pContainer, BOOL bAlongX,
                            BOOL bAtEnd, HDWP& hdwp);
    virtual int CalcSideAvailable(int nDelta, CQelPDockingControlBar* pBar, CQelPBarContainer* pContainer,
                                  BOOL bAtEnd) const;
    virtual void CalcAvailableSize(CSize& size, int dx, int dy, BOOL bAtEnd) const;
    // Lays the node out in a rectangle (dock site client coordinates).
    virtual void ResizeContainer(CRect rect, HDWP& hdwp, BOOL bRedraw = FALSE);
    // One side changes by delta at its inner edge, keeping its minimum size.
    virtual void ResizePane(int nDelta, BOOL bLeftSide, HDWP& hdwp);
    // A copy of the visible part of the subtree (see the source).
    virtual CQelPBarContainer* Copy(CQelPBarContainer* pNewParent);

    // ---- Structure -----------------------------------------------------------------------
    // Re-docks a pane into this node at its recent share; the pane that now
    // stands in the tree, NULL when it cannot stand there.
    CQelPDockingControlBar* AddRecentControlBar(CQelPDockingControlBar* pBar);
    CQelPBarContainer* ReplaceBarWithContainer(CQelPBarContainer* pNode);
    BOOL InsertContainer(CQelPBarContainer* pNode, BOOL bUseLeftPane);
    void SetBar(CQelPDockingControlBar* pBar, BOOL bLeftSide);
    void SetContainer(CQelPBarContainer* pNode, BOOL bLeftSide);
    void SetManager(CQelPBarContainerManager* pManager, BOOL bRecursive);
    void SetSlider(CQelPSlider* pSlider) { m_pSlider = pSlider; }
    BOOL SetBarByID(UINT nID, CQelPDockingControlBar* pBar);
    // Pre-order search: kind 0 left pane, 1 right pane, 2 slider, 3 the node itself.
    CQelPBarContainer* FindContainer(CObject* pObject, int nKind);
    CQelPDockingControlBar* FindTabbedBarByTabID(UINT nID);
    CList<UINT, UINT>* GetTabIDList(CQelPDockingControlBar* pBar);
    int CountNodes() const;
    int CountReferences() const;
    BOOL IsEmpty() const;
    BOOL HasContent() const;
    BOOL IsLeftSideEmpty(BOOL bVisibleOnly) const;
    BOOL IsRightSideEmpty(BOOL bVisibleOnly) const;
    BOOL IsHorizontal() const;
    void UpdatePercentages();
    void ShowSliders();
    void DeleteTree();
    void RemoveUnknownBars();
    void AddRef() { m_nRefCount++; }
    int Release();
    void CollapseIfSingle();
    void CollapseEmptyNodes();

    // ---- Persistence -----------------------------------------------------------------------
    // Per node in pre-order: left id, right id (0 none), slider id with the
    // slider's part (0 none), has-left-child with its record, has-right-child
    // with its record; all int32.
    void Serialize(CArchive& ar) override;
    // The two directions; each raises the archive's exception when the
    // archive goes the other way (storing into a loading one: readOnly).
    void Store(CArchive& ar);
    void Load(CArchive& ar);

    // ---- Members ----------------------------------------------------------------------------
    CQelPDockingControlBar* m_pBarLeftTop;          // pane of the left (upper) side, or NULL
    CQelPDockingControlBar* m_pBarRightBottom;      // pane of the right (lower) side, or NULL
    CQelPSlider* m_pSlider;                         // slider between the sides, or NULL
    CQelPBarContainer* m_pLeftContainer;            // sub-container of the left side (owned)
    CQelPBarContainer* m_pRightContainer;           // sub-container of the right side (owned)
    CQelPBarContainer* m_pParentContainer;          // enclosing node; NULL for the root
    CQelPBarContainerManager* m_pContainerManager;  // owner of the tree
    int m_nPercent;                                 // this node's share of its parent's split, percent; 50
    BOOL m_bIsHorizontal;                           // split direction kept for a node without a slider
    int m_nRefCount;                                // recent dock records pointing here
    DWORD m_dwRecentSliderStyle;                    // the slider's style when it moved to a copy; 0: none
    CRect m_rectRecentSlider;                       // its client rectangle then
    int m_nSavedLeftBarID;                          // ids read from an archive; -1
    int m_nSavedRightBarID;
    int m_nSavedSliderID;
    CList<UINT, UINT> m_lstSavedSiblingBarIDsLeft;   // tab ids of a left tabbed pane read from an archive
    CList<UINT, UINT> m_lstSavedSiblingBarIDsRight;  // the same for the right side
    BOOL m_bDisposed;                                // collapsed or destroyed

private:
    // A side's rectangle (screen) when it counts, else empty.
    CRect SideRect(CQelPDockingControlBar* pBar, CQelPBarContainer* pNode, BOOL bIgnoreVisibility) const;
    // StretchContainer's change across a slider that moves with it.
    void StretchAcrossSlider(int nApplied, BOOL bAtEnd, HDWP& hdwp);
    BOOL SideHasContent(CQelPDockingControlBar* pBar, CQelPBarContainer* pNode) const;
    BOOL PaneCounts(CQelPDockingControlBar* pBar, BOOL bIgnoreVisibility) const;
    BOOL InAutoHideMode() const;
    int SliderThickness() const;
    CWnd* DockSite() const;
    // The share stored for a side: its pane's or sub-container's, 50 for 0 or 100 or none.
    int StoredShare(CQelPDockingControlBar* pBar, CQelPBarContainer* pNode) const;
    CQelPBarContainer* NewNode();
    // A tabbed pane (id -1) writes and reads its tabbed-pane record
    // (CQelPBaseTabbedBar: tab ids, the pane object, its style, its tab window).
    static void StoreSide(CArchive& ar, CQelPDockingControlBar* pBar);
    void LoadSide(CArchive& ar, CQelPDockingControlBar*& pBar, int& nSavedID, CList<UINT, UINT>& lstTabIDs);
    // The first ancestor (upwards) that is not empty, or NULL.
    CQelPBarContainer* NonEmptyAncestor() const;
};
