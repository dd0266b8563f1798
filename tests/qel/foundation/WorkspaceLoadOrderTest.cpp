// The order of the workspace's hooks around loading and saving: the window
// placement before and after the stored state is read, the custom state
// before the version becomes the current one, the recent values before the
// version key is written.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPContextMenuManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPRegistry.h"
#include "CQelPWorkspace.h"

namespace {

bool OrderKeyExists(const std::wstring& path) {
    HKEY h = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
    RegCloseKey(h);
    return true;
}

// Records each hook with the data version the workspace holds at that moment.
class HookedWorkspace : public CQelPWorkspace {
public:
    struct Call {
        std::string name;
        int version;
    };
    std::vector<Call> calls;
    std::wstring versionKey;  // full path of the version key below HKCU
    std::vector<bool> versionKeySeen;

    void PreLoadState() override { calls.push_back({"preload", GetDataVersion()}); }
    void LoadCustomState() override { calls.push_back({"custom-load", GetDataVersion()}); }
    BOOL ReloadWindowPlacement(CWnd* pFrame) override {
        calls.push_back({"placement", GetDataVersion()});
        return CQelPWorkspace::ReloadWindowPlacement(pFrame);
    }
    void PreSaveState() override {
        calls.push_back({"presave", GetDataVersion()});
        versionKeySeen.push_back(OrderKeyExists(versionKey));
    }
    void SaveCustomState() override {
        calls.push_back({"custom-save", GetDataVersion()});
        versionKeySeen.push_back(OrderKeyExists(versionKey));
    }
};

std::string HookNames(const std::vector<HookedWorkspace::Call>& calls) {
    std::string out;
    for (const auto& c : calls) out += c.name + " ";
    return out;
}

}  // namespace

TEST(WorkspaceLoadOrder, PlacementComesBeforeOrAfterTheStoredVersionIsRead) {
    AppRegistryScope scope(L"wsorder");
    {
        // A stored state of version 6/5.
        CQelPWorkspace writer;
        CQelPRegistryHolder holder;
        CQelPRegistry* reg = holder.Create(FALSE, FALSE);
        ASSERT_TRUE(reg->CreateKey(writer.GetRegSectionPath(L"QelControlBarVersion")));
        ASSERT_TRUE(reg->WriteInt(L"Major", 6));
        ASSERT_TRUE(reg->WriteInt(L"Minor", 5));
    }
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"order", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));

    const struct {
        BOOL before, after;
        const char* names;
        int placementVersion;  // the version the placement hook saw; 0 when not called
    } cases[] = {
        {TRUE, FALSE, "preload placement custom-load ", -1},
        {FALSE, TRUE, "preload placement custom-load ", 0x60500},
        {FALSE, FALSE, "preload custom-load ", 0},
    };
    for (const auto& c : cases) {
        HookedWorkspace ws;
        ws.m_bRestorePlacementBeforeLoad = c.before;
        ws.m_bRestorePlacementAfterLoad = c.after;
        ASSERT_TRUE(ws.LoadState(NULL, &pFrame->m_Impl));
        EXPECT_EQ(c.names, HookNames(ws.calls)) << c.before << c.after;
        for (const auto& call : ws.calls) {
            if (call.name == "preload") {
                EXPECT_EQ(-1, call.version);
            } else if (call.name == "placement") {
                EXPECT_EQ(c.placementVersion, call.version) << c.before << c.after;
            } else if (call.name == "custom-load") {
                // The custom state still sees the version that was stored.
                EXPECT_EQ(0x60500, call.version);
            }
        }
        EXPECT_EQ(0x190100, ws.GetDataVersion());
    }
    pFrame->DestroyWindow();  // deletes itself
}

TEST(WorkspaceLoadOrder, SavingRunsPreSaveFirstAndTheCustomStateLast) {
    AppRegistryScope scope(L"wsorder");
    HookedWorkspace ws;
    ws.versionKey = scope.Below(L"QelWorkspace\\QelControlBarVersion");
    ASSERT_TRUE(ws.SaveState());
    EXPECT_EQ("presave custom-save ", HookNames(ws.calls));
    ASSERT_EQ(2u, ws.versionKeySeen.size());
    EXPECT_FALSE(ws.versionKeySeen[0]) << "the recent values are written before the version key";
    EXPECT_TRUE(ws.versionKeySeen[1]) << "the custom state comes after the version key";
}

TEST(WorkspaceLoadOrder, MainFrameStateIsSavedThroughSaveStateWithoutASection) {
    struct Recorder : CQelPWorkspace {
        int calls = 0;
        LPCTSTR section = L"unset";
        CQelPFrameImpl* impl = NULL;
        BOOL SaveState(LPCTSTR lpszSectionName, CQelPFrameImpl* pFrameImpl) override {
            ++calls;
            section = lpszSectionName;
            impl = pFrameImpl;
            return FALSE;
        }
    } ws;
    CQelPFrameImpl* pImpl = reinterpret_cast<CQelPFrameImpl*>(0x1000);
    EXPECT_FALSE(ws.SaveMainFrameState(pImpl)) << "the answer of SaveState";
    EXPECT_EQ(1, ws.calls);
    EXPECT_EQ(nullptr, ws.section);
    EXPECT_EQ(pImpl, ws.impl);
}

TEST(WorkspaceLoadOrder, PopupMenusNeedTheContextMenuManager) {
    ASSERT_EQ(nullptr, g_pContextMenuManager);
    CQelPWorkspace ws;
    EXPECT_FALSE(ws.ShowPopupMenu(100, CPoint(10, 10), NULL));
    EXPECT_FALSE(ws.OnShowPopupMenu(NULL));
}
