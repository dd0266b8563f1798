// The library's OLE in-place frames with a fake container: the active
// in-place frame follows activation, the container's frame is wrapped once,
// and the wrapper renegotiates the server document's border space only when
// its size really changes.
#include <afxole.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPDockBar.h"
#include "CQelPDockManager.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPOleFrames.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPPrintPreviewView.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "DibCanvas.h"
#include "DockingFixture.h"
#include "QelMenuPlacement.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

// A server document that counts the container's border requests.
class FakeServerDoc : public COleServerDoc {
public:
    void OnResizeBorder(LPCRECT, LPOLEINPLACEUIWINDOW, BOOL bFrame) override {
        m_nResizes++;
        m_bLastFrame = bFrame;
    }
    int m_nResizes = 0;
    BOOL m_bLastFrame = FALSE;
};

// In-place frames live inside the container: children of its window, which
// the system never activates itself.
template <class T>
T* MakeInPlaceFrame(CWnd* pContainerWindow = NULL) {
    T* pFrame = new T;
    if (pContainerWindow != NULL)
        pFrame->Create(NULL, L"InPlace", WS_CHILD, CRect(0, 0, 300, 200), pContainerWindow);
    else
        pFrame->Create(NULL, L"InPlace", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200));
    return pFrame;
}

// The container's frame as the class library hands it over: a frame window
// object of the container.
COleCntrFrameWnd* MakeContainerFrame(COleIPFrameWnd* pInPlace) {
    COleCntrFrameWnd* pCntr = new COleCntrFrameWnd(pInPlace);
    pCntr->Create(NULL, L"Container", WS_OVERLAPPEDWINDOW, CRect(20, 20, 620, 420));
    pInPlace->m_pMainFrame = pCntr;
    return pCntr;
}

}  // namespace

TEST(OleInPlaceFrames, DeactivatingTheSecondOfTwoFramesMakesTheFirstActiveAgain) {
    QelActiveInPlaceFrame = NULL;
    TestWindow container(0, true);
    CQelPOleIPFrameWnd* pFirst = MakeInPlaceFrame<CQelPOleIPFrameWnd>(container.Wnd());
    CQelPOleDocIPFrameWnd* pSecond = MakeInPlaceFrame<CQelPOleDocIPFrameWnd>(container.Wnd());
    pFirst->SendMessage(WM_ACTIVATE, WA_ACTIVE);
    EXPECT_EQ((CFrameWnd*)pFirst, QelActiveInPlaceFrame);
    EXPECT_EQ(nullptr, pFirst->GetPreviousInPlaceFrame());
    pSecond->SendMessage(WM_ACTIVATE, WA_ACTIVE);
    EXPECT_EQ((CFrameWnd*)pSecond, QelActiveInPlaceFrame);
    EXPECT_EQ(pFirst->GetSafeHwnd(), pSecond->GetPreviousInPlaceFrame());
    pSecond->SendMessage(WM_ACTIVATE, WA_INACTIVE);
    EXPECT_EQ((CFrameWnd*)pFirst, QelActiveInPlaceFrame);

    // A previous frame that is gone leaves none active.
    pSecond->SendMessage(WM_ACTIVATE, WA_ACTIVE);
    pFirst->DestroyWindow();
    pSecond->DestroyWindow();
    EXPECT_EQ(nullptr, QelActiveInPlaceFrame);
}

TEST(OleInPlaceFrames, BothFramesAreMadeByRunTimeClassUnderTheirOwnNames) {
    const struct {
        CRuntimeClass* pClass;
        const char* name;
        CRuntimeClass* pBase;
    } cases[] = {{RUNTIME_CLASS(CQelPOleIPFrameWnd), "CQelPOleIPFrameWnd", RUNTIME_CLASS(COleIPFrameWnd)},
                 {RUNTIME_CLASS(CQelPOleDocIPFrameWnd), "CQelPOleDocIPFrameWnd", RUNTIME_CLASS(COleDocIPFrameWnd)}};
    for (const auto& c : cases) {
        EXPECT_STREQ(c.name, c.pClass->m_lpszClassName);
        EXPECT_EQ(c.pBase, c.pClass->m_pBaseClass);
        CObject* pObject = c.pClass->CreateObject();
        ASSERT_NE(nullptr, pObject);
        EXPECT_TRUE(pObject->IsKindOf(c.pBase));
        CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pObject);
        ASSERT_NE(nullptr, pFrame);
        ASSERT_TRUE(pFrame->Create(NULL, L"InPlace", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
        // The frame implementation is found for either class.
        EXPECT_NE(nullptr, CQelPFrameImpl::FromFrame(pFrame));
        pFrame->DestroyWindow();
    }
}

TEST(OleInPlaceFrames, TheContainerFrameIsWrappedOnceAndItsImplementationIsFound) {
    CQelPOleIPFrameWnd* pFrame = MakeInPlaceFrame<CQelPOleIPFrameWnd>();
    EXPECT_EQ(&pFrame->m_Impl, CQelPFrameImpl::FromFrame(pFrame));
    COleCntrFrameWnd* pCntr = MakeContainerFrame(pFrame);
    const HWND hwndCntr = pCntr->GetSafeHwnd();
    EXPECT_TRUE(pFrame->OnCreateControlBars(pCntr, NULL));
    CQelPOleCntrFrameWnd* pWrapper = DYNAMIC_DOWNCAST(CQelPOleCntrFrameWnd, pFrame->m_pMainFrame);
    ASSERT_NE(nullptr, pWrapper);
    EXPECT_EQ(hwndCntr, pWrapper->GetSafeHwnd());
    EXPECT_EQ((CWnd*)pWrapper, CWnd::FromHandlePermanent(hwndCntr));
    EXPECT_EQ((CFrameWnd*)pWrapper, pWrapper->m_dockManager.GetDockSiteFrameWnd());
    // A second creation of the server's bars keeps the wrapper.
    EXPECT_TRUE(pFrame->OnCreateControlBars(pWrapper, NULL));
    EXPECT_EQ((COleCntrFrameWnd*)pWrapper, pFrame->m_pMainFrame);
    pFrame->DestroyWindow();  // deletes the wrapper, not the container's window
    EXPECT_TRUE(::IsWindow(hwndCntr));
    ::DestroyWindow(hwndCntr);
}

TEST(OleInPlaceFrames, TheContainerFrameRenegotiatesOnlyForARealSizeChange) {
    CQelPOleIPFrameWnd* pFrame = MakeInPlaceFrame<CQelPOleIPFrameWnd>();
    COleCntrFrameWnd* pCntr = MakeContainerFrame(pFrame);
    const HWND hwndCntr = pCntr->GetSafeHwnd();
    pFrame->OnCreateControlBars(pCntr, NULL);
    CQelPOleCntrFrameWnd* pWrapper = (CQelPOleCntrFrameWnd*)pFrame->m_pMainFrame;
    FakeServerDoc doc;
    pFrame->m_pActiveDoc = &doc;

    pWrapper->SendMessage(WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(0, 0));
    EXPECT_EQ(0, doc.m_nResizes) << "minimized";
    pWrapper->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(600, 400));
    EXPECT_EQ(1, doc.m_nResizes);
    EXPECT_TRUE(doc.m_bLastFrame);

    CRect rect;
    pWrapper->GetWindowRect(&rect);
    pWrapper->SendMessage(WM_SIZING, WMSZ_RIGHT, (LPARAM)&rect);
    EXPECT_EQ(1, doc.m_nResizes) << "the same size";
    rect.right += 10;
    pWrapper->SendMessage(WM_SIZING, WMSZ_RIGHT, (LPARAM)&rect);
    EXPECT_EQ(2, doc.m_nResizes);

    // Without an active document there is nothing to renegotiate.
    pFrame->m_pActiveDoc = NULL;
    pWrapper->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(600, 400));
    EXPECT_EQ(2, doc.m_nResizes);
    pFrame->DestroyWindow();
    ::DestroyWindow(hwndCntr);
}

TEST(OleInPlaceFrames, ADestroyedContainerWrapperLeavesNoToolbarOfItInTheList) {
    CQelPOleIPFrameWnd* pFrame = MakeInPlaceFrame<CQelPOleIPFrameWnd>();
    COleCntrFrameWnd* pCntr = MakeContainerFrame(pFrame);
    const HWND hwndCntr = pCntr->GetSafeHwnd();
    pFrame->OnCreateControlBars(pCntr, NULL);
    CQelPOleCntrFrameWnd* pWrapper = (CQelPOleCntrFrameWnd*)pFrame->m_pMainFrame;
    CQelPToolBar* pBar = new CQelPToolBar;  // the server's bar in the container
    ASSERT_TRUE(pBar->Create(pWrapper, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE800));
    const HWND hwndBar = pBar->GetSafeHwnd();
    ASSERT_NE(nullptr, QelAllToolbars.Find(pBar));
    // An entry whose window went without leaving the list is pruned too.
    CQelPToolBar stale;
    QelAllToolbars.AddTail(&stale);
    pFrame->DestroyWindow();  // the wrapper goes with the in-place frame
    EXPECT_FALSE(::IsWindow(hwndBar));
    EXPECT_EQ(nullptr, QelAllToolbars.Find(&stale));
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CWnd* pListed = (CWnd*)QelAllToolbars.GetNext(pos);
        EXPECT_NE((CWnd*)pBar, pListed);
        EXPECT_TRUE(pListed == NULL || ::IsWindow(pListed->GetSafeHwnd()) || pListed->GetSafeHwnd() == NULL);
    }
    delete pBar;
    ::DestroyWindow(hwndCntr);
}

namespace {
// A print preview view of the application's own (a class of its own derived
// from the library's).
class AppPreviewView : public CQelPPrintPreviewView {
    DECLARE_DYNCREATE(AppPreviewView)
};
IMPLEMENT_DYNCREATE(AppPreviewView, CQelPPrintPreviewView)
}  // namespace

// In print preview the container frame and the in-place frames give the
// preview view the dock manager's client rectangle, also when the view is of
// a class derived from the library's.
TEST(OleInPlaceFrames, InPrintPreviewThePreviewViewFillsTheClientRectangle) {
    for (int nCase = 0; nCase < 3; nCase++) {
        CQelPOleIPFrameWnd* pIP = nCase != 2 ? MakeInPlaceFrame<CQelPOleIPFrameWnd>() : NULL;
        CQelPOleDocIPFrameWnd* pDocIP = nCase == 2 ? MakeInPlaceFrame<CQelPOleDocIPFrameWnd>() : NULL;
        COleIPFrameWnd* pFrame = pIP != NULL ? (COleIPFrameWnd*)pIP : (COleIPFrameWnd*)pDocIP;
        CQelPDockManager& dock = pIP != NULL ? pIP->m_dockManager : pDocIP->m_dockManager;
        COleCntrFrameWnd* pCntr = MakeContainerFrame(pFrame);
        const HWND hwndCntr = pCntr->GetSafeHwnd();
        pFrame->OnCreateControlBars(pCntr, NULL);
        CQelPOleCntrFrameWnd* pWrapper = (CQelPOleCntrFrameWnd*)pFrame->m_pMainFrame;
        AppPreviewView* pView = new AppPreviewView;
        CWnd* pParent = nCase == 0 ? (CWnd*)pWrapper : (CWnd*)pFrame;
        ASSERT_TRUE(pView->Create(NULL, L"preview", WS_CHILD | WS_VISIBLE, CRect(0, 0, 7, 7), pParent, 0xEA21));
        pFrame->SetActiveView(pView, FALSE);
        CRect rectExpected;
        if (nCase == 0) {
            pWrapper->m_dockManager.PanesHidden = TRUE;
            pWrapper->RecalcLayout();
            rectExpected = pWrapper->m_dockManager.GetClientAreaBounds();
        } else {
            dock.BarsHidden = TRUE;
            pFrame->RecalcLayout();
            rectExpected = dock.GetClientAreaBounds();
        }
        CRect rectView;
        pView->GetWindowRect(&rectView);
        pParent->ScreenToClient(&rectView);
        EXPECT_EQ(rectExpected, rectView) << nCase;
        EXPECT_NE(CRect(0, 0, 7, 7), rectView) << nCase;
        dock.BarsHidden = FALSE;
        pView->DestroyWindow();
        pFrame->DestroyWindow();
        ::DestroyWindow(hwndCntr);
    }
}

namespace {
// A command-UI object that records the check it is given.
class OleCheckRecorder : public CCmdUI {
public:
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }
    int m_nCheck = -1;
};
}  // namespace

TEST(OleInPlaceFrames, TheViewBarCommandsShowAndHideTheFramesBarsInBothFrames) {
    auto run = [](CFrameWnd* pFrame, CQelPDockManager& dock) {
        CQelPToolBar bar;
        ASSERT_TRUE(bar.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR));
        ASSERT_TRUE(dock.AddControlBar(&bar));
        ASSERT_TRUE(bar.IsVisible());
        pFrame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
        EXPECT_FALSE(bar.IsVisible());
        OleCheckRecorder ui;
        ui.m_nID = ID_VIEW_TOOLBAR;
        ui.DoUpdate(pFrame, FALSE);
        EXPECT_EQ(0, ui.m_nCheck);
        pFrame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
        EXPECT_TRUE(bar.IsVisible());
        ui.DoUpdate(pFrame, FALSE);
        EXPECT_EQ(1, ui.m_nCheck);
        // Without a status bar the command is not the frame's.
        OleCheckRecorder none;
        none.m_nID = ID_VIEW_STATUS_BAR;
        none.DoUpdate(pFrame, FALSE);
        EXPECT_EQ(-1, none.m_nCheck);
        dock.RemoveBarFromDockList(&bar);
        bar.DestroyWindow();
    };
    CQelPOleIPFrameWnd* pFrame = MakeInPlaceFrame<CQelPOleIPFrameWnd>();
    run(pFrame, pFrame->m_dockManager);
    pFrame->DestroyWindow();
    CQelPOleDocIPFrameWnd* pDocFrame = MakeInPlaceFrame<CQelPOleDocIPFrameWnd>();
    run(pDocFrame, pDocFrame->m_dockManager);
    pDocFrame->DestroyWindow();
}

// ---- Popup menus in the in-place frames ----

namespace {
// An in-place frame that records what its popup-menu hooks are asked, and
// accepts menus while bAccept is set.
template <class TFrame>
class MenuHookFrame : public TFrame {
public:
    BOOL OnShowPopupMenu(CQelPPopupMenu* pMenu) override {
        m_shown.push_back(pMenu);
        return m_bAccept;
    }
    BOOL OnClosePopupMenu(CQelPPopupMenu* pMenu) override {
        m_closed.push_back(pMenu);
        return TFrame::OnClosePopupMenu(pMenu);
    }
    void DrawMenuLogoHook(CDC*, CQelPPopupMenu*, const CRect& rectLogo) override { m_logos.push_back(rectLogo); }
    BOOL TearOffMenuHook(CQelPPopupMenu*, CQelPToolBar* pBar) override {
        m_tornOff.push_back(pBar != NULL ? (UINT)pBar->GetDlgCtrlID() : 0);
        return FALSE;
    }
    std::vector<UINT> m_tornOff;
    BOOL OnDrawMenuImage(CDC*, const CQelPToolbarMenuButton* pItem, const CRect&) override {
        m_images.push_back(pItem->m_nID);
        return FALSE;
    }
    BOOL m_bAccept = TRUE;
    std::vector<CQelPPopupMenu*> m_shown, m_closed;
    std::vector<CRect> m_logos;
    std::vector<UINT> m_images;
};

// A menu of two items ("One" 1, "Two" 2) opened over pFrame; NULL when the
// frame refused it. The menu owns its menu handle.
CQelPPopupMenu* OpenMenu(CWnd* pFrame) {
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_STRING, 1, L"&One");
    ::AppendMenuW(hMenu, MF_STRING, 2, L"&Two");
    CQelPPopupMenu* pMenu = new CQelPPopupMenu;
    if (pMenu->Create(pFrame, 100, 100, hMenu, FALSE, TRUE)) return pMenu;
    delete pMenu;  // a menu whose window was refused stays the caller's
    return NULL;
}

template <class TFrame>
void CheckMenuHooks() {
    RecordingLookScope look;
    MenuHookFrame<TFrame>* pFrame = MakeInPlaceFrame<MenuHookFrame<TFrame>>();
    pFrame->m_bAccept = FALSE;
    EXPECT_EQ(nullptr, OpenMenu(pFrame)) << "the frame's hook refuses the menu";
    ASSERT_EQ(1u, pFrame->m_shown.size());
    EXPECT_EQ(nullptr, CQelPPopupMenu::GetActiveMenu());

    pFrame->m_bAccept = TRUE;
    CQelPPopupMenu* pMenu = OpenMenu(pFrame);
    ASSERT_NE(nullptr, pMenu);
    ASSERT_EQ(2u, pFrame->m_shown.size());
    EXPECT_EQ(pMenu, pFrame->m_shown.back());
    EXPECT_EQ(pMenu, CQelPPopupMenu::GetActiveMenu());
    EXPECT_TRUE(CQelPFrameImpl::IsMenuMouseHookHeld()) << "the frame implementation took the menu";

    // The logo band and the images of items without one are the frame's.
    pMenu->SetLogo(20, QelLogoLeft);
    CRect rectClient;
    pMenu->GetClientRect(&rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height());
    pFrame->m_logos.clear();  // (the menu may have painted itself meanwhile)
    pMenu->PaintFrame(&canvas.cdc());
    EXPECT_EQ(1u, pFrame->m_logos.size());
    CQelPToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pMenu->GetMenuBar()->GetButton(1));
    ASSERT_NE(nullptr, pItem);
    DibCanvas itemCanvas(200, 22);
    pFrame->m_images.clear();
    pItem->DrawMenuItem(&itemCanvas.cdc(), CRect(0, 0, 200, 22), NULL, FALSE, FALSE);
    ASSERT_EQ(1u, pFrame->m_images.size());
    EXPECT_EQ(2u, pFrame->m_images[0]);

    pMenu->SendMessage(WM_CLOSE);
    ASSERT_EQ(1u, pFrame->m_closed.size());
    EXPECT_EQ(pMenu, pFrame->m_closed[0]);
    EXPECT_EQ(nullptr, CQelPPopupMenu::GetActiveMenu());
    EXPECT_FALSE(CQelPFrameImpl::IsMenuMouseHookHeld());
    pFrame->DestroyWindow();
}
}  // namespace

TEST(OleInPlaceFrames, APopupMenuAsksTheInPlaceFrameBeforeItOpensAndTellsItWhenItCloses) {
    CheckMenuHooks<CQelPOleIPFrameWnd>();
    CheckMenuHooks<CQelPOleDocIPFrameWnd>();
}

// ---- A floating frame that closes ----

namespace {
// An in-place frame that keeps its floating frames open.
template <class TBase>
class KeepingInPlaceFrame : public TBase {
public:
    BOOL OnCloseMiniFrame(CQelPMiniFrameWnd* pMiniFrame) override {
        m_pAsked = pMiniFrame;
        return FALSE;
    }
    CQelPMiniFrameWnd* m_pAsked = NULL;
};

template <class TBase>
void CheckTheFrameKeepsItsFloatingFrame() {
    auto* pFrame = MakeInPlaceFrame<KeepingInPlaceFrame<TBase>>();
    CQelPMiniFrameWnd* p = new CQelPMiniFrameWnd;
    ASSERT_TRUE(p->Create(L"", WS_POPUP, CRect(100, 100, 300, 300), pFrame));
    p->ShowWindow(SW_SHOWNOACTIVATE);
    EXPECT_FALSE(p->CanClose());
    EXPECT_EQ(p, pFrame->m_pAsked);
    p->SendMessage(WM_CLOSE);
    EXPECT_TRUE(p->IsWindowVisible());
    p->DestroyWindow();
    pFrame->DestroyWindow();
}
}  // namespace

TEST(OleInPlaceFrames, TheFramesDecideWhetherTheirFloatingFramesClose) {
    CheckTheFrameKeepsItsFloatingFrame<CQelPOleIPFrameWnd>();
    CheckTheFrameKeepsItsFloatingFrame<CQelPOleDocIPFrameWnd>();
}

// ---- A moved floating frame ----

namespace {
// The frame's floating bar, moved with the cursor over the frame's top dock
// bar: the frame hands the move to its dock manager, which starts its hover
// wait for that dock bar.
template <class TFrame>
void CheckMoveGoesToTheDockManager(TFrame* pFrame, CQelPDockManager& dock) {
    dock.EnableDocking(CBRS_ALIGN_ANY);
    dock.EnabledDockAlignment = CBRS_ALIGN_ANY;
    pFrame->ShowWindow(SW_SHOWNOACTIVATE);
    pFrame->RecalcLayout();
    CQelPDockBar* pTop = dock.FindDockBar(CBRS_ALIGN_TOP, TRUE);
    ASSERT_NE(nullptr, pTop);
    FakeBar bar(120, 26);
    ASSERT_TRUE(bar.Make(pFrame, 0x100));
    dock.AttachBarToDockSite(&bar, pTop->GetDockBarID(), NULL);
    ASSERT_TRUE(bar.FloatControlBar(CRect(300, 300, 420, 360), 0, true));
    CQelPMiniFrameWnd* pMiniFrame = bar.GetParentMiniFrame(TRUE);
    ASSERT_NE(nullptr, pMiniFrame);
    CRect rectDock;
    pTop->GetWindowRect(&rectDock);
    ::SetCursorPos(rectDock.left + 40, rectDock.top + 2);
    dock.LastDragTarget = NULL;
    EXPECT_TRUE(pFrame->OnMoveMiniFrame(pMiniFrame)) << "the wait starts";
    EXPECT_EQ((CQelPBaseControlBar*)pTop, dock.LastDragTarget);
    pMiniFrame->KillMoveTimer();
    bar.DestroyWindow();
    pFrame->DestroyWindow();
}
}  // namespace

TEST(OleInPlaceFrames, TheFramesAndTheMDIFrameHandAMovedFloatingFrameToTheirDockManager) {
    CQelPOleIPFrameWnd* pFrame = MakeInPlaceFrame<CQelPOleIPFrameWnd>();
    CheckMoveGoesToTheDockManager(pFrame, pFrame->m_dockManager);
    CQelPOleDocIPFrameWnd* pDocFrame = MakeInPlaceFrame<CQelPOleDocIPFrameWnd>();
    CheckMoveGoesToTheDockManager(pDocFrame, pDocFrame->m_dockManager);
    // The MDI frame answers the same way.
    CQelPMDIFrameWnd* pMDIFrame = new CQelPMDIFrameWnd;
    ASSERT_TRUE(pMDIFrame->Create(NULL, L"MDI", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    CheckMoveGoesToTheDockManager(pMDIFrame, pMDIFrame->m_dockManager);
    CQelPFrameWnd* pSdi = new CQelPFrameWnd;
    ASSERT_TRUE(pSdi->Create(NULL, L"Sdi", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    CheckMoveGoesToTheDockManager(pSdi, pSdi->m_dockManager);
}

namespace {
// A sub-menu whose item carries a tear-off id, opened over the frame; the
// frame refuses the torn-off bar: none is left, in the frame or its list.
template <class TFrame>
void CheckRefusedTearOff() {
    RecordingLookScope look;
    MenuHookFrame<TFrame>* pFrame = MakeInPlaceFrame<MenuHookFrame<TFrame>>();
    const UINT kTearOffId = 0xE8F0;
    HMENU hInner = ::CreatePopupMenu();
    ::AppendMenuW(hInner, MF_STRING, 1, L"&One");
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenuW(hMenu, MF_POPUP, (UINT_PTR)hInner, L"&Edit");
    CQelPPopupMenu* pTop = new CQelPPopupMenu;
    ASSERT_TRUE(pTop->Create(pFrame, 100, 100, hMenu, FALSE, TRUE));
    CQelPToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pTop->GetMenuBar()->GetButton(0));
    ASSERT_NE(nullptr, pItem);
    pItem->SetTearOff(kTearOffId);
    ASSERT_TRUE(pItem->OpenPopupMenu(pTop->GetMenuBar()));
    CQelPPopupMenu* pSub = pItem->m_pPopupMenu;
    ASSERT_NE(nullptr, pSub);

    pSub->StartTearOff(CPoint(2, 2));
    ASSERT_EQ(1u, pFrame->m_tornOff.size()) << "the frame's hook was asked";
    EXPECT_EQ(kTearOffId, pFrame->m_tornOff[0]);
    EXPECT_EQ(nullptr, pFrame->GetDlgItem(kTearOffId)) << "the refused bar is gone";
    EXPECT_TRUE(pFrame->m_Impl.GetTearOffBars().IsEmpty());
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CWnd* pBar = (CWnd*)QelAllToolbars.GetNext(pos);
        EXPECT_FALSE(pBar != NULL && ::IsWindow(pBar->GetSafeHwnd()) && (UINT)pBar->GetDlgCtrlID() == kTearOffId);
    }
    pTop->SendMessage(WM_CLOSE);
    pFrame->DestroyWindow();
}
}  // namespace

TEST(OleInPlaceFrames, AMenuTornOffInAnInPlaceFrameAsksTheFramesHookWhichMayRefuseTheBar) {
    CheckRefusedTearOff<CQelPOleIPFrameWnd>();
    CheckRefusedTearOff<CQelPOleDocIPFrameWnd>();
}
