// The commands list of the customization sheet.
#include <algorithm>

#include "CButtonsTextList.h"
#include "CQelPLocalResource.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarDropTarget.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CButtonsTextList, CListBox)

BEGIN_MESSAGE_MAP(CButtonsTextList, CListBox)
    ON_WM_ERASEBKGND()
    ON_WM_NCPAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {
// The cursor shown while a command is dragged out of the list (resource
// 16133 of the library; NULL while it is not among the resources).
HCURSOR DragCursor() {
    CQelPLocalResource scope;
    return (HCURSOR)::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(16133), IMAGE_CURSOR, 0, 0, LR_SHARED);
}
}  // namespace

CButtonsTextList::CButtonsTextList() : m_iItemHeight(0) {}

CButtonsTextList::~CButtonsTextList() {}

BOOL CButtonsTextList::IsInternalScrollBarThemed() const {
    return (g_QelGlobalData.dwThemedScrollBars & QelScrollBarMask_ListBox) != 0 &&
           g_QelGlobalData.bThemedBuiltInDialogs;
}

void CButtonsTextList::PreSubclassWindow() {
    TQelPInternalScrollBarWrapperWnd<CListBox>::PreSubclassWindow();
    CSize sizeImage;
    CQelPToolBar::GetMenuImageSize(sizeImage);
    m_iItemHeight = std::max((int)sizeImage.cy + 6, g_QelGlobalData.nTextHeightHorz);
    if (GetStyle() & LBS_OWNERDRAWFIXED) SetItemHeight(0, m_iItemHeight);
}

void CButtonsTextList::MeasureItem(LPMEASUREITEMSTRUCT lpMIS) {
    if (lpMIS != NULL && (int)lpMIS->itemHeight < m_iItemHeight) lpMIS->itemHeight = m_iItemHeight;
}

void CButtonsTextList::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    if (lpDIS == NULL || (int)lpDIS->itemID < 0) return;
    CQelPToolbarButton* pButton = (CQelPToolbarButton*)lpDIS->itemData;
    if (pButton == NULL) return;
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CRect rect = lpDIS->rcItem;

    CString strName;
    GetText((int)lpDIS->itemID, strName);
    const CString strSaved = pButton->m_strText;
    pButton->m_strText = strName;
    CQelPVisualManager::GetInstance()->OnDrawButtonsListItem(pDC, rect, FALSE);
    const BOOL bSelected = (lpDIS->itemState & ODS_SELECTED) && (lpDIS->itemState & ODS_FOCUS);
    pButton->DrawInCommandList(pDC, rect, bSelected);
    pButton->m_strText = strSaved;
}

BOOL CButtonsTextList::OnEraseBkgnd(CDC* pDC) {
    CRect rectClient;
    GetClientRect(rectClient);
    CQelPVisualManager::GetInstance()->OnDrawButtonsListItem(pDC, rectClient, FALSE);
    return TRUE;
}

void CButtonsTextList::OnNcPaint() {
    Default();
    if (((GetStyle() & WS_BORDER) || (GetExStyle() & WS_EX_CLIENTEDGE)) && g_QelGlobalData.bThemedBuiltInDialogs)
        CQelPVisualManager::GetInstance()->OnDrawWindowBorder(this);
}

void CButtonsTextList::OnLButtonDown(UINT nFlags, CPoint point) {
    Default();
    const int iSel = GetCurSel();
    if (iSel < 0) return;
    CRect rectItem;
    if (GetItemRect(iSel, rectItem) == LB_ERR || !rectItem.PtInRect(point)) return;
    CQelPToolbarButton* pButton = (CQelPToolbarButton*)GetItemData(iSel);
    if (pButton == NULL) return;

    SendMessage(WM_LBUTTONUP, nFlags, MAKELPARAM(point.x, point.y));
    COleDataSource source;
    pButton->m_bDragFromCollection = TRUE;
    const BOOL bWritten = pButton->WriteToDataSource(&source);
    pButton->m_bDragFromCollection = FALSE;
    if (!bWritten) return;
    if (HCURSOR hCursor = DragCursor()) ::SetCursor(hCursor);
    RunDrag(source, rectItem);
}

DROPEFFECT CButtonsTextList::RunDrag(COleDataSource& source, const CRect& rectItem) {
    CRect rectStart = rectItem;
    ClientToScreen(rectStart);
    return source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, rectStart, &QelToolbarDropSource);
}
