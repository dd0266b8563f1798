// The highlighted area of a toolbar button (slot 490) in the flat looks: the
// 2003 gradients in the button's direction, menu items and dropped menu
// buttons; the VS2005 menu-item and dropped-button brushes; the VS2010
// two-part gradient and its pressed and checked fills; the VS2012 and 2013
// flat colours. Calls without a button are covered with the 2003 look's
// controls.
#include <functional>

#include "CQelPDrawManager.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManagerVS2005.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelLookColors.h"
#include "QelNoColor.h"

using namespace flatlook;

namespace {

const CRect kHighlightRect(0, 0, 24, 20);

// A Windows colour scheme (1 blue, 2 olive, 3 silver, -1 none) whose theme
// colours are made up from the part and state asked.
class SchemeOf : public QelThemeColorSource {
public:
    explicit SchemeOf(int nScheme) : m_nScheme(nScheme) {}
    int GetColorScheme() override { return m_nScheme; }
    BOOL IsThemeOpen(ThemeClass) override { return m_nScheme > 0; }
    BOOL GetThemeColor(ThemeClass, int nPart, int nState, int, COLORREF& clr) override {
        clr = RGB(40 + nPart * 11, 70 + nState * 13, 180);
        return m_nScheme > 0;
    }
    COLORREF GetThemeSysColor(ThemeClass, int nIndex) override { return ::GetSysColor(nIndex); }

private:
    int m_nScheme;
};

// The buttons a look is asked about, with the bars they sit on (objects
// only: the looks ask for the class of the parent, not for its window).
struct Buttons {
    CQelPToolBar toolbar;
    CQelPPopupMenuBar menuBar;
    CQelPPopupMenu openMenu;
    CQelPToolbarButton plain{100, 0, NULL, FALSE, TRUE};
    CQelPToolbarButton onMenuBar{101, 0, NULL, FALSE, TRUE};  // not a menu button
    CQelPToolbarMenuButton menuItem;
    CQelPToolbarMenuButton dropped;

    Buttons() {
        plain.OnParentChanged(&toolbar);
        onMenuBar.OnParentChanged(&menuBar);
        menuItem.OnParentChanged(&menuBar);
        dropped.OnParentChanged(&toolbar);
        dropped.m_pPopupMenu = &openMenu;
        plain.m_bHorz = onMenuBar.m_bHorz = menuItem.m_bHorz = dropped.m_bHorz = TRUE;
    }
    ~Buttons() { dropped.m_pPopupMenu = NULL; }
};

// The look's fill of the rectangle, and a reference drawing of it.
void ExpectFill(CQelPVisualManagerXP* pLook, CBrush* pBrush, CQelPToolbarButton* pButton,
                const std::function<void(CDC&)>& expected, const char* pszCase) {
    DibCanvas canvas(kHighlightRect.Width(), kHighlightRect.Height(), kUntouched),
        reference(kHighlightRect.Width(), kHighlightRect.Height(), kUntouched);
    pLook->OnFillHighlightedArea(&canvas.cdc(), kHighlightRect, pBrush, pButton);
    expected(reference.cdc());
    EXPECT_TRUE(canvas.SameColors(reference)) << pszCase;
}

std::function<void(CDC&)> Gradient(COLORREF clrStart, COLORREF clrFinish, BOOL bHorz) {
    return [=](CDC& dc) { CQelPDrawManager(dc).FillGradient(kHighlightRect, clrStart, clrFinish, bHorz); };
}

std::function<void(CDC&)> Solid(COLORREF clr, CRect rect = kHighlightRect) {
    return [=](CDC& dc) { dc.FillSolidRect(rect, clr); };
}

std::function<void(CDC&)> Nothing() {
    return [](CDC&) {};
}

// Scoped glass drawing.
class ScopedGlass {
public:
    ScopedGlass() : m_bSaved(g_bDrawOnGlass) { g_bDrawOnGlass = TRUE; }
    ~ScopedGlass() { g_bDrawOnGlass = m_bSaved; }

private:
    BOOL m_bSaved;
};

class FlatLookToolbarHighlight : public FlatLookTest {
protected:
    static CQelPVisualManager* InstallWithScheme(CRuntimeClass* pClass, SchemeOf& scheme) {
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManager2003::m_pThemeColorSource = &scheme;
        return Install(pClass);
    }
};

}  // namespace

// Under a themed scheme the gradient runs in the button's direction; a menu
// item takes the menu-bar highlight colour or a single colour of its
// gradient; a dropped menu button a toolbar-coloured gradient for a brush
// that has none of its own.
TEST_F(FlatLookToolbarHighlight, The2003GradientsFollowTheButton) {
    SchemeOf blue(1);
    CQelPVisualManager2003* pLook =
        static_cast<CQelPVisualManager2003*>(InstallWithScheme(RUNTIME_CLASS(CQelPVisualManager2003), blue));
    ASSERT_TRUE(pLook->bThemedColorScheme);
    Buttons b;
    b.plain.m_bHorz = FALSE;
    ExpectFill(pLook, &pLook->brHighlight, &b.plain,
               Gradient(pLook->clrHighlightGradientDark, pLook->clrHighlightGradientLight, FALSE), "vertical hot");
    ExpectFill(pLook, &pLook->brHighlightChecked, &b.plain,
               Gradient(pLook->clrHighlightCheckedGradientLight, pLook->clrHighlightCheckedGradientDark, FALSE),
               "vertical checked");

    pLook->clrMenuBarHighlight = RGB(10, 20, 30);
    ExpectFill(pLook, &pLook->brHighlight, &b.menuItem, Solid(RGB(10, 20, 30)), "menu-bar highlight");
    pLook->clrMenuBarHighlight = QelNoColor;
    ExpectFill(pLook, &pLook->brHighlight, &b.menuItem, Solid(pLook->clrHighlightGradientDark), "menu item hot");
    ExpectFill(pLook, &pLook->brHighlightPressed, &b.menuItem, Solid(pLook->clrHighlightDnGradientLight),
               "menu item pressed");
    ExpectFill(pLook, &pLook->brHighlightChecked, &b.menuItem, Solid(pLook->clrHighlightCheckedGradientDark),
               "menu item checked");

    ExpectFill(pLook, &pLook->brBarBkgnd, &b.dropped,
               Gradient(QelLookColors::Pct(pLook->clrToolBarGradientDark, 101),
                        QelLookColors::Pct(pLook->clrToolBarGradientLight, 110), TRUE),
               "dropped menu button");
    ExpectFill(pLook, &pLook->brHighlight, &b.dropped,
               Gradient(pLook->clrHighlightGradientDark, pLook->clrHighlightGradientLight, TRUE),
               "the scheme's own gradient wins");
}

TEST_F(FlatLookToolbarHighlight, The2003LookWithoutAThemedSchemeFillsWithTheBrush) {
    SchemeOf none(-1);
    CQelPVisualManager2003* pLook =
        static_cast<CQelPVisualManager2003*>(InstallWithScheme(RUNTIME_CLASS(CQelPVisualManager2003), none));
    ASSERT_FALSE(pLook->bThemedColorScheme);
    Buttons b;
    ExpectFill(pLook, &pLook->brHighlight, &b.plain, Solid(BrushColor(pLook->brHighlight)), "plain");
    // A dropped menu button still has its toolbar gradient, darker without a scheme.
    ExpectFill(pLook, &pLook->brHighlight, &b.dropped,
               Gradient(QelLookColors::Pct(pLook->clrToolBarGradientDark, 120),
                        QelLookColors::Pct(pLook->clrToolBarGradientLight, 110), TRUE),
               "dropped");
    // On a display of 256 colours the XP fill, whatever the button.
    CQelPVisualManager::DestroyInstance();
    ScopedDisplay display(8, FALSE);
    pLook = static_cast<CQelPVisualManager2003*>(Install(RUNTIME_CLASS(CQelPVisualManager2003)));
    ExpectFill(pLook, &pLook->brHighlight, &b.dropped, Solid(BrushColor(pLook->brHighlight)), "8 bits");
}

// Under the blue and olive schemes a menu item is filled only when checked
// and pressed; a dropped menu button takes its own brush; on glass both the
// bar colour. Other schemes and plain buttons: the 2003 drawing.
TEST_F(FlatLookToolbarHighlight, TheVS2005MenuItemAndDroppedButtonBrushes) {
    SchemeOf blue(1);
    CQelPVisualManagerVS2005* pLook =
        static_cast<CQelPVisualManagerVS2005*>(InstallWithScheme(RUNTIME_CLASS(CQelPVisualManagerVS2005), blue));
    ASSERT_EQ(1, pLook->nVS2005ColorScheme);
    Buttons b;
    for (CBrush* pBrush : {&pLook->brHighlight, &pLook->brHighlightDn, &pLook->brHighlightChecked})
        ExpectFill(pLook, pBrush, &b.menuItem, Nothing(), "unchecked menu item");
    b.menuItem.m_nStyle |= TBBS_CHECKED;
    ExpectFill(pLook, &pLook->brHighlight, &b.menuItem, Nothing(), "checked, hot");
    ExpectFill(pLook, &pLook->brHighlightDn, &b.menuItem, Solid(BrushColor(pLook->brMenuItemPressed)),
               "checked, pressed");
    ExpectFill(pLook, &pLook->brHighlight, &b.dropped, Solid(BrushColor(pLook->brMenuButtonDropped)), "dropped");
    {
        ScopedGlass glass;
        ExpectFill(pLook, &pLook->brHighlightDn, &b.menuItem, Solid(pLook->clrBarBkgnd), "glass menu item");
        ExpectFill(pLook, &pLook->brHighlight, &b.dropped, Solid(pLook->clrBarBkgnd), "glass dropped");
    }
    ExpectFill(
        pLook, &pLook->brHighlight, &b.plain,
        [&](CDC& dc) {
            pLook->CQelPVisualManager2003::OnFillHighlightedArea(&dc, kHighlightRect, &pLook->brHighlight, &b.plain);
        },
        "plain button");

    SchemeOf silver(3);
    pLook = static_cast<CQelPVisualManagerVS2005*>(InstallWithScheme(RUNTIME_CLASS(CQelPVisualManagerVS2005), silver));
    ASSERT_EQ(3, pLook->nVS2005ColorScheme);
    ExpectFill(
        pLook, &pLook->brHighlight, &b.dropped,
        [&](CDC& dc) {
            pLook->CQelPVisualManager2003::OnFillHighlightedArea(&dc, kHighlightRect, &pLook->brHighlight, &b.dropped);
        },
        "silver: the 2003 drawing");
}

// A button that is not a menu item: hot is a two-part gradient, pressed the
// pressed brush, checked the pale yellow hot colour (on glass the checked
// colour); a menu item is left to the looks below.
TEST_F(FlatLookToolbarHighlight, TheVS2010SplitGradientAndCheckedFill) {
    CQelPVisualManagerVS2010* pLook =
        static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
    Buttons b;
    ExpectFill(
        pLook, &pLook->brHighlight, &b.plain,
        [&](CDC& dc) {
            CQelPDrawManager(dc).FillSplitGradient(kHighlightRect, pLook->clrHighlightGradientLight,
                                                   pLook->clrHighlightGradientLight, pLook->clrHighlightGradientDark,
                                                   pLook->clrHighlightGradientDark, TRUE, 50);
        },
        "hot");
    ExpectFill(pLook, &pLook->brHighlightDn, &b.plain, Solid(pLook->clrHighlightDn), "pressed");
    ExpectFill(pLook, &pLook->brHighlightChecked, &b.plain, Solid(RGB(255, 239, 187)), "checked");
    {
        ScopedGlass glass;
        ExpectFill(pLook, &pLook->brHighlightChecked, &b.plain, Solid(RGB(255, 232, 166)), "checked on glass");
        ExpectFill(pLook, &pLook->brHighlightDn, &b.plain, Solid(pLook->clrHighlightDn), "pressed on glass");
    }
    ExpectFill(
        pLook, &pLook->brHighlight, &b.menuItem,
        [&](CDC& dc) {
            pLook->CQelPVisualManagerVS2005::OnFillHighlightedArea(&dc, kHighlightRect, &pLook->brHighlight,
                                                                   &b.menuItem);
        },
        "menu item");
}

// One flat colour per brush: hot is the menu's hot colour on a popup menu
// bar; pressed the highlight colour for a checked button; the checked brush
// draws nothing. The blue style draws as VS2010.
TEST_F(FlatLookToolbarHighlight, TheVS2012FlatColours) {
    CQelPVisualManagerVS2012* pLook =
        static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    Buttons b;
    ASSERT_NE(pLook->m_clrHotGradient1, pLook->clrHighlight);
    ExpectFill(pLook, &pLook->brHighlight, &b.plain, Solid(pLook->clrHighlight), "hot");
    ExpectFill(pLook, &pLook->brHighlight, &b.onMenuBar, Solid(pLook->m_clrHotGradient1), "hot on a menu");
    ExpectFill(pLook, &pLook->brHighlightPressed, &b.plain, Solid(pLook->clrHighlightPressed), "pressed");
    b.plain.m_nStyle |= TBBS_CHECKED;
    ExpectFill(pLook, &pLook->brHighlightPressed, &b.plain, Solid(pLook->clrHighlight), "pressed and checked");
    ExpectFill(pLook, &pLook->brHighlightChecked, &b.plain, Nothing(), "checked brush");

    CQelPVisualManager::DestroyInstance();
    CQelPVisualManagerVS2012::m_Style = QelVS2012Blue;
    pLook = static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    for (CBrush* pBrush : {&pLook->brHighlight, &pLook->brHighlightPressed, &pLook->brHighlightChecked})
        ExpectFill(
            pLook, pBrush, &b.plain,
            [&](CDC& dc) {
                pLook->CQelPVisualManagerVS2010::OnFillHighlightedArea(&dc, kHighlightRect, pBrush, &b.plain);
            },
            "blue style");
}

// The brush's colour, one pixel inside for a checked button; buttons on a
// popup menu bar draw as VS2012. The 2016 look keeps the rule.
TEST_F(FlatLookToolbarHighlight, The2013And2016FlatColoursInsideACheckedButton) {
    for (int nLook = 0; nLook < 2; nLook++) {
        SCOPED_TRACE(nLook == 0 ? "2013" : "2016");
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManager2013* pLook =
            nLook == 0 ? static_cast<CQelPVisualManager2013*>(Install(RUNTIME_CLASS(CQelPVisualManager2013)))
                       : SelectTheme2016(0);
        Buttons b;
        ExpectFill(pLook, &pLook->brHighlight, &b.plain, Solid(pLook->clrHighlight), "hot");
        ExpectFill(pLook, &pLook->brHighlightPressed, &b.plain, Solid(pLook->clrHighlightPressed), "pressed");
        ExpectFill(pLook, &pLook->brBarBackground, &b.plain, Nothing(), "another brush");
        b.plain.m_nStyle |= TBBS_CHECKED;
        CRect rectInside = kHighlightRect;
        rectInside.DeflateRect(1, 1);
        ExpectFill(
            pLook, &pLook->brHighlightChecked, &b.plain,
            [&](CDC& dc) { dc.FillSolidRect(rectInside, pLook->clrHighlightChecked); }, "checked");
        ExpectFill(pLook, &pLook->brHighlight, &b.onMenuBar, Solid(pLook->m_clrHotGradient1), "on a menu");
    }
}
