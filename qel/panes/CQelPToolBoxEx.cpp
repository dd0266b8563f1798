// The toolbox in a tasks pane: its pages as window tasks, the search filter,
// the empty-result text and accessibility (see the header).
#include <oleacc.h>

#include "CQelPGlobalUtils.h"
#include "CQelPToolBoxEx.h"
#include "CQelPToolBoxPage.h"
#include "CQelPVisualManager.h"
#include "QelAccessibilityData.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPToolBoxEx, CQelPTasksPane)

BEGIN_MESSAGE_MAP(CQelPToolBoxEx, CQelPTasksPane)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CONTEXTMENU()
    ON_EN_CHANGE(CQelPToolBoxEx::SearchBoxId, &CQelPToolBoxEx::OnSearchTextChange)
END_MESSAGE_MAP()

namespace {

// The empty-result text keeps this many pixels from the pane's sides.
const int kToolBoxExEmptyTextMargin = 10;
// Pixels around the search box's text line, before DPI scaling.
const int kToolBoxExSearchBoxPadding = 4;

}  // namespace

CQelPToolBoxEx::CQelPToolBoxEx() : m_bSearchBox(FALSE) {
    for (QelTasksMetric nMetric : {QelTasksVertMargin, QelTasksHorzMargin, QelTasksGroupGap, QelTasksCaptionTextIndent,
                                   QelTasksCaptionVertOffset})
        SetMetric(nMetric, 0);
    m_bWindowTasksUseMetrics = FALSE;
    // Pages open and close animated even in a remote session.
    m_bAnimationEnabled = TRUE;
}

CQelPToolBoxEx::~CQelPToolBoxEx() {}

int CQelPToolBoxEx::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPTasksPane::OnCreate(lpCreateStruct) == -1) return -1;
    EnableScrollButtons(FALSE);
    return 0;
}

void CQelPToolBoxEx::OnSize(UINT nType, int cx, int cy) {
    CQelPTasksPane::OnSize(nType, cx, cy);
    RecalcLayout();
}

int CQelPToolBoxEx::GetDockingMode() const { return CQelPBaseControlBar::GetDockingMode(); }

// ---- Building ------------------------------------------------------------------------------------

int CQelPToolBoxEx::AddToolsPage(LPCTSTR lpszTitle, UINT uiBmpResID, CSize sizeImage, const CStringArray& tools,
                                 int nMode, CRuntimeClass* pPageClass) {
    if (GetSafeHwnd() == NULL) return -1;
    CQelPToolBoxPage* pPage = CQelPToolBoxPage::MakePage(pPageClass);
    if (pPage == NULL) return -1;
    pPage->m_pToolBoxEx = this;
    const UINT nID = CQelPToolBoxPage::FirstPageId + (UINT)GetPageCount();
    if (!pPage->BuildPage(lpszTitle, this, nID, uiBmpResID, sizeImage, tools, nMode)) return -1;
    const int nGroup = AddGroup(lpszTitle != NULL ? lpszTitle : _T(""));
    if (nGroup < 0 || AddWindow(nGroup, pPage->GetSafeHwnd(), pPage->GetRequiredHeight()) < 0) {
        pPage->DestroyWindow();
        return -1;
    }
    if (!m_strFilter.IsEmpty()) pPage->ApplyFilter(m_strFilter);
    RecalcLayout();
    return GetPageIndex(pPage);
}

BOOL CQelPToolBoxEx::EnableSearchBox(BOOL bEnable, LPCTSTR lpszPrompt, LPCTSTR lpszEmptyResult) {
    if (GetSafeHwnd() == NULL) return FALSE;
    if (!bEnable) {
        if (m_wndSearchBox.GetSafeHwnd() != NULL) {
            m_wndSearchBox.SetWindowText(_T(""));
            m_wndSearchBox.ShowWindow(SW_HIDE);
        }
        m_bSearchBox = FALSE;
        SetHeaderWindow(NULL);
        SetFilterText(NULL);
        RecalcAll(TRUE);
        return TRUE;
    }
    if (m_wndSearchBox.GetSafeHwnd() == NULL) {
        LOGFONT lf = {};
        g_QelGlobalData.fontRegular.GetLogFont(&lf);
        if (m_fontSearchBox.GetSafeHandle() == NULL) m_fontSearchBox.CreateFontIndirect(&lf);
        const int nHeight =
            g_QelGlobalData.nTextHeightHorz + 2 * g_QelGlobalUtils.ScaleByDPI(kToolBoxExSearchBoxPadding);
        if (!m_wndSearchBox.CreateEx(WS_EX_CLIENTEDGE, _T("EDIT"), _T(""),
                                     WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, CRect(0, 0, 100, nHeight),
                                     this, SearchBoxId))
            return FALSE;
        m_wndSearchBox.SetFont(&m_fontSearchBox);
    }
    m_wndSearchBox.EnableSearchMode(TRUE, lpszPrompt != NULL ? lpszPrompt : _T(""));
    m_wndSearchBox.ShowWindow(SW_SHOW);
    m_strEmptyResult = lpszEmptyResult != NULL ? lpszEmptyResult : _T("");
    m_bSearchBox = TRUE;
    SetHeaderWindow(m_wndSearchBox.GetSafeHwnd());
    RecalcAll(TRUE);
    return TRUE;
}

// ---- Pages --------------------------------------------------------------------------------------

CQelPToolBoxPage* CQelPToolBoxEx::GetGroupPage(int nGroup) const {
    const CQelPTasksPaneTask* pTask = GetTask(nGroup, 0);
    if (pTask == NULL || pTask->m_hwndTask == NULL) return NULL;
    return DYNAMIC_DOWNCAST(CQelPToolBoxPage, CWnd::FromHandlePermanent(pTask->m_hwndTask));
}

CQelPToolBoxPage* CQelPToolBoxEx::GetPage(int nIndex, BOOL bVisibleOnly) const {
    if (!bVisibleOnly || m_strFilter.IsEmpty()) return GetGroupPage(nIndex);
    int nVisible = 0;
    for (int nGroup = 0; nGroup < GetGroupCount(); nGroup++) {
        if (!GetGroup(nGroup)->m_bIsVisible) continue;
        if (nVisible++ == nIndex) return GetGroupPage(nGroup);
    }
    return NULL;
}

int CQelPToolBoxEx::GetPageCount(BOOL bVisibleOnly) const {
    if (!bVisibleOnly || m_strFilter.IsEmpty()) return GetGroupCount();
    int nVisible = 0;
    for (int nGroup = 0; nGroup < GetGroupCount(); nGroup++)
        if (GetGroup(nGroup)->m_bIsVisible) nVisible++;
    return nVisible;
}

int CQelPToolBoxEx::GetPageIndex(const CQelPToolBoxPage* pPage) const {
    if (pPage == NULL || pPage->GetSafeHwnd() == NULL) return -1;
    for (int nGroup = 0; nGroup < GetGroupCount(); nGroup++) {
        const CQelPTasksPaneTask* pTask = GetTask(nGroup, 0);
        if (pTask != NULL && pTask->m_hwndTask == pPage->GetSafeHwnd()) return nGroup;
    }
    return -1;
}

int CQelPToolBoxEx::GetSelectedPage() const {
    for (int nGroup = 0; nGroup < GetGroupCount(); nGroup++) {
        const CQelPToolBoxPage* pPage = GetGroupPage(nGroup);
        if (pPage != NULL && pPage->GetSelected() >= 0) return nGroup;
    }
    return -1;
}

BOOL CQelPToolBoxEx::HasVisibleGroup() const {
    for (int nGroup = 0; nGroup < GetGroupCount(); nGroup++)
        if (GetGroup(nGroup)->m_bIsVisible) return TRUE;
    return FALSE;
}

// ---- Layout and filter -------------------------------------------------------------------------------

void CQelPToolBoxEx::RecalcLayout() {
    // An icon page's height depends on the width the pane gives it, which the
    // pane's layout sets: a second pass follows when a height changed.
    for (int nPass = 0; nPass < 2; nPass++) {
        BOOL bChanged = FALSE;
        for (int nGroup = 0; nGroup < GetGroupCount(); nGroup++) {
            CQelPTasksPaneGroup* pGroup = GetGroup(nGroup);
            CQelPTasksPaneTask* pTask = GetTask(nGroup, 0);
            CQelPToolBoxPage* pPage = GetGroupPage(nGroup);
            if (pPage == NULL) continue;
            const int nHeight = pPage->GetRequiredHeight();
            if (pTask->m_nWindowHeight != nHeight || pGroup->m_bIsVisible != (nHeight > 0)) bChanged = TRUE;
            pTask->m_nWindowHeight = nHeight;
            pGroup->m_bIsVisible = nHeight > 0;
        }
        if (nPass > 0 && !bChanged) break;
        RecalcAll(TRUE);
    }
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CQelPToolBoxEx::SetFilterText(LPCTSTR lpszText) {
    m_strFilter = lpszText != NULL ? lpszText : _T("");
    m_strFilter.MakeUpper();
    m_strFilter.Trim();
    for (int nGroup = 0; nGroup < GetGroupCount(); nGroup++) {
        CQelPToolBoxPage* pPage = GetGroupPage(nGroup);
        if (pPage == NULL) continue;
        const BOOL bMatch = pPage->ApplyFilter(m_strFilter);
        CQelPTasksPaneGroup* pGroup = GetGroup(nGroup);
        if (bMatch && !m_strFilter.IsEmpty() && pGroup->m_bIsCollapsed) CollapseGroup(nGroup, FALSE, FALSE);
    }
    RecalcLayout();
}

void CQelPToolBoxEx::OnSearchTextChange() {
    CString strText;
    m_wndSearchBox.GetWindowText(strText);
    SetFilterText(strText);
}

void CQelPToolBoxEx::OnSetTaskWindowOffset(HWND hwndTask, int nOffset) {
    CQelPToolBoxPage* pPage = DYNAMIC_DOWNCAST(CQelPToolBoxPage, CWnd::FromHandlePermanent(hwndTask));
    if (pPage != NULL) pPage->SetPixelOffset(nOffset);
}

void CQelPToolBoxEx::OnFillBackground(CDC* pDC, CRect rectFill) {
    CQelPVisualManager::GetInstance()->OnFillBarBackground(pDC, this, rectFill, rectFill, FALSE);
    if (HasVisibleGroup() || m_strEmptyResult.IsEmpty()) return;
    CRect rectText = rectFill;
    rectText.top += rectText.Height() / 3;
    rectText.DeflateRect(kToolBoxExEmptyTextMargin, 0);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld = pDC->SetTextColor(g_QelGlobalData.clrThemeText);
    CFont* pOldFont = pDC->SelectObject(&g_QelGlobalData.fontRegular);
    pDC->DrawText(m_strEmptyResult, rectText, DT_CENTER | DT_WORDBREAK);
    pDC->SelectObject(pOldFont);
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
}

// ---- Clicks, menus and keys ----------------------------------------------------------------------------

void CQelPToolBoxEx::OnClickTool(int nPage, int) {
    CQelPToolBoxPage::PostClickToOwner(this);
    DeselectOtherPages(nPage);
}

int CQelPToolBoxEx::DeselectOtherPages(int nPage) {
    const int nCount = GetPageCount();
    for (int i = 0; i < nCount; i++) {
        CQelPToolBoxPage* pPage = GetPage(i);
        if (i == nPage || pPage == NULL) continue;
        pPage->SelectButton(-1);
        pPage->m_nHighlighted = -1;
        pPage->HighlightButton(-1);
    }
    return nCount;
}

void CQelPToolBoxEx::OnContextMenu(CWnd* pWnd, CPoint point) {
    CRect rectClient;
    GetClientRect(rectClient);
    ClientToScreen(rectClient);
    if (rectClient.PtInRect(point) && OnShowToolboxMenu(point.x, point.y, NULL, -1)) return;
    CQelPDockingControlBar::OnContextMenu(pWnd, point);
}

BOOL CQelPToolBoxEx::PreTranslateMessage(MSG* pMsg) {
    if (m_bSearchBox && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE &&
        pMsg->hwnd == m_wndSearchBox.GetSafeHwnd()) {
        // The box's change notice clears the filter.
        m_wndSearchBox.SetWindowText(_T(""));
        SetFocus();
        return TRUE;
    }
    return CQelPTasksPane::PreTranslateMessage(pMsg);
}

// ---- Accessibility ---------------------------------------------------------------------------------------

HRESULT CQelPToolBoxEx::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    m_nAccChildBase = UpdateAccChildBase() + (m_bSearchBox ? 1 : 0);
    *pcountChildren = m_nAccChildBase + GetActivePageGroupCount();
    return S_OK;
}

// The children: the navigation toolbar (while visible), the search box
// (while on), then the groups of the active page.
HRESULT CQelPToolBoxEx::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
    if (ppdispChild == NULL || varChild.vt != VT_I4) return E_INVALIDARG;
    *ppdispChild = NULL;
    const int nToolbar = UpdateAccChildBase();
    m_nAccChildBase = nToolbar + (m_bSearchBox ? 1 : 0);
    if (m_bSearchBox && varChild.lVal == m_nAccChildBase)
        return ::AccessibleObjectFromWindow(m_wndSearchBox.GetSafeHwnd(), (DWORD)OBJID_CLIENT, QEL_IID_IAccessible,
                                            (void**)ppdispChild);
    if (nToolbar == 1 && varChild.lVal == 1)
        return ::AccessibleObjectFromWindow(m_wndToolBar.GetSafeHwnd(), (DWORD)OBJID_CLIENT, QEL_IID_IAccessible,
                                            (void**)ppdispChild);
    if (CQelPTasksPaneGroup* pGroup = GetAccessibleGroup(varChild.lVal)) {
        *ppdispChild = pGroup->GetAccessible();
        (*ppdispChild)->AddRef();
    }
    return *ppdispChild != NULL ? S_OK : S_FALSE;
}
