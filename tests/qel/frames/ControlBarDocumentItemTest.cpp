// The pane menu of a plain control bar docked in a library MDI frame that
// allows tabbed documents: the tabbed-document item stays greyed, because a
// plain bar has no way of becoming a document (its ConvertToTabbedDocument
// does nothing); offered, the item would do nothing when chosen.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <map>

#include "CQelPContextMenuManager.h"
#include "CQelPDockManager.h"
#include "CQelPMDIFrameWnd.h"
#include "DockingFixture.h"

namespace control_bar_document_item {

// Records the states of the menu it is asked to track and chooses a command.
class StateMenus : public CQelPContextMenuManager {
public:
    StateMenus() : saved_(g_pContextMenuManager) { g_pContextMenuManager = this; }
    ~StateMenus() override { g_pContextMenuManager = saved_; }
    UINT TrackPopupMenu(HMENU hMenu, int, int, CWnd*, BOOL) override {
        states.clear();
        for (int i = 0; i < ::GetMenuItemCount(hMenu); i++)
            states[(int)::GetMenuItemID(hMenu, i)] = ::GetMenuState(hMenu, i, MF_BYPOSITION);
        return (UINT)nAnswer;
    }
    std::map<int, UINT> states;
    int nAnswer = 0;

private:
    CQelPContextMenuManager* saved_;
};

const int kCmdTabbedDocument = -106;

TEST(ControlBarDocumentItem, APlainBarInAnMDIFrameThatAllowsDocumentsKeepsTheItemGreyed) {
    CQelPMDIFrameWnd* pFrame = new CQelPMDIFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"Documents", WS_OVERLAPPEDWINDOW, CRect(30, 30, 830, 630)));
    pFrame->EnableDocking(CBRS_ALIGN_ANY);
    pFrame->EnableTabbedDocuments(TRUE);
    pFrame->RecalcLayout();
    {
        FakeBar bar(120, 24);
        ASSERT_TRUE(bar.Make(pFrame, 0x7401));
        CQelPDockBar* pTop = pFrame->m_dockManager.FindDockBar(CBRS_ALIGN_TOP, TRUE);
        ASSERT_NE(nullptr, pTop);
        pFrame->m_dockManager.AttachBarToDockSite(&bar, pTop->GetDockBarID(), NULL);
        ASSERT_TRUE(bar.IsDocked());
        ASSERT_TRUE(pFrame->AreTabbedDocumentsAllowed());

        EXPECT_FALSE(bar.CanBeTabbedDocument());
        StateMenus menus;
        menus.nAnswer = kCmdTabbedDocument;
        ASSERT_TRUE(bar.OnShowControlBarMenu(CPoint(10, 10)));
        ASSERT_EQ(1u, menus.states.count(kCmdTabbedDocument));
        EXPECT_NE(0u, menus.states[kCmdTabbedDocument] & MF_GRAYED);
        EXPECT_TRUE(bar.IsDocked()) << "the bar stays where it was";
        bar.DestroyWindow();
    }
    pFrame->DestroyWindow();
}

}  // namespace control_bar_document_item
