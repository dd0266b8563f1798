#include <winsock2.h>

#include <windows.h>

#include <commctrl.h>
#include <cstring>
#include <gdiplus.h>

#include "Scenario.h"

// Read from the pinned real location file (lib-qqwry 1.3.4): country, one
// blank, area; the file's own area " CZ88.NET" begins with a blank.
const ScenarioSource kAttackSources[7] = {
    {5, 6, 7, L"德国  CZ88.NET"},        // 5.4.0.0 - 5.7.255.255
    {41, 0, 0, L"南非  CZ88.NET"},       // 41.0.0.0 - 41.31.255.255
    {77, 88, 8, L"俄罗斯  CZ88.NET"},    // 77.88.0.0 - 77.88.63.255
    {81, 2, 69, L"英国  CZ88.NET"},      // 81.2.64.0 - 81.2.127.255
    {177, 0, 0, L"巴西  CZ88.NET"},      // 177.0.0.0 - 177.85.96.255
    {58, 1, 2, L"日本 富士通公司"},      // 58.0.0.0 - 58.1.255.255
    {200, 1, 1, L"委内瑞拉  CZ88.NET"},  // 200.1.0.0 - 200.1.5.255
};
const ScenarioSource kLegalSource = {36, 110, 1, L"北京市 电信"};  // 36.110.0.0 - 36.110.36.25
const wchar_t kLoopbackLocation[] = L"局域网 IP";                  // 127.0.0.2 - 127.255.255.255

namespace {

const wchar_t kProductCaption[] = L"TavrikZumbrel服务器防火墙Marlo(轻端) - ";

// Console page markers: a control only that page has.
const int kHomeMarker = 1041;    // traffic before filtering
const int kIpListMarker = 1051;  // "添加白名单"
const int kPortMarker = 1077;    // "查看连接"
// How long the home page's automatic protection command is waited for after
// the clicks (ms).
const DWORD kArmWaitMs = 15000;

bool Control(HANDLE device, DWORD code, const void* in, DWORD inLength, void* out, DWORD outLength,
             DWORD* returned = nullptr) {
    DWORD got = 0;
    BOOL ok = DeviceIoControl(device, code, const_cast<void*>(in), inLength, out, outLength, &got, nullptr);
    if (returned) *returned = got;
    return ok != FALSE;
}

void Put32(std::vector<uint8_t>& record, size_t offset, uint32_t value) {
    memcpy(record.data() + offset, &value, sizeof value);
}

struct FindData {
    int markerId;
    int id;
    HWND found;
};

BOOL CALLBACK FindProc(HWND hwnd, LPARAM param) {
    FindData* data = reinterpret_cast<FindData*>(param);
    if (GetDlgCtrlID(hwnd) == data->id && GetDlgItem(GetParent(hwnd), data->markerId) != nullptr) {
        data->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

struct ConsoleSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK ConsoleProc(HWND hwnd, LPARAM param) {
    ConsoleSearch* search = reinterpret_cast<ConsoleSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if ((search->processId && pid != search->processId) || !IsWindowVisible(hwnd)) return TRUE;
    std::wstring text = AttackScenario::WindowText(hwnd);
    if (text.compare(0, wcslen(kProductCaption), kProductCaption) == 0) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Pumps this thread's messages for `ms` milliseconds.
void Pause(DWORD ms) {
    DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(20);
    }
}

bool Contains(const std::vector<std::wstring>& rows, const std::wstring& a, const std::wstring& b = L"",
              const std::wstring& c = L"") {
    for (const std::wstring& row : rows)
        if (row.find(a) != std::wstring::npos && row.find(b) != std::wstring::npos && row.find(c) != std::wstring::npos)
            return true;
    return false;
}

}  // namespace

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return std::string();
    int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), (int)text.size(), nullptr, 0, nullptr, nullptr);
    std::string out(length, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), (int)text.size(), &out[0], length, nullptr, nullptr);
    return out;
}

HWND FindConsoleWindow(DWORD processId) {
    ConsoleSearch search = {processId, nullptr};
    EnumWindows(ConsoleProc, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

AttackScenario::AttackScenario(DWORD consoleProcessId, const ScenarioPhases& phases)
    : process_(consoleProcessId), phases_(phases) {
    device_ = CreateFileW(L"\\\\.\\korldrvv3", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                          nullptr, OPEN_EXISTING, 0, nullptr);
}

AttackScenario::~AttackScenario() {
    if (device_ != INVALID_HANDLE_VALUE) CloseHandle(device_);
    for (uintptr_t socket : sockets_) closesocket((SOCKET)socket);
    if (winsockStarted_) WSACleanup();
}

bool AttackScenario::OpenLoopbackConnections(int count) {
    WSADATA data;
    if (!winsockStarted_ && WSAStartup(MAKEWORD(2, 2), &data) != 0) {
        Fail("Winsock does not start");
        return false;
    }
    winsockStarted_ = true;
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = inet_addr("127.0.0.1");
    int length = sizeof address;
    if (listener == INVALID_SOCKET || bind(listener, (sockaddr*)&address, sizeof address) != 0 ||
        listen(listener, count) != 0 || getsockname(listener, (sockaddr*)&address, &length) != 0) {
        if (listener != INVALID_SOCKET) closesocket(listener);
        Fail("no listener on 127.0.0.1 for the loopback connections");
        return false;
    }
    sockets_.push_back(listener);
    for (int i = 0; i < count; ++i) {
        SOCKET client = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in from = {};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = htonl(0x7F000002u + (u_long)i);  // 127.0.0.2 up
        if (client == INVALID_SOCKET) break;
        sockets_.push_back(client);
        if (bind(client, (sockaddr*)&from, sizeof from) != 0 ||
            connect(client, (sockaddr*)&address, sizeof address) != 0)
            break;
        SOCKET accepted = accept(listener, nullptr, nullptr);
        if (accepted == INVALID_SOCKET) break;
        sockets_.push_back(accepted);
        ++loopbackConnections_;
    }
    Say("loopback connections open: " + std::to_string(loopbackConnections_));
    if (loopbackConnections_ != count) Fail("only " + std::to_string(loopbackConnections_) + " loopback connections");
    return loopbackConnections_ == count;
}

void AttackScenario::Say(const std::string& line) {
    if (report) report(line);
}

void AttackScenario::Fail(const std::string& line) {
    failures_.push_back(line);
    Say("FAILED: " + line);
}

std::wstring AttackScenario::WindowText(HWND hwnd) {
    wchar_t text[1024] = L"";
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(hwnd, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &result))
        return std::wstring();
    return text;
}

HWND AttackScenario::FindControl(HWND root, int markerId, int id) {
    FindData data = {markerId, id, nullptr};
    if (root) EnumChildWindows(root, FindProc, reinterpret_cast<LPARAM>(&data));
    return data.found;
}

std::vector<std::wstring> AttackScenario::ListRows(HWND list) {
    std::vector<std::wstring> rows;
    DWORD pid = 0;
    GetWindowThreadProcessId(list, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) return rows;
    // One block in the console's process: the item record, then its text buffer.
    const SIZE_T textChars = 512;
    SIZE_T size = sizeof(LVITEMW) + textChars * sizeof(wchar_t);
    BYTE* remote = static_cast<BYTE*>(VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE));
    if (remote) {
        HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
        int columns = header ? (int)SendMessageW(header, HDM_GETITEMCOUNT, 0, 0) : 1;
        if (columns < 1) columns = 1;
        int count = (int)SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
        for (int row = 0; row < count; ++row) {
            std::wstring line;
            for (int column = 0; column < columns; ++column) {
                LVITEMW item = {};
                item.mask = LVIF_TEXT;
                item.iItem = row;
                item.iSubItem = column;
                item.pszText = reinterpret_cast<wchar_t*>(remote + sizeof(LVITEMW));
                item.cchTextMax = (int)textChars;
                wchar_t text[512] = L"";
                if (WriteProcessMemory(process, remote, &item, sizeof item, nullptr) &&
                    SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(remote)) >= 0)
                    ReadProcessMemory(process, remote + sizeof(LVITEMW), text, sizeof text - sizeof(wchar_t), nullptr);
                if (column) line += L" | ";
                line += text;
            }
            rows.push_back(line);
        }
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return rows;
}

std::vector<uint8_t> AttackScenario::StatisticsRecord(uint32_t pps, uint32_t blocked, bool attack) {
    std::vector<uint8_t> record(72, 0);
    Put32(record, 0, pps);
    // Byte rates: mostly SYN and UDP in an attack, ordinary web traffic else.
    Put32(record, 8, attack ? pps * 40 : pps * 8);   // SYN
    Put32(record, 12, pps * 60);                     // ACK
    Put32(record, 16, attack ? pps * 50 : pps * 4);  // UDP
    Put32(record, 20, pps / 2);                      // ICMP
    Put32(record, 24, blocked);
    Put32(record, 32, attack ? blocked * 40 : 0);
    Put32(record, 40, attack ? blocked * 50 : 0);
    return record;
}

std::vector<uint8_t> AttackScenario::EventRecord(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint16_t reason) {
    std::vector<uint8_t> record(24, 0);
    record[16] = a;
    record[17] = b;
    record[18] = c;
    record[19] = d;
    memcpy(record.data() + 20, &reason, sizeof reason);
    return record;
}

void AttackScenario::ReadLog() {
    if (device_ == INVALID_HANDLE_VALUE) return;
    std::vector<KorlSimLogEntry> entries(64);
    for (;;) {
        DWORD got = 0;
        uint32_t first = nextSequence_;
        if (!Control(device_, KORLSIM_READ_LOG, &first, sizeof first, entries.data(),
                     (DWORD)(entries.size() * sizeof(KorlSimLogEntry)), &got))
            return;
        size_t count = got / sizeof(KorlSimLogEntry);
        for (size_t i = 0; i < count; ++i) {
            const KorlSimLogEntry& entry = entries[i];
            nextSequence_ = entry.sequence + 1;
            // The private codes are the scenario's own; the rest is the console's.
            if (((entry.code >> 2) & 0xFFF) >= 0x900) continue;
            size_t length = entry.inputLength < KORLSIM_LOG_INPUT_MAX ? entry.inputLength : KORLSIM_LOG_INPUT_MAX;
            commands_.push_back(
                {entry.sequence, entry.code, std::vector<uint8_t>(entry.input, entry.input + length), phase_});
        }
        if (count < entries.size()) return;
    }
}

bool AttackScenario::Sent(uint32_t code, const std::string& phase) const {
    for (const LoggedCommand& command : commands_)
        if (command.code == code && (phase.empty() || command.phase == phase)) return true;
    return false;
}

bool AttackScenario::WaitForConsole(DWORD maxMs) {
    if (device_ == INVALID_HANDLE_VALUE) {
        Fail("the device \\\\.\\korldrvv3 does not open");
        return false;
    }
    DWORD start = GetTickCount();
    while (GetTickCount() - start < maxMs) {
        if (!main_) {
            main_ = FindConsoleWindow(process_);
            if (main_) GetWindowThreadProcessId(main_, &process_);
        }
        ReadLog();
        if (main_ && Sent(0x22202C, "") && Sent(0x22203C, "")) {
            Say("console up: " + Utf8(WindowText(main_)));
            return true;
        }
        Pause(100);
    }
    Fail(main_ ? "the console's event polls never came" : "the console's main window never appeared");
    return false;
}

void AttackScenario::Click(HWND root, int markerId, int id) {
    HWND button = FindControl(root, markerId, id);
    if (!button) {
        Fail("control " + std::to_string(id) + " not found");
        return;
    }
    // Posted: a button whose handler opens a modal dialog would hold a sent click.
    PostMessageW(button, BM_CLICK, 0, 0);
    Pause(300);
}

void AttackScenario::ArmAutomaticProtection() {
    phase_ = "arm";
    ShowPage(1000);
    HWND smart = FindControl(main_, kHomeMarker, 1012);
    HWND automatic = FindControl(main_, kHomeMarker, 1010);
    if (!smart || !automatic) {
        Fail("the home page's mode buttons are not found");
        return;
    }
    if (SendMessageW(smart, BM_GETCHECK, 0, 0) != BST_CHECKED) Click(main_, kHomeMarker, 1012);
    if (SendMessageW(automatic, BM_GETCHECK, 0, 0) != BST_CHECKED) Click(main_, kHomeMarker, 1010);
    // The clicks are posted: on a loaded machine the console may still be
    // busy with the rest of its start when they arrive, so the command is
    // waited for (bounded) rather than looked for once.
    bool armed = false;
    const DWORD start = GetTickCount();
    while (!armed && GetTickCount() - start < kArmWaitMs) {
        Pause(100);
        ReadLog();
        for (const LoggedCommand& command : commands_)
            if (command.code == 0x222038 && command.input.size() >= 10 && command.input[8] == 1) armed = true;
    }
    if (!armed) Fail("no 0x222038 with flag 1 after the clicks");
    KorlSimInfo info = {};
    if (Control(device_, KORLSIM_GET_INFO, nullptr, 0, &info, sizeof info))
        Say("automatic protection " + std::string(info.autoProtection ? "on" : "off") + ", thresholds " +
            std::to_string(info.startPps) + "/" + std::to_string(info.stopPps));
}

void AttackScenario::Second(const char* phase, uint32_t pps, uint32_t blocked, bool attack, int index) {
    phase_ = phase;
    pps_ = pps;
    blocked_ = blocked;
    attack_ = attack;
    std::vector<uint8_t> record = StatisticsRecord(pps, blocked, attack);
    Control(device_, KORLSIM_INJECT_STATISTICS, record.data(), (DWORD)record.size(), nullptr, 0);
    KorlSimEvent event = {};
    if (attack) {
        for (uint16_t reason = 1; reason <= 7; ++reason) {
            event.kind = KORLSIM_EVENT_ATTACK;
            const ScenarioSource& from = kAttackSources[reason - 1];
            std::vector<uint8_t> r = EventRecord(from.a, from.b, from.c, (uint8_t)(9 + index % 200), reason);
            memcpy(event.record, r.data(), 24);
            Control(device_, KORLSIM_QUEUE_EVENT, &event, sizeof event, nullptr, 0);
        }
    } else if (pps > 1000) {
        event.kind = KORLSIM_EVENT_LEGAL;
        std::vector<uint8_t> r =
            EventRecord(kLegalSource.a, kLegalSource.b, kLegalSource.c, (uint8_t)(10 + index % 200), 0);
        memcpy(event.record, r.data(), 24);
        Control(device_, KORLSIM_QUEUE_EVENT, &event, sizeof event, nullptr, 0);
    }
    Pause(1000);
    ReadLog();
}

bool AttackScenario::WaitForCaption(const std::wstring& state, DWORD maxMs) {
    std::wstring wanted = std::wstring(kProductCaption) + state;
    DWORD start = GetTickCount();
    int index = 0;
    for (;;) {
        if (WindowText(main_) == wanted) return true;
        if (GetTickCount() - start >= maxMs) break;
        Second(phase_.c_str(), pps_, blocked_, attack_, index++);
    }
    Fail(phase_ + ": caption is \"" + Utf8(WindowText(main_)) + "\", not \"" + Utf8(wanted) + "\"");
    return false;
}

void AttackScenario::Play() {
    Say("normal traffic");
    for (int i = 0; i < phases_.normalSeconds; ++i) Second("normal", 2000, 0, false, i);

    Say("flood");
    for (int i = 0; i < phases_.floodSeconds; ++i) Second("flood", 60000, 40000, true, i);
    WaitForCaption(L"已启动(防护)", 5000);
    if (Sent(0x222000, "flood")) Fail("flood: the console sent 0x222000 although the driver started itself");
    HWND before = FindControl(main_, kHomeMarker, 1041);
    std::wstring traffic = before ? WindowText(before) : std::wstring();
    Say("1041: " + Utf8(traffic));
    if (traffic.find(L"数据包: 60000 PPS") == std::wstring::npos) Fail("flood: 1041 shows \"" + Utf8(traffic) + "\"");

    Say("mostly blocked");
    for (int i = 0; i < phases_.mostlySeconds; ++i) Second("mostly", 60000, 58000, true, i);
    WaitForCaption(L"已启动(过滤)", 5000);
    if (!Sent(0x222058, "mostly")) Fail("mostly blocked: no 0x222058");
    // The home page in the flood, while the console filters.
    if (!screenshots_.empty()) {
        CreateDirectoryW(screenshots_.c_str(), nullptr);
        ShowPage(1000);
        Second("mostly", 60000, 58000, true, 0);
        std::wstring path = screenshots_ + L"\\home.png";
        if (!SaveWindowPng(main_, path)) Fail("screenshot " + Utf8(path) + " not written");
        Say("home.png taken with the caption \"" + Utf8(WindowText(main_)) + "\"");
    }

    Say("surge");
    for (int i = 0; i < phases_.surgeSeconds; ++i) Second("surge", 60000, 30000, true, i);
    WaitForCaption(L"已启动(防护)", 5000);
    if (!Sent(0x22204C, "surge")) Fail("surge: no 0x22204C");

    Say("end of the attack");
    for (int i = 0; i < phases_.endSeconds; ++i) Second("end", 1000, 0, false, i);
    WaitForCaption(L"未启动", 5000);
    if (!Sent(0x222004, "end")) Fail("end: no 0x222004");
    if (!Sent(0x22204C, "end")) Fail("end: no 0x22204C");

    // The list sizes the driver has: those of the stored lists (256 and 1 in
    // the sample database; an operator's database may hold others).
    HWND counts = FindControl(main_, kHomeMarker, 1038);
    std::wstring countText = counts ? WindowText(counts) : std::wstring();
    Say("1038: " + Utf8(countText));
    KorlSimInfo info = {};
    if (!Control(device_, KORLSIM_GET_INFO, nullptr, 0, &info, sizeof info)) {
        Fail("the driver's list sizes cannot be read");
    } else {
        wchar_t expected[64];
        swprintf(expected, 64, L"当前白名单: %u 个 黑名单: %u 个", info.whiteCount, info.blackCount);
        if (countText != expected) Fail("1038 shows \"" + Utf8(countText) + "\", not \"" + Utf8(expected) + "\"");
    }

    std::vector<std::wstring> attacks = ListRows(FindControl(main_, kIpListMarker, 1036));
    std::vector<std::wstring> legal = ListRows(FindControl(main_, kIpListMarker, 1035));
    Say("attack log: " + std::to_string(attacks.size()) + " rows, legal log: " + std::to_string(legal.size()));
    if (!attacks.empty()) Say("  " + Utf8(attacks.front()));
    if (!legal.empty()) Say("  " + Utf8(legal.front()));
    static const wchar_t* const kReasons[] = {L"网站CC攻击",   L"屏蔽海外IP",  L"禁止代理访问",   L"禁止固定规则",
                                              L"洪水攻击警告", L"DNS攻击警告", L"伪造TCP连接攻击"};
    for (int reason = 1; reason <= 7; ++reason) {
        const ScenarioSource& from = kAttackSources[reason - 1];
        std::wstring first = std::to_wstring(from.a) + L"." + std::to_wstring(from.b) + L"." + std::to_wstring(from.c) +
                             L".9 | " + from.location + L" | " + kReasons[reason - 1];
        if (!Contains(attacks, first)) Fail("the attack log has no row \"" + Utf8(first) + "\"");
    }
    CheckLogLocations(attacks, true);
    CheckLogLocations(legal, false);
    if (legal.empty()) Fail("the legal log is empty");
}

void AttackScenario::CheckLogLocations(const std::vector<std::wstring>& rows, bool attack) {
    static const wchar_t* const kReasons[] = {L"网站CC攻击",   L"屏蔽海外IP",  L"禁止代理访问",   L"禁止固定规则",
                                              L"洪水攻击警告", L"DNS攻击警告", L"伪造TCP连接攻击"};
    int wrong = 0;
    for (const std::wstring& row : rows) {
        unsigned a = 0, b = 0, c = 0, d = 0;
        bool known = swscanf(row.c_str(), L"%u.%u.%u.%u", &a, &b, &c, &d) == 4;
        std::wstring expected;
        if (known && !attack && a == kLegalSource.a && b == kLegalSource.b && c == kLegalSource.c)
            expected = std::wstring(L" | ") + kLegalSource.location;
        for (int i = 0; known && attack && i < 7; ++i)
            if (a == kAttackSources[i].a && b == kAttackSources[i].b && c == kAttackSources[i].c)
                expected = std::wstring(L" | ") + kAttackSources[i].location + L" | " + kReasons[i];
        size_t bar = row.find(L" | ");
        if (expected.empty() || bar == std::wstring::npos || row.substr(bar) != expected) {
            if (++wrong <= 5)
                Fail(std::string(attack ? "attack" : "legal") + " log row \"" + Utf8(row) + "\" is not \"" +
                     Utf8(row.substr(0, bar)) + Utf8(expected) + "\"");
        }
    }
    Say(std::string(attack ? "attack" : "legal") + " log: the location of all " + std::to_string(rows.size()) +
        " rows checked, " + std::to_string(wrong) + " wrong");
}

void AttackScenario::ShowPage(int buttonId) {
    HWND button = GetDlgItem(main_, buttonId);
    if (!button) {
        Fail("page button " + std::to_string(buttonId) + " not found");
        return;
    }
    PostMessageW(button, BM_CLICK, 0, 0);
    Pause(700);
}

void AttackScenario::SaveScreenshots() {
    if (screenshots_.empty()) return;
    CreateDirectoryW(screenshots_.c_str(), nullptr);
    SetForegroundWindow(main_);
    static const struct {
        int button;
        const wchar_t* name;
    } kPages[] = {{1007, L"port"}, {1008, L"url"}, {1010, L"iplist"}, {1011, L"help"}};
    for (const auto& page : kPages) {
        ShowPage(page.button);
        std::wstring path = screenshots_ + L"\\" + page.name + L".png";
        if (!SaveWindowPng(main_, path)) Fail("screenshot " + Utf8(path) + " not written");
    }
    SaveConnectionList();
    SaveUpdateDialog();
    ShowPage(1000);
}

void AttackScenario::SaveConnectionList() {
    // The connection list of the port page, refreshed: a dialog of the console.
    ShowPage(1007);
    Click(main_, kPortMarker, 1077);
    HWND dialog = nullptr;
    for (int i = 0; i < 50 && !dialog; ++i) {
        HWND active = GetForegroundWindow();
        DWORD pid = 0;
        GetWindowThreadProcessId(active, &pid);
        if (active && active != main_ && pid == process_ && GetDlgItem(active, 1035)) dialog = active;
        Pause(100);
    }
    if (!dialog) {
        Fail("the connection dialog did not open");
        return;
    }
    // "刷新连接" fills the list from the monitor's last snapshot (one every
    // 10 s): pressed again until the loopback connections are there.
    std::vector<std::wstring> rows;
    for (int attempt = 0; attempt < 12; ++attempt) {
        PostMessageW(GetDlgItem(dialog, 1032), BM_CLICK, 0, 0);
        Pause(1000);
        rows = ListRows(GetDlgItem(dialog, 1035));
        int loopback = 0;
        for (const std::wstring& row : rows)
            if (row.compare(0, 8, L"127.0.0.") == 0) ++loopback;
        if (loopback >= loopbackConnections_ && loopbackConnections_ > 0) break;
    }
    Say("connection list: " + std::to_string(rows.size()) + " rows");
    for (int i = 0; i < loopbackConnections_; ++i) {
        std::wstring address = L"127.0.0." + std::to_wstring(2 + i);
        bool found = false;
        for (const std::wstring& row : rows)
            if (row.compare(0, address.size() + 3, address + L" | ") == 0) {
                found = true;
                Say("  " + Utf8(row));
                // address | port | state | count | location
                if (row.find(L" | 连接 | 1 | ") == std::wstring::npos ||
                    row.compare(row.size() - wcslen(kLoopbackLocation), std::wstring::npos, kLoopbackLocation) != 0)
                    Fail("connection row \"" + Utf8(row) + "\" is not an established connection from " +
                         Utf8(kLoopbackLocation));
            }
        if (!found) Fail("the connection list has no row of " + Utf8(address));
    }
    if (!SaveWindowPng(dialog, screenshots_ + L"\\connections.png")) Fail("screenshot connections.png not written");
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    Pause(500);
}

namespace {

// The update dialog: a visible top-level window of the console with the
// "开始更新" button (1069).
BOOL CALLBACK UpdateDialogProc(HWND hwnd, LPARAM param) {
    ConsoleSearch* search = reinterpret_cast<ConsoleSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != search->processId || !IsWindowVisible(hwnd) || !GetDlgItem(hwnd, 1069)) return TRUE;
    search->found = hwnd;
    return FALSE;
}

}  // namespace

void AttackScenario::SaveUpdateDialog() {
    ConsoleSearch search = {process_, nullptr};
    for (int i = 0; i < 100 && !search.found; ++i) {
        EnumWindows(UpdateDialogProc, reinterpret_cast<LPARAM>(&search));
        if (!search.found) Pause(100);
    }
    if (!search.found) {
        Fail("the update dialog did not show (no rule update announced?)");
        return;
    }
    std::wstring line = WindowText(GetDlgItem(search.found, 1068));
    Say("update dialog: " + Utf8(line));
    if (line.find(L"发现新的版本 版本号:") != 0) Fail("the update dialog says \"" + Utf8(line) + "\"");
    // The screenshot is taken from the screen: the dialog is brought above
    // the main window first, inside the screen.
    SetWindowPos(search.found, HWND_TOPMOST, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    if (!SaveWindowPng(search.found, screenshots_ + L"\\update.png")) Fail("screenshot update.png not written");
    SetWindowPos(search.found, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool SaveWindowPng(HWND hwnd, const std::wstring& path) {
    RECT rect;
    if (!GetWindowRect(hwnd, &rect)) return false;
    SetForegroundWindow(hwnd);
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pause(400);
    return SaveScreenPng(rect, path);
}

bool SaveScreenPng(const RECT& rect, const std::wstring& path) {
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return false;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    bool saved = false;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok) {
        {
            Gdiplus::Bitmap image(bitmap, nullptr);
            // The PNG encoder's class id.
            const CLSID png = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
            saved = image.Save(path.c_str(), &png, nullptr) == Gdiplus::Ok;
        }
        Gdiplus::GdiplusShutdown(token);
    }
    DeleteObject(bitmap);
    return saved;
}
