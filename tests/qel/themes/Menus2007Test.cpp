// The Office 2007 look's smaller popup menu parts drawn from a fixture style
// whose images hold one band of colour per frame (FIX_MENUPARTS): the menu
// bar's system buttons, the tear-off caption, the resize bar, the scroll
// buttons, the rarely used items' image column and the show-all item; and
// the inherited drawing outside the bitmap look.
#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>

#include "CQelPGlobalUtils.h"
#include "CQelPToolBar.h"
#include "CQelPWindowsNavigator.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "RecordingVisualManager.h"

namespace {

// The fixture images of FIX_MENUPARTS, by their number in the colour rule.
const int kScrollTMp = 69;  // two frames 2 high
const int kScrollBMp = 70;
const int kShowAllMp = 71;
const int kTearMp = 72;       // one 4 x 4 image
const int kHighlightMp = 73;  // one frame
const int kResizeBackMp = 74;
const int kResizeHVMp = 75;  // 2 x 2 icons
const int kResizeHVTMp = 76;
const int kResizeVMp = 77;
const int kNormalSMp = 78;     // two frames
const int kCloseGlyphMp = 79;  // four glyph rows of two rows

const COLORREF kBarBackMp = RGB(80, 0, 0);
const COLORREF kRarelyMp = RGB(81, 0, 0);
const COLORREF kSentinelMp = RGB(1, 2, 3);

const UINT kPressedMp = 0x20000;
const UINT kDisabledMp = 0x40000;

}  // namespace

class Menus2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    Menus2007() : FixtureStyle2007Test(L"FIX_MENUPARTS") {}
};

// A maximised child's buttons in the menu bar: the ribbon's small button
// behind a highlighted one (image 1 when its style says pressed, else 0),
// none when disabled or not highlighted; glyph row 3 when disabled, else 0;
// other commands than minimize, close and restore draw nothing.
TEST_F(Menus2007, MenuSystemButtonsByCommandAndState) {
    struct Case {
        UINT nStyle;
        BOOL bHighlighted;
        int nBackFrame;  // -1: none
        int nGlyphRow;
    };
    const Case cases[] = {{0, FALSE, -1, 0},          {0, TRUE, 0, 0},
                          {kPressedMp, TRUE, 1, 0},   {kPressedMp, FALSE, -1, 0},
                          {kDisabledMp, TRUE, -1, 3}, {kDisabledMp | kPressedMp, TRUE, -1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "style " << std::hex << c.nStyle << " highlighted " << c.bHighlighted);
        DibCanvas canvas(20, 12, kSentinelMp);
        m_look.OnDrawMenuSystemButton(&canvas.cdc(), CRect(0, 0, 20, 12), SC_CLOSE, c.nStyle, c.bHighlighted);
        EXPECT_EQ(2 * c.nGlyphRow, FixtureRowOf(kCloseGlyphMp, canvas.Pixel(10, 5)));
        if (c.nBackFrame < 0)
            EXPECT_EQ(kSentinelMp, canvas.Pixel(1, 1));
        else
            EXPECT_EQ(c.nBackFrame, FixtureFrameOf(kNormalSMp, 1, canvas.Pixel(1, 1)));
    }
    DibCanvas other(20, 12, kSentinelMp);
    m_look.OnDrawMenuSystemButton(&other.cdc(), CRect(0, 0, 20, 12), SC_MAXIMIZE, 0, TRUE);
    EXPECT_EQ(0, other.CountOther(kSentinelMp));
}

// The tear-off caption: the bars' background, the highlight when active,
// the tear glyph centred.
TEST_F(Menus2007, TearOffCaption) {
    for (BOOL bActive : {FALSE, TRUE}) {
        SCOPED_TRACE(bActive ? "active" : "inactive");
        DibCanvas canvas(30, 10, kSentinelMp);
        m_look.OnDrawTearOffCaption(&canvas.cdc(), CRect(0, 0, 30, 10), bActive);
        EXPECT_EQ(0, FixtureRowOf(kTearMp, canvas.Pixel(14, 4)));
        EXPECT_EQ(0, FixtureRowOf(kTearMp, canvas.Pixel(16, 6)));
        if (bActive)
            EXPECT_EQ(0, FixtureFrameOf(kHighlightMp, 1, canvas.Pixel(2, 2)));
        else
            EXPECT_EQ(kBarBackMp, canvas.Pixel(2, 2));
    }
}

// The resize bar: its back image, and the icon by kind: both directions at
// the bottom right, both with the bar on top at the top right, else centred.
TEST_F(Menus2007, ResizeBarIconByKind) {
    struct Case {
        int nFlags, nIcon;
        CPoint ptIcon;
    };
    const Case cases[] = {
        {1, kResizeHVMp, CPoint(28, 8)}, {3, kResizeHVTMp, CPoint(28, 0)}, {2, kResizeVMp, CPoint(14, 4)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nFlags);
        DibCanvas canvas(30, 10, kSentinelMp);
        m_look.OnDrawMenuResizeBar(&canvas.cdc(), CRect(0, 0, 30, 10), c.nFlags);
        EXPECT_EQ(0, FixtureRowOf(c.nIcon, canvas.Pixel(c.ptIcon.x, c.ptIcon.y)));
        EXPECT_EQ(0, FixtureRowOf(c.nIcon, canvas.Pixel(c.ptIcon.x + 1, c.ptIcon.y + 1)));
        EXPECT_EQ(0, FixtureFrameOf(kResizeBackMp, 1, canvas.Pixel(2, 2))) << "the back image";
        EXPECT_EQ(4, canvas.Count(FixtureRow(c.nIcon, 0)) + canvas.Count(FixtureRow(c.nIcon, 1))) << "one icon";
    }
}

// Scroll buttons: the upper and the lower image, frame 1 when highlighted,
// the top edge one pixel higher.
TEST_F(Menus2007, ScrollButtons) {
    for (BOOL bDown : {FALSE, TRUE}) {
        for (BOOL bHighlighted : {FALSE, TRUE}) {
            SCOPED_TRACE(::testing::Message() << "down " << bDown << " highlighted " << bHighlighted);
            DibCanvas canvas(20, 16, kSentinelMp);
            m_look.OnDrawMenuScrollButton(&canvas.cdc(), CRect(0, 5, 20, 15), bDown, bHighlighted, FALSE, FALSE);
            const int nImage = bDown ? kScrollBMp : kScrollTMp;
            EXPECT_EQ(bHighlighted ? 1 : 0, FixtureFrameOf(nImage, 1, canvas.Pixel(1, 4)));
            EXPECT_EQ(kSentinelMp, canvas.Pixel(1, 3));
            EXPECT_EQ(kSentinelMp, canvas.Pixel(1, 15));
        }
    }
}

// The image column of rarely used items: one pixel further left, two image
// margins, the menu image and 2 wide, in "Rarely".
TEST_F(Menus2007, RarelyUsedItemsColumn) {
    SIZE sizeImage = {0, 0};
    CQelPToolBar::GetMenuImageSize(sizeImage);
    const int nWidth = 2 * m_look.GetMenuImageMargin() + sizeImage.cx + 2;
    ASSERT_LT(nWidth, 80);
    DibCanvas canvas(100, 20, kSentinelMp);
    m_look.OnHighlightRarelyUsedMenuItems(&canvas.cdc(), CRect(10, 0, 100, 20));
    EXPECT_EQ(nWidth * 20, canvas.Count(kRarelyMp));
    EXPECT_EQ(kRarelyMp, canvas.Pixel(9, 10));
    EXPECT_EQ(kRarelyMp, canvas.Pixel(9 + nWidth - 1, 10));
    EXPECT_EQ(kSentinelMp, canvas.Pixel(9 + nWidth, 10));
}

// The show-all item: its image's height and 3 pixels above and below;
// drawn at its size, frame 1 in the highlighted state (2), else 0.
TEST_F(Menus2007, ShowAllItem) {
    EXPECT_EQ(2 + 2 * g_QelGlobalUtils.ScaleByDPI(3), m_look.GetShowAllMenuItemsHeight(NULL, CSize(10, 10)));
    for (int nState : {0, 1, 2}) {
        SCOPED_TRACE(nState);
        DibCanvas canvas(20, 10, kSentinelMp);
        m_look.OnDrawShowAllMenuItems(&canvas.cdc(), CRect(0, 0, 20, 10), nState);
        EXPECT_EQ(nState == 2 ? 1 : 0, FixtureFrameOf(kShowAllMp, 1, canvas.Pixel(10, 5)));
        EXPECT_EQ(8, canvas.CountOther(kSentinelMp)) << "4 x 2 at its size";
    }
}

// Outside the bitmap look each row is the inherited drawing.
TEST(Menus2007Fallback, OutsideTheBitmapLookTheInheritedDrawing) {
    using Draw = std::function<int(CQelPVisualManager2003&, CDC*, BOOL)>;
    struct Row {
        const char* pszName;
        Draw draw;
    };
    const CRect rect(0, 0, 20, 20);
    const Row rows[] = {
        {"menu system button",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawMenuSystemButton(pDC, rect, SC_CLOSE, kPressedMp, TRUE)
                  : look.CQelPVisualManagerXP::OnDrawMenuSystemButton(pDC, rect, SC_CLOSE, kPressedMp, TRUE);
             return 0;
         }},
        {"tear-off caption",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawTearOffCaption(pDC, rect, TRUE)
                  : look.CQelPVisualManager2003::OnDrawTearOffCaption(pDC, rect, TRUE);
             return 0;
         }},
        {"resize bar",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawMenuResizeBar(pDC, rect, 1)
                  : look.CQelPVisualManagerXP::OnDrawMenuResizeBar(pDC, rect, 1);
             return 0;
         }},
        {"scroll button",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawMenuScrollButton(pDC, rect, TRUE, TRUE, FALSE, FALSE)
                  : look.CQelPVisualManagerXP::OnDrawMenuScrollButton(pDC, rect, TRUE, TRUE, FALSE, FALSE);
             return 0;
         }},
        {"rarely used items",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnHighlightRarelyUsedMenuItems(pDC, rect)
                  : look.CQelPVisualManager2003::OnHighlightRarelyUsedMenuItems(pDC, rect);
             return 0;
         }},
        {"show-all height",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             return bOwn ? look.GetShowAllMenuItemsHeight(pDC, CSize(10, 10))
                         : look.CQelPVisualManager2003::GetShowAllMenuItemsHeight(pDC, CSize(10, 10));
         }},
        {"show-all item",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawShowAllMenuItems(pDC, rect, 2)
                  : look.CQelPVisualManager2003::OnDrawShowAllMenuItems(pDC, rect, 2);
             return 0;
         }},
    };

    ExpectInheritedDrawingOutsideBitmapLook(rows, L"FIX_MENUPARTS", kSentinelMp);
}

namespace {

const COLORREF kNavigatorHighlight = RGB(200, 40, 90);

// A 2007 look whose menu highlight fills its whole rectangle, so that what
// the window navigator's clip leaves out shows as untouched pixels.
class CSolidHighlightLook2007 : public CQelPVisualManager2007 {
    DECLARE_DYNCREATE(CSolidHighlightLook2007)
public:
    static void UseStyle(int nStyle) { m_Style = nStyle; }
    void OnHighlightMenuItem(CDC* pDC, CQelPToolbarMenuButton*, CRect rect, COLORREF&) override {
        pDC->FillSolidRect(rect, kNavigatorHighlight);
    }
    COLORREF GetMenuItemTextColor(CQelPToolbarMenuButton*, BOOL, BOOL) override { return QelNoColor; }
};

IMPLEMENT_DYNCREATE(CSolidHighlightLook2007, CQelPVisualManager2007)

}  // namespace

// The window navigator's selected entry in the 2007 look: in style 2 the
// highlight is clipped to the rectangle grown by one pixel to the right and
// below with 4 x 4 rounded corners, so its corner pixels stay untouched; the
// other styles fill the whole entry.
TEST(WindowsNavigator2007, TheSelectionIsRoundedOnlyInStyleTwo) {
    RecordingLookScope look(RUNTIME_CLASS(CSolidHighlightLook2007));
    ASSERT_TRUE(look.Look()->IsKindOf(RUNTIME_CLASS(CSolidHighlightLook2007)));
    const int nSavedStyle = CQelPVisualManager2007::GetStyle();
    const CRect r(4, 3, 44, 23);
    CRgn rgnRounded, rgnUngrown;
    rgnRounded.CreateRoundRectRgn(r.left, r.top, r.right + 1, r.bottom + 1, 4, 4);
    rgnUngrown.CreateRoundRectRgn(r.left, r.top, r.right, r.bottom, 4, 4);
    int nLeftOut = 0, nGrowthShown = 0;
    for (int y = r.top; y < r.bottom; y++) {
        for (int x = r.left; x < r.right; x++) {
            nLeftOut += !rgnRounded.PtInRegion(x, y);
            nGrowthShown += rgnRounded.PtInRegion(x, y) && !rgnUngrown.PtInRegion(x, y);
        }
    }
    ASSERT_GT(nLeftOut, 0);
    ASSERT_GT(nGrowthShown, 0) << "the grown corners show pixels the plain ones leave out";
    for (int nStyle : {2, 0, 1}) {
        SCOPED_TRACE(nStyle);
        CSolidHighlightLook2007::UseStyle(nStyle);
        CQelPWindowsNavigatorObject entry(TRUE, CString(), NULL, NULL, NULL, FALSE);
        entry.m_rect = r;
        DibCanvas canvas(50, 30, kSentinelMp);
        entry.Draw(&canvas.cdc(), TRUE);
        int nWrong = 0;
        for (int y = 0; y < 30; y++) {
            for (int x = 0; x < 50; x++) {
                const BOOL bFilled = r.PtInRect(CPoint(x, y)) && (nStyle != 2 || rgnRounded.PtInRegion(x, y));
                if (canvas.Pixel(x, y) != (bFilled ? kNavigatorHighlight : kSentinelMp) && nWrong++ < 4)
                    ADD_FAILURE() << x << "," << y << (bFilled ? " not highlighted" : " highlighted");
            }
        }
        EXPECT_EQ(0, nWrong);
        EXPECT_EQ(nStyle == 2 ? kSentinelMp : kNavigatorHighlight, canvas.Pixel(r.left, r.top)) << "top left";
        // The clip is removed again: later drawing reaches the corner.
        canvas.cdc().SetPixel(r.left, r.top, RGB(7, 8, 9));
        EXPECT_EQ(RGB(7, 8, 9), canvas.Pixel(r.left, r.top));
    }
    CSolidHighlightLook2007::UseStyle(nSavedStyle);
}
