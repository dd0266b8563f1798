// Pages of the tasks pane and the three places that walk them (see
// CQelPTasksPane.h): the navigation toolbar, the caption buttons of the
// docked pane (Back 23, Forward 24, the pages menu 25), and the pane's own
// floating frame (CQelPTaskPaneMiniFrameWnd).
#include "CQelPCaptionMenuButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPLocalResource.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPTaskPaneMiniFrameWnd.h"
#include "CQelPTasksPane.h"
#include "CQelPTasksPaneHistoryButton.h"
#include "CQelPTasksPaneMenuButton.h"
#include "CQelPTasksPaneNavigateButton.h"
#include "QelGlobalData.h"
#include "qel/QelGlyphResources.h"
#include "qel/QelLibraryStrings.h"

namespace {

// The navigation toolbar: its bar style (child, visible, top, bottom
// border, fly-by, tooltips, hidden in place; the gripper is taken off), its
// window text and id, and its images (Back, Forward, Home, Close).
const DWORD kTasksToolbarStyle = 0x50402838;
const TCHAR kTasksToolbarText[] = _T("TasksPane toolbar");
const UINT kTasksToolbarId = 1;
const TCHAR kTasksMenuButtonText[] = _T("Tasks Pane");
enum { kTasksImageBack = 0, kTasksImageForward = 1, kTasksImageHome = 2, kTasksImageClose = 3 };

// The navigation caption buttons in hit-code order, with their tooltip strings.
struct TasksCaptionButtonInfo {
    UINT nHit;
    UINT nTipString;
};
const TasksCaptionButtonInfo kTasksCaptionButtons[] = {
    {QelTasksHTBack, QelTasksCmdBack}, {QelTasksHTForward, QelTasksCmdForward}, {QelTasksHTPages, QelTasksCmdPages}};

// A popup menu of the page names; each item's command is nFirstId plus its
// index when bIndexIds, else nFirstId; the active page is checked.
HMENU TasksPagesMenu(const CObList& lstPages, int nActive, UINT nFirstId, BOOL bIndexIds) {
    CMenu menu;
    if (!menu.CreatePopupMenu()) return NULL;
    UINT i = 0;
    for (POSITION pos = lstPages.GetHeadPosition(); pos != NULL; i++)
        menu.AppendMenu(MF_STRING, bIndexIds ? nFirstId + i : nFirstId,
                        ((CQelPTasksPanePage*)lstPages.GetNext(pos))->m_strName);
    menu.CheckMenuItem((UINT)nActive, MF_BYPOSITION | MF_CHECKED);
    return menu.Detach();
}

}  // namespace

// ---- History ------------------------------------------------------------------------------------------

void CQelPTasksPane::GoBack() {
    if (m_nHistoryPos <= 0) return;
    m_nHistoryPos--;
    ChangeActivePage(m_nHistoryPos, m_nHistoryPos + 1);
}

void CQelPTasksPane::GoForward() {
    if (m_nHistoryPos >= (int)m_arrHistory.GetSize() - 1) return;
    m_nHistoryPos++;
    ChangeActivePage(m_nHistoryPos, m_nHistoryPos - 1);
}

void CQelPTasksPane::GoHome() {
    if (GetActivePage() != 0) SetActivePage(0);
}

int CQelPTasksPane::ChosenPageIndex() const { return QelLastMenuCommandIndex; }

void CQelPTasksPane::OnBackCommand() {
    CQelPTasksPaneHistoryButton* pButton = m_wndToolBar.m_pBtnBack;
    const int i = ChosenPageIndex();
    if (m_bHistoryMenuButtons && pButton != NULL && pButton->m_bClickedOnMenu && i >= 0 && i < m_nHistoryPos) {
        // The i-th entry of the list lies i + 1 steps back.
        pButton->m_bClickedOnMenu = FALSE;
        const int nOldPos = m_nHistoryPos;
        m_nHistoryPos = nOldPos - i - 1;
        ChangeActivePage(m_nHistoryPos, nOldPos);
        return;
    }
    GoBack();
}

void CQelPTasksPane::OnForwardCommand() {
    CQelPTasksPaneHistoryButton* pButton = m_wndToolBar.m_pBtnForward;
    const int i = ChosenPageIndex();
    if (m_bHistoryMenuButtons && pButton != NULL && pButton->m_bClickedOnMenu && i >= 0 &&
        i < (int)m_arrHistory.GetSize() - m_nHistoryPos - 1) {
        pButton->m_bClickedOnMenu = FALSE;
        const int nOldPos = m_nHistoryPos;
        m_nHistoryPos = nOldPos + i + 1;
        ChangeActivePage(m_nHistoryPos, nOldPos);
        return;
    }
    GoForward();
}

void CQelPTasksPane::OnHomeCommand() { GoHome(); }

void CQelPTasksPane::OnCloseCommand() { ClosePane(); }

void CQelPTasksPane::OnPagesMenuCommand() { SetActivePage(ChosenPageIndex()); }

// ---- Pages ----------------------------------------------------------------------------------------------

HMENU CQelPTasksPane::CreatePagesMenu() const {
    return TasksPagesMenu(m_lstPages, ActivePageIndex(), QelTasksCmdPages, FALSE);
}

void CQelPTasksPane::ShowPagesMenu(CQelPCaptionMenuButton* pButton, CWnd* pParent) {
    if (pButton == NULL) return;
    pButton->ShowMenu(m_menuPages.GetSafeHmenu(), pParent);
    // The caption buttons' menu carries each page's index + 1 as its command.
    const int nPage = (int)pButton->m_nMenuResult - 1;
    if (pButton->m_nMenuResult != 0 && nPage >= 0 && nPage < GetPagesCount()) SetActivePage(nPage);
}

void CQelPTasksPane::HideTaskWindowsOfPage(const CQelPTasksPanePage* pPage) {
    for (POSITION pos = m_lstGroups.GetHeadPosition(); pos != NULL;) {
        const CQelPTasksPaneGroup* pGroup = (CQelPTasksPaneGroup*)m_lstGroups.GetNext(pos);
        if (pGroup->m_pPage != pPage) continue;
        for (POSITION posTask = pGroup->m_lstTasks.GetHeadPosition(); posTask != NULL;)
            HideTaskWindow((CQelPTasksPaneTask*)pGroup->m_lstTasks.GetNext(posTask));
    }
}

void CQelPTasksPane::ChangeActivePage(int nNewPos, int nOldPos) {
    const int nCount = (int)m_arrHistory.GetSize();
    ENSURE(nNewPos >= 0 && nNewPos < nCount && nOldPos >= 0 && nOldPos < nCount);
    const int nNewPage = m_arrHistory[nNewPos], nOldPage = m_arrHistory[nOldPos];
    if (nNewPage == nOldPage) return;
    if (GetSafeHwnd() == NULL) {
        OnActivePageChanged();
        UpdateNavigationButtons();
        return;
    }
    HideTaskWindowsOfPage(GetPage(nOldPage));
    // Nothing of the page left stays hot or pressed.
    m_pHotTask = m_pClickedTask = NULL;
    m_pHotGroupCaption = m_pClickedGroupCaption = NULL;
    RecalcIfCreated(FALSE);
    UpdateCaption();
    OnActivePageChanged();
    UpdateNavigationButtons();
    m_nScrollOffset = 0;
    if (m_pFocusedTask != NULL || m_pFocusedGroup != NULL) ResetFocus();
    AdjustLayoutAreas();
    RecalcLayout(FALSE);
    Invalidate();
    UpdateWindow();
}

void CQelPTasksPane::UpdateNavigationButtons() {
    m_menuPages.DestroyMenu();
    if (GetPagesCount() > 0) m_menuPages.Attach(TasksPagesMenu(m_lstPages, ActivePageIndex(), 1, TRUE));
    if (m_wndToolBar.GetSafeHwnd() != NULL) m_wndToolBar.UpdateHistoryMenus();
    if (CQelPCaptionButton* pBack = FindCaptionButton(QelTasksHTBack)) pBack->m_bEnabled = IsBackButtonEnabled();
    if (CQelPCaptionButton* pForward = FindCaptionButton(QelTasksHTForward))
        pForward->m_bEnabled = IsForwardButtonEnabled();
    if (GetSafeHwnd() == NULL) return;
    SendMessage(WM_NCPAINT);
    // The floating frame shows its navigation buttons for the new pages.
    if (CQelPMiniFrameWnd* pFrame = GetParentMiniFrame(TRUE)) pFrame->SendMessage(WM_NCPAINT);
}

BOOL CQelPTasksPane::NeedsToolbarNavigation() const {
    if (IsTabbed() || GetParentTabbedBar() != NULL) return TRUE;
    CQelPMiniFrameWnd* pFrame = GetParentMiniFrame(TRUE);
    return pFrame != NULL && !pFrame->IsKindOf(RUNTIME_CLASS(CQelPTaskPaneMiniFrameWnd));
}

BOOL CQelPTasksPane::IsToolbarInUse() const {
    return (m_bUseNavigationToolbar || NeedsToolbarNavigation()) && GetPagesCount() > 1;
}

void CQelPTasksPane::UpdateCaption() {
    if (IsToolBox() || GetPagesCount() == 0) return;
    const CString& strPage = ActivePage()->m_strName;
    const BOOL bPaneCaption = m_bUseNavigationToolbar || NeedsToolbarNavigation() || GetPagesCount() > 1;
    if (GetSafeHwnd() != NULL) {
        m_bSettingOwnText = TRUE;
        SetWindowText(bPaneCaption ? m_strCaption : strPage);
        m_bSettingOwnText = FALSE;
    }
    if (m_wndToolBar.GetSafeHwnd() != NULL) m_wndToolBar.SetMenuButtonText(strPage);
    const UINT nFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
    if (CQelPMiniFrameWnd* pFrame = GetParentMiniFrame(TRUE))
        pFrame->SetWindowPos(NULL, -1, -1, -1, -1, nFlags);
    else if (GetSafeHwnd() != NULL)
        CWnd::SetWindowPos(NULL, -1, -1, -1, -1, nFlags);
}

// ---- Navigation toolbar ----------------------------------------------------------------------------------------

CQelPTasksPane* CQelPTasksPane::FromToolbarWindow(CWnd* pWnd) {
    if (pWnd == NULL) return NULL;
    if (CQelPTasksPane* pPane = DYNAMIC_DOWNCAST(CQelPTasksPane, pWnd)) return pPane;
    if (!pWnd->IsKindOf(RUNTIME_CLASS(CQelPTasksPaneToolBar))) return NULL;
    return DYNAMIC_DOWNCAST(CQelPTasksPane, pWnd->GetParent());
}

BOOL CQelPTasksPane::UseHighColorToolbarImages() const {
    return g_QelGlobalData.bHighColorEffects && g_QelGlobalData.nBitsPerPixel >= 16 &&
           !g_QelGlobalData.IsHighContrastScheme();
}

BOOL CQelPTasksPane::CreateNavigationToolBar() {
    if (GetSafeHwnd() == NULL || !m_wndToolBar.Create(this, kTasksToolbarStyle, kTasksToolbarId)) return FALSE;
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() & ~CBRS_GRIPPER);
    m_wndToolBar.SetWindowText(kTasksToolbarText);
    m_wndToolBar.SetOwner(this);

    const BOOL bHighColor = UseHighColorToolbarImages();
    CSize sizeImage = bHighColor ? CSize(16, 16) : CSize(12, 12);
    CSize sizeButton = sizeImage + CSize(8, 8);
    UINT uiBitmap = bHighColor ? IDB_QELP_TASKS_TOOLBAR : IDB_QELP_TASKS_TOOLBAR_LOW;
    if (m_uiToolbarBmpRes != 0) {
        if (m_sizeToolbarImage != CSize(0, 0)) sizeImage = m_sizeToolbarImage;
        sizeButton = m_sizeToolbarButton != CSize(0, 0) ? m_sizeToolbarButton : sizeImage + CSize(8, 8);
        uiBitmap = m_uiToolbarBmpRes;
    }
    m_wndToolBar.SetLockedSizes(g_QelGlobalUtils.ScaleSizeByDPI(sizeButton), sizeImage);
    {
        CQelPLocalResource locRes;
        m_wndToolBar.LoadBitmap(uiBitmap, 0, 0, TRUE);
    }

    const CString strBack = LoadLibraryString(QelTasksCmdBack);
    const CString strForward = LoadLibraryString(QelTasksCmdForward);
    const CString strHome = LoadLibraryString(QelTasksCmdHome);
    const CString strClose = LoadLibraryString(QelTasksCmdClose);
    m_wndToolBar.RemoveAllButtons();
    m_wndToolBar.m_pBtnBack = m_wndToolBar.m_pBtnForward = NULL;

    if (m_bHistoryMenuButtons) {
        CQelPTasksPaneHistoryButton* pBack = new CQelPTasksPaneHistoryButton(QelTasksCmdBack, kTasksImageBack, strBack);
        CQelPTasksPaneHistoryButton* pForward =
            new CQelPTasksPaneHistoryButton(QelTasksCmdForward, kTasksImageForward, strForward);
        for (CQelPTasksPaneHistoryButton* pButton : {pBack, pForward}) {
            m_wndToolBar.InsertButton(pButton);
            pButton->m_pWndMessage = this;
        }
        m_wndToolBar.m_pBtnBack = pBack;
        m_wndToolBar.m_pBtnForward = pForward;
    } else {
        m_wndToolBar.InsertButton(new CQelPTasksPaneNavigateButton(QelTasksCmdBack, kTasksImageBack, strBack));
        m_wndToolBar.InsertButton(new CQelPTasksPaneNavigateButton(QelTasksCmdForward, kTasksImageForward, strForward));
    }
    m_wndToolBar.InsertButton(new CQelPTasksPaneNavigateButton(QelTasksCmdHome, kTasksImageHome, strHome));
    m_wndToolBar.InsertSeparator();

    // The menu button's own items only make it draw its drop-down arrow; the
    // menu it opens is made afresh (CQelPTasksPaneMenuButton::CreateMenu).
    HMENU hPages = CreatePagesMenu();
    CQelPTasksPaneMenuButton* pMenuButton = new CQelPTasksPaneMenuButton(hPages);
    if (hPages != NULL) ::DestroyMenu(hPages);
    pMenuButton->m_strText = kTasksMenuButtonText;
    pMenuButton->m_bText = TRUE;
    pMenuButton->m_bImage = FALSE;
    pMenuButton->m_bLocked = TRUE;
    pMenuButton->m_pWndMessage = this;
    m_wndToolBar.InsertButton(pMenuButton);

    m_wndToolBar.InsertButton(new CQelPTasksPaneNavigateButton(QelTasksCmdClose, kTasksImageClose, strClose));
    m_wndToolBar.UpdateHistoryMenus();
    return TRUE;
}

// ---- Caption buttons of the docked pane --------------------------------------------------------------------

void CQelPTasksPane::SetCaptionButtons() {
    CQelPDockingControlBar::SetCaptionButtons();
    CQelPCaptionButton* pBack = new CQelPCaptionButton(QelTasksHTBack, TRUE);
    CQelPCaptionButton* pForward = new CQelPCaptionButton(QelTasksHTForward, TRUE);
    pBack->m_bEnabled = IsBackButtonEnabled();
    pForward->m_bEnabled = IsForwardButtonEnabled();
    m_arrButtons.Add(pBack);
    m_arrButtons.Add(pForward);
    m_arrButtons.Add(new CQelPCaptionMenuButton(QelTasksHTPages));
}

void CQelPTasksPane::UpdateCaptionButtonsShown() {
    // A single page, or the toolbar instead, hides the buttons; the docked
    // pane never shows them again by itself (its floating frame does).
    const BOOL bPaneHides = GetPagesCount() <= 1 || m_bUseNavigationToolbar;
    for (const TasksCaptionButtonInfo& info : kTasksCaptionButtons) {
        CQelPCaptionButton* pButton = FindCaptionButton(info.nHit);
        if (pButton != NULL && bPaneHides) pButton->m_bHidden = TRUE;
    }
    if (CQelPCaptionButton* pBack = FindCaptionButton(QelTasksHTBack)) pBack->m_bEnabled = IsBackButtonEnabled();
    if (CQelPCaptionButton* pForward = FindCaptionButton(QelTasksHTForward))
        pForward->m_bEnabled = IsForwardButtonEnabled();
}

void CQelPTasksPane::DrawCaption(CDC* pDC, CRect rectCaption) {
    UpdateCaptionButtonsShown();
    UpdateTooltipRects();
    CQelPDockingControlBar::DrawCaption(pDC, rectCaption);
}

void CQelPTasksPane::OnPressCaptionButton(UINT nHit) {
    switch (nHit) {
    case QelTasksHTBack: GoBack(); break;
    case QelTasksHTForward: GoForward(); break;
    case QelTasksHTPages:
        if (CQelPCaptionMenuButton* pButton = DYNAMIC_DOWNCAST(CQelPCaptionMenuButton, FindCaptionButton(nHit))) {
            m_bMenuOpen = TRUE;
            ShowPagesMenu(pButton, this);
            m_bMenuOpen = FALSE;
        }
        break;
    default: break;
    }
}

void CQelPTasksPane::TrackCaptionButtons(CPoint point) {
    if (!m_bMenuOpen) CQelPDockingControlBar::TrackCaptionButtons(point);
}

void CQelPTasksPane::StopCaptionButtonsTracking() {
    if (!m_bMenuOpen) CQelPDockingControlBar::StopCaptionButtonsTracking();
}

BOOL CQelPTasksPane::OnNeedToolTipText(UINT id, NMHDR* pNMH, LRESULT* pResult) {
    if (m_pToolTip != NULL && pNMH->hwndFrom == m_pToolTip->GetSafeHwnd()) {
        // Tool n stands for the n-th caption button.
        const int nTool = (int)pNMH->idFrom;
        const CQelPCaptionButton* pButton = nTool >= 1 ? GetCaptionButton(nTool - 1) : NULL;
        for (const TasksCaptionButtonInfo& info : kTasksCaptionButtons) {
            if (pButton != NULL && pButton->m_nHit == info.nHit)
                return AnswerCaptionButtonTip(pNMH, pResult, LoadLibraryString(info.nTipString));
        }
    }
    return CQelPDockingControlBar::OnNeedTipText(id, pNMH, pResult);
}

BOOL CQelPTasksPane::AnswerCaptionButtonTip(NMHDR* pNMH, LRESULT* pResult, LPCTSTR lpszTip) {
    // The tooltip control reads the text after the answer: it lives on.
    static CString strTip;
    strTip = lpszTip;
    NMTTDISPINFOW* pInfo = (NMTTDISPINFOW*)pNMH;
    pInfo->lpszText = const_cast<LPWSTR>((LPCWSTR)strTip);
    pInfo->hinst = NULL;
    if (pResult != NULL) *pResult = 0;
    return TRUE;
}

// ---- Floating and docking ---------------------------------------------------------------------------------------

CQelPMiniFrameWnd* CQelPTasksPane::CreateDefaultMiniFrame(CRect rectInitial) {
    m_pMiniFrameRTC = (GetBarStyle() & CBRS_FLOAT_MULTI) ? RUNTIME_CLASS(CQelPMultiMiniFrameWnd)
                                                         : RUNTIME_CLASS(CQelPTaskPaneMiniFrameWnd);
    return CQelPControlBar::CreateDefaultMiniFrame(rectInitial);
}

int CQelPTasksPane::GetDockingMode() const {
    const int nMode = CQelPDockingControlBar::GetDockingMode();
    // A tasks pane never drags as an outline.
    return (nMode & 0x2) ? 0x1 : nMode;
}
