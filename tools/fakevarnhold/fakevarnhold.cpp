// Stand-in for a running console process "varnhold.exe". It does nothing but
// wait: terminated by the installer it ends with exit code 0; left alone it
// ends by itself with exit code 7 after the given time (default 60000 ms), so
// that a forgotten stand-in never outlives a test run.
//   varnhold.exe [lifetime in ms]
#include <windows.h>

#include <cwchar>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR cmdLine, int) {
    DWORD lifetime = 60000;
    if (cmdLine && *cmdLine) {
        unsigned long ms = wcstoul(cmdLine, nullptr, 10);
        if (ms) lifetime = ms;
    }
    Sleep(lifetime);
    return 7;
}
