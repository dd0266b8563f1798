// The XP look's toolbar button fill: only a pressed or hot button is filled
// (a checked button in the regular state, as while the toolbars are being
// customized, is not), and a button that is not an item of a popup menu only
// while the look frames every checked button; popup menu items always.
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManagerXP.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"

using namespace flatlook;

namespace flat_look_xp_button_fill_states {

class FlatLookXPButtonFillStates : public FlatLookTest {};

TEST_F(FlatLookXPButtonFillStates, OnlyPressedAndHotButtonsAreFilled) {
    CQelPVisualManagerXP look;
    CQelPToolBar toolbar;
    CQelPPopupMenuBar menuBar;
    CQelPToolbarButton plain(100, 0, NULL, FALSE, TRUE);
    CQelPToolbarMenuButton item;
    plain.OnParentChanged(&toolbar);
    item.OnParentChanged(&menuBar);
    plain.m_bHorz = item.m_bHorz = TRUE;
    ASSERT_NE(look.clrHighlight, look.clrHighlightChecked);
    ASSERT_NE(look.clrHighlight, look.clrHighlightPressed);

    typedef CQelPVisualManager VM;
    struct Case {
        const char* name;
        bool bMenuItem;
        UINT nStyle;
        VM::QelButtonState state;
        BOOL bFrameAllChecked;
        COLORREF clrFill;  // kUntouched: nothing filled
    };
    const COLORREF hot = look.clrHighlight, checked = look.clrHighlightChecked, pressed = look.clrHighlightPressed;
    const Case cases[] = {
        {"hot button", false, 0, VM::ButtonsIsHighlighted, TRUE, hot},
        {"checked button", false, TBBS_CHECKED, VM::ButtonsIsPressed, TRUE, checked},
        {"hot checked button", false, TBBS_CHECKED, VM::ButtonsIsHighlighted, TRUE, pressed},
        {"checked button in the regular state", false, TBBS_CHECKED, VM::ButtonsIsRegular, TRUE, kUntouched},
        {"idle button", false, 0, VM::ButtonsIsRegular, TRUE, kUntouched},
        {"hot button, checked buttons not framed", false, 0, VM::ButtonsIsHighlighted, FALSE, kUntouched},
        {"checked button, checked buttons not framed", false, TBBS_CHECKED, VM::ButtonsIsPressed, FALSE, kUntouched},
        {"hot menu item, checked buttons not framed", true, 0, VM::ButtonsIsHighlighted, FALSE, hot},
        {"checked menu item in the regular state", true, TBBS_CHECKED, VM::ButtonsIsRegular, TRUE, kUntouched},
    };
    const CRect rect(0, 0, 24, 22);
    for (const Case& c : cases) {
        CQelPToolbarButton& button = c.bMenuItem ? item : plain;
        button.m_nStyle = c.nStyle;
        look.m_bFrameAllCheckedButtons = c.bFrameAllChecked;
        DibCanvas canvas(24, 22, kUntouched);
        look.OnFillButtonInterior(&canvas.cdc(), &button, rect, c.state);
        EXPECT_RGB(c.clrFill, canvas.Pixel(12, 11)) << c.name;
        if (c.clrFill == kUntouched) EXPECT_EQ(24 * 22, canvas.Count(kUntouched)) << c.name;
    }
    plain.m_nStyle = item.m_nStyle = 0;
}

}  // namespace flat_look_xp_button_fill_states
