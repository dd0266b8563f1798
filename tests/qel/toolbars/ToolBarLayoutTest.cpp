// The toolbar layout: sizes for the docking modes, wrapping into rows for a
// length, hidden separators, the chevron and its overflow list on docked and
// floating bars, the rebar band, the rounded region and a docked bar's row.
#include <afxwin.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

#include "CCustomizeButton.h"
#include "CQelPDockBar.h"
#include "CQelPDockBarRow.h"
#include "CQelPFrameWnd.h"
#include "CQelPMenuImages.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPReBar.h"
#include "CQelPTabWnd.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

const int kButton = 23;  // the default button width

// A toolbar whose dock bar and row a test sets (the docking subsystem's part).
class CDockedBar : public CQelPToolBar {
public:
    void Dock(CQelPDockBar* pDockBar, CQelPDockBarRow* pRow) {
        m_pParentDockBar = pDockBar;
        m_pDockBarRow = pRow;
    }
};

// A bar of n plain buttons (locked: the command manager stays out).
struct LayoutBar {
    TestWindow host{0, true};
    CDockedBar bar;
    explicit LayoutBar(int nButtons, DWORD style = CBRS_TOP | CBRS_SIZE_DYNAMIC, CWnd* pParent = NULL) {
        EXPECT_TRUE(bar.Create(pParent != NULL ? pParent : host.Wnd(), WS_CHILD | WS_VISIBLE | style, 7));
        for (int i = 0; i < nButtons; i++) bar.InsertButton(new CQelPToolbarButton(100 + i, 0, NULL, FALSE, TRUE));
    }
    // Gives the bar a client area of that width (and the row height).
    // (The borders of a window too small for them are clipped, so the size is
    // set again once they are known.)
    void SizeClient(int cx) {
        for (int pass = 0; pass < 2; pass++) {
            CRect rectWindow, rectClient;
            bar.GetWindowRect(&rectWindow);
            bar.GetClientRect(&rectClient);
            const int dx = rectWindow.Width() - rectClient.Width(), dy = rectWindow.Height() - rectClient.Height();
            bar.SetWindowPos(NULL, 0, 0, cx + dx, bar.GetRowHeight() + dy, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        bar.AdjustLocations();
    }
    std::vector<int> Wraps() const {
        std::vector<int> wraps;
        for (int i = 0; i < bar.GetCount(); i++)
            if (bar.GetButton(i)->m_bWrap) wraps.push_back(i);
        return wraps;
    }
    CQelPToolbarButton* Separator(int iAt) {
        CQelPToolbarButton* p = new CQelPToolbarButton;
        p->m_nStyle = TBBS_SEPARATOR;
        bar.InsertButton(p, iAt);
        return p;
    }
};

TEST(ToolBarLayout, StretchedLayoutsReachTheStretchedLength) {
    ToolbarTestState state;
    LayoutBar b(3);
    EXPECT_GE(b.bar.CalcLayout(LM_STRETCH | LM_HORZ).cx, 32767);
    EXPECT_EQ(b.bar.CalcLayout(LM_STRETCH | LM_HORZ), b.bar.CalcFixedLayout(TRUE, TRUE));
    EXPECT_GE(b.bar.CalcLayout(LM_STRETCH).cy, 32767);
    // Not stretched: one row of three buttons with the borders.
    CRect insets(0, 0, 0, 0);
    b.bar.CalcInsideRect(insets, TRUE);
    const CSize fixed = b.bar.CalcFixedLayout(FALSE, TRUE);
    EXPECT_EQ(1 + 3 * kButton - insets.Width(), fixed.cx);
    EXPECT_EQ(b.bar.GetRowHeight() - insets.Height(), fixed.cy);
}

TEST(ToolBarLayout, ALengthWrapsTheButtonsIntoRowsFiveApart) {
    ToolbarTestState state;
    const struct {
        int buttons, length;
        std::vector<int> wraps;
    } cases[] = {
        {6, kButton * 5 / 2, {1, 3}},  // two and a half buttons: every second wraps
        {6, 200, {}},
        {5, kButton * 3, {2}},
        {4, 0, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        LayoutBar b(c.buttons);
        const CSize size = b.bar.CalcSize(c.length, FALSE);
        EXPECT_EQ(c.wraps, b.Wraps()) << c.length;
        const int rows = (int)c.wraps.size() + 1;
        const int perRow = (c.buttons + rows - 1) / rows;
        EXPECT_EQ(1 + perRow * kButton, size.cx) << c.length;
        EXPECT_EQ(rows * b.bar.GetRowHeight() + (rows - 1) * 5, size.cy) << c.length;
        // Placed in a client area as wide: each row's top is the last row's plus the row height and 5.
        b.SizeClient(size.cx + 1);
        for (int i = 1; i < c.buttons; i++) {
            const CRect& prev = b.bar.GetButton(i - 1)->Rect();
            const CRect& cur = b.bar.GetButton(i)->Rect();
            if (b.bar.GetButton(i - 1)->m_bWrap)
                EXPECT_EQ(prev.top + b.bar.GetRowHeight() + 5, cur.top) << i;
            else
                EXPECT_EQ(prev.right, cur.left) << i;
        }
    }
}

TEST(ToolBarLayout, SeparatorsStartingARowOrDoubledTakeNoSpace) {
    ToolbarTestState state;
    LayoutBar b(3);
    CQelPToolbarButton* pLeading = b.Separator(0);
    CQelPToolbarButton* pFirst = b.Separator(2);
    CQelPToolbarButton* pSecond = b.Separator(3);
    CQelPToolbarButton* pRowStart = b.Separator(5);
    // 0 sep, 1 A, 2 sep, 3 sep, 4 B, 5 sep, 6 C; B ends the first row.
    b.bar.GetButton(4)->m_bWrap = TRUE;
    b.SizeClient(300);
    for (CQelPToolbarButton* p : {pLeading, pSecond, pRowStart}) {
        EXPECT_TRUE(p->Rect().IsRectEmpty());
        EXPECT_TRUE(p->m_bIsHidden);
    }
    EXPECT_FALSE(pFirst->m_bIsHidden);
    EXPECT_EQ(CSize(8, b.bar.GetRowHeight()), pFirst->Rect().Size());
    EXPECT_EQ(pFirst->Rect().right, b.bar.GetButton(4)->Rect().left);
    EXPECT_EQ(b.bar.GetButton(6)->Rect().left, 1) << "C starts the second row";
    // A wrapping separator draws as a line across the bar between the rows.
    pFirst->m_bWrap = TRUE;
    CRect rectClient, rectLine;
    b.bar.GetClientRect(&rectClient);
    b.bar.GetSeparatorRect(pFirst, rectLine, TRUE);
    EXPECT_EQ(CRect(rectClient.left, pFirst->Rect().bottom, rectClient.right, pFirst->Rect().bottom + 5), rectLine);
}

TEST(ToolBarLayout, AShortDockedBarShowsItsChevronAndListsTheOverflow) {
    ToolbarTestState state;
    const int m = CQelPVisualManager::GetInstance()->GetCustomizeButtonMargin();
    const int cxChevron = CQelPMenuImages::Size().cx + 2 * m;
    {
        LayoutBar b(6);
        b.bar.EnableCustomizeButton(TRUE, 0, _T(""));
        b.SizeClient(1 + 3 * kButton + cxChevron + 2);
        CRect rectClient;
        b.bar.GetClientRect(&rectClient);
        CCustomizeButton* pChevron = b.bar.GetCustomizeButton();
        EXPECT_EQ(CRect(rectClient.right - cxChevron, rectClient.top, rectClient.right - 1, rectClient.bottom),
                  pChevron->Rect());
        EXPECT_FALSE(pChevron->m_bIsHidden);
        ASSERT_EQ(3, (int)pChevron->m_lstInvisibleButtons.GetCount());
        EXPECT_EQ(b.bar.GetButton(3), pChevron->m_lstInvisibleButtons.GetHead());
        for (int i = 0; i < 6; i++) EXPECT_EQ(i >= 3, b.bar.GetButton(i)->m_bIsHidden) << i;
        // A hidden button takes no clicks.
        EXPECT_EQ(-1, b.bar.HitTest(CPoint(1 + 3 * kButton + 1, 5)));
    }
    {
        // Room for every button but the chevron: without a customize command
        // the last button may use the chevron's place.
        LayoutBar b(4);
        b.bar.EnableCustomizeButton(TRUE, 0, _T(""));
        b.SizeClient(1 + 4 * kButton);
        EXPECT_TRUE(b.bar.GetCustomizeButton()->m_lstInvisibleButtons.IsEmpty());
        EXPECT_TRUE(b.bar.GetCustomizeButton()->Rect().IsRectEmpty());
        b.bar.EnableCustomizeButton(TRUE, 1234, _T("options"));
        b.bar.AdjustLocations();
        EXPECT_EQ(1, (int)b.bar.GetCustomizeButton()->m_lstInvisibleButtons.GetCount());
        EXPECT_FALSE(b.bar.GetCustomizeButton()->Rect().IsRectEmpty());
    }
}

TEST(ToolBarLayout, AFloatingBarNeverHidesButtonsOrShowsItsChevron) {
    ToolbarTestState state;
    TestWindow host(0, true);
    CQelPMiniFrameWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), _T("floating"), WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 60),
                               host.Wnd(), 1));
    LayoutBar b(6, CBRS_TOP | CBRS_SIZE_DYNAMIC, &frame);
    frame.AddControlBar(&b.bar);  // the frame's one bar: floating
    b.bar.OnAfterFloat();
    b.bar.EnableCustomizeButton(TRUE, 1234, _T("options"));
    EXPECT_FALSE(b.bar.IsDocked());
    b.SizeClient(2 * kButton);
    EXPECT_TRUE(b.bar.GetCustomizeButton()->m_lstInvisibleButtons.IsEmpty());
    EXPECT_TRUE(b.bar.GetCustomizeButton()->Rect().IsRectEmpty());
    for (int i = 0; i < 6; i++) EXPECT_FALSE(b.bar.GetButton(i)->m_bIsHidden) << i;
    CClientDC dc(&b.bar);
    EXPECT_EQ(CSize(0, 0), b.bar.GetCustomizeButton()->OnCalculateSize(&dc, CSize(23, 22), TRUE));
    frame.DestroyWindow();
}

TEST(ToolBarLayout, AFloatingBarCentresItsRowsOnlyWithTextLabels) {
    ToolbarTestState state;
    TestWindow host(0, true);
    CQelPMiniFrameWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), _T("floating"), WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 80),
                               host.Wnd(), 1));
    LayoutBar b(2, CBRS_TOP | CBRS_SIZE_DYNAMIC, &frame);
    frame.AddControlBar(&b.bar);
    b.bar.OnAfterFloat();
    for (BOOL labels : {FALSE, TRUE}) {
        SCOPED_TRACE(labels);
        b.bar.EnableTextLabels(labels);
        b.SizeClient(200);
        CRect rectClient;
        b.bar.GetClientRect(&rectClient);
        const CRect first = b.bar.GetButton(0)->Rect(), last = b.bar.GetButton(1)->Rect();
        const int start = rectClient.left + 1;
        const int rowWidth = last.right - first.left;
        ASSERT_LT(rowWidth, rectClient.Width() - 2) << "one row with room to spare";
        EXPECT_EQ(labels ? start + (rectClient.right - rowWidth - start) / 2 : start, first.left);
    }
    frame.DestroyWindow();
}

// Records the band settings a rebar receives.
struct BandLog {
    HWND hwnd;
    std::vector<REBARBANDINFOW> sets;
    explicit BandLog(HWND h) : hwnd(h) { SetWindowSubclass(hwnd, Proc, 4, (DWORD_PTR)this); }
    ~BandLog() { RemoveWindowSubclass(hwnd, Proc, 4); }
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
        if (m == RB_SETBANDINFOW) ((BandLog*)ref)->sets.push_back(*(REBARBANDINFOW*)l);
        return DefSubclassProc(h, m, w, l);
    }
};

// A floating bar's layout fits its mini frame around the bar again.
TEST(ToolBarLayout, AFloatingBarsLayoutFitsItsMiniFrame) {
    ToolbarTestState state;
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(AfxRegisterWndClass(0), _T("frame"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 500)));
    ASSERT_TRUE(pFrame->EnableDocking(CBRS_ALIGN_ANY));
    {
        CQelPToolBar bar;
        ASSERT_TRUE(bar.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER, 7));
        for (int i = 0; i < 5; i++) bar.InsertButton(new CQelPToolbarButton(100 + i, 0, NULL, FALSE, TRUE));
        bar.SetEnabledAlignment(CBRS_ALIGN_ANY);
        pFrame->DockControlBar(&bar);
        ASSERT_TRUE(bar.FloatControlBar(CRect(200, 150, 400, 250), 0, true));
        CQelPMiniFrameWnd* pMiniFrame = bar.GetParentMiniFrame(TRUE);
        ASSERT_NE(nullptr, pMiniFrame);
        pMiniFrame->SetWindowPos(NULL, 0, 0, 320, 130, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        CRect client;
        pMiniFrame->GetClientRect(&client);
        ASSERT_NE(bar.CalcFixedLayout(FALSE, TRUE), client.Size());
        bar.AdjustLayout();
        pMiniFrame->GetClientRect(&client);
        EXPECT_EQ(bar.CalcFixedLayout(FALSE, TRUE), client.Size());
    }
    pFrame->DestroyWindow();
}

// A bar standing on a tab window fills the tab window's window area.
TEST(ToolBarLayout, ABarOnATabWindowFillsItsWindowArea) {
    ToolbarTestState state;
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(AfxRegisterWndClass(0), _T("frame"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 500)));
    {
        CQelPTabWnd tabs;
        tabs.m_bAutoDestroyWindow = FALSE;
        ASSERT_TRUE(tabs.Create(CQelPTabWnd::STYLE_3D, CRect(10, 10, 410, 210), pFrame, 0x700));
        CQelPToolBar bar;
        ASSERT_TRUE(bar.Create(&tabs, WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
        for (int i = 0; i < 3; i++) bar.InsertButton(new CQelPToolbarButton(100 + i, 0, NULL, FALSE, TRUE));
        CRect area;
        tabs.GetWndArea(area);
        ASSERT_FALSE(area.IsRectEmpty());
        bar.AdjustLayout();
        CRect rect;
        bar.GetWindowRect(&rect);
        EXPECT_EQ(area.Size(), rect.Size());
        bar.DestroyWindow();
        tabs.DestroyWindow();
    }
    pFrame->DestroyWindow();
}

TEST(ToolBarLayout, ABarInARebarReportsItsSizeToItsBand) {
    ToolbarTestState state;
    TestWindow host(0, true);
    CQelPReBar rebar;
    ASSERT_TRUE(rebar.Create(host.Wnd()));
    LayoutBar b(3, CBRS_TOP, &rebar);
    ASSERT_TRUE(rebar.AddBar(&b.bar));
    BandLog log(rebar.GetSafeHwnd());
    b.bar.AdjustLayout();
    ASSERT_FALSE(log.sets.empty());
    const REBARBANDINFOW& set = log.sets.front();
    EXPECT_EQ(0x220u, set.fMask);
    EXPECT_EQ(23u, set.cxMinChild);
    CRect insets(0, 0, 0, 0);
    b.bar.CalcInsideRect(insets, TRUE);
    EXPECT_EQ((UINT)(1 + 3 * kButton - insets.Width()), set.cxIdeal);
    EXPECT_EQ((UINT)(b.bar.GetRowHeight() - insets.Height()), set.cyMinChild);
}

TEST(ToolBarLayout, RoundedCornersOnlyForABarWithADockSite) {
    ToolbarTestState state;
    RecordingLookScope look;
    look.Set(QelVMSlot_HasRoundToolbarCorners, TRUE);
    LayoutBar b(2);
    b.SizeClient(100);
    EXPECT_EQ(ERROR, GetWindowRgn(b.bar.GetSafeHwnd(), CreateRectRgn(0, 0, 0, 0)));
    TestWindow dockHost(0, true);
    CQelPDockBar dockBar;
    dockBar.m_bAutoDelete = FALSE;  // not on the heap
    ASSERT_TRUE(dockBar.CreateEx(0, AfxRegisterWndClass(0), NULL, WS_CHILD, CRect(0, 0, 300, 40), dockHost.Wnd(), 3));
    b.bar.Dock(&dockBar, NULL);
    b.bar.UpdateRoundedRegion();
    CRect rectWindow;
    b.bar.GetWindowRect(&rectWindow);
    HRGN hRgn = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(ERROR, GetWindowRgn(b.bar.GetSafeHwnd(), hRgn));
    // A rounded rectangle of the window's size: the corners are cut.
    CRect rectBox;
    GetRgnBox(hRgn, &rectBox);
    EXPECT_EQ(CRect(0, 0, rectWindow.Width(), rectWindow.Height()), rectBox);
    EXPECT_FALSE(PtInRegion(hRgn, 0, 0));
    EXPECT_FALSE(PtInRegion(hRgn, rectWindow.Width() - 1, 0));
    EXPECT_TRUE(PtInRegion(hRgn, 2, 2));
    EXPECT_TRUE(PtInRegion(hRgn, rectWindow.Width() / 2, 0));
    EXPECT_TRUE(PtInRegion(hRgn, rectWindow.Width() / 2, rectWindow.Height() - 1));
    DeleteObject(hRgn);
    b.bar.Dock(NULL, NULL);
}

// A frame that counts its layout passes.
// (The test's own object: it does not delete itself.)
class CCountingFrame : public CFrameWnd {
public:
    int layouts = 0;
    void RecalcLayout(BOOL) override { layouts++; }
    void PostNcDestroy() override {}
};

// A dock bar that records the rows it is asked to resize.
class CRecordingDockBar : public CQelPDockBar {
public:
    std::vector<int> thicknesses;
    int ResizeRowTo(CQelPDockBarRow* pRow, int nThickness, BOOL bAdjustLayout) override {
        thicknesses.push_back(nThickness);
        return CQelPDockBar::ResizeRowTo(pRow, nThickness, bAdjustLayout);
    }
};

// A row that counts the FitBars notices.
class CCountingRow : public CQelPDockBarRow {
public:
    CCountingRow(CQelPDockBar* pDockBar, int nOffset, int nHeight) : CQelPDockBarRow(pDockBar, nOffset, nHeight) {}
    int fits = 0;
    void FitBars(CQelPControlBar*) override { fits++; }
};

TEST(ToolBarLayout, ADockedBarFitsItsRowToItsThickness) {
    ToolbarTestState state;
    CCountingFrame frame;
    ASSERT_TRUE(
        frame.CreateEx(0, AfxRegisterWndClass(0), _T("frame"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), NULL, 0));
    CRecordingDockBar dockBar;
    dockBar.m_bAutoDelete = FALSE;  // not on the heap
    ASSERT_TRUE(dockBar.CreateEx(0, AfxRegisterWndClass(0), NULL, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                                 CRect(0, 0, 400, 60), &frame, 0xE81B));
    dockBar.SetBarAlignment(CBRS_ALIGN_TOP);
    CCountingRow row(&dockBar, 0, 60);
    LayoutBar b(3, CBRS_TOP, &dockBar);
    b.bar.Dock(&dockBar, &row);
    frame.layouts = 0;
    b.bar.AdjustSize();
    const CSize size = b.bar.CalcFixedLayout(FALSE, TRUE);
    CRect rectWindow;
    b.bar.GetWindowRect(&rectWindow);
    EXPECT_EQ(size.cy, rectWindow.Height());
    EXPECT_EQ(std::vector<int>({size.cy}), dockBar.thicknesses);
    EXPECT_EQ(size.cy, row.GetRowHeight());
    EXPECT_EQ(1, frame.layouts);
    EXPECT_EQ(0, row.fits);
    // In customize mode the full size is stored and the row fits its bars.
    TestWindow sheet;
    QelCustomizeMode = sheet.Wnd();
    b.bar.AdjustSize();
    QelCustomizeMode = NULL;
    EXPECT_EQ(1, row.fits);
    EXPECT_EQ(2, frame.layouts);
    b.bar.Dock(NULL, NULL);
    b.bar.DestroyWindow();
    frame.DestroyWindow();
}

}  // namespace
