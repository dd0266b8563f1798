// The ribbon bar's saved state: the quick access toolbar's commands and
// place and the minimized ribbon, in the registry and in an archive, and
// what a damaged or foreign value leaves.
#include <afxwinstate.h>

#include <gtest/gtest.h>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPRegistry.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPWorkspace.h"
#include "RibbonBarKit.h"

void AfxSetAppObject(CWinApp* pApp);

namespace {

// An application object for one test (the registry path is built below an
// application's key); the program has none of its own, and none after.
class RibbonStateApp : public CWinApp {
public:
    RibbonStateApp() : CWinApp(L"QelRibbonTests") {}
};
struct AppScope {
    CWinApp* saved = AfxGetApp();
    CWinThread* thread = AfxGetWinThreadState()->pThread;
    RibbonStateApp app;
    ~AppScope() {
        AfxSetAppObject(saved);
        AfxGetWinThreadState()->pThread = thread;
    }
};

std::vector<BYTE> Bytes(std::initializer_list<int> values) { return std::vector<BYTE>(values.begin(), values.end()); }

void AppendId(std::vector<BYTE>& bytes, UINT nID) {
    for (int i = 0; i < 4; ++i) bytes.push_back((BYTE)(nID >> (8 * i)));
}

// A frame whose ribbon has the commands 0x8001 to 0x8004 on its Home page.
class StateFrame : public RibbonFrame {
public:
    StateFrame() {
        if (!IsMade()) return;
        // The bar draws the frame's caption: a toolbar placed on top sits there.
        bar().SetReplaceFrameCaption(TRUE);
        CQelPRibbonPanel* pPanel = bar().AddCategory(L"Home")->AddPanel(L"File");
        for (UINT nID = 0x8001; nID <= 0x8004; ++nID) pPanel->Add(new CQelPRibbonButton(nID, L"Command"));
    }
    std::vector<UINT> Commands() {
        CList<UINT, UINT> lst;
        bar().GetQuickAccessCommands(lst);
        std::vector<UINT> ids;
        for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) ids.push_back(lst.GetNext(pos));
        return ids;
    }
    void SetCommands(std::initializer_list<UINT> ids) {
        CList<UINT, UINT> lst;
        for (UINT nID : ids) lst.AddTail(nID);
        bar().SetQuickAccessCommands(lst);
    }
};

std::vector<BYTE> StoredState() {
    CQelPRegistry reg(FALSE, TRUE);
    if (!reg.Open(BuildRegistryPath(L"QelRibbonBar") + L"QelRibbonBar-59395")) return {};
    LPBYTE pData = NULL;
    UINT nBytes = 0;
    if (!reg.ReadBinary(L"State", &pData, &nBytes)) return {};
    std::vector<BYTE> bytes(pData, pData + nBytes);
    delete[] pData;
    return bytes;
}

void StoreState(const std::vector<BYTE>& bytes) {
    CQelPRegistry reg(FALSE, FALSE);
    ASSERT_TRUE(reg.CreateKey(BuildRegistryPath(L"QelRibbonBar") + L"QelRibbonBar-59395"));
    ASSERT_TRUE(reg.WriteBinary(L"State", const_cast<BYTE*>(bytes.data()), (UINT)bytes.size()));
}

std::vector<BYTE> ThreeOnTopMinimized() {
    std::vector<BYTE> expected = Bytes({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 3, 0});
    AppendId(expected, 0x8003);
    AppendId(expected, 0x8001);
    AppendId(expected, 0x8004);
    return expected;
}

TEST(RibbonBarState, ThreeCommandsOnTopAndMinimizedAreStoredAsTheirBytes) {
    AppScope app;
    AppRegistryScope scope(L"RibbonState");
    StateFrame first;
    ASSERT_TRUE(first.IsMade());
    ASSERT_EQ(59395, first.bar().GetDlgCtrlID());
    first.SetCommands({0x8003, 0x8001, 0x8004});
    first.bar().SetQuickAccessToolbarOnTop(TRUE);
    first.bar().ToggleMinimizeState();
    ASSERT_TRUE(first.bar().SaveState());
    EXPECT_EQ(ThreeOnTopMinimized(), StoredState());

    // The archive form is the same bytes.
    CByteArray bytes;
    first.bar().GetStateBytes(bytes);
    EXPECT_EQ(ThreeOnTopMinimized(), std::vector<BYTE>(bytes.GetData(), bytes.GetData() + bytes.GetSize()));
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        first.bar().SerializeState(ar);
    }
    const UINT nLength = (UINT)file.GetLength();
    BYTE* pData = file.Detach();
    EXPECT_EQ(ThreeOnTopMinimized(), std::vector<BYTE>(pData, pData + nLength));
    free(pData);

    // A fresh bar takes them and stores the same bytes again.
    StateFrame second;
    ASSERT_TRUE(second.IsMade());
    ASSERT_TRUE(second.bar().LoadState());
    EXPECT_EQ((std::vector<UINT>{0x8003, 0x8001, 0x8004}), second.Commands());
    EXPECT_TRUE(second.bar().IsQuickAccessToolbarOnTop());
    EXPECT_TRUE(second.bar().IsMinimized());
    EXPECT_EQ(L"3", second.bar().GetQuickAccessToolbar().GetButton(2)->GetKeys());
    ASSERT_TRUE(second.bar().SaveState());
    EXPECT_EQ(ThreeOnTopMinimized(), StoredState());
}

TEST(RibbonBarState, AnEmptyToolbarBelowAShownRibbonAndASeparator) {
    AppScope app;
    AppRegistryScope scope(L"RibbonStateEmpty");
    StateFrame frame;
    ASSERT_TRUE(frame.IsMade());
    ASSERT_TRUE(frame.bar().SaveState());
    EXPECT_EQ(Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), StoredState());
    frame.SetCommands({0x8002, 0, 0x8004});
    EXPECT_EQ((std::vector<UINT>{0x8002, 0, 0x8004}), frame.Commands());
    ASSERT_TRUE(frame.bar().SaveState());
    std::vector<BYTE> expected = Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0});
    AppendId(expected, 0x8002);
    AppendId(expected, 0);
    AppendId(expected, 0x8004);
    EXPECT_EQ(expected, StoredState());
}

TEST(RibbonBarState, ADamagedOrForeignValueLeavesTheBarAsItWas) {
    AppScope app;
    AppRegistryScope scope(L"RibbonStateDamaged");
    StateFrame frame;
    ASSERT_TRUE(frame.IsMade());
    frame.SetCommands({0x8002});
    EXPECT_FALSE(frame.bar().LoadState()) << "nothing stored";

    const std::vector<BYTE> good = ThreeOnTopMinimized();
    std::vector<BYTE> version2 = good;
    version2[0] = 2;
    std::vector<BYTE> longer = good;
    longer.push_back(0);
    std::vector<std::vector<BYTE>> damaged = {
        std::vector<BYTE>(good.begin(), good.end() - 1),     // the last id cut
        std::vector<BYTE>(good.begin(), good.begin() + 13),  // the count cut
        Bytes({1, 0, 0}),
        version2,
        longer,
    };
    for (size_t i = 0; i < damaged.size(); ++i) {
        StoreState(damaged[i]);
        EXPECT_FALSE(frame.bar().LoadState()) << i;
        EXPECT_EQ((std::vector<UINT>{0x8002}), frame.Commands()) << i;
        EXPECT_FALSE(frame.bar().IsQuickAccessToolbarOnTop()) << i;
        EXPECT_FALSE(frame.bar().IsMinimized()) << i;
    }
    // An archive of foreign bytes throws and changes nothing either.
    BYTE foreign[] = {7, 0, 0, 0};
    CMemFile file(foreign, sizeof(foreign));
    CArchive ar(&file, CArchive::load);
    EXPECT_THROW(frame.bar().SerializeState(ar), CArchiveException*);
    EXPECT_EQ((std::vector<UINT>{0x8002}), frame.Commands());
}

TEST(RibbonBarState, CommandsTheRibbonNoLongerHasAreDropped) {
    AppScope app;
    AppRegistryScope scope(L"RibbonStateDropped");
    StateFrame frame;
    ASSERT_TRUE(frame.IsMade());
    std::vector<BYTE> bytes = Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0});
    AppendId(bytes, 0x8004);
    AppendId(bytes, 0x9999);
    AppendId(bytes, 0x8001);
    StoreState(bytes);
    ASSERT_TRUE(frame.bar().LoadState());
    EXPECT_EQ((std::vector<UINT>{0x8004, 0x8001}), frame.Commands());
    EXPECT_EQ(L"2", frame.bar().GetQuickAccessToolbar().GetButton(1)->GetKeys());
}

TEST(RibbonBarState, TheWorkspaceKeepsTheToolbarAndTheMinimizedRibbonAcrossARestart) {
    AppScope app;
    AppRegistryScope scope(L"RibbonStateWorkspace");
    CQelPWorkspace workspace;
    workspace.m_bRestorePlacementAfterLoad = FALSE;
    {
        StateFrame first;
        ASSERT_TRUE(first.IsMade());
        first.SetCommands({0x8002, 0, 0x8004});
        first.bar().ToggleMinimizeState();
        ASSERT_TRUE(workspace.SaveFrameState(first.frame()));
    }
    StateFrame second;
    ASSERT_TRUE(second.IsMade());
    ASSERT_TRUE(workspace.LoadFrameState(second.frame()));
    EXPECT_EQ((std::vector<UINT>{0x8002, 0, 0x8004}), second.Commands());
    EXPECT_TRUE(second.bar().IsMinimized());
    EXPECT_FALSE(second.bar().IsQuickAccessToolbarOnTop());
}

}  // namespace
