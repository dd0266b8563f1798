#include "QelImageLook.h"

#include "QelGlobalData.h"

double QelImageLook::DisabledImageLuminance() { return 1.0; }

COLORREF QelImageLook::DisabledImageColor() { return (COLORREF)-1; }

COLORREF QelImageLook::ImageShadowColor() { return g_QelGlobalData.clrThemeFace; }

BOOL QelImageLook::ImageShadowOnHighlight() { return FALSE; }

BOOL QelImageLook::EmbossDisabledImages() { return TRUE; }

COLORREF QelImageLook::FrameShadowColor() { return (COLORREF)-1; }

void QelImageLook::ReportClipboardFailure() {
    // The library's string 16010, or its text when the string is absent.
    wchar_t text[256] = {};
    if (!::LoadStringW(::GetModuleHandleW(NULL), 16010, text, 256))
        lstrcpynW(text, L"\u65e0\u6cd5\u5c06\u4f4d\u56fe\u56fe\u50cf\u590d\u5236\u5230\u526a\u8d34\u677f!", 256);
    ::MessageBoxW(NULL, text, NULL, MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
}
