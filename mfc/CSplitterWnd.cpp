// CSplitterWnd: a static grid of panes (see afxext.h).
#include <afxext.h>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {
// The width of the bar between two panes.
const int kSplitterBar = 7;
}  // namespace

CSplitterWnd::CSplitterWnd() noexcept : m_cxSplitter(kSplitterBar), m_cySplitter(kSplitterBar), m_nRows(0), m_nCols(0) {
    for (int i = 0; i < kMaxRowsOrColumns; i++) m_rowInfo[i] = m_colInfo[i] = CRowColInfo{0, 0, 0};
}

CSplitterWnd::~CSplitterWnd() {}

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID) {
    if (pParentWnd == NULL || nRows < 1 || nCols < 1 || nRows > kMaxRowsOrColumns || nCols > kMaxRowsOrColumns)
        return FALSE;
    m_nRows = nRows;
    m_nCols = nCols;
    CString strClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    return CreateEx(0, strClass, NULL, dwStyle | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), pParentWnd, nID);
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext) {
    if (GetSafeHwnd() == NULL || row < 0 || row >= m_nRows || col < 0 || col >= m_nCols) return FALSE;
    if (pViewClass == NULL || !pViewClass->IsDerivedFrom(RUNTIME_CLASS(CWnd)) || GetPane(row, col) != NULL)
        return FALSE;
    m_rowInfo[row].nIdealSize = sizeInit.cy;
    m_colInfo[col].nIdealSize = sizeInit.cx;
    CWnd* pWnd = static_cast<CWnd*>(pViewClass->CreateObject());
    if (pWnd == NULL) return FALSE;
    // A view that fails to come into being deletes itself (PostNcDestroy).
    if (!pWnd->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, IdFromRowCol(row, col), pContext))
        return FALSE;
    RecalcLayout();
    return TRUE;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const {
    if (GetSafeHwnd() == NULL || row < 0 || row >= m_nRows || col < 0 || col >= m_nCols) return NULL;
    return GetDlgItem(IdFromRowCol(row, col));
}

BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol) {
    if (pWnd == NULL || pWnd->GetParent() != this) return FALSE;
    const int nOffset = pWnd->GetDlgCtrlID() - AFX_IDW_PANE_FIRST;
    const int row = nOffset / 16, col = nOffset % 16;
    if (nOffset < 0 || row >= m_nRows || col >= m_nCols) return FALSE;
    if (pRow != NULL) *pRow = row;
    if (pCol != NULL) *pCol = col;
    return TRUE;
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin) {
    if (row < 0 || row >= m_nRows) return;
    m_rowInfo[row].nIdealSize = cyIdeal;
    m_rowInfo[row].nMinSize = cyMin;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin) {
    if (col < 0 || col >= m_nCols) return;
    m_colInfo[col].nIdealSize = cxIdeal;
    m_colInfo[col].nMinSize = cxMin;
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const {
    cyCur = cyMin = 0;
    if (row < 0 || row >= m_nRows) return;
    cyCur = m_rowInfo[row].nCurSize;
    cyMin = m_rowInfo[row].nMinSize;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const {
    cxCur = cxMin = 0;
    if (col < 0 || col >= m_nCols) return;
    cxCur = m_colInfo[col].nCurSize;
    cxMin = m_colInfo[col].nMinSize;
}

// Each row (column) but the last takes its ideal size while room is left;
// the last takes the rest. A row squeezed below its minimum size gets none.
void CSplitterWnd::LayoutRowCol(CRowColInfo* pInfo, int nCount, int nLength, int nSplitter) {
    int nLeft = nLength;
    for (int i = 0; i < nCount; i++) {
        int nSize = (i == nCount - 1) ? nLeft : std::min(std::max(pInfo[i].nIdealSize, 0), nLeft);
        if (nSize < pInfo[i].nMinSize) nSize = 0;
        pInfo[i].nCurSize = std::max(nSize, 0);
        nLeft -= pInfo[i].nCurSize;
        if (i < nCount - 1) nLeft = std::max(nLeft - nSplitter, 0);
    }
}

void CSplitterWnd::RecalcLayout() {
    if (GetSafeHwnd() == NULL) return;
    CRect rectClient;
    GetClientRect(&rectClient);
    LayoutRowCol(m_rowInfo, m_nRows, rectClient.Height(), m_cySplitter);
    LayoutRowCol(m_colInfo, m_nCols, rectClient.Width(), m_cxSplitter);
    int y = 0;
    for (int row = 0; row < m_nRows; row++) {
        int x = 0;
        for (int col = 0; col < m_nCols; col++) {
            if (CWnd* pPane = GetPane(row, col))
                pPane->SetWindowPos(NULL, x, y, m_colInfo[col].nCurSize, m_rowInfo[row].nCurSize,
                                    SWP_NOZORDER | SWP_NOACTIVATE);
            x += m_colInfo[col].nCurSize + m_cxSplitter;
        }
        y += m_rowInfo[row].nCurSize + m_cySplitter;
    }
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}
