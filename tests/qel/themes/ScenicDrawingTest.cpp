// The Scenic skin's drawing from the FIX_SCENIC_MAIN fixture, whose images
// hold one band of colour per frame: a context category without a
// "CONTEXT" section, the tab separator's alpha, split buttons dropped down,
// the application button in the main button colour, the check marker of a
// disabled item, check boxes by state, a message bar's coloured buttons,
// separators without a second pen, and the fall-back outside the style.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>

#include "CQelPCaptionBar.h"
#include "CQelPDrawManager.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonMainButton.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonTab.h"
#include "CQelPToolbarMenuButton.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FakeThemeData.h"
#include "QelNoColor.h"
#include "ScenicFixture.h"

namespace {

// A ribbon bar with one category, as the tab row would leave it.
struct ScenicRibbonScene {
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pCategory;
    CQelPRibbonTab* pTab;
    ScenicRibbonScene() {
        pCategory = bar.AddCategory(_T("Home"));
        pTab = &pCategory->GetTab();
        pTab->SetRect(CRect(0, 0, 20, 10));
    }
};

// A ribbon button whose state and parts a test sets.
class ScenicStateButton : public CQelPRibbonButton {
public:
    ScenicStateButton() : CQelPRibbonButton(1, _T("Button")) {}
    void SetParts(const CRect& rectCommand, const CRect& rectMenu) {
        m_rectCommand = rectCommand;
        m_rectMenu = rectMenu;
    }
    void SetDropped(BOOL bDropped) { m_bIsDroppedDown = bDropped; }
};

class ScenicMainButton : public CQelPRibbonMainButton {
public:
    void SetDropped(BOOL bDropped) { m_bIsDroppedDown = bDropped; }
};

bool Near(COLORREF a, COLORREF b, int nTolerance) {
    return abs(GetRValue(a) - GetRValue(b)) <= nTolerance && abs(GetGValue(a) - GetGValue(b)) <= nTolerance &&
           abs(GetBValue(a) - GetBValue(b)) <= nTolerance;
}

}  // namespace

class ScenicDrawing : public ScenicLookTest {
protected:
    ScenicDrawing() : ScenicLookTest(L"MAIN") {}
};

// Context colour 3 in a style without "CONTEXT": the plain category back
// and the plain tab (active: image 1).
TEST_F(ScenicDrawing, ContextColourWithoutContextSectionUsesThePlainImages) {
    ScenicRibbonScene scene;
    scene.pCategory->SetContextColor(3);
    DibCanvas canvas(40, 20, RGB(1, 2, 3));
    m_pLook->OnDrawRibbonCategory(&canvas.cdc(), scene.pCategory, CRect(0, 0, 40, 20));
    EXPECT_EQ(0, ScenicRowOf(ScenicImage::CategoryBack, canvas.Pixel(20, 10)));

    canvas.Fill(RGB(1, 2, 3));
    const COLORREF clrText = m_pLook->OnDrawRibbonCategoryTab(&canvas.cdc(), scene.pTab, TRUE);
    EXPECT_EQ(1, ScenicRowOf(ScenicImage::CategoryTab, canvas.Pixel(10, 5)));
    EXPECT_EQ(RGB(94, 95, 96), clrText) << "the active tab's highlighted text";
}

// The tab images: hot and not pressed 2 when active, 0 when not; else 1;
// nothing for an idle inactive tab. The separator at visibility 50 is drawn
// with alpha 127 right of the tab, which gives its first column up.
TEST_F(ScenicDrawing, TabImagesAndTheSeparatorAlpha) {
    struct Case {
        BOOL bActive, bHot, bPressed;
        int nImage;  // -1: nothing drawn
    };
    const Case cases[] = {{FALSE, FALSE, FALSE, -1}, {FALSE, TRUE, FALSE, 0}, {TRUE, TRUE, FALSE, 2},
                          {TRUE, FALSE, FALSE, 1},   {FALSE, TRUE, TRUE, 1},  {TRUE, TRUE, TRUE, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "active " << c.bActive << " hot " << c.bHot << " pressed " << c.bPressed);
        ScenicRibbonScene scene;
        scene.pTab->SetHighlighted(c.bHot);
        scene.pTab->SetPressed(c.bPressed);
        DibCanvas canvas(24, 14, RGB(1, 2, 3));
        m_pLook->OnDrawRibbonCategoryTab(&canvas.cdc(), scene.pTab, c.bActive);
        EXPECT_EQ(c.nImage, ScenicRowOf(ScenicImage::CategoryTab, canvas.Pixel(10, 5)));
    }

    ScenicRibbonScene scene;
    scene.bar.SetTabSeparatorOpacity(50);
    DibCanvas canvas(24, 14, RGB(0, 0, 0));
    m_pLook->OnDrawRibbonCategoryTab(&canvas.cdc(), scene.pTab, TRUE);
    const COLORREF clrSep = ScenicRow(ScenicImage::TabSeparator, 0);
    const COLORREF clr = canvas.Pixel(20, 5);
    EXPECT_NEAR(GetRValue(clrSep) * 127 / 255, GetRValue(clr), 1);
    EXPECT_NEAR(GetGValue(clrSep) * 127 / 255, GetGValue(clr), 1);
    EXPECT_NEAR(GetBValue(clrSep) * 127 / 255, GetBValue(clr), 1);
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(0, 5)) << "the tab's first column is the separator's";
    EXPECT_EQ(1, ScenicRowOf(ScenicImage::CategoryTab, canvas.Pixel(1, 5)));
}

// A split button dropped down: command image 5, menu image 2.
TEST_F(ScenicDrawing, DroppedSplitButton) {
    ScenicStateButton button;
    button.SetRect(CRect(0, 0, 24, 30));
    button.SetParts(CRect(0, 0, 16, 30), CRect(16, 0, 24, 30));
    button.SetDropped(TRUE);
    DibCanvas canvas(24, 30, RGB(1, 2, 3));
    EXPECT_EQ(QelNoColor, m_pLook->OnFillRibbonButton(&canvas.cdc(), &button));
    EXPECT_EQ(5, ScenicRowOf(ScenicImage::MenuHC, canvas.Pixel(8, 15)));
    EXPECT_EQ(2, ScenicRowOf(ScenicImage::MenuHM, canvas.Pixel(20, 15)));
}

// The application button, drawn through the slot the ribbon bar calls
// before the button's image: no main colour, the plain image (its face
// RGB(0, 0, 192)) over the whole button, no base face around it; a colour,
// a copy in that colour; another, a new copy.
TEST_F(ScenicDrawing, ApplicationButtonInTheMainButtonColour) {
    ScenicMainButton button;
    button.SetRect(CRect(0, 0, 16, 16));
    DibCanvas canvas(16, 16, RGB(1, 2, 3));
    m_pLook->OnDrawRibbonMainPanelFrame(&canvas.cdc(), &button);
    EXPECT_EQ(16 * 16, canvas.Count(RGB(0, 0, 192)));

    for (COLORREF clr : {RGB(200, 40, 30), RGB(20, 160, 60)}) {
        m_pLook->SetMainButtonColor(clr);
        canvas.Fill(RGB(1, 2, 3));
        m_pLook->OnDrawRibbonMainPanelFrame(&canvas.cdc(), &button);
        EXPECT_TRUE(Near(clr, canvas.Pixel(8, 8), 2)) << std::hex << canvas.Pixel(8, 8);
        EXPECT_TRUE(Near(clr, canvas.Pixel(0, 0), 2)) << std::hex << canvas.Pixel(0, 0);
    }
    m_pLook->SetMainButtonColor(QelNoColor);
    canvas.Fill(RGB(1, 2, 3));
    m_pLook->OnDrawRibbonMainPanelFrame(&canvas.cdc(), &button);
    EXPECT_EQ(16 * 16, canvas.Count(RGB(0, 0, 192)));
}

// The Windows 8 style's application button is a flat highlight whatever the
// colour depth: the highlight colour, lightened by 0.1 when only hot,
// darkened by 0.1 when pressed or dropped down. Outside the style, in the
// Windows 7 style, the plain base face.
TEST_F(ScenicDrawing, ApplicationButtonOfTheWindows8StyleAndOutsideTheStyle) {
    g_QelGlobalData.nBitsPerPixel = 8;
    ASSERT_FALSE(m_pLook->IsStyleActive());
    const COLORREF clrHilite = g_QelGlobalData.clrHilite;
    const struct {
        const char* name;
        BOOL bHot, bPressed, bDropped;
        COLORREF clr;
    } cases[] = {{"idle", FALSE, FALSE, FALSE, clrHilite},
                 {"hot", TRUE, FALSE, FALSE, CQelPDrawManager::LightenColor(clrHilite, 0.1)},
                 {"pressed", TRUE, TRUE, FALSE, CQelPDrawManager::DarkenColor(clrHilite, 0.1)},
                 {"dropped down", FALSE, FALSE, TRUE, CQelPDrawManager::DarkenColor(clrHilite, 0.1)}};
    CFixtureScenic::SetStyleNumber(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScenicMainButton button;
        button.SetRect(CRect(0, 0, 16, 16));
        button.SetHighlighted(c.bHot);
        button.SetPressed(c.bPressed);
        button.SetDropped(c.bDropped);
        DibCanvas canvas(16, 16, RGB(1, 2, 3));
        m_pLook->OnDrawRibbonMainPanelFrame(&canvas.cdc(), &button);
        EXPECT_EQ(16 * 16, canvas.Count(c.clr));
    }

    CFixtureScenic::SetStyleNumber(1);
    ScenicMainButton button;
    button.SetRect(CRect(0, 0, 16, 16));
    DibCanvas own(16, 16, RGB(1, 2, 3)), base(16, 16, RGB(1, 2, 3));
    m_pLook->OnDrawRibbonMainPanelFrame(&own.cdc(), &button);
    m_pLook->CQelPVisualManager::OnDrawRibbonMainPanelFrame(&base.cdc(), &button);
    EXPECT_TRUE(own.SameColors(base));
    EXPECT_LT(0, own.CountOther(RGB(1, 2, 3)));
}

// The Windows 8 style's panel and collapsed panel button whatever the colour
// depth: the panel a one-pixel theme-shadow line down its right edge, a
// pixel short at each end, answering the theme text colour; the button the
// highlight fill framed in the menu item border colour.
TEST_F(ScenicDrawing, Windows8PanelAndPanelButtonAtEightBitsPerPixel) {
    g_QelGlobalData.nBitsPerPixel = 8;
    CFixtureScenic::SetStyleNumber(2);
    const QelGlobalData& gd = g_QelGlobalData;

    CQelPRibbonPanel panel(_T("Panel"));
    DibCanvas canvas(40, 30, RGB(1, 2, 3));
    EXPECT_EQ(gd.clrThemeText, m_pLook->OnDrawRibbonPanel(&canvas.cdc(), &panel, CRect(0, 0, 40, 30), CRect()));
    EXPECT_EQ(gd.clrThemeShadow, canvas.Pixel(39, 1));
    EXPECT_EQ(gd.clrThemeShadow, canvas.Pixel(39, 28));
    EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(39, 0));
    EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(39, 29));
    EXPECT_EQ(28, canvas.CountOther(RGB(1, 2, 3)));

    ScenicStateButton button;
    button.SetRect(CRect(0, 0, 30, 40));
    DibCanvas face(30, 40, RGB(1, 2, 3));
    m_pLook->OnDrawRibbonDefaultPanelButton(&face.cdc(), &button);
    EXPECT_EQ(m_pLook->clrHighlight, face.Pixel(2, 5));
    EXPECT_EQ(m_pLook->clrHighlight, face.Pixel(27, 5));
    EXPECT_EQ(m_pLook->clrHighlightBorder, face.Pixel(0, 5));
    EXPECT_EQ(m_pLook->clrHighlightBorder, face.Pixel(29, 5));
    EXPECT_EQ(m_pLook->clrHighlightBorder, face.Pixel(15, 0));
}

// A category in a gallery's menu that starts left of or above the origin is
// the bar gradient; from the origin, or in the menu of a plain panel, it
// keeps its category back.
TEST_F(ScenicDrawing, CategoryInAGalleryMenuPastTheOriginIsTheBarGradient) {
    CQelPRibbonPaletteButton gallery(1, _T("Gallery"));
    CQelPRibbonPanelMenuBar galleryMenu(&gallery);
    ASSERT_NE(nullptr, galleryMenu.GetPaletteButton());
    ASSERT_TRUE(galleryMenu.IsMenuMode());
    CQelPRibbonPanel panel(_T("Panel"));
    panel.SetMenuMode(TRUE);
    CQelPRibbonPanelMenuBar panelMenu(&panel);
    ASSERT_EQ(nullptr, panelMenu.GetPaletteButton());
    ASSERT_TRUE(panelMenu.IsMenuMode());
    const COLORREF clrDark = m_pLook->m_clrBarGradientDark, clrLight = m_pLook->m_clrBarGradientLight;
    ASSERT_NE(clrDark, clrLight);
    const struct {
        const char* name;
        CQelPRibbonPanelMenuBar* pMenu;
        CRect rect;
        BOOL bGradient;
    } cases[] = {{"gallery menu, left of the origin", &galleryMenu, CRect(-10, 0, 30, 20), TRUE},
                 {"gallery menu, above the origin", &galleryMenu, CRect(0, -6, 40, 14), TRUE},
                 {"gallery menu, from the origin", &galleryMenu, CRect(0, 0, 40, 20), FALSE},
                 {"panel menu, left of the origin", &panelMenu, CRect(-10, 0, 30, 20), FALSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScenicRibbonScene scene;
        scene.pCategory->SetParentMenuBar(c.pMenu);
        DibCanvas canvas(40, 20, RGB(1, 2, 3));
        m_pLook->OnDrawRibbonCategory(&canvas.cdc(), scene.pCategory, c.rect);
        const COLORREF clr = canvas.Pixel(10, 5);
        if (c.bGradient) {
            EXPECT_EQ(-1, ScenicRowOf(ScenicImage::CategoryBack, clr));
            EXPECT_GE(GetRValue(clr), std::min(GetRValue(clrDark), GetRValue(clrLight))) << std::hex << clr;
            EXPECT_LE(GetRValue(clr), std::max(GetRValue(clrDark), GetRValue(clrLight))) << std::hex << clr;
            EXPECT_GE(GetBValue(clr), std::min(GetBValue(clrDark), GetBValue(clrLight))) << std::hex << clr;
            EXPECT_LE(GetBValue(clr), std::max(GetBValue(clrDark), GetBValue(clrLight))) << std::hex << clr;
        } else {
            EXPECT_EQ(0, ScenicRowOf(ScenicImage::CategoryBack, clr));
        }
        scene.pCategory->SetParentMenuBar(NULL);
    }
}

// A checked menu item draws the check marker's first row, a disabled one
// its second row.
TEST_F(ScenicDrawing, CheckMarkerOfADisabledItemIsTheSecondRow) {
    for (BOOL bDisabled : {FALSE, TRUE}) {
        SCOPED_TRACE(bDisabled ? "disabled" : "enabled");
        CQelPToolbarMenuButton item(100, NULL, -1, _T("Item"));
        item.m_nStyle = TBBS_CHECKED | (bDisabled ? TBBS_DISABLED : 0);
        DibCanvas canvas(12, 12, RGB(1, 2, 3));
        m_pLook->OnDrawMenuCheck(&canvas.cdc(), &item, CRect(0, 0, 12, 12), FALSE, FALSE);
        EXPECT_EQ(bDisabled ? 1 : 0, ScenicRowOf(ScenicImage::CheckMarker, canvas.Pixel(6, 6)));
    }
}

// Check boxes: check state x 4, plus 3 disabled, 2 pressed and highlighted,
// 0 pressed, 1 highlighted; the indeterminate state takes 8 to 11.
TEST_F(ScenicDrawing, CheckBoxAndRadioImagesByState) {
    struct Case {
        int nCheck;
        BOOL bHighlighted, bEnabled, bPressed;
        int nImage;
    };
    const Case cases[] = {{0, FALSE, TRUE, FALSE, 0}, {0, TRUE, TRUE, FALSE, 1},   {1, TRUE, TRUE, TRUE, 6},
                          {1, FALSE, TRUE, TRUE, 4},  {2, FALSE, TRUE, FALSE, 8},  {2, TRUE, TRUE, FALSE, 9},
                          {2, TRUE, TRUE, TRUE, 10},  {2, FALSE, FALSE, FALSE, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "check " << c.nCheck << " hot " << c.bHighlighted << " enabled "
                                          << c.bEnabled << " pressed " << c.bPressed);
        DibCanvas canvas(16, 16, RGB(1, 2, 3));
        EXPECT_TRUE(m_pLook->DrawThemedCheckBox(&canvas.cdc(), CRect(0, 0, 16, 16), c.bHighlighted, c.nCheck,
                                                c.bEnabled, c.bPressed));
        EXPECT_EQ(c.nImage, ScenicRowOf(ScenicImage::CheckBox, canvas.Pixel(8, 8)));
        if (c.nCheck == 2) continue;
        canvas.Fill(RGB(1, 2, 3));
        EXPECT_TRUE(m_pLook->DrawThemedRadioButton(&canvas.cdc(), CRect(0, 0, 16, 16), c.bHighlighted, c.nCheck != 0,
                                                   c.bEnabled, c.bPressed));
        EXPECT_EQ(c.nImage, ScenicRowOf(ScenicImage::Radio, canvas.Pixel(8, 8)));
    }
    EXPECT_EQ(CSize(6, 4), m_pLook->GetCheckBoxSize()) << "the 4 x 2 image and 2 each way";
}

// A message bar of colour c: the button's gradient from c at 100, 150 or
// 120 per cent (pressed, highlighted, neither) at the top to 95, 200 or 180
// per cent at the bottom, its border c at 80 per cent; an idle close button
// draws nothing and answers the border colour.
TEST_F(ScenicDrawing, MessageBarButtonsInTheBarsColour) {
    const COLORREF c = RGB(60, 40, 20);
    auto scaled = [c](int nPercent) {
        return RGB(std::min(255, GetRValue(c) * nPercent / 100), std::min(255, GetGValue(c) * nPercent / 100),
                   std::min(255, GetBValue(c) * nPercent / 100));
    };
    CQelPCaptionBar bar;
    bar.m_bIsMessageBarMode = TRUE;
    bar.m_clrBarBackground = c;
    struct Case {
        BOOL bPressed, bHighlighted;
        int nTop, nBottom;
    };
    const Case cases[] = {{TRUE, TRUE, 100, 95}, {FALSE, TRUE, 150, 200}, {FALSE, FALSE, 120, 180}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "pressed " << k.bPressed << " highlighted " << k.bHighlighted);
        DibCanvas canvas(40, 40, RGB(1, 2, 3));
        const CRect rect(5, 5, 35, 35);
        m_pLook->OnFillCaptionBarButton(&canvas.cdc(), &bar, rect, k.bPressed, k.bHighlighted, FALSE, FALSE, FALSE);
        EXPECT_TRUE(Near(scaled(k.nTop), canvas.Pixel(20, 6), 4)) << std::hex << canvas.Pixel(20, 6);
        EXPECT_TRUE(Near(scaled(k.nBottom), canvas.Pixel(20, 33), 4)) << std::hex << canvas.Pixel(20, 33);
        EXPECT_EQ(scaled(80), canvas.Pixel(20, 5)) << "the border";
    }
    DibCanvas canvas(40, 40, RGB(1, 2, 3));
    EXPECT_EQ(scaled(80), m_pLook->OnFillCaptionBarButton(&canvas.cdc(), &bar, CRect(5, 5, 35, 35), FALSE, FALSE, FALSE,
                                                          FALSE, TRUE));
    EXPECT_EQ(40 * 40, canvas.Count(RGB(1, 2, 3)));
}

// A style without "Separator2" has no second pen: its line is left out, not
// drawn in whatever pen the device context holds.
TEST_F(ScenicDrawing, SeparatorWithoutSecondPenDrawsOneLine) {
    DibCanvas canvas(20, 10, RGB(255, 255, 255));
    CPen penRed(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* pOld = canvas.cdc().SelectObject(&penRed);
    m_pLook->DrawSeparator(&canvas.cdc(), CRect(0, 0, 20, 10), TRUE);
    canvas.cdc().SelectObject(pOld);
    // y = top + height / 2 - 1 in "Separator1"; y + 1 untouched.
    EXPECT_EQ(RGB(61, 62, 63), canvas.Pixel(10, 4));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(10, 5));
    EXPECT_EQ(0, canvas.Count(RGB(255, 0, 0)));
}

// Ribbon element texts: the buttons' normal and disabled colours, which a
// description without "BUTTONS" texts leaves at "BarText" and "GrayedText".
TEST_F(ScenicDrawing, RibbonElementTextColours) {
    EXPECT_EQ(RGB(11, 12, 13), m_pLook->GetRibbonElementTextColor(NULL, FALSE));
    EXPECT_EQ(RGB(41, 42, 43), m_pLook->GetRibbonElementTextColor(NULL, TRUE));
}

// On an 8-bit display the style is not active and the skin draws as the
// Windows-theme look: no key tip image.
TEST_F(ScenicDrawing, PoorDisplayFallsBack) {
    m_display.SetWindows(DisplayRecordScope::Windows::Win7);
    g_QelGlobalData.nBitsPerPixel = 8;
    EXPECT_FALSE(m_pLook->IsStyleActive());
    DibCanvas canvas(30, 20, RGB(1, 2, 3));
    m_pLook->OnDrawRibbonKeyTip(&canvas.cdc(), NULL, CRect(0, 0, 30, 20), _T("K"));
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 30; x++) ASSERT_EQ(-1, ScenicRowOf(ScenicImage::KeyTip, canvas.Pixel(x, y)));
}
