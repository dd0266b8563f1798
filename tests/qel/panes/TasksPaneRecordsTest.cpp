// The tasks pane's records: the first page and the history of a new pane,
// the history's limits, Home, the clicks that post commands to the owner,
// the command states of tasks, and the operations that build and remove
// groups and tasks.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPTaskCmdUI.h"
#include "MessagePump.h"
#include "TasksPaneFixture.h"

using namespace taskstest;

namespace {

// Records what a command-state handler did to the item of one command.
class TasksEnableProbe : public CCmdUI {
public:
    explicit TasksEnableProbe(UINT nID) { m_nID = nID; }
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        enabled = bOn;
    }
    int enabled = -1;  // -1: no handler enabled or disabled the item
};

// The command state a pane's update handlers give a command.
int TasksCommandState(CQelPTasksPane& pane, UINT nID) {
    TasksEnableProbe probe(nID);
    probe.DoUpdate(&pane, FALSE);
    return probe.enabled;
}

std::vector<int> TasksHistory(const TestTasksPane& pane) {
    std::vector<int> history;
    for (int i = 0; i < pane.m_arrHistory.GetSize(); i++) history.push_back(pane.m_arrHistory[i]);
    return history;
}

// A window with no handler of any command: updates that ask for a handler disable the item.
class TasksNoHandlerTarget : public CWnd {};

// Vetoes, for its scope, the creation of this thread's child windows of id 1
// that are not scroll bars: the navigation toolbar of a pane being created.
class TasksToolbarVeto {
public:
    TasksToolbarVeto() { hook_ = ::SetWindowsHookExW(WH_CBT, Proc, NULL, ::GetCurrentThreadId()); }
    ~TasksToolbarVeto() {
        if (hook_ != NULL) ::UnhookWindowsHookEx(hook_);
    }
    TasksToolbarVeto(const TasksToolbarVeto&) = delete;
    TasksToolbarVeto& operator=(const TasksToolbarVeto&) = delete;
    bool Active() const { return hook_ != NULL; }

private:
    static LRESULT CALLBACK Proc(int nCode, WPARAM wParam, LPARAM lParam) {
        if (nCode == HCBT_CREATEWND) {
            const CREATESTRUCTW* pcs = ((CBT_CREATEWNDW*)lParam)->lpcs;
            const bool bScrollBar = !IS_INTRESOURCE(pcs->lpszClass) && _wcsicmp(pcs->lpszClass, L"ScrollBar") == 0;
            if ((pcs->style & WS_CHILD) && pcs->hMenu == (HMENU)1 && !bScrollBar) return 1;
        }
        return ::CallNextHookEx(NULL, nCode, wParam, lParam);
    }
    HHOOK hook_;
};

}  // namespace

TEST(TasksPaneRecords, ANewPaneHasItsCaptionAsPageZeroAndNoWayBackOrForward) {
    const struct {
        LPCTSTR caption;
        LPCTSTR page;
    } cases[] = {{L"防护任务", L"防护任务"}, {L"", L"任务窗格"}};
    for (const auto& c : cases) {
        TasksPaneFixture f;
        ASSERT_TRUE(f.Create(c.caption));
        ASSERT_EQ(1, f.pane.GetPagesCount());
        EXPECT_EQ(CString(c.page), f.pane.GetPage(0)->m_strName);
        EXPECT_EQ(CString(c.page), f.pane.GetCaption());
        EXPECT_EQ(std::vector<int>({0}), TasksHistory(f.pane));
        EXPECT_EQ(0, f.pane.GetActivePage());
        EXPECT_EQ(FALSE, TasksCommandState(f.pane, 17020)) << "Back";
        EXPECT_EQ(FALSE, TasksCommandState(f.pane, 17021)) << "Forward";
    }
}

TEST(TasksPaneRecords, TheHistoryKeepsTenEntriesAndANewPageCutsTheForwardPart) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    for (int i = 1; i <= 3; i++) EXPECT_EQ(i, f.pane.AddPage(L"Page"));
    // The active page again changes nothing.
    f.pane.SetActivePage(0);
    EXPECT_EQ(std::vector<int>({0}), TasksHistory(f.pane));
    // Ten visits fill the history; the eleventh drops the oldest.
    for (int i = 0; i < 9; i++) f.pane.SetActivePage(1 + i % 3);
    EXPECT_EQ(std::vector<int>({0, 1, 2, 3, 1, 2, 3, 1, 2, 3}), TasksHistory(f.pane));
    f.pane.SetActivePage(1);
    EXPECT_EQ(std::vector<int>({1, 2, 3, 1, 2, 3, 1, 2, 3, 1}), TasksHistory(f.pane));
    EXPECT_EQ(9, f.pane.GetHistoryPosition());
    EXPECT_EQ(TRUE, TasksCommandState(f.pane, 17020));
    EXPECT_EQ(FALSE, TasksCommandState(f.pane, 17021));
    // Two steps back, then a new page: the two forward entries go.
    f.pane.GoBack();
    f.pane.GoBack();
    EXPECT_EQ(2, f.pane.GetActivePage());
    EXPECT_EQ(TRUE, TasksCommandState(f.pane, 17021));
    f.pane.SetActivePage(0);
    EXPECT_EQ(std::vector<int>({1, 2, 3, 1, 2, 3, 1, 2, 0}), TasksHistory(f.pane));
    EXPECT_EQ(8, f.pane.GetHistoryPosition());
    EXPECT_EQ(FALSE, TasksCommandState(f.pane, 17021));
}

// The visit that drops the oldest history entry still shows its page: the
// window task of the page left goes out of sight, the one of the page
// visited shows.
TEST(TasksPaneRecords, AVisitThatTrimsAFullHistoryShowsItsPage) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    for (const wchar_t* name : {L"One", L"Two", L"Three"}) f.pane.AddPage(name);
    std::vector<std::unique_ptr<CWnd>> windows;
    for (int page = 0; page < 4; page++) {
        windows.push_back(std::make_unique<CWnd>());
        ASSERT_TRUE(windows.back()->CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), &f.pane, 500 + page));
        f.pane.AddWindow(f.pane.AddGroup(page, L"Group"), windows.back()->GetSafeHwnd(), 20);
    }
    f.pane.RecalcAll(TRUE);
    for (int i = 0; i < 9; i++) f.pane.SetActivePage(1 + i % 3);
    ASSERT_EQ(10u, TasksHistory(f.pane).size());
    ASSERT_EQ(3, f.pane.GetActivePage());
    ASSERT_TRUE(windows[3]->IsWindowVisible());
    f.pane.SetActivePage(1);
    EXPECT_FALSE(windows[3]->IsWindowVisible());
    EXPECT_TRUE(windows[1]->IsWindowVisible());
}

TEST(TasksPaneRecords, HomeOnPageZeroDoesNothingAndElsewhereAppendsPageZero) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    f.pane.AddPage(L"Second");
    f.pane.GoHome();
    EXPECT_EQ(std::vector<int>({0}), TasksHistory(f.pane));
    f.pane.SetActivePage(1);
    f.pane.SendMessage(WM_COMMAND, 17022);
    EXPECT_EQ(std::vector<int>({0, 1, 0}), TasksHistory(f.pane));
    EXPECT_EQ(0, f.pane.GetActivePage());
}

TEST(TasksPaneRecords, AClickPostsTheTaskCommandToTheOwnerAndCommandZeroNothing) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    f.pane.SetOwner(f.OwnerWnd());
    MessageRecorder owner(f.Owner());
    f.pane.OnClickTask(0, 0, 0, 0);
    f.pane.OnClickTask(0, 1, 0x8123, 7);
    FlushEvents();
    ASSERT_EQ(1, owner.Count(WM_COMMAND));
    for (const MessageRecorder::Entry& e : owner.entries()) {
        if (e.msg != WM_COMMAND) continue;
        EXPECT_EQ(0x8123u, e.wParam);
        EXPECT_EQ(0, e.lParam);
    }
}

TEST(TasksPaneRecords, CommandStatesLeaveSystemAndReservedCommandsAlone) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    const struct {
        UINT id;
        BOOL enabled;  // after an update that disables commands without a handler
    } cases[] = {{100, FALSE},    {0xEFFF, FALSE}, {0xF000, TRUE}, {0xF1EF, TRUE},
                 {0xF1F0, FALSE}, {0xFEFF, FALSE}, {0xFF00, TRUE}, {0xFFFF, TRUE}};
    const int nGroup = f.pane.AddGroup(L"Commands");
    for (const auto& c : cases) f.pane.AddTask(nGroup, L"Task", -1, c.id);
    const int nLabels = f.pane.AddGroup(L"Labels");
    f.pane.AddLabel(nLabels, L"Label");
    TasksNoHandlerTarget target;
    f.pane.OnUpdateCmdUI(&target, TRUE);
    for (int i = 0; i < (int)(sizeof(cases) / sizeof(cases[0])); i++)
        EXPECT_EQ(cases[i].enabled, f.pane.GetTask(nGroup, i)->m_bEnabled) << std::hex << cases[i].id;
    EXPECT_TRUE(f.pane.GetTask(nLabels, 0)->m_bEnabled);
}

TEST(TasksPaneRecords, ATaskCommandStateSetsTheTextUpToItsTab) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    const int nGroup = f.pane.AddGroup(L"G");
    f.pane.AddTask(nGroup, L"Old", -1, 300);
    f.pane.AddTask(nGroup, L"Other", -1, 301);
    CQelPTaskCmdUI state;
    state.m_pOther = &f.pane;
    state.m_nIndex = (UINT)nGroup;
    state.m_nIndexMax = 1;
    state.m_nID = 300;
    state.SetText(L"New\tCtrl+N");
    EXPECT_EQ(L"New", f.pane.GetTask(nGroup, 0)->m_strName);
    EXPECT_EQ(L"Other", f.pane.GetTask(nGroup, 1)->m_strName);
    state.Enable(FALSE);
    EXPECT_FALSE(f.pane.GetTask(nGroup, 0)->m_bEnabled);
    EXPECT_TRUE(f.pane.GetTask(nGroup, 1)->m_bEnabled);
    // A group index beyond the list touches nothing.
    state.m_nIndex = 5;
    state.Enable(TRUE);
    EXPECT_FALSE(f.pane.GetTask(nGroup, 0)->m_bEnabled);
}

TEST(TasksPaneRecords, GroupsAndTasksAreBuiltAndRemovedByIndex) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    const int nPage = f.pane.AddPage(L"Second");
    EXPECT_EQ(-1, f.pane.AddGroup(7, L"No page"));
    const int g0 = f.pane.AddGroup(L"First", TRUE, TRUE);
    const int g1 = f.pane.AddGroup(nPage, L"Elsewhere");
    EXPECT_EQ(0, g0);
    EXPECT_EQ(1, g1);
    EXPECT_EQ(1, f.pane.GetGroupCountOfPage(f.pane.GetPage(0)));
    EXPECT_EQ(1, f.pane.GetActivePageGroupCount());
    const CQelPTasksPaneGroup* pGroup = f.pane.GetGroup(g0);
    EXPECT_TRUE(pGroup->m_bIsBottom);
    EXPECT_TRUE(pGroup->m_bIsSpecial);
    EXPECT_EQ(QelNoColor, pGroup->m_clrText);

    EXPECT_EQ(0, f.pane.AddTask(g0, L"Link", 2, 100, 42));
    EXPECT_EQ(1, f.pane.AddLabel(g0, L"Label", -1, TRUE));
    EXPECT_EQ(2, f.pane.AddSeparator(g0));
    CWnd edit;
    ASSERT_TRUE(edit.Create(L"EDIT", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &f.pane, 900));
    EXPECT_EQ(0, f.pane.AddWindow(g1, edit.GetSafeHwnd(), 40, 80, QelTaskWindowCenter));
    EXPECT_EQ(-1, f.pane.AddTask(9, L"Nowhere"));
    EXPECT_EQ(-1, f.pane.AddWindow(g0, NULL, 10));

    const CQelPTasksPaneTask* pLink = f.pane.GetTask(g0, 0);
    ASSERT_NE(nullptr, pLink);
    EXPECT_EQ(pGroup, pLink->m_pGroup);
    EXPECT_EQ(100u, pLink->m_uiCommandID);
    EXPECT_EQ(42u, pLink->m_dwUserData);
    EXPECT_TRUE(pLink->m_bVisible && pLink->m_bEnabled);
    EXPECT_EQ(QelNoColor, pLink->m_clrText);
    EXPECT_TRUE(f.pane.GetTask(g0, 1)->m_bIsBold);
    EXPECT_TRUE(f.pane.GetTask(g0, 2)->m_bIsSeparator);
    EXPECT_EQ(nullptr, f.pane.GetTask(g0, 3));
    EXPECT_EQ(nullptr, f.pane.GetTask(-1, 0));
    EXPECT_EQ(nullptr, f.pane.GetGroup(2));

    int nGroup = 0, nTask = 0;
    EXPECT_TRUE(f.pane.FindTaskByWindow(edit.GetSafeHwnd(), nGroup, nTask));
    EXPECT_EQ(g1, nGroup);
    EXPECT_EQ(0, nTask);
    EXPECT_FALSE(f.pane.FindTaskByWindow(f.pane.GetSafeHwnd(), nGroup, nTask));
    EXPECT_EQ(-1, nGroup);
    EXPECT_EQ(-1, nTask);

    // A removed window task leaves its window to its owner, hidden.
    EXPECT_TRUE(f.pane.RemoveTask(g1, 0));
    EXPECT_TRUE(::IsWindow(edit.GetSafeHwnd()));
    EXPECT_FALSE(edit.IsWindowVisible());
    EXPECT_FALSE(f.pane.RemoveTask(g1, 0));
    EXPECT_TRUE(f.pane.RemoveGroup(g0));
    EXPECT_FALSE(f.pane.RemoveGroup(5));
    EXPECT_EQ(1, f.pane.GetGroupCount());
    EXPECT_EQ(L"Elsewhere", f.pane.GetGroup(0)->m_strName);
    f.pane.RemoveAllGroups(-1);
    EXPECT_EQ(0, f.pane.GetGroupCount());
}

TEST(TasksPaneRecords, WithoutItsToolbarANewPaneStillHasItsFontsAndScrollBarAndLaysOut) {
    TasksPaneFixture f;
    {
        TasksToolbarVeto veto;
        ASSERT_TRUE(veto.Active());
        ASSERT_TRUE(f.Create());
    }
    EXPECT_EQ(NULL, f.pane.GetNavigationToolBar().GetSafeHwnd());
    EXPECT_TRUE(f.pane.HasFonts());
    ASSERT_NE(nullptr, f.pane.GetScrollBarCtrl(SB_VERT));
    const int g = f.AddLinks(L"Group", 60);
    f.pane.AddPage(L"Second");
    f.pane.RecalcAll(TRUE);
    EXPECT_GT(f.pane.GetRowHeight(), 0);
    EXPECT_GT(f.pane.GetScrollMax(), 0);
    EXPECT_FALSE(f.pane.GetTask(g, 0)->m_rect.IsRectEmpty());
    EXPECT_TRUE(f.pane.GetToolbarRect().IsRectEmpty());
    f.pane.SetActivePage(1);
    EXPECT_EQ(1, f.pane.GetActivePage());
}

TEST(TasksPaneRecords, TheFontFallsBackToTheDefaultGuiFont) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    f.pane.SendMessage(WM_SETFONT, 0, TRUE);
    EXPECT_EQ((LRESULT)::GetStockObject(DEFAULT_GUI_FONT), f.pane.SendMessage(WM_GETFONT));
}
