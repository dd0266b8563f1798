// CQelPVisualManager2007: the popup menus' smaller parts drawn from the
// style: the system buttons of a maximised MDI child in the menu bar, the
// tear-off caption, the resize bar, the scroll buttons, the image column of
// rarely used items, and the show-all item and its height. Outside the
// bitmap look, and where the one image a part needs is missing, each is the
// inherited look's.
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPToolBar.h"
#include "CQelPVisualManager2007.h"
#include "QelGlobalData.h"

namespace {

// The toolbar button flags a menu system button's style carries.
const UINT kMenuButtonPressed2007 = 0x20000;
const UINT kMenuButtonDisabled2007 = 0x40000;

// The DrawEx alignments.
const int kAlignNear2007 = 0;
const int kAlignCentre2007 = 1;
const int kAlignFar2007 = 2;

// The resize bar's kinds: both directions, both with the bar on top.
const int kResizeBoth2007 = 1;
const int kResizeBothTop2007 = 3;

// The show-all item's margin above and below its image.
const int kShowAllMargin2007 = 3;

}  // namespace

int CQelPVisualManager2007::GetMenuSystemButtonBackImage(UINT nStyle, BOOL bHighlighted) {
    if ((nStyle & kMenuButtonDisabled2007) != 0 || !bHighlighted) return -1;
    return (nStyle & kMenuButtonPressed2007) != 0 ? 1 : 0;
}

void CQelPVisualManager2007::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle,
                                                    BOOL bHighlighted) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManagerXP::OnDrawMenuSystemButton(pDC, rect, uiSystemCommand, nStyle, bHighlighted);
        return;
    }
    const int nSet =
        (IsSmallSystemButtons() && m_SysBtnClose[SysButtonsSmall].GetCount() > 0) ? SysButtonsSmall : SysButtonsNormal;
    CQelPToolBarImages* pGlyphs = NULL;
    switch (uiSystemCommand) {
    case SC_MINIMIZE: pGlyphs = &m_SysBtnMinimize[nSet]; break;
    case SC_CLOSE: pGlyphs = &m_SysBtnClose[nSet]; break;
    case SC_RESTORE: pGlyphs = &m_SysBtnRestore[nSet]; break;
    default: return;
    }
    const int nBack = GetMenuSystemButtonBackImage(nStyle, bHighlighted);
    if (nBack >= 0 && m_ctrlRibbonBtnNormal[0].IsValid()) m_ctrlRibbonBtnNormal[0].Draw(pDC, rect, nBack);
    const CSize sizeGlyph = pGlyphs->GetImageSize();
    const int nRow = (nStyle & kMenuButtonDisabled2007) != 0 ? 3 : 0;
    pGlyphs->DrawEx(pDC, rect, 0, kAlignCentre2007, kAlignCentre2007,
                    CRect(0, nRow * sizeGlyph.cy, sizeGlyph.cx, (nRow + 1) * sizeGlyph.cy));
}

void CQelPVisualManager2007::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) {
    if (!IsBitmapLookActive() || pDC == NULL || m_ToolBarTear.GetCount() == 0) {
        CQelPVisualManager2003::OnDrawTearOffCaption(pDC, rect, bIsActive);
        return;
    }
    if (brBarBackground.GetSafeHandle() != NULL) pDC->FillRect(rect, &brBarBackground);
    if (bIsActive) m_ctrlMenuHighlighted[0].Draw(pDC, rect, 0);
    m_ToolBarTear.DrawEx(pDC, rect, 0, kAlignCentre2007, kAlignCentre2007);
}

void CQelPVisualManager2007::OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) {
    CQelPToolBarImages& icon = nResizeFlags == kResizeBoth2007      ? m_PopupResizeBar_HV
                               : nResizeFlags == kResizeBothTop2007 ? m_PopupResizeBar_HVT
                                                                    : m_PopupResizeBar_V;
    if (!IsBitmapLookActive() || pDC == NULL || !m_ctrlPopupResizeBar.IsValid() || icon.GetCount() == 0) {
        CQelPVisualManagerXP::OnDrawMenuResizeBar(pDC, rect, nResizeFlags);
        return;
    }
    m_ctrlPopupResizeBar.Draw(pDC, rect, 0);
    if (nResizeFlags == kResizeBoth2007)
        icon.DrawEx(pDC, rect, 0, kAlignFar2007, kAlignFar2007);
    else if (nResizeFlags == kResizeBothTop2007)
        icon.DrawEx(pDC, rect, 0, kAlignFar2007, kAlignNear2007);
    else
        icon.DrawEx(pDC, rect, 0, kAlignCentre2007, kAlignCentre2007);
}

void CQelPVisualManager2007::OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlighted,
                                                    BOOL bIsPressed, BOOL bIsDisabled) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManagerXP::OnDrawMenuScrollButton(pDC, rect, bIsScrollDown, bIsHighlighted, bIsPressed, bIsDisabled);
        return;
    }
    CQelPControlRenderer& renderer =
        (bIsScrollDown && m_ctrlMenuScrollBtn[1].IsValid()) ? m_ctrlMenuScrollBtn[1] : m_ctrlMenuScrollBtn[0];
    rect.top--;
    renderer.Draw(pDC, rect, bIsHighlighted ? 1 : 0);
    CQelPMenuImages::DrawCentered(pDC, bIsScrollDown ? CQelPMenuImages::IdArrowDown : CQelPMenuImages::IdArrowUp, rect);
}

void CQelPVisualManager2007::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL || m_brMenuRarely.GetSafeHandle() == NULL) {
        CQelPVisualManager2003::OnHighlightRarelyUsedMenuItems(pDC, rect);
        return;
    }
    SIZE sizeImage = {0, 0};
    CQelPToolBar::GetMenuImageSize(sizeImage);
    rect.left--;
    rect.right = rect.left + 2 * GetMenuImageMargin() + sizeImage.cx + 2;
    pDC->FillRect(rect, &m_brMenuRarely);
}

int CQelPVisualManager2007::GetShowAllMenuItemsHeight(CDC* pDC, const CSize& sizeDefault) {
    if (!IsBitmapLookActive() || !m_ctrlMenuItemShowAll.IsValid())
        return CQelPVisualManager2003::GetShowAllMenuItemsHeight(pDC, sizeDefault);
    return m_ctrlMenuItemShowAll.GetParams().m_rectImage.Height() + 2 * g_QelGlobalUtils.ScaleByDPI(kShowAllMargin2007);
}

void CQelPVisualManager2007::OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int nState) {
    if (!IsBitmapLookActive() || pDC == NULL || !m_ctrlMenuItemShowAll.IsValid()) {
        CQelPVisualManager2003::OnDrawShowAllMenuItems(pDC, rect, nState);
        return;
    }
    m_ctrlMenuItemShowAll.FillInterior(pDC, rect, 1, 1, nState == 2 ? 1 : 0);
}
