// The Office 2007 look's ribbon caption and menus drawn from a fixture style
// whose images hold one band of colour per frame (FIX_RIBBONMENU): the
// application menu's buttons, border, fill and separator, the popup bars'
// fill, the gallery's side buttons and border, the menu marks, the caption
// buttons, the caption with its quick access toolbar band and title, the
// toolbar's offset; and the inherited drawing outside the bitmap look.
#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCaptionButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPTagManager.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "TestRibbonBar.h"

namespace {

// The fixture images of FIX_RIBBONMENU, by their number in the colour rule.
const int kMainButtonRc = 59;  // two frames 2 high
const int kMainBorderRc = 60;  // right side of 3
const int kPaletteTRc = 61;    // four frames
const int kPaletteMRc = 62;
const int kPaletteBRc = 63;
const int kBorderQATRc = 64;
const int kMarkCheckRc = 65;  // one 4 x 4 image
const int kMarkRadioRc = 66;
const int kCaptionQARc = 67;      // two frames, right side of 3
const int kCaptionBorderRc = 68;  // two frames

// The fixture's colours.
const COLORREF kMenuLightRc = RGB(70, 0, 0);
const COLORREF kMenuSeparator1Rc = RGB(71, 0, 0);
const COLORREF kMenuSeparator2Rc = RGB(72, 0, 0);
const COLORREF kMenuTextRc = RGB(73, 0, 0);
const COLORREF kMenuTextHighlightedRc = RGB(74, 0, 0);
const COLORREF kMenuTextDisabledRc = RGB(75, 0, 0);
const COLORREF kEditNormalRc = RGB(76, 0, 0);
const COLORREF kEditBorderRc = RGB(77, 0, 0);
const COLORREF kMainBackRc = RGB(78, 0, 0);

const COLORREF kSentinelRc = RGB(1, 2, 3);

// A ribbon button whose state a test sets.
class MenuButtonRc : public CQelPRibbonButton {
public:
    MenuButtonRc() : CQelPRibbonButton(1, _T("Item")) {}
};

}  // namespace

class RibbonCaption2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    RibbonCaption2007() : FixtureStyle2007Test(L"FIX_RIBBONMENU") {}
};

// The application menu's buttons: "MAIN"/"BUTTON" image 1 highlighted, else
// 0; the menu's text colours: highlighted, disabled, normal.
TEST_F(RibbonCaption2007, MainPanelButtonImageAndTextColour) {
    struct Case {
        BOOL bHighlighted, bDisabled;
        int nFrame;
        COLORREF clrText;
    };
    const Case cases[] = {{FALSE, FALSE, 0, kMenuTextRc},
                          {TRUE, FALSE, 1, kMenuTextHighlightedRc},
                          {FALSE, TRUE, 0, kMenuTextDisabledRc},
                          {TRUE, TRUE, 1, kMenuTextHighlightedRc}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "highlighted " << c.bHighlighted << " disabled " << c.bDisabled);
        MenuButtonRc button;
        button.SetRect(CRect(2, 2, 18, 18));
        button.SetHighlighted(c.bHighlighted);
        button.SetDisabled(c.bDisabled);
        DibCanvas canvas(20, 20, kSentinelRc);
        EXPECT_EQ(c.clrText, m_look.OnFillRibbonMainPanelButton(&canvas.cdc(), &button));
        EXPECT_EQ(c.nFrame, FixtureFrameOf(kMainButtonRc, 1, canvas.Pixel(10, 10)));
        EXPECT_EQ(kSentinelRc, canvas.Pixel(1, 1));
    }
}

// The main panel's border: in a 2010-type style the frame of "MAIN"/"BORDER"
// over the rectangle widened by its right side (3); in a 2007-type style
// nothing.
TEST_F(RibbonCaption2007, MainPanelBorderOnlyIn2010TypeStyles) {
    DibCanvas canvas(40, 20, kSentinelRc);
    m_look.OnDrawRibbonMainPanelBorder(&canvas.cdc(), NULL, CRect(0, 0, 30, 20));
    for (int x : {30, 31, 32}) EXPECT_EQ(0, FixtureFrameOf(kMainBorderRc, 1, canvas.Pixel(x, 10))) << x;
    EXPECT_EQ(kSentinelRc, canvas.Pixel(33, 10));
    EXPECT_EQ(kSentinelRc, canvas.Pixel(15, 10)) << "a frame only";

    m_look.SetStyleType(10);
    DibCanvas canvas2007(40, 20, kSentinelRc);
    m_look.OnDrawRibbonMainPanelBorder(&canvas2007.cdc(), NULL, CRect(0, 0, 30, 20));
    EXPECT_EQ(0, canvas2007.CountOther(kSentinelRc));
}

// The panel fill is the menu's light colour; the separator widens the
// rectangle by 2, fills it with "MAIN"/"Bkgnd" and draws the two menu
// separator lines at its left edge.
TEST_F(RibbonCaption2007, MainPanelFillAndSeparator) {
    DibCanvas canvas(30, 20, kSentinelRc);
    m_look.OnFillRibbonMainPanel(&canvas.cdc(), NULL, CRect(0, 0, 30, 20));
    EXPECT_EQ(0, canvas.CountOther(kMenuLightRc));

    DibCanvas separator(30, 20, kSentinelRc);
    m_look.OnDrawRibbonMainPanelSeparator(&separator.cdc(), NULL, CRect(10, 0, 20, 20));
    EXPECT_EQ(kMenuSeparator1Rc, separator.Pixel(10, 5));
    EXPECT_EQ(kMenuSeparator2Rc, separator.Pixel(11, 5));
    EXPECT_EQ(kMainBackRc, separator.Pixel(12, 5));
    EXPECT_EQ(kMainBackRc, separator.Pixel(21, 5));
    EXPECT_EQ(kSentinelRc, separator.Pixel(22, 5));
    EXPECT_EQ(kSentinelRc, separator.Pixel(9, 5));
}

// A popup bar's fill: the interior of "BORDERS"/"QAT" while it has an image.
TEST_F(RibbonCaption2007, PanelMenuBarFillFromTheQuickAccessBorder) {
    DibCanvas canvas(30, 20, kSentinelRc);
    m_look.OnFillRibbonPanelMenuBar(&canvas.cdc(), NULL, CRect(0, 0, 30, 20));
    EXPECT_EQ(0, FixtureFrameOf(kBorderQATRc, 1, canvas.Pixel(15, 10)));
    EXPECT_EQ(0, canvas.Count(kSentinelRc));
}

// A gallery's side buttons: "BUTTON_PNL_T" for the top (scroll up),
// "BUTTON_PNL_B" for the bottom (the gallery's menu), "BUTTON_PNL_M" between;
// image 3 disabled, pressed 2 when highlighted else 0, else 1 highlighted or
// focused, else 0.
TEST_F(RibbonCaption2007, GallerySideButtonsByPlaceAndState) {
    struct Place {
        int nCode, nImage;
    };
    const Place places[] = {{QelPaletteNav::ScrollUp, kPaletteTRc},
                            {QelPaletteNav::ScrollDown, kPaletteMRc},
                            {QelPaletteNav::Menu, kPaletteBRc}};
    struct State {
        BOOL bHighlighted, bFocused, bPressed, bDisabled;
        int nFrame;
    };
    const State states[] = {{FALSE, FALSE, FALSE, FALSE, 0}, {TRUE, FALSE, FALSE, FALSE, 1},
                            {FALSE, TRUE, FALSE, FALSE, 1},  {TRUE, FALSE, TRUE, FALSE, 2},
                            {FALSE, FALSE, TRUE, FALSE, 0},  {FALSE, TRUE, TRUE, FALSE, 0},
                            {TRUE, TRUE, TRUE, TRUE, 3}};
    for (const Place& p : places) {
        for (const State& s : states) {
            SCOPED_TRACE(::testing::Message() << "code " << p.nCode << " frame " << s.nFrame);
            CQelPRibbonPaletteIcon icon(NULL, p.nCode);
            icon.SetRect(CRect(0, 0, 16, 20));
            icon.SetHighlighted(s.bHighlighted);
            icon.SetFocusedFlag(s.bFocused);
            icon.SetPressed(s.bPressed);
            icon.SetDisabled(s.bDisabled);
            DibCanvas canvas(16, 20, kSentinelRc);
            m_look.OnDrawRibbonPaletteIcon(&canvas.cdc(), &icon);
            EXPECT_EQ(s.nFrame, FixtureFrameOf(p.nImage, 1, canvas.Pixel(8, 10)));
        }
    }
}

// The gallery's border: the rectangle 5 pixels narrower on the right, framed
// in the ribbon edit's border colour and filled with its normal colour.
TEST_F(RibbonCaption2007, GalleryBorder) {
    DibCanvas canvas(30, 20, kSentinelRc);
    m_look.OnDrawRibbonPaletteBorder(&canvas.cdc(), NULL, CRect(0, 0, 30, 20));
    EXPECT_EQ(kEditBorderRc, canvas.Pixel(0, 10));
    EXPECT_EQ(kEditBorderRc, canvas.Pixel(24, 10));
    EXPECT_EQ(kEditBorderRc, canvas.Pixel(12, 0));
    EXPECT_EQ(kEditNormalRc, canvas.Pixel(12, 10));
    EXPECT_EQ(kSentinelRc, canvas.Pixel(25, 10));
}

// Ribbon menu marks: image 0 of "ItemCheck" or "ItemRadio" centred at its
// size; at a display scale of 1.5 stretched into the rectangle less 5 pixels
// on every side.
TEST_F(RibbonCaption2007, MenuMarksCentredOrStretched) {
    for (BOOL bRadio : {FALSE, TRUE}) {
        SCOPED_TRACE(bRadio ? "radio" : "check");
        const int nImage = bRadio ? kMarkRadioRc : kMarkCheckRc;
        DibCanvas canvas(20, 20, kSentinelRc);
        bRadio ? m_look.OnDrawRibbonRadioMark(&canvas.cdc(), CRect(0, 0, 20, 20), FALSE)
               : m_look.OnDrawRibbonCheckMark(&canvas.cdc(), CRect(0, 0, 20, 20), FALSE);
        EXPECT_EQ(16, canvas.CountOther(kSentinelRc)) << "4 x 4 at its size";
        EXPECT_EQ(0, FixtureRowOf(nImage, canvas.Pixel(8, 8)));
        EXPECT_EQ(0, FixtureRowOf(nImage, canvas.Pixel(11, 11)));

        DisplayRecordScope display;
        g_QelGlobalData.bDpiScaling = TRUE;
        g_QelGlobalData.dblDpiScale = 1.5;
        DibCanvas scaled(20, 20, kSentinelRc);
        bRadio ? m_look.OnDrawRibbonRadioMark(&scaled.cdc(), CRect(0, 0, 20, 20), FALSE)
               : m_look.OnDrawRibbonCheckMark(&scaled.cdc(), CRect(0, 0, 20, 20), FALSE);
        EXPECT_EQ(100, scaled.CountOther(kSentinelRc)) << "stretched over 10 x 10";
        EXPECT_EQ(0, FixtureRowOf(nImage, scaled.Pixel(5, 5)));
        EXPECT_EQ(0, FixtureRowOf(nImage, scaled.Pixel(14, 14)));
    }
}

// Reads a renderer of one fixture image with the given side margins (left
// and right m, top and bottom 1) into a member of the look.
static void ReadBorderRc(CQelPControlRenderer& renderer, LPCTSTR lpszImage, int m) {
    CString strText;
    strText.Format(_T("<B><RECT>0, 0, 4, 2</RECT><CORNERS>0, 0, 0, 0</CORNERS><SIDES>%d, 1, %d, 1</SIDES></B>"), m, m);
    CQelPTagManager tm(strText);
    ASSERT_TRUE(tm.ReadControlRenderer(_T("B"), renderer, lpszImage));
    ASSERT_TRUE(renderer.IsValid());
}

// The ribbon popups' borders by the kind of bar, with their widths: the
// quick access toolbar's overflow, a floaty and a panel's popup each their
// own border as wide as its left side; a bar in menu mode the menus' border
// (none in this style) as wide as the popup menus'; a whole category none;
// a gallery's menu none, or in a style of type 10 the category back; a
// gallery whose menu is resizable the application menu's back; a panel's
// popup in a style of type 10 the category back.
TEST_F(RibbonCaption2007, RibbonPopupBordersByKind) {
    const int kFloaty = kPaletteTRc, kPanel = kPaletteMRc, kCategoryBack = kPaletteBRc, kMainBack = kCaptionQARc;
    ReadBorderRc(m_look.m_ctrlRibbonBorderQAT, _T("RM_RB_BRD_QAT"), 1);
    ReadBorderRc(m_look.m_ctrlRibbonBorderFloaty, _T("RM_RB_BTN_PALETTE_T"), 2);
    ReadBorderRc(m_look.m_ctrlRibbonBorderPanel, _T("RM_RB_BTN_PALETTE_M"), 3);
    ReadBorderRc(m_look.m_ctrlRibbonCategoryBack, _T("RM_RB_BTN_PALETTE_B"), 1);
    ReadBorderRc(m_look.m_ctrlRibbonMainPanel, _T("RM_RB_CAPTION_QA"), 1);
    const int nMenuBorder = m_look.GetPopupMenuBorderSize();
    const CRect rect(0, 0, 30, 30);

    struct Case {
        const char* pszName;
        BOOL bMenuBar, bFloaty, bMenuMode;
        int nType;
        int nImage;  // -1: nothing drawn
        int nSize;
    };
    const Case cases[] = {{"panel", FALSE, FALSE, FALSE, 20, kPanel, 3},
                          {"floaty", FALSE, TRUE, FALSE, 20, kFloaty, 2},
                          {"quick access overflow", TRUE, FALSE, FALSE, 20, kBorderQATRc, 1},
                          {"menu mode", FALSE, FALSE, TRUE, 20, -1, nMenuBorder},
                          {"panel in type 10", FALSE, FALSE, FALSE, 10, kCategoryBack, nMenuBorder}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_look.SetStyleType(c.nType);
        CQelPRibbonElementArray elements;
        CQelPRibbonPanelMenu menu(NULL, elements, TRUE);
        CQelPRibbonPanelMenuBar* pBar = menu.GetPanelMenuBar();
        pBar->SetMenuBarMode(c.bMenuBar);
        pBar->SetMiniToolbar(c.bFloaty);
        pBar->SetMenuMode(c.bMenuMode);
        EXPECT_EQ(c.nSize, m_look.GetRibbonPanelMenuBorderSize(&menu));
        DibCanvas canvas(30, 30, kSentinelRc);
        m_look.OnDrawMenuBorder(&canvas.cdc(), &menu, rect);
        if (c.nImage < 0) {
            EXPECT_EQ(0, canvas.CountOther(kSentinelRc));
            continue;
        }
        EXPECT_NE(-1, FixtureRowOf(c.nImage, canvas.Pixel(0, 15))) << "the left side";
        EXPECT_NE(-1, FixtureRowOf(c.nImage, canvas.Pixel(15, 29))) << "the bottom side";
        EXPECT_EQ(kSentinelRc, canvas.Pixel(15, 15)) << "a frame only";
    }
    m_look.SetStyleType(20);

    // A minimized ribbon's category shown whole: no border, none drawn (its
    // popup keeps no room for one, so a frame would paint over the category).
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pCategory = bar.AddCategory(_T("Home"));
    CQelPRibbonPanelMenu categoryMenu(pCategory, CSize(200, 100));
    EXPECT_EQ(0, m_look.GetRibbonPanelMenuBorderSize(&categoryMenu));
    DibCanvas canvas(30, 30, kSentinelRc);
    m_look.OnDrawMenuBorder(&canvas.cdc(), &categoryMenu, rect);
    EXPECT_EQ(0, canvas.CountOther(kSentinelRc));

    // A gallery's menu: nothing, or the category back in a style of type 10.
    CQelPRibbonPaletteButton gallery(2, _T("Styles"));
    CQelPRibbonPanelMenu galleryMenu(&gallery);
    EXPECT_EQ(nMenuBorder, m_look.GetRibbonPanelMenuBorderSize(&galleryMenu));
    m_look.OnDrawMenuBorder(&canvas.cdc(), &galleryMenu, rect);
    EXPECT_EQ(0, canvas.CountOther(kSentinelRc));
    m_look.SetStyleType(10);
    m_look.OnDrawMenuBorder(&canvas.cdc(), &galleryMenu, rect);
    EXPECT_NE(-1, FixtureRowOf(kCategoryBack, canvas.Pixel(0, 15)));
    m_look.SetStyleType(20);

    // A resizable gallery: the application menu's back.
    gallery.EnableMenuResize(TRUE);
    CQelPRibbonPanelMenu resizableMenu(&gallery);
    canvas.Fill(kSentinelRc);
    m_look.OnDrawMenuBorder(&canvas.cdc(), &resizableMenu, rect);
    EXPECT_NE(-1, FixtureRowOf(kMainBack, canvas.Pixel(0, 15)));
    EXPECT_EQ(kSentinelRc, canvas.Pixel(15, 15));

    // A panel's popup in a style of type 10 without the category back: no
    // border at all (not the menus' border).
    m_look.SetStyleType(10);
    m_look.m_ctrlRibbonCategoryBack.CleanUp();
    CQelPRibbonElementArray elements;
    CQelPRibbonPanelMenu panelMenu(NULL, elements, TRUE);
    DibCanvas plain(30, 30, kSentinelRc);
    m_look.OnDrawMenuBorder(&plain.cdc(), &panelMenu, rect);
    EXPECT_EQ(0, plain.CountOther(kSentinelRc));
    m_look.SetStyleType(20);
}

// The quick access toolbar's offset: 0 for a style of type 10, else 13,
// also outside the bitmap look; the band's right margin is the right side of
// "CAPTION"/"QA".
TEST_F(RibbonCaption2007, QuickAccessToolbarOffsetAndMargin) {
    EXPECT_EQ(13, m_look.GetRibbonQuickAccessToolbarOffset());
    EXPECT_EQ(3, m_look.GetRibbonQuickAccessToolbarRightMargin());
    m_look.SetStyleType(10);
    EXPECT_EQ(0, m_look.GetRibbonQuickAccessToolbarOffset());
    m_look.SetStyleType(20);
    DisplayRecordScope display;
    g_QelGlobalData.nBitsPerPixel = 8;
    ASSERT_FALSE(m_look.IsBitmapLookActive());
    EXPECT_EQ(13, m_look.GetRibbonQuickAccessToolbarOffset());
}

// The ribbon's caption buttons go through the caption button drawing: its
// command, pressed (background image 1) when pressed and highlighted,
// highlighted (image 0) when highlighted or focused, no background otherwise.
TEST(RibbonCaptionButtons2007, StateOfTheButtonPicksTheBackground) {
    CQelPVisualManager::GetInstance();
    CQelPVisualManager2007::ReleaseStyleResources();
    const int kSysBtnCloseBack = 5;  // FIX_MAINWND: two frames of six rows
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_MAINWND"));
    struct Case {
        BOOL bHighlighted, bFocused, bPressed;
        int nBackFrame;  // -1: none
    };
    const Case cases[] = {{FALSE, FALSE, FALSE, -1}, {TRUE, FALSE, FALSE, 0}, {FALSE, TRUE, FALSE, 0},
                          {TRUE, FALSE, TRUE, 1},    {FALSE, TRUE, TRUE, 1},  {FALSE, FALSE, TRUE, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "frame " << c.nBackFrame);
        CQelPRibbonCaptionButton button(SC_CLOSE);
        button.SetRect(CRect(0, 0, 30, 22));
        button.SetHighlighted(c.bHighlighted);
        button.SetFocusedFlag(c.bFocused);
        button.SetPressed(c.bPressed);
        DibCanvas canvas(30, 22, kSentinelRc);
        look.OnDrawRibbonCaptionButton(&canvas.cdc(), &button);
        if (c.nBackFrame < 0)
            EXPECT_EQ(kSentinelRc, canvas.Pixel(3, 3));
        else
            EXPECT_EQ(c.nBackFrame, FixtureFrameOf(kSysBtnCloseBack, 6, canvas.Pixel(3, 3)));
    }
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}

// The caption a ribbon bar draws for its frame: in a 2010-type style the
// caption border image 0 (1 inactive) over it, the title in its rectangle in
// the title colour of the frame's state; the quick access toolbar's band around the toolbar
// standing in the caption, 2 pixels further left and 3 further right, one
// pixel higher and lower, image 0 active and 1 inactive.
TEST_F(RibbonCaption2007, CaptionBackgroundBandAndTitle) {
    RibbonFrame frame;
    ASSERT_TRUE(frame.IsMade());
    TestRibbonBar& bar = frame.bar();
    bar.SetReplaceFrameCaption(TRUE);
    bar.SetQuickAccessToolbarOnTop(TRUE);
    frame.frame()->ModifyStyle(FWS_ADDTOTITLE | FWS_PREFIXTITLE, 0);
    frame.frame()->SetWindowText(L"Title");
    const CRect rectQAT(20, 6, 60, 20);
    bar.GetQuickAccessToolbar().SetRect(rectQAT);
    if (CQelPRibbonButton* pCustomize = bar.GetQuickAccessToolbar().GetCustomizeButton())
        pCustomize->SetRect(CRect(0, 0, 0, 0));
    const CRect rectCaption(0, 0, 300, 26), rectText(80, 0, 300, 26);

    for (BOOL bActive : {TRUE, FALSE}) {
        SCOPED_TRACE(bActive ? "active" : "inactive");
        frame.frame()->m_nFlags &= ~WF_STAYACTIVE;
        m_look.OnNcActivate(frame.frame(), bActive);
        // A style of type 10 draws the band whatever the toolbar holds.
        m_look.SetStyleType(10);
        DibCanvas canvas(300, 26, kSentinelRc);
        m_look.OnDrawRibbonCaption(&canvas.cdc(), &bar, rectCaption, rectText);
        const int nFrame = bActive ? 0 : 1;
        EXPECT_EQ(nFrame, FixtureFrameOf(kCaptionQARc, 1, canvas.Pixel(40, 12)));
        EXPECT_EQ(nFrame, FixtureFrameOf(kCaptionQARc, 1, canvas.Pixel(18, 12))) << "2 further left";
        EXPECT_EQ(nFrame, FixtureFrameOf(kCaptionQARc, 1, canvas.Pixel(62, 12))) << "3 further right";
        EXPECT_EQ(nFrame, FixtureFrameOf(kCaptionQARc, 1, canvas.Pixel(40, 5))) << "one higher";
        EXPECT_EQ(nFrame, FixtureFrameOf(kCaptionQARc, 1, canvas.Pixel(40, 20))) << "one lower";
        EXPECT_NE(nFrame, FixtureFrameOf(kCaptionQARc, 1, canvas.Pixel(63, 12)));
        EXPECT_NE(nFrame, FixtureFrameOf(kCaptionQARc, 1, canvas.Pixel(40, 21)));

        m_look.SetStyleType(20);
        DibCanvas canvas2010(300, 26, kSentinelRc);
        m_look.OnDrawRibbonCaption(&canvas2010.cdc(), &bar, rectCaption, rectText);
        EXPECT_EQ(nFrame, FixtureFrameOf(kCaptionBorderRc, 1, canvas2010.Pixel(5, 2)));
        EXPECT_EQ(nFrame, FixtureFrameOf(kCaptionBorderRc, 1, canvas2010.Pixel(295, 24)));
        EXPECT_NE(nFrame, FixtureFrameOf(kCaptionQARc, 1, canvas2010.Pixel(40, 12)))
            << "a single-command toolbar has no band";
        // The title: pixels other than the caption image in the text
        // rectangle, none left of it.
        int nTitle = 0, nOutside = 0;
        for (int y = 0; y < 26; y++)
            for (int x = 0; x < 300; x++)
                if (FixtureFrameOf(kCaptionBorderRc, 1, canvas2010.Pixel(x, y)) != nFrame)
                    (x < 80 ? nOutside : nTitle)++;
        EXPECT_GT(nTitle, 0) << "the title is drawn";
        EXPECT_GT(canvas2010.Count(bActive ? RGB(61, 0, 0) : RGB(62, 0, 0), rectText), 0)
            << "in the title colour of the state";
        EXPECT_EQ(0, nOutside) << "the title stays in its rectangle";
    }
}

// Outside the bitmap look each row is the inherited drawing.
TEST(RibbonCaption2007Fallback, OutsideTheBitmapLookTheInheritedDrawing) {
    MenuButtonRc button;
    button.SetRect(CRect(0, 0, 20, 20));
    button.SetHighlighted(TRUE);
    CQelPRibbonPaletteIcon icon(NULL, QelPaletteNav::ScrollUp);
    icon.SetRect(CRect(0, 0, 20, 20));
    icon.SetHighlighted(TRUE);
    CQelPRibbonCaptionButton captionButton(SC_CLOSE);
    captionButton.SetRect(CRect(0, 0, 20, 20));
    captionButton.SetHighlighted(TRUE);

    using Draw = std::function<COLORREF(CQelPVisualManager2003&, CDC*, BOOL)>;
    struct Row {
        const char* pszName;
        Draw draw;
    };
    const CRect rect(0, 0, 20, 20);
    const Row rows[] = {
        {"main panel button",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             return bOwn ? look.OnFillRibbonMainPanelButton(pDC, &button)
                         : look.CQelPVisualManager2003::OnFillRibbonMainPanelButton(pDC, &button);
         }},
        {"main panel border",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawRibbonMainPanelBorder(pDC, NULL, rect)
                  : look.CQelPVisualManager2003::OnDrawRibbonMainPanelBorder(pDC, NULL, rect);
             return QelNoColor;
         }},
        {"main panel",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnFillRibbonMainPanel(pDC, NULL, rect)
                  : look.CQelPVisualManager2003::OnFillRibbonMainPanel(pDC, NULL, rect);
             return QelNoColor;
         }},
        {"main panel separator",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawRibbonMainPanelSeparator(pDC, NULL, CRect(5, 0, 10, 20))
                  : look.CQelPVisualManager2003::OnDrawRibbonMainPanelSeparator(pDC, NULL, CRect(5, 0, 10, 20));
             return QelNoColor;
         }},
        {"panel menu bar",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnFillRibbonPanelMenuBar(pDC, NULL, rect)
                  : look.CQelPVisualManager2003::OnFillRibbonPanelMenuBar(pDC, NULL, rect);
             return QelNoColor;
         }},
        {"gallery side button",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawRibbonPaletteIcon(pDC, &icon)
                  : look.CQelPVisualManager2003::OnDrawRibbonPaletteIcon(pDC, &icon);
             return QelNoColor;
         }},
        {"gallery border",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawRibbonPaletteBorder(pDC, NULL, rect)
                  : look.CQelPVisualManager2003::OnDrawRibbonPaletteBorder(pDC, NULL, rect);
             return QelNoColor;
         }},
        {"check mark",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawRibbonCheckMark(pDC, rect, FALSE)
                  : look.CQelPVisualManager2003::OnDrawRibbonCheckMark(pDC, rect, FALSE);
             return QelNoColor;
         }},
        {"radio mark",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawRibbonRadioMark(pDC, rect, FALSE)
                  : look.CQelPVisualManager2003::OnDrawRibbonRadioMark(pDC, rect, FALSE);
             return QelNoColor;
         }},
        {"caption button",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawRibbonCaptionButton(pDC, &captionButton)
                  : look.CQelPVisualManager2003::OnDrawRibbonCaptionButton(pDC, &captionButton);
             return QelNoColor;
         }},
        {"caption text centred",
         [&](CQelPVisualManager2003& look, CDC*, BOOL bOwn) {
             return (COLORREF)(bOwn ? look.IsRibbonCaptionTextCentered(NULL)
                                    : look.CQelPVisualManager2003::IsRibbonCaptionTextCentered(NULL));
         }},
    };

    ExpectInheritedDrawingOutsideBitmapLook(rows, L"FIX_RIBBONMENU", kSentinelRc);
}
