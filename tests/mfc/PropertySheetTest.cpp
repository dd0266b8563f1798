// Property sheets: modal and modeless sheets of in-memory pages, pages made
// on first activation, pages added before and after the window exists,
// bounds-checked access, the page notifications (refused activation, failed
// validation, apply, wizard Next/Back to a page by template id, finish), a
// child sheet, stacked tabs and the modal result of posted commands.
#include <afxdlgs.h>

#include <gtest/gtest.h>
#include <vector>

#include "DialogTemplate.h"
#include "MessagePump.h"

namespace {

enum { IDC_FIELD = 1001 };
const UINT_PTR kSheetSafetyTimer = 77;

// A page of a template in memory that records what the sheet told it.
class TestPage : public CPropertyPage {
public:
    explicit TestPage(const wchar_t* caption) : tmpl_(caption, 160, 90, WS_CHILD | DS_CONTROL) {
        tmpl_.Add(L"Edit", IDC_FIELD, L"", WS_BORDER | WS_TABSTOP, 10, 10, 80, 14);
        ConstructIndirect(tmpl_.get(), caption);
    }
    int inits = 0, creates = 0, setActive = 0, killActive = 0, applied = 0, resets = 0;
    BOOL refuseActivation = FALSE;
    BOOL failValidation = FALSE;
    LRESULT nextAnswer = 0;
    LRESULT backAnswer = 0;
    BOOL finished = FALSE;

    BOOL OnInitDialog() override {
        inits++;
        return CPropertyPage::OnInitDialog();
    }
    BOOL OnSetActive() override {
        setActive++;
        if (refuseActivation) return FALSE;
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override {
        killActive++;
        return failValidation ? FALSE : CPropertyPage::OnKillActive();
    }
    BOOL OnApply() override {
        applied++;
        return CPropertyPage::OnApply();
    }
    void OnReset() override { resets++; }
    LRESULT OnWizardNext() override { return nextAnswer; }
    LRESULT OnWizardBack() override { return backAnswer; }
    BOOL OnWizardFinish() override {
        finished = TRUE;
        return TRUE;
    }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs) {
        creates++;
        return CPropertyPage::OnCreate(lpcs);
    }
    DECLARE_MESSAGE_MAP()

private:
    DialogTemplate tmpl_;
};

BEGIN_MESSAGE_MAP(TestPage, CPropertyPage)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// A sheet that runs a script of posted steps once its window is up.
class ScriptedSheet : public CPropertySheet {
public:
    explicit ScriptedSheet(const wchar_t* caption) : CPropertySheet(caption) {}
    std::vector<std::pair<UINT, UINT>> commands;  // WM_COMMAND ids, posted in order with their code
    int initDialogs = 0;
    BOOL OnInitDialog() override {
        initDialogs++;
        BOOL b = CPropertySheet::OnInitDialog();
        for (auto& c : commands) PostMessage(WM_COMMAND, MAKEWPARAM(c.first, c.second), 0);
        SetTimer(kSheetSafetyTimer, 5000, NULL);  // a sheet that does not end fails instead of hanging
        return b;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_TIMER && wParam == kSheetSafetyTimer) {
            EndDialog(-2);
            return 0;
        }
        return CPropertySheet::WindowProc(message, wParam, lParam);
    }
};

TEST(PropertySheetTest, ModalSheetCreatesPagesOnFirstActivationAndEndsByPostedOk) {
    TestPage p0(L"One"), p1(L"Two");
    ScriptedSheet sheet(L"Sheet");
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    sheet.commands = {{IDOK, BN_CLICKED}};
    EXPECT_EQ(IDOK, sheet.DoModal());
    EXPECT_EQ(1, sheet.initDialogs);
    EXPECT_EQ(1, p0.creates);  // the hook attached the page before WM_CREATE
    EXPECT_EQ(1, p0.inits);
    EXPECT_EQ(1, p0.applied);
    EXPECT_EQ(0, p1.inits);  // never shown, never made
    EXPECT_EQ(0, p1.applied);
    EXPECT_EQ(NULL, sheet.m_hWnd);
}

TEST(PropertySheetTest, ModalSheetEndsByPostedCancelWithReset) {
    TestPage p0(L"One");
    ScriptedSheet sheet(L"Sheet");
    sheet.AddPage(&p0);
    sheet.commands = {{IDCANCEL, BN_CLICKED}};
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
    EXPECT_EQ(1, p0.resets);
    EXPECT_EQ(0, p0.applied);
}

TEST(PropertySheetTest, ModelessSheetPagesBeforeAndAfterCreation) {
    TestPage p0(L"One"), p1(L"Two"), p2(L"Three");
    CPropertySheet sheet(L"Sheet", NULL, 1);
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    EXPECT_EQ(1, sheet.GetActiveIndex());  // before the window: the start page
    ASSERT_TRUE(sheet.Create());
    EXPECT_EQ(1, sheet.GetActiveIndex());
    EXPECT_EQ(&p1, sheet.GetActivePage());
    EXPECT_NE(nullptr, p1.m_hWnd);
    EXPECT_EQ(nullptr, p0.m_hWnd);
    EXPECT_EQ(&sheet, p1.GetParentSheet());

    sheet.AddPage(&p2);
    EXPECT_EQ(3, sheet.GetPageCount());
    EXPECT_EQ(2, sheet.GetPageIndex(&p2));
    EXPECT_TRUE(sheet.SetActivePage(&p2));
    EXPECT_EQ(2, sheet.GetActiveIndex());
    EXPECT_EQ(1, p2.inits);
    EXPECT_EQ(1, p1.killActive);

    sheet.RemovePage(0);
    EXPECT_EQ(2, sheet.GetPageCount());
    EXPECT_EQ(&p2, sheet.GetPage(1));
    EXPECT_EQ(-1, sheet.GetPageIndex(&p0));
    ASSERT_NE(nullptr, sheet.GetTabControl());
    EXPECT_EQ(2, sheet.GetTabControl()->GetItemCount());
    sheet.DestroyWindow();
}

TEST(PropertySheetTest, PageAccessIsBoundsChecked) {
    TestPage p0(L"One");
    CPropertySheet sheet(L"Sheet");
    sheet.AddPage(&p0);
    const int bad[] = {-1, 1, 100};
    for (int i : bad) {
        bool thrown = false;
        try {
            sheet.GetPage(i);
        } catch (CInvalidArgException* e) {
            thrown = true;
            e->Delete();
        }
        EXPECT_TRUE(thrown) << i;
        EXPECT_FALSE(sheet.SetActivePage(i)) << i;
    }
    EXPECT_EQ(&p0, sheet.GetPage(0));
}

TEST(PropertySheetTest, RefusedActivationAndFailedValidationKeepThePage) {
    TestPage p0(L"One"), p1(L"Two"), p2(L"Three");
    CPropertySheet sheet(L"Sheet");
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    sheet.AddPage(&p2);
    ASSERT_TRUE(sheet.Create());
    p0.failValidation = TRUE;
    sheet.SetActivePage(2);
    EXPECT_EQ(0, sheet.GetActiveIndex());
    EXPECT_EQ(0, p2.inits);
    p0.failValidation = FALSE;

    // A page that refuses is passed over: the system goes on to the next.
    p1.refuseActivation = TRUE;
    sheet.SetActivePage(1);
    EXPECT_GE(p1.setActive, 1);
    EXPECT_NE(1, sheet.GetActiveIndex());
    EXPECT_NE(&p1, sheet.GetActivePage());
    sheet.DestroyWindow();
}

TEST(PropertySheetTest, WizardNextToTemplateIdBackAndFinish) {
    TestPage p0(L"One"), p1(L"Two"), p2(L"Three");
    // A page of a template in memory is named by its template's address.
    p0.nextAnswer = (LRESULT)p2.m_psp.pResource;  // skip page 1
    ScriptedSheet sheet(L"Wizard");
    sheet.SetWizardMode();
    EXPECT_TRUE(sheet.IsWizard());
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    sheet.AddPage(&p2);
    ASSERT_TRUE(sheet.Create());
    sheet.SetWizardButtons(PSWIZB_NEXT);
    sheet.SendMessage(PSM_PRESSBUTTON, PSBTN_NEXT, 0);
    FlushEvents();
    EXPECT_EQ(2, sheet.GetActiveIndex());
    EXPECT_EQ(0, p1.inits);
    p2.backAnswer = -1;  // stay
    sheet.SendMessage(PSM_PRESSBUTTON, PSBTN_BACK, 0);
    EXPECT_EQ(2, sheet.GetActiveIndex());
    p2.backAnswer = 0;
    sheet.SendMessage(PSM_PRESSBUTTON, PSBTN_BACK, 0);
    EXPECT_EQ(1, sheet.GetActiveIndex());
    sheet.SetFinishText(L"Done");
    sheet.SendMessage(PSM_PRESSBUTTON, PSBTN_FINISH, 0);
    EXPECT_TRUE(p1.finished);
    sheet.DestroyWindow();
}

TEST(PropertySheetTest, ChildSheetGetsChildStyleFromThePreCreateCallback) {
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"host", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, NULL, NULL));
    TestPage p0(L"One");
    CPropertySheet sheet(L"");
    sheet.AddPage(&p0);
    ASSERT_TRUE(sheet.Create(&host, WS_CHILD | WS_VISIBLE, WS_EX_CONTROLPARENT));
    EXPECT_TRUE(sheet.GetStyle() & WS_CHILD);
    EXPECT_FALSE(sheet.GetStyle() & (WS_POPUP | WS_CAPTION));
    EXPECT_TRUE(sheet.GetExStyle() & WS_EX_CONTROLPARENT);
    EXPECT_EQ(host.m_hWnd, ::GetParent(sheet.m_hWnd));
    EXPECT_NE(nullptr, p0.m_hWnd);
    sheet.DestroyWindow();
    host.DestroyWindow();
}

TEST(PropertySheetTest, StackedTabsCanBeTurnedOff) {
    for (BOOL stacked : {TRUE, FALSE}) {
        TestPage p0(L"One");
        CPropertySheet sheet(L"Sheet");
        sheet.EnableStackedTabs(stacked);
        sheet.AddPage(&p0);
        ASSERT_TRUE(sheet.Create());
        EXPECT_EQ(stacked != FALSE, (sheet.GetTabControl()->GetStyle() & TCS_MULTILINE) != 0);
        sheet.DestroyWindow();
    }
}

}  // namespace
