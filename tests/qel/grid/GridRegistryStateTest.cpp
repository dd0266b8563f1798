// The grid's column state in the registry (in a sandbox of the test key):
// the key's name, the bytes of the column values, a key written for another
// column set or naming columns that do not exist, a refused write, and the
// state read back into a fresh grid.
#include <windows.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPGridColumnChooser.h"
#include "CQelPRegistry.h"
#include "CQelPWorkspace.h"
#include "GridTestOwner.h"

namespace {

typedef std::vector<BYTE> Bytes;

// The application (the program has none: the scope makes one), its
// registry key in a sandbox and a workspace.
class StateScope {
public:
    explicit StateScope(const wchar_t* name) : registry_(name) {}
    std::wstring Below(const std::wstring& rel) const { return registry_.Below(rel); }

private:
    MainWindowScope app_{nullptr};
    AppRegistryScope registry_;
    CQelPWorkspace workspace_;
};

Bytes ReadBinary(const std::wstring& key, const wchar_t* value, DWORD* pType = nullptr) {
    HKEY hkey = NULL;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &hkey) != ERROR_SUCCESS) return Bytes();
    BYTE buf[1024];
    DWORD cb = sizeof(buf), type = 0;
    const LONG rc = ::RegQueryValueExW(hkey, value, NULL, &type, buf, &cb);
    ::RegCloseKey(hkey);
    if (pType != nullptr) *pType = type;
    return rc == ERROR_SUCCESS ? Bytes(buf, buf + cb) : Bytes();
}

void WriteBinary(const std::wstring& key, const wchar_t* value, const Bytes& bytes) {
    HKEY hkey = NULL;
    ASSERT_EQ(ERROR_SUCCESS,
              ::RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, NULL, 0, KEY_WRITE, NULL, &hkey, NULL));
    ::RegSetValueExW(hkey, value, 0, REG_BINARY, bytes.data(), (DWORD)bytes.size());
    ::RegCloseKey(hkey);
}

// A little-endian int array archive: 16-bit count, then the values.
Bytes IntArchive(std::initializer_list<int> values) {
    Bytes bytes = {(BYTE)values.size(), 0};
    for (int v : values)
        for (int i = 0; i < 4; i++) bytes.push_back((BYTE)(((unsigned)v >> (8 * i)) & 0xFF));
    return bytes;
}

const wchar_t kGridKey[] = L"QelWorkspace\\QelPGrids\\QelPGrid-1";

class GridRegistryState : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        MakeColumns(grid, 3);
    }
    // Columns "C0" 100, "C1" 80 and hidden, "C2" 120 (and more of 50).
    static void MakeColumns(TestGrid& g, int nCount) {
        const int widths[] = {100, 80, 120};
        for (int i = 0; i < nCount; i++) {
            CString strName;
            strName.Format(_T("C%d"), i);
            g.InsertColumn(i, strName, i < 3 ? widths[i] : 50);
        }
        g.GetColumnsInfo().SetColumnVisible(1, FALSE);
    }
    std::vector<int> Widths(TestGrid& g) {
        std::vector<int> widths;
        for (int i = 0; i < g.GetColumnCount(); i++) widths.push_back(g.GetColumnsInfo().GetColumn(i)->m_nWidth);
        return widths;
    }
    GridOwner owner;
    TestGrid grid;
};

// A store whose writes of one value fail, as a full or locked hive would.
class RefusingRegistry : public CQelPRegistry {
    DECLARE_DYNCREATE(RefusingRegistry)

public:
    BOOL WriteSerializable(LPCTSTR lpszKey, CObject& obj) override {
        if (lstrcmp(lpszKey, _T("SortColumns")) == 0) return FALSE;
        return CQelPRegistry::WriteSerializable(lpszKey, obj);
    }
};
IMPLEMENT_DYNCREATE(RefusingRegistry, CQelPRegistry)

TEST_F(GridRegistryState, TheKeyIsTheGridsSectionThenProfileThenId) {
    StateScope scope(L"GridStateKey");
    CString strSection;
    grid.GetRegistrySection(strSection, _T("Ops"), 4);
    EXPECT_EQ(CString(_T("SOFTWARE\\VarnholdTests\\GridStateKey\\App\\QelWorkspace\\QelPGrids\\OpsQelPGrid-4")),
              strSection);
    ASSERT_TRUE(grid.SaveState(_T(""), 1));
    DWORD type = 0;
    EXPECT_FALSE(ReadBinary(scope.Below(kGridKey), L"Columns", &type).empty());
    EXPECT_EQ((DWORD)REG_BINARY, type);
}

TEST_F(GridRegistryState, WithoutWorkspaceNothingIsWritten) {
    MainWindowScope app(nullptr);
    AppRegistryScope registry(L"GridStateNoWorkspace");
    CString strSection = _T("x");
    grid.GetRegistrySection(strSection, _T(""), 1);
    EXPECT_TRUE(strSection.IsEmpty());
    EXPECT_FALSE(grid.SaveState(_T(""), 1));
    EXPECT_FALSE(grid.LoadState(_T(""), 1));
}

// An application without a registry key gives no section, even with a
// workspace: the grids' key would otherwise land directly below the current
// user's root.
TEST_F(GridRegistryState, WithoutTheApplicationsRegistryKeyNothingIsWritten) {
    MainWindowScope app(nullptr);
    CQelPWorkspace workspace;
    CWinApp* pApp = AfxGetApp();
    const LPCTSTR savedKey = pApp->m_pszRegistryKey;
    const LPCTSTR savedProfile = pApp->m_pszProfileName;
    pApp->m_pszRegistryKey = NULL;
    pApp->m_pszProfileName = _T("App");
    CString strSection = _T("x");
    grid.GetRegistrySection(strSection, _T(""), 1);
    const BOOL bSaved = grid.SaveState(_T(""), 1);
    const BOOL bLoaded = grid.LoadState(_T(""), 1);
    HKEY hkey = NULL;
    const bool bStray = ::RegOpenKeyExW(HKEY_CURRENT_USER, L"QelPGrids", 0, KEY_READ, &hkey) == ERROR_SUCCESS;
    if (bStray) {
        ::RegCloseKey(hkey);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, L"QelPGrids");
    }
    pApp->m_pszRegistryKey = savedKey;
    pApp->m_pszProfileName = savedProfile;
    EXPECT_TRUE(strSection.IsEmpty());
    EXPECT_FALSE(bSaved);
    EXPECT_FALSE(bLoaded);
    EXPECT_FALSE(bStray);
}

TEST_F(GridRegistryState, TheValuesHoldTheColumnsByteForByte) {
    StateScope scope(L"GridStateBytes");
    ASSERT_TRUE(grid.SaveState(_T(""), 1));
    const std::wstring key = scope.Below(kGridKey);
    EXPECT_EQ(Bytes({0x03, 0x00, 0x01, 0, 0, 0, 0x00, 0, 0, 0, 0x01, 0, 0, 0}), ReadBinary(key, L"Columns"));
    EXPECT_EQ(Bytes({0x03, 0x00, 100, 0, 0, 0, 80, 0, 0, 0, 120, 0, 0, 0}), ReadBinary(key, L"ColumnWidth"));
    EXPECT_EQ(Bytes({0x00, 0x00}), ReadBinary(key, L"Groupping"));
    EXPECT_EQ(Bytes({0x00, 0x00}), ReadBinary(key, L"SortColumns"));
    EXPECT_EQ(Bytes(16, 0), ReadBinary(key, L"LastFieldChooserPos"));
    DWORD type = 0;
    EXPECT_EQ(Bytes({0, 0, 0, 0}), ReadBinary(key, L"IsFieldChooserVisible", &type));
    EXPECT_EQ((DWORD)REG_DWORD, type);

    // A group and a descending sort.
    grid.InsertGroupColumn(0, 2);
    grid.SetSortColumn(0, FALSE);
    ASSERT_TRUE(grid.SaveState(_T(""), 1));
    EXPECT_EQ(Bytes({0x01, 0x00, 2, 0, 0, 0}), ReadBinary(key, L"Groupping"));
    EXPECT_EQ(Bytes({0x01, 0x00, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}), ReadBinary(key, L"SortColumns"));
}

TEST_F(GridRegistryState, AStateReadBackRestoresTheColumnsAndTheChooser) {
    StateScope scope(L"GridStateRoundTrip");
    const std::wstring key = scope.Below(kGridKey);
    // Written by hand: widths 70, 90, 110, all shown as C2, C0, C1, sorted by
    // C0 descending then C1, grouped by C2, the chooser at (10, 20, 210, 320)
    // shown and themed.
    WriteBinary(key, L"Columns", IntArchive({1, 1, 1}));
    WriteBinary(key, L"ColumnWidth", IntArchive({70, 90, 110}));
    WriteBinary(key, L"ColumnOrder", IntArchive({2, 0, 1}));
    WriteBinary(key, L"ColumnSortingPriority", IntArchive({0, 1}));
    WriteBinary(key, L"Groupping", IntArchive({2}));
    WriteBinary(key, L"LastFieldChooserPos", Bytes({10, 0, 0, 0, 20, 0, 0, 0, 210, 0, 0, 0, 0x40, 1, 0, 0}));
    WriteBinary(key, L"SortColumns", Bytes({2, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 1, 0, 0, 0}));
    {
        HKEY hkey = NULL;
        ASSERT_EQ(ERROR_SUCCESS, ::RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_WRITE, &hkey));
        DWORD one = 1;
        ::RegSetValueExW(hkey, L"IsFieldChooserVisible", 0, REG_DWORD, (BYTE*)&one, 4);
        ::RegSetValueExW(hkey, L"IsFieldChooserThemed", 0, REG_DWORD, (BYTE*)&one, 4);
        ::RegCloseKey(hkey);
    }

    ASSERT_TRUE(grid.LoadState(_T(""), 1));
    const CQelPGridColumnsInfo& columns = grid.GetColumnsInfo();
    EXPECT_EQ(std::vector<int>({70, 90, 110}), Widths(grid));
    EXPECT_TRUE(columns.IsColumnVisible(1));
    EXPECT_EQ(2, columns.GetColumnAtPos(0));
    EXPECT_EQ(0, columns.GetColumnAtPos(1));
    EXPECT_EQ(1, columns.GetColumnAtPos(2));
    EXPECT_EQ(-1, columns.GetSortState(0));
    EXPECT_EQ(1, columns.GetSortState(1));
    EXPECT_EQ(1, columns.GetGroupColumnCount());
    EXPECT_EQ(2, columns.GetGroupColumn(0));
    ASSERT_EQ(2, (int)columns.GetSortPriority().GetSize());
    EXPECT_EQ(0, columns.GetSortPriority()[0]);
    EXPECT_EQ(CRect(10, 20, 210, 320), grid.GetColumnChooserRect());
    EXPECT_TRUE(grid.IsColumnChooserVisible());
    EXPECT_TRUE(grid.IsColumnChooserThemed());

    // The chooser itself comes back with the grid's next paint, themed.
    EXPECT_EQ(nullptr, grid.GetColumnChooser());
    grid.SendMessage(WM_PAINT);
    ASSERT_NE(nullptr, grid.GetColumnChooser());
    ASSERT_NE(nullptr, grid.GetColumnChooser()->GetSafeHwnd());
    EXPECT_TRUE(grid.GetColumnChooser()->IsWindowVisible());
    EXPECT_TRUE(grid.GetColumnChooser()->GetListBox().IsThemed());
    EXPECT_TRUE(grid.IsColumnChooserVisible());
    // A second paint makes no second chooser.
    CQelPGridColumnChooser* pChooser = grid.GetColumnChooser();
    grid.SendMessage(WM_PAINT);
    EXPECT_EQ(pChooser, grid.GetColumnChooser());
}

// A chooser that is open when the state is read takes its themed look.
TEST_F(GridRegistryState, AnOpenChooserTakesTheThemedFlagReadBack) {
    StateScope scope(L"GridStateThemedChooser");
    grid.SetColumnChooserThemed(TRUE);
    ASSERT_TRUE(grid.SaveState(_T(""), 1));

    TestGrid other;
    ASSERT_TRUE(other.CreateIn(owner.Wnd(), 300, 200, 8));
    MakeColumns(other, 3);
    other.ShowColumnChooser(TRUE, FALSE);
    ASSERT_NE(nullptr, other.GetColumnChooser());
    ASSERT_FALSE(other.GetColumnChooser()->GetListBox().IsThemed());
    ASSERT_TRUE(other.LoadState(_T(""), 1));
    EXPECT_TRUE(other.GetColumnChooser()->GetListBox().IsThemed());
    other.ShowColumnChooser(FALSE);
}

TEST_F(GridRegistryState, SavedThenLoadedIntoAnotherGrid) {
    StateScope scope(L"GridStateTwoGrids");
    grid.GetColumnsInfo().MoveColumn(0, 2);  // shown as C2, C0
    grid.InsertGroupColumn(0, 0);
    grid.SetColumnChooserRect(CRect(5, 6, 7, 8));
    ASSERT_TRUE(grid.SaveState(_T("P"), 3));

    TestGrid other;
    ASSERT_TRUE(other.CreateIn(owner.Wnd()));
    for (int i = 0; i < 3; i++) other.InsertColumn(i, _T("x"), 40);
    ASSERT_TRUE(other.LoadState(_T("P"), 3));
    EXPECT_EQ(std::vector<int>({100, 80, 120}), Widths(other));
    EXPECT_FALSE(other.GetColumnsInfo().IsColumnVisible(1));
    EXPECT_EQ(2, other.GetColumnsInfo().GetColumnAtPos(0));
    EXPECT_EQ(0, other.GetColumnsInfo().GetColumnAtPos(1));
    EXPECT_EQ(0, other.GetColumnsInfo().GetGroupColumn(0));
    EXPECT_EQ(CRect(5, 6, 7, 8), other.GetColumnChooserRect());
    EXPECT_FALSE(other.LoadState(_T("Q"), 3));  // no such key
}

TEST_F(GridRegistryState, AKeyThatDoesNotFitChangesNothing) {
    StateScope scope(L"GridStateRefused");
    const std::wstring key = scope.Below(kGridKey);
    struct Case {
        const wchar_t* value;
        Bytes bytes;
    };
    const Case cases[] = {
        {L"Columns", IntArchive({1, 1, 1, 1})},                   // one column more
        {L"ColumnWidth", IntArchive({1, 2})},                     // one width less
        {L"ColumnOrder", IntArchive({7, 0})},                     // column 7 of 3
        {L"ColumnOrder", IntArchive({0, 0})},                     // a column twice
        {L"ColumnOrder", IntArchive({0, 1})},                     // a hidden column shown
        {L"ColumnSortingPriority", IntArchive({-1})},             // no column
        {L"Groupping", IntArchive({2, 2})},                       // twice
        {L"SortColumns", Bytes({1, 0, 0, 0, 0, 0, 2, 0, 0, 0})},  // direction 2
        {L"SortColumns", Bytes({1, 0, 3, 0, 0, 0, 1, 0, 0, 0})},  // column 3 of 3
        {L"ColumnWidth", IntArchive({10, -5, 10})},               // a negative width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case " << (&c - cases));
        WriteBinary(key, L"Columns", IntArchive({1, 0, 1}));
        WriteBinary(key, L"ColumnWidth", IntArchive({11, 22, 33}));
        WriteBinary(key, L"ColumnOrder", IntArchive({}));
        WriteBinary(key, L"ColumnSortingPriority", IntArchive({}));
        WriteBinary(key, L"Groupping", IntArchive({}));
        WriteBinary(key, L"SortColumns", Bytes({0, 0}));
        WriteBinary(key, c.value, c.bytes);
        grid.InsertGroupColumn(0, 0);
        const int nLayouts = grid.layouts;
        EXPECT_FALSE(grid.LoadState(_T(""), 1));
        EXPECT_EQ(std::vector<int>({100, 80, 120}), Widths(grid));
        EXPECT_EQ(1, grid.GetColumnsInfo().GetGroupColumnCount());
        EXPECT_EQ(nLayouts, grid.layouts);
    }
}

// A key holding only the two column values: the collections read empty, the
// chooser's rectangle and flags stay as they were, and the grid is laid out.
TEST_F(GridRegistryState, MissingValuesLeaveCollectionsEmptyAndTheChooserAsItWas) {
    StateScope scope(L"GridStateMissingValues");
    const std::wstring key = scope.Below(kGridKey);
    WriteBinary(key, L"Columns", IntArchive({1, 1, 1}));
    WriteBinary(key, L"ColumnWidth", IntArchive({70, 90, 110}));
    grid.InsertGroupColumn(0, 0);
    grid.SetSortColumn(1, FALSE);
    grid.SetColumnChooserRect(CRect(5, 6, 7, 8));
    grid.SetColumnChooserThemed(TRUE);
    const int nLayouts = grid.layouts;
    ASSERT_TRUE(grid.LoadState(_T(""), 1));
    const CQelPGridColumnsInfo& columns = grid.GetColumnsInfo();
    EXPECT_EQ(std::vector<int>({70, 90, 110}), Widths(grid));
    EXPECT_TRUE(columns.IsColumnVisible(1));
    EXPECT_EQ(0, columns.GetGroupColumnCount());
    EXPECT_EQ(0, columns.GetSortState(1));
    EXPECT_EQ(0, (int)columns.GetSortPriority().GetSize());
    EXPECT_EQ(CRect(5, 6, 7, 8), grid.GetColumnChooserRect());
    EXPECT_TRUE(grid.IsColumnChooserThemed());
    EXPECT_FALSE(grid.IsColumnChooserVisible());
    EXPECT_LT(nLayouts, grid.layouts);
}

TEST_F(GridRegistryState, ARefusedWriteMakesTheSaveFail) {
    StateScope scope(L"GridStateWriteFails");
    CQelPRegistryHolder::SetRuntimeClass(RUNTIME_CLASS(RefusingRegistry));
    const BOOL bSaved = grid.SaveState(_T(""), 1);
    CQelPRegistryHolder::SetRuntimeClass(NULL);
    EXPECT_FALSE(bSaved);
    // The other values were written all the same.
    EXPECT_EQ(Bytes({0x03, 0x00, 100, 0, 0, 0, 80, 0, 0, 0, 120, 0, 0, 0}),
              ReadBinary(scope.Below(kGridKey), L"ColumnWidth"));
}

}  // namespace
