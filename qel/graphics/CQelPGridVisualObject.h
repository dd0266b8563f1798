// CQelPGridVisualObject: the visual object that hosts a grid control
// (CQelPGridCtrl) in a visual container, beside the edit host
// (CQelPEditVisualObject). The grid is made bordered, with the look's flat
// scroll bars (style 1), in the object's colour set, and zoomed with the
// container: its zoom is the larger of the object's two scale ratios, its
// zoom range widened to take that scale (a grid's own range, 1.0 to 1.0,
// would refuse every other zoom).
//
// The object also keeps the header options a designer description gives
// (shown, select-all marker, header items dragged, header option bits), so
// that a description read and written again keeps them; the grid takes them
// when it is made.
#pragma once
#include "CQelPWndHostVisualObject.h"
#include "QelP_GRID_COLOR_DATA.h"

class CQelPGridCtrl;

// The header options of a hosted grid.
struct QelGridObjectHeader {
    BOOL bEnable = TRUE;           // the header is shown
    BOOL bSelectAllMarker = TRUE;  // the select-all corner shows its marker
    BOOL bDragItems = TRUE;        // header items may be dragged
    DWORD dwFlags = 0xFFFFFFFF;    // the grid's header option bits
};

class CQelPGridVisualObject : public CQelPWndHostVisualObject {
    DECLARE_DYNCREATE(CQelPGridVisualObject)

public:
    // pWndClass, when given, must derive from CQelPGridCtrl.
    CQelPGridVisualObject(CQelPVisualContainer* pContainer = NULL, CRuntimeClass* pWndClass = NULL);

    // The grid of the window class (NULL for a class of another kind), made
    // with WS_BORDER, scroll-bar style 1, the colour set and the zoom.
    CWnd* CreateWnd(const CRect& rect, UINT nID, CWnd* pWndParent) override;
    // A live grid follows the new scale.
    void OnScaleRatioChanged(const CQelPSize& sizeScaleRatioOld) override;

    CQelPGridCtrl* GetGrid();
    // Copies the set and gives it to a live grid.
    void SetColorTheme(const QelP_GRID_COLOR_DATA& colors);
    const QelP_GRID_COLOR_DATA& GetColorTheme() const { return m_ColorData; }
    // The header options, given to a live grid too.
    void SetHeader(const QelGridObjectHeader& header);
    const QelGridObjectHeader& GetHeader() const { return m_Header; }

protected:
    // The larger scale ratio as the grid's zoom.
    void ApplyZoom(CQelPGridCtrl* pGrid) const;
    void ApplyHeader(CQelPGridCtrl* pGrid) const;

    QelP_GRID_COLOR_DATA m_ColorData;  // every colour default (QelNoColor) at first
    QelGridObjectHeader m_Header;
};
