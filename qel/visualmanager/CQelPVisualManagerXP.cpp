// CQelPVisualManagerXP: construction, the colour model (slot 14) and the
// look's own slots 483-490. The standard controls are drawn in
// CQelPVisualManagerXPControls.cpp; what the look does not draw yet the
// header says.
#include "CQelPCaptionButton.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPVisualManagerXP.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelThemeParts.h"

IMPLEMENT_DYNCREATE(CQelPVisualManagerXP, CQelPVisualManager)

namespace {

// (c1 x w1 + c2 x w2) / (w1 + w2) per channel, in integers, truncated.
COLORREF MixChannels(COLORREF c1, int w1, COLORREF c2, int w2) {
    const int nSum = w1 + w2;
    return RGB((GetRValue(c1) * w1 + GetRValue(c2) * w2) / nSum, (GetGValue(c1) * w1 + GetGValue(c2) * w2) / nSum,
               (GetBValue(c1) * w1 + GetBValue(c2) * w2) / nSum);
}

}  // namespace

CQelPVisualManagerXP::CQelPVisualManagerXP(BOOL bTemporary) : CQelPVisualManager(bTemporary) {
    m_bLook2000 = TRUE;
    m_nMenuShadowDepth = 4;
    m_bMenuFlatLook = TRUE;
    m_bImageShadowOnHighlight = TRUE;
    m_bEmbossDisabledImages = FALSE;
    m_bFadeInactiveImages = TRUE;
    m_bMenuItemFlag = TRUE;
    m_nPopupMenuBorderSize = 1;

    // Tasks pane: narrow margins, captions without their own offsets.
    m_nVertMargin = g_QelGlobalUtils.ScaleByDPI(4);
    m_nHorzMargin = g_QelGlobalUtils.ScaleByDPI(4);
    m_nGroupVertOffset = g_QelGlobalUtils.ScaleByDPI(4);
    m_nGroupCaptionHeight = 0;
    m_nGroupCaptionHorzOffset = 0;
    m_nGroupCaptionVertOffset = 0;
    m_nTasksIconHorzOffset = g_QelGlobalUtils.ScaleByDPI(12);
    m_nTasksIconVertOffset = g_QelGlobalUtils.ScaleByDPI(5);
    m_nTaskVertOffset = g_QelGlobalUtils.ScaleByDPI(4);
    m_bRibbonAppButtonFlag = FALSE;

    clrBarBackground = clrMenuRarelyUsed = clrMenuLight = clrFaceDark = QelNoColor;
    clrHighlight = clrHighlightPressed = clrHighlightChecked = QelNoColor;
    clrPressedButtonBorder = clrGripper = clrSeparator = clrPaneBorder = QelNoColor;
    clrMenuBorder = clrHighlightBorder = clrTaskHotText = QelNoColor;
    clrSeparatorOverride = clrScrollButtonFace = clrScrollButtonBorder = QelNoColor;
    clrIdleTabText = QelNoColor;
    bConnectMenuToParent = TRUE;
    bMenuButtonShadow = TRUE;
    bTabHighlightBorder = TRUE;

    if (!bTemporary) g_QelGlobalData.RefreshSystemColors();

    CQelPVisualManagerXP::OnUpdateSystemColors();
}

CQelPVisualManagerXP::~CQelPVisualManagerXP() {}

BOOL CQelPVisualManagerXP::IsFlatColorDisplay() {
    const QelGlobalData& gd = g_QelGlobalData;
    return gd.nBitsPerPixel > 8 && !gd.bIsHighContrastBlack && !gd.bIsHighContrastWhite;
}

void CQelPVisualManagerXP::MakeSolidBrush(CBrush& brush, COLORREF clr) {
    brush.DeleteObject();
    brush.CreateSolidBrush(clr);
}

void CQelPVisualManagerXP::MakeSolidPen(CPen& pen, COLORREF clr) {
    pen.DeleteObject();
    pen.CreatePen(PS_SOLID, 1, clr);
}

// ---------------------------------------------------------------------------
// Slot 14

void CQelPVisualManagerXP::OnUpdateSystemColors() {
    CQelPVisualManager::OnUpdateSystemColors();
    // Idle tabs write in the dark face colour until a look's style names a
    // colour for them (the Carbon skin does after this set-up).
    clrIdleTabText = QelNoColor;

    const QelGlobalData& gd = g_QelGlobalData;
    COLORREF clrFaceLight;
    COLORREF clrFloatingBorder;

    if (!IsFlatColorDisplay()) {
        clrMenuLight = gd.clrWindow;
        clrBarBackground = gd.clrBtnFace;
        clrFaceDark = gd.clrBtnDkShadow;
        clrFaceLight = gd.clrBtnFace;

        if (gd.bIsHighContrastBlack) {
            clrHighlight = clrHighlightPressed = clrHighlightChecked = gd.clrHilite;
            clrMenuRarelyUsed = gd.clrBtnFace;
        } else {
            clrHighlight = clrHighlightPressed = gd.clrBtnFace;
            clrHighlightChecked = gd.clrWindow;
            clrMenuRarelyUsed = gd.clrThemeLight;
        }

        clrSeparator = clrGripper = clrPaneBorder = gd.clrBtnShadow;
        clrMenuBorder = gd.clrBtnDkShadow;
        clrHighlightBorder = (gd.bIsHighContrastBlack || gd.bIsHighContrastWhite) ? gd.clrBtnDkShadow : gd.clrHilite;
        clrFloatingBorder = gd.clrBtnShadow;
        clrScrollButtonFace = gd.clrThemeFace;
    } else {
        const COLORREF W = GetWindowBackColor();
        const COLORREF F = gd.clrThemeFace;
        const COLORREF H = gd.clrHilite;

        clrMenuLight = MixChannels(W, 219, F, 36);

        // A lighter, more saturated face for docking bars and tab areas.
        double dH, dS, dL;
        CQelPDrawManager::RgbToHls(F, &dH, &dS, &dL);
        double dLNew, dSNew;
        if (dS < 0.1) {
            dLNew = std::min(1.0, dL + (1.0 - dL) * 0.5);
            dSNew = dS == 0.0 ? 0.0 : std::min(1.0, dS + 0.1);
        } else {
            dLNew = std::min(1.0, dL * 0.5 + 0.5);
            dSNew = std::min(1.0, dS * 2.0);
        }
        clrFaceLight = CQelPDrawManager::HlsToRgb(dH, dLNew, dSNew);

        clrBarBackground = MixChannels(F, 215, W, 40);
        clrMenuRarelyUsed = CQelPDrawManager::ScaleColorPercent(clrBarBackground, 94);
        clrFaceDark = CQelPDrawManager::ScaleColorPercent(F, 55);

        const COLORREF u = MixChannels(clrMenuLight, 178, H, 77);
        double hH, hS, hL;
        CQelPDrawManager::RgbToHls(H, &hH, &hS, &hL);
        if (hL > 0.8) {
            clrHighlight = CQelPDrawManager::ScaleColorPercent(u, 91);
            clrHighlightPressed = CQelPDrawManager::ScaleColorPercent(u, 98);
            clrHighlightBorder = CQelPDrawManager::ScaleColorPercent(H, 84);
        } else {
            clrHighlight = CQelPDrawManager::ScaleColorPercent(u, 102);
            clrHighlightPressed = CQelPDrawManager::ScaleColorPercent(clrHighlight, 87);
            clrHighlightBorder = H;
        }

        clrHighlightChecked = CQelPDrawManager::ScaleColorPercent(MixChannels(H, 1, clrMenuLight, 5), 100);

        clrSeparator = CQelPDrawManager::ScaleColorChannels(F, 0.86, 0.86, 0.86);
        clrPaneBorder = gd.clrThemeShadow;
        clrMenuBorder = CQelPDrawManager::ScaleColorPercent(F, 55);
        clrFloatingBorder = CQelPDrawManager::ScaleColorChannels(gd.clrThemeShadow, 0.85, 0.85, 0.85);
        clrGripper = CQelPDrawManager::ScaleColorPercent(gd.clrThemeShadow, 110);
        clrScrollButtonFace = CQelPDrawManager::ScaleColorPercent(F, 91);
    }

    MakeSolidBrush(brBarBackground, clrBarBackground);
    MakeSolidBrush(brBarBackgroundAlt, clrBarBackground);
    MakeSolidBrush(brMenuRarelyUsed, clrMenuRarelyUsed);
    MakeSolidBrush(brMenuLight, clrMenuLight);
    MakeSolidBrush(brHighlight, clrHighlight);
    MakeSolidBrush(brHighlightPressed, clrHighlightPressed);
    MakeSolidBrush(brHighlightChecked, clrHighlightChecked);
    MakeSolidBrush(brFaceLight, clrFaceLight);
    MakeSolidPen(penSeparator, clrSeparator);
    MakeSolidBrush(brFloatingBorder, clrFloatingBorder);
    clrPressedButtonBorder = QelNoColor;
    MakeSolidPen(penHighlightBorder, clrHighlightBorder);
    clrTaskHotText = gd.clrHotText;
    clrSeparatorOverride = QelNoColor;
    clrScrollButtonBorder = gd.clrThemeShadow;
    MakeSolidBrush(m_brThemeShadow, gd.clrThemeShadow);
}

// ---------------------------------------------------------------------------
// Own slots 483-490

BOOL CQelPVisualManagerXP::OnDrawFramedBarBackground(CDC* pDC, CWnd* /*pBar*/, CRect rect) {
    if (pDC == NULL) return FALSE;
    pDC->FillRect(rect, &brBarBackground);
    pDC->Draw3dRect(rect, clrMenuBorder, clrMenuBorder);
    return TRUE;
}

// Disabled: grey; pressed (hot and pushed) or only pushed: the variant for
// the pressed fill; only hot: the variant for the hot fill; an idle button in
// its own text colour when it has one, else white on an active caption.
void CQelPVisualManagerXP::OnDrawCaptionButtonIcon(CDC* pDC, CQelPCaptionButton* pButton, UINT nGlyph, BOOL bActive,
                                                   BOOL bDisabled, CPoint ptImage) {
    if (pDC == NULL) return;
    int nVariant = bActive ? CQelPMenuImages::ImageWhite : CQelPMenuImages::ImageBlack;
    if (bDisabled)
        nVariant = CQelPMenuImages::ImageGray;
    else if (pButton != NULL && pButton->m_bPushed)
        nVariant = CQelPMenuImages::GetStateByColor(clrHighlightPressed, TRUE);
    else if (pButton != NULL && pButton->m_bFocused)
        nVariant = CQelPMenuImages::GetStateByColor(clrHighlight, TRUE);
    else if (pButton != NULL && pButton->m_clrForeground != QelNoColor)
        nVariant = CQelPMenuImages::GetStateByColor(pButton->m_clrForeground, FALSE);
    CQelPMenuImages::Draw(pDC, (int)nGlyph, ptImage, nVariant);
}

void CQelPVisualManagerXP::OnFillSpinButton(CDC* pDC, CWnd* /*pSpin*/, CRect rect, BOOL bDisabled) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, bDisabled ? gd.clrBtnFace : gd.clrThemeFace, gd.clrThemeHilite);
        return;
    }
    pDC->FillRect(rect, bDisabled ? &gd.brBtnFace : &gd.brThemeFace);
    pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeHilite);
}

BOOL CQelPVisualManagerXP::OnDrawItemStripSplitButton(CDC* pDC, CWnd* pCtrl, CRect rect, UINT nState) {
    if (pDC == NULL) return FALSE;

    // nState is one custom-draw item state of the strip's button.
    const UINT stateSelected = CDIS_SELECTED, stateHot = CDIS_HOT, stateOtherHot = CDIS_OTHERSIDEHOT;

    if (m_hThemeToolBar != NULL) {
        int nThemeState = 0;
        if (pCtrl != NULL && pCtrl->GetSafeHwnd() != NULL && !pCtrl->IsWindowEnabled())
            nThemeState = TS_DISABLED;
        else if (nState == stateSelected)
            nThemeState = TS_PRESSED;
        else if (nState == stateOtherHot)
            nThemeState = TS_OTHERSIDEHOT;
        else if (nState == stateHot)
            nThemeState = TS_HOT;
        if (nThemeState == 0) return nState != 0;
        DrawThemePart(m_hThemeToolBar, pDC, TP_SPLITBUTTON, nThemeState, &rect);
        return TRUE;
    }

    if (nState != stateSelected && nState != stateHot && nState != stateOtherHot) return FALSE;

    COLORREF clrOutline = nState == stateSelected ? RGB(44, 98, 139)
                          : nState == stateHot    ? RGB(60, 127, 177)
                                                  : RGB(142, 143, 143);
    {
        CPen pen(PS_SOLID, 1, clrOutline);
        CPen* pOldPen = pDC->SelectObject(&pen);
        pDC->MoveTo(rect.left, rect.top - 1);
        pDC->LineTo(rect.left, rect.bottom);
        pDC->LineTo(rect.right, rect.bottom);
        pDC->LineTo(rect.right, rect.top - 1);
        pDC->LineTo(rect.left, rect.top - 1);
        pDC->SelectObject(pOldPen);
    }
    rect.left++;

    if (nState == stateSelected) {
        CQelPDrawManager::DrawTwoPartGradientFrame(pDC, rect, RGB(104, 135, 153), RGB(110, 141, 159), RGB(96, 134, 157),
                                                   RGB(82, 126, 152));
        pDC->SetPixel(rect.left, rect.top, RGB(90, 120, 138));
        rect.left++;
        rect.top++;
        CQelPDrawManager::DrawTwoPartGradientFrame(pDC, rect, RGB(145, 178, 169), RGB(166, 199, 217),
                                                   RGB(145, 190, 214), RGB(123, 178, 208));
        rect.left++;
        rect.top++;
        CQelPDrawManager::FillTwoPartGradient(pDC, rect, RGB(194, 228, 246), RGB(194, 228, 246), RGB(169, 217, 242),
                                              RGB(144, 203, 235));
    } else if (nState == stateHot) {
        CQelPDrawManager::FillTwoPartGradient(pDC, rect, RGB(234, 246, 253), RGB(215, 239, 252), RGB(189, 230, 253),
                                              RGB(166, 217, 244));
        CQelPDrawManager::DrawTwoPartGradientFrame(pDC, rect, RGB(250, 253, 254), RGB(245, 251, 254),
                                                   RGB(238, 249, 254), RGB(232, 245, 252));
    } else {
        CQelPDrawManager::FillTwoPartGradient(pDC, rect, RGB(242, 242, 242), RGB(234, 234, 234), RGB(220, 220, 220),
                                              RGB(207, 207, 207));
        CQelPDrawManager::DrawTwoPartGradientFrame(pDC, rect, RGB(252, 252, 252), RGB(250, 250, 250),
                                                   RGB(246, 246, 246), RGB(243, 243, 243));
    }
    return TRUE;
}

void CQelPVisualManagerXP::CreateGripperBrushes() {
    // One word per row of the 8 x 8 one-bit bitmaps.
    static const WORD horzLines[8] = {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00};
    static const WORD vertLines[8] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};

    brGripperHorz.DeleteObject();
    brGripperVert.DeleteObject();

    CBitmap bmp;
    if (bmp.CreateBitmap(8, 8, 1, 1, horzLines)) brGripperHorz.CreatePatternBrush(&bmp);
    bmp.DeleteObject();
    if (bmp.CreateBitmap(8, 8, 1, 1, vertLines)) brGripperVert.CreatePatternBrush(&bmp);
    bmp.DeleteObject();
}

COLORREF CQelPVisualManagerXP::GetWindowBackColor() { return g_QelGlobalData.clrWindow; }

void CQelPVisualManagerXP::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush,
                                                 CQelPToolbarButton* /*pButton*/) {
    if (pDC == NULL) return;
    if (g_bDrawOnGlass) {
        LOGBRUSH lb = {};
        if (pBrush != NULL && pBrush->GetSafeHandle() != NULL && pBrush->GetLogBrush(&lb)) {
            CQelPDrawManager dm(*pDC);
            dm.DrawRect(rect, lb.lbColor, QelNoColor);
        }
        return;
    }
    ::FillRect(pDC->GetSafeHdc(), rect, pBrush != NULL ? (HBRUSH)pBrush->GetSafeHandle() : NULL);
}
