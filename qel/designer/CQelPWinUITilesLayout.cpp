// The tiles surface's geometry: the layout pass, scrolling (scroll bar,
// wheel, pan gesture, auto-scroll while dragging, scrolling an element into
// view), keyboard navigation, and reordering tiles by dragging them.
//
// Tiles sit on a grid of square cells W0 x H0; a tile takes 1 x 1, 2 x 1 or
// 2 x 2 cells (GetSize). Each tile's rectangle is its cell without the margin
// on its right and bottom, so neighbouring tiles stand one margin apart.
#include <windows.h>

#include <algorithm>
#include <cmath>

#include "CQelPWinUITiles.h"
#include "QelDesignerObjects.h"
#include "QelGeometryMath.h"

using namespace QelDesignerObjects;

namespace {

CQelPRect Inflated(const CQelPRect& r, double d) { return CQelPRect(r.left - d, r.top - d, r.right + d, r.bottom + d); }

}  // namespace

// ---------------------------------------------------------------------------
// Display order

void CQelPWinUITiles::InsertDisplayed(CQelPWinUITile* pTile) {
    for (POSITION pos = m_lstDisplay.GetHeadPosition(); pos != NULL; m_lstDisplay.GetNext(pos)) {
        const CQelPWinUITile* p = m_lstDisplay.GetAt(pos);
        if (p->m_nGroup > pTile->m_nGroup || p->m_nImportance > pTile->m_nImportance) {
            m_lstDisplay.InsertBefore(pos, pTile);
            return;
        }
    }
    m_lstDisplay.AddTail(pTile);
}

// ---------------------------------------------------------------------------
// Layout

// Starts from scratch: scroll position 0, no rectangles, no extent.
void CQelPWinUITiles::RecalcLayout(CQelPGraphicsManager* pGM) {
    if (pGM == NULL) return;
    m_scrollBar.Reset();
    m_scrollBar.SetOwner(this);
    m_lstNavigation.RemoveAll();
    for (POSITION pos = m_lstGroupCaptions.GetHeadPosition(); pos != NULL;) {
        CQelPWinUITilesGroupCaption* p = m_lstGroupCaptions.GetNext(pos);
        p->m_rect.SetRectEmpty();
        p->m_rectGroup.SetRectEmpty();
    }
    m_dblExtent = 0.0;

    const double c = GetCaptionHeight(pGM);
    LayoutCaptionBar(pGM, c);
    m_rectView = CQelPRect(m_rect.left + 2.0 * m_dblMarginHorz, m_rect.top + c + m_dblMarginVert,
                           m_rect.right - 2.0 * m_dblMarginHorz, m_rect.bottom - m_dblMarginVert);
    if (m_lstTiles.IsEmpty()) return;

    LayoutTiles(pGM);
    if (m_dblExtent != 0.0) {
        m_scrollBar.SetTotal(m_dblExtent);
        m_scrollBar.SetStep(m_bHorzLayout ? m_dblSquareWidth : m_dblSquareHeight);
        RecalcScrollBar(pGM);
    }
    if (m_pViewWnd != NULL && m_pViewWnd->GetSafeHwnd() != NULL) {
        const CRect r = (CRect)m_rectView;
        m_pViewWnd->SetWindowPos(NULL, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        ::RedrawWindow(m_pViewWnd->GetSafeHwnd(), NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    BuildNavigationList();
}

// The back button from the left, the other buttons from the right; the
// caption text lies between them.
void CQelPWinUITiles::LayoutCaptionBar(CQelPGraphicsManager* pGM, double c) {
    m_dblCaptionRight = QelTilesNoCaptionRightLimit;
    m_dblCaptionLeft = 0.0;
    if (c <= 0.0) {
        m_rectCaption.SetRectEmpty();
        for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;)
            m_lstCaptionButtons.GetNext(pos)->m_rect.SetRectEmpty();
        return;
    }
    m_rectCaption = CQelPRect(m_rect.left, m_rect.top, m_rect.right, m_rect.top + c);
    const double cy = (m_rectCaption.top + m_rectCaption.bottom) / 2.0;
    double xl = m_rect.left + 2.0 * m_dblMarginHorz, xr = m_rectCaption.right - 1.0;
    for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;) {
        CQelPWinUITilesCaptionButton* p = m_lstCaptionButtons.GetNext(pos);
        const CQelPSize s = p->GetSize(pGM);
        if (s.width == 0.0 || s.height == 0.0) {
            p->m_rect.SetRectEmpty();
            continue;
        }
        if (!p->IsRightAligned()) {
            p->m_rect = CQelPRect(xl, cy - s.height / 2.0, xl + s.width, cy + s.height / 2.0);
            xl += s.width + 1.0;
            m_dblCaptionLeft = xl;
            continue;
        }
        const double x = xr - s.width;
        if (x < m_dblCaptionLeft) {
            p->m_rect.SetRectEmpty();
            continue;
        }
        p->m_rect = CQelPRect(x, cy - s.height / 2.0, xr, cy + s.height / 2.0);
        xr -= s.width + 1.0;
        m_dblCaptionRight = xr;
    }
}

// One pass over the display order; each change of group starts a new block
// (horizontal) or band (vertical) with its caption on top.
void CQelPWinUITiles::LayoutTiles(CQelPGraphicsManager* pGM) {
    const CQelPRect& V = m_rectView;
    const double mH = m_dblMarginHorz, mV = m_dblMarginVert, W0 = m_dblSquareWidth, H0 = m_dblSquareHeight;
    const BOOL bHorz = m_bHorzLayout;

    int g = 0;
    CQelPWinUITilesGroupCaption* G = FindGroupCaption(0);
    CQelPSize sizeCaption = GetGroupCaptionSize(pGM, 0);
    // Below a caption with a text its tiles keep one margin away.
    auto captionGap = [&]() { return sizeCaption.width != 0.0 && sizeCaption.height != 0.0 ? mV : 0.0; };
    double x = V.left, B = V.left;
    double groupLeft = V.left, groupRight = V.left, groupTop = V.top, groupBottom = V.top;
    double y = V.top + sizeCaption.height + captionGap();
    const double yStart = y;
    if (G != NULL) G->m_rect = CQelPRect(V.left, V.top, V.left, V.top + sizeCaption.height);
    const BOOL S = bHorz && 2.0 * H0 > V.Height() - sizeCaption.height - mV;
    BOOL bGroup0Empty = TRUE;

    for (POSITION pos = m_lstDisplay.GetHeadPosition(); pos != NULL;) {
        CQelPWinUITile* pTile = m_lstDisplay.GetNext(pos);
        if (!pTile->m_bIsVisible) {
            pTile->m_rect.SetRectEmpty();
            continue;
        }
        if (pTile->m_nGroup == 0) bGroup0Empty = FALSE;
        const CQelPSize size = pTile->GetSize();
        const double w = size.width, h = size.height;

        if (pTile->m_nGroup != g) {
            if (G != NULL) G->m_rectGroup = CQelPRect(groupLeft, groupTop, groupRight, groupBottom);
            g = pTile->m_nGroup;
            G = FindGroupCaption(g);
            sizeCaption = GetGroupCaptionSize(pGM, g);
            if (bHorz) {
                const double s = m_dblExtent != 0.0 ? m_dblExtent + 4.0 * mH : B + 2.0 * W0 + 4.0 * mH;
                B = x = groupLeft = groupRight = s;
                groupTop = groupBottom = y = V.top;
                if (G != NULL) G->m_rect = CQelPRect(s, V.top, s, V.top + sizeCaption.height);
                y = V.top + sizeCaption.height + captionGap();
            } else {
                const double s = m_dblExtent != 0.0 ? m_dblExtent + 2.0 * mV : yStart + 2.0 * H0 + 4.0 * mV;
                x = groupLeft = groupRight = V.left;
                groupTop = groupBottom = y = s;
                if (G != NULL) G->m_rect = CQelPRect(V.left, s, V.left + sizeCaption.width, s + sizeCaption.height);
                y = s + sizeCaption.height + captionGap();
            }
        }

        if (bHorz) {
            // A wide tile beside a square one goes to the next row; a block
            // ends where the next tile would reach below the view.
            if (pTile->IsWide() && x > B && !S) {
                y += H0;
                x = B;
            }
            if (!S && y + h > V.bottom) {
                y = V.top + sizeCaption.height + captionGap();
                B = x + 2.0 * W0;
                x = B;
            }
        } else if (x + w > V.right && x > V.left) {
            y += h;
            x = V.left;
        }

        m_dblExtent = std::max(m_dblExtent, bHorz ? x + w : y + h);
        const CQelPRect rectOld = pTile->m_rect;
        pTile->m_rect = CQelPRect(x, y, x + w - mH, y + h - mV);
        if (G != NULL) G->m_rect.right = std::max(G->m_rect.right, pTile->m_rect.right);

        if (!bHorz || S || (!pTile->IsWide() && x <= B)) {
            x += w;
        } else {
            x = B;
            y += h;
        }
        if (pTile->m_rect != rectOld) pTile->OnRectChanged(rectOld);
        groupRight = std::max(groupRight, pTile->m_rect.right);
        groupBottom = std::max(groupBottom, pTile->m_rect.bottom);
    }
    if (bGroup0Empty) {
        CQelPWinUITilesGroupCaption* pCaption0 = FindGroupCaption(0);
        if (pCaption0 != NULL) pCaption0->m_rect.SetRectEmpty();
    }
    if (G != NULL) G->m_rectGroup = CQelPRect(groupLeft, groupTop, groupRight, groupBottom);
}

// Each list is walked first to last and every element put at the head, so
// the children run: tiles from the last to the first, then group captions,
// then caption buttons, each from the last to the first.
void CQelPWinUITiles::BuildNavigationList() {
    m_lstNavigation.RemoveAll();
    for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;) {
        CQelPWinUIBaseObject* p = m_lstCaptionButtons.GetNext(pos);
        if (p->m_bIsVisible && !p->m_rect.IsRectEmpty()) m_lstNavigation.AddHead(p);
    }
    for (POSITION pos = m_lstGroupCaptions.GetHeadPosition(); pos != NULL;) {
        CQelPWinUIBaseObject* p = m_lstGroupCaptions.GetNext(pos);
        if (p->m_bIsVisible && !p->m_rect.IsRectEmpty()) m_lstNavigation.AddHead(p);
    }
    for (POSITION pos = m_lstDisplay.GetHeadPosition(); pos != NULL;) {
        CQelPWinUIBaseObject* p = m_lstDisplay.GetNext(pos);
        if (p->m_bIsVisible && !p->m_rect.IsRectEmpty()) m_lstNavigation.AddHead(p);
    }
}

// The bar appears when the content reaches past the object along the scroll
// axis: a strip along the bottom, or along the right below the caption bar.
void CQelPWinUITiles::RecalcScrollBar(CQelPGraphicsManager* pGM) {
    m_scrollBar.SetHorizontal(m_bHorzLayout);
    CQelPRect rect;
    if (m_bHorzLayout) {
        if (m_rect.Width() < m_dblExtent)
            rect =
                CQelPRect(m_rect.left, m_rect.bottom - ::GetSystemMetrics(SM_CYHSCROLL), m_rect.right, m_rect.bottom);
    } else if (m_rect.Height() < m_dblExtent) {
        rect = CQelPRect(m_rect.right - ::GetSystemMetrics(SM_CXVSCROLL), m_rect.top + GetCaptionHeight(pGM),
                         m_rect.right, m_rect.bottom);
    }
    const double dblTotal = m_scrollBar.GetTotal(), dblStep = m_scrollBar.GetStep();
    m_scrollBar.SetRect(rect);
    if (rect.IsRectEmpty()) return;
    m_scrollBar.SetTotal(dblTotal);
    m_scrollBar.SetStep(dblStep);
    m_scrollBar.RecalcThumb();
}

// ---------------------------------------------------------------------------
// Scrolling

void CQelPWinUITiles::OnScroll(CQelPVisualScrollBar*, double dblDelta) {
    if (dblDelta == 0.0) return;
    const double dx = m_bHorzLayout ? -dblDelta : 0.0, dy = m_bHorzLayout ? 0.0 : -dblDelta;
    for (POSITION pos = m_lstTiles.GetHeadPosition(); pos != NULL;) {
        CQelPWinUITile* p = m_lstTiles.GetNext(pos);
        if (p->m_bIsVisible && !p->m_rect.IsRectEmpty()) p->m_rect = QelShiftedRect(p->m_rect, dx, dy);
    }
    for (POSITION pos = m_lstGroupCaptions.GetHeadPosition(); pos != NULL;) {
        CQelPWinUITilesGroupCaption* p = m_lstGroupCaptions.GetNext(pos);
        p->m_rect = QelShiftedRect(p->m_rect, dx, dy);
        p->m_rectGroup = QelShiftedRect(p->m_rectGroup, dx, dy);
    }
    Redraw();
}

// One step per whole notch (120); a smaller turn scrolls nothing.
BOOL CQelPWinUITiles::OnMouseWheel(const CQelPPoint&, short zDelta) {
    if (m_scrollBar.GetRect().IsRectEmpty()) return FALSE;
    const int nSteps = std::abs((int)zDelta) / 120;
    for (int i = 0; i < nSteps; i++) m_scrollBar.Step(zDelta < 0);
    return TRUE;
}

void CQelPWinUITiles::OnAutoRepeat(int, const CQelPPoint& pt) {
    m_scrollBar.Step(m_scrollBar.GetSecondButtonRect().PtInRect(pt));
}

// The content follows the finger; what the pan asks beyond an end goes back as
// over-pan (positive before the start, negative past the end).
BOOL CQelPWinUITiles::OnGesturePan(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, CQelPSize& sizeOverPan) {
    if (m_scrollBar.GetRect().IsRectEmpty() || m_scrollBar.GetStep() == 0.0) return FALSE;
    const double dblDelta = m_bHorzLayout ? ptTo.x - ptFrom.x : ptTo.y - ptFrom.y;
    const double dblOld = m_scrollBar.GetPos();
    const double dblMax = std::max(0.0, m_scrollBar.GetTotal() - m_scrollBar.GetTrackLength());
    const double dblWanted = dblOld - dblDelta;
    const double dblNew = std::min(dblMax, std::max(0.0, dblWanted));
    if (dblNew != dblOld) {
        m_scrollBar.SetPos(dblNew);
        m_scrollBar.RecalcThumb();
        OnScroll(&m_scrollBar, dblNew - dblOld);
    } else if (dblNew != dblWanted) {
        if (m_bHorzLayout)
            sizeOverPan.width = dblNew - dblWanted;
        else
            sizeOverPan.height = dblNew - dblWanted;
    }
    return TRUE;
}

BOOL CQelPWinUITiles::IsFullyVisible(const CQelPWinUIBaseObject* pObject) const {
    if (pObject == NULL) return FALSE;
    const CQelPRect& r = pObject->m_rect;
    const CQelPRect& V = m_rectView;
    if (r.Width() == 0.0 || r.Height() == 0.0) return FALSE;
    if (m_bHorzLayout) return r.left >= V.left && V.right >= (r.Width() <= V.Width() ? r.right : r.left);
    return r.top >= V.top && V.bottom >= (r.Height() <= V.Height() ? r.bottom : r.top);
}

// The repaint runs the layout from position 0; the bar then steps forward
// until the element shows, with the host's painting held meanwhile. The
// caption bar does not scroll: stepping could never bring one of its buttons
// into view, only run the tiles to their end, so a button is left as it is.
void CQelPWinUITiles::EnsureVisible(CQelPWinUIBaseObject* pObject) {
    if (pObject == NULL || pObject->IsKindOf(RUNTIME_CLASS(CQelPWinUITilesCaptionButton)) || IsFullyVisible(pObject) ||
        !IsLive(m_pWndOwner))
        return;
    m_pWndOwner->LockWindowUpdate();
    SetDirty(TRUE, TRUE);
    while (!IsFullyVisible(pObject)) {
        const double dblOld = m_scrollBar.GetPos();
        m_scrollBar.Step(TRUE);
        if (m_scrollBar.GetPos() == dblOld) break;
    }
    m_pWndOwner->UnlockWindowUpdate();
    RedrawObject(pObject);
}

// ---------------------------------------------------------------------------
// Keyboard

CQelPWinUITile* CQelPWinUITiles::GetFirstVisibleTile() const {
    for (POSITION pos = m_lstDisplay.GetHeadPosition(); pos != NULL;) {
        CQelPWinUITile* p = m_lstDisplay.GetNext(pos);
        if (p->m_bIsVisible && !p->m_rect.IsRectEmpty()) return p;
    }
    return NULL;
}

CQelPWinUITile* CQelPWinUITiles::GetLastVisibleTile() const {
    for (POSITION pos = m_lstDisplay.GetTailPosition(); pos != NULL;) {
        CQelPWinUITile* p = m_lstDisplay.GetPrev(pos);
        if (p->m_bIsVisible && !p->m_rect.IsRectEmpty()) return p;
    }
    return NULL;
}

CQelPWinUITile* CQelPWinUITiles::GetFirstVisibleTileInGroup(int nGroup) const {
    for (POSITION pos = m_lstDisplay.GetHeadPosition(); pos != NULL;) {
        CQelPWinUITile* p = m_lstDisplay.GetNext(pos);
        if (p->m_bIsVisible && !p->m_rect.IsRectEmpty() && p->m_nGroup == nGroup) return p;
    }
    return NULL;
}

// Tab moves from a tile to the next group's caption (Shift: its own group's)
// or to the caption buttons, from a caption to the first tile of its group
// (Shift: of the group before), from a caption button to the one before it
// (Shift: after it) and on to the first caption or tile.
CQelPWinUIBaseObject* CQelPWinUITiles::GetTabTarget() {
    const BOOL bShift = IsShiftDown();
    CQelPWinUIBaseObject* pTarget = NULL;
    if (m_pFocused == NULL) return GetFirstVisibleTile();
    if (CQelPWinUITile* pTile = DYNAMIC_DOWNCAST(CQelPWinUITile, m_pFocused)) {
        CQelPWinUITilesGroupCaption* pCaption = FindGroupCaption(pTile->m_nGroup + (bShift ? 0 : 1));
        if (pCaption != NULL && pCaption->m_bIsClickable) {
            EnsureVisible(pCaption);
            return pCaption;
        }
        if (m_lstCaptionButtons.IsEmpty()) return NULL;
        return bShift ? m_lstCaptionButtons.GetHead() : m_lstCaptionButtons.GetTail();
    }
    if (CQelPWinUITilesGroupCaption* pCaption = DYNAMIC_DOWNCAST(CQelPWinUITilesGroupCaption, m_pFocused)) {
        pTarget = GetFirstVisibleTileInGroup(bShift ? pCaption->m_nGroup - 1 : pCaption->m_nGroup);
    } else if (CQelPWinUITilesCaptionButton* pButton = DYNAMIC_DOWNCAST(CQelPWinUITilesCaptionButton, m_pFocused)) {
        POSITION pos = m_lstCaptionButtons.Find(pButton);
        if (pos != NULL) {
            if (bShift)
                m_lstCaptionButtons.GetNext(pos);
            else
                m_lstCaptionButtons.GetPrev(pos);
        }
        if (pos != NULL) {
            pTarget = m_lstCaptionButtons.GetAt(pos);
        } else {
            CQelPWinUITilesGroupCaption* pFirst = m_lstGroupCaptions.IsEmpty() ? NULL : m_lstGroupCaptions.GetHead();
            pTarget = pFirst != NULL && pFirst->m_bIsClickable ? (CQelPWinUIBaseObject*)pFirst : GetFirstVisibleTile();
        }
    }
    EnsureVisible(pTarget);
    return pTarget;
}

// A probe walks from the focused element's edge in quarter cells until it
// meets another tile; at the edge of the view the bar first steps along.
CQelPWinUIBaseObject* CQelPWinUITiles::GetArrowTarget(UINT nChar) {
    if (m_pFocused == NULL) return GetFirstVisibleTile();
    CQelPWinUIBaseObject* F = m_pFocused;
    const CQelPRect& V = m_rectView;
    const double W0 = m_dblSquareWidth, H0 = m_dblSquareHeight;
    switch (nChar) {
    case VK_LEFT:
        if (m_bHorzLayout && F->m_rect.left <= V.left + W0) m_scrollBar.Step(FALSE);
        break;
    case VK_RIGHT:
        if (m_bHorzLayout && F->m_rect.right >= V.right - W0) m_scrollBar.Step(TRUE);
        break;
    case VK_UP:
        if (!m_bHorzLayout && F->m_rect.top <= V.top + H0) m_scrollBar.Step(FALSE);
        break;
    case VK_DOWN:
        if (!m_bHorzLayout && F->m_rect.bottom >= V.bottom - H0) m_scrollBar.Step(TRUE);
        break;
    }
    const CQelPRect& r = F->m_rect;
    const BOOL bAcross = nChar == VK_LEFT || nChar == VK_RIGHT;
    CQelPPoint pt;
    double dx = 0.0, dy = 0.0;
    if (bAcross) {
        pt.y = (r.top + r.bottom) / 2.0;
        if (F->IsLarge() && m_bHorzLayout) pt.y -= H0 / 2.0;
        pt.x = nChar == VK_LEFT ? r.left - 1.0 : r.right + 1.0;
        dx = nChar == VK_LEFT ? -W0 / 4.0 : W0 / 4.0;
    } else {
        pt.x = r.left + W0 / 2.0;
        pt.y = nChar == VK_UP ? r.top - 1.0 : r.bottom + 1.0;
        dy = nChar == VK_UP ? -H0 / 4.0 : H0 / 4.0;
    }
    // A zero cell size would never move the probe.
    if (dx == 0.0 && dy == 0.0) return NULL;
    auto inside = [&]() {
        if (nChar == VK_LEFT) return pt.x > m_rect.left;
        if (nChar == VK_RIGHT) return pt.x < m_rect.right;
        if (nChar == VK_UP) return pt.y > m_rect.top;
        return pt.y < m_rect.bottom;
    };
    for (; inside(); pt.x += dx, pt.y += dy) {
        CQelPWinUITile* p = HitTestTile(pt);
        if (p != NULL && p != F) return p;
    }
    return NULL;
}

BOOL CQelPWinUITiles::OnKeyboardDown(UINT nChar, UINT, UINT) {
    if (IsDragging()) {
        if (nChar == VK_ESCAPE) {
            OnCancelMode();
            Redraw();
        }
        return FALSE;
    }
    CQelPWinUIBaseObject* pTarget = NULL;
    switch (nChar) {
    case VK_TAB: pTarget = GetTabTarget(); break;
    case VK_RETURN:
    case VK_SPACE:
        if (m_pFocused == NULL || !m_pFocused->m_bIsVisible || m_pFocused->m_rect.IsRectEmpty()) return FALSE;
        return OnClickObject(m_pFocused);
    case VK_END:
        pTarget = GetLastVisibleTile();
        EnsureVisible(pTarget);
        break;
    case VK_HOME:
        pTarget = GetFirstVisibleTile();
        EnsureVisible(pTarget);
        break;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: pTarget = GetArrowTarget(nChar); break;
    default: return FALSE;
    }
    if (pTarget == NULL || pTarget == m_pFocused) return FALSE;
    SetFocusedObject(pTarget);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Dragging

BOOL CQelPWinUITiles::IsDragging() const { return m_ptDrag != CQelPPoint(-1.0, -1.0, 0.0) && m_pPressed != NULL; }

void CQelPWinUITiles::StartDrag(CQelPWinUITile* pTile, const CQelPPoint& pt) {
    m_ptDrag = CQelPPoint(pTile->m_rect.left, pTile->m_rect.top, 0.0);
    m_ptGrabOffset = CQelPPoint(pt.x - pTile->m_rect.left, pt.y - pTile->m_rect.top, pt.z);
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    m_pPressed = pTile;
}

CQelPRect CQelPWinUITiles::GetDragRect() const {
    const CQelPRect& r = m_pPressed != NULL ? m_pPressed->m_rect : CQelPRect();
    return CQelPRect(m_ptDrag.x, m_ptDrag.y, m_ptDrag.x + r.Width(), m_ptDrag.y + r.Height());
}

void CQelPWinUITiles::RepaintDragArea(const CQelPRect& rect) {
    const CQelPRect r = Inflated(rect, 5.0);
    RepaintNow(m_pWndOwner, CQelPRect((int)r.left, (int)r.top, (int)r.right, (int)r.bottom));
}

// The tile follows the pointer; outside the object the bar steps towards the
// pointer.
void CQelPWinUITiles::MoveDrag(const CQelPPoint& pt) {
    if (!m_scrollBar.GetRect().IsRectEmpty() && !m_rect.PtInRect(pt))
        m_scrollBar.Step(m_bHorzLayout ? pt.x > m_rect.right : pt.y > m_rect.bottom);
    const CQelPRect rectOld = GetDragRect();
    m_ptDrag = CQelPPoint(pt.x - m_ptGrabOffset.x, pt.y - m_ptGrabOffset.y, pt.z - m_ptGrabOffset.z);
    RepaintDragArea(rectOld);
    RepaintDragArea(GetDragRect());
    if (!m_pPressed->m_rect.PtInRect(pt)) m_bDraggedOut = TRUE;
    if (IsLive(m_pWndOwner)) m_pWndOwner->UpdateWindow();
}

// A drop puts the tile before or after the tile nearest to it (by the
// distance of the left-top corners), in that tile's group; a drag that never
// left its tile moves nothing.
void CQelPWinUITiles::EndDrag(BOOL bDrop) {
    if (!IsDragging()) return;
    CQelPWinUITile* pTile = (CQelPWinUITile*)m_pPressed;
    if (!bDrop || !m_bDraggedOut) {
        const CQelPRect rectDrag = GetDragRect();
        m_ptDrag = CQelPPoint(-1.0, -1.0, 0.0);
        m_bDraggedOut = FALSE;
        RepaintDragArea(rectDrag);
        RedrawObject(pTile);
        return;
    }
    POSITION posTile = m_lstDisplay.Find(pTile);
    if (posTile != NULL) m_lstDisplay.RemoveAt(posTile);
    POSITION posNearest = NULL;
    double dblBest = 0.0;
    for (POSITION pos = m_lstDisplay.GetHeadPosition(); pos != NULL; m_lstDisplay.GetNext(pos)) {
        const CQelPRect& r = m_lstDisplay.GetAt(pos)->m_rect;
        const double d =
            std::sqrt((m_ptDrag.x - r.left) * (m_ptDrag.x - r.left) + (m_ptDrag.y - r.top) * (m_ptDrag.y - r.top));
        if (posNearest == NULL || d < dblBest) {
            posNearest = pos;
            dblBest = d;
        }
    }
    if (posNearest == NULL) {
        m_lstDisplay.AddTail(pTile);
    } else {
        CQelPWinUITile* pNearest = m_lstDisplay.GetAt(posNearest);
        const CQelPRect& rn = pNearest->m_rect;
        pTile->SetGroup(pNearest->m_nGroup, TRUE);
        const double dblCentre =
            m_bHorzLayout ? m_ptDrag.x + pTile->m_rect.Width() / 2.0 : m_ptDrag.y + pTile->m_rect.Height() / 2.0;
        const double dblNearestCentre = m_bHorzLayout ? (rn.left + rn.right) / 2.0 : (rn.top + rn.bottom) / 2.0;
        if (dblCentre > dblNearestCentre)
            m_lstDisplay.InsertAfter(posNearest, pTile);
        else
            m_lstDisplay.InsertBefore(posNearest, pTile);
    }
    m_ptDrag = CQelPPoint(-1.0, -1.0, 0.0);
    m_bDraggedOut = FALSE;
    m_pPressed = m_pHot = NULL;
    SetDirty(TRUE, TRUE);
    EnsureVisible(pTile);
}
