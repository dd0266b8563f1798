// The Office 2007 look and a property sheet's tab strip: the strip's
// background and its frame area stay the 2003 look's whether the sheet is
// drawn through the look or not; a strip outside a dialog takes the look's.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPTabWnd.h"
#include "DibCanvas.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "TabWndHost.h"

namespace {

const COLORREF kSheetSentinel = RGB(1, 2, 3);

// A tab window that plays a property sheet's strip, drawn through the look
// or not.
class SheetStripWnd : public CQelPTabWnd {
public:
    void SetSheet(BOOL bSheet, BOOL bThroughLook) {
        m_bPropSheetTabs = bSheet;
        m_bVisualManagerStyle = bThroughLook;
    }
};

class SheetTabStrips2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    SheetTabStrips2007() : FixtureStyle2007Test(L"FIX_CONTROLS") {}
};

}  // namespace

TEST_F(SheetTabStrips2007, SheetStripsKeepThe2003BackgroundAndFrame) {
    struct Case {
        const char* pszName;
        int nStyle;
        int location;
        BOOL bThroughLook;
    };
    const Case cases[] = {
        {"flat, top, through the look", CQelPTabWnd::STYLE_FLAT, CQelPBaseTabWnd::LOCATION_TOP, TRUE},
        {"flat, bottom, through the look", CQelPTabWnd::STYLE_FLAT, CQelPBaseTabWnd::LOCATION_BOTTOM, TRUE},
        {"3-D, top, through the look", CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_TOP, TRUE},
        {"3-D, bottom, through the look", CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_BOTTOM, TRUE},
        {"flat, top, dialog look", CQelPTabWnd::STYLE_FLAT, CQelPBaseTabWnd::LOCATION_TOP, FALSE},
        {"3-D, top, dialog look", CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_TOP, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        TabWndHost<SheetStripWnd> host(c.nStyle, c.location, L"");
        ASSERT_TRUE(host.bCreated);
        host.tab.SetSheet(TRUE, c.bThroughLook);

        DibCanvas area(80, 30, kSheetSentinel), areaInherited(80, 30, kSheetSentinel);
        m_look.OnEraseTabsArea(&area.cdc(), CRect(0, 0, 80, 30), &host.tab);
        m_look.CQelPVisualManager2003::OnEraseTabsArea(&areaInherited.cdc(), CRect(0, 0, 80, 30), &host.tab);
        EXPECT_TRUE(area.SameColors(areaInherited)) << "strip background";

        DibCanvas frame(40, 60, kSheetSentinel), frameInherited(40, 60, kSheetSentinel);
        EXPECT_EQ(
            m_look.CQelPVisualManager2003::OnEraseTabsFrame(&frameInherited.cdc(), CRect(0, 0, 40, 60), &host.tab),
            m_look.OnEraseTabsFrame(&frame.cdc(), CRect(0, 0, 40, 60), &host.tab));
        EXPECT_TRUE(frame.SameColors(frameInherited)) << "frame area";
    }
}

// The same strips outside a dialog take the look's: the flat strip's
// background is its image and its frame area the window colour.
TEST_F(SheetTabStrips2007, StripsOutsideDialogsTakeTheLooks) {
    TabWndHost<SheetStripWnd> host(CQelPTabWnd::STYLE_FLAT, CQelPBaseTabWnd::LOCATION_TOP, L"");
    ASSERT_TRUE(host.bCreated);
    host.tab.SetSheet(FALSE, TRUE);
    DibCanvas area(80, 30, kSheetSentinel), areaInherited(80, 30, kSheetSentinel);
    m_look.OnEraseTabsArea(&area.cdc(), CRect(0, 0, 80, 30), &host.tab);
    m_look.CQelPVisualManager2003::OnEraseTabsArea(&areaInherited.cdc(), CRect(0, 0, 80, 30), &host.tab);
    EXPECT_FALSE(area.SameColors(areaInherited));

    DibCanvas frame(40, 60, kSheetSentinel);
    EXPECT_TRUE(m_look.OnEraseTabsFrame(&frame.cdc(), CRect(0, 0, 40, 60), &host.tab));
    EXPECT_EQ(g_QelGlobalData.clrWindow, frame.Pixel(20, 50));
}
