// The ribbon's application button.
#include <algorithm>

#include "CQelPRibbonBackstageViewPanel.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonMainButton.h"
#include "CQelPRibbonMainPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPRibbonMainButton, CQelPRibbonButton)

namespace {
// The gap above the first row of a backstage view panel, below the
// application button.
const int kBackstageTopOffset = 6;
}  // namespace

CQelPRibbonMainButton::CQelPRibbonMainButton() : m_sizeScenicText(0, 0) {}

BOOL CQelPRibbonMainButton::IsScenic() const {
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    return pBar != NULL && pBar->IsScenicLook();
}

BOOL CQelPRibbonMainButton::FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) {
    CQelPRibbonButton::FillAccessibilityData(pOwner, data);
    data.m_strAccName = m_strText.IsEmpty() ? CString(L"Application menu") : m_strText;
    data.m_nAccRole = ROLE_SYSTEM_BUTTONDROPDOWNGRID;
    data.m_bAccState = STATE_SYSTEM_HASPOPUP | STATE_SYSTEM_FOCUSABLE;
    if (IsHighlighted() || IsFocused()) data.m_bAccState |= STATE_SYSTEM_FOCUSED;
    return TRUE;
}

CSize CQelPRibbonMainButton::GetImageSize(BOOL /*bSmall*/) const {
    if (m_sizeScenicText.cx > 0 && m_sizeScenicText.cy > 0) return m_sizeScenicText;
    if (IsScenic() && m_ImageScenic.GetCount() > 0) return m_ImageScenic.GetImageSize();
    return m_Image.GetImageSize();
}

void CQelPRibbonMainButton::OnCalcTextSize(CDC* pDC) {
    m_sizeScenicText = CSize(0, 0);
    if (pDC == NULL || !IsScenic() || m_strScenicText.IsEmpty()) return;
    SIZE size = {0, 0};
    ::GetTextExtentPoint32W(pDC->GetSafeHdc(), m_strScenicText, m_strScenicText.GetLength(), &size);
    m_sizeScenicText = size;
}

BOOL CQelPRibbonMainButton::OnKey(BOOL bIsMenuKey) {
    if (IsDisabled()) return FALSE;
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    if (pBar != NULL && pBar->GetKeyTipLevel() == 0) pBar->RemoveAllKeyTips();
    // Without an application menu to open, the button acts as a plain one.
    if (GetMenuCategory() == NULL) return CQelPRibbonButton::OnKey(bIsMenuKey);
    if (ShowMainPanel() && m_pPopupMenu != NULL && m_pPopupMenu->GetSafeHwnd() != NULL)
        m_pPopupMenu->SendMessage(WM_KEYDOWN, VK_HOME);
    return FALSE;
}

void CQelPRibbonMainButton::OnLButtonDown(CPoint point) {
    if (GetMenuCategory() != NULL) {
        CQelPBaseRibbonElement::OnLButtonDown(point);
        if (ShowMainPanel()) return;
    }
    CQelPRibbonButton::OnLButtonDown(point);
}

void CQelPRibbonMainButton::OnLButtonDblClk(CPoint /*point*/) {
    if (IsScenic() || IsDisabled()) return;
    CWnd* pBar = m_pRibbonBar;
    CFrameWnd* pFrame = pBar != NULL && pBar->GetSafeHwnd() != NULL ? pBar->GetParentFrame() : NULL;
    if (pFrame != NULL) pFrame->PostMessage(WM_SYSCOMMAND, SC_CLOSE);
}

CQelPRibbonCategory* CQelPRibbonMainButton::GetMenuCategory() const {
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    if (pBar == NULL) return NULL;
    CQelPRibbonCategory* pSecond = pBar->GetSecondApplicationCategory();
    CQelPRibbonCategory* pMain = pBar->GetMainCategory();
    if (pSecond != NULL && (pMain == NULL || pBar->IsPreferSecondApplicationCategory())) return pSecond;
    return pMain;
}

void CQelPRibbonMainButton::SetPanelMarginAndWidths(CQelPRibbonBar* pBar, CQelPRibbonMainPanel* pPanel, CFont* pFont) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (pVM != NULL) pPanel->SetMargins(pVM->GetRibbonPanelSpacing(pPanel->GetParentCategory()), pPanel->GetMarginY());
    pPanel->SetApplicationButton(this);
    CClientDC dc(pBar);
    CFont* pOldFont = dc.SelectObject(pFont);
    pPanel->RecalcWidths(&dc, 32767);
    dc.SelectObject(pOldFont);
}

BOOL CQelPRibbonMainButton::ShowBackstageView(CQelPRibbonBar* pBar, CQelPRibbonMainPanel* pPanel) {
    // The bar shows the panel of its backstage category only.
    if (pPanel->GetParentCategory() != pBar->GetBackstageCategory()) return FALSE;
    CQelPBaseRibbonElement::OnShowPopupMenu();
    // The view starts below the bar's caption row, and the panel draws this
    // button over its top-left corner: the commands start below the button,
    // else it would stand over the first of them.
    pPanel->SetTopOffset(kBackstageTopOffset + std::max<int>(0, m_rect.bottom - pBar->GetCaptionHeight()));
    SetPanelMarginAndWidths(pBar, pPanel, pBar->GetBackstageFont());
    if (!pBar->ShowBackstageView()) return FALSE;
    m_bIsDroppedDown = TRUE;
    Redraw();
    return TRUE;
}

BOOL CQelPRibbonMainButton::ShowMainPanel() {
    if (IsDisabled()) return FALSE;
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    if (pBar == NULL || pBar->IsBackstageViewShown() || pBar->GetSafeHwnd() == NULL) return FALSE;
    CQelPRibbonCategory* pCategory = GetMenuCategory();
    if (pCategory == NULL || pCategory->GetPanelCount() == 0) return FALSE;
    if (pCategory == pBar->GetSecondApplicationCategory() && pBar->IsPrintPreviewMode()) return FALSE;
    CQelPRibbonMainPanel* pPanel = DYNAMIC_DOWNCAST(CQelPRibbonMainPanel, pCategory->GetPanel(0));
    if (pPanel == NULL) return FALSE;
    // A backstage view panel opens in the backstage view, not as a menu.
    if (pPanel->IsKindOf(RUNTIME_CLASS(CQelPRibbonBackstageViewPanel))) return ShowBackstageView(pBar, pPanel);

    CQelPBaseRibbonElement::OnShowPopupMenu();
    CRect rect = m_rect;
    pBar->ClientToScreen(rect);
    const BOOL bRTL = (pBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const BOOL bScenic = IsScenic();
    pPanel->SetTopOffset(bScenic ? pBar->GetTabRowHeight() - 1 : m_rect.Height() / 2 - 2);
    CFont* pFont = pBar->GetFont();
    SetPanelMarginAndWidths(pBar, pPanel, pFont != NULL ? pFont : &g_QelGlobalData.fontRegular);
    if (!pBar->OnBeforeShowMainPanel()) return FALSE;
    CQelPRibbonPanelMenu* pMenu = new CQelPRibbonPanelMenu(pPanel);
    const int x = bRTL ? rect.right : rect.left;
    const int y = bScenic ? rect.bottom - pBar->GetTabRowHeight() - 1 : rect.CenterPoint().y;
    CWnd* pOwner = pBar->GetOwner() != NULL ? pBar->GetOwner() : pBar->GetParent();
    return OpenMenuWindow(pMenu, pOwner, CPoint(x, y), NULL, FALSE);
}
