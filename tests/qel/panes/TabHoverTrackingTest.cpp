// Whether a mouse move makes the tab window track the hot tab: the look
// decides outside the flat styles, the centered style always tracks, and the
// slanted style follows the look's own answer for it.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "RecordingVisualManager.h"
#include "TabWndFixture.h"

using namespace tabtest;

TEST(TabHoverTracking, AMoveTakesTheLooksChoiceOutsideTheFlatStyles) {
    struct Case {
        const char* name;
        int style;
        BOOL lookTracks;       // the look tracks hot tabs
        BOOL lookTracksSlant;  // the look tracks hot slanted tabs
        bool tracked;
    } cases[] = {
        {"3-D, the look tracks", CQelPTabWnd::STYLE_3D, TRUE, FALSE, true},
        {"3-D, the look does not", CQelPTabWnd::STYLE_3D, FALSE, TRUE, false},
        {"centered", CQelPTabWnd::STYLE_CENTERED, FALSE, FALSE, true},
        {"slanted, the look does not track slanted tabs", CQelPTabWnd::STYLE_3D_ONENOTE, FALSE, FALSE, false},
        {"slanted, the look tracks slanted tabs", CQelPTabWnd::STYLE_3D_ONENOTE, FALSE, TRUE, true},
        {"flat, the look tracks", CQelPTabWnd::STYLE_FLAT, TRUE, TRUE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingLookScope look;
        look.Set(QelVMSlot_IsTabHoverTracked, c.lookTracks);
        look.Set(QelVMSlot_QueryHoverTracking, c.lookTracksSlant);
        TabFixture f;
        ASSERT_TRUE(f.Create(c.style));
        f.AddTabs(2);
        f.Move(CPoint(f.TabRect(1).right + 30, f.TabRect(1).CenterPoint().y), 0);
        EXPECT_EQ(c.tracked, f.tab.m_bHighLightTabs != FALSE);
        f.tab.SendMessage(WM_CANCELMODE);
    }
}
