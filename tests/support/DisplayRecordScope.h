// Puts back, when the scope ends, the display record's fields that tests set
// to play a display: the DPI scale and scaling, the bits per pixel, the
// high-colour effects and the high-contrast flags.
#pragma once
#include "QelGlobalData.h"

class DisplayRecordScope {
public:
    DisplayRecordScope() = default;
    DisplayRecordScope(const DisplayRecordScope&) = delete;
    DisplayRecordScope& operator=(const DisplayRecordScope&) = delete;
    ~DisplayRecordScope() {
        g_QelGlobalData.dblDpiScale = dpiScale_;
        g_QelGlobalData.bDpiScaling = dpiScaling_;
        g_QelGlobalData.nBitsPerPixel = bitsPerPixel_;
        g_QelGlobalData.bHighColorEffects = highColorEffects_;
        g_QelGlobalData.bIsHighContrastBlack = highContrastBlack_;
        g_QelGlobalData.bIsHighContrastWhite = highContrastWhite_;
    }

private:
    double dpiScale_ = g_QelGlobalData.dblDpiScale;
    BOOL dpiScaling_ = g_QelGlobalData.bDpiScaling;
    int bitsPerPixel_ = g_QelGlobalData.nBitsPerPixel;
    BOOL highColorEffects_ = g_QelGlobalData.bHighColorEffects;
    BOOL highContrastBlack_ = g_QelGlobalData.bIsHighContrastBlack;
    BOOL highContrastWhite_ = g_QelGlobalData.bIsHighContrastWhite;
};
