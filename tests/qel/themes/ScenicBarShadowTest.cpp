// The Scenic skin with FIX_SCENIC_SHADOW, a description whose "GLOBALS"
// give the bar face and shadows, read with visual styles off: the colours
// the XP look derives from the bar shadow follow the description's shadow,
// and a status bar pane is framed in it.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDrawManager.h"
#include "DibCanvas.h"
#include "ScenicFixture.h"

namespace scenic_bar_shadow {

const COLORREF kShadow = RGB(90, 60, 30);
const COLORREF kDkShadow = RGB(40, 20, 10);
const COLORREF kSentinel = RGB(1, 200, 3);

class ScenicBarShadow : public ScenicLookTest {
protected:
    ScenicBarShadow() : ScenicLookTest(L"SHADOW") {}
};

// The pane and scroll button frames take the shadow, the grippers the
// shadow at 110 per cent; the darker face is the face at 91 per cent.
TEST_F(ScenicBarShadow, ColoursDerivedFromTheDescriptionsShadow) {
    const QelGlobalData& gd = g_QelGlobalData;
    ASSERT_EQ(kShadow, gd.clrThemeShadow);
    ASSERT_EQ(kDkShadow, gd.clrThemeDkShadow);
    const struct {
        const char* pszName;
        COLORREF clrActual, clrExpected;
    } rows[] = {
        {"pane border", m_pLook->clrPaneBorder, kShadow},
        {"scroll button border", m_pLook->clrScrollButtonBorder, kShadow},
        {"gripper", m_pLook->clrGripper, CQelPDrawManager::ScaleColorPercent(kShadow, 110)},
        {"darker face", m_pLook->clrFaceDark, CQelPDrawManager::ScaleColorPercent(RGB(150, 160, 170), 91)},
    };
    for (const auto& row : rows) EXPECT_EQ(row.clrExpected, row.clrActual) << row.pszName;
}

// A status bar pane's frame, drawn by the look the skin inherits while the
// status bar class is closed, is the description's shadow.
TEST_F(ScenicBarShadow, StatusPaneFramedInTheShadow) {
    DibCanvas canvas(40, 20, kSentinel);
    m_pLook->OnDrawStatusBarPaneBorder(&canvas.cdc(), NULL, CRect(2, 2, 30, 16), 0, 0);
    EXPECT_EQ(kShadow, canvas.Pixel(2, 2));
    EXPECT_EQ(kShadow, canvas.Pixel(29, 15));
    EXPECT_EQ(kShadow, canvas.Pixel(15, 2));
    EXPECT_EQ(kSentinel, canvas.Pixel(15, 9));
}

}  // namespace scenic_bar_shadow
