// Base look: check boxes, radio buttons, expando buttons, control and window
// borders, pin buttons and the themed entry points (slots 194-205, 223-228),
// drawn into a DIB with the Windows theme absent, themed branches checked by
// part and state through the spies.
#include "BaseLookFixture.h"
#include "CQelPButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "TestWindow.h"

using namespace baselook;

namespace {}  // namespace

class BaseLookChecks : public BaseLookTest {};

TEST_F(BaseLookChecks, CheckBoxIsDrawnInTheCentredSquare) {
    // 20 x 13: the square starts at (0 + 20) / 2 - 13 / 2 = 4 and is 13 wide;
    // the focus rectangle of a highlighted box runs along its edge.
    DibCanvas canvas(24, 13, Back);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    m_pLook->OnDrawCheckBoxEx(pDC, CRect(0, 0, 20, 13), 0, TRUE, FALSE, TRUE);

    EXPECT_EQ(0, canvas.CountOther(Back, RECT{0, 0, 4, 13})) << "left of the square";
    EXPECT_EQ(0, canvas.CountOther(Back, RECT{17, 0, 24, 13})) << "right of the square";
    EXPECT_GT(canvas.CountOther(Back, RECT{4, 0, 5, 13}), 0) << "focus rectangle on the square's left edge";
    EXPECT_GT(canvas.CountOther(Back, RECT{16, 0, 17, 13}), 0) << "and on its right edge";
    // Inside: the outer 3-D frame, the inner one, the window fill.
    EXPECT_EQ(DkShadow, canvas.Pixel(5, 6));
    EXPECT_EQ(Hilite, canvas.Pixel(15, 6));
    EXPECT_EQ(Shadow, canvas.Pixel(6, 6));
    EXPECT_EQ(Light, canvas.Pixel(14, 6));
    EXPECT_EQ(Window, canvas.Pixel(8, 3));
}

TEST_F(BaseLookChecks, CheckStatesAndTheCheckerboard) {
    struct Case {
        const char* name;
        int nCheck;  // for OnDrawCheckBoxEx, or -1
        int nState;  // for OnDrawCheckBox
        BOOL bEnabled;
        bool bGlyph;    // the check glyph is drawn
        bool bChecker;  // the indeterminate pattern is drawn
    };
    const Case cases[] = {
        {"unchecked", 0, 0, TRUE, false, false},
        {"checked", 1, 0, TRUE, true, false},
        {"indeterminate", 2, 0, TRUE, false, true},
        {"slot 195 with state 2 draws a checked box", -1, 2, TRUE, true, false},
        {"slot 195 with state 1", -1, 1, TRUE, true, false},
        {"slot 195 with state 0", -1, 0, TRUE, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(16, 16, Back);
        CDC* pDC = CDC::FromHandle(canvas.dc());
        pDC->SetTextColor(RGB(0, 0, 0));
        pDC->SetBkColor(RGB(255, 255, 255));
        if (c.nCheck >= 0)
            m_pLook->OnDrawCheckBoxEx(pDC, CRect(0, 0, 16, 16), c.nCheck, FALSE, FALSE, c.bEnabled);
        else
            m_pLook->OnDrawCheckBox(pDC, CRect(0, 0, 16, 16), FALSE, c.nState, c.bEnabled);

        // The interior inside both frames: (3, 3) to (13, 13).
        const RECT inner = {3, 3, 13, 13};
        const int nFill = canvas.Count(Window, inner);
        EXPECT_EQ(c.bGlyph || c.bChecker ? true : false, nFill < 100) << "interior covered";
        if (c.bChecker) {
            // The pattern alternates the DC's text and background colours pixel by pixel.
            const RECT pattern = {4, 4, 12, 12};
            EXPECT_EQ(32, canvas.Count(RGB(0, 0, 0), pattern));
            EXPECT_EQ(32, canvas.Count(RGB(255, 255, 255), pattern));
            EXPECT_NE(canvas.Pixel(5, 5), canvas.Pixel(6, 5));
            EXPECT_NE(canvas.Pixel(5, 5), canvas.Pixel(5, 6));
            EXPECT_EQ(canvas.Pixel(5, 5), canvas.Pixel(6, 6));
        } else if (!c.bGlyph) {
            EXPECT_EQ(100, nFill);
        }
    }
}

TEST_F(BaseLookChecks, CheckBoxSizeWithAndWithoutTheButtonTheme) {
    const CSize sizeMenuCheck(::GetSystemMetrics(SM_CXMENUCHECK) + 1, ::GetSystemMetrics(SM_CYMENUCHECK) + 1);
    EXPECT_EQ(sizeMenuCheck, m_pLook->GetCheckBoxSize());

    m_pLook->OpenSpyTheme(PlainLook::Button);
    ThemeSpy::sizePart = SIZE{0, 0};
    EXPECT_EQ(sizeMenuCheck, m_pLook->GetCheckBoxSize()) << "a 0 x 0 part falls back to the metrics";
    ThemeSpy::sizePart = SIZE{17, 15};
    EXPECT_EQ(CSize(17, 15), m_pLook->GetCheckBoxSize());
}

TEST_F(BaseLookChecks, RadioButtonColours) {
    struct Case {
        const char* name;
        BOOL bOn, bHighlighted, bEnabled;
        COLORREF clrFill, clrDot;  // clrDot QelNoColor: no dot
    };
    const Case cases[] = {
        {"off, enabled", FALSE, FALSE, TRUE, Hilite, QelNoColor},
        {"on, enabled", TRUE, FALSE, TRUE, Hilite, Shadow},
        {"on, highlighted", TRUE, TRUE, TRUE, Hilite, DkShadow},
        {"on, disabled: shadow dot on face", TRUE, FALSE, FALSE, Face, Shadow},
        {"on, disabled and highlighted", TRUE, TRUE, FALSE, Face, Shadow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(32, 32, Back);
        m_pLook->OnDrawRadioButton(CDC::FromHandle(canvas.dc()), CRect(0, 0, 32, 32), c.bOn, c.bHighlighted, FALSE,
                                   c.bEnabled);
        // The circle runs in (1, 1, 31, 31); the dot is inset by 30 / 3 = 10: (11, 11, 21, 21).
        EXPECT_EQ(c.clrFill, canvas.Pixel(7, 16)) << "ring ground";
        EXPECT_EQ(c.bOn ? c.clrDot : c.clrFill, canvas.Pixel(16, 16)) << "centre";
        EXPECT_EQ(Back, canvas.Pixel(0, 16));
    }
}

TEST_F(BaseLookChecks, ControlBorderOfPopupAndChildWindows) {
    TestWindow popup;  // a hidden top-level window
    ::SetWindowLongW(popup.Hwnd(), GWL_STYLE, ::GetWindowLongW(popup.Hwnd(), GWL_STYLE) | WS_POPUP);
    TestWindow child(0, true);

    struct Case {
        const char* name;
        CWnd* pWnd;
        BOOL bSystem;  // slot 202 instead of 200
        COLORREF clrTopLeft, clrBottomRight;
    };
    const Case cases[] = {
        {"popup, theme colours", popup.Wnd(), FALSE, Shadow, Shadow},
        {"child, theme colours", child.Wnd(), FALSE, DkShadow, Light},
        {"no window, theme colours", NULL, FALSE, DkShadow, Light},
        {"popup, system colours", popup.Wnd(), TRUE, Shadow, Shadow},
        {"child, system colours", child.Wnd(), TRUE, Shadow, Light},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(20, 20, Back);
        CDC* pDC = CDC::FromHandle(canvas.dc());
        if (c.bSystem)
            m_pLook->OnDrawSystemControlBorder(pDC, CRect(0, 0, 20, 20), c.pWnd, FALSE);
        else
            m_pLook->OnDrawControlBorder(pDC, CRect(0, 0, 20, 20), c.pWnd, FALSE);
        EXPECT_EQ(c.clrTopLeft, canvas.Pixel(0, 10));
        EXPECT_EQ(c.clrTopLeft, canvas.Pixel(10, 0));
        EXPECT_EQ(c.clrBottomRight, canvas.Pixel(19, 10));
        EXPECT_EQ(c.clrBottomRight, canvas.Pixel(10, 19));
        EXPECT_EQ(Window, canvas.Pixel(1, 10)) << "inner frame";
        EXPECT_EQ(Window, canvas.Pixel(18, 10));
        EXPECT_EQ(Back, canvas.Pixel(10, 10)) << "interior untouched";
    }
}

// Slots 201 and 203 paint through a window DC from the window's origin, so
// the border lands on the non-client edge of the window.
TEST_F(BaseLookChecks, WindowBorderIsDrawnAtTheWindowOrigin) {
    TestWindow window(0, true);
    CWnd* pWnd = window.Wnd();
    CRect rectWindow;
    pWnd->GetWindowRect(rectWindow);

    struct Case {
        const char* name;
        BOOL bSystem;
        COLORREF clrTopLeft, clrBottomRight;
    };
    const Case cases[] = {{"slot 201", FALSE, DkShadow, Light}, {"slot 203", TRUE, Shadow, Light}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bSystem)
            m_pLook->OnDrawSystemWindowBorder(pWnd);
        else
            m_pLook->OnDrawWindowBorder(pWnd);
        HDC hdc = ::GetWindowDC(window.Hwnd());
        EXPECT_EQ(c.clrTopLeft, ::GetPixel(hdc, 0, 5));
        EXPECT_EQ(c.clrTopLeft, ::GetPixel(hdc, 5, 0));
        EXPECT_EQ(c.clrBottomRight, ::GetPixel(hdc, rectWindow.Width() - 1, 5));
        EXPECT_EQ(c.clrBottomRight, ::GetPixel(hdc, 5, rectWindow.Height() - 1));
        EXPECT_EQ(Window, ::GetPixel(hdc, 1, 5));
        ::ReleaseDC(window.Hwnd(), hdc);
    }
    // Without a window nothing happens.
    m_pLook->OnDrawWindowBorder(NULL);
    m_pLook->OnDrawSystemWindowBorder(NULL);
}

TEST_F(BaseLookChecks, ExpandoButtonThemedByPartAndState) {
    m_pLook->OpenSpyTheme(PlainLook::TaskDialog);
    struct Case {
        BOOL bExpanded, bHighlighted, bPressed;
        int nState;
    };
    const Case cases[] = {{FALSE, FALSE, FALSE, 1}, {FALSE, TRUE, FALSE, 2}, {FALSE, TRUE, TRUE, 3},
                          {TRUE, FALSE, FALSE, 4},  {TRUE, TRUE, FALSE, 5},  {TRUE, FALSE, TRUE, 6}};
    DibCanvas canvas(20, 20, Back);
    for (const Case& c : cases) {
        ThemeSpy::calls.clear();
        m_pLook->OnDrawExpandoButton(CDC::FromHandle(canvas.dc()), CRect(0, 0, 20, 20), c.bExpanded, c.bHighlighted,
                                     c.bPressed, TRUE);
        ASSERT_EQ(1u, ThemeSpy::calls.size());
        EXPECT_EQ(13, ThemeSpy::calls[0].nPart);
        EXPECT_EQ(c.nState, ThemeSpy::calls[0].nState);
    }
    EXPECT_EQ(0, canvas.CountOther(Back, RECT{0, 0, 20, 20})) << "the spy draws nothing";

    // In high contrast the theme is left alone and the ellipse drawn.
    PinDisplay(32, TRUE);
    ThemeSpy::calls.clear();
    m_pLook->OnDrawExpandoButton(CDC::FromHandle(canvas.dc()), CRect(0, 0, 19, 19), FALSE, FALSE, FALSE, TRUE);
    EXPECT_TRUE(ThemeSpy::calls.empty());
    EXPECT_EQ(g_QelGlobalData.clrWindow, canvas.Pixel(4, 10));
}

TEST_F(BaseLookChecks, ExpandoButtonPlainFill) {
    struct Case {
        BOOL bHighlighted, bEnabled;
        COLORREF clrFill, clrLine;
    };
    const Case cases[] = {{FALSE, TRUE, Hilite, Shadow}, {TRUE, TRUE, Light, DkShadow}, {TRUE, FALSE, Face, Shadow}};
    for (const Case& c : cases) {
        DibCanvas canvas(21, 21, Back);
        m_pLook->OnDrawExpandoButton(CDC::FromHandle(canvas.dc()), CRect(0, 0, 21, 21), FALSE, c.bHighlighted, FALSE,
                                     c.bEnabled);
        EXPECT_EQ(c.clrFill, canvas.Pixel(3, 10));
        EXPECT_EQ(c.clrLine, canvas.Pixel(0, 10)) << "the outline's leftmost point";
    }
}

// In high contrast the plain expando circle takes the scheme's colours: the
// highlight while hot and enabled, else the window; its outline the dark
// shadow while enabled, hot or not, else the shadow.
TEST_F(BaseLookChecks, ExpandoButtonInHighContrast) {
    PinDisplay(32, TRUE);
    const QelGlobalData& gd = g_QelGlobalData;
    ASSERT_NE(gd.clrHilite, gd.clrWindow);
    ASSERT_NE(gd.clrThemeDkShadow, gd.clrThemeShadow);
    struct Case {
        const char* name;
        BOOL bHighlighted, bEnabled;
        COLORREF clrFill, clrLine;
    };
    const Case cases[] = {
        {"hot", TRUE, TRUE, gd.clrHilite, gd.clrThemeDkShadow},
        {"at rest", FALSE, TRUE, gd.clrWindow, gd.clrThemeDkShadow},
        {"disabled, hot", TRUE, FALSE, gd.clrWindow, gd.clrThemeShadow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(21, 21, Back);
        m_pLook->OnDrawExpandoButton(CDC::FromHandle(canvas.dc()), CRect(0, 0, 21, 21), FALSE, c.bHighlighted, FALSE,
                                     c.bEnabled);
        EXPECT_EQ(c.clrFill, canvas.Pixel(3, 10));
        EXPECT_EQ(c.clrLine, canvas.Pixel(0, 10)) << "the outline's leftmost point";
    }
}

TEST_F(BaseLookChecks, ThemedEntryPointsAndItems) {
    DibCanvas canvas(20, 20, Back);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    EXPECT_FALSE(m_pLook->OnDrawThemedButton(pDC, CRect(0, 0, 20, 20), NULL, 0)) << "no button theme";
    m_pLook->OpenSpyTheme(PlainLook::Button);
    EXPECT_TRUE(m_pLook->OnDrawThemedButton(pDC, CRect(0, 0, 20, 20), NULL, 0));
    ASSERT_EQ(1u, ThemeSpy::calls.size());
    EXPECT_EQ(1, ThemeSpy::calls[0].nPart);
    EXPECT_FALSE(m_pLook->OnDrawThemedComboDropButton(pDC, CRect(0, 0, 20, 20), FALSE, TRUE, TRUE));
    EXPECT_FALSE(m_pLook->OnDrawThemedComboBorder(pDC, CRect(0, 0, 20, 20), FALSE, TRUE, TRUE));
    EXPECT_EQ(0, canvas.CountOther(Back, RECT{0, 0, 20, 20}));
    EXPECT_EQ(WindowText, m_pLook->GetItemTextColor(0));

    // Pressed wins over hot; an item that is neither draws nothing.
    struct Case {
        QelHotPressedItem item;
        COLORREF clrTopLeft;
    };
    const Case cases[] = {{{TRUE, FALSE, FALSE}, Hilite}, {{TRUE, TRUE, FALSE}, Shadow}, {{FALSE, FALSE, TRUE}, Back}};
    for (const Case& c : cases) {
        canvas.Fill(Back);
        const RECT rect = {2, 2, 18, 18};
        EXPECT_TRUE(m_pLook->OnDrawPressedHotBorder(pDC, &rect, &c.item, 0));
        EXPECT_EQ(c.clrTopLeft, canvas.Pixel(2, 10));
    }

    // The checked fill covers the rectangle deflated by one.
    QelHotPressedItem unchecked;
    canvas.Fill(Back);
    EXPECT_TRUE(m_pLook->OnFillCheckedItem(pDC, CRect(2, 2, 18, 18), &unchecked));
    EXPECT_EQ(0, canvas.CountOther(Back, RECT{0, 0, 20, 20}));
    QelHotPressedItem checked;
    checked.bChecked = TRUE;
    EXPECT_TRUE(m_pLook->OnFillCheckedItem(pDC, CRect(2, 2, 18, 18), &checked));
    EXPECT_EQ(Back, canvas.Pixel(2, 10));
    EXPECT_EQ(14 * 14, canvas.CountOther(Back, RECT{3, 3, 17, 17}));
    EXPECT_FALSE(m_pLook->OnFillCheckedItem(pDC, CRect(2, 2, 18, 18), NULL));
}

TEST_F(BaseLookChecks, PinButtonAndListImageSize) {
    PinDisplayWithBlackButtonText();  // glyph variants that differ
    EXPECT_EQ(g_QelGlobalUtils.ScaleSizeByDPI(CQelPMenuImages::Size()), m_pLook->GetListImageSize(0));

    // The pin glyph in the variant for its background.
    struct Case {
        BOOL bPinned, bOnLight, bSpecial;
        int nGlyph, nVariant;
    };
    const Case cases[] = {{FALSE, TRUE, FALSE, CQelPMenuImages::IdPinHorz, CQelPMenuImages::ImageBlack},
                          {TRUE, FALSE, FALSE, CQelPMenuImages::IdPinVert, CQelPMenuImages::ImageWhite},
                          {TRUE, TRUE, TRUE, CQelPMenuImages::IdPinVert, CQelPMenuImages::ImageLtGray}};
    for (const Case& c : cases) {
        DibCanvas drawn(24, 24, RGB(90, 10, 90));
        DibCanvas expected(24, 24, RGB(90, 10, 90));
        const RECT rect = {0, 0, 24, 24};
        m_pLook->OnDrawPinButton(CDC::FromHandle(drawn.dc()), &rect, c.bPinned, c.bOnLight, 0, 0, c.bSpecial);
        CQelPMenuImages::DrawCentered(CDC::FromHandle(expected.dc()), c.nGlyph, CRect(rect), c.nVariant);
        EXPECT_TRUE(drawn.SameColors(expected)) << "glyph " << c.nGlyph << " variant " << c.nVariant;
        EXPECT_GT(drawn.CountOther(RGB(90, 10, 90), rect), 0);
    }
}

// Slot 223 draws through slot 4, whose state follows the library button.
TEST_F(BaseLookChecks, ThemedButtonStateFollowsTheButton) {
    TestWindow host(0, true);
    CQelPButton button;
    ASSERT_TRUE(button.Create(_T("OK"), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 40, 20), host.Wnd(), 1));
    m_pLook->OpenSpyTheme(PlainLook::Button);

    struct Case {
        const char* name;
        BOOL bEnabled, bPushed, bHighlighted, bDefault;
        int nState;
    };
    const Case cases[] = {
        {"normal", TRUE, FALSE, FALSE, FALSE, 1},       {"hot", TRUE, FALSE, TRUE, FALSE, 2},
        {"pushed and hot", TRUE, TRUE, TRUE, FALSE, 3}, {"pushed, mouse outside", TRUE, TRUE, FALSE, FALSE, 1},
        {"default", TRUE, FALSE, FALSE, TRUE, 5},       {"disabled wins", FALSE, TRUE, TRUE, TRUE, 4}};
    DibCanvas canvas(40, 20, Back);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button.EnableWindow(c.bEnabled);
        button.m_bPushed = c.bPushed;
        button.m_bHighlighted = c.bHighlighted;
        button.m_bDefaultButton = c.bDefault;
        ThemeSpy::calls.clear();
        EXPECT_TRUE(m_pLook->OnDrawThemedButton(CDC::FromHandle(canvas.dc()), CRect(0, 0, 40, 20), &button, 0));
        ASSERT_EQ(1u, ThemeSpy::calls.size());
        EXPECT_EQ(1, ThemeSpy::calls[0].nPart);
        EXPECT_EQ(c.nState, ThemeSpy::calls[0].nState);
    }
}

// On glass (or with a custom check mark) the box and borders go through the
// draw manager: one border, no 3-D frames, no focus rectangle.
TEST_F(BaseLookChecks, GlassCheckBoxAndBorder) {
    struct Case {
        const char* name;
        BOOL bGlass, bCustomMark;
    };
    const Case cases[] = {{"on glass", TRUE, FALSE}, {"custom check mark", FALSE, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_bDrawOnGlass = c.bGlass;
        m_pLook->SetCustomCheckMark(c.bCustomMark);
        DibCanvas canvas(16, 16, Back);
        CDC* pDC = CDC::FromHandle(canvas.dc());
        m_pLook->OnDrawCheckBoxEx(pDC, CRect(0, 0, 16, 16), 2, TRUE, FALSE, TRUE);
        EXPECT_EQ(Back, canvas.Pixel(0, 8)) << "no focus rectangle";
        EXPECT_EQ(DkShadow, canvas.Pixel(1, 8));
        EXPECT_EQ(DkShadow, canvas.Pixel(14, 8));
        EXPECT_EQ(Shadow, canvas.Pixel(2, 8)) << "indeterminate: a shadow square inside the border";
        EXPECT_EQ(Shadow, canvas.Pixel(8, 8));

        canvas.Fill(Back);
        m_pLook->OnDrawCheckBoxEx(pDC, CRect(0, 0, 16, 16), 1, FALSE, FALSE, FALSE);
        EXPECT_EQ(Face, canvas.Pixel(2, 2)) << "disabled ground";
        EXPECT_LT(canvas.Count(Face, RECT{2, 2, 14, 14}), 144) << "a mark is drawn";
        g_bDrawOnGlass = FALSE;
        m_pLook->SetCustomCheckMark(FALSE);
    }

    g_bDrawOnGlass = TRUE;
    DibCanvas canvas(20, 20, Back);
    m_pLook->OnDrawControlBorder(CDC::FromHandle(canvas.dc()), CRect(0, 0, 20, 20), NULL, TRUE);
    g_bDrawOnGlass = FALSE;
    EXPECT_EQ(Shadow, canvas.Pixel(0, 10));
    EXPECT_EQ(Shadow, canvas.Pixel(19, 10));
    EXPECT_EQ(Window, canvas.Pixel(1, 10));
    EXPECT_EQ(Back, canvas.Pixel(10, 10));
}
