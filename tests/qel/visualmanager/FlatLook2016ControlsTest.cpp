// The 2016 look's standard-control rows drawn by the 2016 class itself: the
// spin halves of the black style for a spin that asks for the combo-box
// colours.
#include "CQelPSpinButtonCtrl.h"
#include "FlatLookFixture.h"

using namespace flatlook;

namespace {

// A spin control whose own draw query answers as told.
class FlaggedSpin : public CQelPSpinButtonCtrl {
public:
    explicit FlaggedSpin(BOOL bFlag) : m_bFlag(bFlag) {}
    BOOL QueryDrawFlag() override { return m_bFlag; }

private:
    BOOL m_bFlag;
};

class FlatLook2016Controls : public FlatLookTest {};

}  // namespace

// In the black style an idle half of a spin whose query answers TRUE is the
// combo-box back colour (the disabled combo colour when the spin is
// disabled); a plain spin, or another style, fills its idle halves through
// the spin-half slot. Pressed and hot halves are the highlighted areas.
TEST_F(FlatLook2016Controls, BlackStyleSpinTakesTheComboColoursWhenItAsks) {
    FlaggedSpin flagged(TRUE), plain(FALSE);
    for (int nStyle : {3, 0, 1}) {
        Reset();
        CQelPVisualManager2016* pLook = SelectTheme2016(nStyle);
        ASSERT_TRUE(pLook != NULL);
        for (int nState : {0, 1, 0x10}) {
            SCOPED_TRACE("style " + std::to_string(nStyle) + " state " + std::to_string(nState));
            const BOOL bDisabled = nState == 0x10;
            DibCanvas own(16, 20, kUntouched), expected(16, 20, kUntouched);
            pLook->OnDrawSpinButtons(&own.cdc(), CRect(0, 0, 16, 20), nState, FALSE, &flagged);
            // The lower half is idle in every state here.
            DibCanvas spinHalf(16, 10, kUntouched);
            pLook->OnFillSpinButton(&spinHalf.cdc(), &flagged, CRect(0, 0, 16, 10), bDisabled);
            const COLORREF clrIdle = nStyle == 3 ? (bDisabled ? pLook->m_clrComboBackDisabled : pLook->m_clrComboBack)
                                                 : spinHalf.Pixel(2, 2);
            EXPECT_RGB(clrIdle, own.Pixel(2, 12));
            EXPECT_RGB(clrIdle, own.Pixel(2, 18));
            if (nState == 1) {
                DibCanvas area(16, 10, kUntouched);
                pLook->OnFillHighlightedArea(&area.cdc(), CRect(0, 0, 16, 10), &pLook->brHighlightPressed, NULL);
                EXPECT_RGB(area.Pixel(2, 2), own.Pixel(2, 2)) << "pressed upper half";
            } else {
                EXPECT_RGB(clrIdle, own.Pixel(2, 2));
            }
            // A spin that does not ask keeps the spin-half fill.
            DibCanvas other(16, 20, kUntouched);
            pLook->OnDrawSpinButtons(&other.cdc(), CRect(0, 0, 16, 20), nState, FALSE, &plain);
            EXPECT_RGB(spinHalf.Pixel(2, 2), other.Pixel(2, 12));
        }
        if (nStyle == 3) {
            DibCanvas spinHalf(16, 10, kUntouched);
            pLook->OnFillSpinButton(&spinHalf.cdc(), &flagged, CRect(0, 0, 16, 10), FALSE);
            EXPECT_NE(Rgb(pLook->m_clrComboBack), Rgb(spinHalf.Pixel(2, 2))) << "the two fills must differ";
        }
    }
}
