// CQelPVisualManager2003, tasks pane: the pane and group interiors in the
// scheme's gradients, group captions with a rounded top-left corner (a
// toolbox's with the expanding box), the group border, separator tasks,
// scroll buttons and the expanding box of the TREEVIEW visual style. In the XP fallback the XP look's rows apply.
#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPTasksPane.h"
#include "CQelPTasksPaneGroup.h"
#include "CQelPTasksPaneTask.h"
#include "CQelPVisualManager2003.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelTasksPaneParts.h"
#include "QelThemeParts.h"

using namespace QelBaseLook;
using namespace QelTasksPaneLook;

namespace {

// The menu glyphs at the right of a toolbox caption: expanded and collapsed.
const int k2003ToolBoxExpandedGlyph = 0;
const int k2003ToolBoxCollapsedGlyph = 7;

}  // namespace

void CQelPVisualManager2003::OnFillTasksPaneBackground(CDC* pDC, CRect rect) {
    if (pDC == NULL || IsXPFallback()) {
        CQelPVisualManagerXP::OnFillTasksPaneBackground(pDC, rect);
        return;
    }
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, clrTaskPaneGradientDark, clrTaskPaneGradientLight, TRUE);
}

void CQelPVisualManager2003::OnDrawTasksGroupCaption(CDC* pDC, CQelPTasksPaneGroup* pGroup, BOOL bHighlighted,
                                                     BOOL bSelected, BOOL bCanCollapse) {
    if (pDC == NULL || pGroup == NULL || IsXPFallback()) {
        CQelPVisualManagerXP::OnDrawTasksGroupCaption(pDC, pGroup, bHighlighted, bSelected, bCanCollapse);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPTasksPane* pPane = pGroup->GetPane();
    const BOOL bToolBox = pPane != NULL && pPane->IsToolBox();
    const CRect& r = pGroup->m_rect;
    CQelPDrawManager dm(*pDC);
    int xText = r.left + Metric(pPane, QelTasksCaptionTextIndent, m_nGroupCaptionHorzOffset);

    if (bToolBox) {
        const COLORREF clrDeep = CQelPDrawManager::ScaleColorPercent(clrToolBarGradientDark, 120);
        pDC->FillSolidRect(r, clrDeep);
        CRect rectInner = r;
        rectInner.DeflateRect(1, 1);
        dm.FillGradient(rectInner, CQelPDrawManager::ScaleColorPercent(clrToolBarGradientDark, 105), clrDeep, TRUE);
        if (bCanCollapse) {
            const int g = g_QelGlobalUtils.ScaleByDPI(9);
            const int left = r.left + kExpandingBoxMargin, top = r.top + (r.Height() - g) / 2;
            OnDrawExpandingBox(pDC, CRect(left, top, left + g, top + g), !pGroup->m_bIsCollapsed, gd.clrThemeText);
            xText = left + g + kExpandingBoxMargin;
        }
    } else {
        // A rounded top-left corner; the caller's clip region comes back.
        const POINT pts[7] = {{r.left, r.bottom},      {r.left, r.top + 4}, {r.left + 1, r.top + 2},
                              {r.left + 2, r.top + 1}, {r.left + 4, r.top}, {r.right, r.top},
                              {r.right, r.bottom}};
        ScopedClipRegion clip(pDC);
        CRgn rgn;
        rgn.CreatePolygonRgn(const_cast<POINT*>(pts), 7, WINDING);
        pDC->SelectClipRgn(&rgn, RGN_AND);
        const BOOL bSpecial = pGroup->m_bIsSpecial;
        dm.FillGradient(r, bSpecial ? clrTaskGroupCaptionSpecDark : clrTaskGroupCaptionLight,
                        bSpecial ? clrTaskGroupCaptionSpecLight : clrTaskGroupCaptionDark, FALSE);
    }

    if (bCanCollapse && pGroup->m_hIcon != NULL && pGroup->m_sizeIcon.cx < r.Width() - r.Height()) {
        OnDrawTasksGroupIcon(pDC, pGroup, kCaptionIconGap, bHighlighted, bSelected, bCanCollapse);
        xText = r.left + kCaptionIconGap + pGroup->m_sizeIcon.cx + kCaptionIconGap;
    }

    COLORREF clrText = gd.clrThemeText;
    if (!bToolBox) {
        clrText = (bCanCollapse && bHighlighted) ? pGroup->m_clrTextHot : pGroup->m_clrText;
        if (clrText == QelNoColor) clrText = pGroup->m_bIsSpecial ? clrTaskGroupBorder : clrTaskTextHot;
    }
    CRect rectText = r;
    rectText.left = xText;
    rectText.top += Metric(pPane, QelTasksCaptionVertOffset, m_nGroupCaptionVertOffset);
    rectText.right = std::max(rectText.right - (bToolBox && bCanCollapse ? r.Height() : 0), rectText.left);
    DrawTextIn(pDC, const_cast<CFont*>(&gd.fontBold), clrText, pGroup->m_strName, rectText,
               DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);

    if (!bToolBox || !bCanCollapse) return;
    const CSize sizeGlyph = CQelPMenuImages::Size();
    const CRect rectGlyph(r.right - r.Height() / 2 - sizeGlyph.cx / 2, r.top + (r.Height() - sizeGlyph.cy) / 2,
                          r.right - r.Height() / 2 - sizeGlyph.cx / 2 + sizeGlyph.cx,
                          r.top + (r.Height() - sizeGlyph.cy) / 2 + sizeGlyph.cy);
    if (bHighlighted) pDC->Draw3dRect(rectGlyph, gd.clrWindow, gd.clrThemeShadow);
    CQelPMenuImages::DrawCentered(pDC, pGroup->m_bIsCollapsed ? k2003ToolBoxCollapsedGlyph : k2003ToolBoxExpandedGlyph,
                                  rectGlyph);
}

void CQelPVisualManager2003::OnFillTasksGroupInterior(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle, int nValue1,
                                                      int nValue2, CQelPTasksPaneGroup* pGroup) {
    if (pDC == NULL || IsXPFallback()) {
        CQelPVisualManagerXP::OnFillTasksGroupInterior(pDC, rect, bSpecial, bNoTitle, nValue1, nValue2, pGroup);
        return;
    }
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, bSpecial ? clrTaskGroupCaptionSpecDark : clrTaskGroupAreaDark,
                    bSpecial ? clrTaskGroupCaptionSpecLight : clrTaskGroupAreaLight, TRUE);
}

void CQelPVisualManager2003::OnDrawTasksGroupAreaBorder(CDC* pDC, int nLeft, int nTop, int nRight, int nBottom,
                                                        BOOL /*bSpecial*/, BOOL /*bNoTitle*/) {
    if (pDC == NULL) return;
    CPen* pOldPen = pDC->SelectObject(&penTaskGroupBorder);
    pDC->MoveTo(nLeft, nTop);
    pDC->LineTo(nRight - 1, nTop);
    pDC->LineTo(nRight - 1, nBottom - 1);
    pDC->LineTo(nLeft, nBottom - 1);
    pDC->LineTo(nLeft, nTop);
    pDC->SelectObject(pOldPen);
}

void CQelPVisualManager2003::OnDrawTask(CDC* pDC, CQelPTasksPaneTask* pTask, CImageList* pIcons, BOOL bHighlighted,
                                        BOOL bSelected) {
    if (pDC != NULL && pTask != NULL && pTask->m_bIsSeparator) {
        DrawTaskSeparator(pDC, pTask->m_rect, &penSeparator);
        return;
    }
    CQelPVisualManagerXP::OnDrawTask(pDC, pTask, pIcons, bHighlighted, bSelected);
}

void CQelPVisualManager2003::OnDrawTasksPaneScrollButton(CDC* pDC, const RECT* pRect, int nBorderSize, int nImageId,
                                                         BOOL bHighlighted) {
    if (pDC == NULL || pRect == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect rect(*pRect);
    CRect rectFill = rect;
    rectFill.top -= nBorderSize;
    pDC->FillRect(rectFill, const_cast<CBrush*>(&gd.brThemeFace));
    if (bHighlighted) {
        COLORREF clrHot = clrMenuBarHighlight != QelNoColor ? clrMenuBarHighlight : clrHighlight;
        if (IsXPFallback()) clrHot = gd.clrWindow;
        pDC->FillSolidRect(rect, clrHot);
        pDC->Draw3dRect(rect, clrMenuItemBorder, clrMenuItemBorder);
    } else {
        pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeShadow);
    }
    CQelPMenuImages::DrawCentered(pDC, nImageId, rect);
}

// The TREEVIEW visual style's glyph when it is open, else the base box.
void CQelPVisualManager2003::OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF clrBox) {
    if (DrawThemedExpandingBox(pDC, rect, bIsOpened)) return;
    CQelPVisualManagerXP::OnDrawExpandingBox(pDC, rect, bIsOpened, clrBox);
}
