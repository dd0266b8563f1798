// The menu bar and the frame around it: a maximized child frame whose
// document has a server's item active in place keeps its system-menu and
// MDI buttons without the system-menu style, and the frame's menu of bars
// never offers the menu bar, which cannot be hidden.
#include <afxole.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>

#include "CQelPFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuHash.h"
#include "CQelPReBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPToolbarSystemMenuButton.h"
#include "TestWindow.h"
#include "ToolbarTestInput.h"
#include "ToolbarTestState.h"

namespace menubar_reading {

// A menu with a popup, a separator and a command.
HMENU MakeReadingMenu() {
    HMENU hPopup = ::CreatePopupMenu();
    ::AppendMenu(hPopup, MF_STRING, 0xE100, _T("&New"));
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP, (UINT_PTR)hPopup, _T("&File"));
    ::AppendMenu(hMenu, MF_SEPARATOR, 0, NULL);
    ::AppendMenu(hMenu, MF_STRING, 0xE146, _T("&Help"));
    return hMenu;
}

class ReadingMenuBar : public CQelPMenuBar {
public:
    ~ReadingMenuBar() override {
        // The menu belongs to the test.
        QelMenuHash.RemoveMenu(m_hMenu);
        m_hMenu = NULL;
    }
};

class ReadingView : public CView {
public:
    void OnDraw(CDC*) override {}
};

// An OLE document with one item, which the test activates in place. It is
// made before the frame that shows it, so that it outlives the view.
struct InPlaceDocument {
    COleDocument doc;
    COleClientItem item;
    InPlaceDocument() { doc.m_bAutoDelete = FALSE; }
    void Activate() {
        item.m_nItemState = COleClientItem::activeUIState;
        doc.m_pInPlaceActiveItem = &item;
    }
};

// A hidden frame window standing in for an MDI child: it has a caption,
// minimize and maximize boxes and a system menu, but the system-menu style
// was taken from it (as a server active in place does), and it shows a view
// of the document.
struct ChildFrameWithView {
    CFrameWnd* frame = new CFrameWnd;
    explicit ChildFrameWithView(COleDocument& doc) {
        if (!frame->Create(NULL, L"child", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200))) {
            frame = NULL;
            return;
        }
        ::GetSystemMenu(frame->GetSafeHwnd(), FALSE);
        frame->ModifyStyle(WS_SYSMENU, 0);
        ReadingView* pView = new ReadingView;
        pView->Create(NULL, L"view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), frame, AFX_IDW_PANE_FIRST);
        doc.AddView(pView);
        frame->SetActiveView(pView, FALSE);
    }
    ~ChildFrameWithView() {
        if (frame != NULL) frame->DestroyWindow();
    }
};

TEST(MenuBarReading, AChildFrameWithAnItemActiveInPlaceKeepsItsButtonsWithoutTheSystemMenuStyle) {
    ToolbarTestState state;
    InPlaceDocument ole;
    TestWindow host;
    ReadingMenuBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE806));
    HMENU hMenu = MakeReadingMenu();
    bar.CreateFromMenu(hMenu, TRUE);
    {
        ChildFrameWithView child(ole.doc);
        ASSERT_NE(nullptr, child.frame);
        ASSERT_EQ(0u, child.frame->GetStyle() & WS_SYSMENU);

        bar.SetMaximizeMode(TRUE, child.frame);
        EXPECT_EQ("MSB", ToolbarButtonKinds(bar)) << "no item active in place: no system menu";
        bar.SetMaximizeMode(FALSE);

        ole.Activate();
        bar.SetMaximizeMode(TRUE, child.frame);
        EXPECT_TRUE(bar.IsMaximizeMode());
        EXPECT_EQ("IMSBNRC", ToolbarButtonKinds(bar));
        EXPECT_EQ(3, bar.GetSystemButtonsCount());
        bar.SetMaximizeMode(FALSE);
        EXPECT_EQ("MSB", ToolbarButtonKinds(bar));
    }
    bar.DestroyWindow();
    ::DestroyMenu(hMenu);
}

// A closable rebar offers its bands in the frame's menu of bars: a toolbar
// band is offered, the menu bar's band is not.
TEST(MenuBarReading, TheFramesMenuOfBarsNeverOffersTheMenuBar) {
    ToolbarTestState state;
    CQelPFrameWnd* frame = new CQelPFrameWnd;
    ASSERT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW));
    {
        CQelPReBar rebar;
        ASSERT_TRUE(rebar.Create(frame));
        rebar.SetControlBarStyle(rebar.GetControlBarStyle() | QelCBRS_CLOSE);
        ASSERT_TRUE(frame->AddControlBar(&rebar));
        ReadingMenuBar menuBar;
        ASSERT_TRUE(menuBar.Create(&rebar, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE806));
        CQelPToolBar tools;
        const UINT kToolsId = 0xE880;
        ASSERT_TRUE(tools.Create(&rebar, WS_CHILD | WS_VISIBLE | CBRS_TOP, kToolsId));
        ASSERT_TRUE(rebar.AddBar(&menuBar));
        ASSERT_TRUE(rebar.AddBar(&tools));

        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        frame->GetDockManager()->BuildBarsMenu(menu, FALSE);
        EXPECT_NE((UINT)-1, menu.GetMenuState(kToolsId, MF_BYCOMMAND)) << "the toolbar's band is offered";
        EXPECT_EQ((UINT)-1, menu.GetMenuState(0xE806, MF_BYCOMMAND)) << "the menu bar cannot be hidden";

        frame->GetDockManager()->RemoveBarFromDockList(&rebar);
        menuBar.DestroyWindow();
        tools.DestroyWindow();
        rebar.DestroyWindow();
    }
    frame->DestroyWindow();
}

// A menu bar without buttons asks for the toolbars' button size, not for
// the width of the window it stands in.
TEST(MenuBarReading, AnEmptyMenuBarAsksForOneButtonsSize) {
    ToolbarTestState state;
    CQelPToolBar::SetSizes(CSize(40, 30), CSize(32, 24));
    TestWindow host;
    host.Wnd()->SetWindowPos(NULL, 0, 0, 500, 300, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    ReadingMenuBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE806));
    ASSERT_EQ(0, bar.GetCount());
    EXPECT_EQ(CSize(40, 30), bar.CalcFixedLayout(FALSE, TRUE));
    EXPECT_EQ(CSize(40, 30), bar.CalcFixedLayout(TRUE, TRUE));
    EXPECT_EQ(CSize(40, 30), bar.CalcFixedLayout(FALSE, FALSE));
    bar.DestroyWindow();
}

}  // namespace menubar_reading
