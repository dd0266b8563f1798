// The ribbon category: panels, images, elements and accessibility (the
// layout, scrolling and input are in CQelPRibbonCategoryLayout.cpp).
#include <algorithm>

#include "CQelPBaseRibbonElement.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonMainPanel.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "QelGlobalData.h"
#include "QelRibbonGroupAccData.h"

IMPLEMENT_DYNCREATE(CQelPRibbonCategory, CQelPBaseAccessibleObject)

CQelPRibbonCategory::CQelPRibbonCategory() { CommonInit(NULL, NULL); }

CQelPRibbonCategory::CQelPRibbonCategory(CQelPRibbonBar* pParentRibbonBar, LPCTSTR lpszName) {
    CommonInit(pParentRibbonBar, lpszName);
}

void CQelPRibbonCategory::CommonInit(CQelPRibbonBar* pBar, LPCTSTR lpszName) {
    m_pParentRibbonBar = pBar;
    m_nKey = -1;
    m_bIsVisible = TRUE;
    m_dwDisplayMask = (DWORD)-1;
    m_bPlainPanelOrder = FALSE;
    m_bIsActive = FALSE;
    m_bIsCustom = FALSE;
    m_pParentMenuBar = NULL;
    m_bMouseIsDown = FALSE;
    m_rect.SetRectEmpty();
    m_nScrollOffset = 0;
    m_nLastCategoryWidth = -1;
    m_nLastCategoryOffsetY = 0;
    m_nMinWidth = -1;
    m_ActiveTime = (clock_t)-1;
    m_bHideEmpty = FALSE;

    // "&Home\nH": the name without the marks; the marked characters, then
    // the text after the line break, are the tab's keys.
    CString strName = lpszName != NULL ? lpszName : L"";
    CString strKeys;
    const int nBreak = strName.Find(L'\n');
    CString strAfterBreak;
    if (nBreak >= 0) {
        strAfterBreak = strName.Mid(nBreak + 1);
        strName = strName.Left(nBreak);
    }
    for (int i = 0; i < strName.GetLength(); ++i) {
        if (strName[i] != L'&') {
            m_strName += strName[i];
            continue;
        }
        if (i + 1 < strName.GetLength()) {
            m_strName += strName[i + 1];
            strKeys += strName[i + 1];
            ++i;
        }
    }
    strKeys += strAfterBreak;
    m_Tab.SetParentCategory(this);
    m_Tab.SetText(m_strName);
    m_Tab.SetKeys(strKeys);
    m_ScrollLeft.SetParentCategory(this);
    m_ScrollLeft.SetLeftScroll(TRUE);
    m_ScrollRight.SetParentCategory(this);
}

CQelPRibbonCategory::~CQelPRibbonCategory() {
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) delete m_arPanels[i];
    for (INT_PTR i = 0; i < m_arHidden.GetSize(); ++i) delete m_arHidden[i];
}

CString CQelPRibbonCategory::GetDisplayName() const {
    CString strName;
    if (m_pParentRibbonBar != NULL && m_pParentRibbonBar->GetCustomizationData().GetCategoryName(this, strName))
        return strName;
    return m_strName;
}

BOOL CQelPRibbonCategory::IsHiddenByMask() const {
    return m_pParentRibbonBar != NULL && (m_pParentRibbonBar->GetVisibilityMask() & m_dwDisplayMask) == 0;
}

BOOL CQelPRibbonCategory::IsScenicLook() const {
    return m_pParentRibbonBar != NULL && m_pParentRibbonBar->IsScenicLook();
}

CQelPBaseRibbonElement* CQelPRibbonCategory::GetParentButton() const {
    if (m_pParentMenuBar == NULL || m_pParentMenuBar->GetSafeHwnd() == NULL) return NULL;
    CQelPPopupMenu* pMenu = DYNAMIC_DOWNCAST(CQelPPopupMenu, m_pParentMenuBar->GetParent());
    return pMenu != NULL ? pMenu->GetParentRibbonElement() : NULL;
}

// --- images -------------------------------------------------------------------

int CQelPRibbonCategory::GetImageCount(BOOL bSmall) const {
    return bSmall ? m_SmallImages.GetCount() : m_LargeImages.GetCount();
}

CSize CQelPRibbonCategory::GetImageSize(BOOL bLarge) const {
    const CQelPToolBarImages& images = bLarge ? m_LargeImages : m_SmallImages;
    return images.GetCount() > 0 ? images.GetImageSize() : CSize(0, 0);
}

BOOL CQelPRibbonCategory::IsAlternateImages() const {
    return m_pParentRibbonBar != NULL && m_pParentRibbonBar->IsAlternateImages();
}

CQelPToolBarImages& CQelPRibbonCategory::GetGrayImages(BOOL bIsLargeImage) {
    CQelPToolBarImages& plain = bIsLargeImage ? m_LargeImages : m_SmallImages;
    CQelPToolBarImages& gray = bIsLargeImage ? m_LargeImagesAlt : m_SmallImagesAlt;
    if (gray.GetCount() == 0 && plain.GetCount() > 0 && plain.CopyTo(gray)) gray.ConvertToGrayScale(1.0);
    return gray;
}

BOOL CQelPRibbonCategory::DrawImage(CDC* pDC, CRect rectImage, CQelPBaseRibbonElement* pElement, BOOL bIsLargeImage,
                                    int nIndex, BOOL bCenter) {
    const BOOL bDisabled = pElement != NULL && pElement->IsDisabled();
    return DrawListImage(pDC, rectImage, nIndex, bIsLargeImage, bDisabled, bCenter);
}

void CQelPRibbonCategory::DrawImage(CDC* pDC, CRect rect, int nIndex, BOOL bIsLargeImage, BOOL bDisabled) {
    DrawListImage(pDC, rect, nIndex, bIsLargeImage, bDisabled, TRUE);
}

BOOL CQelPRibbonCategory::DrawListImage(CDC* pDC, CRect rect, int nIndex, BOOL bIsLargeImage, BOOL bDisabled,
                                        BOOL bCenter) {
    // Disabled elements draw from the grey copy while the bar asks for it.
    const BOOL bGray = bDisabled && IsAlternateImages();
    CQelPToolBarImages& images = GetDrawImages(bIsLargeImage, bDisabled);
    if (bGray) bDisabled = FALSE;
    if (pDC == NULL || nIndex < 0 || nIndex >= images.GetCount()) return FALSE;
    // The button face is the list's transparent colour; a change of it
    // rebuilds the faded and shadow variants.
    images.SetTransparentColor(g_QelGlobalData.clrBtnFace);
    CSize sizeImage = images.GetImageSize();
    CPoint pt = rect.TopLeft();
    // A centred image larger than the rectangle starts at its corner.
    if (bCenter)
        pt.Offset(std::max<int>(0, (rect.Width() - sizeImage.cx) / 2),
                  std::max<int>(0, (rect.Height() - sizeImage.cy) / 2));
    QelImagePassState ps;
    if (!images.PrepareDrawImage(ps, sizeImage)) return FALSE;
    images.Draw(pDC, pt.x, pt.y, nIndex, FALSE, bDisabled);
    images.EndDrawImage(ps);
    return TRUE;
}

// --- panels -------------------------------------------------------------------

CQelPRibbonPanel* CQelPRibbonCategory::AddPanel(LPCTSTR lpszName, HICON hIcon) {
    CQelPRibbonPanel* pPanel = new CQelPRibbonPanel(lpszName, hIcon);
    pPanel->SetParentCategory(this);
    m_arPanels.Add(pPanel);
    m_nMinWidth = -1;
    m_nLastCategoryWidth = -1;
    return pPanel;
}

CQelPRibbonMainPanel* CQelPRibbonCategory::GetMainPanel() const {
    return DYNAMIC_DOWNCAST(CQelPRibbonMainPanel, GetPanel(0));
}

CQelPRibbonPanel* CQelPRibbonCategory::GetPanel(int nIndex) const {
    return nIndex >= 0 && nIndex < m_arPanels.GetSize() ? m_arPanels[nIndex] : NULL;
}

int CQelPRibbonCategory::GetPanelIndex(const CQelPRibbonPanel* pPanel) const {
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i)
        if (m_arPanels[i] == pPanel) return (int)i;
    return -1;
}

CQelPRibbonPanel* CQelPRibbonCategory::GetPanelFromPoint(CPoint point) const {
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i)
        if (m_arPanels[i]->GetRect().PtInRect(point)) return m_arPanels[i];
    return NULL;
}

CQelPRibbonPanel* CQelPRibbonCategory::FindPanelWithElement(const CQelPBaseRibbonElement* pElement) const {
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i)
        if (m_arPanels[i]->HasElement(pElement)) return m_arPanels[i];
    return NULL;
}

int CQelPRibbonCategory::GetVisiblePanels(CArray<CQelPRibbonPanel*, CQelPRibbonPanel*>& arPanels) const {
    arPanels.RemoveAll();
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i)
        if (!m_arPanels[i]->IsHidden()) arPanels.Add(m_arPanels[i]);
    return (int)arPanels.GetSize();
}

// --- elements -------------------------------------------------------------------

void CQelPRibbonCategory::AddHidden(CQelPBaseRibbonElement* pElement) {
    ASSERT_VALID(pElement);
    pElement->SetParentCategory(this);
    m_arHidden.Add(pElement);
}

CQelPBaseRibbonElement* CQelPRibbonCategory::FindByID(UINT uiCmdID, BOOL bVisibleOnly, BOOL bNonCustom) const {
    // Only the hidden elements stay out of a search for shown ones: an
    // element of a collapsed panel has no rectangle but is still the
    // panel's (its popup shows it), and so are the launch and default buttons.
    if (!bVisibleOnly) {
        CQelPBaseRibbonElement* pHit = QelFirstRibbonHit(m_arHidden, [&](CQelPBaseRibbonElement* p) {
            return bNonCustom ? p->FindByIDNonCustom(uiCmdID) : p->FindByID(uiCmdID);
        });
        if (pHit != NULL) return pHit;
    }
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) {
        CQelPBaseRibbonElement* pHit = m_arPanels[i]->FindByID(uiCmdID, bNonCustom);
        if (pHit != NULL) return pHit;
    }
    return NULL;
}

void CQelPRibbonCategory::GetElements(CQelPRibbonElementArray& arElements) {
    arElements.RemoveAll();
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) m_arPanels[i]->GetElements(arElements);
    for (INT_PTR i = 0; i < m_arHidden.GetSize(); ++i) arElements.Add(m_arHidden[i]);
}

void CQelPRibbonCategory::GetElementsByID(UINT uiCmdID, CQelPRibbonElementArray& arElements) {
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) m_arPanels[i]->GetElementsByID(uiCmdID, arElements);
    for (INT_PTR i = 0; i < m_arHidden.GetSize(); ++i) m_arHidden[i]->GetElementsByID(uiCmdID, arElements);
}

void CQelPRibbonCategory::GetElementsByName(LPCTSTR lpszName, CQelPRibbonElementArray& arElements, DWORD dwFlags) {
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) m_arPanels[i]->GetElementsByName(lpszName, arElements, dwFlags);
}

void CQelPRibbonCategory::GetVisibleElements(CQelPRibbonElementArray& arElements) {
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) m_arPanels[i]->GetVisibleElements(arElements);
}

CQelPBaseRibbonElement* CQelPRibbonCategory::GetDroppedDown() const {
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arPanels[i]->GetDroppedDown();
        if (pElement != NULL) return pElement;
    }
    return NULL;
}

CQelPBaseRibbonElement* CQelPRibbonCategory::GetFocused() const {
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arPanels[i]->GetFocused();
        if (pElement != NULL) return pElement;
    }
    return NULL;
}

CQelPBaseRibbonElement* CQelPRibbonCategory::GetFirstElement() {
    while (OnScrollHorz(TRUE)) {}
    CQelPRibbonPanel* pPanel = GetPanel(0);
    if (pPanel == NULL) return NULL;
    if (pPanel->IsCollapsed()) return &pPanel->GetDefaultButton();
    return pPanel->GetCount() > 0 ? pPanel->GetElement(0) : NULL;
}

CQelPBaseRibbonElement* CQelPRibbonCategory::GetLastElement() {
    while (!m_ScrollRight.GetRect().IsRectEmpty() && OnScrollHorz(FALSE)) {}
    CQelPRibbonPanel* pPanel = GetPanel(GetPanelCount() - 1);
    if (pPanel == NULL) return NULL;
    if (pPanel->IsCollapsed()) return &pPanel->GetDefaultButton();
    return pPanel->GetCount() > 0 ? pPanel->GetElement(pPanel->GetCount() - 1) : NULL;
}

// --- accessibility ------------------------------------------------------------------

BOOL CQelPRibbonCategory::FillAccessibilityData(QelAccessibilityData& data) {
    FillRibbonGroupAccData(data, m_strName, m_rect, m_pParentRibbonBar);
    return TRUE;
}

HRESULT CQelPRibbonCategory::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    CArray<CQelPRibbonPanel*, CQelPRibbonPanel*> arVisible;
    *pcountChildren = GetVisiblePanels(arVisible);
    return S_OK;
}
