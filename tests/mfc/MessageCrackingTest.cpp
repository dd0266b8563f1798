// Standard message-map entries hand their handlers the parameters in the
// class library's form: signed points, signed wheel deltas, window objects
// for handles, the colour kind of each WM_CTLCOLOR* message, and the
// handler's answer as the message's result.
#include <afxwin.h>

#include <gtest/gtest.h>

namespace {

// Every handler writes what it got into `got` and answers `answer`.
class CrackWnd : public CWnd {
public:
    CString got;
    LRESULT answer = 0;
    HBRUSH brush = (HBRUSH)::GetStockObject(GRAY_BRUSH);

protected:
    CString Name(CWnd* p) {
        return p == NULL ? CString(L"null") : p->m_hWnd == m_hWnd ? CString(L"self") : CString(L"other");
    }
    afx_msg void OnLButtonDown(UINT nFlags, CPoint pt) { got.Format(L"ldown %u %d %d", nFlags, pt.x, pt.y); }
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
        got.Format(L"wheel %u %d %d %d", nFlags, zDelta, pt.x, pt.y);
        return (BOOL)answer;
    }
    afx_msg void OnMove(int x, int y) { got.Format(L"move %d %d", x, y); }
    afx_msg void OnSize(UINT nType, int cx, int cy) { got.Format(L"size %u %d %d", nType, cx, cy); }
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) { got.Format(L"char %u %u %x", nChar, nRepCnt, nFlags); }
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
        got.Format(L"cursor %s %u %x", Name(pWnd).GetString(), nHitTest, message);
        return (BOOL)answer;
    }
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pBar) {
        got.Format(L"hscroll %u %u %s", nSBCode, nPos, Name(pBar).GetString());
    }
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pt) {
        got.Format(L"context %s %d %d", Name(pWnd).GetString(), pt.x, pt.y);
    }
    afx_msg LRESULT OnNcHitTest(CPoint pt) {
        got.Format(L"hittest %d %d", pt.x, pt.y);
        return answer;
    }
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam) { got.Format(L"syscommand %x %Id", nID, lParam); }
    afx_msg void OnActivate(UINT nState, CWnd* pOther, BOOL bMinimized) {
        got.Format(L"activate %u %s %d", nState, Name(pOther).GetString(), bMinimized);
    }
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
        got.Format(L"ctlcolor %d %s %u", pDC != NULL, Name(pWnd).GetString(), nCtlColor);
        return brush;
    }
    afx_msg BOOL OnEraseBkgnd(CDC* pDC) {
        got.Format(L"erase %d", pDC != NULL && pDC->GetSafeHdc() != NULL);
        return (BOOL)answer;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CrackWnd, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_MOVE()
    ON_WM_SIZE()
    ON_WM_CHAR()
    ON_WM_SETCURSOR()
    ON_WM_HSCROLL()
    ON_WM_CONTEXTMENU()
    ON_WM_NCHITTEST()
    ON_WM_SYSCOMMAND()
    ON_WM_ACTIVATE()
    ON_WM_CTLCOLOR()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

TEST(MessageCracking, HandlersGetTheLibrarysParameters) {
    CrackWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), L"crack", WS_POPUP, CRect(0, 0, 50, 50), NULL, 0));
    HWND self = wnd.m_hWnd;
    HDC hdc = ::GetDC(self);
    const struct {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT answer;      // what the handler answers
        const wchar_t* got;  // what it was given
        LRESULT result;      // what the sender gets
    } cases[] = {
        {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-3, 7), 0, L"ldown 5 -3 7", 0},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, (WORD)-240), MAKELPARAM(100, -20), 1, L"wheel 8 -240 100 -20", 1},
        {WM_MOVE, 0, MAKELPARAM(-32000, 12), 0, L"move -32000 12", 0},
        {WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(640, 480), 0, L"size 2 640 480", 0},
        {WM_CHAR, L'\x9632', MAKELPARAM(3, KF_REPEAT | KF_ALTDOWN), 0, L"char 38450 3 6000", 0},
        {WM_SETCURSOR, (WPARAM)self, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), 1, L"cursor self 1 200", 1},
        {WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 77), 0, 0, L"hscroll 5 77 null", 0},
        {WM_CONTEXTMENU, (WPARAM)self, MAKELPARAM(-1, -1), 0, L"context self -1 -1", 0},
        {WM_NCHITTEST, 0, MAKELPARAM(5, -6), HTCAPTION, L"hittest 5 -6", HTCAPTION},
        {WM_SYSCOMMAND, SC_KEYMENU, 0x20, 0, L"syscommand f100 32", 0},
        {WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), 0, 0, L"activate 2 null 1", 0},
        {WM_CTLCOLORBTN, (WPARAM)hdc, (LPARAM)self, 0, L"ctlcolor 1 self 3", (LRESULT)wnd.brush},
        {WM_CTLCOLORSTATIC, (WPARAM)hdc, (LPARAM)self, 0, L"ctlcolor 1 self 6", (LRESULT)wnd.brush},
        {WM_ERASEBKGND, (WPARAM)hdc, 0, 1, L"erase 1", 1},
    };
    for (const auto& c : cases) {
        wnd.got.Empty();
        wnd.answer = c.answer;
        LRESULT r = ::SendMessageW(self, c.msg, c.wParam, c.lParam);
        EXPECT_STREQ(wnd.got, c.got) << std::hex << c.msg;
        EXPECT_EQ(r, c.result) << std::hex << c.msg;
    }
    ::ReleaseDC(self, hdc);
    wnd.DestroyWindow();
}

}  // namespace

namespace {

enum {
    IDC_EDIT = 101,
    IDC_CRACK_COMBO = 102,
    IDC_BUTTON = 103,
    IDC_RANGE_FIRST = 110,
    IDC_RANGE_LAST = 119,
    IDC_OWN = 120
};

// A child that keeps BN_CLICKED and NM_RCLICK to itself (plain reflection
// entries end the message there).
class KeepingChild : public CWnd {
public:
    CString got;

protected:
    afx_msg void OnClickedReflect() { got += L"clicked;"; }
    afx_msg void OnRClickReflect(NMHDR* pNMHDR, LRESULT* pResult) {
        got.AppendFormat(L"rclick %u;", (UINT)pNMHDR->idFrom);
        *pResult = 5;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(KeepingChild, CWnd)
    ON_CONTROL_REFLECT(BN_CLICKED, &KeepingChild::OnClickedReflect)
    ON_NOTIFY_REFLECT(NM_RCLICK, &KeepingChild::OnRClickReflect)
END_MESSAGE_MAP()

class NotifiedParent : public CWnd {
public:
    CString got;

protected:
    afx_msg void OnEditChange() { got += L"en_change;"; }
    afx_msg void OnComboSelChange() { got += L"cbn_selchange;"; }
    afx_msg void OnButtonDouble() { got += L"bn_doubleclicked;"; }
    afx_msg void OnDblClkRange(UINT nID, NMHDR* pNMHDR, LRESULT* pResult) {
        got.AppendFormat(L"dblclk %u %u;", nID, (UINT)pNMHDR->idFrom);
        *pResult = 7;
    }
    afx_msg void OnOwnClicked() { got += L"parent clicked;"; }
    afx_msg void OnOwnRClick(NMHDR*, LRESULT*) { got += L"parent rclick;"; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(NotifiedParent, CWnd)
    ON_EN_CHANGE(IDC_EDIT, &NotifiedParent::OnEditChange)
    ON_CBN_SELCHANGE(IDC_CRACK_COMBO, &NotifiedParent::OnComboSelChange)
    ON_CONTROL(BN_DOUBLECLICKED, IDC_BUTTON, &NotifiedParent::OnButtonDouble)
    ON_NOTIFY_RANGE(NM_DBLCLK, IDC_RANGE_FIRST, IDC_RANGE_LAST, &NotifiedParent::OnDblClkRange)
    ON_BN_CLICKED(IDC_OWN, &NotifiedParent::OnOwnClicked)
    ON_NOTIFY(NM_RCLICK, IDC_OWN, &NotifiedParent::OnOwnRClick)
END_MESSAGE_MAP()

TEST(MessageCracking, ControlNotificationsReachTheirEntries) {
    NotifiedParent parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"parent", WS_POPUP, CRect(0, 0, 200, 100), NULL, 0));
    CWnd edit;
    ASSERT_TRUE(edit.Create(L"Edit", L"", WS_CHILD, CRect(0, 0, 50, 20), &parent, IDC_EDIT));
    KeepingChild own;
    ASSERT_TRUE(own.CreateEx(0, AfxRegisterWndClass(0), L"own", WS_CHILD, CRect(0, 30, 50, 50), &parent, IDC_OWN));
    // Notifications name their control by its window's id, as the class
    // library does (not by the id written in NMHDR).
    CWnd inRange, outOfRange;
    ASSERT_TRUE(inRange.Create(L"Static", L"", WS_CHILD, CRect(0, 60, 10, 70), &parent, 114));
    ASSERT_TRUE(outOfRange.Create(L"Static", L"", WS_CHILD, CRect(0, 80, 10, 90), &parent, 121));

    // A real edit control's EN_CHANGE.
    edit.SetWindowText(L"typed");
    EXPECT_STREQ(parent.got, L"en_change;");

    // A handled WM_COMMAND answers 1; a notification answers what its
    // handler put into *pResult.
    const struct {
        UINT msg;
        UINT id;
        UINT code;
        const wchar_t* parentGot;
        const wchar_t* childGot;
        LRESULT result;
    } cases[] = {
        {WM_COMMAND, IDC_CRACK_COMBO, CBN_SELCHANGE, L"cbn_selchange;", L"", 1},
        {WM_COMMAND, IDC_BUTTON, BN_DOUBLECLICKED, L"bn_doubleclicked;", L"", 1},
        {WM_COMMAND, IDC_BUTTON, BN_CLICKED, L"", L"", 0},  // nobody's entry
        {WM_NOTIFY, 114, (UINT)NM_DBLCLK, L"dblclk 114 114;", L"", 7},
        {WM_NOTIFY, 121, (UINT)NM_DBLCLK, L"", L"", 0},  // outside the range
        {WM_COMMAND, IDC_OWN, BN_CLICKED, L"", L"clicked;", 1},
        {WM_NOTIFY, IDC_OWN, (UINT)NM_RCLICK, L"", L"rclick 120;", 5},
    };
    for (const auto& c : cases) {
        parent.got.Empty();
        own.got.Empty();
        HWND hFrom = ::GetDlgItem(parent.m_hWnd, (int)c.id);
        if (hFrom == NULL) hFrom = edit.m_hWnd;  // made-up commands of controls that do not exist
        LRESULT r;
        if (c.msg == WM_COMMAND) {
            r = parent.SendMessage(WM_COMMAND, MAKEWPARAM(c.id, c.code), (LPARAM)hFrom);
        } else {
            NMHDR nm = {hFrom, c.id, c.code};
            r = parent.SendMessage(WM_NOTIFY, c.id, (LPARAM)&nm);
        }
        EXPECT_STREQ(parent.got, c.parentGot) << c.id << " " << (int)c.code;
        EXPECT_STREQ(own.got, c.childGot) << c.id << " " << (int)c.code;
        EXPECT_EQ(r, c.result) << c.id << " " << (int)c.code;
    }
    parent.DestroyWindow();
}

}  // namespace
