// The window navigator of the library MDI frames: Ctrl+Tab opens it over the
// frame with the right first selection, keys move the selection, Enter or
// releasing Ctrl activates it, any other key closes it.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <map>

#include "CQelPFrameImpl.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPPopupWindow.h"
#include "CQelPWindowsNavigator.h"
#include "MessagePump.h"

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
    explicit NavigatorFrame(std::initializer_list<const wchar_t*> titles) : frame_(new CQelPMDIFrameWnd) {
        frame_->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(30, 30, 730, 530));
        frame_->EnableWindowsNavigator();
        std::vector<const wchar_t*> order(titles);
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
