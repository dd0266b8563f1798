// CQelPVisualManagerVS2012, tasks pane: the background in the menu colour,
// flat group captions in the control background with the expanding box of
// a group that can collapse, and tasks in the theme text (a selected one
// framed in the hilite). Without the flat colours the rows of the XP look
// and the base look apply.
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPTasksPane.h"
#include "CQelPTasksPaneGroup.h"
#include "CQelPTasksPaneTask.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelTasksPaneParts.h"

using namespace QelTasksPaneLook;

void CQelPVisualManagerVS2012::OnFillTasksPaneBackground(CDC* pDC, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnFillTasksPaneBackground(pDC, rect);
        return;
    }
    pDC->FillRect(rect, &brMenuLight);
}

void CQelPVisualManagerVS2012::OnDrawTasksGroupCaption(CDC* pDC, CQelPTasksPaneGroup* pGroup, BOOL bHighlighted,
                                                       BOOL bSelected, BOOL bCanCollapse) {
    if (pDC == NULL || pGroup == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawTasksGroupCaption(pDC, pGroup, bHighlighted, bSelected, bCanCollapse);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPTasksPane* pPane = pGroup->GetPane();
    const BOOL bToolBox = pPane != NULL && pPane->IsToolBox();
    const CRect& rectCaption = pGroup->m_rect;
    CRect rectFill = rectCaption;
    rectFill.DeflateRect(1, 1);
    pDC->FillRect(rectFill, m_Style == QelVS2012Blue ? &m_brDlgBack : &m_brControlBack);

    int xText = rectCaption.left;
    int nGlyph = 0;
    if (bCanCollapse) {
        const int g = g_QelGlobalUtils.ScaleByDPI(9);
        const int left = rectCaption.left + kExpandingBoxMargin;
        const int top = rectCaption.top + (rectCaption.Height() - g) / 2;
        OnDrawExpandingBox(pDC, CRect(left, top, left + g, top + g), !pGroup->m_bIsCollapsed, gd.clrThemeText);
        xText = left + g + kExpandingBoxMargin;
        nGlyph = g;
    }

    const BOOL bIcon = !bToolBox && pGroup->m_hIcon != NULL &&
                       pGroup->m_sizeIcon.cx < rectCaption.right - xText - rectCaption.Height();
    if (bIcon) OnDrawTasksGroupIcon(pDC, pGroup, nGlyph > 0 ? nGlyph + 11 : 5, bHighlighted, bSelected, bCanCollapse);

    COLORREF clrText = gd.clrThemeText;
    if (!bToolBox) {
        const COLORREF clrOwn = (bCanCollapse && bHighlighted) ? pGroup->m_clrTextHot : pGroup->m_clrText;
        if (clrOwn != QelNoColor) clrText = clrOwn;
    }
    const int nHorz = Metric(pPane, QelTasksCaptionTextIndent, m_nGroupCaptionHorzOffset);
    CRect rectText = rectCaption;
    rectText.left = xText + (bIcon ? pGroup->m_sizeIcon.cx + kCaptionIconGap : nHorz);
    rectText.top += Metric(pPane, QelTasksCaptionVertOffset, m_nGroupCaptionVertOffset);
    rectText.right = std::max(rectText.right - nHorz, rectText.left);

    QelBaseLook::DrawTextIn(pDC, const_cast<CFont*>(&gd.fontBold), clrText, pGroup->m_strName, rectText,
                            DT_SINGLELINE | DT_VCENTER);
}

void CQelPVisualManagerVS2012::OnDrawTask(CDC* pDC, CQelPTasksPaneTask* pTask, CImageList* pIcons, BOOL bHighlighted,
                                          BOOL bSelected) {
    if (pDC == NULL || pTask == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawTask(pDC, pTask, pIcons, bHighlighted, bSelected);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect& rectTask = pTask->m_rect;
    if (pTask->m_bIsSeparator) {
        QelBaseLook::DrawTaskSeparator(pDC, rectTask, const_cast<CPen*>(&gd.penThemeShadow));
        return;
    }
    if (bSelected) pDC->Draw3dRect(rectTask, gd.clrThemeHilite, gd.clrThemeHilite);

    const int cxIcon = QelBaseLook::DrawTaskIcon(pDC, pIcons, pTask->m_nIcon, rectTask.TopLeft());
    CQelPTasksPane* pPane = pTask->GetPane();
    CRect rectText = rectTask;
    rectText.left += cxIcon + Metric(pPane, QelTasksIconTextGap, m_nTasksIconVertOffset);

    const BOOL bLink = pTask->m_uiCommandID != 0;
    CFont* pFont = const_cast<CFont*>(bHighlighted ? &gd.fontUnderline : &gd.fontRegular);
    if (!bLink && pTask->m_bIsBold) pFont = const_cast<CFont*>(&gd.fontBold);
    COLORREF clrText = bHighlighted ? pTask->m_clrTextHot : pTask->m_clrText;
    if (clrText == QelNoColor) {
        if (bLink && !pTask->m_bEnabled) {
            clrText = gd.clrGrayedText;
        } else if (bLink && bHighlighted) {
            clrText = clrTaskHotText;
        } else {
            clrText = gd.clrThemeText;
        }
    }
    const BOOL bWrap = pPane != NULL && (bLink ? pPane->IsWrapTasksEnabled() : pPane->IsWrapLabelsEnabled());
    QelBaseLook::DrawTaskText(pDC, pFont, clrText, pTask->m_strName, rectText, bWrap);
}
