// The library tooltip: its delays, the measured size and placement of a tip,
// the label's "&&", the answer to TTN_SHOW; and the in-place tooltip that
// shows a cut item's text and passes clicks through to its owner.
#include <afxcmn.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPOutlookBarPane.h"
#include "CQelPRibbonButton.h"
#include "CQelPToolBar.h"
#include "CQelPToolTipCtrl.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

class LabelTip : public CQelPToolTipCtrl {
public:
    CString label = L"提示文字";
    CString QueryLabelText() override { return label; }
};

CSize TextExtent(CFont* pFont, const CString& text) {
    HDC hdc = ::GetDC(NULL);
    HGDIOBJ old = ::SelectObject(hdc, pFont->GetSafeHandle());
    SIZE size = {};
    ::GetTextExtentPoint32W(hdc, text, text.GetLength(), &size);
    ::SelectObject(hdc, old);
    ::ReleaseDC(NULL, hdc);
    return size;
}

int CountDelayCalls(const MessageRecorder& rec, WPARAM which, LPARAM value) {
    int n = 0;
    for (const auto& e : rec.entries())
        if (e.msg == TTM_SETDELAYTIME && e.wParam == which && e.lParam == value) n++;
    return n;
}

}  // namespace

TEST(ToolTip, ClearedDelaysRestoreTheSystemDelaysOnce) {
    PopupHost host;
    QelToolTipParams params;
    params.nDelayInitial = 700;
    CQelPToolTipCtrl tip(&params);
    ASSERT_TRUE(tip.Create(&host));
    MessageRecorder rec(tip.GetSafeHwnd());
    tip.ApplyParams(&params);
    EXPECT_EQ(1, CountDelayCalls(rec, TTDT_INITIAL, 700));
    rec.Clear();
    tip.ApplyParams(NULL);
    EXPECT_EQ(1, CountDelayCalls(rec, TTDT_AUTOMATIC, 0xFFFF));
    tip.ApplyDelays();
    tip.ApplyParams(NULL);
    EXPECT_EQ(1, CountDelayCalls(rec, TTDT_AUTOMATIC, 0xFFFF)) << "once only";
    params = QelToolTipParams();
    params.nDelayAutomatic = 0x12345;
    tip.ApplyParams(&params);
    EXPECT_EQ(1, CountDelayCalls(rec, TTDT_AUTOMATIC, 0x2345)) << "the automatic delay's low word";
}

TEST(ToolTip, BalloonStyleFollowsTheRecord) {
    PopupHost host;
    CQelPToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&host));
    EXPECT_FALSE(tip.GetStyle() & TTS_BALLOON);
    EXPECT_FALSE(tip.GetStyle() & WS_BORDER);
    QelToolTipParams params;
    params.bBalloon = TRUE;
    tip.ApplyParams(&params);
    EXPECT_TRUE(tip.GetStyle() & TTS_BALLOON);
    EXPECT_FALSE(tip.HandleShow()) << "the system shows a balloon";
    tip.ApplyParams(NULL);
    EXPECT_FALSE(tip.GetStyle() & TTS_BALLOON);
}

TEST(ToolTip, LabelOnlyTipSizeAndPlacementAboveTheCursorAtTheBottom) {
    RecordingLookScope look;
    PopupHost host;
    LabelTip tip;
    ASSERT_TRUE(tip.Create(&host));
    ASSERT_EQ(1.0, g_QelGlobalData.bDpiScaling ? g_QelGlobalData.dblDpiScale : 1.0) << "the test runs at 96 DPI";
    const CSize text = TextExtent(&g_QelGlobalData.fontStatusStyle, tip.label);

    ::SetCursorPos(100, 100);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    EXPECT_FALSE(tip.HandleShow()) << "nothing to move: the system places the tip";
    CRect rect;
    tip.GetWindowRect(rect);
    EXPECT_EQ(text.cx + 12, rect.Width());
    EXPECT_EQ(text.cy + 8, rect.Height());

    // Pinned near the bottom of the work area: placed above the cursor.
    RECT work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    tip.PinLocation(50, work.bottom - 5);
    EXPECT_TRUE(tip.HandleShow());
    tip.GetWindowRect(rect);
    EXPECT_EQ(cursor.y - rect.Height() - 1, rect.top);
    EXPECT_EQ(50, rect.left);

    // Pinned past the right edge: left of the cursor.
    tip.PinLocation(work.right - 5, 50);
    EXPECT_TRUE(tip.HandleShow());
    tip.GetWindowRect(rect);
    EXPECT_EQ(cursor.x - rect.Width() - 1, rect.left);
}

TEST(ToolTip, DoubledAmpersandsShowOnce) {
    PopupHost host;
    LabelTip tip;
    ASSERT_TRUE(tip.Create(&host));
    tip.label = L"保存&&退出";
    CClientDC dc(&tip);
    const CSize measured = tip.PaintLabel(&dc, CRect(0, 0, 300, 50), TRUE);
    EXPECT_EQ(TextExtent(&g_QelGlobalData.fontStatusStyle, L"保存&退出").cx, measured.cx);
    tip.label = L"a\tb";
    EXPECT_EQ(TextExtent(&g_QelGlobalData.fontStatusStyle, L"a    b").cx,
              tip.PaintLabel(&dc, CRect(0, 0, 300, 50), TRUE).cx);
}

TEST(ToolTip, DescriptionWidensAndHeightensTheTip) {
    RecordingLookScope look;
    PopupHost host;
    LabelTip tip;
    ASSERT_TRUE(tip.Create(&host));
    tip.HandleShow();
    CRect plain;
    tip.GetWindowRect(plain);
    tip.SetDescription(L"一段较长的说明文字");
    tip.HandleShow();
    CRect described;
    tip.GetWindowRect(described);
    EXPECT_GT(described.Height(), plain.Height());
    tip.m_nRibbonImageKind = 2;
    tip.HandlePop();
    EXPECT_TRUE(tip.GetDescription().IsEmpty());
    EXPECT_EQ(CPoint(-1, -1), tip.m_ptLocation);
    EXPECT_EQ(0, tip.m_nRibbonImageKind);
}

// A tip made for a library toolbar looks for the hot button's image there;
// an outlook-bar pane, a toolbar too, is no such owner.
TEST(ToolTip, TheOwnerToolbarIsALibraryToolbarButNoOutlookPane) {
    RecordingLookScope look;
    PopupHost host;
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(&host, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0x7200));
    CQelPToolTipCtrl tipOfBar;
    ASSERT_TRUE(tipOfBar.Create(&bar));
    EXPECT_EQ(&bar, tipOfBar.m_pToolBar);
    CQelPOutlookBarPane pane;
    ASSERT_TRUE(pane.Create(&host, 0x50402808, 0x7201));
    CQelPToolTipCtrl tipOfPane;
    ASSERT_TRUE(tipOfPane.Create(&pane));
    EXPECT_EQ(nullptr, tipOfPane.m_pToolBar);
    tipOfPane.DestroyWindow();
    tipOfBar.DestroyWindow();
    pane.DestroyWindow();
    bar.DestroyWindow();
}

// 16 x 16 images of one colour, one per count.
HBITMAP StripBitmap(int nImages) {
    HDC hdc = ::GetDC(NULL);
    HBITMAP hbm = ::CreateCompatibleBitmap(hdc, 16 * nImages, 16);
    ::ReleaseDC(NULL, hdc);
    return hbm;
}

// The hot button of a library toolbar draws its tip image from the shared
// menu images when they hold images, else from the shared images.
TEST(ToolTip, TheHotButtonsStripIsTheSharedMenuStripWhenItHoldsImages) {
    ToolbarTestState state;
    RecordingLookScope look;
    TestWindow host{0, true};
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0x7202));
    bar.InsertButton(new CQelPToolbarButton(0x7203, 0, NULL, FALSE, TRUE));
    bar.SetWindowPos(NULL, 0, 0, 300, 30, SWP_NOZORDER);
    bar.AdjustLocations();
    CQelPToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&bar));
    CPoint pt = bar.GetButton(0)->Rect().CenterPoint();
    bar.ClientToScreen(&pt);
    ::SetCursorPos(pt.x, pt.y);

    CQelPToolBarImages& images = CQelPToolBar::GetGlobalImages();
    CQelPToolBarImages& menuImages = CQelPToolBar::GetGlobalMenuImages();
    HBITMAP hbm = StripBitmap(1);
    images.SetImageSize(CSize(16, 16));
    images.AddImage(hbm);
    tip.AssignDescription(L"描述");
    ASSERT_EQ(bar.GetButton(0), tip.m_pHotButton);
    EXPECT_EQ(&images, tip.m_pHotImages) << "no menu images";
    menuImages.SetImageSize(CSize(16, 16));
    menuImages.AddImage(hbm);
    ::DeleteObject(hbm);
    tip.AssignDescription(L"描述");
    EXPECT_EQ(&menuImages, tip.m_pHotImages);
    tip.DestroyWindow();
    bar.DestroyWindow();
}

// A toolbar button that keeps the fields it is drawn with.
class FieldsButton : public CQelPToolbarButton {
public:
    FieldsButton() : CQelPToolbarButton(0x7205, 0, NULL, FALSE, TRUE) {}
    struct Fields {
        UINT style;
        BOOL text, image, horz, horzArgument;
    };
    std::vector<Fields> drawn;
    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
                BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) override {
        drawn.push_back({m_nStyle, m_bText, m_bImage, m_bHorz, bHorz});
        CQelPToolbarButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                   bGrayDisabledButtons);
    }
};

// The hot button's image is drawn as a plain image of a horizontal bar: its
// style, text flag, image flag and orientation are 0, 0, 1, 0 meanwhile, and
// all four come back afterwards (a button of a vertical bar stays vertical).
// With a ribbon element attached the tip looks for no toolbar button.
TEST(ToolTip, TheHotButtonDrawsAPlainImageAndKeepsItsFields) {
    ToolbarTestState state;
    RecordingLookScope look;
    TestWindow host{0, true};
    CQelPToolBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 0x7204));
    FieldsButton* pButton = new FieldsButton;
    bar.InsertButton(pButton);
    bar.SetWindowPos(NULL, 0, 0, 300, 30, SWP_NOZORDER);
    bar.AdjustLocations();
    CQelPToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&bar));
    CPoint pt = pButton->Rect().CenterPoint();
    bar.ClientToScreen(&pt);
    ::SetCursorPos(pt.x, pt.y);
    CQelPToolBarImages& images = CQelPToolBar::GetGlobalImages();
    HBITMAP hbm = StripBitmap(1);
    images.SetImageSize(CSize(16, 16));
    images.AddImage(hbm);
    ::DeleteObject(hbm);

    CQelPRibbonButton ribbonButton(1234, L"Ribbon");
    tip.AttachRibbonButton(&ribbonButton, NULL);
    tip.AssignDescription(L"描述");
    EXPECT_EQ(nullptr, tip.m_pHotButton) << "a ribbon tip has no toolbar button";
    tip.AttachRibbonButton(NULL, NULL);
    tip.AssignDescription(L"描述");
    ASSERT_EQ(pButton, tip.m_pHotButton);

    pButton->m_nStyle = TBBS_CHECKED;
    pButton->m_bText = TRUE;
    pButton->m_bImage = FALSE;
    pButton->m_bHorz = FALSE;
    pButton->drawn.clear();
    DibCanvas canvas(40, 40);
    EXPECT_TRUE(tip.PaintImage(&canvas.cdc(), CRect(0, 0, 16, 16)));
    ASSERT_EQ(1u, pButton->drawn.size());
    EXPECT_EQ(0u, pButton->drawn[0].style);
    EXPECT_FALSE(pButton->drawn[0].text);
    EXPECT_TRUE(pButton->drawn[0].image);
    EXPECT_FALSE(pButton->drawn[0].horz);
    EXPECT_TRUE(pButton->drawn[0].horzArgument);
    EXPECT_EQ((UINT)TBBS_CHECKED, pButton->m_nStyle);
    EXPECT_TRUE(pButton->m_bText);
    EXPECT_FALSE(pButton->m_bImage);
    EXPECT_FALSE(pButton->m_bHorz) << "the button of a vertical bar stays vertical";
    tip.DestroyWindow();
    bar.DestroyWindow();
}

// A tool whose tip the system shows on TTM_TRACKACTIVATE: the TTN_SHOW goes to
// the host, which reflects it to the tooltip; the library places the tip and
// answers 1.
TEST(ToolTip, SystemKeepsThePlacementOfAShowAnswer) {
    RecordingLookScope look;
    PopupHost host;
    LabelTip tip;
    ASSERT_TRUE(tip.Create(&host));
    TOOLINFOW ti = {sizeof(ti)};
    ti.uFlags = TTF_TRACK | TTF_IDISHWND;
    ti.hwnd = host.GetSafeHwnd();
    ti.uId = (UINT_PTR)host.GetSafeHwnd();
    ti.lpszText = (LPWSTR)L"提示文字";
    ASSERT_TRUE(tip.SendMessage(TTM_ADDTOOLW, 0, (LPARAM)&ti));
    tip.PinLocation(150, 120);
    tip.SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(10, 10));
    tip.SendMessage(TTM_TRACKACTIVATE, TRUE, (LPARAM)&ti);
    CRect rect;
    tip.GetWindowRect(rect);
    EXPECT_EQ(CPoint(150, 120), rect.TopLeft());
    tip.SendMessage(TTM_TRACKACTIVATE, FALSE, (LPARAM)&ti);
}

TEST(InplaceToolTip, SameItemTwiceDoesNothingAndAClickHidesAndReachesTheOwner) {
    RecordingLookScope look;
    PopupHost host;
    CQelPInplaceToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&host));
    const CRect item(40, 40, 90, 60);
    tip.ShowForItem(item, L"一个很长的单元格文字");
    ASSERT_TRUE(tip.IsWindowVisible());
    CRect shown;
    tip.GetWindowRect(shown);
    EXPECT_EQ(item.TopLeft(), shown.TopLeft());
    EXPECT_EQ(item.Height(), shown.Height()) << "one line keeps the item's height";
    EXPECT_GT(shown.Width(), 20);

    MessageRecorder tipRec(tip.GetSafeHwnd());
    tip.ShowForItem(item, L"一个很长的单元格文字");
    EXPECT_EQ(0, tipRec.Count(WM_WINDOWPOSCHANGING)) << "no flicker";

    MessageRecorder hostRec(host.GetSafeHwnd());
    MSG msg = {tip.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6)};
    EXPECT_TRUE(tip.PreTranslateMessage(&msg));
    EXPECT_FALSE(tip.IsWindowVisible());
    ASSERT_EQ(1, hostRec.Count(WM_LBUTTONDOWN));
    CPoint expected(5, 6);
    ::MapWindowPoints(tip.GetSafeHwnd(), host.GetSafeHwnd(), &expected, 1);
    for (const auto& e : hostRec.entries())
        if (e.msg == WM_LBUTTONDOWN) {
            EXPECT_EQ(MAKELPARAM(expected.x, expected.y), e.lParam);
        }

    // A mouse move passes through without hiding.
    tip.Reset();
    tip.ShowForItem(item, L"一个很长的单元格文字");
    MSG move = {tip.GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 6)};
    EXPECT_TRUE(tip.PreTranslateMessage(&move));
    EXPECT_TRUE(tip.IsWindowVisible());
}

TEST(InplaceToolTip, MultiLineTextGrowsWithinThreeItemWidths) {
    RecordingLookScope look;
    PopupHost host;
    CQelPInplaceToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&host));
    tip.ShowForItem(CRect(40, 40, 100, 60), L"第一行\n第二行");
    CRect shown;
    tip.GetWindowRect(shown);
    EXPECT_LE(shown.Width(), 3 * 60 + 2 * tip.m_nTextMargin);
    EXPECT_GT(shown.Height(), 20) << "taller than the item: two lines and the margins";
}

TEST(ToolTip, TheFrameCutsItsCornersOnlyBeforeWindows8) {
    const BOOL saved = g_QelGlobalData.bIsWin8Plus;
    const COLORREF line = RGB(200, 0, 0), back = RGB(255, 255, 255);
    CQelPToolTipCtrl tip;
    tip.m_sizeCornerRounded = CSize(6, 6);
    for (BOOL win8 : {FALSE, TRUE}) {
        g_QelGlobalData.bIsWin8Plus = win8;
        DibCanvas canvas(40, 20, back);
        CPen pen(PS_SOLID, 1, line);
        CPen* pOld = canvas.cdc().SelectObject(&pen);
        tip.PaintFrame(&canvas.cdc(), CRect(0, 0, 40, 20), line);
        canvas.cdc().SelectObject(pOld);
        EXPECT_EQ(line, canvas.Pixel(20, 0)) << win8;
        EXPECT_EQ(line, canvas.Pixel(0, 10)) << win8;
        EXPECT_EQ(line, canvas.Pixel(39, 10)) << win8;
        EXPECT_EQ(line, canvas.Pixel(20, 19)) << win8;
        EXPECT_EQ(win8 ? line : back, canvas.Pixel(0, 0)) << "the corner, " << win8;
        EXPECT_EQ(win8 ? line : back, canvas.Pixel(39, 19)) << win8;
    }
    g_QelGlobalData.bIsWin8Plus = saved;
}

TEST(InplaceToolTip, AnItemAboveOrRightOfTheWorkAreaIsMovedInsideKeepingItsSize) {
    RecordingLookScope look;
    PopupHost host;
    CQelPInplaceToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&host));
    RECT work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const CRect above(work.left + 40, work.top - 15, work.left + 90, work.top + 5);
    tip.ShowForItem(above, L"一个很长的单元格文字");
    CRect shown;
    tip.GetWindowRect(shown);
    EXPECT_EQ(work.top, shown.top);
    EXPECT_EQ(above.Height(), shown.Height()) << "moved down, not cut";
    EXPECT_EQ(above.left, shown.left);
    const int width = shown.Width();

    const CRect right(work.right - 20, work.top + 100, work.right + 30, work.top + 120);
    tip.ShowForItem(right, L"一个很长的单元格文字");
    tip.GetWindowRect(shown);
    EXPECT_EQ(work.right, shown.right) << "moved left to end at the edge";
    EXPECT_EQ(width, shown.Width());
    EXPECT_EQ(right.top, shown.top);
}

// A single ampersand is a mnemonic in an ordinary tip's label; in a ribbon
// element's tip it is drawn as it stands.
TEST(ToolTip, ARibbonTipDrawsItsLabelWithoutMnemonics) {
    RecordingLookScope look;
    auto lastInk = [](LabelTip& tip) {
        DibCanvas canvas(200, 30, RGB(255, 255, 255));
        ::SetTextColor(canvas.dc(), RGB(0, 0, 0));
        ::SetBkMode(canvas.dc(), TRANSPARENT);
        tip.PaintLabel(&canvas.cdc(), CRect(0, 0, 200, 30), FALSE);
        for (int x = 199; x >= 0; x--)
            for (int y = 0; y < 30; y++)
                if (canvas.Pixel(x, y) != RGB(255, 255, 255)) return x;
        return -1;
    };
    LabelTip plain;
    plain.label = L"W&W";
    const int plainEnd = lastInk(plain);
    LabelTip ribbon;
    ribbon.label = L"W&W";
    CQelPRibbonButton button(1234, L"W&W");
    ribbon.AttachRibbonButton(&button, NULL);
    const int ribbonEnd = lastInk(ribbon);
    ASSERT_GT(plainEnd, 0);
    EXPECT_GT(ribbonEnd, plainEnd) << "the ampersand takes its own place";
    ribbon.AttachRibbonButton(NULL, NULL);
}

// The footer's line takes the look's separator colour when the tip has no
// border colour of its own.
TEST(ToolTip, TheFooterLineAsksTheLookForItsColour) {
    RecordingLookScope look;
    PopupHost host;
    LabelTip tip;
    ASSERT_TRUE(tip.Create(&host));
    CQelPRibbonButton button(1234, L"W");
    tip.AttachRibbonButton(&button, L"按 F1 获取帮助");
    tip.SetWindowPos(NULL, 0, 0, 200, 60, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    look.ClearLog();
    tip.Invalidate();
    tip.SendMessage(WM_PAINT);
    EXPECT_EQ(1, look.Count(QelVMSlot_GetImageEditorGridColor));
    QelToolTipParams params;
    params.clrBorder = RGB(10, 20, 30);
    tip.ApplyParams(&params);
    look.ClearLog();
    tip.Invalidate();
    tip.SendMessage(WM_PAINT);
    EXPECT_EQ(0, look.Count(QelVMSlot_GetImageEditorGridColor)) << "its own border colour";
    tip.AttachRibbonButton(NULL, NULL);
}

// A ribbon element's tip pinned near the bottom of the work area goes above
// the window that shows the element, not just above the cursor.
TEST(ToolTip, ARibbonTipThatLeavesTheWorkAreaGoesAboveItsRibbon) {
    RecordingLookScope look;
    RECT work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    PopupHost host;
    PopupHost ribbonWindow(0, work.bottom - 60, 300, 40);
    LabelTip tip;
    ASSERT_TRUE(tip.Create(&host));
    CQelPRibbonButton button(1234, L"W");
    button.SetParentRibbonBar(&ribbonWindow);
    tip.AttachRibbonButton(&button, NULL);
    ::SetCursorPos(100, 100);
    tip.PinLocation(50, work.bottom - 5);
    EXPECT_TRUE(tip.HandleShow());
    CRect rect;
    tip.GetWindowRect(rect);
    EXPECT_EQ(work.bottom - 60 - rect.Height(), rect.top);
    tip.AttachRibbonButton(NULL, NULL);
    button.SetParentRibbonBar(NULL);
}

namespace {

// A look that answers its own tooltip corner size and notes the tip it was
// asked for.
class CornerLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(CornerLook)
public:
    static CQelPToolTipCtrl* asked;
    CSize GetToolTipCornerSize(CQelPToolTipCtrl* pToolTip) override {
        asked = pToolTip;
        return CSize(6, 4);
    }
};
IMPLEMENT_DYNCREATE(CornerLook, RecordingVisualManager)
CQelPToolTipCtrl* CornerLook::asked = NULL;

}  // namespace

// Each show takes the frame's corner size from the look.
TEST(ToolTip, EachShowTakesTheCornerSizeFromTheLook) {
    RecordingLookScope look(RUNTIME_CLASS(CornerLook));
    PopupHost host;
    LabelTip tip;
    ASSERT_TRUE(tip.Create(&host));
    CornerLook::asked = NULL;
    ::SetCursorPos(100, 100);
    tip.PinLocation(50, 50);
    tip.HandleShow();
    EXPECT_EQ(&tip, CornerLook::asked);
    EXPECT_EQ(CSize(6, 4), tip.m_sizeCornerRounded);
}

// A shown tip stands right behind the remembered detached MDI frame, and on
// top when there is none.
TEST(ToolTip, AShownTipStandsBehindTheRememberedDetachedFrame) {
    RecordingLookScope look;
    CQelPMDIFrameWnd* pMain = new CQelPMDIFrameWnd;
    ASSERT_TRUE(pMain->Create(NULL, L"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400)));
    pMain->m_wndClientArea.TearOffEnabled = TRUE;
    pMain->EnableMDITabbedGroups(TRUE, MDITabDefaults());
    CQelPMDIChildWnd* pChild = new CQelPMDIChildWnd;
    ASSERT_TRUE(
        pChild->Create(NULL, L"doc", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 150), pMain));
    CQelPMDIFrameWnd* pDetached = pMain->CreateDetachedFrame(pChild, CRect(620, 10, 1000, 400));
    ASSERT_NE(nullptr, pDetached);
    const HWND hwndDetached = pDetached->GetSafeHwnd();
    FlushEvents();

    LabelTip tip;
    ASSERT_TRUE(tip.Create(pMain));
    ::SetCursorPos(100, 100);
    tip.PinLocation(50, 50);
    CQelPMDIFrameWnd::s_hwndRememberedDetached = hwndDetached;
    tip.HandleShow();
    EXPECT_EQ(tip.GetSafeHwnd(), ::GetWindow(hwndDetached, GW_HWNDNEXT));
    CQelPMDIFrameWnd::s_hwndRememberedDetached = NULL;
    CQelPMDIFrameWnd::s_hwndActiveDetached = NULL;
    tip.HandleShow();
    EXPECT_NE(tip.GetSafeHwnd(), ::GetWindow(hwndDetached, GW_HWNDNEXT));

    tip.DestroyWindow();
    if (::IsWindow(hwndDetached)) pDetached->DestroyWindow();
    pMain->DestroyWindow();
    CQelPMDIFrameWnd::s_hwndActiveDetached = NULL;
}
