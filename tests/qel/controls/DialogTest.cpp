// The library dialog as the console uses it: themed drawing switched on in the
// constructor, a modal main dialog with caption buttons, pages created as
// child dialogs, a parentless modeless dialog that OK hides, members bound by
// DDX_Control, a caption text set from a worker thread, the About item of the
// system menu, and the close button ending in the dialog's own WM_CLOSE.
#include <afxwin.h>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "CQelPDialog.h"
#include "CQelPFrameCaptionButton.h"
#include "CQelPStatic.h"
#include "DialogTemplate.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

const UINT kAboutCommand = 0x10;  // the console's About item (IDM_ABOUTBOX)

struct OwnerDrawnDialogLook : RecordingLookScope {
    OwnerDrawnDialogLook() {
        Set(QelVMSlot_IsOwnerDrawnFrame, TRUE);
        Set<CSize>(QelVMSlot_GetNcButtonSize, CSize(20, 16));
    }
};

// The main dialog's pattern: template 102, themed in the constructor, the
// About item appended to the system menu after the base initialisation.
class MainLikeDlg : public CQelPDialog {
public:
    MainLikeDlg() : CQelPDialog(102) { EnableThemedDrawing(TRUE, TRUE); }
    BOOL themedBeforeWindow = FALSE;
    std::vector<UINT> hits;
    BOOL borderLeft = TRUE;
    BOOL labelThemed = FALSE;
    BOOL listUnthemed = FALSE;
    BOOL aboutInMenu = FALSE;
    int aboutCommands = 0;
    UINT sysMenuHit = 0;

protected:
    BOOL OnInitDialog() override {
        CQelPDialog::OnInitDialog();
        ::AppendMenuW(::GetSystemMenu(m_hWnd, FALSE), MF_STRING, kAboutCommand, L"About");
        for (POSITION pos = Impl.CaptionButtons.GetHeadPosition(); pos;)
            hits.push_back(((CQelPFrameCaptionButton*)Impl.CaptionButtons.GetNext(pos))->GetHit());
        borderLeft = (GetStyle() & WS_BORDER) != 0;
        labelThemed = DYNAMIC_DOWNCAST(CQelPStatic, CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, 1001))) != NULL;
        listUnthemed = CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, 1004)) == NULL;
        PostMessage(WM_APP);
        return TRUE;
    }
    afx_msg LRESULT OnScript(WPARAM, LPARAM) {
        // After the theming: the About item is still in the system menu and
        // its command still reaches the dialog.
        aboutInMenu = ::GetMenuState(::GetSystemMenu(m_hWnd, FALSE), kAboutCommand, MF_BYCOMMAND) != (UINT)-1;
        SendMessage(WM_SYSCOMMAND, kAboutCommand);
        CRect caption = Impl.GetCaptionRect();
        CPoint pt(caption.left + 2, caption.CenterPoint().y);
        ClientToScreen(&pt);
        sysMenuHit = Impl.OnNcHitTest(pt);
        PostMessage(WM_COMMAND, IDCANCEL);
        return 0;
    }
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam) {
        if ((nID & 0xFFF0) == kAboutCommand) {
            aboutCommands++;
            return;
        }
        CQelPDialog::OnSysCommand(nID, lParam);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(MainLikeDlg, CQelPDialog)
    ON_MESSAGE(WM_APP, &MainLikeDlg::OnScript)
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

TEST(LibraryDialog, MainDialogPatternRunsModallyWithItsCaptionButtonsAndAboutItem) {
    OwnerDrawnDialogLook look;
    MainLikeDlg dlg;
    EXPECT_TRUE(dlg.Impl.ThemedDrawing);
    EXPECT_TRUE(dlg.Impl.ThemedCaption);
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ((std::vector<UINT>{19, 27}), dlg.hits);
    EXPECT_FALSE(dlg.borderLeft);
    EXPECT_TRUE(dlg.labelThemed);
    EXPECT_TRUE(dlg.listUnthemed);
    EXPECT_TRUE(dlg.aboutInMenu);
    EXPECT_EQ(1, dlg.aboutCommands);
    EXPECT_EQ((UINT)HTSYSMENU, dlg.sysMenuHit);
}

class PageDlg : public CQelPDialog {
public:
    PageDlg() : CQelPDialog(132) { EnableThemedDrawing(TRUE, TRUE); }
};

TEST(LibraryDialog, APageIsAThemedChildWithoutCaptionButtons) {
    OwnerDrawnDialogLook look;
    TestWindow host{0, true};
    PageDlg page;
    ASSERT_TRUE(page.Create(132, CWnd::FromHandle(host.Hwnd())));
    EXPECT_NE(0u, page.GetStyle() & WS_CHILD);
    EXPECT_TRUE(page.Impl.CaptionButtons.IsEmpty());
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CQelPStatic, CWnd::FromHandlePermanent(::GetDlgItem(page, 1041))) != NULL);
    page.DestroyWindow();
}

class UpdateLikeDlg : public CQelPDialog {
public:
    UpdateLikeDlg() : CQelPDialog(146) { EnableThemedDrawing(TRUE, TRUE); }
    void Ok() { OnOK(); }
};

TEST(LibraryDialog, AParentlessModelessDialogIsHiddenByOk) {
    OwnerDrawnDialogLook look;
    UpdateLikeDlg dlg;
    ASSERT_TRUE(dlg.Create(146, NULL));
    dlg.ShowWindow(SW_SHOWNOACTIVATE);
    dlg.Ok();
    FlushEvents();
    EXPECT_TRUE(::IsWindow(dlg.GetSafeHwnd()));
    EXPECT_FALSE(dlg.IsWindowVisible());
    dlg.DestroyWindow();
}

// A list bound by DDX_Control that counts the visual-manager mode it is told.
class BoundList : public CWnd {
public:
    int modes = 0;
    WPARAM lastMode = 0;
    LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
        if (msg == QelM_ONSETCONTROLVMMODE) {
            modes++;
            lastMode = w;
        }
        return CWnd::WindowProc(msg, w, l);
    }
};

class BoundDlg : public CQelPDialog {
public:
    BoundDlg() { EnableThemedDrawing(TRUE, TRUE); }
    CStatic label;
    BoundList list;
    void DoDataExchange(CDataExchange* pDX) override {
        CQelPDialog::DoDataExchange(pDX);
        DDX_Control(pDX, 1, label);
        DDX_Control(pDX, 2, list);
    }
};

TEST(LibraryDialog, MembersBoundByDdxKeepTheirObjectsAndAreToldTheMode) {
    RecordingLookScope look;
    DialogTemplate t(L"bound", 200, 100);
    t.Add(L"Static", 1, L"label", SS_LEFT, 5, 5, 60, 10);
    t.Add(L"SysListView32", 2, L"", LVS_REPORT, 5, 20, 100, 50);
    t.Add(L"Static", 3, L"other", SS_LEFT, 120, 5, 60, 10);
    BoundDlg dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    EXPECT_EQ(&dlg.label, CWnd::FromHandlePermanent(::GetDlgItem(dlg, 1)));
    EXPECT_EQ(&dlg.list, CWnd::FromHandlePermanent(::GetDlgItem(dlg, 2)));
    EXPECT_EQ(1, dlg.list.modes);
    EXPECT_EQ((WPARAM)TRUE, dlg.list.lastMode);
    EXPECT_TRUE(DYNAMIC_DOWNCAST(CQelPStatic, CWnd::FromHandlePermanent(::GetDlgItem(dlg, 3))) != NULL);
    dlg.DestroyWindow();
}

TEST(LibraryDialog, ACaptionTextSetFromAWorkerThreadRedrawsTheOwnerDrawnCaption) {
    OwnerDrawnDialogLook look;
    TestWindow host{0, true};
    DialogTemplate t(L"status", 150, 60, DS_CONTROL | WS_CHILD | WS_VISIBLE | WS_CAPTION);
    CQelPDialog dlg;
    dlg.EnableThemedDrawing(TRUE, TRUE);
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), CWnd::FromHandle(host.Hwnd())));
    FlushEvents();
    look.ClearLog();
    std::atomic<bool> done{false};
    HWND hwnd = dlg.GetSafeHwnd();
    std::thread worker([&] {
        SetWindowTextW(hwnd, L"running");
        done = true;
    });
    EXPECT_TRUE(PumpUntil([&] { return done.load(); }));
    worker.join();
    FlushEvents();
    CString text;
    dlg.GetWindowText(text);
    EXPECT_EQ(CString(L"running"), text);
    EXPECT_GE(look.Count(QelVMSlot_OnNcPaint), 1) << "the caption is painted by the look again";
    dlg.DestroyWindow();
}

class ClosingDlg : public CQelPDialog {
public:
    int closes = 0;
    ClosingDlg() { EnableThemedDrawing(TRUE, TRUE); }

protected:
    afx_msg void OnClose() { closes++; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ClosingDlg, CQelPDialog)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

TEST(LibraryDialog, TheCloseButtonEndsInTheDialogsOwnCloseHandler) {
    OwnerDrawnDialogLook look;
    DialogTemplate t(L"close", 150, 60, DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    ClosingDlg dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    CQelPFrameCaptionButton* close = dlg.Impl.FindCaptionButton(19);
    ASSERT_NE(nullptr, close);
    CRect rectWindow;
    dlg.GetWindowRect(&rectWindow);
    dlg.Impl.TrackCaptionButtons(close->GetRect().CenterPoint() + rectWindow.TopLeft());
    dlg.Impl.OnLButtonDown(CPoint(0, 0));
    dlg.Impl.OnLButtonUp(CPoint(-50, -50));
    FlushEvents();
    EXPECT_EQ(1, dlg.closes);
    EXPECT_TRUE(::IsWindow(dlg.GetSafeHwnd()));
    dlg.DestroyWindow();
}

}  // namespace
