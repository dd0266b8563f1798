// The library's report list (see the header).
#include "CQelPDrawManager.h"
#include "CQelPListCtrl.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CQelPListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CQelPListCtrl, CListCtrl)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_NCPAINT()
    ON_MESSAGE(WM_PRINT, &CQelPListCtrl::OnPrint)
    ON_WM_SIZE()
    ON_WM_STYLECHANGED()
    ON_WM_SYSCOLORCHANGE()
    ON_MESSAGE(LVM_INSERTCOLUMNW, &CQelPListCtrl::OnInsertColumn)
    ON_MESSAGE(LVM_INSERTCOLUMNA, &CQelPListCtrl::OnInsertColumn)
    ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, &CQelPListCtrl::OnColumnClick)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CQelPListCtrl::OnCustomDraw)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLVMMODE, &CQelPListCtrl::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPListCtrl::OnChangeVisualManager)
END_MESSAGE_MAP()

CQelPListCtrl::CQelPListCtrl()
    : m_iSortedColumn(-1),
      m_bAscending(TRUE),
      m_bMarkSortedColumn(FALSE),
      m_clrSortedColumn(QelNoColor),
      m_hOldFont(NULL),
      m_bCreating(FALSE) {}

CQelPListCtrl::~CQelPListCtrl() {}

// ---- Colours ----------------------------------------------------------------

COLORREF CQelPListCtrl::GetBkColor() const {
    if (m_bVisualManagerStyle) {
        HBRUSH hBrush = CQelPVisualManager::GetInstance()->GetListControlBrush(const_cast<CQelPListCtrl*>(this));
        LOGBRUSH lb = {};
        if (hBrush != NULL && ::GetObject(hBrush, sizeof(lb), &lb)) return lb.lbColor;
        return ::GetSysColor(COLOR_WINDOW);
    }
    return CListCtrl::GetBkColor();
}

COLORREF CQelPListCtrl::GetMarkedColor() {
    return m_bVisualManagerStyle ? CQelPVisualManager::GetInstance()->GetListControlMarkedColor(this)
                                 : m_clrSortedColumn;
}

void CQelPListCtrl::UpdateMarkedColor() {
    m_clrSortedColumn = CQelPDrawManager::ScaleColorChannels(CListCtrl::GetBkColor(), 0.97, 0.97, 0.97);
}

COLORREF CQelPListCtrl::OnGetCellTextColor(int, int) {
    return m_bVisualManagerStyle ? CQelPVisualManager::GetInstance()->GetListControlTextColor(this)
                                 : CListCtrl::GetTextColor();
}

void CQelPListCtrl::EnableMarkSortedColumn(BOOL bMark, BOOL bRedraw) {
    m_bMarkSortedColumn = bMark;
    if (bRedraw && GetSafeHwnd() != NULL) RedrawWindow();
}

// ---- Set-up -----------------------------------------------------------------

BOOL CQelPListCtrl::InitHeader() {
    HWND hHeader = (HWND)SendMessage(LVM_GETHEADER);
    if (hHeader == NULL) hHeader = ::GetDlgItem(m_hWnd, 0);
    if (hHeader == NULL || m_wndHeader.GetSafeHwnd() != NULL) return hHeader != NULL;
    return m_wndHeader.SubclassWindow(hHeader);
}

BOOL CQelPListCtrl::InitList() {
    InitHeader();
    UpdateMarkedColor();
    if (m_wndHeader.GetSafeHwnd() != NULL)
        m_wndHeader.SendMessage(QelM_ONSETCONTROLVMMODE, (WPARAM)m_bVisualManagerStyle, 0);
    return TRUE;
}

void CQelPListCtrl::PreSubclassWindow() {
    TQelPInternalScrollBarWrapperWnd<CListCtrl>::PreSubclassWindow();
    // A window being created runs InitList from its WM_CREATE.
    if (!m_bCreating) InitList();
}

BOOL CQelPListCtrl::PreCreateWindow(CREATESTRUCT& cs) {
    m_bCreating = TRUE;
    return CListCtrl::PreCreateWindow(cs);
}

int CQelPListCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    m_bCreating = FALSE;
    if (CListCtrl::OnCreate(lpCreateStruct) == -1) return -1;
    return InitList() ? 0 : -1;
}

// ---- Sorting ----------------------------------------------------------------

int CALLBACK CQelPListCtrl::CompareProc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort) {
    CQelPListCtrl* pList = reinterpret_cast<CQelPListCtrl*>(lParamSort);
    int nResult = pList->OnCompareItems(lParam1, lParam2, pList->m_iSortedColumn);
    return pList->m_bAscending ? nResult : -nResult;
}

BOOL CQelPListCtrl::Sort(int iColumn, BOOL bAscending, BOOL bAdd) {
    HCURSOR hOld = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
    m_wndHeader.SetSortColumn(iColumn, bAscending, bAdd);
    m_iSortedColumn = iColumn;
    m_bAscending = bAscending;
    // LVM_SORTITEMS moves rows whenever the comparison answers unequal; a
    // comparison of 0 everywhere keeps the order (the list's sort is stable).
    BOOL bResult = SortItems(CompareProc, (DWORD_PTR)this);
    ::SetCursor(hOld);
    return bResult;
}

void CQelPListCtrl::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult) {
    NMLISTVIEW* pnm = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    int iColumn = pnm->iSubItem;
    BOOL bAscending = m_wndHeader.GetColumnState(iColumn) != 1;
    BOOL bAdd = (::GetAsyncKeyState(VK_SHIFT) & 0x8000) && m_wndHeader.IsMultipleSort();
    Sort(iColumn, bAscending, bAdd);
    *pResult = 0;
}

// ---- Drawing ----------------------------------------------------------------

void CQelPListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult) {
    NMLVCUSTOMDRAW* pcd = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    DWORD dwStage = pcd->nmcd.dwDrawStage;
    BOOL bReport = (GetStyle() & LVS_TYPEMASK) == LVS_REPORT;
    if (dwStage == CDDS_PREPAINT) {
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (dwStage == CDDS_ITEMPREPAINT && bReport) {
        *pResult = CDRF_NOTIFYSUBITEMDRAW;
        return;
    }
    if (dwStage == CDDS_ITEMPREPAINT || dwStage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
        int iItem = (int)pcd->nmcd.dwItemSpec;
        int iSubItem = (dwStage & CDDS_SUBITEM) ? pcd->iSubItem : 0;
        pcd->clrTextBk = OnGetCellBkColor(iItem, iSubItem);
        pcd->clrText = OnGetCellTextColor(iItem, iSubItem);
        if (iSubItem == m_iSortedColumn && m_bMarkSortedColumn && pcd->clrTextBk == GetBkColor())
            pcd->clrTextBk = GetMarkedColor();
        HFONT hFont = OnGetCellFont(iItem, iSubItem, pcd->nmcd.lItemlParam);
        if (hFont != NULL) {
            m_hOldFont = ::SelectObject(pcd->nmcd.hdc, hFont);
            *pResult = CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT;
        } else {
            *pResult = 0;
        }
        return;
    }
    if (dwStage == (CDDS_ITEMPOSTPAINT | CDDS_SUBITEM) || dwStage == CDDS_ITEMPOSTPAINT) {
        if (m_hOldFont != NULL) {
            ::SelectObject(pcd->nmcd.hdc, m_hOldFont);
            m_hOldFont = NULL;
        }
        *pResult = 0;
    }
}

BOOL CQelPListCtrl::OnEraseBkgnd(CDC* pDC) {
    CRect rectClient;
    GetClientRect(rectClient);
    BOOL bResult;
    if (m_bVisualManagerStyle) {
        HBRUSH hBrush = CQelPVisualManager::GetInstance()->GetListControlBrush(this);
        if (hBrush != NULL)
            ::FillRect(pDC->GetSafeHdc(), rectClient, hBrush);
        else
            pDC->FillSolidRect(rectClient, GetBkColor());
        bResult = TRUE;
    } else {
        bResult = CListCtrl::OnEraseBkgnd(pDC);
    }
    if (m_iSortedColumn >= 0 && m_bMarkSortedColumn && m_wndHeader.GetSafeHwnd() != NULL) {
        CRect rectItem;
        if (m_wndHeader.GetItemRect(m_iSortedColumn, rectItem)) {
            CRect rectBand(rectItem.left, rectClient.top, rectItem.right, rectClient.bottom);
            pDC->FillSolidRect(rectBand, GetMarkedColor());
        }
    }
    return bResult;
}

void CQelPListCtrl::OnNcPaint() {
    Default();
    if (m_bVisualManagerStyle && ((GetStyle() & WS_BORDER) || (GetExStyle() & WS_EX_CLIENTEDGE)))
        CQelPVisualManager::GetInstance()->OnDrawWindowBorder(this);
}

LRESULT CQelPListCtrl::OnPrint(WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = Default();
    if (m_bVisualManagerStyle && (lParam & PRF_NONCLIENT) &&
        ((GetStyle() & WS_BORDER) || (GetExStyle() & WS_EX_CLIENTEDGE))) {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        rectWindow.OffsetRect(-rectWindow.TopLeft());
        CQelPVisualManager::GetInstance()->OnDrawControlBorder(CDC::FromHandle((HDC)wParam), rectWindow, this, FALSE);
    }
    (void)lResult;
    return 0;
}

void CQelPListCtrl::OnSize(UINT nType, int cx, int cy) {
    CListCtrl::OnSize(nType, cx, cy);
    if (m_wndHeader.GetSafeHwnd() != NULL) m_wndHeader.RedrawWindow();
}

void CQelPListCtrl::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct) {
    CListCtrl::OnStyleChanged(nStyleType, lpStyleStruct);
    if (nStyleType == GWL_STYLE && (lpStyleStruct->styleNew & LVS_TYPEMASK) == LVS_REPORT &&
        (lpStyleStruct->styleOld & LVS_TYPEMASK) != LVS_REPORT && m_wndHeader.GetSafeHwnd() == NULL)
        InitHeader();
}

LRESULT CQelPListCtrl::OnInsertColumn(WPARAM, LPARAM) {
    LRESULT lResult = Default();
    // Wine's list view makes its header only with the first column of a
    // report view that was created hidden; it is subclassed then.
    if (m_wndHeader.GetSafeHwnd() == NULL && InitHeader())
        m_wndHeader.SendMessage(QelM_ONSETCONTROLVMMODE, (WPARAM)m_bVisualManagerStyle, 0);
    return lResult;
}

void CQelPListCtrl::OnSysColorChange() {
    CWnd::OnSysColorChange();
    UpdateMarkedColor();
    RedrawWindow();
}

LRESULT CQelPListCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM) {
    m_bVisualManagerStyle = (BOOL)wParam;
    if (m_wndHeader.GetSafeHwnd() != NULL) m_wndHeader.SendMessage(QelM_ONSETCONTROLVMMODE, wParam, 0);
    // Mode off gives the list the window colour back.
    CListCtrl::SetBkColor(m_bVisualManagerStyle ? GetBkColor() : ::GetSysColor(COLOR_WINDOW));
    return 0;
}

LRESULT CQelPListCtrl::OnChangeVisualManager(WPARAM, LPARAM) {
    if (m_bVisualManagerStyle) CListCtrl::SetBkColor(GetBkColor());
    return 0;
}

// ---- Wrapper hooks ----------------------------------------------------------

BOOL CQelPListCtrl::IsInternalScrollBarThemed() const {
    return m_bVisualManagerStyle && (g_QelGlobalData.dwThemedScrollBars & QelScrollBarMask_ListCtrl) != 0 &&
           (GetStyle() & LVS_AUTOARRANGE) == 0;
}

BOOL CQelPListCtrl::OnThumbTrack(int nBar, int nPos) {
    // The library's bar tracks the thumb itself: the system's track position
    // is not maintained, the position reached comes in nPos.
    SCROLLINFO si = {sizeof(si), SIF_POS};
    if (!::GetScrollInfo(m_hWnd, nBar, &si)) return FALSE;
    int nDelta = nPos - si.nPos;
    DWORD dwType = GetStyle() & LVS_TYPEMASK;
    if (nBar == SB_VERT && (dwType == LVS_REPORT || dwType == LVS_LIST)) {
        CRect rectItem;
        if (GetItemRect(0, rectItem, LVIR_BOUNDS)) nDelta *= rectItem.Height();
    }
    if (nBar == SB_HORZ)
        SendMessage(LVM_SCROLL, (WPARAM)nDelta, 0);
    else
        SendMessage(LVM_SCROLL, 0, (LPARAM)nDelta);
    return TRUE;
}

BOOL CQelPListCtrl::IsScrollInfoChangingMessage(UINT message, WPARAM, LPARAM) {
    if (message == WM_PAINT || message == WM_MOUSEWHEEL) return TRUE;
    if (message >= WM_KEYFIRST && message <= 0x109)
        return (SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE) & LVS_EX_DOUBLEBUFFER) != 0;
    return FALSE;
}
