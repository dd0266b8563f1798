// The grid's special cells (check, colour and date-time items) and the
// caption row: their values, texts and archive records, and their classes
// found by name.
#include <gtest/gtest.h>
#include <memory>

#include "ArchiveBytes.h"
#include "CQelPDateTimeCtrl.h"
#include "CQelPGridCaptionRow.h"
#include "CQelPGridCheckItem.h"
#include "CQelPGridColorItem.h"
#include "CQelPGridDateTimeItem.h"
#include "DibCanvas.h"
#include "GridTestOwner.h"
#include "QelRegisteredMessages.h"

namespace {

// The object an archive gives back for an object written with its class,
// read as an object of the source's class.
template <class T>
std::unique_ptr<T> RoundTrip(T& source) {
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { ar.WriteObject(&source); });
    std::unique_ptr<T> result;
    LoadBytes(bytes, [&](CArchive& ar) { result.reset(static_cast<T*>(ar.ReadObject(source.GetRuntimeClass()))); });
    return result;
}

// Reads an archive cut short; answers the archive exception's cause (-1: none).
int ReadCut(std::vector<BYTE> bytes, size_t nCut, const std::function<void(CArchive&)>& read) {
    bytes.resize(bytes.size() - nCut);
    try {
        LoadBytes(bytes, read);
    } catch (CArchiveException* e) {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

TEST(GridSerialClasses, EachClassComesBackByNameWithSchemaOne) {
    for (const char* name : {"CQelPGridItem", "CQelPGridColorItem", "CQelPGridDateTimeItem", "CQelPGridCheckItem",
                             "CQelPGridRow", "CQelPGridCaptionRow"}) {
        CRuntimeClass* pClass = CRuntimeClass::FromName(name);
        ASSERT_NE(nullptr, pClass) << name;
        EXPECT_EQ(0x80000001u, pClass->m_wSchema) << name;
        std::unique_ptr<CObject> pObject(pClass->CreateObject());
        ASSERT_NE(nullptr, pObject) << name;
        EXPECT_STREQ(name, pObject->GetRuntimeClass()->m_lpszClassName);
    }
}

// ---- Check item ----------------------------------------------------------------------------------

TEST(GridCheckItem, ANewItemIsAClearTwoStateBoxWithoutText) {
    CQelPGridCheckItem item;
    EXPECT_EQ(VT_BOOL, item.GetValue().vt);
    EXPECT_EQ(0, item.GetState());
    EXPECT_EQ(0x20u, item.GetFlags()) << "no drop-down";
    EXPECT_FALSE(item.IsAllowEdit());
    EXPECT_FALSE(item.IsThreeState());
    EXPECT_TRUE(item.IsCheckItem());
    EXPECT_EQ(L"", item.FormatItem());
    item.SetLabelText(L"启用");
    EXPECT_EQ(L"启用", item.GetLabel());
    EXPECT_EQ(L"", item.FormatItem());
}

TEST(GridCheckItem, ThreeStatesCycleAndOutOfRangeStoresClear) {
    CQelPGridCheckItem item;
    item.SetThreeState(TRUE);
    EXPECT_EQ(VT_I4, item.GetValue().vt);
    const int expected[] = {1, 2, 0, 1};
    for (int nState : expected) {
        EXPECT_TRUE(item.Toggle());
        EXPECT_EQ(nState, item.GetState());
    }
    item.SetState(2);
    EXPECT_EQ(2, item.GetState());
    item.SetState(5);
    EXPECT_EQ(0, item.GetState());
    item.SetState(-1);
    EXPECT_EQ(0, item.GetState());
}

TEST(GridCheckItem, TwoStatesToggleAndOnlyOneSets) {
    CQelPGridCheckItem item;
    EXPECT_TRUE(item.Toggle());
    EXPECT_EQ(1, item.GetState());
    EXPECT_EQ(VARIANT_TRUE, item.GetValue().boolVal);
    EXPECT_TRUE(item.Toggle());
    EXPECT_EQ(0, item.GetState());
    item.SetState(2);
    EXPECT_EQ(0, item.GetState()) << "a two-state box is set only by 1";
    EXPECT_EQ(VT_BOOL, item.GetValue().vt);
}

TEST(GridCheckItem, SwitchingThreeStateKeepsTheState) {
    CQelPGridCheckItem item;
    item.SetState(1);
    item.SetThreeState(TRUE);
    EXPECT_EQ(VT_I4, item.GetValue().vt);
    EXPECT_EQ(1, item.GetState());
    item.SetState(2);
    item.SetThreeState(FALSE);
    EXPECT_EQ(VT_BOOL, item.GetValue().vt);
    EXPECT_EQ(0, item.GetState()) << "indeterminate is not set";
}

TEST(GridCheckItem, ADisabledOrReadOnlyItemDoesNotToggle) {
    CQelPGridCheckItem disabled;
    disabled.Enable(FALSE);
    EXPECT_FALSE(disabled.Toggle());
    EXPECT_EQ(0, disabled.GetState());
    CQelPGridCheckItem readOnly;
    readOnly.SetReadOnly(TRUE);
    EXPECT_FALSE(readOnly.Toggle());
    EXPECT_EQ(0, readOnly.GetState());
}

TEST(GridCheckItem, AChangeReachesTheGridsOwner) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.AddColumns(1);
    CQelPGridRow* pRow = grid.CreateRowObject();
    grid.SetupRowItems(pRow, 0);
    CQelPGridCheckItem* pItem = new CQelPGridCheckItem;
    pRow->AddItem(pItem);
    grid.AddRow(pRow, FALSE);
    owner.Clear();
    EXPECT_TRUE(pItem->Toggle());
    EXPECT_EQ(1u, owner.NoticesOf(QelM_GRID_ITEM_CHANGED).size());
}

// A check item's tooltip is its label when the last drawing cut the label
// short, and empty when the label fitted.
TEST(GridCheckItem, TheTooltipIsTheLabelOnlyWhenItWasCut) {
    GridOwner owner;
    TestGrid grid;
    ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
    grid.AddColumns(1, 60);
    CQelPGridRow* pRow = grid.CreateRowObject();
    grid.SetupRowItems(pRow, 0);
    CQelPGridCheckItem* pItem = new CQelPGridCheckItem;
    pItem->SetLabelText(_T("A label far too long for its column"));
    pRow->AddItem(pItem);
    grid.AddRow(pRow, FALSE);
    grid.AdjustLayout();
    DibCanvas canvas(400, 300);
    ::SendMessage(grid.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    EXPECT_EQ(_T("A label far too long for its column"), pItem->GetValueTooltip());

    grid.GetColumnsInfo().SetColumnWidth(0, 380);
    grid.AdjustLayout();
    ::SendMessage(grid.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    EXPECT_EQ(_T(""), pItem->GetValueTooltip());
}

TEST(GridCheckItem, ArchiveKeepsLabelAndThreeState) {
    CQelPGridCheckItem source;
    source.SetLabelText(L"标签");
    source.SetThreeState(TRUE);
    source.SetState(2);
    std::unique_ptr<CQelPGridCheckItem> back = RoundTrip<CQelPGridCheckItem>(source);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(L"标签", back->GetLabelText());
    EXPECT_TRUE(back->IsThreeState());
    EXPECT_EQ(2, back->GetState());

    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { source.WriteToArchive(ar); });
    CQelPGridCheckItem target;
    LoadBytes(bytes, [&](CArchive& ar) { target.ReadFromArchive(ar, TRUE); });
    EXPECT_FALSE(target.IsThreeState());
    EXPECT_EQ(L"", target.GetLabelText());
    EXPECT_EQ(CArchiveException::endOfFile, ReadCut(bytes, 2, [&](CArchive& ar) { target.ReadFromArchive(ar); }));
    EXPECT_FALSE(target.IsThreeState());
    EXPECT_EQ(L"", target.GetLabelText());
    EXPECT_EQ(VT_BOOL, target.GetValue().vt);
}

// ---- Colour item ----------------------------------------------------------------------------------

TEST(GridColorItem, ANewItemIsTheAutomaticColourWithADropDown) {
    CQelPGridColorItem item;
    EXPECT_EQ(QelNoColor, item.GetColor());
    EXPECT_EQ(VT_I4, item.GetValue().vt);
    EXPECT_EQ(-1, item.GetValue().lVal);
    EXPECT_EQ(0x21u, item.GetFlags());
    EXPECT_EQ(RGB(0, 0, 0), item.GetAutomaticColor());
    EXPECT_EQ(L"", item.FormatItem());
}

TEST(GridColorItem, TextOfAColourAndBack) {
    CQelPGridColorItem item;
    item.SetColor(RGB(1, 2, 255));
    EXPECT_EQ(L"0102ff", item.FormatItem());
    EXPECT_EQ((LONG)RGB(1, 2, 255), item.GetValue().lVal);

    const struct {
        const wchar_t* text;
        COLORREF color;
    } cases[] = {
        {L"0102ff", RGB(1, 2, 255)}, {L"0102FF", RGB(1, 2, 255)}, {L"ff0000", RGB(255, 0, 0)},
        {L"01", QelNoColor},         {L"", QelNoColor},           {L"zz1122", QelNoColor},
    };
    for (const auto& c : cases) {
        CQelPGridColorItem parsed;
        parsed.SetColor(RGB(9, 9, 9));
        EXPECT_TRUE(parsed.ParseValue(c.text)) << c.text;
        EXPECT_EQ(c.color, parsed.GetColor()) << c.text;
    }
}

TEST(GridColorItem, ResetKeepsTheColour) {
    CQelPGridColorItem item;
    item.SetColor(RGB(10, 20, 30));
    EXPECT_FALSE(item.ResetItem());
    EXPECT_EQ(RGB(10, 20, 30), item.GetColor());
}

TEST(GridColorItem, ArchiveKeepsTheColourAndTheAutomaticColour) {
    CQelPGridColorItem source;
    source.SetColor(RGB(7, 8, 9));
    source.SetAutomaticColor(RGB(1, 1, 1), L"自动");
    std::unique_ptr<CQelPGridColorItem> back = RoundTrip<CQelPGridColorItem>(source);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(RGB(7, 8, 9), back->GetColor());
    EXPECT_EQ(RGB(1, 1, 1), back->GetAutomaticColor());
    EXPECT_EQ(L"070809", back->GetLabel());

    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { source.WriteToArchive(ar); });
    CQelPGridColorItem target;
    EXPECT_EQ(CArchiveException::endOfFile, ReadCut(bytes, 1, [&](CArchive& ar) { target.ReadFromArchive(ar); }));
    EXPECT_EQ(QelNoColor, target.GetColor());
    LoadBytes(bytes, [&](CArchive& ar) { target.ReadFromArchive(ar, TRUE); });
    EXPECT_EQ(QelNoColor, target.GetColor());
}

// ---- Date-time item -------------------------------------------------------------------------------

CString SystemDate(const SYSTEMTIME& st) {
    WCHAR sz[260] = {};
    ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, NULL, sz, 260);
    return sz;
}

CString SystemTime(const SYSTEMTIME& st, DWORD dwFlags) {
    WCHAR sz[260] = {};
    ::GetTimeFormatW(LOCALE_USER_DEFAULT, dwFlags, &st, NULL, sz, 260);
    return sz;
}

TEST(GridDateTimeItem, TextByDisplayFlags) {
    SYSTEMTIME st = {};
    st.wYear = 2024;
    st.wMonth = 3;
    st.wDay = 9;
    st.wHour = 14;
    st.wMinute = 5;
    st.wSecond = 37;
    DATE date = 0;
    ASSERT_TRUE(::SystemTimeToVariantTime(&st, &date));
    st.wDayOfWeek = 6;

    const CString strDate = SystemDate(st);
    const CString strShort = SystemTime(st, TIME_NOSECONDS);
    const CString strLong = SystemTime(st, 0);
    ASSERT_FALSE(strDate.IsEmpty());
    ASSERT_NE(strShort, strLong);

    const struct {
        DWORD flags;
        CString text;
    } cases[] = {
        {0, strDate + L" " + strShort},
        {0x06, strDate + L" " + strShort},
        {0x02, strDate},
        {0x04, strShort},
        {0x104, strLong},
        {0x100, strDate + L" " + strLong},
    };
    for (const auto& c : cases) {
        CQelPGridDateTimeItem item;
        item.SetValue(COleVariant(COleDateTime(date)));
        item.SetDisplayFlags(c.flags);
        EXPECT_EQ(c.text, item.FormatItem()) << std::hex << c.flags;
    }
}

TEST(GridDateTimeItem, ANewItemHoldsDateZeroWithoutADropDown) {
    CQelPGridDateTimeItem item;
    EXPECT_EQ(VT_DATE, item.GetValue().vt);
    EXPECT_EQ(0.0, item.GetValue().date);
    EXPECT_EQ(0x20u, item.GetFlags());
    EXPECT_EQ(0u, item.GetDisplayFlags());
}

// A date-time control whose shown parts a test reads.
class OpenDateTimeCtrl : public CQelPDateTimeCtrl {
public:
    using CQelPDateTimeCtrl::m_b24Hour;
    using CQelPDateTimeCtrl::m_bLocaleClock;
    using CQelPDateTimeCtrl::m_bShowCheck;
    using CQelPDateTimeCtrl::m_bShowDate;
    using CQelPDateTimeCtrl::m_bShowDropDown;
    using CQelPDateTimeCtrl::m_bShowSeconds;
    using CQelPDateTimeCtrl::m_bShowSpin;
    using CQelPDateTimeCtrl::m_bShowTime;
};

TEST(GridDateTimeItem, ControlStateByDisplayFlags) {
    const struct {
        DWORD flags;
        DWORD state;
    } cases[] = {{0x02, 0x12}, {0x04, 0x84}, {0x104, 0x184}, {0, 0x96}, {0x100, 0x196}, {0x06, 0x96}};
    for (const auto& c : cases) {
        CQelPGridDateTimeItem item;
        item.SetDisplayFlags(c.flags);
        EXPECT_EQ(c.state, item.GetControlState()) << std::hex << c.flags;
    }

    OpenDateTimeCtrl ctrl;
    ctrl.m_bShowSpin = TRUE;
    ctrl.m_bShowCheck = TRUE;
    ctrl.m_b24Hour = TRUE;
    CQelPGridDateTimeItem item;
    item.SetDisplayFlags(0x04);
    item.ApplyStyle(ctrl);
    EXPECT_FALSE(ctrl.m_bShowDate);
    EXPECT_FALSE(ctrl.m_bShowDropDown);
    EXPECT_TRUE(ctrl.m_bShowTime);
    EXPECT_TRUE(ctrl.m_bLocaleClock);
    EXPECT_FALSE(ctrl.m_bShowSeconds);
    EXPECT_FALSE(ctrl.m_bShowSpin) << "inside the mask: switched off";
    EXPECT_FALSE(ctrl.m_bShowCheck);
    EXPECT_FALSE(ctrl.m_b24Hour);
}

TEST(GridDateTimeItem, ArchiveKeepsTheDisplayFlags) {
    CQelPGridDateTimeItem source;
    source.SetDisplayFlags(0x104);
    source.SetValue(COleVariant(COleDateTime(2020, 1, 2, 3, 4, 5)));
    std::unique_ptr<CQelPGridDateTimeItem> back = RoundTrip<CQelPGridDateTimeItem>(source);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(0x104u, back->GetDisplayFlags());
    EXPECT_EQ(source.GetValue().date, back->GetValue().date);

    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { source.WriteToArchive(ar); });
    CQelPGridDateTimeItem target;
    EXPECT_EQ(CArchiveException::endOfFile, ReadCut(bytes, 1, [&](CArchive& ar) { target.ReadFromArchive(ar); }));
    EXPECT_EQ(0u, target.GetDisplayFlags());
    EXPECT_EQ(0.0, target.GetValue().date);
}

// ---- Caption row -----------------------------------------------------------------------------------

TEST(GridCaptionRow, ACaptionRowIsNoGroupNeverSelectedWithoutCheckBox) {
    CQelPGridCaptionRow row(L"第一节", 5);
    EXPECT_FALSE(row.IsGroup());
    EXPECT_FALSE(row.CanSelect());
    EXPECT_FALSE(row.HasCheckBox());
    EXPECT_EQ(L"第一节", row.GetCaption());
    EXPECT_EQ(L"第一节", row.GetName());
    EXPECT_EQ(5u, row.GetData());
    EXPECT_EQ(0, row.GetItemCount());
    EXPECT_FALSE(row.PushChar('a')) << "no key edits a caption";
    EXPECT_FALSE(row.OnEdit(NULL));

    CQelPGridCaptionRow empty;
    EXPECT_EQ(L"", empty.GetCaption());
    EXPECT_FALSE(empty.IsGroup());
}

TEST(GridCaptionRow, ArchiveIsTheRowRecordThenTheCaption) {
    CQelPGridCaptionRow source(L"标题", 8);
    source.Enable(FALSE);
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { source.WriteToArchive(ar); });
    // Without a workspace: five 32-bit values, then the wide caption (0xFF,
    // 0xFFFE, its count 2 and two characters).
    ASSERT_EQ(20u + 4u + 4u, bytes.size());
    EXPECT_EQ((std::vector<BYTE>{0xFF, 0xFE, 0xFF, 2, 0x07, 0x68, 0x98, 0x98}),
              std::vector<BYTE>(bytes.begin() + 20, bytes.end()));

    std::unique_ptr<CQelPGridCaptionRow> back = RoundTrip<CQelPGridCaptionRow>(source);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(L"标题", back->GetCaption());
    EXPECT_FALSE(back->IsEnabled());
    EXPECT_EQ(8u, back->GetData());
    EXPECT_FALSE(back->IsGroup());

    CQelPGridCaptionRow target;
    LoadBytes(bytes, [&](CArchive& ar) { target.ReadFromArchive(ar, TRUE); });
    EXPECT_EQ(L"", target.GetCaption());
    EXPECT_EQ(CArchiveException::endOfFile, ReadCut(bytes, 2, [&](CArchive& ar) { target.ReadFromArchive(ar); }));
    EXPECT_EQ(L"", target.GetCaption());
    EXPECT_TRUE(target.IsEnabled());
}

}  // namespace
