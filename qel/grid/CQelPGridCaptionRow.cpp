// A caption row: its caption, its drawing and its archive record.
#include "CQelPGlobalUtils.h"
#include "CQelPGridCaptionRow.h"
#include "CQelPGridCtrl.h"
#include "CQelPVisualManager.h"
#include "QelNoColor.h"

IMPLEMENT_SERIAL(CQelPGridCaptionRow, CQelPGridRow, VERSIONABLE_SCHEMA | 1)

namespace {
// Child-list block size of a caption row.
const int GridCaptionRowBlockSize = 10;
// Inset of the caption from the row's sides (scaled).
const int GridCaptionInset = 3;
// DT_NOPREFIX | DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER.
const UINT GridCaptionFormat = DT_NOPREFIX | DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER;
}  // namespace

// Both constructors go through the group-row constructor and clear the
// group flag: a caption row is not a group.
CQelPGridCaptionRow::CQelPGridCaptionRow() : CQelPGridRow(CString(), 0, GridCaptionRowBlockSize) { m_bGroup = FALSE; }

CQelPGridCaptionRow::CQelPGridCaptionRow(const CString& strCaption, DWORD_PTR dwData)
    : CQelPGridRow(strCaption, dwData, GridCaptionRowBlockSize), m_strCaption(strCaption) {
    m_bGroup = FALSE;
}

CQelPGridCaptionRow::~CQelPGridCaptionRow() {}

void CQelPGridCaptionRow::WriteToArchive(CArchive& ar) {
    CQelPGridRow::WriteToArchive(ar);
    ar << m_strCaption;
}

BOOL CQelPGridCaptionRow::ReadFromArchive(CArchive& ar, BOOL bTestOnly) {
    ArchiveRecord record;
    ReadArchiveRecord(ar, record);
    CString strCaption;
    ar >> strCaption;
    if (bTestOnly) return TRUE;
    TakeArchiveRecord(record);
    m_strCaption = strCaption;
    return TRUE;
}

// ---- Drawing ----------------------------------------------------------------------------------

void CQelPGridCaptionRow::GetNameRect(CRect& rect, int) const {
    rect = m_Rect;
    if (m_pWndList == NULL) return;
    const int nScroll = m_pWndList->GetHorzScrollPos();
    const BOOL bFrozenScroll = nScroll > 0 && m_pWndList->GetColumnsInfo().GetFrozenColumns() > 0;
    if (m_pWndList->IsFixedGroupRows() || bFrozenScroll) rect.OffsetRect(nScroll, 0);
}

void CQelPGridCaptionRow::OnDrawName(CDC* pDC, CRect rect) {
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL) return;
    const COLORREF clrText = CQelPVisualManager::GetInstance()->OnDrawGridCaptionRow(pGrid, pDC, rect);
    rect.DeflateRect(g_QelGlobalUtils.ScaleByDPI(GridCaptionInset), 0);

    const COLORREF clrOld = clrText != QelNoColor ? pDC->SetTextColor(clrText) : pDC->GetTextColor();
    CFont* pOldFont = pDC->SelectObject(pGrid->GetBoldFont());
    pDC->DrawText(m_strCaption, rect, GridCaptionFormat);
    m_bNameIsTruncated = rect.Width() < pDC->GetTextExtent(m_strCaption).cx;
    pDC->SelectObject(pOldFont);
    pDC->SetTextColor(clrOld);
}
