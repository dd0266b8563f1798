// The column chooser's list: filling and sizing at creation, the entries'
// height and drawing (flat 3-D buttons, or the look's), and the press that
// drags an entry back to the grid's header.
#include <afxwin.h>

#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPGridColumnListBox.h"
#include "CQelPGridColumnsInfo.h"
#include "CQelPGridCtrl.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// Room above and below an entry's text.
const int ChooserEntryExtraHeight = 6;
// Room added to the widest text and around the list.
const int ChooserListMargin = 20;

}  // namespace

BEGIN_MESSAGE_MAP(CQelPGridColumnListBox, CListBox)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CQelPGridColumnListBox::CQelPGridColumnListBox(CQelPGridColumnsInfo& columns)
    : m_pColumns(&columns), m_bThemed(FALSE), m_clrText(QelNoColor) {}

CQelPGridColumnListBox::~CQelPGridColumnListBox() {}

CQelPGridCtrl* CQelPGridColumnListBox::GetGrid() const { return m_pColumns->GetOwnerGrid(); }

HFONT CQelPGridColumnListBox::GetListFont() const {
    CQelPGridCtrl* pGrid = GetGrid();
    HFONT hFont = pGrid != NULL ? pGrid->GetGridFontHandle() : NULL;
    return hFont != NULL ? hFont : CQelPGridCtrl::GetDefaultFont();
}

int CQelPGridColumnListBox::VisibleRowsFor(int nColumns) {
    if (nColumns <= 5) return 5;
    return nColumns <= 10 ? nColumns : 10;
}

int CQelPGridColumnListBox::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CListBox::OnCreate(lpCreateStruct) == -1) return -1;
    CClientDC dc(this);
    HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), GetListFont());
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    const int nColumns = m_pColumns->GetColumnCount(FALSE);
    const int nListHeight = (tm.tmHeight + ChooserEntryExtraHeight) * VisibleRowsFor(nColumns);

    CString strTitle;
    if (CWnd* pParent = GetParent()) pParent->GetWindowText(strTitle);
    int nWidth = dc.GetTextExtent(strTitle).cx + ChooserListMargin;
    for (int i = 0; i < nColumns; i++) {
        const CString strName = m_pColumns->GetColumnName(i);
        nWidth = std::max<int>(nWidth, dc.GetTextExtent(strName).cx);
        if (!m_pColumns->IsColumnVisible(i)) {
            const int nIndex = AddString(strName);
            if (nIndex >= 0) SetItemData(nIndex, (DWORD_PTR)i);
        }
    }
    if (CWnd* pParent = GetParent())
        pParent->SetWindowPos(NULL, -1, -1, ::GetSystemMetrics(SM_CXHSCROLL) + nWidth + ChooserListMargin,
                              nListHeight + ChooserListMargin, SWP_NOMOVE | SWP_NOZORDER);
    if (GetCount() == 0)
        ShowWindow(SW_HIDE);
    else if (!IsWindowVisible())
        ShowWindow(SW_SHOWNOACTIVATE);
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
    return 0;
}

void CQelPGridColumnListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMIS) {
    CClientDC dc(this);
    HGDIOBJ hOldFont = ::SelectObject(dc.GetSafeHdc(), GetListFont());
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
    lpMIS->itemHeight = tm.tmHeight + ChooserEntryExtraHeight;
}

BOOL CQelPGridColumnListBox::OnEraseBkgnd(CDC* pDC) {
    if (m_bThemed) {
        CRect rectClient;
        GetClientRect(rectClient);
        m_clrText = CQelPVisualManager::GetInstance()->OnFillGridGroupByBoxBackground(pDC, rectClient);
        return TRUE;
    }
    m_clrText = QelNoColor;
    return CListBox::OnEraseBkgnd(pDC);
}

void CQelPGridColumnListBox::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    if ((int)lpDIS->itemID < 0) return;
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    HGDIOBJ hOldFont = ::SelectObject(lpDIS->hDC, GetListFont());
    const int nColumn = (int)lpDIS->itemData;
    const CString strName = m_pColumns->GetColumnName(nColumn);
    pDC->SetBkMode(TRANSPARENT);
    COLORREF clrText = m_clrText != QelNoColor ? m_clrText : g_QelGlobalData.clrWindowText;

    CRect rect = lpDIS->rcItem;
    const BOOL bSelected = (lpDIS->itemState & ODS_SELECTED) != 0;
    if (m_bThemed) {
        const COLORREF clrLook =
            CQelPVisualManager::GetInstance()->OnDrawGridColumnChooserItem(GetGrid(), pDC, rect, bSelected);
        if (clrLook != QelNoColor) clrText = clrLook;
    } else {
        pDC->FillRect(rect, &g_QelGlobalData.brBtnFace);
        pDC->Draw3dRect(rect, g_QelGlobalData.clrBtnLight, g_QelGlobalData.clrBtnDkShadow);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, g_QelGlobalData.clrBtnHilite, g_QelGlobalData.clrBtnShadow);
    }
    pDC->SetTextColor(clrText);
    rect.DeflateRect(1, 1);
    CRect rectText = rect;
    rectText.DeflateRect(5, 0);
    pDC->DrawText(strName, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (!m_bThemed && bSelected) pDC->InvertRect(rect);
    ::SelectObject(lpDIS->hDC, hOldFont);
}

void CQelPGridColumnListBox::OnLButtonDown(UINT nFlags, CPoint point) {
    int nColumn = -1;
    CRect rectItem;
    for (int i = 0; i < GetCount(); i++) {
        CRect rect;
        if (GetItemRect(i, rect) == LB_ERR || !rect.PtInRect(point)) continue;
        nColumn = (int)GetItemData(i);
        rectItem = rect;
        break;
    }
    CListBox::OnLButtonDown(nFlags, point);
    CQelPGridCtrl* pGrid = GetGrid();
    if (nColumn < 0 || pGrid == NULL || pGrid->GetSafeHwnd() == NULL) return;
    MapWindowPoints(pGrid, rectItem);
    pGrid->m_ptHeaderDragStart = CPoint(0, 0);
    pGrid->StartHeaderDrag(nColumn, rectItem, FALSE, TRUE);
}

void CQelPGridColumnListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    CQelPGridCtrl* pGrid = GetGrid();
    if (nChar == VK_ESCAPE && pGrid != NULL && pGrid->GetTrackedHeaderColumn() >= 0) {
        pGrid->StopHeaderDrag(-1, -1, FALSE);
        return;
    }
    CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
}
