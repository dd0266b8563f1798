// The library dialog's own parts: an expandable dialog, and a dialog shown as
// the drop-down popup of a library control, which reports its result to that
// control exactly once.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPDialog.h"
#include "DialogTemplate.h"
#include "RecordingVisualManager.h"

namespace {

class ExpandDlg : public CQelPDialog {
public:
    int before = 0, after = 0;
    void OnBeforeExpand() override { before++; }
    void OnAfterExpand() override { after++; }
    BOOL Command(WPARAM w, LPARAM l) { return OnCommand(w, l); }
};

struct Expandable {
    DialogTemplate t{L"expand", 200, 150};
    ExpandDlg dlg;
    HWND button = NULL, extra = NULL;
    Expandable() {
        t.Add(L"Button", 10, L"More", BS_PUSHBUTTON, 5, 5, 50, 14);
        t.Add(L"Edit", 11, L"", WS_BORDER | WS_TABSTOP, 5, 100, 80, 14);
        EXPECT_TRUE(dlg.CreateIndirect(t.get(), NULL));
        button = ::GetDlgItem(dlg, 10);
        extra = ::GetDlgItem(dlg, 11);
        dlg.ExpandButton = button;
        dlg.ExpandWindows.AddTail(extra);
        dlg.ExpandHeight = 40;
        dlg.CollapsedCaption = L"More";
        dlg.ExpandedCaption = L"Less";
    }
    ~Expandable() {
        if (dlg.GetSafeHwnd()) dlg.DestroyWindow();
    }
    int Height() {
        CRect r;
        dlg.GetWindowRect(&r);
        return r.Height();
    }
};

TEST(DialogExpand, CollapsingHidesTheListedWindowsAndMovesTheFocusFirst) {
    RecordingLookScope look;
    Expandable e;
    int h = e.Height();
    EXPECT_TRUE(e.dlg.Expand(TRUE));
    EXPECT_EQ(h, e.Height()) << "already expanded: nothing changes";
    EXPECT_EQ(0, e.dlg.before);

    ::SetFocus(e.extra);
    bool focusable = ::GetFocus() == e.extra;
    EXPECT_TRUE(e.dlg.Expand(FALSE));
    EXPECT_EQ(h - 40, e.Height());
    EXPECT_FALSE(::GetWindowLong(e.extra, GWL_STYLE) & WS_VISIBLE);
    if (focusable) {
        EXPECT_EQ(e.button, ::GetFocus());
    }
    EXPECT_EQ(BST_UNCHECKED, (int)::SendMessageW(e.button, BM_GETCHECK, 0, 0));
    wchar_t text[16] = {};
    ::GetWindowTextW(e.button, text, 16);
    EXPECT_STREQ(L"More", text);
    EXPECT_EQ(1, e.dlg.before);
    EXPECT_EQ(1, e.dlg.after);

    // The expand button's click expands again.
    EXPECT_TRUE(e.dlg.Command(MAKEWPARAM(10, BN_CLICKED), (LPARAM)e.button));
    EXPECT_TRUE(e.dlg.IsExpanded);
    EXPECT_EQ(h, e.Height());
    EXPECT_TRUE(::GetWindowLong(e.extra, GWL_STYLE) & WS_VISIBLE);
    ::GetWindowTextW(e.button, text, 16);
    EXPECT_STREQ(L"Less", text);
}

TEST(DialogExpand, ADialogThatIsNotExpandableRefuses) {
    RecordingLookScope look;
    Expandable e;
    e.dlg.ExpandHeight = 0;
    EXPECT_FALSE(e.dlg.Expand(FALSE));
    e.dlg.ExpandHeight = 40;
    e.dlg.ExpandWindows.RemoveAll();
    EXPECT_FALSE(e.dlg.Expand(FALSE));
}

// The control side of a popup dialog, recording what it is told.
struct PopupRecord {
    std::vector<BOOL> closes;
    int deleted = 0;
};
class RecordingPopupOwner : public CQelPClosePopupDialogImpl {
public:
    explicit RecordingPopupOwner(PopupRecord* r) : rec(r) {}
    ~RecordingPopupOwner() override { rec->deleted++; }
    void ClosePopup(LPCTSTR, BOOL ok, LPARAM) override { rec->closes.push_back(ok); }
    void OnPopupDestroyed() override {}
    CWnd* GetParentRect(RECT*) override { return NULL; }
    void GetParentText(CString&) override {}
    void SetParentText(LPCTSTR) override {}
    PopupRecord* rec;
};

class PopupDlg : public CQelPDialog {
public:
    void Ok() { OnOK(); }
    void Cancel() { OnCancel(); }
};

TEST(DialogPopup, OkAndCancelReportToTheControlOnceAndDestroyReportsCancelOtherwise) {
    RecordingLookScope look;
    DialogTemplate t(L"popup", 100, 60);
    const struct {
        int action;  // 0 OK twice, 1 Cancel, 2 nothing before the window goes
        std::vector<BOOL> closes;
    } cases[] = {{0, {TRUE}}, {1, {FALSE}}, {2, {FALSE}}};
    for (const auto& c : cases) {
        PopupRecord rec;
        PopupDlg dlg;
        dlg.PopupOwner = new RecordingPopupOwner(&rec);
        ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
        if (c.action == 0) {
            dlg.Ok();
            dlg.Ok();
        } else if (c.action == 1) {
            dlg.Cancel();
        }
        EXPECT_TRUE(::IsWindow(dlg.GetSafeHwnd())) << "the control closes its popup itself";
        dlg.DestroyWindow();
        EXPECT_EQ(c.closes, rec.closes) << "action " << c.action;
        EXPECT_EQ(1, rec.deleted);
        EXPECT_EQ(nullptr, dlg.PopupOwner);
    }
}

}  // namespace

namespace {

class LayoutCountingDlg : public CQelPDialog {
public:
    int layouts = 0;
    void AdjustControlsLayout() override {
        layouts++;
        CQelPDialog::AdjustControlsLayout();
    }
};

TEST(DialogSize, EverySizeLaysOutAndTheMaximizedStateIsRemembered) {
    RecordingLookScope look;
    DialogTemplate t(L"size", 100, 60);
    LayoutCountingDlg dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    int before = dlg.layouts;
    const struct {
        UINT type;
        BOOL maximized;
    } steps[] = {{SIZE_RESTORED, FALSE}, {SIZE_MAXIMIZED, TRUE}, {SIZE_RESTORED, FALSE}, {SIZE_MINIMIZED, FALSE}};
    for (const auto& s : steps) {
        dlg.SendMessage(WM_SIZE, s.type, MAKELPARAM(100, 60));
        EXPECT_EQ(s.maximized, dlg.WasMaximized) << "size type " << s.type;
    }
    EXPECT_EQ(before + 4, dlg.layouts);
    dlg.DestroyWindow();
}

TEST(DialogColours, ABackgroundColourMakesTheDialogAnswerStaticColours) {
    RecordingLookScope look;
    DialogTemplate t(L"colours", 100, 60);
    t.Add(L"Static", 1, L"s", SS_LEFT, 5, 5, 60, 10);
    CQelPDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    HDC dc = CreateCompatibleDC(NULL);
    HWND label = ::GetDlgItem(dlg, 1);
    LRESULT plain = dlg.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)dc, (LPARAM)label);
    EXPECT_NE((LRESULT)GetStockObject(NULL_BRUSH), plain) << "no colour, no theming: the system's answer";
    dlg.SetBackgroundColor(RGB(10, 20, 30), FALSE);
    EXPECT_EQ((LRESULT)GetStockObject(NULL_BRUSH), dlg.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)dc, (LPARAM)label));
    DeleteDC(dc);
    dlg.DestroyWindow();
}

}  // namespace
