// Base look: the tab slots (97-128) drawn into a DIB with the display
// pinned: tab shapes and fills by style and location, the content of narrow
// tabs, the pointer line, dots, frame colours of dialog and theme strips,
// the frame erase, the strip's button borders, separators and the border
// line, and the look's answers about tabs.
#include "BaseLookFixture.h"
#include "CQelPButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPTabWnd.h"
#include "TabWndHost.h"
#include "TestWindow.h"

using namespace baselook;

namespace {

constexpr COLORREF OwnTabColor = RGB(210, 30, 40);

// A tab window of a style with windowless tabs, laid out in a 300 x 100
// window; tab 0 is active.
class TabHost : public TabWndHost<> {
public:
    explicit TabHost(int nStyle, int location = CQelPBaseTabWnd::LOCATION_BOTTOM, int nTabs = 3)
        : TabWndHost<>(nStyle, location, L"Tab", nTabs) {
        tab.RecalcLayout();
    }
    CRect Rect(int i) {
        CRect rect;
        tab.GetTabRect(i, rect);
        return rect;
    }
};

// Pixels of one colour in a canvas row between two columns.
int CountInRow(const DibCanvas& canvas, COLORREF clr, int y, int x1, int x2) {
    return canvas.Count(clr, RECT{x1, y, x2, y + 1});
}

class BaseLookTabs : public BaseLookTest {};

}  // namespace

TEST_F(BaseLookTabs, FlatTabsNarrowTowardsTheirOuterEdge) {
    for (int location : {CQelPBaseTabWnd::LOCATION_TOP, CQelPBaseTabWnd::LOCATION_BOTTOM}) {
        TabHost host(1, location);
        DibCanvas canvas(300, 100, Back);
        CBrush brush(OwnTabColor);
        CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
        CDC& dc = canvas.cdc();
        dc.SelectObject(&brush);
        dc.SelectObject(&pen);
        const CRect rect(20, 10, 140, 40);
        m_pLook->OnDrawTab(&dc, rect, 1, FALSE, &host.tab);
        const int nTop = CountInRow(canvas, OwnTabColor, rect.top + 4, 0, 300);
        const int nBottom = CountInRow(canvas, OwnTabColor, rect.bottom - 4, 0, 300);
        if (location == CQelPBaseTabWnd::LOCATION_TOP) {
            EXPECT_LT(nTop, nBottom);
        } else {
            EXPECT_GT(nTop, nBottom);
        }
        EXPECT_GT(std::min(nTop, nBottom), 0);
    }
}

TEST_F(BaseLookTabs, ThreeDTabsAreFilledOnlyWithAColourOrTheOption) {
    TabHost host(0);
    const CRect rect = host.Rect(0);
    // A point left of the label, inside the outline.
    const CPoint inside(rect.left + 3, rect.top + 3);
    {
        DibCanvas canvas(300, 100, Back);
        m_pLook->OnDrawTab(&canvas.cdc(), rect, 0, TRUE, &host.tab);
        EXPECT_EQ(Back, canvas.Pixel(inside.x, inside.y));
    }
    {
        host.tab.SetTabBkColor(0, OwnTabColor);
        DibCanvas canvas(300, 100, Back);
        m_pLook->OnDrawTab(&canvas.cdc(), rect, 0, TRUE, &host.tab);
        EXPECT_EQ(OwnTabColor, canvas.Pixel(inside.x, inside.y));
        host.tab.SetTabBkColor(0, QelNoColor);
    }
    {
        m_pLook->m_bAlwaysFillTabs = TRUE;
        DibCanvas canvas(300, 100, Back);
        m_pLook->OnDrawTab(&canvas.cdc(), rect, 0, FALSE, &host.tab);
        m_pLook->m_bAlwaysFillTabs = FALSE;
        EXPECT_EQ(Face, canvas.Pixel(inside.x, inside.y));
    }
}

TEST_F(BaseLookTabs, OverlappedTabsAreAlwaysFilledAndTheActiveOneWithTheWindowColour) {
    TabHost host(4);
    const CRect rect = host.Rect(0);
    // A point right of the label, inside the outline.
    const CPoint inside(rect.right - 5, rect.top + 2);
    DibCanvas inactive(300, 100, Back);
    inactive.cdc().SetBkMode(TRANSPARENT);
    m_pLook->OnDrawTab(&inactive.cdc(), rect, 0, FALSE, &host.tab);
    EXPECT_EQ(Face, inactive.Pixel(inside.x, inside.y));
    DibCanvas active(300, 100, Back);
    active.cdc().SetBkMode(TRANSPARENT);
    m_pLook->OnDrawTab(&active.cdc(), rect, 0, TRUE, &host.tab);
    EXPECT_EQ(Window, active.Pixel(inside.x, inside.y));
}

TEST_F(BaseLookTabs, ATabTooNarrowForItsImageShowsNothing) {
    TabHost host(0);
    host.tab.SetTabHicon(0, ::LoadIcon(NULL, IDI_APPLICATION));
    DibCanvas canvas(300, 100, Back);
    const int nMargin = g_QelGlobalUtils.ScaleByDPI(CQelPBaseTabWnd::TabImageMargin);
    const CRect rect(10, 10, 10 + host.tab.GetImageSize().cx + 2 * nMargin - 1, 40);
    m_pLook->OnDrawTabContent(&canvas.cdc(), rect, 0, FALSE, &host.tab, RGB(0, 0, 0));
    EXPECT_EQ(0, canvas.CountOther(Back, RECT{0, 0, 300, 100}));
    // One pixel wider and the icon is there.
    const CRect rectWide(10, 10, rect.right + 1, 40);
    m_pLook->OnDrawTabContent(&canvas.cdc(), rectWide, 0, FALSE, &host.tab, RGB(0, 0, 0));
    EXPECT_GT(canvas.CountOther(Back, RECT{0, 0, 300, 100}), 0);
}

TEST_F(BaseLookTabs, ThePointerLineIsStraightWithoutAnActiveTab) {
    TabHost host(8);
    DibCanvas canvas(300, 100, Back);
    const CRect strip(10, 50, 290, 80);
    const CRect none(0, 0, 0, 0);
    m_pLook->OnDrawTabPointer(&canvas.cdc(), &host.tab, strip, 10, none);
    const int y = strip.top + 5;  // tabs below the content: the top plus half the band
    EXPECT_EQ(280, CountInRow(canvas, Shadow, y, 10, 290));
    EXPECT_EQ(0, CountInRow(canvas, Shadow, y - 3, 0, 300));
    // With an active tab the notch points from the line towards the tabs.
    DibCanvas notch(300, 100, Back);
    const CRect active(100, 20, 160, 49);
    m_pLook->OnDrawTabPointer(&notch.cdc(), &host.tab, strip, 10, active);
    EXPECT_GT(notch.CountOther(Back, RECT{120, y + 1, 140, y + 6}), 0);
    EXPECT_EQ(0, notch.CountOther(Back, RECT{120, y - 6, 140, y}));
}

TEST_F(BaseLookTabs, DotsByShape) {
    TabHost host(9);
    DibCanvas canvas(60, 30, Back);
    const CRect rect(5, 5, 25, 25);
    EXPECT_EQ(1, m_pLook->OnDrawTabDot(&canvas.cdc(), &host.tab, 2, rect, 0, TRUE, FALSE));
    EXPECT_EQ(0, canvas.CountOther(Back, RECT{0, 0, 60, 30}));
    m_pLook->OnDrawTabDot(&canvas.cdc(), &host.tab, 0, rect, 0, TRUE, FALSE);
    EXPECT_EQ(Highlight, canvas.Pixel(15, 15));
    EXPECT_EQ(Back, canvas.Pixel(5, 5));  // an ellipse leaves the corners
    const CRect rect2(35, 5, 55, 25);
    m_pLook->OnDrawTabDot(&canvas.cdc(), &host.tab, 1, rect2, 1, FALSE, FALSE);
    EXPECT_EQ(Shadow, canvas.Pixel(45, 15));
    EXPECT_EQ(Shadow, canvas.Pixel(35, 5));
    // A tab with its own colour fills with it.
    host.tab.SetTabBkColor(1, OwnTabColor);
    m_pLook->OnDrawTabDot(&canvas.cdc(), &host.tab, 1, rect2, 1, FALSE, FALSE);
    EXPECT_EQ(OwnTabColor, canvas.Pixel(45, 15));
}

TEST_F(BaseLookTabs, FrameColoursOfDialogAndThemeStrips) {
    QelGlobalData& gd = g_QelGlobalData;
    const COLORREF savedThemeShadow = gd.clrThemeShadow;
    gd.clrThemeShadow = RGB(77, 77, 78);
    TabHost host(0);
    COLORREF dark, black, hilite, face, dkShadow, light;
    CBrush* pFace = NULL;
    CBrush* pBlack = NULL;
    m_pLook->GetTabFrameColors(&host.tab, dark, black, hilite, face, dkShadow, light, pFace, pBlack);
    EXPECT_EQ(RGB(77, 77, 78), dark);
    EXPECT_EQ(&gd.brThemeFace, pFace);
    EXPECT_EQ(&gd.brBtnDkShadow, pBlack);

    host.tab.m_bPropSheetTabs = TRUE;  // a property sheet's strip: the system colours
    m_pLook->GetTabFrameColors(&host.tab, dark, black, hilite, face, dkShadow, light, pFace, pBlack);
    EXPECT_EQ(Shadow, dark);
    EXPECT_EQ(Text, black);
    EXPECT_EQ(Hilite, hilite);
    EXPECT_EQ(&gd.brBtnFace, pFace);
    gd.clrThemeShadow = savedThemeShadow;

    TabHost sloped(5);
    m_pLook->GetTabFrameColors(&sloped.tab, dark, black, hilite, face, dkShadow, light, pFace, pBlack);
    EXPECT_EQ(dark, hilite);
}

TEST_F(BaseLookTabs, TheFrameIsErasedOnlyWithAnActiveColour) {
    TabHost host(0);
    DibCanvas canvas(40, 40, Back);
    EXPECT_FALSE(m_pLook->OnEraseTabsFrame(&canvas.cdc(), CRect(0, 0, 40, 40), &host.tab));
    EXPECT_EQ(Back, canvas.Pixel(20, 20));
    host.tab.SetTabBkColor(0, OwnTabColor);
    EXPECT_TRUE(m_pLook->OnEraseTabsFrame(&canvas.cdc(), CRect(0, 0, 40, 40), &host.tab));
    EXPECT_EQ(OwnTabColor, canvas.Pixel(20, 20));
}

TEST_F(BaseLookTabs, StripButtonBordersByState) {
    CQelPButton button;
    DibCanvas canvas(40, 40, Back);
    CRect rect(0, 0, 20, 20);
    m_pLook->OnDrawTabsButtonBorder(&canvas.cdc(), rect, &button, 0, NULL);
    EXPECT_EQ(Hilite, canvas.Pixel(0, 0));
    EXPECT_EQ(DkShadow, canvas.Pixel(19, 19));
    EXPECT_EQ(CRect(2, 2, 18, 18), rect);

    button.m_bPushed = button.m_bHighlighted = TRUE;
    CRect rectPushed(20, 20, 40, 40);
    m_pLook->OnDrawTabsButtonBorder(&canvas.cdc(), rectPushed, &button, 0, NULL);
    EXPECT_EQ(DkShadow, canvas.Pixel(20, 20));
    EXPECT_EQ(CRect(24, 24, 38, 38), rectPushed);
    // ODS_SELECTED draws the same sunken frame.
    CRect rectSelected(0, 20, 20, 40);
    button.m_bPushed = FALSE;
    m_pLook->OnDrawTabsButtonBorder(&canvas.cdc(), rectSelected, &button, ODS_SELECTED, NULL);
    EXPECT_EQ(DkShadow, canvas.Pixel(0, 20));
}

TEST_F(BaseLookTabs, SeparatorsAndTheBorderLine) {
    DibCanvas canvas(60, 60, Back);
    CBrush brush(OwnTabColor);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 200));
    m_pLook->OnDrawTabSeparator(&canvas.cdc(), NULL, TRUE, CRect(10, 10, 20, 50), &brush, &pen);
    EXPECT_EQ(RGB(0, 0, 200), canvas.Pixel(10, 30));
    EXPECT_EQ(OwnTabColor, canvas.Pixel(15, 30));

    TabHost host(0);
    DibCanvas border(60, 60, Back);
    m_pLook->OnDrawTabBorder(&border.cdc(), &host.tab, CRect(5, 5, 55, 55), Shadow, &pen);
    EXPECT_EQ(Shadow, border.Pixel(5, 30));
    EXPECT_EQ(RGB(0, 0, 200), border.Pixel(30, 54));  // tabs below: the line at the bottom
    // An overlapped strip gets the frame only.
    TabHost overlapped(4);
    DibCanvas frameOnly(60, 60, Back);
    m_pLook->OnDrawTabBorder(&frameOnly.cdc(), &overlapped.tab, CRect(5, 5, 55, 55), Shadow, &pen);
    EXPECT_EQ(Shadow, frameOnly.Pixel(30, 54));
}

TEST_F(BaseLookTabs, Answers) {
    TabHost pointer(8);
    TabHost plain(0);
    EXPECT_FALSE(m_pLook->HasTabCustomColor(&pointer.tab, 0));
    pointer.tab.SetTabBkColor(0, OwnTabColor);
    plain.tab.SetTabBkColor(0, OwnTabColor);
    EXPECT_TRUE(m_pLook->HasTabCustomColor(&pointer.tab, 0));
    EXPECT_FALSE(m_pLook->HasTabCustomColor(&plain.tab, 0));
    EXPECT_EQ(g_QelGlobalUtils.ScaleByDPI(2), m_pLook->GetTabExtraHeight(&plain.tab));
    EXPECT_EQ(0, m_pLook->GetActiveTabExtraHeight(&plain.tab));
    EXPECT_EQ(0, m_pLook->GetTabImageOffset(&plain.tab));
    EXPECT_EQ(-1, m_pLook->GetMDITabsBorderSize(&plain.tab, NULL));
    EXPECT_EQ(QelNoColor, m_pLook->GetActiveTabBackColor(&plain.tab));
    EXPECT_EQ(Shadow, m_pLook->GetTabPointerColor(&plain.tab));
    EXPECT_TRUE(m_pLook->QueryMDITabsOption());
    EXPECT_FALSE(m_pLook->IsTabHoverTracked());
    EXPECT_FALSE(m_pLook->QueryHoverTracking());
}
