// The tabbed toolbar as the user meets it in a frame: a click on a tab shows
// that tab's bar, and a click on a button of a bar in a tab sends its command
// to the frame, which the bar takes as its owner when it is added.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPFrameWnd.h"
#include "CQelPTabWnd.h"
#include "CQelPTabbedToolbar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "MessagePump.h"
#include "ToolbarTestState.h"

namespace tabbed_toolbar_use {

// A library frame that handles the commands of the tests' bars and records
// those it runs.
class CommandFrame : public CQelPFrameWnd {
public:
    std::vector<UINT> m_commands;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
        if (nID >= 0x8A00 && nID < 0x8C00 && nCode == CN_COMMAND) {
            if (pHandlerInfo == NULL) m_commands.push_back(nID);
            return TRUE;
        }
        return CQelPFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

// A press and release of the left button at a client point of a window.
void ClickAt(CWnd* pWnd, CPoint pt) {
    pWnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    pWnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    FlushEvents();
}

TEST(TabbedToolbarUse, AClickedTabShowsItsBarWhoseButtonsSendTheirCommandsToTheFrame) {
    ToolbarTestState state;
    CommandFrame* pFrame = new CommandFrame;
    ASSERT_TRUE(pFrame->Create(AfxRegisterWndClass(0), _T("frame"), WS_OVERLAPPEDWINDOW, CRect(30, 30, 630, 430)));
    pFrame->ShowWindow(SW_SHOW);
    {
        CQelPTabbedToolbar tabbed;
        ASSERT_TRUE(tabbed.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800 - 20, 0));
        CQelPToolBar first, second;
        const UINT firstId = 0x8A01, secondId = 0x8B01;
        for (CQelPToolBar* pBar : {&first, &second}) {
            ASSERT_TRUE(pBar->Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800 - (pBar == &first ? 21 : 22)));
            const UINT id = pBar == &first ? firstId : secondId;
            for (int i = 0; i < 3; i++) pBar->InsertButton(new CQelPToolbarButton(id + i, i, NULL, FALSE, TRUE));
            pBar->SetWindowText(pBar == &first ? _T("First") : _T("Second"));
        }
        ASSERT_TRUE(tabbed.AddTab(&first));
        ASSERT_TRUE(tabbed.AddTab(&second, TRUE, FALSE));
        EXPECT_EQ((CWnd*)pFrame, second.GetOwner()) << "the frame above the tabbed toolbar owns the bar";
        tabbed.SetWindowPos(NULL, 0, 0, tabbed.CalcFixedLayout(FALSE, TRUE).cx, tabbed.CalcFixedLayout(FALSE, TRUE).cy,
                            SWP_NOZORDER | SWP_NOACTIVATE);
        CQelPTabWnd* pTabs = tabbed.GetTabWnd();
        pTabs->RecalcLayout();
        FlushEvents();
        ASSERT_EQ(0, pTabs->GetActiveTab());
        EXPECT_TRUE(first.IsWindowVisible());
        EXPECT_FALSE(second.IsWindowVisible());

        CRect rectTab;
        ASSERT_TRUE(pTabs->GetTabRect(1, rectTab));
        ClickAt(pTabs, rectTab.CenterPoint());
        EXPECT_EQ(1, pTabs->GetActiveTab()) << "the clicked tab is active";
        EXPECT_TRUE(second.IsWindowVisible());
        EXPECT_FALSE(first.IsWindowVisible());

        second.AdjustLayout();
        const CRect rectButton = second.GetButton(1)->Rect();
        ASSERT_FALSE(rectButton.IsRectEmpty());
        ClickAt(&second, rectButton.CenterPoint());
        EXPECT_EQ(std::vector<UINT>({secondId + 1}), pFrame->m_commands) << "the button's command reached the frame";

        second.DestroyWindow();
        first.DestroyWindow();
        tabbed.DestroyWindow();
    }
    pFrame->DestroyWindow();
}

}  // namespace tabbed_toolbar_use
