// Puts back, when the scope ends, the display record's fields that tests set
// to play a display: the DPI scale and scaling, the bits per pixel, the
// high-colour effects, the high-contrast flags, the right-to-left flag and the
// Windows version flags.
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
    // Plays a Windows version: XP (no flag), Vista, 7 or 8 and later.
    enum class Windows { XP, Vista, Win7, Win8 };
    void SetWindows(Windows version) {
        g_QelGlobalData.bIsVistaPlus = version != Windows::XP;
        g_QelGlobalData.bIsWin7Plus = version == Windows::Win7 || version == Windows::Win8;
        g_QelGlobalData.bIsWin8Plus = version == Windows::Win8;
    }
    ~DisplayRecordScope() {
        g_QelGlobalData.dblDpiScale = dpiScale_;
        g_QelGlobalData.bDpiScaling = dpiScaling_;
        g_QelGlobalData.nBitsPerPixel = bitsPerPixel_;
        g_QelGlobalData.bHighColorEffects = highColorEffects_;
        g_QelGlobalData.bIsHighContrastBlack = highContrastBlack_;
        g_QelGlobalData.bIsHighContrastWhite = highContrastWhite_;
        g_QelGlobalData.bIsRTL = rtl_;
        g_QelGlobalData.bIsVistaPlus = vista_;
        g_QelGlobalData.bIsWin7Plus = win7_;
        g_QelGlobalData.bIsWin8Plus = win8_;
    }

private:
    double dpiScale_ = g_QelGlobalData.dblDpiScale;
    BOOL dpiScaling_ = g_QelGlobalData.bDpiScaling;
    int bitsPerPixel_ = g_QelGlobalData.nBitsPerPixel;
    BOOL highColorEffects_ = g_QelGlobalData.bHighColorEffects;
    BOOL highContrastBlack_ = g_QelGlobalData.bIsHighContrastBlack;
    BOOL highContrastWhite_ = g_QelGlobalData.bIsHighContrastWhite;
    BOOL rtl_ = g_QelGlobalData.bIsRTL;
    BOOL vista_ = g_QelGlobalData.bIsVistaPlus;
    BOOL win7_ = g_QelGlobalData.bIsWin7Plus;
    BOOL win8_ = g_QelGlobalData.bIsWin8Plus;
};
