// An edge dock bar (see the header).
#include <algorithm>
#include <stdlib.h>

#include "CQelPControlBar.h"
#include "CQelPDockBar.h"
#include "CQelPDockBarRow.h"
#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPOleFrames.h"
#include "CQelPPopupMenu.h"
#include "CQelPReBar.h"
#include "CQelPToolBar.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPDockBar, CQelPBaseControlBar)

BEGIN_MESSAGE_MAP(CQelPDockBar, CQelPBaseControlBar)
    ON_WM_CONTEXTMENU()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {
// A bar docked next to another keeps this gap before it.
const int kLeftOfGap = 10;

// The dock bar id of an alignment.
UINT DockBarIdOf(DWORD dwAlignment) {
    switch (dwAlignment & CBRS_ALIGN_ANY) {
    case CBRS_ALIGN_LEFT: return QelDockBarLeft;
    case CBRS_ALIGN_RIGHT: return QelDockBarRight;
    case CBRS_ALIGN_BOTTOM: return QelDockBarBottom;
    default: return QelDockBarTop;
    }
}
}  // namespace

CQelPDockBar::CQelPDockBar() : m_bAutoDelete(TRUE), m_lstControlBars(10), m_lstDockBarRows(10), m_nDockBarID(0) {}

CQelPDockBar::~CQelPDockBar() {
    while (!m_lstDockBarRows.IsEmpty()) delete (CQelPDockBarRow*)m_lstDockBarRows.RemoveHead();
}

// ---- Creation ----------------------------------------------------------------------------------

BOOL CQelPDockBar::Create(DWORD dwAlignment, const RECT& rect, CFrameWnd* pParent, DWORD dwControlBarStyle,
                          CCreateContext* pContext) {
    return CreateEx(0, dwAlignment, rect, pParent, dwControlBarStyle, pContext);
}

BOOL CQelPDockBar::CreateEx(DWORD, DWORD dwAlignment, const RECT&, CFrameWnd* pParent, DWORD dwControlBarStyle,
                            CCreateContext* pContext) {
    if (pParent == NULL || pParent->GetSafeHwnd() == NULL) return FALSE;
    dwAlignment &= CBRS_ALIGN_ANY;
    m_dwEnabledAlignment |= dwAlignment;
    SetBarAlignment(dwAlignment);
    // A zero-thickness strip along the edge; it grows with its rows.
    CRect rectStrip;
    pParent->GetClientRect(&rectStrip);
    switch (dwAlignment) {
    case CBRS_ALIGN_LEFT: rectStrip.right = rectStrip.left; break;
    case CBRS_ALIGN_RIGHT: rectStrip.left = rectStrip.right; break;
    case CBRS_ALIGN_BOTTOM: rectStrip.top = rectStrip.bottom; break;
    default: rectStrip.bottom = rectStrip.top; break;
    }
    m_nDockBarID = DockBarIdOf(dwAlignment);
    m_dwControlBarStyle = dwControlBarStyle;
    m_pDockSite = pParent;
    const CString strClass = g_QelGlobalData.RegisterWindowClass(_T("QelPDockBar"));
    return CWnd::CreateEx(0, strClass, NULL, dwAlignment | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rectStrip,
                          pParent, m_nDockBarID, pContext);
}

// ---- Queries ---------------------------------------------------------------------------------------

BOOL CQelPDockBar::CanAcceptBar(const CQelPBaseControlBar* pBar) const { return pBar != NULL && !pBar->IsResizable(); }

int CQelPDockBar::GetThickness() const {
    if (GetSafeHwnd() == NULL) return 0;
    CRect rect;
    GetWindowRect(&rect);
    return IsHorizontal() ? rect.Height() : rect.Width();
}

POSITION CQelPDockBar::RowPosition(const CQelPDockBarRow* pRow) const {
    POSITION pos = m_lstDockBarRows.Find((CObject*)pRow);
    if (pos == NULL) AfxThrowInvalidArgException();
    return pos;
}

CQelPDockBarRow* CQelPDockBar::FindRowByBar(const CQelPBaseControlBar* pBar) const {
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != NULL;) {
        CQelPDockBarRow* pRow = (CQelPDockBarRow*)m_lstDockBarRows.GetNext(pos);
        if (pRow->GetControlBars().Find((CObject*)pBar) != NULL) return pRow;
    }
    return NULL;
}

CQelPDockBarRow* CQelPDockBar::RowFromPoint(CPoint pt, BOOL& bBefore) const {
    bBefore = FALSE;
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != NULL;) {
        CQelPDockBarRow* pRow = (CQelPDockBarRow*)m_lstDockBarRows.GetNext(pos);
        if (pRow->IsVisible() && pRow->GetRowRect().PtInRect(pt)) return pRow;
    }
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    bBefore = IsHorizontal() ? pt.y < rectWindow.top : pt.x < rectWindow.left;
    return NULL;
}

CQelPDockBarRow* CQelPDockBar::RowFromClientPoint(int x, int y) const {
    CPoint pt(x, y);
    ClientToScreen(&pt);
    BOOL bBefore = FALSE;
    return RowFromPoint(pt, bBefore);
}

CQelPDockBarRow* CQelPDockBar::GetNextVisibleRow(POSITION& pos, BOOL bForward) const {
    if (m_lstDockBarRows.IsEmpty()) {
        pos = NULL;
        return NULL;
    }
    if (pos == NULL) {
        pos = bForward ? m_lstDockBarRows.GetHeadPosition() : m_lstDockBarRows.GetTailPosition();
    } else if (bForward) {
        m_lstDockBarRows.GetNext(pos);
    } else {
        m_lstDockBarRows.GetPrev(pos);
    }
    while (pos != NULL) {
        CQelPDockBarRow* pRow = (CQelPDockBarRow*)m_lstDockBarRows.GetAt(pos);
        if (pRow->IsVisible()) return pRow;
        if (bForward)
            m_lstDockBarRows.GetNext(pos);
        else
            m_lstDockBarRows.GetPrev(pos);
    }
    return NULL;
}

int CQelPDockBar::GetRowIndex(const CQelPDockBarRow* pRow) const {
    if (pRow == NULL) return 0;
    int nIndex = 0;
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != NULL; nIndex++)
        if (m_lstDockBarRows.GetNext(pos) == pRow) return nIndex;
    return 0;
}

CQelPBaseControlBar* CQelPDockBar::ControlBarFromPoint(CPoint pt) {
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPBaseControlBar* pBar = (CQelPBaseControlBar*)m_lstControlBars.GetNext(pos);
        CRect rect;
        pBar->GetWindowRect(&rect);
        if (rect.PtInRect(pt)) return pBar;
    }
    return NULL;
}

CQelPBaseControlBar* CQelPDockBar::FindBarByID(UINT nID) const {
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        CQelPBaseControlBar* pBar = (CQelPBaseControlBar*)m_lstControlBars.GetNext(pos);
        if (pBar->GetSafeHwnd() == NULL) continue;
        if ((UINT)pBar->GetDlgCtrlID() == nID) return pBar;
        if (pBar->IsKindOf(RUNTIME_CLASS(CQelPReBar))) {
            CWnd* pChild = pBar->GetDlgItem(nID);
            CQelPControlBar* pChildBar =
                pChild != NULL ? DYNAMIC_DOWNCAST(CQelPControlBar, CWnd::FromHandlePermanent(pChild->m_hWnd)) : NULL;
            if (pChildBar != NULL) return pChildBar;
        }
    }
    return NULL;
}

// ---- Docking ------------------------------------------------------------------------------------

void CQelPDockBar::DockControlBar(CQelPControlBar* pBar, int nDockMethod, LPCRECT lpRect) {
    if (pBar == NULL || m_lstControlBars.Find(pBar) != NULL) return;
    CRect rectDock(0, 0, 0, 0);
    if (lpRect != NULL) rectDock = *lpRect;
    const BOOL bHorz = IsHorizontal();
    CSize size = pBar->CalcFixedLayout(FALSE, bHorz);
    const int nThickness = bHorz ? size.cy : size.cx;
    pBar->m_pParentDockBar = this;

    // The row the method picks.
    CQelPDockBarRow* pRow = NULL;
    BOOL bBefore = FALSE;
    CQelPRecentDockInfo& info = pBar->m_recentDockInfo;
    if (nDockMethod == 1) {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        pRow = RowFromPoint(ptCursor, bBefore);
    } else if (nDockMethod == 2 || nDockMethod == 4) {
        if (nDockMethod == 2 && info.m_pRecentDockBarRow != NULL &&
            m_lstDockBarRows.Find(info.m_pRecentDockBarRow) != NULL) {
            pRow = info.m_pRecentDockBarRow;
        } else {
            const int nIndex = info.m_nRecentRowIndex;
            if (CQelPDockManager::RestoringLayout) {
                while (m_lstDockBarRows.GetCount() <= nIndex)
                    if (AddRow(NULL, nThickness) == NULL) break;
                POSITION pos = m_lstDockBarRows.FindIndex(nIndex);
                if (pos != NULL) pRow = (CQelPDockBarRow*)m_lstDockBarRows.GetAt(pos);
            } else if (nIndex >= 0 && nIndex < m_lstDockBarRows.GetCount()) {
                if (nDockMethod == 2) {
                    pRow = (CQelPDockBarRow*)m_lstDockBarRows.GetAt(m_lstDockBarRows.FindIndex(nIndex));
                    bBefore = TRUE;
                } else if (!rectDock.IsRectEmpty()) {
                    CRect rect = rectDock;
                    ScreenToClient(&rect);
                    pRow = RowFromClientPoint(rect.left, rect.top);
                }
            } else if (nDockMethod == 2) {
                const CRect& rectRecent = info.m_rectRecentDockedRect;
                if (!rectRecent.IsRectEmpty()) pRow = RowFromClientPoint(rectRecent.left, rectRecent.top);
            } else if (!rectDock.IsRectEmpty()) {
                CRect rect = rectDock;
                ScreenToClient(&rect);
                pRow = RowFromClientPoint(rect.left, rect.top);
            }
            if (pRow == NULL) pRow = AddRow(NULL, nThickness);
        }
        // The bar goes back to its recent place along the row.
        rectDock = info.m_rectRecentDockedRect;
        ClientToScreen(&rectDock);
    }

    // A row of its own when the bar or the row wants one.
    if (pRow != NULL) {
        if (pRow->HasExclusiveBar() || (!pBar->DoesAllowSiblingBars() && !pRow->IsEmpty())) {
            POSITION pos = RowPosition(pRow);
            if (!bBefore) m_lstDockBarRows.GetNext(pos);
            pRow = AddRow(pos, nThickness);
        }
    } else {
        pRow = AddRow(bBefore ? m_lstDockBarRows.GetHeadPosition() : NULL, nThickness);
    }
    if (pRow == NULL) return;

    pRow->AddControlBar(pBar, nDockMethod, rectDock.IsRectEmpty() ? NULL : (LPCRECT)rectDock, FALSE);
    const CSize sizeAfter = pBar->CalcFixedLayout(FALSE, bHorz);
    if (sizeAfter != size && pBar->GetDockBarRow() == pRow)
        ResizeRowTo(pRow, bHorz ? sizeAfter.cy : sizeAfter.cx, TRUE);
    m_lstControlBars.AddTail(pBar);
    AdjustDockingLayout();
    ShowWindow(SW_SHOW);
}

BOOL CQelPDockBar::DockControlBarLeftOf(CQelPControlBar* pBar, CQelPControlBar* pBarExisting) {
    if (pBar == NULL || pBarExisting == NULL) return FALSE;
    CQelPDockBarRow* pRow = FindRowByBar(pBarExisting);
    if (pRow == NULL) return FALSE;
    CRect rectExisting;
    pBarExisting->GetWindowRect(&rectExisting);
    ScreenToClient(&rectExisting);
    const CSize size = pBar->CalcFixedLayout(FALSE, IsHorizontal());
    CRect rect = rectExisting;
    if (IsHorizontal()) {
        rect.left = rectExisting.left - size.cx - kLeftOfGap;
        rect.right = rectExisting.left - kLeftOfGap;
    } else {
        rect.top = rectExisting.top - size.cy - kLeftOfGap;
        rect.bottom = rectExisting.top - kLeftOfGap;
    }
    pBar->SetDockSite(this, 4);
    ClientToScreen(&rect);
    pRow->m_bIgnoreVisibility = TRUE;
    pRow->AddControlBar(pBar, 4, &rect, FALSE);
    POSITION pos = m_lstControlBars.Find(pBarExisting);
    if (pos != NULL)
        m_lstControlBars.InsertBefore(pos, pBar);
    else
        m_lstControlBars.AddTail(pBar);
    AdjustDockingLayout();
    StoreFullSizeRects();
    pRow->m_bIgnoreVisibility = FALSE;
    return TRUE;
}

void CQelPDockBar::RemoveControlBar(CQelPBaseControlBar* pBar) {
    POSITION pos = m_lstControlBars.Find(pBar);
    if (pos == NULL) return;
    m_lstControlBars.RemoveAt(pos);
    CQelPControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPControlBar, pBar);
    if (pControlBar != NULL && pControlBar->GetDockBarRow() != NULL)
        pControlBar->GetDockBarRow()->RemoveControlBar(pControlBar);
}

BOOL CQelPDockBar::ShowControlBar(CQelPBaseControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL) {
    CQelPDockBarRow* pRow = FindRowByBar(pBar);
    CQelPControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPControlBar, pBar);
    if (pRow == NULL || pControlBar == NULL) return FALSE;
    return pRow->ShowControlBar(pControlBar, bShow, bDelay);
}

BOOL CQelPDockBar::HasSuspendedBar() const {
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;) {
        const CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, m_lstControlBars.GetNext(pos));
        if (pBar != NULL && pBar->IsSuspended()) return TRUE;
    }
    return FALSE;
}

// ---- Dragging a docked bar in immediate mode -----------------------------------------------------

BOOL CQelPDockBar::MoveBarByOffset(CQelPControlBar* pBar, DWORD, int dx, int dy) {
    CQelPDockBarRow* pRow = pBar != NULL ? pBar->GetDockBarRow() : NULL;
    if (pRow == NULL || m_lstDockBarRows.Find(pRow) == NULL) return FALSE;
    const BOOL bHorz = IsHorizontal();
    CRect rectMoved = pBar->GetFullSizeRect();
    rectMoved.OffsetRect(dx, dy);
    const CRect rectRow = pRow->GetRowRect();

    // Dragged off the dock bar, the bar floats with its full-size rectangle
    // moved along (the move is mirrored back in a right-to-left dock bar) and
    // its floating frame carries the drag on.
    CQelPBaseControlBar* pDockBarUnder = NULL;
    if (pBar->GetDockStatusAtCursor(15, &pDockBarUnder) != 0) {
        pBar->OffsetVirtualRect(dx, dy);
        pBar->FloatControlBar(pBar->GetFullSizeRect(), 1, true);
        return TRUE;
    }

    BOOL bBefore = FALSE;
    CQelPDockBarRow* pRowUnder = RowFromPoint(rectMoved.CenterPoint(), bBefore);
    // Across the dock bar: positive towards its start (up or left), negative
    // towards its end. The smaller of the two signed shifts keeps a bar
    // thinner than its row that is dragged towards the end negative.
    const int nStartShift = bHorz ? rectRow.top - rectMoved.top : rectRow.left - rectMoved.left;
    const int nEndShift = bHorz ? rectRow.bottom - rectMoved.bottom : rectRow.right - rectMoved.right;
    const int nShift = std::min(nStartShift, nEndShift);
    CRect rectBar;
    pBar->GetWindowRect(&rectBar);
    const int nThickness = bHorz ? rectBar.Height() : rectBar.Width();
    const int nLimit = 2 * nThickness / 3;

    if (abs(nShift) > nLimit) {
        if (pRow->GetControlBars().GetCount() > 1 && nShift < pRow->GetRowHeight()) {
            // A new row of its own directly above or below its row.
            POSITION pos = RowPosition(pRow);
            if (nShift < 0) GetNextVisibleRow(pos, TRUE);
            pRow->RemoveControlBar(pBar);
            CQelPDockBarRow* pNewRow = AddRow(pos, nThickness);
            if (pNewRow != NULL) pNewRow->AddControlBarFromRow(pBar, 1);
            return FALSE;
        }
        if (pRowUnder != NULL && pRowUnder != pRow) {
            SetRedraw(FALSE);
            if (pRow->HasExclusiveBar()) {
                SwapRows(pRowUnder, pRow);
            } else if (pRowUnder->HasExclusiveBar()) {
                SwapRows(pRow, pRowUnder);
            } else {
                pRow->RemoveControlBar(pBar);
                pRowUnder->AddControlBarFromRow(pBar, 1);
            }
            SetRedraw(TRUE);
            RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            return FALSE;
        }
    }
    if (abs(nShift) < rectRow.Height()) pRow->MoveControlBar(pBar, dx, dy, TRUE);
    return FALSE;
}

// ---- Rows ----------------------------------------------------------------------------------------

CQelPDockBarRow* CQelPDockBar::CreateRow(CQelPDockBar* pParentDockBar, int nOffset, int nHeight) {
    CQelPDockBarRow* pRow = new CQelPDockBarRow(pParentDockBar, nOffset, nHeight);
    if (!pRow->Create()) {
        delete pRow;
        return NULL;
    }
    return pRow;
}

CQelPDockBarRow* CQelPDockBar::AddRow(POSITION posRow, int nHeight) {
    int nOffset = 0;
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != NULL && pos != posRow;) {
        CQelPDockBarRow* pRow = (CQelPDockBarRow*)m_lstDockBarRows.GetNext(pos);
        if (pRow->IsVisible()) nOffset += pRow->GetRowHeight();
    }
    ResizeDockBarByOffset(nHeight, TRUE);
    CQelPDockBarRow* pRow = CreateRow(this, nOffset, nHeight);
    if (pRow == NULL) return NULL;
    if (posRow != NULL) {
        POSITION posNew = m_lstDockBarRows.InsertBefore(posRow, pRow);
        OnInsertRow(posNew);
    } else {
        m_lstDockBarRows.AddTail(pRow);
    }
    return pRow;
}

void CQelPDockBar::RemoveRow(CQelPDockBarRow* pRow) {
    if (pRow == NULL) return;
    if (pRow->IsVisible()) ResizeDockBarByOffset(-pRow->GetRowHeight(), TRUE);
    POSITION pos = m_lstDockBarRows.Find(pRow);
    if (pos == NULL) return;
    OnRemoveRow(pos, FALSE);
    m_lstDockBarRows.RemoveAt(pos);
    delete pRow;
}

void CQelPDockBar::OnInsertRow(POSITION pos) {
    const CQelPDockBarRow* pNew = (CQelPDockBarRow*)m_lstDockBarRows.GetNext(pos);
    while (pos != NULL) ((CQelPDockBarRow*)m_lstDockBarRows.GetNext(pos))->Move(pNew->GetRowHeight());
}

void CQelPDockBar::OnRemoveRow(POSITION pos, BOOL bForce) {
    const CQelPDockBarRow* pRow = (CQelPDockBarRow*)m_lstDockBarRows.GetNext(pos);
    if (!pRow->IsVisible() && !bForce) return;
    while (pos != NULL) ((CQelPDockBarRow*)m_lstDockBarRows.GetNext(pos))->Move(-pRow->GetRowHeight());
}

void CQelPDockBar::OnShowRow(POSITION pos, BOOL bShow) {
    if (bShow)
        OnInsertRow(pos);
    else
        OnRemoveRow(pos, TRUE);
}

int CQelPDockBar::ResizeRow(CQelPDockBarRow* pRow, int nDelta) {
    const int nChange = pRow->Resize(nDelta);
    if (!pRow->IsVisible()) return 0;
    // A row made by hand outside the row list has no rows behind it.
    POSITION pos = m_lstDockBarRows.Find(pRow);
    if (pos == NULL) return nChange;
    m_lstDockBarRows.GetNext(pos);
    while (pos != NULL) ((CQelPDockBarRow*)m_lstDockBarRows.GetNext(pos))->Move(nChange);
    return nChange;
}

void CQelPDockBar::ShowRow(CQelPDockBarRow* pRow, BOOL bShow, BOOL bAdjustLayout) {
    POSITION pos = m_lstDockBarRows.Find(pRow);
    if (pos == NULL) return;
    OnShowRow(pos, bShow);
    ResizeDockBarByOffset(bShow ? pRow->GetRowHeight() : -pRow->GetRowHeight(), bAdjustLayout);
}

int CQelPDockBar::ResizeRowTo(CQelPDockBarRow* pRow, int nNewThickness, BOOL bAdjustLayout) {
    if (pRow == NULL) return 0;
    const int nOld = pRow->GetRowHeight();
    if (nNewThickness < nOld && !pRow->IsEmpty()) {
        const CSize size = pRow->CalcFixedLayout(TRUE, IsHorizontal());
        if (nNewThickness < (IsHorizontal() ? size.cy : size.cx)) return 0;
    }
    const int nChange = ResizeRow(pRow, nNewThickness - nOld);
    ResizeDockBarByOffset(nChange, bAdjustLayout);
    return nChange;
}

void CQelPDockBar::ResizeDockBarByOffset(int nOffset, BOOL bAdjustLayout) {
    if (GetSafeHwnd() == NULL) return;
    CRect rect;
    GetWindowRect(&rect);
    if (CWnd* pParent = GetParent()) pParent->ScreenToClient(&rect);
    switch (GetCurrentAlignment()) {
    case CBRS_ALIGN_LEFT: rect.right += nOffset; break;
    case CBRS_ALIGN_RIGHT: rect.left -= nOffset; break;
    case CBRS_ALIGN_BOTTOM: rect.top -= nOffset; break;
    default: rect.bottom += nOffset; break;
    }
    MoveWindow(rect, TRUE, NULL);
    if (bAdjustLayout) AdjustDockingLayout();
}

void CQelPDockBar::SwapRows(CQelPDockBarRow* pRowA, CQelPDockBarRow* pRowB) {
    POSITION posA = m_lstDockBarRows.Find(pRowA);
    POSITION posB = m_lstDockBarRows.Find(pRowB);
    if (posA == NULL || posB == NULL || pRowA == pRowB) return;
    POSITION pos = posA;
    const BOOL bBAfter = GetNextVisibleRow(pos, TRUE) == pRowB;
    pos = posA;
    if (!bBAfter && GetNextVisibleRow(pos, FALSE) != pRowB) return;
    m_lstDockBarRows.SetAt(posA, pRowB);
    m_lstDockBarRows.SetAt(posB, pRowA);
    const int nA = pRowA->GetRowHeight();
    const int nB = pRowB->GetRowHeight();
    pRowB->Move(bBAfter ? -nA : nA);
    pRowA->Move(bBAfter ? nB : -nB);
    StoreFullSizeRects();
}

void CQelPDockBar::StoreFullSizeRects() {
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != NULL;)
        ((CQelPDockBarRow*)m_lstDockBarRows.GetNext(pos))->UpdateFullSizeRects(FALSE);
}

// ---- Layout ------------------------------------------------------------------------------------

CSize CQelPDockBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != NULL;) {
        CQelPDockBarRow* pRow = (CQelPDockBarRow*)m_lstDockBarRows.GetNext(pos);
        if (!pRow->IsVisible()) continue;
        const CSize size = pRow->CalcFixedLayout(bStretch, bHorz);
        const int nThickness = IsHorizontal() ? size.cy : size.cx;
        if (nThickness > 0 && nThickness != pRow->GetRowHeight()) ResizeRowTo(pRow, nThickness, FALSE);
    }
    CRect rect;
    GetWindowRect(&rect);
    return rect.Size();
}

void CQelPDockBar::RepositionBars(const CRect& rectNewClientArea) {
    CRect rectClient;
    GetClientRect(&rectClient);
    if (rectClient.Width() == rectNewClientArea.Width() && rectClient.Height() == rectNewClientArea.Height()) {
        for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != NULL;)
            ((CQelPDockBarRow*)m_lstDockBarRows.GetNext(pos))->RefitBarsToRow();
        return;
    }
    const int dx = rectNewClientArea.Width() - rectClient.Width();
    const int dy = rectNewClientArea.Height() - rectClient.Height();
    for (POSITION pos = m_lstDockBarRows.GetHeadPosition(); pos != NULL;) {
        CQelPDockBarRow* pRow = (CQelPDockBarRow*)m_lstDockBarRows.GetNext(pos);
        if (dx != 0) pRow->OnResizeDockBar(rectNewClientArea, WMSZ_RIGHT, dx > 0, abs(dx));
        if (dy != 0) pRow->OnResizeDockBar(rectNewClientArea, WMSZ_BOTTOM, dy > 0, abs(dy));
    }
}

void CQelPDockBar::OnRecalcLayoutNotice() {
    for (POSITION pos = m_lstControlBars.GetHeadPosition(); pos != NULL;)
        ((CQelPBaseControlBar*)m_lstControlBars.GetNext(pos))->OnRecalcLayoutNotice();
}

void CQelPDockBar::AdjustDockingLayout() {
    CWnd* pParent = GetParent();
    if (AdjustFrameDockingLayout(pParent)) return;
    CWnd* pMain = AfxGetMainWnd();
    if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CDialog)) && pMain != NULL &&
        pMain->GetSafeHwnd() == pParent->GetSafeHwnd())
        m_bBarsInDialog = TRUE;
}

BOOL CQelPDockBar::MoveDockBar(const CWnd* pWndInsertAfter, const CRect& rect, UINT nFlags) {
    return CWnd::SetWindowPos(pWndInsertAfter, rect.left, rect.top, rect.Width(), rect.Height(),
                              nFlags | SWP_NOACTIVATE);
}

// ---- Messages ----------------------------------------------------------------------------------

void CQelPDockBar::OnContextMenu(CWnd*, CPoint point) {
    if (QelActivePopupMenu != NULL || QelCustomizeMode != NULL || HasSuspendedBar()) return;
    // An OLE server active in place offers the menu of its own frame.
    CWnd* pFrame = QelActiveInPlaceFrame != NULL ? QelActiveInPlaceFrame : FindParentFrame(this);
    if (pFrame != NULL) OnBarContextMenu(pFrame, point);
}

void CQelPDockBar::OnDestroy() {
    RemoveControlBarFromDockManager(this, FALSE, FALSE, FALSE, NULL);
    Default();
}

BOOL CQelPDockBar::OnEraseBkgnd(CDC* pDC) {
    CRect rectClient;
    GetClientRect(&rectClient);
    CQelPVisualManager::GetInstance()->OnFillBarBackground(pDC, this, rectClient, rectClient, FALSE);
    return TRUE;
}

void CQelPDockBar::PostNcDestroy() {
    if (m_bAutoDelete) delete this;
}
