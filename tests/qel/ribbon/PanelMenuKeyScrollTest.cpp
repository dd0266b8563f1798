// The keyboard in a ribbon menu taller than the screen: the row the keys
// move to is scrolled into the menu, one row at a time, as far as needed;
// the menu bar's accessibility record names the row the keys reached.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPPopupMenu.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "QelGlobalData.h"
#include "TestRibbonBar.h"

namespace {

const UINT kLongButtonID = 0x5300;
const UINT kFirstRowID = 0x5400;
const int kRows = 200;

// A button on the bar of a visible frame whose 200 sub-items open in a
// menu cut to the screen; the menu opens without animation.
class TallMenu : public testing::Test {
protected:
    void SetUp() override {
        CQelPPopupMenu::m_nAnimationType = 0;
        ASSERT_TRUE(host.IsMade());
        for (int i = 0; i < kRows; ++i) {
            CString strName;
            strName.Format(L"Row %d", i);
            button.AddSubItem(new CQelPRibbonButton(kFirstRowID + i, strName));
        }
        button.SetParentRibbonBar(&host.bar());
        button.SetRect(CRect(10, 10, 70, 60));
        ASSERT_TRUE(button.OnShowPopupMenu());
        pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, button.GetPopupMenu());
        ASSERT_NE(nullptr, pMenu);
        pBar = pMenu->GetPanelMenuBar();
        pPanel = pBar->GetPanel();
        ASSERT_EQ(kRows, pPanel->GetCount());
        ASSERT_TRUE(pPanel->IsMoreBelow()) << "the menu is cut";
    }
    void TearDown() override {
        button.ClosePopupMenu();
        CQelPPopupMenu::m_nAnimationType = nAnimation;
    }
    // The key as the menu window receives it.
    void Press(UINT nKey) { pMenu->SendMessage(WM_KEYDOWN, nKey, 0); }
    CRect Client() const {
        CRect rect;
        pBar->GetClientRect(rect);
        return rect;
    }

    int nAnimation = CQelPPopupMenu::m_nAnimationType;
    RibbonFrame host;
    CQelPRibbonButton button{kLongButtonID, L"Long"};
    CQelPRibbonPanelMenu* pMenu = NULL;
    CQelPRibbonPanelMenuBar* pBar = NULL;
    CQelPRibbonPanel* pPanel = NULL;
};

TEST_F(TallMenu, TheRowTheKeysReachIsScrolledIntoTheMenu) {
    struct Case {
        UINT nKey;
        int nRow;  // the row highlighted afterwards
        const char* what;
    } cases[] = {
        {VK_END, kRows - 1, "End reaches the last row"},
        {VK_UP, kRows - 2, "Up moves to the row above, shown already"},
        {VK_END, kRows - 1, "End again"},
        {VK_HOME, 0, "Home goes back to the first"},
        {VK_UP, kRows - 1, "Up from the first wraps to the last"},
        {VK_DOWN, 0, "Down from the last wraps to the first"},
    };
    const int cyRow = pPanel->GetElement(0)->GetRect().Height();
    ASSERT_GT(cyRow, 0);
    // Rows already shown move nothing.
    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_EQ(pPanel->GetElement(1), pPanel->GetHighlighted());
    EXPECT_EQ(0, pPanel->GetFirstVisibleElement());
    for (const Case& c : cases) {
        const int nFirstBefore = pPanel->GetFirstVisibleElement();
        Press(c.nKey);
        ASSERT_TRUE(::IsWindow(pMenu->GetSafeHwnd())) << c.what;
        CQelPBaseRibbonElement* pRow = pPanel->GetElement(c.nRow);
        EXPECT_EQ(pRow, pPanel->GetHighlighted()) << c.what;
        const CRect rectRow = pRow->GetRect();
        const CRect rectClient = Client();
        EXPECT_GE(rectRow.top, rectClient.top) << c.what;
        EXPECT_LE(rectRow.bottom, rectClient.bottom) << c.what;
        if (c.nRow == 0) {
            EXPECT_EQ(0, pPanel->GetFirstVisibleElement()) << c.what;
        } else if (c.nRow == kRows - 1) {
            // Scrolled no further than needed: the row stands at the bottom.
            EXPECT_GT(rectRow.bottom, rectClient.bottom - cyRow) << c.what;
            EXPECT_FALSE(pPanel->IsMoreBelow()) << c.what;
        } else {
            EXPECT_EQ(nFirstBefore, pPanel->GetFirstVisibleElement()) << c.what;
        }
    }
}

// The accessibility events raised through the display record, with the
// name the menu bar's record held when each was raised.
struct NamedFocusEvents {
    static std::vector<CString>& Names() {
        static std::vector<CString> names;
        return names;
    }
    static void WINAPI Record(DWORD event, HWND hwnd, LONG, LONG) {
        CQelPRibbonPanelMenuBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenuBar, CWnd::FromHandlePermanent(hwnd));
        if (event == EVENT_OBJECT_FOCUS && pBar != NULL) Names().push_back(pBar->m_AccData.m_strAccName);
    }
    void(WINAPI* saved)(DWORD, HWND, LONG, LONG) = g_QelGlobalData.pfnNotifyWinEvent;
    BOOL savedSupport = g_QelGlobalData.bAccessibilitySupport;
    NamedFocusEvents() {
        Names().clear();
        g_QelGlobalData.pfnNotifyWinEvent = Record;
        g_QelGlobalData.bAccessibilitySupport = TRUE;
    }
    ~NamedFocusEvents() {
        g_QelGlobalData.pfnNotifyWinEvent = saved;
        g_QelGlobalData.bAccessibilitySupport = savedSupport;
    }
};

TEST_F(TallMenu, TheFocusEventFindsTheBarsRecordFilledForTheRowReached) {
    NamedFocusEvents events;
    Press(VK_DOWN);
    Press(VK_DOWN);
    Press(VK_END);
    EXPECT_EQ((std::vector<CString>{L"Row 0", L"Row 1", L"Row 199"}), NamedFocusEvents::Names());
}

}  // namespace
