// The numeric indicator (formatting, cells from the right, overflow, styles)
// and the seven-segment renderer (masks, designs, size selection).
#include <windows.h>

#include <gtest/gtest.h>
#include <string>

#include "CQelPDigit.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPNumericIndicatorImpl.h"
#include "DibCanvas.h"
#include "RecordingGraphicsManager.h"

namespace {

// Records the characters DrawChar receives with their cells and kinds.
class RecordingIndicator : public CQelPNumericIndicatorImpl {
public:
    struct Char {
        TCHAR ch;
        int cell;
        int kind;
        CQelPRect rect;
    };
    explicit RecordingIndicator(int nStyle = 0) : CQelPNumericIndicatorImpl(nStyle) {}
    void DrawChar(CQelPGraphicsManager* pGM, const CQelPTextFormat& tf, const CQelPRect& rect, TCHAR ch, int nCell,
                  int nKind) override {
        chars.push_back({ch, nCell, nKind, rect});
        CQelPNumericIndicatorImpl::DrawChar(pGM, tf, rect, ch, nCell, nKind);
    }
    std::vector<Char> chars;
};

struct FormatCase {
    double value;
    int cells;
    int decimals;
    BOOL sign;
    BOOL point;
    BOOL zeros;
    int style;
    const wchar_t* format;
    const wchar_t* text;
};

}  // namespace

TEST(NumericIndicator, FormatsTable) {
    const FormatCase cases[] = {
        {12.5, 7, 1, FALSE, FALSE, TRUE, 0, L"%08.1f", L"0000125"},
        {12.5, 7, 1, FALSE, TRUE, TRUE, 0, L"%07.1f", L"00012.5"},
        {12.5, 7, 1, FALSE, TRUE, TRUE, 1, L"%08.1f", L"000012.5"},
        {-3.0, 7, 0, FALSE, FALSE, TRUE, 0, L"%07d", L"0000003"},
        {-3.0, 7, 0, TRUE, FALSE, TRUE, 0, L"%06d", L"-00003"},
        {12.0, 7, 0, FALSE, FALSE, FALSE, 0, L"%7d", L"12"},
        {123456789.0, 7, 0, FALSE, FALSE, TRUE, 0, L"%07d", L"Error"},
        {123456789.0, 4, 0, FALSE, FALSE, TRUE, 1, L"%04d", L"----"},
        {12.5, 7, -2, FALSE, FALSE, TRUE, 0, L"%07d", L"0000012"},       // negative decimals count as 0
        {1e12, 11, 0, FALSE, FALSE, TRUE, 0, L"%011d", L"02147483647"},  // clamped, never undefined
    };
    for (const FormatCase& c : cases) {
        CQelPNumericIndicatorImpl g(c.style);
        g.SetCells(c.cells);
        g.SetDecimals(c.decimals);
        g.SetDrawSign(c.sign);
        g.SetDrawDecimalPoint(c.point);
        g.SetDrawLeadingZeros(c.zeros);
        g.SetValue(c.value);
        CString strFormat, strText;
        BOOL bOverflow = FALSE;
        g.FormatValue(strFormat, strText, bOverflow);
        EXPECT_EQ(CString(c.format), strFormat) << c.value << " " << c.cells;
        EXPECT_EQ(CString(c.text), strText) << c.value << " " << c.cells;
    }
}

TEST(NumericIndicator, CellsFillFromTheRight) {
    RecordingIndicator g;
    g.SetRect(CQelPRect(0, 0, 140, 20));  // margins (0, 0): cells 20 wide, separators 1
    g.SetValue(-3.0);
    g.SetDecimals(0);
    g.SetDrawSign(TRUE);
    RecordingGraphicsManager gm;
    g.OnDraw(&gm, g.GetRect(), 2);
    ASSERT_EQ(6u, g.chars.size());  // -00003 in the right six cells, the leftmost empty
    EXPECT_EQ(_T('3'), g.chars[0].ch);
    EXPECT_EQ(0, g.chars[0].cell);
    EXPECT_EQ(_T('-'), g.chars[5].ch);
    EXPECT_EQ(5, g.chars[5].cell);
    EXPECT_EQ(CQelPNumericIndicatorImpl::KindSign, g.chars[5].kind);
    EXPECT_DOUBLE_EQ(140.0, g.chars[0].rect.right);
    EXPECT_DOUBLE_EQ(121.0, g.chars[0].rect.left);
    EXPECT_DOUBLE_EQ(120.0, g.chars[1].rect.right);
    EXPECT_EQ(6, gm.Count("FillRectangle") - 1);  // the background and six separators
    EXPECT_EQ(1, gm.Count("DrawRectangle"));      // the frame
    EXPECT_FALSE(g.IsDirty());
}

TEST(NumericIndicator, TextPointTakesACellOfItsOwn) {
    RecordingIndicator g;
    g.SetRect(CQelPRect(0, 0, 140, 20));
    g.SetValue(12.5);
    g.SetDrawDecimalPoint(TRUE);
    RecordingGraphicsManager gm;
    g.OnDraw(&gm, g.GetRect(), 2);
    ASSERT_EQ(7u, g.chars.size());
    EXPECT_EQ(CQelPNumericIndicatorImpl::KindDecimal, g.chars[0].kind);
    EXPECT_EQ(_T('.'), g.chars[1].ch);
    EXPECT_EQ(1, g.chars[1].cell);
    EXPECT_EQ(CQelPNumericIndicatorImpl::KindPoint, g.chars[1].kind);
    EXPECT_EQ(CQelPNumericIndicatorImpl::KindDigit, g.chars[2].kind);
}

TEST(NumericIndicator, DigitalPointSharesTheCellOfTheDigitTwo) {
    RecordingIndicator g(1);
    g.SetRect(CQelPRect(0, 0, 200, 40));
    g.SetValue(12.5);
    g.SetDrawDecimalPoint(TRUE);
    RecordingGraphicsManager gm;
    g.OnDraw(&gm, g.GetRect(), 2);
    ASSERT_EQ(8u, g.chars.size());  // 000012.5: eight characters in seven cells
    EXPECT_EQ(_T('.'), g.chars[1].ch);
    EXPECT_EQ(_T('2'), g.chars[2].ch);
    EXPECT_EQ(1, g.chars[1].cell);
    EXPECT_EQ(1, g.chars[2].cell);
    EXPECT_EQ(g.chars[1].rect.left, g.chars[2].rect.left);
    EXPECT_EQ(6, g.chars[7].cell);
}

TEST(NumericIndicator, OverflowAndEmptyRows) {
    RecordingIndicator g;
    g.SetRect(CQelPRect(0, 0, 140, 20));
    g.SetDecimals(0);
    g.SetValue(123456789.0);
    RecordingGraphicsManager gm;
    g.OnDraw(&gm, g.GetRect(), 2);
    ASSERT_EQ(5u, g.chars.size());  // "Error" right-aligned
    EXPECT_EQ(_T('r'), g.chars[0].ch);
    EXPECT_EQ(_T('E'), g.chars[4].ch);
    for (const auto& c : g.chars) EXPECT_EQ(CQelPNumericIndicatorImpl::KindOverflow, c.kind);

    // Fewer than one cell: background and frame only, never a division by 0.
    RecordingIndicator none;
    none.SetRect(CQelPRect(0, 0, 140, 20));
    none.SetCells(0);
    RecordingGraphicsManager gm2;
    none.OnDraw(&gm2, none.GetRect(), 2);
    EXPECT_TRUE(none.chars.empty());
    EXPECT_EQ((std::vector<std::string>{"FillRectangle", "DrawRectangle"}), gm2.Names());

    // Only the dynamic pass draws.
    RecordingGraphicsManager gm3;
    g.OnDraw(&gm3, g.GetRect(), 1);
    EXPECT_TRUE(gm3.calls.empty());
}

TEST(NumericIndicator, StylesAndMargins) {
    CQelPNumericIndicatorImpl text(0);
    EXPECT_EQ(0.0, text.GetMargins().width);  // constructing with style 0 keeps (0, 0)
    CQelPNumericIndicatorImpl digital(1);
    EXPECT_EQ(CQelPSize(1.0, 2.0).width, digital.GetMargins().width);
    EXPECT_EQ(2.0, digital.GetMargins().height);
    EXPECT_EQ(RGB(47, 79, 79), (COLORREF)digital.GetColors().brDigit.GetColor());
    digital.SetStyle(0);
    EXPECT_EQ(2.0, digital.GetMargins().width);
    EXPECT_EQ(RGB(70, 130, 180), (COLORREF)digital.GetColors().brDigit.GetColor());

    // Any style other than 0 is drawn as digital; the stored style stays.
    RecordingIndicator odd(3);  // drawn with the Direct2D designs (polygons at every size but 0)
    odd.SetRect(CQelPRect(0, 0, 200, 40));
    odd.SetValue(8.0);
    odd.SetDecimals(0);
    odd.SetDrawLeadingZeros(FALSE);
    RecordingGraphicsManager gm;
    gm.SetType(2);
    odd.OnDraw(&gm, odd.GetRect(), 2);
    EXPECT_EQ(3, odd.GetStyle());
    EXPECT_EQ(0, gm.Count("DrawText"));
    EXPECT_EQ(7, gm.Count("FillGeometry"));  // the seven segments of 8
}

TEST(Digit8, MasksTable) {
    struct Case {
        TCHAR ch;
        const char* mask;
    } cases[] = {{'8', "1111111"}, {'-', "0000001"}, {'A', "1111011"}, {'a', "1111011"},
                 {'0', "1111110"}, {'r', "0000011"}, {' ', nullptr},   {'G', nullptr}};
    for (const Case& c : cases) {
        LPCSTR m = CQelPDigit::GetMask(c.ch);
        if (c.mask == nullptr)
            EXPECT_EQ(nullptr, m) << (char)c.ch;
        else
            EXPECT_STREQ(c.mask, m) << (char)c.ch;
    }
}

// A renderer drawn before its designs are built has no design for its size
// index. It draws nothing rather than raise the collection's invalid-argument
// exception in the middle of a paint, which would leave that paint unfinished.
TEST(Digit8, ADigitWithoutDesignsDrawsNothingAndRaisesNothing) {
    CQelPDigit8 d;
    RecordingGraphicsManager gm;
    for (int type : {1, 2}) {
        gm.SetType(type);
        EXPECT_NO_THROW(d.DrawChar(&gm, CQelPBrush(CQelPColor(RGB(255, 0, 0))), _T('8'), CQelPRect(0, 0, 20, 30), 0.5));
        EXPECT_NO_THROW(d.DrawDot(&gm, CQelPBrush(CQelPColor(RGB(255, 0, 0))), CQelPRect(0, 0, 20, 30)));
    }
    EXPECT_TRUE(gm.calls.empty());
}

TEST(Digit8, DesignsStartAtZeroAndMeasure) {
    CQelPDigit8 d;
    d.Build(0.0);
    EXPECT_EQ(4, d.GetSizeIndex());
    const CQelPDigit::XDigit* g2 = d.GetDesign(TRUE, 2);
    ASSERT_NE(nullptr, g2);
    EXPECT_EQ(0.0, g2->rect.left);
    EXPECT_EQ(15.0, g2->rect.right);
    EXPECT_EQ(27.0, g2->rect.bottom);
    EXPECT_EQ(20.0, g2->GetRect(TRUE).right);
    // Design 0's vertical lines have no width: each segment counts at least 1 wide.
    const CQelPDigit::XDigit* d0 = d.GetDesign(FALSE, 0);
    EXPECT_EQ(6.0, d0->rect.right);
    EXPECT_EQ(2u, (unsigned)d0->segments[0].points.GetSize());
    RecordingGraphicsManager gm;
    gm.SetType(2);  // not GDI: 1.75 x design 0
    EXPECT_DOUBLE_EQ(6.0 * 1.75, d.GetCellSize(&gm, FALSE).width);
    EXPECT_DOUBLE_EQ(9.0 * 1.75, d.GetCellSize(&gm, TRUE).width);
    gm.SetType(1);
    EXPECT_DOUBLE_EQ(12.0, d.GetCellSize(&gm, FALSE).width);
}

TEST(Digit8, SelectSizeThresholds) {
    CQelPDigit8 d;
    d.Build(0.0);
    RecordingGraphicsManager gdi;
    gdi.SetType(1);
    // Fits GDI size 2 (15 x 27) but not size 3 (25 x 45): size 2 unscaled, centred.
    CQelPRect box = d.SelectSize(&gdi, CQelPRect(0, 0, 20, 40), FALSE);
    EXPECT_EQ(2, d.GetSizeIndex());
    EXPECT_DOUBLE_EQ(15.0, box.Width());
    EXPECT_DOUBLE_EQ(27.0, box.Height());
    EXPECT_DOUBLE_EQ(2.5, box.left);
    EXPECT_DOUBLE_EQ(6.5, box.top);
    // Larger than size 4 (35 x 63): size 4 grows to fit.
    box = d.SelectSize(&gdi, CQelPRect(0, 0, 70, 200), FALSE);
    EXPECT_EQ(4, d.GetSizeIndex());
    EXPECT_DOUBLE_EQ(70.0, box.Width());
    EXPECT_DOUBLE_EQ(126.0, box.Height());
    // Smaller than size 0: size 0 shrinks.
    box = d.SelectSize(&gdi, CQelPRect(0, 0, 3, 40), FALSE);
    EXPECT_EQ(0, d.GetSizeIndex());
    EXPECT_DOUBLE_EQ(3.0, box.Width());
    // Other managers accept a scale down to 0.75 and always scale.
    RecordingGraphicsManager other;
    other.SetType(2);
    box = d.SelectSize(&other, CQelPRect(0, 0, 19, 40), FALSE);  // 0.76 of size 3 (25 x 45)
    EXPECT_EQ(3, d.GetSizeIndex());
    EXPECT_NEAR(19.0, box.Width(), 1e-9);
}

TEST(NumericIndicator, DigitalOnGdiShowsSegmentsInTheDigitColour) {
    CQelPNumericIndicatorImpl g(1);
    g.SetRect(CQelPRect(0, 0, 120, 40));
    g.SetCells(2);
    g.SetDecimals(0);
    g.SetValue(88.0);
    DibCanvas canvas(120, 40);
    CQelPGraphicsManagerGDI gm(NULL, FALSE);
    gm.BindDC(&canvas.cdc(), FALSE);
    ASSERT_TRUE(gm.BeginDraw());
    g.OnDraw(&gm, g.GetRect(), 2);
    gm.EndDraw();
    int n = 0;
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 120; x++) n += canvas.Pixel(x, y) == RGB(47, 79, 79);
    EXPECT_GT(n, 100);
}
