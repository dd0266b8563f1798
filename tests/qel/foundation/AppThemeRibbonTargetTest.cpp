// Which ribbon bar the theme switch dresses: the ribbon of the library frame
// it works on (SDI or MDI), never a ribbon status bar beside it, whichever of
// the two comes first among the frame's children, and no ribbon of a window
// that is not a library frame.
#include <afxwin.h>
#include <afxwinstate.h>

#include <gtest/gtest.h>

#include "CQelPDockManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPVisualManager.h"
#include "CQelPWinApp.h"
#include "TestRibbonBar.h"

void AfxSetAppObject(CWinApp* pApp);

namespace {

struct RibbonTargetAppScope {
    CWinApp* app = AfxGetApp();
    CWinThread* thread = AfxGetWinThreadState()->pThread;
    CRuntimeClass* look = g_pVisualManagerClass;
    int nDockingMode = CQelPDockManager::GetDockingMode();
    ~RibbonTargetAppScope() {
        AfxSetAppObject(app);
        AfxGetWinThreadState()->pThread = thread;
        CQelPVisualManager::SetDefaultManager(look);
        CQelPDockManager::SetDockingMode(nDockingMode == QelDockingSmartStored ? QelDockingSmart : nDockingMode);
    }
};

class RibbonTargetStatusBar : public CQelPRibbonStatusBar {
public:
    BOOL CreateIn(CWnd* pParent) {
        LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
        return CWnd::Create(lpszClass, L"status", WS_CHILD | WS_VISIBLE, CRect(0, 200, 400, 224), pParent, 0xE801);
    }
};

enum class RibbonTargetHost { Sdi, Mdi, PlainWindow };

TEST(ThemeRibbonTarget, OnlyTheLibraryFramesRibbonTakesTheThemesRibbonSettings) {
    const struct {
        RibbonTargetHost host;
        bool statusFirst;  // the status bar is made before the ribbon
        bool dressed;      // the ribbon takes theme 25's ribbon settings
    } cases[] = {
        {RibbonTargetHost::Sdi, false, true},          {RibbonTargetHost::Sdi, true, true},
        {RibbonTargetHost::Mdi, false, true},          {RibbonTargetHost::Mdi, true, true},
        {RibbonTargetHost::PlainWindow, false, false}, {RibbonTargetHost::PlainWindow, true, false},
    };
    for (const auto& c : cases) {
        RibbonTargetAppScope restore;
        CQelPWinApp app(FALSE);
        CWnd* pHost = NULL;
        CWnd plain;
        if (c.host == RibbonTargetHost::Sdi) {
            CQelPFrameWnd* pFrame = new CQelPFrameWnd;  // deletes itself with its window
            ASSERT_TRUE(pFrame->Create(NULL, L"sdi", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 440)));
            pHost = pFrame;
        } else if (c.host == RibbonTargetHost::Mdi) {
            CQelPMDIFrameWnd* pFrame = new CQelPMDIFrameWnd;
            ASSERT_TRUE(pFrame->Create(NULL, L"mdi", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 440)));
            pHost = pFrame;
        } else {
            ASSERT_TRUE(
                plain.CreateEx(0, AfxRegisterWndClass(0), L"plain", WS_OVERLAPPEDWINDOW, 40, 40, 600, 400, NULL, NULL));
            pHost = &plain;
        }
        const HWND hHost = pHost->GetSafeHwnd();
        TestRibbonBar ribbon;
        RibbonTargetStatusBar status;
        if (c.statusFirst) {
            ASSERT_TRUE(status.CreateIn(pHost));
        }
        ASSERT_TRUE(ribbon.CreateIn(pHost));
        if (!c.statusFirst) {
            ASSERT_TRUE(status.CreateIn(pHost));
        }
        app.m_pMainWnd = pHost;

        app.ApplyThemeByNumber(25);
        const int host = static_cast<int>(c.host);
        EXPECT_EQ(c.dressed ? 1 : 0, ribbon.GetThemeLook()) << host << " status first " << c.statusFirst;
        EXPECT_STREQ(c.dressed ? L"File" : L"", ribbon.GetApplicationButtonLabel())
            << host << " status first " << c.statusFirst;
        EXPECT_EQ(0, status.GetThemeLook()) << host << " status first " << c.statusFirst;
        EXPECT_STREQ(L"", status.GetApplicationButtonLabel()) << host << " status first " << c.statusFirst;

        app.m_pMainWnd = NULL;
        status.DestroyWindow();
        ribbon.DestroyWindow();
        if (::IsWindow(hHost)) pHost->DestroyWindow();
    }
}

}  // namespace
