// The toolbar core: buttons found by command over every live bar, tooltip
// texts under the process-wide option, the choice of a button by mouse and
// keys, the command target, the command-UI update, scaled sizes, layout
// suppression and the archive part.
#include <afxwin.h>

#include <algorithm>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

#include "ArchiveBytes.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "MessagePump.h"
#include "TestWindow.h"

namespace {

CQelPToolbarButton* PlainTextButton(UINT id, LPCTSTR text) {
    CQelPToolbarButton* p = new CQelPToolbarButton(id, -1, text);
    p->m_bText = TRUE;
    return p;
}

// A bar in a visible host window with three buttons and a separator:
// 101 "One", separator, 102 "Two", 103 "Three\tCtrl+T".
struct CommandBar {
    TestWindow host{0, true};
    CQelPToolBar bar;
    explicit CommandBar(DWORD style = CBRS_ALIGN_TOP | CBRS_TOOLTIPS) {
        EXPECT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | style, 7));
        bar.InsertButton(PlainTextButton(101, _T("One")));
        bar.InsertSeparator();
        bar.InsertButton(PlainTextButton(102, _T("Two")));
        bar.InsertButton(PlainTextButton(103, _T("Three\tCtrl+T")));
        bar.MoveWindow(0, 0, 300, 30);
        bar.AdjustLayout();
    }
    CPoint Centre(int i) { return bar.GetButton(i)->m_rect.CenterPoint(); }
    void Click(int i) {
        CPoint pt = Centre(i);
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    }
};

// Records the commands sent to a window.
struct BarCommandLog {
    HWND hwnd;
    explicit BarCommandLog(HWND h) : hwnd(h) { SetWindowSubclass(hwnd, Proc, 1, (DWORD_PTR)this); }
    ~BarCommandLog() { RemoveWindowSubclass(hwnd, Proc, 1); }
    std::vector<std::pair<WPARAM, LPARAM>> commands;
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
        if (m == WM_COMMAND) ((BarCommandLog*)ref)->commands.push_back({w, l});
        return DefSubclassProc(h, m, w, l);
    }
};

TEST(ToolBar, FindsButtonsByCommandOverEveryLiveBar) {
    CommandBar a, b;
    b.bar.InsertButton(PlainTextButton(102, _T("Again")));
    CObList found;
    EXPECT_EQ(3, CQelPToolBar::FindButtonsByCommand(102, found));
    EXPECT_EQ(3, (int)found.GetCount());
    CObList none;
    EXPECT_EQ(0, CQelPToolBar::FindButtonsByCommand(999, none));
    // A destroyed bar is no longer searched.
    b.bar.DestroyWindow();
    CObList after;
    EXPECT_EQ(1, CQelPToolBar::FindButtonsByCommand(102, after));
    EXPECT_EQ(a.bar.GetButton(2), after.GetHead());
}

TEST(ToolBar, TooltipsOneToolPerButtonAndNoTextWhileTheOptionIsOff) {
    CommandBar b;
    ASSERT_NE(nullptr, b.bar.GetToolTip());
    EXPECT_EQ(3, b.bar.GetToolTip()->GetToolCount());
    EXPECT_EQ(CString(_T("One")), b.bar.GetButtonToolText(0));
    EXPECT_EQ(CString(_T("Three")), b.bar.GetButtonToolText(3));  // without the shortcut
    EXPECT_EQ(CString(), b.bar.GetButtonToolText(1));             // the separator
    CQelPToolBar::ShowTooltips = FALSE;
    EXPECT_EQ(CString(), b.bar.GetButtonToolText(0));
    CQelPToolBar::ShowTooltips = TRUE;
    // Every bar has its tooltip control; the process-wide option decides
    // whether a tool shows a tip.
    CommandBar plain(CBRS_ALIGN_TOP);
    ASSERT_NE(nullptr, plain.bar.GetToolTip());
    EXPECT_EQ(3, plain.bar.GetToolTip()->GetToolCount());
}

// The tools of a bar's tooltip control, by id, with their rectangles.
std::vector<std::pair<UINT_PTR, CRect>> Tools(CQelPToolBar& bar) {
    std::vector<std::pair<UINT_PTR, CRect>> tools;
    CToolTipCtrl* pTip = bar.GetToolTip();
    for (int i = 0; i < pTip->GetToolCount(); i++) {
        TTTOOLINFOW ti = {};
        ti.cbSize = sizeof(ti);
        if (pTip->SendMessage(TTM_ENUMTOOLSW, i, (LPARAM)&ti)) tools.push_back({ti.uId, CRect(ti.rect)});
    }
    std::sort(tools.begin(), tools.end(), [](const std::pair<UINT_PTR, CRect>& a, const std::pair<UINT_PTR, CRect>& b) {
        return a.first < b.first;
    });
    return tools;
}

// A button that adds a tool of its own (and one more).
class COwnToolButton : public CQelPToolbarButton {
public:
    COwnToolButton() : CQelPToolbarButton(104, -1, _T("Own")) { m_bText = TRUE; }
    BOOL AddToolTip(CWnd* pBar, int iIndex, CToolTipCtrl* pToolTip, LPCTSTR lpszText) override {
        pToolTip->AddTool(pBar, lpszText, &m_rect, (UINT_PTR)(iIndex + 1));
        pToolTip->AddTool(pBar, lpszText, CRect(0, 0, 1, 1), (UINT_PTR)(iIndex + 100));
        return TRUE;
    }
};

TEST(ToolBar, TooltipToolsFollowTheButtonsThroughEveryLayout) {
    CommandBar b;
    auto expected = [&]() {
        std::vector<std::pair<UINT_PTR, CRect>> tools;
        for (int i = 0; i < b.bar.GetCount(); i++)
            if (!b.bar.GetButton(i)->IsSeparator()) tools.push_back({(UINT_PTR)(i + 1), b.bar.GetButton(i)->Rect()});
        return tools;
    };
    EXPECT_EQ(expected(), Tools(b.bar));
    // A new text moves the buttons behind it; their tools move with them.
    b.bar.SetButtonText(0, _T("A much longer first label"));
    b.bar.AdjustLayout();
    EXPECT_EQ(expected(), Tools(b.bar));
    // A removed button takes its tool; the ids of the buttons behind it move down.
    b.bar.RemoveButton(2);
    b.bar.AdjustLayout();
    EXPECT_EQ(expected(), Tools(b.bar));
    ASSERT_EQ(2u, Tools(b.bar).size());
    // A button with tools of its own makes the bar rebuild them every time.
    b.bar.InsertButton(new COwnToolButton);
    b.bar.AdjustLayout();
    b.bar.AdjustLayout();
    EXPECT_EQ(4, b.bar.GetToolTip()->GetToolCount());
}

TEST(ToolBar, ReleaseOverThePressedButtonChoosesIt) {
    CommandBar b;
    BarCommandLog log(b.host.Hwnd());
    b.Click(2);
    ASSERT_EQ(1u, log.commands.size());
    EXPECT_EQ(102u, log.commands[0].first);
    // A press on one button and a release over another chooses nothing.
    CPoint p0 = b.Centre(0), p2 = b.Centre(2);
    b.bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p0.x, p0.y));
    b.bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p2.x, p2.y));
    EXPECT_EQ(1u, log.commands.size());
    EXPECT_EQ(0u, b.bar.GetButton(0)->m_nStyle & TBBS_PRESSED);
    // A disabled button is never chosen.
    b.bar.GetButton(3)->m_nStyle |= TBBS_DISABLED;
    b.Click(3);
    EXPECT_EQ(1u, log.commands.size());
}

TEST(ToolBar, KeysMoveTheHotButtonOverSeparatorsAndEnterChooses) {
    CommandBar b;
    BarCommandLog log(b.host.Hwnd());
    EXPECT_TRUE(b.bar.OnBarKey(VK_RIGHT));
    EXPECT_EQ(0, b.bar.GetHighlightedIndex());
    EXPECT_TRUE(b.bar.OnBarKey(VK_RIGHT));
    EXPECT_EQ(2, b.bar.GetHighlightedIndex());
    EXPECT_TRUE(b.bar.OnBarKey(VK_LEFT));
    EXPECT_EQ(0, b.bar.GetHighlightedIndex());
    EXPECT_TRUE(b.bar.OnBarKey(VK_LEFT));  // wraps to the last
    EXPECT_EQ(3, b.bar.GetHighlightedIndex());
    EXPECT_FALSE(b.bar.OnBarKey(VK_DOWN));  // not a key of a horizontal bar
    EXPECT_TRUE(b.bar.OnBarKey(VK_RETURN));
    ASSERT_EQ(1u, log.commands.size());
    EXPECT_EQ(103u, log.commands[0].first);
}

TEST(ToolBar, MouseLeaveClearsTheHotButtonUnlessContextHelpIsOn) {
    CommandBar b;
    const CPoint over = b.Centre(2);
    b.bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(over.x, over.y));
    EXPECT_EQ(2, b.bar.GetHighlightedIndex());
    QelToolbarContextHelpMode = TRUE;
    b.bar.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(2, b.bar.GetHighlightedIndex());
    QelToolbarContextHelpMode = FALSE;
    b.bar.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(-1, b.bar.GetHighlightedIndex());
}

class UpdateTarget : public CWnd {
public:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo) override {
        if (nCode == (int)CN_UPDATE_COMMAND_UI && nID == 101) {
            CCmdUI* pCmdUI = (CCmdUI*)pExtra;
            pCmdUI->Enable(FALSE);
            pCmdUI->SetCheck(1);
            return TRUE;
        }
        if (nCode == CN_COMMAND && nID == 103) return TRUE;  // a command handler only
        return FALSE;
    }
};

TEST(ToolBar, CommandUiUpdateSetsTheButtonStates) {
    CommandBar b;
    UpdateTarget target;
    b.bar.OnUpdateCmdUI(&target, TRUE);
    EXPECT_NE(0u, b.bar.GetButton(0)->m_nStyle & TBBS_DISABLED);
    EXPECT_NE(0u, b.bar.GetButton(0)->m_nStyle & TBBS_CHECKED);
    EXPECT_NE(0u, b.bar.GetButton(2)->m_nStyle & TBBS_DISABLED);  // no handler at all
    EXPECT_EQ(0u, b.bar.GetButton(3)->m_nStyle & TBBS_DISABLED);  // a command handler exists
    b.bar.GetButton(2)->m_nStyle &= ~TBBS_DISABLED;
    b.bar.OnUpdateCmdUI(&target, FALSE);
    EXPECT_EQ(0u, b.bar.GetButton(2)->m_nStyle & TBBS_DISABLED);
}

TEST(ToolBar, CommandTargetIsTheOwnerWithoutAFrame) {
    CommandBar b;
    EXPECT_EQ(b.host.Hwnd(), b.bar.GetCommandTarget()->GetSafeHwnd());
    TestWindow other;
    b.bar.m_pOwnerWnd = other.Wnd();
    EXPECT_EQ(other.Hwnd(), b.bar.GetCommandTarget()->GetSafeHwnd());
    b.bar.m_bRouteThroughFrame = FALSE;
    EXPECT_EQ(other.Hwnd(), b.bar.GetCommandTarget()->GetSafeHwnd());
}

TEST(ToolBar, ScaledAndUnscaledSizes) {
    CQelPToolBar bar;
    CSize scaled = bar.GetButtonSize();
    bar.EnableScaledSizes(FALSE);
    EXPECT_EQ(CSize(23, 22), bar.GetButtonSize());
    EXPECT_EQ(CSize(16, 15), bar.GetImageSize());
    EXPECT_GE(scaled.cx, 23);
    // Menus take the toolbars' image size (16 x 15) unless one is set.
    SIZE menu;
    CQelPToolBar::SetScaleImages(FALSE);
    CQelPToolBar::GetMenuImageSize(menu);
    EXPECT_EQ(16, menu.cx);
    EXPECT_EQ(15, menu.cy);
    CQelPToolBar::SetMenuImageSize(CSize(16, 16));
    CQelPToolBar::GetMenuImageSize(menu);
    EXPECT_EQ(16, menu.cy);
    CQelPToolBar::SetMenuImageSize(CSize(-1, -1));
    CQelPToolBar::SetScaleImages(TRUE);
}

TEST(ToolBar, SuppressedLayoutLeavesTheButtonsWhereTheyAre) {
    CommandBar b;
    CRect before = b.bar.GetButton(2)->m_rect;
    b.bar.m_bSuppressLayout = TRUE;
    b.bar.RemoveButton(0);
    b.bar.AdjustLayout();
    EXPECT_EQ(before, b.bar.GetButton(1)->m_rect);
    b.bar.m_bSuppressLayout = FALSE;
    b.bar.AdjustLayout();
    EXPECT_NE(before, b.bar.GetButton(1)->m_rect);
}

TEST(ToolBar, ArchivePartRoundTripsTheButtonsUnlessLocked) {
    CommandBar b;
    b.bar.GetButton(2)->m_nStyle |= TBBS_CHECKED;
    auto bytes = StoreBytes([&](CArchive& ar) { b.bar.Serialize(ar); });
    CQelPToolBar copy;
    LoadBytes(bytes, [&](CArchive& ar) { copy.Serialize(ar); });
    ASSERT_EQ(4, copy.GetCount());
    EXPECT_TRUE(copy.GetButton(1)->IsSeparator());
    EXPECT_EQ(102u, copy.GetButton(2)->m_nID);
    // A loaded button is neither checked nor pressed.
    EXPECT_EQ(0u, copy.GetButton(2)->m_nStyle & TBBS_CHECKED);
    EXPECT_EQ(CString(_T("Three\tCtrl+T")), copy.GetButton(3)->m_strText);
    EXPECT_EQ(b.bar.GetBarStyle() & CBRS_ALIGN_ANY, copy.GetBarStyle() & CBRS_ALIGN_ANY);

    b.bar.m_bLocked = TRUE;
    auto locked = StoreBytes([&](CArchive& ar) { b.bar.Serialize(ar); });
    EXPECT_LT(locked.size(), bytes.size());
    CQelPToolBar copy2;
    copy2.m_bLocked = TRUE;
    copy2.InsertButton(PlainTextButton(5, _T("kept")));
    LoadBytes(locked, [&](CArchive& ar) { copy2.Serialize(ar); });
    EXPECT_EQ(1, copy2.GetCount());
    // A truncated archive raises the end-of-file exception: the last six
    // bytes are the MRU width, the empty name and a byte of the labels flag.
    bytes.resize(bytes.size() - 6);
    CQelPToolBar copy3;
    bool thrown = false;
    try {
        LoadBytes(bytes, [&](CArchive& ar) { copy3.Serialize(ar); });
    } catch (CArchiveException* e) {
        thrown = e->m_cause == CArchiveException::endOfFile;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

// The status prompts a window receives (WM_SETMESSAGESTRING).
struct Prompts {
    HWND hwnd;
    std::vector<WPARAM> got;
    explicit Prompts(HWND h) : hwnd(h) { SetWindowSubclass(hwnd, Proc, 2, (DWORD_PTR)this); }
    ~Prompts() { RemoveWindowSubclass(hwnd, Proc, 2); }
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
        if (m == WM_SETMESSAGESTRING) ((Prompts*)ref)->got.push_back(w);
        return DefSubclassProc(h, m, w, l);
    }
};

TEST(PopupMenuBar, HotItemShowsItsPromptAndTabMovesLikeDown) {
    TestWindow owner;
    Prompts prompts(owner.Hwnd());
    HMENU h = CreatePopupMenu();
    AppendMenuW(h, MF_STRING, 301, L"A");
    AppendMenuW(h, MF_SEPARATOR, 0, NULL);
    AppendMenuW(h, MF_STRING, 302, L"B");
    CQelPPopupMenu* menu = new CQelPPopupMenu;
    ASSERT_TRUE(menu->Create(owner.Wnd(), 100, 100, h, FALSE, FALSE));
    HWND hwnd = menu->GetSafeHwnd();
    CQelPPopupMenuBar* bar = menu->GetMenuBar();
    // The item bar has no border: its client area is the whole bar.
    CRect rectWindow, rectClient;
    bar->GetWindowRect(&rectWindow);
    bar->GetClientRect(&rectClient);
    EXPECT_EQ(rectWindow.Size(), rectClient.Size());
    EXPECT_TRUE(bar->ProcessKey(VK_TAB));
    EXPECT_EQ(0, bar->GetHighlightedIndex());
    EXPECT_TRUE(bar->ProcessKey(VK_TAB));
    EXPECT_EQ(2, bar->GetHighlightedIndex());
    ASSERT_EQ(2u, prompts.got.size());
    EXPECT_EQ(301u, prompts.got[0]);
    EXPECT_EQ(302u, prompts.got[1]);
    bar->OnChangeHot(-1);
    EXPECT_EQ((WPARAM)AFX_IDS_IDLEMESSAGE, prompts.got.back());
    // Locking the bar locks the menu.
    bar->SetLocked(TRUE);
    EXPECT_TRUE(menu->IsMenuLocked());
    bar->SetLocked(FALSE);
    EXPECT_FALSE(menu->IsMenuLocked());
    DestroyWindow(hwnd);
}

}  // namespace
