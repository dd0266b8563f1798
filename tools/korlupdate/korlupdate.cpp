// Stand-in for the updater program "korlupdate.exe" that the console starts
// from its update announcement: it writes a marker file "korlupdate.marker"
// into its current directory, holding its command line and that directory
// (UTF-8, one per line), and ends.
#include <windows.h>

#include <cstdio>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    wchar_t dir[MAX_PATH] = L"";
    GetCurrentDirectoryW(MAX_PATH, dir);
    char narrowLine[4096] = "", narrowDir[MAX_PATH * 3] = "";
    WideCharToMultiByte(CP_UTF8, 0, GetCommandLineW(), -1, narrowLine, sizeof narrowLine, nullptr, nullptr);
    WideCharToMultiByte(CP_UTF8, 0, dir, -1, narrowDir, sizeof narrowDir, nullptr, nullptr);
    FILE* marker = _wfopen(L"korlupdate.marker", L"wb");
    if (!marker) return 1;
    fprintf(marker, "%s\n%s\n", narrowLine, narrowDir);
    fclose(marker);
    return 0;
}
