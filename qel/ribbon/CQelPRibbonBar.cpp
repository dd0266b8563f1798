// The ribbon bar: look settings, layout and element search.
#include <algorithm>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonCaptionButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonContextCaption.h"
#include "CQelPRibbonFloaty.h"
#include "CQelPRibbonKeyTip.h"
#include "CQelPRibbonMainButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonTab.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPRibbonBar, CQelPControlBar)

CQelPRibbonBar::CQelPRibbonBar()
    : m_bScenicLook(FALSE),
      m_nThemeLook(0),
      m_nLayoutCountForTest(0),
      m_dwVisibilityMask((DWORD)-1),
      m_bReplaceFrameCaption(FALSE),
      m_pActiveCategory(NULL),
      m_dwHideFlags(0),
      m_bIsMinimizeAllowed(TRUE),
      m_bPrintPreviewMode(FALSE),
      m_pBoldFont(NULL),
      m_nHideKeyTipsCountForTest(0),
      m_nQuickAccessIconOption(IconByLook),
      m_nTabRowIconOption(IconByLook),
      m_nBackstageIconOption(IconByLook),
      m_bHideDisabledSearchResults(FALSE),
      m_bAlternateImages(FALSE),
      m_bQuickAccessToolbarOnTop(FALSE),
      m_bFocusReturned(FALSE),
      m_pToolTip(NULL),
      m_bTransparentCaption(FALSE),
      m_bTabRowOnGlass(FALSE),
      m_pMainButton(NULL),
      m_bKeyTipsEnabled(TRUE),
      m_nAltDelay(1000),
      m_bAltTimerArmed(FALSE),
      m_bKeyTipsShownByAlt(FALSE),
      m_nKeyTipLevel(-1),
      m_pKeyTipParent(NULL),
      m_pRestoreElement(NULL),
      m_chPendingKeyTip(0),
      m_bPrintPreviewEnabled(TRUE),
      m_pPrintPreviewCategory(NULL),
      m_pPrevActiveCategory(NULL),
      m_bRecalcPending(FALSE),
      m_pPressedElement(NULL),
      m_pHighlightedElement(NULL),
      m_bBackstageShown(FALSE),
      m_nCaptionHeight(0),
      m_nTabRowHeight(0) {
    m_QAToolbar.SetParentRibbonBar(this);
    m_TabElements.SetParentRibbonBar(this);
}

CQelPRibbonBar::~CQelPRibbonBar() {
    RemoveAllKeyTips();
    // The toolbar's copies go before the elements they copy.
    m_QAToolbar.RemoveCommands();
    for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i) delete m_arCategories[i];
    delete m_pMainCategory;
    // The caption's own elements.
    for (INT_PTR i = 0; i < m_arContextCaptions.GetSize(); ++i) delete m_arContextCaptions[i];
    RemoveCaptionButtons(m_arFrameCaptionButtons);
    RemoveCaptionButtons(m_arMDIChildButtons);
}

void CQelPRibbonBar::SetApplicationButtonLabel(LPCTSTR lpszLabel) {
    m_strApplicationButtonLabel = lpszLabel;
    if (CQelPRibbonMainButton* pButton = DYNAMIC_DOWNCAST(CQelPRibbonMainButton, m_pMainButton))
        pButton->SetScenicText(lpszLabel);
}

void CQelPRibbonBar::SetScenicLook(BOOL bScenic, BOOL bRecalc) {
    m_bScenicLookSet = TRUE;
    if (m_bScenicLook == bScenic) return;
    m_bScenicLook = bScenic;
    if (bRecalc && GetSafeHwnd() != NULL) ResetAndRelayout();
}

BOOL CQelPRibbonBar::IsScenicLook() const {
    if (m_bBackstageOpen) return TRUE;
    if (m_bScenicLookSet) return m_bScenicLook;
    return CQelPVisualManager::GetInstance()->IsRibbonScenicLook();
}

void CQelPRibbonBar::SetThemeLook(int nLook, BOOL bRecalc) {
    if (m_nThemeLook == nLook) return;
    m_nThemeLook = nLook;
    if (bRecalc && GetSafeHwnd() != NULL) ResetAndRelayout();
}

void CQelPRibbonBar::ResetAndRelayout() {
    if (m_pMainCategory != NULL) m_pMainCategory->CleanUpSizes();
    if (m_pSecondAppCategory != NULL && GetCategoryIndex(m_pSecondAppCategory) < 0)
        m_pSecondAppCategory->CleanUpSizes();
    for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i) m_arCategories[i]->CleanUpSizes();
    // The fonts follow the system's settings again; a bar drawn with one of
    // the library's fonts takes the same font rebuilt.
    CFont* pFont = GetSafeHwnd() != NULL ? GetFont() : NULL;
    CFont* arGlobal[] = {&g_QelGlobalData.fontRegular,    &g_QelGlobalData.fontLarge, &g_QelGlobalData.fontBold,
                         &g_QelGlobalData.fontUnderline,  &g_QelGlobalData.fontSmall, &g_QelGlobalData.fontMedium,
                         &g_QelGlobalData.fontMediumBold, &g_QelGlobalData.fontHuge};
    CFont* pGlobalFont = NULL;
    for (CFont* pGlobal : arGlobal) {
        if (pFont != NULL && pFont->GetSafeHandle() != NULL && pFont->GetSafeHandle() == pGlobal->GetSafeHandle())
            pGlobalFont = pGlobal;
    }
    g_QelGlobalData.RebuildFonts();
    if (pGlobalFont != NULL) SetFont(pGlobalFont, FALSE);
    // A page the customization hides gives way to the first one shown.
    if (m_pActiveCategory != NULL && m_CustomizationData.IsCategoryHidden(m_pActiveCategory)) {
        CQelPRibbonCategory* pShown = NULL;
        for (INT_PTR i = 0; i < m_arCategories.GetSize() && pShown == NULL; ++i)
            if (IsCategoryShown(m_arCategories[i])) pShown = m_arCategories[i];
        m_pActiveCategory->SetActive(FALSE);
        m_pActiveCategory = pShown;
        if (pShown != NULL) pShown->SetActive(TRUE);
    }
    RecalcLayout();
    CFrameWnd* pFrame = GetSafeHwnd() != NULL ? GetParentFrame() : NULL;
    if (pFrame != NULL) {
        pFrame->RecalcLayout();
        pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    }
}

void CQelPRibbonBar::GetElementsByID(UINT uiCmdID, CArray<CQelPBaseRibbonElement*, CQelPBaseRibbonElement*>& arr,
                                     BOOL bIncludeFloaty) {
    arr.RemoveAll();
    if (m_pMainCategory != NULL) m_pMainCategory->GetElementsByID(uiCmdID, arr);
    // The second application category is searched once, also when it is one of the tabs.
    if (m_pSecondAppCategory != NULL) m_pSecondAppCategory->GetElementsByID(uiCmdID, arr);
    for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i) {
        if (m_arCategories[i] != m_pSecondAppCategory) m_arCategories[i]->GetElementsByID(uiCmdID, arr);
    }
    m_QAToolbar.GetElementsByID(uiCmdID, arr);
    m_TabElements.GetElementsByID(uiCmdID, arr);
    if (m_pTabRowButton != NULL) m_pTabRowButton->GetElementsByID(uiCmdID, arr);
    CQelPRibbonFloaty* pFloaty = bIncludeFloaty ? CQelPRibbonFloaty::GetShown() : NULL;
    CQelPRibbonPanel* pFloatyPanel = pFloaty != NULL ? pFloaty->GetPanelMenuBar()->GetPanel() : NULL;
    if (pFloatyPanel != NULL) pFloatyPanel->GetElementsByID(uiCmdID, arr);
}

IAccessible* CQelPRibbonBar::GetNextNavigationObject() {
    return m_pActiveCategory != NULL ? m_pActiveCategory->GetAccessible() : NULL;
}

void CQelPRibbonBar::SetTabRowButton(CQelPBaseRibbonElement* pButton) {
    m_pTabRowButton = pButton;
    if (pButton != NULL) pButton->SetParentRibbonBar(this);
}

// --- categories ---------------------------------------------------------------

CQelPRibbonCategory* CQelPRibbonBar::AddCategory(LPCTSTR lpszName) {
    CQelPRibbonCategory* pCategory = new CQelPRibbonCategory(this, lpszName);
    m_arCategories.Add(pCategory);
    if (m_pActiveCategory == NULL) SetActiveCategory(pCategory);
    return pCategory;
}

CQelPRibbonCategory* CQelPRibbonBar::GetCategory(int nIndex) const {
    return nIndex >= 0 && nIndex < m_arCategories.GetSize() ? m_arCategories[nIndex] : NULL;
}

int CQelPRibbonBar::GetCategoryIndex(const CQelPRibbonCategory* pCategory) const {
    for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i)
        if (m_arCategories[i] == pCategory) return (int)i;
    return -1;
}

void CQelPRibbonBar::SetActiveCategory(CQelPRibbonCategory* pCategory) {
    if (pCategory == m_pActiveCategory) return;
    if (m_pActiveCategory != NULL) m_pActiveCategory->SetActive(FALSE);
    m_pActiveCategory = pCategory;
    if (pCategory != NULL) pCategory->SetActive(TRUE);
    if (GetSafeHwnd() != NULL) RecalcLayout();
}

// --- keyboard navigation ------------------------------------------------------

CQelPBaseRibbonElement* CQelPRibbonBar::ElementAtPoint(CPoint point, const CQelPRibbonElementArray& arElements) {
    for (INT_PTR i = 0; i < arElements.GetSize(); ++i)
        if (arElements[i] != NULL && arElements[i]->GetRect().PtInRect(point)) return arElements[i];
    return NULL;
}

namespace {
// The probe step of the arrow keys.
const int kFocusProbeStep = 5;

// Tab and Shift+Tab walk the tab stops from the current index.
CQelPBaseRibbonElement* FindNextTabStop(const CQelPRibbonElementArray& arElements, int nCurrent,
                                        CQelPBaseRibbonElement* pCurrent, BOOL bCanScrollLeft, BOOL bCanScrollRight,
                                        int& nResult) {
    const int n = (int)arElements.GetSize();
    const BOOL bBack = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const BOOL bFromTab = pCurrent->IsKindOf(RUNTIME_CLASS(CQelPRibbonTab));
    for (int i = nCurrent;;) {
        i += bBack ? -1 : 1;
        if (i < 0) {
            if (bCanScrollLeft)
                nResult = -1;
            else if (bCanScrollRight)
                nResult = 2;
            if (nResult != 0) return NULL;
            i = n - 1;
        } else if (i >= n) {
            if (bCanScrollRight)
                nResult = 1;
            else if (bCanScrollLeft)
                nResult = -2;
            if (nResult != 0) return NULL;
            i = 0;
        }
        if (i == nCurrent) return NULL;
        CQelPBaseRibbonElement* pElement = arElements[i];
        if (!pElement->IsTabStop() || pElement->GetRect().IsRectEmpty()) continue;
        if (bFromTab && pElement->IsKindOf(RUNTIME_CLASS(CQelPRibbonTab))) continue;
        return pElement;
    }
}

// Up and Down probe the rows above or below, widening to both sides.
CQelPBaseRibbonElement* FindElementAboveOrBelow(UINT nChar, const CQelPRibbonElementArray& arElements,
                                                const CRect& rectBounds, CQelPBaseRibbonElement* pCurrent) {
    const CRect rect = pCurrent->GetRect();
    const BOOL bUp = nChar == VK_UP;
    const int dy = bUp ? -kFocusProbeStep : kFocusProbeStep;
    const int yStart = bUp ? rect.top - 1 : rect.bottom + 1;
    for (int xLeft = rect.CenterPoint().x, xRight = xLeft; xLeft >= rectBounds.left || xRight < rectBounds.right;
         xLeft -= kFocusProbeStep, xRight += kFocusProbeStep) {
        for (int y = yStart; bUp ? y >= rectBounds.top : y < rectBounds.bottom; y += dy) {
            CQelPBaseRibbonElement* pHit =
                xLeft >= rectBounds.left ? CQelPRibbonBar::ElementAtPoint(CPoint(xLeft, y), arElements) : NULL;
            if (pHit != NULL && (!pHit->IsTabStop() || pHit == pCurrent)) pHit = NULL;
            if (pHit == NULL && xRight < rectBounds.right) {
                pHit = CQelPRibbonBar::ElementAtPoint(CPoint(xRight, y), arElements);
                if (pHit != NULL && (!pHit->IsTabStop() || pHit == pCurrent)) pHit = NULL;
            }
            if (pHit != NULL) return pHit;
        }
    }
    return NULL;
}

// Left and Right move a 5-pixel strip across the page, wrapping at its
// bounds unless a scroll button lets the page scroll.
CQelPBaseRibbonElement* FindElementBeside(UINT nChar, const CQelPRibbonElementArray& arElements,
                                          const CRect& rectBounds, CQelPBaseRibbonElement* pCurrent,
                                          BOOL bCanScrollLeft, BOOL bCanScrollRight, int& nResult) {
    const CRect rect = pCurrent->GetRect();
    CRect strip(0, rect.top, kFocusProbeStep, rect.bottom);
    const BOOL bRegular = !pCurrent->IsCompactMode() && !pCurrent->IsIntermediateMode();
    if (bRegular || pCurrent->WantsNavigationKeys()) strip.DeflateRect(0, rect.Height() / 3);
    const BOOL bLeft = nChar == VK_LEFT;
    strip.MoveToX(bLeft ? rect.left - 6 : rect.right + 1);
    // Each step moves the strip by 5; a full sweep of the bounds (and a wrap)
    // brings it back over the current element.
    const int nMaxSteps = 2 * (rectBounds.Width() + rect.Width()) / kFocusProbeStep + 4;
    for (int nStep = 0; nStep < nMaxSteps; ++nStep) {
        if (bLeft && strip.left < rectBounds.left) {
            if (bCanScrollLeft)
                nResult = -1;
            else if (bCanScrollRight)
                nResult = 2;
            if (nResult != 0) return NULL;
            strip.MoveToX(rectBounds.right - kFocusProbeStep);
        } else if (!bLeft && strip.right > rectBounds.right) {
            if (bCanScrollRight)
                nResult = 1;
            else if (bCanScrollLeft)
                nResult = -2;
            if (nResult != 0) return NULL;
            strip.MoveToX(rectBounds.left);
        }
        CRect rectOver;
        if (rectOver.IntersectRect(strip, rect)) return NULL;
        for (INT_PTR i = 0; i < arElements.GetSize(); ++i) {
            CQelPBaseRibbonElement* pElement = arElements[i];
            if (pElement == pCurrent || !pElement->IsTabStop() || pElement->GetRect().IsRectEmpty()) continue;
            if (rectOver.IntersectRect(strip, pElement->GetRect())) return pElement;
        }
        strip.OffsetRect(bLeft ? -kFocusProbeStep : kFocusProbeStep, 0);
    }
    return NULL;
}
}  // namespace

CQelPBaseRibbonElement* CQelPRibbonBar::FindNextFocusElement(UINT nChar, const CQelPRibbonElementArray& arElements,
                                                             CRect rectBounds, CQelPBaseRibbonElement* pCurrent,
                                                             BOOL bCanScrollLeft, BOOL bCanScrollRight, int& nResult) {
    nResult = 0;
    int nCurrent = -1;
    for (INT_PTR i = 0; i < arElements.GetSize() && nCurrent < 0; ++i)
        if (arElements[i] == pCurrent) nCurrent = (int)i;
    if (pCurrent == NULL || nCurrent < 0) return NULL;
    switch (nChar) {
    case VK_TAB: return FindNextTabStop(arElements, nCurrent, pCurrent, bCanScrollLeft, bCanScrollRight, nResult);
    case VK_UP:
    case VK_DOWN:
        if (pCurrent->IsEditing()) return NULL;
        return FindElementAboveOrBelow(nChar, arElements, rectBounds, pCurrent);
    case VK_LEFT:
    case VK_RIGHT:
        if (pCurrent->IsEditing()) return NULL;
        return FindElementBeside(nChar, arElements, rectBounds, pCurrent, bCanScrollLeft, bCanScrollRight, nResult);
    default: return NULL;
    }
}

CFont* CQelPRibbonBar::GetBoldFont() {
    return m_pBoldFont != NULL && m_pBoldFont->GetSafeHandle() != NULL ? m_pBoldFont : &g_QelGlobalData.fontBold;
}

CQelPBaseRibbonElement* CQelPRibbonBar::GetDroppedDown() {
    auto dropped = [](CQelPBaseRibbonElement* p) { return p != NULL ? p->GetDroppedDown() : NULL; };
    if (m_pActiveCategory != NULL) {
        CQelPBaseRibbonElement* pDropped = m_pActiveCategory->GetDroppedDown();
        if (pDropped != NULL) return pDropped;
    }
    // The bar's own elements: the application button, the quick access
    // toolbar, the tab row's elements and button, the caption elements and
    // a tab whose category is shown in a popup (a minimized ribbon).
    // The application button counts with its menu open, not while it
    // stands for the open backstage view.
    CQelPBaseRibbonElement* pDropped =
        m_pMainButton != NULL && m_pMainButton->GetPopupMenu() != NULL ? dropped(m_pMainButton) : NULL;
    if (pDropped == NULL) pDropped = m_QAToolbar.GetDroppedDown();
    if (pDropped == NULL) pDropped = m_TabElements.GetDroppedDown();
    if (pDropped == NULL) pDropped = dropped(m_pTabRowButton);
    if (pDropped == NULL) pDropped = QelFirstRibbonHit(m_arCaptionElements, dropped);
    for (INT_PTR i = 0; pDropped == NULL && i < m_arCategories.GetSize(); ++i)
        pDropped = m_arCategories[i]->GetTab().GetDroppedDown();
    if (pDropped == NULL) pDropped = QelFirstRibbonHit(m_arrElements, dropped);
    return pDropped;
}

void CQelPRibbonBar::OnShowRibbonContextMenu(CWnd* /*pWnd*/, int /*x*/, int /*y*/, CQelPBaseRibbonElement* /*pHit*/) {}
