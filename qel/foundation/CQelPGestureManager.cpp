// The gesture manager: run-time binding of the gesture and panning-feedback
// functions, and the wrappers every library window calls.
#include "CQelPGestureConfig.h"
#include "CQelPGestureManager.h"
#include "QelStartup.h"

CQelPGestureManager g_gestureManager QEL_STARTUP(QelStartupGestureManager);

namespace {
const TCHAR kLegacyProp[] = _T("QelPGestureLegacy");
}

CQelPGestureManager::CQelPGestureManager()
    : m_hUser32(NULL),
      m_hUxTheme(NULL),
      m_pfnGetGestureInfo(NULL),
      m_pfnCloseGestureInfoHandle(NULL),
      m_pfnSetGestureConfig(NULL),
      m_pfnGetGestureConfig(NULL),
      m_pfnBeginPanningFeedback(NULL),
      m_pfnEndPanningFeedback(NULL),
      m_pfnUpdatePanningFeedback(NULL) {
    BindUser32();
    BindUxTheme();
    QelStartupTrace("+gestures");
}

CQelPGestureManager::~CQelPGestureManager() { QelStartupTrace("-gestures"); }

void CQelPGestureManager::BindUser32() {
    // GetModuleHandle keeps the module's reference count as it is: binding
    // again after a resume leaks nothing.
    m_hUser32 = ::GetModuleHandleW(L"USER32.DLL");
    if (m_hUser32 == NULL) m_hUser32 = ::LoadLibraryW(L"USER32.DLL");
    m_pfnGetGestureInfo = m_hUser32 ? (GetGestureInfoFn)::GetProcAddress(m_hUser32, "GetGestureInfo") : NULL;
    m_pfnCloseGestureInfoHandle =
        m_hUser32 ? (CloseGestureInfoHandleFn)::GetProcAddress(m_hUser32, "CloseGestureInfoHandle") : NULL;
    m_pfnSetGestureConfig = m_hUser32 ? (SetGestureConfigFn)::GetProcAddress(m_hUser32, "SetGestureConfig") : NULL;
    m_pfnGetGestureConfig = m_hUser32 ? (GetGestureConfigFn)::GetProcAddress(m_hUser32, "GetGestureConfig") : NULL;
}

void CQelPGestureManager::BindUxTheme() {
    m_hUxTheme = ::GetModuleHandleW(L"UxTheme.dll");
    if (m_hUxTheme == NULL) m_hUxTheme = ::LoadLibraryW(L"UxTheme.dll");
    m_pfnBeginPanningFeedback =
        m_hUxTheme ? (BeginPanningFeedbackFn)::GetProcAddress(m_hUxTheme, "BeginPanningFeedback") : NULL;
    m_pfnEndPanningFeedback =
        m_hUxTheme ? (EndPanningFeedbackFn)::GetProcAddress(m_hUxTheme, "EndPanningFeedback") : NULL;
    m_pfnUpdatePanningFeedback =
        m_hUxTheme ? (UpdatePanningFeedbackFn)::GetProcAddress(m_hUxTheme, "UpdatePanningFeedback") : NULL;
}

BOOL CQelPGestureManager::GetGestureInfo(HGESTUREINFO hGestureInfo, PGESTUREINFO pGestureInfo) {
    return m_pfnGetGestureInfo ? m_pfnGetGestureInfo(hGestureInfo, pGestureInfo) : FALSE;
}

BOOL CQelPGestureManager::CloseGestureInfoHandle(HGESTUREINFO hGestureInfo) {
    return m_pfnCloseGestureInfoHandle ? m_pfnCloseGestureInfoHandle(hGestureInfo) : FALSE;
}

BOOL CQelPGestureManager::SetGestureConfig(HWND hWnd, CQelPGestureConfig& config, HANDLE hData) {
    if (m_pfnSetGestureConfig == NULL) return FALSE;
    if (!m_pfnSetGestureConfig(hWnd, 0, config.GetCount(), config.GetEntries(), sizeof(GESTURECONFIG))) return FALSE;
    ::SetPropW(hWnd, kLegacyProp, hData);
    return TRUE;
}

HANDLE CQelPGestureManager::GetLegacyData(HWND hWnd) const { return hWnd ? ::GetPropW(hWnd, kLegacyProp) : NULL; }

BOOL CQelPGestureManager::BeginPanningFeedback(HWND hWnd) {
    return m_pfnBeginPanningFeedback ? m_pfnBeginPanningFeedback(hWnd) : FALSE;
}

BOOL CQelPGestureManager::EndPanningFeedback(HWND hWnd, BOOL bAnimateBack) {
    return m_pfnEndPanningFeedback ? m_pfnEndPanningFeedback(hWnd, bAnimateBack) : FALSE;
}

BOOL CQelPGestureManager::UpdatePanningFeedback(HWND hWnd, LONG x, LONG y, BOOL fInInertia) {
    return m_pfnUpdatePanningFeedback ? m_pfnUpdatePanningFeedback(hWnd, x, y, fInInertia) : FALSE;
}
