// The Office 2007 look's toolbar button frames, popup menu borders, themed
// check boxes and radio buttons, grippers and menu labels, from fixture
// styles whose images tell by their colour which frame was drawn; and the
// inherited drawing outside the bitmap look.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPMenuBar.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

const int kToolbarButtonImage = 22;  // FIX_FILLS: five frames of two rows
const int kPopupBorderImage = 48;    // FIX_MENUS: one frame, corners of 1
const int kCheckImage = 49;          // twelve frames
const int kRadioImage = 50;          // eight frames
const COLORREF kToolbarSentinel = RGB(1, 2, 3);

// The platform's toolbar button flags.
const UINT kChecked = 0x10000;
const UINT kPressed = 0x20000;
const UINT kDisabled = 0x40000;

// A toolbar whose placement in a dialog a test sets.
class DialogPlacedToolBarTb : public CQelPToolBar {
public:
    void SetInDialog(BOOL bInDialog) { m_bInDialog = bInDialog; }
};

}  // namespace

// Toolbar button frames of a button without a bar: checked in the regular
// state none, highlighted 1, the pressed flag 2 (checked or not), checked in
// the pressed state 3, checked and highlighted 4, checked and disabled 0; an
// unchecked disabled button and a plain regular one none.
TEST_F(Style2007Test, ToolbarButtonFramesByFlagsAndState) {
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_FILLS"));
    struct Case {
        UINT nStyle;
        CQelPVisualManager::QelButtonState state;
        int nFrame;  // -1: no frame
    };
    const Case cases[] = {
        {kChecked, CQelPVisualManager::ButtonsIsRegular, -1},
        {0, CQelPVisualManager::ButtonsIsHighlighted, 1},
        {kPressed, CQelPVisualManager::ButtonsIsPressed, 2},
        {kChecked | kPressed, CQelPVisualManager::ButtonsIsPressed, 2},
        {kChecked, CQelPVisualManager::ButtonsIsPressed, 3},
        {kChecked, CQelPVisualManager::ButtonsIsHighlighted, 4},
        {kChecked | kDisabled, CQelPVisualManager::ButtonsIsHighlighted, 0},
        {kDisabled, CQelPVisualManager::ButtonsIsHighlighted, -1},
        {0, CQelPVisualManager::ButtonsIsRegular, -1},
        {0, CQelPVisualManager::ButtonsIsPressed, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "style " << std::hex << c.nStyle << " state " << c.state);
        CQelPToolbarButton button;
        button.m_nStyle = c.nStyle;
        DibCanvas canvas(20, 20, kToolbarSentinel);
        look.OnDrawButtonBorder(&canvas.cdc(), &button, CRect(0, 0, 20, 20), c.state);
        if (c.nFrame < 0)
            EXPECT_EQ(0, canvas.CountOther(kToolbarSentinel));
        else
            EXPECT_EQ(c.nFrame, FixtureFrameOf(kToolbarButtonImage, 2, canvas.Pixel(10, 10)));
    }
}

// A popup menu dropped from a menu-bar button keeps the 2003 border; a
// context menu, and a sub-menu whose chain ends in a popup menu bar, get the
// style's popup border frame.
TEST_F(Style2007Test, MenuBorderByTheMenuChain) {
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_MENUS"));
    const CRect rect(0, 0, 20, 20);
    const COLORREF clrBorder = FixtureRow(kPopupBorderImage, 0);

    CQelPPopupMenu contextMenu;
    DibCanvas context(20, 20, kToolbarSentinel);
    look.OnDrawMenuBorder(&context.cdc(), &contextMenu, rect);
    EXPECT_EQ(clrBorder, context.Pixel(0, 10));
    EXPECT_EQ(clrBorder, context.Pixel(19, 10));
    EXPECT_EQ(kToolbarSentinel, context.Pixel(10, 10)) << "a frame only";

    CQelPMenuBar menuBar;
    CQelPToolbarMenuButton barButton;
    barButton.m_pWndParent = &menuBar;
    CQelPPopupMenu droppedMenu;
    droppedMenu.m_pParentBtn = &barButton;
    DibCanvas dropped(20, 20, kToolbarSentinel), inherited(20, 20, kToolbarSentinel);
    look.OnDrawMenuBorder(&dropped.cdc(), &droppedMenu, rect);
    look.CQelPVisualManager2003::OnDrawMenuBorder(&inherited.cdc(), &droppedMenu, rect);
    EXPECT_TRUE(dropped.SameColors(inherited));
    EXPECT_EQ(0, dropped.Count(clrBorder));

    CQelPPopupMenuBar itemBar;
    CQelPToolbarMenuButton item;
    item.m_pWndParent = &itemBar;
    CQelPPopupMenu subMenu;
    subMenu.m_pParentBtn = &item;
    DibCanvas sub(20, 20, kToolbarSentinel);
    look.OnDrawMenuBorder(&sub.cdc(), &subMenu, rect);
    EXPECT_EQ(clrBorder, sub.Pixel(0, 10));
}

// The themed check box's frame is the check state x 4 + (disabled 3,
// pressed and highlighted 2, highlighted 1, else 0); the radio button's the
// same with checked as 1.
TEST_F(Style2007Test, ThemedCheckBoxAndRadioFrames) {
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_MENUS"));
    struct Part {
        BOOL bHighlighted, bEnabled, bPressed;
        int nPart;
    };
    const Part parts[] = {{FALSE, TRUE, FALSE, 0},
                          {TRUE, TRUE, FALSE, 1},
                          {TRUE, TRUE, TRUE, 2},
                          {FALSE, TRUE, TRUE, 0},
                          {TRUE, FALSE, TRUE, 3}};
    for (int nCheck = 0; nCheck < 3; nCheck++)
        for (const Part& p : parts) {
            SCOPED_TRACE(::testing::Message() << "check " << nCheck << " part " << p.nPart);
            DibCanvas box(10, 10, kToolbarSentinel);
            EXPECT_TRUE(look.DrawThemedCheckBox(&box.cdc(), CRect(0, 0, 10, 10), p.bHighlighted, nCheck, p.bEnabled,
                                                p.bPressed));
            EXPECT_EQ(nCheck * 4 + p.nPart, FixtureRowOf(kCheckImage, box.Pixel(5, 5)));
            if (nCheck == 2) continue;
            DibCanvas radio(10, 10, kToolbarSentinel);
            EXPECT_TRUE(look.DrawThemedRadioButton(&radio.cdc(), CRect(0, 0, 10, 10), p.bHighlighted, nCheck == 1,
                                                   p.bEnabled, p.bPressed));
            EXPECT_EQ(nCheck * 4 + p.nPart, FixtureRowOf(kRadioImage, radio.Pixel(5, 5)));
        }
}

// With the look's stretched check boxes the frame covers the whole
// rectangle; a checked box takes the unchecked frame and gets its mark drawn
// into the middle third, in the ribbon buttons' text colour (the grey text
// colour when disabled); the radio button's frame is stretched too.
TEST_F(Style2007Test, ScaledCheckBoxesStretchTheFrameAndDrawTheMark) {
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_MENUS"));
    look.SetDrawScale(2.0);
    const COLORREF clrMark = RGB(200, 0, 0);
    look.m_RibbonBtnText.clrNormal = clrMark;
    const CRect rect(0, 0, 30, 30);
    struct Case {
        int nCheck;
        BOOL bEnabled;
        int nFrame;        // the frame drawn
        COLORREF clrMark;  // QelNoColor: no mark
    };
    const Case cases[] = {{0, TRUE, 0, QelNoColor},
                          {1, TRUE, 0, clrMark},
                          {1, FALSE, 3, g_QelGlobalData.clrGrayedText},
                          {2, TRUE, 8, QelNoColor}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "check " << c.nCheck << " enabled " << c.bEnabled);
        DibCanvas box(30, 30, kToolbarSentinel);
        EXPECT_TRUE(look.DrawThemedCheckBox(&box.cdc(), rect, FALSE, c.nCheck, c.bEnabled, FALSE));
        EXPECT_EQ(c.nFrame, FixtureRowOf(kCheckImage, box.Pixel(0, 0))) << "stretched to the corner";
        EXPECT_EQ(c.nFrame, FixtureRowOf(kCheckImage, box.Pixel(29, 29)));
        if (c.clrMark == QelNoColor) {
            EXPECT_EQ(0, box.CountOther(FixtureRow(kCheckImage, c.nFrame)));
            continue;
        }
        // The mark inside the rectangle deflated by a third: (10, 10, 20, 20)
        // with the pen's width around it.
        EXPECT_LT(10, box.Count(c.clrMark));
        EXPECT_EQ(FixtureRow(kCheckImage, c.nFrame), box.Pixel(5, 5));
        EXPECT_EQ(FixtureRow(kCheckImage, c.nFrame), box.Pixel(25, 25));
    }
    DibCanvas radio(30, 30, kToolbarSentinel);
    EXPECT_TRUE(look.DrawThemedRadioButton(&radio.cdc(), rect, TRUE, TRUE, TRUE, FALSE));
    EXPECT_EQ(5, FixtureRowOf(kRadioImage, radio.Pixel(0, 0)));
    EXPECT_EQ(5, FixtureRowOf(kRadioImage, radio.Pixel(29, 29)));
}

// Unlike a check box, a radio button in a rectangle narrower than its image
// (4 x 2) is not stretched: the image keeps its own size, centred and cut
// to the rectangle, so a 3 x 6 rectangle shows it 3 x 2 in its middle rows.
TEST_F(Style2007Test, RadioInARectangleNarrowerThanItsImageKeepsItsSize) {
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_MENUS"));
    DibCanvas canvas(20, 20, kToolbarSentinel);
    EXPECT_TRUE(look.DrawThemedRadioButton(&canvas.cdc(), CRect(8, 7, 11, 13), FALSE, TRUE, TRUE, FALSE));
    EXPECT_EQ(3 * 2, canvas.Count(FixtureRow(kRadioImage, 4)));
    EXPECT_EQ(20 * 20 - 3 * 2, canvas.Count(kToolbarSentinel));
    EXPECT_EQ(FixtureRow(kRadioImage, 4), canvas.Pixel(9, 9));
    EXPECT_EQ(FixtureRow(kRadioImage, 4), canvas.Pixel(9, 10));
    EXPECT_EQ(kToolbarSentinel, canvas.Pixel(9, 8));
    EXPECT_EQ(kToolbarSentinel, canvas.Pixel(9, 11));
}

// A floating toolbar's border: the border strips in the floating border
// brush, then two pixels inside them the inner strips in the theme face,
// each a pixel short at its ends, so the inner ring's corners keep the
// border colour.
TEST_F(Style2007Test, FloatingToolbarBorderLeavesTheInnerCorners) {
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_GLOBALS"));
    const COLORREF clrFace = g_QelGlobalData.clrThemeFace;
    DibCanvas canvas(20, 20, kToolbarSentinel);
    look.OnDrawFloatingToolbarBorder(&canvas.cdc(), NULL, CRect(0, 0, 20, 20), CRect(3, 3, 3, 3));
    const COLORREF clrBorder = canvas.Pixel(0, 0);
    ASSERT_NE(clrFace, clrBorder);
    ASSERT_NE(kToolbarSentinel, clrBorder);
    for (const CPoint& pt : {CPoint(1, 10), CPoint(10, 1), CPoint(18, 10), CPoint(10, 18)})
        EXPECT_EQ(clrBorder, canvas.Pixel(pt.x, pt.y)) << pt.x << "," << pt.y;
    for (const CPoint& pt : {CPoint(2, 10), CPoint(10, 2), CPoint(17, 10), CPoint(10, 17), CPoint(2, 3), CPoint(3, 2)})
        EXPECT_EQ(clrFace, canvas.Pixel(pt.x, pt.y)) << pt.x << "," << pt.y;
    for (const CPoint& pt : {CPoint(2, 2), CPoint(17, 2), CPoint(2, 17), CPoint(17, 17)})
        EXPECT_EQ(clrBorder, canvas.Pixel(pt.x, pt.y)) << "corner " << pt.x << "," << pt.y;
    EXPECT_EQ(kToolbarSentinel, canvas.Pixel(10, 10)) << "the interior is left";
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}

// Outside the bitmap look each of these overrides gives the pixels and the
// answer of the inherited operation its row names.
TEST_F(Style2007Test, ToolbarsOutsideTheBitmapLookTheInheritedDrawing) {
    CQelPToolbarButton button;
    button.m_nStyle = kChecked;
    CQelPToolbarMenuButton menuButton;
    CQelPPopupMenu menu;
    for (int nCase = 0; nCase < OutsideBitmapLookCases; nCase++) {
        SCOPED_TRACE(OutsideBitmapLookName(nCase));
        DisplayRecordScope display;
        CFixtureLook2007 look;
        ASSERT_TRUE(EnterOutsideBitmapLook(look, nCase, L"FIX_MENUS"));
        ASSERT_FALSE(look.IsBitmapLookActive());
        const CRect rect(0, 0, 20, 20);
        DibCanvas a(20, 20, kToolbarSentinel), b(20, 20, kToolbarSentinel);
        look.OnDrawButtonBorder(&a.cdc(), &button, rect, CQelPVisualManager::ButtonsIsHighlighted);
        look.CQelPVisualManager2003::OnDrawButtonBorder(&b.cdc(), &button, rect,
                                                        CQelPVisualManager::ButtonsIsHighlighted);
        EXPECT_TRUE(a.SameColors(b)) << "button frame";
        DibCanvas c(20, 20, kToolbarSentinel), d(20, 20, kToolbarSentinel);
        look.OnDrawMenuBorder(&c.cdc(), &menu, rect);
        look.CQelPVisualManager2003::OnDrawMenuBorder(&d.cdc(), &menu, rect);
        EXPECT_TRUE(c.SameColors(d)) << "menu border";
        DibCanvas e(20, 20, kToolbarSentinel), f(20, 20, kToolbarSentinel);
        EXPECT_EQ(look.CQelPWinXPThemeManager::DrawThemedCheckBox(&f.cdc(), rect, TRUE, 1, TRUE, FALSE),
                  look.DrawThemedCheckBox(&e.cdc(), rect, TRUE, 1, TRUE, FALSE));
        EXPECT_TRUE(e.SameColors(f)) << "check box";
        DibCanvas g(20, 20, kToolbarSentinel), h(20, 20, kToolbarSentinel);
        look.OnDrawBarGripper(&g.cdc(), rect, TRUE, NULL);
        look.CQelPVisualManager2003::OnDrawBarGripper(&h.cdc(), rect, TRUE, NULL);
        EXPECT_TRUE(g.SameColors(h)) << "gripper";
        DibCanvas i(20, 20, kToolbarSentinel), j(20, 20, kToolbarSentinel);
        EXPECT_EQ(look.CQelPVisualManagerXP::OnDrawMenuLabel(&j.cdc(), rect), look.OnDrawMenuLabel(&i.cdc(), rect));
        EXPECT_TRUE(i.SameColors(j)) << "menu label";
        DibCanvas k(20, 20, kToolbarSentinel), l(20, 20, kToolbarSentinel);
        look.OnDrawMenuCheck(&k.cdc(), &menuButton, rect, FALSE, FALSE);
        look.CQelPVisualManager::OnDrawMenuCheck(&l.cdc(), &menuButton, rect, FALSE, FALSE);
        EXPECT_TRUE(k.SameColors(l)) << "menu check";
        EXPECT_EQ(look.CQelPVisualManagerXP::GetToolbarButtonTextColor(&button, CQelPVisualManager::ButtonsIsRegular),
                  look.GetToolbarButtonTextColor(&button, CQelPVisualManager::ButtonsIsRegular));
        EXPECT_EQ(look.CQelPVisualManager::GetMenuItemTextColor(&menuButton, FALSE, TRUE),
                  look.GetMenuItemTextColor(&menuButton, FALSE, TRUE));
        EXPECT_EQ(look.CQelPVisualManager::GetDisabledTextColor(), look.GetDisabledTextColor());
    }
}

// A toolbar placed in a dialog without the look's mode keeps the 2003
// gripper; the same bar outside a dialog gets the style's dots.
TEST_F(Style2007Test, GripperOfABarInADialogIsThe2003Gripper) {
    const int kGripperImage = 8;  // FIX_BARS: X_GRIPPER, one 4 x 4 image of four rows
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_BARS"));
    DialogPlacedToolBarTb toolBar;
    toolBar.SetInDialog(TRUE);
    ASSERT_TRUE(toolBar.IsDialogControl());
    const CRect rect(0, 0, 8, 20);
    DibCanvas own(8, 20, kToolbarSentinel), inherited(8, 20, kToolbarSentinel);
    look.OnDrawBarGripper(&own.cdc(), rect, TRUE, &toolBar);
    look.CQelPVisualManager2003::OnDrawBarGripper(&inherited.cdc(), rect, TRUE, &toolBar);
    EXPECT_TRUE(own.SameColors(inherited));
    EXPECT_EQ(0, own.Count(FixtureRow(kGripperImage, 0)));

    toolBar.SetInDialog(FALSE);
    DibCanvas dots(8, 20, kToolbarSentinel);
    look.OnDrawBarGripper(&dots.cdc(), rect, TRUE, &toolBar);
    EXPECT_LT(0, dots.Count(FixtureRow(kGripperImage, 0)));
}

// The gripper's dots step by the image along the bar, centred: a 4 x 4 image
// in a horizontal bar 20 high gives four dots from 2 pixels down, at the
// right end; an image without height along the bar has no step and draws
// nothing.
TEST_F(Style2007Test, GripperDotsAndAnImageWithoutSize) {
    const int kGripperImage = 8;  // FIX_BARS: X_GRIPPER, one 4 x 4 image of four rows
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_BARS"));
    DibCanvas canvas(8, 20, kToolbarSentinel);
    look.OnDrawBarGripper(&canvas.cdc(), CRect(0, 0, 8, 20), TRUE, NULL);
    for (int i = 0; i < 4; i++)
        for (int r = 0; r < 4; r++) EXPECT_EQ(FixtureRow(kGripperImage, r), canvas.Pixel(5, 2 + 4 * i + r));
    EXPECT_EQ(kToolbarSentinel, canvas.Pixel(5, 1));
    EXPECT_EQ(kToolbarSentinel, canvas.Pixel(5, 18));
    EXPECT_EQ(0, canvas.CountOther(kToolbarSentinel, CRect(0, 0, 4, 20)));

    for (CSize size : {CSize(4, 0), CSize(0, 4)}) {
        look.m_ToolBarGripper.SetImageSize(size);
        DibCanvas flat(8, 20, kToolbarSentinel);
        look.OnDrawBarGripper(&flat.cdc(), CRect(0, 0, 8, 20), TRUE, NULL);
        look.OnDrawBarGripper(&flat.cdc(), CRect(0, 0, 8, 20), FALSE, NULL);
        EXPECT_EQ(0, flat.CountOther(kToolbarSentinel));
    }
}
