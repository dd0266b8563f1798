// The VS2012 look's ribbon button fill for a button drawn as a classic popup
// menu row: such a row paints itself, so the look fills nothing and answers
// no colour; a quick access copy or a large button with the same flag is
// filled like any other lit button.
#include "CQelPRibbonButton.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"

using namespace flatlook;

namespace vs2012classicmenuitem {

class MenuRowButton : public CQelPRibbonButton {
public:
    MenuRowButton() : CQelPRibbonButton(1, _T("Item")) {}
    using CQelPRibbonButton::m_bIsLargeImage;
};

class FlatLookVS2012ClassicMenuItem : public FlatLookTest {};

TEST_F(FlatLookVS2012ClassicMenuItem, AClassicMenuRowIsNotFilled) {
    CQelPVisualManagerVS2012::m_Style = 0;
    auto* pLook = static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    ASSERT_TRUE(pLook != NULL);
    const struct {
        const char* name;
        BOOL bMenuLook, bQuickAccess, bLarge;
        BOOL bFilled;
    } cases[] = {
        {"classic menu row", TRUE, FALSE, FALSE, FALSE},
        {"classic flag on a quick access copy", TRUE, TRUE, FALSE, TRUE},
        {"classic flag on a large button", TRUE, FALSE, TRUE, TRUE},
        {"plain button", FALSE, FALSE, FALSE, TRUE},
    };
    const CRect rect(4, 4, 40, 26);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRowButton button;
        button.SetRect(rect);
        button.SetHighlighted(TRUE);
        button.SetDefaultMenuLook(c.bMenuLook);
        button.SetQuickAccessMode(c.bQuickAccess);
        button.m_bIsLargeImage = c.bLarge;
        DibCanvas canvas(44, 30, kUntouched);
        EXPECT_RGB(QelNoColor, pLook->OnFillRibbonButton(&canvas.cdc(), &button));
        DibCanvas expected(44, 30, kUntouched);
        if (c.bFilled) pLook->OnFillHighlightedArea(&expected.cdc(), rect, &pLook->brHighlight, NULL);
        EXPECT_TRUE(canvas.SameColors(expected));
        EXPECT_EQ(c.bFilled, canvas.Count(kUntouched) < 44 * 30);
    }
}

}  // namespace vs2012classicmenuitem
