// CQelPVisualManager2007: docking captions, caption bars, mini frame
// captions and the border of a floating tasks pane, the outlook bar's
// scroll buttons, splitter, pane caption and its caption buttons' text
// colours, and the tasks pane's scroll
// buttons, group captions and separator tasks. Docking and mini frame captions take
// the system's caption colours in a gentle gradient; caption bars their own
// colour (or the face colour) lightened downwards; the outlook bar and the
// tasks pane draw from the style's images where it has them. Outside the
// bitmap look each is the inherited look's.
#include <algorithm>

#include "CQelPBaseToolBar.h"
#include "CQelPCaptionBar.h"
#include "CQelPDockingControlBar.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPTaskPaneMiniFrameWnd.h"
#include "CQelPTasksPane.h"
#include "CQelPTasksPaneGroup.h"
#include "CQelPTasksPaneTask.h"
#include "CQelPVisualManager2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelTasksPaneParts.h"

namespace {

// The caption gradients: the active caption darkens to this share of its
// colour, the inactive one starts lightened to this share.
const int kActiveCaptionEnd2007 = 95;
const int kInactiveCaptionStart2007 = 115;

// A caption bar of its own colour: lightened downwards, framed darker.
const int kCaptionBarLight2007 = 150;
const int kCaptionBarFrame2007 = 80;

// Fills a caption with the system's caption colours; the caption text
// colour of the state.
COLORREF FillSystemCaption2007(CDC* pDC, const CRect& rect, BOOL bActive) {
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPDrawManager dm(*pDC);
    if (bActive)
        dm.FillGradient(rect, gd.clrActiveCaption,
                        CQelPDrawManager::ScaleColorPercent(gd.clrActiveCaption, kActiveCaptionEnd2007), TRUE);
    else
        dm.FillGradient(rect, CQelPDrawManager::ScaleColorPercent(gd.clrInactiveCaption, kInactiveCaptionStart2007),
                        gd.clrInactiveCaption, TRUE);
    return bActive ? gd.clrCaptionText : gd.clrInactiveCaptionText;
}

}  // namespace

COLORREF CQelPVisualManager2007::OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive,
                                                         CRect rectCaption, CRect rectButtons) {
    if (!IsBitmapLookActive() || pDC == NULL || pBar == NULL || pBar->IsDialogControl())
        return CQelPVisualManager2003::OnFillDockingBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
    // The outline in the face colour, open at the bottom; the gradient inside
    // reaches two pixels below the caption.
    const CRect& r = rectCaption;
    CPen pen(PS_SOLID, 1, g_QelGlobalData.clrThemeFace);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(r.left, r.bottom + 2);
    pDC->LineTo(r.left, r.top);
    pDC->MoveTo(r.left + 1, r.top);
    pDC->LineTo(r.right - 1, r.top);
    pDC->MoveTo(r.right - 1, r.top + 1);
    pDC->LineTo(r.right - 1, r.bottom + 2);
    pDC->SelectObject(pOldPen);
    return FillSystemCaption2007(pDC, CRect(r.left + 1, r.top + 1, r.right - 1, r.bottom + 2), bActive);
}

COLORREF CQelPVisualManager2007::GetCaptionBarTextColor(CQelPCaptionBar* pBar) {
    if (!IsBitmapLookActive() || pBar == NULL) return CQelPVisualManager2003::GetCaptionBarTextColor(pBar);
    return pBar->IsMessageBarMode() ? m_clrCaptionBarTextMsg : m_clrCaptionBarText;
}

void CQelPVisualManager2007::OnDrawCaptionBarBackground(CDC* pDC, CQelPCaptionBar* pBar, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL || pBar == NULL) {
        CQelPVisualManagerXP::OnDrawCaptionBarBackground(pDC, pBar, rect);
        return;
    }
    const COLORREF clr = pBar->m_clrBarBackground;
    const BOOL bOwn = clr != QelNoColor;
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, bOwn ? clr : g_QelGlobalData.clrThemeFace,
                    bOwn ? CQelPDrawManager::ScaleColorPercent(clr, kCaptionBarLight2007) : RGB(255, 255, 255), TRUE);
    const COLORREF clrFrame =
        bOwn ? CQelPDrawManager::ScaleColorPercent(clr, kCaptionBarFrame2007) : g_QelGlobalData.clrThemeDkShadow;
    pDC->Draw3dRect(rect, clrFrame, clrFrame);
}

COLORREF CQelPVisualManager2007::OnFillCaptionBarButton(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL bPressed,
                                                        BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDownArrow,
                                                        BOOL bIsSysButton) {
    const COLORREF clrText = CQelPVisualManagerXP::OnFillCaptionBarButton(pDC, pBar, rect, bPressed, bHighlighted,
                                                                          bDisabled, bHasDropDownArrow, bIsSysButton);
    if (!IsBitmapLookActive() || pBar == NULL || !pBar->IsMessageBarMode() || bHighlighted) return clrText;
    return bIsSysButton ? m_clrMenuBarBtnText : m_clrMenuText;
}

COLORREF CQelPVisualManager2007::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd,
                                                        BOOL bActive) {
    if (!IsBitmapLookActive() || pDC == NULL || pFrameWnd == NULL)
        return CQelPVisualManagerXP::OnFillMiniFrameCaption(pDC, rect, pFrameWnd, bActive);
    if (DYNAMIC_DOWNCAST(CQelPBaseToolBar, pFrameWnd->GetControlBar()) != NULL) {
        pDC->FillRect(rect, &g_QelGlobalData.brInactiveCaption);
        return g_QelGlobalData.clrInactiveCaptionText;
    }
    return FillSystemCaption2007(pDC, rect, bActive);
}

COLORREF CQelPVisualManager2007::OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                           COLORREF& clrText) {
    if (!IsBitmapLookActive() || pDC == NULL)
        return CQelPVisualManager2003::OnFillOutlookScrollButton(pDC, rect, bHighlighted, bPressed, clrText);
    if (m_ctrlOutlookWndPageBtn.IsValid()) {
        m_ctrlOutlookWndPageBtn.Draw(pDC, rect, bPressed ? (bHighlighted ? 3 : 2) : (bHighlighted ? 1 : 0));
    } else {
        COLORREF clr1 = clrBarGradientDark, clr2 = clrBarGradientLight;
        if (bPressed && bHighlighted) {
            clr1 = clrHighlightDnGradientDark;
            clr2 = clrHighlightDnGradientLight;
        } else if (bPressed) {
            clr1 = clrHighlightCheckedGradientLight;
            clr2 = clrHighlightCheckedGradientDark;
        } else if (bHighlighted) {
            clr1 = clrHighlightGradientDark;
            clr2 = clrHighlightGradientLight;
        }
        CQelPDrawManager dm(*pDC);
        dm.FillGradient(rect, clr1, clr2, TRUE);
    }
    clrText = m_clrOutlookPageText[bPressed ? 2 : bHighlighted ? 1 : 0];
    return clrText;
}

void CQelPVisualManager2007::OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawOutlookScrollButtonBorder(pDC, rect, bHighlighted, bPressed);
        return;
    }
    pDC->Draw3dRect(rect, g_QelGlobalData.clrBtnHilite, clrToolBarBottomLine);
}

void CQelPVisualManager2007::OnDrawOutlookBarSplitter(CDC* pDC, CRect rect) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawOutlookBarSplitter(pDC, rect);
        return;
    }
    if (m_ctrlOutlookWndBar.IsValid()) {
        m_ctrlOutlookWndBar.Draw(pDC, rect, 0);
        return;
    }
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, m_clrCaptionBarGradientDark, m_clrCaptionBarGradientLight, TRUE);
    if (m_ToolBarTear.GetCount() > 0) {
        CRect rectTear = rect;
        rectTear.OffsetRect(0, 1);
        m_ToolBarTear.DrawEx(pDC, rectTear, 0, 1, 1);
    }
    CPen pen(PS_SOLID, 1, clrToolBarBottomLine);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right, rect.top);
    pDC->MoveTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.right, rect.bottom - 1);
    pDC->SelectObject(pOldPen);
}

void CQelPVisualManager2007::OnFillOutlookCaption(CDC* pDC, CRect rect, COLORREF& clrText) {
    CQelPVisualManager2003::OnFillOutlookCaption(pDC, rect, clrText);
    if (IsBitmapLookActive()) clrText = m_clrOutlookCaptionText;
}

COLORREF CQelPVisualManager2007::OnDrawOutlookCaptionButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                            BOOL bEnabled) {
    const COLORREF clrText =
        CQelPVisualManager2003::OnDrawOutlookCaptionButton(pDC, rect, bHighlighted, bPressed, bEnabled);
    if (!IsBitmapLookActive() || bHighlighted || bPressed) return clrText;
    return bEnabled ? m_clrOutlookCaptionText : m_clrMenuBarBtnText;
}

void CQelPVisualManager2007::OnDrawTasksPaneScrollButton(CDC* pDC, const RECT* pRect, int nBorderSize, int nImageId,
                                                         BOOL bHighlighted) {
    if (!IsBitmapLookActive() || pDC == NULL || pRect == NULL) {
        CQelPVisualManager2003::OnDrawTasksPaneScrollButton(pDC, pRect, nBorderSize, nImageId, bHighlighted);
        return;
    }
    CRect rect = *pRect;
    rect.top--;
    m_ctrlTaskScrollBtn.Draw(pDC, rect, bHighlighted ? 1 : 0);
    CQelPMenuImages::DrawCentered(pDC, nImageId, *pRect, CQelPMenuImages::ImageBlack);
}

void CQelPVisualManager2007::OnDrawMiniFrameBorder(CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                                   CRect rectBorderSize) {
    if (!IsBitmapLookActive() || pDC == NULL || pFrameWnd == NULL ||
        !pFrameWnd->IsKindOf(RUNTIME_CLASS(CQelPTaskPaneMiniFrameWnd))) {
        CQelPVisualManagerXP::OnDrawMiniFrameBorder(pDC, pFrameWnd, rectBorder, rectBorderSize);
        return;
    }
    CQelPVisualManager2007::OnDrawFloatingToolbarBorder(pDC, NULL, rectBorder, rectBorderSize);
}

void CQelPVisualManager2007::OnDrawTask(CDC* pDC, CQelPTasksPaneTask* pTask, CImageList* pIcons, BOOL bHighlighted,
                                        BOOL bSelected) {
    if (!IsBitmapLookActive() || pDC == NULL || pTask == NULL || !pTask->m_bIsSeparator) {
        CQelPVisualManager2003::OnDrawTask(pDC, pTask, pIcons, bHighlighted, bSelected);
        return;
    }
    CRect rect = pTask->m_rect;
    rect.top += rect.Height() / 2;
    rect.bottom = rect.top + 1;
    CQelPDrawManager(*pDC).FillSplitGradient(rect, clrTaskGroupAreaLight, clrTaskGroupBorder, clrTaskGroupBorder,
                                             clrTaskGroupAreaLight, FALSE, 50);
}

void CQelPVisualManager2007::OnDrawTasksGroupCaption(CDC* pDC, CQelPTasksPaneGroup* pGroup, BOOL bHighlighted,
                                                     BOOL bSelected, BOOL bCanCollapse) {
    if (!IsBitmapLookActive() || pDC == NULL || pGroup == NULL) {
        CQelPVisualManager2003::OnDrawTasksGroupCaption(pDC, pGroup, bHighlighted, bSelected, bCanCollapse);
        return;
    }
    using namespace QelTasksPaneLook;
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPTasksPane* pPane = pGroup->GetPane();
    const BOOL bToolBox = pPane != NULL && pPane->IsToolBox();
    const CRect& r = pGroup->m_rect;
    CQelPDrawManager dm(*pDC);
    CRect rectCaption = r;
    int xBoxEnd = -1;  // the text's left after the expanding box, -1 without one
    COLORREF clrText = gd.clrThemeText;

    if (bToolBox) {
        const COLORREF clrLight = CQelPDrawManager::ScaleColorPercent(clrToolBarGradientDark, 105);
        const COLORREF clrDeep = CQelPDrawManager::ScaleColorPercent(clrToolBarGradientDark, 120);
        rectCaption.DeflateRect(1, 1);
        rectCaption.bottom--;
        dm.FillGradient(rectCaption, clrLight, clrDeep, TRUE);
        const COLORREF clrOldBack = pDC->GetBkColor();
        pDC->FillSolidRect(r.left + 1, r.bottom - 1, r.Width() - 2, 1, clrDeep);
        pDC->SetBkColor(clrOldBack);
        if (bCanCollapse) {
            const int g = g_QelGlobalUtils.ScaleByDPI(9);
            const int left = r.left + kExpandingBoxMargin, top = r.top + (r.Height() - g) / 2;
            OnDrawExpandingBox(pDC, CRect(left, top, left + g, top + g), !pGroup->m_bIsCollapsed, gd.clrThemeText);
            xBoxEnd = left + g + kExpandingBoxMargin;
        }
        pDC->Draw3dRect(r, clrTaskGroupBorder, clrTaskGroupBorder);
    } else {
        const int nKind = pGroup->m_bIsSpecial ? TaskGroupSpecial : TaskGroupNormal;
        COLORREF clrDark = pGroup->m_bIsSpecial ? clrTaskGroupCaptionSpecDark : clrTaskGroupCaptionDark;
        COLORREF clrLight = pGroup->m_bIsSpecial ? clrTaskGroupCaptionSpecLight : clrTaskGroupCaptionLight;
        if (bHighlighted) {
            clrDark = m_clrTaskCaptionHighlightedDark[nKind];
            clrLight = m_clrTaskCaptionHighlightedLight[nKind];
        }
        if (m_nType < 20)
            dm.FillGradient(r, clrLight, clrDark, TRUE);
        else
            dm.FillSplitGradient(r, clrDark, clrLight, clrLight, clrDark, FALSE, 50);
        CRect rectFrame = r;
        rectFrame.bottom++;
        pDC->Draw3dRect(rectFrame, clrTaskGroupBorder, clrTaskGroupBorder);
        if (bCanCollapse && bHighlighted)
            clrText =
                pGroup->m_clrTextHot != QelNoColor ? pGroup->m_clrTextHot : m_clrTaskCaptionTextHighlighted[nKind];
        else
            clrText = pGroup->m_clrText != QelNoColor ? pGroup->m_clrText : m_clrTaskCaptionText[nKind];
    }

    const BOOL bIcon = pGroup->m_hIcon != NULL && pGroup->m_sizeIcon.cx < r.Width() - r.Height();
    if (bIcon) OnDrawTasksGroupIcon(pDC, pGroup, kCaptionIconGap, bHighlighted, bSelected, bCanCollapse);

    const int nHorzMargin = Metric(pPane, QelTasksCaptionTextIndent, m_nGroupCaptionHorzOffset);
    CRect rectText = rectCaption;
    rectText.left = xBoxEnd >= 0 ? xBoxEnd
                                 : rectCaption.left + kCaptionIconGap +
                                       (bIcon ? pGroup->m_sizeIcon.cx + kCaptionIconGap : nHorzMargin);
    rectText.top += Metric(pPane, QelTasksCaptionVertOffset, m_nGroupCaptionVertOffset);
    rectText.right = std::max(rectCaption.right - (bCanCollapse ? r.Height() : nHorzMargin), rectText.left);
    QelBaseLook::DrawTextIn(pDC, const_cast<CFont*>(&gd.fontBold), clrText, pGroup->m_strName, rectText,
                            DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);

    if (bToolBox || !bCanCollapse || pGroup->m_strName.IsEmpty()) return;
    const CSize sizeGlyph = CQelPMenuImages::Size();
    const int h = r.Height();
    const int x = std::max((int)(r.right - (h + 1) / 2 - (sizeGlyph.cx + 1) / 2), (int)rectText.left);
    const int y = std::max((int)(r.bottom - (h + 1) / 2 - (sizeGlyph.cy + 1) / 2), (int)r.top);
    const CRect rectGlyph(x, y, x + sizeGlyph.cx, y + sizeGlyph.cy);
    if (rectGlyph.right > r.right || rectGlyph.bottom > r.bottom) return;
    if (bHighlighted) pDC->Draw3dRect(rectGlyph, gd.clrWindow, gd.clrThemeShadow);
    CQelPMenuImages::Draw(pDC, pGroup->m_bIsCollapsed ? kExpandGlyph : kCollapseGlyph, rectGlyph.TopLeft(), 0);
}
