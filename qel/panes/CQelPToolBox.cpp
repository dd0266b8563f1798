// The toolbox: its outlook bar, pages, clicks, row scrolling and
// accessibility (see the header).
#include <oleacc.h>

#include "CQelPOutlookWnd.h"
#include "CQelPToolBox.h"
#include "QelAccessibilityData.h"

IMPLEMENT_DYNCREATE(CQelPToolBox, CQelPDockingControlBar)

BEGIN_MESSAGE_MAP(CQelPToolBox, CQelPDockingControlBar)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

using namespace QelAccAnswer;

namespace {

// The bar style the toolbox gives its outlook bar: CBRS_ALIGN_LEFT,
// CBRS_FLYBY, CBRS_TOOLTIPS and CBRS_SIZE_DYNAMIC.
const DWORD kToolBoxBarStyle = CBRS_ALIGN_LEFT | CBRS_FLYBY | CBRS_TOOLTIPS | CBRS_SIZE_DYNAMIC;
static_assert(kToolBoxBarStyle == 0x1034, "the toolbox's bar style");

}  // namespace

CQelPToolBox::CQelPToolBox() {}

CQelPToolBox::~CQelPToolBox() {}

int CQelPToolBox::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPDockingControlBar::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_wndToolBoxBar.Create(_T(""), this, CRect(0, 0, 0, 0), 0, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 0,
                                (CCreateContext*)NULL))
        return -1;
    m_wndToolBoxBar.SetBarStyle(kToolBoxBarStyle);
    m_wndToolBoxBar.SetCaptionFollowsTab(FALSE);
    return 0;
}

void CQelPToolBox::OnSize(UINT nType, int cx, int cy) {
    CQelPDockingControlBar::OnSize(nType, cx, cy);
    RecalcLayout();
    RedrawWindow(NULL, NULL, RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CQelPToolBox::RecalcLayout() {
    if (m_wndToolBoxBar.GetSafeHwnd() == NULL) return;
    CRect rectClient;
    GetClientRect(rectClient);
    m_wndToolBoxBar.SetWindowPos(NULL, -1, -1, rectClient.Width(), rectClient.Height(),
                                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE, NULL);
    if (GetActivePageIndex() >= 0) UpdateScrollButtons(GetActivePageIndex());
}

// ---- Building ------------------------------------------------------------------------------------

int CQelPToolBox::AddToolsPage(LPCTSTR lpszTitle, UINT uiBmpResID, CSize sizeImage, const CStringArray& tools,
                               int nMode, CRuntimeClass* pPageClass) {
    CQelPOutlookWnd* pOutlook = GetOutlookWnd();
    if (pOutlook == NULL) return -1;
    CQelPToolBoxPage* pPage = CQelPToolBoxPage::MakePage(pPageClass);
    if (pPage == NULL) return -1;
    pPage->m_pToolBox = this;
    if (!pPage->BuildPage(lpszTitle, pOutlook, CQelPToolBoxPage::FirstPageId + (UINT)GetPageCount(), uiBmpResID,
                          sizeImage, tools, nMode))
        return -1;
    pOutlook->AddTab(pPage, lpszTitle != NULL ? lpszTitle : _T(""), (UINT)-1, FALSE);
    RecalcLayout();
    return GetPageIndex(pPage);
}

// ---- Pages -----------------------------------------------------------------------------------------

CQelPOutlookWnd* CQelPToolBox::GetOutlookWnd() const {
    return m_wndToolBoxBar.GetSafeHwnd() != NULL ? m_wndToolBoxBar.GetOutlookWnd() : NULL;
}

int CQelPToolBox::GetPageCount() const {
    const CQelPOutlookWnd* pOutlook = GetOutlookWnd();
    return pOutlook != NULL ? pOutlook->GetTabsNum() : 0;
}

CQelPToolBoxPage* CQelPToolBox::GetPage(int nIndex) const {
    const CQelPOutlookWnd* pOutlook = GetOutlookWnd();
    if (pOutlook == NULL || nIndex < 0 || nIndex >= pOutlook->GetTabsNum()) return NULL;
    return DYNAMIC_DOWNCAST(CQelPToolBoxPage, pOutlook->GetTabWnd(nIndex));
}

int CQelPToolBox::GetActivePageIndex() const {
    const CQelPOutlookWnd* pOutlook = GetOutlookWnd();
    return pOutlook != NULL ? pOutlook->GetActiveTab() : -1;
}

int CQelPToolBox::GetPageIndex(const CQelPToolBoxPage* pPage) const {
    const CQelPOutlookWnd* pOutlook = GetOutlookWnd();
    if (pOutlook == NULL || pPage == NULL || pPage->GetSafeHwnd() == NULL) return -1;
    for (int i = 0; i < pOutlook->GetTabsNum(); i++) {
        const CWnd* pWnd = pOutlook->GetTabWnd(i);
        if (pWnd != NULL && pWnd->GetSafeHwnd() == pPage->GetSafeHwnd()) return i;
    }
    return -1;
}

// ---- Clicks and scrolling ----------------------------------------------------------------------------

void CQelPToolBox::OnClickTool(int, int) { CQelPToolBoxPage::PostClickToOwner(this); }

void CQelPToolBox::UpdateScrollButtons(int) {
    CQelPToolBoxPage* pPage = GetActivePage();
    CQelPOutlookWnd* pOutlook = GetOutlookWnd();
    if (pPage == NULL || pOutlook == NULL) return;
    pOutlook->EnableScrollButtons(TRUE, pPage->GetScrollRows() > 0, pPage->GetHiddenRows() > 0);
}

void CQelPToolBox::ScrollActivePage(BOOL bDown) {
    CQelPToolBoxPage* pPage = GetActivePage();
    if (pPage == NULL) return;
    pPage->m_nScrollRows += bDown ? 1 : -1;
    pPage->RecalcButtons();
    UpdateScrollButtons(GetActivePageIndex());
}

// ---- Accessibility ------------------------------------------------------------------------------------

HRESULT CQelPToolBox::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    *pcountChildren = GetPageCount();
    return S_OK;
}

HRESULT CQelPToolBox::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
    if (ppdispChild == NULL) return E_INVALIDARG;
    *ppdispChild = NULL;
    if (varChild.vt != VT_I4 || varChild.lVal < 1) return E_INVALIDARG;
    const CQelPOutlookWnd* pOutlook = GetOutlookWnd();
    const CWnd* pPage =
        pOutlook != NULL && varChild.lVal <= pOutlook->GetTabsNum() ? pOutlook->GetTabWnd(varChild.lVal - 1) : NULL;
    if (pPage == NULL || pPage->GetSafeHwnd() == NULL) return S_FALSE;
    const HRESULT hr = ::AccessibleObjectFromWindow(pPage->GetSafeHwnd(), (DWORD)OBJID_CLIENT, QEL_IID_IAccessible,
                                                    (void**)ppdispChild);
    return SUCCEEDED(hr) && *ppdispChild != NULL ? S_OK : S_FALSE;
}

HRESULT CQelPToolBox::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    ::VariantInit(pvarChild);
    const HWND hUnder = ::WindowFromPoint(CPoint(xLeft, yTop));
    if (hUnder == NULL || hUnder == m_hWnd) {
        SetI4(pvarChild, CHILDID_SELF);
        return S_OK;
    }
    IDispatch* pDispatch = NULL;
    if (FAILED(::AccessibleObjectFromWindow(hUnder, (DWORD)OBJID_CLIENT, QEL_IID_IAccessible, (void**)&pDispatch)) ||
        pDispatch == NULL) {
        SetI4(pvarChild, CHILDID_SELF);
        return S_OK;
    }
    pvarChild->vt = VT_DISPATCH;
    pvarChild->pdispVal = pDispatch;
    return S_OK;
}
