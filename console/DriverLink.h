// The console's link to the kernel driver: opening the device and one small
// function per control code, each a synchronous DeviceIoControl on the one
// device handle (no OVERLAPPED, its own buffer on the caller's stack), so any
// thread may call them at any time. The records are in DriverRecords.h.
//
// Every function answers whether the driver accepted the command; a reading
// function answers TRUE only for a complete record, so callers act on
// statistics, events and the version only when they really arrived. Texts go
// to the driver as narrow text in the ANSI code page (see AnsiText.h).
#pragma once
#include <windows.h>

#include <afx.h>

#include <cstdint>

#include "DriverRecords.h"

// The device the driver creates.
extern const wchar_t kDriverDevicePath[];

// Opens the device for reading and writing, as the console does (no sharing,
// existing only). Answers INVALID_HANDLE_VALUE when the driver is absent.
HANDLE OpenDriverDevice(const wchar_t* path = kDriverDevicePath);

// Opens the device; when that fails, tells the operator that the program is
// not installed (the message box "程序没有被安装,请运行dunvex.exe进行初始化程序",
// caption "警告", OK, owned by `owner`) and answers INVALID_HANDLE_VALUE once
// the box is closed. Ending the process is the program's decision, not the
// link's: the main dialog's start-up ends it at once with exit code 0, before
// it creates pages, threads or the notification icon.
HANDLE OpenDriverOrTellNotInstalled(HWND owner, const wchar_t* path = kDriverDevicePath);

// What the operator reads when the driver refused a command: "防火墙驱动拒绝了
// 命令: <what the command does>", then that the console shows the driver's
// real state.
CString RefusedCommandText(DWORD code);
// Tells the operator in a box owned by `owner` that the driver refused
// `code` (UI thread; no lock may be held). While one such box is open a
// second refusal shows no box of its own.
void ReportRefusedCommand(HWND owner, DWORD code);

// Raw calls. `returned` (optional) gets the bytes the driver returned.
BOOL DriverCommand(HANDLE device, DWORD code);
BOOL DriverSend(HANDLE device, DWORD code, const void* input, DWORD size);
BOOL DriverRead(HANDLE device, DWORD code, void* output, DWORD size, DWORD* returned);

// Commands without buffers.
BOOL StartProtection(HANDLE device);
BOOL StopProtection(HANDLE device);
BOOL StartFiltering(HANDLE device);
BOOL AutoProtectionReset(HANDLE device);
BOOL ReleaseWhiteList(HANDLE device);
BOOL ReleaseBlackList(HANDLE device);

// Port rules. A port outside 0 to 65535 is refused (FALSE, nothing sent)
// instead of being cut to 16 bits.
PortRuleRecord MakePortRuleRecord(uint16_t port, uint32_t flags);
BOOL SendPortRule(HANDLE device, uint32_t port, uint32_t flags);
BOOL DeletePortRule(HANDLE device, uint32_t port);

// URL pass rules: host and path are narrow texts. A text that does not fit its
// field (63 and 255 bytes) is refused rather than cut, since a cut host or
// path would let a different address pass.
BOOL MakeUrlPassRecord(const char* host, const char* path, uint16_t action, UrlPassRecord* record);
BOOL SendUrlPass(HANDLE device, const char* host, const char* path, uint16_t action);

// User-Agent pass: on with a narrow text of at most 327 bytes, or off.
BOOL AgentPassOn(HANDLE device, const char* agent);
BOOL AgentPassOff(HANDLE device);

BOOL SetAutoProtection(HANDLE device, uint32_t startPps, uint32_t stopPps, bool enabled);

// Addresses in network order (as inet_addr returns them).
BOOL AddWhiteIp(HANDLE device, DriverIpv4Address address);
BOOL AddBlackIp(HANDLE device, DriverIpv4Address address);

// Reads one statistics record. On failure or a short answer the record is
// zeroed and the result is FALSE.
BOOL ReadStatistics(HANDLE device, DriverStatistics* statistics);

// Takes the next event of a queue. TRUE only when the driver returned a whole
// record; an empty queue (0 bytes) gives FALSE and a zeroed record.
BOOL TakeAttackEvent(HANDLE device, DriverEventRecord* event);
BOOL TakeLegalIpEvent(HANDLE device, DriverEventRecord* event);

// The driver's version word (the first 32 bits of its 72-byte answer).
BOOL ReadDriverVersion(HANDLE device, uint32_t* version);
