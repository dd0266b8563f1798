// Visual manager lifecycle: what constructing, updating and deleting a look
// does to the process-wide state it shares with the docking subsystem, and
// which windows the redraw after a look change reaches.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPAutoHideButton.h"
#include "CQelPDockingControlBar.h"
#include "CQelPFrameWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPOleFrames.h"
#include "CQelPToolBar.h"
#include "CQelPVisualManager.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "TestWindow.h"

namespace {

// Counts how many of its objects were deleted.
class CountedObject : public CObject {
public:
    static int s_nDeleted;
    ~CountedObject() override { s_nDeleted++; }
};
int CountedObject::s_nDeleted = 0;

// Lists a window among the floating mini frames for the scope.
class MiniFrameListing : public CQelPMiniFrameWnd {
public:
    static void Add(HWND hWnd) { m_lstFrames.AddTail(hWnd); }
    static void Remove(HWND hWnd) {
        POSITION pos = m_lstFrames.Find(hWnd);
        if (pos != NULL) m_lstFrames.RemoveAt(pos);
    }
};

class MiniFrameListScope {
public:
    explicit MiniFrameListScope(HWND hWnd) : hWnd_(hWnd) { MiniFrameListing::Add(hWnd); }
    ~MiniFrameListScope() { MiniFrameListing::Remove(hWnd_); }
    MiniFrameListScope(const MiniFrameListScope&) = delete;
    MiniFrameListScope& operator=(const MiniFrameListScope&) = delete;

private:
    HWND hWnd_;
};

// Lists a window object among the toolbars for the scope.
class ToolbarListScope {
public:
    explicit ToolbarListScope(CObject* pBar) : bar_(pBar) { CQelPToolBar::GetAllToolbars().AddTail(pBar); }
    ~ToolbarListScope() {
        CObList& list = CQelPToolBar::GetAllToolbars();
        POSITION pos = list.Find(bar_);
        if (pos != NULL) list.RemoveAt(pos);
    }
    ToolbarListScope(const ToolbarListScope&) = delete;
    ToolbarListScope& operator=(const ToolbarListScope&) = delete;

private:
    CObject* bar_;
};

class VisualManagerLifecycle : public testing::Test {
protected:
    void SetUp() override { CQelPVisualManager::DestroyInstance(FALSE); }
    void TearDown() override { CQelPVisualManager::DestroyInstance(FALSE); }
};

TEST_F(VisualManagerLifecycle, DeletingAnyNonTemporaryLookClearsTheActiveOne) {
    CQelPVisualManager* pFirst = new CQelPVisualManager(FALSE);
    CQelPVisualManager* pSecond = new CQelPVisualManager(FALSE);
    ASSERT_EQ(pFirst, g_pActiveVisualManager);

    // The second look was never active; deleting it still leaves none.
    delete pSecond;
    ASSERT_EQ(nullptr, g_pActiveVisualManager);
    CQelPVisualManager* pMade = CQelPVisualManager::GetInstance();
    EXPECT_NE(pFirst, pMade);
    EXPECT_TRUE(pMade->IsAutoCreated());

    // A temporary look leaves the made one active; the first one, deleted
    // while another is active, clears it again.
    delete new CQelPVisualManager(TRUE);
    EXPECT_EQ(pMade, g_pActiveVisualManager);
    delete pFirst;
    EXPECT_EQ(nullptr, g_pActiveVisualManager);
    delete pMade;
}

// The defaults of the options, colours and states that the looks change later.
TEST_F(VisualManagerLifecycle, OptionAndStateDefaults) {
    CQelPVisualManager look(TRUE);
    struct Flag {
        const char* name;
        BOOL value, expected;
    };
    const Flag flags[] = {
        {"image shadow on highlight", look.m_bImageShadowOnHighlight, FALSE},
        {"fade inactive images", look.m_bFadeInactiveImages, FALSE},
        {"ribbon slider flag", look.m_bRibbonSliderFlag, FALSE},
        {"ribbon application button flag", look.m_bRibbonAppButtonFlag, TRUE},
        {"menu item flag", look.m_bMenuItemFlag, FALSE},
        {"always fill tabs", look.m_bAlwaysFillTabs, FALSE},
        {"look flag", look.m_bLookFlag, FALSE},
        {"auto-created", look.m_bAutoCreated, FALSE},
        {"temporary", look.m_bTemporary, TRUE},
    };
    for (const Flag& f : flags) EXPECT_EQ(f.expected, f.value) << f.name;

    struct Value {
        const char* name;
        long long value, expected;
    };
    const Value values[] = {
        {"active frame shadow", (long long)look.m_clrFrameShadowActive, (long long)QelNoColor},
        {"inactive frame shadow", (long long)look.m_clrFrameShadowInactive, (long long)QelNoColor},
        {"planner draw state 1", look.m_nPlannerDrawState1, 0},
        {"planner draw state 2", look.m_nPlannerDrawState2, 0},
        {"planner view", look.m_nPlannerView, 0},
        {"ribbon image offset x", look.m_nRibbonImageOffsetX, 0},
        {"ribbon image offset y", look.m_nRibbonImageOffsetY, 0},
        {"non-client states stored", (long long)look.m_mapNcActiveState.GetCount(), 0},
        {"non-client map hash size", (long long)look.m_mapNcActiveState.GetHashTableSize(), 10},
    };
    for (const Value& v : values) EXPECT_EQ(v.expected, v.value) << v.name;
    EXPECT_EQ(nullptr, look.m_brThemeFill.GetSafeHandle()) << "the planner brush is made on first use";
    EXPECT_TRUE(g_bOwnerDrawnCaptionOption);
}

TEST_F(VisualManagerLifecycle, ConstructorPutsTheDockingLookOptionsBack) {
    const BOOL bCaption = CQelPMiniFrameWnd::m_bCaptionLookChanged;
    const BOOL bOverlapped = CQelPAutoHideButton::m_bOverlappedStyle;
    const BOOL bMenuButton = CQelPDockingControlBar::m_bShowPaneMenuButton;
    struct Options {
        BOOL bCaptionLookChanged, bOverlapped, bPaneMenuButton;
    };
    auto current = [] {
        return Options{CQelPMiniFrameWnd::m_bCaptionLookChanged, CQelPAutoHideButton::m_bOverlappedStyle,
                       CQelPDockingControlBar::m_bShowPaneMenuButton};
    };
    auto setOthers = [] {
        CQelPMiniFrameWnd::m_bCaptionLookChanged = FALSE;
        CQelPAutoHideButton::m_bOverlappedStyle = FALSE;
        CQelPDockingControlBar::m_bShowPaneMenuButton = TRUE;
    };

    // A temporary look leaves them alone.
    setOthers();
    { CQelPVisualManager temp(TRUE); }
    Options o = current();
    EXPECT_FALSE(o.bCaptionLookChanged);
    EXPECT_FALSE(o.bOverlapped);
    EXPECT_TRUE(o.bPaneMenuButton);

    // A look of the program: mini frames drop their cached look, auto-hide
    // buttons overlap, panes show no menu button.
    setOthers();
    CQelPVisualManager* pLook = new CQelPVisualManager(FALSE);
    o = current();
    EXPECT_TRUE(o.bCaptionLookChanged);
    EXPECT_TRUE(o.bOverlapped);
    EXPECT_FALSE(o.bPaneMenuButton);
    delete pLook;

    CQelPMiniFrameWnd::m_bCaptionLookChanged = bCaption;
    CQelPAutoHideButton::m_bOverlappedStyle = bOverlapped;
    CQelPDockingControlBar::m_bShowPaneMenuButton = bMenuButton;
}

// The theme switch and a look of the program read the system colours again;
// a temporary look does not.
TEST_F(VisualManagerLifecycle, ThemeSwitchAndProgramLooksRefreshTheSystemColours) {
    QelGlobalData& gd = g_QelGlobalData;
    gd.RefreshSystemColors();
    const COLORREF clrFace = gd.clrBtnFace;
    const COLORREF clrStale = clrFace ^ RGB(1, 1, 1);

    gd.clrBtnFace = clrStale;
    delete new CQelPVisualManager(TRUE);
    EXPECT_EQ(clrStale, gd.clrBtnFace) << "a temporary look";

    delete new CQelPVisualManager(FALSE);
    EXPECT_EQ(clrFace, gd.clrBtnFace) << "a look of the program";

    gd.clrBtnFace = clrStale;
    CQelPVisualManager::SetDefaultManager(NULL);
    EXPECT_EQ(clrFace, gd.clrBtnFace) << "the theme switch";
}

TEST_F(VisualManagerLifecycle, ColourUpdateAndDestructionDropTheZoomImages) {
    CountedObject::s_nDeleted = 0;
    CQelPVisualManager* pLook = new CQelPVisualManager(TRUE);
    pLook->m_pRibbonZoomImages = new CountedObject;
    pLook->OnUpdateSystemColors();
    EXPECT_EQ(nullptr, pLook->m_pRibbonZoomImages);
    EXPECT_EQ(1, CountedObject::s_nDeleted);

    pLook->m_pRibbonZoomImages = new CountedObject;
    delete pLook;
    EXPECT_EQ(2, CountedObject::s_nDeleted);
}

TEST_F(VisualManagerLifecycle, HighContrastKeepsThePlainSelectionColours) {
    QelGlobalData& gd = g_QelGlobalData;
    const int nBits = gd.nBitsPerPixel;
    const BOOL bBlack = gd.bIsHighContrastBlack, bWhite = gd.bIsHighContrastWhite;
    gd.nBitsPerPixel = 32;
    gd.bIsHighContrastWhite = FALSE;

    // The light selection colours differ from the plain ones without high contrast ...
    gd.bIsHighContrastBlack = FALSE;
    CQelPVisualManager look(TRUE);
    ASSERT_NE(gd.clrHilite, look.m_clrSelectionLight);

    // ... and are the plain ones with it.
    gd.bIsHighContrastBlack = TRUE;
    look.OnUpdateSystemColors();
    EXPECT_EQ(gd.clrHilite, look.m_clrSelectionLight);
    EXPECT_EQ(gd.clrTextHilite, look.m_clrSelectionTextLight);
    EXPECT_EQ(gd.clrHilite, look.m_clrSelection);

    gd.nBitsPerPixel = nBits;
    gd.bIsHighContrastBlack = bBlack;
    gd.bIsHighContrastWhite = bWhite;
}

TEST_F(VisualManagerLifecycle, TheClassIsCreatedByNameAsAProgramLook) {
    CRuntimeClass* pClass = RUNTIME_CLASS(CQelPVisualManager);
    EXPECT_STREQ("CQelPVisualManager", pClass->m_lpszClassName);
    CObject* pObject = pClass->CreateObject();
    ASSERT_NE(nullptr, pObject);
    CQelPVisualManager* pLook = static_cast<CQelPVisualManager*>(pObject);
    EXPECT_FALSE(pLook->IsTemporary());
    EXPECT_EQ(pLook, g_pActiveVisualManager);
    delete pLook;
    EXPECT_EQ(nullptr, g_pActiveVisualManager);
}

// The redraw after a look change reaches the floating mini frames with their
// frames, and of the listed toolbars only the control bars; windows without a
// permanent window object are left alone.
TEST_F(VisualManagerLifecycle, RedrawReachesMiniFramesAndControlBars) {
    TestWindow miniWnd(0, true), strayMiniWnd(0, true), barWnd(0, true), plainWnd(0, true);
    CWnd mini, plain;
    mini.Attach(miniWnd.Hwnd());
    plain.Attach(plainWnd.Hwnd());
    CQelPToolBar bar;
    bar.Attach(barWnd.Hwnd());
    MiniFrameListScope miniListed(miniWnd.Hwnd()), strayListed(strayMiniWnd.Hwnd());
    ToolbarListScope barListed(&bar), plainListed(&plain);

    const HWND hWnds[] = {miniWnd.Hwnd(), strayMiniWnd.Hwnd(), barWnd.Hwnd(), plainWnd.Hwnd()};
    for (HWND h : hWnds) ::UpdateWindow(h);
    MessageRecorder recMini(miniWnd.Hwnd()), recStray(strayMiniWnd.Hwnd()), recBar(barWnd.Hwnd()),
        recPlain(plainWnd.Hwnd());

    CQelPVisualManager::RedrawAll();

    EXPECT_GE(recMini.Count(WM_NCPAINT), 1);
    EXPECT_GE(recMini.Count(WM_PAINT), 1);
    EXPECT_EQ(0, recStray.Count(WM_NCPAINT));
    EXPECT_EQ(0, recStray.Count(WM_PAINT));
    EXPECT_GE(recBar.Count(WM_PAINT), 1);
    EXPECT_EQ(0, recBar.Count(WM_NCPAINT));
    EXPECT_EQ(0, recPlain.Count(WM_PAINT));
    EXPECT_EQ(0, recPlain.Count(WM_NCPAINT));

    bar.Detach();
    plain.Detach();
    mini.Detach();
}

TEST_F(VisualManagerLifecycle, FrameRibbonBarOfTheMainWindow) {
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100)));
    CQelPRibbonBar* pBar = reinterpret_cast<CQelPRibbonBar*>(&pFrame->m_Impl);  // any non-NULL marker
    pFrame->m_Impl.m_pRibbonBar = pBar;
    {
        MainWindowScope mainScope(pFrame);
        EXPECT_EQ(pBar, CQelPVisualManager::GetFrameRibbonBar());
    }
    TestWindow otherWnd;
    CWnd other;
    other.Attach(otherWnd.Hwnd());
    {
        MainWindowScope mainScope(&other);
        EXPECT_EQ(nullptr, CQelPVisualManager::GetFrameRibbonBar());
    }
    other.Detach();
    pFrame->m_Impl.m_pRibbonBar = NULL;
    pFrame->DestroyWindow();
}

// The library's MDI frame gives its ribbon bar too; an in-place frame of an
// embedded document, whose implementation may hold one, gives none.
TEST_F(VisualManagerLifecycle, FrameRibbonBarOfMdiAndInPlaceFrames) {
    CQelPMDIFrameWnd mdi;
    CQelPOleIPFrameWnd inPlace;
    CQelPRibbonBar* pMarker = reinterpret_cast<CQelPRibbonBar*>(&mdi);  // any non-NULL marker
    mdi.m_Impl.m_pRibbonBar = pMarker;
    inPlace.m_Impl.m_pRibbonBar = pMarker;
    TestWindow mdiWnd, inPlaceWnd;
    mdi.Attach(mdiWnd.Hwnd());
    inPlace.Attach(inPlaceWnd.Hwnd());
    EXPECT_EQ(pMarker, CQelPVisualManager::GetFrameRibbonBar(&mdi));
    EXPECT_EQ(nullptr, CQelPVisualManager::GetFrameRibbonBar(&inPlace));
    inPlace.Detach();
    mdi.Detach();
    mdi.m_Impl.m_pRibbonBar = NULL;
    inPlace.m_Impl.m_pRibbonBar = NULL;
}

}  // namespace
