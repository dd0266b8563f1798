// A grid item's value: its text by type, parsing text back into the type,
// setting and assigning values, and the flags an item takes in a row of
// several lines.
#include <climits>
#include <gtest/gtest.h>

#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "QelNoColor.h"

namespace {

COleVariant Typed(VARTYPE vt) {
    COleVariant var;
    var.vt = vt;
    var.llVal = 0;
    return var;
}

struct FormatCase {
    const char* name;
    COleVariant value;
    const wchar_t* text;
};

COleVariant Ui8Max() {
    COleVariant var = Typed(VT_UI8);
    var.ullVal = ULLONG_MAX;
    return var;
}
COleVariant I8Min() {
    COleVariant var = Typed(VT_I8);
    var.llVal = LLONG_MIN;
    return var;
}
COleVariant Of(VARTYPE vt, long long nValue) {
    COleVariant var = Typed(vt);
    switch (vt) {
    case VT_I1: var.cVal = (CHAR)nValue; break;
    case VT_UI1: var.bVal = (BYTE)nValue; break;
    case VT_I2: var.iVal = (SHORT)nValue; break;
    case VT_UI2: var.uiVal = (USHORT)nValue; break;
    case VT_I4:
    case VT_INT: var.lVal = (LONG)nValue; break;
    case VT_UI4:
    case VT_UINT: var.ulVal = (ULONG)nValue; break;
    case VT_BOOL: var.boolVal = nValue ? VARIANT_TRUE : VARIANT_FALSE; break;
    default: var.llVal = nValue; break;
    }
    return var;
}

TEST(GridItemValue, TextOfEachType) {
    const FormatCase cases[] = {
        {"float", COleVariant(1.5f), L"1.50"},
        {"double", COleVariant(2.125), L"2.13"},
        {"short", Of(VT_I2, -32768), L"-32768"},
        {"long", Of(VT_I4, -2147483647 - 1), L"-2147483648"},
        {"int", Of(VT_INT, 42), L"42"},
        {"byte", Of(VT_UI1, 255), L"255"},
        {"ushort", Of(VT_UI2, 65535), L"65535"},
        {"ulong", Of(VT_UI4, 4294967295LL), L"4294967295"},
        {"uint", Of(VT_UINT, 7), L"7"},
        {"int64", I8Min(), L"-9223372036854775808"},
        {"uint64", Ui8Max(), L"18446744073709551615"},
        {"bool true", Of(VT_BOOL, 1), L"True"},
        {"bool false", Of(VT_BOOL, 0), L"False"},
        {"string", COleVariant(_T("abc")), L"abc"},
        {"signed char", Of(VT_I1, 5), L""},
        {"empty", COleVariant(), L""},
    };
    for (const FormatCase& c : cases) {
        CQelPGridItem item(c.value);
        EXPECT_EQ(CString(c.text), item.FormatItem()) << c.name;
        EXPECT_EQ(CString(c.text), item.GetLabel()) << c.name;
    }
}

struct ParseCase {
    const char* name;
    VARTYPE vt;
    const wchar_t* text;
    BOOL bAccepted;
    long long nStored;  // the value afterwards (its integer reading), when accepted
};

long long IntegerOf(const COleVariant& var) {
    switch (var.vt) {
    case VT_UI1: return var.bVal;
    case VT_I2: return var.iVal;
    case VT_UI2: return var.uiVal;
    case VT_I4:
    case VT_INT: return var.lVal;
    case VT_UI4:
    case VT_UINT: return var.ulVal;
    case VT_BOOL: return var.boolVal != VARIANT_FALSE;
    default: return var.llVal;
    }
}

TEST(GridItemValue, ParsingIntoEachIntegerType) {
    const ParseCase cases[] = {
        {"byte max", VT_UI1, L"255", TRUE, 255},
        {"byte too big", VT_UI1, L"256", FALSE, 0},
        {"byte negative", VT_UI1, L"-1", FALSE, 0},
        {"short", VT_I2, L"-123", TRUE, -123},
        {"short too big", VT_I2, L"40000", FALSE, 0},
        {"short too small", VT_I2, L"-40000", FALSE, 0},
        {"ushort max", VT_UI2, L"65535", TRUE, 65535},
        {"ushort too big", VT_UI2, L"65536", FALSE, 0},
        {"long", VT_I4, L"-2147483648", TRUE, -2147483647LL - 1},
        {"long too big", VT_I4, L"2147483648", FALSE, 0},
        {"int too big", VT_INT, L"3000000000", FALSE, 0},
        {"ulong max", VT_UI4, L"4294967295", TRUE, 4294967295LL},
        {"ulong too big", VT_UI4, L"4294967296", FALSE, 0},
        {"uint negative", VT_UINT, L"-5", FALSE, 0},
        {"leading digits", VT_I4, L"12abc", TRUE, 12},
        {"no digits", VT_I4, L"abc", TRUE, 0},
        {"int64 max", VT_I8, L"9223372036854775807", TRUE, LLONG_MAX},
        {"int64 too big", VT_I8, L"9223372036854775808", FALSE, 0},
        {"bool exact", VT_BOOL, L"True", TRUE, 1},
        {"bool other case", VT_BOOL, L"true", TRUE, 0},
    };
    for (const ParseCase& c : cases) {
        CQelPGridItem item(Of(c.vt, 9));
        EXPECT_EQ(c.bAccepted, item.ParseValue(c.text)) << c.name;
        EXPECT_EQ(c.vt, item.GetValue().vt) << c.name;
        EXPECT_EQ(c.bAccepted ? c.nStored : 9, IntegerOf(item.GetValue())) << c.name;
    }
}

TEST(GridItemValue, UnsignedSixtyFourBitsTakeTheirWholeRange) {
    CQelPGridItem item(Ui8Max());
    item.GetValue();
    ASSERT_TRUE(item.ParseValue(L"18446744073709551615"));
    EXPECT_EQ(ULLONG_MAX, item.GetValue().ullVal);
    EXPECT_FALSE(item.ParseValue(L"18446744073709551616"));
    EXPECT_FALSE(item.ParseValue(L"-1"));
}

TEST(GridItemValue, EmptyTextIsZeroForFractionsAndMoney) {
    for (VARTYPE vt : {VT_R4, VT_R8, VT_CY, VT_DECIMAL}) {
        COleVariant start(3.5);
        VariantChangeType(&start, &start, 0, vt);
        CQelPGridItem item(start);
        EXPECT_TRUE(item.ParseValue(L"")) << vt;
        COleVariant zero;
        VariantChangeType(&zero, const_cast<COleVariant*>(&item.GetValue()), 0, VT_R8);
        EXPECT_EQ(0.0, zero.dblVal) << vt;
        EXPECT_EQ(vt, item.GetValue().vt);
    }
}

TEST(GridItemValue, FractionsAreScanned) {
    CQelPGridItem item(COleVariant(1.0f));
    EXPECT_TRUE(item.ParseValue(L"2.75"));
    EXPECT_FLOAT_EQ(2.75f, item.GetValue().fltVal);
    EXPECT_TRUE(item.ParseValue(L"none"));  // unreadable: 0
    EXPECT_FLOAT_EQ(0.0f, item.GetValue().fltVal);
}

TEST(GridItemValue, DatesAndUnknownTypesAreNeverParsed) {
    COleVariant date;
    date.vt = VT_DATE;
    date.date = 40000.0;
    CQelPGridItem item(date);
    EXPECT_FALSE(item.ParseValue(L"2020-01-01"));
    EXPECT_EQ(40000.0, item.GetValue().date);
    CQelPGridItem signedChar(Of(VT_I1, 5));
    EXPECT_FALSE(signedChar.ParseValue(L"6"));
    EXPECT_EQ(5, signedChar.GetValue().cVal);
}

TEST(GridItemValue, AValueOfAnotherTypeIsIgnoredUnlessTheItemIsEmpty) {
    CQelPGridItem number(Of(VT_I4, 5));
    number.SetValue(COleVariant(_T("text")), FALSE);
    EXPECT_EQ(VT_I4, number.GetValue().vt);
    EXPECT_EQ(5, number.GetValue().lVal);

    CQelPGridItem empty;
    empty.SetValue(COleVariant(_T("text")), FALSE);
    EXPECT_EQ(VT_BSTR, empty.GetValue().vt);
    EXPECT_EQ(CString(_T("text")), empty.GetLabel());
}

TEST(GridItemValue, AssigningConvertsAndRefreshesTheText) {
    CQelPGridItem item(Of(VT_I4, 5));
    EXPECT_EQ(CString(_T("5")), item.GetLabel());
    EXPECT_TRUE(item.AssignValue(COleVariant(_T("17"))));
    EXPECT_EQ(VT_I4, item.GetValue().vt);
    EXPECT_EQ(17, item.GetValue().lVal);
    EXPECT_EQ(CString(_T("17")), item.GetLabel());
    EXPECT_FALSE(item.AssignValue(COleVariant(_T("not a number"))));
    EXPECT_EQ(17, item.GetValue().lVal);
}

// An item whose reset fields the test reads.
class ResetProbe : public CQelPGridItem {
public:
    explicit ResetProbe(const COleVariant& value) : CQelPGridItem(value) {}
    using CQelPGridItem::m_nDropDownHeight;
    using CQelPGridItem::m_nDropDownWidth;
    using CQelPGridItem::m_nMaxValue;
    using CQelPGridItem::m_nMinValue;
    using CQelPGridItem::m_strEditMask;
};

// A reset empties the value and every option and leaves the flags at 0: no
// vertical-centre bit and no drop-down, even for a boolean value.
TEST(GridItemValue, AResetEmptiesTheValueAndEveryOptionAndLeavesNoFlags) {
    ResetProbe item(Of(VT_BOOL, 1));
    ASSERT_EQ(QelGridItemHasList | 0x20u, item.GetFlags());
    item.SetData(7);
    item.m_strEditMask = _T("999");
    item.AddOption(_T("one"), 3);
    item.Enable(FALSE);
    item.SetBackgroundColor(RGB(1, 2, 3));
    item.SetTextColor(RGB(4, 5, 6));
    item.SetImage(2);
    item.m_nDropDownWidth = 90;
    item.m_nDropDownHeight = 10;
    item.m_nMinValue = 1;
    item.m_nMaxValue = 9;
    EXPECT_TRUE(item.ResetItem(FALSE));
    EXPECT_EQ(VT_EMPTY, item.GetValue().vt);
    EXPECT_EQ(CString(), item.GetLabel());
    EXPECT_EQ(0u, item.GetFlags());
    EXPECT_EQ(0u, item.GetData());
    EXPECT_TRUE(item.m_strEditMask.IsEmpty());
    EXPECT_TRUE(item.GetOptions().IsEmpty());
    EXPECT_TRUE(item.IsEnabled());
    EXPECT_TRUE(item.IsAllowEdit());
    EXPECT_EQ(QelNoColor, item.GetBackgroundColor());
    EXPECT_EQ(QelNoColor, item.GetTextColor());
    EXPECT_EQ(-1, item.GetImage());
    EXPECT_EQ(50, item.m_nDropDownWidth);
    EXPECT_EQ(400, item.m_nDropDownHeight);
    EXPECT_EQ(0, item.m_nMinValue);
    EXPECT_EQ(0, item.m_nMaxValue);
}

TEST(GridItemValue, ABooleanItemHasAListAndNoEditing) {
    CQelPGridItem item(Of(VT_BOOL, 1));
    EXPECT_NE(0u, item.GetFlags() & QelGridItemHasList);
    EXPECT_FALSE(item.IsAllowEdit());
}

TEST(GridItemValue, ItemsOfARowOfTwoLinesWrapFromTheTop) {
    CQelPGridRow row;
    row.SetLinesNumber(2);
    CQelPGridItem* pItem = new CQelPGridItem(COleVariant(_T("a")));
    ASSERT_NE(0u, pItem->GetFlags() & 0x20);
    row.AddItem(pItem);
    EXPECT_EQ(0x610u, pItem->GetFlags() & 0x610u);
    EXPECT_EQ(0u, pItem->GetFlags() & 0x20u);

    CQelPGridRow single;
    CQelPGridItem* pPlain = new CQelPGridItem(COleVariant(_T("b")));
    single.AddItem(pPlain);
    EXPECT_EQ(0x20u, pPlain->GetFlags() & 0x630u);
}

}  // namespace
