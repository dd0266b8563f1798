// Tag text: the entity table, the manager's static switches as the library
// starts, and tag texts loaded from resources.
#include <afx.h>

#include <gtest/gtest.h>
#include <string>

#include "CQelPTagManager.h"
#include "QelNoColor.h"

namespace {

TEST(TagTextTables, EntityTableHoldsTheFifteenRowsInOrder) {
    const struct {
        const wchar_t* entity;
        const wchar_t* text;
    } rows[] = {
        {L"&amp;", L"&"},  {L"&lt;", L"<"},    {L"&gt;", L">"},   {L"&quot;", L"\""}, {L"&apos;", L"'"},
        {L"&circ;", L"^"}, {L"&tilde;", L"~"}, {L"&#09;", L"\t"}, {L"&#x9;", L"\t"},  {L"&#10;", L"\r"},
        {L"&#xA;", L"\r"}, {L"&#0A;", L"\r"},  {L"&#13;", L"\n"}, {L"&#xD;", L"\n"},  {L"&#0D;", L"\n"},
    };
    const int n = (int)(sizeof(rows) / sizeof(rows[0]));
    for (int i = 0; i < n; i++) {
        ASSERT_NE(nullptr, QelXmlEntities[i].lpszEntity) << "row " << i + 1;
        EXPECT_EQ(std::wstring(rows[i].entity), std::wstring(QelXmlEntities[i].lpszEntity)) << "row " << i + 1;
        EXPECT_EQ(std::wstring(rows[i].text), std::wstring(QelXmlEntities[i].lpszText)) << "row " << i + 1;
    }
    // The empty row ends the table.
    EXPECT_EQ(nullptr, QelXmlEntities[n].lpszEntity);
}

// The switches start as the library defines them: formatted lines on and no
// hue translation. Tests that change them restore them, so these hold here.
TEST(TagTextTables, StaticSwitchesStartWithLinesAndWithoutHueTranslation) {
    EXPECT_TRUE(CQelPTagManager::m_bFormatLines);
    EXPECT_EQ(QelNoColor, CQelPTagManager::m_clrHueSource);
    EXPECT_EQ(QelNoColor, CQelPTagManager::m_clrHueTarget);
}

// A resource is single-byte text in the ANSI code page (936 here) and ends at
// its first NUL byte; the manager's buffer becomes its UTF-16 text.
TEST(TagTextResource, LoadsAnsiTextUpToItsFirstNul) {
    ASSERT_EQ(936u, ::GetACP());
    CQelPTagManager tm(_T("<OLD>1</OLD>"));
    ASSERT_TRUE(tm.LoadFromResource(_T("TAGTEXT_ANSI"), _T("STYLE_XML")));
    EXPECT_EQ(std::wstring(L"<A>\x4E2D</A>"), std::wstring((LPCTSTR)tm.GetBuffer()));
    CString value;
    ASSERT_TRUE(tm.ExtractTag(_T("A"), value));
    EXPECT_EQ(std::wstring(L"\x4E2D"), std::wstring((LPCTSTR)value));
    EXPECT_FALSE(tm.ExtractTag(_T("B"), value));

    ASSERT_TRUE(tm.LoadFromResource(_T("TAGTEXT_FULL"), _T("STYLE_XML")));
    EXPECT_EQ(std::wstring(L"<C>3</C>"), std::wstring((LPCTSTR)tm.GetBuffer()));

    // A failed load afterwards keeps the loaded text.
    EXPECT_FALSE(tm.LoadFromResource(_T("TAGTEXT_ANSI"), _T("NO_SUCH_TYPE")));
    EXPECT_EQ(std::wstring(L"<C>3</C>"), std::wstring((LPCTSTR)tm.GetBuffer()));
}

// Lightness follows the target only when the target's hue is at most 0.5.
// Red (hue 0, lightness 0.5) as the source: towards dark green (hue 1/3,
// lightness 128/510) the colour takes the darker lightness, towards dark blue
// (hue 2/3) it keeps its own.
TEST(TagTextHue, LightnessMovesOnlyTowardsTargetsOfHueUpToOneHalf) {
    const struct {
        COLORREF target;
        COLORREF expected;
    } cases[] = {
        {RGB(0, 128, 0), RGB(0, 128, 0)},
        {RGB(0, 0, 128), RGB(0, 0, 255)},
    };
    for (const auto& c : cases) {
        const COLORREF clr = CQelPTagManager::TranslateColorByHue(RGB(255, 0, 0), RGB(255, 0, 0), c.target);
        EXPECT_NEAR(GetRValue(c.expected), GetRValue(clr), 1) << std::hex << c.target;
        EXPECT_NEAR(GetGValue(c.expected), GetGValue(clr), 1) << std::hex << c.target;
        EXPECT_NEAR(GetBValue(c.expected), GetBValue(clr), 1) << std::hex << c.target;
    }
}

}  // namespace
