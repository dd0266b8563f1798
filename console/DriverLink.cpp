// Driver link: see DriverLink.h. Nothing here keeps state; the device handle
// belongs to the caller (the main dialog keeps the console's one handle).
#include <cstring>

#include "DriverLink.h"

const wchar_t kDriverDevicePath[] = L"\\\\.\\korldrvv3";

namespace {

// Bit of the port rule flag word that asks the driver to take over connections.
const uint32_t kConnectionTakeover = 0x1000;

// Copies a zero-terminated text into a zeroed field; FALSE when it does not
// fit with its terminator.
BOOL CopyField(char* field, size_t size, const char* text) {
    if (!text) text = "";
    size_t n = strlen(text);
    if (n >= size) return FALSE;
    memcpy(field, text, n);
    return TRUE;
}

BOOL TakeEvent(HANDLE device, DWORD code, DriverEventRecord* event) {
    memset(event, 0, sizeof *event);
    DWORD returned = 0;
    if (!DriverRead(device, code, event, sizeof *event, &returned) || returned != sizeof *event) {
        memset(event, 0, sizeof *event);
        return FALSE;
    }
    return TRUE;
}

// What each command the console sends does, in the operator's words.
struct CommandName {
    DWORD code;
    const wchar_t* name;
};
const CommandName kCommandNames[] = {
    {IOCTL_START_PROTECTION, L"启动防护"},         {IOCTL_STOP_PROTECTION, L"关闭防护"},
    {IOCTL_START_FILTERING, L"启动过滤"},          {IOCTL_AUTO_PROTECTION_RESET, L"重新启动自动防护"},
    {IOCTL_SET_AUTO_PROTECTION, L"设置自动防护"},  {IOCTL_SET_PORT_RULE, L"设置端口防护规则"},
    {IOCTL_DELETE_PORT_RULE, L"删除端口防护规则"}, {IOCTL_SET_URL_PASS, L"设置不拦截网址"},
    {IOCTL_ADD_WHITE_IP, L"添加白名单IP"},         {IOCTL_ADD_BLACK_IP, L"添加黑名单IP"},
    {IOCTL_RELEASE_WHITE_LIST, L"释放白名单"},     {IOCTL_RELEASE_BLACK_LIST, L"释放黑名单"},
    {IOCTL_AGENT_PASS_ON, L"放行User-Agent"},      {IOCTL_AGENT_PASS_OFF, L"关闭User-Agent放行"},
};

// A refusal box is open (UI thread only).
bool g_bRefusalShown = false;

}  // namespace

CString RefusedCommandText(DWORD code) {
    CString what;
    for (const CommandName& name : kCommandNames)
        if (name.code == code) what = name.name;
    if (what.IsEmpty()) what.Format(L"0x%06lX", code);
    CString text;
    text.Format(L"防火墙驱动拒绝了命令: %s\r\n界面显示的是驱动当前的实际状态。", what.GetString());
    return text;
}

void ReportRefusedCommand(HWND owner, DWORD code) {
    if (g_bRefusalShown) return;
    g_bRefusalShown = true;
    MessageBoxW(owner, RefusedCommandText(code), L"警告", MB_OK | MB_ICONWARNING);
    g_bRefusalShown = false;
}

HANDLE OpenDriverDevice(const wchar_t* path) {
    return CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

HANDLE OpenDriverOrTellNotInstalled(HWND owner, const wchar_t* path) {
    HANDLE device = OpenDriverDevice(path);
    if (device == INVALID_HANDLE_VALUE)
        MessageBoxW(owner, L"程序没有被安装,请运行dunvex.exe进行初始化程序", L"警告", MB_OK);
    return device;
}

BOOL DriverCommand(HANDLE device, DWORD code) {
    DWORD returned = 0;
    return DeviceIoControl(device, code, nullptr, 0, nullptr, 0, &returned, nullptr);
}

BOOL DriverSend(HANDLE device, DWORD code, const void* input, DWORD size) {
    DWORD returned = 0;
    return DeviceIoControl(device, code, const_cast<void*>(input), size, nullptr, 0, &returned, nullptr);
}

BOOL DriverRead(HANDLE device, DWORD code, void* output, DWORD size, DWORD* returned) {
    DWORD got = 0;
    BOOL ok = DeviceIoControl(device, code, nullptr, 0, output, size, &got, nullptr);
    if (returned) *returned = ok ? got : 0;
    return ok;
}

BOOL StartProtection(HANDLE device) { return DriverCommand(device, IOCTL_START_PROTECTION); }
BOOL StopProtection(HANDLE device) { return DriverCommand(device, IOCTL_STOP_PROTECTION); }
BOOL StartFiltering(HANDLE device) { return DriverCommand(device, IOCTL_START_FILTERING); }
BOOL AutoProtectionReset(HANDLE device) { return DriverCommand(device, IOCTL_AUTO_PROTECTION_RESET); }
BOOL ReleaseWhiteList(HANDLE device) { return DriverCommand(device, IOCTL_RELEASE_WHITE_LIST); }
BOOL ReleaseBlackList(HANDLE device) { return DriverCommand(device, IOCTL_RELEASE_BLACK_LIST); }

PortRuleRecord MakePortRuleRecord(uint16_t port, uint32_t flags) {
    PortRuleRecord r;
    memset(&r, 0, sizeof r);
    r.port = static_cast<uint16_t>((port >> 8) | (port << 8));  // network order
    r.flags = flags;
    r.value8 = 128;
    r.value12 = 2048;
    r.value16 = 1000;
    r.value20 = 0;
    r.value24 = 16;
    r.value28 = 10;
    r.takeover = (flags & kConnectionTakeover) ? 1 : 0;
    return r;
}

BOOL SendPortRule(HANDLE device, uint32_t port, uint32_t flags) {
    if (port > 0xFFFF) return FALSE;
    PortRuleRecord r = MakePortRuleRecord(static_cast<uint16_t>(port), flags);
    return DriverSend(device, IOCTL_SET_PORT_RULE, &r, sizeof r);
}

BOOL DeletePortRule(HANDLE device, uint32_t port) {
    if (port > 0xFFFF) return FALSE;
    uint16_t hostOrder = static_cast<uint16_t>(port);  // unlike the rule record
    return DriverSend(device, IOCTL_DELETE_PORT_RULE, &hostOrder, sizeof hostOrder);
}

BOOL MakeUrlPassRecord(const char* host, const char* path, uint16_t action, UrlPassRecord* record) {
    memset(record, 0, sizeof *record);
    if (!CopyField(record->host, sizeof record->host, host) || !CopyField(record->path, sizeof record->path, path)) {
        memset(record, 0, sizeof *record);
        return FALSE;
    }
    record->action = action;
    return TRUE;
}

BOOL SendUrlPass(HANDLE device, const char* host, const char* path, uint16_t action) {
    UrlPassRecord r;
    if (!MakeUrlPassRecord(host, path, action, &r)) return FALSE;
    return DriverSend(device, IOCTL_SET_URL_PASS, &r, sizeof r);
}

BOOL AgentPassOn(HANDLE device, const char* agent) {
    AgentPassRecord r;
    memset(&r, 0, sizeof r);
    if (!CopyField(r.agent, sizeof r.agent, agent)) return FALSE;
    return DriverSend(device, IOCTL_AGENT_PASS_ON, &r, sizeof r);
}

BOOL AgentPassOff(HANDLE device) {
    AgentPassRecord r;
    memset(&r, 0, sizeof r);
    return DriverSend(device, IOCTL_AGENT_PASS_OFF, &r, sizeof r);
}

BOOL SetAutoProtection(HANDLE device, uint32_t startPps, uint32_t stopPps, bool enabled) {
    AutoProtectionRecord r;
    memset(&r, 0, sizeof r);
    r.startPps = startPps;
    r.stopPps = stopPps;
    r.enabled = enabled ? 1 : 0;
    return DriverSend(device, IOCTL_SET_AUTO_PROTECTION, &r, sizeof r);
}

BOOL AddWhiteIp(HANDLE device, DriverIpv4Address address) {
    return DriverSend(device, IOCTL_ADD_WHITE_IP, &address, sizeof address);
}

BOOL AddBlackIp(HANDLE device, DriverIpv4Address address) {
    return DriverSend(device, IOCTL_ADD_BLACK_IP, &address, sizeof address);
}

BOOL ReadStatistics(HANDLE device, DriverStatistics* statistics) {
    memset(statistics, 0, sizeof *statistics);
    DWORD returned = 0;
    if (!DriverRead(device, IOCTL_GET_STATISTICS, statistics, sizeof *statistics, &returned) ||
        returned != sizeof *statistics) {
        memset(statistics, 0, sizeof *statistics);
        return FALSE;
    }
    return TRUE;
}

BOOL TakeAttackEvent(HANDLE device, DriverEventRecord* event) {
    return TakeEvent(device, IOCTL_GET_ATTACK_EVENT, event);
}

BOOL TakeLegalIpEvent(HANDLE device, DriverEventRecord* event) {
    return TakeEvent(device, IOCTL_GET_LEGAL_IP_EVENT, event);
}

BOOL ReadDriverVersion(HANDLE device, uint32_t* version) {
    uint8_t answer[72] = {};
    DWORD returned = 0;
    if (!DriverRead(device, IOCTL_GET_DRIVER_VERSION, answer, sizeof answer, &returned) || returned < 4) return FALSE;
    memcpy(version, answer, sizeof *version);
    return TRUE;
}
