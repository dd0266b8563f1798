// Without a window manager, Wine waits up to two seconds for one to release
// every managed top-level window that closes. The console's tests close
// message boxes (in this process and in the child processes they start from
// the same program), so this program's windows are left unmanaged. Done
// before main, ahead of the first window of the process.
#include <windows.h>

namespace {

struct UnmanagedWindows {
    UnmanagedWindows() {
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\AppDefaults\\test_console.exe\\X11 Driver", 0,
                            nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr))
            return;
        RegSetValueExW(key, L"Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"N"), 2 * sizeof(wchar_t));
        RegCloseKey(key);
    }
} g_unmanagedWindows;

}  // namespace
