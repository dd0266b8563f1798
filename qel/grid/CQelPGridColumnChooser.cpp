// The column chooser's frame: creation with its trimmed system menu, the
// work-area check, sizing its list, hiding on close and the empty-list text.
// The list itself is CQelPGridColumnListBox.cpp; the grid's operations that
// show it and refill it are CQelPGridCtrlChooser.cpp.
#include <afxwin.h>

#include "CQelPGridColumnChooser.h"
#include "CQelPGridCtrl.h"
#include "CQelPLocalResource.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "qel/QelGridResources.h"

namespace {

// Style of the chooser's frame: a pop-up with a small caption and a system
// menu, moved as one frame, active while its owner is, its menu kept
// (WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_MOVEFRAME | MFS_SYNCACTIVE |
// MFS_BLOCKSYSMENU).
const DWORD ChooserFrameStyle = 0x80C81900;
// The list box inside: a hidden owner-drawn child with a vertical scroll
// bar, no strings and no integral height.
const DWORD ChooserListStyle = WS_CHILD | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT;
const UINT ChooserListId = 1;

CString ChooserString(UINT nId) {
    CQelPLocalResource localRes;
    CString str;
    if (!str.LoadString(nId)) str.Empty();
    return str;
}

}  // namespace

IMPLEMENT_DYNAMIC(CQelPGridColumnChooser, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CQelPGridColumnChooser, CMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_CLOSE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CQelPGridColumnChooser::CQelPGridColumnChooser(CQelPGridColumnsInfo& columns)
    : m_wndList(columns), m_pGrid(NULL), m_bIsEmpty(TRUE) {}

CQelPGridColumnChooser::~CQelPGridColumnChooser() {
    if (m_pGrid != NULL && m_pGrid->m_pColumnChooser == this) {
        m_pGrid->m_pColumnChooser = NULL;
        m_pGrid->m_bColumnChooserVisible = FALSE;
    }
}

BOOL CQelPGridColumnChooser::Create(CQelPGridCtrl* pGrid, const RECT& rect, CWnd* pParentWnd) {
    m_pGrid = pGrid;
    if (pGrid != NULL) m_strEmptyText = pGrid->GetColumnChooserEmptyText();

    LPCTSTR lpszClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    const CString strTitle = ChooserString(IDS_QELP_GRID_CHOOSER_TITLE);
    const DWORD dwExStyle =
        pParentWnd != NULL && pParentWnd->GetSafeHwnd() != NULL ? (pParentWnd->GetExStyle() & WS_EX_LAYOUTRTL) : 0;
    m_strTitle = strTitle;
    if (!CWnd::CreateEx(dwExStyle, lpszClass, strTitle, ChooserFrameStyle, rect.left, rect.top, rect.right - rect.left,
                        rect.bottom - rect.top, pParentWnd->GetSafeHwnd(), NULL))
        return FALSE;

    if (CMenu* pMenu = GetSystemMenu(FALSE)) {
        pMenu->DeleteMenu(SC_SIZE, MF_BYCOMMAND);
        pMenu->DeleteMenu(SC_MINIMIZE, MF_BYCOMMAND);
        pMenu->DeleteMenu(SC_MAXIMIZE, MF_BYCOMMAND);
        pMenu->DeleteMenu(SC_RESTORE, MF_BYCOMMAND);
        CQelPLocalResource localRes;
        CString strHide;
        if (strHide.LoadString(IDS_QELP_GRID_CHOOSER_HIDE)) {
            pMenu->DeleteMenu(SC_CLOSE, MF_BYCOMMAND);
            pMenu->AppendMenu(MF_STRING, SC_CLOSE, strHide);
        }
    }
    return TRUE;
}

int CQelPGridColumnChooser::GetListItemWidth() const {
    if (GetSafeHwnd() == NULL) return 0;
    CRect rect;
    GetWindowRect(rect);
    return rect.Width() - ::GetSystemMetrics(SM_CXHSCROLL);
}

int CQelPGridColumnChooser::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    CRect rectClient;
    GetClientRect(rectClient);
    if (!m_wndList.Create(ChooserListStyle, rectClient, this, ChooserListId)) return -1;
    m_bIsEmpty = m_wndList.GetCount() == 0;
    KeepInWorkArea();
    return 0;
}

void CQelPGridColumnChooser::KeepInWorkArea() {
    CRect rectWindow;
    GetWindowRect(rectWindow);
    CRect rectWork;
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    HMONITOR hMonitor = ::MonitorFromPoint(rectWindow.TopLeft(), MONITOR_DEFAULTTONEAREST);
    if (hMonitor != NULL && ::GetMonitorInfo(hMonitor, &mi))
        rectWork = mi.rcWork;
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);

    int x = rectWindow.left;
    if (rectWindow.left < rectWork.left)
        x = rectWork.left;
    else if (rectWindow.left + rectWindow.Width() > rectWork.right)
        x = rectWork.right - rectWindow.Width();
    int y = rectWindow.top;
    if (rectWindow.top < rectWork.top)
        y = rectWork.top;
    else if (rectWindow.top + rectWindow.Height() > rectWork.bottom)
        y = rectWork.bottom - rectWindow.Height();
    if (x != rectWindow.left || y != rectWindow.top)
        ::SetWindowPos(m_hWnd, HWND_TOP, x, y, -1, -1, SWP_NOSIZE | SWP_NOACTIVATE);
}

void CQelPGridColumnChooser::OnSize(UINT nType, int cx, int cy) {
    CMiniFrameWnd::OnSize(nType, cx, cy);
    if (m_wndList.GetSafeHwnd() != NULL)
        m_wndList.SetWindowPos(NULL, -1, -1, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CQelPGridColumnChooser::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
    CMiniFrameWnd::OnWindowPosChanged(lpwndpos);
    if (m_pGrid != NULL) {
        CRect rect;
        GetWindowRect(rect);
        m_pGrid->SetColumnChooserRect(rect);
    }
}

void CQelPGridColumnChooser::OnClose() {
    ShowWindow(SW_HIDE);
    if (m_pGrid == NULL) return;
    m_pGrid->m_bColumnChooserVisible = FALSE;
    m_pGrid->OnHideColumnChooser();
}

void CQelPGridColumnChooser::OnPaint() {
    CPaintDC dc(this);
    if (!m_bIsEmpty) return;
    CRect rectClient;
    GetClientRect(rectClient);
    COLORREF clrText = g_QelGlobalData.clrGrayedText;
    if (m_wndList.IsThemed()) {
        CQelPVisualManager::GetInstance()->OnFillGridGroupByBoxBackground(&dc, rectClient);
        clrText = CQelPVisualManager::GetInstance()->GetGrayedTextColor();
    } else {
        dc.FillRect(rectClient, &g_QelGlobalData.brBtnFace);
    }
    dc.SetTextColor(clrText);
    dc.SetBkMode(TRANSPARENT);
    CFont* pOldFont = dc.SelectObject(&g_QelGlobalData.fontRegular);

    CString strText = m_strEmptyText;
    if (strText.IsEmpty()) strText = ChooserString(IDS_QELP_GRID_CHOOSER_EMPTY);
    CRect rectText = rectClient;
    const int nTop = (rectClient.top + rectClient.bottom) / 2 - g_QelGlobalData.nTextHeightHorz / 2;
    if (nTop > rectText.top) rectText.top = nTop;
    dc.DrawText(strText, rectText, DT_CENTER | DT_WORDBREAK);
    dc.SelectObject(pOldFont);
}
