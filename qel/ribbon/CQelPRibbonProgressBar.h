// CQelPRibbonProgressBar: the ribbon's progress element. Here it carries its
// model only: range, position, infinite mode and the chunk rectangle inside a
// bar; the library progress control builds one on the stack to hand to the
// look's ribbon progress drawing. The element's place in a ribbon panel
// (layout, hosting, its own drawing) comes with the ribbon.
#pragma once

#include <afxwin.h>

#include "CQelPBaseRibbonElement.h"

class CQelPRibbonProgressBar : public CQelPBaseRibbonElement {
    DECLARE_DYNAMIC(CQelPRibbonProgressBar)

public:
    CQelPRibbonProgressBar(UINT nID = 0, int nWidth = 0, int nHeight = 0, BOOL bIsVertical = FALSE);
    ~CQelPRibbonProgressBar() override;

    // The model's own width by its height; the element's sizing in a panel
    // comes with its part of the ribbon, and so does its drawing.
    CSize GetRegularSize(CDC* /*pDC*/) override { return CSize(m_nWidth, ModelHeight()); }
    void OnDraw(CDC* /*pDC*/) override {}

    void SetRange(int nMin, int nMax);
    // Clamped to the range; bRedraw FALSE draws nothing.
    void SetPos(int nPos, BOOL bRedraw = TRUE);
    void SetInfiniteMode(BOOL bSet = TRUE) { m_bInfiniteMode = bSet; }
    int GetRangeMin() const { return m_nMin; }
    int GetRangeMax() const { return m_nMax; }
    int GetPos() const { return m_nPos; }
    BOOL IsInfiniteMode() const { return m_bInfiniteMode; }
    BOOL IsVertical() const { return m_bIsVertical; }

    // The chunk inside the bar: empty for an empty range or bar; the part of
    // the bar for the position (from the left, or from the bottom when
    // vertical); in infinite mode a block whose place follows the position.
    void CalculateChunkRect(const CRect& rectBar, CRect* pChunk) const;

protected:
    int ModelHeight() const { return m_nHeight; }

    int m_nMin;
    int m_nMax;
    int m_nPos;
    int m_nWidth;
    int m_nHeight;
    BOOL m_bInfiniteMode;
    BOOL m_bIsVertical;
};
