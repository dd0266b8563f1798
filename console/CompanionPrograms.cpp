// The programs the console starts: see CompanionPrograms.h.
#include <vector>

#include "CompanionPrograms.h"
#include "ConsoleSeams.h"

std::wstring ConsoleProgramFolder() {
    const wchar_t* seam = Seams().programFolder;
    if (seam != NULL && *seam) return seam;
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        DWORD length = ::GetModuleFileNameW(NULL, path.data(), (DWORD)path.size());
        if (length == 0) return L".";
        if (length < path.size()) break;
        path.resize(path.size() * 2);
    }
    std::wstring folder(path.data());
    size_t slash = folder.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring(L".") : folder.substr(0, slash);
}

std::wstring CompanionProgramPath(const wchar_t* name) { return ConsoleProgramFolder() + L"\\" + name; }

std::wstring CurrentFolderProgramPath(const wchar_t* name) {
    std::vector<wchar_t> folder(MAX_PATH);
    DWORD length = ::GetCurrentDirectoryW((DWORD)folder.size(), folder.data());
    if (length >= folder.size()) {
        folder.resize(length + 1);
        length = ::GetCurrentDirectoryW((DWORD)folder.size(), folder.data());
    }
    if (length == 0 || length >= folder.size()) return std::wstring(L".\\") + name;
    std::wstring path(folder.data(), length);
    if (path.back() != L'\\') path += L'\\';
    return path + name;
}

std::wstring UpdaterProgramPath() {
    {
        std::wstring installed = CurrentFolderProgramPath(L"korlupdate.exe");
        const DWORD attributes = ::GetFileAttributesW(installed.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return installed;
    }
    return CompanionProgramPath(L"korlupdate.exe");
}

BOOL StartProgramAt(const std::wstring& path, const wchar_t* commandLine, const wchar_t* currentDirectory,
                    const STARTUPINFOW* startup, PROCESS_INFORMATION* process) {
    // CreateProcess may write into the command line.
    std::vector<wchar_t> line(commandLine, commandLine + wcslen(commandLine) + 1);
    STARTUPINFOW defaults = {};
    defaults.cb = sizeof defaults;
    STARTUPINFOW info = startup != NULL ? *startup : defaults;
    PROCESS_INFORMATION started = {};
    if (!::CreateProcessW(path.c_str(), line.data(), NULL, NULL, FALSE, 0, NULL, currentDirectory, &info, &started))
        return FALSE;
    if (process != NULL) {
        *process = started;
    } else {
        ::CloseHandle(started.hThread);
        ::CloseHandle(started.hProcess);
    }
    return TRUE;
}
