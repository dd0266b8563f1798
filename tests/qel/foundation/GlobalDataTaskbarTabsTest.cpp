// The display record's taskbar-tab calls and its message-filter forwarder.
// Wine has no taskbar to show tabs on, so a stand-in taskbar list is handed to
// the record through its list member: it notes each call with its arguments
// and answers the result a test chooses.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <shobjidl.h>
#include <string>
#include <vector>

#include "QelGlobalData.h"

namespace {

// A taskbar list that records what it is asked. It answers ITaskbarList4 only
// when told to, so that both kinds of system object can be played.
class RecordingTaskbarTabsList : public ITaskbarList4 {
public:
    struct Call {
        std::string method;
        HWND first = NULL;
        HWND second = NULL;
        DWORD value = 0;
        RECT clip = {};
        bool clipGiven = false;
    };

    explicit RecordingTaskbarTabsList(bool offersList4) : offersList4_(offersList4) {}

    std::vector<Call> calls;
    HRESULT answer = S_OK;
    ULONG refs = 1;
    int list4Queries = 0;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        *ppv = NULL;
        if (IsEqualIID(riid, IID_ITaskbarList4)) {
            ++list4Queries;
            if (!offersList4_) return E_NOINTERFACE;
        } else if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_ITaskbarList) &&
                   !IsEqualIID(riid, IID_ITaskbarList2) && !IsEqualIID(riid, IID_ITaskbarList3)) {
            return E_NOINTERFACE;
        }
        *ppv = static_cast<ITaskbarList4*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
    ULONG STDMETHODCALLTYPE Release() override { return --refs; }

    // ITaskbarList and ITaskbarList2: the record never calls these.
    HRESULT STDMETHODCALLTYPE HrInit() override { return Note("HrInit"); }
    HRESULT STDMETHODCALLTYPE AddTab(HWND) override { return Note("AddTab"); }
    HRESULT STDMETHODCALLTYPE DeleteTab(HWND) override { return Note("DeleteTab"); }
    HRESULT STDMETHODCALLTYPE ActivateTab(HWND) override { return Note("ActivateTab"); }
    HRESULT STDMETHODCALLTYPE SetActiveAlt(HWND) override { return Note("SetActiveAlt"); }
    HRESULT STDMETHODCALLTYPE MarkFullscreenWindow(HWND, BOOL) override { return Note("MarkFullscreenWindow"); }

    // ITaskbarList3
    HRESULT STDMETHODCALLTYPE SetProgressValue(HWND, ULONGLONG, ULONGLONG) override { return Note("SetProgressValue"); }
    HRESULT STDMETHODCALLTYPE SetProgressState(HWND, TBPFLAG) override { return Note("SetProgressState"); }
    HRESULT STDMETHODCALLTYPE RegisterTab(HWND hwndTab, HWND hwndMDI) override {
        return Note("RegisterTab", hwndTab, hwndMDI);
    }
    HRESULT STDMETHODCALLTYPE UnregisterTab(HWND hwndTab) override { return Note("UnregisterTab", hwndTab); }
    HRESULT STDMETHODCALLTYPE SetTabOrder(HWND hwndTab, HWND hwndInsertBefore) override {
        return Note("SetTabOrder", hwndTab, hwndInsertBefore);
    }
    HRESULT STDMETHODCALLTYPE SetTabActive(HWND hwndTab, HWND hwndMDI, DWORD dwReserved) override {
        return Note("SetTabActive", hwndTab, hwndMDI, dwReserved);
    }
    HRESULT STDMETHODCALLTYPE ThumbBarAddButtons(HWND, UINT, LPTHUMBBUTTON) override {
        return Note("ThumbBarAddButtons");
    }
    HRESULT STDMETHODCALLTYPE ThumbBarUpdateButtons(HWND, UINT, LPTHUMBBUTTON) override {
        return Note("ThumbBarUpdateButtons");
    }
    HRESULT STDMETHODCALLTYPE ThumbBarSetImageList(HWND, HIMAGELIST) override { return Note("ThumbBarSetImageList"); }
    HRESULT STDMETHODCALLTYPE SetOverlayIcon(HWND, HICON, LPCWSTR) override { return Note("SetOverlayIcon"); }
    HRESULT STDMETHODCALLTYPE SetThumbnailTooltip(HWND, LPCWSTR) override { return Note("SetThumbnailTooltip"); }
    HRESULT STDMETHODCALLTYPE SetThumbnailClip(HWND hwnd, RECT* prcClip) override {
        HRESULT hr = Note("SetThumbnailClip", hwnd);
        if (prcClip) {
            calls.back().clip = *prcClip;
            calls.back().clipGiven = true;
        }
        return hr;
    }

    // ITaskbarList4
    HRESULT STDMETHODCALLTYPE SetTabProperties(HWND hwndTab, STPFLAG stpFlags) override {
        return Note("SetTabProperties", hwndTab, NULL, static_cast<DWORD>(stpFlags));
    }

private:
    HRESULT Note(const char* method, HWND first = NULL, HWND second = NULL, DWORD value = 0) {
        Call call;
        call.method = method;
        call.first = first;
        call.second = second;
        call.value = value;
        calls.push_back(call);
        return answer;
    }
    bool offersList4_;
};

HWND TaskbarTabsHandle(UINT_PTR value) { return reinterpret_cast<HWND>(value); }

// Puts a stand-in list into the live record for one test and takes it out
// again without releasing it (the stand-in lives on the test's stack).
class TaskbarTabsOnTheRecord {
public:
    explicit TaskbarTabsOnTheRecord(ITaskbarList3* list) : saved_(g_QelGlobalData.pTaskbarList) {
        g_QelGlobalData.pTaskbarList = list;
    }
    ~TaskbarTabsOnTheRecord() { g_QelGlobalData.pTaskbarList = saved_; }

private:
    ITaskbarList3* saved_;
};

// One operation of the record, the method it must reach and the arguments that
// method must receive.
struct TaskbarTabsOperation {
    const char* method;
    BOOL (*call)();
    HWND first;
    HWND second;
    DWORD value;
};

RECT g_taskbarTabsClip = {3, 5, 70, 90};

const TaskbarTabsOperation kTaskbarTabsOperations[] = {
    {"RegisterTab",
     [] { return g_QelGlobalData.TaskbarRegisterTab(TaskbarTabsHandle(0x110), TaskbarTabsHandle(0x220)); },
     TaskbarTabsHandle(0x110), TaskbarTabsHandle(0x220), 0},
    {"UnregisterTab", [] { return g_QelGlobalData.TaskbarUnregisterTab(TaskbarTabsHandle(0x330)); },
     TaskbarTabsHandle(0x330), NULL, 0},
    {"SetTabOrder",
     [] { return g_QelGlobalData.TaskbarSetTabOrder(TaskbarTabsHandle(0x440), TaskbarTabsHandle(0x550)); },
     TaskbarTabsHandle(0x440), TaskbarTabsHandle(0x550), 0},
    {"SetTabActive",
     [] { return g_QelGlobalData.TaskbarSetTabActive(TaskbarTabsHandle(0x660), TaskbarTabsHandle(0x770), 9); },
     TaskbarTabsHandle(0x660), TaskbarTabsHandle(0x770), 9},
    {"SetThumbnailClip",
     [] { return g_QelGlobalData.TaskbarSetThumbnailClip(TaskbarTabsHandle(0x880), &g_taskbarTabsClip); },
     TaskbarTabsHandle(0x880), NULL, 0},
    {"SetTabProperties",
     [] {
         return g_QelGlobalData.TaskbarSetTabProperties(
             TaskbarTabsHandle(0x990), STPFLAG(STPF_USEAPPTHUMBNAILWHENACTIVE | STPF_USEAPPPEEKALWAYS));
     },
     TaskbarTabsHandle(0x990), NULL, STPF_USEAPPTHUMBNAILWHENACTIVE | STPF_USEAPPPEEKALWAYS},
};

TEST(TaskbarTabs, EachOperationReachesItsMethodWithTheCallersArguments) {
    for (const TaskbarTabsOperation& op : kTaskbarTabsOperations) {
        SCOPED_TRACE(op.method);
        RecordingTaskbarTabsList list(true);
        TaskbarTabsOnTheRecord onRecord(&list);
        EXPECT_TRUE(op.call());
        ASSERT_EQ(1u, list.calls.size());
        const RecordingTaskbarTabsList::Call& call = list.calls[0];
        EXPECT_EQ(op.method, call.method);
        EXPECT_EQ(op.first, call.first);
        EXPECT_EQ(op.second, call.second);
        EXPECT_EQ(op.value, call.value);
        if (call.method == "SetThumbnailClip") {
            ASSERT_TRUE(call.clipGiven);
            EXPECT_TRUE(EqualRect(&g_taskbarTabsClip, &call.clip));
        }
        // The record keeps its list; only the interface it asked for is given back.
        EXPECT_EQ(1u, list.refs);
        EXPECT_EQ(&list, g_QelGlobalData.GetTaskbarList());
    }
}

TEST(TaskbarTabs, AnyNonNegativeResultIsSuccess) {
    const struct {
        HRESULT hr;
        BOOL expected;
    } answers[] = {{S_OK, TRUE}, {S_FALSE, TRUE}, {E_FAIL, FALSE}, {E_INVALIDARG, FALSE}, {E_NOTIMPL, FALSE}};
    for (const auto& answer : answers) {
        for (const TaskbarTabsOperation& op : kTaskbarTabsOperations) {
            SCOPED_TRACE(std::string(op.method) + " answering " + std::to_string(static_cast<long>(answer.hr)));
            RecordingTaskbarTabsList list(true);
            list.answer = answer.hr;
            TaskbarTabsOnTheRecord onRecord(&list);
            EXPECT_EQ(answer.expected, op.call());
            EXPECT_EQ(1u, list.calls.size());
            EXPECT_EQ(1u, list.refs);
        }
    }
}

TEST(TaskbarTabs, TabPropertiesNeedTheFourthInterfaceAndGiveItBack) {
    RecordingTaskbarTabsList older(false);
    {
        TaskbarTabsOnTheRecord onRecord(&older);
        EXPECT_FALSE(g_QelGlobalData.TaskbarSetTabProperties(TaskbarTabsHandle(0x12), STPF_USEAPPPEEKWHENACTIVE));
    }
    EXPECT_EQ(1, older.list4Queries);
    EXPECT_TRUE(older.calls.empty());
    EXPECT_EQ(1u, older.refs);

    RecordingTaskbarTabsList newer(true);
    {
        TaskbarTabsOnTheRecord onRecord(&newer);
        EXPECT_TRUE(g_QelGlobalData.TaskbarSetTabProperties(TaskbarTabsHandle(0x12), STPF_USEAPPPEEKWHENACTIVE));
        EXPECT_TRUE(g_QelGlobalData.TaskbarSetTabProperties(TaskbarTabsHandle(0x13), STPF_NONE));
    }
    EXPECT_EQ(2, newer.list4Queries);
    ASSERT_EQ(2u, newer.calls.size());
    EXPECT_EQ(static_cast<DWORD>(STPF_USEAPPPEEKWHENACTIVE), newer.calls[0].value);
    EXPECT_EQ(TaskbarTabsHandle(0x13), newer.calls[1].first);
    EXPECT_EQ(static_cast<DWORD>(STPF_NONE), newer.calls[1].value);
    EXPECT_EQ(1u, newer.refs);
}

TEST(TaskbarTabs, WithoutAListEveryOperationAnswersFalse) {
    // Before Windows 7 no list is made, so none is there to call.
    TaskbarTabsOnTheRecord onRecord(NULL);
    BOOL savedWin7 = g_QelGlobalData.bIsWin7Plus;
    g_QelGlobalData.bIsWin7Plus = FALSE;
    for (const TaskbarTabsOperation& op : kTaskbarTabsOperations) {
        SCOPED_TRACE(op.method);
        EXPECT_FALSE(op.call());
    }
    EXPECT_EQ(nullptr, g_QelGlobalData.GetTaskbarList());
    EXPECT_EQ(nullptr, g_QelGlobalData.pTaskbarList);
    g_QelGlobalData.bIsWin7Plus = savedWin7;
}

TEST(TaskbarTabs, ReleasingTheListGivesItBackOnceAndForgetsIt) {
    RecordingTaskbarTabsList list(true);
    list.refs = 2;  // the record's reference and one held elsewhere
    TaskbarTabsOnTheRecord onRecord(&list);
    g_QelGlobalData.ReleaseTaskbarList();
    EXPECT_EQ(1u, list.refs);
    EXPECT_EQ(nullptr, g_QelGlobalData.pTaskbarList);
    g_QelGlobalData.ReleaseTaskbarList();
    EXPECT_EQ(1u, list.refs);

    // The clean-up of a record gives its list back as well.
    RecordingTaskbarTabsList another(true);
    another.refs = 2;
    {
        QelGlobalData record;
        record.pTaskbarList = &another;
        record.CleanUp();
        EXPECT_EQ(nullptr, record.pTaskbarList);
    }
    EXPECT_EQ(1u, another.refs);
}

// --- the message filter --------------------------------------------------------

struct MessageFilterCall {
    UINT message;
    DWORD flag;
};
std::vector<MessageFilterCall> g_messageFilterCalls;

BOOL WINAPI RecordingMessageFilter(UINT message, DWORD flag) {
    g_messageFilterCalls.push_back({message, flag});
    return TRUE;
}

TEST(MessageFilterForwarder, PassesTheMessageAndFlagToTheBoundEntryPointOnly) {
    QelGlobalData& gd = g_QelGlobalData;
    BOOL(WINAPI * saved)(UINT, DWORD) = gd.pfnChangeWindowMessageFilter;
    g_messageFilterCalls.clear();

    gd.pfnChangeWindowMessageFilter = RecordingMessageFilter;
    gd.ChangeWindowMessageFilter(0x323, MSGFLT_ADD);
    gd.ChangeWindowMessageFilter(0x326, MSGFLT_REMOVE);
    ASSERT_EQ(2u, g_messageFilterCalls.size());
    EXPECT_EQ(0x323u, g_messageFilterCalls[0].message);
    EXPECT_EQ(static_cast<DWORD>(MSGFLT_ADD), g_messageFilterCalls[0].flag);
    EXPECT_EQ(0x326u, g_messageFilterCalls[1].message);
    EXPECT_EQ(static_cast<DWORD>(MSGFLT_REMOVE), g_messageFilterCalls[1].flag);

    // Unbound, nothing is called.
    gd.pfnChangeWindowMessageFilter = NULL;
    gd.ChangeWindowMessageFilter(0x323, MSGFLT_ADD);
    EXPECT_EQ(2u, g_messageFilterCalls.size());
    gd.pfnChangeWindowMessageFilter = saved;
}

HMODULE MessageFilterNoUser32(LPCTSTR module) {
    return lstrcmpi(module, _T("USER32.DLL")) == 0 ? NULL : ::LoadLibrary(module);
}

TEST(MessageFilterForwarder, TheFilterIsBoundFromUser32AheadOfTheLayeredWindowCheck) {
    QelGlobalData& gd = g_QelGlobalData;
    const QelGlobalData::SystemQueries savedQueries = QelGlobalData::s_queries;
    const BOOL savedWin98 = gd.bIsWin98Plus;
    HMODULE user32 = ::GetModuleHandle(_T("USER32.DLL"));
    FARPROC filter = ::GetProcAddress(user32, "ChangeWindowMessageFilter");
    ASSERT_NE(nullptr, filter) << "the system exports the message filter";

    // Without the Windows 98 level the layered-window calls stay unbound, the
    // message filter and the combo box information do not.
    gd.bIsWin98Plus = FALSE;
    gd.pfnChangeWindowMessageFilter = RecordingMessageFilter;  // must be bound afresh
    ASSERT_TRUE(gd.Resume());
    EXPECT_EQ(filter, reinterpret_cast<FARPROC>(gd.pfnChangeWindowMessageFilter));
    EXPECT_EQ(::GetProcAddress(user32, "GetComboBoxInfo"), reinterpret_cast<FARPROC>(gd.pfnGetComboBoxInfo));
    EXPECT_EQ(nullptr, gd.pfnSetLayeredWindowAttributes);
    EXPECT_EQ(nullptr, gd.pfnUpdateLayeredWindow);
    gd.bIsWin98Plus = savedWin98;

    // When USER32 cannot be loaded, every entry point it gives is cleared.
    QelGlobalData::s_queries.pfnLoadLibrary = MessageFilterNoUser32;
    ASSERT_TRUE(gd.Resume());
    EXPECT_EQ(nullptr, gd.hinstUser32);
    EXPECT_EQ(nullptr, gd.pfnChangeWindowMessageFilter);
    EXPECT_EQ(nullptr, gd.pfnGetComboBoxInfo);
    EXPECT_EQ(nullptr, gd.pfnSetLayeredWindowAttributes);
    EXPECT_EQ(nullptr, gd.pfnUpdateLayeredWindow);
    gd.ChangeWindowMessageFilter(0x323, MSGFLT_ADD);  // must not call through the cleared entry point

    QelGlobalData::s_queries = savedQueries;
    ASSERT_TRUE(gd.Resume());
    EXPECT_EQ(filter, reinterpret_cast<FARPROC>(gd.pfnChangeWindowMessageFilter));
    EXPECT_NE(nullptr, gd.pfnUpdateLayeredWindow);
}

}  // namespace
