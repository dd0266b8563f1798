// The Carbon skin's rows that answer through the elements' own flags and
// styles: tab text colours by the tab window's styles, the tab-area buttons
// of pointer tab windows, the toolbars' combo, edit and Outlook buttons, the
// property list, the gauges, docking sliders, header cells, light areas,
// disabled edits, browse buttons of edits in and out of visual-manager mode,
// ribbon elements on a ribbon status bar and the ribbon panel menu's border;
// then the frames' non-client painting on real windows: an inactive frame's
// border pieces and a ribbon status bar, which gets no strip.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPBrush.h"
#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPEdit.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPOutlookButton.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPStatusBar.h"
#include "CQelPTabWnd.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPToolbarEditBoxButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManagerXP.h"
#include "CQelPWnd.h"
#include "CaptionedFrame.h"
#include "CarbonLookTest.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGaugeColorScheme.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"
#include "QelVisualManagerRecords.h"
#include "TabWndHost.h"
#include "TestWindow.h"

namespace {

// The images of FIX_CARBONFRAME (tools/glyphs/make_styles.py): two frames,
// one band of a colour each.
constexpr int kFrameLeftImage = 130;
constexpr int kFrameRightImage = 131;
constexpr int kFrameMainImage = 132;

const COLORREF kSentinelRows = RGB(1, 2, 3);
// FIX_CARBON: "MENU"/"Separator1" (the menus' first separator, not the XP
// look's separator colour) and the toolbar's text colours.
const COLORREF kCarbonSeparator1 = RGB(1, 2, 3);
const COLORREF kCarbonToolBarTextNormal = RGB(200, 200, 200);
const COLORREF kCarbonToolBarTextDisabled = RGB(128, 128, 128);

class CarbonRows : public CarbonLoadedTest {};

// A tab window of a style with three tabs without labels, tab 0 active.
class CarbonTabHost : public TabWndHost<> {
public:
    explicit CarbonTabHost(int nStyle) : TabWndHost<>(nStyle, CQelPBaseTabWnd::LOCATION_TOP, L"") {
        EXPECT_TRUE(bCreated);
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// Tab windows

TEST_F(CarbonRows, TabTextByTheTabWindowsStyles) {
    const COLORREF clrActive = m_pLook->m_clrTabTextActive, clrInactive = m_pLook->m_clrTabTextInactive;
    ASSERT_NE(QelNoColor, clrActive);
    ASSERT_NE(QelNoColor, clrInactive);
    ASSERT_NE(clrActive, clrInactive);
    ASSERT_EQ(kCarbonSeparator1, m_pLook->m_clrMenuSeparator1);
    // The separator answer is the XP look's separator colour, which the
    // skin's style does not set: it differs from the menus' separator.
    const COLORREF clrSeparator = m_pLook->clrSeparator;
    ASSERT_NE(kCarbonSeparator1, clrSeparator);
    ASSERT_NE(clrInactive, clrSeparator);
    enum { None = 0, Active, Inactive, Separator, Own };
    const struct {
        const char* pszName;
        int nStyle;
        int iTab;
        BOOL bActive;
        BOOL bDialog;   // a property sheet's strip
        BOOL bOwnBack;  // tab iTab has a colour of its own
        int nExpected;
    } cases[] = {
        {"plain 3-D keeps the caller's default", CQelPTabWnd::STYLE_3D, 0, TRUE, FALSE, FALSE, None},
        {"slanted, the active tab", CQelPTabWnd::STYLE_3D_ONENOTE, 0, TRUE, FALSE, FALSE, Active},
        {"slanted, another tab", CQelPTabWnd::STYLE_3D_ONENOTE, 1, FALSE, FALSE, FALSE, Inactive},
        {"slanted, the active tab coloured", CQelPTabWnd::STYLE_3D_ONENOTE, 0, TRUE, FALSE, TRUE, None},
        {"compact slanted in a dialog", CQelPTabWnd::STYLE_3D_VS2005, 1, FALSE, TRUE, FALSE, Separator},
        {"compact slanted", CQelPTabWnd::STYLE_3D_VS2005, 1, FALSE, FALSE, FALSE, Inactive},
        {"rounded in a dialog, active", CQelPTabWnd::STYLE_3D_ROUNDED, 0, TRUE, TRUE, FALSE, Inactive},
        {"rounded in a dialog", CQelPTabWnd::STYLE_3D_ROUNDED, 1, FALSE, TRUE, FALSE, Separator},
        {"pointer", CQelPTabWnd::STYLE_POINTER, 1, FALSE, FALSE, FALSE, Separator},
        {"pointer, the active tab", CQelPTabWnd::STYLE_POINTER, 0, TRUE, FALSE, FALSE, Separator},
        {"pointer, coloured active tab", CQelPTabWnd::STYLE_POINTER, 0, FALSE, FALSE, TRUE, Inactive},
        {"pointer, coloured, asked as active", CQelPTabWnd::STYLE_POINTER, 2, TRUE, FALSE, TRUE, Inactive},
        {"pointer, coloured other tab", CQelPTabWnd::STYLE_POINTER, 2, FALSE, FALSE, TRUE, Separator},
        {"own text colour first", CQelPTabWnd::STYLE_3D, 1, FALSE, FALSE, FALSE, Own},
    };
    const COLORREF kOwnText = RGB(9, 99, 199);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CarbonTabHost host(c.nStyle);
        host.tab.m_bPropSheetTabs = c.bDialog;
        if (c.bOwnBack) host.tab.SetTabBkColor(c.iTab, RGB(0, 128, 0));
        if (c.nExpected == Own) host.tab.SetTabTextColor(c.iTab, kOwnText);
        const COLORREF clrExpected = c.nExpected == Active      ? clrActive
                                     : c.nExpected == Inactive  ? clrInactive
                                     : c.nExpected == Separator ? clrSeparator
                                     : c.nExpected == Own       ? kOwnText
                                                                : QelNoColor;
        EXPECT_EQ(clrExpected, m_pLook->GetTabTextColor(&host.tab, c.iTab, c.bActive));
    }
    // Outside the bitmap look: the 2007 answer.
    CarbonTabHost host(CQelPTabWnd::STYLE_3D_ONENOTE);
    g_QelGlobalData.nBitsPerPixel = 8;
    EXPECT_EQ(m_pLook->CQelPVisualManager2007::GetTabTextColor(&host.tab, 0, TRUE),
              m_pLook->GetTabTextColor(&host.tab, 0, TRUE));
}

TEST_F(CarbonRows, TabsNeverFollowTheMouse) { EXPECT_FALSE(m_pLook->IsTabHoverTracked()); }

// The skin keeps the 2003 tab drawing, whose default-style tabs are the XP
// look's: a tab that is not active writes its label in the style's
// "TABS"/"3D"/"TextInactive" (FIX_CARBON), where the plain XP look writes in
// its dark face colour; the active tab keeps the theme text either way.
TEST_F(CarbonRows, IdleTabsWriteInTheStylesInactiveTabText) {
    const COLORREF kTab3DTextInactive = RGB(123, 45, 67);
    const CRect rect(20, 30, 120, 52);
    TabWndHost<> host(CQelPTabWnd::STYLE_3D);
    ASSERT_TRUE(host.bCreated);
    CQelPVisualManagerXP plain(TRUE);
    ASSERT_NE(kTab3DTextInactive, plain.clrFaceDark);
    ASSERT_NE(kTab3DTextInactive, g_QelGlobalData.clrThemeText);
    const struct {
        const char* pszName;
        CQelPVisualManager* pLook;
        int iTab;
        BOOL bActive;
        COLORREF clrText;
    } cases[] = {
        {"skin, idle tab", m_pLook, 1, FALSE, kTab3DTextInactive},
        {"skin, active tab", m_pLook, 0, TRUE, g_QelGlobalData.clrThemeText},
        {"plain XP look, idle tab", &plain, 1, FALSE, plain.clrFaceDark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        DibCanvas canvas(300, 100, kSentinelRows);
        c.pLook->OnDrawTab(&canvas.cdc(), rect, c.iTab, c.bActive, &host.tab);
        EXPECT_GT(canvas.Count(c.clrText, rect), 0);
        if (c.clrText != kTab3DTextInactive) {
            EXPECT_EQ(0, canvas.Count(kTab3DTextInactive));
        }
    }
}

namespace {

// The skin with a dialog background of its own colour, so that the dialog
// background and the tab strip's differ.
class CCarbonDialogBack : public CCarbonUnderTest {
    DECLARE_DYNCREATE(CCarbonDialogBack)

public:
    CBrush* GetDlgBackBrush(CWnd*) override {
        if (m_brDialog.GetSafeHandle() == NULL) m_brDialog.CreateSolidBrush(RGB(12, 34, 56));
        return &m_brDialog;
    }
    CBrush m_brDialog;
};
IMPLEMENT_DYNCREATE(CCarbonDialogBack, CCarbonUnderTest)

}  // namespace

// A pointer tab window's idle tab-area button shows the parent's dialog
// background; a hot one, or one of another style, the 2003 background.
TEST(CarbonRowsTabs, PointerTabButtonsShowTheDialogBackgroundWhileIdle) {
    CarbonScope scope;
    DisplayRecordScope display;
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CCarbonDialogBack));
    CCarbonDialogBack* pLook = DYNAMIC_DOWNCAST(CCarbonDialogBack, CQelPVisualManager::GetInstance());
    ASSERT_NE(nullptr, pLook);
    ASSERT_TRUE(pLook->IsBitmapLookActive());
    const CRect rect(0, 0, 16, 16);
    const COLORREF kDialog = RGB(12, 34, 56);
    CQelPButton button;
    for (BOOL bHot : {FALSE, TRUE}) {
        for (int nStyle : {(int)CQelPTabWnd::STYLE_POINTER, (int)CQelPTabWnd::STYLE_3D}) {
            SCOPED_TRACE(bHot);
            SCOPED_TRACE(nStyle);
            CarbonTabHost host(nStyle);
            button.m_bHighlighted = bHot;
            DibCanvas own(16, 16, kSentinelRows), old(16, 16, kSentinelRows);
            pLook->OnEraseTabsButton(&own.cdc(), rect, &button, &host.tab);
            pLook->CQelPVisualManager2003::OnEraseTabsButton(&old.cdc(), rect, &button, &host.tab);
            ASSERT_NE(kDialog, old.Pixel(8, 8));
            if (!bHot && nStyle == CQelPTabWnd::STYLE_POINTER) {
                EXPECT_EQ(kDialog, own.Pixel(0, 0));
                EXPECT_EQ(kDialog, own.Pixel(15, 15));
            } else {
                EXPECT_TRUE(own.SameColors(old));
            }
        }
    }
    // No display test: the same at 8 bits per pixel.
    CarbonTabHost host(CQelPTabWnd::STYLE_POINTER);
    button.m_bHighlighted = FALSE;
    g_QelGlobalData.nBitsPerPixel = 8;
    DibCanvas own(16, 16, kSentinelRows);
    pLook->OnEraseTabsButton(&own.cdc(), rect, &button, &host.tab);
    EXPECT_EQ(kDialog, own.Pixel(8, 8));
}

TEST_F(CarbonRows, TabBorderSizeMinusOneForAHotButton) {
    CQelPButton button;
    EXPECT_EQ(3, m_pLook->GetMDITabsBorderSize(NULL, &button));
    button.m_bHighlighted = TRUE;
    EXPECT_EQ(-1, m_pLook->GetMDITabsBorderSize(NULL, &button));
}

// ---------------------------------------------------------------------------
// Toolbar buttons

TEST_F(CarbonRows, BoxAndOutlookButtonsTakeTheToolbarTextByTheirDisabledState) {
    CQelPToolbarComboBoxButton combo(100, -1);
    CQelPToolbarEditBoxButton edit(101, -1);
    CQelPOutlookButton outlook;
    outlook.m_nID = 102;
    for (CQelPToolbarButton* pButton : std::initializer_list<CQelPToolbarButton*>{&combo, &edit, &outlook}) {
        SCOPED_TRACE(pButton->GetRuntimeClass()->m_lpszClassName);
        pButton->m_nStyle = 0;
        // Hot or not: the normal text, where the 2007 look answers the hot text.
        EXPECT_EQ(kCarbonToolBarTextNormal,
                  m_pLook->GetToolbarButtonTextColor(pButton, CQelPVisualManager::ButtonsIsHighlighted));
        EXPECT_EQ(kCarbonToolBarTextNormal,
                  m_pLook->GetToolbarButtonTextColor(pButton, CQelPVisualManager::ButtonsIsRegular));
        pButton->m_nStyle = TBBS_DISABLED;
        EXPECT_EQ(kCarbonToolBarTextDisabled,
                  m_pLook->GetToolbarButtonTextColor(pButton, CQelPVisualManager::ButtonsIsRegular));
    }
    // In customize mode only a button that cannot be customized counts as disabled.
    TestWindow sheet;
    CWnd* pSaved = QelCustomizeMode;
    QelCustomizeMode = sheet.Wnd();
    combo.m_nStyle = TBBS_DISABLED;
    EXPECT_EQ(kCarbonToolBarTextNormal,
              m_pLook->GetToolbarButtonTextColor(&combo, CQelPVisualManager::ButtonsIsRegular));
    combo.m_nStyle = 0;
    combo.m_nID = 0xF060;  // a system command
    EXPECT_EQ(kCarbonToolBarTextDisabled,
              m_pLook->GetToolbarButtonTextColor(&combo, CQelPVisualManager::ButtonsIsRegular));
    QelCustomizeMode = pSaved;
    // Any other button: the 2007 colour.
    CQelPToolbarButton plain;
    plain.m_nID = 103;
    EXPECT_EQ(
        m_pLook->CQelPVisualManager2007::GetToolbarButtonTextColor(&plain, CQelPVisualManager::ButtonsIsHighlighted),
        m_pLook->GetToolbarButtonTextColor(&plain, CQelPVisualManager::ButtonsIsHighlighted));
}

// ---------------------------------------------------------------------------
// Property list, gauges and flat areas

TEST_F(CarbonRows, PropertyListInTheLooksColoursOnly) {
    const QelGlobalData& gd = g_QelGlobalData;
    QelPropertyList themed;
    themed.bVisualManagerStyle = TRUE;
    QelPropertyList barColors;
    barColors.bControlBarColors = TRUE;
    for (QelPropertyList* pList : {&themed, &barColors}) {
        EXPECT_EQ(m_pLook->m_clrToolBarSeparatorLight, m_pLook->GetPropListGroupColor(pList));
        EXPECT_EQ(gd.clrThemeText, m_pLook->GetPropListGroupTextColor(pList));
        EXPECT_EQ(m_pLook->m_clrMenuTextDisabled, m_pLook->GetPropListDisabledTextColor(pList));
        EXPECT_EQ(gd.clrThemeText, m_pLook->GetPropListItemTextColor(pList));
        // No "ActionText" in the fixture: the hot text colour.
        EXPECT_EQ(gd.clrHotText, m_pLook->GetPropListLinkColor(pList));
    }
    // Background and caption rows: the dialog background.
    ASSERT_NE(QelNoColor, m_pLook->m_clrDlgBackground);
    DibCanvas canvas(20, 20, kSentinelRows);
    COLORREF clrBack = QelNoColor;
    EXPECT_EQ(gd.clrThemeText,
              m_pLook->OnFillPropListBackground(&canvas.cdc(), &themed, CRect(0, 0, 20, 20), &clrBack));
    EXPECT_EQ(m_pLook->m_clrDlgBackground, clrBack);
    // The fill: the manager's dialog background brush, the 2007 look's
    // "DlgBackColor" brush (not the theme face).
    ASSERT_NE(gd.clrThemeFace, m_pLook->m_clrDlgBackground);
    EXPECT_EQ(m_pLook->m_clrDlgBackground, canvas.Pixel(10, 10));
    DibCanvas caption(20, 20, kSentinelRows);
    EXPECT_EQ(m_pLook->m_clrToolBarSeparatorLight,
              m_pLook->OnFillPropListCaption(&caption.cdc(), &themed, CRect(0, 0, 20, 20)));
    EXPECT_EQ(m_pLook->m_clrDlgBackground, caption.Pixel(10, 10));
    // The commands area is a caption row as well.
    DibCanvas commands(20, 20, kSentinelRows);
    EXPECT_EQ(m_pLook->m_clrToolBarSeparatorLight,
              m_pLook->OnFillPropListCommandsArea(&commands.cdc(), &themed, CRect(0, 0, 20, 20)));
    EXPECT_EQ(m_pLook->m_clrDlgBackground, commands.Pixel(10, 10));

    // A list in the system colours keeps the inherited answers.
    QelPropertyList plain;
    EXPECT_EQ(m_pLook->CQelPVisualManager2003::GetPropListGroupColor(&plain), m_pLook->GetPropListGroupColor(&plain));
    EXPECT_EQ(m_pLook->CQelPVisualManager::GetPropListDisabledTextColor(&plain),
              m_pLook->GetPropListDisabledTextColor(&plain));
    EXPECT_EQ(QelNoColor, m_pLook->GetPropListItemTextColor(&plain));
    EXPECT_EQ(m_pLook->CQelPVisualManager::GetPropListLinkColor(&plain), m_pLook->GetPropListLinkColor(&plain));
}

TEST_F(CarbonRows, GaugesFillFromTheDialogColourHalfWayToWhite) {
    const COLORREF clrDlg = m_pLook->m_clrDlgBackground;
    const COLORREF clrLight = CQelPDrawManager::LightenColor(clrDlg, 0.5);
    ASSERT_NE(clrDlg, clrLight);
    QelGaugeColorScheme circular;
    m_pLook->GetGaugeColorScheme(circular);
    EXPECT_EQ(clrDlg, (COLORREF)circular.brFill.GetColor());
    EXPECT_EQ(clrLight, (COLORREF)circular.brFill.GetGradientColor());
    EXPECT_EQ(CQelPBrush::GradientDiagonalTopLeft, circular.brFill.GetGradientType());
    QelLinearGaugeColorScheme linear;
    m_pLook->GetLinearGaugeColorScheme(linear);
    EXPECT_EQ(clrDlg, (COLORREF)linear.brFill.GetColor());
    EXPECT_EQ(clrLight, (COLORREF)linear.brFill.GetGradientColor());
    // The rest as the 2007 look sets it.
    QelGaugeColorScheme expected;
    m_pLook->CQelPVisualManager2007::GetGaugeColorScheme(expected);
    EXPECT_EQ((COLORREF)expected.brPointer.GetColor(), (COLORREF)circular.brPointer.GetColor());
}

TEST_F(CarbonRows, SliderHeaderCellAndLightAreaInFlatColours) {
    const QelGlobalData& gd = g_QelGlobalData;
    DibCanvas slider(20, 20, kSentinelRows);
    m_pLook->OnDrawSlider(&slider.cdc(), NULL, CRect(0, 0, 20, 20), FALSE);
    EXPECT_EQ(gd.clrThemeFace, slider.Pixel(0, 0));
    EXPECT_EQ(gd.clrThemeFace, slider.Pixel(19, 19));

    DibCanvas header(20, 20, kSentinelRows);
    m_pLook->OnDrawRowChartHeaderCell(NULL, &header.cdc(), CRect(0, 0, 20, 20), FALSE);
    EXPECT_EQ(gd.clrThemeShadow, header.Pixel(0, 0));
    EXPECT_EQ(gd.clrThemeShadow, header.Pixel(19, 19));
    EXPECT_EQ(gd.clrThemeFace, header.Pixel(10, 10));

    // The light area ignores the display: the button face at 8 bits too.
    for (int nBits : {32, 8}) {
        g_QelGlobalData.nBitsPerPixel = nBits;
        DibCanvas light(20, 20, kSentinelRows);
        m_pLook->OnFillControlArea(&light.cdc(), NULL, CRect(0, 0, 20, 20));
        EXPECT_EQ(gd.clrBtnFace, light.Pixel(10, 10)) << nBits;
    }
}

TEST_F(CarbonRows, DisabledEditTakesTheLightBrush) {
    TestWindow host;
    CQelPEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), host.Wnd(), 1003));
    EXPECT_EQ(m_pLook->CQelPVisualManager::GetEditBackgroundBrush(&edit), m_pLook->GetEditBackgroundBrush(&edit));
    edit.EnableWindow(FALSE);
    EXPECT_EQ(&g_QelGlobalData.brLight, m_pLook->GetEditBackgroundBrush(&edit));
    edit.DestroyWindow();
}

// Only an edit in visual-manager mode gets the 2007 button and the dark shadow text.
TEST_F(CarbonRows, BrowseButtonOfAnEditOutsideVisualManagerModeIsThe2003One) {
    TestWindow host;
    CQelPEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), host.Wnd(), 1004));
    edit.m_bVisualManagerStyle = FALSE;
    DibCanvas own(20, 20, kSentinelRows), old(20, 20, kSentinelRows);
    COLORREF clrOwn = QelNoColor, clrOld = QelNoColor;
    const BOOL bOwn = m_pLook->OnDrawBrowseButton(&own.cdc(), CRect(0, 0, 20, 20), &edit, 0, clrOwn);
    const BOOL bOld =
        m_pLook->CQelPVisualManager2003::OnDrawBrowseButton(&old.cdc(), CRect(0, 0, 20, 20), &edit, 0, clrOld);
    EXPECT_EQ(bOld, bOwn);
    EXPECT_EQ(clrOld, clrOwn);
    EXPECT_TRUE(own.SameColors(old));
    EXPECT_NE(g_QelGlobalData.clrThemeDkShadow, clrOwn);
    edit.DestroyWindow();
}

// ---------------------------------------------------------------------------
// Ribbon

// A ribbon element on the status bar: the status bar's text where the 2007
// look answers the disabled or the highlighted text.
TEST_F(CarbonRows, RibbonElementOnTheStatusBarTakesTheStatusBarText) {
    CQelPRibbonStatusBar statusBar;
    CQelPRibbonButton button(0x6601, L"Zoom");
    button.SetParentRibbonBar(&statusBar);
    ASSERT_TRUE(button.IsOnStatusBar());
    button.SetRect(CRect(0, 0, 40, 20));
    button.SetDisabled(TRUE);
    // The status bar's text colour as a style would give it, apart from the others.
    m_pLook->m_clrStatusBarText = RGB(1, 99, 2);
    ASSERT_NE(m_pLook->m_clrStatusBarText, m_pLook->m_RibbonBtnText.clrDisabled);
    DibCanvas canvas(40, 20, kSentinelRows);
    EXPECT_EQ(m_pLook->m_clrStatusBarText, m_pLook->OnFillRibbonButton(&canvas.cdc(), &button));
    // Focused: the toolbar's highlighted text first.
    button.SetDisabled(FALSE);
    button.SetFocusedFlag(TRUE);
    EXPECT_EQ(m_pLook->m_clrToolBarBtnTextHighlighted, m_pLook->OnFillRibbonButton(&canvas.cdc(), &button));
    // The same element on a ribbon bar is not on the status bar.
    CQelPRibbonBar bar;
    button.SetParentRibbonBar(&bar);
    EXPECT_FALSE(button.IsOnStatusBar());
}

namespace {

// A popup whose items stand on a ribbon panel menu bar.
class PanelMenuPopup : public CQelPPopupMenu {
public:
    CQelPPopupMenuBar* GetMenuBar() override { return &m_panelBar; }
    CQelPRibbonPanelMenuBar m_panelBar;
};

}  // namespace

// Menus dropped from a toolbar button: a ribbon panel menu takes the 2007
// border (a panel's popup: the ribbon's panel border frame of the 2007 style
// under the skin), every other menu the skin's "POPMENU_BRD" frame.
TEST_F(CarbonRows, RibbonPanelMenuTakesThe2007Border) {
    CQelPToolBar toolbar;
    CQelPToolbarMenuButton button;
    button.m_pWndParent = &toolbar;
    PanelMenuPopup panelMenu;
    panelMenu.m_pParentBtn = &button;
    CQelPPopupMenu menu;
    menu.m_pParentBtn = &button;
    const CRect rect(0, 0, 30, 30);
    DibCanvas own(30, 30, kSentinelRows), look2007(30, 30, kSentinelRows), plain(30, 30, kSentinelRows);
    m_pLook->OnDrawMenuBorder(&own.cdc(), &panelMenu, rect);
    m_pLook->CQelPVisualManager2007::OnDrawMenuBorder(&look2007.cdc(), &panelMenu, rect);
    m_pLook->OnDrawMenuBorder(&plain.cdc(), &menu, rect);
    EXPECT_TRUE(own.SameColors(look2007));
    EXPECT_LT(0, own.CountOther(kSentinelRows));
    EXPECT_EQ(kSentinelRows, own.Pixel(15, 15)) << "a frame only";
    EXPECT_EQ(-1, FixtureRowOf(kCarbonPopupBorderImage, own.Pixel(0, 0)));
    EXPECT_EQ(0, FixtureRowOf(kCarbonPopupBorderImage, plain.Pixel(0, 0)));
    EXPECT_EQ(0, FixtureRowOf(kCarbonPopupBorderImage, plain.Pixel(29, 29)));
    menu.m_pParentBtn = NULL;
    panelMenu.m_pParentBtn = NULL;
}

// ---------------------------------------------------------------------------
// Frames on real windows

// The side and bottom borders show their first frame whether the frame is
// active or not (FIX_CARBONFRAME: borders of two frames each).
TEST(CarbonRowsFrames, AnInactiveFrameKeepsItsBorderPiecesAtIndexZero) {
    CarbonScope scope;
    DisplayRecordScope display;
    CCarbonUnderTest::s_strStyle = L"FIX_CARBONFRAME";
    CCarbonUnderTest* pLook = InstallCarbon();
    ASSERT_NE(nullptr, pLook);
    ASSERT_TRUE(pLook->IsBitmapLookActive());
    CaptionedFrame<CQelPFrameWnd> frame;
    HWND hWnd = frame.GetSafeHwnd();
    CRect rectWindow;
    ::GetWindowRect(hWnd, &rectWindow);
    const int cx = rectWindow.Width(), cy = rectWindow.Height();
    const CSize sizeBorder = g_QelGlobalUtils.GetWindowBorders(&frame);
    ASSERT_GE(sizeBorder.cx, 2);
    for (BOOL bActive : {TRUE, FALSE}) {
        SCOPED_TRACE(bActive ? "active" : "inactive");
        frame.m_nFlags &= ~WF_STAYACTIVE;
        pLook->OnNcActivate(&frame, bActive);
        ASSERT_EQ(bActive, pLook->GetNcActiveState(&frame));
        CObList none;
        ASSERT_TRUE(pLook->OnNcPaint(&frame, none, CRect(0, 0, 0, 0)));
        DibCanvas canvas(cx, cy);
        CopyWindowArea(hWnd, canvas);
        EXPECT_EQ(0, FixtureRowOf(kFrameLeftImage, canvas.Pixel(0, cy / 2))) << "left border";
        EXPECT_EQ(0, FixtureRowOf(kFrameRightImage, canvas.Pixel(cx - 1, cy / 2))) << "right border";
        EXPECT_EQ(0, FixtureRowOf(kFrameMainImage, canvas.Pixel(cx / 2, cy - 1))) << "bottom border";
    }
}

// A ribbon status bar gets no strip: the bottom keeps the main border, where
// the library's plain status bar gets the status bar's back image.
TEST_F(CarbonRows, ARibbonStatusBarGetsNoStrip) {
    for (BOOL bRibbon : {FALSE, TRUE}) {
        SCOPED_TRACE(bRibbon ? "ribbon status bar" : "status bar");
        CaptionedFrame<CQelPFrameWnd> frame;
        HWND hWnd = frame.GetSafeHwnd();
        CRect rectClient;
        frame.GetClientRect(&rectClient);
        CQelPStatusBar plainBar;
        CQelPRibbonStatusBar ribbonBar;
        CWnd* pBar = bRibbon ? (CWnd*)&ribbonBar : (CWnd*)&plainBar;
        ASSERT_TRUE(pBar->CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_CHILD | WS_VISIBLE, rectClient.left,
                                   rectClient.bottom - 20, rectClient.Width(), 20, hWnd, (HMENU)(UINT_PTR)0xE801));
        CRect rectWindow;
        ::GetWindowRect(hWnd, &rectWindow);
        const int cx = rectWindow.Width(), cy = rectWindow.Height();
        CObList none;
        ASSERT_TRUE(m_pLook->OnNcPaint(&frame, none, CRect(0, 0, 0, 0)));
        DibCanvas canvas(cx, cy);
        CopyWindowArea(hWnd, canvas);
        if (bRibbon) {
            EXPECT_EQ(-1, FixtureRowOf(kCarbonStatusBackImage, canvas.Pixel(cx / 2, cy - 1)));
            EXPECT_LE(0, FixtureRowOf(kCarbonMainImage, canvas.Pixel(cx / 2, cy - 1)));
        } else {
            EXPECT_LE(0, FixtureRowOf(kCarbonStatusBackImage, canvas.Pixel(cx / 2, cy - 1)));
        }
        pBar->DestroyWindow();
    }
}

// The planner's colour set: the skin's flat colours over the 2007 set for a
// chart without a window or a library window in the look's colours; the
// mark colours (entries 3 to 5) stay the 2007 ones, and a window that keeps
// its own colours keeps the whole 2007 set.
TEST_F(CarbonRows, PlannerColoursAreFlatInTheLooksColours) {
    const QelGlobalData& gd = g_QelGlobalData;
    PopupHost host;
    CQelPWnd chart;
    ASSERT_TRUE(chart.CreateEx(0, AfxRegisterWndClass(0), L"chart", WS_CHILD, CRect(0, 0, 50, 50), &host, 1));
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, AfxRegisterWndClass(0), L"plain", WS_CHILD, CRect(0, 0, 50, 50), &host, 2));
    const COLORREF kSentinel = RGB(1, 2, 3);
    auto colours = [&](CWnd* pChart, bool b2007) {
        QelRowChartColors c;
        for (COLORREF& clr : c.clrField) clr = kSentinel;
        if (b2007)
            m_pLook->CQelPVisualManager2007::GetRowChartColors(pChart, c, 0xFF000000);
        else
            m_pLook->GetRowChartColors(pChart, c, 0xFF000000);
        return c;
    };
    const QelRowChartColors c2007 = colours(NULL, true);
    chart.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    for (CWnd* pChart : {(CWnd*)NULL, (CWnd*)&chart}) {
        SCOPED_TRACE(pChart == NULL ? "no window" : "a library window in the look's colours");
        const QelRowChartColors c = colours(pChart, false);
        EXPECT_EQ(gd.clrThemeFace, c.clrField[0]);
        EXPECT_EQ(gd.clrThemeFace, c.clrField[1]);
        EXPECT_EQ(CQelPDrawManager::DarkenColor(gd.clrThemeFace, 0.1, FALSE), c.clrField[2]);
        for (int i = 3; i <= 5; i++) EXPECT_EQ(c2007.clrField[i], c.clrField[i]) << "entry " << i;
        EXPECT_EQ(kSentinel, c.clrField[4]) << "the caller's";
        EXPECT_EQ(gd.clrThemeShadow, c.clrField[6]);
        EXPECT_EQ(gd.clrThemeShadow, c.clrField[7]);
        EXPECT_EQ(gd.clrThemeLight, c.clrField[8]);
        EXPECT_EQ(gd.clrHilite, c.clrField[10]);
        EXPECT_EQ(gd.clrHilite, c.clrField[11]);
        EXPECT_NE(c2007.clrField[7], c.clrField[7]);
    }
    chart.SendMessage(QelM_ONSETCONTROLVMMODE, FALSE);
    for (CWnd* pChart : {(CWnd*)&chart, &plain}) {
        const QelRowChartColors c = colours(pChart, false);
        for (int i = 0; i < 12; i++) EXPECT_EQ(c2007.clrField[i], c.clrField[i]) << "entry " << i;
    }
    chart.DestroyWindow();
    plain.DestroyWindow();
}
