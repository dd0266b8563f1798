// The floating frame of a tasks pane (see the header).
#include "CQelPCaptionMenuButton.h"
#include "CQelPTaskPaneMiniFrameWnd.h"
#include "CQelPTasksPane.h"

IMPLEMENT_SERIAL(CQelPTaskPaneMiniFrameWnd, CQelPMiniFrameWnd, VERSIONABLE_SCHEMA | 2)

namespace {
// The caption-button flags the frame always carries (the navigation buttons).
const DWORD kTaskFrameNavigationFlags = 0x70;
// The frame's border on every side, pixels.
const int kTaskFrameBorder = 3;

// The navigation buttons with their tooltips (the frame's own, fixed texts).
struct TaskFrameButtonInfo {
    UINT nHit;
    const TCHAR* lpszTip;
};
const TaskFrameButtonInfo kTaskFrameButtons[] = {
    {QelTasksHTBack, _T("Back")}, {QelTasksHTForward, _T("Forward")}, {QelTasksHTPages, _T("Other Tasks Pane")}};
}  // namespace

BEGIN_MESSAGE_MAP(CQelPTaskPaneMiniFrameWnd, CQelPMiniFrameWnd)
    ON_WM_NCPAINT()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CQelPTaskPaneMiniFrameWnd::OnNeedTipText)
END_MESSAGE_MAP()

CQelPTaskPaneMiniFrameWnd::CQelPTaskPaneMiniFrameWnd() : m_bMenuOpen(FALSE) {}

CQelPTaskPaneMiniFrameWnd::~CQelPTaskPaneMiniFrameWnd() {}

CQelPTasksPane* CQelPTaskPaneMiniFrameWnd::GetTasksPane() const {
    return DYNAMIC_DOWNCAST(CQelPTasksPane, GetControlBar());
}

void CQelPTaskPaneMiniFrameWnd::SetCaptionButtons(DWORD dwButtons) {
    CQelPMiniFrameWnd::SetCaptionButtons(dwButtons);
    for (const TaskFrameButtonInfo& info : kTaskFrameButtons) AddButton(info.nHit);
    m_dwCaptionButtons = dwButtons | kTaskFrameNavigationFlags;
    UpdateTooltips(TRUE);
    ArrangeCaptionButtons();
    if (GetSafeHwnd() != NULL) SendMessage(WM_NCPAINT);
}

void CQelPTaskPaneMiniFrameWnd::AddButton(UINT nHit) {
    if (FindCaptionButton(nHit) != NULL) return;
    switch (nHit) {
    case QelTasksHTBack:
    case QelTasksHTForward: m_lstCaptionButtons.AddHead(new CQelPCaptionButton(nHit, TRUE)); break;
    case QelTasksHTPages: m_lstCaptionButtons.AddHead(new CQelPCaptionMenuButton(nHit)); break;
    default: CQelPMiniFrameWnd::AddButton(nHit); break;
    }
}

void CQelPTaskPaneMiniFrameWnd::CalcBorderSize(CRect& rectBorderSize) const {
    rectBorderSize.SetRect(kTaskFrameBorder, kTaskFrameBorder, kTaskFrameBorder, kTaskFrameBorder);
}

void CQelPTaskPaneMiniFrameWnd::OnNcPaint() {
    const CQelPTasksPane* pPane = GetTasksPane();
    const BOOL bHide = pPane == NULL || pPane->GetPagesCount() <= 1 || pPane->IsNavigationToolbarEnabled();
    BOOL bChanged = FALSE;
    for (const TaskFrameButtonInfo& info : kTaskFrameButtons) {
        CQelPCaptionButton* pButton = FindCaptionButton(info.nHit);
        if (pButton == NULL || pButton->m_bHidden == bHide) continue;
        pButton->m_bHidden = bHide;
        bChanged = TRUE;
    }
    if (CQelPCaptionButton* pBack = FindCaptionButton(QelTasksHTBack))
        pBack->m_bEnabled = pPane != NULL && pPane->IsBackButtonEnabled();
    if (CQelPCaptionButton* pForward = FindCaptionButton(QelTasksHTForward))
        pForward->m_bEnabled = pPane != NULL && pPane->IsForwardButtonEnabled();
    // Buttons that came or went leave their places to the others.
    if (bChanged) ArrangeCaptionButtons();
    UpdateTooltipRects();
    CQelPMiniFrameWnd::OnNcPaint();
}

void CQelPTaskPaneMiniFrameWnd::DrawCaptionButtons(CDC* pDC) {
    for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;) {
        CQelPCaptionButton* pButton = (CQelPCaptionButton*)m_lstCaptionButtons.GetNext(pos);
        pButton->OnDraw(pDC, FALSE, TRUE, pButton->m_nHit == QelMFHT_PIN ? !m_bPinned : IsMaximized(), FALSE);
    }
}

UINT CQelPTaskPaneMiniFrameWnd::OnPressButtons(UINT nHit) {
    if (CQelPTasksPane* pPane = GetTasksPane()) {
        switch (nHit) {
        case QelTasksHTBack: pPane->GoBack(); break;
        case QelTasksHTForward: pPane->GoForward(); break;
        case QelTasksHTPages:
            if (CQelPCaptionMenuButton* pButton = DYNAMIC_DOWNCAST(CQelPCaptionMenuButton, FindCaptionButton(nHit))) {
                m_bMenuOpen = TRUE;
                pPane->ShowPagesMenu(pButton, this);
                m_bMenuOpen = FALSE;
            }
            break;
        default: break;
        }
    }
    return CQelPMiniFrameWnd::OnPressButtons(nHit);
}

void CQelPTaskPaneMiniFrameWnd::TrackCaptionButtons(CPoint point) {
    if (!m_bMenuOpen) CQelPMiniFrameWnd::TrackCaptionButtons(point);
}

void CQelPTaskPaneMiniFrameWnd::StopTrackingCaptionButtons() {
    if (!m_bMenuOpen) CQelPMiniFrameWnd::StopTrackingCaptionButtons();
}

BOOL CQelPTaskPaneMiniFrameWnd::OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult) {
    if (m_pToolTip != NULL && pNMH->hwndFrom == m_pToolTip->GetSafeHwnd()) {
        // Tool n stands for the n-th caption button.
        const int nIndex = (int)pNMH->idFrom - 1;
        POSITION pos = nIndex >= 0 ? m_lstCaptionButtons.FindIndex(nIndex) : NULL;
        const CQelPCaptionButton* pButton = pos != NULL ? (CQelPCaptionButton*)m_lstCaptionButtons.GetAt(pos) : NULL;
        for (const TaskFrameButtonInfo& info : kTaskFrameButtons) {
            if (pButton != NULL && pButton->m_nHit == info.nHit)
                return CQelPTasksPane::AnswerCaptionButtonTip(pNMH, pResult, info.lpszTip);
        }
    }
    return CQelPMiniFrameWnd::OnNeedTipText(id, pNMH, pResult);
}
