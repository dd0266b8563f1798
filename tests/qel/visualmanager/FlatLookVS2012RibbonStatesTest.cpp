// The VS2012 look's category tabs and ribbon buttons by their states: the
// tab separator's shade from the bar's separator weight, the selected and the
// focused tab's fill and outline; a plain ribbon button's fill and answer
// while lit, pressed, open, focused or checked.
#include "CQelPDrawManager.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCaptionButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonTab.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelGlobalData.h"

using namespace flatlook;

namespace {

const CRect kTab(10, 10, 60, 34);

// A ribbon (no window) with one category whose tab stands at kTab.
struct OneTabRibbon {
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pCategory = NULL;
    OneTabRibbon() {
        pCategory = bar.AddCategory(_T("Home"));
        pCategory->GetTab().SetRect(kTab);
    }
};

class StateButton : public CQelPRibbonButton {
public:
    StateButton() : CQelPRibbonButton(1, _T("")) {}
    using CQelPBaseRibbonElement::m_bIsDroppedDown;
};

}  // namespace

class FlatLookVS2012RibbonStates : public FlatLookTest {
protected:
    CQelPVisualManagerVS2012* InstallStyle(int nStyle) {
        CQelPVisualManagerVS2012::m_Style = nStyle;
        return static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    }
    void TearDown() override {
        CQelPVisualManagerVS2012::m_Style = 0;
        FlatLookTest::TearDown();
    }
};

// With a positive separator weight v the tab gets a line down its right edge
// minus one, from 3 pixels below its top to its bottom: the theme text scaled
// by v / 2 + 50 per cent (at most 150) in the dark style, else the face
// scaled by 100 - v / 2 (at least 10); no line without a weight.
TEST_F(FlatLookVS2012RibbonStates, CategoryTabSeparatorShadeFollowsTheWeight) {
    const struct {
        const char* name;
        int nStyle, nWeight, nPercent;  // nPercent 0: no line
    } cases[] = {
        {"light, no weight", 0, 0, 0}, {"light, 40", 0, 40, 80},   {"light, 250", 0, 250, 10},
        {"dark, 40", 1, 40, 70},       {"dark, 300", 1, 300, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPVisualManagerVS2012* pLook = InstallStyle(c.nStyle);
        ASSERT_TRUE(pLook != NULL);
        OneTabRibbon ribbon;
        ribbon.bar.SetTabSeparatorOpacity(c.nWeight);
        DibCanvas canvas(80, 50, kUntouched);
        // An idle tab draws nothing but the separator.
        pLook->OnDrawRibbonCategoryTab(&canvas.cdc(), &ribbon.pCategory->GetTab(), FALSE);
        if (c.nPercent == 0) {
            EXPECT_EQ(0, canvas.CountOther(kUntouched));
            continue;
        }
        const COLORREF clrBase = c.nStyle == 1 ? g_QelGlobalData.clrThemeText : g_QelGlobalData.clrThemeFace;
        const COLORREF clrLine = CQelPDrawManager::ScaleColorPercent(clrBase, c.nPercent);
        EXPECT_RGB(clrLine, canvas.Pixel(kTab.right - 1, kTab.top + 3));
        EXPECT_RGB(clrLine, canvas.Pixel(kTab.right - 1, kTab.bottom - 1));
        EXPECT_RGB(kUntouched, canvas.Pixel(kTab.right - 1, kTab.top + 2));
        EXPECT_EQ(kTab.Height() - 3, canvas.CountOther(kUntouched));
    }
}

// A selected tab is filled in the category colour up to its right edge less
// 2 and outlined on its left, top and right in the separator colour; a
// focused one is filled one pixel taller through the highlighted-area fill
// with the highlight brush and outlined in the pressed highlight. Both answer
// the accent's text colour.
TEST_F(FlatLookVS2012RibbonStates, SelectedAndFocusedTabs) {
    CQelPVisualManagerVS2012* pLook = InstallStyle(0);
    ASSERT_TRUE(pLook != NULL);
    CRect rectIn = kTab;
    rectIn.right -= 2;
    {
        OneTabRibbon ribbon;
        DibCanvas canvas(80, 50, kUntouched);
        EXPECT_RGB(pLook->m_clrAccentText,
                   pLook->OnDrawRibbonCategoryTab(&canvas.cdc(), &ribbon.pCategory->GetTab(), TRUE));
        EXPECT_RGB(pLook->m_clrRibbonCategoryBack, canvas.Pixel(30, 20));
        EXPECT_RGB(pLook->clrSeparator, canvas.Pixel(rectIn.left, 20)) << "left side";
        EXPECT_RGB(pLook->clrSeparator, canvas.Pixel(30, rectIn.top)) << "top";
        EXPECT_RGB(pLook->clrSeparator, canvas.Pixel(rectIn.right - 1, 20)) << "right side, right - 2";
        EXPECT_RGB(kUntouched, canvas.Pixel(rectIn.right, 20));
        EXPECT_RGB(kUntouched, canvas.Pixel(30, kTab.bottom));
    }
    {
        OneTabRibbon ribbon;
        CQelPRibbonTab& tab = ribbon.pCategory->GetTab();
        tab.SetFocusedFlag(TRUE);
        DibCanvas canvas(80, 50, kUntouched);
        EXPECT_RGB(pLook->m_clrAccentText, pLook->OnDrawRibbonCategoryTab(&canvas.cdc(), &tab, FALSE));
        DibCanvas fill(80, 50, kUntouched);
        CRect rectFill = rectIn;
        rectFill.bottom++;
        pLook->OnFillHighlightedArea(&fill.cdc(), rectFill, &pLook->brHighlight, NULL);
        EXPECT_RGB(fill.Pixel(30, 20), canvas.Pixel(30, 20));
        EXPECT_RGB(fill.Pixel(30, kTab.bottom), canvas.Pixel(30, kTab.bottom)) << "one pixel taller";
        EXPECT_NE(flatlook::Rgb(kUntouched), flatlook::Rgb(canvas.Pixel(30, kTab.bottom)));
        EXPECT_RGB(pLook->clrHighlightPressed, canvas.Pixel(rectIn.left, 20));
        EXPECT_RGB(pLook->clrHighlightPressed, canvas.Pixel(30, rectIn.top));
        EXPECT_RGB(pLook->clrHighlightPressed, canvas.Pixel(rectIn.right - 1, 20));
    }
}

// A plain ribbon button (no menu part) at rest is not filled; lit or focused
// it takes the highlighted-area fill with the highlight brush, pressed or
// open the pressed brush (and answers the text on the accent), checked and
// not lit the checked brush.
TEST_F(FlatLookVS2012RibbonStates, PlainButtonFillByState) {
    CQelPVisualManagerVS2012* pLook = InstallStyle(0);
    ASSERT_TRUE(pLook != NULL);
    const COLORREF kOnAccent = pLook->m_clrTextOnAccent;
    const struct {
        const char* name;
        BOOL bHighlighted, bPressed, bDropped, bFocused, bChecked;
        CBrush* pBrush;  // NULL: nothing filled
        COLORREF clrAnswer;
    } cases[] = {
        {"at rest", FALSE, FALSE, FALSE, FALSE, FALSE, NULL, QelNoColor},
        {"lit", TRUE, FALSE, FALSE, FALSE, FALSE, &pLook->brHighlight, QelNoColor},
        {"focused", FALSE, FALSE, FALSE, TRUE, FALSE, &pLook->brHighlight, QelNoColor},
        {"lit and pressed", TRUE, TRUE, FALSE, FALSE, FALSE, &pLook->brHighlightPressed, kOnAccent},
        // An open button that is not lit keeps the pressed fill: counted at
        // rest, it would lose every mark of the open menu's owner as soon as
        // the mouse moves into the menu.
        {"open", FALSE, FALSE, TRUE, FALSE, FALSE, &pLook->brHighlightPressed, kOnAccent},
        {"checked", FALSE, FALSE, FALSE, FALSE, TRUE, &pLook->brHighlightChecked, QelNoColor},
    };
    const CRect rect(4, 4, 40, 26);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StateButton button;
        button.SetRect(rect);
        button.SetHighlighted(c.bHighlighted);
        button.SetPressed(c.bPressed);
        button.m_bIsDroppedDown = c.bDropped;
        button.SetFocusedFlag(c.bFocused);
        button.SetChecked(c.bChecked);
        DibCanvas canvas(44, 30, kUntouched);
        EXPECT_RGB(c.clrAnswer, pLook->OnFillRibbonButton(&canvas.cdc(), &button));
        DibCanvas expected(44, 30, kUntouched);
        if (c.pBrush != NULL) {
            pLook->OnFillHighlightedArea(&expected.cdc(), rect, c.pBrush, NULL);
            EXPECT_GT(expected.CountOther(kUntouched), 0);
        }
        EXPECT_TRUE(canvas.SameColors(expected));
    }
}

// A caption button at rest fills nothing; it answers white when it keeps its
// own colours (it stands on a coloured band), else no colour.
TEST_F(FlatLookVS2012RibbonStates, ACaptionButtonAtRestKeepingItsColoursAnswersWhite) {
    CQelPVisualManagerVS2012* pLook = InstallStyle(0);
    ASSERT_TRUE(pLook != NULL);
    for (BOOL bOwn : {FALSE, TRUE}) {
        SCOPED_TRACE(bOwn ? "own colours" : "plain");
        CQelPRibbonCaptionButton button(SC_CLOSE);
        button.SetRect(CRect(4, 4, 30, 24));
        button.SetOwnColors(bOwn);
        DibCanvas canvas(34, 28, kUntouched);
        EXPECT_RGB(bOwn ? RGB(255, 255, 255) : QelNoColor, pLook->OnFillRibbonButton(&canvas.cdc(), &button));
        EXPECT_EQ(34 * 28, canvas.Count(kUntouched));
    }
}
