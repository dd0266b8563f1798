// The library gallery (tools/gallery) as a user meets it: the program started
// in a look, its File title pressed with the mouse itself (SendInput), the
// menu seen to stay open, and the screenshots of the README taken
// (docs/screenshots/library-<theme>.png, library-25-menu.png).
#include <windows.h>

#include <gtest/gtest.h>
#include <string>

#include "ChildProcess.h"
#include "MouseClicks.h"
#include "Scenario.h"

namespace {

const UINT kGalleryMenuBarId = 0xE806;  // the frame's own menu bar

struct GalleryWindowSearch {
    DWORD processId;
    const wchar_t* className;  // null: any class
    const wchar_t* caption;    // null: any caption
    HWND found;
};

BOOL CALLBACK MatchVisibleGalleryWindow(HWND hwnd, LPARAM lParam) {
    GalleryWindowSearch* search = reinterpret_cast<GalleryWindowSearch*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(hwnd, &processId);
    if (processId != search->processId || !IsWindowVisible(hwnd)) return TRUE;
    wchar_t text[128] = L"";
    if (search->className != nullptr) {
        GetClassNameW(hwnd, text, 128);
        if (lstrcmpW(text, search->className) != 0) return TRUE;
    }
    if (search->caption != nullptr) {
        GetWindowTextW(hwnd, text, 128);
        if (lstrcmpW(text, search->caption) != 0) return TRUE;
    }
    search->found = hwnd;
    return FALSE;
}

HWND FindGalleryWindow(DWORD processId, const wchar_t* className, const wchar_t* caption) {
    GalleryWindowSearch search = {processId, className, caption, nullptr};
    EnumWindows(MatchVisibleGalleryWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

BOOL CALLBACK MatchGalleryMenuBar(HWND hwnd, LPARAM lParam) {
    if (GetDlgCtrlID(hwnd) != (int)kGalleryMenuBarId || !IsWindowVisible(hwnd)) return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hwnd;
    return FALSE;
}

// Polls `condition` every 50 ms for up to maxMs: the gallery runs in a
// process of its own, so there is nothing of this thread to pump.
template <class Condition>
bool WaitForGallery(Condition condition, DWORD maxMs) {
    DWORD start = GetTickCount();
    for (;;) {
        if (condition()) return true;
        if (GetTickCount() - start >= maxMs) return false;
        Sleep(50);
    }
}

// The gallery started in one look; the frame, its menu bar and its popup
// menus as found from outside.
class Gallery {
public:
    explicit Gallery(int theme, const std::wstring& options = L"")
        : process_(Quote(BuildPath(L"tools\\gallery\\gallery.exe")) + L" --theme " + std::to_wstring(theme) + options,
                   L"") {}
    bool started() const { return process_.started(); }
    DWORD id() const { return process_.id(); }

    HWND WaitForFrame() {
        WaitForGallery([&] { return (frame_ = FindGalleryWindow(id(), nullptr, L"Library gallery")) != nullptr; },
                       20000);
        return frame_;
    }
    HWND MenuBar() const {
        HWND bar = nullptr;
        EnumChildWindows(frame_, MatchGalleryMenuBar, reinterpret_cast<LPARAM>(&bar));
        return bar;
    }
    bool MenuOpen() const { return FindGalleryWindow(id(), L"QelPPopupMenu", nullptr) != nullptr; }
    // A point well inside the first title ("File"): the titles start right
    // after the bar's gripper, and "File" is wider than 30 pixels.
    POINT FileTitlePoint() const {
        RECT bar = {};
        GetWindowRect(MenuBar(), &bar);
        return POINT{bar.left + 24, (bar.top + bar.bottom) / 2};
    }
    RECT FrameRect() const {
        RECT rect = {};
        GetWindowRect(frame_, &rect);
        return rect;
    }

private:
    ChildProcess process_;
    HWND frame_ = nullptr;
};

std::wstring ScreenshotPath(const std::wstring& name) { return SourcePath(L"docs\\screenshots\\" + name); }

}  // namespace

// The gallery in one theme (the parameter).
class LibraryGallery : public ::testing::TestWithParam<int> {};

// A real click on the File title opens its menu, which stays open after the
// button is released; a second click on the title closes it.
TEST_P(LibraryGallery, ARealClickOnTheFileTitleOpensItsMenuAndKeepsItOpen) {
    const int theme = GetParam();
    // The mouse rests away from where the frame appears (an earlier case
    // leaves it on a title).
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    Gallery gallery(theme);
    ASSERT_TRUE(gallery.started());
    HWND frame = gallery.WaitForFrame();
    ASSERT_NE(nullptr, frame) << "the gallery's frame never appeared";
    ASSERT_NE(nullptr, gallery.MenuBar()) << "the frame has no menu bar";
    SetWindowPos(frame, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    const std::wstring name = L"library-" + std::to_wstring(theme);
    EXPECT_TRUE(SaveWindowPng(frame, ScreenshotPath(name + L".png")));
    EXPECT_FALSE(gallery.MenuOpen());

    POINT title = gallery.FileTitlePoint();
    ASSERT_EQ(gallery.MenuBar(), WindowFromPoint(title));
    ClickScreenAt(title);
    ASSERT_TRUE(WaitForGallery([&] { return gallery.MenuOpen(); }, 3000)) << "the click opened no menu";
    Sleep(1000);  // a menu closed by the end of the click would be gone by now
    EXPECT_TRUE(gallery.MenuOpen()) << "the menu closed after the click";
    if (theme == 25) {
        EXPECT_TRUE(SaveScreenPng(gallery.FrameRect(), ScreenshotPath(name + L"-menu.png")));
    }

    ClickScreenAt(title);
    EXPECT_TRUE(WaitForGallery([&] { return !gallery.MenuOpen(); }, 3000)) << "the second click left the menu open";
}

INSTANTIATE_TEST_SUITE_P(Themes, LibraryGallery, ::testing::Values(25, 17),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Theme" + std::to_string(info.param);
                         });

// With --menu the gallery opens its File menu by itself once it is shown.
TEST(LibraryGalleryOptions, TheMenuOptionOpensTheFileMenu) {
    Gallery gallery(25, L" --menu");
    ASSERT_TRUE(gallery.started());
    ASSERT_NE(nullptr, gallery.WaitForFrame()) << "the gallery's frame never appeared";
    EXPECT_TRUE(WaitForGallery([&] { return gallery.MenuOpen(); }, 5000)) << "no menu opened";
}
