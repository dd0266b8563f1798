// The toolbar among frames and other bars: the single-button command update
// against its frame, the user-defined toolbar range of the main frame, the
// floating flag and the floating frame's system menu, setting changes, the
// redraw of buttons with mnemonics, and the cold and disabled strips made
// from the images when no bitmap gives them.
#include <afxwin.h>

#include <commctrl.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPOleFrames.h"
#include "CQelPToolBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarButton.h"
#include "CQelPUserToolsManager.h"
#include "PaintRegionLog.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

CQelPToolbarButton* FramedPlain(UINT id) { return new CQelPToolbarButton(id, 0, NULL, FALSE, TRUE); }

CQelPToolbarButton* FramedText(UINT id, LPCTSTR text, BOOL bShowText) {
    CQelPToolbarButton* p = new CQelPToolbarButton(id, -1, text);
    p->m_bText = bShowText;
    return p;
}

// ---- The single-button update ----------------------------------------------------------------------

// A frame that handles command 11 and checks command 13 through its update handler.
class UpdatingFrame : public CQelPFrameWnd {
public:
    void OnEleven() {}
    void OnUpdateThirteen(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(UpdatingFrame, CQelPFrameWnd)
    ON_COMMAND(11, &UpdatingFrame::OnEleven)
    ON_UPDATE_COMMAND_UI(13, &UpdatingFrame::OnUpdateThirteen)
END_MESSAGE_MAP()

// One button is updated against the bar's command target; a command without
// a handler is disabled only when the frame enables its menus itself, and a
// user tool never is.
TEST(ToolBarFrame, UpdateButtonUpdatesOneButtonAndDisablesWhereTheFrameEnablesItsMenus) {
    ToolbarTestState state;
    CQelPUserToolsManager tools(0x8000, 0x8010);
    for (BOOL bAutoEnable : {TRUE, FALSE}) {
        SCOPED_TRACE(bAutoEnable ? "automatic menu enable" : "no automatic menu enable");
        UpdatingFrame* frame = new UpdatingFrame;  // deletes itself with its window
        ASSERT_TRUE(frame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW));
        frame->m_bAutoMenuEnable = bAutoEnable;
        {
            CQelPToolBar bar;
            ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 5));
            for (UINT id : {11u, 12u, 0x8001u, 13u, 12u}) bar.InsertButton(FramedPlain(id));
            ASSERT_EQ(frame, bar.GetCommandTarget());
            for (int i : {0, 1, 2, 3}) bar.UpdateButton(i);
            EXPECT_EQ(0u, bar.GetButtonStyle(0) & TBBS_DISABLED) << "handled";
            EXPECT_EQ(bAutoEnable ? (UINT)TBBS_DISABLED : 0u, bar.GetButtonStyle(1) & TBBS_DISABLED) << "no handler";
            EXPECT_EQ(0u, bar.GetButtonStyle(2) & TBBS_DISABLED) << "a user tool";
            EXPECT_EQ((UINT)(TBBS_CHECKED | TBBS_CHECKBOX), bar.GetButtonStyle(3) & (TBBS_CHECKED | TBBS_CHECKBOX));
            EXPECT_EQ(0u, bar.GetButtonStyle(4) & (TBBS_DISABLED | TBBS_CHECKBOX)) << "not updated";
            bar.DestroyWindow();
        }
        frame->DestroyWindow();
    }
}

// ---- User-defined toolbars --------------------------------------------------------------------------

// Puts the active in-place frame back when it ends.
struct InPlaceFrameScope {
    CFrameWnd* saved = QelActiveInPlaceFrame;
    explicit InPlaceFrameScope(CFrameWnd* p) { QelActiveInPlaceFrame = p; }
    ~InPlaceFrameScope() { QelActiveInPlaceFrame = saved; }
};

// Whether a bar is user-defined is the main frame's answer (the active
// in-place frame before the application's main window) on the bar's id,
// whichever frame holds the bar; without a main frame, or with one that is
// not the library's, no bar is.
TEST(ToolBarFrame, ABarIsUserDefinedWhenItsIdLiesInTheMainFramesUserToolbarRange) {
    ToolbarTestState state;
    CQelPFrameWnd* ranged = new CQelPFrameWnd;  // each deletes itself with its window
    CQelPFrameWnd* unranged = new CQelPFrameWnd;
    CFrameWnd* foreign = new CFrameWnd;
    ASSERT_TRUE(ranged->Create(NULL, L"ranged", WS_OVERLAPPEDWINDOW));
    ASSERT_TRUE(unranged->Create(NULL, L"unranged", WS_OVERLAPPEDWINDOW));
    ASSERT_TRUE(foreign->Create(NULL, L"foreign", WS_OVERLAPPEDWINDOW));
    ranged->m_Impl.InitUserToolbars(L"UserBars", 0xE900, 0xE90F);
    {
        CQelPToolBar inRanged, outOfRange, inUnranged, inForeign;
        ASSERT_TRUE(inRanged.Create(ranged, WS_CHILD | CBRS_TOP, 0xE905));
        ASSERT_TRUE(outOfRange.Create(ranged, WS_CHILD | CBRS_TOP, 0xE800));
        ASSERT_TRUE(inUnranged.Create(unranged, WS_CHILD | CBRS_TOP, 0xE905));
        ASSERT_TRUE(inForeign.Create(foreign, WS_CHILD | CBRS_TOP, 0xE905));
        CQelPToolBar* bars[] = {&inRanged, &outOfRange, &inUnranged, &inForeign};
        const struct {
            const char* name;
            CWnd* mainWnd;
            CFrameWnd* inPlace;
            BOOL expected[4];
        } cases[] = {
            {"no main window", nullptr, nullptr, {FALSE, FALSE, FALSE, FALSE}},
            {"main window with the range", ranged, nullptr, {TRUE, FALSE, TRUE, TRUE}},
            {"main window without a range", unranged, nullptr, {FALSE, FALSE, FALSE, FALSE}},
            {"main window not the library's", foreign, nullptr, {FALSE, FALSE, FALSE, FALSE}},
            {"in-place frame with the range", unranged, ranged, {TRUE, FALSE, TRUE, TRUE}},
            {"in-place frame without a range", ranged, unranged, {FALSE, FALSE, FALSE, FALSE}},
        };
        for (const auto& c : cases) {
            MainWindowScope main(c.mainWnd);
            InPlaceFrameScope inPlace(c.inPlace);
            for (int i = 0; i < 4; i++) EXPECT_EQ(c.expected[i], bars[i]->IsUserDefined()) << c.name << ", bar " << i;
        }
        for (CQelPToolBar* p : bars) p->DestroyWindow();
    }
    ranged->DestroyWindow();
    unranged->DestroyWindow();
    foreign->DestroyWindow();
}

// ---- Floating ----------------------------------------------------------------------------------------

// The bar knows it floats while its parent is the library's mini frame, and
// no longer once it is docked again.
TEST(ToolBarFrame, ABarFloatsWhileItsParentIsAMiniFrame) {
    ToolbarTestState state;
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 500)));
    ASSERT_TRUE(pFrame->EnableDocking(CBRS_ALIGN_ANY));
    {
        CQelPToolBar bar;
        ASSERT_TRUE(bar.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER, 7));
        for (int i = 0; i < 4; i++) bar.InsertButton(FramedPlain(100 + i));
        bar.SetEnabledAlignment(CBRS_ALIGN_ANY);
        pFrame->DockControlBar(&bar);
        EXPECT_FALSE(bar.IsFloating());
        ASSERT_TRUE(bar.FloatControlBar(CRect(200, 150, 400, 250), 0, true));
        ASSERT_NE(nullptr, bar.GetParentMiniFrame(TRUE));
        EXPECT_TRUE(bar.IsFloating());
        ASSERT_TRUE(bar.DockToRecentPos());
        EXPECT_NE(nullptr, bar.GetParentDockBar());
        EXPECT_FALSE(bar.IsFloating());
        bar.DestroyWindow();
    }
    pFrame->DestroyWindow();
}

// A double click on the empty space of a floating bar docks it back where
// it was; one on a button does not.
TEST(ToolBarFrame, ADoubleClickOnAFloatingBarsEmptySpaceDocksItBack) {
    ToolbarTestState state;
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(NULL, L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 500)));
    ASSERT_TRUE(pFrame->EnableDocking(CBRS_ALIGN_ANY));
    {
        CQelPToolBar bar;
        ASSERT_TRUE(bar.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER, 7));
        for (int i = 0; i < 2; i++) bar.InsertButton(FramedPlain(100 + i));
        bar.SetEnabledAlignment(CBRS_ALIGN_ANY);
        pFrame->DockControlBar(&bar);
        ASSERT_TRUE(bar.FloatControlBar(CRect(200, 150, 500, 250), 0, true));
        ASSERT_TRUE(bar.IsFloating());
        const CPoint onButton = bar.GetButton(0)->Rect().CenterPoint();
        bar.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(onButton.x, onButton.y));
        if (GetCapture() == bar.GetSafeHwnd()) ReleaseCapture();
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(onButton.x, onButton.y));
        EXPECT_TRUE(bar.IsFloating()) << "on a button";
        CRect client;
        bar.GetClientRect(&client);
        const CPoint empty(client.right - 2, client.CenterPoint().y);
        ASSERT_LT(bar.HitTest(empty), 0);
        bar.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(empty.x, empty.y));
        EXPECT_FALSE(bar.IsFloating());
        EXPECT_NE(nullptr, bar.GetParentDockBar());
        bar.DestroyWindow();
    }
    pFrame->DestroyWindow();
}

// A floating toolbar that may or may not be closed.
class FloatingBar : public CQelPToolBar {
public:
    BOOL closable = TRUE;
    void MarkFloating() { m_bFloating = TRUE; }
    BOOL CanBeClosed() const override { return closable; }
};

// A floating bar whose frame is a plain mini frame (one of the class
// library's, with a system menu) takes restore, minimize and maximize off
// that menu when it is sized, and greys close when the bar may not be closed.
TEST(ToolBarFrame, AFloatingBarTrimsItsMiniFramesSystemMenu) {
    ToolbarTestState state;
    for (BOOL closable : {TRUE, FALSE}) {
        SCOPED_TRACE(closable ? "closable" : "not closable");
        CMiniFrameWnd* pMiniFrame = new CMiniFrameWnd;  // deletes itself with its window
        ASSERT_TRUE(pMiniFrame->CreateEx(0, AfxRegisterWndClass(0), L"mini", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                         CRect(100, 100, 400, 200), NULL, 0));
        HMENU hSys = ::GetSystemMenu(pMiniFrame->GetSafeHwnd(), FALSE);
        ASSERT_NE(nullptr, hSys);
        ASSERT_NE((UINT)-1, ::GetMenuState(hSys, SC_MAXIMIZE, MF_BYCOMMAND));
        {
            FloatingBar bar;
            bar.closable = closable;
            ASSERT_TRUE(bar.Create(pMiniFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
            bar.InsertButton(FramedPlain(100));
            bar.MarkFloating();
            bar.SetWindowPos(NULL, 0, 0, 150, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            hSys = ::GetSystemMenu(pMiniFrame->GetSafeHwnd(), FALSE);
            for (UINT cmd : {SC_RESTORE, SC_MINIMIZE, SC_MAXIMIZE})
                EXPECT_EQ((UINT)-1, ::GetMenuState(hSys, cmd, MF_BYCOMMAND)) << std::hex << cmd;
            const UINT closeState = ::GetMenuState(hSys, SC_CLOSE, MF_BYCOMMAND);
            ASSERT_NE((UINT)-1, closeState);
            EXPECT_EQ(closable ? 0u : (UINT)MF_GRAYED, closeState & MF_GRAYED);
            bar.DestroyWindow();
        }
        pMiniFrame->DestroyWindow();
    }
}

// ---- Setting changes ---------------------------------------------------------------------------------

// A toolbar that counts its layout passes.
class LayoutCountingBar : public CQelPToolBar {
public:
    int layouts = 0;
    void AdjustLayout() override {
        layouts++;
        CQelPToolBar::AdjustLayout();
    }
};

// The changes of non-client metrics, of the work area and of the icon title
// font lay the bar out again; others leave it.
TEST(ToolBarFrame, MetricsWorkAreaAndIconFontChangesLayTheBarOutAgain) {
    ToolbarTestState state;
    TestWindow host(0, true);
    LayoutCountingBar bar;
    ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 5));
    bar.InsertButton(FramedPlain(100));
    const struct {
        UINT action;
        int layouts;
    } cases[] = {{SPI_SETNONCLIENTMETRICS, 1},
                 {SPI_SETWORKAREA, 1},
                 {SPI_SETICONTITLELOGFONT, 1},
                 {SPI_SETDESKWALLPAPER, 0},
                 {SPI_SETKEYBOARDDELAY, 0}};
    for (const auto& c : cases) {
        bar.layouts = 0;
        bar.SendMessage(WM_SETTINGCHANGE, c.action, 0);
        EXPECT_EQ(c.layouts, bar.layouts) << std::hex << c.action;
    }
}

// ---- Mnemonic redraws -------------------------------------------------------------------------------

// Every live bar repaints at once the shown texts that hold a mnemonic; a
// text whose '&' is its last character, a hidden text and a bar without
// mnemonics are left alone.
TEST(ToolBarFrame, RedrawingMnemonicsRepaintsTheShownTextsWithAMnemonicOnEveryBar) {
    ToolbarTestState state;
    TestWindow host(0, true);
    CQelPToolBar first, second, none;
    ASSERT_TRUE(first.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 5));
    ASSERT_TRUE(second.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 6));
    ASSERT_TRUE(none.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 7));
    first.InsertButton(FramedText(101, L"&File", TRUE));
    first.InsertButton(FramedText(102, L"Plain", TRUE));
    first.InsertSeparator();
    first.InsertButton(FramedText(103, L"End&", TRUE));
    // An image-only button: its text is not shown.
    ASSERT_TRUE(first.LoadBitmap(30100));
    first.InsertButton(new CQelPToolbarButton(104, first.GetImagesOffset(), L"&Hidden"));
    ASSERT_FALSE(first.GetButton(4)->m_bText);
    first.InsertButton(FramedText(105, L"Save &As", TRUE));
    second.InsertButton(FramedText(201, L"Other", TRUE));
    second.InsertButton(FramedText(202, L"E&dit", TRUE));
    none.InsertButton(FramedText(301, L"Nothing", TRUE));
    int y = 0;
    for (CQelPToolBar* p : {&first, &second, &none}) {
        p->MoveWindow(0, y, 600, 30);
        p->AdjustLayout();
        p->UpdateWindow();
        y += 40;
    }
    PaintRegionLog logFirst(first.GetSafeHwnd()), logSecond(second.GetSafeHwnd()), logNone(none.GetSafeHwnd());

    CQelPToolBar::RedrawMnemonicButtons();

    // The repaint has happened before the call returned.
    auto centre = [](CQelPToolBar& bar, int i) { return bar.GetButton(i)->Rect().CenterPoint(); };
    EXPECT_TRUE(logFirst.Painted(centre(first, 0)));
    EXPECT_FALSE(logFirst.Painted(centre(first, 1)));
    EXPECT_FALSE(logFirst.Painted(centre(first, 3))) << "'&' at the end";
    ASSERT_GT(first.GetButton(4)->Rect().Width(), 0);
    EXPECT_FALSE(logFirst.Painted(centre(first, 4))) << "text not shown";
    EXPECT_TRUE(logFirst.Painted(centre(first, 5)));
    EXPECT_FALSE(logSecond.Painted(centre(second, 0)));
    EXPECT_TRUE(logSecond.Painted(centre(second, 1)));
    EXPECT_TRUE(logNone.Paints() == 0);
}

// ---- Strips made from the images --------------------------------------------------------------------

// The colour of a strip's pixel.
COLORREF StripPixel(const CQelPToolBarImages& strip, int x, int y) {
    HBITMAP hbm = strip.GetImageWell();
    BITMAP bm = {};
    if (hbm == NULL || !GetObject(hbm, sizeof(bm), &bm)) return CLR_NONE;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = bm.bmWidth;
    bi.bmiHeader.biHeight = -bm.bmHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> bits((size_t)bm.bmWidth * bm.bmHeight);
    HDC hdc = GetDC(NULL);
    const int lines = GetDIBits(hdc, hbm, 0, bm.bmHeight, bits.data(), &bi, DIB_RGB_COLORS);
    ReleaseDC(NULL, hdc);
    if (lines != bm.bmHeight) return CLR_NONE;
    const DWORD p = bits[(size_t)y * bm.bmWidth + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// The centre of image i of a strip of 16 x 15 images.
COLORREF ImageCentre(const CQelPToolBarImages& strip, int i) { return StripPixel(strip, 16 * i + 8, 7); }

// A grey of the given level, within a tolerance for rounding.
testing::AssertionResult IsGrey(COLORREF c, int level, int tolerance) {
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    if (r == g && g == b && abs(r - level) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << r << ", " << g << ", " << b << ") is not the grey " << level;
}

// Strips that no bitmap gives are made from the images when the options ask
// for it: the disabled strips as greys of the images' luminance, the cold
// strip as greys of their lightness raised by the cold percentage (0 counts
// as 130 %). A bitmap that is given is loaded instead, and a locked bar
// makes no disabled menu strip.
TEST(ToolBarFrame, MissingColdAndDisabledStripsAreMadeFromTheImagesWhenAsked) {
    ToolbarTestState state;
    TestWindow host(0, true);
    // Images red, green (0, 160, 0) and blue; menu images yellow, cyan and magenta.
    {
        SCOPED_TRACE("options off");
        CQelPToolBar bar;
        ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | CBRS_TOP, 5));
        ASSERT_TRUE(bar.LoadToolBar(30100, 0, 30103));
        EXPECT_EQ(0, bar.GetColdImages()->GetCount());
        EXPECT_EQ(0, bar.GetDisabledImages()->GetCount());
        EXPECT_EQ(0, bar.GetDisabledMenuImages()->GetCount());
    }
    ToolbarTestState::Reset();
    CQelPToolBar::m_bAutoGrayInactiveImages = TRUE;
    CQelPToolBar::m_bDisableAutoDisabledImages = FALSE;
    for (BOOL bLocked : {FALSE, TRUE}) {
        SCOPED_TRACE(bLocked ? "locked" : "unlocked");
        CQelPToolBar bar;
        ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | CBRS_TOP, 5));
        ASSERT_TRUE(bar.LoadToolBar(30100, 0, 30103, bLocked));
        ASSERT_EQ(3, bar.GetColdImages()->GetCount());
        ASSERT_EQ(3, bar.GetDisabledImages()->GetCount());
        EXPECT_TRUE(IsGrey(ImageCentre(*bar.GetDisabledImages(), 0), 76, 1));  // 0.299 x 255
        EXPECT_TRUE(IsGrey(ImageCentre(*bar.GetDisabledImages(), 1), 94, 1));  // 0.587 x 160
        EXPECT_TRUE(IsGrey(ImageCentre(*bar.GetDisabledImages(), 2), 29, 1));  // 0.114 x 255
        // Lightness greys times 1.3: 128 for pure red and blue, 80 for the green (0, 160, 0).
        const int coldGreys[] = {166, 104, 166};
        for (int i = 0; i < 3; i++) EXPECT_TRUE(IsGrey(ImageCentre(*bar.GetColdImages(), i), coldGreys[i], 3)) << i;
        EXPECT_EQ(RGB(255, 0, 0), ImageCentre(*bar.GetImages(), 0)) << "the images keep their colours";
        if (!bLocked) {
            ASSERT_EQ(3, bar.GetDisabledMenuImages()->GetCount());
            EXPECT_TRUE(IsGrey(ImageCentre(*bar.GetDisabledMenuImages(), 0), 226, 1));  // yellow
        } else {
            EXPECT_EQ(3, bar.GetMenuImages()->GetCount());
            EXPECT_EQ(0, bar.GetDisabledMenuImages()->GetCount());
        }
        ToolbarTestState::Reset();
        CQelPToolBar::m_bAutoGrayInactiveImages = TRUE;
        CQelPToolBar::m_bDisableAutoDisabledImages = FALSE;
    }
    {
        SCOPED_TRACE("bitmaps given");
        CQelPToolBar bar;
        ASSERT_TRUE(bar.Create(host.Wnd(), WS_CHILD | CBRS_TOP, 5));
        ASSERT_TRUE(bar.LoadToolBar(30100, 30101, 0, FALSE, 30102));
        const COLORREF cold = ImageCentre(*bar.GetColdImages(), 0);
        EXPECT_FALSE(GetRValue(cold) == GetGValue(cold) && GetGValue(cold) == GetBValue(cold)) << "light red";
        EXPECT_EQ(RGB(96, 96, 96), ImageCentre(*bar.GetDisabledImages(), 0));
        EXPECT_EQ(0, bar.GetDisabledMenuImages()->GetCount()) << "no menu images to copy";
    }
}

}  // namespace
