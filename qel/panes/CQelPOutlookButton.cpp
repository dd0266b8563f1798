// The large button of an outlook bar pane: its size and its drawing (see
// the header).
#include <afxwin.h>

#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPOutlookBarPane.h"
#include "CQelPOutlookButton.h"
#include "CQelPToolBarImages.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_SERIAL(CQelPOutlookButton, CQelPToolbarButton, 1)

namespace {

// Pixels: the gap above the image and around it, the frame round the image
// and the room the image adds to the height.
const int kOutlookImageTop = 5;
const int kOutlookImageGap = 2;
const int kOutlookFrame = 2;
const int kOutlookButtonExtraHeight = 10;
// The lightening of a hot image frame over a background image, percent.
const int kOutlookHighlightPercent = 85;

}  // namespace

CQelPOutlookButton::CQelPOutlookButton() : m_pWndParentBar(NULL), m_sizeImage(0, 0), m_bIsWholeText(TRUE) {}

CQelPOutlookButton::~CQelPOutlookButton() {}

BOOL CQelPOutlookButton::CanDropOn(CQelPToolBar* pTarget) {
    return pTarget != NULL && pTarget->IsKindOf(RUNTIME_CLASS(CQelPOutlookBarPane));
}

void CQelPOutlookButton::OnParentChanged(CWnd* pWndParent) {
    CQelPToolbarButton::OnParentChanged(pWndParent);
    m_pWndParentBar = DYNAMIC_DOWNCAST(CQelPOutlookBarPane, pWndParent);
}

// The index stays the button's own: the pane's images are not the command
// manager's.
void CQelPOutlookButton::SetImage(int iImage) { m_iImage = iImage; }

CSize CQelPOutlookButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL) {
    const int cxSpace = pDC->GetTextExtent(_T("   ")).cx;
    CRect rectText(0, 0, sizeDefault.cx - cxSpace, 1);
    int cyText = 0;
    int cxText = rectText.Width();
    if (m_bTextBelow) {
        cyText = pDC->DrawText(m_strText, rectText, DT_CALCRECT | DT_WORDBREAK);
        cxText = rectText.Width();
    }
    m_bIsWholeText = cxText <= sizeDefault.cx;
    return CSize(std::max((int)m_sizeImage.cx + 4, std::min((int)sizeDefault.cx, cxText)),
                 sizeDefault.cy + kOutlookButtonExtraHeight + cyText);
}

void CQelPOutlookButton::OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL, BOOL bCustomizeMode,
                                BOOL bHighlight, BOOL, BOOL) {
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const BOOL bPressed = (m_nStyle & TBBS_PRESSED) != 0;
    const BOOL bChecked = (m_nStyle & TBBS_CHECKED) != 0;
    const BOOL bDisabled = (m_nStyle & TBBS_DISABLED) != 0;
    const BOOL bBackHighlight = m_pWndParentBar != NULL && m_pWndParentBar->UsesBackgroundHighlight();
    const CSize ptPressed = (!bCustomizeMode && bHighlight && bPressed) ? CSize(1, 1) : CSize(0, 0);

    CRect rectInner = rect;
    CRect rectText = rect;
    const CSize sizeExtra = pLook->GetButtonExtraBorder();
    const BOOL bExtra = UsesExtraSize() && (sizeExtra.cx != 0 || sizeExtra.cy != 0);
    if (bExtra) {
        rectInner.DeflateRect(sizeExtra.cx / 2 + 1, sizeExtra.cy / 2 + 1);
        rectText.OffsetRect(0, sizeExtra.cy);
    }
    rectText.top += kOutlookImageTop;

    CRect rectFrame = rectInner;
    const int iImage = GetImage();
    if (pImages != NULL && iImage >= 0) {
        const CSize sizeImage = m_sizeImage;
        const CPoint ptImage(rectInner.left + (rectInner.Width() - sizeImage.cx) / 2, rectInner.top + kOutlookImageTop);
        rectText.top += kOutlookImageGap + sizeImage.cy;
        rectFrame = CRect(ptImage, sizeImage);
        rectFrame.InflateRect(kOutlookFrame, kOutlookFrame);
        if (bBackHighlight) {
            if (bHighlight && !bCustomizeMode) {
                CQelPDrawManager dm(*pDC);
                dm.HighlightRect(rectFrame, kOutlookHighlightPercent, QelNoColor, 0, QelNoColor);
            }
        } else {
            if (bExtra) rectFrame.InflateRect(sizeExtra.cx / 2 - 1, sizeExtra.cy / 2 - 1);
            FillBackground(pDC, rectFrame, bHighlight, FALSE);
        }
        CRect rectImage(ptImage + ptPressed, sizeImage);
        if (m_pWndParentBar == NULL || !m_pWndParentBar->OnDrawButtonImage(pDC, this, pImages, iImage, rectImage))
            pImages->Draw(pDC, rectImage.left, rectImage.top, iImage, FALSE, bDisabled);
    } else if (bBackHighlight && bHighlight && !bCustomizeMode) {
        CQelPDrawManager dm(*pDC);
        dm.HighlightRect(rectFrame, kOutlookHighlightPercent, QelNoColor, 0, QelNoColor);
    }

    if (!bCustomizeMode && (bHighlight || bPressed || bChecked)) {
        const CQelPVisualManager::QelButtonState state = ((bPressed && bHighlight) || bChecked)
                                                             ? CQelPVisualManager::ButtonsIsPressed
                                                             : CQelPVisualManager::ButtonsIsHighlighted;
        pLook->OnFillButtonInterior(pDC, this, rectFrame, state);
    }

    if (!m_bTextBelow || m_strText.IsEmpty()) return;
    const CQelPVisualManager::QelButtonState textState =
        bHighlight
            ? CQelPVisualManager::ButtonsIsHighlighted
            : ((bPressed || bChecked) ? CQelPVisualManager::ButtonsIsPressed : CQelPVisualManager::ButtonsIsRegular);
    const BOOL bBackImage = m_pWndParentBar != NULL && m_pWndParentBar->HasBackImage();
    COLORREF clrText = QelNoColor;
    if (bDisabled) {
        clrText = bBackImage ? g_QelGlobalData.clrGrayedText : pLook->GetToolbarButtonTextColor(this, textState);
    } else {
        clrText = m_pWndParentBar != NULL ? m_pWndParentBar->GetRegularColor() : QelNoColor;
        if (clrText == QelNoColor)
            clrText = bBackImage ? g_QelGlobalData.clrWindowText : pLook->GetToolbarButtonTextColor(this, textState);
    }
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    const UINT uiFormat = m_bIsWholeText ? (DT_CENTER | DT_WORDBREAK) : (DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    pDC->DrawText(m_strText, rectText, uiFormat);
    pDC->SetTextColor(clrOld);
}
