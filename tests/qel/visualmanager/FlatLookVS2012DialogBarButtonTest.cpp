// The VS2012 dark style's toolbar buttons on a bar that is a dialog control,
// drawn without the TOOLBAR theme: a lit button in the button face outlined
// in the dark shadow, a pressed one in the light button colour outlined in
// the shadow; nothing at rest.
#include <afxwin.h>

#include "CQelPControlBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelGlobalData.h"

using namespace flatlook;

namespace vs2012dialogbarbutton {

class DialogBar : public CQelPControlBar {
public:
    DialogBar() { m_bInDialog = TRUE; }
};

// The VS2012 look whose TOOLBAR theme handle a test sets aside (after the
// colour update, which opens the themes again); the handle is given back for
// the look to close.
class UnthemedLook : public CQelPVisualManagerVS2012 {
public:
    void SetAsideToolBarTheme() {
        m_hSaved = m_hThemeToolBar;
        m_hThemeToolBar = NULL;
    }
    ~UnthemedLook() override { m_hThemeToolBar = m_hSaved; }

private:
    HTHEME m_hSaved = NULL;
};

class FlatLookVS2012DialogBarButton : public FlatLookTest {};

TEST_F(FlatLookVS2012DialogBarButton, DarkStyleOutlinesPressedInShadowAndLitInDarkShadow) {
    CQelPVisualManagerVS2012::m_Style = 1;
    UnthemedLook look;
    look.OnUpdateSystemColors();
    look.SetAsideToolBarTheme();
    DialogBar bar;
    ASSERT_TRUE(bar.IsDialogControl());
    const QelGlobalData& gd = g_QelGlobalData;
    const struct {
        const char* name;
        UINT nStyle;
        CQelPVisualManager::QelButtonState state;
        COLORREF clrFill, clrOutline;  // CLR_INVALID: nothing drawn
    } cases[] = {
        {"at rest", 0, CQelPVisualManager::ButtonsIsRegular, CLR_INVALID, CLR_INVALID},
        {"lit", 0, CQelPVisualManager::ButtonsIsHighlighted, gd.clrBtnFace, gd.clrBtnDkShadow},
        {"pressed", TBBS_PRESSED, CQelPVisualManager::ButtonsIsHighlighted, gd.clrBtnLight, gd.clrBtnShadow},
    };
    const CRect rect(2, 2, 30, 22);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPToolbarButton button(100, -1, _T("B"));
        button.OnParentChanged(&bar);
        button.m_nStyle = c.nStyle;
        DibCanvas canvas(32, 24, kUntouched);
        look.OnFillButtonInterior(&canvas.cdc(), &button, rect, c.state);
        if (c.clrFill == CLR_INVALID) {
            EXPECT_EQ(32 * 24, canvas.Count(kUntouched));
            continue;
        }
        EXPECT_RGB(c.clrOutline, canvas.Pixel(rect.left, rect.top + 5));
        EXPECT_RGB(c.clrOutline, canvas.Pixel(rect.right - 1, rect.top + 5));
        EXPECT_RGB(c.clrOutline, canvas.Pixel(rect.left + 5, rect.bottom - 1));
        EXPECT_RGB(c.clrFill, canvas.Pixel(rect.left + 5, rect.top + 5));
    }
}

}  // namespace vs2012dialogbarbutton
