// CQelPPlannerView: the layout pass, the caption format, the scroll ranges,
// the visibility of appointments and of the up and down icons, and the header.
#include <algorithm>

#include "CQelPAppointment.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "CQelPVisualManager.h"
#include "QelPlannerDates.h"

namespace {
const int kLayoutRowPadding = 4;   // added to the text height of a row
const int kLayoutIconPadding = 2;  // added to an icon's height
const int kCaptionSpare = 6;       // pixels a caption text leaves free in its day
const int kHeaderPaneWidth = 2;    // a header column separator
const int kHeaderPaneInset = 2;    // separators stop this far from the header's top and bottom
const int kHeaderRightMargin = 4;  // no separator this close to the right edge

// The width a caption text needs by the draw flags: 5/4 with big rows, 10/6
// with tall captions, else the text's own.
int CaptionNeededWidth(int textWidth, DWORD drawFlags) {
    if (drawFlags & QelPlannerDrawBigRows) return textWidth * 5 / 4;
    if (drawFlags & QelPlannerDrawTallCaptions) return textWidth * 10 / 6;
    return textWidth;
}

// Places a scroll bar with the flags of the layout pass.
void PlaceLayoutBar(CScrollBar* pBar, int x, int y, int cx, int cy) {
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return;
    pBar->SetWindowPos(NULL, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    pBar->ShowWindow(SW_SHOW);
}

void HideLayoutBar(CScrollBar* pBar) {
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL) pBar->ShowWindow(SW_HIDE);
}

// One scroll bar's range, page and position, the bar enabled.
void SetLayoutScrollInfo(CScrollBar* pBar, int total, int page, int offset) {
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return;
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    si.nMax = total;
    si.nPage = page;
    si.nPos = offset;
    pBar->SetScrollInfo(&si, TRUE);
    pBar->EnableScrollBar(ESB_ENABLE_BOTH);
    pBar->EnableWindow(TRUE);
}
}  // namespace

void CQelPPlannerView::AdjustLayout(BOOL bRedraw) {
    if (!m_bActive || m_pPlanner == NULL || m_pPlanner->GetSafeHwnd() == NULL) return;
    StopEditAppointment();

    CClientDC dc(m_pPlanner);
    const HFONT hOldFont = SelectFont(&dc, TRUE, FALSE);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);

    const CSize clock = GetClockIconSize();
    const CSize icon = CQelPPlannerManagerCtrl::GetAppointmentIconSize();
    m_nRowHeight =
        std::max({(int)tm.tmHeight + CQelPVisualManager::GetInstance()->GetPlannerRowExtraHeight() + kLayoutRowPadding,
                  (int)clock.cy + kLayoutIconPadding, (int)icon.cy + kLayoutIconPadding});

    CRect rectClient;
    m_pPlanner->GetClientRect(rectClient);
    m_rectApps = rectClient;
    AdjustLayout(&dc, rectClient);

    CScrollBar* pHeaderBar = m_pPlanner->GetHeaderScrollBarCtrl(SB_VERT);
    CScrollBar* pMainBar = m_pPlanner->GetScrollBarCtrl(SB_VERT);
    if (m_pPlanner->IsShowScrollBars()) {
        const int barWidth = ::GetSystemMetrics(SM_CXHSCROLL);
        m_rectApps.right -= barWidth;
        if (m_pPlanner->IsHeaderScrollingEnabled() && CanScrollHeader()) {
            const int headerHeight = (m_rectApps.top - rectClient.top) + (rectClient.bottom - m_rectApps.bottom);
            PlaceLayoutBar(pHeaderBar, m_rectApps.right, rectClient.top, barWidth, headerHeight);
            PlaceLayoutBar(pMainBar, m_rectApps.right, m_rectApps.top, barWidth, m_rectApps.Height());
        } else {
            HideLayoutBar(pHeaderBar);
            PlaceLayoutBar(pMainBar, m_rectApps.right, rectClient.top, barWidth, rectClient.Height());
        }
    } else {
        HideLayoutBar(pHeaderBar);
        HideLayoutBar(pMainBar);
    }

    m_ViewRects.RemoveAll();
    ClearVisibleUpDownIcons();
    AdjustRects();
    AdjustCaptionFormat(&dc);
    AdjustAppointments();
    SetSelection(m_Selection[0], m_Selection[1], FALSE);

    if (bRedraw) RedrawPlanner();
    if (hOldFont != NULL) dc.SelectObject(CFont::FromHandle(hOldFont));
}

void CQelPPlannerView::AdjustCaptionFormat(CDC* pDC) {
    const int days = GetViewDuration();
    CStringArray formats;
    GetCaptionFormatStrings(formats);
    const DWORD drawFlags = GetDrawFlags();
    for (INT_PTR f = 0; f < formats.GetSize(); f++) {
        m_strCaptionFormat = formats[f];
        if (f == formats.GetSize() - 1) return;
        BOOL fits = TRUE;
        for (int i = 0; i < days && fits; i++) {
            CString text;
            FormatDate(QelAddDays(m_DateStart, i), text, m_strCaptionFormat);
            const int needed = CaptionNeededWidth(pDC->GetTextExtent(text).cx, drawFlags) + kCaptionSpare;
            if (GetDayRect(QelAddDays(m_DateStart, i)).Width() < needed) fits = FALSE;
        }
        if (fits) return;
    }
}

void CQelPPlannerView::AdjustScrollSizes() {
    if (m_pPlanner == NULL) return;
    if (m_pPlanner->IsHeaderScrollingEnabled())
        SetLayoutScrollInfo(m_pPlanner->GetHeaderScrollBarCtrl(SB_VERT), m_nHeaderScrollTotal, m_nHeaderScrollPage,
                            m_nHeaderScrollOffset);
    SetLayoutScrollInfo(m_pPlanner->GetScrollBarCtrl(SB_VERT), m_nScrollTotal, m_nScrollPage, m_nScrollOffset);
}

BOOL CQelPPlannerView::IsDragedIncluded() const {
    if (m_DragedApps.GetSize() == 0) return FALSE;
    return !(IsDragDrop() && (GetDragDropEffect() & DROPEFFECT_COPY) == 0 && IsCaptureMatched());
}

BOOL CQelPPlannerView::IsReplacedByDragedCopy(const CQelPAppointment* pApp) const {
    const DROPEFFECT effect = GetDragDropEffect();
    return pApp->IsSelected() && effect != DROPEFFECT_NONE && (effect & DROPEFFECT_COPY) == 0 && !IsCaptureMatched();
}

void CQelPPlannerView::CheckVisibleAppointments(const COleDateTime& date, const CRect& rect, BOOL bFullVisible) {
    const CQelPAppointmentArray* pQuery = GetQueryAppointments();
    const CQelPAppointmentArray* lists[2] = {pQuery, IsDragedIncluded() ? &m_DragedApps : NULL};
    const BOOL bDate = !QelIsEmptyDate(date);
    for (const CQelPAppointmentArray* pList : lists) {
        if (pList == NULL) continue;
        for (INT_PTR i = 0; i < pList->GetSize(); i++) {
            CQelPAppointment* pApp = pList->GetAt(i);
            if (pApp == NULL || (bDate && !IsAppointmentInDate(*pApp, date))) continue;
            const CRect r = pApp->GetRectDraw(date);
            CRect in;
            in.IntersectRect(r, rect);
            const BOOL visible =
                bFullVisible ? (in.Height() == r.Height() && in.bottom < rect.bottom) : in.Height() > 1;
            pApp->SetVisibleDraw(visible, date);
        }
    }
}

void CQelPPlannerView::ClearVisibleUpDownIcons() {
    m_UpRects.RemoveAll();
    m_DownRects.RemoveAll();
}

void CQelPPlannerView::CheckVisibleUpDownIcons(BOOL bFullVisible) {
    ClearVisibleUpDownIcons();
    if (m_pPlanner == NULL) return;
    const CSize iconSize = m_pPlanner->GetImageSize();
    if (iconSize.cx == 0 && iconSize.cy == 0) return;
    const CQelPAppointmentArray* pQuery = GetQueryAppointments();
    const BOOL bDraged = IsDragedIncluded();
    if ((pQuery == NULL || pQuery->GetSize() == 0) && m_DragedApps.GetSize() == 0) return;

    const int days = (int)std::min<INT_PTR>(GetViewDuration(), m_ViewRects.GetSize());
    for (int day = 0; day < days; day++) {
        const COleDateTime date = QelAddDays(m_DateStart, day);
        const CRect rectDay = m_ViewRects[day];
        BYTE mask = 0;
        const CQelPAppointmentArray* lists[2] = {pQuery, bDraged ? &m_DragedApps : NULL};
        for (int l = 0; l < 2 && mask != (QelPlannerHiddenAbove | QelPlannerHiddenBelow); l++) {
            const CQelPAppointmentArray* pList = lists[l];
            if (pList == NULL) continue;
            for (INT_PTR i = 0; i < pList->GetSize(); i++) {
                const CQelPAppointment* pApp = pList->GetAt(i);
                if (pApp == NULL || !IsAppointmentInDate(*pApp, date) || pApp->IsVisibleDraw(date)) continue;
                if (l == 0 && bDraged && IsReplacedByDragedCopy(pApp)) continue;
                const CRect r = pApp->GetRectDraw(date);
                if (bFullVisible) {
                    mask |= QelPlannerHiddenBelow;
                } else {
                    if (r.bottom <= rectDay.top) mask |= QelPlannerHiddenAbove;
                    if (r.top + 1 >= rectDay.bottom) mask |= QelPlannerHiddenBelow;
                }
                if (mask == (QelPlannerHiddenAbove | QelPlannerHiddenBelow)) break;
            }
        }
        if (mask != 0) AddUpDownRect(mask, rectDay);
    }
}

void CQelPPlannerView::DrawUpDownIcons(CDC* pDC) {
    if ((GetDrawFlags() & QelPlannerDrawNoUpDownIcons) || pDC == NULL || pDC->GetSafeHdc() == NULL ||
        m_pPlanner == NULL)
        return;
    const CSize size = m_pPlanner->GetImageSize();
    if (m_rectApps.Height() < size.cy) return;
    const CArray<CRect, CRect>* sets[2] = {&m_UpRects, &m_DownRects};
    for (int image = 0; image < 2; image++) {
        for (INT_PTR i = 0; i < sets[image]->GetSize(); i++) {
            const HICON hIcon = m_pPlanner->GetImageIcon(image);
            if (hIcon == NULL) continue;
            const CRect& r = sets[image]->GetAt(i);
            ::DrawIconEx(pDC->GetSafeHdc(), r.left, r.top, hIcon, size.cx, size.cy, 0, NULL, DI_NORMAL);
            ::DestroyIcon(hIcon);
        }
    }
}

int CQelPPlannerView::DrawHeader(CDC* pDC, const CRect& rect, int dxColumn) {
    CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();
    pManager->OnDrawPlannerHeader(pDC, this, rect);
    if (dxColumn > 0) {
        for (int x = rect.left + dxColumn - 1; x < rect.right - kHeaderRightMargin; x += dxColumn) {
            const CRect pane(x, rect.top + kHeaderPaneInset, x + kHeaderPaneWidth, rect.bottom - kHeaderPaneInset);
            pManager->OnDrawPlannerHeaderPane(pDC, this, pane);
        }
    }
    return rect.right - kHeaderRightMargin;
}
