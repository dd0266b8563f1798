// The library scroll bars: the engine's thumb geometry, hit codes and
// painting order; the control's press, repeat timers and thumb drag with the
// notifications its parent receives; the wrapper's reserved room, hit codes
// and clicks on the internal bars of a list, an edit and a tree view, and the
// system bars coming back with a look that does not draw them.
#include <afxcmn.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPDrawManager.h"
#include "CQelPEdit.h"
#include "CQelPGlobalUtils.h"
#include "CQelPInternalScrollBarWrapper.h"
#include "CQelPListCtrl.h"
#include "CQelPScrollBar.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

SCROLLINFO Info(int nMin, int nMax, UINT nPage, int nPos) {
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    si.nMin = nMin;
    si.nMax = nMax;
    si.nPage = nPage;
    si.nPos = nPos;
    return si;
}

// One drawing call of the engine.
struct DrawCall {
    char kind;  // 'b' button, 't' thumb, 'f' page area
    CRect rect;
    BOOL highlighted, pressed, first, disabled;
};

class ProbeBar : public CQelPScrollBar {
public:
    std::vector<DrawCall> calls;
    void OnDrawThumb(CDC*, CRect rect, BOOL, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) override {
        calls.push_back({'t', rect, bHighlighted, bPressed, FALSE, bDisabled});
    }
    void OnDrawButton(CDC*, CRect rect, BOOL, BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled) override {
        calls.push_back({'b', rect, bHighlighted, bPressed, bFirst, bDisabled});
    }
    void OnFillBackground(CDC*, CRect rect, BOOL, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                          BOOL bDisabled) override {
        calls.push_back({'f', rect, bHighlighted, bPressed, bFirst, bDisabled});
    }
};

// A vertical library scroll bar (20 x 200) in a host whose messages are recorded.
struct BarFixture {
    RecordingLookScope look;
    PopupHost host;
    ProbeBar bar;
    int button = ::GetSystemMetrics(SM_CYVSCROLL);
    BarFixture(UINT nPage = 10, int nPos = 45) {
        look.Set(QelVMSlot_IsOwnerDrawScrollBar, TRUE);
        bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 20, 200), &host, 300);
        SCROLLINFO si = Info(0, 99, nPage, nPos);
        bar.SetScrollInfo(&si, FALSE);
        bar.m_rectBar = CRect(0, 0, 20, 200);
    }
    // The codes of the WM_VSCROLL notifications the host received.
    std::vector<int> Codes(const MessageRecorder& rec) const {
        std::vector<int> codes;
        for (const auto& e : rec.entries())
            if (e.msg == WM_VSCROLL) codes.push_back(LOWORD(e.wParam));
        return codes;
    }
    int ThumbCentre() {
        SCROLLINFO si = {sizeof(si), SIF_ALL};
        ::GetScrollInfo(bar.GetSafeHwnd(), SB_CTL, &si);
        return bar.GetThumbRect(TRUE, si).CenterPoint().y;
    }
};

LPARAM PointAt(int x, int y) { return MAKELPARAM(x, y); }

}  // namespace

TEST(ScrollBarEngine, ThumbGeometry) {
    const int m = ::GetSystemMetrics(SM_CYVSCROLL);
    const int L = 200 - 2 * m;
    const int eight = g_QelGlobalUtils.ScaleByDPI(8);
    const int t10 = std::max(eight, ::MulDiv(L, 10, 100));
    const struct {
        SCROLLINFO si;
        int top, length;  // expected thumb; length 0 = empty
    } cases[] = {
        {Info(0, 99, 10, 45), m + ::MulDiv(L - t10, 45, 90), t10},
        {Info(0, 99, 10, 0), m, t10},
        {Info(0, 99, 10, 90), m + L - t10, t10},
        // No page: the thumb is as long as a button.
        {Info(0, 99, 0, 50), m + ::MulDiv(L - m, 50, 100), m},
        // A tiny page still gets the minimum length.
        {Info(0, 9999, 1, 0), m, eight},
    };
    CQelPScrollBarImpl engine(FALSE, FALSE);
    engine.m_rectBar = CRect(0, 0, 20, 200);
    for (const auto& c : cases) {
        CRect thumb = engine.GetThumbRect(TRUE, c.si);
        EXPECT_EQ(c.top, thumb.top) << "page " << c.si.nPage << " pos " << c.si.nPos;
        EXPECT_EQ(c.length, thumb.Height()) << "page " << c.si.nPage << " pos " << c.si.nPos;
        EXPECT_EQ(0, thumb.left);
        EXPECT_EQ(20, thumb.right);
    }
    EXPECT_TRUE(engine.GetThumbRect(FALSE, Info(0, 99, 10, 45)).IsRectEmpty()) << "disabled";
    engine.m_nDisabledArrows = ESB_DISABLE_BOTH;
    EXPECT_TRUE(engine.GetThumbRect(TRUE, Info(0, 99, 10, 45)).IsRectEmpty()) << "both arrows off";
    engine.m_nDisabledArrows = 0;
    engine.m_rectBar = CRect(0, 0, 20, 2 * m + g_QelGlobalUtils.ScaleByDPI(4));
    EXPECT_TRUE(engine.GetThumbRect(TRUE, Info(0, 99, 10, 45)).IsRectEmpty()) << "no thumb space";
}

TEST(ScrollBarEngine, PositionFromThumb) {
    const struct {
        int offset, start, end;
        SCROLLINFO si;
        int pos;
    } cases[] = {
        {0, 10, 110, Info(0, 99, 10, 0), 0},
        {50, 10, 110, Info(0, 99, 10, 0), 45},
        {100, 10, 110, Info(0, 99, 10, 0), 90},
        {150, 10, 110, Info(0, 99, 10, 0), 90},   // clamped to the highest position
        {-5, 10, 110, Info(0, 99, 10, 0), 0},     // clamped to the minimum
        {50, 10, 110, Info(20, 119, 10, 0), 65},  // offset from nMin
        {0, 30, 30, Info(5, 99, 10, 0), 5},       // no travel: the minimum, no division
        {10, 10, 110, Info(50, 60, 40, 0), 0},    // page beyond the range: 0, not the minimum
        {0, 10, 110, Info(-20, 60, 90, 0), 0},    // likewise below a negative minimum
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pos, CQelPScrollBarImpl::GetPosFromThumb(c.offset, c.start, c.end, c.si))
            << "offset " << c.offset << " min " << c.si.nMin << " page " << c.si.nPage;
}

TEST(ScrollBarControl, HitCodes) {
    BarFixture f;
    const int m = f.button;
    const int thumb = f.ThumbCentre();
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    ::GetScrollInfo(f.bar.GetSafeHwnd(), SB_CTL, &si);
    const CRect rectThumb = f.bar.GetThumbRect(TRUE, si);
    const struct {
        CPoint client;
        int part;
    } cases[] = {
        {CPoint(10, 2), 1},
        {CPoint(10, 198), 2},
        {CPoint(10, thumb), 3},
        {CPoint(10, m + 1), 4},
        {CPoint(10, rectThumb.bottom + 2), 5},
        {CPoint(30, 100), 0},
    };
    for (const auto& c : cases) {
        CPoint screen = c.client;
        f.bar.ClientToScreen(&screen);
        EXPECT_EQ(c.part, f.bar.HitTest(screen)) << "y " << c.client.y;
    }
    SCROLLINFO all = Info(0, 99, 100, 0);
    f.bar.SetScrollInfo(&all, FALSE);
    CPoint mid(10, 100);
    f.bar.ClientToScreen(&mid);
    EXPECT_EQ(6, f.bar.HitTest(mid)) << "a bar without thumb is all track";
}

TEST(ScrollBarControl, PaintOrderAndAWholePageShowsNoThumb) {
    BarFixture f;
    DibCanvas canvas(20, 200);
    f.bar.DoPaint(&canvas.cdc());
    ASSERT_EQ(5u, f.bar.calls.size());
    const char order[] = {'b', 'b', 't', 'f', 'f'};
    for (int i = 0; i < 5; i++) EXPECT_EQ(order[i], f.bar.calls[i].kind) << i;
    EXPECT_TRUE(f.bar.calls[0].first);
    EXPECT_FALSE(f.bar.calls[1].first);
    EXPECT_FALSE(f.bar.calls[0].disabled);
    EXPECT_EQ(f.bar.calls[2].rect.top, f.bar.calls[3].rect.bottom) << "page before ends at the thumb";
    EXPECT_EQ(f.bar.calls[2].rect.bottom, f.bar.calls[4].rect.top) << "page after starts at the thumb";

    SCROLLINFO all = Info(0, 99, 100, 0);
    f.bar.SetScrollInfo(&all, FALSE);
    f.bar.calls.clear();
    f.bar.DoPaint(&canvas.cdc());
    ASSERT_EQ(3u, f.bar.calls.size());
    EXPECT_TRUE(f.bar.calls[0].kind == 'b' && f.bar.calls[0].disabled);
    EXPECT_TRUE(f.bar.calls[1].kind == 'b' && f.bar.calls[1].disabled);
    EXPECT_TRUE(f.bar.calls[2].kind == 'f' && f.bar.calls[2].disabled);
    EXPECT_EQ(CRect(0, f.button, 20, 200 - f.button), f.bar.calls[2].rect) << "the whole track";
}

TEST(ScrollBarControl, ShortBarSplitsItsLengthBetweenTheButtons) {
    BarFixture f;
    f.bar.MoveWindow(0, 0, 20, (f.button / 2) * 2);
    DibCanvas canvas(20, 200);
    f.bar.DoPaint(&canvas.cdc());
    ASSERT_EQ(2u, f.bar.calls.size()) << "two buttons, an empty track, no thumb";
    EXPECT_EQ(f.button / 2, f.bar.calls[0].rect.Height());
    EXPECT_EQ(f.button / 2, f.bar.calls[1].rect.Height());
}

TEST(ScrollBarControl, HeldButtonRepeatsOnlyOnTheRepeatTimer) {
    BarFixture f;
    MessageRecorder rec(f.host.GetSafeHwnd());
    f.bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointAt(10, 198));
    EXPECT_EQ(std::vector<int>({SB_LINEDOWN}), f.Codes(rec)) << "one notification at the press";
    EXPECT_EQ(f.bar.GetSafeHwnd(), ::GetCapture());
    f.bar.SendMessage(WM_TIMER, CQelPScrollBarImpl::DelayTimerId, 0);
    EXPECT_EQ(1u, f.Codes(rec).size()) << "the delay timer sends nothing";
    f.bar.SendMessage(WM_TIMER, CQelPScrollBarImpl::RepeatTimerId, 0);
    f.bar.SendMessage(WM_TIMER, CQelPScrollBarImpl::RepeatTimerId, 0);
    EXPECT_EQ(3u, f.Codes(rec).size()) << "one per repeat tick";
    // Off the button the repeat pauses.
    f.bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointAt(10, 100));
    f.bar.SendMessage(WM_TIMER, CQelPScrollBarImpl::RepeatTimerId, 0);
    EXPECT_EQ(3u, f.Codes(rec).size());
    f.bar.SendMessage(WM_LBUTTONUP, 0, PointAt(10, 100));
    EXPECT_EQ(std::vector<int>({SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}), f.Codes(rec));
    EXPECT_EQ(NULL, ::GetCapture());
    EXPECT_EQ(0, f.bar.m_nPressed);
    EXPECT_EQ(0u, f.bar.m_nRepeatTimer);
    // The parent gets the control's handle.
    for (const auto& e : rec.entries())
        if (e.msg == WM_VSCROLL) {
            EXPECT_EQ((LPARAM)f.bar.GetSafeHwnd(), e.lParam);
        }
}

TEST(ScrollBarControl, PageAreasPageAndATrackWithoutThumbSendsOnlyTheEnd) {
    BarFixture f;
    MessageRecorder rec(f.host.GetSafeHwnd());
    f.bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointAt(10, f.button + 1));
    f.bar.SendMessage(WM_LBUTTONUP, 0, PointAt(10, f.button + 1));
    f.bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointAt(10, 200 - f.button - 1));
    f.bar.SendMessage(WM_LBUTTONUP, 0, PointAt(10, 200 - f.button - 1));
    EXPECT_EQ(std::vector<int>({SB_PAGEUP, SB_ENDSCROLL, SB_PAGEDOWN, SB_ENDSCROLL}), f.Codes(rec));
    SCROLLINFO all = Info(0, 99, 100, 0);
    f.bar.SetScrollInfo(&all, FALSE);
    rec.Clear();
    f.bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointAt(10, 100));
    f.bar.SendMessage(WM_LBUTTONUP, 0, PointAt(10, 100));
    EXPECT_EQ(std::vector<int>({SB_ENDSCROLL}), f.Codes(rec));
}

TEST(ScrollBarControl, ThumbDragTracksSnapsBackAndReleases) {
    BarFixture f;
    MessageRecorder rec(f.host.GetSafeHwnd());
    const int y = f.ThumbCentre();
    f.bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointAt(10, y));
    ASSERT_EQ(3, f.bar.m_nPressed);
    const CRect start = f.bar.m_rectDragThumbStart;
    // Along the bar by 30 pixels: the thumb follows and the position grows.
    f.bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointAt(10, y + 30));
    EXPECT_EQ(start.top + 30, f.bar.m_rectDragThumb.top);
    const int tracked = f.bar.m_nTrackPos;
    EXPECT_GT(tracked, 45);
    // 150 pixels across: back where the drag began.
    f.bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointAt(160, y + 30));
    EXPECT_EQ(start, f.bar.m_rectDragThumb);
    EXPECT_EQ(45, f.bar.m_nTrackPos);
    // Past the end: the thumb stays at the end of its travel.
    f.bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointAt(10, y + 1000));
    EXPECT_EQ(200 - f.button, f.bar.m_rectDragThumb.bottom);
    EXPECT_EQ(90, f.bar.m_nTrackPos);
    f.bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointAt(10, y + 30));
    f.bar.SendMessage(WM_LBUTTONUP, 0, PointAt(10, y + 30));

    std::vector<int> expected = {SB_THUMBTRACK, SB_THUMBTRACK,    SB_THUMBTRACK, SB_THUMBTRACK,
                                 SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL};
    EXPECT_EQ(expected, f.Codes(rec));
    EXPECT_EQ(tracked, f.bar.GetScrollPos()) << "the release moves the system position";
    const auto& last = rec.entries();
    for (auto it = last.rbegin(); it != last.rend(); ++it)
        if (it->msg == WM_VSCROLL && LOWORD(it->wParam) == SB_THUMBPOSITION) {
            EXPECT_EQ(tracked, (int)HIWORD(it->wParam));
            break;
        }
}

TEST(ScrollBarControl, SystemStyleAndALookWithoutBarsLeaveTheSystemControl) {
    BarFixture f;
    EXPECT_TRUE(f.bar.IsLibraryDrawing());
    f.bar.m_ScrollBarStyle = CQelPScrollBar::ScrollBarStyleSystem;
    EXPECT_FALSE(f.bar.IsLibraryDrawing());
    f.bar.m_ScrollBarStyle = CQelPScrollBar::ScrollBarStyleVisualManager;
    f.look.Set(QelVMSlot_IsOwnerDrawScrollBar, FALSE);
    EXPECT_FALSE(f.bar.IsLibraryDrawing());
    f.bar.m_ScrollBarStyle = CQelPScrollBar::ScrollBarStyleCustomColors;
    EXPECT_TRUE(f.bar.IsLibraryDrawing()) << "own colours draw without the look";
}

TEST(ScrollBarControl, CustomColoursDeriveAndPaint) {
    BarFixture f;
    CQelPScrollBar bar;
    bar.m_ColorTheme.m_clrFace = RGB(200, 200, 200);
    bar.m_ColorTheme.m_bHotButton = TRUE;
    bar.CalcColorTheme();
    EXPECT_EQ(CQelPDrawManager::DarkenColor(RGB(200, 200, 200), 0.2), bar.m_ColorTheme.m_clrButton);
    EXPECT_EQ(CQelPDrawManager::DarkenColor(bar.m_ColorTheme.m_clrButton, 0.1), bar.m_ColorTheme.m_clrButtonHot);
    EXPECT_EQ(QelNoColor, bar.m_ColorTheme.m_clrButtonGradient);

    bar.m_ScrollBarStyle = CQelPScrollBar::ScrollBarStyleCustomColors;
    DibCanvas canvas(40, 40);
    bar.OnFillBackground(&canvas.cdc(), CRect(0, 0, 20, 20), FALSE, FALSE, FALSE, TRUE, FALSE);
    bar.OnDrawThumb(&canvas.cdc(), CRect(20, 0, 40, 20), FALSE, FALSE, FALSE, FALSE);
    EXPECT_EQ(RGB(200, 200, 200), canvas.Pixel(10, 10));
    EXPECT_EQ(bar.m_ColorTheme.m_clrButton, canvas.Pixel(30, 10));
}

TEST(ScrollBarControl, OwnerDrawnStyleHandsEveryPartToTheOwner) {
    RecordingLookScope look;
    look.Set(QelVMSlot_IsOwnerDrawScrollBar, TRUE);
    PopupHost host;
    CQelPScrollBar bar;
    bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 20, 200), &host, 301);
    SCROLLINFO si = Info(0, 99, 10, 45);
    bar.SetScrollInfo(&si, FALSE);
    bar.m_ScrollBarStyle = CQelPScrollBar::ScrollBarStyleOwnerDraw;
    MessageRecorder rec(host.GetSafeHwnd());
    DibCanvas canvas(20, 200);
    look.ClearLog();
    bar.DoPaint(&canvas.cdc());
    EXPECT_EQ(5, rec.Count(QelM_ON_DRAW_SCROLLBAR));
    EXPECT_EQ(0, look.Count(QelVMSlot_OnScrollBarDrawButton));
    for (const auto& e : rec.entries())
        if (e.msg == QelM_ON_DRAW_SCROLLBAR) {
            EXPECT_EQ(301u, e.wParam);
        }
}

TEST(ScrollBarControl, EnableArrowsHidesTheThumbAndSetPosRepaintsOnlyWhenAsked) {
    BarFixture f;
    f.bar.SendMessage(SBM_ENABLE_ARROWS, ESB_DISABLE_BOTH, 0);
    EXPECT_EQ((UINT)ESB_DISABLE_BOTH, f.bar.m_nDisabledArrows);
    DibCanvas canvas(20, 200);
    // Only this paint counts: the bar may have painted itself once it was shown.
    f.bar.calls.clear();
    f.bar.DoPaint(&canvas.cdc());
    EXPECT_FALSE(f.bar.calls.empty());
    for (const auto& c : f.bar.calls) EXPECT_NE('t', c.kind);
    f.bar.SendMessage(SBM_ENABLE_ARROWS, ESB_ENABLE_BOTH, 0);
    EXPECT_EQ(0u, f.bar.m_nDisabledArrows);

    // Without the redraw flag nothing is painted and nothing is left to paint.
    f.bar.UpdateWindow();
    f.bar.calls.clear();
    f.bar.SendMessage(SBM_SETPOS, 60, FALSE);
    EXPECT_EQ(60, f.bar.GetScrollPos());
    EXPECT_TRUE(f.bar.calls.empty());
    EXPECT_FALSE(::GetUpdateRect(f.bar.GetSafeHwnd(), NULL, FALSE)) << "the system did not invalidate the bar";

    // With it the bar paints itself at once, the thumb at the new position.
    SCROLLINFO si = Info(0, 99, 10, 70);
    const CRect thumb = f.bar.GetThumbRect(TRUE, si);
    f.bar.SendMessage(SBM_SETPOS, 70, TRUE);
    EXPECT_EQ(70, f.bar.GetScrollPos());
    std::vector<CRect> thumbs;
    for (const auto& c : f.bar.calls)
        if (c.kind == 't') thumbs.push_back(c.rect);
    EXPECT_EQ(std::vector<CRect>({thumb}), thumbs) << "one paint, the thumb where position 70 puts it";
    EXPECT_FALSE(::GetUpdateRect(f.bar.GetSafeHwnd(), NULL, FALSE)) << "painted, not only invalidated";

    // The same position again with the flag: nothing changed, nothing painted.
    f.bar.calls.clear();
    f.bar.SendMessage(SBM_SETPOS, 70, TRUE);
    EXPECT_TRUE(f.bar.calls.empty());
}

// The range and scroll-information messages never let the system paint the
// bar; the bar repaints itself at once only when the caller asked for a redraw
// and something it named changed (or it asked for SIF_DISABLENOSCROLL).
TEST(ScrollBarControl, RangeAndInfoMessagesRepaintOnlyWhatWasAskedAndChanged) {
    const struct {
        const char* name;
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;  // for SBM_SETSCROLLINFO: unused, the record below
        UINT mask;
        int nMin, nMax;
        UINT nPage;
        int nPos;
        bool paints;
    } cases[] = {
        {"range, no redraw message", SBM_SETRANGE, 0, 199, 0, 0, 0, 0, 0, false},
        {"range redraw, same range", SBM_SETRANGEREDRAW, 0, 99, 0, 0, 0, 0, 0, false},
        {"range redraw, new maximum", SBM_SETRANGEREDRAW, 0, 199, 0, 0, 0, 0, 0, true},
        {"range redraw, new minimum", SBM_SETRANGEREDRAW, 5, 99, 0, 0, 0, 0, 0, true},
        {"info, same position", SBM_SETSCROLLINFO, TRUE, 0, SIF_POS, 0, 0, 0, 45, false},
        {"info, new position", SBM_SETSCROLLINFO, TRUE, 0, SIF_POS, 0, 0, 0, 60, true},
        {"info, new position without redraw", SBM_SETSCROLLINFO, FALSE, 0, SIF_POS, 0, 0, 0, 60, false},
        {"info, same page", SBM_SETSCROLLINFO, TRUE, 0, SIF_PAGE, 0, 0, 10, 0, false},
        {"info, new page", SBM_SETSCROLLINFO, TRUE, 0, SIF_PAGE, 0, 0, 20, 0, true},
        {"info, same range", SBM_SETSCROLLINFO, TRUE, 0, SIF_RANGE, 0, 99, 0, 0, false},
        {"info, new range", SBM_SETSCROLLINFO, TRUE, 0, SIF_RANGE, 0, 149, 0, 0, true},
        {"info, position unchanged but disable-no-scroll", SBM_SETSCROLLINFO, TRUE, 0, SIF_POS | SIF_DISABLENOSCROLL, 0,
         0, 0, 45, true},
    };
    for (const auto& c : cases) {
        BarFixture f;
        f.bar.UpdateWindow();
        f.bar.calls.clear();
        SCROLLINFO si = {sizeof(si), c.mask};
        si.nMin = c.nMin;
        si.nMax = c.nMax;
        si.nPage = c.nPage;
        si.nPos = c.nPos;
        const LPARAM lParam = c.msg == SBM_SETSCROLLINFO ? (LPARAM)&si : c.lParam;
        f.bar.SendMessage(c.msg, c.wParam, lParam);
        EXPECT_EQ(c.paints, !f.bar.calls.empty()) << c.name;
        EXPECT_FALSE(::GetUpdateRect(f.bar.GetSafeHwnd(), NULL, FALSE)) << c.name << ": nothing left to the system";
    }
    // The values themselves reach the system whatever the redraw flag.
    BarFixture f;
    SCROLLINFO si = {sizeof(si), SIF_POS};
    si.nPos = 60;
    f.bar.SendMessage(SBM_SETSCROLLINFO, FALSE, (LPARAM)&si);
    EXPECT_EQ(60, f.bar.GetScrollPos());
    f.bar.SendMessage(SBM_SETRANGE, 0, 199);
    int nMin = -1, nMax = -1;
    f.bar.GetScrollRange(&nMin, &nMax);
    EXPECT_EQ(199, nMax);
}

// During a thumb drag the bar answers the drag's position as the track
// position; the system's position stays until the release.
TEST(ScrollBarControl, TheTrackPositionDuringADragIsTheDragsPosition) {
    BarFixture f;
    const int y = f.ThumbCentre();
    f.bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointAt(10, y));
    f.bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointAt(10, y + 30));
    ASSERT_GT(f.bar.m_nTrackPos, 45);
    SCROLLINFO si = {sizeof(si), SIF_TRACKPOS | SIF_POS};
    ASSERT_TRUE(f.bar.SendMessage(SBM_GETSCROLLINFO, 0, (LPARAM)&si));
    EXPECT_EQ(f.bar.m_nTrackPos, si.nTrackPos);
    EXPECT_EQ(45, si.nPos);
    f.bar.SendMessage(WM_LBUTTONUP, 0, PointAt(10, y + 30));
    const int released = f.bar.GetScrollPos();
    SCROLLINFO after = {sizeof(after), SIF_TRACKPOS};
    ASSERT_TRUE(f.bar.SendMessage(SBM_GETSCROLLINFO, 0, (LPARAM)&after));
    EXPECT_NE(-1, after.nTrackPos);
    EXPECT_EQ(released, after.nTrackPos) << "the system's own track position once the drag is over";
}

// ---- Internal bars of standard controls --------------------------------------

namespace {

class ScrollProbeTree : public TQelPInternalScrollBarWrapperWnd<CTreeCtrl> {};

// Visual-manager mode on a control, its frame recomputed, the frame painted.
void ThemeAndPaint(HWND hwnd) {
    ::SendMessageW(hwnd, QelM_ONSETCONTROLVMMODE, TRUE, 0);
    ::SetWindowPos(hwnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
    ::RedrawWindow(hwnd, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

int ClientWidth(HWND hwnd) {
    RECT r;
    ::GetClientRect(hwnd, &r);
    return r.right;
}

struct ListWithBars {
    RecordingLookScope look;
    PopupHost host;
    CQelPListCtrl list;
    HWND hwnd;
    explicit ListWithBars(DWORD exStyle = WS_EX_CLIENTEDGE) {
        look.Set(QelVMSlot_IsOwnerDrawScrollBar, TRUE);
        hwnd = ::CreateWindowExW(exStyle, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 200, 150,
                                 host.GetSafeHwnd(), (HMENU)500, NULL, NULL);
        list.SubclassWindow(hwnd);
        list.InsertColumn(0, L"名称", LVCFMT_LEFT, 120);
        for (int i = 0; i < 60; i++) {
            CString s;
            s.Format(L"行 %d", i);
            list.InsertItem(i, s);
        }
        ThemeAndPaint(hwnd);
    }
};

}  // namespace

TEST(InternalScrollBars, MaskIsSetOnThisSystem) {
    // Wine reports a Vista-or-later system: every kind is on.
    EXPECT_EQ(0xFFFFu, g_QelGlobalData.dwThemedScrollBars);
}

TEST(InternalScrollBars, ListReservesTheRoomAndPaintsThroughTheLook) {
    ListWithBars f;
    ASSERT_TRUE(::GetWindowLongW(f.hwnd, GWL_STYLE) & WS_VSCROLL) << "sixty rows need a vertical bar";
    EXPECT_EQ(200 - 4 - ::GetSystemMetrics(SM_CXVSCROLL), ClientWidth(f.hwnd));
    EXPECT_EQ((DWORD)WS_VSCROLL, f.list.m_dwScrollStyles & WS_VSCROLL);
    EXPECT_FALSE(f.list.m_VertBar.m_rectBar.IsRectEmpty()) << "placed by the frame painting";
    EXPECT_EQ(CRect(200 - 2 - ::GetSystemMetrics(SM_CXVSCROLL), 2, 198,
                    f.list.m_HorzBar.m_rectBar.IsRectEmpty() ? 148 : 148 - ::GetSystemMetrics(SM_CYHSCROLL)),
              f.list.m_VertBar.m_rectBar);
    f.look.ClearLog();
    ::RedrawWindow(f.hwnd, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(2, f.look.Count(QelVMSlot_OnScrollBarDrawButton));
    EXPECT_EQ(1, f.look.Count(QelVMSlot_OnScrollBarDrawThumb));
}

TEST(InternalScrollBars, AToolWindowWithABorderLosesOnePixelPerSide) {
    ListWithBars f(WS_EX_CLIENTEDGE | WS_EX_TOOLWINDOW);
    ASSERT_TRUE(::GetWindowLongW(f.hwnd, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(199 - ::GetSystemMetrics(SM_CXVSCROLL), f.list.m_VertBar.m_rectBar.left);
    EXPECT_EQ(1, f.list.m_VertBar.m_rectBar.top);
    EXPECT_EQ(199, f.list.m_VertBar.m_rectBar.right) << "one pixel, not the doubled border";
}

TEST(InternalScrollBars, ARightToLeftListHasItsVerticalBarAtTheLeft) {
    ListWithBars f(WS_EX_CLIENTEDGE | WS_EX_LAYOUTRTL);
    ASSERT_TRUE(::GetWindowLongW(f.hwnd, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(200 - 4 - ::GetSystemMetrics(SM_CXVSCROLL), ClientWidth(f.hwnd));
    CRect window;
    ::GetWindowRect(f.hwnd, &window);
    const int half = ::GetSystemMetrics(SM_CXVSCROLL) / 2;
    EXPECT_EQ(HTVSCROLL, ::SendMessageW(f.hwnd, WM_NCHITTEST, 0, MAKELPARAM(window.left + 2 + half, window.top + 40)));
    EXPECT_EQ(HTCLIENT, ::SendMessageW(f.hwnd, WM_NCHITTEST, 0, MAKELPARAM(window.right - 2 - half, window.top + 40)));
    RECT client;
    ::GetClientRect(f.hwnd, &client);
    POINT origin = {0, 0};
    ::ClientToScreen(f.hwnd, &origin);
    EXPECT_EQ(window.right - 2, origin.x) << "the client area starts at the right, left of it the bar";
}

TEST(InternalScrollBars, HitCodesAndAClickScrollsTheControlItself) {
    ListWithBars f;
    CRect window;
    ::GetWindowRect(f.hwnd, &window);
    const int x = window.right - 2 - ::GetSystemMetrics(SM_CXVSCROLL) / 2;
    EXPECT_EQ(HTVSCROLL, ::SendMessageW(f.hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, window.top + 40)));
    EXPECT_EQ(HTCLIENT, ::SendMessageW(f.hwnd, WM_NCHITTEST, 0, MAKELPARAM(window.left + 40, window.top + 40)));

    MessageRecorder rec(f.hwnd);
    const int top = f.list.GetTopIndex();
    const LPARAM pt = MAKELPARAM(x, f.list.m_VertBar.m_rectBar.bottom + window.top - 2);
    ::SendMessageW(f.hwnd, WM_NCLBUTTONDOWN, HTVSCROLL, pt);
    ::SendMessageW(f.hwnd, WM_NCLBUTTONUP, HTVSCROLL, pt);
    std::vector<int> codes;
    for (const auto& e : rec.entries())
        if (e.msg == WM_VSCROLL) {
            EXPECT_EQ(0, e.lParam) << "an internal bar sends lParam NULL";
            codes.push_back(LOWORD(e.wParam));
        }
    EXPECT_EQ(std::vector<int>({SB_LINEDOWN, SB_ENDSCROLL}), codes);
    EXPECT_EQ(top + 1, f.list.GetTopIndex());
    EXPECT_EQ(NULL, ::GetCapture());
}

TEST(InternalScrollBars, BothBarsLeaveTheCornerToTheSizeBox) {
    ListWithBars f;
    f.list.SetColumnWidth(0, 400);
    ::RedrawWindow(f.hwnd, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_TRUE(::GetWindowLongW(f.hwnd, GWL_STYLE) & WS_HSCROLL);
    const int cx = ::GetSystemMetrics(SM_CXVSCROLL), cy = ::GetSystemMetrics(SM_CYHSCROLL);
    EXPECT_EQ(CRect(2, 148 - cy, 198 - cx, 148), f.list.m_HorzBar.m_rectBar);
    EXPECT_EQ(CRect(198 - cx, 2, 198, 148 - cy), f.list.m_VertBar.m_rectBar);
    EXPECT_EQ(CRect(198 - cx, 148 - cy, 198, 148), f.list.m_rectSizeBox);
    CRect window;
    ::GetWindowRect(f.hwnd, &window);
    EXPECT_EQ(HTHSCROLL, ::SendMessageW(f.hwnd, WM_NCHITTEST, 0, MAKELPARAM(window.left + 40, window.bottom - 4)));
    EXPECT_EQ(HTVSCROLL, ::SendMessageW(f.hwnd, WM_NCHITTEST, 0, MAKELPARAM(window.right - 4, window.top + 40)));
    MessageRecorder rec(f.hwnd);
    const LPARAM pt = MAKELPARAM(window.left + 4, window.bottom - 4);
    ::SendMessageW(f.hwnd, WM_NCLBUTTONDOWN, HTHSCROLL, pt);
    ::SendMessageW(f.hwnd, WM_NCLBUTTONUP, HTHSCROLL, pt);
    EXPECT_EQ(2, rec.Count(WM_HSCROLL)) << "the line and the end";
}

TEST(InternalScrollBars, ThumbDragScrollsTheListAsItGoes) {
    ListWithBars f;
    CRect window;
    ::GetWindowRect(f.hwnd, &window);
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    ::GetScrollInfo(f.hwnd, SB_VERT, &si);
    CRect thumb = f.list.m_VertBar.GetThumbRect(TRUE, si);
    ASSERT_FALSE(thumb.IsRectEmpty());
    const CPoint p(window.left + thumb.CenterPoint().x, window.top + thumb.CenterPoint().y);
    ::SendMessageW(f.hwnd, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(p.x, p.y));
    // Captured: the move arrives as a client mouse move.
    CPoint client(p.x, p.y + 40);
    ::ScreenToClient(f.hwnd, &client);
    ::SendMessageW(f.hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.x, client.y));
    const int tracked = f.list.m_VertBar.m_nTrackPos;
    EXPECT_GT(tracked, 0);
    EXPECT_EQ(tracked, f.list.GetTopIndex()) << "the list scrolled during the drag";
    ::SendMessageW(f.hwnd, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
    EXPECT_EQ(tracked, f.list.GetTopIndex());
    EXPECT_EQ(tracked, ::GetScrollPos(f.hwnd, SB_VERT));
}

TEST(InternalScrollBars, ALookWithoutOwnerDrawnBarsBringsTheSystemBarsBack) {
    ListWithBars f;
    f.look.Set(QelVMSlot_IsOwnerDrawScrollBar, FALSE);
    ::SendMessageW(f.hwnd, QelM_CHANGEVISUALMANAGER, 0, 0);
    EXPECT_EQ(0u, f.list.m_dwScrollStyles);
    EXPECT_TRUE(f.list.m_VertBar.m_rectBar.IsRectEmpty());
    f.look.ClearLog();
    ::RedrawWindow(f.hwnd, NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(0, f.look.Count(QelVMSlot_OnScrollBarDrawButton)) << "the system paints its own bars";
    EXPECT_EQ(200 - 4 - ::GetSystemMetrics(SM_CXVSCROLL), ClientWidth(f.hwnd));
    SCROLLBARINFO sbi = {sizeof(sbi)};
    ASSERT_TRUE(::GetScrollBarInfo(f.hwnd, OBJID_VSCROLL, &sbi));
    EXPECT_FALSE(sbi.rgstate[0] & STATE_SYSTEM_INVISIBLE);
}

TEST(InternalScrollBars, MultiLineEditAndTreeViewBearTheStyleToggling) {
    RecordingLookScope look;
    look.Set(QelVMSlot_IsOwnerDrawScrollBar, TRUE);
    PopupHost host;

    CQelPEdit edit;
    HWND hEdit = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"Edit", L"",
                                   WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0, 200, 100,
                                   host.GetSafeHwnd(), (HMENU)600, NULL, NULL);
    edit.SubclassWindow(hEdit);
    ThemeAndPaint(hEdit);
    EXPECT_TRUE(edit.IsInternalScrollBarThemed());
    EXPECT_EQ(200 - 4 - ::GetSystemMetrics(SM_CXVSCROLL), ClientWidth(hEdit));
    EXPECT_TRUE(::GetWindowLongW(hEdit, GWL_STYLE) & WS_VSCROLL) << "the style comes back after the frame work";
    EXPECT_FALSE(edit.m_VertBar.m_rectBar.IsRectEmpty());
    CString text;
    for (int i = 0; i < 40; i++) text += L"一行\r\n";
    edit.SetWindowText(text);
    ::SendMessageW(hEdit, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(1, (int)::SendMessageW(hEdit, EM_GETFIRSTVISIBLELINE, 0, 0)) << "the edit still scrolls";

    ScrollProbeTree tree;
    HWND hTree = ::CreateWindowExW(WS_EX_CLIENTEDGE, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100,
                                   host.GetSafeHwnd(), (HMENU)601, NULL, NULL);
    tree.SubclassWindow(hTree);
    for (int i = 0; i < 40; i++) tree.InsertItem(L"节点");
    ThemeAndPaint(hTree);
    ASSERT_TRUE(::GetWindowLongW(hTree, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(200 - 4 - ::GetSystemMetrics(SM_CXVSCROLL), ClientWidth(hTree));
    EXPECT_FALSE(::GetWindowLongW(hTree, GWL_STYLE) & 0x2000) << "the no-scroll bit is gone again";
    EXPECT_FALSE(tree.m_VertBar.m_rectBar.IsRectEmpty());
    tree.DestroyWindow();
    edit.DestroyWindow();
}

TEST(InternalScrollBars, SingleLineEditsGetNoLibraryBars) {
    RecordingLookScope look;
    look.Set(QelVMSlot_IsOwnerDrawScrollBar, TRUE);
    PopupHost host;
    CQelPEdit edit;
    edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 100, 24), &host, 602);
    edit.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    EXPECT_FALSE(edit.IsInternalScrollBarThemed());
    const DWORD mask = g_QelGlobalData.dwThemedScrollBars;
    CQelPEdit multi;
    multi.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE, CRect(0, 30, 100, 80), &host, 603);
    multi.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    EXPECT_TRUE(multi.IsInternalScrollBarThemed());
    g_QelGlobalData.dwThemedScrollBars = mask & ~QelScrollBarMask_Edit;
    EXPECT_FALSE(multi.IsInternalScrollBarThemed()) << "the edit's bit of the mask";
    g_QelGlobalData.dwThemedScrollBars = mask;
}
