// The MDI children as tabs of their own on the taskbar: the proxy window,
// the taskbar-list and DWM calls recorded through the display record's
// entry points (Wine's are stubs), the proxy's title, the previews rendered
// into 32-bit bitmaps, and the taskbar's close on a tab.
#include <afxext.h>
#include <afxhtml.h>
#include <afxrich.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <richedit.h>
#include <string>
#include <vector>

#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMDITabProxyWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPTabWnd.h"
#include "CQelPWorkspace.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "TestRibbonBar.h"
#include "TestWindow.h"

namespace {

// One recorded call of the taskbar list or the desktop window manager.
struct TaskbarCall {
    std::string name;
    HWND hwnd;
    HWND hwndOther;  // MDI frame, insert-before tab, or NULL
    DWORD value;     // attribute, flags, or 1 for a clip rectangle
};

std::vector<TaskbarCall>& Calls() {
    static std::vector<TaskbarCall> calls;
    return calls;
}

// The taskbar list: every call is recorded and succeeds.
class RecordingTaskbarList : public ITaskbarList4 {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (riid == IID_IUnknown || riid == IID_ITaskbarList || riid == IID_ITaskbarList2 ||
            riid == IID_ITaskbarList3 || riid == IID_ITaskbarList4) {
            *ppv = static_cast<ITaskbarList4*>(this);
            return S_OK;
        }
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE HrInit() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE AddTab(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DeleteTab(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ActivateTab(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetActiveAlt(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE MarkFullscreenWindow(HWND, WINBOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetProgressValue(HWND, ULONGLONG, ULONGLONG) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetProgressState(HWND, TBPFLAG) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RegisterTab(HWND hwndTab, HWND hwndMDI) override {
        Calls().push_back({"RegisterTab", hwndTab, hwndMDI, 0});
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE UnregisterTab(HWND hwndTab) override {
        Calls().push_back({"UnregisterTab", hwndTab, NULL, 0});
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetTabOrder(HWND hwndTab, HWND hwndInsertBefore) override {
        Calls().push_back({"SetTabOrder", hwndTab, hwndInsertBefore, 0});
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetTabActive(HWND hwndTab, HWND hwndMDI, DWORD) override {
        Calls().push_back({"SetTabActive", hwndTab, hwndMDI, 0});
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ThumbBarAddButtons(HWND, UINT, LPTHUMBBUTTON) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ThumbBarUpdateButtons(HWND, UINT, LPTHUMBBUTTON) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ThumbBarSetImageList(HWND, HIMAGELIST) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetOverlayIcon(HWND, HICON, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetThumbnailTooltip(HWND, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetThumbnailClip(HWND hwnd, RECT* prcClip) override {
        Calls().push_back({"SetThumbnailClip", hwnd, NULL, prcClip != NULL ? 1u : 0u});
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetTabProperties(HWND hwndTab, STPFLAG stpFlags) override {
        Calls().push_back({"SetTabProperties", hwndTab, NULL, (DWORD)stpFlags});
        return S_OK;
    }
};

HRESULT WINAPI RecordSetWindowAttribute(HWND hwnd, DWORD dwAttribute, LPCVOID pv, DWORD cb) {
    const DWORD value = (cb == sizeof(BOOL) && pv != NULL) ? (DWORD) * (const BOOL*)pv : 0xDEAD;
    Calls().push_back({"DwmSetWindowAttribute" + std::to_string(dwAttribute), hwnd, NULL, value});
    return S_OK;
}
HRESULT WINAPI RecordInvalidateIconicBitmaps(HWND hwnd) {
    Calls().push_back({"DwmInvalidateIconicBitmaps", hwnd, NULL, 0});
    return S_OK;
}
HRESULT WINAPI RecordSetIconicThumbnail(HWND hwnd, HBITMAP, DWORD dwFlags) {
    Calls().push_back({"DwmSetIconicThumbnail", hwnd, NULL, dwFlags});
    return S_OK;
}
// The offset of the last live preview handed to the desktop window manager.
CPoint& LastLivePreviewOffset() {
    static CPoint pt;
    return pt;
}
HRESULT WINAPI RecordSetIconicLivePreviewBitmap(HWND hwnd, HBITMAP, POINT* pptOffset, DWORD dwFlags) {
    Calls().push_back({"DwmSetIconicLivePreviewBitmap", hwnd, NULL, dwFlags});
    LastLivePreviewOffset() = pptOffset != NULL ? CPoint(*pptOffset) : CPoint(-1, -1);
    return S_OK;
}

// Plays Windows 7 with a recording taskbar list and DWM for the scope.
class TaskbarScope {
public:
    TaskbarScope()
        : win7_(g_QelGlobalData.bIsWin7Plus),
          list_(g_QelGlobalData.pTaskbarList),
          setAttr_(g_QelGlobalData.pfnDwmSetWindowAttribute),
          invalidate_(g_QelGlobalData.pfnDwmInvalidateIconicBitmaps),
          thumb_(g_QelGlobalData.pfnDwmSetIconicThumbnail),
          live_(g_QelGlobalData.pfnDwmSetIconicLivePreviewBitmap) {
        Calls().clear();
        g_QelGlobalData.bIsWin7Plus = TRUE;
        g_QelGlobalData.pTaskbarList = &taskbar_;
        g_QelGlobalData.pfnDwmSetWindowAttribute = RecordSetWindowAttribute;
        g_QelGlobalData.pfnDwmInvalidateIconicBitmaps = RecordInvalidateIconicBitmaps;
        g_QelGlobalData.pfnDwmSetIconicThumbnail = RecordSetIconicThumbnail;
        g_QelGlobalData.pfnDwmSetIconicLivePreviewBitmap = RecordSetIconicLivePreviewBitmap;
    }
    ~TaskbarScope() {
        g_QelGlobalData.bIsWin7Plus = win7_;
        g_QelGlobalData.pTaskbarList = list_;
        g_QelGlobalData.pfnDwmSetWindowAttribute = setAttr_;
        g_QelGlobalData.pfnDwmInvalidateIconicBitmaps = invalidate_;
        g_QelGlobalData.pfnDwmSetIconicThumbnail = thumb_;
        g_QelGlobalData.pfnDwmSetIconicLivePreviewBitmap = live_;
        Calls().clear();
    }

private:
    RecordingTaskbarList taskbar_;
    BOOL win7_;
    ITaskbarList3* list_;
    HRESULT(WINAPI* setAttr_)(HWND, DWORD, LPCVOID, DWORD);
    HRESULT(WINAPI* invalidate_)(HWND);
    HRESULT(WINAPI* thumb_)(HWND, HBITMAP, DWORD);
    HRESULT(WINAPI* live_)(HWND, HBITMAP, POINT*, DWORD);
};

std::vector<TaskbarCall> CallsNamed(const std::string& name) {
    std::vector<TaskbarCall> found;
    for (const auto& c : Calls())
        if (c.name == name) found.push_back(c);
    return found;
}

// A hidden library MDI frame; its children are made with Child().
class MdiFrame {
public:
    explicit MdiFrame(DWORD dwStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, LPCTSTR lpszTitle = L"Frame")
        : frame_(new CQelPMDIFrameWnd) {
        frame_->Create(NULL, lpszTitle, dwStyle, CRect(30, 30, 830, 630));
    }
    ~MdiFrame() {
        if (frame_->GetSafeHwnd() != NULL) frame_->DestroyWindow();  // the frame deletes itself
    }
    CQelPMDIFrameWnd* get() const { return frame_; }
    // A child in the tabbed look (no WS_SYSMENU) unless bSysMenu.
    CQelPMDIChildWnd* Child(LPCTSTR lpszTitle, BOOL bSysMenu = FALSE) {
        CQelPMDIChildWnd* pChild = new CQelPMDIChildWnd;
        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW;
        if (!bSysMenu) dwStyle &= ~WS_SYSMENU;
        if (!pChild->Create(NULL, lpszTitle, dwStyle, CRect(0, 0, 300, 200), frame_)) return NULL;
        return pChild;
    }

private:
    CQelPMDIFrameWnd* frame_;
};

CString ClassOf(HWND hwnd) {
    WCHAR sz[256] = {};
    ::GetClassNameW(hwnd, sz, 256);
    return sz;
}

// A preview window that draws the preview itself and records the record.
class DrawingPreview : public CWnd {
public:
    QelTaskbarPreviewInfo info = {};
    int nAsked = 0;
    COLORREF clrFill = RGB(10, 20, 30);
    BOOL bDrawAtTarget = FALSE;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == QelM_ON_PREPARE_TASKBAR_PREVIEW) {
            nAsked++;
            info = *(QelTaskbarPreviewInfo*)lParam;
            CRect rect(info.rectSource);
            ::SetBkColor((HDC)wParam, clrFill);
            ::ExtTextOutW((HDC)wParam, 0, 0, ETO_OPAQUE, &rect, NULL, 0, NULL);
            ((QelTaskbarPreviewInfo*)lParam)->bDrawnAtTargetSize = bDrawAtTarget;
            return 1;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

CSize BitmapSize(HBITMAP hBitmap) {
    BITMAP bm = {};
    ::GetObject(hBitmap, sizeof(bm), &bm);
    return CSize(bm.bmWidth, std::abs(bm.bmHeight));
}

DWORD PixelAt(HBITMAP hBitmap, int x, int y) {
    DIBSECTION ds = {};
    if (::GetObject(hBitmap, sizeof(ds), &ds) != sizeof(ds) || ds.dsBm.bmBits == NULL) return 0;
    ::GdiFlush();
    const int row = ds.dsBmih.biHeight > 0 ? ds.dsBm.bmHeight - 1 - y : y;
    return ((const DWORD*)((const BYTE*)ds.dsBm.bmBits + row * ds.dsBm.bmWidthBytes))[x];
}

}  // namespace

TEST(TaskbarTab, AChildInTheTabbedLookRegistersItsProxyAsATabOfTheFrame) {
    TaskbarScope taskbar;
    MdiFrame frame;
    CQelPMDIChildWnd* pChild = frame.Child(L"Doc1");
    ASSERT_NE(nullptr, pChild);
    const HWND hwndProxy = pChild->m_tabProxyWnd.GetSafeHwnd();
    ASSERT_NE(nullptr, hwndProxy);
    EXPECT_EQ(pChild, pChild->m_tabProxyWnd.GetRelatedMDIChildFrame());
    EXPECT_EQ(0, ClassOf(hwndProxy).Find(L"QelP_TASKBAR_TAB")) << ClassOf(hwndProxy);
    // The system adds WS_CLIPSIBLINGS to every top-level window.
    EXPECT_EQ(0x80CF0000u, (DWORD)::GetWindowLongW(hwndProxy, GWL_STYLE) & ~WS_CLIPSIBLINGS);
    EXPECT_EQ(0x08000080u, (DWORD)::GetWindowLongW(hwndProxy, GWL_EXSTYLE) & 0x08000080u);
    EXPECT_EQ(NULL, ::GetParent(hwndProxy));
    CRect rect;
    ::GetWindowRect(hwndProxy, &rect);
    EXPECT_EQ(CPoint(-32000, -32000), rect.TopLeft());
    EXPECT_FALSE(::IsWindowVisible(hwndProxy));
    EXPECT_TRUE(pChild->m_bTabRegistered);

    const HWND hwndFrame = frame.get()->GetSafeHwnd();
    std::vector<std::string> order;
    for (const auto& c : Calls())
        if (c.hwnd == hwndProxy && c.name != "DwmInvalidateIconicBitmaps" && c.name != "SetTabActive")
            order.push_back(c.name);
    const std::vector<std::string> expected = {"RegisterTab", "SetTabOrder", "DwmSetWindowAttribute10",
                                               "DwmSetWindowAttribute7", "SetTabProperties"};
    ASSERT_GE(order.size(), expected.size());
    EXPECT_EQ(expected, std::vector<std::string>(order.begin(), order.begin() + expected.size()));
    EXPECT_EQ(hwndFrame, CallsNamed("RegisterTab").at(0).hwndOther);
    EXPECT_EQ(NULL, CallsNamed("SetTabOrder").at(0).hwndOther) << "no tab follows: at the end";
    EXPECT_EQ(1u, CallsNamed("DwmSetWindowAttribute10").at(0).value);
    EXPECT_EQ(1u, CallsNamed("DwmSetWindowAttribute7").at(0).value);
    EXPECT_EQ(10u, CallsNamed("SetTabProperties").at(0).value);
    EXPECT_EQ(1, frame.get()->CountTaskbarTabs());

    // The last tab going removes the frame's thumbnail clip.
    Calls().clear();
    pChild->DestroyWindow();
    ASSERT_EQ(1u, CallsNamed("UnregisterTab").size());
    EXPECT_EQ(hwndProxy, CallsNamed("UnregisterTab")[0].hwnd);
    EXPECT_FALSE(::IsWindow(hwndProxy));
    const auto clips = CallsNamed("SetThumbnailClip");
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(hwndFrame, clips.back().hwnd);
    EXPECT_EQ(0u, clips.back().value) << "the clip is removed";
    EXPECT_EQ(0, frame.get()->CountTaskbarTabs());
}

TEST(TaskbarTab, WithoutTheConditionNoProxyIsMade) {
    TaskbarScope taskbar;
    {
        // The workspace's taskbar-tab option off: no proxy, no clip.
        CQelPWorkspace workspace;
        workspace.m_bTaskbarInteraction = FALSE;
        MdiFrame frame;
        CQelPMDIChildWnd* pChild = frame.Child(L"Doc1");
        ASSERT_NE(nullptr, pChild);
        EXPECT_EQ(nullptr, pChild->m_tabProxyWnd.GetSafeHwnd());
        EXPECT_FALSE(pChild->RegisterTaskbarTab());
        EXPECT_TRUE(CallsNamed("RegisterTab").empty());
        for (const auto& c : CallsNamed("SetThumbnailClip")) EXPECT_EQ(0u, c.value) << "never a clip";
    }
    {
        // A child in the classic look (WS_SYSMENU) gets its tab when it
        // takes the tabbed look, and loses it when it goes back.
        MdiFrame frame;
        CQelPMDIChildWnd* pChild = frame.Child(L"Doc2", TRUE);
        ASSERT_NE(nullptr, pChild);
        EXPECT_EQ(nullptr, pChild->m_tabProxyWnd.GetSafeHwnd());
        pChild->ModifyStyle(WS_SYSMENU, 0);
        EXPECT_NE(nullptr, pChild->m_tabProxyWnd.GetSafeHwnd());
        pChild->ModifyStyle(0, WS_SYSMENU);
        EXPECT_EQ(nullptr, pChild->m_tabProxyWnd.GetSafeHwnd());
        EXPECT_EQ(1u, CallsNamed("UnregisterTab").size());
    }
    {
        // Before Windows 7 there is no taskbar tab.
        g_QelGlobalData.bIsWin7Plus = FALSE;
        MdiFrame frame;
        CQelPMDIChildWnd* pChild = frame.Child(L"Doc3");
        ASSERT_NE(nullptr, pChild);
        EXPECT_EQ(nullptr, pChild->m_tabProxyWnd.GetSafeHwnd());
    }
}

TEST(TaskbarTab, TheProxyTitleJoinsTheChildAndTheFrameAsTheFrameTitlesDocuments) {
    TaskbarScope taskbar;
    const struct {
        DWORD dwTitleStyle;  // the frame's title bits
        const wchar_t* expected;
    } cases[] = {
        {FWS_ADDTOTITLE | FWS_PREFIXTITLE, L"child - frame"},
        {FWS_ADDTOTITLE, L"frame - child"},
        {0, L"child"},
    };
    for (const auto& c : cases) {
        MdiFrame frame(WS_OVERLAPPEDWINDOW, L"frame");
        frame.get()->ModifyStyle(FWS_ADDTOTITLE | FWS_PREFIXTITLE, c.dwTitleStyle);
        CQelPMDIChildWnd* pChild = frame.Child(L"first");
        ASSERT_NE(nullptr, pChild);
        pChild->SetWindowText(L"child");
        CString strTitle;
        pChild->m_tabProxyWnd.GetWindowText(strTitle);
        EXPECT_EQ(CString(c.expected), strTitle) << std::hex << c.dwTitleStyle;
    }
}

TEST(TaskbarTab, TheTargetSizeKeepsTheSourcesAspectAndAFiveByFiveMinimum) {
    const struct {
        int srcWidth, srcHeight, cx, cy;
        CSize expected;
    } cases[] = {
        {1000, 400, 200, 120, {200, 80}}, {3, 200, 100, 100, {2, 100}},  // treated as 5 x 200: scale 0.5
        {400, 1000, 200, 120, {48, 120}}, {100, 100, 2, 3, {5, 5}},      // a request below 5 x 5 asks 5 x 5
        {200, 100, 200, 100, {200, 100}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, CQelPMDITabProxyWnd::GetTargetSize(c.srcWidth, c.srcHeight, c.cx, c.cy))
            << c.srcWidth << "x" << c.srcHeight << " in " << c.cx << "x" << c.cy;
}

TEST(TaskbarTab, ThePreviewIsRenderedFromThePaneWithFullAlpha) {
    TaskbarScope taskbar;
    MdiFrame frame;
    CQelPMDIChildWnd* pChild = frame.Child(L"Doc1");
    ASSERT_NE(nullptr, pChild);
    DrawingPreview pane;
    ASSERT_TRUE(pane.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 400), pChild,
                            AFX_IDW_PANE_FIRST));
    pane.SetWindowPos(NULL, 0, 0, 1000, 400, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_EQ(&pane, pChild->GetTaskbarPreviewWnd());

    HBITMAP hBitmap = pChild->m_tabProxyWnd.GetTaskbarPreviewBitmap(200, 120, TRUE);
    ASSERT_NE(nullptr, hBitmap);
    EXPECT_EQ(CSize(200, 80), BitmapSize(hBitmap));
    EXPECT_EQ(1, pane.nAsked);
    EXPECT_TRUE(pane.info.bIsThumbnail);
    EXPECT_EQ(CRect(0, 0, 1000, 400), CRect(pane.info.rectSource));
    EXPECT_EQ(200, pane.info.nTargetWidth);
    EXPECT_EQ(80, pane.info.nTargetHeight);
    const DWORD pixel = PixelAt(hBitmap, 100, 40);
    EXPECT_EQ(0xFFu, pixel >> 24) << std::hex << pixel;
    EXPECT_NEAR(30, (int)(pixel & 0xFF), 2);
    EXPECT_NEAR(20, (int)((pixel >> 8) & 0xFF), 2);
    EXPECT_NEAR(10, (int)((pixel >> 16) & 0xFF), 2);
    ::DeleteObject(hBitmap);

    // A window drawn at the target size is copied from the top-left.
    pane.bDrawAtTarget = TRUE;
    pane.clrFill = RGB(200, 100, 50);
    hBitmap = pChild->m_tabProxyWnd.GetTaskbarPreviewBitmap(200, 120, FALSE);
    ASSERT_NE(nullptr, hBitmap);
    EXPECT_FALSE(pane.info.bIsThumbnail);
    EXPECT_EQ(0xFFC86432u, PixelAt(hBitmap, 199, 79));
    ::DeleteObject(hBitmap);

    // A window 3 pixels wide is previewed as 5 wide.
    pane.SetWindowPos(NULL, 0, 0, 3, 200, SWP_NOZORDER | SWP_NOMOVE);
    hBitmap = pChild->m_tabProxyWnd.GetTaskbarPreviewBitmap(100, 100, TRUE);
    ASSERT_NE(nullptr, hBitmap);
    EXPECT_EQ(CRect(0, 0, 5, 200), CRect(pane.info.rectSource));
    EXPECT_EQ(CSize(2, 100), BitmapSize(hBitmap));
    ::DeleteObject(hBitmap);

    // The desktop window manager's thumbnail request is answered for the proxy.
    Calls().clear();
    pChild->m_tabProxyWnd.SendMessage(WM_DWMSENDICONICTHUMBNAIL, 0, MAKELPARAM(120, 200));
    ASSERT_EQ(1u, CallsNamed("DwmSetIconicThumbnail").size());
    EXPECT_EQ(pChild->m_tabProxyWnd.GetSafeHwnd(), CallsNamed("DwmSetIconicThumbnail")[0].hwnd);
    pane.DestroyWindow();
}

namespace {
// The messages the frame lets through the window message filter.
std::vector<UINT>& FilteredMessages() {
    static std::vector<UINT> messages;
    return messages;
}
BOOL WINAPI RecordMessageFilter(UINT message, DWORD dwFlag) {
    if (dwFlag == MSGFLT_ADD) FilteredMessages().push_back(message);
    return TRUE;
}
}  // namespace

// With taskbar-tab support a new MDI frame lets the desktop window manager's
// thumbnail and live preview requests (0x323, 0x326) through; without, none.
TEST(TaskbarTab, ANewFrameLetsTheIconicBitmapRequestsThrough) {
    const BOOL bWin7Saved = g_QelGlobalData.bIsWin7Plus;
    const auto pfnSaved = g_QelGlobalData.pfnChangeWindowMessageFilter;
    g_QelGlobalData.pfnChangeWindowMessageFilter = RecordMessageFilter;
    for (const BOOL bWin7 : {FALSE, TRUE}) {
        g_QelGlobalData.bIsWin7Plus = bWin7;
        FilteredMessages().clear();
        CQelPMDIFrameWnd* pFrame = new CQelPMDIFrameWnd;
        const std::vector<UINT> expected = bWin7 ? std::vector<UINT>({0x323, 0x326}) : std::vector<UINT>();
        EXPECT_EQ(expected, FilteredMessages()) << bWin7;
        delete pFrame;
    }
    g_QelGlobalData.pfnChangeWindowMessageFilter = pfnSaved;
    g_QelGlobalData.bIsWin7Plus = bWin7Saved;
}

// Without desktop composition the live preview stands where the pane
// stands in the frame's window: below the frame's border and its caption,
// unless a ribbon draws that caption inside the client area.
TEST(TaskbarTab, TheLivePreviewLeavesOutTheCaptionARibbonDraws) {
    TaskbarScope taskbar;
    const BOOL bCompositionOffSaved = g_QelGlobalData.bCompositionOff;
    g_QelGlobalData.bCompositionOff = TRUE;
    MdiFrame frame;
    CQelPMDIChildWnd* pChild = frame.Child(L"Doc1");
    ASSERT_NE(nullptr, pChild);
    DrawingPreview pane;
    ASSERT_TRUE(pane.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), pChild,
                            AFX_IDW_PANE_FIRST));
    ASSERT_FALSE(frame.get()->m_Impl.IsOwnerDrawCaption());
    ASSERT_EQ(nullptr, ::GetMenu(frame.get()->GetSafeHwnd()));
    // The pane's top-left in the frame's client coordinates, moved by the
    // frame's border.
    const auto paneInFrame = [&]() {
        CRect rectPane, rectWindow, rectClient;
        pane.GetWindowRect(&rectPane);
        frame.get()->ScreenToClient(&rectPane);
        frame.get()->GetWindowRect(&rectWindow);
        frame.get()->GetClientRect(&rectClient);
        frame.get()->ClientToScreen(&rectClient);
        const int nBorder = rectClient.left - rectWindow.left;
        return rectPane.TopLeft() + CSize(nBorder, nBorder);
    };
    const int yCaption = ::GetSystemMetrics(SM_CYCAPTION);

    pChild->m_tabProxyWnd.SendMessage(WM_DWMSENDICONICLIVEPREVIEWBITMAP);
    EXPECT_EQ(paneInFrame() + CSize(0, yCaption), LastLivePreviewOffset());

    TestRibbonBar ribbon;
    ASSERT_TRUE(ribbon.CreateIn(frame.get()));
    ribbon.SetReplaceFrameCaption(TRUE);
    ASSERT_EQ(&ribbon, frame.get()->m_Impl.m_pRibbonBar);
    pChild->m_tabProxyWnd.SendMessage(WM_DWMSENDICONICLIVEPREVIEWBITMAP);
    EXPECT_EQ(paneInFrame(), LastLivePreviewOffset());
    ribbon.DestroyWindow();
    pane.DestroyWindow();
    g_QelGlobalData.bCompositionOff = bCompositionOffSaved;
}

TEST(TaskbarTab, ASplitterStandsForItsPanesInThePreview) {
    TaskbarScope taskbar;
    MdiFrame frame;
    CQelPMDIChildWnd* pChild = frame.Child(L"Doc1");
    ASSERT_NE(nullptr, pChild);
    CWnd holder;
    ASSERT_TRUE(holder.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), pChild, 5));
    CSplitterWnd splitter;
    ASSERT_TRUE(splitter.CreateStatic(&holder, 1, 2, WS_CHILD | WS_VISIBLE, 77));
    CWnd pane;
    ASSERT_TRUE(pane.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &splitter,
                            AFX_IDW_PANE_FIRST));
    EXPECT_EQ(&splitter, pChild->GetTaskbarPreviewWnd());
    pane.DestroyWindow();
    splitter.DestroyWindow();
    // Without a pane the first child window stands for the child.
    EXPECT_EQ(&holder, pChild->GetTaskbarPreviewWnd());
    holder.DestroyWindow();
}

namespace {

class TabDoc : public CDocument {
    DECLARE_DYNCREATE(TabDoc)
public:
    // Documents of these tests are never saved: closing asks nothing.
    BOOL SaveModified() override { return TRUE; }
};
IMPLEMENT_DYNCREATE(TabDoc, CDocument)

class TabView : public CView {
    DECLARE_DYNCREATE(TabView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(TabView, CView)

// A rich-edit view that records where it is asked to start printing.
class RecordingRichView : public CRichEditView {
    DECLARE_DYNCREATE(RecordingRichView)
public:
    LONG cpFirstPrinted = -2;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == EM_FORMATRANGE && lParam != 0) cpFirstPrinted = ((FORMATRANGE*)lParam)->chrg.cpMin;
        return CRichEditView::WindowProc(message, wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(RecordingRichView, CRichEditView)

// Gives a child a view of the class on a new document as its first pane.
CView* AddView(CQelPMDIChildWnd* pChild, CDocument* pDoc, CRuntimeClass* pViewClass, DWORD dwStyle = 0) {
    CCreateContext context;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = pViewClass;
    CView* pView = static_cast<CView*>(pViewClass->CreateObject());
    if (!pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE | dwStyle, CRect(0, 0, 400, 300), pChild, AFX_IDW_PANE_FIRST,
                       &context))
        return NULL;
    pChild->SetActiveView(pView, FALSE);
    return pView;
}

// A browser object whose view object paints the bounds it is given in one
// colour and records the request.
class PaintingBrowser : public IViewObject {
public:
    COLORREF clrPage = RGB(40, 160, 90);
    int nDrawn = 0;
    DWORD dwAspect = 0;
    CRect rectBounds;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (riid == IID_IUnknown || riid == IID_IViewObject) {
            *ppv = static_cast<IViewObject*>(this);
            return S_OK;
        }
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE Draw(DWORD dwDrawAspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC hdcDraw,
                                   LPCRECTL lprcBounds, LPCRECTL, WINBOOL(STDMETHODCALLTYPE*)(ULONG_PTR),
                                   ULONG_PTR) override {
        nDrawn++;
        dwAspect = dwDrawAspect;
        rectBounds = CRect(lprcBounds->left, lprcBounds->top, lprcBounds->right, lprcBounds->bottom);
        ::SetBkColor(hdcDraw, clrPage);
        ::ExtTextOutW(hdcDraw, 0, 0, ETO_OPAQUE, &rectBounds, NULL, 0, NULL);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unfreeze(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetAdvise(DWORD, DWORD, IAdviseSink*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetAdvise(DWORD*, DWORD*, IAdviseSink**) override { return E_NOTIMPL; }
};

// Takes a WM_CLOSE posted to the window off the queue; answers whether one was there.
BOOL TakePostedClose(HWND hwnd) {
    MSG msg;
    return ::PeekMessageW(&msg, hwnd, WM_CLOSE, WM_CLOSE, PM_REMOVE);
}

}  // namespace

TEST(TaskbarTab, ARichEditViewPreviewsFromItsFirstVisibleLine) {
    TaskbarScope taskbar;
    MdiFrame frame;
    CQelPMDIChildWnd* pChild = frame.Child(L"Notes");
    ASSERT_NE(nullptr, pChild);
    TabDoc* pDoc = new TabDoc;
    pDoc->m_bAutoDelete = FALSE;
    RecordingRichView* pView = static_cast<RecordingRichView*>(
        AddView(pChild, pDoc, RUNTIME_CLASS(RecordingRichView), ES_MULTILINE | WS_VSCROLL));
    ASSERT_NE(nullptr, pView);
    CString strText;
    for (int i = 0; i < 100; i++) strText.AppendFormat(L"line %d\r\n", i);
    pView->SetWindowText(strText);
    pView->SendMessage(EM_LINESCROLL, 0, 50);
    ASSERT_EQ(50, (int)pView->SendMessage(EM_GETFIRSTVISIBLELINE));

    HBITMAP hBitmap = pChild->m_tabProxyWnd.GetTaskbarPreviewBitmap(200, 150, TRUE);
    ASSERT_NE(nullptr, hBitmap);
    EXPECT_EQ((LONG)pView->SendMessage(EM_LINEINDEX, 50), pView->cpFirstPrinted);
    EXPECT_GT(pView->cpFirstPrinted, 0);
    ::DeleteObject(hBitmap);
    pChild->DestroyWindow();
    delete pDoc;
}

// An HTML view is pictured by its browser object's content drawn into the
// view's client rectangle (not by printing the view's window).
TEST(TaskbarTab, AnHtmlViewPreviewsTheContentOfItsBrowserObject) {
    TaskbarScope taskbar;
    MdiFrame frame;
    CQelPMDIChildWnd* pChild = frame.Child(L"Page");
    ASSERT_NE(nullptr, pChild);
    TabDoc* pDoc = new TabDoc;
    pDoc->m_bAutoDelete = FALSE;
    CHtmlView* pView = static_cast<CHtmlView*>(AddView(pChild, pDoc, RUNTIME_CLASS(CHtmlView)));
    ASSERT_NE(nullptr, pView);
    pView->SetWindowPos(NULL, 0, 0, 400, 300, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    PaintingBrowser browser;
    pView->m_pBrowser = static_cast<IViewObject*>(&browser);
    CRect rectClient;
    pView->GetClientRect(&rectClient);

    HBITMAP hBitmap = pChild->m_tabProxyWnd.GetTaskbarPreviewBitmap(400, 300, FALSE);
    ASSERT_NE(nullptr, hBitmap);
    EXPECT_EQ(1, browser.nDrawn);
    EXPECT_EQ((DWORD)DVASPECT_CONTENT, browser.dwAspect);
    EXPECT_EQ(rectClient, browser.rectBounds);
    EXPECT_EQ(0xFF000000u | RGB(90, 160, 40), PixelAt(hBitmap, rectClient.Width() / 2, rectClient.Height() / 2));
    ::DeleteObject(hBitmap);

    // Without a browser object nothing is drawn over the window background.
    pView->m_pBrowser = NULL;
    hBitmap = pChild->m_tabProxyWnd.GetTaskbarPreviewBitmap(400, 300, FALSE);
    ASSERT_NE(nullptr, hBitmap);
    EXPECT_EQ(1, browser.nDrawn);
    ::DeleteObject(hBitmap);
    pChild->DestroyWindow();
    delete pDoc;
}

TEST(TaskbarTab, ClosingAModifiedDocumentFromItsTabActivatesItFirst) {
    TaskbarScope taskbar;
    MdiFrame frame;
    CQelPMDIChildWnd* pFirst = frame.Child(L"First");
    CQelPMDIChildWnd* pSecond = frame.Child(L"Second");
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    TabDoc* pDoc = new TabDoc;
    pDoc->m_bAutoDelete = FALSE;
    ASSERT_NE(nullptr, AddView(pFirst, pDoc, RUNTIME_CLASS(TabView)));
    FlushEvents();

    // Unmodified: the close goes to the child as it is.
    frame.get()->MDIActivate(pSecond);
    ASSERT_EQ(pSecond, frame.get()->MDIGetActive());
    pFirst->m_tabProxyWnd.SendMessage(WM_CLOSE);
    EXPECT_EQ(pSecond, frame.get()->MDIGetActive());
    EXPECT_TRUE(TakePostedClose(pFirst->GetSafeHwnd()));

    // Modified: the user sees the document before its save question.
    pDoc->SetModifiedFlag(TRUE);
    pFirst->m_tabProxyWnd.SendMessage(WM_CLOSE);
    EXPECT_EQ(pFirst, frame.get()->MDIGetActive());
    EXPECT_TRUE(TakePostedClose(pFirst->GetSafeHwnd()));

    // A disabled frame (a modal dialog is up) takes no close from the taskbar.
    frame.get()->EnableWindow(FALSE);
    pFirst->m_tabProxyWnd.SendMessage(WM_CLOSE);
    EXPECT_FALSE(TakePostedClose(pFirst->GetSafeHwnd()));
    frame.get()->EnableWindow(TRUE);
    pDoc->SetModifiedFlag(FALSE);
    pFirst->DestroyWindow();
    delete pDoc;
}

TEST(TaskbarTab, ActivatingTheTabsMakesTheirChildActiveAndTellsTheTaskbar) {
    TaskbarScope taskbar;
    MdiFrame frame;
    CQelPMDIChildWnd* pFirst = frame.Child(L"First");
    CQelPMDIChildWnd* pSecond = frame.Child(L"Second");
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    frame.get()->MDIActivate(pSecond);
    Calls().clear();
    frame.get()->MDIActivate(pFirst);
    const auto active = CallsNamed("SetTabActive");
    ASSERT_FALSE(active.empty());
    EXPECT_EQ(pFirst->m_tabProxyWnd.GetSafeHwnd(), active.back().hwnd);
    EXPECT_EQ(frame.get()->GetSafeHwnd(), active.back().hwndOther);
    // Both children's iconic bitmaps are renewed.
    BOOL bFirst = FALSE, bSecond = FALSE;
    for (const auto& c : CallsNamed("DwmInvalidateIconicBitmaps")) {
        bFirst |= c.hwnd == pFirst->m_tabProxyWnd.GetSafeHwnd();
        bSecond |= c.hwnd == pSecond->m_tabProxyWnd.GetSafeHwnd();
    }
    EXPECT_TRUE(bFirst);
    EXPECT_TRUE(bSecond);

    // A click on the second tab in the taskbar activates its child, and
    // closes the main frame's backstage view first.
    CWnd backstage;
    ASSERT_TRUE(backstage.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 0, 9, 9), frame.get(), 0x4321));
    frame.get()->m_Impl.m_pBackstageView = &backstage;
    {
        MainWindowScope main(frame.get());
        pSecond->m_tabProxyWnd.SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
    }
    EXPECT_TRUE(TakePostedClose(backstage.GetSafeHwnd())) << "the backstage view closes";
    frame.get()->m_Impl.m_pBackstageView = NULL;
    backstage.DestroyWindow();
    EXPECT_EQ(pSecond, frame.get()->MDIGetActive());
    EXPECT_EQ(MA_ACTIVATE,
              (int)pFirst->m_tabProxyWnd.SendMessage(WM_MOUSEACTIVATE, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONUP)));
    EXPECT_EQ(pFirst, frame.get()->MDIGetActive());
    FlushEvents();
}

// In tab groups the taskbar keeps the documents in the order of the groups:
// a tab that becomes active puts its taskbar tab before the next document's.
// Fitting a group's children gives each taskbar tab a new thumbnail and puts
// it in its place; the tabs follow the children's icons.
TEST(TaskbarTab, FittingAGroupRefreshesTheTabsAndTheTabsShowTheChildrensIcons) {
    TaskbarScope taskbar;
    MdiFrame frame;
    frame.get()->ShowWindow(SW_SHOWNOACTIVATE);
    MDITabDefaults options;
    options.ShowIcons = TRUE;
    frame.get()->EnableMDITabbedGroups(TRUE, options);
    CQelPMDIChildWnd* pFirst = frame.Child(L"Doc1");
    CQelPMDIChildWnd* pSecond = frame.Child(L"Doc2");
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    ASSERT_NE(nullptr, pFirst->m_tabProxyWnd.GetSafeHwnd());
    FlushEvents();
    CQelPMainClientAreaWnd& client = frame.get()->m_wndClientArea;
    ASSERT_EQ(1, (int)client.Groups.GetCount());
    CQelPTabWnd* pGroup = (CQelPTabWnd*)client.Groups.GetHead();
    Calls().clear();
    client.AdjustMDIChildren(pGroup);
    for (CQelPMDIChildWnd* pChild : {pFirst, pSecond}) {
        const HWND hProxy = pChild->m_tabProxyWnd.GetSafeHwnd();
        int nInvalidated = 0, nOrdered = 0;
        for (const auto& c : CallsNamed("DwmInvalidateIconicBitmaps")) nInvalidated += c.hwnd == hProxy;
        for (const auto& c : CallsNamed("SetTabOrder")) nOrdered += c.hwnd == hProxy;
        EXPECT_EQ(1, nInvalidated);
        EXPECT_EQ(1, nOrdered);
    }

    HICON hIcon = ::LoadIcon(NULL, IDI_INFORMATION);
    pSecond->SetIcon(hIcon, FALSE);
    client.UpdateMDITabbedGroups(FALSE);
    EXPECT_EQ((LRESULT)hIcon, pSecond->m_tabProxyWnd.SendMessage(WM_GETICON, ICON_SMALL));
}

// Without icons on the tabs, the taskbar tab of a child still shows an
// icon: its own, else the application's default one.
TEST(TaskbarTab, WithoutIconsOnTheTabsATaskbarTabShowsTheChildsIconOrTheDefaultOne) {
    TaskbarScope taskbar;
    MdiFrame frame;
    frame.get()->ShowWindow(SW_SHOWNOACTIVATE);
    MDITabDefaults options;
    options.ShowIcons = FALSE;
    frame.get()->EnableMDITabbedGroups(TRUE, options);
    CQelPMDIChildWnd* pFirst = frame.Child(L"Doc1");
    CQelPMDIChildWnd* pSecond = frame.Child(L"Doc2");
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    ASSERT_NE(nullptr, pFirst->m_tabProxyWnd.GetSafeHwnd());
    ASSERT_NE(nullptr, pSecond->m_tabProxyWnd.GetSafeHwnd());
    HICON hIcon = ::LoadIcon(NULL, IDI_INFORMATION);
    pSecond->SetIcon(hIcon, FALSE);
    ASSERT_EQ(nullptr, pFirst->GetFrameIcon()) << "the first child has no icon of its own";
    CQelPMainClientAreaWnd& client = frame.get()->m_wndClientArea;
    client.UpdateMDITabbedGroups(FALSE);
    EXPECT_EQ((LRESULT)hIcon, pSecond->m_tabProxyWnd.SendMessage(WM_GETICON, ICON_SMALL));
    ASSERT_NE(nullptr, g_QelGlobalData.hiconApp);
    EXPECT_EQ((LRESULT)g_QelGlobalData.hiconApp, pFirst->m_tabProxyWnd.SendMessage(WM_GETICON, ICON_SMALL));
    FlushEvents();
}

TEST(TaskbarTab, ATabActivatedInGroupsGoesBeforeTheNextDocumentOnTheTaskbar) {
    TaskbarScope taskbar;
    MdiFrame frame;
    frame.get()->ShowWindow(SW_SHOWNOACTIVATE);
    frame.get()->EnableMDITabbedGroups(TRUE, MDITabDefaults());
    CQelPMDIChildWnd* pFirst = frame.Child(L"Doc1");
    CQelPMDIChildWnd* pSecond = frame.Child(L"Doc2");
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    ASSERT_NE(nullptr, pFirst->m_tabProxyWnd.GetSafeHwnd());
    ASSERT_NE(nullptr, pSecond->m_tabProxyWnd.GetSafeHwnd());
    FlushEvents();
    CQelPMainClientAreaWnd& client = frame.get()->m_wndClientArea;
    ASSERT_EQ(1, (int)client.Groups.GetCount());
    CQelPTabWnd* pGroup = (CQelPTabWnd*)client.Groups.GetHead();
    const int iFirst = pGroup->GetTabFromHwnd(pFirst->GetSafeHwnd());
    ASSERT_GE(iFirst, 0);
    Calls().clear();
    client.SendMessage(QelM_ONCHANGE_ACTIVE_TAB, (WPARAM)iFirst, (LPARAM)pGroup);
    const auto orders = CallsNamed("SetTabOrder");
    ASSERT_EQ(1u, orders.size());
    EXPECT_EQ(pFirst->m_tabProxyWnd.GetSafeHwnd(), orders[0].hwnd);
    EXPECT_EQ(pSecond->m_tabProxyWnd.GetSafeHwnd(), orders[0].hwndOther);

    // Without groups the message changes nothing on the taskbar.
    frame.get()->EnableMDITabbedGroups(FALSE, MDITabDefaults());
    Calls().clear();
    client.SendMessage(QelM_ONCHANGE_ACTIVE_TAB, 0, (LPARAM)pGroup);
    EXPECT_TRUE(CallsNamed("SetTabOrder").empty());
}
