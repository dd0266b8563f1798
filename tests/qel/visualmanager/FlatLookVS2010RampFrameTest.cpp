// The VS2010 look's patterned ramp takes its extent from the frame the user
// last activated: a window outside that frame (a floating window, a second
// top-level window) shows the part of the ramp that lies at its place on the
// screen, so the frame and the windows beside it show one ramp. Without a
// recorded frame, or once that frame is gone, the window's own top-level
// window gives the extent.
#include "CQelPFrameWnd.h"
#include "CQelPVisualManagerVS2010.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelGlobalData.h"
#include "QelLastActiveFrame.h"

using namespace flatlook;

namespace vs2010rampframe {

// A hidden top-level window of class T at the screen rectangle, destroyed
// with the object (hidden: Wine destroys hidden top-level windows at once).
template <class T>
class HiddenTopLevel : public T {
public:
    HiddenTopLevel(DWORD dwStyle, const CRect& rect) {
        EXPECT_TRUE(this->CreateEx(0, AfxRegisterWndClass(0), _T("ramp"), dwStyle, rect, NULL, 0));
    }
    ~HiddenTopLevel() override {
        if (this->GetSafeHwnd() != NULL) this->DestroyWindow();
    }

protected:
    void PostNcDestroy() override {}
};

// The screen y of a window's client top.
int ClientTopOnScreen(CWnd* pWnd) {
    POINT pt = {0, 0};
    ::ClientToScreen(pWnd->GetSafeHwnd(), &pt);
    return pt.y;
}

// The band of the 64 that covers row y of a ramp running from y0 to y1
// (band 0 at the bottom), by the look's band rule; -1 when none does.
int BandAt(int y, int y0, int y1) {
    for (int i = 0; i < 64; i++) {
        const int nTop = y1 - (((y1 - y0) * (i + 1)) >> 6);
        const int nBottom = y1 - (((y1 - y0) * i) >> 6);
        if (nTop < nBottom && y >= nTop && y < nBottom) return i;
    }
    return -1;
}

// Six of the eight pixels of each row show the band colour between the dots.
void ExpectRampFrom(const DibCanvas& canvas, int nRows, int y0, const char* lpszCase) {
    const RECT& rcWork = g_QelGlobalData.rcWorkArea;
    const int y1 = y0 + (rcWork.bottom - rcWork.top) + 10;
    for (int y = 0; y < nRows; y++) {
        const int nBand = BandAt(y, y0, y1);
        ASSERT_GE(nBand, 0) << lpszCase << ", row " << y;
        int nBandPixels = 0;
        for (int x = 0; x < 8; x++)
            nBandPixels += canvas.Pixel(x, y) == CQelPVisualManagerVS2010::PatternBandColor(nBand);
        EXPECT_EQ(6, nBandPixels) << lpszCase << ", row " << y << " (band " << nBand << ")";
    }
}

class FlatLookVS2010RampFrame : public FlatLookTest {
protected:
    void SetUp() override {
        FlatLookTest::SetUp();
        QelSetLastActiveFrame(NULL);
    }
    void TearDown() override {
        QelSetLastActiveFrame(NULL);
        FlatLookTest::TearDown();
    }
};

}  // namespace vs2010rampframe

using namespace vs2010rampframe;

// A frame activated at the top of the screen, a second top-level window well
// below it: the window's ramp continues the frame's, starting at the frame's
// client top (above the window, so negative in the window's coordinates).
TEST_F(FlatLookVS2010RampFrame, AWindowBesideTheActiveFrameContinuesItsRamp) {
    CQelPVisualManagerVS2010 look;
    HiddenTopLevel<CQelPFrameWnd> frame(WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME, CRect(0, 60, 400, 360));
    HiddenTopLevel<CWnd> floating(WS_POPUP, CRect(0, 420, 200, 520));
    ASSERT_TRUE(frame.GetSafeHwnd() != NULL && floating.GetSafeHwnd() != NULL);

    frame.SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0);
    ASSERT_EQ(&frame, QelLastActiveFrame());

    DibCanvas canvas(8, 64, kUntouched);
    look.OnFillPatternBackground(&canvas.cdc(), CRect(0, 0, 8, 64), &floating);
    const int y0 = ClientTopOnScreen(&frame) - ClientTopOnScreen(&floating);
    ASSERT_LT(y0, -60) << "the frame's client area starts well above the window";
    ExpectRampFrom(canvas, 64, y0, "frame activated");
}

// No frame recorded, or the recorded frame destroyed since: the window's own
// top-level window starts the ramp, at its client top.
TEST_F(FlatLookVS2010RampFrame, WithoutALiveActivatedFrameTheWindowStartsItsRamp) {
    CQelPVisualManagerVS2010 look;
    HiddenTopLevel<CWnd> floating(WS_POPUP, CRect(0, 420, 200, 520));
    {
        HiddenTopLevel<CQelPFrameWnd> frame(WS_OVERLAPPED | WS_CAPTION, CRect(0, 60, 400, 360));
        frame.SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0);
        ASSERT_EQ(&frame, QelLastActiveFrame());
    }
    EXPECT_TRUE(QelLastActiveFrame() == NULL) << "a destroyed frame is not handed out";

    DibCanvas canvas(8, 64, kUntouched);
    look.OnFillPatternBackground(&canvas.cdc(), CRect(0, 0, 8, 64), &floating);
    ExpectRampFrom(canvas, 64, 0, "no live frame");
}
