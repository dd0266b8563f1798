// CQelPVisualManager2007: the ribbon's buttons drawn from the style. Every
// renderer holds one frame per state stacked top to bottom, and each kind of
// button has its own table from state to frame; group and collapsed-panel
// buttons are drawn from bitmap caches of their renderers, made once per size.
// Outside the bitmap look each operation is the XP look's or the base's.
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPVisualManager2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

// A ribbon button's state as its fill reads it.
struct QelRibbonButtonState2007 {
    BOOL bDisabled;     // disabled, opens no menu and has not the focus
    BOOL bFocused;      // has the keyboard focus
    BOOL bPressed;      // pressed, outside panel menus
    BOOL bHighlighted;  // under the mouse or focused
    BOOL bChecked;      // checked, or dropped down outside panel menus
    BOOL bDropped;      // its menu is open
    BOOL bInMenu;       // stands in a panel menu
    BOOL bCmdHot;       // split button: the command part is under the mouse
    BOOL bMenuHot;      // split button: the menu part is under the mouse
};

namespace {

// The state a ribbon button is filled in.
QelRibbonButtonState2007 ReadRibbonButtonState(CQelPRibbonButton* pButton) {
    QelRibbonButtonState2007 s;
    s.bFocused = pButton->IsFocused();
    s.bDisabled = pButton->IsDisabled() && !pButton->HasMenu() && !s.bFocused;
    s.bInMenu = pButton->GetMenuPanelMode() != 0;
    s.bPressed = pButton->IsPressed() && !s.bInMenu;
    s.bHighlighted = pButton->IsHighlighted() || s.bFocused;
    s.bChecked = pButton->IsChecked();
    s.bDropped = pButton->IsDroppedDown();
    s.bCmdHot = pButton->IsCommandAreaHighlighted();
    s.bMenuHot = pButton->IsMenuAreaHighlighted();

    // A checked button with sub-items looks checked, not hot, as it does
    // outside panel menus.
    if (pButton->HasSubItems() && s.bChecked && !s.bDisabled && !pButton->IsQATMode()) {
        s.bHighlighted = FALSE;
        s.bInMenu = FALSE;
    }
    if (s.bDropped && !s.bInMenu) {
        s.bChecked = TRUE;
        s.bPressed = FALSE;
        s.bHighlighted = FALSE;
    }
    // Inside a panel menu a button keeps its checked look only when it asks
    // for it (its extra flag, which edits set).
    if (s.bInMenu && !pButton->GetExtraFlag()) s.bChecked = FALSE;
    return s;
}

// Frame of a plain button: 0 highlighted, 1 pressed, 2 checked, 3 checked
// and highlighted; -1 draws nothing.
int RibbonPlainButtonImage(const QelRibbonButtonState2007& s) {
    if (!s.bHighlighted && !s.bChecked) return -1;
    if (s.bPressed && s.bHighlighted) return 1;
    if (s.bChecked) return s.bHighlighted ? 3 : 2;
    return 0;
}

// Frame of a group button: 0 normal, 1 highlighted, 2 pressed, 3 checked,
// 4 checked and highlighted.
int RibbonGroupButtonImage(const QelRibbonButtonState2007& s) {
    if (s.bDisabled) return 0;
    if (s.bPressed) return s.bHighlighted ? 2 : s.bChecked ? 3 : 0;
    if (s.bChecked) return s.bHighlighted ? 4 : 3;
    return s.bHighlighted ? 1 : 0;
}

// Frames of a split button in a group: command part, then menu part.
struct RibbonSplitImages {
    int nCommand, nMenu;
};

RibbonSplitImages RibbonGroupSplitImages2007(const QelRibbonButtonState2007& s) {
    if (s.bDisabled) return {0, 0};
    if (s.bDropped && !s.bInMenu) return {s.bChecked ? 3 : 0, 3};
    RibbonSplitImages r = {s.bChecked ? 3 : 0, 0};
    if (s.bPressed && s.bCmdHot) {
        r = {2, 1};
    } else if (!s.bPressed && s.bHighlighted) {
        r.nCommand++;
        r.nMenu = 1;
    }
    return r;
}

RibbonSplitImages RibbonGroupSplitImages2010(const QelRibbonButtonState2007& s) {
    RibbonSplitImages r;
    if (s.bDisabled) {
        r = s.bChecked ? RibbonSplitImages{5, 4} : RibbonSplitImages{0, 0};
    } else if (s.bDropped && !s.bInMenu) {
        r = {s.bChecked ? 3 : 6, 3};
    } else if (s.bCmdHot || s.bMenuHot) {
        r.nCommand = s.bCmdHot ? (s.bChecked ? 4 : 1) : (s.bChecked ? 3 : 6);
        r.nMenu = s.bMenuHot ? 1 : 5;
    } else if (s.bFocused) {
        r = {6, 5};
    } else {
        r = {s.bChecked ? 3 : 0, s.bChecked && s.bHighlighted ? 5 : 0};
    }
    if (s.bPressed && s.bCmdHot) r.nCommand = 2;
    return r;
}

// Frames of a split button outside groups; -1 draws nothing.
RibbonSplitImages RibbonSplitImages2007(const QelRibbonButtonState2007& s) {
    if (s.bDropped && !s.bInMenu) return {s.bChecked ? 2 : 4, 2};
    RibbonSplitImages r = {s.bChecked ? 2 : -1, -1};
    if (s.bPressed) {
        if (s.bHighlighted) {
            r.nMenu = s.bChecked ? 2 : 0;
            r.nCommand = s.bCmdHot ? 1 : r.nMenu;
        } else {
            r.nMenu = r.nCommand;
        }
    } else {
        if (s.bHighlighted) r.nCommand = s.bChecked ? 3 : 0;
        r.nMenu = r.nCommand;
    }
    return r;
}

RibbonSplitImages RibbonSplitImages2010(const QelRibbonButtonState2007& s) {
    if (s.bDropped && !s.bInMenu) return {5, 2};
    RibbonSplitImages r = {s.bChecked ? 2 : s.bFocused ? 5 : -1, -1};
    if (!s.bCmdHot && !s.bMenuHot) {
        r.nMenu = s.bChecked ? 2 : s.bFocused ? 4 : -1;
    } else if (!s.bPressed) {
        r = s.bMenuHot ? RibbonSplitImages{s.bChecked ? 3 : 5, 0} : RibbonSplitImages{s.bChecked ? 3 : 0, 4};
    } else if (s.bCmdHot) {
        r = {1, 4};
    } else {
        r.nMenu = 4;
        if (s.bMenuHot) r.nCommand = s.bChecked ? 3 : 5;
    }
    return r;
}

// The renderer's left and right interior margins: its interior cell when it
// has one, else its corners.
CSize RibbonRendererSides(const CQelPControlRenderer& renderer) {
    const CQelPControlRendererInfo& params = renderer.GetParams();
    if (!params.m_rectInter.IsRectEmpty())
        return CSize(params.m_rectInter.left, params.m_rectImage.Width() - params.m_rectInter.right);
    return CSize(params.m_rectCorners.left, params.m_rectCorners.right);
}

// The group place of a buttons group's location: first, last, single or
// middle.
int RibbonGroupPlace(int nLocation) {
    switch (nLocation) {
    case 1: return CQelPVisualManager2007::RibbonGroupSingle;
    case 2: return CQelPVisualManager2007::RibbonGroupFirst;
    case 3: return CQelPVisualManager2007::RibbonGroupLast;
    default: return CQelPVisualManager2007::RibbonGroupMiddle;
    }
}

}  // namespace

void CQelPVisualManager2007::DrawCachedRenderer(CDC* pDC, CQelPControlRenderer& renderer, CQelPBitmapCache& cache,
                                                const CRect& rect, int nImage) {
    if (rect.IsRectEmpty() || !renderer.IsValid()) return;
    int nIndex = cache.FindSize(rect.Size());
    if (nIndex < 0) nIndex = cache.Cache(rect.Size(), renderer);
    CQelPBitmapCache::CBitmapCacheItem* pItem = cache.GetItem(nIndex);
    if (pItem != NULL)
        pItem->Draw(pDC, rect, nImage);
    else
        renderer.Draw(pDC, rect, nImage);
}

void CQelPVisualManager2007::DrawCachedRendererThreePart(CDC* pDC, CQelPControlRenderer& renderer,
                                                         CQelPBitmapCache& cache, const CRect& rect, int nImage) {
    if (rect.IsRectEmpty() || !renderer.IsValid()) return;
    const CSize size(renderer.GetParams().m_rectImage.Width(), rect.Height());
    int nIndex = cache.FindSize(size);
    if (nIndex < 0) nIndex = cache.AddCachedSize(rect.Height(), renderer);
    CQelPBitmapCache::CBitmapCacheItem* pItem = cache.GetItem(nIndex);
    if (pItem != NULL)
        pItem->DrawThreePart(pDC, rect, RibbonRendererSides(renderer), nImage);
    else
        renderer.Draw(pDC, rect, nImage);
}

COLORREF CQelPVisualManager2007::OnFillRibbonButton(CDC* pDC, CQelPRibbonButton* pButton) {
    if (!IsBitmapLookActive() || pDC == NULL || pButton == NULL)
        return CQelPVisualManagerXP::OnFillRibbonButton(pDC, pButton);

    const QelRibbonButtonState2007 s = ReadRibbonButtonState(pButton);

    if (pButton->IsKindOf(RUNTIME_CLASS(CQelPRibbonEdit))) {
        CRect rect = pButton->GetRect();
        rect.left = pButton->GetCommandRect().left;
        const COLORREF clrBack = GetRibbonButtonBackColor(NULL, s.bChecked || s.bHighlighted, FALSE, s.bDisabled);
        CQelPDrawManager(*pDC).DrawRect(rect, clrBack, QelNoColor);
        return QelNoColor;
    }

    BOOL bDrewBack = FALSE;
    if (pButton->GetLocationInGroup() != 0 && pButton->IsAlwaysDrawBorder()) {
        FillRibbonGroupButton(pDC, pButton, s);
        if (!pButton->GetMenuRect().IsRectEmpty()) return QelNoColor;
    } else if (pButton->IsDefaultPanelButton() && !pButton->IsQATMode() && pButton->GetParentMenuBar() == NULL) {
        return FillRibbonDefaultButton(pDC, pButton, s);
    } else if (!s.bDisabled && (s.bPressed || s.bChecked || s.bHighlighted || s.bDropped)) {
        bDrewBack = FillRibbonOtherButton(pDC, pButton, s);
        if (!pButton->GetMenuRect().IsRectEmpty()) return QelNoColor;
    }

    if (s.bDisabled) return m_RibbonBtnText.clrDisabled;
    if (bDrewBack) return m_RibbonBtnText.clrHighlighted;
    if (pButton->GetParentPanel() != NULL) return QelNoColor;
    const CWnd* pBar = pButton->GetParentRibbonBar();
    if (pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonStatusBar))) return m_clrStatusBarText;
    return m_RibbonBtnText.clrNormal;
}

void CQelPVisualManager2007::FillRibbonGroupButton(CDC* pDC, CQelPRibbonButton* pButton,
                                                   const QelRibbonButtonState2007& s) {
    const int nPlace = RibbonGroupPlace(pButton->GetLocationInGroup());
    const CRect rectMenu = pButton->GetMenuRect();
    if (rectMenu.IsRectEmpty()) {
        DrawCachedRenderer(pDC, m_ctrlRibbonBtnGroup[nPlace], m_cacheRibbonBtnGroup[nPlace], pButton->GetRect(),
                           RibbonGroupButtonImage(s));
        return;
    }
    // A single split button takes the first command part and the last menu
    // part; the parts are kept first, middle, last.
    const int nCommandRow = nPlace == RibbonGroupLast ? 2 : nPlace == RibbonGroupMiddle ? 1 : 0;
    const int nMenuRow = nPlace == RibbonGroupFirst ? 0 : nPlace == RibbonGroupMiddle ? 1 : 2;
    const RibbonSplitImages r = GetStyleType() > 19 ? RibbonGroupSplitImages2010(s) : RibbonGroupSplitImages2007(s);
    DrawCachedRenderer(pDC, m_ctrlRibbonBtnGroupMenu[nCommandRow][0], m_cacheRibbonBtnGroupMenu[nCommandRow][0],
                       pButton->GetCommandRect(), r.nCommand);
    DrawCachedRenderer(pDC, m_ctrlRibbonBtnGroupMenu[nMenuRow][1], m_cacheRibbonBtnGroupMenu[nMenuRow][1], rectMenu,
                       r.nMenu);
}

COLORREF CQelPVisualManager2007::FillRibbonDefaultButton(CDC* pDC, CQelPRibbonButton* pButton,
                                                         const QelRibbonButtonState2007& s) {
    // A collapsed panel of a context category takes its colour set's button.
    const CQelPRibbonCategory* pCategory = pButton->GetParentCategory();
    const int nColor = pCategory != NULL ? pCategory->GetContextColor() : 0;
    const BOOL bContext = nColor >= 1 && nColor <= RibbonContextColors;
    CQelPControlRenderer& renderer = bContext ? m_ContextColors[nColor - 1].m_ctrlBtnDefault : m_ctrlRibbonBtnDefault;
    CQelPBitmapCache& cache = bContext ? m_ContextColors[nColor - 1].m_cacheBtnDefault : m_cacheRibbonBtnDefault;
    int nImage = 0;
    if (s.bPressed)
        nImage = s.bHighlighted ? 2 : 0;
    else
        nImage = s.bHighlighted ? 1 : s.bChecked ? 2 : 0;
    if (s.bFocused && !s.bDropped && renderer.GetFrameCount() >= 4) nImage = 3;
    DrawCachedRendererThreePart(pDC, renderer, cache, pButton->GetRect(), nImage);
    return m_clrToolBarBtnTextHighlighted;
}

BOOL CQelPVisualManager2007::FillRibbonOtherButton(CDC* pDC, CQelPRibbonButton* pButton,
                                                   const QelRibbonButtonState2007& s) {
    const CRect rect = pButton->GetRect();
    const CRect rectMenu = pButton->GetMenuRect();
    if (!rectMenu.IsRectEmpty()) {
        const CRect rectCommand = pButton->GetCommandRect();
        // The menu part lies below the command part of a large split button.
        CQelPControlRenderer* parts = rectMenu.top >= rectCommand.bottom ? m_ctrlRibbonBtnMenuV : m_ctrlRibbonBtnMenuH;
        const RibbonSplitImages r = GetStyleType() > 19 ? RibbonSplitImages2010(s) : RibbonSplitImages2007(s);
        if (r.nCommand >= 0) parts[0].Draw(pDC, rectCommand, r.nCommand);
        if (r.nMenu >= 0) parts[1].Draw(pDC, rectMenu, r.nMenu);
        return FALSE;
    }
    const int nImage = RibbonPlainButtonImage(s);
    if (nImage < 0) return FALSE;
    const int cyImage = m_ctrlRibbonBtnNormal[0].GetParams().m_rectImage.Height();
    const BOOL bBig = m_ctrlRibbonBtnNormal[1].IsValid() && 2 * rect.Height() > 3 * cyImage;
    m_ctrlRibbonBtnNormal[bBig ? 1 : 0].Draw(pDC, rect, nImage);
    return TRUE;
}

void CQelPVisualManager2007::OnDrawRibbonButtonBorder(CDC* pDC, CQelPRibbonButton* pButton) {
    if (!IsBitmapLookActive() || pDC == NULL || pButton == NULL) {
        CQelPVisualManagerXP::OnDrawRibbonButtonBorder(pDC, pButton);
        return;
    }
    if (!pButton->IsKindOf(RUNTIME_CLASS(CQelPRibbonEdit))) return;
    COLORREF clrFrame = m_clrRibbonEditBorder;
    if (pButton->IsDisabled())
        clrFrame = m_clrRibbonEditBorderDisabled;
    else if (pButton->IsDroppedDown())
        clrFrame = m_clrRibbonEditBorderPressed;
    else if (pButton->IsHighlighted() || pButton->IsFocused())
        clrFrame = m_clrRibbonEditBorderHighlighted;
    CRect rect = pButton->GetRect();
    rect.left = pButton->GetCommandRect().left;
    DrawStyleFrame(pDC, rect, clrFrame);
}

COLORREF CQelPVisualManager2007::OnFillRibbonRecentFileButton(CDC* pDC, CQelPBaseRibbonElement* pButton, int& nState) {
    CQelPRibbonButton* pRibbonButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pButton);
    if (!IsBitmapLookActive() || pDC == NULL || pRibbonButton == NULL)
        return CQelPVisualManagerXP::OnFillRibbonRecentFileButton(pDC, pButton, nState);
    nState = 1;
    // An item without a pin tracks no parts: under the mouse it is hot whole.
    const BOOL bMenuHot = pRibbonButton->IsMenuAreaHighlighted();
    if (pRibbonButton->IsFocused() || (pRibbonButton->IsHighlighted() && !bMenuHot))
        m_ctrlRibbonBtnNormal[0].Draw(pDC, pRibbonButton->GetRect(), 0);
    else if (bMenuHot)
        m_ctrlRibbonBtnNormal[0].Draw(pDC, pRibbonButton->GetMenuRect(), 0);
    return QelNoColor;
}

void CQelPVisualManager2007::OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    if (!IsBitmapLookActive()) CQelPVisualManagerXP::OnDrawRibbonRecentFileButtonBorder(pDC, pButton);
}

void CQelPVisualManager2007::OnDrawRibbonMenuCheckFrame(CDC* pDC, CQelPBaseRibbonElement* pButton, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManagerXP::OnDrawRibbonMenuCheckFrame(pDC, pButton, rect);
        return;
    }
    m_ctrlMenuItemBack.Draw(pDC, rect, 0);
}

void CQelPVisualManager2007::OnDrawRibbonDefaultPanelButtonFrame(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    if (!IsBitmapLookActive() || pDC == NULL || pButton == NULL || !m_ctrlRibbonBtnDefaultIcon.IsValid()) {
        CQelPVisualManager2003::OnDrawRibbonDefaultPanelButtonFrame(pDC, pButton);
        return;
    }
    CRect rect = pButton->GetRect();
    rect.left = rect.right - m_ctrlRibbonBtnDefaultIcon.GetParams().m_rectImage.Width();
    m_ctrlRibbonBtnDefaultIcon.Draw(pDC, rect, 0);
    CRect rectShadow = rect;
    rectShadow.OffsetRect(0, 1);
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rectShadow, CQelPMenuImages::ImageWhite);
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rect, CQelPMenuImages::ImageBlack);
}

void CQelPVisualManager2007::OnDrawRibbonDefaultPanelButton(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    CQelPRibbonButton* pRibbonButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pButton);
    if (!IsBitmapLookActive() || pDC == NULL || pRibbonButton == NULL) {
        CQelPVisualManager2003::OnDrawRibbonDefaultPanelButton(pDC, pButton);
        return;
    }
    const CRect rect = pButton->GetRect();
    const BOOL bPressed = pButton->IsPressed(), bHighlighted = pButton->IsHighlighted();
    if (pButton->GetParentMenuBar() != NULL) {
        m_ctrlRibbonBtnPush.Draw(pDC, rect, bPressed ? 2 : bHighlighted ? 1 : 0);
    } else {
        OnFillRibbonButton(pDC, pRibbonButton);
        if (!pButton->IsQATMode()) {
            // The frame behind the panel's large image, a little wider.
            if (m_ctrlRibbonBtnDefaultIcon.IsValid()) {
                const CSize sizeImage = pButton->GetImageSize(FALSE);
                const int cx = sizeImage.cx + 22;
                const int xLeft = rect.CenterPoint().x - cx / 2;
                m_ctrlRibbonBtnDefaultIcon.Draw(
                    pDC, CRect(xLeft, rect.top + 3, xLeft + cx, rect.top + 25 + sizeImage.cy), 0);
            }
        } else if (m_ctrlRibbonBtnDefaultQAT.IsValid()) {
            int nImage = 0;
            if (pButton->IsDroppedDown())
                nImage = 2;
            else if (bPressed)
                nImage = bHighlighted ? 2 : 0;
            else
                nImage = bHighlighted || pButton->IsFocused() ? 1 : 0;
            m_ctrlRibbonBtnDefaultQAT.Draw(pDC, rect, nImage);
        } else if (m_ctrlRibbonBtnDefaultQATIcon.IsValid()) {
            // Along the bottom, a pixel in from each side; half the button
            // when it is lower than the image.
            const int cyImage = m_ctrlRibbonBtnDefaultQATIcon.GetParams().m_rectImage.Height();
            CRect rectIcon = rect;
            rectIcon.DeflateRect(1, 0);
            rectIcon.top = rect.Height() < cyImage ? rect.bottom - rect.Height() / 2 : rect.bottom - cyImage;
            m_ctrlRibbonBtnDefaultQATIcon.Draw(pDC, rectIcon, 0);
        }
    }
    OnDrawRibbonDefaultPanelButtonImage(pDC, pButton);
}

void CQelPVisualManager2007::OnDrawDropDownArrow(CDC* pDC, CRect rect, BOOL bDisabled) {
    if (!IsBitmapLookActive() || pDC == NULL || m_RibbonBtnDefaultImage.GetCount() == 0) {
        CQelPVisualManagerXP::OnDrawDropDownArrow(pDC, rect, bDisabled);
        return;
    }
    m_RibbonBtnDefaultImage.DrawEx(pDC, rect, bDisabled ? 1 : 0, 1, 1);
}

COLORREF CQelPVisualManager2007::GetRibbonButtonBackColor(CWnd* pEditWnd, BOOL bHighlighted, BOOL bFlag,
                                                          BOOL bDisabled) {
    if (!IsBitmapLookActive())
        return CQelPVisualManagerXP::GetRibbonButtonBackColor(pEditWnd, bHighlighted, bFlag, bDisabled);
    if (bDisabled) return m_clrRibbonEdit[2];
    return bHighlighted ? m_clrRibbonEdit[1] : m_clrRibbonEdit[0];
}

COLORREF CQelPVisualManager2007::GetRibbonElementTextColor(CQelPBaseRibbonElement* pElement, BOOL bDisabled) {
    if (!IsBitmapLookActive()) return CQelPVisualManagerXP::GetRibbonElementTextColor(pElement, bDisabled);
    return bDisabled ? m_RibbonBtnText.clrDisabled : m_RibbonBtnText.clrNormal;
}

COLORREF CQelPVisualManager2007::GetRibbonQuickAccessToolbarTextColor(BOOL bDisabled) {
    if (!IsBitmapLookActive()) return CQelPVisualManagerXP::GetRibbonElementTextColor(NULL, bDisabled);
    return bDisabled ? m_RibbonCategoryTabText.clrDisabled : m_RibbonCategoryTabText.clrNormal;
}

void CQelPVisualManager2007::OnDrawRibbonMenuFrame(CDC* pDC, CQelPBaseRibbonElement* pElement) {
    if (!IsBitmapLookActive()) CQelPVisualManager2003::OnDrawRibbonMenuFrame(pDC, pElement);
}

BOOL CQelPVisualManager2007::IsInRibbonStatusBarExtendedArea(const CQelPRibbonStatusBar* pBar,
                                                             const CQelPBaseRibbonElement* pElement) {
    if (pElement == NULL) return FALSE;
    if (pBar == NULL) pBar = DYNAMIC_DOWNCAST(CQelPRibbonStatusBar, pElement->GetParentRibbonBar());
    CRect rectArea;
    if (pBar == NULL || !pBar->GetExtendedArea(rectArea)) return FALSE;
    return rectArea.PtInRect(pElement->GetRect().CenterPoint());
}

COLORREF CQelPVisualManager2007::GetRibbonLinkTextColor(CQelPBaseRibbonElement* pLink, BOOL bHighlighted,
                                                        BOOL bDisabled) {
    const COLORREF clrBase = CQelPVisualManager2003::GetRibbonLinkTextColor(pLink, bHighlighted, bDisabled);
    if (!IsBitmapLookActive() || bDisabled) return clrBase;
    const int nState = bHighlighted ? 1 : 0;
    COLORREF clr = m_clrRibbonHyperlink[nState];
    const BOOL bStatusColors =
        m_clrRibbonStatusbarHyperlink[0] != QelNoColor && m_clrRibbonStatusbarHyperlink[1] != QelNoColor;
    // On a ribbon status bar, outside its extended area, the status bar pair.
    if (bStatusColors && pLink != NULL && pLink->IsOnStatusBar() && !IsInRibbonStatusBarExtendedArea(NULL, pLink))
        clr = m_clrRibbonStatusbarHyperlink[nState];
    return clr != QelNoColor ? clr : clrBase;
}
