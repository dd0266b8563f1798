// The application button's preparation of the panel it opens (the look's
// panel spacing as its margin, the backstage font for its widths) and a
// full-page backstage view, whose page draws its own commands column.
#include <gtest/gtest.h>

#include "CQelPDialog.h"
#include "CQelPFrameWnd.h"
#include "CQelPRibbonBackstageView.h"
#include "CQelPRibbonBackstageViewItemForm.h"
#include "CQelPRibbonBackstageViewPanel.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonMainButton.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

const UINT kOpeningPage = 2201;  // the tests' 120 x 60 page template
const int kStripWidth = 77;      // the full page's own commands column

// A page dialog that draws a commands column of its own.
class StripPageDialog : public CQelPDialog {
    DECLARE_DYNCREATE(StripPageDialog)
public:
    int GetLeftStripWidth() const override { return kStripWidth; }
};
IMPLEMENT_DYNCREATE(StripPageDialog, CQelPDialog)

class OpeningBackstageCategory : public CQelPRibbonCategory {
public:
    explicit OpeningBackstageCategory(CQelPRibbonBar* pBar) : CQelPRibbonCategory(pBar, L"File") {
        pPanel = new CQelPRibbonBackstageViewPanel;
        pPanel->SetParentCategory(this);
        m_arPanels.Add(pPanel);
    }
    CQelPRibbonBackstageViewPanel* pPanel;
};

class OpeningMenuCategory : public CQelPRibbonCategory {
public:
    explicit OpeningMenuCategory(CQelPRibbonBar* pBar) : CQelPRibbonCategory(pBar, L"Menu") {
        pPanel = new CQelPRibbonMainPanel;
        pPanel->SetParentCategory(this);
        m_arPanels.Add(pPanel);
        pPanel->Add(new CQelPRibbonButton(0x6401, L"Info"));
    }
    CQelPRibbonMainPanel* pPanel;
};

class PlainCategory : public CQelPRibbonCategory {
public:
    explicit PlainCategory(CQelPRibbonBar* pBar) : CQelPRibbonCategory(pBar, L"Home") {
        CQelPRibbonPanel* pPanel = new CQelPRibbonPanel(L"Clipboard");
        pPanel->SetParentCategory(this);
        m_arPanels.Add(pPanel);
    }
};

// A bar whose backstage font is the huge one.
class HugeBackstageFontBar : public TestRibbonBar {
public:
    CFont* GetBackstageFont() override { return &g_QelGlobalData.fontHuge; }
};

class BackstageOpening : public ::testing::Test {
protected:
    void SetUp() override {
        g_QelGlobalData.bDpiScaling = FALSE;
        ASSERT_TRUE(host_.IsMade());
    }
    void TearDown() override {
        if (CWnd* pView = bar().GetBackstageView()) pView->DestroyWindow();
        bar().SetApplicationButton(NULL);
        bar().SetSecondApplicationCategory(NULL);
        bar().SetScenicLook(FALSE, FALSE);
    }
    TestRibbonBar& bar() { return host_.bar(); }

    RibbonFrame host_;
};

}  // namespace

TEST_F(BackstageOpening, TheBaseLookSpacesPanelsByTheKindOfTheCategorysMainPanel) {
    CQelPVisualManager vm(TRUE);
    OpeningBackstageCategory backstage(&bar());
    OpeningMenuCategory menu(&bar());
    PlainCategory plain(&bar());
    EXPECT_EQ(2, vm.GetRibbonPanelSpacing(NULL));
    EXPECT_EQ(2, vm.GetRibbonPanelSpacing(&plain)) << "no main panel";
    EXPECT_EQ(0, vm.GetRibbonPanelSpacing(&backstage));
    EXPECT_EQ(4, vm.GetRibbonPanelSpacing(&menu));
    bar().SetScenicLook(TRUE, FALSE);
    EXPECT_EQ(2, vm.GetRibbonPanelSpacing(&menu)) << "scenic look";
    EXPECT_EQ(0, vm.GetRibbonPanelSpacing(&backstage)) << "scenic look";
}

TEST_F(BackstageOpening, TheApplicationButtonGivesTheBackstagePanelNoMarginAndTheMenuFour) {
    CQelPRibbonMainButton button;
    button.SetRect(CRect(0, 0, 40, 40));
    bar().SetApplicationButton(&button);

    OpeningBackstageCategory backstage(&bar());
    backstage.pPanel->AddView(0x6501, L"Info", new CQelPRibbonBackstageViewItemForm(kOpeningPage, L""));
    backstage.pPanel->SetMargins(9, backstage.pPanel->GetMarginY());
    bar().SetSecondApplicationCategory(&backstage);
    ASSERT_TRUE(button.ShowMainPanel());
    CQelPRibbonBackstageView* pView = DYNAMIC_DOWNCAST(CQelPRibbonBackstageView, bar().GetBackstageView());
    ASSERT_NE(nullptr, pView);
    EXPECT_EQ(0, backstage.pPanel->GetMarginX());
    ASSERT_NE(nullptr, pView->GetBackstagePanel());
    EXPECT_EQ(0, pView->GetBackstagePanel()->GetMarginX()) << "the view's copy";
    pView->SendMessage(WM_CLOSE);
    bar().SetSecondApplicationCategory(NULL);

    OpeningMenuCategory menu(&bar());
    menu.pPanel->SetMargins(9, menu.pPanel->GetMarginY());
    bar().SetSecondApplicationCategory(&menu);
    ASSERT_TRUE(button.ShowMainPanel());
    EXPECT_EQ(4, menu.pPanel->GetMarginX());
    if (CWnd* pMenu = button.GetPopupMenu()) pMenu->SendMessage(WM_CLOSE);
}

// The view starts at the bar's caption height, and the panel draws the
// application button over its top-left corner: with the fixed gap of 6 the
// first command would lie under the button (hidden and not clickable), so
// the commands start 6 pixels below the part of the button that reaches
// into the view.
TEST_F(BackstageOpening, TheCommandsStartSixPixelsBelowTheApplicationButtonsPartInTheView) {
    CQelPRibbonMainButton button;
    bar().SetApplicationButton(&button);
    OpeningBackstageCategory backstage(&bar());
    backstage.pPanel->AddView(0x6501, L"Info", new CQelPRibbonBackstageViewItemForm(kOpeningPage, L""));
    bar().SetSecondApplicationCategory(&backstage);
    const int nCaption = bar().GetCaptionHeight();
    const struct {
        CRect rect;
        int nOffset;
    } cases[] = {
        {CRect(0, nCaption, 40, nCaption + 30), 6 + 30}, {CRect(0, 0, 40, nCaption), 6}, {CRect(0, 0, 40, 0), 6}};
    for (const auto& c : cases) {
        button.SetRect(c.rect);
        ASSERT_TRUE(button.ShowMainPanel());
        EXPECT_EQ(c.nOffset, backstage.pPanel->GetTopOffset()) << c.rect.bottom;
        if (CWnd* pView = bar().GetBackstageView()) pView->DestroyWindow();
        button.SetDroppedDown(NULL);
    }
}

TEST_F(BackstageOpening, APageButtonStandsSixPixelsFurtherIn) {
    OpeningBackstageCategory backstage(&bar());
    backstage.pPanel->AddCommand(new CQelPRibbonButton(0x6402, L"Save"));
    backstage.pPanel->AddView(0x6501, L"Info", new CQelPRibbonBackstageViewItemForm(kOpeningPage, L""));
    bar().SetSecondApplicationCategory(&backstage);
    ASSERT_TRUE(bar().ShowBackstageView());
    CQelPRibbonBackstageView* pView = DYNAMIC_DOWNCAST(CQelPRibbonBackstageView, bar().GetBackstageView());
    ASSERT_NE(nullptr, pView);
    CQelPRibbonBackstageViewPanel* pPanel = pView->GetBackstagePanel();
    ASSERT_NE(nullptr, pPanel);
    int nPages = 0;
    for (int i = 0; i < pPanel->GetCount(); ++i) {
        CQelPBaseRibbonElement* pElement = pPanel->GetElement(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(pElement->HasSubItems() ? 6 : 0, pElement->GetBackstageExtraMargin());
        if (pElement->HasSubItems()) ++nPages;
    }
    EXPECT_EQ(1, nPages) << "Info";
}

namespace {
// A button that records the font its text is measured in.
class FontProbeButton : public CQelPRibbonButton {
    DECLARE_DYNCREATE(FontProbeButton)
public:
    FontProbeButton() {}
    FontProbeButton(UINT nID, LPCTSTR lpszText) : CQelPRibbonButton(nID, lpszText) {}
    void OnCalcTextSize(CDC* pDC) override {
        Measured() = (HFONT)::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT);
        CQelPRibbonButton::OnCalcTextSize(pDC);
    }
    static HFONT& Measured() {
        static HFONT h = NULL;
        return h;
    }
};
IMPLEMENT_DYNCREATE(FontProbeButton, CQelPRibbonButton)
}  // namespace

// The results of a search in the backstage view are laid out in its font.
TEST(BackstageSearch, TheResultsAreMeasuredInTheBackstageFont) {
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"search frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 700, 400)));
    {
        HugeBackstageFontBar bar;
        ASSERT_TRUE(bar.CreateIn(pFrame));
        CQelPRibbonMainButton button;
        bar.SetApplicationButton(&button);
        bar.AddCategory(L"Home")->AddPanel(L"Files")->Add(new FontProbeButton(0x6403, L"Save all"));
        OpeningBackstageCategory backstage(&bar);
        backstage.pPanel->AddCommand(new CQelPRibbonButton(0x6402, L"Close"));
        backstage.pPanel->AddView(0x6501, L"Info", new CQelPRibbonBackstageViewItemForm(kOpeningPage, L""));
        bar.SetSecondApplicationCategory(&backstage);
        ASSERT_TRUE(button.ShowMainPanel());
        CQelPRibbonBackstageView* pView = DYNAMIC_DOWNCAST(CQelPRibbonBackstageView, bar.GetBackstageView());
        ASSERT_NE(nullptr, pView);
        FontProbeButton::Measured() = NULL;
        pView->GetBackstagePanel()->Search(L"sa");
        EXPECT_EQ((HFONT)g_QelGlobalData.fontHuge.GetSafeHandle(), FontProbeButton::Measured());
        pView->DestroyWindow();
        bar.SetApplicationButton(NULL);
        bar.SetSecondApplicationCategory(NULL);
        bar.DestroyWindow();
    }
    pFrame->DestroyWindow();
}

TEST_F(BackstageOpening, TheBackstagePanelIsMeasuredInTheBarsBackstageFont) {
    const CString strCommand = L"A command with a rather long text";
    // The commands column the application button measured the panel with, on a bar of the given frame.
    auto MeasuredWidth = [&](CQelPFrameWnd* pFrame, TestRibbonBar& bar) {
        OpeningBackstageCategory backstage(&bar);
        backstage.pPanel->AddCommand(new CQelPRibbonButton(0x6402, strCommand));
        backstage.pPanel->AddView(0x6501, L"Info", new CQelPRibbonBackstageViewItemForm(kOpeningPage, L""));
        CQelPRibbonMainButton button;
        button.SetRect(CRect(0, 0, 40, 40));
        bar.SetApplicationButton(&button);
        bar.SetSecondApplicationCategory(&backstage);
        EXPECT_TRUE(button.ShowMainPanel());
        const int nWidth = backstage.pPanel->GetCommandsFrame().Width();
        if (CWnd* pView = bar.GetBackstageView()) pView->DestroyWindow();
        bar.SetApplicationButton(NULL);
        bar.SetSecondApplicationCategory(NULL);
        (void)pFrame;
        return nWidth;
    };
    const int nRegular = MeasuredWidth(host_.frame(), bar());

    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"huge font frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 700, 400)));
    HugeBackstageFontBar hugeBar;
    ASSERT_TRUE(hugeBar.CreateIn(pFrame));
    const int nHuge = MeasuredWidth(pFrame, hugeBar);
    hugeBar.DestroyWindow();
    pFrame->DestroyWindow();

    // The command's text is wider in the huge font by at least its extra width.
    CWindowDC dc(NULL);
    CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontRegular);
    const int cxRegular = dc.GetTextExtent(strCommand).cx;
    dc.SelectObject(&g_QelGlobalData.fontHuge);
    const int cxHuge = dc.GetTextExtent(strCommand).cx;
    dc.SelectObject(pOld);
    ASSERT_GT(cxHuge, cxRegular);
    ASSERT_GT(nRegular, 0);
    EXPECT_GE(nHuge - nRegular, cxHuge - cxRegular);
}

TEST_F(BackstageOpening, AFullPageFillsThePanelAndTheBarReportsItsOwnCommandsColumn) {
    OpeningBackstageCategory backstage(&bar());
    backstage.pPanel->AddCommand(new CQelPRibbonButton(0x6402, L"Save"));
    backstage.pPanel->AddView(0x6501, L"Info",
                              new CQelPRibbonBackstageViewItemForm(kOpeningPage, L"", RUNTIME_CLASS(StripPageDialog)));
    backstage.pPanel->SetFullPage(TRUE);
    bar().SetSecondApplicationCategory(&backstage);
    ASSERT_TRUE(bar().ShowBackstageView());
    CQelPRibbonBackstageView* pView = DYNAMIC_DOWNCAST(CQelPRibbonBackstageView, bar().GetBackstageView());
    ASSERT_NE(nullptr, pView);
    CQelPRibbonBackstageViewPanel* pPanel = pView->GetBackstagePanel();
    ASSERT_NE(nullptr, pPanel);
    EXPECT_TRUE(pPanel->IsFullPage()) << "copied into the view";
    EXPECT_EQ(0, pPanel->GetCommandsFrame().Width());

    CQelPRibbonBackstageViewItemForm* pForm = NULL;
    for (int i = 0; pForm == NULL && i < pPanel->GetCount(); ++i)
        pForm = DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewItemForm,
                                 CQelPRibbonBackstageViewPanel::PageOf(pPanel->GetElement(i)));
    ASSERT_NE(nullptr, pForm);
    StripPageDialog* pDlg = DYNAMIC_DOWNCAST(StripPageDialog, pForm->GetFormWnd());
    ASSERT_NE(nullptr, pDlg);
    EXPECT_TRUE(pDlg->BackstageDecoration) << "the page is marked as a full page";
    CRect rectPage;
    pDlg->GetWindowRect(rectPage);
    pView->ScreenToClient(rectPage);
    EXPECT_EQ(0, rectPage.left) << "the page starts at the view's left edge";
    EXPECT_EQ(kStripWidth, bar().GetBackstageCommandsWidth());
}

TEST_F(BackstageOpening, APageBesideTheCommandsIsNotMarkedAsAFullPage) {
    OpeningBackstageCategory backstage(&bar());
    backstage.pPanel->AddCommand(new CQelPRibbonButton(0x6402, L"Save"));
    backstage.pPanel->AddView(0x6501, L"Info",
                              new CQelPRibbonBackstageViewItemForm(kOpeningPage, L"", RUNTIME_CLASS(StripPageDialog)));
    bar().SetSecondApplicationCategory(&backstage);
    ASSERT_TRUE(bar().ShowBackstageView());
    CQelPRibbonBackstageView* pView = DYNAMIC_DOWNCAST(CQelPRibbonBackstageView, bar().GetBackstageView());
    ASSERT_NE(nullptr, pView);
    CQelPRibbonBackstageViewPanel* pPanel = pView->GetBackstagePanel();
    ASSERT_NE(nullptr, pPanel);
    const int nCommands = pPanel->GetCommandsFrame().Width();
    EXPECT_GT(nCommands, 0);
    CQelPRibbonBackstageViewItemForm* pForm = NULL;
    for (int i = 0; pForm == NULL && i < pPanel->GetCount(); ++i)
        pForm = DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewItemForm,
                                 CQelPRibbonBackstageViewPanel::PageOf(pPanel->GetElement(i)));
    ASSERT_NE(nullptr, pForm);
    CQelPDialog* pDlg = DYNAMIC_DOWNCAST(CQelPDialog, pForm->GetFormWnd());
    ASSERT_NE(nullptr, pDlg);
    EXPECT_FALSE(pDlg->BackstageDecoration);
    CRect rectPage;
    pDlg->GetWindowRect(rectPage);
    pView->ScreenToClient(rectPage);
    EXPECT_GE(rectPage.left, nCommands) << "the page lies right of the commands column";
}
