// The application's name: see ApplicationName.h.
#include <windows.h>

#include <afxwin.h>

#include "ApplicationName.h"

CString ApplicationName() {
    CString name = AfxGetAppName();
    if (!name.IsEmpty()) return name;
    wchar_t path[MAX_PATH] = {0};
    DWORD length = ::GetModuleFileNameW(NULL, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return name;
    const wchar_t* base = path;
    for (const wchar_t* p = path; *p; ++p)
        if (*p == L'\\' || *p == L'/') base = p + 1;
    name = base;
    int dot = name.ReverseFind(L'.');
    if (dot > 0) name = name.Left(dot);
    return name;
}
