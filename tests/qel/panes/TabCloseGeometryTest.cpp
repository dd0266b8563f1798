// Where a tab's close button sits: a square of the menu glyph's height plus
// six at the tab's right end, pushed off the colour band of a coloured tab;
// and the label tooltip that stops short of the close button (and, in the
// slanted styles with hover buttons, starts past the slanted edge).
#include <afxwin.h>

#include <algorithm>
#include <commctrl.h>
#include <gtest/gtest.h>

#include "CQelPMenuImages.h"
#include "TabWndFixture.h"

using namespace tabtest;

namespace {

CRect CloseRect(CQelPTabWnd& tab, int i) {
    CRect rect;
    tab.GetTabCloseButton(i, rect);
    return rect;
}

CRect ToolRect(CQelPTabWnd& tab, CToolTipCtrl* pTip, int i) {
    TTTOOLINFOW ti = {};
    if (pTip == NULL || !pTip->GetToolInfo(ti, &tab, tab.GetTabID(i))) return CRect(-1, -1, -1, -1);
    return CRect(ti.rect);
}

}  // namespace

TEST(TabCloseGeometry, AColourBandPushesTheCloseButtonOffItsEdge) {
    const int nSize = CQelPMenuImages::Size().cy + 6;
    for (const int location : {CQelPBaseTabWnd::LOCATION_BOTTOM, CQelPBaseTabWnd::LOCATION_TOP}) {
        TabFixture f;
        ASSERT_TRUE(f.Create(CQelPTabWnd::STYLE_POINTER, location, CRect(0, 0, 560, 200)));
        f.AddTabs(2);
        f.tab.SetTabBkColor(0, RGB(200, 40, 40));          // tab 1 keeps no colour
        f.tab.SetCloseButtonMode(CQelPTabWnd::CLOSE_ALL);  // lays the strip out
        for (int i = 0; i < 2; i++) {
            const CRect tabRect = f.TabRect(i);
            const int h = tabRect.Height();
            ASSERT_GE(tabRect.Width(), h * 3 / 2) << i;
            int top = 0;
            if (i == 1) {
                // Centred in the tab's height less two.
                top = tabRect.top + 1 + std::max(0, (h - 2 - nSize + 2) / 2);
            } else if (location == CQelPBaseTabWnd::LOCATION_TOP) {
                // The band along the top edge is left out, then one pixel in and one down.
                top = tabRect.top + std::max(3, h / 6) + 2;
            } else {
                // The band runs along the bottom: one pixel in, one down from the top.
                top = tabRect.top + 2;
            }
            const int left = (tabRect.right - h + tabRect.right) / 2 - nSize / 2;
            const CRect got = CloseRect(f.tab, i);
            EXPECT_EQ(CRect(left, top, left + nSize, top + nSize), got)
                << "location " << location << " tab " << i << ": " << got.left << "," << got.top << " expected " << left
                << "," << top << " in " << tabRect.left << "," << tabRect.top << "," << tabRect.right << ","
                << tabRect.bottom;
        }
    }
}

TEST(TabCloseGeometry, TheLabelToolStopsBeforeTheCloseButton) {
    const struct {
        int style;
        int mode;
        bool skipsSlant;  // the tool starts past the slanted edge
    } cases[] = {
        {CQelPTabWnd::STYLE_3D_SCROLLED, CQelPTabWnd::CLOSE_ALL, false},
        {CQelPTabWnd::STYLE_3D_ONENOTE, CQelPTabWnd::CLOSE_ACTIVE, false},
        {CQelPTabWnd::STYLE_3D_ONENOTE, CQelPTabWnd::CLOSE_ALL, true},
        {CQelPTabWnd::STYLE_3D_VS2005, CQelPTabWnd::CLOSE_ACTIVE_HOT, true},
    };
    for (const auto& c : cases) {
        TabFixture f;
        ASSERT_TRUE(f.Create(c.style, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 560, 200)));
        f.tab.EnableOwnerToolTips(TRUE);  // every label tool is shown
        f.AddTabs(2);
        f.tab.SetCloseButtonMode(c.mode);
        const CRect tabRect = f.TabRect(0);  // the active tab carries a close button in every mode
        const CRect closeRect = CloseRect(f.tab, 0);
        ASSERT_FALSE(closeRect.IsRectEmpty()) << c.style << "/" << c.mode;
        CRect expected = tabRect;
        expected.right = closeRect.left - 1;
        if (c.skipsSlant) expected.left += expected.Height();
        EXPECT_EQ(expected, ToolRect(f.tab, f.tab.GetTabToolTip(), 0)) << c.style << "/" << c.mode;
        EXPECT_EQ(closeRect, ToolRect(f.tab, f.tab.GetCloseToolTip(), 0)) << c.style << "/" << c.mode;
    }
}

TEST(TabCloseGeometry, HoverButtonsFollowTheHotTabAndTheFlatStylesKeepThemOnTheActiveTab) {
    for (const int style : {CQelPTabWnd::STYLE_3D_SCROLLED, CQelPTabWnd::STYLE_FLAT}) {
        for (const int mode : {CQelPTabWnd::CLOSE_ACTIVE_HOT, CQelPTabWnd::CLOSE_ALL_HOT}) {
            TabFixture f;
            ASSERT_TRUE(f.Create(style, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 560, 200)));
            f.AddTabs(3);
            f.tab.SetCloseButtonMode(mode);
            const bool hover = style != CQelPTabWnd::STYLE_FLAT;  // the flat styles show the active tab's only
            const CPoint inTab1 = f.InTab(1), inTab2 = f.InTab(2);
            f.Move(inTab1, 0);
            EXPECT_EQ(hover, !CloseRect(f.tab, 1).IsRectEmpty()) << style << "/" << mode;
            f.Move(inTab2, 0);
            EXPECT_TRUE(CloseRect(f.tab, 1).IsRectEmpty()) << style << "/" << mode;
            EXPECT_EQ(hover, !CloseRect(f.tab, 2).IsRectEmpty()) << style << "/" << mode;
            // The active tab keeps its button whichever tab is hot.
            f.Move(f.InTab(0), 0);
            f.Move(inTab1, 0);
            EXPECT_FALSE(CloseRect(f.tab, 0).IsRectEmpty()) << style << "/" << mode;
            f.tab.SendMessage(WM_CANCELMODE);
        }
    }
}
