#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelImageLook.h"
#include "QelNoColor.h"

// Every answer comes from the active look, created on first use like at the
// first paint of any control.

void QelImageLook::EnsureActiveLook() { CQelPVisualManager::GetInstance(); }

double QelImageLook::DisabledImageLuminance() {
    CQelPVisualManager* vm = CQelPVisualManager::GetInstance();
    return vm ? vm->GetDisabledImageLuminance() : 1.0;
}

COLORREF QelImageLook::DisabledImageColor() {
    CQelPVisualManager* vm = CQelPVisualManager::GetInstance();
    return vm ? vm->GetDisabledImageColor() : QelNoColor;
}

COLORREF QelImageLook::ImageShadowColor() {
    CQelPVisualManager* vm = CQelPVisualManager::GetInstance();
    COLORREF clr = vm ? vm->GetImageShadowColor() : QelNoColor;
    return clr == QelNoColor ? g_QelGlobalData.clrThemeFace : clr;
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
    return vm ? vm->GetFrameShadowColor(TRUE) : QelNoColor;
}
