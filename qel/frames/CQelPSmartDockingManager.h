// CQelPSmartDockingManager: the smart-docking markers of one frame, owned by
// its dock manager. While a pane is dragged in smart docking mode it shows
// four side markers near the middle of the edges of the frame's docking area
// (only for the edges the pane may dock to) and a central group of five
// markers over the pane or area under the cursor; the marker under the cursor
// is highlighted, and a translucent place marker shows where the pane would
// land (tab-shaped when it would join a tabbed pane).
//
// Marker numbers: 0 left, 1 right, 2 top, 3 bottom side marker; 4 left,
// 5 right, 6 top, 7 bottom and 8 centre marker of the central group; -1 none.
//
// Every operation but Create, Destroy, SetDockingArea and Start does nothing
// while no drag is in progress (between Start and Stop).
#pragma once
#include <afxwin.h>

#include "CQelPSDPlaceMarkerWnd.h"

class CQelPSmartDockingMarker;
class CQelPSDCentralGroup;
class CQelPSDCentralGroupMarker;

// Marker numbers.
enum QelSmartMarker : int {
    QelSDNone = -1,
    QelSDLeft = 0,
    QelSDRight = 1,
    QelSDTop = 2,
    QelSDBottom = 3,
    QelSDCentralLeft = 4,
    QelSDCentralRight = 5,
    QelSDCentralTop = 6,
    QelSDCentralBottom = 7,
    QelSDCentralCentre = 8,
};

// Marker styles: shaped 24-bit bitmaps, alpha markers with highlight images,
// alpha markers highlighted by opacity (the first also outlined).
enum QelSmartDockingStyle : int {
    QelSDStyleCustom = 0,
    QelSDStylePlain = 1,
    QelSDStyleAlpha = 2,
    QelSDStyleOutlined = 3,
    QelSDStyleOpacity = 4,
};

class CQelPSmartDockingManager : public CObject {
    DECLARE_DYNCREATE(CQelPSmartDockingManager)
public:
    CQelPSmartDockingManager();
    ~CQelPSmartDockingManager() override;

    // Creates the side markers, the central group and the place marker over
    // the frame (after Destroy).
    virtual void Create(CWnd* pFrame, CRuntimeClass* pMarkerRTC = NULL, CRuntimeClass* pCentralGroupRTC = NULL);
    virtual void Destroy();
    // Centres the central group over a rectangle (screen); nMiddle 1 turns
    // its centre marker on, 0 off, -1 leaves it.
    virtual void PositionCentralGroup(CRect rect, int nMiddle, DWORD dwEnabledAlignment);
    virtual void ShowCentralGroup(BOOL bShow = TRUE, DWORD dwEnabledAlignment = CBRS_ALIGN_ANY);

    // The docking area in frame client coordinates; while started the side
    // markers of the enabled edges move there.
    void SetDockingArea(const CRect& rect);
    // Shows the side markers of the edges the dragged pane may dock to.
    void Start(CWnd* pDraggedWnd);
    void Stop();
    void Show(BOOL bShow = TRUE);
    // Highlights the marker under the screen point.
    void OnMouseMove(CPoint point);
    int GetHighlightedMarker() const { return m_nHighlighted; }
    BOOL IsStarted() const { return m_bCreated && m_bStarted; }
    // The place marker over a rectangle (screen) while a marker is highlighted.
    void ShowPlaceMarker(CRect rect);
    // A tab-shaped place marker: tab nOffset..nOffset + nWidth, nTabHeight high.
    void ShowTabPlaceMarker(CRect rect, int nOffset, int nWidth, int nTabHeight);
    void HidePlaceMarker();
    // Ends the drag of the dragged window (WM_CANCELMODE).
    void CancelMode();

    // The marker style in effect and whether it is drawn with per-pixel alpha.
    static int GetMarkerStyle();
    static BOOL IsAlphaMode();
    // Tabbed panes show their tabs on top (the tab-shaped place marker
    // follows them).
    static BOOL AreTabsOnTop();
    // The side marker bit of an edge marker number (0 to 7).
    static DWORD AlignmentOfMarker(int nMarker);

    CWnd* GetFrame() const { return m_pFrame; }
    CWnd* GetDraggedWnd() const { return m_pDraggedWnd; }
    CRect GetDockingRect() const { return m_rectOuter; }
    DWORD GetEnabledAlignment() const { return m_dwEnabledAlignment; }
    BOOL IsShown() const { return m_bShown; }
    BOOL IsCentralGroupShown() const { return m_bCentralGroupShown; }
    CQelPSmartDockingMarker* GetSideMarker(int nIndex) const {
        return nIndex >= 0 && nIndex < 4 ? m_arMarkers[nIndex] : NULL;
    }
    CQelPSDCentralGroup* GetCentralGroup() const { return m_pCentralGroup; }
    CQelPSDPlaceMarkerWnd& GetPlaceMarker() { return m_wndPlaceMarker; }

protected:
    // A marker of any number (side or central), NULL when none.
    CQelPSmartDockingMarker* MarkerOf(int nMarker) const;

    BOOL m_bStarted;                                   // between Start and Stop
    BOOL m_bCreated;                                   // Create has run
    BOOL m_bShown;                                     // the markers are shown
    BOOL m_bCentralGroupShown;                         // the central group is shown
    int m_nHighlighted;                                // highlighted marker, -1 none
    CWnd* m_pFrame;                                    // the frame that owns the markers
    CWnd* m_pDraggedWnd;                               // the window being dragged
    DWORD m_dwEnabledAlignment;                        // edges the dragged pane may dock to
    CRect m_rectOuter;                                 // the docking area, screen coordinates
    CQelPSDPlaceMarkerWnd m_wndPlaceMarker;            // where the pane would land
    CQelPSmartDockingMarker* m_arMarkers[4];           // side markers (owned)
    CQelPSDCentralGroupMarker* m_arCentralMarkers[5];  // markers 4 to 8 of the group
    CQelPSDCentralGroup* m_pCentralGroup;              // owned
};
