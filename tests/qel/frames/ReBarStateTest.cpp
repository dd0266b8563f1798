// The saved band layout of rebars: the band records and child ids written
// per rebar, the order restored by child id, and the rebars left alone
// (changed band count, malformed or missing values), and the workspace that
// saves and loads them with the rest of a frame's state.
#include <afxwin.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPReBar.h"
#include "CQelPRegistry.h"
#include "CQelPWorkspace.h"
#include "DockingFixture.h"
#include "QelGlobalData.h"

namespace {

// A frame with a rebar (id 0xE804) whose bands hold plain child windows.
class RebarHost {
public:
    explicit RebarHost(const std::vector<UINT>& childIds) : frame_(FALSE) {
        rebar_.Create(frame_.Frame());
        for (UINT id : childIds) {
            children_.push_back(std::make_unique<CWnd>());
            CWnd* pChild = children_.back().get();
            pChild->Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 22), &rebar_, id);
            rebar_.AddBar(pChild, NULL, RBBS_GRIPPERALWAYS | (id == 12 ? RBBS_FIXEDSIZE : 0));
            REBARBANDINFOW rbbi = {};
            rbbi.cbSize = g_QelGlobalData.GetRebarBandInfoSize();
            rbbi.fMask = RBBIM_CHILDSIZE;
            rbbi.cxMinChild = 40 + id;
            rbbi.cyMinChild = 22;
            rebar_.SendMessage(RB_SETBANDINFOW, rebar_.SendMessage(RB_GETBANDCOUNT) - 1, (LPARAM)&rbbi);
        }
    }
    ~RebarHost() { rebar_.DestroyWindow(); }
    CQelPReBar& Rebar() { return rebar_; }
    CWnd* Frame() { return frame_.Frame(); }
    // The child ids of the bands in band order.
    std::vector<UINT> Order() {
        std::vector<UINT> ids;
        const int n = (int)rebar_.SendMessage(RB_GETBANDCOUNT);
        for (int i = 0; i < n; i++) {
            REBARBANDINFOW rbbi = {};
            rbbi.cbSize = g_QelGlobalData.GetRebarBandInfoSize();
            rbbi.fMask = RBBIM_CHILD;
            rebar_.SendMessage(RB_GETBANDINFOW, i, (LPARAM)&rbbi);
            ids.push_back(rbbi.hwndChild != NULL ? (UINT)::GetDlgCtrlID(rbbi.hwndChild) : 0);
        }
        return ids;
    }

private:
    DockingFrame frame_;
    CQelPReBar rebar_;
    std::vector<std::unique_ptr<CWnd>> children_;
};

std::vector<BYTE> ReadBinary(const CString& strKey, const wchar_t* value) {
    std::vector<BYTE> bytes;
    HKEY hKey = NULL;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, strKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS) return bytes;
    DWORD cb = 0;
    if (RegQueryValueExW(hKey, value, NULL, NULL, NULL, &cb) == ERROR_SUCCESS) {
        bytes.resize(cb);
        RegQueryValueExW(hKey, value, NULL, NULL, bytes.data(), &cb);
    }
    RegCloseKey(hKey);
    return bytes;
}

void WriteBinary(const CString& strKey, const wchar_t* value, const std::vector<BYTE>& bytes) {
    HKEY hKey = NULL;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, strKey, 0, NULL, 0, KEY_WRITE, NULL, &hKey, NULL));
    RegSetValueExW(hKey, value, 0, REG_BINARY, bytes.data(), (DWORD)bytes.size());
    RegCloseKey(hKey);
}

TEST(ReBarState, TheRebarControlTakesTheBandInfoSizeOfItsVersion) {
    RebarHost host({11});
    const UINT cbSize = g_QelGlobalData.GetRebarBandInfoSize();
    EXPECT_TRUE(cbSize == 80 || cbSize == 100);
    REBARBANDINFOW rbbi = {};
    rbbi.cbSize = cbSize;
    rbbi.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_IDEALSIZE;
    EXPECT_TRUE(host.Rebar().SendMessage(RB_GETBANDINFOW, 0, (LPARAM)&rbbi));
    EXPECT_NE(nullptr, rbbi.hwndChild);
    // The 100-byte slot the layout keeps per band is enough for both sizes.
    EXPECT_GE(CQelPReBar::kBandSlotSize, cbSize);
}

TEST(ReBarState, SavingWritesOneHundredByteRecordsTheChildIdsAndTheLock) {
    AppRegistryScope scope(L"RebarSave");
    RebarHost host({11, 12, 13});
    host.Rebar().m_nLocked = 1;
    const CString strPath = BuildRegistryPath(L"Workspace");
    CQelPReBar::SaveReBarsState(strPath, host.Frame());
    const CString strKey = strPath + L"QelRebar-59396";
    const std::vector<BYTE> records = ReadBinary(strKey, L"RBI");
    const std::vector<BYTE> ids = ReadBinary(strKey, L"IDs");
    ASSERT_EQ(300u, records.size());
    ASSERT_EQ(12u, ids.size());
    const UINT cbSize = g_QelGlobalData.GetRebarBandInfoSize();
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        REBARBANDINFOW rbbi = {};
        memcpy(&rbbi, records.data() + i * 100, sizeof(rbbi) < 100 ? sizeof(rbbi) : 100);
        EXPECT_EQ(cbSize, rbbi.cbSize);
        EXPECT_EQ(0xB61u, rbbi.fMask);
        EXPECT_EQ(nullptr, rbbi.hwndChild);
        const UINT id = 11 + i;
        EXPECT_EQ(40 + id + (id == 12 ? 4 : 0), rbbi.cxMinChild) << "a fixed-size band keeps 4 more";
        DWORD dwId;
        memcpy(&dwId, ids.data() + i * 4, 4);
        EXPECT_EQ(id, dwId);
        // The rest of the slot stays zero.
        for (size_t b = cbSize; b < 100; b++) EXPECT_EQ(0, records[i * 100 + b]);
    }
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
    ASSERT_TRUE(pReg->Open(strKey));
    int nLocked = -1;
    EXPECT_TRUE(pReg->ReadInt(L"Locked", nLocked));
    EXPECT_EQ(1, nLocked);
}

TEST(ReBarState, LoadingPutsTheBandsBackInTheSavedOrderByChildId) {
    AppRegistryScope scope(L"RebarLoad");
    const CString strPath = BuildRegistryPath(L"Workspace");
    {
        RebarHost saved({11, 12, 13});
        saved.Rebar().m_nLocked = 1;
        CQelPReBar::SaveReBarsState(strPath, saved.Frame());
    }
    RebarHost host({13, 11, 12});
    const std::vector<UINT> before = {13, 11, 12};
    EXPECT_EQ(before, host.Order());
    CQelPReBar::LoadReBarsState(strPath, host.Frame());
    const std::vector<UINT> after = {11, 12, 13};
    EXPECT_EQ(after, host.Order());
    EXPECT_EQ(1, host.Rebar().m_nLocked);
}

TEST(ReBarState, ARebarWithOtherBandsOrMalformedValuesIsLeftAlone) {
    AppRegistryScope scope(L"RebarLeftAlone");
    const CString strPath = BuildRegistryPath(L"Workspace");
    const CString strKey = strPath + L"QelRebar-59396";
    {
        RebarHost saved({11, 12, 13});
        saved.Rebar().m_nLocked = 1;
        CQelPReBar::SaveReBarsState(strPath, saved.Frame());
    }
    const std::vector<BYTE> records = ReadBinary(strKey, L"RBI");
    const std::vector<BYTE> ids = ReadBinary(strKey, L"IDs");
    // A band more than saved.
    {
        RebarHost host({13, 11, 12, 14});
        CQelPReBar::LoadReBarsState(strPath, host.Frame());
        const std::vector<UINT> unchanged = {13, 11, 12, 14};
        EXPECT_EQ(unchanged, host.Order());
        EXPECT_EQ(0, host.Rebar().m_nLocked);
    }
    const struct {
        const char* what;
        std::vector<BYTE> rbi, ids;
    } cases[] = {
        {"short RBI", std::vector<BYTE>(records.begin(), records.end() - 1), ids},
        {"IDs not whole ints", records, std::vector<BYTE>(ids.begin(), ids.end() - 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBinary(strKey, L"RBI", c.rbi);
        WriteBinary(strKey, L"IDs", c.ids);
        RebarHost host({13, 11, 12});
        CQelPReBar::LoadReBarsState(strPath, host.Frame());
        const std::vector<UINT> unchanged = {13, 11, 12};
        EXPECT_EQ(unchanged, host.Order());
    }
    // Without a saved key the rebar keeps its bands.
    RebarHost host({13, 11, 12});
    CQelPReBar::LoadReBarsState(BuildRegistryPath(L"Elsewhere"), host.Frame());
    const std::vector<UINT> unchanged = {13, 11, 12};
    EXPECT_EQ(unchanged, host.Order());
}

// The workspace keeps the rebars of the frame it saves and loads.
TEST(ReBarState, TheWorkspaceSavesAndLoadsTheFramesRebars) {
    AppRegistryScope scope(L"RebarWorkspace");
    {
        RebarHost saved({11, 12, 13});
        saved.Rebar().m_nLocked = 1;
        CQelPWorkspace ws;
        ASSERT_TRUE(ws.SaveState(NULL, &((CQelPFrameWnd*)saved.Frame())->m_Impl));
    }
    const CString strKey = scope.Below(L"QelWorkspace\\QelRebar-59396").c_str();
    EXPECT_EQ(3u * CQelPReBar::kBandSlotSize, ReadBinary(strKey, L"RBI").size());

    RebarHost host({13, 11, 12});
    CQelPWorkspace ws;
    ASSERT_TRUE(ws.LoadState(NULL, &((CQelPFrameWnd*)host.Frame())->m_Impl));
    const std::vector<UINT> after = {11, 12, 13};
    EXPECT_EQ(after, host.Order());
    EXPECT_EQ(1, host.Rebar().m_nLocked);

    // Without a frame the rebars keep their bands.
    RebarHost other({13, 11, 12});
    ASSERT_TRUE(ws.LoadState());
    const std::vector<UINT> unchanged = {13, 11, 12};
    EXPECT_EQ(unchanged, other.Order());
}

}  // namespace
