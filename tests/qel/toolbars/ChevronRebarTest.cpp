// The chevron's rebar flag: set for a toolbar whose parent window is a
// CReBar of the class library (the looks draw such a chevron in the rebar's
// manner), clear for a bar in the library's own rebar control bar or in any
// other window.
#include <afxext.h>
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CCustomizeButton.h"
#include "CQelPReBar.h"
#include "CQelPToolBar.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace chevron_rebar {

// The class library's rebar as a plain child window.
class PlainReBar : public CReBar {
public:
    BOOL Make(CWnd* pParent) {
        return CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 40), pParent, 0xE805);
    }
};

TEST(ChevronRebar, TheRebarFlagFollowsAClassLibraryRebarParentOnly) {
    ToolbarTestState state;
    TestWindow host(0, true);
    PlainReBar plainRebar;
    ASSERT_TRUE(plainRebar.Make(host.Wnd()));
    CQelPReBar libraryRebar;
    ASSERT_TRUE(libraryRebar.Create(host.Wnd()));
    const struct {
        const char* parent;
        CWnd* pParent;
        BOOL bInRebar;
    } cases[] = {
        {"a class library CReBar", &plainRebar, TRUE},
        {"the library's rebar bar", &libraryRebar, FALSE},
        {"a plain window", host.Wnd(), FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parent);
        CQelPToolBar bar;
        ASSERT_TRUE(bar.Create(c.pParent, WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
        bar.EnableCustomizeButton(TRUE, 0x9AFF, L"自定义...");
        ASSERT_NE(nullptr, bar.GetCustomizeButton());
        EXPECT_EQ(c.bInRebar, bar.GetCustomizeButton()->m_bIsPipeStyle);
        bar.DestroyWindow();
    }
}

}  // namespace chevron_rebar
