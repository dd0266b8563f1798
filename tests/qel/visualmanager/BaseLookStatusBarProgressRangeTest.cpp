// Base look: a status bar progress pane whose current value lies outside
// 0..total stays inside its pane (the value counts as the nearest end), and
// its percentage is that of the value it shows.
#include "BaseLookFixture.h"

using namespace baselook;

namespace {

constexpr COLORREF RangeBarColor = RGB(0, 160, 0);

}  // namespace

class BaseLookStatusBarProgressRange : public BaseLookTest {};

TEST_F(BaseLookStatusBarProgressRange, ValuesOutsideTheRangeFillNoMoreThanThePane) {
    const CRect pane(10, 0, 70, 20);
    struct Case {
        const char* name;
        int nCurrent;
        int nFilled;  // columns of the pane filled
    };
    const Case cases[] = {{"past the total", 150, 60},
                          {"far past the total", 2000000000, 60},
                          {"below zero", -20, 0},
                          {"at the total", 100, 60},
                          {"half", 50, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(100, 20, Back);
        m_pLook->OnDrawStatusBarProgress(Dc(canvas), NULL, pane, 100, c.nCurrent, RangeBarColor, QelNoColor, QelNoColor,
                                         FALSE);
        EXPECT_EQ(c.nFilled * 20, canvas.Count(RangeBarColor));
        EXPECT_EQ(c.nFilled * 20, canvas.Count(RangeBarColor, CRect(10, 0, 10 + c.nFilled, 20)));
        EXPECT_EQ(0, canvas.CountOther(Back, CRect(70, 0, 100, 20))) << "nothing right of the pane";
        EXPECT_EQ(0, canvas.CountOther(Back, CRect(0, 0, 10, 20))) << "nothing left of the pane";
    }

    // The text of a value past the total is that of a full bar: 100%, not 150%.
    DibCanvas over(100, 20, Back), full(100, 20, Back);
    m_pLook->OnDrawStatusBarProgress(Dc(over), NULL, pane, 100, 150, RangeBarColor, QelNoColor, RGB(250, 0, 250), TRUE);
    m_pLook->OnDrawStatusBarProgress(Dc(full), NULL, pane, 100, 100, RangeBarColor, QelNoColor, RGB(250, 0, 250), TRUE);
    EXPECT_TRUE(over.SameColors(full));
    DibCanvas under(100, 20, Back), empty(100, 20, Back);
    m_pLook->OnDrawStatusBarProgress(Dc(under), NULL, pane, 100, -20, RangeBarColor, QelNoColor, RGB(250, 0, 250),
                                     TRUE);
    m_pLook->OnDrawStatusBarProgress(Dc(empty), NULL, pane, 100, 0, RangeBarColor, QelNoColor, RGB(250, 0, 250), TRUE);
    EXPECT_TRUE(under.SameColors(empty));
}
