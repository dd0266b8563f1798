// The arrow square at the right end of a button's list row: the dark arrow
// of a selected row whose highlight text colour is dark in a channel, the
// look's arrow otherwise, and the pin of a pinnable recent-file row.
#include <gtest/gtest.h>

#include "CQelPMenuImages.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonRecentFilesList.h"
#include "CQelPVisualManager.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"

namespace ribbon_list_row_arrow {

const COLORREF kPaper = RGB(0, 160, 255);
const COLORREF kDark = RGB(72, 72, 72);  // the dark glyph variant
const COLORREF kBlack = RGB(0, 0, 0);    // the plain look's arrow
const CRect kRow(4, 2, 124, 22);         // the arrow square: (104, 2, 124, 22)

// Keeps the look and the highlight text colour, and puts them back.
class LookAndHiliteScope {
public:
    LookAndHiliteScope()
        : look_(CQelPVisualManager::GetInstance()->GetRuntimeClass()), hilite_(g_QelGlobalData.clrTextHilite) {}
    ~LookAndHiliteScope() {
        g_QelGlobalData.clrTextHilite = hilite_;
        CQelPVisualManager::SetDefaultManager(look_);
    }

private:
    CRuntimeClass* look_;
    COLORREF hilite_;
};

int CountInArrowSquare(const DibCanvas& canvas, COLORREF clr) {
    int n = 0;
    for (int y = kRow.top; y < kRow.bottom; ++y)
        for (int x = kRow.right - kRow.Height(); x < kRow.right; ++x)
            if (canvas.Pixel(x, y) == clr) ++n;
    return n;
}

struct RowCase {
    BOOL selected;
    COLORREF hiliteText;
    BOOL dark;  // the dark arrow expected
};

// A selected row gets the dark arrow when any channel of the highlight text
// colour is below 101; otherwise (and on rows not selected) the look draws
// its own arrow, black in the plain look.
TEST(RibbonButtonListRowArrow, ASelectedRowWithADarkHighlightTextGetsTheDarkArrow) {
    LookAndHiliteScope scope;
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    const RowCase cases[] = {
        {TRUE, RGB(255, 255, 255), FALSE}, {TRUE, RGB(0, 0, 0), TRUE},         {TRUE, RGB(255, 255, 100), TRUE},
        {TRUE, RGB(100, 255, 255), TRUE},  {TRUE, RGB(255, 101, 255), FALSE},  {TRUE, RGB(101, 101, 101), FALSE},
        {FALSE, RGB(0, 0, 0), FALSE},      {FALSE, RGB(255, 255, 255), FALSE},
    };
    CQelPRibbonButton button(100, L"Paste");
    button.AddSubItem(new CQelPRibbonButton(101, L"Paste special"));
    ASSERT_TRUE(button.HasMenu());
    for (const RowCase& c : cases) {
        g_QelGlobalData.clrTextHilite = c.hiliteText;
        DibCanvas canvas(128, 24, kPaper);
        button.OnDrawOnList(&canvas.cdc(), L"Paste", 16, kRow, c.selected, c.selected);
        const int nDark = CountInArrowSquare(canvas, kDark);
        const int nBlack = CountInArrowSquare(canvas, kBlack);
        if (c.dark) {
            EXPECT_GT(nDark, 0) << c.selected << " " << std::hex << c.hiliteText;
            EXPECT_EQ(0, nBlack) << c.selected << " " << std::hex << c.hiliteText;
        } else {
            EXPECT_EQ(0, nDark) << c.selected << " " << std::hex << c.hiliteText;
            EXPECT_GT(nBlack, 0) << c.selected << " " << std::hex << c.hiliteText;
        }
    }
}

// A pinnable recent-file row draws the look's pin in the square, not a menu
// arrow; one that cannot be pinned draws neither.
TEST(RibbonButtonListRowArrow, APinnableRecentFileRowDrawsThePinInItsSquare) {
    RecordingLookScope look;
    for (BOOL bPinnable : {TRUE, FALSE}) {
        CQelPRecentFileButton button(200, L"&1 report.txt");
        button.SetPinnable(bPinnable);
        look.ClearLog();
        DibCanvas canvas(128, 24, kPaper);
        button.OnDrawOnList(&canvas.cdc(), L"&1 report.txt", 16, kRow, TRUE, TRUE);
        EXPECT_EQ(bPinnable ? 1 : 0, look.Count(QelVMSlot_OnDrawPinButton)) << bPinnable;
        EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawRibbonMenuArrow)) << bPinnable;
    }
}

}  // namespace ribbon_list_row_arrow
