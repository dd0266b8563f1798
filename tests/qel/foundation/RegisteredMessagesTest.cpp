// Registered window messages and the start-up order of the library's statics.
#include <afxwin.h>

#include <commdlg.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CQelPAnalogClock.h"
#include "ChildProcess.h"
#include "QelRegisteredMessages.h"
#include "QelStartup.h"
#include "ScratchFolder.h"

namespace {

struct Registered {
    const char* id;
    const wchar_t* name;
    UINT value;
};

std::vector<Registered> AllMessages() {
    std::vector<Registered> all;
#define QEL_LIST_MESSAGE(id, name) all.push_back({#id, name, id});
    QEL_REGISTERED_MESSAGES(QEL_LIST_MESSAGE)
#undef QEL_LIST_MESSAGE
    return all;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) lines.push_back(line);
    return lines;
}

TEST(RegisteredMessages, EveryIdentifierIsTheSystemValueOfItsName) {
    std::vector<Registered> all = AllMessages();
    ASSERT_EQ(159u, all.size());
    std::set<std::wstring> names;
    std::set<UINT> values;
    for (const Registered& m : all) {
        SCOPED_TRACE(m.id);
        EXPECT_GE(m.value, 0xC000u);
        EXPECT_EQ(RegisterWindowMessageW(m.name), m.value);
        names.insert(m.name);
        values.insert(m.value);
    }
    // Each name is registered once and owns its own value.
    EXPECT_EQ(all.size(), names.size());
    EXPECT_EQ(all.size(), values.size());
}

TEST(RegisteredMessages, NamesAreSpeltLetterForLetter) {
    const struct {
        UINT value;
        const wchar_t* name;
    } cases[] = {
        {QelTOOLBAR_RESETKEYBAORD, L"QelTOOLBAR_RESETKEYBAORD"},
        {QelTOOLBAR_RESETRPROMPT, L"QelTOOLBAR_RESETRPROMPT"},
        {QelM_ONSETCONTROBACKSTAGEMMODE, L"QelM_ONSETCONTROBACKSTAGEMMODE"},
        {QelTOOLBAR__GETDOCUMENTCOLORS, L"QelTOOLBAR__GETDOCUMENTCOLORS"},
        {QelM_WINDOW_HELP, L"WINDOW_HELP"},
        {QelM_FINDREPLACE, FINDMSGSTRINGW},
        {QelM_FINDREPLACE, L"commdlg_FindReplace"},
        {QelPMSG_CHECKEMPTYMINIFRAME, L"QelPMSG_CHECKEMPTYMINIFRAME"},
        {QelPM_ON_AFTER_SHELL_COMMAND, L"QelPM_ON_AFTER_SHELL_COMMAND"},
        {QelP_PLANNER_ADD_APPOINTMENT, L"QelP_PLANNER_ADD_APPOINTMENT"},
        {QelM_CHANGEVISUALMANAGER, L"QelM_CHANGEVISUALMANAGER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value);
        EXPECT_EQ(RegisterWindowMessageW(c.name), c.value);
    }
    // The corrected spellings are different messages.
    EXPECT_NE(RegisterWindowMessageW(L"QelTOOLBAR_RESETKEYBOARD"), QelTOOLBAR_RESETKEYBAORD);
}

TEST(RegisteredMessages, AChildProcessSeesTheSameValues) {
    TempFile out(L"messages");
    ASSERT_EQ(0, RunSelf(L"--qel-messages=\"" + out.path() + L"\""));
    std::map<std::string, std::string> child;
    for (const std::string& line : Lines(out.Read())) {
        size_t eq = line.find('=');
        ASSERT_NE(std::string::npos, eq) << line;
        child[line.substr(0, eq)] = line.substr(eq + 1);
    }
    std::vector<Registered> all = AllMessages();
    ASSERT_EQ(all.size(), child.size());
    for (const Registered& m : all) EXPECT_EQ(std::to_string(m.value), child[m.id]) << m.id;
}

// A window whose message map answers one registered message.
class CTooltipOwner : public CWnd {
public:
    int handled = 0;

protected:
    LRESULT OnUpdateToolTips(WPARAM wp, LPARAM) {
        ++handled;
        return static_cast<LRESULT>(wp) + 1;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTooltipOwner, CWnd)
    ON_REGISTERED_MESSAGE(QelM_UPDATETOOLTIPS, &CTooltipOwner::OnUpdateToolTips)
END_MESSAGE_MAP()

TEST(RegisteredMessages, AMessageMapEntryFiresForItsRegisteredValueOnly) {
    CTooltipOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    EXPECT_EQ(0x10000, owner.SendMessage(QelM_UPDATETOOLTIPS, 0xFFFF));
    EXPECT_EQ(1, owner.handled);
    // Another component registering the same name gets the same message.
    EXPECT_EQ(1, owner.SendMessage(RegisterWindowMessageW(L"QelM_UPDATETOOLTIPS"), 0));
    EXPECT_EQ(2, owner.handled);
    // No other registered message reaches the handler.
    for (UINT other : {QelM_CHANGEVISUALMANAGER, QelM_POSTREDRAW, QelM_ONSETCONTROLVMMODE}) owner.SendMessage(other);
    EXPECT_EQ(2, owner.handled);
    owner.DestroyWindow();
}

// The whole life of a process: what is built before main, in which order, and
// how it is torn down after main returns.
class StartupTrace : public testing::Test {
protected:
    static void SetUpTestSuite() { events_ = Trace(L""); }
    // The trace of a child process run with extra arguments.
    static std::vector<std::string> Trace(const std::wstring& extra) {
        TempFile out(L"startup");
        int code = RunSelf(L"--qel-startup-trace=\"" + out.path() + L"\"" + extra);
        EXPECT_EQ(0, code);
        return Lines(out.Read());
    }
    static int IndexOf(const std::string& event) {
        for (size_t i = 0; i < events_.size(); ++i)
            if (events_[i] == event) return static_cast<int>(i);
        return -1;
    }
    static std::vector<std::string> events_;
};
std::vector<std::string> StartupTrace::events_;

TEST_F(StartupTrace, LibraryStaticsAreBuiltInTheirOwnersOrderBeforeTheApplication) {
    const char* order[] = {
        "+messages:controls",
        "+messages:container",
        "+g_csImages",
        "+messages:display",
        // The display record sees its face names built; the utilities follow it.
        "+faces",
        "+QelGlobalData",
        "+CQelPGlobalUtils",
        "+messages:visualmanager",
        "+messages:frames",
        "+messages:tooltips",
        "+messages:toolbars",
        "+messages:grid",
        "+menuimages",
        "+gestures",
        "+animationtimers",
        "+messages:gauges",
        "+messages:tabs",
        "+messages:shell",
        "+messages:ribbon",
        "+messages:application",
        "+messages:desktopbar",
        "+messages:designer",
        "+messages:charts",
        "+messages:planner",
        "+messages:ganttstorage",
        "+application",
    };
    int last = -1;
    for (const char* e : order) {
        int at = IndexOf(e);
        ASSERT_GE(at, 0) << e;
        EXPECT_GT(at, last) << e;
        last = at;
    }
}

TEST_F(StartupTrace, EveryLibraryStaticIsDestroyedOnceInReverseOrderAfterTheApplication) {
    int appBuilt = IndexOf("+application");
    int appGone = IndexOf("-application");
    ASSERT_GE(appBuilt, 0);
    ASSERT_GT(appGone, appBuilt);
    // Everything the library built before the application...
    std::vector<std::string> built(events_.begin(), events_.begin() + appBuilt);
    for (const std::string& e : built) ASSERT_EQ('+', e[0]) << e;
    // ...is destroyed after the application has gone, in reverse order, once.
    std::vector<std::string> gone(events_.begin() + appGone + 1, events_.end());
    ASSERT_EQ(built.size(), gone.size());
    for (size_t i = 0; i < built.size(); ++i) EXPECT_EQ("-" + built[built.size() - 1 - i].substr(1), gone[i]);
}

TEST_F(StartupTrace, TheLibrarysCleanUpAtExitLeavesTheStaticsToBeDestroyedOnce) {
    // LibraryCleanUp runs at the application's exit; the display record's
    // destructor cleans up again later, harmlessly.
    std::vector<std::string> withCleanUp = Trace(L" --qel-cleanup");
    EXPECT_EQ(events_, withCleanUp);
}

// An application that never runs the library's clean-up still gives the image
// strips' shared DCs and msimg32 back when the statics go.
TEST_F(StartupTrace, TheImageStripsReleaseTheirSharedObjectsAtExit) {
    std::vector<std::string> withStrips = Trace(L" --qel-strips");
    ASSERT_FALSE(withStrips.empty());
    EXPECT_EQ("strips:released", withStrips.back());
}

}  // namespace

// Each of the library's start-up locks (the image strips', the animation
// timer map's, the analog clock timer map's) that cannot be made ends the
// start-up with the system's reason as an HRESULT; with every lock made the
// start-up reaches main.
TEST(StartupLocks, ALockThatCannotBeMadeEndsTheStartUpWithTheSystemsError) {
    // The clock's class, and with it its timer map, is part of this program.
    ASSERT_NE(nullptr, RUNTIME_CLASS(CQelPAnalogClock));
    for (int nLock = 1; nLock <= 3; ++nLock) {
        SCOPED_TRACE(nLock);
        EXPECT_EQ((long)HRESULT_FROM_WIN32(ERROR_NOT_ENOUGH_MEMORY),
                  RunSelf(L"--qel-fail-lock=" + std::to_wstring(nLock)));
    }
    EXPECT_EQ(0, RunSelf(L"--qel-fail-lock=4")) << "three locks, all made";
}
