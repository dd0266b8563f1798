// CQelPVisualManager, tasks pane (slots 157-164): the background, the group
// captions with their icon and collapse glyph (a toolbox's captions with the
// expanding box instead), the group interiors and borders, the tasks, the
// scroll buttons and the toolbox's frame. The pane's layout metrics come
// from the pane (GetMetric), which falls back on the look's members.
#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPTasksPane.h"
#include "CQelPTasksPaneGroup.h"
#include "CQelPTasksPaneTask.h"
#include "CQelPVisualManager.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelTasksPaneParts.h"

using namespace QelBaseLook;
using namespace QelTasksPaneLook;

namespace {

// The caption text colour: a colour of -1 gives the window colour on a
// special group and the window text colour on others.
COLORREF TasksCaptionTextColor(CQelPTasksPaneGroup* pGroup, BOOL bUseHot) {
    const COLORREF clr = bUseHot ? pGroup->m_clrTextHot : pGroup->m_clrText;
    if (clr != QelNoColor) return clr;
    return pGroup->m_bIsSpecial ? g_QelGlobalData.clrWindow : g_QelGlobalData.clrWindowText;
}

}  // namespace

void CQelPVisualManager::OnFillTasksPaneBackground(CDC* pDC, CRect rect) {
    if (pDC != NULL) pDC->FillRect(rect, const_cast<CBrush*>(&g_QelGlobalData.brWindow));
}

void CQelPVisualManager::OnDrawTasksGroupCaption(CDC* pDC, CQelPTasksPaneGroup* pGroup, BOOL bHighlighted,
                                                 BOOL bSelected, BOOL bCanCollapse) {
    if (pDC == NULL || pGroup == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPTasksPane* pPane = pGroup->GetPane();
    const BOOL bToolBox = pPane != NULL && pPane->IsToolBox();
    const CRect& rectCaption = pGroup->m_rect;
    int xText = rectCaption.left + Metric(pPane, QelTasksCaptionTextIndent, m_nGroupCaptionHorzOffset);

    if (bToolBox) {
        CRect rectFill = rectCaption;
        rectFill.DeflateRect(1, 0, 1, 1);
        CBrush brFill(gd.clrThemeShadow);
        pDC->FillRect(rectFill, &brFill);
        if (bCanCollapse) {
            const int g = g_QelGlobalUtils.ScaleByDPI(9);
            const int left = rectFill.left + kExpandingBoxMargin;
            const int top = rectFill.top + (rectFill.Height() - g) / 2;
            const CRect rectBox(left, top, left + g, top + g);
            pDC->FillRect(rectBox, const_cast<CBrush*>(&gd.brThemeFace));
            OnDrawExpandingBox(pDC, rectBox, !pGroup->m_bIsCollapsed, gd.clrThemeText);
            xText = rectBox.right + kExpandingBoxMargin;
        }
    } else {
        const COLORREF clrOldBack = pDC->GetBkColor();
        pDC->FillSolidRect(rectCaption, pGroup->m_bIsSpecial ? gd.clrHilite : gd.clrThemeFace);
        pDC->SetBkColor(clrOldBack);
    }

    // The icon when it leaves room for the text.
    if (pGroup->m_hIcon != NULL && pGroup->m_sizeIcon.cx < rectCaption.Width() - rectCaption.Height()) {
        OnDrawTasksGroupIcon(pDC, pGroup, kCaptionIconGap, bHighlighted, bSelected, bCanCollapse);
        xText = rectCaption.left + kCaptionIconGap + pGroup->m_sizeIcon.cx + kCaptionIconGap;
    }

    const BOOL bGlyph = bCanCollapse && !bToolBox && !pGroup->m_strName.IsEmpty();
    const COLORREF clrText = bToolBox ? gd.clrWindow : TasksCaptionTextColor(pGroup, bCanCollapse && bHighlighted);
    CRect rectText = rectCaption;
    rectText.left = xText;
    rectText.top += Metric(pPane, QelTasksCaptionVertOffset, m_nGroupCaptionVertOffset);
    rectText.right -=
        bGlyph ? rectCaption.Height() : Metric(pPane, QelTasksCaptionTextIndent, m_nGroupCaptionHorzOffset);
    rectText.right = std::max(rectText.right, rectText.left);

    DrawTextIn(pDC, const_cast<CFont*>(&gd.fontBold), clrText, pGroup->m_strName, rectText, DT_SINGLELINE | DT_VCENTER);

    if (!bGlyph) return;
    const CRect rectCell = CollapseGlyphCell(rectCaption);
    if (rectCell.IsRectEmpty()) return;
    if (bHighlighted) pDC->Draw3dRect(rectCell, gd.clrWindow, gd.clrThemeShadow);
    CQelPMenuImages::Draw(pDC, pGroup->m_bIsCollapsed ? kExpandGlyph : kCollapseGlyph, rectCell.TopLeft());
}

// The icon lies at the caption's left; a tall icon is bottom-aligned with the
// caption, a short one centred in the caption below its vertical offset.
void CQelPVisualManager::OnDrawTasksGroupIcon(CDC* pDC, CQelPTasksPaneGroup* pGroup, int nIconHOffset,
                                              BOOL /*bHighlighted*/, BOOL /*bSelected*/, BOOL /*bCanCollapse*/) {
    if (pDC == NULL || pGroup == NULL || pGroup->m_hIcon == NULL) return;
    const CRect& rectCaption = pGroup->m_rect;
    const int v = Metric(pGroup->GetPane(), QelTasksCaptionVertOffset, m_nGroupCaptionVertOffset);
    const int cyIcon = pGroup->m_sizeIcon.cy;
    const int d = std::max(0, (int)(rectCaption.bottom - cyIcon - rectCaption.top - v) / 2);
    ::DrawIconEx(pDC->GetSafeHdc(), rectCaption.left + nIconHOffset, rectCaption.bottom - cyIcon - d, pGroup->m_hIcon,
                 pGroup->m_sizeIcon.cx, cyIcon, 0, NULL, DI_NORMAL);
}

void CQelPVisualManager::OnFillTasksGroupInterior(CDC* /*pDC*/, CRect /*rect*/, BOOL /*bSpecial*/, BOOL /*bNoTitle*/,
                                                  int /*nValue1*/, int /*nValue2*/, CQelPTasksPaneGroup* /*pGroup*/) {}

// Down the left side, along the bottom and up the right side; a group
// without a title is closed along its top, one with a title ends at the
// caption's last row.
void CQelPVisualManager::OnDrawTasksGroupAreaBorder(CDC* pDC, int nLeft, int nTop, int nRight, int nBottom,
                                                    BOOL bSpecial, BOOL bNoTitle) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    CPen* pOldPen = pDC->SelectObject(const_cast<CPen*>(bSpecial ? &gd.penHilite : &gd.penThemeFace));
    pDC->MoveTo(nLeft, nTop);
    pDC->LineTo(nLeft, nBottom - 1);
    pDC->LineTo(nRight - 1, nBottom - 1);
    pDC->LineTo(nRight - 1, nTop);
    if (bNoTitle) {
        pDC->LineTo(nLeft, nTop);
    } else {
        pDC->LineTo(nRight - 1, nTop - 1);
    }
    pDC->SelectObject(pOldPen);
}

void CQelPVisualManager::OnDrawTask(CDC* pDC, CQelPTasksPaneTask* pTask, CImageList* pIcons, BOOL bHighlighted,
                                    BOOL /*bSelected*/) {
    if (pDC == NULL || pTask == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect& rectTask = pTask->m_rect;

    if (pTask->m_bIsSeparator) {
        DrawTaskSeparator(pDC, rectTask, const_cast<CPen*>(&gd.penThemeFace));
        return;
    }

    const COLORREF clrHotLink = pTask->m_clrTextHot != QelNoColor ? pTask->m_clrTextHot : gd.clrHotText;
    DrawTaskIconAndName(pDC, pTask, pIcons, Metric(pTask->GetPane(), QelTasksIconTextGap, m_nTasksIconVertOffset),
                        bHighlighted, clrHotLink);
}

void CQelPVisualManager::OnDrawTasksPaneScrollButton(CDC* pDC, const RECT* pRect, int nBorderSize, int nImageId,
                                                     BOOL bHighlighted) {
    if (pDC == NULL || pRect == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect rect(*pRect);
    CRect rectFill = rect;
    rectFill.top -= nBorderSize;
    pDC->FillRect(rectFill, const_cast<CBrush*>(&gd.brThemeFace));
    if (bHighlighted) {
        CQelPDrawManager dm(*pDC);
        dm.HighlightRect(rect);
        pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeDkShadow);
    }
    CQelPMenuImages::DrawCentered(pDC, nImageId, rect);
}

void CQelPVisualManager::OnDrawTasksPaneBorder(CDC* pDC, const RECT* pRect) {
    if (pDC != NULL && pRect != NULL)
        pDC->Draw3dRect(pRect, g_QelGlobalData.clrThemeFace, g_QelGlobalData.clrThemeFace);
}
