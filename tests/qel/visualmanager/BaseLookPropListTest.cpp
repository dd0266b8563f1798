// Base look: focus rectangles, property sheets, the expanding box, the
// property list parts, the date-time button, the calendar colours and the
// colour schemes of visual objects, gauges and tiles (slots 165-167,
// 169-193); and the popup-window button border and control colours (slots
// 241-252).
#include "BaseLookFixture.h"
#include "CQelPCalendar.h"
#include "CQelPPopupWndButton.h"
#include "QelCalendarColors.h"
#include "QelGaugeColorScheme.h"
#include "QelPWinUITilesColors.h"
#include "QelVisualObjectColors.h"
#include "TestWindow.h"

using namespace baselook;

namespace {

const CQelPColor Marker(0.25, 0.5, 0.75, 0.5);  // a value no slot writes

// A brush as (colour 1, colour 2, gradient type); solid brushes have an empty colour 2.
struct BrushValue {
    COLORREF clr1, clr2;
    int nType;
};

BrushValue Value(const CQelPBrush& brush) {
    return {(COLORREF)brush.GetColor(),
            brush.GetGradientColor().IsEmpty() ? QelNoColor : (COLORREF)brush.GetGradientColor(),
            brush.GetGradientType()};
}

void ExpectBrush(const CQelPBrush& brush, COLORREF clr1, COLORREF clr2, int nType, const char* name) {
    const BrushValue v = Value(brush);
    EXPECT_EQ(clr1, v.clr1) << name;
    EXPECT_EQ(clr2, v.clr2) << name;
    EXPECT_EQ(nType, v.nType) << name;
    EXPECT_EQ(1.0, brush.GetOpacity()) << name;
}

void ExpectUntouched(const CQelPBrush& brush, const char* name) { EXPECT_EQ(Marker, brush.GetColor()) << name; }

}  // namespace

class BaseLookPropList : public BaseLookTest {};

TEST_F(BaseLookPropList, ExpandingBoxPlusAndMinus) {
    struct Case {
        BOOL bOpened;
        bool bStem;
    };
    const Case cases[] = {{TRUE, false}, {FALSE, true}};
    for (const Case& c : cases) {
        DibCanvas canvas(11, 11, Back);
        m_pLook->OnDrawExpandingBox(CDC::FromHandle(canvas.dc()), CRect(0, 0, 11, 11), c.bOpened, RGB(0, 0, 200));
        EXPECT_EQ(RGB(0, 0, 200), canvas.Pixel(0, 0));
        EXPECT_EQ(RGB(0, 0, 200), canvas.Pixel(10, 10));
        // Deflated (2, 2, 9, 9): the stroke at y = 5 from x = 2 to 8.
        EXPECT_EQ(Text, canvas.Pixel(2, 5));
        EXPECT_EQ(Text, canvas.Pixel(8, 5));
        EXPECT_EQ(c.bStem ? Text : Back, canvas.Pixel(5, 3)) << (c.bOpened ? "minus" : "plus");
        EXPECT_EQ(c.bStem ? Text : Back, canvas.Pixel(5, 7));
    }
}

TEST_F(BaseLookPropList, PropertyListColours) {
    QelPropertyList plain;
    QelPropertyList themed;
    themed.bVisualManagerStyle = TRUE;
    QelPropertyList bars;
    bars.bControlBarColors = TRUE;
    EXPECT_EQ(Face, m_pLook->GetPropListGroupColor(NULL));
    EXPECT_EQ(DkShadow, m_pLook->GetPropListGroupTextColor(&themed));
    EXPECT_EQ(DkShadow, m_pLook->GetPropListGroupTextColor(&bars));
    EXPECT_EQ(g_QelGlobalData.clrBtnDkShadow, m_pLook->GetPropListGroupTextColor(&plain));
    EXPECT_EQ(GrayText, m_pLook->GetPropListDisabledTextColor(NULL));
    EXPECT_EQ(QelNoColor, m_pLook->GetPropListItemTextColor(NULL));
    EXPECT_EQ(g_QelGlobalData.clrHotText, m_pLook->GetPropListLinkColor(NULL));

    DibCanvas canvas(20, 20, Back);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    COLORREF clrBack = QelNoColor;
    EXPECT_EQ(WindowText, m_pLook->OnFillPropListBackground(pDC, NULL, CRect(0, 0, 20, 20), &clrBack));
    EXPECT_EQ(Window, clrBack);
    EXPECT_EQ(Window, canvas.Pixel(5, 5));

    QelProperty prop;
    const RECT rect = {0, 0, 20, 20};
    EXPECT_EQ(HighlightText, m_pLook->OnFillPropListItem(pDC, &prop, NULL, &rect, TRUE));
    EXPECT_EQ(Highlight, canvas.Pixel(5, 5));
    EXPECT_EQ(Text, m_pLook->OnFillPropListItem(pDC, &prop, NULL, &rect, FALSE));
    EXPECT_EQ(Face, canvas.Pixel(5, 5));
    prop.bEnabled = FALSE;
    EXPECT_EQ(GrayText, m_pLook->OnFillPropListItem(pDC, &prop, NULL, &rect, TRUE));

    EXPECT_EQ(Shadow, m_pLook->OnFillPropListCaption(pDC, &themed, CRect(0, 0, 20, 20)));
    EXPECT_EQ(g_QelGlobalData.clrBtnShadow, m_pLook->OnFillPropListCommandsArea(pDC, &plain, CRect(0, 0, 20, 20)));
}

TEST_F(BaseLookPropList, PushButtonWithoutThemeAndThemedStates) {
    DibCanvas canvas(20, 20, Back);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    EXPECT_EQ(GrayText, m_pLook->OnDrawPropListPushButton(pDC, CRect(0, 0, 20, 20), 0, TRUE, 0, FALSE, FALSE, FALSE));
    EXPECT_EQ(Text, m_pLook->OnDrawPropListPushButton(pDC, CRect(0, 0, 20, 20), 0, TRUE, 0, TRUE, FALSE, FALSE));
    EXPECT_EQ(Face, canvas.Pixel(10, 10));

    m_pLook->OpenSpyTheme(PlainLook::Button);
    struct Case {
        BOOL bEnabled, bPressed, bHighlighted;
        int nState;
    };
    const Case cases[] = {
        {FALSE, TRUE, TRUE, 4}, {TRUE, TRUE, TRUE, 3}, {TRUE, FALSE, TRUE, 2}, {TRUE, FALSE, FALSE, 1}};
    for (const Case& c : cases) {
        ThemeSpy::calls.clear();
        EXPECT_EQ(QelNoColor, m_pLook->OnDrawPropListPushButton(pDC, CRect(0, 0, 20, 20), 0, TRUE, 0, c.bEnabled,
                                                                c.bPressed, c.bHighlighted));
        ASSERT_EQ(1u, ThemeSpy::calls.size());
        EXPECT_EQ(1, ThemeSpy::calls[0].nPart);
        EXPECT_EQ(c.nState, ThemeSpy::calls[0].nState);
    }
    ThemeSpy::clrThemeColor = RGB(4, 5, 6);
    EXPECT_EQ(RGB(4, 5, 6),
              m_pLook->OnDrawPropListPushButton(pDC, CRect(0, 0, 20, 20), 0, TRUE, 0, TRUE, FALSE, FALSE));
}

TEST_F(BaseLookPropList, InfoIconHasAStemOnlyAboveTenPixels) {
    struct Case {
        int nSize;  // the icon rectangle; the circle is 4 smaller
        bool bStem;
    };
    const Case cases[] = {{14, false}, {15, true}, {21, true}};
    for (const Case& c : cases) {
        DibCanvas canvas(c.nSize, c.nSize, Back);
        m_pLook->OnDrawPropListInfoIcon(CDC::FromHandle(canvas.dc()), NULL, CRect(0, 0, c.nSize, c.nSize));
        const int x = c.nSize / 2;
        EXPECT_EQ(GrayText, canvas.Pixel(x, 2 + 3)) << "dot, size " << c.nSize;
        EXPECT_EQ(c.bStem ? GrayText : Hilite, canvas.Pixel(x, 2 + 6)) << "stem, size " << c.nSize;
        EXPECT_EQ(Face, canvas.Pixel(0, 0)) << "the caption fill around the circle";
    }
}

TEST_F(BaseLookPropList, CalendarColours) {
    TestWindow host(0, true);
    CQelPCalendar calendar;
    ASSERT_TRUE(calendar.CreateEx(0, _T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), host.Wnd(), 1));

    struct Case {
        const char* name;
        CQelPCalendar* pCalendar;
        BOOL bDisabled;
    };
    const Case cases[] = {{"NULL window: the enabled colours", NULL, FALSE},
                          {"enabled window", &calendar, FALSE},
                          {"disabled window", &calendar, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calendar.EnableWindow(!c.bDisabled);
        QelCalendarColors colors;
        m_pLook->GetCalendarColors(c.pCalendar, colors);
        EXPECT_EQ(Face, colors.clrCaption);
        EXPECT_EQ(Face, colors.clrSelected);
        EXPECT_EQ(RGB(187, 85, 3), colors.clrTodayBorder);
        EXPECT_EQ(c.bDisabled ? GrayText : Text, colors.clrCaptionText);
        EXPECT_EQ(c.bDisabled ? GrayText : Text, colors.clrSelectedText);
        EXPECT_EQ(c.bDisabled ? GrayText : QelNoColor, colors.clrText);
        EXPECT_EQ(c.bDisabled ? Light : QelNoColor, colors.clrLine);
        EXPECT_EQ(QelNoColor, colors.clrBackground);
        EXPECT_EQ(QelNoColor, colors.clrInactiveText);
    }
    calendar.DestroyWindow();
}

TEST_F(BaseLookPropList, GaugeSchemesFillTheirBrushesAndNothingElse) {
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF t = CQelPDrawManager::LightenColor(gd.clrThemeText, 0.5);
    const COLORREF s = CQelPDrawManager::DarkenColor(gd.clrThemeShadow, 0.2);
    const COLORREF f = CQelPDrawManager::SetColorLightness(gd.clrThemeFace, 0.97);
    const COLORREF d = CQelPDrawManager::DarkenColor(gd.clrThemeFace, 0.1);

    QelGaugeColorScheme circular;
    for (CQelPBrush* p : {&circular.brScale, &circular.brScaleOutline, &circular.brFrameInverted})
        p->SetColor(Marker, 0.5);
    m_pLook->GetGaugeColorScheme(circular);
    ExpectBrush(circular.brPointer, Highlight, QelNoColor, 0, "0");
    ExpectBrush(circular.brPointerOutline, Highlight, QelNoColor, 0, "1");
    ExpectUntouched(circular.brScale, "2");
    ExpectUntouched(circular.brScaleOutline, "3");
    ExpectBrush(circular.brText, t, QelNoColor, 0, "4");
    ExpectBrush(circular.brFrame, Shadow, Hilite, 3, "5");
    ExpectUntouched(circular.brFrameInverted, "6");
    ExpectBrush(circular.brFrameOutline, s, QelNoColor, 0, "7");
    ExpectBrush(circular.brFill, d, f, 3, "8");
    ExpectBrush(circular.brCap, d, f, 7, "9");
    ExpectBrush(circular.brCapOutline, s, QelNoColor, 0, "10");
    ExpectBrush(circular.brTickMark, Face, Hilite, 3, "11");
    ExpectBrush(circular.brTickMarkOutline, s, QelNoColor, 0, "12");

    QelLinearGaugeColorScheme linear;
    linear.brScale.SetColor(Marker, 0.5);
    linear.brScaleOutline.SetColor(Marker, 0.5);
    m_pLook->GetLinearGaugeColorScheme(linear);
    ExpectBrush(linear.brPointer, Highlight, QelNoColor, 0, "0");
    ExpectBrush(linear.brPointerOutline, Highlight, QelNoColor, 0, "1");
    ExpectUntouched(linear.brScale, "2");
    ExpectUntouched(linear.brScaleOutline, "3");
    ExpectBrush(linear.brText, t, QelNoColor, 0, "4");
    ExpectBrush(linear.brFrame, Shadow, Hilite, 3, "5");
    ExpectBrush(linear.brFrameOutline, s, QelNoColor, 0, "6");
    ExpectBrush(linear.brFill, d, f, 3, "7");
    ExpectBrush(linear.brTickMark, Face, Hilite, 3, "8");
    ExpectBrush(linear.brTickMarkOutline, s, QelNoColor, 0, "9");
}

TEST_F(BaseLookPropList, TilesAndVisualObjectColours) {
    QelPWinUITilesColors tiles;
    const QelPWinUITilesColors defaults;
    m_pLook->GetWinUITilesColors(tiles);
    ExpectBrush(tiles.brBackground, Light, QelNoColor, 0, "background");
    ExpectBrush(tiles.brOutline, Shadow, QelNoColor, 0, "outline");
    ExpectBrush(tiles.brTileFill, Face, QelNoColor, 0, "tile fill");
    EXPECT_EQ(Shadow, (COLORREF)tiles.clrTileBorder);
    EXPECT_EQ(1.0, tiles.clrTileBorder.a);
    EXPECT_EQ(Text, (COLORREF)tiles.clrTileText);
    // The hot and focused borders are the surface's own (none); the hot fill
    // is the active caption's gradient colour (slot 77); the caption text is
    // the backstage large-label colour (slot 436), black in the base look.
    EXPECT_TRUE(tiles.clrTileBorderHot.IsEmpty());
    EXPECT_TRUE(tiles.clrTileBorderFocused.IsEmpty());
    EXPECT_EQ(CQelPColor(g_QelGlobalData.clrActiveCaptionGradient), tiles.brTileHotFill.GetColor());
    EXPECT_NE(defaults.brTileHotFill.GetColor(), tiles.brTileHotFill.GetColor());
    EXPECT_EQ(RGB(0, 0, 0), (COLORREF)tiles.clrCaptionText);

    QelVisualObjectColors colors;
    m_pLook->GetVisualObjectColors(colors);
    EXPECT_EQ(CQelPColor(Window), colors.clrBackground);
    EXPECT_EQ(1.0, colors.clrBackground.a);
    EXPECT_EQ(CQelPColor(WindowText), colors.clrText);
}

TEST_F(BaseLookPropList, SheetsFocusDateTimeAndQueries) {
    DibCanvas canvas(20, 20, Back);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    int nSeparatorKind = 1;
    m_pLook->OnErasePropertySheetBackground(pDC, NULL, CRect(0, 0, 20, 20), nSeparatorKind);
    EXPECT_EQ(Face, canvas.Pixel(10, 10));
    EXPECT_EQ(1, nSeparatorKind);  // the base look keeps the two lines
    EXPECT_FALSE(m_pLook->UsesPropertySheetCustomFont(NULL));
    EXPECT_FALSE(m_pLook->IsLookFlagSet());

    // Date-time button: face, a sunken frame when pressed, a raised one otherwise.
    m_pLook->OnDrawDateTimeDropButton(pDC, CRect(0, 0, 20, 20), FALSE, TRUE, FALSE);
    EXPECT_EQ(Shadow, canvas.Pixel(0, 3));
    EXPECT_EQ(Hilite, canvas.Pixel(19, 3));
    m_pLook->OnDrawDateTimeDropButton(pDC, CRect(0, 0, 20, 20), FALSE, FALSE, FALSE);
    EXPECT_EQ(Hilite, canvas.Pixel(0, 3));
    EXPECT_EQ(Shadow, canvas.Pixel(19, 3));
    EXPECT_EQ(Face, canvas.Pixel(2, 3));

    // Property-list frames and areas.
    m_pLook->OnDrawPropListFrame(pDC, NULL, CRect(0, 0, 20, 20));
    EXPECT_EQ(Shadow, canvas.Pixel(0, 10));
    EXPECT_EQ(Hilite, canvas.Pixel(19, 10));
    EXPECT_EQ(Face, canvas.Pixel(1, 10));
    const RECT rect = {0, 0, 20, 20};
    m_pLook->OnDrawPropListBorder(pDC, 0, &rect);
    EXPECT_EQ(Face, canvas.Pixel(0, 10));
    EXPECT_EQ(Shadow, canvas.Pixel(19, 10));
    const COLORREF clrText = m_pLook->OnFillInactiveCaptionArea(pDC, CRect(0, 0, 20, 20));
    EXPECT_EQ(g_QelGlobalData.clrInactiveCaptionText, clrText);
    EXPECT_EQ(g_QelGlobalData.clrInactiveBorder, canvas.Pixel(0, 10));
    EXPECT_EQ(g_QelGlobalData.clrInactiveCaption, canvas.Pixel(10, 10));

    // The focus rectangle is the system's dotted one.
    DibCanvas focus(20, 20, Back);
    DibCanvas reference(20, 20, Back);
    m_pLook->OnDrawFocusRect(CDC::FromHandle(focus.dc()), &rect);
    ::DrawFocusRect(reference.dc(), &rect);
    EXPECT_TRUE(focus.SameColors(reference));
}

TEST_F(BaseLookPropList, PopupWindowButtonBorder) {
    TestWindow host(0, true);
    CQelPPopupWndButton button;
    ASSERT_TRUE(button.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), host.Wnd(), 1));

    struct Case {
        const char* name;
        BOOL bPushed, bHighlighted, bHighContrast;
        COLORREF clrOuter, clrInner;  // top-left at x = 0 and x = 1
    };
    const Case cases[] = {{"idle: raised", FALSE, FALSE, FALSE, Light, Hilite},
                          {"pushed only: raised", TRUE, FALSE, FALSE, Light, Hilite},
                          {"pushed and highlighted: sunken", TRUE, TRUE, FALSE, DkShadow, Shadow},
                          {"sunken in high contrast: one highlight frame", TRUE, TRUE, TRUE, QelNoColor, Back}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinDisplay(32, c.bHighContrast);
        button.m_bPushed = c.bPushed;
        button.m_bHighlighted = c.bHighlighted;
        DibCanvas canvas(20, 20, Back);
        m_pLook->OnDrawPopupWindowButtonBorder(CDC::FromHandle(canvas.dc()), CRect(0, 0, 20, 20), &button);
        const COLORREF clrOuter = c.clrOuter == QelNoColor ? g_QelGlobalData.clrHilite : c.clrOuter;
        EXPECT_EQ(clrOuter, canvas.Pixel(0, 10));
        EXPECT_EQ(c.clrInner, canvas.Pixel(1, 10));
    }
    EXPECT_FALSE(m_pLook->IsOwnerDrawPopupWindowButton(&button));
}

TEST_F(BaseLookPropList, ControlColours) {
    EXPECT_EQ(m_pLook->m_clrSelection, m_pLook->GetSelectionColor(NULL, TRUE));
    EXPECT_EQ(m_pLook->m_clrSelectionLight, m_pLook->GetSelectionColor(NULL, FALSE));
    EXPECT_EQ(m_pLook->m_clrSelectionText, m_pLook->GetSelectionTextColor(NULL, TRUE));
    EXPECT_EQ(m_pLook->m_clrSelectionTextLight, m_pLook->GetSelectionTextColor(NULL, FALSE));
    EXPECT_NE(m_pLook->GetSelectionColor(NULL, TRUE), m_pLook->GetSelectionColor(NULL, FALSE));
    EXPECT_EQ(QelNoColor, m_pLook->GetControlBackColor(NULL));
    EXPECT_EQ(::GetSysColorBrush(COLOR_WINDOW), m_pLook->GetControlBackBrush(NULL));
    EXPECT_EQ(::GetSysColor(COLOR_WINDOWTEXT), m_pLook->GetControlTextColor(NULL));
    EXPECT_EQ(QelNoColor, m_pLook->GetControlAltBackColor(NULL));
    EXPECT_EQ(QelNoColor, m_pLook->GetControlAltTextColor(NULL));
    EXPECT_EQ(RGB(128, 128, 128), m_pLook->GetControlLineColor(NULL));
    EXPECT_TRUE(m_pLook->UsesControlColors(NULL));

    DibCanvas canvas(10, 10, Back);
    m_pLook->OnFillControlArea(CDC::FromHandle(canvas.dc()), NULL, CRect(0, 0, 10, 10));
    EXPECT_EQ(Light, canvas.Pixel(5, 5));
}
