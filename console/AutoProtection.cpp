// Automatic protection decision: see AutoProtection.h.
#include <windows.h>

#include "AutoProtection.h"
#include "DriverRecords.h"

namespace {

// The automatic stop of both modes: back to armed, protection off and the
// driver's automatic cycle re-armed.
void StopAndRearm(AutoProtectionDecision* d) {
    d->state = ProtectionArmed;
    d->commands.push_back(IOCTL_STOP_PROTECTION);
    d->commands.push_back(IOCTL_AUTO_PROTECTION_RESET);
    d->caption = StoppedCaption;
}

// Smart mode while protecting: stop, switch into filtering, or leave it.
void DecideSmart(const AutoProtectionInput& in, AutoProtectionDecision* d) {
    uint32_t remaining = RemainingPps(in.pps, in.blocked);
    if (in.blocked == 0 && in.pps < in.stopPps) {
        d->debugTexts.push_back(L"智能关闭防护");
        StopAndRearm(d);
    } else if (in.blocked != 0 && in.driverState != DriverStateFiltering) {
        d->debugTexts.push_back(L"智能过滤防护");
        if (remaining < FilterThreshold(in.stopPps)) {
            // The gap is measured between the last switch and the evaluation
            // before this one, as a signed difference of the wrapping ticks.
            if (static_cast<int32_t>(in.lastEvalTick - in.lastFilterTick) < kFilterSwitchGapMs) {
                d->lastEvalTick = in.now;
            } else {
                d->commands.push_back(IOCTL_START_FILTERING);
                d->caption = FilteringCaption;
                d->lastFilterTick = in.now;
            }
        }
    } else if (remaining > in.startPps && in.driverState == DriverStateFiltering) {
        d->debugTexts.push_back(L"重新启动防护");
        d->commands.push_back(IOCTL_AUTO_PROTECTION_RESET);
        d->state = ProtectionArmed;
        d->lastEvalTick = in.now;
    }
}

}  // namespace

uint32_t RemainingPps(uint32_t pps, uint32_t blocked) { return blocked >= pps ? 0 : pps - blocked; }

uint32_t FilterThreshold(uint32_t stopPps) {
    float threshold = static_cast<float>(static_cast<double>(stopPps) * 0.6);
    return static_cast<uint32_t>(threshold);
}

AutoProtectionDecision DecideAutoProtection(const AutoProtectionInput& in) {
    AutoProtectionDecision d;
    d.state = in.state;
    d.lastEvalTick = in.lastEvalTick;
    d.lastFilterTick = in.lastFilterTick;
    if (in.state == ProtectionOff) return d;

    // The driver dropped protection while the console protects: ask again,
    // then watch as usual.
    if (in.state == ProtectionProtecting && in.driverState == DriverStateOff) {
        d.debugTexts.push_back(L"内核未启动");
        d.commands.push_back(IOCTL_START_PROTECTION);
    }
    if (in.state == ProtectionArmed && in.driverState == DriverStateProtecting) {
        d.debugTexts.push_back(L"开启防护");
        d.caption = ProtectingCaption;
        d.state = ProtectionProtecting;
        d.resetIis = in.resetIis != 0;
        return d;
    }
    // Armed with the driver not (yet) protecting: wait for it.
    if (in.state != ProtectionProtecting) return d;

    d.debugTexts.push_back(L"需要检测关闭");
    if (in.runMode == RunModeStrict) {
        d.debugTexts.push_back(L"严格关闭防护");
        if (in.blocked == 0 && in.pps < in.stopPps) StopAndRearm(&d);
    } else if (in.runMode == RunModeSmart) {
        DecideSmart(in, &d);
    }
    return d;
}
