// The planner's print base on a print DC (a 32-bit DIB with the printing
// flag, or an enhanced metafile whose texts are read back; Wine has no
// printer): the page range, the units and fonts at the printer's resolution
// (its pixels per inch through the print seam, the screen's through the
// display record's), the body between header and footer, the row height,
// the choice of a caption format, the footer, caption colours, the pieces of
// timed, overnight and all-day appointments, and appointments deleted while
// a print job lives.
#include <afxdisp.h>
#include <afxdlgs.h>

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPPlannerPrint.h"
#include "CQelPPlannerPrintDay.h"
#include "CQelPPlannerPrintWeek.h"
#include "DibCanvas.h"
#include "PlannerTestDayPaint.h"
#include "QelGlobalData.h"

namespace {

// The printer's and the screen's pixels per inch for a scope.
class PrintResolutionScope {
public:
    PrintResolutionScope(int printer, int screen) {
        Printer() = printer;
        Screen() = screen;
        previousPrinter_ = CQelPPlannerPrint::SetLogPixelsSource(PrinterPixels);
        previousScreen_ = QelGlobalData::s_queries.pfnLogPixelsX;
        QelGlobalData::s_queries.pfnLogPixelsX = ScreenPixels;
    }
    ~PrintResolutionScope() {
        CQelPPlannerPrint::SetLogPixelsSource(previousPrinter_);
        QelGlobalData::s_queries.pfnLogPixelsX = previousScreen_;
    }

private:
    static int& Printer() {
        static int value = 96;
        return value;
    }
    static int& Screen() {
        static int value = 96;
        return value;
    }
    static int PrinterPixels(HDC, int) { return Printer(); }
    static int ScreenPixels() { return Screen(); }
    QelPlannerPrintLogPixels previousPrinter_;
    int (*previousScreen_)();
};

// A print kind of the tests: day rectangles of the widths a test sets, the
// caption candidates it sets, a header text, and the appointments placed by
// a function the test gives.
class TestPrintKind : public CQelPPlannerPrint {
public:
    void GetCaptionFormats(CStringArray& formats) override {
        for (const wchar_t* format : captionFormats) formats.Add(format);
    }
    CString GetPageHeaderText() const override { return headerText; }
    void AdjustDayRects() override {
        int left = m_rectBody.left;
        for (int width : dayWidths) {
            m_DayRects.Add(CRect(left, m_rectBody.top, left + width, m_rectBody.bottom));
            left += width;
        }
    }
    void AdjustAppointments() override {
        if (place) place(*this);
    }
    void SetCaptionFormatDirectly(const wchar_t* format) { m_strCaptionFormat = format; }
    CBrush& CaptionDarkBrush() { return m_brCaptionDark; }

    std::vector<const wchar_t*> captionFormats;
    std::vector<int> dayWidths;
    CString headerText;
    std::function<void(TestPrintKind&)> place;
};

// A planner with the clock at Tuesday 5 March 2024 14:20 showing that day,
// a print object begun on a DIB page (800 x 1000 unless given) with the
// drawing rectangle inset by 20 pixels.
template <class Kind>
struct BasicPrintFixture {
    explicit BasicPrintFixture(int printerPixels = 96, int screenPixels = 96, LCID lcid = 0x0809, int pageHeight = 1000)
        : resolution(printerPixels, screenPixels), p(lcid), page(800, pageHeight) {
        p.ctrl.SetType(QelPlannerViewDay, FALSE);
        p.ctrl.SetDateInterval(At(2024, 3, 5), At(2024, 3, 5), FALSE);
        page.cdc().m_bPrinting = TRUE;
        info.m_rectDraw.SetRect(20, 20, 780, pageHeight - 20);
        info.m_nCurPage = 1;
    }
    ~BasicPrintFixture() { page.cdc().m_bPrinting = FALSE; }
    void Begin() { print.OnBeginPrinting(&page.cdc(), &info, &p.ctrl); }
    void Print() {
        print.OnPrint(&page.cdc(), &info);
        ::GdiFlush();
    }
    CQelPAppointment* Add(const COleDateTime& start, const COleDateTime& finish, const wchar_t* text) {
        CQelPAppointment* pApp = new CQelPAppointment(start, finish, text);
        p.ctrl.AddAppointment(pApp, TRUE, FALSE);
        return pApp;
    }
    // The texts an OnDrawAppointments of every appointment writes.
    std::vector<WrittenText> AppointmentTexts() {
        return TextsWrittenBy([&](CDC* pDC) {
            pDC->SelectObject(&print.GetRegularFont());
            print.OnDrawAppointments(pDC, CRect(), COleDateTime(0.0));
        });
    }

    PrintResolutionScope resolution;
    RealViewsPlanner p;
    DibCanvas page;
    CPrintInfo info;
    Kind print;
};
using PrintFixture = BasicPrintFixture<TestPrintKind>;

int TextHeight(CDC& dc, CFont& font) {
    CFont* pOld = dc.SelectObject(&font);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOld);
    return tm.tmHeight;
}

}  // namespace

TEST(PlannerPrint, OnePageWithoutSelectionOrPageNumbers) {
    CPrintInfo info;
    info.m_pPD->m_pd.Flags = PD_ALLPAGES;
    info.SetMinPage(3);
    info.SetMaxPage(9);
    TestPrintKind print;
    print.OnPreparePrinting(&info);
    EXPECT_EQ(1u, info.GetMinPage());
    EXPECT_EQ(1u, info.GetMaxPage());
    EXPECT_EQ((DWORD)(PD_NOSELECTION | PD_NOPAGENUMS), info.m_pPD->m_pd.Flags & (PD_NOSELECTION | PD_NOPAGENUMS));
    print.OnPreparePrinting(NULL);  // nothing to set, nothing broken
}

TEST(PlannerPrint, UnitsAreThePrintersPixelsPerScreenPixelRoundedHalvesUp) {
    const struct {
        int printer, screen, unit;
    } cases[] = {{96, 96, 1}, {192, 96, 2}, {144, 96, 2}, {600, 96, 6}, {120, 96, 1}};
    for (const auto& c : cases) {
        PrintFixture f(c.printer, c.screen);
        LOGFONT screenFont = {};
        f.p.ctrl.GetFont()->GetLogFont(&screenFont);
        f.Begin();
        EXPECT_EQ(CSize(c.unit, c.unit), f.print.GetPixelUnit()) << c.printer;
        LOGFONT regular = {};
        ASSERT_NE(0, f.print.GetRegularFont().GetLogFont(&regular));
        EXPECT_EQ(::MulDiv(screenFont.lfHeight, c.printer, c.screen), regular.lfHeight) << c.printer;
    }
}

TEST(PlannerPrint, FontsAreBoldVerticalAndAThreeTimesHigherHeader) {
    PrintFixture f;
    f.Begin();
    f.Print();
    LOGFONT regular = {}, bold = {}, vertical = {}, header = {};
    ASSERT_NE(0, f.print.GetRegularFont().GetLogFont(&regular));
    ASSERT_NE(0, f.print.GetBoldFont().GetLogFont(&bold));
    ASSERT_NE(0, f.print.GetVerticalFont().GetLogFont(&vertical));
    ASSERT_NE(0, f.print.GetHeaderFont().GetLogFont(&header));
    EXPECT_EQ(700, bold.lfWeight);
    EXPECT_EQ(regular.lfHeight, bold.lfHeight);
    EXPECT_EQ(900, vertical.lfEscapement);
    EXPECT_EQ(900, vertical.lfOrientation);
    EXPECT_EQ(regular.lfWeight, vertical.lfWeight);
    EXPECT_EQ(700, header.lfWeight);
    EXPECT_EQ(3 * regular.lfHeight, header.lfHeight);
}

TEST(PlannerPrint, TheBodyLiesBetweenHeaderAndFooterOrReachesTheDrawingRectangle) {
    for (int units : {1, 2}) {
        for (int shown = 0; shown < 4; shown++) {
            const BOOL bHeader = (shown & 1) != 0, bFooter = (shown & 2) != 0;
            PrintFixture f(96 * units, 96);
            f.print.SetDrawPageHeader(bHeader);
            f.print.SetDrawPageFooter(bFooter);
            f.Begin();
            f.Print();
            const CRect& body = f.print.GetBodyRect();
            const CRect& draw = f.info.m_rectDraw;
            const int u = units;
            EXPECT_EQ(draw.left + u, body.left);
            EXPECT_EQ(draw.right - u, body.right);
            if (bHeader) {
                const CRect& header = f.print.GetPageHeaderRect();
                EXPECT_EQ(draw.top, header.top);
                EXPECT_EQ(2 * (TextHeight(f.page.cdc(), f.print.GetHeaderFont()) + 2 * u), header.Height());
                EXPECT_EQ(header.bottom + 6 * u + u, body.top) << units;
            } else {
                EXPECT_TRUE(f.print.GetPageHeaderRect().IsRectEmpty());
                EXPECT_EQ(draw.top + u, body.top) << units;
            }
            if (bFooter) {
                const CRect& footer = f.print.GetPageFooterRect();
                EXPECT_EQ(draw.bottom, footer.bottom);
                EXPECT_EQ(TextHeight(f.page.cdc(), f.print.GetRegularFont()) + 4 * u, footer.Height());
                EXPECT_EQ(footer.top - 6 * u - u, body.bottom) << units;
            } else {
                EXPECT_EQ(draw.bottom - u, body.bottom) << units;
            }
            EXPECT_EQ(TextHeight(f.page.cdc(), f.print.GetBoldFont()) + 4 * u, f.print.GetRowHeight());
        }
    }
}

TEST(PlannerPrint, TheFirstCaptionFormatThatFitsEveryDayWins) {
    const struct {
        std::vector<int> widths;
        const wchar_t* expected;
    } cases[] = {
        {{400, 400}, L"dddd d MMMM yyyy"},  // room for the longest
        {{400, 60}, L"d MMM"},              // one narrow day decides
        {{10, 400}, L"d"},                  // nothing fits: the last
    };
    for (const auto& c : cases) {
        PrintFixture f;
        f.p.ctrl.SetDateInterval(At(2024, 3, 5), At(2024, 3, 6), FALSE);
        f.print.captionFormats = {L"dddd d MMMM yyyy", L"d MMM", L"d"};
        f.print.dayWidths = c.widths;
        f.Begin();
        ASSERT_EQ(2, f.print.GetDaysCount());
        f.Print();
        EXPECT_EQ(std::wstring(c.expected), std::wstring(f.print.GetCaptionFormat().GetString()));
    }
    PrintFixture f;
    f.print.SetCaptionFormatDirectly(L"ddd");
    f.Begin();
    f.Print();
    EXPECT_EQ(L"ddd", std::wstring(f.print.GetCaptionFormat().GetString())) << "no candidates keep the format";
}

TEST(PlannerPrint, TheFooterShowsThePrintTimeOnTheRightAndPageOneCentred) {
    PrintFixture f;
    f.Begin();
    EXPECT_EQ(At(2024, 3, 5, 14, 20), f.print.GetPrintTime());
    f.Print();
    const CRect footer = f.print.GetPageFooterRect();
    const std::vector<WrittenText> texts = TextsWrittenBy([&](CDC* pDC) { f.print.OnDrawPageFooter(pDC); });
    const WrittenText* pStamp = FindText(texts, L"05/03/2024 14:20");
    const WrittenText* pPage = FindText(texts, L"1");
    ASSERT_NE(nullptr, pStamp);
    ASSERT_NE(nullptr, pPage);
    EXPECT_GT(pStamp->at.x, footer.CenterPoint().x);
    EXPECT_NEAR(footer.CenterPoint().x, pPage->at.x, 10);
    EXPECT_GE(pPage->at.y, footer.top);
}

TEST(PlannerPrint, CaptionCellsAreGreyAndOtherMonthsDarker) {
    PrintFixture f;
    f.Begin();
    f.Print();
    DibCanvas canvas(200, 100, RGB(255, 255, 255));
    f.print.OnFillCaption(&canvas.cdc(), CRect(0, 0, 100, 20), 100);
    f.print.OnDrawCaptionText(&canvas.cdc(), CRect(0, 40, 100, 60), L"", TRUE, TRUE, &f.print.CaptionDarkBrush());
    ::GdiFlush();
    EXPECT_EQ(RGB(0xE4, 0xE4, 0xE4), canvas.Pixel(50, 10));
    EXPECT_EQ(RGB(0xC0, 0xC0, 0xC0), canvas.Pixel(50, 50));
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(50, 60)) << "the underline along the bottom";
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(50, 30));
}

TEST(PlannerPrint, TimedPiecesPrintTheirTimesAndOvernightOnesMidnight) {
    PrintFixture f;
    f.p.ctrl.SetDateInterval(At(2024, 3, 5), At(2024, 3, 6), FALSE);
    CQelPAppointment* pMoment = f.Add(At(2024, 3, 5, 9, 30), At(2024, 3, 5, 9, 30), L"moment");
    CQelPAppointment* pNight = f.Add(At(2024, 3, 5, 22), At(2024, 3, 6, 2), L"night");
    f.print.place = [&](TestPrintKind& print) {
        pMoment->SetRectPrint(CRect(100, 100, 700, 130), At(2024, 3, 5));
        pNight->SetRectPrint(CRect(100, 200, 700, 230), At(2024, 3, 5));
        pNight->SetRectPrint(CRect(100, 300, 700, 330), At(2024, 3, 6));
        print.CheckVisibleAppointments(At(2024, 3, 5), CRect(0, 0, 800, 1000), FALSE);
        print.CheckVisibleAppointments(At(2024, 3, 6), CRect(0, 0, 800, 1000), FALSE);
    };
    f.Begin();
    f.Print();
    const std::vector<WrittenText> texts = f.AppointmentTexts();
    std::vector<std::wstring> at100, at200, at300;
    for (const WrittenText& t : texts) {
        if (t.at.y >= 100 && t.at.y < 130) at100.push_back(t.text);
        if (t.at.y >= 200 && t.at.y < 230) at200.push_back(t.text);
        if (t.at.y >= 300 && t.at.y < 330) at300.push_back(t.text);
    }
    EXPECT_EQ(std::vector<std::wstring>({L"09:30", L"moment"}), at100) << "no finish time";
    EXPECT_EQ(std::vector<std::wstring>({L"22:00", L"00:00", L"night"}), at200);
    EXPECT_EQ(std::vector<std::wstring>({L"00:00", L"02:00", L"night"}), at300);
}

TEST(PlannerPrint, AnAllDayPieceWithoutTheFinishHasNoRightEdge) {
    PrintFixture f;
    f.p.ctrl.SetDateInterval(At(2024, 3, 5), At(2024, 3, 6), FALSE);
    CQelPAppointment* pApp = f.Add(At(2024, 3, 5), At(2024, 3, 6), L"");
    pApp->SetAllDay(TRUE);
    f.print.place = [&](TestPrintKind& print) {
        pApp->SetRectPrint(CRect(100, 100, 300, 130), At(2024, 3, 5));
        // A row lower, so the pieces stay apart.
        pApp->SetRectPrint(CRect(400, 140, 600, 170), At(2024, 3, 6));
        print.CheckVisibleAppointments(At(2024, 3, 5), CRect(0, 0, 800, 1000), FALSE);
        print.CheckVisibleAppointments(At(2024, 3, 6), CRect(0, 0, 800, 1000), FALSE);
    };
    f.Begin();
    f.Print();
    DibCanvas canvas(800, 200, RGB(0, 0, 255));
    canvas.cdc().m_bPrinting = TRUE;
    f.print.OnDrawAppointments(&canvas.cdc(), CRect(), COleDateTime(0.0));
    ::GdiFlush();
    // Pieces are 3 units in from their rectangles, white inside.
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(103, 115)) << "the start's left edge";
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(296, 115)) << "no right edge: it goes on";
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(200, 100)) << "top line";
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(200, 129)) << "a line a unit above the bottom";
    EXPECT_EQ(2, (int)pApp->GetPrintPieces().GetCount());
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(403, 155)) << "no left edge: it came from before";
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(596, 155)) << "the finish's edge a unit inside";
    EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(598, 155)) << "outside the piece";
    canvas.cdc().m_bPrinting = FALSE;
}

TEST(PlannerPrint, AnAppointmentDeletedDuringTheJobLeavesItsList) {
    PrintFixture f;
    CQelPAppointment* pKept = f.Add(At(2024, 3, 5, 9), At(2024, 3, 5, 10), L"kept");
    CQelPAppointment* pGone = f.Add(At(2024, 3, 5, 11), At(2024, 3, 5, 12), L"gone");
    f.p.ctrl.OnPreparePrinting(&f.info, RUNTIME_CLASS(CQelPPlannerPrint));
    f.p.ctrl.OnBeginPrinting(&f.page.cdc(), &f.info);
    CQelPPlannerPrint* pPrint = f.p.ctrl.GetPrint();
    ASSERT_NE(nullptr, pPrint);
    ASSERT_EQ(2, (int)pPrint->GetPrintAppointments().GetSize());
    f.p.ctrl.SelectAppointment(pGone, TRUE, FALSE);
    f.p.ctrl.RemoveSelectedAppointments(FALSE, FALSE);
    ASSERT_EQ(1, (int)pPrint->GetPrintAppointments().GetSize());
    EXPECT_EQ(pKept, pPrint->GetPrintAppointments()[0]);
    f.p.ctrl.OnPrint(&f.page.cdc(), &f.info);
    f.p.ctrl.RemoveAllAppointments(FALSE);
    EXPECT_EQ(0, (int)pPrint->GetPrintAppointments().GetSize());
    f.p.ctrl.OnPrint(&f.page.cdc(), &f.info);
    f.Add(At(2024, 3, 5, 9), At(2024, 3, 5, 10), L"again");
    f.p.ctrl.OnBeginPrinting(&f.page.cdc(), &f.info);
    ASSERT_EQ(1, (int)pPrint->GetPrintAppointments().GetSize());
    // A new storage: the old one's appointments go first.
    f.p.ctrl.SetStorageRTC(NULL, TRUE);
    EXPECT_EQ(0, (int)pPrint->GetPrintAppointments().GetSize());
    f.p.ctrl.OnEndPrinting(&f.page.cdc(), &f.info);
}

// ---- the day print ----------------------------------------------------------------------

using DayPrintFixture = BasicPrintFixture<CQelPPlannerPrintDay>;

TEST(PlannerDayPrint, TwentyFourHourlyRowsOrTheWholeRowsThatFitUnderAOneRowBand) {
    for (int height : {1000, 400}) {
        DayPrintFixture f(96, 96, 0x0809, height);
        f.Begin();
        f.Print();
        const CRect& grid = f.print.GetBodyRect();
        const int h = f.print.GetRowHeight();
        ASSERT_GT(h, 0);
        EXPECT_EQ(0, grid.Height() % h) << "whole rows end at the body's bottom " << height;
        if (height == 1000)
            EXPECT_EQ(24 * h, grid.Height());
        else
            EXPECT_LT(grid.Height() / h, 24);
        EXPECT_GE(f.print.GetAllDayHeight(), h + 2) << "a one-row band without all-day appointments";
        EXPECT_EQ(0, f.print.GetCaptionHeight());
        EXPECT_EQ(grid.top - f.print.GetAllDayHeight(), f.print.GetTimeScaleRect().top);
        EXPECT_EQ(f.print.GetTimeScaleRect().right, grid.left);
    }
}

TEST(PlannerDayPrint, OverlappingAppointmentsShareTheColumnInLayers) {
    DayPrintFixture f;
    CQelPAppointment* pA = f.Add(At(2024, 3, 5, 9), At(2024, 3, 5, 12), L"a");
    CQelPAppointment* pB = f.Add(At(2024, 3, 5, 10), At(2024, 3, 5, 13), L"b");
    CQelPAppointment* pC = f.Add(At(2024, 3, 5, 11), At(2024, 3, 5, 14), L"c");
    CQelPAppointment* pFree = f.Add(At(2024, 3, 5, 15), At(2024, 3, 5, 16), L"free");
    f.Begin();
    f.Print();
    ASSERT_EQ(1, (int)f.print.GetDayRects().GetSize());
    const CRect col = f.print.GetDayRects()[0];
    const int u = col.Width() / 3;
    const COleDateTime day = At(2024, 3, 5);
    const CRect a = pA->GetRectPrint(day), b = pB->GetRectPrint(day), c = pC->GetRectPrint(day);
    EXPECT_EQ(col.left, a.left);
    EXPECT_EQ(col.left + u - 3, a.right);
    EXPECT_EQ(col.left + u, b.left);
    EXPECT_EQ(col.left + 2 * u - 3, b.right);
    EXPECT_EQ(col.left + 2 * u, c.left);
    EXPECT_EQ(col.right - 6, c.right);
    const CRect free = pFree->GetRectPrint(day);
    EXPECT_EQ(col.left, free.left);
    EXPECT_EQ(col.right - 6, free.right) << "nothing beside it: the whole width";
    // Hourly rows: 9:00 is row 9 from the column top, a unit up.
    EXPECT_EQ(col.top + 9 * f.print.GetRowHeight() - 1, a.top);
    EXPECT_EQ(col.top + 12 * f.print.GetRowHeight() - 1, a.bottom);
}

TEST(PlannerDayPrint, AQuarterPastAppointmentPrintsItsTimeAndAStripAQuarterRowDown) {
    DayPrintFixture f;
    CQelPAppointment* pApp = f.Add(At(2024, 3, 5, 10, 15), At(2024, 3, 5, 11), L"talk");
    pApp->SetDurationColor(RGB(255, 0, 0));
    f.Begin();
    f.Print();
    const CRect r = pApp->GetRectPrint(At(2024, 3, 5));
    const int h = f.print.GetRowHeight();
    EXPECT_EQ(h, r.Height());
    EXPECT_EQ(RGB(255, 0, 0), f.page.Pixel(r.left + 3, r.top + h / 4 + 1));
    EXPECT_EQ(RGB(255, 255, 255), f.page.Pixel(r.left + 3, r.top + h / 4 - 2));
    EXPECT_EQ(RGB(255, 0, 0), f.page.Pixel(r.left + 3, r.bottom - 3));
    const std::vector<WrittenText> texts = f.AppointmentTexts();
    EXPECT_TRUE(HasText(texts, L"10:15-11:00"));
    EXPECT_TRUE(HasText(texts, L"talk"));
}

TEST(PlannerDayPrint, EndsSecondsApartPrintOneRowWithTheStripOfAMoment) {
    DayPrintFixture f;
    CQelPAppointment* pApp = f.Add(At(2024, 3, 5, 10), At(2024, 3, 5, 10, 0, 30), L"blink");
    pApp->SetDurationColor(RGB(255, 0, 0));
    f.Begin();
    f.Print();
    const CRect r = pApp->GetRectPrint(At(2024, 3, 5));
    EXPECT_EQ(f.print.GetRowHeight(), r.Height());
    EXPECT_TRUE(pApp->IsVisiblePrint(At(2024, 3, 5)));
    // The triangle in the strip's top right corner, white below it.
    EXPECT_EQ(RGB(255, 0, 0), f.page.Pixel(r.left + 5, r.top + 1));
    EXPECT_EQ(RGB(255, 255, 255), f.page.Pixel(r.left + 1, r.top + 5));
}

TEST(PlannerDayPrint, AppointmentsBeforeTheFirstHourAreLeftOutAndStraddlingOnesClipped) {
    DayPrintFixture f;
    f.p.ctrl.SetPrintHours(8, 17);
    CQelPAppointment* pEarly = f.Add(At(2024, 3, 5, 6), At(2024, 3, 5, 7), L"early");
    CQelPAppointment* pAcross = f.Add(At(2024, 3, 5, 7), At(2024, 3, 5, 9), L"across");
    pAcross->SetDurationColor(RGB(255, 0, 0));
    f.Begin();
    f.Print();
    const COleDateTime day = At(2024, 3, 5);
    const CRect col = f.print.GetDayRects()[0];
    EXPECT_FALSE(pEarly->IsVisiblePrint(day));
    EXPECT_TRUE(pAcross->IsVisiblePrint(day));
    EXPECT_LT(pAcross->GetRectPrint(day).top, col.top);
    // Nothing of it above the grid: the all-day band's grey stays.
    EXPECT_EQ(RGB(0xE4, 0xE4, 0xE4), f.page.Pixel(col.left + 40, col.top - 4));
    EXPECT_EQ(RGB(255, 0, 0), f.page.Pixel(col.left + 3, col.top + 3));
}

TEST(PlannerDayPrint, TwelveHourLabelsReadTwelveAmPmAndPaddedHours) {
    DayPrintFixture f(96, 96, 0x0409);
    f.Begin();
    f.Print();
    const std::vector<WrittenText> texts = TextsWrittenBy([&](CDC* pDC) {
        pDC->SelectObject(&f.print.GetRegularFont());
        f.print.OnDrawTimeLine(pDC, f.print.GetTimeScaleRect());
    });
    EXPECT_TRUE(HasText(texts, L"12 AM"));
    EXPECT_TRUE(HasText(texts, L"12 PM"));
    EXPECT_TRUE(HasText(texts, L" 1:00"));
    EXPECT_TRUE(HasText(texts, L"11:00"));
    EXPECT_FALSE(HasText(texts, L"13:00"));
}

TEST(PlannerDayPrint, TheHeaderNamesTheDateAndBelowItTheWeekday) {
    DayPrintFixture f;
    f.p.ctrl.SetDateInterval(At(2024, 3, 1), At(2024, 3, 1), FALSE);
    f.Begin();
    f.Print();
    const std::vector<WrittenText> texts = TextsWrittenBy([&](CDC* pDC) { f.print.OnDrawPageHeader(pDC); });
    const WrittenText* pDate = FindText(texts, L"1 March 2024");
    const WrittenText* pDay = FindText(texts, L"Friday");
    ASSERT_NE(nullptr, pDate);
    ASSERT_NE(nullptr, pDay);
    EXPECT_EQ(TextHeight(f.page.cdc(), f.print.GetHeaderFont()), pDay->at.y - pDate->at.y);
    EXPECT_EQ(pDate->at.x, pDay->at.x);
}

// ---- the week print ------------------------------------------------------------------------

using WeekPrintFixture = BasicPrintFixture<CQelPPlannerPrintWeek>;

TEST(PlannerWeekPrint, MondayFirstPutsMondayToWednesdayLeftAndSaturdayOverSundayRight) {
    WeekPrintFixture f;
    f.Begin();
    EXPECT_EQ(At(2024, 3, 4), f.print.GetRangeStart());
    EXPECT_EQ(7, f.print.GetDaysCount());
    f.Print();
    const CArray<CRect, CRect>& days = f.print.GetDayRects();
    ASSERT_EQ(7, (int)days.GetSize());
    const CRect& body = f.print.GetBodyRect();
    const int half = body.Width() / 2, third = body.Height() / 3;
    for (int d = 0; d < 3; d++) {
        EXPECT_EQ(CRect(body.left, body.top + d * (third + 1), body.left + half,
                        d == 2 ? body.bottom : body.top + d * (third + 1) + third),
                  days[d])
            << d;
    }
    EXPECT_EQ(CRect(body.left + half + 1, body.top, body.right, body.top + third), days[3]);
    EXPECT_EQ(CRect(body.left + half + 1, body.top + third + 1, body.right, body.top + 2 * third + 1), days[4]);
    const int top = body.top + 2 * (third + 1);
    const int middle = top + (body.bottom - top) / 2;
    EXPECT_EQ(CRect(body.left + half + 1, top, body.right, middle), days[5]) << "Saturday above";
    EXPECT_EQ(CRect(body.left + half + 1, middle + 1, body.right, body.bottom), days[6]) << "Sunday below";
}

TEST(PlannerWeekPrint, SundayFirstPrintsTheWeekOfTheMondayOnOrBefore) {
    WeekPrintFixture f(96, 96, 0x0409);
    f.p.ctrl.SetDateInterval(At(2024, 3, 10), At(2024, 3, 10), FALSE);
    f.Begin();
    EXPECT_EQ(At(2024, 3, 4), f.print.GetRangeStart());
    EXPECT_EQ(At(2024, 3, 10, 23, 59, 59), f.print.GetRangeEnd());
}

TEST(PlannerWeekPrint, SaturdayFirstSplitsTheFirstCell) {
    WeekPrintFixture f(96, 96, 0x0C01);
    if (CQelPPlannerManagerCtrl::GetFirstDayOfWeek() != 6) GTEST_SKIP() << "no Saturday-first locale here";
    f.Begin();
    EXPECT_EQ(At(2024, 3, 2), f.print.GetRangeStart());
    f.Print();
    const CArray<CRect, CRect>& days = f.print.GetDayRects();
    ASSERT_EQ(7, (int)days.GetSize());
    EXPECT_EQ(days[0].left, days[1].left);
    EXPECT_EQ(days[0].bottom + 1, days[1].top) << "Sunday below Saturday";
    EXPECT_EQ(f.print.GetBodyRect().top, days[0].top);
    EXPECT_GT(days[2].top, days[1].bottom);
}

TEST(PlannerWeekPrint, TheHeaderNamesTheFirstAndLastDates) {
    WeekPrintFixture f;
    f.p.ctrl.SetDateInterval(At(2024, 1, 3), At(2024, 1, 3), FALSE);
    f.Begin();
    EXPECT_EQ(L"1 January 2024 -\r7 January 2024", std::wstring(f.print.GetPageHeaderText().GetString()));
}

TEST(PlannerWeekPrint, ADayPrintsTheLinesThatFitWholly) {
    WeekPrintFixture f;
    std::vector<CQelPAppointment*> apps;
    for (int i = 0; i < 40; i++) apps.push_back(f.Add(At(2024, 3, 5, 8, i), At(2024, 3, 5, 8, i + 1), L"x"));
    f.Begin();
    f.Print();
    const COleDateTime tue = At(2024, 3, 5);
    const CRect cell = f.print.GetDayRects()[1];
    const int pitch = f.print.GetRowHeight() + 2;
    int shown = 0;
    for (CQelPAppointment* pApp : apps) {
        const CRect r = pApp->GetRectPrint(tue);
        if (pApp->IsVisiblePrint(tue)) {
            shown++;
            EXPECT_LT(r.bottom, cell.bottom);
        } else {
            EXPECT_GE(r.bottom, cell.bottom) << "only lines that do not fit are left out";
        }
    }
    // Lines a pitch apart below the caption line, each ending above the cell's bottom.
    int fit = 0;
    while (cell.top + pitch + fit * pitch + f.print.GetRowHeight() < cell.bottom) fit++;
    EXPECT_EQ(fit, shown);
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 40);
}

TEST(PlannerWeekPrint, CompactCaptionsPutTheDayNumberLeftAndTheWeekdayCentred) {
    WeekPrintFixture f;
    f.print.SetDrawFlags(QelPlannerPrintCompactCaptions);
    f.Begin();
    f.Print();
    EXPECT_EQ(L"d\ndddd", std::wstring(f.print.GetCaptionFormat().GetString()));
    const std::vector<WrittenText> texts = TextsWrittenBy([&](CDC* pDC) {
        pDC->SelectObject(&f.print.GetRegularFont());
        f.print.OnDrawClient(pDC);
    });
    const CRect monday = f.print.GetDayRects()[0];
    const WrittenText* pNumber = FindText(texts, L"4");
    const WrittenText* pWeekday = FindText(texts, L"Monday");
    ASSERT_NE(nullptr, pNumber);
    ASSERT_NE(nullptr, pWeekday);
    EXPECT_EQ(monday.left + 2, pNumber->at.x);
    EXPECT_GT(pWeekday->at.x, monday.left + monday.Width() / 4);
    EXPECT_LT(pWeekday->at.x, monday.CenterPoint().x);
}
