// The library controls as the console's theme 25 (the 2016 look, style 0)
// draws them: each control paints through the real look into a DIB and the
// pixels are checked. Centred DDX-bound edits with unsigned numbers.
#include <afxcmn.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <string>

#include "AfxBoxRecorder.h"
#include "CQelPButton.h"
#include "CQelPDialog.h"
#include "CQelPEdit.h"
#include "CQelPListCtrl.h"
#include "CQelPProgressCtrl.h"
#include "CQelPScrollBar.h"
#include "CQelPVisualManager2016.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "TestWindow.h"

namespace {

std::string Rgb(COLORREF c) {
    return "RGB(" + std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
           std::to_string(GetBValue(c)) + ")";
}
#define EXPECT_RGB(expected, actual) EXPECT_EQ(Rgb(expected), Rgb(actual))

// Theme 25 for a test: the 2016 look with style 0, removed afterwards.
class Theme25 : public ::testing::Test {
protected:
    void SetUp() override {
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManager2016::SetStyle(0);
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2016));
        ASSERT_TRUE(CQelPVisualManager::GetInstance()->IsKindOf(RUNTIME_CLASS(CQelPVisualManager2016)));
    }
    void TearDown() override {
        CQelPVisualManager::DestroyInstance();
        g_pVisualManagerClass = NULL;
        g_QelGlobalData.RefreshSystemColors();
    }
};

}  // namespace

TEST_F(Theme25, PushButtonFaceAndFrame) {
    PopupHost host;
    CQelPButton button;
    button.Create(L"确定", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 100, 24), &host, 900);
    button.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    DibCanvas canvas(100, 24, RGB(1, 2, 3));
    button.OnDraw(&canvas.cdc(), CRect(0, 0, 100, 24), 0);
    EXPECT_RGB(RGB(253, 253, 253), canvas.Pixel(5, 12));
    EXPECT_RGB(RGB(171, 171, 171), canvas.Pixel(0, 12));
    EXPECT_RGB(RGB(171, 171, 171), canvas.Pixel(50, 0));
    EXPECT_RGB(RGB(171, 171, 171), canvas.Pixel(99, 23));
}

TEST_F(Theme25, ListBackgroundAndInternalScrollBarsAreTheLooks) {
    PopupHost host;
    CQelPListCtrl list;
    HWND hwnd = ::CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 200,
                                  150, host.GetSafeHwnd(), (HMENU)901, NULL, NULL);
    list.SubclassWindow(hwnd);
    list.InsertColumn(0, L"名称", LVCFMT_LEFT, 120);
    for (int i = 0; i < 40; i++) list.InsertItem(i, L"行");
    list.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    ::SetWindowPos(hwnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);

    HBRUSH hBrush = CQelPVisualManager::GetInstance()->GetListControlBrush(&list);
    LOGBRUSH lb = {};
    ASSERT_TRUE(hBrush != NULL && ::GetObject(hBrush, sizeof(lb), &lb));
    EXPECT_RGB(lb.lbColor, (COLORREF)list.SendMessage(LVM_GETBKCOLOR));

    // The scroll-bar track is the look's page area.
    ::RedrawWindow(hwnd, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_FALSE(list.m_VertBar.m_rectBar.IsRectEmpty());
    CRect window;
    ::GetWindowRect(hwnd, &window);
    DibCanvas canvas(window.Width(), window.Height(), RGB(1, 2, 3));
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    ::GetScrollInfo(hwnd, SB_VERT, &si);
    list.m_VertBar.DoPaint(&canvas.cdc(), TRUE, si, CPoint(0, 0));
    const CRect thumb = list.m_VertBar.GetThumbRect(TRUE, si);
    const CPoint track(thumb.CenterPoint().x, thumb.bottom + 3);
    ASSERT_TRUE(list.m_VertBar.m_rectBar.PtInRect(track));
    DibCanvas page(8, 8, RGB(1, 2, 3));
    CQelPVisualManager::GetInstance()->OnScrollBarFillBackground(&page.cdc(), NULL, CRect(0, 0, 8, 8), FALSE, FALSE,
                                                                 FALSE, FALSE, FALSE);
    EXPECT_NE(Rgb(RGB(1, 2, 3)), Rgb(page.Pixel(4, 4)));
    EXPECT_RGB(page.Pixel(4, 4), canvas.Pixel(track.x, track.y));
    list.DestroyWindow();
}

// A scroll-bar child of a themed dialog becomes a library scroll bar and is
// painted by the look: its page area on the screen is the look's track.
TEST_F(Theme25, ThemedDialogDrawsItsScrollBarChildThroughTheLook) {
    DialogTemplate t(L"scroll", 160, 60);
    t.Add(L"ScrollBar", 905, L"", SBS_HORZ, 5, 5, 150, 12);
    CQelPDialog dlg;
    dlg.EnableThemedDrawing(TRUE, TRUE);
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    CWnd* pChild = dlg.GetDlgItem(905);
    ASSERT_NE(nullptr, pChild);
    CQelPScrollBar* pBar = DYNAMIC_DOWNCAST(CQelPScrollBar, CWnd::FromHandlePermanent(pChild->GetSafeHwnd()));
    ASSERT_NE(nullptr, pBar) << "the dialog made a library scroll bar of the child";
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    si.nMax = 99;
    si.nPage = 10;
    si.nPos = 0;
    pBar->SetScrollInfo(&si, FALSE);
    dlg.ShowWindow(SW_SHOWNOACTIVATE);
    pBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);

    CRect client;
    pBar->GetClientRect(&client);
    DibCanvas canvas(client.Width(), client.Height(), RGB(1, 2, 3));
    HDC hdc = ::GetDC(pBar->GetSafeHwnd());
    ::BitBlt(canvas.dc(), 0, 0, client.Width(), client.Height(), hdc, 0, 0, SRCCOPY);
    ::ReleaseDC(pBar->GetSafeHwnd(), hdc);
    // The look's track colour, drawn by the look itself.
    DibCanvas track(8, 8, RGB(1, 2, 3));
    CQelPVisualManager::GetInstance()->OnScrollBarFillBackground(&track.cdc(), NULL, CRect(0, 0, 8, 8), TRUE, FALSE,
                                                                 FALSE, FALSE, FALSE);
    ASSERT_NE(Rgb(RGB(1, 2, 3)), Rgb(track.Pixel(4, 4)));
    // Position 0: the thumb stands after the first button, the page area at the right.
    const int button = ::GetSystemMetrics(SM_CXHSCROLL);
    const CPoint page(client.right - button - 3, client.Height() / 2);
    EXPECT_RGB(track.Pixel(4, 4), canvas.Pixel(page.x, page.y));
    dlg.DestroyWindow();
}

TEST_F(Theme25, HeaderItemsAreFilledByTheLook) {
    PopupHost host;
    CQelPListCtrl list;
    HWND hwnd = ::CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 200, 100,
                                  host.GetSafeHwnd(), (HMENU)902, NULL, NULL);
    list.SubclassWindow(hwnd);
    list.InsertColumn(0, L"名称", LVCFMT_LEFT, 120);
    list.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    DibCanvas canvas(200, 24, RGB(1, 2, 3));
    list.GetHeaderCtrl().DoPaint(&canvas.cdc());
    // No pixel keeps the canvas colour: the look filled the whole header.
    EXPECT_NE(Rgb(RGB(1, 2, 3)), Rgb(canvas.Pixel(2, 12)));
    EXPECT_NE(Rgb(RGB(1, 2, 3)), Rgb(canvas.Pixel(160, 12)));
    list.DestroyWindow();
}

TEST_F(Theme25, EditBorderIsTheControlBorder) {
    PopupHost host;
    CQelPEdit edit;
    HWND hwnd = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_CENTER, 0, 0, 120, 24,
                                  host.GetSafeHwnd(), (HMENU)903, NULL, NULL);
    edit.SubclassWindow(hwnd);
    edit.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    // The frame as painted on the screen.
    edit.RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    DibCanvas canvas(120, 24, RGB(1, 2, 3));
    HDC hdc = ::GetWindowDC(hwnd);
    ::BitBlt(canvas.dc(), 0, 0, 120, 24, hdc, 0, 0, SRCCOPY);
    ::ReleaseDC(hwnd, hdc);
    EXPECT_RGB(RGB(213, 213, 213), canvas.Pixel(0, 12));
    EXPECT_RGB(RGB(213, 213, 213), canvas.Pixel(60, 0));
    edit.DestroyWindow();
}

// The band marquee takes its bar colour from the look.
TEST_F(Theme25, ProgressBandInTheLooksBarColour) {
    PopupHost host;
    CQelPProgressCtrl bar;
    HWND hwnd = ::CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE | PBS_MARQUEE, 0, 0, 100, 10,
                                  host.GetSafeHwnd(), (HMENU)904, NULL, NULL);
    bar.SubclassWindow(hwnd);
    bar.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    bar.m_nMarqueeStyle = 2;
    bar.SendMessage(PBM_SETMARQUEE, TRUE, 0);
    bar.m_nMarqueeStep = 0;
    DibCanvas canvas(100, 10, RGB(1, 2, 3));
    bar.OnDraw(&canvas.cdc());
    EXPECT_RGB(CQelPVisualManager::GetInstance()->GetProgressCtrlBarColor(&bar), canvas.Pixel(50, 5));
    bar.SendMessage(PBM_SETMARQUEE, FALSE, 0);
    bar.DestroyWindow();
}

namespace {

enum { IDC_PORT = 1301 };

class PortDlg : public CQelPDialog {
public:
    UINT port = 8080;
    CQelPEdit edit;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_PORT, edit);
        DDX_Text(pDX, IDC_PORT, port);
    }
};

}  // namespace

TEST_F(Theme25, CentredEditExchangesAnUnsignedNumber) {
    AfxBoxRecorder boxes;
    DialogTemplate t(L"端口", 150, 60);
    t.Add(L"Edit", IDC_PORT, L"", ES_CENTER | WS_BORDER | WS_TABSTOP, 10, 10, 60, 12);
    PortDlg dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    EXPECT_EQ(&dlg.edit, CWnd::FromHandlePermanent(::GetDlgItem(dlg, IDC_PORT)));
    CString text;
    dlg.GetDlgItemText(IDC_PORT, text);
    EXPECT_EQ(CString(L"8080"), text);

    dlg.SetDlgItemText(IDC_PORT, L"443");
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(443u, dlg.port);
    EXPECT_EQ(0, boxes.count());

    const wchar_t* bad[] = {L"-1", L"abc", L""};
    for (const wchar_t* entry : bad) {
        dlg.SetDlgItemText(IDC_PORT, entry);
        EXPECT_FALSE(dlg.UpdateData(TRUE)) << entry;
        EXPECT_EQ(CString(L"请输入一个正整数。"), boxes.last()) << entry;
        EXPECT_EQ(443u, dlg.port) << "kept on a bad entry";
    }
    dlg.DestroyWindow();
}
