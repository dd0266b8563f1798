// The library's property sheet: looks and their header heights, a modal
// sheet of library pages ended by a posted command, button placement, the
// page header band, the wizard's swallowed double click and a wizard page
// that sends Next to another page by its template id while an effect is set.
#include <afxdlgs.h>

#include <algorithm>
#include <gtest/gtest.h>

#include "CQelPGlobalUtils.h"
#include "CQelPPropertySheet.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "MessagePump.h"
#include "QelGlobalData.h"

namespace {

enum { IDC_FIELD = 1001, IDC_LABEL = 1002 };
const UINT_PTR kSafetyTimer = 78;

class TestPage : public CQelPPropertyPage {
public:
    explicit TestPage(const wchar_t* caption) : tmpl_(caption, 160, 90, WS_CHILD | DS_CONTROL) {
        tmpl_.Add(L"Edit", IDC_FIELD, L"", WS_BORDER | WS_TABSTOP, 10, 10, 80, 14);
        tmpl_.Add(L"Static", IDC_LABEL, L"label", 0, 10, 40, 80, 10);
        ConstructIndirect(tmpl_.get(), caption);
    }
    LRESULT nextAnswer = 0;
    int activations = 0;
    BOOL OnSetActive() override {
        activations++;
        return CQelPPropertyPage::OnSetActive();
    }
    LRESULT OnWizardNext() override { return nextAnswer; }
    CRect ChildRect(UINT id) {
        CRect r;
        GetDlgItem(id)->GetWindowRect(&r);
        ScreenToClient(&r);
        return r;
    }

private:
    DialogTemplate tmpl_;
};

// A sheet that posts its commands once it is up and ends itself after a
// while so that a fault fails instead of hanging.
class ScriptedSheet : public CQelPPropertySheet {
public:
    explicit ScriptedSheet(const wchar_t* caption) : CQelPPropertySheet(caption) {}
    std::vector<UINT> commands;
    BOOL OnInitDialog() override {
        BOOL b = CQelPPropertySheet::OnInitDialog();
        for (UINT id : commands) PostMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        SetTimer(kSafetyTimer, 5000, NULL);
        return b;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_TIMER && wParam == kSafetyTimer) {
            EndDialog(-2);
            return 0;
        }
        return CQelPPropertySheet::WindowProc(message, wParam, lParam);
    }
};

TEST(QelPropertySheetTest, SetLookFlagsAndStackedTabs) {
    struct Case {
        int look;
        bool wizard;
        bool stacked;
    } cases[] = {{0, false, true}, {2, false, false}, {4, false, false}, {5, true, false}, {6, true, false}};
    for (const Case& c : cases) {
        CQelPPropertySheet sheet(L"s");
        sheet.SetLook(c.look);
        EXPECT_EQ(c.wizard, (sheet.m_psh.dwFlags & PSH_WIZARD) != 0) << c.look;
        EXPECT_EQ(c.stacked, sheet.IsStackedTabs() != FALSE) << c.look;
        EXPECT_EQ(c.look == 2 || c.look == 4 ? 100 : 0, sheet.GetNavigationWidth()) << c.look;
    }
}

TEST(QelPropertySheetTest, HeaderHeightOfLookSix) {
    DisplayRecordScope state;
    {
        CQelPPropertySheet sheet(L"s");
        sheet.SetLook(6, 100, TRUE, TRUE);
        EXPECT_EQ(g_QelGlobalData.nTextHeightHorz * 3 / 2, sheet.HeaderHeight);
        EXPECT_NE(nullptr, sheet.Impl.ExcludedIds.Find(ID_WIZBACK));
    }
    g_QelGlobalData.bDpiScaling = FALSE;
    g_QelGlobalData.dblDpiScale = 1.0;
    {
        CQelPPropertySheet sheet(L"s");
        sheet.SetLook(6, 100, TRUE, FALSE);
        EXPECT_EQ(37, sheet.HeaderHeight);  // 25 x 25 images
    }
    g_QelGlobalData.bDpiScaling = TRUE;
    g_QelGlobalData.dblDpiScale = 1.25;
    g_QelGlobalData.nBitsPerPixel = 32;
    g_QelGlobalData.bIsHighContrastBlack = g_QelGlobalData.bIsHighContrastWhite = FALSE;
    {
        CQelPPropertySheet sheet(L"s");
        sheet.SetLook(6, 100, TRUE, FALSE);
        EXPECT_EQ(60, sheet.HeaderHeight);  // 32 x 32 scaled by 1.25
    }
    g_QelGlobalData.nBitsPerPixel = 8;
    {
        CQelPPropertySheet sheet(L"s");
        sheet.SetLook(6, 100, TRUE, FALSE);
        EXPECT_EQ(46, sheet.HeaderHeight);  // 25 x 25 scaled by 1.25
    }
}

TEST(QelPropertySheetTest, ModalSheetOfLibraryPagesEndsByPostedCommand) {
    TestPage p0(L"One"), p1(L"Two");
    ScriptedSheet sheet(L"Sheet");
    sheet.EnableThemedDrawing(TRUE);
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    EXPECT_TRUE(p0.IsVisualManagerStyle());
    sheet.commands = {IDOK};
    EXPECT_EQ(IDOK, sheet.DoModal());
    EXPECT_EQ(1, p0.activations);
    EXPECT_TRUE(sheet.IsLayoutReady());
}

TEST(QelPropertySheetTest, RepositionButtonsEndsFiveFromTheCornerAndSkipsHiddenButtons) {
    for (bool noApply : {false, true}) {
        TestPage p0(L"One");
        CQelPPropertySheet sheet(L"Sheet");
        if (noApply) sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
        sheet.AddPage(&p0);
        ASSERT_TRUE(sheet.Create());
        // Help exists in the system's sheet but is hidden without PSH_HASHELP.
        CWnd* pHelp = sheet.GetDlgItem(IDHELP);
        CRect rectHelpBefore;
        if (pHelp != NULL) pHelp->GetWindowRect(&rectHelpBefore);
        int nHeight = sheet.RepositionButtons(FALSE);
        CRect rectClient;
        sheet.GetClientRect(&rectClient);
        UINT rightmost = noApply ? IDCANCEL : ID_APPLY_NOW;
        CRect rect;
        sheet.GetDlgItem(rightmost)->GetWindowRect(&rect);
        sheet.ScreenToClient(&rect);
        int m = g_QelGlobalUtils.ScaleByDPI(5);
        EXPECT_EQ(rectClient.right - m, rect.right) << noApply;
        EXPECT_EQ(rectClient.bottom - m, rect.bottom) << noApply;
        EXPECT_EQ(rect.Height(), nHeight);
        CRect rectOk;
        sheet.GetDlgItem(IDOK)->GetWindowRect(&rectOk);
        sheet.ScreenToClient(&rectOk);
        EXPECT_LT(rectOk.right, rect.left);
        if (pHelp != NULL) {
            CRect rectHelpAfter;
            pHelp->GetWindowRect(&rectHelpAfter);
            EXPECT_EQ(rectHelpBefore, rectHelpAfter);
        }
        sheet.DestroyWindow();
    }
}

TEST(QelPropertySheetTest, PageHeaderMovesChildrenDown) {
    for (int header : {30, 1}) {
        TestPage p0(L"One");
        TestPage reference(L"Ref");
        CPropertySheet plain(L"Plain");
        plain.AddPage(&reference);
        ASSERT_TRUE(plain.Create());
        CQelPPropertySheet sheet(L"Sheet");
        sheet.SetLook(2);
        sheet.PageHeaderHeight = header;
        sheet.AddPage(&p0);
        ASSERT_TRUE(sheet.Create());
        int expected = header > 1 ? header : 0;
        EXPECT_EQ(reference.ChildRect(IDC_FIELD).top + expected, p0.ChildRect(IDC_FIELD).top) << header;
        EXPECT_EQ(reference.ChildRect(IDC_LABEL).top + expected, p0.ChildRect(IDC_LABEL).top) << header;
        // The band of the tree look reaches the sheet's frame.
        CRect rectSheet;
        sheet.GetWindowRect(&rectSheet);
        p0.ScreenToClient(&rectSheet);
        EXPECT_EQ(rectSheet.right - ::GetSystemMetrics(SM_CXDLGFRAME), p0.HeaderRect.right) << header;
        EXPECT_EQ(header, p0.HeaderRect.Height()) << header;
        sheet.DestroyWindow();
        plain.DestroyWindow();
    }
}

TEST(QelPropertySheetTest, WizardSwallowsDoubleClickOnNextAndFollowsTemplateIdWithEffect) {
    TestPage p0(L"One"), p1(L"Two"), p2(L"Three");
    CQelPPropertySheet sheet(L"Wizard");
    sheet.SetLook(5);
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    sheet.AddPage(&p2);
    ASSERT_TRUE(sheet.Create());
    sheet.SendMessage(WM_COMMAND, MAKEWPARAM(ID_WIZNEXT, BN_DOUBLECLICKED), 0);
    FlushEvents();
    EXPECT_EQ(0, sheet.GetActiveIndex());

    sheet.SetPageTransitionEffect(2, 200);
    p0.nextAnswer = (LRESULT)p2.m_psp.pResource;  // the page's template, as the system names pages
    sheet.SendMessage(WM_COMMAND, MAKEWPARAM(ID_WIZNEXT, BN_CLICKED), 0);
    FlushEvents();
    EXPECT_EQ(2, sheet.GetActiveIndex());
    EXPECT_EQ(0, p1.activations);
    sheet.DestroyWindow();
}

}  // namespace

namespace {

TEST(QelPropertySheetTest, WizardHeaderAndSeparatorOutsideThemedDrawing) {
    TestPage p0(L"One"), p1(L"Two");
    CQelPPropertySheet sheet(L"Wizard");
    sheet.SetLook(6);  // simple back button: header of 1.5 text heights
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    ASSERT_TRUE(sheet.Create());
    ASSERT_GT(sheet.HeaderHeight, 0);
    CRect rectPage, rectClient;
    p0.GetWindowRect(&rectPage);
    sheet.ScreenToClient(&rectPage);
    sheet.GetClientRect(&rectClient);
    EXPECT_GE(rectPage.top, sheet.HeaderHeight);  // the page sits below the header band
    int y = rectPage.top + rectPage.bottom - sheet.HeaderHeight;
    DibCanvas canvas(rectClient.Width(), std::max((int)rectClient.Height(), y + 4), RGB(1, 2, 3));
    sheet.SendMessage(WM_ERASEBKGND, (WPARAM)canvas.dc(), 0);
    int x = rectClient.Width() / 2;
    EXPECT_EQ(g_QelGlobalData.clrBtnShadow, canvas.Pixel(x, y));
    EXPECT_EQ(g_QelGlobalData.clrBtnHilite, canvas.Pixel(x, y + 1));
    EXPECT_EQ(g_QelGlobalData.clrBtnShadow, canvas.Pixel(0, y));  // the full width outside themed drawing
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(x, y - 1));
    // The band: button face with its own separator below it.
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, canvas.Pixel(x, sheet.HeaderHeight / 2));
    EXPECT_EQ(g_QelGlobalData.clrBtnShadow, canvas.Pixel(x, sheet.HeaderHeight));
    EXPECT_EQ(g_QelGlobalData.clrBtnHilite, canvas.Pixel(x, sheet.HeaderHeight + 1));
    // The back button sits in the band and has lost its text.
    CWnd* pBack = sheet.GetDlgItem(ID_WIZBACK);
    ASSERT_NE(nullptr, pBack);
    EXPECT_EQ(sheet.BackButton.m_hWnd, pBack->m_hWnd);
    CRect rectBack;
    pBack->GetWindowRect(&rectBack);
    sheet.ScreenToClient(&rectBack);
    EXPECT_LE(rectBack.bottom, sheet.HeaderHeight);
    CString text;
    pBack->GetWindowText(text);
    EXPECT_TRUE(text.IsEmpty());
    sheet.DestroyWindow();
}

}  // namespace

namespace {

TEST(QelPropertySheetTest, AnimatedSwitchSnapshotsAndResizeCompletesIt) {
    struct Case {
        int effect;
        int snapshots;
    } cases[] = {{1, 3}, {5, 3}, {2, 2}, {4, 2}};
    for (const Case& c : cases) {
        TestPage p0(L"One"), p1(L"Two"), p2(L"Three");
        CQelPPropertySheet sheet(L"Sheet");
        sheet.EnableThemedDrawing(TRUE);
        sheet.AddPage(&p0);
        sheet.AddPage(&p1);
        sheet.AddPage(&p2);
        ASSERT_TRUE(sheet.Create());
        sheet.ShowWindow(SW_SHOW);
        sheet.SetPageTransitionEffect(c.effect, 5000);
        ASSERT_TRUE(sheet.SetActivePageAnimated(2)) << c.effect;
        EXPECT_TRUE(sheet.IsInTransition()) << c.effect;
        EXPECT_EQ(2, sheet.PendingPage) << c.effect;
        EXPECT_EQ(c.snapshots, sheet.GetSnapshots().GetCount()) << c.effect;
        // A resize ends the switch at once on the pending page.
        sheet.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 300));
        EXPECT_FALSE(sheet.IsInTransition()) << c.effect;
        EXPECT_EQ(-1, sheet.PendingPage) << c.effect;
        EXPECT_EQ(2, sheet.GetActiveIndex()) << c.effect;
        EXPECT_TRUE(p2.IsWindowVisible()) << c.effect;
        sheet.DestroyWindow();
    }
}

TEST(QelPropertySheetTest, WizardAnimatesOnlyWithAnimationSupport) {
    int saved = CQelPAnimationManager::SetAnimationSupport(0);
    TestPage p0(L"One"), p1(L"Two");
    CQelPPropertySheet sheet(L"Wizard");
    sheet.SetLook(5);
    sheet.EnableThemedDrawing(TRUE);
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    ASSERT_TRUE(sheet.Create());
    sheet.SetPageTransitionEffect(2, 5000);
    sheet.SetActivePageAnimated(1);
    EXPECT_FALSE(sheet.IsInTransition());  // switched at once
    EXPECT_EQ(1, sheet.GetActiveIndex());
    sheet.DestroyWindow();
    CQelPAnimationManager::SetAnimationSupport(saved);
}

}  // namespace
