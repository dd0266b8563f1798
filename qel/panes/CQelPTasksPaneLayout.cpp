// The tasks pane's areas, the layout of the active page's groups and tasks,
// scrolling in rows, and the animated collapsing of a group (see
// CQelPTasksPane.h).
//
// Layout runs twice per size change: UpdateScrollRange measures (RecalcLayout
// with bCalcOnly, which stores nothing), then RecalcLayout stores the caption,
// interior and task rectangles and moves the task windows.
#include <algorithm>
#include <cstdlib>

#include "CQelPPopupMenu.h"
#include "CQelPTasksPane.h"
#include "CQelPWorkspace.h"
#include "QelGlobalData.h"

namespace {

// Seconds of a collapse animation per row of the group, and at most.
const double kTasksPaneAnimationSecondsPerRow = 0.05;
const double kTasksPaneAnimationMaxSeconds = 0.5;
// One wheel notch.
const int kTasksPaneWheelNotch = WHEEL_DELTA;

// A window task's row, narrowed to the window's width and placed by its alignment.
void AlignTaskWindowRow(const CQelPTasksPaneTask* pTask, CRect& row) {
    if (pTask->m_nWindowAlign == QelTaskWindowFullWidth || pTask->m_nWindowWidth <= 0) return;
    const int w = std::min((int)row.Width(), pTask->m_nWindowWidth);
    switch (pTask->m_nWindowAlign) {
    case QelTaskWindowLeft: row.right = row.left + w; break;
    case QelTaskWindowRight: row.left = row.right - w; break;
    case QelTaskWindowCenter:
        row.left += (row.Width() - w) / 2;
        row.right = row.left + w;
        break;
    default: break;
    }
}

// The height of a line of text in a font: what the extent of any single
// line gives, whatever it says, so that a layout pass measures each font once.
int TasksPaneLineHeight(CDC& dc, CFont* pFont) {
    CFont* pOldFont = dc.SelectObject(pFont);
    const int nHeight = dc.GetTextExtent(_T(" ")).cy;
    dc.SelectObject(pOldFont);
    return nHeight;
}

}  // namespace

// ---- Fonts -------------------------------------------------------------------------------------------

HFONT CQelPTasksPane::GetPaneFont() const {
    return m_hFont != NULL ? m_hFont : (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
}

CFont* CQelPTasksPane::SelectPaneFont(CDC* pDC) { return pDC->SelectObject(CFont::FromHandle(GetPaneFont())); }

void CQelPTasksPane::CreateFonts() {
    m_fontBold.DeleteObject();
    m_fontBoldUnderline.DeleteObject();
    m_fontUnderline.DeleteObject();
    LOGFONT lf = {};
    ::GetObject(GetPaneFont(), sizeof(lf), &lf);
    lf.lfWeight = FW_BOLD;
    m_fontBold.CreateFontIndirect(&lf);
    lf.lfUnderline = TRUE;
    m_fontBoldUnderline.CreateFontIndirect(&lf);
    lf.lfWeight = FW_NORMAL;
    m_fontUnderline.CreateFontIndirect(&lf);
}

// ---- Areas ---------------------------------------------------------------------------------------------

void CQelPTasksPane::AdjustLayoutAreas() {
    if (GetSafeHwnd() == NULL) return;
    CRect rc;
    GetClientRect(&rc);
    const int nHeader = GetHeaderHeight();
    if (nHeader > 0) {
        ::SetWindowPos(m_hwndHeader, NULL, rc.left, rc.top, rc.Width(), nHeader, SWP_NOZORDER | SWP_NOACTIVATE);
        rc.top += nHeader;
    }
    if (IsToolBox()) rc.DeflateRect(1, 1);

    const CRect rectToolbarOld = m_rectToolbar;
    if (IsToolbarInUse() && m_wndToolBar.GetSafeHwnd() != NULL) {
        const int nHeight = m_wndToolBar.CalcFixedLayout(FALSE, TRUE).cy;
        m_rectToolbar.SetRect(rc.left, rc.top, rc.right, rc.top + nHeight);
        rc.top = m_rectToolbar.bottom;
        m_wndToolBar.SetWindowPos(NULL, m_rectToolbar.left, m_rectToolbar.top, m_rectToolbar.Width(), nHeight,
                                  SWP_NOZORDER | SWP_NOACTIVATE);
        m_wndToolBar.ShowWindow(SW_SHOWNORMAL);
    } else {
        m_rectToolbar.SetRectEmpty();
        if (m_wndToolBar.GetSafeHwnd() != NULL) m_wndToolBar.ShowWindow(SW_HIDE);
    }

    m_rectTasks = rc;
    UpdateScrollRange();

    if (m_wndScrollVert.GetSafeHwnd() != NULL) {
        m_wndScrollVert.EnableWindow(!m_bUseScrollButtons);
        if (!m_bUseScrollButtons && m_nScrollTotal > 0) {
            const int nWidth = ::GetSystemMetrics(SM_CXHSCROLL);
            m_wndScrollVert.SetWindowPos(NULL, rc.right - nWidth, rc.top, nWidth, rc.Height(),
                                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
            m_rectTasks.right -= nWidth;
            rc.right -= nWidth;
        } else {
            m_wndScrollVert.SetWindowPos(NULL, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }

    const CRect rectUpOld = m_rectScrollUp, rectDownOld = m_rectScrollDn;
    m_rectScrollUp.SetRectEmpty();
    m_rectScrollDn.SetRectEmpty();
    if (m_bUseScrollButtons) {
        if (m_nScrollOffset > 0) {
            m_rectScrollUp.SetRect(rc.left, rc.top + 1, rc.right, rc.top + 1 + m_nScrollButtonHeight);
            rc.top = m_rectScrollUp.bottom;
        }
        if (m_nScrollOffset <= m_nScrollTotal - m_nScrollPage && m_nScrollTotal > 0) {
            m_rectScrollDn.SetRect(rc.left, rc.bottom - m_nScrollButtonHeight, rc.right, rc.bottom);
            rc.bottom -= m_nScrollButtonHeight + 1;
        }
        m_rectTasks = rc;
    }

    if (m_rectToolbar != rectToolbarOld) {
        InvalidateRect(rectToolbarOld);
        InvalidateRect(m_rectToolbar);
        UpdateWindow();
    }
    const BOOL bUpChanged = m_rectScrollUp != rectUpOld, bDownChanged = m_rectScrollDn != rectDownOld;
    if (bUpChanged) {
        InvalidateRect(rectUpOld);
        InvalidateRect(m_rectScrollUp);
    }
    if (bDownChanged) {
        InvalidateRect(rectDownOld);
        InvalidateRect(m_rectScrollDn);
    }
    if (bUpChanged || bDownChanged) UpdateWindow();
}

void CQelPTasksPane::UpdateScrollRange() {
    if (m_wndScrollVert.GetSafeHwnd() == NULL) return;
    if (m_nRowHeight == 0) {
        // The rows are measured by the first layout; the range needs them
        // now, or content that does not fit would show no way to scroll.
        CClientDC dc(this);
        CFont* pOldFont = dc.SelectObject(&m_fontBold);
        TEXTMETRIC tm = {};
        dc.GetTextMetrics(&tm);
        dc.SelectObject(pOldFont);
        m_nRowHeight = std::max((int)tm.tmHeight, (int)m_sizeIcon.cy);
    }
    if (m_nRowHeight == 0) {
        m_nScrollPage = m_nScrollTotal = m_nScrollOffset = 0;
    } else {
        int nAvail = m_rectTasks.Height();
        if (m_bUseScrollButtons) nAvail -= m_nScrollButtonHeight + 1;
        m_nScrollPage = nAvail / m_nRowHeight - 1;
        // The layout's bottom is a client coordinate: the header and the
        // toolbar above the tasks area are no content to scroll.
        const int nTotal = RecalcLayout(TRUE);
        const int nContent = nTotal - m_rectTasks.top;
        if (nTotal != 0 && nContent > nAvail) {
            m_nScrollTotal = nContent / m_nRowHeight - 1;
        } else {
            m_nScrollPage = m_nScrollTotal = m_nScrollOffset = 0;
        }
        m_nScrollOffset = std::min(std::max(m_nScrollOffset, 0), std::max(0, m_nScrollTotal - m_nScrollPage + 1));
    }

    if (!m_bUseScrollButtons) {
        SCROLLINFO si = {};
        si.cbSize = sizeof(SCROLLINFO);
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMin = 0;
        si.nMax = m_nScrollTotal;
        si.nPage = (UINT)std::max(m_nScrollPage, 0);
        si.nPos = m_nScrollOffset;
        m_wndScrollVert.SetScrollInfo(&si, TRUE);
        m_wndScrollVert.EnableScrollBar(m_nScrollTotal > 0 ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
    } else {
        m_wndScrollVert.EnableScrollBar(ESB_DISABLE_BOTH);
    }
}

// ---- Layout -----------------------------------------------------------------------------------------------

BOOL CQelPTasksPane::IsSoleCaptionSuppressed() const {
    if (!m_bHideSoleCaption) return FALSE;
    int nVisible = 0;
    for (POSITION pos = m_lstGroups.GetHeadPosition(); pos != NULL;)
        if (((CQelPTasksPaneGroup*)m_lstGroups.GetNext(pos))->m_bIsVisible) nVisible++;
    return nVisible <= 1;
}

BOOL CQelPTasksPane::IsShownCollapsed(const CQelPTasksPaneGroup* pGroup) const {
    return m_bCanCollapse && pGroup->m_bIsCollapsed && !pGroup->m_strName.IsEmpty();
}

BOOL CQelPTasksPane::IsAnimating(const CQelPTasksPaneGroup* pGroup) const {
    return pGroup != NULL && pGroup == m_pAnimatedGroup && m_nAnimatedHeight > 0;
}

int CQelPTasksPane::RecalcLayout(BOOL bCalcOnly) {
    if (g_QelGlobalData.bIsRemoteSession) m_bAnimationEnabled = FALSE;
    if (GetSafeHwnd() == NULL || m_lstGroups.IsEmpty() || m_rectTasks.top < 0 ||
        m_rectTasks.top >= m_rectTasks.bottom || m_rectTasks.left < 0 || m_rectTasks.left >= m_rectTasks.right)
        return 0;

    const int nVertMargin = GetMetric(QelTasksVertMargin);
    const int nGroupGap = GetMetric(QelTasksGroupGap);
    CRect r = m_rectTasks;
    r.DeflateRect(GetMetric(QelTasksHorzMargin), nVertMargin);

    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&m_fontBold);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    m_nRowHeight = std::max((int)tm.tmHeight, (int)m_sizeIcon.cy);

    const int nCaptionText = TasksPaneLineHeight(dc, &g_QelGlobalData.fontBold);
    const int nTaskText = TasksPaneLineHeight(dc, &g_QelGlobalData.fontUnderline);

    int y = r.top - m_nScrollOffset * m_nRowHeight;
    const BOOL bSoleCaptionHidden = IsSoleCaptionSuppressed();
    const CQelPTasksPanePage* pActive = ActivePage();
    int nMeasured = -1;
    for (POSITION pos = m_lstGroups.GetHeadPosition(); pos != NULL;) {
        CQelPTasksPaneGroup* pGroup = (CQelPTasksPaneGroup*)m_lstGroups.GetNext(pos);
        if (pGroup->m_pPage != pActive) continue;

        // The caption.
        int h = 0;
        if (!pGroup->m_strName.IsEmpty() && pGroup->m_bIsVisible && !bSoleCaptionHidden) {
            const int nText = nCaptionText;
            int v = GetMetric(QelTasksCaptionVertOffset);
            h = GetMetric(QelTasksCaptionHeight);
            if (IsToolBox()) {
                v = std::max(v, 5);
                if (GetOwnMetric(QelTasksCaptionHeight) == -1) h = 18;
            }
            h = std::max(h, nText + v);
        }
        // A tall icon pushes the caption down.
        if (pGroup->m_hIcon != NULL && pGroup->m_sizeIcon.cx < r.Width() - h && pGroup->m_bIsVisible &&
            h < pGroup->m_sizeIcon.cy)
            y += pGroup->m_sizeIcon.cy - h;
        if (!bCalcOnly) {
            if (pGroup->m_bIsVisible)
                pGroup->m_rect.SetRect(r.left, y, r.right, y + h);
            else
                pGroup->m_rect.SetRectEmpty();
        }
        y += h;
        const int nTop = y;
        SelectPaneFont(&dc);

        const BOOL bTasksShown = !m_bCanCollapse || (!pGroup->m_bIsCollapsed && pGroup->m_bIsVisible) ||
                                 pGroup->m_strName.IsEmpty() || (IsAnimating(pGroup) && !bCalcOnly);
        if (!bTasksShown) {
            if (!bCalcOnly) LayoutHiddenTasks(pGroup, r, y);
            y += nGroupGap;
            continue;
        }
        y = LayoutTasksOfGroup(&dc, pGroup, r, y, nTop, nTaskText, bCalcOnly);
        if (!bCalcOnly) pGroup->m_rectGroup.SetRect(r.left, nTop, r.right, y);
        if (pGroup == m_pMeasuredGroup) {
            nMeasured = y - nTop;
            break;
        }
        y += nGroupGap;
    }

    if (!bCalcOnly) {
        MoveLastGroupToBottom(r);
        PlaceTaskWindows();
    }
    dc.SelectObject(pOldFont);
    if (nMeasured >= 0) return nMeasured;
    // y holds the trailing gap of the last group.
    return m_nRowHeight * m_nScrollOffset + nVertMargin + y - nGroupGap;
}

void CQelPTasksPane::LayoutHiddenTasks(CQelPTasksPaneGroup* pGroup, const CRect& r, int y) {
    pGroup->m_rectGroup.SetRect(r.left, y - 1, r.right, y - 1);
    const CSize sizeBorder = GetGroupBorderSize();
    const int nOffset = m_bWindowTasksUseMetrics ? GetMetric(QelTasksTasksHorzOffset) : sizeBorder.cx;
    for (POSITION pos = pGroup->m_lstTasks.GetHeadPosition(); pos != NULL;) {
        CQelPTasksPaneTask* pTask = (CQelPTasksPaneTask*)pGroup->m_lstTasks.GetNext(pos);
        if (pTask->m_hwndTask == NULL) {
            pTask->m_rect.SetRectEmpty();
        } else if (IsToolBox()) {
            // The toolbox keeps its page windows at their place while they are hidden.
            CRect row = r;
            row.DeflateRect(nOffset, 0);
            row.top = std::max((int)m_rectTasks.top + 1, y);
            row.bottom = std::min((int)m_rectTasks.bottom, y + (pTask->m_bVisible ? pTask->m_nWindowHeight : 0));
            pTask->m_rect = row;
        }
    }
}

int CQelPTasksPane::LayoutTasksOfGroup(CDC* pDC, CQelPTasksPaneGroup* pGroup, const CRect& r, int y, int nTop,
                                       int nTextHeight, BOOL bCalcOnly) {
    const CSize sizeBorder = GetGroupBorderSize();
    const int nWindowGap = m_bWindowTasksUseMetrics ? GetMetric(QelTasksTaskGap) : sizeBorder.cy;
    const int nWindowOffset = m_bWindowTasksUseMetrics ? GetMetric(QelTasksTasksHorzOffset) : sizeBorder.cx;
    const int nExtraGap = GetMetric(QelTasksTaskExtraGap);
    const int nTaskGap = GetMetric(QelTasksTaskGap);
    const int nOffset = GetMetric(QelTasksTasksHorzOffset);
    const int nIconGap = GetMetric(QelTasksIconTextGap);
    const int nMinHeight = GetMetric(QelTasksTaskMinHeight);
    // Wrapped texts are measured in the underlined font.
    CFont* pOldFont = pDC->SelectObject(&g_QelGlobalData.fontUnderline);
    BOOL bStart = TRUE;
    for (POSITION pos = pGroup->m_lstTasks.GetHeadPosition(); pos != NULL;) {
        CQelPTasksPaneTask* pTask = (CQelPTasksPaneTask*)pGroup->m_lstTasks.GetNext(pos);
        if (pTask->m_hwndTask != NULL) {
            if (bStart && pTask->m_bVisible) y += nWindowGap;
            if (!bCalcOnly) {
                CRect row = r;
                row.DeflateRect(nWindowOffset, 0);
                const int wh = pTask->m_bVisible ? pTask->m_nWindowHeight : 0;
                row.top = std::max((int)m_rectTasks.top + 1, y);
                row.bottom = std::min((int)m_rectTasks.bottom, y + wh);
                // The pixels of the window above the tasks area.
                const int nHidden = pTask->m_nWindowHeight - (y + wh) + row.top;
                AlignTaskWindowRow(pTask, row);
                pTask->m_rect = row;
                OnSetTaskWindowOffset(pTask->m_hwndTask, row.IsRectEmpty() ? 0 : nHidden);
            }
            if (pTask->m_bVisible) {
                y += pTask->m_nWindowHeight;
                bStart = TRUE;
                y += nWindowGap;
            }
        } else if (!pTask->m_bVisible) {
            if (!bCalcOnly) pTask->m_rect.SetRectEmpty();
        } else {
            if (bStart) y += nExtraGap + nTaskGap;
            const BOOL bWrap = pTask->m_uiCommandID != 0 ? m_bWrapTasks : m_bWrapLabels;
            int nHeight = 0;
            if (bWrap) {
                CRect row = r;
                row.DeflateRect(nOffset, 0);
                row.top = y;
                row.bottom = y + m_sizeIcon.cy;
                CRect rectText = row;
                rectText.left += m_sizeIcon.cx + nIconGap;
                int nText = pDC->DrawText(pTask->m_strName, rectText, DT_CALCRECT | DT_WORDBREAK);
                if (pTask->m_bIsSeparator) nText = std::max(nText, QelTaskSeparatorMinHeight);
                nHeight = std::max({nText, (int)m_sizeIcon.cy, nMinHeight});
                row.bottom = row.top + nHeight;
                if (!bCalcOnly) pTask->m_rect = row;
            } else {
                nHeight = std::max({nTextHeight, (int)m_sizeIcon.cy, nMinHeight});
                if (pTask->m_bIsSeparator) nHeight = std::max(nHeight, QelTaskSeparatorMinHeight);
                if (!bCalcOnly)
                    pTask->m_rect.SetRect(r.left + nOffset, y, std::max(r.left + nOffset, r.right - nOffset),
                                          y + nHeight);
            }
            y += nHeight + nTaskGap;
            bStart = FALSE;
        }
        y += nExtraGap;
        // The animated height clips the group.
        if (!bCalcOnly && m_bAnimationEnabled && pGroup == m_pAnimatedGroup && y > nTop + m_nAnimatedHeight) {
            const int y2 = nTop + std::max(m_nAnimatedHeight, 0);
            pTask->m_rect.bottom = std::max(pTask->m_rect.top, std::min(pTask->m_rect.bottom, (LONG)(y2 - 1)));
            y = y2;
        }
    }
    pDC->SelectObject(pOldFont);
    return y;
}

void CQelPTasksPane::MoveLastGroupToBottom(const CRect& r) {
    // Only the last group of the active page moves, and only while nothing scrolls.
    const CQelPTasksPanePage* pActive = ActivePage();
    CQelPTasksPaneGroup* pLast = NULL;
    for (POSITION pos = m_lstGroups.GetTailPosition(); pos != NULL && pLast == NULL;) {
        CQelPTasksPaneGroup* pGroup = (CQelPTasksPaneGroup*)m_lstGroups.GetPrev(pos);
        if (pGroup->m_pPage == pActive) pLast = pGroup;
    }
    if (pLast == NULL || !pLast->m_bIsBottom || pLast->m_lstTasks.IsEmpty() || m_nScrollTotal != 0) return;
    BOOL bAnyVisible = FALSE;
    for (POSITION pos = pLast->m_lstTasks.GetHeadPosition(); pos != NULL && !bAnyVisible;)
        bAnyVisible = ((CQelPTasksPaneTask*)pLast->m_lstTasks.GetNext(pos))->m_bVisible;
    const int dy = r.bottom - pLast->m_rectGroup.bottom;
    if (!bAnyVisible || dy < 1) return;
    for (POSITION pos = pLast->m_lstTasks.GetHeadPosition(); pos != NULL;) {
        CQelPTasksPaneTask* pTask = (CQelPTasksPaneTask*)pLast->m_lstTasks.GetNext(pos);
        if (pTask->m_bVisible) pTask->m_rect.OffsetRect(0, dy);
    }
    pLast->m_rect.OffsetRect(0, dy);
    pLast->m_rectGroup.OffsetRect(0, dy);
}

void CQelPTasksPane::PlaceTaskWindows() {
    const CQelPTasksPanePage* pActive = ActivePage();
    for (POSITION pos = m_lstGroups.GetHeadPosition(); pos != NULL;) {
        CQelPTasksPaneGroup* pGroup = (CQelPTasksPaneGroup*)m_lstGroups.GetNext(pos);
        if (pGroup->m_pPage != pActive) continue;
        BOOL bHide = IsShownCollapsed(pGroup) || !pGroup->m_bIsVisible;
        if (IsAnimating(pGroup)) bHide = FALSE;
        for (POSITION posTask = pGroup->m_lstTasks.GetHeadPosition(); posTask != NULL;) {
            CQelPTasksPaneTask* pTask = (CQelPTasksPaneTask*)pGroup->m_lstTasks.GetNext(posTask);
            if (pTask->m_hwndTask == NULL || !::IsWindow(pTask->m_hwndTask)) continue;
            const CRect& rect = pTask->m_rect;
            if (bHide || !pTask->m_bVisible || rect.IsRectEmpty()) {
                if (IsToolBox())
                    ::SetWindowPos(pTask->m_hwndTask, NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                   SWP_NOZORDER | SWP_NOACTIVATE);
                ::ShowWindow(pTask->m_hwndTask, SW_HIDE);
            } else {
                ::SetWindowPos(pTask->m_hwndTask, NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE);
                ::ShowWindow(pTask->m_hwndTask, SW_SHOWNOACTIVATE);
            }
        }
    }
}

int CQelPTasksPane::GetGroupExpandedHeight(CQelPTasksPaneGroup* pGroup) {
    if (pGroup == NULL) return 0;
    if (!pGroup->m_bIsCollapsed) return pGroup->m_rectGroup.Height();
    m_pMeasuredGroup = pGroup;
    pGroup->m_bIsCollapsed = FALSE;
    const int nHeight = RecalcLayout(TRUE);
    m_pMeasuredGroup = NULL;
    pGroup->m_bIsCollapsed = TRUE;
    return nHeight;
}

// ---- Scrolling -----------------------------------------------------------------------------------------------

BOOL CQelPTasksPane::ScrollTo(int nOffset) {
    // Content that fits has nothing to scroll to.
    const int nLast = m_nScrollTotal > 0 ? m_nScrollTotal - m_nScrollPage + 1 : 0;
    nOffset = std::min(std::max(nOffset, 0), std::max(nLast, 0));
    if (nOffset == m_nScrollOffset) return FALSE;
    m_nScrollOffset = nOffset;
    if (!m_bUseScrollButtons && m_wndScrollVert.GetSafeHwnd() != NULL) m_wndScrollVert.SetScrollPos(nOffset, TRUE);
    AdjustLayoutAreas();
    RecalcLayout(FALSE);
    return TRUE;
}

void CQelPTasksPane::ScrollByCode(UINT nSBCode, int nPos) {
    if (nSBCode > SB_BOTTOM) return;
    int nOffset = m_nScrollOffset;
    switch (nSBCode) {
    case SB_LINEUP: nOffset--; break;
    case SB_LINEDOWN: nOffset++; break;
    case SB_PAGEUP: nOffset -= m_nScrollPage; break;
    case SB_PAGEDOWN: nOffset += m_nScrollPage; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: nOffset = nPos; break;
    case SB_TOP: nOffset = 0; break;
    case SB_BOTTOM: nOffset = m_nScrollTotal; break;
    default: break;
    }
    if (ScrollTo(nOffset)) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPTasksPane::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) {
    // The thumb's position may come from the scroll bar's 32-bit track position.
    int nTrack = (int)nPos;
    if ((nSBCode == SB_THUMBTRACK || nSBCode == SB_THUMBPOSITION) && m_wndScrollVert.GetSafeHwnd() != NULL) {
        SCROLLINFO si = {sizeof(SCROLLINFO), SIF_TRACKPOS};
        if (m_wndScrollVert.GetScrollInfo(&si, SIF_TRACKPOS) && nSBCode == SB_THUMBTRACK) nTrack = si.nTrackPos;
    }
    ScrollByCode(nSBCode, nTrack);
}

BOOL CQelPTasksPane::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    if (QelActivePopupMenu != NULL) return TRUE;
    if (m_nScrollTotal <= 0 || zDelta == 0) return CQelPDockingControlBar::OnMouseWheel(nFlags, zDelta, pt);
    // One line per notch begun.
    const int nLines = (std::abs((int)zDelta) + kTasksPaneWheelNotch - 1) / kTasksPaneWheelNotch;
    for (int i = 0; i < nLines; i++) {
        ScrollByCode(zDelta > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
        RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    CQelPWorkspace* pWorkspace = GetWorkspace();
    return pWorkspace != NULL && pWorkspace->m_bRouteMouseWheel;
}

BOOL CQelPTasksPane::TrackScrollButtons(CPoint point) {
    if (!m_bUseScrollButtons) return FALSE;
    const int nOldState = m_nScrollButtonState;
    if (m_rectScrollUp.PtInRect(point) && m_nScrollOffset > 0) {
        m_nScrollButtonState = -1;
        InvalidateRect(m_rectScrollUp);
    } else if (m_rectScrollDn.PtInRect(point) && m_nScrollOffset <= m_nScrollTotal - m_nScrollPage &&
               m_nScrollTotal > 0) {
        m_nScrollButtonState = 1;
        InvalidateRect(m_rectScrollDn);
    } else {
        m_nScrollButtonState = 0;
    }
    if (m_nScrollButtonState == 0) return FALSE;
    if (nOldState != m_nScrollButtonState) SetTimer(ScrollButtonTimerId, ScrollButtonTimerPeriod, NULL);
    return TRUE;
}

void CQelPTasksPane::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == ScrollButtonTimerId) {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        int nStep = 0;
        if (m_rectScrollUp.PtInRect(point) && m_nScrollButtonState < 0)
            nStep = -1;
        else if (m_rectScrollDn.PtInRect(point) && m_nScrollButtonState > 0)
            nStep = 1;
        if (nStep != 0) {
            if (ScrollTo(m_nScrollOffset + nStep)) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE);
        } else {
            KillTimer(ScrollButtonTimerId);
            m_nScrollButtonState = 0;
            InvalidateRect(m_rectScrollUp);
            InvalidateRect(m_rectScrollDn);
            UpdateWindow();
        }
    }
    CQelPDockingControlBar::OnTimer(nIDEvent);
}

BOOL CQelPTasksPane::OnGesturePan(CPoint ptFrom, CPoint ptTo, CSize& sizeOverPan) {
    const int dy = ptTo.y - ptFrom.y;
    if (dy == 0 || m_nRowHeight == 0) return FALSE;
    const int nSteps = std::abs(dy) / m_nRowHeight;
    if (nSteps == 0) return FALSE;
    const int nOldOffset = m_nScrollOffset;
    ScrollByCode(SB_THUMBPOSITION, dy < 0 ? m_nScrollOffset + nSteps : m_nScrollOffset - nSteps);
    // At an edge the whole distance is over-pan.
    if (m_nScrollOffset == nOldOffset) sizeOverPan.cy = dy;
    return TRUE;
}

// ---- Collapsing and expanding ------------------------------------------------------------------------------

void CQelPTasksPane::CollapseExpandGroup(CQelPTasksPaneGroup* pGroup, BOOL bImmediate) {
    if (pGroup == NULL || (IsRunning() && pGroup == m_pAnimatedGroup)) return;
    if (m_bAnimationEnabled && !bImmediate && !IsRunning()) {
        m_pAnimatedGroup = pGroup;
        m_nAnimatedHeight = pGroup->m_rectGroup.Height();
        const int nFull = GetGroupExpandedHeight(pGroup);
        const double dblRows = m_nRowHeight == 0 ? 1.0 : (double)nFull / m_nRowHeight;
        const double dblFrom = pGroup->m_bIsCollapsed ? 0.0 : nFull;
        const double dblTo = pGroup->m_bIsCollapsed ? nFull : 0.0;
        pGroup->m_bIsCollapsed = !pGroup->m_bIsCollapsed;
        const double dblDuration = std::min(kTasksPaneAnimationMaxSeconds, dblRows * kTasksPaneAnimationSecondsPerRow);
        // An empty group has nothing to animate: it changed at once.
        if (!StartAnimation(dblFrom, dblTo, dblDuration, QelAnimationAccelerateDecelerate, NULL, 0.0))
            m_pAnimatedGroup = NULL;
    } else {
        pGroup->m_bIsCollapsed = !pGroup->m_bIsCollapsed;
    }
    AdjustLayoutAreas();
    RecalcLayout(FALSE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPTasksPane::OnAnimationValueChanged(double /*dblOldValue*/, double dblNewValue) {
    if (m_pAnimatedGroup == NULL || m_nRowHeight == 0) {
        StopAnimation(TRUE);
        return;
    }
    const int nOldTop = m_pAnimatedGroup->m_rect.top;
    m_nAnimatedHeight = (int)dblNewValue;
    // What stands below the caption is painted now; the frame laid out with
    // the new height is left invalid for the next paint.
    CRect rect = m_rectTasks;
    rect.top = nOldTop - 1;
    RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RecalcLayout(FALSE);
    rect = m_rectTasks;
    rect.top = std::min(nOldTop, (int)m_pAnimatedGroup->m_rect.top) - 1;
    InvalidateRect(rect);
    RedrawWindow(NULL, NULL, RDW_ERASE);
}

void CQelPTasksPane::OnAnimationFinished() {
    CQelPTasksPaneGroup* pGroup = m_pAnimatedGroup;
    m_pAnimatedGroup = NULL;
    OnGroupAnimationFinished(pGroup);
}
