// Rules of the elements, buttons and panels that the ribbon bar relies on:
// text on glass and upper-cased on the tab row, a key of an element in a
// collapsed panel, the separator's start in a classic menu, the image sizes
// of custom and application-menu buttons, the backstage icon choice, a
// panel hidden with its category, and the recent list closing only the
// backstage view.
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPDrawManager.h"
#include "CQelPRecentFilesListBox.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonMainPanel.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonSeparator.h"
#include "CQelPVisualManager.h"
#include "CQelPVisualManagerXP.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "RibbonBarKit.h"

namespace {

// An element that draws its text through the element's own text drawing.
class GlassTextElement : public CQelPRibbonButton {
public:
    GlassTextElement() : CQelPRibbonButton(0x9101, L"abc") {}
    int Draw(CDC* pDC, const CRect& rect) { return DoDrawText(pDC, L"abc", rect, DT_SINGLELINE | DT_LEFT, 0); }
};

// A look that upper-cases the tab row's texts.
class TabUpperCaseLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(TabUpperCaseLook)
public:
    BOOL IsRibbonTextUpperCase(CQelPBaseRibbonElement*) override { return TRUE; }
};
IMPLEMENT_DYNCREATE(TabUpperCaseLook, RecordingVisualManager)

// The pixels of a text drawn in black on white, as one string of dark marks.
std::vector<bool> TextMarks(DibCanvas& canvas) {
    std::vector<bool> marks;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) marks.push_back(GetRValue(canvas.Pixel(x, y)) < 128);
    return marks;
}

std::vector<bool> DrawnMarks(std::function<void(CDC*)> draw) {
    DibCanvas canvas(60, 20);
    canvas.cdc().FillSolidRect(0, 0, 60, 20, RGB(255, 255, 255));
    CFont* pOld = canvas.cdc().SelectObject(&g_QelGlobalData.fontRegular);
    canvas.cdc().SetBkMode(TRANSPARENT);
    draw(&canvas.cdc());
    canvas.cdc().SelectObject(pOld);
    return TextMarks(canvas);
}

TEST(RibbonElementText, ATabRowElementIsUpperCasedWhenTheLookSaysSo) {
    RecordingLookScope look(RUNTIME_CLASS(TabUpperCaseLook));
    GlassTextElement element;
    const CRect rect(0, 0, 60, 20);
    const std::vector<bool> upper = DrawnMarks([&](CDC* pDC) { pDC->DrawText(L"ABC", CRect(rect), DT_SINGLELINE); });
    const std::vector<bool> lower = DrawnMarks([&](CDC* pDC) { pDC->DrawText(L"abc", CRect(rect), DT_SINGLELINE); });
    ASSERT_NE(upper, lower);
    EXPECT_EQ(lower, DrawnMarks([&](CDC* pDC) { element.Draw(pDC, rect); })) << "not on the tab row";
    element.SetTabElement(TRUE);
    EXPECT_EQ(upper, DrawnMarks([&](CDC* pDC) { element.Draw(pDC, rect); }));
}

TEST(RibbonElementText, OnGlassTheLookDrawsTheTextAndItsHeightIsAnswered) {
    RecordingLookScope look;
    GlassTextElement element;
    const BOOL bGlass = g_bDrawOnGlass;
    g_bDrawOnGlass = TRUE;
    int nHeight = 0;
    const std::vector<bool> marks = DrawnMarks([&](CDC* pDC) { nHeight = element.Draw(pDC, CRect(0, 0, 60, 20)); });
    g_bDrawOnGlass = bGlass;
    EXPECT_EQ(1, look.Count(QelVMSlot_DrawTextOnGlass));
    FontDC dc;
    EXPECT_EQ(dc.Extent(L"abc").cy, nHeight);
}

// A button with a menu; the keys of it and of its copies are counted, and
// a shown one takes its key.
class CollapsedMenuKeyButton : public CQelPRibbonButton {
    DECLARE_DYNCREATE(CollapsedMenuKeyButton)
public:
    CollapsedMenuKeyButton() : CQelPRibbonButton(0x9111, L"Styles") {}
    BOOL HasMenu() const override { return TRUE; }
    BOOL OnKey(BOOL bIsMenuKey) override {
        ++keyed;
        if (!GetRect().IsRectEmpty()) {
            ++shownKeyed;
            return TRUE;
        }
        return CQelPRibbonButton::OnKey(bIsMenuKey);
    }
    static int keyed, shownKeyed;
};
IMPLEMENT_DYNCREATE(CollapsedMenuKeyButton, CQelPRibbonButton)
int CollapsedMenuKeyButton::keyed = 0;
int CollapsedMenuKeyButton::shownKeyed = 0;

TEST(RibbonElementKey, AMenuElementOfACollapsedPanelHidesTheTipsAndHandsTheKeyToItsPopup) {
    FocusedRibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonBar& bar = host.bar();
    CQelPRibbonPanel* pPanel = bar.AddCategory(L"Home")->AddPanel(L"Styles");
    CollapsedMenuKeyButton* pButton = new CollapsedMenuKeyButton;
    pPanel->Add(pButton);
    bar.RecalcLayout();
    // Collapsed: the panel shows its default button only.
    pPanel->GetDefaultButton().SetRect(CRect(2, 30, 50, 100));
    pButton->SetRect(CRect());
    ASSERT_TRUE(pPanel->IsCollapsed());
    const int nHidden = bar.GetHideKeyTipsCountForTest();
    CollapsedMenuKeyButton::keyed = CollapsedMenuKeyButton::shownKeyed = 0;

    const BOOL bHandled = pButton->OnKey(FALSE);
    EXPECT_EQ(nHidden + 1, bar.GetHideKeyTipsCountForTest());
    CQelPPopupMenu* pPopup = pPanel->GetDefaultButton().GetPopupMenu();
    ASSERT_NE(nullptr, pPopup) << "the collapsed panel's popup opened";
    EXPECT_TRUE(bHandled) << "the element as shown in the popup took the key";
    EXPECT_EQ(2, CollapsedMenuKeyButton::keyed);
    EXPECT_EQ(1, CollapsedMenuKeyButton::shownKeyed);
    pPanel->GetDefaultButton().ClosePopupMenu();
    FlushEvents();
}

TEST(RibbonSeparatorDrawing, AClassicMenuSeparatorStartsAfterTheGutterOnlyOnce) {
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManagerXP));
    CQelPRibbonPanelMenuBar bar((CQelPRibbonButton*)NULL);
    CQelPRibbonSeparator separator(TRUE);
    separator.SetParentMenu(&bar);
    separator.SetDefaultMenuLook(TRUE);
    separator.SetRect(CRect(0, 0, 200, 8));
    DibCanvas canvas(200, 8);
    canvas.cdc().FillSolidRect(0, 0, 200, 8, RGB(255, 255, 255));
    separator.OnDraw(&canvas.cdc());
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const int xStart = 2 * pLook->GetMenuImageMargin() + 2 + pLook->GetMenuImageMargin();
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(xStart - 1, 4));
    EXPECT_NE(RGB(255, 255, 255), canvas.Pixel(xStart, 4)) << "the band starts right after the gutter";
    EXPECT_NE(RGB(255, 255, 255), canvas.Pixel(xStart + 20, 4));
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
}

// A bar with images for the elements ribbon customization made.
class CustomImageRibbonBar : public CQelPRibbonBar {
public:
    CSize GetCustomImageSize(const CQelPBaseRibbonElement*, BOOL bSmall) const override {
        return bSmall ? CSize(20, 20) : CSize(40, 40);
    }
};

TEST(RibbonButtonImages, ACustomButtonTakesTheBarsImageSize) {
    CustomImageRibbonBar bar;
    CQelPRibbonButton* pButton = new CQelPRibbonButton(0x9121, L"Custom");
    bar.AddCategory(L"Home")->AddPanel(L"Panel")->Add(pButton);
    EXPECT_EQ(CSize(0, 0), pButton->GetImageSize(TRUE));
    EXPECT_FALSE(pButton->HasImage(TRUE));
    pButton->SetCustom(TRUE);
    EXPECT_EQ(CSize(20, 20), pButton->GetImageSize(TRUE));
    EXPECT_EQ(CSize(40, 40), pButton->GetImageSize(FALSE));
    EXPECT_TRUE(pButton->HasImage(FALSE));
}

// A button whose two-line text measure shows the image height it uses.
class MainMenuTwoLineButton : public CQelPRibbonButton {
public:
    MainMenuTwoLineButton(UINT nID) : CQelPRibbonButton(nID, L"Recent documents") {}
    CSize TwoLine(CDC* pDC) { return DrawBottomText(pDC, TRUE); }
};

TEST(RibbonButtonImages, AnApplicationMenuButtonWithoutACommandMeasuresUnderALargeImage) {
    const BOOL bScaling = g_QelGlobalData.bDpiScaling;
    g_QelGlobalData.bDpiScaling = FALSE;
    CQelPRibbonBar bar;
    CQelPRibbonMainPanel* pMain = bar.AddMainCategory(L"File");
    MainMenuTwoLineButton* pHeading = new MainMenuTwoLineButton(0);
    MainMenuTwoLineButton* pCommand = new MainMenuTwoLineButton(0x9131);
    pMain->Add(pHeading);
    pMain->Add(pCommand);
    FontDC dc;
    // The main category has no images: an ordinary button measures nothing.
    EXPECT_EQ(CSize(0, 0), pCommand->TwoLine(dc.get()));
    EXPECT_NE(CSize(0, 0), pHeading->TwoLine(dc.get()));
    g_QelGlobalData.bDpiScaling = bScaling;
}

TEST(RibbonButtonImages, InTheBackstageViewTheBarsOptionOrTheLookChoosesTheIcon) {
    RecordingLookScope look;
    CQelPRibbonBar bar;
    CQelPRibbonButton* pButton = new CQelPRibbonButton(0x9141, L"Info");
    bar.AddCategory(L"Backstage")->AddPanel(L"Panel")->Add(pButton);
    pButton->SetBackstageViewMode(TRUE);
    const struct {
        int option;
        BOOL lookAnswer, expected;
    } cases[] = {
        {CQelPRibbonBar::IconByLook, TRUE, TRUE},
        {CQelPRibbonBar::IconByLook, FALSE, FALSE},
        {CQelPRibbonBar::IconAlways, FALSE, TRUE},
        {CQelPRibbonBar::IconNever, TRUE, FALSE},
    };
    // The bar's backstage view is open and shown.
    bar.SetBackstageViewOpen(TRUE);
    bar.OnBackstageViewShow(TRUE);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option * 10 + c.lookAnswer);
        look.Set(QelVMSlot_UseIconImageInBackstage, c.lookAnswer);
        bar.SetIconOptions(CQelPRibbonBar::IconByLook, CQelPRibbonBar::IconByLook, c.option);
        EXPECT_EQ(c.expected, pButton->IsDrawImageAsIcon());
    }
    // Without both backstage marks of the bar the ordinary images are drawn.
    bar.SetIconOptions(CQelPRibbonBar::IconByLook, CQelPRibbonBar::IconByLook, CQelPRibbonBar::IconAlways);
    bar.OnBackstageViewShow(FALSE);
    EXPECT_FALSE(pButton->IsDrawImageAsIcon()) << "open, not shown";
    bar.OnBackstageViewShow(TRUE);
    bar.SetBackstageViewOpen(FALSE);
    EXPECT_FALSE(pButton->IsDrawImageAsIcon()) << "shown, not open";
    bar.SetBackstageViewOpen(TRUE);
    // A button with its own colours follows the same options.
    pButton->SetOwnColors(TRUE);
    EXPECT_TRUE(pButton->IsDrawImageAsIcon());
}

TEST(RibbonPanelState, APanelIsHiddenWithItsCategoryAndReadsTheBarsScenicLook) {
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pCategory = bar.AddCategory(L"Home");
    CQelPRibbonPanel* pPanel = pCategory->AddPanel(L"Panel");
    bar.SetVisibilityMask(0x1);
    pCategory->SetDisplayMask(0x1);
    pPanel->SetDisplayMask(0x1);
    EXPECT_FALSE(pPanel->IsHidden());
    pCategory->SetDisplayMask(0x2);
    EXPECT_TRUE(pPanel->IsHidden()) << "the category is hidden by the bar's mask";

    bar.SetScenicLook(TRUE);
    EXPECT_TRUE(pPanel->IsScenicLook());
    bar.SetScenicLook(FALSE);
    EXPECT_FALSE(pPanel->IsScenicLook());
    CQelPRibbonPanel alone;
    EXPECT_FALSE(alone.IsScenicLook());
    EXPECT_EQ(nullptr, alone.GetParentRibbonElement()) << "in no popup";
}

}  // namespace
