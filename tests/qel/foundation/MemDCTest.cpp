// The memory device context: the bitmap path at several scales and clip
// regions (forced by unbinding buffered painting, which Wine implements), the
// buffered path's alpha, and printing targets.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPMemDC.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"

namespace {

const COLORREF kCanvas = RGB(0, 128, 0);
const COLORREF kPainted = RGB(0, 0, 255);

// Unbinds buffered painting for one test, so that the bitmap path runs.
class BitmapPathScope {
public:
    BitmapPathScope() : begin_(g_QelGlobalData.pfnBeginBufferedPaint) { g_QelGlobalData.pfnBeginBufferedPaint = NULL; }
    ~BitmapPathScope() { g_QelGlobalData.pfnBeginBufferedPaint = begin_; }

private:
    decltype(g_QelGlobalData.pfnBeginBufferedPaint) begin_;
};

// A CDC over the canvas's DC for the length of a test.
class CanvasDC : public CDC {
public:
    explicit CanvasDC(DibCanvas& canvas) { Attach(canvas.dc()); }
    ~CanvasDC() override { Detach(); }
};

// Paints the whole rectangle through a memory DC at a scale.
void PaintThrough(CDC& target, const CRect& rect, double scale, BYTE alpha = 0) {
    CQelPMemDC mem(target, rect, alpha, scale);
    mem.GetDC().FillSolidRect(rect, kPainted);
}

TEST(MemDC, BitmapPathAtScaleOneCopiesTheRectangle) {
    BitmapPathScope scope;
    DibCanvas canvas(160, 100, kCanvas);
    CanvasDC dc(canvas);
    {
        CQelPMemDC mem(dc, CRect(20, 10, 120, 70));
        EXPECT_TRUE(mem.IsMemDC());
        EXPECT_FALSE(mem.IsBufferedPaint());
        EXPECT_NE(dc.GetSafeHdc(), mem.GetDC().GetSafeHdc());
        mem.GetDC().FillSolidRect(CRect(20, 10, 120, 70), kPainted);
        // Nothing reaches the target before the copy.
        EXPECT_EQ(kCanvas, canvas.Pixel(50, 40));
    }
    EXPECT_EQ(kPainted, canvas.Pixel(20, 10));
    EXPECT_EQ(kPainted, canvas.Pixel(119, 69));
    EXPECT_EQ(kCanvas, canvas.Pixel(19, 10));
    EXPECT_EQ(kCanvas, canvas.Pixel(120, 69));
    EXPECT_EQ(kCanvas, canvas.Pixel(119, 70));
}

TEST(MemDC, HalfScaleGivesAHalfImageAndFillsTheRestWithTheWindowBrush) {
    BitmapPathScope scope;
    DibCanvas canvas(160, 100, kCanvas);
    CanvasDC dc(canvas);
    PaintThrough(dc, CRect(0, 0, 100, 60), 0.5);
    EXPECT_EQ(kPainted, canvas.Pixel(0, 0));
    EXPECT_EQ(kPainted, canvas.Pixel(49, 29));
    const COLORREF window = g_QelGlobalData.clrWindow;
    EXPECT_EQ(window, canvas.Pixel(50, 0));
    EXPECT_EQ(window, canvas.Pixel(99, 59));
    EXPECT_EQ(window, canvas.Pixel(0, 30));
    EXPECT_EQ(window, canvas.Pixel(49, 59));
    // Nothing outside the rectangle.
    EXPECT_EQ(kCanvas, canvas.Pixel(100, 0));
    EXPECT_EQ(kCanvas, canvas.Pixel(0, 60));
}

TEST(MemDC, DoubleScaleCoversTwiceTheSizeAndFillsNothing) {
    BitmapPathScope scope;
    DibCanvas canvas(240, 160, kCanvas);
    CanvasDC dc(canvas);
    PaintThrough(dc, CRect(0, 0, 100, 60), 2.0);
    EXPECT_EQ(kPainted, canvas.Pixel(199, 119));
    EXPECT_EQ(kPainted, canvas.Pixel(150, 10));
    EXPECT_EQ(kCanvas, canvas.Pixel(200, 10));
    EXPECT_EQ(kCanvas, canvas.Pixel(10, 120));
}

TEST(MemDC, ScalesOfZeroOrBelowAreOne) {
    for (double scale : {0.0, -2.0}) {
        SCOPED_TRACE(scale);
        {
            // With buffered painting bound, a scale taken as 1.0 uses it.
            DibCanvas canvas(160, 100, kCanvas);
            CanvasDC dc(canvas);
            ASSERT_NE(nullptr, g_QelGlobalData.pfnBeginBufferedPaint);  // Wine binds it
            CQelPMemDC mem(dc, CRect(0, 0, 100, 60), 0, scale);
            EXPECT_TRUE(mem.IsBufferedPaint());
        }
        BitmapPathScope scope;
        DibCanvas canvas(160, 100, kCanvas);
        CanvasDC dc(canvas);
        PaintThrough(dc, CRect(0, 0, 100, 60), scale);
        EXPECT_EQ(kPainted, canvas.Pixel(99, 59));
        EXPECT_EQ(kCanvas, canvas.Pixel(100, 59));
        EXPECT_EQ(kCanvas, canvas.Pixel(99, 60));
    }
}

TEST(MemDC, AnEmptyClipRegionCopiesNothing) {
    BitmapPathScope scope;
    DibCanvas canvas(160, 100, kCanvas);
    CanvasDC dc(canvas);
    CRgn empty;
    empty.CreateRectRgn(0, 0, 0, 0);
    dc.SelectClipRgn(&empty);
    CRect box;
    ASSERT_EQ(NULLREGION, dc.GetClipBox(box));
    PaintThrough(dc, CRect(0, 0, 100, 60), 1.0);
    PaintThrough(dc, CRect(0, 0, 100, 60), 0.5);
    dc.SelectClipRgn(NULL);
    EXPECT_EQ(kCanvas, canvas.Pixel(10, 10));
    EXPECT_EQ(kCanvas, canvas.Pixel(80, 50));
}

TEST(MemDC, AComplexClipRegionCopiesTheWholeRectangleThroughTheClip) {
    BitmapPathScope scope;
    DibCanvas canvas(160, 100, kCanvas);
    CanvasDC dc(canvas);
    CRgn left, right;
    left.CreateRectRgn(0, 0, 20, 20);
    right.CreateRectRgn(70, 40, 100, 60);
    left.CombineRgn(&left, &right, RGN_OR);
    dc.SelectClipRgn(&left);
    CRect box;
    ASSERT_EQ(COMPLEXREGION, dc.GetClipBox(box));
    PaintThrough(dc, CRect(0, 0, 100, 60), 1.0);
    dc.SelectClipRgn(NULL);
    EXPECT_EQ(kPainted, canvas.Pixel(5, 5));
    EXPECT_EQ(kPainted, canvas.Pixel(90, 50));
    EXPECT_EQ(kCanvas, canvas.Pixel(50, 30));  // between the two parts
}

TEST(MemDC, ASimpleClipRegionCopiesOnlyItsBox) {
    BitmapPathScope scope;
    DibCanvas canvas(160, 100, kCanvas);
    CanvasDC dc(canvas);
    dc.IntersectClipRect(CRect(10, 10, 30, 30));
    PaintThrough(dc, CRect(0, 0, 100, 60), 1.0);
    dc.SelectClipRgn(NULL);
    EXPECT_EQ(kPainted, canvas.Pixel(10, 10));
    EXPECT_EQ(kPainted, canvas.Pixel(29, 29));
    EXPECT_EQ(kCanvas, canvas.Pixel(30, 30));
    EXPECT_EQ(kCanvas, canvas.Pixel(5, 5));
}

// Counts the alpha calls of buffered painting.
int g_alphaCalls;
HRESULT WINAPI CountingSetAlpha(HPAINTBUFFER, const RECT*, BYTE) {
    ++g_alphaCalls;
    return S_OK;
}

TEST(MemDC, BufferedPaintingSetsAlphaOnlyWhenAsked) {
    if (!g_QelGlobalData.pfnBeginBufferedPaint || !g_QelGlobalData.pfnEndBufferedPaint)
        GTEST_SKIP() << "no buffered painting on this system";
    auto saved = g_QelGlobalData.pfnBufferedPaintSetAlpha;
    g_QelGlobalData.pfnBufferedPaintSetAlpha = CountingSetAlpha;
    const struct {
        BYTE alpha;
        int calls;
    } cases[] = {{0, 0}, {128, 1}, {255, 1}};
    for (const auto& c : cases) {
        g_alphaCalls = 0;
        DibCanvas canvas(160, 100, kCanvas);
        CanvasDC dc(canvas);
        {
            CQelPMemDC mem(dc, CRect(0, 0, 100, 60), c.alpha);
            EXPECT_TRUE(mem.IsBufferedPaint());
            mem.GetDC().FillSolidRect(CRect(0, 0, 100, 60), kPainted);
        }
        EXPECT_EQ(c.calls, g_alphaCalls) << int(c.alpha);
        EXPECT_EQ(kPainted, canvas.Pixel(50, 30));
    }
    g_QelGlobalData.pfnBufferedPaintSetAlpha = saved;
}

TEST(MemDC, APrintingTargetUsesTheBitmapPath) {
    DibCanvas canvas(160, 100, kCanvas);
    CanvasDC dc(canvas);
    dc.m_bPrinting = TRUE;
    {
        CQelPMemDC mem(dc, CRect(0, 0, 100, 60));
        EXPECT_TRUE(mem.IsMemDC());
        EXPECT_FALSE(mem.IsBufferedPaint());
        mem.GetDC().FillSolidRect(CRect(0, 0, 100, 60), kPainted);
    }
    dc.m_bPrinting = FALSE;
    EXPECT_EQ(kPainted, canvas.Pixel(99, 59));
}

TEST(MemDC, WithoutEitherPathPaintingGoesToTheTarget) {
    BitmapPathScope scope;
    CQelPMemDC::m_bUseMemoryDC = FALSE;
    DibCanvas canvas(160, 100, kCanvas);
    CanvasDC dc(canvas);
    {
        CQelPMemDC mem(dc, CRect(0, 0, 100, 60));
        EXPECT_FALSE(mem.IsMemDC());
        EXPECT_EQ(dc.GetSafeHdc(), mem.GetDC().GetSafeHdc());
        mem.GetDC().FillSolidRect(CRect(0, 0, 10, 10), kPainted);
        EXPECT_EQ(kPainted, canvas.Pixel(5, 5));
    }
    CQelPMemDC::m_bUseMemoryDC = TRUE;
}

}  // namespace

namespace {

// Shows the rectangle a memory DC chose for a window.
class RectProbe : public CQelPMemDC {
public:
    using CQelPMemDC::CQelPMemDC;
    CRect Rect() const { return m_rect; }
};

TEST(MemDC, AWindowsClientAreaGrowsByItsScrollPositions) {
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP | WS_HSCROLL | WS_VSCROLL,
                             CRect(0, 0, 120, 90), NULL, 0));
    wnd.SetScrollRange(SB_HORZ, 0, 100, FALSE);
    wnd.SetScrollRange(SB_VERT, 0, 100, FALSE);
    wnd.SetScrollPos(SB_HORZ, 30, FALSE);
    wnd.SetScrollPos(SB_VERT, 7, FALSE);
    CRect client;
    wnd.GetClientRect(client);
    DibCanvas canvas(200, 200, kCanvas);
    CanvasDC dc(canvas);
    {
        RectProbe mem(dc, &wnd);
        EXPECT_EQ(CRect(0, 0, client.right + 30, client.bottom + 7), mem.Rect());
    }
    wnd.DestroyWindow();
}

// A window whose vertical bar is a scroll-bar control of its own.
class WndWithBarControl : public CWnd {
public:
    CScrollBar* GetScrollBarCtrl(int nBar) const override {
        return nBar == SB_VERT ? const_cast<CScrollBar*>(&bar) : NULL;
    }
    CScrollBar bar;
};

TEST(MemDC, AWindowsScrollBarControlGivesItsPosition) {
    WndWithBarControl wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP | WS_HSCROLL, CRect(0, 0, 120, 90), NULL, 0));
    ASSERT_TRUE(wnd.bar.Create(WS_CHILD | SBS_VERT, CRect(100, 0, 116, 60), &wnd, 1));
    wnd.bar.SetScrollRange(0, 200, FALSE);
    wnd.bar.SetScrollPos(45, FALSE);
    wnd.SetScrollRange(SB_HORZ, 0, 100, FALSE);
    wnd.SetScrollPos(SB_HORZ, 12, FALSE);
    CRect client;
    wnd.GetClientRect(client);
    DibCanvas canvas(200, 200, kCanvas);
    CanvasDC dc(canvas);
    {
        RectProbe mem(dc, &wnd);
        EXPECT_EQ(CRect(0, 0, client.right + 12, client.bottom + 45), mem.Rect());
    }
    wnd.DestroyWindow();
}

}  // namespace

namespace {

// A buffered-paint start that the system refuses.
HPAINTBUFFER WINAPI RefusingBeginBufferedPaint(HDC, const RECT*, BP_BUFFERFORMAT, BP_PAINTPARAMS*, HDC* phdc) {
    if (phdc) *phdc = NULL;
    return NULL;
}

TEST(MemDC, ARefusedBufferedPaintLeavesPaintingOnTheTarget) {
    auto saved = g_QelGlobalData.pfnBeginBufferedPaint;
    g_QelGlobalData.pfnBeginBufferedPaint = RefusingBeginBufferedPaint;
    DibCanvas canvas(160, 100, kCanvas);
    CanvasDC dc(canvas);
    {
        CQelPMemDC mem(dc, CRect(0, 0, 100, 60));
        // No fall-back to the bitmap path: the target is drawn on directly.
        EXPECT_FALSE(mem.IsMemDC());
        EXPECT_FALSE(mem.IsBufferedPaint());
        EXPECT_EQ(dc.GetSafeHdc(), mem.GetDC().GetSafeHdc());
        mem.GetDC().FillSolidRect(CRect(0, 0, 10, 10), kPainted);
        EXPECT_EQ(kPainted, canvas.Pixel(5, 5));
    }
    g_QelGlobalData.pfnBeginBufferedPaint = saved;
}

TEST(MemDC, AScaleOtherThanOneUsesTheBitmapPathEvenWithBufferedPainting) {
    ASSERT_NE(nullptr, g_QelGlobalData.pfnBeginBufferedPaint);  // Wine binds it
    for (double scale : {0.5, 2.0}) {
        SCOPED_TRACE(scale);
        DibCanvas canvas(240, 160, kCanvas);
        CanvasDC dc(canvas);
        CQelPMemDC mem(dc, CRect(0, 0, 100, 60), 0, scale);
        EXPECT_TRUE(mem.IsMemDC());
        EXPECT_FALSE(mem.IsBufferedPaint());
    }
}

}  // namespace
