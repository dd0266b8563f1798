// CQelPVisualManager2010: the ribbon's category tabs with the context glow,
// the full panel background, split buttons and buttons of buttons groups
// with a menu part, the category of the backstage view and the tab spacing. Outside the bitmap look each is
// the 2007 look's.
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonQuickAccessToolbar.h"
#include "CQelPRibbonTab.h"
#include "CQelPVisualManager2010.h"
#include "QelFrameCaption2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// The context colour record of a category (0 red ... 6 violet), -1 for none.
int ContextColorOf2010(const CQelPRibbonCategory* pCategory) {
    const int nColor = pCategory != NULL ? pCategory->GetContextColor() : 0;
    return nColor >= 1 && nColor <= CQelPVisualManager2007::RibbonContextColors ? nColor - 1 : -1;
}

// The renderer's stretch mode for both directions.
const int kPanelStretchMode2010 = 3;

// The frame's icon drops this much lower while desktop composition is on.
const int kCaptionIconCompositionDrop2010 = 2;

// The title and document of a frame's window text, as its caption shows them.
void SplitCaptionText2010(CWnd* pFrame, CString& strTitle, CString& strDocument, BOOL& bPrefix) {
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

}  // namespace

CRect CQelPVisualManager2010::GetCaptionBandRect(const CRect& rectCaption, CSize sizeBorders) {
    CRect rect = rectCaption;
    rect.InflateRect(sizeBorders.cx, 0);
    return rect;
}

void CQelPVisualManager2010::OnDrawRibbonCaption(CDC* pDC, CQelPRibbonBar* pBar, CRect rectCaption, CRect rectText) {
    CWnd* pFrame = pBar != NULL ? pBar->GetParent() : NULL;
    if (!IsBitmapLookActive() || pDC == NULL || pFrame == NULL) {
        CQelPVisualManager2007::OnDrawRibbonCaption(pDC, pBar, rectCaption, rectText);
        return;
    }
    const BOOL bActive = GetNcActiveState(pFrame);
    const int nImage = bActive ? 0 : 1;
    const DWORD dwStyle = (DWORD)::GetWindowLong(pFrame->GetSafeHwnd(), GWL_STYLE);
    const DWORD dwExStyle = (DWORD)::GetWindowLong(pFrame->GetSafeHwnd(), GWL_EXSTYLE);
    const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    const BOOL bGlass = pBar->IsTransparentCaption();

    // The band under the whole caption, the frame's borders included.
    if (!bGlass) {
        CSize sizeBorders = g_QelGlobalUtils.GetWindowBorders(pFrame);
        if (sizeBorders == CSize(0, 0)) sizeBorders = g_QelGlobalUtils.GetWindowBorders(AfxGetMainWnd());
        m_ctrlMainBorderCaption.Draw(pDC, GetCaptionBandRect(rectCaption, sizeBorders), nImage);
    }

    // The quick access toolbar's band when the toolbar stands in the caption.
    CQelPRibbonQuickAccessToolbar& qat = pBar->GetQuickAccessToolbar();
    const CRect rectQAT = qat.GetRect();
    if (pBar->IsReplaceFrameCaption() && pBar->IsQuickAccessToolbarOnTop() && !rectQAT.IsRectEmpty()) {
        CQelPControlRenderer& band = bMaximized && bGlass ? m_ctrlRibbonCaptionQAGlass : m_ctrlRibbonCaptionQA;
        // The band's right end (its image's right side) lies past the
        // toolbar, towards the caption's right edge and not beyond it.
        const int xRight = std::min<int>(rectQAT.right + (int)band.GetParams().m_rectSides.right, rectCaption.right);
        if (band.IsValid()) band.Draw(pDC, CRect(rectQAT.left - 1, rectQAT.top, xRight, rectQAT.bottom), nImage);
    }

    // The frame's small icon, upright in the middle, left of everything.
    BOOL bDestroyIcon = FALSE;
    HICON hIcon = g_QelGlobalUtils.GetWndIcon(pFrame, &bDestroyIcon, TRUE);
    if (hIcon != NULL) {
        const CSize sizeIcon(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
        CRect rectIcon(CPoint(rectCaption.left, rectCaption.top + (rectCaption.Height() - sizeIcon.cy) / 2), sizeIcon);
        if (g_QelGlobalData.IsDwmCompositionEnabled()) rectIcon.OffsetRect(0, kCaptionIconCompositionDrop2010);
        if (bGlass)
            g_QelGlobalData.DrawIconOnGlass(NULL, pDC, hIcon, rectIcon);
        else
            ::DrawIconEx(pDC->GetSafeHdc(), rectIcon.left, rectIcon.top, hIcon, sizeIcon.cx, sizeIcon.cy, 0, NULL,
                         DI_NORMAL);
        if (bDestroyIcon) ::DestroyIcon(hIcon);
    }

    CString strTitle, strDocument;
    BOOL bPrefix = FALSE;
    SplitCaptionText2010(pFrame, strTitle, strDocument, bPrefix);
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

int CQelPVisualManager2010::GetCategoryTabImage(BOOL bActive, BOOL bKeyTips, BOOL bHighlighted, BOOL bDroppedDown) {
    if (bActive) return bKeyTips ? 2 : 1;
    return bHighlighted || bDroppedDown ? 0 : -1;
}

CRect CQelPVisualManager2010::GetCategoryTabGlowRect(const CRect& rectTab, CSize sizeGlow) {
    const int cx = sizeGlow.cx < rectTab.Width() ? sizeGlow.cx : rectTab.Width();
    const int left = rectTab.left + (rectTab.Width() - cx) / 2;
    const int top = rectTab.top - sizeGlow.cy / 2;
    return CRect(left, top, left + cx, top + sizeGlow.cy);
}

// The 2007 band, then the context colour's own separator image over the
// run of tabs below the caption.
COLORREF CQelPVisualManager2010::OnDrawRibbonContextCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, CRect rect,
                                                                int nColorIndex) {
    const COLORREF clrText = CQelPVisualManager2007::OnDrawRibbonContextCategoryTab(pDC, pTab, rect, nColorIndex);
    const int nSet = nColorIndex >= 1 && nColorIndex <= RibbonContextColors ? nColorIndex - 1 : -1;
    if (!IsBitmapLookActive() || pDC == NULL || nSet < 0) return clrText;
    CQelPControlRenderer& separator = m_ContextColors2010[nSet].m_ctrlSeparator;
    CRect rectSeparator;
    if (separator.IsValid() && GetContextSeparatorRect(pTab, rect, rectSeparator))
        separator.Draw(pDC, rectSeparator, 0);
    return clrText;
}

COLORREF CQelPVisualManager2010::OnDrawRibbonCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, BOOL bIsActive) {
    CQelPRibbonCategory* pCategory = pTab != NULL ? pTab->GetParentCategory() : NULL;
    if (!IsBitmapLookActive() || pDC == NULL || pCategory == NULL)
        return CQelPVisualManager2007::OnDrawRibbonCategoryTab(pDC, pTab, bIsActive);

    CQelPRibbonBar* pBar = pCategory->GetParentRibbonBar();
    const BOOL bMinimized = pBar != NULL && pBar->IsMinimized();
    const BOOL bDroppedDown = pTab->IsDroppedDown();
    const BOOL bActive = bIsActive && (!bMinimized || bDroppedDown);
    const BOOL bHot = pTab->IsHighlighted() || pTab->IsFocused();
    const BOOL bKeyTips = pBar != NULL && pBar->GetKeyTipLevel() >= 0;
    const int nImage = GetCategoryTabImage(bActive, bKeyTips, pTab->IsHighlighted(), bDroppedDown);

    CQelPControlRenderer* pRenderer = &m_ctrlRibbonCategoryTab;
    COLORREF clrNormal = m_RibbonCategoryTabText.clrNormal;
    COLORREF clrHighlighted = m_RibbonCategoryTabText.clrHighlighted;
    COLORREF clrActive = m_clrRibbonCategoryTabTextActive;
    const int nContext = ContextColorOf2010(pCategory);
    if (nContext >= 0) {
        CContextColorSet& set = m_ContextColors[nContext];
        pRenderer = &set.m_ctrlTab;
        clrNormal = set.m_clrText;
        clrHighlighted = set.m_clrTextHighlighted;
        clrActive = set.m_clrTextActive;
    }

    const int nOpacity = pBar != NULL ? pBar->GetTabSeparatorOpacity() : 0;
    CRect rectTab = pTab->GetRect();
    rectTab.bottom++;
    if (nImage >= 0) {
        if (m_ctrlRibbonCategoryTabSep.IsValid() && nOpacity > 0) rectTab.left++;
        if (bActive && nContext >= 0) {
            CQelPControlRenderer& glow = m_ContextColors2010[nContext].m_ctrlTabGlow;
            if (glow.IsValid()) glow.Draw(pDC, GetCategoryTabGlowRect(rectTab, glow.GetParams().m_rectImage.Size()), 0);
        }
        pRenderer->Draw(pDC, rectTab, nImage);
    }

    if (nOpacity > 0 && m_ctrlRibbonCategoryTabSep.IsValid()) {
        const CRect rectSep(rectTab.right, rectTab.top, rectTab.right + 1, rectTab.bottom);
        m_ctrlRibbonCategoryTabSep.Draw(pDC, rectSep, 0, GetRibbonTabSeparatorAlpha(nOpacity));
    }

    if (bActive) return clrActive != QelNoColor ? clrActive : clrHighlighted;
    return bHot ? clrHighlighted : clrNormal;
}

void CQelPVisualManager2010::OnDrawRibbonCategory(CDC* pDC, CQelPRibbonCategory* pCategory, CRect rectCategory) {
    CQelPRibbonBar* pBar = pCategory != NULL ? pCategory->GetParentRibbonBar() : NULL;
    if (IsBitmapLookActive() && pBar != NULL && pBar->GetBackstageCategory() == pCategory) return;
    CQelPVisualManager2007::OnDrawRibbonCategory(pDC, pCategory, rectCategory);
}

COLORREF CQelPVisualManager2010::OnDrawRibbonPanel(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectPanel,
                                                   CRect rectCaption) {
    if (!IsBitmapLookActive() || pDC == NULL || pPanel == NULL || pPanel->IsMainPanel())
        return CQelPVisualManager2007::OnDrawRibbonPanel(pDC, pPanel, rectPanel, rectCaption);

    const BOOL bHighlighted = pPanel->IsPanelHighlighted();
    CQelPRibbonCategory* pCategory = pPanel->GetParentCategory();
    const int nContext = ContextColorOf2010(pCategory);
    CQelPControlRenderer* pRenderer = &m_ctrlRibbonPanelBack;
    CQelPBitmapCache* pCache = &m_cacheRibbonPanelBack;
    COLORREF clrText = bHighlighted ? m_RibbonPanelText.clrHighlighted : m_RibbonPanelText.clrNormal;
    const CQelPRibbonBar* pRibbonBar = pPanel->GetParentRibbonBar();
    const BOOL bSuppressed = pRibbonBar != NULL && pRibbonBar->IsContextColorSuppressed();
    if (nContext >= 0 && !bSuppressed && m_ContextColors2010[nContext].m_ctrlPanel.IsValid()) {
        pRenderer = &m_ContextColors2010[nContext].m_ctrlPanel;
        pCache = &m_ContextColors2010[nContext].m_cachePanel;
        clrText = bHighlighted ? m_RibbonContextPanelText.clrHighlighted : m_RibbonContextPanelText.clrNormal;
    }

    CQelPRibbonPanelMenuBar* pMenuBar = pPanel->GetParentMenuBar();
    if (pPanel->IsMenuMode() || pPanel->IsCollapsed() || (pMenuBar != NULL && pMenuBar->GetCategory() == NULL))
        return clrText;

    const UINT nImage = bHighlighted ? 1 : 0;
    if (pPanel->IsStretchSingle()) {
        // The interior stretched over the panel, two lines along its bottom.
        pRenderer->FillInterior(pDC, rectPanel, kPanelStretchMode2010, kPanelStretchMode2010, nImage);
        const CRect rectLines(rectPanel.left, rectPanel.bottom - 2, rectPanel.right, rectPanel.bottom);
        DrawSeparatorLines(pDC, rectLines, penBottomLine, m_penMenuSeparator2, TRUE);
        return clrText;
    }
    DrawCachedRendererThreePart(pDC, *pRenderer, *pCache, rectPanel, nImage);
    return clrText;
}

int CQelPVisualManager2010::GetRibbonTabSpacing(CQelPBaseRibbonElement* pElement) {
    const BOOL bPanel = pElement != NULL && pElement->GetParentPanel() != NULL;
    if (IsBitmapLookActive() && !bPanel) return 0;
    return CQelPVisualManager2007::GetRibbonTabSpacing(pElement);
}

void CQelPVisualManager2010::OnDrawRibbonPaletteIconImage(CDC* pDC, CQelPBaseRibbonElement* pIcon, int nImage,
                                                          CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2007::OnDrawRibbonPaletteIconImage(pDC, pIcon, nImage, rect);
        return;
    }
    int nVariant = CQelPMenuImages::ImageBlack;
    if (pIcon != NULL && pIcon->IsDisabled())
        nVariant = IsBlackStyle() ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageLtGray;
    CQelPMenuImages::DrawCentered(pDC, nImage, rect, nVariant);
}

// ---------------------------------------------------------------------------
// Split buttons

void CQelPVisualManager2010::GetGroupSplitImages(BOOL bDisabled, BOOL bChecked, BOOL bDroppedOutsideMenu, BOOL bFocused,
                                                 BOOL bCommandHot, BOOL bMenuHot, BOOL bPressed, int& nCommand,
                                                 int& nMenu) {
    if (bDisabled) {
        nCommand = nMenu = bChecked ? 5 : 0;
        return;
    }
    if (bDroppedOutsideMenu) {
        nCommand = 2;
        nMenu = 3;
        return;
    }
    if (!bCommandHot && !bMenuHot) {
        nCommand = nMenu = bFocused ? 6 : bChecked ? 3 : 0;
    } else if (bChecked) {
        nMenu = bMenuHot ? 4 : 3;
        nCommand = bCommandHot ? 4 : 3;
    } else {
        nCommand = bCommandHot ? 1 : 6;
        nMenu = bMenuHot ? 1 : 6;
    }
    if (bCommandHot && bPressed) nCommand = 2;
}

void CQelPVisualManager2010::GetSplitButtonImages(BOOL bDroppedOutsideMenu, BOOL bChecked, BOOL bFocused,
                                                  BOOL bCommandHot, BOOL bMenuHot, BOOL bPressed, int& nCommand,
                                                  int& nMenu) {
    if (bDroppedOutsideMenu) {
        nCommand = 1;
        nMenu = 2;
        return;
    }
    nCommand = bChecked ? 2 : bFocused ? 5 : -1;
    if (!bCommandHot && !bMenuHot) {
        nMenu = nCommand;
        return;
    }
    const int nHot = bChecked ? 2 : 5;
    nMenu = nHot;
    if (bPressed) {
        nCommand = bCommandHot ? 1 : nHot;
    } else if (bCommandHot) {
        nCommand = bChecked ? 3 : 0;
    } else {
        nCommand = nHot;
        nMenu = bChecked ? 3 : 0;
    }
}

BOOL CQelPVisualManager2010::FillRibbonSplitButton(CDC* pDC, CQelPRibbonButton* pButton, COLORREF& clrText) {
    const CRect rectMenu = pButton->GetMenuRect();
    if (rectMenu.IsRectEmpty()) return FALSE;
    const CRect rectCommand = pButton->GetCommandRect();
    const BOOL bFocused = pButton->IsFocused();
    const BOOL bInMenu = pButton->GetMenuPanelMode() != 0;
    const BOOL bDisabled = pButton->IsDisabled() && !pButton->HasMenu() && !bFocused;
    const BOOL bDroppedOutsideMenu = pButton->IsDroppedDown() && !bInMenu;
    const BOOL bCommandHot = pButton->IsCommandAreaHighlighted();
    const BOOL bMenuHot = pButton->IsMenuAreaHighlighted();
    const BOOL bChecked = pButton->IsChecked();
    int nCommand = -1, nMenu = -1;

    if (pButton->GetLocationInGroup() != 0 && pButton->IsAlwaysDrawBorder()) {
        GetGroupSplitImages(bDisabled, bChecked, bDroppedOutsideMenu, bFocused, bCommandHot, bMenuHot,
                            pButton->IsPressed(), nCommand, nMenu);
        DrawCachedRenderer(pDC, m_ctrlRibbonBtnGroupMenu[0][0], m_cacheRibbonBtnGroupMenu[0][0], rectCommand, nCommand);
        DrawCachedRenderer(pDC, m_ctrlRibbonBtnGroupMenu[2][1], m_cacheRibbonBtnGroupMenu[2][1], rectMenu, nMenu);
        clrText = QelNoColor;
        return TRUE;
    }

    // A collapsed panel's button outside the quick access toolbar and menus
    // keeps the 2007 look, as does a disabled or idle split button.
    if (pButton->IsDefaultPanelButton() && !pButton->IsQATMode() && !bInMenu) return FALSE;
    const BOOL bHot = pButton->IsHighlighted() || bFocused;
    if (bDisabled || !(pButton->IsPressed() || bChecked || bHot || pButton->IsDroppedDown())) return FALSE;

    GetSplitButtonImages(bDroppedOutsideMenu, bChecked, bFocused, bCommandHot, bMenuHot, pButton->IsPressed(), nCommand,
                         nMenu);
    CQelPControlRenderer* parts = rectMenu.top >= rectCommand.bottom ? m_ctrlRibbonBtnMenuV : m_ctrlRibbonBtnMenuH;
    if (nCommand >= 0 && parts[0].IsValid()) parts[0].Draw(pDC, rectCommand, nCommand);
    if (nMenu >= 0 && parts[1].IsValid()) parts[1].Draw(pDC, rectMenu, nMenu);
    clrText = QelNoColor;
    return TRUE;
}
