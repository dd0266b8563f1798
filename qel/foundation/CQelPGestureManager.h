// CQelPGestureManager: the one process-wide binder of the system's touch
// gesture functions (USER32) and panning-feedback functions (UxTheme). They
// are looked up by name at start-up (and again after a power resume), so the
// library runs where they do not exist: every wrapper then does nothing and
// answers FALSE. SetGestureConfig also marks the window with the property
// "QelPGestureLegacy" holding the caller's data; a window marked with a
// non-NULL value leaves every gesture to the system's default processing.
#pragma once
#include <afxwin.h>

class CQelPGestureConfig;

class CQelPGestureManager {
public:
    CQelPGestureManager();
    virtual ~CQelPGestureManager();

    // Loads the modules and binds the entry points (again).
    void BindUser32();
    void BindUxTheme();

    BOOL GetGestureInfo(HGESTUREINFO hGestureInfo, PGESTUREINFO pGestureInfo);
    BOOL CloseGestureInfoHandle(HGESTUREINFO hGestureInfo);
    BOOL SetGestureConfig(HWND hWnd, CQelPGestureConfig& config, HANDLE hData = NULL);
    // The value of the window's "QelPGestureLegacy" property.
    HANDLE GetLegacyData(HWND hWnd) const;
    BOOL BeginPanningFeedback(HWND hWnd);
    BOOL EndPanningFeedback(HWND hWnd, BOOL bAnimateBack = TRUE);
    BOOL UpdatePanningFeedback(HWND hWnd, LONG lTotalOverpanOffsetX, LONG lTotalOverpanOffsetY, BOOL fInInertia);

    typedef BOOL(WINAPI* GetGestureInfoFn)(HGESTUREINFO, PGESTUREINFO);
    typedef BOOL(WINAPI* CloseGestureInfoHandleFn)(HGESTUREINFO);
    typedef BOOL(WINAPI* SetGestureConfigFn)(HWND, DWORD, UINT, PGESTURECONFIG, UINT);
    typedef BOOL(WINAPI* GetGestureConfigFn)(HWND, DWORD, DWORD, PUINT, PGESTURECONFIG, UINT);
    typedef BOOL(WINAPI* BeginPanningFeedbackFn)(HWND);
    typedef BOOL(WINAPI* EndPanningFeedbackFn)(HWND, BOOL);
    typedef BOOL(WINAPI* UpdatePanningFeedbackFn)(HWND, LONG, LONG, BOOL);

    // The bound entry points (NULL when absent); tests put their own here.
    HMODULE m_hUser32;
    HMODULE m_hUxTheme;
    GetGestureInfoFn m_pfnGetGestureInfo;
    CloseGestureInfoHandleFn m_pfnCloseGestureInfoHandle;
    SetGestureConfigFn m_pfnSetGestureConfig;
    GetGestureConfigFn m_pfnGetGestureConfig;
    BeginPanningFeedbackFn m_pfnBeginPanningFeedback;
    EndPanningFeedbackFn m_pfnEndPanningFeedback;
    UpdatePanningFeedbackFn m_pfnUpdatePanningFeedback;
};

extern CQelPGestureManager g_gestureManager;
