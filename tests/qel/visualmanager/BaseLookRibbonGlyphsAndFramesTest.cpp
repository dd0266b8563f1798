// Base look: the ribbon rows that draw shared menu glyphs (check and radio
// marks, gallery icons, menu and panel-menu arrows, the launch button, the
// category scroll buttons), the frames of the application menu, its check
// frames and recent-file items, the edit window colours, and the rows that
// hand their drawing to the button fill and border, the default panel
// button's image and the slider parts, checked by the order of the calls.
#include <string>
#include <vector>

#include "BaseLookFixture.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategoryScroll.h"
#include "CQelPRibbonSlider.h"

using namespace baselook;

namespace base_look_ribbon_glyphs_and_frames {

namespace {

// A ribbon element of class T whose states the test sets.
template <class T>
class Stated : public T {
public:
    using CQelPBaseRibbonElement::m_bIsChecked;
    using CQelPBaseRibbonElement::m_bIsDisabled;
    using CQelPBaseRibbonElement::m_bIsFocused;
    using CQelPBaseRibbonElement::m_bIsHighlighted;
    using CQelPBaseRibbonElement::m_bIsPressed;
    using T::T;
};
using StatedButton = Stated<CQelPRibbonButton>;

// The canvas with a glyph drawn centred, first one pixel lower in variant 3,
// then in the given variant.
void DrawShadowedGlyph(DibCanvas& canvas, int nGlyph, CRect rect, int nVariant) {
    CRect rectLow = rect;
    rectLow.OffsetRect(0, 1);
    CQelPMenuImages::DrawCentered(&canvas.cdc(), nGlyph, rectLow, 3);
    CQelPMenuImages::DrawCentered(&canvas.cdc(), nGlyph, rect, nVariant);
}

// A look that records which of the delegated rows a row reaches.
class RecordingLook : public CQelPVisualManager {
public:
    RecordingLook() : CQelPVisualManager(TRUE) {}
    COLORREF OnFillRibbonButton(CDC*, CQelPRibbonButton*) override {
        m_calls.push_back("fill");
        return RGB(7, 7, 7);
    }
    void OnDrawRibbonButtonBorder(CDC*, CQelPRibbonButton*) override { m_calls.push_back("border"); }
    void OnDrawRibbonDefaultPanelButtonImage(CDC*, CQelPBaseRibbonElement*) override { m_calls.push_back("image"); }
    void OnDrawSliderChannel(CDC*, CQelPSliderCtrl* pSlider, BOOL bVert, CRect rect, BOOL bOnGlass) override {
        m_calls.push_back("channel");
        m_bSliderGiven = pSlider != NULL;
        m_bVert = bVert;
        m_rect = rect;
        m_bOnGlass = bOnGlass;
    }
    void OnDrawSliderThumb(CDC*, CQelPSliderCtrl* pSlider, CRect rect, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled,
                           BOOL bVert, BOOL, BOOL, BOOL bOnGlass) override {
        m_calls.push_back("thumb");
        m_bSliderGiven = pSlider != NULL;
        m_rect = rect;
        m_bHighlighted = bHighlighted;
        m_bPressed = bPressed;
        m_bDisabled = bDisabled;
        m_bVert = bVert;
        m_bOnGlass = bOnGlass;
    }
    std::vector<std::string> m_calls;
    bool m_bSliderGiven = false;
    BOOL m_bVert = FALSE, m_bOnGlass = FALSE, m_bHighlighted = FALSE, m_bPressed = FALSE, m_bDisabled = FALSE;
    CRect m_rect;
};

// A look that asks for light panel-menu arrows.
class LightArrowLook : public CQelPVisualManager {
public:
    LightArrowLook() : CQelPVisualManager(TRUE) {}
    BOOL RibbonSlot424() override { return TRUE; }
};

using Calls = std::vector<std::string>;

}  // namespace

// The glyph strips take the button text colour for their black; with the
// pinned text colour (20, 20, 20) the black and grey variants would look
// alike, so these tests pin a black button text.
class BaseLookRibbonGlyphsAndFrames : public BaseLookTest {
protected:
    void SetUp() override {
        BaseLookTest::SetUp();
        PinBlackText(32);
    }
    void PinBlackText(int nBitsPerPixel) {
        static std::vector<int> colors;
        if (colors.empty()) {
            for (const int* p = PinnedSysColors(); p[0] >= 0; p += 2) {
                colors.push_back(p[0]);
                colors.push_back(p[0] == COLOR_BTNTEXT ? (int)RGB(0, 0, 0) : p[1]);
            }
            colors.push_back(-1);
        }
        m_pDisplay.reset();
        m_pDisplay.reset(new flatlook::ScopedDisplay(nBitsPerPixel, FALSE, colors.data()));
        m_pLook->OnUpdateSystemColors();
        WarmUpMenuGlyphs();
    }
};

// The marks, gallery icon images and menu arrows: the glyph one pixel lower
// in variant 3, then in variant 1 when the element is disabled, else 0.
TEST_F(BaseLookRibbonGlyphsAndFrames, ShadowedGlyphs) {
    const CRect rect(2, 2, 22, 20);
    StatedButton element(1, _T(""));
    struct Case {
        const char* name;
        int nSlot;
        int nGlyph;
        BOOL bDisabled;
        int nVariant;
    };
    const Case cases[] = {
        {"check mark", 415, 2, FALSE, 0},
        {"check mark, disabled asked", 415, 2, TRUE, 0},
        {"radio mark", 416, 12, FALSE, 0},
        {"gallery icon image", 397, 5, FALSE, 0},
        {"gallery icon image, disabled", 397, 5, TRUE, 1},
        {"menu arrow", 441, 0, FALSE, 0},
        {"menu arrow, disabled", 441, 0, TRUE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        element.m_bIsDisabled = c.bDisabled;
        DibCanvas canvas(24, 24, Back), expected(24, 24, Back);
        switch (c.nSlot) {
        case 415: m_pLook->OnDrawRibbonCheckMark(Dc(canvas), rect, c.bDisabled); break;
        case 416: m_pLook->OnDrawRibbonRadioMark(Dc(canvas), rect, c.bDisabled); break;
        case 397: m_pLook->OnDrawRibbonPaletteIconImage(Dc(canvas), &element, c.nGlyph, rect); break;
        default: m_pLook->OnDrawRibbonMenuArrow(Dc(canvas), &element, c.nGlyph, rect); break;
        }
        DrawShadowedGlyph(expected, c.nGlyph, rect, c.nVariant);
        DibCanvas front(24, 24, Back);
        CQelPMenuImages::DrawCentered(&front.cdc(), c.nGlyph, rect, c.nVariant);
        ASSERT_GT(front.CountOther(Back), 0) << "the glyph in its variant shows";
        EXPECT_TRUE(canvas.SameColors(expected));
    }
}

// The panel menu arrow: glyph 37 with the flag, else 36; variant 2 when
// disabled, 0 when highlighted, else 3 where the look asks for light
// arrows (slot 424) and 0 otherwise. Drawn at 8 bits per pixel, where the
// glyph strip holds these two.
TEST_F(BaseLookRibbonGlyphsAndFrames, PanelMenuArrow) {
    // Glyphs 36 and 37 are in the low-colour strip only.
    PinBlackText(8);
    LightArrowLook light;
    StatedButton element(1, _T(""));
    element.SetRect(CRect(2, 2, 22, 20));
    struct Case {
        const char* name;
        bool bLightLook;
        BOOL bFlag, bDisabled, bHighlighted;
        int nGlyph, nVariant;
    };
    const Case cases[] = {
        {"down, at rest", false, TRUE, FALSE, FALSE, 37, 0},
        {"up, at rest", false, FALSE, FALSE, FALSE, 36, 0},
        {"disabled", false, TRUE, TRUE, FALSE, 37, 2},
        {"light look, at rest", true, TRUE, FALSE, FALSE, 37, 3},
        {"light look, highlighted", true, FALSE, FALSE, TRUE, 36, 0},
        {"light look, disabled", true, FALSE, TRUE, FALSE, 36, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        element.m_bIsDisabled = c.bDisabled;
        element.m_bIsHighlighted = c.bHighlighted;
        DibCanvas canvas(24, 24, Back), expected(24, 24, Back);
        CQelPVisualManager* pLook = c.bLightLook ? static_cast<CQelPVisualManager*>(&light) : m_pLook.get();
        pLook->OnDrawRibbonPanelMenuArrow(Dc(canvas), &element, c.bFlag);
        CQelPMenuImages::DrawCentered(&expected.cdc(), c.nGlyph, element.GetRect(), c.nVariant);
        ASSERT_GT(expected.CountOther(Back), 0);
        EXPECT_TRUE(canvas.SameColors(expected));
    }
}

// The launch button: the button fill, glyph 35 in the variant of the
// panel caption's text colour (variant 1 when disabled, 0 when
// highlighted), then the border.
TEST_F(BaseLookRibbonGlyphsAndFrames, LaunchButton) {
    RecordingLook look;
    StatedButton button(1, _T(""));
    button.SetRect(CRect(2, 2, 22, 20));
    struct Case {
        const char* name;
        BOOL bDisabled, bHighlighted;
        int nVariant;
    };
    const Case cases[] = {
        {"at rest: the inactive caption text's variant", FALSE, FALSE,
         CQelPMenuImages::GetStateByColor(g_QelGlobalData.clrInactiveCaptionText)},
        {"disabled", TRUE, FALSE, 1},
        {"highlighted", FALSE, TRUE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button.m_bIsDisabled = c.bDisabled;
        button.m_bIsHighlighted = c.bHighlighted;
        look.m_calls.clear();
        DibCanvas canvas(24, 24, Back), expected(24, 24, Back);
        look.OnDrawRibbonLaunchButton(Dc(canvas), &button, NULL);
        EXPECT_EQ((Calls{"fill", "border"}), look.m_calls);
        CQelPMenuImages::DrawCentered(&expected.cdc(), 35, button.GetRect(), c.nVariant);
        ASSERT_GT(expected.CountOther(Back), 0);
        EXPECT_TRUE(canvas.SameColors(expected));
    }
}

// Rows that are the button fill and border, or the default panel button's
// image with them around it while it is lit or pressed.
TEST_F(BaseLookRibbonGlyphsAndFrames, RowsThatHandTheirDrawingOn) {
    RecordingLook look;
    StatedButton button(1, _T(""));
    button.SetRect(CRect(0, 0, 20, 20));
    DibCanvas canvas(24, 24, Back);

    EXPECT_EQ(RGB(7, 7, 7), look.OnFillRibbonMainPanelButton(Dc(canvas), &button));
    look.RibbonSlot376(Dc(canvas), &button);
    EXPECT_EQ((Calls{"fill", "border"}), look.m_calls);

    look.m_calls.clear();
    look.OnDrawRibbonPaletteIcon(Dc(canvas), &button);
    EXPECT_EQ((Calls{"fill", "border"}), look.m_calls);

    struct Case {
        const char* name;
        BOOL bHighlighted, bPressed;
        Calls calls;
    };
    const Case cases[] = {
        {"at rest: the image only", FALSE, FALSE, {"image"}},
        {"highlighted", TRUE, FALSE, {"fill", "image", "border"}},
        {"pressed", FALSE, TRUE, {"fill", "image", "border"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button.m_bIsHighlighted = c.bHighlighted;
        button.m_bIsPressed = c.bPressed;
        look.m_calls.clear();
        look.OnDrawRibbonDefaultPanelButton(Dc(canvas), &button);
        EXPECT_EQ(c.calls, look.m_calls);
    }
    EXPECT_EQ(0, canvas.CountOther(Back)) << "only the recorded rows draw";
    EXPECT_EQ(QelNoColor, m_pLook->OnDrawRibbonButtonsGroup(Dc(canvas), &button, CRect(0, 0, 20, 20)));
    EXPECT_EQ(0, canvas.CountOther(Back));
}

// The ribbon slider's channel and thumb are the slider rows with no slider
// control, the element's vertical flag, its states and the glass flag.
TEST_F(BaseLookRibbonGlyphsAndFrames, SliderPartsAreTheSliderRows) {
    RecordingLook look;
    Stated<CQelPRibbonSlider> slider(1, 100, 2);  // style 2: vertical
    ASSERT_TRUE(slider.IsVert());
    DibCanvas canvas(24, 24, Back);
    for (BOOL bGlass : {FALSE, TRUE}) {
        SCOPED_TRACE(bGlass ? "on glass" : "off glass");
        g_bDrawOnGlass = bGlass;
        look.m_calls.clear();
        look.OnDrawRibbonSliderChannel(Dc(canvas), &slider, CRect(1, 2, 5, 20));
        EXPECT_EQ((Calls{"channel"}), look.m_calls);
        EXPECT_FALSE(look.m_bSliderGiven);
        EXPECT_TRUE(look.m_bVert);
        EXPECT_EQ(bGlass, look.m_bOnGlass);
        EXPECT_EQ(CRect(1, 2, 5, 20), look.m_rect);
    }
    g_bDrawOnGlass = FALSE;
    struct Case {
        BOOL bHighlighted, bPressed, bDisabled;
    };
    for (const Case& c : {Case{TRUE, FALSE, FALSE}, Case{FALSE, TRUE, FALSE}, Case{FALSE, FALSE, TRUE}}) {
        slider.m_bIsHighlighted = c.bHighlighted;
        slider.m_bIsPressed = c.bPressed;
        slider.m_bIsDisabled = c.bDisabled;
        look.m_calls.clear();
        look.OnDrawRibbonSliderThumb(Dc(canvas), &slider, CRect(3, 4, 9, 12));
        EXPECT_EQ((Calls{"thumb"}), look.m_calls);
        EXPECT_FALSE(look.m_bSliderGiven);
        EXPECT_EQ(c.bHighlighted, look.m_bHighlighted);
        EXPECT_EQ(c.bPressed, look.m_bPressed);
        EXPECT_EQ(c.bDisabled, look.m_bDisabled);
        EXPECT_TRUE(look.m_bVert);
        EXPECT_FALSE(look.m_bOnGlass);
        EXPECT_EQ(CRect(3, 4, 9, 12), look.m_rect);
    }
}

// The default panel button's drop square: at the right end of the row, as
// wide as the row is high, 1 pixel in; the face in a shadow frame; glyph 0
// one pixel lower in variant 3, then in variant 0.
TEST_F(BaseLookRibbonGlyphsAndFrames, DefaultPanelButtonDropSquare) {
    StatedButton button(1, _T(""));
    button.SetRect(CRect(4, 2, 60, 22));
    DibCanvas canvas(64, 24, Back), expected(64, 24, Back);
    m_pLook->OnDrawRibbonDefaultPanelButtonFrame(Dc(canvas), &button);
    const CRect square(41, 3, 59, 21);  // (60 - 20, 2, 60, 22) less 1 on each side
    expected.cdc().FillSolidRect(square, Face);
    expected.cdc().Draw3dRect(square, Shadow, Shadow);
    DrawShadowedGlyph(expected, 0, square, 0);
    EXPECT_TRUE(canvas.SameColors(expected));
}

// The application menu's frames: its border (a shadow frame inside a
// highlight one), its separator (face, then a sunken edge from 2 pixels
// in), the check frame of its items (face in a sunken frame) and the
// recent-file items (a raised frame while highlighted).
TEST_F(BaseLookRibbonGlyphsAndFrames, ApplicationMenuFrames) {
    {
        DibCanvas canvas(30, 20, Back);
        m_pLook->OnDrawRibbonMainPanelBorder(Dc(canvas), NULL, CRect(2, 2, 28, 18));
        EXPECT_RGB(Shadow, canvas.Pixel(2, 10));
        EXPECT_RGB(Shadow, canvas.Pixel(27, 10));
        EXPECT_RGB(Hilite, canvas.Pixel(1, 10));
        EXPECT_RGB(Hilite, canvas.Pixel(28, 10));
        EXPECT_RGB(Hilite, canvas.Pixel(15, 1));
        EXPECT_RGB(Hilite, canvas.Pixel(15, 18));
        EXPECT_RGB(Back, canvas.Pixel(15, 10));
    }
    {
        DibCanvas canvas(30, 20, Back);
        m_pLook->OnDrawRibbonMainPanelSeparator(Dc(canvas), NULL, CRect(2, 5, 28, 9));
        EXPECT_RGB(Face, canvas.Pixel(2, 7)) << "the two pixels before the edge";
        EXPECT_RGB(Face, canvas.Pixel(3, 7));
        EXPECT_RGB(Shadow, canvas.Pixel(4, 7));
        EXPECT_RGB(Shadow, canvas.Pixel(15, 5));
        EXPECT_RGB(Hilite, canvas.Pixel(15, 8));
        EXPECT_RGB(Hilite, canvas.Pixel(27, 7));
    }
    {
        DibCanvas canvas(30, 20, Back);
        m_pLook->OnDrawRibbonMenuCheckFrame(Dc(canvas), NULL, CRect(2, 2, 18, 18));
        EXPECT_RGB(Shadow, canvas.Pixel(2, 10));
        EXPECT_RGB(Shadow, canvas.Pixel(10, 2));
        EXPECT_RGB(Hilite, canvas.Pixel(17, 10));
        EXPECT_RGB(Hilite, canvas.Pixel(10, 17));
        EXPECT_RGB(Face, canvas.Pixel(10, 10));
    }
    StatedButton item(1, _T(""));
    item.SetRect(CRect(2, 2, 28, 18));
    for (BOOL bHighlighted : {FALSE, TRUE}) {
        item.m_bIsHighlighted = bHighlighted;
        DibCanvas canvas(30, 20, Back);
        m_pLook->OnDrawRibbonRecentFileButtonBorder(Dc(canvas), &item);
        EXPECT_RGB(bHighlighted ? Hilite : Back, canvas.Pixel(2, 10));
        EXPECT_RGB(bHighlighted ? Shadow : Back, canvas.Pixel(27, 10));
        EXPECT_RGB(Back, canvas.Pixel(15, 10));
    }
}

// A recent-file item: the highlight over a highlighted or focused item,
// answering the highlight text; nothing otherwise. The out value is 0 when
// the highlight text is light in every channel (the pinned one is).
TEST_F(BaseLookRibbonGlyphsAndFrames, RecentFileItemFill) {
    StatedButton item(1, _T(""));
    item.SetRect(CRect(2, 2, 28, 18));
    struct Case {
        BOOL bHighlighted, bFocused;
        bool bFilled;
    };
    for (const Case& c : {Case{FALSE, FALSE, false}, Case{TRUE, FALSE, true}, Case{FALSE, TRUE, true}}) {
        item.m_bIsHighlighted = c.bHighlighted;
        item.m_bIsFocused = c.bFocused;
        DibCanvas canvas(30, 20, Back);
        int nState = 5;
        const COLORREF clr = m_pLook->OnFillRibbonRecentFileButton(Dc(canvas), &item, nState);
        EXPECT_EQ(0, nState);
        EXPECT_RGB(c.bFilled ? HighlightText : QelNoColor, clr);
        EXPECT_EQ(c.bFilled ? 26 * 16 : 0, canvas.Count(Highlight));
    }
}

// The edit window inside a ribbon edit: the window colour while
// highlighted and enabled, else the face; grey text when disabled, else its
// own; the prompt in the dimmed text colour.
TEST_F(BaseLookRibbonGlyphsAndFrames, EditWindowColours) {
    struct Case {
        BOOL bHighlighted, bFlag, bDisabled;
        COLORREF clrBack, clrText;
    };
    const Case cases[] = {{TRUE, FALSE, FALSE, Window, QelNoColor},
                          {TRUE, TRUE, FALSE, Window, QelNoColor},
                          {TRUE, FALSE, TRUE, Face, GrayText},
                          {FALSE, TRUE, FALSE, Face, QelNoColor}};
    for (const Case& c : cases) {
        EXPECT_RGB(c.clrBack, m_pLook->GetRibbonButtonBackColor(NULL, c.bHighlighted, c.bFlag, c.bDisabled));
        EXPECT_RGB(c.clrText, m_pLook->GetRibbonButtonTextColor(NULL, c.bHighlighted, c.bDisabled));
        EXPECT_RGB(m_pLook->GetDimmedTextColor(), m_pLook->GetRibbonEditPromptColor(NULL, c.bHighlighted, c.bDisabled));
    }
}

// The category scroll buttons: the face (lightened while highlighted), the
// large arrow of the direction, a shadow frame.
TEST_F(BaseLookRibbonGlyphsAndFrames, CategoryScrollButtons) {
    Stated<CQelPRibbonCategoryScroll> scroll;
    scroll.SetRect(CRect(0, 0, 20, 24));
    struct Case {
        const char* name;
        BOOL bLeft, bVert, bHighlighted;
        int nGlyph;
    };
    const Case cases[] = {
        {"left", TRUE, FALSE, FALSE, 17}, {"right", FALSE, FALSE, FALSE, 14},           {"up", TRUE, TRUE, FALSE, 24},
        {"down", FALSE, TRUE, FALSE, 13}, {"left, highlighted", TRUE, FALSE, TRUE, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scroll.SetLeftScroll(c.bLeft);
        scroll.SetVertical(c.bVert);
        scroll.m_bIsHighlighted = c.bHighlighted;
        DibCanvas canvas(20, 24, Back), glyph(20, 24, Face);
        m_pLook->OnDrawRibbonCategoryScroll(Dc(canvas), &scroll);
        EXPECT_RGB(Shadow, canvas.Pixel(0, 12));
        EXPECT_RGB(Shadow, canvas.Pixel(19, 12));
        EXPECT_RGB(Shadow, canvas.Pixel(10, 0));
        EXPECT_RGB(Shadow, canvas.Pixel(10, 23));
        if (c.bHighlighted) {
            EXPECT_NE(flatlook::Rgb(Face), flatlook::Rgb(canvas.Pixel(2, 2))) << "lightened";
            continue;
        }
        EXPECT_RGB(Face, canvas.Pixel(2, 2));
        CQelPMenuImages::DrawCentered(&glyph.cdc(), c.nGlyph, CRect(0, 0, 20, 24), 0);
        ASSERT_GT(glyph.CountOther(Face), 0);
        for (int y = 1; y < 23; y++)
            for (int x = 1; x < 19; x++) ASSERT_EQ(glyph.Pixel(x, y), canvas.Pixel(x, y)) << x << ", " << y;
    }
}

}  // namespace base_look_ribbon_glyphs_and_frames
