// The show-all item of a short menu: its look by state (the look's show-all
// drawing and border), its tooltip naming Ctrl+Down, and a click that counts
// only on a popup menu's item bar.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPToolbarMenuButton.h"
#include "DibCanvas.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace show_all_item {

// What the look was asked to draw: the show-all state and the border states.
int g_showAllState = -1;
CRect g_showAllRect;
std::vector<int> g_borderStates;
class ShowAllLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(ShowAllLook)
public:
    void OnDrawShowAllMenuItems(CDC*, CRect rect, int nState) override {
        g_showAllState = nState;
        g_showAllRect = rect;
    }
    void OnDrawButtonBorder(CDC*, CQelPToolbarButton*, CRect rect, QelButtonState state) override {
        g_borderStates.push_back((int)state);
        g_showAllRect.UnionRect(g_showAllRect, rect);
    }
};
IMPLEMENT_DYNCREATE(ShowAllLook, RecordingVisualManager)

TEST(ShowAllItem, TheLookDrawsItByStateOnTheRectangleShrunkByOne) {
    ToolbarTestState state;
    RecordingLookScope look(RUNTIME_CLASS(ShowAllLook));
    const struct {
        BOOL highlight;
        UINT style;
        int showAllState;
        std::vector<int> borders;
    } cases[] = {
        {FALSE, 0, 0, {}},
        {TRUE, 0, 2, {2}},
        {FALSE, TBBS_PRESSED, 1, {1}},
        {FALSE, TBBS_CHECKED, 1, {1}},
        {TRUE, TBBS_PRESSED, 2, {1}},
    };
    const CRect rect(0, 0, 50, 12);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.highlight << " " << std::hex << c.style);
        CQelPShowAllButton button;
        button.m_nStyle = c.style;
        g_showAllState = -1;
        g_showAllRect.SetRectEmpty();
        g_borderStates.clear();
        DibCanvas canvas(60, 20);
        button.OnDraw(&canvas.cdc(), rect, NULL, TRUE, FALSE, c.highlight);
        EXPECT_EQ(c.showAllState, g_showAllState);
        EXPECT_EQ(c.borders, g_borderStates);
        EXPECT_EQ(CRect(1, 1, 49, 11), g_showAllRect) << "drawing and border on the rectangle shrunk by one";
    }
}

TEST(ShowAllItem, ItsTooltipNamesCtrlDownAndOutsideAMenuAClickIsNotTaken) {
    ToolbarTestState state;
    CQelPShowAllButton button;
    TOOLINFO ti = {};
    ti.cbSize = sizeof(ti);
    TestWindow host(0, true);
    ASSERT_TRUE(button.OnToolHitTest(host.Wnd(), &ti));
    ASSERT_NE(nullptr, ti.lpszText);
    const CString text(ti.lpszText);
    ::free(ti.lpszText);
    EXPECT_EQ(0u, ti.uId);
    // The control key's name is the system's ("Ctrl" on Windows, "Control"
    // under Wine); Down is the key.
    EXPECT_EQ(0, text.Find(L"扩展(")) << (LPCTSTR)text;
    EXPECT_EQ(text.GetLength() - (int)wcslen(L"+Down)"), text.Find(L"+Down)")) << (LPCTSTR)text;
    EXPECT_GT(text.GetLength(), (int)wcslen(L"扩展(+Down)")) << "the modifier's name comes first";
    EXPECT_EQ(-1, text.Find(L'%')) << "the format's placeholder is filled";
    EXPECT_FALSE(button.OnToolHitTest(host.Wnd(), NULL));

    // A click counts only on the item bar of a popup menu.
    EXPECT_FALSE(button.OnClick(host.Wnd(), FALSE));
    EXPECT_FALSE(button.OnClick(host.Wnd(), TRUE));
}

}  // namespace show_all_item
