// Dialog initialisation data: the list and combo box strings a dialog's
// RT_DLGINIT resource (DialogInit.rc) or an in-memory block gives its
// controls before the data exchange runs, and what a corrupt block does.
#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "AfxBoxRecorder.h"
#include "DialogTemplate.h"

namespace {

enum { IDD_INIT = 4200, IDD_BAD_INIT = 4201, IDC_INIT_COMBO = 1101, IDC_LIST = 1102, IDC_COMBO_EX = 1104 };

std::vector<CString> Items(HWND hCtrl, UINT getCount, UINT getText) {
    std::vector<CString> out;
    int n = (int)::SendMessageW(hCtrl, getCount, 0, 0);
    for (int i = 0; i < n; ++i) {
        wchar_t buf[64] = {};
        ::SendMessageW(hCtrl, getText, i, (LPARAM)buf);
        out.push_back(buf);
    }
    return out;
}

// Records what the controls hold when the data exchange runs and picks the
// combo entry by its text there.
class InitDlg : public CDialog {
public:
    using CDialog::CDialog;
    std::vector<CString> comboAtExchange, listAtExchange;
    CString choice = L"\x9632\x706B\x5899";  // 防火墙
    int initCalls = 0;
    std::function<void(InitDlg&)> afterInit;

    BOOL OnInitDialog() override {
        initCalls++;
        BOOL b = CDialog::OnInitDialog();
        if (afterInit) afterInit(*this);
        return b;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        if (!pDX->m_bSaveAndValidate) {
            comboAtExchange = Items(::GetDlgItem(m_hWnd, IDC_INIT_COMBO), CB_GETCOUNT, CB_GETLBTEXT);
            listAtExchange = Items(::GetDlgItem(m_hWnd, IDC_LIST), LB_GETCOUNT, LB_GETTEXT);
        }
        DDX_CBString(pDX, IDC_INIT_COMBO, choice);
    }
};

TEST(CDialogInitData, ResourceFillsCombosAndListsBeforeTheExchange) {
    InitDlg dlg(IDD_INIT);
    CString selected;
    dlg.afterInit = [&](InitDlg& d) {
        d.GetDlgItemText(IDC_INIT_COMBO, selected);
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(dlg.comboAtExchange.size(), 2u);
    EXPECT_STREQ(dlg.comboAtExchange[0], L"alpha");
    EXPECT_STREQ(dlg.comboAtExchange[1], L"\x9632\x706B\x5899") << "ANSI text through code page 936";
    ASSERT_EQ(dlg.listAtExchange.size(), 2u) << "the OLE control record between them is passed over";
    EXPECT_STREQ(dlg.listAtExchange[0], L"one");
    EXPECT_STREQ(dlg.listAtExchange[1], L"two");
    EXPECT_STREQ(selected, L"\x9632\x706B\x5899") << "DDX_CBString chose among the strings";
}

TEST(CDialogInitData, DataRunningPastTheResourceEndsTheDialog) {
    InitDlg dlg(IDD_BAD_INIT);
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_EQ(dlg.initCalls, 1);
    EXPECT_TRUE(dlg.comboAtExchange.empty()) << "no data exchange after failed initialisation data";
}

TEST(CDialogInitData, ModalLoopAndModelessDialogOfTheResource) {
    // The user picks the second string and presses OK inside the modal loop;
    // the exchange brings the choice back.
    InitDlg dlg(IDD_INIT);
    dlg.choice = L"alpha";
    dlg.afterInit = [](InitDlg& d) {
        d.SendDlgItemMessage(IDC_INIT_COMBO, CB_SETCURSEL, 1);
        d.PostMessage(WM_COMMAND, IDOK);
    };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.initCalls, 1);
    EXPECT_STREQ(dlg.choice, L"\x9632\x706B\x5899");

    InitDlg modeless;
    ASSERT_TRUE(modeless.Create(IDD_INIT, NULL));
    EXPECT_EQ(modeless.initCalls, 1);
    EXPECT_EQ(modeless.SendDlgItemMessage(IDC_INIT_COMBO, CB_GETCOUNT), 2);
    EXPECT_EQ(modeless.SendDlgItemMessage(IDC_LIST, LB_GETCOUNT), 2);
    modeless.DestroyWindow();
}

// A deliberate sound change: a dialog whose first data exchange fails does not
// run on with control objects bound to nothing; it reports the failure once
// and DoModal answers -1.
TEST(CDialogInitData, ExchangeWithAControlTheTemplateLacksEndsTheDialog) {
    class MissingControlDlg : public CDialog {
    public:
        using CDialog::CDialog;
        CWnd missing;
        int shownAfterInit = 0;
        BOOL OnInitDialog() override {
            BOOL b = CDialog::OnInitDialog();
            shownAfterInit += b;
            return b;
        }

    protected:
        void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 999, missing); }
    };
    MissingControlDlg dlg(IDD_INIT);
    {
        AfxBoxRecorder boxes;
        EXPECT_EQ(dlg.DoModal(), -1);
        EXPECT_EQ(boxes.count(), 1) << "the failure is reported once";
    }
    EXPECT_EQ(dlg.shownAfterInit, 0);
    EXPECT_EQ(dlg.missing.m_hWnd, (HWND)NULL);
}

TEST(CDialogInitData, ExecuteDlgInitByName) {
    // On a window made from an in-memory template: the resource is found by
    // name; a name without data is nothing to do.
    DialogTemplate t(L"by name", 160, 90);
    t.Add(L"ComboBox", IDC_INIT_COMBO, L"", CBS_DROPDOWNLIST | WS_VSCROLL, 5, 5, 80, 60);
    t.Add(L"ListBox", IDC_LIST, L"", WS_BORDER, 5, 25, 80, 40);
    CDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    HWND hCombo = ::GetDlgItem(dlg.m_hWnd, IDC_INIT_COMBO);
    EXPECT_TRUE(dlg.ExecuteDlgInit(MAKEINTRESOURCE(54321)));
    EXPECT_EQ(::SendMessageW(hCombo, CB_GETCOUNT, 0, 0), 0);
    EXPECT_TRUE(dlg.ExecuteDlgInit(MAKEINTRESOURCE(IDD_INIT)));
    EXPECT_EQ(::SendMessageW(hCombo, CB_GETCOUNT, 0, 0), 2);
    EXPECT_FALSE(dlg.ExecuteDlgInit(MAKEINTRESOURCE(IDD_BAD_INIT)));
    EXPECT_EQ(::SendMessageW(hCombo, CB_GETCOUNT, 0, 0), 3) << "records before the corrupt one still ran";
    dlg.DestroyWindow();
}

TEST(CDialogInitData, InMemoryBlockOfAModalDialog) {
    // InitModalIndirect's initialisation data (no size known: it ends at its
    // zero id) takes the place of a resource.
    // An extended combo box takes its strings as inserted items at the end.
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_USEREX_CLASSES};
    ASSERT_TRUE(::InitCommonControlsEx(&icc));
    DialogTemplate t(L"in memory", 160, 90);
    t.Add(L"ComboBox", IDC_INIT_COMBO, L"", CBS_DROPDOWNLIST | WS_VSCROLL, 5, 5, 80, 60);
    t.Add(L"ListBox", IDC_LIST, L"", WS_BORDER, 5, 25, 80, 40);
    t.Add(WC_COMBOBOXEXW, IDC_COMBO_EX, L"", CBS_DROPDOWNLIST, 90, 5, 60, 60);
    const WORD good[] = {IDC_INIT_COMBO,
                         0x0403,
                         4,
                         0,
                         0x6F67,
                         0x0021,  // "go!"
                         IDC_COMBO_EX,
                         0x1234,
                         4,
                         0,
                         0x7865,
                         0x0031,  // "ex1"
                         IDC_COMBO_EX,
                         0x1234,
                         4,
                         0,
                         0x7865,
                         0x0032,  // "ex2"
                         0};
    InitDlg dlg;
    dlg.choice = L"go!";
    std::vector<CString> extended;
    ASSERT_TRUE(dlg.InitModalIndirect(t.get(), NULL, (void*)good));
    dlg.afterInit = [&](InitDlg& d) {
        extended = Items(::GetDlgItem(d.m_hWnd, IDC_COMBO_EX), CB_GETCOUNT, CB_GETLBTEXT);
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(dlg.comboAtExchange.size(), 1u);
    EXPECT_STREQ(dlg.comboAtExchange[0], L"go!");
    EXPECT_TRUE(dlg.listAtExchange.empty());
    ASSERT_EQ(extended.size(), 2u);
    EXPECT_STREQ(extended[0], L"ex1");
    EXPECT_STREQ(extended[1], L"ex2");
}

}  // namespace
