// The buttons that host controls on toolbars: the combo box button with its
// edit, the edit box button and the font combo buttons: their items and
// texts, their windows on a bar, the copy of every change to the buttons of
// the same command, keys, and their archives.
#include <afxwin.h>

#include <algorithm>
#include <commctrl.h>
#include <functional>
#include <gtest/gtest.h>
#include <oleacc.h>
#include <vector>

#include "ArchiveBytes.h"
#include "CQelPComboBox.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPToolbarEditBoxButton.h"
#include "CQelPToolbarFontCombo.h"
#include "CQelPWorkspace.h"
#include "MessagePump.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

// A toolbar that counts the notifications it reports to its owner (those
// its buttons accept; the others go to the owner as they came).
class ReportingBar : public CQelPToolBar {
public:
    std::vector<int> reported;
    BOOL NotifyControlCommand(CQelPToolbarButton* pButton, BOOL bAccelerator, int nNotifyCode, WPARAM wParam,
                              LPARAM lParam) override {
        const BOOL bReported = CQelPToolBar::NotifyControlCommand(pButton, bAccelerator, nNotifyCode, wParam, lParam);
        if (bReported) reported.push_back(nNotifyCode);
        return bReported;
    }
    int Count(int code) const { return (int)std::count(reported.begin(), reported.end(), code); }
};

// A bar of id 9 in a visible host, laid out horizontally.
struct HostBar {
    TestWindow host{0, true};
    ReportingBar bar;
    HostBar() {
        EXPECT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 9));
        bar.MoveWindow(0, 0, 600, 40);
    }
    template <class T>
    T* Add(T* p) {
        bar.InsertButton(p);
        bar.AdjustLayout();
        return p;
    }
};

// The commands a window receives (posted or sent).
struct CommandLog {
    HWND hwnd;
    explicit CommandLog(HWND h) : hwnd(h) { SetWindowSubclass(hwnd, Proc, 7, (DWORD_PTR)this); }
    ~CommandLog() { RemoveWindowSubclass(hwnd, Proc, 7); }
    std::vector<std::pair<WPARAM, LPARAM>> commands;
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
        if (m == WM_COMMAND) ((CommandLog*)ref)->commands.push_back({w, l});
        return DefSubclassProc(h, m, w, l);
    }
    int Count(WORD code) const {
        int n = 0;
        for (const auto& c : commands)
            if (HIWORD(c.first) == code) n++;
        return n;
    }
};

// A workspace whose stored version is given.
struct StoredVersion {
    CQelPWorkspace ws;
    StoredVersion(int major, int minor) {
        ws.m_nMajorVersion = major;
        ws.m_nMinorVersion = minor;
    }
};

void PressKey(CWnd* pWnd, UINT vk, bool ctrl) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(keys);
    MSG msg = {pWnd->GetSafeHwnd(), WM_KEYDOWN, vk, 1};
    if (!pWnd->PreTranslateMessage(&msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
}

}  // namespace

// ---- Combo box button ----------------------------------------------------------------------------

TEST(ComboBoxButton, DefaultsAndTheStyleOfItsWindows) {
    ToolbarTestState state;
    CQelPToolbarComboBoxButton plain;
    EXPECT_EQ(0x50200403u, plain.m_dwStyle);
    EXPECT_EQ(150, plain.m_iWidth);
    EXPECT_EQ(150, plain.GetDropDownHeight());
    CQelPToolbarComboBoxButton sized(300, -1, CBS_DROPDOWN, 90);
    EXPECT_EQ(0x50200002u, sized.m_dwStyle);
    EXPECT_EQ(90, sized.m_iWidth);

    HostBar b;
    CQelPToolbarComboBoxButton* p = b.Add(new CQelPToolbarComboBoxButton(300, -1, CBS_DROPDOWN));
    ASSERT_NE(nullptr, p->GetComboBox());
    const DWORD dwCombo = p->GetComboBox()->GetStyle();
    EXPECT_EQ(0x210u, dwCombo & 0x210);
    EXPECT_EQ(300, p->GetComboBox()->GetDlgCtrlID());
    // The combo stays hidden; the bar paints it and the edit takes the typing.
    EXPECT_FALSE(p->GetComboBox()->IsWindowVisible());
    ASSERT_NE(nullptr, p->GetEditCtrl());
    EXPECT_EQ(0x50001080u, p->GetEditCtrl()->GetStyle() & 0x50001080);
    EXPECT_TRUE(p->GetEditCtrl()->IsWindowVisible());
    EXPECT_FALSE(p->GetComboRect().IsRectEmpty());

    // A drop-down list has no edit of its own.
    CQelPToolbarComboBoxButton* pList = b.Add(new CQelPToolbarComboBoxButton(301, -1));
    EXPECT_NE(nullptr, pList->GetComboBox());
    EXPECT_EQ(nullptr, pList->GetEditCtrl());
}

TEST(ComboBoxButton, AComboPlacedDuringCustomizationComesDisabled) {
    ToolbarTestState state;
    HostBar b;
    QelCustomizeMode = b.host.Wnd();
    CQelPToolbarComboBoxButton* p = b.Add(new CQelPToolbarComboBoxButton(300, -1, CBS_DROPDOWN));
    ASSERT_TRUE(p->IsCustomizable());
    ASSERT_NE(nullptr, p->GetComboBox());
    ASSERT_NE(nullptr, p->GetEditCtrl());
    EXPECT_FALSE(p->GetComboBox()->IsWindowEnabled()) << "the bar is being edited: its controls take no input";
    EXPECT_FALSE(p->GetEditCtrl()->IsWindowEnabled());
    QelCustomizeMode = NULL;
    // Outside customization an enabled button's windows are enabled.
    CQelPToolbarComboBoxButton* q = b.Add(new CQelPToolbarComboBoxButton(302, -1, CBS_DROPDOWN));
    EXPECT_TRUE(q->GetComboBox()->IsWindowEnabled());
    EXPECT_TRUE(q->GetEditCtrl()->IsWindowEnabled());
}

TEST(ComboBoxButton, AccessibilityRolesOfTheControlButtons) {
    ToolbarTestState state;
    HostBar b;
    CQelPToolbarComboBoxButton* pList = b.Add(new CQelPToolbarComboBoxButton(300, -1));
    CQelPToolbarComboBoxButton* pCombo = b.Add(new CQelPToolbarComboBoxButton(301, -1, CBS_DROPDOWN));
    CQelPToolbarEditBoxButton* pEdit = b.Add(new CQelPToolbarEditBoxButton(302, -1));
    pCombo->AddItem(_T("value"));
    QelAccessibilityData data;
    pList->FillAccessibilityData(&b.bar, data);
    EXPECT_EQ(ROLE_SYSTEM_DROPLIST, data.m_nAccRole);
    EXPECT_EQ(CString(_T("Open")), data.m_strAccDefAction);
    pCombo->FillAccessibilityData(&b.bar, data);
    EXPECT_EQ(ROLE_SYSTEM_COMBOBOX, data.m_nAccRole);
    EXPECT_EQ(CString(_T("value")), data.m_strAccValue);
    pEdit->GetEditBox()->SetFocus();
    pEdit->FillAccessibilityData(&b.bar, data);
    EXPECT_EQ(ROLE_SYSTEM_TEXT, data.m_nAccRole);
    EXPECT_EQ(CString(_T("Edit")), data.m_strAccDefAction);
    EXPECT_EQ(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED, data.m_nAccHit);
}

TEST(ComboBoxButton, AnItemAlreadyPresentIsSelectedNotAddedAndAnswersTheLastIndex) {
    ToolbarTestState state;
    HostBar b;
    CQelPToolbarComboBoxButton* p = b.Add(new CQelPToolbarComboBoxButton(300, -1, CBS_DROPDOWN));
    EXPECT_EQ(0, p->AddItem(_T("Alpha"), 11));
    EXPECT_EQ(CString(_T("Alpha")), CString(p->GetText()));  // the first item becomes the text
    EXPECT_EQ(1, p->AddItem(_T("Beta"), 12));
    EXPECT_EQ(1, p->AddItem(_T("ALPHA"), 99));  // the last index, not the one found
    EXPECT_EQ(2, p->GetCount());
    EXPECT_EQ(2, p->GetComboBox()->GetCount());
    EXPECT_EQ(0, p->GetComboBox()->GetCurSel());

    CQelPToolbarComboBoxButton sorted;
    const struct {
        LPCTSTR text;
        int expected;
    } cases[] = {// new texts answer their position; present ones the last index
                 {_T("m"), 0}, {_T("c"), 0}, {_T("x"), 2}, {_T("C"), 2}, {_T("e"), 1}, {_T("M"), 3}};
    for (const auto& c : cases) EXPECT_EQ(c.expected, sorted.AddSortedItem(c.text)) << c.text;
    ASSERT_EQ(4, sorted.GetCount());
    EXPECT_STREQ(_T("c"), sorted.GetItem(0));
    EXPECT_STREQ(_T("e"), sorted.GetItem(1));
    EXPECT_STREQ(_T("x"), sorted.GetItem(3));

    EXPECT_FALSE(sorted.SelectItem(4));
    EXPECT_TRUE(sorted.SelectItem(2));
    EXPECT_EQ(2, sorted.GetCurSel());
    EXPECT_STREQ(_T("m"), sorted.GetItem(-1));
}

// The edit of an editable combo is a child of the bar, not of the combo: its
// change notification reaches the bar from a window that is no button's
// control, and the bar hands it back to the edit (reflection), which tells
// its combo. Answering FALSE there would leave the typing with the edit
// alone: no other combo of the command, nor the owner, would hear of it.
TEST(ComboBoxButton, TypingAndSelectingReachEveryComboOfTheCommandWithoutLoops) {
    ToolbarTestState state;
    HostBar a, b;
    CommandLog logA(a.host.Hwnd());
    CQelPToolbarComboBoxButton* pA = a.Add(new CQelPToolbarComboBoxButton(300, -1, CBS_DROPDOWN));
    CQelPToolbarComboBoxButton* pB = b.Add(new CQelPToolbarComboBoxButton(300, -1, CBS_DROPDOWN));
    for (auto* p : {pA, pB})
        for (LPCTSTR s : {_T("one"), _T("two"), _T("three")}) p->AddItem(s);

    pA->GetEditCtrl()->SetWindowText(_T("tw"));
    FlushEvents();
    EXPECT_EQ(CString(_T("tw")), CString(pA->GetText()));
    EXPECT_EQ(CString(_T("tw")), CString(pB->GetText()));
    CString strB;
    pB->GetEditCtrl()->GetWindowText(strB);
    EXPECT_EQ(CString(_T("tw")), strB);
    EXPECT_EQ(1, a.bar.Count(CBN_EDITCHANGE));
    EXPECT_EQ(0, b.bar.Count(CBN_EDITCHANGE));

    pA->GetComboBox()->SetCurSel(2);
    a.bar.SendMessage(WM_COMMAND, MAKEWPARAM(300, CBN_SELENDOK), (LPARAM)pA->GetComboBox()->GetSafeHwnd());
    FlushEvents();
    EXPECT_EQ(2, pB->GetCurSel());
    EXPECT_EQ(2, pB->GetComboBox()->GetCurSel());
    EXPECT_EQ(CString(_T("three")), CString(pB->GetText()));
    EXPECT_EQ(1, a.bar.Count(CBN_SELENDOK));
    EXPECT_EQ(0, b.bar.Count(CBN_SELENDOK));
    // What the bar reports reaches its owner as a posted command.
    EXPECT_GE(logA.Count(CBN_SELENDOK), 1);
}

// Typing looks the text up from the item after the one that follows the
// selection, round the list: with "apple" selected, "ap" finds "apple"
// again (after "apricot" and "avocado"), not "apricot".
TEST(ComboBoxButton, TypingLooksUpFromTheItemAfterTheOneThatFollowsTheSelection) {
    ToolbarTestState state;
    HostBar b;
    CQelPToolbarComboBoxButton* p = b.Add(new CQelPToolbarComboBoxButton(300, -1, CBS_DROPDOWN));
    for (LPCTSTR s : {_T("apple"), _T("apricot"), _T("avocado")}) p->AddItem(s);
    p->GetComboBox()->SetCurSel(0);
    p->GetEditCtrl()->SetWindowText(_T("ap"));
    FlushEvents();
    EXPECT_EQ(0, p->GetComboBox()->GetCurSel());
    // With "apricot" selected the search starts at "apple" again.
    p->GetComboBox()->SetCurSel(1);
    p->GetEditCtrl()->SetWindowText(_T("a"));
    FlushEvents();
    EXPECT_EQ(0, p->GetComboBox()->GetCurSel());
}

// The bar's cancel mode closes a dropped list; the focus goes to the frame
// only from the combo itself: the edit the user types in keeps it.
TEST(ComboBoxButton, CancelModeTakesTheFocusOnlyFromTheComboItself) {
    ToolbarTestState state;
    CFrameWnd* frame = new CFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 200)));
    {
        ReportingBar bar;
        ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 9));
        bar.MoveWindow(0, 0, 480, 40);
        auto* pEditable = new CQelPToolbarComboBoxButton(300, -1, CBS_DROPDOWN);
        auto* pList = new CQelPToolbarComboBoxButton(301, -1);  // a drop-down list: no edit
        bar.InsertButton(pEditable);
        bar.InsertButton(pList);
        bar.AdjustLayout();
        pEditable->GetEditCtrl()->SetFocus();
        ASSERT_EQ(pEditable->GetEditCtrl()->GetSafeHwnd(), ::GetFocus());
        pEditable->OnCancelMode();
        EXPECT_EQ(pEditable->GetEditCtrl()->GetSafeHwnd(), ::GetFocus()) << "the edit keeps the focus";
        pList->GetComboBox()->SetFocus();
        ASSERT_EQ(pList->GetComboBox()->GetSafeHwnd(), ::GetFocus());
        pList->OnCancelMode();
        EXPECT_EQ(frame->GetSafeHwnd(), ::GetFocus()) << "from the combo to the frame";
        bar.DestroyWindow();
    }
    frame->DestroyWindow();
}

TEST(ComboBoxButton, EnterPostsTheCommandWithTheComboAndUpDownDropTheList) {
    ToolbarTestState state;
    HostBar b;
    CommandLog log(b.host.Hwnd());
    CQelPToolbarComboBoxButton* p = b.Add(new CQelPToolbarComboBoxButton(300, -1, CBS_DROPDOWN));
    p->AddItem(_T("one"));
    p->GetEditCtrl()->SetWindowText(_T("typed"));
    FlushEvents();
    log.commands.clear();
    PressKey(p->GetEditCtrl(), VK_RETURN, false);
    FlushEvents();
    ASSERT_EQ(1u, log.commands.size());
    EXPECT_EQ(MAKEWPARAM(300, 0), log.commands[0].first);
    EXPECT_EQ((LPARAM)p->GetComboBox()->GetSafeHwnd(), log.commands[0].second);
    EXPECT_EQ(CString(_T("typed")), CString(p->GetText()));

    PressKey(p->GetEditCtrl(), VK_DOWN, false);
    EXPECT_TRUE(p->GetComboBox()->GetDroppedState());
    PressKey(p->GetEditCtrl(), VK_ESCAPE, false);
    EXPECT_FALSE(p->GetComboBox()->GetDroppedState());
}

TEST(ComboBoxButton, OnAVerticalBarItShowsNoWindowsAndMeasuresAsAPlainButton) {
    ToolbarTestState state;
    HostBar b;
    CQelPToolbarComboBoxButton* p = b.Add(new CQelPToolbarComboBoxButton(300, -1, CBS_DROPDOWN));
    CQelPToolbarButton plain(300, -1);
    CClientDC dc(&b.bar);
    const CSize sizeDefault(23, 22);
    const CSize vertical = p->OnCalculateSize(&dc, sizeDefault, FALSE);
    EXPECT_EQ(plain.OnCalculateSize(&dc, sizeDefault, FALSE), vertical);
    EXPECT_FALSE(p->GetEditCtrl()->IsWindowVisible());
    EXPECT_FALSE(p->GetComboBox()->IsWindowVisible());
    p->AdjustRect();
    EXPECT_TRUE(p->GetComboRect().IsRectEmpty());
    EXPECT_FALSE(p->OnClick(&b.bar));

    const CSize horizontal = p->OnCalculateSize(&dc, sizeDefault, TRUE);
    EXPECT_EQ(150, horizontal.cx);
    EXPECT_TRUE(p->GetEditCtrl()->IsWindowVisible());
}

TEST(ComboBoxButton, TheArchiveRoundTripsAndAnOlderMajorVersionLeavesThePromptOut) {
    ToolbarTestState state;
    auto make = []() {
        CQelPToolbarComboBoxButton* p = new CQelPToolbarComboBoxButton(300, -1, CBS_DROPDOWN, 120);
        p->AddItem(_T("one"), 1);
        p->AddItem(_T("two"), 2);
        p->SelectItem(1, FALSE);
        p->SetDropDownHeight(200);
        p->SetContextMenuID(700);
        p->SetPrompt(_T("Find"), RGB(1, 2, 3));
        return p;
    };
    const struct {
        int major, minor;
        bool prompt, menu;
    } cases[] = {{25, 10, true, true}, {20, 5, false, true}, {6, 4, false, false}};
    for (const auto& c : cases) {
        StoredVersion version(c.major, c.minor);
        // Two combos in a row: the second must be read from where the first ended.
        CQelPToolbarComboBoxButton* a = make();
        CQelPToolbarComboBoxButton* a2 = make();
        const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) {
            a->Serialize(ar);
            a2->Serialize(ar);
        });
        CQelPToolbarComboBoxButton loaded, loaded2;
        LoadBytes(bytes, [&](CArchive& ar) {
            loaded.Serialize(ar);
            loaded2.Serialize(ar);
        });
        for (CQelPToolbarComboBoxButton* l : {&loaded, &loaded2}) {
            EXPECT_EQ(120, l->m_iWidth) << c.major;
            EXPECT_EQ(a->m_dwStyle, l->m_dwStyle);
            EXPECT_EQ(2, l->GetCount());
            EXPECT_EQ(2u, l->GetItemData(1));
            EXPECT_EQ(1, l->GetCurSel());
            EXPECT_EQ(CString(_T("one")), CString(l->GetText()));
            EXPECT_EQ(200, l->GetDropDownHeight());
            EXPECT_EQ(c.menu ? 700u : 0u, l->GetContextMenuID()) << c.major;
            EXPECT_EQ(c.prompt ? CString(_T("Find")) : CString(), l->GetPrompt()) << c.major;
        }
        delete a;
        delete a2;
    }
}

TEST(ComboBoxButton, StoringReadsTheItemsBackFromTheWindow) {
    ToolbarTestState state;
    HostBar b;
    CQelPToolbarComboBoxButton* p = b.Add(new CQelPToolbarComboBoxButton(300, -1));
    p->AddItem(_T("one"));
    p->GetComboBox()->AddString(_T("added by the program"));
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { p->Serialize(ar); });
    CQelPToolbarComboBoxButton loaded;
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(2, loaded.GetCount());
    EXPECT_STREQ(_T("added by the program"), loaded.GetItem(1));
}

// ---- Edit box button -------------------------------------------------------------------------------

TEST(EditBoxButton, DefaultsAndTheEditOnABar) {
    ToolbarTestState state;
    CQelPToolbarEditBoxButton plain;
    EXPECT_EQ(0x50000080u, plain.m_dwStyle);
    EXPECT_EQ(150, plain.m_iWidth);

    HostBar b;
    CQelPToolbarEditBoxButton* p = b.Add(new CQelPToolbarEditBoxButton(400, -1));
    ASSERT_NE(nullptr, p->GetEditBox());
    EXPECT_EQ(400, p->GetEditBox()->GetDlgCtrlID());
    EXPECT_EQ(0x50000080u, p->GetEditBox()->GetStyle() & 0x50000080);
    EXPECT_FALSE(p->HasHotBorder());
    // The margins are 2 pixels each.
    const DWORD dwMargins = (DWORD)p->GetEditBox()->SendMessage(EM_GETMARGINS);
    EXPECT_EQ(2, LOWORD(dwMargins));
    EXPECT_EQ(2, HIWORD(dwMargins));
}

// The edits of both kinds keep their button hot while the mouse is over
// them; leaving cools the button unless the edit has the focus.
TEST(EditBoxButton, TheHostedEditsOfBothKindsAreHotWhileTheMouseIsOverThem) {
    ToolbarTestState state;
    HostBar b;
    CQelPToolbarEditBoxButton* pEditBox = b.Add(new CQelPToolbarEditBoxButton(400, -1));
    CQelPToolbarComboBoxButton* pCombo = b.Add(new CQelPToolbarComboBoxButton(300, -1, CBS_DROPDOWN));
    ASSERT_NE(nullptr, pEditBox->GetEditBox());
    ASSERT_NE(nullptr, pCombo->GetEditCtrl());
    struct Case {
        CWnd* pEdit;
        std::function<BOOL()> isHot;
    } cases[] = {{pEditBox->GetEditBox(), [&] { return pEditBox->IsHot(); }},
                 {pCombo->GetEditCtrl(), [&] { return pCombo->IsHotEdit(); }}};
    for (const Case& c : cases) {
        ::SetFocus(b.host.Wnd()->GetSafeHwnd());
        EXPECT_FALSE(c.isHot());
        c.pEdit->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
        EXPECT_TRUE(c.isHot());
        c.pEdit->SendMessage(WM_MOUSELEAVE);
        EXPECT_FALSE(c.isHot()) << "left without the focus";
        c.pEdit->SetFocus();
        c.pEdit->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
        c.pEdit->SendMessage(WM_MOUSELEAVE);
        EXPECT_TRUE(c.isHot()) << "the focused edit stays hot";
        ::SetFocus(b.host.Wnd()->GetSafeHwnd());
        EXPECT_FALSE(c.isHot());
    }
}

TEST(EditBoxButton, TypingUpdatesEveryEditOfTheCommandAndTheirOwnWritesAreNotReported) {
    ToolbarTestState state;
    HostBar a, b;
    CommandLog logA(a.host.Hwnd());
    CQelPToolbarEditBoxButton* pA = a.Add(new CQelPToolbarEditBoxButton(400, -1));
    CQelPToolbarEditBoxButton* pB = b.Add(new CQelPToolbarEditBoxButton(400, -1));
    FlushEvents();
    logA.commands.clear();
    pA->GetEditBox()->SetWindowText(_T("10.0.0.1"));
    FlushEvents();
    EXPECT_EQ(CString(_T("10.0.0.1")), pA->GetContents());
    EXPECT_EQ(CString(_T("10.0.0.1")), pB->GetContents());
    CString strB;
    pB->GetEditBox()->GetWindowText(strB);
    EXPECT_EQ(CString(_T("10.0.0.1")), strB);
    EXPECT_EQ(1, a.bar.Count(EN_UPDATE));
    EXPECT_EQ(0, b.bar.Count(EN_UPDATE));
    EXPECT_GE(logA.Count(EN_UPDATE), 1);

    // Moved to another bar the button keeps its text.
    pA->SetContents(_T("kept"));
    HostBar c;
    CQelPToolbarEditBoxButton* pC = new CQelPToolbarEditBoxButton;
    pC->CopyFrom(*pA);
    c.Add(pC);
    CString strC;
    pC->GetEditBox()->GetWindowText(strC);
    EXPECT_EQ(CString(_T("kept")), strC);
}

TEST(EditBoxButton, TheArchiveFollowsTheDataVersionBothWays) {
    ToolbarTestState state;
    const struct {
        int major, minor;
        bool menu, autoComplete, prompt;
    } cases[] = {{25, 10, true, true, true},
                 {7, 0, false, false, false},  // exactly 0x70000
                 {6, 50, true, false, false},
                 {6, 72, true, true, false},
                 {6, 3, false, false, false}};
    for (const auto& c : cases) {
        StoredVersion version(c.major, c.minor);
        CQelPToolbarEditBoxButton a(400, -1, ES_AUTOHSCROLL, 80);
        a.SetContextMenuID(600);
        a.EnableAutoComplete();
        a.SetPrompt(_T("Address"));
        a.SetContents(_T("no window"));
        const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) {
            a.Serialize(ar);
            a.Serialize(ar);
        });
        CQelPToolbarEditBoxButton loaded, loaded2;
        loaded.SetContents(_T("before"));
        LoadBytes(bytes, [&](CArchive& ar) {
            loaded.Serialize(ar);
            loaded2.Serialize(ar);
        });
        for (CQelPToolbarEditBoxButton* l : {&loaded, &loaded2}) {
            EXPECT_EQ(80, l->m_iWidth) << c.major << "/" << c.minor;
            // Without an edit window the stored text is empty.
            EXPECT_EQ(CString(), l->GetContents());
            EXPECT_EQ(c.menu ? 600u : 0u, l->GetContextMenuID()) << c.major << "/" << c.minor;
            EXPECT_EQ(c.autoComplete, l->IsAutoCompleteEnabled() != FALSE) << c.major << "/" << c.minor;
            EXPECT_EQ(c.prompt ? CString(_T("Address")) : CString(), l->GetPrompt()) << c.major;
        }
    }
}

TEST(EditBoxButton, CtrlZUndoesInTheEditAndTheKeyGoesNoFurther) {
    ToolbarTestState state;
    HostBar b;
    CQelPToolbarEditBoxButton* p = b.Add(new CQelPToolbarEditBoxButton(400, -1));
    CEdit* pEdit = p->GetEditBox();
    pEdit->SetFocus();
    pEdit->SetWindowText(_T("abc"));
    pEdit->SetSel(3, 3);
    pEdit->ReplaceSel(_T("def"), TRUE);
    CString strText;
    pEdit->GetWindowText(strText);
    ASSERT_EQ(CString(_T("abcdef")), strText);

    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    MSG msg = {pEdit->GetSafeHwnd(), WM_KEYDOWN, 'Z', 1};
    EXPECT_TRUE(pEdit->PreTranslateMessage(&msg));
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    pEdit->GetWindowText(strText);
    EXPECT_EQ(CString(_T("abc")), strText);
}

// ---- Font combo buttons ------------------------------------------------------------------------------

namespace {
// A font combo that starts from an empty shared list.
class TestFontCombo : public CQelPToolbarFontCombo {
public:
    TestFontCombo() { Clear(); }
    static void Clear() {
        while (!m_lstFonts.IsEmpty()) delete m_lstFonts.RemoveHead();
    }
    BOOL Add(LPCTSTR face, BYTE charset, BYTE pitch, int type, LPCTSTR script) {
        ENUMLOGFONTEX elf = {};
        wcsncpy(elf.elfLogFont.lfFaceName, face, LF_FACESIZE - 1);
        elf.elfLogFont.lfCharSet = charset;
        elf.elfLogFont.lfPitchAndFamily = pitch;
        return AddFont(&elf, type, script);
    }
    std::vector<CString> Names() const {
        std::vector<CString> names;
        for (POSITION pos = m_lstFonts.GetHeadPosition(); pos != NULL;)
            names.push_back(m_lstFonts.GetNext(pos)->GetFullName());
        return names;
    }
};

// A look whose toolbar edits are coloured by the buttons, with colours of its own.
class ControlColorLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(ControlColorLook)
public:
    BOOL UsesToolbarControlColors() override { return TRUE; }
    HBRUSH GetToolbarEditColors(CQelPToolbarButton*, COLORREF& clrText, COLORREF& clrBk) override {
        clrText = RGB(1, 2, 3);
        clrBk = RGB(4, 5, 6);
        return Brush();
    }
    static HBRUSH Brush() {
        static HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
        return brush;
    }
};
IMPLEMENT_DYNCREATE(ControlColorLook, RecordingVisualManager)

TEST(ToolbarControlColors, ALookThatAsksForThemColoursHostedControlsOutsideCustomizeMode) {
    for (bool own : {false, true}) {
        SCOPED_TRACE(own);
        RecordingLookScope look(own ? RUNTIME_CLASS(ControlColorLook) : RUNTIME_CLASS(RecordingVisualManager));
        ToolbarTestState state;
        HostBar b;
        CQelPToolbarEditBoxButton* p = b.Add(new CQelPToolbarEditBoxButton(400, -1));
        ASSERT_NE(nullptr, p->GetEditBox());
        HDC dc = CreateCompatibleDC(NULL);
        SetTextColor(dc, RGB(9, 9, 9));
        const HBRUSH h = (HBRUSH)b.bar.SendMessage(WM_CTLCOLOREDIT, (WPARAM)dc, (LPARAM)p->GetEditBox()->GetSafeHwnd());
        EXPECT_EQ(own, h == ControlColorLook::Brush());
        EXPECT_EQ(own, GetTextColor(dc) == RGB(1, 2, 3));
        DeleteDC(dc);
    }
}

}  // namespace

TEST(FontCombo, DescriptorImagesAndFullNames) {
    const struct {
        int type;
        int expected;
    } cases[] = {{DEVICE_FONTTYPE | TRUETYPE_FONTTYPE, 0},
                 {RASTER_FONTTYPE, -1},
                 {TRUETYPE_FONTTYPE | CQelPFontDesc::PostScriptOpenType, 2},
                 {TRUETYPE_FONTTYPE | CQelPFontDesc::TrueTypeOpenType, 3},
                 {TRUETYPE_FONTTYPE | CQelPFontDesc::Type1, 4},
                 {TRUETYPE_FONTTYPE, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, CQelPFontDesc(_T("F"), _T(""), 0, 0, c.type).GetImageIndex()) << c.type;
    EXPECT_EQ(CString(_T("SimSun (CHINESE_GB2312)")),
              CQelPFontDesc(_T("SimSun"), _T("CHINESE_GB2312"), GB2312_CHARSET, 0, 4).GetFullName());
    EXPECT_EQ(CString(_T("Arial")), CQelPFontDesc(_T("Arial"), _T(""), 0, 0, 4).GetFullName());
}

TEST(FontCombo, AddFontFiltersAndSortsByNameThenScript) {
    TestFontCombo combo;
    combo.m_nPitchAndFamily = FF_SWISS;
    const BOOL bDbcs = GetSystemMetrics(SM_DBCSENABLED);
    const struct {
        LPCTSTR face;
        BYTE charset, pitch;
        LPCTSTR script;
        BOOL added;
    } cases[] = {
        {_T("Tahoma"), ANSI_CHARSET, FF_SWISS, _T("Western"), TRUE},
        {_T("Arial"), ANSI_CHARSET, FF_SWISS, _T("Western"), TRUE},
        {_T("Arial"), GB2312_CHARSET, FF_SWISS, _T("CHINESE_GB2312"), FALSE},  // a face once
        {_T("Mac Face"), MAC_CHARSET, FF_SWISS, _T("Mac"), FALSE},
        {_T("Courier"), ANSI_CHARSET, FF_ROMAN, _T("Western"), FALSE},  // outside the filter
        {_T("@SimSun"), GB2312_CHARSET, FF_SWISS, _T("CHINESE_GB2312"), !bDbcs},
        {_T("Verdana"), ANSI_CHARSET, FF_SWISS | VARIABLE_PITCH, _T(""), TRUE},
        {_T("a lower"), ANSI_CHARSET, FF_SWISS, _T(""), TRUE},  // ordinal: after upper case
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.added, combo.Add(c.face, c.charset, c.pitch, TRUETYPE_FONTTYPE, c.script)) << CString(c.face);
    std::vector<CString> expected = {_T("Arial (Western)"), _T("Tahoma (Western)"), _T("Verdana"), _T("a lower")};
    if (!bDbcs) expected.insert(expected.begin(), _T("@SimSun (CHINESE_GB2312)"));
    EXPECT_EQ(expected, combo.Names());
    TestFontCombo::Clear();
}

TEST(FontCombo, TheSharedListGoesWithTheLastButtonAndComesBackWithTheNext) {
    TestFontCombo::Clear();
    ASSERT_EQ(0, CQelPToolbarFontCombo::GetButtonCount());
    {
        CQelPToolbarFontCombo first(500, -1);
        const INT_PTR nFonts = CQelPToolbarFontCombo::GetSharedList().GetCount();
        EXPECT_GT(nFonts, 0);
        EXPECT_GT(first.GetCount(), 0);
        {
            CQelPToolbarFontCombo second(501, -1, TRUETYPE_FONTTYPE);
            EXPECT_EQ(nFonts, CQelPToolbarFontCombo::GetSharedList().GetCount());
            // Font types 4: TrueType and OpenType fonts only.
            for (int i = 0; i < second.GetCount(); i++)
                EXPECT_NE(0, ((CQelPFontDesc*)second.GetItemData(i))->m_nType & TRUETYPE_FONTTYPE);
        }
        EXPECT_EQ(nFonts, CQelPToolbarFontCombo::GetSharedList().GetCount());
    }
    EXPECT_EQ(0, CQelPToolbarFontCombo::GetButtonCount());
    EXPECT_TRUE(CQelPToolbarFontCombo::GetSharedList().IsEmpty());
    CQelPToolbarFontCombo next(502, -1);
    EXPECT_FALSE(CQelPToolbarFontCombo::GetSharedList().IsEmpty());
}

TEST(FontCombo, TheArchiveCarriesNoItemsAndTheSizeComboArchivesAsAComboBox) {
    ToolbarTestState state;
    CQelPToolbarFontCombo a(500, -1, TRUETYPE_FONTTYPE, DEFAULT_CHARSET, CBS_DROPDOWN, 180);
    a.m_nCharSet = GB2312_CHARSET;
    ASSERT_GT(a.GetCount(), 1);
    a.SelectItem(1, FALSE);
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
    // Width, style, selection, text, drop-down height, font types and the
    // character set follow the button's own fields: no items.
    const std::vector<BYTE> expected = StoreBytes([&](CArchive& ar) {
        a.CQelPToolbarButton::Serialize(ar);
        ar << (DWORD)180 << a.m_dwStyle << (LONG)1 << CString(a.GetText()) << (LONG)150 << (LONG)TRUETYPE_FONTTYPE
           << (BYTE)GB2312_CHARSET;
    });
    EXPECT_EQ(expected, bytes);
    CQelPToolbarFontCombo loaded;
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(180, loaded.m_iWidth);
    EXPECT_EQ(TRUETYPE_FONTTYPE, loaded.m_nFontType);
    EXPECT_EQ(GB2312_CHARSET, loaded.m_nCharSet);
    EXPECT_EQ(a.GetCount(), loaded.GetCount());
    EXPECT_EQ(1, loaded.GetCurSel());

    CQelPToolbarComboBoxButton combo(600, -1, CBS_DROPDOWN, 70);
    CQelPToolbarFontSizeCombo size(600, -1, CBS_DROPDOWN, 70);
    for (CQelPToolbarComboBoxButton* p : {&combo, static_cast<CQelPToolbarComboBoxButton*>(&size)}) {
        p->AddItem(_T("8"));
        p->AddItem(_T("10"));
    }
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { combo.Serialize(ar); }),
              StoreBytes([&](CArchive& ar) { size.Serialize(ar); }));
}
