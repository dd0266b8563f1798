// The toolbox and its pages: row and cell measures of both modes, the rows
// hidden below the bottom with the outlook window's scroll buttons, the wheel
// and panning, selection by the left and the right button, the owner's
// WM_COMMAND, tooltips, painting, images loaded from a bitmap resource and
// the accessible answers.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <oleacc.h>

#include "CQelPOutlookWnd.h"
#include "CQelPTooltipManager.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "ToolBoxFixture.h"

using namespace toolboxtest;

namespace {

// Sizes the page's window to a client height (its width kept); the page lays
// itself out again.
void SetPageHeight(CQelPToolBoxPage* pPage, int nHeight) {
    CRect rect;
    pPage->GetClientRect(rect);
    pPage->SetWindowPos(NULL, 0, 0, rect.Width(), nHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

VARIANT Child(long nId) {
    VARIANT v;
    ::VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = nId;
    return v;
}

CString BstrText(BSTR bstr) {
    CString str = bstr != NULL ? CString(bstr) : CString();
    ::SysFreeString(bstr);
    return str;
}

}  // namespace

TEST_F(ToolBoxFixture, RowsAndCellsFollowTheModeAndTheImageSize) {
    const int S = Unit();
    const int T = TextHeight();
    struct Case {
        int nMode;
        CSize sizeImage;
        int nRow;   // the row height the layout uses
        int nCell;  // an icon cell's width; 0: the list's whole width
    } cases[] = {
        {QelToolBoxModeIcon, CSize(16, 16), 16 + 3 * S, 16 + 3 * S},
        {QelToolBoxModeIcon, CSize(24, 20), 20 + 3 * S, 24 + 3 * S},
        {QelToolBoxModeList, CSize(16, 4), std::max(4, T) + S, 0},
        {QelToolBoxModeList, CSize(16, 40), 40 + S, 0},
    };
    CStringArray tools;
    NumberedLabels(3, tools);
    for (const Case& c : cases) {
        CQelPToolBoxPage* pPage = AddPage(L"Page", tools, c.nMode, c.sizeImage);
        ASSERT_NE(nullptr, pPage);
        toolbox.GetToolBoxBar().GetOutlookWnd()->SetActiveTab(toolbox.GetPageIndex(pPage));
        SetPageHeight(pPage, 400);
        EXPECT_EQ(c.nRow, pPage->GetRowHeight()) << "mode " << c.nMode << " image height " << c.sizeImage.cy;
        CRect rectClient;
        pPage->GetClientRect(rectClient);
        const CRect rectFirst = pPage->GetButton(0)->m_Rect;
        const CRect rectSecond = pPage->GetButton(1)->m_Rect;
        EXPECT_EQ(S, rectFirst.top) << "tools start S below the top";
        EXPECT_EQ(c.nRow, rectFirst.Height());
        if (c.nMode == QelToolBoxModeIcon) {
            EXPECT_EQ(CRect(S, S, S + c.nCell, S + c.nRow), rectFirst) << "icon cells start S from the left";
            EXPECT_EQ(CRect(S + c.nCell, S, S + 2 * c.nCell, S + c.nRow), rectSecond) << "side by side";
        } else {
            EXPECT_EQ(CRect(0, S, rectClient.right, S + c.nRow), rectFirst) << "a list row spans the page";
            EXPECT_EQ(CRect(0, S + c.nRow, rectClient.right, S + 2 * c.nRow), rectSecond) << "one tool a row";
        }
    }
}

// Hidden rows are those a tool starts at or below the bottom: counting the
// wrap after the last tool as a row would leave scroll-down enabled on a
// page whose tools all show, and scrolling would show an empty row.
TEST_F(ToolBoxFixture, ThreeToolsInExactlyTheirRowsLeaveNothingHiddenAndScrollDownDisabled) {
    CStringArray tools;
    NumberedLabels(3, tools);
    CQelPToolBoxPage* pPage = AddPage(L"Controls", tools, QelToolBoxModeList, CSize(16, 20));
    ASSERT_NE(nullptr, pPage);
    const int R = pPage->GetRowHeight();
    SetPageHeight(pPage, Unit() + 3 * R);
    EXPECT_EQ(0, pPage->GetHiddenRows()) << "the wrap after the last tool starts no row";
    for (int i = 0; i < 3; i++) EXPECT_FALSE(pPage->GetButton(i)->m_Rect.IsRectEmpty()) << "tool " << i;
    CQelPOutlookWnd* pOutlook = toolbox.GetOutlookWnd();
    ASSERT_TRUE(pOutlook->AreScrollButtonsShown());
    EXPECT_FALSE(pOutlook->GetScrollDownButton().IsWindowEnabled());
    EXPECT_FALSE(pOutlook->GetScrollUpButton().IsWindowEnabled());

    // A fourth tool starts a row at the bottom edge.
    CStringArray four;
    NumberedLabels(4, four);
    CQelPToolBoxPage* pLonger = AddPage(L"More", four, QelToolBoxModeList, CSize(16, 20));
    pOutlook->SetActiveTab(toolbox.GetPageIndex(pLonger));
    SetPageHeight(pLonger, Unit() + 3 * R);
    EXPECT_EQ(1, pLonger->GetHiddenRows());
    EXPECT_TRUE(pLonger->GetButton(3)->m_Rect.IsRectEmpty()) << "the fourth tool is below the bottom";
    EXPECT_TRUE(pOutlook->GetScrollDownButton().IsWindowEnabled());
}

// The toolbox's outlook bar is fixed: it stays when the window of its last
// page is destroyed, so the toolbox can still add pages afterwards.
TEST_F(ToolBoxFixture, ThePagesStillComeAfterTheLastPagesWindowWasDestroyed) {
    CStringArray tools;
    NumberedLabels(2, tools);
    CQelPToolBoxPage* pPage = AddPage(L"Controls", tools, QelToolBoxModeList, CSize(16, 16));
    ASSERT_NE(nullptr, pPage);
    pPage->DestroyWindow();  // the page deletes itself with its window
    FlushEvents();
    ASSERT_NE(nullptr, toolbox.GetOutlookWnd()) << "the toolbox lost its outlook bar";
    EXPECT_EQ(0, toolbox.GetPageCount());
    EXPECT_EQ(0, toolbox.AddToolsPage(L"Again", 0, CSize(16, 16), tools, QelToolBoxModeList));
    EXPECT_EQ(1, toolbox.GetPageCount());
}

TEST_F(ToolBoxFixture, TheScrollButtonsScrollTheActivePageByRows) {
    CStringArray tools;
    NumberedLabels(6, tools);
    CQelPToolBoxPage* pPage = AddPage(L"Controls", tools, QelToolBoxModeList, CSize(16, 20));
    const int R = pPage->GetRowHeight();
    SetPageHeight(pPage, Unit() + 3 * R);
    ASSERT_EQ(3, pPage->GetHiddenRows());
    CQelPOutlookWnd* pOutlook = toolbox.GetOutlookWnd();
    CWnd& down = pOutlook->GetScrollDownButton();
    pOutlook->SendMessage(WM_COMMAND, MAKEWPARAM(down.GetDlgCtrlID(), BN_CLICKED), (LPARAM)down.GetSafeHwnd());
    EXPECT_EQ(1, pPage->GetScrollRows());
    EXPECT_EQ(2, pPage->GetHiddenRows());
    EXPECT_TRUE(pPage->GetButton(0)->m_Rect.IsRectEmpty()) << "the first row is scrolled out";
    EXPECT_EQ(Unit(), pPage->GetButton(1)->m_Rect.top);
    EXPECT_TRUE(pOutlook->GetScrollUpButton().IsWindowEnabled());
    CWnd& up = pOutlook->GetScrollUpButton();
    pOutlook->SendMessage(WM_COMMAND, MAKEWPARAM(up.GetDlgCtrlID(), BN_CLICKED), (LPARAM)up.GetSafeHwnd());
    EXPECT_EQ(0, pPage->GetScrollRows());
}

TEST_F(ToolBoxFixture, AWheelNotchScrollsAsManyRowsAsItsDeltaHoldsWhileRowsRemain) {
    // Rows of 24 pixels: images 20 high in list mode, with S = 4, under a
    // text 16 pixels high (whatever the font of the machine).
    struct TextHeightScope {
        int saved = g_QelGlobalData.nTextHeightHorz;
        TextHeightScope() { g_QelGlobalData.nTextHeightHorz = 16; }
        ~TextHeightScope() { g_QelGlobalData.nTextHeightHorz = saved; }
    } textHeight;
    CStringArray tools;
    NumberedLabels(12, tools);
    CQelPToolBoxPage* pPage = AddPage(L"Controls", tools, QelToolBoxModeList, CSize(16, 20));
    ASSERT_EQ(24, pPage->GetRowHeight());
    SetPageHeight(pPage, Unit() + 3 * 24);
    ASSERT_EQ(9, pPage->GetHiddenRows());
    CPoint pt(10, 10);
    pPage->ClientToScreen(&pt);
    pPage->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-120), MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(5, pPage->GetScrollRows()) << "120 / 24 rows down";
    pPage->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-120), MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(9, pPage->GetScrollRows()) << "only the 4 rows left";
    EXPECT_EQ(0, pPage->GetHiddenRows());
    pPage->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)120), MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(4, pPage->GetScrollRows()) << "five rows back up";
    pPage->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)23), MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(4, pPage->GetScrollRows()) << "less than a row scrolls nothing";
}

TEST_F(ToolBoxFixture, APanScrollsWholeRowsAndReportsTheOverPanAtTheEnd) {
    CStringArray tools;
    NumberedLabels(5, tools);
    CQelPToolBoxPage* pPage = AddPage(L"Controls", tools, QelToolBoxModeList, CSize(16, 20));
    const int R = pPage->GetRowHeight();
    SetPageHeight(pPage, Unit() + 3 * R);
    ASSERT_EQ(2, pPage->GetHiddenRows());
    CSize sizeOverPan(0, 0);
    EXPECT_FALSE(pPage->OnGesturePan(CPoint(0, 100), CPoint(0, 100 - R + 1), sizeOverPan)) << "less than a row";
    EXPECT_TRUE(pPage->OnGesturePan(CPoint(0, 100), CPoint(0, 100 - 3 * R), sizeOverPan));
    EXPECT_EQ(2, pPage->GetScrollRows());
    EXPECT_EQ(-3 * R, sizeOverPan.cy) << "the third row was not there";
}

TEST_F(ToolBoxFixture, ARightClickSelectsWithoutACommandALeftClickPostsOneEveryTime) {
    CStringArray tools;
    NumberedLabels(4, tools);
    CQelPToolBoxPage* pPage = AddPage(L"Controls", tools, QelToolBoxModeList, CSize(16, 16));
    FlushEvents();
    DrainCommands(host.Hwnd());
    MSG msg;

    RightClickTool(pPage, 2);
    EXPECT_EQ(2, pPage->GetSelected());
    EXPECT_TRUE(pPage->GetButton(2)->m_bIsSelected);
    EXPECT_FALSE(TakeCommand(host.Hwnd(), msg)) << "no command for a right click";

    for (int nRound = 0; nRound < 2; nRound++) {
        LeftClickTool(pPage, 1);
        EXPECT_EQ(1, pPage->GetSelected());
        EXPECT_FALSE(pPage->GetButton(2)->m_bIsSelected);
        ASSERT_TRUE(TakeCommand(host.Hwnd(), msg)) << "round " << nRound;
        EXPECT_EQ((WPARAM)kToolBoxId, msg.wParam);
        EXPECT_EQ((LPARAM)toolbox.GetSafeHwnd(), msg.lParam);
        EXPECT_FALSE(TakeCommand(host.Hwnd(), msg)) << "one command a click";
    }
    EXPECT_EQ(pPage, toolbox.GetActivePage());
}

TEST_F(ToolBoxFixture, EveryPageKeepsItsOwnSelection) {
    CStringArray tools;
    NumberedLabels(3, tools);
    CQelPToolBoxPage* pFirst = AddPage(L"One", tools, QelToolBoxModeList, CSize(16, 16));
    CQelPToolBoxPage* pSecond = AddPage(L"Two", tools, QelToolBoxModeList, CSize(16, 16));
    EXPECT_TRUE(pFirst->ClickButton(0));
    EXPECT_TRUE(pSecond->ClickButton(2));
    EXPECT_EQ(0, pFirst->GetSelected());
    EXPECT_EQ(2, pSecond->GetSelected());
    EXPECT_FALSE(pFirst->ClickButton(3)) << "beyond the last tool";
    EXPECT_FALSE(pFirst->ClickButton(-1));
    EXPECT_FALSE(pFirst->SelectButton(3));
    EXPECT_TRUE(pFirst->SelectButton(-1));
    EXPECT_EQ(-1, pFirst->GetSelected());
    EXPECT_FALSE(pFirst->GetButton(0)->m_bIsSelected);
}

TEST_F(ToolBoxFixture, TheMouseHighlightsTheToolUnderItAndCapturesWhileOverOne) {
    CStringArray tools;
    NumberedLabels(3, tools);
    CQelPToolBoxPage* pPage = AddPage(L"Controls", tools, QelToolBoxModeList, CSize(16, 16));
    pPage->SendMessage(WM_MOUSEMOVE, 0, ToolPoint(pPage, 1));
    EXPECT_EQ(1, pPage->GetHighlighted());
    EXPECT_TRUE(pPage->GetButton(1)->m_bIsHighlighted);
    EXPECT_EQ(pPage->GetSafeHwnd(), ::GetCapture());
    pPage->SendMessage(WM_MOUSEMOVE, 0, ToolPoint(pPage, 0));
    EXPECT_FALSE(pPage->GetButton(1)->m_bIsHighlighted);
    EXPECT_TRUE(pPage->GetButton(0)->m_bIsHighlighted);
    CRect rectClient;
    pPage->GetClientRect(rectClient);
    pPage->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, rectClient.bottom - 2));
    EXPECT_EQ(-1, pPage->GetHighlighted());
    EXPECT_NE(pPage->GetSafeHwnd(), ::GetCapture()) << "released off the tools";
}

TEST_F(ToolBoxFixture, ThePageTooltipHasOneToolPerButtonOfKind0x80AndAnswersTheLabel) {
    CStringArray tools;
    Labels({L"Button", L"Check Box", L"Tab Control"}, tools);
    CQelPToolBoxPage* pPage = AddPage(L"Controls", tools, QelToolBoxModeList, CSize(16, 16));
    CToolTipCtrl* pTip = pPage->GetToolTip();
    ASSERT_NE(nullptr, pTip);
    ASSERT_NE(nullptr, pTip->GetSafeHwnd());
    EXPECT_EQ(3, pTip->GetToolCount());

    NMTTDISPINFOW info = {};
    info.hdr.hwndFrom = pTip->GetSafeHwnd();
    info.hdr.idFrom = 3;
    info.hdr.code = TTN_NEEDTEXTW;
    pPage->SendMessage(WM_NOTIFY, 3, (LPARAM)&info);
    ASSERT_NE(nullptr, info.lpszText);
    EXPECT_EQ(CString(L"Tab Control"), CString(info.lpszText));

    NMTTDISPINFOW foreign = info;
    foreign.lpszText = NULL;
    foreign.hdr.hwndFrom = host.Hwnd();
    pPage->SendMessage(WM_NOTIFY, 3, (LPARAM)&foreign);
    EXPECT_EQ(nullptr, foreign.lpszText) << "only the page's own tooltip is answered";

    // Another kind leaves the tooltip as it is; kind 0x80 makes it again.
    const HWND hOld = pTip->GetSafeHwnd();
    pPage->SendMessage(QelM_UPDATETOOLTIPS, 0x01, 0);
    EXPECT_EQ(hOld, pPage->GetToolTip()->GetSafeHwnd());
    pPage->SendMessage(QelM_UPDATETOOLTIPS, 0x80, 0);
    ASSERT_NE(nullptr, pPage->GetToolTip());
    EXPECT_EQ(3, pPage->GetToolTip()->GetToolCount());
}

TEST_F(ToolBoxFixture, ASelectedToolIsFilledWithTheHighlightColour) {
    CStringArray tools;
    NumberedLabels(3, tools);
    CQelPToolBoxPage* pPage = AddPage(L"Controls", tools, QelToolBoxModeList, CSize(16, 16));
    pPage->SelectButton(1);
    CRect rectClient;
    pPage->GetClientRect(rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height());
    pPage->SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    const COLORREF clrHilite = g_QelGlobalData.clrHilite;
    const CRect rectSelected = pPage->GetButton(1)->m_Rect;
    const CRect rectOther = pPage->GetButton(0)->m_Rect;
    EXPECT_GT(canvas.Count(clrHilite, rectSelected), rectSelected.Width() * rectSelected.Height() / 2);
    EXPECT_EQ(0, canvas.Count(clrHilite, rectOther));
}

TEST_F(ToolBoxFixture, APageIsAListOfListItemsToAccessibilityClients) {
    CStringArray tools;
    Labels({L"Button", L"Tab Control"}, tools);
    CQelPToolBoxPage* pPage = AddPage(L"Controls", tools, QelToolBoxModeList, CSize(16, 16));
    long nCount = 0;
    EXPECT_EQ(S_OK, pPage->get_accChildCount(&nCount));
    EXPECT_EQ(2, nCount);
    VARIANT role;
    EXPECT_EQ(S_OK, pPage->get_accRole(Child(0), &role));
    EXPECT_EQ(33, role.lVal);
    EXPECT_EQ(S_OK, pPage->get_accRole(Child(2), &role));
    EXPECT_EQ(34, role.lVal);
    EXPECT_EQ(S_FALSE, pPage->get_accRole(Child(3), &role)) << "no third tool";

    BSTR bstr = NULL;
    EXPECT_EQ(S_OK, pPage->get_accName(Child(2), &bstr));
    EXPECT_EQ(CString(L"Tab Control"), BstrText(bstr));
    EXPECT_EQ(S_OK, pPage->get_accName(Child(0), &bstr));
    EXPECT_EQ(CString(L"Controls"), BstrText(bstr));
    EXPECT_EQ(S_OK, pPage->get_accDescription(Child(0), &bstr));
    EXPECT_EQ(CString(L"Toolbox Page"), BstrText(bstr));
    EXPECT_EQ(S_OK, pPage->get_accDescription(Child(1), &bstr));
    EXPECT_EQ(CString(L"Toolbox Item"), BstrText(bstr));
    EXPECT_EQ(S_OK, pPage->get_accDefaultAction(Child(1), &bstr));
    EXPECT_EQ(CString(L"Double-click"), BstrText(bstr));

    EXPECT_EQ(S_OK, pPage->accSelect(SELFLAG_TAKESELECTION, Child(2)));
    EXPECT_EQ(1, pPage->GetSelected());
    VARIANT state;
    EXPECT_EQ(S_OK, pPage->get_accState(Child(2), &state));
    EXPECT_EQ(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED,
              state.lVal);
    EXPECT_EQ(S_OK, pPage->get_accState(Child(1), &state));
    EXPECT_EQ(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE, state.lVal);

    DrainCommands(host.Hwnd());
    MSG msg;
    EXPECT_EQ(S_OK, pPage->accDoDefaultAction(Child(1)));
    EXPECT_EQ(0, pPage->GetSelected());
    EXPECT_TRUE(TakeCommand(host.Hwnd(), msg)) << "the default action clicks";
    EXPECT_EQ(S_FALSE, pPage->accDoDefaultAction(Child(5)));

    long nPages = 0;
    EXPECT_EQ(S_OK, toolbox.get_accChildCount(&nPages));
    EXPECT_EQ(1, nPages);
}

// A page's images come from its bitmap resource (the 10 x 6 test tile, two
// images of 5 x 6); a resource that does not exist loads nothing and keeps
// the image size. Painted images of fewer than 32 bits per pixel take the
// face colour as their transparent colour.
TEST_F(ToolBoxFixture, APageLoadsItsImagesFromItsBitmapResource) {
    const UINT kTileBitmap = 30201;  // PaneImages.rc
    CStringArray tools;
    NumberedLabels(2, tools);
    const int nPage = toolbox.AddToolsPage(L"Images", kTileBitmap, CSize(5, 6), tools, QelToolBoxModeList);
    CQelPToolBoxPage* pPage = toolbox.GetPage(nPage);
    ASSERT_NE(nullptr, pPage);
    EXPECT_EQ(kTileBitmap, pPage->GetBitmapID());
    EXPECT_EQ(2, pPage->GetImages().GetCount());
    EXPECT_EQ(CSize(5, 6), pPage->GetImageSize());

    CRect rectClient;
    pPage->GetClientRect(rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height());
    pPage->DoPaint(&canvas.cdc());
    EXPECT_EQ(4, pPage->GetImages().GetBitsPerPixel()) << "the strip keeps the bitmap's depth";
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, pPage->GetImages().GetTransparentColor());

    EXPECT_FALSE(pPage->LoadImages(30299));
    EXPECT_EQ(CSize(5, 6), pPage->GetImageSize());
}

// With the display scaled by 2 the images (a 24-bit strip of two 5 x 6
// images) are resampled and the page takes their new size; loading them
// again (a system colour change) starts from the unscaled size, so the size
// does not grow twice.
TEST_F(ToolBoxFixture, ScaledImagesKeepTheirSizeWhenTheColoursChange) {
    DisplayRecordScope display;
    display.SetDpiScale(2.0);
    CStringArray tools;
    NumberedLabels(2, tools);
    const int nPage = toolbox.AddToolsPage(L"Scaled", 30204, CSize(5, 6), tools, QelToolBoxModeList);
    CQelPToolBoxPage* pPage = toolbox.GetPage(nPage);
    ASSERT_NE(nullptr, pPage);
    EXPECT_EQ(CSize(10, 12), pPage->GetImageSize());
    pPage->SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(CSize(10, 12), pPage->GetImageSize());
    EXPECT_EQ(CSize(10, 12), pPage->GetImages().GetImageSize());
    EXPECT_EQ(2, pPage->GetImages().GetCount());
}
