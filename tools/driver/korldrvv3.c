/* Simulated korldrvv3 kernel driver: a stand-in for the firewall's filtering
 * driver, used by the tests and the demo run (not part of the products).
 *
 * It creates \Device\korldrvv3 with the link \??\korldrvv3 and answers every
 * buffered control code the console sends, with the record sizes the console
 * uses, keeping what a real driver would keep: the protection state byte, the
 * automatic protection thresholds and its armed flag, the port rules, the URL
 * pass set, the User-Agent pass text, the white and black address sets, two
 * FIFO event queues and a version word. It filters nothing. The private codes
 * of KorlSim.h let a test inject traffic and events, read back every command
 * received (with its input bytes) and reset the driver.
 *
 * The console calls from several threads at once, so every dispatch runs
 * under one mutex. All state is static; nothing is allocated. */
#include <ntddk.h>
#include <stdint.h>
#include "KorlSim.h"

/* The console's control codes: device type 0x22, buffered, any access. */
#define KORL_CODE(fn)              ((0x22u << 16) | ((uint32_t)(fn) << 2))
#define KORL_START_PROTECTION      KORL_CODE(0x800)
#define KORL_STOP_PROTECTION       KORL_CODE(0x801)
#define KORL_GET_STATISTICS        KORL_CODE(0x802)
#define KORL_SET_PORT_RULE         KORL_CODE(0x803)
#define KORL_DELETE_PORT_RULE      KORL_CODE(0x804)
#define KORL_SET_URL_PASS          KORL_CODE(0x805)
#define KORL_RELEASE_WHITE_LIST    KORL_CODE(0x806)
#define KORL_RELEASE_BLACK_LIST    KORL_CODE(0x807)
#define KORL_GET_DRIVER_VERSION    KORL_CODE(0x808)
#define KORL_ADD_WHITE_IP          KORL_CODE(0x809)
#define KORL_ADD_BLACK_IP          KORL_CODE(0x80A)
#define KORL_GET_ATTACK_EVENT      KORL_CODE(0x80B)
#define KORL_SET_AUTO_PROTECTION   KORL_CODE(0x80E)
#define KORL_GET_LEGAL_IP_EVENT    KORL_CODE(0x80F)
#define KORL_AUTO_PROTECTION_RESET KORL_CODE(0x813)
#define KORL_AGENT_PASS_ON         KORL_CODE(0x814)
#define KORL_AGENT_PASS_OFF        KORL_CODE(0x815)
#define KORL_START_FILTERING       KORL_CODE(0x816)

/* Record sizes of the console's interface. */
#define STATISTICS_SIZE 72u
#define EVENT_SIZE      24u
#define PORT_RULE_SIZE  40u
#define URL_PASS_SIZE   328u
#define AGENT_PASS_SIZE 328u
#define AUTO_SIZE       12u
#define ADDRESS_SIZE    4u

#define MAX_PORT_RULES    1024u
#define MAX_URLS          512u
#define MAX_ADDRESSES     131072u /* an imported list of a hundred thousand, or hundreds of /24 ranges */
#define ADDRESS_HASH_BITS 18u     /* twice MAX_ADDRESSES slots: short probe runs */
#define QUEUE_SIZE        1024u
#define LOG_SIZE          8192u /* a console polls events 200 times a second */

/* One FIFO of 24-byte event records. */
typedef struct EventQueue {
    uint8_t records[QUEUE_SIZE][EVENT_SIZE];
    uint32_t head;  /* index of the oldest record */
    uint32_t count; /* records held */
} EventQueue;

/* A set of IPv4 addresses in network order, kept in the order they came, no
 * duplicates. `slots` is an open-addressing index into `items` (index + 1,
 * 0 for a free slot), so that adding stays cheap for large sets. */
typedef struct AddressSet {
    uint32_t items[MAX_ADDRESSES];
    uint32_t count;
    uint32_t slots[1u << ADDRESS_HASH_BITS];
} AddressSet;

/* Everything the driver keeps; guarded by `lock`. */
typedef struct DriverState {
    uint8_t state;                                     /* 0 off, 1 protecting, 3 filtering */
    uint32_t autoProtection;                           /* automatic protection flag last received */
    uint32_t armed;                                    /* the driver may switch protection on by itself */
    uint32_t startPps;                                 /* threshold above which it does so */
    uint32_t stopPps;                                  /* stop threshold, kept for the record */
    uint32_t version;                                  /* answer of the version code */
    uint8_t traffic[STATISTICS_SIZE];                  /* last injected statistics record */
    uint8_t portRules[MAX_PORT_RULES][PORT_RULE_SIZE]; /* keyed by bytes 0-1 */
    uint32_t portRuleCount;
    KorlSimUrl urls[MAX_URLS];
    uint32_t urlCount;
    uint32_t agentOn;
    char agentText[AGENT_PASS_SIZE];
    AddressSet white;
    AddressSet black;
    EventQueue attacks;
    EventQueue legal;
    KorlSimLogEntry log[LOG_SIZE]; /* ring indexed by sequence % LOG_SIZE */
    uint32_t logTotal;             /* commands logged since the last reset */
    uint32_t refusals;             /* console functions that fail (KORLSIM_SET_REFUSALS) */
} DriverState;

static DriverState g_state;
static KMUTEX g_lock;
static PDEVICE_OBJECT g_device;

static UNICODE_STRING DeviceName(void) {
    UNICODE_STRING s;
    RtlInitUnicodeString(&s, L"\\Device\\korldrvv3");
    return s;
}

static UNICODE_STRING LinkName(void) {
    UNICODE_STRING s;
    RtlInitUnicodeString(&s, L"\\??\\korldrvv3");
    return s;
}

static uint32_t ReadU32(const uint8_t* p) {
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

static void WriteU32(uint8_t* p, uint32_t v) {
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
    p[3] = (uint8_t)(v >> 24);
}

/* Copies a zero-terminated text of at most `max` bytes (terminator included). */
static void CopyText(char* dst, const uint8_t* src, uint32_t max) {
    uint32_t i;
    for (i = 0; i + 1 < max && src[i]; i++) dst[i] = (char)src[i];
    for (; i < max; i++) dst[i] = 0;
}

static int SameText(const char* a, const char* b, uint32_t max) {
    uint32_t i;
    for (i = 0; i < max; i++) {
        if (a[i] != b[i]) return 0;
        if (!a[i]) return 1;
    }
    return 1;
}

static void ResetState(void) {
    memset(&g_state, 0, sizeof g_state);
    g_state.version = KORLSIM_DEFAULT_VERSION;
}

static void AddAddress(AddressSet* set, uint32_t address) {
    const uint32_t mask = (1u << ADDRESS_HASH_BITS) - 1;
    uint32_t slot = (address * 2654435761u) >> (32 - ADDRESS_HASH_BITS);
    for (; set->slots[slot]; slot = (slot + 1) & mask)
        if (set->items[set->slots[slot] - 1] == address) return;
    if (set->count == MAX_ADDRESSES) return; /* full: the address is not kept */
    set->items[set->count++] = address;
    set->slots[slot] = set->count;
}

static void ClearAddresses(AddressSet* set) {
    set->count = 0;
    memset(set->slots, 0, sizeof set->slots);
}

static void QueuePush(EventQueue* q, const uint8_t* record) {
    if (q->count == QUEUE_SIZE) { /* full: the oldest event is lost */
        q->head = (q->head + 1) % QUEUE_SIZE;
        q->count--;
    }
    memcpy(q->records[(q->head + q->count) % QUEUE_SIZE], record, EVENT_SIZE);
    q->count++;
}

/* Takes the oldest event into `out`; answers the bytes returned (0 or 24). */
static uint32_t QueuePop(EventQueue* q, uint8_t* out) {
    if (!q->count) return 0;
    memcpy(out, q->records[q->head], EVENT_SIZE);
    q->head = (q->head + 1) % QUEUE_SIZE;
    q->count--;
    return EVENT_SIZE;
}

static void SetPortRule(const uint8_t* record) {
    uint32_t i;
    for (i = 0; i < g_state.portRuleCount; i++) {
        if (g_state.portRules[i][0] == record[0] && g_state.portRules[i][1] == record[1]) {
            memcpy(g_state.portRules[i], record, PORT_RULE_SIZE);
            return;
        }
    }
    if (g_state.portRuleCount < MAX_PORT_RULES)
        memcpy(g_state.portRules[g_state.portRuleCount++], record, PORT_RULE_SIZE);
}

/* The delete code carries the port in host order, the rule in network order. */
static void DeletePortRule(const uint8_t* input) {
    uint32_t port = (uint32_t)input[0] | ((uint32_t)input[1] << 8);
    uint32_t i;
    for (i = 0; i < g_state.portRuleCount; i++) {
        uint32_t rulePort = ((uint32_t)g_state.portRules[i][0] << 8) | g_state.portRules[i][1];
        if (rulePort == port) {
            g_state.portRuleCount--;
            memmove(g_state.portRules[i], g_state.portRules[i + 1], (g_state.portRuleCount - i) * PORT_RULE_SIZE);
            return;
        }
    }
}

static void SetUrlPass(const uint8_t* record) {
    KorlSimUrl url;
    uint32_t action = (uint32_t)record[320] | ((uint32_t)record[321] << 8);
    uint32_t i;
    CopyText(url.host, record, sizeof url.host);
    CopyText(url.path, record + 64, sizeof url.path);
    for (i = 0; i < g_state.urlCount; i++) {
        if (SameText(g_state.urls[i].host, url.host, sizeof url.host) &&
            SameText(g_state.urls[i].path, url.path, sizeof url.path)) {
            if (action == 0) {
                g_state.urlCount--;
                memmove(&g_state.urls[i], &g_state.urls[i + 1], (g_state.urlCount - i) * sizeof(KorlSimUrl));
            }
            return;
        }
    }
    if (action != 0 && g_state.urlCount < MAX_URLS) g_state.urls[g_state.urlCount++] = url;
}

/* An armed driver switches protection on by itself when the current packet
 * rate (offset 0 of the last injected traffic) is above the start threshold;
 * the cycle then waits for IOCTL_AUTO_PROTECTION_RESET. The injected traffic
 * stands until it is replaced, so the driver measures it again whenever it is
 * asked for statistics: a reset while the traffic is still high (the console
 * leaving filtering mode) reports protection on at the next read. */
static void MeasureTraffic(void) {
    if (g_state.armed && g_state.state != 1 && ReadU32(g_state.traffic) > g_state.startPps) {
        g_state.state = 1;
        g_state.armed = 0;
    }
}

/* The statistics record as the console reads it: the injected traffic with the
 * driver's own list counts and state. */
static void FillStatistics(uint8_t* out) {
    MeasureTraffic();
    memcpy(out, g_state.traffic, STATISTICS_SIZE);
    WriteU32(out + 48, g_state.black.count);
    WriteU32(out + 52, g_state.white.count);
    out[68] = g_state.state;
}

/* New traffic, measured at once. */
static void InjectStatistics(const uint8_t* record) {
    memcpy(g_state.traffic, record, STATISTICS_SIZE);
    MeasureTraffic();
}

static void FillInfo(KorlSimInfo* info) {
    memset(info, 0, sizeof *info);
    info->state = g_state.state;
    info->autoProtection = g_state.autoProtection;
    info->armed = g_state.armed;
    info->startPps = g_state.startPps;
    info->stopPps = g_state.stopPps;
    info->version = g_state.version;
    info->portRuleCount = g_state.portRuleCount;
    info->urlCount = g_state.urlCount;
    info->whiteCount = g_state.white.count;
    info->blackCount = g_state.black.count;
    info->agentOn = g_state.agentOn;
    info->attackQueued = g_state.attacks.count;
    info->legalQueued = g_state.legal.count;
    info->logTotal = g_state.logTotal;
    info->logCapacity = LOG_SIZE;
    info->refusals = g_state.refusals;
    memcpy(info->agentText, g_state.agentText, sizeof info->agentText);
}

/* Copies the items of one list into `out`; answers the bytes written. */
static uint32_t ReadList(uint32_t which, uint8_t* out, uint32_t capacity) {
    const uint8_t* items;
    uint32_t size, count, n;
    switch (which) {
    case KORLSIM_LIST_PORT_RULES:
        items = &g_state.portRules[0][0];
        size = PORT_RULE_SIZE;
        count = g_state.portRuleCount;
        break;
    case KORLSIM_LIST_URLS:
        items = (const uint8_t*)g_state.urls;
        size = sizeof(KorlSimUrl);
        count = g_state.urlCount;
        break;
    case KORLSIM_LIST_WHITE:
        items = (const uint8_t*)g_state.white.items;
        size = 4;
        count = g_state.white.count;
        break;
    case KORLSIM_LIST_BLACK:
        items = (const uint8_t*)g_state.black.items;
        size = 4;
        count = g_state.black.count;
        break;
    default: return 0;
    }
    n = capacity / size;
    if (n > count) n = count;
    memcpy(out, items, n * size);
    return n * size;
}

/* Copies the logged commands from sequence `first` on (or the oldest kept). */
static uint32_t ReadLog(uint32_t first, uint8_t* out, uint32_t capacity) {
    uint32_t oldest = g_state.logTotal > LOG_SIZE ? g_state.logTotal - LOG_SIZE : 0;
    uint32_t written = 0, seq;
    if (first < oldest) first = oldest;
    for (seq = first; seq < g_state.logTotal; seq++) {
        if (capacity - written < sizeof(KorlSimLogEntry)) break;
        memcpy(out + written, &g_state.log[seq % LOG_SIZE], sizeof(KorlSimLogEntry));
        written += sizeof(KorlSimLogEntry);
    }
    return written;
}

static void LogCommand(uint32_t code, const uint8_t* input, uint32_t inLen, uint32_t outLen) {
    KorlSimLogEntry* e = &g_state.log[g_state.logTotal % LOG_SIZE];
    uint32_t n = inLen < KORLSIM_LOG_INPUT_MAX ? inLen : KORLSIM_LOG_INPUT_MAX;
    LARGE_INTEGER now;
    memset(e, 0, sizeof *e);
    e->sequence = g_state.logTotal++;
    e->code = code;
    e->inputLength = inLen;
    e->outputCapacity = outLen;
    KeQuerySystemTime(&now);
    e->time = (uint64_t)now.QuadPart;
    if (input && n) memcpy(e->input, input, n);
}

static void LogAnswer(uint32_t returned, NTSTATUS status) {
    KorlSimLogEntry* e = &g_state.log[(g_state.logTotal - 1) % LOG_SIZE];
    e->returned = returned;
    e->status = (uint32_t)status;
}

/* Answers one console code; `buf` is the system buffer (input, then output). */
static NTSTATUS ConsoleCommand(uint32_t code, uint8_t* buf, uint32_t inLen, uint32_t outLen, uint32_t* returned) {
    uint32_t function = (code >> 2) & 0xFFF;
    *returned = 0;
    if (function >= 0x800 && function < 0x820 && (g_state.refusals & (1u << (function - 0x800))))
        return STATUS_DEVICE_NOT_READY;
    switch (code) {
    case KORL_START_PROTECTION: g_state.state = 1; return STATUS_SUCCESS;
    case KORL_STOP_PROTECTION: g_state.state = 0; return STATUS_SUCCESS;
    case KORL_START_FILTERING: g_state.state = 3; return STATUS_SUCCESS;
    case KORL_GET_STATISTICS:
        if (outLen < STATISTICS_SIZE) return STATUS_BUFFER_TOO_SMALL;
        FillStatistics(buf);
        *returned = STATISTICS_SIZE;
        return STATUS_SUCCESS;
    case KORL_GET_DRIVER_VERSION:
        if (outLen < STATISTICS_SIZE) return STATUS_BUFFER_TOO_SMALL;
        memset(buf, 0, STATISTICS_SIZE);
        WriteU32(buf, g_state.version);
        *returned = STATISTICS_SIZE;
        return STATUS_SUCCESS;
    case KORL_SET_PORT_RULE:
        if (inLen < PORT_RULE_SIZE) return STATUS_INVALID_PARAMETER;
        SetPortRule(buf);
        return STATUS_SUCCESS;
    case KORL_DELETE_PORT_RULE:
        if (inLen < 2) return STATUS_INVALID_PARAMETER;
        DeletePortRule(buf);
        return STATUS_SUCCESS;
    case KORL_SET_URL_PASS:
        if (inLen < URL_PASS_SIZE) return STATUS_INVALID_PARAMETER;
        SetUrlPass(buf);
        return STATUS_SUCCESS;
    case KORL_RELEASE_WHITE_LIST: ClearAddresses(&g_state.white); return STATUS_SUCCESS;
    case KORL_RELEASE_BLACK_LIST: ClearAddresses(&g_state.black); return STATUS_SUCCESS;
    case KORL_ADD_WHITE_IP:
    case KORL_ADD_BLACK_IP:
        if (inLen < ADDRESS_SIZE) return STATUS_INVALID_PARAMETER;
        AddAddress(code == KORL_ADD_WHITE_IP ? &g_state.white : &g_state.black,
                   (uint32_t)buf[0] | ((uint32_t)buf[1] << 8) | ((uint32_t)buf[2] << 16) | ((uint32_t)buf[3] << 24));
        return STATUS_SUCCESS;
    case KORL_GET_ATTACK_EVENT:
    case KORL_GET_LEGAL_IP_EVENT:
        if (outLen < EVENT_SIZE) return STATUS_BUFFER_TOO_SMALL;
        *returned = QueuePop(code == KORL_GET_ATTACK_EVENT ? &g_state.attacks : &g_state.legal, buf);
        return STATUS_SUCCESS;
    case KORL_SET_AUTO_PROTECTION:
        if (inLen < AUTO_SIZE) return STATUS_INVALID_PARAMETER;
        g_state.startPps = ReadU32(buf);
        g_state.stopPps = ReadU32(buf + 4);
        g_state.autoProtection = (uint32_t)buf[8] | ((uint32_t)buf[9] << 8);
        g_state.armed = g_state.autoProtection != 0;
        return STATUS_SUCCESS;
    case KORL_AUTO_PROTECTION_RESET: g_state.armed = g_state.autoProtection != 0; return STATUS_SUCCESS;
    case KORL_AGENT_PASS_ON:
        if (inLen < AGENT_PASS_SIZE) return STATUS_INVALID_PARAMETER;
        CopyText(g_state.agentText, buf, AGENT_PASS_SIZE);
        g_state.agentOn = 1;
        return STATUS_SUCCESS;
    case KORL_AGENT_PASS_OFF:
        if (inLen < AGENT_PASS_SIZE) return STATUS_INVALID_PARAMETER;
        memset(g_state.agentText, 0, sizeof g_state.agentText);
        g_state.agentOn = 0;
        return STATUS_SUCCESS;
    default: return STATUS_INVALID_DEVICE_REQUEST;
    }
}

/* Answers one private test code; these are not logged. */
static NTSTATUS TestCommand(uint32_t code, uint8_t* buf, uint32_t inLen, uint32_t outLen, uint32_t* returned) {
    uint32_t arg;
    *returned = 0;
    switch (code) {
    case KORLSIM_INJECT_STATISTICS:
        if (inLen < STATISTICS_SIZE) return STATUS_INVALID_PARAMETER;
        InjectStatistics(buf);
        return STATUS_SUCCESS;
    case KORLSIM_QUEUE_EVENT:
        if (inLen < sizeof(KorlSimEvent)) return STATUS_INVALID_PARAMETER;
        QueuePush(ReadU32(buf) == KORLSIM_EVENT_LEGAL ? &g_state.legal : &g_state.attacks, buf + 4);
        return STATUS_SUCCESS;
    case KORLSIM_READ_LOG:
        if (inLen < 4) return STATUS_INVALID_PARAMETER;
        arg = ReadU32(buf);
        *returned = ReadLog(arg, buf, outLen);
        return STATUS_SUCCESS;
    case KORLSIM_RESET: ResetState(); return STATUS_SUCCESS;
    case KORLSIM_SET_VERSION:
        if (inLen < 4) return STATUS_INVALID_PARAMETER;
        g_state.version = ReadU32(buf);
        return STATUS_SUCCESS;
    case KORLSIM_GET_INFO:
        if (outLen < sizeof(KorlSimInfo)) return STATUS_BUFFER_TOO_SMALL;
        FillInfo((KorlSimInfo*)buf);
        *returned = sizeof(KorlSimInfo);
        return STATUS_SUCCESS;
    case KORLSIM_READ_LIST:
        if (inLen < 4) return STATUS_INVALID_PARAMETER;
        arg = ReadU32(buf);
        *returned = ReadList(arg, buf, outLen);
        return STATUS_SUCCESS;
    case KORLSIM_SET_REFUSALS:
        if (inLen < 4) return STATUS_INVALID_PARAMETER;
        g_state.refusals = ReadU32(buf);
        return STATUS_SUCCESS;
    default: return STATUS_INVALID_DEVICE_REQUEST;
    }
}

static NTSTATUS Complete(PIRP irp, NTSTATUS status, ULONG_PTR information) {
    irp->IoStatus.Status = status;
    irp->IoStatus.Information = information;
    IoCompleteRequest(irp, IO_NO_INCREMENT);
    return status;
}

static NTSTATUS NTAPI DispatchCreateClose(PDEVICE_OBJECT device, PIRP irp) {
    (void)device;
    return Complete(irp, STATUS_SUCCESS, 0);
}

static NTSTATUS NTAPI DispatchControl(PDEVICE_OBJECT device, PIRP irp) {
    PIO_STACK_LOCATION stack = IoGetCurrentIrpStackLocation(irp);
    uint32_t code = stack->Parameters.DeviceIoControl.IoControlCode;
    uint32_t inLen = stack->Parameters.DeviceIoControl.InputBufferLength;
    uint32_t outLen = stack->Parameters.DeviceIoControl.OutputBufferLength;
    uint8_t* buf = (uint8_t*)irp->AssociatedIrp.SystemBuffer;
    uint32_t returned = 0;
    NTSTATUS status;
    (void)device;

    if (!buf && (inLen || outLen)) return Complete(irp, STATUS_INVALID_PARAMETER, 0);

    KeWaitForSingleObject(&g_lock, Executive, KernelMode, FALSE, NULL);
    if (((code >> 2) & 0xFFF) >= 0x900) {
        status = TestCommand(code, buf, inLen, outLen, &returned);
    } else {
        LogCommand(code, buf, inLen, outLen);
        status = ConsoleCommand(code, buf, inLen, outLen, &returned);
        LogAnswer(returned, status);
    }
    KeReleaseMutex(&g_lock, FALSE);
    return Complete(irp, status, returned);
}

static VOID NTAPI DriverUnload(PDRIVER_OBJECT driver) {
    UNICODE_STRING link = LinkName();
    (void)driver;
    IoDeleteSymbolicLink(&link);
    if (g_device) IoDeleteDevice(g_device);
    g_device = NULL;
}

NTSTATUS NTAPI DriverEntry(PDRIVER_OBJECT driver, PUNICODE_STRING registryPath) {
    UNICODE_STRING name = DeviceName(), link = LinkName();
    NTSTATUS status;
    (void)registryPath;

    ResetState();
    KeInitializeMutex(&g_lock, 0);
    status = IoCreateDevice(driver, 0, &name, FILE_DEVICE_UNKNOWN, 0, FALSE, &g_device);
    if (!NT_SUCCESS(status)) return status;
    status = IoCreateSymbolicLink(&link, &name);
    if (!NT_SUCCESS(status)) {
        IoDeleteDevice(g_device);
        g_device = NULL;
        return status;
    }
    g_device->Flags |= DO_BUFFERED_IO;
    g_device->Flags &= ~DO_DEVICE_INITIALIZING;
    driver->MajorFunction[IRP_MJ_CREATE] = DispatchCreateClose;
    driver->MajorFunction[IRP_MJ_CLOSE] = DispatchCreateClose;
    driver->MajorFunction[IRP_MJ_CLEANUP] = DispatchCreateClose;
    driver->MajorFunction[IRP_MJ_DEVICE_CONTROL] = DispatchControl;
    driver->DriverUnload = DriverUnload;
    return STATUS_SUCCESS;
}
