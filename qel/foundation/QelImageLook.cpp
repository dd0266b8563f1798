#include "QelImageLook.h"

#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

// Every answer comes from the active look, created on first use like at the
// first paint of any control.

double QelImageLook::DisabledImageLuminance() {
    CQelPVisualManager* vm = CQelPVisualManager::GetInstance();
    return vm ? vm->GetDisabledImageLuminance() : 1.0;
}

COLORREF QelImageLook::DisabledImageColor() {
    CQelPVisualManager* vm = CQelPVisualManager::GetInstance();
    return vm ? vm->GetDisabledImageColor() : (COLORREF)-1;
}

COLORREF QelImageLook::ImageShadowColor() {
    CQelPVisualManager* vm = CQelPVisualManager::GetInstance();
    COLORREF clr = vm ? vm->GetImageShadowColor() : (COLORREF)-1;
    return clr == (COLORREF)-1 ? g_QelGlobalData.clrThemeFace : clr;
}

BOOL QelImageLook::ImageShadowOnHighlight() {
    CQelPVisualManager* vm = CQelPVisualManager::GetInstance();
    return vm ? vm->m_bImageShadowOnHighlight : FALSE;
}

BOOL QelImageLook::EmbossDisabledImages() {
    CQelPVisualManager* vm = CQelPVisualManager::GetInstance();
    return vm ? vm->m_bEmbossDisabledImages : TRUE;
}

COLORREF QelImageLook::FrameShadowColor() {
    CQelPVisualManager* vm = CQelPVisualManager::GetInstance();
    return vm ? vm->GetFrameShadowColor(TRUE) : (COLORREF)-1;
}

void QelImageLook::ReportClipboardFailure() {
    // The library's string 16010, or its text when the string is absent.
    wchar_t text[256] = {};
    if (!::LoadStringW(::GetModuleHandleW(NULL), 16010, text, 256))
        lstrcpynW(text, L"\u65e0\u6cd5\u5c06\u4f4d\u56fe\u56fe\u50cf\u590d\u5236\u5230\u526a\u8d34\u677f!", 256);
    ::MessageBoxW(NULL, text, NULL, MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
}
