// Stand-in for the updater program "korlupdate.exe" that the console starts
// from its update announcement: it writes a marker file "korlupdate.marker"
// into its current directory, holding its command line, that directory and
// its own program file (UTF-8, one per line), and ends.
#include <windows.h>

#include <cstdio>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    wchar_t dir[MAX_PATH] = L"";
    GetCurrentDirectoryW(MAX_PATH, dir);
    wchar_t self[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    char narrowLine[4096] = "", narrowDir[MAX_PATH * 3] = "", narrowSelf[MAX_PATH * 3] = "";
    WideCharToMultiByte(CP_UTF8, 0, GetCommandLineW(), -1, narrowLine, sizeof narrowLine, nullptr, nullptr);
    WideCharToMultiByte(CP_UTF8, 0, dir, -1, narrowDir, sizeof narrowDir, nullptr, nullptr);
    WideCharToMultiByte(CP_UTF8, 0, self, -1, narrowSelf, sizeof narrowSelf, nullptr, nullptr);
    FILE* marker = _wfopen(L"korlupdate.marker", L"wb");
    if (!marker) return 1;
    fprintf(marker, "%s\n%s\n%s\n", narrowLine, narrowDir, narrowSelf);
    fclose(marker);
    return 0;
}
