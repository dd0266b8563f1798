// What the ribbon tests share: an element with chosen size modes, image
// strips of a given size, a screen-compatible DC with the regular font, a
// category with small and large images, the count of the commands a window
// received, and documents made in an MDI frame.
#pragma once
#include <afxwin.h>

#include <functional>
#include <vector>

#include "CQelPBaseRibbonElement.h"
#include "CQelPRibbonCategory.h"
#include "CQelPToolBarImages.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

// An element whose three size modes are chosen by the test; each mode has
// its own size so that GetSize shows which one is taken.
class ModeElement : public CQelPBaseRibbonElement {
public:
    ModeElement(BOOL bLarge = FALSE, BOOL bIntermediate = TRUE, BOOL bCompact = FALSE)
        : bLarge_(bLarge), bIntermediate_(bIntermediate), bCompact_(bCompact) {}
    static CSize Regular() { return CSize(30, 31); }
    static CSize Intermediate() { return CSize(20, 21); }
    static CSize Compact() { return CSize(10, 11); }
    CSize GetRegularSize(CDC*) override { return Regular(); }
    CSize GetIntermediateSize(CDC*) override { return Intermediate(); }
    CSize GetCompactSize(CDC*) override { return Compact(); }
    BOOL HasLargeMode() const override { return bLarge_; }
    BOOL HasIntermediateMode() const override { return bIntermediate_; }
    BOOL HasCompactMode() const override { return bCompact_; }
    void OnDraw(CDC*) override {}

private:
    BOOL bLarge_, bIntermediate_, bCompact_;
};

// Adds n opaque images of the size to the strip.
inline void FillStrip(CQelPToolBarImages& strip, CSize size, int n) {
    strip.SetImageSize(size);
    for (int i = 0; i < n; ++i) {
        HBITMAP hbmp = OpaqueBitmap(size.cx, size.cy, [](int, int) { return RGB(200, 40, 40); });
        strip.AddImage(hbmp, TRUE);
        ::DeleteObject(hbmp);
    }
}

// A category with 4 small images (16 x 16) and 4 large ones (32 x 32).
class ImageCategory : public CQelPRibbonCategory {
public:
    ImageCategory() {
        FillStrip(GetSmallImages(), CSize(16, 16), 4);
        FillStrip(GetLargeImages(), CSize(32, 32), 4);
    }
};

// A memory DC compatible with the screen, with the display record's regular
// font selected.
class FontDC {
public:
    FontDC() {
        dc_.CreateCompatibleDC(NULL);
        old_ = dc_.SelectObject(&g_QelGlobalData.fontRegular);
    }
    ~FontDC() { dc_.SelectObject(old_); }
    CDC* operator->() { return &dc_; }
    CDC* get() { return &dc_; }
    CSize Extent(LPCTSTR lpsz) { return dc_.GetTextExtent(lpsz); }

private:
    CDC dc_;
    CFont* old_;
};

// The commands (WM_COMMAND with the id and no control) the window received;
// notifications of child windows, which a bar passes on to its frame, are
// not commands.
inline int CommandsOf(const MessageRecorder& log, UINT nID) {
    int n = 0;
    for (const MessageRecorder::Entry& e : log.entries())
        if (e.msg == WM_COMMAND && e.wParam == nID && e.lParam == 0) ++n;
    return n;
}

// n documents "doc0", "doc1", ... made by the frame; their child windows in
// that order (shorter when a document could not be made).
template <class TFrame>
std::vector<HWND> MakeDocuments(TFrame& frame, int n) {
    std::vector<HWND> children;
    for (int i = 0; i < n; ++i) {
        CString name;
        name.Format(L"doc%d", i);
        CWnd* pChild = frame.Make(name);
        if (pChild == NULL) break;
        children.push_back(pChild->GetSafeHwnd());
    }
    return children;
}

// An accessibility child argument: VT_I4 n (0: the object itself).
inline VARIANT AccChild(long n) {
    VARIANT v;
    ::VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = n;
    return v;
}

// Runs an action each time the window is told an element's menu is about to
// open (QelM_ON_BEFORE_SHOW_RIBBON_ITEM_MENU), as an application's frame
// does, for the hook's life; counts the notifications.
class BeforeMenuHook {
public:
    BeforeMenuHook(HWND hwnd, std::function<void()> action) : hwnd_(hwnd) {
        s_action = std::move(action);
        s_count = 0;
        s_oldProc = (WNDPROC)::SetWindowLongPtr(hwnd_, GWLP_WNDPROC, (LONG_PTR)&BeforeMenuHook::Proc);
    }
    ~BeforeMenuHook() {
        ::SetWindowLongPtr(hwnd_, GWLP_WNDPROC, (LONG_PTR)s_oldProc);
        s_action = nullptr;
    }
    BeforeMenuHook(const BeforeMenuHook&) = delete;
    BeforeMenuHook& operator=(const BeforeMenuHook&) = delete;
    int Count() const { return s_count; }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == QelM_ON_BEFORE_SHOW_RIBBON_ITEM_MENU) {
            ++s_count;
            if (s_action) s_action();
        }
        return ::CallWindowProc(s_oldProc, hwnd, message, wParam, lParam);
    }
    HWND hwnd_;
    static inline WNDPROC s_oldProc = NULL;
    static inline std::function<void()> s_action;
    static inline int s_count = 0;
};
