// A tabbed pane's tabs and its caption's active state: the tab window takes
// the state, and is repainted at once only where the look asks for it.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPBaseTabWnd.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPVisualManager.h"
#include "CQelPVisualManager2013.h"
#include "CQelPVisualManager2016.h"
#include "CQelPVisualManagerVS2012.h"
#include "CQelPVisualManagerVS2013.h"
#include "MultiPaneFixture.h"
#include "PaneFixture.h"
#include "RecordingVisualManager.h"

namespace {

class TabbedPaneActivationTest : public MultiPaneFixture<TestPane> {
protected:
    TabbedPaneActivationTest() : MultiPaneFixture(820) {}
    // Two panes joined into a tabbed pane docked at the left edge.
    CQelPBaseTabbedBar* DockedTabbed(TestPane*& pSecond) {
        TestPane* pFirst = DockedPane(CBRS_ALIGN_LEFT, L"First");
        pSecond = NewPane(L"Second");
        CQelPDockingControlBar* pTabbed = NULL;
        if (pSecond->AttachToTabWnd(pFirst, 0, TRUE, &pTabbed) == NULL) return NULL;
        return DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabbed);
    }
};

TEST_F(TabbedPaneActivationTest, TheLooksOfTheVS2012LineRedrawTheDockingTabsOnActivation) {
    struct Case {
        CRuntimeClass* pLook;
        BOOL bRedraws;
    };
    const Case cases[] = {
        {RUNTIME_CLASS(CQelPVisualManager), FALSE},      {RUNTIME_CLASS(CQelPVisualManagerVS2012), TRUE},
        {RUNTIME_CLASS(CQelPVisualManagerVS2013), TRUE}, {RUNTIME_CLASS(CQelPVisualManager2013), TRUE},
        {RUNTIME_CLASS(CQelPVisualManager2016), TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pLook->m_lpszClassName);
        RecordingLookScope look(c.pLook);
        EXPECT_EQ(c.bRedraws, CQelPVisualManager::GetInstance()->RedrawDockingTabsOnActivate());
    }
}

// When the caption turns active or inactive, a look that asks for it has the
// tab window painted at once; another look leaves the tab window untouched.
// Either way the tab window takes the active state.
TEST_F(TabbedPaneActivationTest, TheTabWindowIsPaintedAtOnceOnlyWhenTheLookAsks) {
    struct Case {
        CRuntimeClass* pLook;
        BOOL bRedraws;
    };
    const Case cases[] = {
        {RUNTIME_CLASS(CQelPVisualManager), FALSE},
        {RUNTIME_CLASS(CQelPVisualManagerVS2012), TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pLook->m_lpszClassName);
        RecordingLookScope look(c.pLook);
        TestPane* p2 = NULL;
        CQelPBaseTabbedBar* pTabbed = DockedTabbed(p2);
        ASSERT_NE(nullptr, pTabbed);
        CQelPBaseTabWnd* pTabWnd = pTabbed->GetTabWindow();
        ASSERT_NE(nullptr, pTabWnd);
        for (BOOL bActive : {TRUE, FALSE}) {
            SCOPED_TRACE(bActive ? "turning active" : "turning inactive");
            frame.Frame()->SetActiveWindow();
            if (bActive)
                p2->SetFocus();
            else
                frame.Frame()->SetFocus();
            Pump();
            pTabWnd->UpdateWindow();
            // A look that repaints at once finds the tabs waiting for a paint
            // and leaves nothing waiting; another look adds nothing to wait.
            if (c.bRedraws) pTabWnd->Invalidate();
            pTabbed->OnUpdateCmdUI(frame.Frame(), FALSE);
            EXPECT_EQ(bActive, pTabWnd->m_bActiveCaption);
            EXPECT_FALSE(::GetUpdateRect(pTabWnd->GetSafeHwnd(), NULL, FALSE));
        }
    }
}

}  // namespace
