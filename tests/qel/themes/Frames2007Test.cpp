// The Office 2007 look's frames: window regions by the kind of window, the
// non-client active state, the non-client painting of real windows (caption,
// border and status bar strip, active and inactive, dialogs without their
// border image, maximized and minimized frames, the title split into document
// and title), the title text's placement and colours, the caption image rule
// for low captions, the caption buttons, their size and the command each is
// drawn with by the window's state, and the 2003 look's painting outside the
// bitmap look.
#include <afxwin.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPControlRendererInfo.h"
#include "CQelPDialog.h"
#include "CQelPFrameCaptionButton.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPStatusBar.h"
#include "CaptionedFrame.h"
#include "DialogTemplate.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "TestRibbonBar.h"
#include "TestWindow.h"

namespace {

// The fixture images of FIX_FRAME and FIX_MAINWND, by their number in the
// colour rule.
const int kAppCaption = 18;      // six frames of two rows
const int kMainBorder = 19;      // two frames of six rows
const int kStatusBack = 20;      // two frames of two rows
const int kMDIChildBorder = 21;  // two frames of six rows
const int kSysBtnClose = 2;      // four glyph rows of two rows
const int kSysBtnBack = 4;       // two frames of six rows
const int kSysBtnCloseBack = 5;

// The leftmost column that holds a pixel of the colour in the rectangle, or -1.
int LeftmostOf(const DibCanvas& canvas, COLORREF clr, const CRect& rect) {
    for (int x = rect.left; x < rect.right; x++)
        for (int y = rect.top; y < rect.bottom; y++)
            if (canvas.Pixel(x, y) == clr) return x;
    return -1;
}

// The rightmost such column, or -1.
int RightmostOf(const DibCanvas& canvas, COLORREF clr, const CRect& rect) {
    for (int x = rect.right - 1; x >= rect.left; x--)
        for (int y = rect.top; y < rect.bottom; y++)
            if (canvas.Pixel(x, y) == clr) return x;
    return -1;
}

}  // namespace

// The fixture look with the window being painted settable.
class CFrameLook2007 : public CFixtureLook2007 {
public:
    void SetPaintedWindow(CWnd* pWnd) { m_pNcPaintWnd = pWnd; }
};

class Frames2007 : public FixtureStyle2007Test<CFrameLook2007> {
protected:
    Frames2007() : FixtureStyle2007Test(L"FIX_FRAME") {}
};

// A frame's region: round corners of 9 (CreateRoundRectRgn over cx + 1 by
// cy + 1, all four corners for a frame); a zoomed frame has none.
TEST_F(Frames2007, FrameRegionHasRoundCornersAndAZoomedFrameNone) {
    CaptionedFrame<CQelPFrameWnd> frame;
    HWND hWnd = frame.GetSafeHwnd();
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    const int cx = rect.Width(), cy = rect.Height();

    // The round rectangle over cx + 1 by cy + 1 covers the window to its
    // last pixel but at the corners: each corner is cut along a circle of 9.
    ASSERT_TRUE(m_look.OnSetWindowRegion(&frame, cx, cy));
    HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(ERROR, ::GetWindowRgn(hWnd, hRgn));
    const POINT cornersOut[] = {{0, 0}, {cx - 1, 0}, {0, cy - 1}, {cx - 1, cy - 1}};
    for (const POINT& pt : cornersOut) EXPECT_FALSE(::PtInRegion(hRgn, pt.x, pt.y)) << pt.x << ", " << pt.y;
    const POINT inside[] = {{4, 0}, {0, 4}, {cx / 2, 0}, {cx / 2, cy - 1}, {cx - 1, cy / 2}, {2, 2}};
    for (const POINT& pt : inside) EXPECT_TRUE(::PtInRegion(hRgn, pt.x, pt.y)) << pt.x << ", " << pt.y;

    // Zoomed (the style the zoom test reads): the region is removed.
    ::SetWindowLong(hWnd, GWL_STYLE, ::GetWindowLong(hWnd, GWL_STYLE) | WS_MAXIMIZE);
    ASSERT_TRUE(::IsZoomed(hWnd));
    EXPECT_TRUE(m_look.OnSetWindowRegion(&frame, cx, cy));
    EXPECT_EQ(ERROR, ::GetWindowRgn(hWnd, hRgn)) << "no window region";
    ::SetWindowLong(hWnd, GWL_STYLE, ::GetWindowLong(hWnd, GWL_STYLE) & ~WS_MAXIMIZE);
    EXPECT_TRUE(m_look.OnSetWindowRegion(&frame, cx, cy));
    EXPECT_NE(ERROR, ::GetWindowRgn(hWnd, hRgn)) << "restored: the round region again";
    ::DeleteObject(hRgn);
}

// A library dialog: with a caption only its top corners are round; without
// one the region is the rectangle (0, 0, cx + 1, cy + 1).
TEST_F(Frames2007, DialogRegionByCaption) {
    struct Case {
        DWORD dwStyle;
        BOOL bRound;
        const char* pszName;
    };
    const Case cases[] = {{WS_POPUP | WS_CAPTION | WS_SYSMENU, TRUE, "with a caption"},
                          {WS_POPUP | WS_BORDER, FALSE, "without a caption"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        DialogTemplate tmpl(L"Dialog", 120, 80, c.dwStyle);
        CQelPDialog dlg;
        ASSERT_TRUE(dlg.CreateIndirect(tmpl.get(), NULL));
        CRect rect;
        dlg.GetWindowRect(&rect);
        const int cx = rect.Width(), cy = rect.Height();
        // Asked for one pixel less each way, so that the window keeps the
        // whole rectangle (0, 0, cx + 1, cy + 1) of what was asked.
        ASSERT_TRUE(m_look.OnSetWindowRegion(&dlg, cx - 1, cy - 1));
        HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(ERROR, ::GetWindowRgn(dlg.GetSafeHwnd(), hRgn));
        if (!c.bRound) {
            HRGN hExpected = ::CreateRectRgn(0, 0, cx, cy);
            EXPECT_TRUE(::EqualRgn(hRgn, hExpected));
            ::DeleteObject(hExpected);
        }
        EXPECT_EQ(!c.bRound, ::PtInRegion(hRgn, 0, 0) != FALSE) << "top left corner";
        EXPECT_EQ(!c.bRound, ::PtInRegion(hRgn, cx - 2, 0) != FALSE) << "top right corner";
        EXPECT_TRUE(::PtInRegion(hRgn, 0, cy - 2)) << "bottom corners stay square";
        EXPECT_TRUE(::PtInRegion(hRgn, cx - 3, cy - 2));
        ::DeleteObject(hRgn);
        dlg.DestroyWindow();
    }
}

// The region by the kind of window: a popup menu has four round corners of
// 3, an MDI child only its top corners round (the round rectangle of 9 joined
// with the rectangle (0, 9, cx, cy)); a ribbon bar gets none and the answer
// FALSE, as does any window while no style is loaded.
TEST_F(Frames2007, RegionByKindOfWindow) {
    const int cx = 120, cy = 80;
    TestWindow window;
    HWND hWnd = window.Hwnd();
    HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);

    struct Case {
        const char* pszName;
        CWnd* pWnd;
        HRGN hExpected;  // NULL: no region, answer FALSE
    };
    CQelPPopupMenu menu;
    CMDIChildWnd child;
    CQelPRibbonBar ribbon;
    HRGN hMdi = ::CreateRoundRectRgn(0, 0, cx + 1, cy + 1, 9, 9);
    HRGN hMdiBottom = ::CreateRectRgn(0, 9, cx, cy);
    ::CombineRgn(hMdi, hMdi, hMdiBottom, RGN_OR);
    ::DeleteObject(hMdiBottom);
    const Case cases[] = {{"popup menu", &menu, ::CreateRoundRectRgn(0, 0, cx + 1, cy + 1, 3, 3)},
                          {"MDI child", &child, hMdi},
                          {"ribbon bar", &ribbon, NULL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ::SetWindowRgn(hWnd, NULL, FALSE);
        ASSERT_TRUE(c.pWnd->Attach(hWnd));
        EXPECT_EQ(c.hExpected != NULL, m_look.OnSetWindowRegion(c.pWnd, cx, cy) != FALSE);
        c.pWnd->Detach();
        if (c.hExpected == NULL) {
            EXPECT_EQ(ERROR, ::GetWindowRgn(hWnd, hRgn)) << "no window region";
            continue;
        }
        ASSERT_NE(ERROR, ::GetWindowRgn(hWnd, hRgn));
        EXPECT_TRUE(::EqualRgn(hRgn, c.hExpected));
        ::DeleteObject(c.hExpected);
    }

    // No style loaded: FALSE and no region, whatever the window.
    ::SetWindowRgn(hWnd, NULL, FALSE);
    CFrameLook2007 bare;
    EXPECT_FALSE(bare.OnSetWindowRegion(window.Wnd(), cx, cy));
    EXPECT_EQ(ERROR, ::GetWindowRgn(hWnd, hRgn));
    ::DeleteObject(hRgn);
}

// The non-client active state: a disabled frame is never active, an enabled
// one flagged to stay active always is; composition off, the look always acts.
TEST_F(Frames2007, NonClientActiveState) {
    CaptionedFrame<CQelPFrameWnd> frame;
    // The active frame window keeps itself active; this one is not.
    frame.m_nFlags &= ~WF_STAYACTIVE;
    EXPECT_FALSE(m_look.OnNcActivate(NULL, TRUE));
    EXPECT_TRUE(m_look.OnNcActivate(&frame, FALSE));
    EXPECT_FALSE(m_look.GetNcActiveState(&frame));

    frame.m_nFlags |= WF_STAYACTIVE;
    EXPECT_TRUE(m_look.OnNcActivate(&frame, FALSE));
    EXPECT_TRUE(m_look.GetNcActiveState(&frame)) << "WF_STAYACTIVE keeps it active";
    frame.m_nFlags &= ~WF_STAYACTIVE;

    frame.EnableWindow(FALSE);
    EXPECT_TRUE(m_look.OnNcActivate(&frame, TRUE));
    EXPECT_FALSE(m_look.GetNcActiveState(&frame)) << "disabled: inactive";
    m_look.OnActivateApp(&frame, TRUE);
    EXPECT_FALSE(m_look.GetNcActiveState(&frame));
    frame.EnableWindow(TRUE);
    m_look.OnActivateApp(&frame, TRUE);
    EXPECT_TRUE(m_look.GetNcActiveState(&frame));
}

// A frame with a status bar painted by its window DC: the caption from
// application caption image 0 (1 inactive), the border from frame border
// image 0 (1), and the strip beside the status bar from the status bar
// background image 0 (1).
TEST_F(Frames2007, FrameCaptionBorderAndStatusStripActiveAndInactive) {
    CaptionedFrame<CQelPFrameWnd> frame;
    HWND hWnd = frame.GetSafeHwnd();
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    CQelPStatusBar statusBar;
    ASSERT_TRUE(statusBar.Create(NULL, WS_CHILD | WS_VISIBLE,
                                 CRect(0, rectClient.bottom - 20, rectClient.right, rectClient.bottom), &frame,
                                 0xE801));
    CRect rectWindow, rectStatus;
    ::GetWindowRect(hWnd, &rectWindow);
    statusBar.GetWindowRect(&rectStatus);
    rectStatus.OffsetRect(-rectWindow.TopLeft());
    const int cx = rectWindow.Width(), cy = rectWindow.Height();
    const CSize sizeBorder = g_QelGlobalUtils.GetWindowBorders(&frame);
    ASSERT_GE(sizeBorder.cx, 2);

    struct Case {
        BOOL bActive;
        int nFrame;
    };
    for (const Case& c : {Case{TRUE, 0}, Case{FALSE, 1}}) {
        SCOPED_TRACE(c.bActive ? "active" : "inactive");
        frame.m_nFlags &= ~WF_STAYACTIVE;
        m_look.OnNcActivate(&frame, c.bActive);
        ASSERT_EQ(c.bActive, m_look.GetNcActiveState(&frame));
        CObList none;
        ASSERT_TRUE(m_look.OnNcPaint(&frame, none, CRect(0, 0, 0, 0)));
        DibCanvas canvas(cx, cy);
        CopyWindowArea(hWnd, canvas);
        // The caption's top half shows the image's first row.
        EXPECT_EQ(2 * c.nFrame, FixtureRowOf(kAppCaption, canvas.Pixel(cx / 2, 2)));
        const int yBorder = (rectStatus.top - 10 + sizeBorder.cy * 4) / 2;
        EXPECT_EQ(c.nFrame, FixtureFrameOf(kMainBorder, 6, canvas.Pixel(0, yBorder))) << "left border";
        EXPECT_EQ(c.nFrame, FixtureFrameOf(kMainBorder, 6, canvas.Pixel(cx - 1, yBorder))) << "right border";
        EXPECT_EQ(c.nFrame, FixtureFrameOf(kStatusBack, 2, canvas.Pixel(0, rectStatus.top + 2))) << "status strip";
        EXPECT_EQ(c.nFrame, FixtureFrameOf(kStatusBack, 2, canvas.Pixel(cx / 2, cy - 1))) << "bottom strip";
    }
}

// A frame whose ribbon bar replaces its caption: the caption band over the
// top border (the ribbon's caption height is 0 here) from the caption border
// image ("CAPTION"/"BORDER" of FIX_MAINWND), image 0 active and 1 inactive;
// no caption of its own below it.
TEST_F(Frames2007, RibbonCaptionBandInPlaceOfTheCaption) {
    const int kCaptionBorder = 1;  // FIX_MAINWND: two frames of six rows
    CFrameLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_MAINWND"));
    CaptionedFrame<CQelPFrameWnd> frame;
    HWND hWnd = frame.GetSafeHwnd();
    TestRibbonBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, CRect(0, 0, 200, 60)));
    bar.SetReplaceFrameCaption(TRUE);
    CQelPFrameImpl* pImpl = CQelPFrameImpl::FromFrame(&frame);
    ASSERT_NE(nullptr, pImpl);
    pImpl->m_pRibbonBar = &bar;
    CRect rectWindow;
    ::GetWindowRect(hWnd, &rectWindow);
    const CSize sizeBorder = g_QelGlobalUtils.GetWindowBorders(&frame);
    ASSERT_GE(sizeBorder.cy, 2);
    for (BOOL bActive : {TRUE, FALSE}) {
        SCOPED_TRACE(bActive ? "active" : "inactive");
        frame.m_nFlags &= ~WF_STAYACTIVE;
        look.OnNcActivate(&frame, bActive);
        CObList none;
        ASSERT_TRUE(look.OnNcPaint(&frame, none, CRect(0, 0, 0, 0)));
        DibCanvas canvas(rectWindow.Width(), rectWindow.Height());
        CopyWindowArea(hWnd, canvas);
        EXPECT_EQ(bActive ? 0 : 1, FixtureFrameOf(kCaptionBorder, 6, canvas.Pixel(rectWindow.Width() / 2, 0)));
        EXPECT_EQ(-1, FixtureRowOf(kCaptionBorder, canvas.Pixel(rectWindow.Width() / 2, sizeBorder.cy + 4)))
            << "no caption below the band";
    }
    pImpl->m_pRibbonBar = NULL;
    bar.DestroyWindow();
}

// A maximized frame gets its caption (image 1 while inactive) and no border:
// the border keeps what was painted before (here the active border); a
// minimized frame's caption covers the whole window but its bottom row,
// which the frame border takes.
TEST_F(Frames2007, MaximizedAndMinimizedFrames) {
    CaptionedFrame<CQelPFrameWnd> frame;
    HWND hWnd = frame.GetSafeHwnd();
    CRect rectWindow;
    ::GetWindowRect(hWnd, &rectWindow);
    const int cx = rectWindow.Width(), cy = rectWindow.Height();
    const CSize sizeBorder = g_QelGlobalUtils.GetWindowBorders(&frame);
    ASSERT_GE(sizeBorder.cx, 2);
    const int yBorder = cy * 2 / 3;
    frame.m_nFlags &= ~WF_STAYACTIVE;
    CObList none;

    m_look.OnNcActivate(&frame, TRUE);
    ASSERT_TRUE(m_look.OnNcPaint(&frame, none, CRect(0, 0, 0, 0)));
    DibCanvas before(cx, cy);
    CopyWindowArea(hWnd, before);
    ASSERT_EQ(0, FixtureFrameOf(kMainBorder, 6, before.Pixel(0, yBorder)));

    const LONG lStyle = ::GetWindowLong(hWnd, GWL_STYLE);
    ::SetWindowLong(hWnd, GWL_STYLE, lStyle | WS_MAXIMIZE);
    m_look.OnNcActivate(&frame, FALSE);
    ASSERT_FALSE(m_look.GetNcActiveState(&frame));
    EXPECT_TRUE(m_look.OnNcPaint(&frame, none, CRect(0, 0, 0, 0)));
    DibCanvas maximized(cx, cy);
    CopyWindowArea(hWnd, maximized);
    EXPECT_EQ(2, FixtureRowOf(kAppCaption, maximized.Pixel(cx / 2, 2))) << "inactive caption";
    for (const CPoint& pt : {CPoint(0, yBorder), CPoint(cx - 1, yBorder), CPoint(cx / 2, cy - 1)})
        EXPECT_NE(1, FixtureFrameOf(kMainBorder, 6, maximized.Pixel(pt.x, pt.y))) << "no border at " << pt.x;

    ::SetWindowLong(hWnd, GWL_STYLE, (lStyle & ~WS_MAXIMIZE) | WS_MINIMIZE);
    EXPECT_TRUE(m_look.OnNcPaint(&frame, none, CRect(0, 0, 0, 0)));
    DibCanvas minimized(cx, cy);
    CopyWindowArea(hWnd, minimized);
    EXPECT_EQ(3, FixtureRowOf(kAppCaption, minimized.Pixel(cx / 2, cy - 2))) << "the caption's lower half";
    EXPECT_EQ(1, FixtureFrameOf(kMainBorder, 6, minimized.Pixel(cx / 2, cy - 1))) << "the bottom row";
    ::SetWindowLong(hWnd, GWL_STYLE, lStyle);
}

// A dialog whose style has no dialog border image: inside a one-pixel edge
// (left, right, bottom) its border is the dialog background, the edge is the
// MDI child border (image 1 while inactive), and neither the frame border nor
// a status bar strip is drawn.
TEST_F(Frames2007, DialogBorderWithoutItsImage) {
    DialogTemplate tmpl(L"Dialog", 120, 80, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE);
    CQelPDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(tmpl.get(), NULL));
    HWND hWnd = dlg.GetSafeHwnd();
    CRect rectWindow;
    ::GetWindowRect(hWnd, &rectWindow);
    const int cx = rectWindow.Width(), cy = rectWindow.Height();
    const CSize sizeBorder = g_QelGlobalUtils.GetWindowBorders(&dlg);
    ASSERT_GE(sizeBorder.cx, 3);
    LOGBRUSH lb = {};
    CBrush* pBrush = m_look.GetDlgBackBrush(&dlg);
    ASSERT_NE(nullptr, pBrush);
    ASSERT_NE(0, pBrush->GetLogBrush(&lb));
    for (BOOL bActive : {TRUE, FALSE}) {
        SCOPED_TRACE(bActive ? "active" : "inactive");
        dlg.m_nFlags &= ~WF_STAYACTIVE;
        m_look.OnNcActivate(&dlg, bActive);
        CObList none;
        ASSERT_TRUE(m_look.OnNcPaint(&dlg, none, CRect(0, 0, 0, 0)));
        DibCanvas canvas(cx, cy);
        CopyWindowArea(hWnd, canvas);
        const int nFrame = bActive ? 0 : 1;
        EXPECT_EQ(nFrame, FixtureFrameOf(kMDIChildBorder, 6, canvas.Pixel(0, cy / 2))) << "left edge";
        EXPECT_EQ(nFrame, FixtureFrameOf(kMDIChildBorder, 6, canvas.Pixel(cx - 1, cy / 2))) << "right edge";
        EXPECT_EQ(nFrame, FixtureFrameOf(kMDIChildBorder, 6, canvas.Pixel(cx / 2, cy - 1))) << "bottom edge";
        EXPECT_EQ(lb.lbColor, canvas.Pixel(1, cy / 2)) << "inside the left edge";
        EXPECT_EQ(lb.lbColor, canvas.Pixel(cx / 2, cy - 2)) << "inside the bottom edge";
        for (int x : {0, 1, cx / 2})
            for (int y : {cy / 2, cy - 1, cy - 2}) {
                EXPECT_EQ(-1, FixtureRowOf(kMainBorder, canvas.Pixel(x, y))) << x << ", " << y;
                EXPECT_EQ(-1, FixtureRowOf(kStatusBack, canvas.Pixel(x, y))) << x << ", " << y;
            }
    }
    dlg.DestroyWindow();
}

// "Doc - Title" of a frame that adds its document with the document first:
// the document in the document colour, left of the separator and title in
// the title colour; without FWS_PREFIXTITLE the title comes first.
TEST_F(Frames2007, FrameTitleSplitsIntoDocumentAndTitleColours) {
    const COLORREF kDocument = RGB(250, 10, 20), kTitle = RGB(20, 10, 250);
    struct Case {
        DWORD dwStyle;
        const wchar_t* pszText;
        BOOL bDocumentFirst;
    };
    const Case cases[] = {{FWS_ADDTOTITLE | FWS_PREFIXTITLE, L"Docname - Title", TRUE},
                          {FWS_ADDTOTITLE, L"Title - Docname", FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bDocumentFirst ? "document first" : "title first");
        CaptionedFrame<CQelPFrameWnd> frame;
        frame.ModifyStyle(FWS_ADDTOTITLE | FWS_PREFIXTITLE, c.dwStyle);
        frame.SetTitle(L"Title");
        frame.SetWindowText(c.pszText);
        HWND hWnd = frame.GetSafeHwnd();
        CRect rectWindow;
        ::GetWindowRect(hWnd, &rectWindow);
        CObList none;
        ASSERT_TRUE(m_look.OnNcPaint(&frame, none, CRect(0, 0, 0, 0)));
        DibCanvas canvas(rectWindow.Width(), rectWindow.Height());
        CopyWindowArea(hWnd, canvas);
        // Right of the icon, over the caption.
        const CRect rectCaption(::GetSystemMetrics(SM_CXSMICON) + 12, 0, rectWindow.Width(),
                                ::GetSystemMetrics(SM_CYCAPTION) + 8);
        const int xDocLeft = LeftmostOf(canvas, kDocument, rectCaption);
        const int xTitleLeft = LeftmostOf(canvas, kTitle, rectCaption);
        ASSERT_GE(xDocLeft, 0) << "document colour drawn";
        ASSERT_GE(xTitleLeft, 0) << "title colour drawn";
        if (c.bDocumentFirst)
            EXPECT_LT(RightmostOf(canvas, kDocument, rectCaption), xTitleLeft);
        else
            EXPECT_LT(RightmostOf(canvas, kTitle, rectCaption), xDocLeft);
    }
}

// The application caption image drawn over a caption (a renderer of a
// one-row bottom border here): a maximized window's caption shows the image
// without that border, its whole height the image's inside; a normal one ends
// in the border's row.
TEST_F(Frames2007, MaximizedCaptionWithoutItsBottomBorder) {
    CQelPControlRenderer& renderer = m_look.m_ctrlMainBorderCaptionApp;
    renderer.SetMargins(CRect(0, 0, 0, 1), CRect(0, 0, 0, 1));
    const_cast<CQelPControlRendererInfo&>(renderer.GetParams()).m_rectInter.SetRect(0, 0, 8, 1);
    const int cyCaption = ::GetSystemMetrics(SM_CYCAPTION) + 8;
    for (BOOL bMaximized : {FALSE, TRUE}) {
        SCOPED_TRACE(bMaximized);
        const DWORD dwStyle = WS_OVERLAPPEDWINDOW | (bMaximized ? WS_MAXIMIZE : 0);
        DibCanvas canvas(200, cyCaption, RGB(1, 2, 3));
        CObList none;
        m_look.OnDrawNcCaption(&canvas.cdc(), CRect(0, 0, 200, cyCaption), dwStyle, 0, L"", L"", NULL, FALSE, TRUE,
                               FALSE, none);
        EXPECT_EQ(0, FixtureRowOf(kAppCaption, canvas.Pixel(100, 0)));
        EXPECT_EQ(0, FixtureRowOf(kAppCaption, canvas.Pixel(100, cyCaption / 2)));
        EXPECT_EQ(bMaximized ? 0 : 1, FixtureRowOf(kAppCaption, canvas.Pixel(100, cyCaption - 1)));
    }
}

// A caption lower than the system caption: images 2 and 3 with at least three
// images; for a dialog with more than four images, 4 and 5.
TEST_F(Frames2007, LowCaptionImages) {
    const int nSmallCaption = ::GetSystemMetrics(SM_CYSMCAPTION);
    const DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_THICKFRAME;
    const CSize sizeBorder(::GetSystemMetrics(SM_CXSIZEFRAME), ::GetSystemMetrics(SM_CYSIZEFRAME));
    DialogTemplate tmpl(L"Dialog", 120, 80);
    CQelPDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(tmpl.get(), NULL));
    struct Case {
        int nHeight;
        BOOL bActive;
        CWnd* pPainted;
        int nImage;
    };
    const int nLow = sizeBorder.cy + nSmallCaption - 4, nHigh = sizeBorder.cy + nSmallCaption + 2;
    const Case cases[] = {{nHigh, TRUE, NULL, 0}, {nHigh, FALSE, NULL, 1}, {nLow, TRUE, NULL, 2},
                          {nLow, FALSE, NULL, 3}, {nLow, TRUE, &dlg, 4},   {nLow, FALSE, &dlg, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "height " << c.nHeight << " image " << c.nImage);
        DibCanvas canvas(200, c.nHeight, RGB(1, 2, 3));
        CObList none;
        m_look.SetPaintedWindow(c.pPainted);
        m_look.OnDrawNcCaption(&canvas.cdc(), CRect(0, 0, 200, c.nHeight), dwStyle, WS_EX_TOOLWINDOW, L"", L"", NULL,
                               FALSE, c.bActive, FALSE, none);
        m_look.SetPaintedWindow(NULL);
        // The dialog variant draws only the frame (one pixel) and fills the rest.
        EXPECT_EQ(2 * c.nImage, FixtureRowOf(kAppCaption, canvas.Pixel(100, 0)));
    }
    dlg.DestroyWindow();
}

// Caption buttons: the background only when pressed (image 1) or highlighted
// (image 0), the close button's own; glyph rows 1 highlighted, 2 pressed, 3
// inactive or disabled, else 0; a button smaller than the normal glyph takes
// the small set.
TEST_F(Frames2007, CaptionSystemButtonsByState) {
    CFrameLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_MAINWND"));
    struct Case {
        int nState;
        BOOL bActive, bEnabled;
        int nBackFrame;  // -1: none
        int nGlyphRow;
    };
    const Case cases[] = {{0, TRUE, TRUE, -1, 0},
                          {2, TRUE, TRUE, 0, 1},
                          {1, TRUE, TRUE, 1, 2},
                          {0, FALSE, TRUE, -1, 3},
                          {0, TRUE, FALSE, -1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "state " << c.nState << " active " << c.bActive);
        DibCanvas canvas(30, 22, RGB(1, 2, 3));
        look.DrawCaptionSystemButton(&canvas.cdc(), CRect(0, 0, 30, 22), SC_CLOSE, c.nState, FALSE, c.bActive, FALSE,
                                     c.bEnabled);
        // The glyph (4 x 2) is centred; the background shows at the corner.
        EXPECT_EQ(2 * c.nGlyphRow, FixtureRowOf(kSysBtnClose, canvas.Pixel(15, 10)));
        if (c.nBackFrame < 0)
            EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(3, 3));
        else
            EXPECT_EQ(c.nBackFrame, FixtureFrameOf(kSysBtnCloseBack, 6, canvas.Pixel(3, 3)));
    }

    // Another button than close takes the plain background.
    DibCanvas canvasMin(30, 22, RGB(1, 2, 3));
    look.DrawCaptionSystemButton(&canvasMin.cdc(), CRect(0, 0, 30, 22), SC_MINIMIZE, 2, FALSE, TRUE, FALSE, TRUE);
    EXPECT_EQ(0, FixtureFrameOf(kSysBtnBack, 6, canvasMin.Pixel(3, 3)));

    // 5 x 3 less the corners (1 each) is narrower than the 4 x 2 glyph: the
    // small set, which this style gives no glyphs, so none is drawn (the
    // normal one would show, cut, at the centre).
    DibCanvas canvasSmall(5, 3, RGB(1, 2, 3));
    EXPECT_FALSE(
        look.DrawCaptionSystemButton(&canvasSmall.cdc(), CRect(0, 0, 5, 3), SC_CLOSE, 0, FALSE, TRUE, FALSE, TRUE));
    EXPECT_EQ(0, canvasSmall.CountOther(RGB(1, 2, 3)));
    DibCanvas canvasFits(6, 4, RGB(1, 2, 3));
    EXPECT_TRUE(
        look.DrawCaptionSystemButton(&canvasFits.cdc(), CRect(0, 0, 6, 4), SC_CLOSE, 0, FALSE, TRUE, FALSE, TRUE));
    EXPECT_EQ(0, FixtureRowOf(kSysBtnClose, canvasFits.Pixel(2, 1)));
}

// The caption button size: the style's "ConstSize" of the normal and small
// sets (FIX_MAINWND: 30 x 22 and 20 x 16), grown by the DPI scale; a style
// that gives none keeps the system's caption button sizes.
TEST_F(Frames2007, CaptionButtonSizeFromTheStyle) {
    CFrameLook2007 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_MAINWND"));
    EXPECT_EQ(CSize(30, 22), look.GetNcButtonSize(FALSE));
    EXPECT_EQ(CSize(20, 16), look.GetNcButtonSize(TRUE));
    {
        DisplayRecordScope display;
        display.SetDpiScale(1.5);
        EXPECT_EQ(CSize(45, 33), look.GetNcButtonSize(FALSE));
        EXPECT_EQ(CSize(30, 24), look.GetNcButtonSize(TRUE));
    }
    EXPECT_EQ(CSize(::GetSystemMetrics(SM_CXSIZE), ::GetSystemMetrics(SM_CYSIZE)), m_look.GetNcButtonSize(FALSE));
    EXPECT_EQ(CSize(::GetSystemMetrics(SM_CXSMSIZE), ::GetSystemMetrics(SM_CYSMSIZE)), m_look.GetNcButtonSize(TRUE));
}

// The title text: a title alone is centred when asked; title and document
// are measured together, centred as one and the rectangle ends where they
// end; right to left the first part keeps the right end. Each part in its
// colour (the title's, the document's; inactive ones while inactive, or the
// colour given for both); nothing for empty texts; the DC's text colour and
// background mode are put back.
TEST_F(Frames2007, CaptionTitleTextPlacementAndColours) {
    const COLORREF kTitle = RGB(20, 10, 250), kDocument = RGB(250, 10, 20);
    const COLORREF kTitleInactive = RGB(0, 0, 128), kDocumentInactive = RGB(128, 0, 0);
    const COLORREF kGiven = RGB(9, 200, 9), kBack = RGB(255, 255, 255);
    const int cx = 400;
    const CRect rectAll(0, 0, cx, 24);
    const CString strTitle(L"HHHH - Title"), strDoc(L"Docname");

    DibCanvas measure(cx, 24, kBack);
    CFont* pOldFont = measure.cdc().SelectObject(&g_QelGlobalData.fontBold);
    const int cxTitle = measure.cdc().GetTextExtent(strTitle).cx;
    const int cxDoc = measure.cdc().GetTextExtent(strDoc).cx;
    measure.cdc().SelectObject(pOldFont);
    ASSERT_LT(cxTitle + cxDoc + 40, cx);

    struct Case {
        const char* pszName;
        bool bWithDocument;
        BOOL bPrefix, bActive, bRTL, bCentred;
        COLORREF clrGiven;
        // The expected spans of the first and second colour (left edges).
        int xFirst, xSecond;
        COLORREF clrFirst, clrSecond;
    };
    const int xCentredPair = (cx - cxTitle - cxDoc) / 2;
    const Case cases[] = {
        {"title alone", false, FALSE, TRUE, FALSE, FALSE, QelNoColor, 0, -1, kTitle, 0},
        {"title alone, centred", false, FALSE, TRUE, FALSE, TRUE, QelNoColor, (cx - cxTitle) / 2, -1, kTitle, 0},
        {"title alone, inactive", false, FALSE, FALSE, FALSE, FALSE, QelNoColor, 0, -1, kTitleInactive, 0},
        {"title first", true, FALSE, TRUE, FALSE, FALSE, QelNoColor, 0, cxTitle, kTitle, kDocument},
        {"document first, centred", true, TRUE, TRUE, FALSE, TRUE, QelNoColor, xCentredPair, xCentredPair + cxDoc,
         kDocument, kTitle},
        {"document first, inactive", true, TRUE, FALSE, FALSE, FALSE, QelNoColor, 0, cxDoc, kDocumentInactive,
         kTitleInactive},
        {"right to left, document first", true, TRUE, TRUE, TRUE, FALSE, QelNoColor, cxTitle, 0, kDocument, kTitle},
        {"colour given", true, FALSE, TRUE, FALSE, FALSE, kGiven, 0, cxTitle, kGiven, kGiven},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        DibCanvas canvas(cx, 24, kBack);
        CDC& dc = canvas.cdc();
        pOldFont = dc.SelectObject(&g_QelGlobalData.fontBold);
        dc.SetTextColor(RGB(1, 2, 3));
        dc.SetBkMode(OPAQUE);
        CRect rectText = rectAll;
        m_look.DrawCaptionTitleText(&dc, rectText, strTitle, c.bWithDocument ? strDoc : CString(), c.bPrefix, c.bActive,
                                    c.bRTL, c.bCentred, FALSE, 0, c.clrGiven);
        EXPECT_EQ(RGB(1, 2, 3), dc.GetTextColor());
        EXPECT_EQ(OPAQUE, dc.GetBkMode());
        dc.SelectObject(pOldFont);

        const int cxFirst = c.bWithDocument && c.bPrefix ? cxDoc : cxTitle;
        const int cxSecond = c.bWithDocument ? (c.bPrefix ? cxTitle : cxDoc) : 0;
        if (c.bWithDocument && c.clrFirst == c.clrSecond) {
            EXPECT_NEAR(0, LeftmostOf(canvas, c.clrFirst, rectAll), 3);
            EXPECT_LE(RightmostOf(canvas, c.clrFirst, rectAll), cxFirst + cxSecond);
            for (COLORREF clr : {kTitle, kDocument}) EXPECT_EQ(0, canvas.Count(clr));
        } else {
            const int xLeft = LeftmostOf(canvas, c.clrFirst, rectAll);
            ASSERT_GE(xLeft, 0) << "first part drawn";
            EXPECT_NEAR(c.xFirst, xLeft, 3);
            EXPECT_LE(RightmostOf(canvas, c.clrFirst, rectAll), c.xFirst + cxFirst);
        }
        if (c.bWithDocument && c.clrFirst != c.clrSecond) {
            const int xLeft = LeftmostOf(canvas, c.clrSecond, rectAll);
            ASSERT_GE(xLeft, 0) << "second part drawn";
            EXPECT_NEAR(c.xSecond, xLeft, 3);
            EXPECT_LE(RightmostOf(canvas, c.clrSecond, rectAll), c.xSecond + cxSecond);
        }
        // With a document the rectangle now ends where the two parts end.
        if (c.bWithDocument) {
            EXPECT_EQ(std::min(c.xFirst, c.xSecond) + cxFirst + cxSecond, rectText.right);
        }
    }

    // Nothing for empty texts or an empty rectangle.
    DibCanvas empty(cx, 24, kBack);
    CRect rectText = rectAll;
    m_look.DrawCaptionTitleText(&empty.cdc(), rectText, CString(), CString(), FALSE, TRUE, FALSE, FALSE, FALSE, 0,
                                QelNoColor);
    CRect rectNone(10, 0, 10, 24);
    m_look.DrawCaptionTitleText(&empty.cdc(), rectNone, strTitle, strDoc, FALSE, TRUE, FALSE, FALSE, FALSE, 0,
                                QelNoColor);
    EXPECT_EQ(cx * 24, empty.Count(kBack));
}

// Outside the bitmap look the painting, the region and the caption colours
// are the 2003 look's; with the bitmap look the caption colours are the style's.
TEST_F(Frames2007, OutsideTheBitmapLookThe2003LookPaints) {
    EXPECT_EQ(RGB(20, 10, 250), m_look.GetDialogTextColor(TRUE, TRUE));
    EXPECT_EQ(RGB(250, 10, 20), m_look.GetDialogTextColor(TRUE, FALSE));
    EXPECT_EQ(RGB(0, 0, 128), m_look.GetDialogTextColor(FALSE, TRUE));
    EXPECT_EQ(RGB(128, 0, 0), m_look.GetDialogTextColor(FALSE, FALSE));

    CaptionedFrame<CQelPFrameWnd> frame;
    CQelPVisualManager2003 look2003;
    for (int nCase = 0; nCase < 3; nCase++) {
        SCOPED_TRACE(nCase == 0 ? "8 bpp" : nCase == 1 ? "high contrast" : "no style");
        DisplayRecordScope display;
        CFrameLook2007 look;
        if (nCase == 0) g_QelGlobalData.nBitsPerPixel = 8;
        if (nCase == 1) g_QelGlobalData.bIsHighContrastBlack = TRUE;
        if (nCase < 2) ASSERT_TRUE(look.ReadFixture(L"FIX_FRAME"));
        ASSERT_FALSE(look.IsBitmapLookActive());
        CObList none;
        EXPECT_EQ(look2003.OnNcPaint(&frame, none, CRect()), look.OnNcPaint(&frame, none, CRect()));
        EXPECT_EQ(look2003.GetDialogTextColor(TRUE, TRUE), look.GetDialogTextColor(TRUE, TRUE));
    }
}

namespace {

// One call of the caption button drawing.
struct CaptionButtonCall {
    CRect rect;
    UINT nSysCommand;
    int nState;
    BOOL bSmall, bActive, bMDI, bEnabled;
};

// The frame look noting every caption button it is asked to draw.
class CButtonNotingLook2007 : public CFrameLook2007 {
public:
    BOOL DrawCaptionSystemButton(CDC* pDC, CRect rect, UINT nSysCommand, int nState, BOOL bSmall, BOOL bActive,
                                 BOOL bMDI, BOOL bEnabled) override {
        m_calls.push_back({rect, nSysCommand, nState, bSmall, bActive, bMDI, bEnabled});
        return CFrameLook2007::DrawCaptionSystemButton(pDC, rect, nSysCommand, nState, bSmall, bActive, bMDI, bEnabled);
    }
    std::vector<CaptionButtonCall> m_calls;
};

}  // namespace

class Frames2007Buttons : public FixtureStyle2007Test<CButtonNotingLook2007> {
protected:
    Frames2007Buttons() : FixtureStyle2007Test(L"FIX_FRAME") {}
};

// The caption's buttons are drawn with the command of their kind: close,
// maximize (restore on a maximized window), minimize (restore on a minimized
// one), help; state 1 pressed and highlighted, 2 highlighted, else 0; normal
// size, the window's active state, no MDI button, each button's own enabled
// flag; each at its rectangle moved into the caption.
TEST_F(Frames2007Buttons, CaptionButtonsByKindAndWindowState) {
    const int nCaption = ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYSIZEFRAME) + 2;
    const DWORD dwFrame = WS_OVERLAPPEDWINDOW;
    const struct {
        const char* name;
        DWORD dwStyle;
        UINT nMaximize, nMinimize;
    } windows[] = {
        {"normal", dwFrame, SC_MAXIMIZE, SC_MINIMIZE},
        {"maximized", dwFrame | WS_MAXIMIZE, SC_RESTORE, SC_MINIMIZE},
        {"minimized", dwFrame | WS_MINIMIZE, SC_MAXIMIZE, SC_RESTORE},
    };
    for (const auto& w : windows) {
        for (BOOL bActive : {TRUE, FALSE}) {
            SCOPED_TRACE(::testing::Message() << w.name << ", active " << bActive);
            CQelPFrameCaptionButton help(QelCaptionHitHelp), minimize(QelCaptionHitMinimize),
                maximize(QelCaptionHitMaximize), close(QelCaptionHitClose);
            help.SetRect(CRect(80, 6, 100, 24));
            minimize.SetRect(CRect(100, 6, 120, 24));
            maximize.SetRect(CRect(120, 6, 140, 24));
            close.SetRect(CRect(140, 6, 160, 24));
            minimize.m_bHighlighted = TRUE;
            maximize.m_bHighlighted = maximize.m_bPressed = TRUE;
            close.m_bPressed = TRUE;  // pressed but no longer under the mouse
            help.m_bEnabled = FALSE;
            CObList buttons;
            for (CQelPFrameCaptionButton* pButton : {&close, &maximize, &minimize, &help}) buttons.AddTail(pButton);

            m_look.m_calls.clear();
            DibCanvas canvas(200, nCaption, RGB(1, 2, 3));
            // The caption starts 4 pixels left of and above the window's corner.
            m_look.OnDrawNcCaption(&canvas.cdc(), CRect(-4, -4, 196, nCaption - 4), w.dwStyle, 0, L"", L"", NULL, FALSE,
                                   bActive, FALSE, buttons);
            const struct {
                UINT nSysCommand;
                int nState;
                BOOL bEnabled;
                CRect rect;
            } expected[] = {{SC_CLOSE, 0, TRUE, CRect(144, 10, 164, 28)},
                            {w.nMaximize, 1, TRUE, CRect(124, 10, 144, 28)},
                            {w.nMinimize, 2, TRUE, CRect(104, 10, 124, 28)},
                            {SC_CONTEXTHELP, 0, FALSE, CRect(84, 10, 104, 28)}};
            ASSERT_EQ(4u, m_look.m_calls.size());
            for (size_t i = 0; i < 4; i++) {
                SCOPED_TRACE(i);
                const CaptionButtonCall& call = m_look.m_calls[i];
                EXPECT_EQ(expected[i].nSysCommand, call.nSysCommand);
                EXPECT_EQ(expected[i].nState, call.nState);
                EXPECT_EQ(expected[i].bEnabled, call.bEnabled);
                EXPECT_EQ(expected[i].rect, call.rect);
                EXPECT_FALSE(call.bSmall);
                EXPECT_EQ(bActive, call.bActive);
                EXPECT_FALSE(call.bMDI);
            }
        }
    }
}
