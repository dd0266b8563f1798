// The popup of a collapsed navigation pane closes when it loses the
// activation, when the application is deactivated and on a cancel mode:
// the page goes back, hidden, to the outlook window and the window may open
// a popup again. Its own activation leaves it open.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "CQelPFrameWnd.h"
#include "CQelPOutlookBar.h"
#include "CQelPOutlookPopupButton.h"
#include "CQelPOutlookPopupWnd.h"
#include "CQelPOutlookWnd.h"
#include "MessagePump.h"

namespace {

// A collapsible navigation pane of two pages (the second active) in a
// frame, collapsed to a 25 px strip.
class PopupCloseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new CQelPFrameWnd;
        ASSERT_TRUE(frame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 620)));
        ASSERT_TRUE(
            bar.Create(L"Navigation", frame, CRect(0, 0, 200, 500), (UINT)0x7E, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0));
        bar.SetNavigationPaneMode(TRUE);
        wnd = bar.GetOutlookWnd();
        ASSERT_NE(nullptr, wnd);
        for (int i = 0; i < 2; i++) {
            pages.push_back(std::make_unique<CWnd>());
            ASSERT_TRUE(pages.back()->CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(0, 0, 10, 10), wnd, 330 + i));
            wnd->AddTab(pages.back().get(), i == 0 ? L"Mail" : L"Calendar", (UINT)-1, FALSE);
        }
        wnd->SetWindowPos(NULL, 0, 0, 200, 402, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        ASSERT_TRUE(wnd->SetActiveTab(1));
        wnd->SetCollapsible(TRUE);
        ASSERT_EQ(2, wnd->GetCaptionButtonCount());
        wnd->SetWindowPos(NULL, 0, 0, 25, 402, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        ASSERT_TRUE(wnd->IsCollapsed());
    }
    void TearDown() override {
        if (bar.GetSafeHwnd() != NULL) bar.DestroyWindow();
        for (auto& page : pages)
            if (page->GetSafeHwnd() != NULL) page->DestroyWindow();
        if (frame != nullptr && frame->GetSafeHwnd() != NULL) frame->DestroyWindow();
        FlushEvents();
    }
    // Clicks the vertical caption; the popup holding the page, or NULL.
    CQelPOutlookPopupWnd* OpenPopup() {
        const CPoint pt = wnd->GetCaptionButton(1)->m_rect.CenterPoint();
        wnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        wnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        if (!wnd->IsPopupOpen()) return NULL;
        return DYNAMIC_DOWNCAST(CQelPOutlookPopupWnd, pages[1]->GetParent());
    }

    CQelPFrameWnd* frame = nullptr;
    CQelPOutlookBar bar;
    CQelPOutlookWnd* wnd = nullptr;
    std::vector<std::unique_ptr<CWnd>> pages;
};

}  // namespace

TEST_F(PopupCloseFixture, LosingTheActivationTheApplicationOrTheModeGivesThePageBackAndCloses) {
    const struct {
        const char* what;
        UINT message;
        WPARAM wParam;
    } closers[] = {
        {"deactivated", WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0)},
        {"application deactivated", WM_ACTIVATEAPP, FALSE},
        {"cancel mode", WM_CANCELMODE, 0},
    };
    for (const auto& c : closers) {
        SCOPED_TRACE(c.what);
        CQelPOutlookPopupWnd* pPopup = OpenPopup();
        ASSERT_NE(nullptr, pPopup);
        const HWND hwndPopup = pPopup->GetSafeHwnd();
        // Activation of the popup itself keeps it.
        pPopup->SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0);
        pPopup->SendMessage(WM_ACTIVATEAPP, TRUE, 0);
        ASSERT_EQ(pPopup, pages[1]->GetParent());

        pPopup->SendMessage(c.message, c.wParam, 0);
        EXPECT_EQ(wnd, pages[1]->GetParent()) << "the page is given back at once";
        EXPECT_FALSE(pages[1]->IsWindowVisible());
        EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hwndPopup); }, 2000)) << "closed by its posted WM_CLOSE";
        EXPECT_FALSE(wnd->IsPopupOpen());
    }
}
