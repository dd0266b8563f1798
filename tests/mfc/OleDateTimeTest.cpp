// COleDateTime, COleDateTimeSpan and COleVariant: fields, statuses,
// arithmetic, comparisons with the half-second tolerance, formats and
// archive forms.
#include <afxdisp.h>

#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include "ArchiveBytes.h"

namespace {

TEST(COleDateTime, FieldsRoundTrip) {
    struct Case {
        int y, mo, d, h, mi, s, dow;
        double dt;
    } cases[] = {
        {1899, 12, 30, 0, 0, 0, 7, 0.0},  {1899, 12, 29, 6, 0, 0, 6, -1.25}, {1900, 1, 1, 12, 0, 0, 2, 2.5},
        {2026, 12, 12, 3, 4, 5, 7, 0},    {2000, 2, 29, 23, 59, 59, 3, 0},   {100, 1, 1, 0, 0, 0, 6, -657434.0},
        {9999, 12, 31, 23, 59, 59, 6, 0},
    };
    for (const auto& c : cases) {
        COleDateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        ASSERT_EQ(COleDateTime::valid, t.GetStatus()) << c.y;
        if (c.dt != 0 || (c.y == 1899 && c.d == 30)) {
            EXPECT_DOUBLE_EQ(c.dt, t.m_dt) << c.y;
        }
        EXPECT_EQ(c.y, t.GetYear());
        EXPECT_EQ(c.mo, t.GetMonth());
        EXPECT_EQ(c.d, t.GetDay());
        EXPECT_EQ(c.h, t.GetHour());
        EXPECT_EQ(c.mi, t.GetMinute());
        EXPECT_EQ(c.s, t.GetSecond());
        EXPECT_EQ(c.dow, t.GetDayOfWeek()) << c.y << "-" << c.mo << "-" << c.d;
        SYSTEMTIME st;
        ASSERT_TRUE(t.GetAsSystemTime(st));
        EXPECT_EQ(c.dow - 1, st.wDayOfWeek);
        EXPECT_TRUE(COleDateTime(st) == t);
    }
    EXPECT_EQ(60, COleDateTime(2024, 2, 29, 0, 0, 0).GetDayOfYear());
}

TEST(COleDateTime, BadFieldsGiveInvalid) {
    struct Case {
        int y, mo, d, h, mi, s;
    } cases[] = {
        {2023, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},
        {2024, 4, 31, 0, 0, 0}, {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
        {2024, 1, 1, 0, 0, 60}, {99, 1, 1, 0, 0, 0},    {10000, 1, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        COleDateTime t;
        EXPECT_EQ(1, t.SetDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s));
        EXPECT_EQ(COleDateTime::invalid, t.GetStatus());
        EXPECT_EQ(AFX_OLE_DATETIME_ERROR, t.GetYear());
        EXPECT_EQ(AFX_OLE_DATETIME_ERROR, t.GetDayOfWeek());
    }
}

TEST(COleDateTime, EqualityHasHalfSecondToleranceAndOrderingNeedsValid) {
    const double half = OLE_DATETIME_HALFSECOND;
    EXPECT_DOUBLE_EQ(5.787037037037037e-6, half);
    COleDateTime a(45000.0);
    EXPECT_TRUE(a == COleDateTime(45000.0 + half * 0.9));
    EXPECT_FALSE(a == COleDateTime(45000.0 + half * 1.1));
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    EXPECT_FALSE(invalid == invalid);
    EXPECT_TRUE(null == null);
    EXPECT_FALSE(null == a);
    EXPECT_TRUE(a < COleDateTime(45001.0));
    EXPECT_FALSE(a < invalid);
    EXPECT_FALSE(invalid < a);
    EXPECT_FALSE(a > null);
    // Before 1899 the order follows the time line, not the raw numbers:
    // -1.75 (29 Dec 18:00) is after -1.25 (29 Dec 06:00).
    EXPECT_TRUE(COleDateTime(-1.25) < COleDateTime(-1.75));
}

TEST(COleDateTime, ArithmeticWithSpans) {
    COleDateTime t(2024, 2, 28, 12, 0, 0);
    COleDateTime next = t + COleDateTimeSpan(1, 0, 0, 0);
    EXPECT_EQ(29, next.GetDay());
    EXPECT_EQ(3, (next + COleDateTimeSpan(1, 0, 0, 0)).GetMonth());
    COleDateTimeSpan diff = COleDateTime(2024, 3, 1, 18, 30, 0) - t;
    EXPECT_EQ(2, diff.GetDays());
    EXPECT_EQ(6, diff.GetHours());
    EXPECT_EQ(30, diff.GetMinutes());
    EXPECT_DOUBLE_EQ(54.0, diff.GetTotalHours());
    // Across 1899: 29 Dec 06:00 plus 1 day 12 hours is 30 Dec 18:00.
    COleDateTime before(1899, 12, 29, 6, 0, 0);
    COleDateTime after = before + COleDateTimeSpan(1, 12, 0, 0);
    EXPECT_EQ(1899, after.GetYear());
    EXPECT_EQ(30, after.GetDay());
    EXPECT_EQ(18, after.GetHour());
    EXPECT_DOUBLE_EQ(0.75, after.m_dt);
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(COleDateTime::invalid, (invalid + COleDateTimeSpan(1.0)).GetStatus());
    EXPECT_EQ(COleDateTimeSpan::invalid, (invalid - t).GetStatus());
    EXPECT_EQ(COleDateTime::invalid, (COleDateTime(2958465.0) + COleDateTimeSpan(2.0)).GetStatus());
}

TEST(COleDateTimeSpan, RangeAndFields) {
    EXPECT_EQ(COleDateTimeSpan::valid, COleDateTimeSpan(3615897.0).GetStatus());
    EXPECT_EQ(COleDateTimeSpan::invalid, COleDateTimeSpan(3615898.0).GetStatus());
    EXPECT_EQ(COleDateTimeSpan::invalid, COleDateTimeSpan(-3615898.0).GetStatus());
    COleDateTimeSpan s(0, 23, 59, 59);
    s.m_span += 0.6 / 86400;  // 23:59:59.6 rounds up to one day
    EXPECT_DOUBLE_EQ(1.0, s.GetTotalDays());
    COleDateTimeSpan neg(-1, -2, 0, 0);
    EXPECT_EQ(-1, neg.GetDays());
    EXPECT_EQ(-2, neg.GetHours());
    EXPECT_EQ(L"3 04:05:06", COleDateTimeSpan(3, 4, 5, 6).Format(L"%D %H:%M:%S"));
}

// CTimeSpan and COleDateTimeSpan read the same span format: one table, both
// classes, the same text.
TEST(COleDateTimeSpan, FormatsSpansAsCTimeSpanDoes) {
    struct Case {
        const wchar_t* format;
        const wchar_t* text;
    } cases[] = {
        {L"%D %H:%M:%S", L"12 03:04:05"},
        {L"%D days", L"12 days"},
        {L"100%%", L"100%"},
        {L"%X%q", L"Xq"},
        {L"50%", L"50%"},
        {L"", L""},
        {L"%H%M%S", L"030405"},
    };
    CTimeSpan timeSpan(12, 3, 4, 5);
    COleDateTimeSpan oleSpan(12, 3, 4, 5);
    for (const Case& c : cases) {
        EXPECT_STREQ(c.text, timeSpan.Format(c.format).GetString()) << "CTimeSpan " << testing::PrintToString(c.format);
        EXPECT_STREQ(c.text, oleSpan.Format(c.format).GetString())
            << "COleDateTimeSpan " << testing::PrintToString(c.format);
    }
}

TEST(COleDateTime, FormatAndParse) {
    COleDateTime t(2026, 3, 7, 14, 5, 9);
    EXPECT_EQ(L"2026-03-07 14:05:09", t.Format(L"%Y-%m-%d %H:%M:%S"));
    EXPECT_EQ(L"02 PM", t.Format(L"%I %p"));
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(L"Invalid DateTime", invalid.Format(L"%Y"));
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    EXPECT_EQ(L"", null.Format(L"%Y"));
    COleDateTime old(1800, 5, 6, 0, 0, 0);
    EXPECT_EQ(L"1800-05-06", old.Format(L"%Y-%m-%d"));
    COleDateTime parsed;
    EXPECT_TRUE(parsed.ParseDateTime(L"2026-03-07 14:05:09", 0,
                                     MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT)));
    EXPECT_TRUE(parsed == t);
    EXPECT_FALSE(parsed.ParseDateTime(L"not a date"));
    EXPECT_EQ(COleDateTime::invalid, parsed.GetStatus());
}

TEST(COleDateTime, CurrentTimeIsNow) {
    SYSTEMTIME st;
    GetLocalTime(&st);
    COleDateTime now = COleDateTime::GetCurrentTime();
    ASSERT_EQ(COleDateTime::valid, now.GetStatus());
    COleDateTimeSpan gap = now - COleDateTime(st);
    EXPECT_LT(fabs(gap.GetTotalSeconds()), 5.0);
}

TEST(COleDateTime, ArchiveFormIsStatusThenDouble) {
    COleDateTime t(1.5);
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    auto bytes = StoreBytes([&](CArchive& ar) { ar << t << invalid << COleDateTimeSpan(0.25); });
    auto expected = Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 1, 0, 0, 0, 0,    0,
                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    0,    0, 0, 0, 0, 0xD0, 0x3F});
    EXPECT_EQ(expected, bytes);
    COleDateTime t2, i2;
    COleDateTimeSpan s2;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> t2 >> i2 >> s2; });
    EXPECT_TRUE(t2 == t);
    EXPECT_EQ(COleDateTime::invalid, i2.GetStatus());
    EXPECT_DOUBLE_EQ(0.25, s2.m_span);
}

TEST(COleVariant, TypesAndEquality) {
    COleVariant text(L"值");
    EXPECT_EQ(VT_BSTR, text.vt);
    EXPECT_TRUE(text == COleVariant(CString(L"值")));
    EXPECT_FALSE(text == COleVariant(L"值 "));
    COleVariant flag(static_cast<short>(5), VT_BOOL);
    EXPECT_EQ(VARIANT_TRUE, flag.boolVal);
    EXPECT_TRUE(COleVariant(7) == COleVariant(7L));
    EXPECT_FALSE(COleVariant(7) == COleVariant(7.0));  // types differ
    EXPECT_TRUE(COleVariant(0.1) == COleVariant(0.1));
    COleVariant date(COleDateTime(2.5));
    EXPECT_EQ(VT_DATE, date.vt);
    COleVariant copy(text);
    copy = 3.0;
    EXPECT_EQ(VT_R8, copy.vt);
    copy.ChangeType(VT_BSTR);
    EXPECT_STREQ(L"3", copy.bstrVal);
    bool thrown = false;
    try {
        COleVariant bad(L"x");
        bad.ChangeType(VT_I4);
    } catch (COleException* e) {
        thrown = true;
        EXPECT_TRUE(FAILED(e->m_sc));
        e->Delete();
    }
    EXPECT_TRUE(thrown);
    VARIANT arr;
    VariantInit(&arr);
    arr.vt = VT_ARRAY | VT_I4;
    arr.parray = nullptr;
    COleVariant a1;
    a1.vt = VT_ARRAY | VT_I4;
    a1.parray = nullptr;
    thrown = false;
    try {
        (void)(a1 == arr);
    } catch (COleException* e) {
        thrown = true;
        EXPECT_EQ(E_INVALIDARG, e->m_sc);
        e->Delete();
    }
    a1.vt = VT_EMPTY;
    EXPECT_TRUE(thrown);
}

TEST(COleVariant, ArchiveForms) {
    auto bytes = StoreBytes([](CArchive& ar) {
        ar << COleVariant();
        ar << COleVariant(static_cast<short>(1), VT_BOOL);
        ar << COleVariant(0x01020304L);
        ar << COleVariant(L"ab");
        ar << COleVariant(2.0);
    });
    auto expected =
        Bytes({0x00, 0x00, 0x0B, 0x00, 0xFF, 0xFF, 0x03, 0x00, 0x04, 0x03, 0x02, 0x01, 0x08, 0x00, 0x04, 0x00,
               0x00, 0x00, 'a',  0,    'b',  0,    0x05, 0x00, 0,    0,    0,    0,    0,    0,    0,    0x40});
    EXPECT_EQ(expected, bytes);
    COleVariant v[5];
    LoadBytes(bytes, [&](CArchive& ar) {
        for (auto& x : v) ar >> x;
    });
    EXPECT_EQ(VT_EMPTY, v[0].vt);
    EXPECT_EQ(VARIANT_TRUE, v[1].boolVal);
    EXPECT_EQ(0x01020304, v[2].lVal);
    EXPECT_TRUE(v[3] == COleVariant(L"ab"));
    EXPECT_EQ(2.0, v[4].dblVal);
}

TEST(COleVariant, TruncatedTextLeavesTheTargetAlone) {
    COleVariant target(L"keep");
    int cause = -1;
    try {
        LoadBytes(Bytes({0x08, 0x00, 0x10, 0x00, 0x00, 0x00, 'a', 0}), [&](CArchive& ar) { ar >> target; });
    } catch (CArchiveException* e) {
        cause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(CArchiveException::endOfFile, cause);
    EXPECT_TRUE(target == COleVariant(L"keep"));
}

}  // namespace
