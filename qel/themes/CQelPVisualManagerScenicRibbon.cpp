// CQelPVisualManagerScenic: the ribbon drawn from the style description
// (categories, tabs, context tabs, panels, buttons, the application button
// and menu, key tips, status panes and zoom buttons), and the flat shapes of
// the Windows 8 style. Outside the style each operation is the Windows-theme
// look's (or the look it inherits).
#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonCategoryScroll.h"
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonQuickAccessToolbar.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPRibbonTab.h"
#include "CQelPVisualManager2007.h"
#include "CQelPVisualManagerScenic.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// A ribbon button's state as its fill reads it.
struct ScenicButtonState {
    BOOL bDisabled;      // disabled, opens no menu and has not the focus
    BOOL bFocused;       // has the keyboard focus
    BOOL bPressed;       // pressed, outside panel menus
    BOOL bHot;           // highlighted or focused
    BOOL bChecked;       // checked outside panel menus, or dropped down outside them
    BOOL bDropped;       // its menu is open
    BOOL bInMenu;        // stands in a panel menu
    BOOL bCmdHot;        // split button: the command part is highlighted
    BOOL bMenuHot;       // split button: the menu part is highlighted
    BOOL bKeepsChecked;  // the button keeps its checked look in a menu (its extra flag)
};

ScenicButtonState ReadScenicButtonState(CQelPRibbonButton* pButton) {
    ScenicButtonState s;
    s.bFocused = pButton->IsFocused();
    s.bDisabled = pButton->IsDisabled() && !pButton->HasMenu() && !s.bFocused;
    s.bInMenu = pButton->GetMenuPanelMode() != 0;
    s.bPressed = pButton->IsPressed() && !s.bInMenu;
    s.bHot = pButton->IsHighlighted() || s.bFocused;
    s.bChecked = pButton->IsChecked();
    s.bDropped = pButton->IsDroppedDown();
    s.bCmdHot = pButton->IsCommandAreaHighlighted();
    s.bMenuHot = pButton->IsMenuAreaHighlighted();
    s.bKeepsChecked = pButton->GetExtraFlag();
    if (s.bDropped && !s.bInMenu) {
        s.bChecked = TRUE;
        s.bPressed = FALSE;
        s.bHot = FALSE;
    }
    // Inside a panel menu a button keeps its checked look only when it asks
    // for it (its extra flag, which edits set).
    if (s.bInMenu && !s.bKeepsChecked) s.bChecked = FALSE;
    return s;
}

// Images of a split button in a group: command part, then menu part.
struct ScenicSplitImages {
    int nCommand, nMenu;
};

// A dropped-down button's command part takes image 3 when the button keeps
// its checked look for its menu, else 6.
ScenicSplitImages ScenicGroupSplitImages(const ScenicButtonState& s) {
    if (s.bDisabled) return s.bChecked ? ScenicSplitImages{5, 4} : ScenicSplitImages{0, 0};
    if (s.bDropped && !s.bInMenu) return {s.bKeepsChecked ? 3 : 6, 3};
    if (s.bCmdHot || s.bMenuHot) {
        ScenicSplitImages r;
        r.nMenu = s.bMenuHot ? 1 : 5;
        if (s.bCmdHot && s.bPressed)
            r.nCommand = 2;
        else if (s.bChecked)
            r.nCommand = s.bCmdHot ? 4 : 3;
        else
            r.nCommand = s.bCmdHot ? 1 : 6;
        return r;
    }
    ScenicSplitImages r;
    r.nCommand = s.bFocused ? 6 : s.bChecked ? 3 : 0;
    r.nMenu = s.bFocused ? 5 : (s.bChecked && s.bHot) ? 5 : 0;
    return r;
}

// Images of a split button outside groups; -1 draws nothing.
ScenicSplitImages ScenicSplitButtonImages(const ScenicButtonState& s) {
    if (s.bDropped && !s.bInMenu) return {5, 2};
    if (s.bPressed && s.bCmdHot) return {1, 4};
    if (s.bMenuHot) return {s.bChecked ? 3 : 5, s.bPressed ? 4 : 0};
    if (s.bCmdHot) return {s.bChecked ? 3 : 0, 4};
    return {s.bChecked ? 2 : s.bFocused ? 5 : -1, s.bChecked ? 2 : s.bFocused ? 4 : -1};
}

// The place of a button by its location in its group: 1 alone, 2 first,
// 3 last, others middle.
int ScenicGroupPlaceOf(int nLocation) {
    switch (nLocation) {
    case 1: return CQelPVisualManagerScenic::GroupSingle;
    case 2: return CQelPVisualManagerScenic::GroupFirst;
    case 3: return CQelPVisualManagerScenic::GroupLast;
    default: return CQelPVisualManagerScenic::GroupMiddle;
    }
}

// The context colour of a category, 0 for none.
int ScenicContextColorOf(CQelPRibbonCategory* pCategory) {
    return pCategory != NULL ? pCategory->GetContextColor() : 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Categories and tabs

void CQelPVisualManagerScenic::OnDrawRibbonCategory(CDC* pDC, CQelPRibbonCategory* pCategory, CRect rectCategory) {
    if (!IsStyleActive() || pDC == NULL || pCategory == NULL || pCategory->IsAlternateImages()) {
        CQelPVisualManager::OnDrawRibbonCategory(pDC, pCategory, rectCategory);
        return;
    }
    // A category in a gallery's menu, scrolled to start left of or above the
    // origin, is the bar gradient.
    const CQelPRibbonPanelMenuBar* pMenuBar = pCategory->GetParentMenuBar();
    if (pMenuBar != NULL && pMenuBar->GetPaletteButton() != NULL && pMenuBar->IsMenuMode() &&
        (rectCategory.left < 0 || rectCategory.top < 0)) {
        CQelPDrawManager(*pDC).FillGradient(rectCategory, m_clrBarGradientDark, m_clrBarGradientLight, TRUE);
        return;
    }
    XContextCategory* pRecord =
        ContextRecord(pCategory->GetParentRibbonBar(), ScenicContextColorOf(pCategory), &XContextCategory::m_ctrlBack);
    if (pRecord != NULL)
        DrawCachedThreePart(pDC, pRecord->m_ctrlBack, pRecord->m_cacheBack, rectCategory, 0);
    else
        DrawCachedThreePart(pDC, m_ctrlCategoryBack, m_cacheCategoryBack, rectCategory, 0);
}

COLORREF CQelPVisualManagerScenic::OnDrawRibbonCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, BOOL bIsActive) {
    CQelPRibbonCategory* pCategory = pTab != NULL ? pTab->GetParentCategory() : NULL;
    if (!IsStyleActive() || pDC == NULL || pCategory == NULL)
        return CQelPVisualManager::OnDrawRibbonCategoryTab(pDC, pTab, bIsActive);

    CQelPRibbonBar* pBar = pCategory->GetParentRibbonBar();
    const BOOL bMinimized = pBar != NULL && pBar->IsMinimized();
    const BOOL bDropped = pTab->IsDroppedDown();
    const BOOL bActive = bIsActive && (!bMinimized || bDropped);
    const BOOL bHot = (pTab->IsHighlighted() || (pTab->IsFocused() && bMinimized)) && !bDropped;
    const BOOL bPressed = pTab->IsPressed();

    XContextCategory* pRecord = ContextRecord(pBar, ScenicContextColorOf(pCategory), &XContextCategory::m_ctrlTab);
    CQelPControlRenderer& renderer = pRecord != NULL ? pRecord->m_ctrlTab : m_ctrlCategoryTab;
    const COLORREF clrNormal = pRecord != NULL ? pRecord->m_clrText : m_CategoryTabText.clrNormal;
    const COLORREF clrActive = pRecord != NULL ? pRecord->m_clrTextHighlighted : m_CategoryTabText.clrHighlighted;

    if (bActive || bPressed || bHot) {
        const int nImage = bHot && !bPressed ? (bActive ? 2 : 0) : 1;
        CRect rectTab = pTab->GetRect();
        rectTab.bottom++;
        const int nVisibility = pBar != NULL ? pBar->GetTabSeparatorOpacity() : 0;
        const BOOL bSeparator = m_ctrlCategoryTabSep.IsValid() && nVisibility > 0;
        if (bSeparator) rectTab.left++;
        renderer.Draw(pDC, rectTab, nImage);
        if (bSeparator) {
            const int nWidth = m_ctrlCategoryTabSep.GetParams().m_rectImage.Width();
            const CRect rectSep(rectTab.right, rectTab.top, rectTab.right + nWidth, rectTab.bottom - 1);
            m_ctrlCategoryTabSep.Draw(pDC, rectSep, 0, (BYTE)std::min(255, nVisibility * 255 / 100));
        }
    }
    return bActive ? clrActive : clrNormal;
}

COLORREF CQelPVisualManagerScenic::OnDrawRibbonContextCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, CRect rect,
                                                                  int nColorIndex) {
    XContextCategory* pRecord = GetContextCategory(nColorIndex);
    if (!IsStyleActive() || pDC == NULL || pRecord == NULL)
        return CQelPVisualManager::OnDrawRibbonContextCategoryTab(pDC, pTab, rect, nColorIndex);
    // A record without a caption image leaves the caption blank.
    if (pRecord->m_ctrlCaption.IsValid()) pRecord->m_ctrlCaption.Draw(pDC, rect, 0);
    // Over the tab row, from the caption's left edge to the end of its run
    // of tabs: the colour's separator, else the context separator's frame.
    CRect rectSeparator;
    if (CQelPVisualManager2007::GetContextSeparatorRect(pTab, rect, rectSeparator)) {
        if (pRecord->m_ctrlSeparator.IsValid())
            pRecord->m_ctrlSeparator.Draw(pDC, rectSeparator, 0);
        else
            m_ctrlContextSeparator.DrawFrame(pDC, rectSeparator, 0);
    }
    return pRecord->m_clrCaptionText;
}

COLORREF CQelPVisualManagerScenic::OnFillRibbonBackground(CDC* pDC, CWnd* pWnd, CRect rect) {
    if (!IsStyleActive() || pDC == NULL) return CQelPVisualManager::OnFillRibbonBackground(pDC, pWnd, rect);
    CQelPDrawManager(*pDC).FillGradient(rect, m_clrBarGradientDark, m_clrBarGradientLight, TRUE);
    if (penSeparator.GetSafeHandle() != NULL) {
        CPen* pOldPen = pDC->SelectObject(&penSeparator);
        pDC->MoveTo(rect.right - 1, rect.top);
        pDC->LineTo(rect.right - 1, rect.bottom);
        pDC->SelectObject(pOldPen);
    }
    return GetRibbonTextColor();
}

COLORREF CQelPVisualManagerScenic::GetRibbonTextColor() {
    if (!IsStyleActive()) return CQelPWinXPVisualManager::GetRibbonTextColor();
    return m_PanelText.clrNormal;
}

int CQelPVisualManagerScenic::GetRibbonTabSpacing(CQelPBaseRibbonElement* pElement) {
    CQelPRibbonPanel* pPanel = pElement != NULL ? pElement->GetParentPanel() : NULL;
    if (pPanel == NULL) return 2;
    CQelPRibbonCategory* pCategory = pPanel->GetParentCategory();
    CQelPRibbonBar* pBar = pCategory != NULL ? pCategory->GetParentRibbonBar() : NULL;
    if (pPanel->IsCollapsed() || (pBar != NULL && pBar->IsScenicLook())) return 0;
    return 4;
}

// ---------------------------------------------------------------------------
// Panels

COLORREF CQelPVisualManagerScenic::OnDrawRibbonPanel(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectPanel,
                                                     CRect rectCaption) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (GetStyle() == 2 && pDC != NULL && pPanel != NULL) {
        CPen pen(PS_SOLID, 1, gd.clrThemeShadow);
        CPen* pOldPen = pDC->SelectObject(&pen);
        if (pPanel->GetParentMenuBar() != NULL) {
            pDC->MoveTo(rectPanel.left, rectPanel.bottom - 1);
            pDC->LineTo(rectPanel.right, rectPanel.bottom - 1);
        } else {
            pDC->MoveTo(rectPanel.right - 1, rectPanel.top + 1);
            pDC->LineTo(rectPanel.right - 1, rectPanel.bottom - 1);
        }
        pDC->SelectObject(pOldPen);
        return gd.clrThemeText;
    }
    if (!IsStyleActive() || pDC == NULL || pPanel == NULL)
        return CQelPVisualManagerXP::OnDrawRibbonPanel(pDC, pPanel, rectPanel, rectCaption);

    if (pPanel->IsMainPanel()) {
        if (pPanel->IsCollapsed()) {
            OnFillRibbonBackground(pDC, NULL, rectCaption);
        } else {
            CRect rect = rectPanel;
            const int nBorder = GetPopupMenuBorderSize();
            rect.InflateRect(nBorder, nBorder);
            m_ctrlMainBack.Draw(pDC, rect, 0);
        }
        return m_PanelText.clrNormal;
    }

    const BOOL bHighlighted = pPanel->IsPanelHighlighted();
    const COLORREF clrText = bHighlighted ? m_PanelText.clrHighlighted : m_PanelText.clrNormal;
    if (pPanel->IsCollapsed() || pPanel->IsTransparent()) return clrText;

    CQelPRibbonCategory* pCategory = pPanel->GetParentCategory();
    XContextCategory* pRecord = ContextRecord(pCategory != NULL ? pCategory->GetParentRibbonBar() : NULL,
                                              ScenicContextColorOf(pCategory), &XContextCategory::m_ctrlPanel);
    CRect rectBack = rectPanel;
    // No separator inside a panel menu; a panel shown in another popup gets
    // a line along its bottom (over its back, which would cover it), one on
    // the ribbon the separator at its right and the back left of it.
    const BOOL bSeparator = m_ctrlPanelBackSep.IsValid() && !pPanel->IsMenuMode();
    const BOOL bInPopup = pPanel->GetParentMenuBar() != NULL;
    if (bSeparator && !bInPopup) {
        const int nWidth = m_ctrlPanelBackSep.GetParams().m_rectImage.Width();
        const CRect rectSep(rectPanel.right - nWidth, rectPanel.top, rectPanel.right, rectPanel.bottom);
        m_ctrlPanelBackSep.Draw(pDC, rectSep, 0);
        rectBack.right = rectSep.left;
    }
    if (pRecord != NULL)
        DrawCachedThreePart(pDC, pRecord->m_ctrlPanel, pRecord->m_cachePanel, rectBack, bHighlighted ? 1 : 0);
    else
        DrawCachedThreePart(pDC, m_ctrlPanelBack, m_cachePanelBack, rectBack, bHighlighted ? 1 : 0);
    if (bSeparator && bInPopup)
        CQelPDrawManager(*pDC).DrawLine(rectPanel.left, rectPanel.bottom - 1, rectPanel.right - 1, rectPanel.bottom - 1,
                                        gd.clrThemeShadow);
    return clrText;
}

COLORREF CQelPVisualManagerScenic::OnFillRibbonPanelCaption(CDC* /*pDC*/, CQelPRibbonPanel* /*pPanel*/,
                                                            CRect /*rectCaption*/) {
    return IsStyleActive() ? m_PanelCaptionText.clrNormal : RGB(0x92, 0x92, 0x92);
}

void CQelPVisualManagerScenic::OnDrawRibbonLaunchButton(CDC* pDC, CQelPBaseRibbonElement* pButton,
                                                        CQelPRibbonPanel* pPanel) {
    if (!IsStyleActive() || pDC == NULL || pButton == NULL) {
        CQelPVisualManager::OnDrawRibbonLaunchButton(pDC, pButton, pPanel);
        return;
    }
    const BOOL bHot = pButton->IsHighlighted() || pButton->IsFocused();
    int nImage = 0;
    if (pButton->IsDisabled())
        nImage = m_LaunchIcon.GetCount() >= 4 ? 3 : 0;
    else
        nImage = pButton->IsPressed() && bHot ? 2 : bHot ? 1 : 0;
    CRect rect = pButton->GetRect();
    rect.right--;
    rect.bottom--;
    m_ctrlLaunchBtn.Draw(pDC, rect, nImage);
    if (m_LaunchIcon.GetCount() <= nImage) return;
    // On a scaled screen the icon grows with the scale, centred.
    const QelGlobalData& gd = g_QelGlobalData;
    if (gd.bDpiScaling && gd.dblDpiScale != 1.0) {
        const CSize sizeIcon = m_LaunchIcon.GetImageSize();
        const CSize sizeScaled((int)(sizeIcon.cx * gd.dblDpiScale + 0.5), (int)(sizeIcon.cy * gd.dblDpiScale + 0.5));
        const CRect rectIcon(
            CPoint(rect.left + (rect.Width() - sizeScaled.cx) / 2, rect.top + (rect.Height() - sizeScaled.cy) / 2),
            sizeScaled);
        m_LaunchIcon.DrawEx(pDC, rectIcon, nImage, 3, 3);
        return;
    }
    m_LaunchIcon.DrawEx(pDC, rect, nImage, 1, 1);
}

void CQelPVisualManagerScenic::OnDrawRibbonDefaultPanelButton(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    CQelPRibbonButton* pRibbonButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pButton);
    if (pDC == NULL || pRibbonButton == NULL) {
        CQelPWinXPVisualManager::OnDrawRibbonDefaultPanelButton(pDC, pButton);
        return;
    }
    if (GetStyle() == 2 && !pRibbonButton->IsQATMode()) {
        const CRect rect = pButton->GetRect();
        if (pButton->IsPressed() || pButton->IsDroppedDown())
            pDC->FillRect(rect, &brHighlightPressed);
        else if (pButton->IsHighlighted())
            pDC->FillSolidRect(rect, RGB(255, 255, 255));
        else
            pDC->FillRect(rect, &brHighlight);
        CQelPDrawManager(*pDC).DrawRect(rect, QelNoColor, clrHighlightBorder);
        OnDrawRibbonDefaultPanelButtonImage(pDC, pButton);
        return;
    }
    if (!IsStyleActive()) {
        CQelPWinXPVisualManager::OnDrawRibbonDefaultPanelButton(pDC, pButton);
        return;
    }
    OnFillRibbonButton(pDC, pRibbonButton);
    const BOOL bHot = pButton->IsHighlighted() || pButton->IsFocused();
    if (pRibbonButton->IsQATMode()) {
        int nImage = 0;
        if (pButton->IsDroppedDown())
            nImage = 2;
        else if (pButton->IsPressed())
            nImage = pButton->IsHighlighted() ? 2 : 0;
        else
            nImage = bHot ? 1 : 0;
        m_ctrlBtnDefaultQAT.Draw(pDC, pButton->GetRect(), nImage);
    } else if (m_ctrlBtnDefaultIcon.IsValid()) {
        const CSize sizeImage = pRibbonButton->GetImageSize(TRUE);
        const CRect rectButton = pButton->GetRect();
        const int nWidth = sizeImage.cx + 22;
        CRect rectIcon(CPoint(rectButton.CenterPoint().x - nWidth / 2, rectButton.top + 3),
                       CSize(nWidth, 22 + sizeImage.cy));
        m_ctrlBtnDefaultIcon.Draw(pDC, rectIcon, 0);
    }
    OnDrawRibbonDefaultPanelButtonImage(pDC, pButton);
}

void CQelPVisualManagerScenic::OnDrawRibbonPaletteBorder(CDC* pDC, CQelPBaseRibbonElement* pPalette, CRect rect) {
    if (!IsStyleActive() || pDC == NULL) {
        CQelPVisualManager::OnDrawRibbonPaletteBorder(pDC, pPalette, rect);
        return;
    }
    rect.right -= 5;
    CQelPDrawManager(*pDC).DrawRect(rect, m_clrEdit[EditNormal], m_clrEdit[EditBorderNormal]);
}

// ---------------------------------------------------------------------------
// Buttons

COLORREF CQelPVisualManagerScenic::OnFillRibbonButton(CDC* pDC, CQelPRibbonButton* pButton) {
    if (!IsStyleActive() || pDC == NULL || pButton == NULL)
        return CQelPVisualManagerXP::OnFillRibbonButton(pDC, pButton);

    const ScenicButtonState s = ReadScenicButtonState(pButton);
    if (pButton->IsKindOf(RUNTIME_CLASS(CQelPRibbonEdit))) {
        const COLORREF clr = s.bDisabled              ? m_clrEdit[EditDisabled]
                             : (s.bChecked || s.bHot) ? m_clrEdit[EditHighlighted]
                                                      : m_clrEdit[EditNormal];
        CQelPDrawManager(*pDC).DrawRect(pButton->GetRect(), clr, QelNoColor);
        return QelNoColor;
    }

    const CRect rectMenu = pButton->GetMenuRect();
    const BOOL bHasMenuPart = !rectMenu.IsRectEmpty();
    BOOL bDrawn = FALSE;

    if (pButton->GetLocationInGroup() != 0) {
        const int nPlace = ScenicGroupPlaceOf(pButton->GetLocationInGroup());
        if (bHasMenuPart) {
            // Rows of the split parts: first, middle, last.
            int nCommandRow = 1, nMenuRow = 1;
            if (nPlace == GroupSingle) {
                nCommandRow = 0;
                nMenuRow = 2;
            } else if (nPlace == GroupFirst) {
                nCommandRow = nMenuRow = 0;
            } else if (nPlace == GroupLast) {
                nCommandRow = nMenuRow = 2;
            }
            const ScenicSplitImages r = ScenicGroupSplitImages(s);
            DrawCached(pDC, m_ctrlBtnGroupMenu[nCommandRow][0], m_cacheBtnGroupMenu[nCommandRow][0],
                       pButton->GetCommandRect(), r.nCommand);
            DrawCached(pDC, m_ctrlBtnGroupMenu[nMenuRow][1], m_cacheBtnGroupMenu[nMenuRow][1], rectMenu, r.nMenu);
            return QelNoColor;
        }
        int nImage = 0;
        if (!(s.bDisabled && !s.bFocused)) {
            if (s.bPressed && s.bHot)
                nImage = 2;
            else if (s.bChecked)
                nImage = s.bHot && !s.bPressed ? 4 : 3;
            else if (s.bHot)
                nImage = 1;
        }
        DrawCached(pDC, m_ctrlBtnGroup[nPlace], m_cacheBtnGroup[nPlace], pButton->GetRect(), nImage);
        bDrawn = TRUE;
    } else if (pButton->IsDefaultPanelButton() && !pButton->IsQATMode()) {
        // A panel's collapsed button is no element of its panel: its panel
        // gives it the category directly.
        CQelPRibbonCategory* pCategory = pButton->GetParentCategory();
        if (pCategory == NULL) {
            CQelPRibbonPanel* pPanel = pButton->GetParentPanel();
            pCategory = pPanel != NULL ? pPanel->GetParentCategory() : NULL;
        }
        XContextCategory* pRecord = ContextRecord(pCategory != NULL ? pCategory->GetParentRibbonBar() : NULL,
                                                  ScenicContextColorOf(pCategory), &XContextCategory::m_ctrlBtnDefault);
        CQelPControlRenderer& renderer = pRecord != NULL ? pRecord->m_ctrlBtnDefault : m_ctrlBtnDefault;
        CQelPBitmapCache& cache = pRecord != NULL ? pRecord->m_cacheBtnDefault : m_cacheBtnDefault;
        int nImage = s.bPressed ? (s.bHot ? 2 : 0) : s.bHot ? 1 : s.bChecked ? 2 : 0;
        if (s.bFocused && !s.bDropped && renderer.GetFrameCount() >= 4) nImage = 3;
        DrawCachedThreePart(pDC, renderer, cache, pButton->GetRect(), nImage);
        return g_QelGlobalData.clrBtnText;
    } else if (!s.bDisabled && (s.bPressed || s.bChecked || s.bHot)) {
        if (bHasMenuPart) {
            // The menu part below the command part, or right of it.
            const int nKind = rectMenu.top >= pButton->GetCommandRect().bottom ? 1 : 0;
            const ScenicSplitImages r = ScenicSplitButtonImages(s);
            if (r.nCommand >= 0) m_ctrlBtnMenu[nKind][0].Draw(pDC, pButton->GetCommandRect(), r.nCommand);
            if (r.nMenu >= 0) m_ctrlBtnMenu[nKind][1].Draw(pDC, rectMenu, r.nMenu);
            return QelNoColor;
        }
        const CRect rect = pButton->GetRect();
        const int nSmallHeight = m_ctrlBtnNormal[0].GetParams().m_rectImage.Height();
        const BOOL bBig = m_ctrlBtnNormal[1].IsValid() && rect.Height() * 2 > nSmallHeight * 3;
        int nImage = -1;
        if (s.bHot)
            nImage = s.bPressed ? 1 : s.bChecked ? 3 : 0;
        else if (s.bChecked)
            nImage = 2;
        if (nImage >= 0) {
            m_ctrlBtnNormal[bBig ? 1 : 0].Draw(pDC, rect, nImage);
            bDrawn = TRUE;
        }
    }

    if (bDrawn && !pButton->IsDisabled()) return m_ButtonText.clrHighlighted;
    return pButton->IsDisabled() ? m_ButtonText.clrDisabled : m_ButtonText.clrNormal;
}

void CQelPVisualManagerScenic::OnDrawRibbonButtonBorder(CDC* pDC, CQelPRibbonButton* pButton) {
    CQelPRibbonEdit* pEdit = DYNAMIC_DOWNCAST(CQelPRibbonEdit, pButton);
    if (pDC == NULL || pButton == NULL) return;
    if (pEdit == NULL) {
        if (!IsStyleActive()) CQelPVisualManagerXP::OnDrawRibbonButtonBorder(pDC, pButton);
        return;
    }
    CRect rect = pButton->GetRect();
    rect.left = pEdit->GetCommandRect().left;
    const BOOL bHot = pButton->IsHighlighted() || pButton->IsFocused();
    COLORREF clr;
    if (IsStyleActive()) {
        clr = pButton->IsDisabled()      ? m_clrEdit[EditBorderDisabled]
              : pButton->IsDroppedDown() ? m_clrEdit[EditBorderPressed]
              : bHot                     ? m_clrEdit[EditBorderHighlighted]
                                         : m_clrEdit[EditBorderNormal];
    } else {
        clr = pButton->IsDisabled()                ? g_QelGlobalData.clrThemeShadow
              : (bHot || pButton->IsDroppedDown()) ? clrHighlightBorder
                                                   : clrSeparator;
    }
    if (g_bDrawOnGlass)
        CQelPDrawManager(*pDC).DrawRect(rect, QelNoColor, clr);
    else
        pDC->Draw3dRect(rect, clr, clr);
}

void CQelPVisualManagerScenic::OnDrawRibbonMenuCheckFrame(CDC* pDC, CQelPBaseRibbonElement* pButton, CRect rect) {
    if (!IsStyleActive() || pDC == NULL) {
        CQelPVisualManagerXP::OnDrawRibbonMenuCheckFrame(pDC, pButton, rect);
        return;
    }
    m_ctrlMenuItemBack.Draw(pDC, rect, 0);
}

COLORREF CQelPVisualManagerScenic::GetRibbonButtonBackColor(CWnd* pEditWnd, BOOL bHighlighted, BOOL bFlag,
                                                            BOOL bDisabled) {
    if (!IsStyleActive())
        return CQelPVisualManagerXP::GetRibbonButtonBackColor(pEditWnd, bHighlighted, bFlag, bDisabled);
    if (bDisabled) return m_clrEdit[EditDisabled];
    return bFlag ? m_clrEdit[EditHighlighted] : m_clrEdit[EditNormal];
}

COLORREF CQelPVisualManagerScenic::OnFillRibbonStatusBarPane(CDC* pDC, CQelPRibbonStatusBar* pBar,
                                                             CQelPBaseRibbonElement* pPane) {
    if (!IsStyleActive() || pDC == NULL || pPane == NULL)
        return CQelPWinXPVisualManager::OnFillRibbonStatusBarPane(pDC, pBar, pPane);
    const BOOL bHot = pPane->IsHighlighted() || pPane->IsFocused();
    const BOOL bChecked = pPane->IsChecked();
    if (bHot || bChecked) {
        CRect rect = pPane->GetRect();
        rect.DeflateRect(1, 1);
        const int nImage = pPane->IsPressed() ? (bHot ? 1 : 0) : (bChecked && !bHot ? 1 : 0);
        m_ctrlStatusPaneBtn.Draw(pDC, rect, nImage);
    }
    return QelNoColor;
}

void CQelPVisualManagerScenic::OnDrawRibbonSliderZoomButton(CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect,
                                                            BOOL bZoomOut, BOOL bHighlighted, BOOL bPressed,
                                                            BOOL bDisabled) {
    if (!IsStyleActive() || pDC == NULL) {
        CQelPVisualManager::OnDrawRibbonSliderZoomButton(pDC, pSlider, rect, bZoomOut, bHighlighted, bPressed,
                                                         bDisabled);
        return;
    }
    CQelPControlRenderer& renderer = bZoomOut ? m_ctrlZoomMinus : m_ctrlZoomPlus;
    const int nImage = bDisabled ? 3 : bPressed ? (bHighlighted ? 2 : 0) : bHighlighted ? 1 : 0;
    renderer.FillInterior(pDC, rect, 3, 3, nImage);
}

void CQelPVisualManagerScenic::OnDrawDropDownArrow(CDC* pDC, CRect rect, BOOL bDisabled) {
    if (!IsStyleActive() || pDC == NULL || m_DropDownArrow.GetCount() == 0) {
        CQelPVisualManager::OnDrawDropDownArrow(pDC, rect, bDisabled);
        return;
    }
    m_DropDownArrow.DrawEx(pDC, rect, bDisabled && m_DropDownArrow.GetCount() > 1 ? 1 : 0, 1, 1);
}

void CQelPVisualManagerScenic::OnDrawRibbonKeyTip(CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect,
                                                  CString strTip) {
    if (!IsStyleActive() || pDC == NULL || !m_ctrlKeyTipBack.IsValid()) {
        CQelPVisualManager::OnDrawRibbonKeyTip(pDC, pElement, rect, strTip);
        return;
    }
    m_ctrlKeyTipBack.Draw(pDC, rect, 0);
    strTip.MakeUpper();
    const BOOL bDisabled = pElement != NULL && pElement->IsDisabled();
    const COLORREF clrOld = pDC->SetTextColor(bDisabled ? m_clrKeyTipTextDisabled : m_clrKeyTipText);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(strTip, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
}

// ---------------------------------------------------------------------------
// Application button and menu

void CQelPVisualManagerScenic::OnDrawRibbonMainPanelFrame(CDC* pDC, CQelPRibbonButton* pButton) {
    if (pDC == NULL || pButton == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect rect = pButton->GetRect();
    const BOOL bHot = pButton->IsHighlighted() || pButton->IsFocused();
    const BOOL bPressed = pButton->IsPressed() || pButton->IsDroppedDown();
    if (gd.bIsHighContrastBlack || gd.bIsHighContrastWhite) {
        pDC->FillSolidRect(rect, gd.clrWindow);
        return;
    }
    if (GetStyle() == 2) {
        COLORREF clr = gd.clrHilite;
        if (bPressed)
            clr = CQelPDrawManager::DarkenColor(gd.clrHilite, 0.1);
        else if (bHot)
            clr = CQelPDrawManager::LightenColor(gd.clrHilite, 0.1);
        pDC->FillSolidRect(rect, clr);
        return;
    }
    if (!IsStyleActive()) {
        CQelPVisualManager::OnDrawRibbonMainPanelFrame(pDC, pButton);
        return;
    }
    const int nImage = pButton->IsDisabled() ? 3 : bPressed && bHot ? 2 : bHot ? 1 : 0;
    CQelPControlRenderer& renderer = pButton->IsDisabled() ? m_ctrlAppButton : MainButtonRenderer();
    renderer.Draw(pDC, rect, nImage);
}

void CQelPVisualManagerScenic::OnDrawRibbonMainPanelBorder(CDC* pDC, CWnd* pPanel, CRect rect) {
    if (!IsStyleActive() || pDC == NULL) {
        CQelPVisualManager::OnDrawRibbonMainPanelBorder(pDC, pPanel, rect);
        return;
    }
    LOGPEN lp = {};
    if (m_penSeparator.GetSafeHandle() == NULL ||
        ::GetObject((HPEN)m_penSeparator.GetSafeHandle(), sizeof(lp), &lp) == 0)
        return;
    pDC->Draw3dRect(rect, lp.lopnColor, lp.lopnColor);
}

void CQelPVisualManagerScenic::OnDrawRibbonMainPanelSeparator(CDC* pDC, CQelPBaseRibbonElement* pSeparator,
                                                              CRect rect) {
    if (!IsStyleActive() || pDC == NULL) {
        CQelPVisualManagerXP::OnDrawRibbonMainPanelSeparator(pDC, pSeparator, rect);
        return;
    }
    rect.right += 2;
    pDC->FillRect(rect, &brBarBackground);
    DrawSeparatorLines(pDC, CRect(rect.left, rect.top, rect.left + 2, rect.bottom), &m_penSeparator, &m_penSeparator2,
                       FALSE);
}

void CQelPVisualManagerScenic::OnFillRibbonPanelMenuBarBackground(CDC* pDC, CWnd* pBar, CRect rect) {
    if (!IsStyleActive() || pDC == NULL || !m_ctrlBorderQAT.IsValid()) {
        CQelPVisualManager::OnFillRibbonPanelMenuBarBackground(pDC, pBar, rect);
        return;
    }
    m_ctrlBorderQAT.FillInterior(pDC, rect, 0);
}

// ---------------------------------------------------------------------------
// Tab row, scroll buttons, galleries, recent files, the quick access toolbar

void CQelPVisualManagerScenic::OnDrawRibbonTabsFrame(CDC* pDC, CQelPRibbonBar* pBar, CRect rect) {
    if (!IsStyleActive() || pDC == NULL || pBar == NULL || !pBar->IsTransparentCaption() || !pBar->IsTabRowOnGlass())
        return;
    rect.top -= pBar->GetCaptionHeight();
    m_ctrlCategoryTabFrame.Draw(pDC, rect, 0);
}

void CQelPVisualManagerScenic::OnDrawRibbonCategoryScroll(CDC* pDC, CQelPBaseRibbonElement* pScroll) {
    CQelPRibbonCategoryScroll* pButton = DYNAMIC_DOWNCAST(CQelPRibbonCategoryScroll, pScroll);
    if (!IsStyleActive() || pDC == NULL || pButton == NULL) {
        CQelPVisualManagerXP::OnDrawRibbonCategoryScroll(pDC, pScroll);
        return;
    }
    const BOOL bPressed = pButton->IsPressed();
    const BOOL bHighlighted = pButton->IsHighlighted();
    const CRect rect = pButton->GetRect();
    m_ctrlPageButton[pButton->IsLeftScroll() ? 0 : 1].Draw(pDC, rect,
                                                           bPressed && bHighlighted   ? 2
                                                           : bPressed || bHighlighted ? 1
                                                                                      : 0);
    CQelPMenuImages::DrawCentered(pDC, QelBaseLook::RibbonCategoryScrollGlyph(pScroll), rect,
                                  CQelPMenuImages::ImageBlack);
}

void CQelPVisualManagerScenic::OnDrawRibbonPaletteIcon(CDC* pDC, CQelPBaseRibbonElement* pIcon) {
    CQelPRibbonPaletteIcon* pSide = DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, pIcon);
    if (!IsStyleActive() || pDC == NULL || pSide == NULL || !pSide->IsNavigation()) {
        CQelPWinXPVisualManager::OnDrawRibbonPaletteIcon(pDC, pIcon);
        return;
    }
    // Top: scroll up; bottom: the whole gallery's menu; between: scroll down.
    const int nIndex = pSide->GetIndex();
    const int nRenderer = nIndex == QelPaletteNav::ScrollUp ? 0 : nIndex == QelPaletteNav::Menu ? 2 : 1;
    m_ctrlPaletteBtn[nRenderer].Draw(
        pDC, pIcon->GetRect(),
        CQelPVisualManager2007::GetRibbonPaletteSideButtonImage(pIcon->IsHighlighted(), pIcon->IsFocused(),
                                                                pIcon->IsPressed(), pIcon->IsDisabled()));
}

COLORREF CQelPVisualManagerScenic::OnFillRibbonRecentFileButton(CDC* pDC, CQelPBaseRibbonElement* pButton,
                                                                int& nState) {
    CQelPRibbonButton* pRibbonButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pButton);
    if (!IsStyleActive() || pDC == NULL || pRibbonButton == NULL)
        return CQelPVisualManagerXP::OnFillRibbonRecentFileButton(pDC, pButton, nState);
    nState = 1;
    // An item without a pin tracks no parts: under the mouse it is hot whole.
    const BOOL bMenuHot = pRibbonButton->IsMenuAreaHighlighted();
    if (pRibbonButton->IsFocused() || (pRibbonButton->IsHighlighted() && !bMenuHot))
        m_ctrlBtnNormal[0].Draw(pDC, pRibbonButton->GetRect(), 0);
    else if (bMenuHot)
        m_ctrlBtnNormal[0].Draw(pDC, pRibbonButton->GetMenuRect(), 0);
    return QelNoColor;
}

void CQelPVisualManagerScenic::OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    if (!IsStyleActive()) CQelPVisualManagerXP::OnDrawRibbonRecentFileButtonBorder(pDC, pButton);
}

COLORREF CQelPVisualManagerScenic::OnDrawRibbonButtonsGroup(CDC* pDC, CQelPBaseRibbonElement* pGroup, CRect rect) {
    CQelPRibbonQuickAccessToolbar* pQAT = DYNAMIC_DOWNCAST(CQelPRibbonQuickAccessToolbar, pGroup);
    CQelPRibbonBar* pBar = pQAT != NULL ? DYNAMIC_DOWNCAST(CQelPRibbonBar, pQAT->GetParentRibbonBar()) : NULL;
    if (!IsStyleActive() || pDC == NULL || pBar == NULL || pBar->HasCaptionIcon() ||
        pBar->IsQuickAccessToolbarOnTop() || !m_ctrlPanelQAT.IsValid())
        return QelNoColor;
    m_ctrlPanelQAT.Draw(pDC, rect, 0);
    return QelNoColor;
}

COLORREF CQelPVisualManagerScenic::GetRibbonQuickAccessToolbarTextColor(BOOL bDisabled) {
    if (!IsStyleActive()) return bDisabled ? GetDisabledTextColor() : QelNoColor;
    return bDisabled ? m_CategoryTabText.clrDisabled : m_CategoryTabText.clrNormal;
}

// ---------------------------------------------------------------------------
// Borders of the ribbon's popups

namespace {

// The ribbon bar of a popup, NULL for another popup.
CQelPRibbonPanelMenuBar* ScenicRibbonMenuBar(CQelPPopupMenu* pMenu) {
    return pMenu != NULL ? DYNAMIC_DOWNCAST(CQelPRibbonPanelMenuBar, pMenu->GetMenuBar()) : NULL;
}

// A gallery's popup whose size the user may change (it has a resize bar).
BOOL ScenicHasResizeBar(CQelPRibbonPanelMenuBar* pBar) {
    CQelPRibbonPaletteButton* pGallery = pBar->GetPaletteButton();
    return pGallery != NULL && pGallery->IsMenuResizeEnabled();
}

}  // namespace

CQelPControlRenderer* CQelPVisualManagerScenic::RibbonMenuBorder(CQelPRibbonPanelMenuBar* pBar, BOOL& bNone) {
    bNone = FALSE;
    if (ScenicHasResizeBar(pBar)) return m_ctrlMainBack.IsValid() ? &m_ctrlMainBack : &m_ctrlMenuBorder;
    if (pBar->IsDefaultMenuLook()) return NULL;
    if (pBar->IsMenuBarMode() && m_ctrlBorderQAT.IsValid()) return &m_ctrlBorderQAT;
    if (pBar->GetPaletteButton() != NULL && pBar->IsMenuMode()) {
        bNone = TRUE;
        return NULL;
    }
    if (pBar->IsMiniToolbar()) return m_ctrlBorderFloaty.IsValid() ? &m_ctrlBorderFloaty : NULL;
    if (pBar->GetPanel() != NULL && !pBar->IsMenuMode() && m_ctrlBorderPanel.IsValid()) return &m_ctrlBorderPanel;
    return NULL;
}

int CQelPVisualManagerScenic::GetRibbonPanelMenuBorderSize(CQelPRibbonPanelMenu* pMenu) {
    if (!IsStyleActive()) return CQelPWinXPVisualManager::GetRibbonPanelMenuBorderSize(pMenu);
    CQelPRibbonPanelMenuBar* pBar = ScenicRibbonMenuBar(pMenu);
    if (pBar == NULL) return GetPopupMenuBorderSize();
    BOOL bNone = FALSE;
    CQelPControlRenderer* pBorder = RibbonMenuBorder(pBar, bNone);
    if (bNone) return 0;
    if (pBorder == NULL || pBorder == &m_ctrlMenuBorder) return GetPopupMenuBorderSize();
    return pBorder->GetParams().m_rectSides.left;
}
