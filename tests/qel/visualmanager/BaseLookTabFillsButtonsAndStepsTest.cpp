// Base look, tab strips: the strip and strip-button erase, the tab area fill
// by style and state, the close and pin buttons on tabs, the stepped tab's
// outline, tabs that lie outside the strip, and the look's answers about tab
// windows.
#include <functional>
#include <vector>

#include "BaseLookFixture.h"
#include "CQelPMenuImages.h"
#include "CQelPTabWnd.h"
#include "TabWndHost.h"

using namespace baselook;

namespace {

constexpr COLORREF StepTabColor = RGB(210, 30, 40);
constexpr COLORREF TabAreaBrushColor = RGB(30, 160, 90);

// The leftmost and rightmost column of a canvas row that hold a colour (-1: none).
int StepLeftmost(const DibCanvas& canvas, COLORREF clr, int y) {
    for (int x = 0; x < canvas.width(); x++)
        if (canvas.Pixel(x, y) == clr) return x;
    return -1;
}
int StepRightmost(const DibCanvas& canvas, COLORREF clr, int y) {
    for (int x = canvas.width() - 1; x >= 0; x--)
        if (canvas.Pixel(x, y) == clr) return x;
    return -1;
}

class BaseLookTabFillsButtonsAndSteps : public BaseLookTest {};

}  // namespace

TEST_F(BaseLookTabFillsButtonsAndSteps, StripAndStripButtonEraseWithTheFace) {
    TabWndHost<> host(0);
    DibCanvas area(40, 20, Back);
    m_pLook->OnEraseTabsArea(Dc(area), CRect(5, 2, 35, 18), &host.tab);
    EXPECT_EQ(30 * 16, area.Count(Face));
    EXPECT_EQ(0, area.CountOther(Face, CRect(5, 2, 35, 18)));
    DibCanvas button(40, 20, Back);
    m_pLook->OnEraseTabsButton(Dc(button), CRect(5, 2, 35, 18), NULL, &host.tab);
    EXPECT_EQ(30 * 16, button.Count(Face));
}

TEST_F(BaseLookTabFillsButtonsAndSteps, TabAreaFillByStyleAndState) {
    struct Case {
        const char* name;
        int nStyle;
        BOOL bActive;
        bool bOwnColor;
        bool bBrush;
        COLORREF clrExpected;  // Back: nothing drawn
    };
    const Case cases[] = {
        {"shapeless", 8, FALSE, false, true, Back},
        {"shapeless, active", 8, TRUE, false, true, Back},
        {"3-D", 0, FALSE, false, true, TabAreaBrushColor},
        {"3-D, active", 0, TRUE, false, true, TabAreaBrushColor},
        {"flat, active", 1, TRUE, false, true, TabAreaBrushColor},
        {"overlapped", 4, FALSE, false, true, TabAreaBrushColor},
        {"overlapped, active", 4, TRUE, false, true, Window},
        {"sloped, active", 5, TRUE, false, true, Window},
        {"stepped, active", 6, TRUE, false, true, Window},
        {"overlapped, active, own colour", 4, TRUE, true, true, TabAreaBrushColor},
        {"3-D without a brush", 0, FALSE, false, false, Back},
    };
    CBrush brush(TabAreaBrushColor);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TabWndHost<> host(c.nStyle);
        if (c.bOwnColor) host.tab.SetTabBkColor(0, StepTabColor);
        DibCanvas canvas(30, 20, Back);
        m_pLook->OnFillTabArea(Dc(canvas), CRect(2, 2, 28, 18), c.bBrush ? &brush : NULL, 0, c.bActive, &host.tab);
        EXPECT_EQ(26 * 16, canvas.Count(c.clrExpected, CRect(2, 2, 28, 18)));
        EXPECT_EQ(0, canvas.CountOther(Back, CRect(0, 0, 30, 2)));
    }

    // In high contrast the active overlapped tab takes the brush too.
    PinDisplay(32, TRUE);
    TabWndHost<> overlapped(4);
    DibCanvas canvas(30, 20, Back);
    m_pLook->OnFillTabArea(Dc(canvas), CRect(2, 2, 28, 18), &brush, 0, TRUE, &overlapped.tab);
    EXPECT_EQ(26 * 16, canvas.Count(TabAreaBrushColor));
}

TEST_F(BaseLookTabFillsButtonsAndSteps, CloseAndPinButtonsOnTabsByState) {
    PinDisplayWithBlackButtonText();  // glyph variants that differ
    TabWndHost<> host(0);
    const CRect rect(2, 2, 22, 20);
    struct Button {
        const char* name;
        int nGlyph;
        std::function<void(CDC*, BOOL, BOOL)> draw;
    };
    const Button buttons[] = {
        {"image 12", 12,
         [&](CDC* pDC, BOOL bHot, BOOL bPressed) {
             m_pLook->OnDrawTabButtonImage(pDC, rect, &host.tab, 12, bHot, bPressed, FALSE);
         }},
        {"close", 5,
         [&](CDC* pDC, BOOL bHot, BOOL bPressed) {
             m_pLook->OnDrawTabCloseButton(pDC, rect, &host.tab, bHot, bPressed, FALSE);
         }},
        {"pin, pinned", 16,
         [&](CDC* pDC, BOOL bHot, BOOL bPressed) {
             m_pLook->OnDrawTabPinButton(pDC, rect, &host.tab, TRUE, bHot, bPressed, FALSE);
         }},
        {"pin, not pinned", 15,
         [&](CDC* pDC, BOOL bHot, BOOL bPressed) {
             m_pLook->OnDrawTabPinButton(pDC, rect, &host.tab, FALSE, bHot, bPressed, FALSE);
         }},
    };
    struct State {
        BOOL bHot, bPressed;
        COLORREF clrGround, clrTopLeft, clrBottomRight;
    };
    const State states[] = {
        {FALSE, FALSE, Back, Back, Back},
        {FALSE, TRUE, Back, Back, Back},
        {TRUE, FALSE, Face, Hilite, DkShadow},
        {TRUE, TRUE, Face, DkShadow, Hilite},
    };
    const CRect inner(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.name);
        for (const State& s : states) {
            SCOPED_TRACE(testing::Message() << "hot " << s.bHot << " pressed " << s.bPressed);
            DibCanvas canvas(24, 22, Back);
            b.draw(Dc(canvas), s.bHot, s.bPressed);
            // The glyph in its base variant on the ground.
            DibCanvas reference(24, 22, s.clrGround);
            CQelPMenuImages::DrawCentered(&reference.cdc(), b.nGlyph, rect, CQelPMenuImages::ImageBlack);
            int nDiffer = 0;
            for (int y = inner.top; y < inner.bottom; y++)
                for (int x = inner.left; x < inner.right; x++) nDiffer += canvas.Pixel(x, y) != reference.Pixel(x, y);
            EXPECT_EQ(0, nDiffer);
            EXPECT_GT(canvas.CountOther(s.clrGround, inner), 0);
            EXPECT_RGB(s.clrTopLeft, canvas.Pixel(rect.left, rect.top + 8));
            EXPECT_RGB(s.clrTopLeft, canvas.Pixel(rect.left + 8, rect.top));
            EXPECT_RGB(s.clrBottomRight, canvas.Pixel(rect.right - 1, rect.top + 8));
            EXPECT_RGB(s.clrBottomRight, canvas.Pixel(rect.left + 8, rect.bottom - 1));
            EXPECT_EQ(0, canvas.CountOther(Back, CRect(0, 0, 24, 2)));
        }
    }
}

TEST_F(BaseLookTabFillsButtonsAndSteps, SteppedTabBelowTheContent) {
    // A tab (20, 10)-(100, 30): steps of one pixel every two rows down to row
    // 25, then one pixel a row, the last row two pixels wide; the right side
    // mirrors the left one pixel further left; a line closes the outline one
    // row below the tab.
    TabWndHost<> host(6, CQelPBaseTabWnd::LOCATION_BOTTOM);
    DibCanvas canvas(120, 40, Back);
    canvas.cdc().SetBkMode(TRANSPARENT);
    m_pLook->OnDrawTab(Dc(canvas), CRect(20, 10, 100, 30), 1, FALSE, &host.tab);
    for (int y = 10; y < 26; y++) {
        EXPECT_EQ(20 + (y - 10) / 2, StepLeftmost(canvas, Shadow, y)) << y;
        EXPECT_EQ(99 - (y - 10) / 2, StepRightmost(canvas, Shadow, y)) << y;
    }
    const struct {
        int y, xLeft, xRight;
    } rows[] = {{26, 28, 91}, {27, 29, 90}, {28, 30, 89}, {29, 31, 88}, {30, 33, 86}};
    for (const auto& r : rows) {
        EXPECT_EQ(r.xLeft, StepLeftmost(canvas, Shadow, r.y)) << r.y;
        EXPECT_EQ(r.xRight, StepRightmost(canvas, Shadow, r.y)) << r.y;
    }
    EXPECT_RGB(Shadow, canvas.Pixel(32, 29)) << "the last row's step is two pixels wide";
    EXPECT_EQ(0, canvas.CountOther(Back, CRect(0, 31, 120, 40)));
    // Inside the outline the face (a tab without a colour of its own); outside nothing.
    EXPECT_RGB(Face, canvas.Pixel(85, 20));
    EXPECT_RGB(Face, canvas.Pixel(60, 12));
    EXPECT_RGB(Back, canvas.Pixel(22, 26));
    EXPECT_RGB(Back, canvas.Pixel(98, 26));

    // A colour of its own fills it.
    host.tab.SetTabBkColor(1, StepTabColor);
    DibCanvas own(120, 40, Back);
    own.cdc().SetBkMode(TRANSPARENT);
    m_pLook->OnDrawTab(Dc(own), CRect(20, 10, 100, 30), 1, FALSE, &host.tab);
    EXPECT_RGB(StepTabColor, own.Pixel(85, 20));
}

TEST_F(BaseLookTabFillsButtonsAndSteps, SteppedTabAboveTheContentIsMirrored) {
    // Every y becomes top + bottom - y = 40 - y; the steps narrow upwards and
    // the closing line lies along the top row.
    TabWndHost<> host(6, CQelPBaseTabWnd::LOCATION_TOP);
    DibCanvas canvas(120, 40, Back);
    canvas.cdc().SetBkMode(TRANSPARENT);
    m_pLook->OnDrawTab(Dc(canvas), CRect(20, 10, 100, 30), 1, FALSE, &host.tab);
    for (int y = 14; y < 30; y++) EXPECT_EQ(20 + (29 - y) / 2, StepLeftmost(canvas, Shadow, y)) << y;
    const struct { int y, xLeft; } rows[] = {{13, 28}, {12, 29}, {11, 30}, {10, 32}};
    for (const auto& r : rows) EXPECT_EQ(r.xLeft, StepLeftmost(canvas, Shadow, r.y)) << r.y;
    EXPECT_EQ(0, canvas.CountOther(Back, CRect(0, 0, 120, 10)));
    EXPECT_EQ(0, canvas.CountOther(Back, CRect(0, 30, 120, 40)));
}

TEST_F(BaseLookTabFillsButtonsAndSteps, TabsOutsideTheStripDrawNothing) {
    // A tab is drawn only while more than 10 pixels of it (plus, for an
    // inactive overlapped tab that is not the first, its height) lie in the strip.
    m_pLook->m_bAlwaysFillTabs = TRUE;
    const int h = 20;
    struct Case {
        const char* name;
        int nStyle;
        BOOL bActive;
        bool bFromTheRight;  // the tab starts nOffset before the strip's right; else it ends nOffset into the strip
        int nOffset;
        bool bDrawn;
    };
    const Case cases[] = {
        {"3-D, 10 pixels before the strip's end", 0, FALSE, true, 10, true},
        {"3-D, 9 pixels before the strip's end", 0, FALSE, true, 9, false},
        {"3-D, ending 11 pixels into the strip", 0, FALSE, false, 11, true},
        {"3-D, ending 10 pixels into the strip", 0, FALSE, false, 10, false},
        {"overlapped, inactive, not first: the height counts", 4, FALSE, true, h + 9, false},
        {"overlapped, inactive, not first, room for it", 4, FALSE, true, h + 10, true},
        {"overlapped, active: the height does not count", 4, TRUE, true, h + 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TabWndHost<> tabs(c.nStyle, CQelPBaseTabWnd::LOCATION_BOTTOM, L"Tab", 3);
        tabs.tab.RecalcLayout();
        CRect strip;
        tabs.tab.GetTabsRect(strip);
        ASSERT_GT(strip.Width(), 60);
        const CRect rectTab = c.bFromTheRight
                                  ? CRect(strip.right - c.nOffset, strip.top, strip.right + 40, strip.top + h)
                                  : CRect(strip.left - 40, strip.top, strip.left + c.nOffset, strip.top + h);
        DibCanvas canvas(400, 100, Back);
        canvas.cdc().SetBkMode(TRANSPARENT);
        m_pLook->OnDrawTab(Dc(canvas), rectTab, 1, c.bActive, &tabs.tab);
        EXPECT_EQ(c.bDrawn, canvas.CountOther(Back) > 0);
    }
}

TEST_F(BaseLookTabFillsButtonsAndSteps, AnswersAboutTabWindows) {
    TabWndHost<> host(0);
    EXPECT_EQ(-1, m_pLook->GetMDITabsStyle());
    EXPECT_EQ(-1, m_pLook->GetDockingTabStyle());
    EXPECT_TRUE(m_pLook->QueryTabbedPaneOption());
    EXPECT_FALSE(m_pLook->UsesUpperCaseTabLabels());
    EXPECT_FALSE(m_pLook->QueryTabbedBarOption());
    EXPECT_FALSE(m_pLook->QueryElementLook());
    for (BOOL bActive : {FALSE, TRUE}) EXPECT_EQ(QelNoColor, m_pLook->GetTabTextColor(&host.tab, 0, bActive));
    host.tab.SetTabTextColor(0, RGB(1, 2, 200));
    EXPECT_EQ(QelNoColor, m_pLook->GetTabTextColor(&host.tab, 0, TRUE));
}
