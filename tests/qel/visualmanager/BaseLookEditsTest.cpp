// Base look: combo boxes, edits, headers, list boxes, list controls and spin
// buttons (slots 41-45, 136-156, 217-220), drawn into a DIB with the Windows
// theme absent and the display pinned.
#include <afxcmn.h>

#include "BaseLookFixture.h"
#include "CQelPButton.h"
#include "CQelPHeaderCtrl.h"
#include "CQelPMenuImages.h"
#include "TestWindow.h"

using namespace baselook;

namespace {

// The pixels that differ from a ground colour, as points with their colours.
struct GlyphPixel {
    int x, y;
    COLORREF clr;
};
std::vector<GlyphPixel> PixelsOn(const DibCanvas& canvas, COLORREF clrGround, const RECT& rect) {
    std::vector<GlyphPixel> pixels;
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            if (canvas.Pixel(x, y) != clrGround) pixels.push_back(GlyphPixel{x, y, canvas.Pixel(x, y)});
    return pixels;
}

// A look that reports a brush of its own for dialogs.
class DialogBrushLook : public CQelPVisualManager {
public:
    DialogBrushLook() : CQelPVisualManager(TRUE), m_brDialog(RGB(9, 99, 199)) {}
    CBrush* GetDlgBackBrush(CWnd*) override { return &m_brDialog; }
    CBrush m_brDialog;
};

}  // namespace

class BaseLookEdits : public BaseLookTest {};

TEST_F(BaseLookEdits, DroppedComboButtonMovesItsGlyph) {
    PinDisplayWithBlackButtonText();  // glyph variants that differ
    DibCanvas idle(18, 18, Back);
    DibCanvas dropped(18, 18, Back);
    m_pLook->OnDrawComboDropButton(CDC::FromHandle(idle.dc()), CRect(0, 0, 17, 17), FALSE, FALSE, FALSE, NULL);
    m_pLook->OnDrawComboDropButton(CDC::FromHandle(dropped.dc()), CRect(0, 0, 17, 17), FALSE, TRUE, FALSE, NULL);

    // The glyph: what is not the face inside both frames.
    const std::vector<GlyphPixel> glyphIdle = PixelsOn(idle, Face, RECT{2, 2, 15, 15});
    const std::vector<GlyphPixel> glyphDropped = PixelsOn(dropped, Face, RECT{3, 3, 16, 16});
    ASSERT_FALSE(glyphIdle.empty());
    ASSERT_EQ(glyphIdle.size(), glyphDropped.size());
    for (size_t i = 0; i < glyphIdle.size(); i++) {
        EXPECT_EQ(glyphIdle[i].x + 1, glyphDropped[i].x);
        EXPECT_EQ(glyphIdle[i].y + 1, glyphDropped[i].y);
        EXPECT_EQ(glyphIdle[i].clr, glyphDropped[i].clr);
    }
    // Idle: face framed in the highlight. Dropped: the moved rectangle sunken.
    EXPECT_EQ(Hilite, idle.Pixel(0, 8));
    EXPECT_EQ(Face, idle.Pixel(3, 3));
    EXPECT_EQ(Hilite, dropped.Pixel(0, 8));
    EXPECT_EQ(Shadow, dropped.Pixel(1, 8));
    EXPECT_EQ(Hilite, dropped.Pixel(17, 8));

    // A disabled button draws the glyph in the grey variant.
    struct Case {
        BOOL bDisabled;
        int nVariant;
    };
    const Case cases[] = {{FALSE, CQelPMenuImages::ImageBlack}, {TRUE, CQelPMenuImages::ImageGray}};
    for (const Case& c : cases) {
        DibCanvas drawn(18, 18, Back);
        m_pLook->OnDrawComboDropButton(CDC::FromHandle(drawn.dc()), CRect(0, 0, 17, 17), c.bDisabled, FALSE, FALSE,
                                       NULL);
        DibCanvas expected(18, 18, Face);
        CQelPMenuImages::DrawCentered(CDC::FromHandle(expected.dc()), CQelPMenuImages::IdArrowDown, CRect(0, 0, 17, 17),
                                      c.nVariant);
        int nDiff = 0;
        for (int y = 2; y < 15; y++)
            for (int x = 2; x < 15; x++) nDiff += drawn.Pixel(x, y) != expected.Pixel(x, y);
        EXPECT_EQ(0, nDiff) << "disabled " << c.bDisabled;
    }
}

TEST_F(BaseLookEdits, ComboBorderOnlyWhenHighlightedDroppedOrHighContrast) {
    struct Case {
        const char* name;
        BOOL bDropped, bHighlighted, bHighContrast;
        bool bDrawn;
    };
    const Case cases[] = {{"idle", FALSE, FALSE, FALSE, false},
                          {"highlighted", FALSE, TRUE, FALSE, true},
                          {"dropped", TRUE, FALSE, FALSE, true},
                          {"idle in high contrast", FALSE, FALSE, TRUE, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinDisplay(32, c.bHighContrast);
        const QelGlobalData& gd = g_QelGlobalData;
        DibCanvas canvas(20, 20, Back);
        m_pLook->OnDrawComboBorder(CDC::FromHandle(canvas.dc()), CRect(0, 0, 20, 20), FALSE, c.bDropped, c.bHighlighted,
                                   NULL);
        if (!c.bDrawn) {
            EXPECT_EQ(0, canvas.CountOther(Back, RECT{0, 0, 20, 20}));
            continue;
        }
        EXPECT_EQ(gd.clrThemeShadow, canvas.Pixel(0, 10));
        EXPECT_EQ(gd.clrThemeHilite, canvas.Pixel(19, 10));
        EXPECT_EQ(Back, canvas.Pixel(10, 10));
    }
}

TEST_F(BaseLookEdits, ComboFieldAndTextColours) {
    DibCanvas canvas(20, 20, Back);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    m_pLook->OnFillComboBox(pDC, CRect(0, 0, 20, 20), FALSE, FALSE, FALSE, NULL);
    EXPECT_EQ(Window, canvas.Pixel(0, 0));
    m_pLook->OnFillComboBox(pDC, CRect(0, 0, 20, 20), TRUE, FALSE, FALSE, NULL);
    EXPECT_EQ(Hilite, canvas.Pixel(0, 0));
    EXPECT_EQ(Face, canvas.Pixel(10, 10));
    EXPECT_EQ(GrayText, m_pLook->GetComboTextColor(NULL, TRUE, FALSE, FALSE));
    EXPECT_EQ(WindowText, m_pLook->GetComboTextColor(NULL, FALSE, FALSE, FALSE));

    // The edit border is the sunken edge, only when highlighted.
    canvas.Fill(Back);
    m_pLook->OnDrawEditBorder(pDC, CRect(0, 0, 20, 20), FALSE, FALSE, NULL);
    EXPECT_EQ(0, canvas.CountOther(Back, RECT{0, 0, 20, 20}));
    m_pLook->OnDrawEditBorder(pDC, CRect(0, 0, 20, 20), FALSE, TRUE, NULL);
    EXPECT_NE(Back, canvas.Pixel(0, 10));
    EXPECT_EQ(Back, canvas.Pixel(10, 10));
}

TEST_F(BaseLookEdits, ListBoxItemsAndListColours) {
    DibCanvas canvas(20, 20, Back);
    CDC* pDC = CDC::FromHandle(canvas.dc());

    // Neither selected nor focused: no pixel changes, -1.
    EXPECT_EQ(QelNoColor, m_pLook->OnFillListBoxItem(pDC, NULL, 0, CRect(0, 0, 20, 20), FALSE, FALSE));
    EXPECT_EQ(0, canvas.CountOther(Back, RECT{0, 0, 20, 20}));
    EXPECT_EQ(HighlightText, m_pLook->OnFillListBoxItem(pDC, NULL, 0, CRect(0, 0, 20, 20), FALSE, TRUE));
    EXPECT_EQ(Highlight, canvas.Pixel(10, 10));
    canvas.Fill(Back);
    EXPECT_EQ(QelNoColor, m_pLook->OnFillListBoxItem(pDC, NULL, 0, CRect(0, 0, 20, 20), TRUE, FALSE));
    EXPECT_EQ(Back, canvas.Pixel(10, 10)) << "a focused item gets only the focus rectangle";
    EXPECT_GT(canvas.CountOther(Back, RECT{0, 0, 20, 1}), 0);

    EXPECT_EQ(WindowText, m_pLook->OnFillListBox(pDC, NULL, CRect(0, 0, 20, 20)));
    EXPECT_EQ(Window, canvas.Pixel(10, 10));
    EXPECT_EQ(WindowText, m_pLook->OnFillComboBoxItem(pDC, NULL, 0, CRect(0, 0, 20, 20), FALSE, FALSE));
    EXPECT_EQ(HighlightText, m_pLook->OnFillComboBoxItem(pDC, NULL, 0, CRect(0, 0, 20, 20), FALSE, TRUE));
    EXPECT_EQ(Highlight, canvas.Pixel(10, 10));

    EXPECT_EQ((HBRUSH)g_QelGlobalData.brWindow.GetSafeHandle(), m_pLook->GetListControlBrush(NULL));
    EXPECT_EQ(WindowText, m_pLook->GetListControlTextColor(NULL));
    EXPECT_EQ(0xFF000000, m_pLook->GetTreeControlLineColor(NULL, FALSE, FALSE, FALSE));
    EXPECT_EQ(QelNoColor, m_pLook->GetTreeControlFillColor(NULL, TRUE, TRUE, FALSE));
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), m_pLook->GetListItemBackColor(NULL, TRUE));
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), m_pLook->GetListItemBackColor(NULL, FALSE));
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHTTEXT), m_pLook->GetListItemTextColor(NULL, TRUE));
    EXPECT_EQ(::GetSysColor(COLOR_WINDOWTEXT), m_pLook->GetListItemTextColor(NULL, FALSE));
}

TEST_F(BaseLookEdits, MarkedColumnIsTheWindowColourAt97Percent) {
    const int white[] = {COLOR_WINDOW, (int)RGB(255, 255, 255), -1};
    flatlook::ScopedDisplay display(32, FALSE, white);
    EXPECT_EQ(RGB(247, 247, 247), m_pLook->GetListControlMarkedColor(NULL));
}

TEST_F(BaseLookEdits, EditBackgroundBrush) {
    TestWindow host(0, true);
    CWnd* pHost = host.Wnd();
    CEdit editable, readOnly, disabled;
    ASSERT_TRUE(editable.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), pHost, 1));
    ASSERT_TRUE(readOnly.Create(WS_CHILD | WS_VISIBLE | ES_READONLY, CRect(0, 20, 50, 40), pHost, 2));
    ASSERT_TRUE(disabled.Create(WS_CHILD | WS_VISIBLE | WS_DISABLED, CRect(0, 40, 50, 60), pHost, 3));
    CEdit noWindow;

    std::unique_ptr<DialogBrushLook> pLook(new DialogBrushLook);
    struct Case {
        const char* name;
        CWnd* pWnd;
        bool bDialogBrush;
    };
    const Case cases[] = {{"NULL", NULL, false},
                          {"no window", &noWindow, false},
                          {"editable", &editable, false},
                          {"read-only", &readOnly, true},
                          {"disabled", &disabled, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBrush* pBrush = pLook->GetEditBackgroundBrush(c.pWnd);
        EXPECT_EQ(c.bDialogBrush ? &pLook->m_brDialog : &g_QelGlobalData.brWindow, pBrush);
    }
    EXPECT_EQ(WindowText, m_pLook->GetEditTextColor(&editable));
}

TEST_F(BaseLookEdits, VerticalSpinHalvesDoNotShareARow) {
    // Deflated to (1, 1, 14, 20): the first half ends at 20 - 19 / 2 = 11,
    // the second starts at 12.
    DibCanvas canvas(15, 21, Back);
    m_pLook->OnDrawSpinButtons(CDC::FromHandle(canvas.dc()), CRect(0, 0, 15, 21), 0, FALSE, NULL);
    const int x = 3;  // left of the glyphs
    EXPECT_EQ(Hilite, canvas.Pixel(x, 1)) << "first button's raised top";
    EXPECT_EQ(Shadow, canvas.Pixel(x, 10)) << "first button's bottom edge";
    EXPECT_EQ(Face, canvas.Pixel(x, 11)) << "the row between the halves";
    EXPECT_EQ(Hilite, canvas.Pixel(x, 12)) << "second button's top edge";
    EXPECT_EQ(Shadow, canvas.Pixel(x, 19));
    EXPECT_EQ(Back, canvas.Pixel(x, 0));

    // The second button pressed (state 2): sunken.
    canvas.Fill(Back);
    m_pLook->OnDrawSpinButtons(CDC::FromHandle(canvas.dc()), CRect(0, 0, 15, 21), 2, FALSE, NULL);
    EXPECT_EQ(Hilite, canvas.Pixel(x, 1));
    EXPECT_EQ(Shadow, canvas.Pixel(x, 12));
    EXPECT_EQ(Hilite, canvas.Pixel(x, 19));

    // Horizontal: the first (right) half from right - width / 2.
    DibCanvas wide(21, 15, Back);
    m_pLook->OnDrawSpinButtons(CDC::FromHandle(wide.dc()), CRect(0, 0, 21, 15), 1, TRUE, NULL);
    // Deflated (1, 1, 20, 14), split at 20 - 9 = 11: first (11..20) pressed, second (1..11) raised.
    EXPECT_EQ(Shadow, wide.Pixel(11, 3));
    EXPECT_EQ(Hilite, wide.Pixel(1, 3));
    EXPECT_EQ(Shadow, wide.Pixel(10, 3));
}

TEST_F(BaseLookEdits, HeaderColoursAndFilterBar) {
    TestWindow host(0, true);
    CQelPHeaderCtrl filterHeader;
    ASSERT_TRUE(filterHeader.Create(WS_CHILD | WS_VISIBLE | HDS_FILTERBAR, CRect(0, 0, 100, 20), host.Wnd(), 1));
    CQelPHeaderCtrl themeHeader;
    themeHeader.m_bThemeColors = TRUE;
    CQelPHeaderCtrl systemHeader;

    struct Case {
        const char* name;
        CQelPHeaderCtrl* pCtrl;
        BOOL bPressed;
        COLORREF clrTopLeft, clrBottomRight, clrInside;
    };
    const Case cases[] = {
        {"NULL header: theme colours", NULL, FALSE, Hilite, Shadow, Back},
        {"theme colours", &themeHeader, FALSE, Hilite, Shadow, Back},
        {"system colours", &systemHeader, FALSE, Hilite, Shadow, Back},
        {"pressed", &themeHeader, TRUE, Shadow, Shadow, Back},
        {"filter bar pre-fills the button face", &filterHeader, FALSE, Hilite, Shadow, Face},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(20, 20, Back);
        CRect rect(0, 0, 20, 20);
        m_pLook->OnDrawHeaderCtrlBorder(c.pCtrl, CDC::FromHandle(canvas.dc()), rect, c.bPressed, FALSE);
        EXPECT_EQ(c.clrTopLeft, canvas.Pixel(0, 10));
        EXPECT_EQ(c.clrBottomRight, canvas.Pixel(19, 10));
        EXPECT_EQ(c.clrInside, canvas.Pixel(10, 10));
        EXPECT_EQ(c.bPressed ? CRect(1, 1, 20, 20) : CRect(0, 0, 20, 20), rect);
    }

    // System and theme colours differ only when a look has changed the theme colours.
    g_QelGlobalData.clrThemeHilite = RGB(1, 1, 100);
    DibCanvas canvas(20, 20, Back);
    CRect rect(0, 0, 20, 20);
    m_pLook->OnDrawHeaderCtrlBorder(&systemHeader, CDC::FromHandle(canvas.dc()), rect, FALSE, FALSE);
    EXPECT_EQ(Hilite, canvas.Pixel(0, 10)) << "system colours";
    m_pLook->OnDrawHeaderCtrlBorder(&themeHeader, CDC::FromHandle(canvas.dc()), rect, FALSE, FALSE);
    EXPECT_EQ(RGB(1, 1, 100), canvas.Pixel(0, 10)) << "theme colours";
    g_QelGlobalData.RefreshSystemColors();

    m_pLook->OnFillHeaderCtrlBackground(&systemHeader, CDC::FromHandle(canvas.dc()), CRect(0, 0, 20, 20));
    EXPECT_EQ(Face, canvas.Pixel(10, 10));
    EXPECT_EQ(QelNoColor, m_pLook->GetHeaderCtrlTextColor(NULL, FALSE, FALSE));
}

TEST_F(BaseLookEdits, ClearButtonBorder) {
    TestWindow host(0, true);
    CQelPButton button;
    ASSERT_TRUE(button.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), host.Wnd(), 1));
    DibCanvas idle(20, 20, Back);
    DibCanvas pressed(20, 20, Back);
    m_pLook->OnDrawClearButtonBorder(CDC::FromHandle(idle.dc()), &button, CRect(0, 0, 20, 20));
    button.m_bPushed = button.m_bHighlighted = TRUE;
    m_pLook->OnDrawClearButtonBorder(CDC::FromHandle(pressed.dc()), &button, CRect(0, 0, 20, 20));
    EXPECT_EQ(Face, idle.Pixel(0, 0));
    EXPECT_EQ(Face, idle.Pixel(10, 10));
    // Raised and sunken inner edges swap light and dark sides.
    EXPECT_NE(idle.Pixel(1, 10), pressed.Pixel(1, 10));
    EXPECT_NE(idle.Pixel(18, 10), pressed.Pixel(18, 10));
    EXPECT_EQ(Face, pressed.Pixel(0, 0));
}

TEST_F(BaseLookEdits, ComboBorderInTheFlatMenuLookAndOnGlass) {
    // The flat menu look: one dark colour, one pixel in.
    m_pLook->m_bMenuFlatLook = TRUE;
    DibCanvas canvas(20, 20, Back);
    m_pLook->OnDrawComboBorder(CDC::FromHandle(canvas.dc()), CRect(0, 0, 20, 20), FALSE, FALSE, TRUE, NULL);
    EXPECT_EQ(Back, canvas.Pixel(0, 10));
    EXPECT_EQ(DkShadow, canvas.Pixel(1, 10));
    EXPECT_EQ(DkShadow, canvas.Pixel(18, 10));
    m_pLook->m_bMenuFlatLook = FALSE;

    // On glass: an opaque outline through the draw manager.
    g_bDrawOnGlass = TRUE;
    DibCanvas glass(20, 20, DibCanvas::Argb(0));
    m_pLook->OnDrawComboBorder(&glass.cdc(), CRect(0, 0, 20, 20), FALSE, TRUE, FALSE, NULL);
    m_pLook->OnFillComboBox(&glass.cdc(), CRect(2, 2, 18, 18), FALSE, FALSE, FALSE, NULL);
    g_bDrawOnGlass = FALSE;
    EXPECT_EQ(0xFF000000u | 0x404040u, glass.Raw(0, 10));
    EXPECT_EQ(0u, glass.Raw(1, 10) >> 24) << "nothing between border and field";
    EXPECT_EQ(0xFFFAFAF0u, glass.Raw(10, 10)) << "the window colour, opaque";
}
