// The tabbed toolbar (see CQelPTabbedToolbar.h).
#include "CQelPDockBar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPTabWnd.h"
#include "CQelPTabbedToolbar.h"
#include "QelGlobalData.h"

IMPLEMENT_SERIAL(CQelPTabbedToolbar, CQelPToolBar, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CQelPTabbedToolbar, CQelPToolBar)
    ON_WM_CREATE()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

namespace {
// The tab window's id, style and strip location.
const UINT kTabWndId = 101;
const int kTabStyle = 0;
const int kTabLocation = 1;
// The left and right alignments and borders a tabbed toolbar never has.
const DWORD kHorizontalOnlyMask = 0xFFFFAAFF;
}  // namespace

CQelPTabbedToolbar::CQelPTabbedToolbar() : m_pTabWnd(NULL) {
    m_cxLeftBorder = m_cxRightBorder = m_cyTopBorder = m_cyBottomBorder = 0;
}

CQelPTabbedToolbar::~CQelPTabbedToolbar() {
    delete m_pTabWnd;
    m_pTabWnd = NULL;
}

BOOL CQelPTabbedToolbar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID, DWORD dwControlBarStyle) {
    if (pParentWnd == NULL || pParentWnd->GetSafeHwnd() == NULL) return FALSE;
    if (dwControlBarStyle & 0x1) dwStyle |= CBRS_GRIPPER;
    dwStyle &= kHorizontalOnlyMask;
    SetBarStyle(dwStyle & CBRS_ALL);
    SetBarAlignment(dwStyle & CBRS_ALIGN_ANY);
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);
    const CString strClass = g_QelGlobalData.RegisterWindowClass(_T("QelPTabbedToolBar"));
    return CQelPControlBar::CreateEx(0, strClass, NULL, dwStyle, CRect(0, 0, 0, 0), pParentWnd, nID, dwControlBarStyle,
                                     NULL);
}

int CQelPTabbedToolbar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // The toolbar's own creation steps do not run for this bar.
    if (CQelPBaseToolBar::OnCreate(lpCreateStruct) == -1) return -1;
    m_pTabWnd = new CQelPTabWnd;
    const CRect rect(0, 0, lpCreateStruct->cx, lpCreateStruct->cy);
    if (!m_pTabWnd->Create(kTabStyle, rect, this, kTabWndId, kTabLocation, FALSE)) {
        delete m_pTabWnd;
        m_pTabWnd = NULL;
        return -1;
    }
    m_pTabWnd->m_bAutoDestroyWindow = FALSE;
    m_pTabWnd->SetHideSingleTab(FALSE);
    m_pTabWnd->m_bEnableWrapping = FALSE;
    m_pTabWnd->m_bEnableTabSwap = FALSE;
    QelAllToolbars.AddTail(this);
    return 0;
}

void CQelPTabbedToolbar::OnNcDestroy() {
    CQelPToolBar::OnNcDestroy();
    delete m_pTabWnd;
    m_pTabWnd = NULL;
}

BOOL CQelPTabbedToolbar::AddTab(CQelPControlBar* pNewBar, BOOL bVisible, BOOL bSetActive, BOOL bDetachable) {
    if (m_pTabWnd == NULL || m_pTabWnd->GetSafeHwnd() == NULL || pNewBar == NULL || pNewBar->GetSafeHwnd() == NULL)
        return FALSE;
    pNewBar->SetParent(m_pTabWnd);
    pNewBar->SetOwner(FindParentFrame(this));
    CString strLabel;
    pNewBar->GetWindowText(strLabel);
    pNewBar->SetBarStyle(pNewBar->GetBarStyle() & ~CBRS_GRIPPER);
    m_pTabWnd->AddTab(pNewBar, strLabel, (UINT)-1, bDetachable);
    const int iLast = m_pTabWnd->GetTabsNum() - 1;
    if (bSetActive) m_pTabWnd->SetActiveTab(iLast);
    m_pTabWnd->ShowTab(iLast, bVisible, TRUE, FALSE);
    RecalcLayout();
    return TRUE;
}

CSize CQelPTabbedToolbar::CalcFixedLayout(BOOL, BOOL bHorz) {
    if (m_pTabWnd == NULL || m_pTabWnd->GetSafeHwnd() == NULL) return CSize(0, 0);
    CRect rectTabs;
    m_pTabWnd->GetWindowRect(&rectTabs);
    CRect rectInside(0, 0, 0, 0);
    CalcInsideRect(rectInside, bHorz);
    return CSize(rectTabs.Width() - rectInside.Width(), rectTabs.Height() - rectInside.Height());
}

void CQelPTabbedToolbar::RecalcLayout() {
    if (m_pTabWnd != NULL && m_pTabWnd->GetSafeHwnd() != NULL) {
        CSize sizeMax;
        m_pTabWnd->GetMaxWindowSize(sizeMax);
        const int nBorder = m_pTabWnd->GetTabBorderSize();
        const int nTabsHeight = m_pTabWnd->GetTabsHeight();
        CRect rectOld;
        m_pTabWnd->GetWindowRect(&rectOld);
        const int cx = sizeMax.cx + 2 * nBorder;
        const int cy = sizeMax.cy + 2 * nBorder + nTabsHeight + 2;
        m_pTabWnd->SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        m_pTabWnd->RecalcLayout();
        if (cx != rectOld.Width()) StretchBar(cx - rectOld.Width(), NULL);
        // The dock bar makes room for the new size; a floating bar's mini
        // frame fits itself to it; otherwise the frame lays out its bars.
        if (CQelPDockBar* pDockBar = GetParentDockBar())
            pDockBar->AdjustDockingLayout();
        else if (CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE))
            pMiniFrame->SizeToContent();
        else if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->RecalcLayout();
    }
    CQelPToolBar::RecalcLayout();
}
