// The library slider: tick lengths and sides, one tick drawing per tick and
// side, the zoom buttons (frame, hit test, steps, repeat by timer 1, release
// notification, a cancelled press, buttons switched on before the window
// exists), the keypad keys and right-to-left reversal.
#include <afxcmn.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPSliderCtrl.h"
#include "CQelPVisualManager2016.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"

namespace {

// A look that keeps the tick marks it was asked to draw.
class TicLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(TicLook)
public:
    struct Tic {
        CRect rect;
        BOOL first;
    };
    static std::vector<Tic> tics;
    BOOL OnDrawSliderTic(CDC* pDC, CQelPSliderCtrl* pSlider, CRect rect, BOOL bVert, BOOL bFirstSide,
                         BOOL bOnGlass) override {
        tics.push_back({rect, bFirstSide});
        return RecordingVisualManager::OnDrawSliderTic(pDC, pSlider, rect, bVert, bFirstSide, bOnGlass);
    }
};
IMPLEMENT_DYNCREATE(TicLook, RecordingVisualManager)
std::vector<TicLook::Tic> TicLook::tics;

// The parent counts the release notifications of the zoom buttons.
class SliderParent : public CWnd {
public:
    int released = 0;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        if (((NMHDR*)lParam)->code == (UINT)NM_RELEASEDCAPTURE) released++;
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
};

struct SliderFixture {
    SliderParent parent;
    CQelPSliderCtrl slider;
    explicit SliderFixture(DWORD style = 0, DWORD exStyle = 0) {
        parent.CreateEx(0, AfxRegisterWndClass(0), L"parent", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, NULL, NULL);
        HWND hwnd = ::CreateWindowExW(exStyle, TRACKBAR_CLASSW, L"", WS_CHILD | WS_VISIBLE | style, 10, 10, 240, 40,
                                      parent.GetSafeHwnd(), (HMENU)60, NULL, NULL);
        slider.SubclassWindow(hwnd);
        slider.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
        slider.SetRange(0, 100);
        slider.SetPos(50);
    }
    ~SliderFixture() {
        if (slider.GetSafeHwnd()) slider.DestroyWindow();
        parent.DestroyWindow();
    }
    void Draw() {
        CRect rect;
        slider.GetClientRect(rect);
        DibCanvas canvas(rect.Width(), rect.Height());
        slider.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    }
    // Zoom buttons on, laid out by a non-client print.
    void Zoom(int repeat = 200, int step = 10) {
        slider.EnableZoomButtons(TRUE, repeat, step);
        CRect rect;
        slider.GetWindowRect(rect);
        DibCanvas canvas(rect.Width(), rect.Height());
        slider.SendMessage(WM_PRINT, (WPARAM)canvas.dc(), PRF_NONCLIENT);
    }
    LPARAM Centre(int button) {
        CPoint pt = (button == 0 ? slider.m_rectZoomMinus : slider.m_rectZoomPlus).CenterPoint();
        return MAKELPARAM((short)pt.x, (short)pt.y);
    }
    void Click(int button) {
        slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Centre(button));
        slider.SendMessage(WM_LBUTTONUP, 0, Centre(button));
    }
    // The cursor comes over a zoom button from outside: the non-client move
    // makes the button hot and captures the mouse, so that the press that
    // follows reaches the client handlers.
    void Hover(int button) {
        CPoint pt = (button == 0 ? slider.m_rectZoomMinus : slider.m_rectZoomPlus).CenterPoint();
        slider.ClientToScreen(&pt);
        slider.SendMessage(WM_NCMOUSEMOVE, HTBORDER, MAKELPARAM((short)pt.x, (short)pt.y));
    }
};

}  // namespace

TEST(Slider, TickLengthIsAThirdOfTheThumbButAtLeastThree) {
    EXPECT_EQ(3, CQelPSliderCtrl::TickLength(8));
    EXPECT_EQ(4, CQelPSliderCtrl::TickLength(12));
    EXPECT_EQ(3, CQelPSliderCtrl::TickLength(2));
    CQelPSliderCtrl slider;
    EXPECT_TRUE(slider.m_bDrawFocus) << "the draw-focus flag starts set";
}

TEST(Slider, TicksStandOnTheSidesTheStyleAsksFor) {
    RecordingLookScope look(RUNTIME_CLASS(TicLook));
    struct Case {
        DWORD style;
        bool first, second;
    } cases[] = {
        {TBS_TOP, true, false},
        {TBS_BOTH, true, true},
        {0, false, true},
    };
    for (const Case& c : cases) {
        SliderFixture f(TBS_AUTOTICKS | c.style);
        f.slider.SetTicFreq(25);
        const int n = f.slider.GetNumTics();
        ASSERT_GE(n, 2);
        TicLook::tics.clear();
        f.Draw();
        int first = 0, second = 0;
        CRect thumb;
        f.slider.GetThumbRect(thumb);
        const int d = CQelPSliderCtrl::TickLength(thumb.Width());
        for (const TicLook::Tic& t : TicLook::tics) {
            (t.first ? first : second)++;
            EXPECT_EQ(d, t.rect.Height());
            EXPECT_EQ(t.first ? thumb.top - 1 : thumb.bottom + 1 + d, t.first ? t.rect.bottom : t.rect.bottom);
        }
        EXPECT_EQ(c.first ? n : 0, first) << c.style;
        EXPECT_EQ(c.second ? n : 0, second) << c.style;
    }
}

TEST(Slider, ZoomButtonsNarrowTheClientAndAnswerAsBorder) {
    RecordingLookScope look;
    SliderFixture f;
    CRect before;
    f.slider.GetClientRect(before);
    f.Zoom();
    CRect after;
    f.slider.GetClientRect(after);
    EXPECT_EQ(before.Width() - 40, after.Width());
    look.ClearLog();
    f.slider.SendMessage(WM_NCPAINT, 1);
    EXPECT_EQ(2, look.Count(QelVMSlot_OnDrawRibbonSliderZoomButton)) << "one each";
    CPoint pt = f.slider.m_rectZoomMinus.CenterPoint();
    f.slider.ClientToScreen(&pt);
    EXPECT_EQ(HTBORDER, f.slider.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)));
    EXPECT_EQ(0, f.slider.HitTestZoomButton(f.slider.m_rectZoomMinus.CenterPoint()));
    EXPECT_EQ(1, f.slider.HitTestZoomButton(f.slider.m_rectZoomPlus.CenterPoint()));
    EXPECT_EQ(-1, f.slider.HitTestZoomButton(after.CenterPoint()));
}

TEST(Slider, OneZoomStepMovesByTheStepWhateverTheLineSize) {
    RecordingLookScope look;
    for (int line : {1, 3}) {
        SliderFixture f;
        f.slider.SetLineSize(line);
        f.Zoom();
        f.Click(0);
        EXPECT_EQ(40, f.slider.GetPos()) << line;
        EXPECT_EQ(1, f.parent.released);
        f.Click(1);
        EXPECT_EQ(50, f.slider.GetPos()) << line;
    }
    SliderFixture f;
    f.Zoom();
    f.slider.SetPos(5);
    f.Click(0);
    EXPECT_EQ(0, f.slider.GetPos()) << "near the minimum: VK_HOME";
    f.slider.SetPos(95);
    f.Click(1);
    EXPECT_EQ(100, f.slider.GetPos()) << "near the maximum: VK_END";
}

TEST(Slider, HoldingStepsOncePerTimerTickAndTheReleaseAddsNone) {
    RecordingLookScope look;
    SliderFixture f;
    f.Zoom();
    f.Hover(1);
    EXPECT_EQ(f.slider.GetSafeHwnd(), ::GetCapture());
    f.slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, f.Centre(1));
    EXPECT_EQ(f.slider.GetSafeHwnd(), ::GetCapture());
    f.slider.SendMessage(WM_TIMER, 1);
    f.slider.SendMessage(WM_TIMER, 1);
    EXPECT_EQ(70, f.slider.GetPos());
    f.slider.SendMessage(WM_LBUTTONUP, 0, f.Centre(1));
    EXPECT_EQ(70, f.slider.GetPos()) << "repeats happened: no step on release";
    EXPECT_EQ(1, f.parent.released);
    EXPECT_NE(f.slider.GetSafeHwnd(), ::GetCapture());

    // A release over the other button steps that button.
    f.Hover(1);
    f.slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, f.Centre(1));
    f.slider.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, f.Centre(0));
    f.slider.SendMessage(WM_TIMER, 1);
    EXPECT_EQ(70, f.slider.GetPos()) << "the cursor left the pressed button";
    f.slider.SendMessage(WM_LBUTTONUP, 0, f.Centre(0));
    EXPECT_EQ(60, f.slider.GetPos()) << "the minus button under the cursor steps";
    // A release away from both buttons steps nothing.
    f.Hover(1);
    f.slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, f.Centre(1));
    f.slider.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-50, -50));
    f.slider.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(-50, -50));
    EXPECT_EQ(60, f.slider.GetPos());

    // The repeat steps the hot button under the cursor: a press that no
    // hover made hot repeats nothing; its release still steps once.
    f.slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, f.Centre(1));
    f.slider.SendMessage(WM_TIMER, 1);
    EXPECT_EQ(60, f.slider.GetPos()) << "no hot button: the timer steps nothing";
    f.slider.SendMessage(WM_LBUTTONUP, 0, f.Centre(1));
    EXPECT_EQ(70, f.slider.GetPos());
}

TEST(Slider, KeypadKeysStepOnlyWhenFocused) {
    RecordingLookScope look;
    SliderFixture f;
    f.Zoom();
    MSG msg = {f.slider.GetSafeHwnd(), WM_KEYDOWN, VK_ADD, 0};
    f.parent.SetFocus();
    EXPECT_FALSE(f.slider.PreTranslateMessage(&msg));
    EXPECT_EQ(50, f.slider.GetPos());
    f.slider.SetFocus();
    ASSERT_EQ(f.slider.GetSafeHwnd(), ::GetFocus());
    EXPECT_TRUE(f.slider.PreTranslateMessage(&msg));
    EXPECT_EQ(60, f.slider.GetPos());
    msg.wParam = VK_SUBTRACT;
    EXPECT_TRUE(f.slider.PreTranslateMessage(&msg));
    EXPECT_EQ(50, f.slider.GetPos());
    SliderFixture plain;
    plain.slider.SetFocus();
    msg.hwnd = plain.slider.GetSafeHwnd();
    EXPECT_FALSE(plain.slider.PreTranslateMessage(&msg)) << "no zoom buttons";
}

TEST(Slider, RightToLeftReversesTheZoom) {
    RecordingLookScope look;
    SliderFixture f(0, WS_EX_LAYOUTRTL);
    f.slider.EnableZoomButtons(TRUE, 200, 10);
    f.slider.OnZoom(TRUE);
    EXPECT_EQ(60, f.slider.GetPos());
    f.slider.OnZoom(FALSE);
    EXPECT_EQ(50, f.slider.GetPos());
}

TEST(Slider, WithoutVisualManagerModeTheSystemPaintsTheClient) {
    RecordingLookScope look;
    SliderFixture f;
    f.slider.SendMessage(QelM_ONSETCONTROLVMMODE, FALSE);
    look.ClearLog();
    f.Draw();
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawSliderChannel));
    f.slider.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    look.ClearLog();
    f.Draw();
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawSliderChannel));
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawSliderThumb));
}

// Under theme 25 the slider's thumb is the 2016 look's drawing of it.
TEST(Slider, Theme25DrawsTheThumbOfTheLook) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager2016));
    SliderFixture f;
    ::SetFocus(NULL);
    CRect rect, thumb;
    f.slider.GetClientRect(rect);
    f.slider.GetThumbRect(thumb);
    DibCanvas canvas(rect.Width(), rect.Height(), RGB(1, 2, 3));
    f.slider.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    DibCanvas expected(rect.Width(), rect.Height(), RGB(1, 2, 3));
    look.Look()->OnDrawSliderThumb(&expected.cdc(), &f.slider, thumb, FALSE, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE);
    CPoint c = thumb.CenterPoint();
    EXPECT_EQ(expected.Pixel(c.x, c.y), canvas.Pixel(c.x, c.y));
    EXPECT_NE(RGB(1, 2, 3), expected.Pixel(c.x, c.y)) << "the look draws a thumb";
}

// Whether the square of a zoom button (window coordinates) shows a plus:
// the pixel two rows above the centre is in the colour of the horizontal
// stroke (three pixels left of the centre) only when a vertical stroke is there.
bool ZoomSquareShowsPlus(const DibCanvas& canvas, const CRect& rectButton) {
    const CPoint c = rectButton.CenterPoint();
    return NearColor(canvas.Pixel(c.x, c.y - 2), canvas.Pixel(c.x - 3, c.y), 40);
}

// Under theme 25 the first button (zoom out, TRUE to the look) shows a minus
// and the second a plus: a look that drew a plus for TRUE would show each
// button the other's sign.
TEST(Slider, Theme25ZoomOutShowsAMinusAndZoomInAPlus) {
    RecordingLookScope look(RUNTIME_CLASS(CQelPVisualManager2016));
    SliderFixture f;
    f.Zoom();
    CRect rectWindow;
    f.slider.GetWindowRect(rectWindow);
    DibCanvas canvas(rectWindow.Width(), rectWindow.Height(), RGB(255, 255, 255));
    f.slider.SendMessage(WM_PRINT, (WPARAM)canvas.dc(), PRF_NONCLIENT);
    // The buttons' rectangles are kept in client coordinates.
    CPoint ptClient(0, 0);
    f.slider.ClientToScreen(&ptClient);
    const CPoint offset = ptClient - rectWindow.TopLeft();
    ASSERT_FALSE(f.slider.m_rectZoomMinus.IsRectEmpty());
    EXPECT_FALSE(ZoomSquareShowsPlus(canvas, f.slider.m_rectZoomMinus + offset)) << "zoom out: a minus";
    EXPECT_TRUE(ZoomSquareShowsPlus(canvas, f.slider.m_rectZoomPlus + offset)) << "zoom in: a plus";
}

TEST(Slider, TheSelectionRectangleMapsTheRangeOntoTheChannel) {
    RecordingLookScope look;
    SliderFixture f(TBS_ENABLESELRANGE | TBS_BOTH);
    f.slider.SetSelection(20, 60);
    CRect channel, thumb;
    f.slider.GetChannelRect(channel);
    f.slider.GetThumbRect(thumb);
    const int t = thumb.Width();
    const double scale = (double)(channel.right - t / 2 - channel.left) / 100;
    CRect sel = f.slider.GetSelectionRect();
    EXPECT_EQ(channel.top + 1, sel.top);
    EXPECT_EQ(channel.bottom - 1, sel.bottom);
    EXPECT_EQ(channel.left + (int)(20 * scale + 0.5 + t / 2), sel.left);
    EXPECT_EQ((int)(60 * scale + 0.5) + channel.left, sel.right);

    // Two marks of each end, one on each side, when the slider has ticks.
    look.ClearLog();
    f.Draw();
    EXPECT_EQ(4, look.Count(QelVMSlot_OnDrawSliderSelectionMark));

    f.slider.SetSelection(60, 20);
    EXPECT_TRUE(f.slider.GetSelectionRect().IsRectEmpty()) << "start after end";
    SliderFixture plain;
    plain.slider.SetSelection(20, 60);
    EXPECT_TRUE(plain.slider.GetSelectionRect().IsRectEmpty()) << "no selection range style";
}

namespace {

// A parent whose background is white with a red band at x = 10..13 of its
// client area, where the slider's window begins.
class BandedParent : public CWnd {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_ERASEBKGND) {
            HDC hdc = (HDC)wParam;
            CRect rect;
            GetClientRect(rect);
            ::FillRect(hdc, rect, (HBRUSH)::GetStockObject(WHITE_BRUSH));
            HBRUSH hRed = ::CreateSolidBrush(RGB(255, 0, 0));
            RECT band = {10, 0, 13, rect.bottom};
            ::FillRect(hdc, &band, hRed);
            ::DeleteObject(hRed);
            return TRUE;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

}  // namespace

// Behind the zoom buttons the parent's background is painted as it stands
// behind the window: the window's left edge shows the parent's pixels there.
TEST(Slider, TheZoomButtonsStandOnTheParentsBackgroundWhereTheWindowIs) {
    RecordingLookScope look;
    BandedParent parent;
    parent.CreateEx(0, AfxRegisterWndClass(0), L"parent", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, NULL, NULL);
    HWND hwnd = ::CreateWindowExW(0, TRACKBAR_CLASSW, L"", WS_CHILD | WS_VISIBLE, 10, 10, 240, 40, parent.GetSafeHwnd(),
                                  (HMENU)60, NULL, NULL);
    CQelPSliderCtrl slider;
    slider.SubclassWindow(hwnd);
    slider.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    slider.EnableZoomButtons(TRUE, 200, 10);
    CRect rect;
    slider.GetWindowRect(rect);
    DibCanvas canvas(rect.Width(), rect.Height(), RGB(1, 2, 3));
    slider.SendMessage(WM_PRINT, (WPARAM)canvas.dc(), PRF_NONCLIENT);
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(1, rect.Height() / 2));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(4, rect.Height() / 2));
    slider.DestroyWindow();
    parent.DestroyWindow();
}

// A client redraw (here the thumb losing its hover) erases the background
// as well.
TEST(Slider, AClientRedrawErasesTheBackground) {
    RecordingLookScope look;
    SliderFixture f;
    f.slider.UpdateWindow();
    MessageRecorder rec(f.slider.GetSafeHwnd());
    f.slider.m_bIsThumbHighligted = TRUE;
    f.slider.SendMessage(WM_MOUSELEAVE);
    EXPECT_GE(rec.Count(WM_ERASEBKGND), 1);
}

// Zoom buttons switched on before the window exists: the created window
// recalculates its frame once it stands, so the client loses the two buttons.
TEST(Slider, ZoomButtonsSwitchedOnBeforeTheWindowExistTakeTheirPlaceOnceItIsMade) {
    RecordingLookScope look;
    SliderParent parent;
    parent.CreateEx(0, AfxRegisterWndClass(0), L"parent", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, NULL, NULL);
    CQelPSliderCtrl slider;
    slider.EnableZoomButtons(TRUE, 200, 10);
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 250, 50), &parent, 61));
    const int s = slider.m_nZoomButtonSize;
    ASSERT_TRUE(PumpUntil([&] {
        CRect client;
        slider.GetClientRect(client);
        return client.Width() == 240 - 2 * s;
    })) << "the posted frame change narrows the client by both buttons";
    slider.DestroyWindow();
    parent.DestroyWindow();
}

// A cancelled press lets the capture go and stops the repeat: neither a
// timer tick nor the release that follows steps any more.
TEST(Slider, ACancelledPressReleasesTheCaptureAndStepsNoMore) {
    RecordingLookScope look;
    SliderFixture f;
    f.Zoom();
    f.Hover(1);
    f.slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, f.Centre(1));
    ASSERT_EQ(f.slider.GetSafeHwnd(), ::GetCapture());
    f.slider.SendMessage(WM_CANCELMODE);
    EXPECT_NE(f.slider.GetSafeHwnd(), ::GetCapture());
    EXPECT_EQ(-1, f.slider.m_nZoomButtonPressed);
    EXPECT_EQ(-1, f.slider.m_nZoomButtonHighlighted);
    EXPECT_EQ(-1, f.slider.m_nZoomButtonClicked);
    f.slider.SendMessage(WM_TIMER, 1);
    f.slider.SendMessage(WM_LBUTTONUP, 0, f.Centre(1));
    EXPECT_EQ(50, f.slider.GetPos());
    EXPECT_EQ(0, f.parent.released) << "the release after a cancel is no zoom-button release";
}
