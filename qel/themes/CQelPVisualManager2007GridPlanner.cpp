// CQelPVisualManager2007: the grid's header cells, selection, group colours
// and caption rows, the planner's draw flags, bars and derived colours, the
// desktop-alert window's body and the calculator's keys and display, from
// the style's "GRID", "PLANNER", "POPUP" and "CALCULATOR" members, and the
// colours of a chart of planner rows. Outside
// the bitmap look each operation is the inherited one.
#include <algorithm>

#include "CQelPCalculator.h"
#include "CQelPDrawManager.h"
#include "CQelPGridCtrl.h"
#include "CQelPPopupWindow.h"
#include "CQelPVisualManager2007.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelPlannerLookParts.h"

namespace {

// The selection of grid items: a vertical gradient framed in its first
// colour.
const COLORREF kGridSelectionStart = 0x84C363;
const COLORREF kGridSelectionFinish = 0xE5F3DF;

// The planner draw flags the look asks for.
const DWORD kPlannerDrawFlags2007 = 0x6F1F;

// A row chart's base colour that stands for the style's planner work colour.
const COLORREF kRowChartDefaultBase2007 = 0xFF000000;

// The appointment time keeps the caller's colour for a selected appointment
// unless the draw flags hold this one.
const DWORD kPlannerTimeColorAlways = 0x4;

// "Keep the current colour", as the appointment time colour answers it.
const COLORREF kPlannerKeepColor = 0xFF000000;

// A line from (x1, y1) to (x2, y2) in a one-pixel pen of the colour.
void DrawLine2007(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF clr) {
    CPen pen(PS_SOLID, 1, clr);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    pDC->SelectObject(pOldPen);
}

// A solid fill that leaves the DC's background colour as it was.
void FillSolid2007(CDC* pDC, const CRect& rect, COLORREF clr) {
    const COLORREF clrOldBack = pDC->GetBkColor();
    pDC->FillSolidRect(rect, clr);
    pDC->SetBkColor(clrOldBack);
}

// A two-pixel frame: the rectangle with its right edge one pixel in, then
// that rectangle one pixel wider at the left, right and bottom.
void DrawPlannerTodayFrame2007(CDC* pDC, CRect rect, COLORREF clr) {
    rect.right--;
    pDC->Draw3dRect(rect, clr, clr);
    rect.InflateRect(1, 0, 1, 1);
    pDC->Draw3dRect(rect, clr, clr);
}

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

// A header cell of the grid-like controls: the normal header gradient, the
// separator at the right a fifth of the height short at either end, and the
// border along the top, or along the bottom row when the cell's flag is set.
void CQelPVisualManager2007::OnDrawRowChartHeaderCell(CWnd* pChart, CDC* pDC, const CRect& rect, BOOL bFlag) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager::OnDrawRowChartHeaderCell(pChart, pDC, rect, bFlag);
        return;
    }
    const HeaderColors& colors = m_GridHeader[0];
    CQelPDrawManager(*pDC).FillGradient(rect, colors.clrFinish, colors.clrStart, TRUE);
    const int nInset = rect.Height() / 5;
    CPen* pOldPen = pDC->SelectObject(&m_penGridHeaderSeparator);
    pDC->MoveTo(rect.right - 1, rect.top + nInset);
    pDC->LineTo(rect.right - 1, rect.bottom - nInset);
    CPen penBorder(PS_SOLID, 1, colors.clrBorder);
    pDC->SelectObject(&penBorder);
    const int y = bFlag ? rect.bottom - 1 : rect.top;
    pDC->MoveTo(rect.left, y);
    pDC->LineTo(rect.right, y);
    pDC->SelectObject(pOldPen);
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

BOOL CQelPVisualManager2007::OnDrawGridRowHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
    if (!IsBitmapLookActive() || pDC == NULL)
        return CQelPVisualManager2003::OnDrawGridRowHeaderItemBorder(pGrid, pDC, rect, bPressed);
    const HeaderColors& colors = m_GridHeader[bPressed ? 1 : 0];
    rect.top++;
    CQelPDrawManager(*pDC).FillGradient(rect, colors.clrStart, colors.clrFinish, FALSE);
    CPen* pOldPen = pDC->SelectObject(&m_penGridHeaderSeparator);
    pDC->MoveTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right, rect.bottom - 1);
    pDC->SelectObject(pOldPen);
    DrawLine2007(pDC, rect.left, rect.top, rect.left, rect.bottom + 1, colors.clrBorder);
    DrawLine2007(pDC, rect.right - 1, rect.top, rect.right - 1, rect.bottom + 1, colors.clrBorder);
    return FALSE;
}

void CQelPVisualManager2007::OnDrawGridSortArrow(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bAscending,
                                                 BOOL bPressed) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawGridSortArrow(pGrid, pDC, rect, bAscending, bPressed);
        return;
    }
    if (rect.IsRectEmpty()) return;
    QelBaseLook::ScopedClipRegion keepClip(pDC);
    POINT pts[3] = {{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    CRgn rgn;
    rgn.CreatePolygonRgn(pts, 3, WINDING);
    pDC->SelectClipRgn(&rgn, RGN_AND);
    const GridAllAreaColors& colors = m_GridAllArea[bPressed ? 1 : 0];
    CQelPDrawManager(*pDC).FillGradient(rect, colors.clrSignFinish, colors.clrSignStart, TRUE);
}

BOOL CQelPVisualManager2007::OnDrawGridSelectAllAreaBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
    if (!IsBitmapLookActive() || pDC == NULL)
        return CQelPVisualManager2003::OnDrawGridSelectAllAreaBorder(pGrid, pDC, rect, bPressed);
    const int nState = bPressed ? 1 : 0;
    pDC->Draw3dRect(rect, m_GridHeader[nState].clrBorder, m_GridHeader[nState].clrBorder);
    rect.DeflateRect(1, 1);
    const GridAllAreaColors& colors = m_GridAllArea[nState];
    pDC->Draw3dRect(rect, colors.clrBorderHighlighted, colors.clrBorderShadow);
    return TRUE;
}

// The base fill; the text colour is the window text colour unless the grid
// has the focus, then the theme text colour for a grid in the look's colours
// and the button shadow colour for another.
COLORREF CQelPVisualManager2007::OnFillGridGroupBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) {
    const COLORREF clrBase = CQelPVisualManager::OnFillGridGroupBackground(pGrid, pDC, rect, bSelected);
    if (!IsBitmapLookActive()) return clrBase;
    const QelGlobalData& gd = g_QelGlobalData;
    if (pGrid == NULL || !pGrid->IsFocused()) return gd.clrWindowText;
    return pGrid->IsVisualManagerStyle() ? gd.clrThemeText : gd.clrBtnShadow;
}

// The style's colour set whole; a grid with the tree look takes the tree
// control's colours for its items.
BOOL CQelPVisualManager2007::GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetGridColorTheme(pGrid, colors);
    colors = m_GridColors;
    // A grid that looks like a tree takes an unselected tree item's colours.
    if (pGrid != NULL && pGrid->IsTreeLook()) {
        colors.m_clrBackground = GetTreeControlFillColor(NULL, FALSE, FALSE, FALSE);
        colors.m_clrText = GetTreeControlTextColor(NULL, FALSE, FALSE, FALSE);
    }
    return TRUE;
}

COLORREF CQelPVisualManager2007::GetGridOffsetBorderColor(CQelPGridCtrl* /*pGrid*/) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (!IsBitmapLookActive())
        return gd.bIsHighContrastBlack || gd.bIsHighContrastWhite ? gd.clrWindowText : gd.clrThemeShadow;
    return m_GridColors.m_LeftOffsetColors.m_clrBorder;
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
    FillSolid2007(pDC, rect, m_clrPlannerNcArea);
    clrLine = m_clrPlannerNcLine;
    return m_clrPlannerNcText;
}

void CQelPVisualManager2007::OnFillPlannerWeekBar(CDC* pDC, CQelPPlannerView* pView, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnFillPlannerWeekBar(pDC, pView, rect);
        return;
    }
    FillSolid2007(pDC, rect, m_clrPlannerNcArea);
}

COLORREF CQelPVisualManager2007::GetPlannerSelectionColor(CQelPPlannerView* pView) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetPlannerSelectionColor(pView);
    return MakePlannerDarkColor(GetPlannerBackColor(pView));
}

COLORREF CQelPVisualManager2007::GetPlannerSeparatorColor(CQelPPlannerView* pView) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetPlannerSeparatorColor(pView);
    return MakePlannerSeparatorColor(GetPlannerBackColor(pView));
}

namespace {

// A pure colour with its lightness raised to at least 0.85, then lowered by
// 0.3.
COLORREF LightenedPlannerMark(COLORREF clr) {
    double H = 0, S = 0, L = 0;
    CQelPDrawManager::RgbToHls(clr, &H, &S, &L);
    return CQelPDrawManager::HlsToRgb(H, std::max(L, 0.85) - 0.3, S);
}

}  // namespace

void CQelPVisualManager2007::GetRowChartColors(CWnd* pChart, QelRowChartColors& colors, COLORREF clrBase) {
    if (!IsBitmapLookActive()) {
        CQelPVisualManager2003::GetRowChartColors(pChart, colors, clrBase);
        return;
    }
    // The shared tooltip derivation of the base colour is not run first:
    // every colour it writes is written again below, and the fifth, which it
    // leaves alone, stays as the caller set it either way.
    const BOOL bDefault = clrBase == kRowChartDefaultBase2007 || clrBase == QelNoColor;
    const COLORREF clr = bDefault ? clrPlannerDefaultBack : clrBase;
    const QelGlobalData& gd = g_QelGlobalData;
    COLORREF* f = colors.clrField;
    f[0] = gd.clrWindow;
    f[1] = MakePlannerWhite(clr);
    f[2] = MakePlannerSelectedColor(clr, TRUE);
    f[3] = LightenedPlannerMark(RGB(0, 0, 255));
    f[5] = LightenedPlannerMark(RGB(0, 255, 0));
    f[6] = f[10] = MakePlannerSeparatorColor(clr);
    f[7] = bDefault ? gd.clrThemeFace : MakePlannerColor(clr, TRUE, TRUE);
    f[8] = f[11] = MakePlannerDarkColor(clr);
    f[9] = m_clrMenuShadowBase;
}

void CQelPVisualManager2007::GetPlannerCaptionColors(COLORREF clrBase, BOOL bSplit, COLORREF (&clrs)[4]) {
    // Saturation and value factors of the four colours, in gradient order.
    static const double kSplit[4][2] = {{0.4, 1.09}, {0.2, 1.12}, {0.37, 1.1}, {0.48, 1.08}};
    static const double kPlain[4][2] = {{0.2, 1.12}, {0.4, 1.09}, {0.48, 1.08}, {0.37, 1.1}};
    const double(&factors)[4][2] = bSplit ? kSplit : kPlain;
    for (int i = 0; i < 4; i++) clrs[i] = ScalePlannerColor(clrBase, factors[i][0], factors[i][1]);
}

COLORREF CQelPVisualManager2007::OnFillPlannerCaption(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday,
                                                      BOOL bIsSelected, BOOL bNoLine, BOOL bFlag) {
    if (!IsBitmapLookActive() || pDC == NULL)
        return CQelPVisualManager2003::OnFillPlannerCaption(pDC, pView, rect, bIsToday, bIsSelected, bNoLine, bFlag);
    using namespace QelPlannerLook;
    const BOOL bMonth = IsMonthView(pView);
    const BOOL bDay = IsDayView(pView);
    if (bMonth && m_nPlannerView != 0) return m_clrPlannerNcText;
    if (!bIsToday) {
        if (bDay) rect.DeflateRect(1, 1);
        if (bMonth) rect.bottom--;
    }
    CQelPDrawManager dm(*pDC);
    COLORREF clrBorder = QelNoColor;
    if (bIsToday) {
        const COLORREF* c = m_clrPlannerTodayCaption;  // 1 start, 1 finish, 2 start, 2 finish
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
        clrBorder = m_clrPlannerTodayBorder;
    } else {
        const COLORREF clrPlanner = GetPlannerBackColor(pView);
        COLORREF clrs[4];
        GetPlannerCaptionColors(clrPlanner, bFlag, clrs);
        dm.FillSplitGradient(rect, clrs[0], clrs[1], clrs[2], clrs[3], bFlag, 50);
        if (!bDay) clrBorder = clrPlanner;
    }
    // Only today's caption has a border in a day view; it is framed over
    // the caption itself, other views' a pixel wider at both sides.
    if (clrBorder != QelNoColor && !bNoLine) {
        if (!bDay) rect.InflateRect(1, 0);
        pDC->Draw3dRect(rect, clrBorder, clrBorder);
    }
    // NULL (0): the look gives the caption text no colour of its own.
    return 0;
}

void CQelPVisualManager2007::OnDrawPlannerCaptionText(CDC* pDC, CQelPPlannerView* pView, CRect rect, CString strText,
                                                      COLORREF clrText, int nAlign, BOOL bHighlight) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawPlannerCaptionText(pDC, pView, rect, strText, clrText, nAlign, bHighlight);
        return;
    }
    rect.DeflateRect(2, 0);
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    pDC->DrawText(strText, rect, static_cast<UINT>(nAlign) | DT_SINGLELINE | DT_VCENTER);
    pDC->SetTextColor(clrOld);
}

// An appointment cell: under the second drawing option filled with the
// view's tint, else the inherited fill; under the first a two-pixel frame in
// today's border colour, but in day views.
void CQelPVisualManager2007::OnFillPlannerCell(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bFlag) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnFillPlannerCell(pDC, pView, rect, bFlag);
        return;
    }
    if (m_nPlannerDrawState2)
        FillSolid2007(pDC, rect, GetPlannerHourLineColor(pView, TRUE, FALSE));
    else
        CQelPVisualManager2003::OnFillPlannerCell(pDC, pView, rect, bFlag);
    if (m_nPlannerDrawState1 && !QelPlannerLook::IsDayView(pView))
        DrawPlannerTodayFrame2007(pDC, rect, m_clrPlannerTodayBorder);
}

COLORREF CQelPVisualManager2007::GetPlannerAppointmentTimeColor(CQelPPlannerView* pView, BOOL bSelected, BOOL bShort,
                                                                DWORD dwDrawFlags) {
    if (!IsBitmapLookActive())
        return CQelPVisualManager2003::GetPlannerAppointmentTimeColor(pView, bSelected, bShort, dwDrawFlags);
    if (bSelected && (dwDrawFlags & kPlannerTimeColorAlways) == 0) return kPlannerKeepColor;
    return ScalePlannerColor(GetPlannerBackColor(pView), 1.88, 0.5);
}

COLORREF CQelPVisualManager2007::GetPlannerHourLineColor(CQelPPlannerView* pView, BOOL bWorking, BOOL bHour) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetPlannerHourLineColor(pView, bWorking, bHour);
    return MakePlannerColor(GetPlannerBackColor(pView), bWorking, bHour);
}

void CQelPVisualManager2007::OnDrawPlannerHeader(CDC* pDC, CQelPPlannerView* pView, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawPlannerHeader(pDC, pView, rect);
        return;
    }
    FillSolid2007(pDC, rect, QelPlannerLook::IsMonthView(pView) ? m_clrPlannerNcArea : GetPlannerBackColor(pView));
}

void CQelPVisualManager2007::OnDrawPlannerHeaderPane(CDC* pDC, CQelPPlannerView* pView, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawPlannerHeaderPane(pDC, pView, rect);
        return;
    }
    if (!QelPlannerLook::IsMonthView(pView)) return;
    pDC->Draw3dRect(rect.right - 1, rect.top - 2, 1, rect.Height() + 4, m_clrPlannerNcText, m_clrPlannerNcText);
}

void CQelPVisualManager2007::OnFillPlannerHeaderAllDay(CDC* pDC, CQelPPlannerView* pView, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnFillPlannerHeaderAllDay(pDC, pView, rect);
        return;
    }
    FillSolid2007(pDC, rect, GetPlannerHourLineColor(pView, FALSE, TRUE));
}

void CQelPVisualManager2007::OnDrawPlannerHeaderAllDayItem(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday,
                                                           BOOL bIsSelected) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawPlannerHeaderAllDayItem(pDC, pView, rect, bIsToday, bIsSelected);
        return;
    }
    rect.left++;
    if (bIsSelected) FillSolid2007(pDC, rect, GetPlannerSelectionColor(pView));
    if (bIsToday) {
        rect.top--;
        DrawPlannerTodayFrame2007(pDC, rect, m_clrPlannerTodayBorder);
    }
}

// ---- desktop-alert window ----------------------------------------------------------

void CQelPVisualManager2007::OnFillPopupWindowBackground(CDC* pDC, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnFillPopupWindowBackground(pDC, rect);
        return;
    }
    CQelPDrawManager(*pDC).FillGradient(rect, m_clrPopupGradientDark, m_clrPopupGradientLight, TRUE);
}

// A popup with a full caption (not the thin strip): the caption, grown over
// a tail on its left or at its top, in the popup's light colour, written in
// the outlook caption's text colour. A thin caption is the 2003 look's,
// written in the same colour while the bitmap look holds.
COLORREF CQelPVisualManager2007::OnFillPopupWindowCaption(CDC* pDC, CRect rect, CQelPPopupWindow* pPopupWnd) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::OnFillPopupWindowCaption(pDC, rect, pPopupWnd);
    if (pDC == NULL || pPopupWnd == NULL || pPopupWnd->SmallCaption) {
        CQelPVisualManager2003::OnFillPopupWindowCaption(pDC, rect, pPopupWnd);
        return m_clrOutlookCaptionText;
    }
    if (pPopupWnd->GetTailKind() == QelPopupTail_Left)
        rect.left -= pPopupWnd->GetTailSize();
    else if (pPopupWnd->IsTopTail())
        rect.top -= pPopupWnd->GetTailSize();
    pDC->FillSolidRect(rect, m_clrPopupGradientLight);
    return m_clrOutlookCaptionText;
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

BOOL CQelPVisualManager2007::OnDrawCalculatorDisplay(CDC* pDC, CRect rect, CQelPCalculator* pCalculator) {
    // A calculator of a dialog that does not draw through the look keeps the
    // 2003 display, like its keys.
    if (!IsBitmapLookActive() || pDC == NULL || (pCalculator != NULL && pCalculator->IsDialogControl()))
        return CQelPVisualManager2003::OnDrawCalculatorDisplay(pDC, rect, pCalculator);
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
