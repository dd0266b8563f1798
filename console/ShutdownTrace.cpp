// The shutdown trace: see ShutdownTrace.h.
#include <windows.h>

#include <cstring>
#include <string>

#include "ShutdownTrace.h"

void TraceShutdown(const char* line) {
    wchar_t path[MAX_PATH];
    DWORD length = ::GetEnvironmentVariableW(L"VARNHOLD_SHUTDOWN_TRACE", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    // Appending writes land at the end even when several threads trace at once.
    HANDLE file = ::CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return;
    std::string text = std::string(line) + "\r\n";
    DWORD written = 0;
    ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, NULL);
    ::CloseHandle(file);
}
