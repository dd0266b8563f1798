// The library combo box: the console's action list (a DDX-bound drop-down
// list in a themed dialog), the face it asks of the look, the drop button's
// hot and pressed states, the item records, item heights, subclassing of the
// edit and the list, the prompt of a drop-down list and inline completion,
// item backgrounds, the focus and the prompt's button, SelectString and
// MeasureItem, the printed field of an owner-drawn combo, prompt colours.
#include <afxwin.h>

#include <algorithm>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPComboBox.h"
#include "CQelPDialog.h"
#include "CQelPEdit.h"
#include "CQelPGlobalUtils.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPVisualManager2016.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "MouseClicks.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"

namespace {

const wchar_t kDisconnect[] = L"\x65AD\x5F00IP\x8FDE\x63A5";       // 断开IP连接
const wchar_t kBlock[] = L"\x963B\x65AD\x0049\x0050\x8FDE\x63A5";  // 阻断IP连接
const UINT kComboId = 1001;

// The console's connection dialog in small: the action list bound by
// DDX_Control, filled in OnInitDialog, the second action selected.
class ActionDlg : public CQelPDialog {
public:
    ActionDlg() { EnableThemedDrawing(TRUE, TRUE); }
    CQelPComboBox action;
    int selChanges = 0;
    int dropDowns = 0;
    void DoDataExchange(CDataExchange* pDX) override {
        CQelPDialog::DoDataExchange(pDX);
        DDX_Control(pDX, kComboId, action);
    }
    BOOL OnInitDialog() override {
        CQelPDialog::OnInitDialog();
        action.AddString(kDisconnect);
        action.AddString(kBlock);
        action.SetCurSel(1);
        return TRUE;
    }
    void OnSelChange() { selChanges++; }
    void OnDropDown() { dropDowns++; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ActionDlg, CQelPDialog)
    ON_CBN_SELCHANGE(kComboId, &ActionDlg::OnSelChange)
    ON_CBN_DROPDOWN(kComboId, &ActionDlg::OnDropDown)
END_MESSAGE_MAP()

struct ActionDialog {
    DialogTemplate t{L"connections", 200, 80};
    ActionDlg dlg;
    ActionDialog() {
        t.Add(L"ComboBox", kComboId, L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 10, 10, 90, 60);
        EXPECT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    }
    ~ActionDialog() {
        if (dlg.GetSafeHwnd()) dlg.DestroyWindow();
    }
};

// A look that keeps the arguments of the combo's fill.
class ComboArgsLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(ComboArgsLook)
public:
    static int lastIndex;
    static CRect lastRect;
    static BOOL lastFocused, lastSelected;
    static BOOL lastInDialog, lastPushButtonLook;
    COLORREF OnFillComboBoxItem(CDC* pDC, CQelPComboBox* pCombo, int nIndex, CRect rect, BOOL bFocused,
                                BOOL bSelected) override {
        lastIndex = nIndex;
        lastRect = rect;
        lastFocused = bFocused;
        lastSelected = bSelected;
        return RecordingVisualManager::OnFillComboBoxItem(pDC, pCombo, nIndex, rect, bFocused, bSelected);
    }
    void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHot,
                               CQelPToolbarComboBoxButton* pButton) override {
        lastInDialog = pButton != NULL && pButton->m_bIsInDialog;
        lastPushButtonLook = pButton != NULL && pButton->m_bPushButtonLook;
        RecordingVisualManager::OnDrawComboDropButton(pDC, rect, bDisabled, bDropped, bHot, pButton);
    }
};
IMPLEMENT_DYNCREATE(ComboArgsLook, RecordingVisualManager)
int ComboArgsLook::lastIndex = -99;
CRect ComboArgsLook::lastRect;
BOOL ComboArgsLook::lastFocused = -1, ComboArgsLook::lastSelected = -1, ComboArgsLook::lastInDialog = FALSE,
     ComboArgsLook::lastPushButtonLook = -1;

int IndexOf(const std::vector<int>& log, int slot) {
    for (size_t i = 0; i < log.size(); i++)
        if (log[i] == slot) return (int)i;
    return -1;
}

// A standalone combo of the given style under a visible parent window.
struct ComboFixture {
    CWnd parent;
    CQelPComboBox combo;
    explicit ComboFixture(DWORD style, DWORD exStyle = 0, BOOL vmMode = TRUE) {
        parent.CreateEx(0, AfxRegisterWndClass(0), L"parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, NULL, NULL);
        combo.CreateEx(exStyle, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | style, CRect(10, 10, 160, 200),
                       &parent, kComboId);
        if (vmMode) combo.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    }
    ~ComboFixture() {
        if (combo.GetSafeHwnd()) combo.DestroyWindow();
        if (parent.GetSafeHwnd()) parent.DestroyWindow();
    }
};

}  // namespace

TEST(ComboBox, TheConsoleActionListIsThemedAndKeepsItsChoice) {
    RecordingLookScope look;
    ActionDialog d;
    CQelPComboBox& combo = d.dlg.action;
    ASSERT_EQ(&combo, CWnd::FromHandlePermanent(d.dlg.GetDlgItem(kComboId)->GetSafeHwnd()))
        << "the bound member is the control object";
    EXPECT_TRUE(combo.m_bVisualManagerStyle) << "the themed dialog tells its bound combo the mode";
    EXPECT_EQ(2, combo.GetCount());
    EXPECT_EQ(1, combo.GetCurSel());
    CString text;
    combo.GetWindowText(text);
    EXPECT_EQ(CString(kBlock), text);
    EXPECT_EQ(2, combo.GetItemRecordCount()) << "added items have records";
    EXPECT_EQ(NULL, combo.GetEdit().GetSafeHwnd()) << "a drop-down list has no edit";
}

TEST(ComboBox, SelectionChangesStillReachTheDialog) {
    RecordingLookScope look;
    ActionDialog d;
    CQelPComboBox& combo = d.dlg.action;
    combo.SetFocus();
    combo.SendMessage(WM_KEYDOWN, VK_UP, 0);
    FlushEvents();
    EXPECT_EQ(0, combo.GetCurSel());
    EXPECT_EQ(1, d.dlg.selChanges) << "the reflected CBN_SELCHANGE returns FALSE";
}

TEST(ComboBox, TheDropButtonIsPressedFromDropDownToCloseUp) {
    RecordingLookScope look;
    ActionDialog d;
    CQelPComboBox& combo = d.dlg.action;
    combo.ShowDropDown(TRUE);
    FlushEvents();
    EXPECT_TRUE(combo.IsDroppedDownFlag());
    EXPECT_EQ(1, d.dlg.dropDowns) << "the dialog still sees CBN_DROPDOWN";
    combo.ShowDropDown(FALSE);
    FlushEvents();
    EXPECT_FALSE(combo.IsDroppedDownFlag());
    EXPECT_FALSE(combo.IsButtonHighlighted());
}

TEST(ComboBox, TheFaceIsAskedOfTheLookInOrder) {
    RecordingLookScope look(RUNTIME_CLASS(ComboArgsLook));
    ActionDialog d;
    CQelPComboBox& combo = d.dlg.action;
    CRect client;
    combo.GetClientRect(client);
    look.ClearLog();
    DibCanvas canvas(client.Width(), client.Height());
    combo.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    const std::vector<int>& log = look.Log();
    int text = IndexOf(log, QelVMSlot_OnDrawComboBoxText);
    int fill = IndexOf(log, QelVMSlot_OnFillComboBoxItem);
    int button = IndexOf(log, QelVMSlot_OnDrawComboDropButton);
    int border = IndexOf(log, QelVMSlot_OnDrawControlBorder);
    ASSERT_GE(text, 0);
    EXPECT_LT(text, fill);
    EXPECT_LT(fill, button);
    EXPECT_LT(button, border);
    const BOOL focused = ::GetFocus() == combo.GetSafeHwnd();
    EXPECT_EQ(1, ComboArgsLook::lastIndex) << "the current selection";
    EXPECT_EQ(client, ComboArgsLook::lastRect);
    EXPECT_EQ(focused, ComboArgsLook::lastFocused);
    EXPECT_EQ(focused, ComboArgsLook::lastSelected);
    EXPECT_TRUE(ComboArgsLook::lastInDialog) << "the temporary button stands for a dialog combo";
    EXPECT_FALSE(ComboArgsLook::lastPushButtonLook);

    // A combo asking for the push-button look hands it to its drop button.
    combo.m_bPushButtonLook = TRUE;
    combo.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    EXPECT_TRUE(ComboArgsLook::lastPushButtonLook);
    combo.m_bPushButtonLook = FALSE;

    // A look that draws the text itself also owns the border: no fill asked.
    look.Set(QelVMSlot_OnDrawComboBoxText, TRUE);
    look.ClearLog();
    combo.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    EXPECT_EQ(0, look.Count(QelVMSlot_OnFillComboBoxItem));
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawControlBorder));
}

// The system combo's own procedure never sees WM_NCPAINT: the recorder sits
// below the library object (the window is subclassed after it), so a message
// the object passes on would be recorded.
TEST(ComboBox, NonClientPaintingIsSwallowed) {
    RecordingLookScope look;
    CWnd parent;
    parent.CreateEx(0, AfxRegisterWndClass(0), L"parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, NULL, NULL);
    HWND hwnd = ::CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, 10, 10,
                                  150, 190, parent.GetSafeHwnd(), (HMENU)(UINT_PTR)kComboId, NULL, NULL);
    ASSERT_NE(nullptr, hwnd);
    MessageRecorder below(hwnd);
    CQelPComboBox combo;
    ASSERT_TRUE(combo.SubclassWindow(hwnd));
    combo.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    look.ClearLog();
    below.Clear();
    combo.SendMessage(WM_NCPAINT, 1);
    EXPECT_EQ(0, below.Count(WM_NCPAINT)) << "passed on to the system's combo";
    EXPECT_TRUE(look.Log().empty());
    // A message the object does not take still reaches the system's procedure.
    combo.SendMessage(WM_GETTEXTLENGTH);
    EXPECT_EQ(1, below.Count(WM_GETTEXTLENGTH));
    combo.DestroyWindow();
    parent.DestroyWindow();
}

TEST(ComboBox, TheDropButtonIsHotOverItsStripAndHoldsTheCapture) {
    RecordingLookScope look;
    ComboFixture f(CBS_DROPDOWNLIST);
    CRect client;
    f.combo.GetClientRect(client);
    // The button is drawn 2 pixels inside its strip on every side.
    const int left = client.right - (::GetSystemMetrics(SM_CXVSCROLL) + 4) + 2;
    f.combo.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(left, client.Height() / 2));
    EXPECT_TRUE(f.combo.IsButtonHighlighted());
    EXPECT_EQ(f.combo.GetSafeHwnd(), ::GetCapture());
    f.combo.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(left - 1, client.Height() / 2));
    EXPECT_FALSE(f.combo.IsButtonHighlighted()) << "the strip's edge beside the drawn button";
    EXPECT_NE(f.combo.GetSafeHwnd(), ::GetCapture());
    f.combo.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(client.right - 3, client.Height() / 2));
    EXPECT_TRUE(f.combo.IsButtonHighlighted());
    f.combo.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(client.right - 2, client.Height() / 2));
    EXPECT_FALSE(f.combo.IsButtonHighlighted());
    f.combo.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(left, 1));
    EXPECT_FALSE(f.combo.IsButtonHighlighted()) << "above the drawn button";
}

TEST(ComboBox, RightToLeftCombosHaveTheButtonAtTheLeft) {
    RecordingLookScope look;
    ComboFixture f(CBS_DROPDOWNLIST, WS_EX_LEFTSCROLLBAR);
    CRect area = f.combo.CalcDropButtonArea();
    EXPECT_EQ(0, area.left);
    EXPECT_EQ(::GetSystemMetrics(SM_CXVSCROLL) + 4, area.Width());
}

TEST(ComboBox, ItemRecordsFollowInsertAddDeleteAndReset) {
    RecordingLookScope look;
    ComboFixture f(CBS_DROPDOWNLIST | CBS_SORT | CBS_HASSTRINGS);
    f.combo.AddString(L"b");
    ASSERT_TRUE(f.combo.SetItemImage(0, 7));
    ASSERT_TRUE(f.combo.SetItemIndent(0, 12));
    f.combo.AddString(L"a");  // sorts in front of "b"
    EXPECT_EQ(2, f.combo.GetItemRecordCount());
    EXPECT_EQ(-1, f.combo.GetItemImage(0)) << "the new item has no record";
    EXPECT_EQ(0, f.combo.GetItemIndent(0));
    EXPECT_EQ(7, f.combo.GetItemImage(1)) << "the image stayed with its item";
    EXPECT_EQ(12, f.combo.GetItemIndent(1));
    f.combo.InsertString(0, L"c");
    EXPECT_EQ(7, f.combo.GetItemImage(2));
    f.combo.DeleteString(0);
    EXPECT_EQ(7, f.combo.GetItemImage(1));
    EXPECT_EQ(-1, f.combo.GetItemImage(5)) << "an invalid index";
    EXPECT_EQ(-1, f.combo.GetItemIndent(5));
    f.combo.ResetContent();
    EXPECT_EQ(0, f.combo.GetItemRecordCount());
}

TEST(ComboBox, ItemHeightFollowsTheFont) {
    RecordingLookScope look;
    // tmHeight 13 gives 15 (+2), 16 gives 21 (+5). Wine's faces round their
    // cells, so the font is looked for by the height it reports.
    struct Case {
        int tmHeight, itemHeight;
    } cases[] = {{13, 15}, {16, 21}};
    for (const Case& c : cases) {
        ComboFixture f(CBS_DROPDOWNLIST);
        CClientDC dc(&f.combo);
        CFont font;
        bool found = false;
        for (int h = c.tmHeight - 3; h <= c.tmHeight + 3 && !found; h++) {
            font.DeleteObject();
            font.CreateFont(h, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
            CFont* pOld = dc.SelectObject(&font);
            TEXTMETRIC tm = {};
            dc.GetTextMetrics(&tm);
            dc.SelectObject(pOld);
            found = tm.tmHeight == c.tmHeight;
        }
        ASSERT_TRUE(found) << c.tmHeight;
        f.combo.SetFont(&font);
        EXPECT_EQ(c.itemHeight, f.combo.m_nItemHeight) << c.tmHeight;
        EXPECT_EQ(f.combo.m_nItemHeight, f.combo.GetDefaultItemHeight());
    }
    ComboFixture f(CBS_DROPDOWNLIST);
    f.combo.SetFont(&g_QelGlobalData.fontRegular);
    EXPECT_EQ(g_QelGlobalData.nTextHeightHorz, f.combo.m_nItemHeight) << "the regular font";
}

TEST(ComboBox, AnOwnerDrawnComboInAToolbarIsOnePixelLowerAndKeepsItsField) {
    RecordingLookScope look;
    CWnd host;
    host.CreateEx(0, AfxRegisterWndClass(0), L"host", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, NULL, NULL);
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(&host, WS_CHILD | WS_VISIBLE, 900));
    CQelPComboBox combo;
    combo.m_bVisualManagerStyle = TRUE;
    ASSERT_TRUE(combo.CreateEx(0, L"COMBOBOX", L"",
                               WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                               CRect(0, 0, 150, 200), &bar, 5));
    EXPECT_EQ(combo.m_nItemHeight - 1, combo.GetDefaultItemHeight());
    const int field = (int)combo.SendMessage(CB_GETITEMHEIGHT, (WPARAM)-1);
    MessageRecorder rec(combo.GetSafeHwnd());
    combo.ApplyItemHeight();
    EXPECT_EQ(1, rec.Count(WM_MEASUREITEM)) << "the height is applied, measured first";
    EXPECT_EQ(0, rec.Count(CB_SETITEMHEIGHT)) << "no CB_SETITEMHEIGHT in a toolbar";
    EXPECT_EQ(field, (int)combo.SendMessage(CB_GETITEMHEIGHT, (WPARAM)-1));
    combo.DestroyWindow();
    bar.DestroyWindow();
    host.DestroyWindow();
}

TEST(ComboBox, TheEditBecomesALibraryEditAndTheListOnlyWithItsMaskBit) {
    RecordingLookScope look;
    const DWORD saved = g_QelGlobalData.dwThemedScrollBars;
    for (DWORD mask : {0x80u, 0x7Fu}) {
        g_QelGlobalData.dwThemedScrollBars = mask;
        ComboFixture f(CBS_DROPDOWN);
        ASSERT_NE(nullptr, f.combo.GetEdit().GetSafeHwnd());
        EXPECT_TRUE(f.combo.GetEdit().m_bVisualManagerStyle);
        EXPECT_EQ(f.combo.GetEdit().GetSafeHwnd(), ::GetWindow(f.combo.GetSafeHwnd(), GW_CHILD));
        EXPECT_EQ(mask == 0x80, f.combo.GetDropDownListBox().GetSafeHwnd() != NULL) << mask;
        if (mask == 0x80) {
            EXPECT_EQ(&f.combo, f.combo.GetDropDownListBox().m_pWndCombo);
        }
    }
    g_QelGlobalData.dwThemedScrollBars = saved;
    ComboFixture plain(CBS_DROPDOWN, 0, FALSE);
    EXPECT_EQ(nullptr, plain.combo.GetEdit().GetSafeHwnd()) << "no mode, no prompt: the system's edit";
}

TEST(ComboBox, ADropDownListShowsItsPromptOnlyWhileItsTextIsEmpty) {
    RecordingLookScope look;
    ComboFixture f(CBS_DROPDOWNLIST);
    f.combo.AddString(L"one");
    f.combo.SetPrompt(L"pick one", RGB(200, 0, 0), FALSE);
    CRect client;
    f.combo.GetClientRect(client);
    DibCanvas canvas(client.Width(), client.Height(), RGB(255, 255, 255));
    look.ClearLog();
    f.combo.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawComboBoxText)) << "the prompt instead of the text";
    bool red = false;
    for (int x = 0; x < client.Width() && !red; x++)
        for (int y = 0; y < client.Height() && !red; y++)
            red = GetRValue(canvas.Pixel(x, y)) > 150 && GetGValue(canvas.Pixel(x, y)) < 80;
    EXPECT_TRUE(red) << "the prompt is painted in its colour";
    f.combo.SetCurSel(0);
    look.ClearLog();
    f.combo.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawComboBoxText)) << "a selected item hides the prompt";
}

TEST(ComboBox, AMessageTextGoesAtTheNextSelectionChange) {
    RecordingLookScope look;
    ActionDialog d;
    d.dlg.action.SetMessageText(L"wrong", RGB(255, 0, 0), FALSE);
    EXPECT_EQ(CString(L"wrong"), d.dlg.action.m_strErrorMessage);
    d.dlg.action.SetFocus();
    d.dlg.action.SendMessage(WM_KEYDOWN, VK_UP, 0);
    FlushEvents();
    EXPECT_TRUE(d.dlg.action.m_strErrorMessage.IsEmpty());
}

TEST(ComboBox, AMessageTextGoesAtTheNextEditChange) {
    RecordingLookScope look;
    ComboFixture f(CBS_DROPDOWN);
    f.combo.SetMessageText(L"wrong", RGB(255, 0, 0), FALSE);
    ASSERT_EQ(CString(L"wrong"), f.combo.m_strErrorMessage);
    f.parent.SendMessage(WM_COMMAND, MAKEWPARAM(kComboId, CBN_EDITCHANGE), (LPARAM)f.combo.GetSafeHwnd());
    EXPECT_EQ(CString(L"wrong"), f.combo.m_strErrorMessage) << "only an edit update clears it";
    f.parent.SendMessage(WM_COMMAND, MAKEWPARAM(kComboId, CBN_EDITUPDATE), (LPARAM)f.combo.GetSafeHwnd());
    EXPECT_TRUE(f.combo.m_strErrorMessage.IsEmpty());
}

TEST(ComboBox, ASimpleComboHasNoDropButtonButAFrame) {
    RecordingLookScope look;
    for (DWORD style : {(DWORD)CBS_SIMPLE, (DWORD)CBS_DROPDOWN}) {
        ComboFixture f(style);
        f.combo.AddString(L"one");
        look.ClearLog();
        f.combo.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(style == CBS_SIMPLE ? 0 : 1, look.Count(QelVMSlot_OnDrawComboDropButton)) << style;
        EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawControlBorder)) << style;
    }
}

// Typing into a drop-down combo's edit completes from the items; keys that
// type nothing (Backspace, Delete) never complete.
TEST(ComboBox, InlineCompletionSelectsTheCompletedTail) {
    RecordingLookScope look;
    ComboFixture f(CBS_DROPDOWN | CBS_HASSTRINGS, 0, FALSE);
    f.combo.AddString(L"apple");
    f.combo.AddString(L"banana");
    f.combo.EnableInlineCompletion(TRUE);
    f.combo.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    CQelPEdit& edit = f.combo.GetEdit();
    ASSERT_NE(nullptr, edit.GetSafeHwnd());
    EXPECT_EQ(&f.combo, edit.m_pInlineCompletionSource);
    // Typed keys: the key-down, then its character.
    for (wchar_t ch : {L'a', L'p'}) {
        edit.SendMessage(WM_KEYDOWN, towupper(ch), 1);
        edit.SendMessage(WM_CHAR, ch, 1);
    }
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(CString(L"apple"), text);
    DWORD start = 0, end = 0;
    edit.SendMessage(EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ(2u, start);
    EXPECT_EQ(5u, end);

    edit.SendMessage(WM_KEYDOWN, VK_BACK, 1);
    edit.SendMessage(WM_CHAR, VK_BACK, 1);  // removes the selected tail
    edit.GetWindowText(text);
    EXPECT_EQ(CString(L"ap"), text) << "Backspace does not complete";
    edit.SendMessage(EM_SETSEL, 1, 2);
    edit.SendMessage(WM_KEYDOWN, VK_DELETE, 1);
    edit.GetWindowText(text);
    EXPECT_EQ(CString(L"a"), text) << "Delete does not complete";
    edit.SendMessage(WM_KEYDOWN, VK_HOME, 1);
    edit.GetWindowText(text);
    EXPECT_EQ(CString(L"a"), text);

    // The flag comes from the key-down: a character without one completes
    // nothing, and the change that follows a printable key-down completes.
    edit.SetWindowText(L"");
    edit.SendMessage(WM_KEYDOWN, VK_TAB, 1);
    edit.SendMessage(WM_CHAR, 'b', 1);
    edit.GetWindowText(text);
    EXPECT_EQ(CString(L"b"), text) << "a character after a Tab key-down";
    edit.SendMessage(WM_KEYDOWN, 'A', 1);
    edit.SendMessage(EM_REPLACESEL, TRUE, (LPARAM)L"a");
    edit.GetWindowText(text);
    EXPECT_EQ(CString(L"banana"), text);
}

// Under theme 25 the 2016 look paints the action list's face and drop button:
// the combo's pixels are the look's own drawing of those parts.
TEST(ComboBox, Theme25DrawsTheFaceAndTheDropButtonOfTheLook) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager2016));
    ActionDialog d;
    CQelPComboBox& combo = d.dlg.action;
    ::SetFocus(NULL);
    CRect client;
    combo.GetClientRect(client);
    DibCanvas canvas(client.Width(), client.Height(), RGB(1, 2, 3));
    combo.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);

    CRect button = combo.CalcDropButtonArea();
    button.DeflateRect(2, 2);
    DibCanvas expected(client.Width(), client.Height(), RGB(1, 2, 3));
    CQelPToolbarComboBoxButton temp;
    temp.m_bIsInDialog = TRUE;
    look.Look()->OnDrawComboDropButton(&expected.cdc(), button, FALSE, FALSE, FALSE, &temp);
    EXPECT_EQ(expected.Pixel(button.left + 1, button.top + 1), canvas.Pixel(button.left + 1, button.top + 1));
    EXPECT_NE(RGB(1, 2, 3), canvas.Pixel(button.left + 1, button.top + 1));
}

// The dropped list of the action combo is the library's list box: its
// background is asked of the look while the list is down.
TEST(ComboBox, TheActionListDropsALibraryListBox) {
    RecordingLookScope look;
    const DWORD saved = g_QelGlobalData.dwThemedScrollBars;
    g_QelGlobalData.dwThemedScrollBars = 0xFFFF;
    {
        ActionDialog d;
        CQelPDropDownListBox& list = d.dlg.action.GetDropDownListBox();
        ASSERT_NE(nullptr, list.GetSafeHwnd());
        EXPECT_EQ(&d.dlg.action, list.m_pWndCombo);
        d.dlg.action.ShowDropDown(TRUE);
        FlushEvents();
        EXPECT_TRUE(list.IsWindowVisible());
        look.ClearLog();
        list.SendMessage(WM_NCPAINT, 1);
        EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawControlBorder)) << "the list's border is the look's";
        d.dlg.action.ShowDropDown(FALSE);
        FlushEvents();
    }
    g_QelGlobalData.dwThemedScrollBars = saved;
}

// Owner-drawn combos of a template ask their dialog to measure their items
// before their library object exists; the dialog answers with the system's
// default and the object, once attached, sets its own height.
TEST(ComboBox, AnOwnerDrawnTemplateComboMeasuresBeforeItsObjectExists) {
    RecordingLookScope look;
    DialogTemplate t{L"owner drawn", 200, 80};
    t.Add(L"ComboBox", kComboId, L"", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL, 10, 10, 90,
          60);
    CQelPDialog dlg;
    dlg.EnableThemedDrawing(TRUE, TRUE);
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    CQelPComboBox* pCombo =
        DYNAMIC_DOWNCAST(CQelPComboBox, CWnd::FromHandlePermanent(dlg.GetDlgItem(kComboId)->GetSafeHwnd()));
    ASSERT_NE(nullptr, pCombo) << "the dialog made the library object";
    EXPECT_TRUE(pCombo->m_bVisualManagerStyle);
    // The dialog's font is not the regular one: the item height is its
    // tmHeight + 2 below 15, else + 5.
    HFONT hFont = (HFONT)pCombo->SendMessage(WM_GETFONT);
    ASSERT_NE(nullptr, hFont);
    ASSERT_NE((HFONT)g_QelGlobalData.fontRegular.GetSafeHandle(), hFont);
    TEXTMETRICW tm = {};
    {
        CClientDC dc(pCombo);
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hFont);
        ::GetTextMetricsW(dc.GetSafeHdc(), &tm);
        ::SelectObject(dc.GetSafeHdc(), hOld);
    }
    const int fromFont = tm.tmHeight + (tm.tmHeight < 15 ? 2 : 5);
    // The height is the larger of that and the answer to the measuring.
    MEASUREITEMSTRUCT mis = {ODT_COMBOBOX, kComboId, (UINT)-1};
    pCombo->SendMessage(WM_MEASUREITEM, kComboId, (LPARAM)&mis);
    const int expected = std::max<int>(fromFont, (int)mis.itemHeight);
    MessageRecorder rec(pCombo->GetSafeHwnd());
    pCombo->ApplyItemHeight();
    int fieldHeight = -1;
    for (const auto& e : rec.entries())
        if (e.msg == CB_SETITEMHEIGHT && e.wParam == (WPARAM)-1) fieldHeight = (int)e.lParam;
    EXPECT_EQ(expected, fieldHeight) << "tmHeight " << tm.tmHeight << ", measured " << mis.itemHeight;
    dlg.DestroyWindow();
}

namespace {

// A combo that keeps the draw-item records it is given for its selection field.
class FieldRecordingCombo : public CQelPComboBox {
public:
    std::vector<DRAWITEMSTRUCT> fields;
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override {
        if (lpDIS->itemState & ODS_COMBOBOXEDIT) fields.push_back(*lpDIS);
        CQelPComboBox::DrawItem(lpDIS);
    }
};

}  // namespace

// An item's background and text colour: the system's highlight or window
// colours, the look's fill in its mode, the window colour on glass, and the
// grayed text for a disabled combo whatever the mode.
TEST(ComboBox, ItemBackgroundsBySystemLookAndGlass) {
    RecordingLookScope look;
    look.Set<COLORREF>(QelVMSlot_OnFillComboBoxItem, RGB(1, 2, 3));
    const COLORREF kLookText = RGB(1, 2, 3), kUntouched = RGB(90, 91, 92);
    const struct {
        const char* name;
        BOOL lookMode, glass, selected, enabled;
        COLORREF fill, text;
        int lookFills;
    } cases[] = {
        {"system, selected", FALSE, FALSE, TRUE, TRUE, ::GetSysColor(COLOR_HIGHLIGHT),
         ::GetSysColor(COLOR_HIGHLIGHTTEXT), 0},
        {"system", FALSE, FALSE, FALSE, TRUE, ::GetSysColor(COLOR_WINDOW), ::GetSysColor(COLOR_WINDOWTEXT), 0},
        {"look", TRUE, FALSE, TRUE, TRUE, kUntouched, kLookText, 1},
        {"glass", TRUE, TRUE, TRUE, TRUE, g_QelGlobalData.clrWindow, g_QelGlobalData.clrWindowText, 0},
        {"system, disabled", FALSE, FALSE, FALSE, FALSE, ::GetSysColor(COLOR_WINDOW), g_QelGlobalData.clrGrayedText, 0},
        {"look, disabled", TRUE, FALSE, FALSE, FALSE, kUntouched, g_QelGlobalData.clrGrayedText, 1},
        {"glass, disabled", FALSE, TRUE, FALSE, FALSE, g_QelGlobalData.clrWindow, g_QelGlobalData.clrGrayedText, 0},
    };
    for (const auto& c : cases) {
        ComboFixture f(CBS_DROPDOWNLIST, 0, FALSE);
        f.combo.m_bVisualManagerStyle = c.lookMode;
        f.combo.m_bOnGlass = c.glass;
        f.combo.EnableWindow(c.enabled);
        DibCanvas canvas(40, 20, kUntouched);
        look.ClearLog();
        const COLORREF text = f.combo.OnDrawBackground(&canvas.cdc(), 0, CRect(0, 0, 40, 20), FALSE, c.selected);
        EXPECT_EQ(c.text, text) << c.name;
        EXPECT_EQ(c.fill, canvas.Pixel(20, 10)) << c.name;
        EXPECT_EQ(c.lookFills, look.Count(QelVMSlot_OnFillComboBoxItem)) << c.name;
    }
}

// With a prompt over an empty field (or a message) the focus lights the drop
// button and losing it puts it out; a click or a cancel frees a hot button's
// mouse capture.
TEST(ComboBox, FocusLightsThePromptsButtonAndClicksOrCancelsPutItOut) {
    RecordingLookScope look;
    for (BOOL prompt : {TRUE, FALSE}) {
        ComboFixture f(CBS_DROPDOWNLIST);
        f.combo.AddString(L"one");
        if (prompt) f.combo.SetPrompt(L"pick one", QelNoColor, FALSE);
        f.combo.SetFocus();
        ASSERT_EQ(f.combo.GetSafeHwnd(), ::GetFocus());
        EXPECT_EQ(prompt, f.combo.IsButtonHighlighted()) << "prompt " << prompt;
        f.parent.SetFocus();
        EXPECT_FALSE(f.combo.IsButtonHighlighted()) << "prompt " << prompt;
    }
    ComboFixture f(CBS_DROPDOWNLIST);
    f.combo.SetMessageText(L"wrong", RGB(255, 0, 0), FALSE);
    f.combo.SetFocus();
    EXPECT_TRUE(f.combo.IsButtonHighlighted()) << "a message";
    f.parent.SetFocus();

    CRect button = f.combo.CalcDropButtonArea();
    for (UINT message : {(UINT)WM_CANCELMODE, (UINT)WM_LBUTTONDOWN}) {
        f.combo.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(button.CenterPoint().x, button.CenterPoint().y));
        ASSERT_TRUE(f.combo.IsButtonHighlighted());
        ASSERT_EQ(f.combo.GetSafeHwnd(), ::GetCapture());
        // A press far left of the button, on the field.
        f.combo.SendMessage(message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(3, 3));
        EXPECT_FALSE(f.combo.IsButtonHighlighted()) << message;
        EXPECT_FALSE(f.combo.m_bTracked) << message;
        if (message == WM_LBUTTONDOWN) {
            f.combo.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
            f.combo.ShowDropDown(FALSE);
            FlushEvents();
        }
        EXPECT_NE(f.combo.GetSafeHwnd(), ::GetCapture()) << message;
    }
}

// SelectString selects the first item starting with the text and hands its
// text back, or empties it; MeasureItem gives the window's width and at least
// the default item height.
TEST(ComboBox, SelectStringAndMeasureItem) {
    RecordingLookScope look;
    ComboFixture f(CBS_DROPDOWNLIST | CBS_HASSTRINGS);
    f.combo.AddString(L"apple");
    f.combo.AddString(L"banana");
    f.combo.AddString(L"bandana");
    CString found = L"old";
    EXPECT_EQ(1, f.combo.SelectString(L"ban", found));
    EXPECT_EQ(CString(L"banana"), found);
    EXPECT_EQ(1, f.combo.GetCurSel());
    found = L"old";
    EXPECT_LT(f.combo.SelectString(L"cherry", found), 0);
    EXPECT_TRUE(found.IsEmpty());
    EXPECT_EQ(1, f.combo.GetCurSel()) << "no match leaves the selection";

    CRect window;
    f.combo.GetWindowRect(window);
    const int def = f.combo.GetDefaultItemHeight();
    for (UINT given : {0u, (UINT)def + 7}) {
        MEASUREITEMSTRUCT mis = {};
        mis.CtlType = ODT_COMBOBOX;
        mis.itemHeight = given;
        f.combo.MeasureItem(&mis);
        EXPECT_EQ((UINT)window.Width(), mis.itemWidth);
        EXPECT_EQ(std::max<UINT>(given, (UINT)def), mis.itemHeight) << given;
    }
}

// An owner-drawn combo in the look's mode prints its selection field through
// DrawItem: the current selection, drawn whole, as the field (selected while
// focused), in the client area less 2 on every side and less the drop button's
// scroll-bar width on the button's side.
TEST(ComboBox, AnOwnerDrawnComboPrintsItsFieldThroughDrawItem) {
    RecordingLookScope look;
    for (DWORD exStyle : {0ul, (DWORD)WS_EX_RIGHT}) {
        CWnd parent;
        parent.CreateEx(0, AfxRegisterWndClass(0), L"parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, NULL, NULL);
        FieldRecordingCombo combo;
        ASSERT_TRUE(combo.CreateEx(exStyle, L"COMBOBOX", L"",
                                   WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                                   CRect(10, 10, 160, 200), &parent, kComboId));
        combo.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
        combo.AddString(L"one");
        combo.AddString(L"two");
        combo.SetCurSel(1);
        CRect client;
        combo.GetClientRect(client);
        CRect expected = client;
        expected.DeflateRect(2, 2);
        if (exStyle == WS_EX_RIGHT)
            expected.left += ::GetSystemMetrics(SM_CXVSCROLL);
        else
            expected.right -= ::GetSystemMetrics(SM_CXVSCROLL);
        for (BOOL focused : {FALSE, TRUE}) {
            if (focused)
                combo.SetFocus();
            else
                parent.SetFocus();
            combo.fields.clear();
            DibCanvas canvas(client.Width(), client.Height());
            combo.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
            ASSERT_EQ(1u, combo.fields.size()) << "ex style " << exStyle << " focused " << focused;
            const DRAWITEMSTRUCT& dis = combo.fields[0];
            EXPECT_EQ((UINT)ODT_COMBOBOX, dis.CtlType);
            EXPECT_EQ(kComboId, dis.CtlID);
            EXPECT_EQ(1u, dis.itemID);
            EXPECT_EQ((UINT)ODA_DRAWENTIRE, dis.itemAction);
            EXPECT_EQ((UINT)(ODS_COMBOBOXEDIT | (focused ? ODS_SELECTED : 0)), dis.itemState);
            EXPECT_EQ(combo.GetSafeHwnd(), dis.hwndItem);
            EXPECT_EQ(expected, CRect(dis.rcItem)) << "ex style " << exStyle;
        }
        combo.DestroyWindow();
        parent.DestroyWindow();
    }
}

// A prompt without its own colour takes the look's dimmed text colour in the
// look's mode; a message shows instead of the prompt in its own colour.
TEST(ComboBox, PromptAndMessageColours) {
    RecordingLookScope look;
    look.Set<COLORREF>(QelVMSlot_GetDimmedTextColor, RGB(0, 170, 0));
    const COLORREF green = RGB(0, 170, 0), red = RGB(210, 0, 0);
    for (BOOL message : {FALSE, TRUE}) {
        ComboFixture f(CBS_DROPDOWNLIST);
        f.combo.SetPrompt(L"WWWW", QelNoColor, FALSE);
        if (message) f.combo.SetMessageText(L"MMMM", red, FALSE);
        CRect client;
        f.combo.GetClientRect(client);
        DibCanvas canvas(client.Width(), client.Height());
        f.combo.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
        EXPECT_EQ(message ? 0 : 1, canvas.Count(green) > 0 ? 1 : 0) << "message " << message;
        EXPECT_EQ(message ? 1 : 0, canvas.Count(red) > 0 ? 1 : 0) << "message " << message;
        // The text starts 4 pixels in from the left edge, past the border.
        const CRect beforeText(0, 0, 4, client.Height());
        EXPECT_EQ(0, canvas.Count(message ? red : green, beforeText));
    }
}

// The dropped list of an owner-drawn combo erases through the look's item
// fill (item -1, its whole client area) in the look's mode or on glass, else
// with the window colour; printing an empty list's background in the look's
// mode asks the look the same way.
TEST(ComboBox, TheDroppedListOfAnOwnerDrawnComboErasesThroughTheLook) {
    RecordingLookScope look(RUNTIME_CLASS(ComboArgsLook));
    const DWORD saved = g_QelGlobalData.dwThemedScrollBars;
    g_QelGlobalData.dwThemedScrollBars = 0x80;
    const struct {
        const char* name;
        BOOL lookMode, glass;
        int lookFills;
    } cases[] = {{"look", TRUE, FALSE, 1}, {"glass", FALSE, TRUE, 1}, {"classic", FALSE, FALSE, 0}};
    for (const auto& c : cases) {
        ComboFixture f(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
        CQelPDropDownListBox& list = f.combo.GetDropDownListBox();
        ASSERT_NE(nullptr, list.GetSafeHwnd()) << c.name;
        f.combo.m_bVisualManagerStyle = c.lookMode;
        f.combo.m_bOnGlass = c.glass;
        CRect client;
        list.GetClientRect(client);
        ASSERT_FALSE(client.IsRectEmpty()) << c.name;
        DibCanvas canvas(client.Width(), client.Height(), RGB(1, 2, 3));
        look.ClearLog();
        ComboArgsLook::lastIndex = -99;
        EXPECT_TRUE(list.SendMessage(WM_ERASEBKGND, (WPARAM)canvas.dc())) << c.name;
        EXPECT_EQ(c.lookFills, look.Count(QelVMSlot_OnFillComboBoxItem)) << c.name;
        if (c.lookFills) {
            EXPECT_EQ(-1, ComboArgsLook::lastIndex) << c.name;
            EXPECT_EQ(client, ComboArgsLook::lastRect) << c.name;
        } else {
            EXPECT_EQ(g_QelGlobalData.clrWindow, canvas.Pixel(client.Width() / 2, client.Height() / 2)) << c.name;
        }
        look.ClearLog();
        list.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_ERASEBKGND | PRF_CLIENT);
        EXPECT_EQ(c.lookMode ? 1 : 0, look.Count(QelVMSlot_OnFillComboBoxItem)) << c.name << ": printing";
    }
    g_QelGlobalData.dwThemedScrollBars = saved;
}

// A list item loses its indent on the text side, shows its image 2 pixels
// further in, vertically centred, and its text 2 pixels after the image and
// its 2-pixel gap; the field printed by the combo itself keeps no indent.
TEST(ComboBox, ItemsDrawTheirIndentImageAndText) {
    RecordingLookScope look;
    const COLORREF red = RGB(230, 0, 0);
    HIMAGELIST hList = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    {
        void* pBits = NULL;
        HBITMAP hbm = TopDownDib(16, 16, 32, &pBits);
        for (int i = 0; i < 16 * 16; i++) ((DWORD*)pBits)[i] = 0xFFE60000;  // opaque red
        ImageList_Add(hList, hbm, NULL);
        ::DeleteObject(hbm);
    }
    const int two = g_QelGlobalUtils.ScaleByDPI(2);
    const struct {
        const char* name;
        DWORD exStyle;
        BOOL printing;
        int imageLeft;  // in a 150 x 24 item
    } cases[] = {
        {"list item", 0, FALSE, 12 + two},
        {"right-aligned list item", WS_EX_RIGHT, FALSE, 150 - 12 - two - 16},
        {"printed field", 0, TRUE, two},
    };
    for (const auto& c : cases) {
        ComboFixture f(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, c.exStyle, FALSE);
        f.combo.SetItemImageList(hList);
        f.combo.AddString(L"HH");
        ASSERT_TRUE(f.combo.SetItemImage(0, 0));
        ASSERT_TRUE(f.combo.SetItemIndent(0, 12));
        f.combo.m_bIsPrinting = c.printing;
        DibCanvas canvas(150, 24, RGB(1, 2, 3));
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_COMBOBOX;
        dis.itemID = 0;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = c.printing ? ODS_COMBOBOXEDIT : 0;
        dis.hwndItem = f.combo.GetSafeHwnd();
        dis.hDC = canvas.dc();
        dis.rcItem = CRect(0, 0, 150, 24);
        f.combo.DrawItem(&dis);
        f.combo.m_bIsPrinting = FALSE;
        const int y = (24 - 16) / 2 + 8;
        EXPECT_EQ(red, canvas.Pixel(c.imageLeft, y)) << c.name;
        EXPECT_EQ(red, canvas.Pixel(c.imageLeft + 15, y)) << c.name;
        EXPECT_NE(red, canvas.Pixel(c.imageLeft - 1, y)) << c.name;
        EXPECT_NE(red, canvas.Pixel(c.imageLeft + 16, y)) << c.name;
        EXPECT_EQ(::GetSysColor(COLOR_WINDOW), canvas.Pixel(c.exStyle ? 1 : 148, 1)) << c.name << ": the fill";
        if (c.exStyle == 0) {
            // The text: past the image, its 2-pixel gap and the 2-pixel margin.
            int ink = -1;
            for (int x = c.imageLeft + 16; x < 150 && ink < 0; x++)
                for (int yy = 0; yy < 24 && ink < 0; yy++)
                    if (canvas.Pixel(x, yy) != ::GetSysColor(COLOR_WINDOW)) ink = x;
            const int textLeft = c.imageLeft - two + 16 + 2 + two;
            EXPECT_GE(ink, textLeft) << c.name;
            EXPECT_LT(ink, textLeft + 3) << c.name;
        }
    }
    ImageList_Destroy(hList);
}

// The dropped list of a combo in the look's mode has its scroll bar drawn and
// tracked by the library, as every list with internal bars: the look paints
// the bar's arrows and thumb, and a click on the lower arrow scrolls the list.
TEST(ComboBox, TheDroppedListsScrollBarIsTheLibrarys) {
    RecordingLookScope look;
    look.Set(QelVMSlot_IsOwnerDrawScrollBar, TRUE);
    const DWORD saved = g_QelGlobalData.dwThemedScrollBars;
    g_QelGlobalData.dwThemedScrollBars = 0xFFFF;
    {
        ComboFixture f(CBS_DROPDOWNLIST);
        for (int i = 0; i < 40; i++) {
            CString s;
            s.Format(L"\x9879 %d", i);  // 项 n
            f.combo.AddString(s);
        }
        CQelPDropDownListBox& list = f.combo.GetDropDownListBox();
        ASSERT_NE(nullptr, list.GetSafeHwnd());
        f.combo.ShowDropDown(TRUE);
        FlushEvents();
        ASSERT_TRUE(list.IsWindowVisible());
        ASSERT_TRUE(list.GetStyle() & WS_VSCROLL) << "forty items need the bar";

        // The first paint also fills the bar's cached scroll information;
        // the second paints the frame once.
        list.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        look.ClearLog();
        list.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(2, look.Count(QelVMSlot_OnScrollBarDrawButton)) << "both arrows through the look";
        EXPECT_EQ(1, look.Count(QelVMSlot_OnScrollBarDrawThumb));
        EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawControlBorder)) << "the list's border is still the look's";

        CRect window;
        list.GetWindowRect(window);
        const CRect bar = list.m_VertBar.m_rectBar;
        ASSERT_FALSE(bar.IsRectEmpty());
        const CPoint arrow(window.left + bar.CenterPoint().x, window.top + bar.bottom - 2);
        EXPECT_EQ(HTVSCROLL, list.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(arrow.x, arrow.y)));
        const int top = list.GetTopIndex();
        list.SendMessage(WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(arrow.x, arrow.y));
        list.SendMessage(WM_NCLBUTTONUP, HTVSCROLL, MAKELPARAM(arrow.x, arrow.y));
        EXPECT_EQ(top + 1, list.GetTopIndex()) << "one line down";
        // A user's click there does the same and leaves the list open.
        ClickScreenAt(arrow);
        FlushEvents();
        EXPECT_EQ(top + 2, list.GetTopIndex()) << "a real click on the lower arrow";
        EXPECT_TRUE(list.IsWindowVisible()) << "a click on the bar does not close the list";
        f.combo.ShowDropDown(FALSE);
        FlushEvents();
    }
    g_QelGlobalData.dwThemedScrollBars = saved;
}
