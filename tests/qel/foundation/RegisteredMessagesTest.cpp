// Registered window messages and the start-up order of the library's statics.
#include <gtest/gtest.h>
#include <windows.h>
#include <commdlg.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "QelRegisteredMessages.h"
#include "QelStartup.h"
#include "SelfProcess.h"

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

// The whole life of a process: what is built before main, in which order, and
// how it is torn down after main returns.
class StartupTrace : public testing::Test {
protected:
    static void SetUpTestSuite() {
        TempFile out(L"startup");
        int code = RunSelf(L"--qel-startup-trace=\"" + out.path() + L"\"");
        ASSERT_EQ(0, code);
        events_ = Lines(out.Read());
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
        "+messages:controls", "+messages:container", "+messages:display", "+messages:visualmanager",
        "+messages:frames",   "+messages:tooltips",  "+messages:toolbars", "+messages:grid",
        "+messages:gauges",   "+messages:tabs",      "+messages:shell",    "+messages:ribbon",
        "+messages:application", "+messages:desktopbar", "+messages:designer", "+messages:charts",
        "+messages:planner",  "+messages:ganttstorage", "+application",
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
    for (size_t i = 0; i < built.size(); ++i)
        EXPECT_EQ("-" + built[built.size() - 1 - i].substr(1), gone[i]);
}

}  // namespace
