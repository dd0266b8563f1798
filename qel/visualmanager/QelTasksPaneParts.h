// QelTasksPaneParts: what the looks' tasks-pane rows share: the margins of a
// caption's expanding box and icon, the collapse glyphs and their cell, a
// pane metric read from the pane or, for a group or task without a pane,
// taken from the look, and a task's icon and name.
#pragma once

#include <algorithm>

#include "CQelPMenuImages.h"
#include "CQelPTasksPane.h"
#include "CQelPTasksPaneTask.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace QelTasksPaneLook {

// The expanding box's margin from the caption's left and from the text after it.
const int kExpandingBoxMargin = 6;
// The gap between a caption icon and the caption's edge and text.
const int kCaptionIconGap = 5;

// The menu glyphs of a group's collapse button: up (collapse) and down (expand).
const int kCollapseGlyph = 7;
const int kExpandGlyph = 0;

// The collapse glyph's cell at the caption's right, centred vertically; an
// empty rectangle when it does not fit in the caption.
inline CRect CollapseGlyphCell(const CRect& rectCaption) {
    const CSize size = CQelPMenuImages::Size();
    const int nHalfHeight = rectCaption.Height() / 2;
    const int left = std::max((int)rectCaption.left, (int)(rectCaption.right - (size.cx + 1) / 2 - nHalfHeight));
    const int top = std::max((int)rectCaption.top, (int)(rectCaption.top + nHalfHeight - (size.cy + 1) / 2));
    CRect rectCell(left, top, left + size.cx, top + size.cy);
    CRect rectInside;
    if (!rectInside.IntersectRect(rectCell, rectCaption) || rectInside != rectCell) return CRect(0, 0, 0, 0);
    return rectCell;
}

// A metric of the pane (its own, or the look's while it has none); the
// look's value when there is no pane.
inline int Metric(CQelPTasksPane* pPane, QelTasksMetric nMetric, int nLookValue) {
    return pPane != NULL ? pPane->GetMetric(nMetric) : nLookValue;
}

// A task that is not a separator: its icon at the task's top-left, its
// name after the icon and the gap, as one line or wrapped by the pane's
// option. A link is drawn grey while disabled, underlined in clrHotLink while
// hot, else in its own colour (the hot text without one); a label in its
// own colour (the window text without one), bold when it asks for it.
inline void DrawTaskIconAndName(CDC* pDC, CQelPTasksPaneTask* pTask, CImageList* pIcons, int nIconGap,
                                BOOL bHighlighted, COLORREF clrHotLink) {
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPTasksPane* pPane = pTask->GetPane();
    const int cxIcon = QelBaseLook::DrawTaskIcon(pDC, pIcons, pTask->m_nIcon, pTask->m_rect.TopLeft());
    CRect rectText = pTask->m_rect;
    rectText.left += cxIcon + nIconGap;

    const BOOL bLink = pTask->m_uiCommandID != 0;
    CFont* pFont = const_cast<CFont*>(&gd.fontRegular);
    COLORREF clrText;
    if (bLink && !pTask->m_bEnabled) {
        clrText = gd.clrGrayedText;
    } else if (bLink && bHighlighted) {
        pFont = const_cast<CFont*>(&gd.fontUnderline);
        clrText = clrHotLink;
    } else {
        if (!bLink && pTask->m_bIsBold) pFont = const_cast<CFont*>(&gd.fontBold);
        clrText = pTask->m_clrText;
        if (clrText == QelNoColor) clrText = bLink ? gd.clrHotText : gd.clrWindowText;
    }
    const BOOL bWrap = pPane != NULL && (bLink ? pPane->IsWrapTasksEnabled() : pPane->IsWrapLabelsEnabled());
    QelBaseLook::DrawTaskText(pDC, pFont, clrText, pTask->m_strName, rectText, bWrap);
}

}  // namespace QelTasksPaneLook
