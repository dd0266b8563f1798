// The library's property sheet: looks and their header heights, a modal
// sheet of library pages ended by a posted command, button placement, the
// page header band, the wizard's swallowed double click and a wizard page
// that sends Next to another page by its template id while an effect is set.
#include <afxdlgs.h>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "CQelPFrameCaptionButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPPropertySheet.h"
#include "CQelPToolBarImages.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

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
    } cases[] = {{0, false, true}, {1, false, false}, {2, false, false}, {3, false, false}, {4, false, false},
                 {5, true, false}, {6, true, false},  {7, false, false}, {8, false, false}};
    for (const Case& c : cases) {
        CQelPPropertySheet sheet(L"s");
        sheet.SetLook(c.look);
        EXPECT_EQ(c.wizard, (sheet.m_psh.dwFlags & PSH_WIZARD) != 0) << c.look;
        EXPECT_EQ(c.stacked, sheet.IsStackedTabs() != FALSE) << c.look;
        // The outlook bar, the tree and the list stand beside the pages.
        EXPECT_EQ(c.look == 1 || c.look == 2 || c.look == 4 ? 100 : 0, sheet.GetNavigationWidth()) << c.look;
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
        EXPECT_EQ(g_QelGlobalData.clrBtnFace, sheet.ArrowImages.GetTransparentColor()) << "arrows keyed on the face";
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
        ASSERT_NE(nullptr, pHelp) << "the system's sheet template has its Help button";
        CRect rectHelpBefore;
        pHelp->GetWindowRect(&rectHelpBefore);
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
        CRect rectHelpAfter;
        pHelp->GetWindowRect(&rectHelpAfter);
        EXPECT_EQ(rectHelpBefore, rectHelpAfter) << "a Help button without PSH_HASHELP stays where it is";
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

// A page that erases itself in its own colour.
class ColouredPage : public TestPage {
public:
    ColouredPage(const wchar_t* caption, COLORREF colour) : TestPage(caption), colour_(colour) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_ERASEBKGND) {
            CRect rect;
            GetClientRect(&rect);
            HBRUSH hBrush = ::CreateSolidBrush(colour_);
            ::FillRect((HDC)wParam, &rect, hBrush);
            ::DeleteObject(hBrush);
            return TRUE;
        }
        return TestPage::WindowProc(message, wParam, lParam);
    }

private:
    COLORREF colour_;
};

// A backward switch runs from the leaving page to the arriving one, as a
// forward switch does: its first frame shows the leaving page, for every
// effect.
TEST(QelPropertySheetTest, ABackwardAnimatedSwitchStartsOnTheLeavingPage) {
    const COLORREF kFirst = RGB(200, 0, 0), kMiddle = RGB(0, 0, 220), kLast = RGB(0, 160, 0);
    for (int effect : {1, 2, 3, 4}) {
        ColouredPage p0(L"One", kFirst), p1(L"Two", kMiddle), p2(L"Three", kLast);
        CQelPPropertySheet sheet(L"Sheet");
        sheet.EnableThemedDrawing(TRUE);
        sheet.AddPage(&p0);
        sheet.AddPage(&p1);
        sheet.AddPage(&p2);
        ASSERT_TRUE(sheet.Create());
        sheet.ShowWindow(SW_SHOW);
        sheet.SetActivePage(2);
        sheet.SetPageTransitionEffect(effect, 5000);
        ASSERT_TRUE(sheet.SetActivePageAnimated(0)) << effect;
        const CRect rectPage = sheet.GetPageRect();
        DibCanvas canvas(rectPage.Width(), rectPage.Height(), RGB(1, 2, 3));
        sheet.DrawTransition(&canvas.cdc(), TRUE);
        const CPoint pt(rectPage.Width() * 4 / 5, rectPage.Height() * 4 / 5);
        EXPECT_EQ(kLast, canvas.Pixel(pt.x, pt.y)) << "effect " << effect << ": the first frame is the leaving page";
        sheet.StopPageTransition(TRUE);
        EXPECT_EQ(0, sheet.GetActiveIndex()) << effect;
        sheet.DestroyWindow();
    }
}

// A page whose picture (WM_PRINT) is one colour.
class ColourPage : public TestPage {
public:
    ColourPage(const wchar_t* caption, COLORREF clr) : TestPage(caption), clr_(clr) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_PRINT) {
            CRect rect;
            GetClientRect(&rect);
            ::SetBkColor((HDC)wParam, clr_);
            ::ExtTextOutW((HDC)wParam, 0, 0, ETO_OPAQUE, &rect, NULL, 0, NULL);
            return 0;
        }
        return TestPage::WindowProc(message, wParam, lParam);
    }

private:
    COLORREF clr_;
};

// A switch to an earlier page starts from the page being left: the fully
// opaque picture at the start of a fading switch from page 2 to page 0 is
// page 2's.
TEST(QelPropertySheetTest, ABackwardSwitchStartsFromThePageBeingLeft) {
    const COLORREF kFirst = RGB(0, 0, 200), kLast = RGB(200, 0, 0);
    ColourPage p0(L"One", kFirst), p1(L"Two", RGB(0, 200, 0)), p2(L"Three", kLast);
    CQelPPropertySheet sheet(L"Sheet");
    sheet.EnableThemedDrawing(TRUE);
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    sheet.AddPage(&p2);
    ASSERT_TRUE(sheet.Create());
    sheet.ShowWindow(SW_SHOW);
    sheet.SetActivePage(2);
    sheet.SetPageTransitionEffect(4, 5000);  // fade: the two ends only
    ASSERT_TRUE(sheet.SetActivePageAnimated(0));
    ASSERT_TRUE(sheet.IsInTransition());
    const CQelPToolBarImages& shots = sheet.GetSnapshots();
    ASSERT_EQ(2, shots.GetCount());
    const CSize size = shots.GetImageSize();
    COLORREF colours[2];
    HDC hdc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(hdc, shots.GetImageWell());
    for (int i = 0; i < 2; i++) colours[i] = ::GetPixel(hdc, i * size.cx + size.cx / 2, size.cy / 2);
    ::SelectObject(hdc, old);
    ::DeleteDC(hdc);
    CArray<QelTransitionPart, const QelTransitionPart&> parts;
    sheet.GetTransitionParts(parts);
    ASSERT_EQ(2, parts.GetSize());
    const QelTransitionPart& shown = parts[0].alpha >= parts[1].alpha ? parts[0] : parts[1];
    ASSERT_TRUE(shown.iImage == 0 || shown.iImage == 1);
    EXPECT_EQ(kLast, colours[shown.iImage]) << "the opaque picture at the start is the page being left";
    EXPECT_EQ(kFirst, colours[1 - shown.iImage]);
    sheet.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 300));
    EXPECT_EQ(0, sheet.GetActiveIndex());
    sheet.DestroyWindow();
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

#include "CQelPStaticLayout.h"

namespace {

// A page whose edit grows with the page.
class AnchoredPage : public TestPage {
public:
    using TestPage::TestPage;
    BOOL OnInitDialog() override {
        BOOL b = TestPage::OnInitDialog();
        if (CQelPStaticLayout* pLayout = DYNAMIC_DOWNCAST(CQelPStaticLayout, Impl.Layout))
            anchored = pLayout->AddAnchor(IDC_FIELD, 0, 3);
        return b;
    }
    BOOL anchored = FALSE;
    CSize ClientSize() {
        CRect r;
        GetClientRect(&r);
        return r.Size();
    }
};

void Grow(CWnd& wnd, int dx, int dy) {
    CRect rect;
    wnd.GetWindowRect(&rect);
    wnd.SetWindowPos(NULL, 0, 0, rect.Width() + dx, rect.Height() + dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    FlushEvents();
}

// A page that notes, each time it is sized, whether it could lock its own
// window's updates (only one window of the screen can be locked at a time).
class LockProbePage : public TestPage {
public:
    using TestPage::TestPage;
    std::vector<bool> couldLock;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SIZE) {
            const BOOL bLocked = ::LockWindowUpdate(m_hWnd);
            couldLock.push_back(bLocked != FALSE);
            if (bLocked) ::LockWindowUpdate(NULL);
        }
        return TestPage::WindowProc(message, wParam, lParam);
    }
};

// A layout pass locks the sheet's window updates while the page area and the
// page move, and unlocks them afterwards.
TEST(QelPropertySheetTest, ALayoutPassLocksTheSheetsUpdatesWhileThePageMoves) {
    LockProbePage page(L"One");
    CQelPPropertySheet sheet(L"Sheet");
    sheet.EnableLayout(TRUE);
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    sheet.ShowWindow(SW_SHOW);
    page.couldLock.clear();
    Grow(sheet, 40, 30);
    ASSERT_FALSE(page.couldLock.empty());
    for (bool b : page.couldLock) EXPECT_FALSE(b) << "the page was sized while the sheet held the lock";
    EXPECT_TRUE(::LockWindowUpdate(page.GetSafeHwnd())) << "the lock was given back";
    ::LockWindowUpdate(NULL);
    sheet.DestroyWindow();
}

// The main window's sheet hands a right-to-left change to the library and
// its image strips; another sheet leaves both alone.
TEST(QelPropertySheetTest, TheMainSheetsRightToLeftChangeReachesTheImageStrips) {
    TestPage page(L"One");
    CQelPPropertySheet sheet(L"Sheet");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    const BOOL bSavedRTL = g_QelGlobalData.bIsRTL;
    {
        MainWindowScope main(&sheet);
        sheet.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
        EXPECT_TRUE(CQelPToolBarImages::IsRTL());
        EXPECT_TRUE(g_QelGlobalData.bIsRTL);
        sheet.ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
        EXPECT_FALSE(CQelPToolBarImages::IsRTL());
        EXPECT_FALSE(g_QelGlobalData.bIsRTL);
    }
    sheet.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    EXPECT_FALSE(CQelPToolBarImages::IsRTL()) << "not the main window";
    sheet.DestroyWindow();
    CQelPToolBarImages::EnableRTL(FALSE);
    g_QelGlobalData.bIsRTL = bSavedRTL;
}

// A sheet whose caption the look owner-draws moves its caption buttons with
// its right edge when it is resized.
TEST(QelPropertySheetTest, AResizeMovesTheOwnerDrawnCaptionButtons) {
    RecordingLookScope look;
    look.Set(QelVMSlot_IsOwnerDrawnFrame, TRUE);
    look.Set<CSize>(QelVMSlot_GetNcButtonSize, CSize(20, 16));
    TestPage page(L"One");
    CQelPPropertySheet sheet(L"Sheet");
    sheet.EnableThemedDrawing(TRUE, TRUE);
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    ASSERT_TRUE(sheet.Impl.IsOwnerDrawnCaption());
    CQelPFrameCaptionButton* pClose = sheet.Impl.FindCaptionButton(QelCaptionHitClose);
    ASSERT_NE(nullptr, pClose);
    const CRect before = pClose->GetRect();
    CRect rect;
    sheet.GetWindowRect(&rect);
    sheet.SetWindowPos(NULL, 0, 0, rect.Width() + 40, rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pClose = sheet.Impl.FindCaptionButton(QelCaptionHitClose);
    ASSERT_NE(nullptr, pClose);
    EXPECT_EQ(before.left + 40, pClose->GetRect().left);
    sheet.DestroyWindow();
}

TEST(QelPropertySheetTest, LayoutGrowsPagesAndTheirAnchoredControlsWithTheSheet) {
    const std::pair<int, int> looksAndHeaders[] = {{0, 0}, {2, 0}, {5, 0}, {0, 20}, {2, 20}, {5, 20}};
    for (const auto& [look, header] : looksAndHeaders) {
        SCOPED_TRACE(header);
        AnchoredPage p0(L"One"), p1(L"Two");
        CQelPPropertySheet sheet(L"Sheet");
        sheet.SetLook(look);
        sheet.PageHeaderHeight = header;
        sheet.EnableLayout(TRUE);
        sheet.AddPage(&p0);
        sheet.AddPage(&p1);
        ASSERT_TRUE(sheet.Create()) << look;
        ASSERT_TRUE(p0.anchored) << look;
        const CSize page = p0.ClientSize();
        const CRect field = p0.ChildRect(IDC_FIELD);
        CRect tree;
        if (look == 2) sheet.Tree.GetWindowRect(&tree);
        Grow(sheet, 40, 30);
        EXPECT_EQ(page + CSize(40, 30), p0.ClientSize()) << look;
        CRect grown = p0.ChildRect(IDC_FIELD);
        EXPECT_EQ(field.TopLeft(), grown.TopLeft()) << look;
        EXPECT_EQ(field.Size() + CSize(40, 30), grown.Size()) << look;
        if (look == 2) {
            CRect rect;
            sheet.Tree.GetWindowRect(&rect);
            EXPECT_EQ(tree.Width(), rect.Width());
            EXPECT_EQ(tree.Height() + 30, rect.Height());
        }
        // Wizards change pages by their buttons.
        auto show = [&](int page) {
            if (look == 5)
                sheet.SendMessage(WM_COMMAND, MAKEWPARAM(page == 1 ? ID_WIZNEXT : ID_WIZBACK, BN_CLICKED), 0);
            else
                sheet.SetActivePage(page);
            FlushEvents();
        };
        // A page first shown after the resize comes up at the grown size.
        show(1);
        ASSERT_EQ(1, sheet.GetActiveIndex()) << look;
        EXPECT_EQ(page + CSize(40, 30), p1.ClientSize()) << look;
        EXPECT_EQ(grown.Size(), p1.ChildRect(IDC_FIELD).Size()) << look;
        // And one shown again after a second resize follows it.
        Grow(sheet, 10, 5);
        show(0);
        ASSERT_EQ(0, sheet.GetActiveIndex()) << look;
        EXPECT_EQ(page + CSize(50, 35), p0.ClientSize()) << look;
        EXPECT_EQ(field.Size() + CSize(50, 35), p0.ChildRect(IDC_FIELD).Size()) << look;
        sheet.DestroyWindow();
    }
}

// A layout pass activates the shown page before the page area grows and once
// more after it; a wizard's page is activated before it is fitted to the
// grown sheet. The page keeps its place (under a wizard's header band too)
// and grows with the sheet.
TEST(QelPropertySheetTest, ALayoutPassActivatesTheShownPageBeforeAndAfterTheAreaGrows) {
    const struct {
        int look;
        int activations;
    } cases[] = {{0, 2}, {2, 2}, {5, 1}, {6, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.look);
        TestPage p0(L"One"), p1(L"Two");
        CQelPPropertySheet sheet(L"Sheet");
        sheet.SetLook(c.look);
        sheet.EnableLayout(TRUE);
        sheet.AddPage(&p0);
        sheet.AddPage(&p1);
        ASSERT_TRUE(sheet.Create());
        FlushEvents();
        CRect before;
        p0.GetWindowRect(&before);
        sheet.ScreenToClient(&before);
        p0.activations = 0;
        Grow(sheet, 40, 30);
        EXPECT_EQ(c.activations, p0.activations);
        EXPECT_EQ(0, p1.activations);
        CRect after;
        p0.GetWindowRect(&after);
        sheet.ScreenToClient(&after);
        EXPECT_EQ(before.TopLeft(), after.TopLeft());
        EXPECT_EQ(before.Size() + CSize(40, 30), after.Size());
        EXPECT_TRUE(sheet.IsLayoutReady()) << "the next resize is laid out as well";
        sheet.DestroyWindow();
    }
}

// A page's container leaves out its header band, which counts twice where
// the sheet grew the page by it. The page already stands beside the
// navigation: its width is not taken off once more (the growth test above
// shows the controls following the sheet at once).
TEST(QelPropertySheetTest, APagesLayoutContainerLeavesOutTheHeaderBand) {
    const struct {
        int look;
        int header;
        int navigation;  // the width SetLook is given
        int cutWidth;    // expected: taken off the width
        int cutHeight;   // expected: taken off the height
    } cases[] = {{0, 0, 100, 0, 0},   {0, 20, 100, 0, 20}, {2, 0, 100, 0, 0},
                 {2, 20, 120, 0, 40}, {3, 20, 100, 0, 40}, {5, 20, 100, 0, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "look " << c.look << " header " << c.header);
        AnchoredPage page(L"One");
        CQelPPropertySheet sheet(L"Sheet");
        sheet.SetLook(c.look, c.navigation);
        sheet.PageHeaderHeight = c.header;
        sheet.EnableLayout(TRUE);
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.Create());
        CQelPControlsLayout* pLayout = page.Impl.Layout;
        ASSERT_NE(nullptr, pLayout);
        const CSize client = page.ClientSize();
        ASSERT_GT(client.cx, 200);
        ASSERT_GT(client.cy, 100);
        pLayout->SetMinSize(CSize(0, 0));
        CRect container;
        pLayout->GetHostWndRect(container);
        EXPECT_EQ(CRect(0, 0, client.cx - c.cutWidth, client.cy - c.cutHeight), container);
        // Never smaller than the minimum size.
        pLayout->SetMinSize(client + CSize(7, 9));
        pLayout->GetHostWndRect(container);
        EXPECT_EQ(CRect(CPoint(0, 0), client + CSize(7, 9)), container);
        sheet.DestroyWindow();
    }
}

TEST(QelPropertySheetTest, WizardPagesKeepTheirPlaceUnderTheHeaderWhenVisitedAgain) {
    for (int pageHeader : {0, 20}) {
        TestPage p0(L"One"), p1(L"Two");
        CQelPPropertySheet sheet(L"Wizard");
        sheet.SetLook(6);
        sheet.PageHeaderHeight = pageHeader;
        sheet.AddPage(&p0);
        sheet.AddPage(&p1);
        ASSERT_TRUE(sheet.Create());
        auto rectOf = [&](CWnd& page) {
            CRect r;
            page.GetWindowRect(&r);
            sheet.ScreenToClient(&r);
            return r;
        };
        const CRect first = rectOf(p0);
        EXPECT_GE(first.top, sheet.HeaderHeight) << pageHeader;
        for (int i = 0; i < 2; i++) {
            sheet.SendMessage(WM_COMMAND, MAKEWPARAM(ID_WIZNEXT, BN_CLICKED), 0);
            FlushEvents();
            ASSERT_EQ(1, sheet.GetActiveIndex());
            EXPECT_EQ(first, rectOf(p1)) << pageHeader << " " << i;
            sheet.SendMessage(WM_COMMAND, MAKEWPARAM(ID_WIZBACK, BN_CLICKED), 0);
            FlushEvents();
            ASSERT_EQ(0, sheet.GetActiveIndex());
            EXPECT_EQ(first, rectOf(p0)) << pageHeader << " " << i;
        }
        sheet.DestroyWindow();
    }
}

}  // namespace

#include "CQelPMenuImages.h"

namespace {

std::vector<COLORREF> Picture(CQelPPropSheetBtn& btn, const std::function<void(CDC*)>& draw) {
    CRect rect;
    btn.GetClientRect(&rect);
    DibCanvas canvas(rect.Width(), rect.Height(), RGB(1, 2, 3));
    draw(&canvas.cdc());
    std::vector<COLORREF> pixels;
    for (int y = 0; y < rect.Height(); y++)
        for (int x = 0; x < rect.Width(); x++) pixels.push_back(canvas.Pixel(x, y));
    return pixels;
}

// The header back button of the wizard look shows the strip image of its
// state: 0 disabled, 1 normal, 2 hot or focused, 3 pressed.
TEST(QelPropertySheetTest, BackButtonTakesTheStripImageOfItsState) {
    DisplayRecordScope state;
    g_QelGlobalData.nBitsPerPixel = 32;
    g_QelGlobalData.bIsHighContrastBlack = g_QelGlobalData.bIsHighContrastWhite = FALSE;
    TestWindow host(0, true);
    TestPage p0(L"One"), p1(L"Two");
    CQelPPropertySheet sheet(L"Wizard");
    sheet.SetLook(6, 100, FALSE, FALSE);
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    ASSERT_TRUE(sheet.Create(host.Wnd(), WS_CHILD | WS_VISIBLE));
    CQelPPropSheetBtn& btn = sheet.BackButton;
    ASSERT_NE(nullptr, btn.GetSafeHwnd());
    ASSERT_EQ(4, sheet.HeaderImages.GetCount());
    CRect rect;
    btn.GetClientRect(&rect);
    // The button is as large as an image of the strip.
    EXPECT_EQ(sheet.HeaderImages.GetImageSize(), rect.Size());
    std::vector<COLORREF> images[4];
    for (int i = 0; i < 4; i++)
        images[i] = Picture(btn, [&](CDC* pDC) {
            g_QelGlobalData.PaintParentBackground(&btn, pDC);
            sheet.HeaderImages.DrawEx(pDC, rect, i);
        });
    for (int i = 0; i < 4; i++)
        for (int j = i + 1; j < 4; j++) ASSERT_NE(images[i], images[j]) << i << " " << j;

    struct Case {
        BOOL enabled, pushed, highlighted, focused;
        int image;
    } cases[] = {{FALSE, FALSE, FALSE, FALSE, 0}, {TRUE, FALSE, FALSE, FALSE, 1}, {TRUE, FALSE, TRUE, FALSE, 2},
                 {TRUE, FALSE, FALSE, TRUE, 2},   {TRUE, TRUE, TRUE, FALSE, 3},   {TRUE, TRUE, FALSE, FALSE, 1}};
    for (const Case& c : cases) {
        btn.EnableWindow(c.enabled);
        if (c.focused)
            btn.SetFocus();
        else
            ::SetFocus(NULL);
        btn.m_bPushed = c.pushed;
        btn.m_bHighlighted = c.highlighted;
        EXPECT_EQ(images[c.image], Picture(btn, [&](CDC* pDC) { btn.Draw(pDC); })) << c.image;
    }
    btn.m_bPushed = btn.m_bHighlighted = FALSE;
    sheet.DestroyWindow();
}

// The simple back button draws the back arrow glyph (the line arrow of the
// low-colour strip, the wide back arrow of the others, which have no line
// arrow): black when enabled, light grey when disabled, dark grey when
// disabled under a dark look.
TEST(QelPropertySheetTest, SimpleBackButtonGlyphFollowsTheStateAndTheLook) {
    TestWindow host(0, true);
    TestPage p0(L"One"), p1(L"Two");
    CQelPPropertySheet sheet(L"Wizard");
    sheet.SetLook(6);
    sheet.AddPage(&p0);
    sheet.AddPage(&p1);
    ASSERT_TRUE(sheet.Create(host.Wnd(), WS_CHILD | WS_VISIBLE));
    CQelPPropSheetBtn& btn = sheet.BackButton;
    ASSERT_NE(nullptr, btn.GetSafeHwnd());
    auto count = [&](COLORREF clr) {
        std::vector<COLORREF> pixels = Picture(btn, [&](CDC* pDC) { btn.Draw(pDC); });
        return std::count(pixels.begin(), pixels.end(), clr);
    };
    btn.EnableWindow(TRUE);
    EXPECT_GT(count(RGB(0, 0, 0)), 0);
    btn.EnableWindow(FALSE);
    EXPECT_EQ(0, count(RGB(0, 0, 0)));
    EXPECT_GT(count(RGB(192, 192, 192)), 0);
    {
        RecordingLookScope look;
        look.Set(QelVMSlot_IsDarkTheme, TRUE);
        EXPECT_GT(count(RGB(72, 72, 72)), 0);
        EXPECT_EQ(0, count(RGB(192, 192, 192)));
    }
    // On a 256-colour screen the line arrow of the low-colour strip.
    {
        btn.EnableWindow(TRUE);
        DisplayRecordScope state;
        g_QelGlobalData.nBitsPerPixel = 8;
        CQelPMenuImages::CleanUp();
        EXPECT_GT(count(RGB(0, 0, 0)), 0);
        EXPECT_GT(CQelPMenuImages::Strip(CQelPMenuImages::ImageBlack).GetCount(), CQelPMenuImages::IdLineArrowLeft);
    }
    CQelPMenuImages::CleanUp();
    sheet.DestroyWindow();
}

// Themed sheets and their pages fill their backgrounds through the look.
TEST(QelPropertySheetTest, ThemedSheetAndPagesFillThroughTheLook) {
    for (bool themed : {true, false}) {
        RecordingLookScope look;
        look.Set(QelVMSlot_OnFillDialogBackground, TRUE);
        TestPage p0(L"One");
        CQelPPropertySheet sheet(L"Sheet");
        if (themed) sheet.EnableThemedDrawing(TRUE);
        sheet.AddPage(&p0);
        ASSERT_TRUE(sheet.Create());
        DibCanvas canvas(50, 50, RGB(1, 2, 3));
        look.ClearLog();
        p0.SendMessage(WM_ERASEBKGND, (WPARAM)canvas.dc(), 0);
        EXPECT_EQ(themed ? 1 : 0, look.Count(QelVMSlot_OnFillDialogBackground)) << themed;
        look.ClearLog();
        sheet.SendMessage(WM_ERASEBKGND, (WPARAM)canvas.dc(), 0);
        EXPECT_EQ(themed ? 1 : 0, look.Count(QelVMSlot_OnFillDialogBackground)) << themed;
        sheet.DestroyWindow();
    }
}

// A look that notes the device context it erases a dialog's background into.
class EraseDCLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(EraseDCLook)
public:
    static HDC erased;
    BOOL OnEraseDialogBackground(CDC* pDC, CWnd*, CRect) override {
        erased = pDC->GetSafeHdc();
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(EraseDCLook, RecordingVisualManager)
HDC EraseDCLook::erased = NULL;

// A backstage page erases into a memory device context, which reaches the
// erase DC at the end.
TEST(QelPropertySheetTest, ABackstagePageErasesThroughAMemoryDC) {
    RecordingLookScope look(RUNTIME_CLASS(EraseDCLook));
    TestPage p0(L"One");
    CQelPPropertySheet sheet(L"Sheet");
    sheet.EnableThemedDrawing(TRUE);
    sheet.AddPage(&p0);
    ASSERT_TRUE(sheet.Create());
    sheet.SendMessage(QelM_ONSETCONTROBACKSTAGEMMODE);
    ASSERT_TRUE(p0.Impl.BackstageMode);
    DibCanvas canvas(50, 50, RGB(1, 2, 3));
    EraseDCLook::erased = NULL;
    p0.SendMessage(WM_ERASEBKGND, (WPARAM)canvas.dc(), 0);
    EXPECT_NE(nullptr, EraseDCLook::erased);
    EXPECT_NE(canvas.dc(), EraseDCLook::erased);
    sheet.DestroyWindow();
}

}  // namespace

namespace {

// A sheet that records the page headers it is asked to draw.
class HeaderSheet : public CQelPPropertySheet {
public:
    HeaderSheet() : CQelPPropertySheet(L"Sheet") {}
    struct Call {
        int page;
        CRect band;
    };
    std::vector<Call> calls;
    void OnDrawPageHeader(CDC*, int nPage, CRect rectHeader) override { calls.push_back({nPage, rectHeader}); }
};

// A page with a header band taller than one pixel asks its sheet to draw
// the band when it erases its background; the one-pixel band of a themed
// wizard draws nothing.
TEST(QelPropertySheetTest, PageHeaderBandIsDrawnByTheSheet) {
    for (int header : {30, 1}) {
        TestPage p0(L"One"), p1(L"Two");
        HeaderSheet sheet;
        sheet.SetLook(2);
        sheet.PageHeaderHeight = header;
        sheet.AddPage(&p0);
        sheet.AddPage(&p1);
        ASSERT_TRUE(sheet.Create());
        sheet.SetActivePage(1);
        DibCanvas canvas(400, 300, RGB(1, 2, 3));
        sheet.calls.clear();
        p1.SendMessage(WM_ERASEBKGND, (WPARAM)canvas.dc(), 0);
        if (header > 1) {
            ASSERT_EQ(1u, sheet.calls.size());
            EXPECT_EQ(1, sheet.calls[0].page);
            EXPECT_EQ(p1.HeaderRect, sheet.calls[0].band);
            EXPECT_EQ(header, sheet.calls[0].band.Height());
        } else {
            EXPECT_TRUE(sheet.calls.empty());
        }
        sheet.DestroyWindow();
    }
}

}  // namespace
