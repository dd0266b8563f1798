// The Office 2007 look's strip buttons of tab windows (FIX_TABROWS: the
// toolbar button TR_TB_BTN, three frames of two rows) and the border colour
// of a grid's offset area (FIX_GRIDPLANNER: "OFFSET_COLORS" border
// RGB(161, 0, 0)).
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPButton.h"
#include "CQelPTabWnd.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "TestWindow.h"

namespace {

const int kStripToolBarButton = 85;  // TR_TB_BTN: three frames of two rows
const COLORREF kStripSentinel = RGB(1, 2, 3);

// A strip button in a state a test sets, as the mouse would.
class StripStateButton : public CQelPButton {
public:
    void Set(BOOL bHot, BOOL bPushed) {
        m_bHighlighted = bHot;
        m_bPushed = bPushed;
    }
};

// A tab window of a style with two tabs, tab 0 active.
class StripHost {
public:
    explicit StripHost(int nStyle) {
        tab.Create(nStyle, CRect(0, 0, 300, 100), parent.Wnd(), 1000, CQelPBaseTabWnd::LOCATION_TOP);
        for (int i = 0; i < 2; i++) tab.InsertTab(NULL, L"", -1, (UINT)-1, FALSE);
        tab.SetActiveTab(0);
    }
    TestWindow parent;
    CQelPTabWnd tab;
};

// The 2003 look's erasing of the same button, on a canvas of its own.
class Look2003Eraser : public CFixtureLook2007 {
public:
    void Erase2003(CDC* pDC, CRect rect, CQelPButton* pButton, CQelPBaseTabWnd* pTabWnd) {
        CQelPVisualManager2003::OnEraseTabsButton(pDC, rect, pButton, pTabWnd);
    }
};

}  // namespace

class StripButtons2007 : public FixtureStyle2007Test<Look2003Eraser> {
protected:
    StripButtons2007() : FixtureStyle2007Test(L"FIX_TABROWS") {}
};

// A pressed button of a 3-D tab window shows toolbar button image 2, a hot
// one image 1, over the strip; an idle one is erased as the 2003 look does.
TEST_F(StripButtons2007, PressedImage2HotImage1IdleAsThe2003Look) {
    StripHost host(CQelPTabWnd::STYLE_3D);
    struct Case {
        const char* pszName;
        BOOL bHot, bPushed;
        int nImage;  // -1: the 2003 drawing
    } const cases[] = {{"pressed", FALSE, TRUE, 2},
                       {"pressed hot", TRUE, TRUE, 2},
                       {"hot", TRUE, FALSE, 1},
                       {"idle", FALSE, FALSE, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        StripStateButton button;
        button.Set(c.bHot, c.bPushed);
        DibCanvas canvas(16, 16, kStripSentinel);
        m_look.OnEraseTabsButton(&canvas.cdc(), CRect(0, 0, 16, 16), &button, &host.tab);
        if (c.nImage >= 0) {
            EXPECT_EQ(c.nImage, FixtureFrameOf(kStripToolBarButton, 1, canvas.Pixel(8, 8)));
            EXPECT_EQ(0, canvas.Count(kStripSentinel));
        } else {
            DibCanvas inherited(16, 16, kStripSentinel);
            m_look.Erase2003(&inherited.cdc(), CRect(0, 0, 16, 16), &button, &host.tab);
            EXPECT_TRUE(canvas.SameColors(inherited));
        }
    }
}

// The buttons of flat, slanted and rounded windows and of windows with a
// coloured tab keep the 2003 look's erasing, pressed or not.
TEST_F(StripButtons2007, OtherWindowsKeepThe2003Erasing) {
    struct Case {
        const char* pszName;
        int nStyle;
        BOOL bColouredTab;
    } const cases[] = {{"flat", CQelPTabWnd::STYLE_FLAT, FALSE},
                       {"rounded", CQelPTabWnd::STYLE_3D_ROUNDED, FALSE},
                       {"coloured tab", CQelPTabWnd::STYLE_3D, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        StripHost host(c.nStyle);
        if (c.bColouredTab) host.tab.SetTabBkColor(1, RGB(0, 200, 0));
        StripStateButton button;
        button.Set(TRUE, TRUE);
        DibCanvas own(16, 16, kStripSentinel), inherited(16, 16, kStripSentinel);
        m_look.OnEraseTabsButton(&own.cdc(), CRect(0, 0, 16, 16), &button, &host.tab);
        m_look.Erase2003(&inherited.cdc(), CRect(0, 0, 16, 16), &button, &host.tab);
        EXPECT_TRUE(own.SameColors(inherited));
        EXPECT_EQ(-1, FixtureFrameOf(kStripToolBarButton, 1, own.Pixel(8, 8)));
    }
}

// The offset area's border: the style's, else the theme shadow, or the
// window text in high contrast.
TEST(GridOffsetBorder2007, StyleBorderElseShadowOrWindowText) {
    CQelPVisualManager::GetInstance();
    CQelPVisualManager2007::ReleaseStyleResources();
    for (int nCase = 0; nCase < OutsideBitmapLookCases + 1; nCase++) {
        SCOPED_TRACE(nCase < OutsideBitmapLookCases ? OutsideBitmapLookName(nCase) : "bitmap look");
        DisplayRecordScope display;
        CFixtureLook2007 look;
        if (nCase < OutsideBitmapLookCases) {
            ASSERT_TRUE(EnterOutsideBitmapLook(look, nCase, L"FIX_GRIDPLANNER"));
        } else {
            ASSERT_TRUE(look.ReadFixture(L"FIX_GRIDPLANNER"));
        }
        g_QelGlobalData.clrThemeShadow = RGB(0, 0, 90);
        g_QelGlobalData.clrWindowText = RGB(0, 0, 91);
        const COLORREF clrExpected = nCase == OutsideBitmapLookCases ? RGB(161, 0, 0)
                                     : nCase == 1 || nCase == 2      ? RGB(0, 0, 91)
                                                                     : RGB(0, 0, 90);
        EXPECT_EQ(clrExpected, look.GetGridOffsetBorderColor(NULL));
    }
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}
