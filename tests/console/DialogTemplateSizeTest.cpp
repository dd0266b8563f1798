// The window sizes of dialog templates, measured before their dialogs exist:
// each is the size the full template (controls and all) gives its window, and
// templates alike but for their controls share one measuring window.
#include <windows.h>

#include <gtest/gtest.h>
#include <vector>

#include "DialogTemplateSize.h"
#include "TestWindow.h"
#include "varnhold/resource.h"

namespace {

INT_PTR CALLBACK PlainTemplateProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// The outer size of the window the full template makes.
CSize FullTemplateSize(UINT id, HWND parent) {
    HWND window = ::CreateDialogParamW(::GetModuleHandleW(NULL), MAKEINTRESOURCEW(id), parent, &PlainTemplateProc, 0);
    if (window == NULL) return CSize(0, 0);
    CRect rect;
    ::GetWindowRect(window, &rect);
    ::DestroyWindow(window);
    return CSize(rect.Width(), rect.Height());
}

// Counts the windows this thread creates while it lives.
class WindowCreationCount {
public:
    WindowCreationCount() {
        count_ = 0;
        hook_ = ::SetWindowsHookExW(WH_CBT, &Hook, NULL, ::GetCurrentThreadId());
    }
    ~WindowCreationCount() {
        if (hook_ != NULL) ::UnhookWindowsHookEx(hook_);
    }
    WindowCreationCount(const WindowCreationCount&) = delete;
    WindowCreationCount& operator=(const WindowCreationCount&) = delete;
    bool hooked() const { return hook_ != NULL; }
    int count() const { return count_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND) ++count_;
        return ::CallNextHookEx(NULL, code, wParam, lParam);
    }
    static int count_;
    HHOOK hook_;
};
int WindowCreationCount::count_ = 0;

const UINT kPages[] = {IDD_HOME_PAGE, IDD_PORT_PAGE, IDD_URL_PAGE, IDD_IPLIST_PAGE, IDD_HELP_PAGE};

TEST(DialogTemplateSizeTest, EachSizeIsTheFullTemplatesAndMissingTemplatesAreEmpty) {
    TestWindow parent;
    // The five pages (one header), then templates of other headers: popups
    // with captions of other sizes, and a template the module does not have.
    const UINT missing = 9999;
    const std::vector<UINT> ids = {IDD_HOME_PAGE, IDD_PORT_PAGE, IDD_URL_PAGE, IDD_IPLIST_PAGE, IDD_HELP_PAGE,
                                   IDD_ADD_IP,    missing,       IDD_UPDATE,   IDD_CONNECT_LIST};
    std::vector<SIZE> sizes =
        DialogTemplateWindowSizes(::GetModuleHandleW(NULL), ids.data(), ids.size(), parent.Hwnd());
    ASSERT_EQ(ids.size(), sizes.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        CSize expected = ids[i] == missing ? CSize(0, 0) : FullTemplateSize(ids[i], parent.Hwnd());
        if (ids[i] != missing) EXPECT_GT(expected.cx, 0) << ids[i];
        EXPECT_EQ(expected, CSize(sizes[i])) << ids[i];
        EXPECT_EQ(CSize(sizes[i]), CSize(DialogTemplateWindowSize(::GetModuleHandleW(NULL), ids[i], parent.Hwnd())))
            << ids[i];
    }
}

TEST(DialogTemplateSizeTest, TemplatesAlikeButForTheirControlsShareOneMeasuringWindow) {
    TestWindow parent;
    const struct {
        std::vector<UINT> ids;
        int windows;
    } cases[] = {
        {{IDD_HOME_PAGE}, 1},
        {std::vector<UINT>(std::begin(kPages), std::end(kPages)), 1},
        {{IDD_HOME_PAGE, IDD_ADD_IP, IDD_HELP_PAGE, IDD_ADD_IP}, 2},
        {{IDD_HOME_PAGE, IDD_CONNECT_LIST, IDD_UPDATE}, 3},
    };
    for (const auto& c : cases) {
        WindowCreationCount created;
        ASSERT_TRUE(created.hooked());
        DialogTemplateWindowSizes(::GetModuleHandleW(NULL), c.ids.data(), c.ids.size(), parent.Hwnd());
        EXPECT_EQ(c.windows, created.count()) << c.ids.size() << " templates";
    }
}

}  // namespace
