// The XP look's ribbon panel whose launch button is under the mouse: the
// panel takes the hot fill (the pressed fill while the button is pressed),
// and its text is white when the hot highlight is dark (a channel at most
// 100), else black, whichever fill lies under it.
#include "CQelPRibbonLaunchButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPVisualManagerXP.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"

using namespace flatlook;

namespace flat_look_xp_ribbon_panel_text {

class FlatLookXPRibbonPanelText : public FlatLookTest {};

TEST_F(FlatLookXPRibbonPanelText, TextFollowsTheHotHighlight) {
    CQelPVisualManagerXP look;
    const COLORREF clrLight = RGB(200, 210, 220), clrDark = RGB(90, 150, 200);
    struct Case {
        const char* name;
        COLORREF clrHot, clrPressed;
        BOOL bPressed;
        COLORREF clrText, clrFill;
    };
    const Case cases[] = {
        {"hot, light highlight", clrLight, clrDark, FALSE, RGB(0, 0, 0), clrLight},
        {"pressed, light highlight, dark pressed fill", clrLight, clrDark, TRUE, RGB(0, 0, 0), clrDark},
        {"hot, dark highlight", clrDark, clrLight, FALSE, RGB(255, 255, 255), clrDark},
        {"pressed, dark highlight, light pressed fill", clrDark, clrLight, TRUE, RGB(255, 255, 255), clrLight},
    };
    CQelPRibbonPanel panel(_T("Font"));
    CQelPRibbonLaunchButton& launch = panel.GetLaunchButton();
    launch.SetRect(CRect(60, 30, 76, 38));
    launch.SetHighlighted(TRUE);
    const CRect rectPanel(2, 2, 78, 40);
    for (const Case& c : cases) {
        look.clrHighlight = c.clrHot;
        look.clrHighlightPressed = c.clrPressed;
        look.brHighlight.DeleteObject();
        look.brHighlight.CreateSolidBrush(c.clrHot);
        look.brHighlightPressed.DeleteObject();
        look.brHighlightPressed.CreateSolidBrush(c.clrPressed);
        launch.SetPressed(c.bPressed);
        DibCanvas canvas(80, 42, kUntouched);
        EXPECT_RGB(c.clrText, look.OnDrawRibbonPanel(&canvas.cdc(), &panel, rectPanel, CRect(2, 30, 78, 40))) << c.name;
        EXPECT_RGB(c.clrFill, canvas.Pixel(20, 20)) << c.name;
    }
    launch.SetHighlighted(FALSE);
    launch.SetPressed(FALSE);
}

}  // namespace flat_look_xp_ribbon_panel_text
