// Data exchange of radio groups, combo box indexes and signed and unsigned
// numbers with range checks: values into the controls, entries back, and the
// class library's prompt for each entry that does not fit.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "DialogTemplate.h"

namespace {

enum { IDC_R0 = 1201, IDC_R1, IDC_R2, IDC_AFTER, IDC_COMBO, IDC_INT, IDC_LONG, IDC_DWORD };

std::vector<CString> g_boxes;
int RecordBox(HWND, LPCTSTR text, LPCTSTR, UINT) {
    g_boxes.push_back(text);
    return IDOK;
}

class ExchangeDlg : public CDialog {
public:
    int radio = 2;
    int comboIndex = 1;
    int number = 5;
    long signedValue = -7;
    DWORD unsignedValue = 4000000000u;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Radio(pDX, IDC_R0, radio);
        DDX_CBIndex(pDX, IDC_COMBO, comboIndex);
        DDX_Text(pDX, IDC_INT, number);
        DDV_MinMaxInt(pDX, number, 1, 10);
        DDX_Text(pDX, IDC_LONG, signedValue);
        DDX_Text(pDX, IDC_DWORD, unsignedValue);
    }
};

DialogTemplate MakeTemplate() {
    DialogTemplate t(L"exchange", 200, 140);
    t.Add(L"Button", IDC_R0, L"zero", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 5, 5, 60, 12);
    t.Add(L"Button", IDC_R1, L"one", BS_AUTORADIOBUTTON, 5, 18, 60, 12);
    t.Add(L"Button", IDC_R2, L"two", BS_AUTORADIOBUTTON, 5, 31, 60, 12);
    t.Add(L"Button", IDC_AFTER, L"not in the group", BS_AUTORADIOBUTTON | WS_GROUP, 5, 44, 60, 12);
    t.Add(L"ComboBox", IDC_COMBO, L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 80, 5, 80, 60);
    t.Add(L"Edit", IDC_INT, L"", WS_BORDER | WS_TABSTOP, 80, 25, 60, 12);
    t.Add(L"Edit", IDC_LONG, L"", WS_BORDER | WS_TABSTOP, 80, 40, 60, 12);
    t.Add(L"Edit", IDC_DWORD, L"", WS_BORDER | WS_TABSTOP, 80, 55, 60, 12);
    return t;
}

struct ExchangeFixture : ::testing::Test {
    AFX_MESSAGEBOX_HOOK old = AfxSetMessageBoxHook(RecordBox);
    DialogTemplate t = MakeTemplate();
    ExchangeDlg dlg;
    void SetUp() override {
        g_boxes.clear();
        ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    }
    void TearDown() override {
        dlg.DestroyWindow();
        AfxSetMessageBoxHook(old);
    }
    void Check(int id, bool on) { dlg.CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED); }
};

TEST_F(ExchangeFixture, ValuesGoIntoTheControls) {
    // OnInitDialog ran the exchange into the controls.
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_R0), 0u);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_R2), 1u);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_AFTER), 0u);
    EXPECT_EQ(dlg.SendDlgItemMessage(IDC_COMBO, CB_GETCURSEL), CB_ERR) << "the combo has no items yet";
    CString text;
    dlg.GetDlgItemText(IDC_INT, text);
    EXPECT_STREQ(text, L"5");
    dlg.GetDlgItemText(IDC_LONG, text);
    EXPECT_STREQ(text, L"-7");
    dlg.GetDlgItemText(IDC_DWORD, text);
    EXPECT_STREQ(text, L"4000000000");
    // Index 1 once the combo has items; radio -1 clears the group only.
    for (const wchar_t* s : {L"a", L"b", L"c"}) dlg.SendDlgItemMessage(IDC_COMBO, CB_ADDSTRING, 0, (LPARAM)s);
    Check(IDC_AFTER, true);
    dlg.radio = -1;
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    EXPECT_EQ(dlg.SendDlgItemMessage(IDC_COMBO, CB_GETCURSEL), 1);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_R2), 0u);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_AFTER), 1u) << "the next group is not touched";
}

TEST_F(ExchangeFixture, EntriesComeBack) {
    for (const wchar_t* s : {L"a", L"b", L"c"}) dlg.SendDlgItemMessage(IDC_COMBO, CB_ADDSTRING, 0, (LPARAM)s);
    const struct {
        int checked;  // radio to check, -1 none
        int comboSel;
        const wchar_t *number, *signedText, *unsignedText;
        int radio, comboIndex, value;
        long signedValue;
        DWORD unsignedValue;
    } cases[] = {
        {0, 2, L"1", L"-2147483648", L"0", 0, 2, 1, LONG_MIN, 0},
        {1, -1, L" 10 ", L"+12", L"4294967295", 1, -1, 10, 12, 4294967295u},
        {-1, 0, L"7", L"0", L"17", -1, 0, 7, 0, 17},
    };
    for (const auto& c : cases) {
        for (int id : {IDC_R0, IDC_R1, IDC_R2}) Check(id, id - IDC_R0 == c.checked);
        dlg.SendDlgItemMessage(IDC_COMBO, CB_SETCURSEL, (WPARAM)c.comboSel);
        dlg.SetDlgItemText(IDC_INT, c.number);
        dlg.SetDlgItemText(IDC_LONG, c.signedText);
        dlg.SetDlgItemText(IDC_DWORD, c.unsignedText);
        ASSERT_TRUE(dlg.UpdateData(TRUE)) << CStringA(c.number).GetString();
        EXPECT_EQ(dlg.radio, c.radio);
        EXPECT_EQ(dlg.comboIndex, c.comboIndex);
        EXPECT_EQ(dlg.number, c.value);
        EXPECT_EQ(dlg.signedValue, c.signedValue);
        EXPECT_EQ(dlg.unsignedValue, c.unsignedValue);
    }
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(ExchangeFixture, EntriesThatDoNotFitShowTheirPrompt) {
    const wchar_t kInt[] = L"\x8BF7\x8F93\x5165\x4E00\x4E2A\x6574\x6570\x3002";         // 请输入一个整数。
    const wchar_t kUInt[] = L"\x8BF7\x8F93\x5165\x4E00\x4E2A\x6B63\x6574\x6570\x3002";  // 请输入一个正整数。
    // 请输入一个介于 1 和 10 之间的整数。
    const wchar_t kRange[] =
        L"\x8BF7\x8F93\x5165\x4E00\x4E2A\x4ECB\x4E8E 1 \x548C 10 \x4E4B\x95F4\x7684\x6574\x6570\x3002";
    const struct {
        const wchar_t *number, *signedText, *unsignedText;
        const wchar_t* prompt;
        int focus;
    } cases[] = {
        {L"11", L"0", L"0", kRange, IDC_INT},  {L"0", L"0", L"0", kRange, IDC_INT},
        {L"x", L"0", L"0", kInt, IDC_INT},     {L"3", L"2147483648", L"0", kInt, IDC_LONG},
        {L"3", L"1", L"-1", kUInt, IDC_DWORD}, {L"3", L"1", L"4294967296", kUInt, IDC_DWORD},
    };
    dlg.ShowWindow(SW_SHOW);
    for (const auto& c : cases) {
        g_boxes.clear();
        dlg.SetDlgItemText(IDC_INT, c.number);
        dlg.SetDlgItemText(IDC_LONG, c.signedText);
        dlg.SetDlgItemText(IDC_DWORD, c.unsignedText);
        EXPECT_FALSE(dlg.UpdateData(TRUE)) << CStringA(c.number).GetString();
        ASSERT_EQ(g_boxes.size(), 1u);
        EXPECT_STREQ(g_boxes[0], c.prompt);
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(dlg.m_hWnd, c.focus)) << "the focus goes to the entry";
    }
    dlg.ShowWindow(SW_HIDE);
}

}  // namespace
