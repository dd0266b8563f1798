// The Office 2007 look's tab windows drawn from the FIX_CONTROLS fixture:
// flat tabs from "TABS"/"FLAT"/"BUTTON" (CX_TAB_FLAT, a colour a row, its
// right half bluer), the copy as read at the top and the mirrored copy at
// the bottom; a tab window with a coloured tab keeps the 2003 drawing.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPTabWnd.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "TestWindow.h"

namespace {

const int kTabFlat = 58;  // six frames of two rows
const COLORREF kTabsSentinel = RGB(1, 2, 3);

// A tab window whose hot tab a test sets, as the mouse would.
class HotTabWnd : public CQelPTabWnd {
public:
    void SetHotTab(int iTab) { m_iHighlighted = iTab; }
};

// A tab window of a style with three tabs without labels, tab 0 active, at
// a location.
class TabHost {
public:
    TabHost(int nStyle, int location) {
        tab.Create(nStyle, CRect(0, 0, 300, 100), parent.Wnd(), 1000, location);
        for (int i = 0; i < 3; i++) tab.InsertTab(NULL, L"", -1, (UINT)-1, FALSE);
        tab.SetActiveTab(0);
    }
    TestWindow parent;
    HotTabWnd tab;
};

// The row of the flat tab image a pixel shows: its left half as read, or
// (mirrored) its right half; -1 for neither.
int LeftHalfRow(COLORREF clr) { return FixtureRowOf(kTabFlat, clr); }
int RightHalfRow(COLORREF clr) {
    return GetBValue(clr) >= 8 ? FixtureRowOf(kTabFlat, RGB(GetRValue(clr), GetGValue(clr), GetBValue(clr) - 8)) : -1;
}

}  // namespace

class Tabs2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    Tabs2007() : FixtureStyle2007Test(L"FIX_CONTROLS") {}
};

// Flat tabs: image 2 when active or hot, else 1; at the bottom the mirrored
// renderer, one pixel lower.
TEST_F(Tabs2007, FlatTabsMirroredAtTheBottomAndImage2WhenActiveOrHot) {
    struct Case {
        const char* pszName;
        int location;
        int iTab;
        BOOL bActive, bHot;
        int nImage;
    };
    const Case cases[] = {
        {"top idle", CQelPBaseTabWnd::LOCATION_TOP, 1, FALSE, FALSE, 1},
        {"top active", CQelPBaseTabWnd::LOCATION_TOP, 0, TRUE, FALSE, 2},
        {"top hot", CQelPBaseTabWnd::LOCATION_TOP, 1, FALSE, TRUE, 2},
        {"bottom idle", CQelPBaseTabWnd::LOCATION_BOTTOM, 1, FALSE, FALSE, 1},
        {"bottom active", CQelPBaseTabWnd::LOCATION_BOTTOM, 0, TRUE, FALSE, 2},
        {"bottom hot", CQelPBaseTabWnd::LOCATION_BOTTOM, 1, FALSE, TRUE, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        TabHost host(CQelPTabWnd::STYLE_FLAT, c.location);
        ASSERT_TRUE(host.tab.IsFlatTab());
        if (c.bHot) host.tab.SetHotTab(c.iTab);
        const BOOL bBottom = c.location == CQelPBaseTabWnd::LOCATION_BOTTOM;
        DibCanvas canvas(80, 6, kTabsSentinel);
        m_look.OnDrawTab(&canvas.cdc(), CRect(0, 0, 60, 2), c.iTab, c.bActive, &host.tab);
        const int y0 = bBottom ? 1 : 0;
        // Rows 2n and 2n + 1 are frame n; the left quarter of the tab shows
        // the image's left half as read, its right half when mirrored.
        const COLORREF clrTop = canvas.Pixel(8, y0), clrBottom = canvas.Pixel(8, y0 + 1);
        if (bBottom) {
            EXPECT_EQ(2 * c.nImage, RightHalfRow(clrTop)) << clrTop;
            EXPECT_EQ(2 * c.nImage + 1, RightHalfRow(clrBottom)) << clrBottom;
            EXPECT_EQ(kTabsSentinel, canvas.Pixel(8, 0));
        } else {
            EXPECT_EQ(2 * c.nImage, LeftHalfRow(clrTop)) << clrTop;
            EXPECT_EQ(2 * c.nImage + 1, LeftHalfRow(clrBottom)) << clrBottom;
            EXPECT_EQ(kTabsSentinel, canvas.Pixel(8, 2));
        }
    }
}

// A tab window one of whose tabs has its own colour draws every tab as the
// 2003 look does.
TEST_F(Tabs2007, ATabWithItsOwnColourKeepsThe2003Drawing) {
    for (int nStyle : {(int)CQelPTabWnd::STYLE_FLAT, (int)CQelPTabWnd::STYLE_3D}) {
        SCOPED_TRACE(nStyle);
        TabHost host(nStyle, CQelPBaseTabWnd::LOCATION_TOP);
        host.tab.SetTabBkColor(2, RGB(200, 100, 0));
        ASSERT_FALSE(CQelPVisualManager2007::IsPlainStyleTabWnd(&host.tab));
        DibCanvas own(80, 30, kTabsSentinel), inherited(80, 30, kTabsSentinel);
        m_look.OnDrawTab(&own.cdc(), CRect(4, 4, 64, 24), 1, FALSE, &host.tab);
        m_look.CQelPVisualManager2003::OnDrawTab(&inherited.cdc(), CRect(4, 4, 64, 24), 1, FALSE, &host.tab);
        EXPECT_TRUE(own.SameColors(inherited));
        EXPECT_EQ(-1, LeftHalfRow(own.Pixel(8, 10)));
    }
    // Without the colour the flat tab window is the look's own.
    TabHost host(CQelPTabWnd::STYLE_FLAT, CQelPBaseTabWnd::LOCATION_TOP);
    EXPECT_TRUE(CQelPVisualManager2007::IsPlainStyleTabWnd(&host.tab));
}

// Outside the bitmap look the strip and the tabs are the 2003 look's.
TEST(Tabs2007Fallback, OutsideTheBitmapLookThe2003Tabs) {
    CQelPVisualManager::GetInstance();
    for (int nCase = 0; nCase < OutsideBitmapLookCases; nCase++) {
        SCOPED_TRACE(OutsideBitmapLookName(nCase));
        CQelPVisualManager2007::ReleaseStyleResources();
        DisplayRecordScope display;
        CFixtureLook2007 look;
        ASSERT_TRUE(EnterOutsideBitmapLook(look, nCase, L"FIX_CONTROLS"));
        ASSERT_FALSE(look.IsBitmapLookActive());
        for (int location : {(int)CQelPBaseTabWnd::LOCATION_TOP, (int)CQelPBaseTabWnd::LOCATION_BOTTOM}) {
            TabHost host(CQelPTabWnd::STYLE_FLAT, location);
            DibCanvas own(80, 30, kTabsSentinel), inherited(80, 30, kTabsSentinel);
            look.OnEraseTabsArea(&own.cdc(), CRect(0, 0, 80, 30), &host.tab);
            look.OnDrawTab(&own.cdc(), CRect(4, 4, 64, 24), 0, TRUE, &host.tab);
            look.CQelPVisualManager2003::OnEraseTabsArea(&inherited.cdc(), CRect(0, 0, 80, 30), &host.tab);
            look.CQelPVisualManager2003::OnDrawTab(&inherited.cdc(), CRect(4, 4, 64, 24), 0, TRUE, &host.tab);
            EXPECT_TRUE(own.SameColors(inherited));
        }
    }
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}
