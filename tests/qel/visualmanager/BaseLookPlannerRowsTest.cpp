// Base look: the planner rows drawn with the display pinned to distinct
// colours, for no view in particular: today's and plain captions with and
// without their bottom line, the centred highlight of a caption text, the
// appointment colours with and without gradient effects, and the bars and
// headers.
#include "BaseLookFixture.h"
#include "CQelPPlannerView.h"
#include "CQelPToolBarImages.h"

using namespace baselook;

namespace base_look_planner_rows {

namespace {

const COLORREF Yellow = RGB(255, 255, 0);  // the today colour of the base look
const COLORREF NoPlannerColor = 0xFF000000;

}  // namespace

class BaseLookPlannerRows : public BaseLookTest {};

// A caption inside a one-pixel margin: today's dithered over the face,
// a selected one in the highlight; the line along the bottom is left out
// only for a caption that is not today's and asks for no border.
TEST_F(BaseLookPlannerRows, CaptionFillAndBottomLine) {
    // Without a view: a caption of no month view.
    CQelPPlannerView* pView = NULL;
    const CRect rect(0, 0, 60, 20);
    struct Case {
        const char* name;
        BOOL bToday, bSelected, bNoBorder;
        bool bDithered;
        COLORREF clrFill;  // at the middle when not dithered
        bool bLine;
        COLORREF clrText;
    };
    const Case cases[] = {
        {"plain", FALSE, FALSE, FALSE, false, Face, true, Text},
        {"plain without border", FALSE, FALSE, TRUE, false, Face, false, Text},
        {"today without border keeps its line", TRUE, FALSE, TRUE, true, QelNoColor, true, Text},
        {"today and selected: dithered, highlight text", TRUE, TRUE, FALSE, true, QelNoColor, true, HighlightText},
        {"selected without border", FALSE, TRUE, TRUE, false, Highlight, false, HighlightText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(60, 20, Back);
        EXPECT_RGB(c.clrText,
                   m_pLook->OnFillPlannerCaption(Dc(canvas), pView, rect, c.bToday, c.bSelected, c.bNoBorder, FALSE));
        EXPECT_RGB(Back, canvas.Pixel(0, 10)) << "the margin";
        EXPECT_RGB(Back, canvas.Pixel(30, 19));
        if (c.bDithered) {
            DibCanvas dithered(60, 20, Face);
            CQelPToolBarImages::FillDitheredRect(&dithered.cdc(), CRect(1, 1, 59, 19));
            ASSERT_NE(Face, dithered.Pixel(30, 10));
            EXPECT_RGB(dithered.Pixel(30, 10), canvas.Pixel(30, 10)) << "the dithered fill over the face";
            EXPECT_RGB(dithered.Pixel(31, 11), canvas.Pixel(31, 11));
        } else {
            EXPECT_RGB(c.clrFill, canvas.Pixel(30, 10));
        }
        if (c.bLine) {
            EXPECT_RGB(Shadow, canvas.Pixel(30, 18));
            EXPECT_RGB(Shadow, canvas.Pixel(1, 18));
        } else {
            EXPECT_RGB(c.clrFill, canvas.Pixel(30, 18));
        }
    }
}

// A highlighted caption text in the middle: a box of the text width + 4
// centred in the rectangle less its margin, the text in the highlight text
// colour; the DC's text colour is given back.
TEST_F(BaseLookPlannerRows, CentredCaptionHighlight) {
    DibCanvas canvas(200, 20, Back);
    CDC* pDC = Dc(canvas);
    pDC->SelectObject(CFont::FromHandle((HFONT)::GetStockObject(SYSTEM_FONT)));
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(1, 1, 1));
    const int nBox = pDC->GetTextExtent(L"ab").cx + 4;
    m_pLook->OnDrawPlannerCaptionText(pDC, NULL, CRect(0, 0, 200, 20), L"ab", RGB(200, 0, 0), DT_CENTER, TRUE);
    // The deflated rectangle (1, 1, 199, 19) has its centre at 100.
    const int nLeft = 100 - nBox / 2;
    EXPECT_RGB(Highlight, canvas.Pixel(nLeft, 2));
    EXPECT_RGB(Highlight, canvas.Pixel(nLeft + nBox - 1, 2));
    EXPECT_RGB(Back, canvas.Pixel(nLeft - 1, 2));
    EXPECT_RGB(Back, canvas.Pixel(nLeft + nBox, 2));
    EXPECT_GT(canvas.Count(HighlightText), 0);
    EXPECT_EQ(0, canvas.Count(RGB(200, 0, 0))) << "the caller's colour gives way to the highlight text";
    EXPECT_RGB(RGB(1, 1, 1), pDC->GetTextColor());

    // Not highlighted: the caller's colour, no box.
    canvas.Fill(Back);
    m_pLook->OnDrawPlannerCaptionText(pDC, NULL, CRect(0, 0, 200, 20), L"ab", RGB(200, 0, 0), DT_CENTER, FALSE);
    EXPECT_GT(canvas.Count(RGB(200, 0, 0)), 0);
    EXPECT_EQ(0, canvas.Count(Highlight));
}

// A highlighted caption at the left or the right: the text stands in its
// box (the rectangle less its margin, as wide as the text + 4) less 2 pixels
// at each side, so it sits 2 pixels inside the box's edge.
TEST_F(BaseLookPlannerRows, SideCaptionTextStandsInItsHighlightBox) {
    for (int nAlign : {DT_LEFT, DT_RIGHT}) {
        SCOPED_TRACE(nAlign == DT_LEFT ? "left" : "right");
        DibCanvas canvas(200, 20, Back), expected(200, 20, Back);
        CFont* pFont = CFont::FromHandle((HFONT)::GetStockObject(SYSTEM_FONT));
        for (CDC* pDC : {Dc(canvas), Dc(expected)}) {
            pDC->SelectObject(pFont);
            pDC->SetBkMode(TRANSPARENT);
        }
        const int nBox = Dc(expected)->GetTextExtent(L"ab").cx + 4;
        CRect box(1, 1, 199, 19);
        if (nAlign == DT_LEFT)
            box.right = box.left + nBox;
        else
            box.left = box.right - nBox;
        Dc(expected)->FillSolidRect(box, Highlight);
        Dc(expected)->SetTextColor(HighlightText);
        CRect rectText = box;
        rectText.DeflateRect(2, 0);
        Dc(expected)->DrawText(L"ab", rectText, nAlign | DT_VCENTER | DT_SINGLELINE);
        m_pLook->OnDrawPlannerCaptionText(Dc(canvas), NULL, CRect(0, 0, 200, 20), L"ab", RGB(200, 0, 0), nAlign, TRUE);
        ASSERT_GT(canvas.Count(HighlightText), 0);
        EXPECT_TRUE(canvas.SameColors(expected));
    }
}

// Appointment colours for a view that is no day view: the selection in the
// face, the flag that frames every appointment (no selected look), the fill
// from the today colour, and with gradient effects the lighter second fill
// and the darker frames (the second frame kept while selected).
TEST_F(BaseLookPlannerRows, AppointmentColours) {
    struct Case {
        const char* name;
        BOOL bSelected, bAlternate;
        DWORD dwFlags;
        COLORREF clrBack, clrBack2, clrFrame1, clrFrame2, clrText;
    };
    const COLORREF WF = g_QelGlobalData.clrWindowFrame;
    const Case cases[] = {
        {"effects, today colour", FALSE, FALSE, 0x1, Yellow, RGB(255, 255, 255), RGB(191, 191, 0), RGB(191, 191, 0),
         WindowText},
        {"effects, selected", TRUE, FALSE, 0x1, Face, Face, RGB(150, 150, 150), WF, Text},
        {"fill from the planner without effects: today colour, theme text", FALSE, FALSE, 0x20000, Yellow, Yellow, WF,
         WF, Text},
        {"selected but every appointment framed", TRUE, FALSE, 0x4, Window, Window, WF, WF, WindowText},
        {"selected", TRUE, FALSE, 0, Face, Face, WF, WF, Text},
        {"selected, alternate: stays default", TRUE, TRUE, 0, NoPlannerColor, NoPlannerColor, WF, WF, WindowText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COLORREF clrBack = NoPlannerColor, clrBack2 = RGB(9, 9, 9), clrFrame1 = RGB(9, 9, 9), clrFrame2 = RGB(9, 9, 9),
                 clrText = NoPlannerColor;
        m_pLook->GetPlannerAppointmentColors(NULL, c.bSelected, c.bAlternate, c.dwFlags, clrBack, clrBack2, clrFrame1,
                                             clrFrame2, clrText);
        EXPECT_RGB(c.clrBack, clrBack);
        EXPECT_RGB(c.clrBack2, clrBack2);
        EXPECT_RGB(c.clrFrame1, clrFrame1);
        EXPECT_RGB(c.clrFrame2, clrFrame2);
        EXPECT_RGB(c.clrText, clrText);
    }
}

// The time bar, time line, week bar, headers and the all-day band.
TEST_F(BaseLookPlannerRows, BarsAndHeaders) {
    const CRect rect(0, 0, 30, 20);
    {
        DibCanvas canvas(30, 20, Back);
        COLORREF clrLine = RGB(9, 9, 9);
        EXPECT_RGB(Text, m_pLook->OnFillPlannerTimeBar(Dc(canvas), NULL, rect, clrLine));
        EXPECT_RGB(Shadow, clrLine);
        EXPECT_EQ(600, canvas.Count(Face));
    }
    {
        DibCanvas canvas(30, 20, Back);
        m_pLook->OnDrawPlannerTimeLine(Dc(canvas), NULL, rect);
        EXPECT_RGB(g_QelGlobalData.clrActiveCaption, canvas.Pixel(15, 10));
        EXPECT_RGB(Shadow, canvas.Pixel(15, 19));
        EXPECT_RGB(Shadow, canvas.Pixel(0, 19));
    }
    {
        DibCanvas canvas(30, 20, Back);
        m_pLook->OnFillPlannerWeekBar(Dc(canvas), NULL, rect);
        EXPECT_EQ(600, canvas.Count(Face));
    }
    {
        DibCanvas canvas(30, 20, Back);
        m_pLook->OnDrawPlannerHeader(Dc(canvas), NULL, rect);
        EXPECT_RGB(Hilite, canvas.Pixel(0, 10));
        EXPECT_RGB(Hilite, canvas.Pixel(15, 0));
        EXPECT_RGB(Shadow, canvas.Pixel(29, 10));
        EXPECT_RGB(Shadow, canvas.Pixel(15, 19));
        EXPECT_RGB(Face, canvas.Pixel(15, 10));
    }
    {
        DibCanvas canvas(30, 20, Back);
        m_pLook->OnDrawPlannerHeaderPane(Dc(canvas), NULL, rect);
        EXPECT_RGB(Shadow, canvas.Pixel(0, 10));
        EXPECT_RGB(Hilite, canvas.Pixel(29, 10));
        EXPECT_RGB(Back, canvas.Pixel(15, 10)) << "a frame only";
    }
    {
        DibCanvas canvas(30, 20, Back);
        m_pLook->OnFillPlannerHeaderAllDay(Dc(canvas), NULL, rect);
        EXPECT_EQ(600, canvas.Count(Shadow));
    }
    {
        DibCanvas canvas(30, 20, Back);
        m_pLook->OnDrawPlannerHeaderAllDayItem(Dc(canvas), NULL, rect, TRUE, FALSE);
        EXPECT_EQ(600, canvas.Count(Back)) << "no fill asked";
        m_pLook->OnDrawPlannerHeaderAllDayItem(Dc(canvas), NULL, rect, FALSE, TRUE);
        EXPECT_EQ(600, canvas.Count(Window));
    }
    EXPECT_RGB(RGB(128, 128, 128), m_pLook->GetPlannerHourLineColor(NULL, TRUE, TRUE));
    EXPECT_RGB(Yellow, m_pLook->GetPlannerBackgroundColor());
}

}  // namespace base_look_planner_rows
