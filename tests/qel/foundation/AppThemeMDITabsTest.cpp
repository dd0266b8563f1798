// The theme switch on an MDI main frame: tab groups are switched on again with
// the frame's options, the theme's tab values and the active tab's close
// button; plain MDI tabs take the theme's values as they are.
#include <afxwin.h>
#include <afxwinstate.h>

#include <gtest/gtest.h>

#include "CQelPDockManager.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManager.h"
#include "CQelPWinApp.h"
#include "MDITestFrames.h"

void AfxSetAppObject(CWinApp* pApp);

namespace {

// A library application for one case; the test program's own application,
// the look and the docking mode come back after.
struct MDITabsThemeAppScope {
    CWinApp* app = AfxGetApp();
    CWinThread* thread = AfxGetWinThreadState()->pThread;
    CRuntimeClass* look = g_pVisualManagerClass;
    int nDockingMode = CQelPDockManager::GetDockingMode();
    ~MDITabsThemeAppScope() {
        AfxSetAppObject(app);
        AfxGetWinThreadState()->pThread = thread;
        CQelPVisualManager::SetDefaultManager(look);
        CQelPDockManager::SetDockingMode(nDockingMode == QelDockingSmartStored ? QelDockingSmart : nDockingMode);
    }
};

TEST(ThemeMDITabs, GroupsGetTheActiveTabsCloseButtonPlainTabsTheThemesMode) {
    const struct {
        bool groups;
        int theme;
        int style;      // the theme's tab style
        int closeMode;  // what each tab window shows
        BOOL activeTabButton;
    } cases[] = {
        // Themes 2 and 10 have close mode 0: with groups the active tab's
        // button gives mode 1; plain tabs take the 0.
        {true, 2, 3, 1, TRUE},  {true, 10, 5, 1, TRUE},  {true, 3, 4, 1, TRUE},
        {true, 11, 3, 3, TRUE}, {false, 2, 3, 0, FALSE}, {false, 11, 3, 3, FALSE},
    };
    for (const auto& c : cases) {
        MDITabsThemeAppScope restore;
        CQelPWinApp app(FALSE);
        MDIFrameHolder<DocumentFrame<>> frame(CRect(0, 0, 640, 480), c.groups ? TRUE : FALSE);
        ASSERT_TRUE(frame.IsMade());
        if (!c.groups)
            frame->EnableMDITabs(TRUE, FALSE, CQelPBaseTabWnd::LOCATION_TOP, TRUE, CQelPTabWnd::STYLE_3D_SCROLLED);
        frame->Make(L"a.txt");
        frame->Make(L"b.txt");
        ASSERT_FALSE(frame.client().Options.ActiveTabButton);
        app.m_pMainWnd = frame.get();

        app.ApplyThemeByNumber(c.theme, NULL);
        CQelPTabWnd* pTabs = c.groups ? frame.Group(0) : &frame.client().DefaultTabWnd;
        ASSERT_NE(nullptr, pTabs) << c.theme;
        EXPECT_EQ(c.groups, frame->IsMDITabbedGroup() != FALSE) << c.theme;
        EXPECT_EQ(c.style, pTabs->GetTabStyle()) << c.groups << " theme " << c.theme;
        EXPECT_EQ(c.closeMode, pTabs->GetCloseButtonMode()) << c.groups << " theme " << c.theme;
        EXPECT_EQ(c.activeTabButton, frame.client().Options.ActiveTabButton) << c.groups << " theme " << c.theme;
        app.m_pMainWnd = NULL;
    }
}

}  // namespace
