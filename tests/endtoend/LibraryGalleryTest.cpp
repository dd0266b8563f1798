// The library gallery (tools/gallery) as a user meets it: the program started
// in a look, its File title pressed with the mouse itself (SendInput), the
// menu seen to stay open, and the screenshots of the README taken
// (docs/screenshots/library-<theme>.png, library-25-menu.png); then each of
// its other pages started in theme 25 and another look, used with the real
// mouse as a user would (a grid header clicked, the planner's view switched,
// a chart point hovered) and pictured (library-<page>-<theme>.png).
#include <windows.h>

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <windowsx.h>

#include "../../tools/gallery/GalleryQuestions.h"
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
    // The page's answer to a question (GalleryQuestions.h), -1 when it gave
    // none.
    LRESULT Ask(GalleryQuestion question, int thing) const {
        DWORD_PTR answer = (DWORD_PTR)-1;
        if (!SendMessageTimeoutW(frame_, WM_GALLERY_QUESTION, question, thing, SMTO_ABORTIFHUNG, 5000, &answer))
            return -1;
        return (LRESULT)answer;
    }
    // The screen point of a thing of the page; false when the page has none.
    bool PointOf(int thing, POINT& pt) const {
        const LRESULT answer = Ask(GalleryAskPoint, thing);
        if (answer == -1) return false;
        pt = POINT{GET_X_LPARAM(answer), GET_Y_LPARAM(answer)};
        return true;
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

namespace {

// A page of the gallery in a look.
struct PageCase {
    const wchar_t* page;
    int theme;
};

std::string PageCaseName(const ::testing::TestParamInfo<PageCase>& info) {
    std::string name;
    for (const wchar_t* p = info.param.page; *p != 0; ++p) name += (char)*p;
    name[0] = (char)toupper(name[0]);
    return name + "Theme" + std::to_string(info.param.theme);
}

// The gallery started on a page, its frame found, brought to the front and
// kept there.
class GalleryPageTest : public ::testing::TestWithParam<PageCase> {
protected:
    void SetUp() override {
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
        gallery_.reset(new Gallery(GetParam().theme, std::wstring(L" --page ") + GetParam().page));
        ASSERT_TRUE(gallery_->started());
        frame_ = gallery_->WaitForFrame();
        ASSERT_NE(nullptr, frame_) << "the page's frame never appeared";
        SetWindowPos(frame_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    // Saves the frame as docs/screenshots/library-<page>[-<what>]-<theme>.png.
    void Picture(const wchar_t* what = nullptr) {
        std::wstring name = std::wstring(L"library-") + GetParam().page;
        if (what != nullptr) name += std::wstring(L"-") + what;
        name += L"-" + std::to_wstring(GetParam().theme) + L".png";
        EXPECT_TRUE(SaveWindowPng(frame_, ScreenshotPath(name))) << "the picture was not saved";
    }
    // Clicks the page's thing with the mouse; false when the page has none.
    bool Click(int thing) {
        POINT pt = {};
        if (!gallery_->PointOf(thing, pt)) return false;
        ClickScreenAt(pt);
        return true;
    }
    LRESULT State(int thing) const { return gallery_->Ask(GalleryAskState, thing); }
    // Waits up to 3 s for the thing's state to become the value.
    bool WaitForState(int thing, LRESULT value) {
        return WaitForGallery([&] { return State(thing) == value; }, 3000);
    }

    std::unique_ptr<Gallery> gallery_;
    HWND frame_ = nullptr;
};

// A key pressed and released through the input queue.
void PressKey(WORD key) {
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = key;
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

// The ribbon: Home is shown first; a click on the View tab shows View; in
// theme 25 a click on the gallery's menu button drops the gallery down,
// Escape closes it, a click on the application button opens the backstage
// view, and once Escape has closed that the View tab answers a click again.
class GalleryRibbonPage : public GalleryPageTest {};

TEST_P(GalleryRibbonPage, TabsTheGalleryAndTheApplicationButtonAnswerClicks) {
    EXPECT_EQ(0, State(GalleryRibbonActiveCategory)) << "the ribbon starts on another category than Home";
    Picture();
    ASSERT_TRUE(Click(GalleryRibbonTab + 1)) << "the ribbon shows no View tab";
    EXPECT_TRUE(WaitForState(GalleryRibbonActiveCategory, 1)) << "the click on View did not show it";
    if (GetParam().theme != 25) return;
    Picture(L"view");
    ASSERT_TRUE(Click(GalleryRibbonTab + 0));
    ASSERT_TRUE(WaitForState(GalleryRibbonActiveCategory, 0));
    ASSERT_TRUE(Click(GalleryRibbonGalleryMenu)) << "the gallery shows no menu button";
    EXPECT_TRUE(WaitForState(GalleryRibbonGalleryOpen, 1)) << "the gallery did not drop down";
    EXPECT_TRUE(SaveScreenPng(gallery_->FrameRect(), ScreenshotPath(L"library-ribbon-gallery-25.png")));
    // Escape closes the popup; the application button opens the backstage.
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(WaitForState(GalleryRibbonGalleryOpen, 0)) << "Escape left the gallery open";
    ASSERT_TRUE(Click(GalleryRibbonApplicationButton)) << "the ribbon has no application button";
    EXPECT_TRUE(WaitForState(GalleryRibbonBackstageOpen, 1)) << "the application button opened no backstage view";
    Picture(L"backstage");
    // Escape closes it and gives the ribbon back whole: its tabs take clicks again.
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(WaitForState(GalleryRibbonBackstageOpen, 0)) << "Escape left the backstage view open";
    ASSERT_TRUE(Click(GalleryRibbonTab + 1));
    EXPECT_TRUE(WaitForState(GalleryRibbonActiveCategory, 1)) << "after the backstage view a click on View missed it";
}

INSTANTIATE_TEST_SUITE_P(Looks, GalleryRibbonPage, ::testing::Values(PageCase{L"ribbon", 25}, PageCase{L"ribbon", 13}),
                         PageCaseName);

// The grid: grouped by zone and sorted by host, the ports inside a group are
// in no order; a click on the Port header sorts them rising, a second click
// falling.
class GalleryGridPage : public GalleryPageTest {};

TEST_P(GalleryGridPage, AClickOnThePortHeaderSortsThePortsInsideEachGroup) {
    Picture();
    EXPECT_EQ(0, State(GalleryGridPortOrder));
    ASSERT_TRUE(Click(GalleryGridPortHeader)) << "the page shows no Port header";
    EXPECT_TRUE(WaitForState(GalleryGridPortOrder, 1)) << "the first click left the ports unsorted";
    if (GetParam().theme == 25) Picture(L"sorted");
    // A second click, not the second half of a double click: a user who
    // turns the order clicks again after a moment.
    ::Sleep(::GetDoubleClickTime() + 100);
    ASSERT_TRUE(Click(GalleryGridPortHeader));
    EXPECT_TRUE(WaitForState(GalleryGridPortOrder, -1)) << "the second click did not turn the order";
}

INSTANTIATE_TEST_SUITE_P(Looks, GalleryGridPage, ::testing::Values(PageCase{L"grid", 25}, PageCase{L"grid", 17}),
                         PageCaseName);

// The planner: the week is shown first; the Day and Month buttons switch it.
class GalleryPlannerPage : public GalleryPageTest {};

TEST_P(GalleryPlannerPage, TheViewButtonsSwitchThePlannersView) {
    EXPECT_EQ(2, State(GalleryPlannerView)) << "the page starts in another view than the week";
    Picture(L"week");
    ASSERT_TRUE(Click(GalleryPlannerDayButton)) << "the page shows no Day button";
    EXPECT_TRUE(WaitForState(GalleryPlannerView, 0)) << "the Day button did not show the day";
    Picture(L"day");
    ASSERT_TRUE(Click(GalleryPlannerMonthButton));
    EXPECT_TRUE(WaitForState(GalleryPlannerView, 3)) << "the Month button did not show the month";
    Picture(L"month");
}

INSTANTIATE_TEST_SUITE_P(Looks, GalleryPlannerPage,
                         ::testing::Values(PageCase{L"planner", 25}, PageCase{L"planner", 5}), PageCaseName);

// The charts: the mouse resting on a point of the line chart shows a tooltip
// headed with the point's series (its X and Y values below the heading are
// in the picture).
class GalleryChartsPage : public GalleryPageTest {};

// The text of a visible tooltip window of the process, empty when none shows.
std::wstring ShownTooltipText(DWORD processId) {
    HWND tip = FindGalleryWindow(processId, L"tooltips_class32", nullptr);
    if (tip == nullptr) return L"";
    wchar_t text[256] = L"";
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(tip, WM_GETTEXT, 256, (LPARAM)text, SMTO_ABORTIFHUNG, 2000, &copied);
    return text;
}

TEST_P(GalleryChartsPage, TheMouseOnALinePointShowsItsSeriesInATooltip) {
    Picture();
    POINT pt = {};
    ASSERT_TRUE(gallery_->PointOf(GalleryChartLinePoint, pt)) << "the line chart has no fourth point";
    SetCursorPos(pt.x - 3, pt.y);
    MoveMouseTo(pt);
    std::wstring text;
    EXPECT_TRUE(WaitForGallery([&] { return (text = ShownTooltipText(gallery_->id())) == L"Connections"; }, 4000))
        << "the tooltip shows \"" << std::string(text.begin(), text.end()) << "\"";
    if (GetParam().theme == 25)
        EXPECT_TRUE(SaveScreenPng(gallery_->FrameRect(), ScreenshotPath(L"library-charts-tip-25.png")));
}

INSTANTIATE_TEST_SUITE_P(Looks, GalleryChartsPage, ::testing::Values(PageCase{L"charts", 25}, PageCase{L"charts", 13}),
                         PageCaseName);

// The gauges: a press at the top of the knob's dial turns the knob to the
// middle of its scale (0 to 100, swept from 225 to -45 degrees).
class GalleryGaugesPage : public GalleryPageTest {};

TEST_P(GalleryGaugesPage, APressAtTheTopOfTheKnobTurnsItToTheMiddleOfItsScale) {
    Picture();
    EXPECT_EQ(40, State(GalleryGaugesKnobValue)) << "the knob starts at another value than 40";
    ASSERT_TRUE(Click(GalleryGaugesKnobTop)) << "the page shows no knob";
    LRESULT value = -1;
    EXPECT_TRUE(WaitForGallery([&] { return std::abs((value = State(GalleryGaugesKnobValue)) - 50) <= 1; }, 3000))
        << "the knob reads " << value << " after the press";
}

INSTANTIATE_TEST_SUITE_P(Looks, GalleryGaugesPage, ::testing::Values(PageCase{L"gauges", 25}, PageCase{L"gauges", 17}),
                         PageCaseName);

// The panes: the outlook bar, the tasks pane, the caption bar and the tool
// box; a click on the outlook bar's Hosts button shows its page.
class GalleryPanesPage : public GalleryPageTest {};

TEST_P(GalleryPanesPage, AClickOnAnOutlookPageButtonShowsItsPage) {
    EXPECT_EQ(0, State(GalleryPanesOutlookActivePage)) << "the outlook bar starts on another page than Rules";
    Picture();
    ASSERT_TRUE(Click(GalleryPanesOutlookPage + 1)) << "the outlook bar shows no Hosts button";
    EXPECT_TRUE(WaitForState(GalleryPanesOutlookActivePage, 1)) << "the click on Hosts did not show its page";
    if (GetParam().theme == 25) Picture(L"hosts");
}

INSTANTIATE_TEST_SUITE_P(Looks, GalleryPanesPage, ::testing::Values(PageCase{L"panes", 25}, PageCase{L"panes", 13}),
                         PageCaseName);

// The dialogs: a property sheet whose second tab a click shows, the month
// calendar and the date-time control.
class GalleryDialogsPage : public GalleryPageTest {};

TEST_P(GalleryDialogsPage, AClickOnTheSheetsSecondTabShowsItsPage) {
    EXPECT_EQ(0, State(GalleryDialogsSheetActivePage)) << "the sheet starts on another page than General";
    Picture();
    ASSERT_TRUE(Click(GalleryDialogsSheetTab + 1)) << "the sheet shows no Alerts tab";
    EXPECT_TRUE(WaitForState(GalleryDialogsSheetActivePage, 1)) << "the click on Alerts did not show its page";
    if (GetParam().theme == 25) Picture(L"alerts");
}

INSTANTIATE_TEST_SUITE_P(Looks, GalleryDialogsPage,
                         ::testing::Values(PageCase{L"dialogs", 25}, PageCase{L"dialogs", 17}), PageCaseName);

}  // namespace
