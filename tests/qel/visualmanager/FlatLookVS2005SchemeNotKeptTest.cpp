// The VS2005 look with the Windows scheme not kept (the 2003 look's
// bKeepColorScheme switched off): the colour set-up stops after the 2003
// look's, yet the blue and olive schemes still fill a dropped menu button
// and a pressed checked menu item with the look's two menu brushes, so those
// brushes exist and carry the scheme's colours.
#include "CQelPDrawManager.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManagerVS2005.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"

using namespace flatlook;

namespace vs2005schemenotkept {

// A Windows colour scheme (1 blue, 2 olive) whose theme colours are made up
// from the part and state asked.
class MadeUpScheme : public QelThemeColorSource {
public:
    explicit MadeUpScheme(int nScheme) : m_nScheme(nScheme) {}
    int GetColorScheme() override { return m_nScheme; }
    BOOL IsThemeOpen(ThemeClass) override { return TRUE; }
    BOOL GetThemeColor(ThemeClass, int nPart, int nState, int, COLORREF& clr) override {
        clr = RGB(40 + nPart * 11, 70 + nState * 13, 180);
        return TRUE;
    }
    COLORREF GetThemeSysColor(ThemeClass, int nIndex) override { return ::GetSysColor(nIndex); }

private:
    int m_nScheme;
};

// A dropped menu button on a toolbar and a checked menu item on a popup
// menu bar (objects only: the look asks for the class of the parent).
struct MenuButtons {
    CQelPToolBar toolbar;
    CQelPPopupMenuBar menuBar;
    CQelPPopupMenu openMenu;
    CQelPToolbarMenuButton dropped;
    CQelPToolbarMenuButton checkedItem;

    MenuButtons() {
        dropped.OnParentChanged(&toolbar);
        dropped.m_pPopupMenu = &openMenu;
        checkedItem.OnParentChanged(&menuBar);
        checkedItem.m_nStyle |= TBBS_CHECKED;
        dropped.m_bHorz = checkedItem.m_bHorz = TRUE;
    }
    ~MenuButtons() { dropped.m_pPopupMenu = NULL; }
};

class FlatLookVS2005SchemeNotKept : public FlatLookTest {};

}  // namespace vs2005schemenotkept

using namespace vs2005schemenotkept;

TEST_F(FlatLookVS2005SchemeNotKept, DroppedButtonsAndPressedCheckedItemsAreStillFilled) {
    for (int nScheme : {1, 2}) {
        MadeUpScheme scheme(nScheme);
        CQelPVisualManager2003::m_pThemeColorSource = &scheme;
        CQelPVisualManager2003::bKeepColorScheme = FALSE;
        CQelPVisualManagerVS2005 look;
        look.OnUpdateSystemColors();
        ASSERT_EQ(nScheme, look.nVS2005ColorScheme);
        EXPECT_FALSE(look.bThemedColorScheme) << "the default mixing, scheme " << nScheme;

        const COLORREF clrDropped = CQelPDrawManager::ScaleColorPercent(look.clrBarBkgnd, 107);
        const COLORREF clrPressedItem = ::GetSysColor(COLOR_HIGHLIGHT);
        EXPECT_RGB(clrDropped, BrushColor(look.brMenuButtonDropped));
        EXPECT_RGB(clrPressedItem, BrushColor(look.brMenuItemPressed));

        MenuButtons b;
        const CRect rect(0, 0, 24, 20);
        struct Case {
            CBrush* pBrush;
            CQelPToolbarMenuButton* pButton;
            COLORREF clrFill;
            const char* lpszCase;
        };
        const Case cases[] = {{&look.brHighlight, &b.dropped, clrDropped, "dropped menu button"},
                              {&look.brHighlightDn, &b.checkedItem, clrPressedItem, "pressed checked menu item"}};
        for (const Case& c : cases) {
            DibCanvas canvas(rect.Width(), rect.Height(), kUntouched);
            look.OnFillHighlightedArea(&canvas.cdc(), rect, c.pBrush, c.pButton);
            EXPECT_EQ(rect.Width() * rect.Height(), canvas.Count(c.clrFill)) << c.lpszCase << ", scheme " << nScheme;
        }
        CQelPVisualManager2003::bKeepColorScheme = TRUE;
        CQelPVisualManager2003::m_pThemeColorSource = NULL;
    }
}
