// CQelPVisualManagerCarbon: bars, menus, tab windows and caption bars. Where
// the 2007 look paints a picture the skin often paints gradients and frames
// in its own colours: popup menus with the gutter gradient, menu borders
// from "POPMENU_BRD", status bars from its strips, caption bars from the
// tooltip colours. Tab windows are drawn the 2003 way and menu items are
// highlighted the XP way whatever the display.
#include "CQelPBaseTabWnd.h"
#include "CQelPButton.h"
#include "CQelPCalculator.h"
#include "CQelPCalendarBar.h"
#include "CQelPCaptionBar.h"
#include "CQelPColorBar.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPOutlookButton.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPStatusBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPToolbarEditBoxButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManagerCarbon.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// Menu glyphs of the menu bar's system buttons and of the scroll buttons.
const int kCarbonGlyphDown = 0;
const int kCarbonGlyphMinimize = 3;
const int kCarbonGlyphRestore = 4;
const int kCarbonGlyphClose = 5;
const int kCarbonGlyphUp = 7;
const int kMenuSysBtnCloseOffsetCarbon = 3;
// The tab window border the skin asks for.
const int kCarbonMDITabsBorder = 3;
// The caption bar's gradient end and frame, in percent of its own colour.
const int kCarbonCaptionBarFinishPercent = 150;
const int kCarbonCaptionBarBorderPercent = 80;
// The popup menus' image column: flat part of the gutter gradient.
const int kCarbonGutterFlatPercent = 35;

// A one-colour frame.
void FrameBarCarbon(CDC* pDC, const CRect& rect, COLORREF clr) { pDC->Draw3dRect(rect, clr, clr); }

// The image of a button frame on a colour bar: checked and disabled 0,
// checked and pressed or hot 3; otherwise (not disabled) pressed 2, hot one
// more than the checked image, or 1; -1 for none.
int ColorBarButtonImage(UINT nStyle, CQelPVisualManager::QelButtonState state) {
    const BOOL bChecked = (nStyle & TBBS_CHECKED) != 0;
    const BOOL bDisabled = (nStyle & TBBS_DISABLED) != 0;
    const BOOL bPressed = (nStyle & TBBS_PRESSED) != 0;
    int nImage = -1;
    if (bChecked) nImage = bDisabled ? 0 : (bPressed || state == CQelPVisualManager::ButtonsIsHighlighted) ? 3 : -1;
    if (!bDisabled) {
        if (bPressed)
            nImage = 2;
        else if (state == CQelPVisualManager::ButtonsIsHighlighted)
            nImage = nImage >= 0 ? nImage + 1 : 1;
    }
    return nImage;
}

}  // namespace

// ---------------------------------------------------------------------------
// Bar backgrounds

void CQelPVisualManagerCarbon::OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient,
                                                   CRect rectClip, BOOL bNCArea) {
    if (pDC != NULL && pBar != NULL && pBar->IsOnGlass()) {
        pDC->FillSolidRect(rectClient, RGB(0, 0, 0));
        return;
    }
    if (!IsBitmapLookActive() || pDC == NULL || pBar == NULL || pBar->IsDialogControl() ||
        pBar->IsKindOf(RUNTIME_CLASS(CQelPColorBar)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPCalculator)) ||
        pBar->IsKindOf(RUNTIME_CLASS(CQelPCalendarBar))) {
        CQelPVisualManager2007::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }

    if (CQelPPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pBar)) {
        if (m_brMenuLight.GetSafeHandle() != NULL) pDC->FillRect(rectClip, &m_brMenuLight);
        if (!pMenuBar->HasImageColumn()) return;
        CRect rectColumn = rectClient;
        rectColumn.right = rectColumn.left + pMenuBar->GetImageColumnWidth();
        CQelPDrawManager(*pDC).FillGradient(rectColumn, m_clrMenuGutterLight, m_clrMenuGutterDark, FALSE,
                                            kCarbonGutterFlatPercent, 0);
        const BOOL bRTL = (pBar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        const CRect rectSeparator =
            bRTL ? CRect(rectColumn.right - 2, rectColumn.top, rectColumn.right, rectColumn.bottom)
                 : CRect(rectColumn.right, rectColumn.top, rectColumn.right + 2, rectColumn.bottom);
        DrawSeparator(pDC, rectSeparator, FALSE);
        return;
    }

    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPStatusBar))) {
        CWnd* pParent = pBar->GetParent();
        CSize sizeBorder = pParent != NULL ? g_QelGlobalUtils.GetWindowBorders(pParent) : CSize(0, 0);
        if (sizeBorder == CSize(0, 0)) {
            CWnd* pFrame = GetTopLevelFrameOrOverride(pBar);
            if (pFrame != NULL) sizeBorder = g_QelGlobalUtils.GetWindowBorders(pFrame);
        }
        CRect rectExt;
        const BOOL bExtended = GetStatusBarExtendedArea(pBar, rectExt);
        CRect rectBack = rectClient;
        rectBack.left -= sizeBorder.cx;
        rectBack.right = (bExtended ? rectExt.left : rectClient.right) + sizeBorder.cx;
        rectBack.bottom += sizeBorder.cy;
        m_ctrlStatusBarBack.Draw(pDC, rectBack, 0);
        if (bExtended) {
            rectExt.right += sizeBorder.cx;
            rectExt.bottom += sizeBorder.cy;
            rectExt.left -= m_ctrlStatusBarBack_Ext.GetParams().m_rectCorners.left;
            m_ctrlStatusBarBack_Ext.Draw(pDC, rectExt, 0);
        }
        CRect rectTop = rectClient;
        rectTop.InflateRect(2, 0);
        rectTop.bottom = rectTop.top + m_ctrlMainBorderTB.GetParams().m_rectImage.Height();
        m_ctrlMainBorderTB.Draw(pDC, rectTop, 1);
        return;
    }

    CQelPVisualManager2007::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
}

// ---------------------------------------------------------------------------
// Menus

void CQelPVisualManagerCarbon::OnDrawMenuBorder(CDC* pDC, CQelPPopupMenu* pMenu, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawMenuBorder(pDC, pMenu, rect);
        return;
    }
    CQelPPopupMenuBar* pMenuBar = pMenu != NULL ? pMenu->GetMenuBar() : NULL;
    if (pMenuBar != NULL && pMenuBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonPanelMenuBar))) {
        CQelPVisualManager2007::OnDrawMenuBorder(pDC, pMenu, rect);
        return;
    }
    m_ctrlPopupBorder.DrawFrame(pDC, rect, 0);
}

COLORREF CQelPVisualManagerCarbon::OnDrawMenuLabel(CDC* pDC, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) return CQelPVisualManagerXP::OnDrawMenuLabel(pDC, rect);
    CBrush& brush = m_brMenuGroupBack.GetSafeHandle() != NULL ? m_brMenuGroupBack : brBarBackground;
    if (brush.GetSafeHandle() != NULL) pDC->FillRect(rect, &brush);
    return m_clrMenuGroupText != QelNoColor ? m_clrMenuGroupText : g_QelGlobalData.clrThemeText;
}

void CQelPVisualManagerCarbon::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle,
                                                      BOOL bHighlighted) {
    int nGlyph = -1;
    switch (uiSystemCommand) {
    case SC_MINIMIZE: nGlyph = kCarbonGlyphMinimize; break;
    case SC_CLOSE: nGlyph = kCarbonGlyphClose; break;
    case SC_RESTORE: nGlyph = kCarbonGlyphRestore; break;
    default: break;
    }
    if (!IsBitmapLookActive() || pDC == NULL || nGlyph < 0) {
        CQelPVisualManager2007::OnDrawMenuSystemButton(pDC, rect, uiSystemCommand, nStyle, bHighlighted);
        return;
    }
    const BOOL bDisabled = (nStyle & TBBS_DISABLED) != 0;
    const BOOL bPressed = (nStyle & TBBS_PRESSED) != 0;
    if (!bDisabled) {
        int nIndex = bPressed ? (bHighlighted ? 2 : 0) : (bHighlighted ? 1 : 0);
        if (nGlyph == kCarbonGlyphClose) nIndex += kMenuSysBtnCloseOffsetCarbon;
        m_ctrlMiniSysBtn.Draw(pDC, rect, nIndex);
    }
    const int nVariant = bDisabled                    ? CQelPMenuImages::ImageDkGray
                         : (bPressed || bHighlighted) ? CQelPMenuImages::ImageWhite
                                                      : CQelPMenuImages::ImageGray;
    CQelPMenuImages::DrawCentered(pDC, nGlyph, rect, nVariant);
}

void CQelPVisualManagerCarbon::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2007::OnDrawTearOffCaption(pDC, rect, bIsActive);
        return;
    }
    CQelPDrawManager dm(*pDC);
    if (bIsActive) {
        dm.FillGradient(rect, clrHighlightGradientDark, clrHighlightGradientLight, TRUE);
        FrameBarCarbon(pDC, rect, clrMenuItemBorder);
    } else {
        dm.FillGradient(rect, clrToolBarGradientDark, clrToolBarGradientLight, TRUE);
    }
    m_ToolBarTear.DrawEx(pDC, rect, 0, 1, 1);
}

void CQelPVisualManagerCarbon::OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlighted,
                                                      BOOL bIsPressed, BOOL bIsDisabled) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2007::OnDrawMenuScrollButton(pDC, rect, bIsScrollDown, bIsHighlighted, bIsPressed,
                                                       bIsDisabled);
        return;
    }
    const COLORREF d = bIsHighlighted ? clrHighlightCheckedGradientDark : clrHighlightGradientDark;
    const COLORREF l = bIsHighlighted ? clrHighlightCheckedGradientLight : clrHighlightGradientLight;
    CRect rectFill = rect;
    CQelPDrawManager dm(*pDC);
    if (bIsScrollDown) {
        dm.FillGradient(rectFill, l, d, TRUE);
    } else {
        rectFill.top--;
        dm.FillGradient(rectFill, d, l, TRUE);
    }
    if (bIsHighlighted) FrameBarCarbon(pDC, rectFill, clrMenuItemBorder);
    CQelPMenuImages::DrawCentered(pDC, bIsScrollDown ? kCarbonGlyphDown : kCarbonGlyphUp, rect,
                                  CQelPMenuImages::ImageBlack);
}

void CQelPVisualManagerCarbon::OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                  QelButtonState state) {
    if (!IsBitmapLookActive() || pDC == NULL || pButton == NULL) {
        CQelPVisualManager2007::OnDrawButtonBorder(pDC, pButton, rect, state);
        return;
    }
    CWnd* pParent = pButton->GetParentWnd();
    if (pButton->IsKindOf(RUNTIME_CLASS(CQelPToolbarMenuButton))) {
        if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar)) &&
            pButton->IsKindOf(RUNTIME_CLASS(CQelPShowAllButton))) {
            if (state == ButtonsIsPressed || state == ButtonsIsHighlighted) {
                COLORREF clrText = QelNoColor;
                CQelPVisualManagerXP::OnHighlightMenuItem(pDC, static_cast<CQelPToolbarMenuButton*>(pButton), rect,
                                                          clrText);
            }
            return;
        }
        CQelPVisualManager2007::OnDrawButtonBorder(pDC, pButton, rect, state);
        return;
    }
    if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CQelPColorBar))) {
        const int nImage = ColorBarButtonImage(pButton->m_nStyle, state);
        if (nImage >= 0) m_ctrlToolBarBtn.Draw(pDC, rect, nImage);
        return;
    }
    CQelPVisualManager2007::OnDrawButtonBorder(pDC, pButton, rect, state);
}

void CQelPVisualManagerCarbon::OnHighlightMenuItem(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect,
                                                   COLORREF& clrText) {
    CQelPVisualManagerXP::OnHighlightMenuItem(pDC, pButton, rect, clrText);
}

BOOL CQelPVisualManagerCarbon::GetMenuImageDrawState(CQelPToolbarMenuButton* pButton, int nValue1, int nValue2,
                                                     BOOL bDisabled) {
    if (!IsBitmapLookActive()) return CQelPVisualManager::GetMenuImageDrawState(pButton, nValue1, nValue2, bDisabled);
    CQelPWnd* pParent = pButton != NULL ? DYNAMIC_DOWNCAST(CQelPWnd, pButton->GetParentWnd()) : NULL;
    if (pParent != NULL && pParent->IsOnGlass())
        return CQelPVisualManager::GetMenuImageDrawState(pButton, nValue1, nValue2, bDisabled);
    if (bDisabled) return CQelPMenuImages::ImageGray;
    if (nValue1 || nValue2) return CQelPMenuImages::ImageBlack;
    return CQelPMenuImages::ImageWhite;
}

COLORREF CQelPVisualManagerCarbon::OnDrawButtonsListItem(CDC* pDC, CRect rect, BOOL bIsSelected) {
    if (!IsBitmapLookActive() || pDC == NULL)
        return CQelPVisualManager2003::OnDrawButtonsListItem(pDC, rect, bIsSelected);
    rect.left = 0;
    CQelPDrawManager dm(*pDC);
    if (bIsSelected) {
        dm.FillGradient(rect, clrHighlightGradientDark, clrHighlightGradientLight, TRUE);
        FrameBarCarbon(pDC, rect, clrPressedButtonBorder);
        CQelPToolbarMenuButton button;
        return GetHighlightedMenuItemTextColor(&button);
    }
    pDC->FillRect(rect, &g_QelGlobalData.brWindow);
    SIZE sizeImage;
    CQelPToolBar::GetMenuImageSize(sizeImage);
    CRect rectColumn = rect;
    rectColumn.right = GetMenuImageMargin() + sizeImage.cx + 2;
    dm.FillGradient(rectColumn, clrToolBarGradientLight, clrToolBarGradientDark, FALSE);
    return g_QelGlobalData.clrWindowText;
}

void CQelPVisualManagerCarbon::OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int nState) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2007::OnDrawShowAllMenuItems(pDC, rect, nState);
        return;
    }
    const int cy = rect.Height();
    CRect rectSquare(rect.CenterPoint().x - cy / 2, rect.top, rect.CenterPoint().x - cy / 2 + cy, rect.bottom);
    rectSquare.DeflateRect(1, 1);
    CQelPDrawManager(*pDC).DrawEllipse(rectSquare, clrHighlightGradientLight, clrHighlightDnGradientLight);
    CQelPVisualManager::OnDrawShowAllMenuItems(pDC, rectSquare, nState);
}

// ---------------------------------------------------------------------------
// Caption bars, the outlook bar, tab windows and the tasks pane

void CQelPVisualManagerCarbon::OnDrawCaptionBarBackground(CDC* pDC, CQelPCaptionBar* pBar, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2007::OnDrawCaptionBarBackground(pDC, pBar, rect);
        return;
    }
    const COLORREF c = pBar != NULL ? pBar->m_clrBarBackground : QelNoColor;
    const COLORREF clrStart = c != QelNoColor ? c : m_ToolTipParams.clrFillGradient;
    const COLORREF clrFinish = c != QelNoColor ? CQelPDrawManager::ScaleColorPercent(c, kCarbonCaptionBarFinishPercent)
                                               : m_ToolTipParams.clrFill;
    const COLORREF clrBorder = c != QelNoColor ? CQelPDrawManager::ScaleColorPercent(c, kCarbonCaptionBarBorderPercent)
                                               : m_ToolTipParams.clrBorder;
    CQelPDrawManager(*pDC).FillGradient(rect, clrStart, clrFinish, TRUE);
    FrameBarCarbon(pDC, rect, clrBorder);
}

void CQelPVisualManagerCarbon::OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted,
                                                               BOOL bPressed) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawOutlookScrollButtonBorder(pDC, rect, bHighlighted, bPressed);
        return;
    }
    if (bHighlighted)
        FrameBarCarbon(pDC, rect, clrMenuItemBorder);
    else
        pDC->Draw3dRect(rect, clrToolBarGradientLight, clrToolBarBottomLine);
}

void CQelPVisualManagerCarbon::OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    CQelPVisualManager2003::OnEraseTabsArea(pDC, rect, pTabWnd);
}

void CQelPVisualManagerCarbon::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) {
    CQelPVisualManager2003::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
}

void CQelPVisualManagerCarbon::OnFillTabArea(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                                             CQelPBaseTabWnd* pTabWnd) {
    CQelPVisualManager2003::OnFillTabArea(pDC, rectFill, pbrFill, iTab, bIsActive, pTabWnd);
}

void CQelPVisualManagerCarbon::OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CQelPButton* pButton, UINT uiState,
                                                      CQelPBaseTabWnd* pTabWnd) {
    CQelPVisualManager2003::OnDrawTabsButtonBorder(pDC, rect, pButton, uiState, pTabWnd);
}

BOOL CQelPVisualManagerCarbon::OnEraseTabsFrame(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    return CQelPVisualManager2003::OnEraseTabsFrame(pDC, rect, pTabWnd);
}

// A tab-area button of a pointer-style tab window shows the dialog
// background of the window's parent while it is not hot; every other button
// keeps the 2003 background. No display test: tab windows are always drawn
// the 2003 way.
void CQelPVisualManagerCarbon::OnEraseTabsButton(CDC* pDC, CRect rect, CQelPButton* pButton, CQelPBaseTabWnd* pTabWnd) {
    if (pDC != NULL && pTabWnd != NULL && pTabWnd->IsPointerTab() && pButton != NULL && !pButton->IsHighlighted()) {
        OnFillDialogBackground(pDC, pTabWnd->GetParent(), rect);
        return;
    }
    CQelPVisualManager2003::OnEraseTabsButton(pDC, rect, pButton, pTabWnd);
}

BOOL CQelPVisualManagerCarbon::IsTabHoverTracked() { return FALSE; }

// The tab window's further styles, in the order it answers them: slanted
// (the second style), compact slanted, rounded and pointer (the fifth).
// The separator colour is the XP look's (clrSeparator): the skin's style
// does not set it.
COLORREF CQelPVisualManagerCarbon::GetTabTextColor(CQelPBaseTabWnd* pTabWnd, int iTab, BOOL bIsActive) {
    if (!IsBitmapLookActive() || pTabWnd == NULL)
        return CQelPVisualManager2007::GetTabTextColor(pTabWnd, iTab, bIsActive);
    const COLORREF clrOwn = pTabWnd->GetTabTextColor(iTab);
    if (clrOwn != QelNoColor) return clrOwn;
    const BOOL bOwnBack = pTabWnd->GetTabBkColor(iTab) != QelNoColor;
    const BOOL bActiveTab = iTab == pTabWnd->GetActiveTab();
    const BOOL bSecond = pTabWnd->IsSlantedTab();
    const BOOL bThird = pTabWnd->IsCompactSlantedTab();
    const BOOL bFourth = pTabWnd->IsRoundedTab();
    const BOOL bFifth = pTabWnd->IsPointerTab();
    if (bSecond && bActiveTab && !bOwnBack) return m_clrTabTextActive;
    if (!bIsActive && (bThird || bFourth) && !bOwnBack && pTabWnd->IsDialogControl()) return clrSeparator;
    if ((bSecond || bThird || bFourth || bFifth) && !bOwnBack) return bFifth ? clrSeparator : m_clrTabTextInactive;
    if (bFifth) return (bIsActive || bActiveTab) ? m_clrTabTextInactive : clrSeparator;
    return QelNoColor;
}

// Outlook buttons and the toolbars' combo and edit boxes take the toolbar's
// normal or disabled text; a button counts as disabled by its own flag, or
// in customize mode only while it cannot be customized.
COLORREF CQelPVisualManagerCarbon::GetToolbarButtonTextColor(CQelPToolbarButton* pButton, QelButtonState state) {
    if (!IsBitmapLookActive() || pButton == NULL ||
        (!pButton->IsKindOf(RUNTIME_CLASS(CQelPOutlookButton)) &&
         !pButton->IsKindOf(RUNTIME_CLASS(CQelPToolbarComboBoxButton)) &&
         !pButton->IsKindOf(RUNTIME_CLASS(CQelPToolbarEditBoxButton))))
        return CQelPVisualManager2007::GetToolbarButtonTextColor(pButton, state);
    const BOOL bDisabled = QelIsCustomizeMode() ? !pButton->IsCustomizable() : (pButton->m_nStyle & TBBS_DISABLED) != 0;
    return bDisabled ? m_clrToolBarBtnTextDisabled : m_clrToolBarBtnText;
}

void CQelPVisualManagerCarbon::GetTabFrameColors(CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                                 COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                                 COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) {
    CQelPVisualManager2007::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow,
                                              clrLight, pbrFace, pbrBlack);
    pbrFace = &brToolBarGradientLight;
    pbrBlack = &brToolBarGradientLight;
}

int CQelPVisualManagerCarbon::GetTabImageOffset(CQelPBaseTabWnd* /*pTabWnd*/) { return 0; }

// The tab window hands over its tab-area button; a hot one keeps the
// window's own answer.
int CQelPVisualManagerCarbon::GetMDITabsBorderSize(CQelPBaseTabWnd* /*pTabWnd*/, CQelPButton* pButton) {
    if (!IsBitmapLookActive() || (pButton != NULL && pButton->IsHighlighted())) return -1;
    return kCarbonMDITabsBorder;
}

void CQelPVisualManagerCarbon::OnDrawTasksPaneScrollButton(CDC* pDC, const RECT* pRect, int nBorderSize, int nImageId,
                                                           BOOL bHighlighted) {
    if (!IsBitmapLookActive() || pDC == NULL || pRect == NULL) {
        CQelPVisualManager2007::OnDrawTasksPaneScrollButton(pDC, pRect, nBorderSize, nImageId, bHighlighted);
        return;
    }
    CRect rect = *pRect;
    rect.top--;
    CQelPDrawManager dm(*pDC);
    if (bHighlighted) {
        dm.FillGradient(rect, clrHighlightCheckedGradientDark, clrHighlightCheckedGradientLight, TRUE);
        FrameBarCarbon(pDC, rect, clrPressedButtonBorder);
    } else {
        dm.FillGradient(rect, clrHighlightGradientDark, clrHighlightGradientLight, TRUE);
    }
    CQelPMenuImages::DrawCentered(pDC, nImageId, *pRect, CQelPMenuImages::ImageBlack);
}
