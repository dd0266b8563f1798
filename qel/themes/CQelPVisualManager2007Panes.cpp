// CQelPVisualManager2007: the colours of list and tree controls, the list
// box's item height, separator controls, link and main instruction texts,
// dialog backgrounds, push buttons, edits' browse and clear buttons, pin buttons, the MDI client area and the
// smart-docking markers from the style, and the colour sets that calendars, visual objects, gauges and the tiles
// surface ask the look for. Outside the bitmap look each operation is the inherited one (the colour sets: the inherited
// set unchanged; the tree colours: none; a separator control: nothing).
#include "CQelPButton.h"
#include "CQelPCalendar.h"
#include "CQelPDrawManager.h"
#include "CQelPEdit.h"
#include "CQelPGlobalUtils.h"
#include "CQelPVisualManager2007.h"
#include "QelCalendarColors.h"
#include "QelColorSchemeParts.h"
#include "QelGaugeColorScheme.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelPWinUITilesColors.h"
#include "QelVisualObjectColors.h"

using namespace QelColorScheme;

namespace {

// The extra height of a list box's items, in pixels at 96 DPI.
const int kListBoxItemExtraHeight = 4;

// Gradient types of the colour sets' brushes: the gauges' pointer, the
// tiles' fills.
const int kGaugePointerGradient = 3;
const int kTilesFillGradient = 1;
// The gauges' text: the caption bar's text lightened by this ratio.
const double kGaugeTextLighten = 0.3;

// Pin images: the unpinned and the pinned image of "MENU"/"ItemPin", a
// disabled pin drawn with this constant alpha.
const BYTE kPinDisabledAlpha = 100;

}  // namespace

// ---- push buttons -------------------------------------------------------------

int CQelPVisualManager2007::GetPushButtonImage(BOOL bDisabled, BOOL bChecked, BOOL bDefault, BOOL bHot, BOOL bFocused,
                                               BOOL bPressed) {
    if (bDisabled) return 6;
    int nImage = bChecked ? 3 : bDefault && !bFocused && !bHot ? 5 : 0;
    if (bHot || bFocused) nImage = bPressed && bHot ? 2 : nImage + 1;
    return nImage;
}

// ---------------------------------------------------------------------------
// List and tree controls

HBRUSH CQelPVisualManager2007::GetListControlBrush(CQelPListCtrl* pListCtrl) {
    if (!IsBitmapLookActive() || m_brLight.GetSafeHandle() == NULL)
        return CQelPVisualManager2003::GetListControlBrush(pListCtrl);
    return (HBRUSH)m_brLight.GetSafeHandle();
}

COLORREF CQelPVisualManager2007::GetListControlTextColor(CQelPListCtrl* pListCtrl) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetListControlTextColor(pListCtrl);
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManager2007::GetListItemBackColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) {
    if (!IsBitmapLookActive()) return CQelPVisualManagerXP::GetListItemBackColor(pListCtrl, bIsSelected);
    return bIsSelected ? m_RibbonEditBtn.clrStartHighlighted : g_QelGlobalData.clrThemeLight;
}

COLORREF CQelPVisualManager2007::GetListItemTextColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) {
    if (!IsBitmapLookActive()) return CQelPVisualManagerXP::GetListItemTextColor(pListCtrl, bIsSelected);
    return bIsSelected ? m_clrToolBarBtnTextHighlighted : g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManager2007::GetTreeControlFillColor(CQelPTreeCtrl* /*pTreeCtrl*/, BOOL bIsSelected,
                                                         BOOL bIsFocused, BOOL /*bIsDisabled*/) {
    if (!IsBitmapLookActive()) return QelNoColor;
    if (!bIsSelected) return g_QelGlobalData.clrThemeLight;
    return bIsFocused ? m_RibbonEditBtn.clrStartHighlighted : g_QelGlobalData.clrThemeShadow;
}

COLORREF CQelPVisualManager2007::GetTreeControlTextColor(CQelPTreeCtrl* /*pTreeCtrl*/, BOOL bIsSelected,
                                                         BOOL bIsFocused, BOOL /*bIsDisabled*/) {
    if (!IsBitmapLookActive()) return QelNoColor;
    return bIsSelected && bIsFocused ? m_clrToolBarBtnTextHighlighted : g_QelGlobalData.clrThemeText;
}

int CQelPVisualManager2007::GetListBoxItemExtraHeight(CQelPListBox* pListBox) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetListBoxItemExtraHeight(pListBox);
    return g_QelGlobalUtils.ScaleByDPI(kListBoxItemExtraHeight);
}

// ---------------------------------------------------------------------------
// Separator controls, links and dialog texts

void CQelPVisualManager2007::OnDrawSeparatorLine(CDC* pDC, CWnd* /*pWndStatic*/, CRect rect, BOOL bHorz) {
    if (!IsBitmapLookActive() || pDC == NULL) return;
    CPen penShadow(PS_SOLID, 1, g_QelGlobalData.clrThemeShadow);
    CPen penLight(PS_SOLID, 1, g_QelGlobalData.clrThemeLight);
    DrawSeparatorLines(pDC, rect, penShadow, penLight, bHorz);
}

COLORREF CQelPVisualManager2007::GetLinkTextColor(BOOL bHot) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetLinkTextColor(bHot);
    return bHot ? g_QelGlobalData.clrHotText : g_QelGlobalData.clrBtnText;
}

COLORREF CQelPVisualManager2007::GetMainInstructionTextColor(CWnd* pDlg) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetMainInstructionTextColor(pDlg);
    return g_QelGlobalData.clrThemeText;
}

// ---------------------------------------------------------------------------
// Dialog backgrounds

CBrush* CQelPVisualManager2007::GetDlgBackBrush(CWnd* pDlg) {
    if (!IsBitmapLookActive() || m_brDlgBackground.GetSafeHandle() == NULL)
        return CQelPVisualManager2003::GetDlgBackBrush(pDlg);
    return &m_brDlgBackground;
}

BOOL CQelPVisualManager2007::OnFillDialogBackground(CDC* pDC, CWnd* pDlg, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL || m_brDlgBackground.GetSafeHandle() == NULL)
        return CQelPVisualManager2003::OnFillDialogBackground(pDC, pDlg, rect);
    pDC->FillRect(rect, GetDlgBackBrush(pDlg));
    return TRUE;
}

// ---------------------------------------------------------------------------
// Push buttons

BOOL CQelPVisualManager2007::OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) {
    if (!IsBitmapLookActive() || pDC == NULL || pButton == NULL)
        return CQelPVisualManager2003::OnDrawPushButton(pDC, rect, pButton, clrText);
    const HWND hWnd = pButton->GetSafeHwnd();
    const BOOL bDisabled = hWnd != NULL && !::IsWindowEnabled(hWnd);
    const BOOL bFocused = hWnd != NULL && ::GetFocus() == hWnd;
    const BOOL bHot = pButton->IsHighlighted();
    const int nImage = GetPushButtonImage(bDisabled, pButton->IsChecked(), pButton->IsDefaultButton(TRUE), bHot,
                                          bFocused, pButton->IsPushed());
    g_QelGlobalData.PaintParentBackground(pButton, pDC, rect);
    m_ctrlRibbonBtnPush.Draw(pDC, rect, nImage);

    clrText = bDisabled          ? m_RibbonBtnText.clrDisabled
              : bHot || bFocused ? m_RibbonBtnText.clrHighlighted
                                 : g_QelGlobalData.clrThemeText;
    return TRUE;
}

// ---- browse and clear buttons of edits -----------------------------------------

BOOL CQelPVisualManager2007::OnDrawBrowseButton(CDC* pDC, CRect rect, CQelPEdit* pEdit, int nState, COLORREF& clrText) {
    if (!IsBitmapLookActive() || pDC == NULL || (pEdit != NULL && !pEdit->m_bVisualManagerStyle))
        return CQelPVisualManager2003::OnDrawBrowseButton(pDC, rect, pEdit, nState, clrText);
    const BOOL bDisabled = pEdit != NULL && pEdit->GetSafeHwnd() != NULL && !pEdit->IsWindowEnabled();
    const BOOL bPressed = nState == 1, bHighlighted = nState == 2;
    int nImage = 0;
    if (bDisabled)
        nImage = 6;
    else if (bPressed)
        nImage = 2;
    else if (bHighlighted)
        nImage = 1;
    pDC->FillRect(rect, bDisabled ? &g_QelGlobalData.brBtnFace : &g_QelGlobalData.brWindow);
    m_ctrlRibbonBtnPush.Draw(pDC, rect, nImage);

    clrText = bDisabled      ? m_RibbonBtnText.clrDisabled
              : bHighlighted ? m_RibbonBtnText.clrHighlighted
                             : g_QelGlobalData.clrThemeText;
    return TRUE;
}

void CQelPVisualManager2007::OnDrawClearButtonBorder(CDC* pDC, CQelPButton* pButton, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManagerXP::OnDrawClearButtonBorder(pDC, pButton, rect);
        return;
    }
    CQelPDrawManager(*pDC).DrawRect(rect, m_clrRibbonEdit[0], QelNoColor);
    if (pButton != NULL && pButton->IsHighlighted() && m_ctrlRibbonComboBoxBtn.IsValid()) {
        rect.InflateRect(0, 1);
        m_ctrlRibbonComboBoxBtn.Draw(pDC, rect, pButton->IsPushed() ? 2 : 1);
    }
}

// ---- pin buttons --------------------------------------------------------------

// The pin glyphs follow the screen's scale: resampled once, when scaling is
// on and the strip is still at its own size.
void CQelPVisualManager2007::ScalePinImages() {
    const QelGlobalData& gd = g_QelGlobalData;
    if (gd.bDpiScaling && gd.dblDpiScale != 1.0 && m_MenuItemMarkerPin.GetScale() == 1.0)
        m_MenuItemMarkerPin.ResampleImages(gd.dblDpiScale);
}

void CQelPVisualManager2007::OnDrawPinButton(CDC* pDC, const RECT* pRect, BOOL bPinned, BOOL bOnLight, int nValue1,
                                             int nValue2, BOOL bDisabled) {
    if (!IsBitmapLookActive() || pDC == NULL || pRect == NULL || !m_MenuItemMarkerPin.IsValid()) {
        CQelPVisualManager2003::OnDrawPinButton(pDC, pRect, bPinned, bOnLight, nValue1, nValue2, bDisabled);
        return;
    }
    ScalePinImages();
    m_MenuItemMarkerPin.DrawEx(pDC, CRect(pRect), bPinned ? 1 : 0, 1, 1, CRect(0, 0, 0, 0),
                               bDisabled ? kPinDisabledAlpha : 255);
}

CSize CQelPVisualManager2007::GetListImageSize(int nValue) {
    if (!IsBitmapLookActive() || !m_MenuItemMarkerPin.IsValid())
        return CQelPVisualManager2003::GetListImageSize(nValue);
    ScalePinImages();
    return m_MenuItemMarkerPin.GetImageSize();
}

// ---- MDI client and smart docking ----------------------------------------------

BOOL CQelPVisualManager2007::OnEraseMDIClientArea(CDC* pDC, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL || m_brMainClientArea.GetSafeHandle() == NULL)
        return CQelPVisualManager2003::OnEraseMDIClientArea(pDC, rect);
    pDC->FillRect(rect, &m_brMainClientArea);
    return TRUE;
}

COLORREF CQelPVisualManager2007::GetMDIClientBackColor(CWnd* pWndClient) {
    if (!IsBitmapLookActive() || m_clrMainClientArea == QelNoColor)
        return CQelPVisualManager2003::GetMDIClientBackColor(pWndClient);
    return m_clrMainClientArea;
}

COLORREF CQelPVisualManager2007::GetPrintPreviewBackColor(CWnd* pView) {
    if (!IsBitmapLookActive() || m_clrMainClientArea == QelNoColor)
        return CQelPVisualManager2003::GetPrintPreviewBackColor(pView);
    return m_clrMainClientArea;
}

int CQelPVisualManager2007::GetSmartDockingStyle() {
    const QelGlobalData& gd = g_QelGlobalData;
    if (gd.nBitsPerPixel <= 8 || gd.IsHighContrastScheme() || gd.pfnSetLayeredWindowAttributes == NULL ||
        !gd.bIsVistaPlus)
        return 1;
    return 2;
}

// ---- colour sets ----------------------------------------------------------------

void CQelPVisualManager2007::GetCalendarColors(CQelPCalendar* pCalendar, QelCalendarColors& colors) {
    CQelPVisualManager2003::GetCalendarColors(pCalendar, colors);
    if (!IsBitmapLookActive()) return;
    const QelGlobalData& gd = g_QelGlobalData;
    colors.clrCaption = m_clrCaptionBarGradientDark;
    colors.clrCaptionText = m_clrCaptionBarText;
    colors.clrSelected = clrHighlightGradientDark;
    colors.clrSelectedText = m_clrOutlookPageText[1];
    if (pCalendar == NULL) return;
    if (pCalendar->m_bVisualManagerStyle) {
        CBrush* pBrush = GetDlgBackBrush(pCalendar);
        LOGBRUSH lb = {};
        if (pBrush != NULL && pBrush->GetSafeHandle() != NULL && pBrush->GetLogBrush(&lb) != 0)
            colors.clrBackground = lb.lbColor;
        colors.clrInactiveText = m_clrToolBarBtnTextDisabled;
        colors.clrLine = clrToolBarBottomLine;
    }
    if (pCalendar->GetSafeHwnd() != NULL && !pCalendar->IsWindowEnabled()) {
        colors.clrCaptionText = gd.clrGrayedText;
        colors.clrSelectedText = gd.clrGrayedText;
        colors.clrText = pCalendar->m_bVisualManagerStyle ? gd.clrThemeShadow : gd.clrGrayedText;
    }
}

void CQelPVisualManager2007::GetVisualObjectColors(QelVisualObjectColors& colors) {
    if (!IsBitmapLookActive()) {
        CQelPVisualManager2003::GetVisualObjectColors(colors);
        return;
    }
    colors.clrBackground = CQelPColor(g_QelGlobalData.clrThemeLight);
    colors.clrText = CQelPColor(m_RibbonPanelText.clrNormal);
}

void CQelPVisualManager2007::GetGaugeColorScheme(QelGaugeColorScheme& scheme) {
    CQelPVisualManager2003::GetGaugeColorScheme(scheme);
    if (!IsBitmapLookActive()) return;
    SetSolid(scheme.brText, CQelPDrawManager::LightenColor(m_clrCaptionBarText, kGaugeTextLighten));
    scheme.brPointerOutline = scheme.brCapOutline;
    SetGradient(scheme.brPointer, m_ComboBtn.clrStartNormal, m_ComboBtn.clrFinishNormal, kGaugePointerGradient);
}

void CQelPVisualManager2007::GetLinearGaugeColorScheme(QelLinearGaugeColorScheme& scheme) {
    CQelPVisualManager2003::GetLinearGaugeColorScheme(scheme);
    if (!IsBitmapLookActive()) return;
    SetSolid(scheme.brText, CQelPDrawManager::LightenColor(m_clrCaptionBarText, kGaugeTextLighten));
    SetSolid(scheme.brPointerOutline, m_clrCaptionBarText);
    SetGradient(scheme.brPointer, m_ComboBtn.clrStartNormal, m_ComboBtn.clrFinishNormal, kGaugePointerGradient);
}

void CQelPVisualManager2007::GetWinUITilesColors(QelPWinUITilesColors& colors) {
    CQelPVisualManager2003::GetWinUITilesColors(colors);
    if (!IsBitmapLookActive()) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const HeaderColors& normal = m_Header[HeaderNormal];
    const HeaderColors& highlighted = m_Header[HeaderHighlighted];
    SetSolid(colors.brBackground, gd.clrThemeLight);
    SetGradient(colors.brTileFill, normal.clrFinish, normal.clrStart, kTilesFillGradient);
    colors.clrTileText = CQelPColor(m_RibbonBtnText.clrNormal);
    colors.clrTileBorder = CQelPColor(normal.clrBorder);
    colors.clrTileBorderHot = CQelPColor(highlighted.clrBorder);
    colors.clrTileBorderFocused = CQelPColor(highlighted.clrBorder);
    SetGradient(colors.brTileHotFill, highlighted.clrFinish, highlighted.clrStart, kTilesFillGradient);
    colors.clrCaptionText = CQelPColor(gd.clrThemeText);
}
