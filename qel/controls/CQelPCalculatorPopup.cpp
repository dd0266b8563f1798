// The calculator's popup window (see the header).
#include <algorithm>

#include "CQelPCalculatorPopup.h"

IMPLEMENT_DYNAMIC(CQelPCalculatorPopup, CQelPPopupMenu)

BEGIN_MESSAGE_MAP(CQelPCalculatorPopup, CQelPPopupMenu)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {
// The calculator's control id inside the popup.
const UINT kCalculatorId = 1;
}  // namespace

CQelPCalculatorPopup::CQelPCalculatorPopup(double dblValue, UINT uiCmdID, CQelPEdit* pParentEdit)
    : m_wndCalculator(dblValue, uiCmdID, pParentEdit) {}

CQelPCalculatorPopup::~CQelPCalculatorPopup() {}

int CQelPCalculatorPopup::OnCreate(LPCREATESTRUCT) {
    if (Default() == -1) return -1;
    CWnd* pParent = GetParent();
    if (pParent != NULL && (pParent->GetExStyle() & WS_EX_LAYOUTRTL)) ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    // The popup opens without animation: the bar is created visible.
    if (!m_wndCalculator.CQelPToolBar::Create(this, WS_CHILD | WS_VISIBLE, kCalculatorId)) return -1;
    m_wndCalculator.m_pOwnerWnd = pParent;
    ActivatePopupMenu(GetTopLevelParent(), this);
    RecalcLayout(TRUE);
    return 0;
}

void CQelPCalculatorPopup::RecalcLayout(BOOL) {
    if (GetSafeHwnd() == NULL || m_wndCalculator.GetSafeHwnd() == NULL) return;
    const int b = GetBorderSize();
    m_iShadowSize = 0;  // sized here without the menus' drawn shadow
    CSize sizeBar = m_wndCalculator.CalcBarSize();
    CSize size(sizeBar.cx + 2 * b, sizeBar.cy + 2 * b);
    HMONITOR hMonitor = ::MonitorFromPoint(m_ptLocation, MONITOR_DEFAULTTONEAREST);
    MONITORINFO mi = {sizeof(mi)};
    CRect rectWork(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    if (::GetMonitorInfo(hMonitor, &mi)) rectWork = mi.rcWork;
    CPoint pt = m_ptLocation;
    pt.x = std::max((int)rectWork.left, std::min((int)pt.x, (int)rectWork.right - (int)size.cx));
    if (pt.y + size.cy > rectWork.bottom) pt.y = std::max((int)rectWork.top, (int)rectWork.bottom - (int)size.cy);
    m_FinalSize = size;
    SetWindowPos(NULL, pt.x, pt.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    m_wndCalculator.SetWindowPos(NULL, b, b, sizeBar.cx, sizeBar.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    m_wndCalculator.LayoutButtons();
}
