// CHomeDlg: see HomeDlg.h.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "CQelPGraphicsManager.h"
#include "CQelPTextGaugeImpl.h"
#include "CQelPVisualContainer.h"
#include "CompanionPrograms.h"
#include "ConsoleDatabase.h"
#include "ConsoleSeams.h"
#include "DriverLink.h"
#include "HomeDlg.h"
#include "varnhold/resource.h"
#include "varnholdDlg.h"

int g_nRunMode = RunModeSmart;

namespace {

const wchar_t kStartText[] = L"启动防护";
const wchar_t kStopText[] = L"关闭防护";

// Stored settings through atoi (0 where the database has none).
void ReadIntSettings(const char* const* columns, int* numbers, size_t count) {
    std::vector<std::array<char, kSettingValueSize>> texts(count);
    std::vector<char*> values(count);
    for (size_t i = 0; i < count; ++i) {
        texts[i].fill('\0');
        values[i] = texts[i].data();
    }
    GetSettingValues(columns, values.data(), count);
    for (size_t i = 0; i < count; ++i) {
        texts[i][kSettingValueSize - 1] = '\0';
        numbers[i] = std::atoi(texts[i].data());
    }
}

void WriteIntSetting(const char* column, int value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    SetSettingValue(column, text);
}

// The IIS reset thread: the command, stopped waiting for when the page goes.
void IisResetThreadProc(const CWorkerStop& stop, void*) { RunIisReset(&stop); }

// How long closing waits for the graphics preparation (ms).
const DWORD kGraphicsJoinTimeout = 20000;

// Kinds of graphics manager (CQelPGraphicsManager::CreateInstance).
const int kDefaultGraphics = 0;  // Direct2D, GDI where Direct2D does not work
const int kGdiGraphics = 1;

// Draws description 141 once into a memory bitmap through `manager`: the
// first drawing sets up what every later one uses (the device's programs,
// the font of the version line).
void DrawVersionDescriptionOnce(CQelPGraphicsManager* manager) {
    CQelPVisualContainer container;
    if (!container.LoadFromResource(IDR_VERSION_GAUGE)) return;
    CQelPBaseVisualObject* gauge = container.FindElementById(ID_VERSION_TEXT_GAUGE);
    CRect rect = gauge != NULL ? (CRect)gauge->GetRect() : CRect();
    if (rect.IsRectEmpty()) return;
    HDC screen = ::GetDC(NULL);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, rect.right, rect.bottom);
    ::ReleaseDC(NULL, screen);
    if (memory != NULL && bitmap != NULL) {
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        CDC dc;
        dc.Attach(memory);
        manager->BindDC(&dc, rect);
        if (manager->BeginDraw()) {
            container.OnDraw(manager, CQelPRect(rect));
            manager->EndDraw();
        }
        manager->BindDC(NULL, rect);
        dc.Detach();
        ::SelectObject(memory, old);
    }
    if (bitmap != NULL) ::DeleteObject(bitmap);
    if (memory != NULL) ::DeleteDC(memory);
}

}  // namespace

IMPLEMENT_DYNAMIC(CHomeDlg, CQelPDialog)

BEGIN_MESSAGE_MAP(CHomeDlg, CQelPDialog)
    ON_BN_CLICKED(IDC_HOME_SMART_MODE, &CHomeDlg::OnSmartMode)
    ON_BN_CLICKED(IDC_HOME_STRICT_MODE, &CHomeDlg::OnStrictMode)
    ON_BN_CLICKED(IDC_HOME_AUTO_PROTECTION, &CHomeDlg::OnAutoProtection)
    ON_BN_CLICKED(IDC_HOME_RESET_IIS, &CHomeDlg::OnIisResetOption)
    ON_BN_CLICKED(IDC_HOME_START_STOP, &CHomeDlg::OnStartStop)
    ON_EN_CHANGE(IDC_HOME_START_PPS, &CHomeDlg::OnThresholdChange)
    ON_EN_CHANGE(IDC_HOME_STOP_PPS, &CHomeDlg::OnThresholdChange)
END_MESSAGE_MAP()

CHomeDlg::CHomeDlg()
    : CQelPDialog(IDD_HOME_PAGE, NULL),
      m_nMaxPps(0),
      m_nMaxBlockedPps(0),
      m_nStartPps(0),
      m_nStopPps(0),
      m_bAutoProtection(0),
      m_bResetIis(0),
      m_pPreparedGraphics(NULL),
      m_bGraphicsExpected(false),
      m_bArmLater(false),
      m_hGraphicsNotify(NULL),
      m_nGraphicsReadyMessage(0) {
    m_graphicsThread.SetName("graphics preparation");
    EnableThemedDrawing(TRUE, TRUE);
}

CHomeDlg::~CHomeDlg() { StopWorkers(); }

void CHomeDlg::StopWorkers() {
    m_histogram.StopRedrawThread();
    for (CWorkerThread& reset : m_iisResets) reset.StopAndJoin();
    m_iisResets.clear();
    // The preparation cannot be cut short, and the console may close before
    // it is done (it runs while the console comes up, and a Direct2D device
    // on a loaded machine can take many seconds): its join waits longer than
    // the others. A manager it made and nobody took goes with it.
    if (m_graphicsThread.StopAndJoin(kGraphicsJoinTimeout))
        delete static_cast<CQelPGraphicsManager*>(
            ::InterlockedExchangePointer(reinterpret_cast<void* volatile*>(&m_pPreparedGraphics), NULL));
}

void CHomeDlg::ExpectVersionGraphics(HWND notify, UINT readyMessage) {
    if (m_graphicsThread.HasThread()) return;
    m_bGraphicsExpected = true;
    m_hGraphicsNotify = notify;
    m_nGraphicsReadyMessage = readyMessage;
    if (m_versionCtrl.GetSafeHwnd() != NULL) m_versionCtrl.ShowWindow(SW_HIDE);
}

void CHomeDlg::PrepareVersionGraphics(HWND notify, UINT readyMessage) {
    if (m_graphicsThread.HasThread()) return;
    if (notify != NULL || !m_bGraphicsExpected) {
        m_hGraphicsNotify = notify;
        m_nGraphicsReadyMessage = readyMessage;
    }
    m_bGraphicsExpected = true;
    m_graphicsThread.Start(&CHomeDlg::PrepareGraphicsBody, this);
}

void CHomeDlg::PrepareGraphicsBody(const CWorkerStop& stop, void* param) {
    CHomeDlg* page = static_cast<CHomeDlg*>(param);
    // The description's container is an accessible object, and the imaging
    // factory the drawing factories bring is a COM object.
    HRESULT com = ::CoInitializeEx(NULL, COINIT_APARTMENTTHREADED);
    CQelPGraphicsManager* manager = CQelPGraphicsManager::CreateInstance(kDefaultGraphics, TRUE);
    if (manager != NULL && !stop.StopRequested()) DrawVersionDescriptionOnce(manager);
    if (SUCCEEDED(com)) ::CoUninitialize();
    if (Seams().versionGraphicsHold != NULL) Seams().versionGraphicsHold();
    ::InterlockedExchangePointer(reinterpret_cast<void* volatile*>(&page->m_pPreparedGraphics), manager);
    if (page->m_hGraphicsNotify != NULL) ::PostMessageW(page->m_hGraphicsNotify, page->m_nGraphicsReadyMessage, 0, 0);
}

void CHomeDlg::AdoptVersionGraphics(DWORD maxMs) {
    if (!m_graphicsThread.HasThread()) return;
    CQelPGraphicsManager* manager = NULL;
    if (m_graphicsThread.Join(maxMs))
        manager = static_cast<CQelPGraphicsManager*>(
            ::InterlockedExchangePointer(reinterpret_cast<void* volatile*>(&m_pPreparedGraphics), NULL));
    else
        manager = CQelPGraphicsManager::CreateInstance(kGdiGraphics, TRUE);
    if (manager != NULL) m_versionCtrl.SetGraphicsManager(manager);
    if (m_versionCtrl.GetSafeHwnd() != NULL) m_versionCtrl.ShowWindow(SW_SHOW);
}

void CHomeDlg::DoDataExchange(CDataExchange* pDX) {
    CQelPDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HOME_VERSION_GAUGE, m_versionCtrl);
    // The check boxes first: a threshold that is not a number ends the
    // exchange, and the boxes must still be read, since the handlers act on
    // them (the thresholds then keep their last good values).
    DDX_Check(pDX, IDC_HOME_AUTO_PROTECTION, m_bAutoProtection);
    DDX_Check(pDX, IDC_HOME_RESET_IIS, m_bResetIis);
    DDX_Text(pDX, IDC_HOME_START_PPS, m_nStartPps);
    DDX_Text(pDX, IDC_HOME_STOP_PPS, m_nStopPps);
}

BOOL CHomeDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    // Until the prepared manager is adopted the version control does not
    // draw: drawing would make a manager of its own on this thread.
    const bool graphicsComing = m_bGraphicsExpected || m_graphicsThread.HasThread();
    if (graphicsComing && m_versionCtrl.GetSafeHwnd() != NULL) m_versionCtrl.ShowWindow(SW_HIDE);
    CreateHistogram();
    LoadStoredSettings();
    HANDLE device = MainDevice();
    DriverStatistics unused;
    ReadStatistics(device, &unused);
    if (!m_bArmLater) SendAutoProtection();
    uint32_t driverVersion = 0;
    ReadDriverVersion(device, &driverVersion);
    ShowVersionLine(FormatVersionLine(driverVersion, ReadRuleVersion()));
    UpdateData(FALSE);
    PublishSettings();
    return TRUE;
}

void CHomeDlg::CreateHistogram() {
    CWnd* place = GetDlgItem(IDC_HOME_HISTOGRAM_PLACE);
    if (place != NULL) {
        CRect rect;
        place->GetWindowRect(&rect);
        ScreenToClient(&rect);
        m_histogram.Create(rect, this);
    }
    m_histogram.SetTopValue(200);
    if (!m_histogram.HasRedrawThread()) m_histogram.StartRedrawThread();
}

void CHomeDlg::LoadStoredSettings() {
    // The four settings come through one opening of the database: the page
    // is made before the window first shows.
    const char* const columns[] = {"start_pps", "stop_pps", "is_resiis", "use_run"};
    const size_t kCount = sizeof(columns) / sizeof(columns[0]);
    int numbers[kCount];
    ReadIntSettings(columns, numbers, kCount);
    m_nStartPps = (UINT)numbers[0];
    m_nStopPps = (UINT)numbers[1];
    m_bResetIis = numbers[2];
    int runMode = numbers[3];
    if (runMode == RunModeSmart || runMode == RunModeStrict) {
        g_nRunMode = runMode;
        int radio = runMode == RunModeSmart ? IDC_HOME_SMART_MODE : IDC_HOME_STRICT_MODE;
        SendDlgItemMessage(radio, BM_SETCHECK, BST_CHECKED, 0);
        m_protection.SetState(ProtectionArmed);
        m_bAutoProtection = 1;
        if (CWnd* button = GetDlgItem(IDC_HOME_START_STOP)) button->EnableWindow(FALSE);
    } else {
        m_bAutoProtection = 0;
    }
}

BOOL CHomeDlg::SendAutoProtection() {
    // The driver protects on these settings: the stored rules go first.
    if (g_pMainDlg != NULL) g_pMainDlg->SendStoredRulesFirst();
    return SetAutoProtection(MainDevice(), m_nStartPps, m_nStopPps, m_bAutoProtection != 0);
}

CString CHomeDlg::FormatVersionLine(uint32_t driverVersion, UINT ruleVersion) {
    CString text;
    text.Format(L"版本:3.1.5.0 驱动:%d 最后更新:%d", (int)driverVersion, (int)ruleVersion);
    return text;
}

UINT CHomeDlg::ReadRuleVersion() {
    wchar_t path[MAX_PATH] = {0};
    DWORD length = ::GetCurrentDirectoryW(MAX_PATH, path);
    const wchar_t file[] = L"\\setting.ini";
    if (length == 0 || length + wcslen(file) >= MAX_PATH) return 0;
    wcscat(path, file);
    return ::GetPrivateProfileIntW(L"SETTING", L"VERSION", 0, path);
}

void CHomeDlg::ShowVersionLine(const CString& text) {
    CQelPTextGaugeImpl* gauge = FindVersionGauge();
    // An empty colour: the gauge keeps the brush of its description.
    if (gauge != NULL) gauge->SetGaugeText(text, CQelPColor(), FALSE);
}

CQelPTextGaugeImpl* CHomeDlg::FindVersionGauge() {
    CQelPVisualContainer* container = m_versionCtrl.GetVisualContainer();
    if (container == NULL) return NULL;
    if (container->FindElementById(ID_VERSION_TEXT_GAUGE) == NULL && !container->LoadFromResource(IDR_VERSION_GAUGE))
        return NULL;
    return DYNAMIC_DOWNCAST(CQelPTextGaugeImpl, container->FindElementById(ID_VERSION_TEXT_GAUGE));
}

void CHomeDlg::PublishSettings() {
    m_protection.SetRunMode(g_nRunMode);
    m_protection.SetThresholds(m_nStartPps, m_nStopPps);
    m_protection.SetResetIis(m_bResetIis);
}

void CHomeDlg::OnSmartMode() {
    g_nRunMode = RunModeSmart;
    m_protection.SetRunMode(g_nRunMode);
    // With automatic protection on the choice is stored at once, so the mode
    // in force after a restart is the one on screen.
    if (IsDlgButtonChecked(IDC_HOME_AUTO_PROTECTION)) WriteIntSetting("use_run", g_nRunMode);
}

void CHomeDlg::OnStrictMode() {
    g_nRunMode = RunModeStrict;
    m_protection.SetRunMode(g_nRunMode);
    if (IsDlgButtonChecked(IDC_HOME_AUTO_PROTECTION)) WriteIntSetting("use_run", g_nRunMode);
}

void CHomeDlg::OnAutoProtection() {
    UpdateData(TRUE);
    PublishSettings();
    CWnd* button = GetDlgItem(IDC_HOME_START_STOP);
    if (m_bAutoProtection) {
        WriteIntSetting("start_pps", (int)m_nStartPps);
        WriteIntSetting("stop_pps", (int)m_nStopPps);
        WriteIntSetting("use_run", g_nRunMode);
        m_protection.SetState(ProtectionArmed);
        if (button != NULL) button->EnableWindow(FALSE);
    } else {
        m_protection.SetState(ProtectionOff);
        SetSettingValue("use_run", "0");
        if (button != NULL) button->EnableWindow(TRUE);
        // The button is usable again: it tells what the driver does now.
        DriverStatistics statistics;
        if (ReadStatistics(MainDevice(), &statistics))
            SetDlgItemText(IDC_HOME_START_STOP, statistics.state == DriverStateOff ? kStartText : kStopText);
    }
    if (!SendAutoProtection()) ReportRefusedCommand(GetSafeHwnd(), IOCTL_SET_AUTO_PROTECTION);
}

void CHomeDlg::OnIisResetOption() {
    UpdateData(TRUE);
    m_protection.SetResetIis(m_bResetIis);
    WriteIntSetting("is_resiis", m_bResetIis);
}

void CHomeDlg::OnStartStop() {
    // A start before the stored rules are in the driver would protect
    // without them.
    if (g_pMainDlg != NULL) g_pMainDlg->SendStoredRulesFirst();
    HANDLE device = MainDevice();
    bool protecting;
    DriverStatistics statistics;
    if (ReadStatistics(device, &statistics)) {
        // The driver's state decides, not the button's text: automatic
        // protection may have switched the driver since the text was set.
        protecting = statistics.state == DriverStateProtecting || statistics.state == DriverStateFiltering;
    } else {
        CString text;
        GetDlgItemText(IDC_HOME_START_STOP, text);
        protecting = text.Find(L"启动") < 0;
    }
    DWORD code = protecting ? IOCTL_STOP_PROTECTION : IOCTL_START_PROTECTION;
    if (DriverCommand(device, code)) {
        ShowProtectionState(!protecting);
        return;
    }
    // Refused: the operator is told, and the page shows what the driver
    // does now (unchanged when the driver cannot even be asked).
    ReportRefusedCommand(GetSafeHwnd(), code);
    if (ReadStatistics(device, &statistics))
        ShowProtectionState(statistics.state == DriverStateProtecting || statistics.state == DriverStateFiltering);
}

void CHomeDlg::ShowProtectionState(bool protecting) {
    SetDlgItemText(IDC_HOME_START_STOP, protecting ? kStopText : kStartText);
    SetMainCaption(protecting ? CaptionProtecting : CaptionStopped);
}

BOOL CHomeDlg::StartIisReset() {
    for (std::list<CWorkerThread>::iterator it = m_iisResets.begin(); it != m_iisResets.end();) {
        if (it->IsRunning()) {
            ++it;
            continue;
        }
        it->StopAndJoin();
        it = m_iisResets.erase(it);
    }
    m_iisResets.emplace_back();
    CWorkerThread& reset = m_iisResets.back();
    reset.SetName("IIS reset");
    if (reset.Start(&IisResetThreadProc, NULL)) return TRUE;
    m_iisResets.pop_back();
    return FALSE;
}

int CHomeDlg::RunningIisResets() const {
    int running = 0;
    for (const CWorkerThread& reset : m_iisResets) running += reset.IsRunning() ? 1 : 0;
    return running;
}

BOOL RunIisReset(const CWorkerStop* stop) {
    wchar_t systemDirectory[MAX_PATH] = {0};
    UINT length = ::GetSystemDirectoryW(systemDirectory, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return FALSE;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process = {};
    // "cmd.exe" of the system folder, never one found elsewhere first.
    std::wstring cmd = std::wstring(systemDirectory) + L"\\cmd.exe";
    if (!StartProgramAt(cmd, L"cmd.exe /c iisreset", systemDirectory, &startup, &process)) return FALSE;
    ::CloseHandle(process.hThread);
    if (stop != NULL)
        stop->WaitForHandleOrStop(process.hProcess);
    else
        ::WaitForSingleObject(process.hProcess, INFINITE);
    ::CloseHandle(process.hProcess);
    return TRUE;
}
