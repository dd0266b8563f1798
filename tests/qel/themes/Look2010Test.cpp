// The Office 2010 look: its style selection and descriptions (the authored
// styles of resources/qelstyles, prefixes Q10B_, Q10S_, Q10K_), the version
// and type it reads, what releasing and destroying keep, the main-button
// tint, and its drawing from the FIX_TEN fixture: the backstage separator
// (TN_RB_BS_SEP_H, a 4 x 1 tile whose right half is bluer), backstage push
// buttons (TN_RB_BS_BTN_PUSH, seven frames), backstage buttons
// (TN_RB_BS_BTN_NORMAL, three frames), buttons of buttons groups
// (TN_RB_BTN_GRP_S, five frames) and the context caption text.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "CQelPButton.h"
#include "CQelPRibbonBackstageView.h"
#include "CQelPRibbonBackstageViewPanel.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPTagManager.h"
#include "CQelPVisualManager.h"
#include "CQelPVisualManager2010.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelCalendarColors.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "TestRibbonBar.h"
#include "TestWindow.h"
#include "ThemeSweep.h"

namespace {

const int kSeparatorTile = 86;    // one row, right half bluer by 8
const int kBackstagePush = 87;    // seven frames of two rows
const int kGroupSingle = 88;      // five frames of two rows
const int kBackstageButton = 89;  // three frames of two rows
const COLORREF kSentinel2010 = RGB(1, 2, 3);
const COLORREF kMenuSeparator2010 = RGB(190, 0, 0);

// The 2010 look reading a fixture as its colour set-up reads a style: after
// the style reset and the 2003 look's set-up, style type 30 unless the
// description gives one.
class CFixtureLook2010 : public CQelPVisualManager2010 {
public:
    BOOL ReadFixture(LPCTSTR lpszName) {
        ResetStyle();
        CQelPVisualManager2003::OnUpdateSystemColors();
        return LoadStyle(lpszName, 30);
    }
    CQelPControlRenderer& TintedMainButton() {
        return GetTintedRenderer(m_ctrlRibbonBtnMain, m_ctrlRibbonBtnMainTinted);
    }
    // The glass text drawing, recorded instead of drawn.
    struct GlassText {
        CString strText;
        CRect rect;
        UINT uiFormat;
        int nGlowSize;
        COLORREF clrText;
    };
    std::vector<GlassText> m_glassTexts;
    BOOL DrawTextOnGlass(CDC* /*pDC*/, CString strText, CRect rect, UINT uiFormat, int nGlowSize,
                         COLORREF clrText) override {
        m_glassTexts.push_back({strText, rect, uiFormat, nGlowSize, clrText});
        return TRUE;
    }
};

// Puts the active look class and both style selections back as they were.
struct Look2010Scope {
    CRuntimeClass* pClass = g_pVisualManagerClass;
    ~Look2010Scope() {
        CQelPVisualManager2010::ReleaseStyleResources();
        CQelPVisualManager::SetDefaultManager(pClass);
        g_QelGlobalData.RefreshSystemColors();
    }
};

CQelPVisualManager2010* ActiveLook2010() {
    return DYNAMIC_DOWNCAST(CQelPVisualManager2010, CQelPVisualManager::GetInstance());
}

// A ribbon button whose state a test sets as its mouse handling would.
class RibbonButton2010 : public CQelPRibbonButton {
public:
    RibbonButton2010() : CQelPRibbonButton(1, _T("Button")) {}
    // The button's answer to whether it keeps its checked look inside panel
    // menus (its extra flag).
    void SetKeepsCheckedInMenus(BOOL bKeeps) { m_bExtraFlag = bKeeps; }
};

// A library push button whose hot and pushed states a test sets.
class BackstagePushButton2010 : public CQelPButton {
public:
    void SetStates(BOOL bHot, BOOL bPushed) {
        m_bHighlighted = bHot;
        m_bPushed = bPushed;
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// Styles

TEST(Look2010Style, ResourceNamesByStyle) {
    EXPECT_EQ(CString(L"BLUE_IDX_Qel_OFFICE2010_STYLE"), CQelPVisualManager2010::GetStyleResourceName(0));
    EXPECT_EQ(CString(L"SILVER_IDX_Qel_OFFICE2010_STYLE"), CQelPVisualManager2010::GetStyleResourceName(1));
    EXPECT_EQ(CString(L"BLACK_IDX_Qel_OFFICE2010_STYLE"), CQelPVisualManager2010::GetStyleResourceName(2));
    EXPECT_EQ(CString(L"IDX_Qel_OFFICE2010_STYLE"), CQelPVisualManager2010::GetStyleResourceName(3));
}

// With no style ever chosen the 2010 look loads the silver style; its
// descriptions give no type, so the type is 30.
TEST(Look2010Style, NoStyleChosenLoadsSilverOfType30) {
    Look2010Scope scope;
    CQelPVisualManager2010::ReleaseStyleResources();
    ASSERT_EQ(1, CQelPVisualManager2010::GetStyle());
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2010));
    CQelPVisualManager2010* pLook = ActiveLook2010();
    ASSERT_NE(nullptr, pLook);
    EXPECT_TRUE(pLook->IsBitmapLookActive());
    EXPECT_EQ(CString(L"Q10S_"), CQelPVisualManager2007::GetStylePrefix());
    EXPECT_EQ(30, pLook->GetStyleType());
    EXPECT_EQ(13, pLook->GetRibbonQuickAccessToolbarOffset());
    EXPECT_FALSE(pLook->IsBlackStyle());
}

// Each style loads its own description; the black one (2) is the black
// style; a style without a description (3) is refused and the style kept.
TEST(Look2010Style, EachStyleLoadsItsDescription) {
    Look2010Scope scope;
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2010));
    ASSERT_NE(nullptr, ActiveLook2010());
    const struct {
        int nStyle;
        const wchar_t* pszPrefix;
        BOOL bBlack;
    } cases[] = {{0, L"Q10B_", FALSE}, {2, L"Q10K_", TRUE}, {1, L"Q10S_", FALSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nStyle);
        EXPECT_TRUE(CQelPVisualManager2010::SetStyle(c.nStyle));
        EXPECT_EQ(c.nStyle, CQelPVisualManager2010::GetStyle());
        EXPECT_EQ(CString(c.pszPrefix), CQelPVisualManager2007::GetStylePrefix());
        EXPECT_EQ(c.bBlack, ActiveLook2010()->IsBlackStyle());
        EXPECT_TRUE(ActiveLook2010()->IsBitmapLookActive());
    }
    EXPECT_FALSE(CQelPVisualManager2010::SetStyle(3));
    EXPECT_EQ(1, CQelPVisualManager2010::GetStyle());
    EXPECT_EQ(CString(L"Q10S_"), CQelPVisualManager2007::GetStylePrefix());
}

// Releasing the style resources sets the 2010 style to 1 and the 2007 style
// to 0; destroying a manager keeps both.
TEST(Look2010Style, ReleaseResetsDestructionKeeps) {
    Look2010Scope scope;
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    CQelPVisualManager2010::SetStyle(2);
    CQelPVisualManager2007::SetStyle(3);
    { CQelPVisualManager2010 look; }
    EXPECT_EQ(2, CQelPVisualManager2010::GetStyle());
    EXPECT_EQ(3, CQelPVisualManager2007::GetStyle());
    CQelPVisualManager2010::ReleaseStyleResources();
    EXPECT_EQ(1, CQelPVisualManager2010::GetStyle());
    EXPECT_EQ(0, CQelPVisualManager2007::GetStyle());
}

// The 2010 look is a look class the theme switch finds by name.
TEST(Look2010Style, IsALookClassCreatedByClass) {
    CRuntimeClass* pClass = RUNTIME_CLASS(CQelPVisualManager2010);
    EXPECT_TRUE(pClass->IsDerivedFrom(RUNTIME_CLASS(CQelPVisualManager2007)));
    CObject* pObject = pClass->CreateObject();
    ASSERT_NE(nullptr, pObject);
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CQelPVisualManager2010)));
    delete pObject;
}

// The ribbon bar and the ribbon status bar, printed over the fill colour in
// each 2010 style, keep none of it: the look fills them with the backstage
// panel back, whose rounded corners are transparent, and the bar face shows
// there.
TEST(Look2010Style, RibbonBarsPrintEveryPixel) {
    Look2010Scope scope;
    RibbonFrame frame;
    ASSERT_TRUE(frame.IsMade());
    CRect rectClient;
    frame.frame()->GetClientRect(&rectClient);
    CQelPRibbonStatusBar statusBar;
    ASSERT_TRUE(statusBar.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_CHILD | WS_VISIBLE, 0, rectClient.bottom - 22,
                                   300, 22, frame.frame()->GetSafeHwnd(), (HMENU)(UINT_PTR)0xE801));
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2010));
    for (int nStyle : {0, 1, 2}) {
        ASSERT_TRUE(CQelPVisualManager2010::SetStyle(nStyle));
        ASSERT_TRUE(ActiveLook2010()->IsBitmapLookActive());
        for (CWnd* pBar : {(CWnd*)&frame.bar(), (CWnd*)&statusBar}) {
            SCOPED_TRACE(::testing::Message()
                         << "style " << nStyle << (pBar == &statusBar ? " status bar" : " ribbon"));
            CRect rect;
            pBar->GetWindowRect(rect);
            DibCanvas canvas(rect.Width(), rect.Height(), kSentinel2010);
            pBar->SendMessage(WM_PRINT, (WPARAM)canvas.dc(), PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
            ::GdiFlush();
            const int w = rect.Width(), h = rect.Height();
            for (const POINT& pt : {POINT{0, 0}, POINT{1, 0}, POINT{0, 1}, POINT{w - 1, 0}, POINT{0, h - 1},
                                    POINT{w - 1, h - 1}, POINT{w - 2, h - 1}, POINT{w / 2, h / 2}})
                EXPECT_NE(kSentinel2010, canvas.Pixel(pt.x, pt.y)) << "at " << pt.x << ", " << pt.y;
            int nKept = 0;
            for (int y = 0; y < h; y++)
                for (int x = 0; x < w; x++) nKept += canvas.Pixel(x, y) == kSentinel2010 ? 1 : 0;
            EXPECT_EQ(0, nKept);
        }
    }
    statusBar.DestroyWindow();
}

class Look2010Reader : public Style2007Test {};

// "TYPE" 2 reads as 20, none leaves 30; a 2007 description is refused and
// the look draws as the 2003 look.
TEST_F(Look2010Reader, VersionAndType) {
    CFixtureLook2010 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_TENTYPE2"));
    EXPECT_EQ(20, look.GetStyleType());
    ASSERT_TRUE(look.ReadFixture(L"FIX_TEN"));
    EXPECT_EQ(30, look.GetStyleType());
    EXPECT_FALSE(look.ReadFixture(L"FIX_NOTYPE"));  // "NUMBER" 2007
    EXPECT_FALSE(look.IsBitmapLookActive());
    DibCanvas own(20, 20, kSentinel2010), inherited(20, 20, kSentinel2010);
    COLORREF clrOwn = look.OnDrawMenuLabel(&own.cdc(), CRect(0, 0, 20, 20));
    COLORREF clrInherited = look.CQelPVisualManagerXP::OnDrawMenuLabel(&inherited.cdc(), CRect(0, 0, 20, 20));
    EXPECT_EQ(clrInherited, clrOwn);
    EXPECT_TRUE(own.SameColors(inherited));
}

// ---------------------------------------------------------------------------
// Drawing

class Look2010Drawing : public FixtureStyle2007Test<CFixtureLook2010> {
protected:
    Look2010Drawing() : FixtureStyle2007Test(L"FIX_TEN") {}
};

// The separator fills its rectangle in the menu's second separator colour
// and tiles the image along the row one above its middle; the part after
// the last whole tile shows the tile's left part, clipped to the rectangle.
TEST_F(Look2010Drawing, BackstageSeparatorTilesAndClipsTheRemainder) {
    const COLORREF clrLeft = FixtureRow(kSeparatorTile, 0);
    const COLORREF clrRight = RGB(GetRValue(clrLeft), GetGValue(clrLeft), GetBValue(clrLeft) + 8);
    struct Case {
        int cx;
        COLORREF clrs[8];  // the band's pixels 0..7
    } const cases[] = {
        {3, {clrLeft, clrLeft, clrRight, kSentinel2010, kSentinel2010, kSentinel2010, kSentinel2010, kSentinel2010}},
        {6, {clrLeft, clrLeft, clrRight, clrRight, clrLeft, clrLeft, kSentinel2010, kSentinel2010}},
        {8, {clrLeft, clrLeft, clrRight, clrRight, clrLeft, clrLeft, clrRight, clrRight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cx);
        DibCanvas canvas(10, 6, kSentinel2010);
        m_look.DrawBackstageSeparator(&canvas.cdc(), CRect(0, 0, c.cx, 6), TRUE);
        for (int x = 0; x < 8; x++) EXPECT_EQ(c.clrs[x], canvas.Pixel(x, 2)) << x;  // 0 + 6 / 2 - 1
        for (int x = 0; x < c.cx; x++) {
            EXPECT_EQ(kMenuSeparator2010, canvas.Pixel(x, 0));
            EXPECT_EQ(kMenuSeparator2010, canvas.Pixel(x, 5));
        }
        EXPECT_EQ(kSentinel2010, canvas.Pixel(c.cx, 0));
    }
}

// An upright separator is the 2007 look's: the menu separator lines, no
// tile.
TEST_F(Look2010Drawing, UprightBackstageSeparatorIsThe2007Lines) {
    DibCanvas canvas(8, 8, kSentinel2010);
    m_look.DrawBackstageSeparator(&canvas.cdc(), CRect(0, 0, 8, 8), FALSE);
    EXPECT_EQ(8, canvas.Count(kMenuSeparator2010));
    EXPECT_EQ(-1, FixtureRowOf(kSeparatorTile, canvas.Pixel(3, 4)));
}

// The backstage view's separators: laid out upright (the separator across
// the view) the backstage tile, laid out across the 2007 look's lines; not
// the ribbon's panel separator.
TEST_F(Look2010Drawing, BackstageViewSeparatorsAreTheBackstageSeparator) {
    CQelPRibbonBackstageViewPanel panel;
    CQelPRibbonBackstageView view(NULL, &panel);
    for (BOOL bHorizontal : {FALSE, TRUE}) {
        SCOPED_TRACE(bHorizontal);
        DibCanvas canvas(8, 8, kSentinel2010), expected(8, 8, kSentinel2010);
        m_look.OnDrawSeparator(&canvas.cdc(), &view, CRect(0, 0, 8, 8), bHorizontal);
        m_look.DrawBackstageSeparator(&expected.cdc(), CRect(0, 0, 8, 8), !bHorizontal);
        EXPECT_TRUE(canvas.SameColors(expected));
        EXPECT_EQ(bHorizontal ? -1 : 0, FixtureRowOf(kSeparatorTile, canvas.Pixel(0, 3)));
    }
}

// A tile 0 pixels wide draws the fill only (and returns).
TEST(Look2010ZeroTile, BackstageSeparatorOfAZeroWideTileDrawsTheFillOnly) {
    CQelPVisualManager::GetInstance();
    CQelPVisualManager2007::ReleaseStyleResources();
    CFixtureLook2010 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_TENZERO"));
    DibCanvas canvas(10, 6, kSentinel2010);
    look.DrawBackstageSeparator(&canvas.cdc(), CRect(0, 0, 10, 6), TRUE);
    EXPECT_EQ(60, canvas.Count(kMenuSeparator2010));
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}

// A push button in backstage mode: image 6 when disabled whatever else
// holds, else the push button table; its text colour the toolbar's
// disabled or highlighted one. Outside backstage mode the 2007 button.
TEST_F(Look2010Drawing, BackstagePushButtonImages) {
    PopupHost host(0, 0, 200, 100);
    BackstagePushButton2010 button;
    ASSERT_TRUE(button.Create(_T("OK"), WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, CRect(10, 10, 90, 40), &host, IDOK));
    button.m_bBackstageMode = TRUE;
    ::SetFocus(host.GetSafeHwnd());
    const struct {
        const char* pszName;
        BOOL bHot, bPushed, bEnabled;
        int nImage;
        COLORREF clrText;
    } cases[] = {
        {"idle default", FALSE, FALSE, TRUE, 5, QelNoColor},
        {"hot default", TRUE, FALSE, TRUE, 1, RGB(192, 0, 0)},
        {"pressed hot", TRUE, TRUE, TRUE, 2, RGB(192, 0, 0)},
        {"disabled hot pressed", TRUE, TRUE, FALSE, 6, RGB(193, 0, 0)},
        {"disabled", FALSE, FALSE, FALSE, 6, RGB(193, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        button.EnableWindow(c.bEnabled);
        button.SetStates(c.bHot, c.bPushed);
        DibCanvas canvas(80, 30, kSentinel2010);
        COLORREF clrText = QelNoColor;
        EXPECT_TRUE(m_look.OnDrawPushButton(&canvas.cdc(), CRect(0, 0, 80, 30), &button, clrText));
        EXPECT_EQ(c.nImage, FixtureRowOf(kBackstagePush, canvas.Pixel(40, 15)));
        EXPECT_EQ(c.clrText, clrText);
    }
    button.m_bBackstageMode = FALSE;
    button.EnableWindow(TRUE);
    button.SetStates(FALSE, FALSE);
    DibCanvas canvas(80, 30, kSentinel2010);
    COLORREF clrText = QelNoColor;
    m_look.OnDrawPushButton(&canvas.cdc(), CRect(0, 0, 80, 30), &button, clrText);
    EXPECT_EQ(-1, FixtureRowOf(kBackstagePush, canvas.Pixel(40, 15)));
}

// A button of a buttons group without a menu part takes "BUTTON_GROUP_S"
// wherever it stands: disabled 0; hot: 2 pressed, 4 checked, else 1; not
// hot: 3 checked, else 0.
TEST_F(Look2010Drawing, GroupButtonsTakeTheSingleImagesWhereverTheyStand) {
    const struct {
        BOOL bChecked, bHot, bPressed, bDisabled;
        int nImage;
    } cases[] = {{FALSE, FALSE, FALSE, FALSE, 0}, {FALSE, TRUE, FALSE, FALSE, 1}, {FALSE, TRUE, TRUE, FALSE, 2},
                 {TRUE, TRUE, FALSE, FALSE, 4},   {TRUE, FALSE, FALSE, FALSE, 3}, {TRUE, TRUE, FALSE, TRUE, 0}};
    for (int nLocation : {1, 2, 3, 4}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << "location " << nLocation << " image " << c.nImage);
            RibbonButton2010 button;
            button.SetRect(CRect(0, 0, 18, 20));
            button.SetLocationInGroup(nLocation);
            button.SetAlwaysDrawBorder(TRUE);
            button.SetChecked(c.bChecked);
            button.SetHighlighted(c.bHot);
            button.SetPressed(c.bPressed);
            button.SetDisabled(c.bDisabled);
            DibCanvas canvas(18, 20, kSentinel2010);
            m_look.OnFillRibbonButton(&canvas.cdc(), &button);
            EXPECT_EQ(c.nImage, FixtureRowOf(kGroupSingle, canvas.Pixel(9, 10)));
        }
    }
}

// Inside a panel menu a checked group button keeps its checked look only
// when it asks to (3 idle, 4 hot), else it is drawn unchecked (0, 1); a
// press counts there in no case.
TEST_F(Look2010Drawing, GroupButtonInAPanelMenuKeepsCheckedOnlyWhenItAsks) {
    CQelPRibbonPanel panel(_T("Panel"));
    panel.SetMenuMode(TRUE);
    CQelPRibbonPanelMenuBar menuBar(&panel);
    for (BOOL bAsks : {FALSE, TRUE}) {
        for (BOOL bHot : {FALSE, TRUE}) {
            SCOPED_TRACE(::testing::Message() << "asks " << bAsks << ", hot and pressed " << bHot);
            RibbonButton2010 button;
            button.SetRect(CRect(0, 0, 18, 20));
            button.SetLocationInGroup(1);
            button.SetAlwaysDrawBorder(TRUE);
            button.SetParentMenu(&menuBar);
            ASSERT_NE(0, button.GetMenuPanelMode());
            button.SetKeepsCheckedInMenus(bAsks);
            button.SetChecked(TRUE);
            button.SetHighlighted(bHot);
            button.SetPressed(bHot);
            DibCanvas canvas(18, 20, kSentinel2010);
            m_look.OnFillRibbonButton(&canvas.cdc(), &button);
            const int nImage = bAsks ? (bHot ? 4 : 3) : (bHot ? 1 : 0);
            EXPECT_EQ(nImage, FixtureRowOf(kGroupSingle, canvas.Pixel(9, 10)));
        }
    }
}

// Backstage buttons: disabled 2 when focused, else nothing; pressed 1; hot
// 0; idle nothing; with their text colours.
TEST_F(Look2010Drawing, BackstageButtonsByState) {
    const struct {
        const char* pszName;
        BOOL bHot, bPressed, bDisabled, bFocused;
        int nImage;
        COLORREF clrText;
    } cases[] = {
        {"idle", FALSE, FALSE, FALSE, FALSE, -1, RGB(194, 0, 0)},
        {"hot", TRUE, FALSE, FALSE, FALSE, 0, RGB(194, 0, 0)},  // highlighted takes "TextNormal"
        {"pressed", TRUE, TRUE, FALSE, FALSE, 1, RGB(195, 0, 0)},
        {"disabled", TRUE, FALSE, TRUE, FALSE, -1, RGB(196, 0, 0)},
        {"disabled focused", FALSE, FALSE, TRUE, TRUE, 2, RGB(196, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        RibbonButton2010 button;
        button.SetRect(CRect(0, 0, 18, 20));
        button.SetBackstageViewMode(TRUE);
        button.SetHighlighted(c.bHot);
        button.SetPressed(c.bPressed);
        button.SetDisabled(c.bDisabled);
        button.SetFocusedFlag(c.bFocused);
        DibCanvas canvas(18, 20, kSentinel2010);
        EXPECT_EQ(c.clrText, m_look.OnFillRibbonButton(&canvas.cdc(), &button));
        if (c.nImage < 0)
            EXPECT_EQ(0, canvas.CountOther(kSentinel2010));
        else
            EXPECT_EQ(c.nImage, FixtureRowOf(kBackstageButton, canvas.Pixel(9, 10)));
    }
}

// The context caption: white text over a copy in 0x646464 one pixel right
// and down; the DC's text colour and background mode come back.
TEST_F(Look2010Drawing, ContextCaptionWhiteOverAGreyShadow) {
    DibCanvas canvas(60, 20, RGB(0, 0, 0));
    canvas.cdc().SetTextColor(RGB(7, 8, 9));
    canvas.cdc().SetBkMode(OPAQUE);
    m_look.OnDrawRibbonContextCategoryCaption(&canvas.cdc(), NULL, CRect(0, 0, 60, 20), CString(L"HIH"));
    const COLORREF clrGrey = RGB(0x64, 0x64, 0x64), clrWhite = RGB(255, 255, 255);
    int nWhite = 0, nShadowed = 0, nOther = 0;
    for (int y = 1; y < 20; y++)
        for (int x = 1; x < 60; x++) {
            const COLORREF clr = canvas.Pixel(x, y);
            if (clr == clrWhite) nWhite++;
            if (clr == clrGrey && canvas.Pixel(x - 1, y - 1) == clrWhite) nShadowed++;
            if (clr != clrWhite && clr != clrGrey && clr != RGB(0, 0, 0)) nOther++;
        }
    EXPECT_GT(nWhite, 0);
    EXPECT_GT(nShadowed, 0);
    EXPECT_EQ(RGB(7, 8, 9), canvas.cdc().GetTextColor());
    EXPECT_EQ(OPAQUE, canvas.cdc().GetBkMode());
}

// A group button with a menu part: command (C) and menu (M) images of
// "BUTTON_GROUPMENU_F_C" and "_L_M". Disabled: both 5 when checked, else 0;
// dropped down outside panel menus: C 2, M 3; neither area hot: both 6
// focused, else 3 checked, else 0; checked: 4 for the hot area, 3 for the
// other; not checked: 1 for the hot area, 6 for the other; a pressed button
// whose command area is hot shows C 2.
TEST(Look2010GroupSplit, CommandAndMenuImagesByState) {
    struct Case {
        BOOL bDisabled, bChecked, bDropped, bFocused, bCommandHot, bMenuHot, bPressed;
        int nCommand, nMenu;
    } const cases[] = {
        {TRUE, TRUE, FALSE, FALSE, TRUE, FALSE, TRUE, 5, 5},    {TRUE, FALSE, TRUE, TRUE, TRUE, TRUE, TRUE, 0, 0},
        {FALSE, TRUE, TRUE, FALSE, TRUE, FALSE, TRUE, 2, 3},    {FALSE, TRUE, FALSE, TRUE, FALSE, FALSE, FALSE, 6, 6},
        {FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, TRUE, 3, 3},  {FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, 0, 0},
        {FALSE, TRUE, FALSE, FALSE, FALSE, TRUE, FALSE, 3, 4},  {FALSE, TRUE, FALSE, FALSE, TRUE, FALSE, FALSE, 4, 3},
        {FALSE, FALSE, FALSE, FALSE, TRUE, FALSE, FALSE, 1, 6}, {FALSE, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE, 6, 1},
        {FALSE, FALSE, FALSE, FALSE, TRUE, FALSE, TRUE, 2, 6},  {FALSE, TRUE, FALSE, FALSE, TRUE, TRUE, TRUE, 2, 4},
        {FALSE, FALSE, FALSE, FALSE, FALSE, TRUE, TRUE, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "disabled " << c.bDisabled << " checked " << c.bChecked << " dropped "
                                        << c.bDropped << " focused " << c.bFocused << " command hot " << c.bCommandHot
                                        << " menu hot " << c.bMenuHot << " pressed " << c.bPressed);
        int nCommand = -9, nMenu = -9;
        CQelPVisualManager2010::GetGroupSplitImages(c.bDisabled, c.bChecked, c.bDropped, c.bFocused, c.bCommandHot,
                                                    c.bMenuHot, c.bPressed, nCommand, nMenu);
        EXPECT_EQ(c.nCommand, nCommand);
        EXPECT_EQ(c.nMenu, nMenu);
    }
}

// On glass the two copies of the context caption go through the glass text
// drawing without glow: first one pixel right and down in 0x646464, then in
// place in white; nothing is drawn with the DC's own text drawing.
TEST_F(Look2010Drawing, ContextCaptionOnGlassGoesThroughTheGlassText) {
    DibCanvas canvas(60, 20, RGB(0, 0, 0));
    m_look.m_glassTexts.clear();
    g_bDrawOnGlass = TRUE;
    m_look.OnDrawRibbonContextCategoryCaption(&canvas.cdc(), NULL, CRect(0, 0, 60, 20), CString(L"HIH"));
    g_bDrawOnGlass = FALSE;
    ASSERT_EQ(2u, m_look.m_glassTexts.size());
    const UINT uiFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    const auto& shadow = m_look.m_glassTexts[0];
    EXPECT_EQ(CString(L"HIH"), shadow.strText);
    EXPECT_EQ(CRect(1, 1, 61, 21), shadow.rect);
    EXPECT_EQ(uiFormat, shadow.uiFormat);
    EXPECT_EQ(0, shadow.nGlowSize);
    EXPECT_EQ(RGB(0x64, 0x64, 0x64), shadow.clrText);
    const auto& text = m_look.m_glassTexts[1];
    EXPECT_EQ(CRect(0, 0, 60, 20), text.rect);
    EXPECT_EQ(uiFormat, text.uiFormat);
    EXPECT_EQ(0, text.nGlowSize);
    EXPECT_EQ(RGB(255, 255, 255), text.clrText);
    EXPECT_EQ(0, canvas.CountOther(RGB(0, 0, 0)));
}

// The caption band behind the quick access toolbar keeps no margin right
// of the toolbar, whatever the band image's right side; the 2007 look keeps
// that side. Asked through the 2007 class, as its caption drawing asks.
TEST_F(Look2010Drawing, QuickAccessBandHasNoRightMargin) {
    CQelPTagManager tm(_T("<QA><RECT>0, 0, 4, 2</RECT><CORNERS>0, 0, 0, 0</CORNERS><SIDES>0, 0, 3, 0</SIDES></QA>"));
    ASSERT_TRUE(tm.ReadControlRenderer(_T("QA"), m_look.m_ctrlRibbonCaptionQA, _T("RM_RB_CAPTION_QA")));
    ASSERT_TRUE(m_look.m_ctrlRibbonCaptionQA.IsValid());
    EXPECT_EQ(3, m_look.CQelPVisualManager2007::GetRibbonQuickAccessToolbarRightMargin());
    CQelPVisualManager2007* pLook2007 = &m_look;
    EXPECT_EQ(0, pLook2007->GetRibbonQuickAccessToolbarRightMargin());
}

// The application button's tinted copy: none without a main-button
// colour; with one, its pixels where the image had 0xC00000; another
// colour makes it again.
TEST(Look2010Tint, MainButtonColourRecoloursTheImageCopy) {
    Look2010Scope scope;
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    CQelPVisualManager2010::SetStyle(0);
    CFixtureLook2010 look;
    look.OnUpdateSystemColors();
    ASSERT_TRUE(look.IsBitmapLookActive());
    ASSERT_TRUE(look.m_ctrlRibbonBtnMain.IsValid());
    const CRect rect(0, 0, 36, 36);
    const COLORREF clrSource = RGB(0, 0, 0xC0);  // 0xC00000
    struct Step {
        COLORREF clrMain;
        COLORREF clrFace;
    } const steps[] = {
        {QelNoColor, clrSource}, {RGB(200, 30, 40), RGB(200, 30, 40)}, {RGB(10, 150, 60), RGB(10, 150, 60)}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.clrMain);
        look.SetMainButtonColor(step.clrMain);
        DibCanvas canvas(36, 36, kSentinel2010);
        CQelPControlRenderer& renderer = look.TintedMainButton();
        EXPECT_EQ(step.clrMain == QelNoColor, &renderer == &look.m_ctrlRibbonBtnMain);
        renderer.Draw(&canvas.cdc(), rect, 0);
        // The recolouring goes through hue, lightness and saturation: each
        // channel within 1 of the colour.
        const COLORREF clr = canvas.Pixel(18, 18);
        EXPECT_NEAR(GetRValue(step.clrFace), GetRValue(clr), 1);
        EXPECT_NEAR(GetGValue(step.clrFace), GetGValue(clr), 1);
        EXPECT_NEAR(GetBValue(step.clrFace), GetBValue(clr), 1);
    }
    // The style's own image is never recoloured.
    DibCanvas canvas(36, 36, kSentinel2010);
    look.m_ctrlRibbonBtnMain.Draw(&canvas.cdc(), rect, 0);
    EXPECT_EQ(clrSource, canvas.Pixel(18, 18));
}

// Outside the bitmap look every override draws and answers as the 2007 look.
TEST(Look2010Fallback, OutsideTheBitmapLookThe2007Look) {
    ForEachOutsideBitmapLook<CFixtureLook2010>(L"FIX_TEN", [&](CFixtureLook2010& look) {
        RibbonButton2010 button;
        button.SetRect(CRect(0, 0, 20, 20));
        button.SetLocationInGroup(4);
        button.SetAlwaysDrawBorder(TRUE);
        button.SetHighlighted(TRUE);
        DibCanvas own(20, 20, kSentinel2010), inherited(20, 20, kSentinel2010);
        EXPECT_EQ(look.CQelPVisualManager2007::OnFillRibbonButton(&inherited.cdc(), &button),
                  look.OnFillRibbonButton(&own.cdc(), &button));
        look.CQelPVisualManager2007::DrawSeparator(&inherited.cdc(), CRect(0, 0, 20, 6), TRUE);
        look.DrawBackstageSeparator(&own.cdc(), CRect(0, 0, 20, 6), TRUE);
        look.CQelPVisualManager2007::OnDrawRibbonContextCategoryCaption(&inherited.cdc(), NULL, CRect(0, 0, 20, 20),
                                                                        CString(L"Ab"));
        look.OnDrawRibbonContextCategoryCaption(&own.cdc(), NULL, CRect(0, 0, 20, 20), CString(L"Ab"));
        look.CQelPVisualManager2007::OnDrawCaptionBarBackground(&inherited.cdc(), NULL, CRect(0, 0, 20, 20));
        look.OnDrawCaptionBarBackground(&own.cdc(), NULL, CRect(0, 0, 20, 20));
        EXPECT_EQ(look.CQelPVisualManager2007::OnFillRibbonBackground(&inherited.cdc(), NULL, CRect(0, 0, 20, 20)),
                  look.OnFillRibbonBackground(&own.cdc(), NULL, CRect(0, 0, 20, 20)));
        EXPECT_TRUE(own.SameColors(inherited));
        EXPECT_EQ(look.CQelPVisualManager2007::GetTreeControlFillColor(NULL, TRUE, TRUE, FALSE),
                  look.GetTreeControlFillColor(NULL, TRUE, TRUE, FALSE));
    });
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}

// ---------------------------------------------------------------------------
// The authored styles over the theme sweep, and damaged descriptions

namespace {

std::string JoinedAreas(const std::vector<std::string>& names) {
    std::string s;
    for (const std::string& name : names) s += (s.empty() ? "" : ", ") + name;
    return s;
}

// A 2010 look that reads a description from text, as its colour set-up
// reads one from a resource.
class CTextLook2010 : public CQelPVisualManager2010 {
public:
    BOOL ReadText(const CString& strText) {
        ResetStyle();
        m_nType = 30;
        CQelPTagManager tm(strText);
        CString strStyle;
        if (!tm.ExtractTag(_T("STYLE"), strStyle)) return FALSE;
        tm.SetBuffer(strStyle);
        m_bLoaded = ReadStyleRoot(tm);
        return m_bLoaded;
    }
};

// The active look for a scope, as the theme switch would make it.
class ActiveLook2010Scope {
public:
    explicit ActiveLook2010Scope(CQelPVisualManager* pLook) : m_pSaved(g_pActiveVisualManager) {
        g_pActiveVisualManager = pLook;
    }
    ~ActiveLook2010Scope() { g_pActiveVisualManager = m_pSaved; }
    ActiveLook2010Scope(const ActiveLook2010Scope&) = delete;
    ActiveLook2010Scope& operator=(const ActiveLook2010Scope&) = delete;

private:
    CQelPVisualManager* m_pSaved;
};

}  // namespace

// Themes 13, 14 and 15 (styles 0, 2, 1): every area of the sweep paints
// over the sentinel.
TEST(Look2010Sweep, AuthoredStylesKeepNoSentinel) {
    Look2010Scope scope;
    for (int nStyle : {0, 2, 1}) {
        SCOPED_TRACE(nStyle);
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
        CQelPVisualManager2010::ReleaseStyleResources();
        CQelPVisualManager2010::SetStyle(nStyle);
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2010));
        CQelPVisualManager2010* pLook = ActiveLook2010();
        ASSERT_NE(nullptr, pLook);
        ASSERT_TRUE(pLook->IsBitmapLookActive());
        ThemeSweep sweep;
        DibCanvas canvas(ThemeSweep::kWidth, ThemeSweep::kHeight);
        const std::vector<std::string> kept = sweep.Paint(canvas);
        EXPECT_TRUE(kept.empty()) << "kept the sentinel: " << JoinedAreas(kept);
    }
}

// Damaged copies of the three descriptions (elements dropped, numbers made
// bad, the text cut short) are read and the sweep painted with what they
// left, without a crash; a copy whose version no longer reads 2010 is
// refused and leaves the 2003 look.
TEST(Look2010Sweep, MutatedDescriptionsNeverCrash) {
    CQelPVisualManager::GetInstance();
    CQelPVisualManager2010::ReleaseStyleResources();
    std::mt19937 random(2010u);
    const auto next = [&](size_t n) { return n == 0 ? (size_t)0 : (size_t)(random() % n); };
    ThemeSweep sweep;
    DibCanvas canvas(ThemeSweep::kWidth, ThemeSweep::kHeight);
    int nLoaded = 0, nRefused = 0;
    for (int nStyle = 0; nStyle < 3; nStyle++) {
        CQelPTagManager source;
        ASSERT_TRUE(source.LoadFromResource(CQelPVisualManager2010::GetStyleResourceName(nStyle), L"STYLE_XML"));
        const std::wstring text = (LPCWSTR)source.GetBuffer();
        ASSERT_FALSE(text.empty());
        CTextLook2010 look;
        for (int i = 0; i < 40; i++) {
            std::wstring mutated = text;
            for (int nStep = 0; nStep < 3; nStep++) {
                const size_t at = next(mutated.size());
                switch (next(3)) {
                case 0: mutated.erase(at, next(40)); break;  // a piece gone, tags cut
                case 1:
                    if (iswdigit(mutated[at])) mutated.replace(at, 1, L"-99999999999");
                    break;
                default: mutated.resize(mutated.size() - next(mutated.size() / 8)); break;
                }
            }
            const BOOL bLoaded = look.ReadText(mutated.c_str());
            EXPECT_EQ(bLoaded, look.IsBitmapLookActive());
            bLoaded ? nLoaded++ : nRefused++;
            if (i % 8 == 0) {
                ActiveLook2010Scope active(&look);
                sweep.Paint(canvas);
            }
        }
    }
    EXPECT_GT(nLoaded, 0);
    CQelPVisualManager2010::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}

// The colour sets and panel captions: the calendar's selected day in the
// menu bar's highlighted text, the grid's selection without focus as its
// selection, the panel caption's text with nothing filled.
TEST_F(Look2010Drawing, ColourSetsAndPanelCaption) {
    QelCalendarColors calendar;
    m_look.GetCalendarColors(NULL, calendar);
    EXPECT_EQ(RGB(197, 0, 0), calendar.clrSelectedText);

    QelP_GRID_COLOR_DATA grid;
    EXPECT_TRUE(m_look.GetGridColorTheme(NULL, grid));
    EXPECT_EQ(RGB(162, 0, 0), grid.m_SelColors.m_clrBackground);
    EXPECT_EQ(RGB(162, 0, 0), grid.m_SelInactiveColors.m_clrBackground);
    EXPECT_EQ(RGB(163, 0, 0), grid.m_SelInactiveColors.m_clrBorder);

    DibCanvas canvas(20, 10, kSentinel2010);
    EXPECT_EQ(RGB(198, 0, 0), m_look.OnFillRibbonPanelCaption(&canvas.cdc(), NULL, CRect(0, 0, 20, 10)));
    EXPECT_EQ(0, canvas.CountOther(kSentinel2010));
}
