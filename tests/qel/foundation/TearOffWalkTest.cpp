// The tear-off manager's walk over a menu once its id range is used up.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPTearOffManager.h"

namespace tearoff_walk {

CString TextAt(HMENU hMenu, int nPos) {
    wchar_t buf[128] = {};
    ::GetMenuStringW(hMenu, nPos, buf, 128, MF_BYPOSITION);
    return buf;
}

}  // namespace tearoff_walk

using namespace tearoff_walk;

// With one free id the first marked popup takes it; the next marked popup
// finds none, and the walk stops there for the whole menu: neither that popup
// nor a marked popup inside the first one is renamed.
TEST(TearOffWalk, NoFreeIdStopsTheWholeWalk) {
    CQelPTearOffManager mgr;
    ASSERT_TRUE(mgr.Initialize(300, 300));
    HMENU root = ::CreatePopupMenu();
    HMENU first = ::CreatePopupMenu();
    HMENU inner = ::CreatePopupMenu();
    ::AppendMenuW(inner, MF_STRING, 3, L"Green");
    ::AppendMenuW(first, MF_POPUP | MF_MENUBARBREAK, (UINT_PTR)inner, L"Inner");
    HMENU second = ::CreatePopupMenu();
    ::AppendMenuW(second, MF_STRING, 4, L"Blue");
    ::AppendMenuW(root, MF_POPUP | MF_MENUBARBREAK, (UINT_PTR)first, L"First");
    ::AppendMenuW(root, MF_POPUP | MF_MENUBARBREAK, (UINT_PTR)second, L"Second");

    mgr.SetupTearOffMenus(root);

    EXPECT_STREQ(
        L"\x01"
        L"300\x01"
        L"First",
        TextAt(root, 0));
    EXPECT_STREQ(L"Second", TextAt(root, 1));
    EXPECT_STREQ(L"Inner", TextAt(first, 0));
    EXPECT_EQ(1, mgr.GetUseCount(300));
    ::DestroyMenu(root);
}
