// The tab window's archive (its part of a docking layout) and applying the
// states it read to the tabs present; accessibility of the visible tabs and
// the active window.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <oleacc.h>

#include "ArchiveBytes.h"
#include "QelGlobalData.h"
#include "TabWndFixture.h"

using namespace tabtest;

namespace {

VARIANT Child(long id) {
    VARIANT v;
    ::VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// Little-endian 4-byte integer at an offset.
int IntAt(const std::vector<BYTE>& bytes, size_t offset) {
    return (int)(bytes[offset] | (bytes[offset + 1] << 8) | (bytes[offset + 2] << 16) | (bytes[offset + 3] << 24));
}

}  // namespace

TEST(TabArchive, TheRecordHoldsEveryTabThenTheActiveTabAndTheLocation) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0, CQelPBaseTabWnd::LOCATION_TOP));
    f.tab.AddTab(f.MakePage(101), L"A", (UINT)-1, FALSE);
    f.tab.AddTab(f.MakePage(102), L"B", (UINT)-1, FALSE);
    f.tab.SetTabTextColor(1, RGB(1, 2, 3));
    f.tab.SetTabBkColor(1, RGB(4, 5, 6));
    f.tab.ShowTab(0, FALSE);
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { f.tab.Serialize(ar); });

    // count, then per tab: label (1 length byte + 2 bytes a character after the
    // Unicode marker FF FE FF), visible, id, detachable, text, back colour.
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(2, IntAt(bytes, 0));
    const size_t nRecord = 3 + 1 + 2 + 5 * 4;  // one-character label
    const size_t b = 4 + nRecord;              // the second tab
    EXPECT_EQ(1, IntAt(bytes, b + 6));         // visible
    EXPECT_EQ(102, IntAt(bytes, b + 10));      // control id
    EXPECT_EQ(0, IntAt(bytes, b + 14));        // detachable
    EXPECT_EQ((int)RGB(1, 2, 3), IntAt(bytes, b + 18));
    EXPECT_EQ((int)RGB(4, 5, 6), IntAt(bytes, b + 22));
    EXPECT_EQ(0, IntAt(bytes, 4 + 6));                // the first tab is hidden
    EXPECT_EQ(1, IntAt(bytes, 4 + 2 * nRecord));      // active tab
    EXPECT_EQ(1, IntAt(bytes, 4 + 2 * nRecord + 4));  // location top
    EXPECT_EQ(4 + 2 * nRecord + 8, bytes.size());

    // An empty tab window still writes the active tab (-1) and the location.
    TabFixture empty;
    ASSERT_TRUE(empty.Create(0));
    const std::vector<BYTE> none = StoreBytes([&](CArchive& ar) { empty.tab.Serialize(ar); });
    ASSERT_EQ(12u, none.size());
    EXPECT_EQ(0, IntAt(none, 0));
    EXPECT_EQ(-1, IntAt(none, 4));
    EXPECT_EQ(0, IntAt(none, 8));
}

TEST(TabArchive, LoadingFillsTheRestoredStatesOnly) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0, CQelPBaseTabWnd::LOCATION_TOP));
    f.tab.AddTab(f.MakePage(101), L"A", (UINT)-1, FALSE);
    f.tab.AddTab(f.MakePage(102), L"B", (UINT)-1, FALSE);
    ASSERT_TRUE(f.tab.SetActiveTab(1));
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { f.tab.Serialize(ar); });

    TabFixture g;
    ASSERT_TRUE(g.Create(0));
    g.tab.AddTab(g.MakePage(102), L"Other", (UINT)-1, FALSE);
    LoadBytes(bytes, [&](CArchive& ar) { g.tab.Serialize(ar); });
    EXPECT_EQ(2, (int)g.tab.GetRestoredTabs().GetCount());
    EXPECT_EQ(1, g.tab.GetRestoredActiveTab());
    EXPECT_EQ(1, g.tab.GetRestoredLocation());
    CString strLabel;
    g.tab.GetTabLabel(0, strLabel);
    EXPECT_EQ(L"Other", strLabel);  // nothing applied yet
    EXPECT_EQ(CQelPBaseTabWnd::LOCATION_BOTTOM, g.tab.GetLocation());

    // A record cut short raises the archive error; entries read stay.
    std::vector<BYTE> cut(bytes.begin(), bytes.end() - 12);
    TabFixture h;
    ASSERT_TRUE(h.Create(0));
    bool bThrown = false;
    try {
        LoadBytes(cut, [&](CArchive& ar) { h.tab.Serialize(ar); });
    } catch (CArchiveException* e) {
        e->Delete();
        bThrown = true;
    }
    EXPECT_TRUE(bThrown);
    EXPECT_EQ(1, (int)h.tab.GetRestoredTabs().GetCount());
}

TEST(TabArchive, AppliedStatesRestoreLabelsColoursVisibilityAndOrder) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.tab.AddTab(f.MakePage(101), L"A", (UINT)-1, FALSE);
    f.tab.AddTab(f.MakePage(102), L"B", (UINT)-1, FALSE);
    f.tab.AddTab(f.MakePage(103), L"C", (UINT)-1, FALSE);
    const int nSavedBits = g_QelGlobalData.nBitsPerPixel;
    g_QelGlobalData.nBitsPerPixel = 32;
    f.tab.SetAutoColoring(TRUE);
    const COLORREF clrAuto = f.tab.GetTabBkColor(0);  // cached in the tab
    f.tab.ShowTab(2, FALSE);
    ASSERT_TRUE(f.tab.SetActiveTab(1));
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { f.tab.Serialize(ar); });

    // The user changes things, then the layout is loaded again.
    f.tab.SetAutoColoring(FALSE);
    f.tab.SetTabLabel(0, L"Changed");
    f.tab.ShowTab(2, TRUE);
    f.tab.MoveTab(2, 0);  // C A B
    LoadBytes(bytes, [&](CArchive& ar) { f.tab.Serialize(ar); });
    f.tab.ApplyRestoredTabInfo(TRUE);

    CString strLabel;
    f.tab.GetTabLabel(0, strLabel);
    EXPECT_EQ(L"A", strLabel);
    EXPECT_EQ(101, f.tab.GetTabWnd(0)->GetDlgCtrlID());
    EXPECT_EQ(103, f.tab.GetTabWnd(2)->GetDlgCtrlID());
    EXPECT_FALSE(f.tab.IsTabVisible(2));
    // The automatic colour came back as a fixed colour.
    EXPECT_FALSE(f.tab.IsAutoColor());
    EXPECT_EQ(clrAuto, f.tab.GetTabBkColor(0));
    EXPECT_EQ(1, f.tab.GetActiveTab());
    g_QelGlobalData.nBitsPerPixel = nSavedBits;
}

// ---- Accessibility ---------------------------------------------------------------------------------

TEST(TabAccessibility, VisibleTabsAndTheActiveWindowAreTheChildren) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(3);
    f.tab.ShowTab(1, FALSE);
    ASSERT_TRUE(f.tab.SetActiveTab(2));

    long nChildren = 0;
    EXPECT_EQ(S_OK, f.tab.get_accChildCount(&nChildren));
    EXPECT_EQ(3, nChildren);

    BSTR bstr = NULL;
    EXPECT_EQ(S_OK, f.tab.get_accName(Child(2), &bstr));
    EXPECT_STREQ(L"Tab2", bstr);
    ::SysFreeString(bstr);
    VARIANT v;
    EXPECT_EQ(S_OK, f.tab.get_accRole(Child(2), &v));
    EXPECT_EQ(ROLE_SYSTEM_PAGETAB, v.lVal);
    EXPECT_EQ(S_OK, f.tab.get_accState(Child(2), &v));
    EXPECT_EQ(STATE_SYSTEM_SELECTED, v.lVal);
    EXPECT_EQ(S_OK, f.tab.get_accState(Child(1), &v));
    EXPECT_EQ(0, v.lVal);
    EXPECT_EQ(S_OK, f.tab.get_accDefaultAction(Child(1), &bstr));
    EXPECT_STREQ(L"Switch", bstr);
    ::SysFreeString(bstr);

    // Child 3 is the active window.
    EXPECT_EQ(S_OK, f.tab.get_accRole(Child(3), &v));
    EXPECT_EQ(ROLE_SYSTEM_PANE, v.lVal);
    EXPECT_EQ(S_OK, f.tab.get_accName(Child(3), &bstr));
    EXPECT_STREQ(L"page", bstr);
    ::SysFreeString(bstr);
    IDispatch* pDisp = NULL;
    EXPECT_EQ(S_OK, f.tab.get_accChild(Child(3), &pDisp));
    ASSERT_NE(nullptr, pDisp);
    pDisp->Release();
    EXPECT_EQ(S_FALSE, f.tab.get_accChild(Child(1), &pDisp));

    // The window itself.
    EXPECT_EQ(S_OK, f.tab.get_accRole(Child(0), &v));
    EXPECT_EQ(ROLE_SYSTEM_PAGETABLIST, v.lVal);
    EXPECT_EQ(S_OK, f.tab.get_accValue(Child(0), &bstr));
    EXPECT_STREQ(L"Tab2", bstr);
    ::SysFreeString(bstr);
    VARIANT foreign;
    ::VariantInit(&foreign);
    foreign.vt = VT_BSTR;
    foreign.llVal = 1;
    EXPECT_EQ(E_INVALIDARG, f.tab.get_accRole(foreign, &v));
}

TEST(TabAccessibility, NavigationHitTestAndDefaultAction) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(3);
    VARIANT end;
    EXPECT_EQ(S_OK, f.tab.accNavigate(NAVDIR_NEXT, Child(1), &end));
    EXPECT_EQ(2, end.lVal);
    EXPECT_EQ(S_FALSE, f.tab.accNavigate(NAVDIR_NEXT, Child(3), &end));
    EXPECT_EQ(S_FALSE, f.tab.accNavigate(NAVDIR_PREVIOUS, Child(1), &end));
    EXPECT_EQ(S_OK, f.tab.accNavigate(NAVDIR_LASTCHILD, Child(0), &end));
    EXPECT_EQ(3, end.lVal);
    EXPECT_EQ(S_FALSE, f.tab.accNavigate(NAVDIR_DOWN, Child(1), &end));
    EXPECT_EQ(S_FALSE, f.tab.accNavigate(NAVDIR_NEXT, Child(0), &end));

    CPoint pt = f.InTab(1);
    f.tab.ClientToScreen(&pt);
    VARIANT hit;
    EXPECT_EQ(S_OK, f.tab.accHitTest(pt.x, pt.y, &hit));
    EXPECT_EQ(VT_I4, hit.vt);
    EXPECT_EQ(2, hit.lVal);

    f.parent.notices.clear();
    EXPECT_EQ(S_OK, f.tab.accDoDefaultAction(Child(3)));
    EXPECT_EQ(2, f.tab.GetActiveTab());
    EXPECT_GE(f.parent.Count(QelM_ONCHANGE_ACTIVE_TAB), 1);
    EXPECT_EQ(E_INVALIDARG, f.tab.accDoDefaultAction(VARIANT{}));
}

TEST(TabAccessibility, ActivationRaisesASelectionEvent) {
    static std::vector<LONG> s_children;
    s_children.clear();
    HWINEVENTHOOK hHook = ::SetWinEventHook(
        EVENT_OBJECT_SELECTION, EVENT_OBJECT_SELECTION, NULL,
        [](HWINEVENTHOOK, DWORD, HWND, LONG idObject, LONG idChild, DWORD, DWORD) {
            if (idObject == OBJID_CLIENT) s_children.push_back(idChild);
        },
        ::GetCurrentProcessId(), ::GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
    if (hHook == NULL) GTEST_SKIP() << "no window event hooks";
    const BOOL bSaved = g_QelGlobalData.bAccessibilitySupport;
    g_QelGlobalData.bAccessibilitySupport = TRUE;
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(3);
    s_children.clear();
    ASSERT_TRUE(f.tab.SetActiveTab(2));
    PumpUntil([] { return !s_children.empty(); }, 2000);
    g_QelGlobalData.bAccessibilitySupport = bSaved;
    ::UnhookWinEvent(hHook);
    ASSERT_FALSE(s_children.empty());
    EXPECT_EQ(3, s_children.back());
}

// Four tabs, the second hidden: three visible tabs take children 1..3.
TEST(TabAccessibility, NavigationCountsTheVisibleTabsOnly) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(4);
    f.tab.ShowTab(1, FALSE);
    struct Case {
        long dir;
        long start;
        HRESULT hr;
        long end;
    };
    const Case cases[] = {
        {NAVDIR_NEXT, 1, S_OK, 2},      {NAVDIR_RIGHT, 2, S_OK, 3},         {NAVDIR_NEXT, 3, S_FALSE, 0},
        {NAVDIR_RIGHT, 0, S_FALSE, 0},  {NAVDIR_LEFT, 3, S_OK, 2},          {NAVDIR_PREVIOUS, 2, S_OK, 1},
        {NAVDIR_LEFT, 1, S_FALSE, 0},   {NAVDIR_PREVIOUS, 0, S_FALSE, 0},   {NAVDIR_FIRSTCHILD, 0, S_OK, 1},
        {NAVDIR_LASTCHILD, 0, S_OK, 3}, {NAVDIR_FIRSTCHILD, 1, S_FALSE, 0}, {NAVDIR_LASTCHILD, 2, S_FALSE, 0},
        {NAVDIR_UP, 2, S_FALSE, 0},     {NAVDIR_DOWN, 0, S_FALSE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.dir << " from " << c.start);
        VARIANT end;
        end.vt = VT_I4;
        end.lVal = 77;
        EXPECT_EQ(c.hr, f.tab.accNavigate(c.dir, Child(c.start), &end));
        if (c.hr == S_OK) {
            EXPECT_EQ(VT_I4, end.vt);
            EXPECT_EQ(c.end, end.lVal);
        } else {
            EXPECT_EQ(VT_EMPTY, end.vt);
        }
    }
    VARIANT notI4;
    ::VariantInit(&notI4);
    notI4.vt = VT_I2;
    VARIANT end;
    EXPECT_EQ(E_INVALIDARG, f.tab.accNavigate(NAVDIR_NEXT, notI4, &end));
}

TEST(TabAccessibility, LocationsHitTestAndDefaultActionUseScreenPointsAndVisiblePositions) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(4);
    f.tab.ShowTab(1, FALSE);
    ASSERT_TRUE(f.tab.SetActiveTab(0));

    // Child 2 is the third tab; its location is its rectangle on the screen.
    long x = 0, y = 0, cx = 0, cy = 0;
    EXPECT_EQ(S_OK, f.tab.accLocation(&x, &y, &cx, &cy, Child(2)));
    CRect rectTab = f.TabRect(2);
    f.tab.ClientToScreen(rectTab);
    EXPECT_EQ(rectTab, CRect(x, y, x + cx, y + cy));

    // Child 4 is the active window: its client rectangle at the tab window's client origin.
    CWnd* pActive = f.tab.GetActiveWnd();
    ASSERT_NE(nullptr, pActive);
    CRect rectWnd;
    pActive->GetClientRect(rectWnd);
    CPoint origin(0, 0);
    f.tab.ClientToScreen(&origin);
    rectWnd.OffsetRect(origin);
    EXPECT_EQ(S_OK, f.tab.accLocation(&x, &y, &cx, &cy, Child(4)));
    EXPECT_EQ(rectWnd, CRect(x, y, x + cx, y + cy));

    // A point over the fourth tab is visible position 3.
    VARIANT hit;
    CPoint pt = f.ToScreen(f.InTab(3));
    EXPECT_EQ(S_OK, f.tab.accHitTest(pt.x, pt.y, &hit));
    EXPECT_EQ(VT_I4, hit.vt);
    EXPECT_EQ(3, hit.lVal);

    // A point over the active window gives that window's client object.
    CRect rectActive;
    pActive->GetWindowRect(rectActive);
    ASSERT_FALSE(rectActive.IsRectEmpty());
    pt = rectActive.CenterPoint();
    EXPECT_EQ(S_OK, f.tab.accHitTest(pt.x, pt.y, &hit));
    ASSERT_EQ(VT_DISPATCH, hit.vt);
    ASSERT_NE(nullptr, hit.pdispVal);
    hit.pdispVal->Release();

    // A point of the tab window over neither gives the window itself.
    CRect rectClient;
    f.tab.GetClientRect(rectClient);
    CRect rectActiveClient = rectActive;
    f.tab.ScreenToClient(rectActiveClient);
    CPoint ptNone(-1, -1);
    for (int yy = rectClient.top; yy < rectClient.bottom && ptNone.x < 0; yy++) {
        for (int xx = rectClient.left; xx < rectClient.right; xx++) {
            CPoint ptTry(xx, yy);
            if (!rectActiveClient.PtInRect(ptTry) && f.tab.GetTabFromPoint(ptTry) < 0) {
                ptNone = CPoint(xx, yy);
                break;
            }
        }
    }
    ASSERT_GE(ptNone.x, 0);
    pt = f.ToScreen(ptNone);
    EXPECT_EQ(S_OK, f.tab.accHitTest(pt.x, pt.y, &hit));
    EXPECT_EQ(VT_I4, hit.vt);
    EXPECT_EQ(0, hit.lVal);
    EXPECT_EQ(E_INVALIDARG, f.tab.accHitTest(pt.x, pt.y, NULL));

    // The default action of child 2 activates the third tab; child 0 does nothing.
    EXPECT_EQ(S_OK, f.tab.accDoDefaultAction(Child(2)));
    EXPECT_EQ(2, f.tab.GetActiveTab());
    EXPECT_EQ(S_OK, f.tab.accDoDefaultAction(Child(0)));
    EXPECT_EQ(2, f.tab.GetActiveTab());
}

TEST(TabAccessibility, QueriesForMissingChildrenOrWrongArgumentsAnswerAsRefusals) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    BSTR bstr = NULL;
    // No tabs: no active tab, no active window.
    EXPECT_EQ(S_FALSE, f.tab.get_accValue(Child(0), &bstr));
    IDispatch* pDisp = NULL;
    EXPECT_EQ(S_FALSE, f.tab.get_accChild(Child(1), &pDisp));
    EXPECT_EQ(nullptr, pDisp);

    f.AddTabs(2);
    ASSERT_TRUE(f.tab.SetActiveTab(1));
    EXPECT_EQ(S_FALSE, f.tab.get_accValue(Child(1), &bstr));  // tabs have no value
    EXPECT_EQ(S_FALSE, f.tab.get_accValue(Child(3), &bstr));  // nor the window child
    EXPECT_EQ(S_FALSE, f.tab.get_accValue(Child(-1), &bstr));
    EXPECT_EQ(E_INVALIDARG, f.tab.get_accChild(Child(3), NULL));
    VARIANT v;
    EXPECT_EQ(E_INVALIDARG, f.tab.get_accRole(Child(0), NULL));
    EXPECT_EQ(S_OK, f.tab.get_accState(Child(0), &v));
    EXPECT_EQ(VT_I4, v.vt);
    EXPECT_EQ(0, v.lVal);
    VARIANT foreign;
    ::VariantInit(&foreign);
    foreign.vt = VT_BSTR;
    foreign.llVal = 1;
    EXPECT_EQ(E_INVALIDARG, f.tab.get_accState(foreign, &v));
}

// A child the tab window cannot fill (past the window child, or a tab
// scrolled out of the strip) answers the cleared record: role 0, state 0.
TEST(TabAccessibility, ChildrenThatCannotBeFilledAnswerTheClearedRecord) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(2);
    ASSERT_TRUE(f.tab.SetActiveTab(1));
    VARIANT v;
    ASSERT_EQ(S_OK, f.tab.get_accRole(Child(4), &v));
    EXPECT_EQ(VT_I4, v.vt);
    EXPECT_EQ(0, v.lVal);
    ASSERT_EQ(S_OK, f.tab.get_accState(Child(4), &v));
    EXPECT_EQ(VT_I4, v.vt);
    EXPECT_EQ(0, v.lVal);
    // A filled tab still answers its own record.
    ASSERT_EQ(S_OK, f.tab.get_accRole(Child(2), &v));
    EXPECT_EQ(ROLE_SYSTEM_PAGETAB, v.lVal);
    ASSERT_EQ(S_OK, f.tab.get_accState(Child(2), &v));
    EXPECT_EQ(STATE_SYSTEM_SELECTED, v.lVal);
}
