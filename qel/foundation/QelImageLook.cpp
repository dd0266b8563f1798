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
