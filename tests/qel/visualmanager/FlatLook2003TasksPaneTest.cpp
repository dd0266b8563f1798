// The 2003 look's tasks pane: the pane and group interiors in the scheme's
// gradients, the group border, separator tasks in the separator pen and the
// scroll buttons on the theme face; each in the XP fallback where the look
// hands over.
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPTasksPaneTask.h"
#include "CQelPVisualManager2003.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"

using namespace flatlook;

namespace {

typedef CQelPDrawManager DM;

// The olive Windows scheme with made-up part colours; the explorer-bar style
// is open, so the task pane colours come from it.
class OliveScheme : public QelThemeColorSource {
public:
    int GetColorScheme() override { return 2; }
    BOOL IsThemeOpen(ThemeClass) override { return TRUE; }
    BOOL GetThemeColor(ThemeClass nClass, int nPart, int nState, int nProp, COLORREF& clr) override {
        clr = RGB((nClass * 40 + nPart * 13) & 0xFF, (nState * 30 + 70) & 0xFF, ((nProp - 3800) * 11) & 0xFF);
        return TRUE;
    }
    COLORREF GetThemeSysColor(ThemeClass, int nIndex) override { return ::GetSysColor(nIndex); }
};

}  // namespace

class FlatLook2003TasksPane : public FlatLookTest {
protected:
    void SetUp() override {
        FlatLookTest::SetUp();
        CQelPVisualManager2003::m_pThemeColorSource = &m_scheme;
    }
    OliveScheme m_scheme;
};

// The pane is a vertical gradient of the task pane colours; a group's
// interior one of the special caption colours for a special group and of the
// area colours otherwise.
TEST_F(FlatLook2003TasksPane, PaneAndGroupInteriorGradients) {
    CQelPVisualManager2003 look;
    ASSERT_NE(look.clrTaskPaneGradientDark, look.clrTaskPaneGradientLight);
    const CRect rect(0, 0, 40, 60);
    DibCanvas pane(40, 60, kUntouched), expected(40, 60, kUntouched);
    look.OnFillTasksPaneBackground(&pane.cdc(), rect);
    DM(expected.cdc()).FillGradient(rect, look.clrTaskPaneGradientDark, look.clrTaskPaneGradientLight, TRUE);
    EXPECT_TRUE(pane.SameColors(expected));

    for (BOOL bSpecial : {FALSE, TRUE}) {
        DibCanvas interior(40, 60, kUntouched), gradient(40, 60, kUntouched);
        look.OnFillTasksGroupInterior(&interior.cdc(), rect, bSpecial, FALSE, 0, 0, NULL);
        DM(gradient.cdc())
            .FillGradient(rect, bSpecial ? look.clrTaskGroupCaptionSpecDark : look.clrTaskGroupAreaDark,
                          bSpecial ? look.clrTaskGroupCaptionSpecLight : look.clrTaskGroupAreaLight, TRUE);
        EXPECT_TRUE(interior.SameColors(gradient)) << (bSpecial ? "special" : "normal");
        EXPECT_EQ(0, interior.Count(kUntouched));
    }
}

// The group border is a one-pixel outline inside the given edges (the right
// and bottom edges exclusive) in the task group border colour; the inside
// stays as it was.
TEST_F(FlatLook2003TasksPane, GroupBorderIsAnOutlineInTheBorderColour) {
    CQelPVisualManager2003 look;
    DibCanvas canvas(50, 40, kUntouched);
    look.OnDrawTasksGroupAreaBorder(&canvas.cdc(), 5, 5, 45, 35, FALSE, FALSE);
    const COLORREF B = look.clrTaskGroupBorder;
    EXPECT_RGB(B, canvas.Pixel(5, 5));
    EXPECT_RGB(B, canvas.Pixel(44, 5));
    EXPECT_RGB(B, canvas.Pixel(44, 34));
    EXPECT_RGB(B, canvas.Pixel(5, 34));
    EXPECT_RGB(B, canvas.Pixel(5, 20));
    EXPECT_EQ(kUntouched, canvas.Pixel(45, 20));
    EXPECT_EQ(kUntouched, canvas.Pixel(20, 35));
    EXPECT_EQ(kUntouched, canvas.Pixel(20, 20));
    EXPECT_EQ(2 * 40 + 2 * 28, canvas.CountOther(kUntouched));
}

// A separator task is one line across its middle in the separator pen (the
// XP look draws it in the theme shadow).
TEST_F(FlatLook2003TasksPane, SeparatorTaskIsTheSeparatorPenAcrossTheMiddle) {
    CQelPVisualManager2003 look;
    CQelPTasksPaneTask separator(NULL, L"", 0, 0);
    separator.m_bIsSeparator = TRUE;
    separator.m_rect = CRect(10, 10, 110, 30);
    DibCanvas canvas(120, 40, kUntouched);
    look.OnDrawTask(&canvas.cdc(), &separator, NULL, FALSE, FALSE);
    // A themed scheme's separator colour: the vertical toolbar gradient's dark colour at 81 %.
    const COLORREF S = DM::ScaleColorPercent(look.clrToolBarGradientVertDark, 81);
    ASSERT_NE(S, g_QelGlobalData.clrThemeShadow);
    EXPECT_EQ(100, canvas.Count(S, CRect(10, 20, 110, 21)));
    EXPECT_EQ(100, canvas.CountOther(kUntouched));
}

// A scroll button lies on the theme face together with the border above it;
// hot, it is the menu-bar highlight framed in the menu item border, idle only
// framed in the theme shadow. In the XP fallback the hot fill is the window.
TEST_F(FlatLook2003TasksPane, ScrollButtonsOnTheThemeFace) {
    const CRect rect(10, 10, 40, 24);
    for (BOOL bFallback : {FALSE, TRUE}) {
        std::unique_ptr<ScopedDisplay> display(bFallback ? new ScopedDisplay(8, FALSE) : NULL);
        CQelPVisualManager2003 look;
        const QelGlobalData& gd = g_QelGlobalData;
        const COLORREF clrHot =
            bFallback ? gd.clrWindow
                      : (look.clrMenuBarHighlight != QelNoColor ? look.clrMenuBarHighlight : look.clrHighlight);
        for (BOOL bHot : {FALSE, TRUE}) {
            SCOPED_TRACE(std::string(bHot ? "hot" : "idle") + (bFallback ? ", fallback" : ""));
            DibCanvas canvas(50, 30, kUntouched);
            look.OnDrawTasksPaneScrollButton(&canvas.cdc(), &rect, 2, CQelPMenuImages::IdArrowDown, bHot);
            EXPECT_EQ(30 * 2, canvas.Count(gd.clrThemeFace, CRect(10, 8, 40, 10)));
            EXPECT_RGB(bHot ? look.clrHighlightBorder : gd.clrThemeShadow, canvas.Pixel(10, 10));
            EXPECT_RGB(bHot ? look.clrHighlightBorder : gd.clrThemeShadow, canvas.Pixel(39, 23));
            EXPECT_RGB(bHot ? clrHot : gd.clrThemeFace, canvas.Pixel(12, 12));
            EXPECT_EQ(0, canvas.CountOther(kUntouched, CRect(0, 0, 50, 8)));
        }
    }
}
