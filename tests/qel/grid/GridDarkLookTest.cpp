// The grid under the VS2012 look's dark style (the library's theme 17),
// rendered by WM_PRINTCLIENT into a 32-bit DIB. A grid that keeps its own
// colours draws its rows in the window colours, and the band left of its
// rows (group indent, expand boxes, row marker) in the base look's group
// colour, light enough for the dark expand boxes on it; a grid that follows
// the look draws its rows and text in the look's dark palette.
#include <algorithm>
#include <gtest/gtest.h>

#include "CQelPDrawManager.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "GridTestOwner.h"
#include "QelGlobalData.h"
#include "QelLookStyles.h"
#include "RecordingVisualManager.h"

namespace {

// Perceived lightness of a colour, 0 (black) to 255 (white).
int Lightness(COLORREF clr) { return (GetRValue(clr) * 299 + GetGValue(clr) * 587 + GetBValue(clr) * 114) / 1000; }

// The dark style for the test's duration; the style and the display
// record's theme colours are put back afterwards.
class DarkStyleScope {
public:
    DarkStyleScope() : saved_(CQelPVisualManagerVS2012::GetStyle()) {
        CQelPVisualManagerVS2012::SetStyle(QelVS2012Dark);
    }
    ~DarkStyleScope() {
        CQelPVisualManager::DestroyInstance(FALSE);
        CQelPVisualManagerVS2012::SetStyle(saved_);
        g_QelGlobalData.RefreshSystemColors();
    }
    DarkStyleScope(const DarkStyleScope&) = delete;
    DarkStyleScope& operator=(const DarkStyleScope&) = delete;

private:
    int saved_;
};

// A grid of two columns whose four rows are grouped by their second column
// into two group rows, in the VS2012 look's dark style.
class GridDarkLook : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(look.Look()->IsKindOf(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
        ASSERT_TRUE(look.Look()->IsDarkTheme());
        ASSERT_GT(g_QelGlobalData.nBitsPerPixel, 8);
        ASSERT_TRUE(grid.CreateIn(owner.Wnd(), 400, 300));
        grid.AddColumns(2, 120);
        grid.AddRows(4);
        int i = 0;
        for (POSITION pos = grid.m_lstItems.GetHeadPosition(); pos != NULL; i++) {
            CQelPGridRow* pRow = grid.m_lstItems.GetNext(pos);
            pRow->GetItem(0)->SetValue(COleVariant(i % 2 == 0 ? L"WWWW" : L"MMMM"), FALSE);
            pRow->GetItem(1)->SetValue(COleVariant(i < 2 ? L"Guests" : L"Servers"), FALSE);
        }
        grid.InsertGroupColumn(0, 1);
        grid.AdjustLayout();
    }
    void Paint(DibCanvas& canvas) {
        canvas.Fill(RGB(1, 2, 3));
        ::SendMessage(grid.GetSafeHwnd(), WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    }
    // The first group row and the first item row under it, in display order.
    CQelPGridRow* GroupRow() {
        for (int id = 0; id < (int)grid.m_arrRowsById.GetSize(); id++)
            if (grid.GetRow(id) != NULL && grid.GetRow(id)->IsGroup()) return grid.GetRow(id);
        return NULL;
    }
    CQelPGridRow* ItemRow() {
        for (int id = 0; id < (int)grid.m_arrRowsById.GetSize(); id++)
            if (grid.GetRow(id) != NULL && !grid.GetRow(id)->IsGroup()) return grid.GetRow(id);
        return NULL;
    }

    DarkStyleScope style;
    RecordingLookScope look{RUNTIME_CLASS(CQelPVisualManagerVS2012)};
    GridOwner owner;
    TestGrid grid;
};

// A grid in its own colours: the rows white with black text, as the base
// look draws them, and the band left of the rows in the base look's group
// colour (the button face at 94 %), not in the dark look's light face; the
// expand box of a group row stands out from that band.
TEST_F(GridDarkLook, AGridInItsOwnColoursKeepsALightBandForItsExpandBoxes) {
    ASSERT_FALSE(grid.IsVisualManagerStyle());
    DibCanvas canvas(400, 300);
    Paint(canvas);
    const QelGlobalData& gd = g_QelGlobalData;

    CQelPGridRow* pRow = ItemRow();
    ASSERT_NE(nullptr, pRow);
    const CRect rectItem = pRow->GetItem(0)->GetRect();
    const CRect rectRow = pRow->GetRect();
    ASSERT_GT(rectItem.left - rectRow.left, 4) << "the rows have a band left of them";
    const COLORREF clrBand = CQelPDrawManager::ScaleColorPercent(gd.clrBtnFace, 94);
    EXPECT_EQ(clrBand, canvas.Pixel(rectRow.left + 2, rectRow.top + rectRow.Height() / 2));
    EXPECT_EQ(gd.clrWindow, canvas.Pixel(rectItem.right - 3, rectItem.top + 3));
    EXPECT_GT(canvas.Count(gd.clrWindowText, rectItem), 0) << "the item's text";

    CQelPGridRow* pGroup = GroupRow();
    ASSERT_NE(nullptr, pGroup);
    ASSERT_TRUE(pGroup->HasExpandButton());
    CRect rectBox;
    pGroup->GetExpandBoxRect(rectBox, 0);
    ASSERT_FALSE(rectBox.IsRectEmpty());
    int nDarkest = 255;
    for (int y = rectBox.top; y < rectBox.bottom; y++)
        for (int x = rectBox.left; x < rectBox.right; x++) nDarkest = std::min(nDarkest, Lightness(canvas.Pixel(x, y)));
    EXPECT_GE(Lightness(canvas.Pixel(rectBox.left + 1, rectBox.top + 1)), 160) << "the box lies on a light band";
    EXPECT_GE(Lightness(canvas.Pixel(rectBox.left + 1, rectBox.top + 1)) - nDarkest, 80) << "the box stands out";
}

// A grid that follows the look: the rows on the look's light theme colour
// (dark grey in this style) with the text in the look's theme text colour,
// light on it.
TEST_F(GridDarkLook, AGridThatFollowsTheLookDrawsItsRowsInTheDarkPalette) {
    grid.SetVisualManagerColorTheme(TRUE, FALSE);
    grid.AdjustLayout();
    DibCanvas canvas(400, 300);
    Paint(canvas);
    const QelGlobalData& gd = g_QelGlobalData;
    ASSERT_LT(Lightness(gd.clrThemeLight), 128);
    ASSERT_GT(Lightness(gd.clrThemeText), 128);

    CQelPGridRow* pRow = ItemRow();
    ASSERT_NE(nullptr, pRow);
    const CRect rectItem = pRow->GetItem(0)->GetRect();
    EXPECT_EQ(gd.clrThemeLight, canvas.Pixel(rectItem.right - 3, rectItem.top + 3));
    EXPECT_GT(canvas.Count(gd.clrThemeText, rectItem), 0) << "the item's text";
    EXPECT_EQ(0, canvas.Count(gd.clrWindow, rectItem)) << "nothing of the window colour";
}

}  // namespace
