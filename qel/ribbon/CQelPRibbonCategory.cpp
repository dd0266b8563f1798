// The ribbon category: image lists and panels its elements ask for.
#include "CQelPBaseRibbonElement.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"

IMPLEMENT_DYNCREATE(CQelPRibbonCategory, CQelPBaseAccessibleObject)

CQelPRibbonCategory::CQelPRibbonCategory() : m_pParentRibbonBar(NULL) {}

CQelPRibbonCategory::CQelPRibbonCategory(CQelPRibbonBar* pParentRibbonBar, LPCTSTR lpszName)
    : m_pParentRibbonBar(pParentRibbonBar), m_strName(lpszName) {}

CQelPRibbonCategory::~CQelPRibbonCategory() {
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) delete m_arPanels[i];
}

int CQelPRibbonCategory::GetImageCount(BOOL bSmall) const {
    return bSmall ? m_SmallImages.GetCount() : m_LargeImages.GetCount();
}

CSize CQelPRibbonCategory::GetImageSize(BOOL bSmall) const {
    const CQelPToolBarImages& images = bSmall ? m_SmallImages : m_LargeImages;
    return images.GetCount() > 0 ? images.GetImageSize() : CSize(0, 0);
}

void CQelPRibbonCategory::DrawImage(CDC* pDC, CRect rect, int nIndex, BOOL bIsLargeImage, BOOL bDisabled) {
    CQelPToolBarImages& images = bIsLargeImage ? m_LargeImages : m_SmallImages;
    if (pDC == NULL || rect.IsRectEmpty() || nIndex < 0 || nIndex >= images.GetCount()) return;
    CSize sizeImage = images.GetImageSize();
    QelImagePassState ps;
    if (!images.PrepareDrawImage(ps, sizeImage)) return;
    images.Draw(pDC, rect.left + (rect.Width() - sizeImage.cx) / 2, rect.top + (rect.Height() - sizeImage.cy) / 2,
                nIndex, FALSE, bDisabled);
    images.EndDrawImage(ps);
}

CQelPRibbonPanel* CQelPRibbonCategory::AddPanel(LPCTSTR lpszName) {
    CQelPRibbonPanel* pPanel = new CQelPRibbonPanel(lpszName);
    pPanel->SetParentCategory(this);
    m_arPanels.Add(pPanel);
    return pPanel;
}

CQelPRibbonPanel* CQelPRibbonCategory::GetPanel(int nIndex) const {
    return nIndex >= 0 && nIndex < m_arPanels.GetSize() ? m_arPanels[nIndex] : NULL;
}

CQelPRibbonPanel* CQelPRibbonCategory::FindPanelWithElem(const CQelPBaseRibbonElement* pElement) const {
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i)
        if (m_arPanels[i]->HasElement(pElement)) return m_arPanels[i];
    return NULL;
}

CQelPBaseRibbonElement* CQelPRibbonCategory::FindByID(UINT uiCmdID, BOOL bVisibleOnly, BOOL bNonCustom) const {
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) {
        const CQelPRibbonPanel* pPanel = m_arPanels[i];
        for (int j = 0; j < pPanel->GetCount(); ++j) {
            CQelPBaseRibbonElement* pElement = pPanel->GetElement(j);
            if (pElement == NULL) continue;
            if (!bVisibleOnly) {
                CQelPBaseRibbonElement* pHit =
                    bNonCustom ? pElement->FindByIDNonCustom(uiCmdID) : pElement->FindByID(uiCmdID);
                if (pHit != NULL) return pHit;
                continue;
            }
            CQelPRibbonElementArray arShown;
            pElement->GetVisibleElements(arShown);
            for (INT_PTR k = 0; k < arShown.GetSize(); ++k) {
                CQelPBaseRibbonElement* pShown = arShown[k];
                if (pShown != NULL && pShown->GetID() == uiCmdID && !(bNonCustom && pShown->IsCustom())) return pShown;
            }
        }
    }
    return NULL;
}
