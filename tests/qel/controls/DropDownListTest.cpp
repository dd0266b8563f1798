// The drop-down list popup and the edit's auto-complete list: item ids,
// selection, the incremental search with a clock of the test's, keys handed
// to the owner, the chosen item written into the edit, the dialog told of
// the open list, item drawing and measuring, and the list-mode scrolling and
// resizing of the popup (rows, scroll range, wheel, page keys, resize bar).
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPDialog.h"
#include "CQelPDropDownList.h"
#include "CQelPEdit.h"
#include "CQelPPropertySheet.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

DWORD fakeNow = 0;
DWORD FakeClock() { return fakeNow; }

// The test's clock for the search, for a scope.
struct SearchClockScope {
    CQelPDropDownList::ClockFn saved = CQelPDropDownList::m_pfnClock;
    SearchClockScope() {
        fakeNow = 10000;
        CQelPDropDownList::m_pfnClock = FakeClock;
    }
    ~SearchClockScope() { CQelPDropDownList::m_pfnClock = saved; }
};

// A window that answers the edit's auto-complete question from a word list
// and counts the questions.
class CompletingOwner : public CWnd {
public:
    std::vector<CString> words{L"apple", L"apricot", L"banana"};
    CWnd* pEdit = nullptr;
    int asked = 0;
    LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
        if (msg == QelM_EDIT_ON_FILL_AUTOCOMPLETE_LIST) {
            asked++;
            CString text;
            pEdit->GetWindowText(text);
            CStringList* pList = reinterpret_cast<CStringList*>(l);
            for (const CString& word : words)
                if (word.Left(text.GetLength()) == text) pList->AddTail(word);
            return 0;
        }
        return CWnd::WindowProc(msg, w, l);
    }
};

struct DropDownHost {
    PopupHost wnd{50, 50, 300, 200};
};

CQelPDropDownList* OpenList(CWnd* pParent, std::initializer_list<const wchar_t*> items, CWnd* pOwner = NULL) {
    CQelPDropDownList* pList = new CQelPDropDownList(pOwner);
    for (const wchar_t* item : items) pList->AddString(item);
    CRect rect;
    pParent->GetWindowRect(&rect);
    if (!pList->Track(rect.left, rect.top + 20, pParent)) {
        delete pList;
        return NULL;
    }
    return pList;
}

}  // namespace

TEST(DropDownList, ItemIdsCountDownFromMinus200) {
    CQelPDropDownList* pList = new CQelPDropDownList;
    pList->AddString(L"one");
    pList->AddString(L"two");
    EXPECT_EQ(2, pList->GetCount());
    EXPECT_EQ((UINT)-200, ::GetMenuItemID(pList->m_Menu.GetSafeHmenu(), 0));
    EXPECT_EQ((UINT)-201, ::GetMenuItemID(pList->m_Menu.GetSafeHmenu(), 1));
    EXPECT_EQ(1, CQelPDropDownList::ItemIndex((UINT)-201));
    CString text;
    pList->GetText(1, text);
    EXPECT_EQ(CString(L"two"), text);
    pList->GetText(5, text);
    EXPECT_EQ(CString(L"two"), text) << "no item: unchanged";
    EXPECT_EQ(-1, pList->GetCurSel());
    pList->SetCurSel(1);
    EXPECT_EQ(1, pList->GetCurSel()) << "before the window: the stored item";
    pList->SetCurSel(-3);
    EXPECT_EQ(1, pList->GetCurSel()) << "a negative index changes nothing";
    delete pList;
}

TEST(DropDownList, TheMenuOutlivesThePopupWindowAndGoesWithTheList) {
    RecordingLookScope look;
    DropDownHost host;
    CQelPDropDownList* pList = OpenList(&host.wnd, {L"a", L"b"});
    ASSERT_NE(nullptr, pList);
    HMENU hMenu = pList->m_Menu.GetSafeHmenu();
    EXPECT_TRUE(::IsMenu(hMenu));
    EXPECT_EQ(2, pList->GetMenuItemCount()) << "the popup shows the list's items";
    pList->DestroyWindow();  // deletes the list
    EXPECT_FALSE(::IsMenu(hMenu)) << "destroyed once, by the list's menu member";
}

TEST(DropDownList, IsSameListIsExactAndCaseSensitive) {
    CQelPEdit edit;
    CQelPEditDropDownList* pList = new CQelPEditDropDownList(&edit);
    pList->AddString(L"Apple");
    pList->AddString(L"apricot");
    CStringList same, upper, shorter;
    same.AddTail(L"Apple");
    same.AddTail(L"apricot");
    upper.AddTail(L"Apple");
    upper.AddTail(L"Apricot");
    shorter.AddTail(L"Apple");
    EXPECT_TRUE(pList->IsSameList(same));
    EXPECT_FALSE(pList->IsSameList(upper));
    EXPECT_FALSE(pList->IsSameList(shorter));
    delete pList;
}

TEST(DropDownList, TypingOneLetterAgainCyclesAndAPauseRestarts) {
    RecordingLookScope look;
    SearchClockScope clock;
    DropDownHost host;
    CQelPDropDownList* pList = OpenList(&host.wnd, {L"Apple", L"Banana", L"Berry", L"Cherry"});
    ASSERT_NE(nullptr, pList);
    struct Step {
        DWORD after;  // ms since the previous key
        UINT key;
        int selected;
    } steps[] = {
        {0, 'B', 1}, {100, 'B', 2}, {100, 'B', 1}, {1500, 'B', 2}, {1500, 'C', 3}, {100, 'H', 3}, {1500, 'A', 0},
    };
    for (const Step& s : steps) {
        fakeNow += s.after;
        pList->SendMessage(WM_KEYDOWN, s.key, 1);
        EXPECT_EQ(s.selected, pList->GetCurSel()) << (char)s.key << " after " << s.after;
    }
    pList->DestroyWindow();
}

TEST(DropDownList, WithAnOwnerOtherKeysGoToIt) {
    RecordingLookScope look;
    DropDownHost host;
    DropDownHost owner;
    MessageRecorder rec(owner.wnd.GetSafeHwnd());
    CQelPDropDownList* pList = OpenList(&host.wnd, {L"one", L"two", L"three"}, &owner.wnd);
    ASSERT_NE(nullptr, pList);
    pList->SendMessage(WM_KEYDOWN, 'T', MAKELPARAM(1, 0));
    pList->SendMessage(WM_KEYDOWN, VK_LEFT, MAKELPARAM(1, 0));
    EXPECT_EQ(2, rec.Count(WM_KEYDOWN)) << "typing goes on in the owner";
    EXPECT_EQ(-1, pList->GetCurSel()) << "no search with an owner";
    pList->SendMessage(WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(0, pList->GetCurSel()) << "Down moves the list's selection";
    for (UINT key : {VK_UP, VK_NEXT, VK_PRIOR, VK_DELETE, VK_BACK}) pList->SendMessage(WM_KEYDOWN, key, 1);
    EXPECT_EQ(2, rec.Count(WM_KEYDOWN)) << "the list's own keys stay with it";
    pList->SendMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    FlushEvents();
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(::FindWindowW(L"QelPPopupMenu", NULL)));
}

// The parent's parent is a library dialog: it hooks the open list.
class RecordingDialog : public CQelPDialog {
public:
    CQelPPopupMenu* told = nullptr;
    void SetActiveMenu(CQelPPopupMenu* pMenu) override {
        told = pMenu;
        CQelPDialog::SetActiveMenu(pMenu);
    }
    using CQelPDialog::PreTranslateMessage;
};

TEST(DropDownList, TrackTellsTheDialogThatHoldsTheParent) {
    RecordingLookScope look;
    DialogTemplate t(L"host", 200, 100);
    t.Add(L"Edit", 1001, L"", WS_BORDER, 10, 10, 80, 14);
    RecordingDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    CWnd* pChild = dlg.GetDlgItem(1001);
    CQelPDropDownList* pList = OpenList(pChild, {L"x"});
    ASSERT_NE(nullptr, pList);
    EXPECT_EQ(pList, dlg.told);
    pList->DestroyWindow();
    dlg.DestroyWindow();
}

// In a dialog, Left, Home and End under an open list move the edit's caret
// once: the list hands them to the edit, and the dialog does not let the
// message loop deliver them again.
TEST(DropDownList, CaretKeysInADialogMoveTheEditsCaretOnce) {
    const struct {
        WPARAM key;
        DWORD from, caret;
    } cases[] = {{VK_LEFT, 4, 3}, {VK_HOME, 4, 0}, {VK_END, 2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        RecordingLookScope look;
        DialogTemplate t(L"host", 200, 100);
        t.Add(L"Edit", 1001, L"", WS_BORDER | ES_AUTOHSCROLL, 10, 10, 80, 14);
        RecordingDialog dlg;
        ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
        dlg.ShowWindow(SW_SHOW);
        CWnd* pEdit = dlg.GetDlgItem(1001);
        pEdit->SetWindowText(L"abcd");
        pEdit->SetFocus();
        pEdit->SendMessage(EM_SETSEL, c.from, c.from);
        CQelPDropDownList* pList = OpenList(pEdit, {L"abcd", L"abce"}, pEdit);
        ASSERT_NE(nullptr, pList);
        ASSERT_EQ(pEdit->GetSafeHwnd(), ::GetFocus());
        // The message loop: what the dialog does not take is dispatched.
        MSG msg = {pEdit->GetSafeHwnd(), WM_KEYDOWN, c.key, 1};
        if (!dlg.PreTranslateMessage(&msg)) ::DispatchMessageW(&msg);
        FlushEvents();
        DWORD start = 0, end = 0;
        pEdit->SendMessage(EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
        EXPECT_EQ(c.caret, start);
        EXPECT_EQ(c.caret, end);
        if (::IsWindow(pList->GetSafeHwnd())) pList->DestroyWindow();
        dlg.DestroyWindow();
    }
}

// A property page with one edit.
class EditPage : public CQelPPropertyPage {
public:
    EditPage() : tmpl_(L"page", 160, 90, WS_CHILD | DS_CONTROL) {
        tmpl_.Add(L"Edit", 1001, L"", WS_BORDER | WS_TABSTOP, 10, 10, 80, 14);
        ConstructIndirect(tmpl_.get(), L"page");
    }

private:
    DialogTemplate tmpl_;
};

// The parent's parent is a library property page: it hooks the open list,
// and a press outside the page closes the list.
TEST(DropDownList, TrackTellsThePropertyPageThatHoldsTheParentAndAPressOutsideCloses) {
    RecordingLookScope look;
    EditPage page;
    CQelPPropertySheet sheet(L"sheet");
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    CWnd* pEdit = page.GetDlgItem(1001);
    ASSERT_NE(nullptr, pEdit);
    CQelPDropDownList* pList = OpenList(pEdit, {L"x", L"y"});
    ASSERT_NE(nullptr, pList);
    const HWND hwndList = pList->GetSafeHwnd();
    EXPECT_EQ(&page.Impl, QelDlgMenuHookOwner);
    CRect rectSheet;
    sheet.GetWindowRect(&rectSheet);
    MOUSEHOOKSTRUCT outside = {{rectSheet.right + 300, rectSheet.bottom + 300}, NULL, HTNOWHERE, 0};
    CQelPDlgImpl::MenuMouseHookProc(HC_ACTION, WM_LBUTTONDOWN, (LPARAM)&outside);
    EXPECT_FALSE(::IsWindow(hwndList));
    if (::IsWindow(hwndList)) pList->DestroyWindow();
    sheet.DestroyWindow();
}

// The list opens without the menus' opening animation: its item bar is
// shown at once even while the menus slide open.
TEST(DropDownList, TheListOpensWithoutTheMenuAnimation) {
    RecordingLookScope look;
    const int saved = CQelPPopupMenu::m_nAnimationType;
    CQelPPopupMenu::m_nAnimationType = 2;
    DropDownHost host;
    CQelPDropDownList* pList = OpenList(&host.wnd, {L"a", L"b"});
    ASSERT_NE(nullptr, pList);
    EXPECT_NE(0u, pList->GetMenuBar()->GetStyle() & WS_VISIBLE);
    pList->DestroyWindow();
    CQelPPopupMenu::m_nAnimationType = saved;
}

TEST(DropDownList, ItemsAreDrawnInsetAndMeasuredWithTheScrollBarWidth) {
    CQelPDropDownList* pList = new CQelPDropDownList;
    CQelPToolbarMenuButton item((UINT)-200, NULL, -1, L"WWWW");
    item.SetRect(CRect(0, 0, 100, 20));
    DibCanvas canvas(100, 20, RGB(255, 255, 255));
    canvas.cdc().SetTextColor(RGB(0, 0, 0));
    canvas.cdc().SetBkMode(TRANSPARENT);
    EXPECT_TRUE(pList->OnDrawItem(&canvas.cdc(), &item, FALSE));
    int firstInk = -1;
    for (int x = 0; x < 100 && firstInk < 0; x++)
        for (int y = 0; y < 20; y++)
            if (canvas.Pixel(x, y) != RGB(255, 255, 255)) {
                firstInk = x;
                break;
            }
    EXPECT_GE(firstInk, 3) << "the text starts 3 pixels in";
    EXPECT_LE(firstInk, 5);
    CSize size;
    pList->OnGetItemSize(size, &canvas.cdc(), &item, 40, 18);
    EXPECT_EQ(CSize(40 + ::GetSystemMetrics(SM_CXVSCROLL), 18), size);
    delete pList;
}

TEST(DropDownList, AMaximumHeightCutsToWholeRowsAndScrolls) {
    RecordingLookScope look;
    DropDownHost host;
    CQelPDropDownList* pList = new CQelPDropDownList;
    for (int i = 0; i < 20; i++) {
        CString s;
        s.Format(L"item %d", i);
        pList->AddString(s);
    }
    pList->m_iMaxHeight = 100;
    ASSERT_TRUE(pList->Track(100, 100, &host.wnd));
    const int b = std::max(0, look.Look()->GetPopupMenuBorderSize());
    const int rh = pList->GetMenuBar()->GetRowHeight();
    const int a = 100 - 2 * b;
    CRect window;
    pList->GetWindowRect(&window);
    // The window holds the list and its drawn shadow.
    EXPECT_EQ(2 * b + a - a % rh + 2 + pList->GetShadowDepth(), window.Height());
    ASSERT_TRUE(pList->IsScrollable());
    CScrollBar* pScroll = pList->GetListScrollBar();
    ASSERT_NE(nullptr, pScroll);
    CRect bar;
    pList->GetMenuBar()->GetClientRect(&bar);
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    ::GetScrollInfo(pScroll->GetSafeHwnd(), SB_CTL, &si);
    const int nMax = (20 * rh - bar.Height()) / rh + 1;
    EXPECT_EQ(nMax, si.nMax);
    EXPECT_EQ(1u, si.nPage);
    EXPECT_EQ(bar.Height() / rh, pList->GetMenuBar()->m_iVisibleRows);

    pList->SetCurSel(19);
    EXPECT_EQ(19, pList->GetCurSel());
    EXPECT_EQ(nMax, pList->GetMenuBar()->m_iOffset) << "the first row clamps to nMax";
    EXPECT_EQ(nMax, pScroll->GetScrollPos());

    // The wheel: one row per 120 units, stopping at the ends.
    QelActivePopupMenu = pList;
    pList->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 240), MAKELPARAM(100, 100));
    EXPECT_EQ(nMax - 2, pList->GetMenuBar()->m_iOffset);
    pList->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-1200), MAKELPARAM(100, 100));
    EXPECT_EQ(nMax, pList->GetMenuBar()->m_iOffset);

    // The page keys move by the visible rows.
    pList->SetCurSel(0);
    pList->SendMessage(WM_KEYDOWN, VK_NEXT, 1);
    EXPECT_EQ(pList->GetMenuBar()->m_iVisibleRows, pList->GetCurSel());
    pList->SendMessage(WM_KEYDOWN, VK_PRIOR, 1);
    EXPECT_EQ(0, pList->GetCurSel());
    pList->DestroyWindow();
}

TEST(DropDownList, TheResizeBarChangesTheHeight) {
    RecordingLookScope look;
    DropDownHost host;
    CQelPDropDownList* pList = new CQelPDropDownList;
    for (int i = 0; i < 30; i++) pList->AddString(L"row");
    pList->m_iMaxHeight = 120;
    pList->EnableHeightResize(40);
    ASSERT_TRUE(pList->Track(100, 100, &host.wnd));
    CRect bar = pList->GetResizeBarRect();
    ASSERT_FALSE(bar.IsRectEmpty());
    CPoint pt = bar.CenterPoint();
    pList->ClientToScreen(&pt);
    EXPECT_EQ(HTBOTTOM, pList->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)));
    CRect before;
    pList->GetWindowRect(&before);
    // The loop reads the moves and the release that wait in the queue.
    CPoint move(bar.CenterPoint().x, bar.CenterPoint().y + 30);
    pList->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(move.x, move.y));
    pList->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(move.x, move.y));
    pList->SendMessage(WM_NCLBUTTONDOWN, HTBOTTOM, MAKELPARAM(pt.x, pt.y));
    CRect after;
    pList->GetWindowRect(&after);
    EXPECT_GT(after.Height(), before.Height());
    EXPECT_EQ(before.Width(), after.Width()) << "only the height changes";
    EXPECT_NE(pList->GetSafeHwnd(), ::GetCapture());
    // Never below the minimum.
    pList->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(move.x, -500));
    pList->PostMessage(WM_LBUTTONUP, 0, 0);
    pList->SendMessage(WM_NCLBUTTONDOWN, HTBOTTOM, MAKELPARAM(pt.x, pt.y));
    pList->GetWindowRect(&after);
    EXPECT_EQ(40 + bar.Height() + pList->GetShadowDepth(), after.Height());
    pList->DestroyWindow();
}

// ---- The edit's auto-complete list ------------------------------------------------------

struct AutoCompleteFixture {
    CompletingOwner owner;
    CQelPEdit edit;
    AutoCompleteFixture() {
        owner.CreateEx(0, AfxRegisterWndClass(0), L"owner", WS_POPUP | WS_VISIBLE, 50, 50, 300, 200, NULL, NULL);
        edit.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 150, 32),
                      &owner, 1001);
        owner.pEdit = &edit;
        edit.SetFocus();
    }
    ~AutoCompleteFixture() {
        edit.DestroyWindow();
        owner.DestroyWindow();
    }
    void Type(const wchar_t* text) {
        for (const wchar_t* p = text; *p; p++) edit.SendMessage(WM_CHAR, *p, 1);
    }
};

TEST(EditAutoComplete, TypingAsksTheOwnerAndOpensTheListBelowTheEdit) {
    RecordingLookScope look;
    AutoCompleteFixture f;
    f.Type(L"a");
    EXPECT_EQ(1, f.owner.asked);
    CQelPEditDropDownList* pList = f.edit.GetDropDownList();
    ASSERT_NE(nullptr, pList);
    EXPECT_EQ(2, pList->GetCount());
    EXPECT_EQ(15 * g_QelGlobalData.nTextHeightHorz, pList->m_iMaxHeight);
    CRect edit, list;
    f.edit.GetWindowRect(&edit);
    pList->GetWindowRect(&list);
    EXPECT_EQ(edit.left, list.left);
    EXPECT_EQ(edit.bottom, list.top);
    HWND first = pList->GetSafeHwnd();

    f.Type(L"p");
    EXPECT_EQ(first, f.edit.GetDropDownList()->GetSafeHwnd()) << "the same list stays open";
    f.Type(L"r");
    ASSERT_NE(nullptr, f.edit.GetDropDownList());
    EXPECT_EQ(1, f.edit.GetDropDownList()->GetCount()) << "another list";
    f.edit.SetWindowText(L"");
    EXPECT_EQ(nullptr, f.edit.GetDropDownList()) << "an empty text closes it";
    f.Type(L"x");
    EXPECT_EQ(nullptr, f.edit.GetDropDownList()) << "no entries, no list";
}

TEST(EditAutoComplete, ChoosingWritesTheItemWithoutAskingAgain) {
    RecordingLookScope look;
    AutoCompleteFixture f;
    f.Type(L"ap");
    CQelPEditDropDownList* pList = f.edit.GetDropDownList();
    ASSERT_NE(nullptr, pList);
    const int asked = f.owner.asked;
    pList->SendMessage(WM_KEYDOWN, VK_DOWN, 1);
    pList->SendMessage(WM_KEYDOWN, VK_DOWN, 1);
    pList->SendMessage(WM_KEYDOWN, VK_RETURN, 1);
    FlushEvents();
    CString text;
    f.edit.GetWindowText(text);
    EXPECT_EQ(CString(L"apricot"), text);
    EXPECT_EQ(asked, f.owner.asked) << "the list's own update asks nothing";
    EXPECT_EQ(nullptr, f.edit.GetDropDownList());
    DWORD start = 0, end = 0;
    f.edit.SendMessage(EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ(7u, start) << "the caret stands at the end";
    EXPECT_EQ(7u, end);
}

TEST(EditAutoComplete, ArrowsStayWithTheOpenListAndDownOpensIt) {
    RecordingLookScope look;
    AutoCompleteFixture f;
    f.edit.SetWindowText(L"b");
    EXPECT_NE(nullptr, f.edit.GetDropDownList());
    f.edit.CloseDropDownList();
    f.edit.SendMessage(WM_KEYDOWN, VK_DOWN, 1);
    ASSERT_NE(nullptr, f.edit.GetDropDownList()) << "Down asks for the list";
    EXPECT_EQ(1, f.edit.GetDropDownList()->GetCount());
    // In every browse mode; the key's own handling follows, which notes its
    // code (0x28, a printable character code) as printable.
    f.edit.CloseDropDownList();
    f.edit.SetBrowseMode(CQelPEdit::BrowseMode_File);
    f.edit.m_bDefaultPrintableKey = FALSE;
    f.edit.SendMessage(WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_NE(nullptr, f.edit.GetDropDownList()) << "a file edit opens the list too";
    EXPECT_TRUE(f.edit.m_bDefaultPrintableKey);
}

TEST(EditAutoComplete, FocusLossTakesTheSelectedEntry) {
    RecordingLookScope look;
    AutoCompleteFixture f;
    f.Type(L"a");
    CQelPEditDropDownList* pList = f.edit.GetDropDownList();
    ASSERT_NE(nullptr, pList);
    pList->SetCurSel(1);
    f.edit.SendMessage(WM_KILLFOCUS, 0);
    CString text;
    f.edit.GetWindowText(text);
    EXPECT_EQ(CString(L"apricot"), text);
    EXPECT_EQ(nullptr, f.edit.GetDropDownList());
}
