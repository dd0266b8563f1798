// The workspace's context help for a control: WinHelp with the window, the
// application's help file, HELP_CONTEXTMENU and the caller's table of ids.
// Wine's WinHelp starts a help viewer and knows no HELP_CONTEXTMENU, so the
// test points this program's import of WinHelpW at a recording stand-in for
// the time of the calls.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <string.h>
#include <string>

#include "CQelPWorkspace.h"

namespace {

struct ContextHelpCall {
    int calls = 0;
    HWND window = NULL;
    std::wstring file;
    bool fileGiven = false;
    UINT command = 0;
    ULONG_PTR data = 0;
};
ContextHelpCall g_contextHelpCall;
BOOL g_contextHelpAnswer = TRUE;

BOOL WINAPI RecordingContextWinHelp(HWND hWndMain, LPCWSTR lpszHelp, UINT uCommand, ULONG_PTR dwData) {
    ++g_contextHelpCall.calls;
    g_contextHelpCall.window = hWndMain;
    g_contextHelpCall.fileGiven = lpszHelp != NULL;
    g_contextHelpCall.file = lpszHelp != NULL ? lpszHelp : L"";
    g_contextHelpCall.command = uCommand;
    g_contextHelpCall.data = dwData;
    return g_contextHelpAnswer;
}

// Points this program's import of USER32's WinHelpW at another function for
// the life of the scope.
class ContextHelpImportSwap {
public:
    explicit ContextHelpImportSwap(void* standIn) {
        BYTE* base = reinterpret_cast<BYTE*>(::GetModuleHandleW(NULL));
        auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
        auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); d->Name != 0; ++d) {
            if (_stricmp(reinterpret_cast<const char*>(base + d->Name), "user32.dll") != 0) continue;
            auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
            auto* name = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
            for (; slot->u1.Function != 0; ++slot, ++name) {
                if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal)) continue;
                auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData);
                if (strcmp(reinterpret_cast<const char*>(byName->Name), "WinHelpW") != 0) continue;
                slot_ = &slot->u1.Function;
                saved_ = *slot_;
                Write(reinterpret_cast<ULONG_PTR>(standIn));
                return;
            }
        }
    }
    ~ContextHelpImportSwap() {
        if (slot_ != nullptr) Write(saved_);
    }
    bool swapped() const { return slot_ != nullptr; }

private:
    void Write(ULONG_PTR value) {
        DWORD old = 0;
        ::VirtualProtect(slot_, sizeof(*slot_), PAGE_READWRITE, &old);
        *slot_ = value;
        ::VirtualProtect(slot_, sizeof(*slot_), old, &old);
    }
    decltype(IMAGE_THUNK_DATA::u1.Function)* slot_ = nullptr;
    ULONG_PTR saved_ = 0;
};

// The application's help file, replaced for one test.
struct ContextHelpFileScope {
    CWinApp* app = AfxGetApp();
    LPCTSTR saved = app->m_pszHelpFilePath;
    explicit ContextHelpFileScope(LPCTSTR file) { app->m_pszHelpFilePath = file; }
    ~ContextHelpFileScope() { app->m_pszHelpFilePath = saved; }
};

const DWORD kContextHelpIds[] = {1001, 50001, 1002, 50002, 0, 0};

TEST(WorkspaceContextHelp, TheWindowsHelpGetsTheApplicationsFileAndTheIdTable) {
    ContextHelpImportSwap swap(reinterpret_cast<void*>(&RecordingContextWinHelp));
    ASSERT_TRUE(swap.swapped()) << "this program imports WinHelpW";
    ContextHelpFileScope file(L"C:\\Help\\Workspace.hlp");
    CQelPWorkspace ws;
    CWnd control;
    ASSERT_TRUE(control.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 20, 20), NULL, 0));

    const struct {
        bool window;
        BOOL answer;  // what WinHelp answers
    } cases[] = {{true, TRUE}, {true, FALSE}, {false, TRUE}};
    for (const auto& c : cases) {
        g_contextHelpCall = ContextHelpCall();
        g_contextHelpAnswer = c.answer;
        EXPECT_EQ(c.answer, ws.OnContextHelp(c.window ? &control : NULL, kContextHelpIds)) << c.window;
        ASSERT_EQ(1, g_contextHelpCall.calls) << c.window;
        EXPECT_EQ(c.window ? control.GetSafeHwnd() : NULL, g_contextHelpCall.window);
        EXPECT_EQ(std::wstring(L"C:\\Help\\Workspace.hlp"), g_contextHelpCall.file);
        EXPECT_EQ(static_cast<UINT>(HELP_CONTEXTMENU), g_contextHelpCall.command);
        EXPECT_EQ(reinterpret_cast<ULONG_PTR>(kContextHelpIds), g_contextHelpCall.data);
    }
    control.DestroyWindow();
}

TEST(WorkspaceContextHelp, WithoutAHelpFileNothingIsAsked) {
    ContextHelpImportSwap swap(reinterpret_cast<void*>(&RecordingContextWinHelp));
    ASSERT_TRUE(swap.swapped());
    ContextHelpFileScope file(NULL);
    CQelPWorkspace ws;
    CWnd control;
    ASSERT_TRUE(control.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 20, 20), NULL, 0));
    g_contextHelpCall = ContextHelpCall();
    g_contextHelpAnswer = TRUE;
    EXPECT_FALSE(ws.OnContextHelp(&control, kContextHelpIds));
    EXPECT_EQ(0, g_contextHelpCall.calls);
    control.DestroyWindow();
}

}  // namespace
