#include <commctrl.h>

#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "GridTestOwner.h"
#include "QelRegisteredMessages.h"

namespace {
const UINT_PTR GridOwnerSubclassId = 0x6D1D;
}

GridOwner::GridOwner() : recorder_(window_.Hwnd()) {
    SetWindowSubclass(window_.Hwnd(), Proc, GridOwnerSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

GridOwner::~GridOwner() { RemoveWindowSubclass(window_.Hwnd(), Proc, GridOwnerSubclassId); }

bool GridOwner::IsGridMessage(UINT msg) {
    for (UINT id : {QelM_GRID_ADJUST_LAYOUT, QelM_GRID_BEGINDRAG, QelM_GRID_COLUMN_BTN_CLICK, QelM_GRID_COLUMN_CLICK,
                    QelM_GRID_FIND_RESULT, QelM_GRID_HEADERCHECKBOX_CLICK, QelM_GRID_ITEM_BEGININPLACEEDIT,
                    QelM_GRID_ITEM_CHANGED, QelM_GRID_ITEM_DBLCLICK, QelM_GRID_ITEM_ENDINPLACEEDIT,
                    QelM_GRID_ON_HIDE_COLUMNCHOOSER, QelM_GRID_ROW_CHECKBOX_CLICK, QelM_GRID_SCALE_CHANGED,
                    QelM_GRID_SEL_CHANGED})
        if (msg == id) return true;
    return false;
}

LRESULT CALLBACK GridOwner::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR ref) {
    GridOwner* self = reinterpret_cast<GridOwner*>(ref);
    if (msg != WM_NOTIFY && !IsGridMessage(msg)) return DefSubclassProc(hwnd, msg, wParam, lParam);

    Notice notice = {};
    notice.msg = msg;
    notice.wParam = wParam;
    notice.lParam = lParam;
    if (msg != WM_NOTIFY) {
        if ((msg == QelM_GRID_ITEM_CHANGED || msg == QelM_GRID_ITEM_BEGININPLACEEDIT ||
             msg == QelM_GRID_ITEM_ENDINPLACEEDIT) &&
            lParam != 0)
            notice.item = *reinterpret_cast<const QelP_GRID_ITEM_INFO*>(lParam);
        if (msg == QelM_GRID_FIND_RESULT && lParam != 0) {
            const auto* pFind = reinterpret_cast<const QelP_GRID_FIND_RESULT_INFO*>(lParam);
            notice.find = *pFind;
            notice.findText = pFind->lpszText != NULL ? pFind->lpszText : _T("");
            notice.find.lpszText = NULL;
        }
        self->notices_.push_back(notice);
        return DefSubclassProc(hwnd, msg, wParam, lParam);
    }
    notice.hdr = *reinterpret_cast<const NMHDR*>(lParam);
    QelP_GRID_VIRTUAL_DATA* pData = NULL;
    if (notice.hdr.code == QelGridVirtualDataCode) {
        pData = reinterpret_cast<QelP_GRID_VIRTUAL_DATA*>(lParam);
        memcpy(&notice.data, pData, sizeof(notice.data));
        VariantInit(&notice.data.varValue);
    }
    if ((int)notice.hdr.code == -100 || (int)notice.hdr.code == -101)
        notice.range = *reinterpret_cast<const QelP_GRID_SEL_RANGE_NOTIFY*>(lParam);
    // Recorded before it is answered: an answer may ask the grid again.
    self->notices_.push_back(notice);
    if (pData != NULL && self->answer) return self->answer(*pData);
    return 0;
}

std::vector<GridOwner::Notice> GridOwner::NoticesOf(UINT msg) const {
    std::vector<Notice> found;
    for (const Notice& n : notices_)
        if (n.msg == msg) found.push_back(n);
    return found;
}

std::vector<QelP_GRID_VIRTUAL_DATA> GridOwner::Requests() const {
    std::vector<QelP_GRID_VIRTUAL_DATA> found;
    for (const Notice& n : notices_)
        if (n.msg == WM_NOTIFY && n.hdr.code == QelGridVirtualDataCode) found.push_back(n.data);
    return found;
}

std::vector<GridOwner::Notice> GridOwner::RangeNotices() const {
    std::vector<Notice> found;
    for (const Notice& n : notices_)
        if (n.msg == WM_NOTIFY && ((int)n.hdr.code == -100 || (int)n.hdr.code == -101)) found.push_back(n);
    return found;
}

void GridOwner::Clear() { notices_.clear(); }

BOOL TestGrid::CreateIn(CWnd* pParent, int cx, int cy, UINT nID) {
    return Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, cy), pParent, nID);
}

void TestGrid::AddColumns(int nCount, int nWidth) {
    for (int i = 0; i < nCount; i++) {
        CString strName;
        strName.Format(_T("C%d"), i);
        InsertColumn(GetColumnCount(), strName, nWidth);
    }
}

void TestGrid::AddRows(int nRows) {
    for (int i = 0; i < nRows; i++) AddRow(CreateRow(GetColumnCount()), FALSE);
}

void TestGrid::MakeActive(CQelPGridRow* pRow, int nColumn) {
    m_idActive = CQelPGridCellId(pRow->GetRowId(), nColumn);
    m_idLastSel = m_idActive;
    m_pSelRow = m_pLastSelRow = pRow;
    m_pSelItem = m_pLastSelItem = pRow->GetItem(nColumn);
}

std::vector<int> TestGrid::RowIds() {
    std::vector<int> ids;
    for (POSITION pos = m_lstItems.GetHeadPosition(); pos != NULL;) ids.push_back(m_lstItems.GetNext(pos)->GetRowId());
    return ids;
}

int GridInputSeams::beeps = 0;

namespace {
BOOL WINAPI CountBeep(UINT) {
    GridInputSeams::beeps++;
    return TRUE;
}
}  // namespace

GridInputSeams::GridInputSeams()
    : savedKeyState_(CQelPGridCtrl::s_pfnGetAsyncKeyState), savedBeep_(CQelPGridCtrl::s_pfnMessageBeep) {
    CQelPGridCtrl::s_pfnGetAsyncKeyState = ::GetKeyState;
    CQelPGridCtrl::s_pfnMessageBeep = CountBeep;
    beeps = 0;
}

GridInputSeams::~GridInputSeams() {
    CQelPGridCtrl::s_pfnGetAsyncKeyState = savedKeyState_;
    CQelPGridCtrl::s_pfnMessageBeep = savedBeep_;
}

void PumpPreTranslated() {
    MSG msg;
    for (int i = 0; i < 1000 && ::PeekMessageW(&msg, NULL, 0, 0, PM_NOREMOVE); i++) AfxPumpMessage();
}

CPoint TestGrid::CellCenter(int nRow, int nColumn) { return GetRow(nRow)->GetItem(nColumn)->GetRect().CenterPoint(); }

CRect TestGrid::GroupByBoxItemRect(int nPos) {
    CRect rectClient;
    GetClientRect(rectClient);
    rectClient.bottom = rectClient.top + GetGroupByBoxHeight();
    CClientDC dc(this);
    CFont* pOldFont = SelectGridFont(&dc);
    CArray<CRect, CRect&> arrRects;
    CArray<int, int> arrColumns;
    GetGroupByBoxItemRects(&dc, rectClient, arrRects, arrColumns);
    dc.SelectObject(pOldFont);
    return nPos < arrRects.GetSize() ? arrRects[nPos] : CRect();
}

void PrintTo(const CQelPGridRange& range, std::ostream* os) {
    *os << "(" << range.m_nLeft << ", " << range.m_nTop << ", " << range.m_nRight << ", " << range.m_nBottom << ")";
}

void PrintTo(const CQelPGridCellId& id, std::ostream* os) { *os << "(" << id.m_nRow << ", " << id.m_nColumn << ")"; }
