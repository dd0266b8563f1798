// The ribbon panel: elements, rectangle, modes and the menu layout.
#include <algorithm>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"

IMPLEMENT_DYNCREATE(CQelPRibbonPanel, CQelPBaseAccessibleObject)

CQelPRibbonPanel::CQelPRibbonPanel(LPCTSTR lpszName)
    : m_strName(lpszName),
      m_pParent(NULL),
      m_dwDisplayMask((DWORD)-1),
      m_pParentMenuBar(NULL),
      m_bIsCollapsed(FALSE),
      m_bMenuMode(FALSE),
      m_bListMode(FALSE),
      m_bOwnsElements(TRUE) {}

CQelPRibbonPanel::CQelPRibbonPanel(const CQelPRibbonElementArray& arElements) : CQelPRibbonPanel(NULL) {
    m_bOwnsElements = FALSE;
    m_bMenuMode = TRUE;
    m_arElements.Copy(arElements);
}

CQelPRibbonPanel::~CQelPRibbonPanel() {
    if (!m_bOwnsElements) return;
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) delete m_arElements[i];
}

void CQelPRibbonPanel::Add(CQelPBaseRibbonElement* pElement) {
    ASSERT_VALID(pElement);
    pElement->SetParentCategory(m_pParent);
    m_arElements.Add(pElement);
}

CQelPBaseRibbonElement* CQelPRibbonPanel::GetElement(int nIndex) const {
    return nIndex >= 0 && nIndex < m_arElements.GetSize() ? m_arElements[nIndex] : NULL;
}

BOOL CQelPRibbonPanel::HasElement(const CQelPBaseRibbonElement* pElement) const {
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i)
        if (m_arElements[i]->Find(pElement) != NULL) return TRUE;
    return FALSE;
}

CQelPBaseRibbonElement* CQelPRibbonPanel::FindByID(UINT uiCmdID) const {
    return QelFirstRibbonHit(m_arElements, [&](CQelPBaseRibbonElement* p) { return p->FindByID(uiCmdID); });
}

CQelPBaseRibbonElement* CQelPRibbonPanel::GetDroppedDown() const {
    return QelFirstRibbonHit(m_arElements, [](CQelPBaseRibbonElement* p) { return p->GetDroppedDown(); });
}

void CQelPRibbonPanel::SetCaptionHeight(int nHeight) {
    m_rectCaption = m_rect;
    m_rectCaption.top = m_rectCaption.bottom - nHeight;
}

void CQelPRibbonPanel::SetParentCategory(CQelPRibbonCategory* pCategory) {
    m_pParent = pCategory;
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) m_arElements[i]->SetParentCategory(pCategory);
}

BOOL CQelPRibbonPanel::IsHidden() const {
    if (m_pParent == NULL || m_pParent->GetParentRibbonBar() == NULL) return FALSE;
    return (m_pParent->GetParentRibbonBar()->GetVisibilityMask() & m_dwDisplayMask) == 0;
}

CSize CQelPRibbonPanel::RepositionMenu(CDC* pDC) {
    int cxMax = 0;
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        pElement->SetInitialMode();
        pElement->OnCalcTextSize(pDC);
        cxMax = std::max<int>(cxMax, (int)pElement->GetSize(pDC).cx);
    }
    int y = m_rect.top;
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        int cy = pElement->GetSize(pDC).cy;
        pElement->SetRect(cy > 0 ? CRect(m_rect.left, y, m_rect.left + cxMax, y + cy) : CRect(0, 0, 0, 0));
        pElement->OnAfterChangeRect(pDC);
        y += cy;
    }
    return CSize(cxMax, y - m_rect.top);
}
