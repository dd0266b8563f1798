// The saved band layout of rebars: the band records and child ids written
// per rebar, the order restored by child id, and the rebars left alone
// (changed band count, malformed or missing values), and the workspace that
// saves and loads them with the rest of a frame's state.
#include <afxwin.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <memory>
#include <shlwapi.h>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPDockingControlBar.h"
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

// The band record is 80 bytes for common controls below 6.1 and 100 from
// 6.1 on; the version is asked of the library the rebar came from.
TEST(ReBarState, TheBandRecordSizeFollowsTheCommonControlsVersion) {
    RebarHost host({11});
    HMODULE hComctl = ::GetModuleHandleW(L"comctl32.dll");
    ASSERT_NE(nullptr, hComctl);
    auto pGetVersion = (DLLGETVERSIONPROC)::GetProcAddress(hComctl, "DllGetVersion");
    ASSERT_NE(nullptr, pGetVersion);
    DLLVERSIONINFO dvi = {sizeof(dvi)};
    ASSERT_EQ(S_OK, pGetVersion(&dvi));
    const BOOL bNew = dvi.dwMajorVersion > 6 || (dvi.dwMajorVersion == 6 && dvi.dwMinorVersion >= 1);
    EXPECT_EQ(bNew ? 100u : 80u, g_QelGlobalData.GetRebarBandInfoSize())
        << dvi.dwMajorVersion << "." << dvi.dwMinorVersion;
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

// Without a frame the rebars of every window are saved and loaded: the walk
// goes below the desktop's top-level windows into their descendants, since
// a rebar is never a top-level window itself (a walk over the top-level
// windows alone would find none, and silently save and load nothing).
TEST(ReBarState, WithoutAFrameTheRebarsBelowEveryTopLevelWindowAreSavedAndLoaded) {
    AppRegistryScope scope(L"RebarNoFrame");
    RebarHost host({11, 12, 13});
    const CString strPath = BuildRegistryPath(L"Workspace");
    CQelPReBar::SaveReBarsState(strPath, NULL);
    const CString strKey = strPath + L"QelRebar-59396";
    EXPECT_EQ(300u, ReadBinary(strKey, L"RBI").size());
    EXPECT_EQ(12u, ReadBinary(strKey, L"IDs").size());
    host.Rebar().SendMessage(RB_MOVEBAND, 0, 2);
    ASSERT_EQ((std::vector<UINT>{12, 13, 11}), host.Order());
    CQelPReBar::LoadReBarsState(strPath, NULL);
    EXPECT_EQ((std::vector<UINT>{11, 12, 13}), host.Order());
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

// A rebar with no bands makes its key and writes nothing into it.
TEST(ReBarState, ABandlessRebarMakesItsKeyWithoutValues) {
    AppRegistryScope scope(L"RebarBandless");
    RebarHost host(std::vector<UINT>{});
    const CString strPath = BuildRegistryPath(L"Workspace");
    CQelPReBar::SaveReBarsState(strPath, host.Frame());
    HKEY hKey = NULL;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, strPath + L"QelRebar-59396", 0, KEY_READ, &hKey));
    DWORD nValues = 99;
    EXPECT_EQ(ERROR_SUCCESS,
              RegQueryInfoKeyW(hKey, NULL, NULL, NULL, NULL, NULL, NULL, &nValues, NULL, NULL, NULL, NULL));
    RegCloseKey(hKey);
    EXPECT_EQ(0u, nValues);
}

// Two rebars of one control id share a key: the one met later overwrites
// the values of the one met first.
TEST(ReBarState, RebarsOfOneIdShareOneKeyTheLaterWins) {
    AppRegistryScope scope(L"RebarShared");
    RebarHost host({11, 12});
    CQelPReBar second;
    ASSERT_TRUE(second.Create(host.Frame()));
    CWnd child;
    ASSERT_TRUE(child.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 22), &second, 21));
    ASSERT_TRUE(second.AddBar(&child));
    second.m_nLocked = 7;
    const CString strPath = BuildRegistryPath(L"Workspace");
    CQelPReBar::SaveReBarsState(strPath, host.Frame());
    // The rebar made second comes later in the walk.
    const std::vector<BYTE> ids = ReadBinary(strPath + L"QelRebar-59396", L"IDs");
    ASSERT_EQ(4u, ids.size());
    DWORD dwId;
    memcpy(&dwId, ids.data(), 4);
    EXPECT_EQ(21u, dwId);
    EXPECT_EQ(100u, ReadBinary(strPath + L"QelRebar-59396", L"RBI").size());
    second.DestroyWindow();
}

// A rebar whose key is missing stops the loading walk: a rebar met after it
// keeps its bands even though a layout was saved for it.
TEST(ReBarState, AMissingKeyStopsTheLoadingWalk) {
    AppRegistryScope scope(L"RebarStops");
    const CString strPath = BuildRegistryPath(L"Workspace");
    RebarHost host({13, 11, 12});
    CQelPReBar second;
    ASSERT_TRUE(second.Create(host.Frame(), RBS_BANDBORDERS,
                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP, 0xE805));
    CWnd first, other;
    ASSERT_TRUE(first.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 22), &second, 31));
    ASSERT_TRUE(other.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 22), &second, 32));
    ASSERT_TRUE(second.AddBar(&first));
    ASSERT_TRUE(second.AddBar(&other));
    // Saved: the second rebar with its bands swapped; nothing for the first.
    second.SendMessage(RB_MOVEBAND, 1, 0);
    CQelPReBar::SaveReBarsState(strPath, host.Frame());
    ASSERT_EQ(ERROR_SUCCESS, RegDeleteTreeW(HKEY_CURRENT_USER, strPath + L"QelRebar-59396"));
    second.SendMessage(RB_MOVEBAND, 1, 0);

    CQelPReBar::LoadReBarsState(strPath, host.Frame());
    REBARBANDINFOW rbbi = {};
    rbbi.cbSize = g_QelGlobalData.GetRebarBandInfoSize();
    rbbi.fMask = RBBIM_CHILD;
    second.SendMessage(RB_GETBANDINFOW, 0, (LPARAM)&rbbi);
    EXPECT_EQ(first.GetSafeHwnd(), rbbi.hwndChild) << "the walk stopped at the first rebar";
    // With the first rebar's key back, the walk reaches the second.
    CQelPReBar::SaveReBarsState(strPath + L"Other", host.Frame());
    WriteBinary(strPath + L"QelRebar-59396", L"RBI", ReadBinary(strPath + L"OtherQelRebar-59396", L"RBI"));
    WriteBinary(strPath + L"QelRebar-59396", L"IDs", ReadBinary(strPath + L"OtherQelRebar-59396", L"IDs"));
    CQelPReBar::LoadReBarsState(strPath, host.Frame());
    second.SendMessage(RB_GETBANDINFOW, 0, (LPARAM)&rbbi);
    EXPECT_EQ(other.GetSafeHwnd(), rbbi.hwndChild);
    second.DestroyWindow();
}

// A docking pane in a band that was shown when saved is shown by the layout
// that follows; one whose band was hidden keeps the state it had.
TEST(ReBarState, APaneInABandShownWhenSavedIsMarkedVisible) {
    AppRegistryScope scope(L"RebarHidden");
    const CString strPath = BuildRegistryPath(L"Workspace");
    const struct {
        const char* what;
        BOOL bHidden;
        BOOL bVisibleAfter;
    } cases[] = {
        {"shown band", FALSE, TRUE},
        {"hidden band", TRUE, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DockingFrame frame(FALSE);
        CQelPReBar rebar;
        ASSERT_TRUE(rebar.Create(frame.Frame()));
        CQelPDockingControlBar pane;
        ASSERT_TRUE(pane.Create(L"Pane", &rebar, CRect(0, 0, 80, 40), FALSE, 41, WS_CHILD | WS_VISIBLE | CBRS_TOP));
        ASSERT_TRUE(rebar.AddBar(&pane));
        if (c.bHidden) rebar.SendMessage(RB_SHOWBAND, 0, FALSE);
        CQelPReBar::SaveReBarsState(strPath, frame.Frame());
        rebar.SendMessage(RB_SHOWBAND, 0, TRUE);
        ASSERT_FALSE(pane.GetRecentVisibleState());
        CQelPReBar::LoadReBarsState(strPath, frame.Frame());
        EXPECT_EQ(c.bVisibleAfter, pane.GetRecentVisibleState());
        pane.DestroyWindow();
        rebar.DestroyWindow();
    }
}

}  // namespace
