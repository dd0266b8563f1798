// The VS2012 look's fill of a ribbon button whose separate menu part is lit:
// a split button fills the menu part (pressed: the pressed brush) and
// outlines the command part in the highlight; a button that is not split
// fills all of it in the pressed brush while pressed or open, else fills the
// command part and outlines the menu part.
#include "CQelPRibbonButton.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"

using namespace flatlook;

namespace {

const CRect kSplitLitWhole(4, 4, 60, 26);
const CRect kSplitLitCommand(4, 4, 44, 26);
const CRect kSplitLitMenu(44, 4, 60, 26);

// A button with a menu whose parts stand at the rectangles above.
class SplitLitButton : public CQelPRibbonButton {
public:
    SplitLitButton() : CQelPRibbonButton(1, _T("")) {
        SetRect(kSplitLitWhole);
        m_rectCommand = kSplitLitCommand;
        m_rectMenu = kSplitLitMenu;
    }
    BOOL HasMenu() const override { return TRUE; }
    using CQelPBaseRibbonElement::m_bIsDroppedDown;
    using CQelPRibbonButton::m_bIsMenuHighlighted;
};

}  // namespace

class FlatLookVS2012SplitRibbonButton : public FlatLookTest {};

TEST_F(FlatLookVS2012SplitRibbonButton, LitMenuPartFillsAndFramesByKindAndState) {
    for (int nStyle = 0; nStyle < 3; nStyle++) {
        SCOPED_TRACE(nStyle);
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManagerVS2012::m_Style = nStyle;
        CQelPVisualManagerVS2012* pLook =
            static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
        ASSERT_TRUE(pLook != NULL);
        const struct {
            const char* name;
            BOOL bSplit, bPressed, bDropped;
            CRect rectFill;
            CBrush* pBrush;
            const CRect* pFramed;  // NULL: no frame
            COLORREF clrAnswer;
        } cases[] = {
            {"split, lit", TRUE, FALSE, FALSE, kSplitLitMenu, &pLook->brHighlight, &kSplitLitCommand, QelNoColor},
            {"split, pressed", TRUE, TRUE, FALSE, kSplitLitMenu, &pLook->brHighlightPressed, &kSplitLitCommand,
             QelNoColor},
            {"split, open", TRUE, FALSE, TRUE, kSplitLitMenu, &pLook->brHighlight, &kSplitLitCommand, QelNoColor},
            {"not split, lit", FALSE, FALSE, FALSE, kSplitLitCommand, &pLook->brHighlight, &kSplitLitMenu, QelNoColor},
            {"not split, pressed", FALSE, TRUE, FALSE, kSplitLitWhole, &pLook->brHighlightPressed, NULL,
             pLook->m_clrTextOnAccent},
            {"not split, open", FALSE, FALSE, TRUE, kSplitLitWhole, &pLook->brHighlightPressed, NULL,
             pLook->m_clrTextOnAccent},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            SplitLitButton button;
            button.SetSplit(c.bSplit);
            button.SetHighlighted(TRUE);
            button.m_bIsMenuHighlighted = TRUE;
            button.SetPressed(c.bPressed);
            button.m_bIsDroppedDown = c.bDropped;
            ASSERT_TRUE(button.IsMenuAreaHighlighted());

            DibCanvas canvas(64, 30, kUntouched);
            EXPECT_RGB(c.clrAnswer, pLook->OnFillRibbonButton(&canvas.cdc(), &button));

            DibCanvas expected(64, 30, kUntouched);
            pLook->OnFillHighlightedArea(&expected.cdc(), c.rectFill, c.pBrush, NULL);
            if (c.pFramed != NULL) expected.cdc().Draw3dRect(*c.pFramed, pLook->clrHighlight, pLook->clrHighlight);
            EXPECT_GT(expected.CountOther(kUntouched), 0);
            EXPECT_TRUE(canvas.SameColors(expected));
            // The frame stands where nothing was filled.
            if (c.pFramed != NULL) {
                EXPECT_RGB(pLook->clrHighlight, canvas.Pixel(c.pFramed->left, c.pFramed->top + 5));
                EXPECT_RGB(kUntouched, canvas.Pixel(c.pFramed->left + 3, c.pFramed->top + 5));
            }
        }
    }
}
