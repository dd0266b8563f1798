// The quick access toolbar and its customize button.
#include <algorithm>

#include "CQelPMenuImages.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonContextCaption.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonQuickAccessToolbar.h"
#include "CQelPRibbonSeparator.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "qel/QelRibbonResources.h"

IMPLEMENT_DYNCREATE(CQelPRibbonQuickAccessToolbar, CQelPRibbonButtonsGroup)
IMPLEMENT_DYNCREATE(CQelPRibbonQuickAccessCustomizeButton, CQelPRibbonButton)

namespace {
// Commands past this position take no key tip.
const int kKeyedCommands = 44;
}  // namespace

CQelPRibbonQuickAccessToolbar::CQelPRibbonQuickAccessToolbar()
    : m_pCustomizeButton(new CQelPRibbonQuickAccessCustomizeButton) {
    m_rectCommands.SetRectEmpty();
    AddButton(m_pCustomizeButton);
}

CQelPRibbonQuickAccessToolbar::~CQelPRibbonQuickAccessToolbar() {}

void CQelPRibbonQuickAccessToolbar::SetParentRibbonBar(CWnd* pRibbonBar) {
    CQelPRibbonButtonsGroup::SetParentRibbonBar(pRibbonBar);
}

// --- commands ---------------------------------------------------------------------

BOOL CQelPRibbonQuickAccessToolbar::AddCommand(CQelPBaseRibbonElement* pElement) {
    if (pElement == NULL) return FALSE;
    CQelPBaseRibbonElement* pCopy = pElement->CreateQATCopy();
    if (pCopy == NULL) return FALSE;
    pCopy->SetParentRibbonBar(m_pRibbonBar);
    // A copy of an element shown in a popup does not point back at it: the
    // popup's elements die with the popup.
    if (pElement->GetParentMenuBar() != NULL) pCopy->SetSourceElement(NULL);
    InsertButton(pCopy, GetCount() - 1);
    UpdateKeyTips();
    return TRUE;
}

void CQelPRibbonQuickAccessToolbar::AddSeparator() {
    CQelPRibbonSeparator* pSeparator = new CQelPRibbonSeparator;
    pSeparator->SetParentRibbonBar(m_pRibbonBar);
    InsertButton(pSeparator, GetCount() - 1);
}

void CQelPRibbonQuickAccessToolbar::RemoveCommands() {
    // The group deletes what it holds; the customize button is taken out first.
    m_arButtons.RemoveAt(m_arButtons.GetSize() - 1);
    RemoveAll();
    m_pCustomizeButton->SetHighlighted(FALSE);
    m_pCustomizeButton->GetHiddenElements().RemoveAll();
    AddButton(m_pCustomizeButton);
    m_pCustomizeButton->SetParentRibbonBar(m_pRibbonBar);
}

CString CQelPRibbonQuickAccessToolbar::KeysOfPosition(int i) {
    CString strKeys;
    if (i < 0 || i >= kKeyedCommands) return strKeys;
    if (i <= 8)
        strKeys.Format(L"%d", i + 1);
    else if (i <= 17)
        strKeys.Format(L"0%d", 18 - i);
    else
        strKeys.Format(L"0%c", (wchar_t)(L'a' + (i - 18)));
    return strKeys;
}

void CQelPRibbonQuickAccessToolbar::UpdateKeyTips() {
    for (int i = 0; i < GetCount() - 1; ++i) GetButton(i)->SetKeys(KeysOfPosition(i), L"");
}

void CQelPRibbonQuickAccessToolbar::UpdateHiddenElements() {
    CQelPRibbonElementArray& arHidden = m_pCustomizeButton->GetHiddenElements();
    arHidden.RemoveAll();
    for (int i = 0; i < GetCount() - 1; ++i) {
        CQelPBaseRibbonElement* pElement = GetButton(i);
        if (pElement->GetRect().IsRectEmpty() && !pElement->IsHidden()) arHidden.Add(pElement);
    }
    if (arHidden.GetSize() > 0 && m_pParentMenu == NULL) arHidden.Add(m_pCustomizeButton);
}

// --- layout ---------------------------------------------------------------------------

CSize CQelPRibbonQuickAccessToolbar::GetRegularSize(CDC* pDC) {
    CSize size = CQelPRibbonButtonsGroup::GetRegularSize(pDC);
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    const BOOL bOnTop = pBar != NULL && pBar->IsQuickAccessToolbarOnTop();
    if (bOnTop && GetCount() > 1)
        size.cx += std::max<int>(6, CQelPVisualManager::GetInstance()->GetRibbonQuickAccessToolbarOffset());
    size.cy += bOnTop ? 1 : 3;
    return size;
}

void CQelPRibbonQuickAccessToolbar::OnAfterChangeRect(CDC* pDC) {
    CQelPRibbonButtonsGroup::OnAfterChangeRect(pDC);
    UpdateHiddenElements();
    m_rectCommands = m_rect;
    if (GetCount() == 0) return;
    CRect rectButton = m_pCustomizeButton->GetRect();
    m_rectCommands.right = rectButton.left;
    if (GetCount() > 1 && !rectButton.IsRectEmpty()) {
        CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
        CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
        if (pBar != NULL && pBar->IsQuickAccessToolbarOnTop()) {
            if (!pBar->IsScenicLook()) rectButton.OffsetRect(pLook->GetRibbonQuickAccessToolbarOffset(), 0);
            if (pLook->GetRibbonQuickAccessToolbarTopOffset() > 0) {
                rectButton.top -= 2;
                rectButton.bottom -= 1;
            }
        } else {
            if (rectButton.right < m_rect.right - 6) rectButton.OffsetRect(6, 0);
            rectButton.bottom += 1;
        }
    }
    m_pCustomizeButton->SetRect(rectButton);
    m_pCustomizeButton->OnAfterChangeRect(pDC);
}

// --- accessibility --------------------------------------------------------------------

CQelPBaseRibbonElement* CQelPRibbonQuickAccessToolbar::GetVisibleChild(long n) {
    CQelPRibbonElementArray arVisible;
    GetVisibleElements(arVisible);
    return n >= 1 && n <= arVisible.GetSize() ? arVisible[n - 1] : NULL;
}

HRESULT CQelPRibbonQuickAccessToolbar::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    CQelPRibbonElementArray arVisible;
    GetVisibleElements(arVisible);
    *pcountChildren = (long)arVisible.GetSize();
    return S_OK;
}

HRESULT CQelPRibbonQuickAccessToolbar::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                                   VARIANT varChild) {
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL) return E_INVALIDARG;
    if (varChild.vt != VT_I4) return S_OK;
    return CQelPRibbonButtonsGroup::accLocation(pxLeft, pyTop, pcxWidth, pcyHeight, varChild);
}

HRESULT CQelPRibbonQuickAccessToolbar::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) {
    if (pvarEndUpAt == NULL || varStart.vt != VT_I4) return E_INVALIDARG;
    ::VariantInit(pvarEndUpAt);
    CQelPRibbonElementArray arVisible;
    GetVisibleElements(arVisible);
    const long nCount = (long)arVisible.GetSize();
    const long nStart = varStart.lVal;
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    auto child = [pvarEndUpAt](long n) {
        pvarEndUpAt->vt = VT_I4;
        pvarEndUpAt->lVal = n;
        return S_OK;
    };
    switch (navDir) {
    case NAVDIR_LEFT:
    case NAVDIR_PREVIOUS:
        if (nStart >= 2) return child(nStart - 1);
        if (nStart == CHILDID_SELF && pBar != NULL && pBar->GetApplicationButton() != NULL) {
            IAccessible* pTarget = pBar->GetApplicationButton()->GetAccessible();
            if (pTarget == NULL) return S_FALSE;
            pTarget->AddRef();  // the caller releases the answer
            pvarEndUpAt->vt = VT_DISPATCH;
            pvarEndUpAt->pdispVal = pTarget;
            return S_OK;
        }
        return S_FALSE;
    case NAVDIR_FIRSTCHILD: return nStart == CHILDID_SELF && nCount > 0 ? child(1) : S_FALSE;
    case NAVDIR_LASTCHILD: return nStart == CHILDID_SELF && nCount > 0 ? child(nCount) : S_FALSE;
    case NAVDIR_RIGHT:
    case NAVDIR_NEXT:
        if (nStart >= 1 && nStart < nCount) return child(nStart + 1);
        if (nStart == CHILDID_SELF && pBar != NULL) {
            // From the toolbar: the first context caption shown, else the tab row.
            CArray<CQelPRibbonContextCaption*, CQelPRibbonContextCaption*> arCaptions;
            pBar->GetVisibleContextCaptions(arCaptions);
            IAccessible* pTarget =
                arCaptions.GetSize() > 0 ? arCaptions[0]->GetAccessible() : pBar->GetTabRow().GetAccessible();
            if (pTarget == NULL) return S_FALSE;
            pTarget->AddRef();
            pvarEndUpAt->vt = VT_DISPATCH;
            pvarEndUpAt->pdispVal = pTarget;
            return S_OK;
        }
        return S_FALSE;
    default: return S_FALSE;
    }
}

HRESULT CQelPRibbonQuickAccessToolbar::accDoDefaultAction(VARIANT varChild) {
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    if (varChild.lVal == CHILDID_SELF) return S_FALSE;
    CQelPBaseRibbonElement* pElement = GetVisibleChild(varChild.lVal);
    if (pElement == NULL) return E_INVALIDARG;
    pElement->OnAccDefaultAction();
    return S_OK;
}

HRESULT CQelPRibbonQuickAccessToolbar::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    QelAccAnswer::SetI4(pvarChild, CHILDID_SELF);
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return S_FALSE;
    CPoint pt(xLeft, yTop);
    pBar->ScreenToClient(&pt);
    CQelPRibbonElementArray arVisible;
    GetVisibleElements(arVisible);
    for (INT_PTR i = 0; i < arVisible.GetSize(); ++i) {
        if (!arVisible[i]->GetRect().PtInRect(pt)) continue;
        QelAccAnswer::SetI4(pvarChild, (long)i + 1);
        OnSetAccData((long)i + 1);
        return S_OK;
    }
    return S_FALSE;
}

BOOL CQelPRibbonQuickAccessToolbar::OnSetAccData(long lVal) {
    m_AccData.Clear();
    if (m_pRibbonBar == NULL) return FALSE;
    CQelPBaseRibbonElement* pElement = GetVisibleChild(lVal);
    if (pElement == NULL) return FALSE;
    return pElement->SetAccData(m_pRibbonBar, m_AccData);
}

BOOL CQelPRibbonQuickAccessToolbar::FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) {
    CQelPBaseRibbonElement::FillAccessibilityData(pOwner, data);
    data.m_strAccName = m_strText.IsEmpty() ? CString(L"Quick Access Toolbar") : m_strText;
    data.m_strAccValue = data.m_strAccName;
    data.m_nAccRole = ROLE_SYSTEM_TOOLBAR;
    data.m_nAccHit = 0;  // no state: the toolbar itself takes no focus
    return TRUE;
}

// --- the customize button -----------------------------------------------------------

CQelPRibbonQuickAccessCustomizeButton::CQelPRibbonQuickAccessCustomizeButton() {
    m_strMoreButtons.LoadString(IDS_QELP_RIBBON_MORE_BUTTONS);
    SetQuickAccessMode(TRUE);
}

CString CQelPRibbonQuickAccessCustomizeButton::GetToolTipText() const {
    if (IsDroppedDown()) return CString();
    if (m_arHidden.GetSize() > 0) return m_strMoreButtons;
    return CQelPRibbonButton::GetToolTipText();
}

CSize CQelPRibbonQuickAccessCustomizeButton::GetCompactSize(CDC* /*pDC*/) {
    const CSize sizeGlyph = CQelPMenuImages::Size();
    return CSize(sizeGlyph.cx + 4 + m_sizeExtra.cx, 2 * sizeGlyph.cy + m_sizeExtra.cy);
}

CSize CQelPRibbonQuickAccessCustomizeButton::GetImageSize(BOOL /*bSmall*/) const { return CQelPMenuImages::Size(); }

BOOL CQelPRibbonQuickAccessCustomizeButton::OnShowPopupMenu() {
    OnLButtonDown(m_rect.TopLeft());
    return TRUE;
}

void CQelPRibbonQuickAccessCustomizeButton::CopyFrom(const CQelPBaseRibbonElement& src) {
    CQelPRibbonButton::CopyFrom(src);
    const CQelPRibbonQuickAccessCustomizeButton* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonQuickAccessCustomizeButton, &src);
    if (pSrc == NULL) return;
    m_pRibbonBar = pSrc->m_pRibbonBar;
    m_strMoreButtons = pSrc->m_strMoreButtons;
}

int CQelPRibbonQuickAccessCustomizeButton::GetGlyph() const {
    if (m_arHidden.GetSize() == 0) return CQelPMenuImages::IdCustomizeArrowDown;
    return g_QelGlobalData.bIsRTL ? CQelPMenuImages::IdArrowPageLeft : CQelPMenuImages::IdCustomizeMoreButtonsHorz;
}

void CQelPRibbonQuickAccessCustomizeButton::OnDraw(CDC* pDC) {
    if (m_rect.IsRectEmpty()) return;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    pLook->OnFillRibbonButton(pDC, this);
    SetKeys(m_arHidden.GetSize() > 0 ? L"00" : L"");
    const int nGlyph = GetGlyph();
    if (!IsDrawImageAsIcon()) {
        CRect rectShadow = m_rect;
        rectShadow.OffsetRect(0, 1);
        CQelPMenuImages::DrawCentered(pDC, nGlyph, rectShadow, CQelPMenuImages::ImageLtGray);
        const int nVariant =
            IsHighlighted() && !IsDroppedDown() ? CQelPMenuImages::ImageBlack2 : CQelPMenuImages::ImageBlack;
        CQelPMenuImages::DrawCentered(pDC, nGlyph, m_rect, nVariant);
    } else {
        CQelPMenuImages::DrawCentered(pDC, nGlyph, m_rect, CQelPMenuImages::ImageWhite);
    }
    pLook->OnDrawRibbonButtonBorder(pDC, this);
}

CRect CQelPRibbonQuickAccessCustomizeButton::GetKeyTipRect(CDC* pDC, BOOL /*bIsMenu*/) {
    const CSize sizeKeyTip = GetKeyTipSize(pDC);
    if (sizeKeyTip.cx <= 0 || sizeKeyTip.cy <= 0 || m_rect.IsRectEmpty() || m_pParentMenu != NULL)
        return CRect(0, 0, 0, 0);
    const int y = m_rect.CenterPoint().y;
    return CRect(m_rect.left, y, m_rect.left + sizeKeyTip.cx, y + sizeKeyTip.cy);
}

BOOL CQelPRibbonQuickAccessCustomizeButton::OnKey(BOOL /*bIsMenuKey*/) {
    OnLButtonDown(CPoint(-1, -1));
    return FALSE;
}

void CQelPRibbonQuickAccessCustomizeButton::OnLButtonDown(CPoint /*point*/) {
    if (IsDroppedDown()) {
        SetHighlighted(TRUE);
        Redraw();
        return;
    }
    CQelPRibbonBar* pBar = GetRibbonBar();
    // The backstage view covers the toolbar's commands.
    if (pBar != NULL && pBar->IsBackstageViewShown()) return;
    CWnd* pShownIn = ShownInWnd();
    if (pShownIn == NULL || pShownIn->GetSafeHwnd() == NULL) return;
    CRect rect = m_rect;
    pShownIn->ClientToScreen(&rect);
    const BOOL bRTL = pBar != NULL && pBar->GetSafeHwnd() != NULL && (pBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const CPoint pt(bRTL ? rect.right : rect.left, rect.bottom);
    if (m_arHidden.GetSize() > 0) {
        CQelPRibbonPanelMenu* pMenu = new CQelPRibbonPanelMenu(pBar, m_arHidden, TRUE);
        pMenu->GetPanelMenuBar()->SetMenuBarMode(TRUE);
        if (OpenMenuWindow(pMenu, pShownIn, pt, NULL, FALSE) && pBar != NULL && pBar->GetKeyTipLevel() >= 0)
            pBar->RedrawWindow();
        return;
    }
    m_bIsDroppedDown = TRUE;
    SetHighlighted(TRUE);
    Redraw();
    HWND hwnd = pShownIn->GetSafeHwnd();
    if (pBar == NULL || !pBar->ShowQuickAccessCustomizeMenu(pShownIn, pt.x, pt.y, this)) {
        if (::IsWindow(hwnd)) {
            m_bIsDroppedDown = FALSE;
            Redraw();
        }
    }
}
