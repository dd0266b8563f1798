// Tag text: element extraction, entities, value lists, element writers, UTF-8
// helpers and typed values, and a fuzz loop over mutated style texts.
#include <afx.h>

#include <clocale>
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "CQelPBrush.h"
#include "CQelPColor.h"
#include "CQelPImage.h"
#include "CQelPSize.h"
#include "CQelPStrokeStyle.h"
#include "CQelPTagManager.h"
#include "CQelPTextFormat.h"
#include "QelNoColor.h"

namespace {

// Restores the tag manager's static switches after a test.
struct TagStateGuard {
    BOOL bFormatLines = CQelPTagManager::m_bFormatLines;
    COLORREF clrSource = CQelPTagManager::m_clrHueSource;
    COLORREF clrTarget = CQelPTagManager::m_clrHueTarget;
    ~TagStateGuard() {
        CQelPTagManager::m_bFormatLines = bFormatLines;
        CQelPTagManager::m_clrHueSource = clrSource;
        CQelPTagManager::m_clrHueTarget = clrTarget;
    }
};

// ---------------------------------------------------------------------------
// Element extraction

struct ExtractCase {
    const wchar_t* text;
    const wchar_t* tag;
    BOOL found;
    const wchar_t* value;  // content when found
    const wchar_t* rest;   // buffer afterwards
};

const ExtractCase kExtractCases[] = {
    {L"<A><A>x</A></A>", L"A", TRUE, L"<A>x</A>", L""},
    {L"<A> x </A>", L"A", TRUE, L"x", L""},
    {L"<A>1", L"A", FALSE, L"", L"<A>1"},
    {L"<A>1</B>", L"A", FALSE, L"", L"<A>1</B>"},
    {L"<COLORS><COLOR>1, 2, 3</COLOR></COLORS>", L"COLOR", TRUE, L"1, 2, 3", L"<COLORS></COLORS>"},
    {L"<COLORS>1</COLORS><COLOR_TEXT>2</COLOR_TEXT>", L"COLOR", FALSE, L"", nullptr},
    {L"<A x>1</A>", L"A", FALSE, L"", nullptr},
    {L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<A>7</A>", L"A", TRUE, L"7",
     L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"},
    {L"x<B>\t\r\n 5 \v\f</B>y", L"B", TRUE, L"5", L"xy"},
    {L"<a>1</a>", L"A", FALSE, L"", nullptr},
    {L"<A></A>", L"A", TRUE, L"", L""},
    {L"<A>", L"A", FALSE, L"", nullptr},
    {L"<A></A", L"A", FALSE, L"", nullptr},
    {L"<A><A></A>", L"A", FALSE, L"", nullptr},
    {L"", L"A", FALSE, L"", nullptr},
    {L"<A>1</A>", L"", FALSE, L"", nullptr},
};

TEST(TagManagerExtract, TableOfCases) {
    for (const ExtractCase& c : kExtractCases) {
        CQelPTagManager tm(c.text);
        CString value = _T("unchanged");
        BOOL found = tm.ExtractTag(c.tag, value);
        EXPECT_EQ(c.found, found) << "text: " << testing::PrintToString(std::wstring(c.text));
        if (c.found)
            EXPECT_EQ(c.value, value) << testing::PrintToString(std::wstring(c.text));
        else
            EXPECT_EQ(L"unchanged", value);
        const wchar_t* rest = c.rest != nullptr ? c.rest : c.text;
        EXPECT_EQ(rest, tm.GetBuffer());
    }
}

TEST(TagManagerExtract, NullNameAndNullBuffer) {
    CQelPTagManager tm(NULL);
    EXPECT_TRUE(tm.GetBuffer().IsEmpty());
    tm.SetBuffer(_T("<A>1</A>"));
    CString value;
    EXPECT_FALSE(tm.ExtractTag(NULL, value));
    EXPECT_EQ(L"<A>1</A>", tm.GetBuffer());
}

TEST(TagManagerExtract, SiblingsComeOutInTextOrder) {
    CQelPTagManager tm(_T("<A>1</A><A>2</A>"));
    CString value;
    ASSERT_TRUE(tm.ExtractTag(_T("A"), value));
    EXPECT_EQ(L"1", value);
    ASSERT_TRUE(tm.ExtractTag(_T("A"), value));
    EXPECT_EQ(L"2", value);
    EXPECT_FALSE(tm.ExtractTag(_T("A"), value));
    EXPECT_EQ(L"2", value);
}

// ---------------------------------------------------------------------------
// Entities

TEST(TagManagerEntities, DecodeAndEncodeRows) {
    struct Case {
        const wchar_t* encoded;
        const wchar_t* decoded;
    };
    const Case decodes[] = {
        {L"&#10;", L"\r"},
        {L"&#xA;", L"\r"},
        {L"&#0A;", L"\r"},
        {L"&#13;", L"\n"},
        {L"&#xD;", L"\n"},
        {L"&#0D;", L"\n"},
        {L"&#09;", L"\t"},
        {L"&#x9;", L"\t"},
        {L"a&amp;b", L"a&b"},
        {L"&lt;&gt;&quot;&apos;&circ;&tilde;", L"<>\"'^~"},
        {L"&amp;lt;", L"&lt;"},
        {L"&amp;amp;", L"&amp;"},
        {L"& &x; &", L"& &x; &"},
        {L"&lt", L"&lt"},
        {L"&", L"&"},
    };
    for (const Case& c : decodes) {
        CString s = c.encoded;
        CQelPTagManager::DecodeXmlEntities(s);
        EXPECT_EQ(c.decoded, s) << testing::PrintToString(std::wstring(c.encoded));
    }

    const Case encodes[] = {
        {L"a&amp;b", L"a&b"}, {L"&#13;", L"\n"},      {L"&#10;", L"\r"},
        {L"&#09;", L"\t"},    {L"&amp;lt;", L"&lt;"}, {L"&lt;A&gt;&quot;&apos;&circ;&tilde;", L"<A>\"'^~"},
        {L"plain", L"plain"},
    };
    for (const Case& c : encodes) EXPECT_EQ(c.encoded, CQelPTagManager::EncodeXmlEntities(c.decoded));
}

TEST(TagManagerEntities, EveryTextRoundTrips) {
    const wchar_t* texts[] = {
        L"&lt;",
        L"&amp;lt;",
        L"a & b < c > d",
        L"line1\r\nline2\ttab",
        L"&#10;&#13;",
        L"\"quoted\" 'single' ^~",
        L"中文 &amp; 文本",
        L"",
    };
    for (const wchar_t* t : texts) {
        CString s = CQelPTagManager::EncodeXmlEntities(t);
        CQelPTagManager::DecodeXmlEntities(s);
        EXPECT_EQ(t, s);

        // And through an element.
        CQelPTagManager tm(CQelPTagManager::WriteEntityString(_T("S"), t, _T(""), TRUE));
        CString back = _T("x");
        if (*t != 0) {
            ASSERT_TRUE(tm.ReadEntityString(_T("S"), back));
            EXPECT_EQ(t, back);
        }
    }
}

// ---------------------------------------------------------------------------
// Value lists and element writers

TEST(TagManagerText, ParseString) {
    CStringArray sa;
    EXPECT_TRUE(CQelPTagManager::ParseString(_T(" 1 , 2 ,, 3 "), _T(","), sa, TRUE, FALSE));
    ASSERT_EQ(3, (int)sa.GetSize());
    EXPECT_EQ(L"1", sa[0]);
    EXPECT_EQ(L"2", sa[1]);
    EXPECT_EQ(L"3", sa[2]);

    EXPECT_FALSE(CQelPTagManager::ParseString(_T("5"), _T(","), sa, TRUE, FALSE));
    EXPECT_EQ(0, (int)sa.GetSize());
    EXPECT_FALSE(CQelPTagManager::ParseString(_T(""), _T(","), sa, TRUE, FALSE));
    EXPECT_FALSE(CQelPTagManager::ParseString(_T("1,2"), _T(""), sa, TRUE, FALSE));

    EXPECT_TRUE(CQelPTagManager::ParseString(_T("1,,2,"), _T(","), sa, FALSE, TRUE));
    ASSERT_EQ(4, (int)sa.GetSize());
    EXPECT_TRUE(sa[1].IsEmpty());
    EXPECT_TRUE(sa[3].IsEmpty());

    EXPECT_FALSE(CQelPTagManager::ParseString(_T(" , , "), _T(","), sa, TRUE, FALSE));
}

TEST(TagManagerText, WriteItemAndTag) {
    TagStateGuard guard;
    EXPECT_TRUE(CQelPTagManager::WriteItem(_T("W"), _T("0"), _T("0")).IsEmpty());
    EXPECT_TRUE(CQelPTagManager::WriteItem(_T("W"), _T(""), _T("x")).IsEmpty());
    EXPECT_EQ(L"<W></W>", CQelPTagManager::WriteItem(_T("W"), _T(""), _T("x"), TRUE));
    EXPECT_EQ(L"<W>1</W>", CQelPTagManager::WriteItem(_T("W"), _T("1"), _T("0")));

    CString out;
    CQelPTagManager::WriteTag(out, _T("T"), _T(""));
    EXPECT_TRUE(out.IsEmpty());

    CQelPTagManager::m_bFormatLines = TRUE;
    CString content;
    CQelPTagManager::AppendItem(content, CQelPTagManager::WriteInt(_T("A"), 1, 0));
    CQelPTagManager::AppendItem(content, CQelPTagManager::WriteInt(_T("B"), 2, 0));
    CQelPTagManager::WriteTag(out, _T("T"), content);
    EXPECT_EQ(L"<T>\r\n\t<A>1</A>\r\n\t<B>2</B>\r\n</T>", out);

    // One more level indents by one more tab.
    CString outer;
    CQelPTagManager::WriteTag(outer, _T("O"), out);
    EXPECT_EQ(L"<O>\r\n\t<T>\r\n\t\t<A>1</A>\r\n\t\t<B>2</B>\r\n\t</T>\r\n</O>", outer);

    CQelPTagManager::m_bFormatLines = FALSE;
    CString flat, flatContent;
    CQelPTagManager::AppendItem(flatContent, CQelPTagManager::WriteInt(_T("A"), 1, 0));
    CQelPTagManager::AppendItem(flatContent, CQelPTagManager::WriteInt(_T("B"), 2, 0));
    CQelPTagManager::WriteTag(flat, _T("T"), flatContent);
    CString flatOuter;
    CQelPTagManager::WriteTag(flatOuter, _T("O"), flat);
    EXPECT_EQ(L"<O><T><A>1</A><B>2</B></T></O>", flatOuter);
}

// A forced empty content writes the empty element, on its own line when
// formatting is on, exactly where an item would go.
struct ForcedEmptyCase {
    BOOL bFormat;
    const wchar_t* before;
    const wchar_t* expected;
};

TEST(TagManagerText, ForcedWriteTagWritesTheEmptyElement) {
    TagStateGuard guard;
    const ForcedEmptyCase cases[] = {
        {TRUE, L"", L"<T></T>"},
        {TRUE, L"<A>1</A>", L"<A>1</A>\r\n<T></T>"},
        {FALSE, L"", L"<T></T>"},
        {FALSE, L"<A>1</A>", L"<A>1</A><T></T>"},
    };
    for (const ForcedEmptyCase& c : cases) {
        CQelPTagManager::m_bFormatLines = c.bFormat;
        CString out = c.before;
        CQelPTagManager::WriteTag(out, _T("T"), CString(), TRUE);
        EXPECT_EQ(CString(c.expected), out) << c.bFormat << " " << (LPCSTR)CStringA(c.before);
        CString item = c.before;
        CQelPTagManager::AppendItem(item, _T("<T></T>"));
        EXPECT_EQ(item, out);
    }

    // Nested: the empty element is indented like any other line, and reads back empty.
    CQelPTagManager::m_bFormatLines = TRUE;
    CString inner;
    CQelPTagManager::WriteTag(inner, _T("E"), CString(), TRUE);
    CQelPTagManager::WriteTag(inner, _T("E"), _T("<V>1</V>"), TRUE);
    CString outer;
    CQelPTagManager::WriteTag(outer, _T("L"), inner);
    EXPECT_EQ(L"<L>\r\n\t<E></E>\r\n\t<E>\r\n\t\t<V>1</V>\r\n\t</E>\r\n</L>", outer);
    CQelPTagManager tm(outer);
    CString list, value;
    ASSERT_TRUE(tm.ExtractTag(_T("L"), list));
    CQelPTagManager tmList(list);
    ASSERT_TRUE(tmList.ExtractTag(_T("E"), value));
    EXPECT_TRUE(value.IsEmpty());
    ASSERT_TRUE(tmList.ExtractTag(_T("E"), value));
    EXPECT_EQ(L"<V>1</V>", value);
}

// Writes strValue as element V inside nDepth further elements W0, W1, ...
// (each holding an item before V, so V is not the first line), then takes the
// wrappers off with ExtractTag and V with ExtractTagText.
CString WriteNested(const CString& strValue, int nDepth) {
    CString str;
    CQelPTagManager::AppendItem(str, _T("<N>0</N>"));
    CQelPTagManager::WriteTag(str, _T("V"), strValue);
    for (int i = 0; i < nDepth; i++) {
        CString strOuter;
        CQelPTagManager::AppendItem(strOuter, _T("<N>1</N>"));
        CQelPTagManager::WriteTag(strOuter, CString(_T("W")) + (TCHAR)(_T('0') + i), str);
        str = strOuter;
    }
    return str;
}

BOOL ReadNested(const CString& strText, int nDepth, CString& strValue) {
    CString str = strText;
    for (int i = nDepth - 1; i >= 0; i--) {
        CQelPTagManager tm(str);
        if (!tm.ExtractTag(CString(_T("W")) + (TCHAR)(_T('0') + i), str)) return FALSE;
    }
    CQelPTagManager tm(str);
    return tm.ExtractTagText(_T("V"), strValue);
}

TEST(TagManagerText, TextValueReadsBackExactlyAtEveryDepth) {
    TagStateGuard guard;
    const wchar_t* values[] = {
        L"<K>v</K>",
        L"<A>1</A>\r\n<B>2</B>",
        L"<A>\r\n\t<B>2</B>\r\n</A>\r\n<C>3</C>",
        L"\tline one\r\n\r\n  line three  ",
        L"ends with a break\r\n",
        L"\r\n",
        L"tab at the end\t\r\n\t",
        L"lone\nbreaks\rstay",
        L"中文\r\n&amp;",
    };
    for (BOOL bFormat : {TRUE, FALSE}) {
        CQelPTagManager::m_bFormatLines = bFormat;
        for (const wchar_t* v : values) {
            // Values whose edges are white space are trimmed when no layout
            // marks where they begin and end.
            const CString expected = bFormat ? CString(v) : CString(v).Trim();
            for (int nDepth = 0; nDepth <= 3; nDepth++) {
                CString back;
                ASSERT_TRUE(ReadNested(WriteNested(v, nDepth), nDepth, back));
                EXPECT_EQ(expected, back) << "format " << bFormat << " depth " << nDepth;
            }
        }
    }
}

TEST(TagManagerText, MultiLineTextSurvivesTenSaveCycles) {
    TagStateGuard guard;
    CQelPTagManager::m_bFormatLines = TRUE;
    const CString value = L"<OPEN>TRUE</OPEN>\r\n<LIST>\r\n\t<ITEM>1</ITEM>\r\n</LIST>";
    const CString first = WriteNested(value, 2);
    CString text = first;
    for (int i = 0; i < 10; i++) {
        CString back;
        ASSERT_TRUE(ReadNested(text, 2, back));
        ASSERT_EQ(value, back) << "cycle " << i;
        text = WriteNested(back, 2);
        ASSERT_EQ(first, text) << "cycle " << i;
    }
}

TEST(TagManagerText, TextWithoutTheWritersLayoutIsTrimmed) {
    const struct {
        const wchar_t* text;
        const wchar_t* value;
    } cases[] = {
        {L"<V> <K>v</K> </V>", L"<K>v</K>"},
        {L"<V>\r\n  <A>1</A>\r\n  <B>2</B>\r\n</V>", L"<A>1</A>\r\n  <B>2</B>"},
        {L"<V>\r\n\t<A>1</A>\r\n<B>2</B>\r\n</V>", L"<A>1</A>\r\n<B>2</B>"},
        {L"<V>\r\n\t<A>1</A>\r\n\t</V>", L"<A>1</A>"},
        {L"<V>\r\n\t<A>1</A>\r\n </V>", L"<A>1</A>"},
        {L"<V></V>", L""},
        {L"<V><V>x</V>\r\n</V>", L"<V>x</V>"},
    };
    for (const auto& c : cases) {
        CQelPTagManager tm(c.text);
        CString value;
        ASSERT_TRUE(tm.ExtractTagText(_T("V"), value)) << (LPCSTR)CStringA(c.text);
        EXPECT_EQ(CString(c.value), value) << (LPCSTR)CStringA(c.text);
        EXPECT_TRUE(tm.GetBuffer().IsEmpty());
    }

    // Missing, unbalanced and unnamed elements change nothing.
    CQelPTagManager tm(_T("<V>\r\n\t1\r\n"));
    CString value = _T("kept");
    EXPECT_FALSE(tm.ExtractTagText(_T("V"), value));
    EXPECT_FALSE(tm.ExtractTagText(_T("W"), value));
    EXPECT_FALSE(tm.ExtractTagText(_T(""), value));
    EXPECT_FALSE(tm.ExtractTagText(NULL, value));
    EXPECT_EQ(L"kept", value);
    EXPECT_EQ(L"<V>\r\n\t1\r\n", tm.GetBuffer());
}

// ---------------------------------------------------------------------------
// UTF-8

TEST(TagManagerText, Utf8Conversions) {
    LPSTR pUtf8 = NULL;
    EXPECT_EQ(7, CQelPTagManager::ToUtf8(L"a\x4E2D\x6587", &pUtf8));
    ASSERT_NE(nullptr, pUtf8);
    EXPECT_STREQ("a\xE4\xB8\xAD\xE6\x96\x87", pUtf8);

    LPWSTR pWide = NULL;
    EXPECT_EQ(3, CQelPTagManager::FromUtf8(pUtf8, &pWide));
    ASSERT_NE(nullptr, pWide);
    EXPECT_EQ(std::wstring(L"a\x4E2D\x6587"), std::wstring(pWide));
    delete[] pUtf8;
    delete[] pWide;

    // A count without terminator.
    pUtf8 = NULL;
    EXPECT_EQ(2, CQelPTagManager::ToUtf8(L"abc", &pUtf8, 2));
    ASSERT_NE(nullptr, pUtf8);
    EXPECT_STREQ("ab", pUtf8);
    delete[] pUtf8;

    // Empty text makes no buffer.
    LPSTR pNone = (LPSTR)0x1;
    EXPECT_EQ(0, CQelPTagManager::ToUtf8(L"", &pNone));
    EXPECT_EQ((LPSTR)0x1, pNone);
    LPWSTR pNoneW = (LPWSTR)0x1;
    EXPECT_EQ(0, CQelPTagManager::FromUtf8("", &pNoneW));
    EXPECT_EQ((LPWSTR)0x1, pNoneW);
}

TEST(TagManagerText, MissingResourceKeepsBuffer) {
    CQelPTagManager tm(_T("<A>1</A>"));
    EXPECT_FALSE(tm.LoadFromResource(_T("NO_SUCH_STYLE"), _T("STYLE_XML")));
    EXPECT_FALSE(tm.LoadFromResource((LPCTSTR)NULL, _T("STYLE_XML")));
    EXPECT_FALSE(tm.LoadFromResource(_T("X"), NULL));
    EXPECT_EQ(L"<A>1</A>", tm.GetBuffer());
}

// ---------------------------------------------------------------------------
// Typed values

struct ColorCase {
    const wchar_t* text;
    BOOL ok;
    COLORREF value;
};

TEST(TagManagerValues, Colors) {
    TagStateGuard guard;
    CQelPTagManager::m_clrHueSource = QelNoColor;
    CQelPTagManager::m_clrHueTarget = QelNoColor;
    const ColorCase cases[] = {
        {L"<B>255</B><G>0</G><R>0</R>", TRUE, RGB(0, 0, 255)},
        {L"<R>1</R><G>2</G><B>3</B><A>4</A>", TRUE, RGB(1, 2, 3) | 0x04000000},
        {L"10, 20, 30", TRUE, RGB(10, 20, 30)},
        {L" 10 ,20,30 ", TRUE, RGB(10, 20, 30)},
        {L"10, 20, 30, 128", TRUE, RGB(10, 20, 30) | 0x80000000},
        {L"10, 20", FALSE, 0},
        {L"1, 2, 3, 4, 5", FALSE, 0},
        {L"255", TRUE, 255},
        {L"-1", TRUE, QelNoColor},
        {L"266, -1, 0", TRUE, RGB(10, 255, 0)},
        // An empty element holds no colour: read as the integer 0 it would
        // report success with black, a colour nobody wrote, and the caller
        // would paint black in place of its default.
        {L"", FALSE, 0},
        {L"  ", FALSE, 0},
    };
    for (const ColorCase& c : cases) {
        COLORREF clr = 0x12345678;
        EXPECT_EQ(c.ok, CQelPTagManager::ParseColor(c.text, clr)) << testing::PrintToString(std::wstring(c.text));
        EXPECT_EQ(c.ok ? c.value : 0x12345678u, clr) << testing::PrintToString(std::wstring(c.text));
    }
}

TEST(TagManagerValues, HueTranslationOnlyNearTheSourceHue) {
    TagStateGuard guard;
    CQelPTagManager::m_clrHueSource = RGB(255, 0, 0);  // hue 0
    CQelPTagManager::m_clrHueTarget = RGB(0, 0, 255);  // hue 2/3

    COLORREF clr = 0;
    // Hue 0.25 away from the source: unchanged.
    ASSERT_TRUE(CQelPTagManager::ParseColor(_T("128, 255, 0"), clr));
    EXPECT_EQ(RGB(128, 255, 0), clr);
    // Four components are never translated.
    ASSERT_TRUE(CQelPTagManager::ParseColor(_T("255, 0, 0, 0"), clr));
    EXPECT_EQ(RGB(255, 0, 0), clr);
    // The source colour itself becomes the target hue (lightness kept: target hue above 0.5).
    ASSERT_TRUE(CQelPTagManager::ParseColor(_T("255, 0, 0"), clr));
    EXPECT_EQ(RGB(0, 0, 255), clr);
    // Any -1 leaves the colour alone.
    EXPECT_EQ(RGB(255, 0, 0), CQelPTagManager::TranslateColorByHue(RGB(255, 0, 0), QelNoColor, RGB(0, 0, 255)));
}

TEST(TagManagerValues, PointsSizesRects) {
    POINT pt = {7, 7};
    EXPECT_TRUE(CQelPTagManager::ParsePoint(_T("<Y>2</Y><X>1</X>"), pt));
    EXPECT_EQ(1, pt.x);
    EXPECT_EQ(2, pt.y);
    EXPECT_TRUE(CQelPTagManager::ParsePoint(_T("3, 4"), pt));
    EXPECT_EQ(3, pt.x);
    EXPECT_FALSE(CQelPTagManager::ParsePoint(_T("3"), pt));
    EXPECT_FALSE(CQelPTagManager::ParsePoint(_T("3, 4, 5"), pt));
    EXPECT_EQ(3, pt.x);

    SIZE size = {0, 0};
    EXPECT_TRUE(CQelPTagManager::ParseSize(_T("<WIDTH>10</WIDTH><HEIGHT>20</HEIGHT>"), size));
    EXPECT_EQ(10, size.cx);
    EXPECT_EQ(20, size.cy);

    struct RectCase {
        const wchar_t* text;
        BOOL ok;
        RECT r;
    };
    const RectCase cases[] = {
        {L"<OFFSET>1, 2</OFFSET><SIZE>10, 20</SIZE>", TRUE, {1, 2, 11, 22}},
        {L"<LEFTTOP>1, 2</LEFTTOP><RIGHTBOTTOM>3, 4</RIGHTBOTTOM>", TRUE, {1, 2, 3, 4}},
        {L"<LEFT>5</LEFT><TOP>6</TOP><RIGHT>7</RIGHT><BOTTOM>8</BOTTOM>", TRUE, {5, 6, 7, 8}},
        {L"1, 2, 3, 4", TRUE, {1, 2, 3, 4}},
        {L"1, 2, 3", FALSE, {0, 0, 0, 0}},
        {L"<OFFSET>1, 2</OFFSET>", FALSE, {0, 0, 0, 0}},
    };
    for (const RectCase& c : cases) {
        RECT r = {-9, -9, -9, -9};
        EXPECT_EQ(c.ok, CQelPTagManager::ParseRect(c.text, r)) << testing::PrintToString(std::wstring(c.text));
        if (c.ok) {
            EXPECT_EQ(c.r.left, r.left);
            EXPECT_EQ(c.r.top, r.top);
            EXPECT_EQ(c.r.right, r.right);
            EXPECT_EQ(c.r.bottom, r.bottom);
        } else {
            EXPECT_EQ(-9, r.left);
        }
    }
}

TEST(TagManagerValues, ScalarReaders) {
    CQelPTagManager tm(
        _T("<B1>true</B1><B2>yes</B2><B3></B3><I>-42x</I><I2>abc</I2>")
        _T("<U>4000000000</U><D> 1.25e2 </D><D2>3,5</D2><S>  a b  </S><E></E>"));
    BOOL b = 7;
    EXPECT_TRUE(tm.ReadBool(_T("B1"), b));
    EXPECT_EQ(TRUE, b);
    EXPECT_TRUE(tm.ReadBool(_T("B2"), b));
    EXPECT_EQ(FALSE, b);
    b = 7;
    EXPECT_FALSE(tm.ReadBool(_T("B3"), b));
    EXPECT_EQ(7, b);

    int n = 0;
    EXPECT_TRUE(tm.ReadInt(_T("I"), n));
    EXPECT_EQ(-42, n);
    EXPECT_TRUE(tm.ReadInt(_T("I2"), n));
    EXPECT_EQ(0, n);

    UINT u = 0;
    EXPECT_TRUE(tm.ReadUInt(_T("U"), u));
    EXPECT_EQ(4000000000u, u);

    double d = 0;
    EXPECT_TRUE(tm.ReadDouble(_T("D"), d));
    EXPECT_DOUBLE_EQ(125.0, d);
    EXPECT_TRUE(tm.ReadDouble(_T("D2"), d));
    EXPECT_DOUBLE_EQ(3.0, d);  // reading stops at the comma

    CString s;
    EXPECT_TRUE(tm.ReadString(_T("S"), s));
    EXPECT_EQ(L"a b", s);
    s = _T("x");
    EXPECT_TRUE(tm.ReadString(_T("E"), s));
    EXPECT_TRUE(s.IsEmpty());
}

TEST(TagManagerValues, WritersAndRoundTrips) {
    EXPECT_EQ(L"<D>1.500000</D>", CQelPTagManager::WriteDouble(_T("D"), 1.5, 0.0));
    EXPECT_TRUE(CQelPTagManager::WriteDouble(_T("D"), 1.5, 1.5).IsEmpty());
    EXPECT_EQ(L"<C>1, 2, 3</C>", CQelPTagManager::WriteColor(_T("C"), RGB(1, 2, 3), QelNoColor));
    EXPECT_TRUE(CQelPTagManager::WriteColor(_T("C"), RGB(1, 2, 3), RGB(1, 2, 3)).IsEmpty());
    RECT r = {1, 2, 3, 4};
    EXPECT_TRUE(CQelPTagManager::WriteRect(_T("R"), r, r).IsEmpty());
    RECT r0 = {0, 0, 0, 0};
    EXPECT_EQ(L"<R>1, 2, 3, 4</R>", CQelPTagManager::WriteRect(_T("R"), r, r0));
    SIZE sz = {5, -6}, sz0 = {0, 0};
    EXPECT_EQ(L"<S>5, -6</S>", CQelPTagManager::WriteSize(_T("S"), sz, sz0));
    EXPECT_EQ(L"<B>TRUE</B>", CQelPTagManager::WriteBool(_T("B"), TRUE, FALSE));
    EXPECT_EQ(L"<U>4294967295</U>", CQelPTagManager::WriteUInt(_T("U"), 0xFFFFFFFFu, 0));

    // Everything written reads back equal.
    CString text;
    CQelPTagManager::AppendItem(text, CQelPTagManager::WriteInt(_T("I"), -2147483647 - 1, 0));
    CQelPTagManager::AppendItem(text, CQelPTagManager::WriteUInt(_T("U"), 0xFFFFFFFFu, 0));
    CQelPTagManager::AppendItem(text, CQelPTagManager::WriteDouble(_T("D"), -0.125, 0.0));
    CQelPTagManager::AppendItem(text, CQelPTagManager::WriteColor(_T("C"), RGB(200, 100, 50), QelNoColor));
    CQelPTagManager::AppendItem(text, CQelPTagManager::WriteColor(_T("N"), QelNoColor, 0));
    CQelPTagManager::AppendItem(text, CQelPTagManager::WriteRect(_T("R"), r, r0));
    CQelPTagManager::AppendItem(text, CQelPTagManager::WriteSize(_T("S"), sz, sz0));
    CQelPTagManager::AppendItem(text, CQelPTagManager::WriteBool(_T("B"), TRUE, FALSE));

    CQelPTagManager tm(text);
    int n = 0;
    UINT u = 0;
    double d = 0;
    COLORREF c = 0, cn = 0;
    RECT rr = {0, 0, 0, 0};
    SIZE ss = {0, 0};
    BOOL b = FALSE;
    ASSERT_TRUE(tm.ReadInt(_T("I"), n));
    ASSERT_TRUE(tm.ReadUInt(_T("U"), u));
    ASSERT_TRUE(tm.ReadDouble(_T("D"), d));
    ASSERT_TRUE(tm.ReadColor(_T("C"), c));
    ASSERT_TRUE(tm.ReadColor(_T("N"), cn));
    ASSERT_TRUE(tm.ReadRect(_T("R"), rr));
    ASSERT_TRUE(tm.ReadSize(_T("S"), ss));
    ASSERT_TRUE(tm.ReadBool(_T("B"), b));
    EXPECT_EQ(-2147483647 - 1, n);
    EXPECT_EQ(0xFFFFFFFFu, u);
    EXPECT_DOUBLE_EQ(-0.125, d);
    EXPECT_EQ(RGB(200, 100, 50), c);
    EXPECT_EQ(QelNoColor, cn);
    EXPECT_TRUE(::EqualRect(&r, &rr));
    EXPECT_EQ(5, ss.cx);
    EXPECT_EQ(-6, ss.cy);
    EXPECT_EQ(TRUE, b);
}

// Doubles are written with "." and read with "." whatever the C locale.
TEST(TagManagerValues, DoublesIgnoreTheProcessLocale) {
    const char* old = setlocale(LC_NUMERIC, NULL);
    std::string saved = old != NULL ? old : "C";
    const char* locales[] = {"German_Germany.1252", "French_France.1252", "de-DE", "fr-FR", "de_DE.UTF-8"};
    bool switched = false;
    for (const char* l : locales) {
        if (setlocale(LC_NUMERIC, l) != NULL && localeconv()->decimal_point[0] == ',') {
            switched = true;
            break;
        }
    }
    if (!switched) {
        setlocale(LC_NUMERIC, saved.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is available";
    }

    CString text = CQelPTagManager::WriteDouble(_T("D"), 2.75, 0.0);
    double d = 0;
    BOOL ok = CQelPTagManager(text).ReadDouble(_T("D"), d);
    double d2 = 0;
    BOOL ok2 = CQelPTagManager::ParseDouble(_T("0.5"), d2);
    setlocale(LC_NUMERIC, saved.c_str());

    EXPECT_EQ(L"<D>2.750000</D>", text);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(2.75, d);
    EXPECT_TRUE(ok2);
    EXPECT_DOUBLE_EQ(0.5, d2);
}

TEST(TagManagerValues, ToolTipParams) {
    QelToolTipParams params;
    params.nPaddingX = 9;  // not in the text: the reader starts from defaults
    ASSERT_TRUE(CQelPTagManager(_T("<TT><BALLON>TRUE</BALLON><DRAW_ICON>FALSE</DRAW_ICON>")
                                _T("<MAX_DESC_WIDTH>300</MAX_DESC_WIDTH><COLOR_FILL>1, 2, 3</COLOR_FILL>")
                                _T("<COLOR_FILLGRADIENT>4, 5, 6</COLOR_FILLGRADIENT>")
                                _T("<GRADIENT_ANGLE>45</GRADIENT_ANGLE><COLOR_TEXT>7, 8, 9</COLOR_TEXT>")
                                _T("<DRAW_SEPARATOR>TRUE</DRAW_SEPARATOR></TT>"))
                    .ReadToolTipParams(_T("TT"), params));
    EXPECT_TRUE(params.bBalloon);
    EXPECT_FALSE(params.bDrawIcon);
    EXPECT_TRUE(params.bDrawDescription);
    EXPECT_EQ(300, params.nMaxDescrWidth);
    EXPECT_EQ(RGB(1, 2, 3), params.clrFill);
    EXPECT_EQ(RGB(4, 5, 6), params.clrFillGradient);
    EXPECT_EQ(45, params.nGradientAngle);
    EXPECT_EQ(RGB(7, 8, 9), params.clrText);
    EXPECT_EQ(QelNoColor, params.clrBorder);
    EXPECT_TRUE(params.bDrawSeparator);
    EXPECT_TRUE(params.bBoldLabel);
    EXPECT_EQ(0, params.nPaddingX);
}

// ---------------------------------------------------------------------------
// Device-independent values

TEST(TagManagerGraphics, ColorsAndSizes) {
    CQelPColor clr;
    ASSERT_TRUE(CQelPTagManager::ParseColorF(_T("10, 20, 30"), clr));
    EXPECT_DOUBLE_EQ(1.0, clr.a);
    EXPECT_EQ(L"<C>10, 20, 30</C>", CQelPTagManager::WriteColorF(_T("C"), clr, CQelPColor()));
    clr.a = 0.5;
    EXPECT_EQ(L"<C>10, 20, 30, 128</C>", CQelPTagManager::WriteColorF(_T("C"), clr, CQelPColor()));
    EXPECT_TRUE(CQelPTagManager::WriteColorF(_T("C"), clr, clr).IsEmpty());
    ASSERT_TRUE(CQelPTagManager::ParseColorF(_T("<R>300</R><G>-5</G><B>255</B><A>0</A>"), clr));
    EXPECT_DOUBLE_EQ(1.0, clr.r);
    EXPECT_DOUBLE_EQ(0.0, clr.g);
    EXPECT_DOUBLE_EQ(0.0, clr.a);
    EXPECT_FALSE(CQelPTagManager::ParseColorF(_T("10, 20"), clr));

    CQelPSize size;
    ASSERT_TRUE(CQelPTagManager::ParseSizeF(_T("1.5, 2.25"), size));
    EXPECT_DOUBLE_EQ(1.5, size.width);
    EXPECT_DOUBLE_EQ(2.25, size.height);
    EXPECT_FALSE(CQelPTagManager::ParseSizeF(_T("<WIDTH>1</WIDTH>"), size));
    EXPECT_EQ(L"<S>1.500000, 2.250000</S>", CQelPTagManager::WriteSizeF(_T("S"), size, CQelPSize()));
}

TEST(TagManagerGraphics, BrushesAndImages) {
    CQelPBrush brush;
    ASSERT_TRUE(CQelPTagManager(_T("<BR><TYPE>25</TYPE><OPACITY>128</OPACITY><COLORS><COLOR>255, 0, 0</COLOR>")
                                _T("<COLOR>0, 0, 255</COLOR></COLORS></BR>"))
                    .ReadBrush(_T("BR"), brush));
    EXPECT_EQ(18, brush.GetGradientType());
    EXPECT_DOUBLE_EQ(128 / 255.0, brush.GetOpacity());
    EXPECT_EQ(RGB(255, 0, 0), (COLORREF)brush.GetColor());
    EXPECT_EQ(RGB(0, 0, 255), (COLORREF)brush.GetGradientColor());

    // A texture turns the brush into an image brush of gradient type 0.
    ASSERT_TRUE(
        CQelPTagManager::ParseBrush(_T("<TYPE>3</TYPE><COLORS><COLOR>1, 2, 3</COLOR></COLORS>")
                                    _T("<TEXTURE><PATH>C:\\a&amp;b.png</PATH><WATERMARK>TRUE</WATERMARK></TEXTURE>"),
                                    brush));
    EXPECT_EQ(0, brush.GetGradientType());
    EXPECT_TRUE(brush.IsWaterMark());
    EXPECT_EQ(L"C:\\a&b.png", brush.GetImage().GetPath());
    EXPECT_EQ(RGB(1, 2, 3), (COLORREF)brush.GetColor());

    // Image effect ranges.
    struct Case {
        const wchar_t* ratio;
        double effect;
    };
    const Case cases[] = {{L"0.25", 0.25}, {L"1.5", 1.5}, {L"2.75", 2.75}, {L"0", 1.0}, {L"-1", 1.0}};
    for (const Case& c : cases) {
        CQelPImage image;
        CString text = CString(_T("<RESOURCE_ID>7</RESOURCE_ID><LIGHT_RATIO>")) + c.ratio + _T("</LIGHT_RATIO>");
        ASSERT_TRUE(CQelPTagManager::ParseImage(text, image));
        EXPECT_DOUBLE_EQ(c.effect, image.GetEffect());
        EXPECT_EQ(7u, image.GetResourceID());
    }
    CQelPImage none;
    EXPECT_FALSE(CQelPTagManager::ParseImage(_T("<MAPTO3D>TRUE</MAPTO3D>"), none));

    // Written and read back, the text is the same.
    CQelPImage image;
    image.SetResource(101, _T("PNG"));
    image.SetMap3D(TRUE);
    image.MakeLighter(0.5);
    image.SetColorTheme(CQelPColor(RGB(10, 20, 30)));
    image.SetDestSize(CQelPSize(16, 16));
    CQelPBrush gradient;
    gradient.SetColors(CQelPColor(RGB(1, 2, 3)), CQelPColor(RGB(4, 5, 6), 0.5), 7, 0.5);
    CQelPBrush textured;
    textured.SetTextureImage(image, CQelPColor(RGB(7, 8, 9)), TRUE);
    for (const CQelPBrush* p : {&gradient, &textured}) {
        const CString text = CQelPTagManager::WriteBrush(_T("BR"), *p);
        ASSERT_FALSE(text.IsEmpty());
        CQelPBrush back;
        ASSERT_TRUE(CQelPTagManager(text).ReadBrush(_T("BR"), back));
        EXPECT_EQ(text, CQelPTagManager::WriteBrush(_T("BR"), back));
    }
    EXPECT_TRUE(CQelPTagManager::WriteBrush(_T("BR"), CQelPBrush()).IsEmpty());
}

TEST(TagManagerGraphics, TextFormatsAndStrokeStyles) {
    CQelPTextFormat format;
    EXPECT_FALSE(CQelPTagManager::ParseTextFormat(_T("<FAMILY>Tahoma</FAMILY>"), format));
    EXPECT_FALSE(CQelPTagManager::ParseTextFormat(_T("<FAMILY></FAMILY><SIZE>9</SIZE>"), format));
    EXPECT_FALSE(CQelPTagManager::ParseTextFormat(_T("<FAMILY>Tahoma</FAMILY><SIZE>0</SIZE>"), format));
    ASSERT_TRUE(CQelPTagManager::ParseTextFormat(
        _T("<FAMILY>Tahoma</FAMILY><SIZE>9.5</SIZE><WEIGHT>50</WEIGHT><STYLE>7</STYLE>")
        _T("<ALIGN_HORZ>-4</ALIGN_HORZ><UNDERLINE>TRUE</UNDERLINE><ANGLE>45</ANGLE>"),
        format));
    EXPECT_EQ(100, format.GetFontWeight());
    EXPECT_EQ(2, format.GetFontStyle());
    EXPECT_EQ(0, format.GetTextAlignment());
    EXPECT_TRUE(format.IsUnderline());
    EXPECT_DOUBLE_EQ(45.0, format.GetDrawingAngle());

    // A normal-weight format keeps its weight through the text.
    CQelPTextFormat normal(_T("Tahoma"), 12.0f, 0, 0, _T("zh-CN"), 1.0);
    normal.SetWordWrap(TRUE);
    const CString text = CQelPTagManager::WriteTextFormat(_T("TF"), normal);
    CQelPTextFormat back;
    ASSERT_TRUE(CQelPTagManager(text).ReadTextFormat(_T("TF"), back));
    EXPECT_EQ(0, back.GetFontWeight());
    EXPECT_EQ(text, CQelPTagManager::WriteTextFormat(_T("TF"), back));
    EXPECT_TRUE(CQelPTagManager::WriteTextFormat(_T("TF"), CQelPTextFormat()).IsEmpty());

    CQelPStrokeStyle style(1, 2, 0, 0, 10.0f, 0, 0.0f);
    EXPECT_TRUE(CQelPTagManager::ParseStrokeStyle(_T(""), style));
    EXPECT_TRUE(style.IsEmpty());
    EXPECT_TRUE(CQelPTagManager::WriteStrokeStyle(_T("SS"), style).IsEmpty());
    CQelPStrokeStyle dashed(1, 2, 3, 1, 4.5f, 2, 0.25f);
    const CString strokeText = CQelPTagManager::WriteStrokeStyle(_T("SS"), dashed);
    CQelPStrokeStyle strokeBack;
    ASSERT_TRUE(CQelPTagManager(strokeText).ReadStrokeStyle(_T("SS"), strokeBack));
    EXPECT_EQ(strokeText, CQelPTagManager::WriteStrokeStyle(_T("SS"), strokeBack));
    EXPECT_EQ(2, strokeBack.GetDashStyle());
    EXPECT_FLOAT_EQ(4.5f, strokeBack.GetMiterLimit());
}

TEST(TagManagerGraphics, GridColors) {
    QelP_GRID_COLOR_DATA colors;
    colors.m_clrText = 5;
    ASSERT_TRUE(CQelPTagManager(_T("<G><EVEN_COLORS><COLOR_TEXT>1, 1, 1</COLOR_TEXT></EVEN_COLORS>")
                                _T("<COLOR_TEXT>2, 2, 2</COLOR_TEXT><COLOR_H_LINE>3, 3, 3</COLOR_H_LINE></G>"))
                    .ReadGridColors(_T("G"), colors));
    EXPECT_EQ(RGB(1, 1, 1), colors.m_EvenColors.m_clrText);
    EXPECT_EQ(RGB(2, 2, 2), colors.m_clrText);
    EXPECT_EQ(RGB(3, 3, 3), colors.m_clrHorzLine);
    EXPECT_EQ(QelNoColor, colors.m_EvenColors.m_clrBackground);
    EXPECT_EQ(90, colors.m_EvenColors.m_nGradientAngle);
    EXPECT_EQ(QelNoColor, colors.m_OddColors.m_clrText);
    EXPECT_EQ(QelNoColor, colors.m_clrBackground);
}

// Every colour group and colour of the grid set goes to its own member, and a
// group reads all five of its elements.
TEST(TagManagerGraphics, GridColorGroupsReachTheirMembers) {
    typedef QelP_GRID_COLOR_DATA G;
    struct GroupCase {
        const wchar_t* tag;
        G::ColorData G::*member;
    };
    const GroupCase groups[] = {
        {L"EVEN_COLORS", &G::m_EvenColors},
        {L"ODD_COLORS", &G::m_OddColors},
        {L"GROUP_COLORS", &G::m_GroupColors},
        {L"GROUP_SEL_COLORS", &G::m_GroupSelColors},
        {L"SEL_COLORS", &G::m_SelColors},
        {L"HEADER_COLORS", &G::m_HeaderColors},
        {L"HEADER_SEL_COLORS", &G::m_HeaderSelColors},
        {L"OFFSET_COLORS", &G::m_LeftOffsetColors},
    };
    for (const GroupCase& g : groups) {
        CString text;
        text.Format(
            _T("<G><%s><COLOR_FILL>1, 2, 3</COLOR_FILL><COLOR_TEXT>4, 5, 6</COLOR_TEXT>")
            _T("<COLOR_FILLGRADIENT>7, 8, 9</COLOR_FILLGRADIENT><GRADIENT_ANGLE>45</GRADIENT_ANGLE>")
            _T("<COLOR_BORDER>10, 11, 12</COLOR_BORDER></%s></G>"),
            g.tag, g.tag);
        QelP_GRID_COLOR_DATA colors;
        ASSERT_TRUE(CQelPTagManager(text).ReadGridColors(_T("G"), colors)) << g.tag;
        const G::ColorData& d = colors.*g.member;
        EXPECT_EQ(RGB(1, 2, 3), d.m_clrBackground) << g.tag;
        EXPECT_EQ(RGB(4, 5, 6), d.m_clrText) << g.tag;
        EXPECT_EQ(RGB(7, 8, 9), d.m_clrGradient) << g.tag;
        EXPECT_EQ(45, d.m_nGradientAngle) << g.tag;
        EXPECT_EQ(RGB(10, 11, 12), d.m_clrBorder) << g.tag;
        // No other group took anything, and the plain colours stayed empty.
        for (const GroupCase& other : groups) {
            if (other.member != g.member) {
                EXPECT_EQ(QelNoColor, (colors.*other.member).m_clrBackground) << g.tag << " into " << other.tag;
            }
        }
        EXPECT_EQ(QelNoColor, colors.m_clrText);
    }

    struct ColorCase {
        const wchar_t* tag;
        COLORREF G::*member;
    };
    const ColorCase plain[] = {
        {L"COLOR_BACKGROUND", &G::m_clrBackground}, {L"COLOR_TEXT", &G::m_clrText},
        {L"COLOR_HEADER", &G::m_clrHeader},         {L"COLOR_H_LINE", &G::m_clrHorzLine},
        {L"COLOR_V_LINE", &G::m_clrVertLine},       {L"COLOR_PREVIEW_TEXT", &G::m_clrPreviewText},
    };
    for (const ColorCase& c : plain) {
        CString text;
        text.Format(_T("<G><%s>20, 30, 40</%s></G>"), c.tag, c.tag);
        QelP_GRID_COLOR_DATA colors;
        ASSERT_TRUE(CQelPTagManager(text).ReadGridColors(_T("G"), colors));
        EXPECT_EQ(RGB(20, 30, 40), colors.*c.member) << c.tag;
        for (const ColorCase& other : plain) {
            if (other.member != c.member) {
                EXPECT_EQ(QelNoColor, colors.*other.member) << c.tag << " into " << other.tag;
            }
        }
    }
}

// A text format with every element set is written and read back equal.
TEST(TagManagerGraphics, TextFormatWithEveryElementRoundTrips) {
    CQelPTextFormat format(_T("Segoe UI"), 10.5f, 700, 1, _T("zh-CN"), 1.0);
    format.SetTextAlignment(2);
    format.SetTextVerticalAlignment(1);
    format.SetUnderline(TRUE);
    format.SetStrikethrough(TRUE);
    format.SetWordWrap(TRUE);
    format.SetClipText(TRUE);
    format.SetDrawingAngle(12.5);
    const CString text = CQelPTagManager::WriteTextFormat(_T("TF"), format);
    const wchar_t* elements[] = {L"<FAMILY>Segoe UI</FAMILY>",
                                 L"<SIZE>10.500000</SIZE>",
                                 L"<WEIGHT>700</WEIGHT>",
                                 L"<STYLE>1</STYLE>",
                                 L"<LOCALE>zh-CN</LOCALE>",
                                 L"<ALIGN_HORZ>2</ALIGN_HORZ>",
                                 L"<ALIGN_VERT>1</ALIGN_VERT>",
                                 L"<UNDERLINE>TRUE</UNDERLINE>",
                                 L"<STRIKETHROUGH>TRUE</STRIKETHROUGH>",
                                 L"<WORD_WRAP>TRUE</WORD_WRAP>",
                                 L"<CLIPPING>TRUE</CLIPPING>",
                                 L"<ANGLE>12.500000</ANGLE>"};
    // In the written order of the text-format table.
    int nLast = -1;
    for (const wchar_t* e : elements) {
        const int nAt = text.Find(e);
        ASSERT_NE(-1, nAt) << e;
        EXPECT_GT(nAt, nLast) << e;
        nLast = nAt;
    }

    CQelPTextFormat back;
    ASSERT_TRUE(CQelPTagManager(text).ReadTextFormat(_T("TF"), back));
    EXPECT_EQ(L"Segoe UI", back.GetFontFamily());
    EXPECT_FLOAT_EQ(10.5f, back.GetFontSize());
    EXPECT_EQ(700, back.GetFontWeight());
    EXPECT_EQ(1, back.GetFontStyle());
    EXPECT_EQ(L"zh-CN", back.GetFontLocale());
    EXPECT_EQ(2, back.GetTextAlignment());
    EXPECT_EQ(1, back.GetTextVerticalAlignment());
    EXPECT_TRUE(back.IsUnderline());
    EXPECT_TRUE(back.IsStrikethrough());
    EXPECT_TRUE(back.IsWordWrap());
    EXPECT_TRUE(back.IsClipText());
    EXPECT_DOUBLE_EQ(12.5, back.GetDrawingAngle());
    EXPECT_EQ(text, CQelPTagManager::WriteTextFormat(_T("TF"), back));
}

// ---------------------------------------------------------------------------
// Fuzz: mutated style texts never crash a reader and a failed extraction
// never changes the buffer.

const wchar_t kStyleText[] =
    L"<?xml version=\"1.0\"?>\r\n<STYLE>\r\n\t<TOOLTIP><BALLON>TRUE</BALLON>"
    L"<COLOR_FILL><R>1</R><G>2</G><B>3</B></COLOR_FILL><GRADIENT_ANGLE>90</GRADIENT_ANGLE></TOOLTIP>\r\n"
    L"\t<RECT><OFFSET>1, 2</OFFSET><SIZE>10, 20</SIZE></RECT>\r\n"
    L"\t<CORNERS><LEFTTOP>1, 2</LEFTTOP><RIGHTBOTTOM>3, 4</RIGHTBOTTOM></CORNERS>\r\n"
    L"\t<NAME>a &amp;lt; b &#10;</NAME><D>1.5e3</D><COLORS><COLOR>1, 2, 3, 4</COLOR>"
    L"<COLOR>255</COLOR></COLORS>\r\n\t<TYPE>2</TYPE><TEXTURE><PATH>x.png</PATH></TEXTURE>"
    L"<FAMILY>Tahoma</FAMILY><SIZE>9</SIZE><WEIGHT>700</WEIGHT><EVEN_COLORS><COLOR_TEXT>1, 2, 3</COLOR_TEXT>"
    L"</EVEN_COLORS><MITERLIMIT>4.5</MITERLIMIT>\r\n</STYLE>";

TEST(TagManagerFuzz, MutatedStyleTexts) {
    std::mt19937 rng(20261212);
    const wchar_t alphabet[] = L"<>/&;#,. \r\n\tABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789-x";
    const wchar_t* tags[] = {L"STYLE",  L"TOOLTIP", L"COLOR_FILL", L"RECT",   L"CORNERS", L"NAME",  L"D",
                             L"COLORS", L"COLOR",   L"R",          L"OFFSET", L"SIZE",    L"BALLON"};
    const std::wstring seed = kStyleText;

    for (int round = 0; round < 3000; round++) {
        std::wstring text = seed;
        const int mutations = 1 + (int)(rng() % 8);
        for (int m = 0; m < mutations && !text.empty(); m++) {
            const size_t pos = rng() % text.size();
            switch (rng() % 5) {
            case 0: text.erase(pos, 1 + rng() % 6); break;  // delete
            case 1: text.insert(pos, 1, alphabet[rng() % (sizeof(alphabet) / sizeof(alphabet[0]) - 1)]); break;
            case 2: text[pos] = alphabet[rng() % (sizeof(alphabet) / sizeof(alphabet[0]) - 1)]; break;
            case 3: text.resize(pos); break;                                                // truncate
            case 4: text.insert(pos, text.substr(rng() % text.size(), rng() % 20)); break;  // duplicate
            }
        }

        const CString original(text.c_str(), (int)text.size());
        CQelPTagManager tm(original);
        CString value;
        const wchar_t* tag = tags[rng() % (sizeof(tags) / sizeof(tags[0]))];
        const CString before = tm.GetBuffer();
        if (!tm.ExtractTag(tag, value))
            ASSERT_EQ(before, tm.GetBuffer()) << "round " << round;
        else
            ASSERT_LE(tm.GetBuffer().GetLength(), before.GetLength());

        // Every typed reader over the whole mutated text.
        CQelPTagManager all(original);
        QelToolTipParams params;
        RECT r;
        POINT pt;
        SIZE sz;
        COLORREF clr;
        double d;
        CString s;
        all.ReadToolTipParams(_T("TOOLTIP"), params);
        all.ReadRect(_T("RECT"), r);
        all.ReadRect(_T("CORNERS"), r);
        all.ReadPoint(_T("OFFSET"), pt);
        all.ReadSize(_T("SIZE"), sz);
        all.ReadColor(_T("COLOR"), clr);
        all.ReadColor(_T("COLOR"), clr);
        all.ReadDouble(_T("D"), d);
        all.ReadEntityString(_T("NAME"), s);
        CQelPBrush brush;
        CQelPTextFormat format;
        CQelPStrokeStyle stroke;
        QelP_GRID_COLOR_DATA grid;
        CQelPTagManager::ParseBrush(original, brush);
        CQelPTagManager::ParseTextFormat(original, format);
        CQelPTagManager::ParseStrokeStyle(original, stroke);
        CQelPTagManager::ParseGridColors(original, grid);
        CQelPTagManager::ParseColor(original, clr);
        CQelPTagManager::ParseRect(original, r);
        CString decoded = original;
        CQelPTagManager::DecodeXmlEntities(decoded);
        ASSERT_LE(decoded.GetLength(), original.GetLength());
    }
}

}  // namespace
