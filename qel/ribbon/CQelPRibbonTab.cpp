// The category tab (see the header).
#include <algorithm>

#include "CQelPMDIFrameWnd.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonTab.h"
#include "CQelPVisualManager.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CQelPRibbonTab, CQelPBaseRibbonElement)

CQelPRibbonTab::ClockFunc CQelPRibbonTab::m_pfnClock = &clock;

CQelPRibbonTab::CQelPRibbonTab() : m_bShowToolTip(FALSE) {}

CQelPRibbonTab::~CQelPRibbonTab() {}

HRESULT CQelPRibbonTab::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
    if (pszDefaultAction == NULL) return E_INVALIDARG;
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF) return S_FALSE;
    QelAccessibilityData data;
    FillAccessibilityData(NULL, data);
    *pszDefaultAction = data.m_strAccDefAction.AllocSysString();
    return S_OK;
}

HRESULT CQelPRibbonTab::accHitTest(long /*xLeft*/, long /*yTop*/, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    pvarChild->vt = VT_I4;
    pvarChild->lVal = CHILDID_SELF;
    return S_OK;
}

BOOL CQelPRibbonTab::FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) {
    CQelPBaseRibbonElement::FillAccessibilityData(pOwner, data);
    data.m_nAccHit = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
    CQelPRibbonBar* pBar = m_pParent != NULL ? m_pParent->GetParentRibbonBar() : NULL;
    const BOOL bMinimized = pBar != NULL && (pBar->GetHideFlags() & CQelPRibbonBar::HidePanels) != 0;
    if (!bMinimized) {
        if (m_pParent != NULL && m_pParent->IsActive()) data.m_nAccHit |= STATE_SYSTEM_SELECTED;
        data.m_strAccDefAction = L"Switch";
    } else {
        data.m_nAccHit |= STATE_SYSTEM_HASPOPUP;
        data.m_strAccDefAction = L"Open";
        if (IsDroppedDown()) {
            data.m_nAccHit |= STATE_SYSTEM_PRESSED | STATE_SYSTEM_SELECTED;
            data.m_strAccDefAction = L"Close";
        }
    }
    if (IsFocused()) data.m_nAccHit |= STATE_SYSTEM_FOCUSED;
    if (m_pParent != NULL) data.m_strAccName = m_pParent->GetDisplayName();
    data.m_nAccRole = ROLE_SYSTEM_PAGETAB;
    data.m_strAccKeys = L"Alt, " + m_strKeys;
    return TRUE;
}

CString CQelPRibbonTab::GetToolTipText() const {
    if (!m_bShowToolTip || m_pParent == NULL) return CString();
    CString strName = m_pParent->GetDisplayName();
    strName.Remove(L'&');
    return strName;
}

CRect CQelPRibbonTab::GetTextRect(CDC* pDC, const CString& strName, UINT uiPrefixFlag) const {
    CRect rectText(0, 0, 0, 0);
    pDC->DrawText(strName, rectText, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER | uiPrefixFlag);
    const int cxText = rectText.Width();
    rectText = m_rect;
    rectText.DeflateRect(std::max<int>(4, (m_rect.Width() - cxText) / 2), 0);
    // The look's top margin of tab texts and panels.
    rectText.top += CQelPVisualManager::GetInstance()->GetRibbonCategoryTopMargin();
    return rectText;
}

void CQelPRibbonTab::OnDraw(CDC* pDC) {
    if (m_rect.IsRectEmpty() || m_pParent == NULL) return;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const COLORREF clrText = pLook->OnDrawRibbonCategoryTab(pDC, this, m_pParent->IsActive());
    const CString strName = m_pParent->GetDisplayName();
    if (strName.IsEmpty()) return;
    const CRect rectText = GetTextRect(pDC, strName, DT_NOPREFIX);
    const COLORREF clrOld = clrText != QelNoColor ? pDC->SetTextColor(clrText) : pDC->GetTextColor();
    DoDrawText(pDC, strName, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    pDC->SetTextColor(clrOld);
}

void CQelPRibbonTab::Redraw() {
    CQelPRibbonBar* pBar = m_pParent != NULL ? m_pParent->GetParentRibbonBar() : NULL;
    if (m_rect.IsRectEmpty() || pBar == NULL || pBar->GetSafeHwnd() == NULL) return;
    CRect rect = m_rect;
    rect.InflateRect(10, 10);
    pBar->RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPRibbonTab::OnLButtonDown(CPoint /*point*/) {
    CQelPRibbonBar* pBar = m_pParent != NULL ? m_pParent->GetParentRibbonBar() : NULL;
    if (pBar == NULL) return;
    // A minimized ribbon drops the category down instead.
    if (pBar->IsMinimized() && !pBar->ActivatesTabsDirectly() && m_pParent->GetParentMenuBar() == NULL) {
        pBar->ShowCategoryPopup(m_pParent);
        return;
    }
    pBar->SetActiveCategory(m_pParent);
    CQelPMDIFrameWnd::ReactivateDetachedFrame();
}

void CQelPRibbonTab::OnLButtonDblClk(CPoint /*point*/) {
    CQelPRibbonBar* pBar = m_pParent != NULL ? m_pParent->GetParentRibbonBar() : NULL;
    if (pBar == NULL || !m_pParent->IsActive()) return;
    // The second click of the click that activated the category.
    const clock_t elapsed = Clock() - m_pParent->GetActivationTime();
    if ((long long)elapsed * 1000 / CLOCKS_PER_SEC < (long long)::GetDoubleClickTime()) return;
    if (!pBar->IsMinimizeAllowed()) return;
    const BOOL bMinimized = (pBar->GetHideFlags() & CQelPRibbonBar::HidePanels) != 0;
    // A minimized ribbon's open popup goes before the ribbon is restored.
    if (bMinimized && IsDroppedDown()) ClosePopupMenu();
    m_pParent->SetMinimizedState(bMinimized);
    if (pBar->GetSafeHwnd() == NULL) return;
    CFrameWnd* pFrame = pBar->GetParentFrame();
    if (pFrame != NULL) pFrame->RecalcLayout(TRUE);
    pBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE);
    if (pFrame != NULL) pFrame->SendMessage(QelM_ON_TOGGLE_RIBBON_MINIMIZE_STATE, !bMinimized, 0);
}

void CQelPRibbonTab::OnAccDefaultAction() {
    CQelPRibbonBar* pBar = m_pParent != NULL ? m_pParent->GetParentRibbonBar() : NULL;
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return;
    if (pBar->IsMinimized() && !pBar->ActivatesTabsDirectly()) {
        // A minimized ribbon opens the category as a click on the tab does.
        const CPoint pt = m_rect.TopLeft();
        pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        pBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        return;
    }
    pBar->SetActiveCategory(m_pParent);
}

// --- key tip ----------------------------------------------------------------

CRect CQelPRibbonTab::GetKeyTipRect(CDC* pDC, BOOL /*bIsMenu*/) {
    const CSize sizeKeyTip = GetKeyTipSize(pDC);
    if (sizeKeyTip == CSize(0, 0) || m_rect.IsRectEmpty() || m_pParent == NULL) return CRect(0, 0, 0, 0);
    const CRect rectText = GetTextRect(pDC, m_pParent->GetDisplayName(), 0);
    const int x = rectText.CenterPoint().x - sizeKeyTip.cx / 2;
    const int y = rectText.bottom - 2;
    return CRect(x, y, x + sizeKeyTip.cx, y + sizeKeyTip.cy);
}

BOOL CQelPRibbonTab::OnKey(BOOL /*bIsMenuKey*/) {
    if (IsDisabled() || m_pParent == NULL) return FALSE;
    if (m_pParent->GetParentMenuBar() != NULL) return TRUE;
    CQelPRibbonBar* pBar = m_pParent->GetParentRibbonBar();
    if (pBar == NULL) return FALSE;
    // A minimized ribbon drops the category down: its popup shows the key
    // tips on its first command update.
    if (pBar->IsMinimized() && !pBar->ActivatesTabsDirectly()) {
        pBar->ShowCategoryPopup(m_pParent);
        return FALSE;
    }
    pBar->SetActiveCategory(m_pParent);
    // The category's own key tips follow on a shown ribbon, unless the bar
    // holds them back.
    if (!pBar->IsMinimized() && !pBar->IsHoldKeyTips()) pBar->EnterKeyTipLevel(m_pParent, FALSE);
    return FALSE;
}

// --- accessibility ----------------------------------------------------------

HRESULT CQelPRibbonTab::get_accParent(IDispatch** ppdispParent) {
    if (ppdispParent == NULL) return E_INVALIDARG;
    *ppdispParent = NULL;
    CQelPRibbonBar* pBar = m_pParent != NULL ? m_pParent->GetParentRibbonBar() : NULL;
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return E_INVALIDARG;
    *ppdispParent = pBar->GetTabRow().GetAccessible();
    (*ppdispParent)->AddRef();
    return S_OK;
}

CQelPRibbonTab* CQelPRibbonTab::GetNeighbourTab(BOOL bNext) const {
    CQelPRibbonBar* pBar = m_pParent != NULL ? m_pParent->GetParentRibbonBar() : NULL;
    if (pBar == NULL) return NULL;
    const int nIndex = pBar->GetCategoryIndex(m_pParent);
    if (nIndex < 0) return NULL;
    // The neighbours are the tab row's: the tabs of the categories the bar
    // shows (print preview, the display mask and customization hide others).
    const int nStep = bNext ? 1 : -1;
    for (int i = nIndex + nStep; i >= 0 && i < pBar->GetCategoryCount(); i += nStep) {
        CQelPRibbonCategory* pCategory = pBar->GetCategory(i);
        if (pBar->IsCategoryShown(pCategory)) return &pCategory->GetTab();
    }
    return NULL;
}

HRESULT CQelPRibbonTab::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) {
    if (pvarEndUpAt == NULL || varStart.vt != VT_I4) return E_INVALIDARG;
    ::VariantInit(pvarEndUpAt);
    if (varStart.lVal != CHILDID_SELF) return S_FALSE;
    CQelPRibbonTab* pTab = NULL;
    if (navDir == NAVDIR_LEFT || navDir == NAVDIR_PREVIOUS)
        pTab = GetNeighbourTab(FALSE);
    else if (navDir == NAVDIR_RIGHT || navDir == NAVDIR_NEXT)
        pTab = GetNeighbourTab(TRUE);
    if (pTab == NULL) return S_FALSE;
    pvarEndUpAt->vt = VT_DISPATCH;
    pvarEndUpAt->pdispVal = pTab->GetAccessible();
    pvarEndUpAt->pdispVal->AddRef();
    return S_OK;
}
