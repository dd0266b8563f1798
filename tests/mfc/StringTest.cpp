// CString / CStringA: building, searching, trimming, formatting, conversions
// through the ANSI code page (936 under the product's locale), resources.
#include <afx.h>

#include <gtest/gtest.h>
#include <string>

namespace {

// Built before main: an empty string and a copy of a literal.
CString g_staticEmpty;
CString g_staticText(L"static");

TEST(CString, WorksDuringStaticInitialisation) {
    EXPECT_TRUE(g_staticEmpty.IsEmpty());
    EXPECT_STREQ(L"", g_staticEmpty.GetString());
    EXPECT_STREQ(L"static", g_staticText.GetString());
    g_staticEmpty += L"x";
    EXPECT_STREQ(L"x", (LPCTSTR)g_staticEmpty);
}

TEST(CString, IsOnePointerWide) {
    EXPECT_EQ(sizeof(void*), sizeof(CString));
    EXPECT_EQ(sizeof(void*), sizeof(CStringA));
}

TEST(CString, MidLeftRightClampTheirArguments) {
    const CString s(L"abcdef");
    struct Case {
        int first, count;
        const wchar_t* mid;
    } cases[] = {
        {0, 3, L"abc"}, {2, 2, L"cd"}, {4, 10, L"ef"}, {-3, 2, L"ab"}, {7, 2, L""}, {1, -1, L""},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.mid, s.Mid(c.first, c.count).GetString()) << c.first << "," << c.count;
    EXPECT_STREQ(L"cdef", s.Mid(2).GetString());
    EXPECT_STREQ(L"ab", s.Left(2).GetString());
    EXPECT_STREQ(L"abcdef", s.Left(99).GetString());
    EXPECT_STREQ(L"", s.Left(-1).GetString());
    EXPECT_STREQ(L"ef", s.Right(2).GetString());
    EXPECT_STREQ(L"abcdef", s.Right(99).GetString());
}

TEST(CString, FindReplaceRemove) {
    CString s(L"a.b.c..d");
    EXPECT_EQ(1, s.Find(L'.'));
    EXPECT_EQ(3, s.Find(L'.', 2));
    EXPECT_EQ(5, s.Find(L".."));
    EXPECT_EQ(-1, s.Find(L"x"));
    EXPECT_EQ(-1, s.Find(L'.', 100));
    EXPECT_EQ(6, s.ReverseFind(L'.'));
    EXPECT_EQ(1, s.FindOneOf(L"xy."));
    EXPECT_EQ(4, s.Replace(L".", L"::"));
    EXPECT_STREQ(L"a::b::c::::d", s.GetString());
    EXPECT_EQ(0, s.Replace(L"", L"z"));
    EXPECT_EQ(8, s.Remove(L':'));
    EXPECT_STREQ(L"abcd", s.GetString());
    EXPECT_EQ(2, CString(L"xyxy").Replace(L'x', L'z'));
}

TEST(CString, ReplaceWithLongerTextThanTheString) {
    CString s(L"aaa");
    EXPECT_EQ(3, s.Replace(L"a", L"aaaa"));
    EXPECT_EQ(12, s.GetLength());
}

TEST(CString, TrimAndCase) {
    CString s(L" \t Hello World \r\n");
    s.Trim();
    EXPECT_STREQ(L"Hello World", s.GetString());
    CString t(L"xxabcxx");
    t.TrimLeft(L'x');
    EXPECT_STREQ(L"abcxx", t.GetString());
    t.TrimRight(L"x");
    EXPECT_STREQ(L"abc", t.GetString());
    EXPECT_STREQ(L"HELLO WORLD", CString(s).MakeUpper().GetString());
    EXPECT_STREQ(L"hello world", CString(s).MakeLower().GetString());
    EXPECT_EQ(0, CString(L"Abc").CompareNoCase(L"aBC"));
    EXPECT_LT(CString(L"abc").Compare(L"abd"), 0);
    EXPECT_TRUE(CString(L"abc") == L"abc");
    EXPECT_TRUE(L"abc" != CString(L"abd"));
    EXPECT_TRUE(CString(L"a") < CString(L"b"));
}

TEST(CString, FormatUsesWideConversions) {
    CString s;
    s.Format(L"%d-%s-%S-%05.2f-%x-%c", 42, L"宽", "narrow", 3.14159, 255, L'Z');
    EXPECT_STREQ(L"42-宽-narrow-03.14-ff-Z", s.GetString());
    s.AppendFormat(L"|%I64d|%u", -5000000000LL, 7u);
    EXPECT_STREQ(L"42-宽-narrow-03.14-ff-Z|-5000000000|7", s.GetString());
    CStringA a;
    a.Format("%s/%d", "x", 3);
    EXPECT_STREQ("x/3", a.GetString());
}

TEST(CString, FormatLongText) {
    CString piece(L'q', 5000);
    CString s;
    s.Format(L"<%s>", piece.GetString());
    EXPECT_EQ(5002, s.GetLength());
    EXPECT_EQ(L'>', s[5001]);
}

TEST(CString, BufferAccess) {
    CString s(L"abc");
    LPWSTR p = s.GetBuffer(100);
    wcscpy(p, L"a longer text");
    s.ReleaseBuffer();
    EXPECT_EQ(13, s.GetLength());
    p = s.GetBuffer();
    p[1] = L'-';
    s.ReleaseBuffer(3);
    EXPECT_STREQ(L"a-l", s.GetString());
    CString e;
    p = e.GetBufferSetLength(2);
    p[0] = L'o';
    p[1] = L'k';
    e.ReleaseBuffer();
    EXPECT_STREQ(L"ok", e.GetString());
}

TEST(CString, InsertDeleteTokenize) {
    CString s(L"world");
    s.Insert(0, L"hello ");
    s.Insert(100, L'!');
    EXPECT_STREQ(L"hello world!", s.GetString());
    s.Delete(5, 6);
    EXPECT_STREQ(L"hello!", s.GetString());
    CString csv(L",a,,b c,");
    int pos = 0;
    std::wstring parts;
    for (CString tok = csv.Tokenize(L", ", pos); pos != -1; tok = csv.Tokenize(L", ", pos))
        parts += std::wstring(tok) + L"|";
    EXPECT_EQ(L"a|b|c|", parts);
}

TEST(CString, AppendingItselfIsSafe) {
    CString s(L"ab");
    for (int i = 0; i < 5; ++i) s += s;
    EXPECT_EQ(64, s.GetLength());
    s.Append(s.GetString() + 60);
    EXPECT_EQ(68, s.GetLength());
    EXPECT_STREQ(L"abab", s.Right(4).GetString());
}

TEST(CString, AppendFormatOfItselfIsSafe) {
    // Room to spare (the text would be formatted in place) and none (the
    // buffer moves): either way the arguments read the string as it was.
    for (int room : {64, 0}) {
        CString s;
        if (room) s.Preallocate(room);
        s = L"ab";
        s.AppendFormat(L"%s|%s|%d", s.GetString(), s.GetString(), s.GetLength());
        EXPECT_STREQ(L"abab|ab|2", s.GetString()) << room;
    }
}

TEST(CString, ChineseTextConvertsThroughCodePage936) {
    ASSERT_EQ(936u, GetACP());
    const char gbk[] = "\xD6\xD0\xCE\xC4\xB2\xE2\xCA\xD4";  // "中文测试" in CP936
    CString wide(gbk);
    EXPECT_STREQ(L"中文测试", wide.GetString());
    CStringA back(wide);
    EXPECT_EQ(gbk, back);
    CStringA mixed(L"IP 地址 1.2.3.4");
    EXPECT_EQ("IP \xB5\xD8\xD6\xB7 1.2.3.4", mixed);
    CString assigned;
    assigned = "\xB5\xD8\xD6\xB7";
    EXPECT_STREQ(L"地址", assigned.GetString());
}

TEST(CString, AllocSysString) {
    CString s(L"防火墙");
    BSTR b = s.AllocSysString();
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(3u, SysStringLen(b));
    EXPECT_STREQ(L"防火墙", b);
    SysFreeString(b);
    BSTR e = CString().AllocSysString();
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(0u, SysStringLen(e));
    SysFreeString(e);
}

TEST(CString, LoadStringOfAMissingIdFails) {
    CString s(L"unchanged");
    EXPECT_FALSE(s.LoadString(0xFFF0));
    EXPECT_STREQ(L"unchanged", s.GetString());
}

TEST(CString, BadArgumentsRaiseInvalidArg) {
    CString s(L"abc");
    bool thrown = false;
    try {
        s.SetAt(3, L'x');
    } catch (CInvalidArgException* e) {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

}  // namespace

namespace {

TEST(CString, LoadStringFromTheResourceModule) {
    CString s;
    ASSERT_TRUE(s.LoadString(32752));
    EXPECT_STREQ(L"first of the block", s.GetString());
    ASSERT_TRUE(s.LoadString(32754));
    EXPECT_STREQ(L"防火墙已开启", s.GetString());
    EXPECT_FALSE(s.LoadString(32753));  // a gap in the block
    CString fromId(MAKEINTRESOURCE(32752));
    EXPECT_STREQ(L"first of the block", fromId.GetString());
    CStringA narrow;
    ASSERT_TRUE(narrow.LoadString(32754));
    EXPECT_EQ("\xB7\xC0\xBB\xF0\xC7\xBD\xD2\xD1\xBF\xAA\xC6\xF4", narrow);
    CString formatted;
    formatted.Format(32767, 12);
    EXPECT_STREQ(L"12 packets", formatted.GetString());
}

TEST(CString, LoadStringFollowsTheResourceHandle) {
    HINSTANCE saved = afxCurrentResourceHandle;
    AfxSetResourceHandle(GetModuleHandleW(L"kernel32.dll"));
    CString s;
    EXPECT_FALSE(s.LoadString(32752));
    AfxSetResourceHandle(saved);
    EXPECT_TRUE(s.LoadString(32752));
}

}  // namespace

namespace {

// The test support's printers (CStringPrinter.h) let assertions compare
// strings directly and still show readable values when they fail.
TEST(CStringPrinting, FailuresShowTheText) {
    EXPECT_EQ("L\"ab\"", testing::PrintToString(CString(L"ab")));
    EXPECT_EQ("L\"\\x4E2D\\x6587\" (\xE4\xB8\xAD\xE6\x96\x87)", testing::PrintToString(CString(L"中文")));
    EXPECT_EQ("\"ab\"", testing::PrintToString(CStringA("ab")));
    EXPECT_EQ("\"\\xD6\\xD0\" (\xE4\xB8\xAD)", testing::PrintToString(CStringA("\xD6\xD0")));
}

}  // namespace
