// CQelPVisualManager2007: the XP and 2003 looks' own fills in the style's
// colours: the box of a check mark in the combo drop button's gradient, the
// split items of an item strip from the toolbar button image, the
// highlighted areas in the style's highlight gradients, and the planner's
// base, plain and tint colours from the style's work colour. Outside the
// bitmap look each is the 2003 look's.
#include "CCustomizeButton.h"
#include "CQelPAppointment.h"
#include "CQelPDrawManager.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "CQelPPlannerViewDay.h"
#include "CQelPVisualManager2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelOwnLook.h"
#include "QelVisualManagerRecords.h"

namespace {

BOOL IsFillColor2007(COLORREF clr) { return clr != QelNoColor && clr != QelStyleColorUnset; }

}  // namespace

// The box of a check mark (slot 485).
void CQelPVisualManager2007::OnFillSpinButton(CDC* pDC, CWnd* pOwner, CRect rect, BOOL bDisabled) {
    const COLORREF clrStart = bDisabled ? m_ComboBtn.clrStartDisabled : m_ComboBtn.clrStartNormal;
    const COLORREF clrFinish = bDisabled ? m_ComboBtn.clrFinishDisabled : m_ComboBtn.clrFinishNormal;
    // A style without the gradient keeps the inherited box rather than
    // filling it with no colour.
    if (!IsBitmapLookActive() || !IsFillColor2007(clrStart) || !IsFillColor2007(clrFinish)) {
        CQelPVisualManager2003::OnFillSpinButton(pDC, pOwner, rect, bDisabled);
        return;
    }
    if (pDC == NULL) return;
    const COLORREF clrFrame = bDisabled ? m_ComboBtn.clrBorderDisabled : m_ComboBtn.clrBorderNormal;
    if (IsFillColor2007(clrFrame)) {
        DrawStyleFrame(pDC, rect, clrFrame);
        rect.DeflateRect(1, 1);
    }
    if (!rect.IsRectEmpty()) CQelPDrawManager(*pDC).FillGradient(rect, clrStart, clrFinish, TRUE);
}

void CQelPVisualManager2007::DrawStyleFrame(CDC* pDC, const CRect& rect, COLORREF clrFrame) {
    if (g_bDrawOnGlass)
        CQelPDrawManager(*pDC).DrawRect(rect, QelNoColor, clrFrame);
    else
        pDC->Draw3dRect(rect, clrFrame, clrFrame);
}

// A split item of an item strip by its custom-draw state (slot 486): 1
// selected, 64 hot and 2048 hot on the other side take toolbar button images
// 2, 3 and 1; any other state draws nothing and is answered unchanged.
BOOL CQelPVisualManager2007::OnDrawItemStripSplitButton(CDC* pDC, CWnd* pCtrl, CRect rect, UINT nState) {
    if (!IsBitmapLookActive() || !QelOwnLook::HasVisualManagerStyle(pCtrl))
        return CQelPVisualManager2003::OnDrawItemStripSplitButton(pDC, pCtrl, rect, nState);
    if (pCtrl != NULL && pCtrl->GetSafeHwnd() != NULL && !pCtrl->IsWindowEnabled()) return 0;
    int nImage = -1;
    switch (nState) {
    case QelItemStripSelected: nImage = 2; break;
    case QelItemStripHot: nImage = 3; break;
    case QelItemStripOtherSideHot: nImage = 1; break;
    default: return nState;
    }
    if (pDC == NULL) return nState;
    m_ctrlToolBarBtn.Draw(pDC, rect, nImage);
    return TRUE;
}

// A highlighted area (slot 490): the look's three highlight brushes, and a
// customize button whose menu is open, take the style's gradients.
void CQelPVisualManager2007::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CQelPToolbarButton* pButton) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    COLORREF clrStart = QelNoColor, clrFinish = QelNoColor;
    if (pBrush == &brHighlight) {
        clrStart = clrHighlightGradientDark;
        clrFinish = clrHighlightGradientLight;
    } else if (pBrush == &brHighlightPressed) {
        clrStart = clrHighlightDnGradientDark;
        clrFinish = clrHighlightDnGradientLight;
    } else if (pBrush == &brHighlightChecked) {
        clrStart = clrHighlightCheckedGradientDark;
        clrFinish = clrHighlightCheckedGradientLight;
    } else {
        CCustomizeButton* pCustomize = DYNAMIC_DOWNCAST(CCustomizeButton, pButton);
        if (pCustomize != NULL && pCustomize->IsMenuOpen()) {
            clrStart = clrHighlightDnGradientDark;
            clrFinish = clrHighlightDnGradientLight;
        }
    }
    if (!IsFillColor2007(clrStart) || !IsFillColor2007(clrFinish)) {
        CQelPVisualManager2003::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, clrStart, clrFinish, pButton != NULL ? pButton->m_bHorz : TRUE);
}

// The planner's base colour: the control's own background, else the
// style's work colour (slot 495).
COLORREF CQelPVisualManager2007::GetPlannerBackColor(CQelPPlannerView* pView) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetPlannerBackColor(pView);
    CQelPPlannerManagerCtrl* pPlanner = pView != NULL ? pView->GetPlanner() : NULL;
    if (pPlanner != NULL && pPlanner->GetBackgroundColor() != QelPlannerNoColor) return pPlanner->GetBackgroundColor();
    return clrPlannerDefaultBack;
}

// The plain colour: white (slot 496).
COLORREF CQelPVisualManager2007::GetPlannerWorkingColor(CQelPPlannerView* pView) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetPlannerWorkingColor(pView);
    return RGB(255, 255, 255);
}

// The tint: the base colour lightened, paler for a day view (slot 497).
COLORREF CQelPVisualManager2007::GetPlannerNonWorkingColor(CQelPPlannerView* pView) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetPlannerNonWorkingColor(pView);
    const BOOL bDayView = pView != NULL && pView->IsKindOf(RUNTIME_CLASS(CQelPPlannerViewDay));
    return MakePlannerSelectedColor(GetPlannerBackColor(pView), bDayView);
}
