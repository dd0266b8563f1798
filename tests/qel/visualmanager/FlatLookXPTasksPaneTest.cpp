// The XP look's tasks pane: group captions on the bar face with the collapse
// glyph in a framed highlight while hot, the interior's line, no group
// border, tasks with the look's hot text colour and separators in the theme
// shadow, and scroll buttons on the window colour.
#include "CQelPMenuImages.h"
#include "CQelPTasksPane.h"
#include "CQelPTasksPaneGroup.h"
#include "CQelPTasksPanePage.h"
#include "CQelPTasksPaneTask.h"
#include "CQelPVisualManagerXP.h"
#include "FlatLookFixture.h"

using namespace flatlook;

namespace {

// A tasks pane that calls itself a toolbox; no window is needed for the drawing.
class XPToolBoxPane : public CQelPTasksPane {
public:
    BOOL IsToolBox() const override { return TRUE; }
};

const CRect XPCaptionRect(10, 10, 210, 34);

}  // namespace

class FlatLookXPTasksPane : public FlatLookTest {
protected:
    void SetUp() override {
        FlatLookTest::SetUp();
        m_pLook = static_cast<CQelPVisualManagerXP*>(Install(RUNTIME_CLASS(CQelPVisualManagerXP)));
        ASSERT_TRUE(m_pLook != NULL);
    }
    CQelPVisualManagerXP* m_pLook = NULL;
};

// A caption lies on the bar face; a named group that can collapse shows its
// glyph at the right, which while hot sits on the hot fill in a frame of the
// system highlight; a nameless group is the face alone.
TEST_F(FlatLookXPTasksPane, GroupCaptionOnTheBarFace) {
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect& r = XPCaptionRect;
    const int nArea = r.Width() * r.Height();
    const CRect rectRight(r.right - r.Height(), r.top, r.right, r.bottom);
    for (BOOL bHot : {FALSE, TRUE}) {
        SCOPED_TRACE(bHot ? "hot" : "idle");
        CQelPTasksPaneGroup group(L"G", NULL);
        group.m_rect = r;
        DibCanvas canvas(220, 50, kUntouched);
        m_pLook->OnDrawTasksGroupCaption(&canvas.cdc(), &group, bHot, FALSE, TRUE);
        EXPECT_EQ(0, canvas.CountOther(kUntouched, CRect(0, 0, 220, r.top)));
        EXPECT_RGB(m_pLook->clrBarBackground, canvas.Pixel(r.left, r.top));
        EXPECT_RGB(m_pLook->clrBarBackground, canvas.Pixel(r.right - 1, r.bottom - 1));
        EXPECT_EQ(bHot != FALSE, canvas.Count(gd.clrHilite, rectRight) > 0);
        EXPECT_EQ(bHot != FALSE, canvas.Count(m_pLook->clrHighlight, rectRight) > 0);
        EXPECT_LT(canvas.Count(m_pLook->clrBarBackground, rectRight), rectRight.Width() * rectRight.Height());
        EXPECT_GT(canvas.Count(gd.clrWindowText, CRect(r.left, r.top, r.right - r.Height(), r.bottom)), 0);
    }
    CQelPTasksPaneGroup nameless(L"", NULL);
    nameless.m_rect = r;
    DibCanvas canvas(220, 50, kUntouched);
    m_pLook->OnDrawTasksGroupCaption(&canvas.cdc(), &nameless, TRUE, FALSE, TRUE);
    EXPECT_EQ(nArea, canvas.Count(m_pLook->clrBarBackground, r));
}

// The caption text takes the group's colour (its hot colour while hot), the
// window text without one and in high contrast.
TEST_F(FlatLookXPTasksPane, GroupCaptionTextColour) {
    const COLORREF clrOwn = RGB(0, 90, 0), clrOwnHot = RGB(0, 0, 200);
    struct Case {
        BOOL bHot, bHighContrast;
        COLORREF expected;
    };
    const Case cases[] = {{FALSE, FALSE, clrOwn}, {TRUE, FALSE, clrOwnHot}, {FALSE, TRUE, QelNoColor}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hot " << c.bHot << " high contrast " << c.bHighContrast);
        ScopedDisplay display(32, c.bHighContrast);
        m_pLook->OnUpdateSystemColors();
        CQelPTasksPaneGroup group(L"WWWW", NULL);
        group.m_rect = XPCaptionRect;
        group.m_clrText = clrOwn;
        group.m_clrTextHot = clrOwnHot;
        DibCanvas canvas(220, 50, kUntouched);
        m_pLook->OnDrawTasksGroupCaption(&canvas.cdc(), &group, c.bHot, FALSE, TRUE);
        const COLORREF expected = c.expected != QelNoColor ? c.expected : g_QelGlobalData.clrWindowText;
        EXPECT_GT(canvas.Count(expected, XPCaptionRect), 0);
        if (c.bHighContrast) EXPECT_EQ(0, canvas.Count(clrOwn, XPCaptionRect));
    }
    m_pLook->OnUpdateSystemColors();
}

// A toolbox's captions are the look's own, as those of a tasks pane: on the
// bar face with the collapse glyph, not the base look's shadow band with the
// expanding box.
TEST_F(FlatLookXPTasksPane, ToolBoxCaptionIsTheLooksCaption) {
    XPToolBoxPane toolBox;
    CQelPTasksPanePage page(L"Page", &toolBox);
    CQelPTasksPaneGroup group(L"Tools", &page);
    group.m_rect = XPCaptionRect;
    CQelPTasksPane pane;
    CQelPTasksPanePage plainPage(L"Page", &pane);
    CQelPTasksPaneGroup plainGroup(L"Tools", &plainPage);
    plainGroup.m_rect = XPCaptionRect;
    CQelPVisualManager base(TRUE);
    DibCanvas xp(220, 50, kUntouched), inPane(220, 50, kUntouched), plain(220, 50, kUntouched);
    m_pLook->OnDrawTasksGroupCaption(&xp.cdc(), &group, TRUE, FALSE, TRUE);
    m_pLook->OnDrawTasksGroupCaption(&inPane.cdc(), &plainGroup, TRUE, FALSE, TRUE);
    base.OnDrawTasksGroupCaption(&plain.cdc(), &group, TRUE, FALSE, TRUE);
    EXPECT_TRUE(xp.SameColors(inPane));
    EXPECT_FALSE(xp.SameColors(plain));
    EXPECT_RGB(BrushColor(m_pLook->brBarBackground), xp.Pixel(XPCaptionRect.left + 1, XPCaptionRect.top + 1));
}

// The interior is one line in the theme shadow at its top; the group border
// draws nothing.
TEST_F(FlatLookXPTasksPane, InteriorLineAndNoBorder) {
    const QelGlobalData& gd = g_QelGlobalData;
    for (BOOL bSpecial : {FALSE, TRUE}) {
        DibCanvas canvas(60, 60, kUntouched);
        m_pLook->OnFillTasksGroupInterior(&canvas.cdc(), CRect(10, 10, 50, 50), bSpecial, FALSE, 0, 0, NULL);
        EXPECT_EQ(40, canvas.Count(gd.clrThemeShadow, CRect(10, 10, 50, 11)));
        EXPECT_EQ(40, canvas.CountOther(kUntouched));
        DibCanvas border(60, 60, kUntouched);
        m_pLook->OnDrawTasksGroupAreaBorder(&border.cdc(), 10, 10, 50, 50, bSpecial, TRUE);
        EXPECT_EQ(0, border.CountOther(kUntouched));
    }
}

// A separator task is its line in the theme shadow and nothing else; a hot
// link is drawn in the look's hot task colour, an idle one in its own.
TEST_F(FlatLookXPTasksPane, TasksAndSeparators) {
    CQelPTasksPaneTask separator(NULL, L"Separator", 0, 0);
    separator.m_bIsSeparator = TRUE;
    separator.m_rect = CRect(10, 10, 110, 30);
    DibCanvas canvas(120, 40, kUntouched);
    m_pLook->OnDrawTask(&canvas.cdc(), &separator, NULL, TRUE, FALSE);
    EXPECT_EQ(100, canvas.Count(g_QelGlobalData.clrThemeShadow, CRect(10, 20, 110, 21)));
    EXPECT_EQ(100, canvas.CountOther(kUntouched));

    ASSERT_NE(m_pLook->clrTaskHotText, RGB(0, 90, 0));
    for (BOOL bHot : {FALSE, TRUE}) {
        SCOPED_TRACE(bHot ? "hot" : "idle");
        CQelPTasksPaneTask task(NULL, L"WWWW", 0, 100);
        task.m_rect = CRect(10, 10, 200, 30);
        task.m_clrText = RGB(0, 90, 0);
        task.m_clrTextHot = RGB(0, 0, 200);
        DibCanvas text(220, 40, kUntouched);
        m_pLook->OnDrawTask(&text.cdc(), &task, NULL, bHot, FALSE);
        EXPECT_GT(text.Count(bHot ? m_pLook->clrTaskHotText : RGB(0, 90, 0)), 0);
        EXPECT_EQ(0, text.Count(RGB(0, 0, 200)));
    }
}

// A scroll button lies on the window colour together with the border above
// it; while hot it takes the hot fill in the highlight frame.
TEST_F(FlatLookXPTasksPane, ScrollButtons) {
    const CRect rect(10, 10, 40, 24);
    for (BOOL bHot : {FALSE, TRUE}) {
        SCOPED_TRACE(bHot ? "hot" : "idle");
        DibCanvas canvas(50, 30, kUntouched);
        m_pLook->OnDrawTasksPaneScrollButton(&canvas.cdc(), &rect, 2, CQelPMenuImages::IdArrowDown, bHot);
        EXPECT_EQ(30 * 2, canvas.Count(g_QelGlobalData.clrWindow, CRect(10, 8, 40, 10)));
        EXPECT_RGB(bHot ? m_pLook->clrHighlightBorder : g_QelGlobalData.clrWindow, canvas.Pixel(10, 10));
        EXPECT_RGB(bHot ? m_pLook->clrHighlightBorder : g_QelGlobalData.clrWindow, canvas.Pixel(39, 23));
        EXPECT_RGB(bHot ? m_pLook->clrHighlight : g_QelGlobalData.clrWindow, canvas.Pixel(12, 12));
        EXPECT_EQ(0, canvas.CountOther(kUntouched, CRect(0, 0, 50, 8)));
    }
}
