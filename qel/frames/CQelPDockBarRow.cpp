// A row of fixed bars on a dock bar (see the header).
#include <stdlib.h>

#include "CQelPControlBar.h"
#include "CQelPDockBar.h"
#include "CQelPDockBarRow.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPDockBarRow, CObject)

namespace {
// The size a hidden row reports along its dock bar.
const int kHiddenRowLength = 32767;

int Sign(int n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }
int Min(int a, int b) { return a < b ? a : b; }
int Max(int a, int b) { return a > b ? a : b; }
}  // namespace

CQelPDockBarRow::CQelPDockBarRow(CQelPDockBar* pParentDockBar, int nOffset, int nHeight)
    : m_bIgnoreVisibility(FALSE),
      m_nExtraSpace(0),
      m_nFarSide(0),
      m_bVisible(TRUE),
      m_nRowHeight(nHeight),
      m_nRowOffset(nOffset),
      m_lstControlBars(10),
      m_dwRowAlignment(pParentDockBar != NULL ? pParentDockBar->GetCurrentAlignment() : 0),
      m_pParentDockBar(pParentDockBar) {}

CQelPDockBarRow::~CQelPDockBarRow() {}

// ---- Small helpers ----------------------------------------------------------------------------

BOOL CQelPDockBarRow::IsCounted(CQelPControlBar* pBar) const {
    return pBar != NULL && (m_bIgnoreVisibility || pBar->IsVisible());
}

CQelPControlBar* CQelPDockBarRow::NextCounted(POSITION& pos, BOOL bForward) const {
    while (pos != NULL) {
        CQelPControlBar* pBar =
            (CQelPControlBar*)(bForward ? m_lstControlBars.GetNext(pos) : m_lstControlBars.GetPrev(pos));
        if (IsCounted(pBar)) return pBar;
    }
    return NULL;
}

void CQelPDockBarRow::OffsetAlong(CRect& rect, int nAmount) const {
    if (IsHorizontal())
        rect.OffsetRect(nAmount, 0);
    else
        rect.OffsetRect(0, nAmount);
}

CRect CQelPDockBarRow::BarRect(CQelPControlBar* pBar) const {
    CRect rect;
    pBar->GetWindowRect(&rect);
    return rect;
}

void CQelPDockBarRow::PlaceBar(CQelPControlBar* pBar, const CRect& rectScreen) const {
    CRect rect = rectScreen;
    m_pParentDockBar->ScreenToClient(&rect);
    pBar->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE, NULL);
}

CRect CQelPDockBarRow::GetRowRect() const {
    CRect rect(0, 0, 0, 0);
    if (m_pParentDockBar == NULL || m_pParentDockBar->GetSafeHwnd() == NULL) return rect;
    m_pParentDockBar->GetWindowRect(&rect);
    if (IsHorizontal()) {
        rect.top += m_nRowOffset;
        rect.bottom = rect.top + m_nRowHeight;
    } else {
        rect.left += m_nRowOffset;
        rect.right = rect.left + m_nRowHeight;
    }
    return rect;
}

CRect CQelPDockBarRow::GetRowClientRect() const {
    CRect rect = GetRowRect();
    if (m_pParentDockBar == NULL || m_pParentDockBar->GetSafeHwnd() == NULL) return rect;
    m_pParentDockBar->ScreenToClient(&rect);
    if (IsHorizontal()) {
        rect.top -= m_nRowOffset;
        rect.bottom = rect.top + m_nRowHeight;
    } else {
        rect.left -= m_nRowOffset;
        rect.right = rect.left + m_nRowHeight;
    }
    return rect;
}

void CQelPDockBarRow::GetAvailableRect(CRect& rect) const {
    rect = GetRowRect();
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPControlBar* pBar = (CQelPControlBar*)m_lstControlBars.GetNext(pos);
        if (!IsCounted(pBar)) continue;
        const int nLength = Length(BarRect(pBar));
        if (IsHorizontal())
            rect.InflateRect(-nLength, 0);
        else
            rect.InflateRect(0, -nLength);
    }
}

int CQelPDockBarRow::GetVisibleCount() const {
    int nCount = 0;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;)
        if (IsCounted((CQelPControlBar*)m_lstControlBars.GetNext(pos))) nCount++;
    return nCount;
}

CQelPControlBar* CQelPDockBarRow::GetFirstVisibleBar(BOOL bFromHead) const {
    POSITION pos = bFromHead ? m_lstControlBars.GetHeadPosition() : m_lstControlBars.GetTailPosition();
    return NextCounted(pos, bFromHead);
}

int CQelPDockBarRow::GetLastBarEnd() const {
    if (m_lstControlBars.IsEmpty()) return 0;
    CRect rect = BarRect((CQelPControlBar*)m_lstControlBars.GetTail());
    m_pParentDockBar->ScreenToClient(&rect);
    return End(rect);
}

int CQelPDockBarRow::GetOverhang(CQelPControlBar* pBar, BOOL bAtStart) const {
    if (pBar == NULL) {
        if (m_lstControlBars.IsEmpty()) return 0;
        pBar = (CQelPControlBar*)(bAtStart ? m_lstControlBars.GetHead() : m_lstControlBars.GetTail());
    }
    const CRect rectRow = GetRowRect();
    const CRect rectBar = BarRect(pBar);
    return bAtStart ? Start(rectRow) - Start(rectBar) : End(rectBar) - End(rectRow);
}

int CQelPDockBarRow::GetAvailableLength(BOOL bUseFullSize) const {
    int nLength = Length(GetRowClientRect());
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPControlBar* pBar = (CQelPControlBar*)m_lstControlBars.GetNext(pos);
        if (!IsCounted(pBar)) continue;
        nLength -= Length(bUseFullSize ? pBar->GetFullSizeRect() : BarRect(pBar));
    }
    return nLength;
}

BOOL CQelPDockBarRow::HasExclusiveBar() const {
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;)
        if (!((CQelPControlBar*)m_lstControlBars.GetNext(pos))->DoesAllowSiblingBars()) return TRUE;
    return FALSE;
}

int CQelPDockBarRow::CalcRowThickness(BOOL bCountedOnly) const {
    int nThickness = 0;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPControlBar* pBar = (CQelPControlBar*)m_lstControlBars.GetNext(pos);
        if (bCountedOnly && !IsCounted(pBar)) continue;
        const CSize size = pBar->CalcFixedLayout(FALSE, IsHorizontal());
        nThickness = Max(nThickness, IsHorizontal() ? size.cy : size.cx);
    }
    return nThickness;
}

// ---- Geometry of the row ------------------------------------------------------------------------

int CQelPDockBarRow::Resize(int nOffset) {
    m_nRowHeight += nOffset;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, m_lstControlBars.GetNext(pos));
        if (pBar != NULL) pBar->RecalcLayout();
    }
    return nOffset;
}

void CQelPDockBarRow::Move(int nOffset) {
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, m_lstControlBars.GetNext(pos));
        if (pBar != NULL) pBar->MoveByAlignment(m_dwRowAlignment, nOffset);
    }
    m_nRowOffset += nOffset;
}

CSize CQelPDockBarRow::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    if (!m_bVisible) return IsHorizontal() ? CSize(kHiddenRowLength, 0) : CSize(0, kHiddenRowLength);
    int nLength = 0, nThickness = 0;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPControlBar* pBar = (CQelPControlBar*)m_lstControlBars.GetNext(pos);
        if (!IsCounted(pBar)) continue;
        const CSize size = pBar->CalcFixedLayout(bStretch, bHorz);
        nLength += IsHorizontal() ? size.cx : size.cy;
        nThickness = Max(nThickness, IsHorizontal() ? size.cy : size.cx);
    }
    if (nThickness != 0) nThickness += m_nExtraSpace;
    return IsHorizontal() ? CSize(nLength, nThickness) : CSize(nThickness, nLength);
}

// ---- Adding and removing bars ----------------------------------------------------------------

void CQelPDockBarRow::AddControlBar(CQelPControlBar* pBar, int, LPCRECT lpRect, BOOL bAddLast) {
    if (pBar == NULL || m_pParentDockBar == NULL) return;
    const CRect rectRowClient = GetRowClientRect();
    int nAlong, nAcross;
    if (lpRect != NULL && !::IsRectEmpty(lpRect)) {
        CRect rect = *lpRect;
        m_pParentDockBar->ScreenToClient(&rect);
        nAlong = Start(rect) - Start(rectRowClient);
        nAcross = m_nRowOffset;
    } else {
        nAlong = 0;
        if (bAddLast) {
            const int nEnd = GetLastBarEnd();
            nAlong = nEnd + (nEnd > 0 ? g_QelGlobalData.nAutoHideButtonSpacing : 0);
        }
        nAcross = m_nRowOffset + (m_nFarSide == 1 ? m_nExtraSpace : 0);
    }
    nAlong += Start(rectRowClient);
    const CSize size = pBar->CalcFixedLayout(FALSE, IsHorizontal());
    const int x = IsHorizontal() ? nAlong : nAcross;
    const int y = IsHorizontal() ? nAcross : nAlong;
    pBar->SetWindowPos(NULL, x, y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED, NULL);
    InsertBarSorted(pBar);
    pBar->StoreFullSizeRect();
}

void CQelPDockBarRow::AddControlBarFromRow(CQelPControlBar* pBar, int nDockMethod) {
    if (pBar == NULL || m_pParentDockBar == NULL) return;
    int nAlong;
    if (nDockMethod == 1) {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        m_pParentDockBar->ScreenToClient(&ptCursor);
        // The inset of the bar's client area in its window.
        CRect rectWindow, rectClient;
        pBar->GetWindowRect(&rectWindow);
        pBar->GetClientRect(&rectClient);
        pBar->ClientToScreen(&rectClient);
        const int nInset = rectClient.left - rectWindow.left;
        nAlong = IsHorizontal() ? ptCursor.x - pBar->m_ptClientHotSpot.x - nInset
                                : ptCursor.y - pBar->m_ptClientHotSpot.y - nInset;
    } else {
        CRect rect = BarRect(pBar);
        m_pParentDockBar->ScreenToClient(&rect);
        nAlong = Start(rect);
    }
    const int x = IsHorizontal() ? nAlong : m_nRowOffset;
    const int y = IsHorizontal() ? m_nRowOffset : nAlong;
    pBar->SetWindowPos(NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, NULL);
    InsertBarSorted(pBar);
    pBar->StoreFullSizeRect();
}

void CQelPDockBarRow::InsertBarSorted(CQelPControlBar* pBar) {
    const int nStart = Start(BarRect(pBar));
    POSITION posInsert = NULL;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        POSITION posCur = pos;
        CQelPControlBar* pOther = (CQelPControlBar*)m_lstControlBars.GetNext(pos);
        if (Start(BarRect(pOther)) > nStart) {
            posInsert = posCur;
            break;
        }
    }
    if (posInsert != NULL)
        m_lstControlBars.InsertBefore(posInsert, pBar);
    else
        m_lstControlBars.AddTail(pBar);
    UpdateVisibleState(TRUE);
    const CSize size = pBar->CalcFixedLayout(FALSE, IsHorizontal());
    const int nBarThickness = IsHorizontal() ? size.cy : size.cx;
    if (m_nRowHeight < nBarThickness) m_pParentDockBar->ResizeRowTo(this, nBarThickness + m_nExtraSpace, TRUE);
    pBar->m_pDockBarRow = this;
    FitBars(pBar);
}

void CQelPDockBarRow::RemoveControlBar(CQelPControlBar* pBar) {
    POSITION pos = m_lstControlBars.Find(pBar);
    if (pos == NULL) return;
    pBar->StretchBar(0xFFFF, NULL);
    m_lstControlBars.RemoveAt(pos);
    pBar->m_pDockBarRow = NULL;
    if (m_lstControlBars.IsEmpty()) {
        // The row deletes itself here: nothing of it may be touched after.
        m_pParentDockBar->RemoveRow(this);
        return;
    }
    UpdateFullSizeRects(TRUE, pBar);
    StretchBarsToFit();
    UpdateVisibleState(FALSE);
    const int nThickest = CalcRowThickness(FALSE) + m_nExtraSpace;
    if (nThickest < m_nRowHeight) m_pParentDockBar->ResizeRowTo(this, nThickest, TRUE);
}

BOOL CQelPDockBarRow::ReplaceControlBar(CQelPControlBar* pBarOld, CQelPControlBar* pBarNew) {
    POSITION pos = m_lstControlBars.Find(pBarOld);
    if (pos == NULL) return FALSE;
    m_lstControlBars.SetAt(pos, pBarNew);
    return TRUE;
}

// ---- Visibility ------------------------------------------------------------------------------

void CQelPDockBarRow::UpdateVisibleState(BOOL bDelay) {
    CWnd* pParent = m_pParentDockBar != NULL ? m_pParentDockBar->GetParent() : NULL;
    const BOOL bParentHidden = pParent == NULL || !pParent->IsWindowVisible();
    BOOL bVisible = FALSE;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL && !bVisible;) {
        CQelPControlBar* pBar = (CQelPControlBar*)m_lstControlBars.GetNext(pos);
        if (bParentHidden && pBar->IsRestoredFromRegistry())
            bVisible = pBar->GetRecentVisibleState();
        else
            bVisible = (pBar->GetStyle() & WS_VISIBLE) != 0;
    }
    if (bVisible != m_bVisible) ShowDockBarRow(bVisible, bDelay);
    m_bVisible = bVisible;
}

void CQelPDockBarRow::ShowDockBarRow(BOOL bShow, BOOL bDelay) {
    m_bVisible = bShow;
    m_pParentDockBar->ShowRow(this, bShow, !bDelay);
}

BOOL CQelPDockBarRow::ShowControlBar(CQelPControlBar* pBar, BOOL bShow, BOOL bDelay) {
    if (m_lstControlBars.Find(pBar) == NULL) return FALSE;
    pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    UpdateVisibleState(bDelay);
    if (bShow) {
        if (bDelay) return TRUE;
        pBar->OnRecalcLayoutNotice();
        FitBars(pBar);
        return TRUE;
    }
    StretchBarsToFit();
    if (bDelay) return TRUE;
    // The dock bar fits its rows to this row's rectangle (it re-fits every
    // row only when that rectangle has the dock bar's own size).
    const CRect rectRowClient = GetRowClientRect();
    m_pParentDockBar->RepositionBars(rectRowClient);
    OnResizeDockBar(rectRowClient, -1, FALSE, 0);
    return TRUE;
}

// ---- Basic moves -------------------------------------------------------------------------------

void CQelPDockBarRow::OffsetBar(CQelPControlBar* pBar, int nAmount) {
    if (nAmount == 0) return;
    CRect rect = BarRect(pBar);
    OffsetAlong(rect, nAmount);
    PlaceBar(pBar, rect);
}

void CQelPDockBarRow::SetBarAlongRect(CQelPControlBar* pBar, const CRect& rectAlong) {
    CRect rect = BarRect(pBar);
    if (IsHorizontal()) {
        rect.left = rectAlong.left;
        rect.right = rectAlong.right;
    } else {
        rect.top = rectAlong.top;
        rect.bottom = rectAlong.bottom;
    }
    PlaceBar(pBar, rect);
}

CRect CQelPDockBarRow::RectOf(CQelPControlBar* pBar, BOOL bPlanned) const {
    return bPlanned ? pBar->m_rectPlanned : BarRect(pBar);
}

void CQelPDockBarRow::MoveAlong(CQelPControlBar* pBar, int nAmount, BOOL bPlanned) {
    if (bPlanned)
        OffsetAlong(pBar->m_rectPlanned, nAmount);
    else
        OffsetBar(pBar, nAmount);
}

void CQelPDockBarRow::ShiftBars(CQelPControlBar* pBar, int nAmount, BOOL bForward, BOOL bPlanned) {
    if (nAmount == 0 || (bForward && nAmount < 0) || (!bForward && nAmount > 0)) return;
    POSITION pos = pBar != NULL ? m_lstControlBars.Find(pBar)
                                : (bForward ? m_lstControlBars.GetHeadPosition() : m_lstControlBars.GetTailPosition());
    CQelPControlBar* pPrev = NULL;
    CRect rectPrev;
    for (CQelPControlBar* pCur = NextCounted(pos, bForward); pCur != NULL; pCur = NextCounted(pos, bForward)) {
        const CRect rectCur = RectOf(pCur, bPlanned);
        if (pPrev != NULL) {
            nAmount += bForward ? End(rectPrev) - Start(rectCur) : Start(rectPrev) - End(rectCur);
            if ((bForward && nAmount <= 0) || (!bForward && nAmount >= 0)) break;
        }
        MoveAlong(pCur, nAmount, bPlanned);
        pPrev = pCur;
        rectPrev = rectCur;
    }
}

void CQelPDockBarRow::ResolveOverlaps(CQelPControlBar* pBar, BOOL bForward, BOOL bPlanned) {
    POSITION pos = m_lstControlBars.Find(pBar);
    if (pos == NULL) return;
    if (bForward)
        m_lstControlBars.GetNext(pos);
    else
        m_lstControlBars.GetPrev(pos);
    CQelPControlBar* pCur = pBar;
    for (CQelPControlBar* pNext = NextCounted(pos, bForward); pNext != NULL; pNext = NextCounted(pos, bForward)) {
        const CRect rectCur = RectOf(pCur, bPlanned);
        const CRect rectNext = RectOf(pNext, bPlanned);
        if (bForward && Start(rectNext) <= End(rectCur))
            MoveAlong(pNext, End(rectCur) - Start(rectNext), bPlanned);
        else if (!bForward && End(rectNext) >= Start(rectCur))
            MoveAlong(pNext, -(End(rectNext) - Start(rectCur)), bPlanned);
        pCur = pNext;
    }
}

void CQelPDockBarRow::ShrinkCascade(int nDeficit, BOOL bPlanned) {
    int nRemaining = nDeficit;
    POSITION pos = m_lstControlBars.GetTailPosition();
    for (CQelPControlBar* pBar = NextCounted(pos, FALSE); pBar != NULL && nRemaining < 0;
         pBar = NextCounted(pos, FALSE)) {
        const int nChange = bPlanned ? StretchPlannedBar(pBar, nRemaining) : pBar->StretchBar(nRemaining, NULL);
        const int nUnabsorbed = abs(nRemaining) - abs(nChange);
        if (nUnabsorbed <= 0) break;
        if (bPlanned)
            OffsetAlong(pBar->m_rectPlanned, -nUnabsorbed);
        else
            OffsetBar(pBar, -nUnabsorbed);
        nRemaining -= nChange;
    }
}

// ---- Arranging ---------------------------------------------------------------------------------

void CQelPDockBarRow::FitBars(CQelPControlBar* pBar) { FitBarsImpl(pBar, FALSE); }

void CQelPDockBarRow::FitBarsImpl(CQelPControlBar* pBar, BOOL bPlanned) {
    if (m_lstControlBars.IsEmpty() || GetRowClientRect().IsRectEmpty()) return;
    const int nFree = bPlanned ? GetPlannedAvailableLength() : GetAvailableLength(FALSE);
    const CRect rectRow = GetRowRect();
    if (GetVisibleCount() == 1 && nFree < 0) {
        CQelPControlBar* pOnly = pBar != NULL ? pBar : GetFirstVisibleBar(TRUE);
        if (pOnly == NULL) return;
        if (bPlanned) {
            StretchPlannedBar(pOnly, nFree);
            CRect& rect = pOnly->m_rectPlanned;
            OffsetAlong(rect, Start(rectRow) - Start(rect));
            return;
        }
        pOnly->StretchBar(nFree, NULL);
        CRect rect = BarRect(pOnly);
        m_pParentDockBar->ScreenToClient(&rect);
        const CRect rectRowClient = GetRowClientRect();
        const int x = IsHorizontal() ? rectRowClient.left : m_nRowOffset;
        const int y = IsHorizontal() ? m_nRowOffset : rectRowClient.top;
        pOnly->SetWindowPos(NULL, x, y, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE, NULL);
        return;
    }
    CQelPControlBar* pFirst = GetFirstVisibleBar(TRUE);
    CQelPControlBar* pLast = GetFirstVisibleBar(FALSE);
    if (pFirst == NULL) return;
    if (pBar != NULL) ResolveOverlaps(pBar, FALSE, bPlanned);
    ResolveOverlaps(pBar != NULL ? pBar : pFirst, TRUE, bPlanned);
    const int nOverStart = bPlanned ? GetPlannedOverhang(pFirst, TRUE) : GetOverhang(pFirst, TRUE);
    if (nOverStart > 0) ShiftBars(pFirst, nOverStart, TRUE, bPlanned);
    const int nOver = bPlanned ? GetPlannedOverhang(pLast, FALSE) : GetOverhang(pLast, FALSE);
    if (nOver > 0) {
        if (nFree > 0) {
            ShiftBars(pLast, -nOver, FALSE, bPlanned);
        } else {
            ShiftBars(pLast, abs(nFree) - nOver, FALSE, bPlanned);
            if (nFree < 0) ShrinkCascade(nFree, bPlanned);
        }
    }
}

int CQelPDockBarRow::StretchBarsToFit() {
    if (m_lstControlBars.IsEmpty()) return 0;
    int nFree = GetAvailableLength(FALSE);
    POSITION pos = m_lstControlBars.GetHeadPosition();
    for (CQelPControlBar* pBar = NextCounted(pos, TRUE); pBar != NULL; pBar = NextCounted(pos, TRUE)) {
        nFree -= pBar->StretchBar(nFree, NULL);
        if (nFree < 1) break;
    }
    FitBars(NULL);
    return nFree;
}

void CQelPDockBarRow::UpdateFullSizeRects(BOOL bRestore, CQelPControlBar* pBarExclude) {
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPControlBar* pBar = (CQelPControlBar*)m_lstControlBars.GetNext(pos);
        if (pBar == pBarExclude || !IsCounted(pBar)) continue;
        if (!bRestore) {
            pBar->StoreFullSizeRect();
            continue;
        }
        const CRect rectFull = pBar->GetFullSizeRect();
        if (BarRect(pBar) != rectFull) SetBarAlongRect(pBar, rectFull);
    }
}

void CQelPDockBarRow::RedrawBars() {
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPControlBar* pBar = (CQelPControlBar*)m_lstControlBars.GetNext(pos);
        if (pBar->GetSafeHwnd() != NULL) pBar->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE);
    }
}

// ---- Dragging along the row ------------------------------------------------------------------

BOOL CQelPDockBarRow::GetMoveLimit(CQelPControlBar* pBar, BOOL bForward, int& nLimit) const {
    const CRect rectRow = GetRowRect();
    const CRect rectBar = BarRect(pBar);
    int nOthers = 0;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPControlBar* pOther = (CQelPControlBar*)m_lstControlBars.GetNext(pos);
        if (pOther == pBar || !IsCounted(pOther)) continue;
        const CRect rectOther = BarRect(pOther);
        const BOOL bBefore = Start(rectOther) < Start(rectBar);
        if (bForward != bBefore) nOthers += Length(rectOther);
    }
    nLimit = bForward ? End(rectRow) - End(rectBar) - nOthers : -(Start(rectBar) - Start(rectRow)) + nOthers;
    return bForward ? nLimit > 0 : nLimit < 0;
}

void CQelPDockBarRow::MoveControlBar(CQelPControlBar* pBar, int dx, int dy, BOOL bSwap) {
    if (pBar == NULL || m_lstControlBars.Find(pBar) == NULL) return;
    int nDelta = IsHorizontal() ? dx : dy;
    const BOOL bForward = nDelta >= 0;
    int nLimit = 0;
    if (!GetMoveLimit(pBar, bForward, nLimit)) return;
    if (abs(nLimit) < abs(nDelta)) nDelta = nLimit;
    CRect rectNew = BarRect(pBar);
    OffsetAlong(rectNew, nDelta);
    MoveInRow(rectNew, pBar, bForward, nDelta, bSwap);
    PlaceBar(pBar, rectNew);
    FitBars(pBar);
}

void CQelPDockBarRow::MoveInRow(const CRect& rectNew, CQelPControlBar* pBar, BOOL bForward, int nDelta, BOOL bSwap) {
    if (m_lstControlBars.GetCount() < 2 || GetVisibleCount() < 2) return;
    CQelPControlBar* pHit = NULL;
    CRect rectHit;
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL && pHit == NULL;) {
        CQelPControlBar* pOther = (CQelPControlBar*)m_lstControlBars.GetNext(pos);
        if (pOther == pBar || !IsCounted(pOther)) continue;
        const CRect rectOther = BarRect(pOther);
        if (Max(Start(rectOther), Start(rectNew)) < Min(End(rectOther), End(rectNew))) {
            pHit = pOther;
            rectHit = rectOther;
        }
    }
    if (pHit == NULL) {
        PullBarsBack(pBar, nDelta, bForward);
        return;
    }
    const CRect rectHitFull = pHit->GetFullSizeRect();
    const BOOL bFullMeets = Max(Start(rectHitFull), Start(rectNew)) < Min(End(rectHitFull), End(rectNew));
    const BOOL bHomeBefore = Start(rectHitFull) < Start(BarRect(pBar));
    if (bSwap && bFullMeets && (bForward ? bHomeBefore : !bHomeBefore)) {
        // The neighbour jumps to the other side of the dragged bar.
        const int nLength = Length(rectHit);
        CRect rectPlace = rectHit;
        const int nNewStart = bForward ? Start(rectNew) - nLength : End(rectNew);
        OffsetAlong(rectPlace, nNewStart - Start(rectHit));
        SetBarAlongRect(pHit, rectPlace);
        m_lstControlBars.RemoveAt(m_lstControlBars.Find(pHit));
        POSITION posBar = m_lstControlBars.Find(pBar);
        if (bForward)
            m_lstControlBars.InsertBefore(posBar, pHit);
        else
            m_lstControlBars.InsertAfter(posBar, pHit);
        ResolveOverlaps(pHit, !bForward);
        POSITION pos = m_lstControlBars.Find(pBar);
        for (CQelPControlBar* pCur = NextCounted(pos, bForward); pCur != NULL; pCur = NextCounted(pos, bForward)) {
            if (pCur == pBar || BarRect(pCur) == pCur->GetFullSizeRect()) continue;
            const int nBack = nLength - abs(nDelta);
            OffsetBar(pCur, bForward ? -nBack : nBack);
        }
        return;
    }
    // The neighbour is pushed by the overlap.
    const int nOverlap = Min(End(rectHit), End(rectNew)) - Max(Start(rectHit), Start(rectNew));
    OffsetBar(pHit, bForward ? nOverlap : -nOverlap);
    ResolveOverlaps(pHit, bForward);
    PullBarsBack(pBar, nDelta, bForward);
}

void CQelPDockBarRow::PullBarsBack(CQelPControlBar* pDragged, int nDelta, BOOL bForward) {
    POSITION pos = m_lstControlBars.Find(pDragged);
    if (pos == NULL) return;
    const int nAbs = abs(nDelta);
    for (CQelPControlBar* pCur = NextCounted(pos, !bForward); pCur != NULL; pCur = NextCounted(pos, !bForward)) {
        if (pCur == pDragged) continue;
        const CRect rectWindow = BarRect(pCur);
        const CRect rectFull = pCur->GetFullSizeRect();
        if (rectWindow == rectFull) continue;
        const int nDistance = abs(Start(rectFull) - Start(rectWindow));
        const BOOL bPushedForward = Start(rectFull) < Start(rectWindow);
        int nMove;
        if (bPushedForward)
            nMove = bForward ? nAbs : Min(nAbs, nDistance);
        else
            nMove = bForward ? Min(nAbs, nDistance) : nAbs;
        OffsetBar(pCur, bForward ? nMove : -nMove);
        ResolveOverlaps(pCur, !bForward);
    }
}

void CQelPDockBarRow::KeepBarInRect(CQelPControlBar* pBar, const CRect& rect) {
    if (pBar == NULL) return;
    const CRect rectBar = BarRect(pBar);
    if (Start(rectBar) < Start(rect)) {
        const int n = Start(rect) - Start(rectBar);
        MoveControlBar(pBar, IsHorizontal() ? n : 0, IsHorizontal() ? 0 : n, FALSE);
    }
    if (End(rectBar) > End(rect)) {
        const int n = End(rect) - End(rectBar);
        MoveControlBar(pBar, IsHorizontal() ? n : 0, IsHorizontal() ? 0 : n, FALSE);
    }
}

// ---- The dock bar changed its size -----------------------------------------------------------

void CQelPDockBarRow::OnResizeDockBar(const CRect& rectNew, int nSizingEdge, BOOL bIncrease, int nAmount) {
    if (GetVisibleCount() == 0 || GetRowRect().IsRectEmpty()) return;
    CRect rectScreen = rectNew;
    m_pParentDockBar->ClientToScreen(&rectScreen);
    const int nDelta = Length(rectScreen) - Length(GetRowRect());

    if (HasExclusiveBar()) {
        CQelPControlBar* pBar = (CQelPControlBar*)m_lstControlBars.GetHead();
        const int cx = IsHorizontal() ? Length(rectScreen) : m_nRowHeight;
        const int cy = IsHorizontal() ? m_nRowHeight : Length(rectScreen);
        pBar->SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE, NULL);
        pBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return;
    }

    const int nFree = GetAvailableLength(TRUE);
    if (nDelta > 0 && nFree < 0) {
        // Growing while bars are short of their full size: they take the room.
        int nRoom = nDelta;
        POSITION pos = m_lstControlBars.GetHeadPosition();
        for (CQelPControlBar* pBar = NextCounted(pos, TRUE); pBar != NULL && nRoom > 0; pBar = NextCounted(pos, TRUE)) {
            const int nGrown = pBar->StretchBar(nRoom, NULL);
            if (nGrown != 0) {
                POSITION posAfter = pos;
                for (CQelPControlBar* pAfter = NextCounted(posAfter, TRUE); pAfter != NULL;
                     pAfter = NextCounted(posAfter, TRUE))
                    OffsetBar(pAfter, nGrown);
            }
            nRoom -= nGrown;
        }
    } else if (nDelta < 0 && (nFree < 0 || -nDelta > nFree)) {
        const BOOL bStartSide = nSizingEdge == WMSZ_LEFT || nSizingEdge == WMSZ_TOP;
        int nRest = nDelta;
        if (nFree >= 0) {
            const int nOverhang = bStartSide ? GetOverhang(GetFirstVisibleBar(TRUE), TRUE)
                                             : GetOverhang(GetFirstVisibleBar(FALSE), FALSE);
            ShiftBars(NULL, (nFree - abs(nOverhang)) * Sign(nDelta), bStartSide);
            nRest = (abs(nDelta) - nFree) * Sign(nDelta);
        }
        POSITION pos = m_lstControlBars.GetTailPosition();
        for (CQelPControlBar* pBar = NextCounted(pos, FALSE); pBar != NULL && nRest != 0;
             pBar = NextCounted(pos, FALSE)) {
            const int nChange = pBar->StretchBar(nRest, NULL);
            const int nUnabsorbed = abs(nRest) - abs(nChange);
            OffsetBar(pBar, bStartSide ? nUnabsorbed : -nUnabsorbed);
            nRest -= nChange;
            if (nUnabsorbed <= 0) break;
        }
        return;
    }

    // The row takes the new span; the outer bars stay inside it.
    CRect rectRow = GetRowRect();
    if (IsHorizontal()) {
        rectRow.left = rectScreen.left;
        rectRow.right = rectScreen.right;
    } else {
        rectRow.top = rectScreen.top;
        rectRow.bottom = rectScreen.bottom;
    }
    KeepBarInRect(GetFirstVisibleBar(TRUE), rectRow);
    KeepBarInRect(GetFirstVisibleBar(FALSE), rectRow);
    const BOOL bAlongEdge = IsHorizontal() ? (nSizingEdge == WMSZ_LEFT || nSizingEdge == WMSZ_RIGHT)
                                           : (nSizingEdge == WMSZ_TOP || nSizingEdge == WMSZ_BOTTOM);
    if (nSizingEdge == -1 || !bIncrease || GetAvailableLength(TRUE) + nDelta <= 0 || !bAlongEdge) return;
    POSITION pos = m_lstControlBars.GetHeadPosition();
    for (CQelPControlBar* pBar = NextCounted(pos, TRUE); pBar != NULL; pBar = NextCounted(pos, TRUE)) {
        const CRect rectWindow = BarRect(pBar);
        const CRect rectFull = pBar->GetFullSizeRect();
        if (rectWindow == rectFull) continue;
        const BOOL bForward = Start(rectWindow) <= Start(rectFull);
        const int nMove = Min(abs(Start(rectFull) - Start(rectWindow)), abs(nAmount));
        int nLimit = 0;
        if (nMove != 0 && GetMoveLimit(pBar, bForward, nLimit)) OffsetBar(pBar, bForward ? nMove : -nMove);
    }
}

// ---- The planning pass -------------------------------------------------------------------------

void CQelPDockBarRow::CopyWindowRectsToPlanned() {
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPControlBar* pBar = (CQelPControlBar*)m_lstControlBars.GetNext(pos);
        if (IsCounted(pBar)) pBar->m_rectPlanned = BarRect(pBar);
    }
}

int CQelPDockBarRow::GetPlannedAvailableLength() const {
    int nLength = Length(GetRowClientRect());
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPControlBar* pBar = (CQelPControlBar*)m_lstControlBars.GetNext(pos);
        if (IsCounted(pBar)) nLength -= Length(pBar->m_rectPlanned);
    }
    return nLength;
}

int CQelPDockBarRow::GetPlannedOverhang(CQelPControlBar* pBar, BOOL bAtStart) const {
    if (pBar == NULL) return 0;
    const CRect rectRow = GetRowRect();
    return bAtStart ? Start(rectRow) - Start(pBar->m_rectPlanned) : End(pBar->m_rectPlanned) - End(rectRow);
}

int CQelPDockBarRow::StretchPlannedBar(CQelPControlBar* pBar, int nDelta) {
    CRect& rect = pBar->m_rectPlanned;
    if (nDelta > 0) {
        const int nRoom = Length(pBar->GetFullSizeRect()) - Length(rect);
        nDelta = Min(nDelta, Max(nRoom, 0));
    } else if (nDelta < 0) {
        CSize sizeMin;
        pBar->GetMinSize(sizeMin);
        const int nRoom = Length(rect) - (IsHorizontal() ? sizeMin.cx : sizeMin.cy);
        nDelta = Max(nDelta, -Max(nRoom, 0));
    }
    if (nDelta == 0) return 0;
    if (IsHorizontal())
        rect.right += nDelta;
    else
        rect.bottom += nDelta;
    return nDelta;
}

void CQelPDockBarRow::FitBarsPlanned() { FitBarsImpl(NULL, TRUE); }

void CQelPDockBarRow::ApplyPlannedRects() {
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPControlBar* pBar = (CQelPControlBar*)m_lstControlBars.GetNext(pos);
        if (IsCounted(pBar) && BarRect(pBar) != pBar->m_rectPlanned) PlaceBar(pBar, pBar->m_rectPlanned);
    }
}

void CQelPDockBarRow::RefitBarsToRow() {
    if (m_lstControlBars.IsEmpty()) return;
    CopyWindowRectsToPlanned();
    int nFree = GetPlannedAvailableLength();
    POSITION pos = m_lstControlBars.GetHeadPosition();
    for (CQelPControlBar* pBar = NextCounted(pos, TRUE); pBar != NULL; pBar = NextCounted(pos, TRUE)) {
        nFree -= StretchPlannedBar(pBar, nFree);
        if (nFree <= 0) break;
    }
    FitBarsPlanned();
    ApplyPlannedRects();
}
