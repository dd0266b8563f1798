// AfxModule.cpp: the module and resource handles every resource load uses.
// Both start as the program's own module; the application (or a scope that
// loads a library's resources) sets them.
#include "afx.h"

HINSTANCE afxCurrentInstanceHandle = NULL;
HINSTANCE afxCurrentResourceHandle = NULL;

namespace {
// The module this code is linked into (the program itself for a static library).
HINSTANCE OwnModule() {
    HMODULE h = NULL;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&OwnModule), &h);
    return h ? h : GetModuleHandleW(NULL);
}
}  // namespace

HINSTANCE AFXAPI AfxGetInstanceHandle() { return afxCurrentInstanceHandle ? afxCurrentInstanceHandle : OwnModule(); }

HINSTANCE AFXAPI AfxGetResourceHandle() {
    return afxCurrentResourceHandle ? afxCurrentResourceHandle : AfxGetInstanceHandle();
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource) { afxCurrentResourceHandle = hInstResource; }

HINSTANCE AFXAPI AfxFindStringResourceHandle(UINT nID) {
    (void)nID;
    return AfxGetResourceHandle();
}
