// CQelPVisualManagerXP, tasks pane: group captions on the bar face with the
// collapse glyph in a highlight fill while hot, a line under the caption
// for the group interior and no group border, tasks with the look's hot text
// colour and separators in the theme shadow, and scroll buttons on the
// window colour; a toolbox's groups too.
#include "CQelPMenuImages.h"
#include "CQelPTasksPane.h"
#include "CQelPTasksPaneGroup.h"
#include "CQelPTasksPaneTask.h"
#include "CQelPVisualManagerXP.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelTasksPaneParts.h"

using namespace QelBaseLook;
using namespace QelTasksPaneLook;

void CQelPVisualManagerXP::OnDrawTasksGroupCaption(CDC* pDC, CQelPTasksPaneGroup* pGroup, BOOL bHighlighted,
                                                   BOOL bSelected, BOOL bCanCollapse) {
    CQelPTasksPane* pPane = pGroup != NULL ? pGroup->GetPane() : NULL;
    if (pDC == NULL || pGroup == NULL) {
        CQelPVisualManager::OnDrawTasksGroupCaption(pDC, pGroup, bHighlighted, bSelected, bCanCollapse);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect& rectCaption = pGroup->m_rect;
    pDC->FillRect(rectCaption, &brBarBackground);

    int xText = rectCaption.left + Metric(pPane, QelTasksCaptionTextIndent, m_nGroupCaptionHorzOffset);
    if (pGroup->m_hIcon != NULL && pGroup->m_sizeIcon.cx < rectCaption.Width() - rectCaption.Height()) {
        OnDrawTasksGroupIcon(pDC, pGroup, kCaptionIconGap, bHighlighted, bSelected, bCanCollapse);
        xText = rectCaption.left + kCaptionIconGap + pGroup->m_sizeIcon.cx + kCaptionIconGap;
    }

    const BOOL bGlyph = bCanCollapse && !pGroup->m_strName.IsEmpty();
    COLORREF clrText = (bCanCollapse && bHighlighted) ? pGroup->m_clrTextHot : pGroup->m_clrText;
    if (clrText == QelNoColor || gd.IsHighContrastScheme()) clrText = gd.clrWindowText;
    CRect rectText = rectCaption;
    rectText.left = xText;
    rectText.top += Metric(pPane, QelTasksCaptionVertOffset, m_nGroupCaptionVertOffset);
    rectText.right -=
        bGlyph ? rectCaption.Height() : Metric(pPane, QelTasksCaptionTextIndent, m_nGroupCaptionHorzOffset);
    if (rectText.right < rectText.left) rectText.right = rectText.left;
    DrawTextIn(pDC, const_cast<CFont*>(&gd.fontBold), clrText, pGroup->m_strName, rectText, DT_SINGLELINE | DT_VCENTER);

    if (!bGlyph) return;
    const CRect rectCell = CollapseGlyphCell(rectCaption);
    if (rectCell.IsRectEmpty()) return;
    int nVariant = CQelPMenuImages::ImageBlack;
    if (bHighlighted) {
        OnFillHighlightedArea(pDC, rectCell, &brHighlight, NULL);
        CPen* pOldPen = pDC->SelectObject(const_cast<CPen*>(&gd.penHilite));
        CBrush* pOldBrush = (CBrush*)pDC->SelectStockObject(NULL_BRUSH);
        pDC->Rectangle(rectCell);
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
        nVariant = CQelPMenuImages::GetStateByColor(clrHighlight, TRUE);
    }
    CQelPMenuImages::Draw(pDC, pGroup->m_bIsCollapsed ? kExpandGlyph : kCollapseGlyph, rectCell.TopLeft(), nVariant);
}

// The interior is left to the pane's background; a line in the theme shadow
// closes it at the top, under the caption.
void CQelPVisualManagerXP::OnFillTasksGroupInterior(CDC* pDC, CRect rect, BOOL /*bSpecial*/, BOOL /*bNoTitle*/,
                                                    int /*nValue1*/, int /*nValue2*/, CQelPTasksPaneGroup* /*pGroup*/) {
    if (pDC == NULL || rect.IsRectEmpty()) return;
    CPen* pOldPen = pDC->SelectObject(const_cast<CPen*>(&g_QelGlobalData.penThemeShadow));
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right, rect.top);
    pDC->SelectObject(pOldPen);
}

void CQelPVisualManagerXP::OnDrawTasksGroupAreaBorder(CDC* /*pDC*/, int /*nLeft*/, int /*nTop*/, int /*nRight*/,
                                                      int /*nBottom*/, BOOL /*bSpecial*/, BOOL /*bNoTitle*/) {}

void CQelPVisualManagerXP::OnDrawTask(CDC* pDC, CQelPTasksPaneTask* pTask, CImageList* pIcons, BOOL bHighlighted,
                                      BOOL /*bSelected*/) {
    if (pDC == NULL || pTask == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect& rectTask = pTask->m_rect;
    if (pTask->m_bIsSeparator) {
        DrawTaskSeparator(pDC, rectTask, const_cast<CPen*>(&gd.penThemeShadow));
        return;
    }

    DrawTaskIconAndName(pDC, pTask, pIcons, Metric(pTask->GetPane(), QelTasksIconTextGap, m_nTasksIconVertOffset),
                        bHighlighted, clrTaskHotText);
}

// The button lies on the window colour (as does the strip above it); hot, it
// takes the highlight fill and frame and its glyph the matching variant.
void CQelPVisualManagerXP::OnDrawTasksPaneScrollButton(CDC* pDC, const RECT* pRect, int nBorderSize, int nImageId,
                                                       BOOL bHighlighted) {
    if (pDC == NULL || pRect == NULL) return;
    const CRect rect(*pRect);
    CRect rectFill = rect;
    rectFill.top -= nBorderSize;
    pDC->FillRect(rectFill, const_cast<CBrush*>(&g_QelGlobalData.brWindow));
    int nVariant = CQelPMenuImages::ImageBlack;
    if (bHighlighted) {
        OnFillHighlightedArea(pDC, rect, &brHighlight, NULL);
        FrameHighlight(pDC, rect);
        nVariant = CQelPMenuImages::GetStateByColor(clrHighlight, TRUE);
    }
    CQelPMenuImages::DrawCentered(pDC, nImageId, rect, nVariant);
}
