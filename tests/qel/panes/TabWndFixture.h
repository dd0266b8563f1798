// Shared set-up of the tab window tests: a visible host window, a parent that
// records the tab window's registered notifications and answers them as a
// test tells it, page windows with control ids that outlive the tab window,
// and helpers to click and to read the layout.
#pragma once
#include <afxwin.h>

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

#include "CQelPMainClientAreaWnd.h"
#include "CQelPTabWnd.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "TestWindow.h"

namespace tabtest {

// One message the parent received.
struct Notice {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

// The tab window's parent: logs the messages a tab window sends its parent
// and answers them from `replies`; fills tooltip requests with `tooltipText`
// and drag-bound requests with `dragBounds`. Base is CWnd, or the MDI client
// area for MDI tab groups.
template <class Base>
class RecordingParent : public Base {
public:
    std::vector<Notice> notices;
    std::map<UINT, LRESULT> replies;
    CString tooltipText;
    CRect dragBounds{0, 0, 0, 0};

    BOOL CreateIn(HWND hwndHost, const CRect& rect) {
        return this->Create(AfxRegisterWndClass(0), L"parent", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect,
                            CWnd::FromHandle(hwndHost), 900);
    }
    int Count(UINT msg) const {
        int n = 0;
        for (const Notice& notice : notices) n += notice.msg == msg ? 1 : 0;
        return n;
    }
    // The last notice of a message, or one with msg 0.
    Notice Last(UINT msg) const {
        for (auto it = notices.rbegin(); it != notices.rend(); ++it)
            if (it->msg == msg) return *it;
        return Notice{0, 0, 0};
    }

protected:
    static bool IsTabMessage(UINT message) {
        const UINT tabMessages[] = {QelM_ONCHANGE_ACTIVE_TAB,
                                    QelM_CHANGE_TAB_SELECTION,
                                    QelM_ON_CHANGING_ACTIVE_TAB,
                                    QelM_NEW_TAB,
                                    QelM_ON_GET_TAB_TOOLTIP,
                                    QelM_ON_MOVE_TAB,
                                    QelM_ON_RENAME_TAB,
                                    QelM_GETDRAGBOUNDS,
                                    QelM_ON_CANCELTABMOVE,
                                    QelM_ON_DRAGCOMPLETE,
                                    QelM_ON_HSCROLL,
                                    QelM_ON_MOVETABCOMPLETE,
                                    QelM_ON_TABGROUPMOUSEMOVE};
        for (UINT m : tabMessages)
            if (m != 0 && m == message) return true;
        return message == WM_MDIACTIVATE;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (!IsTabMessage(message)) return Base::WindowProc(message, wParam, lParam);
        if (message == QelM_ON_DRAGCOMPLETE) lParam = (LPARAM)(new CRect(*(const RECT*)lParam));
        notices.push_back(Notice{message, wParam, lParam});
        if (message == QelM_ON_GET_TAB_TOOLTIP) ((QelPTabToolTipInfo*)lParam)->m_strText = tooltipText;
        if (message == QelM_GETDRAGBOUNDS) *(RECT*)lParam = dragBounds;
        auto it = replies.find(message);
        return it != replies.end() ? it->second : 0;
    }

public:
    ~RecordingParent() override {
        for (const Notice& notice : notices)
            if (notice.msg == QelM_ON_DRAGCOMPLETE) delete (CRect*)notice.lParam;
    }
};

// A tab window whose parent records, with pages.
template <class ParentBase = CWnd, class TabClass = CQelPTabWnd>
class BasicTabFixture {
public:
    TestWindow host{0, true};
    RecordingParent<ParentBase> parent;
    std::vector<std::unique_ptr<CWnd>> pages;  // outlive the tab window
    TabClass tab;

    BasicTabFixture() {
        ::SetWindowPos(host.Hwnd(), NULL, 0, 0, 620, 420, SWP_NOZORDER | SWP_NOMOVE);
        parent.CreateIn(host.Hwnd(), CRect(0, 0, 600, 380));
    }
    ~BasicTabFixture() {
        if (tab.GetSafeHwnd() != NULL) tab.DestroyWindow();
    }

    BOOL Create(int nStyle, int location = CQelPBaseTabWnd::LOCATION_BOTTOM, CRect rect = CRect(0, 0, 400, 200),
                BOOL bCloseBtn = FALSE) {
        return tab.Create(nStyle, rect, &parent, 1000, location, bCloseBtn);
    }
    // A page window (a static control) for a tab, a child of the tab window.
    CWnd* MakePage(UINT nID, LPCTSTR lpszText = L"page") {
        pages.push_back(std::make_unique<CWnd>());
        CWnd* pPage = pages.back().get();
        pPage->Create(L"STATIC", lpszText, WS_CHILD, CRect(0, 0, 10, 10), &tab, nID);
        return pPage;
    }
    // Adds n tabs labelled "Tab0", "Tab1", ... with pages of ids 101, 102, ...
    void AddTabs(int n) {
        for (int i = 0; i < n; i++) {
            CString strLabel;
            strLabel.Format(L"Tab%d", tab.GetTabsNum());
            tab.AddTab(MakePage(101 + tab.GetTabsNum()), strLabel, (UINT)-1, FALSE);
        }
    }
    CRect TabRect(int i) {
        CRect rect;
        tab.GetTabRect(i, rect);
        return rect;
    }
    // A point inside tab i.
    CPoint InTab(int i) { return TabRect(i).CenterPoint(); }
    void Press(CPoint pt, WPARAM keys = MK_LBUTTON) { tab.SendMessage(WM_LBUTTONDOWN, keys, MAKELPARAM(pt.x, pt.y)); }
    void Release(CPoint pt) { tab.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y)); }
    void Move(CPoint pt, WPARAM keys = MK_LBUTTON) { tab.SendMessage(WM_MOUSEMOVE, keys, MAKELPARAM(pt.x, pt.y)); }
    void Click(CPoint pt) {
        Press(pt);
        Release(pt);
    }
    // A client point of the tab window on the screen.
    CPoint ToScreen(CPoint pt) {
        tab.ClientToScreen(&pt);
        return pt;
    }
    // Puts the cursor over a client point of the tab window.
    void CursorTo(CPoint pt) {
        const CPoint ptScreen = ToScreen(pt);
        ::SetCursorPos(ptScreen.x, ptScreen.y);
    }
};

using TabFixture = BasicTabFixture<CWnd, CQelPTabWnd>;
using MDIGroupFixture = BasicTabFixture<CQelPMainClientAreaWnd, CQelPTabWnd>;

}  // namespace tabtest
