// The kernel driver's control interface as the console sees it: the control
// codes and the fixed-layout records that travel with them. The driver lies
// outside the console; these layouts are its contract and are byte-exact on
// i686 and x86_64 (no pointers, explicit reserved fields, checked below).
//
// All multi-byte integers are little-endian unless named "network order". An
// IPv4 address is 4 bytes in network order: the byte at the lowest offset is
// the first number of the dotted form.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <winioctl.h>

// Buffered codes of device type FILE_DEVICE_UNKNOWN, function 0x800 + index.
#define KORL_DRIVER_CODE(index) CTL_CODE(FILE_DEVICE_UNKNOWN, 0x800 + (index), METHOD_BUFFERED, FILE_ANY_ACCESS)

const DWORD IOCTL_START_PROTECTION = KORL_DRIVER_CODE(0x00);       // 0x222000, no buffers
const DWORD IOCTL_STOP_PROTECTION = KORL_DRIVER_CODE(0x01);        // 0x222004, no buffers
const DWORD IOCTL_GET_STATISTICS = KORL_DRIVER_CODE(0x02);         // 0x222008, out DriverStatistics
const DWORD IOCTL_SET_PORT_RULE = KORL_DRIVER_CODE(0x03);          // 0x22200C, in PortRuleRecord
const DWORD IOCTL_DELETE_PORT_RULE = KORL_DRIVER_CODE(0x04);       // 0x222010, in port (u16, host order)
const DWORD IOCTL_SET_URL_PASS = KORL_DRIVER_CODE(0x05);           // 0x222014, in UrlPassRecord
const DWORD IOCTL_RELEASE_WHITE_LIST = KORL_DRIVER_CODE(0x06);     // 0x222018, no buffers
const DWORD IOCTL_RELEASE_BLACK_LIST = KORL_DRIVER_CODE(0x07);     // 0x22201C, no buffers
const DWORD IOCTL_GET_DRIVER_VERSION = KORL_DRIVER_CODE(0x08);     // 0x222020, out 72 bytes, version first
const DWORD IOCTL_ADD_WHITE_IP = KORL_DRIVER_CODE(0x09);           // 0x222024, in DriverIpv4Address
const DWORD IOCTL_ADD_BLACK_IP = KORL_DRIVER_CODE(0x0A);           // 0x222028, in DriverIpv4Address
const DWORD IOCTL_GET_ATTACK_EVENT = KORL_DRIVER_CODE(0x0B);       // 0x22202C, out DriverEventRecord or nothing
const DWORD IOCTL_SET_AUTO_PROTECTION = KORL_DRIVER_CODE(0x0E);    // 0x222038, in AutoProtectionRecord
const DWORD IOCTL_GET_LEGAL_IP_EVENT = KORL_DRIVER_CODE(0x0F);     // 0x22203C, out DriverEventRecord or nothing
const DWORD IOCTL_AUTO_PROTECTION_RESET = KORL_DRIVER_CODE(0x13);  // 0x22204C, no buffers
const DWORD IOCTL_AGENT_PASS_ON = KORL_DRIVER_CODE(0x14);          // 0x222050, in AgentPassRecord
const DWORD IOCTL_AGENT_PASS_OFF = KORL_DRIVER_CODE(0x15);         // 0x222054, in AgentPassRecord, all zero
const DWORD IOCTL_START_FILTERING = KORL_DRIVER_CODE(0x16);        // 0x222058, no buffers

// Driver state byte of DriverStatistics::state.
enum DriverState : uint8_t {
    DriverStateOff = 0,         // protection off
    DriverStateProtecting = 1,  // protection on
    DriverStateFiltering = 3,   // filtering mode, entered through IOCTL_START_FILTERING
};

#pragma pack(push, 1)

// Answer of IOCTL_GET_STATISTICS; every counter is per second.
struct DriverStatistics {
    uint32_t pps;  // packets, all traffic
    uint32_t reserved4;
    uint32_t synBps;      // SYN bytes
    uint32_t ackBps;      // ACK bytes
    uint32_t udpBps;      // UDP bytes
    uint32_t icmpBps;     // ICMP bytes
    uint32_t blockedPps;  // blocked packets
    uint32_t reserved28;
    uint32_t blockedSynBps;
    uint32_t blockedAckBps;
    uint32_t blockedUdpBps;
    uint32_t blockedIcmpBps;
    uint32_t blackCount;  // addresses in the driver's black list
    uint32_t whiteCount;  // addresses in the driver's white list
    uint8_t reserved56[12];
    uint8_t state;  // DriverState
    uint8_t reserved69[3];
};

// Answer of the two event codes (when the driver had an event).
struct DriverEventRecord {
    uint8_t reserved0[16];
    uint32_t address;  // IPv4, network order: attacker or legal address
    uint16_t reason;   // attack events: reason code 1 to 7
    uint16_t reserved22;
};

// Input of IOCTL_SET_PORT_RULE; build it with MakePortRuleRecord.
struct PortRuleRecord {
    uint16_t port;  // network order
    uint16_t reserved2;
    uint32_t flags;     // rule flag word
    uint32_t value8;    // 128
    uint32_t value12;   // 2048
    uint32_t value16;   // 1000
    uint32_t value20;   // 0
    uint32_t value24;   // 16
    uint32_t value28;   // 10
    uint32_t takeover;  // 1 when flags has ConnectionTakeover (0x1000)
    uint32_t reserved36;
};

// Input of IOCTL_SET_URL_PASS.
struct UrlPassRecord {
    char host[64];    // ANSI code page, zero-terminated
    char path[256];   // ANSI code page, zero-terminated
    uint16_t action;  // UrlPassAdd or UrlPassRemove
    uint8_t reserved322[6];
};

const uint16_t UrlPassRemove = 0;
const uint16_t UrlPassAdd = 1;

// Input of IOCTL_AGENT_PASS_ON (and, all zero, of IOCTL_AGENT_PASS_OFF).
struct AgentPassRecord {
    char agent[328];  // User-Agent text, ANSI code page, zero-terminated
};

// Input of IOCTL_SET_AUTO_PROTECTION.
struct AutoProtectionRecord {
    uint32_t startPps;  // start threshold, packets per second
    uint32_t stopPps;   // stop threshold, packets per second
    uint16_t enabled;   // 1 automatic protection on, 0 off
    uint16_t reserved10;
};

// Input of IOCTL_ADD_WHITE_IP and IOCTL_ADD_BLACK_IP: an IPv4 address in
// network order (as inet_addr returns it).
typedef uint32_t DriverIpv4Address;

#pragma pack(pop)

// Every field at its offset, so that a changed member type or a lost pack
// pragma fails the build of either flavour.
static_assert(sizeof(DriverStatistics) == 72, "DriverStatistics");
static_assert(offsetof(DriverStatistics, pps) == 0, "DriverStatistics");
static_assert(offsetof(DriverStatistics, reserved4) == 4, "DriverStatistics");
static_assert(offsetof(DriverStatistics, synBps) == 8, "DriverStatistics");
static_assert(offsetof(DriverStatistics, ackBps) == 12, "DriverStatistics");
static_assert(offsetof(DriverStatistics, udpBps) == 16, "DriverStatistics");
static_assert(offsetof(DriverStatistics, icmpBps) == 20, "DriverStatistics");
static_assert(offsetof(DriverStatistics, blockedPps) == 24, "DriverStatistics");
static_assert(offsetof(DriverStatistics, reserved28) == 28, "DriverStatistics");
static_assert(offsetof(DriverStatistics, blockedSynBps) == 32, "DriverStatistics");
static_assert(offsetof(DriverStatistics, blockedAckBps) == 36, "DriverStatistics");
static_assert(offsetof(DriverStatistics, blockedUdpBps) == 40, "DriverStatistics");
static_assert(offsetof(DriverStatistics, blockedIcmpBps) == 44, "DriverStatistics");
static_assert(offsetof(DriverStatistics, blackCount) == 48, "DriverStatistics");
static_assert(offsetof(DriverStatistics, whiteCount) == 52, "DriverStatistics");
static_assert(offsetof(DriverStatistics, reserved56) == 56, "DriverStatistics");
static_assert(offsetof(DriverStatistics, state) == 68, "DriverStatistics");
static_assert(offsetof(DriverStatistics, reserved69) == 69, "DriverStatistics");

static_assert(sizeof(DriverEventRecord) == 24, "DriverEventRecord");
static_assert(offsetof(DriverEventRecord, reserved0) == 0, "DriverEventRecord");
static_assert(offsetof(DriverEventRecord, address) == 16, "DriverEventRecord");
static_assert(offsetof(DriverEventRecord, reason) == 20, "DriverEventRecord");
static_assert(offsetof(DriverEventRecord, reserved22) == 22, "DriverEventRecord");

static_assert(sizeof(PortRuleRecord) == 40, "PortRuleRecord");
static_assert(offsetof(PortRuleRecord, port) == 0, "PortRuleRecord");
static_assert(offsetof(PortRuleRecord, reserved2) == 2, "PortRuleRecord");
static_assert(offsetof(PortRuleRecord, flags) == 4, "PortRuleRecord");
static_assert(offsetof(PortRuleRecord, value8) == 8, "PortRuleRecord");
static_assert(offsetof(PortRuleRecord, value12) == 12, "PortRuleRecord");
static_assert(offsetof(PortRuleRecord, value16) == 16, "PortRuleRecord");
static_assert(offsetof(PortRuleRecord, value20) == 20, "PortRuleRecord");
static_assert(offsetof(PortRuleRecord, value24) == 24, "PortRuleRecord");
static_assert(offsetof(PortRuleRecord, value28) == 28, "PortRuleRecord");
static_assert(offsetof(PortRuleRecord, takeover) == 32, "PortRuleRecord");
static_assert(offsetof(PortRuleRecord, reserved36) == 36, "PortRuleRecord");

static_assert(sizeof(UrlPassRecord) == 328, "UrlPassRecord");
static_assert(offsetof(UrlPassRecord, host) == 0, "UrlPassRecord");
static_assert(offsetof(UrlPassRecord, path) == 64, "UrlPassRecord");
static_assert(offsetof(UrlPassRecord, action) == 320, "UrlPassRecord");
static_assert(offsetof(UrlPassRecord, reserved322) == 322, "UrlPassRecord");

static_assert(sizeof(AgentPassRecord) == 328, "AgentPassRecord");
static_assert(offsetof(AgentPassRecord, agent) == 0, "AgentPassRecord");

static_assert(sizeof(AutoProtectionRecord) == 12, "AutoProtectionRecord");
static_assert(offsetof(AutoProtectionRecord, startPps) == 0, "AutoProtectionRecord");
static_assert(offsetof(AutoProtectionRecord, stopPps) == 4, "AutoProtectionRecord");
static_assert(offsetof(AutoProtectionRecord, enabled) == 8, "AutoProtectionRecord");
static_assert(offsetof(AutoProtectionRecord, reserved10) == 10, "AutoProtectionRecord");

static_assert(sizeof(DriverIpv4Address) == 4, "IPv4 payload");

static_assert(IOCTL_START_PROTECTION == 0x222000 && IOCTL_STOP_PROTECTION == 0x222004 &&
                  IOCTL_GET_STATISTICS == 0x222008 && IOCTL_SET_PORT_RULE == 0x22200C &&
                  IOCTL_DELETE_PORT_RULE == 0x222010 && IOCTL_SET_URL_PASS == 0x222014 &&
                  IOCTL_RELEASE_WHITE_LIST == 0x222018 && IOCTL_RELEASE_BLACK_LIST == 0x22201C &&
                  IOCTL_GET_DRIVER_VERSION == 0x222020 && IOCTL_ADD_WHITE_IP == 0x222024 &&
                  IOCTL_ADD_BLACK_IP == 0x222028 && IOCTL_GET_ATTACK_EVENT == 0x22202C &&
                  IOCTL_SET_AUTO_PROTECTION == 0x222038 && IOCTL_GET_LEGAL_IP_EVENT == 0x22203C &&
                  IOCTL_AUTO_PROTECTION_RESET == 0x22204C && IOCTL_AGENT_PASS_ON == 0x222050 &&
                  IOCTL_AGENT_PASS_OFF == 0x222054 && IOCTL_START_FILTERING == 0x222058,
              "control codes");
