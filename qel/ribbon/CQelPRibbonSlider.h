// CQelPRibbonSlider: the ribbon's slider element, a track with a thumb for
// an integer value (a zoom level on a status bar, say), optionally with a
// zoom-out button before the track and a zoom-in button after it, and
// optionally vertical (style bit 2, TBS_VERT) with its text as a label under
// the track. A change is sent to the owner as WM_COMMAND with the command id,
// and every other slider with the same id on the ribbon bar follows it.
//
// The library slider control builds one on the stack to hand to the look's
// zoom-button drawing.
#pragma once

#include <afxwin.h>

#include "CQelPBaseRibbonElement.h"

class CQelPRibbonSlider : public CQelPBaseRibbonElement {
    DECLARE_DYNCREATE(CQelPRibbonSlider)

public:
    // The parts under a point.
    enum Part { PartNone = -1, PartThumb = 0, PartChannel = 1, PartZoomIn = 2, PartZoomOut = 3 };

    CQelPRibbonSlider();
    CQelPRibbonSlider(UINT nID, int nWidth = 100, DWORD dwStyle = 0);
    ~CQelPRibbonSlider() override;

    BOOL FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) override;
    CSize GetRegularSize(CDC* pDC) override;
    void OnAfterChangeRect(CDC* pDC) override;
    BOOL WantsNavigationKeys() const override { return IsVert(); }
    BOOL IsAutoRepeatMode(int& nDelay) const override;
    BOOL OnAutoRepeat() override;
    void CopyFrom(const CQelPBaseRibbonElement& src) override;
    void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                      BOOL bHighlighted) override;
    void OnDraw(CDC* pDC) override;
    BOOL AddToSearchResults(const CStringArray& /*arWords*/, CQelPRibbonElementArray& /*arResults*/,
                            int /*nMaxResults*/, BOOL /*bDescription*/, BOOL /*bAllWords*/) override {
        return FALSE;
    }
    void OnLButtonDown(CPoint point) override;
    BOOL OnLButtonUp(CPoint point) override;
    void OnMouseMove(CPoint point) override;
    BOOL OnProcessKey(UINT nChar) override;
    BOOL HasTooltipBelow() const override { return FALSE; }

    // The value, clamped to the range; the thumb follows and so do the
    // same-id sliders of the ribbon bar. bRedraw redraws the element.
    void SetPos(int nPos, BOOL bRedraw = TRUE);
    int GetPos() const { return m_nPos; }
    void SetRange(int nMin, int nMax) {
        m_nMin = nMin;
        m_nMax = nMax;
    }
    int GetRangeMin() const { return m_nMin; }
    int GetRangeMax() const { return m_nMax; }
    void SetPageSize(int nPageSize) { m_nPageSize = nPageSize; }
    int GetPageSize() const { return m_nPageSize; }
    void SetZoomButtons(BOOL bSet = TRUE) { m_bZoomButtons = bSet; }
    BOOL HasZoomButtons() const { return m_bZoomButtons; }
    int GetWidth() const { return m_nWidth; }
    DWORD GetStyle() const { return m_dwStyle; }
    // Vertical: style bit 2, except for a quick access toolbar copy.
    BOOL IsVert() const { return (m_dwStyle & 2) != 0 && !IsQATMode(); }

    // The part under the point (PartNone while disabled): thumb, channel,
    // zoom-out, zoom-in.
    int HitTestPart(CPoint point) const;
    // The value under the point; the minimum for an empty range, an empty
    // element or a channel with no length.
    int GetPosFromPoint(CPoint point) const;
    // Places the thumb for the position on the channel.
    void SetThumbRect();
    // WM_COMMAND (id, 0) to the parent of the host window.
    void NotifyOwner();

    CRect GetChannelRect() const { return m_rectChannel; }
    CRect GetThumbRect() const { return m_rectThumb; }
    CRect GetZoomInRect() const { return m_rectZoomIn; }
    CRect GetZoomOutRect() const { return m_rectZoomOut; }
    CRect GetLabelRect() const { return m_rectLabel; }
    int GetHighlightedPart() const { return m_nHighlighted; }
    int GetPressedPart() const { return m_nPressed; }
    // The thumb is drawn highlighted (the mouse on the thumb or the channel
    // of the highlighted slider, or the slider has the focus) or pressed.
    BOOL IsThumbHighlighted() const;
    BOOL IsThumbPressed() const { return IsPressed() && m_nPressed == PartThumb; }

protected:
    // Moves to the value and tells the owner, when enabled and it changes.
    void MoveTo(int nPos);

    int m_nMin;           // range start
    int m_nMax;           // range end
    int m_nPos;           // within m_nMin..m_nMax
    int m_nPageSize;      // step of the zoom buttons and the page keys
    BOOL m_bZoomButtons;  // shows the zoom-out and zoom-in buttons
    int m_nWidth;         // length of the track area
    DWORD m_dwStyle;      // TBS_VERT (2): vertical
    CRect m_rectZoomOut;  // before the track (left, or top)
    CRect m_rectZoomIn;   // after the track (right, or bottom)
    CRect m_rectChannel;  // the track
    CRect m_rectThumb;    // the thumb
    CRect m_rectLabel;    // vertical: the text under the track
    int m_nHighlighted;   // Part under the mouse
    int m_nPressed;       // Part pressed
    int m_nTextHeight;    // height of the label text, measured by the size
};
