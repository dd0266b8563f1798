// CQelPTasksPane: a docking pane of task links. It shows one of several pages
// (CQelPTasksPanePage); a page shows groups (CQelPTasksPaneGroup) under
// captions that collapse and expand them, and a group holds tasks
// (CQelPTasksPaneTask): links that post their command to the pane's owner,
// labels, separators and child windows placed in the group.
//
// The pages are walked like a browser: the pane keeps a history of the pages
// shown (at most m_nMaxHistory entries; a new page cuts the forward part), and
// Back, Forward, Home and a menu of the pages are offered by caption buttons
// of the docked pane (hit codes 23-25), by caption buttons of its own floating
// frame (CQelPTaskPaneMiniFrameWnd), or by a navigation toolbar at the top of
// the pane (CQelPTasksPaneToolBar) when the option asks for it or the pane is
// tabbed or floats in another kind of frame. The active page is the page of
// the history entry at the history position; groups of other pages take no
// part in layout, painting, hit testing, focus or accessibility.
//
// Rows of the bold font's height (or of the task images, when taller) are the
// unit of scrolling: scroll buttons at the top and bottom of the tasks area
// (timer 5 repeats them), or a vertical scroll bar, the wheel and touch
// panning. Collapsing and expanding a group is animated through the
// CQelPAnimationManager mix-in. Eleven layout metrics (QelTasksMetric) take
// the current look's value while they are -1.
//
// The pane keeps its metrics, active page, page names and caption in the
// registry (section "QelPTasksPanes", value "Settings") and in the docking
// layout archive, and answers accessibility clients: its children are the
// navigation toolbar while it is visible, then the groups of the active page.
//
// Groups and tasks are built through the pane: AddGroup, AddTask, AddLabel,
// AddSeparator, AddWindow, and removed through RemoveGroup, RemoveTask and
// their "All" forms; a removed window task's window is hidden, never
// destroyed. Changes made once the window exists show at the next RecalcAll
// (the operations with a bRedraw argument call it). Options and metrics are
// set before the window is created or followed by RecalcAll(TRUE).
//
// Sources: CQelPTasksPane.cpp (records, options, history, messages, command
// states), CQelPTasksPaneLayout.cpp (areas, layout, scrolling, animation),
// CQelPTasksPanePaint.cpp (painting), CQelPTasksPaneInput.cpp (mouse,
// keyboard, focus), CQelPTasksPaneNavigation.cpp (pages, the navigation
// toolbar, caption buttons, the floating frame), CQelPTasksPaneState.cpp
// (registry, archive, accessibility).
#pragma once
#include <afxcmn.h>
#include <afxtempl.h>

#include "CQelPAnimationManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPScrollBar.h"
#include "CQelPTasksPaneGroup.h"
#include "CQelPTasksPanePage.h"
#include "CQelPTasksPaneTask.h"
#include "CQelPTasksPaneToolBar.h"

class CQelPCaptionMenuButton;
class CQelPVisualManager;
class CRecentFileList;

// The eleven layout metrics of a tasks pane, in the order of the look's
// tasks-pane members (CQelPVisualManager); pixels, -1 for the look's value.
enum QelTasksMetric {
    QelTasksVertMargin = 0,         // above the first and below the last group
    QelTasksHorzMargin = 1,         // left and right of the groups
    QelTasksGroupGap = 2,           // between two groups
    QelTasksCaptionHeight = 3,      // a group caption's height
    QelTasksCaptionTextIndent = 4,  // caption text from the caption's left
    QelTasksCaptionVertOffset = 5,  // caption text below the caption's top
    QelTasksTaskMinHeight = 6,      // the smallest height of a text task
    QelTasksTaskExtraGap = 7,       // added before the first and after every task
    QelTasksTasksHorzOffset = 8,    // tasks from the group's left and right
    QelTasksIconTextGap = 9,        // between a task's icon and its text
    QelTasksTaskGap = 10,           // between two tasks
    QelTasksMetricCount = 11,
};

// Commands of the navigation toolbar and the pages menu; each is also the
// library string of its tooltip or text.
enum QelTasksCommand : UINT {
    QelTasksCmdBack = 17020,     // "后退"
    QelTasksCmdForward = 17021,  // "前进"
    QelTasksCmdHome = 17022,     // "主页"
    QelTasksCmdClose = 17023,    // "关闭"
    QelTasksCmdPages = 17024,    // a page of the pages menu; "其他任务窗格"
};

// Hit codes of the navigation caption buttons (docked pane and floating frame).
enum QelTasksCaptionHit : UINT {
    QelTasksHTBack = 23,
    QelTasksHTForward = 24,
    QelTasksHTPages = 25,
};

class CQelPTasksPane : public CQelPDockingControlBar, public CQelPAnimationManager {
    DECLARE_SERIAL(CQelPTasksPane)
    friend class CQelPTaskPaneMiniFrameWnd;

public:
    CQelPTasksPane();
    ~CQelPTasksPane() override;

    using CQelPDockingControlBar::Create;
    using CQelPDockingControlBar::CreateEx;
    // The docking pane's creation; the caption names page 0 (the library's
    // "任务窗格" when it is empty) and stays the pane's caption.
    BOOL CreateEx(DWORD dwStyleEx, LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                  DWORD dwStyle, DWORD dwTabbedStyle = 0x20, DWORD dwControlBarStyle = QelDefaultDockingPaneStyle,
                  CCreateContext* pContext = NULL) override;

    // ---- Pages --------------------------------------------------------------------------
    // Appends a page (named lpszName) and answers its index.
    int AddPage(LPCTSTR lpszName);
    int GetPagesCount() const { return (int)m_lstPages.GetCount(); }
    CQelPTasksPanePage* GetPage(int nPageIdx) const;
    // The index of a page, or -1.
    int FindPage(const CQelPTasksPanePage* pPage) const;
    BOOL SetPageName(int nPageIdx, LPCTSTR lpszName);
    // The page of the history entry at the history position.
    int GetActivePage() const;
    // Shows a page: it is added to the history, the history position goes to
    // the new last entry. Nothing for the active page or an index out of range.
    void SetActivePage(int nPageIdx);
    // Appends a page to the history unless the entry at the position is that
    // page; the forward part is cut and the oldest entries go while the
    // history is full.
    void AddToHistory(int nPageIdx);
    int GetHistoryPosition() const { return m_nHistoryPos; }
    const CArray<int, int>& GetHistory() const { return m_arrHistory; }
    BOOL IsBackButtonEnabled() const { return m_nHistoryPos > 0; }
    BOOL IsForwardButtonEnabled() const { return m_nHistoryPos < (int)m_arrHistory.GetSize() - 1; }
    // The names of the pages behind (nearest first) and before the position.
    void GetBackHistoryNames(CStringList& lstNames) const;
    void GetForwardHistoryNames(CStringList& lstNames) const;
    // The history entries kept (at least 1): 10.
    void SetMaxHistory(int nMaxHistory) { m_nMaxHistory = nMaxHistory < 1 ? 1 : nMaxHistory; }
    int GetMaxHistory() const { return m_nMaxHistory; }

    // ---- Groups -------------------------------------------------------------------------
    // Appends a group to a page (page 0 by the first form); its index in the
    // pane's group list, or -1 for a page that does not exist.
    int AddGroup(int nPageIdx, LPCTSTR lpszName, BOOL bBottomLocation = FALSE, BOOL bSpecial = FALSE,
                 HICON hIcon = NULL);
    int AddGroup(LPCTSTR lpszName, BOOL bBottomLocation = FALSE, BOOL bSpecial = FALSE, HICON hIcon = NULL) {
        return AddGroup(0, lpszName, bBottomLocation, bSpecial, hIcon);
    }
    // Removes a group with its tasks; FALSE for an index out of range.
    BOOL RemoveGroup(int nGroup, BOOL bRedraw = TRUE);
    // Removes every group of a page (-1: of every page).
    void RemoveAllGroups(int nPageIdx = 0, BOOL bRedraw = TRUE);
    // The group at an index of the group list (all pages counted), or NULL.
    CQelPTasksPaneGroup* GetGroup(int nGroup) const;
    // The index of a group in the group list, or -1.
    int FindGroup(const CQelPTasksPaneGroup* pGroup) const;
    int GetGroupCount() const { return (int)m_lstGroups.GetCount(); }
    // The number of groups whose page is the given one.
    int GetGroupCountOfPage(const CQelPTasksPanePage* pPage) const;
    BOOL SetGroupName(int nGroup, LPCTSTR lpszName);
    // Caption text colours; QelNoColor leaves a colour to the look.
    BOOL SetGroupTextColor(int nGroup, COLORREF clrText, COLORREF clrTextHot = QelNoColor);
    BOOL SetGroupIcon(int nGroup, HICON hIcon);
    BOOL ShowGroup(int nGroup, BOOL bShow = TRUE, BOOL bRedraw = TRUE);
    // Collapses or expands a group at once; FALSE for an index out of range.
    BOOL CollapseGroup(int nGroup, BOOL bCollapse = TRUE, BOOL bRedraw = TRUE);
    void CollapseAllGroups(BOOL bCollapse = TRUE, BOOL bRedraw = TRUE);

    // ---- Tasks --------------------------------------------------------------------------
    // Each answers the task's index in its group, or -1 for a group that
    // does not exist (or a NULL window).
    int AddTask(int nGroup, LPCTSTR lpszName, int nIcon = -1, UINT uiCommandID = 0, DWORD_PTR dwUserData = 0);
    // A label: a task without a command, bold when asked.
    int AddLabel(int nGroup, LPCTSTR lpszName, int nIcon = -1, BOOL bBold = FALSE);
    int AddSeparator(int nGroup);
    // A child window of the pane placed in the group, nHeight pixels high;
    // narrower than its row when nWidth > 0, placed by nAlign (QelTaskWindowAlign).
    int AddWindow(int nGroup, HWND hwndTask, int nHeight, int nWidth = 0, int nAlign = QelTaskWindowFullWidth,
                  UINT uiCommandID = 0, DWORD_PTR dwUserData = 0);
    // Removes a task; the window of a window task is hidden, not destroyed.
    BOOL RemoveTask(int nGroup, int nTask, BOOL bRedraw = TRUE);
    void RemoveAllTasks(int nGroup, BOOL bRedraw = TRUE);
    // The task at those indexes, or NULL when either is out of range.
    CQelPTasksPaneTask* GetTask(int nGroup, int nTask) const;
    int GetTaskCount(int nGroup) const;
    // The group and task indexes of the task that shows a window; FALSE with
    // both -1 when none does.
    BOOL FindTaskByWindow(HWND hwndTask, int& nGroup, int& nTask) const;
    BOOL SetTaskName(int nGroup, int nTask, LPCTSTR lpszName);
    BOOL SetTaskTextColor(int nGroup, int nTask, COLORREF clrText, COLORREF clrTextHot = QelNoColor);
    BOOL SetTaskIcon(int nGroup, int nTask, int nIcon);
    BOOL ShowTask(int nGroup, int nTask, BOOL bShow = TRUE, BOOL bRedraw = TRUE);
    // A disabled task is neither hot nor focusable; its window follows.
    BOOL EnableTask(int nGroup, int nTask, BOOL bEnable = TRUE);
    BOOL SetWindowHeight(int nGroup, HWND hwndTask, int nHeight);
    // The task images: a bitmap strip of nImageWidth-wide images (FALSE when
    // it does not load), or a copy of an image list.
    BOOL SetIconsList(UINT uiImageListResID, int nImageWidth, COLORREF clrTransparent = RGB(255, 0, 255));
    void SetIconsList(HIMAGELIST hIcons);
    CImageList* GetIconsList() { return &m_lstIcons; }
    CSize GetImageSize() const { return m_sizeIcon; }

    // ---- Options (stored; set them before the window exists or call RecalcAll) ------------
    void SetCaption(LPCTSTR lpszCaption);
    const CString& GetCaption() const { return m_strCaption; }
    // A window placed across the top of the pane, NULL for none.
    void SetHeaderWindow(HWND hwndHeader) { m_hwndHeader = hwndHeader; }
    HWND GetHeaderWindow() const { return m_hwndHeader; }
    int GetHeaderHeight() const;
    // The navigation toolbar even for a docked pane, with the pane's own
    // bitmap (0: the library's) and sizes (0 x 0: the defaults).
    void EnableNavigationToolbar(BOOL bEnable = TRUE, UINT uiToolbarBmpRes = 0, CSize sizeToolbarImage = CSize(0, 0),
                                 CSize sizeToolbarButton = CSize(0, 0));
    BOOL IsNavigationToolbarEnabled() const { return m_bUseNavigationToolbar; }
    // Back and Forward with drop-down lists of the history.
    void EnableHistoryMenuButtons(BOOL bEnable = TRUE) { m_bHistoryMenuButtons = bEnable; }
    BOOL IsHistoryMenuButtonsEnabled() const { return m_bHistoryMenuButtons; }
    // Scroll buttons (TRUE) or the vertical scroll bar.
    void EnableScrollButtons(BOOL bEnable = TRUE);
    BOOL IsScrollButtonsEnabled() const { return m_bUseScrollButtons; }
    // The caption of the only visible group is hidden.
    void SetHideSoleGroupCaption(BOOL bHide = TRUE) { m_bHideSoleCaption = bHide; }
    BOOL IsSoleGroupCaptionHidden() const { return m_bHideSoleCaption; }
    void EnableGroupCollapse(BOOL bEnable = TRUE) { m_bCanCollapse = bEnable; }
    BOOL IsGroupCollapseEnabled() const { return m_bCanCollapse; }
    void EnableAnimation(BOOL bEnable = TRUE) { m_bAnimationEnabled = bEnable; }
    BOOL IsAnimationEnabled() const { return m_bAnimationEnabled; }
    // Window tasks keep the tasks offset and the task gap (TRUE) or the group border.
    void SetWindowTasksUseMetrics(BOOL bUse = TRUE) { m_bWindowTasksUseMetrics = bUse; }
    BOOL GetWindowTasksUseMetrics() const { return m_bWindowTasksUseMetrics; }
    // Word-wrapped texts of links and of labels.
    void EnableWrapTasks(BOOL bEnable = TRUE) { m_bWrapTasks = bEnable; }
    void EnableWrapLabels(BOOL bEnable = TRUE) { m_bWrapLabels = bEnable; }
    BOOL IsWrapTasksEnabled() const { return m_bWrapTasks; }
    BOOL IsWrapLabelsEnabled() const { return m_bWrapLabels; }
    // A metric of the pane (-1: the look's).
    void SetMetric(QelTasksMetric nMetric, int nValue);
    int GetOwnMetric(QelTasksMetric nMetric) const;
    // The metric in use: the pane's, or the look's while the pane's is -1.
    int GetMetric(QelTasksMetric nMetric) const;
    // Areas and layout again, and a redraw of the pane and its children.
    void RecalcAll(BOOL bRedraw = TRUE);

    // ---- Layout (CQelPTasksPaneLayout.cpp) -------------------------------------------------
    // Places the header, toolbar, scroll bar or buttons and the tasks area.
    void AdjustLayoutAreas();
    // The scroll range in rows for the current content.
    void UpdateScrollRange();
    // The height of a group were it expanded.
    int GetGroupExpandedHeight(CQelPTasksPaneGroup* pGroup);
    void CreateFonts();
    // Selects the pane's font (or DEFAULT_GUI_FONT) into a context; answers the previous one.
    CFont* SelectPaneFont(CDC* pDC);
    // The pane's font, or the stock default GUI font.
    HFONT GetPaneFont() const;
    const CRect& GetTasksArea() const { return m_rectTasks; }
    const CRect& GetToolbarRect() const { return m_rectToolbar; }
    int GetScrollRowOffset() const { return m_nScrollOffset; }
    int GetScrollMax() const { return m_nScrollTotal; }
    int GetScrollPage() const { return m_nScrollPage; }
    int GetRowHeight() const { return m_nRowHeight; }
    CRect GetScrollUpRect() const { return m_rectScrollUp; }
    CRect GetScrollDownRect() const { return m_rectScrollDn; }
    CQelPTasksPaneGroup* GetAnimatedGroup() const { return m_pAnimatedGroup; }
    int GetAnimatedHeight() const { return m_nAnimatedHeight; }
    // The scroll-button repeat timer.
    static constexpr UINT_PTR ScrollButtonTimerId = 5;
    static constexpr UINT ScrollButtonTimerPeriod = 80;

    // ---- Input (CQelPTasksPaneInput.cpp) ---------------------------------------------------
    // The visible link under a client point in the tasks area, or NULL.
    CQelPTasksPaneTask* TaskHitTest(CPoint pt) const;
    // Runs a task's click: OnClickTask with its indexes, command and data.
    void ClickTask(CQelPTasksPaneTask* pTask);
    // Scrolls the focused item into the tasks area.
    void EnsureFocusedVisible();
    CQelPTasksPaneGroup* FindNextGroup(CQelPTasksPaneGroup* pGroup, BOOL bForward) const;
    CQelPTasksPaneTask* FindNextTask(CQelPTasksPaneGroup* pGroup, CQelPTasksPaneTask* pTask, BOOL bForward) const;
    CQelPTasksPaneTask* GetHotTask() const { return m_pHotTask; }
    CQelPTasksPaneTask* GetPressedTask() const { return m_pClickedTask; }
    CQelPTasksPaneTask* GetFocusedTask() const { return m_pFocusedTask; }
    CQelPTasksPaneGroup* GetHotGroupCaption() const { return m_pHotGroupCaption; }
    CQelPTasksPaneGroup* GetPressedGroupCaption() const { return m_pClickedGroupCaption; }
    CQelPTasksPaneGroup* GetFocusedGroup() const { return m_pFocusedGroup; }

    // ---- Navigation (CQelPTasksPaneNavigation.cpp) -----------------------------------------
    // A popup menu of the page names (command QelTasksCmdPages each), the
    // active page checked; the caller owns it.
    HMENU CreatePagesMenu() const;
    // Changes the shown page between two history positions.
    void ChangeActivePage(int nNewPos, int nOldPos);
    // The pages menu, the history menus and the Back and Forward buttons.
    void UpdateNavigationButtons();
    // The window text and the toolbar's menu button text; the frame again.
    void UpdateCaption();
    // Tabbed, or floating in a frame that is not a tasks-pane frame.
    BOOL NeedsToolbarNavigation() const;
    BOOL CreateNavigationToolBar();
    CQelPTasksPaneToolBar& GetNavigationToolBar() { return m_wndToolBar; }
    // The toolbar shows: the option or NeedsToolbarNavigation, and more than one page.
    BOOL IsToolbarInUse() const;
    BOOL IsPagesMenuOpen() const { return m_bMenuOpen; }
    // The pane a window is, or the pane whose child (its toolbar) it is; NULL otherwise.
    static CQelPTasksPane* FromToolbarWindow(CWnd* pWnd);
    // Answers a caption button's tooltip request (TTN_NEEDTEXTW) of the
    // docked pane or its floating frame with a text; TRUE.
    static BOOL AnswerCaptionButtonTip(NMHDR* pNMH, LRESULT* pResult, LPCTSTR lpszTip);

    // ---- Virtual operations, in the order of the class's table -----------------------------
    virtual void GoBack();
    virtual void GoForward();
    virtual void GoHome();
    // The pages menu under a caption button of the pane or of its floating frame.
    virtual void ShowPagesMenu(CQelPCaptionMenuButton* pButton, CWnd* pParent);
    // Posts WM_COMMAND(command, 0) to the owner (the parent without one);
    // nothing for command 0.
    virtual void OnClickTask(int nGroupNumber, int nTaskNumber, UINT uiCommandID, DWORD_PTR dwUserData);
    virtual BOOL IsTaskCommandEnabled(int /*nGroup*/, int /*nTask*/, UINT /*uiCommandID*/, DWORD_PTR /*dwUserData*/) {
        return TRUE;
    }
    virtual void ResetFocus();
    virtual void FocusNextItem();
    virtual void FocusPreviousItem();
    virtual BOOL ActivateFocusedItem();
    virtual void OnOK();
    virtual BOOL OnCancel();
    // WM_SETMESSAGESTRING to the owner (or parent); -1 is the idle message.
    virtual LRESULT SetStatusMessage(UINT uiCommandID);
    virtual void UpdateCaptionAndLayout();
    virtual void RedrawFocusedItem();
    virtual BOOL IsToolBox() const { return FALSE; }
    virtual int GetActivePageGroupCount() const;
    virtual CQelPTasksPaneGroup* GetAccessibleGroup(int nChildId) const;
    virtual int GetAccessibleChildId(CObject* pItem) const;
    virtual void NotifyTaskAccessibleFocus(int nGroup, int nTask);
    virtual void NotifyAccessibleFocus(CObject* pItem);
    // The window's accessible object with a reference added, or NULL.
    virtual IAccessible* QueryAccessibleObject();
    virtual void OnFillBackground(CDC* pDC, CRect rectFill);
    virtual void OnDrawTasks(CDC* pDC, CRect rectWorkArea);
    virtual void OnDrawTaskFocus(CDC* pDC, CQelPTasksPaneTask* pTask);
    virtual void OnDrawGroupFocus(CDC* pDC, CQelPTasksPaneGroup* pGroup);
    virtual void OnFillGroupInterior(CDC* pDC, CQelPTasksPaneGroup* pGroup);
    virtual void OnActivePageChanged() {}
    // The title of an entry of a recent file list; FALSE for an empty entry
    // or a path whose title cannot be read.
    virtual BOOL GetMRUFileName(CRecentFileList* pRecentFileList, int nIndex, CString& strName);
    virtual CSize GetGroupBorderSize() const { return IsToolBox() ? CSize(0, 0) : CSize(1, 1); }
    // The pixels of a window task hidden above the tasks area, for every
    // window task at every layout; the toolbox scrolls its page by it.
    virtual void OnSetTaskWindowOffset(HWND /*hwndTask*/, int /*nOffset*/) {}
    virtual BOOL ProcessKeyboard(UINT nKey);
    virtual void SetFocusedItem(CQelPTasksPaneTask* pTask, CQelPTasksPaneGroup* pGroup);
    virtual void OnHotTaskChanged(CQelPTasksPaneTask* pTask);
    virtual void OnHotCaptionChanged(CQelPTasksPaneGroup* pGroup);
    virtual void OnGroupAnimationFinished(CQelPTasksPaneGroup* /*pGroup*/) {}
    // The content's bottom plus the bottom margin (unscrolled client
    // coordinates), or the measured group's interior height; bCalcOnly
    // changes no record and moves no window.
    virtual int RecalcLayout(BOOL bCalcOnly = FALSE);
    virtual CQelPTasksPaneGroup* GroupCaptionHitTest(CPoint pt) const;
    // Toggles a group: animated unless bImmediate (or animation is off).
    virtual void CollapseExpandGroup(CQelPTasksPaneGroup* pGroup, BOOL bImmediate = FALSE);

    // ---- Overrides -------------------------------------------------------------------------------
    void Serialize(CArchive& ar) override;
    CScrollBar* GetScrollBarCtrl(int nBar) const override;
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnSetAccData(long lVal) override;
    BOOL AcceptsAccObject() override { return TRUE; }
    // The inherited mode, but immediate whenever it asks for an outline.
    int GetDockingMode() const override;
    // The pane's own floating frame, or the multi-pane frame for CBRS_FLOAT_MULTI.
    CQelPMiniFrameWnd* CreateDefaultMiniFrame(CRect rectInitial) override;
    BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    void OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHandler) override;
    void DoPaint(CDC* pDC) override;
    void OnPressCaptionButton(UINT nHit) override;
    void DrawCaption(CDC* pDC, CRect rectCaption) override;
    void TrackCaptionButtons(CPoint point) override;
    void StopCaptionButtonsTracking() override;
    void SetCaptionButtons() override;
    BOOL OnGesturePan(CPoint ptFrom, CPoint ptTo, CSize& sizeOverPan) override;
    void OnAnimationValueChanged(double dblOldValue, double dblNewValue) override;
    void OnAnimationFinished() override;

    // The registry section of the panes' settings.
    static CString m_strTasksPaneSection;  // "QelPTasksPanes"

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnPaint();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    afx_msg void OnOKCommand();
    afx_msg void OnCancelCommand();
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedToolTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    afx_msg void OnBackCommand();
    afx_msg void OnForwardCommand();
    afx_msg void OnHomeCommand();
    afx_msg void OnCloseCommand();
    afx_msg void OnPagesMenuCommand();
    afx_msg void OnUpdateBack(CCmdUI* pCmdUI);
    afx_msg void OnUpdateForward(CCmdUI* pCmdUI);
    afx_msg void OnUpdateClose(CCmdUI* pCmdUI);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // ---- Helpers -------------------------------------------------------------------------------
    // The page index of the active page; raises the framework's
    // invalid-argument exception when the history is corrupt.
    int ActivePageIndex() const;
    CQelPTasksPanePage* ActivePage() const;
    // The group belongs to the active page.
    BOOL IsOnActivePage(const CQelPTasksPaneGroup* pGroup) const;
    // Forgets the pointers to a task (or every task of a group) that goes.
    void ForgetTask(const CQelPTasksPaneTask* pTask);
    void ForgetGroup(const CQelPTasksPaneGroup* pGroup);
    // Hides the window of a window task.
    static void HideTaskWindow(const CQelPTasksPaneTask* pTask);
    // Appends a task to a group; -1 without the group.
    int AppendTask(int nGroup, CQelPTasksPaneTask* pTask);
    // The redraw after a change to the records, when asked and the window exists.
    void RecalcIfCreated(BOOL bRedraw);
    // The window that receives the pane's commands and status messages.
    CWnd* GetCommandReceiver() const;
    // Sets a scroll offset (clamped) and lays out again; TRUE when it changed.
    BOOL ScrollTo(int nOffset);
    // Redraws a rectangle with the given flags.
    void RedrawRect(const CRect& rect, UINT nFlags);
    // Hides the window tasks of a page (when the page is left).
    void HideTaskWindowsOfPage(const CQelPTasksPanePage* pPage);
    // Layout pieces (CQelPTasksPaneLayout.cpp).
    // Lays out the tasks of a group from y down (a line of text nTextHeight
    // high); answers the y below them.
    int LayoutTasksOfGroup(CDC* pDC, CQelPTasksPaneGroup* pGroup, const CRect& rect, int y, int nTop, int nTextHeight,
                           BOOL bCalcOnly);
    // The rectangles of the tasks of a group that shows only its caption.
    void LayoutHiddenTasks(CQelPTasksPaneGroup* pGroup, const CRect& rect, int y);
    // The last group of the active page, when bottom-aligned, to the bottom of rect.
    void MoveLastGroupToBottom(const CRect& rect);
    // The window tasks of the active page to their rectangles, shown or hidden.
    void PlaceTaskWindows();
    // The caption of the only visible group is left out.
    BOOL IsSoleCaptionSuppressed() const;
    // The group shows its caption only: it can collapse and is collapsed.
    BOOL IsShownCollapsed(const CQelPTasksPaneGroup* pGroup) const;
    // The group's collapse is being animated and some of it shows.
    BOOL IsAnimating(const CQelPTasksPaneGroup* pGroup) const;
    // A scroll-bar code (SB_...) applied to the offset, with a redraw when it moved.
    void ScrollByCode(UINT nSBCode, int nPos);
    // Mouse pieces (CQelPTasksPaneInput.cpp).
    void ClearHotCaption(BOOL bReleaseCapture);
    void ClearHotTask(BOOL bReleaseCapture);
    BOOL TrackScrollButtons(CPoint point);
    // The shared body of the hot-item notifications.
    void OnHotItemChanged(CObject* pItem);
    // Accessibility (CQelPTasksPaneState.cpp): the child base again (1 while
    // the toolbar is visible).
    int UpdateAccChildBase();
    // Navigation pieces (CQelPTasksPaneNavigation.cpp).
    BOOL UseHighColorToolbarImages() const;
    // The last item chosen in a library popup menu, when it names a page.
    int ChosenPageIndex() const;
    // Hides or shows the docked navigation caption buttons for the pane's state.
    void UpdateCaptionButtonsShown();
    // Loads a library string.
    static CString LoadLibraryString(UINT nID);

    // ---- Records ----
    CObList m_lstPages;                  // CQelPTasksPanePage*, owned
    CArray<int, int> m_arrHistory;       // page indexes in visiting order
    int m_nHistoryPos;                   // the history entry of the page shown
    int m_nMaxHistory;                   // at most this many entries: 10
    BOOL m_bHideSoleCaption;             // the only visible group shows no caption
    CObList m_lstGroups;                 // CQelPTasksPaneGroup* of every page, owned
    CQelPTasksPaneTask* m_pHotTask;      // the link under the cursor
    CQelPTasksPaneTask* m_pClickedTask;  // the link the button went down on
    CQelPTasksPaneTask* m_pFocusedTask;  // keyboard focus (or m_pFocusedGroup)
    CQelPTasksPaneGroup* m_pHotGroupCaption;
    CQelPTasksPaneGroup* m_pClickedGroupCaption;
    CQelPTasksPaneGroup* m_pFocusedGroup;
    CQelPTasksPaneGroup* m_pMeasuredGroup;  // set while a collapsed group's expanded height is measured
    CString m_strCaption;                   // the pane's title
    HWND m_hwndHeader;                      // placed across the top, NULL for none
    CQelPScrollBar m_wndScrollVert;         // id 1, used without scroll buttons
    CFont m_fontBold;                       // the pane font at weight 700: measures the rows
    CFont m_fontBoldUnderline;
    CFont m_fontUnderline;
    CImageList m_lstIcons;  // the tasks' images
    CSize m_sizeIcon;       // their size; 0 x 0 without images
    BOOL m_bCanCollapse;    // captions collapse their groups
    CRect m_rectTasks;      // the client area left for groups and tasks
    BOOL m_bUseNavigationToolbar;
    BOOL m_bHistoryMenuButtons;
    CQelPTasksPaneToolBar m_wndToolBar;
    UINT m_uiToolbarBmpRes;                 // the pane's own toolbar bitmap; 0: the library's
    CSize m_sizeToolbarImage;               // 0 x 0: the default
    CSize m_sizeToolbarButton;              // 0 x 0: image + 8
    CRect m_rectToolbar;                    // empty while the toolbar is hidden
    BOOL m_bUseScrollButtons;               // scroll buttons, else the scroll bar
    CRect m_rectScrollUp;                   // empty while the offset is 0
    CRect m_rectScrollDn;                   // empty while the last row shows
    int m_nScrollButtonState;               // -1 the cursor holds the up button, 1 the down button, 0 neither
    int m_nScrollButtonHeight;              // menu image height + 2
    int m_nScrollOffset;                    // rows scrolled away at the top
    int m_nScrollTotal;                     // scroll maximum, rows
    int m_nScrollPage;                      // rows per page
    int m_nRowHeight;                       // pixels; 0 before the first layout
    BOOL m_bAnimationEnabled;               // off in a remote session
    CQelPTasksPaneGroup* m_pAnimatedGroup;  // the group whose collapse is animated
    int m_nAnimatedHeight;                  // the interior height of the animated group, pixels
    int m_anMetrics[QelTasksMetricCount];   // -1: the look's
    BOOL m_bWindowTasksUseMetrics;
    CMenu m_menuPages;     // the pages menu of the caption button
    BOOL m_bMenuOpen;      // a caption button's pages menu is shown
    BOOL m_bWrapTasks;     // links word-wrapped
    BOOL m_bWrapLabels;    // labels word-wrapped
    BOOL m_bAccFocusSent;  // the keyboard focus was announced; hover repeats wait for the next change
    int m_nAccChildBase;   // 1 while the navigation toolbar is visible
    // Set while the pane writes its own window text, which is not a new caption.
    BOOL m_bSettingOwnText;
};
