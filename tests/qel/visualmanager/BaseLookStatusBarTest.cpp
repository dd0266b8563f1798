// Base look: status bar panes, the status bar's progress pane and size box,
// the progress control and the caption bar's border and metrics (slots
// 34-40, 81, 84-89), drawn into a DIB with the display pinned.
#include "BaseLookFixture.h"
#include "CQelPProgressCtrl.h"

using namespace baselook;

namespace {

constexpr COLORREF Bar = RGB(0, 160, 0);
constexpr COLORREF BarText = RGB(250, 0, 250);

// The columns of a canvas row range that hold a colour anywhere.
std::vector<int> ColumnsWith(const DibCanvas& canvas, COLORREF clr) {
    std::vector<int> columns;
    for (int x = 0; x < canvas.width(); x++) {
        for (int y = 0; y < canvas.height(); y++) {
            if (canvas.Pixel(x, y) == clr) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

// A font drawn without antialiasing, so that text pixels are exactly the
// text colour and drawing a text twice changes nothing.
class PlainFont {
public:
    explicit PlainFont(HDC hdc) : m_hdc(hdc) {
        LOGFONTW lf = {};
        lf.lfHeight = -12;
        lf.lfQuality = NONANTIALIASED_QUALITY;
        lstrcpyW(lf.lfFaceName, L"Tahoma");
        m_hFont = ::CreateFontIndirectW(&lf);
        m_hOld = ::SelectObject(hdc, m_hFont);
    }
    ~PlainFont() {
        ::SelectObject(m_hdc, m_hOld);
        ::DeleteObject(m_hFont);
    }

private:
    HDC m_hdc;
    HFONT m_hFont;
    HGDIOBJ m_hOld;
};

// Draws text the way a reference would: centred, transparent, in one colour.
void DrawReferenceText(DibCanvas& canvas, const wchar_t* text, COLORREF clr) {
    PlainFont font(canvas.dc());
    CDC* pDC = CDC::FromHandle(canvas.dc());
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(clr);
    CRect rect(0, 0, canvas.width(), canvas.height());
    pDC->DrawText(text, -1, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

class BaseLookStatusBar : public BaseLookTest {};

TEST_F(BaseLookStatusBar, PaneBorders) {
    struct Case {
        const char* name;
        UINT nStyle;
        COLORREF clrTopLeft, clrBottomRight;
    };
    const Case cases[] = {{"sunken", 0, Shadow, Hilite},
                          {"pop-out", 0x200, Hilite, Shadow},
                          {"no borders", 0x100, Back, Back},
                          {"no borders wins over pop-out", 0x300, Back, Back}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(20, 10, Back);
        m_pLook->OnDrawStatusBarPaneBorder(CDC::FromHandle(canvas.dc()), NULL, CRect(0, 0, 20, 10), 0, c.nStyle);
        EXPECT_EQ(c.clrTopLeft, canvas.Pixel(0, 5));
        EXPECT_EQ(c.clrBottomRight, canvas.Pixel(19, 5));
        EXPECT_EQ(Back, canvas.Pixel(10, 5));
    }

    QelStatusBarPaneInfo pane;
    EXPECT_EQ(Text, m_pLook->GetStatusBarPaneTextColor(NULL, &pane));
    pane.clrText = RGB(1, 100, 1);
    EXPECT_EQ(RGB(1, 100, 1), m_pLook->GetStatusBarPaneTextColor(NULL, &pane));
    pane.nStyle = 0x4000000;
    EXPECT_EQ(GrayText, m_pLook->GetStatusBarPaneTextColor(NULL, &pane));
}

TEST_F(BaseLookStatusBar, ProgressFillAndPercentage) {
    struct Case {
        int nTotal, nCurrent;
        int nFillRight;  // first column not filled
        const char* name;
    };
    const Case cases[] = {
        {200, 50, 50, "25%"},    {3, 1, 66, "33%"},
        {200, 250, 200, "100%"},                                     // clamped: stays inside the pane
        {200, -40, 0, "0%"},     {INT_MAX, INT_MAX / 2, 99, "49%"},  // no overflow in the width product
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(220, 20, Back);
        CDC* pDC = CDC::FromHandle(canvas.dc());
        m_pLook->OnDrawStatusBarProgress(pDC, NULL, CRect(0, 0, 200, 20), c.nTotal, c.nCurrent, Bar, QelNoColor,
                                         BarText, FALSE);
        if (c.nFillRight > 0) {
            EXPECT_EQ(Bar, canvas.Pixel(c.nFillRight - 1, 10));
        }
        EXPECT_EQ(Back, canvas.Pixel(c.nFillRight, 10));
        EXPECT_EQ(Back, canvas.Pixel(205, 10)) << "nothing outside the pane";
    }
}

TEST_F(BaseLookStatusBar, ProgressTextChangesColourAtTheFillEnd) {
    // 50 of 100 in a 100-pixel pane: the fill ends at x = 50, and the text
    // "50%" is centred over it.
    DibCanvas canvas(100, 20, Back);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    {
        PlainFont font(canvas.dc());
        m_pLook->OnDrawStatusBarProgress(pDC, NULL, CRect(0, 0, 100, 20), 100, 50, Bar, QelNoColor, BarText, TRUE);
    }

    const std::vector<int> hilited = ColumnsWith(canvas, BarText);
    const std::vector<int> plain = ColumnsWith(canvas, Text);
    ASSERT_FALSE(hilited.empty());
    ASSERT_FALSE(plain.empty());
    EXPECT_LT(hilited.back(), 50) << "bar text colour only over the fill";
    EXPECT_GE(plain.front(), 50) << "theme text colour only past the fill";

    // The same text drawn alone in one colour covers exactly the union.
    DibCanvas reference(100, 20, Back);
    DrawReferenceText(reference, L"50%", Text);
    int nText = 0, nMatched = 0;
    for (int y = 0; y < 20; y++) {
        for (int x = 0; x < 100; x++) {
            if (reference.Pixel(x, y) != Text) continue;
            nText++;
            nMatched += canvas.Pixel(x, y) == (x < 50 ? BarText : Text);
        }
    }
    EXPECT_GT(nText, 0);
    EXPECT_EQ(nText, nMatched);

    // The caller's clip region and colours are given back.
    CRgn rgnClip;
    rgnClip.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(0, ::GetClipRgn(canvas.dc(), (HRGN)rgnClip.GetSafeHandle())) << "no clip region left behind";
    EXPECT_EQ(RGB(0, 0, 0), pDC->GetTextColor());
}

TEST_F(BaseLookStatusBar, ProgressPercentagesAreTruncated) {
    struct Case {
        int nTotal, nCurrent;
        const wchar_t* text;
    };
    const Case cases[] = {{200, 50, L"25%"}, {3, 1, L"33%"}, {200, 250, L"100%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The fill and the bar text in the same colour as the plain text, so
        // that only the glyph shapes remain. The canvas keeps the DC's opaque
        // background mode: the slot draws its text transparently, since an
        // opaque pass would box the text in the DC's background colour over
        // the bar.
        DibCanvas canvas(120, 20, Back);
        PlainFont font(canvas.dc());
        m_pLook->OnDrawStatusBarProgress(CDC::FromHandle(canvas.dc()), NULL, CRect(0, 0, 120, 20), c.nTotal, c.nCurrent,
                                         Back, QelNoColor, Text, TRUE);
        DibCanvas reference(120, 20, Back);
        DrawReferenceText(reference, c.text, Text);
        EXPECT_TRUE(canvas.SameColors(reference));
        EXPECT_GT(reference.Count(Text), 0);
    }
}

TEST_F(BaseLookStatusBar, ProgressWithoutTotalAndWithAClipRegion) {
    DibCanvas canvas(100, 20, Back);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    m_pLook->OnDrawStatusBarProgress(pDC, NULL, CRect(0, 0, 100, 20), 0, 5, Bar, QelNoColor, BarText, TRUE);
    m_pLook->OnDrawStatusBarProgress(pDC, NULL, CRect(0, 0, 100, 20), -3, 5, Bar, QelNoColor, BarText, TRUE);
    EXPECT_EQ(0, canvas.CountOther(Back, RECT{0, 0, 100, 20}));

    // A caller's clip region survives the slot.
    CRgn rgn;
    rgn.CreateRectRgn(0, 0, 30, 20);
    pDC->SelectClipRgn(&rgn);
    m_pLook->OnDrawStatusBarProgress(pDC, NULL, CRect(0, 0, 100, 20), 100, 80, Bar, QelNoColor, BarText, TRUE);
    EXPECT_EQ(Bar, canvas.Pixel(29, 2));
    EXPECT_EQ(Back, canvas.Pixel(30, 2)) << "the caller's clip still holds";
    CRgn current;
    current.CreateRectRgn(0, 0, 0, 0);
    ASSERT_EQ(1, ::GetClipRgn(canvas.dc(), (HRGN)current.GetSafeHandle()));
    CRect rectClip;
    current.GetRgnBox(rectClip);
    EXPECT_EQ(CRect(0, 0, 30, 20), rectClip);
}

TEST_F(BaseLookStatusBar, SizeBoxIsTheMarlettGrip) {
    struct Case {
        BOOL bRTL;
        wchar_t glyph;
    };
    const Case cases[] = {{FALSE, L'o'}, {TRUE, L'x'}};
    DibCanvas grips[2] = {DibCanvas(20, 20, Back), DibCanvas(20, 20, Back)};
    for (int i = 0; i < 2; i++) {
        const Case& c = cases[i];
        const BOOL bSavedRTL = g_QelGlobalData.bIsRTL;
        g_QelGlobalData.bIsRTL = c.bRTL;
        CDC* pDC = CDC::FromHandle(grips[i].dc());
        pDC->SetBkMode(TRANSPARENT);
        m_pLook->OnDrawStatusBarSizeBox(pDC, NULL, CRect(0, 0, 20, 20));
        g_QelGlobalData.bIsRTL = bSavedRTL;

        DibCanvas reference(20, 20, Back);
        HDC hdc = reference.dc();
        HGDIOBJ hOld = ::SelectObject(hdc, g_QelGlobalData.fontMarlett.GetSafeHandle());
        ::SetBkMode(hdc, TRANSPARENT);
        ::SetTextAlign(hdc, TA_RIGHT | TA_BOTTOM);
        ::SetTextColor(hdc, Shadow);
        RECT rect = {0, 0, 20, 20};
        ::ExtTextOutW(hdc, 20, 20, ETO_CLIPPED, &rect, &c.glyph, 1, NULL);
        ::SelectObject(hdc, hOld);

        EXPECT_TRUE(grips[i].SameColors(reference)) << "glyph " << (char)c.glyph;
        EXPECT_GT(grips[i].CountOther(Back), 0);  // drawn (smoothed glyph edges blend with the back)
        // The DC's alignment and text colour are given back.
        EXPECT_EQ((UINT)(TA_LEFT | TA_TOP), pDC->GetTextAlign());
    }
    EXPECT_FALSE(grips[0].SameColors(grips[1])) << "the mirrored grip differs";
}

TEST_F(BaseLookStatusBar, ProgressControlBarColour) {
    CQelPProgressCtrl ctrl;
    DibCanvas canvas(10, 10, Back);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    m_pLook->OnFillProgressCtrlBar(pDC, &ctrl, CRect(0, 0, 10, 10), 0);
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), canvas.Pixel(5, 5));
    ctrl.m_bVisualManagerStyle = TRUE;
    m_pLook->OnFillProgressCtrlBar(pDC, &ctrl, CRect(0, 0, 10, 10), 0);
    EXPECT_EQ(Highlight, canvas.Pixel(5, 5));
    ctrl.m_clrBar = RGB(7, 77, 177);
    m_pLook->OnFillProgressCtrlBar(pDC, &ctrl, CRect(0, 0, 10, 10), 0);
    EXPECT_EQ(RGB(7, 77, 177), canvas.Pixel(5, 5));
    // On glass the fill goes through the draw manager, opaque, without a border.
    ctrl.m_bOnGlass = TRUE;
    DibCanvas glass(10, 10, DibCanvas::Argb(0));
    m_pLook->OnFillProgressCtrlBar(&glass.cdc(), &ctrl, CRect(0, 0, 10, 10), 0);
    EXPECT_EQ(0xFF074DB1u, glass.Raw(0, 0));
    EXPECT_EQ(0xFF074DB1u, glass.Raw(5, 5));
    EXPECT_EQ(RGB(0, 128, 0), m_pLook->GetProgressCtrlBarColor(NULL));
}

TEST_F(BaseLookStatusBar, CaptionBarBorderAndMetrics) {
    DibCanvas canvas(20, 20, Back);
    CDC* pDC = CDC::FromHandle(canvas.dc());
    m_pLook->OnDrawCaptionBarBorder(pDC, NULL, CRect(0, 0, 20, 20), QelNoColor, FALSE);
    EXPECT_EQ(Hilite, canvas.Pixel(0, 10));
    EXPECT_EQ(Shadow, canvas.Pixel(19, 10));
    EXPECT_EQ(Face, canvas.Pixel(10, 10));
    m_pLook->OnDrawCaptionBarBorder(pDC, NULL, CRect(0, 0, 20, 20), RGB(10, 20, 30), TRUE);
    EXPECT_EQ(RGB(10, 20, 30), canvas.Pixel(0, 10));
    EXPECT_EQ(RGB(10, 20, 30), canvas.Pixel(10, 10));

    EXPECT_FALSE(m_pLook->IsOwnerDrawnChildCaption());
    EXPECT_FALSE(m_pLook->UsesOwnCaptionHeight());
    EXPECT_EQ(4, m_pLook->GetMessageBarMargin());
    EXPECT_TRUE(m_pLook->QueryGridRowLook());
    EXPECT_TRUE(m_pLook->IsMessageBarCloseButtonOutside());
    EXPECT_EQ(8, m_pLook->GetCaptionBarTextMargin());
}

TEST_F(BaseLookStatusBar, ProgressGradientFill) {
    // A gradient from the bar colour to the destination colour, left to right
    // (the non-horizontal gradient of the draw manager), over the filled part only.
    DibCanvas canvas(100, 20, Back);
    m_pLook->OnDrawStatusBarProgress(CDC::FromHandle(canvas.dc()), NULL, CRect(0, 0, 100, 20), 4, 1, RGB(0, 0, 0),
                                     RGB(0, 0, 200), BarText, FALSE);
    EXPECT_TRUE(NearColor(RGB(0, 0, 0), canvas.Pixel(0, 10), 12));
    EXPECT_TRUE(NearColor(RGB(0, 0, 200), canvas.Pixel(24, 10), 12));
    EXPECT_EQ(canvas.Pixel(12, 0), canvas.Pixel(12, 19)) << "columns are one colour";
    EXPECT_EQ(Back, canvas.Pixel(25, 10));
}
