// CQelPStaticLayout: the library's resize layout. Each anchored child moves
// and grows by fixed percentages of the growth of its owner's client area.
// A record keeps the child's geometry extrapolated to a container of size
// zero, so a child anchored at any window size lands in the same place later.
// All children move in one deferred batch; children the anchors would not
// change are left out of it.
#pragma once
#include <afxtempl.h>

#include "CQelPControlsLayout.h"

class CQelPStaticLayout : public CQelPControlsLayout {
    DECLARE_DYNCREATE(CQelPStaticLayout)
public:
    // Directions of movement and growth (two-bit masks).
    enum { MoveNone = 0, MoveHorz = 1, MoveVert = 2, MoveBoth = 3 };
    enum { SizeNone = 0, SizeHorz = 1, SizeVert = 2, SizeBoth = 3 };

    struct XWndItem {
        HWND Hwnd = NULL;              // the anchored child
        double BaseX = 0;              // left edge at a container width of 0
        double BaseY = 0;              // top edge at a container height of 0
        double BaseCx = 0;             // width at a container width of 0
        double BaseCy = 0;             // height at a container height of 0
        int MoveType = 0;              // Move... mask
        int SizeType = 0;              // Size... mask
        POINT MoveRatio = {100, 100};  // percent of the growth (x, y) added to the position
        POINT SizeRatio = {100, 100};  // percent of the growth (x, y) added to the size
    };

    CQelPStaticLayout();
    ~CQelPStaticLayout() override;

    BOOL Create(CWnd* pHostWnd) override;
    BOOL LoadLayout(LPVOID lpDescription) override;
    void AdjustLayout() override;

    // Anchors a child by id or handle; FALSE without an owner window, for a
    // missing control, a window that is not the owner's child, or a child
    // anchored already (the first anchor stays).
    BOOL AddAnchor(UINT nID, int nMoveType, int nSizeType, const POINT& ptMoveRatio = CPoint(100, 100),
                   const POINT& ptSizeRatio = CPoint(100, 100));
    BOOL AddAnchor(HWND hWnd, int nMoveType, int nSizeType, const POINT& ptMoveRatio = CPoint(100, 100),
                   const POINT& ptSizeRatio = CPoint(100, 100));
    BOOL AddItem(HWND hWnd, int nMoveType, int nSizeType, const POINT& ptMoveRatio, const POINT& ptSizeRatio);
    BOOL FindItem(HWND hWnd, XWndItem& item) const;

    // A CBS_DROPDOWN combo box never grows vertically.
    virtual void CorrectItem(XWndItem& item) const;
    // The base geometry from the child's current rectangle; FALSE when the
    // container is empty.
    virtual BOOL UpdateItem(XWndItem& item) const;
    // The child's window rectangle in the owner's client coordinates.
    virtual void GetItemRect(CRect& rect, const XWndItem& item) const;
    // The child's rectangle for the current container and the SWP_NOMOVE /
    // SWP_NOSIZE flags of what does not change.
    virtual UINT CalcItemRect(const XWndItem& item, CRect& rect) const;

    CList<XWndItem, const XWndItem&> Items;  // in anchoring order
};
