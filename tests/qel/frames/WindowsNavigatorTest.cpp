// The window navigator of the library MDI frames: Ctrl+Tab opens it over the
// frame with the right first selection, keys move the selection, Enter or
// releasing Ctrl activates it, any other key closes it.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CQelPFrameImpl.h"
#include "CQelPGlobalUtils.h"
#include "CQelPKeyboardManager.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPPopupWindow.h"
#include "CQelPWindowsNavigator.h"
#include "MessagePump.h"
#include "QelGlobalData.h"

namespace {

std::map<int, bool>& NavigatorHeldKeys() {
    static std::map<int, bool> keys;
    return keys;
}
SHORT WINAPI FakeKeyState(int nKey) { return NavigatorHeldKeys()[nKey] ? (SHORT)0x8000 : 0; }

// Holds keys for the frame's and the navigator's key-state seams.
class KeysScope {
public:
    explicit KeysScope(std::initializer_list<int> keys)
        : savedFrame_(CQelPFrameImpl::s_pfnGetAsyncKeyState),
          savedNavigator_(CQelPWindowsNavigator::s_pfnGetAsyncKeyState) {
        Hold(keys);
        CQelPFrameImpl::s_pfnGetAsyncKeyState = FakeKeyState;
        CQelPWindowsNavigator::s_pfnGetAsyncKeyState = FakeKeyState;
    }
    ~KeysScope() {
        CQelPFrameImpl::s_pfnGetAsyncKeyState = savedFrame_;
        CQelPWindowsNavigator::s_pfnGetAsyncKeyState = savedNavigator_;
        NavigatorHeldKeys().clear();
    }
    static void Hold(std::initializer_list<int> keys) {
        NavigatorHeldKeys().clear();
        for (int k : keys) NavigatorHeldKeys()[k] = true;
    }

private:
    SHORT(WINAPI* savedFrame_)(int);
    SHORT(WINAPI* savedNavigator_)(int);
};

// A hidden library MDI frame with children made last to first, so that the
// MDI z-order is the order given and the first is active.
class NavigatorFrame {
public:
    explicit NavigatorFrame(std::initializer_list<const wchar_t*> titles)
        : NavigatorFrame(std::vector<const wchar_t*>(titles)) {}
    explicit NavigatorFrame(const std::vector<const wchar_t*>& order) : frame_(new CQelPMDIFrameWnd) {
        frame_->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(30, 30, 730, 530));
        frame_->EnableWindowsNavigator();
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            CQelPMDIChildWnd* pChild = new CQelPMDIChildWnd;
            pChild->Create(NULL, *it, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), frame_);
            children_.insert(children_.begin(), pChild);
        }
    }
    ~NavigatorFrame() {
        if (frame_->m_Impl.m_hwndNavigator != NULL && ::IsWindow(frame_->m_Impl.m_hwndNavigator))
            ::DestroyWindow(frame_->m_Impl.m_hwndNavigator);
        if (frame_->GetSafeHwnd() != NULL) frame_->DestroyWindow();
    }
    CQelPMDIFrameWnd* get() const { return frame_; }
    CQelPMDIChildWnd* child(int i) const { return children_[i]; }
    CQelPWindowsNavigator* Navigator() const {
        CQelPPopupWindow* pHost =
            DYNAMIC_DOWNCAST(CQelPPopupWindow, CWnd::FromHandlePermanent(frame_->m_Impl.m_hwndNavigator));
        return pHost != NULL ? DYNAMIC_DOWNCAST(CQelPWindowsNavigator, pHost->GetContentDialog()) : NULL;
    }
    HWND Selected() const {
        CQelPWindowsNavigator* pNavigator = Navigator();
        return pNavigator != NULL && pNavigator->GetSelected() != NULL ? pNavigator->GetSelected()->m_hwnd : NULL;
    }
    BOOL Key(int nKey) { return frame_->m_Impl.ProcessKeyboard(nKey); }

private:
    CQelPMDIFrameWnd* frame_;
    std::vector<CQelPMDIChildWnd*> children_;
};

}  // namespace

TEST(WindowsNavigator, CtrlTabSelectsTheWindowUsedBeforeAndEnterActivatesIt) {
    KeysScope keys({VK_CONTROL});
    NavigatorFrame f({L"A", L"B", L"C"});
    ASSERT_EQ(f.child(0), f.get()->MDIGetActive());
    ASSERT_TRUE(f.Key(VK_TAB));
    ASSERT_NE(nullptr, f.Navigator());
    EXPECT_EQ(3, f.Navigator()->GetDocumentCount());
    EXPECT_EQ(f.child(0)->GetSafeHwnd(), f.Navigator()->GetDocument(0)->m_hwnd) << "z-order";
    EXPECT_EQ(f.child(1)->GetSafeHwnd(), f.Selected());

    // Tab again moves on; Ctrl+Tab while it is open does not open another.
    const HWND hwndNavigator = f.get()->m_Impl.m_hwndNavigator;
    EXPECT_TRUE(f.Key(VK_TAB));
    EXPECT_EQ(hwndNavigator, f.get()->m_Impl.m_hwndNavigator);
    EXPECT_EQ(f.child(2)->GetSafeHwnd(), f.Selected());
    EXPECT_TRUE(f.Key(VK_RETURN));
    FlushEvents();
    EXPECT_EQ(f.child(2), f.get()->MDIGetActive());
    EXPECT_EQ(nullptr, f.get()->m_Impl.m_hwndNavigator);
    EXPECT_FALSE(::IsWindow(hwndNavigator));
}

TEST(WindowsNavigator, TheFirstSelectionSkipsTheActiveChildInBothDirections) {
    const struct {
        std::initializer_list<const wchar_t*> titles;
        std::initializer_list<int> keys;
        int expected;  // index of the selected child
    } cases[] = {
        {{L"A", L"B", L"C"}, {VK_CONTROL}, 1},
        {{L"A", L"B", L"C"}, {VK_CONTROL, VK_SHIFT}, 1},
        {{L"A", L"B"}, {VK_CONTROL}, 1},
        {{L"A", L"B"}, {VK_CONTROL, VK_SHIFT}, 1},
        {{L"A"}, {VK_CONTROL}, 0},
    };
    for (const auto& c : cases) {
        KeysScope keys(c.keys);
        NavigatorFrame f(c.titles);
        ASSERT_TRUE(f.Key(VK_TAB));
        EXPECT_EQ(f.child(c.expected)->GetSafeHwnd(), f.Selected())
            << c.titles.size() << " children, shift " << (c.keys.size() > 1);
    }
}

TEST(WindowsNavigator, ReleasingCtrlActivatesAndOtherKeysCloseWithoutActivating) {
    {
        KeysScope keys({VK_CONTROL});
        NavigatorFrame f({L"A", L"B", L"C"});
        ASSERT_TRUE(f.Key(VK_TAB));
        KeysScope::Hold({});
        EXPECT_TRUE(PumpUntil([&] { return f.get()->m_Impl.m_hwndNavigator == NULL; }, 2000));
        EXPECT_EQ(f.child(1), f.get()->MDIGetActive());
    }
    {
        KeysScope keys({VK_CONTROL});
        NavigatorFrame f({L"A", L"B", L"C"});
        ASSERT_TRUE(f.Key(VK_TAB));
        EXPECT_TRUE(f.Key(VK_F5));
        FlushEvents();
        EXPECT_EQ(nullptr, f.get()->m_Impl.m_hwndNavigator);
        EXPECT_EQ(f.child(0), f.get()->MDIGetActive());
    }
    {
        // Switched off, Ctrl+Tab is not the frame's.
        KeysScope keys({VK_CONTROL});
        NavigatorFrame f({L"A", L"B"});
        f.get()->EnableWindowsNavigator(FALSE);
        EXPECT_FALSE(f.Key(VK_TAB));
        EXPECT_EQ(nullptr, f.get()->m_Impl.m_hwndNavigator);
    }
}

namespace {

// Row height of the navigator's entries: the small icon or the text, whichever
// is higher, and 6 px.
int NavigatorRowHeight() {
    return std::max(g_QelGlobalData.cySmIcon, g_QelGlobalData.nTextHeightHorz) + g_QelGlobalUtils.ScaleByDPI(6);
}

CRect NavigatorItemRect(CQelPWindowsNavigator* pNavigator, UINT uiId) {
    CRect rect;
    pNavigator->GetDlgItem(uiId)->GetWindowRect(rect);
    pNavigator->ScreenToClient(rect);
    return rect;
}

std::vector<std::wstring> DocumentTitles(int n) {
    std::vector<std::wstring> titles;
    for (int i = 0; i < n; i++) titles.push_back(L"Document " + std::to_wstring(i + 1));
    return titles;
}

// A frame of n children named "Document 1" ... in z-order.
class ManyChildrenFrame {
public:
    explicit ManyChildrenFrame(int n) : titles_(DocumentTitles(n)) {
        std::vector<const wchar_t*> names;
        for (const auto& t : titles_) names.push_back(t.c_str());
        frame_ = std::make_unique<NavigatorFrame>(names);
    }
    NavigatorFrame& f() { return *frame_; }

private:
    std::vector<std::wstring> titles_;
    std::unique_ptr<NavigatorFrame> frame_;
};

}  // namespace

TEST(WindowsNavigator, TheDialogComesFromItsTemplateWithTheDescriptionOfTheSelection) {
    KeysScope keys({VK_CONTROL});
    NavigatorFrame f({L"A", L"B"});
    ASSERT_TRUE(f.Key(VK_TAB));
    CQelPWindowsNavigator* pNavigator = f.Navigator();
    ASSERT_NE(nullptr, pNavigator);
    for (UINT uiId : {17281u, 16631u, 16923u, 17231u, 17232u})
        EXPECT_NE(nullptr, pNavigator->GetDlgItem(uiId)) << "control " << uiId;
    // The headings are drawn bold; the host's caption is the selected label.
    CWnd* pLabel = pNavigator->GetDlgItem(17231);
    EXPECT_EQ((HFONT)g_QelGlobalData.fontDefaultGuiBold.GetSafeHandle(), (HFONT)pLabel->SendMessage(WM_GETFONT));
    CString strCaption;
    pNavigator->GetParent()->GetWindowText(strCaption);
    EXPECT_EQ(L"B", strCaption);
    // A child without a document has no description; the line cuts paths in their middle.
    CWnd* pDescription = pNavigator->GetDlgItem(17281);
    CString strDescription;
    pDescription->GetWindowText(strDescription);
    EXPECT_EQ(L"", strDescription);
    EXPECT_EQ((DWORD)SS_PATHELLIPSIS, pDescription->GetStyle() & SS_ELLIPSISMASK);
    // Documents stand in the first document column, one row each.
    const CRect rectColumn = NavigatorItemRect(pNavigator, 16631);
    const int h = NavigatorRowHeight();
    EXPECT_EQ(
        CRect(rectColumn.left, rectColumn.top, rectColumn.left + pNavigator->GetColumnWidth(), rectColumn.top + h),
        pNavigator->GetDocument(0)->m_rect);
    EXPECT_EQ(rectColumn.top + h, pNavigator->GetDocument(1)->m_rect.top);
    EXPECT_EQ(NavigatorItemRect(pNavigator, 16923).Width(), pNavigator->GetColumnWidth());
}

// The first document column of a navigator of one document: its height and
// the column width.
struct NavigatorColumn {
    int height = 0;
    int width = 0;
    // Rows a column holds at first, and once the dialog grew by one column.
    int Rows() const { return height / NavigatorRowHeight(); }
    int RowsAfterGrowth() const { return (height + width / 3) / NavigatorRowHeight(); }
};

NavigatorColumn MeasureNavigatorColumn() {
    NavigatorColumn column;
    NavigatorFrame f({L"A"});
    if (!f.Key(VK_TAB) || f.Navigator() == nullptr) return column;
    EXPECT_EQ(CSize(0, 0), f.Navigator()->GetExtraSize());
    EXPECT_EQ(1, f.Navigator()->GetDocumentColumns());
    column.height = NavigatorItemRect(f.Navigator(), 16631).Height();
    column.width = f.Navigator()->GetColumnWidth();
    return column;
}

TEST(WindowsNavigator, DocumentsThatDoNotFitOpenUpToThreeMoreColumnsThenScroll) {
    KeysScope keys({VK_CONTROL});
    const NavigatorColumn column = MeasureNavigatorColumn();
    const int W = column.width;
    ASSERT_GT(column.Rows(), 2);
    ASSERT_GT(column.RowsAfterGrowth(), column.Rows()) << "a third of a column is more than a row";
    {
        // Full, but fitting: one column.
        ManyChildrenFrame many(column.Rows());
        ASSERT_TRUE(many.f().Key(VK_TAB));
        EXPECT_EQ(CSize(0, 0), many.f().Navigator()->GetExtraSize());
    }
    {
        // One more, the last document: it does not fit, so the dialog grows;
        // in the taller dialog one column holds them all and the width of the
        // column not needed is given back.
        ManyChildrenFrame many(column.Rows() + 1);
        ASSERT_TRUE(many.f().Key(VK_TAB));
        CQelPWindowsNavigator* pNavigator = many.f().Navigator();
        EXPECT_EQ(CSize(0, W / 3), pNavigator->GetExtraSize());
        EXPECT_FALSE(pNavigator->GetDocument(column.Rows())->m_rect.IsRectEmpty()) << "the last document is shown";
        EXPECT_EQ(W, NavigatorItemRect(pNavigator, 16631).Width());
    }
    {
        // More than a grown column holds: a second column, W wider and W / 3 taller.
        const int n = column.RowsAfterGrowth() + 1;
        ManyChildrenFrame many(n);
        ASSERT_TRUE(many.f().Key(VK_TAB));
        CQelPWindowsNavigator* pNavigator = many.f().Navigator();
        EXPECT_EQ(CSize(W, W / 3), pNavigator->GetExtraSize());
        EXPECT_EQ(2, pNavigator->GetDocumentColumns());
        const CRect rectLast = pNavigator->GetDocument(n - 1)->m_rect;
        EXPECT_EQ(NavigatorItemRect(pNavigator, 16631).left + W, rectLast.left);
        for (int i = 0; i < n; i++) EXPECT_EQ(0, pNavigator->GetDocument(i)->m_nScrollMarker) << i;
    }
    {
        // Far too many: four columns (three more, W and W / 3 each), then a
        // down arrow in place of the last row of the last column.
        ManyChildrenFrame many(200);
        ASSERT_TRUE(many.f().Key(VK_TAB));
        CQelPWindowsNavigator* pNavigator = many.f().Navigator();
        EXPECT_EQ(CSize(3 * W, 3 * (W / 3)), pNavigator->GetExtraSize());
        EXPECT_EQ(4, pNavigator->GetDocumentColumns());
        int nDown = -1, nShown = 0;
        for (int i = 0; i < 200; i++) {
            if (pNavigator->GetDocument(i)->m_nScrollMarker == 1 && nDown < 0) nDown = i;
            if (!pNavigator->GetDocument(i)->m_rect.IsRectEmpty()) nShown++;
        }
        ASSERT_GT(nDown, 0);
        EXPECT_EQ(nDown + 1, nShown) << "the arrow is the last shown entry";
        EXPECT_EQ(NavigatorItemRect(pNavigator, 16631).left + 3 * W, pNavigator->GetDocument(nDown)->m_rect.left);
        // The host grew with the dialog.
        CRect rectDialog;
        pNavigator->GetClientRect(rectDialog);
        EXPECT_GE(rectDialog.Width(), NavigatorItemRect(pNavigator, 16631).right);

        // Down onto the arrow scrolls the documents by two; the entry before
        // the first visible becomes the up arrow.
        CQelPWindowsNavigatorObject* pArrow = pNavigator->GetDocument(nDown);
        pNavigator->SetSelected(pNavigator->GetDocument(nDown - 1));
        EXPECT_TRUE(many.f().Key(VK_DOWN));
        EXPECT_EQ(pArrow, pNavigator->GetSelected());
        EXPECT_EQ(2, pNavigator->GetFirstVisibleDocument());
        EXPECT_EQ(-1, pNavigator->GetDocument(1)->m_nScrollMarker);
        EXPECT_TRUE(pNavigator->GetDocument(0)->m_rect.IsRectEmpty());
        EXPECT_FALSE(pArrow->m_rect.IsRectEmpty());
        EXPECT_EQ(0, pArrow->m_nScrollMarker) << "the selection shows as itself";
        // End: the last document, scrolled into view.
        EXPECT_TRUE(many.f().Key(VK_END));
        EXPECT_EQ(pNavigator->GetDocument(199), pNavigator->GetSelected());
        EXPECT_FALSE(pNavigator->GetDocument(199)->m_rect.IsRectEmpty());
        EXPECT_EQ(0, pNavigator->GetDocument(199)->m_nScrollMarker);
    }
}

TEST(WindowsNavigator, LeftAndRightMoveBetweenColumnsAndWrap) {
    KeysScope keys({VK_CONTROL});
    const NavigatorColumn column = MeasureNavigatorColumn();
    const int nRows = column.RowsAfterGrowth();
    ASSERT_GT(nRows, 3);
    // Two columns: the first full, the second with two entries.
    ManyChildrenFrame many(nRows + 2);
    ASSERT_TRUE(many.f().Key(VK_TAB));
    CQelPWindowsNavigator* pNavigator = many.f().Navigator();
    ASSERT_EQ(2, pNavigator->GetDocumentColumns());
    ASSERT_EQ(pNavigator->GetDocument(0)->m_rect.top, pNavigator->GetDocument(nRows)->m_rect.top);
    pNavigator->SetSelected(pNavigator->GetDocument(1));
    EXPECT_TRUE(many.f().Key(VK_RIGHT));
    EXPECT_EQ(pNavigator->GetDocument(nRows + 1), pNavigator->GetSelected()) << "same row, next column";
    // Right of the last column wraps to the pane column, which is empty here:
    // nothing happens.
    EXPECT_TRUE(many.f().Key(VK_RIGHT));
    EXPECT_EQ(pNavigator->GetDocument(nRows + 1), pNavigator->GetSelected());
    // Beside a row the shorter column lacks: its lowest entry.
    pNavigator->SetSelected(pNavigator->GetDocument(nRows - 1));
    EXPECT_TRUE(many.f().Key(VK_RIGHT));
    EXPECT_EQ(pNavigator->GetDocument(nRows + 1), pNavigator->GetSelected());
    EXPECT_TRUE(many.f().Key(VK_LEFT));
    EXPECT_EQ(pNavigator->GetDocument(1), pNavigator->GetSelected());
}

TEST(WindowsNavigator, TheFramesNavigationAcceleratorsMoveLikeTab) {
    const UINT uiNext = 33001, uiPrevious = 33002;
    // Next: Ctrl+Shift+Alt+F8 (flags 0x1C besides FVIRTKEY); previous: Ctrl+F9.
    ACCEL accels[] = {{FVIRTKEY | FCONTROL | FSHIFT | FALT, VK_F8, (WORD)uiNext},
                      {FVIRTKEY | FCONTROL, VK_F9, (WORD)uiPrevious}};
    HACCEL hAccel = ::CreateAcceleratorTableW(accels, 2);
    KeysScope keys({VK_CONTROL, VK_SHIFT, VK_MENU});
    NavigatorFrame f({L"A", L"B", L"C", L"D"});
    f.get()->EnableWindowsNavigator(TRUE, uiNext, uiPrevious);
    CQelPKeyboardManager::SetFrameAccelerators(f.get(), hAccel);
    // Ctrl+Tab is no longer the frame's: its commands open the navigator.
    EXPECT_FALSE(f.get()->m_Impl.OpenNavigatorByKeys(VK_TAB, FCONTROL));
    ASSERT_TRUE(f.get()->m_Impl.OpenNavigatorByCommand(uiNext));
    CQelPWindowsNavigator* pNavigator = f.Navigator();
    ASSERT_NE(nullptr, pNavigator);
    EXPECT_EQ(VK_F8, pNavigator->GetNextKey());
    EXPECT_EQ(0x1C, pNavigator->GetNextModifiers());
    EXPECT_EQ(VK_F9, pNavigator->GetPreviousKey());
    EXPECT_EQ(FCONTROL, pNavigator->GetPreviousModifiers());
    ASSERT_EQ(f.child(1)->GetSafeHwnd(), f.Selected());
    // The next key moves on, within the documents, from the last to the first.
    EXPECT_TRUE(f.Key(VK_F8));
    EXPECT_EQ(f.child(2)->GetSafeHwnd(), f.Selected());
    EXPECT_TRUE(f.Key(VK_F8));
    EXPECT_TRUE(f.Key(VK_F8));
    EXPECT_EQ(f.child(0)->GetSafeHwnd(), f.Selected());
    // The previous key goes back; Tab is no longer a window key: it closes.
    EXPECT_TRUE(f.Key(VK_F9));
    EXPECT_EQ(f.child(3)->GetSafeHwnd(), f.Selected());
    EXPECT_TRUE(f.Key(VK_TAB));
    FlushEvents();
    EXPECT_EQ(nullptr, f.get()->m_Impl.m_hwndNavigator);
    EXPECT_EQ(f.child(0), f.get()->MDIGetActive());
    CQelPKeyboardManager::SetFrameAccelerators(f.get(), NULL);
    ::DestroyAcceleratorTable(hAccel);
}

TEST(WindowsNavigator, NothingToListLeavesNoNavigator) {
    KeysScope keys({VK_CONTROL});
    NavigatorFrame f(std::vector<const wchar_t*>{});
    f.Key(VK_TAB);
    FlushEvents();
    EXPECT_EQ(nullptr, f.get()->m_Impl.m_hwndNavigator);
    // A navigator made without a frame lists nothing and says so.
    CQelPWindowsNavigator navigator;
    EXPECT_TRUE(navigator.IsEmpty());
}

TEST(WindowsNavigator, MDIChildrenAreListedWithTheirTextAndDocumentPath) {
    CQelPMDIFrameWnd* pFrame = new CQelPMDIFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(30, 30, 530, 430)));
    CQelPMDIChildWnd* pChild = new CQelPMDIChildWnd;
    ASSERT_TRUE(
        pChild->Create(NULL, L"Report", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), pFrame));
    EXPECT_TRUE(pChild->IsListedInWindowsNavigator());
    CString strLabel, strDescription = L"x";
    HICON hIcon = NULL;
    BOOL bOwnIcon = TRUE;
    pChild->GetWindowsNavigatorInfo(strLabel, strDescription, hIcon, bOwnIcon);
    EXPECT_EQ(L"Report", strLabel);
    EXPECT_EQ(L"", strDescription) << "no document";
    EXPECT_FALSE(bOwnIcon);
    pFrame->DestroyWindow();
}

// The application losing the activation takes the navigator away.
TEST(WindowsNavigator, DeactivatingTheApplicationDestroysTheNavigator) {
    KeysScope keys({VK_CONTROL});
    NavigatorFrame f({L"A", L"B"});
    ASSERT_TRUE(f.Key(VK_TAB));
    const HWND hwndNavigator = f.get()->m_Impl.m_hwndNavigator;
    ASSERT_TRUE(::IsWindow(hwndNavigator));
    f.get()->m_Impl.OnActivateApp(FALSE);
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hwndNavigator));
    EXPECT_EQ(nullptr, f.get()->m_Impl.m_hwndNavigator);
}
