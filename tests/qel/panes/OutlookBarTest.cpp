// The outlook bar: its outlook window, which bars it accepts, where a
// dragged pane would dock, the last page that cannot be detached, and its
// custom pages in the registry (the key, the bytes, the data versions, a
// second load).
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "AppRegistryScope.h"
#include "CQelPDockingControlBar.h"
#include "CQelPOutlookBar.h"
#include "CQelPOutlookBarDockingPane.h"
#include "CQelPOutlookBarPane.h"
#include "CQelPOutlookWnd.h"
#include "CQelPRegistry.h"
#include "CQelPToolBar.h"
#include "CQelPWorkspace.h"
#include "MessagePump.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

const UINT kOutlookBarId = 0x77;

// The bytes of a custom page block, written as the layout says.
std::vector<BYTE> CustomPagesBytes(const std::vector<std::pair<int, CString>>& pages, int nVisibleButtons) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << (DWORD)pages.size();
        for (const auto& page : pages) ar << page.first << page.second;
        ar << nVisibleButtons;
        ar.Close();
    }
    const UINT n = (UINT)file.GetLength();
    BYTE* p = file.Detach();
    std::vector<BYTE> bytes(p, p + n);
    free(p);
    return bytes;
}

std::vector<BYTE> ReadOutlookValue(const CString& strKey) {
    CQelPRegistry reg(FALSE, TRUE);
    LPBYTE pData = NULL;
    UINT nBytes = 0;
    if (!reg.Open(strKey) || !reg.ReadBinary(L"QelPOutlookCustomPages", &pData, &nBytes) || pData == NULL) return {};
    std::vector<BYTE> bytes(pData, pData + nBytes);
    delete[] pData;
    return bytes;
}

void WriteOutlookValue(const CString& strKey, const std::vector<BYTE>& bytes) {
    CQelPRegistry reg(FALSE, FALSE);
    ASSERT_TRUE(reg.CreateKey(strKey));
    ASSERT_TRUE(reg.WriteBinary(L"QelPOutlookCustomPages", const_cast<BYTE*>(bytes.data()), (UINT)bytes.size()));
}

CString OutlookKeyBelowSection(LPCTSTR lpszName) { return BuildRegistryPath(L"QelPOutlookBars") + lpszName; }

}  // namespace

// An outlook bar in a visible host: fixed (control-bar style 0) or floating.
class OutlookBarFixture : public ::testing::Test {
protected:
    OutlookBarFixture() : host(0, true) {}
    void TearDown() override {
        if (bar.GetSafeHwnd() != NULL) bar.DestroyWindow();
    }
    void Make(DWORD dwControlBarStyle) {
        ASSERT_TRUE(bar.Create(L"Shortcuts", host.Wnd(), CRect(0, 0, 160, 240), kOutlookBarId,
                               WS_CHILD | WS_VISIBLE | CBRS_LEFT, dwControlBarStyle));
        ASSERT_NE(nullptr, bar.GetOutlookWnd());
    }
    // A page pane added to the bar's outlook window.
    CQelPOutlookBarPane* AddPage(UINT uiID, LPCTSTR lpszLabel) {
        auto* pPane = new CQelPOutlookBarPane;
        owned.push_back(pPane);
        EXPECT_TRUE(pPane->Create(bar.GetOutlookWnd(), WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, uiID));
        bar.GetOutlookWnd()->AddTab(pPane, lpszLabel, (UINT)-1, FALSE);
        return pPane;
    }
    ~OutlookBarFixture() override {
        for (auto* p : owned) {
            if (p->GetSafeHwnd() != NULL) p->DestroyWindow();
            delete p;
        }
    }

    RecordingLookScope look;
    TestWindow host;
    CQelPOutlookBar bar;
    std::vector<CQelPOutlookBarPane*> owned;
};

TEST_F(OutlookBarFixture, TheBarsClientIsAnOutlookWindowNamedAfterTheBar) {
    Make(0);
    CQelPOutlookWnd* pWnd = bar.GetOutlookWnd();
    EXPECT_EQ(101, pWnd->GetDlgCtrlID());
    EXPECT_TRUE(pWnd->IsOutlookWnd());
    CString strName;
    bar.GetBarName(strName);
    EXPECT_EQ(CString(L"Shortcuts"), strName);
    EXPECT_FALSE(bar.IsInsertBeforeTarget());
    EXPECT_FALSE(bar.CanDestroyWhenEmpty()) << "a fixed bar stays without pages";
}

// As a tab the bar is labelled with its name; a floating bar hides its page
// buttons while it holds a single page, a fixed one shows them.
TEST_F(OutlookBarFixture, TheTabLabelIsTheBarNameAndOnlyAFloatingBarHidesASinglePageButton) {
    Make(0);
    CString strLabel, strToolTip;
    HICON hIcon = NULL;
    BOOL bOwnIcon = FALSE;
    bar.GetTabInfo(strLabel, strToolTip, hIcon, bOwnIcon);
    EXPECT_EQ(CString(L"Shortcuts"), strLabel);
    if (bOwnIcon && hIcon != NULL) ::DestroyIcon(hIcon);
    EXPECT_FALSE(bar.GetOutlookWnd()->IsHideSingleTab());

    CQelPOutlookBar floating;
    ASSERT_TRUE(floating.Create(L"Floating", host.Wnd(), CRect(0, 0, 160, 240), kOutlookBarId + 1,
                                WS_CHILD | WS_VISIBLE | CBRS_LEFT, QelCBRS_FLOAT));
    EXPECT_TRUE(floating.GetOutlookWnd()->IsHideSingleTab());
    floating.DestroyWindow();
}

// A fixed bar whose last page goes stays in place, with no page button.
TEST_F(OutlookBarFixture, AFixedBarStaysWhenItsLastPageIsRemoved) {
    Make(0);
    AddPage(901, L"Mail");
    CQelPOutlookWnd* pWnd = bar.GetOutlookWnd();
    ASSERT_EQ(1, pWnd->GetTabsNum());
    EXPECT_TRUE(pWnd->RemoveTab(0));
    FlushEvents();
    ASSERT_TRUE(::IsWindow(bar.GetSafeHwnd()));
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(0, pWnd->GetTabsNum());
    CRect rectTop, rectBottom;
    pWnd->GetTabArea(rectTop, rectBottom);
    EXPECT_TRUE(rectTop.IsRectEmpty() && rectBottom.IsRectEmpty());
}

// A pane dragged by the mouse tears off only once the cursor leaves the
// outlook window, and then remembers the outlook bar it came from; other
// ways of floating always go ahead.
TEST_F(OutlookBarFixture, APaneTornOffByTheMouseRemembersItsBarOnceTheCursorLeaves) {
    Make(0);
    CQelPOutlookBarPane* pPane = AddPage(901, L"Mail");
    AddPage(902, L"Notes");
    CRect rectOutlook;
    bar.GetOutlookWnd()->GetWindowRect(rectOutlook);
    CRect rectFloat(0, 0, 100, 100);
    ::SetCursorPos(rectOutlook.CenterPoint().x, rectOutlook.CenterPoint().y);
    EXPECT_FALSE(pPane->OnBeforeFloat(rectFloat, 1));
    EXPECT_EQ(nullptr, pPane->m_hRecentOutlookWnd);
    EXPECT_TRUE(pPane->OnBeforeFloat(rectFloat, 2));
    EXPECT_TRUE(pPane->OnBeforeFloat(rectFloat, 0));
    ::SetCursorPos(rectOutlook.right + 40, rectOutlook.CenterPoint().y);
    EXPECT_TRUE(pPane->OnBeforeFloat(rectFloat, 1));
    EXPECT_EQ(bar.GetSafeHwnd(), pPane->m_hRecentOutlookWnd);
}

// A floating pane double-clicked goes back into the outlook bar it was torn
// off from, as its last page, active and labelled with the pane's text; a
// drag docks into the bar under the cursor; anything else is refused.
TEST_F(OutlookBarFixture, ADoubleClickedPaneReturnsToItsBarAsTheLastActivePage) {
    Make(0);
    AddPage(901, L"Mail");
    AddPage(902, L"Notes");
    bar.GetOutlookWnd()->SetActiveTab(0);
    CQelPOutlookBarPane* pPane = new CQelPOutlookBarPane;
    owned.push_back(pPane);
    ASSERT_TRUE(pPane->Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 903));
    pPane->SetWindowText(L"Calendar");

    CQelPToolBar toolbar;
    EXPECT_FALSE(pPane->DockToTarget(&bar, NULL, 2)) << "no bar to return to";
    EXPECT_FALSE(pPane->DockToTarget(&toolbar, NULL, 1)) << "not an outlook bar";
    pPane->m_hRecentOutlookWnd = bar.GetSafeHwnd();
    EXPECT_FALSE(pPane->DockToTarget(&bar, NULL, 0));
    EXPECT_FALSE(pPane->DockToTarget(&bar, NULL, 3));
    CQelPOutlookWnd* pWnd = bar.GetOutlookWnd();
    ASSERT_EQ(2, pWnd->GetTabsNum());

    ASSERT_TRUE(pPane->DockToTarget(NULL, NULL, 2));
    ASSERT_EQ(3, pWnd->GetTabsNum());
    EXPECT_EQ(pPane, pWnd->GetTabWnd(2));
    CString strLabel;
    ASSERT_TRUE(pWnd->GetTabLabel(2, strLabel));
    EXPECT_EQ(CString(L"Calendar"), strLabel);
    EXPECT_EQ(2, pWnd->GetActiveTab());
}

TEST_F(OutlookBarFixture, AFixedBarAcceptsOnlyOutlookPanesAndBars) {
    Make(0);
    CQelPOutlookBarPane pane;
    CQelPOutlookBar other;
    CQelPOutlookBarDockingPane wrapper;
    CQelPDockingControlBar docking;
    CQelPToolBar toolbar;
    const struct {
        const CQelPBaseControlBar* pBar;
        BOOL bAccepted;
        const char* what;
    } cases[] = {
        {NULL, FALSE, "nothing"},
        {&pane, TRUE, "outlook bar pane"},
        {&other, TRUE, "outlook bar"},
        {&wrapper, TRUE, "outlook docking wrapper"},
        {&docking, FALSE, "ordinary docking pane"},
        {&toolbar, FALSE, "toolbar"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.bAccepted, bar.CanAcceptBar(c.pBar)) << c.what;
}

TEST_F(OutlookBarFixture, AFloatingBarAcceptsNoToolbarAndNothing) {
    Make(QelCBRS_FLOAT);
    CQelPToolBar toolbar;
    EXPECT_FALSE(bar.CanAcceptBar(NULL));
    EXPECT_FALSE(bar.CanAcceptBar(&toolbar));
    EXPECT_TRUE(bar.CanDestroyWhenEmpty()) << "a floating bar goes with its last page";
}

// A fixed bar stays when the window of its last page is destroyed (not
// only when the page is removed), hiding its page buttons.
TEST_F(OutlookBarFixture, AFixedBarStaysWhenTheWindowOfItsLastPageIsDestroyed) {
    Make(0);
    CQelPOutlookBarPane* pPage = AddPage(901, L"Mail");
    CQelPOutlookWnd* pWnd = bar.GetOutlookWnd();
    ASSERT_EQ(1, pWnd->GetTabsNum());
    pPage->DestroyWindow();
    FlushEvents();
    ASSERT_TRUE(::IsWindow(bar.GetSafeHwnd())) << "the fixed bar closed with its last page";
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(0, pWnd->GetTabsNum());
    // It still takes pages.
    AddPage(902, L"Notes");
    EXPECT_EQ(1, pWnd->GetTabsNum());
}

// A floating bar goes with the window of its last page: its window is
// destroyed, the object stays its owner's.
TEST_F(OutlookBarFixture, AFloatingBarClosesWithTheWindowOfItsLastPage) {
    Make(QelCBRS_FLOAT);
    CQelPOutlookBarPane* pPage = AddPage(901, L"Mail");
    pPage->DestroyWindow();
    FlushEvents();
    EXPECT_FALSE(::IsWindow(bar.GetSafeHwnd()));
}

namespace {

// An outlook bar that reports its own destruction, so a test can tell
// whether the bar deleted itself.
class OutlookBarDeletionProbe : public CQelPOutlookBar {
public:
    explicit OutlookBarDeletionProbe(bool* pDeleted) : m_pDeleted(pDeleted) {}
    ~OutlookBarDeletionProbe() override { *m_pDeleted = true; }

private:
    bool* m_pDeleted;
};

}  // namespace

// A bar is a member of its frame or sheet, or lives on the stack: a bar
// that deleted itself when its window went would free memory it does not
// own and then run its destructor a second time (heap corruption). Neither
// a fixed nor a floating bar deletes itself.
TEST(OutlookBarOwnership, NeitherAFixedNorAFloatingBarDeletesItselfWithItsWindow) {
    RecordingLookScope look;
    TestWindow host(0, true);
    for (const DWORD dwStyle : {(DWORD)0, (DWORD)QelCBRS_FLOAT}) {
        bool bDeleted = false;
        auto* pBar = new OutlookBarDeletionProbe(&bDeleted);
        ASSERT_TRUE(pBar->Create(L"Probe", host.Wnd(), CRect(0, 0, 160, 240), kOutlookBarId + 7,
                                 WS_CHILD | WS_VISIBLE | CBRS_LEFT, dwStyle));
        pBar->DestroyWindow();
        FlushEvents();
        EXPECT_FALSE(bDeleted) << "control-bar style " << dwStyle;
        EXPECT_FALSE(pBar->IsAutoDestroy());
        // Deleted here only when it did not delete itself.
        if (!bDeleted) delete pBar;
    }
}

TEST_F(OutlookBarFixture, APaneDocksIntoAFixedBarAsAPageNeverBesideIt) {
    Make(0);
    // Without pages every point offers the bar as a page.
    CRect rectWindow;
    bar.GetWindowRect(rectWindow);
    EXPECT_EQ(3, bar.GetDropArea(rectWindow.CenterPoint(), 15));

    AddPage(901, L"Mail");
    AddPage(902, L"Notes");
    bar.GetOutlookWnd()->SetActiveTab(0);
    CRect rectClient;
    bar.GetClientRect(rectClient);
    bar.ClientToScreen(rectClient);
    int nTwos = 0;
    for (int y = rectWindow.top; y < rectWindow.bottom; y += 3) {
        for (int x = rectWindow.left; x < rectWindow.right; x += 3) {
            const int nArea = bar.GetDropArea(CPoint(x, y), 15);
            if (nArea == 2) nTwos++;
            if (rectClient.PtInRect(CPoint(x, y))) {
                EXPECT_EQ(3, nArea) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(0, nTwos) << "nothing docks beside a fixed outlook bar";
}

TEST_F(OutlookBarFixture, AFloatingBarOffersItsPageButtonsAsAPage) {
    Make(QelCBRS_FLOAT);
    AddPage(901, L"Mail");
    AddPage(902, L"Notes");
    bar.GetOutlookWnd()->SetActiveTab(0);
    CRect rectTop, rectBottom;
    bar.GetTabArea(rectTop, rectBottom);
    ASSERT_FALSE(rectTop.IsRectEmpty());
    ASSERT_FALSE(rectBottom.IsRectEmpty());
    EXPECT_EQ(3, bar.GetDropArea(rectTop.CenterPoint(), 15));
    EXPECT_EQ(3, bar.GetDropArea(rectBottom.CenterPoint(), 15));
    // Within the sensitivity below the top buttons still counts.
    EXPECT_EQ(3, bar.GetDropArea(CPoint(rectTop.CenterPoint().x, rectTop.bottom + 10), 15));
}

TEST_F(OutlookBarFixture, TheLastPageCannotBeDetached) {
    Make(QelCBRS_FLOAT);
    CQelPOutlookBarPane* pOnly = AddPage(901, L"Mail");
    EXPECT_FALSE(bar.DetachControlBar(pOnly, 0, 0, FALSE));
    EXPECT_EQ(1, bar.GetOutlookWnd()->GetTabsNum());
}

TEST_F(OutlookBarFixture, TheKeyCarriesTheIndexInDecimalAndTheOwnerIdInHex) {
    AppRegistryScope scope(L"OutlookBarKey");
    Make(0);
    ASSERT_TRUE(bar.SaveState(NULL, 3, 0x12));
    EXPECT_EQ(CustomPagesBytes({}, -1), ReadOutlookValue(OutlookKeyBelowSection(L"sQelPOutlookBar-312")));
    ASSERT_TRUE(bar.SaveState(NULL, 5, (UINT)-1));
    EXPECT_FALSE(ReadOutlookValue(OutlookKeyBelowSection(L"QelPOutlookBar-5")).empty());
    // Index -1 stands for the bar's control id.
    ASSERT_TRUE(bar.SaveState(NULL, -1, (UINT)-1));
    EXPECT_FALSE(ReadOutlookValue(OutlookKeyBelowSection(L"QelPOutlookBar-119")).empty());
}

TEST_F(OutlookBarFixture, CustomPagesLoadAsPanesAndSaveAsTheyCame) {
    AppRegistryScope scope(L"OutlookBarPages");
    const std::vector<BYTE> bytes = CustomPagesBytes({{3001, CString(L"收藏")}, {3002, CString(L"Archive")}}, 4);
    WriteOutlookValue(OutlookKeyBelowSection(L"sQelPOutlookBar-312"), bytes);
    Make(0);
    ASSERT_TRUE(bar.LoadState(NULL, 3, 0x12));
    ASSERT_EQ(2, bar.GetCustomPageCount());
    CQelPOutlookWnd* pWnd = bar.GetOutlookWnd();
    ASSERT_EQ(2, pWnd->GetTabsNum());
    CString strLabel;
    pWnd->GetTabLabel(0, strLabel);
    EXPECT_EQ(CString(L"收藏"), strLabel);
    EXPECT_EQ(3001, pWnd->GetTabWnd(0)->GetDlgCtrlID());
    EXPECT_TRUE(pWnd->GetTabWnd(1)->IsKindOf(RUNTIME_CLASS(CQelPOutlookBarPane)));
    EXPECT_EQ(4, pWnd->GetVisiblePageButtons());

    // A second load reuses the pages the bar holds.
    ASSERT_TRUE(bar.LoadState(NULL, 3, 0x12));
    EXPECT_EQ(2, bar.GetCustomPageCount());
    EXPECT_EQ(2, pWnd->GetTabsNum());

    // Saved again at once: the pages keep the names they were loaded with.
    ASSERT_TRUE(bar.SaveState(NULL, 5, 0x12));
    EXPECT_EQ(bytes, ReadOutlookValue(OutlookKeyBelowSection(L"sQelPOutlookBar-512")));

    // Saved under another index: the same bytes (labels from the pages' windows).
    pWnd->GetTabWnd(0)->SetWindowText(L"收藏");
    pWnd->GetTabWnd(1)->SetWindowText(L"Archive");
    ASSERT_TRUE(bar.SaveState(NULL, 4, 0x12));
    EXPECT_EQ(bytes, ReadOutlookValue(OutlookKeyBelowSection(L"sQelPOutlookBar-412")));

    EXPECT_FALSE(bar.LoadState(NULL, 9, 0x12)) << "no such key";
}

TEST_F(OutlookBarFixture, ABlockCutShortKeepsThePagesReadBeforeTheCut) {
    AppRegistryScope scope(L"OutlookBarCut");
    // Two pages announced, the second one's label cut off in the middle.
    std::vector<BYTE> bytes = CustomPagesBytes({{3001, CString(L"Mail")}, {3002, CString(L"Archive")}}, 4);
    bytes.resize(bytes.size() - 10);
    WriteOutlookValue(OutlookKeyBelowSection(L"sQelPOutlookBar-312"), bytes);
    Make(0);
    EXPECT_TRUE(bar.LoadState(NULL, 3, 0x12)) << "the value was read";
    ASSERT_EQ(1, bar.GetCustomPageCount());
    EXPECT_EQ(3001, bar.GetOutlookWnd()->GetTabWnd(0)->GetDlgCtrlID());
    EXPECT_EQ(-1, bar.GetOutlookWnd()->GetVisiblePageButtons());
}

TEST_F(OutlookBarFixture, DataVersionSevenKeepsTheVisibleButtonCount) {
    AppRegistryScope scope(L"OutlookBarVersion");
    WriteOutlookValue(OutlookKeyBelowSection(L"sQelPOutlookBar-312"), CustomPagesBytes({{3001, CString(L"A")}}, 4));
    Make(0);
    // A first load makes the page (a new page resets the count).
    ASSERT_TRUE(bar.LoadState(NULL, 3, 0x12));
    const struct {
        int major, minor;
        int nVersion;   // the workspace's data version
        int nExpected;  // visible page buttons after the load (2 before it)
    } cases[] = {
        {7, 0, 0x70000, 2},   // exactly 0x70000: the value is not read
        {6, 70, 0x60700, 2},  // older than the value
        {6, 71, 0x60710, 4},  // the first version with it
        {8, 0, 0x80000, 4},
    };
    for (const auto& c : cases) {
        CQelPWorkspace workspace;
        workspace.m_nMajorVersion = c.major;
        workspace.m_nMinorVersion = c.minor;
        ASSERT_EQ(c.nVersion, workspace.GetDataVersion());
        bar.GetOutlookWnd()->SetVisiblePageButtons(2);
        ASSERT_TRUE(bar.LoadState(NULL, 3, 0x12));
        EXPECT_EQ(c.nExpected, bar.GetOutlookWnd()->GetVisiblePageButtons()) << std::hex << c.nVersion;
    }
}
