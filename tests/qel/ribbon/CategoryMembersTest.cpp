// The ribbon category's members beside its layout: panels in stored order
// against the bar's customized order, the search of elements by name, the
// element whose popup shows the category, the application menu panel, and
// the drawing of an element's image (centred or at the corner).
#include <gtest/gtest.h>
#include <vector>

#include "CQelPRibbonBackstageViewPanel.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonMainPanel.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonTab.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "RibbonBarKit.h"
#include "RibbonTestKit.h"

namespace {

// A panel with one button, keyed for the customization table.
CQelPRibbonPanel* KeyedPanel(CQelPRibbonCategory* pCategory, LPCTSTR lpszName, int nKey, UINT nID) {
    CQelPRibbonPanel* pPanel = pCategory->AddPanel(lpszName);
    pPanel->SetKey(nKey);
    pPanel->Add(new CQelPRibbonButton(nID, lpszName));
    return pPanel;
}

TEST(RibbonCategoryOrder, PlainPanelOrderKeepsThePanelsAsAddedWhateverTheCustomizedOrder) {
    FontDC dc;
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pCategory = bar.AddCategory(L"Home");
    pCategory->SetKey(3);
    CQelPRibbonPanel* pFirst = KeyedPanel(pCategory, L"First", 1, 0x7101);
    CQelPRibbonPanel* pSecond = KeyedPanel(pCategory, L"Second", 2, 0x7102);
    // The customization table puts the second panel before the first.
    bar.GetCustomizationData().SetPanelIndex(MAKELONG(3, 1), 1);
    bar.GetCustomizationData().SetPanelIndex(MAKELONG(3, 2), 0);
    EXPECT_FALSE(pCategory->IsPlainPanelOrder()) << "the customized order by default";

    pCategory->SetRect(CRect(0, 0, 1000, 110));
    pCategory->RecalcLayout(dc.get());
    ASSERT_FALSE(pFirst->GetRect().IsRectEmpty());
    ASSERT_FALSE(pSecond->GetRect().IsRectEmpty());
    EXPECT_LT(pSecond->GetRect().left, pFirst->GetRect().left) << "the table's order";

    pCategory->SetPlainPanelOrder(TRUE);
    pCategory->RepositionPanels(dc.get());
    EXPECT_LT(pFirst->GetRect().left, pSecond->GetRect().left) << "the order they were added in";
    EXPECT_EQ(4, pFirst->GetRect().left) << "the first panel starts at the page's side margin";

    // A copy (a minimized ribbon's popup shows one) keeps the choice.
    CQelPRibbonCategory copy;
    copy.CopyFrom(*pCategory);
    EXPECT_TRUE(copy.IsPlainPanelOrder());
}

TEST(RibbonCategoryLookup, ElementsByNameComeFromEveryPanelInOrderAndAreAppended) {
    CQelPRibbonCategory category(NULL, L"Home");
    CQelPRibbonPanel* pClipboard = category.AddPanel(L"Clipboard");
    CQelPRibbonButton* pPaste = new CQelPRibbonButton(0x7201, L"Paste");
    CQelPRibbonButton* pCut = new CQelPRibbonButton(0x7202, L"Cut");
    pClipboard->Add(pPaste);
    pClipboard->Add(pCut);
    CQelPRibbonPanel* pSpecial = category.AddPanel(L"Special");
    CQelPRibbonButton* pPasteSpecial = new CQelPRibbonButton(0x7203, L"Paste special");
    pSpecial->Add(pPasteSpecial);

    CQelPRibbonButton before(0x7200, L"Before");
    CQelPRibbonElementArray found;
    found.Add(&before);
    category.GetElementsByName(L"past", found);
    ASSERT_EQ(3, found.GetSize()) << "what the array held stays";
    EXPECT_EQ(&before, found[0]);
    EXPECT_EQ(pPaste, found[1]);
    EXPECT_EQ(pPasteSpecial, found[2]);
}

TEST(RibbonPanelElements, AnIndexOutsideTheElementListIsAnInvalidArgument) {
    CQelPRibbonPanel panel(L"Clipboard");
    CQelPRibbonButton* pPaste = new CQelPRibbonButton(0x7211, L"Paste");
    panel.Add(pPaste);
    EXPECT_EQ(pPaste, panel.GetElement(0));
    for (int index : {-1, 1}) {
        bool thrown = false;
        try {
            panel.GetElement(index);
        } catch (CInvalidArgException* e) {
            thrown = true;
            e->Delete();
        }
        EXPECT_TRUE(thrown) << index;
    }
}

namespace {

// An element that takes the key blocks of one key and keeps what it got.
class KeyBlockButton : public CQelPRibbonButton {
public:
    KeyBlockButton(UINT nID, UINT nTaken) : CQelPRibbonButton(nID, L"Key"), taken(nTaken) {}
    BOOL OnProcessKeyBlock(UINT nChar, UINT nRepCnt, UINT nFlags, BOOL bKeyDown) override {
        asked.push_back({nChar, nRepCnt, nFlags, bKeyDown});
        return nChar == taken;
    }
    struct Block {
        UINT nChar, nRepCnt, nFlags;
        BOOL bKeyDown;
    };
    UINT taken;
    std::vector<Block> asked;
};

}  // namespace

// A block of key input goes to the panels, and in them to the elements, in
// order, whole, until one takes it.
TEST(RibbonCategoryKeys, AKeyBlockGoesToTheElementsInOrderUntilOneTakesIt) {
    CQelPRibbonCategory category(NULL, L"Home");
    KeyBlockButton* pFirst = new KeyBlockButton(0x7221, 'A');
    KeyBlockButton* pSecond = new KeyBlockButton(0x7222, 'B');
    category.AddPanel(L"One")->Add(pFirst);
    category.AddPanel(L"Two")->Add(pSecond);
    EXPECT_TRUE(category.OnProcessKeyBlock('B', 2, 0x1E, TRUE));
    ASSERT_EQ(1u, pFirst->asked.size());
    ASSERT_EQ(1u, pSecond->asked.size());
    EXPECT_EQ(2u, pSecond->asked[0].nRepCnt);
    EXPECT_EQ(0x1Eu, pSecond->asked[0].nFlags);
    EXPECT_TRUE(pSecond->asked[0].bKeyDown);
    EXPECT_TRUE(category.OnProcessKeyBlock('A', 1, 0, FALSE));
    EXPECT_EQ(1u, pSecond->asked.size()) << "the first panel took it";
    EXPECT_FALSE(category.OnProcessKeyBlock('C', 1, 0, TRUE));
}

// A category whose first panel is a backstage view panel.
class FirstPanelBackstageCategory : public CQelPRibbonCategory {
public:
    explicit FirstPanelBackstageCategory(CQelPRibbonBar* pBar) : CQelPRibbonCategory(pBar, L"File") {
        CQelPRibbonBackstageViewPanel* pPanel = new CQelPRibbonBackstageViewPanel;
        pPanel->SetParentCategory(this);
        m_arPanels.Add(pPanel);
    }
};

// The ribbon bar's backstage category is the second application category
// only when its first panel is a backstage view panel.
TEST(RibbonBarBackstage, TheBackstageCategoryHasTheBackstageViewPanelFirst) {
    CQelPRibbonBar bar;
    EXPECT_EQ(nullptr, bar.GetBackstageCategory());
    CQelPRibbonCategory menu(&bar, L"Menu");
    menu.AddPanel(L"Commands");
    bar.SetSecondApplicationCategory(&menu);
    EXPECT_EQ(nullptr, bar.GetBackstageCategory()) << "a plain panel first";
    FirstPanelBackstageCategory backstage(&bar);
    bar.SetSecondApplicationCategory(&backstage);
    EXPECT_EQ(&backstage, bar.GetBackstageCategory());
    bar.SetSecondApplicationCategory(NULL);
}

TEST(RibbonCategoryLookup, TheMainCategoryNamesItsApplicationMenuPanel) {
    CQelPRibbonBar bar;
    CQelPRibbonMainPanel* pMainPanel = bar.AddMainCategory(L"File");
    ASSERT_NE(nullptr, pMainPanel);
    CQelPRibbonCategory* pMain = pMainPanel->GetParentCategory();
    ASSERT_NE(nullptr, pMain);
    EXPECT_EQ(pMainPanel, pMain->GetMainPanel());

    CQelPRibbonCategory* pHome = bar.AddCategory(L"Home");
    EXPECT_EQ(nullptr, pHome->GetMainPanel()) << "no panel";
    pHome->AddPanel(L"Clipboard");
    EXPECT_EQ(nullptr, pHome->GetMainPanel()) << "a plain panel";
}

TEST(RibbonCategoryLookup, ThePopupOfAMinimizedRibbonNamesTheTabThatOpenedIt) {
    FocusedRibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonCategory* pHome = host.bar().AddCategory(L"Home");
    CQelPRibbonCategory* pInsert = host.bar().AddCategory(L"Insert");
    pInsert->AddPanel(L"Tables")->Add(new CQelPRibbonButton(0x7301, L"Table"));
    host.bar().SetActiveCategory(pHome);
    host.bar().SetHideFlags(CQelPRibbonBar::HidePanels);
    host.bar().RecalcLayout();
    EXPECT_EQ(nullptr, pInsert->GetParentButton()) << "not in a popup";

    const CPoint pt = pInsert->GetTab().GetRect().CenterPoint();
    host.bar().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    host.bar().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, pInsert->GetTab().GetPopupMenu());
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonCategory* pShown = pMenu->GetPanelMenuBar()->GetShownCategory();
    ASSERT_NE(nullptr, pShown);
    EXPECT_EQ(&pInsert->GetTab(), pShown->GetParentButton());
    EXPECT_EQ(nullptr, pInsert->GetParentButton()) << "the bar's own category is not the popup's";
    pInsert->GetTab().ClosePopupMenu();
    FlushEvents();
}

// A category with one red 32 x 32 large image and one 16 x 16 small one.
class PaintedCategory : public CQelPRibbonCategory {
public:
    PaintedCategory() : CQelPRibbonCategory(NULL, L"Home") {
        FillStrip(GetSmallImages(), CSize(16, 16), 1);  // RGB(200, 40, 40)
        FillStrip(GetLargeImages(), CSize(32, 32), 1);
    }
};

bool IsRed(COLORREF c) { return c == RGB(200, 40, 40); }

TEST(RibbonCategoryImages, AnElementsImageIsCentredOrPutAtTheCornerAndNeverStartsOutsideItsRectangle) {
    PaintedCategory category;
    CQelPRibbonButton button(0x7401, L"Paste");
    struct Case {
        const char* what;
        BOOL bLarge;
        CRect rect;
        BOOL bCenter;
        CPoint topLeft;  // where the image's first pixel lands
        CSize size;
    } cases[] = {
        {"small centred in 40 x 40", FALSE, CRect(10, 10, 50, 50), TRUE, CPoint(22, 22), CSize(16, 16)},
        {"small at the corner", FALSE, CRect(10, 10, 50, 50), FALSE, CPoint(10, 10), CSize(16, 16)},
        {"large centred in 16 x 16 starts at the corner", TRUE, CRect(20, 20, 36, 36), TRUE, CPoint(20, 20),
         CSize(32, 32)},
        {"large centred in a wide, low box", TRUE, CRect(0, 20, 60, 30), TRUE, CPoint(14, 20), CSize(32, 32)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DibCanvas canvas(64, 64, RGB(255, 255, 255));
        EXPECT_TRUE(category.DrawImage(&canvas.cdc(), c.rect, &button, c.bLarge, 0, c.bCenter));
        EXPECT_TRUE(IsRed(canvas.Pixel(c.topLeft.x, c.topLeft.y)));
        EXPECT_TRUE(IsRed(canvas.Pixel(c.topLeft.x + c.size.cx - 1, c.topLeft.y + c.size.cy - 1)));
        EXPECT_FALSE(IsRed(canvas.Pixel(c.topLeft.x - 1, c.topLeft.y + 1)));
        EXPECT_FALSE(IsRed(canvas.Pixel(c.topLeft.x + 1, c.topLeft.y - 1)));
        EXPECT_FALSE(IsRed(canvas.Pixel(c.topLeft.x + c.size.cx, c.topLeft.y + 1)));
        EXPECT_EQ(c.size.cx * c.size.cy, canvas.Count(RGB(200, 40, 40)));
    }
    // An index outside the list draws nothing and says so.
    DibCanvas canvas(64, 64, RGB(255, 255, 255));
    EXPECT_FALSE(category.DrawImage(&canvas.cdc(), CRect(0, 0, 40, 40), &button, FALSE, 1, TRUE));
    EXPECT_FALSE(category.DrawImage(&canvas.cdc(), CRect(0, 0, 40, 40), &button, FALSE, -1, TRUE));
    EXPECT_EQ(64 * 64, canvas.Count(RGB(255, 255, 255)));
}

TEST(RibbonCategoryImages, ADisabledElementIsDrawnFromTheGreyListWhileTheBarAsksForIt) {
    CQelPRibbonBar bar;
    bar.SetAlternateImages(TRUE);
    CQelPRibbonCategory category(&bar, L"Home");
    FillStrip(category.GetSmallImages(), CSize(16, 16), 1);  // RGB(200, 40, 40)
    CQelPRibbonButton button(0x7402, L"Cut");
    {
        DibCanvas canvas(16, 16);
        ASSERT_TRUE(category.DrawImage(&canvas.cdc(), CRect(0, 0, 16, 16), &button, FALSE, 0, TRUE));
        EXPECT_TRUE(IsRed(canvas.Pixel(8, 8))) << "enabled";
    }
    button.SetDisabled(TRUE);
    {
        DibCanvas canvas(16, 16);
        ASSERT_TRUE(category.DrawImage(&canvas.cdc(), CRect(0, 0, 16, 16), &button, FALSE, 0, TRUE));
        // The luminance of (200, 40, 40): 0.299 x 200 + 0.587 x 40 + 0.114 x 40.
        EXPECT_TRUE(NearColor(RGB(88, 88, 88), canvas.Pixel(8, 8), 2)) << std::hex << canvas.Pixel(8, 8);
    }
}

}  // namespace
