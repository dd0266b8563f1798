// CQelPVisualManager2010: bar backgrounds and separators, the outlook bar's
// page buttons, caption-bar buttons and the planner's header and captions.
// Outside the bitmap look each is the 2007 look's.
#include "CQelPCalculator.h"
#include "CQelPCalendarBar.h"
#include "CQelPCaptionBar.h"
#include "CQelPColorBar.h"
#include "CQelPDrawManager.h"
#include "CQelPOutlookBarToolBar.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager2010.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelPlannerLookParts.h"

namespace {

// A popup menu's item separator reaches the client edge when it ends this
// close to it.
const int kSeparatorEdgeSnap2010 = 50;

// Caption bars with a colour of their own: light end of the fill, frame,
// and the button fills (pressed and hot, else hot or pressed).
const int kCaptionBarLight2010 = 150;
const int kCaptionBarFrame2010 = 80;
const int kCaptionButtonPressedHot2010[2] = {95, 100};
const int kCaptionButtonHot2010[2] = {105, 170};
const int kCaptionButtonClipCorner2010 = 3;
const int kCaptionButtonFrameCorner2010 = 5;

// Toolbar button style bits.
const UINT kToolbarChecked2010 = 0x10000;
const UINT kToolbarPressed2010 = 0x20000;

// The planner's border colour that means "no border".
const COLORREF kPlannerNoBorder2010 = 0xFF000000;

// Fills a rectangle with one colour, the DC's background colour kept.
void FillSolid2010(CDC* pDC, const CRect& rect, COLORREF clr) {
    const COLORREF clrOld = pDC->GetBkColor();
    pDC->FillSolidRect(rect, clr);
    pDC->SetBkColor(clrOld);
}

}  // namespace

// ---------------------------------------------------------------------------
// Bars

void CQelPVisualManager2010::OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                                 BOOL bNCArea) {
    CQelPCaptionBar* pCaptionBar = DYNAMIC_DOWNCAST(CQelPCaptionBar, pBar);
    if (!IsBitmapLookActive() || pDC == NULL || pCaptionBar == NULL || pCaptionBar->m_clrBarBackground == QelNoColor) {
        CQelPVisualManager2007::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    const COLORREF clr = pCaptionBar->m_clrBarBackground;
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rectClient, clr, CQelPDrawManager::ScaleColorPercent(clr, kCaptionBarLight2010), TRUE);
    const COLORREF clrFrame = CQelPDrawManager::ScaleColorPercent(clr, kCaptionBarFrame2010);
    pDC->Draw3dRect(rectClient, clrFrame, clrFrame);
}

void CQelPVisualManager2010::OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) {
    if (!IsBitmapLookActive() || pDC == NULL || pBar == NULL || pBar->IsDialogControl()) {
        CQelPVisualManager2007::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }

    CQelPRibbonPanelMenuBar* pRibbonMenuBar = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenuBar, pBar);
    // The backstage view's separators: its own images for a bar laid out
    // upright, the 2007 separator otherwise.
    if (pRibbonMenuBar != NULL && pRibbonMenuBar->IsBackstageView()) {
        DrawBackstageSeparator(pDC, rect, !bHorizontal);
        return;
    }
    if (DrawRibbonSeparator(pDC, pBar, rect, bHorizontal)) return;

    if (bHorizontal) {
        // The upright line of a bar laid out across.
        rect.DeflateRect(0, rect.Height() / 5);
        DrawSeparatorLines(pDC, rect, m_penSeparatorDark, m_penSeparatorLight, FALSE);
        return;
    }

    CQelPPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pBar);
    if (pMenuBar == NULL) {
        rect.DeflateRect(rect.Width() / 5, 0);
        DrawSeparatorLines(pDC, rect, m_penSeparatorDark, m_penSeparatorLight, TRUE);
        return;
    }

    const BOOL bPlain = (pRibbonMenuBar != NULL && !pRibbonMenuBar->HasMenuItemSeparators()) ||
                        pBar->IsKindOf(RUNTIME_CLASS(CQelPColorBar)) ||
                        pBar->IsKindOf(RUNTIME_CLASS(CQelPCalculator)) ||
                        pBar->IsKindOf(RUNTIME_CLASS(CQelPCalendarBar));
    if (!bPlain) {
        // An item separator starts after the image column and reaches the
        // client edge when it nearly does.
        SIZE sizeImage = {0, 0};
        CQelPToolBar::GetMenuImageSize(sizeImage);
        const int nMargin = GetMenuImageMargin();
        const int xLeft = rect.left;
        CRect rectBarClient(0, 0, 0, 0);
        if (pBar->GetSafeHwnd() != NULL) pBar->GetClientRect(rectBarClient);
        rect.left = pMenuBar->HasImageColumn() ? rect.left + nMargin + sizeImage.cx + 1 : rectBarClient.left;
        if (pBar->GetSafeHwnd() != NULL && rectBarClient.right - rect.right < kSeparatorEdgeSnap2010)
            rect.right = rectBarClient.right;
        CQelPPopupMenu* pParentMenu = DYNAMIC_DOWNCAST(CQelPPopupMenu, pBar->GetParent());
        if (pParentMenu != NULL && pParentMenu->m_nMenuKind == 0)
            rect.left = xLeft + 3 * nMargin + 2 * sizeImage.cx + 2;
    }
    CWnd* pParent = pBar->GetParent();
    if (pParent == NULL || !pParent->IsKindOf(RUNTIME_CLASS(CDialog))) {
        DrawBackstageSeparator(pDC, rect, TRUE);
        return;
    }
    // In a dialog the two lines keep the item separator's span worked out
    // above.
    DrawSeparatorLines(pDC, rect, m_penSeparatorDark, m_penMenuSeparator2, TRUE);
}

// ---------------------------------------------------------------------------
// The outlook bar

int CQelPVisualManager2010::GetOutlookPageButtonImage(BOOL bChecked, BOOL bPressed, BOOL bHighlighted) {
    if (bChecked) return 3;
    if (bHighlighted) return bPressed ? 4 : 1;
    return -1;
}

void CQelPVisualManager2010::OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                QelButtonState state) {
    CWnd* pParent = pButton != NULL ? pButton->GetParentWnd() : NULL;
    if (!IsBitmapLookActive() || pDC == NULL || pParent == NULL ||
        !pParent->IsKindOf(RUNTIME_CLASS(CQelPOutlookBarToolBar)) || !m_ctrlOutlookWndPageBtn.IsValid()) {
        CQelPVisualManager2007::OnDrawButtonBorder(pDC, pButton, rect, state);
        return;
    }
    const int nImage = GetOutlookPageButtonImage((pButton->m_nStyle & kToolbarChecked2010) != 0,
                                                 (pButton->m_nStyle & kToolbarPressed2010) != 0,
                                                 state == ButtonsIsHighlighted || state == ButtonsIsPressed);
    if (nImage < 0) return;
    rect.DeflateRect(0, 2);
    m_ctrlOutlookWndPageBtn.Draw(pDC, rect, nImage);
}

COLORREF CQelPVisualManager2010::OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                           COLORREF& clrText) {
    if (IsBitmapLookActive() && m_ctrlOutlookWndPageBtn.IsValid()) rect.right--;
    return CQelPVisualManager2007::OnFillOutlookScrollButton(pDC, rect, bHighlighted, bPressed, clrText);
}

void CQelPVisualManager2010::OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) {
    if (!IsBitmapLookActive())
        CQelPVisualManager2007::OnDrawOutlookScrollButtonBorder(pDC, rect, bHighlighted, bPressed);
}

// ---------------------------------------------------------------------------
// Caption bars

COLORREF CQelPVisualManager2010::GetCaptionBarTextColor(CQelPCaptionBar* pBar) {
    if (!IsBitmapLookActive() || pBar == NULL || pBar->m_clrBarBackground != QelNoColor)
        return CQelPVisualManager2007::GetCaptionBarTextColor(pBar);
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManager2010::OnFillCaptionBarButton(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL bPressed,
                                                        BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDownArrow,
                                                        BOOL bIsSysButton) {
    if (!IsBitmapLookActive() || pDC == NULL || pBar == NULL || !pBar->IsMessageBarMode() ||
        pBar->m_clrBarBackground == QelNoColor)
        return CQelPVisualManager2007::OnFillCaptionBarButton(pDC, pBar, rect, bPressed, bHighlighted, bDisabled,
                                                              bHasDropDownArrow, bIsSysButton);
    const COLORREF clr = pBar->m_clrBarBackground;
    const COLORREF clrFrame = CQelPDrawManager::ScaleColorPercent(clr, kCaptionBarFrame2010);
    // The close button's cross takes the frame colour until it is hot.
    if (bIsSysButton && !bHighlighted) return clrFrame;

    CRgn rgn;
    rgn.CreateRoundRectRgn(rect.left, rect.top, rect.right, rect.bottom, kCaptionButtonClipCorner2010,
                           kCaptionButtonClipCorner2010);
    const int nSaved = pDC->SaveDC();
    pDC->SelectClipRgn(&rgn, RGN_AND);
    if (bPressed || bHighlighted) {
        const int* percents = bPressed && bHighlighted ? kCaptionButtonPressedHot2010 : kCaptionButtonHot2010;
        CQelPDrawManager dm(*pDC);
        dm.FillGradient(rect, CQelPDrawManager::ScaleColorPercent(clr, percents[0]),
                        CQelPDrawManager::ScaleColorPercent(clr, percents[1]), TRUE);
    }
    CPen pen(PS_SOLID, 1, clrFrame);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = (CBrush*)pDC->SelectStockObject(NULL_BRUSH);
    pDC->RoundRect(rect, CPoint(kCaptionButtonFrameCorner2010, kCaptionButtonFrameCorner2010));
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    pDC->RestoreDC(nSaved);

    if (bIsSysButton) return RGB(0, 0, 0);
    return bDisabled ? pBar->m_clrBarText : QelNoColor;
}

// ---------------------------------------------------------------------------
// The planner

void CQelPVisualManager2010::OnDrawPlannerHeader(CDC* pDC, CQelPPlannerView* pView, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2007::OnDrawPlannerHeader(pDC, pView, rect);
        return;
    }
    using namespace QelPlannerLook;
    FillSolid2010(pDC, rect, IsMonthView(pView) ? m_clrPlannerNcArea : GetPlannerSeparatorColor(pView));
    if (IsDayView(pView) && StartsAtViewLeft(pView, rect)) {
        const CRect rectEdge(rect.left, rect.top + (IsMultiView(pView) ? 1 : 0), rect.left + 1, rect.bottom);
        FillSolid2010(pDC, rectEdge, MakePlannerColor(GetPlannerBackColor(pView), FALSE, TRUE));
    }
}

COLORREF CQelPVisualManager2010::OnFillPlannerCaption(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday,
                                                      BOOL bIsSelected, BOOL bNoLine, BOOL bFlag) {
    if (!IsBitmapLookActive() || pDC == NULL)
        return CQelPVisualManager2007::OnFillPlannerCaption(pDC, pView, rect, bIsToday, bIsSelected, bNoLine, bFlag);
    using namespace QelPlannerLook;
    const BOOL bMonth = IsMonthView(pView);
    const BOOL bDay = IsDayView(pView);
    if (bMonth && m_nPlannerView != 0) return m_clrPlannerNcText;
    if (!bIsToday) {
        if (bDay) rect.left++;
        if (IsMultiView(pView)) rect.top++;
        if (bMonth) rect.bottom--;
        FillSolid2010(pDC, rect, MakePlannerColor(GetPlannerBackColor(pView), FALSE, TRUE));
        return QelNoColor;
    }
    const COLORREF* c = m_clrPlannerTodayCaption;  // 1 start, 1 finish, 2 start, 2 finish
    CQelPDrawManager dm(*pDC);
    CRect rect1 = rect, rect2 = rect;
    if (bFlag) {
        rect1.bottom = rect2.top = rect.top + rect.Height() / 2;
        dm.FillSplitGradient(rect1, c[0], c[1], c[1], c[0], FALSE, 50);
        dm.FillSplitGradient(rect2, c[2], c[3], c[3], c[2], FALSE, 50);
    } else {
        rect1.right = rect2.left = rect.left + rect.Width() / 2;
        dm.FillSplitGradient(rect1, c[1], c[0], c[0], c[1], TRUE, 50);
        dm.FillSplitGradient(rect2, c[3], c[2], c[2], c[3], TRUE, 50);
    }
    if (!bNoLine && m_clrPlannerTodayBorder != kPlannerNoBorder2010) {
        if (!bDay) rect.InflateRect(1, 0);
        pDC->Draw3dRect(rect, m_clrPlannerTodayBorder, m_clrPlannerTodayBorder);
    }
    return QelNoColor;
}
