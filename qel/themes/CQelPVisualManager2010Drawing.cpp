// CQelPVisualManager2010: the drawing the 2010 look does differently from
// the 2007 look: ribbon context captions, the panel group separator, the
// backstage view's background, buttons and separators, buttons of buttons
// groups, menu labels, caption bars, list and tree colours and the dialog
// buttons area. Outside the bitmap look each is the 2007 look's.
#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPListBox.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonEdit.h"
#include "CQelPStatic.h"
#include "CQelPVisualManager2010.h"
#include "QelCalendarColors.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelPWinUITilesColors.h"

namespace {

// The colours of the context caption text and of its shadow.
const COLORREF kContextCaptionText2010 = RGB(255, 255, 255);
const COLORREF kContextCaptionShadow2010 = RGB(0x64, 0x64, 0x64);

// The text colour and background mode of a DC, given back on every path.
class TextStateScope2010 {
public:
    explicit TextStateScope2010(CDC* pDC) : m_pDC(pDC), m_clrText(pDC->GetTextColor()), m_nBkMode(pDC->GetBkMode()) {}
    ~TextStateScope2010() {
        m_pDC->SetTextColor(m_clrText);
        m_pDC->SetBkMode(m_nBkMode);
    }
    TextStateScope2010(const TextStateScope2010&) = delete;
    TextStateScope2010& operator=(const TextStateScope2010&) = delete;

private:
    CDC* m_pDC;
    COLORREF m_clrText;
    int m_nBkMode;
};

}  // namespace

// ---------------------------------------------------------------------------
// Ribbon

void CQelPVisualManager2010::OnDrawRibbonContextCategoryCaption(CDC* pDC, CQelPBaseRibbonElement* pCaption, CRect rect,
                                                                CString strCaption) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2007::OnDrawRibbonContextCategoryCaption(pDC, pCaption, rect, strCaption);
        return;
    }
    const UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    CRect rectShadow = rect;
    rectShadow.OffsetRect(1, 1);
    if (g_bDrawOnGlass) {
        // On glass both copies go through the glass text drawing, without glow.
        DrawTextOnGlass(pDC, strCaption, rectShadow, nFormat, 0, kContextCaptionShadow2010);
        DrawTextOnGlass(pDC, strCaption, rect, nFormat, 0, kContextCaptionText2010);
        return;
    }
    TextStateScope2010 text(pDC);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(kContextCaptionShadow2010);
    pDC->DrawText(strCaption, rectShadow, nFormat);
    pDC->SetTextColor(kContextCaptionText2010);
    pDC->DrawText(strCaption, rect, nFormat);
}

void CQelPVisualManager2010::OnDrawRibbonPanelSeparator(CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect,
                                                        BOOL bFlag1, BOOL bFlag2) {
    if (!IsBitmapLookActive()) {
        CQelPVisualManager2007::OnDrawRibbonPanelSeparator(pDC, pElement, rect, bFlag1, bFlag2);
        return;
    }
    if (pDC != NULL) m_ctrlRibbonBtnGroupSeparator.Draw(pDC, rect, 0);
}

COLORREF CQelPVisualManager2010::OnFillRibbonBackground(CDC* pDC, CWnd* pWnd, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) return CQelPVisualManager2007::OnFillRibbonBackground(pDC, pWnd, rect);
    m_ctrlBackstagePanel.Draw(pDC, rect, 0);
    return GetRibbonTextColor();
}

int CQelPVisualManager2010::GetBackstageButtonImage(BOOL bDisabled, BOOL bFocused, BOOL bPressed, BOOL bHot,
                                                    BOOL bCheckedView) {
    if (bDisabled) return bFocused ? 2 : -1;
    if (bPressed || bCheckedView) return 1;
    if (bHot) return 0;
    return -1;
}

int CQelPVisualManager2010::GetGroupButtonImage(BOOL bDisabled, BOOL bHot, BOOL bPressed, BOOL bChecked) {
    if (bDisabled) return 0;
    if (bHot) return bPressed ? 2 : bChecked ? 4 : 1;
    return bChecked ? 3 : 0;
}

COLORREF CQelPVisualManager2010::OnFillRibbonButton(CDC* pDC, CQelPRibbonButton* pButton) {
    if (!IsBitmapLookActive() || pDC == NULL || pButton == NULL || pButton->IsKindOf(RUNTIME_CLASS(CQelPRibbonEdit)))
        return CQelPVisualManager2007::OnFillRibbonButton(pDC, pButton);

    const BOOL bFocused = pButton->IsFocused();
    const BOOL bDisabled = pButton->IsDisabled() && !pButton->HasMenu() && !bFocused;
    const BOOL bInMenu = pButton->GetMenuPanelMode() != 0;
    const BOOL bHot = pButton->IsHighlighted() || bFocused;

    if (pButton->IsBackstageViewMode() && !pButton->IsQATMode()) {
        // Disabled whatever its focus: a focused disabled entry shows image 2.
        const BOOL bBackstageDisabled = pButton->IsDisabled();
        const BOOL bView = pButton->GetBackstageViewItem() != NULL;
        const BOOL bCheckedView = bView && pButton->IsChecked() && !bBackstageDisabled;
        const int nImage =
            GetBackstageButtonImage(bBackstageDisabled, bFocused, pButton->IsPressed(), bHot, bCheckedView);
        const COLORREF clrText = bBackstageDisabled                     ? m_clrBackstageTextDisabled
                                 : pButton->IsPressed() || bCheckedView ? m_clrBackstageTextActive
                                 : bHot                                 ? m_clrBackstageTextHighlighted
                                                                        : m_clrBackstageText;
        if (nImage < 0) return clrText;
        CQelPControlRenderer& renderer = bView ? GetTintedRenderer(m_ctrlBackstageBtnView, m_ctrlBackstageBtnViewTinted)
                                               : GetTintedRenderer(m_ctrlBackstageBtn, m_ctrlBackstageBtnTinted);
        const CRect rect = pButton->GetRect();
        renderer.Draw(pDC, rect, nImage);
        if (bCheckedView && m_BackstageViewIcon.GetCount() > 0) m_BackstageViewIcon.DrawEx(pDC, rect, 0, 2, 1);
        return clrText;
    }

    COLORREF clrSplit = QelNoColor;
    if (FillRibbonSplitButton(pDC, pButton, clrSplit)) return clrSplit;

    if (pButton->GetLocationInGroup() != 0 && pButton->IsAlwaysDrawBorder() && pButton->GetMenuRect().IsRectEmpty()) {
        // A dropped-down button outside panel menus looks checked; inside a
        // panel menu a button keeps its checked look only when it asks to.
        const BOOL bDropped = pButton->IsDroppedDown() && !bInMenu;
        const BOOL bChecked = (pButton->IsChecked() && (!bInMenu || pButton->GetExtraFlag())) || bDropped;
        const BOOL bPressed = pButton->IsPressed() && !bInMenu && !bDropped;
        const int nImage = GetGroupButtonImage(bDisabled, bHot && !bDropped, bPressed, bChecked);
        DrawCachedRenderer(pDC, m_ctrlRibbonBtnGroup[RibbonGroupSingle], m_cacheRibbonBtnGroup[RibbonGroupSingle],
                           pButton->GetRect(), nImage);
        return bDisabled ? m_RibbonBtnText.clrDisabled : m_RibbonBtnText.clrHighlighted;
    }
    return CQelPVisualManager2007::OnFillRibbonButton(pDC, pButton);
}

// ---------------------------------------------------------------------------
// Controls and bars

BOOL CQelPVisualManager2010::OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) {
    if (!IsBitmapLookActive() || pDC == NULL || pButton == NULL || !pButton->m_bBackstageMode ||
        !m_ctrlBackstagePushBtn.IsValid())
        return CQelPVisualManager2007::OnDrawPushButton(pDC, rect, pButton, clrText);
    const HWND hWnd = pButton->GetSafeHwnd();
    const BOOL bDisabled = hWnd != NULL && !::IsWindowEnabled(hWnd);
    const BOOL bFocused = hWnd != NULL && ::GetFocus() == hWnd;
    const BOOL bHot = pButton->IsHighlighted();
    const int nImage = GetPushButtonImage(bDisabled, pButton->IsChecked(), pButton->IsDefaultButton(TRUE), bHot,
                                          bFocused, pButton->IsPushed());
    g_QelGlobalData.PaintParentBackground(pButton, pDC, rect);
    m_ctrlBackstagePushBtn.Draw(pDC, rect, nImage);
    if (bDisabled)
        clrText = m_clrToolBarBtnTextDisabled;
    else if (bHot || bFocused)
        clrText = m_clrToolBarBtnTextHighlighted;
    return TRUE;
}

void CQelPVisualManager2010::OnDrawSeparatorLine(CDC* pDC, CWnd* pWndStatic, CRect rect, BOOL bHorz) {
    CQelPStatic* pStatic = DYNAMIC_DOWNCAST(CQelPStatic, pWndStatic);
    if (!IsBitmapLookActive() || pDC == NULL || pStatic == NULL || !pStatic->m_bBackstageMode) {
        CQelPVisualManager2007::OnDrawSeparatorLine(pDC, pWndStatic, rect, bHorz);
        return;
    }
    if (pStatic->GetSafeHwnd() != NULL) {
        CRect rectClient;
        pStatic->GetClientRect(rectClient);
        pDC->FillSolidRect(rectClient, RGB(255, 255, 255));
    }
    if (bHorz) {
        rect.top += rect.Height() / 2;
        rect.bottom = rect.top + 1;
        const int cxTile = m_BackstageSeparatorH.GetImageSize().cx;
        if (m_BackstageSeparatorH.GetCount() == 0 || cxTile <= 0) return;
        CRect rectTile(rect.left, rect.top, rect.left + cxTile, rect.bottom);
        for (; rectTile.right <= rect.right; rectTile.OffsetRect(cxTile, 0))
            m_BackstageSeparatorH.DrawEx(pDC, rectTile, 0, 0, 1);
        if (rectTile.left < rect.right) {
            const int nSaved = pDC->SaveDC();
            pDC->IntersectClipRect(rect);
            m_BackstageSeparatorH.DrawEx(pDC, rectTile, 0, 0, 1);
            pDC->RestoreDC(nSaved);
        }
        return;
    }
    rect.left += rect.Width() / 2;
    rect.right = rect.left + 1;
    if (m_BackstageSeparatorV.GetCount() > 0) m_BackstageSeparatorV.DrawEx(pDC, rect, 0, 1, 3);
}

COLORREF CQelPVisualManager2010::OnDrawMenuLabel(CDC* pDC, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) return CQelPVisualManager2007::OnDrawMenuLabel(pDC, rect);
    pDC->FillRect(rect, m_brMenuGroupBack.GetSafeHandle() != NULL ? &m_brMenuGroupBack : &brMenuLight);
    return m_clrMenuGroupText != QelNoColor ? m_clrMenuGroupText : m_clrMenuText;
}

void CQelPVisualManager2010::OnDrawCaptionBarBackground(CDC* pDC, CQelPCaptionBar* pBar, CRect rect) {
    if (!IsBitmapLookActive()) CQelPVisualManager2007::OnDrawCaptionBarBackground(pDC, pBar, rect);
}

int CQelPVisualManager2010::GetCaptionBarTextMargin() { return 6; }

int CQelPVisualManager2010::GetMessageBarMargin() { return 0; }

void CQelPVisualManager2010::OnDrawOutlookWndBorder(CDC* pDC, CRect rect) {
    if (!IsBitmapLookActive()) {
        CQelPVisualManager::OnDrawOutlookWndBorder(pDC, rect);
        return;
    }
    if (pDC != NULL) pDC->Draw3dRect(rect, g_QelGlobalData.clrThemeFace, g_QelGlobalData.clrThemeFace);
}

COLORREF CQelPVisualManager2010::GetListItemBackColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) {
    if (!IsBitmapLookActive()) return CQelPVisualManagerXP::GetListItemBackColor(pListCtrl, bIsSelected);
    return bIsSelected ? m_RibbonEditBtn.clrStartHighlighted : clrToolBarGradientLight;
}

COLORREF CQelPVisualManager2010::GetTreeControlFillColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                                         BOOL bIsDisabled) {
    if (!IsBitmapLookActive())
        return CQelPVisualManager2007::GetTreeControlFillColor(pTreeCtrl, bIsSelected, bIsFocused, bIsDisabled);
    if (!bIsSelected) return clrToolBarGradientLight;
    return bIsFocused ? m_RibbonEditBtn.clrStartHighlighted : g_QelGlobalData.clrThemeFace;
}

COLORREF CQelPVisualManager2010::GetTreeControlTextColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                                         BOOL bIsDisabled) {
    if (!IsBitmapLookActive())
        return CQelPVisualManager2007::GetTreeControlTextColor(pTreeCtrl, bIsSelected, bIsFocused, bIsDisabled);
    return bIsSelected && bIsFocused ? m_clrToolBarBtnTextHighlighted : g_QelGlobalData.clrThemeText;
}

CBrush* CQelPVisualManager2010::GetDialogButtonsAreaBrush(CWnd* pDlg, COLORREF* pclrLine) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2007::GetDialogButtonsAreaBrush(pDlg, pclrLine);
    if (pclrLine != NULL) *pclrLine = g_QelGlobalData.clrThemeShadow;
    return &m_brThemeShadow;
}

void CQelPVisualManager2010::GetCalendarColors(CQelPCalendar* pCalendar, QelCalendarColors& colors) {
    CQelPVisualManager2007::GetCalendarColors(pCalendar, colors);
    if (IsBitmapLookActive()) colors.clrSelectedText = m_clrMenuBarBtnTextHighlighted;
}

BOOL CQelPVisualManager2010::GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) {
    const BOOL bResult = CQelPVisualManager2007::GetGridColorTheme(pGrid, colors);
    if (!IsBitmapLookActive()) return bResult;
    colors.m_SelInactiveColors.m_clrBackground = colors.m_SelColors.m_clrBackground;
    colors.m_SelInactiveColors.m_clrText = colors.m_SelColors.m_clrText;
    colors.m_SelInactiveColors.m_clrGradient = colors.m_SelColors.m_clrGradient;
    colors.m_SelInactiveColors.m_clrBorder = colors.m_SelColors.m_clrBorder;
    return TRUE;
}

COLORREF CQelPVisualManager2010::OnFillRibbonPanelCaption(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectCaption) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2007::OnFillRibbonPanelCaption(pDC, pPanel, rectCaption);
    return m_RibbonPanelCaptionText.clrNormal;
}

COLORREF CQelPVisualManager2010::OnFillListBoxItem(CDC* pDC, CQelPListBox* pListBox, int nIndex, CRect rect,
                                                   BOOL bIsFocused, BOOL bIsSelected) {
    const COLORREF clrText =
        CQelPVisualManager2007::OnFillListBoxItem(pDC, pListBox, nIndex, rect, bIsFocused, bIsSelected);
    if (!IsBitmapLookActive() || pDC == NULL || pListBox == NULL || !bIsSelected || !pListBox->IsBackstagePageList() ||
        m_BackstageListIcon.GetCount() == 0)
        return clrText;
    rect.DeflateRect(0, 1);
    m_BackstageListIcon.DrawEx(pDC, rect, 0, 2, 1);
    return clrText;
}

void CQelPVisualManager2010::GetWinUITilesColors(QelPWinUITilesColors& colors) {
    CQelPVisualManager2007::GetWinUITilesColors(colors);
    if (!IsBitmapLookActive()) return;
    if (IsBlackStyle()) {
        colors.brTileFill = CQelPBrush(CQelPColor(clrToolBarGradientLight));
        colors.brBackground = CQelPBrush(CQelPColor(clrToolBarGradientDark));
    } else {
        colors.brBackground = CQelPBrush(CQelPColor(clrToolBarGradientLight));
    }
}
