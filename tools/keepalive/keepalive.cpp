// Keeps the Wine prefix's session alive for a whole test run: Wine ends its
// services and driver host when the last ordinary process exits, and a test
// process that starts them hands its own output pipes to them. Started once,
// with its output on /dev/null, it runs until the named event is set or the
// wineserver is killed.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, L"Local\\VarnholdKeepAliveStop");
    if (!stop) return 1;
    WaitForSingleObject(stop, INFINITE);
    CloseHandle(stop);
    return 0;
}
