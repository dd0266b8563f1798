// The statistics and event polls of the main dialog on the simulated driver:
// automatic protection as the driver and the caption see it, the home page's
// texts, samples and maxima, the zero-traffic warning, and the event logs of
// the IP list page with their connection resets.
#include <winsock2.h>

#include <windows.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

#include "ApplicationName.h"
#include "DriverTraffic.h"
#include "FakeTcpTable.h"
#include "MessageBoxAnswerer.h"
#include "SimulatedDriver.h"
#include "StatisticsPoll.h"
#include "TestWindow.h"
#include "varnhold/resource.h"
#include "varnholdDlg.h"

namespace {

class StatisticsPollTest : public DriverTrafficFixture {
protected:
    CString Caption() {
        CString text;
        dialog()->GetWindowText(text);
        return text;
    }
    CString HomeText(int id) {
        CString text;
        dialog()->m_homePage.GetDlgItemText(id, text);
        return text;
    }
    // The commands of `codes` that change the driver (polls left out).
    static std::vector<DWORD> Commands(const std::vector<DWORD>& codes) {
        std::vector<DWORD> out;
        for (DWORD c : codes)
            if (c != kDriverStatisticsCode && c != kDriverAttackEventCode && c != kDriverLegalEventCode)
                out.push_back(c);
        return out;
    }
    // Pumps until the driver received `count` more of `code` from `from` on.
    bool WaitForCodes(uint32_t from, DWORD code, size_t count) {
        return WaitFor([&] {
            std::vector<DWORD> codes = Codes(from);
            return static_cast<size_t>(std::count(codes.begin(), codes.end(), code)) >= count;
        });
    }
    // Opens the console armed in a mode with the thresholds.
    // Some traffic stands from the start (no zero-sample warning).
    void OpenArmed(const char* mode, const char* start, const char* stop) {
        InjectTraffic(Traffic(100));
        SetSetting("use_run", mode);
        SetSetting("start_pps", start);
        SetSetting("stop_pps", stop);
        ASSERT_NE(nullptr, CreateMainDialog());
        ASSERT_EQ(ProtectionArmed, dialog()->m_homePage.m_protection.GetState());
    }
};

// ---- The stored rules before the protection -------------------------------------

// The codes that put a stored rule into the driver: port rule, URL pass,
// User-Agent pass on and off, white and black address.
const DWORD kStoredRuleCodes[] = {0x22200C, 0x222014, 0x222050, 0x222054, 0x222024, 0x222028};
const DWORD kArmCode = 0x222038;  // the automatic-protection settings

bool IsStoredRuleCode(DWORD code) {
    return std::find(std::begin(kStoredRuleCodes), std::end(kStoredRuleCodes), code) != std::end(kStoredRuleCodes);
}

// The sample's stored rules as the driver receives them: 2 port rules, 1 URL
// pass, the User-Agent setting, 255 + 1 white and 1 black address.
const size_t kSampleStoredRuleCommands = 2 + 1 + 1 + 256 + 1;

class StoredRulesFirstTest : public StatisticsPollTest {
protected:
    // Where the first of `code` stands in `codes` (codes.size() for none).
    static size_t FirstOf(const std::vector<DWORD>& codes, DWORD code) {
        return std::find(codes.begin(), codes.end(), code) - codes.begin();
    }
    // How many stored-rule commands stand before position `end`, and after it.
    static void CountRules(const std::vector<DWORD>& codes, size_t end, size_t* before, size_t* after) {
        *before = *after = 0;
        for (size_t i = 0; i < codes.size(); ++i)
            if (IsStoredRuleCode(codes[i])) ++(i < end ? *before : *after);
    }
};

// Fault avoided: the pages that send the stored rules are made after the
// first paint, while the home page armed the driver (which then protects on
// its own) and the statistics poll ran its decisions from the start: the
// driver protected without the stored port rules, URL passes and address
// lists. It is armed, and the poll starts, only once they are all sent.
TEST_F(StoredRulesFirstTest, TheDriverIsArmedAndPolledOnlyOnceTheStoredRulesAreInIt) {
    InjectTraffic(Traffic(100));
    SetSetting("use_run", "1");
    CvarnholdDlg* dlg = CreateMainDialog(false, false);
    ASSERT_NE(nullptr, dlg);
    // The window is up, the rule pages are not made yet: nothing armed, and
    // the statistics poll waits (the event poll runs).
    EXPECT_EQ(0u, CountOf(kArmCode, 0));
    EXPECT_TRUE(dlg->m_statisticsPoll.IsRunning());
    EXPECT_TRUE(dlg->m_eventPoll.IsRunning());

    // The first paint brings the rest, one step per message.
    dlg->ShowWindow(SW_SHOW);
    dlg->UpdateWindow();
    ASSERT_TRUE(WaitFor([&] { return dlg->m_pUpdateDlg->GetSafeHwnd() != nullptr; }, 30000));
    ASSERT_TRUE(WaitFor([&] { return CountOf(kDriverStatisticsCode, 0) >= 4; }));
    std::vector<DWORD> codes = Codes();
    const size_t arm = FirstOf(codes, kArmCode);
    ASSERT_LT(arm, codes.size());
    size_t before = 0, after = 0;
    CountRules(codes, arm, &before, &after);
    EXPECT_EQ(kSampleStoredRuleCommands, before);
    EXPECT_EQ(0u, after);
    // Before the arming only the home page's one start-up read asked for
    // statistics.
    EXPECT_EQ(1, std::count(codes.begin(), codes.begin() + arm, kDriverStatisticsCode));
}

// An operator who starts the protection before the start-up has sent the
// stored rules gets them sent first.
TEST_F(StoredRulesFirstTest, AStartBeforeTheRulesAreSentSendsThemFirst) {
    InjectTraffic(Traffic(100));
    CvarnholdDlg* dlg = CreateMainDialog(false, false);
    ASSERT_NE(nullptr, dlg);
    CWnd* button = dlg->m_homePage.GetDlgItem(IDC_HOME_START_STOP);
    ASSERT_NE(nullptr, button);
    dlg->m_homePage.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HOME_START_STOP, BN_CLICKED), (LPARAM)button->m_hWnd);
    std::vector<DWORD> codes = Codes();
    const size_t start = FirstOf(codes, kDriverStartCode);
    ASSERT_LT(start, codes.size());
    size_t before = 0, after = 0;
    CountRules(codes, start, &before, &after);
    EXPECT_EQ(kSampleStoredRuleCommands, before);
    EXPECT_LT(FirstOf(codes, kArmCode), start);
    EXPECT_TRUE(dlg->m_statisticsPoll.IsRunning());
    // The rest of the start still follows.
    dlg->FinishStart();
    EXPECT_NE(nullptr, dlg->m_pUpdateDlg->GetSafeHwnd());
    codes = Codes();
    EXPECT_EQ(kSampleStoredRuleCommands, (size_t)std::count_if(codes.begin(), codes.end(), IsStoredRuleCode));
}

TEST_F(StatisticsPollTest, StrictModeFollowsTheDriverOnAndOff) {
    OpenArmed("2", "10000", "5000");
    EXPECT_EQ(CString(kStoppedCaption), Caption());
    uint32_t before = LogEnd();
    InjectTraffic(Traffic(20000));  // above the start threshold: the armed driver protects
    ASSERT_TRUE(WaitFor([&] { return Caption() == kProtectingCaption; })) << Caption().GetString();
    EXPECT_EQ(ProtectionProtecting, dialog()->m_homePage.m_protection.GetState());
    EXPECT_TRUE(Commands(Codes(before)).empty());  // the console itself sent nothing

    before = LogEnd();
    InjectTraffic(Traffic(100));  // the attack ends: nothing blocked, below the stop threshold
    ASSERT_TRUE(WaitFor([&] { return Caption() == kStoppedCaption; })) << Caption().GetString();
    EXPECT_EQ(ProtectionArmed, dialog()->m_homePage.m_protection.GetState());
    std::vector<DWORD> commands = Commands(Codes(before));
    ASSERT_GE(commands.size(), 2u);
    EXPECT_EQ(kDriverStopCode, commands[0]);
    EXPECT_EQ(kDriverResetCode, commands[1]);
    EXPECT_EQ(0u, Info().state);
}

TEST_F(StatisticsPollTest, SmartModeSwitchesTheDriverIntoFiltering) {
    OpenArmed("1", "10000", "1000");
    InjectTraffic(Traffic(20000));
    ASSERT_TRUE(WaitFor([&] { return Caption() == kProtectingCaption; }));
    // The last switch lies long before the last evaluation.
    CHomeDlg& home = dialog()->m_homePage;
    home.m_protection.SetFilterTicks(GetTickCount(), GetTickCount() - 70000);
    uint32_t before = LogEnd();
    InjectTraffic(Traffic(500, 5));  // attack traffic still blocked, little left
    ASSERT_TRUE(WaitFor([&] { return Caption() == kFilteringCaption; })) << Caption().GetString();
    std::vector<DWORD> commands = Commands(Codes(before));
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(kDriverFilterCode, commands[0]);
    EXPECT_EQ(1u, std::count(commands.begin(), commands.end(), kDriverFilterCode));  // at most once a minute
    EXPECT_EQ(3u, Info().state);
}

const wchar_t kSilentCaption[] = L"TavrikZumbrel服务器防火墙Marlo(轻端) - 驱动无响应";

// 100-ns units of a FILETIME as a number.
uint64_t FileTimeNow() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return (static_cast<uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

const uint64_t kFileTimeUnitsPerMs = 10000;

// The automatic protection decides on the poll thread: while the UI thread
// serves nothing for 5 s, the flood still switches the driver into filtering
// within 2 s of crossing the threshold (the driver's own arrival times), and
// once the UI thread runs again no start or stop is sent for the records it
// did not see.
TEST_F(StatisticsPollTest, ProtectionDecidesWhileTheUiThreadIsBlocked) {
    OpenArmed("1", "10000", "1000");
    InjectTraffic(Traffic(20000));
    ASSERT_TRUE(WaitFor([&] { return Caption() == kProtectingCaption; }));
    dialog()->m_homePage.m_protection.SetFilterTicks(GetTickCount(), GetTickCount() - 70000);
    uint32_t before = LogEnd();
    uint64_t crossed = FileTimeNow();
    InjectTraffic(Traffic(500, 5));  // attack traffic still blocked, little left
    // This thread is the console's UI thread: sleeping here is the block
    // under test, not a wait for a result.
    Sleep(5000);
    uint64_t resumed = FileTimeNow();

    std::vector<KorlSimLogEntry> log = SimulatedDriver::ReadLog(device(), before);
    auto filter =
        std::find_if(log.begin(), log.end(), [](const KorlSimLogEntry& e) { return e.code == kDriverFilterCode; });
    ASSERT_NE(log.end(), filter) << "no filtering command while the UI thread was blocked";
    EXPECT_LT(filter->time - crossed, 2000 * kFileTimeUnitsPerMs)
        << "filtering came " << (filter->time - crossed) / kFileTimeUnitsPerMs << " ms after the threshold";
    EXPECT_LT(filter->time, resumed);

    // The UI thread catches up with one update: the caption follows, and
    // nothing more is sent for the records it missed.
    uint32_t afterBlock = LogEnd();
    ASSERT_TRUE(WaitFor([&] { return Caption() == kFilteringCaption; })) << Caption().GetString();
    FlushEvents(300);
    std::vector<DWORD> late = Commands(Codes(afterBlock));
    EXPECT_EQ(0, std::count(late.begin(), late.end(), kDriverStartCode));
    EXPECT_EQ(0, std::count(late.begin(), late.end(), kDriverStopCode));
    EXPECT_EQ(0, std::count(late.begin(), late.end(), kDriverFilterCode));
    // Filtering was asked for once, at most once a minute.
    log = SimulatedDriver::ReadLog(device(), before);
    EXPECT_EQ(
        1, std::count_if(log.begin(), log.end(), [](const KorlSimLogEntry& e) { return e.code == kDriverFilterCode; }));
}

// A driver whose statistics reads fail after traffic was seen: one warning,
// the caption says the driver does not answer; when the reads succeed again
// the caption tells the protection state again, and a later silence warns
// again.
TEST_F(StatisticsPollTest, ADriverThatStopsAnsweringIsToldOnceAndTheCaptionFollows) {
    InjectTraffic(Traffic(100));
    ASSERT_NE(nullptr, CreateMainDialog());
    ASSERT_TRUE(WaitFor([&] { return HomeText(IDC_HOME_TRAFFIC_BEFORE).Find(L"100 PPS") >= 0; }));
    MessageBoxAnswerer answerer;
    answerer.Answer(L"防火墙驱动程序没有响应", IDOK);
    ASSERT_TRUE(SimulatedDriver::SetRefusals(device(), SimulatedDriver::RefusalBit(kDriverStatisticsCode)));
    ASSERT_TRUE(WaitFor([&] { return Caption() == kSilentCaption; })) << Caption().GetString();
    ASSERT_TRUE(WaitFor([&] { return answerer.Answered().size() >= 1; }));
    // Many more failing reads: still one warning.
    uint32_t from = LogEnd();
    ASSERT_TRUE(WaitForCodes(from, kDriverStatisticsCode, 10));
    FlushEvents(100);
    EXPECT_EQ(1u, answerer.Answered().size());
    EXPECT_EQ(CString(kSilentCaption), Caption());

    ASSERT_TRUE(SimulatedDriver::SetRefusals(device(), 0));
    InjectTraffic(Traffic(222));
    ASSERT_TRUE(WaitFor([&] { return Caption() == kStoppedCaption; })) << Caption().GetString();
    ASSERT_TRUE(WaitFor([&] { return HomeText(IDC_HOME_TRAFFIC_BEFORE).Find(L"222 PPS") >= 0; }));

    ASSERT_TRUE(SimulatedDriver::SetRefusals(device(), SimulatedDriver::RefusalBit(kDriverStatisticsCode)));
    ASSERT_TRUE(WaitFor([&] { return answerer.Answered().size() >= 2; }));
    EXPECT_EQ(CString(kSilentCaption), Caption());
    ASSERT_TRUE(SimulatedDriver::SetRefusals(device(), 0));
}

// A driver that stops answering and answers again while the UI thread is
// busy: both news wait merged for the UI thread (as the poll posts them), and
// once it runs again the operator is told of the silence in one box, while
// the caption tells the protection state, not the silence.
TEST_F(StatisticsPollTest, ASilenceThatEndsWhileTheUiThreadIsBusyIsStillTold) {
    InjectTraffic(Traffic(100));
    ASSERT_NE(nullptr, CreateMainDialog());
    ASSERT_TRUE(WaitFor([&] { return HomeText(IDC_HOME_TRAFFIC_BEFORE).Find(L"100 PPS") >= 0; }));
    FlushEvents(100);
    MessageBoxAnswerer answerer;
    answerer.Answer(L"防火墙驱动程序", IDOK);
    // This thread is the console's UI thread: it takes no message between
    // the two posts.
    for (DriverAnswerChange answer : {DriverAnswerSilent, DriverAnswerBack}) {
        StatisticsDisplay news;
        news.answer = answer;
        PostStatisticsDisplay(news);
    }
    ASSERT_TRUE(WaitFor([&] { return answerer.Answered().size() >= 1; }));
    FlushEvents(300);
    ASSERT_EQ(1u, answerer.Answered().size());
    EXPECT_EQ(CString(kDriverWasSilentWarning), CString(answerer.Answered()[0].text.c_str()));
    EXPECT_EQ(CString(kStoppedCaption), Caption());
    EXPECT_FALSE(dialog()->m_bDriverSilent);
}

// An automatic command the driver refuses is reported, and the caption keeps
// telling what the driver does (it did not switch into filtering).
TEST_F(StatisticsPollTest, ARefusedAutomaticCommandIsReportedAndTheCaptionStays) {
    OpenArmed("1", "10000", "1000");
    InjectTraffic(Traffic(20000));
    ASSERT_TRUE(WaitFor([&] { return Caption() == kProtectingCaption; }));
    MessageBoxAnswerer answerer;
    answerer.Answer(L"防火墙驱动拒绝了命令: 启动过滤", IDOK);
    ASSERT_TRUE(SimulatedDriver::SetRefusals(device(), SimulatedDriver::RefusalBit(kDriverFilterCode)));
    dialog()->m_homePage.m_protection.SetFilterTicks(GetTickCount(), GetTickCount() - 70000);
    InjectTraffic(Traffic(500, 5));
    ASSERT_TRUE(WaitFor([&] { return answerer.Answered().size() >= 1; }));
    FlushEvents(200);
    EXPECT_EQ(CString(kProtectingCaption), Caption());
    EXPECT_EQ(1u, Info().state);
    ASSERT_TRUE(SimulatedDriver::SetRefusals(device(), 0));
}

TEST_F(StatisticsPollTest, TrafficTextsListCountsSamplesAndMaxima) {
    InjectTraffic(Traffic(100));
    ASSERT_NE(nullptr, CreateMainDialog());
    CHomeDlg& home = dialog()->m_homePage;
    DriverStatistics r = Traffic(12345, 20000);  // more blocked than counted
    r.synBps = 1048576;
    InjectTraffic(r);
    ASSERT_TRUE(WaitFor([&] {
        return HomeText(IDC_HOME_TRAFFIC_BEFORE) ==
               L"数据包: 12345 PPS SYN: 8.00 mbps ACK: 0.00 mbps UDP: 0.00 mbps ICMP: 0.00 mbps";
    })) << HomeText(IDC_HOME_TRAFFIC_BEFORE).GetString();
    EXPECT_EQ(L"数据包: 12345 PPS SYN: 8.00 mbps ACK: 0.00 mbps UDP: 0.00 mbps ICMP: 0.00 mbps",
              HomeText(IDC_HOME_TRAFFIC_AFTER));
    // The sample rows of the database reached the driver before: 10.0.0.1-255
    // and 192.168.1.10 white, 1.2.3.4 black.
    EXPECT_EQ(L"当前白名单: 256 个 黑名单: 1 个", HomeText(IDC_HOME_LIST_COUNTS));
    // Every record adds a total sample (the histogram does not step in the
    // tests), none adds a filtered one while more is blocked than counted.
    CHistogramCtrl& histogram = home.m_histogram;
    int total = histogram.GetQueuedSampleCount(CHistogramCtrl::SeriesTotal);
    int filtered = histogram.GetQueuedSampleCount(CHistogramCtrl::SeriesFiltered);
    ASSERT_TRUE(WaitFor([&] { return histogram.GetQueuedSampleCount(CHistogramCtrl::SeriesTotal) >= total + 3; }));
    EXPECT_EQ(filtered, histogram.GetQueuedSampleCount(CHistogramCtrl::SeriesFiltered));
    EXPECT_EQ(12345u, home.m_nMaxPps);
    EXPECT_EQ(20000u, home.m_nMaxBlockedPps);
    EXPECT_EQ(0, home.m_histogram.GetCaptionText().Find(L"历史最高流量: 12345 PPS 历史最高拦截: 20000 PPS"))
        << home.m_histogram.GetCaptionText().GetString();
    // Automatic protection is off in the sample database: nothing was sent.
    EXPECT_EQ(ProtectionOff, home.m_protection.GetState());
}

// Steady traffic gives the same texts every second: they are not set (and
// the controls not repainted) again; a change is shown at once.
TEST_F(StatisticsPollTest, SteadyTrafficLeavesTheTextsAsTheyAre) {
    InjectTraffic(Traffic(100));
    ASSERT_NE(nullptr, CreateMainDialog());
    CHomeDlg& home = dialog()->m_homePage;
    DriverStatistics r = Traffic(4321, 21);
    home.ShowTrafficTexts(r);
    MessageRecorder before(home.GetDlgItem(IDC_HOME_TRAFFIC_BEFORE)->GetSafeHwnd());
    MessageRecorder after(home.GetDlgItem(IDC_HOME_TRAFFIC_AFTER)->GetSafeHwnd());
    MessageRecorder counts(home.GetDlgItem(IDC_HOME_LIST_COUNTS)->GetSafeHwnd());
    home.ShowTrafficTexts(r);
    home.ShowTrafficTexts(r);
    EXPECT_EQ(0, before.Count(WM_SETTEXT) + after.Count(WM_SETTEXT) + counts.Count(WM_SETTEXT));
    r.pps = 4322;
    home.ShowTrafficTexts(r);
    EXPECT_EQ(1, before.Count(WM_SETTEXT));
    EXPECT_EQ(1, after.Count(WM_SETTEXT));
    EXPECT_EQ(0, counts.Count(WM_SETTEXT));
    EXPECT_EQ(L"数据包: 4322 PPS SYN: 0.00 mbps ACK: 0.00 mbps UDP: 0.00 mbps ICMP: 0.00 mbps",
              HomeText(IDC_HOME_TRAFFIC_BEFORE));
}

TEST_F(StatisticsPollTest, BadThresholdTextKeepsTheLastValueSilently) {
    OpenArmed("2", "10000", "5000");
    MessageBoxAnswerer answerer;  // no box may come
    dialog()->m_homePage.SetDlgItemText(IDC_HOME_STOP_PPS, L"50x");
    dialog()->m_homePage.SetDlgItemText(IDC_HOME_START_PPS, L"12000");
    InjectTraffic(Traffic(7));
    ASSERT_TRUE(WaitFor([&] { return dialog()->m_homePage.m_nStartPps == 12000u; }));
    EXPECT_EQ(5000u, dialog()->m_homePage.m_nStopPps);
}

TEST_F(StatisticsPollTest, ZeroTrafficWarnsAtThe11thSampleAndEveryTenthUntilTrafficComes) {
    MessageBoxAnswerer answerer;
    answerer.Answer(kZeroSampleWarning, IDOK);
    ASSERT_NE(nullptr, CreateMainDialog());
    ASSERT_TRUE(answerer.WaitForAnswers(2, 20000));
    std::vector<MessageBoxAnswerer::Box> boxes = answerer.AnsweredWith(kZeroSampleWarning);
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(std::wstring(ApplicationName().GetString()), boxes[0].caption);
    // Nothing reached the home page meanwhile.
    EXPECT_EQ(L"数据包: 0 PPS SYN: 0.00 mbps ACK: 0.00 mbps UDP: 0.00 mbps ICMP: 0.00 mbps",
              HomeText(IDC_HOME_TRAFFIC_BEFORE));
    InjectTraffic(Traffic(10));
    ASSERT_TRUE(WaitFor([&] { return HomeText(IDC_HOME_TRAFFIC_BEFORE).Find(L"数据包: 10 PPS") == 0; }));
    size_t seen = answerer.Answered().size();
    InjectTraffic(Traffic(0));  // zero again after traffic: handed over, no warning
    ASSERT_TRUE(WaitFor([&] { return HomeText(IDC_HOME_TRAFFIC_BEFORE).Find(L"数据包: 0 PPS") == 0; }));
    ASSERT_TRUE(WaitForCodes(LogEnd(), kDriverStatisticsCode, 25));  // more than the ten samples of a warning
    EXPECT_LE(answerer.Answered().size(), seen + 1);                 // at most the box that was already coming
}

// A warning box left open does not keep the console from closing.
TEST_F(StatisticsPollTest, AnOpenWarningIsClosedWhenTheConsoleCloses) {
    ASSERT_NE(nullptr, CreateMainDialog());
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            box = FindWindowW(L"#32770", ApplicationName().GetString());
            return box != nullptr && IsWindowVisible(box);
        },
        20000));
    DestroyMainDialog();  // joins the poll thread
    EXPECT_FALSE(IsWindow(box));
}

TEST_F(StatisticsPollTest, ZeroSampleWatchCountsAndDelivers) {
    ZeroSampleWatch watch;
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(ZeroSampleWatch::Skip, watch.Next(true, 0)) << i;
    EXPECT_EQ(ZeroSampleWatch::Warn, watch.Next(true, 0));                                     // 11th
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(ZeroSampleWatch::Skip, watch.Next(false, 0)) << i;  // failed reads count
    EXPECT_EQ(ZeroSampleWatch::Warn, watch.Next(true, 0));                                     // 21st
    EXPECT_EQ(ZeroSampleWatch::Deliver, watch.Next(true, 5));
    EXPECT_EQ(-1, watch.Counter());
    EXPECT_EQ(ZeroSampleWatch::Deliver, watch.Next(true, 0));  // zero after traffic: handed over
    // After traffic a failed read is no record: the first tells that the
    // driver stopped answering, the next ones nothing, and the first good
    // read after them that it answers again.
    EXPECT_EQ(ZeroSampleWatch::Silent, watch.Next(false, 0));
    EXPECT_TRUE(watch.DriverSilent());
    EXPECT_EQ(ZeroSampleWatch::Skip, watch.Next(false, 0));
    EXPECT_EQ(ZeroSampleWatch::Skip, watch.Next(false, 0));
    EXPECT_EQ(ZeroSampleWatch::Recovered, watch.Next(true, 0));
    EXPECT_FALSE(watch.DriverSilent());
    EXPECT_EQ(ZeroSampleWatch::Deliver, watch.Next(true, 7));
    EXPECT_EQ(ZeroSampleWatch::Silent, watch.Next(false, 0));  // a later silence is told again
    EXPECT_EQ(-1, watch.Counter());
}

// ---- Events ---------------------------------------------------------------------

class EventPollTest : public StatisticsPollTest {
protected:
    void SetUp() override {
        StatisticsPollTest::SetUp();
        InjectTraffic(Traffic(1));  // no zero-sample warning
    }
    CQelPListCtrl& AttackLog() { return dialog()->m_ipListPage.m_attackLog; }
    CQelPListCtrl& LegalLog() { return dialog()->m_ipListPage.m_legalLog; }
};

TEST_F(EventPollTest, AttacksAndLegalAddressesAreLoggedWithLocationsAndResets) {
    FakeTcpTable table;
    table.SetRows({
        FakeTcpTable::Row(5, "192.168.0.2", 80, "1.0.0.9", 40001),
        FakeTcpTable::Row(5, "192.168.0.2", 80, "7.7.7.7", 40002),
        FakeTcpTable::Row(11, "192.168.0.2", 8080, "1.0.0.9", 40003),
        FakeTcpTable::Row(5, "192.168.0.2", 443, "58.1.2.3", 40004),
    });
    ASSERT_NE(nullptr, CreateMainDialog());
    QueueAttack(inet_addr("1.0.0.9"), 1);
    QueueAttack(inet_addr("1.0.0.10"), 9);
    QueueLegal(inet_addr("58.1.2.3"));
    ASSERT_TRUE(WaitFor([&] { return AttackLog().GetItemCount() == 2 && LegalLog().GetItemCount() == 1; }));

    EXPECT_EQ(L"1.0.0.9", AttackLog().GetItemText(0, 0));
    EXPECT_EQ(L"美国 加利福尼亚州", AttackLog().GetItemText(0, 1));
    EXPECT_EQ(L"网站CC攻击", AttackLog().GetItemText(0, 2));
    EXPECT_EQ(static_cast<DWORD_PTR>(inet_addr("1.0.0.9")), AttackLog().GetItemData(0));
    EXPECT_EQ(L"1.0.0.10", AttackLog().GetItemText(1, 0));
    EXPECT_EQ(L"", AttackLog().GetItemText(1, 2));
    EXPECT_EQ(L"58.1.2.3", LegalLog().GetItemText(0, 0));
    EXPECT_EQ(L"中国 北京市", LegalLog().GetItemText(0, 1));
    EXPECT_EQ(static_cast<DWORD_PTR>(inet_addr("58.1.2.3")), LegalLog().GetItemData(0));

    // The rows of 1.0.0.9 were cut, nothing else (a legal address is not reset).
    ASSERT_TRUE(table.WaitForSetEntryCalls(2));
    FlushEvents(50, 300);
    std::vector<MIB_TCPROW> cut = table.SetEntryCalls();
    ASSERT_EQ(2u, cut.size());
    for (const MIB_TCPROW& row : cut) {
        EXPECT_EQ(inet_addr("1.0.0.9"), row.dwRemoteAddr);
        EXPECT_EQ(12u, row.dwState);
    }
    EXPECT_EQ(htons(40001), cut[0].dwRemotePort);
    EXPECT_EQ(htons(40003), cut[1].dwRemotePort);
}

TEST_F(EventPollTest, EachRoundAsksForTheLegalEventBeforeTheAttackEvent) {
    ASSERT_NE(nullptr, CreateMainDialog());
    uint32_t from = LogEnd();
    ASSERT_TRUE(WaitForCodes(from, kDriverAttackEventCode, 5));
    std::vector<DWORD> events;
    for (DWORD c : Codes(from))
        if (c == kDriverAttackEventCode || c == kDriverLegalEventCode) events.push_back(c);
    ASSERT_GE(events.size(), 6u);
    size_t first = events[0] == kDriverLegalEventCode ? 0 : 1;  // the log may start inside a round
    for (size_t i = first; i + 1 < events.size(); i += 2) {
        EXPECT_EQ(kDriverLegalEventCode, events[i]) << i;
        EXPECT_EQ(kDriverAttackEventCode, events[i + 1]) << i;
    }
}

// Events handed over before the page's window exists are shown once it does;
// their resets do not wait for the window.
TEST_F(EventPollTest, EventsBeforeThePageExistsAppearInArrivalOrder) {
    FakeTcpTable table;
    table.SetRows({FakeTcpTable::Row(5, "192.168.0.2", 80, "1.0.0.9", 40001)});
    CGBIPListDlg page;
    page.AddEvent(inet_addr("1.0.0.9"), 3, 0);
    page.AddEvent(0, 0, inet_addr("58.1.2.3"));
    page.AddEvent(inet_addr("1.0.0.10"), 7, 0);
    ASSERT_TRUE(table.WaitForSetEntryCalls(1));
    ASSERT_NE(nullptr, CreateMainDialog());  // the main dialog's page gets its own events
    TestWindow host;
    ASSERT_TRUE(page.Create(IDD_IPLIST_PAGE, host.Wnd()));
    ASSERT_EQ(2, page.m_attackLog.GetItemCount());
    EXPECT_EQ(L"1.0.0.9", page.m_attackLog.GetItemText(0, 0));
    EXPECT_EQ(L"禁止代理访问", page.m_attackLog.GetItemText(0, 2));
    EXPECT_EQ(L"1.0.0.10", page.m_attackLog.GetItemText(1, 0));
    EXPECT_EQ(L"伪造TCP连接攻击", page.m_attackLog.GetItemText(1, 2));
    ASSERT_EQ(1, page.m_legalLog.GetItemCount());
    EXPECT_EQ(L"58.1.2.3", page.m_legalLog.GetItemText(0, 0));
    page.StopWorkers();
    page.DestroyWindow();
}

}  // namespace

namespace {

// Updates that come while there is no home page window wait, merged: the
// newest record and the newest caption win, an IIS reset asked for stays.
TEST(StatisticsDeliveryTest, UpdatesBeforeTheHomePageExistsWaitMerged) {
    ASSERT_EQ(nullptr, g_pMainDlg);
    StatisticsDisplay merged;
    const struct {
        uint32_t pps;
        ProtectionCaption caption;
        bool resetIis;
    } updates[] = {{1, ProtectingCaption, true}, {2, FilteringCaption, false}, {3, KeepCaption, false}};
    for (const auto& u : updates) {
        StatisticsDisplay update;
        update.hasRecord = true;
        update.record.pps = u.pps;
        update.caption = u.caption;
        update.resetIis = u.resetIis;
        PostStatisticsDisplay(update);
        merged.Merge(update);
    }
    EXPECT_FALSE(DeliverStatisticsDisplay());
    EXPECT_TRUE(StatisticsDisplayPending());
    EXPECT_EQ(3u, merged.record.pps);
    EXPECT_EQ(FilteringCaption, merged.caption);
    EXPECT_TRUE(merged.resetIis);
}

// The driver's answers merged in order: the newest news wins, except that a
// silence still waiting for the UI thread is not lost when the driver answers
// again before the UI thread takes it.
TEST(StatisticsDeliveryTest, ASilenceThatEndedBeforeTheUiThreadTookItIsKept) {
    const struct {
        std::vector<DriverAnswerChange> answers;
        DriverAnswerChange merged;
    } cases[] = {
        {{DriverAnswerSilent}, DriverAnswerSilent},
        {{DriverAnswerSilent, DriverAnswerUnchanged}, DriverAnswerSilent},
        {{DriverAnswerSilent, DriverAnswerBack}, DriverAnswerWasSilent},
        {{DriverAnswerSilent, DriverAnswerBack, DriverAnswerUnchanged}, DriverAnswerWasSilent},
        {{DriverAnswerSilent, DriverAnswerBack, DriverAnswerSilent}, DriverAnswerSilent},
        {{DriverAnswerSilent, DriverAnswerBack, DriverAnswerSilent, DriverAnswerBack}, DriverAnswerWasSilent},
        {{DriverAnswerBack}, DriverAnswerBack},
        {{DriverAnswerBack, DriverAnswerSilent}, DriverAnswerSilent},
        {{DriverAnswerUnchanged, DriverAnswerUnchanged}, DriverAnswerUnchanged},
    };
    int index = 0;
    for (const auto& c : cases) {
        StatisticsDisplay merged;
        for (DriverAnswerChange answer : c.answers) {
            StatisticsDisplay update;
            update.answer = answer;
            merged.Merge(update);
        }
        EXPECT_EQ(c.merged, merged.answer) << "case " << index;
        ++index;
    }
}

}  // namespace
