// CQelPVisualManager, standard control and menu metric area (slots 443-482):
// text and icons on glass, the MDI client background, print preview page
// frames, tooltips, the information glyph of dialog controls, scroll bars
// (system-drawn in the base look), push buttons, URL links, group boxes,
// static separators, sliders, the property-sheet control's image ids and
// the metrics of popup menus. Where the BUTTON, TRACKBAR or TOOLTIP theme is
// open the Windows theme part is drawn; otherwise flat 3-D frames in the bar
// colours.
#include <algorithm>

#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPGroup.h"
#include "CQelPMenuImages.h"
#include "CQelPSliderCtrl.h"
#include "CQelPToolTipCtrl.h"
#include "CQelPURLLinkButton.h"
#include "CQelPVisualManager.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelThemeParts.h"

using namespace QelBaseLook;

namespace {

// A slider counts as disabled when it has a window that is disabled.
BOOL IsSliderDisabled(CQelPSliderCtrl* pSlider) {
    return pSlider != NULL && pSlider->GetSafeHwnd() != NULL && !pSlider->IsWindowEnabled();
}

// The window of a control is enabled (a control without a window counts as enabled).
BOOL IsControlEnabled(CWnd* pWnd) { return pWnd == NULL || pWnd->GetSafeHwnd() == NULL || pWnd->IsWindowEnabled(); }

}  // namespace

// ---------------------------------------------------------------------------
// Glass, MDI client, print preview, tooltips, information glyph

BOOL CQelPVisualManager::DrawTextOnGlass(CDC* pDC, CString strText, CRect rect, UINT uiFormat, int nGlowSize,
                                         COLORREF clrText) {
    if (pDC == NULL) return FALSE;
    const COLORREF clrOldText = pDC->SetTextColor(RGB(0, 0, 0));
    const BOOL bResult = g_QelGlobalData.DrawTextOnGlass(m_hThemeButton, pDC, QelThemeAnyPart, QelThemeAnyState,
                                                         strText, rect, uiFormat, nGlowSize, clrText);
    pDC->SetTextColor(clrOldText);
    return bResult;
}

BOOL CQelPVisualManager::DrawIconOnGlass(CDC* pDC, HICON hIcon, CRect rect) {
    if (pDC == NULL || hIcon == NULL) return FALSE;
    return g_QelGlobalData.DrawIconOnGlass(m_hThemeWindow, pDC, hIcon, rect);
}

BOOL CQelPVisualManager::OnEraseMDIClientArea(CDC* /*pDC*/, CRect /*rect*/) { return FALSE; }

COLORREF CQelPVisualManager::GetMDIClientBackColor(CWnd* /*pWndClient*/) { return g_QelGlobalData.clrThemeFace; }

COLORREF CQelPVisualManager::GetPrintPreviewBackColor(CWnd* /*pView*/) { return g_QelGlobalData.clrThemeFace; }

BOOL CQelPVisualManager::UsesPrintPreviewPageShadow() { return TRUE; }

COLORREF CQelPVisualManager::GetControlFrameColor(BOOL bHighlighted) {
    return bHighlighted ? g_QelGlobalData.clrHilite : g_QelGlobalData.clrThemeDkShadow;
}

BOOL CQelPVisualManager::GetToolTipInfo(QelToolTipParams& params, UINT /*nType*/) {
    params = QelToolTipParams();
    return TRUE;
}

// Without the tooltip theme the info background is filled and the caller's
// text and line colours stay as they are.
void CQelPVisualManager::OnFillToolTip(CDC* pDC, CToolTipCtrl* /*pToolTip*/, CRect rect, COLORREF& clrText,
                                       COLORREF& clrLine) {
    if (m_pfDrawThemeBackground != NULL && m_hThemeToolTip != NULL) {
        m_pfDrawThemeBackground(m_hThemeToolTip, pDC != NULL ? pDC->GetSafeHdc() : NULL, TTP_STANDARD, QelThemeAnyState,
                                rect, NULL);
        if (m_pfGetThemeColor != NULL) {
            m_pfGetThemeColor(m_hThemeToolTip, TTP_STANDARD, QelThemeAnyState, TMT_TEXTCOLOR, &clrText);
            m_pfGetThemeColor(m_hThemeToolTip, TTP_STANDARD, QelThemeAnyState, TMT_EDGEDKSHADOWCOLOR, &clrLine);
        }
        return;
    }
    if (pDC != NULL) ::FillRect(pDC->GetSafeHdc(), rect, ::GetSysColorBrush(COLOR_INFOBK));
}

CSize CQelPVisualManager::GetToolTipCornerSize(CQelPToolTipCtrl* pToolTip) {
    CWnd* pWnd = pToolTip;
    if (m_pfGetWindowTheme != NULL && pWnd != NULL && pWnd->GetSafeHwnd() != NULL &&
        m_pfGetWindowTheme(pWnd->GetSafeHwnd()) != NULL)
        return CSize(3, 3);
    return CSize(0, 0);
}

CSize CQelPVisualManager::GetThemedWindowBorderSize(CWnd* pWnd) {
    if (m_pfGetWindowTheme != NULL && pWnd != NULL && pWnd->GetSafeHwnd() != NULL &&
        m_pfGetWindowTheme(pWnd->GetSafeHwnd()) != NULL)
        return CSize(3, 3);
    return CSize(0, 0);
}

// A round "i" beside a dialog control: a dot, and a stem when the circle is
// taller than ScaleByDPI(10).
void CQelPVisualManager::OnDrawInfoTip(CDC* pDC, CRect rect, CWnd* pWndCtrl) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const CQelPGlobalUtils& gu = g_QelGlobalUtils;
    CWnd* pParent = pWndCtrl != NULL && pWndCtrl->GetSafeHwnd() != NULL ? pWndCtrl->GetParent() : NULL;

    COLORREF clrFrame = GetMainInstructionTextColor(pParent);
    COLORREF clrText = clrFrame;
    COLORREF clrFill = gd.clrBtnHilite;
    if (gd.nBitsPerPixel > 8 && !gd.IsHighContrastScheme()) {
        clrFill = RGB(255, 255, 255);
        clrFrame = RGB(147, 175, 215);
        clrText = RGB(90, 127, 173);
    }

    CQelPDrawManager dm(*pDC);
    dm.DrawEllipse(rect, clrFill, clrFrame);

    const int x = (rect.left + rect.right) / 2;
    const int y0 = rect.top + gu.ScaleByDPI(1);
    DrawPenLine(pDC, x, y0 + gu.ScaleByDPI(2), x, y0 + gu.ScaleByDPI(3), clrText);
    if (rect.Height() > gu.ScaleByDPI(10))
        DrawPenLine(pDC, x, y0 + gu.ScaleByDPI(5), x, rect.bottom - gu.ScaleByDPI(2), clrText);
}

// ---------------------------------------------------------------------------
// Scroll bars (system-drawn in the base look)

BOOL CQelPVisualManager::IsOwnerDrawScrollBar() { return FALSE; }

void CQelPVisualManager::OnScrollBarDrawThumb(CDC* /*pDC*/, CQelPScrollBar* /*pScrollBar*/, CRect /*rect*/,
                                              BOOL /*bHorz*/, BOOL /*bHighlighted*/, BOOL /*bPressed*/,
                                              BOOL /*bDisabled*/) {}

void CQelPVisualManager::OnScrollBarDrawButton(CDC* /*pDC*/, CQelPScrollBar* /*pScrollBar*/, CRect /*rect*/,
                                               BOOL /*bHorz*/, BOOL /*bHighlighted*/, BOOL /*bPressed*/,
                                               BOOL /*bFirst*/, BOOL /*bDisabled*/) {}

void CQelPVisualManager::OnScrollBarFillBackground(CDC* /*pDC*/, CQelPScrollBar* /*pScrollBar*/, CRect /*rect*/,
                                                   BOOL /*bHorz*/, BOOL /*bHighlighted*/, BOOL /*bPressed*/,
                                                   BOOL /*bFirst*/, BOOL /*bDisabled*/) {}

// ---------------------------------------------------------------------------
// Push buttons, links, group boxes, separators

BOOL CQelPVisualManager::OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) {
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bHasWindow = pButton != NULL && pButton->GetSafeHwnd() != NULL;
    const BOOL bDisabled = bHasWindow && !pButton->IsWindowEnabled();
    const BOOL bPressed = bHasWindow && pButton->IsPressed();
    const BOOL bChecked = bHasWindow && pButton->m_bChecked;
    const BOOL bDefault = bHasWindow && pButton->IsDefaultButton(TRUE);

    if (pDC != NULL) {
        pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
        if (bChecked) {
            CQelPDrawManager dm(*pDC);
            dm.HighlightRect(rect, -1, QelNoColor, 0, QelNoColor);
        }
        if (bDefault) {
            pDC->Draw3dRect(rect, gd.clrThemeDkShadow, gd.clrThemeDkShadow);
            rect.DeflateRect(1, 1);
        }
        if (bPressed || bChecked) {
            pDC->Draw3dRect(rect, gd.clrThemeDkShadow, gd.clrThemeHilite);
            rect.DeflateRect(1, 1);
            pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeLight);
        } else {
            pDC->Draw3dRect(rect, gd.clrThemeLight, gd.clrThemeDkShadow);
            rect.DeflateRect(1, 1);
            pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
        }
    }
    clrText = bDisabled ? gd.clrGrayedText : gd.clrThemeText;
    return TRUE;
}

BOOL CQelPVisualManager::DrawsButtonFocus(CQelPButton* /*pButton*/) { return TRUE; }

COLORREF CQelPVisualManager::GetURLLinkColor(CQelPURLLinkButton* pButton, BOOL bHover) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pButton != NULL && pButton->GetSafeHwnd() != NULL && !pButton->IsWindowEnabled()) return gd.clrGrayedText;
    return bHover ? gd.clrHotLinkText : gd.clrHotText;
}

int CQelPVisualManager::GetControlFrameWidth(CWnd* /*pWnd*/, BOOL bHighlighted) { return bHighlighted ? 1 : 0; }

// The frame runs half a text line below the top so that the caption sits on
// it; the caption's cell is cut out of the frame while it is drawn, and the
// caller's clip region is given back before the caption is written.
void CQelPVisualManager::OnDrawGroup(CDC* pDC, CQelPGroup* pGroup, CRect rect, CString strCaption) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    HDC hAttribDC = pDC->m_hAttribDC != NULL ? pDC->m_hAttribDC : pDC->GetSafeHdc();

    SIZE sizeText = {0, 0};
    ::GetTextExtentPoint32W(hAttribDC, strCaption, strCaption.GetLength(), &sizeText);
    // An empty caption may still measure a line height: emptiness is that of the text.
    const BOOL bEmpty = strCaption.IsEmpty() || (sizeText.cx == 0 && sizeText.cy == 0);
    const int nHalf = bEmpty ? 0 : sizeText.cy / 2;
    CRect rectFrame = rect;
    if (bEmpty) {
        SIZE sizeA = {0, 0};
        ::GetTextExtentPoint32W(hAttribDC, L"A", 1, &sizeA);
        rectFrame.top += sizeA.cy / 2;
    } else {
        rectFrame.top += nHalf;
    }
    const CRect rectText(rect.left + nHalf, rect.top, rect.left + nHalf + sizeText.cx + nHalf, rect.top + sizeText.cy);
    const BOOL bOnGlass = pGroup != NULL && pGroup->m_bOnGlass;

    {
        ScopedClipRegion clip(pDC);
        if (!bEmpty) pDC->ExcludeClipRect(rectText);
        const BOOL bThemed = m_pfDrawThemeBackground != NULL && m_hThemeButton != NULL && !bOnGlass &&
                             DrawThemePart(m_hThemeButton, pDC, BP_GROUPBOX,
                                           IsControlEnabled(pGroup) ? GBS_NORMAL : GBS_DISABLED, rectFrame);
        if (!bThemed) {
            CQelPDrawManager dm(*pDC);
            dm.DrawRect(rectFrame, QelNoColor, gd.clrThemeDkShadow);
        }
    }

    if (bEmpty) return;
    const UINT uiFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;
    CRect rectCaption = rectText;
    if (bOnGlass)
        DrawTextOnGlass(pDC, strCaption, rectCaption, uiFormat, 10, gd.clrThemeText);
    else
        pDC->DrawText(strCaption, rectCaption, uiFormat);
}

BOOL CQelPVisualManager::UsesOwnerDrawSeparator(CWnd* /*pWndStatic*/) { return FALSE; }

void CQelPVisualManager::OnDrawSeparatorLine(CDC* /*pDC*/, CWnd* /*pWndStatic*/, CRect /*rect*/, BOOL /*bHorz*/) {}

// ---------------------------------------------------------------------------
// Sliders

void CQelPVisualManager::OnDrawSliderChannel(CDC* pDC, CQelPSliderCtrl* pSlider, BOOL bVert, CRect rect,
                                             BOOL bOnGlass) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    if (!bVert && rect.Height() < 3)
        rect.bottom++;
    else if (bVert && rect.Width() < 3)
        rect.right++;

    CQelPDrawManager dm(*pDC);
    const BOOL bThemed = m_hThemeTrackBar != NULL && gd.nBitsPerPixel > 8 && !gd.IsHighContrastScheme() &&
                         DrawThemePart(m_hThemeTrackBar, pDC, bVert ? TKP_TRACKVERT : TKP_TRACK, TRS_NORMAL, rect);
    if (!bThemed) {
        if (bOnGlass)
            dm.DrawRect(rect, QelNoColor, gd.clrThemeShadow);
        else
            pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeHilite);
    }

    if (pSlider == NULL || pSlider->GetSafeHwnd() == NULL || (pSlider->GetStyle() & TBS_ENABLESELRANGE) == 0) return;
    CRect rectSel = pSlider->GetSelectionRect();
    if (rectSel.IsRectEmpty()) return;
    if (bVert)
        rectSel.DeflateRect(1, 0);
    else
        rectSel.DeflateRect(0, 1);
    rectSel.left = std::max(rectSel.left, rect.left + 1);
    rectSel.right = std::min(rectSel.right, rect.right - 1);
    COLORREF clrSel = pSlider->IsWindowEnabled() ? pSlider->m_clrSelection : gd.clrThemeLight;
    if (clrSel == QelNoColor) clrSel = gd.clrHilite;
    dm.DrawRect(rectSel, clrSel, QelNoColor);
}

void CQelPVisualManager::OnDrawSliderThumb(CDC* pDC, CQelPSliderCtrl* /*pSlider*/, CRect rect, BOOL bHighlighted,
                                           BOOL bPressed, BOOL bDisabled, BOOL bVert, BOOL bLeftTop, BOOL bRightBottom,
                                           BOOL /*bOnGlass*/) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    if (m_hThemeTrackBar != NULL && gd.nBitsPerPixel > 8 && !gd.IsHighContrastScheme()) {
        int nPart;
        if (bLeftTop && bRightBottom)
            nPart = bVert ? TKP_THUMBVERT : TKP_THUMB;
        else if (bLeftTop)
            nPart = bVert ? TKP_THUMBLEFT : TKP_THUMBTOP;
        else
            nPart = bVert ? TKP_THUMBRIGHT : TKP_THUMBBOTTOM;
        const int nState = bDisabled ? TUS_DISABLED : (bPressed ? TUS_PRESSED : (bHighlighted ? TUS_HOT : TUS_NORMAL));
        if (DrawThemePart(m_hThemeTrackBar, pDC, nPart, nState, rect)) return;
    }

    COLORREF clrFill;
    COLORREF clrLine;
    if (bDisabled) {
        clrFill = gd.clrThemeFace;
        clrLine = gd.clrThemeShadow;
    } else {
        clrFill = bHighlighted || bPressed ? gd.clrThemeHilite : gd.clrThemeFace;
        clrLine = gd.clrThemeDkShadow;
    }

    if (bVert) {
        rect.DeflateRect(2, 1);
        const int h = rect.Height();
        const int xCentre = rect.CenterPoint().x;
        rect.left = xCentre - h;
        rect.right = rect.left + 2 * h;
    } else {
        rect.DeflateRect(1, 2);
        const int w = rect.Width();
        const int yCentre = rect.CenterPoint().y;
        rect.top = yCentre - w;
        rect.bottom = rect.top + 2 * w;
    }
    CQelPDrawManager dm(*pDC);
    dm.DrawRect(rect, clrFill, clrLine);
}

BOOL CQelPVisualManager::OnDrawSliderTic(CDC* pDC, CQelPSliderCtrl* pSlider, CRect rect, BOOL /*bVert*/,
                                         BOOL /*bFirstSide*/, BOOL bOnGlass) {
    if (pDC == NULL) return FALSE;
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bDisabled = IsSliderDisabled(pSlider);
    COLORREF clr;
    if (bOnGlass)
        clr = bDisabled ? gd.clrBtnShadow : gd.clrBtnDkShadow;
    else
        clr = bDisabled ? gd.clrGrayedText : m_clrSliderTic;
    CQelPDrawManager dm(*pDC);
    dm.DrawRect(rect, QelNoColor, clr);
    return TRUE;
}

void CQelPVisualManager::OnDrawSliderSelectionMark(CDC* pDC, CQelPSliderCtrl* /*pSlider*/, CRect rect, BOOL bStart,
                                                   BOOL /*bVert*/, BOOL bFirstSide, BOOL bOnGlass) {
    if (pDC == NULL) return;
    if (bOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, m_clrSliderFocus, QelNoColor);
        return;
    }
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    POINT pts[3];
    if (bFirstSide && bStart)
        pts[0] = {L, T}, pts[1] = {R, B}, pts[2] = {R, T};
    else if (bFirstSide)
        pts[0] = {L, T}, pts[1] = {L, B}, pts[2] = {R, T};
    else if (bStart)
        pts[0] = {R, T - 1}, pts[1] = {R, B}, pts[2] = {L - 1, B};
    else
        pts[0] = {L, T - 1}, pts[1] = {R + 1, B}, pts[2] = {L, B};

    CBrush br(m_clrSliderFocus);
    HGDIOBJ hOldPen = ::SelectObject(pDC->GetSafeHdc(), ::GetStockObject(NULL_PEN));
    HGDIOBJ hOldBrush = ::SelectObject(pDC->GetSafeHdc(), br.GetSafeHandle());
    ::Polygon(pDC->GetSafeHdc(), pts, 3);
    ::SelectObject(pDC->GetSafeHdc(), hOldBrush);
    ::SelectObject(pDC->GetSafeHdc(), hOldPen);
}

// ---------------------------------------------------------------------------
// Property-sheet control images and popup menu metrics

UINT CQelPVisualManager::GetPropSheetImagesResId(BOOL bLarge) { return bLarge ? 17114 : 17110; }

UINT CQelPVisualManager::GetPropSheetHotImagesResId(BOOL bLarge) { return bLarge ? 17115 : 17111; }

int CQelPVisualManager::GetMenuImageMargin() { return 2; }

COLORREF CQelPVisualManager::GetMenuShadowColor() { return m_clrMenuShadowBase; }

COLORREF CQelPVisualManager::GetFrameShadowColor(BOOL bActive) {
    return bActive ? m_clrFrameShadowActive : m_clrFrameShadowInactive;
}

CRect CQelPVisualManager::GetMenuButtonMargins() { return CRect(2, 1, 0, 2); }

int CQelPVisualManager::GetMenuPopupOffset() { return 1; }

BOOL CQelPVisualManager::AllowsCustomizeMenuOption() { return TRUE; }

int CQelPVisualManager::GetCustomizeButtonMargin() { return g_QelGlobalUtils.ScaleByDPI(2); }

BOOL CQelPVisualManager::ShiftsPressedButtonContent() { return TRUE; }

BOOL CQelPVisualManager::GetMenuItemFlag() { return m_bMenuItemFlag; }

int CQelPVisualManager::GetPopupMenuBorderSize() { return m_nPopupMenuBorderSize; }

int CQelPVisualManager::GetShowAllMenuItemsHeight(CDC* /*pDC*/, const CSize& /*sizeDefault*/) {
    return 2 * g_QelGlobalUtils.ScaleByDPI(3) + CQelPMenuImages::Size().cy;
}

void CQelPVisualManager::OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int /*nState*/) {
    if (pDC != NULL)
        CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowShowAll, rect, CQelPMenuImages::ImageBlack);
}

BOOL CQelPVisualManager::UsesEmbossedDisabledText() { return TRUE; }
