// The window navigator opened by Ctrl+Tab over a library MDI frame, pressed
// and released on by the mouse: a press outside its host closes it without
// activating anything, a press selects an entry and a release on the
// selection activates it, a press on a scroll arrow scrolls its list; and
// the description line, the host's caption and icon follow the selection.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "AsyncKeyState.h"
#include "CQelPFrameImpl.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPPopupWindow.h"
#include "CQelPWindowsNavigator.h"

namespace {

// A library MDI frame with children made last to first, so that the MDI
// z-order is the order of the titles and the first child is active; Ctrl is
// held for the frame and the navigator while it lives.
class HostNavigatorFrame {
public:
    explicit HostNavigatorFrame(int nChildren)
        : frameKeys_(CQelPFrameImpl::s_pfnGetAsyncKeyState, {VK_CONTROL}),
          navigatorKeys_(CQelPWindowsNavigator::s_pfnGetAsyncKeyState, {VK_CONTROL}),
          frame_(new CQelPMDIFrameWnd) {
        frame_->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(30, 30, 730, 530));
        frame_->EnableWindowsNavigator();
        for (int i = nChildren - 1; i >= 0; i--) {
            CString strTitle;
            strTitle.Format(L"Doc %d", i);
            CQelPMDIChildWnd* pChild = new CQelPMDIChildWnd;
            pChild->Create(NULL, strTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), frame_);
            children_.insert(children_.begin(), pChild);
        }
    }
    ~HostNavigatorFrame() {
        if (frame_->m_Impl.m_hwndNavigator != NULL && ::IsWindow(frame_->m_Impl.m_hwndNavigator))
            ::DestroyWindow(frame_->m_Impl.m_hwndNavigator);
        if (frame_->GetSafeHwnd() != NULL) frame_->DestroyWindow();
    }
    BOOL Open() { return frame_->m_Impl.ProcessKeyboard(VK_TAB); }
    CQelPWindowsNavigator* Navigator() const {
        HWND hwndHost = frame_->m_Impl.m_hwndNavigator;
        if (hwndHost == NULL || !::IsWindow(hwndHost)) return NULL;
        CQelPPopupWindow* pHost = DYNAMIC_DOWNCAST(CQelPPopupWindow, CWnd::FromHandlePermanent(hwndHost));
        return pHost != NULL ? DYNAMIC_DOWNCAST(CQelPWindowsNavigator, pHost->GetContentDialog()) : NULL;
    }
    HWND ActiveChild() const {
        CMDIChildWnd* pActive = frame_->MDIGetActive();
        return pActive != NULL ? pActive->GetSafeHwnd() : NULL;
    }
    HWND Child(int i) const { return children_[i]->GetSafeHwnd(); }

private:
    AsyncKeyState frameKeys_;
    AsyncKeyState navigatorKeys_;
    CQelPMDIFrameWnd* frame_;
    std::vector<CQelPMDIChildWnd*> children_;
};

// A mouse message at a client point of the navigator, as the host's pump
// passes it on; TRUE when the navigator kept it.
BOOL PassMouse(CQelPWindowsNavigator* pNavigator, UINT message, CPoint pt) {
    MSG msg = {};
    msg.hwnd = pNavigator->GetSafeHwnd();
    msg.message = message;
    msg.wParam = message == WM_LBUTTONDOWN ? MK_LBUTTON : 0;
    msg.lParam = MAKELPARAM(pt.x, pt.y);
    CWnd* pWnd = pNavigator;
    return pWnd->PreTranslateMessage(&msg);
}

CPoint Centre(CQelPWindowsNavigatorObject* pEntry) { return pEntry->m_rect.CenterPoint(); }

}  // namespace

TEST(WindowsNavigatorHost, APressOutsideTheHostClosesItWithoutActivatingAnything) {
    HostNavigatorFrame f(3);
    ASSERT_TRUE(f.Open());
    CQelPWindowsNavigator* pNavigator = f.Navigator();
    ASSERT_NE(nullptr, pNavigator);
    ASSERT_EQ(f.Child(1), pNavigator->GetSelected()->m_hwnd);
    CRect rectHost;
    pNavigator->GetParent()->GetWindowRect(rectHost);
    CPoint pt(rectHost.right + 20, rectHost.top + 5);
    pNavigator->ScreenToClient(&pt);
    EXPECT_TRUE(PassMouse(pNavigator, WM_LBUTTONDOWN, pt));
    EXPECT_EQ(nullptr, f.Navigator()) << "closed";
    EXPECT_EQ(f.Child(0), f.ActiveChild()) << "nothing activated";
}

TEST(WindowsNavigatorHost, APressSelectsAnEntryAndAReleaseOnTheSelectionActivatesIt) {
    HostNavigatorFrame f(3);
    ASSERT_TRUE(f.Open());
    CQelPWindowsNavigator* pNavigator = f.Navigator();
    ASSERT_NE(nullptr, pNavigator);
    CQelPWindowsNavigatorObject* pLast = pNavigator->GetDocument(2);
    CQelPWindowsNavigatorObject* pSecond = pNavigator->GetDocument(1);
    ASSERT_EQ(pSecond, pNavigator->GetSelected());

    EXPECT_TRUE(PassMouse(pNavigator, WM_LBUTTONDOWN, Centre(pLast)));
    EXPECT_EQ(pLast, pNavigator->GetSelected());
    // Released over another entry: nothing happens.
    EXPECT_TRUE(PassMouse(pNavigator, WM_LBUTTONUP, Centre(pSecond)));
    ASSERT_EQ(pNavigator, f.Navigator());
    EXPECT_EQ(f.Child(0), f.ActiveChild());
    // A press on the empty pane column keeps the selection and the navigator.
    CRect rectPanes;
    pNavigator->GetDlgItem(16923)->GetWindowRect(rectPanes);
    pNavigator->ScreenToClient(rectPanes);
    EXPECT_TRUE(PassMouse(pNavigator, WM_LBUTTONDOWN, rectPanes.CenterPoint()));
    ASSERT_EQ(pNavigator, f.Navigator());
    EXPECT_EQ(pLast, pNavigator->GetSelected());

    EXPECT_TRUE(PassMouse(pNavigator, WM_LBUTTONUP, Centre(pLast)));
    EXPECT_EQ(nullptr, f.Navigator()) << "closed";
    EXPECT_EQ(f.Child(2), f.ActiveChild()) << "the released-on selection is active";
}

TEST(WindowsNavigatorHost, APressOnAScrollArrowScrollsItsListByOne) {
    const int n = 200;
    HostNavigatorFrame f(n);
    ASSERT_TRUE(f.Open());
    CQelPWindowsNavigator* pNavigator = f.Navigator();
    ASSERT_NE(nullptr, pNavigator);
    int nDown = -1;
    for (int i = 0; i < n && nDown < 0; i++)
        if (pNavigator->GetDocument(i)->m_nScrollMarker == 1) nDown = i;
    ASSERT_GT(nDown, 1);
    CQelPWindowsNavigatorObject* pSelected = pNavigator->GetSelected();

    // One press: the first document gives its row to the up arrow.
    EXPECT_TRUE(PassMouse(pNavigator, WM_LBUTTONDOWN, Centre(pNavigator->GetDocument(nDown))));
    EXPECT_EQ(1, pNavigator->GetFirstVisibleDocument());
    EXPECT_EQ(pSelected, pNavigator->GetSelected()) << "an arrow selects nothing";
    EXPECT_EQ(-1, pNavigator->GetDocument(0)->m_nScrollMarker);
    EXPECT_FALSE(pNavigator->GetDocument(0)->m_rect.IsRectEmpty());
    EXPECT_EQ(1, pNavigator->GetDocument(nDown)->m_nScrollMarker);
    // A second: the list moves on by one entry.
    EXPECT_TRUE(PassMouse(pNavigator, WM_LBUTTONDOWN, Centre(pNavigator->GetDocument(nDown))));
    EXPECT_EQ(2, pNavigator->GetFirstVisibleDocument());
    EXPECT_TRUE(pNavigator->GetDocument(0)->m_rect.IsRectEmpty());
    EXPECT_EQ(-1, pNavigator->GetDocument(1)->m_nScrollMarker);
    EXPECT_EQ(0, pNavigator->GetDocument(nDown)->m_nScrollMarker);
    EXPECT_FALSE(pNavigator->GetDocument(nDown)->m_rect.IsRectEmpty());
    EXPECT_EQ(1, pNavigator->GetDocument(nDown + 1)->m_nScrollMarker);

    // The up arrow scrolls back by one.
    EXPECT_TRUE(PassMouse(pNavigator, WM_LBUTTONDOWN, Centre(pNavigator->GetDocument(1))));
    EXPECT_EQ(1, pNavigator->GetFirstVisibleDocument());
    EXPECT_EQ(-1, pNavigator->GetDocument(0)->m_nScrollMarker);
    EXPECT_EQ(0, pNavigator->GetDocument(1)->m_nScrollMarker);
    EXPECT_EQ(1, pNavigator->GetDocument(nDown)->m_nScrollMarker);
    EXPECT_EQ(pSelected, pNavigator->GetSelected());
}

// A pane's description is cut at its end, a document's path in its middle;
// the host's caption and small icon are the selected entry's.
TEST(WindowsNavigatorHost, TheDescriptionLineAndTheHostCaptionFollowTheSelection) {
    HostNavigatorFrame f(2);
    ASSERT_TRUE(f.Open());
    CQelPWindowsNavigator* pNavigator = f.Navigator();
    ASSERT_NE(nullptr, pNavigator);
    CWnd* pDescription = pNavigator->GetDlgItem(17281);
    ASSERT_NE(nullptr, pDescription);
    CWnd* pHost = pNavigator->GetParent();
    const HICON hIcon = ::LoadIcon(NULL, IDI_INFORMATION);
    std::unique_ptr<CQelPWindowsNavigatorObject> pane(
        new CQelPWindowsNavigatorObject(TRUE, L"Output", hIcon, NULL, L"Build output of the solution", FALSE));
    std::unique_ptr<CQelPWindowsNavigatorObject> document(
        new CQelPWindowsNavigatorObject(FALSE, L"report.txt", NULL, NULL, L"C:\\docs\\reports\\report.txt", FALSE));

    pNavigator->SetSelected(pane.get());
    EXPECT_EQ((DWORD)SS_ENDELLIPSIS, pDescription->GetStyle() & SS_ELLIPSISMASK);
    CString strText;
    pDescription->GetWindowText(strText);
    EXPECT_EQ(L"Build output of the solution", strText);
    pHost->GetWindowText(strText);
    EXPECT_EQ(L"Output", strText);
    EXPECT_EQ((LRESULT)hIcon, pHost->SendMessage(WM_GETICON, ICON_SMALL));

    pNavigator->SetSelected(document.get());
    EXPECT_EQ((DWORD)SS_PATHELLIPSIS, pDescription->GetStyle() & SS_ELLIPSISMASK);
    pDescription->GetWindowText(strText);
    EXPECT_EQ(L"C:\\docs\\reports\\report.txt", strText);
    pHost->GetWindowText(strText);
    EXPECT_EQ(L"report.txt", strText);
    EXPECT_EQ(0, pHost->SendMessage(WM_GETICON, ICON_SMALL));

    pNavigator->SetSelected(NULL);
    EXPECT_EQ((DWORD)SS_PATHELLIPSIS, pDescription->GetStyle() & SS_ELLIPSISMASK) << "kept without an entry";
    pDescription->GetWindowText(strText);
    EXPECT_EQ(L"", strText);
    pHost->GetWindowText(strText);
    EXPECT_EQ(L"", strText);
}
