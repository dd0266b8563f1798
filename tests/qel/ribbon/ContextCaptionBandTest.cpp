// A context caption's band: the bar hands the look the caption's rectangle,
// its colour and the tab of the first category under it (the context
// category tab row), before the tabs are drawn, and writes the caption in the
// colour the look answers; the caption knows where its run of tabs ends.
// The 2003 look marks that run with two short shaded columns.
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPFrameWnd.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonContextCaption.h"
#include "CQelPRibbonTab.h"
#include "CQelPVisualManager2003.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "RecordingVisualManager.h"
#include "RibbonBarKit.h"

namespace {

struct BandCall {
    CQelPRibbonTab* pTab;
    CRect rect;
    int nColor;
};

// Records the band's arguments and the text colour the caption is written in.
class BandLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(BandLook)
public:
    static std::vector<BandCall>& Calls() {
        static std::vector<BandCall> calls;
        return calls;
    }
    static std::vector<COLORREF>& TextColors() {
        static std::vector<COLORREF> colors;
        return colors;
    }
    COLORREF OnDrawRibbonContextCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, CRect rect, int nColorIndex) override {
        Calls().push_back({pTab, rect, nColorIndex});
        RecordingVisualManager::OnDrawRibbonContextCategoryTab(pDC, pTab, rect, nColorIndex);
        return RGB(12, 34, 56);
    }
    void OnDrawRibbonContextCategoryCaption(CDC* pDC, CQelPBaseRibbonElement* pCaption, CRect rect,
                                            CString strCaption) override {
        TextColors().push_back(pDC->GetTextColor());
        RecordingVisualManager::OnDrawRibbonContextCategoryCaption(pDC, pCaption, rect, strCaption);
    }
};
IMPLEMENT_DYNCREATE(BandLook, RecordingVisualManager)

// A shown frame whose ribbon replaces its caption, with Home, two
// categories of context 5 ("Table Tools", red), then View.
class ContextBand : public ::testing::Test {
protected:
    void SetUp() override {
        pFrame = new CQelPFrameWnd;
        ASSERT_TRUE(pFrame->Create(NULL, L"bands", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 740, 440)));
        ASSERT_TRUE(bar.CreateIn(pFrame, CRect(0, 0, 700, 160)));
        bar.SetReplaceFrameCaption(TRUE);
        pCaption = bar.AddContextCaption(L"Table Tools", 5, 1);
        bar.AddCategory(L"Home");
        pDesign = bar.AddCategory(L"Design");
        pLayout = bar.AddCategory(L"Layout");
        bar.AddCategory(L"View");
        pDesign->SetContextID(5);
        pLayout->SetContextID(5);
        bar.RecalcLayout();
        FlushEvents();
    }
    void TearDown() override {
        if (bar.GetSafeHwnd() != NULL) bar.DestroyWindow();
        if (pFrame != NULL && ::IsWindow(pFrame->GetSafeHwnd())) pFrame->DestroyWindow();
        FlushEvents();
    }
    CQelPFrameWnd* pFrame = NULL;  // deletes itself with its window
    TestRibbonBar bar;
    CQelPRibbonContextCaption* pCaption = NULL;
    CQelPRibbonCategory* pDesign = NULL;
    CQelPRibbonCategory* pLayout = NULL;
};

TEST_F(ContextBand, TheSeparatorIsTheRightEdgeOfTheRunOfTabs) {
    ASSERT_FALSE(pCaption->GetRect().IsRectEmpty());
    EXPECT_EQ(pLayout->GetTab().GetRect().right, pCaption->GetRightTabSeparatorPos());
    EXPECT_EQ(&pDesign->GetTab(), pCaption->GetFirstTab());

    // Not shown: no separator, no tab.
    pDesign->SetVisible(FALSE);
    pLayout->SetVisible(FALSE);
    bar.RecalcLayout();
    EXPECT_TRUE(pCaption->GetRect().IsRectEmpty());
    EXPECT_EQ(0, pCaption->GetRightTabSeparatorPos());
    EXPECT_EQ(nullptr, pCaption->GetFirstTab());

    // The run shrunk to its second category.
    pLayout->SetVisible(TRUE);
    bar.RecalcLayout();
    EXPECT_EQ(pLayout->GetTab().GetRect().left, pCaption->GetRect().left);
    EXPECT_EQ(pLayout->GetTab().GetRect().right, pCaption->GetRightTabSeparatorPos());
    EXPECT_EQ(&pLayout->GetTab(), pCaption->GetFirstTab());
}

TEST_F(ContextBand, ThePaintedBarDrawsTheBandBeforeTheTabsAndTheTextInItsAnswer) {
    RecordingLookScope look(RUNTIME_CLASS(BandLook));
    BandLook::Calls().clear();
    BandLook::TextColors().clear();
    bar.RecalcLayout();
    bar.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    FlushEvents();

    ASSERT_FALSE(BandLook::Calls().empty());
    EXPECT_EQ(&pDesign->GetTab(), BandLook::Calls()[0].pTab);
    EXPECT_EQ(pCaption->GetRect(), BandLook::Calls()[0].rect);
    EXPECT_EQ(1, BandLook::Calls()[0].nColor);
    ASSERT_EQ(BandLook::Calls().size(), BandLook::TextColors().size());
    EXPECT_EQ(RGB(12, 34, 56), BandLook::TextColors()[0]);

    // The band may reach down behind the tabs: the tabs come after it.
    const std::vector<int>& log = RecordingVisualManager::Log();
    const auto band = std::find(log.begin(), log.end(), 400);
    const auto tab = std::find(log.begin(), log.end(), 356);
    ASSERT_NE(log.end(), band);
    ASSERT_NE(log.end(), tab);
    EXPECT_LT(band - log.begin(), tab - log.begin());
}

int ColorDistance(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

// The 2003 look: the band a gradient from the context colour (bottom) to the
// face (top); at the caption's left edge and just left of the separator a
// one-pixel column over the upper two thirds, from the dark shadow at its top
// to the shadow at its bottom.
TEST_F(ContextBand, The2003LookMarksTheRunWithTwoColumns) {
    CRuntimeClass* pBefore = CQelPVisualManager::GetInstance()->GetRuntimeClass();
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2003));
    ASSERT_FALSE(CQelPVisualManager2003::IsXPFallback()) << "the test needs a flat-colour display";
    const QelGlobalData& gd = g_QelGlobalData;
    ASSERT_GT(ColorDistance(gd.clrThemeShadow, gd.clrThemeDkShadow), 30);

    const CRect rect = pCaption->GetRect();
    const int xSep = pCaption->GetRightTabSeparatorPos();
    ASSERT_GT(rect.Height(), 12);
    ASSERT_GT(xSep - rect.left, 10);
    const COLORREF kBack = RGB(0, 255, 0);
    DibCanvas canvas(700, 160, kBack);
    pCaption->OnDraw(&canvas.cdc());

    const int cyColumn = rect.Height() * 2 / 3;
    for (int x : {(int)rect.left, xSep - 1}) {
        SCOPED_TRACE(x);
        const COLORREF top = canvas.Pixel(x, rect.top), bottom = canvas.Pixel(x, rect.top + cyColumn - 1);
        // A 64-step gradient: the top row takes the last step, the bottom
        // row one of the first few.
        EXPECT_LT(ColorDistance(top, gd.clrThemeDkShadow), 12) << std::hex << top;
        EXPECT_LT(ColorDistance(bottom, gd.clrThemeShadow), ColorDistance(bottom, gd.clrThemeDkShadow) / 3)
            << std::hex << bottom;
        // Below two thirds, the band's own fill.
        const int yBelow = rect.top + cyColumn;
        EXPECT_EQ(canvas.Pixel(rect.left + 3, yBelow), canvas.Pixel(x, yBelow));
    }
    // Between them the band: the face at the top, the red at the bottom.
    const COLORREF clrRed = CQelPVisualManager::GetInstance()->GetRibbonContextCategoryColor(1);
    EXPECT_LT(ColorDistance(canvas.Pixel(rect.left + 3, rect.top), gd.clrThemeFace), 12);
    EXPECT_LT(ColorDistance(canvas.Pixel(rect.left + 3, rect.bottom - 1), clrRed), 12);
    EXPECT_EQ(canvas.Pixel(rect.left + 3, rect.top), canvas.Pixel(xSep - 2, rect.top));

    // Without a separator position, no columns.
    pCaption->SetRightTabSeparatorPos(0);
    DibCanvas plain(700, 160, kBack);
    pCaption->OnDraw(&plain.cdc());
    EXPECT_EQ(plain.Pixel(rect.left + 3, rect.top), plain.Pixel(rect.left, rect.top));
    EXPECT_EQ(plain.Pixel(rect.left + 3, rect.top), plain.Pixel(xSep - 1, rect.top));
    bar.RecalcLayout();

    CQelPVisualManager::SetDefaultManager(pBefore);
}

// The VS2012 look lowers the caption's rectangle by the caption band onto
// the tabs: there a band 4 pixels high in the colour lightened over a pale
// wash of it; the caption itself keeps what lay behind it, and its text is
// the colour darkened.
TEST_F(ContextBand, TheVS2012LookWashesTheTabsUnderTheCaption) {
    CRuntimeClass* pBefore = CQelPVisualManager::GetInstance()->GetRuntimeClass();
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManagerVS2012));
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect rect = pCaption->GetRect();
    const int cyCaption = bar.GetCaptionHeight();
    ASSERT_GT(cyCaption, 10);
    ASSERT_GT(rect.Width(), 10);
    const COLORREF kBack = RGB(0, 255, 0);
    DibCanvas canvas(700, 160, kBack);
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const COLORREF clr = pLook->GetRibbonContextCategoryColor(1);
    ASSERT_NE(QelNoColor, clr);
    const COLORREF clrText = pLook->OnDrawRibbonContextCategoryTab(&canvas.cdc(), pCaption->GetFirstTab(), rect, 1);
    EXPECT_EQ(CQelPDrawManager::DarkenColor(clr, 0.35), clrText);
    const int nStyle = CQelPVisualManagerVS2012::GetStyle();
    const COLORREF clrWash = nStyle == 1 || nStyle == 2
                                 ? CQelPDrawManager::MixColorsWeighted(clr, gd.clrThemeFace, 1.0, 1, 3)
                                 : CQelPDrawManager::SetColorLightness(clr, 0.97);
    const int x = rect.left + 3, yTabs = rect.top + cyCaption;
    EXPECT_EQ(kBack, canvas.Pixel(x, rect.top));
    EXPECT_EQ(kBack, canvas.Pixel(x, yTabs - 1));
    EXPECT_EQ(CQelPDrawManager::LightenColor(clr, 0.1), canvas.Pixel(x, yTabs)) << std::hex << canvas.Pixel(x, yTabs);
    EXPECT_EQ(CQelPDrawManager::LightenColor(clr, 0.1), canvas.Pixel(x, yTabs + 3));
    EXPECT_EQ(clrWash, canvas.Pixel(x, yTabs + 4)) << std::hex << canvas.Pixel(x, yTabs + 4);
    EXPECT_EQ(clrWash, canvas.Pixel(x, yTabs + rect.Height() - 1));
    CQelPVisualManager::SetDefaultManager(pBefore);
}

}  // namespace
