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
#include "CQelPPlannerPrintDual.h"
#include "CQelPPlannerPrintMonth.h"
#include "CQelPPlannerPrintWeek.h"
#include "DibCanvas.h"
#include "PlannerTestDayPaint.h"
#include "QelGlobalData.h"

namespace {

// The printer's and the screen's pixels per inch for a scope, the same both
// ways unless vertical values are given.
class PrintResolutionScope {
public:
    PrintResolutionScope(int printer, int screen, int printerY = 0, int screenY = 0) {
        Pixels()[0] = printer;
        Pixels()[1] = printerY > 0 ? printerY : printer;
        Pixels()[2] = screen;
        Pixels()[3] = screenY > 0 ? screenY : screen;
        previousPrinter_ = CQelPPlannerPrint::SetLogPixelsSource(PrinterPixels);
        previousScreenSource_ = CQelPPlannerPrint::SetScreenLogPixelsSource(ScreenPixelsOf);
        previousScreen_ = QelGlobalData::s_queries.pfnLogPixelsX;
        QelGlobalData::s_queries.pfnLogPixelsX = ScreenPixels;
    }
    ~PrintResolutionScope() {
        CQelPPlannerPrint::SetLogPixelsSource(previousPrinter_);
        CQelPPlannerPrint::SetScreenLogPixelsSource(previousScreenSource_);
        QelGlobalData::s_queries.pfnLogPixelsX = previousScreen_;
    }

private:
    // Printer across, printer down, screen across, screen down.
    static int* Pixels() {
        static int values[4] = {96, 96, 96, 96};
        return values;
    }
    static int PrinterPixels(HDC, int index) { return Pixels()[index == LOGPIXELSY ? 1 : 0]; }
    static int ScreenPixelsOf(HDC, int index) { return Pixels()[index == LOGPIXELSY ? 3 : 2]; }
    static int ScreenPixels() { return Pixels()[2]; }
    QelPlannerPrintLogPixels previousPrinter_;
    QelPlannerPrintLogPixels previousScreenSource_;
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
    explicit BasicPrintFixture(int printerPixels = 96, int screenPixels = 96, LCID lcid = 0x0809, int pageHeight = 1000,
                               int pageWidth = 800)
        : resolution(printerPixels, screenPixels), p(lcid), page(pageWidth, pageHeight) {
        p.ctrl.SetType(QelPlannerViewDay, FALSE);
        p.ctrl.SetDateInterval(At(2024, 3, 5), At(2024, 3, 5), FALSE);
        page.cdc().m_bPrinting = TRUE;
        info.m_rectDraw.SetRect(20, 20, pageWidth - 20, pageHeight - 20);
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

// The font's height follows the vertical resolutions, its width and the
// horizontal unit the horizontal ones.
TEST(PlannerPrint, TheFontHeightScalesByTheVerticalPixelsPerInch) {
    PrintFixture f;
    LOGFONT screenFont = {};
    f.p.ctrl.GetFont()->GetLogFont(&screenFont);
    screenFont.lfWidth = 7;
    CFont wide;
    ASSERT_TRUE(wide.CreateFontIndirect(&screenFont));
    f.p.ctrl.SetFont(&wide, FALSE);
    PrintResolutionScope resolution(600, 96, 300, 120);  // printer 600 x 300, screen 96 x 120
    f.Begin();
    LOGFONT regular = {};
    ASSERT_NE(0, f.print.GetRegularFont().GetLogFont(&regular));
    EXPECT_EQ(::MulDiv(screenFont.lfHeight, 300, 120), regular.lfHeight);
    EXPECT_EQ(::MulDiv(7, 600, 96), regular.lfWidth);
    EXPECT_EQ(CSize(6, 3), f.print.GetPixelUnit());  // 6.25 across, 2.5 down rounded up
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

// A printed description breaks its lines where the text breaks them and
// nowhere else: a description wider than its piece stays one line (cut at
// the piece's edge), not wrapped at its spaces.
TEST(PlannerPrint, ADescriptionBreaksOnlyAtItsOwnLineBreaks) {
    PrintFixture f;
    CQelPAppointment* pLong = f.Add(At(2024, 3, 5, 9), At(2024, 3, 5, 10), L"alpha beta gamma delta");
    CQelPAppointment* pLines = f.Add(At(2024, 3, 5, 11), At(2024, 3, 5, 12), L"first\nsecond");
    f.print.place = [&](TestPrintKind& print) {
        pLong->SetRectPrint(CRect(100, 100, 160, 190), At(2024, 3, 5));
        pLines->SetRectPrint(CRect(300, 100, 600, 190), At(2024, 3, 5));
        print.CheckVisibleAppointments(At(2024, 3, 5), CRect(0, 0, 800, 1000), FALSE);
    };
    f.Begin();
    f.Print();
    const std::vector<WrittenText> texts = f.AppointmentTexts();
    EXPECT_TRUE(HasText(texts, L"alpha beta gamma delta"));
    EXPECT_FALSE(HasText(texts, L"alpha"));
    const WrittenText* pFirst = FindText(texts, L"first");
    const WrittenText* pSecond = FindText(texts, L"second");
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    EXPECT_LT(pFirst->at.y, pSecond->at.y);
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

// Visibility on a day: a piece is visible when at least 2 of its pixel rows
// lie in the clip, or, asking for whole pieces, when it lies wholly in the
// clip and ends above its bottom. The day's hidden pieces answer 1 when they
// lie above the rectangle (or no rectangle is given) and 2 otherwise.
TEST(PlannerPrint, VisibilityOfADaysPiecesAndTheHiddenOnesAboveAndBelow) {
    PrintFixture f;
    const COleDateTime day = At(2024, 3, 5);
    struct Case {
        CRect piece;
        BOOL whole, part;
    } const cases[] = {
        {CRect(100, 100, 700, 130), TRUE, TRUE},    // inside
        {CRect(100, 270, 700, 300), FALSE, TRUE},   // ends on the clip's bottom
        {CRect(100, 280, 700, 320), FALSE, TRUE},   // 20 rows inside
        {CRect(100, 299, 700, 330), FALSE, FALSE},  // one row inside
        {CRect(100, 20, 700, 50), FALSE, FALSE},    // above
    };
    std::vector<CQelPAppointment*> apps;
    for (int i = 0; i < 5; i++) apps.push_back(f.Add(At(2024, 3, 5, 9 + i), At(2024, 3, 5, 9 + i, 30), L"x"));
    f.Begin();
    const CRect clip(0, 90, 800, 300);
    for (size_t i = 0; i < apps.size(); i++) apps[i]->SetRectPrint(cases[i].piece, day);
    f.print.CheckVisibleAppointments(day, clip, TRUE);
    for (size_t i = 0; i < apps.size(); i++) EXPECT_EQ(cases[i].whole, apps[i]->IsVisiblePrint(day)) << i;
    f.print.CheckVisibleAppointments(day, clip, FALSE);
    for (size_t i = 0; i < apps.size(); i++) EXPECT_EQ(cases[i].part, apps[i]->IsVisiblePrint(day)) << i;

    DibCanvas canvas(800, 400, RGB(255, 255, 255));
    canvas.cdc().m_bPrinting = TRUE;
    EXPECT_EQ(1 | 2, f.print.OnDrawAppointments(&canvas.cdc(), clip, day)) << "one above, one below";
    EXPECT_EQ(1, f.print.OnDrawAppointments(&canvas.cdc(), CRect(0, 0, 0, 0), day)) << "no rectangle: above";
    apps[3]->SetVisiblePrint(TRUE, day);
    EXPECT_EQ(1, f.print.OnDrawAppointments(&canvas.cdc(), clip, day)) << "only the one above hides";
    EXPECT_EQ(0, f.print.OnDrawAppointments(&canvas.cdc(), clip, At(2024, 3, 6))) << "another day holds none";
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

// The time text and the description of a day-print piece break their lines
// only where their texts do: in pieces far narrower than them (three side by
// side on a narrow page) both stay one line each. (The planner's time texts
// hold no space under the test locales, so only the description could be
// wrapped at a word here.)
TEST(PlannerDayPrint, TimeAndDescriptionBreakOnlyAtTheirOwnLineBreaks) {
    DayPrintFixture f(96, 96, 0x0409, 1000, 300);
    for (int i = 0; i < 3; i++) f.Add(At(2024, 3, 5, 10, 15), At(2024, 3, 5, 11), L"alpha beta gamma delta");
    f.Begin();
    f.Print();
    const std::vector<WrittenText> texts = f.AppointmentTexts();
    int descriptions = 0, times = 0;
    for (const WrittenText& t : texts) {
        if (t.text == L"alpha beta gamma delta") descriptions++;
        if (t.text.find(L"10") == 0) {
            times++;
            EXPECT_NE(std::wstring::npos, t.text.find(L"-11")) << "the whole time on one line: " << t.text;
        }
        EXPECT_NE(L"alpha", t.text);
    }
    EXPECT_EQ(3, descriptions);
    EXPECT_EQ(3, times);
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
    ASSERT_EQ(6, CQelPPlannerManagerCtrl::GetFirstDayOfWeek()) << "0x0C01 starts its weeks on Saturday";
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

// ---- the month print -----------------------------------------------------------------------

namespace {

// The month print with its range set directly, for the range's own rules.
class MonthPrintProbe : public CQelPPlannerPrintMonth {
public:
    void SetRange(const COleDateTime& start, const COleDateTime& end) {
        m_dtRangeStart = start;
        m_dtRangeEnd = end;
    }
};

using MonthPrintFixture = BasicPrintFixture<CQelPPlannerPrintMonth>;

// The month view shows March 2024 with its weekend compressed or not.
void ShowMonth(RealViewsPlanner& p, BOOL bCompress, const COleDateTime& date = At(2024, 3, 5)) {
    p.ctrl.SetType(QelPlannerViewMonth, FALSE);
    p.ctrl.GetView(QelPlannerViewMonth)->SetCompressWeekend(bCompress);
    p.ctrl.SetDate(date, FALSE);
}

std::vector<std::wstring> TextsIn(const std::vector<WrittenText>& texts, const CRect& rect) {
    std::vector<std::wstring> inside;
    for (const WrittenText& t : texts)
        if (rect.PtInRect(t.at)) inside.push_back(t.text);
    return inside;
}

}  // namespace

TEST(PlannerMonthPrint, ARangeUnderTwoWeeksBecomesFiveWeeksFromTheWeekOfTheFirst) {
    MonthPrintFixture f;  // the day view: one day, 5 March 2024; Monday first
    f.Begin();
    EXPECT_EQ(At(2024, 2, 26), f.print.GetRangeStart());
    EXPECT_EQ(At(2024, 3, 31, 23, 59, 59), f.print.GetRangeEnd());
    EXPECT_EQ(35, f.print.GetDaysCount());

    MonthPrintFixture sunday(96, 96, 0x0409);  // Sunday first, the weekend not compressed
    sunday.print.SetCompressWeekend(FALSE);
    sunday.Begin();
    EXPECT_EQ(At(2024, 2, 25), sunday.print.GetRangeStart());
}

TEST(PlannerMonthPrint, SundayFirstWithTheWeekendApartKeepsTheViewsSundayWeeks) {
    MonthPrintFixture f(96, 96, 0x0409);
    ShowMonth(f.p, FALSE);
    ASSERT_EQ(1, f.p.ctrl.GetDateStart().GetDayOfWeek()) << "the view's weeks start on Sunday";
    f.Begin();
    EXPECT_FALSE(f.print.IsCompressWeekend());
    EXPECT_EQ(f.p.ctrl.GetDateStart(), f.print.GetRangeStart());
    f.Print();
    const CRect& body = f.print.GetBodyRect();
    const std::vector<WrittenText> texts = TextsWrittenBy([&](CDC* pDC) {
        pDC->SelectObject(&f.print.GetRegularFont());
        f.print.OnDrawWeekDayCaptions(pDC, CRect(body.left, body.top - f.print.GetRowHeight(), body.right, body.top));
    });
    const WrittenText* pSunday = FindText(texts, L"Sunday");
    ASSERT_NE(nullptr, pSunday);
    EXPECT_LT(pSunday->at.x, f.print.GetDayRects()[0].right) << "Sunday heads the first column";
}

TEST(PlannerMonthPrint, ALongRangeStaysAndOneOfPartWeeksWidensToWholeWeeks) {
    PlannerLocaleScope locale(0x0809);
    const struct {
        COleDateTime start, end, expectStart, expectEnd;
    } cases[] = {
        // Six whole weeks stay as they are.
        {At(2024, 1, 1), At(2024, 2, 11, 23, 59, 59), At(2024, 1, 1), At(2024, 2, 11, 23, 59, 59)},
        // 20 days from a Wednesday: the weeks of 4 to 31 March.
        {At(2024, 3, 6), At(2024, 3, 25, 23, 59, 59), At(2024, 3, 4), At(2024, 3, 31, 23, 59, 59)},
        // 14 days from a Monday ending on a Sunday stay.
        {At(2024, 3, 4), At(2024, 3, 17, 23, 59, 59), At(2024, 3, 4), At(2024, 3, 17, 23, 59, 59)},
    };
    for (const auto& c : cases) {
        MonthPrintProbe print;
        print.SetRange(c.start, c.end);
        print.AdjustRange(At(2024, 3, 10));
        EXPECT_EQ(c.expectStart, print.GetRangeStart()) << c.start.Format(L"%Y-%m-%d").GetString();
        EXPECT_EQ(c.expectEnd, print.GetRangeEnd()) << c.start.Format(L"%Y-%m-%d").GetString();
        EXPECT_EQ(0, print.GetDaysCount() % 7);
    }
    // 13 days are too few: five weeks of the date's month.
    MonthPrintProbe shortRange;
    shortRange.SetRange(At(2024, 3, 4), At(2024, 3, 16, 23, 59, 59));
    shortRange.AdjustRange(At(2024, 5, 20));
    EXPECT_EQ(At(2024, 4, 29), shortRange.GetRangeStart());
    EXPECT_EQ(At(2024, 6, 2, 23, 59, 59), shortRange.GetRangeEnd());
}

TEST(PlannerMonthPrint, AWidenedRangePrintsItsCaptionsAndAppointments) {
    MonthPrintFixture f;
    f.p.ctrl.SetDateInterval(At(2024, 3, 6), At(2024, 3, 25), FALSE);
    CQelPAppointment* pApp = f.Add(At(2024, 3, 20, 9), At(2024, 3, 20, 10), L"review");
    f.Begin();
    EXPECT_EQ(0, f.print.GetDaysCount() % 7);
    f.Print();
    ASSERT_EQ(f.print.GetDaysCount(), (int)f.print.GetDayRects().GetSize());
    EXPECT_TRUE(pApp->IsVisiblePrint(At(2024, 3, 20)));
    const std::vector<WrittenText> texts = TextsWrittenBy([&](CDC* pDC) {
        pDC->SelectObject(&f.print.GetRegularFont());
        f.print.OnDrawClient(pDC);
    });
    EXPECT_TRUE(HasText(texts, L"20"));
}

TEST(PlannerMonthPrint, MondayFirstWithACompressedWeekendPutsSaturdayOverSundayInTheSixthColumn) {
    for (int units : {1, 2}) {
        MonthPrintFixture f(96 * units, 96);
        ShowMonth(f.p, TRUE);
        f.Begin();
        ASSERT_TRUE(f.print.IsCompressWeekend());
        ASSERT_EQ(2, f.print.GetRangeStart().GetDayOfWeek()) << "a Monday";
        f.Print();
        const CRect& body = f.print.GetBodyRect();
        const CArray<CRect, CRect>& days = f.print.GetDayRects();
        const int weeks = f.print.GetDaysCount() / 7;
        ASSERT_EQ(7 * weeks, (int)days.GetSize());
        const int u = units;
        const int cw = (int)(body.Width() / 6.0 + 0.5) - u;
        const int ch = (int)(body.Height() / (double)weeks + 0.5) - u;
        EXPECT_EQ(f.print.GetRowHeight(), f.print.GetWeekdayCaptionHeight());
        EXPECT_EQ(0, f.print.GetWeekBarWidth());
        EXPECT_EQ(f.info.m_rectDraw.left + u, body.left);
        for (int week = 0; week < weeks; week++) {
            const int top = body.top + week * (ch + u);
            const int bottom = week == weeks - 1 ? body.bottom : top + ch;
            for (int j = 0; j < 5; j++) {
                const int left = body.left + j * (cw + u);
                EXPECT_EQ(CRect(left, top, left + cw, bottom), days[week * 7 + j]) << week << " " << j;
            }
            const int left = body.left + 5 * (cw + u);
            EXPECT_EQ(CRect(left, top, body.right, top + ch / 2), days[week * 7 + 5]) << "Saturday above " << week;
            EXPECT_EQ(CRect(left, top + ch / 2 + u, body.right, bottom), days[week * 7 + 6]) << "Sunday below " << week;
        }
        const std::vector<WrittenText> texts = TextsWrittenBy([&](CDC* pDC) {
            pDC->SelectObject(&f.print.GetRegularFont());
            f.print.OnDrawWeekDayCaptions(pDC,
                                          CRect(body.left, body.top - f.print.GetRowHeight(), body.right, body.top));
        });
        EXPECT_TRUE(HasText(texts, L"Monday"));
        EXPECT_TRUE(HasText(texts, L"Sat/Sun"));
        EXPECT_FALSE(HasText(texts, L"Saturday"));
    }
}

TEST(PlannerMonthPrint, AnUncompressedWeekHasSevenColumnsTheLastEndingAtTheBodysRight) {
    MonthPrintFixture f;
    ShowMonth(f.p, FALSE);
    f.Begin();
    f.Print();
    const CRect& body = f.print.GetBodyRect();
    const CArray<CRect, CRect>& days = f.print.GetDayRects();
    ASSERT_GE(days.GetSize(), 7);
    const int cw = (int)(body.Width() / 7.0 + 0.5) - 1;
    EXPECT_EQ(body.left + 5 * (cw + 1), days[5].left);
    EXPECT_EQ(days[0].top, days[5].top);
    EXPECT_EQ(days[0].bottom, days[5].bottom) << "Saturday a whole cell";
    EXPECT_EQ(body.left + 6 * (cw + 1), days[6].left);
    EXPECT_EQ(body.right, days[6].right);
    EXPECT_EQ(cw, days[5].Width());
}

TEST(PlannerMonthPrint, TheHeaderNamesTheMonthsOfTheFirstAndLastWeeks) {
    PlannerLocaleScope locale(0x0809);
    const struct {
        COleDateTime start, end;
        const wchar_t* header;
    } cases[] = {
        {At(2024, 1, 1), At(2024, 2, 11, 23, 59, 59), L"January 2024 -\rFebruary 2024"},
        {At(2024, 1, 29), At(2024, 3, 3, 23, 59, 59), L"February 2024"},
        // Both edge weeks lie beside a week of January: January alone.
        {At(2023, 12, 25), At(2024, 2, 4, 23, 59, 59), L"January 2024"},
        {At(2023, 12, 25), At(2024, 2, 11, 23, 59, 59), L"January 2024 -\rFebruary 2024"},
        {At(2024, 2, 26), At(2024, 3, 31, 23, 59, 59), L"March 2024"},
    };
    for (const auto& c : cases) {
        MonthPrintProbe print;
        print.SetRange(c.start, c.end);
        EXPECT_EQ(std::wstring(c.header), std::wstring(print.GetPageHeaderText().GetString()));
    }
}

TEST(PlannerMonthPrint, TheFirstCellAndEveryFirstCarryTheMonthAndTheFirstOfJanuaryTheYear) {
    {
        MonthPrintFixture f;  // 26 February to 31 March 2024, March the current month
        f.Begin();
        f.Print();
        const std::vector<WrittenText> texts = TextsWrittenBy([&](CDC* pDC) {
            pDC->SelectObject(&f.print.GetRegularFont());
            f.print.OnDrawClient(pDC);
        });
        const CArray<CRect, CRect>& days = f.print.GetDayRects();
        EXPECT_EQ(std::vector<std::wstring>({L"26 February"}), TextsIn(texts, days[0]));
        EXPECT_EQ(std::vector<std::wstring>({L"27"}), TextsIn(texts, days[1]));
        EXPECT_EQ(std::vector<std::wstring>({L"1 March"}), TextsIn(texts, days[4]));
        EXPECT_EQ(std::vector<std::wstring>({L"2"}), TextsIn(texts, days[5]));
        // Captions of another month than the current date's are darker.
        const CRect& feb = days[0];
        const CRect& mar = days[4];
        EXPECT_EQ(RGB(0xC0, 0xC0, 0xC0), f.page.Pixel(feb.left + 3, feb.top + 2));
        EXPECT_EQ(RGB(0xE4, 0xE4, 0xE4), f.page.Pixel(mar.left + 3, mar.top + 2));
        EXPECT_EQ(RGB(255, 255, 255), f.page.Pixel(mar.left + 3, mar.bottom - 3)) << "below the caption";
    }
    {
        MonthPrintFixture f;
        f.p.ctrl.SetDateInterval(At(2024, 1, 10), At(2024, 1, 10), FALSE);
        f.Begin();
        ASSERT_EQ(At(2024, 1, 1), f.print.GetRangeStart());
        f.Print();
        const std::vector<WrittenText> texts = TextsWrittenBy([&](CDC* pDC) {
            pDC->SelectObject(&f.print.GetRegularFont());
            f.print.OnDrawClient(pDC);
        });
        EXPECT_EQ(std::vector<std::wstring>({L"1 January 2024"}), TextsIn(texts, f.print.GetDayRects()[0]));
        EXPECT_EQ(std::vector<std::wstring>({L"1 February"}), TextsIn(texts, f.print.GetDayRects()[31]));
    }
}

TEST(PlannerMonthPrint, NarrowCaptionsShortenTheMonthAndCompactOnesFallBackToTheDay) {
    // The widths of the candidate texts in the print's font.
    int full = 0, shorter = 0, shortest = 0;
    {
        MonthPrintFixture probe;
        probe.Begin();
        CDC& dc = probe.page.cdc();
        CFont* pOld = dc.SelectObject(&probe.print.GetRegularFont());
        full = dc.GetTextExtent(L"1 January 2024").cx;
        shorter = dc.GetTextExtent(L"1 Jan 24").cx;
        shortest = dc.GetTextExtent(L"1 Jan").cx;
        dc.SelectObject(pOld);
    }
    ASSERT_LT(shortest + 1, shorter);
    ASSERT_LT(shorter + 1, full);
    // A caption has room for texts up to its width less 4 pixels.
    const struct {
        DWORD flags;
        int room;
        const wchar_t* first;
    } cases[] = {
        {0, full, L"1 January 2024"},
        {0, full - 1, L"1 Jan 24"},
        {QelPlannerPrintCompactCaptions, full, L"1 Jan 24"},
        {QelPlannerPrintCompactCaptions, shorter, L"1 Jan 24"},
        {QelPlannerPrintCompactCaptions, shorter - 1, L"1 Jan"},
        {QelPlannerPrintCompactCaptions, shortest, L"1 Jan"},
        {QelPlannerPrintCompactCaptions, shortest - 1, L"1"},
    };
    for (const auto& c : cases) {
        // Seven columns of the room + 4 pixels, a unit apart, in a body a unit
        // inside a drawing rectangle 20 pixels inside the page.
        MonthPrintFixture f(96, 96, 0x0809, 1000, 7 * (c.room + 5) + 42);
        f.print.SetDrawFlags(c.flags);
        f.p.ctrl.SetDateInterval(At(2024, 1, 10), At(2024, 1, 10), FALSE);
        f.Begin();
        f.Print();
        const CRect first = f.print.GetDayRects()[0];
        ASSERT_EQ(c.room + 4, first.Width());
        const std::vector<WrittenText> texts = TextsWrittenBy([&](CDC* pDC) {
            pDC->SelectObject(&f.print.GetRegularFont());
            f.print.OnDrawClient(pDC);
        });
        EXPECT_EQ(std::vector<std::wstring>({c.first}), TextsIn(texts, first)) << c.room << " " << c.flags;
    }
}

TEST(PlannerMonthPrint, AThursdayToTuesdayAppointmentKeepsOneLineToTheEndOfItsRow) {
    MonthPrintFixture f;
    ShowMonth(f.p, FALSE);
    // Wednesday to Friday noon takes the first line; Thursday to Tuesday the
    // second, and keeps it on Saturday and Sunday though the first is free.
    CQelPAppointment* pBefore = f.Add(At(2024, 3, 6, 9), At(2024, 3, 8, 12), L"before");
    CQelPAppointment* pLong = f.Add(At(2024, 3, 7, 10), At(2024, 3, 12, 12), L"long");
    f.Begin();
    ASSERT_EQ(At(2024, 2, 26), f.print.GetRangeStart());
    f.Print();
    const CArray<CRect, CRect>& days = f.print.GetDayRects();
    const int pitch = f.print.GetRowHeight() + 2;
    // Wednesday 6 March is day 9, Monday 11 March day 14.
    const int firstLine = days[9].top + pitch;
    EXPECT_EQ(firstLine, pBefore->GetRectPrint(At(2024, 3, 6)).top);
    EXPECT_EQ(firstLine, pBefore->GetRectPrint(At(2024, 3, 8)).top);
    const COleDateTime row[] = {At(2024, 3, 7), At(2024, 3, 8), At(2024, 3, 9), At(2024, 3, 10)};
    for (const COleDateTime& day : row) {
        EXPECT_EQ(firstLine + pitch, pLong->GetRectPrint(day).top) << "the second line " << day.GetDay();
        EXPECT_TRUE(pLong->IsVisiblePrint(day));
    }
    EXPECT_EQ(days[14].top + pitch, pLong->GetRectPrint(At(2024, 3, 11)).top) << "the first line of the next row";
    ASSERT_EQ(2, (int)pLong->GetPrintPieces().GetCount()) << "one bar a row";
    const CRect first = pLong->GetPrintPieces().GetAt(0).pDS->GetRect();
    EXPECT_EQ(days[10].left + 1, first.left);
    EXPECT_EQ(days[13].right - 1, first.right);
    EXPECT_EQ(days[15].right - 1, pLong->GetPrintPieces().GetAt(1).pDS->GetRect().right);
}

TEST(PlannerMonthPrint, ADayPrintsTheLinesThatFitWhollyAndNothingOfTheRest) {
    MonthPrintFixture f;
    std::vector<CQelPAppointment*> apps;
    for (int i = 0; i < 20; i++) apps.push_back(f.Add(At(2024, 3, 5, 8, i), At(2024, 3, 5, 8, i + 1), L"x"));
    f.Begin();
    f.Print();
    const CRect cell = f.print.GetDayRects()[8];  // Tuesday 5 March
    const int pitch = f.print.GetRowHeight() + 2;
    int fit = 0;
    while (cell.top + pitch + fit * pitch + f.print.GetRowHeight() < cell.bottom) fit++;
    int shown = 0;
    for (CQelPAppointment* pApp : apps)
        if (pApp->IsVisiblePrint(At(2024, 3, 5))) shown++;
    EXPECT_EQ(fit, shown);
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 20);
    const std::vector<WrittenText> texts = f.AppointmentTexts();
    int written = 0;
    for (const WrittenText& t : texts)
        if (t.text == L"x") written++;
    EXPECT_EQ(shown, written);
}

TEST(PlannerMonthPrint, TheWeekBarNamesEachWeeksDatesShorterInLowCells) {
    for (int height : {1000, 560}) {
        MonthPrintFixture f(96, 96, 0x0809, height);
        f.print.SetDrawFlags(QelPlannerPrintWeekBar);
        f.Begin();
        f.Print();
        const CRect& body = f.print.GetBodyRect();
        EXPECT_EQ(f.print.GetRowHeight(), f.print.GetWeekBarWidth());
        EXPECT_EQ(f.info.m_rectDraw.left + 1 + f.print.GetRowHeight(), body.left);
        CDC& dc = f.page.cdc();
        CFont* pOld = dc.SelectObject(&f.print.GetRegularFont());
        const int sample = dc.GetTextExtent(L"AAA 00 - AAA 00").cx;
        dc.SelectObject(pOld);
        const int room = f.print.GetDayRects()[0].Height() - f.print.GetRowHeight() - 1;
        const bool bLong = height == 1000;
        ASSERT_EQ(bLong, 1.5 * sample <= room) << "the page height picks the branch";
        const CRect bar(body.left - f.print.GetWeekBarWidth(), body.top, body.left, body.bottom);
        const std::vector<WrittenText> texts = TextsWrittenBy([&](CDC* pDC) { f.print.OnDrawWeekBar(pDC, bar); });
        if (bLong) {
            EXPECT_TRUE(HasText(texts, L"26 Feb - 3 Mar"));
            EXPECT_TRUE(HasText(texts, L"4 - 10 Mar"));
            EXPECT_TRUE(HasText(texts, L"25 - 31 Mar"));
        } else {
            EXPECT_TRUE(HasText(texts, L"26/2 - 3/3"));
            EXPECT_TRUE(HasText(texts, L"4 - 10/3"));
        }
        // The bar cell: grey below the caption line, framed on the left.
        const CRect& monday = f.print.GetDayRects()[0];
        const int y = monday.top + 1 + f.print.GetRowHeight() + 2;
        EXPECT_EQ(RGB(0, 0, 0), f.page.Pixel(bar.left - 1, y));
        EXPECT_EQ(RGB(255, 255, 255), f.page.Pixel(bar.left + 2, monday.top + 2)) << "nothing beside the caption";
    }
}

// ---- the dual print ----------------------------------------------------------------------

using DualPrintFixture = BasicPrintFixture<CQelPPlannerPrintDual>;

TEST(PlannerDualPrint, OneFooterAcrossThePageAndTwoHalvesSixUnitsApart) {
    for (int units : {1, 2}) {
        DualPrintFixture f(96 * units, 96);
        f.Begin();
        f.Print();
        CQelPPlannerPrintDay* pDay = f.print.GetDayPart();
        CQelPPlannerPrintWeek* pWeek = f.print.GetWeekPart();
        ASSERT_NE(nullptr, pDay);
        ASSERT_NE(nullptr, pWeek);
        const CRect& draw = f.info.m_rectDraw;
        EXPECT_EQ(CRect(20, 20, 780, 980), draw) << "the drawing rectangle comes back";
        const CRect& footer = f.print.GetPageFooterRect();
        EXPECT_EQ(draw.left, footer.left);
        EXPECT_EQ(draw.right, footer.right);
        EXPECT_EQ(draw.bottom, footer.bottom);
        EXPECT_TRUE(f.print.GetPageHeaderRect().IsRectEmpty());
        EXPECT_TRUE(pDay->GetPageFooterRect().IsRectEmpty());
        EXPECT_TRUE(pWeek->GetPageFooterRect().IsRectEmpty());
        const CRect& body = f.print.GetBodyRect();
        const int u = units;
        EXPECT_EQ(draw.top + u, body.top) << "no header of its own";
        const int dayRight = body.left + body.Width() / 2 - 3 * u;
        EXPECT_EQ(CRect(body.left, body.top, dayRight, pDay->GetPageHeaderRect().bottom), pDay->GetPageHeaderRect());
        EXPECT_EQ(CRect(dayRight + 6 * u, body.top, body.right, pWeek->GetPageHeaderRect().bottom),
                  pWeek->GetPageHeaderRect());
        EXPECT_EQ(At(2024, 3, 5), pDay->GetRangeStart());
        EXPECT_EQ(At(2024, 3, 4), pWeek->GetRangeStart());
        EXPECT_LE(pDay->GetBodyRect().bottom, body.bottom);
        EXPECT_LE(pWeek->GetBodyRect().bottom, body.bottom);

        const std::vector<WrittenText> texts = TextsWrittenBy([&](CDC* pDC) { f.print.OnPrint(pDC, &f.info); });
        int stamps = 0;
        for (const WrittenText& t : texts)
            if (t.text == L"05/03/2024 14:20") stamps++;
        EXPECT_EQ(1, stamps) << "one footer";
        const WrittenText* pDate = FindText(texts, L"5 March 2024");
        ASSERT_NE(nullptr, pDate);
        EXPECT_LT(pDate->at.x, dayRight);
        EXPECT_TRUE(HasText(texts, L"Tuesday"));
        bool weekHeader = false;
        for (const WrittenText& t : texts)
            if (t.text.find(L"4 March 2024") == 0 && t.at.x > dayRight) weekHeader = true;
        EXPECT_TRUE(weekHeader);
    }
}

TEST(PlannerDualPrint, SwitchingTheHeaderOffRemovesBothHalvesHeaders) {
    DualPrintFixture f;
    f.print.SetDrawPageHeader(FALSE);
    f.Begin();
    f.Print();
    EXPECT_TRUE(f.print.GetDayPart()->GetPageHeaderRect().IsRectEmpty());
    EXPECT_TRUE(f.print.GetWeekPart()->GetPageHeaderRect().IsRectEmpty());
    EXPECT_EQ(f.print.GetBodyRect().top + 1, f.print.GetWeekPart()->GetBodyRect().top);
    const std::vector<WrittenText> texts = TextsWrittenBy([&](CDC* pDC) { f.print.OnPrint(pDC, &f.info); });
    EXPECT_FALSE(HasText(texts, L"5 March 2024"));
    EXPECT_TRUE(HasText(texts, L"05/03/2024 14:20")) << "the footer stays";
}

// The halves' draw flags and colours are their own settings: starting the
// job does not overwrite them with the dual's.
TEST(PlannerDualPrint, StartingTheJobKeepsTheHalvesOwnFlagsAndColours) {
    DualPrintFixture f;
    CQelPPlannerPrint* parts[] = {f.print.GetDayPart(), f.print.GetWeekPart()};
    for (CQelPPlannerPrint* pPart : parts) {
        pPart->SetDrawFlags(0x0F);
        pPart->SetFrameColor(RGB(1, 2, 3));
        pPart->SetTextColor(RGB(4, 5, 6));
    }
    f.print.SetDrawFlags(0x30);
    f.print.SetFrameColor(RGB(200, 0, 0));
    f.print.SetTextColor(RGB(0, 200, 0));
    f.Begin();
    for (CQelPPlannerPrint* pPart : parts) {
        EXPECT_EQ(0x0Fu, pPart->GetDrawFlags());
        EXPECT_EQ(RGB(1, 2, 3), pPart->GetFrameColor());
        EXPECT_EQ(RGB(4, 5, 6), pPart->GetTextColor());
    }
}

TEST(PlannerDualPrint, PrintingTwiceGivesTheSamePageThoughBothHalvesPlaceTheSameAppointments) {
    DualPrintFixture f;
    CQelPAppointment* pTimed = f.Add(At(2024, 3, 5, 9), At(2024, 3, 5, 11), L"meeting");
    pTimed->SetDurationColor(RGB(255, 0, 0));
    CQelPAppointment* pAllDay = f.Add(At(2024, 3, 5), At(2024, 3, 6), L"away");
    pAllDay->SetAllDay(TRUE);
    f.Begin();
    f.Print();
    DibCanvas first(800, 1000);
    ::BitBlt(first.dc(), 0, 0, 800, 1000, f.page.dc(), 0, 0, SRCCOPY);
    ::GdiFlush();
    f.page.Fill(RGB(255, 255, 255));
    f.Print();
    EXPECT_TRUE(first.SameColors(f.page));
    // The week half printed last and its places stay in the appointment, yet
    // the day half drew the timed one at 9:00 in its own grid.
    EXPECT_GT(pTimed->GetRectPrint(At(2024, 3, 5)).left, f.print.GetWeekPart()->GetBodyRect().left);
    EXPECT_EQ(RGB(255, 0, 0),
              f.page.Pixel(f.print.GetDayPart()->GetDayRects()[0].left + 3,
                           f.print.GetDayPart()->GetDayRects()[0].top + 9 * f.print.GetDayPart()->GetRowHeight() + 5));
}

TEST(PlannerDualPrint, AnAppointmentDeletedDuringTheJobLeavesBothHalves) {
    DualPrintFixture f;
    f.p.ctrl.SetDateInterval(At(2024, 3, 5), At(2024, 3, 6), FALSE);
    f.Add(At(2024, 3, 5, 9), At(2024, 3, 5, 10), L"kept");
    CQelPAppointment* pGone = f.Add(At(2024, 3, 5, 11), At(2024, 3, 5, 12), L"gone");
    f.p.ctrl.OnPreparePrinting(&f.info);
    f.p.ctrl.OnBeginPrinting(&f.page.cdc(), &f.info);
    auto* pPrint = dynamic_cast<CQelPPlannerPrintDual*>(f.p.ctrl.GetPrint());
    ASSERT_NE(nullptr, pPrint) << "a day view of two days prints both halves";
    ASSERT_EQ(2, (int)pPrint->GetDayPart()->GetPrintAppointments().GetSize());
    ASSERT_EQ(2, (int)pPrint->GetWeekPart()->GetPrintAppointments().GetSize());
    f.p.ctrl.SelectAppointment(pGone, TRUE, FALSE);
    f.p.ctrl.RemoveSelectedAppointments(FALSE, FALSE);
    EXPECT_EQ(1, (int)pPrint->GetPrintAppointments().GetSize());
    EXPECT_EQ(1, (int)pPrint->GetDayPart()->GetPrintAppointments().GetSize());
    EXPECT_EQ(1, (int)pPrint->GetWeekPart()->GetPrintAppointments().GetSize());
    f.p.ctrl.OnPrint(&f.page.cdc(), &f.info);
    f.p.ctrl.RemoveAllAppointments(FALSE);
    EXPECT_EQ(0, (int)pPrint->GetDayPart()->GetPrintAppointments().GetSize());
    EXPECT_EQ(0, (int)pPrint->GetWeekPart()->GetPrintAppointments().GetSize());
    f.p.ctrl.OnPrint(&f.page.cdc(), &f.info);
    f.p.ctrl.OnEndPrinting(&f.page.cdc(), &f.info);
}
