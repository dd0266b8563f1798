// The shutdown trace: see ShutdownTrace.h.
#include <windows.h>

#include <cstring>
#include <string>

#include "ShutdownTrace.h"

const wchar_t kShutdownTraceFile[] = L"shutdown.trace";

void TraceShutdown(const char* line) {
    // Appending writes land at the end even when several threads trace at
    // once. OPEN_EXISTING: without the file there is no trace.
    HANDLE file = ::CreateFileW(kShutdownTraceFile, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return;
    std::string text = std::string(line) + "\r\n";
    DWORD written = 0;
    ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, NULL);
    ::CloseHandle(file);
}
