// The Office 2007 look's progress fill where it does not draw from its style:
// a progress control outside the look's colours, and any control while the
// look stands outside the bitmap look, gets the base look's plain fill over
// the whole rectangle it is given, not the XP look's flat chunk colour.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPProgressCtrl.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

const COLORREF kProgressSentinel = RGB(3, 5, 7);
const COLORREF kFlatChunk = RGB(9, 10, 11);  // the theme's dark shadow: the XP look's chunk
const COLORREF kHilite = RGB(40, 80, 160);   // the theme's highlight: the base fill in the look's colours

class ProgressFallback2007 : public Style2007Test {};

}  // namespace

// Rows: the control's look mode, whether the look reads its style, and the
// colour the whole bar takes (right of the chunk as well as inside it).
TEST_F(ProgressFallback2007, PlainBaseFillOutsideTheStyledChunk) {
    struct Case {
        const char* pszName;
        BOOL bVisualManagerStyle;
        BOOL bStyleLoaded;
    };
    const Case cases[] = {
        {"control outside the look's colours", FALSE, TRUE},
        {"look without its style, control in its colours", TRUE, FALSE},
        {"look without its style, plain control", FALSE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        DisplayRecordScope display;
        CFixtureLook2007 look;
        if (c.bStyleLoaded) ASSERT_TRUE(look.ReadFixture(L"FIX_RIBBON"));
        g_QelGlobalData.clrThemeDkShadow = kFlatChunk;
        g_QelGlobalData.clrHilite = kHilite;
        ASSERT_EQ(c.bStyleLoaded, look.IsBitmapLookActive());
        CQelPProgressCtrl progress;
        progress.m_bVisualManagerStyle = c.bVisualManagerStyle;
        const COLORREF clrFill = c.bVisualManagerStyle ? kHilite : ::GetSysColor(COLOR_HIGHLIGHT);
        DibCanvas canvas(40, 8, kProgressSentinel);
        look.OnFillProgressCtrlBar(&canvas.cdc(), &progress, CRect(0, 0, 40, 8), 0);
        EXPECT_EQ(clrFill, canvas.Pixel(5, 4)) << "inside the chunk";
        EXPECT_EQ(clrFill, canvas.Pixel(30, 4)) << "right of the chunk";
        EXPECT_EQ(0, canvas.Count(kFlatChunk));
        EXPECT_EQ(0, canvas.Count(kProgressSentinel));
    }
}
