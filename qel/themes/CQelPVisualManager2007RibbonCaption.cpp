// CQelPVisualManager2007: the ribbon's caption when the bar replaces the
// frame's (background, quick access toolbar band, the frame's icon and
// title), the ribbon's caption buttons, the application button's face, the
// quick access toolbar's fill below the ribbon, and the ribbon's menus: the
// application menu's panel, border, separator and buttons, the popup bars'
// fill, the gallery's side buttons and border, and the check and radio
// marks of ribbon menus. Outside
// the bitmap look each operation is the inherited one (the base's: neither
// the XP nor the 2003 look draws these rows), but the quick access toolbar
// offset, which always answers from the style type.
#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCaptionButton.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonQuickAccessToolbar.h"
#include "CQelPVisualManager2007.h"
#include "QelFrameCaption2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// Splits a frame's window text into title and document as the frame's
// non-client painting does (FWS_ADDTOTITLE, FWS_PREFIXTITLE).
void SplitRibbonFrameCaption2007(CWnd* pFrame, CString& strTitle, CString& strDocument, BOOL& bPrefix) {
    CString strText;
    pFrame->GetWindowText(strText);
    strTitle = strText;
    strDocument.Empty();
    bPrefix = FALSE;
    CFrameWnd* pFrameWnd = DYNAMIC_DOWNCAST(CFrameWnd, pFrame);
    const DWORD dwStyle = (DWORD)::GetWindowLong(pFrame->GetSafeHwnd(), GWL_STYLE);
    if (pFrameWnd == NULL || (dwStyle & FWS_ADDTOTITLE) == 0) return;
    bPrefix = (dwStyle & FWS_PREFIXTITLE) != 0;
    SplitFrameCaption2007(strText, pFrameWnd->GetTitle(), bPrefix, strTitle, strDocument);
}

// A gallery side button's renderer: 0 the top (scroll up), 2 the bottom
// (the whole gallery's menu), 1 the one between.
int PaletteSideButtonRenderer2007(int nCode) {
    if (nCode == QelPaletteNav::ScrollUp) return 0;
    if (nCode == QelPaletteNav::Menu) return 2;
    return 1;
}

}  // namespace

// ---------------------------------------------------------------------------
// The caption

int CQelPVisualManager2007::GetRibbonPaletteSideButtonImage(BOOL bHighlighted, BOOL bFocused, BOOL bPressed,
                                                            BOOL bDisabled) {
    if (bDisabled) return 3;
    if (bPressed) return bHighlighted ? 2 : 0;
    return (bHighlighted || bFocused) ? 1 : 0;
}

BOOL CQelPVisualManager2007::IsRibbonCaptionTextCentered(CQelPRibbonBar* pBar) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::IsRibbonCaptionTextCentered(pBar);
    return m_bNcTextCenter;
}

int CQelPVisualManager2007::GetRibbonQuickAccessToolbarOffset() { return GetStyleType() == 10 ? 0 : 13; }

int CQelPVisualManager2007::GetRibbonQuickAccessToolbarRightMargin() {
    return m_ctrlRibbonCaptionQA.IsValid() ? (int)m_ctrlRibbonCaptionQA.GetParams().m_rectSides.right : 0;
}

void CQelPVisualManager2007::OnDrawRibbonCaptionButton(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    CQelPRibbonCaptionButton* pCaptionButton = DYNAMIC_DOWNCAST(CQelPRibbonCaptionButton, pButton);
    if (!IsBitmapLookActive() || pDC == NULL || pCaptionButton == NULL) {
        CQelPVisualManager2003::OnDrawRibbonCaptionButton(pDC, pButton);
        return;
    }
    const BOOL bHighlighted = pButton->IsHighlighted() || pButton->IsFocused();
    const int nState = (pButton->IsPressed() && bHighlighted) ? 1 : bHighlighted ? 2 : 0;
    DrawCaptionSystemButton(pDC, pButton->GetRect(), pButton->GetID(), nState, FALSE, pCaptionButton->IsFrameActive(),
                            pCaptionButton->GetTargetWnd() != NULL, TRUE);
}

void CQelPVisualManager2007::OnDrawRibbonCaption(CDC* pDC, CQelPRibbonBar* pBar, CRect rectCaption, CRect rectText) {
    CWnd* pFrame = pBar != NULL ? pBar->GetParent() : NULL;
    if (!IsBitmapLookActive() || pDC == NULL || pFrame == NULL) {
        CQelPVisualManager2003::OnDrawRibbonCaption(pDC, pBar, rectCaption, rectText);
        return;
    }
    const BOOL bActive = GetNcActiveState(pFrame);
    const UINT nImage = bActive ? 0 : 1;
    const DWORD dwStyle = (DWORD)::GetWindowLong(pFrame->GetSafeHwnd(), GWL_STYLE);
    const DWORD dwExStyle = (DWORD)::GetWindowLong(pFrame->GetSafeHwnd(), GWL_EXSTYLE);
    const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    const BOOL bGlass = pBar->IsTransparentCaption();

    // The background: none on glass.
    if (!bGlass) {
        if (GetStyleType() > 19) {
            m_ctrlMainBorderCaption.Draw(pDC, rectCaption, nImage);
        } else {
            FillCaptionGradient(pDC, rectCaption, m_ctrlMainBorderCaption, bActive);
            m_ctrlMainBorderCaption.DrawFrame(pDC, rectCaption, nImage);
        }
    }

    // The quick access toolbar's band when the toolbar stands in the caption
    // (none while the caption shows the frame's icon).
    CQelPRibbonQuickAccessToolbar& qat = pBar->GetQuickAccessToolbar();
    CQelPControlRenderer& band = bGlass ? m_ctrlRibbonCaptionQAGlass : m_ctrlRibbonCaptionQA;
    const CRect rectQAT = qat.GetRect();
    BOOL bBand = FALSE;
    if (!pBar->HasCaptionIcon() && pBar->IsReplaceFrameCaption() && pBar->IsQuickAccessToolbarOnTop() &&
        !rectQAT.IsRectEmpty() && (qat.GetCount() > 1 || GetStyleType() == 10) && band.IsValid()) {
        bBand = TRUE;
        CRect rectBand = rectQAT;
        rectBand.InflateRect(0, 1);
        if (CQelPRibbonButton* pCustomize = (CQelPRibbonButton*)qat.GetCustomizeButton())
            if (!pCustomize->GetRect().IsRectEmpty()) rectBand.right = pCustomize->GetRect().right + 1;
        if (pBar->IsScenicLook()) {
            // Two upright separators: left of the toolbar and before the title.
            const int yTop = rectQAT.top + 3, yBottom = rectQAT.bottom - 6;
            DrawSeparatorLines(pDC, CRect(rectQAT.left - 2 - 1, yTop, rectQAT.left - 2 + 1, yBottom),
                               m_penSeparatorDark, m_penSeparatorLight, FALSE);
            DrawSeparatorLines(pDC, CRect(rectText.left - 6 - 1, yTop, rectText.left - 6 + 1, yBottom),
                               m_penSeparatorDark, m_penSeparatorLight, FALSE);
        } else {
            rectBand.left -= 2 - band.GetParams().m_rectCorners.left;
            rectBand.right += GetRibbonQuickAccessToolbarRightMargin();
            const int nImageHeight = band.GetParams().m_rectImage.Height();
            if (rectBand.Height() < nImageHeight) rectBand.top = rectBand.bottom - nImageHeight;
            if (bGlass) {
                rectBand.left++;
                rectBand.right -= ::GetSystemMetrics(SM_CXFRAME) / 2;
                rectBand.top += g_QelGlobalData.GetRibbonImageScale() == 1.0 ? 1 : -2;
            }
            band.Draw(pDC, rectBand, nImage);
        }
    }

    // The frame's icon at small-icon size, half the icon area right of the
    // caption's left + 2, centred (2 pixels lower under composition); the
    // title keeps 4 pixels right of it.
    if ((pBar->HasCaptionIcon() && !bBand) || pBar->IsScenicCaption()) {
        BOOL bDestroyIcon = FALSE;
        HICON hIcon = g_QelGlobalUtils.GetWndIcon(pFrame, &bDestroyIcon);
        if (hIcon != NULL) {
            const CSize sizeIcon(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
            const int x = rectCaption.left + 2 + pBar->GetCaptionIconAreaWidth() / 2;
            int y = std::max<int>(rectCaption.top, rectCaption.top + (rectCaption.Height() - sizeIcon.cy) / 2);
            if (IsCompositionDrawn()) y += 2;
            const CRect rectIcon(CPoint(x, y), sizeIcon);
            if (bGlass) {
                g_QelGlobalData.DrawIconOnGlass(m_hThemeWindow, pDC, hIcon, rectIcon);
            } else {
                ::DrawIconEx(pDC->GetSafeHdc(), x, y, hIcon, sizeIcon.cx, sizeIcon.cy, 0, NULL, DI_NORMAL);
            }
            if (bDestroyIcon) ::DestroyIcon(hIcon);
            rectText.left = std::max<int>(rectText.left, rectIcon.right + 4);
        }
    }

    // The title.
    CString strTitle, strDocument;
    BOOL bPrefix = FALSE;
    SplitRibbonFrameCaption2007(pFrame, strTitle, strDocument, bPrefix);
    const BOOL bOldMaximized = bMaximized && !g_QelGlobalData.bIsWin7Plus;
    const COLORREF clrText = bOldMaximized ? RGB(255, 255, 255) : QelNoColor;
    const int nGlowSize = bOldMaximized ? 0 : 10;
    const BOOL bCentered = IsRibbonCaptionTextCentered(pBar) && !pBar->IsScenicLook();
    CFont* pFont = GetRibbonCaptionFont();
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    DrawCaptionTitleText(pDC, rectText, strTitle, strDocument, bPrefix, bActive, (dwExStyle & WS_EX_LAYOUTRTL) != 0,
                         bCentered, bGlass, nGlowSize, clrText);
    if (pOldFont != NULL) pDC->SelectObject(pOldFont);
}

// ---------------------------------------------------------------------------
// The application menu, popup bars, galleries and menu marks

void CQelPVisualManager2007::OnDrawRibbonMainPanelBorder(CDC* pDC, CWnd* pPanel, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawRibbonMainPanelBorder(pDC, pPanel, rect);
        return;
    }
    if (GetStyleType() <= 19) return;
    rect.right += m_ctrlRibbonMainPanelBorder.GetParams().m_rectSides.right;
    m_ctrlRibbonMainPanelBorder.DrawFrame(pDC, rect, 0);
}

void CQelPVisualManager2007::OnFillRibbonMainPanel(CDC* pDC, CWnd* pPanel, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL || m_brMenuLight.GetSafeHandle() == NULL) {
        CQelPVisualManager2003::OnFillRibbonMainPanel(pDC, pPanel, rect);
        return;
    }
    pDC->FillRect(rect, &m_brMenuLight);
}

void CQelPVisualManager2007::OnDrawRibbonMainPanelSeparator(CDC* pDC, CQelPBaseRibbonElement* pSeparator, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawRibbonMainPanelSeparator(pDC, pSeparator, rect);
        return;
    }
    rect.right += 2;
    if (m_brRibbonMainBack.GetSafeHandle() != NULL) pDC->FillRect(rect, &m_brRibbonMainBack);
    DrawSeparatorLines(pDC, CRect(rect.left, rect.top, rect.left + 2, rect.bottom), m_penMenuSeparator1,
                       m_penMenuSeparator2, FALSE);
}

COLORREF CQelPVisualManager2007::OnFillRibbonMainPanelButton(CDC* pDC, CQelPRibbonButton* pButton) {
    if (!IsBitmapLookActive() || pDC == NULL || pButton == NULL)
        return CQelPVisualManager2003::OnFillRibbonMainPanelButton(pDC, pButton);
    const BOOL bHighlighted = pButton->IsHighlighted();
    m_ctrlRibbonBtnMainPanel.Draw(pDC, pButton->GetRect(), bHighlighted ? 1 : 0);
    if (bHighlighted) return m_clrMenuTextHighlighted;
    return pButton->IsDisabled() ? m_clrMenuTextDisabled : m_clrMenuText;
}

COLORREF CQelPVisualManager2007::OnDrawRibbonButtonsGroup(CDC* pDC, CQelPBaseRibbonElement* pGroup, CRect rect) {
    CQelPRibbonQuickAccessToolbar* pQAT = DYNAMIC_DOWNCAST(CQelPRibbonQuickAccessToolbar, pGroup);
    CQelPRibbonBar* pBar = pQAT != NULL ? DYNAMIC_DOWNCAST(CQelPRibbonBar, pQAT->GetParentRibbonBar()) : NULL;
    if (!IsBitmapLookActive() || pDC == NULL || pBar == NULL || pBar->HasCaptionIcon() ||
        pBar->IsQuickAccessToolbarOnTop() || !m_ctrlRibbonPanelQAT.IsValid())
        return CQelPVisualManager2003::OnDrawRibbonButtonsGroup(pDC, pGroup, rect);
    m_ctrlRibbonPanelQAT.Draw(pDC, rect, 0);
    return QelNoColor;
}

void CQelPVisualManager2007::OnDrawRibbonMainPanelFrame(CDC* pDC, CQelPRibbonButton* pButton) {
    if (!IsBitmapLookActive() || pDC == NULL || pButton == NULL) {
        CQelPVisualManager2003::OnDrawRibbonMainPanelFrame(pDC, pButton);
        return;
    }
    const BOOL bPressed = pButton->IsPressed() || pButton->IsDroppedDown();
    const BOOL bHot = pButton->IsHighlighted() || pButton->IsFocused() || pButton->IsDroppedDown();
    const UINT nImage = bPressed && bHot ? 2 : bHot ? 1 : 0;
    CQelPRibbonBar* pBar = pButton->GetRibbonBar();
    if (pBar != NULL && pBar->IsScenicLook()) {
        m_ctrlRibbonBtnGroup[RibbonGroupSingle].Draw(pDC, pButton->GetRect(), nImage);
        return;
    }
    CRect rect = pButton->GetRect();
    rect.OffsetRect(1, -1);
    const CSize sizeImage = m_ctrlRibbonBtnMain.GetParams().m_rectImage.Size();
    // An image left at its own size while the display is scaled is
    // stretched to the button.
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bUnscaled = gd.bDpiScaling && gd.dblDpiScale != 1.0 && !m_ctrlRibbonBtnMain.IsScaled();
    const int nMode = bUnscaled || rect.Width() < sizeImage.cx || rect.Height() < sizeImage.cy ? 3 : 1;
    m_ctrlRibbonBtnMain.FillInterior(pDC, rect, nMode, nMode, nImage);
}

int CQelPVisualManager2007::GetRibbonPanelMenuBorderSize(CQelPRibbonPanelMenu* pMenu) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetRibbonPanelMenuBorderSize(pMenu);
    CQelPPopupMenu* pPopup = pMenu;
    CQelPRibbonPanelMenuBar* pBar =
        pPopup != NULL ? DYNAMIC_DOWNCAST(CQelPRibbonPanelMenuBar, pPopup->GetMenuBar()) : NULL;
    if (pBar == NULL) return GetPopupMenuBorderSize();

    CQelPRibbonPanel* pPanel = pBar->GetPanel();
    if (pPanel != NULL && pPanel->IsMainPanel()) {
        if (pPanel->IsScenicLook()) return m_ctrlRibbonMainPanel.GetParams().m_rectSides.left;
        return GetPopupMenuBorderSize();
    }
    if (!pBar->IsMenuMode()) {
        const BOOL bType10 = GetStyleType() == 10;
        if (pBar->IsMenuBarMode()) {
            if (m_ctrlRibbonBorderQAT.IsValid()) return m_ctrlRibbonBorderQAT.GetParams().m_rectSides.left;
            if (!bType10) return 0;
        } else if (pBar->GetShownCategory() != NULL) {
            return 0;
        } else if (pBar->IsMiniToolbar()) {
            if (m_ctrlRibbonBorderFloaty.IsValid()) return m_ctrlRibbonBorderFloaty.GetParams().m_rectSides.left;
        } else if (!bType10) {
            return m_ctrlRibbonBorderPanel.IsValid() ? m_ctrlRibbonBorderPanel.GetParams().m_rectSides.left : 0;
        }
    }
    return GetPopupMenuBorderSize();
}

void CQelPVisualManager2007::OnFillRibbonPanelMenuBar(CDC* pDC, CWnd* pBar, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnFillRibbonPanelMenuBar(pDC, pBar, rect);
        return;
    }
    if (m_ctrlRibbonBorderQAT.IsValid()) {
        m_ctrlRibbonBorderQAT.FillInterior(pDC, rect, 0);
        return;
    }
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, clrBarGradientDark, clrBarGradientLight, TRUE);
}

void CQelPVisualManager2007::OnDrawRibbonPaletteIcon(CDC* pDC, CQelPBaseRibbonElement* pIcon) {
    CQelPRibbonPaletteIcon* pSide = DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, pIcon);
    if (!IsBitmapLookActive() || pDC == NULL || pSide == NULL || !pSide->IsNavigation()) {
        CQelPVisualManager2003::OnDrawRibbonPaletteIcon(pDC, pIcon);
        return;
    }
    m_ctrlRibbonBtnPalette[PaletteSideButtonRenderer2007(pSide->GetIndex())].Draw(
        pDC, pIcon->GetRect(),
        GetRibbonPaletteSideButtonImage(pIcon->IsHighlighted(), pIcon->IsFocused(), pIcon->IsPressed(),
                                        pIcon->IsDisabled()));
}

void CQelPVisualManager2007::OnDrawRibbonPaletteBorder(CDC* pDC, CQelPBaseRibbonElement* pPalette, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawRibbonPaletteBorder(pDC, pPalette, rect);
        return;
    }
    rect.right -= 5;
    CQelPDrawManager dm(*pDC);
    dm.DrawRect(rect, m_clrRibbonEdit[0], m_clrRibbonEditBorder);
}

// A ribbon menu's check or radio mark: image 0 of the strip centred, or at
// a display scale other than 1 stretched into the rectangle less 5 pixels on
// every side.
static BOOL DrawRibbonMark2007(CDC* pDC, CQelPToolBarImages& marks, CRect rect) {
    if (marks.GetCount() == 0) return FALSE;
    const CSize sizeImage = marks.GetImageSize();
    const CRect rectSource(0, 0, sizeImage.cx, sizeImage.cy);
    if (g_QelGlobalData.GetRibbonImageScale() != 1.0) {
        rect.DeflateRect(5, 5);
        if (rect.IsRectEmpty()) return TRUE;
        marks.DrawEx(pDC, rect, 0, 3, 3, rectSource);
    } else {
        marks.DrawEx(pDC, rect, 0, 1, 1, rectSource);
    }
    return TRUE;
}

void CQelPVisualManager2007::OnDrawRibbonCheckMark(CDC* pDC, CRect rect, BOOL bDisabled) {
    if (!IsBitmapLookActive() || pDC == NULL || !DrawRibbonMark2007(pDC, m_MenuItemMarkerC, rect))
        CQelPVisualManager2003::OnDrawRibbonCheckMark(pDC, rect, bDisabled);
}

void CQelPVisualManager2007::OnDrawRibbonRadioMark(CDC* pDC, CRect rect, BOOL bDisabled) {
    if (!IsBitmapLookActive() || pDC == NULL || !DrawRibbonMark2007(pDC, m_MenuItemMarkerR, rect))
        CQelPVisualManager2003::OnDrawRibbonRadioMark(pDC, rect, bDisabled);
}
