// The Office 2007 look's status bars from a fixture style (FIX_STATUSSTRIP):
// the extended area at a status bar's right end takes "BACK_EXT" (moved left
// by its left corner), the main image stopping at its left edge, by the
// frame's active state; a ribbon status bar standing in the frame's bottom
// border is not extended over it, neither in the bar nor in the frame's
// border strip, and its pane separators reach less far down.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <ios>

#include "CQelPDialog.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPStatusBar.h"
#include "DibCanvas.h"
#include "FixtureLook2007.h"

namespace {

const int kStatusBackSc = 90;   // two frames, a band each
const int kStatusExtSc = 91;    // two frames, a band each; corners of 1
const int kPaneBorderSc = 92;   // one frame
const int kMainBorderSc = 19;   // FIX_FRAME's frame border: two frames of six rows
const int kFrameStatusSc = 20;  // FIX_FRAME's status bar image: two frames of two rows
const COLORREF kSentinelSc = RGB(1, 2, 3);
const UINT kStatusBarIdSc = 0xE801;

// A library frame with a sizing border, destroyed with the object.
class HostFrameSc : public CQelPFrameWnd {
public:
    HostFrameSc() {
        EXPECT_TRUE(CreateEx(0, AfxRegisterWndClass(0), _T("frame"), WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE,
                             CRect(20, 20, 340, 260), NULL, 0));
    }
    ~HostFrameSc() override {
        if (GetSafeHwnd() != NULL) DestroyWindow();
    }

protected:
    void PostNcDestroy() override {}
};

// Status bars of both kinds with an extended area a test sets.
class ExtendedStatusBarSc : public CQelPStatusBar {
public:
    CRect m_rectExt;
    BOOL GetExtendedArea(CRect& rect) const override {
        rect = m_rectExt;
        return !m_rectExt.IsRectEmpty();
    }
};

class ExtendedRibbonStatusBarSc : public CQelPRibbonStatusBar {
public:
    CRect m_rectExt;
    BOOL GetExtendedArea(CRect& rect) const override {
        rect = m_rectExt;
        return !m_rectExt.IsRectEmpty();
    }
};

}  // namespace

class StatusCaption2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    StatusCaption2007() : FixtureStyle2007Test(L"FIX_STATUSSTRIP") {}
};

// The extended area (the last 60 pixels) takes "BACK_EXT" from one pixel
// left of it (its left corner) to the bar's end, the rest "BACK"; both image
// 0 while the frame is active, 1 while it is not. Without an extended area
// "BACK" covers the whole bar. Both kinds of status bar alike.
TEST_F(StatusCaption2007, ExtendedAreaTakesItsOwnImageByTheFramesState) {
    HostFrameSc frame;
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    const int cx = rectClient.Width();
    const CRect rectBar(0, rectClient.bottom - 20, cx, rectClient.bottom);
    ExtendedStatusBarSc statusBar;
    ASSERT_TRUE(statusBar.Create(NULL, WS_CHILD | WS_VISIBLE, rectBar, &frame, kStatusBarIdSc));
    ExtendedRibbonStatusBarSc ribbonStatusBar;
    ASSERT_TRUE(ribbonStatusBar.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_CHILD | WS_VISIBLE, rectBar.left,
                                         rectBar.top, rectBar.Width(), rectBar.Height(), frame.GetSafeHwnd(),
                                         (HMENU)(UINT_PTR)(kStatusBarIdSc + 1)));
    const CRect rectExt(cx - 60, 0, cx, 20);
    struct Case {
        const char* pszName;
        CQelPBaseControlBar* pBar;
        BOOL bExtended;
        BOOL bActive;
    };
    const Case cases[] = {
        {"status bar, no extended area, active", &statusBar, FALSE, TRUE},
        {"status bar, no extended area, inactive", &statusBar, FALSE, FALSE},
        {"status bar, extended, active", &statusBar, TRUE, TRUE},
        {"status bar, extended, inactive", &statusBar, TRUE, FALSE},
        {"ribbon status bar, extended, active", &ribbonStatusBar, TRUE, TRUE},
        {"ribbon status bar, extended, inactive", &ribbonStatusBar, TRUE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        statusBar.m_rectExt = c.bExtended ? rectExt : CRect();
        ribbonStatusBar.m_rectExt = c.bExtended ? rectExt : CRect();
        frame.m_nFlags &= ~WF_STAYACTIVE;
        m_look.OnNcActivate(&frame, c.bActive);
        const int nImage = c.bActive ? 0 : 1;
        DibCanvas canvas(cx, 20, kSentinelSc);
        m_look.OnFillBarBackground(&canvas.cdc(), c.pBar, CRect(0, 0, cx, 20), CRect(0, 0, 0, 0), FALSE);
        EXPECT_EQ(0, canvas.Count(kSentinelSc));
        EXPECT_EQ(nImage, FixtureFrameOf(kStatusBackSc, 1, canvas.Pixel(10, 10)));
        EXPECT_EQ(nImage, FixtureFrameOf(kStatusBackSc, 1, canvas.Pixel(rectExt.left - 2, 10)));
        if (c.bExtended) {
            EXPECT_EQ(nImage, FixtureFrameOf(kStatusExtSc, 1, canvas.Pixel(rectExt.left - 1, 10))) << "left corner";
            EXPECT_EQ(nImage, FixtureFrameOf(kStatusExtSc, 1, canvas.Pixel(rectExt.left + 30, 10)));
            EXPECT_EQ(nImage, FixtureFrameOf(kStatusExtSc, 1, canvas.Pixel(cx - 1, 10)));
        } else {
            EXPECT_EQ(nImage, FixtureFrameOf(kStatusBackSc, 1, canvas.Pixel(cx - 1, 10)));
        }
    }
}

// Below the bar the images reach down over the frame's bottom border, but
// not for a ribbon status bar standing in that border.
TEST_F(StatusCaption2007, RibbonStatusBarInTheBottomBorderIsNotExtendedDownwards) {
    HostFrameSc frame;
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    const int cx = rectClient.Width();
    CQelPRibbonStatusBar statusBar;
    ASSERT_TRUE(statusBar.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_CHILD | WS_VISIBLE, 0, rectClient.bottom - 20,
                                   cx, 20, frame.GetSafeHwnd(), (HMENU)(UINT_PTR)kStatusBarIdSc));
    const int cyBorder = g_QelGlobalUtils.GetWindowBorders(&frame).cy;
    ASSERT_GT(cyBorder, 0);
    frame.m_nFlags &= ~WF_STAYACTIVE;
    m_look.OnNcActivate(&frame, TRUE);
    for (BOOL bBottomFrame : {FALSE, TRUE}) {
        SCOPED_TRACE(bBottomFrame ? "in the bottom border" : "above the bottom border");
        statusBar.SetBottomFrame(bBottomFrame);
        DibCanvas canvas(cx, 20 + cyBorder + 2, kSentinelSc);
        m_look.OnFillBarBackground(&canvas.cdc(), &statusBar, CRect(0, 0, cx, 20), CRect(0, 0, 0, 0), FALSE);
        EXPECT_EQ(0, FixtureFrameOf(kStatusBackSc, 1, canvas.Pixel(cx / 2, 19)));
        if (bBottomFrame) {
            EXPECT_EQ(kSentinelSc, canvas.Pixel(cx / 2, 20));
        } else {
            EXPECT_EQ(0, FixtureFrameOf(kStatusBackSc, 1, canvas.Pixel(cx / 2, 20 + cyBorder - 1)));
            EXPECT_EQ(kSentinelSc, canvas.Pixel(cx / 2, 20 + cyBorder));
        }
    }
}

// The ribbon status bar's pane separator: "PANEBORDER" image 0 from 5 above
// the rectangle to 5 below it, 2 below while the bar stands in the frame's
// bottom border; right-aligned in the rectangle widened by one each side.
TEST_F(StatusCaption2007, RibbonStatusSeparatorReachesLessFarInTheBottomBorder) {
    CQelPRibbonStatusBar statusBar;
    const CRect rectSeparator(10, 5, 14, 25);
    for (BOOL bBottomFrame : {FALSE, TRUE}) {
        SCOPED_TRACE(bBottomFrame ? "in the bottom border" : "above the bottom border");
        statusBar.SetBottomFrame(bBottomFrame);
        DibCanvas canvas(30, 40, kSentinelSc);
        m_look.OnDrawSeparator(&canvas.cdc(), &statusBar, rectSeparator, FALSE);
        const int yEnd = rectSeparator.bottom + (bBottomFrame ? 2 : 5);
        EXPECT_EQ(0, FixtureFrameOf(kPaneBorderSc, 1, canvas.Pixel(13, 0)));
        EXPECT_EQ(0, FixtureFrameOf(kPaneBorderSc, 1, canvas.Pixel(13, yEnd - 1)));
        EXPECT_EQ(kSentinelSc, canvas.Pixel(13, yEnd));
        EXPECT_EQ(0, FixtureFrameOf(kPaneBorderSc, 1, canvas.Pixel(11, 15)));
        EXPECT_EQ(kSentinelSc, canvas.Pixel(10, 15)) << "right-aligned: the image is 4 wide, the place 6";
    }
}

class StatusStripFrame2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    StatusStripFrame2007() : FixtureStyle2007Test(L"FIX_FRAME") {}
};

// The frame's non-client painting (FIX_FRAME): the status bar image covers
// the bottom border and the side borders over the ribbon status bar's height
// above it; while the bar stands in the bottom border the strip is only the
// bar's height above the window's bottom, the frame's border above it.
TEST_F(StatusStripFrame2007, RibbonStatusBarInTheBottomBorderShortensTheStrip) {
    HostFrameSc frame;
    HWND hWnd = frame.GetSafeHwnd();
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    CQelPRibbonStatusBar statusBar;
    ASSERT_TRUE(statusBar.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_CHILD | WS_VISIBLE, 0, rectClient.bottom - 20,
                                   rectClient.Width(), 20, hWnd, (HMENU)(UINT_PTR)kStatusBarIdSc));
    CRect rectWindow, rectStatus;
    ::GetWindowRect(hWnd, &rectWindow);
    statusBar.GetWindowRect(&rectStatus);
    rectStatus.OffsetRect(-rectWindow.TopLeft());
    const int cyBorder = g_QelGlobalUtils.GetWindowBorders(&frame).cy;
    ASSERT_GE(cyBorder, 2);
    frame.m_nFlags &= ~WF_STAYACTIVE;
    m_look.OnNcActivate(&frame, TRUE);
    for (BOOL bBottomFrame : {FALSE, TRUE}) {
        SCOPED_TRACE(bBottomFrame ? "in the bottom border" : "above the bottom border");
        statusBar.SetBottomFrame(bBottomFrame);
        // Paints the windows still owe first, so that none covers the look's.
        ::RedrawWindow(hWnd, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
        CObList none;
        ASSERT_TRUE(m_look.OnNcPaint(&frame, none, CRect(0, 0, 0, 0)));
        DibCanvas canvas(rectWindow.Width(), rectWindow.Height());
        CopyWindowArea(hWnd, canvas);
        // The bar's height above the bottom border, or above the window's bottom.
        const int yStrip = rectWindow.Height() - rectStatus.Height() - (bBottomFrame ? 0 : cyBorder);
        const int xMiddle = rectWindow.Width() / 2;
        EXPECT_EQ(0, FixtureFrameOf(kFrameStatusSc, 2, canvas.Pixel(xMiddle, rectWindow.Height() - 1)))
            << std::hex << canvas.Pixel(xMiddle, rectWindow.Height() - 1);
        EXPECT_EQ(0, FixtureFrameOf(kFrameStatusSc, 2, canvas.Pixel(0, yStrip))) << std::hex << canvas.Pixel(0, yStrip);
        EXPECT_EQ(0, FixtureFrameOf(kMainBorderSc, 6, canvas.Pixel(0, yStrip - 1)))
            << std::hex << canvas.Pixel(0, yStrip - 1);
    }
}

// A pane's separator: the pane border image (4 x 2) at the pane's right
// end, one pixel further right, stretched over the pane's height. None for
// a borderless pane, nor for the stretching pane of a bar with an extended
// area (a stretching pane of a bar without one has its separator).
TEST_F(StatusCaption2007, PaneSeparatorAtTheRightEndStretchedDown) {
    const UINT kStretch = 0x08000000;
    ExtendedStatusBarSc statusBar;
    struct Case {
        const char* pszName;
        UINT nStyle;
        BOOL bExtended;
        BOOL bDrawn;
    };
    const Case cases[] = {
        {"plain pane", 0, FALSE, TRUE},
        {"borderless pane", QelPaneNoBorders, FALSE, FALSE},
        {"stretching pane, extended bar", kStretch, TRUE, FALSE},
        {"stretching pane, plain bar", kStretch, FALSE, TRUE},
        {"plain pane, extended bar", 0, TRUE, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        statusBar.m_rectExt = c.bExtended ? CRect(100, 0, 160, 10) : CRect();
        DibCanvas canvas(24, 10, kSentinelSc);
        m_look.OnDrawStatusBarPaneBorder(&canvas.cdc(), &statusBar, CRect(0, 0, 20, 10), 1, c.nStyle);
        if (!c.bDrawn) {
            EXPECT_EQ(240, canvas.Count(kSentinelSc));
            continue;
        }
        // Columns 17-20, all rows: the image (one band).
        EXPECT_EQ(200, canvas.Count(kSentinelSc));
        for (int x = 17; x <= 20; x++)
            for (int y = 0; y < 10; y++) EXPECT_EQ(0, FixtureRowOf(kPaneBorderSc, canvas.Pixel(x, y))) << x << "," << y;
        EXPECT_EQ(kSentinelSc, canvas.Pixel(16, 5));
        EXPECT_EQ(kSentinelSc, canvas.Pixel(21, 5));
    }
}

// The size grip: the size box image (4 x 2) in the bottom right corner, the
// rest left alone; a dialog drawn through the look takes the same grip,
// other dialogs (and other windows) the 2003 look's.
TEST_F(StatusCaption2007, SizeBoxInTheCornerAndForThemedDialogsOnly) {
    DibCanvas canvas(12, 10, kSentinelSc);
    m_look.OnDrawStatusBarSizeBox(&canvas.cdc(), NULL, CRect(0, 0, 12, 10));
    EXPECT_EQ(120 - 8, canvas.Count(kSentinelSc));
    for (int x = 8; x < 12; x++)
        for (int y = 8; y < 10; y++) EXPECT_EQ(0, FixtureRowOf(kPaneBorderSc, canvas.Pixel(x, y))) << x << "," << y;

    CQelPDialog themed, plain;
    themed.EnableThemedDrawing(TRUE);
    ASSERT_TRUE(themed.IsThemedDrawingEnabled());
    ASSERT_FALSE(plain.IsThemedDrawingEnabled());
    DibCanvas grip(12, 10, kSentinelSc);
    m_look.OnDrawDialogSizeBox(&grip.cdc(), &themed, CRect(0, 0, 12, 10));
    EXPECT_TRUE(grip.SameColors(canvas));
    for (CWnd* pWnd : {static_cast<CWnd*>(&plain), static_cast<CWnd*>(NULL)}) {
        DibCanvas own(12, 10, kSentinelSc), inherited(12, 10, kSentinelSc);
        m_look.OnDrawDialogSizeBox(&own.cdc(), pWnd, CRect(0, 0, 12, 10));
        m_look.CQelPVisualManager2003::OnDrawStatusBarSizeBox(&inherited.cdc(), NULL, CRect(0, 0, 12, 10));
        EXPECT_TRUE(own.SameColors(inherited));
        EXPECT_EQ(-1, FixtureRowOf(kPaneBorderSc, own.Pixel(11, 9)));
    }
}
