/* Private interface of the simulated korldrvv3 driver (tools/driver): the
 * control codes a test uses to drive the stand-in and read back what the
 * console sent it. The console never sends these; they lie at function
 * numbers 0x900 and up, outside the console's range (0x800 to 0x816).
 * Shared by the driver (C) and the tests (C++); layouts are fixed-width. */
#ifndef KORLSIM_H
#define KORLSIM_H

#include <stdint.h>

#define KORLSIM_CODE(fn) ((0x22u << 16) | ((uint32_t)(fn) << 2))

/* in: 72-byte statistics record. The driver keeps it as its current traffic,
 * fills in its own list counts (offsets 48, 52) and state (68) when it is
 * read, and switches protection on when armed and the packet rate (offset 0)
 * is above the start threshold, both when the record arrives and at every
 * statistics read while it stands (the driver measures the traffic it has). */
#define KORLSIM_INJECT_STATISTICS KORLSIM_CODE(0x900)
/* in: KorlSimEvent. Appends one record to the attack or legal-address queue. */
#define KORLSIM_QUEUE_EVENT       KORLSIM_CODE(0x901)
/* in: uint32_t first sequence number wanted; out: as many whole
 * KorlSimLogEntry records from there on as fit (oldest first). */
#define KORLSIM_READ_LOG          KORLSIM_CODE(0x902)
/* no buffers: back to the state after loading (empty lists, queues and log). */
#define KORLSIM_RESET             KORLSIM_CODE(0x903)
/* in: uint32_t version word answered by IOCTL_GET_DRIVER_VERSION. */
#define KORLSIM_SET_VERSION       KORLSIM_CODE(0x904)
/* out: KorlSimInfo. */
#define KORLSIM_GET_INFO          KORLSIM_CODE(0x905)
/* in: uint32_t KORLSIM_LIST_*; out: the list's items back to back. */
#define KORLSIM_READ_LIST         KORLSIM_CODE(0x906)
/* in: uint32_t mask: bit n set makes the console code of function number
 * 0x800 + n fail with STATUS_DEVICE_NOT_READY (logged, nothing changed), as
 * a driver that stops answering or refuses a command would; 0 ends it. */
#define KORLSIM_SET_REFUSALS      KORLSIM_CODE(0x907)

#define KORLSIM_EVENT_ATTACK 0u
#define KORLSIM_EVENT_LEGAL  1u

#define KORLSIM_LIST_PORT_RULES 0u /* 40-byte port rule records as received */
#define KORLSIM_LIST_URLS       1u /* KorlSimUrl items */
#define KORLSIM_LIST_WHITE      2u /* 4-byte addresses, network order */
#define KORLSIM_LIST_BLACK      3u

#define KORLSIM_LOG_INPUT_MAX   328u
#define KORLSIM_DEFAULT_VERSION 20230u

typedef struct KorlSimEvent {
    uint32_t kind;      /* KORLSIM_EVENT_ATTACK or KORLSIM_EVENT_LEGAL */
    uint8_t record[24]; /* returned as is by the event code */
} KorlSimEvent;

typedef struct KorlSimLogEntry {
    uint32_t sequence;                    /* number of the command since the last reset, from 0 */
    uint32_t code;                        /* control code */
    uint32_t inputLength;                 /* input bytes the caller passed */
    uint32_t outputCapacity;              /* output buffer size the caller passed */
    uint32_t returned;                    /* bytes returned */
    uint32_t status;                      /* NTSTATUS of the answer */
    uint8_t input[KORLSIM_LOG_INPUT_MAX]; /* first input bytes, the rest zero */
    uint64_t time;                        /* system time of arrival, 100 ns units since 1601 (FILETIME) */
} KorlSimLogEntry;

typedef struct KorlSimUrl {
    char host[64];
    char path[256];
} KorlSimUrl;

typedef struct KorlSimInfo {
    uint32_t state;          /* 0 off, 1 protecting, 3 filtering */
    uint32_t autoProtection; /* flag of the last IOCTL_SET_AUTO_PROTECTION */
    uint32_t armed;          /* automatic start pending */
    uint32_t startPps;
    uint32_t stopPps;
    uint32_t version;
    uint32_t portRuleCount;
    uint32_t urlCount;
    uint32_t whiteCount;
    uint32_t blackCount;
    uint32_t agentOn;
    uint32_t attackQueued;
    uint32_t legalQueued;
    uint32_t logTotal;    /* commands logged since the last reset */
    uint32_t logCapacity; /* entries kept; older ones are dropped */
    uint32_t refusals;    /* mask of KORLSIM_SET_REFUSALS */
    char agentText[328];
} KorlSimInfo;

#ifdef __cplusplus
static_assert(sizeof(KorlSimEvent) == 28, "event");
static_assert(sizeof(KorlSimLogEntry) == 360, "log entry");
static_assert(sizeof(KorlSimUrl) == 320, "url");
static_assert(sizeof(KorlSimInfo) == 392, "info");
#else
_Static_assert(sizeof(KorlSimEvent) == 28, "event");
_Static_assert(sizeof(KorlSimLogEntry) == 360, "log entry");
_Static_assert(sizeof(KorlSimUrl) == 320, "url");
_Static_assert(sizeof(KorlSimInfo) == 392, "info");
#endif

#endif
