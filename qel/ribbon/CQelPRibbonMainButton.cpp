// The ribbon's application button.
#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonBackstageViewPanel.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonMainButton.h"
#include "CQelPRibbonMainPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonQuickAccessToolbar.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPRibbonMainButton, CQelPRibbonButton)

namespace {
// The gap above the first row of a backstage view panel, below the
// application button.
const int kBackstageTopOffset = 6;
// The scenic image's square before scaling.
const int kScenicImageSize = 16;
// A classic image smaller than this on either axis is stretched smoothly.
const int kSmoothStretchBelow = 32;
// The image's opacity when the button is disabled, and when it is not.
const BYTE kDisabledAlpha = 100;
const BYTE kEnabledAlpha = 255;
}  // namespace

CQelPRibbonMainButton::CQelPRibbonMainButton()
    : m_sizeScenicText(0, 0), m_clrImageFace(QelNoColor), m_clrScenicFace(QelNoColor) {}

BOOL CQelPRibbonMainButton::IsScenic() const {
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    return pBar != NULL && pBar->IsScenicLook();
}

HRESULT CQelPRibbonMainButton::get_accParent(IDispatch** ppdispParent) {
    if (ppdispParent == NULL) return E_INVALIDARG;
    *ppdispParent = NULL;
    if (m_pRibbonBar == NULL || m_pRibbonBar->GetSafeHwnd() == NULL) return S_FALSE;
    return ::AccessibleObjectFromWindow(m_pRibbonBar->GetSafeHwnd(), (DWORD)OBJID_CLIENT, IID_IDispatch,
                                        (void**)ppdispParent) == S_OK
               ? S_OK
               : S_FALSE;
}

HRESULT CQelPRibbonMainButton::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) {
    if (pvarEndUpAt == NULL) return E_INVALIDARG;
    ::VariantInit(pvarEndUpAt);
    if (varStart.vt != VT_I4) return E_INVALIDARG;
    if (varStart.lVal != CHILDID_SELF || (navDir != NAVDIR_RIGHT && navDir != NAVDIR_NEXT)) return S_FALSE;
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return S_FALSE;
    CQelPRibbonQuickAccessToolbar& toolbar = pBar->GetQuickAccessToolbar();
    if (!toolbar.GetPlainFlag()) return S_FALSE;
    IAccessible* pTarget = toolbar.GetAccessible();
    if (pTarget == NULL) return S_FALSE;
    pTarget->AddRef();
    pvarEndUpAt->vt = VT_DISPATCH;
    pvarEndUpAt->pdispVal = pTarget;
    return S_OK;
}

BOOL CQelPRibbonMainButton::FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) {
    CQelPRibbonButton::FillAccessibilityData(pOwner, data);
    data.m_strAccName = m_strText.IsEmpty() ? CString(L"Application menu") : m_strText;
    data.m_nAccRole = ROLE_SYSTEM_BUTTONDROPDOWNGRID;
    data.m_nAccHit = STATE_SYSTEM_HASPOPUP | STATE_SYSTEM_FOCUSABLE;
    if (IsHighlighted() || IsFocused()) data.m_nAccHit |= STATE_SYSTEM_FOCUSED;
    return TRUE;
}

CSize CQelPRibbonMainButton::GetImageSize(BOOL /*bSmall*/) const {
    if (m_sizeScenicText.cx > 0 && m_sizeScenicText.cy > 0) return m_sizeScenicText;
    if (IsScenic() && m_ImageScenic.GetCount() > 0) return m_ImageScenic.GetImageSize();
    return m_Image.GetImageSize();
}

// --- the image -------------------------------------------------------------------------

void CQelPRibbonMainButton::DrawImage(CDC* pDC, BOOL /*bSmall*/, CRect rectImage) {
    if (pDC == NULL) return;
    if (IsScenic() && !m_strScenicText.IsEmpty()) {
        DrawScenicText(pDC, rectImage);
        return;
    }
    const double dblScale = g_QelGlobalData.GetRibbonImageScale();
    if (IsScenic())
        DrawScenicImage(pDC, rectImage, dblScale);
    else
        DrawClassicImage(pDC, rectImage, dblScale);
}

void CQelPRibbonMainButton::DrawScenicText(CDC* pDC, CRect rectImage) {
    rectImage.DeflateRect(1, 0);
    rectImage.OffsetRect(0, 1);
    // Text stays on glass only where the bar's caption is drawn on glass.
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    const BOOL bOldGlass = g_bDrawOnGlass;
    g_bDrawOnGlass = bOldGlass && pBar != NULL && pBar->IsTransparentCaption();
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    // The look draws the button's text in the button's rectangle: the scenic
    // text and its rectangle stand in for them during the call.
    const CRect rectSaved = m_rect;
    const CString strSaved = m_strText;
    m_rect = rectImage;
    m_strText = m_strScenicText;
    CQelPVisualManager::GetInstance()->OnDrawRibbonApplicationButtonText(pDC, this);
    m_rect = rectSaved;
    m_strText = strSaved;
    pDC->SetBkMode(nOldMode);
    g_bDrawOnGlass = bOldGlass;
}

void CQelPRibbonMainButton::DrawScenicImage(CDC* pDC, CRect rectImage, double dblScale) {
    const BOOL bScenicImage = m_ImageScenic.GetCount() > 0;
    CQelPToolBarImages& images = bScenicImage ? m_ImageScenic : m_Image;
    const int cxArrow = CQelPMenuImages::Size().cx;
    const int nSquare = (int)(kScenicImageSize * dblScale);
    const CPoint ptCentre = rectImage.CenterPoint();
    CRect rectSquare(CPoint(ptCentre.x - nSquare / 2 - cxArrow / 2, ptCentre.y - nSquare / 2), CSize(nSquare, nSquare));
    if (images.GetCount() > 0) {
        UpdateStateImages(images, bScenicImage ? m_clrScenicFace : m_clrImageFace);
        const CSize sizeImage = images.GetImageSize();
        const int nHorz = sizeImage.cx != nSquare ? 3 : 1;
        const int nVert = sizeImage.cy != nSquare ? 3 : 1;
        images.DrawEx(pDC, rectSquare, 0, nHorz, nVert, CRect(0, 0, 0, 0),
                      IsDisabled() ? kDisabledAlpha : kEnabledAlpha);
    }
    // The drop-down arrow right of the image: its shadow a pixel lower first.
    CRect rectArrow(rectSquare.right, rectSquare.top, rectSquare.right + cxArrow, rectSquare.bottom);
    CRect rectShadow = rectArrow;
    rectShadow.OffsetRect(0, 1);
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rectShadow, CQelPMenuImages::ImageWhite);
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rectArrow,
                                  IsDisabled() ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack);
}

void CQelPRibbonMainButton::DrawClassicImage(CDC* pDC, CRect rectImage, double dblScale) {
    if (m_Image.GetCount() == 0) return;
    UpdateStateImages(m_Image, m_clrImageFace);
    const BYTE alpha = IsDisabled() ? kDisabledAlpha : kEnabledAlpha;
    const CSize sizeImage = m_Image.GetImageSize();
    if (dblScale == 1.0) {
        m_Image.DrawEx(pDC, rectImage, 0, 1, 1, CRect(0, 0, 0, 0), alpha);
        return;
    }
    const CSize sizeScaled((int)(sizeImage.cx * dblScale), (int)(sizeImage.cy * dblScale));
    const CPoint ptCentre = rectImage.CenterPoint();
    const CRect rectScaled(CPoint(ptCentre.x - sizeScaled.cx / 2, ptCentre.y - sizeScaled.cy / 2), sizeScaled);
    const BOOL bSmooth = sizeImage.cx < kSmoothStretchBelow || sizeImage.cy < kSmoothStretchBelow;
    const int nOldMode = bSmooth ? pDC->SetStretchBltMode(HALFTONE) : 0;
    m_Image.DrawEx(pDC, rectScaled, 0, 3, 3, CRect(0, 0, 0, 0), alpha);
    if (bSmooth) pDC->SetStretchBltMode(nOldMode);
}

void CQelPRibbonMainButton::UpdateStateImages(CQelPToolBarImages& images, COLORREF& clrBuilt) {
    const COLORREF clrFace = g_QelGlobalData.clrBtnFace;
    if (clrBuilt == clrFace) return;
    images.CreateStateBitmap(0);
    images.CreateStateBitmap(2);
    clrBuilt = clrFace;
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
