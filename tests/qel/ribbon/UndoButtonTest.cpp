// The ribbon undo button: its label texts, the width of its rows, and the
// clicks on its label and its button part, and the rows of its open list
// up to the one under the mouse.
#include <algorithm>
#include <gtest/gtest.h>

#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonUndoButton.h"
#include "CQelPRibbonUndoLabel.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelRegisteredMessages.h"
#include "RibbonLook.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"
#include "qel/QelLibraryStrings.h"
#include "qel/QelRibbonResources.h"

namespace {

class UndoButton : public ::testing::Test {
protected:
    void SetUp() override {
        QelPaletteSelectionMap.RemoveAll();
        ASSERT_TRUE(frame_.IsMade());
        CQelPRibbonPanel* pPanel = frame_.bar().AddCategory(L"Home")->AddPanel(L"Edit");
        undo_ = new CQelPRibbonUndoButton(320, L"undo");
        pPanel->Add(undo_);
    }
    void TearDown() override { QelPaletteSelectionMap.RemoveAll(); }
    // The text's width in the bar's font.
    int TextWidth(LPCTSTR lpsz) {
        CClientDC dc(&frame_.bar());
        CFont* pOld = dc.SelectObject(&g_QelGlobalData.fontRegular);
        const int cx = dc.GetTextExtent(lpsz).cx;
        dc.SelectObject(pOld);
        return cx;
    }
    RibbonFrame frame_;
    CQelPRibbonUndoButton* undo_ = nullptr;  // owned by the panel
};

TEST_F(UndoButton, TheLabelReadsCancelOneOrTheCount) {
    EXPECT_EQ(CString(L"取消"), undo_->LabelText(0));
    EXPECT_EQ(CString(L"撤消 1 项操作"), undo_->LabelText(1));
    EXPECT_EQ(CString(L"撤消 2 项操作"), undo_->LabelText(2));
    ASSERT_EQ(1, undo_->GetSubItems().GetSize());
    CQelPRibbonUndoLabel* pLabel = DYNAMIC_DOWNCAST(CQelPRibbonUndoLabel, undo_->GetSubItems()[0]);
    ASSERT_NE(nullptr, pLabel);
    EXPECT_EQ(CString(L"取消"), pLabel->GetText());
    EXPECT_FALSE(pLabel->IsOnTop()) << "under the rows";
    EXPECT_FALSE(pLabel->IsTabStop());
    EXPECT_TRUE(undo_->IsMenuOnly());
    EXPECT_TRUE(undo_->IsSplit());
    EXPECT_EQ(1, undo_->GetMenuColumns());
}

TEST_F(UndoButton, RowsAreTheWidestTextPlusTenAndKeepTheirWidthUntilReset) {
    const CString longest = L"Typing \"a much longer line of text than any label\"";
    undo_->AddUndoAction(L"Typing");
    undo_->AddUndoAction(longest);
    undo_->AddUndoAction(L"Paste");
    EXPECT_EQ(3, undo_->GetCount());
    undo_->MeasureActions();
    const int cxRow = TextWidth(longest) + 10;
    EXPECT_EQ(cxRow, undo_->GetItemImageSize().cx);
    EXPECT_GT(undo_->GetItemImageSize().cy, 0);

    // A shorter list keeps the measured width until the size is reset.
    undo_->CleanUpUndoList();
    undo_->AddUndoAction(L"Paste");
    undo_->MeasureActions();
    EXPECT_EQ(cxRow, undo_->GetItemImageSize().cx);
    undo_->ResetItemSize();
    undo_->MeasureActions();
    const int cxFixed = std::max(std::max(TextWidth(L"取消"), TextWidth(L"撤消 1 项操作")),
                                 std::max(TextWidth(L"撤消 %d 项操作"), TextWidth(L"Paste")));
    EXPECT_EQ(cxFixed + 10, undo_->GetItemImageSize().cx);
}

TEST_F(UndoButton, TheLabelClosesWithoutACommandTheButtonPartUndoesOne) {
    MessageRecorder log(frame_.frame()->GetSafeHwnd());
    CQelPRibbonUndoLabel shown;  // the popup's copy of the label
    shown.CopyFrom(*undo_->GetSubItems()[0]);
    shown.SetSourceElement(undo_->GetSubItems()[0]);
    EXPECT_TRUE(undo_->OnClickMenuElement(&shown, NULL));
    FlushEvents();
    EXPECT_EQ(0, CommandsOf(log, 320));
    CQelPRibbonButton other(5, L"x");
    EXPECT_FALSE(undo_->OnClickMenuElement(&other, NULL));

    undo_->OnClick(CPoint(0, 0));
    EXPECT_EQ(-1, undo_->GetActionNumber());
    FlushEvents();
    EXPECT_EQ(1, CommandsOf(log, 320));
}

// With three actions and the second row hovered, rows one and two are drawn
// highlighted and the third not; a row's own flags are given back.
TEST_F(UndoButton, RowsUpToTheHoveredOneAreDrawnHighlighted) {
    RibbonLookScope look;
    for (LPCTSTR lpsz : {L"Typing", L"Bold", L"Paste"}) undo_->AddUndoAction(lpsz);
    frame_.bar().RecalcLayout();
    ASSERT_TRUE(undo_->OnShowPopupMenu());
    undo_->NotifyHighlightListItem(1);
    ASSERT_EQ(2, undo_->GetActionNumber());
    FlushEvents();
    RibbonLook::Fills().clear();
    DibCanvas canvas(200, 80);
    CQelPRibbonPaletteIcon row(undo_, 0);
    row.SetChecked(TRUE);
    for (int i = 0; i < 3; ++i) undo_->DrawItem(&canvas.cdc(), CRect(0, 20 * i, 150, 20 * i + 20), i, &row, QelNoColor);
    const auto& fills = RibbonLook::Fills();
    ASSERT_EQ(3u, fills.size());
    EXPECT_TRUE(fills[0].highlighted);
    EXPECT_TRUE(fills[1].highlighted);
    EXPECT_FALSE(fills[2].highlighted);
    EXPECT_FALSE(row.IsHighlighted());
    EXPECT_TRUE(row.IsChecked());
    undo_->ClosePopupMenu();
    FlushEvents();
}

TEST_F(UndoButton, ActionsFilledWhenTheListOpensAreMeasured) {
    frame_.bar().RecalcLayout();
    BOOL bOpened = FALSE;
    int nTold = 0;
    {
        BeforeMenuHook hook(frame_.frame()->GetSafeHwnd(), [this] {
            undo_->CleanUpUndoList();
            for (LPCTSTR lpsz : {L"Typing", L"Bold"}) undo_->AddUndoAction(lpsz);
        });
        bOpened = undo_->OnShowPopupMenu();
        nTold = hook.Count();
    }
    ASSERT_TRUE(bOpened);
    EXPECT_EQ(1, nTold) << "told once per opening";
    EXPECT_EQ(2, undo_->GetCount());
    EXPECT_GT(undo_->GetItemImageSize().cy, 0) << "the rows have the actions' height";
    undo_->ClosePopupMenu();
    FlushEvents();
}

}  // namespace

// The undo texts (in the ribbon's script) share their string block with the
// tabbed-document and gallery texts (in the library's script): the linker
// merges the block's entries, so each loads from the one program.
TEST(RibbonStringBlocks, EntriesOfOneBlockFromTwoScriptsAllLoad) {
    struct Case {
        UINT id;
        const wchar_t* text;
    };
    const Case cases[] = {
        {IDS_QELP_PANE_TABBED_DOCUMENT, L"选项卡式文档(&T)"},
        {IDS_QELP_RIBBON_UNDO_CANCEL, L"取消"},
        {IDS_QELP_RIBBON_UNDO_ONE, L"撤消 1 项操作"},
        {IDS_QELP_RIBBON_GALLERY_ROW_UP, L"上一行"},
        {IDS_QELP_RIBBON_GALLERY_MORE, L"更多"},
    };
    for (const Case& c : cases) {
        wchar_t buf[64] = {};
        EXPECT_GT(::LoadStringW(::GetModuleHandleW(NULL), c.id, buf, 64), 0) << c.id;
        EXPECT_STREQ(c.text, buf) << c.id;
    }
}
