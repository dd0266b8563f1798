// Plays desktop (glass) composition on or off for a scope: the display
// record's composition query answers as told (Wine has no composition), and
// its own switch and query come back when the scope ends.
#pragma once
#include "QelGlobalData.h"

class DwmCompositionScope {
public:
    explicit DwmCompositionScope(BOOL bOn)
        : pfnSaved_(g_QelGlobalData.pfnDwmIsCompositionEnabled), bOffSaved_(g_QelGlobalData.bCompositionOff) {
        g_QelGlobalData.pfnDwmIsCompositionEnabled = [](BOOL* pb) -> HRESULT {
            *pb = TRUE;
            return S_OK;
        };
        g_QelGlobalData.bCompositionOff = !bOn;
    }
    ~DwmCompositionScope() {
        g_QelGlobalData.pfnDwmIsCompositionEnabled = pfnSaved_;
        g_QelGlobalData.bCompositionOff = bOffSaved_;
    }
    DwmCompositionScope(const DwmCompositionScope&) = delete;
    DwmCompositionScope& operator=(const DwmCompositionScope&) = delete;

private:
    decltype(g_QelGlobalData.pfnDwmIsCompositionEnabled) pfnSaved_;
    BOOL bOffSaved_;
};
