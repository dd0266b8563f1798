// The value-filter drop-down's window: the dialog in the band under the
// items, its size following the popup's.
#include <afxwin.h>

#include <algorithm>

#include "CQelPBaseFilterPopupMenu.h"
#include "QelGlobalData.h"
#include "QelMenuPlacement.h"
#include "qel/QelGridFilterResources.h"

namespace {

// What the popup's minimum height leaves of the dialog's height.
const int FilterDialogHeightSlack = 9;

}  // namespace

IMPLEMENT_DYNAMIC(CQelPBaseFilterPopupMenu, CQelPPopupMenu)

BEGIN_MESSAGE_MAP(CQelPBaseFilterPopupMenu, CQelPPopupMenu)
    ON_WM_CREATE()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_KEYDOWN()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CQelPBaseFilterPopupMenu::CQelPBaseFilterPopupMenu(UINT nApplyCommand, const CStringList& lstValues)
    : m_nDlgWidth(0), m_wndDlg(nApplyCommand, lstValues) {
    // The band the dialog takes, stretched to its height once it exists.
    SetLogo(0, QelLogoBottom, TRUE);
}

CQelPBaseFilterPopupMenu::~CQelPBaseFilterPopupMenu() {}

BOOL CQelPBaseFilterPopupMenu::PostFilterCommand(CWnd* pTarget, UINT nCommand) {
    if (pTarget == NULL || pTarget->GetSafeHwnd() == NULL) return FALSE;
    return pTarget->PostMessage(WM_COMMAND, nCommand);
}

int CQelPBaseFilterPopupMenu::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPPopupMenu::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_wndDlg.Create(IDD_QELP_GRID_FILTER_LIST, this)) return -1;
    m_wndDlg.ShowWindow(SW_SHOWNOACTIVATE);
    m_wndDlg.SetFont(&g_QelGlobalData.fontRegular);
    m_wndDlg.SetOwner(GetOwner());

    CRect rectDlg;
    m_wndDlg.GetWindowRect(rectDlg);
    CRect rectMenu;
    GetWindowRect(rectMenu);
    m_iLogoSize = rectDlg.Height();
    m_nDlgWidth = rectDlg.Width() + GetMenuBar()->GetImageColumnWidth();
    GetMenuBar()->m_iMinWidth = m_nDlgWidth;
    EnableResize(std::max(rectMenu.Width(), m_nDlgWidth),
                 rectMenu.Height() + rectDlg.Height() - FilterDialogHeightSlack);
    RecalcLayout(TRUE);
    return 0;
}

void CQelPBaseFilterPopupMenu::RecalcLayout(BOOL bNotify) {
    CQelPPopupMenu::RecalcLayout(bNotify);
    CQelPPopupMenuBar* pBar = GetMenuBar();
    if (m_wndDlg.GetSafeHwnd() == NULL || pBar->GetSafeHwnd() == NULL) return;
    pBar->AdjustLayout();

    CRect rect;
    GetClientRect(rect);
    const int nBorder = GetBorderSize();
    rect.DeflateRect(nBorder, nBorder);
    const int nShadow = GetShadowDepth();
    if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        rect.left += nShadow;
    else
        rect.right -= nShadow;
    rect.bottom -= nShadow;
    CRect rectBar;
    pBar->GetWindowRect(rectBar);
    ScreenToClient(rectBar);
    const CRect rectResize = GetResizeBarRect();
    if (!rectResize.IsRectEmpty()) {
        if (rectResize.top <= rect.top + 1)
            rect.top = rectResize.bottom;
        else
            rect.bottom = std::min(rect.bottom, rectResize.top);
    }
    rect.top = std::max<int>(rect.top, rectBar.bottom);
    rect.left += pBar->GetImageColumnWidth();
    m_wndDlg.SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    m_wndDlg.SetNoMenuItems(pBar->GetCount() == 0);
}

void CQelPBaseFilterPopupMenu::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
    if (m_bResizing && (lpwndpos->flags & SWP_NOSIZE) == 0) {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        m_iLogoSize = std::max(0, m_iLogoSize + lpwndpos->cy - rectWindow.Height());
        m_nDlgWidth += lpwndpos->cx - rectWindow.Width();
    }
    Default();
}

void CQelPBaseFilterPopupMenu::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_TAB && ::GetKeyState(VK_SHIFT) >= 0 && m_wndDlg.GetSafeHwnd() != NULL) {
        m_wndDlg.SetFocus();
        CQelPPopupMenuBar* pBar = GetMenuBar();
        pBar->OnChangeHot(-1);
        pBar->RedrawWindow();
        return;
    }
    CQelPPopupMenu::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CQelPBaseFilterPopupMenu::OnDestroy() {
    if (m_wndDlg.GetSafeHwnd() != NULL) m_wndDlg.DestroyWindow();
    CQelPPopupMenu::OnDestroy();
}
