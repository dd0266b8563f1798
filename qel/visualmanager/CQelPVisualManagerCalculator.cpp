// CQelPVisualManager, calculator area (slots 212-216): the keys and the
// display of the edit's pop-up calculator in the base look. A key is a
// raised button that sinks while pressed; the display is a sunken window-
// coloured box. Key texts are coloured by what the key does, so digits and
// operators read apart at a glance.
#include "CQelPButton.h"
#include "CQelPCalculator.h"
#include "CQelPDrawManager.h"
#include "CQelPVisualManager.h"
#include "CQelPWnd.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {
// Commands 0 and 11 enter the number (the digits and the decimal point);
// every other built-in key is an operation.
const int kCalcDigitCommand = 0;
const int kCalcPointCommand = 11;

// The owner of a classic button asks for drawing through the draw manager by
// standing on glass (the flag QelM_ONSETCONTROLAERO sets on the library's
// windows and buttons).
BOOL OwnerDrawsThroughDrawManager(CWnd* pWndOwner) {
    if (const CQelPWnd* pWnd = DYNAMIC_DOWNCAST(CQelPWnd, pWndOwner)) return pWnd->IsOnGlass();
    if (const CQelPButton* pButton = DYNAMIC_DOWNCAST(CQelPButton, pWndOwner)) return pButton->m_bOnGlass;
    return FALSE;
}
}  // namespace

BOOL CQelPVisualManager::OnFillCalculatorButton(CDC* pDC, CRect rect, CObject* /*pButton*/, int nState) {
    if (pDC == NULL) return FALSE;
    const QelGlobalData& gd = g_QelGlobalData;
    if (nState == QelCalcKey_Pressed) {
        ::FillRect(pDC->GetSafeHdc(), rect, (HBRUSH)gd.brLight.GetSafeHandle());
        pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeHilite);
    } else if (nState == QelCalcKey_Highlighted) {
        ::FillRect(pDC->GetSafeHdc(), rect, (HBRUSH)gd.brLight.GetSafeHandle());
        pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
    } else {
        pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
    }
    return TRUE;
}

BOOL CQelPVisualManager::OnDrawCalculatorDisplay(CDC* pDC, CRect rect, CQelPCalculator* pCalculator) {
    if (pDC == NULL) return FALSE;
    const QelGlobalData& gd = g_QelGlobalData;
    ::FillRect(pDC->GetSafeHdc(), rect, (HBRUSH)gd.brWindow.GetSafeHandle());
    pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeHilite);
    return TRUE;
}

COLORREF CQelPVisualManager::GetCalculatorButtonTextColor(BOOL bIsUserCommand, int nCommand) {
    if (g_QelGlobalData.IsHighContrastScheme()) return g_QelGlobalData.clrThemeText;
    if (bIsUserCommand) return RGB(255, 0, 255);
    if (nCommand == kCalcDigitCommand || nCommand == kCalcPointCommand) return RGB(0, 0, 255);
    return RGB(255, 0, 0);
}

COLORREF CQelPVisualManager::GetCalculatorDisplayTextColor() { return QelNoColor; }

// The classic 3-D button (slot 216): a face-coloured box framed in the dark
// shadow colour, its inner edge sunken while pressed (state 1) and raised
// otherwise. The frame reaches one pixel past the top, right and bottom so
// that neighbouring buttons share their edge lines. An owner that stands on
// glass asks for the button to be drawn through the draw manager, whose
// fills carry alpha: one box in the shadow (pressed) or face colour,
// outlined in the button text colour, inside the rectangle.
BOOL CQelPVisualManager::OnDrawClassicButton(CDC* pDC, CRect rect, CWnd* pWndOwner, int nState, int /*nValue*/) {
    if (pDC == NULL) return FALSE;
    const QelGlobalData& gd = g_QelGlobalData;
    if (OwnerDrawsThroughDrawManager(pWndOwner)) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, nState == 1 ? gd.clrBtnShadow : gd.clrBtnFace, gd.clrBtnText);
        return TRUE;
    }
    ::FillRect(pDC->GetSafeHdc(), rect, (HBRUSH)gd.brBtnFace.GetSafeHandle());
    CRect rectFrame = rect;
    rectFrame.top--;
    rectFrame.right++;
    rectFrame.bottom++;
    pDC->Draw3dRect(rectFrame, gd.clrBtnDkShadow, gd.clrBtnDkShadow);
    rectFrame.DeflateRect(1, 1);
    pDC->DrawEdge(rectFrame, nState == 1 ? BDR_SUNKENINNER : BDR_RAISEDINNER, BF_RECT);
    return TRUE;
}
