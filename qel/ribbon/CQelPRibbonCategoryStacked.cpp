// The ribbon category's stacked (vertical) page with its up and down
// buttons, the element images resized by the ribbon image scale, and the
// copy of a category.
#include <algorithm>

#include "CQelPBaseRibbonElement.h"
#include "CQelPGlobalUtils.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

namespace {
// The page's side margins.
const int kStackSideMargin = 4;
// Room below a stacked panel and between panels.
const int kStackPanelGap = 8;
// The default scroll step.
const int kStackScrollStep = 50;

// The widest stage of the panel, from its current one on, whose width with
// the margins fits; never the last (collapsed) stage: stage 0 then.
int StackedStage(const CQelPRibbonPanel* pPanel, int cxArea) {
    const int nCount = pPanel->GetWidthCount();
    int n = std::max(0, pPanel->GetCurrWidthIndex());
    while (n < nCount - 1 && pPanel->GetWidth(n) + 2 * pPanel->GetMarginX() > cxArea) ++n;
    return n >= nCount - 1 ? 0 : n;
}
}  // namespace

CQelPRibbonCategory::CQelPRibbonCategory(CQelPRibbonBar* pParentRibbonBar, LPCTSTR lpszName, UINT uiSmallImagesResID,
                                         UINT uiLargeImagesResID, CSize sizeSmall, CSize sizeLarge) {
    CommonInit(pParentRibbonBar, lpszName);
    LoadImages(uiSmallImagesResID, uiLargeImagesResID, sizeSmall, sizeLarge);
}

void CQelPRibbonCategory::SetVertical(BOOL bSet) {
    m_bIsVertical = bSet;
    m_ScrollLeft.SetVertical(bSet);
    m_ScrollRight.SetVertical(bSet);
    m_nLastCategoryWidth = -1;
    m_nTotalHeight = -1;
    m_nScrollOffset = 0;
}

// --- the stacked page ---------------------------------------------------------------

void CQelPRibbonCategory::RepositionPanelsVert(CDC* pDC) {
    const int s16 = g_QelGlobalUtils.ScaleByDPI(16);
    // The look's top margin of a page.
    const int nTopMargin = CQelPVisualManager::GetInstance()->GetRibbonCategoryTopMargin();
    const int xLeft = m_rect.left + kStackSideMargin;
    const int xRight = m_rect.right - kStackSideMargin;
    const int yTop = m_rect.top + 2 * nTopMargin;
    int y = yTop - m_nScrollOffset;
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) {
        CQelPRibbonPanel* pPanel = m_arPanels[i];
        if (pPanel->GetWidthCount() > 0) pPanel->SetCurrWidthIndex(StackedStage(pPanel, xRight - xLeft));
        const CRect rectPanel(xLeft, y, xRight, y + pPanel->GetHeight(pDC) + s16);
        pPanel->Reposition(pDC, rectPanel);
        // Elements that cannot stand at the bottom leave the page's edges empty.
        for (int j = 0; j < pPanel->GetCount(); ++j) {
            CQelPBaseRibbonElement* pElement = pPanel->GetElement(j);
            const CRect r = pElement->GetRect();
            if (!pElement->CanBeAlignedToBottom() && (r.top < yTop + s16 || r.bottom > m_rect.bottom - 8 - s16))
                pElement->SetRect(CRect(0, 0, 0, 0));
        }
        pPanel->StretchRightTo(xRight);
        int yBottom = pPanel->GetRect().bottom;
        if (rectPanel.bottom <= m_rect.top + 4 * nTopMargin || rectPanel.top >= m_rect.bottom - 16) {
            pPanel->Reposition(pDC, CRect(0, 0, 0, 0));
            yBottom = rectPanel.bottom;
        }
        pPanel->OnAfterChangeRect(pDC);
        y = yBottom + kStackPanelGap;
    }
    // The content's height does not depend on how far it is scrolled.
    if (m_nTotalHeight < 0) m_nTotalHeight = y + m_nScrollOffset + s16 - yTop;
}

void CQelPRibbonCategory::UpdateScrollButtonsVert() {
    m_ScrollLeft.SetParentMenu(m_pParentMenuBar);
    m_ScrollRight.SetParentMenu(m_pParentMenuBar);
    const int w16 = g_QelGlobalUtils.ScaleByDPI(16);
    const CRect rectOldDown = m_ScrollRight.GetRect();
    m_ScrollLeft.SetRect(m_nScrollOffset > 0 ? CRect(m_rect.left, m_rect.top, m_rect.right, m_rect.top + w16)
                                             : CRect(0, 0, 0, 0));
    const BOOL bDown = m_nTotalHeight >= 0 && m_nScrollOffset + m_rect.Height() - 2 * w16 < m_nTotalHeight &&
                       m_nScrollOffset < m_nTotalHeight - m_rect.Height();
    m_ScrollRight.SetRect(bDown ? CRect(m_rect.left, m_rect.bottom - w16, m_rect.right, m_rect.bottom)
                                : CRect(0, 0, 0, 0));
    CWnd* pWnd = m_pParentMenuBar != NULL ? (CWnd*)m_pParentMenuBar : (CWnd*)m_pParentRibbonBar;
    if (!bDown && !rectOldDown.IsRectEmpty() && pWnd != NULL && pWnd->GetSafeHwnd() != NULL)
        pWnd->RedrawWindow(rectOldDown, NULL, RDW_INVALIDATE | RDW_ERASE);
}

BOOL CQelPRibbonCategory::OnScrollVert(BOOL bIsUp, int nOffset) {
    if (!m_bIsVertical || m_nTotalHeight < 0) return FALSE;
    int nStep = nOffset != 0 ? nOffset : kStackScrollStep;
    if (bIsUp) nStep = -nStep;
    const int nMaxOffset = std::max<int>(0, m_nTotalHeight - m_rect.Height());
    const int nNewOffset = std::min<int>(std::max<int>(m_nScrollOffset + nStep, 0), nMaxOffset);
    if (nNewOffset == m_nScrollOffset) return FALSE;
    m_nScrollOffset = nNewOffset;
    RepositionOnBar();
    UpdateScrollButtonsVert();
    CWnd* pWnd = m_pParentMenuBar != NULL ? (CWnd*)m_pParentMenuBar : (CWnd*)m_pParentRibbonBar;
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) {
        if (m_pParentMenuBar != NULL)
            pWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        else
            pWnd->RedrawWindow(m_rect, NULL, RDW_INVALIDATE | RDW_ERASE);
    }
    return TRUE;
}

// --- images ---------------------------------------------------------------------------

BOOL CQelPRibbonCategory::LoadImages(UINT uiSmallImagesResID, UINT uiLargeImagesResID, CSize sizeSmall,
                                     CSize sizeLarge) {
    BOOL bLoaded = TRUE;
    struct {
        UINT uiResID;
        CSize size;
        CSize sizeScaled;  // the size that the display scale resizes
        CQelPToolBarImages* pImages;
    } lists[] = {{uiSmallImagesResID, sizeSmall, CSize(16, 16), &m_SmallImages},
                 {uiLargeImagesResID, sizeLarge, CSize(32, 32), &m_LargeImages}};
    for (const auto& list : lists) {
        if (list.uiResID == 0) continue;
        list.pImages->Clear();
        list.pImages->SetImageSize(list.size != CSize(0, 0) ? list.size : list.sizeScaled);
        if (!list.pImages->Load(list.uiResID)) {
            bLoaded = FALSE;
            continue;
        }
        const double dblScale = g_QelGlobalData.dblDpiScale;
        if (g_QelGlobalData.bDpiScaling && dblScale != 1.0 && list.size == list.sizeScaled) {
            list.pImages->SetTransparentColor(g_QelGlobalData.GetSysColor(COLOR_BTNFACE));
            list.pImages->ResampleImages(dblScale);
        }
    }
    m_SmallImagesAlt.Clear();
    m_LargeImagesAlt.Clear();
    m_SmallImagesScaled.Clear();
    m_LargeImagesScaled.Clear();
    return bLoaded;
}

CQelPToolBarImages& CQelPRibbonCategory::GetScaledImages(BOOL bIsLargeImage) {
    CQelPToolBarImages& plain = bIsLargeImage ? m_LargeImages : m_SmallImages;
    CQelPToolBarImages& scaled = bIsLargeImage ? m_LargeImagesScaled : m_SmallImagesScaled;
    if (scaled.GetCount() == 0 && plain.GetCount() > 0 && plain.CopyTo(scaled))
        scaled.ResampleImages(g_QelGlobalData.GetRibbonImageScale());
    return scaled;
}

CQelPToolBarImages& CQelPRibbonCategory::GetDrawImages(BOOL bIsLargeImage, BOOL bDisabled) {
    if (bDisabled && IsAlternateImages()) return GetGrayImages(bIsLargeImage);
    CQelPToolBarImages& plain = bIsLargeImage ? m_LargeImages : m_SmallImages;
    if (g_QelGlobalData.GetRibbonImageScale() != 1.0 && !plain.IsScaled()) return GetScaledImages(bIsLargeImage);
    return plain;
}

// --- copying ----------------------------------------------------------------------------

void CQelPRibbonCategory::CopyFrom(const CQelPRibbonCategory& src) {
    if (&src == this) return;
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) delete m_arPanels[i];
    m_arPanels.RemoveAll();
    for (INT_PTR i = 0; i < m_arHidden.GetSize(); ++i) delete m_arHidden[i];
    m_arHidden.RemoveAll();

    m_strName = src.m_strName;
    m_nKey = src.m_nKey;
    m_bIsVisible = src.m_bIsVisible;
    m_dwDisplayMask = src.m_dwDisplayMask;
    m_bPlainPanelOrder = src.m_bPlainPanelOrder;
    m_bIsCustom = src.m_bIsCustom;
    m_pParentRibbonBar = src.m_pParentRibbonBar;
    m_arCollapseOrder.Copy(src.m_arCollapseOrder);
    m_bHideEmpty = src.m_bHideEmpty;
    m_nContextColor = src.m_nContextColor;
    m_bPlainBackground = src.m_bPlainBackground;
    m_uiContextID = src.m_uiContextID;
    m_Tab.SetText(src.m_Tab.GetText());
    m_Tab.SetKeys(src.m_Tab.GetKeys());
    SetVertical(src.m_bIsVertical);

    CQelPRibbonCategory& source = const_cast<CQelPRibbonCategory&>(src);
    struct {
        CQelPToolBarImages* pFrom;
        CQelPToolBarImages* pTo;
    } lists[] = {{&source.m_SmallImages, &m_SmallImages}, {&source.m_LargeImages, &m_LargeImages}};
    for (const auto& list : lists) {
        list.pTo->Clear();
        if (list.pFrom->GetCount() > 0) list.pFrom->CopyTo(*list.pTo);
    }
    m_SmallImagesAlt.Clear();
    m_LargeImagesAlt.Clear();
    m_SmallImagesScaled.Clear();
    m_LargeImagesScaled.Clear();

    for (INT_PTR i = 0; i < src.m_arPanels.GetSize(); ++i) {
        const CQelPRibbonPanel* pSrcPanel = src.m_arPanels[i];
        CQelPRibbonPanel* pPanel = DYNAMIC_DOWNCAST(CQelPRibbonPanel, pSrcPanel->GetRuntimeClass()->CreateObject());
        if (pPanel == NULL) continue;
        pPanel->CopyFrom(*pSrcPanel);
        pPanel->SetParentCategory(this);
        m_arPanels.Add(pPanel);
    }
    for (INT_PTR i = 0; i < src.m_arHidden.GetSize(); ++i) {
        CQelPBaseRibbonElement* pSrcElement = src.m_arHidden[i];
        CQelPBaseRibbonElement* pCopy =
            DYNAMIC_DOWNCAST(CQelPBaseRibbonElement, pSrcElement->GetRuntimeClass()->CreateObject());
        if (pCopy == NULL) continue;
        pCopy->CopyFrom(*pSrcElement);
        pCopy->SetSourceElement(pSrcElement);
        pCopy->SetParentCategory(this);
        m_arHidden.Add(pCopy);
    }

    m_rect.SetRectEmpty();
    m_nScrollOffset = 0;
    m_nLastCategoryWidth = -1;
    m_nMinWidth = -1;
    m_nTotalHeight = -1;
}
