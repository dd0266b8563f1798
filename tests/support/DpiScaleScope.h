// DpiScaleScope: the display record's DPI scale for the life of the scope
// (as if the screen had that many pixels per inch: 1.5 is 144 DPI), with
// scaling switched on; the previous scale and switch come back afterwards.
// Lengths the library scales (ScaleByDPI) follow it at once; fonts and
// metrics are not rebuilt.
#pragma once
#include "QelGlobalData.h"

class DpiScaleScope {
public:
    explicit DpiScaleScope(double dblScale)
        : scale_(g_QelGlobalData.dblDpiScale), scaling_(g_QelGlobalData.bDpiScaling) {
        g_QelGlobalData.dblDpiScale = dblScale;
        g_QelGlobalData.bDpiScaling = TRUE;
    }
    ~DpiScaleScope() {
        g_QelGlobalData.dblDpiScale = scale_;
        g_QelGlobalData.bDpiScaling = scaling_;
    }
    DpiScaleScope(const DpiScaleScope&) = delete;
    DpiScaleScope& operator=(const DpiScaleScope&) = delete;

private:
    double scale_;
    BOOL scaling_;
};
