// Base look: pop-up menus and their parts, toolbar and menu buttons, and the
// items of the customization command list (slots 23, 24, 28, 46-75, 129,
// 130), drawn into a DIB with the display pinned and objects of the real
// button classes.
#include "BaseLookFixture.h"
#include "CQelPOutlookBarPane.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "TestWindow.h"

using namespace baselook;

namespace {

constexpr COLORREF Grip = RGB(200, 0, 100);

// The toolbars' customize mode on for a scope.
class CustomizeModeScope {
public:
    explicit CustomizeModeScope(CWnd* pWnd) : m_pSaved(QelCustomizeMode) { QelCustomizeMode = pWnd; }
    ~CustomizeModeScope() { QelCustomizeMode = m_pSaved; }

private:
    CWnd* m_pSaved;
};

// A menu button that reports an open menu (a popup object that is never shown).
class OpenMenuButton : public CQelPToolbarMenuButton {
public:
    OpenMenuButton() { m_pPopupMenu = &m_menu; }
    ~OpenMenuButton() override { m_pPopupMenu = NULL; }

private:
    CQelPPopupMenu m_menu;
};

// The cells of a 3 x 3 grid over a square that hold the colour (row by row).
std::vector<bool> CellsWith(const DibCanvas& canvas, const CRect& square, int nCell, COLORREF clr) {
    std::vector<bool> cells;
    for (int y = square.top; y < square.bottom; y += nCell)
        for (int x = square.left; x < square.right; x += nCell)
            cells.push_back(canvas.Count(clr, CRect(x, y, x + nCell, y + nCell)) > 0);
    return cells;
}

}  // namespace

class BaseLookMenus : public BaseLookTest {};

// ---- Menu frame, label, tear-off caption, scroll buttons -------------------------

TEST_F(BaseLookMenus, MenuBorderLabelAndTearOffCaption) {
    DibCanvas border(30, 20, Back);
    m_pLook->OnDrawMenuBorder(Dc(border), NULL, CRect(0, 0, 30, 20));
    EXPECT_RGB(Light, border.Pixel(0, 10));
    EXPECT_RGB(DkShadow, border.Pixel(29, 10));
    EXPECT_RGB(Hilite, border.Pixel(1, 10));
    EXPECT_RGB(Shadow, border.Pixel(28, 10));
    EXPECT_EQ(0, border.CountOther(Back, CRect(2, 2, 28, 18)));

    // The label: the face with an etched line in its last two rows.
    DibCanvas label(30, 12, Back);
    EXPECT_RGB(Text, m_pLook->OnDrawMenuLabel(Dc(label), CRect(0, 0, 30, 12)));
    EXPECT_EQ(0, label.CountOther(Face, CRect(0, 0, 30, 10)));
    EXPECT_RGB(Shadow, label.Pixel(10, 10));
    EXPECT_RGB(Hilite, label.Pixel(10, 11));

    // The tear-off caption: the caption colour inside a face ring of 2 x 1.
    QelGlobalData& gd = g_QelGlobalData;
    DibCanvas caption(30, 8, Back);
    m_pLook->OnDrawTearOffCaption(Dc(caption), CRect(0, 0, 30, 8), TRUE);
    EXPECT_EQ(26 * 6, caption.Count(gd.clrActiveCaption, CRect(2, 1, 28, 7)));
    EXPECT_EQ(30 * 8 - 26 * 6, caption.Count(Face));
    m_pLook->OnDrawTearOffCaption(Dc(caption), CRect(0, 0, 30, 8), FALSE);
    EXPECT_EQ(26 * 6, caption.Count(gd.clrInactiveCaption, CRect(2, 1, 28, 7)));
}

TEST_F(BaseLookMenus, MenuScrollButtonPaintsTwoRowsAbove) {
    DibCanvas canvas(20, 20, Back);
    m_pLook->OnDrawMenuScrollButton(Dc(canvas), CRect(0, 5, 20, 15), TRUE, FALSE, FALSE, FALSE);
    EXPECT_EQ(0, canvas.CountOther(Back, CRect(0, 0, 20, 3)));
    EXPECT_EQ(0, canvas.CountOther(Face, CRect(0, 3, 20, 5)));
    EXPECT_EQ(0, canvas.CountOther(Back, CRect(0, 15, 20, 20)));
    EXPECT_GT(canvas.CountOther(Face, CRect(1, 6, 19, 14)), 0) << "the down arrow";
    EXPECT_RGB(Face, canvas.Pixel(0, 5)) << "no frame unless highlighted";

    m_pLook->OnDrawMenuScrollButton(Dc(canvas), CRect(0, 5, 20, 15), FALSE, TRUE, FALSE, FALSE);
    EXPECT_RGB(Hilite, canvas.Pixel(0, 5));
    EXPECT_RGB(Shadow, canvas.Pixel(19, 14));
}

// ---- Resize bar and gripper (47, 48) ----------------------------------------------

TEST_F(BaseLookMenus, CornerGripperLeavesOutOneCell) {
    // A 22 x 22 rectangle: the square inside 2 pixels is 18 x 18, cells of 9.
    const CRect square(2, 2, 20, 20);
    struct Case {
        int nType;
        std::vector<bool> cells;  // 2 x 2 cells, row by row
    } cases[] = {
        {1, {false, true, true, true}},
        {3, {true, true, false, true}},
    };
    for (const Case& c : cases) {
        DibCanvas canvas(22, 22, Back);
        m_pLook->OnDrawResizeGripper(Dc(canvas), CRect(0, 0, 22, 22), c.nType, Grip);
        EXPECT_EQ(c.cells, CellsWith(canvas, square, 9, Grip)) << c.nType;
        // Each drawn cell is inset by one pixel.
        EXPECT_RGB(Back, canvas.Pixel(11, 11)) << c.nType;
        EXPECT_RGB(Grip, canvas.Pixel(13, 13)) << c.nType;
        EXPECT_EQ(0, canvas.CountOther(Back, CRect(0, 0, 22, 2))) << c.nType;
    }

    // Too small for a cell (the square inside 2 pixels is 1 pixel high): nothing, and no endless loop.
    for (int nType : {1, 3, 0}) {
        DibCanvas canvas(20, 5, Back);
        m_pLook->OnDrawResizeGripper(Dc(canvas), CRect(0, 0, 20, 5), nType, Grip);
        EXPECT_EQ(0, canvas.Count(Grip)) << nType;
    }
}

TEST_F(BaseLookMenus, BarGripperIsSevenDotsWhateverTheWidth) {
    // 70 x 8 at (10, 2): inside 2 pixels (12, 4)-(78, 8), h 4, centre 45; one
    // dot every 4 pixels from 45 - 12, each (x + 1, 6)-(x + 2, 7).
    DibCanvas canvas(90, 12, Back);
    m_pLook->OnDrawResizeGripper(Dc(canvas), CRect(10, 2, 80, 10), 0, Grip);
    std::vector<int> dots;
    for (int x = 0; x < 90; x++)
        if (canvas.Pixel(x, 6) == Grip) dots.push_back(x);
    EXPECT_EQ((std::vector<int>{34, 38, 42, 46, 50, 54, 58}), dots);
    EXPECT_EQ(7, canvas.Count(Grip));

    // A narrow rectangle still gets its 7 dots, the outer ones outside it
    // (12 high: inside 2 pixels h 8, centre 20, a dot every 8 pixels from
    // 20 - 24, each (x + 1, 4)-(x + 6, 9)); the caller's clip region still
    // holds and comes back.
    DibCanvas narrow(60, 12, Back);
    CRgn callerClip;
    callerClip.CreateRectRgn(0, 0, 59, 12);
    narrow.cdc().SelectClipRgn(&callerClip);
    m_pLook->OnDrawResizeGripper(Dc(narrow), CRect(15, 0, 25, 12), 0, Grip);
    std::vector<int> starts;
    for (int x = 0; x < 60; x++)
        if (narrow.Pixel(x, 6) == Grip && (x == 0 || narrow.Pixel(x - 1, 6) != Grip)) starts.push_back(x);
    EXPECT_EQ((std::vector<int>{0, 5, 13, 21, 29, 37, 45}), starts) << "the first dot cut by the canvas edge";
    EXPECT_GT(narrow.Count(Grip, CRect(0, 0, 15, 12)), 0) << "dots left of the rectangle";
    EXPECT_GT(narrow.Count(Grip, CRect(25, 0, 60, 12)), 0) << "dots right of the rectangle";
    CRect rectClip;
    narrow.cdc().GetClipBox(rectClip);
    EXPECT_EQ(CRect(0, 0, 59, 12), rectClip);

    // The menu's resize bar: the inactive caption colour with the gripper in its text colour.
    QelGlobalData& gd = g_QelGlobalData;
    DibCanvas bar(70, 8, Back);
    m_pLook->OnDrawMenuResizeBar(Dc(bar), CRect(0, 0, 70, 8), 0);
    EXPECT_EQ(0, bar.CountOther(gd.clrInactiveCaption, CRect(0, 0, 70, 4)));
    EXPECT_GT(bar.Count(gd.clrInactiveCaptionText), 0);
}

// ---- Toolbar button interior and border (52-54, 62, 63) ----------------------------

TEST_F(BaseLookMenus, CheckedButtonGetsTheDitheredFillOnlyWhenNotHighlighted) {
    CQelPToolbarButton checked(100, 0);
    checked.SetStyle(TBBS_CHECKED);
    const CRect rect(0, 0, 20, 20);
    const CRect inside(2, 2, 18, 18);  // inside the doubled border
    auto fill = [&](CQelPToolbarButton& button, CQelPVisualManager::QelButtonState state) {
        auto canvas = std::make_unique<DibCanvas>(20, 20, Back);
        m_pLook->OnFillButtonInterior(&canvas->cdc(), &button, rect, state);
        return canvas;
    };

    auto regular = fill(checked, CQelPVisualManager::ButtonsIsRegular);
    EXPECT_EQ(0, regular->Count(Back, inside));
    EXPECT_EQ(20 * 20 - 16 * 16, regular->Count(Back));
    EXPECT_EQ(0, fill(checked, CQelPVisualManager::ButtonsIsHighlighted)->CountOther(Back));
    EXPECT_EQ(0, fill(checked, CQelPVisualManager::ButtonsIsPressed)->Count(Back, inside));

    CQelPToolbarButton indeterminate(100, 0);
    indeterminate.SetStyle(TBBS_INDETERMINATE);
    EXPECT_EQ(0, fill(indeterminate, CQelPVisualManager::ButtonsIsRegular)->Count(Back, inside));
    CQelPToolbarButton plain(100, 0);
    EXPECT_EQ(0, fill(plain, CQelPVisualManager::ButtonsIsRegular)->CountOther(Back));

    // An outlook button and the customize mode: nothing.
    CQelPOutlookButton outlook;
    outlook.SetStyle(TBBS_CHECKED);
    EXPECT_EQ(0, fill(outlook, CQelPVisualManager::ButtonsIsRegular)->CountOther(Back));
    {
        TestWindow customize;
        CustomizeModeScope mode(customize.Wnd());
        EXPECT_EQ(0, fill(checked, CQelPVisualManager::ButtonsIsRegular)->CountOther(Back));
    }

    // Without framing all checked buttons only popup menu items get the fill.
    m_pLook->m_bFrameAllCheckedButtons = FALSE;
    EXPECT_EQ(0, fill(checked, CQelPVisualManager::ButtonsIsRegular)->CountOther(Back));
    CQelPPopupMenuBar menuBar;
    CQelPToolBar toolBar;
    CQelPToolbarMenuButton item;
    item.SetStyle(TBBS_CHECKED);
    item.m_pWndParent = &toolBar;
    EXPECT_EQ(0, fill(item, CQelPVisualManager::ButtonsIsRegular)->CountOther(Back)) << "a toolbar's menu button";
    item.m_pWndParent = &menuBar;
    EXPECT_EQ(0, fill(item, CQelPVisualManager::ButtonsIsRegular)->Count(Back, inside)) << "a popup menu item";
    EXPECT_EQ(0, fill(item, CQelPVisualManager::ButtonsIsRegular)->Count(Back, inside));

    // The menu image slot fills the same way.
    DibCanvas image(20, 20, Back);
    m_pLook->OnFillMenuImageRect(Dc(image), &item, rect, CQelPVisualManager::ButtonsIsRegular);
    EXPECT_TRUE(image.SameColors(*fill(item, CQelPVisualManager::ButtonsIsRegular)));
}

TEST_F(BaseLookMenus, ButtonBorderByState) {
    CQelPToolbarButton button(100, 0);
    CQelPOutlookButton outlook;
    struct Case {
        CQelPToolbarButton* pButton;
        CQelPVisualManager::QelButtonState state;
        COLORREF clrTopLeft, clrBottomRight;  // Back: nothing drawn
    } cases[] = {
        {&button, CQelPVisualManager::ButtonsIsRegular, Back, Back},
        {&button, CQelPVisualManager::ButtonsIsPressed, Shadow, Hilite},
        {&button, CQelPVisualManager::ButtonsIsHighlighted, Hilite, Shadow},
        {&outlook, CQelPVisualManager::ButtonsIsPressed, DkShadow, Hilite},
        {&outlook, CQelPVisualManager::ButtonsIsHighlighted, Hilite, DkShadow},
    };
    for (const Case& c : cases) {
        DibCanvas canvas(20, 20, Back);
        m_pLook->OnDrawButtonBorder(Dc(canvas), c.pButton, CRect(0, 0, 20, 20), c.state);
        EXPECT_RGB(c.clrTopLeft, canvas.Pixel(0, 10)) << c.state;
        EXPECT_RGB(c.clrBottomRight, canvas.Pixel(19, 10)) << c.state;
        EXPECT_EQ(0, canvas.CountOther(Back, CRect(1, 1, 19, 19)));
        DibCanvas image(20, 20, Back);
        m_pLook->OnDrawMenuImageRectBorder(Dc(image), c.pButton, CRect(0, 0, 20, 20), c.state);
        EXPECT_TRUE(image.SameColors(canvas));
    }

    // On glass: an outline in the frame colour for states 1 and 2 only.
    g_bDrawOnGlass = TRUE;
    DibCanvas glass(20, 20, Back);
    m_pLook->OnDrawButtonBorder(Dc(glass), &button, CRect(0, 0, 20, 20), CQelPVisualManager::ButtonsIsRegular);
    EXPECT_EQ(0, glass.CountOther(Back));
    m_pLook->OnDrawButtonBorder(Dc(glass), &button, CRect(0, 0, 20, 20), CQelPVisualManager::ButtonsIsPressed);
    EXPECT_RGB(Shadow, glass.Pixel(0, 10));
    EXPECT_RGB(Shadow, glass.Pixel(19, 10));
    g_bDrawOnGlass = FALSE;
}

TEST_F(BaseLookMenus, MenuButtonBorderNothingForAnOpenMenuInTheFlatLook) {
    OpenMenuButton open;
    ASSERT_TRUE(open.IsMenuOpen());
    CQelPToolbarMenuButton closed;
    DibCanvas canvas(20, 20, Back);
    m_pLook->OnDrawMenuButtonBorder(Dc(canvas), &open, CRect(0, 0, 20, 20), CQelPVisualManager::ButtonsIsPressed);
    EXPECT_RGB(Shadow, canvas.Pixel(0, 10)) << "not the flat menu look";

    m_pLook->m_bMenuFlatLook = TRUE;
    DibCanvas flat(20, 20, Back);
    m_pLook->OnDrawMenuButtonBorder(Dc(flat), &open, CRect(0, 0, 20, 20), CQelPVisualManager::ButtonsIsPressed);
    EXPECT_EQ(0, flat.CountOther(Back));
    m_pLook->OnDrawMenuButtonBorder(Dc(flat), &closed, CRect(0, 0, 20, 20), CQelPVisualManager::ButtonsIsPressed);
    EXPECT_RGB(Shadow, flat.Pixel(0, 10));
}

// ---- Colours of buttons and menu items ----------------------------------------------

TEST_F(BaseLookMenus, ToolbarButtonTextColours) {
    QelGlobalData& gd = g_QelGlobalData;
    CQelPToolbarButton enabled(100, 0), disabled(101, 0), system(0xF060, 0), systemDisabled(0xF020, 0);
    disabled.SetStyle(TBBS_DISABLED);
    systemDisabled.SetStyle(TBBS_DISABLED);
    ASSERT_FALSE(system.IsCustomizable());

    EXPECT_RGB(gd.clrThemeText, m_pLook->GetToolbarButtonTextColor(&enabled, CQelPVisualManager::ButtonsIsRegular));
    EXPECT_RGB(CQelPToolBar::GetTextColor(),
               m_pLook->GetToolbarButtonTextColor(&enabled, CQelPVisualManager::ButtonsIsHighlighted));
    EXPECT_RGB(GrayText, m_pLook->GetToolbarButtonTextColor(&disabled, CQelPVisualManager::ButtonsIsHighlighted));
    EXPECT_RGB(gd.clrThemeText, m_pLook->GetToolbarButtonTextColor(&system, CQelPVisualManager::ButtonsIsRegular));

    // In customize mode exactly the buttons that cannot be customized are dimmed.
    TestWindow customize;
    {
        CustomizeModeScope mode(customize.Wnd());
        struct Case {
            CQelPToolbarButton* pButton;
            bool bDimmed;
        } cases[] = {{&enabled, false}, {&disabled, false}, {&system, true}, {&systemDisabled, true}};
        for (const Case& c : cases) {
            const COLORREF clr = m_pLook->GetToolbarButtonTextColor(c.pButton, CQelPVisualManager::ButtonsIsRegular);
            EXPECT_EQ(c.bDimmed, clr == GrayText) << c.pButton->m_nID;
        }
    }

    // Outlook buttons: light text, the face colour when disabled; system colours in high contrast.
    CQelPOutlookButton outlook, outlookDisabled;
    outlookDisabled.SetStyle(TBBS_DISABLED);
    EXPECT_RGB(Window, m_pLook->GetToolbarButtonTextColor(&outlook, CQelPVisualManager::ButtonsIsRegular));
    EXPECT_RGB(Face, m_pLook->GetToolbarButtonTextColor(&outlookDisabled, CQelPVisualManager::ButtonsIsRegular));
    PinDisplay(32, TRUE);
    EXPECT_RGB(g_QelGlobalData.clrWindowText,
               m_pLook->GetToolbarButtonTextColor(&outlook, CQelPVisualManager::ButtonsIsRegular));
    EXPECT_RGB(g_QelGlobalData.clrGrayedText,
               m_pLook->GetToolbarButtonTextColor(&outlookDisabled, CQelPVisualManager::ButtonsIsRegular));
}

TEST_F(BaseLookMenus, MenuItemColoursAndAnswers) {
    QelGlobalData& gd = g_QelGlobalData;
    CQelPToolbarMenuButton item, disabledItem;
    disabledItem.SetStyle(TBBS_DISABLED);

    struct Case {
        BOOL bHighlighted, bDisabled;
        COLORREF clr;
    } cases[] = {{TRUE, TRUE, Face}, {TRUE, FALSE, HighlightText}, {FALSE, TRUE, GrayText}, {FALSE, FALSE, WindowText}};
    for (const Case& c : cases)
        EXPECT_RGB(c.clr, m_pLook->GetMenuItemTextColor(&item, c.bHighlighted, c.bDisabled))
            << c.bHighlighted << c.bDisabled;
    EXPECT_RGB(HighlightText, m_pLook->GetHighlightedMenuItemTextColor(&item));
    EXPECT_RGB(GrayText, m_pLook->GetHighlightedMenuItemTextColor(&disabledItem));

    EXPECT_TRUE(m_pLook->GetMenuImageDrawState(&item, 0, 0, TRUE));
    EXPECT_FALSE(m_pLook->GetMenuImageDrawState(&item, 0, 0, FALSE));
    EXPECT_FALSE(m_pLook->UsesMenuGutter());
    EXPECT_FALSE(m_pLook->QueryMenuButtonLook());
    EXPECT_RGB(gd.clrThemeFace, m_pLook->GetMenuBackgroundColor());
    EXPECT_RGB(gd.clrThemeFace, m_pLook->GetImageShadowColor());
    EXPECT_RGB(GrayText, m_pLook->GetDisabledTextColor());
    EXPECT_RGB(gd.clrDisabledText, m_pLook->GetDimmedTextColor());
    EXPECT_EQ(QelNoColor, m_pLook->GetDisabledImageColor());
    EXPECT_EQ(1.0, m_pLook->GetDisabledImageLuminance());
    EXPECT_FALSE(m_pLook->HasRoundToolbarCorners(NULL));
    EXPECT_FALSE(m_pLook->UsesRecoloredImages());
    EXPECT_EQ(NULL, m_pLook->GetCtlColorBrush());

    CQelPToolbarButton button(100, 0), checked(101, 0), indeterminate(102, 0);
    checked.SetStyle(TBBS_CHECKED);
    indeterminate.SetStyle(TBBS_INDETERMINATE);
    EXPECT_TRUE(m_pLook->HasButtonFrameForState(&button, CQelPVisualManager::ButtonsIsHighlighted));
    EXPECT_FALSE(m_pLook->HasButtonFrameForState(&checked, CQelPVisualManager::ButtonsIsHighlighted));
    EXPECT_FALSE(m_pLook->HasButtonFrameForState(&indeterminate, CQelPVisualManager::ButtonsIsRegular));

    COLORREF clrText = 0, clrBk = 0;
    EXPECT_EQ((HBRUSH)gd.brWindow.GetSafeHandle(), m_pLook->GetToolbarEditColors(&button, clrText, clrBk));
    EXPECT_RGB(WindowText, clrText);
    EXPECT_RGB(Window, clrBk);

    // The highlighted item is filled with the highlight; its text colour stays.
    DibCanvas canvas(20, 10, Back);
    COLORREF clrItem = RGB(9, 9, 9);
    m_pLook->OnHighlightMenuItem(Dc(canvas), &item, CRect(0, 0, 20, 10), clrItem);
    EXPECT_EQ(0, canvas.CountOther(Highlight));
    EXPECT_RGB(RGB(9, 9, 9), clrItem);
}

TEST_F(BaseLookMenus, MenuCheckSeparatorAndRarelyUsedBand) {
    PinDisplayWithBlackButtonText();  // glyph variants that differ
    CQelPToolbarMenuButton item, disabledItem;
    disabledItem.SetStyle(TBBS_DISABLED);
    for (BOOL bRadio : {FALSE, TRUE}) {
        DibCanvas canvas(16, 16, Face);
        m_pLook->OnDrawMenuCheck(Dc(canvas), &item, CRect(0, 0, 16, 16), FALSE, bRadio);
        DibCanvas reference(16, 16, Face);
        CQelPMenuImages::DrawCentered(&reference.cdc(), bRadio ? CQelPMenuImages::IdRadio : CQelPMenuImages::IdCheck,
                                      CRect(0, 0, 16, 16));
        EXPECT_TRUE(canvas.SameColors(reference)) << bRadio;
        EXPECT_GT(canvas.CountOther(Face), 0);

        DibCanvas grey(16, 16, Face);
        m_pLook->OnDrawMenuCheck(Dc(grey), &disabledItem, CRect(0, 0, 16, 16), FALSE, bRadio);
        DibCanvas greyReference(16, 16, Face);
        CQelPMenuImages::DrawCentered(&greyReference.cdc(),
                                      bRadio ? CQelPMenuImages::IdRadio : CQelPMenuImages::IdCheck, CRect(0, 0, 16, 16),
                                      CQelPMenuImages::ImageGray);
        EXPECT_TRUE(grey.SameColors(greyReference)) << bRadio;
    }

    // The separator: an etched pair of columns around the left edge.
    DibCanvas separator(20, 20, Back);
    m_pLook->OnDrawMenuButtonSeparator(Dc(separator), NULL, CRect(5, 0, 15, 20), TRUE, FALSE);
    EXPECT_RGB(Shadow, separator.Pixel(4, 10));
    EXPECT_RGB(Hilite, separator.Pixel(5, 10));
    EXPECT_RGB(Back, separator.Pixel(4, 0));
    EXPECT_RGB(Shadow, separator.Pixel(4, 1));
    EXPECT_EQ(0, separator.CountOther(Back, CRect(6, 0, 20, 20)));
    DibCanvas shorter(20, 20, Back);
    m_pLook->OnDrawMenuButtonSeparator(Dc(shorter), NULL, CRect(5, 0, 15, 20), FALSE, FALSE);
    EXPECT_RGB(Back, shorter.Pixel(4, 3));
    EXPECT_RGB(Shadow, shorter.Pixel(4, 4));
    EXPECT_RGB(Hilite, shorter.Pixel(5, 15));
    EXPECT_RGB(Back, shorter.Pixel(5, 16));

    // Rarely used items: lightened, with a sunken frame.
    DibCanvas band(20, 20, Face);
    m_pLook->OnHighlightRarelyUsedMenuItems(Dc(band), CRect(0, 0, 20, 20));
    EXPECT_RGB(Shadow, band.Pixel(0, 10));
    EXPECT_RGB(Hilite, band.Pixel(19, 10));
    EXPECT_NE(flatlook::Rgb(Face), flatlook::Rgb(band.Pixel(10, 10)));
}

// ---- Customization command list (129, 130) ------------------------------------------

TEST_F(BaseLookMenus, CommandListItemSelectedIsHighlightedWithAnInvertedFrame) {
    DibCanvas idle(30, 12, Back);
    EXPECT_RGB(g_QelGlobalData.clrThemeText, m_pLook->OnDrawButtonsListItem(Dc(idle), CRect(0, 0, 30, 12), FALSE));
    EXPECT_EQ(0, idle.CountOther(Face));

    DibCanvas selected(30, 12, Back);
    // The DC's current brush inverts: white gives the complement.
    ::SelectObject(selected.dc(), ::GetStockObject(WHITE_BRUSH));
    EXPECT_RGB(HighlightText, m_pLook->OnDrawButtonsListItem(Dc(selected), CRect(0, 0, 30, 12), TRUE));
    const COLORREF Inverted = RGB(255 - GetRValue(Highlight), 255 - GetGValue(Highlight), 255 - GetBValue(Highlight));
    // Frame (1, 1)-(28, 10): every pixel inverted once.
    const CRect frame(1, 1, 28, 10);
    EXPECT_EQ(2 * frame.Width() + 2 * (frame.Height() - 2), selected.Count(Inverted));
    for (CPoint pt : {CPoint(1, 1), CPoint(27, 1), CPoint(1, 9), CPoint(27, 9), CPoint(14, 1), CPoint(14, 9)})
        EXPECT_RGB(Inverted, selected.Pixel(pt.x, pt.y)) << pt.x << "," << pt.y;
    EXPECT_RGB(Highlight, selected.Pixel(0, 0));
    EXPECT_RGB(Highlight, selected.Pixel(28, 10));
    EXPECT_RGB(Highlight, selected.Pixel(14, 5));
}

TEST_F(BaseLookMenus, CommandListMenuArrowIsWhiteWhenSelected) {
    PinDisplayWithBlackButtonText();  // glyph variants that differ
    const CSize size = CQelPMenuImages::Size();
    const CRect rect(0, 0, 40, 16);
    const CRect cell(40 - size.cx, 0, 40, 16);
    for (BOOL bSelected : {FALSE, TRUE}) {
        DibCanvas canvas(40, 16, Highlight);
        m_pLook->OnDrawCommandListMenuArrow(Dc(canvas), rect, bSelected);
        DibCanvas reference(40, 16, Highlight);
        CQelPMenuImages::DrawCentered(&reference.cdc(), CQelPMenuImages::IdArrowRightLarge, cell,
                                      bSelected ? CQelPMenuImages::ImageWhite : CQelPMenuImages::ImageBlack);
        int nDiffer = 0;
        for (int y = cell.top; y < cell.bottom; y++)
            for (int x = cell.left; x < cell.right; x++) nDiffer += canvas.Pixel(x, y) != reference.Pixel(x, y);
        EXPECT_EQ(0, nDiffer) << bSelected;
        EXPECT_GT(canvas.CountOther(Highlight, cell), 0) << bSelected;
        // The etched line 3 to 1 pixels left of the cell, 2 pixels short at both ends.
        EXPECT_RGB(Shadow, canvas.Pixel(cell.left - 3, 5));
        EXPECT_RGB(Hilite, canvas.Pixel(cell.left - 2, 5));
        EXPECT_RGB(Highlight, canvas.Pixel(cell.left - 3, 1));
        EXPECT_RGB(Highlight, canvas.Pixel(cell.left - 1, 5));
    }
}

TEST_F(BaseLookMenus, MenuShadowFallsOnTheFarSide) {
    // Left to right: the shadow lies right of and below the menu.
    DibCanvas canvas(40, 40, Face);
    m_pLook->OnDrawMenuShadow(Dc(canvas), CRect(5, 5, 25, 25), CRect(0, 0, 0, 0), 4, 100, 50, NULL, NULL, FALSE);
    EXPECT_GT(canvas.CountOther(Face, CRect(25, 10, 29, 25)), 0);
    EXPECT_GT(canvas.CountOther(Face, CRect(10, 25, 25, 29)), 0);
    EXPECT_EQ(0, canvas.CountOther(Face, CRect(0, 0, 5, 40)));

    // Right to left: the shadow moves to the left, below the menu's left
    // edge, and nothing falls right of the menu.
    DibCanvas mirrored(40, 40, Face);
    m_pLook->OnDrawMenuShadow(Dc(mirrored), CRect(15, 5, 35, 25), CRect(0, 0, 0, 0), 4, 100, 50, NULL, NULL, TRUE);
    EXPECT_GT(mirrored.CountOther(Face, CRect(11, 25, 15, 29)), 0);
    EXPECT_EQ(0, mirrored.CountOther(Face, CRect(35, 0, 40, 40)));
}
