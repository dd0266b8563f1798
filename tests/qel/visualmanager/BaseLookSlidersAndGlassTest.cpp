// Base look: the slider parts beyond the plain horizontal channel (vertical
// and glass channels, the selection kept inside the channel, glass tics, the
// four selection-mark triangles), text on glass, the tooltip theme's colour
// properties, the themed window border, the system-drawn scroll bars and
// separators, and the show-all chevron of popup menus.
#include <memory>
#include <vector>

#include "BaseLookFixture.h"
#include "CQelPGroup.h"
#include "CQelPMenuImages.h"
#include "CQelPSliderCtrl.h"
#include "TestWindow.h"

using namespace baselook;

namespace base_look_sliders_and_glass {

namespace {

// One GetThemeColor call as the recorder saw it; each property answers its
// own colour so that a swapped property shows.
struct ColorQuery {
    int nPart, nState, nProp;
};
std::vector<ColorQuery> g_colorQueries;

HRESULT WINAPI ColorByProperty(HTHEME, int nPart, int nState, int nProp, COLORREF* pColor) {
    g_colorQueries.push_back({nPart, nState, nProp});
    *pColor = RGB(nProp % 256, nProp / 256, 7);
    return S_OK;
}

HTHEME g_hWindowTheme = NULL;
HTHEME WINAPI WindowThemeOf(HWND) { return g_hWindowTheme; }

HRESULT WINAPI DrawNothing(HTHEME, HDC, int, int, const RECT*, const RECT*) { return S_OK; }

// The plain look (UxTheme absent) whose theme handles and entry points a
// test sets by hand.
class HandLook : public CQelPVisualManager {
public:
    static std::unique_ptr<HandLook> Make() {
        LPCTSTR saved = m_lpszUxThemeModule;
        m_lpszUxThemeModule = _T("qel-no-such-uxtheme.dll");
        std::unique_ptr<HandLook> p(new HandLook);
        m_lpszUxThemeModule = saved;
        return p;
    }
    ~HandLook() override { m_hThemeToolTip = NULL; }
    void OpenToolTipTheme() {
        m_hThemeToolTip = (HTHEME)(UINT_PTR)0x7444;
        m_pfDrawThemeBackground = DrawNothing;
        m_pfGetThemeColor = ColorByProperty;
    }
    void BindWindowTheme() { m_pfGetWindowTheme = WindowThemeOf; }

    // Text on glass as the group box hands it over.
    BOOL DrawTextOnGlass(CDC* pDC, CString strText, CRect rect, UINT uiFormat, int nGlowSize,
                         COLORREF clrText) override {
        m_glassTexts.push_back({strText, uiFormat, nGlowSize, clrText});
        return CQelPVisualManager::DrawTextOnGlass(pDC, strText, rect, uiFormat, nGlowSize, clrText);
    }
    struct GlassText {
        CString strText;
        UINT uiFormat;
        int nGlowSize;
        COLORREF clrText;
    };
    std::vector<GlassText> m_glassTexts;

private:
    HandLook() : CQelPVisualManager(TRUE) {}
};

const COLORREF Red = RGB(220, 0, 0);

}  // namespace

class BaseLookSlidersAndGlass : public BaseLookTest {};

TEST_F(BaseLookSlidersAndGlass, ChannelGrowsAcrossAndFramesOnGlass) {
    struct Case {
        const char* name;
        BOOL bVert, bOnGlass;
        CRect rect;
        POINT ptGrown;        // the row or column added to a channel under 3 pixels
        COLORREF clrTopLeft;  // at the rectangle's top-left corner
        COLORREF clrGrown;
    };
    const Case cases[] = {
        // A vertical channel 2 wide grows its right edge by 1: (5, 5, 8, 50), sunken frame.
        {"vertical", TRUE, FALSE, CRect(5, 5, 7, 50), {7, 20}, Shadow, Hilite},
        // On glass a plain outline in the shadow colour on every side.
        {"horizontal on glass", FALSE, TRUE, CRect(5, 5, 50, 7), {20, 7}, Shadow, Shadow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(60, 60, Back);
        m_pLook->OnDrawSliderChannel(Dc(canvas), NULL, c.bVert, c.rect, c.bOnGlass);
        EXPECT_EQ(c.clrTopLeft, canvas.Pixel(c.rect.left, c.rect.top));
        EXPECT_EQ(c.clrGrown, canvas.Pixel(c.ptGrown.x, c.ptGrown.y));
        EXPECT_EQ(Back, canvas.Pixel(c.ptGrown.x + (c.bVert ? 1 : 0), c.ptGrown.y + (c.bVert ? 0 : 1)));
    }
}

TEST_F(BaseLookSlidersAndGlass, SelectionStaysInsideTheChannelInTheDefaultColour) {
    TestWindow host(0, true);
    CQelPSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | TBS_ENABLESELRANGE, CRect(0, 0, 200, 30), host.Wnd(), 1));
    slider.SetRange(0, 100);
    slider.SetSelection(0, 100);
    slider.m_clrSelection = QelNoColor;
    const CRect rectSel = slider.GetSelectionRect();
    ASSERT_GT(rectSel.Width(), 40);
    // A channel that the selection overhangs on both sides.
    CRect rectChannel(rectSel.left + 10, rectSel.top - 1, rectSel.right - 10, rectSel.bottom + 1);
    DibCanvas canvas(220, 40, Back);
    m_pLook->OnDrawSliderChannel(Dc(canvas), &slider, FALSE, rectChannel, FALSE);
    const int y = rectSel.CenterPoint().y;
    EXPECT_EQ(Highlight, canvas.Pixel(rectChannel.CenterPoint().x, y)) << "no colour of its own: the highlight";
    EXPECT_EQ(Highlight, canvas.Pixel(rectChannel.left + 1, y));
    EXPECT_EQ(Highlight, canvas.Pixel(rectChannel.right - 2, y));
    EXPECT_EQ(Shadow, canvas.Pixel(rectChannel.left, y)) << "the channel's left edge stays";
    EXPECT_EQ(Hilite, canvas.Pixel(rectChannel.right - 1, y)) << "the channel's right edge stays";
    EXPECT_EQ(Back, canvas.Pixel(rectChannel.left - 3, y));
}

TEST_F(BaseLookSlidersAndGlass, TicColoursOnGlass) {
    TestWindow host(0, true);
    CQelPSliderCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 30), host.Wnd(), 1));
    struct Case {
        BOOL bEnabled;
        COLORREF clr;
    };
    const Case cases[] = {{TRUE, DkShadow}, {FALSE, Shadow}};
    for (const Case& c : cases) {
        slider.EnableWindow(c.bEnabled);
        DibCanvas canvas(10, 10, Back);
        EXPECT_TRUE(m_pLook->OnDrawSliderTic(Dc(canvas), &slider, CRect(2, 2, 5, 8), FALSE, TRUE, TRUE));
        EXPECT_EQ(c.clr, canvas.Pixel(2, 4)) << "enabled " << c.bEnabled;
        EXPECT_EQ(c.clr, canvas.Pixel(4, 4));
        EXPECT_EQ(Back, canvas.Pixel(3, 4)) << "an outline, not filled";
    }
}

// The end mark of a selection: one of four triangles in the focus colour
// (the theme text), or on glass the whole rectangle.
TEST_F(BaseLookSlidersAndGlass, SelectionMarkTriangles) {
    // The rectangle (10, 10, 30, 30); a probe near each corner tells which
    // half the triangle covers.
    struct Case {
        const char* name;
        BOOL bStart, bFirstSide, bOnGlass;
        bool bTopLeft, bTopRight, bBottomLeft, bBottomRight;
    };
    const Case cases[] = {
        {"first side, start: (L,T) (R,B) (R,T)", TRUE, TRUE, FALSE, false, true, false, false},
        {"first side, end: (L,T) (L,B) (R,T)", FALSE, TRUE, FALSE, true, true, true, false},
        {"second side, start: (R,T-1) (R,B) (L-1,B)", TRUE, FALSE, FALSE, false, false, false, true},
        {"second side, end: (L,T-1) (R+1,B) (L,B)", FALSE, FALSE, FALSE, true, false, true, true},
        {"on glass: the rectangle", TRUE, TRUE, TRUE, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(40, 40, Back);
        m_pLook->OnDrawSliderSelectionMark(Dc(canvas), NULL, CRect(10, 10, 30, 30), c.bStart, FALSE, c.bFirstSide,
                                           c.bOnGlass);
        EXPECT_EQ(c.bTopLeft ? Text : Back, canvas.Pixel(12, 13)) << "near the top-left";
        EXPECT_EQ(c.bTopRight ? Text : Back, canvas.Pixel(26, 12)) << "near the top-right";
        EXPECT_EQ(c.bBottomLeft ? Text : Back, canvas.Pixel(12, 26)) << "near the bottom-left";
        EXPECT_EQ(c.bBottomRight ? Text : Back, canvas.Pixel(27, 28)) << "near the bottom-right";
        EXPECT_EQ(0, canvas.CountOther(Back, RECT{0, 0, 40, 8})) << "nothing well above";
    }
}

// Without composition text on glass is plain text, in black whatever the
// DC's colour, which is given back; the call reports the fallback.
TEST_F(BaseLookSlidersAndGlass, TextOnGlassFallsBackToBlackText) {
    DibCanvas canvas(80, 20, Back);
    CDC* pDC = Dc(canvas);
    CFont* pOldFont = pDC->SelectObject(&g_QelGlobalData.fontRegular);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(Red);
    EXPECT_FALSE(m_pLook->DrawTextOnGlass(pDC, _T("WWW"), CRect(0, 0, 80, 20), DT_SINGLELINE, 10, Red));
    EXPECT_GT(canvas.Count(RGB(0, 0, 0)), 0);
    EXPECT_EQ(0, canvas.Count(Red));
    EXPECT_EQ(Red, pDC->GetTextColor());
    pDC->SelectObject(pOldFont);
}

// A group box on glass hands its caption to the text-on-glass slot, centred
// on one line with a glow of 10 in the theme text colour.
TEST_F(BaseLookSlidersAndGlass, GroupCaptionOnGlass) {
    TestWindow host(0, true);
    CQelPGroup group;
    ASSERT_TRUE(group.Create(_T(""), WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(0, 0, 80, 50), host.Wnd(), 1));
    group.m_bOnGlass = TRUE;
    std::unique_ptr<HandLook> look = HandLook::Make();
    DibCanvas canvas(80, 50, Back);
    CFont* pOldFont = Dc(canvas)->SelectObject(&g_QelGlobalData.fontRegular);
    look->OnDrawGroup(Dc(canvas), &group, CRect(0, 0, 80, 50), CString(_T("Box")));
    ASSERT_EQ(1u, look->m_glassTexts.size());
    EXPECT_EQ(CString(_T("Box")), look->m_glassTexts[0].strText);
    EXPECT_EQ(0x125u, look->m_glassTexts[0].uiFormat);
    EXPECT_EQ(10, look->m_glassTexts[0].nGlowSize);
    EXPECT_EQ(Text, look->m_glassTexts[0].clrText);

    group.m_bOnGlass = FALSE;
    look->OnDrawGroup(Dc(canvas), &group, CRect(0, 0, 80, 50), CString(_T("Box")));
    EXPECT_EQ(1u, look->m_glassTexts.size()) << "off glass the DC's own text drawing";
    Dc(canvas)->SelectObject(pOldFont);
}

// Without composition an icon on glass is drawn plainly at the rectangle
// and the call reports the fallback; no icon, nothing.
TEST_F(BaseLookSlidersAndGlass, IconOnGlassFallsBackToAPlainIcon) {
    HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    ASSERT_NE(nullptr, hIcon);
    DibCanvas canvas(40, 40, Back);
    EXPECT_FALSE(m_pLook->DrawIconOnGlass(Dc(canvas), hIcon, CRect(4, 4, 36, 36)));
    EXPECT_GT(canvas.CountOther(Back, RECT{4, 4, 36, 36}), 0);
    EXPECT_EQ(0, canvas.CountOther(Back, RECT{0, 0, 40, 4}));
    canvas.Fill(Back);
    EXPECT_FALSE(m_pLook->DrawIconOnGlass(Dc(canvas), NULL, CRect(4, 4, 36, 36)));
    EXPECT_EQ(0, canvas.CountOther(Back));
}

// The tooltip theme gives the text colour (property 3803) and the line
// colour (property 3807) of its standard part.
TEST_F(BaseLookSlidersAndGlass, ToolTipThemeColourProperties) {
    g_colorQueries.clear();
    std::unique_ptr<HandLook> look = HandLook::Make();
    look->OpenToolTipTheme();
    COLORREF clrText = Red, clrLine = Red;
    look->OnFillToolTip(NULL, NULL, CRect(0, 0, 10, 10), clrText, clrLine);
    EXPECT_EQ(RGB(3803 % 256, 3803 / 256, 7), clrText);
    EXPECT_EQ(RGB(3807 % 256, 3807 / 256, 7), clrLine);
    for (const ColorQuery& q : g_colorQueries) {
        EXPECT_EQ(1, q.nPart);
        EXPECT_EQ(0, q.nState);
    }
}

TEST_F(BaseLookSlidersAndGlass, ThemedWindowBorderFollowsTheWindowsTheme) {
    TestWindow window;
    std::unique_ptr<HandLook> look = HandLook::Make();
    look->BindWindowTheme();
    g_hWindowTheme = (HTHEME)(UINT_PTR)0x7555;
    EXPECT_EQ(CSize(3, 3), look->GetThemedWindowBorderSize(window.Wnd()));
    g_hWindowTheme = NULL;
    EXPECT_EQ(CSize(0, 0), look->GetThemedWindowBorderSize(window.Wnd())) << "the window has no theme";
}

// Scroll bars and etched separators stay system-drawn: their slots leave the
// canvas as it was.
TEST_F(BaseLookSlidersAndGlass, ScrollBarAndSeparatorSlotsDrawNothing) {
    DibCanvas canvas(30, 30, Back);
    CDC* pDC = Dc(canvas);
    const CRect rect(0, 0, 30, 30);
    for (BOOL b : {FALSE, TRUE}) {
        m_pLook->OnScrollBarDrawThumb(pDC, NULL, rect, b, b, b, FALSE);
        m_pLook->OnScrollBarDrawButton(pDC, NULL, rect, b, b, b, b, FALSE);
        m_pLook->OnScrollBarFillBackground(pDC, NULL, rect, b, b, b, b, FALSE);
        m_pLook->OnDrawSeparatorLine(pDC, NULL, rect, b);
    }
    EXPECT_EQ(0, canvas.CountOther(Back));
}

// The show-all button of a popup menu shows menu glyph 8 centred in its
// normal state.
TEST_F(BaseLookSlidersAndGlass, ShowAllItemsChevronIsGlyphEightCentred) {
    const CRect rect(0, 0, 50, 24);
    DibCanvas canvas(50, 24, Back);
    m_pLook->OnDrawShowAllMenuItems(Dc(canvas), rect, 0);
    DibCanvas expected(50, 24, Back);
    CQelPMenuImages::DrawCentered(&expected.cdc(), 8, rect, CQelPMenuImages::ImageBlack);
    EXPECT_GT(expected.CountOther(Back), 0);
    EXPECT_TRUE(canvas.SameColors(expected));

    EXPECT_EQ(QelNoColor, m_pLook->GetFrameShadowColor(TRUE));
}

}  // namespace base_look_sliders_and_glass
