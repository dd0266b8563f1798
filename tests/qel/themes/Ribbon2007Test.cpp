// The Office 2007 look's ribbon buttons, zoom slider, progress bar and key
// tips drawn from a fixture style whose images hold one band of colour per
// frame (FIX_RIBBON), so that a pixel tells which image and which frame was
// drawn; and the inherited drawing outside the bitmap look.
#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>

#include "CQelPMenuImages.h"
#include "CQelPProgressCtrl.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonProgressBar.h"
#include "CQelPRibbonRecentFilesList.h"
#include "CQelPRibbonSlider.h"
#include "CQelPRibbonStatusBar.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// The fixture images of FIX_RIBBON, by their number in the colour rule.
const int kNormalS = 23;  // four frames 22 high
const int kNormalB = 24;
const int kGroupF = 25;  // five frames
const int kGroupM = 26;
const int kGroupL = 27;
const int kGroupS = 28;
const int kMenuHC = 29;  // six frames
const int kMenuHM = 30;
const int kMenuVC = 31;
const int kMenuVM = 32;
const int kKeyTip = 37;
const int kThumb = 39;  // four frames
const int kThumbH = 40;
const int kThumbV = 41;
const int kZoomPlus = 42;
const int kZoomMinus = 43;
const int kProgressBack = 44;  // corners of 1
const int kProgressNormal = 45;
const int kProgressNormalExt = 46;  // 3 wide
const int kProgressEndless = 47;    // eight frames

const COLORREF kRibbonSentinel = RGB(1, 2, 3);

// A ribbon button whose state and split parts a test sets as the button's
// mouse handling and layout would.
class StateRibbonButton : public CQelPRibbonButton {
public:
    StateRibbonButton() : CQelPRibbonButton(1, _T("Button")) {}
    void SetParts(const CRect& rectCommand, const CRect& rectMenu) {
        m_rectCommand = rectCommand;
        m_rectMenu = rectMenu;
    }
    void SetAreaHighlighted(BOOL bCommand, BOOL bMenu) {
        m_bIsCommandHighlighted = bCommand;
        m_bIsMenuHighlighted = bMenu;
        SetHighlighted(bCommand || bMenu);
    }
};

// The button's state in one case of a table.
struct ButtonStateCase {
    BOOL bChecked, bHighlighted, bPressed, bDisabled, bFocused;
};

void ApplyButtonState(StateRibbonButton& button, const ButtonStateCase& c) {
    button.SetChecked(c.bChecked);
    button.SetHighlighted(c.bHighlighted);
    button.SetPressed(c.bPressed);
    button.SetDisabled(c.bDisabled);
    button.SetFocusedFlag(c.bFocused);
}

}  // namespace

class Ribbon2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    Ribbon2007() : FixtureStyle2007Test(L"FIX_RIBBON") {}
};

// A plain button's frames: 0 highlighted, 1 pressed, 2 checked, 3 checked
// and highlighted; nothing for a button neither highlighted nor checked, nor
// for a disabled one; a focused disabled button counts as enabled and
// highlighted. The text colour: disabled, highlighted where a background was
// drawn, else normal.
TEST_F(Ribbon2007, PlainButtonFramesByState) {
    struct Case {
        ButtonStateCase state;
        int nImage;  // -1: nothing drawn
        COLORREF clrText;
    };
    const COLORREF clrNormal = RGB(4, 0, 0), clrHighlighted = RGB(5, 0, 0), clrDisabled = RGB(6, 0, 0);
    const Case cases[] = {
        {{TRUE, TRUE, FALSE, FALSE, FALSE}, 3, clrHighlighted},  {{TRUE, TRUE, TRUE, FALSE, FALSE}, 1, clrHighlighted},
        {{FALSE, TRUE, FALSE, FALSE, FALSE}, 0, clrHighlighted}, {{FALSE, TRUE, TRUE, FALSE, FALSE}, 1, clrHighlighted},
        {{TRUE, FALSE, FALSE, FALSE, FALSE}, 2, clrHighlighted}, {{FALSE, FALSE, FALSE, FALSE, FALSE}, -1, clrNormal},
        {{FALSE, TRUE, FALSE, TRUE, FALSE}, -1, clrDisabled},    {{FALSE, FALSE, FALSE, TRUE, TRUE}, 0, clrHighlighted},
    };
    for (const Case& c : cases) {
        const ButtonStateCase& s = c.state;
        SCOPED_TRACE(::testing::Message() << "checked " << s.bChecked << " hot " << s.bHighlighted << " pressed "
                                          << s.bPressed << " disabled " << s.bDisabled << " focused " << s.bFocused);
        StateRibbonButton button;
        button.SetRect(CRect(0, 0, 20, 22));
        ApplyButtonState(button, s);
        DibCanvas canvas(20, 22, kRibbonSentinel);
        EXPECT_EQ(c.clrText, m_look.OnFillRibbonButton(&canvas.cdc(), &button));
        if (c.nImage < 0) {
            EXPECT_EQ(0, canvas.CountOther(kRibbonSentinel));
        } else {
            EXPECT_EQ(c.nImage, FixtureRowOf(kNormalS, canvas.Pixel(10, 11)));
            EXPECT_EQ(0, canvas.Count(kRibbonSentinel));
        }
    }
}

// A recent file: the small image's first frame over the whole item while it
// is under the mouse or focused, nothing otherwise. An item without a pin
// tracks no command or menu part, so being highlighted is what counts.
TEST_F(Ribbon2007, RecentFileWithoutPinIsHotWhole) {
    struct Case {
        const char* name;
        BOOL bHot, bFocused;
    };
    const Case cases[] = {{"at rest", FALSE, FALSE}, {"under the mouse", TRUE, FALSE}, {"focused", FALSE, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPRecentFileButton file(1, _T("1 report.txt"));
        file.SetRect(CRect(0, 0, 40, 22));
        file.SetHighlighted(c.bHot);
        if (c.bHot) file.OnMouseMove(CPoint(20, 11));
        file.SetFocusedFlag(c.bFocused);
        DibCanvas canvas(40, 22, kRibbonSentinel);
        int nState = 0;
        EXPECT_EQ(QelNoColor, m_look.OnFillRibbonRecentFileButton(&canvas.cdc(), &file, nState));
        EXPECT_EQ(1, nState);
        if (!c.bHot && !c.bFocused) {
            EXPECT_EQ(0, canvas.CountOther(kRibbonSentinel));
            continue;
        }
        for (int x : {0, 20, 39}) EXPECT_EQ(0, FixtureRowOf(kNormalS, canvas.Pixel(x, 11))) << x;
    }
}

// A button more than 1.5 times as high as the small image (22) takes the
// big image: 60 pixels do, 33 do not.
TEST_F(Ribbon2007, HighButtonTakesTheBigImage) {
    for (int cy : {60, 34, 33, 22}) {
        SCOPED_TRACE(::testing::Message() << "height " << cy);
        StateRibbonButton button;
        button.SetRect(CRect(0, 0, 20, cy));
        ApplyButtonState(button, {TRUE, TRUE, FALSE, FALSE, FALSE});
        DibCanvas canvas(20, cy, kRibbonSentinel);
        m_look.OnFillRibbonButton(&canvas.cdc(), &button);
        const COLORREF clr = canvas.Pixel(10, cy / 2);
        if (cy > 33)
            EXPECT_EQ(3, FixtureRowOf(kNormalB, clr));
        else
            EXPECT_EQ(3, FixtureRowOf(kNormalS, clr));
    }
}

// Group buttons always draw: 0 normal, 1 highlighted, 2 pressed, 3 checked,
// 4 checked and highlighted, from the image of their place in the group
// (1 single, 2 first, 3 last, others middle).
TEST_F(Ribbon2007, GroupButtonsByPlaceAndState) {
    struct Place {
        int nLocation, nImage;
    };
    const Place places[] = {{1, kGroupS}, {2, kGroupF}, {3, kGroupL}, {4, kGroupM}, {7, kGroupM}};
    struct Case {
        ButtonStateCase state;
        int nFrame;
    };
    const Case cases[] = {
        {{FALSE, FALSE, FALSE, FALSE, FALSE}, 0}, {{FALSE, TRUE, FALSE, FALSE, FALSE}, 1},
        {{FALSE, TRUE, TRUE, FALSE, FALSE}, 2},   {{TRUE, FALSE, FALSE, FALSE, FALSE}, 3},
        {{TRUE, TRUE, FALSE, FALSE, FALSE}, 4},   {{TRUE, FALSE, TRUE, FALSE, FALSE}, 3},
        {{FALSE, TRUE, FALSE, TRUE, FALSE}, 0},
    };
    for (const Place& place : places)
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "location " << place.nLocation << " frame " << c.nFrame);
            StateRibbonButton button;
            button.SetRect(CRect(0, 0, 18, 20));
            button.SetLocationInGroup(place.nLocation);
            button.SetAlwaysDrawBorder(TRUE);
            ApplyButtonState(button, c.state);
            DibCanvas canvas(18, 20, kRibbonSentinel);
            m_look.OnFillRibbonButton(&canvas.cdc(), &button);
            EXPECT_EQ(c.nFrame, FixtureRowOf(place.nImage, canvas.Pixel(9, 10)));
            EXPECT_EQ(0, canvas.Count(kRibbonSentinel));
        }
}

// Split buttons: the two index sets of the 2007-type (10) and 2010-type (20)
// styles, the command part over the command rectangle and the menu part over
// the menu rectangle; a menu part below the command part takes the vertical
// images.
TEST_F(Ribbon2007, SplitButtonIndexSetsOfBothStyleTypes) {
    struct Case {
        const char* pszName;
        BOOL bChecked, bPressed, bCommandHot, bMenuHot;
        int nType;
        int nCommand, nMenu;  // -1: that part not drawn
    };
    const Case cases[] = {
        {"command hot", FALSE, FALSE, TRUE, FALSE, 10, 0, 0},
        {"command hot", FALSE, FALSE, TRUE, FALSE, 20, 0, 4},
        {"menu hot", FALSE, FALSE, FALSE, TRUE, 10, 0, 0},
        {"menu hot", FALSE, FALSE, FALSE, TRUE, 20, 5, 0},
        {"checked menu hot", TRUE, FALSE, FALSE, TRUE, 10, 3, 3},
        {"checked menu hot", TRUE, FALSE, FALSE, TRUE, 20, 3, 0},
        {"pressed on the command", FALSE, TRUE, TRUE, FALSE, 10, 1, 0},
        {"pressed on the command", FALSE, TRUE, TRUE, FALSE, 20, 1, 4},
        {"checked, not hot", TRUE, FALSE, FALSE, FALSE, 10, 2, 2},
        {"checked, not hot", TRUE, FALSE, FALSE, FALSE, 20, 2, 2},
    };
    for (BOOL bVertical : {FALSE, TRUE})
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.pszName << " type " << c.nType << " vertical " << bVertical);
            m_look.SetStyleType(c.nType);
            StateRibbonButton button;
            button.SetRect(CRect(0, 0, 24, 30));
            const CRect rectCommand = bVertical ? CRect(0, 0, 24, 16) : CRect(0, 0, 16, 30);
            const CRect rectMenu = bVertical ? CRect(0, 16, 24, 30) : CRect(16, 0, 24, 30);
            button.SetParts(rectCommand, rectMenu);
            button.SetChecked(c.bChecked);
            button.SetPressed(c.bPressed);
            button.SetAreaHighlighted(c.bCommandHot, c.bMenuHot);
            DibCanvas canvas(24, 30, kRibbonSentinel);
            EXPECT_EQ(QelNoColor, m_look.OnFillRibbonButton(&canvas.cdc(), &button));
            const CPoint ptCommand = rectCommand.CenterPoint(), ptMenu = rectMenu.CenterPoint();
            EXPECT_EQ(c.nCommand, FixtureRowOf(bVertical ? kMenuVC : kMenuHC, canvas.Pixel(ptCommand.x, ptCommand.y)));
            EXPECT_EQ(c.nMenu, FixtureRowOf(bVertical ? kMenuVM : kMenuHM, canvas.Pixel(ptMenu.x, ptMenu.y)));
        }
}

// An endless bar shows the frame of its position's share of the range:
// 0..99 with eight frames gives frame 4 at 50 and 7 at 99, inside the
// track's corners. A range without positions (maximum below the minimum)
// and one of a single value draw the track only.
TEST_F(Ribbon2007, EndlessProgressFrameByPosition) {
    struct Case {
        int nMin, nMax, nPos;
        int nFrame;  // -1: the track only
    };
    const Case cases[] = {{0, 99, 50, 4}, {0, 99, 99, 7}, {0, 99, 0, 0}, {5, 5, 5, -1}, {5, 4, 5, -1}, {9, 0, 9, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.nMin << ".." << c.nMax << " at " << c.nPos);
        CQelPRibbonProgressBar bar(1, 40, 8);
        bar.SetRange(c.nMin, c.nMax);
        bar.SetPos(c.nPos, FALSE);
        DibCanvas canvas(40, 8, kRibbonSentinel);
        m_look.OnDrawRibbonProgressBar(&canvas.cdc(), &bar, CRect(0, 0, 40, 8), CRect(1, 1, 20, 7), TRUE);
        EXPECT_EQ(0, FixtureRowOf(kProgressBack, canvas.Pixel(0, 0)));
        if (c.nFrame < 0) {
            EXPECT_EQ(0, FixtureRowOf(kProgressBack, canvas.Pixel(20, 4)));
        } else {
            EXPECT_EQ(c.nFrame, FixtureRowOf(kProgressEndless, canvas.Pixel(20, 4)));
            EXPECT_EQ(c.nFrame, FixtureRowOf(kProgressEndless, canvas.Pixel(1, 1)));
        }
        EXPECT_EQ(0, canvas.Count(kRibbonSentinel));
    }
}

// A horizontal bar at 30 percent: "NORMAL" ends at 30 percent of the inner
// track and "NORMAL_EXT" (3 wide) follows it; at 100 percent no edge; at
// the minimum the track only. A vertical bar fills from the bottom with the
// edge above the fill.
TEST_F(Ribbon2007, ProgressFillAndLeadingEdge) {
    const CRect rectBar(0, 0, 42, 8);  // inner track 1..41
    CQelPRibbonProgressBar bar(1, 42, 8);
    bar.SetRange(0, 100);

    bar.SetPos(30, FALSE);
    DibCanvas thirty(42, 8, kRibbonSentinel);
    m_look.OnDrawRibbonProgressBar(&thirty.cdc(), &bar, rectBar, CRect(1, 1, 13, 7), FALSE);
    EXPECT_EQ(0, FixtureRowOf(kProgressNormal, thirty.Pixel(1, 4)));
    EXPECT_EQ(0, FixtureRowOf(kProgressNormal, thirty.Pixel(12, 4)));
    EXPECT_EQ(0, FixtureRowOf(kProgressNormalExt, thirty.Pixel(13, 4)));
    EXPECT_EQ(0, FixtureRowOf(kProgressNormalExt, thirty.Pixel(15, 4)));
    EXPECT_EQ(0, FixtureRowOf(kProgressBack, thirty.Pixel(16, 4)));
    EXPECT_EQ(0, FixtureRowOf(kProgressBack, thirty.Pixel(0, 4))) << "the track's corner is not filled";

    bar.SetPos(100, FALSE);
    DibCanvas full(42, 8, kRibbonSentinel);
    m_look.OnDrawRibbonProgressBar(&full.cdc(), &bar, rectBar, CRect(1, 1, 41, 7), FALSE);
    EXPECT_EQ(0, FixtureRowOf(kProgressNormal, full.Pixel(40, 4)));
    EXPECT_EQ(0, full.Count(FixtureRow(kProgressNormalExt, 0)));
    EXPECT_EQ(0, FixtureRowOf(kProgressBack, full.Pixel(41, 4)));

    bar.SetPos(0, FALSE);
    DibCanvas empty(42, 8, kRibbonSentinel);
    m_look.OnDrawRibbonProgressBar(&empty.cdc(), &bar, rectBar, CRect(1, 1, 1, 7), FALSE);
    EXPECT_EQ(42 * 8, empty.Count(FixtureRow(kProgressBack, 0)));

    CQelPRibbonProgressBar vertical(1, 8, 42, TRUE);
    vertical.SetRange(0, 100);
    vertical.SetPos(30, FALSE);
    DibCanvas upright(8, 42, kRibbonSentinel);
    m_look.OnDrawRibbonProgressBar(&upright.cdc(), &vertical, CRect(0, 0, 8, 42), CRect(1, 29, 7, 41), FALSE);
    EXPECT_EQ(0, FixtureRowOf(kProgressNormal, upright.Pixel(4, 40)));
    EXPECT_EQ(0, FixtureRowOf(kProgressNormal, upright.Pixel(4, 29)));
    EXPECT_EQ(0, FixtureRowOf(kProgressNormalExt, upright.Pixel(4, 28)));
    EXPECT_EQ(0, FixtureRowOf(kProgressBack, upright.Pixel(4, 10)));
}

// The slider's thumb image by orientation and tick side: vertical with ticks
// on both sides "THUMB_V", the same slider on the quick access toolbar
// "THUMB_H", a plain horizontal one "THUMB"; frame 3 when disabled.
TEST_F(Ribbon2007, SliderThumbByOrientationAndTicks) {
    struct Case {
        DWORD dwStyle;
        BOOL bQAT, bDisabled;
        int nImage, nFrame;
    };
    const Case cases[] = {{2 | 8, FALSE, FALSE, kThumbV, 0},
                          {2 | 8, TRUE, FALSE, kThumbH, 0},
                          {0, FALSE, FALSE, kThumb, 0},
                          {8, FALSE, TRUE, kThumbH, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "style " << c.dwStyle << " qat " << c.bQAT);
        CQelPRibbonSlider slider(1, 100, c.dwStyle);
        slider.SetQuickAccessMode(c.bQAT);
        slider.SetDisabled(c.bDisabled);
        DibCanvas canvas(10, 10, kRibbonSentinel);
        m_look.OnDrawRibbonSliderThumb(&canvas.cdc(), &slider, CRect(0, 0, 10, 10));
        EXPECT_EQ(c.nFrame, FixtureRowOf(c.nImage, canvas.Pixel(5, 5)));
    }
}

// The slider's channel: two one-pixel lines through its middle (the first a
// pixel before it), and at the channel's middle a two-pixel mark across it,
// two pixels longer on each side; a vertical slider's channel stands
// upright, on the quick access toolbar it lies flat.
TEST_F(Ribbon2007, SliderChannelIsTwoLinesWithAMiddleMark) {
    const COLORREF clrDark = RGB(90, 0, 0), clrLight = RGB(91, 0, 0);
    m_look.m_penSeparatorDark.DeleteObject();
    m_look.m_penSeparatorDark.CreatePen(PS_SOLID, 1, clrDark);
    m_look.m_penMenuSeparator2.DeleteObject();
    m_look.m_penMenuSeparator2.CreatePen(PS_SOLID, 1, clrLight);
    for (BOOL bQAT : {FALSE, TRUE}) {
        SCOPED_TRACE(bQAT ? "vertical slider on the quick access toolbar" : "horizontal slider");
        CQelPRibbonSlider slider(1, 100, bQAT ? 2 : 0);
        slider.SetQuickAccessMode(bQAT);
        DibCanvas canvas(40, 20, kRibbonSentinel);
        m_look.OnDrawRibbonSliderChannel(&canvas.cdc(), &slider, CRect(0, 8, 40, 12));
        EXPECT_EQ(clrDark, canvas.Pixel(5, 9));
        EXPECT_EQ(clrLight, canvas.Pixel(5, 10));
        EXPECT_EQ(kRibbonSentinel, canvas.Pixel(5, 8));
        EXPECT_EQ(kRibbonSentinel, canvas.Pixel(5, 11));
        // The mark: x 19 and 20, from y 6 to 13.
        EXPECT_EQ(clrDark, canvas.Pixel(19, 6));
        EXPECT_EQ(clrLight, canvas.Pixel(20, 13));
        EXPECT_EQ(kRibbonSentinel, canvas.Pixel(19, 5));
        EXPECT_EQ(kRibbonSentinel, canvas.Pixel(21, 6));
    }
    CQelPRibbonSlider upright(1, 100, 2);
    DibCanvas canvas(20, 40, kRibbonSentinel);
    m_look.OnDrawRibbonSliderChannel(&canvas.cdc(), &upright, CRect(8, 0, 12, 40));
    EXPECT_EQ(clrDark, canvas.Pixel(9, 5));
    EXPECT_EQ(clrLight, canvas.Pixel(10, 5));
    EXPECT_EQ(kRibbonSentinel, canvas.Pixel(8, 5));
    EXPECT_EQ(clrDark, canvas.Pixel(6, 19)) << "the mark across it";
    EXPECT_EQ(kRibbonSentinel, canvas.Pixel(5, 19));
}

// The zoom buttons: the zoom-out (minus) image for the flag the slider sets
// for it; frames 3 disabled, 2 pressed and highlighted, 1 highlighted, 0
// pressed without the mouse.
TEST_F(Ribbon2007, ZoomButtonFrames) {
    struct Case {
        BOOL bMinus, bHighlighted, bPressed, bDisabled;
        int nImage, nFrame;
    };
    const Case cases[] = {{TRUE, FALSE, FALSE, FALSE, kZoomMinus, 0},
                          {FALSE, TRUE, FALSE, FALSE, kZoomPlus, 1},
                          {TRUE, TRUE, TRUE, FALSE, kZoomMinus, 2},
                          {TRUE, FALSE, TRUE, FALSE, kZoomMinus, 0},
                          {FALSE, TRUE, TRUE, TRUE, kZoomPlus, 3}};
    CQelPRibbonSlider slider(1, 100, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "frame " << c.nFrame);
        DibCanvas canvas(10, 10, kRibbonSentinel);
        m_look.OnDrawRibbonSliderZoomButton(&canvas.cdc(), &slider, CRect(0, 0, 10, 10), c.bMinus, c.bHighlighted,
                                            c.bPressed, c.bDisabled);
        EXPECT_EQ(c.nFrame, FixtureRowOf(c.nImage, canvas.Pixel(5, 5)));
    }
}

// A disabled element's key tip "x" is drawn as "X" in the disabled key tip
// colour over the key tip image; the DC's text colour and background mode
// are given back.
TEST_F(Ribbon2007, KeyTipUpperCaseInTheDisabledColour) {
    const COLORREF clrDisabled = RGB(40, 50, 60), clrNormal = RGB(10, 20, 30);
    StateRibbonButton button;
    button.SetDisabled(TRUE);
    CFont* pFont = CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT));
    DibCanvas lower(24, 20, kRibbonSentinel), upper(24, 20, kRibbonSentinel);
    for (DibCanvas* pCanvas : {&lower, &upper}) {
        CDC& dc = pCanvas->cdc();
        dc.SelectObject(pFont);
        dc.SetTextColor(RGB(200, 0, 0));
        dc.SetBkMode(OPAQUE);
        m_look.OnDrawRibbonKeyTip(&dc, &button, CRect(0, 0, 24, 20), pCanvas == &lower ? _T("x") : _T("X"));
        EXPECT_EQ(RGB(200, 0, 0), dc.GetTextColor());
        EXPECT_EQ(OPAQUE, dc.GetBkMode());
    }
    EXPECT_TRUE(lower.SameColors(upper));
    EXPECT_GT(lower.Count(clrDisabled), 0);
    EXPECT_EQ(0, lower.Count(clrNormal));
    EXPECT_EQ(0, FixtureRowOf(kKeyTip, lower.Pixel(1, 1)));
}

// Outside the bitmap look (8 bits per pixel, either high-contrast scheme, no
// style) every ribbon override gives the pixels and answer of a direct call
// of the inherited operation its row names.
TEST(Ribbon2007Fallback, OutsideTheBitmapLookTheInheritedDrawing) {
    StateRibbonButton button;
    button.SetRect(CRect(0, 0, 20, 20));
    button.SetChecked(TRUE);
    button.SetHighlighted(TRUE);
    CQelPRibbonSlider slider(1, 100, 2 | 8);
    CQelPRibbonProgressBar bar(1, 20, 8);
    bar.SetRange(0, 99);
    bar.SetPos(50, FALSE);

    // One row per override: what it does to the canvas, through a look and
    // through the named inherited class.
    using Draw = std::function<COLORREF(CQelPVisualManager2003&, CDC*, BOOL)>;
    struct Row {
        const char* pszName;
        Draw draw;
    };
    const Row rows[] = {
        {"ribbon button",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             return bOwn ? look.OnFillRibbonButton(pDC, &button)
                         : look.CQelPVisualManagerXP::OnFillRibbonButton(pDC, &button);
         }},
        {"ribbon button border",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawRibbonButtonBorder(pDC, &button)
                  : look.CQelPVisualManagerXP::OnDrawRibbonButtonBorder(pDC, &button);
             return QelNoColor;
         }},
        {"recent file",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             int nState = 7;
             const COLORREF clr = bOwn ? look.OnFillRibbonRecentFileButton(pDC, &button, nState)
                                       : look.CQelPVisualManagerXP::OnFillRibbonRecentFileButton(pDC, &button, nState);
             return clr == QelNoColor ? (COLORREF)nState : clr;
         }},
        {"menu check frame",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawRibbonMenuCheckFrame(pDC, &button, CRect(2, 2, 18, 18))
                  : look.CQelPVisualManagerXP::OnDrawRibbonMenuCheckFrame(pDC, &button, CRect(2, 2, 18, 18));
             return QelNoColor;
         }},
        {"drop-down arrow",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawDropDownArrow(pDC, CRect(0, 0, 20, 20), FALSE)
                  : look.CQelPVisualManagerXP::OnDrawDropDownArrow(pDC, CRect(0, 0, 20, 20), FALSE);
             return QelNoColor;
         }},
        {"edit back colour",
         [&](CQelPVisualManager2003& look, CDC*, BOOL bOwn) {
             return bOwn ? look.GetRibbonButtonBackColor(NULL, TRUE, FALSE, FALSE)
                         : look.CQelPVisualManagerXP::GetRibbonButtonBackColor(NULL, TRUE, FALSE, FALSE);
         }},
        {"element text colour",
         [&](CQelPVisualManager2003& look, CDC*, BOOL bOwn) {
             return bOwn ? look.GetRibbonElementTextColor(&button, TRUE)
                         : look.CQelPVisualManagerXP::GetRibbonElementTextColor(&button, TRUE);
         }},
        {"zoom button",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawRibbonSliderZoomButton(pDC, &slider, CRect(0, 0, 20, 20), TRUE, TRUE, FALSE, FALSE)
                  : look.CQelPVisualManager2003::OnDrawRibbonSliderZoomButton(pDC, &slider, CRect(0, 0, 20, 20), TRUE,
                                                                              TRUE, FALSE, FALSE);
             return QelNoColor;
         }},
        {"slider channel",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawRibbonSliderChannel(pDC, &slider, CRect(8, 0, 12, 20))
                  : look.CQelPVisualManager2003::OnDrawRibbonSliderChannel(pDC, &slider, CRect(8, 0, 12, 20));
             return QelNoColor;
         }},
        {"slider thumb",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawRibbonSliderThumb(pDC, &slider, CRect(4, 4, 16, 16))
                  : look.CQelPVisualManager2003::OnDrawRibbonSliderThumb(pDC, &slider, CRect(4, 4, 16, 16));
             return QelNoColor;
         }},
        {"progress bar",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawRibbonProgressBar(pDC, &bar, CRect(0, 0, 20, 8), CRect(1, 1, 10, 7), FALSE)
                  : look.CQelPVisualManager2003::OnDrawRibbonProgressBar(pDC, &bar, CRect(0, 0, 20, 8),
                                                                         CRect(1, 1, 10, 7), FALSE);
             return QelNoColor;
         }},
        {"status bar pane",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             return bOwn ? look.OnFillRibbonStatusBarPane(pDC, NULL, &button)
                         : look.CQelPVisualManager2003::OnFillRibbonStatusBarPane(pDC, NULL, &button);
         }},
        {"status bar text",
         [&](CQelPVisualManager2003& look, CDC*, BOOL bOwn) {
             return bOwn ? look.GetRibbonStatusBarTextColor(NULL)
                         : look.CQelPVisualManager2003::GetRibbonStatusBarTextColor(NULL);
         }},
        {"key tip",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawRibbonKeyTip(pDC, &button, CRect(0, 0, 20, 20), _T("x"))
                  : look.CQelPVisualManager2003::OnDrawRibbonKeyTip(pDC, &button, CRect(0, 0, 20, 20), _T("x"));
             return QelNoColor;
         }},
    };

    ExpectInheritedDrawingOutsideBitmapLook(rows, L"FIX_RIBBON", kRibbonSentinel);
}

// A status bar pane: "PANE_BUTTON" behind a hot or checked pane, less a
// pixel on every side, image 1 when pressed and hot or checked and not hot,
// else 0; nothing behind a plain pane. Its text: the status bar's disabled
// colour, the toolbar's highlighted one when hot, else the status bar's.
TEST_F(Ribbon2007, StatusBarPaneImageAndText) {
    const int kPane = 38;  // two frames
    const COLORREF kHot = RGB(15, 0, 0), kNormal = RGB(16, 0, 0), kDisabled = RGB(17, 0, 0);
    struct Case {
        BOOL bHighlighted, bFocused, bPressed, bChecked, bDisabled;
        int nFrame;  // -1: no background
        COLORREF clrText;
    };
    const Case cases[] = {
        {FALSE, FALSE, FALSE, FALSE, FALSE, -1, kNormal}, {TRUE, FALSE, FALSE, FALSE, FALSE, 0, kHot},
        {FALSE, TRUE, FALSE, FALSE, FALSE, 0, kHot},      {TRUE, FALSE, TRUE, FALSE, FALSE, 1, kHot},
        {FALSE, FALSE, FALSE, TRUE, FALSE, 1, kNormal},   {TRUE, FALSE, FALSE, TRUE, FALSE, 0, kHot},
        {FALSE, FALSE, TRUE, FALSE, FALSE, -1, kNormal},  {TRUE, FALSE, FALSE, FALSE, TRUE, 0, kDisabled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "frame " << c.nFrame << " text " << std::hex << c.clrText);
        StateRibbonButton pane;
        pane.SetRect(CRect(0, 0, 20, 10));
        ApplyButtonState(pane, ButtonStateCase{c.bChecked, c.bHighlighted, c.bPressed, c.bDisabled, c.bFocused});
        DibCanvas canvas(20, 10, kRibbonSentinel);
        EXPECT_EQ(c.clrText, m_look.OnFillRibbonStatusBarPane(&canvas.cdc(), NULL, &pane));
        EXPECT_EQ(kRibbonSentinel, canvas.Pixel(0, 0)) << "a pixel inside the pane";
        if (c.nFrame < 0)
            EXPECT_EQ(0, canvas.CountOther(kRibbonSentinel));
        else
            EXPECT_EQ(c.nFrame, FixtureFrameOf(kPane, 1, canvas.Pixel(10, 5)));
    }
    EXPECT_EQ(kNormal, m_look.GetRibbonStatusBarTextColor(NULL));
}

// A dot of a progress control in the look's colours: the ribbon fill's image
// over the dot, nothing for an empty dot; a control not in the look's
// colours keeps the base look's fill.
TEST_F(Ribbon2007, ProgressControlDotIsTheRibbonFill) {
    CQelPProgressCtrl progress;
    progress.m_bVisualManagerStyle = TRUE;
    DibCanvas canvas(40, 8, kRibbonSentinel);
    m_look.OnFillProgressCtrlBar(&canvas.cdc(), &progress, CRect(0, 0, 12, 8), 2);
    EXPECT_EQ(0, FixtureRowOf(kProgressNormal, canvas.Pixel(0, 4)));
    EXPECT_EQ(0, FixtureRowOf(kProgressNormal, canvas.Pixel(11, 4)));
    EXPECT_EQ(kRibbonSentinel, canvas.Pixel(12, 4));
    EXPECT_EQ(12 * 8, canvas.CountOther(kRibbonSentinel));

    DibCanvas empty(40, 8, kRibbonSentinel);
    m_look.OnFillProgressCtrlBar(&empty.cdc(), &progress, CRect(0, 0, 0, 8), 2);
    EXPECT_EQ(0, empty.CountOther(kRibbonSentinel));

    progress.m_bVisualManagerStyle = FALSE;
    DibCanvas own(40, 8, kRibbonSentinel), inherited(40, 8, kRibbonSentinel);
    m_look.OnFillProgressCtrlBar(&own.cdc(), &progress, CRect(0, 0, 12, 8), 2);
    m_look.CQelPVisualManager::OnFillProgressCtrlBar(&inherited.cdc(), &progress, CRect(0, 0, 12, 8), 2);
    EXPECT_TRUE(own.SameColors(inherited));
    EXPECT_EQ(0, own.Count(FixtureRow(kProgressNormal, 0)));
}

// A status bar that reports an extended area at its right end.
class ExtendedStatusBar : public CQelPRibbonStatusBar {
public:
    CRect m_rectExtended;
    BOOL GetExtendedArea(CRect& rect) const override {
        rect = m_rectExtended;
        return !rect.IsRectEmpty();
    }
    void List(CQelPBaseRibbonElement* pElement) { m_arListedElements.Add(pElement); }
    void ClearList() { m_arListedElements.RemoveAll(); }
};

// A disabled pane in the status bar's extended area takes the status bar's
// "TextExtendedDisabled" (here the menu bar's disabled text, the style not
// giving it), a disabled pane elsewhere its "TextDisabled".
TEST_F(Ribbon2007, DisabledPaneOfTheExtendedAreaTakesItsOwnColour) {
    m_look.m_clrExtenedStatusBarTextDisabled = RGB(18, 0, 0);
    ExtendedStatusBar bar;
    bar.m_rectExtended.SetRect(100, 0, 200, 20);
    for (BOOL bExtended : {FALSE, TRUE}) {
        SCOPED_TRACE(bExtended);
        StateRibbonButton pane;
        pane.SetParentRibbonBar(&bar);
        pane.SetRect(bExtended ? CRect(120, 2, 140, 18) : CRect(10, 2, 30, 18));
        pane.SetDisabled(TRUE);
        EXPECT_EQ(bExtended ? RGB(18, 0, 0) : RGB(17, 0, 0), m_look.OnFillRibbonStatusBarPane(NULL, &bar, &pane));
        EXPECT_EQ(bExtended, CQelPVisualManager2007::IsInRibbonStatusBarExtendedArea(NULL, &pane));
    }
}

// Inside a panel menu a checked plain button keeps its checked look only
// when it asks for it (its extra flag): else checked and hot draws the hot
// image 0 and checked alone nothing.
TEST_F(Ribbon2007, CheckedLookInsidePanelMenusByTheButtonsAnswer) {
    class AskingButton : public StateRibbonButton {
    public:
        explicit AskingButton(BOOL bAsks) { m_bExtraFlag = bAsks; }
    };
    for (BOOL bAsks : {FALSE, TRUE}) {
        for (BOOL bHot : {FALSE, TRUE}) {
            SCOPED_TRACE(::testing::Message() << "asks " << bAsks << ", hot " << bHot);
            CQelPRibbonPanel panel(_T("Panel"));
            panel.SetMenuMode(TRUE);
            CQelPRibbonPanelMenuBar menuBar(&panel);
            AskingButton button(bAsks);
            button.SetRect(CRect(0, 0, 20, 22));
            button.SetParentMenu(&menuBar);
            ASSERT_EQ(1, button.GetMenuPanelMode());
            button.SetChecked(TRUE);
            button.SetHighlighted(bHot);
            DibCanvas canvas(20, 22, kRibbonSentinel);
            m_look.OnFillRibbonButton(&canvas.cdc(), &button);
            const int nImage = bAsks ? (bHot ? 3 : 2) : (bHot ? 0 : -1);
            if (nImage < 0)
                EXPECT_EQ(0, canvas.CountOther(kRibbonSentinel));
            else
                EXPECT_EQ(nImage, FixtureRowOf(kNormalS, canvas.Pixel(10, 11)));
        }
    }
}

// Elements in the quick access toolbar stand on the caption: the category
// tabs' normal and disabled text; outside the bitmap look the XP look's
// element colours.
TEST_F(Ribbon2007, QuickAccessToolbarTextsAreTheTabTexts) {
    m_look.m_RibbonCategoryTabText.clrDisabled = RGB(19, 0, 0);
    EXPECT_EQ(RGB(1, 0, 0), m_look.GetRibbonQuickAccessToolbarTextColor(FALSE));
    EXPECT_EQ(RGB(19, 0, 0), m_look.GetRibbonQuickAccessToolbarTextColor(TRUE));
    g_QelGlobalData.nBitsPerPixel = 8;
    EXPECT_EQ(m_look.CQelPVisualManagerXP::GetRibbonElementTextColor(NULL, FALSE),
              m_look.GetRibbonQuickAccessToolbarTextColor(FALSE));
    EXPECT_EQ(m_look.CQelPVisualManagerXP::GetRibbonElementTextColor(NULL, TRUE),
              m_look.GetRibbonQuickAccessToolbarTextColor(TRUE));
}

// An element shown in a menu gets no frame in the bitmap look; outside it
// the look's own button border (here a ribbon edit's XP frame).
TEST_F(Ribbon2007, MenuFrameNothingInTheBitmapLook) {
    CQelPRibbonEdit edit(1, 40);
    edit.SetRect(CRect(0, 0, 40, 20));
    DibCanvas canvas(40, 20, kRibbonSentinel);
    m_look.OnDrawRibbonMenuFrame(&canvas.cdc(), &edit);
    EXPECT_EQ(0, canvas.CountOther(kRibbonSentinel));

    g_QelGlobalData.nBitsPerPixel = 8;
    DibCanvas frame(40, 20, kRibbonSentinel), border(40, 20, kRibbonSentinel);
    m_look.OnDrawRibbonMenuFrame(&frame.cdc(), &edit);
    m_look.OnDrawRibbonButtonBorder(&border.cdc(), &edit);
    EXPECT_TRUE(frame.SameColors(border));
}

// A ribbon link: "HYPERLINK" "Active" when highlighted, else "Inactive"; on
// a ribbon status bar outside its extended area the status bar pair; a
// disabled link, a colour the style leaves out and the look outside the
// bitmap look the inherited answer.
TEST(Look2007RibbonLinks, LinkColoursByStateAndPlace) {
    DisplayRecordScope display;
    CFixtureLook2007 look;
    ASSERT_TRUE(
        look.ReadText(L"<STYLE><RIBBON><HYPERLINK><Inactive>1,0,0</Inactive><Active>2,0,0</Active>"
                      L"<StatusbarInactive>3,0,0</StatusbarInactive><StatusbarActive>4,0,0</StatusbarActive>"
                      L"</HYPERLINK></RIBBON></STYLE>"));
    CQelPRibbonButton link(1, _T("Link"));
    EXPECT_EQ(RGB(1, 0, 0), look.GetRibbonLinkTextColor(&link, FALSE, FALSE));
    EXPECT_EQ(RGB(2, 0, 0), look.GetRibbonLinkTextColor(&link, TRUE, FALSE));
    EXPECT_EQ(look.CQelPVisualManager2003::GetRibbonLinkTextColor(&link, TRUE, TRUE),
              look.GetRibbonLinkTextColor(&link, TRUE, TRUE));

    ExtendedStatusBar bar;
    bar.m_rectExtended.SetRect(100, 0, 200, 20);
    link.SetParentRibbonBar(&bar);
    link.SetRect(CRect(10, 2, 30, 18));
    EXPECT_EQ(RGB(3, 0, 0), look.GetRibbonLinkTextColor(&link, FALSE, FALSE));
    EXPECT_EQ(RGB(4, 0, 0), look.GetRibbonLinkTextColor(&link, TRUE, FALSE));
    link.SetRect(CRect(120, 2, 140, 18));
    EXPECT_EQ(RGB(2, 0, 0), look.GetRibbonLinkTextColor(&link, TRUE, FALSE)) << "the extended area";

    // The status bar's element list plays no part: a listed link outside the
    // extended area takes the status bar pair too.
    link.SetRect(CRect(10, 2, 30, 18));
    bar.List(&link);
    EXPECT_EQ(RGB(3, 0, 0), look.GetRibbonLinkTextColor(&link, FALSE, FALSE)) << "listed";
    EXPECT_EQ(RGB(4, 0, 0), look.GetRibbonLinkTextColor(&link, TRUE, FALSE)) << "listed";
    bar.ClearList();

    // Without both status bar colours the plain pair holds there too.
    look.m_clrRibbonStatusbarHyperlink[0] = QelNoColor;
    link.SetRect(CRect(10, 2, 30, 18));
    EXPECT_EQ(RGB(2, 0, 0), look.GetRibbonLinkTextColor(&link, TRUE, FALSE));
    look.m_clrRibbonHyperlink[1] = QelNoColor;
    EXPECT_EQ(look.CQelPVisualManager2003::GetRibbonLinkTextColor(&link, TRUE, FALSE),
              look.GetRibbonLinkTextColor(&link, TRUE, FALSE));

    g_QelGlobalData.nBitsPerPixel = 8;
    EXPECT_EQ(look.CQelPVisualManager2003::GetRibbonLinkTextColor(&link, FALSE, FALSE),
              look.GetRibbonLinkTextColor(&link, FALSE, FALSE));
    CQelPVisualManager2007::ReleaseStyleResources();
}

// ---- collapsed panels and split buttons in groups (FIX_RIBBONPARTS) ------------------

namespace {

// Images of FIX_RIBBONPARTS, by their number in the colour rule.
const int kPartsDefault = 127;       // four frames
const int kPartsDefaultGreen = 61;   // four frames
const int kPartsGroupCommandF = 56;  // seven frames
const int kPartsGroupMenuF = 49;     // twelve frames
const int kPartsGroupMenuL = 87;     // seven frames

// The button that stands for a collapsed panel.
class CollapsedPanelButton : public StateRibbonButton {
public:
    BOOL IsDefaultPanelButton() const override { return TRUE; }
};

}  // namespace

class RibbonParts2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    RibbonParts2007() : FixtureStyle2007Test(L"FIX_RIBBONPARTS") {}
};

// A collapsed panel's button: pressed 2 when hot, else 0; not pressed 1
// hot, 2 checked, else 0; focused 3 (the image has four); a panel of a
// context category takes its colour set's button. The text is the
// toolbar's highlighted one.
TEST_F(RibbonParts2007, CollapsedPanelButtonByStateAndContextColour) {
    struct Case {
        ButtonStateCase state;
        int nImage;
    } const cases[] = {
        {{FALSE, FALSE, FALSE, FALSE, FALSE}, 0}, {{FALSE, TRUE, FALSE, FALSE, FALSE}, 1},
        {{FALSE, TRUE, TRUE, FALSE, FALSE}, 2},   {{FALSE, FALSE, TRUE, FALSE, FALSE}, 0},
        {{TRUE, FALSE, FALSE, FALSE, FALSE}, 2},  {{FALSE, FALSE, FALSE, FALSE, TRUE}, 3},
    };
    CQelPRibbonCategory plain, green;
    green.SetContextColor(4);
    for (CQelPRibbonCategory* pCategory : {&plain, &green})
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << (pCategory == &green ? "green " : "plain ") << "image " << c.nImage);
            CollapsedPanelButton button;
            button.SetRect(CRect(0, 0, 20, 30));
            button.SetParentCategory(pCategory);
            ApplyButtonState(button, c.state);
            DibCanvas canvas(20, 30, kRibbonSentinel);
            EXPECT_EQ(RGB(191, 0, 0), m_look.OnFillRibbonButton(&canvas.cdc(), &button));
            EXPECT_EQ(c.nImage,
                      FixtureRowOf(pCategory == &green ? kPartsDefaultGreen : kPartsDefault, canvas.Pixel(10, 15)));
        }
}

// A split button in a group: the command part over the command rectangle,
// the menu part over the menu rectangle; a single button takes the first
// command and the last menu images, a first one both first images. The
// 2007-type table (style type 10) and the 2010-type one (20).
TEST_F(RibbonParts2007, GroupSplitButtonsByStyleType) {
    struct Case {
        int nType;
        BOOL bChecked, bCommandHot, bMenuHot, bPressed, bFocused, bDisabled;
        int nCommand, nMenu;
    } const cases[] = {
        {10, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, 0, 0}, {10, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, 3, 0},
        {10, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, 1, 1},  {10, TRUE, FALSE, TRUE, FALSE, FALSE, FALSE, 4, 1},
        {10, FALSE, TRUE, FALSE, TRUE, FALSE, FALSE, 2, 1},   {10, TRUE, TRUE, FALSE, FALSE, FALSE, TRUE, 0, 0},
        {20, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, 0, 0}, {20, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, 3, 0},
        {20, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, 1, 5},  {20, FALSE, FALSE, TRUE, FALSE, FALSE, FALSE, 6, 1},
        {20, TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, 4, 5},   {20, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE, 6, 5},
        {20, FALSE, TRUE, FALSE, TRUE, FALSE, FALSE, 2, 5},   {20, TRUE, FALSE, FALSE, FALSE, FALSE, TRUE, 5, 4},
    };
    for (int nLocation : {1, 2})
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "location " << nLocation << " type " << c.nType << " checked " << c.bChecked << " command "
                         << c.bCommandHot << " menu " << c.bMenuHot << " pressed " << c.bPressed << " focused "
                         << c.bFocused << " disabled " << c.bDisabled);
            m_look.SetStyleType(c.nType);
            StateRibbonButton button;
            button.SetRect(CRect(0, 0, 24, 20));
            button.SetLocationInGroup(nLocation);
            button.SetAlwaysDrawBorder(TRUE);
            button.SetParts(CRect(0, 0, 16, 20), CRect(16, 0, 24, 20));
            button.SetChecked(c.bChecked);
            button.SetAreaHighlighted(c.bCommandHot, c.bMenuHot);
            button.SetPressed(c.bPressed);
            button.SetFocusedFlag(c.bFocused);
            button.SetDisabled(c.bDisabled);
            DibCanvas canvas(24, 20, kRibbonSentinel);
            EXPECT_EQ(QelNoColor, m_look.OnFillRibbonButton(&canvas.cdc(), &button));
            EXPECT_EQ(c.nCommand, FixtureRowOf(kPartsGroupCommandF, canvas.Pixel(8, 10)));
            EXPECT_EQ(c.nMenu,
                      FixtureRowOf(nLocation == 1 ? kPartsGroupMenuL : kPartsGroupMenuF, canvas.Pixel(20, 10)));
        }
}

// A collapsed panel's drop-down part: the "BUTTON_DEFAULT_ICON" image at the
// right end of the button, as wide as its image, with the down arrow over a
// white copy one pixel lower.
TEST_F(RibbonParts2007, CollapsedPanelDropDownPart) {
    const int kDefaultIcon = 24;  // frame 0 of four, 4 wide
    CollapsedPanelButton button;
    button.SetRect(CRect(0, 0, 40, 20));
    DibCanvas canvas(40, 20, kRibbonSentinel);
    m_look.OnDrawRibbonDefaultPanelButtonFrame(&canvas.cdc(), &button);
    const COLORREF clrImage = FixtureRow(kDefaultIcon, 0);
    EXPECT_EQ(clrImage, canvas.Pixel(36, 0));
    EXPECT_EQ(clrImage, canvas.Pixel(39, 19));
    EXPECT_EQ(kRibbonSentinel, canvas.Pixel(10, 10));
    // The image, then the glyphs: a white copy one pixel lower, the black
    // one over it, both centred in the image's part.
    DibCanvas expected(40, 20, kRibbonSentinel);
    expected.cdc().FillSolidRect(CRect(36, 0, 40, 20), clrImage);
    CQelPMenuImages::DrawCentered(&expected.cdc(), CQelPMenuImages::IdArrowDown, CRect(36, 1, 40, 21),
                                  CQelPMenuImages::ImageWhite);
    CQelPMenuImages::DrawCentered(&expected.cdc(), CQelPMenuImages::IdArrowDown, CRect(36, 0, 40, 20),
                                  CQelPMenuImages::ImageBlack);
    EXPECT_TRUE(canvas.SameColors(expected));
    EXPECT_GT(expected.CountOther(clrImage, CRect(36, 0, 40, 20)), 0);
}

// A collapsed panel's whole button: its fill, then the "BUTTON_DEFAULT_ICON"
// frame behind the panel's image (centred, 22 pixels wider than the large
// image, from 3 pixels below the top to 25 below it plus the image's
// height); in the quick access toolbar the "BUTTON_DEFAULT_QAT" image
// instead: 2 pressed and hot, 1 hot or focused, else 0.
TEST_F(RibbonParts2007, CollapsedPanelButtonInTheRibbonAndTheQuickAccessToolbar) {
    const int kDefaultIcon = 24, kDefaultQat = 62;
    {
        CollapsedPanelButton button;
        button.SetRect(CRect(0, 0, 60, 80));
        button.SetText(_T(""));  // no label over the frame's edges
        const CSize sizeImage = button.GetImageSize(FALSE);
        const int cx = sizeImage.cx + 22, xLeft = 30 - cx / 2;
        DibCanvas canvas(60, 80, kRibbonSentinel);
        m_look.OnDrawRibbonDefaultPanelButton(&canvas.cdc(), &button);
        EXPECT_EQ(0, FixtureRowOf(kPartsDefault, canvas.Pixel(2, 78)));
        EXPECT_EQ(0, FixtureRowOf(kDefaultIcon, canvas.Pixel(xLeft, 3)));
        EXPECT_EQ(0, FixtureRowOf(kDefaultIcon, canvas.Pixel(xLeft + cx - 1, 3)));
        EXPECT_EQ(0, FixtureRowOf(kPartsDefault, canvas.Pixel(xLeft - 1, 3)));
        EXPECT_EQ(0, FixtureRowOf(kPartsDefault, canvas.Pixel(xLeft, 2)));
        EXPECT_EQ(0, FixtureRowOf(kPartsDefault, canvas.Pixel(xLeft + cx, 3)));
        EXPECT_EQ(0, FixtureRowOf(kPartsDefault, canvas.Pixel(xLeft, 25 + sizeImage.cy)));
        EXPECT_EQ(0, FixtureRowOf(kDefaultIcon, canvas.Pixel(xLeft, 24 + sizeImage.cy)));
    }
    struct Case {
        ButtonStateCase state;
        int nImage;
    } const cases[] = {
        {{FALSE, FALSE, FALSE, FALSE, FALSE}, 0}, {{FALSE, TRUE, FALSE, FALSE, FALSE}, 1},
        {{FALSE, TRUE, TRUE, FALSE, FALSE}, 2},   {{FALSE, FALSE, TRUE, FALSE, FALSE}, 0},
        {{FALSE, FALSE, FALSE, FALSE, TRUE}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nImage);
        CollapsedPanelButton button;
        button.SetRect(CRect(0, 0, 22, 22));
        button.SetQuickAccessMode(TRUE);
        ApplyButtonState(button, c.state);
        DibCanvas canvas(22, 22, kRibbonSentinel);
        m_look.OnDrawRibbonDefaultPanelButton(&canvas.cdc(), &button);
        EXPECT_EQ(c.nImage, FixtureRowOf(kDefaultQat, canvas.Pixel(1, 1)));
        EXPECT_EQ(c.nImage, FixtureRowOf(kDefaultQat, canvas.Pixel(20, 20)));
    }
}
