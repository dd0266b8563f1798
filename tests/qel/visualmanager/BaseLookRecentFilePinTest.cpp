// Base look: a recent file of the application menu whose pin is under the
// mouse. The pin alone is lit (the highlight over the pin's part, the row's
// text left in its own colour) and framed; a highlighted row without the
// mouse over its pin is lit and framed whole, as before.
#include "BaseLookFixture.h"
#include "CQelPRibbonRecentFilesList.h"

using namespace baselook;

namespace base_look_recent_file_pin {

// A pinnable file row whose highlight and last mouse point the test sets.
class FileRow : public CQelPRecentFileButton {
public:
    using CQelPBaseRibbonElement::m_bIsHighlighted;
    using CQelPRecentFileButton::m_ptLast;
    FileRow() : CQelPRecentFileButton(1, _T("")) {
        SetPinnable(TRUE);
        SetRect(CRect(2, 2, 118, 22));
    }
};

class BaseLookRecentFilePin : public BaseLookTest {};

// Where the mouse is, what the fill lights and answers and what the border frames.
TEST_F(BaseLookRecentFilePin, PinUnderTheMouseIsLitAndFramedAlone) {
    FileRow row;
    const CRect rectRow(2, 2, 118, 22);
    const CRect rectPin = row.GetPinRect();
    ASSERT_FALSE(rectPin.IsRectEmpty());
    ASSERT_EQ(rectRow.right, rectPin.right);
    ASSERT_GT(rectPin.left, rectRow.left + 10);
    const CPoint ptOverPin = rectPin.CenterPoint();
    const CPoint ptOverText(rectRow.left + 5, rectRow.top + 5);

    struct Case {
        const char* name;
        BOOL bHighlighted;
        CPoint ptMouse;
        CRect rectLit;     // filled with the highlight; empty: nothing
        COLORREF clrText;  // the fill's answer
    };
    const Case cases[] = {
        {"mouse over the pin", TRUE, ptOverPin, rectPin, QelNoColor},
        {"mouse over the text", TRUE, ptOverText, rectRow, HighlightText},
        {"not highlighted", FALSE, ptOverPin, CRect(0, 0, 0, 0), QelNoColor},
    };
    for (const Case& c : cases) {
        row.m_bIsHighlighted = c.bHighlighted;
        row.m_ptLast = c.ptMouse;

        DibCanvas fill(120, 24, Back);
        int nState = 5;
        EXPECT_RGB(c.clrText, m_pLook->OnFillRibbonRecentFileButton(Dc(fill), &row, nState)) << c.name;
        EXPECT_EQ(0, nState) << c.name;
        EXPECT_EQ(c.rectLit.Width() * c.rectLit.Height(), fill.Count(Highlight)) << c.name;
        if (!c.rectLit.IsRectEmpty()) {
            EXPECT_RGB(Highlight, fill.Pixel(c.rectLit.left, c.rectLit.top)) << c.name;
            EXPECT_RGB(Highlight, fill.Pixel(c.rectLit.right - 1, c.rectLit.bottom - 1)) << c.name;
        }

        DibCanvas border(120, 24, Back);
        m_pLook->OnDrawRibbonRecentFileButtonBorder(Dc(border), &row);
        if (c.rectLit.IsRectEmpty()) {
            EXPECT_EQ(120 * 24, border.Count(Back)) << c.name;
            continue;
        }
        const CRect& r = c.rectLit;
        EXPECT_RGB(Hilite, border.Pixel(r.left, (r.top + r.bottom) / 2)) << c.name;
        EXPECT_RGB(Hilite, border.Pixel((r.left + r.right) / 2, r.top)) << c.name;
        EXPECT_RGB(Shadow, border.Pixel(r.right - 1, (r.top + r.bottom) / 2)) << c.name;
        EXPECT_RGB(Shadow, border.Pixel((r.left + r.right) / 2, r.bottom - 1)) << c.name;
        EXPECT_EQ(2 * (r.Width() + r.Height()) - 4, 120 * 24 - border.Count(Back)) << c.name;
    }
}

}  // namespace base_look_recent_file_pin
