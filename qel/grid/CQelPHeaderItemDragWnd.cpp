// The floating image of a dragged header item: its size, its painting (the
// column as a group-by box item, or the name in a raised frame) and its
// cursor.
#include <afxwin.h>

#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPGridColumnChooser.h"
#include "CQelPGridCtrl.h"
#include "CQelPHeaderItemDragWnd.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

namespace {

int DragScaled(int nValue) { return g_QelGlobalUtils.ScaleByDPI(nValue); }

}  // namespace

BEGIN_MESSAGE_MAP(CQelPHeaderItemDragWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CQelPHeaderItemDragWnd::CQelPHeaderItemDragWnd() : m_pGrid(NULL), m_nColumn(-1), m_bDropZone(TRUE) {}

CQelPHeaderItemDragWnd::~CQelPHeaderItemDragWnd() {}

void CQelPHeaderItemDragWnd::PostNcDestroy() {
    CWnd::PostNcDestroy();
    delete this;
}

BOOL CQelPHeaderItemDragWnd::Create(CQelPGridCtrl* pGrid, int nColumn) {
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL) return FALSE;
    m_pGrid = pGrid;
    m_nColumn = nColumn;
    CRect rect;
    pGrid->GetColumnsInfo().GetColumnRect(nColumn, rect);
    pGrid->ClientToScreen(rect);

    if (pGrid->IsPressFromOutsideHeader()) {
        CClientDC dc(pGrid);
        CFont* pOldFont = pGrid->SelectGridFont(&dc);
        const CSize size = dc.GetTextExtent(pGrid->GetColumnName(nColumn));
        dc.SelectObject(pOldFont);
        int nWidth = 0;
        if (pGrid->IsDragFromGroupByBox()) {
            nWidth = DragScaled(49) + DragScaled(3) + size.cx;
        } else {
            CQelPGridColumnChooser* pChooser = pGrid->GetColumnChooser();
            nWidth = pChooser != NULL ? pChooser->GetListItemWidth() : 0;
            nWidth = std::max<int>(nWidth, DragScaled(20) + size.cx);
        }
        rect.right = rect.left + nWidth;
        rect.bottom = rect.top + DragScaled(10) + size.cy;
    }

    LPCTSTR lpszClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    return CWnd::CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, lpszClass, NULL, WS_POPUP | WS_DISABLED, rect.left,
                          rect.top, rect.Width(), rect.Height(), NULL, NULL);
}

void CQelPHeaderItemDragWnd::OnPaint() {
    CPaintDC dc(this);
    if (m_pGrid == NULL || m_pGrid->GetSafeHwnd() == NULL) return;
    CRect rectClient;
    GetClientRect(rectClient);
    dc.FillRect(rectClient, &g_QelGlobalData.brBtnFace);
    CFont* pOldFont = m_pGrid->SelectGridFont(&dc);
    dc.SetTextColor(g_QelGlobalData.clrBtnText);
    dc.SetBkMode(TRANSPARENT);
    if (m_pGrid->IsPressFromOutsideHeader()) {
        CRect rectText = rectClient;
        rectText.DeflateRect(5, 0);
        dc.DrawText(m_pGrid->GetColumnName(m_nColumn), rectText,
                    DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        dc.Draw3dRect(rectClient, g_QelGlobalData.clrBtnHilite, g_QelGlobalData.clrBtnShadow);
    } else {
        // The column as a group-by box item in the group-by box look (its
        // image and header alignment), without a sort arrow; the look is
        // this drawing's alone.
        dc.SetTextColor(CQelPVisualManager::GetInstance()->GetGridDragHeaderTextColor(m_pGrid));
        CQelPGridColumnsInfo& columns = m_pGrid->GetColumnsInfo();
        columns.m_bGroupByBoxLook = TRUE;
        columns.DrawColumn(&dc, m_nColumn, rectClient, DragScaled(5), DragScaled(5), FALSE, TRUE, TRUE);
        columns.m_bGroupByBoxLook = FALSE;
    }
    dc.SelectObject(pOldFont);
}

BOOL CQelPHeaderItemDragWnd::OnEraseBkgnd(CDC*) { return TRUE; }

BOOL CQelPHeaderItemDragWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (m_bDropZone) return CWnd::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(NULL);
    return TRUE;
}
