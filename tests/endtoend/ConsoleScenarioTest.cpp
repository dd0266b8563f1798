// The built console as an operator runs it (the loopback console,
// tools/loopbackconsole, whose update server is on the loopback interface and
// not started here): a child process in a scratch folder with the sample
// database and the real location file, the simulated driver loaded, the
// attack scenario played against it (tools/scenario) and its windows read
// from outside. Closing it is checked through the shutdown trace (the file
// "shutdown.trace" made in its folder) and the driver's log.
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "ChildProcess.h"
#include "MessageBoxAnswerer.h"
#include "RealLocationFile.h"
#include "SampleDatabase.h"
#include "Scenario.h"
#include "ScratchFolder.h"
#include "SimulatedDriver.h"

namespace {

std::string ReadText(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

uint32_t Word(const std::vector<uint8_t>& input, size_t offset) {
    uint32_t value = 0;
    if (input.size() >= offset + 4) memcpy(&value, input.data() + offset, 4);
    return value;
}

// The console started in a scratch folder with its shutdown trace on.
class ConsoleScenarioTest : public DriverFixture {
protected:
    void SetUp() override {
        DriverFixture::SetUp();
        if (HasFatalFailure()) return;
        // The scenario's addresses lie in ranges of the real location file
        // and it checks their locations as that file gives them.
        // The setup script always fetches it: a missing file is a broken setup,
        // not a reason to pass without the scenario.
        std::wstring locations = RealLocationFile();
        ASSERT_FALSE(locations.empty()) << "the dependency cache has no real location database (\""
                                        << RealLocationFileName() << "\"); tools/setup.sh fetches it";
        // A server always has a little traffic: with none at all, a console
        // that is slow to start (a loaded machine) warns of a damaged driver
        // after 11 zero samples, and that box holds its statistics poll.
        std::vector<uint8_t> idle = AttackScenario::StatisticsRecord(100, 0, false);
        ASSERT_TRUE(SimulatedDriver::InjectStatistics(device(), idle.data()));
        folder_.reset(new ScratchFolder(L"endtoend"));
        std::string error;
        ASSERT_TRUE(WriteSampleFiles(folder_->path(), &error)) << error;
        ASSERT_TRUE(CopyFileW(locations.c_str(), folder_->File(L"IPList.dll").c_str(), FALSE));
        trace_ = folder_->File(L"shutdown.trace");
        StartConsole();
        ASSERT_TRUE(console_->started());
    }
    // Starts the console with an empty shutdown trace in its folder.
    void StartConsole() {
        HANDLE trace = CreateFileW(trace_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, NULL, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, NULL);
        ASSERT_NE(INVALID_HANDLE_VALUE, trace);
        CloseHandle(trace);
        console_.reset(new ChildProcess(Quote(BuildPath(L"tools\\loopbackconsole\\varnhold.exe")), folder_->path()));
    }
    void TearDown() override {
        console_.reset();
        folder_.reset();
        DriverFixture::TearDown();
    }

    // Closes the console with `answer` to its question; answers its exit code
    // (STILL_ACTIVE, with the shutdown trace so far as a failure, when it
    // still runs after `maxMs`: a worker that misses its own bound is named
    // there).
    DWORD Close(int answer, DWORD maxMs) {
        MessageBoxAnswerer answerer(console_->id());
        answerer.Answer(L"是否退出保护", answer);
        HWND main = FindConsoleWindow(console_->id());
        PostMessageW(main, WM_CLOSE, 0, 0);
        EXPECT_TRUE(answerer.WaitForAnswers(1, 10000));
        if (answer != IDYES) return STILL_ACTIVE;
        DWORD start = GetTickCount();
        while (console_->Running() && GetTickCount() - start < maxMs) Sleep(50);
        if (console_->Running()) {
            ADD_FAILURE() << "still running after " << maxMs << " ms; shutdown trace so far:\n" << ReadText(trace_);
            return STILL_ACTIVE;
        }
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(console_->handle(), &code);
        return code;
    }

    // The shutdown trace names every worker that runs in the scenario as
    // stopped before "destruction began" (the connection resets run once an
    // attack came), and none that missed its bound.
    void ExpectOrderlyTrace(bool attacked) {
        std::string trace = ReadText(trace_);
        size_t destruction = trace.find("destruction began");
        ASSERT_NE(std::string::npos, destruction) << trace;
        std::vector<std::string> workers = {"statistics poll", "event poll", "histogram redraw", "connection monitor",
                                            "black-list release"};
        if (attacked) workers.push_back("connection reset");
        for (const std::string& worker : workers) {
            size_t at = trace.find("stopped " + worker);
            EXPECT_LT(at, destruction) << worker << "\n" << trace;
        }
        EXPECT_EQ(std::string::npos, trace.find("missed")) << trace;
    }

    // Nothing reaches the driver once the console has ended.
    void ExpectQuietDriver(AttackScenario& scenario) {
        scenario.ReadLog();
        size_t after = scenario.commands().size();
        Sleep(500);
        scenario.ReadLog();
        EXPECT_EQ(after, scenario.commands().size()) << "commands after the console ended";
    }

    std::unique_ptr<ScratchFolder> folder_;
    std::unique_ptr<ChildProcess> console_;
    std::wstring trace_;
};

TEST_F(ConsoleScenarioTest, PlaysTheAttackAndClosesInOrder) {
    ScenarioPhases phases;
    phases.normalSeconds = 2;
    phases.floodSeconds = 3;
    phases.mostlySeconds = 3;
    phases.surgeSeconds = 3;
    phases.endSeconds = 3;
    AttackScenario scenario(console_->id(), phases);
    std::string said;
    scenario.report = [&said](const std::string& line) { said += line + "\n"; };
    ASSERT_TRUE(scenario.WaitForConsole(30000)) << said;

    // The window comes up before the IP list page's worker has sent all the
    // stored lists, and the driver is armed after them: the log is read
    // until they and the arming are there (or 30 s passed).
    auto sentCount = [&scenario](uint32_t code) {
        return std::count_if(scenario.commands().begin(), scenario.commands().end(),
                             [code](const LoggedCommand& c) { return c.code == code; });
    };
    for (DWORD start = GetTickCount();
         GetTickCount() - start < 30000 &&
         (sentCount(0x222024) < 256 || sentCount(0x222028) < 1 || sentCount(0x222038) < 1);) {
        Sleep(100);
        scenario.ReadLog();
    }

    // Start-up traffic, in order, then the event polls.
    const std::vector<LoggedCommand>& log = scenario.commands();
    std::vector<uint32_t> order = {0x222008, 0x222020, 0x22200C, 0x22200C, 0x222014, 0x222054};
    size_t at = 0;
    for (uint32_t code : order) {
        while (at < log.size() && log[at].code != code) ++at;
        ASSERT_LT(at, log.size()) << std::hex << code;
        ++at;
    }
    std::vector<uint16_t> ports;
    for (const LoggedCommand& command : log)
        if (command.code == 0x22200C && command.input.size() >= 2)
            ports.push_back((uint16_t)((command.input[0] << 8) | command.input[1]));
    EXPECT_EQ((std::vector<uint16_t>{80, 8080}), ports);
    // The stored lists follow the URL page's commands: 256 white adds (the
    // star row's 255 and one address) and one black add, none before.
    auto isAdd = [](const LoggedCommand& c) { return c.code == 0x222024 || c.code == 0x222028; };
    EXPECT_EQ(0, std::count_if(log.begin(), log.begin() + at, isAdd));
    size_t white = std::count_if(log.begin(), log.end(), [](const LoggedCommand& c) { return c.code == 0x222024; });
    size_t black = std::count_if(log.begin(), log.end(), [](const LoggedCommand& c) { return c.code == 0x222028; });
    EXPECT_EQ(256u, white);
    EXPECT_EQ(1u, black);
    // The automatic-protection settings arm the driver once, after every
    // stored rule (armed before them, the driver would protect without them).
    auto arm = std::find_if(log.begin(), log.end(), [](const LoggedCommand& c) { return c.code == 0x222038; });
    ASSERT_NE(log.end(), arm);
    EXPECT_EQ(20000u, Word(arm->input, 0));
    EXPECT_EQ(5000u, Word(arm->input, 4));
    EXPECT_EQ(0u, Word(arm->input, 8) & 0xFFFF);
    EXPECT_EQ(0, std::count_if(arm, log.end(), isAdd));
    EXPECT_EQ(0, std::count_if(arm, log.end(), [](const LoggedCommand& c) { return c.code == 0x22200C; }));
    // The event poll asks for legal addresses first, then for attacks.
    auto poll = std::find_if(log.begin(), log.end(),
                             [](const LoggedCommand& c) { return c.code == 0x22203C || c.code == 0x22202C; });
    ASSERT_NE(log.end(), poll);
    EXPECT_EQ(0x22203Cu, poll->code);

    scenario.ArmAutomaticProtection();
    scenario.Play();
    for (const std::string& failure : scenario.failures()) ADD_FAILURE() << failure;
    if (!scenario.failures().empty()) std::cout << said;
    // The sample database's lists, as the home page tells them.
    HWND counts = AttackScenario::FindControl(scenario.mainWindow(), 1041, 1038);
    ASSERT_NE(nullptr, counts);
    EXPECT_EQ(L"当前白名单: 256 个 黑名单: 1 个", AttackScenario::WindowText(counts));

    EXPECT_EQ(0u, Close(IDYES, 30000));
    ExpectOrderlyTrace(true);
    ExpectQuietDriver(scenario);
}

// Closing in the middle of the flood: No leaves the console running, Yes ends
// it in order with every worker busy.
TEST_F(ConsoleScenarioTest, CloseInTheFlood) {
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        if (round > 0) {
            console_.reset();
            StartConsole();
        }
        ScenarioPhases phases;
        phases.normalSeconds = 0;
        phases.floodSeconds = 1;
        AttackScenario scenario(console_->id(), phases);
        ASSERT_TRUE(scenario.WaitForConsole(30000));
        std::vector<uint8_t> flood = AttackScenario::StatisticsRecord(60000, 40000, true);
        ASSERT_TRUE(SimulatedDriver::InjectStatistics(device(), flood.data()));
        for (uint16_t reason = 1; reason <= 7; ++reason) {
            std::vector<uint8_t> event = AttackScenario::EventRecord((uint8_t)reason, 0, 0, 9, reason);
            ASSERT_TRUE(SimulatedDriver::QueueEvent(device(), KORLSIM_EVENT_ATTACK, event.data()));
        }
        Sleep(1200);
        if (round == 0) {
            EXPECT_EQ(STILL_ACTIVE, Close(IDNO, 2000));
            Sleep(500);
            EXPECT_TRUE(console_->Running());
        }
        ASSERT_EQ(0u, Close(IDYES, 30000));
        ExpectOrderlyTrace(true);
        ExpectQuietDriver(scenario);
    }
}

}  // namespace
