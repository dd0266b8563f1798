// The ribbon slider: its size, parts and thumb, the value under a point, the
// keys, the mouse, the notification of its owner and of same-id sliders, and
// its accessibility.
#include <gtest/gtest.h>

#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonSlider.h"
#include "CQelPVisualManager2016.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "MessagePump.h"
#include "RibbonLook.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

// A slider laid out in the rectangle at scale 1.
void Place(CQelPRibbonSlider& slider, const CRect& rect) {
    slider.SetRect(rect);
    slider.OnAfterChangeRect(NULL);
}

class UnscaledSlider : public ::testing::Test {
protected:
    void SetUp() override { g_QelGlobalData.bDpiScaling = FALSE; }
    DisplayRecordScope display_;
};

TEST_F(UnscaledSlider, DefaultsAndSizes) {
    CQelPRibbonSlider slider;
    EXPECT_EQ(0, slider.GetRangeMin());
    EXPECT_EQ(100, slider.GetRangeMax());
    EXPECT_EQ(0, slider.GetPos());
    EXPECT_EQ(10, slider.GetPageSize());
    EXPECT_EQ(100, slider.GetWidth());
    EXPECT_EQ(CSize(100, 18), slider.GetRegularSize(NULL));
    slider.SetZoomButtons(TRUE);
    EXPECT_EQ(CSize(100 + 2 * 18, 18), slider.GetRegularSize(NULL));

    CQelPRibbonSlider vertical(1, 120, TBS_VERT);
    EXPECT_TRUE(vertical.IsVert());
    EXPECT_TRUE(vertical.WantsNavigationKeys());
    EXPECT_EQ(CSize(18, 120), vertical.GetRegularSize(NULL));
    vertical.SetZoomButtons(TRUE);
    EXPECT_EQ(CSize(18, 120 + 2 * 18), vertical.GetRegularSize(NULL));
    vertical.SetQuickAccessMode(TRUE);
    EXPECT_FALSE(vertical.IsVert()) << "the quick access copy lies";
    EXPECT_EQ(CSize(50 + 2 * 18, 18), vertical.GetRegularSize(NULL));
}

TEST(RibbonSlider, ScalesItsThicknessNotItsLength) {
    DisplayRecordScope display;
    display.SetDpiScale(1.5);
    CQelPRibbonSlider slider;
    EXPECT_EQ(CSize(100, 27), slider.GetRegularSize(NULL));
    slider.SetZoomButtons(TRUE);
    EXPECT_EQ(CSize(100 + 2 * 27, 27), slider.GetRegularSize(NULL));
    CQelPRibbonSlider vertical(1, 120, TBS_VERT);
    vertical.SetZoomButtons(TRUE);
    EXPECT_EQ(CSize(27, 120 + 2 * 27), vertical.GetRegularSize(NULL));
}

// The channel loses half a thumb (5) at each end; the thumb is 10 long
// around the position's place.
TEST_F(UnscaledSlider, PartsAndThumb) {
    CQelPRibbonSlider slider;
    slider.SetPos(50, FALSE);
    Place(slider, CRect(0, 0, 110, 18));
    EXPECT_EQ(CRect(5, 0, 105, 18), slider.GetChannelRect());
    EXPECT_EQ(CRect(50, 0, 60, 18), slider.GetThumbRect());
    EXPECT_TRUE(slider.GetZoomInRect().IsRectEmpty());

    slider.SetZoomButtons(TRUE);
    Place(slider, CRect(0, 0, 146, 18));
    EXPECT_EQ(CRect(0, 0, 18, 18), slider.GetZoomOutRect());
    EXPECT_EQ(CRect(128, 0, 146, 18), slider.GetZoomInRect());
    EXPECT_EQ(CRect(23, 0, 123, 18), slider.GetChannelRect());

    // Vertical: the minimum at the bottom, the thumb centred when the
    // channel is wider than 18.
    CQelPRibbonSlider vertical(1, 100, TBS_VERT);
    vertical.SetPos(25, FALSE);
    Place(vertical, CRect(0, 0, 30, 110));
    EXPECT_EQ(CRect(0, 5, 30, 105), vertical.GetChannelRect());
    EXPECT_EQ(CRect(6, 75, 24, 85), vertical.GetThumbRect());
}

TEST_F(UnscaledSlider, TheValueUnderAPoint) {
    CQelPRibbonSlider slider;
    Place(slider, CRect(0, 0, 110, 18));
    EXPECT_EQ(25, slider.GetPosFromPoint(CPoint(30, 9)));
    slider.SetRange(20, 70);  // 2 pixels a step
    EXPECT_EQ(20 + 12, slider.GetPosFromPoint(CPoint(30, 9)));
    CQelPRibbonSlider vertical(1, 100, TBS_VERT);
    Place(vertical, CRect(0, 0, 18, 110));
    EXPECT_EQ(50, vertical.GetPosFromPoint(CPoint(9, 55)));
}

TEST_F(UnscaledSlider, AnEmptyRangeHasNoThumbAndEveryPointIsTheMinimum) {
    CQelPRibbonSlider slider;
    slider.SetRange(5, 5);
    Place(slider, CRect(0, 0, 110, 18));
    EXPECT_TRUE(slider.GetThumbRect().IsRectEmpty());
    for (int x : {0, 30, 109}) EXPECT_EQ(5, slider.GetPosFromPoint(CPoint(x, 9)));
    // A slider too short for its channel: no length, the minimum.
    CQelPRibbonSlider tiny;
    tiny.SetRange(3, 9);
    Place(tiny, CRect(0, 0, 10, 18));
    EXPECT_EQ(0, tiny.GetChannelRect().Width());
    EXPECT_EQ(3, tiny.GetPosFromPoint(CPoint(5, 9)));
    CQelPRibbonSlider hidden;
    EXPECT_EQ(0, hidden.GetPosFromPoint(CPoint(5, 9)));
}

TEST_F(UnscaledSlider, Keys) {
    const struct {
        BOOL vertical, zoom;
        UINT key;
        BOOL handled;
        int pos;
    } cases[] = {
        {FALSE, TRUE, VK_HOME, TRUE, 0},      {FALSE, TRUE, VK_END, TRUE, 100},
        {FALSE, TRUE, VK_LEFT, TRUE, 49},     {FALSE, TRUE, VK_RIGHT, TRUE, 51},
        {FALSE, TRUE, VK_UP, FALSE, 50},      {FALSE, TRUE, VK_DOWN, FALSE, 50},
        {FALSE, TRUE, VK_PRIOR, TRUE, 40},    {FALSE, TRUE, VK_NEXT, TRUE, 60},
        {FALSE, TRUE, VK_SUBTRACT, TRUE, 40}, {FALSE, TRUE, VK_ADD, TRUE, 60},
        {FALSE, FALSE, VK_ADD, FALSE, 50},    {FALSE, FALSE, VK_SUBTRACT, FALSE, 50},
        {FALSE, TRUE, 'A', FALSE, 50},        {TRUE, TRUE, VK_HOME, TRUE, 100},
        {TRUE, TRUE, VK_END, TRUE, 0},        {TRUE, TRUE, VK_LEFT, FALSE, 50},
        {TRUE, TRUE, VK_RIGHT, FALSE, 50},    {TRUE, TRUE, VK_UP, TRUE, 51},
        {TRUE, TRUE, VK_DOWN, TRUE, 49},      {TRUE, TRUE, VK_PRIOR, TRUE, 60},
        {TRUE, TRUE, VK_NEXT, TRUE, 40},  // Page Down lowers a vertical slider
        {TRUE, TRUE, VK_SUBTRACT, TRUE, 60},  {TRUE, TRUE, VK_ADD, TRUE, 40},
    };
    for (const auto& c : cases) {
        CQelPRibbonSlider slider(1, 100, c.vertical ? TBS_VERT : 0);
        slider.SetZoomButtons(c.zoom);
        slider.SetPos(50, FALSE);
        EXPECT_EQ(c.handled, slider.OnProcessKey(c.key)) << c.vertical << " key " << c.key;
        EXPECT_EQ(c.pos, slider.GetPos()) << c.vertical << " key " << c.key;
    }
    CQelPRibbonSlider atEnd;
    atEnd.SetPos(100, FALSE);
    EXPECT_TRUE(atEnd.OnProcessKey(VK_RIGHT)) << "handled even when nothing moves";
    EXPECT_EQ(100, atEnd.GetPos());
    CQelPRibbonSlider disabled;
    disabled.SetDisabled(TRUE);
    EXPECT_TRUE(disabled.OnProcessKey(VK_END));
    EXPECT_EQ(0, disabled.GetPos());
}

// A slider on a ribbon bar in a frame: its commands reach the frame.
class HostedSlider : public UnscaledSlider {
protected:
    void SetUp() override {
        UnscaledSlider::SetUp();
        ASSERT_TRUE(host_.IsMade());
        slider_.SetParentRibbonBar(&host_.bar());
        slider_.SetZoomButtons(TRUE);
        slider_.SetPos(50, FALSE);
        Place(slider_, CRect(0, 0, 146, 18));  // zoom-out 0..18, channel 23..123, zoom-in 128..146
    }
    RibbonFrame host_;
    CQelPRibbonSlider slider_{500};
};

TEST_F(HostedSlider, AReleaseOverTheSamePartMovesAndNotifies) {
    MessageRecorder frameLog(host_.frame()->GetSafeHwnd());
    slider_.OnLButtonDown(CPoint(137, 9));
    EXPECT_EQ(CQelPRibbonSlider::PartZoomIn, slider_.GetPressedPart());
    slider_.OnLButtonUp(CPoint(137, 9));
    EXPECT_EQ(60, slider_.GetPos());
    EXPECT_EQ(1, CommandsOf(frameLog, 500));

    slider_.OnLButtonDown(CPoint(5, 9));
    slider_.OnLButtonUp(CPoint(5, 9));
    EXPECT_EQ(50, slider_.GetPos());

    slider_.OnLButtonDown(CPoint(48, 9));  // the channel
    slider_.OnLButtonUp(CPoint(48, 9));
    EXPECT_EQ(25, slider_.GetPos());
    EXPECT_EQ(3, CommandsOf(frameLog, 500));
}

TEST_F(HostedSlider, AReleaseOverAnotherPartChangesNothing) {
    MessageRecorder frameLog(host_.frame()->GetSafeHwnd());
    slider_.OnLButtonDown(CPoint(137, 9));  // zoom-in
    slider_.OnLButtonUp(CPoint(48, 9));     // the channel
    EXPECT_EQ(50, slider_.GetPos());
    slider_.OnLButtonDown(CPoint(48, 9));
    slider_.OnLButtonUp(CPoint(200, 9));  // outside
    EXPECT_EQ(50, slider_.GetPos());
    EXPECT_EQ(0, CommandsOf(frameLog, 500));
}

TEST_F(HostedSlider, DraggingTheThumbFollowsTheMouse) {
    MessageRecorder frameLog(host_.frame()->GetSafeHwnd());
    const CPoint thumb = slider_.GetThumbRect().CenterPoint();
    slider_.OnLButtonDown(thumb);
    EXPECT_EQ(CQelPRibbonSlider::PartThumb, slider_.GetPressedPart());
    slider_.OnMouseMove(CPoint(103, 9));
    EXPECT_EQ(80, slider_.GetPos());
    slider_.OnMouseMove(CPoint(103, 9));
    EXPECT_EQ(1, CommandsOf(frameLog, 500)) << "no move, no notification";
}

TEST_F(HostedSlider, TheZoomButtonsRepeatWhilePressed) {
    int nDelay = 0;
    EXPECT_FALSE(slider_.IsAutoRepeatMode(nDelay));
    slider_.OnLButtonDown(CPoint(5, 9));
    EXPECT_TRUE(slider_.IsAutoRepeatMode(nDelay));
    EXPECT_TRUE(slider_.OnAutoRepeat());
    EXPECT_TRUE(slider_.OnAutoRepeat());
    EXPECT_EQ(30, slider_.GetPos());
}

TEST_F(HostedSlider, SlidersWithTheSameIdFollow) {
    // The bar finds same-id sliders in the panels of its categories (the
    // quick access copy in another panel here).
    CQelPRibbonCategory* pCategory = host_.bar().AddCategory(L"View");
    CQelPRibbonSlider* pShown = new CQelPRibbonSlider(500);
    CQelPRibbonSlider& twin = *new CQelPRibbonSlider(500);
    CQelPRibbonSlider& other = *new CQelPRibbonSlider(501);
    pCategory->AddPanel(L"Zoom")->Add(pShown);
    pCategory->AddPanel(L"Copies")->Add(&twin);
    pCategory->GetPanel(1)->Add(&other);
    for (CQelPRibbonSlider* p : {pShown, &twin, &other}) p->SetParentRibbonBar(&host_.bar());
    twin.SetQuickAccessMode(TRUE);
    pShown->SetPos(70, FALSE);
    EXPECT_EQ(70, twin.GetPos());
    EXPECT_EQ(0, other.GetPos());
    twin.SetPos(10, FALSE);
    EXPECT_EQ(10, pShown->GetPos());
    EXPECT_EQ(0, other.GetPos());
    // A slider of the same id outside the ribbon's panels is not found.
    EXPECT_EQ(50, slider_.GetPos());
}

TEST_F(HostedSlider, WithoutACommandIdNothingIsSent) {
    MessageRecorder frameLog(host_.frame()->GetSafeHwnd());
    CQelPRibbonSlider anonymous(0);
    anonymous.SetParentRibbonBar(&host_.bar());
    Place(anonymous, CRect(0, 0, 110, 18));
    anonymous.OnLButtonDown(CPoint(30, 9));
    anonymous.OnLButtonUp(CPoint(30, 9));
    EXPECT_EQ(25, anonymous.GetPos());
    EXPECT_EQ(0, frameLog.Count(WM_COMMAND));
}

TEST_F(UnscaledSlider, DrawsButtonsChannelAndThumb) {
    RibbonLookScope look;
    DibCanvas canvas(200, 40);
    CQelPRibbonSlider slider;
    slider.SetZoomButtons(TRUE);
    slider.SetPos(50, FALSE);
    Place(slider, CRect(0, 0, 146, 18));
    slider.OnDraw(&canvas.cdc());
    const auto& r = RibbonLook::Slider();
    ASSERT_EQ(4u, r.size());
    EXPECT_EQ(0, r[0].kind);
    EXPECT_TRUE(r[0].zoomOut);
    EXPECT_EQ(CRect(0, 0, 18, 18), r[0].rect);
    EXPECT_FALSE(r[1].zoomOut);
    EXPECT_EQ(CRect(23, 8, 123, 10), r[2].rect) << "a 2-pixel line through the channel";
    EXPECT_EQ(2, r[3].kind);
    EXPECT_EQ(slider.GetThumbRect(), r[3].rect);
}

// Puts the look back that was active before.
class SliderLookScope {
public:
    SliderLookScope() : saved_(CQelPVisualManager::GetInstance()->GetRuntimeClass()) {}
    ~SliderLookScope() { CQelPVisualManager::SetDefaultManager(saved_); }

private:
    CRuntimeClass* saved_;
};

// A zoom button's sign around the centre of its square: the pixel two rows
// above the centre is in the stroke colour (a point of the horizontal stroke
// three pixels left of the centre) only for a plus.
bool ShowsPlus(const DibCanvas& canvas, const CRect& rectButton) {
    const CPoint c = rectButton.CenterPoint();
    return NearColor(canvas.Pixel(c.x, c.y - 2), canvas.Pixel(c.x - 3, c.y), 40);
}

// The zoom-out button (before the track) shows a minus and the zoom-in
// button a plus in the real looks: the slider passes TRUE for its zoom-out
// button, and a look that drew a plus for TRUE would show each button the
// other's sign.
TEST_F(UnscaledSlider, TheZoomOutButtonShowsAMinusAndTheZoomInButtonAPlusInTheLooks) {
    SliderLookScope scope;
    CRuntimeClass* looks[] = {RUNTIME_CLASS(CQelPVisualManager), RUNTIME_CLASS(CQelPVisualManagerVS2012),
                              RUNTIME_CLASS(CQelPVisualManager2016)};
    for (CRuntimeClass* pLook : looks) {
        SCOPED_TRACE(pLook->m_lpszClassName);
        CQelPVisualManager::SetDefaultManager(pLook);
        DibCanvas canvas(200, 40, RGB(255, 255, 255));
        CQelPRibbonSlider slider;
        slider.SetZoomButtons(TRUE);
        slider.SetPos(50, FALSE);
        Place(slider, CRect(0, 0, 146, 18));
        slider.OnDraw(&canvas.cdc());
        EXPECT_FALSE(ShowsPlus(canvas, CRect(0, 0, 18, 18))) << "zoom out: a minus";
        EXPECT_TRUE(ShowsPlus(canvas, CRect(128, 0, 146, 18))) << "zoom in: a plus";
    }
}

TEST(RibbonSlider, TellsAccessibilityItsPosition) {
    CQelPRibbonSlider slider(5);
    slider.SetPos(37, FALSE);
    QelAccessibilityData data;
    EXPECT_TRUE(slider.FillAccessibilityData(NULL, data));
    EXPECT_EQ(51, data.m_nAccRole);  // ROLE_SYSTEM_SLIDER
    EXPECT_EQ(L"37", data.m_strAccValue);
    EXPECT_EQ(0, data.m_nAccHit);
    EXPECT_EQ(L"", data.m_strAccDefAction);
}

TEST(RibbonSlider, CopiesItsRangeAndModeButKeepsItsPageSize) {
    CQelPRibbonSlider slider(5, 80, TBS_VERT);
    slider.SetRange(10, 30);
    slider.SetPos(20, FALSE);
    slider.SetPageSize(4);
    slider.SetZoomButtons(TRUE);
    CQelPRibbonSlider copy;
    copy.CopyFrom(slider);
    EXPECT_EQ(10, copy.GetRangeMin());
    EXPECT_EQ(30, copy.GetRangeMax());
    EXPECT_EQ(20, copy.GetPos());
    EXPECT_EQ(80, copy.GetWidth());
    EXPECT_TRUE(copy.IsVert());
    EXPECT_TRUE(copy.HasZoomButtons());
    EXPECT_EQ(10, copy.GetPageSize());
}

// The thumb is drawn hot with the mouse on the thumb or the channel or with
// the focus, and pressed only for a press on the thumb, whatever the rest of
// the slider shows.
TEST_F(UnscaledSlider, TheThumbIsHotAndPressedForItselfNotForTheZoomButtons) {
    RibbonLookScope look;
    CQelPRibbonSlider slider;
    slider.SetZoomButtons(TRUE);
    slider.SetPos(50, FALSE);
    Place(slider, CRect(0, 0, 146, 18));
    const CPoint ptThumb = slider.GetThumbRect().CenterPoint();
    const CPoint ptChannel(slider.GetChannelRect().left + 2, 9);
    const CPoint ptZoomIn = slider.GetZoomInRect().CenterPoint();
    struct {
        const char* what;
        CPoint ptMouse;  // where the mouse stands (highlighted element)
        BOOL bPress;     // the mouse is pressed there
        BOOL bFocus;     // the element has the focus
        BOOL hot, pressed;
    } cases[] = {
        {"mouse on the thumb", ptThumb, FALSE, FALSE, TRUE, FALSE},
        {"mouse on the channel", ptChannel, FALSE, FALSE, TRUE, FALSE},
        {"mouse on a zoom button", ptZoomIn, FALSE, FALSE, FALSE, FALSE},
        {"zoom button pressed", ptZoomIn, TRUE, FALSE, FALSE, FALSE},
        {"thumb pressed", ptThumb, TRUE, FALSE, TRUE, TRUE},
        {"focused, mouse elsewhere", CPoint(-5, -5), FALSE, TRUE, TRUE, FALSE},
    };
    for (const auto& c : cases) {
        CQelPRibbonSlider s;
        s.CopyFrom(slider);
        Place(s, CRect(0, 0, 146, 18));
        s.SetHighlighted(c.ptMouse.x >= 0);
        s.OnMouseMove(c.ptMouse);
        if (c.bPress) {
            s.OnLButtonDown(c.ptMouse);
            s.SetPressed(TRUE);
        }
        s.SetFocusedFlag(c.bFocus);
        RibbonLook::Slider().clear();
        DibCanvas canvas(200, 40);
        s.OnDraw(&canvas.cdc());
        const auto& r = RibbonLook::Slider();
        ASSERT_EQ(4u, r.size()) << c.what;
        EXPECT_EQ(2, r[3].kind) << c.what;
        EXPECT_EQ(c.hot, r[3].highlighted) << c.what;
        EXPECT_EQ(c.pressed, r[3].pressed) << c.what;
        EXPECT_EQ(c.ptMouse.x >= 0, s.IsHighlighted()) << "the flag is restored: " << c.what;
        EXPECT_EQ(c.bPress, s.IsPressed()) << "the flag is restored: " << c.what;
    }
}

}  // namespace
