// The keyboard manager against a library frame with a ribbon (tables reset to
// their resources, and stored tables read back, lose the keys of the commands
// the ribbon hides), its upper-case keys, and the shell manager's folder
// browser when a folder is chosen.
#include <afxwin.h>

#include <cstring>
#include <gtest/gtest.h>
#include <initializer_list>
#include <shlobj.h>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPFrameWnd.h"
#include "CQelPKeyboardManager.h"
#include "CQelPRegistry.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPShellManager.h"
#include "MessagePump.h"

namespace {

const UINT kFrameKeys = 31750;     // Ctrl+S -> 100, Ctrl+P -> 300
const UINT kTemplateKeys = 31751;  // F6 -> 1750, F7 -> 300

std::vector<ACCEL> Entries(HACCEL h) {
    std::vector<ACCEL> out(h ? CopyAcceleratorTableW(h, NULL, 0) : 0);
    if (!out.empty()) CopyAcceleratorTableW(h, out.data(), (int)out.size());
    return out;
}

HACCEL OneKey(WORD key, WORD cmd) {
    ACCEL a = {FVIRTKEY, key, cmd};
    return CreateAcceleratorTableW(&a, 1);
}

// A library SDI frame that is the application's main window, loaded from the
// resource id kFrameKeys, with a ribbon whose mask hides command 300.
class KeyboardFrame : public ::testing::Test {
protected:
    void SetUp() override {
        pButton_ = new CQelPRibbonButton;
        pButton_->SetID(300);
        pButton_->SetVisibilityMask(0x2);
        ribbon_.AddCategory(L"Home")->AddPanel(L"Print")->Add(pButton_);
        ribbon_.SetVisibilityMask(0x1);
        pFrame_ = new CQelPFrameWnd;
        ASSERT_TRUE(pFrame_->Create(NULL, L"keys", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
        pFrame_->m_nIDHelp = kFrameKeys;
        pFrame_->m_Impl.m_pRibbonBar = &ribbon_;
        pApp_ = AfxGetApp();
        pSavedMain_ = pApp_->m_pMainWnd;
        pApp_->m_pMainWnd = pFrame_;
        pSavedDocs_ = pApp_->m_pDocManager;
        pApp_->m_pDocManager = new CDocManager;
        pTemplate_ = new CMultiDocTemplate(kTemplateKeys, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CMDIChildWnd),
                                           RUNTIME_CLASS(CView));
        pApp_->m_pDocManager->AddDocTemplate(pTemplate_);
    }
    void TearDown() override {
        if (pTemplate_ != NULL && pTemplate_->m_hAccelTable != NULL) {
            DestroyAcceleratorTable(pTemplate_->m_hAccelTable);
            pTemplate_->m_hAccelTable = NULL;
        }
        delete pApp_->m_pDocManager;
        pApp_->m_pDocManager = pSavedDocs_;
        pApp_->m_pMainWnd = pSavedMain_;
        if (pFrame_ != NULL) {
            pFrame_->m_Impl.m_pRibbonBar = NULL;
            if (pFrame_->m_hAccelTable != NULL) DestroyAcceleratorTable(pFrame_->m_hAccelTable);
            pFrame_->m_hAccelTable = NULL;
            pFrame_->DestroyWindow();  // deletes itself
        }
        CQelPKeyboardManager::FreeCachedAccelerators();
    }

    CQelPRibbonBar ribbon_;
    CQelPRibbonButton* pButton_ = NULL;
    CQelPFrameWnd* pFrame_ = NULL;
    CWinApp* pApp_ = NULL;
    CWnd* pSavedMain_ = NULL;
    CDocManager* pSavedDocs_ = NULL;
    CMultiDocTemplate* pTemplate_ = NULL;
};

TEST_F(KeyboardFrame, ResetAllTakesTheResourcesTablesWithoutTheKeysTheRibbonHides) {
    CQelPKeyboardManager mgr;
    HACCEL hOldFrame = OneKey(VK_F1, 1);
    HACCEL hOldTemplate = OneKey(VK_F2, 2);
    pFrame_->m_hAccelTable = hOldFrame;
    pTemplate_->m_hAccelTable = hOldTemplate;
    mgr.ResetAll();

    std::vector<ACCEL> frame = Entries(pFrame_->m_hAccelTable);
    ASSERT_EQ(2u, frame.size());
    EXPECT_EQ('S', frame[0].key);
    EXPECT_EQ(100, frame[0].cmd);
    EXPECT_EQ('P', frame[1].key);
    EXPECT_EQ(0, frame[1].cmd) << "the ribbon hides command 300";
    std::vector<ACCEL> tmpl = Entries(pTemplate_->m_hAccelTable);
    ASSERT_EQ(2u, tmpl.size());
    EXPECT_EQ(VK_F6, tmpl[0].key);
    EXPECT_EQ(1750, tmpl[0].cmd);
    EXPECT_EQ(0, tmpl[1].cmd) << "the main frame's ribbon filters the templates' tables too";
    EXPECT_EQ(0, CopyAcceleratorTableW(hOldFrame, NULL, 0)) << "the replaced tables are destroyed";
    EXPECT_EQ(0, CopyAcceleratorTableW(hOldTemplate, NULL, 0));

    // With every element shown nothing is dropped.
    ribbon_.SetVisibilityMask((DWORD)-1);
    mgr.ResetAll();
    frame = Entries(pFrame_->m_hAccelTable);
    ASSERT_EQ(2u, frame.size());
    EXPECT_EQ(300, frame[1].cmd);
}

TEST_F(KeyboardFrame, ResetAllLeavesAFrameAndATemplateWithoutATableAlone) {
    CQelPKeyboardManager mgr;
    pTemplate_->m_hAccelTable = NULL;  // the table the template loaded from its resources
    mgr.ResetAll();
    EXPECT_EQ(nullptr, pFrame_->m_hAccelTable);
    EXPECT_EQ(nullptr, pTemplate_->m_hAccelTable);
}

TEST_F(KeyboardFrame, LoadStateDropsTheKeysOfCommandsTheFramesRibbonHides) {
    AppRegistryScope scope(L"keyribbon");
    CString path = BuildRegistryPath(L"QelWorkspace");
    CQelPKeyboardManager mgr;
    pFrame_->m_hAccelTable = OneKey(VK_F1, 1);
    pTemplate_->m_hAccelTable = OneKey(VK_F2, 2);
    HACCEL hStoredFrame = OneKey(VK_F3, 300);
    HACCEL hStoredTemplate = OneKey(VK_F4, 300);
    ASSERT_TRUE(CQelPKeyboardManager::SaveAcceleratorState(path, 0, hStoredFrame));
    ASSERT_TRUE(CQelPKeyboardManager::SaveAcceleratorState(path, kTemplateKeys, hStoredTemplate));
    DestroyAcceleratorTable(hStoredFrame);
    DestroyAcceleratorTable(hStoredTemplate);

    EXPECT_TRUE(mgr.LoadState(path, pFrame_));
    std::vector<ACCEL> frame = Entries(pFrame_->m_hAccelTable);
    ASSERT_EQ(1u, frame.size());
    EXPECT_EQ(VK_F3, frame[0].key);
    EXPECT_EQ(0, frame[0].cmd);
    std::vector<ACCEL> tmpl = Entries(pTemplate_->m_hAccelTable);
    ASSERT_EQ(1u, tmpl.size());
    EXPECT_EQ(VK_F4, tmpl[0].key);
    EXPECT_EQ(0, tmpl[0].cmd);
}

// Without a frame no ribbon filters the stored keys, not even the main
// frame's: the main frame still takes its stored table.
TEST_F(KeyboardFrame, LoadStateWithoutAFrameFiltersByNoRibbon) {
    AppRegistryScope scope(L"keynoframe");
    CString path = BuildRegistryPath(L"QelWorkspace");
    CQelPKeyboardManager mgr;
    pFrame_->m_hAccelTable = OneKey(VK_F1, 1);
    pTemplate_->m_hAccelTable = OneKey(VK_F2, 2);
    HACCEL hStoredFrame = OneKey(VK_F3, 300);
    HACCEL hStoredTemplate = OneKey(VK_F4, 300);
    ASSERT_TRUE(CQelPKeyboardManager::SaveAcceleratorState(path, 0, hStoredFrame));
    ASSERT_TRUE(CQelPKeyboardManager::SaveAcceleratorState(path, kTemplateKeys, hStoredTemplate));
    DestroyAcceleratorTable(hStoredFrame);
    DestroyAcceleratorTable(hStoredTemplate);

    EXPECT_TRUE(mgr.LoadState(path, NULL));
    std::vector<ACCEL> frame = Entries(pFrame_->m_hAccelTable);
    ASSERT_EQ(1u, frame.size()) << "the main frame's table";
    EXPECT_EQ(VK_F3, frame[0].key);
    EXPECT_EQ(300, frame[0].cmd) << "kept although the main frame's ribbon hides the command";
    std::vector<ACCEL> tmpl = Entries(pTemplate_->m_hAccelTable);
    ASSERT_EQ(1u, tmpl.size());
    EXPECT_EQ(300, tmpl[0].cmd);
}

// Keys held while a test runs; the state before is put back.
class HeldKeys {
public:
    explicit HeldKeys(std::initializer_list<int> keys) {
        GetKeyboardState(saved_);
        BYTE state[256];
        memcpy(state, saved_, sizeof(state));
        for (int vk : keys) state[vk] = 0x80;
        state[VK_NUMLOCK] |= 0x01;  // the keypad gives digits
        SetKeyboardState(state);
    }
    ~HeldKeys() { SetKeyboardState(saved_); }

private:
    BYTE saved_[256];
};

TEST(KeyboardUpperCase, KeypadDigitsAndTheLayoutOptionGoThroughTheKeyboardLayout) {
    HeldKeys none({});
    // Other keys than letters go through the C library's toupper: the key
    // code of ';' on a US layout (0xBA) is no letter and comes back as it is.
    EXPECT_EQ((UINT)VK_OEM_1, CQelPKeyboardManager::GetUpperCaseKey(VK_OEM_1));
    EXPECT_EQ((UINT)'5', CQelPKeyboardManager::GetUpperCaseKey('5'));
    // A keypad digit without Alt is the character the layout gives.
    EXPECT_EQ((UINT)'1', CQelPKeyboardManager::GetUpperCaseKey(VK_NUMPAD1));
    {
        HeldKeys alt({VK_MENU});
        EXPECT_EQ((UINT)VK_NUMPAD1, CQelPKeyboardManager::GetUpperCaseKey(VK_NUMPAD1)) << "Alt keeps the key";
    }
    // With the layout option every key is translated and upper-cased.
    CQelPKeyboardManager::m_bLayoutUpperCase = TRUE;
    UINT semicolon = CQelPKeyboardManager::GetUpperCaseKey(VK_OEM_1);
    UINT letter = CQelPKeyboardManager::GetUpperCaseKey('Q');
    CQelPKeyboardManager::m_bLayoutUpperCase = FALSE;
    EXPECT_EQ((UINT)';', semicolon);
    EXPECT_EQ((UINT)'Q', letter);
}

TEST(KeyboardUpperCase, PrintableKeysAreThoseTheLayoutGivesACharacterFor) {
    HeldKeys none({});
    EXPECT_TRUE(CQelPKeyboardManager::IsKeyPrintable('A'));
    EXPECT_TRUE(CQelPKeyboardManager::IsKeyPrintable(VK_OEM_1));
    EXPECT_TRUE(CQelPKeyboardManager::IsKeyPrintable(VK_NUMPAD7));
    EXPECT_FALSE(CQelPKeyboardManager::IsKeyPrintable(VK_F1));
    EXPECT_FALSE(CQelPKeyboardManager::IsKeyPrintable(VK_LEFT));
}

namespace {
BROWSEINFOW g_browseInfo;
HWND g_browseWindow = NULL;
int g_setSelections = 0;
WPARAM g_setSelectionFlag = 0;
CString g_setSelectionFolder;

// The dialog: records what it was given, starts its callback as the shell
// does, and answers the folder chosen with the image index 7.
LPITEMIDLIST WINAPI FakeBrowseChoose(LPBROWSEINFOW bi) {
    g_browseInfo = *bi;
    if (bi->lpfn != NULL) bi->lpfn(g_browseWindow, BFFM_INITIALIZED, 0, bi->lParam);
    bi->iImage = 7;
    wcscpy(bi->pszDisplayName, L"Windows");
    LPITEMIDLIST pidl = NULL;
    SHParseDisplayName(L"C:\\windows", NULL, &pidl, 0, NULL);
    return pidl;
}

LRESULT CALLBACK SelectionRecorder(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == BFFM_SETSELECTIONW) {
        ++g_setSelections;
        g_setSelectionFlag = wParam;
        g_setSelectionFolder = (LPCWSTR)lParam;
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}
}  // namespace

TEST(ShellManager, AChosenFolderGivesItsPathAndImageAndTheDialogStartsAtTheInitialFolder) {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = SelectionRecorder;
    wc.hInstance = GetModuleHandleW(NULL);
    wc.lpszClassName = L"QelBrowseRecorder";
    RegisterClassW(&wc);
    g_browseWindow = CreateWindowW(L"QelBrowseRecorder", L"", WS_POPUP, 0, 0, 10, 10, NULL, NULL, wc.hInstance, NULL);
    ASSERT_NE(nullptr, g_browseWindow);
    CWnd owner;
    owner.CreateEx(0, AfxRegisterWndClass(0), L"owner", WS_POPUP, 0, 0, 10, 10, NULL, NULL);

    CQelPShellManager mgr;
    CQelPShellManager::BrowseFn saved = CQelPShellManager::m_pfnBrowse;
    CQelPShellManager::m_pfnBrowse = FakeBrowseChoose;
    CString path = L"C:\\before";
    int image = -5;
    BOOL ok = mgr.BrowseForFolder(path, &owner, L"C:\\start", L"Pick", BIF_RETURNONLYFSDIRS, &image);
    CQelPShellManager::m_pfnBrowse = saved;

    EXPECT_TRUE(ok);
    EXPECT_EQ(0, path.CompareNoCase(L"C:\\windows")) << (LPCWSTR)path;
    EXPECT_EQ(7, image);
    EXPECT_EQ(owner.GetSafeHwnd(), g_browseInfo.hwndOwner);
    EXPECT_STREQ(L"Pick", g_browseInfo.lpszTitle);
    EXPECT_EQ((UINT)BIF_RETURNONLYFSDIRS, g_browseInfo.ulFlags);
    EXPECT_EQ((LPARAM)&mgr, g_browseInfo.lParam) << "the callback is given the manager";
    EXPECT_EQ(1, g_setSelections) << "the start selects the initial folder";
    EXPECT_EQ((WPARAM)TRUE, g_setSelectionFlag) << "given as a path";
    EXPECT_STREQ(L"C:\\start", g_setSelectionFolder);
    EXPECT_EQ(nullptr, mgr.GetInitialFolder());

    // Without an initial folder the start selects nothing.
    g_setSelections = 0;
    CQelPShellManager::m_pfnBrowse = FakeBrowseChoose;
    EXPECT_TRUE(mgr.BrowseForFolder(path, NULL, NULL, NULL, 0, NULL));
    CQelPShellManager::m_pfnBrowse = saved;
    EXPECT_EQ(0, g_setSelections);
    EXPECT_EQ(nullptr, g_browseInfo.hwndOwner);

    owner.DestroyWindow();
    DestroyWindow(g_browseWindow);
    g_browseWindow = NULL;
}

}  // namespace
