// Base look, tab strips: where the pointer line's notch runs and where its
// apex lies, dots of tabs with a colour of their own (the idle dot shrunk,
// the colour only in dots 8 pixels wide or more), the border line shortened
// by the extra width of a frameless tab window, and the horizontal separator.
#include "BaseLookFixture.h"
#include "CQelPTabWnd.h"
#include "TabWndHost.h"

using namespace baselook;

namespace {

constexpr COLORREF DotTabColor = RGB(210, 30, 40);
constexpr COLORREF BorderPenColor = RGB(0, 0, 200);

}  // namespace

class BaseLookTabPointerDotsAndBorder : public BaseLookTest {};

TEST_F(BaseLookTabPointerDotsAndBorder, PointerNotchAroundTheActiveTabsCentre) {
    // Pointer height 20: s = 20 - 4 = 16; active tab centre 130: the notch from
    // x1 = 122 to x2 = 137, its apex s / 2 + 1 = 9 rows from the line.
    const CRect strip(10, 40, 290, 80);
    const CRect active(100, 0, 160, 39);
    for (int location : {CQelPBaseTabWnd::LOCATION_BOTTOM, CQelPBaseTabWnd::LOCATION_TOP}) {
        const bool bAbove = location == CQelPBaseTabWnd::LOCATION_TOP;
        SCOPED_TRACE(bAbove ? "tabs above" : "tabs below");
        TabWndHost<> host(8, location);
        DibCanvas canvas(300, 100, Back);
        m_pLook->OnDrawTabPointer(&canvas.cdc(), &host.tab, strip, 20, active);
        const int y = bAbove ? strip.bottom - 10 : strip.top + 10;
        const int yApex = bAbove ? y - 9 : y + 9;
        // The straight parts reach x1 and x2; the line is open between them.
        EXPECT_EQ(122 - 10 + 1, canvas.Count(Shadow, CRect(10, y, 123, y + 1)));
        EXPECT_EQ(288 - 137 + 1, canvas.Count(Shadow, CRect(137, y, 289, y + 1)));
        EXPECT_EQ(0, canvas.CountOther(Back, CRect(123, y, 137, y + 1)));
        // The apex at the centre, nothing beyond it.
        EXPECT_NE(Back, canvas.Pixel(130, yApex));
        const int yBeyond = bAbove ? yApex - 1 : yApex + 1;
        EXPECT_EQ(0, canvas.CountOther(Back, CRect(110, yBeyond, 150, yBeyond + 1)));
        EXPECT_EQ(0, canvas.CountOther(Back, bAbove ? CRect(0, y + 1, 300, 100) : CRect(0, 0, 300, y)))
            << "nothing on the far side of the line";
    }
}

TEST_F(BaseLookTabPointerDotsAndBorder, DotsOfTabsWithAColourOfTheirOwn) {
    TabWndHost<> host(9);
    host.tab.SetTabBkColor(1, DotTabColor);
    struct Case {
        const char* name;
        CRect rect;
        BOOL bActive, bHighlighted;
        COLORREF clrFill, clrEdge;
        int nInset;  // how far in the edge lies
    };
    const Case cases[] = {
        {"idle, 20 wide: shrunk by 2, its colour inside the border colour", CRect(5, 5, 25, 25), FALSE, FALSE,
         DotTabColor, Shadow, 2},
        {"active: full size, its colour inside the highlight", CRect(5, 5, 25, 25), TRUE, FALSE, DotTabColor, Highlight,
         0},
        {"highlighted: the same", CRect(5, 5, 25, 25), FALSE, TRUE, DotTabColor, Highlight, 0},
        {"idle, 7 wide: no colour of its own", CRect(5, 5, 12, 25), FALSE, FALSE, Shadow, Shadow, 0},
        {"active, 7 wide", CRect(5, 5, 12, 25), TRUE, FALSE, Highlight, Highlight, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(40, 30, Back);
        EXPECT_EQ(1, m_pLook->OnDrawTabDot(&canvas.cdc(), &host.tab, 1, c.rect, 1, c.bActive, c.bHighlighted));
        const int xMid = (c.rect.left + c.rect.right) / 2;
        EXPECT_RGB(c.clrEdge, canvas.Pixel(c.rect.left + c.nInset, 15));
        EXPECT_RGB(c.clrEdge, canvas.Pixel(xMid, c.rect.top + c.nInset));
        EXPECT_RGB(c.clrFill, canvas.Pixel(xMid, 15));
        if (c.nInset > 0) EXPECT_RGB(Back, canvas.Pixel(c.rect.left + c.nInset - 1, 15));
    }
}

TEST_F(BaseLookTabPointerDotsAndBorder, BorderLineShortenedByTheExtraWidthOfAFramelessWindow) {
    CPen pen(PS_SOLID, 1, BorderPenColor);
    struct Case {
        const char* name;
        BOOL bDrawFrame;
        int nBorder;
        int xLastPen;  // the pen's last column on the bottom row
    };
    // The frame (5, 5)-(55, 55); tabs below the content: the line along row 54
    // from 5 to 55 - 1 - w, its end left out.
    const Case cases[] = {
        {"framed window", TRUE, 5, 53}, {"frameless, border 5", FALSE, 5, 48}, {"frameless, border 0", FALSE, 0, 53}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TabWndHost<> host(0, CQelPBaseTabWnd::LOCATION_BOTTOM);
        host.tab.SetDrawFrame(c.bDrawFrame);
        host.tab.SetTabBorderSize(c.nBorder, FALSE);
        host.tab.RecalcLayout();
        ASSERT_GT(host.tab.GetTabsHeight(), 0);
        DibCanvas canvas(60, 60, Back);
        m_pLook->OnDrawTabBorder(&canvas.cdc(), &host.tab, CRect(5, 5, 55, 55), Shadow, &pen);
        EXPECT_EQ(c.xLastPen - 5 + 1, canvas.Count(BorderPenColor, CRect(0, 54, 60, 55)));
        EXPECT_RGB(BorderPenColor, canvas.Pixel(c.xLastPen, 54));
        EXPECT_RGB(Shadow, canvas.Pixel(c.xLastPen + 1, 54));
    }
}

TEST_F(BaseLookTabPointerDotsAndBorder, HorizontalSeparatorAndNoBrush) {
    CBrush brush(DotTabColor);
    CPen pen(PS_SOLID, 1, BorderPenColor);
    DibCanvas canvas(60, 30, Back);
    m_pLook->OnDrawTabSeparator(&canvas.cdc(), NULL, FALSE, CRect(10, 10, 50, 20), &brush, &pen);
    EXPECT_EQ(40, canvas.Count(BorderPenColor, CRect(10, 10, 50, 11))) << "along the top, its end left out";
    EXPECT_EQ(40, canvas.Count(BorderPenColor));
    EXPECT_EQ(40 * 9, canvas.Count(DotTabColor, CRect(10, 11, 50, 20)));
    // Without a brush only the line; the DC's pen comes back.
    DibCanvas line(60, 30, Back);
    HGDIOBJ hOldPen = ::GetCurrentObject(line.dc(), OBJ_PEN);
    m_pLook->OnDrawTabSeparator(&line.cdc(), NULL, TRUE, CRect(10, 10, 50, 20), NULL, &pen);
    EXPECT_EQ(10, line.Count(BorderPenColor, CRect(10, 10, 11, 20)));
    EXPECT_EQ(10, line.CountOther(Back));
    EXPECT_EQ(hOldPen, ::GetCurrentObject(line.dc(), OBJ_PEN));
}
