// A plain window for tests that need a real window handle (a frame, a dialog
// or an owner stand-in), destroyed with the object, and a scope that makes a
// window the application's main window.
//
// Under Wine without a window manager, hiding or destroying a visible
// top-level window waits two seconds for the X server; a visible test window
// is therefore a child window with a caption and border (so it has a
// non-client area to paint) of one visible host window that lives as long as
// the test program.
#pragma once
#include <afxwin.h>

class TestWindow {
public:
    // A hidden top-level window of a private class with the default window
    // procedure, or with `visible` a visible captioned child of the host;
    // exStyle is added to its extended style.
    explicit TestWindow(DWORD exStyle = 0, bool visible = false);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND Hwnd() const { return hwnd_; }
    // A temporary window object for the handle.
    CWnd* Wnd() const { return CWnd::FromHandle(hwnd_); }

private:
    HWND hwnd_;
};

// A visible top-level popup window object (a class-library CWnd of a class
// registered by AfxRegisterWndClass) for controls that want a parent window
// object of their own, at x, y with the size cx x cy; destroyed with the
// object.
class PopupHost : public CWnd {
public:
    explicit PopupHost(int x = 0, int y = 0, int cx = 400, int cy = 300);
    ~PopupHost() override;
};

// Makes pWnd the main window of the application thread for the scope; in a
// test program without an application object it makes one for the scope.
class MainWindowScope {
public:
    explicit MainWindowScope(CWnd* pWnd);
    ~MainWindowScope();

private:
    CWinApp* app_ = nullptr;
    CWnd* saved_ = nullptr;
};
