// The Scenic skin's rows of the tab row on glass, the category scroll
// buttons, the gallery side buttons, recent files, the quick access
// toolbar (its fill below the ribbon and its texts), the ribbon popups'
// borders and their sizes, the menu border, the menu image border, the
// rebar background of the Windows 8 style, the combo drop button, the
// calculator's display, coloured tab areas and the tab frame colours, the
// outlook bar's pane caption and page buttons, the property list's group
// text and the light background, from the FIX_SCENIC_ROWS fixture (one
// band of colour per frame, ScenicRow).
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDrawManager.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonCategoryScroll.h"
#include "CQelPRibbonContextCaption.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonQuickAccessToolbar.h"
#include "CQelPTabWnd.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FakeThemeData.h"
#include "QelNoColor.h"
#include "QelVisualManagerRecords.h"
#include "ScenicFixture.h"
#include "TabWndHost.h"
#include "TestRibbonBar.h"
#include "TestWindow.h"

namespace {

// The images of FIX_SCENIC_ROWS by their number in the Scenic fixtures.
constexpr int kScnItemBack = 11;       // MENU/ItemBack, two frames
constexpr int kScnTabFrame = 16;       // CATEGORY/TAB_FRAME
constexpr int kScnPageLeft = 17;       // CATEGORY/BUTTON_PAGE_L, three frames
constexpr int kScnPageRight = 18;      // CATEGORY/BUTTON_PAGE_R
constexpr int kScnPaletteTop = 19;     // BUTTONS/BUTTON_PNL_T, four frames
constexpr int kScnPaletteMiddle = 20;  // BUTTONS/BUTTON_PNL_M
constexpr int kScnPaletteBottom = 21;  // BUTTONS/BUTTON_PNL_B
constexpr int kScnPanelQAT = 22;       // PANEL/QAT
constexpr int kScnButtonSmall = 23;    // BUTTONS/BUTTON_NORMAL_S
constexpr int kScnComboButton = 24;    // EDIT/BUTTON/IMAGE, four frames
constexpr int kScnMenuBorder = 25;     // POPUPBAR/BORDER, sides 1
constexpr int kScnBorderQAT = 26;      // BORDERS/QAT, sides 2
constexpr int kScnBorderFloaty = 27;   // BORDERS/FLOATY, sides 3
constexpr int kScnBorderPanel = 28;    // BORDERS/PANEL, sides 4
constexpr int kScnMainBack = 29;       // MAIN/BACK, sides 5
constexpr int kScnRedCaption = 30;     // CONTEXT/CATEGORY/CAPTION/BACK of red
constexpr int kScnRedSeparator = 31;   // CONTEXT/CATEGORY/SEPARATOR of red
constexpr int kScnOrangeCaption = 32;  // the same caption of orange (no separator)
constexpr int kScnCtxSeparator = 33;   // CONTEXT/SEPARATOR, corners 1

const COLORREF kScnSentinel = RGB(1, 2, 3);

// The fixture's colours.
const COLORREF kScnBarText = RGB(11, 12, 13);
const COLORREF kScnBarFace = RGB(21, 22, 23);
const COLORREF kScnBarLight = RGB(24, 25, 26);
const COLORREF kScnGradientDark = RGB(84, 85, 86);
const COLORREF kScnTabText = RGB(91, 92, 93);
const COLORREF kScnTabTextDisabled = RGB(97, 98, 99);
const COLORREF kScnButtonText = RGB(101, 102, 103);
const COLORREF kScnButtonTextDisabled = RGB(104, 105, 106);
const COLORREF kScnEditNormal = RGB(111, 112, 113);
const COLORREF kScnEditHighlighted = RGB(211, 212, 213);
const COLORREF kScnEditBorder = RGB(121, 122, 123);

bool ScnNear(COLORREF a, COLORREF b, int nTolerance) {
    return abs(GetRValue(a) - GetRValue(b)) <= nTolerance && abs(GetGValue(a) - GetGValue(b)) <= nTolerance &&
           abs(GetBValue(a) - GetBValue(b)) <= nTolerance;
}

// A ribbon bar with a caption of a set height.
class ScnCaptionRibbonBar : public CQelPRibbonBar {
public:
    void SetCaptionHeight(int cy) { m_nCaptionHeight = cy; }
};

// A ribbon button whose parts and state a test sets.
class ScnPartsButton : public CQelPRibbonButton {
public:
    ScnPartsButton() : CQelPRibbonButton(1, _T("File")) {}
    void SetParts(const CRect& rectCommand, const CRect& rectMenu) {
        m_rectCommand = rectCommand;
        m_rectMenu = rectMenu;
    }
    // The mouse over the menu part, else over the command part.
    void SetMenuHot(BOOL bSet) {
        m_bIsMenuHighlighted = bSet;
        m_bIsCommandHighlighted = !bSet;
    }
};

// A menu item standing on a popup menu bar.
class ScnPopupMenuItem : public CQelPToolbarMenuButton {
public:
    explicit ScnPopupMenuItem(CWnd* pBar) : CQelPToolbarMenuButton(100, NULL, -1, _T("Item")) { m_pWndParent = pBar; }
};

// A tab window of three tabs without labels, tab 0 active.
class ScnTabHost : public TabWndHost<> {
public:
    ScnTabHost(int nStyle, int location) : TabWndHost<>(nStyle, location, L"") {}
};

}  // namespace

class ScenicRows : public ScenicLookTest {
protected:
    ScenicRows() : ScenicLookTest(L"ROWS") {}
};

// The tab frame is drawn only under a caption and tab row on glass, from
// the caption's top (the rectangle's top less the caption height).
TEST_F(ScenicRows, TabsFrameOnGlassReachesOverTheCaption) {
    ScnCaptionRibbonBar bar;
    bar.SetCaptionHeight(10);
    struct Case {
        BOOL bCaptionGlass, bTabRowGlass;
        bool bDrawn;
    };
    const Case cases[] = {{TRUE, TRUE, true}, {TRUE, FALSE, false}, {FALSE, TRUE, false}, {FALSE, FALSE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "caption glass " << c.bCaptionGlass << " tab row " << c.bTabRowGlass);
        bar.SetTransparentCaption(c.bCaptionGlass);
        bar.SetTabRowOnGlass(c.bTabRowGlass);
        DibCanvas canvas(40, 40, kScnSentinel);
        m_pLook->OnDrawRibbonTabsFrame(&canvas.cdc(), &bar, CRect(0, 20, 40, 30));
        if (!c.bDrawn) {
            EXPECT_EQ(40 * 40, canvas.Count(kScnSentinel));
            continue;
        }
        EXPECT_EQ(0, ScenicRowOf(kScnTabFrame, canvas.Pixel(20, 10))) << "the caption's top row";
        EXPECT_EQ(0, ScenicRowOf(kScnTabFrame, canvas.Pixel(20, 29)));
        EXPECT_EQ(kScnSentinel, canvas.Pixel(20, 9));
        EXPECT_EQ(kScnSentinel, canvas.Pixel(20, 30));
    }
}

// A context caption: its colour's caption image, and over the tab row from
// the caption's left edge to the end of its run of tabs the colour's own
// separator (red), else the context separator's frame (orange).
TEST_F(ScenicRows, ContextCaptionWithItsSeparatorOverTheTabRow) {
    ContextRibbonFrame ribbon;
    ASSERT_TRUE(ribbon.IsMade());
    CQelPRibbonContextCaption* pCaption = ribbon.caption();
    const CRect rect = pCaption->GetRect();
    ASSERT_FALSE(rect.IsRectEmpty());
    const int xSep = pCaption->GetRightTabSeparatorPos();
    const int cyTabRow = ribbon.bar().GetTabRowHeight();
    ASSERT_GT(xSep - rect.left, 10);
    ASSERT_GT(cyTabRow, 4);
    const int yMid = rect.bottom + cyTabRow / 2;
    ASSERT_TRUE(m_pLook->IsStyleActive());
    ASSERT_TRUE(m_pLook->GetContextCategory(1)->m_ctrlCaption.IsValid());
    ASSERT_TRUE(m_pLook->GetContextCategory(1)->m_ctrlSeparator.IsValid());
    ASSERT_FALSE(m_pLook->GetContextCategory(2)->m_ctrlSeparator.IsValid());

    DibCanvas red(800, 200, kScnSentinel);
    m_pLook->OnDrawRibbonContextCategoryTab(&red.cdc(), pCaption->GetFirstTab(), rect, 1);
    EXPECT_EQ(0, ScenicRowOf(kScnRedCaption, red.Pixel(rect.left + 2, rect.top + 2)));
    EXPECT_EQ(0, ScenicRowOf(kScnRedSeparator, red.Pixel((rect.left + xSep) / 2, yMid))) << "the whole band";
    EXPECT_EQ(kScnSentinel, red.Pixel(xSep, yMid));
    EXPECT_EQ(kScnSentinel, red.Pixel(rect.left + 5, rect.bottom + cyTabRow));

    DibCanvas orange(800, 200, kScnSentinel);
    m_pLook->OnDrawRibbonContextCategoryTab(&orange.cdc(), pCaption->GetFirstTab(), rect, 2);
    EXPECT_EQ(0, ScenicRowOf(kScnOrangeCaption, orange.Pixel(rect.left + 2, rect.top + 2)));
    EXPECT_EQ(0, ScenicRowOf(kScnCtxSeparator, orange.Pixel(rect.left, yMid)));
    EXPECT_EQ(0, ScenicRowOf(kScnCtxSeparator, orange.Pixel(xSep - 1, yMid)));
    EXPECT_EQ(kScnSentinel, orange.Pixel((rect.left + xSep) / 2, yMid)) << "a frame only";

    // Without a separator position: the caption alone.
    pCaption->SetRightTabSeparatorPos(0);
    DibCanvas alone(800, 200, kScnSentinel);
    m_pLook->OnDrawRibbonContextCategoryTab(&alone.cdc(), pCaption->GetFirstTab(), rect, 1);
    EXPECT_EQ(0, ScenicRowOf(kScnRedCaption, alone.Pixel(rect.left + 2, rect.top + 2)));
    EXPECT_EQ(kScnSentinel, alone.Pixel((rect.left + xSep) / 2, yMid));
}

// Scroll buttons: the left page image for a left button, else the right;
// 2 pressed and hot, 1 pressed or hot, 0 otherwise.
TEST_F(ScenicRows, CategoryScrollButtonsByStateAndSide) {
    struct Case {
        BOOL bLeft, bPressed, bHot;
        int nImage, nRow;
    };
    const Case cases[] = {{TRUE, FALSE, FALSE, kScnPageLeft, 0},   {TRUE, TRUE, TRUE, kScnPageLeft, 2},
                          {TRUE, TRUE, FALSE, kScnPageLeft, 1},    {FALSE, FALSE, TRUE, kScnPageRight, 1},
                          {FALSE, FALSE, FALSE, kScnPageRight, 0}, {FALSE, TRUE, TRUE, kScnPageRight, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "left " << c.bLeft << " pressed " << c.bPressed << " hot " << c.bHot);
        CQelPRibbonCategoryScroll scroll;
        scroll.SetLeftScroll(c.bLeft);
        scroll.SetPressed(c.bPressed);
        scroll.SetHighlighted(c.bHot);
        scroll.SetRect(CRect(2, 2, 22, 32));
        DibCanvas canvas(24, 34, kScnSentinel);
        m_pLook->OnDrawRibbonCategoryScroll(&canvas.cdc(), &scroll);
        // A corner: the arrow is centred.
        EXPECT_EQ(c.nRow, ScenicRowOf(c.nImage, canvas.Pixel(3, 3)));
        EXPECT_EQ(kScnSentinel, canvas.Pixel(1, 1));
    }
}

// The tab spacing: 2 without a parent panel; inside a panel 4, 0 when the
// panel is collapsed or its ribbon uses the scenic look.
TEST_F(ScenicRows, TabSpacingByPanel) {
    EXPECT_EQ(2, m_pLook->GetRibbonTabSpacing(NULL));
    CQelPRibbonButton loose(1, _T("Loose"));
    EXPECT_EQ(2, m_pLook->GetRibbonTabSpacing(&loose));
    // The bar's own choice, not the skin's scenic ribbon.
    CQelPRibbonBar bar;
    bar.SetScenicLook(FALSE, FALSE);
    CQelPRibbonCategory category(&bar, _T("Home"));
    CQelPRibbonPanel* pPanel = category.AddPanel(_T("Clipboard"));
    ASSERT_TRUE(pPanel != NULL);
    CQelPRibbonButton* pButton = new CQelPRibbonButton(2, _T("Paste"));
    pPanel->Add(pButton);
    EXPECT_EQ(4, m_pLook->GetRibbonTabSpacing(pButton));
    bar.SetScenicLook(TRUE, FALSE);
    EXPECT_EQ(0, m_pLook->GetRibbonTabSpacing(pButton));
    bar.SetScenicLook(FALSE, FALSE);
    pPanel->GetDefaultButton().SetRect(CRect(0, 0, 40, 60));
    EXPECT_EQ(0, m_pLook->GetRibbonTabSpacing(pButton));
}

// A gallery's side buttons: the top renderer for scrolling up, the bottom
// one for the whole gallery, the middle one between; 3 disabled, 2 pressed
// and hot, 0 pressed, 1 hot or focused, else 0.
TEST_F(ScenicRows, GallerySideButtonsByPlaceAndState) {
    struct Case {
        int nIndex;
        BOOL bDisabled, bPressed, bHot, bFocused;
        int nImage, nRow;
    };
    const Case cases[] = {
        {QelPaletteNav::ScrollUp, FALSE, FALSE, FALSE, FALSE, kScnPaletteTop, 0},
        {QelPaletteNav::ScrollDown, FALSE, FALSE, TRUE, FALSE, kScnPaletteMiddle, 1},
        {QelPaletteNav::Menu, FALSE, TRUE, TRUE, FALSE, kScnPaletteBottom, 2},
        {QelPaletteNav::Menu, FALSE, TRUE, FALSE, FALSE, kScnPaletteBottom, 0},
        {QelPaletteNav::ScrollUp, TRUE, TRUE, TRUE, FALSE, kScnPaletteTop, 3},
        {QelPaletteNav::ScrollDown, FALSE, FALSE, FALSE, TRUE, kScnPaletteMiddle, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "index " << c.nIndex << " disabled " << c.bDisabled << " pressed "
                                          << c.bPressed << " hot " << c.bHot << " focused " << c.bFocused);
        CQelPRibbonPaletteIcon icon(NULL, c.nIndex);
        icon.SetDisabled(c.bDisabled);
        icon.SetPressed(c.bPressed);
        icon.SetHighlighted(c.bHot);
        icon.SetFocusedFlag(c.bFocused);
        icon.SetRect(CRect(0, 0, 12, 20));
        DibCanvas canvas(12, 20, kScnSentinel);
        m_pLook->OnDrawRibbonPaletteIcon(&canvas.cdc(), &icon);
        EXPECT_EQ(c.nRow, ScenicRowOf(c.nImage, canvas.Pixel(6, 10)));
    }
}

// A recent file: the small button image over the whole item when its
// command part is hot or it has the focus, over the menu part only when
// that part alone is hot; nothing otherwise. The out flag is set.
TEST_F(ScenicRows, RecentFileButtonsTakeTheSmallButtonImage) {
    struct Case {
        const char* pszName;
        BOOL bHot, bMenuHot, bFocused;
        int nCommandRow, nMenuRow;  // -1: nothing
    };
    const Case cases[] = {{"idle", FALSE, FALSE, FALSE, -1, -1},
                          {"command part hot", TRUE, FALSE, FALSE, 0, 0},
                          {"focused", FALSE, FALSE, TRUE, 0, 0},
                          {"menu part hot", TRUE, TRUE, FALSE, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ScnPartsButton button;
        button.SetRect(CRect(0, 0, 40, 20));
        button.SetParts(CRect(0, 0, 30, 20), CRect(30, 0, 40, 20));
        button.SetHighlighted(c.bHot);
        button.SetMenuHot(c.bMenuHot);
        button.SetFocusedFlag(c.bFocused);
        DibCanvas canvas(40, 20, kScnSentinel);
        int nState = 0;
        EXPECT_EQ(QelNoColor, m_pLook->OnFillRibbonRecentFileButton(&canvas.cdc(), &button, nState));
        EXPECT_EQ(1, nState);
        EXPECT_EQ(c.nCommandRow, ScenicRowOf(kScnButtonSmall, canvas.Pixel(10, 10)));
        EXPECT_EQ(c.nMenuRow, ScenicRowOf(kScnButtonSmall, canvas.Pixel(35, 10)));
    }
    // Its border: nothing.
    ScnPartsButton button;
    button.SetRect(CRect(0, 0, 40, 20));
    button.SetHighlighted(TRUE);
    DibCanvas canvas(40, 20, kScnSentinel);
    m_pLook->OnDrawRibbonRecentFileButtonBorder(&canvas.cdc(), &button);
    EXPECT_EQ(40 * 20, canvas.Count(kScnSentinel));
}

// The quick access toolbar below the ribbon takes "PANEL"/"QAT"; on top of
// the ribbon, with the caption icon or as another group: nothing. It asks
// for no text colour (-1).
TEST_F(ScenicRows, QuickAccessToolbarFillBelowTheRibbonOnly) {
    CQelPRibbonBar bar;
    CQelPRibbonQuickAccessToolbar qat;
    qat.SetParentRibbonBar(&bar);
    CQelPRibbonButtonsGroup group;
    group.SetParentRibbonBar(&bar);

    DibCanvas canvas(30, 20, kScnSentinel);
    EXPECT_EQ(QelNoColor, m_pLook->OnDrawRibbonButtonsGroup(&canvas.cdc(), &qat, CRect(0, 0, 30, 20)));
    EXPECT_EQ(0, ScenicRowOf(kScnPanelQAT, canvas.Pixel(15, 10)));

    canvas.Fill(kScnSentinel);
    EXPECT_EQ(QelNoColor, m_pLook->OnDrawRibbonButtonsGroup(&canvas.cdc(), &group, CRect(0, 0, 30, 20)));
    EXPECT_EQ(30 * 20, canvas.Count(kScnSentinel)) << "a group that is not the toolbar";

    // On top of the ribbon: in the caption the bar draws.
    bar.SetReplaceFrameCaption(TRUE);
    bar.SetQuickAccessToolbarOnTop(TRUE);
    canvas.Fill(kScnSentinel);
    m_pLook->OnDrawRibbonButtonsGroup(&canvas.cdc(), &qat, CRect(0, 0, 30, 20));
    EXPECT_EQ(30 * 20, canvas.Count(kScnSentinel)) << "the toolbar above the ribbon";
}

// An element's text takes the buttons' colours, a copy in the quick access
// toolbar too; the quick access toolbar's own text colours (which stand on
// the caption) are the category tabs'.
TEST_F(ScenicRows, ElementTextsAreTheButtonsAndQuickAccessTextsTheTabs) {
    CQelPRibbonButton button(1, _T("Save"));
    for (BOOL bQuickAccess : {FALSE, TRUE}) {
        SCOPED_TRACE(bQuickAccess);
        button.SetQuickAccessMode(bQuickAccess);
        EXPECT_EQ(kScnButtonText, m_pLook->GetRibbonElementTextColor(&button, FALSE));
        EXPECT_EQ(kScnButtonTextDisabled, m_pLook->GetRibbonElementTextColor(&button, TRUE));
    }
    EXPECT_EQ(kScnTabText, m_pLook->GetRibbonQuickAccessToolbarTextColor(FALSE));
    EXPECT_EQ(kScnTabTextDisabled, m_pLook->GetRibbonQuickAccessToolbarTextColor(TRUE));
}

// The ribbon popups' borders and their widths by the kind of bar: the
// quick access toolbar's overflow, a floaty, another panel's popup (each
// its own border), a gallery's popup in menu mode (none, 0 wide), a bar in
// menu mode and a minimized ribbon's category (the menus' border, as wide
// as the popup menus' border).
TEST_F(ScenicRows, RibbonPopupBordersByKind) {
    struct Case {
        const char* pszName;
        BOOL bMenuBar, bFloaty, bMenuMode;
        int nImage, nSide;
    };
    const Case cases[] = {{"panel", FALSE, FALSE, FALSE, kScnBorderPanel, 4},
                          {"floaty", FALSE, TRUE, FALSE, kScnBorderFloaty, 3},
                          {"quick access overflow", TRUE, FALSE, FALSE, kScnBorderQAT, 2},
                          {"menu mode", FALSE, FALSE, TRUE, kScnMenuBorder, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CQelPRibbonElementArray elements;
        CQelPRibbonPanelMenu menu(NULL, elements, TRUE);
        CQelPRibbonPanelMenuBar* pBar = menu.GetPanelMenuBar();
        pBar->SetMenuBarMode(c.bMenuBar);
        pBar->SetMiniToolbar(c.bFloaty);
        pBar->SetMenuMode(c.bMenuMode);
        const int nExpected = c.nSide >= 0 ? c.nSide : m_pLook->GetPopupMenuBorderSize();
        EXPECT_EQ(nExpected, m_pLook->GetRibbonPanelMenuBorderSize(&menu));

        DibCanvas canvas(30, 30, kScnSentinel);
        m_pLook->OnDrawMenuBorder(&canvas.cdc(), &menu, CRect(0, 0, 30, 30));
        EXPECT_EQ(0, ScenicRowOf(c.nImage, canvas.Pixel(0, 15))) << "the left side";
        EXPECT_EQ(0, ScenicRowOf(c.nImage, canvas.Pixel(15, 29))) << "the bottom side";
        EXPECT_EQ(kScnSentinel, canvas.Pixel(15, 15)) << "a frame only";
    }

    // A minimized ribbon's category shown whole: the menus' border.
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pCategory = bar.AddCategory(_T("Home"));
    CQelPRibbonPanelMenu categoryMenu(pCategory, CSize(200, 100));
    EXPECT_EQ(m_pLook->GetPopupMenuBorderSize(), m_pLook->GetRibbonPanelMenuBorderSize(&categoryMenu));
    DibCanvas canvas(30, 30, kScnSentinel);
    m_pLook->OnDrawMenuBorder(&canvas.cdc(), &categoryMenu, CRect(0, 0, 30, 30));
    EXPECT_EQ(0, ScenicRowOf(kScnMenuBorder, canvas.Pixel(0, 15)));

    // A gallery's popup (in menu mode): no border, none drawn; with a
    // resize bar, the application menu's back, five pixels wide.
    CQelPRibbonPaletteButton gallery(2, _T("Styles"));
    CQelPRibbonPanelMenu galleryMenu(&gallery);
    ASSERT_TRUE(galleryMenu.GetPanelMenuBar()->IsMenuMode());
    EXPECT_EQ(0, m_pLook->GetRibbonPanelMenuBorderSize(&galleryMenu));
    canvas.Fill(kScnSentinel);
    m_pLook->OnDrawMenuBorder(&canvas.cdc(), &galleryMenu, CRect(0, 0, 30, 30));
    EXPECT_EQ(30 * 30, canvas.Count(kScnSentinel));

    gallery.EnableMenuResize(TRUE);
    CQelPRibbonPanelMenu resizableMenu(&gallery);
    EXPECT_EQ(5, m_pLook->GetRibbonPanelMenuBorderSize(&resizableMenu));
    canvas.Fill(kScnSentinel);
    m_pLook->OnDrawMenuBorder(&canvas.cdc(), &resizableMenu, CRect(0, 0, 30, 30));
    EXPECT_EQ(0, ScenicRowOf(kScnMainBack, canvas.Pixel(0, 15)));
    EXPECT_EQ(0, ScenicRowOf(kScnMainBack, canvas.Pixel(4, 15))) << "five pixels wide";
    EXPECT_EQ(kScnSentinel, canvas.Pixel(15, 15));
}

// A menu that is no ribbon popup, and the drawing without a menu: the
// menus' border frame.
TEST_F(ScenicRows, ContextMenusTakeTheMenuBorder) {
    CQelPPopupMenu menu;
    for (CQelPPopupMenu* pMenu : {&menu, static_cast<CQelPPopupMenu*>(NULL)}) {
        SCOPED_TRACE(pMenu != NULL ? "a context menu" : "no menu");
        DibCanvas canvas(20, 20, kScnSentinel);
        m_pLook->OnDrawMenuBorder(&canvas.cdc(), pMenu, CRect(0, 0, 20, 20));
        EXPECT_EQ(0, ScenicRowOf(kScnMenuBorder, canvas.Pixel(0, 10)));
        EXPECT_EQ(0, ScenicRowOf(kScnMenuBorder, canvas.Pixel(19, 10)));
        EXPECT_EQ(kScnSentinel, canvas.Pixel(1, 10)) << "one pixel wide";
    }
}

// The image border of a checked menu item is its button border: the item
// back, one pixel taller, image 1 when disabled; outside the style the
// Windows-theme look draws it.
TEST_F(ScenicRows, MenuImageBorderOfACheckedItemIsTheItemBack) {
    CQelPPopupMenuBar bar;
    for (BOOL bDisabled : {FALSE, TRUE}) {
        SCOPED_TRACE(bDisabled ? "disabled" : "enabled");
        ScnPopupMenuItem item(&bar);
        item.m_nStyle = TBBS_CHECKED | (bDisabled ? TBBS_DISABLED : 0);
        DibCanvas canvas(20, 20, kScnSentinel);
        m_pLook->OnDrawMenuImageRectBorder(&canvas.cdc(), &item, CRect(2, 2, 18, 16),
                                           CQelPVisualManager::ButtonsIsRegular);
        EXPECT_EQ(bDisabled ? 1 : 0, ScenicRowOf(kScnItemBack, canvas.Pixel(10, 8)));
        EXPECT_EQ(bDisabled ? 1 : 0, ScenicRowOf(kScnItemBack, canvas.Pixel(10, 16))) << "one pixel taller";
        EXPECT_EQ(kScnSentinel, canvas.Pixel(10, 17));
    }
    g_QelGlobalData.nBitsPerPixel = 8;
    ScnPopupMenuItem item(&bar);
    item.m_nStyle = TBBS_CHECKED;
    DibCanvas canvas(20, 20, kScnSentinel);
    m_pLook->OnDrawMenuImageRectBorder(&canvas.cdc(), &item, CRect(2, 2, 18, 16), CQelPVisualManager::ButtonsIsRegular);
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 20; x++) ASSERT_EQ(-1, ScenicRowOf(kScnItemBack, canvas.Pixel(x, y)));
}

// The combo boxes the library draws take the drop button image, grown by
// one pixel at the top, right and bottom: 3 disabled, 2 dropped, 1 hot,
// else 0. Other combos draw as the Windows-theme look.
TEST_F(ScenicRows, ComboDropButtonOfTheLibrarysComboBoxes) {
    struct Case {
        BOOL bDisabled, bDropped, bHot;
        int nRow;
    };
    const Case cases[] = {
        {FALSE, FALSE, FALSE, 0}, {FALSE, FALSE, TRUE, 1}, {FALSE, TRUE, TRUE, 2}, {TRUE, TRUE, TRUE, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "disabled " << c.bDisabled << " dropped " << c.bDropped << " hot " << c.bHot);
        CQelPToolbarComboBoxButton combo;
        combo.m_bIsInDialog = TRUE;
        DibCanvas canvas(30, 30, kScnSentinel);
        const CRect rect(5, 5, 25, 25);
        m_pLook->OnDrawComboDropButton(&canvas.cdc(), rect, c.bDisabled, c.bDropped, c.bHot, &combo);
        EXPECT_EQ(c.nRow, ScenicRowOf(kScnComboButton, canvas.Pixel(6, 4))) << "one pixel above";
        EXPECT_EQ(c.nRow, ScenicRowOf(kScnComboButton, canvas.Pixel(25, 25))) << "one pixel right and below";
        EXPECT_EQ(kScnSentinel, canvas.Pixel(4, 15)) << "not grown at the left";
    }
    CQelPToolbarComboBoxButton toolbarCombo;
    DibCanvas canvas(30, 30, kScnSentinel);
    m_pLook->OnDrawComboDropButton(&canvas.cdc(), CRect(5, 5, 25, 25), FALSE, FALSE, FALSE, &toolbarCombo);
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 30; x++) ASSERT_EQ(-1, ScenicRowOf(kScnComboButton, canvas.Pixel(x, y)));
}

// The calculator's display: a gradient from the edit "Highlighted" colour
// (at the bottom, where the fill starts) to "Normal" (at the top), framed
// in "BorderNormal"; the calculator draws its text after it.
TEST_F(ScenicRows, CalculatorDisplayGradientAndBorder) {
    DibCanvas canvas(40, 40, kScnSentinel);
    EXPECT_TRUE(m_pLook->OnDrawCalculatorDisplay(&canvas.cdc(), CRect(0, 0, 40, 40), NULL));
    EXPECT_EQ(kScnEditBorder, canvas.Pixel(0, 20));
    EXPECT_EQ(kScnEditBorder, canvas.Pixel(39, 20));
    EXPECT_EQ(kScnEditBorder, canvas.Pixel(20, 0));
    EXPECT_TRUE(ScnNear(kScnEditNormal, canvas.Pixel(20, 1), 6)) << std::hex << canvas.Pixel(20, 1);
    EXPECT_TRUE(ScnNear(kScnEditHighlighted, canvas.Pixel(20, 38), 6)) << std::hex << canvas.Pixel(20, 38);
}

// Coloured tabs: a gradient between the tab's colour c and c at 120 per
// cent, c at the tab row's side (the bottom of a top row); the active tab
// whose colour is the window colour takes the window brush. A tab without
// a colour is the XP look's (an inactive tab: nothing).
TEST_F(ScenicRows, ColouredTabAreas) {
    const COLORREF c = RGB(100, 50, 20);
    const COLORREF cLight = CQelPDrawManager::ScaleColorPercent(c, 120);
    ASSERT_EQ(RGB(120, 60, 24), cLight);
    for (int location : {(int)CQelPBaseTabWnd::LOCATION_TOP, (int)CQelPBaseTabWnd::LOCATION_BOTTOM}) {
        SCOPED_TRACE(location == CQelPBaseTabWnd::LOCATION_TOP ? "top" : "bottom");
        ScnTabHost host(CQelPTabWnd::STYLE_3D, location);
        host.tab.SetTabBkColor(1, c);
        DibCanvas canvas(20, 40, kScnSentinel);
        m_pLook->OnFillTabArea(&canvas.cdc(), CRect(0, 0, 20, 40), NULL, 1, FALSE, &host.tab);
        const bool bTop = location == CQelPBaseTabWnd::LOCATION_TOP;
        EXPECT_TRUE(ScnNear(bTop ? cLight : c, canvas.Pixel(10, 0), 3)) << std::hex << canvas.Pixel(10, 0);
        EXPECT_TRUE(ScnNear(bTop ? c : cLight, canvas.Pixel(10, 39), 3)) << std::hex << canvas.Pixel(10, 39);

        canvas.Fill(kScnSentinel);
        m_pLook->OnFillTabArea(&canvas.cdc(), CRect(0, 0, 20, 40), NULL, 2, FALSE, &host.tab);
        EXPECT_EQ(20 * 40, canvas.Count(kScnSentinel)) << "an inactive tab without a colour";
    }
    ScnTabHost host(CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_TOP);
    host.tab.SetTabBkColor(0, g_QelGlobalData.clrWindow);
    DibCanvas canvas(20, 40, kScnSentinel);
    m_pLook->OnFillTabArea(&canvas.cdc(), CRect(0, 0, 20, 40), NULL, 0, TRUE, &host.tab);
    EXPECT_EQ(20 * 40, canvas.Count(g_QelGlobalData.clrWindow));
}

// The tab frame's face: clrThemeFace and the skin's face brush (made after
// "GLOBALS" without the WINDOW class) for a 3-D tab window; a flat one
// keeps the base values.
TEST_F(ScenicRows, TabFrameFaceOfThreeDimensionalTabs) {
    ASSERT_TRUE(m_pLook->HasFaceBrush());
    EXPECT_EQ(kScnBarFace, g_QelGlobalData.clrThemeFace);
    for (int nStyle : {(int)CQelPTabWnd::STYLE_3D, (int)CQelPTabWnd::STYLE_FLAT}) {
        SCOPED_TRACE(nStyle == CQelPTabWnd::STYLE_3D ? "3-D" : "flat");
        ScnTabHost host(nStyle, CQelPBaseTabWnd::LOCATION_TOP);
        COLORREF clrDark = 0, clrBlack = 0, clrHighlight = 0, clrFace = 0, clrDarkShadow = 0, clrLight = 0;
        CBrush *pbrFace = NULL, *pbrBlack = NULL;
        m_pLook->GetTabFrameColors(&host.tab, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow, clrLight,
                                   pbrFace, pbrBlack);
        ASSERT_NE(nullptr, pbrFace);
        LOGBRUSH lb = {};
        ::GetObject((HBRUSH)pbrFace->GetSafeHandle(), sizeof(lb), &lb);
        if (nStyle == CQelPTabWnd::STYLE_3D) {
            EXPECT_EQ(kScnBarFace, clrFace);
            EXPECT_EQ(&m_pLook->m_brFace, pbrFace);
            EXPECT_EQ(kScnBarFace, lb.lbColor);
        } else {
            EXPECT_NE(&m_pLook->m_brFace, pbrFace) << "not the skin's brush";
        }
    }
}

// The outlook bar's pane caption: a gradient from the bars' dark gradient
// colour (at the bottom) to white, its text clrThemeText; the page buttons
// answer clrThemeText on a capable display, whatever their state.
TEST_F(ScenicRows, OutlookPaneCaptionAndPageButtons) {
    DibCanvas canvas(20, 40, kScnSentinel);
    COLORREF clrText = kScnSentinel;
    m_pLook->OnFillOutlookCaption(&canvas.cdc(), CRect(0, 0, 20, 40), clrText);
    EXPECT_EQ(kScnBarText, clrText);
    EXPECT_TRUE(ScnNear(RGB(255, 255, 255), canvas.Pixel(10, 0), 4)) << std::hex << canvas.Pixel(10, 0);
    EXPECT_TRUE(ScnNear(kScnGradientDark, canvas.Pixel(10, 39), 4)) << std::hex << canvas.Pixel(10, 39);

    for (BOOL bHot : {FALSE, TRUE})
        for (BOOL bPressed : {FALSE, TRUE}) {
            DibCanvas button(20, 20, kScnSentinel);
            EXPECT_EQ(kScnBarText,
                      m_pLook->OnDrawOutlookCaptionButton(&button.cdc(), CRect(0, 0, 20, 20), bHot, bPressed, TRUE));
        }
}

// The property list's group text without the TOOLBAR class: clrThemeText
// for a list with either look flag, else clrBtnShadow.
TEST_F(ScenicRows, PropertyListGroupText) {
    QelPropertyList plain, styled, barColors;
    styled.bVisualManagerStyle = TRUE;
    barColors.bControlBarColors = TRUE;
    EXPECT_EQ(kScnBarText, m_pLook->GetPropListGroupTextColor(&styled));
    EXPECT_EQ(kScnBarText, m_pLook->GetPropListGroupTextColor(&barColors));
    EXPECT_EQ(g_QelGlobalData.clrBtnShadow, m_pLook->GetPropListGroupTextColor(&plain));
}

// The light background: "BarLight" while the style is active, none on an
// 8-bit display. A control's light area is the button face either way (not
// the base look's theme light).
TEST_F(ScenicRows, LightBackgroundColour) {
    EXPECT_EQ(kScnBarLight, m_pLook->GetLightBackgroundColor());
    for (int nBits : {32, 8}) {
        SCOPED_TRACE(nBits);
        g_QelGlobalData.nBitsPerPixel = nBits;
        g_QelGlobalData.clrThemeLight = RGB(1, 100, 1);
        DibCanvas canvas(10, 10, RGB(1, 2, 3));
        m_pLook->OnFillControlArea(&canvas.cdc(), NULL, CRect(0, 0, 10, 10));
        EXPECT_EQ(100, canvas.Count(g_QelGlobalData.clrBtnFace));
    }
    EXPECT_EQ(QelNoColor, m_pLook->GetLightBackgroundColor());
}

// The Windows 8 style on Windows 7 fills a rebar with 0xF6F6F6; on
// Windows 8 the theme manager's fill (the theme face without REBAR).
TEST(ScenicRebar, Windows8StyleBeforeWindows8FillsTheRebarFlat) {
    ScenicScope scope;
    DisplayRecordScope display;
    FakeThemeData fake({});
    display.SetWindows(DisplayRecordScope::Windows::Win7);
    CFixtureScenic* pLook = InstallFixtureScenic(L"ROWS", 2);
    ASSERT_NE(nullptr, pLook);
    DibCanvas canvas(20, 20, kScnSentinel);
    pLook->FillThemedBarBackground(&canvas.cdc(), NULL, CRect(0, 0, 20, 20));
    EXPECT_EQ(20 * 20, canvas.Count(RGB(0xF6, 0xF6, 0xF6)));

    g_QelGlobalData.bIsWin8Plus = TRUE;
    canvas.Fill(kScnSentinel);
    pLook->FillThemedBarBackground(&canvas.cdc(), NULL, CRect(0, 0, 20, 20));
    EXPECT_EQ(20 * 20, canvas.Count(g_QelGlobalData.clrThemeFace));
    EXPECT_EQ(0, canvas.Count(RGB(0xF6, 0xF6, 0xF6)));
}
