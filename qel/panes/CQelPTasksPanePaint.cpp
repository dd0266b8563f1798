// Painting of the tasks pane (see CQelPTasksPane.h): an off-screen pass over
// the active page's groups, each drawn by the current look; every task is
// drawn under a clip of its own rectangle. The keyboard focus shows only
// while the pane's caption is active.
#include "CQelPMemDC.h"
#include "CQelPTasksPane.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

namespace {
// The menu glyphs of the scroll buttons: an arrow up and an arrow down.
const int kTasksPaneScrollUpGlyph = 7;
const int kTasksPaneScrollDownGlyph = 0;
}  // namespace

void CQelPTasksPane::DoPaint(CDC* pDC) {
    CRect rectClient;
    GetClientRect(&rectClient);
    CQelPMemDC memDC(*pDC, this);
    CDC* pDraw = &memDC.GetDC();

    const int nHeader = GetHeaderHeight();
    if (nHeader > 0) {
        CRect rectHeader = rectClient;
        rectHeader.bottom = rectHeader.top + nHeader;
        pDraw->FillRect(rectHeader, &g_QelGlobalData.brThemeFace);
        rectClient.top += nHeader;
    }
    // The look is asked for the border every time; only the toolbox has
    // one (its client area), a plain pane's border rectangle is empty.
    CRect rectBorder(0, 0, 0, 0);
    if (IsToolBox()) {
        rectBorder = rectClient;
        rectClient.DeflateRect(1, 1);
    }
    OnDrawTasks(pDraw, rectClient);
    CQelPVisualManager::GetInstance()->OnDrawTasksPaneBorder(pDraw, &rectBorder);
}

void CQelPTasksPane::OnDrawTasks(CDC* pDC, CRect /*rectWorkArea*/) {
    CRect rectFill = m_rectTasks;
    rectFill.top -= m_nRowHeight * m_nScrollOffset;
    OnFillBackground(pDC, rectFill);

    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const BOOL bCaptionActive = IsPaneActive();
    const BOOL bBorder = GetGroupBorderSize() != CSize(0, 0);
    const CQelPTasksPanePage* pActive = ActivePage();
    for (POSITION pos = m_lstGroups.GetHeadPosition(); pos != NULL;) {
        CQelPTasksPaneGroup* pGroup = (CQelPTasksPaneGroup*)m_lstGroups.GetNext(pos);
        if (pGroup->m_pPage != pActive) continue;
        const BOOL bHotCaption = pGroup == m_pHotGroupCaption;
        if (IsShownCollapsed(pGroup) && !IsAnimating(pGroup)) {
            if (!pGroup->m_rect.IsRectEmpty())
                pLook->OnDrawTasksGroupCaption(pDC, pGroup, bHotCaption, FALSE, m_bCanCollapse);
        } else {
            const CRect& rectInterior = pGroup->m_rectGroup;
            if (!rectInterior.IsRectEmpty()) OnFillGroupInterior(pDC, pGroup);
            if (!pGroup->m_rect.IsRectEmpty())
                pLook->OnDrawTasksGroupCaption(pDC, pGroup, bHotCaption, FALSE, m_bCanCollapse);
            if (!rectInterior.IsRectEmpty() && bBorder)
                pLook->OnDrawTasksGroupAreaBorder(pDC, rectInterior.left, rectInterior.top, rectInterior.right,
                                                  rectInterior.bottom, pGroup->m_bIsSpecial,
                                                  pGroup->m_strName.IsEmpty());
            for (POSITION posTask = pGroup->m_lstTasks.GetHeadPosition(); posTask != NULL;) {
                CQelPTasksPaneTask* pTask = (CQelPTasksPaneTask*)pGroup->m_lstTasks.GetNext(posTask);
                if (!pTask->m_bVisible || pTask->m_hwndTask != NULL) continue;
                const BOOL bFocused = bCaptionActive && pTask == m_pFocusedTask;
                CRgn rgnClip;
                rgnClip.CreateRectRgnIndirect(&pTask->m_rect);
                pDC->SelectClipRgn(&rgnClip);
                pLook->OnDrawTask(pDC, pTask, &m_lstIcons, pTask == m_pHotTask, bFocused);
                if (bFocused) OnDrawTaskFocus(pDC, pTask);
                pDC->SelectClipRgn(NULL);
            }
        }
        if (bCaptionActive && pGroup == m_pFocusedGroup) OnDrawGroupFocus(pDC, pGroup);
    }

    if (m_bUseNavigationToolbar && m_wndToolBar.GetSafeHwnd() != NULL) {
        m_wndToolBar.Invalidate();
        m_wndToolBar.UpdateWindow();
    }

    if (!m_bUseScrollButtons) return;
    if (m_nScrollOffset > 0)
        pLook->OnDrawTasksPaneScrollButton(pDC, &m_rectScrollUp, TRUE, kTasksPaneScrollUpGlyph,
                                           m_nScrollButtonState < 0);
    if (m_nScrollOffset <= m_nScrollTotal - m_nScrollPage && m_nScrollTotal > 0)
        pLook->OnDrawTasksPaneScrollButton(pDC, &m_rectScrollDn, TRUE, kTasksPaneScrollDownGlyph,
                                           m_nScrollButtonState > 0);
}

void CQelPTasksPane::OnFillBackground(CDC* pDC, CRect rectFill) {
    CQelPVisualManager::GetInstance()->OnFillTasksPaneBackground(pDC, rectFill);
}

void CQelPTasksPane::OnFillGroupInterior(CDC* pDC, CQelPTasksPaneGroup* pGroup) {
    CQelPVisualManager::GetInstance()->OnFillTasksGroupInterior(pDC, pGroup->m_rectGroup, FALSE, FALSE, 0, 0, pGroup);
}

void CQelPTasksPane::OnDrawTaskFocus(CDC* pDC, CQelPTasksPaneTask* pTask) {
    CQelPVisualManager::GetInstance()->OnDrawFocusRect(pDC, &pTask->m_rect);
}

void CQelPTasksPane::OnDrawGroupFocus(CDC* pDC, CQelPTasksPaneGroup* pGroup) {
    CQelPVisualManager::GetInstance()->OnDrawFocusRect(pDC, &pGroup->m_rect);
}
