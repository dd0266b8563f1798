// Two paths of the display record that the usual set-up never takes: the
// parent background of a control that sits on a dialog bar, which the theme
// does not paint, and the taskbar-tab calls when the taskbar list cannot be
// made.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <objbase.h>
#include <shobjidl.h>

#include "CQelPDialogBar.h"
#include "QelGlobalData.h"

namespace {

// --- the parent background on a dialog bar ----------------------------------

struct DialogBarParentRecord {
    int themeCalls = 0;
    int erases = 0;
    HDC eraseDC = NULL;
    POINT eraseOrigin = {};  // the DC's window origin while the parent erases
};
DialogBarParentRecord g_dialogBarParent;

HRESULT WINAPI DialogBarParentTheme(HWND, HDC, const RECT*) {
    ++g_dialogBarParent.themeCalls;
    return S_OK;
}

LRESULT CALLBACK DialogBarParentProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_ERASEBKGND) {
        ++g_dialogBarParent.erases;
        g_dialogBarParent.eraseDC = reinterpret_cast<HDC>(wp);
        ::GetWindowOrgEx(g_dialogBarParent.eraseDC, &g_dialogBarParent.eraseOrigin);
        return 1;
    }
    return ::DefWindowProc(hwnd, msg, wp, lp);
}

TEST(DialogBarParentBackground, TheThemeIsSkippedAndTheBarErasesUnderTheChild) {
    WNDCLASS wc = {};
    wc.lpfnWndProc = DialogBarParentProc;
    wc.hInstance = ::GetModuleHandle(NULL);
    wc.lpszClassName = L"QelDialogBarParentHost";
    ::RegisterClass(&wc);
    HWND host = ::CreateWindow(wc.lpszClassName, L"", WS_POPUP, 0, 0, 200, 200, NULL, NULL, wc.hInstance, NULL);
    HWND child = ::CreateWindow(L"STATIC", L"", WS_CHILD | WS_VISIBLE, 20, 10, 50, 30, host, NULL, wc.hInstance, NULL);
    ASSERT_NE(nullptr, child);
    auto saved = g_QelGlobalData.pfnDrawThemeParentBackground;
    g_QelGlobalData.pfnDrawThemeParentBackground = DialogBarParentTheme;

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(50, 30, 1, 32, NULL));
    CBitmap* old = dc.SelectObject(&bitmap);
    CWnd wnd;
    wnd.Attach(child);

    // The same parent as a plain window: the theme paints, nothing is erased.
    {
        CWnd plain;
        plain.Attach(host);
        g_dialogBarParent = DialogBarParentRecord();
        EXPECT_TRUE(g_QelGlobalData.PaintParentBackground(&wnd, &dc));
        EXPECT_EQ(1, g_dialogBarParent.themeCalls);
        EXPECT_EQ(0, g_dialogBarParent.erases);
        plain.Detach();
    }

    // As a dialog bar: the theme is not asked; the bar erases with the DC
    // moved to the child's place in it, and the origin comes back.
    {
        CQelPDialogBar bar;
        bar.Attach(host);
        g_dialogBarParent = DialogBarParentRecord();
        EXPECT_TRUE(g_QelGlobalData.PaintParentBackground(&wnd, &dc));
        EXPECT_EQ(0, g_dialogBarParent.themeCalls);
        EXPECT_EQ(1, g_dialogBarParent.erases);
        EXPECT_EQ(dc.GetSafeHdc(), g_dialogBarParent.eraseDC);
        EXPECT_EQ(20, g_dialogBarParent.eraseOrigin.x);
        EXPECT_EQ(10, g_dialogBarParent.eraseOrigin.y);
        POINT origin = {-1, -1};
        ::GetWindowOrgEx(dc.GetSafeHdc(), &origin);
        EXPECT_EQ(0, origin.x);
        EXPECT_EQ(0, origin.y);
        bar.Detach();
    }

    wnd.Detach();
    dc.SelectObject(old);
    g_QelGlobalData.pfnDrawThemeParentBackground = saved;
    ::DestroyWindow(host);
}

// --- the taskbar list that cannot be made ------------------------------------

// A class object for the taskbar list that refuses every instance, registered
// on the probe thread so that the record's CoCreateInstance reaches it.
class RefusingTaskbarListFactory : public IClassFactory {
public:
    LONG instancesAsked = 0;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        *ppv = NULL;
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IClassFactory)) return E_NOINTERFACE;
        *ppv = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown*, REFIID, void** ppv) override {
        *ppv = NULL;
        ++instancesAsked;
        return E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

// How the list fails to come into being on the probe thread.
enum class AbsentListCause {
    CreationRefused,      // OLE started; the list's class refuses the instance
    ComCannotInitialise,  // the thread is in the multi-threaded apartment, so CoInitialize fails
};

struct AbsentListProbe {
    AbsentListCause cause;
    bool prepared = false;
    LONG instancesAsked = 0;
    bool listMade = true;
    BOOL comInitialized = TRUE;
    BOOL answers[6] = {TRUE, TRUE, TRUE, TRUE, TRUE, TRUE};
    bool listAfter = true;

    static DWORD WINAPI Run(void* p) {
        static_cast<AbsentListProbe*>(p)->RunHere();
        return 0;
    }

    void RunHere() {
        HWND tab = ::CreateWindow(L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
        HWND owner = ::CreateWindow(L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
        RefusingTaskbarListFactory factory;
        DWORD cookie = 0;
        if (!AfxOleInit()) return;
        if (cause == AbsentListCause::CreationRefused) {
            prepared = SUCCEEDED(::CoRegisterClassObject(CLSID_TaskbarList, &factory, CLSCTX_INPROC_SERVER,
                                                         REGCLS_MULTIPLEUSE, &cookie));
        } else {
            // The class library's OLE start has run on this thread; the thread
            // then leaves it and enters the other apartment kind.
            ::OleUninitialize();
            prepared = SUCCEEDED(::CoInitializeEx(NULL, COINIT_MULTITHREADED));
        }

        listMade = g_QelGlobalData.GetTaskbarList() != nullptr;
        comInitialized = g_QelGlobalData.bComInitialized;
        RECT clip = {0, 0, 5, 5};
        answers[0] = g_QelGlobalData.TaskbarRegisterTab(tab, owner);
        answers[1] = g_QelGlobalData.TaskbarUnregisterTab(tab);
        answers[2] = g_QelGlobalData.TaskbarSetTabOrder(tab, NULL);
        answers[3] = g_QelGlobalData.TaskbarSetTabActive(tab, owner, 0);
        answers[4] = g_QelGlobalData.TaskbarSetThumbnailClip(tab, &clip);
        answers[5] = g_QelGlobalData.TaskbarSetTabProperties(tab, STPF_NONE);
        listAfter = g_QelGlobalData.pTaskbarList != nullptr;
        instancesAsked = factory.instancesAsked;

        // Undo what the library did on this thread, as its clean-up would.
        g_QelGlobalData.ReleaseTaskbarList();
        if (g_QelGlobalData.bComInitialized) {
            ::CoUninitialize();
            g_QelGlobalData.bComInitialized = FALSE;
        }
        if (cause == AbsentListCause::CreationRefused) {
            if (cookie != 0) ::CoRevokeClassObject(cookie);
            ::OleUninitialize();
        } else if (prepared) {
            ::CoUninitialize();
        }
        ::DestroyWindow(tab);
        ::DestroyWindow(owner);
    }
};

TEST(TaskbarListAbsent, EveryTabOperationAnswersFalseWhenTheListCannotBeMade) {
    ASSERT_TRUE(g_QelGlobalData.bIsWin7Plus) << "the list is made only on Windows 7 or later";
    g_QelGlobalData.ReleaseTaskbarList();
    ASSERT_FALSE(g_QelGlobalData.bComInitialized);

    const struct {
        AbsentListCause cause;
        const char* what;
        BOOL comInitialized;  // the record's own COM start succeeded
        bool creationAsked;   // the list's class was asked for an instance
    } cases[] = {
        {AbsentListCause::CreationRefused, "creation refused", TRUE, true},
        {AbsentListCause::ComCannotInitialise, "COM cannot be initialised", FALSE, false},
    };
    for (const auto& c : cases) {
        AbsentListProbe probe{c.cause};
        HANDLE thread = ::CreateThread(NULL, 0, AbsentListProbe::Run, &probe, 0, NULL);
        ASSERT_NE(nullptr, thread);
        EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(thread, 60000));
        ::CloseHandle(thread);
        ASSERT_TRUE(probe.prepared) << c.what;
        EXPECT_FALSE(probe.listMade) << c.what;
        EXPECT_EQ(c.comInitialized, probe.comInitialized) << c.what;
        EXPECT_EQ(c.creationAsked, probe.instancesAsked > 0) << c.what;
        for (int i = 0; i < 6; ++i) EXPECT_FALSE(probe.answers[i]) << c.what << ", operation " << i;
        EXPECT_FALSE(probe.listAfter) << c.what;
    }
    EXPECT_EQ(nullptr, g_QelGlobalData.pTaskbarList);
    EXPECT_FALSE(g_QelGlobalData.bComInitialized);
}

}  // namespace
