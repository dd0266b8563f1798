// The backstage view's recent files list: rows of files and folders, pinned
// rows first, the row height, and what a click on a row or a pin does.
#include <afxwinstate.h>

#include <algorithm>
#include <gtest/gtest.h>

#include "CQelPGlobalUtils.h"
#include "CQelPRecentFilesListBox.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPVisualManager.h"
#include "CQelPWinApp.h"
#include "CQelPWorkspace.h"
#include "DisplayRecordScope.h"
#include "MessagePump.h"
#include "QelGlobalData.h"

void AfxSetAppObject(CWinApp* pApp);

namespace {

CStringArray& Paths(CStringArray& ar, std::initializer_list<const wchar_t*> paths) {
    ar.RemoveAll();
    for (const wchar_t* p : paths) ar.Add(p);
    return ar;
}

class RecentFilesList : public ::testing::Test {
protected:
    void SetUp() override {
        g_QelGlobalData.bDpiScaling = FALSE;
        ASSERT_TRUE(frame_.Create(NULL, L"recent", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 400)));
        ASSERT_TRUE(list_.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                                 CRect(0, 0, 400, 300), &frame_, 17236));
        SetTopLevelFrameOverride(&frame_);
        CQelPRecentFilesListBox::SetOpenFileRunner(NULL);
    }
    void TearDown() override {
        SetTopLevelFrameOverride(NULL);
        CQelPRecentFilesListBox::SetOpenFileRunner(NULL);
        frame_.DestroyWindow();
    }
    // A press and a release on the row (on its pin with bPin).
    void ClickRow(int nIndex, BOOL bPin = FALSE) {
        CRect rect;
        list_.GetItemRect(nIndex, rect);
        const CPoint pt(bPin ? rect.right - 4 : rect.left + 20, rect.CenterPoint().y);
        list_.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        list_.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    }
    CString RowText(int nIndex) {
        CString str;
        list_.GetText(nIndex, str);
        return str;
    }
    DisplayRecordScope display_;
    CFrameWnd frame_;  // destroyed by the test: a CFrameWnd on the stack must not delete itself
    CQelPRecentFilesListBox list_;
    CStringArray recent_, pinned_;
};

// Puts back the process's application object, the thread's thread object
// and the look (a library application installs the look of its theme).
struct RecentListAppScope {
    CWinApp* app = AfxGetApp();
    CWinThread* thread = AfxGetWinThreadState()->pThread;
    CRuntimeClass* look = CQelPVisualManager::GetInstance()->GetRuntimeClass();
    ~RecentListAppScope() {
        AfxSetAppObject(app);
        AfxGetWinThreadState()->pThread = thread;
        CQelPVisualManager::SetDefaultManager(look);
    }
};

// An application whose recent-file list has an empty slot in the middle.
class GappedRecentApp : public CQelPWinApp {
public:
    GappedRecentApp() : CQelPWinApp(TRUE) {}
    int GetRecentFileCount() override { return 3; }
    CString GetRecentFilePath(int nIndex) override {
        const wchar_t* paths[] = {L"C:\\a.txt", L"", L"C:\\c.txt"};
        return nIndex >= 0 && nIndex < 3 ? paths[nIndex] : L"";
    }
};

// Refresh reads the application's recent files through its own operations;
// an empty slot adds no row, and the rows after it keep their commands
// (57616 + their place in the application's list).
TEST_F(RecentFilesList, RefreshReadsTheApplicationsListAndAGapKeepsTheCommands) {
    RecentListAppScope restore;
    GappedRecentApp app;
    list_.Refresh(NULL);
    ASSERT_EQ(2, list_.GetCount());
    EXPECT_EQ(CString(L"a.txt\nC:\\"), RowText(0));
    EXPECT_EQ((DWORD_PTR)57616, list_.GetItemData(0));
    EXPECT_EQ(CString(L"c.txt\nC:\\"), RowText(1));
    EXPECT_EQ((DWORD_PTR)57618, list_.GetItemData(1));
}

TEST_F(RecentFilesList, APinnedAndRecentFileIsListedOncePinnedFirstThenASeparator) {
    list_.FillList(Paths(recent_, {L"C:\\docs\\a.txt", L"C:\\docs\\b.txt", L"D:\\c.txt"}),
                   Paths(pinned_, {L"C:\\docs\\b.txt"}), L"d:\\C.TXT");
    ASSERT_EQ(4, list_.GetCount());
    EXPECT_EQ(CString(L"b.txt\nC:\\docs\\"), RowText(0));
    EXPECT_TRUE(list_.IsItemPinned(0));
    EXPECT_EQ(0u, list_.GetItemData(0)) << "a pinned row has no command";
    EXPECT_TRUE(list_.IsSeparatorItem(1));
    EXPECT_EQ(CString(L"a.txt\nC:\\docs\\"), RowText(2));
    EXPECT_EQ((DWORD_PTR)57616, list_.GetItemData(2));
    EXPECT_FALSE(list_.IsItemPinned(2));
    EXPECT_EQ(CString(L"c.txt\nD:\\"), RowText(3));
    EXPECT_EQ((DWORD_PTR)57616 + 2, list_.GetItemData(3)) << "its place in the recent list";
    EXPECT_EQ(3, list_.GetCurSel()) << "the path to select, in any case";
    EXPECT_EQ(CString(L"D:\\c.txt"), list_.GetItemPath(3));
    EXPECT_EQ(CString(L"C:\\docs\\b.txt"), list_.GetItemDescription(0));

    // Only pinned rows: no separator ends the list.
    recent_.RemoveAll();
    list_.FillList(recent_, Paths(pinned_, {L"C:\\x.txt", L"C:\\y.txt"}));
    ASSERT_EQ(2, list_.GetCount());
    EXPECT_FALSE(list_.IsSeparatorItem(1));
    EXPECT_EQ(-1, list_.AddItem(L""));
}

TEST_F(RecentFilesList, TwoFilesInOneFolderGiveOneFolderRow) {
    list_.SetFoldersMode(TRUE);
    list_.FillList(Paths(recent_, {L"C:\\docs\\a.txt", L"C:\\docs\\b.txt", L"C:\\work\\c.txt"}), Paths(pinned_, {}));
    ASSERT_EQ(2, list_.GetCount());
    EXPECT_EQ(CString(L"docs\nC:\\docs\\"), RowText(0));
    EXPECT_EQ(CString(L"C:\\docs\\"), list_.GetItemPath(0));
    EXPECT_EQ(CString(L"C:\\docs"), list_.GetItemDescription(0));
    EXPECT_EQ(CString(L"work\nC:\\work\\"), RowText(1));
}

TEST_F(RecentFilesList, RowsAreTwoAndAHalfLinesHighAtLeastAnIconAnd4) {
    DisplayRecordScope display;
    for (double scale : {1.0, 2.0}) {
        display.SetDpiScale(scale);
        list_.FillList(Paths(recent_, {L"C:\\a.txt"}), Paths(pinned_, {}));
        const int cy = std::max(g_QelGlobalData.nTextHeightHorz * 5 / 2, (int)(32 * scale) + 4);
        EXPECT_EQ(cy, list_.GetItemHeight(0)) << scale;
    }
}

TEST_F(RecentFilesList, ARecentRowPostsItsCommandToTheFrame) {
    MessageRecorder log(frame_.GetSafeHwnd());
    list_.FillList(Paths(recent_, {L"C:\\a.txt", L"C:\\b.txt"}), Paths(pinned_, {}));
    ClickRow(1);
    FlushEvents();
    // The list's own notifications reach the frame too; one command is the row's.
    std::vector<WPARAM> commands;
    for (WPARAM w : log.WParamsOf(WM_COMMAND))
        if (HIWORD(w) == 0 && LOWORD(w) >= 57616 && LOWORD(w) < 57616 + 16) commands.push_back(w);
    EXPECT_EQ(std::vector<WPARAM>{57617}, commands);
    EXPECT_FALSE(list_.CloseBackstage()) << "no backstage view holds this list";
}

TEST_F(RecentFilesList, OnlyABackstageViewIsClosedNotAPanelMenuBarBetween) {
    // A panel menu bar that is no backstage view holds a list of its own.
    CQelPRibbonPanelMenuBar bar((CQelPRibbonButton*)NULL);
    ASSERT_TRUE(bar.CWnd::CreateEx(0, AfxRegisterWndClass(0), L"bar", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200),
                                   &frame_, 17237));
    CQelPRecentFilesListBox inner;
    ASSERT_TRUE(inner.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY,
                             CRect(0, 0, 200, 100), &bar, 17238));
    EXPECT_FALSE(inner.CloseBackstage());
    EXPECT_TRUE(::IsWindow(bar.GetSafeHwnd())) << "the bar was not closed";
    inner.DestroyWindow();
    bar.DestroyWindow();
}

TEST_F(RecentFilesList, WithoutAWorkspaceAPinFlipsInPlace) {
    ASSERT_EQ(nullptr, GetWorkspace());
    list_.EnablePins(TRUE);
    list_.FillList(Paths(recent_, {L"C:\\a.txt", L"C:\\b.txt"}), Paths(pinned_, {}));
    ClickRow(1, TRUE);
    EXPECT_TRUE(list_.IsItemPinned(1));
    EXPECT_EQ(CString(L"b.txt\nC:\\"), RowText(1)) << "the row stays where it is";
    ClickRow(1, TRUE);
    EXPECT_FALSE(list_.IsItemPinned(1));
}

TEST_F(RecentFilesList, WithAWorkspaceAPinMovesTheEntryToThePinnedRowsSelected) {
    CQelPWorkspace workspace;
    list_.EnablePins(TRUE);
    list_.FillList(Paths(recent_, {L"C:\\a.txt", L"C:\\b.txt"}), Paths(pinned_, {}));
    ClickRow(1, TRUE);
    ASSERT_EQ(1, workspace.GetPinnedItems(TRUE).GetSize());
    EXPECT_EQ(CString(L"C:\\b.txt"), workspace.GetPinnedItems(TRUE)[0]);
    ASSERT_GE(list_.GetCount(), 1);
    EXPECT_EQ(CString(L"b.txt\nC:\\"), RowText(0));
    EXPECT_TRUE(list_.IsItemPinned(0));
    EXPECT_EQ(0, list_.GetCurSel());
}

// What the open-file dialog was given.
struct OpenFileCall {
    int calls = 0;
    DWORD flags = 0;
    CString title, initialDir, filter;
};
OpenFileCall g_openFile;

TEST_F(RecentFilesList, AFolderOpensTheFileDialogThere) {
    g_openFile = OpenFileCall();
    CQelPRecentFilesListBox::SetOpenFileRunner([](CWnd*, OPENFILENAMEW& ofn) {
        ++g_openFile.calls;
        g_openFile.flags = ofn.Flags;
        g_openFile.title = ofn.lpstrTitle;
        g_openFile.initialDir = ofn.lpstrInitialDir;
        for (LPCWSTR p = ofn.lpstrFilter; *p != 0; p += wcslen(p) + 1) g_openFile.filter += CString(p) + L"|";
        return FALSE;
    });
    CWinApp app(L"recentapp");  // without an application the dialog does not open
    list_.SetFoldersMode(TRUE);
    list_.FillList(Paths(recent_, {L"C:\\docs\\a.txt"}), Paths(pinned_, {}));
    ClickRow(0);
    ASSERT_EQ(1, g_openFile.calls);
    EXPECT_EQ((DWORD)0x1004, g_openFile.flags);
    EXPECT_EQ(CString(L"打开"), g_openFile.title);
    EXPECT_EQ(CString(L"C:\\docs\\"), g_openFile.initialDir);
    EXPECT_EQ(CString(L"所有文件(*.*)|*.*|"), g_openFile.filter.Right(CString(L"所有文件(*.*)|*.*|").GetLength()));
}

}  // namespace
