// The ribbon panel drawn inside a popup: the menu bar's background filled
// first and the rows' room for the menu's image column, elements drawn as
// list rows in a list panel, a gallery's popup drawn through the panel's
// drawing; the default panel button's list row.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPVisualManager.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "RecordingVisualManager.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

const COLORREF kMenuFill = RGB(10, 200, 30);
const COLORREF kPaper = RGB(255, 255, 255);

// A fill of a bar's background as the look received it.
struct BarFill {
    CQelPBaseControlBar* bar;
    CRect rect;
    BOOL windowBackground;  // the popup menu bar's window-background flag at the call
};

// A recording look that fills a bar's background in kMenuFill and keeps
// each fill.
class MenuFillLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(MenuFillLook)
public:
    static std::vector<BarFill>& Fills() {
        static std::vector<BarFill> fills;
        return fills;
    }
    void OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                             BOOL bNCArea) override {
        CQelPPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pBar);
        Fills().push_back({pBar, rectClient, pMenuBar != NULL && pMenuBar->m_bWindowBackground});
        pDC->FillSolidRect(rectClient, kMenuFill);
        RecordingVisualManager::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
    }
};
IMPLEMENT_DYNCREATE(MenuFillLook, RecordingVisualManager)

// An element that keeps whether it was drawing itself as a list row.
class ListProbe : public ModeElement {
public:
    explicit ListProbe(std::vector<BOOL>& seen) : seen_(seen) {}
    void OnDraw(CDC*) override { seen_.push_back(IsDrawingOnList()); }

private:
    std::vector<BOOL>& seen_;
};

// A panel in a popup menu bar (no window), in menu mode over a rectangle.
class PopupPanel : public testing::Test {
protected:
    void SetUp() override {
        MenuFillLook::Fills().clear();
        panel.SetParentMenuBar(&bar);
        panel.SetMenuMode(TRUE);
        panel.SetRect(kPanelRect);
    }
    const CRect kPanelRect{4, 3, 44, 31};
    RecordingLookScope look{RUNTIME_CLASS(MenuFillLook)};
    CQelPRibbonPanelMenuBar bar;
    CQelPRibbonPanel panel{L"Rows"};
};

TEST_F(PopupPanel, TheMenuBackgroundIsFilledOverThePanelNotWithTheBarsWindowBackground) {
    bar.m_bWindowBackground = TRUE;
    struct Case {
        BOOL bFill;
        const char* what;
    } cases[] = {{TRUE, "with the fill flag"}, {FALSE, "without it"}};
    for (const Case& c : cases) {
        MenuFillLook::Fills().clear();
        panel.SetFillMenuBackground(c.bFill);
        DibCanvas canvas(48, 36, kPaper);
        panel.OnDraw(&canvas.cdc());
        if (!c.bFill) {
            EXPECT_TRUE(MenuFillLook::Fills().empty()) << c.what;
            EXPECT_EQ(canvas.width() * canvas.height(), canvas.Count(kPaper)) << c.what;
            continue;
        }
        ASSERT_EQ(1u, MenuFillLook::Fills().size()) << c.what;
        const BarFill& fill = MenuFillLook::Fills()[0];
        EXPECT_EQ(&bar, fill.bar);
        EXPECT_EQ(kPanelRect, fill.rect);
        EXPECT_FALSE(fill.windowBackground) << "the bar's own background flag is off for the call";
        EXPECT_TRUE(bar.m_bWindowBackground) << "and comes back";
        EXPECT_EQ(kPanelRect.Width() * kPanelRect.Height(), canvas.Count(kMenuFill, kPanelRect));
        EXPECT_EQ(0, canvas.CountOther(kPaper) - canvas.Count(kMenuFill)) << "nothing outside the panel";
    }
}

// A menu whose image column is filled: its rows' texts start after the
// menu image width, and the rows widen by that width and the look's two
// image margins.
TEST_F(PopupPanel, AFilledMenusRowsLeaveRoomForTheImageColumn) {
    CSize sizeMenuImage;
    CQelPToolBar::GetMenuImageSize(sizeMenuImage);
    ASSERT_GT(sizeMenuImage.cx, 0);
    const int nMargin = 3;
    look.Set(QelVMSlot_GetMenuImageMargin, nMargin);
    panel.Add(new CQelPRibbonButton(0x5260, L"Cut"));
    panel.Add(new CQelPRibbonButton(0x5261, L"Paste special"));
    FontDC dc;
    panel.SetFillMenuBackground(FALSE);
    const int cxPlain = panel.RepositionMenu(dc.get(), CRect(0, 0, 0, 0)).cx;
    panel.SetFillMenuBackground(TRUE);
    EXPECT_EQ(cxPlain + sizeMenuImage.cx + 2 * nMargin, panel.RepositionMenu(dc.get(), CRect(0, 0, 0, 0)).cx);
    panel.RepositionMenu(dc.get(), CRect(0, 0, 200, 100));
    for (int i = 0; i < panel.GetCount(); ++i)
        EXPECT_EQ(sizeMenuImage.cx, panel.GetElement(i)->GetTextLeftOverride()) << i;
}

TEST_F(PopupPanel, AListPanelDrawsItsElementsAsListRows) {
    std::vector<BOOL> seen;
    ListProbe* pProbe = new ListProbe(seen);
    pProbe->SetRect(CRect(4, 5, 40, 20));
    panel.Add(pProbe);
    for (BOOL bList : {TRUE, FALSE}) {
        seen.clear();
        panel.SetListMode(bList);
        DibCanvas canvas(48, 36, kPaper);
        panel.OnDraw(&canvas.cdc());
        ASSERT_EQ(1u, seen.size());
        EXPECT_EQ(bList, seen[0]);
        EXPECT_FALSE(pProbe->IsDrawingOnList()) << "the flag is restored after the drawing";
    }
}

TEST(RibbonPanelGalleryPopupDrawing, ThePanelDrawsAGallerysPopupAsTheGridNotAsAPanel) {
    DisplayRecordScope display;
    g_QelGlobalData.bDpiScaling = FALSE;
    RecordingLookScope look;
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    ImageCategory category;
    CQelPRibbonPaletteButton gallery(0x5230, L"g");
    gallery.SetOwnerDraw(TRUE);
    gallery.GetImages().SetImageSize(CSize(16, 16));
    gallery.SetItemCount(4);
    gallery.SetMenuOnly(TRUE);
    gallery.AddSubItem(new CQelPRibbonButton(0x5231, L"Above"), -1, TRUE);
    gallery.SetParentRibbonBar(&host.bar());
    FontDC dc;
    gallery.GetRegularSize(dc.get());
    gallery.SetRect(CRect(10, 10, 70, 60));
    gallery.OnAfterChangeRect(dc.get());
    CQelPRibbonPanelMenuBar bar(&gallery);
    CQelPRibbonPanel* pPanel = bar.GetPanel();
    ASSERT_TRUE(pPanel->IsPaletteMode());
    pPanel->SetParentCategory(&category);
    pPanel->RepositionPalette(dc.get(), CRect(0, 0, 32, 0));
    ASSERT_FALSE(pPanel->GetPaletteMenuAreaTop().IsRectEmpty());
    look.ClearLog();
    DibCanvas canvas(64, 96, kPaper);
    pPanel->OnDraw(&canvas.cdc());
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawRibbonPanel)) << "no panel background under the grid";
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawSeparator)) << "the line under the items above the grid";
}

// The default panel button's row of a list: its text and, at the right end
// of the row (not where the button stands on the ribbon), the look's square
// with the drop arrow.
TEST(RibbonDefaultPanelButtonListRow, TheDropSquareStandsAtTheRightEndOfTheRow) {
    CRuntimeClass* pBefore = CQelPVisualManager::GetInstance()->GetRuntimeClass();
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    const COLORREF clrFace = g_QelGlobalData.clrThemeFace;
    ASSERT_NE(kPaper, clrFace);
    CQelPRibbonPanel panel(L"Font");
    CQelPRibbonDefaultPanelButton& button = panel.GetDefaultButton();
    for (const CRect& rectOnRibbon : {CRect(0, 0, 0, 0), CRect(200, 40, 260, 120)}) {
        button.SetRect(rectOnRibbon);
        DibCanvas canvas(120, 24, kPaper);
        const CRect rectRow(10, 2, 110, 22);
        button.OnDrawOnList(&canvas.cdc(), L"Font", 16, rectRow, FALSE, FALSE);
        // The square (90, 2, 110, 22) less 1 on each side: its face inside the frame.
        EXPECT_EQ(clrFace, canvas.Pixel(92, 4)) << rectOnRibbon.left;
        EXPECT_EQ(clrFace, canvas.Pixel(107, 19)) << rectOnRibbon.left;
        EXPECT_EQ(kPaper, canvas.Pixel(85, 4)) << "left of the square";
        EXPECT_EQ(rectOnRibbon, button.GetRect()) << "the button keeps its place";
    }
    CQelPVisualManager::SetDefaultManager(pBefore);
}

}  // namespace
