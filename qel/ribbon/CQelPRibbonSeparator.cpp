// The ribbon separator.
#include "CQelPGlobalUtils.h"
#include "CQelPRibbonBackstageView.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonSeparator.h"
#include "CQelPVisualManager.h"
#include "qel/QelRibbonResources.h"

IMPLEMENT_DYNCREATE(CQelPRibbonSeparator, CQelPBaseRibbonElement)

CQelPRibbonSeparator::CQelPRibbonSeparator(BOOL bIsHoriz) : m_bIsHoriz(bIsHoriz) {}

CSize CQelPRibbonSeparator::GetRegularSize(CDC* /*pDC*/) { return g_QelGlobalUtils.ScaleSizeByDPI(4, 4); }

void CQelPRibbonSeparator::CopyFrom(const CQelPBaseRibbonElement& src) {
    CQelPBaseRibbonElement::CopyFrom(src);
    const CQelPRibbonSeparator* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonSeparator, &src);
    if (pSrc != NULL) m_bIsHoriz = pSrc->m_bIsHoriz;
}

int CQelPRibbonSeparator::AddToListBox(CListBox* pListBox, BOOL /*bDeep*/) {
    if (pListBox == NULL || pListBox->GetSafeHwnd() == NULL) return -1;
    CString strLabel;
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    if (pBar != NULL) strLabel = pBar->GetSeparatorLabel();
    if (strLabel.IsEmpty()) strLabel.LoadString(IDS_QELP_RIBBON_SEPARATOR);
    int nIndex = pListBox->AddString(L" " + strLabel);
    pListBox->SetItemData(nIndex, (DWORD_PTR)this);
    return nIndex;
}

void CQelPRibbonSeparator::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL /*bIsSelected*/,
                                        BOOL /*bHighlighted*/) {
    CRect rectText = rect;
    rectText.left += nTextOffset;
    rectText.DeflateRect(g_QelGlobalUtils.ScaleByDPI(3), 0);
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void CQelPRibbonSeparator::OnDraw(CDC* pDC) {
    if (m_rect.IsRectEmpty()) return;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    if (m_bQuickAccessMode) {
        // A 2-pixel line from one pixel left of the centre, 3 pixels in at the ends.
        CRect rectLine = m_rect;
        rectLine.left = m_rect.CenterPoint().x - 1;
        rectLine.right = rectLine.left + g_QelGlobalUtils.ScaleByDPI(2);
        rectLine.DeflateRect(0, 3);
        pLook->OnDrawRibbonSeparator(pDC, this, rectLine, FALSE);
        return;
    }
    CRect rectLine = m_rect;
    // The backstage view keeps its separators in its left command pane:
    // they end as far from the pane's right edge as they start from its left.
    if (m_pParentMenu != NULL && m_pParentMenu->IsKindOf(RUNTIME_CLASS(CQelPRibbonBackstageView)))
        rectLine.right -= rectLine.left;
    if (m_bIsHoriz) {
        rectLine.top = m_rect.CenterPoint().y;
        rectLine.bottom = rectLine.top + 1;
    } else {
        rectLine.left = m_rect.CenterPoint().x;
        rectLine.right = rectLine.left + 1;
        rectLine.DeflateRect(0, 5);
    }
    if (m_pParentMenu == NULL && GetParentWnd() == NULL) return;
    CQelPBaseControlBar* pBar = m_pParentMenu;
    if (pBar == NULL) pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, GetParentWnd());
    // A classic menu separator starts after the image gutter; the look,
    // which would leave the menu bar's image column out as well, is told
    // that the bar has none meanwhile.
    if (m_bIsDefaultMenuLook && m_pParentMenu != NULL) {
        rectLine.left += 2 * pLook->GetMenuImageMargin() + 2;
        const BOOL bNoImageColumn = m_pParentMenu->m_bNoImageColumn;
        m_pParentMenu->m_bNoImageColumn = TRUE;
        pLook->OnDrawSeparator(pDC, pBar, rectLine, !m_bIsHoriz);
        m_pParentMenu->m_bNoImageColumn = bNoImageColumn;
        return;
    }
    pLook->OnDrawSeparator(pDC, pBar, rectLine, !m_bIsHoriz);
}
