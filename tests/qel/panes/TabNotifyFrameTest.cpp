// Where a tab group's notifications go beside its parent: a group of the
// main MDI frame notifies that frame; a group of a detached (torn-off) MDI
// frame notifies the application's main frame in the detached frame's place.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>

#include "CQelPMDIFrameWnd.h"
#include "MDITestFrames.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "TestWindow.h"

namespace {

// A main MDI frame with tab groups, the application's main window, and the
// detached frames torn off it. At the end the detached frame goes first, and
// the main frame is no longer the main window when it goes (a main window's
// end would end the test program's message loop).
class DetachedGroupNotices : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(main_.IsMade());
        mainWindow_ = std::make_unique<MainWindowScope>(main_.get());
        main_->m_wndClientArea.TearOffEnabled = TRUE;
    }
    void TearDown() override {
        if (detached_ != NULL && ::IsWindow(detached_->GetSafeHwnd())) detached_->DestroyWindow();
        mainWindow_.reset();
        main_.Destroy();
        CQelPMDIFrameWnd::s_hwndRememberedDetached = NULL;
        CQelPMDIFrameWnd::s_hwndActiveDetached = NULL;
    }
    // A detached frame holding two documents in one tab group.
    CQelPMDIFrameWnd* DetachTwoDocuments() {
        DocumentChild* pFirst = main_->Make(L"first.txt");
        DocumentChild* pSecond = main_->Make(L"second.txt");
        if (pFirst == NULL || pSecond == NULL) return NULL;
        detached_ = main_->CreateDetachedFrame(pFirst, CRect(720, 10, 1100, 400));
        if (detached_ == NULL || !detached_->AttachMDIChild(pSecond)) return NULL;
        FlushEvents();
        return detached_;
    }

    MDIFrameHolder<DocumentFrame<>> main_{CRect(0, 0, 700, 500), TRUE, L"main"};
    std::unique_ptr<MainWindowScope> mainWindow_;
    CQelPMDIFrameWnd* detached_ = NULL;
};

TEST_F(DetachedGroupNotices, ADetachedFramesGroupNotifiesTheMainFrameInsteadOfItsOwn) {
    // The main frame keeps documents of its own.
    ASSERT_NE(nullptr, main_->Make(L"third.txt"));
    ASSERT_NE(nullptr, main_->Make(L"fourth.txt"));
    ASSERT_NE(nullptr, DetachTwoDocuments());
    ASSERT_TRUE(detached_->IsDetached());

    struct Case {
        const char* name;
        CQelPMDIFrameWnd* frame;  // the frame whose group is activated
    } cases[] = {
        {"group of the detached frame", detached_},
        {"group of the main frame", main_.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPTabWnd* pGroup = MDITabGroup(c.frame, 0);
        ASSERT_NE(nullptr, pGroup);
        ASSERT_EQ(2, pGroup->GetTabsNum());
        ASSERT_TRUE(pGroup->SetActiveTab(0));
        FlushEvents();
        MessageRecorder toParent(pGroup->GetParent()->GetSafeHwnd());
        MessageRecorder toMain(main_->GetSafeHwnd());
        MessageRecorder toDetached(detached_->GetSafeHwnd());

        ASSERT_TRUE(pGroup->SetActiveTab(1));
        // The group's own client area is told of the new tab once (showing
        // its child does not bring the old tab back in between); the main
        // frame is told each of these once (a group of the main frame
        // is not told twice as its top-level frame and as the frame to
        // notify); the detached frame never.
        const std::vector<WPARAM> toldParent = toParent.WParamsOf(QelM_ONCHANGE_ACTIVE_TAB);
        EXPECT_EQ(std::vector<WPARAM>{1}, toldParent);
        EXPECT_EQ(1, pGroup->GetActiveTab());
        EXPECT_EQ((LRESULT)pGroup->GetTabWnd(1)->GetSafeHwnd(), pGroup->GetParent()->SendMessage(WM_MDIGETACTIVE));
        EXPECT_EQ(toldParent, toMain.WParamsOf(QelM_ONCHANGE_ACTIVE_TAB));
        EXPECT_EQ(0, toDetached.Count(QelM_ONCHANGE_ACTIVE_TAB));
        for (const MessageRecorder::Entry& e : toMain.entries()) {
            if (e.msg == QelM_ONCHANGE_ACTIVE_TAB) {
                EXPECT_EQ((LPARAM)pGroup, e.lParam);
            }
        }
    }
}

TEST_F(DetachedGroupNotices, TheNotifiedFrameOfADetachedFrameIsTheMainFrame) {
    ASSERT_NE(nullptr, DetachTwoDocuments());
    EXPECT_EQ(main_.get(), CQelPBaseTabWnd::GetTabNotifyFrame(detached_));
    EXPECT_EQ(main_.get(), CQelPBaseTabWnd::GetTabNotifyFrame(main_.get()));
    // A detached frame notifies itself when the main window is no frame.
    TestWindow plain;
    MainWindowScope plainMain(plain.Wnd());
    EXPECT_EQ(detached_, CQelPBaseTabWnd::GetTabNotifyFrame(detached_));
}

}  // namespace
