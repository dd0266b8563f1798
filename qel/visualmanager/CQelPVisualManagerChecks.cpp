// CQelPVisualManager, check box, radio button and border area (slots
// 194-205, 223-228): the size and drawing of check boxes and radio buttons,
// the expando button, the border of edit-like controls drawn into their
// non-client area (theme and system colours), pin buttons, and the entry
// points of themed buttons, combo parts and toolbar-like items. On glass, or
// with a custom check mark, fills and frames go through the draw manager.
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPToolBarImages.h"
#include "CQelPVisualManager.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelThemeParts.h"

using namespace QelBaseLook;

namespace {

// The square around the centre of a rectangle: the shorter side is kept.
CRect CentredSquare(CRect rect) {
    if (rect.Width() > rect.Height()) {
        rect.left = (rect.left + rect.right) / 2 - rect.Height() / 2;
        rect.right = rect.left + rect.Height();
    } else if (rect.Height() > rect.Width()) {
        rect.top = (rect.top + rect.bottom) / 2 - rect.Width() / 2;
        rect.bottom = rect.top + rect.Width();
    }
    return rect;
}

// The indeterminate fill of a check box: a one-pixel checkerboard in the
// DC's text and background colours.
void FillCheckerboard(CDC* pDC, const CRect& rect) {
    static const WORD rows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    CBitmap bmp;
    if (!bmp.CreateBitmap(8, 8, 1, 1, rows)) return;
    CBrush br;
    if (br.CreatePatternBrush(&bmp)) pDC->FillRect(rect, &br);
}

// The size of a theme part at its true size, or 0 x 0 when it has none.
CSize ThemePartSize(CQelPWinXPThemeManager::QelGetThemePartSize pfGetSize, HTHEME hTheme, int nPart, int nState) {
    SIZE size = {0, 0};
    if (pfGetSize == NULL || hTheme == NULL || FAILED(pfGetSize(hTheme, NULL, nPart, nState, NULL, TS_TRUE, &size)))
        return CSize(0, 0);
    return CSize(size);
}

}  // namespace

CSize CQelPVisualManager::GetCheckBoxSize() {
    const CSize size = ThemePartSize(m_pfGetThemePartSize, m_hThemeButton, BP_CHECKBOX, CBS_UNCHECKEDNORMAL);
    if (size.cx != 0 || size.cy != 0) return size;
    return CSize(::GetSystemMetrics(SM_CXMENUCHECK) + 1, ::GetSystemMetrics(SM_CYMENUCHECK) + 1);
}

// Any state other than 0 is drawn checked: the indeterminate pattern belongs
// to OnDrawCheckBoxEx only.
void CQelPVisualManager::OnDrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nState, BOOL bEnabled) {
    OnDrawCheckBoxEx(pDC, rect, nState != 0 ? 1 : 0, bHighlighted, FALSE, bEnabled);
}

void CQelPVisualManager::OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nCheck, BOOL bHighlighted, BOOL /*bPressed*/,
                                          BOOL bEnabled) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    rect = CentredSquare(rect);
    const COLORREF clrFill = bEnabled ? gd.clrWindow : gd.clrThemeFace;

    if (g_bDrawOnGlass || m_bCustomCheckMark) {
        CQelPDrawManager dm(*pDC);
        rect.DeflateRect(1, 1);
        dm.DrawRect(rect, clrFill, gd.clrThemeDkShadow);
        if (nCheck == 1) {
            if (m_bCustomCheckMark) {
                rect.DeflateRect(rect.Width() / 4, rect.Height() / 4);
                dm.DrawCheckMark(rect, gd.clrThemeDkShadow, (int)(m_dblCheckMarkWidth + 0.5));
            } else {
                CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdCheck, rect, CQelPMenuImages::ImageBlack);
            }
        } else if (nCheck == 2) {
            rect.DeflateRect(1, 1);
            dm.DrawRect(rect, gd.clrThemeShadow, QelNoColor);
        }
        return;
    }

    if (bHighlighted) pDC->DrawFocusRect(rect);
    rect.DeflateRect(1, 1);
    pDC->FillSolidRect(rect, clrFill);
    pDC->Draw3dRect(rect, gd.clrThemeDkShadow, gd.clrThemeHilite);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeLight);
    if (nCheck == 1) {
        CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdCheck, rect, CQelPMenuImages::ImageBlack);
    } else if (nCheck == 2) {
        rect.DeflateRect(1, 1);
        FillCheckerboard(pDC, rect);
    }
}

void CQelPVisualManager::OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL /*bPressed*/,
                                           BOOL bEnabled) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    rect.DeflateRect(1, 1);
    rect = CentredSquare(rect);

    const COLORREF clrFill = bEnabled ? gd.clrThemeHilite : gd.clrThemeFace;
    const COLORREF clrLine = bHighlighted && bEnabled ? gd.clrThemeDkShadow : gd.clrThemeShadow;
    CQelPDrawManager dm(*pDC);
    dm.DrawEllipse(rect, clrFill, clrLine);
    if (bOn) {
        const int nInset = rect.Width() / 3;
        rect.DeflateRect(nInset, nInset);
        dm.DrawEllipse(rect, clrLine, QelNoColor);
    }
}

CSize CQelPVisualManager::GetExpandoButtonSize() {
    if (!g_QelGlobalData.IsHighContrastScheme()) {
        const CSize size =
            ThemePartSize(m_pfGetThemePartSize, m_hThemeTaskDialog, TDLG_EXPANDOBUTTON, TDLGEBS_EXPANDEDNORMAL);
        if (size.cx != 0 || size.cy != 0) return size;
    }
    const CSize sizeGlyph = CQelPMenuImages::Size();
    return CSize(sizeGlyph.cx * 2, sizeGlyph.cy * 2);
}

void CQelPVisualManager::OnDrawExpandoButton(CDC* pDC, CRect rect, BOOL bExpanded, BOOL bHighlighted, BOOL bPressed,
                                             BOOL bEnabled) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bHighContrast = gd.IsHighContrastScheme();
    if (!bHighContrast && m_hThemeTaskDialog != NULL) {
        const int nState = bExpanded ? (bPressed ? TDLGEBS_EXPANDEDPRESSED
                                                 : (bHighlighted ? TDLGEBS_EXPANDEDHOVER : TDLGEBS_EXPANDEDNORMAL))
                                     : (bPressed ? TDLGEBS_PRESSED : (bHighlighted ? TDLGEBS_HOVER : TDLGEBS_NORMAL));
        if (DrawThemePart(m_hThemeTaskDialog, pDC, TDLG_EXPANDOBUTTON, nState, rect)) return;
    }

    const BOOL bHot = bEnabled && bHighlighted;
    COLORREF clrFill;
    COLORREF clrLine;
    if (bHighContrast) {
        clrFill = bHot ? gd.clrHilite : gd.clrWindow;
        clrLine = bEnabled ? gd.clrThemeDkShadow : gd.clrThemeShadow;
    } else {
        clrFill = !bEnabled ? gd.clrThemeFace : (bHot ? gd.clrThemeLight : gd.clrThemeHilite);
        clrLine = bHot ? gd.clrThemeDkShadow : gd.clrThemeShadow;
    }
    CQelPDrawManager dm(*pDC);
    dm.DrawEllipse(rect, clrFill, clrLine);
    CQelPMenuImages::DrawCentered(pDC, bExpanded ? CQelPMenuImages::IdArrowUpLarge : CQelPMenuImages::IdArrowDownLarge,
                                  rect, CQelPMenuImages::GetStateByColor(clrFill, TRUE));
}

void CQelPVisualManager::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bOnGlass) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    if (bOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, QelNoColor, gd.clrThemeShadow);
        rect.DeflateRect(1, 1);
        dm.DrawRect(rect, QelNoColor, gd.clrWindow);
        return;
    }
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL && (pWnd->GetStyle() & WS_POPUP) != 0)
        pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeShadow);
    else
        pDC->Draw3dRect(rect, gd.clrThemeDkShadow, gd.clrThemeLight);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, gd.clrWindow, gd.clrWindow);
}

// The border of a window is drawn into its whole window area, non-client
// part included, from the window's own origin.
void CQelPVisualManager::OnDrawWindowBorder(CWnd* pWnd) {
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return;
    CWindowDC dc(pWnd);
    CRect rect;
    pWnd->GetWindowRect(rect);
    rect.OffsetRect(-rect.left, -rect.top);
    OnDrawControlBorder(&dc, rect, pWnd, g_bDrawOnGlass);
}

void CQelPVisualManager::OnDrawSystemControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bOnGlass) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    if (bOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, QelNoColor, gd.clrBtnShadow);
        rect.DeflateRect(1, 1);
        dm.DrawRect(rect, QelNoColor, gd.clrWindow);
        return;
    }
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL && (pWnd->GetStyle() & WS_POPUP) != 0)
        pDC->Draw3dRect(rect, gd.clrBtnShadow, gd.clrBtnShadow);
    else
        pDC->Draw3dRect(rect, gd.clrBtnShadow, gd.clrBtnLight);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, gd.clrWindow, gd.clrWindow);
}

void CQelPVisualManager::OnDrawSystemWindowBorder(CWnd* pWnd) {
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return;
    CWindowDC dc(pWnd);
    CRect rect;
    pWnd->GetWindowRect(rect);
    rect.OffsetRect(-rect.left, -rect.top);
    OnDrawSystemControlBorder(&dc, rect, pWnd, g_bDrawOnGlass);
}

CSize CQelPVisualManager::GetListImageSize(int /*nValue*/) {
    return g_QelGlobalUtils.ScaleSizeByDPI(CQelPMenuImages::Size());
}

void CQelPVisualManager::OnDrawPinButton(CDC* pDC, const RECT* pRect, BOOL bPinned, BOOL bOnLight, int /*nValue1*/,
                                         int /*nValue2*/, BOOL bSpecial) {
    if (pDC == NULL || pRect == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    CSize sizeGlyph(0, 0);  // the glyph's own size
    if (gd.bDpiScaling && gd.dblDpiScale != 1.0) sizeGlyph = GetListImageSize(bPinned);

    int nVariant;
    if (bSpecial)
        nVariant = IsDarkTheme() ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageLtGray;
    else
        nVariant = bOnLight ? CQelPMenuImages::ImageBlack : CQelPMenuImages::ImageWhite;
    CQelPMenuImages::DrawCentered(pDC, bPinned ? CQelPMenuImages::IdPinVert : CQelPMenuImages::IdPinHorz, CRect(pRect),
                                  nVariant, sizeGlyph);
}

BOOL CQelPVisualManager::OnDrawThemedButton(CDC* pDC, CRect rect, CQelPButton* pButton, int nValue) {
    return DrawThemedPushButton(pDC, rect, pButton, (UINT)nValue);
}

BOOL CQelPVisualManager::OnDrawThemedComboDropButton(CDC* /*pDC*/, CRect /*rect*/, BOOL /*bDisabled*/,
                                                     BOOL /*bPressed*/, BOOL /*bHighlighted*/) {
    return FALSE;
}

BOOL CQelPVisualManager::OnDrawThemedComboBorder(CDC* /*pDC*/, CRect /*rect*/, BOOL /*bDisabled*/, BOOL /*bPressed*/,
                                                 BOOL /*bHighlighted*/) {
    return FALSE;
}

BOOL CQelPVisualManager::OnFillCheckedItem(CDC* pDC, CRect rect, const QelHotPressedItem* pItem) {
    if (pDC == NULL || pItem == NULL) return FALSE;
    if (pItem->bChecked) {
        rect.DeflateRect(1, 1);
        CQelPToolBarImages::FillDitheredRect(pDC, rect);
    }
    return TRUE;
}

BOOL CQelPVisualManager::OnDrawPressedHotBorder(CDC* pDC, const RECT* pRect, const QelHotPressedItem* pItem,
                                                int /*nValue*/) {
    if (pDC == NULL || pRect == NULL || pItem == NULL) return FALSE;
    const QelGlobalData& gd = g_QelGlobalData;
    if (pItem->bPressed)
        pDC->Draw3dRect(pRect, gd.clrThemeShadow, gd.clrThemeHilite);
    else if (pItem->bHot)
        pDC->Draw3dRect(pRect, gd.clrThemeHilite, gd.clrThemeShadow);
    return TRUE;
}

COLORREF CQelPVisualManager::GetItemTextColor(int /*nValue*/) { return g_QelGlobalData.clrWindowText; }
