// The ribbon's customization table and its lookups.
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonCustomizationData.h"
#include "CQelPRibbonPanel.h"

CQelPRibbonCustomizationData::~CQelPRibbonCustomizationData() { RemoveAll(); }

void CQelPRibbonCustomizationData::RemoveAll() {
    m_arHiddenCategories.RemoveAll();
    m_arHiddenPanels.RemoveAll();
    m_mapPanelIndex.RemoveAll();
    m_mapPanelNames.RemoveAll();
    m_arCustomPanels.RemoveAll();
    for (INT_PTR i = 0; i < m_arCustomCategories.GetSize(); ++i) delete m_arCustomCategories[i];
    m_arCustomCategories.RemoveAll();
    m_arCategoryNames.RemoveAll();
    m_mapCategoryNames.RemoveAll();
}

BOOL CQelPRibbonCustomizationData::Contains(const CArray<int, int>& arKeys, int nKey) {
    for (INT_PTR i = 0; i < arKeys.GetSize(); ++i)
        if (arKeys[i] == nKey) return TRUE;
    return FALSE;
}

void CQelPRibbonCustomizationData::HideCategory(int nKey, BOOL bHide) {
    for (INT_PTR i = m_arHiddenCategories.GetSize() - 1; i >= 0; --i)
        if (m_arHiddenCategories[i] == nKey) m_arHiddenCategories.RemoveAt(i);
    if (bHide) m_arHiddenCategories.Add(nKey);
}

void CQelPRibbonCustomizationData::HidePanel(int nPanelKey, BOOL bHide) {
    for (INT_PTR i = m_arHiddenPanels.GetSize() - 1; i >= 0; --i)
        if (m_arHiddenPanels[i] == nPanelKey) m_arHiddenPanels.RemoveAt(i);
    if (bHide) m_arHiddenPanels.Add(nPanelKey);
}

void CQelPRibbonCustomizationData::AddCategoryNameRecord(int nKey, LPCTSTR lpszName) {
    CategoryName record;
    record.nKey = nKey;
    record.strName = lpszName;
    m_arCategoryNames.Add(record);
}

void CQelPRibbonCustomizationData::AddCustomPanel(int nPanelKey, LPCTSTR lpszName) {
    PanelRecord record;
    record.nKey = nPanelKey;
    record.strName = lpszName;
    m_arCustomPanels.Add(record);
}

CQelPRibbonCustomizationData::CategoryRecord* CQelPRibbonCustomizationData::AddCustomCategory(int nKey) {
    CategoryRecord* pRecord = new CategoryRecord;
    pRecord->nKey = nKey;
    m_arCustomCategories.Add(pRecord);
    return pRecord;
}

// --- lookups ---------------------------------------------------------------------

int CQelPRibbonCustomizationData::GetPanelKey(const CQelPRibbonPanel* pPanel) {
    if (pPanel == NULL || pPanel->GetKey() <= 0) return -1;
    const CQelPRibbonCategory* pCategory = pPanel->GetParentCategory();
    if (pCategory == NULL || pCategory->GetKey() < 0) return -1;
    return (int)MAKELONG(pCategory->GetKey(), pPanel->GetKey());
}

BOOL CQelPRibbonCustomizationData::IsCategoryHidden(const CQelPRibbonCategory* pCategory) const {
    if (pCategory == NULL || pCategory->GetKey() <= 0) return FALSE;
    return Contains(m_arHiddenCategories, pCategory->GetKey());
}

BOOL CQelPRibbonCustomizationData::IsPanelHidden(const CQelPRibbonPanel* pPanel) const {
    const int nKey = GetPanelKey(pPanel);
    return nKey != -1 && Contains(m_arHiddenPanels, nKey);
}

int CQelPRibbonCustomizationData::GetPanelIndex(const CQelPRibbonPanel* pPanel) const {
    const int nKey = GetPanelKey(pPanel);
    int nIndex = -1;
    if (nKey == -1 || !m_mapPanelIndex.Lookup(nKey, nIndex)) return -1;
    return nIndex;
}

const CQelPRibbonCustomizationData::PanelRecord* CQelPRibbonCustomizationData::FindIn(
    const CArray<PanelRecord, const PanelRecord&>& arPanels, int nKey) {
    for (INT_PTR i = 0; i < arPanels.GetSize(); ++i)
        if (arPanels[i].nKey == nKey) return &arPanels[i];
    return NULL;
}

const CQelPRibbonCustomizationData::CategoryRecord* CQelPRibbonCustomizationData::FindCustomCategory(int nKey) const {
    for (INT_PTR i = 0; i < m_arCustomCategories.GetSize(); ++i)
        if (m_arCustomCategories[i]->nKey == nKey) return m_arCustomCategories[i];
    return NULL;
}

const CQelPRibbonCustomizationData::PanelRecord* CQelPRibbonCustomizationData::FindPanelRecord(
    const CQelPRibbonPanel* pPanel) const {
    if (pPanel == NULL || !pPanel->IsCustom()) return NULL;
    const int nKey = GetPanelKey(pPanel);
    const CQelPRibbonCategory* pCategory = pPanel->GetParentCategory();
    if (pCategory != NULL && pCategory->IsCustom()) {
        const CategoryRecord* pRecord = FindCustomCategory(pCategory->GetKey());
        return pRecord != NULL ? FindIn(pRecord->arPanels, nKey) : NULL;
    }
    if (const PanelRecord* pRecord = FindIn(m_arCustomPanels, nKey)) return pRecord;
    for (INT_PTR i = 0; i < m_arCustomCategories.GetSize(); ++i)
        if (const PanelRecord* pRecord = FindIn(m_arCustomCategories[i]->arPanels, nKey)) return pRecord;
    return NULL;
}

BOOL CQelPRibbonCustomizationData::GetPanelName(const CQelPRibbonPanel* pPanel, CString& strName) const {
    if (const PanelRecord* pRecord = FindPanelRecord(pPanel)) {
        strName = pRecord->strName;
        return TRUE;
    }
    const int nKey = GetPanelKey(pPanel);
    return nKey != -1 && m_mapPanelNames.Lookup(nKey, strName);
}

BOOL CQelPRibbonCustomizationData::GetCategoryName(const CQelPRibbonCategory* pCategory, CString& strName) const {
    if (pCategory == NULL || pCategory->GetKey() <= 0) return FALSE;
    for (INT_PTR i = 0; i < m_arCategoryNames.GetSize(); ++i) {
        if (m_arCategoryNames[i].nKey == pCategory->GetKey()) {
            strName = m_arCategoryNames[i].strName;
            return TRUE;
        }
    }
    return m_mapCategoryNames.Lookup(pCategory->GetKey(), strName);
}

void CQelPRibbonCustomizationData::SortPanels(const CArray<CQelPRibbonPanel*, CQelPRibbonPanel*>& arSource,
                                              CArray<CQelPRibbonPanel*, CQelPRibbonPanel*>& arResult) {
    arResult.RemoveAll();
    if (arSource.GetSize() == 0) return;
    BOOL bUnplaced = FALSE;
    for (INT_PTR i = 0; i < arSource.GetSize() && !bUnplaced; ++i) bUnplaced = GetPanelIndex(arSource[i]) < 0;
    if (bUnplaced) {
        int nNext = 0;
        for (INT_PTR i = 0; i < arSource.GetSize(); ++i) {
            const int nKey = GetPanelKey(arSource[i]);
            if (nKey == -1) continue;
            m_mapPanelIndex.SetAt(nKey, IsPanelHidden(arSource[i]) ? HiddenPanelIndex : nNext++);
        }
    }
    for (INT_PTR i = 0; i < arSource.GetSize(); ++i) {
        const int nIndex = GetPanelIndex(arSource[i]);
        INT_PTR nAt = arResult.GetSize();
        for (INT_PTR j = 0; j < arResult.GetSize(); ++j) {
            if (GetPanelIndex(arResult[j]) > nIndex) {
                nAt = j;
                break;
            }
        }
        arResult.InsertAt(nAt, arSource[i]);
    }
}
