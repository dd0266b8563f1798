// The Office 2007 look's ribbon body drawn from the FIX_RIBBON fixture, whose
// images hold one band of colour per frame: category tabs (state to image,
// the orange set of focused and hot context tabs, the minimized ribbon, the
// separator's opacity), the category background, panels and their launch
// buttons, the plain bar fill; and the inherited drawing outside the bitmap
// look.
#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>

#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonCategoryScroll.h"
#include "CQelPRibbonLaunchButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonTab.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// The fixture images of FIX_RIBBON, by their number in the colour rule.
const int kCategoryTab = 33;  // five frames
const int kTabSeparator = 34;
const int kOrangeTab = 35;  // five frames
const int kRedTab = 36;
const int kCategoryBack = 51;
const int kPanelTop = 52;      // two frames
const int kLaunchButton = 53;  // four frames
const int kRedBack = 54;

const COLORREF kBodySentinel = RGB(1, 2, 3);

// A ribbon bar with one category, as the tab row and the category's own
// layout would leave it.
struct RibbonScene {
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pCategory;
    CQelPRibbonTab* pTab;
    RibbonScene() {
        pCategory = bar.AddCategory(_T("Home"));
        pTab = &pCategory->GetTab();
        pTab->SetRect(CRect(0, 0, 20, 10));
    }
};

// The image of a strip a pixel shows, -1 for none.
int FrameOf(int nImage, COLORREF clr) { return FixtureRowOf(nImage, clr); }

}  // namespace

class RibbonBody2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    RibbonBody2007() : FixtureStyle2007Test(L"FIX_RIBBON") {}
};

// Tab images: 0 normal, 1 hot, 2 pressed and hot, 3 active, 4 active and
// hot, 3 active, pressed and hot. A minimized ribbon draws the active tab
// inactive; a focused tab counts as hot there. A focused tab takes the
// orange context set. The text: active "TextActive", hot "TextHighlighted",
// else "TextNormal" (of the set drawn).
TEST_F(RibbonBody2007, CategoryTabImagesByState) {
    struct Case {
        const char* pszName;
        BOOL bActive, bHot, bPressed, bFocused, bMinimized;
        int nStrip, nImage;
        COLORREF clrText;
    };
    const COLORREF clrNormal = RGB(1, 0, 0), clrHot = RGB(2, 0, 0), clrActive = RGB(3, 0, 0);
    const COLORREF clrSetNormal = RGB(7, 0, 0), clrSetHot = RGB(8, 0, 0), clrSetActive = RGB(9, 0, 0);
    const Case cases[] = {
        {"normal", FALSE, FALSE, FALSE, FALSE, FALSE, kCategoryTab, 0, clrNormal},
        {"hot", FALSE, TRUE, FALSE, FALSE, FALSE, kCategoryTab, 1, clrHot},
        {"pressed and hot", FALSE, TRUE, TRUE, FALSE, FALSE, kCategoryTab, 2, clrHot},
        {"active", TRUE, FALSE, FALSE, FALSE, FALSE, kCategoryTab, 3, clrActive},
        {"active and hot", TRUE, TRUE, FALSE, FALSE, FALSE, kCategoryTab, 4, clrActive},
        {"active, pressed and hot", TRUE, TRUE, TRUE, FALSE, FALSE, kCategoryTab, 3, clrActive},
        {"minimized active", TRUE, FALSE, FALSE, FALSE, TRUE, kCategoryTab, 0, clrNormal},
        {"minimized active hot", TRUE, TRUE, FALSE, FALSE, TRUE, kCategoryTab, 1, clrHot},
        {"focused", FALSE, FALSE, FALSE, TRUE, FALSE, kOrangeTab, 0, clrSetNormal},
        {"focused on a minimized ribbon", FALSE, FALSE, FALSE, TRUE, TRUE, kOrangeTab, 1, clrSetHot},
        {"focused active", TRUE, FALSE, FALSE, TRUE, FALSE, kOrangeTab, 3, clrSetActive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        RibbonScene scene;
        scene.bar.SetHideFlags(c.bMinimized ? CQelPRibbonBar::HidePanels : 0);
        scene.pTab->SetHighlighted(c.bHot);
        scene.pTab->SetPressed(c.bPressed);
        scene.pTab->SetFocusedFlag(c.bFocused);
        DibCanvas canvas(24, 14, kBodySentinel);
        EXPECT_EQ(c.clrText, m_look.OnDrawRibbonCategoryTab(&canvas.cdc(), scene.pTab, c.bActive));
        EXPECT_EQ(c.nImage, FrameOf(c.nStrip, canvas.Pixel(10, 5)));
        // The tab reaches one pixel below its rectangle; nothing right of it
        // without a separator opacity.
        EXPECT_EQ(c.nImage, FrameOf(c.nStrip, canvas.Pixel(10, 10)));
        EXPECT_EQ(kBodySentinel, canvas.Pixel(10, 11));
        EXPECT_EQ(kBodySentinel, canvas.Pixel(20, 5));
    }
}

// A context category's tab draws from its colour's set; active and hot it
// takes the orange set's image 4, whatever its own colour.
TEST_F(RibbonBody2007, ContextTabsTakeTheirSetAndHotActiveOnesTheOrangeSet) {
    struct Case {
        const char* pszName;
        BOOL bActive, bHot;
        int nStrip, nImage;
        COLORREF clrText;
    };
    const Case cases[] = {
        {"normal", FALSE, FALSE, kRedTab, 0, RGB(7, 0, 0)},
        {"hot", FALSE, TRUE, kRedTab, 1, RGB(8, 0, 0)},
        {"active", TRUE, FALSE, kRedTab, 3, RGB(9, 0, 0)},
        {"active and hot", TRUE, TRUE, kOrangeTab, 4, RGB(9, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        RibbonScene scene;
        scene.pCategory->SetContextColor(1);  // red
        scene.pTab->SetHighlighted(c.bHot);
        DibCanvas canvas(24, 14, kBodySentinel);
        EXPECT_EQ(c.clrText, m_look.OnDrawRibbonCategoryTab(&canvas.cdc(), scene.pTab, c.bActive));
        EXPECT_EQ(c.nImage, FrameOf(c.nStrip, canvas.Pixel(10, 5)));
    }
}

// The separator right of a tab: alpha opacity * 255 / 100, 255 from 100
// percent up; drawn over the one-pixel column right of the tab (which,
// in a style of type 20, starts a pixel further right).
TEST_F(RibbonBody2007, TabSeparatorOpacity) {
    const struct {
        int nOpacity;
        BYTE alpha;
    } alphas[] = {{40, 102}, {150, 255}, {100, 255}, {50, 127}, {1, 2}, {0, 0}};
    for (const auto& a : alphas) {
        SCOPED_TRACE(a.nOpacity);
        EXPECT_EQ(a.alpha, CQelPVisualManager2007::GetRibbonTabSeparatorAlpha(a.nOpacity));
    }

    RibbonScene scene;
    scene.bar.SetTabSeparatorOpacity(40);
    DibCanvas canvas(24, 14, RGB(0, 0, 0));
    m_look.OnDrawRibbonCategoryTab(&canvas.cdc(), scene.pTab, FALSE);
    // 40 % of the separator's colour over black.
    const COLORREF clrSep = FixtureRow(kTabSeparator, 0);
    const COLORREF clr = canvas.Pixel(20, 5);
    EXPECT_NEAR(GetRValue(clrSep) * 102 / 255, GetRValue(clr), 1);
    EXPECT_NEAR(GetGValue(clrSep) * 102 / 255, GetGValue(clr), 1);
    EXPECT_NEAR(GetBValue(clrSep) * 102 / 255, GetBValue(clr), 1);
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(21, 5));
    // The fixture's type is 20: the tab gives its first column to the
    // separator of the tab before it.
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(0, 5));
    EXPECT_EQ(0, FrameOf(kCategoryTab, canvas.Pixel(1, 5)));
}

// The category's background is "CATEGORY"/"BACK" image 0, a context
// category's its colour's "CAT_BACK".
TEST_F(RibbonBody2007, CategoryBackgroundPlainAndContext) {
    for (int nColor : {0, 1}) {
        SCOPED_TRACE(nColor);
        RibbonScene scene;
        scene.pCategory->SetContextColor(nColor);
        DibCanvas canvas(40, 30, kBodySentinel);
        m_look.OnDrawRibbonCategory(&canvas.cdc(), scene.pCategory, CRect(0, 0, 40, 30));
        EXPECT_EQ(0, canvas.Count(kBodySentinel));
        EXPECT_EQ(0, FrameOf(nColor == 0 ? kCategoryBack : kRedBack, canvas.Pixel(20, 15)));
    }
}

// A category asking for a plain background, context or not, is the toolbar
// gradient from its dark to its light colour, no background image.
TEST_F(RibbonBody2007, PlainBackgroundCategoryIsTheToolbarGradient) {
    for (int nColor : {0, 1}) {
        SCOPED_TRACE(nColor);
        RibbonScene scene;
        scene.pCategory->SetContextColor(nColor);
        scene.pCategory->SetPlainBackground();
        const CRect rect(0, 0, 40, 30);
        DibCanvas canvas(40, 30, kBodySentinel), expected(40, 30, kBodySentinel);
        m_look.OnDrawRibbonCategory(&canvas.cdc(), scene.pCategory, rect);
        CQelPDrawManager(expected.cdc())
            .FillGradient(rect, m_look.clrToolBarGradientDark, m_look.clrToolBarGradientLight, TRUE);
        EXPECT_TRUE(canvas.SameColors(expected));
        EXPECT_EQ(-1, FrameOf(nColor == 0 ? kCategoryBack : kRedBack, canvas.Pixel(20, 15)));
    }
}

// A context category shown in a popup (a minimized ribbon's) takes the plain
// background when its ribbon bar suppresses context colours; on the bar
// itself it keeps its colour's background.
TEST_F(RibbonBody2007, ContextColourSuppressedInThePopupOfItsBar) {
    for (BOOL bSuppressed : {FALSE, TRUE}) {
        SCOPED_TRACE(bSuppressed);
        RibbonScene scene;
        scene.pCategory->SetContextColor(1);
        scene.bar.SetContextColorSuppressed(bSuppressed);
        CQelPRibbonPanelMenuBar popup(scene.pCategory, CSize(40, 30));
        ASSERT_NE(nullptr, popup.GetCategory());
        ASSERT_EQ(&popup, popup.GetCategory()->GetParentMenuBar());
        DibCanvas shown(40, 30, kBodySentinel);
        m_look.OnDrawRibbonCategory(&shown.cdc(), popup.GetCategory(), CRect(0, 0, 40, 30));
        EXPECT_EQ(0, FrameOf(bSuppressed ? kCategoryBack : kRedBack, shown.Pixel(20, 15)));
        DibCanvas onBar(40, 30, kBodySentinel);
        m_look.OnDrawRibbonCategory(&onBar.cdc(), scene.pCategory, CRect(0, 0, 40, 30));
        EXPECT_EQ(0, FrameOf(kRedBack, onBar.Pixel(20, 15)));
    }
}

// A panel of a context category takes the context panel images (none in
// this style) and colours, unless its ribbon bar suppresses context colours:
// then the plain panel's image and "PANEL" text colour.
TEST_F(RibbonBody2007, ContextPanelPlainWhenItsBarSuppressesContextColours) {
    for (BOOL bSuppressed : {FALSE, TRUE}) {
        SCOPED_TRACE(bSuppressed);
        RibbonScene scene;
        scene.pCategory->SetContextColor(1);
        scene.bar.SetContextColorSuppressed(bSuppressed);
        CQelPRibbonPanel* pPanel = scene.pCategory->AddPanel(_T("Clipboard"));
        ASSERT_EQ(&scene.bar, pPanel->GetParentRibbonBar());
        DibCanvas canvas(40, 30, kBodySentinel);
        const COLORREF clrText =
            m_look.OnDrawRibbonPanel(&canvas.cdc(), pPanel, CRect(0, 0, 40, 30), CRect(0, 22, 40, 30));
        if (bSuppressed) {
            EXPECT_EQ(RGB(13, 0, 0), clrText);
            EXPECT_EQ(0, FrameOf(kPanelTop, canvas.Pixel(20, 5)));
        } else {
            EXPECT_EQ(m_look.m_RibbonContextPanelText.clrNormal, clrText);
            EXPECT_EQ(0, canvas.CountOther(kBodySentinel));
        }
    }
}

// A context caption whose colour set has neither caption image nor caption
// colour draws nothing and answers QelNoColor: the caption keeps the DC's
// text colour.
TEST_F(RibbonBody2007, ContextCaptionWithoutImageOrColourDrawsNothing) {
    m_look.m_ContextColors[0].m_clrCaptionText = QelNoColor;
    RibbonScene scene;
    DibCanvas canvas(40, 30, kBodySentinel);
    EXPECT_EQ(QelNoColor, m_look.OnDrawRibbonContextCategoryTab(&canvas.cdc(), scene.pTab, CRect(0, 0, 40, 10), 1));
    EXPECT_EQ(0, canvas.CountOther(kBodySentinel));
}

// Without "BOTTOM", "TOP" covers the whole panel, caption included; image 1
// when highlighted. A collapsed panel draws nothing. The text colour is
// "PANEL"'s normal or highlighted one.
TEST_F(RibbonBody2007, PanelWithoutBottomIsTopOverTheWholePanel) {
    for (BOOL bHighlighted : {FALSE, TRUE}) {
        SCOPED_TRACE(bHighlighted);
        RibbonScene scene;
        CQelPRibbonPanel* pPanel = scene.pCategory->AddPanel(_T("Clipboard"));
        if (bHighlighted) pPanel->Highlight(TRUE, CPoint(5, 5));
        ASSERT_EQ(bHighlighted, pPanel->IsPanelHighlighted());
        DibCanvas canvas(40, 30, kBodySentinel);
        EXPECT_EQ(bHighlighted ? RGB(14, 0, 0) : RGB(13, 0, 0),
                  m_look.OnDrawRibbonPanel(&canvas.cdc(), pPanel, CRect(0, 0, 40, 30), CRect(0, 22, 40, 30)));
        EXPECT_EQ(0, canvas.Count(kBodySentinel));
        EXPECT_EQ(bHighlighted ? 1 : 0, FrameOf(kPanelTop, canvas.Pixel(20, 5)));
        EXPECT_EQ(bHighlighted ? 1 : 0, FrameOf(kPanelTop, canvas.Pixel(20, 27)));
    }
    RibbonScene scene;
    CQelPRibbonPanel* pPanel = scene.pCategory->AddPanel(_T("Clipboard"));
    pPanel->GetDefaultButton().SetRect(CRect(0, 0, 30, 60));
    ASSERT_TRUE(pPanel->IsCollapsed());
    DibCanvas canvas(40, 30, kBodySentinel);
    m_look.OnDrawRibbonPanel(&canvas.cdc(), pPanel, CRect(0, 0, 40, 30), CRect(0, 22, 40, 30));
    EXPECT_EQ(0, canvas.CountOther(kBodySentinel));
}

// The launch button: 0 normal, 1 hot, 2 pressed and hot, disabled 0 (the
// strip of icons has fewer than four); in a style of type 20 one pixel
// smaller at the right and bottom.
TEST_F(RibbonBody2007, LaunchButtonImages) {
    struct Case {
        BOOL bHot, bPressed, bDisabled, bFocused;
        int nImage;
    };
    const Case cases[] = {{FALSE, FALSE, FALSE, FALSE, 0}, {TRUE, FALSE, FALSE, FALSE, 1},
                          {TRUE, TRUE, FALSE, FALSE, 2},   {FALSE, FALSE, FALSE, TRUE, 1},
                          {FALSE, TRUE, FALSE, FALSE, 0},  {TRUE, FALSE, TRUE, FALSE, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "hot " << c.bHot << " pressed " << c.bPressed << " disabled "
                                          << c.bDisabled << " focused " << c.bFocused);
        RibbonScene scene;
        CQelPRibbonPanel* pPanel = scene.pCategory->AddPanel(_T("Clipboard"));
        CQelPRibbonLaunchButton& launch = pPanel->GetLaunchButton();
        launch.SetRect(CRect(0, 0, 10, 10));
        launch.SetHighlighted(c.bHot);
        launch.SetPressed(c.bPressed);
        launch.SetDisabled(c.bDisabled);
        launch.SetFocusedFlag(c.bFocused);
        DibCanvas canvas(12, 12, kBodySentinel);
        m_look.OnDrawRibbonLaunchButton(&canvas.cdc(), &launch, pPanel);
        EXPECT_EQ(c.nImage, FrameOf(kLaunchButton, canvas.Pixel(5, 5)));
        EXPECT_EQ(c.nImage, FrameOf(kLaunchButton, canvas.Pixel(8, 8)));
        EXPECT_EQ(kBodySentinel, canvas.Pixel(9, 5));
        EXPECT_EQ(kBodySentinel, canvas.Pixel(5, 9));
    }
}

// The plain bar fill: the toolbar gradient, a bottom-line column one pixel
// inside the right edge, and "PANEL"/"TextNormal".
TEST_F(RibbonBody2007, PlainBarFillAndItsTextColour) {
    DibCanvas canvas(20, 20, kBodySentinel);
    EXPECT_EQ(RGB(13, 0, 0), m_look.OnFillRibbonBackground(&canvas.cdc(), NULL, CRect(0, 0, 20, 20)));
    EXPECT_EQ(RGB(13, 0, 0), m_look.GetRibbonTextColor());
    EXPECT_EQ(0, canvas.Count(kBodySentinel));
    for (int y : {0, 10, 19}) EXPECT_EQ(m_look.clrToolBarBottomLine, canvas.Pixel(19, y));
    // The gradient runs along the height between the toolbar's dark and light
    // colours.
    const COLORREF clrTop = canvas.Pixel(5, 0), clrBottom = canvas.Pixel(5, 19);
    const COLORREF clrDark = m_look.clrToolBarGradientDark, clrLight = m_look.clrToolBarGradientLight;
    EXPECT_TRUE((NearColor(clrTop, clrLight, 6) && NearColor(clrBottom, clrDark, 6)) ||
                (NearColor(clrTop, clrDark, 6) && NearColor(clrBottom, clrLight, 6)))
        << clrTop << " " << clrBottom;
    EXPECT_EQ(canvas.Pixel(2, 10), canvas.Pixel(12, 10));
}

// The scroll buttons' arrows: the left button points left (glyph 17), the
// right one right (14), exchanged in a right-to-left layout; a category
// scrolling vertically points the upper button up (24) and the lower one
// down (13), in a right-to-left layout too: exchanged there, the button that
// scrolls down would show an up arrow. The fixture has no page button
// images, so only the arrow is drawn.
TEST_F(RibbonBody2007, CategoryScrollArrowsByDirection) {
    struct Case {
        BOOL bLeft, bVert, bRTL;
        int nGlyph;
    } const cases[] = {
        {TRUE, FALSE, FALSE, CQelPMenuImages::IdArrowLeftLarge},
        {FALSE, FALSE, FALSE, CQelPMenuImages::IdArrowRightLarge},
        {TRUE, TRUE, FALSE, CQelPMenuImages::IdArrowUpLarge},
        {FALSE, TRUE, FALSE, CQelPMenuImages::IdArrowDownLarge},
        {TRUE, FALSE, TRUE, CQelPMenuImages::IdArrowRightLarge},
        {TRUE, TRUE, TRUE, CQelPMenuImages::IdArrowUpLarge},
    };
    const CRect rect(0, 0, 20, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.bLeft ? "first" : "second") << (c.bVert ? ", vertical" : "")
                                        << (c.bRTL ? ", right to left" : ""));
        CQelPRibbonCategoryScroll scroll;
        scroll.SetRect(rect);
        scroll.SetLeftScroll(c.bLeft);
        scroll.SetVertical(c.bVert);
        DibCanvas own(20, 20, kBodySentinel), expected(20, 20, kBodySentinel);
        if (c.bRTL) {
            own.cdc().SetLayout(LAYOUT_RTL);
            expected.cdc().SetLayout(LAYOUT_RTL);
        }
        m_look.OnDrawRibbonCategoryScroll(&own.cdc(), &scroll);
        CQelPMenuImages::DrawCentered(&expected.cdc(), c.nGlyph, rect, CQelPMenuImages::ImageBlack);
        EXPECT_GT(own.CountOther(kBodySentinel), 0);
        EXPECT_TRUE(own.SameColors(expected));
    }
}

// Outside the bitmap look every override of the ribbon body draws and
// answers as the inherited look.
TEST(RibbonBody2007Fallback, OutsideTheBitmapLookTheInheritedDrawing) {
    RibbonScene scene;
    scene.pTab->SetHighlighted(TRUE);
    CQelPRibbonPanel* pPanel = scene.pCategory->AddPanel(_T("Clipboard"));
    pPanel->GetLaunchButton().SetRect(CRect(4, 4, 14, 14));
    struct Row {
        const char* pszName;
        std::function<COLORREF(CQelPVisualManager2003&, CDC*, BOOL)> draw;
    };
    const Row rows[] = {
        {"category",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawRibbonCategory(pDC, scene.pCategory, CRect(0, 0, 20, 20))
                  : look.CQelPVisualManager2003::OnDrawRibbonCategory(pDC, scene.pCategory, CRect(0, 0, 20, 20));
             return QelNoColor;
         }},
        {"category tab",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             return bOwn ? look.OnDrawRibbonCategoryTab(pDC, scene.pTab, TRUE)
                         : look.CQelPVisualManager2003::OnDrawRibbonCategoryTab(pDC, scene.pTab, TRUE);
         }},
        {"category scroll",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             CQelPBaseRibbonElement* pScroll = &scene.pCategory->GetScrollLeft();
             pScroll->SetRect(CRect(0, 0, 12, 20));
             bOwn ? look.OnDrawRibbonCategoryScroll(pDC, pScroll)
                  : look.CQelPVisualManagerXP::OnDrawRibbonCategoryScroll(pDC, pScroll);
             return QelNoColor;
         }},
        {"panel",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             return bOwn ? look.OnDrawRibbonPanel(pDC, pPanel, CRect(0, 0, 20, 20), CRect(0, 14, 20, 20))
                         : look.CQelPVisualManagerXP::OnDrawRibbonPanel(pDC, pPanel, CRect(0, 0, 20, 20),
                                                                        CRect(0, 14, 20, 20));
         }},
        {"panel caption",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawRibbonPanelCaption(pDC, pPanel, CRect(0, 10, 20, 20))
                  : look.CQelPVisualManager2003::OnDrawRibbonPanelCaption(pDC, pPanel, CRect(0, 10, 20, 20));
             return QelNoColor;
         }},
        {"launch button",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             bOwn ? look.OnDrawRibbonLaunchButton(pDC, &pPanel->GetLaunchButton(), pPanel)
                  : look.CQelPVisualManager2003::OnDrawRibbonLaunchButton(pDC, &pPanel->GetLaunchButton(), pPanel);
             return QelNoColor;
         }},
        {"plain bar fill",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             return bOwn ? look.OnFillRibbonBackground(pDC, NULL, CRect(0, 0, 20, 20))
                         : look.CQelPVisualManager2003::OnFillRibbonBackground(pDC, NULL, CRect(0, 0, 20, 20));
         }},
        {"ribbon text colour",
         [&](CQelPVisualManager2003& look, CDC*, BOOL bOwn) {
             return bOwn ? look.GetRibbonTextColor() : look.CQelPVisualManager2003::GetRibbonTextColor();
         }},
        {"grid group line",
         [&](CQelPVisualManager2003& look, CDC* pDC, BOOL bOwn) {
             return bOwn ? look.OnDrawGridGroupLine(pDC, 2, 18, 10)
                         : look.CQelPVisualManager2003::OnDrawGridGroupLine(pDC, 2, 18, 10);
         }},
    };

    ExpectInheritedDrawingOutsideBitmapLook(rows, L"FIX_RIBBON", kBodySentinel);
}
