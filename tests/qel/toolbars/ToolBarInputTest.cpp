// The toolbar's input: clicks that send commands (and those that must not),
// check boxes, status prompts, screen tips, mnemonics, a command that
// destroys its bar, the hot index, the accessibility view, the common-control
// messages, the help hit test and the accessibility timer; the tips a
// library frame gives its toolbar buttons.
#include <afxwin.h>

#include <commctrl.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPFrameWnd.h"
#include "CQelPKeyboardManager.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPToolbarSystemMenuButton.h"
#include "FakeKeyNames.h"
#include "MessagePump.h"
#include "QelMenuSound.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

// Records commands and prompts a window receives; a test may give it an
// action to run on a command.
struct OwnerLog {
    HWND hwnd;
    std::vector<std::pair<WPARAM, LPARAM>> commands;
    std::vector<WPARAM> prompts;
    std::function<void(WPARAM)> onCommand;
    explicit OwnerLog(HWND h) : hwnd(h) { SetWindowSubclass(hwnd, Proc, 5, (DWORD_PTR)this); }
    ~OwnerLog() { RemoveWindowSubclass(hwnd, Proc, 5); }
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
        OwnerLog* log = (OwnerLog*)ref;
        if (m == WM_COMMAND) {
            log->commands.push_back({w, l});
            if (log->onCommand) log->onCommand(w);
        }
        if (m == WM_SETMESSAGESTRING) log->prompts.push_back(w);
        return DefSubclassProc(h, m, w, l);
    }
};

// A button that counts the presses that ended without a command.
class CCountingButton : public CQelPToolbarButton {
public:
    CCountingButton(UINT id, int image) : CQelPToolbarButton(id, image, NULL, FALSE, TRUE) {}
    int released = 0;
    void OnReleaseWithoutCommand() override { released++; }
};

// A bar of buttons 0x9601.. in a visible host; button 1 is a separator.
struct Bar {
    TestWindow host{0, true};
    OwnerLog log{host.Hwnd()};
    CQelPToolBar bar;
    explicit Bar(std::vector<UINT> ids = {0x9601, 0, 0x9602, 0x9603}, CWnd* pParent = NULL) {
        EXPECT_TRUE(bar.Create(pParent != NULL ? pParent : host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
        for (UINT id : ids) {
            if (id == 0) {
                bar.InsertSeparator();
                continue;
            }
            bar.InsertButton(new CCountingButton(id, 0));
        }
        bar.SetWindowPos(NULL, 0, 0, 300, 30, SWP_NOZORDER);
        bar.AdjustLocations();
    }
    CCountingButton* At(int i) { return (CCountingButton*)bar.GetButton(i); }
    CPoint Centre(int i) { return bar.GetButton(i)->Rect().CenterPoint(); }
    void Press(CPoint pt) { bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y)); }
    void Release(CPoint pt) { bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y)); }
    void Click(int i) {
        Press(Centre(i));
        Release(Centre(i));
    }
};

TEST(ToolBarInput, APressAndReleaseSendsTheCommandAndCountsAUse) {
    ToolbarTestState state;
    Bar b;
    b.Click(2);
    // Sent, not posted: it is there before any message is pumped.
    ASSERT_EQ(1u, b.log.commands.size());
    EXPECT_EQ(std::make_pair((WPARAM)0x9602, (LPARAM)0), b.log.commands[0]);
    EXPECT_EQ(1, CQelPToolBar::GetCommandUseCount(0x9602));
    EXPECT_EQ(0u, b.bar.GetButtonStyle(2) & TBBS_PRESSED);
    EXPECT_EQ(-1, b.bar.GetPressedIndex());
    EXPECT_EQ(0, b.At(2)->released);
    // The press shows the prompt, the release the idle prompt, and the mouse,
    // still over the button, its prompt again.
    EXPECT_EQ(std::vector<WPARAM>({0x9602, AFX_IDS_IDLEMESSAGE, 0x9602}), b.log.prompts);
}

TEST(ToolBarInput, NoCommandForAReleaseElsewhereADisabledButtonOrCommandMinusOne) {
    ToolbarTestState state;
    Bar b({0x9601, 0, 0x9602, (UINT)-1});
    // Pressed on one button, released on another.
    b.Press(b.Centre(0));
    EXPECT_NE(0u, b.bar.GetButtonStyle(0) & TBBS_PRESSED);
    const CPoint away = b.Centre(2);
    b.bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(away.x, away.y));
    EXPECT_EQ(0u, b.bar.GetButtonStyle(0) & TBBS_PRESSED) << "shown unpressed while the mouse is away";
    const CPoint back = b.Centre(0);
    b.bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(back.x, back.y));
    EXPECT_NE(0u, b.bar.GetButtonStyle(0) & TBBS_PRESSED) << "pressed again when it comes back";
    b.Release(away);
    EXPECT_TRUE(b.log.commands.empty());
    EXPECT_EQ(1, b.At(0)->released);
    EXPECT_EQ(0u, b.bar.GetButtonStyle(0) & TBBS_PRESSED);
    // Disabled: the press is refused.
    b.bar.SetButtonStyle(2, TBBS_DISABLED);
    b.Click(2);
    EXPECT_TRUE(b.log.commands.empty());
    EXPECT_EQ(0, b.At(2)->released);
    // Command -1 is never sent.
    b.Click(3);
    EXPECT_TRUE(b.log.commands.empty());
    EXPECT_EQ(1, b.At(3)->released);
    EXPECT_EQ(0, CQelPToolBar::GetCommandUseCount((UINT)-1));
}

TEST(ToolBarInput, ACheckBoxTogglesAndAnIndeterminateOneBecomesChecked) {
    ToolbarTestState state;
    Bar b;
    b.bar.SetButtonStyle(0, TBBS_CHECKBOX);
    b.Click(0);
    EXPECT_EQ((UINT)(TBBS_CHECKBOX | TBBS_CHECKED), b.bar.GetButtonStyle(0));
    b.Click(0);
    EXPECT_EQ((UINT)TBBS_CHECKBOX, b.bar.GetButtonStyle(0));
    b.bar.SetButtonStyle(0, TBBS_CHECKBOX | TBBS_INDETERMINATE);
    b.Click(0);
    EXPECT_EQ((UINT)(TBBS_CHECKBOX | TBBS_CHECKED), b.bar.GetButtonStyle(0));
    EXPECT_EQ(3u, b.log.commands.size());
}

TEST(ToolBarInput, PromptsOfSpecialCommands) {
    ToolbarTestState state;
    Bar b;
    const struct {
        UINT id;
        WPARAM prompt;
    } cases[] = {{0, 0xE001},      {(UINT)-1, 0xE001}, {(UINT)-20, 0xE001}, {0xF060, 0xEF06}, {0xF000, 0xEF00},
                 {0xF1E0, 0xEF1E}, {0xFEFF, 0xFEFF},   {0xFF00, 0xEF1F},    {0x9601, 0x9601}};
    for (const auto& c : cases) {
        b.log.prompts.clear();
        b.bar.ShowCommandMessageString(c.id);
        ASSERT_EQ(1u, b.log.prompts.size()) << std::hex << c.id;
        EXPECT_EQ(c.prompt, b.log.prompts[0]) << std::hex << c.id;
    }
    // While the context help runs the prompts stay.
    CQelPToolBar::SetContextHelpMode(TRUE);
    b.log.prompts.clear();
    b.bar.ShowCommandMessageString(0x9601);
    EXPECT_TRUE(b.log.prompts.empty());
    CQelPToolBar::SetContextHelpMode(FALSE);
}

// A frame object of the test's own (frames delete themselves otherwise).
class CStackFrame : public CFrameWnd {
    void PostNcDestroy() override {}
};

// A hidden top-level frame with an accelerator table.
struct Frame {
    CStackFrame frame;
    Frame() {
        EXPECT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), _T("frame"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200),
                                   NULL, 0));
        ACCEL accel = {FCONTROL | FVIRTKEY, 'S', 30202};
        CQelPKeyboardManager::SetFrameAccelerators(&frame, CreateAcceleratorTableW(&accel, 1));
    }
    ~Frame() {
        HACCEL h = CQelPKeyboardManager::GetFrameAccelerators(&frame);
        CQelPKeyboardManager::SetFrameAccelerators(&frame, NULL);
        DestroyAcceleratorTable(h);
        frame.DestroyWindow();
    }
};

TEST(ToolBarInput, ATipIsTheResourceTextAfterItsLineFeedWithTheShortcut) {
    ToolbarTestState state;
    FakeKeyNames keyNames;  // the names a Windows layout gives
    Frame f;
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(&f.frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
    for (UINT id : {30202u, 30201u, 30204u}) bar.InsertButton(new CQelPToolbarButton(id, 0, NULL, FALSE, TRUE));
    CQelPToolbarButton* pUser = new CQelPToolbarButton(0x9700, 0, _T("My &tool\tF5"), TRUE, TRUE);
    bar.InsertButton(pUser);
    bar.SetWindowPos(NULL, 0, 0, 300, 30, SWP_NOZORDER);
    bar.AdjustLocations();
    EXPECT_EQ(CString(_T("Save && close (Ctrl+S)")), bar.GetButtonToolText(0));
    EXPECT_EQ(CString(_T("Open")), bar.GetButtonToolText(1));
    EXPECT_EQ(CString(), bar.GetButtonToolText(2)) << "a string without a line feed has no tip";
    EXPECT_EQ(CString(_T("My tool")), bar.GetButtonToolText(3)) << "a user-image button's own text";
    CQelPToolBar::ShowShortcutKeys = FALSE;
    EXPECT_EQ(CString(_T("Save && close")), bar.GetButtonToolText(0));
    CQelPToolBar::ShowTooltips = FALSE;
    EXPECT_EQ(CString(), bar.GetButtonToolText(0));
    CQelPToolBar::ShowTooltips = CQelPToolBar::ShowShortcutKeys = TRUE;
    // The tool id is the command; -1 would be 0.
    TOOLINFO ti = {};
    ti.cbSize = sizeof(ti);
    EXPECT_EQ(30201, bar.OnToolHitTest(bar.GetButton(1)->Rect().CenterPoint(), &ti));
    EXPECT_EQ(bar.GetSafeHwnd(), ti.hwnd);
    EXPECT_EQ(bar.GetButton(1)->Rect(), CRect(ti.rect));
    free(ti.lpszText);
    bar.DestroyWindow();
}

TEST(ToolBarInput, AnOverlongTipIsCutToTheSharedBufferAndTerminated) {
    ToolbarTestState state;
    Bar b;
    const CString strLong(_T('x'), 3000);
    b.bar.InsertButton(new CQelPToolbarButton(0x9800, 0, strLong, TRUE, TRUE));
    b.bar.AdjustLocations();
    CPoint pt = b.Centre(4);
    b.bar.ClientToScreen(&pt);
    ASSERT_TRUE(SetCursorPos(pt.x, pt.y));
    ASSERT_NE(nullptr, b.bar.GetToolTip());
    NMTTDISPINFOW info = {};
    info.hdr.hwndFrom = b.bar.GetToolTip()->GetSafeHwnd();
    info.hdr.idFrom = 5;
    info.hdr.code = TTN_NEEDTEXTW;
    b.bar.SendMessage(WM_NOTIFY, 0, (LPARAM)&info);
    ASSERT_NE(nullptr, info.lpszText);
    EXPECT_EQ((size_t)CQelPToolBar::TooltipBufferSize - 1, wcslen(info.lpszText));
    EXPECT_EQ(L'x', info.lpszText[0]);
}

// A library frame with tips of its own for button 0x9611: a text through
// the toolbar's tip, and a tool entry (id 77) through the button's hit test.
// Every other button it leaves to the toolbar.
class TipFrame : public CQelPFrameWnd {
public:
    BOOL OnUserToolTip(CQelPToolbarButton* pButton, CString& strText) const override {
        if (pButton == NULL || pButton->m_nID != 0x9611) return FALSE;
        strText = _T("From the frame");
        return TRUE;
    }
    BOOL OnMenuButtonToolHitTest(CQelPToolbarButton* pButton, TOOLINFO* pTI) override {
        if (pButton == NULL || pButton->m_nID != 0x9611 || pTI == NULL) return FALSE;
        pTI->uId = 77;
        return TRUE;
    }
};

// The tip a TTN_NEEDTEXTW gives for the button under the cursor.
CString NeededTipText(CQelPToolBar& bar, int iButton) {
    CPoint pt = bar.GetButton(iButton)->Rect().CenterPoint();
    bar.ClientToScreen(&pt);
    ::SetCursorPos(pt.x, pt.y);
    if (bar.GetToolTip() == NULL) return CString();
    NMTTDISPINFOW info = {};
    info.hdr.hwndFrom = bar.GetToolTip()->GetSafeHwnd();
    info.hdr.idFrom = 5;
    info.hdr.code = TTN_NEEDTEXTW;
    bar.SendMessage(WM_NOTIFY, 0, (LPARAM)&info);
    return info.lpszText != NULL ? CString(info.lpszText) : CString();
}

TEST(ToolBarInput, TheLibraryFrameGivesItsToolbarButtonsTheirTips) {
    ToolbarTestState state;
    TipFrame* pFrame = new TipFrame;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(NULL, L"Tips", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 480)));
    pFrame->ShowWindow(SW_SHOWNOACTIVATE);
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
    bar.InsertButton(new CQelPToolbarButton(0x9611, 0, _T("Own"), TRUE, TRUE));
    bar.InsertButton(new CQelPToolbarButton(0x9612, 0, _T("Other"), TRUE, TRUE));
    bar.SetWindowPos(NULL, 0, 0, 300, 30, SWP_NOZORDER);
    bar.AdjustLocations();

    EXPECT_EQ(CString(_T("From the frame")), bar.GetButtonToolText(0));
    EXPECT_EQ(CString(_T("Other")), bar.GetButtonToolText(1)) << "the toolbar's own rule";
    EXPECT_EQ(CString(_T("From the frame")), NeededTipText(bar, 0)) << "shown by the tip control";

    TOOLINFO ti = {};
    ti.cbSize = sizeof(ti);
    EXPECT_EQ(TRUE, bar.GetButton(0)->OnToolHitTest(&bar, &ti));
    EXPECT_EQ(77u, ti.uId);
    ti.uId = 0;
    EXPECT_EQ(FALSE, bar.GetButton(1)->OnToolHitTest(&bar, &ti));
    EXPECT_EQ(0u, ti.uId);
    bar.DestroyWindow();
    pFrame->DestroyWindow();
}

// A frame that is no library frame has no say over the tips.
TEST(ToolBarInput, AnotherFrameKindLeavesTheTipsToTheToolbar) {
    ToolbarTestState state;
    Frame f;
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(&f.frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
    bar.InsertButton(new CQelPToolbarButton(0x9611, 0, _T("Own"), TRUE, TRUE));
    bar.SetWindowPos(NULL, 0, 0, 300, 30, SWP_NOZORDER);
    bar.AdjustLocations();
    EXPECT_EQ(CString(_T("Own")), bar.GetButtonToolText(0));
    TOOLINFO ti = {};
    ti.cbSize = sizeof(ti);
    EXPECT_EQ(FALSE, bar.GetButton(0)->OnToolHitTest(&bar, &ti));
    bar.DestroyWindow();
}

TEST(ToolBarInput, AMnemonicPostsItsButtonsCommand) {
    ToolbarTestState state;
    Bar b;
    b.At(0)->m_strText = _T("&Open");
    b.At(0)->m_bText = TRUE;
    b.At(2)->m_strText = _T("Cl&ose");  // a later button with the same letter wins
    b.At(2)->m_bText = TRUE;
    b.At(3)->m_strText = _T("&Print");
    b.bar.RebuildMnemonics();
    EXPECT_TRUE(b.bar.TranslateChar('O'));
    EXPECT_TRUE(b.log.commands.empty()) << "posted, not sent";
    FlushEvents();
    ASSERT_EQ(1u, b.log.commands.size());
    EXPECT_EQ((WPARAM)0x9602, b.log.commands[0].first);
    EXPECT_FALSE(b.bar.TranslateChar('P')) << "its text is not shown";
    EXPECT_FALSE(b.bar.TranslateChar('Z'));
}

// A toolbar that has the focus moves its highlight with the arrows and
// chooses the highlighted button with Enter, the keys taken as the thread's
// message loop takes them: Enter is not turned into the dialog manager's IDOK.
TEST(ToolBarInput, EnterInAFocusedToolbarChoosesItsHighlightedButton) {
    ToolbarTestState state;
    Bar b;
    b.bar.SetFocus();
    ASSERT_EQ(b.bar.GetSafeHwnd(), ::GetFocus());
    auto press = [&](UINT nKey) {
        MSG msg = {b.bar.GetSafeHwnd(), WM_KEYDOWN, nKey, 1};
        if (!b.bar.PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    };
    press(VK_RIGHT);
    press(VK_RIGHT);  // over the separator
    press(VK_RETURN);
    FlushEvents();
    ASSERT_EQ(1u, b.log.commands.size());
    EXPECT_EQ((WPARAM)0x9602, b.log.commands[0].first);
}

std::vector<std::wstring> g_toolbarSounds;
BOOL RecordToolbarSound(LPCWSTR alias, HMODULE, DWORD) {
    if (alias != NULL) g_toolbarSounds.push_back(alias);
    return TRUE;
}

// A command sent from a toolbar button asks for the menu command sound, as a
// chosen menu item does; a button without a command asks for nothing.
TEST(ToolBarInput, ASentCommandAsksForTheCommandSound) {
    ToolbarTestState state;
    QelMenuSoundPlayerProc saved = QelMenuSoundPlayer;
    QelMenuSoundResetForTest();
    QelMenuSoundPlayer = RecordToolbarSound;
    g_toolbarSounds.clear();
    {
        Bar b;
        CQelPToolbarButton none(0, 0, _T("None"), TRUE, TRUE);
        EXPECT_FALSE(b.bar.SendButtonCommand(&none));
        EXPECT_EQ(-2, QelMenuSoundRequestWord()) << "no request, no player";
        EXPECT_TRUE(b.bar.SendButtonCommand(b.At(0)));
        for (int i = 0; i < 400 && QelMenuSoundRequestWord() != 0; i++) Sleep(5);
        FlushEvents();
        ASSERT_EQ(1u, b.log.commands.size());
    }
    QelMenuSoundResetForTest();
    QelMenuSoundPlayer = saved;
    EXPECT_EQ(std::vector<std::wstring>{L"MenuCommand"}, g_toolbarSounds);
}

TEST(ToolBarInput, ACommandThatDestroysTheBarOrRemovesTheButtonEndsTheReleaseSafely) {
    ToolbarTestState state;
    {
        Bar b;
        b.log.onCommand = [&](WPARAM) { b.bar.RemoveButton(2); };
        b.Click(2);
        EXPECT_EQ(1u, b.log.commands.size());
        EXPECT_EQ(3, b.bar.GetCount());
        EXPECT_EQ(-1, b.bar.GetPressedIndex());
    }
    {
        Bar b;
        const HWND hwnd = b.bar.GetSafeHwnd();
        b.log.onCommand = [&](WPARAM) { b.bar.DestroyWindow(); };
        b.Click(2);
        EXPECT_EQ(1u, b.log.commands.size());
        EXPECT_FALSE(IsWindow(hwnd));
    }
}

TEST(ToolBarInput, TheHotIndexAskedForTwiceIsCleared) {
    ToolbarTestState state;
    Bar b;
    b.bar.OnChangeHot(2);
    EXPECT_EQ(2, b.bar.GetHotIndex());
    b.bar.OnChangeHot(2);
    EXPECT_EQ(-1, b.bar.GetHotIndex());
    // The mouse highlights and the leave clears, with the idle prompt.
    const CPoint over = b.Centre(3);
    b.bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(over.x, over.y));
    EXPECT_EQ(3, b.bar.GetHighlightedIndex());
    EXPECT_EQ((WPARAM)0x9603, b.log.prompts.back());
    b.bar.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(-1, b.bar.GetHighlightedIndex());
    EXPECT_EQ((WPARAM)AFX_IDS_IDLEMESSAGE, b.log.prompts.back());
}

VARIANT I4(long v) {
    VARIANT var;
    VariantInit(&var);
    var.vt = VT_I4;
    var.lVal = v;
    return var;
}

TEST(ToolBarInput, TheAccessibleViewCountsShownButtons) {
    ToolbarTestState state;
    Bar b;  // three buttons and a separator
    long count = 0;
    ASSERT_EQ(S_OK, b.bar.get_accChildCount(&count));
    EXPECT_EQ(3, count);
    EXPECT_EQ(E_INVALIDARG, b.bar.get_accChildCount(NULL));
    VARIANT role;
    ASSERT_EQ(S_OK, b.bar.get_accRole(I4(0), &role));
    EXPECT_EQ(10, role.lVal);
    const struct {
        long dir, start;
        HRESULT hr;
        long result;  // 0: VT_EMPTY
    } cases[] = {
        {NAVDIR_PREVIOUS, 1, S_FALSE, 0}, {NAVDIR_PREVIOUS, 2, S_OK, 1}, {NAVDIR_LEFT, 3, S_OK, 2},
        {NAVDIR_NEXT, 1, S_OK, 2},        {NAVDIR_RIGHT, 3, S_FALSE, 0}, {NAVDIR_FIRSTCHILD, 0, S_OK, 1},
        {NAVDIR_LASTCHILD, 0, S_OK, 3},   {NAVDIR_UP, 1, S_FALSE, 0},    {NAVDIR_FIRSTCHILD, 2, S_FALSE, 0},
    };
    for (const auto& c : cases) {
        VARIANT end;
        end.vt = VT_BOOL;
        EXPECT_EQ(c.hr, b.bar.accNavigate(c.dir, I4(c.start), &end)) << c.dir << " " << c.start;
        if (c.result == 0)
            EXPECT_EQ(VT_EMPTY, end.vt) << c.dir << " " << c.start;
        else
            EXPECT_EQ(c.result, end.lVal) << c.dir << " " << c.start;
    }
    VARIANT bad;
    VariantInit(&bad);
    bad.vt = VT_BSTR;
    VARIANT end;
    EXPECT_EQ(E_INVALIDARG, b.bar.accNavigate(NAVDIR_NEXT, bad, &end));
    EXPECT_EQ(E_INVALIDARG, b.bar.accNavigate(NAVDIR_NEXT, I4(1), NULL));

    // Hit test: the third button is child 2 (the separator does not count).
    CPoint pt = b.Centre(2);
    b.bar.ClientToScreen(&pt);
    VARIANT child;
    ASSERT_EQ(S_OK, b.bar.accHitTest(pt.x, pt.y, &child));
    EXPECT_EQ(2, child.lVal);
    ASSERT_EQ(S_OK, b.bar.accHitTest(-5000, -5000, &child));
    EXPECT_EQ(0, child.lVal);
    // The default action of child 3 sends its command.
    EXPECT_EQ(S_OK, b.bar.accDoDefaultAction(I4(3)));
    ASSERT_EQ(1u, b.log.commands.size());
    EXPECT_EQ((WPARAM)0x9603, b.log.commands[0].first);
    EXPECT_EQ(E_INVALIDARG, b.bar.accDoDefaultAction(bad));
}

TEST(ToolBarInput, TheCommonControlMessagesAnswer) {
    ToolbarTestState state;
    Bar b;
    b.bar.SetButtonStyle(2, TBBS_CHECKBOX | TBBS_CHECKED);
    b.At(2)->m_strText = _T("Two");
    EXPECT_EQ(4, (int)b.bar.SendMessage(TB_BUTTONCOUNT));
    TBBUTTON tbb;
    memset(&tbb, 0xCC, sizeof(tbb));
    EXPECT_TRUE(b.bar.SendMessage(TB_GETBUTTON, 2, (LPARAM)&tbb));
    EXPECT_EQ(0x9602, tbb.idCommand);
    EXPECT_EQ(0x01, tbb.fsState);
    EXPECT_EQ(TBBS_CHECKBOX, tbb.fsStyle);
    EXPECT_EQ(0, tbb.iBitmap);
    EXPECT_EQ(0u, (UINT)tbb.dwData);
    RECT rect = {};
    EXPECT_TRUE(b.bar.SendMessage(TB_GETITEMRECT, 2, (LPARAM)&rect));
    EXPECT_EQ(b.bar.GetButton(2)->Rect(), CRect(rect));
    WCHAR szText[16] = {};
    EXPECT_EQ(3, (int)b.bar.SendMessage(TB_GETBUTTONTEXTW, 0x9602, (LPARAM)szText));
    EXPECT_STREQ(L"Two", szText);
    EXPECT_EQ(3, (int)b.bar.SendMessage(TB_GETBUTTONTEXTW, 0x9602, 0));
    EXPECT_EQ(0, (int)b.bar.SendMessage(TB_GETBUTTONTEXTW, 0x1234, 0));
}

TEST(ToolBarInput, HelpHitTestGivesTheCommandsHelpId) {
    ToolbarTestState state;
    Bar b({0x9601, 0, SC_CLOSE, 0xF120});
    auto hit = [&](CPoint pt) { return (LRESULT)b.bar.SendMessage(WM_HELPHITTEST, 0, MAKELPARAM(pt.x, pt.y)); };
    CQelPToolBar::SetContextHelpMode(TRUE);
    const HHOOK hHook = CQelPToolBar::m_hookMouseHelp;
    CQelPToolBar::SetContextHelpMode(TRUE);
    EXPECT_EQ(hHook, CQelPToolBar::m_hookMouseHelp) << "one hook";
    EXPECT_EQ(0x1EF06, hit(b.Centre(2)));
    EXPECT_FALSE(CQelPToolBar::IsContextHelpMode()) << "a hit ends the context help";
    EXPECT_EQ(0x10000 + 0x9601, hit(b.Centre(0)));
    EXPECT_EQ(0x1EF12, hit(b.Centre(3)));
    EXPECT_EQ(-1, hit(CPoint(290, 5)));
    // An MDI caption button stands for its system command.
    b.bar.InsertButton(new CQelPToolbarMenuButtonsButton(SC_MINIMIZE));
    b.bar.AdjustLocations();
    CQelPToolbarButton* pMinimize = b.bar.GetButton(b.bar.GetCount() - 1);
    pMinimize->SetRect(CRect(250, 2, 266, 20));
    EXPECT_EQ(0x1EF02, hit(pMinimize->Rect().CenterPoint()));
}

// Remembers a window as the detached frame the main frame's commands are
// for, and forgets it at the end.
struct RememberedDetached {
    HWND saved = CQelPMDIFrameWnd::s_hwndRememberedDetached;
    explicit RememberedDetached(HWND hwnd) { CQelPMDIFrameWnd::s_hwndRememberedDetached = hwnd; }
    ~RememberedDetached() { CQelPMDIFrameWnd::s_hwndRememberedDetached = saved; }
    static bool Consumed() { return CQelPMDIFrameWnd::s_hwndRememberedDetached == NULL; }
};

// Every way a button's command reaches the owner brings the remembered
// detached frame back (and forgets it): a click, a hosted control's
// notification and the accessibility default action.
TEST(ToolBarInput, EveryCommandPathReactivatesTheRememberedDetachedFrame) {
    ToolbarTestState state;
    Bar b;
    {
        RememberedDetached remembered(b.host.Hwnd());
        b.Click(2);
        ASSERT_EQ(1u, b.log.commands.size());
        EXPECT_TRUE(RememberedDetached::Consumed()) << "a click";
    }
    {
        RememberedDetached remembered(b.host.Hwnd());
        EXPECT_TRUE(b.bar.NotifyControlCommand(b.At(3), TRUE, 0, 0, 0));
        EXPECT_TRUE(RememberedDetached::Consumed()) << "a control's notification";
    }
    {
        RememberedDetached remembered(b.host.Hwnd());
        VARIANT child;
        child.vt = VT_I4;
        child.lVal = 3;
        EXPECT_EQ(S_OK, b.bar.accDoDefaultAction(child));
        EXPECT_TRUE(RememberedDetached::Consumed()) << "the default action";
    }
    {
        // A release elsewhere sends nothing and keeps it.
        RememberedDetached remembered(b.host.Hwnd());
        b.Press(b.Centre(0));
        b.Release(b.Centre(2));
        EXPECT_FALSE(RememberedDetached::Consumed());
    }
}

// A menu button whose open menu stays with it.
class BlockingMenuButton : public CQelPToolbarMenuButton {
public:
    BlockingMenuButton(UINT id, HMENU hMenu, LPCTSTR text) : CQelPToolbarMenuButton(id, hMenu, -1, text) {}
    BOOL BlocksMenuSwitch() const override { return TRUE; }
};

// While the menu of a button that blocks switching is open, neither the
// mouse, the hot index, SetHotButton nor the next and previous menu steps
// move the open menu to another button.
TEST(ToolBarInput, AnOpenMenuThatBlocksSwitchingStaysOpen) {
    ToolbarTestState state;
    Bar b(std::vector<UINT>{});
    HMENU hMenu = CreatePopupMenu();
    AppendMenuW(hMenu, MF_STRING, 0x9611, L"Item");
    b.bar.InsertButton(new BlockingMenuButton(0, hMenu, L"Blocking"));
    b.bar.InsertButton(new CQelPToolbarMenuButton(0, hMenu, -1, L"Other"));
    b.bar.InsertButton(new CQelPToolbarMenuButton(0, hMenu, -1, L"Third"));
    DestroyMenu(hMenu);
    b.bar.AdjustLocations();
    auto* blocking = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, b.bar.GetButton(0));
    auto* other = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, b.bar.GetButton(1));
    const CPoint overBlocking = b.Centre(0);
    b.bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(overBlocking.x, overBlocking.y));
    ASSERT_EQ(0, b.bar.GetHighlightedIndex());
    ASSERT_TRUE(blocking->OpenPopupMenu(&b.bar));
    ASSERT_TRUE(blocking->IsMenuOpen());

    const CPoint overOther = b.Centre(1);
    b.bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(overOther.x, overOther.y));
    EXPECT_EQ(0, b.bar.GetHighlightedIndex()) << "the mouse";
    b.bar.OnChangeHot(1);
    EXPECT_TRUE(b.bar.SetHotButton(other));
    EXPECT_FALSE(b.bar.NextMenu());
    EXPECT_FALSE(b.bar.PrevMenu());
    EXPECT_TRUE(blocking->IsMenuOpen());
    EXPECT_FALSE(other->IsMenuOpen());
    EXPECT_FALSE(b.bar.GetButton(2)->IsMenuOpen());
    EXPECT_NE(1, b.bar.GetHighlightedIndex());
    blocking->OnCancelMode();
}

TEST(ToolBarInput, TheAccessibilityTimerStopsAtItsFirstTick) {
    ToolbarTestState state;
    Bar b;
    int ticks = 0;
    struct Counter {
        static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
            if (m == WM_TIMER && w == 20) (*(int*)ref)++;
            return DefSubclassProc(h, m, w, l);
        }
    };
    SetWindowSubclass(b.bar.GetSafeHwnd(), Counter::Proc, 6, (DWORD_PTR)&ticks);
    b.bar.SetTimer(20, 10, NULL);
    PumpUntil([&] { return ticks > 0; }, 2000);
    FlushEvents(100, 400);
    EXPECT_EQ(1, ticks);
    RemoveWindowSubclass(b.bar.GetSafeHwnd(), Counter::Proc, 6);
}

}  // namespace
