// The outlook window's scroll button (see the header).
#include "CQelPOutlookSrcrollButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPOutlookSrcrollButton, CQelPButton)

CQelPOutlookSrcrollButton::CQelPOutlookSrcrollButton() {}

void CQelPOutlookSrcrollButton::OnFillBackground(CDC* pDC, const CRect& rectClient) {
    COLORREF clrText = g_QelGlobalData.clrThemeText;
    CQelPVisualManager::GetInstance()->OnFillOutlookScrollButton(pDC, rectClient, m_bHighlighted, m_bPushed, clrText);
}

void CQelPOutlookSrcrollButton::OnDrawBorder(CDC* pDC, CRect& rectClient, UINT /*uiState*/) {
    CQelPVisualManager::GetInstance()->OnDrawOutlookScrollButtonBorder(pDC, rectClient, m_bHighlighted, m_bPushed);
}
