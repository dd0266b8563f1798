// The tasks pane's saved state (the "Settings" value of its registry key and
// its part of a docking layout archive, read past whatever the data version)
// and its accessibility: the children, their places, the records of the item
// under the cursor and of the focus, and the focus events.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "AppRegistryScope.h"
#include "ArchiveBytes.h"
#include "CQelPWorkspace.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "TasksPaneFixture.h"
#include "TestWindow.h"

using namespace taskstest;

namespace {

// The bytes of a REG_BINARY value, empty when it cannot be read.
std::vector<BYTE> TasksRegistryValue(const std::wstring& key, LPCWSTR value) {
    DWORD cb = 0;
    if (::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), value, RRF_RT_REG_BINARY, NULL, NULL, &cb) != ERROR_SUCCESS)
        return {};
    std::vector<BYTE> bytes(cb);
    if (::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), value, RRF_RT_REG_BINARY, NULL, bytes.data(), &cb) !=
        ERROR_SUCCESS)
        return {};
    bytes.resize(cb);
    return bytes;
}

// The archive forms written by hand: a 32-bit integer, a count and a Unicode string.
void TasksPutInt(std::vector<BYTE>& out, int n) {
    for (int i = 0; i < 4; i++) out.push_back((BYTE)((unsigned)n >> (8 * i)));
}
void TasksPutCount(std::vector<BYTE>& out, int n) {
    out.push_back((BYTE)n);
    out.push_back((BYTE)(n >> 8));
}
void TasksPutString(std::vector<BYTE>& out, const std::wstring& s) {
    out.push_back(0xFF);
    out.push_back(0xFE);
    out.push_back(0xFF);
    out.push_back((BYTE)s.size());
    for (wchar_t c : s) {
        out.push_back((BYTE)c);
        out.push_back((BYTE)(c >> 8));
    }
}

std::vector<CString> TasksPageNames(const CQelPTasksPane& pane) {
    std::vector<CString> names;
    for (int i = 0; i < pane.GetPagesCount(); i++) names.push_back(pane.GetPage(i)->m_strName);
    return names;
}

VARIANT TasksChild(LONG n) {
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = n;
    return v;
}

}  // namespace

// ---- Registry and archive --------------------------------------------------------------------------------

TEST(TasksPaneState, SettingsHoldTheDockingPartThenNineMetricsThePageTheNamesAndTheCaption) {
    MainWindowScope app(nullptr);  // the registry paths are the application's
    AppRegistryScope registry(L"taskspane");
    CQelPWorkspace workspace;
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create(L"Tasks"));
    f.pane.AddPage(L"规则");
    f.pane.SetActivePage(1);
    f.pane.SetMetric(QelTasksGroupGap, 20);
    f.pane.SetMetric(QelTasksTaskGap, 6);
    f.pane.SetMetric(QelTasksTaskMinHeight, 9);  // not stored
    ASSERT_TRUE(f.pane.SaveState());
    ASSERT_TRUE(f.pane.SaveState(NULL, -1, 0x1C));

    std::vector<BYTE> tail;
    for (int n : {-1, -1, 20, -1, -1, -1, -1, -1, 6}) TasksPutInt(tail, n);
    TasksPutInt(tail, 1);
    TasksPutCount(tail, 2);
    TasksPutString(tail, L"Tasks");
    TasksPutString(tail, L"规则");
    TasksPutString(tail, L"Tasks");
    for (const wchar_t* key : {L"QelPTasksPanes\\QelPTasksPane-501", L"QelPTasksPanes\\QelPTasksPane-5011c"}) {
        const std::vector<BYTE> value = TasksRegistryValue(registry.Below(key), L"Settings");
        ASSERT_GT(value.size(), tail.size()) << key;
        EXPECT_EQ(tail, std::vector<BYTE>(value.end() - tail.size(), value.end())) << key;
    }
}

TEST(TasksPaneState, AStateComesBackFromTheRegistryWithItsLookMetricsAndNoKeyLoadsNothing) {
    MainWindowScope app(nullptr);
    AppRegistryScope registry(L"taskspaneback");
    CQelPWorkspace workspace;
    workspace.m_nMajorVersion = 25;
    workspace.m_nMinorVersion = 10;
    {
        TasksPaneFixture f;
        ASSERT_TRUE(f.Create(L"Source"));
        f.pane.AddPage(L"Second");
        f.pane.SetActivePage(1);
        f.pane.SetMetric(QelTasksVertMargin, 5);
        ASSERT_TRUE(f.pane.SaveState());
    }
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create(L"Target"));
    f.pane.AddPage(L"Other");
    f.pane.SetMetric(QelTasksHorzMargin, 30);
    EXPECT_FALSE(f.pane.LoadState(NULL, -1, 7)) << "no key of that index";
    EXPECT_EQ(30, f.pane.GetOwnMetric(QelTasksHorzMargin));
    EXPECT_TRUE(f.pane.LoadState());
    EXPECT_EQ(5, f.pane.GetOwnMetric(QelTasksVertMargin));
    EXPECT_EQ(-1, f.pane.GetOwnMetric(QelTasksHorzMargin));
    EXPECT_EQ(kTasksMargin, f.pane.GetMetric(QelTasksHorzMargin)) << "the look's value again";
    EXPECT_EQ(1, f.pane.GetActivePage());
    EXPECT_EQ(std::vector<CString>({L"Source", L"Second"}), TasksPageNames(f.pane));
    EXPECT_EQ(L"Source", f.pane.GetCaption());
}

TEST(TasksPaneState, EveryDataVersionReadsTheFieldsPastAndOnlyItsOwnApply) {
    const struct {
        int major, minor;  // the workspace's stored version; -1: no workspace
        bool fields, caption;
    } cases[] = {{-1, -1, false, false}, {6, 20, false, false}, {6, 21, true, false},
                 {6, 5, true, true},     {7, 0, false, false},  {25, 10, true, true}};
    for (const auto& c : cases) {
        std::unique_ptr<CQelPWorkspace> workspace;
        if (c.major >= 0) {
            workspace = std::make_unique<CQelPWorkspace>();
            workspace->m_nMajorVersion = c.major;
            workspace->m_nMinorVersion = c.minor;
        }
        TasksPaneFixture a;
        ASSERT_TRUE(a.Create(L"Source"));
        a.pane.AddPage(L"A1");
        a.pane.SetActivePage(1);
        a.pane.SetMetric(QelTasksCaptionHeight, 30);
        const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) {
            a.pane.Serialize(ar);
            ar << (int)0x5EED;  // the next bar's state in a layout
        });
        TasksPaneFixture b;
        ASSERT_TRUE(b.Create(L"Target"));
        b.pane.AddPage(L"B1");
        int nNext = 0;
        LoadBytes(bytes, [&](CArchive& ar) {
            b.pane.Serialize(ar);
            ar >> nNext;
        });
        EXPECT_EQ(0x5EED, nNext) << c.major << "/" << c.minor;
        EXPECT_EQ(c.fields ? 30 : -1, b.pane.GetOwnMetric(QelTasksCaptionHeight)) << c.major << "/" << c.minor;
        EXPECT_EQ(c.fields ? 1 : 0, b.pane.GetActivePage()) << c.major << "/" << c.minor;
        EXPECT_EQ(c.fields ? L"A1" : L"B1", b.pane.GetPage(1)->m_strName) << c.major << "/" << c.minor;
        EXPECT_EQ(c.caption ? L"Source" : L"Target", b.pane.GetCaption()) << c.major << "/" << c.minor;
    }
}

TEST(TasksPaneState, APageBeyondThePagesSelectsPageZeroAndNamesOfAnotherCountAreDropped) {
    CQelPWorkspace workspace;
    workspace.m_nMajorVersion = 25;
    workspace.m_nMinorVersion = 10;
    TasksPaneFixture a;
    ASSERT_TRUE(a.Create(L"Source"));
    for (LPCTSTR name : {L"1", L"2", L"3"}) a.pane.AddPage(name);
    a.pane.SetActivePage(3);
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { a.pane.Serialize(ar); });
    TasksPaneFixture b;
    ASSERT_TRUE(b.Create(L"Target"));
    b.pane.AddPage(L"B1");
    b.pane.SetActivePage(1);
    LoadBytes(bytes, [&](CArchive& ar) { b.pane.Serialize(ar); });
    EXPECT_EQ(0, b.pane.GetActivePage());
    EXPECT_EQ(std::vector<CString>({L"Target", L"B1"}), TasksPageNames(b.pane));
}

TEST(TasksPaneState, AnArchiveBrokenOffAfterTheMetricsKeepsTheMetricsItRead) {
    MainWindowScope app(nullptr);
    AppRegistryScope registry(L"taskspanecut");
    CQelPWorkspace workspace;
    workspace.m_nMajorVersion = 25;
    workspace.m_nMinorVersion = 10;
    {
        TasksPaneFixture f;
        ASSERT_TRUE(f.Create(L"Source"));
        f.pane.AddPage(L"Second");
        f.pane.SetActivePage(1);
        f.pane.SetMetric(QelTasksGroupGap, 17);
        ASSERT_TRUE(f.pane.SaveState());
    }
    // Cut the value after the nine metrics: the page (4), the names (count 2,
    // two strings of 6 characters at 4 + 12 bytes) and the caption (4 + 12) go.
    const std::wstring key = registry.Below(L"QelPTasksPanes\\QelPTasksPane-501");
    std::vector<BYTE> value = TasksRegistryValue(key, L"Settings");
    const size_t nAfterMetrics = 4 + 2 + 16 + 16 + 16;
    ASSERT_GT(value.size(), nAfterMetrics + 36);
    value.resize(value.size() - nAfterMetrics);
    ASSERT_EQ(ERROR_SUCCESS, ::RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"Settings", REG_BINARY, value.data(),
                                               (DWORD)value.size()));

    TasksPaneFixture f;
    ASSERT_TRUE(f.Create(L"Target"));
    f.pane.AddPage(L"Other");
    f.pane.LoadState();  // the broken archive is discarded inside
    EXPECT_EQ(17, f.pane.GetOwnMetric(QelTasksGroupGap));
    EXPECT_EQ(0, f.pane.GetActivePage());
    EXPECT_EQ(std::vector<CString>({L"Target", L"Other"}), TasksPageNames(f.pane));
    EXPECT_EQ(L"Target", f.pane.GetCaption());
}

// ---- Accessibility ------------------------------------------------------------------------------------------

TEST(TasksPaneAccessibility, TheChildrenAreTheToolbarWhileItShowsThenTheActivePageGroups) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    const int g0 = f.AddLinks(L"First", 2);
    f.AddLinks(L"Second", 1);
    const int nOther = f.pane.AddPage(L"Other");
    f.AddLinks(L"Elsewhere", 1, 300, nOther);
    f.pane.RecalcAll(TRUE);

    long nCount = -1;
    EXPECT_EQ(S_OK, f.pane.get_accChildCount(&nCount));
    EXPECT_EQ(2, nCount);
    IDispatch* pChild = NULL;
    EXPECT_EQ(S_OK, f.pane.get_accChild(TasksChild(1), &pChild));
    ASSERT_NE(nullptr, pChild);
    pChild->Release();
    EXPECT_EQ(S_FALSE, f.pane.get_accChild(TasksChild(3), &pChild));
    EXPECT_EQ(E_INVALIDARG, f.pane.get_accChild(TasksChild(1), NULL));
    long x = 0, y = 0, cx = 0, cy = 0;
    EXPECT_EQ(S_OK, f.pane.accLocation(&x, &y, &cx, &cy, TasksChild(1)));
    CRect rectGroup = f.pane.GetGroup(g0)->GetFullRect();
    f.pane.ClientToScreen(&rectGroup);
    EXPECT_EQ(rectGroup, CRect(x, y, x + cx, y + cy));
    EXPECT_EQ(E_INVALIDARG, f.pane.accLocation(NULL, &y, &cx, &cy, TasksChild(1)));

    // A point in a group's interior hits the group.
    CPoint point = f.pane.GetTask(g0, 1)->m_rect.CenterPoint();
    f.pane.ClientToScreen(&point);
    VARIANT hit;
    EXPECT_EQ(S_OK, f.pane.accHitTest(point.x, point.y, &hit));
    EXPECT_EQ(VT_DISPATCH, hit.vt);
    if (hit.vt == VT_DISPATCH && hit.pdispVal != NULL) hit.pdispVal->Release();

    // With the toolbar shown it is child 1 and the groups follow.
    f.pane.EnableNavigationToolbar(TRUE);
    f.pane.RecalcAll(TRUE);
    ASSERT_TRUE(f.pane.GetNavigationToolBar().IsWindowVisible());
    EXPECT_EQ(S_OK, f.pane.get_accChildCount(&nCount));
    EXPECT_EQ(3, nCount);
    EXPECT_EQ(1, f.pane.AccChildBase());
    EXPECT_EQ(S_OK, f.pane.accLocation(&x, &y, &cx, &cy, TasksChild(1)));
    CRect rectBar;
    f.pane.GetNavigationToolBar().GetWindowRect(&rectBar);
    EXPECT_EQ(rectBar, CRect(x, y, x + cx, y + cy));
    EXPECT_EQ(S_OK, f.pane.accLocation(&x, &y, &cx, &cy, TasksChild(2)));
    rectGroup = f.pane.GetGroup(g0)->GetFullRect();
    f.pane.ClientToScreen(&rectGroup);
    EXPECT_EQ(rectGroup, CRect(x, y, x + cx, y + cy));
    EXPECT_EQ(S_OK, f.pane.get_accChild(TasksChild(1), &pChild));
    if (pChild != NULL) pChild->Release();
}

TEST(TasksPaneAccessibility, TheHoverAndFocusRecordsAreFocusedAndTheEventsNameThem) {
    static std::vector<LONG> s_tasksChildren;
    s_tasksChildren.clear();
    HWINEVENTHOOK hHook = ::SetWinEventHook(
        EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, NULL,
        [](HWINEVENTHOOK, DWORD, HWND, LONG idObject, LONG idChild, DWORD, DWORD) {
            if (idObject == OBJID_CLIENT) s_tasksChildren.push_back(idChild);
        },
        ::GetCurrentProcessId(), ::GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(nullptr, hHook);
    const BOOL bSaved = g_QelGlobalData.bAccessibilitySupport;
    g_QelGlobalData.bAccessibilitySupport = TRUE;
    {
        TasksPaneFixture f;
        ASSERT_TRUE(f.Create());
        const int g = f.AddLinks(L"Group", 2);
        f.pane.GetTask(g, 1)->m_strName = L"第二";
        f.pane.RecalcAll(TRUE);

        // The link under the cursor: hot, focused and hot-tracked.
        CPoint point = f.pane.GetTask(g, 0)->m_rect.CenterPoint();
        f.pane.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        ASSERT_TRUE(PumpUntil([] { return !s_tasksChildren.empty(); }, 2000));
        EXPECT_EQ(0x10000, s_tasksChildren.back());
        f.pane.ClientToScreen(&point);
        ::SetCursorPos(point.x, point.y);
        EXPECT_TRUE(f.pane.OnSetAccData(0x10000));
        EXPECT_EQ(0x84u, (UINT)f.pane.m_AccData.m_nAccHit);
        EXPECT_EQ(L"Link", f.pane.m_AccData.m_strAccName);

        // The keyboard focus.
        s_tasksChildren.clear();
        f.pane.SetFocusedItem(f.pane.GetTask(g, 1), NULL);
        ASSERT_TRUE(PumpUntil([] { return !s_tasksChildren.empty(); }, 2000));
        EXPECT_EQ(0x20000, s_tasksChildren.back());
        EXPECT_TRUE(f.pane.AccFocusSent());
        EXPECT_TRUE(f.pane.OnSetAccData(0x20000));
        EXPECT_EQ(0x4u, (UINT)f.pane.m_AccData.m_nAccHit);
        EXPECT_EQ(L"第二", f.pane.m_AccData.m_strAccName);
        // While the focus was announced last, the hover record is left alone.
        EXPECT_TRUE(f.pane.OnSetAccData(0x10000));
        EXPECT_EQ(L"第二", f.pane.m_AccData.m_strAccName);
        f.pane.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, f.pane.GetTasksArea().bottom - 2));
    }
    g_QelGlobalData.bAccessibilitySupport = bSaved;
    ::UnhookWinEvent(hHook);
}

TEST(TasksPaneAccessibility, SelfLocationEmptyPointsThePageRecordAndItemNumbers) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    const int g0 = f.AddLinks(L"First", 2);
    const int g1 = f.AddLinks(L"Second", 1);
    f.pane.RecalcAll(TRUE);
    long nCount = -1;
    EXPECT_EQ(S_OK, f.pane.get_accChildCount(&nCount));
    EXPECT_EQ(2, nCount);

    VARIANT notI4;
    ::VariantInit(&notI4);
    notI4.vt = VT_I2;
    IDispatch* pChild = NULL;
    EXPECT_EQ(E_INVALIDARG, f.pane.get_accChild(notI4, &pChild));

    long x = 0, y = 0, cx = 0, cy = 0;
    EXPECT_EQ(S_OK, f.pane.accLocation(&x, &y, &cx, &cy, TasksChild(CHILDID_SELF)));
    CRect rectPane;
    f.pane.GetWindowRect(&rectPane);
    EXPECT_EQ(rectPane, CRect(x, y, x + cx, y + cy));
    EXPECT_EQ(S_FALSE, f.pane.accLocation(&x, &y, &cx, &cy, TasksChild(3)));

    // Below the last group: the pane itself.
    const CRect rectTasks = f.pane.GetTasksArea();
    CPoint point(rectTasks.CenterPoint().x, rectTasks.bottom - 2);
    ASSERT_FALSE(f.pane.GetGroup(g1)->GetFullRect().PtInRect(point));
    f.pane.ClientToScreen(&point);
    VARIANT hit;
    EXPECT_EQ(S_OK, f.pane.accHitTest(point.x, point.y, &hit));
    EXPECT_EQ(VT_I4, hit.vt);
    EXPECT_EQ(CHILDID_SELF, hit.lVal);
    EXPECT_EQ(E_INVALIDARG, f.pane.accHitTest(point.x, point.y, NULL));

    // No focused item: the focus record describes the page over the tasks area.
    f.pane.SetFocusedItem(NULL, NULL);
    f.pane.m_AccData.m_rectAccLocation.SetRectEmpty();
    EXPECT_TRUE(f.pane.OnSetAccData(0x20000));
    CRect rectExpected = rectTasks;
    f.pane.ClientToScreen(&rectExpected);
    EXPECT_EQ(rectExpected, CRect(f.pane.m_AccData.m_rectAccLocation));

    // Groups and their tasks are numbered in turn from 2.
    const struct {
        CObject* item;
        int id;
    } numbers[] = {{f.pane.GetGroup(g0), 2}, {f.pane.GetTask(g0, 0), 3}, {f.pane.GetTask(g0, 1), 4},
                   {f.pane.GetGroup(g1), 5}, {f.pane.GetTask(g1, 0), 6}, {NULL, -1}};
    for (const auto& n : numbers) EXPECT_EQ(n.id, f.pane.GetAccessibleChildId(n.item)) << n.id;

    // A hidden pane has no children.
    f.pane.ShowWindow(SW_HIDE);
    EXPECT_EQ(S_OK, f.pane.get_accChildCount(&nCount));
    EXPECT_EQ(0, nCount);
}
