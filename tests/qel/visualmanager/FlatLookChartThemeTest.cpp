// The colours the flat looks offer a chart colour theme that follows the look:
// the whole record from the look's palette, the base look's pair without the
// flat-colour condition.
#include "CQelPVisualManager2013.h"
#include "CQelPVisualManager2016.h"
#include "CQelPVisualManagerVS2012.h"
#include "CQelPVisualManagerVS2013.h"
#include "FlatLookFixture.h"
#include "QelPChartThemeColors.h"

using namespace flatlook;

namespace {

class FlatLookChartTheme : public FlatLookTest {};

// The console's theme 25: the palette values of the 2016 look's style 0.
TEST_F(FlatLookChartTheme, Theme25FillsTheWholeRecordFromThe2016Palette) {
    ASSERT_GT(g_QelGlobalData.nBitsPerPixel, 8) << "the flat looks need a 24/32-bit display";
    CQelPVisualManager2016* pLook = SelectTheme2016(0);
    ASSERT_TRUE(pLook != NULL);

    QelPChartThemeColors colors;
    CQelPVisualManager::GetInstance()->GetChartThemeColors(colors);
    EXPECT_RGB(RGB(13, 100, 200), (COLORREF)colors.accent);       // accent text
    EXPECT_RGB(RGB(253, 253, 253), (COLORREF)colors.background);  // control background
    EXPECT_RGB(RGB(70, 70, 70), (COLORREF)colors.foreground);     // theme text
    EXPECT_RGB(RGB(253, 253, 253), (COLORREF)colors.plotArea);    // control background
    EXPECT_RGB(pLook->m_clrAccentLight, (COLORREF)colors.highlight);
    EXPECT_RGB(RGB(205, 205, 205), (COLORREF)colors.gradient1);  // theme shadow
    EXPECT_RGB(RGB(171, 171, 171), (COLORREF)colors.gradient2);  // theme dark shadow
    EXPECT_DOUBLE_EQ(0.04, colors.value);
    for (const CQelPColor* pColor : {&colors.accent, &colors.background, &colors.foreground, &colors.plotArea,
                                     &colors.highlight, &colors.gradient1, &colors.gradient2})
        EXPECT_DOUBLE_EQ(1.0, pColor->a);
}

struct LookCase {
    const char* name;
    CRuntimeClass* pClass;
    int nVS2012Style;  // class-wide style of the VS2012 line
    BOOL bDark;
};

class FlatLookChartThemeByLook : public FlatLookTest, public ::testing::WithParamInterface<LookCase> {};

// Every look of the line answers from its own palette, whichever class it is.
TEST_P(FlatLookChartThemeByLook, AnswersFromItsOwnPalette) {
    const LookCase& c = GetParam();
    CQelPVisualManagerVS2012::m_Style = c.nVS2012Style;
    CQelPVisualManager* pBase = Install(c.pClass);
    ASSERT_TRUE(pBase != NULL && pBase->IsKindOf(c.pClass)) << c.name;
    auto* pLook = static_cast<CQelPVisualManagerVS2012*>(pBase);
    ASSERT_EQ(c.bDark, pLook->IsDarkTheme()) << c.name;

    QelPChartThemeColors colors;
    pBase->GetChartThemeColors(colors);
    const QelGlobalData& gd = g_QelGlobalData;
    EXPECT_RGB(pLook->m_clrAccentText, (COLORREF)colors.accent) << c.name;
    EXPECT_RGB(pLook->m_clrControlBack, (COLORREF)colors.background) << c.name;
    EXPECT_RGB(gd.clrThemeText, (COLORREF)colors.foreground) << c.name;
    EXPECT_RGB(pLook->m_clrControlBack, (COLORREF)colors.plotArea) << c.name;
    EXPECT_RGB(pLook->m_clrAccentLight, (COLORREF)colors.highlight) << c.name;
    EXPECT_RGB(gd.clrThemeShadow, (COLORREF)colors.gradient1) << c.name;
    EXPECT_RGB(gd.clrThemeDkShadow, (COLORREF)colors.gradient2) << c.name;
    EXPECT_DOUBLE_EQ(c.bDark ? 0.095 : 0.04, colors.value) << c.name;
    // A palette colour is a real colour, never the "none" marker.
    EXPECT_NE(QelNoColor, pLook->m_clrAccentText) << c.name;
    EXPECT_NE(QelNoColor, pLook->m_clrControlBack) << c.name;
    EXPECT_NE(QelNoColor, pLook->m_clrAccentLight) << c.name;
}

const LookCase kLookCases[] = {
    {"VS2012 light", RUNTIME_CLASS(CQelPVisualManagerVS2012), 0, FALSE},
    {"VS2012 dark", RUNTIME_CLASS(CQelPVisualManagerVS2012), 1, TRUE},
    {"VS2013 light", RUNTIME_CLASS(CQelPVisualManagerVS2013), 0, FALSE},
    {"VS2013 dark", RUNTIME_CLASS(CQelPVisualManagerVS2013), 1, TRUE},
    {"2013", RUNTIME_CLASS(CQelPVisualManager2013), 0, FALSE},
    {"2016", RUNTIME_CLASS(CQelPVisualManager2016), 0, FALSE},
};

INSTANTIATE_TEST_SUITE_P(Looks, FlatLookChartThemeByLook, ::testing::ValuesIn(kLookCases));

// On an 8-bit display or a high-contrast scheme the look's palette is not in
// use: the base look's pair (highlight and window colours), the rest empty.
TEST_F(FlatLookChartTheme, WithoutFlatColoursGivesTheBaseAnswer) {
    for (BOOL bHighContrast : {FALSE, TRUE}) {
        ScopedDisplay display(bHighContrast ? 32 : 8, bHighContrast);
        CQelPVisualManager* pLook = SelectTheme2016(0);
        ASSERT_TRUE(pLook != NULL);
        QelPChartThemeColors colors;
        pLook->GetChartThemeColors(colors);
        EXPECT_RGB(g_QelGlobalData.clrHilite, (COLORREF)colors.accent);
        EXPECT_RGB(g_QelGlobalData.clrWindow, (COLORREF)colors.background);
        EXPECT_TRUE(colors.foreground.IsEmpty());
        EXPECT_TRUE(colors.plotArea.IsEmpty());
        EXPECT_TRUE(colors.highlight.IsEmpty());
        EXPECT_TRUE(colors.gradient1.IsEmpty());
        EXPECT_TRUE(colors.gradient2.IsEmpty());
        EXPECT_EQ(0.0, colors.value);
        CQelPVisualManager::DestroyInstance();
    }
}

}  // namespace
