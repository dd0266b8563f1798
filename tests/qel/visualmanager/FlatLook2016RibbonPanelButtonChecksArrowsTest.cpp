// The 2016 look's ribbon in the colourful, dark-grey and black styles: the
// default panel button (its fill by state, its image box by style and lit
// state, a quick access copy left to the button fill), context tabs on the
// caption band by style, check colours by style, place and state, and the
// variant of a menu arrow.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonDefaultPanelButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPRibbonTab.h"
#include "CQelPVisualManager2013.h"
#include "CQelPVisualManager2016.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelGlobalData.h"
#include "QelLookStyles.h"

using namespace flatlook;

namespace {

const COLORREF kPbBack = RGB(1, 2, 3);

// A default panel button whose states the test sets.
class PbDefaultButton : public CQelPRibbonDefaultPanelButton {
public:
    using CQelPBaseRibbonElement::m_bIsDroppedDown;
    using CQelPBaseRibbonElement::m_bIsFocused;
    using CQelPBaseRibbonElement::m_bIsHighlighted;
};

// A ribbon button whose states, image set and panel the test sets.
class PbArrowButton : public CQelPRibbonButton {
public:
    PbArrowButton() : CQelPRibbonButton(1, _T("")) {}
    using CQelPBaseRibbonElement::m_bIsDisabled;
    BOOL IsDrawImageAsIcon() const override { return m_bAlternativeImages; }
    CQelPRibbonPanel* GetParentPanel() const override { return m_pPbPanel; }
    BOOL m_bAlternativeImages = FALSE;
    CQelPRibbonPanel* m_pPbPanel = NULL;
};

bool PbSamePixels(const DibCanvas& a, const DibCanvas& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
}

int PbCount(const DibCanvas& canvas, COLORREF clr) {
    int n = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) n += canvas.Pixel(x, y) == clr ? 1 : 0;
    return n;
}

}  // namespace

// The button less its right pixel: its shade when open, 103 % of it while
// hot or focused, nothing at rest; the shade is the shadow in the colourful
// style and the light colour in the others. The image box (10 pixels down,
// centred, 5 around) lighter only while hot or open, framed by style.
TEST_F(FlatLookTest, The2016DefaultPanelButtonByStyleAndState) {
    enum State { Rest, Hot, Focused, Open };
    for (int nStyle : {0, 1, 3}) {
        for (State state : {Rest, Hot, Focused, Open}) {
            SCOPED_TRACE(testing::Message() << "style " << nStyle << ", state " << state);
            CQelPVisualManager2016* pLook = SelectTheme2016(nStyle);
            ASSERT_TRUE(pLook != NULL);
            const QelGlobalData& gd = g_QelGlobalData;
            const COLORREF clrShade = nStyle == 0 ? gd.clrThemeShadow : gd.clrThemeLight;
            const bool bLit = state == Hot || state == Open;
            COLORREF clrBox, clrFrame;
            if (nStyle == 0) {
                clrBox = bLit ? gd.clrThemeLight : gd.clrThemeHilite;
                clrFrame = pLook->clrMenuBorder;
            } else if (nStyle == 3) {
                clrBox = bLit ? pLook->m_clrControlBack : pLook->m_clrDlgBack;
                clrFrame = pLook->clrMenuBorder;
            } else {
                clrBox = bLit ? CQelPDrawManager::LightenColor(gd.clrThemeLight, 0.1) : gd.clrThemeHilite;
                clrFrame = gd.clrThemeShadow;
            }
            ASSERT_NE(clrShade, CQelPDrawManager::ScaleColorPercent(clrShade, 103));

            PbDefaultButton button;
            button.SetRect(CRect(0, 0, 60, 80));
            button.m_bIsHighlighted = state == Hot;
            button.m_bIsFocused = state == Focused;
            button.m_bIsDroppedDown = state == Open;
            const CSize sizeImage = button.GetImageSize(FALSE);
            const CRect rectBox(30 - sizeImage.cx / 2 - 5, 5, 30 - sizeImage.cx / 2 + sizeImage.cx + 5,
                                10 + sizeImage.cy + 5);
            DibCanvas canvas(60, 80, kPbBack);
            pLook->OnDrawRibbonDefaultPanelButton(&canvas.cdc(), &button);
            const COLORREF clrButton = state == Rest   ? kPbBack
                                       : state == Open ? clrShade
                                                       : CQelPDrawManager::ScaleColorPercent(clrShade, 103);
            EXPECT_RGB(clrButton, canvas.Pixel(1, 78));
            EXPECT_RGB(clrButton, canvas.Pixel(58, 1));
            EXPECT_RGB(kPbBack, canvas.Pixel(59, 78)) << "the right pixel left out";
            EXPECT_RGB(clrBox, canvas.Pixel(rectBox.left + 1, rectBox.top + 1));
            EXPECT_RGB(clrBox, canvas.Pixel(rectBox.right - 2, rectBox.bottom - 2));
            EXPECT_RGB(clrFrame, canvas.Pixel(rectBox.left, rectBox.top + 2));
            EXPECT_RGB(clrFrame, canvas.Pixel(rectBox.right - 1, rectBox.bottom - 3));
            EXPECT_RGB(clrFrame, canvas.Pixel(rectBox.left + 3, rectBox.top));
            EXPECT_RGB(clrFrame, canvas.Pixel(rectBox.left + 3, rectBox.bottom - 1));
            EXPECT_RGB(clrButton, canvas.Pixel(rectBox.left - 1, rectBox.top + 2)) << "the box no wider";
            EXPECT_RGB(clrButton, canvas.Pixel(rectBox.left + 3, rectBox.bottom)) << "the box no taller";
        }
    }
}

// A quick access copy is filled as a ribbon button (the whole rectangle in
// the caption button's hot shade while hot) and gets no image box.
TEST_F(FlatLookTest, The2016DefaultPanelButtonOnTheQuickAccessToolbar) {
    CQelPVisualManager2016* pLook = SelectTheme2016(0);
    ASSERT_TRUE(pLook != NULL);
    PbDefaultButton button;
    button.SetRect(CRect(0, 0, 60, 80));
    button.SetQuickAccessMode(TRUE);
    button.m_bIsHighlighted = TRUE;
    DibCanvas canvas(60, 80, kPbBack);
    pLook->OnDrawRibbonDefaultPanelButton(&canvas.cdc(), &button);
    EXPECT_RGB(pLook->m_clrCaptionButtonHot, canvas.Pixel(59, 78)) << "the whole rectangle";
    EXPECT_RGB(pLook->m_clrCaptionButtonHot, canvas.Pixel(1, 1));
    EXPECT_EQ(0, PbCount(canvas, pLook->clrMenuBorder)) << "no image box frame";
}

// A context tab: from the caption's top down to the tab row's bottom in the
// dialog colour (black style) or the caption band darkened by 10 %; a band
// ScaleByDPI(4) high in the context colour lightened by 10 %, which is the
// answer. The white style keeps the 2013 drawing.
TEST_F(FlatLookTest, The2016ContextTabsByStyle) {
    for (int nStyle : {0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "style " << nStyle);
        CQelPVisualManager2016* pLook = SelectTheme2016(nStyle);
        ASSERT_TRUE(pLook != NULL);
        CQelPRibbonBar bar;
        CQelPRibbonCategory* pCategory = bar.AddCategory(_T("Home"));
        CQelPRibbonTab& tab = pCategory->GetTab();
        const int cyTabRow = bar.GetTabRowHeight();
        ASSERT_GT(cyTabRow, 0);
        const CRect rect(10, 0, 60, 20);
        DibCanvas drawn(80, 20 + cyTabRow + 10, kPbBack);
        const COLORREF clrAnswer = pLook->OnDrawRibbonContextCategoryTab(&drawn.cdc(), &tab, rect, 1);
        if (nStyle == 2) {
            DibCanvas expected(80, 20 + cyTabRow + 10, kPbBack);
            const COLORREF clrOld =
                pLook->CQelPVisualManager2013::OnDrawRibbonContextCategoryTab(&expected.cdc(), &tab, rect, 1);
            EXPECT_RGB(clrOld, clrAnswer);
            EXPECT_TRUE(PbSamePixels(expected, drawn));
            continue;
        }
        const COLORREF clrContext = pLook->GetRibbonContextCategoryColor(1);
        const COLORREF clrBand = CQelPDrawManager::LightenColor(clrContext, 0.1);
        const COLORREF clrFill =
            nStyle == 3 ? pLook->m_clrDlgBack : CQelPDrawManager::DarkenColor(pLook->m_clrCaptionBack, 0.1);
        ASSERT_NE(clrBand, clrFill);
        const int cyBand = g_QelGlobalUtils.ScaleByDPI(4);
        EXPECT_RGB(clrBand, clrAnswer);
        EXPECT_RGB(clrBand, drawn.Pixel(10, 0));
        EXPECT_RGB(clrBand, drawn.Pixel(59, cyBand - 1));
        EXPECT_RGB(clrFill, drawn.Pixel(10, cyBand));
        EXPECT_RGB(clrFill, drawn.Pixel(59, 20 + cyTabRow - 1));
        EXPECT_RGB(kPbBack, drawn.Pixel(30, 20 + cyTabRow));
        EXPECT_RGB(kPbBack, drawn.Pixel(9, 5));
        EXPECT_RGB(kPbBack, drawn.Pixel(60, 5));
    }
}

// Check colours after the VS2012 ones: the highlight fill while hot (hot =
// highlighted or pressed); then by place and style: quick access elements
// while ribbon effects are on, status-bar elements, others.
TEST_F(FlatLookTest, The2016CheckColoursByStylePlaceAndState) {
    enum Place { Plain, QuickAccess, QuickAccessNoEffects, StatusBar };
    const COLORREF kKeep = CLR_INVALID;  // the VS2012 output stands
    for (int nStyle : {0, 1, 3}) {
        CQelPVisualManager2016* pLook = SelectTheme2016(nStyle);
        ASSERT_TRUE(pLook != NULL);
        const QelGlobalData& gd = g_QelGlobalData;
        for (Place place : {Plain, QuickAccess, QuickAccessNoEffects, StatusBar}) {
            for (int nHot = 0; nHot < 3; ++nHot) {  // 0 rest, 1 highlighted, 2 pressed
                SCOPED_TRACE(testing::Message() << "style " << nStyle << ", place " << place << ", hot " << nHot);
                const bool bHot = nHot != 0;
                COLORREF clrFrame, clrFill = bHot ? pLook->clrHighlight : kKeep;
                const bool bQuickAccess = place == QuickAccess;
                if (bQuickAccess && nStyle == 0) {
                    clrFrame = bHot ? gd.clrBtnHilite : gd.clrThemeShadow;
                } else if (bQuickAccess) {
                    clrFrame = clrFill = bHot ? pLook->m_clrAccentLight : gd.clrThemeFace;
                } else if (nStyle == 0) {
                    clrFrame = bHot ? gd.clrThemeText : gd.clrThemeDkShadow;
                } else if (nStyle == 3) {
                    clrFrame = clrFill = bHot ? pLook->m_clrAccentText : gd.clrThemeText;
                } else if (place == StatusBar) {
                    clrFrame = clrFill = bHot ? pLook->m_clrAccentLight : gd.clrThemeFace;
                } else {
                    clrFrame = clrFill = bHot ? pLook->m_clrAccent : gd.clrThemeDkShadow;
                }
                CQelPRibbonStatusBar statusBar;
                PbArrowButton element;
                element.SetQuickAccessMode(place == QuickAccess || place == QuickAccessNoEffects);
                if (place == StatusBar) element.SetParentRibbonBar(&statusBar);
                pLook->m_bRibbonEffects = place != QuickAccessNoEffects;
                const BOOL bHighlighted = nHot == 1, bPressed = nHot == 2;
                COLORREF clrOldFrame = kPbBack, clrOldFill = kPbBack;
                pLook->CQelPVisualManager2013::GetRibbonCheckColors(&element, bHighlighted, bPressed, FALSE,
                                                                    clrOldFrame, clrOldFill);
                COLORREF clrGotFrame = kPbBack, clrGotFill = kPbBack;
                pLook->GetRibbonCheckColors(&element, bHighlighted, bPressed, FALSE, clrGotFrame, clrGotFill);
                pLook->m_bRibbonEffects = TRUE;
                EXPECT_RGB(clrFrame, clrGotFrame);
                EXPECT_RGB(clrFill == kKeep ? clrOldFill : clrFill, clrGotFill);
            }
        }
    }
}

// With the status bar's own colour set its elements keep the VS2012 colours.
TEST_F(FlatLookTest, The2016StatusBarChecksKeepTheirColoursWithAStatusBarColour) {
    CQelPVisualManager2016* pLook = SelectTheme2016(1);
    ASSERT_TRUE(pLook != NULL);
    CQelPVisualManagerVS2012::m_clrStatusBar = RGB(10, 120, 30);
    CQelPRibbonStatusBar statusBar;
    PbArrowButton element;
    element.SetParentRibbonBar(&statusBar);
    COLORREF clrOldFrame = kPbBack, clrOldFill = kPbBack, clrFrame = kPbBack, clrFill = kPbBack;
    pLook->CQelPVisualManager2013::GetRibbonCheckColors(&element, TRUE, FALSE, FALSE, clrOldFrame, clrOldFill);
    pLook->GetRibbonCheckColors(&element, TRUE, FALSE, FALSE, clrFrame, clrFill);
    EXPECT_RGB(clrOldFrame, clrFrame);
    EXPECT_RGB(clrOldFill, clrFill);
    EXPECT_NE(Rgb(pLook->m_clrAccentLight), Rgb(clrFill));
}

// A menu arrow's variant: disabled 2 (light grey) in the colourful style, 1
// (grey) in the others; 3 (white) for an element drawing its alternative
// images, a quick access button outside a panel menu while ribbon effects
// are on or in the dark-grey style, or a tab-row element; else 4 (dark grey).
TEST_F(FlatLookTest, The2016MenuArrowVariantByStyleAndPlace) {
    enum Place { Plain, AlternativeImages, QuickAccess, QuickAccessInPanelMenu };
    struct Case {
        int nStyle;
        Place place;
        BOOL bDisabled, bEffects;
        int nVariant;
    } cases[] = {
        {3, Plain, TRUE, TRUE, CQelPMenuImages::ImageGray},
        {1, AlternativeImages, TRUE, TRUE, CQelPMenuImages::ImageGray},
        {0, AlternativeImages, FALSE, TRUE, CQelPMenuImages::ImageWhite},
        {3, AlternativeImages, FALSE, FALSE, CQelPMenuImages::ImageWhite},
        {3, Plain, FALSE, TRUE, CQelPMenuImages::ImageDkGray},
        {0, QuickAccess, FALSE, TRUE, CQelPMenuImages::ImageWhite},
        {0, QuickAccess, FALSE, FALSE, CQelPMenuImages::ImageDkGray},
        {3, QuickAccess, FALSE, FALSE, CQelPMenuImages::ImageDkGray},
        {1, QuickAccess, FALSE, FALSE, CQelPMenuImages::ImageWhite},
        {0, QuickAccessInPanelMenu, FALSE, TRUE, CQelPMenuImages::ImageDkGray},
        {1, QuickAccessInPanelMenu, FALSE, FALSE, CQelPMenuImages::ImageDkGray},
    };
    const CRect rect(0, 0, 16, 16);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.nStyle << ", place " << c.place << ", disabled " << c.bDisabled
                                        << ", effects " << c.bEffects);
        CQelPVisualManager2016* pLook = SelectTheme2016(c.nStyle);
        ASSERT_TRUE(pLook != NULL);
        CQelPRibbonPanel panel(_T("Panel"));
        panel.SetMenuMode(TRUE);
        PbArrowButton button;
        button.m_bIsDisabled = c.bDisabled;
        button.m_bAlternativeImages = c.place == AlternativeImages;
        button.SetQuickAccessMode(c.place == QuickAccess || c.place == QuickAccessInPanelMenu);
        if (c.place == QuickAccessInPanelMenu) button.m_pPbPanel = &panel;
        pLook->m_bRibbonEffects = c.bEffects;
        DibCanvas drawn(16, 16, kPbBack), expected(16, 16, kPbBack);
        pLook->OnDrawRibbonMenuArrow(&drawn.cdc(), &button, CQelPMenuImages::IdArrowDown, rect);
        pLook->m_bRibbonEffects = TRUE;
        CQelPMenuImages::DrawCentered(&expected.cdc(), CQelPMenuImages::IdArrowDown, rect, c.nVariant);
        EXPECT_LT(PbCount(expected, kPbBack), 16 * 16) << "a glyph is drawn";
        EXPECT_TRUE(PbSamePixels(expected, drawn));
    }
}

// The white style keeps the 2013 drawing of the default panel button, the
// check colours and the menu arrow, which differ from the 2016 ones.
TEST_F(FlatLookTest, The2016WhiteStyleKeepsThePanelButtonChecksAndArrowsOf2013) {
    CQelPVisualManager2016* pLook = SelectTheme2016(2);
    ASSERT_TRUE(pLook != NULL);
    PbDefaultButton button;
    button.SetRect(CRect(0, 0, 60, 80));
    button.m_bIsHighlighted = TRUE;
    DibCanvas drawn(60, 80, kPbBack), expected(60, 80, kPbBack);
    pLook->OnDrawRibbonDefaultPanelButton(&drawn.cdc(), &button);
    pLook->CQelPVisualManager2013::OnDrawRibbonDefaultPanelButton(&expected.cdc(), &button);
    EXPECT_TRUE(PbSamePixels(expected, drawn));

    PbArrowButton element;
    element.SetQuickAccessMode(TRUE);
    for (BOOL bHighlighted : {FALSE, TRUE}) {
        COLORREF clrOldFrame = kPbBack, clrOldFill = kPbBack, clrFrame = kPbBack, clrFill = kPbBack;
        pLook->CQelPVisualManager2013::GetRibbonCheckColors(&element, bHighlighted, FALSE, FALSE, clrOldFrame,
                                                            clrOldFill);
        pLook->GetRibbonCheckColors(&element, bHighlighted, FALSE, FALSE, clrFrame, clrFill);
        EXPECT_RGB(clrOldFrame, clrFrame) << bHighlighted;
        EXPECT_RGB(clrOldFill, clrFill) << bHighlighted;
    }

    const CRect rect(0, 0, 16, 16);
    DibCanvas arrow(16, 16, kPbBack), arrow2013(16, 16, kPbBack);
    pLook->OnDrawRibbonMenuArrow(&arrow.cdc(), &element, CQelPMenuImages::IdArrowDown, rect);
    pLook->CQelPVisualManager2013::OnDrawRibbonMenuArrow(&arrow2013.cdc(), &element, CQelPMenuImages::IdArrowDown,
                                                         rect);
    EXPECT_LT(PbCount(arrow, kPbBack), 16 * 16) << "a glyph is drawn";
    EXPECT_TRUE(PbSamePixels(arrow2013, arrow));
}
