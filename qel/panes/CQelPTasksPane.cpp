// The tasks pane: its records, options, history, window messages and
// command states (see the header).
#include <afxadv.h>
#include <afxwin.h>

#include <commdlg.h>

#include "CQelPGestureConfig.h"
#include "CQelPGestureManager.h"
#include "CQelPLocalResource.h"
#include "CQelPMenuImages.h"
#include "CQelPTaskCmdUI.h"
#include "CQelPTasksPane.h"
#include "CQelPUserToolsManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "qel/QelLibraryStrings.h"

IMPLEMENT_SERIAL(CQelPTasksPane, CQelPDockingControlBar, VERSIONABLE_SCHEMA | 1)

CString CQelPTasksPane::m_strTasksPaneSection = _T("QelPTasksPanes");

static_assert(QelTasksCmdBack == IDS_QELP_PROPSHEET_BACK, "Back shares the wizard's back string");
static_assert(QelTasksCmdForward == IDS_QELP_TASKS_FORWARD && QelTasksCmdHome == IDS_QELP_TASKS_HOME &&
                  QelTasksCmdClose == IDS_QELP_TASKS_CLOSE && QelTasksCmdPages == IDS_QELP_TASKS_OTHER_PANES,
              "each navigation command is the id of its string");

namespace {

// The look's member that stands for each metric while the pane's is -1, in
// QelTasksMetric order (the look's eleven tasks-pane members in theirs).
int CQelPVisualManager::*const kTasksPaneLookMetrics[QelTasksMetricCount] = {
    &CQelPVisualManager::m_nVertMargin,
    &CQelPVisualManager::m_nHorzMargin,
    &CQelPVisualManager::m_nGroupVertOffset,
    &CQelPVisualManager::m_nGroupCaptionHeight,
    &CQelPVisualManager::m_nGroupCaptionHorzOffset,
    &CQelPVisualManager::m_nGroupCaptionVertOffset,
    &CQelPVisualManager::m_nTasksHorzOffset,
    &CQelPVisualManager::m_nTasksVertOffset,
    &CQelPVisualManager::m_nTasksIconHorzOffset,
    &CQelPVisualManager::m_nTasksIconVertOffset,
    &CQelPVisualManager::m_nTaskVertOffset,
};

// Commands that task command states leave alone: none (0), the system
// commands (0xF000-0xF1EF) and the framework's reserved ids (0xFF00 up).
BOOL TasksPaneUpdatesCommand(UINT uiCmd) {
    return uiCmd != 0 && !(uiCmd >= 0xF000 && uiCmd < 0xF1F0) && uiCmd < 0xFF00;
}

// The pan gesture's options of the pane: vertical panning with gutter and inertia.
const DWORD kTasksPanePanFlags = 0x1A;
// The pan gesture's options when the scroll bar takes over.
const DWORD kTasksPaneNoPanFlags = 0x18;

}  // namespace

BEGIN_MESSAGE_MAP(CQelPTasksPane, CQelPDockingControlBar)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETTINGCHANGE()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_LBUTTONDOWN()
    ON_WM_PAINT()
    ON_WM_VSCROLL()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_COMMAND(IDOK, &CQelPTasksPane::OnOKCommand)
    ON_COMMAND(IDCANCEL, &CQelPTasksPane::OnCancelCommand)
    ON_WM_MOUSEWHEEL()
    ON_WM_TIMER()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(WM_SETFONT, &CQelPTasksPane::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CQelPTasksPane::OnGetFont)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CQelPTasksPane::OnNeedToolTipText)
    ON_COMMAND(QelTasksCmdBack, &CQelPTasksPane::OnBackCommand)
    ON_COMMAND(QelTasksCmdForward, &CQelPTasksPane::OnForwardCommand)
    ON_COMMAND(QelTasksCmdHome, &CQelPTasksPane::OnHomeCommand)
    ON_COMMAND(QelTasksCmdClose, &CQelPTasksPane::OnCloseCommand)
    ON_COMMAND(QelTasksCmdPages, &CQelPTasksPane::OnPagesMenuCommand)
    ON_UPDATE_COMMAND_UI(QelTasksCmdBack, &CQelPTasksPane::OnUpdateBack)
    ON_UPDATE_COMMAND_UI(QelTasksCmdForward, &CQelPTasksPane::OnUpdateForward)
    ON_UPDATE_COMMAND_UI(QelTasksCmdClose, &CQelPTasksPane::OnUpdateClose)
    ON_MESSAGE(WM_SETTEXT, &CQelPTasksPane::OnSetText)
END_MESSAGE_MAP()

CQelPTasksPane::CQelPTasksPane()
    : m_lstPages(10),
      m_nHistoryPos(0),
      m_nMaxHistory(10),
      m_bHideSoleCaption(FALSE),
      m_lstGroups(10),
      m_pHotTask(NULL),
      m_pClickedTask(NULL),
      m_pFocusedTask(NULL),
      m_pHotGroupCaption(NULL),
      m_pClickedGroupCaption(NULL),
      m_pFocusedGroup(NULL),
      m_pMeasuredGroup(NULL),
      m_hwndHeader(NULL),
      m_sizeIcon(0, 0),
      m_bCanCollapse(TRUE),
      m_rectTasks(0, 0, 0, 0),
      m_bUseNavigationToolbar(FALSE),
      m_bHistoryMenuButtons(FALSE),
      m_uiToolbarBmpRes(0),
      m_sizeToolbarImage(0, 0),
      m_sizeToolbarButton(0, 0),
      m_rectToolbar(0, 0, 0, 0),
      m_bUseScrollButtons(TRUE),
      m_rectScrollUp(0, 0, 0, 0),
      m_rectScrollDn(0, 0, 0, 0),
      m_nScrollButtonState(0),
      m_nScrollButtonHeight(CQelPMenuImages::Size().cy + 2),
      m_nScrollOffset(0),
      m_nScrollTotal(0),
      m_nScrollPage(0),
      m_nRowHeight(0),
      m_bAnimationEnabled(!g_QelGlobalData.bIsRemoteSession),
      m_pAnimatedGroup(NULL),
      m_nAnimatedHeight(0),
      m_bWindowTasksUseMetrics(TRUE),
      m_bMenuOpen(FALSE),
      m_bWrapTasks(FALSE),
      m_bWrapLabels(FALSE),
      m_bAccFocusSent(FALSE),
      m_nAccChildBase(0),
      m_bSettingOwnText(FALSE) {
    m_arrHistory.Add(0);
    for (int& nMetric : m_anMetrics) nMetric = -1;
    m_wndScrollVert.m_ScrollBarStyle = CQelPScrollBar::ScrollBarStyleVisualManager;
}

CQelPTasksPane::~CQelPTasksPane() {
    // The window goes while the object is still a tasks pane, so that
    // WM_DESTROY deletes the groups through this class.
    if (GetSafeHwnd() != NULL) DestroyWindow();
    StopAnimation(FALSE);
    // Groups added to a pane whose window never existed.
    while (!m_lstGroups.IsEmpty()) delete (CQelPTasksPaneGroup*)m_lstGroups.RemoveHead();
    while (!m_lstPages.IsEmpty()) delete (CQelPTasksPanePage*)m_lstPages.RemoveHead();
    m_menuPages.DestroyMenu();
}

// ---- Pages and history ------------------------------------------------------------------------

int CQelPTasksPane::AddPage(LPCTSTR lpszName) {
    m_lstPages.AddTail(new CQelPTasksPanePage(lpszName, this));
    UpdateNavigationButtons();
    return GetPagesCount() - 1;
}

CQelPTasksPanePage* CQelPTasksPane::GetPage(int nPageIdx) const {
    POSITION pos = nPageIdx >= 0 ? m_lstPages.FindIndex(nPageIdx) : NULL;
    return pos != NULL ? (CQelPTasksPanePage*)m_lstPages.GetAt(pos) : NULL;
}

int CQelPTasksPane::FindPage(const CQelPTasksPanePage* pPage) const {
    int i = 0;
    for (POSITION pos = m_lstPages.GetHeadPosition(); pos != NULL; i++)
        if (m_lstPages.GetNext(pos) == pPage) return i;
    return -1;
}

BOOL CQelPTasksPane::SetPageName(int nPageIdx, LPCTSTR lpszName) {
    CQelPTasksPanePage* pPage = GetPage(nPageIdx);
    if (pPage == NULL) return FALSE;
    pPage->m_strName = lpszName != NULL ? lpszName : _T("");
    UpdateNavigationButtons();
    UpdateCaption();
    return TRUE;
}

int CQelPTasksPane::ActivePageIndex() const {
    ENSURE(m_nHistoryPos >= 0 && m_nHistoryPos < (int)m_arrHistory.GetSize());
    const int nPage = m_arrHistory[m_nHistoryPos];
    ENSURE(nPage >= 0 && nPage < GetPagesCount());
    return nPage;
}

CQelPTasksPanePage* CQelPTasksPane::ActivePage() const { return GetPage(ActivePageIndex()); }

int CQelPTasksPane::GetActivePage() const { return ActivePageIndex(); }

BOOL CQelPTasksPane::IsOnActivePage(const CQelPTasksPaneGroup* pGroup) const {
    return pGroup != NULL && pGroup->m_pPage == ActivePage();
}

void CQelPTasksPane::SetActivePage(int nPageIdx) {
    if (nPageIdx < 0 || nPageIdx >= GetPagesCount() || nPageIdx == GetActivePage()) return;
    AddToHistory(nPageIdx);
    // The position after AddToHistory: a full history dropped its first
    // entry and moved the position down with it.
    const int nOldPos = m_nHistoryPos;
    m_nHistoryPos = (int)m_arrHistory.GetSize() - 1;
    ChangeActivePage(m_nHistoryPos, nOldPos);
}

void CQelPTasksPane::AddToHistory(int nPageIdx) {
    ENSURE(m_nHistoryPos >= 0 && m_nHistoryPos < (int)m_arrHistory.GetSize());
    if (m_arrHistory[m_nHistoryPos] == nPageIdx) return;
    m_arrHistory.SetSize(m_nHistoryPos + 1);
    while ((int)m_arrHistory.GetSize() >= m_nMaxHistory && m_arrHistory.GetSize() > 0) {
        m_arrHistory.RemoveAt(0);
        if (m_nHistoryPos > 0) m_nHistoryPos--;
    }
    m_arrHistory.Add(nPageIdx);
}

void CQelPTasksPane::GetBackHistoryNames(CStringList& lstNames) const {
    lstNames.RemoveAll();
    for (int i = m_nHistoryPos - 1; i >= 0; i--)
        if (CQelPTasksPanePage* pPage = GetPage(m_arrHistory[i])) lstNames.AddTail(pPage->m_strName);
}

void CQelPTasksPane::GetForwardHistoryNames(CStringList& lstNames) const {
    lstNames.RemoveAll();
    for (int i = m_nHistoryPos + 1; i < (int)m_arrHistory.GetSize(); i++)
        if (CQelPTasksPanePage* pPage = GetPage(m_arrHistory[i])) lstNames.AddTail(pPage->m_strName);
}

// ---- Groups ---------------------------------------------------------------------------------------

int CQelPTasksPane::AddGroup(int nPageIdx, LPCTSTR lpszName, BOOL bBottomLocation, BOOL bSpecial, HICON hIcon) {
    CQelPTasksPanePage* pPage = GetPage(nPageIdx);
    if (pPage == NULL) return -1;
    m_lstGroups.AddTail(new CQelPTasksPaneGroup(lpszName, pPage, bBottomLocation, bSpecial, hIcon));
    return GetGroupCount() - 1;
}

CQelPTasksPaneGroup* CQelPTasksPane::GetGroup(int nGroup) const {
    POSITION pos = nGroup >= 0 ? m_lstGroups.FindIndex(nGroup) : NULL;
    return pos != NULL ? (CQelPTasksPaneGroup*)m_lstGroups.GetAt(pos) : NULL;
}

int CQelPTasksPane::FindGroup(const CQelPTasksPaneGroup* pGroup) const {
    int i = 0;
    for (POSITION pos = m_lstGroups.GetHeadPosition(); pos != NULL; i++)
        if (m_lstGroups.GetNext(pos) == pGroup) return i;
    return -1;
}

int CQelPTasksPane::GetGroupCountOfPage(const CQelPTasksPanePage* pPage) const {
    int n = 0;
    for (POSITION pos = m_lstGroups.GetHeadPosition(); pos != NULL;)
        if (((CQelPTasksPaneGroup*)m_lstGroups.GetNext(pos))->m_pPage == pPage) n++;
    return n;
}

int CQelPTasksPane::GetActivePageGroupCount() const { return GetGroupCountOfPage(ActivePage()); }

void CQelPTasksPane::HideTaskWindow(const CQelPTasksPaneTask* pTask) {
    if (pTask->m_hwndTask != NULL && ::IsWindow(pTask->m_hwndTask)) ::ShowWindow(pTask->m_hwndTask, SW_HIDE);
}

void CQelPTasksPane::ForgetTask(const CQelPTasksPaneTask* pTask) {
    if (m_pHotTask == pTask) m_pHotTask = NULL;
    if (m_pClickedTask == pTask) m_pClickedTask = NULL;
    if (m_pFocusedTask == pTask) m_pFocusedTask = NULL;
}

void CQelPTasksPane::ForgetGroup(const CQelPTasksPaneGroup* pGroup) {
    for (POSITION pos = pGroup->m_lstTasks.GetHeadPosition(); pos != NULL;)
        ForgetTask((CQelPTasksPaneTask*)pGroup->m_lstTasks.GetNext(pos));
    if (m_pHotGroupCaption == pGroup) m_pHotGroupCaption = NULL;
    if (m_pClickedGroupCaption == pGroup) m_pClickedGroupCaption = NULL;
    if (m_pFocusedGroup == pGroup) m_pFocusedGroup = NULL;
    if (m_pMeasuredGroup == pGroup) m_pMeasuredGroup = NULL;
    if (m_pAnimatedGroup == pGroup) {
        m_pAnimatedGroup = NULL;
        StopAnimation(FALSE);
    }
}

void CQelPTasksPane::RecalcIfCreated(BOOL bRedraw) {
    // An item that went may have been the hot one, which held the mouse.
    if (GetSafeHwnd() != NULL && m_pHotTask == NULL && m_pHotGroupCaption == NULL && ::GetCapture() == m_hWnd &&
        !m_bCaptionButtonsCaptured)
        ::ReleaseCapture();
    if (bRedraw) RecalcAll(TRUE);
}

BOOL CQelPTasksPane::RemoveGroup(int nGroup, BOOL bRedraw) {
    POSITION pos = nGroup >= 0 ? m_lstGroups.FindIndex(nGroup) : NULL;
    if (pos == NULL) return FALSE;
    CQelPTasksPaneGroup* pGroup = (CQelPTasksPaneGroup*)m_lstGroups.GetAt(pos);
    ForgetGroup(pGroup);
    for (POSITION posTask = pGroup->m_lstTasks.GetHeadPosition(); posTask != NULL;)
        HideTaskWindow((CQelPTasksPaneTask*)pGroup->m_lstTasks.GetNext(posTask));
    m_lstGroups.RemoveAt(pos);
    delete pGroup;
    RecalcIfCreated(bRedraw);
    return TRUE;
}

void CQelPTasksPane::RemoveAllGroups(int nPageIdx, BOOL bRedraw) {
    const CQelPTasksPanePage* pPage = nPageIdx == -1 ? NULL : GetPage(nPageIdx);
    if (nPageIdx != -1 && pPage == NULL) return;
    for (int i = GetGroupCount() - 1; i >= 0; i--)
        if (pPage == NULL || GetGroup(i)->m_pPage == pPage) RemoveGroup(i, FALSE);
    RecalcIfCreated(bRedraw);
}

BOOL CQelPTasksPane::SetGroupName(int nGroup, LPCTSTR lpszName) {
    CQelPTasksPaneGroup* pGroup = GetGroup(nGroup);
    if (pGroup == NULL) return FALSE;
    pGroup->m_strName = lpszName != NULL ? lpszName : _T("");
    if (GetSafeHwnd() != NULL) InvalidateRect(pGroup->m_rect);
    return TRUE;
}

BOOL CQelPTasksPane::SetGroupTextColor(int nGroup, COLORREF clrText, COLORREF clrTextHot) {
    CQelPTasksPaneGroup* pGroup = GetGroup(nGroup);
    if (pGroup == NULL) return FALSE;
    pGroup->m_clrText = clrText;
    pGroup->m_clrTextHot = clrTextHot;
    if (GetSafeHwnd() != NULL) InvalidateRect(pGroup->m_rect);
    return TRUE;
}

BOOL CQelPTasksPane::SetGroupIcon(int nGroup, HICON hIcon) {
    CQelPTasksPaneGroup* pGroup = GetGroup(nGroup);
    if (pGroup == NULL) return FALSE;
    pGroup->SetIcon(hIcon);
    return TRUE;
}

BOOL CQelPTasksPane::ShowGroup(int nGroup, BOOL bShow, BOOL bRedraw) {
    CQelPTasksPaneGroup* pGroup = GetGroup(nGroup);
    if (pGroup == NULL) return FALSE;
    if (pGroup->m_bIsVisible == bShow) return TRUE;
    pGroup->m_bIsVisible = bShow;
    if (!bShow) {
        // A hidden group has nothing hot, pressed or focused.
        ForgetGroup(pGroup);
    }
    RecalcIfCreated(bRedraw);
    return TRUE;
}

BOOL CQelPTasksPane::CollapseGroup(int nGroup, BOOL bCollapse, BOOL bRedraw) {
    CQelPTasksPaneGroup* pGroup = GetGroup(nGroup);
    if (pGroup == NULL) return FALSE;
    if (m_pAnimatedGroup == pGroup) {
        m_pAnimatedGroup = NULL;
        StopAnimation(FALSE);
    }
    pGroup->m_bIsCollapsed = bCollapse;
    if (bRedraw) RecalcAll(TRUE);
    return TRUE;
}

void CQelPTasksPane::CollapseAllGroups(BOOL bCollapse, BOOL bRedraw) {
    for (int i = 0; i < GetGroupCount(); i++) CollapseGroup(i, bCollapse, FALSE);
    if (bRedraw) RecalcAll(TRUE);
}

// ---- Tasks ----------------------------------------------------------------------------------------

int CQelPTasksPane::AppendTask(int nGroup, CQelPTasksPaneTask* pTask) {
    CQelPTasksPaneGroup* pGroup = GetGroup(nGroup);
    if (pGroup == NULL) {
        delete pTask;
        return -1;
    }
    pTask->m_pGroup = pGroup;
    pGroup->m_lstTasks.AddTail(pTask);
    return (int)pGroup->m_lstTasks.GetCount() - 1;
}

int CQelPTasksPane::AddTask(int nGroup, LPCTSTR lpszName, int nIcon, UINT uiCommandID, DWORD_PTR dwUserData) {
    return AppendTask(nGroup, new CQelPTasksPaneTask(NULL, lpszName, nIcon, uiCommandID, dwUserData));
}

int CQelPTasksPane::AddLabel(int nGroup, LPCTSTR lpszName, int nIcon, BOOL bBold) {
    CQelPTasksPaneTask* pTask = new CQelPTasksPaneTask(NULL, lpszName, nIcon, 0);
    pTask->m_bIsBold = bBold;
    return AppendTask(nGroup, pTask);
}

int CQelPTasksPane::AddSeparator(int nGroup) {
    CQelPTasksPaneTask* pTask = new CQelPTasksPaneTask(NULL, NULL);
    pTask->m_bIsSeparator = TRUE;
    return AppendTask(nGroup, pTask);
}

int CQelPTasksPane::AddWindow(int nGroup, HWND hwndTask, int nHeight, int nWidth, int nAlign, UINT uiCommandID,
                              DWORD_PTR dwUserData) {
    if (hwndTask == NULL) return -1;
    CQelPTasksPaneTask* pTask =
        new CQelPTasksPaneTask(NULL, NULL, -1, uiCommandID, dwUserData, hwndTask, nHeight < 0 ? 0 : nHeight);
    pTask->m_nWindowWidth = nWidth < 0 ? 0 : nWidth;
    pTask->m_nWindowAlign =
        (nAlign >= QelTaskWindowFullWidth && nAlign <= QelTaskWindowCenter) ? nAlign : QelTaskWindowFullWidth;
    return AppendTask(nGroup, pTask);
}

BOOL CQelPTasksPane::RemoveTask(int nGroup, int nTask, BOOL bRedraw) {
    CQelPTasksPaneGroup* pGroup = GetGroup(nGroup);
    POSITION pos = pGroup != NULL && nTask >= 0 ? pGroup->m_lstTasks.FindIndex(nTask) : NULL;
    if (pos == NULL) return FALSE;
    CQelPTasksPaneTask* pTask = (CQelPTasksPaneTask*)pGroup->m_lstTasks.GetAt(pos);
    ForgetTask(pTask);
    HideTaskWindow(pTask);
    pGroup->m_lstTasks.RemoveAt(pos);
    delete pTask;
    RecalcIfCreated(bRedraw);
    return TRUE;
}

void CQelPTasksPane::RemoveAllTasks(int nGroup, BOOL bRedraw) {
    for (int i = GetTaskCount(nGroup) - 1; i >= 0; i--) RemoveTask(nGroup, i, FALSE);
    RecalcIfCreated(bRedraw);
}

CQelPTasksPaneTask* CQelPTasksPane::GetTask(int nGroup, int nTask) const {
    CQelPTasksPaneGroup* pGroup = GetGroup(nGroup);
    return pGroup != NULL ? pGroup->GetTask(nTask) : NULL;
}

int CQelPTasksPane::GetTaskCount(int nGroup) const {
    CQelPTasksPaneGroup* pGroup = GetGroup(nGroup);
    return pGroup != NULL ? (int)pGroup->m_lstTasks.GetCount() : 0;
}

BOOL CQelPTasksPane::FindTaskByWindow(HWND hwndTask, int& nGroup, int& nTask) const {
    nGroup = nTask = -1;
    if (hwndTask == NULL) return FALSE;
    int i = 0;
    for (POSITION pos = m_lstGroups.GetHeadPosition(); pos != NULL; i++) {
        const CQelPTasksPaneGroup* pGroup = (CQelPTasksPaneGroup*)m_lstGroups.GetNext(pos);
        int j = 0;
        for (POSITION posTask = pGroup->m_lstTasks.GetHeadPosition(); posTask != NULL; j++) {
            if (((CQelPTasksPaneTask*)pGroup->m_lstTasks.GetNext(posTask))->m_hwndTask != hwndTask) continue;
            nGroup = i;
            nTask = j;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CQelPTasksPane::SetTaskName(int nGroup, int nTask, LPCTSTR lpszName) {
    CQelPTasksPaneTask* pTask = GetTask(nGroup, nTask);
    if (pTask == NULL) return FALSE;
    pTask->m_strName = lpszName != NULL ? lpszName : _T("");
    if (GetSafeHwnd() != NULL) InvalidateRect(pTask->m_rect);
    return TRUE;
}

BOOL CQelPTasksPane::SetTaskTextColor(int nGroup, int nTask, COLORREF clrText, COLORREF clrTextHot) {
    CQelPTasksPaneTask* pTask = GetTask(nGroup, nTask);
    if (pTask == NULL) return FALSE;
    pTask->m_clrText = clrText;
    pTask->m_clrTextHot = clrTextHot;
    if (GetSafeHwnd() != NULL) InvalidateRect(pTask->m_rect);
    return TRUE;
}

BOOL CQelPTasksPane::SetTaskIcon(int nGroup, int nTask, int nIcon) {
    CQelPTasksPaneTask* pTask = GetTask(nGroup, nTask);
    if (pTask == NULL) return FALSE;
    pTask->m_nIcon = nIcon;
    if (GetSafeHwnd() != NULL) InvalidateRect(pTask->m_rect);
    return TRUE;
}

BOOL CQelPTasksPane::ShowTask(int nGroup, int nTask, BOOL bShow, BOOL bRedraw) {
    CQelPTasksPaneTask* pTask = GetTask(nGroup, nTask);
    if (pTask == NULL) return FALSE;
    if (pTask->m_bVisible == bShow) return TRUE;
    pTask->m_bVisible = bShow;
    if (!bShow) {
        ForgetTask(pTask);
        HideTaskWindow(pTask);
    }
    RecalcIfCreated(bRedraw);
    return TRUE;
}

BOOL CQelPTasksPane::EnableTask(int nGroup, int nTask, BOOL bEnable) {
    CQelPTasksPaneTask* pTask = GetTask(nGroup, nTask);
    if (pTask == NULL) return FALSE;
    pTask->m_bEnabled = bEnable;
    if (pTask->m_hwndTask != NULL && ::IsWindow(pTask->m_hwndTask)) ::EnableWindow(pTask->m_hwndTask, bEnable);
    if (!bEnable && m_pHotTask == pTask) {
        m_pHotTask = NULL;
        RecalcIfCreated(FALSE);
    }
    if (GetSafeHwnd() != NULL) InvalidateRect(pTask->m_rect);
    return TRUE;
}

BOOL CQelPTasksPane::SetWindowHeight(int nGroup, HWND hwndTask, int nHeight) {
    CQelPTasksPaneGroup* pGroup = GetGroup(nGroup);
    if (pGroup == NULL || hwndTask == NULL) return FALSE;
    for (POSITION pos = pGroup->m_lstTasks.GetHeadPosition(); pos != NULL;) {
        CQelPTasksPaneTask* pTask = (CQelPTasksPaneTask*)pGroup->m_lstTasks.GetNext(pos);
        if (pTask->m_hwndTask != hwndTask) continue;
        pTask->m_nWindowHeight = nHeight < 0 ? 0 : nHeight;
        return TRUE;
    }
    return FALSE;
}

BOOL CQelPTasksPane::SetIconsList(UINT uiImageListResID, int nImageWidth, COLORREF clrTransparent) {
    CImageList images;
    {
        CQelPLocalResource locRes;
        if (!images.Create(uiImageListResID, nImageWidth, 0, clrTransparent)) return FALSE;
    }
    SetIconsList(images.GetSafeHandle());
    return TRUE;
}

void CQelPTasksPane::SetIconsList(HIMAGELIST hIcons) {
    m_lstIcons.DeleteImageList();
    m_sizeIcon = CSize(0, 0);
    if (hIcons == NULL) return;
    m_lstIcons.Attach(ImageList_Duplicate(hIcons));
    int cx = 0, cy = 0;
    if (m_lstIcons.GetSafeHandle() != NULL && ImageList_GetIconSize(m_lstIcons.GetSafeHandle(), &cx, &cy))
        m_sizeIcon = CSize(cx, cy);
}

// ---- Options ----------------------------------------------------------------------------------------

void CQelPTasksPane::SetCaption(LPCTSTR lpszCaption) {
    m_strCaption = lpszCaption != NULL ? lpszCaption : _T("");
    if (GetSafeHwnd() != NULL) SetWindowText(m_strCaption);
    UpdateCaption();
}

int CQelPTasksPane::GetHeaderHeight() const {
    if (m_hwndHeader == NULL || !::IsWindow(m_hwndHeader)) return 0;
    CRect rect;
    ::GetWindowRect(m_hwndHeader, &rect);
    return rect.Height();
}

void CQelPTasksPane::EnableNavigationToolbar(BOOL bEnable, UINT uiToolbarBmpRes, CSize sizeToolbarImage,
                                             CSize sizeToolbarButton) {
    m_bUseNavigationToolbar = bEnable;
    m_uiToolbarBmpRes = uiToolbarBmpRes;
    m_sizeToolbarImage = sizeToolbarImage;
    m_sizeToolbarButton = sizeToolbarButton;
}

void CQelPTasksPane::EnableScrollButtons(BOOL bEnable) {
    m_bUseScrollButtons = bEnable;
    if (bEnable || GetSafeHwnd() == NULL) return;
    // The scroll bar scrolls; panning would scroll the rows twice.
    CQelPGestureConfig config;
    config.AllowPan(FALSE, kTasksPaneNoPanFlags);
    g_gestureManager.SetGestureConfig(GetSafeHwnd(), config);
}

void CQelPTasksPane::SetMetric(QelTasksMetric nMetric, int nValue) {
    if (nMetric >= 0 && nMetric < QelTasksMetricCount) m_anMetrics[nMetric] = nValue;
}

int CQelPTasksPane::GetOwnMetric(QelTasksMetric nMetric) const {
    return nMetric >= 0 && nMetric < QelTasksMetricCount ? m_anMetrics[nMetric] : -1;
}

int CQelPTasksPane::GetMetric(QelTasksMetric nMetric) const {
    const int nOwn = GetOwnMetric(nMetric);
    if (nOwn != -1 || nMetric < 0 || nMetric >= QelTasksMetricCount) return nOwn;
    return CQelPVisualManager::GetInstance()->*kTasksPaneLookMetrics[nMetric];
}

void CQelPTasksPane::RecalcAll(BOOL bRedraw) {
    if (GetSafeHwnd() == NULL) return;
    AdjustLayoutAreas();
    RecalcLayout(FALSE);
    if (bRedraw) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// ---- Commands and status -------------------------------------------------------------------------------

CWnd* CQelPTasksPane::GetCommandReceiver() const {
    CWnd* pOwner = GetOwner();
    return pOwner != NULL ? pOwner : GetParent();
}

void CQelPTasksPane::OnClickTask(int, int, UINT uiCommandID, DWORD_PTR) {
    if (uiCommandID == 0) return;
    CWnd* pReceiver = GetCommandReceiver();
    if (pReceiver != NULL && pReceiver->GetSafeHwnd() != NULL) pReceiver->PostMessage(WM_COMMAND, uiCommandID, 0);
}

LRESULT CQelPTasksPane::SetStatusMessage(UINT uiCommandID) {
    CWnd* pReceiver = GetCommandReceiver();
    if (pReceiver == NULL || pReceiver->GetSafeHwnd() == NULL) return 0;
    return pReceiver->SendMessage(WM_SETMESSAGESTRING, uiCommandID == (UINT)-1 ? AFX_IDS_IDLEMESSAGE : uiCommandID);
}

void CQelPTasksPane::UpdateCaptionAndLayout() {
    UpdateCaption();
    AdjustLayoutAreas();
    RecalcLayout(FALSE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPTasksPane::RedrawFocusedItem() {
    if (GetSafeHwnd() == NULL) return;
    if (m_pFocusedGroup != NULL) RedrawWindow(m_pFocusedGroup->m_rect, NULL, RDW_INVALIDATE | RDW_ERASE);
    if (m_pFocusedTask != NULL) RedrawWindow(m_pFocusedTask->m_rect, NULL, RDW_INVALIDATE | RDW_ERASE);
    UpdateWindow();
}

BOOL CQelPTasksPane::GetMRUFileName(CRecentFileList* pRecentFileList, int nIndex, CString& strName) {
    ENSURE(pRecentFileList != NULL);
    const CString& strPath = (*pRecentFileList)[nIndex];
    if (strPath.IsEmpty()) return FALSE;
    const int kTitleLength = 512;
    CString strTitle;
    const short nResult = ::GetFileTitleW(strPath, strTitle.GetBuffer(kTitleLength), kTitleLength);
    strTitle.ReleaseBuffer();
    if (nResult != 0) return FALSE;
    strName = strTitle;
    return TRUE;
}

CScrollBar* CQelPTasksPane::GetScrollBarCtrl(int nBar) const {
    if (nBar != SB_VERT || m_wndScrollVert.GetSafeHwnd() == NULL) return NULL;
    return const_cast<CQelPScrollBar*>(&m_wndScrollVert);
}

IAccessible* CQelPTasksPane::QueryAccessibleObject() {
    if (m_pProxy == NULL) return NULL;
    m_pProxy->AddRef();
    return m_pProxy;
}

void CQelPTasksPane::OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHandler) {
    CQelPTaskCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = (UINT)GetGroupCount();
    UINT nGroup = 0;
    for (POSITION pos = m_lstGroups.GetHeadPosition(); pos != NULL; nGroup++) {
        const CQelPTasksPaneGroup* pGroup = (CQelPTasksPaneGroup*)m_lstGroups.GetNext(pos);
        state.m_nIndex = nGroup;
        for (POSITION posTask = pGroup->m_lstTasks.GetHeadPosition(); posTask != NULL;) {
            const UINT uiCmd = ((CQelPTasksPaneTask*)pGroup->m_lstTasks.GetNext(posTask))->m_uiCommandID;
            if (!TasksPaneUpdatesCommand(uiCmd) || pTarget == NULL) continue;
            state.m_nID = uiCmd;
            // A user tool runs without a handler of the frame's.
            const BOOL bUserTool = g_pUserToolsManager != NULL && g_pUserToolsManager->IsUserToolCommand(uiCmd);
            state.DoUpdate(pTarget, bUserTool ? FALSE : bDisableIfNoHandler);
        }
    }
    const BOOL bWasActive = m_bActive;
    CQelPDockingControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHandler);
    if (bWasActive != m_bActive) RedrawFocusedItem();
}

void CQelPTasksPane::OnUpdateBack(CCmdUI* pCmdUI) { pCmdUI->Enable(IsBackButtonEnabled()); }

void CQelPTasksPane::OnUpdateForward(CCmdUI* pCmdUI) { pCmdUI->Enable(IsForwardButtonEnabled()); }

void CQelPTasksPane::OnUpdateClose(CCmdUI* pCmdUI) {
    // Only the pane's own toolbar has a Close of this pane's.
    CWnd* pOwner = pCmdUI->m_pOther != NULL ? pCmdUI->m_pOther->GetOwner() : NULL;
    if (CQelPTasksPane* pPane = DYNAMIC_DOWNCAST(CQelPTasksPane, pOwner)) pCmdUI->Enable(pPane->CanBeClosed());
}

// ---- Window messages --------------------------------------------------------------------------------

CString CQelPTasksPane::LoadLibraryString(UINT nID) {
    CQelPLocalResource locRes;
    CString str;
    str.LoadString(nID);
    return str;
}

BOOL CQelPTasksPane::CreateEx(DWORD dwStyleEx, LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect,
                              BOOL bHasGripper, UINT nID, DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwControlBarStyle,
                              CCreateContext* pContext) {
    // The control bar makes its window without a title and writes the
    // caption afterwards; WM_CREATE, which names page 0, finds it here.
    m_strCaption = lpszCaption != NULL ? lpszCaption : _T("");
    if (!CQelPDockingControlBar::CreateEx(dwStyleEx, lpszCaption, pParentWnd, rect, bHasGripper, nID, dwStyle,
                                          dwTabbedStyle, dwControlBarStyle, pContext))
        return FALSE;
    // The caption written afterwards was the caller's; an empty one gave way
    // to the library's name of page 0.
    if (m_strCaption.IsEmpty() && GetPagesCount() > 0) SetCaption(GetPage(0)->m_strName);
    return TRUE;
}

int CQelPTasksPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPDockingControlBar::OnCreate(lpCreateStruct) == -1) return -1;
    // The docking pane made one caption-button tooltip tool per button: Back,
    // Forward and the pages button have tools 4, 5 and 6 (OnNeedToolTipText).
    CString strCaption;
    GetWindowText(strCaption);
    if (strCaption.IsEmpty()) strCaption = m_strCaption;
    if (strCaption.IsEmpty()) strCaption = LoadLibraryString(IDS_QELP_TASKS_PANE);
    AddPage(strCaption);
    SetCaption(strCaption);
    CreateNavigationToolBar();
    // The fonts and the scroll bar are made whether or not the toolbar was:
    // layout and painting rely on them.
    CreateFonts();
    m_wndScrollVert.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 0, 0), this, 1);
    if (m_bUseScrollButtons) {
        CQelPGestureConfig config;
        config.AllowPan(TRUE, kTasksPanePanFlags);
        g_gestureManager.SetGestureConfig(GetSafeHwnd(), config);
    }
    return 0;
}

void CQelPTasksPane::OnSize(UINT nType, int cx, int cy) {
    CQelPDockingControlBar::OnSize(nType, cx, cy);
    AdjustLayoutAreas();
    RecalcLayout(FALSE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPTasksPane::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
    CQelPDockingControlBar::OnSettingChange(uFlags, lpszSection);
    AdjustLayoutAreas();
    RecalcLayout(FALSE);
}

void CQelPTasksPane::OnPaint() {
    CPaintDC dc(this);
    DoPaint(&dc);
}

BOOL CQelPTasksPane::OnEraseBkgnd(CDC*) { return TRUE; }

void CQelPTasksPane::OnDestroy() {
    KillTimer(ScrollButtonTimerId);
    StopAnimation(FALSE);
    m_pAnimatedGroup = NULL;
    while (!m_lstGroups.IsEmpty()) {
        CQelPTasksPaneGroup* pGroup = (CQelPTasksPaneGroup*)m_lstGroups.RemoveHead();
        ForgetGroup(pGroup);
        delete pGroup;
    }
    CQelPDockingControlBar::OnDestroy();
}

void CQelPTasksPane::OnOKCommand() { OnOK(); }

void CQelPTasksPane::OnCancelCommand() { OnCancel(); }

void CQelPTasksPane::OnSetFocus(CWnd* pOldWnd) {
    CQelPDockingControlBar::OnSetFocus(pOldWnd);
    RedrawFocusedItem();
}

void CQelPTasksPane::OnKillFocus(CWnd* pNewWnd) {
    CQelPDockingControlBar::OnKillFocus(pNewWnd);
    RedrawFocusedItem();
}

LRESULT CQelPTasksPane::OnSetFont(WPARAM wParam, LPARAM) {
    m_hFont = (HFONT)wParam;
    CreateFonts();
    AdjustLayoutAreas();
    RecalcLayout(FALSE);
    return 0;
}

LRESULT CQelPTasksPane::OnGetFont(WPARAM, LPARAM) { return (LRESULT)GetPaneFont(); }

LRESULT CQelPTasksPane::OnSetText(WPARAM wParam, LPARAM lParam) {
    const LRESULT lResult = CQelPDockingControlBar::OnSetText(wParam, lParam);
    // The pane writes a page's name as its text for a single page; that is
    // no new caption.
    if (!m_bSettingOwnText) m_strCaption = lParam != 0 ? (LPCTSTR)lParam : _T("");
    return lResult;
}
