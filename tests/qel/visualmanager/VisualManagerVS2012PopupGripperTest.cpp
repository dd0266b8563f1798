// The VS2012 look's caption of a desktop-alert popup with a tail: the fill
// reaches over the tail's band beside or above the caption, the row of seven
// gripper dots of a thin caption stays in the caption, one caption height
// apart and centred on it.
#include <windows.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPGlobalUtils.h"
#include "CQelPPopupWindow.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"

using namespace flatlook;

namespace vs2012popupgripper {

struct GripperCase {
    const char* name;
    int nTail;      // tail kind of the popup
    int nTailSize;  // depth of the tail
    CRect rectCaption;
    CRect rectFill;  // the caption and the tail's band
};

// The left edges of the runs of pixels other than clrBack along row y.
std::vector<int> RunStarts(const DibCanvas& canvas, int y, COLORREF clrBack) {
    std::vector<int> starts;
    for (int x = 0; x < canvas.width(); ++x) {
        const bool bDot = canvas.Pixel(x, y) != clrBack;
        const bool bBefore = x > 0 && canvas.Pixel(x - 1, y) != clrBack;
        if (bDot && !bBefore) starts.push_back(x);
    }
    return starts;
}

}  // namespace vs2012popupgripper

using namespace vs2012popupgripper;

TEST_F(FlatLookTest, VS2012PopupGripperDotsStayInTheCaption) {
    CQelPVisualManagerVS2012::m_Style = 0;
    CQelPVisualManagerVS2012* pLook =
        static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    ASSERT_TRUE(pLook != NULL);
    const COLORREF clrBack = BrushColor(pLook->m_brDlgBack);
    const GripperCase cases[] = {
        {"no tail", QelPopupTail_None, 10, CRect(0, 0, 100, 7), CRect(0, 0, 100, 7)},
        {"tail above", QelPopupTail_TopCenter, 10, CRect(0, 10, 100, 17), CRect(0, 0, 100, 17)},
        {"tail on the left", QelPopupTail_Left, 10, CRect(10, 0, 100, 7), CRect(0, 0, 100, 7)},
    };
    for (const GripperCase& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPPopupWindow popup;
        popup.SmallCaption = popup.CaptionGripper = TRUE;
        popup.m_nTail = c.nTail;
        popup.m_nTailSize = c.nTailSize;
        DibCanvas canvas(100, 20, kUntouched);
        pLook->OnFillPopupWindowCaption(&canvas.cdc(), c.rectCaption, &popup);

        const int nOutside = canvas.CountOther(kUntouched) - canvas.CountOther(kUntouched, c.rectFill);
        EXPECT_EQ(0, nOutside) << "nothing outside the caption and the tail's band";
        EXPECT_RGB(clrBack, canvas.Pixel(c.rectFill.left, c.rectFill.top)) << "the band filled";
        EXPECT_RGB(clrBack, canvas.Pixel(c.rectFill.right - 1, c.rectFill.bottom - 1));
        EXPECT_EQ(0, canvas.CountOther(clrBack, c.rectFill) - canvas.CountOther(clrBack, c.rectCaption))
            << "no dot in the tail's band";

        const int yMiddle = (c.rectCaption.top + c.rectCaption.bottom) / 2;
        const std::vector<int> starts = RunStarts(canvas, yMiddle, clrBack);
        EXPECT_EQ(7u, starts.size()) << "seven dots along the caption's middle line";
        if (starts.size() != 7u) continue;
        const int nStep = c.rectCaption.Height();
        for (size_t i = 1; i < starts.size(); ++i) EXPECT_EQ(nStep, starts[i] - starts[i - 1]) << "dot " << i;
        // The middle dot sits on the caption's centre.
        const int nDot = std::min(g_QelGlobalUtils.ScaleByDPI(3), nStep);
        EXPECT_EQ(c.rectCaption.CenterPoint().x - nDot / 2, starts[3]);
    }
}
