// The console's main dialog run modeless in-process with the simulated
// driver: start caption, the pages (order, place, visibility), the page
// buttons and their images, the system menu's about item, the notification
// icon's record and its double-click toggle, the close question with both
// answers, the help text; and, in a child process, the start without a
// driver.
#include <windows.h>

#include <afxwin.h>

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ConnectListDlg.h"
#include "ConsoleSeams.h"
#include "ConsoleTables.h"
#include "DibCanvas.h"
#include "MainDialogFixture.h"
#include "MessageBoxAnswerer.h"
#include "MessagePump.h"
#include "SampleDatabase.h"
#include "ScratchFolder.h"
#include "WorkerThread.h"
#include "varnhold/resource.h"
#include "varnholdDlg.h"

namespace {

const wchar_t kCloseQuestion[] = L"退出Zumbrel后保护将全面失效,是否退出保护";

bool HasVisibleStyle(CWnd* window) { return (window->GetStyle() & WS_VISIBLE) != 0; }

// A dialog procedure that does nothing: a page's template made into a window
// as the dialog manager alone makes it.
INT_PTR CALLBACK PlainPageProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

class MainDialogTest : public MainDialogFixture {
protected:
    void SetUp() override {
        MainDialogFixture::SetUp();
        if (HasFatalFailure()) return;
        workersBefore_ = CWorkerThread::LiveCount();
        dlg_ = CreateMainDialog();
        ASSERT_NE(nullptr, dlg_->GetSafeHwnd());
    }

    // Which pages show the visible style, in button order.
    std::vector<bool> Visibility() {
        std::vector<bool> shown;
        for (int page = 0; page < CvarnholdDlg::PageCount; ++page)
            shown.push_back(HasVisibleStyle(dlg_->GetPage((CvarnholdDlg::Page)page)));
        return shown;
    }

    void Click(int id) {
        dlg_->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)dlg_->GetDlgItem(id)->GetSafeHwnd());
    }

    CvarnholdDlg* dlg_ = nullptr;
    LONG workersBefore_ = 0;
};

TEST_F(MainDialogTest, StartsWithTheStoppedCaptionAndTheHomePage) {
    CString caption;
    dlg_->GetWindowText(caption);
    EXPECT_EQ(kStoppedCaption, caption);
    EXPECT_EQ(dlg_, g_pMainDlg);
    EXPECT_NE(nullptr, dlg_->m_hDevice);
    EXPECT_NE(INVALID_HANDLE_VALUE, dlg_->m_hDevice);
    EXPECT_EQ((std::vector<bool>{true, false, false, false, false}), Visibility());
}

// Dragging the minimised window shows the application icon.
TEST_F(MainDialogTest, TheDragIconIsTheApplicationIcon) {
    ASSERT_NE(nullptr, dlg_->m_hIcon);
    EXPECT_EQ(reinterpret_cast<LRESULT>(dlg_->m_hIcon), dlg_->SendMessage(WM_QUERYDRAGICON));
}

TEST_F(MainDialogTest, PagesAreCreatedInOrderInsideThePageFrame) {
    // Sibling windows follow their creation order.
    std::vector<HWND> pages;
    for (HWND child = ::GetWindow(dlg_->m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT))
        for (int page = 0; page < CvarnholdDlg::PageCount; ++page)
            if (child == dlg_->GetPage((CvarnholdDlg::Page)page)->GetSafeHwnd()) pages.push_back(child);
    std::vector<HWND> expected = {dlg_->m_homePage.m_hWnd, dlg_->m_portPage.m_hWnd, dlg_->m_helpPage.m_hWnd,
                                  dlg_->m_urlPassPage.m_hWnd, dlg_->m_ipListPage.m_hWnd};
    EXPECT_EQ(expected, pages);

    CRect frame;
    dlg_->GetDlgItem(1006)->GetWindowRect(&frame);
    frame.DeflateRect(3, 3);
    for (HWND page : expected) {
        CRect rect;
        ::GetWindowRect(page, &rect);
        EXPECT_EQ(frame, rect);
        EXPECT_EQ(dlg_->m_hWnd, ::GetParent(page));
    }
}

// The size a dialog template gives in dialog units.
CRect TemplateUnits(int templateId) {
    HMODULE module = ::GetModuleHandleW(NULL);
    HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(templateId), (LPCWSTR)RT_DIALOG);
    if (found == NULL) return CRect();
    const WORD* words = (const WORD*)::LockResource(::LoadResource(module, found));
    // DLGTEMPLATEEX: version, signature, help id (2 words), extended style
    // (2), style (2), item count, then x, y, cx, cy.
    if (words == NULL || words[0] != 1 || words[1] != 0xFFFF) return CRect();
    const short* box = (const short*)(words + 9);
    return CRect(0, 0, box[2], box[3]);
}

bool Inside(const CRect& outer, const CRect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string Text(const CRect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

TEST_F(MainDialogTest, EveryPageFitsInsideThePageFrameWhateverTheFonts) {
    // The pages' dialog font differs from the main dialog's, so how large a
    // page comes out against the frame depends on the machine's fonts.
    CRect frame;
    dlg_->GetDlgItem(1006)->GetWindowRect(&frame);
    CRect client;
    dlg_->GetClientRect(&client);
    dlg_->ClientToScreen(&client);
    EXPECT_TRUE(Inside(client, frame)) << Text(client) << " " << Text(frame);
    CRect inner = frame;
    inner.DeflateRect(3, 3);

    const int templates[] = {132, 135, 136, 137, 134};
    for (int page = 0; page < CvarnholdDlg::PageCount; ++page) {
        CWnd* window = dlg_->GetPage((CvarnholdDlg::Page)page);
        CRect size = TemplateUnits(templates[page]);
        ASSERT_FALSE(size.IsRectEmpty()) << templates[page];
        ::MapDialogRect(window->m_hWnd, &size);
        EXPECT_LE(size.Width(), inner.Width()) << templates[page];
        EXPECT_LE(size.Height(), inner.Height()) << templates[page];
        int controls = 0;
        for (HWND child = ::GetWindow(window->m_hWnd, GW_CHILD); child != NULL;
             child = ::GetWindow(child, GW_HWNDNEXT), ++controls) {
            CRect rect;
            ::GetWindowRect(child, &rect);
            EXPECT_TRUE(Inside(inner, rect)) << templates[page] << " control " << ::GetDlgCtrlID(child) << " "
                                             << Text(rect) << " outside " << Text(inner);
        }
        EXPECT_GT(controls, 0) << templates[page];
    }

    // The page buttons stay in one row below the frame, inside the dialog,
    // left to right without overlapping.
    int left = frame.left;
    for (int id : {1000, 1007, 1008, 1010, 1011}) {
        CRect rect;
        dlg_->GetDlgItem(id)->GetWindowRect(&rect);
        EXPECT_GE(rect.top, frame.bottom) << id;
        EXPECT_TRUE(Inside(client, rect)) << id << " " << Text(rect) << " outside " << Text(client);
        EXPECT_GE(rect.left, left) << id;
        left = rect.right;
    }
}

// The banner reaches across the page frame however wide the pages made it:
// its emblem as drawn, its band stretched to the frame's right edge.
TEST_F(MainDialogTest, TheBannerSpansThePageFrame) {
    HWND banner = NULL;
    for (HWND child = ::GetWindow(dlg_->m_hWnd, GW_CHILD); child != NULL && banner == NULL;
         child = ::GetWindow(child, GW_HWNDNEXT))
        if ((::GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP) banner = child;
    ASSERT_NE(nullptr, banner);
    CRect bannerRect, frameRect;
    ::GetWindowRect(banner, &bannerRect);
    dlg_->GetDlgItem(IDC_MAIN_PAGE_FRAME)->GetWindowRect(&frameRect);

    HBITMAP original = (HBITMAP)::LoadImageW(::GetModuleHandleW(NULL), MAKEINTRESOURCEW(IDB_BANNER), IMAGE_BITMAP, 0, 0,
                                             LR_CREATEDIBSECTION);
    ASSERT_NE(nullptr, original);
    BITMAP size;
    ASSERT_EQ((int)sizeof(size), ::GetObjectW(original, sizeof(size), &size));
    // Under the test prefix's fonts the frame is wider than the bitmap.
    ASSERT_GT(frameRect.right - bannerRect.left, size.bmWidth);
    EXPECT_EQ(frameRect.right, bannerRect.right);
    EXPECT_EQ(size.bmHeight, bannerRect.Height());

    HBITMAP shown = (HBITMAP)::SendMessageW(banner, STM_GETIMAGE, IMAGE_BITMAP, 0);
    ASSERT_NE(nullptr, shown);
    DibCanvas wide(bannerRect.Width(), size.bmHeight, RGB(255, 0, 255));
    DibCanvas drawn(size.bmWidth, size.bmHeight, RGB(255, 0, 255));
    HDC memory = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(memory, shown);
    ::BitBlt(wide.dc(), 0, 0, bannerRect.Width(), size.bmHeight, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, original);
    ::BitBlt(drawn.dc(), 0, 0, size.bmWidth, size.bmHeight, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    ::DeleteObject(original);
    // The emblem, a square as high as the banner, is unchanged.
    for (int y = 0; y < size.bmHeight; y += 3)
        for (int x = 0; x < size.bmHeight; x += 3) ASSERT_EQ(drawn.Pixel(x, y), wide.Pixel(x, y)) << x << "," << y;
    // The band ends in the bitmap's last colours at the frame's edge.
    for (int y = 0; y < size.bmHeight; y += 7) {
        EXPECT_TRUE(NearColor(drawn.Pixel(size.bmWidth - 1, y), wide.Pixel(bannerRect.Width() - 1, y), 8)) << y;
        EXPECT_TRUE(NearColor(drawn.Pixel(size.bmWidth / 2, y), wide.Pixel(bannerRect.Width() / 2, y), 24)) << y;
    }
}

TEST_F(MainDialogTest, EachButtonShowsExactlyItsPageAndHoldsItsImage) {
    struct Case {
        int button;
        CvarnholdDlg::Page page;
        CQelPButton* control;
    } cases[] = {
        {1007, CvarnholdDlg::PagePort, &dlg_->m_portButton},
        {1008, CvarnholdDlg::PageUrlPass, &dlg_->m_urlPassButton},
        {1010, CvarnholdDlg::PageIpList, &dlg_->m_ipListButton},
        {1011, CvarnholdDlg::PageHelp, &dlg_->m_helpButton},
        {1000, CvarnholdDlg::PageHome, &dlg_->m_homeButton},
    };
    for (const Case& c : cases) {
        std::vector<bool> expected(CvarnholdDlg::PageCount, false);
        expected[c.page] = true;
        Click(c.button);
        EXPECT_EQ(expected, Visibility()) << c.button;
        Click(c.button);  // the page already shown: nothing changes
        EXPECT_EQ(expected, Visibility()) << c.button;
        EXPECT_EQ(c.control->GetSafeHwnd(), dlg_->GetDlgItem(c.button)->GetSafeHwnd());
        // The PNG image of the button (32 x 32).
        EXPECT_EQ(1, c.control->GetStrip(0).GetCount()) << c.button;
        EXPECT_EQ(CSize(32, 32), c.control->GetStrip(0).GetImageSize()) << c.button;
    }
}

TEST_F(MainDialogTest, SystemMenuEndsWithTheAboutItemThatOpensTheAboutBox) {
    CMenu* menu = dlg_->GetSystemMenu(FALSE);
    ASSERT_NE(nullptr, menu);
    int count = (int)menu->GetMenuItemCount();
    ASSERT_GE(count, 2);
    EXPECT_EQ(0x0010u, menu->GetMenuItemID(count - 1));
    wchar_t text[64] = {};
    menu->GetMenuString(count - 1, text, 64, MF_BYPOSITION);
    EXPECT_STREQ(L"关于 varnhold(&A)...", text);
    EXPECT_TRUE(menu->GetMenuState(count - 2, MF_BYPOSITION) & MF_SEPARATOR);

    MessageBoxAnswerer answerer;
    answerer.Answer(L"Zumbrel服务器防火墙V3", IDOK);
    dlg_->SendMessage(WM_SYSCOMMAND, 0x0010, 0);
    std::vector<MessageBoxAnswerer::Box> boxes = answerer.AnsweredWith(L"Zumbrel服务器防火墙V3");
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(L"关于 varnhold", boxes[0].caption);
}

// The window is shown before the work its first paint does not need: the
// four hidden pages, the notification icon, the connection list dialog (with
// its monitor) and the update dialog's window follow the first paint, one
// posted step each.
class MainDialogStartTest : public MainDialogFixture {
protected:
    // The windows of the pages, in button order (NULL: not created).
    std::vector<HWND> PageWindows(CvarnholdDlg* dlg) {
        std::vector<HWND> windows;
        for (int page = 0; page < CvarnholdDlg::PageCount; ++page)
            windows.push_back(dlg->GetPage((CvarnholdDlg::Page)page)->GetSafeHwnd());
        return windows;
    }

    // Which pages have the visible style, in button order (the dialog itself
    // stays hidden).
    std::vector<bool> PagesShown(CvarnholdDlg* dlg) {
        std::vector<bool> shown;
        for (HWND window : PageWindows(dlg))
            shown.push_back(window != NULL && (::GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0);
        return shown;
    }

    // The place of the pages: the page frame less 3 pixels a side (screen).
    CRect PagePlace(CvarnholdDlg* dlg) {
        CRect frame;
        dlg->GetDlgItem(IDC_MAIN_PAGE_FRAME)->GetWindowRect(&frame);
        frame.DeflateRect(3, 3);
        return frame;
    }

    // Every child window of the dialog that is not a page, with its place
    // on the screen, and the dialog's own place last.
    std::vector<std::pair<HWND, CRect>> Layout(CvarnholdDlg* dlg) {
        std::vector<std::pair<HWND, CRect>> layout;
        std::vector<HWND> pages = PageWindows(dlg);
        for (HWND child = ::GetWindow(dlg->m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
            if (std::find(pages.begin(), pages.end(), child) != pages.end()) continue;
            CRect rect;
            ::GetWindowRect(child, &rect);
            layout.push_back({child, rect});
        }
        CRect window;
        dlg->GetWindowRect(&window);
        layout.push_back({dlg->m_hWnd, window});
        return layout;
    }

    void ClickButton(CvarnholdDlg* dlg, int id) {
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)dlg->GetDlgItem(id)->GetSafeHwnd());
    }
};

TEST_F(MainDialogStartTest, WhatTheFirstPaintDoesNotNeedFollowsIt) {
    CvarnholdDlg* dlg = CreateMainDialog(false, false);
    ASSERT_NE(nullptr, dlg);
    // Only the home page is there before the first paint, and it shows.
    std::vector<HWND> pages = PageWindows(dlg);
    EXPECT_NE(nullptr, pages[CvarnholdDlg::PageHome]);
    for (int page = CvarnholdDlg::PagePort; page < CvarnholdDlg::PageCount; ++page)
        EXPECT_EQ(nullptr, pages[page]) << page;
    EXPECT_NE(nullptr, dlg->m_hDevice);
    EXPECT_TRUE(NotifyCalls().empty());
    EXPECT_EQ(nullptr, dlg->m_portPage.m_pConnectListDlg);
    EXPECT_EQ(nullptr, dlg->m_pUpdateDlg->GetSafeHwnd());
    // The version gauge's graphics are not being set up yet, and the gauge
    // waits for them hidden.
    EXPECT_FALSE(dlg->m_homePage.m_graphicsThread.HasThread());
    EXPECT_EQ(0u, dlg->m_homePage.m_versionCtrl.GetStyle() & WS_VISIBLE);

    dlg->ShowWindow(SW_SHOW);
    dlg->UpdateWindow();
    EXPECT_TRUE(PumpUntil([&] { return dlg->m_pUpdateDlg->GetSafeHwnd() != nullptr; }, 10000));
    // The gauge comes with the graphics its worker prepared.
    EXPECT_TRUE(PumpUntil([&] { return (dlg->m_homePage.m_versionCtrl.GetStyle() & WS_VISIBLE) != 0; }, 30000));
    EXPECT_NE(nullptr, dlg->m_homePage.m_versionCtrl.GetGraphicsManager());
    // Every page came, hidden behind the home page, in the place of the pages.
    for (HWND page : PageWindows(dlg)) {
        ASSERT_NE(nullptr, page);
        CRect rect;
        ::GetWindowRect(page, &rect);
        EXPECT_EQ(PagePlace(dlg), rect);
    }
    EXPECT_EQ((std::vector<bool>{true, false, false, false, false}), PagesShown(dlg));
    EXPECT_TRUE(dlg->m_ipListPage.WaitForStoredListsSent(30000));
    ASSERT_EQ(1u, NotifyCalls().size());
    EXPECT_EQ((DWORD)NIM_ADD, NotifyCalls()[0].message);
    CConnectListDlg* connections = dlg->m_portPage.m_pConnectListDlg;
    ASSERT_TRUE(connections != nullptr && connections->GetSafeHwnd() != nullptr);
    EXPECT_FALSE(connections->IsWindowVisible());
    EXPECT_TRUE(connections->m_monitor.IsRunning());
    EXPECT_FALSE(dlg->m_pUpdateDlg->IsWindowVisible());

    // Later paints and calls start nothing again.
    dlg->FinishStart();
    dlg->Invalidate();
    dlg->UpdateWindow();
    FlushEvents();
    EXPECT_EQ(1u, NotifyCalls().size());
    EXPECT_EQ(connections, dlg->m_portPage.m_pConnectListDlg);
    DestroyMainDialog();
}

// The page frame is sized from the pages' templates before the pages exist:
// nothing of the window moves or changes size when they come, and the frame
// holds the largest page as it is created.
TEST_F(MainDialogStartTest, TheWindowKeepsItsLayoutWhenTheHiddenPagesCome) {
    CvarnholdDlg* dlg = CreateMainDialog(false, false);
    ASSERT_NE(nullptr, dlg);
    std::vector<std::pair<HWND, CRect>> before = Layout(dlg);
    dlg->FinishStart();
    EXPECT_EQ(before, Layout(dlg));

    // The frame of a window made with every page at once: the template's
    // frame (377 x 153 dialog units of the main dialog, less 3 pixels a
    // side), grown to the largest page as a page's full template (controls
    // and all) makes it.
    CRect units(0, 0, 377, 153);
    dlg->MapDialogRect(&units);
    CSize expected(units.Width() - 6, units.Height() - 6);
    for (int id : {132, 135, 136, 137, 134}) {
        HWND page =
            ::CreateDialogParamW(::GetModuleHandleW(NULL), MAKEINTRESOURCEW(id), dlg->m_hWnd, &PlainPageProc, 0);
        ASSERT_NE(nullptr, page) << id;
        CRect rect;
        ::GetWindowRect(page, &rect);
        ::DestroyWindow(page);
        expected.cx = std::max(expected.cx, (LONG)rect.Width());
        expected.cy = std::max(expected.cy, (LONG)rect.Height());
    }
    CRect place = PagePlace(dlg);
    EXPECT_EQ(expected, CSize(place.Width(), place.Height()));
    DestroyMainDialog();
}

// A page button pressed before the first paint's steps reached its page
// creates the page at once and shows it in the place of the pages; the steps
// that follow leave it as it is and bring the others hidden.
TEST_F(MainDialogStartTest, APageButtonPressedBeforeItsPageExistsShowsItAtOnce) {
    const struct {
        int button;
        CvarnholdDlg::Page page;
    } cases[] = {
        {1007, CvarnholdDlg::PagePort},
        {1008, CvarnholdDlg::PageUrlPass},
        {1010, CvarnholdDlg::PageIpList},
        {1011, CvarnholdDlg::PageHelp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button);
        CvarnholdDlg* dlg = CreateMainDialog(false, false);
        ASSERT_NE(nullptr, dlg);
        ASSERT_EQ(nullptr, dlg->GetPage(c.page)->GetSafeHwnd());
        std::vector<bool> expected(CvarnholdDlg::PageCount, false);
        expected[c.page] = true;

        ClickButton(dlg, c.button);
        HWND page = dlg->GetPage(c.page)->GetSafeHwnd();
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(dlg->m_hWnd, ::GetParent(page));
        CRect rect;
        ::GetWindowRect(page, &rect);
        EXPECT_EQ(PagePlace(dlg), rect);
        EXPECT_EQ(expected, PagesShown(dlg));
        // Its controls are there (the page is not an empty frame).
        EXPECT_NE(nullptr, ::GetWindow(page, GW_CHILD));

        dlg->FinishStart();
        EXPECT_EQ(page, dlg->GetPage(c.page)->GetSafeHwnd());
        for (HWND window : PageWindows(dlg)) EXPECT_NE(nullptr, window);
        EXPECT_EQ(expected, PagesShown(dlg));
        ClickButton(dlg, 1000);
        EXPECT_EQ((std::vector<bool>{true, false, false, false, false}), PagesShown(dlg));
        EXPECT_TRUE(dlg->m_ipListPage.WaitForStoredListsSent(30000));
        DestroyMainDialog();
    }
}

TEST_F(MainDialogTest, NotificationIconRecord) {
    ASSERT_EQ(1u, NotifyCalls().size());
    const NotifyIconCall& add = NotifyCalls()[0];
    EXPECT_EQ((DWORD)NIM_ADD, add.message);
    EXPECT_EQ(sizeof(NOTIFYICONDATAW), add.record.cbSize);
#ifdef _WIN64
    EXPECT_EQ(976u, add.record.cbSize);
#else
    EXPECT_EQ(956u, add.record.cbSize);
#endif
    EXPECT_EQ(dlg_->m_hWnd, add.record.hWnd);
    EXPECT_EQ(128u, add.record.uID);
    EXPECT_EQ(0x17u, add.record.uFlags);
    EXPECT_EQ(0x86Cu, add.record.uCallbackMessage);
    EXPECT_EQ(dlg_->m_hIcon, add.record.hIcon);
    EXPECT_NE(nullptr, add.record.hIcon);
    EXPECT_STREQ(L"TavrikZumbrel服务器防火墙V3", add.record.szTip);
    EXPECT_STREQ(L"", add.record.szInfo);
}

TEST_F(MainDialogTest, DoubleClickOnTheIconTogglesTheDialogOtherClicksDoNothing) {
    ASSERT_FALSE(dlg_->IsWindowVisible());
    dlg_->SendMessage(0x86C, 128, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(dlg_->IsWindowVisible());
    for (UINT mouse : {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_RBUTTONUP}) {
        dlg_->SendMessage(0x86C, 128, mouse);
        EXPECT_TRUE(dlg_->IsWindowVisible()) << mouse;
    }
    dlg_->SendMessage(0x86C, 128, WM_LBUTTONDBLCLK);
    EXPECT_FALSE(dlg_->IsWindowVisible());
    dlg_->SendMessage(0x86C, 128, WM_LBUTTONDOWN);
    EXPECT_FALSE(dlg_->IsWindowVisible());
}

TEST_F(MainDialogTest, CloseAnsweredNoKeepsTheDialogTheIconAndTheWorkers) {
    LONG workers = CWorkerThread::LiveCount();
    EXPECT_GT(workers, workersBefore_);  // the histogram's redraw thread at least
    MessageBoxAnswerer answerer;
    answerer.Answer(kCloseQuestion, IDNO);
    dlg_->SendMessage(WM_CLOSE);
    std::vector<MessageBoxAnswerer::Box> boxes = answerer.AnsweredWith(kCloseQuestion);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(L"提示", boxes[0].caption);
    EXPECT_EQ((std::vector<int>{IDYES, IDNO}), boxes[0].buttons);
    EXPECT_FALSE(dlg_->m_bClosedByEndDialog);
    EXPECT_TRUE(::IsWindow(dlg_->m_hWnd));
    EXPECT_EQ(1u, NotifyCalls().size());
    EXPECT_EQ(workers, CWorkerThread::LiveCount());
}

TEST_F(MainDialogTest, CloseAnsweredYesRemovesTheIconEndsTheDialogAndJoinsEveryWorker) {
    MessageBoxAnswerer answerer;
    answerer.Answer(kCloseQuestion, IDYES);
    dlg_->SendMessage(WM_CLOSE);
    EXPECT_EQ(1u, answerer.AnsweredWith(kCloseQuestion).size());
    ASSERT_EQ(2u, NotifyCalls().size());
    EXPECT_EQ((DWORD)NIM_DELETE, NotifyCalls()[1].message);
    EXPECT_EQ(0, std::memcmp(&NotifyCalls()[0].record, &NotifyCalls()[1].record, sizeof(NOTIFYICONDATAW)));
    // The default close posts the dialog its cancel command, which ends it.
    EXPECT_TRUE(PumpUntil([&] { return dlg_->m_bClosedByEndDialog != FALSE; }));
    EXPECT_EQ(workersBefore_, CWorkerThread::LiveCount());
    // Destroying the window afterwards removes nothing twice.
    DestroyMainDialog();
    EXPECT_EQ(2u, NotifyCalls().size());
    EXPECT_EQ(nullptr, g_pMainDlg);
}

// Enter and Escape typed in the console, as the class library's pump hands
// them to the dialogs: in a page's box they leave the page shown, and on the
// main dialog (its page button focused, or the dialog itself) they neither
// end it nor raise a box. Only the close question ends the console.
TEST_F(MainDialogTest, EnterAndEscapeHideNoPageAndEndNothing) {
    MessageBoxAnswerer answerer;  // any box would be unexpected
    dlg_->ShowWindow(SW_SHOW);
    Click(IDC_MAIN_PORT_BUTTON);
    CQelPDialog* page = dlg_->GetPage(CvarnholdDlg::PagePort);
    const struct {
        CWnd* focus;
        const char* where;
    } places[] = {
        {page->GetDlgItem(IDC_PORT_PORT), "the port box"},
        {dlg_->GetDlgItem(IDC_MAIN_PORT_BUTTON), "a page button"},
        {dlg_, "the main dialog"},
    };
    for (const auto& place : places)
        for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
            SCOPED_TRACE(testing::Message() << place.where << ", key " << key);
            ASSERT_NE(nullptr, place.focus);
            place.focus->SetFocus();
            MSG down = {place.focus->GetSafeHwnd(), WM_KEYDOWN, key, 1};
            if (!AfxPreTranslateMessage(&down)) {
                ::TranslateMessage(&down);
                ::DispatchMessageW(&down);
            }
            FlushEvents();
            EXPECT_FALSE(dlg_->m_bClosedByEndDialog);
            EXPECT_TRUE(dlg_->IsWindowVisible());
            EXPECT_TRUE(HasVisibleStyle(page));
            EXPECT_FALSE(page->m_bClosedByEndDialog);
        }
    EXPECT_TRUE(answerer.Answered().empty());
    EXPECT_EQ(1u, NotifyCalls().size());
}

// The system ends the process after WM_ENDSESSION without destroying the
// dialog: the workers end and the icon goes while the answer is made; a
// session that does not end changes nothing.
TEST_F(MainDialogTest, AnEndingSessionStopsEveryWorkerAndRemovesTheIcon) {
    ASSERT_GT(CWorkerThread::LiveCount(), workersBefore_);
    dlg_->SendMessage(WM_ENDSESSION, FALSE, 0);
    EXPECT_EQ(1u, NotifyCalls().size());
    EXPECT_TRUE(dlg_->m_statisticsPoll.IsRunning());
    EXPECT_TRUE(dlg_->m_eventPoll.IsRunning());

    dlg_->SendMessage(WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_EQ(workersBefore_, CWorkerThread::LiveCount());
    ASSERT_EQ(2u, NotifyCalls().size());
    EXPECT_EQ((DWORD)NIM_DELETE, NotifyCalls()[1].message);
    EXPECT_NE(nullptr, dlg_->GetSafeHwnd());
}

TEST_F(MainDialogTest, HelpPageHoldsTheThreeSectionsWithCrLf) {
    CString text;
    dlg_->m_helpPage.GetDlgItemText(1016, text);
    for (const wchar_t* heading :
         {L"\r\n\r\nWEB防护规则:\r\n", L"\r\n\r\n洪水防护规则:\r\n", L"\r\n\r\n辅助防御规则:\r\n"})
        EXPECT_GE(text.Find(heading), 0) << CStringA(heading);
    EXPECT_GE(text.Find(L"WEB CC(低):兼容性最强的防御模式,可防御大多数CC攻击.可兼容网站\r\n"), 0);
    EXPECT_GE(text.Find(L"放行蜘蛛:允许搜索引擎的爬虫进行采集\r\n"), 0);
    // Every line ends with CR LF.
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == L'\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == L'\r') << i;
        }
    EXPECT_EQ(L'\n', text[text.GetLength() - 1]);
}

TEST_F(MainDialogTest, DestroyingTheDialogJoinsEveryWorker) {
    EXPECT_GT(CWorkerThread::LiveCount(), workersBefore_);
    DestroyMainDialog();
    EXPECT_EQ(workersBefore_, CWorkerThread::LiveCount());
    // The window went: the icon went with it.
    ASSERT_EQ(2u, NotifyCalls().size());
    EXPECT_EQ((DWORD)NIM_DELETE, NotifyCalls()[1].message);
}

// ---- A database the console cannot use -------------------------------------------

class MainDialogDatabaseFaultTest : public MainDialogFixture {};

// Whatever keeps the console from its database, the operator gets one box
// owned by the main dialog with a message of its own, and the console runs
// on (the pages exist, the polls run).
TEST_F(MainDialogDatabaseFaultTest, EachFaultIsToldInOneBoxAndTheConsoleRunsOn) {
    enum Damage { Missing, Damaged, ReadOnly, Locked };
    const struct {
        Damage damage;
        const wchar_t* textPart;
        bool writeAfterStart;  // a write is needed to find the fault
    } cases[] = {
        {Missing, L"no slqite file!", false},
        {Damaged, L"已损坏", false},
        {ReadOnly, L"只读", true},
        {Locked, L"锁定", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << c.damage);
        std::wstring file = folder_->File(L"korl7.sqlite");
        sqlite3* holder = nullptr;
        switch (c.damage) {
        case Missing: ASSERT_TRUE(DeleteFileW(file.c_str())); break;
        case Damaged: {
            HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
            ASSERT_NE(INVALID_HANDLE_VALUE, h);
            DWORD written = 0;
            WriteFile(h, "this is no database at all, only text", 37, &written, NULL);
            CloseHandle(h);
            break;
        }
        case ReadOnly: ASSERT_TRUE(MakeDatabaseReadOnly(file)); break;
        case Locked:
            ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(CStringA(file.c_str()), &holder, SQLITE_OPEN_READWRITE, nullptr));
            ASSERT_EQ(SQLITE_OK, sqlite3_exec(holder, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr));
            break;
        }
        MessageBoxAnswerer answerer;
        answerer.Answer(c.textPart, IDOK);
        CvarnholdDlg* dlg = CreateMainDialog(false);
        ASSERT_NE(nullptr, dlg);
        if (c.writeAfterStart) {
            dlg->m_homePage.CheckDlgButton(IDC_HOME_RESET_IIS, BST_CHECKED);
            dlg->m_homePage.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HOME_RESET_IIS, BN_CLICKED),
                                        (LPARAM)dlg->m_homePage.GetDlgItem(IDC_HOME_RESET_IIS)->GetSafeHwnd());
            dlg->m_homePage.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HOME_RESET_IIS, BN_CLICKED),
                                        (LPARAM)dlg->m_homePage.GetDlgItem(IDC_HOME_RESET_IIS)->GetSafeHwnd());
        }
        ASSERT_TRUE(PumpUntil([&] { return answerer.Answered().size() >= 1; }, 10000));
        FlushEvents(300);
        EXPECT_EQ(1u, answerer.Answered().size());
        EXPECT_EQ(1u, answerer.AnsweredWith(c.textPart).size());
        EXPECT_EQ(0u, answerer.UnexpectedCount());
        EXPECT_TRUE(dlg->m_statisticsPoll.IsRunning());
        EXPECT_NE(nullptr, dlg->m_ipListPage.GetSafeHwnd());
        if (holder != nullptr) {
            sqlite3_exec(holder, "ROLLBACK;", nullptr, nullptr, nullptr);
            sqlite3_close(holder);
        }
        DestroyMainDialog();
        SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        std::string error;
        ASSERT_TRUE(WriteSampleDatabase(file, &error)) << error;
    }
}

// Fault avoided: writes the console answered as saved while another program
// held the database's lock were dropped without a word when the lock outlasted
// the exit. At the confirmed exit the operator is told how many still wait,
// and that they wait in the kept file beside the database for the next start.
TEST_F(MainDialogDatabaseFaultTest, WritesStillKeptAtTheExitAreToldAndWaitInTheKeptFile) {
    std::wstring file = folder_->File(L"korl7.sqlite");
    sqlite3* holder = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(CStringA(file.c_str()), &holder, SQLITE_OPEN_READWRITE, nullptr));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(holder, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr));
    MessageBoxAnswerer answerer;
    answerer.Answer(L"被其他程序锁定:控制台继续运行", IDOK);
    answerer.Answer(kCloseQuestion, IDYES);
    answerer.Answer(L"korl7.sqlite.kept", IDOK);
    CvarnholdDlg* dlg = CreateMainDialog(false);
    ASSERT_NE(nullptr, dlg);
    dlg->m_homePage.CheckDlgButton(IDC_HOME_RESET_IIS, BST_CHECKED);
    dlg->m_homePage.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HOME_RESET_IIS, BN_CLICKED),
                                (LPARAM)dlg->m_homePage.GetDlgItem(IDC_HOME_RESET_IIS)->GetSafeHwnd());
    ASSERT_EQ(1u, PendingDatabaseWrites());

    dlg->SendMessage(WM_CLOSE);
    std::vector<MessageBoxAnswerer::Box> told = answerer.AnsweredWith(L"korl7.sqlite.kept");
    ASSERT_EQ(1u, told.size());
    EXPECT_NE(std::wstring::npos, told[0].text.find(L"1 项更改尚未写入"));
    EXPECT_NE(std::wstring::npos, told[0].text.find(L"下次启动"));
    EXPECT_EQ(L"提示", told[0].caption);
    EXPECT_EQ(0u, answerer.UnexpectedCount());
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(folder_->File(L"korl7.sqlite.kept").c_str()));
    EXPECT_TRUE(PumpUntil([&] { return dlg->m_bClosedByEndDialog != FALSE; }));
    DestroyMainDialog();

    // Once the lock goes the write reaches the database and the file goes.
    sqlite3_exec(holder, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(0u, RetryPendingDatabaseWrites());
    char value[kSettingValueSize] = "";
    GetSettingValue("is_resiis", value);
    EXPECT_STREQ("1", value);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(folder_->File(L"korl7.sqlite.kept").c_str()));
}

// With nothing kept the exit says nothing more than the close question.
TEST_F(MainDialogTest, AnExitWithNothingKeptAsksOnlyTheCloseQuestion) {
    MessageBoxAnswerer answerer;
    answerer.Answer(kCloseQuestion, IDYES);
    dlg_->SendMessage(WM_CLOSE);
    EXPECT_EQ(1u, answerer.Answered().size());
    EXPECT_EQ(0u, answerer.UnexpectedCount());
    EXPECT_TRUE(PumpUntil([&] { return dlg_->m_bClosedByEndDialog != FALSE; }));
}

// ---- Start without a driver (in a child process: the process ends) ------------

const wchar_t kNotInstalled[] = L"程序没有被安装,请运行dunvex.exe进行初始化程序";

// The child writes a line here for every notification-area call.
std::wstring MarkerPath() {
    wchar_t path[MAX_PATH] = {};
    ::GetEnvironmentVariableW(L"VARNHOLD_TEST_MARKER", path, MAX_PATH);
    return path;
}

BOOL WINAPI MarkNotifyIcon(DWORD message, PNOTIFYICONDATAW) {
    HANDLE file = ::CreateFileW(MarkerPath().c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, NULL, OPEN_ALWAYS, 0, NULL);
    if (file != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        ::WriteFile(file, "notify\n", 7, &written, NULL);
        ::CloseHandle(file);
    }
    return TRUE;
}

TEST(MainDialogNoDriverTest, DISABLED_ChildStartsWithoutDriver) {
    if (!IsTestChild()) GTEST_SKIP() << "runs only as the child of WithoutDriverTheOperatorIsToldAndTheProcessEnds";
    ScratchFolder folder(L"nodriver");
    Seams().devicePath = L"\\\\.\\korldrvv3-absent";
    Seams().notifyIcon = &MarkNotifyIcon;
    CvarnholdDlg* dialog = new CvarnholdDlg;
    dialog->Create(IDD_VARNHOLD_DIALOG, nullptr);
    // Not reached: the start-up ends the process after the box.
    ::ExitProcess(3);
}

TEST(MainDialogNoDriverTest, WithoutDriverTheOperatorIsToldAndTheProcessEnds) {
    TempFile marker(L"nodriver");
    ::SetEnvironmentVariableW(L"VARNHOLD_TEST_MARKER", marker.path().c_str());
    MessageBoxAnswerer answerer;
    answerer.Answer(kNotInstalled, IDOK);
    long code = RunTestInChild(L"MainDialogNoDriverTest.DISABLED_ChildStartsWithoutDriver", answerer);
    ::SetEnvironmentVariableW(L"VARNHOLD_TEST_MARKER", nullptr);
    EXPECT_EQ(0, code);
    std::vector<MessageBoxAnswerer::Box> boxes = answerer.AnsweredWith(kNotInstalled);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(L"警告", boxes[0].caption);
    EXPECT_EQ((std::vector<int>{IDOK}), boxes[0].buttons);
    // No notification icon was added.
    EXPECT_EQ("", marker.Read());
}

}  // namespace
