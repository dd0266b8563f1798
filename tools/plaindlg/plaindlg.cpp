// plaindlg.exe: the dialog of tools/sampledlg shown with DialogBoxParam on
// the bare system, no class library: the baseline of the start-up figure of
// tools/benchmark/startupbench. OK or Cancel ends it.
#include <windows.h>

namespace {

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
    return (int)DialogBoxParamW(instance, MAKEINTRESOURCEW(100), nullptr, DialogProc, 0) == IDOK ? 0 : 1;
}
