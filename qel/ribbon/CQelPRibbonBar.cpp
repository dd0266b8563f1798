// The ribbon bar: look settings, layout and element search.
#include "CQelPRibbonBar.h"

IMPLEMENT_DYNAMIC(CQelPRibbonBar, CWnd)

CQelPRibbonBar::CQelPRibbonBar()
    : m_bScenicLook(FALSE),
      m_nThemeLook(0),
      m_nLayoutCountForTest(0),
      m_dwVisibilityMask((DWORD)-1),
      m_bReplaceFrameCaption(FALSE) {}

CQelPRibbonBar::~CQelPRibbonBar() {}

void CQelPRibbonBar::SetScenicLook(BOOL bScenic, BOOL bRecalc) {
    if (m_bScenicLook == bScenic) return;
    m_bScenicLook = bScenic;
    if (bRecalc && GetSafeHwnd() != NULL) ResetAndRelayout();
}

void CQelPRibbonBar::SetThemeLook(int nLook, BOOL bRecalc) {
    if (m_nThemeLook == nLook) return;
    m_nThemeLook = nLook;
    if (bRecalc && GetSafeHwnd() != NULL) ResetAndRelayout();
}

void CQelPRibbonBar::RecalcLayout() {
    ++m_nLayoutCountForTest;
    if (GetSafeHwnd() != NULL) Invalidate();
}

void CQelPRibbonBar::ResetAndRelayout() { RecalcLayout(); }

void CQelPRibbonBar::GetElementsByID(UINT uiCmdID, CArray<CQelPBaseRibbonElement*, CQelPBaseRibbonElement*>& arr,
                                     BOOL /*bIncludeFloaty*/) {
    arr.RemoveAll();
    for (INT_PTR i = 0; i < m_arrElements.GetSize(); ++i)
        if (m_arrElements[i] != NULL && m_arrElements[i]->GetID() == uiCmdID) arr.Add(m_arrElements[i]);
}
