// The window navigator's own handling of the mouse and of the messages it
// keeps from its dialog: the hand over an entry and the arrow elsewhere, the
// entry under a point with its index in its own list, and every other mouse
// message and every keyboard message (up to WM_UNICHAR) swallowed.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <initializer_list>
#include <ios>

#include "AsyncKeyState.h"
#include "CQelPWindowsNavigator.h"
#include "QelGlobalData.h"

namespace {

// A navigator without a window whose entries a test places; the messages
// reach it as the host's pump would pass them.
class PlacedNavigator : public CQelPWindowsNavigator {
public:
    CQelPWindowsNavigatorObject* Add(BOOL bIsPane, const CRect& rect) {
        auto* pEntry = new CQelPWindowsNavigatorObject(bIsPane, L"Entry", NULL, NULL, NULL, FALSE);
        pEntry->m_rect = rect;
        (bIsPane ? m_arrPanes : m_arrDocuments).Add(pEntry);
        return pEntry;
    }
    BOOL Pretranslate(UINT message, WPARAM wParam, CPoint point) {
        MSG msg = {};
        msg.message = message;
        msg.wParam = wParam;
        msg.lParam = MAKELPARAM(point.x, point.y);
        return PreTranslateMessage(&msg);
    }
};

}  // namespace

TEST(WindowsNavigatorMouse, TheEntryUnderAPointIsAPaneFirstWithItsIndexInItsOwnList) {
    PlacedNavigator nav;
    nav.Add(TRUE, CRect(0, 0, 100, 20));
    CQelPWindowsNavigatorObject* pPane = nav.Add(TRUE, CRect(0, 20, 100, 40));
    nav.Add(FALSE, CRect(100, 0, 200, 20));
    CQelPWindowsNavigatorObject* pDocument = nav.Add(FALSE, CRect(100, 20, 200, 40));
    // A document entry lying over the second pane's: the pane wins.
    nav.Add(FALSE, CRect(50, 25, 150, 35));
    int nIndex = 99;
    EXPECT_EQ(pPane, nav.HitTest(60, 30, &nIndex));
    EXPECT_EQ(1, nIndex);
    EXPECT_EQ(pDocument, nav.HitTest(160, 30, &nIndex));
    EXPECT_EQ(1, nIndex);
    EXPECT_EQ(nullptr, nav.HitTest(250, 30, &nIndex));
    EXPECT_EQ(-1, nIndex);
}

TEST(WindowsNavigatorMouse, AMoveShowsTheHandOverAnEntryAndTheArrowElsewhere) {
    PlacedNavigator nav;
    nav.Add(FALSE, CRect(10, 10, 110, 30));
    const HCURSOR hHand = g_QelGlobalData.GetHandCursor();
    const HCURSOR hArrow = ::LoadCursor(NULL, IDC_ARROW);
    ASSERT_NE(hHand, hArrow);
    ::SetCursor(hArrow);
    EXPECT_TRUE(nav.Pretranslate(WM_MOUSEMOVE, 0, CPoint(50, 20)));
    EXPECT_EQ(hHand, ::GetCursor());
    EXPECT_TRUE(nav.Pretranslate(WM_MOUSEMOVE, 0, CPoint(50, 50)));
    EXPECT_EQ(hArrow, ::GetCursor());
}

// Mouse messages from the double click to the horizontal wheel and keyboard
// messages from WM_KEYDOWN to WM_UNICHAR never reach the dialog.
TEST(WindowsNavigatorMouse, OtherMouseMessagesAndEveryKeyboardMessageAreSwallowed) {
    PlacedNavigator nav;
    for (UINT message = WM_LBUTTONDBLCLK; message <= 0x20E; message++)
        EXPECT_TRUE(nav.Pretranslate(message, 0, CPoint(5, 5))) << std::hex << message;
    for (UINT message = WM_KEYDOWN; message <= 0x109; message++)
        EXPECT_TRUE(nav.Pretranslate(message, 'A', CPoint(5, 5))) << std::hex << message;
}

// The modifier keys as accelerator flags: Ctrl 8, Alt 16, both 24, and
// Shift 4 unless it is ignored.
TEST(WindowsNavigatorMouse, TheModifierKeysReadAsAcceleratorFlags) {
    const struct {
        std::initializer_list<int> keys;
        BYTE withShift, ignoringShift;
    } cases[] = {{{}, 0, 0},
                 {{VK_CONTROL}, 8, 8},
                 {{VK_MENU}, 16, 16},
                 {{VK_CONTROL, VK_MENU}, 24, 24},
                 {{VK_SHIFT}, 4, 0},
                 {{VK_CONTROL, VK_SHIFT}, 12, 8},
                 {{VK_MENU, VK_SHIFT}, 20, 16}};
    for (const auto& c : cases) {
        AsyncKeyState held(CQelPWindowsNavigator::s_pfnGetAsyncKeyState, c.keys);
        EXPECT_EQ(c.withShift, CQelPWindowsNavigator::GetModifierFlags(FALSE)) << c.keys.size();
        EXPECT_EQ(c.ignoringShift, CQelPWindowsNavigator::GetModifierFlags(TRUE)) << c.keys.size();
    }
}
