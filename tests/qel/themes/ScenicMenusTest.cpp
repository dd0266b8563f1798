// The Scenic skin's menus, bars and controls with the fixture
// FIX_SCENIC_MAIN: check boxes with the library's own check mark, bars on
// glass, caption bars, popup menu backgrounds (and the colour and calendar
// bars without an image column), separators, menu items and labels,
// calculator buttons, the grid's group line, the tooltip parameters, and
// what the skin hands back outside its style.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPButton.h"
#include "CQelPCalendarBar.h"
#include "CQelPCaptionBar.h"
#include "CQelPColorBar.h"
#include "CQelPDrawManager.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "DibCanvas.h"
#include "QelNoColor.h"
#include "ScenicFixture.h"

namespace {

const COLORREF kScnMenusSentinel = RGB(1, 200, 3);
// FIX_SCENIC_MAIN's colours.
const COLORREF kScnMenusBarText = RGB(11, 12, 13);
const COLORREF kScnMenusGrayedText = RGB(41, 42, 43);
const COLORREF kScnMenusMenuLight = RGB(51, 52, 53);
const COLORREF kScnMenusSeparator1 = RGB(61, 62, 63);

class ScenicMenus : public ScenicLookTest {
protected:
    ScenicMenus() : ScenicLookTest(L"MAIN") {}
};

// A caption bar whose glass flag a test sets.
class ScnGlassCaptionBar : public CQelPCaptionBar {
public:
    void SetOnGlass(BOOL bOnGlass) { m_bOnGlass = bOnGlass; }
};

// A menu item on a popup menu bar.
class ScnMenuItem : public CQelPToolbarMenuButton {
public:
    explicit ScnMenuItem(CWnd* pBar) { m_pWndParent = pBar; }
};

}  // namespace

// With the library's own check mark a checked box takes the unchecked image,
// stretched, and the mark is drawn over it in the theme text (grey when
// disabled); the indeterminate box keeps its own image and gets no mark.
TEST_F(ScenicMenus, CheckBoxWithTheLibrarysOwnMark) {
    m_pLook->SetCustomCheckMark(TRUE, 2.0);
    const CRect rect(0, 0, 24, 24);
    const struct {
        const char* pszName;
        int nCheck;
        BOOL bEnabled;
        int nImage;
        COLORREF clrMark;  // QelNoColor: no mark
    } cases[] = {
        {"checked", 1, TRUE, 0, kScnMenusBarText},
        {"checked, disabled", 1, FALSE, 3, kScnMenusGrayedText},
        {"indeterminate", 2, TRUE, 8, QelNoColor},
        {"unchecked", 0, TRUE, 0, QelNoColor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        DibCanvas canvas(24, 24, kScnMenusSentinel);
        EXPECT_TRUE(m_pLook->DrawThemedCheckBox(&canvas.cdc(), rect, FALSE, c.nCheck, c.bEnabled, FALSE));
        EXPECT_EQ(c.nImage, ScenicRowOf(ScenicImage::CheckBox, canvas.Pixel(1, 1)));
        EXPECT_EQ(c.nImage, ScenicRowOf(ScenicImage::CheckBox, canvas.Pixel(22, 22)));
        const CRect rectMark(8, 8, 16, 16);
        if (c.clrMark == QelNoColor) {
            EXPECT_EQ(0, canvas.Count(kScnMenusBarText)) << "no mark";
        } else {
            EXPECT_GT(canvas.Count(c.clrMark, rectMark), 0) << "the mark inside a third from each side";
            EXPECT_EQ(0, canvas.Count(c.clrMark, CRect(0, 0, 24, 7)));
        }
    }
    // Without the option a checked box takes its checked image and no mark.
    m_pLook->SetCustomCheckMark(FALSE, 2.0);
    DibCanvas plain(24, 24, kScnMenusSentinel);
    EXPECT_TRUE(m_pLook->DrawThemedCheckBox(&plain.cdc(), rect, FALSE, 1, TRUE, FALSE));
    EXPECT_EQ(4, ScenicRowOf(ScenicImage::CheckBox, plain.Pixel(12, 12)));
    EXPECT_EQ(0, plain.Count(kScnMenusBarText));
}

// Bars: one on glass is black whatever its kind; a caption bar of its own
// colour c a gradient from c to c at 150 per cent framed in c at 80 per
// cent; a message bar without a colour the theme face over the clip.
TEST_F(ScenicMenus, GlassAndCaptionBarBackgrounds) {
    ScnGlassCaptionBar bar;
    bar.m_clrBarBackground = RGB(100, 100, 100);
    const CRect rect(0, 0, 30, 20);
    DibCanvas coloured(30, 20, kScnMenusSentinel);
    m_pLook->OnFillBarBackground(&coloured.cdc(), &bar, rect, rect, FALSE);
    EXPECT_EQ(RGB(80, 80, 80), coloured.Pixel(0, 0));
    EXPECT_EQ(RGB(80, 80, 80), coloured.Pixel(29, 19));
    const COLORREF clrInside = coloured.Pixel(15, 10);
    EXPECT_GE(GetRValue(clrInside), 100);
    EXPECT_LE(GetRValue(clrInside), 150);

    bar.SetOnGlass(TRUE);
    DibCanvas glass(30, 20, kScnMenusSentinel);
    m_pLook->OnFillBarBackground(&glass.cdc(), &bar, rect, rect, FALSE);
    EXPECT_EQ(30 * 20, glass.Count(RGB(0, 0, 0)));
    bar.SetOnGlass(FALSE);

    bar.m_clrBarBackground = QelNoColor;
    bar.SetMessageBarMode(TRUE);
    DibCanvas message(30, 20, kScnMenusSentinel);
    m_pLook->OnFillBarBackground(&message.cdc(), &bar, rect, CRect(0, 0, 10, 20), FALSE);
    EXPECT_EQ(g_QelGlobalData.clrThemeFace, message.Pixel(5, 10));
    EXPECT_EQ(kScnMenusSentinel, message.Pixel(20, 10)) << "the clip rectangle only";
    EXPECT_EQ(kScnMenusBarText, m_pLook->GetCaptionBarTextColor(&bar));
}

// A popup menu: the menu background over the clip, the image column (two
// wider than the images, a pixel short at top and bottom) in the bars'
// background and the separator right of it; colour bars and calendars get
// the background only.
TEST_F(ScenicMenus, PopupMenuBackgroundsAndTheImageColumn) {
    const CRect rect(0, 0, 100, 40);
    CQelPPopupMenuBar menuBar;
    const int nColumn = menuBar.GetImageColumnWidth() + 2;
    ASSERT_GT(nColumn, 4);
    ASSERT_NE(kScnMenusMenuLight, m_pLook->clrBarBackground);
    DibCanvas canvas(100, 40, kScnMenusSentinel);
    m_pLook->OnFillBarBackground(&canvas.cdc(), &menuBar, rect, rect, FALSE);
    EXPECT_EQ(kScnMenusMenuLight, canvas.Pixel(1, 0)) << "the column is a pixel short at the top";
    EXPECT_EQ(m_pLook->clrBarBackground, canvas.Pixel(1, 1));
    EXPECT_EQ(m_pLook->clrBarBackground, canvas.Pixel(nColumn - 1, 38));
    EXPECT_EQ(kScnMenusMenuLight, canvas.Pixel(1, 39));
    EXPECT_EQ(kScnMenusSeparator1, canvas.Pixel(nColumn, 20));
    EXPECT_EQ(kScnMenusMenuLight, canvas.Pixel(99, 20));

    CQelPColorBar colorBar;
    CQelPCalendarBar calendar;
    for (CQelPPopupMenuBar* pBar : {(CQelPPopupMenuBar*)&colorBar, (CQelPPopupMenuBar*)&calendar}) {
        SCOPED_TRACE(pBar->GetRuntimeClass()->m_lpszClassName);
        DibCanvas plain(100, 40, kScnMenusSentinel);
        m_pLook->OnFillBarBackground(&plain.cdc(), pBar, rect, rect, FALSE);
        EXPECT_EQ(100 * 40, plain.Count(kScnMenusMenuLight));
    }
}

// Separators: a toolbar's upright line a fifth shorter at each end (10 high
// draws 6); a popup menu without images from its left edge.
TEST_F(ScenicMenus, ToolbarAndMenuSeparators) {
    CQelPToolBar toolBar;
    DibCanvas canvas(10, 10, kScnMenusSentinel);
    m_pLook->OnDrawSeparator(&canvas.cdc(), &toolBar, CRect(0, 0, 10, 10), TRUE);
    // x = left + width / 2 - 1.
    EXPECT_EQ(kScnMenusSeparator1, canvas.Pixel(4, 2));
    EXPECT_EQ(kScnMenusSeparator1, canvas.Pixel(4, 7));
    EXPECT_EQ(kScnMenusSentinel, canvas.Pixel(4, 1));
    EXPECT_EQ(kScnMenusSentinel, canvas.Pixel(4, 8));
    EXPECT_EQ(6, canvas.Count(kScnMenusSeparator1));

    CQelPPopupMenuBar menuBar;
    menuBar.m_bNoImageColumn = TRUE;
    DibCanvas menu(60, 8, kScnMenusSentinel);
    m_pLook->OnDrawSeparator(&menu.cdc(), &menuBar, CRect(0, 0, 60, 8), TRUE);
    // y = top + height / 2 - 1.
    EXPECT_EQ(kScnMenusSeparator1, menu.Pixel(0, 3));
    EXPECT_EQ(kScnMenusSeparator1, menu.Pixel(58, 3));
}

// Menu items: the highlighted renderer (the disabled one for a disabled
// item) with the menu text colours; labels in the bars' background with the
// two separator lines at the bottom; a menu item's interior is not filled.
TEST_F(ScenicMenus, MenuItemsAndLabels) {
    CQelPPopupMenuBar menuBar;
    const CRect rect(0, 0, 40, 10);
    for (BOOL bDisabled : {FALSE, TRUE}) {
        SCOPED_TRACE(bDisabled ? "disabled" : "enabled");
        ScnMenuItem item(&menuBar);
        item.m_nStyle = bDisabled ? TBBS_DISABLED : 0;
        DibCanvas canvas(40, 10, kScnMenusSentinel);
        COLORREF clrText = QelNoColor;
        m_pLook->OnHighlightMenuItem(&canvas.cdc(), &item, rect, clrText);
        EXPECT_EQ(bDisabled ? m_pLook->m_MenuText.clrDisabled : g_QelGlobalData.clrMenuText, clrText);
        const int nImage = bDisabled ? ScenicImage::MenuHighlightedDisabled : ScenicImage::MenuHighlighted;
        EXPECT_EQ(0, ScenicRowOf(nImage, canvas.Pixel(20, 5)));
        EXPECT_EQ(bDisabled ? m_pLook->m_MenuText.clrDisabled : m_pLook->m_MenuText.clrHighlighted,
                  m_pLook->GetHighlightedMenuItemTextColor(&item));
        EXPECT_EQ(bDisabled ? m_pLook->m_MenuText.clrDisabled : m_pLook->m_MenuText.clrNormal,
                  m_pLook->GetMenuItemTextColor(&item, TRUE, bDisabled));
        DibCanvas interior(40, 10, kScnMenusSentinel);
        m_pLook->OnFillButtonInterior(&interior.cdc(), &item, rect, CQelPVisualManager::ButtonsIsHighlighted);
        EXPECT_EQ(40 * 10, interior.Count(kScnMenusSentinel));
    }
    DibCanvas label(40, 10, kScnMenusSentinel);
    EXPECT_EQ(kScnMenusBarText, m_pLook->OnDrawMenuLabel(&label.cdc(), rect));
    EXPECT_EQ(m_pLook->clrBarBackground, label.Pixel(20, 2));
    // The bottom two pixels: y = 8 + 2 / 2 - 1 = 8, in the first pen.
    EXPECT_EQ(kScnMenusSeparator1, label.Pixel(20, 8));
    DibCanvas back(40, 10, kScnMenusSentinel);
    m_pLook->OnFillPopupMenuBackground(&back.cdc(), rect);
    EXPECT_EQ(40 * 10, back.Count(kScnMenusMenuLight));
    EXPECT_TRUE(m_pLook->UsesMenuGutter());
}

// Calculator buttons: the single group button, image 2 pressed (state 1),
// 1 hot (state 2), else 0; their text the panel caption's normal colour.
TEST_F(ScenicMenus, CalculatorButtonsAndText) {
    const struct {
        int nState;
        int nImage;
    } cases[] = {{0, 0}, {1, 2}, {2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nState);
        DibCanvas canvas(20, 12, kScnMenusSentinel);
        EXPECT_TRUE(m_pLook->OnFillCalculatorButton(&canvas.cdc(), CRect(0, 0, 20, 12), NULL, c.nState));
        EXPECT_EQ(c.nImage, ScenicRowOf(ScenicImage::GroupSingle, canvas.Pixel(10, 6)));
    }
    EXPECT_EQ(m_pLook->m_PanelCaptionText.clrNormal, m_pLook->GetCalculatorButtonTextColor(FALSE, 0));
}

// The grid's group line is not drawn by the style; the tooltip parameters
// are the Windows-theme look's while the style has no "TOOLTIP".
TEST_F(ScenicMenus, GridGroupLineAndTooltipParameters) {
    DibCanvas canvas(20, 10, kScnMenusSentinel);
    EXPECT_EQ(QelNoColor, m_pLook->OnDrawGridGroupLine(&canvas.cdc(), 0, 19, 5));
    EXPECT_EQ(20 * 10, canvas.Count(kScnMenusSentinel));

    QelToolTipParams own, inherited;
    EXPECT_EQ(m_pLook->CQelPWinXPVisualManager::GetToolTipInfo(inherited, 0), m_pLook->GetToolTipInfo(own, 0));
    EXPECT_EQ(inherited.clrFill, own.clrFill);
    EXPECT_EQ(inherited.clrBorder, own.clrBorder);
}

// Outside its style the skin still answers its own tooltip parameters:
// icon, description, rounded corners and bold label, no separator, white
// fill, the highlight as gradient, the theme text and dark shadow.
TEST(ScenicMenusOutside, TooltipParametersWithoutTheStyle) {
    ScenicScope scope;
    DisplayRecordScope display;
    display.SetWindows(DisplayRecordScope::Windows::Win7);
    FakeThemeData fake({});
    CFixtureScenic* pLook = InstallFixtureScenic(L"TEN", 1);
    ASSERT_NE(nullptr, pLook);
    ASSERT_FALSE(pLook->IsStyleActive());
    QelToolTipParams params;
    params.bDrawSeparator = TRUE;
    params.bRoundedCorners = FALSE;
    EXPECT_TRUE(pLook->GetToolTipInfo(params, 0));
    EXPECT_TRUE(params.bDrawIcon);
    EXPECT_TRUE(params.bDrawDescription);
    EXPECT_TRUE(params.bRoundedCorners);
    EXPECT_TRUE(params.bBoldLabel);
    EXPECT_FALSE(params.bDrawSeparator);
    EXPECT_EQ(RGB(255, 255, 255), params.clrFill);
    EXPECT_EQ(pLook->clrHighlight, params.clrFillGradient);
    EXPECT_EQ(g_QelGlobalData.clrThemeText, params.clrText);
    EXPECT_EQ(g_QelGlobalData.clrThemeDkShadow, params.clrBorder);
}

namespace {

class ScenicMenusRows : public ScenicLookTest {
protected:
    ScenicMenusRows() : ScenicLookTest(L"ROWS") {}
};

// FIX_SCENIC_ROWS's images and colours.
const int kScnMenusButtonSmall = 23;  // BUTTONS/BUTTON_NORMAL_S, three 4 x 2 frames
const int kScnMenusComboButton = 24;  // EDIT/BUTTON/IMAGE, four frames
const COLORREF kScnMenusEditNormal = RGB(111, 112, 113);

// A button whose hot and pushed flags a test sets.
class ScnFlagButton : public CQelPButton {
public:
    void SetFlags(BOOL bHot, BOOL bPushed) {
        m_bHighlighted = bHot;
        m_bPushed = bPushed;
    }
};

}  // namespace

// List box items: the small plain button a pixel short at top and bottom,
// image 1 selected and focused, 2 selected, else 0, in the theme text; an
// item lower than the image falls to the Windows-theme look.
TEST_F(ScenicMenusRows, ListBoxItemsByState) {
    const struct {
        BOOL bFocused, bSelected;
        int nImage;
    } cases[] = {{FALSE, FALSE, 0}, {TRUE, FALSE, 0}, {FALSE, TRUE, 2}, {TRUE, TRUE, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "focused " << c.bFocused << " selected " << c.bSelected);
        DibCanvas canvas(30, 10, kScnMenusSentinel);
        EXPECT_EQ(kScnMenusBarText,
                  m_pLook->OnFillListBoxItem(&canvas.cdc(), NULL, 0, CRect(0, 0, 30, 10), c.bFocused, c.bSelected));
        EXPECT_EQ(kScnMenusSentinel, canvas.Pixel(15, 0));
        EXPECT_EQ(c.nImage, ScenicRowOf(kScnMenusButtonSmall, canvas.Pixel(15, 1)));
        EXPECT_EQ(c.nImage, ScenicRowOf(kScnMenusButtonSmall, canvas.Pixel(15, 8)));
        EXPECT_EQ(kScnMenusSentinel, canvas.Pixel(15, 9));
    }
    // One pixel lower than the image (2 high): the Windows-theme look.
    DibCanvas own(30, 1, kScnMenusSentinel), inherited(30, 1, kScnMenusSentinel);
    const COLORREF clrOwn = m_pLook->OnFillListBoxItem(&own.cdc(), NULL, 0, CRect(0, 0, 30, 1), TRUE, TRUE);
    const COLORREF clrInherited =
        m_pLook->CQelPWinXPVisualManager::OnFillListBoxItem(&inherited.cdc(), NULL, 0, CRect(0, 0, 30, 1), TRUE, TRUE);
    EXPECT_EQ(clrInherited, clrOwn);
    EXPECT_TRUE(own.SameColors(inherited));
}

// The clear button: the edit's normal colour; hot, the combo button image a
// pixel taller at top and bottom, 2 pressed, else 1.
TEST_F(ScenicMenusRows, ClearButtonByState) {
    const struct {
        BOOL bHot, bPushed;
        int nImage;  // -1: the edit colour only
    } cases[] = {{FALSE, FALSE, -1}, {TRUE, FALSE, 1}, {TRUE, TRUE, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "hot " << c.bHot << " pushed " << c.bPushed);
        ScnFlagButton button;
        button.SetFlags(c.bHot, c.bPushed);
        DibCanvas canvas(20, 14, kScnMenusSentinel);
        m_pLook->OnDrawClearButtonBorder(&canvas.cdc(), &button, CRect(2, 2, 18, 12));
        if (c.nImage < 0) {
            EXPECT_EQ(16 * 10, canvas.Count(kScnMenusEditNormal));
            EXPECT_EQ(kScnMenusSentinel, canvas.Pixel(10, 1));
        } else {
            EXPECT_EQ(c.nImage, ScenicRowOf(kScnMenusComboButton, canvas.Pixel(10, 1)));
            EXPECT_EQ(c.nImage, ScenicRowOf(kScnMenusComboButton, canvas.Pixel(10, 12)));
            EXPECT_EQ(kScnMenusSentinel, canvas.Pixel(10, 0));
        }
    }
}

// The grid's group line in the Windows 8 style: nothing drawn; the button
// text in the black high-contrast scheme, else no colour.
TEST_F(ScenicMenusRows, GridGroupLineInTheWindows8Style) {
    CFixtureScenic::SetStyleNumber(2);
    DibCanvas canvas(20, 10, kScnMenusSentinel);
    EXPECT_EQ(QelNoColor, m_pLook->OnDrawGridGroupLine(&canvas.cdc(), 0, 19, 5));
    g_QelGlobalData.bIsHighContrastBlack = TRUE;
    EXPECT_EQ(g_QelGlobalData.clrBtnText, m_pLook->OnDrawGridGroupLine(&canvas.cdc(), 0, 19, 5));
    EXPECT_EQ(20 * 10, canvas.Count(kScnMenusSentinel));
}
