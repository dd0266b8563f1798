// The planner view base: the layout pass and its order, the row height, the
// caption format, dates and selection, day rectangles and fonts.
#include <afxdisp.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPPlannerClockIcons.h"
#include "CQelPVisualManager.h"
#include "PlannerLocaleScope.h"
#include "PlannerTestDates.h"
#include "PlannerTestView.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"

// Clock images 40 pixels high.
class TallClockIcons : public CQelPPlannerClockIcons {
    DECLARE_DYNCREATE(TallClockIcons)
public:
    CSize GetIconSize() override { return CSize(16, 40); }
};
IMPLEMENT_DYNCREATE(TallClockIcons, CQelPPlannerClockIcons)

namespace {

// The text height of the font the layout pass measures rows with.
int LayoutTextHeight(PlannerTestWindow& w) {
    CClientDC dc(&w.ctrl);
    CFont* pOld = dc.SelectObject(CFont::FromHandle(w.View().GetFont(TRUE, FALSE)));
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOld);
    return tm.tmHeight;
}

// The widest caption of the shown days in one format, as the layout measures it.
int WidestCaption(PlannerTestWindow& w, const wchar_t* format) {
    CClientDC dc(&w.ctrl);
    CFont* pOld = dc.SelectObject(CFont::FromHandle(w.View().GetFont(TRUE, FALSE)));
    int widest = 0;
    for (int i = 0; i < w.View().GetViewDuration(); i++) {
        CString text;
        w.View().FormatDate(w.View().GetDateStart() + COleDateTimeSpan(i, 0, 0, 0), text, format);
        widest = std::max(widest, (int)dc.GetTextExtent(text).cx);
    }
    dc.SelectObject(pOld);
    return widest;
}

TEST(PlannerViewLayout, ThePassRunsItsStepsInOrder) {
    PlannerTestWindow w;
    w.View().AdjustLayout(FALSE);
    const std::vector<std::string> expected = {"ClearVisibleUpDownIcons", "AdjustRects", "AdjustCaptionFormat",
                                               "AdjustAppointments", "SetSelection"};
    EXPECT_EQ(expected, w.View().log);
    EXPECT_EQ(7, w.View().GetViewRects().GetSize());
}

TEST(PlannerViewLayout, AViewNotAttachedLaysNothingOut) {
    PlannerTestWindow w;
    PlannerTestView* pOther = w.ctrl.TestView(QelPlannerViewWeek);
    ASSERT_FALSE(pOther->IsActive());
    pOther->AdjustLayout(TRUE);
    EXPECT_TRUE(pOther->log.empty());
}

TEST(PlannerViewLayout, RowHeightIsTheTallestOfTextClockAndIcon) {
    RecordingLookScope look;
    look.Set<int>(QelVMSlot_GetPlannerRowExtraHeight, 3);
    PlannerTestWindow w;
    const int text = LayoutTextHeight(w);
    w.View().AdjustLayout(FALSE);
    EXPECT_EQ(text + 3 + 4, w.View().RowHeightField());
    EXPECT_EQ(text + 3 + 4, w.View().GetRowHeight());

    // Clock images 40 high: 42.
    w.ctrl.SetClockIconsRTC(RUNTIME_CLASS(TallClockIcons));
    w.View().AdjustLayout(FALSE);
    EXPECT_EQ(42, w.View().RowHeightField());
    // Big rows: 5/4 of it.
    w.ctrl.SetDrawFlags(0x200000);
    EXPECT_EQ(42 * 5 / 4, w.View().GetRowHeight());
    w.ctrl.SetDrawFlags(0);

    // Appointment images 50 high: 52.
    CImageList& icons = CQelPPlannerManagerCtrl::GetAppointmentIcons();
    icons.DeleteImageList();  // the library's own 16-pixel icons
    ASSERT_TRUE(icons.Create(16, 50, ILC_COLOR32, 0, 1));
    w.View().AdjustLayout(FALSE);
    EXPECT_EQ(52, w.View().RowHeightField());
    icons.DeleteImageList();
}

TEST(PlannerViewLayout, CaptionFormatIsTheFirstThatFitsEveryDay) {
    PlannerLocaleScope locale(0x0809);
    PlannerTestWindow w;
    PlannerTestView& v = w.View();
    v.captionFormats = {L"dddd d MMMM", L"ddd d MMM", L"d"};
    v.fixedRects = true;
    const int wide = WidestCaption(w, L"dddd d MMMM");
    const int middle = WidestCaption(w, L"ddd d MMM");
    ASSERT_GT(wide, middle);

    struct Case {
        const char* what;
        DWORD flags;
        int width;  // of every day
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"the widest fits with 6 to spare", 0, wide + 6, L"dddd d MMMM"},
        {"5 to spare is too few", 0, wide + 5, L"ddd d MMM"},
        {"the middle one with 6 to spare", 0, middle + 6, L"ddd d MMM"},
        {"none fits: the last", 0, 1, L"d"},
        {"big rows: 5/4 of the text", 0x200000, wide * 5 / 4 + 6, L"dddd d MMMM"},
        {"big rows, a pixel short", 0x200000, wide * 5 / 4 + 5, L"ddd d MMM"},
        {"tall captions: 10/6 of the text", 0x800, wide * 10 / 6 + 6, L"dddd d MMMM"},
        {"tall captions, a pixel short", 0x800, wide * 10 / 6 + 5, L"ddd d MMM"},
    };
    for (const Case& c : cases) {
        w.ctrl.SetDrawFlags(c.flags);
        v.dayRects.clear();
        for (int i = 0; i < 7; i++) v.dayRects.push_back(CRect(i * 300, 20, i * 300 + c.width, 300));
        v.AdjustLayout(FALSE);
        EXPECT_EQ(c.expected, v.GetCaptionFormat()) << c.what;
    }
}

TEST(PlannerViewDates, SelectionIsClampedToTheShownDays) {
    PlannerTestWindow w;  // 4 to 10 March
    PlannerTestView& v = w.View();
    v.SetSelection(At(2024, 3, 1), At(2024, 3, 2), FALSE);
    EXPECT_EQ(At(2024, 3, 4), v.GetSelectionStart());
    EXPECT_EQ(At(2024, 3, 4), v.GetSelectionEnd());
    v.SetSelection(At(2024, 3, 12), At(2024, 3, 6, 9), FALSE);
    EXPECT_EQ(At(2024, 3, 10), v.GetSelectionStart());
    EXPECT_EQ(At(2024, 3, 6, 9), v.GetSelectionEnd());
    EXPECT_TRUE(v.IsDateInSelection(At(2024, 3, 8)));
    EXPECT_FALSE(v.IsDateInSelection(At(2024, 3, 6, 8)));
}

TEST(PlannerViewDates, DateFromPointCountsTheRightAndBottomEdges) {
    PlannerTestWindow w(3);
    PlannerTestView& v = w.View();
    v.SetViewRects({CRect(0, 20, 100, 200), CRect(100, 20, 200, 200), CRect(200, 20, 300, 200)});
    struct Case {
        CPoint point;
        COleDateTime expected;
    };
    const Case cases[] = {
        {CPoint(0, 20), At(2024, 3, 4)},    {CPoint(50, 100), At(2024, 3, 4)},
        {CPoint(100, 100), At(2024, 3, 4)},  // the first right edge is the first day's
        {CPoint(101, 100), At(2024, 3, 5)}, {CPoint(250, 200), At(2024, 3, 6)},  // bottom edge
        {CPoint(301, 100), COleDateTime()}, {CPoint(50, 201), COleDateTime()},
    };
    for (const Case& c : cases) {
        const COleDateTime date = v.GetDateFromPoint(c.point);
        EXPECT_EQ(DateText(c.expected), DateText(date)) << c.point.x << "," << c.point.y;
        EXPECT_EQ(COleDateTime::valid, date.GetStatus());
    }
}

TEST(PlannerViewDates, DayRectIsEmptyWhenRectanglesAndDaysDiffer) {
    PlannerTestWindow w(3);
    PlannerTestView& v = w.View();
    v.SetViewRects({CRect(0, 20, 100, 200), CRect(100, 20, 200, 200), CRect(200, 20, 300, 200)});
    EXPECT_EQ(CRect(100, 20, 200, 200), v.GetDayRect(At(2024, 3, 5, 15)));
    EXPECT_TRUE(v.GetDayRect(At(2024, 3, 7)).IsRectNull());
    EXPECT_TRUE(v.GetDayRect(At(2024, 3, 3)).IsRectNull());
    v.SetViewRects({CRect(0, 20, 100, 200), CRect(100, 20, 200, 200)});
    EXPECT_TRUE(v.GetDayRect(At(2024, 3, 5)).IsRectNull());
}

TEST(PlannerViewFonts, TheSameHandleTwiceLaysOutOnce) {
    PlannerTestWindow w;
    PlannerTestView& v = w.View();
    LOGFONT lf = {};
    g_QelGlobalData.fontRegular.GetLogFont(&lf);
    lf.lfHeight = -20;
    const HFONT hFont = ::CreateFontIndirect(&lf);
    EXPECT_EQ(NULL, v.SetFont(hFont));
    EXPECT_EQ(hFont, v.SetFont(hFont));
    EXPECT_EQ(1, std::count(v.log.begin(), v.log.end(), std::string("AdjustRects")));
    EXPECT_EQ(hFont, v.GetFont(FALSE, FALSE));

    // The derived fonts: bold 700, big 5/4 of the height.
    w.ctrl.SetDrawFlags(0x400);  // lets bold fonts be used
    LOGFONT got = {};
    ::GetObject(v.GetFont(TRUE, FALSE), sizeof(got), &got);
    EXPECT_EQ(700, got.lfWeight);
    ::GetObject(v.GetFont(FALSE, TRUE), sizeof(got), &got);
    EXPECT_EQ(-25, got.lfHeight);
    ::GetObject(v.GetFontVert(), sizeof(got), &got);
    EXPECT_EQ(900, got.lfEscapement);
    // Without the bold bits, bold is not given.
    w.ctrl.SetDrawFlags(0);
    EXPECT_EQ(hFont, v.GetFont(TRUE, FALSE));

    // NULL hands the regular font back and keeps the derived ones.
    w.ctrl.SetDrawFlags(0x400);
    const HFONT hBold = v.GetFont(TRUE, FALSE);
    EXPECT_EQ(hFont, v.SetFont(NULL));
    ::DeleteObject(hFont);
    EXPECT_EQ((HFONT)g_QelGlobalData.fontRegular.GetSafeHandle(), v.GetFont(FALSE, FALSE));
    EXPECT_EQ(hBold, v.GetFont(TRUE, FALSE));
    EXPECT_NE((HFONT)g_QelGlobalData.fontBold.GetSafeHandle(), v.GetFont(TRUE, FALSE));
}

TEST(PlannerViewFonts, WmSetFontGivesTheViewACopy) {
    PlannerTestWindow w;
    LOGFONT lf = {};
    g_QelGlobalData.fontRegular.GetLogFont(&lf);
    lf.lfHeight = -18;
    const HFONT hSent = ::CreateFontIndirect(&lf);
    w.ctrl.SendMessage(WM_SETFONT, (WPARAM)hSent, TRUE);
    const HFONT hViewFont = (HFONT)w.ctrl.SendMessage(WM_GETFONT);
    EXPECT_NE(hSent, hViewFont);
    LOGFONT got = {};
    ASSERT_NE(0, ::GetObject(hViewFont, sizeof(got), &got));
    EXPECT_EQ(-18, got.lfHeight);
    // The sender's font is still its own and alive after the view lets go.
    w.ctrl.SendMessage(WM_SETFONT, 0, TRUE);
    EXPECT_NE(0, ::GetObject(hSent, sizeof(got), &got));
    ::DeleteObject(hSent);
}

}  // namespace
