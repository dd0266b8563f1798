// The ribbon bar: look settings, layout and element search.
#include "CQelPRibbonBar.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPRibbonBar, CQelPControlBar)

CQelPRibbonBar::CQelPRibbonBar()
    : m_bScenicLook(FALSE),
      m_nThemeLook(0),
      m_nLayoutCountForTest(0),
      m_dwVisibilityMask((DWORD)-1),
      m_bReplaceFrameCaption(FALSE),
      m_pActiveCategory(NULL),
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
      m_bTabRowOnGlass(FALSE) {}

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
        if (m_arrElements[i] != NULL) m_arrElements[i]->GetElementsByID(uiCmdID, arr);
}

CFont* CQelPRibbonBar::GetBoldFont() {
    return m_pBoldFont != NULL && m_pBoldFont->GetSafeHandle() != NULL ? m_pBoldFont : &g_QelGlobalData.fontBold;
}

void CQelPRibbonBar::HideKeyTips() { ++m_nHideKeyTipsCountForTest; }

CQelPBaseRibbonElement* CQelPRibbonBar::GetDroppedDown() {
    return QelFirstRibbonHit(m_arrElements,
                             [](CQelPBaseRibbonElement* p) { return p != NULL ? p->GetDroppedDown() : NULL; });
}

void CQelPRibbonBar::OnShowRibbonContextMenu(CWnd* /*pWnd*/, int /*x*/, int /*y*/, CQelPBaseRibbonElement* /*pHit*/) {}
