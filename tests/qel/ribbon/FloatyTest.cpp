// The ribbon mini toolbar: its opacity by the cursor's distance (before and
// after the mouse was inside), closing when the mouse is far away, staying
// opaque while a drop-down is open, the context-menu mode that waits for a
// click before fading, its accessible name, and only one shown at a time.
#include <gtest/gtest.h>

#include "CQelPContextMenuManager.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonFloaty.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

const UINT kFloatyBoldID = 0x5301;
const UINT kFloatyColorID = 0x5302;
const UINT kFloatyRedID = 0x5303;

// The cursor position the mini toolbar reads, set by the test.
struct FloatyCursor {
    static POINT& At() {
        static POINT pt = {0, 0};
        return pt;
    }
    static BOOL WINAPI Read(LPPOINT p) {
        *p = At();
        return TRUE;
    }
    FloatyCursor() { CQelPRibbonFloaty::SetCursorPosFunc(&Read); }
    ~FloatyCursor() { CQelPRibbonFloaty::SetCursorPosFunc(NULL); }
    void Set(CPoint pt) { At() = pt; }
};

// The window's opacity as the system keeps it; -1 when it has none.
int OpacityOf(HWND hwnd) {
    BYTE alpha = 0;
    DWORD flags = 0;
    if (!::GetLayeredWindowAttributes(hwnd, NULL, &alpha, &flags) || (flags & LWA_ALPHA) == 0) return -1;
    return alpha;
}

// A mini toolbar of a button "Bold" and a button "Colour" with a menu
// ("Red"), shown on the bar of a visible frame.
class MiniToolbar : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host_.IsMade());
        bold_.SetParentRibbonBar(&host_.bar());
        colour_.SetParentRibbonBar(&host_.bar());
        colour_.AddSubItem(new CQelPRibbonButton(kFloatyRedID, L"Red"));
        elements_.Add(&bold_);
        elements_.Add(&colour_);
    }
    void TearDown() override {
        CQelPRibbonFloaty* pShown = CQelPRibbonFloaty::GetShown();
        if (pShown != NULL && pShown->GetSafeHwnd() != NULL) pShown->DestroyWindow();
        FlushEvents();
    }
    // A mini toolbar shown at (300, 300) of the screen, the cursor on it.
    CQelPRibbonFloaty* ShowToolbar(BOOL bContextMenuMode = FALSE) {
        cursor_.Set(CPoint(305, 305));
        CQelPRibbonFloaty* pFloaty = new CQelPRibbonFloaty(elements_, &host_.bar());
        if (!pFloaty->Show(&host_.bar(), 300, 300, bContextMenuMode)) return NULL;
        hwnd_ = pFloaty->GetSafeHwnd();
        pFloaty->GetWindowRect(rect_);
        return pFloaty;
    }
    // The cursor d pixels right of the toolbar, then one fading tick.
    void TickAt(CQelPRibbonFloaty* pFloaty, int d) {
        cursor_.Set(CPoint(rect_.right + d, rect_.CenterPoint().y));
        pFloaty->SendMessage(WM_TIMER, 1);
    }
    // Posted closings have arrived.
    bool Closed() {
        FlushEvents();
        return !::IsWindow(hwnd_);
    }

    FloatyCursor cursor_;
    RibbonFrame host_;
    CQelPRibbonButton bold_{kFloatyBoldID, L"Bold"};
    CQelPRibbonButton colour_{kFloatyColorID, L"Colour"};
    CQelPRibbonElementArray elements_;
    HWND hwnd_ = NULL;
    CRect rect_;
};

TEST_F(MiniToolbar, HoldsCopiesOfTheElementsInAToolbarNamedRibbonMiniToolbar) {
    CQelPRibbonFloaty* pFloaty = ShowToolbar();
    ASSERT_NE(nullptr, pFloaty);
    EXPECT_EQ(pFloaty, CQelPRibbonFloaty::GetShown());
    CQelPRibbonPanel* pPanel = pFloaty->GetPanelMenuBar()->GetPanel();
    ASSERT_EQ(2, pPanel->GetCount());
    EXPECT_TRUE(pPanel->IsToolbarMode());
    EXPECT_EQ(&bold_, pPanel->GetElement(0)->GetSourceElement());
    EXPECT_FALSE(pPanel->GetElement(0)->GetRect().IsRectEmpty());
    EXPECT_FALSE(rect_.IsRectEmpty());
    EXPECT_NE(0, pFloaty->GetExStyle() & WS_EX_LAYERED);
    BSTR name = NULL;
    EXPECT_EQ(S_OK, pFloaty->get_accName(AccChild(CHILDID_SELF), &name));
    EXPECT_STREQ(L"RibbonMiniToolbar", name);
    ::SysFreeString(name);
    // The bar's search by id reaches the toolbar's copies when asked to.
    CQelPRibbonElementArray found;
    host_.bar().GetElementsByID(kFloatyBoldID, found, TRUE);
    ASSERT_EQ(1, found.GetSize());
    EXPECT_EQ(pPanel->GetElement(0), found[0]);
    host_.bar().GetElementsByID(kFloatyBoldID, found, FALSE);
    EXPECT_EQ(0, found.GetSize());
}

struct FadeStep {
    int d;      // pixels right of the toolbar
    int alpha;  // opacity expected, -1: closed
};

TEST_F(MiniToolbar, NeverEnteredItFadesBy11PixelsAndClosesAt45) {
    CQelPRibbonFloaty* pFloaty = ShowToolbar();
    ASSERT_NE(nullptr, pFloaty);
    // The mouse stays outside from the start.
    for (const FadeStep& s : {FadeStep{1, 200}, FadeStep{10, 200}, FadeStep{11, 100}, FadeStep{21, 100},
                              FadeStep{22, 50}, FadeStep{30, 50}, FadeStep{33, 0}, FadeStep{40, 0}, FadeStep{44, 0}}) {
        SCOPED_TRACE(s.d);
        TickAt(pFloaty, s.d);
        ASSERT_FALSE(Closed());
        EXPECT_EQ(s.alpha, pFloaty->GetAlpha());
        EXPECT_EQ(s.alpha, OpacityOf(hwnd_));
    }
    TickAt(pFloaty, 45);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(nullptr, CQelPRibbonFloaty::GetShown());
}

TEST_F(MiniToolbar, OnceEnteredTheDistancesDoubleAndItClosesAt177) {
    CQelPRibbonFloaty* pFloaty = ShowToolbar();
    ASSERT_NE(nullptr, pFloaty);
    cursor_.Set(rect_.CenterPoint());
    pFloaty->SendMessage(WM_TIMER, 1);
    EXPECT_TRUE(pFloaty->WasInside());
    EXPECT_EQ(255, OpacityOf(hwnd_));
    for (const FadeStep& s : {FadeStep{21, 200}, FadeStep{22, 100}, FadeStep{43, 100}, FadeStep{44, 50},
                              FadeStep{65, 50}, FadeStep{66, 0}, FadeStep{176, 0}}) {
        SCOPED_TRACE(s.d);
        TickAt(pFloaty, s.d);
        ASSERT_FALSE(Closed());
        EXPECT_EQ(s.alpha, OpacityOf(hwnd_));
    }
    TickAt(pFloaty, 177);
    EXPECT_TRUE(Closed());
}

TEST_F(MiniToolbar, AnOpenDropDownKeepsItOpaqueUntilTheMouseComesBack) {
    CQelPRibbonFloaty* pFloaty = ShowToolbar();
    ASSERT_NE(nullptr, pFloaty);
    CQelPRibbonPanel* pPanel = pFloaty->GetPanelMenuBar()->GetPanel();
    CQelPBaseRibbonElement* pColour = pPanel->GetElement(1);
    TickAt(pFloaty, 30);
    ASSERT_EQ(50, OpacityOf(hwnd_));
    cursor_.Set(rect_.CenterPoint());
    pFloaty->SendMessage(WM_TIMER, 1);
    ASSERT_EQ(255, OpacityOf(hwnd_));
    ASSERT_TRUE(pColour->OnShowPopupMenu());
    ASSERT_TRUE(pColour->IsDroppedDown());
    TickAt(pFloaty, 100);  // far away while the drop-down is open
    EXPECT_FALSE(Closed());
    EXPECT_EQ(255, OpacityOf(hwnd_));
    pColour->ClosePopupMenu();
    FlushEvents();
    ASSERT_FALSE(pColour->IsDroppedDown());
    TickAt(pFloaty, 30);  // still outside: opaque
    EXPECT_FALSE(Closed());
    EXPECT_EQ(255, OpacityOf(hwnd_));
    cursor_.Set(rect_.CenterPoint());  // back inside
    pFloaty->SendMessage(WM_TIMER, 1);
    TickAt(pFloaty, 30);
    EXPECT_FALSE(Closed());
    EXPECT_EQ(100, OpacityOf(hwnd_));  // 22 <= 30 < 44 once the mouse was inside
}

TEST_F(MiniToolbar, WithAContextMenuItWaitsForAClickBeforeFading) {
    CQelPRibbonFloaty* pFloaty = ShowToolbar(TRUE);
    ASSERT_NE(nullptr, pFloaty);
    EXPECT_TRUE(pFloaty->IsContextMenuMode());
    EXPECT_EQ(0, pFloaty->GetExStyle() & WS_EX_LAYERED);
    TickAt(pFloaty, 100);
    EXPECT_FALSE(Closed());
    // A click on an element sends its command and starts the fading.
    CQelPRibbonPanelMenuBar* pBar = pFloaty->GetPanelMenuBar();
    MessageRecorder frameLog(host_.frame()->GetSafeHwnd());
    cursor_.Set(CPoint(rect_.right + 30, rect_.CenterPoint().y));
    pBar->OnClickElement(pBar->GetPanel()->GetElement(0), CPoint(0, 0));
    EXPECT_FALSE(pFloaty->IsContextMenuMode());
    EXPECT_NE(0, pFloaty->GetExStyle() & WS_EX_LAYERED);
    EXPECT_EQ(50, OpacityOf(hwnd_));
    EXPECT_FALSE(Closed());
    EXPECT_EQ(1, CommandsOf(frameLog, kFloatyBoldID));
}

TEST_F(MiniToolbar, WithAContextMenuTheManagerIsMarkedUntilTheToolbarGoes) {
    CQelPContextMenuManager* pOldManager = g_pContextMenuManager;
    {
        CQelPContextMenuManager manager;
        EXPECT_FALSE(manager.IsMiniToolbarShown());
        CQelPRibbonFloaty* pPlain = ShowToolbar(FALSE);
        ASSERT_NE(nullptr, pPlain);
        EXPECT_FALSE(manager.IsMiniToolbarShown()) << "a toolbar without a context menu leaves it alone";
        CQelPRibbonFloaty* pFloaty = ShowToolbar(TRUE);
        ASSERT_NE(nullptr, pFloaty);
        EXPECT_TRUE(manager.IsMiniToolbarShown());
        // A click starts the fading; the mark stays while the toolbar is shown.
        CQelPRibbonPanelMenuBar* pBar = pFloaty->GetPanelMenuBar();
        pBar->OnClickElement(pBar->GetPanel()->GetElement(0), CPoint(0, 0));
        EXPECT_TRUE(manager.IsMiniToolbarShown());
        pFloaty->DestroyWindow();
        EXPECT_FALSE(manager.IsMiniToolbarShown());
    }
    g_pContextMenuManager = pOldManager;
}

TEST_F(MiniToolbar, ASecondToolbarClosesTheFirst) {
    CQelPRibbonFloaty* pFirst = ShowToolbar();
    ASSERT_NE(nullptr, pFirst);
    const HWND hwndFirst = hwnd_;
    CQelPRibbonFloaty* pSecond = ShowToolbar();
    ASSERT_NE(nullptr, pSecond);
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hwndFirst));
    EXPECT_EQ(pSecond, CQelPRibbonFloaty::GetShown());
}

}  // namespace
