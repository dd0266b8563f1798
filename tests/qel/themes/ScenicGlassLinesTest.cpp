// The Scenic skin's two-tone separator lines on and off glass (where the
// lines go, their colours, and that on glass they are drawn opaque through
// the draw manager rather than with the GDI pens, which leave the alpha byte
// clear), and the caption bar buttons' border, which the skin never draws.
#include <afxwin.h>

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>

#include "CQelPCaptionBar.h"
#include "CQelPDrawManager.h"
#include "CQelPVisualManager.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "ScenicFixture.h"

namespace {

const COLORREF kScnGlassFirst = RGB(10, 120, 200);
const COLORREF kScnGlassSecond = RGB(230, 40, 90);
// FIX_SCENIC_MAIN's "Separator1" (its description has no "Separator2").
const COLORREF kScnGlassStyleSeparator = RGB(61, 62, 63);
const COLORREF kScnGlassSentinel = RGB(1, 200, 3);

class ScenicGlassLines : public ScenicLookTest {
protected:
    ScenicGlassLines() : ScenicLookTest(L"MAIN") {}
};

// Sets the drawing-on-glass flag for the scope.
class ScnGlassFlag {
public:
    explicit ScnGlassFlag(BOOL bGlass) : m_bSaved(g_bDrawOnGlass) { g_bDrawOnGlass = bGlass; }
    ~ScnGlassFlag() { g_bDrawOnGlass = m_bSaved; }
    ScnGlassFlag(const ScnGlassFlag&) = delete;
    ScnGlassFlag& operator=(const ScnGlassFlag&) = delete;

private:
    BOOL m_bSaved;
};

// The raw 0xAARRGGBB word of a colour with the given alpha byte.
uint32_t ScnGlassWord(COLORREF clr, uint32_t alpha) {
    return (alpha << 24) | ((uint32_t)GetRValue(clr) << 16) | ((uint32_t)GetGValue(clr) << 8) | GetBValue(clr);
}

}  // namespace

// Horizontal: the first pen's line at y = top + height / 2 - 1 from left to
// right, the second pen's on the row below; vertical: at x = left + width / 2
// - 1 from top to bottom and the column right of it. On glass each line is
// opaque in its pen's colour (the draw manager's line); off glass the pens
// draw, leaving the alpha byte of a transparent canvas clear. Every other
// pixel of the canvas stays transparent.
TEST_F(ScenicGlassLines, SeparatorLinesByDirectionOnAndOffGlass) {
    CPen pen1(PS_SOLID, 1, kScnGlassFirst), pen2(PS_SOLID, 1, kScnGlassSecond);
    const struct {
        const char* name;
        BOOL bHorz;
        CRect rect;
        int nLine;  // the first line's row (horizontal) or column (vertical)
    } cases[] = {
        {"horizontal, even height", TRUE, CRect(2, 1, 18, 9), 4},  // 1 + 8 / 2 - 1
        {"horizontal, odd height", TRUE, CRect(3, 2, 15, 9), 4},   // 2 + 7 / 2 - 1
        {"vertical, even width", FALSE, CRect(3, 1, 13, 9), 7},    // 3 + 10 / 2 - 1
        {"vertical, odd width", FALSE, CRect(5, 2, 10, 11), 6},    // 5 + 5 / 2 - 1
    };
    for (const auto& c : cases) {
        for (BOOL bGlass : {FALSE, TRUE}) {
            SCOPED_TRACE(::testing::Message() << c.name << (bGlass ? ", on glass" : ", off glass"));
            DibCanvas canvas(20, 12, DibCanvas::Argb(0));
            {
                ScnGlassFlag glass(bGlass);
                m_pLook->DrawSeparatorLines(&canvas.cdc(), c.rect, &pen1, &pen2, c.bHorz);
            }
            ::GdiFlush();
            const uint32_t alpha = bGlass ? 0xFF : 0x00;
            int nLit = 0;
            for (int y = 0; y < canvas.height(); y++)
                for (int x = 0; x < canvas.width(); x++) {
                    const int nAcross = c.bHorz ? y : x, nAlong = c.bHorz ? x : y;
                    const int nFrom = c.bHorz ? c.rect.left : c.rect.top, nTo = c.bHorz ? c.rect.right : c.rect.bottom;
                    uint32_t expected = 0;
                    if (nAlong >= nFrom && nAlong < nTo) {
                        if (nAcross == c.nLine) expected = ScnGlassWord(kScnGlassFirst, alpha);
                        if (nAcross == c.nLine + 1) expected = ScnGlassWord(kScnGlassSecond, alpha);
                    }
                    if (expected != 0) nLit++;
                    ASSERT_EQ(expected, canvas.Raw(x, y)) << "at " << x << ", " << y;
                }
            EXPECT_EQ(2 * (c.bHorz ? c.rect.Width() : c.rect.Height()), nLit);
        }
    }
}

// The skin's own separator on glass: the style's "Separator1" colour, opaque,
// and no second line where the style has no "Separator2".
TEST_F(ScenicGlassLines, StyleSeparatorOnGlassIsOpaque) {
    DibCanvas canvas(20, 10, DibCanvas::Argb(0));
    {
        ScnGlassFlag glass(TRUE);
        m_pLook->DrawSeparator(&canvas.cdc(), CRect(0, 0, 20, 10), TRUE);
    }
    ::GdiFlush();
    for (int x = 0; x < 20; x++) {
        ASSERT_EQ(ScnGlassWord(kScnGlassStyleSeparator, 0xFF), canvas.Raw(x, 4)) << "at " << x;
        ASSERT_EQ(0u, canvas.Raw(x, 5)) << "at " << x;
    }
}

// The caption bar's text and close buttons get no border from the skin: in
// the style a message bar of its own colour is left alone, and every other
// bar, in or outside the style, falls to the XP look, which draws none. (The
// plain look would frame a pressed or highlighted button, and any button of
// a message bar.)
TEST_F(ScenicGlassLines, CaptionBarButtonsGetNoBorder) {
    CQelPCaptionBar plainBar, messageBar, colouredBar;
    messageBar.m_bIsMessageBarMode = TRUE;
    colouredBar.m_bIsMessageBarMode = TRUE;
    colouredBar.m_clrBarBackground = RGB(100, 60, 20);
    const struct {
        const char* name;
        BOOL bPressed, bHighlighted;
    } states[] = {{"idle", FALSE, FALSE}, {"highlighted", FALSE, TRUE}, {"pressed", TRUE, TRUE}};
    const CRect rect(2, 2, 28, 18);

    // The cases are ones the plain look frames.
    for (const auto& s : states) {
        DibCanvas canvas(30, 20, kScnGlassSentinel);
        m_pLook->CQelPVisualManager::OnDrawCaptionBarButtonBorder(&canvas.cdc(), &messageBar, rect, s.bPressed,
                                                                  s.bHighlighted, FALSE, FALSE, FALSE);
        ASSERT_GT(canvas.CountOther(kScnGlassSentinel), 0) << s.name;
    }

    for (BOOL bActive : {TRUE, FALSE}) {
        if (!bActive) g_QelGlobalData.nBitsPerPixel = 8;
        ASSERT_EQ(bActive, m_pLook->IsStyleActive());
        for (CQelPCaptionBar* pBar : {&plainBar, &messageBar, &colouredBar})
            for (const auto& s : states)
                for (BOOL bClose : {FALSE, TRUE}) {
                    SCOPED_TRACE(::testing::Message() << (bActive ? "style, " : "outside the style, ")
                                                      << (pBar == &plainBar     ? "plain bar, "
                                                          : pBar == &messageBar ? "message bar, "
                                                                                : "coloured message bar, ")
                                                      << s.name << (bClose ? ", close button" : ""));
                    DibCanvas canvas(30, 20, kScnGlassSentinel);
                    m_pLook->OnDrawCaptionBarButtonBorder(&canvas.cdc(), pBar, rect, s.bPressed, s.bHighlighted, FALSE,
                                                          FALSE, bClose);
                    EXPECT_EQ(30 * 20, canvas.Count(kScnGlassSentinel));
                }
    }
}
