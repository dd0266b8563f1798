// The switch: layout of track and thumb, keys by direction, embedded size,
// the disabled look, clicks and accessibility.
#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>

#include "CQelPSwitchImpl.h"
#include "RecordingGraphicsManager.h"

TEST(Switch, LayoutOfAnOffSwitch) {
    CQelPSwitchImpl g;
    g.SetRect(CQelPRect(0, 0, 60, 20));
    CQelPRect track, label, thumb;
    double m = 0.0, t = 0.0;
    g.GetLayout(track, label, thumb, m, t);
    EXPECT_EQ(CQelPRect(0.5, 0.5, 59.5, 19.5), track);
    EXPECT_DOUBLE_EQ(2.0 * 19.0 / 3.0, t);
    EXPECT_DOUBLE_EQ(t / 6.0, m);  // max(2, t/6)
    EXPECT_DOUBLE_EQ(0.5, thumb.left);
    EXPECT_DOUBLE_EQ(0.5 + t, thumb.right);
    EXPECT_DOUBLE_EQ(thumb.right + 1.0, label.left);
    EXPECT_DOUBLE_EQ(59.5 - m, label.right);

    RecordingGraphicsManager gm;
    g.OnDraw(&gm, g.GetRect(), 2);
    // Style 0: background, outline, the state's fill, then the thumb.
    EXPECT_EQ(
        (std::vector<std::string>{"FillRectangle", "DrawRectangle", "FillRectangle", "FillRectangle", "DrawRectangle"}),
        gm.Names());
    EXPECT_EQ(RGB(192, 192, 192), gm.Find("FillRectangle", 1)->colors[0]);  // off
    g.SetOn(TRUE);
    g.GetLayout(track, label, thumb, m, t);
    EXPECT_DOUBLE_EQ(59.5 - t, thumb.left);
    EXPECT_DOUBLE_EQ(thumb.left - 1.0, label.right);
}

TEST(Switch, KeysFollowTheDirection) {
    struct Case {
        CQelPRect rect;
        UINT key;
        BOOL startOn;
        BOOL handled;
        BOOL on;
    } cases[] = {
        {CQelPRect(0, 0, 20, 60), VK_DOWN, FALSE, TRUE, TRUE},     // vertical: down switches on
        {CQelPRect(0, 0, 20, 60), VK_RIGHT, FALSE, FALSE, FALSE},  // not along a vertical switch
        {CQelPRect(0, 0, 20, 60), VK_UP, TRUE, TRUE, FALSE},
        {CQelPRect(0, 0, 60, 20), VK_RIGHT, FALSE, TRUE, TRUE},
        {CQelPRect(0, 0, 60, 20), VK_DOWN, FALSE, FALSE, FALSE},
        {CQelPRect(0, 0, 40, 40), VK_RIGHT, FALSE, TRUE, TRUE},  // a square takes all four
        {CQelPRect(0, 0, 40, 40), VK_DOWN, FALSE, TRUE, TRUE},
        {CQelPRect(0, 0, 40, 40), VK_UP, TRUE, TRUE, FALSE},
        {CQelPRect(0, 0, 40, 40), VK_SPACE, TRUE, TRUE, FALSE},
        {CQelPRect(0, 0, 40, 40), VK_LEFT, FALSE, FALSE, FALSE},  // already off
    };
    for (const Case& c : cases) {
        CQelPSwitchImpl g;
        g.SetRect(c.rect);
        g.SetOn(c.startOn);
        EXPECT_EQ(c.handled, g.OnKeyboardDown(c.key, 1, 0)) << c.rect.Width() << "x" << c.rect.Height() << " " << c.key;
        EXPECT_EQ(c.on, g.IsOn()) << c.rect.Width() << "x" << c.rect.Height() << " " << c.key;
    }
}

TEST(Switch, EmbeddedSizeAndLabels) {
    CQelPSwitchImpl g;
    RecordingGraphicsManager gm;  // text: 8 per character, 12 high
    EXPECT_EQ(50.0, g.GetEmbeddedSize(&gm, NULL).width);
    EXPECT_EQ(20.0, g.GetEmbeddedSize(&gm, NULL).height);
    g.SetDrawLabel(TRUE);
    EXPECT_EQ(1.5 * 24.0, g.GetEmbeddedSize(&gm, NULL).width);  // "Off" is the wider
    EXPECT_EQ(1.25 * 12.0, g.GetEmbeddedSize(&gm, NULL).height);
}

TEST(Switch, DisabledDrawsAtFortyPercent) {
    CQelPSwitchImpl g;
    g.SetRect(CQelPRect(0, 0, 60, 20));
    g.SetEnabled(FALSE);
    RecordingGraphicsManager gm;
    g.OnDraw(&gm, g.GetRect(), 2);
    ASSERT_FALSE(gm.calls.empty());
    for (const auto& c : gm.calls)
        for (double op : c.opacities) EXPECT_DOUBLE_EQ(0.4, op) << c.name;
    EXPECT_EQ(1.0, g.GetColors().brThumb.GetOpacity());  // the colours themselves unchanged
}

TEST(Switch, ClicksAndAccessibility) {
    CQelPSwitchImpl g;
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    EXPECT_EQ(S_OK, g.accDoDefaultAction(self));
    EXPECT_TRUE(g.IsOn());
    BSTR value = NULL;
    ASSERT_EQ(S_OK, g.get_accValue(self, &value));
    EXPECT_EQ(CString(L"On"), CString(value));
    ::SysFreeString(value);
    VARIANT state;
    ASSERT_EQ(S_OK, g.get_accState(self, &state));
    EXPECT_TRUE(state.lVal & STATE_SYSTEM_CHECKED);
    VARIANT role;
    ASSERT_EQ(S_OK, g.get_accRole(self, &role));
    EXPECT_EQ(ROLE_SYSTEM_CHECKBUTTON, role.lVal);
    BSTR name = NULL;
    ASSERT_EQ(S_OK, g.get_accName(self, &name));
    EXPECT_EQ(CString(L"Switch"), CString(name));
    ::SysFreeString(name);
    VARIANT bad;
    bad.vt = VT_BSTR;
    EXPECT_EQ(E_INVALIDARG, g.accDoDefaultAction(bad));

    g.SetInteractive(FALSE);
    EXPECT_EQ(S_OK, g.accDoDefaultAction(self));
    EXPECT_TRUE(g.IsOn());  // not toggled
    g.OnClick(CQelPPoint(1, 1));
    EXPECT_TRUE(g.IsOn());
}
