// The Office 2007 look's tab windows drawn from the FIX_CONTROLS fixture:
// flat tabs from "TABS"/"FLAT"/"BUTTON" (CX_TAB_FLAT, a colour a row, its
// right half bluer), the copy as read at the top and the mirrored copy at
// the bottom; a tab window with a coloured tab keeps the 2003 drawing.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPTabWnd.h"
#include "CQelPTaskPaneMiniFrameWnd.h"
#include "CQelPTasksPaneGroup.h"
#include "CQelPTasksPaneTask.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "TabWndHost.h"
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
class TabHost : public TabWndHost<HotTabWnd> {
public:
    TabHost(int nStyle, int location) : TabWndHost<HotTabWnd>(nStyle, location, L"") {}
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
    ForEachOutsideBitmapLook<CFixtureLook2007>(L"FIX_CONTROLS", [&](CFixtureLook2007& look) {
        for (int location : {(int)CQelPBaseTabWnd::LOCATION_TOP, (int)CQelPBaseTabWnd::LOCATION_BOTTOM}) {
            TabHost host(CQelPTabWnd::STYLE_FLAT, location);
            DibCanvas own(80, 30, kTabsSentinel), inherited(80, 30, kTabsSentinel);
            look.OnEraseTabsArea(&own.cdc(), CRect(0, 0, 80, 30), &host.tab);
            look.OnDrawTab(&own.cdc(), CRect(4, 4, 64, 24), 0, TRUE, &host.tab);
            look.CQelPVisualManager2003::OnEraseTabsArea(&inherited.cdc(), CRect(0, 0, 80, 30), &host.tab);
            look.CQelPVisualManager2003::OnDrawTab(&inherited.cdc(), CRect(4, 4, 64, 24), 0, TRUE, &host.tab);
            EXPECT_TRUE(own.SameColors(inherited));
        }
    });
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}

// ---- the fill behind 3-D tabs, strip buttons, frames (FIX_TABROWS) -----------------

namespace {
const int kTab3DTr = 84;  // five frames, a band each
}  // namespace

class TabRows2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    TabRows2007() : FixtureStyle2007Test(L"FIX_TABROWS") {}
};

// The 3-D fill's image: below style type 20 the active tab 2 (3 hot), a hot
// other tab 0, an idle other tab nothing; from 20 the active tab 3 (4 hot),
// others 0 (1 hot).
TEST_F(TabRows2007, ThreeDFillImageByStyleType) {
    struct Case {
        int nType, iTab;
        BOOL bActive, bHot;
        int nImage;
    } const cases[] = {{19, 0, TRUE, FALSE, 2},   {19, 0, TRUE, TRUE, 3},  {19, 1, FALSE, TRUE, 0},
                       {19, 1, FALSE, FALSE, -1}, {20, 0, TRUE, FALSE, 3}, {20, 0, TRUE, TRUE, 4},
                       {20, 1, FALSE, TRUE, 1},   {20, 1, FALSE, FALSE, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nType << " tab " << c.iTab << " hot " << c.bHot);
        m_look.SetStyleType(c.nType);
        TabHost host(CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_TOP);
        if (c.bHot) host.tab.SetHotTab(c.iTab);
        DibCanvas canvas(20, 10, kTabsSentinel);
        m_look.OnFillTabArea(&canvas.cdc(), CRect(0, 0, 20, 10), NULL, c.iTab, c.bActive, &host.tab);
        if (c.nImage < 0)
            EXPECT_EQ(0, canvas.CountOther(kTabsSentinel));
        else
            EXPECT_EQ(c.nImage, FixtureFrameOf(kTab3DTr, 1, canvas.Pixel(10, 5)));
    }
}

// A strip button's frame: only pressed or hot, in the theme's dark shadow.
TEST_F(TabRows2007, StripButtonFrameOnlyPressedOrHot) {
    DisplayRecordScope display;
    g_QelGlobalData.clrThemeDkShadow = RGB(173, 0, 0);
    TabHost host(CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_TOP);
    struct StateButton : public CQelPButton {
        void Set(BOOL bHot, BOOL bPushed) {
            m_bHighlighted = bHot;
            m_bPushed = bPushed;
        }
    };
    for (int nState = 0; nState < 3; nState++) {
        SCOPED_TRACE(nState);
        StateButton button;
        button.Set(nState == 1, nState == 2);
        DibCanvas canvas(20, 20, kTabsSentinel);
        CRect rect(2, 2, 18, 18);
        m_look.OnDrawTabsButtonBorder(&canvas.cdc(), rect, &button, 0, &host.tab);
        EXPECT_EQ(nState == 0 ? 0 : 60, canvas.Count(RGB(173, 0, 0)));
        EXPECT_EQ(nState == 0 ? 0 : 60, canvas.CountOther(kTabsSentinel));
    }
}

// The frame area: 3-D windows leave it to the caller; flat windows fill it
// in the window colour with, for tabs at the top, a line in the flat
// "Black" the strip's height plus one below the top.
TEST_F(TabRows2007, FrameAreaByStyleAndLocation) {
    const COLORREF clrWindow = g_QelGlobalData.clrWindow;
    ASSERT_NE(RGB(171, 0, 0), clrWindow);
    TabHost threeD(CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_TOP);
    DibCanvas untouched(40, 60, kTabsSentinel);
    EXPECT_FALSE(m_look.OnEraseTabsFrame(&untouched.cdc(), CRect(0, 0, 40, 60), &threeD.tab));
    EXPECT_EQ(0, untouched.CountOther(kTabsSentinel));

    for (int location : {(int)CQelPBaseTabWnd::LOCATION_TOP, (int)CQelPBaseTabWnd::LOCATION_BOTTOM}) {
        SCOPED_TRACE(location);
        TabHost flat(CQelPTabWnd::STYLE_FLAT, location);
        const int y = flat.tab.GetTabsHeight() + 1;
        ASSERT_LT(y, 60);
        DibCanvas canvas(40, 60, kTabsSentinel);
        EXPECT_TRUE(m_look.OnEraseTabsFrame(&canvas.cdc(), CRect(0, 0, 40, 60), &flat.tab));
        const BOOL bTop = location == CQelPBaseTabWnd::LOCATION_TOP;
        EXPECT_EQ(bTop ? 40 : 0, canvas.Count(RGB(171, 0, 0)));
        EXPECT_EQ(bTop ? RGB(171, 0, 0) : clrWindow, canvas.Pixel(20, y));
        EXPECT_EQ(clrWindow, canvas.Pixel(20, y + 1));
    }
}

// The style's frame colours replace the 2003 ones where it has them; the
// others stay.
TEST_F(TabRows2007, FrameColoursOverThe2003Ones) {
    TabHost host(CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_TOP);
    COLORREF own[6], inherited[6];
    CBrush *pbrOwnFace = NULL, *pbrOwnBlack = NULL, *pbrFace = NULL, *pbrBlack = NULL;
    m_look.GetTabFrameColors(&host.tab, own[0], own[1], own[2], own[3], own[4], own[5], pbrOwnFace, pbrOwnBlack);
    m_look.CQelPVisualManager2003::GetTabFrameColors(&host.tab, inherited[0], inherited[1], inherited[2], inherited[3],
                                                     inherited[4], inherited[5], pbrFace, pbrBlack);
    EXPECT_EQ(RGB(170, 0, 0), own[0]) << "dark";
    EXPECT_EQ(RGB(172, 0, 0), own[5]) << "light";
    for (int i : {1, 2, 3, 4}) EXPECT_EQ(inherited[i], own[i]) << i;
}

// A 3-D tab's icon stands half the renderer's right side in; without a flat
// image flat tabs get no offset.
TEST_F(TabRows2007, ImageOffsets) {
    TabHost threeD(CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_TOP);
    TabHost flat(CQelPTabWnd::STYLE_FLAT, CQelPBaseTabWnd::LOCATION_TOP);
    EXPECT_EQ(0, m_look.GetTabImageOffset(&threeD.tab)) << "the fixture's renderer has no sides";
    EXPECT_EQ(0, m_look.GetTabImageOffset(&flat.tab));
}

// Outside the bitmap look the new rows are the 2003 look's.
TEST(TabRows2007Fallback, OutsideTheBitmapLookThe2003Rows) {
    ForEachOutsideBitmapLook<CFixtureLook2007>(L"FIX_TABROWS", [&](CFixtureLook2007& look) {
        for (int nStyle : {(int)CQelPTabWnd::STYLE_FLAT, (int)CQelPTabWnd::STYLE_3D}) {
            SCOPED_TRACE(nStyle);
            TabHost host(nStyle, CQelPBaseTabWnd::LOCATION_TOP);
            DibCanvas own(80, 30, kTabsSentinel), inherited(80, 30, kTabsSentinel);
            look.OnFillTabArea(&own.cdc(), CRect(0, 0, 40, 20), NULL, 0, TRUE, &host.tab);
            look.CQelPVisualManager2003::OnFillTabArea(&inherited.cdc(), CRect(0, 0, 40, 20), NULL, 0, TRUE, &host.tab);
            EXPECT_EQ(look.CQelPVisualManager2003::OnEraseTabsFrame(&inherited.cdc(), CRect(40, 0, 80, 30), &host.tab),
                      look.OnEraseTabsFrame(&own.cdc(), CRect(40, 0, 80, 30), &host.tab));
            EXPECT_TRUE(own.SameColors(inherited));
            EXPECT_EQ(0, look.GetTabImageOffset(&host.tab));
        }
        CQelPTaskPaneMiniFrameWnd tasksFrame;
        CQelPTasksPaneTask task(NULL, L"", -1, 0);
        task.m_bIsSeparator = TRUE;
        task.m_rect = CRect(0, 0, 40, 9);
        DibCanvas own(40, 20, kTabsSentinel), inherited(40, 20, kTabsSentinel);
        look.OnDrawMiniFrameBorder(&own.cdc(), &tasksFrame, CRect(0, 0, 20, 20), CRect(4, 4, 4, 4));
        look.OnDrawTask(&own.cdc(), &task, NULL, FALSE, FALSE);
        look.CQelPVisualManagerXP::OnDrawMiniFrameBorder(&inherited.cdc(), &tasksFrame, CRect(0, 0, 20, 20),
                                                         CRect(4, 4, 4, 4));
        look.CQelPVisualManager2003::OnDrawTask(&inherited.cdc(), &task, NULL, FALSE, FALSE);
        CQelPTasksPaneGroup group(L"W", NULL);
        group.m_rect = CRect(0, 10, 40, 19);
        look.OnDrawTasksGroupCaption(&own.cdc(), &group, TRUE, FALSE, TRUE);
        look.CQelPVisualManager2003::OnDrawTasksGroupCaption(&inherited.cdc(), &group, TRUE, FALSE, TRUE);
        TabHost flat(CQelPTabWnd::STYLE_FLAT, CQelPBaseTabWnd::LOCATION_TOP);
        look.OnDrawTabButtonImage(&own.cdc(), CRect(24, 0, 40, 9), &flat.tab, 0, TRUE, TRUE, FALSE);
        look.CQelPVisualManagerXP::OnDrawTabButtonImage(&inherited.cdc(), CRect(24, 0, 40, 9), &flat.tab, 0, TRUE, TRUE,
                                                        FALSE);
        EXPECT_TRUE(own.SameColors(inherited));
    });
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}

// ---- a floating tasks pane's border and separator tasks (FIX_TABROWS) ---------------

// The border of a floating tasks pane: the style's border colour outside, the
// theme face two pixels in, short of the inner corners; another mini frame
// keeps the XP border.
TEST_F(TabRows2007, FloatingTasksPaneBorder) {
    const COLORREF clrBorder = RGB(175, 0, 0);
    CQelPTaskPaneMiniFrameWnd tasksFrame;
    DibCanvas canvas(20, 20, kTabsSentinel);
    m_look.OnDrawMiniFrameBorder(&canvas.cdc(), &tasksFrame, CRect(0, 0, 20, 20), CRect(4, 4, 4, 4));
    EXPECT_EQ(clrBorder, canvas.Pixel(0, 10));
    EXPECT_EQ(clrBorder, canvas.Pixel(1, 10));
    EXPECT_EQ(clrBorder, canvas.Pixel(10, 0));
    EXPECT_EQ(g_QelGlobalData.clrThemeFace, canvas.Pixel(2, 10));
    EXPECT_EQ(g_QelGlobalData.clrThemeFace, canvas.Pixel(10, 17));
    EXPECT_EQ(kTabsSentinel, canvas.Pixel(10, 10));
    // The inner strips are a pixel short at their ends: the inner ring's
    // corners keep the border colour.
    EXPECT_EQ(clrBorder, canvas.Pixel(2, 2));
    EXPECT_EQ(clrBorder, canvas.Pixel(17, 17));
    EXPECT_EQ(g_QelGlobalData.clrThemeFace, canvas.Pixel(2, 3));

    CQelPMiniFrameWnd otherFrame;
    DibCanvas own(20, 20, kTabsSentinel), inherited(20, 20, kTabsSentinel);
    m_look.OnDrawMiniFrameBorder(&own.cdc(), &otherFrame, CRect(0, 0, 20, 20), CRect(4, 4, 4, 4));
    m_look.CQelPVisualManagerXP::OnDrawMiniFrameBorder(&inherited.cdc(), &otherFrame, CRect(0, 0, 20, 20),
                                                       CRect(4, 4, 4, 4));
    EXPECT_TRUE(own.SameColors(inherited));
}

// A separator task: one pixel row through the middle of its rectangle, the
// group area's light colour at the ends and the group border in the middle.
TEST_F(TabRows2007, SeparatorTaskIsAOnePixelSplitGradient) {
    CQelPTasksPaneTask task(NULL, L"", -1, 0);
    task.m_bIsSeparator = TRUE;
    task.m_rect = CRect(0, 0, 40, 9);
    DibCanvas canvas(40, 9, kTabsSentinel);
    m_look.OnDrawTask(&canvas.cdc(), &task, NULL, FALSE, FALSE);
    EXPECT_EQ(40, canvas.CountOther(kTabsSentinel));
    EXPECT_EQ(40, canvas.CountOther(kTabsSentinel, CRect(0, 4, 40, 5)));
    for (int x : {0, 39}) {
        const COLORREF clr = canvas.Pixel(x, 4);
        EXPECT_TRUE(GetRValue(clr) > 150 && GetBValue(clr) < 30) << x << ": " << clr;
    }
    const COLORREF clrMiddle = canvas.Pixel(20, 4);
    EXPECT_TRUE(GetBValue(clrMiddle) > 150 && GetRValue(clrMiddle) < 30) << clrMiddle;
}

// A normal group's caption: below style type 20 the draw manager's
// gradient (light caption colour, dark caption colour, horizontal flag set),
// from 20 its split gradient (dark, light, light, dark, flag clear, 50);
// framed in the group border one pixel lower than the caption; the name in
// the style's caption text colour.
TEST_F(TabRows2007, GroupCaptionByStyleType) {
    const COLORREF clrBorder = RGB(0, 0, 177), clrDark = RGB(0, 0, 200), clrLight = RGB(200, 0, 0);
    for (int nType : {19, 20}) {
        SCOPED_TRACE(nType);
        m_look.SetStyleType(nType);
        CQelPTasksPaneGroup group(L"WWWW", NULL);
        group.m_rect = CRect(0, 0, 100, 24);
        DibCanvas canvas(100, 30, kTabsSentinel), reference(100, 30, kTabsSentinel);
        m_look.OnDrawTasksGroupCaption(&canvas.cdc(), &group, FALSE, FALSE, FALSE);
        CQelPDrawManager dm(reference.cdc());
        if (nType < 20)
            dm.FillGradient(group.m_rect, clrLight, clrDark, TRUE);
        else
            dm.FillSplitGradient(group.m_rect, clrDark, clrLight, clrLight, clrDark, FALSE, 50);
        EXPECT_EQ(clrBorder, canvas.Pixel(50, 0));
        EXPECT_EQ(clrBorder, canvas.Pixel(0, 12));
        EXPECT_EQ(clrBorder, canvas.Pixel(50, 24)) << "the frame reaches a pixel below";
        EXPECT_EQ(kTabsSentinel, canvas.Pixel(50, 25));
        EXPECT_GT(canvas.Count(RGB(0, 150, 0)), 0) << "the name";
        // Away from the name and the frame.
        for (CPoint pt : {CPoint(90, 2), CPoint(90, 21), CPoint(2, 21), CPoint(50, 21)})
            EXPECT_EQ(reference.Pixel(pt.x, pt.y), canvas.Pixel(pt.x, pt.y)) << pt.x << ", " << pt.y;
        // The two gradients run across different axes.
        if (nType < 20)
            EXPECT_FALSE(NearColor(canvas.Pixel(90, 2), canvas.Pixel(90, 21), 60));
        else
            EXPECT_FALSE(NearColor(canvas.Pixel(2, 21), canvas.Pixel(50, 21), 60));
    }
}

// A tab's text colour: its own; else the style's active or inactive text for
// a tab without a background colour; none (QelNoColor) for a tab with one,
// in a pointer-style window and outside the bitmap look.
TEST_F(TabRows2007, TabTextColour) {
    TabHost plain(CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_TOP);
    plain.tab.SetTabTextColor(2, RGB(182, 0, 0));
    EXPECT_EQ(RGB(180, 0, 0), m_look.GetTabTextColor(&plain.tab, 0, TRUE));
    EXPECT_EQ(RGB(181, 0, 0), m_look.GetTabTextColor(&plain.tab, 1, FALSE));
    EXPECT_EQ(RGB(182, 0, 0), m_look.GetTabTextColor(&plain.tab, 2, FALSE));
    plain.tab.SetTabBkColor(1, RGB(10, 20, 30));
    EXPECT_EQ(QelNoColor, m_look.GetTabTextColor(&plain.tab, 1, FALSE));

    TabHost pointer(CQelPTabWnd::STYLE_POINTER, CQelPBaseTabWnd::LOCATION_TOP);
    ASSERT_TRUE(pointer.tab.IsPointerTab());
    EXPECT_EQ(QelNoColor, m_look.GetTabTextColor(&pointer.tab, 0, TRUE));

    DisplayRecordScope display;
    g_QelGlobalData.nBitsPerPixel = 8;
    EXPECT_EQ(QelNoColor, m_look.GetTabTextColor(&plain.tab, 0, TRUE));
}

// A strip button's glyph: highlighted, framed in the menu item border; else
// silver when the drawn tab's text is light in every channel (flat tabs: the
// style's flat texts, 200, 200, 200 for the active tab), black when one
// channel is 100 or less (100, 200, 200 for the others).
TEST_F(TabRows2007, StripButtonGlyphByTabText) {
    const CRect rect(0, 0, 16, 16);
    TabHost flat(CQelPTabWnd::STYLE_FLAT, CQelPBaseTabWnd::LOCATION_TOP);
    DibCanvas hot(16, 16, kTabsSentinel);
    m_look.OnDrawTabButtonImage(&hot.cdc(), rect, &flat.tab, 0, TRUE, FALSE, FALSE);
    EXPECT_EQ(RGB(183, 0, 0), hot.Pixel(0, 0));
    EXPECT_EQ(RGB(183, 0, 0), hot.Pixel(15, 8));

    DibCanvas silver(16, 16, kTabsSentinel), black(16, 16, kTabsSentinel);
    CQelPMenuImages::DrawCentered(&silver.cdc(), 0, rect, CQelPMenuImages::ImageLtGray);
    CQelPMenuImages::DrawCentered(&black.cdc(), 0, rect, CQelPMenuImages::ImageBlack);
    ASSERT_FALSE(silver.SameColors(black));
    struct Case {
        int iTab;
        const DibCanvas* pExpected;
    } const cases[] = {{0, &silver}, {1, &black}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iTab);
        m_look.SetDrawnTab(c.iTab);
        DibCanvas canvas(16, 16, kTabsSentinel);
        m_look.OnDrawTabButtonImage(&canvas.cdc(), rect, &flat.tab, 0, FALSE, FALSE, FALSE);
        EXPECT_TRUE(canvas.SameColors(*c.pExpected));
    }
    m_look.SetDrawnTab(-1);
}

// A pointer-style window's strip button that is not hot shows the close
// glyph, whichever glyph it asks for, in the variant that reads on the theme
// face; hot it keeps its own glyph.
TEST_F(TabRows2007, PointerTabStripButtonShowsTheCloseGlyph) {
    DisplayRecordScope display;
    const CRect rect(0, 0, 16, 16);
    TabHost pointer(CQelPTabWnd::STYLE_POINTER, CQelPBaseTabWnd::LOCATION_TOP);
    ASSERT_TRUE(pointer.tab.IsPointerTab());
    for (COLORREF clrFace : {RGB(250, 250, 250), RGB(20, 20, 20)}) {
        SCOPED_TRACE(clrFace);
        g_QelGlobalData.clrThemeFace = clrFace;
        DibCanvas expected(16, 16, kTabsSentinel), asked(16, 16, kTabsSentinel);
        CQelPMenuImages::DrawCentered(&expected.cdc(), CQelPMenuImages::IdClose, rect,
                                      CQelPMenuImages::GetStateByColor(clrFace));
        CQelPMenuImages::DrawCentered(&asked.cdc(), CQelPMenuImages::IdArrowDown, rect,
                                      CQelPMenuImages::GetStateByColor(clrFace));
        ASSERT_FALSE(expected.SameColors(asked));
        DibCanvas canvas(16, 16, kTabsSentinel);
        m_look.OnDrawTabButtonImage(&canvas.cdc(), rect, &pointer.tab, CQelPMenuImages::IdArrowDown, FALSE, FALSE,
                                    FALSE);
        EXPECT_TRUE(canvas.SameColors(expected));
    }
}

// ---- the text of 3-D tabs (FIX_TABROWS) ------------------------------------------------

namespace {

// A tab window that plays a property sheet's tab strip, drawn through the
// look or not.
class SheetTabWnd : public CQelPTabWnd {
public:
    void SetSheet(BOOL bSheet, BOOL bThroughLook) {
        m_bPropSheetTabs = bSheet;
        m_bVisualManagerStyle = bThroughLook;
    }
};

// The look records the text colour a tab's content is drawn in and gives
// dialogs a text colour of its own.
class TabTextLook2007 : public CFixtureLook2007 {
public:
    void OnDrawTabContent(CDC*, CRect, int, BOOL, CQelPBaseTabWnd*, COLORREF clrText) override { m_clrText = clrText; }
    COLORREF GetDlgTextColor(CWnd*) override { return RGB(174, 0, 0); }
    COLORREF m_clrText = QelNoColor;
};

}  // namespace

// A 3-D tab's text: the style's active or inactive tab text; in a property
// sheet's strip the dialog's text colour the look gives while the strip is
// drawn through the look, else the button text colour.
TEST_F(Style2007Test, ThreeDTabTextInPropertySheets) {
    TabTextLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_TABROWS"));
    TabWndHost<SheetTabWnd> host(CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_TOP, L"");
    ASSERT_TRUE(host.bCreated);
    struct Case {
        BOOL bSheet, bThroughLook, bActive;
        COLORREF clrText;
    } const cases[] = {{FALSE, FALSE, TRUE, look.m_Tab3D.clrTextActive},
                       {FALSE, TRUE, FALSE, look.m_Tab3D.clrTextInactive},
                       {TRUE, TRUE, TRUE, RGB(174, 0, 0)},
                       {TRUE, FALSE, TRUE, g_QelGlobalData.clrBtnText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sheet " << c.bSheet << " through the look " << c.bThroughLook);
        host.tab.SetSheet(c.bSheet, c.bThroughLook);
        look.m_clrText = RGB(9, 9, 9);
        DibCanvas canvas(20, 10, kTabsSentinel);
        look.OnDrawTab(&canvas.cdc(), CRect(0, 0, 20, 10), c.bActive ? 0 : 1, c.bActive, &host.tab);
        EXPECT_EQ(c.clrText, look.m_clrText);
    }
}
