// A toolbox page's tool: its drawing and its filter test.
#include "CQelPToolBarImages.h"
#include "CQelPToolBoxButton.h"
#include "QelGlobalData.h"

namespace {

// Pixels between a list-mode tool's left edge and its image, and between the
// image and the label.
const int kToolBoxListImageIndent = 2;
const int kToolBoxListTextGap = 4;

}  // namespace

CQelPToolBoxButton::CQelPToolBoxButton()
    : m_bIsHighlighted(FALSE), m_bIsSelected(FALSE), m_Rect(0, 0, 0, 0), m_uiID(0), m_bVisible(TRUE) {}

CQelPToolBoxButton::~CQelPToolBoxButton() {}

void CQelPToolBoxButton::OnDraw(CDC* pDC, CQelPToolBarImages& images, CSize sizeImage, int nImage, BOOL bIconMode) {
    if (pDC == NULL || m_Rect.IsRectEmpty()) return;
    CRect rect = m_Rect;
    if (m_bIsSelected) {
        pDC->FillSolidRect(rect, g_QelGlobalData.clrHilite);
    } else if (m_bIsHighlighted) {
        CBrush brush(g_QelGlobalData.clrHilite);
        pDC->FrameRect(rect, &brush);
    }

    const int yImage = rect.top + (rect.Height() - sizeImage.cy) / 2;
    const int xImage = bIconMode ? rect.left + (rect.Width() - sizeImage.cx) / 2 : rect.left + kToolBoxListImageIndent;
    if (nImage >= 0 && nImage < images.GetCount()) images.Draw(pDC, xImage, yImage, nImage);
    if (bIconMode) return;

    CRect rectText = rect;
    rectText.left = xImage + sizeImage.cx + kToolBoxListTextGap;
    const COLORREF clrOld = m_bIsSelected ? pDC->SetTextColor(g_QelGlobalData.clrTextHilite) : pDC->GetTextColor();
    pDC->DrawText(m_strLabel, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    pDC->SetTextColor(clrOld);
}

BOOL CQelPToolBoxButton::MatchesFilter(const CString& strFilter) {
    if (strFilter.IsEmpty()) {
        m_bVisible = TRUE;
    } else {
        CString strLabel = m_strLabel;
        strLabel.MakeUpper();
        m_bVisible = strLabel.Find(strFilter) >= 0;
    }
    return m_bVisible;
}
