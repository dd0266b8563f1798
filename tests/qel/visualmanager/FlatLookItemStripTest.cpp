// The flat looks' tasks pane, row chart and item strip in theme 25 (the 2016
// look, style 0): the pane's background and captions in the hilite, tasks
// in the theme text; a strip drawn in the look's colours gets the control
// background, flat fills by custom-draw state and the theme colours for its
// texts; the chart's colour record and header cell. Without the flat colours
// every row draws as its fallback.
#include "CQelPItemStripItem.h"
#include "CQelPMenuImages.h"
#include "CQelPOutlookBarPane.h"
#include "CQelPTasksPaneGroup.h"
#include "CQelPTasksPaneTask.h"
#include "CQelPVisualManager2003.h"
#include "CQelPVisualManagerXP.h"
#include "FlatLookFixture.h"
#include "QelVisualManagerRecords.h"
#include "TestItemStrip.h"

using namespace flatlook;

namespace {

const COLORREF StripHilite = RGB(253, 253, 253);
const COLORREF StripText = RGB(70, 70, 70);
const COLORREF StripAccentText = RGB(13, 100, 200);
const COLORREF StripFace = RGB(230, 230, 230);
const COLORREF StripShadow = RGB(205, 205, 205);
const CRect StripPart(10, 4, 60, 24);

// A strip drawn in the look's colours.
class LookStrip : public TestItemStrip {
public:
    LookStrip() { m_bVisualManagerStyle = TRUE; }
};

class FlatLookItemStrip : public Theme25Test {};

}  // namespace

TEST_F(FlatLookItemStrip, Theme25StripBackgroundAndProgress) {
    LookStrip strip;
    DibCanvas canvas(80, 30, kUntouched);
    EXPECT_RGB(StripText, m_pLook->OnFillItemStripBackground(&canvas.cdc(), &strip, StripPart));
    EXPECT_EQ(StripPart.Width() * StripPart.Height(), canvas.Count(StripHilite, StripPart));
    // A strip with a colour of its own keeps the base fill.
    strip.m_clrBack = RGB(40, 80, 120);
    m_pLook->OnFillItemStripBackground(&canvas.cdc(), &strip, StripPart);
    EXPECT_EQ(StripPart.Width() * StripPart.Height(), canvas.Count(RGB(40, 80, 120), StripPart));
    // The progress in the light accent, with or without alpha.
    for (BOOL bAlpha : {FALSE, TRUE}) {
        strip.m_bAlphaDrawing = bAlpha;
        DibCanvas progress(80, 30, kUntouched);
        m_pLook->OnDrawItemStripProgress(&progress.cdc(), &strip, StripPart, CRect(10, 4, 30, 24), QelNoColor);
        EXPECT_EQ(20 * 20, progress.Count(m_pLook->m_clrAccentLight)) << "alpha " << bAlpha;
        EXPECT_TRUE(NearColor(RGB(215, 226, 243), m_pLook->m_clrAccentLight, 2)) << Rgb(m_pLook->m_clrAccentLight);
    }
}

// Fills by state: pressed, hot and checked greys for the item (the hot grey
// on the arrow button's other side); nothing in state 0.
TEST_F(FlatLookItemStrip, Theme25StripFillsByState) {
    LookStrip strip;
    CQelPItemStripItem item(L"Item");
    struct Case {
        UINT nState;
        COLORREF clrItem;
        COLORREF clrArrow;
        COLORREF clrMenu;
    };
    const COLORREF Pressed = RGB(197, 197, 197), Hot = RGB(224, 224, 224), Checked = RGB(222, 222, 222);
    const Case cases[] = {
        {0, kUntouched, kUntouched, kUntouched},
        {QelItemStripSelected, Pressed, Pressed, Pressed},
        {QelItemStripHot, Hot, Hot, Hot},
        {QelItemStripOtherSideHot, Checked, Hot, Checked},
    };
    const int nArea = StripPart.Width() * StripPart.Height();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.nState);
        DibCanvas a(80, 30, kUntouched), b(80, 30, kUntouched), m(80, 30, kUntouched);
        m_pLook->OnFillItemStripItem(&a.cdc(), &strip, &item, StripPart, c.nState, QelNoColor);
        m_pLook->OnFillItemStripArrowButton(&b.cdc(), &strip, &item, StripPart, c.nState, QelNoColor);
        m_pLook->OnFillItemStripMenuButton(&m.cdc(), &strip, &item, StripPart, c.nState, QelNoColor);
        EXPECT_EQ(nArea, a.Count(c.clrItem, StripPart));
        EXPECT_EQ(nArea, b.Count(c.clrArrow, StripPart));
        EXPECT_EQ(nArea, m.Count(c.clrMenu, StripPart));
    }
}

// Texts and arrows black on marked items (the XP look's rule the 2013 line
// keeps), the overflow glyph in the theme text, the accent text while hot.
TEST_F(FlatLookItemStrip, Theme25StripTextArrowAndOverflowColours) {
    LookStrip strip;
    CQelPItemStripItem item(L"WWW");
    struct Case {
        UINT nState;
        COLORREF clrOverflow;
    };
    const Case cases[] = {
        {QelItemStripSelected, StripText}, {QelItemStripHot, StripAccentText}, {QelItemStripOtherSideHot, StripText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.nState);
        DibCanvas text(80, 30, kUntouched), arrow(80, 30, kUntouched), overflow(80, 30, kUntouched);
        m_pLook->OnDrawItemStripItemText(&text.cdc(), &strip, &item, StripPart, c.nState, QelNoColor);
        m_pLook->OnDrawItemStripArrow(&arrow.cdc(), &strip, &item, StripPart, c.nState, QelNoColor);
        m_pLook->OnDrawItemStripOverflow(&overflow.cdc(), &strip, StripPart, c.nState, QelNoColor);
        EXPECT_GT(text.Count(RGB(0, 0, 0)), 0);
        EXPECT_EQ(arrow.CountOther(kUntouched), arrow.Count(RGB(0, 0, 0)));
        EXPECT_GT(arrow.Count(RGB(0, 0, 0)), 0);
        EXPECT_EQ(overflow.CountOther(kUntouched), overflow.Count(c.clrOverflow));
        EXPECT_GT(overflow.Count(c.clrOverflow), 0);
    }
}

// The row chart's colour record and header cell.
TEST_F(FlatLookItemStrip, Theme25RowChartColoursAndHeaderCell) {
    QelRowChartColors colors;
    for (COLORREF& clr : colors.clrField) clr = RGB(9, 9, 9);
    m_pLook->GetRowChartColors(NULL, colors, 0xFF000000);
    const COLORREF* f = colors.clrField;
    EXPECT_RGB(StripHilite, f[0]);
    EXPECT_RGB(StripHilite, f[1]);
    EXPECT_TRUE(NearColor(RGB(232, 232, 232), f[2], 1)) << Rgb(f[2]);
    EXPECT_TRUE(NearColor(RGB(215, 226, 243), f[3], 2)) << Rgb(f[3]);
    EXPECT_RGB(RGB(9, 9, 9), f[4]);
    EXPECT_RGB(RGB(43, 87, 154), f[5]);
    EXPECT_TRUE(NearColor(RGB(197, 197, 197), f[6], 1)) << Rgb(f[6]);
    EXPECT_TRUE(NearColor(RGB(220, 220, 220), f[7], 1)) << Rgb(f[7]);
    EXPECT_RGB(RGB(171, 171, 171), f[8]);
    EXPECT_RGB(f[3], f[10]);
    EXPECT_RGB(StripAccentText, f[11]);

    const CRect rect(10, 4, 70, 26);
    DibCanvas canvas(80, 30, kUntouched);
    m_pLook->OnDrawRowChartHeaderCell(NULL, &canvas.cdc(), rect, FALSE);
    EXPECT_RGB(StripFace, canvas.Pixel(30, 15));
    EXPECT_RGB(StripFace, canvas.Pixel(10, 4));
    EXPECT_EQ(rect.Height(), canvas.Count(StripShadow, CRect(69, 4, 70, 26)));
    EXPECT_EQ(rect.Width(), canvas.Count(StripShadow, CRect(10, 25, 70, 26)));
}

// The tasks pane: the background and a caption (one pixel in) in the
// hilite, its bold name in the theme text after the 9 x 9 expanding box 6
// pixels in; a selected task framed in the hilite.
TEST_F(FlatLookItemStrip, Theme25TasksPane) {
    DibCanvas canvas(220, 80, kUntouched);
    m_pLook->OnFillTasksPaneBackground(&canvas.cdc(), CRect(0, 0, 220, 80));
    EXPECT_EQ(220 * 80, canvas.Count(StripHilite));

    CQelPTasksPaneGroup group(L"Group", NULL);
    group.m_rect = CRect(10, 10, 210, 34);
    DibCanvas caption(220, 80, kUntouched);
    m_pLook->OnDrawTasksGroupCaption(&caption.cdc(), &group, FALSE, FALSE, TRUE);
    EXPECT_RGB(kUntouched, caption.Pixel(10, 20));
    EXPECT_RGB(StripHilite, caption.Pixel(11, 11));
    EXPECT_RGB(StripHilite, caption.Pixel(208, 32));
    EXPECT_RGB(kUntouched, caption.Pixel(209, 33));
    // The box (the look's expanding box, in the dark shadow): 9 x 9 from
    // x = 16, centred in 24 rows from y = 17; the text 6 pixels after it.
    const CRect rectBox(16, 17, 25, 26);
    EXPECT_GT(caption.Count(RGB(171, 171, 171), rectBox), 0);
    EXPECT_EQ(0, caption.CountOther(StripHilite, CRect(11, 11, 16, 33)));
    EXPECT_EQ(0, caption.CountOther(StripHilite, CRect(11, 11, 209, 17)));
    EXPECT_EQ(0, caption.CountOther(StripHilite, CRect(25, 11, 31, 33)));
    EXPECT_GT(caption.Count(StripText, CRect(31, 11, 209, 33)), 0);

    CQelPTasksPaneTask task(NULL, L"Task", -1, 100);
    task.m_rect = CRect(10, 40, 200, 60);
    DibCanvas tasks(220, 80, kUntouched);
    m_pLook->OnDrawTask(&tasks.cdc(), &task, NULL, FALSE, TRUE);
    EXPECT_RGB(StripHilite, tasks.Pixel(10, 50));
    EXPECT_RGB(StripHilite, tasks.Pixel(199, 50));
    EXPECT_RGB(StripHilite, tasks.Pixel(100, 40));
    EXPECT_GT(tasks.Count(StripText), 0);

    // An idle scroll button and the toolbox frame are framed in the shadow.
    const CRect rectButton(10, 10, 60, 26);
    DibCanvas frames(220, 80, kUntouched);
    m_pLook->OnDrawTasksPaneScrollButton(&frames.cdc(), &rectButton, 0, CQelPMenuImages::IdArrowDown, FALSE);
    EXPECT_RGB(StripShadow, frames.Pixel(10, 15));
    EXPECT_RGB(StripShadow, frames.Pixel(59, 15));
    EXPECT_RGB(StripShadow, frames.Pixel(30, 25));
    const CRect rectPane(100, 10, 200, 70);
    m_pLook->OnDrawTasksPaneBorder(&frames.cdc(), &rectPane);
    EXPECT_EQ(2 * 100 + 2 * 58, frames.Count(StripShadow, rectPane));
}

// An outlook bar pane lies on the bar colour (239,239,239).
TEST_F(FlatLookItemStrip, Theme25OutlookBarPaneBackground) {
    CQelPOutlookBarPane pane;
    DibCanvas canvas(60, 40, kUntouched);
    m_pLook->OnFillBarBackground(&canvas.cdc(), &pane, CRect(0, 0, 60, 40), CRect(0, 0, 60, 40), FALSE);
    EXPECT_EQ(60 * 40, canvas.Count(RGB(239, 239, 239)));
}

// At 8 bits per pixel and in high contrast the strip rows draw as the XP
// look's (marked texts and arrows then in the system colour at 8 bits, black
// in high contrast above 8 bits), the tasks pane as the
// base look's and the header cell as the 2003 look's (the HEADER visual
// style's item while it is open, else the base cell).
TEST_F(FlatLookItemStrip, WithoutFlatColoursRowsDrawAsTheirFallback) {
    for (int nCase = 0; nCase < 2; nCase++) {
        SCOPED_TRACE(nCase == 0 ? "8 bits per pixel" : "high contrast");
        ScopedDisplay display(nCase == 0 ? 8 : 32, nCase == 1);
        m_pLook->OnUpdateSystemColors();
        CQelPVisualManagerXP xp;
        CQelPVisualManager base;
        LookStrip strip;
        CQelPItemStripItem item(L"WWW");
        for (UINT nState : {0u, 1u, 64u, 2048u}) {
            DibCanvas f1(80, 30, kUntouched), x1(80, 30, kUntouched);
            m_pLook->OnFillItemStripItem(&f1.cdc(), &strip, &item, StripPart, nState, QelNoColor);
            m_pLook->OnFillItemStripArrowButton(&f1.cdc(), &strip, &item, CRect(60, 4, 70, 24), nState, QelNoColor);
            m_pLook->OnFillItemStripMenuButton(&f1.cdc(), &strip, &item, CRect(70, 4, 80, 24), nState, QelNoColor);
            xp.OnFillItemStripItem(&x1.cdc(), &strip, &item, StripPart, nState, QelNoColor);
            xp.OnFillItemStripArrowButton(&x1.cdc(), &strip, &item, CRect(60, 4, 70, 24), nState, QelNoColor);
            base.OnFillItemStripMenuButton(&x1.cdc(), &strip, &item, CRect(70, 4, 80, 24), nState, QelNoColor);
            EXPECT_TRUE(f1.SameColors(x1)) << "fills, state " << nState;
            DibCanvas f2(80, 30, kUntouched), x2(80, 30, kUntouched);
            m_pLook->OnDrawItemStripItemText(&f2.cdc(), &strip, &item, StripPart, nState, QelNoColor);
            m_pLook->OnDrawItemStripArrow(&f2.cdc(), &strip, &item, StripPart, nState, QelNoColor);
            xp.OnDrawItemStripItemText(&x2.cdc(), &strip, &item, StripPart, nState, QelNoColor);
            xp.OnDrawItemStripArrow(&x2.cdc(), &strip, &item, StripPart, nState, QelNoColor);
            EXPECT_TRUE(f2.SameColors(x2)) << "text and arrow, state " << nState;
            if (nState != 0)
                EXPECT_GT(f2.Count(nCase == 0 ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : RGB(0, 0, 0)), 0)
                    << "marked colour, state " << nState;
        }
        DibCanvas f3(80, 30, kUntouched), b3(80, 30, kUntouched);
        EXPECT_EQ(base.OnFillItemStripBackground(&b3.cdc(), &strip, StripPart),
                  m_pLook->OnFillItemStripBackground(&f3.cdc(), &strip, StripPart));
        CQelPVisualManager2003 look2003;
        look2003.OnDrawRowChartHeaderCell(NULL, &b3.cdc(), CRect(0, 0, 40, 20), FALSE);
        m_pLook->OnDrawRowChartHeaderCell(NULL, &f3.cdc(), CRect(0, 0, 40, 20), FALSE);
        base.OnFillTasksPaneBackground(&b3.cdc(), CRect(40, 0, 80, 30));
        m_pLook->OnFillTasksPaneBackground(&f3.cdc(), CRect(40, 0, 80, 30));
        EXPECT_TRUE(f3.SameColors(b3));
    }
    m_pLook->OnUpdateSystemColors();
}
