// The recent-file list: order and limits, display names, the menu items
// "&1 name" it puts in place of its placeholder, its profile section, and
// the application's recent-file commands through a frame's menu.
#include <afxadv.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>

#include "AfxBoxRecorder.h"
#include "AppRegistryScope.h"
#include "FrameResources.h"
#include "ScratchFolder.h"

namespace {

// The file's title as the system shows it.
CString Title(const wchar_t* name) {
    wchar_t buf[MAX_PATH] = {};
    ::GetFileTitleW(name, buf, MAX_PATH);
    return buf;
}

CString MenuItemText(HMENU hMenu, int nPos) {
    wchar_t buf[512] = {};
    ::GetMenuStringW(hMenu, nPos, buf, 512, MF_BYPOSITION);
    return buf;
}

bool Throws(CRecentFileList& list, int nIndex) {
    try {
        list[nIndex];
    } catch (CException* e) {
        e->Delete();
        return true;
    }
    return false;
}

TEST(CRecentFileList, NewestFirstEachFileOnceOldestDropped) {
    ScratchFolder folder(L"mruorder");
    CRecentFileList list(0, L"Recent File List", L"File%d", 4);
    EXPECT_EQ(list.GetSize(), 4);
    for (const wchar_t* name : {L"a.txt", L"b.txt", L"c.txt", L"a.txt"}) list.Add(name);
    EXPECT_EQ(list[0], folder.File(L"a.txt").c_str()) << "full paths";
    EXPECT_EQ(list[1], folder.File(L"c.txt").c_str());
    EXPECT_EQ(list[2], folder.File(L"b.txt").c_str());
    EXPECT_TRUE(list[3].IsEmpty());
    list.Add(L"d.txt");
    list.Add(L"e.txt");
    EXPECT_EQ(list[0], folder.File(L"e.txt").c_str());
    EXPECT_EQ(list[3], folder.File(L"c.txt").c_str()) << "b was the oldest";
    list.Add(L"C.TXT");  // the same file in other letters
    EXPECT_EQ(list[0], folder.File(L"C.TXT").c_str());
    EXPECT_EQ(list[1], folder.File(L"e.txt").c_str());
    EXPECT_EQ(list[3], folder.File(L"a.txt").c_str());
    list.Remove(0);
    EXPECT_EQ(list[0], folder.File(L"e.txt").c_str());
    EXPECT_TRUE(list[3].IsEmpty());
    EXPECT_TRUE(Throws(list, 4));
    EXPECT_TRUE(Throws(list, -1));
    CRecentFileList big(0, L"S", L"File%d", 40);
    EXPECT_EQ(big.GetSize(), AFX_MRU_MAX_COUNT);
}

struct NameCase {
    const wchar_t* path;
    int nMax;
    BOOL bAtLeastName;
    const wchar_t* expected;  // "*" stands for the system's title of "file.txt"
};

TEST(CRecentFileList, DisplayNamesAreShortenedToFit) {
    CString t = Title(L"file.txt");
    const NameCase cases[] = {
        {L"C:\\x\\file.txt", 30, TRUE, L"C:\\x\\*"},
        {L"C:\\alpha\\beta\\gamma\\delta\\epsilon\\file.txt", 30, TRUE, L"C:\\...\\delta\\epsilon\\*"},
        {L"C:\\alpha\\beta\\gamma\\delta\\epsilon\\file.txt", -1, TRUE,
         L"C:\\alpha\\beta\\gamma\\delta\\epsilon\\file.txt"},
        {L"C:\\folder\\a-rather-long-file-name.txt", 10, TRUE, L"a-rather-long-file-name.txt"},
        {L"C:\\folder\\a-rather-long-file-name.txt", 10, FALSE, L""},
    };
    for (const NameCase& c : cases) {
        CRecentFileList list(0, L"S", L"File%d", 2, c.nMax);
        list[0] = c.path;
        CString name;
        EXPECT_TRUE(list.GetDisplayName(name, 0, L"C:\\elsewhere\\", 13, c.bAtLeastName)) << c.path;
        CString expected = c.expected;
        expected.Replace(L"*", t);
        if (c.nMax == 10 && c.bAtLeastName) expected = Title(L"a-rather-long-file-name.txt");
        EXPECT_EQ(name, expected) << c.path << " in " << c.nMax;
    }
    // A file in the current folder shows its title alone; an empty entry
    // shows nothing.
    CRecentFileList list(0, L"S", L"File%d", 2);
    list[0] = L"C:\\work\\deep\\file.txt";
    CString name;
    EXPECT_TRUE(list.GetDisplayName(name, 0, L"c:\\WORK\\deep\\", 13));
    EXPECT_EQ(name, t);
    EXPECT_FALSE(list.GetDisplayName(name, 1, L"c:\\work\\", 8));
}

TEST(AfxAbbreviateName, KeepsRootAndLastFoldersThatFit) {
    struct {
        const wchar_t* path;
        int nMax;
        const wchar_t* expected;
    } cases[] = {
        {L"C:\\a\\b.txt", 30, L"C:\\a\\b.txt"},
        {L"\\\\server\\share\\a\\b\\c\\file.txt", 27, L"\\\\server\\share\\...\\file.txt"},
        {L"\\\\server\\share\\a\\b\\c\\file.txt", 29, L"\\\\server\\share\\a\\b\\c\\file.txt"},
        {L"\\\\server\\share\\a\\b\\c\\file.txt", 28, L"\\\\server\\share\\...\\file.txt"},
        {L"C:\\one\\two\\three\\four.txt", 22, L"C:\\...\\three\\four.txt"},
        {L"C:\\one\\two\\three\\four.txt", 12, L"four.txt"},
        {L"relative\\dir\\name.txt", 12, L"name.txt"},
    };
    for (const auto& c : cases) {
        CString s = c.path;
        AfxAbbreviateName(s, c.nMax);
        EXPECT_EQ(s, c.expected) << c.path << " in " << c.nMax;
        EXPECT_LE(s.GetLength(), std::max(c.nMax, 8));
    }
}

// A File menu with the placeholder between separators.
HMENU MakeFileMenu() {
    HMENU h = ::CreatePopupMenu();
    ::AppendMenuW(h, MF_STRING, ID_FILE_NEW, L"&New");
    ::AppendMenuW(h, MF_SEPARATOR, 0, NULL);
    ::AppendMenuW(h, MF_STRING, ID_FILE_MRU_FILE1, L"Recent File");
    ::AppendMenuW(h, MF_SEPARATOR, 0, NULL);
    ::AppendMenuW(h, MF_STRING, ID_APP_EXIT, L"E&xit");
    return h;
}

TEST(CRecentFileList, MenuListsTheFilesInPlaceOfThePlaceholder) {
    ScratchFolder folder(L"mrumenu");
    HMENU hMenu = MakeFileMenu();
    CRecentFileList list(0, L"S", L"File%d", 16);
    list.Add(L"R&D.txt");
    list.Add(L"beta.txt");
    list.Add(L"alpha.txt");
    CCmdUI state;
    state.m_pMenu = CMenu::FromHandle(hMenu);
    state.m_nID = ID_FILE_MRU_FILE1;
    state.m_nIndex = 2;
    state.m_nIndexMax = 5;
    list.UpdateMenu(&state);
    ASSERT_EQ(::GetMenuItemCount(hMenu), 7);
    EXPECT_EQ(MenuItemText(hMenu, 2), L"&1 " + Title(L"alpha.txt"));
    EXPECT_EQ(MenuItemText(hMenu, 3), L"&2 " + Title(L"beta.txt"));
    CString rd = Title(L"R&D.txt");
    rd.Replace(L"&", L"&&");
    EXPECT_EQ(MenuItemText(hMenu, 4), L"&3 " + rd) << "no mnemonic from the name";
    for (int i = 0; i < 3; i++) EXPECT_EQ(::GetMenuItemID(hMenu, 2 + i), (UINT)(ID_FILE_MRU_FILE1 + i));
    EXPECT_EQ(state.m_nIndex, 4u) << "the walk goes on after the last file";
    EXPECT_EQ(state.m_nIndexMax, 7u);
    EXPECT_EQ(MenuItemText(hMenu, 6), L"E&xit");

    // Shown again: the same items, not more.
    state.m_nIndex = 2;
    list.UpdateMenu(&state);
    EXPECT_EQ(::GetMenuItemCount(hMenu), 7);

    // Past nine: "1&0" and then plain numbers.
    for (int i = 0; i < 9; i++) {
        CString name;
        name.Format(L"n%d.txt", i);
        list.Add(name);
    }
    state.m_nIndex = 2;
    list.UpdateMenu(&state);
    ASSERT_EQ(::GetMenuItemCount(hMenu), 4 + 12);
    EXPECT_EQ(MenuItemText(hMenu, 2 + 9), L"1&0 " + Title(L"alpha.txt"));
    EXPECT_EQ(MenuItemText(hMenu, 2 + 10), L"11 " + Title(L"beta.txt"));

    // No files left: the placeholder again, disabled.
    for (int i = 0; i < 12; i++) list.Remove(0);
    state.m_nIndex = 2;
    list.UpdateMenu(&state);
    EXPECT_EQ(::GetMenuItemCount(hMenu), 5);
    EXPECT_EQ(MenuItemText(hMenu, 2), L"Recent File");
    EXPECT_TRUE(::GetMenuState(hMenu, 2, MF_BYPOSITION) & MF_GRAYED);
    ::DestroyMenu(hMenu);
}

TEST(CWinApp, RecentFilesLiveInTheProfile) {
    CWinApp app(L"mruapp");
    AppRegistryScope scope(L"mruapp");
    ScratchFolder folder(L"mruprofile");
    app.LoadStdProfileSettings(3);
    ASSERT_NE(app.m_pRecentFileList, nullptr);
    EXPECT_EQ(app.m_pRecentFileList->GetSize(), 3);
    app.AddToRecentFileList(L"one.txt");
    app.AddToRecentFileList(L"two.txt");
    app.SaveStdProfileSettings();
    EXPECT_EQ(app.GetProfileString(L"Recent File List", L"File1"), folder.File(L"two.txt").c_str());
    EXPECT_EQ(app.GetProfileString(L"Recent File List", L"File2"), folder.File(L"one.txt").c_str());
    EXPECT_EQ(app.GetProfileString(L"Recent File List", L"File3", L"none"), L"none");

    delete app.m_pRecentFileList;
    app.m_pRecentFileList = NULL;
    app.LoadStdProfileSettings(3);
    EXPECT_EQ((*app.m_pRecentFileList)[0], folder.File(L"two.txt").c_str());
    EXPECT_EQ((*app.m_pRecentFileList)[1], folder.File(L"one.txt").c_str());
    // A shorter list written later leaves no old entries behind.
    app.m_pRecentFileList->Remove(0);
    app.SaveStdProfileSettings();
    EXPECT_EQ(app.GetProfileString(L"Recent File List", L"File2", L"none"), L"none");
    EXPECT_EQ(app.ExitInstance(), 0);
}

// ---- Through a frame --------------------------------------------------------------

class MruDoc : public CDocument {
    DECLARE_DYNCREATE(MruDoc)
public:
    CString m_text;
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << m_text;
        else
            ar >> m_text;
    }
};
IMPLEMENT_DYNCREATE(MruDoc, CDocument)

class MruView : public CView {
    DECLARE_DYNCREATE(MruView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(MruView, CView)

// Never shown: under Wine a shown top-level window takes seconds to go.
class HiddenFrame : public CFrameWnd {
    DECLARE_DYNCREATE(HiddenFrame)
public:
    void ActivateFrame(int) override { CFrameWnd::ActivateFrame(SW_HIDE); }
};
IMPLEMENT_DYNCREATE(HiddenFrame, CFrameWnd)

class MruApp : public CWinApp {
public:
    MruApp() : CWinApp(L"MruApp") {}
};

TEST(CWinApp, RecentFileCommandsOpenFilesAndForgetMissingOnes) {
    MruApp app;
    AppRegistryScope scope(L"mrucommands");
    ScratchFolder folder(L"mrucommands");
    AfxBoxRecorder boxes;
    app.LoadStdProfileSettings(4);
    app.AddDocTemplate(
        new CSingleDocTemplate(IDR_SDI, RUNTIME_CLASS(MruDoc), RUNTIME_CLASS(HiddenFrame), RUNTIME_CLASS(MruView)));
    app.OnFileNew();
    CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(app.m_pMainWnd);
    ASSERT_NE(pFrame, nullptr);
    MruDoc* pDoc = dynamic_cast<MruDoc*>(pFrame->GetActiveDocument());
    ASSERT_NE(pDoc, nullptr);
    // A file saved by the document joins the list; a missing one is added too.
    pDoc->m_text = L"kept";
    ASSERT_TRUE(pDoc->DoSave(folder.File(L"first.rpt").c_str()));
    app.AddToRecentFileList(folder.File(L"gone.rpt").c_str());
    EXPECT_EQ((*app.m_pRecentFileList)[0], folder.File(L"gone.rpt").c_str());
    EXPECT_EQ((*app.m_pRecentFileList)[1], folder.File(L"first.rpt").c_str());

    // The File menu as it drops down: the files in the placeholder's place,
    // a command nobody handles still disabled after them.
    HMENU hFile = ::GetSubMenu(::GetMenu(pFrame->m_hWnd), 0);
    pFrame->SendMessage(WM_INITMENUPOPUP, (WPARAM)hFile, 0);
    ASSERT_EQ(::GetMenuItemCount(hFile), 8);
    EXPECT_EQ(MenuItemText(hFile, 3), L"&1 " + Title(L"gone.rpt"));
    EXPECT_EQ(MenuItemText(hFile, 4), L"&2 " + Title(L"first.rpt"));
    EXPECT_FALSE(::GetMenuState(hFile, 3, MF_BYPOSITION) & MF_GRAYED);
    EXPECT_FALSE(::GetMenuState(hFile, 4, MF_BYPOSITION) & MF_GRAYED);
    EXPECT_TRUE(::GetMenuState(hFile, ID_NOBODY, MF_BYCOMMAND) & MF_GRAYED);

    // The missing file is reported and leaves the list.
    pDoc->m_text = L"changed";
    pDoc->SetModifiedFlag(FALSE);
    pFrame->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ((*app.m_pRecentFileList)[0], folder.File(L"first.rpt").c_str());
    EXPECT_TRUE((*app.m_pRecentFileList)[1].IsEmpty());
    // An open file is only brought to the front; another one is read into
    // the one document.
    pFrame->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1);
    EXPECT_EQ(pDoc->m_text, L"changed");
    ASSERT_TRUE(pDoc->DoSave(folder.File(L"second.rpt").c_str()));
    EXPECT_EQ((*app.m_pRecentFileList)[1], folder.File(L"first.rpt").c_str());
    pFrame->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE2);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(pDoc->m_text, L"kept");
    EXPECT_TRUE(AfxComparePath(pDoc->GetPathName(), folder.File(L"first.rpt").c_str()));
    EXPECT_EQ((*app.m_pRecentFileList)[0], folder.File(L"first.rpt").c_str());

    app.m_pMainWnd = NULL;
    app.CloseAllDocuments(FALSE);
    MSG msg;
    while (::PeekMessageW(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {}
}

}  // namespace
