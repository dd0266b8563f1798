// CQelPRibbonProgressBar: the ribbon's progress element, a bar filled from
// the left (or from the bottom when vertical) or, in infinite mode, a chunk
// that runs across it. It takes no input and no keyboard focus. For a
// vertical bar the owner gives the thickness as width and the length as
// height; on the quick access toolbar every bar is drawn horizontally.
//
// The library progress control builds one on the stack to hand to the look's
// ribbon progress drawing, with its own chunk (CalculateChunkRect).
#pragma once

#include <afxwin.h>

#include "CQelPBaseRibbonElement.h"

class CQelPRibbonProgressBar : public CQelPBaseRibbonElement {
    DECLARE_DYNCREATE(CQelPRibbonProgressBar)

public:
    CQelPRibbonProgressBar();
    CQelPRibbonProgressBar(UINT nID, int nWidth = 100, int nHeight = 22, BOOL bIsVertical = FALSE);
    ~CQelPRibbonProgressBar() override;

    BOOL FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) override;
    CSize GetRegularSize(CDC* pDC) override;
    BOOL IsTabStop() const override { return FALSE; }
    void CopyFrom(const CQelPBaseRibbonElement& src) override;
    void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                      BOOL bHighlighted) override;
    void OnDraw(CDC* pDC) override;
    BOOL CanBeStretched() override { return FALSE; }
    BOOL AddToSearchResults(const CStringArray& /*arWords*/, CQelPRibbonElementArray& /*arResults*/,
                            int /*nMaxResults*/, BOOL /*bDescription*/, BOOL /*bAllWords*/) override {
        return FALSE;
    }
    BOOL HasTooltipBelow() const override { return FALSE; }

    void SetRange(int nMin, int nMax);
    // Clamped to the range; bRedraw redraws the element (and the shadows of
    // open popup menus over it).
    void SetPos(int nPos, BOOL bRedraw = TRUE);
    void SetInfiniteMode(BOOL bSet = TRUE) { m_bInfiniteMode = bSet; }
    int GetRangeMin() const { return m_nMin; }
    int GetRangeMax() const { return m_nMax; }
    int GetPos() const { return m_nPos; }
    BOOL IsInfiniteMode() const { return m_bInfiniteMode; }
    BOOL IsVertical() const { return m_bIsVertical; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

    // The chunk inside the bar: empty for an empty range or bar; the part of
    // the bar for the position (from the left, or from the bottom when drawn
    // vertically); in infinite mode a chunk up to three thicknesses long
    // whose place follows the position, entering at the minimum and gone at
    // the maximum.
    void GetChunkRect(const CRect& rectBar, CRect& rectChunk) const;
    // The progress control's chunk: the same fill; in infinite mode a block
    // a quarter of the bar long whose leading edge runs over the bar.
    void CalculateChunkRect(const CRect& rectBar, CRect* pChunk) const;

protected:
    // Vertical and not on the quick access toolbar.
    BOOL IsDrawnVertical() const { return m_bIsVertical && !IsQATMode(); }
    // The normal fill of the bar for the position.
    CRect FilledPart(const CRect& rectBar, BOOL bVertical) const;

    int m_nMin;            // range start
    int m_nMax;            // range end
    int m_nPos;            // within m_nMin..m_nMax
    int m_nWidth;          // width (the thickness of a vertical bar)
    int m_nHeight;         // height (the length of a vertical bar)
    BOOL m_bInfiniteMode;  // a running chunk instead of a fill
    BOOL m_bIsVertical;    // fills from the bottom
};
