// The Unix processes behind Wine's: see UnixProcesses.h.
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "UnixProcesses.h"

std::string ReadProcFile(const std::string& unixPath) {
    std::wstring path = L"Z:";
    for (char c : unixPath) path += c == '/' ? L'\\' : (wchar_t)(unsigned char)c;
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE) return std::string();
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, NULL) && got > 0) bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
}

std::vector<int> UnixProcesses() {
    std::vector<int> pids;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(L"Z:\\proc\\*", &found);
    if (search == INVALID_HANDLE_VALUE) return pids;
    do {
        int pid = _wtoi(found.cFileName);
        if (pid > 0) pids.push_back(pid);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return pids;
}

std::string Comm(int pid) {
    std::string comm = ReadProcFile("/proc/" + std::to_string(pid) + "/comm");
    while (!comm.empty() && (comm.back() == '\n' || comm.back() == '\r')) comm.pop_back();
    return comm;
}

bool EnvironHas(int pid, const std::string& entry) {
    std::string env = ReadProcFile("/proc/" + std::to_string(pid) + "/environ");
    for (size_t at = 0; at < env.size();) {
        size_t end = env.find('\0', at);
        if (end == std::string::npos) end = env.size();
        if (env.compare(at, end - at, entry) == 0) return true;
        at = end + 1;
    }
    return false;
}

double StatusKilobytes(int pid, const char* field) {
    std::string status = ReadProcFile("/proc/" + std::to_string(pid) + "/status");
    std::string key = std::string("\n") + field + ":";
    size_t at = status.find(key);
    if (at == std::string::npos) return -1;
    return strtod(status.c_str() + at + key.size(), NULL);
}

int OwnUnixProcess() {
    static int own = -1;
    if (own >= 0) return own;
    own = 0;
    // A small file named after this process, mapped for the program's life.
    wchar_t folder[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, folder);
    wchar_t name[64];
    swprintf(name, 64, L"unixself-%lu-%lu.map", GetCurrentProcessId(), GetTickCount());
    std::wstring path = std::wstring(folder) + name;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, NULL,
                              CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE, NULL);
    if (file == INVALID_HANDLE_VALUE) return own;
    char page[4096] = {1};
    DWORD written = 0;
    WriteFile(file, page, sizeof page, &written, NULL);
    HANDLE mapping = CreateFileMappingW(file, NULL, PAGE_READONLY, 0, 0, NULL);
    if (mapping == NULL || MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0) == NULL) return own;
    std::string marker;
    for (const wchar_t* c = name; *c; ++c) marker += (char)*c;
    for (int pid : UnixProcesses()) {
        if (ReadProcFile("/proc/" + std::to_string(pid) + "/maps").find(marker) != std::string::npos) {
            own = pid;
            break;
        }
    }
    return own;
}
