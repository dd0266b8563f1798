// The desktop-alert window built and shown: placement on the work area, at a
// tail point or over its owner, the cut of oversized content, the caption
// buttons, a failing build, the options menu, a new text, and the content
// dialog's text, rounded corners and the focus.
#include <windows.h>

#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupDlg.h"
#include "CQelPPopupWindow.h"
#include "CQelPShadowWnd.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "qel/QelDialogResources.h"

namespace {

// Receives the popup's close notifications and its posted commands.
class ShowOwner : public CWnd {
public:
    int closes = 0;
    std::vector<WPARAM> commands;
    explicit ShowOwner(CRect rect = CRect(100, 100, 500, 400)) {
        CreateEx(0, AfxRegisterWndClass(0), L"owner", WS_POPUP, rect, NULL, 0);
    }
    ~ShowOwner() override {
        if (GetSafeHwnd()) DestroyWindow();
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == QelM_ON_CLOSEPOPUPWINDOW) {
            closes++;
            return 0;
        }
        if (message == WM_COMMAND) {
            commands.push_back(wParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class ShownPopup : public CQelPPopupWindow {
public:
    static int deleted;
    ~ShownPopup() override { deleted++; }
};
int ShownPopup::deleted = 0;

CRect WorkArea() {
    CRect rect;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rect, 0);
    return rect;
}

QelPopupWndParams Text(LPCWSTR text) {
    QelPopupWndParams params;
    params.strText = text;
    return params;
}

CRect WindowRect(CWnd* pWnd) {
    CRect rect;
    pWnd->GetWindowRect(rect);
    return rect;
}

// A content dialog whose extra size a test chooses, and that can refuse.
class SizedDlg : public CQelPPopupDlg {
    DECLARE_DYNCREATE(SizedDlg)
public:
    static CSize extra;
    static BOOL empty;
    CSize GetExtraSize() override { return extra; }
    BOOL IsEmpty() override { return empty; }
};
IMPLEMENT_DYNCREATE(SizedDlg, CQelPPopupDlg)
CSize SizedDlg::extra(0, 0);
BOOL SizedDlg::empty = FALSE;

}  // namespace

TEST(PopupWindowShow, BottomRightOfTheWorkAreaAndOneCloseNotice) {
    ShowOwner owner;
    int deletedBefore = ShownPopup::deleted;
    ShownPopup* p = new ShownPopup;
    QelPopupWndParams params = Text(L"Hello");
    ASSERT_TRUE(p->ShowWithParams(&owner, &params, NULL, CPoint(-1, -1)));
    HWND hwnd = p->GetSafeHwnd();
    CRect work = WorkArea();
    CRect rect = WindowRect(p);
    EXPECT_EQ(CPoint(work.right - p->m_nFullWidth, work.bottom - p->m_nFullHeight), rect.TopLeft());
    EXPECT_EQ(CSize(p->m_nFullWidth, p->m_nFullHeight), rect.Size());
    EXPECT_TRUE(::IsWindowVisible(hwnd));
    EXPECT_TRUE(::GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(::GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    // The content dialog sits under the caption band, the size of its content.
    CQelPPopupDlg* pDlg = p->GetContentDialog();
    ASSERT_NE(nullptr, pDlg);
    CRect rectDlg = WindowRect(pDlg);
    rect.DeflateRect(1, 1);
    EXPECT_EQ(rect.left, rectDlg.left);
    EXPECT_EQ(rect.top + p->GetCaptionHeight(), rectDlg.top);
    // The thin caption's buttons sit on the dialog, right of the content.
    EXPECT_EQ(CSize(p->m_nFullWidth - 2, p->m_nFullHeight - 2 - p->GetCaptionHeight()), rectDlg.Size());
    EXPECT_EQ(pDlg->GetOptimalSize().cy, rectDlg.Height());
    EXPECT_GT(rectDlg.Width(), pDlg->GetOptimalSize().cx);
    EXPECT_EQ(pDlg->GetSafeHwnd(), ::GetParent(p->m_btnClose.GetSafeHwnd()));
    EXPECT_EQ(L"Hello", [&] {
        CString s;
        pDlg->m_wndText.GetWindowText(s);
        return s;
    }());
    ::SendMessageW(hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(1, owner.closes);
    EXPECT_EQ(deletedBefore + 1, ShownPopup::deleted);
}

TEST(PopupWindowShow, CentredOverItsOwner) {
    CRect work = WorkArea();
    CRect ownerRect(work.left + 50, work.top + 40, work.left + 650, work.top + 440);
    ShowOwner owner(ownerRect);
    CQelPPopupWindow* p = new CQelPPopupWindow;
    QelPopupWndParams params = Text(L"Centred");
    ASSERT_TRUE(p->ShowWithParams(&owner, &params, NULL, CPoint(-2, -2)));
    CRect rect = WindowRect(p);
    EXPECT_EQ(ownerRect.left + (ownerRect.Width() - p->m_nFullWidth) / 2, rect.left);
    EXPECT_EQ(ownerRect.top + (ownerRect.Height() - p->m_nFullHeight) / 2, rect.top);
    p->SendMessage(WM_CLOSE);
}

TEST(PopupWindowShow, ATailBringsItsTipToThePointInsideTheWorkArea) {
    CRect work = WorkArea();
    const struct {
        int tail;
        CPoint pt;
    } cases[] = {
        {QelPopupTail_TopCenter, CPoint(work.CenterPoint().x, work.top + 100)},
        {QelPopupTail_BottomLeft, CPoint(work.left + 200, work.bottom - 50)},
        {QelPopupTail_Left, CPoint(work.left + 30, work.CenterPoint().y)},
        // Too near the right edge: held inside the work area.
        {QelPopupTail_TopLeft, CPoint(work.right - 5, work.top + 100)},
    };
    for (const auto& c : cases) {
        ShowOwner owner;
        CQelPPopupWindow* p = new CQelPPopupWindow;
        p->SetTail(c.tail, 12, 3);
        QelPopupWndParams params = Text(L"Tip text");
        ASSERT_TRUE(p->ShowWithParams(&owner, &params, NULL, c.pt));
        CPoint expected = c.pt;
        p->AdjustPositionForTail(expected, 3);
        expected.x = std::max<int>(work.left, std::min<int>(expected.x, work.right - p->m_nFullWidth));
        expected.y = std::max<int>(work.top, std::min<int>(expected.y, work.bottom - p->m_nFullHeight));
        EXPECT_EQ(expected, WindowRect(p).TopLeft()) << "tail " << c.tail;
        HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
        EXPECT_NE(ERROR, ::GetWindowRgn(p->GetSafeHwnd(), hRgn)) << "tail " << c.tail;
        ::DeleteObject(hRgn);
        p->SendMessage(WM_CLOSE);
    }
}

TEST(PopupWindowShow, OversizedContentIsCutToTheWorkArea) {
    ShowOwner owner;
    SizedDlg::extra = CSize(6000, 5000);
    CQelPPopupWindow* p = new CQelPPopupWindow;
    p->SetTail(QelPopupTail_TopCenter, 10, 0);
    ASSERT_TRUE(p->ShowWithDialog(&owner, IDD_QELP_POPUP_DIALOG, NULL, CPoint(-1, -1), RUNTIME_CLASS(SizedDlg)));
    SizedDlg::extra = CSize(0, 0);
    CRect work = WorkArea();
    const int c = p->GetCaptionHeight() + p->GetTailSize();
    EXPECT_EQ(work.Width(), p->m_nFullWidth);
    EXPECT_EQ(work.Height(), p->m_nFullHeight);
    CRect rectDlg = WindowRect(p->GetContentDialog());
    EXPECT_EQ(CSize(work.Width() - 2, work.Height() - c - 2), rectDlg.Size());
    p->SendMessage(WM_CLOSE);
}

TEST(PopupWindowShow, CaptionButtonsTheirGlyphsAndWhereTheySit) {
    const struct {
        BOOL small;
        int autoClose;
        BOOL options;
        BOOL pin;
    } cases[] = {
        {FALSE, 3000, TRUE, TRUE},  // full caption: in the caption
        {TRUE, 3000, TRUE, TRUE},   // thin caption: too low, on the dialog
        {FALSE, 0, FALSE, FALSE},   // no auto-close: no Pin button
    };
    for (const auto& c : cases) {
        ShowOwner owner;
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, 101, L"One");
        CQelPPopupWindow* p = new CQelPPopupWindow;
        p->SmallCaption = c.small;
        p->AutoCloseTime = c.autoClose;
        p->HasPinButton = TRUE;
        QelPopupWndParams params = Text(L"Buttons");
        ASSERT_TRUE(p->ShowWithParams(&owner, &params, c.options ? menu.GetSafeHmenu() : NULL, CPoint(-1, -1)));
        CSize glyph = CQelPMenuImages::Size();
        int bh = g_QelGlobalUtils.ScaleSizeByDPI(6, 6).cy + glyph.cy;
        BOOL inCaption = bh + 2 <= p->GetCaptionHeight();
        EXPECT_EQ(!c.small, inCaption);
        CWnd* pParent = inCaption ? static_cast<CWnd*>(p) : p->GetContentDialog();
        ASSERT_NE(nullptr, p->m_btnClose.GetSafeHwnd());
        EXPECT_EQ(pParent->GetSafeHwnd(), ::GetParent(p->m_btnClose.GetSafeHwnd()));
        EXPECT_EQ(5, p->m_btnClose.m_nMenuGlyph);
        EXPECT_EQ(c.pin, p->m_btnPin.GetSafeHwnd() != NULL);
        EXPECT_EQ(c.options, p->m_btnOptions.GetSafeHwnd() != NULL);
        if (c.pin) {
            EXPECT_EQ(15, p->m_btnPin.m_nMenuGlyph);
        }
        if (c.options) {
            EXPECT_EQ(13, p->m_btnOptions.m_nMenuGlyph);
        }
        EXPECT_EQ(inCaption, p->m_btnClose.m_bIsCaptionButton);
        CRect rectClose;
        p->m_btnClose.GetWindowRect(rectClose);
        pParent->ScreenToClient(rectClose);
        if (!inCaption) {
            EXPECT_EQ(g_QelGlobalUtils.ScaleByDPI(2), rectClose.top);
        }
        if (c.pin) {
            // The next button lies one button width and a pixel further left.
            CRect rectPin;
            p->m_btnPin.GetWindowRect(rectPin);
            pParent->ScreenToClient(rectPin);
            EXPECT_EQ(rectClose.left - 1, rectPin.right);
        }
        p->SendMessage(WM_CLOSE);
    }
}

// A left tail widens the window on the left: the buttons in the caption move
// right with the body, while buttons on the content dialog keep to the
// dialog's own right edge (the dialog already stands right of the tail).
TEST(PopupWindowShow, ALeftTailShiftsOnlyTheButtonsInTheCaption) {
    for (BOOL small : {FALSE, TRUE}) {
        ShowOwner owner;
        CQelPPopupWindow* p = new CQelPPopupWindow;
        p->SmallCaption = small;
        p->SetTail(QelPopupTail_Left, 10, 0);
        QelPopupWndParams params = Text(L"Tail on the left");
        const CRect work = WorkArea();
        ASSERT_TRUE(p->ShowWithParams(&owner, &params, NULL, CPoint(work.left + 30, work.CenterPoint().y)));
        const int t = p->GetTailSize();
        ASSERT_EQ(10, t);
        const int cw = WindowRect(p->GetContentDialog()).Width();
        const int margin = g_QelGlobalUtils.ScaleByDPI(2);
        CWnd* pParent = small ? static_cast<CWnd*>(p->GetContentDialog()) : static_cast<CWnd*>(p);
        ASSERT_EQ(pParent->GetSafeHwnd(), ::GetParent(p->m_btnClose.GetSafeHwnd())) << small;
        CRect rectClose = WindowRect(&p->m_btnClose);
        pParent->ScreenToClient(rectClose);
        EXPECT_EQ(small ? cw - margin : cw + t - margin, rectClose.right)
            << (small ? "on the dialog" : "in the caption");
        p->SendMessage(WM_CLOSE);
    }
}

// A build that fails destroys the half-built window and leaves the object to
// the caller: a hidden top-most window would otherwise stay behind, whose
// object never deletes itself (it does so only when its window goes).
TEST(PopupWindowShow, AFailedBuildLeavesNoWindowAndTheCallerDeletes) {
    ShowOwner owner;
    int deletedBefore = ShownPopup::deleted;
    const struct {
        UINT id;
        BOOL empty;
    } cases[] = {{4242, FALSE}, {IDD_QELP_POPUP_DIALOG, TRUE}};
    for (const auto& c : cases) {
        SizedDlg::empty = c.empty;
        ShownPopup* p = new ShownPopup;
        EXPECT_FALSE(p->ShowWithDialog(&owner, c.id, NULL, CPoint(-1, -1), RUNTIME_CLASS(SizedDlg)));
        SizedDlg::empty = FALSE;
        EXPECT_EQ(nullptr, p->GetSafeHwnd()) << "no hidden window stays";
        EXPECT_FALSE(p->m_bCreating);
        EXPECT_EQ(deletedBefore, ShownPopup::deleted) << "the object is the caller's";
        delete p;
        deletedBefore++;
    }
    EXPECT_EQ(0, owner.closes);
    // A class that is no content dialog cannot be made.
    CQelPPopupWindow popup;
    EXPECT_FALSE(popup.ShowWithDialog(&owner, IDD_QELP_POPUP_DIALOG, NULL, CPoint(-1, -1), RUNTIME_CLASS(CWnd)));
}

TEST(PopupWindowShow, MeasuresItsTemplate) {
    CQelPPopupWindow popup;
    EXPECT_EQ(CSize(0, 0), popup.MeasureDialogTemplate());
    popup.m_uiDlgResID = IDD_QELP_POPUP_DIALOG;
    CSize size = popup.MeasureDialogTemplate();
    LONG units = ::GetDialogBaseUnits();
    // 316 x 169 dialog units: several hundred by a few hundred pixels.
    EXPECT_NEAR(::MulDiv(316, LOWORD(units), 4), size.cx, 316 / 2);
    EXPECT_GT(size.cx, size.cy);
    popup.m_uiDlgResID = 4242;
    EXPECT_EQ(CSize(0, 0), popup.MeasureDialogTemplate());
}

namespace {
// Chooses from (or dismisses) the system menu that opens on this thread.
int menuKeys = 0;  // 1: choose the first item, 2: dismiss
void CALLBACK AnswerMenu(HWND, UINT, UINT_PTR id, DWORD) {
    HWND hMenu = ::FindWindowW(L"#32768", NULL);
    if (hMenu == NULL) return;
    ::KillTimer(NULL, id);
    if (menuKeys == 1) {
        ::PostMessageW(hMenu, WM_KEYDOWN, VK_DOWN, 0);
        ::PostMessageW(hMenu, WM_KEYDOWN, VK_RETURN, 0);
    } else {
        ::PostMessageW(hMenu, WM_KEYDOWN, VK_ESCAPE, 0);
    }
}
}  // namespace

TEST(PopupWindowShow, AnOptionsCommandIsPostedToTheOwnerAndADismissedMenuPostsNothing) {
    for (int keys : {1, 2}) {
        ShowOwner owner;
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, 1234, L"Settings");
        CQelPPopupWindow* p = new CQelPPopupWindow;
        p->AutoCloseTime = 0;
        QelPopupWndParams params = Text(L"Options");
        ASSERT_TRUE(p->ShowWithParams(&owner, &params, menu.GetSafeHmenu(), CPoint(-1, -1)));
        menuKeys = keys;
        ::SetTimer(NULL, 0, 50, AnswerMenu);
        p->GetContentDialog()->SendMessage(WM_COMMAND, MAKEWPARAM(0xFFFF, BN_CLICKED),
                                           (LPARAM)p->m_btnOptions.GetSafeHwnd());
        FlushEvents();
        if (keys == 1) {
            ASSERT_EQ(1u, owner.commands.size());
            EXPECT_EQ(1234u, owner.commands[0]);
        } else {
            EXPECT_TRUE(owner.commands.empty());
        }
        EXPECT_FALSE(p->GetContentDialog()->m_bMenuIsActive);
        p->SendMessage(WM_CLOSE);
    }
}

TEST(PopupWindowShow, UpdateTextResizesAParameterPopupOnly) {
    ShowOwner owner;
    CQelPPopupWindow* p = new CQelPPopupWindow;
    p->SetTail(QelPopupTail_Left, 10, 0);
    QelPopupWndParams params = Text(L"Short");
    ASSERT_TRUE(p->ShowWithParams(&owner, &params, NULL, CPoint(300, 300)));
    CSize before(p->m_nFullWidth, p->m_nFullHeight);
    CString longer(L'W', 200);
    ASSERT_TRUE(p->UpdateText(longer, CPoint(300, 300)));
    CSize content = p->GetContentDialog()->GetOptimalSize();
    EXPECT_EQ(content.cx + 2 + 10, p->m_nFullWidth);
    EXPECT_EQ(content.cy + p->GetCaptionHeight() + 2, p->m_nFullHeight);
    EXPECT_GT(p->m_nFullWidth * p->m_nFullHeight, before.cx * before.cy);
    CPoint expected(300, 300);
    p->AdjustPositionForTail(expected, 0);
    EXPECT_EQ(expected, WindowRect(p).TopLeft());
    CString s;
    p->GetContentDialog()->m_wndText.GetWindowText(s);
    EXPECT_EQ(longer, s);
    p->SendMessage(WM_CLOSE);

    CQelPPopupWindow* q = new CQelPPopupWindow;
    ASSERT_TRUE(q->ShowWithDialog(&owner, IDD_QELP_POPUP_DIALOG, NULL, CPoint(-1, -1)));
    CRect rect = WindowRect(q);
    EXPECT_FALSE(q->UpdateText(L"new", CPoint(10, 10)));
    EXPECT_EQ(rect, WindowRect(q));
    q->SendMessage(WM_CLOSE);
}

TEST(PopupWindowShow, LongTextsAreCutTo511CharactersAndDots) {
    EXPECT_EQ(CString(L'a', 512), CQelPPopupDlg::CutText(CString(L'a', 512)));
    EXPECT_EQ(CString(L'a', 511) + L"...", CQelPPopupDlg::CutText(CString(L'a', 600)));
    ShowOwner owner;
    CQelPPopupWindow* p = new CQelPPopupWindow;
    QelPopupWndParams params = Text(CString(L'x', 600));
    ASSERT_TRUE(p->ShowWithParams(&owner, &params, NULL, CPoint(-1, -1)));
    CString s;
    p->GetContentDialog()->m_wndText.GetWindowText(s);
    EXPECT_EQ(514, s.GetLength());
    EXPECT_EQ(L"...", s.Right(3));
    p->SendMessage(WM_CLOSE);
}

TEST(PopupWindowShow, TheLinkSendsItsCommandAndOkClosesThePopup) {
    ShowOwner owner;
    CQelPPopupWindow* p = new CQelPPopupWindow;
    QelPopupWndParams params = Text(L"With a link");
    params.strURL = L"More...";
    params.nURLCmdID = 3210;
    ASSERT_TRUE(p->ShowWithParams(&owner, &params, NULL, CPoint(-1, -1)));
    CQelPPopupDlg* pDlg = p->GetContentDialog();
    ASSERT_NE(nullptr, pDlg->m_btnURL.GetSafeHwnd());
    EXPECT_EQ(3210, pDlg->m_btnURL.GetDlgCtrlID());
    EXPECT_TRUE(pDlg->m_btnURL.m_bDefaultClickProcess) << "command mode unless the URL is to open";
    HWND hwnd = p->GetSafeHwnd();
    pDlg->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(1, owner.closes);
}

TEST(PopupWindowShow, AShadowWindowFollowsThePopupAndGoesWithIt) {
    if (g_QelGlobalData.pfnUpdateLayeredWindow == NULL || g_QelGlobalData.nBitsPerPixel <= 8)
        GTEST_SKIP() << "no layered windows";
    ShowOwner owner;
    CQelPPopupWindow* p = new CQelPPopupWindow;
    p->HasShadow = TRUE;
    p->Transparency = 200;
    QelPopupWndParams params = Text(L"Shadowed");
    ASSERT_TRUE(p->ShowWithParams(&owner, &params, NULL, CPoint(-1, -1)));
    ASSERT_NE(nullptr, p->m_pWndShadow);
    HWND hwndShadow = p->m_pWndShadow->GetSafeHwnd();
    ASSERT_NE(nullptr, hwndShadow);
    EXPECT_TRUE(::IsWindowVisible(hwndShadow));
    EXPECT_TRUE(p->m_bShadowIsShown);
    EXPECT_TRUE(::GetWindowLongW(hwndShadow, GWL_EXSTYLE) & WS_EX_LAYERED);
    CRect rectPopup, rectShadow;
    p->GetWindowRect(rectPopup);
    ::GetWindowRect(hwndShadow, rectShadow);
    rectPopup.OffsetRect(5, 5);
    EXPECT_EQ(rectPopup, rectShadow) << "five pixels down and right";
    EXPECT_EQ(200, p->m_pWndShadow->m_bAlpha) << "as translucent as the popup";
    // A move takes the shadow along.
    p->SetWindowPos(NULL, 100, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::GetWindowRect(hwndShadow, rectShadow);
    EXPECT_EQ(CPoint(105, 125), rectShadow.TopLeft());
    p->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(hwndShadow));
}

TEST(PopupWindowShow, CentredWithoutAnOwnerInTheWorkArea) {
    CQelPPopupWindow* p = new CQelPPopupWindow;
    QelPopupWndParams params = Text(L"Alone");
    ASSERT_TRUE(p->ShowWithParams(NULL, &params, NULL, CPoint(-2, -2)));
    CRect work;
    MONITORINFO mi = {sizeof(mi)};
    ::GetMonitorInfoW(::MonitorFromPoint(CPoint(-2, -2), MONITOR_DEFAULTTONEAREST), &mi);
    work = mi.rcWork;
    CRect rect = WindowRect(p);
    EXPECT_EQ(work.left + (work.Width() - p->m_nFullWidth) / 2, rect.left);
    EXPECT_EQ(work.top + (work.Height() - p->m_nFullHeight) / 2, rect.top);
    p->SendMessage(WM_CLOSE);
}

// Rounded corners: the content dialog keeps square top corners under the
// caption and rounds its bottom ones; the focus given to the popup goes on to
// its dialog.
TEST(PopupWindowShow, RoundedCornersAndTheFocusGoToTheDialog) {
    ShowOwner owner;
    CQelPPopupWindow* p = new CQelPPopupWindow;
    p->CornerRadius = 8;
    p->AutoCloseTime = 0;
    QelPopupWndParams params = Text(L"Rounded");
    ASSERT_TRUE(p->ShowWithParams(&owner, &params, NULL, CPoint(-1, -1)));
    HWND hwnd = p->GetSafeHwnd();

    CQelPPopupDlg* pDlg = p->GetContentDialog();
    ASSERT_NE(nullptr, pDlg);
    CRect rectDlg = WindowRect(pDlg);
    HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(ERROR, ::GetWindowRgn(pDlg->GetSafeHwnd(), hRgn));
    const int cw = rectDlg.Width(), ch = rectDlg.Height();
    EXPECT_TRUE(::PtInRegion(hRgn, 0, 0)) << "square top-left corner";
    EXPECT_TRUE(::PtInRegion(hRgn, cw - 1, 0)) << "square top-right corner";
    EXPECT_FALSE(::PtInRegion(hRgn, 0, ch - 1)) << "rounded bottom-left corner";
    EXPECT_FALSE(::PtInRegion(hRgn, cw - 1, ch - 1)) << "rounded bottom-right corner";
    EXPECT_TRUE(::PtInRegion(hRgn, cw / 2, ch - 1));
    ::DeleteObject(hRgn);

    p->SetFocus();
    HWND hFocus = ::GetFocus();
    EXPECT_TRUE(hFocus == pDlg->GetSafeHwnd() || ::IsChild(pDlg->GetSafeHwnd(), hFocus));
    ::SendMessageW(hwnd, WM_CLOSE, 0, 0);
}
