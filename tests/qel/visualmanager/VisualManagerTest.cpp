// Visual manager core: the active instance and the class to create, the theme
// switch and what it tells and redraws, member defaults, the colour update of
// the base look, the core queries and the slot table.
#include <afxwin.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPAppBarWnd.h"
#include "CQelPDockManager.h"
#include "CQelPDrawManager.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPToolBar.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"
#include "TestWindow.h"

// A look that counts its colour updates and answers one slot of its own.
class CTestLook : public CQelPVisualManager {
    DECLARE_DYNCREATE(CTestLook)

public:
    static int s_nColorUpdates;
    static int s_nDestroyed;
    CTestLook() {}
    virtual ~CTestLook() { s_nDestroyed++; }
    virtual void OnUpdateSystemColors() override {
        CQelPVisualManager::OnUpdateSystemColors();
        s_nColorUpdates++;
    }
    virtual COLORREF GetTabTextColor(CQelPBaseTabWnd* pTabWnd, int iTab, BOOL bIsActive) override {
        return RGB(1, 2, 3);
    }
    virtual BOOL IsOwnerDrawnCaption() override { return s_bOwnerDrawn; }
    static BOOL s_bOwnerDrawn;
};
IMPLEMENT_DYNCREATE(CTestLook, CQelPVisualManager)
int CTestLook::s_nColorUpdates = 0;
int CTestLook::s_nDestroyed = 0;
BOOL CTestLook::s_bOwnerDrawn = TRUE;

// A class whose creator makes nothing.
class CNoCreateLook : public CQelPVisualManager {
public:
    static CObject* PASCAL CreateNothing() { return NULL; }
};

// The class library's property sheet as the theme switch knows it: by the
// name of its run-time class, so that every sheet class derived from it counts.
namespace sheetstandin {
class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
};
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)
class CTestSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CTestSheet)
};
IMPLEMENT_DYNAMIC(CTestSheet, CPropertySheet)
}  // namespace sheetstandin

namespace {

// Lists a window among the library frames for the scope.
class FrameListScope {
public:
    explicit FrameListScope(CWnd* pFrame) : frame_(pFrame) { QelAddToFrameList(pFrame); }
    ~FrameListScope() { QelRemoveFromFrameList(frame_); }
    FrameListScope(const FrameListScope&) = delete;
    FrameListScope& operator=(const FrameListScope&) = delete;

private:
    CWnd* frame_;
};

// Every test starts and ends without an active look or registered class.
class VisualManagerTest : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        CQelPVisualManager::DestroyInstance(FALSE);
        g_pVisualManagerClass = NULL;
        CTestLook::s_nColorUpdates = 0;
        CTestLook::s_nDestroyed = 0;
    }
};

TEST_F(VisualManagerTest, GetInstanceCreatesThePlainLookOnce) {
    EXPECT_EQ(nullptr, g_pActiveVisualManager);
    CQelPVisualManager* pFirst = CQelPVisualManager::GetInstance();
    ASSERT_NE(nullptr, pFirst);
    EXPECT_EQ(RUNTIME_CLASS(CQelPVisualManager), pFirst->GetRuntimeClass());
    EXPECT_TRUE(pFirst->IsAutoCreated());
    EXPECT_EQ(pFirst, CQelPVisualManager::GetInstance());
}

TEST_F(VisualManagerTest, RegisteredClassIsCreatedAndUpdatedOnce) {
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CTestLook));
    EXPECT_EQ(nullptr, g_pActiveVisualManager);
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    ASSERT_NE(nullptr, pLook);
    EXPECT_TRUE(pLook->IsKindOf(RUNTIME_CLASS(CTestLook)));
    EXPECT_EQ(1, CTestLook::s_nColorUpdates);
    EXPECT_EQ(pLook, CQelPVisualManager::GetInstance());
    EXPECT_EQ(1, CTestLook::s_nColorUpdates);

    // Later looks override by the slot table: the base pointer reaches the look's slot.
    EXPECT_EQ(RGB(1, 2, 3), pLook->GetTabTextColor(NULL, 0, TRUE));

    CQelPVisualManager::SetDefaultManager(NULL);
    EXPECT_EQ(1, CTestLook::s_nDestroyed);
    CQelPVisualManager* pPlain = CQelPVisualManager::GetInstance();
    EXPECT_EQ(RUNTIME_CLASS(CQelPVisualManager), pPlain->GetRuntimeClass());
}

TEST_F(VisualManagerTest, ClassWhoseCreatorFailsFallsBackToThePlainLook) {
    CRuntimeClass rc = *RUNTIME_CLASS(CTestLook);
    rc.m_pfnCreateObject = &CNoCreateLook::CreateNothing;
    g_pVisualManagerClass = &rc;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    ASSERT_NE(nullptr, pLook);
    EXPECT_EQ(RUNTIME_CLASS(CQelPVisualManager), pLook->GetRuntimeClass());
    g_pVisualManagerClass = NULL;
}

TEST_F(VisualManagerTest, InstancesAndTheActivePointer) {
    // The first non-temporary instance becomes active; a second does not.
    CQelPVisualManager* pFirst = new CQelPVisualManager(FALSE);
    EXPECT_EQ(pFirst, g_pActiveVisualManager);
    EXPECT_FALSE(pFirst->IsAutoCreated());
    CQelPVisualManager* pSecond = new CQelPVisualManager(FALSE);
    EXPECT_EQ(pFirst, g_pActiveVisualManager);

    // Temporary instances never touch the active pointer.
    CQelPVisualManager* pTemp = new CQelPVisualManager(TRUE);
    EXPECT_TRUE(pTemp->IsTemporary());
    EXPECT_EQ(pFirst, g_pActiveVisualManager);
    delete pTemp;
    EXPECT_EQ(pFirst, g_pActiveVisualManager);

    // An instance made active by its own constructor survives DestroyInstance(TRUE).
    CQelPVisualManager::DestroyInstance(TRUE);
    EXPECT_EQ(pFirst, g_pActiveVisualManager);
    CQelPVisualManager::DestroyInstance(FALSE);
    EXPECT_EQ(nullptr, g_pActiveVisualManager);

    // Deleting the second, never active, leaves no active instance either.
    CQelPVisualManager* pMade = CQelPVisualManager::GetInstance();
    delete pSecond;
    ASSERT_EQ(nullptr, g_pActiveVisualManager);
    delete pMade;

    // With no instance active a temporary one still stays out.
    CQelPVisualManager temp(TRUE);
    EXPECT_EQ(nullptr, g_pActiveVisualManager);

    // DestroyInstance(TRUE) deletes what GetInstance made.
    CQelPVisualManager::GetInstance();
    CQelPVisualManager::DestroyInstance(TRUE);
    EXPECT_EQ(nullptr, g_pActiveVisualManager);
}

TEST_F(VisualManagerTest, ConstructorSetsTheBaseLookOptions) {
    CQelPMiniFrameWnd::m_bCaptionLookChanged = FALSE;
    {
        CQelPVisualManager temp(TRUE);
        EXPECT_FALSE(CQelPMiniFrameWnd::m_bCaptionLookChanged);
    }
    CQelPVisualManager look(FALSE);
    EXPECT_TRUE(CQelPMiniFrameWnd::m_bCaptionLookChanged);
}

TEST_F(VisualManagerTest, MemberDefaults) {
    CQelPVisualManager vm(TRUE);
    EXPECT_FALSE(vm.m_bLook2000);
    EXPECT_EQ(6, vm.m_nMenuShadowDepth);
    EXPECT_FALSE(vm.m_bMenuFlatLook);
    EXPECT_TRUE(vm.m_bEmbossDisabledImages);
    EXPECT_TRUE(vm.m_bFrameAllCheckedButtons);
    EXPECT_TRUE(vm.m_bRibbonEffects);
    EXPECT_EQ(2, vm.m_nPopupMenuBorderSize);
    EXPECT_TRUE(vm.m_b3DTabOutline);
    EXPECT_EQ(QelNoColor, vm.m_clrMenuShadowBase);
    EXPECT_EQ(-1, vm.m_nBackstageMode);
    EXPECT_FALSE(vm.m_bRibbonCategoryFlag1);
    EXPECT_TRUE(vm.m_bRibbonCategoryFlag2);
    EXPECT_EQ(-1, vm.m_nDrawnTab);
    EXPECT_DOUBLE_EQ(1.0, vm.m_dblDisabledImageLuminance);
    EXPECT_EQ(nullptr, vm.m_pRibbonZoomImages);
    const int metrics[] = {vm.m_nVertMargin,
                           vm.m_nHorzMargin,
                           vm.m_nGroupVertOffset,
                           vm.m_nGroupCaptionHeight,
                           vm.m_nGroupCaptionHorzOffset,
                           vm.m_nGroupCaptionVertOffset,
                           vm.m_nTasksHorzOffset,
                           vm.m_nTasksVertOffset,
                           vm.m_nTasksIconHorzOffset,
                           vm.m_nTasksIconVertOffset,
                           vm.m_nTaskVertOffset};
    const int expected[] = {12, 12, 15, 25, 13, 7, 0, 0, 12, 5, 4};
    for (int i = 0; i < 11; i++) EXPECT_EQ(g_QelGlobalUtils.ScaleByDPI(expected[i]), metrics[i]) << "metric " << i;
}

TEST_F(VisualManagerTest, ColourUpdateOfTheBaseLook) {
    // A display of 32 bits without a high-contrast scheme, put back at the end.
    DisplayRecordScope display;
    g_QelGlobalData.nBitsPerPixel = 32;
    g_QelGlobalData.bIsHighContrastBlack = FALSE;
    g_QelGlobalData.bIsHighContrastWhite = FALSE;
    CQelPVisualManager vm(TRUE);
    const QelGlobalData& gd = g_QelGlobalData;
    EXPECT_EQ(RGB(255, 255, 0), vm.m_clrPlannerToday);
    EXPECT_EQ(RGB(128, 128, 128), vm.m_clrPlannerGrey);
    EXPECT_EQ(gd.clrHilite, vm.m_clrGridHighlight);
    EXPECT_EQ(gd.clrHilite, vm.m_clrSelection);
    EXPECT_EQ(gd.clrTextHilite, vm.m_clrSelectionText);
    EXPECT_EQ(gd.clrThemeShadow, vm.m_clrSliderTic);
    EXPECT_EQ(gd.clrThemeText, vm.m_clrSliderFocus);
    double H, S, L;
    CQelPDrawManager::RgbToHls(gd.clrHilite, &H, &S, &L);
    EXPECT_EQ(CQelPDrawManager::HlsToRgb(H, std::min(1.0, L * 1.1), std::min(1.0, S * 1.1)), vm.m_clrSelectionLight);
    EXPECT_EQ(CQelPDrawManager::ScaleColorPercent(gd.clrTextHilite, 110), vm.m_clrSelectionTextLight);
    LOGBRUSH lb;
    ASSERT_NE(0, ::GetObjectW((HBRUSH)vm.m_brThemeShadow.GetSafeHandle(), sizeof(lb), &lb));
    EXPECT_EQ(gd.clrThemeShadow, lb.lbColor);

    // At 8 bits per pixel the light selection colours stay the plain ones.
    g_QelGlobalData.nBitsPerPixel = 8;
    vm.OnUpdateSystemColors();
    EXPECT_EQ(gd.clrHilite, vm.m_clrSelectionLight);
    EXPECT_EQ(gd.clrTextHilite, vm.m_clrSelectionTextLight);
}

TEST_F(VisualManagerTest, CoreQueries) {
    CQelPVisualManager vm(TRUE);
    EXPECT_FALSE(vm.IsWindowsThemeUsed());
    EXPECT_FALSE(vm.IsDarkTheme());
    EXPECT_TRUE(vm.IsThemeAware());
    EXPECT_EQ(g_QelGlobalData.IsDwmCompositionEnabled(), vm.IsDwmCompositionEnabled());
    EXPECT_FALSE(vm.IsOwnerDrawnCaption());
    EXPECT_FALSE(vm.UsesOwnerDrawnCaption());

    // Slot 19: the option, slot 18 and no remote session, all three.
    struct Case {
        BOOL option, ownerDrawn, remote, result;
    };
    const Case cases[] = {
        {TRUE, TRUE, FALSE, TRUE},
        {FALSE, TRUE, FALSE, FALSE},
        {TRUE, FALSE, FALSE, FALSE},
        {TRUE, TRUE, TRUE, FALSE},
    };
    const BOOL bRemote = g_QelGlobalData.bIsRemoteSession;
    CTestLook look;
    for (const Case& c : cases) {
        g_bOwnerDrawnCaptionOption = c.option;
        CTestLook::s_bOwnerDrawn = c.ownerDrawn;
        g_QelGlobalData.bIsRemoteSession = c.remote;
        EXPECT_EQ(c.result, look.UsesOwnerDrawnCaption());
    }
    g_bOwnerDrawnCaptionOption = TRUE;
    CTestLook::s_bOwnerDrawn = TRUE;
    g_QelGlobalData.bIsRemoteSession = bRemote;
}

TEST_F(VisualManagerTest, NcActiveState) {
    CQelPVisualManager vm(TRUE);
    EXPECT_FALSE(vm.GetNcActiveState(NULL));
    CWnd noHandle;
    EXPECT_FALSE(vm.GetNcActiveState(&noHandle));

    TestWindow wnd;
    EXPECT_TRUE(vm.GetNcActiveState(wnd.Wnd()));
    vm.m_mapNcActiveState.SetAt((UINT)(UINT_PTR)wnd.Hwnd(), FALSE);
    EXPECT_FALSE(vm.GetNcActiveState(wnd.Wnd()));
}

TEST_F(VisualManagerTest, DrawSmallTick) {
    DibCanvas canvas(20, 20, RGB(255, 255, 255));
    HPEN pen = ::CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ old = ::SelectObject(canvas.dc(), pen);
    CQelPVisualManager::DrawSmallTick(CDC::FromHandle(canvas.dc()), 10, 10);
    ::SelectObject(canvas.dc(), old);
    ::DeleteObject(pen);
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(10, 8));  // start (x, y - 2)
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(9, 9));
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(8, 10));  // corner (x - 2, y)
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(10, 12));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(11, 13));  // the end point is not drawn
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(12, 10));
}

TEST_F(VisualManagerTest, SlotTableNumbersAndBaseAnswers) {
    struct Case {
        int slot;
        int expected;
    };
    const Case cases[] = {
        {QelVMSlot_DrawThemedStripButton, 3},
        {QelVMSlot_GetStandardWindowsTheme, 12},
        {QelVMSlot_IsWindowsThemeUsed, 13},
        {QelVMSlot_OnUpdateSystemColors, 14},
        {QelVMSlot_UsesOwnerDrawnCaption, 19},
        {QelVMSlot_OnFillBarBackground, 20},
        {QelVMSlot_OnDrawBarGripper, 25},
        {QelVMSlot_OnDrawTab, 98},
        {QelVMSlot_OnDrawTasksGroupCaption, 158},
        {QelVMSlot_GetCheckBoxSize, 194},
        {QelVMSlot_OnFillPlannerCell, 256},
        {QelVMSlot_GetPlannerDrawFlags, 264},
        {QelVMSlot_OnDrawGridSortArrow, 284},
        {QelVMSlot_OnFillDialogBackground, 336},
        {QelVMSlot_GetDlgBackBrush, 337},
        {QelVMSlot_GetRibbonContextCategoryColor, 399},
        {QelVMSlot_OnDrawRibbonSliderZoomButton, 404},
        {QelVMSlot_GetToolTipInfo, 449},
        {QelVMSlot_OnDrawGroup, 461},
        {QelVMSlot_GetFrameShadowColor, 472},
        {QelVMSlot_UsesEmbossedDisabledText, 482},
        {QelVMSlot_OnDrawBrowseButton, 483},
        {QelVMSlot_Count, 484},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, c.slot);

    CQelPVisualManager vm(TRUE);
    EXPECT_TRUE(vm.QueryCaptionLook(0));
    EXPECT_EQ(CSize(0, 0), vm.GetButtonExtraBorder());
    EXPECT_EQ(QelNoColor, vm.GetTabTextColor(NULL, 0, FALSE));
    EXPECT_FALSE(vm.IsRibbonScenicLook());
    // The base face of an edit's browse button lets the edit draw its content.
    DibCanvas face(12, 12, RGB(1, 2, 3));
    COLORREF clrLabel = RGB(4, 5, 6);
    EXPECT_TRUE(vm.OnDrawBrowseButton(&face.cdc(), CRect(0, 0, 12, 12), NULL, 0, clrLabel));
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, face.Pixel(6, 6));
    EXPECT_EQ(RGB(4, 5, 6), clrLabel);
    EXPECT_TRUE(vm.AllowsRibbonScenicCaption());
    EXPECT_EQ(&g_QelGlobalData.brThemeFace, vm.GetDlgBackBrush(NULL));
    // The planner's background: the today colour that the system colours set.
    vm.OnUpdateSystemColors();
    EXPECT_EQ(RGB(255, 255, 0), vm.GetPlannerBackgroundColor());
}

// ---------------------------------------------------------------------------
// The theme switch

TEST_F(VisualManagerTest, ClassNotDerivedFromTheManagerChangesNothing) {
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CTestLook));
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();

    TestWindow frameWnd;
    CWnd frame;
    frame.Attach(frameWnd.Hwnd());
    FrameListScope listed(&frame);
    MessageRecorder rec(frameWnd.Hwnd());

    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPTabbedControlBar));
    EXPECT_EQ(RUNTIME_CLASS(CTestLook), g_pVisualManagerClass);
    EXPECT_EQ(pLook, g_pActiveVisualManager);
    EXPECT_EQ(0, rec.Count(QelM_CHANGEVISUALMANAGER));
    EXPECT_EQ(0, CTestLook::s_nDestroyed);
    frame.Detach();
}

TEST_F(VisualManagerTest, ThemeSwitchTellsAndRedrawsEveryone) {
    CQelPVisualManager::GetInstance();
    CQelPDockManager::SetDockingMode(128, 1);
    const int nResets = CQelPTabbedControlBar::GetResetCountForTest();

    // A frame with a permanent window object, and one without.
    TestWindow frameWnd(0, true), strayWnd(0, true);
    CWnd frame, stray;
    frame.Attach(frameWnd.Hwnd());
    FrameListScope listed(&frame);
    stray.m_hWnd = strayWnd.Hwnd();  // not in the handle map
    FrameListScope strayListed(&stray);

    // A dialog main window and a tooltip owner.
    TestWindow dialogWnd(0, true), ownerWnd;
    CDialog dialog;
    dialog.Attach(dialogWnd.Hwnd());
    MainWindowScope mainScope(&dialog);

    CQelPTooltipManager tooltips;
    CToolTipCtrl* pTip = NULL;
    CWnd owner;
    owner.Attach(ownerWnd.Hwnd());
    ASSERT_TRUE(CQelPTooltipManager::CreateToolTip(pTip, &owner, QelTooltipButton));

    MessageRecorder recFrame(frameWnd.Hwnd()), recStray(strayWnd.Hwnd()), recDialog(dialogWnd.Hwnd()),
        recOwner(ownerWnd.Hwnd());

    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CTestLook));

    EXPECT_EQ(nullptr, g_pActiveVisualManager);
    EXPECT_EQ(RUNTIME_CLASS(CTestLook), g_pVisualManagerClass);
    EXPECT_EQ(2, CQelPDockManager::GetDockingMode());
    EXPECT_EQ(nResets + 1, CQelPTabbedControlBar::GetResetCountForTest());
    EXPECT_EQ(1, recFrame.Count(QelM_CHANGEVISUALMANAGER));
    EXPECT_EQ(0, recStray.Count(QelM_CHANGEVISUALMANAGER));
    EXPECT_EQ(1, recDialog.Count(QelM_CHANGEVISUALMANAGER));
    EXPECT_EQ(1, recOwner.Count(QelM_UPDATETOOLTIPS));
    for (const MessageRecorder::Entry& e : recOwner.entries()) {
        if (e.msg == QelM_UPDATETOOLTIPS) {
            EXPECT_EQ(0xFFFFu, (UINT)e.wParam);
        }
    }
    for (const MessageRecorder::Entry& e : recFrame.entries()) {
        if (e.msg == QelM_CHANGEVISUALMANAGER) {
            EXPECT_EQ(0u, (UINT)e.wParam);
            EXPECT_EQ(0, (int)e.lParam);
        }
    }
    // Frames are redrawn with their frames (non-client area) at once.
    EXPECT_GE(recFrame.Count(WM_NCPAINT), 1);
    EXPECT_EQ(0, recStray.Count(WM_NCPAINT));
    EXPECT_GE(recDialog.Count(WM_NCPAINT), 1);

    CQelPTooltipManager::DeleteToolTip(pTip);
    owner.Detach();
    dialog.Detach();
    frame.Detach();
    stray.m_hWnd = NULL;
}

TEST_F(VisualManagerTest, SetLook2000RedrawsTheMainWindow) {
    TestWindow mainWnd(0, true);
    CWnd main;
    main.Attach(mainWnd.Hwnd());
    MainWindowScope mainScope(&main);
    MessageRecorder rec(mainWnd.Hwnd());
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    pVM->SetLook2000(TRUE);
    EXPECT_TRUE(pVM->IsLook2000());
    EXPECT_GE(rec.Count(WM_NCPAINT), 1);
    main.Detach();
}

TEST_F(VisualManagerTest, FrameRibbonBar) {
    // The ribbon bar of a library frame (it deletes itself with its window).
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100)));
    CQelPRibbonBar* pBar = reinterpret_cast<CQelPRibbonBar*>(&pFrame->m_Impl);  // any non-NULL marker
    pFrame->m_Impl.m_pRibbonBar = pBar;
    EXPECT_EQ(pBar, CQelPVisualManager::GetFrameRibbonBar(pFrame));
    TestWindow otherWnd;
    CWnd other;
    other.Attach(otherWnd.Hwnd());
    EXPECT_EQ(nullptr, CQelPVisualManager::GetFrameRibbonBar(&other));
    CWnd noHandle;
    EXPECT_EQ(nullptr, CQelPVisualManager::GetFrameRibbonBar(&noHandle));
    other.Detach();
    pFrame->m_Impl.m_pRibbonBar = NULL;
    pFrame->DestroyWindow();
}

// ---------------------------------------------------------------------------
// The order of the theme switch, seen from the windows it reaches

// One thing that happened during a theme switch: a message a window received,
// or (msg kResetLook) a toolbar re-reading its look.
struct SwitchEvent {
    HWND hWnd;
    UINT msg;
};
const UINT kResetLook = 0xFFFF0001;
std::vector<SwitchEvent> g_switchEvents;

// What a frame sees of the process when it is told of the new look.
struct StateAtFrameMessage {
    bool bSeen = false;
    CQelPVisualManager* pActive = NULL;
    int nDockingMode = 0;
    int nTabResets = 0;
} g_atFrameMessage;
HWND g_hWndWatchedFrame = NULL;

LRESULT CALLBACK SwitchEventProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    g_switchEvents.push_back({hWnd, msg});
    if (msg == QelM_CHANGEVISUALMANAGER && hWnd == g_hWndWatchedFrame) {
        g_atFrameMessage.bSeen = true;
        g_atFrameMessage.pActive = g_pActiveVisualManager;
        g_atFrameMessage.nDockingMode = CQelPDockManager::GetDockingMode();
        g_atFrameMessage.nTabResets = CQelPTabbedControlBar::GetResetCountForTest();
    }
    return ::DefSubclassProc(hWnd, msg, wParam, lParam);
}

// Records into the switch events while it lives.
class SwitchEventRecorder {
public:
    explicit SwitchEventRecorder(HWND hWnd) : m_hWnd(hWnd) { ::SetWindowSubclass(hWnd, SwitchEventProc, 0x5EC1, 0); }
    ~SwitchEventRecorder() { ::RemoveWindowSubclass(m_hWnd, SwitchEventProc, 0x5EC1); }

private:
    HWND m_hWnd;
};

// A toolbar that notes when it re-reads its look.
class CResetCountingToolBar : public CQelPToolBar {
public:
    int m_nResets = 0;
    void ResetLook() override {
        m_nResets++;
        g_switchEvents.push_back({m_hWnd, kResetLook});
    }
};

// The index of the first event of a window and message, or -1.
int EventIndex(HWND hWnd, UINT msg) {
    for (size_t i = 0; i < g_switchEvents.size(); i++) {
        if (g_switchEvents[i].hWnd == hWnd && g_switchEvents[i].msg == msg) return (int)i;
    }
    return -1;
}

int EventCount(HWND hWnd, UINT msg) {
    int n = 0;
    for (const SwitchEvent& e : g_switchEvents) n += e.hWnd == hWnd && e.msg == msg;
    return n;
}

TEST_F(VisualManagerTest, ThemeSwitchRunsItsStepsInOrder) {
    CQelPVisualManager::GetInstance();
    CQelPDockManager::SetDockingMode(128, 1);
    const int nTabResets = CQelPTabbedControlBar::GetResetCountForTest();

    TestWindow frameWnd(0, true), dialogWnd(0, true), barWnd(0, true), strayBarWnd(0, true), ownerWnd;
    CWnd frame;
    frame.Attach(frameWnd.Hwnd());
    FrameListScope listed(&frame);
    CDialog dialog;
    dialog.Attach(dialogWnd.Hwnd());
    MainWindowScope mainScope(&dialog);

    // A toolbar with a permanent window object, and one whose object is not
    // in the handle map: only the first is reset and redrawn.
    CResetCountingToolBar bar, strayBar;
    bar.Attach(barWnd.Hwnd());
    strayBar.m_hWnd = strayBarWnd.Hwnd();
    QelAllToolbars.AddTail(&bar);
    QelAllToolbars.AddTail(&strayBar);

    CQelPTooltipManager tooltips;
    CToolTipCtrl* pTip = NULL;
    CWnd owner;
    owner.Attach(ownerWnd.Hwnd());
    ASSERT_TRUE(CQelPTooltipManager::CreateToolTip(pTip, &owner, QelTooltipToolbar));

    const HWND hWnds[] = {frameWnd.Hwnd(), dialogWnd.Hwnd(), barWnd.Hwnd(), strayBarWnd.Hwnd(), ownerWnd.Hwnd()};
    for (HWND h : hWnds) ::UpdateWindow(h);
    {
        SwitchEventRecorder r0(hWnds[0]), r1(hWnds[1]), r2(hWnds[2]), r3(hWnds[3]), r4(hWnds[4]);
        g_switchEvents.clear();
        g_atFrameMessage = StateAtFrameMessage();
        g_hWndWatchedFrame = frameWnd.Hwnd();

        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CTestLook));
        g_hWndWatchedFrame = NULL;
    }

    // When the frames are told, the old look is gone, the docking mode is
    // back to outlines and the tabbed panes have their tabs reset.
    ASSERT_TRUE(g_atFrameMessage.bSeen);
    EXPECT_EQ(nullptr, g_atFrameMessage.pActive);
    EXPECT_EQ(2, g_atFrameMessage.nDockingMode);
    EXPECT_EQ(nTabResets + 1, g_atFrameMessage.nTabResets);

    // Frames, then toolbars, then the dialog main window are told; then
    // everything is redrawn; the tooltip owners hear last.
    const int iFrameTold = EventIndex(frameWnd.Hwnd(), QelM_CHANGEVISUALMANAGER);
    const int iBarReset = EventIndex(barWnd.Hwnd(), kResetLook);
    const int iDialogTold = EventIndex(dialogWnd.Hwnd(), QelM_CHANGEVISUALMANAGER);
    const int iFramePainted = EventIndex(frameWnd.Hwnd(), WM_NCPAINT);
    const int iBarPainted = EventIndex(barWnd.Hwnd(), WM_PAINT);
    const int iTooltips = EventIndex(ownerWnd.Hwnd(), QelM_UPDATETOOLTIPS);
    ASSERT_GE(iFrameTold, 0);
    ASSERT_GE(iBarReset, 0);
    ASSERT_GE(iDialogTold, 0);
    ASSERT_GE(iFramePainted, 0);
    ASSERT_GE(iBarPainted, 0);
    ASSERT_GE(iTooltips, 0);
    EXPECT_LT(iFrameTold, iBarReset);
    EXPECT_LT(iBarReset, iDialogTold);
    EXPECT_LT(iDialogTold, iFramePainted);
    EXPECT_LT(iFramePainted, iBarPainted);
    EXPECT_LT(iBarPainted, iTooltips);
    EXPECT_EQ((int)g_switchEvents.size() - 1, iTooltips);

    // Bars are redrawn without their frames; each step reaches a window once.
    EXPECT_EQ(0, EventCount(barWnd.Hwnd(), WM_NCPAINT));
    EXPECT_EQ(1, bar.m_nResets);
    EXPECT_EQ(1, EventCount(frameWnd.Hwnd(), QelM_CHANGEVISUALMANAGER));
    EXPECT_EQ(1, EventCount(dialogWnd.Hwnd(), QelM_CHANGEVISUALMANAGER));
    EXPECT_EQ(0, strayBar.m_nResets);
    EXPECT_EQ(0, EventCount(strayBarWnd.Hwnd(), WM_PAINT));
    EXPECT_EQ(0, EventCount(strayBarWnd.Hwnd(), WM_NCPAINT));

    QelAllToolbars.RemoveAt(QelAllToolbars.Find(&strayBar));
    QelAllToolbars.RemoveAt(QelAllToolbars.Find(&bar));
    CQelPTooltipManager::DeleteToolTip(pTip);
    owner.Detach();
    strayBar.m_hWnd = NULL;
    bar.Detach();
    dialog.Detach();
    frame.Detach();
}

// Which main windows hear of the new look: dialogs, property sheets and the
// desktop bar; any other main window is reached only as a frame.
TEST_F(VisualManagerTest, MainWindowKindsThatHearOfTheNewLook) {
    CDialog dialog;
    sheetstandin::CTestSheet sheet;
    CQelPAppBarWnd appBar;
    CWnd plain;
    struct Case {
        CWnd* pWnd;
        const char* name;
        int nTold;
    };
    const Case cases[] = {{&dialog, "dialog", 1},
                          {&sheet, "property sheet", 1},
                          {&appBar, "desktop bar", 1},
                          {&plain, "plain window", 0}};
    for (const Case& c : cases) {
        TestWindow wnd;
        c.pWnd->Attach(wnd.Hwnd());
        MainWindowScope mainScope(c.pWnd);
        MessageRecorder rec(wnd.Hwnd());
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CTestLook));
        EXPECT_EQ(c.nTold, rec.Count(QelM_CHANGEVISUALMANAGER)) << c.name;
        c.pWnd->Detach();
    }
}

}  // namespace
