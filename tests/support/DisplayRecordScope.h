// Puts back, when the scope ends, the display record's fields that tests set
// to play a display: the DPI scale and scaling, the bits per pixel, the
// high-colour effects, the high-contrast flags and the right-to-left flag.
#pragma once
#include "QelGlobalData.h"

class DisplayRecordScope {
public:
    DisplayRecordScope() = default;
    DisplayRecordScope(const DisplayRecordScope&) = delete;
    DisplayRecordScope& operator=(const DisplayRecordScope&) = delete;
    // Plays a screen of that DPI scale (1.5 is 144 DPI) with scaling on:
    // lengths the library scales follow at once; fonts and metrics are not
    // rebuilt.
    void SetDpiScale(double dblScale) {
        g_QelGlobalData.dblDpiScale = dblScale;
        g_QelGlobalData.bDpiScaling = TRUE;
    }
    ~DisplayRecordScope() {
        g_QelGlobalData.dblDpiScale = dpiScale_;
        g_QelGlobalData.bDpiScaling = dpiScaling_;
        g_QelGlobalData.nBitsPerPixel = bitsPerPixel_;
        g_QelGlobalData.bHighColorEffects = highColorEffects_;
        g_QelGlobalData.bIsHighContrastBlack = highContrastBlack_;
        g_QelGlobalData.bIsHighContrastWhite = highContrastWhite_;
        g_QelGlobalData.bIsRTL = rtl_;
    }

private:
    double dpiScale_ = g_QelGlobalData.dblDpiScale;
    BOOL dpiScaling_ = g_QelGlobalData.bDpiScaling;
    int bitsPerPixel_ = g_QelGlobalData.nBitsPerPixel;
    BOOL highColorEffects_ = g_QelGlobalData.bHighColorEffects;
    BOOL highContrastBlack_ = g_QelGlobalData.bIsHighContrastBlack;
    BOOL highContrastWhite_ = g_QelGlobalData.bIsHighContrastWhite;
    BOOL rtl_ = g_QelGlobalData.bIsRTL;
};
