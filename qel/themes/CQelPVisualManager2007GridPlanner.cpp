// CQelPVisualManager2007: the grid's header cells, selection, group colours
// and caption rows, the planner's draw flags, bars and derived colours, the
// desktop-alert window's body and the calculator's keys and display, from
// the style's "GRID", "PLANNER", "POPUP" and "CALCULATOR" members. Outside
// the bitmap look each operation is the inherited one.
#include "CQelPCalculator.h"
#include "CQelPDrawManager.h"
#include "CQelPGridCtrl.h"
#include "CQelPVisualManager2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// The selection of grid items: a vertical gradient framed in its first
// colour.
const COLORREF kGridSelectionStart = 0x84C363;
const COLORREF kGridSelectionFinish = 0xE5F3DF;

// The planner draw flags the look asks for.
const DWORD kPlannerDrawFlags2007 = 0x6F1F;

}  // namespace

// ---- grid -----------------------------------------------------------------------

BOOL CQelPVisualManager2007::OnDrawGridHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
    if (!IsBitmapLookActive() || pDC == NULL)
        return CQelPVisualManager2003::OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
    const HeaderColors& colors = m_GridHeader[bPressed ? 1 : 0];
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, colors.clrFinish, colors.clrStart, TRUE);

    const BOOL bFullSeparator = pGrid != NULL && (pGrid->GetHeaderFlags() & QelGridHeaderFullSeparators) != 0;
    const int nInset = bFullSeparator ? 0 : rect.Height() / 5;
    CPen* pOldPen = pDC->SelectObject(&m_penGridHeaderSeparator);
    pDC->MoveTo(rect.right - 1, rect.top + nInset);
    pDC->LineTo(rect.right - 1, rect.bottom - nInset);
    CPen penBorder(PS_SOLID, 1, colors.clrBorder);
    pDC->SelectObject(&penBorder);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right, rect.top);
    pDC->MoveTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right, rect.bottom - 1);
    pDC->SelectObject(pOldPen);
    return FALSE;
}

void CQelPVisualManager2007::OnFillGridHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnFillGridHeaderBackground(pGrid, pDC, rect);
        return;
    }
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}

void CQelPVisualManager2007::OnFillGridRowHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnFillGridRowHeaderBackground(pGrid, pDC, rect);
        return;
    }
    rect.top++;
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}

COLORREF CQelPVisualManager2007::OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) return CQelPVisualManager2003::OnFillGridGroupByBoxBackground(pDC, rect);
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManager2007::OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::OnFillGridGroupByBoxTitleBackground(pDC, rect);
    return g_QelGlobalData.clrThemeText;
}

BOOL CQelPVisualManager2007::OnFillGridSelectAllAreaBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                               BOOL bPressed) {
    if (!IsBitmapLookActive() || pDC == NULL)
        return CQelPVisualManager2003::OnFillGridSelectAllAreaBackground(pGrid, pDC, rect, bPressed);
    const GridAllAreaColors& colors = m_GridAllArea[bPressed ? 1 : 0];
    CQelPDrawManager(*pDC).FillGradient(rect, colors.clrBackFinish, colors.clrBackStart, TRUE);
    return TRUE;
}

BOOL CQelPVisualManager2007::OnDrawGridGroupByBoxItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL)
        return CQelPVisualManager2003::OnDrawGridGroupByBoxItemBorder(pGrid, pDC, rect);
    const HeaderColors& colors = m_GridHeader[0];
    CQelPDrawManager(*pDC).FillGradient(rect, colors.clrFinish, colors.clrStart, TRUE);
    pDC->Draw3dRect(rect, colors.clrBorder, colors.clrBorder);
    return TRUE;
}

COLORREF CQelPVisualManager2007::GetGridGroupBackColor(CQelPGridCtrl* pGrid) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetGridGroupBackColor(pGrid);
    return m_clrGridLeftOffset;
}

CBrush* CQelPVisualManager2007::GetGridCaptionBrush(CQelPGridCtrl* /*pGrid*/) {
    // Caption rows keep the style's brush whatever the display.
    return m_brMenuGroupBack.GetSafeHandle() != NULL ? &m_brMenuGroupBack : &brBarBackground;
}

void CQelPVisualManager2007::OnFillGridItemSelection(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnFillGridItemSelection(pGrid, pDC, rect);
        return;
    }
    CQelPDrawManager(*pDC).FillGradient(rect, kGridSelectionStart, kGridSelectionFinish, FALSE);
    pDC->Draw3dRect(rect, kGridSelectionStart, kGridSelectionStart);
}

// ---- planner --------------------------------------------------------------------

DWORD CQelPVisualManager2007::GetPlannerDrawFlags() {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetPlannerDrawFlags();
    return kPlannerDrawFlags2007;
}

COLORREF CQelPVisualManager2007::OnFillPlannerTimeBar(CDC* pDC, CQelPPlannerView* pView, CRect rect,
                                                      COLORREF& clrLine) {
    if (!IsBitmapLookActive() || pDC == NULL)
        return CQelPVisualManager2003::OnFillPlannerTimeBar(pDC, pView, rect, clrLine);
    pDC->FillSolidRect(rect, m_clrPlannerNcArea);
    clrLine = m_clrPlannerNcLine;
    return m_clrPlannerNcText;
}

void CQelPVisualManager2007::OnFillPlannerWeekBar(CDC* pDC, CQelPPlannerView* pView, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnFillPlannerWeekBar(pDC, pView, rect);
        return;
    }
    pDC->FillSolidRect(rect, m_clrPlannerNcArea);
}

COLORREF CQelPVisualManager2007::GetPlannerSelectionColor(CQelPPlannerView* pView) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetPlannerSelectionColor(pView);
    return MakePlannerDarkColor(GetPlannerBackColor(pView));
}

COLORREF CQelPVisualManager2007::GetPlannerSeparatorColor(CQelPPlannerView* pView) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetPlannerSeparatorColor(pView);
    return MakePlannerSeparatorColor(GetPlannerBackColor(pView));
}

// ---- desktop-alert window ----------------------------------------------------------

void CQelPVisualManager2007::OnFillPopupWindowBackground(CDC* pDC, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnFillPopupWindowBackground(pDC, rect);
        return;
    }
    CQelPDrawManager(*pDC).FillGradient(rect, m_clrPopupGradientDark, m_clrPopupGradientLight, TRUE);
}

// ---- calculator -----------------------------------------------------------------

namespace {

// The calculator a key belongs to stands in a dialog without the look's
// drawing.
BOOL IsPlainDialogCalculator(CObject* pButton) {
    CCalculatorButton* pKey = DYNAMIC_DOWNCAST(CCalculatorButton, pButton);
    return pKey != NULL && pKey->m_pCalculator != NULL && pKey->m_pCalculator->IsDialogControl();
}

}  // namespace

COLORREF CQelPVisualManager2007::GetPopupWindowCaptionTextColor(CQelPPopupWindow* pPopupWnd, BOOL bActive) {
    const COLORREF clr = CQelPVisualManager2003::GetPopupWindowCaptionTextColor(pPopupWnd, bActive);
    return IsBitmapLookActive() ? m_clrOutlookCaptionText : clr;
}

int CQelPVisualManager2007::GetCalculatorKeyImage(BOOL bOwnImage, int nState, UINT nCommand) {
    const int s = nState == 1 ? 2 : nState == 2 ? 1 : 0;
    if (!bOwnImage) return s;
    if (s != 0) return s + 2;
    if (nCommand >= 100) return 2;
    if ((nCommand >= 1 && nCommand <= 16) || (nCommand >= 50 && nCommand <= 59)) return 1;
    return 0;
}

BOOL CQelPVisualManager2007::OnFillCalculatorButton(CDC* pDC, CRect rect, CObject* pButton, int nState) {
    if (!IsBitmapLookActive() || pDC == NULL || IsPlainDialogCalculator(pButton))
        return CQelPVisualManager2003::OnFillCalculatorButton(pDC, rect, pButton, nState);
    CCalculatorButton* pKey = DYNAMIC_DOWNCAST(CCalculatorButton, pButton);
    const UINT nCommand = pKey != NULL ? pKey->m_uiCommand : 0;
    const BOOL bOwnImage = m_ctrlCalculatorBtn.IsValid();
    CQelPControlRenderer& renderer = bOwnImage ? m_ctrlCalculatorBtn : m_ctrlRibbonBtnPush;
    renderer.Draw(pDC, rect, GetCalculatorKeyImage(bOwnImage, nState, nCommand));
    return TRUE;
}

BOOL CQelPVisualManager2007::OnDrawCalculatorDisplay(CDC* pDC, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) return CQelPVisualManager2003::OnDrawCalculatorDisplay(pDC, rect);
    CQelPDrawManager(*pDC).FillGradient(rect, m_clrRibbonEdit[1], m_clrRibbonEdit[0], TRUE);
    pDC->Draw3dRect(rect, m_clrRibbonEditBorder, m_clrRibbonEditBorder);
    return TRUE;
}

COLORREF CQelPVisualManager2007::GetCalculatorButtonTextColor(BOOL bIsUserCommand, int nCommand) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetCalculatorButtonTextColor(bIsUserCommand, nCommand);
    if (bIsUserCommand) return m_clrCalculatorText[2];
    if ((nCommand >= 1 && nCommand <= 16) || (nCommand >= 50 && nCommand <= 59)) return m_clrCalculatorText[1];
    return m_clrCalculatorText[0];
}
