// The ribbon slider element (see the header).
#include <algorithm>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonSlider.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPRibbonSlider, CQelPBaseRibbonElement)

namespace {
// The thickness of the slider and the side of its zoom buttons.
const int kSliderThickness = 18;
// The thumb's length along the track, and the channel's end room.
const int kSliderThumbLength = 10;
// The length of a vertical slider's quick access copy.
const int kSliderQATLength = 50;

// The DPI scale while scaling is on, else 1.
double SliderScale() { return g_QelGlobalData.bDpiScaling ? g_QelGlobalData.dblDpiScale : 1.0; }

int SliderRound(int nValue, double dblScale) { return (int)(nValue * dblScale + 0.5); }
}  // namespace

CQelPRibbonSlider::CQelPRibbonSlider() : CQelPRibbonSlider(0, 100, 0) {}

CQelPRibbonSlider::CQelPRibbonSlider(UINT nID, int nWidth, DWORD dwStyle)
    : m_nMin(0),
      m_nMax(100),
      m_nPos(0),
      m_nPageSize(10),
      m_bZoomButtons(FALSE),
      m_nWidth(nWidth),
      m_dwStyle(dwStyle),
      m_nHighlighted(PartNone),
      m_nPressed(PartNone),
      m_nTextHeight(0) {
    m_nID = nID;
}

CQelPRibbonSlider::~CQelPRibbonSlider() {}

BOOL CQelPRibbonSlider::FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) {
    CQelPBaseRibbonElement::FillAccessibilityData(pOwner, data);
    data.m_nAccRole = ROLE_SYSTEM_SLIDER;
    data.m_strAccDefAction.Empty();
    data.m_nAccHit = 0;
    data.m_strAccValue.Format(L"%d", m_nPos);
    return TRUE;
}

CSize CQelPRibbonSlider::GetRegularSize(CDC* pDC) {
    const double s = SliderScale();
    if (!IsVert()) {
        CSize size((m_dwStyle & 2) != 0 ? kSliderQATLength : m_nWidth, kSliderThickness);
        if (s > 1) size.cy = SliderRound(kSliderThickness, s);
        if (m_bZoomButtons) size.cx += 2 * size.cy;
        return size;
    }
    CSize size(kSliderThickness, m_nWidth);
    m_nTextHeight = 0;
    if (!m_strText.IsEmpty() && pDC != NULL) {
        const CSize sizeText = pDC->GetTextExtent(m_strText);
        size.cx = std::max<int>(size.cx, sizeText.cx);
        m_nTextHeight = sizeText.cy;
    }
    int b = kSliderThickness;
    if (s > 1) {
        size.cx = SliderRound(size.cx, s);
        b = SliderRound(kSliderThickness, s);
    }
    if (m_bZoomButtons) size.cy += 2 * b;
    return size;
}

void CQelPRibbonSlider::OnAfterChangeRect(CDC* pDC) {
    CQelPBaseRibbonElement::OnAfterChangeRect(pDC);
    m_rectZoomOut.SetRectEmpty();
    m_rectZoomIn.SetRectEmpty();
    m_rectThumb.SetRectEmpty();
    m_rectLabel.SetRectEmpty();
    m_rectChannel = m_rect;
    if (m_rect.IsRectEmpty()) return;
    const double s = SliderScale();
    const BOOL bVert = IsVert();
    if (bVert && !m_strText.IsEmpty()) {
        if (pDC != NULL) m_nTextHeight = pDC->GetTextExtent(m_strText).cy;
        m_rectLabel = m_rectChannel;
        m_rectLabel.top = m_rectLabel.bottom - m_nTextHeight;
        m_rectChannel.bottom = m_rectLabel.top;
    }
    if (m_bZoomButtons) {
        if (bVert) {
            const int b = s > 1 ? SliderRound(kSliderThickness, s) : kSliderThickness;
            m_rectZoomOut = m_rectChannel;
            m_rectZoomOut.bottom = m_rectZoomOut.top + b;
            m_rectZoomIn = m_rectChannel;
            m_rectZoomIn.top = m_rectZoomIn.bottom - b;
            m_rectChannel.top = m_rectZoomOut.bottom;
            m_rectChannel.bottom = m_rectZoomIn.top;
        } else {
            const int b = m_rectChannel.Height();
            m_rectZoomOut = m_rectChannel;
            m_rectZoomOut.right = m_rectZoomOut.left + b;
            m_rectZoomIn = m_rectChannel;
            m_rectZoomIn.left = m_rectZoomIn.right - b;
            m_rectChannel.left = m_rectZoomOut.right;
            m_rectChannel.right = m_rectZoomIn.left;
        }
    }
    // The thumb's half stays on the channel at both ends.
    const int t = s > 1 ? SliderRound(kSliderThumbLength, s) : kSliderThumbLength;
    if (bVert)
        m_rectChannel.DeflateRect(0, t / 2);
    else
        m_rectChannel.DeflateRect(t / 2, 0);
    SetThumbRect();
}

void CQelPRibbonSlider::SetThumbRect() {
    m_rectThumb.SetRectEmpty();
    if (m_nMin >= m_nMax || m_rect.IsRectEmpty()) return;
    const double s = SliderScale();
    const double range = (double)m_nMax - m_nMin;
    m_rectThumb = m_rectChannel;
    if (IsVert()) {
        const int nOffset = (int)(m_rectChannel.Height() / range * (m_nPos - m_nMin) + 0.5);
        const int e = s > 1 ? SliderRound(kSliderThickness, s) : kSliderThickness;
        const int d = s > 1 ? SliderRound(kSliderThumbLength, s) + 1 : kSliderThumbLength;
        if (m_rectChannel.Width() > e) {
            m_rectThumb.left = m_rectChannel.left + (m_rectChannel.Width() - e) / 2;
            m_rectThumb.right = m_rectThumb.left + e;
        }
        if (s > 1) m_rectThumb.DeflateRect(2, 0);
        m_rectThumb.bottom = m_rectChannel.bottom + d / 2 - nOffset;
        m_rectThumb.top = m_rectThumb.bottom - d;
        return;
    }
    const int nOffset = (int)(m_rectChannel.Width() / range * (m_nPos - m_nMin) + 0.5);
    int d = kSliderThumbLength;
    if (s > 1) {
        m_rectThumb.DeflateRect(0, 2);
        d = SliderRound(kSliderThumbLength, s) + 1;
    }
    m_rectThumb.left = m_rectChannel.left + nOffset - d / 2;
    m_rectThumb.right = m_rectThumb.left + d;
}

int CQelPRibbonSlider::HitTestPart(CPoint point) const {
    if (IsDisabled()) return PartNone;
    if (m_rectThumb.PtInRect(point)) return PartThumb;
    if (m_rectChannel.PtInRect(point)) return PartChannel;
    if (m_rectZoomOut.PtInRect(point)) return PartZoomOut;
    if (m_rectZoomIn.PtInRect(point)) return PartZoomIn;
    return PartNone;
}

int CQelPRibbonSlider::GetPosFromPoint(CPoint point) const {
    if (m_nMin >= m_nMax || m_rect.IsRectEmpty()) return m_nMin;
    const double range = (double)m_nMax - m_nMin;
    // A channel with no length has no value to give but the minimum.
    const int nLength = IsVert() ? m_rectChannel.Height() : m_rectChannel.Width();
    if (nLength <= 0) return m_nMin;
    const double dblOffset = IsVert() ? (m_rectChannel.bottom - point.y) / (nLength / range)
                                      : (point.x - m_rectChannel.left) / (nLength / range);
    return m_nMin + (int)dblOffset;
}

void CQelPRibbonSlider::SetPos(int nPos, BOOL bRedraw) {
    m_nPos = std::min<int>(std::max<int>(nPos, m_nMin), m_nMax);
    SetThumbRect();
    CQelPRibbonBar* pBar = GetRibbonBar();
    if (!IsBeingSynchronized() && pBar != NULL) {
        CQelPRibbonElementArray arSame;
        pBar->GetElementsByID(m_nID, arSame);
        for (INT_PTR i = 0; i < arSame.GetSize(); ++i) {
            CQelPRibbonSlider* pOther = DYNAMIC_DOWNCAST(CQelPRibbonSlider, arSame[i]);
            if (pOther == NULL || pOther == this) continue;
            pOther->SetBeingSynchronized(TRUE);
            pOther->SetPos(nPos, TRUE);
            pOther->SetBeingSynchronized(FALSE);
        }
    }
    if (bRedraw) Redraw();
}

void CQelPRibbonSlider::NotifyOwner() {
    if (m_nID == 0 || m_nID == (UINT)-1) return;
    CWnd* pHost = GetParentWnd();
    if (pHost == NULL || pHost->GetSafeHwnd() == NULL) return;
    CWnd* pParent = pHost->GetParent();
    if (pParent == NULL) return;
    pParent->SendMessage(WM_COMMAND, m_nID, 0);
}

void CQelPRibbonSlider::MoveTo(int nPos) {
    nPos = std::min<int>(std::max<int>(nPos, m_nMin), m_nMax);
    if (nPos == m_nPos || IsDisabled()) return;
    SetPos(nPos, TRUE);
    NotifyOwner();
}

BOOL CQelPRibbonSlider::IsAutoRepeatMode(int& /*nDelay*/) const {
    return m_nPressed == PartZoomIn || m_nPressed == PartZoomOut;
}

BOOL CQelPRibbonSlider::OnAutoRepeat() {
    if (IsDisabled()) return FALSE;
    if (m_nPressed == PartZoomIn) {
        SetPos(m_nPos + m_nPageSize, TRUE);
        NotifyOwner();
    } else if (m_nPressed == PartZoomOut) {
        SetPos(m_nPos - m_nPageSize, TRUE);
        NotifyOwner();
    }
    return TRUE;
}

void CQelPRibbonSlider::CopyFrom(const CQelPBaseRibbonElement& src) {
    CQelPBaseRibbonElement::CopyFrom(src);
    const CQelPRibbonSlider* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonSlider, &src);
    if (pSrc == NULL) return;
    m_nMin = pSrc->m_nMin;
    m_nMax = pSrc->m_nMax;
    m_nPos = pSrc->m_nPos;
    m_bZoomButtons = pSrc->m_bZoomButtons;
    m_nWidth = pSrc->m_nWidth;
    m_dwStyle = pSrc->m_dwStyle;
}

void CQelPRibbonSlider::OnDrawOnList(CDC* pDC, CString strText, int /*nTextOffset*/, CRect rect, BOOL /*bIsSelected*/,
                                     BOOL /*bHighlighted*/) {
    DrawListRowText(pDC, strText, rect);

    // A small slider at the row's right end.
    CRect rectImage = rect;
    rectImage.left = rectImage.right - (IsVert() ? 20 : 2 * rect.Height());
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    CRect rectChannel = rectImage;
    CRect rectThumb = rectImage;
    if (IsVert()) {
        rectChannel.left = rectImage.CenterPoint().x - 1;
        rectChannel.right = rectChannel.left + 2;
        rectThumb.top = rectImage.CenterPoint().y - kSliderThumbLength / 4;
        rectThumb.bottom = rectThumb.top + kSliderThumbLength / 2;
    } else {
        rectChannel.top = rectImage.CenterPoint().y - 1;
        rectChannel.bottom = rectChannel.top + 2;
        rectThumb.left = rectImage.CenterPoint().x - kSliderThumbLength / 4;
        rectThumb.right = rectThumb.left + kSliderThumbLength / 2;
    }
    pLook->OnDrawRibbonSliderChannel(pDC, this, rectChannel);
    pLook->OnDrawRibbonSliderThumb(pDC, this, rectThumb);
}

BOOL CQelPRibbonSlider::IsThumbHighlighted() const {
    if (IsFocused()) return TRUE;
    return IsHighlighted() && (m_nHighlighted == PartThumb || m_nHighlighted == PartChannel);
}

void CQelPRibbonSlider::OnDraw(CDC* pDC) {
    if (m_rect.IsRectEmpty()) return;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    if (m_bZoomButtons) {
        const BOOL bDisabled = IsDisabled();
        pLook->OnDrawRibbonSliderZoomButton(pDC, this, m_rectZoomOut, TRUE,
                                            IsHighlighted() && m_nHighlighted == PartZoomOut,
                                            IsPressed() && m_nPressed == PartZoomOut, bDisabled);
        pLook->OnDrawRibbonSliderZoomButton(pDC, this, m_rectZoomIn, FALSE,
                                            IsHighlighted() && m_nHighlighted == PartZoomIn,
                                            IsPressed() && m_nPressed == PartZoomIn, bDisabled);
    }
    // The channel is a 2-pixel line through the track's middle.
    CRect rectLine = m_rectChannel;
    if (IsVert()) {
        rectLine.left = m_rectChannel.CenterPoint().x - 1;
        rectLine.right = rectLine.left + 2;
    } else {
        rectLine.top = m_rectChannel.CenterPoint().y - 1;
        rectLine.bottom = rectLine.top + 2;
    }
    pLook->OnDrawRibbonSliderChannel(pDC, this, rectLine);
    if (!m_rectThumb.IsRectEmpty()) {
        // The look reads the thumb's states from the element's flags: for the
        // call they are the thumb's own (the mouse on the thumb or the channel,
        // or the focus; a press on the thumb), not the whole slider's.
        const BOOL bHighlighted = m_bIsHighlighted;
        const BOOL bPressed = m_bIsPressed;
        m_bIsHighlighted = IsThumbHighlighted();
        m_bIsPressed = bPressed && m_nPressed == PartThumb;
        pLook->OnDrawRibbonSliderThumb(pDC, this, m_rectThumb);
        m_bIsHighlighted = bHighlighted;
        m_bIsPressed = bPressed;
    }
    if (!m_rectLabel.IsRectEmpty()) DoDrawText(pDC, m_strText, m_rectLabel, DT_SINGLELINE | DT_CENTER);
}

void CQelPRibbonSlider::OnLButtonDown(CPoint point) {
    CQelPBaseRibbonElement::OnLButtonDown(point);
    if (!IsDisabled()) m_nPressed = HitTestPart(point);
    Redraw();
}

BOOL CQelPRibbonSlider::OnLButtonUp(CPoint point) {
    const int nPressed = m_nPressed;
    m_nPressed = PartNone;
    if (nPressed == PartNone || HitTestPart(point) != nPressed || IsDisabled()) {
        Redraw();
        return FALSE;
    }
    int nPos = m_nPos;
    switch (nPressed) {
    case PartZoomIn: nPos += m_nPageSize; break;
    case PartZoomOut: nPos -= m_nPageSize; break;
    default: nPos = GetPosFromPoint(point); break;
    }
    SetPos(nPos, TRUE);
    NotifyOwner();
    return FALSE;
}

void CQelPRibbonSlider::OnMouseMove(CPoint point) {
    if (IsDisabled()) return;
    CQelPBaseRibbonElement::OnMouseMove(point);
    const int nPart = HitTestPart(point);
    if (nPart != m_nHighlighted) {
        m_nHighlighted = nPart;
        Redraw();
    }
    if (m_nPressed == PartThumb) {
        // Past an end of the track the position stays at that end: no new
        // position, no notification.
        const int nPos = std::min<int>(std::max<int>(GetPosFromPoint(point), m_nMin), m_nMax);
        if (nPos != m_nPos) {
            SetPos(nPos, TRUE);
            NotifyOwner();
        }
    }
}

BOOL CQelPRibbonSlider::OnProcessKey(UINT nChar) {
    const BOOL bVert = IsVert();
    int nPos = m_nPos;
    switch (nChar) {
    case VK_HOME: nPos = bVert ? m_nMax : m_nMin; break;
    case VK_END: nPos = bVert ? m_nMin : m_nMax; break;
    case VK_LEFT:
    case VK_RIGHT:
        if (bVert) return FALSE;
        nPos += nChar == VK_RIGHT ? 1 : -1;
        break;
    case VK_UP:
    case VK_DOWN:
        if (!bVert) return FALSE;
        nPos += nChar == VK_UP ? 1 : -1;
        break;
    case VK_SUBTRACT:
    case VK_PRIOR:
        if (nChar == VK_SUBTRACT && !m_bZoomButtons) return FALSE;
        nPos += bVert ? m_nPageSize : -m_nPageSize;
        break;
    case VK_ADD:
    case VK_NEXT:
        if (nChar == VK_ADD && !m_bZoomButtons) return FALSE;
        nPos += bVert ? -m_nPageSize : m_nPageSize;
        break;
    default: return FALSE;
    }
    MoveTo(nPos);
    return TRUE;
}
