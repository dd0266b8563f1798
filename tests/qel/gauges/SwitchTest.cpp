// The switch: layout of track and thumb, keys by direction, embedded size,
// the disabled look, clicks and accessibility.
#include <windows.h>

#include <afxwin.h>

#include <gtest/gtest.h>
#include <oleacc.h>
#include <string>
#include <vector>

#include "CQelPSwitchImpl.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "RecordingGraphicsManager.h"
#include "TestWindow.h"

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

namespace {
class ThumbSwitch : public CQelPSwitchImpl {
public:
    void HideThumb(BOOL bOn, BOOL bOff) {
        hideThumbOn = bOn;
        hideThumbOff = bOff;
    }
};
}  // namespace

// The label sits beside the thumb, 1 inside the label rectangle and 1 more
// at the right (vertical, text turned 90) or at the bottom (horizontal), in
// the state's label colour; a hidden thumb of the current state is not drawn.
TEST(Switch, LabelBesideTheThumbAndHiddenThumbs) {
    const double t = 2.0 * 19.0 / 3.0, m = t / 6.0;
    struct Case {
        CQelPRect rect;
        BOOL on;
        CQelPRect label;
        double angle;
    } cases[] = {
        {CQelPRect(0, 0, 20, 60), FALSE, CQelPRect(1.5 + m, 2.5 + t, 17.5 - m, 58.5 - m), 90.0},
        {CQelPRect(0, 0, 20, 60), TRUE, CQelPRect(1.5 + m, 1.5 + m, 17.5 - m, 57.5 - t), 90.0},
        {CQelPRect(0, 0, 60, 20), FALSE, CQelPRect(2.5 + t, 1.5 + m, 58.5 - m, 17.5 - m), 0.0},
        {CQelPRect(0, 0, 60, 20), TRUE, CQelPRect(1.5 + m, 1.5 + m, 57.5 - t, 17.5 - m), 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string((int)c.rect.Width()) + (c.on ? " on" : " off"));
        ThumbSwitch g;
        g.SetRect(c.rect);
        g.SetOn(c.on);
        g.SetDrawLabel(TRUE);
        RecordingGraphicsManager gm;
        g.OnDraw(&gm, g.GetRect(), 2);
        const RecordingGraphicsManager::Call* p = gm.Find("DrawText");
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(c.on ? L"On" : L"Off", p->text);
        EXPECT_EQ(c.on ? RGB(255, 255, 255) : RGB(105, 105, 105), p->colors[0]);
        ASSERT_EQ(5u, p->args.size());
        EXPECT_NEAR(c.label.left, p->args[0], 1e-9);
        EXPECT_NEAR(c.label.top, p->args[1], 1e-9);
        EXPECT_NEAR(c.label.right, p->args[2], 1e-9);
        EXPECT_NEAR(c.label.bottom, p->args[3], 1e-9);
        EXPECT_EQ(c.angle, g.GetTextFormat().GetDrawingAngle());
        EXPECT_EQ(3, gm.Count("FillRectangle"));  // background, state fill, thumb

        g.HideThumb(c.on, !c.on);
        RecordingGraphicsManager hidden;
        g.OnDraw(&hidden, g.GetRect(), 2);
        EXPECT_EQ(2, hidden.Count("FillRectangle"));
        g.HideThumb(!c.on, c.on);
        RecordingGraphicsManager shown;
        g.OnDraw(&shown, g.GetRect(), 2);
        EXPECT_EQ(3, shown.Count("FillRectangle"));
    }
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
        {CQelPRect(0, 0, 40, 40), VK_LEFT, TRUE, TRUE, FALSE},
        {CQelPRect(0, 0, 60, 20), VK_LEFT, TRUE, TRUE, FALSE},
        {CQelPRect(0, 0, 60, 20), VK_UP, TRUE, FALSE, TRUE},  // not along a horizontal switch
        {CQelPRect(0, 0, 20, 60), VK_LEFT, TRUE, FALSE, TRUE},
        {CQelPRect(0, 0, 60, 20), VK_SPACE, FALSE, TRUE, TRUE},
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

// A key that toggles posts the click of the point (-1, -1); empty labels give
// no accessible value; a new scale ratio scales the label font by the mean
// ratio; a copy takes the state, style and labels.
TEST(Switch, KeyClickEmptyLabelScaleAndCopy) {
    TestWindow owner;
    MessageRecorder rec(owner.Hwnd());
    CQelPSwitchImpl g;
    g.SetRect(CQelPRect(0, 0, 60, 20));
    g.SetID(9);
    g.SetOwner(owner.Wnd());
    ASSERT_TRUE(g.OnKeyboardDown(VK_SPACE, 1, 0));
    FlushEvents();
    ASSERT_EQ(1, rec.Count(QelM_ON_GAUGE_CLICK));
    for (const auto& e : rec.entries())
        if (e.msg == QelM_ON_GAUGE_CLICK) {
            EXPECT_EQ(9u, e.wParam);
            EXPECT_EQ((LPARAM)(DWORD)0xFFFFFFFF, e.lParam);
        }
    g.SetOwner(NULL);

    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    g.SetLabels(L"", L"");
    BSTR value = NULL;
    EXPECT_EQ(S_FALSE, g.get_accValue(self, &value));

    CQelPTextFormat tf(L"Arial", 10.0);
    g.SetTextFormat(tf);
    g.SetScaleRatio(CQelPSize(2.0, 1.0));
    g.SetDirty(FALSE);
    g.OnScaleRatioChanged(CQelPSize(1.0, 1.0));
    EXPECT_DOUBLE_EQ(15.0, g.GetTextFormat().GetFontSize());
    EXPECT_TRUE(g.IsDirty());

    CQelPSwitchImpl copy;
    g.SetStyle(4);
    g.SetLabels(L"Off!", L"On!");
    g.SetDrawLabel(TRUE);
    copy.CopyFrom(g);
    EXPECT_TRUE(copy.IsOn());
    EXPECT_EQ(4, copy.GetStyle());
    EXPECT_EQ(L"On!", copy.GetLabelOn());
    EXPECT_EQ(L"Off!", copy.GetLabelOff());
    EXPECT_TRUE(copy.IsDrawLabel());
}

namespace {

// A switch whose track image and image options a test sets.
class ImageSwitch : public CQelPSwitchImpl {
public:
    void SetOffImage(UINT uiResId, BOOL bStretch) {
        imageOff = CQelPImage(uiResId);
        stretchImages = bStretch;
    }
};

}  // namespace

// A 60 x 20 switch that is off: R = (0.5, 0.5)-(59.5, 19.5), H = 19; the
// thumb is 2H/3 wide (H for styles 4 and 5), the margin m = max(2, t/6), and
// o = 1.5 m. Each style draws its track, then its thumb at the left end.
TEST(Switch, EachStyleDrawsItsTrackAndThumb) {
    const double tNarrow = 2.0 * 19.0 / 3.0, mNarrow = 2.0 * 19.0 / 3.0 / 6.0;
    const double tWide = 19.0, mWide = 19.0 / 6.0;
    struct Case {
        int style;
        const char* track;
        double inset;   // of the track inside R
        double radius;  // of a rounded track
        const char* thumb;
        double thumbRadius;
        double t;
    } cases[] = {
        {1, "FillRectangle", 1.5 * mNarrow, 0.0, "FillRectangle", 0.0, tNarrow},
        {2, "FillRoundedRectangle", 0.0, 2.0 * mNarrow, "FillRoundedRectangle", 1.5 * mNarrow, tNarrow},
        {3, "FillRoundedRectangle", 1.5 * mNarrow, 1.5 * mNarrow, "FillRoundedRectangle", 1.5 * mNarrow, tNarrow},
        {4, "FillRoundedRectangle", 0.0, tWide / 2.0, "FillEllipse", 0.0, tWide},
        {5, "FillRoundedRectangle", mWide, tWide / 4.0, "FillEllipse", 0.0, tWide},
    };
    for (const Case& c : cases) {
        CQelPSwitchImpl g;
        g.SetRect(CQelPRect(0, 0, 60, 20));
        g.SetStyle(c.style);
        RecordingGraphicsManager gm;
        g.OnDraw(&gm, g.GetRect(), 2);
        const std::vector<std::string> names = gm.Names();
        ASSERT_EQ(4u, names.size()) << "style " << c.style;
        EXPECT_EQ(c.track, names[0]) << "style " << c.style;
        const std::vector<double>& track = gm.calls[0].args;
        EXPECT_NEAR(0.5 + c.inset, track[0], 1e-9) << "style " << c.style;
        EXPECT_NEAR(59.5 - c.inset, track[2], 1e-9) << "style " << c.style;
        if (c.radius != 0.0) EXPECT_NEAR(c.radius, track[4], 1e-9) << "style " << c.style;
        EXPECT_EQ(RGB(192, 192, 192), gm.calls[0].colors[0]) << "style " << c.style;  // the off fill
        EXPECT_EQ(c.thumb, names[2]) << "style " << c.style;
        const std::vector<double>& thumb = gm.calls[2].args;
        if (std::string(c.thumb) == "FillEllipse") {
            EXPECT_NEAR(0.5 + c.t / 2.0, thumb[0], 1e-9) << "style " << c.style;  // the centre
            EXPECT_NEAR(c.t / 2.0, thumb[2], 1e-9) << "style " << c.style;
        } else {
            EXPECT_NEAR(0.5, thumb[0], 1e-9) << "style " << c.style;
            EXPECT_NEAR(0.5 + c.t, thumb[2], 1e-9) << "style " << c.style;
            if (c.thumbRadius != 0.0) EXPECT_NEAR(c.thumbRadius, thumb[4], 1e-9) << "style " << c.style;
        }
        EXPECT_EQ(RGB(169, 169, 169), gm.calls[2].colors[0]) << "style " << c.style;  // the thumb fill
    }
}

// A track image kept at its natural size (30 x 10) narrows the track to it,
// centred, and the thumb sits at the left end of the image, 2/3 of its
// height wide.
TEST(Switch, AnImageAtItsNaturalSizeHoldsTheThumb) {
    ImageSwitch g;
    g.SetRect(CQelPRect(0, 0, 60, 20));
    g.SetOffImage(101, FALSE);
    RecordingGraphicsManager gm;
    gm.imageSize = CQelPSize(30, 10);
    g.OnDraw(&gm, g.GetRect(), 2);
    const RecordingGraphicsManager::Call* pImage = gm.Find("DrawImage");
    ASSERT_NE(nullptr, pImage);
    EXPECT_DOUBLE_EQ(15.0, pImage->args[0]);
    EXPECT_DOUBLE_EQ(5.0, pImage->args[1]);
    const RecordingGraphicsManager::Call* pThumb = gm.Find("FillRectangle");
    ASSERT_NE(nullptr, pThumb);
    EXPECT_DOUBLE_EQ(15.0, pThumb->args[0]);
    EXPECT_DOUBLE_EQ(5.0, pThumb->args[1]);
    EXPECT_NEAR(15.0 + 20.0 / 3.0, pThumb->args[2], 1e-9);
    EXPECT_DOUBLE_EQ(15.0, pThumb->args[3]);
}

namespace {
// A window whose run-time class carries the switch control's name.
class FakeSwitchCtrl : public CWnd {
public:
    static CRuntimeClass classCQelPSwitchCtrl;
    CRuntimeClass* GetRuntimeClass() const override { return &classCQelPSwitchCtrl; }
};
CRuntimeClass FakeSwitchCtrl::classCQelPSwitchCtrl = {
    "CQelPSwitchCtrl", sizeof(FakeSwitchCtrl), 0xFFFF, NULL, RUNTIME_CLASS(CWnd), NULL, NULL};
}  // namespace

// Only a focused switch control window makes the switch focused and selected
// and, with its focus flag, draws the dashed focus rectangle; any other
// focused owner (a container window holding many objects) does not.
TEST(Switch, OnlyAFocusedSwitchControlMakesItFocused) {
    CWnd plain;
    FakeSwitchCtrl ctrl;
    const struct {
        CWnd* pWnd;
        BOOL focused;
    } cases[] = {{&plain, FALSE}, {&ctrl, TRUE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focused ? "switch control" : "plain window");
        CWnd& wnd = *c.pWnd;
        ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T("switch owner"), WS_POPUP | WS_VISIBLE,
                                 CRect(0, 0, 80, 40), NULL, 0));
        CQelPSwitchImpl g;
        g.SetRect(CQelPRect(0, 0, 60, 20));
        g.SetOwner(&wnd);
        VARIANT self;
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        VARIANT state;
        ::SetFocus(NULL);
        ASSERT_EQ(S_OK, g.get_accState(self, &state));
        EXPECT_EQ(0, state.lVal & (STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED));
        wnd.SetForegroundWindow();
        wnd.SetFocus();
        ASSERT_EQ(wnd.GetSafeHwnd(), ::GetFocus());
        ASSERT_EQ(S_OK, g.get_accState(self, &state));
        EXPECT_EQ(c.focused ? (STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED) : 0,
                  state.lVal & (STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED));

        g.SetDrawFocus(TRUE);
        RecordingGraphicsManager gm;
        g.OnDraw(&gm, g.GetRect(), 2);
        const RecordingGraphicsManager::Call& last = gm.calls.back();
        if (c.focused) {
            EXPECT_EQ("DrawRectangle", last.name);
            EXPECT_DOUBLE_EQ(0.1, last.args[0]);
            EXPECT_DOUBLE_EQ(59.9, last.args[2]);
            EXPECT_EQ(1, last.dashStyle);
            EXPECT_EQ(RGB(211, 211, 211), last.colors[0]);
        } else {
            for (const RecordingGraphicsManager::Call& call : gm.calls)
                EXPECT_FALSE(call.name == "DrawRectangle" && call.dashStyle == 1) << "no dashed focus rectangle";
        }
        g.SetOwner(NULL);
        wnd.DestroyWindow();
    }
}
