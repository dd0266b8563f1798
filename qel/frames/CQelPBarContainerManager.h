// CQelPBarContainerManager: the layout of a group of resizable docking panes
// that share one area, either the area behind a default slider at a frame
// edge (the slider owns the manager) or the client area of a floating
// multi-pane frame. The panes stand in a split tree of CQelPBarContainer
// nodes; the manager keeps the flat list of its panes in layout order and the
// list of the sliders it created, creates the sliders, splits a pane's
// rectangle when another pane or a whole group docks beside it, passes
// slider drags to the tree, answers hit tests during drags, and writes and
// reads its part of the docking layout archive.
//
// The manager is a plain object: it never destroys pane or slider windows
// (a slider leaves the list itself, RemoveSlider, when its window goes).
//
// In a floating multi-pane frame the manager also answers which pane the
// frame's caption stands for (FindBarByMiniFrameCaption: the one visible
// pane), and takes a whole group in as tabs (AddContainerManagerAsTabs).
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CQelPBarContainer;
class CQelPDockingControlBar;
class CQelPSlider;

class CQelPBarContainerManager : public CObject {
    DECLARE_DYNCREATE(CQelPBarContainerManager)
public:
    CQelPBarContainerManager();
    ~CQelPBarContainerManager() override;

    // Writes or reads the tree, then the list of pane ids.
    void Serialize(CArchive& ar) override;

    virtual BOOL Create(CWnd* pDockSite, CQelPSlider* pDefaultSlider, CRuntimeClass* pContainerRTC = NULL);
    virtual BOOL AddContainerManagerNextToBar(CQelPDockingControlBar* pTargetBar, DWORD dwAlignment,
                                              CQelPBarContainerManager& srcManager, BOOL bCopy);
    virtual BOOL AddContainerManager(CQelPBarContainerManager& srcManager, BOOL bOuterEdge);
    virtual BOOL AddContainerManagerAsTabs(CQelPDockingControlBar* pTargetBar, CQelPBarContainerManager& srcManager);
    virtual void AddControlBar(CQelPDockingControlBar* pBar);
    virtual CQelPDockingControlBar* AddControlBarToRecentContainer(CQelPDockingControlBar* pBar,
                                                                   CQelPBarContainer* pRecentContainer);
    virtual BOOL InsertControlBar(CQelPDockingControlBar* pBar, CQelPDockingControlBar* pTarget, DWORD dwAlignment,
                                  LPCRECT lpRect = NULL, int nDockMethod = 0);
    virtual int OnSliderMove(CQelPSlider* pSlider, UINT uFlags, int nOffset, HDWP& hdwp);
    virtual void GetWindowRect(CRect& rect) const;
    virtual void GetAvailableSpace(CRect& rect) const;
    virtual BOOL RemoveControlBarFromContainer(CQelPDockingControlBar* pBar);
    virtual void ResizeBarContainers(CRect rect, HDWP& hdwp);
    virtual void ResizeBarContainersBy(UINT nEdge, BOOL bExpand, int nOffset, HDWP& hdwp);
    virtual BOOL ReplaceControlBar(CQelPDockingControlBar* pBarOld, CQelPDockingControlBar* pBarNew);
    virtual void GetMinMaxOffset(CQelPSlider* pSlider, int& nMinOffset, int& nMaxOffset, int& nStep);
    virtual BOOL OnShowControlBar(CQelPDockingControlBar* pBar, BOOL bShow);
    virtual BOOL IsRootContainerVisible() const;
    virtual void GetMinSize(CSize& size) const;
    virtual int GetVisibleBarCount() const;
    virtual void EnableGrippers(BOOL bEnable);
    virtual void HideAll();
    virtual BOOL CanFloat() const;
    virtual BOOL IsInsertBeforeTarget() const;
    // The pane under a screen point during a drag (see the source).
    virtual CQelPDockingControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, BOOL bExactBar, BOOL& bTabArea,
                                                        BOOL& bCaption);
    virtual BOOL FindBarByMiniFrameCaption(CPoint point, CQelPDockingControlBar*& pBar);
    virtual CQelPDockingControlBar* GetFirstBar() const;
    virtual CWnd* GetDockSite() const { return DockSite; }
    virtual CQelPDockingControlBar* GetFirstVisibleBar() const;
    virtual BOOL CanBeAttached() const;
    virtual void SetResizeMode(BOOL bResize);
    virtual void RemoveSlider(CQelPSlider* pSlider);
    virtual void StoreRecentDockInfo(CQelPDockingControlBar* pBar);
    virtual CQelPBarContainer* FindContainer(CQelPDockingControlBar* pBar, BOOL& bLeftBar);

    // ---- Non-virtual helpers ---------------------------------------------------------------
    void AddBarToList(CQelPDockingControlBar* pBar) { ControlBars.AddTail((CObject*)pBar); }
    // A new slider window in the dock site: id -1 takes the next id (see the source).
    CQelPSlider* CreateSlider(CRect rect, DWORD dwStyle, int nID = -1);
    // Splits the target rectangle T for an inserted rectangle I and slider S.
    static void CalcRects(CRect& rectTarget, CRect& rectInsert, CRect& rectSlider, DWORD& dwSliderStyle,
                          DWORD dwAlignment, CSize sizeMinTarget, CSize sizeMinInsert);
    void CollectVisibleBarsAndSliders(CObList* pBars, CObList* pSliders) const;
    void RemoveVisibleBarsAndSliders();
    // TRUE for a live pane with an id (or a tabbed pane with tabs); else it
    // leaves ControlBars and FALSE.
    BOOL CheckBar(CWnd* pBar);
    void RemoveInvalidBars();
    CQelPDockingControlBar* FindBarByTabId(UINT nID);
    int GetContainerCount() const;
    int GetRefCountTotal() const;
    BOOL ListsBar(const CQelPDockingControlBar* pBar) const { return ControlBars.Find((CObject*)pBar) != NULL; }
    // A collapsed node; the manager frees it with itself.
    void AddDisposedContainer(CQelPBarContainer* pNode) { DisposedContainers.AddTail(pNode); }

    CObList ControlBars;               // the panes in layout order (not owned)
    CObList Sliders;                   // the sliders made or loaded here (windows not owned)
    CQelPBarContainer* RootContainer;  // root of the tree; never NULL after Create
    CRuntimeClass* ContainerClass;     // class of new nodes; NULL: CQelPBarContainer
    CQelPSlider* DefaultSlider;        // the slider owning the manager; NULL in a floating frame
    BOOL DestroyRootContainer;         // the destructor deletes the tree
    CWnd* DockSite;                    // parent of the panes and sliders
    CList<CQelPBarContainer*, CQelPBarContainer*> DisposedContainers;  // collapsed nodes (owned)

private:
    BOOL InsertContainerNextToBar(CQelPDockingControlBar* pTargetBar, CQelPBarContainer* pNode, DWORD dwAlignment);
    CQelPBarContainer* NewNode();
    BOOL IsLayoutRTL() const;
    BOOL DockSiteIsMiniFrame() const;
};
