// The Office 2007 look's ribbon caption icon and quick access toolbar fill,
// drawn from the fixture QATFILL ("RIBBON"/"CAPTION"/"QA" is image 67,
// "RIBBON"/"PANEL"/"QAT" image 93, no caption background); the application
// button's face from APPBUTTON ("MAIN_BUTTON" image 94, "BUTTON_GROUP_S"
// image 28); and the look under desktop composition: Wine has none, so the
// composition entry point of QelGlobalData is replaced for the scope.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPFrameWnd.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonMainButton.h"
#include "CQelPRibbonQuickAccessToolbar.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "TestRibbonBar.h"

namespace {

const int kCaptionQAImage = 67;    // two 4 x 2 frames, a right side of 3
const int kPanelQATImage = 103;    // two 4 x 2 frames
const int kMainButtonImage = 104;  // three 4 x 2 frames
const int kGroupSingleImage = 28;  // five 4 x 2 frames
const COLORREF kSentinelCi = RGB(1, 2, 3);

HRESULT WINAPI CompositionOnCi(BOOL* pbEnabled) {
    *pbEnabled = TRUE;
    return S_OK;
}

// Desktop composition reported on for the scope.
class CompositionScopeCi {
public:
    CompositionScopeCi()
        : m_pfSaved(g_QelGlobalData.pfnDwmIsCompositionEnabled), m_bSavedOff(g_QelGlobalData.bCompositionOff) {
        g_QelGlobalData.pfnDwmIsCompositionEnabled = CompositionOnCi;
        g_QelGlobalData.bCompositionOff = FALSE;
    }
    ~CompositionScopeCi() {
        g_QelGlobalData.pfnDwmIsCompositionEnabled = m_pfSaved;
        g_QelGlobalData.bCompositionOff = m_bSavedOff;
    }
    CompositionScopeCi(const CompositionScopeCi&) = delete;
    CompositionScopeCi& operator=(const CompositionScopeCi&) = delete;

private:
    decltype(g_QelGlobalData.pfnDwmIsCompositionEnabled) m_pfSaved;
    BOOL m_bSavedOff;
};

// An application button whose dropped-down state a test sets.
class StateMainButtonCi : public CQelPRibbonMainButton {
public:
    void SetDroppedFlag(BOOL bSet) { m_bIsDroppedDown = bSet; }
};

// The bounds of the pixels that are not the sentinel inside rect; empty when none.
CRect DrawnBounds(const DibCanvas& canvas, const CRect& rect) {
    CRect bounds(0, 0, 0, 0);
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (canvas.Pixel(x, y) != kSentinelCi) {
                if (bounds.IsRectEmpty() && bounds.left == 0 && bounds.right == 0)
                    bounds.SetRect(x, y, x + 1, y + 1);
                else
                    bounds.UnionRect(bounds, CRect(x, y, x + 1, y + 1));
            }
    return bounds;
}

}  // namespace

class CaptionIcon2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    CaptionIcon2007() : FixtureStyle2007Test(L"FIX_QATFILL") {}
    void SetUp() override {
        FixtureStyle2007Test::SetUp();
        ASSERT_TRUE(m_frame.IsMade());
        m_hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
        m_frame.frame()->SetIcon(m_hIcon, FALSE);
        m_frame.frame()->SetIcon(m_hIcon, TRUE);
        m_frame.frame()->ModifyStyle(FWS_ADDTOTITLE | FWS_PREFIXTITLE, 0);
        m_frame.frame()->SetWindowText(L"");  // no title in the pictures
        TestRibbonBar& bar = m_frame.bar();
        bar.SetReplaceFrameCaption(TRUE);
        bar.SetQuickAccessToolbarOnTop(TRUE);
        bar.GetQuickAccessToolbar().SetRect(CRect(60, 6, 100, 20));
        if (CQelPRibbonButton* pCustomize = bar.GetQuickAccessToolbar().GetCustomizeButton())
            pCustomize->SetRect(CRect(0, 0, 0, 0));
        // A style of type 10 draws the band whatever the toolbar holds.
        m_look.SetStyleType(10);
    }
    void TearDown() override {
        m_frame.bar().SetHideFlags(0);
        FixtureStyle2007Test::TearDown();
    }
    // The caption drawn over the sentinel; the bounds of what was drawn in rect.
    CRect Caption(const CRect& rect = CRect(0, 0, 300, 26), int nBandX = 80, int* pnBandFrame = NULL) {
        DibCanvas canvas(300, 26, kSentinelCi);
        m_look.OnDrawRibbonCaption(&canvas.cdc(), &m_frame.bar(), CRect(0, 0, 300, 26), CRect(120, 0, 300, 26));
        if (pnBandFrame != NULL) *pnBandFrame = FixtureFrameOf(kCaptionQAImage, 1, canvas.Pixel(nBandX, 12));
        return DrawnBounds(canvas, rect);
    }
    RibbonFrame m_frame;
    HICON m_hIcon = NULL;
};

// The icon's place: the left edge half the icon area right of the caption's
// left + 2, the small-icon size, vertically centred; with the caption-icon
// flag (everything but the caption hidden) the toolbar's band is not drawn.
TEST_F(CaptionIcon2007, TheCaptionIconFlagDrawsTheIconInsteadOfTheBand) {
    const CSize sizeIcon(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
    TestRibbonBar& bar = m_frame.bar();

    // Without the flag: the band, no icon.
    int nBand = -1;
    EXPECT_TRUE(Caption(CRect(0, 0, 56, 26), 80, &nBand).IsRectEmpty()) << "no icon";
    EXPECT_EQ(0, nBand);
    struct Case {
        int nAreaWidth, nLeft;
    };
    const Case cases[] = {{0, 2}, {20, 12}, {7, 5}, {-8, 2}};
    bar.SetHideFlags(CQelPRibbonBar::HideAll);
    ASSERT_TRUE(bar.HasCaptionIcon());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nAreaWidth);
        bar.SetCaptionIconAreaWidth(c.nAreaWidth);
        const CRect drawn = Caption(CRect(0, 0, 300, 26), 80, &nBand);
        EXPECT_NE(0, nBand) << "no band";
        ASSERT_FALSE(drawn.IsRectEmpty()) << "the icon";
        EXPECT_GE(drawn.left, c.nLeft);
        EXPECT_LE(drawn.right, c.nLeft + sizeIcon.cx);
        const int yTop = (26 - sizeIcon.cy) / 2;
        EXPECT_GE(drawn.top, yTop);
        EXPECT_LE(drawn.bottom, yTop + sizeIcon.cy);
        // The application icon fills most of its square.
        EXPECT_GT(drawn.Width(), sizeIcon.cx / 2);
    }
    bar.SetCaptionIconAreaWidth(0);
}

// The scenic caption shows the icon without the flag, beside the band.
TEST_F(CaptionIcon2007, TheScenicCaptionShowsTheIcon) {
    TestRibbonBar& bar = m_frame.bar();
    bar.SetScenicLook(TRUE);
    ASSERT_TRUE(bar.IsScenicCaption());
    const CRect drawn = Caption(CRect(0, 0, 40, 26));
    bar.SetScenicLook(FALSE);
    ASSERT_FALSE(drawn.IsRectEmpty());
    EXPECT_GE(drawn.left, 2);
    EXPECT_LE(drawn.right, 2 + ::GetSystemMetrics(SM_CXSMICON));
}

// Composition on, the icon stands 2 pixels lower; off, centred.
TEST_F(CaptionIcon2007, UnderCompositionTheIconIsTwoPixelsLower) {
    m_frame.bar().SetHideFlags(CQelPRibbonBar::HideAll);
    const CRect plain = Caption();
    CRect composed;
    {
        CompositionScopeCi composition;
        ASSERT_TRUE(g_QelGlobalData.IsDwmCompositionEnabled());
        composed = Caption();
    }
    ASSERT_FALSE(plain.IsRectEmpty());
    EXPECT_EQ(plain.top + 2, composed.top);
    EXPECT_EQ(plain.left, composed.left);
    EXPECT_EQ(plain.Height(), composed.Height());
}

// The quick access toolbar below the ribbon: "PANEL"/"QAT" image 0 over
// its rectangle, answer -1. In the caption, with the caption-icon flag, for
// another buttons group and outside the bitmap look: the 2003 look's row.
TEST_F(CaptionIcon2007, TheToolbarFillBelowTheRibbon) {
    TestRibbonBar& bar = m_frame.bar();
    CQelPRibbonQuickAccessToolbar& qat = bar.GetQuickAccessToolbar();
    const CRect rect(4, 4, 44, 24);
    bar.SetQuickAccessToolbarOnTop(FALSE);
    {
        DibCanvas canvas(50, 30, kSentinelCi);
        EXPECT_EQ(QelNoColor, m_look.OnDrawRibbonButtonsGroup(&canvas.cdc(), &qat, rect));
        EXPECT_EQ(0, FixtureFrameOf(kPanelQATImage, 1, canvas.Pixel(5, 5)));
        EXPECT_EQ(0, FixtureFrameOf(kPanelQATImage, 1, canvas.Pixel(43, 23)));
        EXPECT_EQ(kSentinelCi, canvas.Pixel(3, 3));
        EXPECT_EQ(kSentinelCi, canvas.Pixel(44, 24));
    }

    CQelPRibbonButtonsGroup group;
    group.SetRect(rect);
    struct Case {
        const char* pszName;
        BOOL bOnTop, bIconFlag, bGroup;
    };
    const Case cases[] = {{"in the caption", TRUE, FALSE, FALSE},
                          {"caption icon", FALSE, TRUE, FALSE},
                          {"a plain group", FALSE, FALSE, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        bar.SetQuickAccessToolbarOnTop(c.bOnTop);
        bar.SetHideFlags(c.bIconFlag ? CQelPRibbonBar::HideAll : 0);
        CQelPBaseRibbonElement* pGroup = c.bGroup ? static_cast<CQelPBaseRibbonElement*>(&group) : &qat;
        DibCanvas own(50, 30, kSentinelCi), inherited(50, 30, kSentinelCi);
        EXPECT_EQ(m_look.CQelPVisualManager2003::OnDrawRibbonButtonsGroup(&inherited.cdc(), pGroup, rect),
                  m_look.OnDrawRibbonButtonsGroup(&own.cdc(), pGroup, rect));
        EXPECT_TRUE(own.SameColors(inherited));
        EXPECT_NE(0, FixtureFrameOf(kPanelQATImage, 1, own.Pixel(5, 5)));
    }
    bar.SetHideFlags(0);
}

TEST(CaptionIcon2007Fallback, TheToolbarFillOutsideTheBitmapLookIsThe2003Row) {
    RibbonFrame frame;
    ASSERT_TRUE(frame.IsMade());
    frame.bar().SetQuickAccessToolbarOnTop(FALSE);
    CQelPRibbonQuickAccessToolbar& qat = frame.bar().GetQuickAccessToolbar();
    const CRect rect(4, 4, 44, 24);
    ForEachOutsideBitmapLook<CFixtureLook2007>(L"FIX_QATFILL", [&](CFixtureLook2007& look) {
        DibCanvas own(50, 30, kSentinelCi), inherited(50, 30, kSentinelCi);
        EXPECT_EQ(look.CQelPVisualManager2003::OnDrawRibbonButtonsGroup(&inherited.cdc(), &qat, rect),
                  look.OnDrawRibbonButtonsGroup(&own.cdc(), &qat, rect));
        EXPECT_TRUE(own.SameColors(inherited));
        EXPECT_NE(0, FixtureFrameOf(kPanelQATImage, 1, own.Pixel(5, 5)));
    });
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}

// Composition on (both QelGlobalData's answer and the manager's), the look
// leaves the frame to the desktop: no owner-drawn frame, no region, no
// active state, no painting; off, each acts.
TEST_F(CaptionIcon2007, UnderCompositionTheFrameIsTheDesktops) {
    CQelPFrameWnd* pFrame = m_frame.frame();
    pFrame->m_nFlags &= ~WF_STAYACTIVE;
    ASSERT_TRUE(m_look.OnNcActivate(pFrame, TRUE));
    CObList buttons;
    {
        CompositionScopeCi composition;
        EXPECT_FALSE(m_look.IsOwnerDrawnFrame());
        EXPECT_FALSE(m_look.OnSetWindowRegion(pFrame, 300, 200));
        EXPECT_FALSE(m_look.OnNcActivate(pFrame, FALSE));
        EXPECT_TRUE(m_look.GetNcActiveState(pFrame)) << "the state is left alone";
        m_look.OnActivateApp(pFrame, FALSE);
        EXPECT_TRUE(m_look.GetNcActiveState(pFrame));
        EXPECT_FALSE(m_look.OnNcPaint(pFrame, buttons, CRect(0, 0, 0, 0)));
    }
    EXPECT_TRUE(m_look.IsOwnerDrawnFrame());
    EXPECT_TRUE(m_look.OnNcActivate(pFrame, FALSE));
    EXPECT_FALSE(m_look.GetNcActiveState(pFrame));
    EXPECT_TRUE(m_look.OnNcPaint(pFrame, buttons, CRect(0, 0, 0, 0)));
    EXPECT_TRUE(m_look.OnSetWindowRegion(pFrame, 300, 200));
    ::SetWindowRgn(pFrame->GetSafeHwnd(), NULL, FALSE);
}

class AppButton2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    AppButton2007() : FixtureStyle2007Test(L"FIX_APPBUTTON") {}
};

// The face's image: 2 pressed (or dropped down) and hot, 1 hot (highlighted
// or focused), else 0; "MAIN_BUTTON" at its size in the middle of the button
// moved one pixel right and up, stretched over a button smaller than it.
TEST_F(AppButton2007, TheFaceByStateAtItsSizeOrStretched) {
    struct Case {
        BOOL bHighlighted, bFocused, bPressed, bDropped;
        int nImage;
    };
    const Case cases[] = {{FALSE, FALSE, FALSE, FALSE, 0}, {TRUE, FALSE, FALSE, FALSE, 1},
                          {FALSE, TRUE, FALSE, FALSE, 1},  {TRUE, FALSE, TRUE, FALSE, 2},
                          {FALSE, FALSE, TRUE, FALSE, 0},  {FALSE, FALSE, FALSE, TRUE, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "image " << c.nImage << " highlighted " << c.bHighlighted << " focused "
                                          << c.bFocused << " pressed " << c.bPressed << " dropped " << c.bDropped);
        StateMainButtonCi button;
        button.SetHighlighted(c.bHighlighted);
        button.SetFocusedFlag(c.bFocused);
        button.SetPressed(c.bPressed);
        button.SetDroppedFlag(c.bDropped);
        button.SetRect(CRect(4, 4, 24, 24));
        DibCanvas canvas(30, 30, kSentinelCi);
        m_look.OnDrawRibbonMainPanelFrame(&canvas.cdc(), &button);
        // Moved to (5, 3, 25, 23): the 4 x 2 image from (13, 12) to (17, 14).
        EXPECT_EQ(c.nImage, FixtureFrameOf(kMainButtonImage, 1, canvas.Pixel(13, 12)));
        EXPECT_EQ(c.nImage, FixtureFrameOf(kMainButtonImage, 1, canvas.Pixel(16, 13)));
        EXPECT_EQ(kSentinelCi, canvas.Pixel(12, 12));
        EXPECT_EQ(kSentinelCi, canvas.Pixel(17, 13));
        EXPECT_EQ(kSentinelCi, canvas.Pixel(5, 3));
    }
    // Narrower than the image: stretched over the moved rectangle.
    CQelPRibbonMainButton small;
    small.SetRect(CRect(4, 4, 7, 10));
    DibCanvas canvas(30, 30, kSentinelCi);
    m_look.OnDrawRibbonMainPanelFrame(&canvas.cdc(), &small);
    EXPECT_EQ(0, FixtureFrameOf(kMainButtonImage, 1, canvas.Pixel(5, 3)));
    EXPECT_EQ(0, FixtureFrameOf(kMainButtonImage, 1, canvas.Pixel(7, 8)));
    EXPECT_EQ(kSentinelCi, canvas.Pixel(8, 8));
    EXPECT_EQ(kSentinelCi, canvas.Pixel(4, 5));
}

// On a scaled display an image that was read at its own size (the display
// was not scaled when the style was read) is stretched over the whole
// button; once the image was resampled it keeps its size again.
TEST_F(AppButton2007, AnUnscaledImageOnAScaledDisplayIsStretched) {
    ASSERT_FALSE(m_look.m_ctrlRibbonBtnMain.IsScaled());
    DisplayRecordScope display;
    g_QelGlobalData.bDpiScaling = TRUE;
    g_QelGlobalData.dblDpiScale = 1.5;
    CQelPRibbonMainButton button;
    button.SetRect(CRect(4, 4, 24, 24));
    DibCanvas canvas(30, 30, kSentinelCi);
    m_look.OnDrawRibbonMainPanelFrame(&canvas.cdc(), &button);
    // The moved rectangle (5, 3, 25, 23) is covered corner to corner.
    EXPECT_EQ(0, FixtureFrameOf(kMainButtonImage, 1, canvas.Pixel(5, 3)));
    EXPECT_EQ(0, FixtureFrameOf(kMainButtonImage, 1, canvas.Pixel(24, 22)));
    EXPECT_EQ(kSentinelCi, canvas.Pixel(4, 3));
    EXPECT_EQ(kSentinelCi, canvas.Pixel(5, 23));

    // At 100 percent the image keeps its size.
    g_QelGlobalData.dblDpiScale = 1.0;
    DibCanvas plain(30, 30, kSentinelCi);
    m_look.OnDrawRibbonMainPanelFrame(&plain.cdc(), &button);
    EXPECT_EQ(kSentinelCi, plain.Pixel(5, 3));
    EXPECT_EQ(0, FixtureFrameOf(kMainButtonImage, 1, plain.Pixel(13, 12)));

    // A resampled image keeps its (new) size on the scaled display.
    g_QelGlobalData.dblDpiScale = 1.5;
    ASSERT_TRUE(m_look.m_ctrlRibbonBtnMain.SmoothResize(1.5));
    DibCanvas resampled(30, 30, kSentinelCi);
    m_look.OnDrawRibbonMainPanelFrame(&resampled.cdc(), &button);
    EXPECT_EQ(kSentinelCi, resampled.Pixel(5, 3));
}

// In the scenic look of its bar the face is the single group button over
// the button's own rectangle; outside the bitmap look the base look's face.
TEST_F(AppButton2007, TheScenicFaceAndTheFallback) {
    RibbonFrame frame;
    ASSERT_TRUE(frame.IsMade());
    CQelPRibbonMainButton button;
    frame.bar().SetApplicationButton(&button);
    frame.bar().SetScenicLook(TRUE);
    button.SetRect(CRect(4, 4, 24, 24));
    button.SetHighlighted(TRUE);
    DibCanvas canvas(30, 30, kSentinelCi);
    m_look.OnDrawRibbonMainPanelFrame(&canvas.cdc(), &button);
    EXPECT_EQ(1, FixtureFrameOf(kGroupSingleImage, 1, canvas.Pixel(4, 4)));
    EXPECT_EQ(1, FixtureFrameOf(kGroupSingleImage, 1, canvas.Pixel(23, 23)));
    EXPECT_EQ(kSentinelCi, canvas.Pixel(3, 3));
    EXPECT_EQ(-1, FixtureFrameOf(kMainButtonImage, 1, canvas.Pixel(14, 13)));
    frame.bar().SetScenicLook(FALSE);
    frame.bar().SetApplicationButton(NULL);

    ForEachOutsideBitmapLook<CFixtureLook2007>(L"FIX_APPBUTTON", [&](CFixtureLook2007& look) {
        DibCanvas own(30, 30, kSentinelCi), inherited(30, 30, kSentinelCi);
        look.CQelPVisualManager2003::OnDrawRibbonMainPanelFrame(&inherited.cdc(), &button);
        look.OnDrawRibbonMainPanelFrame(&own.cdc(), &button);
        EXPECT_TRUE(own.SameColors(inherited));
        EXPECT_GT(own.CountOther(kSentinelCi), 0) << "the base face is drawn";
    });
}
