// The tasks pane's command states and helpers: a pane that vetoes a task's
// command disables that task and its window, the Close command of the
// navigation toolbar follows the pane's closing, the recent-file titles, and
// the groups going with the window.
#include <afxadv.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPTaskCmdUI.h"
#include "CQelPTasksPane.h"
#include "TasksPaneFixture.h"
#include "TestWindow.h"

using namespace taskstest;

namespace {

// A pane that refuses the command of the task at one index and records what
// it was asked.
class VetoingTasksPane : public TestTasksPane {
public:
    struct Question {
        int group;
        int task;
        UINT command;
        DWORD_PTR data;
    };
    BOOL IsTaskCommandEnabled(int nGroup, int nTask, UINT uiCommandID, DWORD_PTR dwUserData) override {
        questions.push_back({nGroup, nTask, uiCommandID, dwUserData});
        return nTask != vetoedTask;
    }
    BOOL CanBeClosed() const override { return closable; }
    int vetoedTask = -1;
    BOOL closable = TRUE;
    std::vector<Question> questions;
};

class VetoingPaneHost {
public:
    VetoingPaneHost() : host_(0, true) {}
    ~VetoingPaneHost() {
        if (pane.GetSafeHwnd() != NULL) pane.DestroyWindow();
    }
    bool Create() {
        return pane.Create(L"Tasks", host_.Wnd(), CRect(0, 0, 260, 400), FALSE, 502,
                           WS_CHILD | WS_VISIBLE | CBRS_LEFT) != FALSE;
    }
    CWnd* HostWnd() const { return host_.Wnd(); }
    VetoingTasksPane pane;

private:
    TestWindow host_;
};

// Records whether an update handler enabled or disabled the item.
class CloseStateProbe : public CCmdUI {
public:
    explicit CloseStateProbe(CWnd* pOther) {
        m_nID = QelTasksCmdClose;
        m_pOther = pOther;
    }
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        enabled = bOn;
    }
    int enabled = -1;  // -1: left alone
};

}  // namespace

TEST(TasksPaneCommandState, AVetoedTaskIsDisabledWithItsWindowAndTasksAreCountedAcrossTheGroup) {
    VetoingPaneHost h;
    ASSERT_TRUE(h.Create());
    const int nGroup = h.pane.AddGroup(L"Group");
    h.pane.AddTask(nGroup, L"First", -1, 400, 11);
    h.pane.AddTask(nGroup, L"Other", -1, 401, 12);
    CWnd edit;
    ASSERT_TRUE(edit.CreateEx(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &h.pane, 77));
    h.pane.AddWindow(nGroup, edit.GetSafeHwnd(), 20, 0, QelTaskWindowFullWidth, 400, 13);
    h.pane.AddTask(nGroup, L"Last", -1, 400, 14);
    h.pane.vetoedTask = 2;  // the window task; the Other task between counts

    CQelPTaskCmdUI state;
    state.m_pOther = &h.pane;
    state.m_nIndex = (UINT)nGroup;
    state.m_nIndexMax = 1;
    state.m_nID = 400;
    state.Enable(TRUE);

    // Asked for each task of the command, with the task's index in its group and its data.
    ASSERT_EQ(3u, h.pane.questions.size());
    const int tasks[] = {0, 2, 3};
    const DWORD_PTR data[] = {11, 13, 14};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(nGroup, h.pane.questions[i].group);
        EXPECT_EQ(tasks[i], h.pane.questions[i].task);
        EXPECT_EQ(400u, h.pane.questions[i].command);
        EXPECT_EQ(data[i], h.pane.questions[i].data);
    }
    EXPECT_TRUE(h.pane.GetTask(nGroup, 0)->m_bEnabled);
    EXPECT_FALSE(h.pane.GetTask(nGroup, 2)->m_bEnabled);
    EXPECT_FALSE(edit.IsWindowEnabled());
    EXPECT_TRUE(h.pane.GetTask(nGroup, 3)->m_bEnabled);

    // Once the pane allows it again, the task and its window come back.
    h.pane.vetoedTask = -1;
    state.Enable(TRUE);
    EXPECT_TRUE(h.pane.GetTask(nGroup, 2)->m_bEnabled);
    EXPECT_TRUE(edit.IsWindowEnabled());
    // A disabling update disables whatever the pane answers.
    state.Enable(FALSE);
    EXPECT_FALSE(h.pane.GetTask(nGroup, 0)->m_bEnabled);
    EXPECT_FALSE(edit.IsWindowEnabled());
    EXPECT_TRUE(h.pane.GetTask(nGroup, 1)->m_bEnabled);
    edit.DestroyWindow();
}

TEST(TasksPaneCommandState, CloseFollowsTheClosingOfThePaneThatOwnsTheToolbarOnly) {
    VetoingPaneHost h;
    ASSERT_TRUE(h.Create());
    // A child of the pane has the pane as its owner, as the navigation toolbar does.
    CWnd* pChild = h.pane.GetScrollBarCtrl(SB_VERT);
    ASSERT_NE(nullptr, pChild);
    ASSERT_EQ(&h.pane, pChild->GetOwner());
    for (const BOOL closable : {TRUE, FALSE}) {
        h.pane.closable = closable;
        CloseStateProbe probe(pChild);
        probe.DoUpdate(&h.pane, FALSE);
        EXPECT_EQ(closable, probe.enabled);
    }
    // Owned by a window that is not a tasks pane, or without a window: left alone.
    CloseStateProbe fromPane(&h.pane);
    fromPane.DoUpdate(&h.pane, FALSE);
    EXPECT_EQ(-1, fromPane.enabled);
    CloseStateProbe fromNothing(NULL);
    fromNothing.DoUpdate(&h.pane, FALSE);
    EXPECT_EQ(-1, fromNothing.enabled);
}

TEST(TasksPaneCommandState, RecentFileNamesAreTheFilesTitles) {
    TasksPaneFixture f;
    CRecentFileList list(0, L"Recent File List", L"File%d", 4);
    list[0] = L"C:\\docs\\quarterly report";
    list[1] = L"C:\\docs\\";
    const struct {
        int index;
        BOOL found;
        const wchar_t* name;
    } cases[] = {{0, TRUE, L"quarterly report"}, {1, FALSE, L"unchanged"}, {2, FALSE, L"unchanged"}};
    for (const auto& c : cases) {
        CString name = L"unchanged";
        EXPECT_EQ(c.found, f.pane.GetMRUFileName(&list, c.index, name)) << c.index;
        EXPECT_EQ(CString(c.name), name) << c.index;
    }
    bool raised = false;
    try {
        CString name;
        f.pane.GetMRUFileName(&list, 4, name);
    } catch (CInvalidArgException* e) {
        raised = true;
        e->Delete();
    }
    EXPECT_TRUE(raised);
}

TEST(TasksPaneCommandState, TheGroupsGoWithTheWindow) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    f.AddLinks(L"One", 2);
    f.AddLinks(L"Two", 1);
    ASSERT_EQ(2, f.pane.GetGroupCount());
    f.pane.DestroyWindow();
    EXPECT_EQ(0, f.pane.GetGroupCount());
    EXPECT_EQ(NULL, f.pane.GetGroup(0));
}
