// The 2013 look's all-day band of a day view, as the view paints it: the band
// first, then each day cell over it, the cells ending one pixel above the
// band's bottom. The grey line on the band's last row stays under a selected
// day and no row of the band is left unpainted.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPVisualManager2013.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"

using namespace flatlook;

TEST_F(FlatLookTest, The2013AllDayBandKeepsItsLineUnderASelectedDay) {
    CQelPVisualManager2013* pLook =
        static_cast<CQelPVisualManager2013*>(Install(RUNTIME_CLASS(CQelPVisualManager2013)));
    ASSERT_TRUE(pLook != NULL);
    const CRect rectBand(0, 0, 40, 12);
    for (BOOL bSelected : {FALSE, TRUE}) {
        SCOPED_TRACE(bSelected ? "selected day" : "idle day");
        DibCanvas canvas(40, 12, kUntouched);
        pLook->OnFillPlannerHeaderAllDay(&canvas.cdc(), NULL, rectBand);
        pLook->OnDrawPlannerHeaderAllDayItem(&canvas.cdc(), NULL, CRect(0, 0, 40, 11), FALSE, bSelected);
        const COLORREF clrCell = bSelected ? pLook->GetPlannerSelectionColor(NULL) : g_QelGlobalData.clrThemeHilite;
        EXPECT_EQ(40 * 11, canvas.Count(clrCell, CRect(0, 0, 40, 11)));
        EXPECT_EQ(40, canvas.Count(pLook->m_clrPlannerGrey, CRect(0, 11, 40, 12))) << "the line on the last row";
    }
}
