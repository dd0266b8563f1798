// The VS2010 look's tab windows: tabs on the frame's patterned ramp, the
// active, hot and coloured tabs painted in a cut-corner outline, a strip
// joining an active document tab to its page, strip buttons and the border
// under document tabs, which (like the ramp) gives the caller's clip region
// back. Also the small tab and pane answers of the looks of the line.
#include "CQelPButton.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManager2003.h"
#include "CQelPVisualManagerVS2005.h"
#include "CQelPVisualManagerVS2008.h"
#include "CQelPVisualManagerVS2010.h"
#include "FlatLookFixture.h"
#include "TabWndHost.h"
#include "TestWindow.h"

using namespace flatlook;

namespace {

// A 3-D tab window with three tabs, tab 0 active, at a location.
class VS2010TabHost : public TabWndHost<> {
public:
    explicit VS2010TabHost(int location) : TabWndHost<>(CQelPTabWnd::STYLE_3D, location) {}
};

// A strip button whose hot and pushed states a test sets.
class VS2010StripButton : public CQelPButton {
public:
    VS2010StripButton(BOOL bHot, BOOL bPushed) {
        m_bHighlighted = bHot;
        m_bPushed = bPushed;
    }
};

const CRect VS2010TabRect(20, 30, 120, 52);

class FlatLookVS2010Tabs : public FlatLookTest {
protected:
    void SetUp() override {
        FlatLookTest::SetUp();
        m_pLook = static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
        ASSERT_TRUE(m_pLook != NULL);
    }
    CQelPVisualManagerVS2010* m_pLook = NULL;
};

}  // namespace

// An inactive tab that is neither hot nor coloured is not painted: only its
// label shows, in white.
TEST_F(FlatLookVS2010Tabs, IdleTabWithoutColourIsOnlyItsWhiteLabel) {
    VS2010TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
    DibCanvas canvas(300, 100, kUntouched);
    m_pLook->OnDrawTab(&canvas.cdc(), VS2010TabRect, 2, FALSE, &host.tab);
    EXPECT_GT(canvas.Count(RGB(255, 255, 255)), 0);
    EXPECT_EQ(canvas.CountOther(kUntouched), canvas.Count(RGB(255, 255, 255)));
}

// The active document tab: with the tabs below the page (location 0) a
// white strip of 3 rows above it; with the tabs above (location 1) a strip
// of 3 rows below it in the tab's colour: the menu colour of an unfocused
// group, or its own colour.
TEST_F(FlatLookVS2010Tabs, ActiveDocumentTabJoinsItsPage) {
    const CRect& r = VS2010TabRect;
    struct Case {
        int location;
        COLORREF clrOwn;
    };
    const Case cases[] = {{CQelPBaseTabWnd::LOCATION_BOTTOM, QelNoColor},
                          {CQelPBaseTabWnd::LOCATION_TOP, QelNoColor},
                          {CQelPBaseTabWnd::LOCATION_TOP, RGB(210, 30, 40)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "location " << c.location << " own " << Rgb(c.clrOwn));
        VS2010TabHost host(c.location);
        host.tab.m_bIsMDITabs = TRUE;
        if (c.clrOwn != QelNoColor) host.tab.SetTabBkColor(0, c.clrOwn);
        DibCanvas canvas(300, 100, kUntouched);
        m_pLook->OnDrawTab(&canvas.cdc(), r, 0, TRUE, &host.tab);
        if (c.location == CQelPBaseTabWnd::LOCATION_BOTTOM) {
            const CRect strip(r.left, r.top - 3, r.right - 1, r.top);
            EXPECT_EQ(strip.Width() * 3, canvas.Count(RGB(255, 255, 255), strip));
            EXPECT_RGB(kUntouched, canvas.Pixel(r.left + 5, r.top - 4));
            EXPECT_RGB(kUntouched, canvas.Pixel(r.right - 1, r.top - 2));
        } else {
            const COLORREF clr = c.clrOwn != QelNoColor ? c.clrOwn : m_pLook->clrMenuLight;
            const CRect strip(r.left, r.bottom, r.right - 1, r.bottom + 3);
            EXPECT_EQ(strip.Width() * 3, canvas.Count(clr, strip));
            EXPECT_RGB(kUntouched, canvas.Pixel(r.left + 5, r.bottom + 3));
        }
    }
}

// A strip button pushed but not hot shows the patterned ramp, not a gradient.
TEST_F(FlatLookVS2010Tabs, PushedButNotHotStripButtonShowsThePattern) {
    VS2010TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
    VS2010StripButton button(FALSE, TRUE);
    const CRect rect(10, 10, 40, 30);
    DibCanvas erased(50, 40, kUntouched), pattern(50, 40, kUntouched);
    m_pLook->OnEraseTabsButton(&erased.cdc(), rect, &button, &host.tab);
    m_pLook->OnFillPatternBackground(&pattern.cdc(), rect, &button);
    EXPECT_TRUE(erased.SameColors(pattern));
    EXPECT_EQ(0, erased.Count(kUntouched, rect));
    // Hot and pushed: the pressed gradient instead.
    VS2010StripButton pressed(TRUE, TRUE);
    DibCanvas hot(50, 40, kUntouched);
    m_pLook->OnEraseTabsButton(&hot.cdc(), rect, &pressed, &host.tab);
    EXPECT_FALSE(hot.SameColors(pattern));
}

// The ramp and the document-tab border draw only inside the caller's clip
// region and give it back.
TEST_F(FlatLookVS2010Tabs, PatternAndDocumentBorderGiveTheClipRegionBack) {
    VS2010TabHost host(CQelPBaseTabWnd::LOCATION_TOP);
    host.tab.m_bIsMDITabs = TRUE;
    const CRect rectClip(0, 0, 100, 25);
    for (int nCase = 0; nCase < 2; nCase++) {
        SCOPED_TRACE(nCase == 0 ? "pattern" : "border");
        DibCanvas canvas(100, 60, kUntouched);
        CRgn rgn;
        rgn.CreateRectRgnIndirect(rectClip);
        canvas.cdc().SelectClipRgn(&rgn);
        if (nCase == 0) {
            m_pLook->OnFillPatternBackground(&canvas.cdc(), CRect(0, 0, 100, 60), NULL);
        } else {
            m_pLook->OnDrawTabBorder(&canvas.cdc(), &host.tab, CRect(0, 0, 100, 60), RGB(200, 0, 0), NULL);
        }
        CRect rectBox;
        EXPECT_EQ(SIMPLEREGION, canvas.cdc().GetClipBox(&rectBox));
        EXPECT_EQ(rectClip, rectBox);
        EXPECT_EQ(100 * 35, canvas.Count(kUntouched, CRect(0, 25, 100, 60)));
        EXPECT_GT(canvas.CountOther(kUntouched, rectClip), 0);
    }
}

// The small answers about tabs and panes, look by look.
TEST_F(FlatLookVS2010Tabs, TabAndPaneAnswersByLook) {
    struct Case {
        CRuntimeClass* pClass;
        BOOL bHoverTracked;    // slot 113
        BOOL bSlopedHover;     // slot 114
        BOOL bMDIPageBorder;   // slot 120
        int nDockingTabStyle;  // slot 121
        BOOL bOutlookBorder;   // slot 94
        BOOL bPreviewShadow;   // slot 447
    };
    const Case cases[] = {
        {RUNTIME_CLASS(CQelPVisualManager), FALSE, FALSE, TRUE, -1, TRUE, TRUE},
        {RUNTIME_CLASS(CQelPVisualManager2003), FALSE, TRUE, TRUE, -1, TRUE, TRUE},
        {RUNTIME_CLASS(CQelPVisualManagerVS2005), FALSE, TRUE, TRUE, 3, FALSE, TRUE},
        {RUNTIME_CLASS(CQelPVisualManagerVS2008), TRUE, TRUE, FALSE, 3, FALSE, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pClass->m_lpszClassName);
        CQelPVisualManager* pLook = Install(c.pClass);
        EXPECT_EQ(c.bHoverTracked, pLook->IsTabHoverTracked());
        EXPECT_EQ(c.bSlopedHover, pLook->QueryHoverTracking());
        EXPECT_EQ(c.bMDIPageBorder, pLook->QueryMDITabsOption());
        EXPECT_EQ(c.nDockingTabStyle, pLook->GetDockingTabStyle());
        EXPECT_EQ(c.bOutlookBorder, pLook->HasOutlookWndBorder());
        EXPECT_EQ(c.bPreviewShadow, pLook->UsesPrintPreviewPageShadow());
    }
    // The live 2016 look: no outlook window border, print preview pages framed flat.
    CQelPVisualManager* p2016 = SelectTheme2016(0);
    EXPECT_FALSE(p2016->HasOutlookWndBorder());
    EXPECT_FALSE(p2016->UsesPrintPreviewPageShadow());
}
