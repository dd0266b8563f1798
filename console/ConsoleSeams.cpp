// The console's seams: see ConsoleSeams.h.
#include "ConsoleSeams.h"
#include "DriverLink.h"

ConsoleSeams DefaultSeams() {
    ConsoleSeams seams;
    seams.devicePath = kDriverDevicePath;
    seams.statisticsPollMs = 1000;
    seams.eventPollMs = 10;
    seams.histogramStepMs = 1000;
    seams.connectionMonitorMs = 10000;
    seams.connectionRetryMs = 100;
    seams.programFolder = NULL;
    seams.notifyIcon = &::Shell_NotifyIconW;
    seams.versionGraphicsHold = NULL;
    return seams;
}

ConsoleSeams& Seams() {
    static ConsoleSeams seams = DefaultSeams();
    return seams;
}
