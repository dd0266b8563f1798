// The home page inside the main dialog, with the simulated driver and the
// sample database: what it does with each stored run mode, the commands it
// sends at start, the version line, the automatic-protection check box, the
// mode radios, the IIS option, the start/stop button (which follows the
// driver's state) and the IIS reset command.
#include <windows.h>

#include <afxwin.h>

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "AfxBoxRecorder.h"
#include "CQelPGraphicsManagerD2D.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPTextGaugeImpl.h"
#include "ConsoleDatabase.h"
#include "ConsoleSeams.h"
#include "ConsoleTables.h"
#include "DibCanvas.h"
#include "DriverLink.h"
#include "HomeDlg.h"
#include "MainDialogFixture.h"
#include "MessageBoxAnswerer.h"
#include "MessagePump.h"
#include "RegistrySandbox.h"
#include "ScratchFolder.h"
#include "SimulatedDriver.h"
#include "TestWindow.h"
#include "varnhold/resource.h"
#include "varnholdDlg.h"

namespace {

// The 12-byte automatic-protection record a log entry carries.
struct AutoRecord {
    uint32_t start, stop;
    uint16_t flag;
};

AutoRecord AutoRecordOf(const KorlSimLogEntry& entry) {
    AutoRecord record;
    std::memcpy(&record.start, entry.input, 4);
    std::memcpy(&record.stop, entry.input + 4, 4);
    std::memcpy(&record.flag, entry.input + 8, 2);
    return record;
}

class HomePageTest : public MainDialogFixture {
protected:
    CHomeDlg& Home() { return dialog()->m_homePage; }

    bool Checked(int id) { return Home().SendDlgItemMessage(id, BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Enabled(int id) { return Home().GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    CString Text(int id) {
        CString text;
        Home().GetDlgItemText(id, text);
        return text;
    }
    CString Caption() {
        CString text;
        dialog()->GetWindowText(text);
        return text;
    }
    // Sets a check box or radio and tells the page, as a click would.
    void Click(int id, bool check) {
        CWnd* button = Home().GetDlgItem(id);
        button->SendMessage(BM_SETCHECK, check ? BST_CHECKED : BST_UNCHECKED, 0);
        Home().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)button->GetSafeHwnd());
    }
    void Push(int id) {
        Home().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)Home().GetDlgItem(id)->GetSafeHwnd());
    }
    // The codes the driver received, in order, from those of `codes` only.
    std::vector<KorlSimLogEntry> Logged(std::initializer_list<uint32_t> codes) {
        std::vector<KorlSimLogEntry> kept;
        for (const KorlSimLogEntry& entry : Log())
            for (uint32_t code : codes)
                if (entry.code == code) kept.push_back(entry);
        return kept;
    }
};

TEST_F(HomePageTest, StoredRunModeDecidesRadiosAutomaticBoxButtonStateAndDriverFlag) {
    struct Case {
        const char* useRun;
        int modeBefore;
        bool smart, strict, automatic, buttonEnabled;
        int state, modeAfter;
    } cases[] = {
        {"1", 2, true, false, true, false, ProtectionArmed, RunModeSmart},
        {"2", 1, false, true, true, false, ProtectionArmed, RunModeStrict},
        {"0", 2, false, false, false, true, ProtectionOff, 2},
        {"7", 1, false, false, false, true, ProtectionOff, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.useRun);
        ASSERT_TRUE(SimulatedDriver::Reset(device()));
        SetSetting("use_run", c.useRun);
        g_nRunMode = c.modeBefore;
        CreateMainDialog();
        EXPECT_EQ(c.smart, Checked(1012));
        EXPECT_EQ(c.strict, Checked(1011));
        EXPECT_EQ(c.automatic, Checked(1010));
        EXPECT_EQ(c.buttonEnabled, Enabled(1014));
        EXPECT_EQ(c.state, Home().m_protection.GetState());
        EXPECT_EQ(c.modeAfter, g_nRunMode);
        EXPECT_EQ(L"20000", Text(1036));
        EXPECT_EQ(L"5000", Text(1037));
        // The page reads the statistics, then the version; the thresholds
        // with the flag go once, when the stored rules of the other pages
        // are in the driver (fault avoided: armed before them, the driver
        // protects without the stored rules). The statistics poll, started
        // then, reads statistics of its own.
        std::vector<KorlSimLogEntry> all = Logged({0x222008, 0x222038, 0x222020});
        ASSERT_GE(all.size(), 3u);
        EXPECT_EQ(0x222008u, all[0].code);
        EXPECT_EQ(0x222020u, all[1].code);
        EXPECT_EQ(0x222038u, all[2].code);
        std::vector<KorlSimLogEntry> log = Logged({0x222038});
        ASSERT_EQ(1u, log.size());
        EXPECT_EQ(12u, log[0].inputLength);
        AutoRecord record = AutoRecordOf(log[0]);
        EXPECT_EQ(20000u, record.start);
        EXPECT_EQ(5000u, record.stop);
        EXPECT_EQ(c.automatic ? 1 : 0, record.flag);
        DestroyMainDialog();
    }
    g_nRunMode = RunModeSmart;
}

TEST_F(HomePageTest, VersionGaugeShowsDriverAndRuleVersions) {
    struct Case {
        const wchar_t* ruleVersion;  // VERSION of setting.ini, or none
        const wchar_t* line;
    } cases[] = {
        {nullptr, L"版本:3.1.5.0 驱动:20230 最后更新:0"},
        {L"7", L"版本:3.1.5.0 驱动:20230 最后更新:7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(SimulatedDriver::SetVersion(device(), 20230));
        if (c.ruleVersion != nullptr) {
            ASSERT_TRUE(::WritePrivateProfileStringW(L"SETTING", L"VERSION", c.ruleVersion,
                                                     folder_->File(L"setting.ini").c_str()));
        }
        CreateMainDialog();
        CQelPTextGaugeImpl* gauge = Home().FindVersionGauge();
        ASSERT_NE(nullptr, gauge);
        EXPECT_EQ(c.line, gauge->GetGaugeText());
        // The description's text brush is kept.
        EXPECT_FALSE(gauge->GetTextBrush().IsEmpty());
        DestroyMainDialog();
    }
}

TEST_F(HomePageTest, VersionGaugeDrawnByDirect2DHasInkAndTheBackgroundGdiGives) {
    // DirectWrite sees substitutes without "宋体" (as on a system whose
    // substitutes do not name it): only the default GUI font's face is mapped.
    RegistrySandbox substitutes(L"fontsubstitutes");
    LOGFONTW lf = {};
    ASSERT_NE(0, ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf));
    const wchar_t kFamily[] = L"WenQuanYi Zen Hei";
    ASSERT_EQ(ERROR_SUCCESS,
              ::RegSetValueExW(substitutes.key(), lf.lfFaceName, 0, REG_SZ, (const BYTE*)kFamily, sizeof(kFamily)));
    struct SeamScope {
        explicit SeamScope(const wchar_t* key) { CQelPGraphicsManagerD2D::s_pszTestSubstitutesKey = key; }
        ~SeamScope() { CQelPGraphicsManagerD2D::s_pszTestSubstitutesKey = nullptr; }
    } seam(substitutes.path().c_str());
    ASSERT_TRUE(CQelPGraphicsManagerD2D::InitFactories());
    ASSERT_EQ(CString(kFamily), CQelPGraphicsManagerD2D::ResolveFontFamily(L"宋体"));
    ASSERT_TRUE(SimulatedDriver::SetVersion(device(), 20230));
    CreateMainDialog();
    ASSERT_NE(nullptr, Home().FindVersionGauge());
    CQelPVisualContainerCtrl& ctrl = Home().m_versionCtrl;
    CRect client;
    ctrl.GetClientRect(&client);
    ASSERT_GT(client.Width(), 100);
    ASSERT_GT(client.Height(), 17);
    // The kind-0 manager the control makes for itself, then GDI for the same
    // picture; magenta shows wherever a paint leaves the canvas untouched.
    DibCanvas direct2d(client.Width(), client.Height(), RGB(255, 0, 255));
    ctrl.GetVisualContainer()->SetDirty(TRUE);
    ctrl.SendMessage(WM_PRINTCLIENT, (WPARAM)direct2d.dc(), PRF_CLIENT);
    ASSERT_NE(nullptr, ctrl.GetGraphicsManager());
    EXPECT_TRUE(ctrl.GetGraphicsManager()->IsDirect2D());
    ctrl.SetGraphicsManager(new CQelPGraphicsManagerGDI(NULL, FALSE));
    DibCanvas gdi(client.Width(), client.Height(), RGB(255, 0, 255));
    ctrl.GetVisualContainer()->SetDirty(TRUE);
    ctrl.SendMessage(WM_PRINTCLIENT, (WPARAM)gdi.dc(), PRF_CLIENT);
    const COLORREF background = gdi.Pixel(client.Width() - 1, client.Height() - 1);
    EXPECT_NE(RGB(0, 0, 0), background);
    EXPECT_NE(RGB(255, 0, 255), background);
    // Outside the line's rectangle both paints agree pixel for pixel.
    int differing = 0, ink = 0;
    for (int y = 0; y < client.Height(); y++)
        for (int x = 0; x < client.Width(); x++) {
            if (x < 517 && y < 17) {
                if (direct2d.Pixel(x, y) != background) ink++;
            } else if (direct2d.Pixel(x, y) != gdi.Pixel(x, y)) {
                differing++;
            }
        }
    EXPECT_EQ(0, differing);
    // The version line in "宋体" has ink (a family DirectWrite lacks falls back).
    EXPECT_GT(ink, 50);
    DestroyMainDialog();
}

TEST_F(HomePageTest, VersionLineTellsDriverAndRuleVersions) {
    EXPECT_EQ(L"版本:3.1.5.0 驱动:20230 最后更新:7", CHomeDlg::FormatVersionLine(20230, 7));
    EXPECT_EQ(0u, CHomeDlg::ReadRuleVersion());  // no setting.ini
    ASSERT_TRUE(::WritePrivateProfileStringW(L"SETTING", L"VERSION", L"7", folder_->File(L"setting.ini").c_str()));
    EXPECT_EQ(7u, CHomeDlg::ReadRuleVersion());
}

TEST_F(HomePageTest, AutomaticBoxStoresThresholdsAndModeAndArmsTheDriver) {
    CreateMainDialog();
    ASSERT_TRUE(Enabled(1014));
    Home().SetDlgItemText(1036, L"30000");
    Home().SetDlgItemText(1037, L"6000");
    g_nRunMode = RunModeStrict;
    Click(1010, true);
    EXPECT_EQ("30000", SettingValue("start_pps"));
    EXPECT_EQ("6000", SettingValue("stop_pps"));
    EXPECT_EQ("2", SettingValue("use_run"));
    EXPECT_EQ(ProtectionArmed, Home().m_protection.GetState());
    EXPECT_FALSE(Enabled(1014));
    std::vector<KorlSimLogEntry> sent = Logged({0x222038});
    ASSERT_EQ(2u, sent.size());  // the start-up's and this one
    AutoRecord on = AutoRecordOf(sent[1]);
    EXPECT_EQ(30000u, on.start);
    EXPECT_EQ(6000u, on.stop);
    EXPECT_EQ(1, on.flag);

    // Off: the thresholds stay stored, the mode is stored as 0, the driver
    // gets the current thresholds with the flag 0.
    Home().SetDlgItemText(1036, L"31000");
    Click(1010, false);
    EXPECT_EQ("30000", SettingValue("start_pps"));
    EXPECT_EQ("0", SettingValue("use_run"));
    EXPECT_EQ(ProtectionOff, Home().m_protection.GetState());
    EXPECT_TRUE(Enabled(1014));
    sent = Logged({0x222038});
    ASSERT_EQ(3u, sent.size());
    AutoRecord off = AutoRecordOf(sent[2]);
    EXPECT_EQ(31000u, off.start);
    EXPECT_EQ(6000u, off.stop);
    EXPECT_EQ(0, off.flag);
    g_nRunMode = RunModeSmart;
}

TEST_F(HomePageTest, ThresholdThatIsNotANumberIsRefusedAndTheBoxesStillCount) {
    CreateMainDialog();
    Home().SetDlgItemText(1036, L"25000");
    Click(1013, true);  // a good exchange: 25000 becomes the member's value
    Home().SetDlgItemText(1036, L"abc");
    AfxBoxRecorder prompts;
    Click(1010, true);
    EXPECT_EQ(1, prompts.count());
    EXPECT_EQ(L"请输入一个正整数。", prompts.last());
    // The box was read: protection is armed with the last good thresholds.
    EXPECT_EQ(ProtectionArmed, Home().m_protection.GetState());
    EXPECT_EQ("25000", SettingValue("start_pps"));
    EXPECT_EQ("1", SettingValue("use_run"));
    std::vector<KorlSimLogEntry> sent = Logged({0x222038});
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(25000u, AutoRecordOf(sent[1]).start);
    EXPECT_EQ(1, AutoRecordOf(sent[1]).flag);
    // The IIS option is stored from its box even while the text is bad.
    Click(1013, false);
    EXPECT_EQ("0", SettingValue("is_resiis"));
}

TEST_F(HomePageTest, ClearingTheAutomaticBoxShowsTheDriversStateOnTheButton) {
    SetSetting("use_run", "1");
    CreateMainDialog();
    ASSERT_TRUE(StartProtection(device()));  // the driver protects by itself meanwhile
    Click(1010, false);
    EXPECT_EQ(L"关闭防护", Text(1014));
    Click(1010, true);
    ASSERT_TRUE(StopProtection(device()));
    Click(1010, false);
    EXPECT_EQ(L"启动防护", Text(1014));
}

TEST_F(HomePageTest, ModeRadiosStoreTheModeOnlyWhileAutomaticProtectionIsOn) {
    CreateMainDialog();  // stored use_run 0
    Click(1011, true);
    EXPECT_EQ(RunModeStrict, g_nRunMode);
    Click(1012, true);
    EXPECT_EQ(RunModeSmart, g_nRunMode);
    EXPECT_EQ("0", SettingValue("use_run"));
    Click(1010, true);
    EXPECT_EQ("1", SettingValue("use_run"));
    Click(1011, true);
    EXPECT_EQ(RunModeStrict, g_nRunMode);
    EXPECT_EQ("2", SettingValue("use_run"));
    Click(1012, true);
    EXPECT_EQ("1", SettingValue("use_run"));
    // Neither radio talks to the driver.
    EXPECT_EQ(2u, Logged({0x222038}).size());
}

TEST_F(HomePageTest, IisOptionIsStored) {
    CreateMainDialog();
    Click(1013, true);
    EXPECT_EQ("1", SettingValue("is_resiis"));
    EXPECT_EQ(1, Home().m_bResetIis);
    Click(1013, false);
    EXPECT_EQ("0", SettingValue("is_resiis"));
}

TEST_F(HomePageTest, StartStopFollowsTheDriversStateNotTheButtonText) {
    CreateMainDialog();
    struct Case {
        const char* driverBefore;  // how the test sets the driver first
        uint32_t sent;
        const wchar_t* text;
        const wchar_t* caption;
        uint32_t stateAfter;
    } cases[] = {
        {"off", 0x222000, L"关闭防护", kProtectingCaption, 1},
        {"as left", 0x222004, L"启动防护", kStoppedCaption, 0},
        {"protecting", 0x222004, L"启动防护", kStoppedCaption, 0},
        {"filtering", 0x222004, L"启动防护", kStoppedCaption, 0},
        {"as left", 0x222000, L"关闭防护", kProtectingCaption, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driverBefore);
        std::string before = c.driverBefore;
        if (before == "off")
            StopProtection(device());
        else if (before == "protecting")
            StartProtection(device());
        else if (before == "filtering") {
            StartProtection(device());
            StartFiltering(device());
        }
        size_t logged = Logged({0x222000, 0x222004}).size();
        CString textBefore = Text(1014);
        Push(1014);
        std::vector<KorlSimLogEntry> sent = Logged({0x222000, 0x222004});
        ASSERT_EQ(logged + 1, sent.size());
        EXPECT_EQ(c.sent, sent.back().code);
        EXPECT_EQ(c.text, Text(1014)) << "before: " << CStringA(textBefore).GetString();
        EXPECT_EQ(c.caption, Caption());
        EXPECT_EQ(c.stateAfter, Info().state);
        EXPECT_EQ(ProtectionOff, Home().m_protection.GetState());
    }
}

// A start or stop the driver refuses is reported in one box naming the
// command, and the button and the caption show what the driver does.
TEST_F(HomePageTest, AStartOrStopTheDriverRefusesIsReportedAndThePageShowsTheDriversState) {
    CreateMainDialog();
    struct Case {
        bool protectingBefore;  // the driver's state before the push
        uint32_t refused;       // the command the push sends, refused
        const wchar_t* named;   // how the box names it
        const wchar_t* text;    // the button afterwards
        const wchar_t* caption;
        uint32_t stateAfter;
    } cases[] = {
        {false, 0x222000, L"防火墙驱动拒绝了命令: 启动防护", L"启动防护", kStoppedCaption, 0},
        {true, 0x222004, L"防火墙驱动拒绝了命令: 关闭防护", L"关闭防护", kProtectingCaption, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CStringA(c.named).GetString());
        if (c.protectingBefore)
            StartProtection(device());
        else
            StopProtection(device());
        MessageBoxAnswerer answerer;
        answerer.Answer(L"防火墙驱动拒绝了命令", IDOK);
        ASSERT_TRUE(SimulatedDriver::SetRefusals(device(), SimulatedDriver::RefusalBit(c.refused)));
        size_t logged = Logged({0x222000, 0x222004}).size();
        Push(1014);
        ASSERT_TRUE(SimulatedDriver::SetRefusals(device(), 0));
        std::vector<KorlSimLogEntry> sent = Logged({0x222000, 0x222004});
        ASSERT_EQ(logged + 1, sent.size());
        EXPECT_EQ(c.refused, sent.back().code);
        ASSERT_EQ(1u, answerer.Answered().size());
        EXPECT_EQ(1u, answerer.AnsweredWith(c.named).size());
        EXPECT_EQ(c.text, Text(1014));
        EXPECT_EQ(c.caption, Caption());
        EXPECT_EQ(c.stateAfter, Info().state);
    }
}

// The version control's graphics manager is made on the page's graphics
// worker while the console comes up and handed over when the worker says it
// is ready; the control shows from then on.
TEST_F(HomePageTest, VersionGraphicsArePreparedOnTheWorkerAndHandedOver) {
    CreateMainDialog();
    EXPECT_TRUE(PumpUntil([&] { return !Home().m_graphicsThread.HasThread(); }, 30000));
    EXPECT_TRUE((Home().m_versionCtrl.GetStyle() & WS_VISIBLE) != 0);
    CQelPGraphicsManager* manager = Home().m_versionCtrl.GetGraphicsManager();
    ASSERT_NE(nullptr, manager);
    EXPECT_TRUE(manager->IsDirect2D());
}

// Holds the home page's graphics hand-over (ConsoleSeams::versionGraphicsHold)
// until Release, or until the scope ends (so a failed test does not leave the
// worker waiting).
class VersionGraphicsHold {
public:
    VersionGraphicsHold() {
        s_hRelease = ::CreateEventW(NULL, TRUE, FALSE, NULL);
        Seams().versionGraphicsHold = &Wait;
    }
    ~VersionGraphicsHold() {
        Release();
        ::CloseHandle(s_hRelease);
    }
    void Release() { ::SetEvent(s_hRelease); }

private:
    static void Wait() { ::WaitForSingleObject(s_hRelease, 30000); }
    static HANDLE s_hRelease;
};
HANDLE VersionGraphicsHold::s_hRelease = NULL;

// What the screen shows of a window's client area.
void CaptureShownClient(CWnd& window, DibCanvas& canvas) {
    HDC screen = ::GetDC(window.m_hWnd);
    ::BitBlt(canvas.dc(), 0, 0, canvas.width(), canvas.height(), screen, 0, 0, SRCCOPY);
    ::ReleaseDC(window.m_hWnd, screen);
}

// A graphics preparation still running when the console shows: the window
// and its home page paint without the version gauge (the control neither
// waits for the drawing factories nor draws the gauge another way first),
// and the gauge comes once the preparation is done, drawn by Direct2D with
// the version line set at start.
TEST_F(HomePageTest, TheWindowPaintsBeforeTheGaugeIsReadyAndTheGaugeComesWithItsLine) {
    ASSERT_TRUE(SimulatedDriver::SetVersion(device(), 20230));
    VersionGraphicsHold hold;
    CvarnholdDlg* dlg = CreateMainDialog();
    ASSERT_NE(nullptr, dlg);
    dlg->ShowWindow(SW_SHOW);
    dlg->UpdateWindow();
    FlushEvents();
    EXPECT_FALSE(::GetUpdateRect(dlg->m_hWnd, NULL, FALSE));
    EXPECT_TRUE(Home().IsWindowVisible());
    EXPECT_FALSE(::GetUpdateRect(Home().m_hWnd, NULL, FALSE));
    EXPECT_TRUE(Home().m_graphicsThread.IsRunning());
    CQelPVisualContainerCtrl& ctrl = Home().m_versionCtrl;
    EXPECT_EQ(0u, ctrl.GetStyle() & WS_VISIBLE);
    // Where the gauge will be, the page shows its plain background.
    CRect place;
    ctrl.GetWindowRect(&place);
    Home().ScreenToClient(&place);
    CRect client;
    Home().GetClientRect(&client);
    DibCanvas before(client.Width(), client.Height(), RGB(255, 0, 255));
    CaptureShownClient(Home(), before);
    const COLORREF background = before.Pixel(place.right - 1, place.bottom - 1);
    EXPECT_NE(RGB(255, 0, 255), background);
    EXPECT_EQ(0, before.CountOther(background, place));

    hold.Release();
    EXPECT_TRUE(PumpUntil([&] { return !Home().m_graphicsThread.HasThread(); }, 30000));
    EXPECT_NE(0u, ctrl.GetStyle() & WS_VISIBLE);
    ASSERT_NE(nullptr, ctrl.GetGraphicsManager());
    EXPECT_TRUE(ctrl.GetGraphicsManager()->IsDirect2D());
    CQelPTextGaugeImpl* gauge = Home().FindVersionGauge();
    ASSERT_NE(nullptr, gauge);
    EXPECT_EQ(L"版本:3.1.5.0 驱动:20230 最后更新:0", gauge->GetGaugeText());
    ctrl.UpdateWindow();
    FlushEvents();
    DibCanvas after(client.Width(), client.Height(), RGB(255, 0, 255));
    CaptureShownClient(Home(), after);
    // The line has ink where the page was plain before.
    EXPECT_GT(after.CountOther(background, place), 50);
    DestroyMainDialog();
}

// While the preparation runs the version control is hidden, so that it does
// not make a manager of its own on the UI thread by drawing; the adoption
// shows it.
TEST_F(HomePageTest, TheVersionControlIsHiddenUntilTheGraphicsAreAdopted) {
    CHomeDlg page;
    HANDLE release = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    auto late = [](const CWorkerStop&, void* param) { ::WaitForSingleObject(static_cast<HANDLE>(param), INFINITE); };
    ASSERT_TRUE(page.m_graphicsThread.Start(late, release));
    TestWindow host(0, true);
    ASSERT_TRUE(page.Create(IDD_HOME_PAGE, host.Wnd()));
    page.ShowWindow(SW_SHOW);
    page.UpdateWindow();
    ASSERT_NE(nullptr, page.m_versionCtrl.GetSafeHwnd());
    EXPECT_EQ(0u, page.m_versionCtrl.GetStyle() & WS_VISIBLE);
    ::SetEvent(release);
    page.AdoptVersionGraphics();
    EXPECT_FALSE(page.m_graphicsThread.HasThread());
    EXPECT_NE(0u, page.m_versionCtrl.GetStyle() & WS_VISIBLE);
    page.StopWorkers();
    page.DestroyWindow();
    ::CloseHandle(release);
}

// A preparation that is not done in time leaves the version control on GDI,
// so the drawing factories are never used by two threads at once; the late
// worker's manager goes when the page stops its workers.
TEST(VersionGraphicsTest, APreparationNotDoneInTimeLeavesTheControlOnGdi) {
    CHomeDlg page;
    HANDLE release = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    auto late = [](const CWorkerStop&, void* param) { ::WaitForSingleObject(static_cast<HANDLE>(param), INFINITE); };
    ASSERT_TRUE(page.m_graphicsThread.Start(late, release));
    page.AdoptVersionGraphics(50);
    ASSERT_NE(nullptr, page.m_versionCtrl.GetGraphicsManager());
    EXPECT_FALSE(page.m_versionCtrl.GetGraphicsManager()->IsDirect2D());
    EXPECT_TRUE(page.m_graphicsThread.IsRunning());
    ::SetEvent(release);
    page.StopWorkers();
    EXPECT_FALSE(page.m_graphicsThread.HasThread());
    ::CloseHandle(release);
}

TEST(VersionGraphicsTest, APreparedManagerIsTheDefaultKind) {
    CHomeDlg page;
    page.PrepareVersionGraphics();
    EXPECT_TRUE(page.m_graphicsThread.HasThread());
    page.AdoptVersionGraphics();
    EXPECT_FALSE(page.m_graphicsThread.HasThread());
    ASSERT_NE(nullptr, page.m_versionCtrl.GetGraphicsManager());
    EXPECT_TRUE(page.m_versionCtrl.GetGraphicsManager()->IsDirect2D());
    page.StopWorkers();
}

TEST(IisResetTest, RunsTheCommandHiddenInTheSystemDirectoryAndWaits) {
    ScratchFolder folder(L"iisreset");
    TempFile marker(L"iisreset");
    // A stand-in "iisreset" on PATH that writes its current directory.
    std::string batch = "@echo off\r\ncd > \"" + std::string(CStringA(marker.path().c_str())) + "\"\r\n";
    HANDLE file = ::CreateFileW(folder.File(L"iisreset.bat").c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    DWORD written = 0;
    ::WriteFile(file, batch.data(), (DWORD)batch.size(), &written, NULL);
    ::CloseHandle(file);
    wchar_t oldPath[8192] = {};
    ::GetEnvironmentVariableW(L"PATH", oldPath, 8192);
    ::SetEnvironmentVariableW(L"PATH", (folder.path() + L";" + oldPath).c_str());

    BOOL ran = RunIisReset();
    ::SetEnvironmentVariableW(L"PATH", oldPath);
    ASSERT_TRUE(ran);
    // RunIisReset returned only after the command ended: the marker is there.
    wchar_t systemDirectory[MAX_PATH] = {};
    ::GetSystemDirectoryW(systemDirectory, MAX_PATH);
    std::string written_dir = marker.Read();
    while (!written_dir.empty() &&
           (written_dir.back() == '\n' || written_dir.back() == '\r' || written_dir.back() == ' '))
        written_dir.pop_back();
    EXPECT_EQ(0, _stricmp(std::string(CStringA(systemDirectory)).c_str(), written_dir.c_str())) << written_dir;
}

// Protection that starts while an earlier reset still runs starts another:
// each start of protection resets IIS. Stopping the page joins them all.
TEST(IisResetTest, AResetStartsWhileAnEarlierOneStillRuns) {
    ScratchFolder folder(L"iisresets");
    TempFile started(L"iisresets");
    // A stand-in "iisreset" on PATH that notes its start and runs until the
    // file "hold" in its folder is gone.
    const std::string hold = std::string(CStringA(folder.File(L"hold").c_str()));
    std::string batch = "@echo off\r\necho started>> \"" + std::string(CStringA(started.path().c_str())) +
                        "\"\r\n:wait\r\nif exist \"" + hold + "\" goto wait\r\n";
    for (const auto& name : {L"iisreset.bat", L"hold"}) {
        HANDLE file = ::CreateFileW(folder.File(name).c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        ASSERT_NE(INVALID_HANDLE_VALUE, file);
        DWORD written = 0;
        if (wcscmp(name, L"hold") != 0) ::WriteFile(file, batch.data(), (DWORD)batch.size(), &written, NULL);
        ::CloseHandle(file);
    }
    wchar_t oldPath[8192] = {};
    ::GetEnvironmentVariableW(L"PATH", oldPath, 8192);
    ::SetEnvironmentVariableW(L"PATH", (folder.path() + L";" + oldPath).c_str());

    CHomeDlg page;
    EXPECT_TRUE(page.StartIisReset());
    EXPECT_TRUE(page.StartIisReset());
    EXPECT_EQ(2, page.RunningIisResets());
    // Both commands run side by side.
    EXPECT_TRUE(PumpUntil([&] { return started.Read().size() >= 2 * strlen("started\r\n"); }, 15000)) << started.Read();
    page.StopWorkers();
    EXPECT_EQ(0, page.RunningIisResets());
    ::SetEnvironmentVariableW(L"PATH", oldPath);
    ::DeleteFileW(folder.File(L"hold").c_str());  // the stand-ins end
}

}  // namespace
