// Theme 25's caption band as the ribbon's tab row draws on it: category tabs
// (idle, hot, active, with a context colour), context tabs, caption buttons
// and tab-row elements in the caption-button shades, tab-row edits in the
// band's colours; the VS2012 rows under them (categories, ribbon edits);
// and at 8 bits the VS2010 look's drawing (the rows' named fallback).
#include "CQelPDrawManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCaptionButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonDefaultPanelButton.h"
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonEditCtrl.h"
#include "CQelPRibbonTab.h"
#include "CQelPVisualManager2016.h"
#include "CQelPVisualManagerVS2010.h"
#include "CQelPVisualManagerVS2012.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelGlobalData.h"

using namespace flatlook;

namespace {

const COLORREF kBack = RGB(1, 2, 3);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBand = RGB(43, 87, 154);
const COLORREF kBandHot = RGB(49, 100, 177);
const COLORREF kBandPressed = RGB(43, 79, 133);
const CRect kTabRect(10, 20, 60, 44);

// An element whose interaction states the test sets.
class BandButton : public CQelPRibbonButton {
public:
    explicit BandButton(UINT nID = 1) : CQelPRibbonButton(nID, _T("")) {}
    using CQelPBaseRibbonElement::m_bIsDisabled;
    using CQelPBaseRibbonElement::m_bIsFocused;
    using CQelPBaseRibbonElement::m_bIsHighlighted;
    using CQelPBaseRibbonElement::m_bIsPressed;
};

class BandCaptionButton : public CQelPRibbonCaptionButton {
public:
    explicit BandCaptionButton(UINT nID) : CQelPRibbonCaptionButton(nID) {}
    using CQelPBaseRibbonElement::m_bIsHighlighted;
    using CQelPBaseRibbonElement::m_bIsPressed;
};

class BandEdit : public CQelPRibbonEdit {
public:
    BandEdit() : CQelPRibbonEdit(7, 80) {}
    using CQelPBaseRibbonElement::m_bIsDisabled;
    using CQelPBaseRibbonElement::m_bIsFocused;
    using CQelPBaseRibbonElement::m_bIsHighlighted;
};

// A bar (no window) with two categories whose tabs stand at known places.
struct BandRibbon {
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pHome = NULL;
    CQelPRibbonCategory* pTools = NULL;
    BandRibbon() {
        pHome = bar.AddCategory(_T("Home"));
        pTools = bar.AddCategory(_T("Tools"));
        pHome->GetTab().SetRect(kTabRect);
        pTools->GetTab().SetRect(CRect(60, 20, 110, 44));
    }
    void SetTabStates(CQelPRibbonTab& tab, BOOL bHighlighted, BOOL bFocused) {
        tab.SetHighlighted(bHighlighted);
        tab.SetFocusedFlag(bFocused);
    }
};

int CountColor(const DibCanvas& canvas, COLORREF clr, RECT rect) {
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) n += canvas.Pixel(x, y) == clr ? 1 : 0;
    }
    return n;
}

bool SamePixels(const DibCanvas& a, const DibCanvas& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
        }
    }
    return true;
}

}  // namespace

class Theme25Band : public Theme25Test {};

// An inactive tab under the mouse: the band's highlight from top + 2 to
// right - 2, its text the light accent; an idle one white, nothing drawn.
TEST_F(Theme25Band, InactiveTabsOnTheBand) {
    BandRibbon ribbon;
    CQelPRibbonTab& tab = ribbon.pTools->GetTab();
    DibCanvas idle(120, 60, kBack);
    EXPECT_RGB(kWhite, m_pLook->OnDrawRibbonCategoryTab(&idle.cdc(), &tab, FALSE));
    EXPECT_EQ(0, CountColor(idle, kBandHot, RECT{0, 0, 120, 60}));
    EXPECT_RGB(kBack, idle.Pixel(85, 30));

    ribbon.SetTabStates(tab, TRUE, FALSE);
    DibCanvas hot(120, 60, kBack);
    EXPECT_RGB(RGB(215, 226, 243), m_pLook->OnDrawRibbonCategoryTab(&hot.cdc(), &tab, FALSE));
    EXPECT_RGB(kBandHot, hot.Pixel(85, 30));
    EXPECT_RGB(kBandHot, hot.Pixel(60, 22)) << "from top + 2";
    EXPECT_RGB(kBack, hot.Pixel(85, 21)) << "not above top + 2";
    EXPECT_RGB(kBandHot, hot.Pixel(107, 30));
    EXPECT_RGB(kBack, hot.Pixel(108, 30)) << "right - 2";
}

// The active tab: the category colour (241) inside its outline, the text in
// the accent's text colour; with context colour 1 the colour darkened by half.
TEST_F(Theme25Band, ActiveTabAndItsContextColour) {
    BandRibbon ribbon;
    CQelPRibbonTab& tab = ribbon.pHome->GetTab();
    DibCanvas canvas(120, 60, kBack);
    EXPECT_RGB(RGB(13, 100, 200), m_pLook->OnDrawRibbonCategoryTab(&canvas.cdc(), &tab, TRUE));
    EXPECT_RGB(RGB(241, 241, 241), canvas.Pixel(30, 32));
    EXPECT_RGB(kBack, canvas.Pixel(58, 32)) << "right - 2";

    ribbon.pHome->SetContextColor(1);
    DibCanvas context(120, 60, kBack);
    EXPECT_RGB(RGB(155, 51, 51), m_pLook->OnDrawRibbonCategoryTab(&context.cdc(), &tab, TRUE));
    EXPECT_RGB(CQelPDrawManager::DarkenColor(RGB(255, 160, 160), 0.5), RGB(155, 51, 51));
}

// A context tab for colour 1 reaches down to the tab row's bottom in the
// band's darker shade, under a 4-pixel band of the colour lightened.
TEST_F(Theme25Band, ContextTabDownToTheTabRowBottom) {
    BandRibbon ribbon;
    const int cyTabRow = ribbon.bar.GetTabRowHeight();
    DibCanvas canvas(120, 120, kBack);
    const CRect rect(10, 0, 60, 20);
    EXPECT_RGB(RGB(254, 201, 201),
               m_pLook->OnDrawRibbonContextCategoryTab(&canvas.cdc(), &ribbon.pHome->GetTab(), rect, 1));
    EXPECT_RGB(RGB(254, 201, 201), canvas.Pixel(30, 0));
    EXPECT_RGB(RGB(254, 201, 201), canvas.Pixel(30, 3));
    EXPECT_RGB(RGB(43, 79, 133), canvas.Pixel(30, 4));
    EXPECT_RGB(RGB(43, 79, 133), canvas.Pixel(30, 20 + cyTabRow - 1));
    EXPECT_RGB(kBack, canvas.Pixel(30, 20 + cyTabRow));
    // No colour: nothing drawn, the theme text.
    DibCanvas none(120, 120, kBack);
    EXPECT_RGB(g_QelGlobalData.clrThemeText,
               m_pLook->OnDrawRibbonContextCategoryTab(&none.cdc(), &ribbon.pHome->GetTab(), rect, 0));
    EXPECT_RGB(kBack, none.Pixel(30, 10));
}

// The close caption button: red under the mouse, pink while pressed, white
// text, in every 2016 style.
TEST_F(FlatLookTest, The2016CloseCaptionButtonInEveryStyle) {
    for (int nStyle = 0; nStyle < 4; ++nStyle) {
        CQelPVisualManager2016* pLook = SelectTheme2016(nStyle);
        ASSERT_TRUE(pLook != NULL);
        BandCaptionButton close(SC_CLOSE);
        close.SetRect(CRect(0, 0, 10, 10));
        close.m_bIsHighlighted = TRUE;
        DibCanvas hot(10, 10, kBack);
        EXPECT_RGB(kWhite, pLook->OnFillRibbonButton(&hot.cdc(), &close)) << "style " << nStyle;
        EXPECT_RGB(RGB(232, 17, 35), hot.Pixel(5, 5)) << "style " << nStyle;
        close.m_bIsPressed = TRUE;
        DibCanvas pressed(10, 10, kBack);
        EXPECT_RGB(kWhite, pLook->OnFillRibbonButton(&pressed.cdc(), &close)) << "style " << nStyle;
        EXPECT_RGB(RGB(241, 112, 122), pressed.Pixel(5, 5)) << "style " << nStyle;
    }
}

// A lit tab-row element in the band's hot shade, pressed in its darker one,
// white text; at rest nothing.
TEST_F(Theme25Band, TabRowElementsInTheCaptionButtonShades) {
    BandButton button;
    button.SetTabElement(TRUE);
    button.SetRect(CRect(0, 0, 10, 10));
    struct Case {
        BOOL bHighlighted, bPressed;
        COLORREF clrFill;
    } cases[] = {
        {FALSE, FALSE, kBack},
        {TRUE, FALSE, kBandHot},
        {TRUE, TRUE, kBandPressed},
    };
    for (const Case& c : cases) {
        button.m_bIsHighlighted = c.bHighlighted;
        button.m_bIsPressed = c.bPressed;
        DibCanvas canvas(10, 10, kBack);
        EXPECT_RGB(kWhite, m_pLook->OnFillRibbonButton(&canvas.cdc(), &button));
        EXPECT_RGB(c.clrFill, canvas.Pixel(5, 5)) << c.bHighlighted << c.bPressed;
    }
    // The same button off the tab row takes the VS2012 highlight instead.
    button.SetTabElement(FALSE);
    button.m_bIsPressed = FALSE;
    DibCanvas canvas(10, 10, kBack);
    m_pLook->OnFillRibbonButton(&canvas.cdc(), &button);
    EXPECT_NE(Rgb(kBandHot), Rgb(canvas.Pixel(5, 5)));
    EXPECT_NE(Rgb(kBack), Rgb(canvas.Pixel(5, 5)));
}

// The edit window of a tab-row edit: the band, the pressed shade while
// focused, white text, a light grey prompt; the edit draws no border there.
TEST_F(Theme25Band, TabRowEditColours) {
    BandEdit edit;
    edit.SetTabElement(TRUE);
    CQelPRibbonEditCtrl ctrl(edit);
    EXPECT_RGB(kBand, m_pLook->GetRibbonButtonBackColor(&ctrl, FALSE, FALSE, FALSE));
    EXPECT_RGB(kBandPressed, m_pLook->GetRibbonButtonBackColor(&ctrl, TRUE, FALSE, FALSE));
    edit.m_bIsFocused = TRUE;
    EXPECT_RGB(kBandPressed, m_pLook->GetRibbonButtonBackColor(&ctrl, FALSE, FALSE, FALSE));
    EXPECT_RGB(kWhite, m_pLook->GetRibbonButtonTextColor(&ctrl, FALSE, FALSE));
    EXPECT_RGB(RGB(192, 192, 192), m_pLook->GetRibbonEditPromptColor(&ctrl, FALSE, FALSE));
    edit.SetRect(CRect(0, 0, 120, 20));
    DibCanvas canvas(120, 20, kBack);
    m_pLook->OnDrawRibbonButtonBorder(&canvas.cdc(), &edit);
    EXPECT_EQ(120 * 20, CountColor(canvas, kBack, RECT{0, 0, 120, 20})) << "no border on the tab row";
    // Off the tab row: the theme text, the dimmed prompt of the base.
    edit.SetTabElement(FALSE);
    EXPECT_RGB(g_QelGlobalData.clrThemeText, m_pLook->GetRibbonButtonTextColor(&ctrl, FALSE, FALSE));
    EXPECT_RGB(m_pLook->GetDimmedTextColor(), m_pLook->GetRibbonEditPromptColor(&ctrl, FALSE, FALSE));
}

// A ribbon edit off the tab row: the border (150) while focused, (197) at
// rest; a disabled edit filled in the combo's disabled colour, framed in the
// shadow.
TEST_F(Theme25Band, RibbonEditFramesByState) {
    BandEdit edit;
    edit.SetRect(CRect(0, 0, 120, 20));
    const CRect rectEdit = edit.GetEditBoxRect();
    ASSERT_GT(rectEdit.left, 0);
    ASSERT_FALSE(rectEdit.IsRectEmpty());
    DibCanvas idle(120, 20, kBack);
    m_pLook->OnDrawRibbonButtonBorder(&idle.cdc(), &edit);
    EXPECT_RGB(RGB(197, 197, 197), idle.Pixel(rectEdit.left, rectEdit.CenterPoint().y));
    edit.m_bIsFocused = TRUE;
    DibCanvas focused(120, 20, kBack);
    m_pLook->OnDrawRibbonButtonBorder(&focused.cdc(), &edit);
    EXPECT_RGB(RGB(150, 150, 150), focused.Pixel(rectEdit.left, rectEdit.CenterPoint().y));
}

TEST_F(FlatLookTest, TheVS2012DisabledRibbonEdit) {
    CQelPVisualManagerVS2012* pLook =
        static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    ASSERT_TRUE(pLook != NULL);
    BandEdit edit;
    edit.SetRect(CRect(0, 0, 120, 20));
    edit.m_bIsDisabled = TRUE;
    const CRect rectEdit = edit.GetEditBoxRect();
    DibCanvas canvas(120, 20, kBack);
    EXPECT_RGB(g_QelGlobalData.clrThemeText, pLook->OnFillRibbonButton(&canvas.cdc(), &edit));
    EXPECT_RGB(pLook->m_clrComboBackDisabled, canvas.Pixel(rectEdit.CenterPoint().x, rectEdit.CenterPoint().y));
    EXPECT_RGB(g_QelGlobalData.clrThemeShadow, canvas.Pixel(rectEdit.left, rectEdit.CenterPoint().y));
    EXPECT_RGB(pLook->m_clrComboBackDisabled, pLook->GetRibbonButtonBackColor(NULL, FALSE, FALSE, TRUE));
}

// The VS2012 category under theme 25: its colour, outlined with the
// separator but open above the active tab.
TEST_F(Theme25Band, CategoryOpenAboveTheActiveTab) {
    BandRibbon ribbon;
    ribbon.bar.SetActiveCategory(ribbon.pHome);
    ASSERT_TRUE(ribbon.pHome->IsActive());
    DibCanvas canvas(120, 60, kBack);
    const CRect rect(0, 44, 120, 60);
    m_pLook->OnDrawRibbonCategory(&canvas.cdc(), ribbon.pHome, rect);
    const COLORREF clrFace = canvas.Pixel(60, 52);
    EXPECT_RGB(RGB(241, 241, 241), clrFace);
    EXPECT_RGB(clrFace, canvas.Pixel(30, 44)) << "open above the tab";
    EXPECT_NE(Rgb(clrFace), Rgb(canvas.Pixel(5, 44))) << "outlined left of the tab";
    EXPECT_NE(Rgb(clrFace), Rgb(canvas.Pixel(90, 44))) << "outlined right of the tab";
}

// At 8 bits the tab, context tab, button and category rows draw as the
// VS2010 look (their named fallback) does.
TEST_F(Theme25Band, LowColourDrawsAsTheFallback) {
    ScopedDisplay display(8, FALSE);
    m_pLook->OnUpdateSystemColors();
    BandRibbon ribbon;
    CQelPRibbonTab& tab = ribbon.pHome->GetTab();
    ribbon.SetTabStates(tab, TRUE, FALSE);
    DibCanvas look(120, 60, kBack), base(120, 60, kBack);
    EXPECT_RGB(m_pLook->CQelPVisualManagerVS2010::OnDrawRibbonCategoryTab(&base.cdc(), &tab, TRUE),
               m_pLook->OnDrawRibbonCategoryTab(&look.cdc(), &tab, TRUE));
    EXPECT_TRUE(SamePixels(look, base)) << "tab";

    DibCanvas look2(120, 60, kBack), base2(120, 60, kBack);
    EXPECT_RGB(
        m_pLook->CQelPVisualManagerVS2010::OnDrawRibbonContextCategoryTab(&base2.cdc(), &tab, CRect(0, 0, 50, 20), 1),
        m_pLook->OnDrawRibbonContextCategoryTab(&look2.cdc(), &tab, CRect(0, 0, 50, 20), 1));
    EXPECT_TRUE(SamePixels(look2, base2)) << "context tab";

    BandButton button;
    button.SetTabElement(TRUE);
    button.SetRect(CRect(0, 0, 10, 10));
    button.m_bIsHighlighted = TRUE;
    DibCanvas look3(10, 10, kBack), base3(10, 10, kBack);
    EXPECT_RGB(m_pLook->CQelPVisualManagerVS2010::OnFillRibbonButton(&base3.cdc(), &button),
               m_pLook->OnFillRibbonButton(&look3.cdc(), &button));
    EXPECT_TRUE(SamePixels(look3, base3)) << "button";

    DibCanvas look4(120, 60, kBack), base4(120, 60, kBack);
    m_pLook->CQelPVisualManagerVS2010::OnDrawRibbonCategory(&base4.cdc(), ribbon.pHome, CRect(0, 30, 100, 58));
    m_pLook->OnDrawRibbonCategory(&look4.cdc(), ribbon.pHome, CRect(0, 30, 100, 58));
    EXPECT_TRUE(SamePixels(look4, base4)) << "category";
}

// The bar: caption and tab row one band in the accent over the VS2012 bar;
// with the backstage view shown the band reaches one pixel lower in the
// dialog background (241).
TEST_F(Theme25Band, CaptionAndTabRowFormOneBand) {
    BandRibbon ribbon;
    const int cyBand = ribbon.bar.GetCaptionHeight() + ribbon.bar.GetTabRowHeight();
    ASSERT_GT(cyBand, 0);
    const CRect rect(0, 0, 100, cyBand + 20);
    DibCanvas canvas(100, cyBand + 20, kBack);
    m_pLook->OnFillBarBackground(&canvas.cdc(), &ribbon.bar, rect, rect, FALSE);
    EXPECT_RGB(kBand, canvas.Pixel(50, 0));
    EXPECT_RGB(kBand, canvas.Pixel(50, cyBand - 1));
    EXPECT_NE(Rgb(kBand), Rgb(canvas.Pixel(50, cyBand)));
    EXPECT_NE(Rgb(kBack), Rgb(canvas.Pixel(50, cyBand))) << "the VS2012 bar below the band";

    ribbon.bar.OnBackstageViewShow(TRUE);
    DibCanvas backstage(100, cyBand + 20, kBack);
    m_pLook->OnFillBarBackground(&backstage.cdc(), &ribbon.bar, rect, rect, FALSE);
    EXPECT_RGB(RGB(241, 241, 241), backstage.Pixel(50, 0));
    EXPECT_RGB(RGB(241, 241, 241), backstage.Pixel(50, cyBand));
    EXPECT_RGB(kBack, backstage.Pixel(50, cyBand + 1));

    // At 8 bits no band.
    ribbon.bar.OnBackstageViewShow(FALSE);
    ScopedDisplay display(8, FALSE);
    m_pLook->OnUpdateSystemColors();
    DibCanvas low(100, cyBand + 20, kBack);
    m_pLook->OnFillBarBackground(&low.cdc(), &ribbon.bar, rect, rect, FALSE);
    EXPECT_NE(Rgb(kBand), Rgb(low.Pixel(50, 0)));
}

// The default panel button: hot (211), its image box on the light colour
// (241) while lit, (253) at rest, framed in (188).
TEST_F(Theme25Band, DefaultPanelButton) {
    CQelPRibbonDefaultPanelButton button;
    button.SetRect(CRect(0, 0, 60, 80));
    const CSize sizeImage = button.GetImageSize(FALSE);
    const CRect rectBox(30 - sizeImage.cx / 2 - 5, 5, 30 - sizeImage.cx / 2 + sizeImage.cx + 5, 10 + sizeImage.cy + 5);
    DibCanvas idle(60, 80, kBack);
    m_pLook->OnDrawRibbonDefaultPanelButton(&idle.cdc(), &button);
    EXPECT_RGB(kBack, idle.Pixel(1, 78));
    EXPECT_RGB(RGB(253, 253, 253), idle.Pixel(rectBox.left + 2, rectBox.top + 2));
    EXPECT_RGB(RGB(188, 188, 188), idle.Pixel(rectBox.left, rectBox.top + 2));
    button.SetHighlighted(TRUE);
    DibCanvas hot(60, 80, kBack);
    m_pLook->OnDrawRibbonDefaultPanelButton(&hot.cdc(), &button);
    EXPECT_RGB(RGB(211, 211, 211), hot.Pixel(1, 78));
    EXPECT_RGB(kBack, hot.Pixel(59, 78)) << "the right pixel left out";
    EXPECT_RGB(RGB(241, 241, 241), hot.Pixel(rectBox.left + 2, rectBox.top + 2));
    EXPECT_RGB(RGB(188, 188, 188), hot.Pixel(rectBox.right - 1, rectBox.top + 2));
}

// The caption text: white while active, (230) while not; the theme text
// with the backstage view shown.
TEST_F(Theme25Band, CaptionTextOverTheBackstage) {
    BandRibbon ribbon;
    EXPECT_RGB(kWhite, m_pLook->GetRibbonCaptionTextColor(&ribbon.bar, TRUE));
    EXPECT_RGB(RGB(230, 230, 230), m_pLook->GetRibbonCaptionTextColor(&ribbon.bar, FALSE));
    ribbon.bar.OnBackstageViewShow(TRUE);
    EXPECT_RGB(g_QelGlobalData.clrThemeText, m_pLook->GetRibbonCaptionTextColor(&ribbon.bar, TRUE));
}

namespace {
// A ribbon bar whose caption height the test sets.
class CaptionHeightRibbon : public CQelPRibbonBar {
public:
    void SetCaptionHeight(int nHeight) { m_nCaptionHeight = nHeight; }
};
}  // namespace

// A visible frame whose caption a ribbon draws, painted once by the look's
// non-client painting: the caption band above the client area in the accent, the
// outline (13,100,200) while active and (131,131,131) while not; the ribbon
// bar itself gets no window region.
TEST_F(Theme25Band, FrameAroundACaptionRibbon) {
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200)));
    const HWND hWnd = pFrame->GetSafeHwnd();
    CaptionHeightRibbon ribbon;
    ASSERT_TRUE(ribbon.CreateEx(0, _T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 40), pFrame, 1));
    ribbon.SetReplaceFrameCaption(TRUE);
    pFrame->m_Impl.m_pRibbonBar = &ribbon;
    EXPECT_FALSE(m_pLook->OnSetWindowRegion(&ribbon, 100, 100));

    CRect rectWindow, rectClient;
    ::GetWindowRect(hWnd, &rectWindow);
    ::GetClientRect(hWnd, &rectClient);
    ::MapWindowPoints(hWnd, NULL, (LPPOINT)&rectClient, 2);
    // The caption band (the 3-pixel border and the ribbon's caption) reaches
    // the client area.
    ribbon.SetCaptionHeight(rectClient.top - rectWindow.top - 3);
    const int yStrip = (rectClient.top - rectWindow.top) / 2;
    const int cx = rectWindow.Width(), cy = rectWindow.Height();
    CObList none;
    ASSERT_TRUE(m_pLook->OnNcPaint(pFrame, none, CRect(0, 0, 0, 0)));
    HDC hdc = ::GetWindowDC(hWnd);
    EXPECT_RGB(kBand, ::GetPixel(hdc, cx / 2, yStrip));
    EXPECT_RGB(RGB(13, 100, 200), ::GetPixel(hdc, 0, cy / 2));
    EXPECT_RGB(RGB(13, 100, 200), ::GetPixel(hdc, cx - 1, cy / 2));
    ::ReleaseDC(hWnd, hdc);

    pFrame->m_nFlags &= ~WF_STAYACTIVE;  // as a frame without an open popup
    EXPECT_TRUE(m_pLook->OnNcActivate(pFrame, FALSE));
    ASSERT_TRUE(m_pLook->OnNcPaint(pFrame, none, CRect(0, 0, 0, 0)));
    hdc = ::GetWindowDC(hWnd);
    EXPECT_RGB(kBand, ::GetPixel(hdc, cx / 2, yStrip));
    EXPECT_RGB(RGB(131, 131, 131), ::GetPixel(hdc, 0, cy / 2));
    ::ReleaseDC(hWnd, hdc);

    pFrame->m_Impl.m_pRibbonBar = NULL;
    ribbon.DestroyWindow();
    pFrame->DestroyWindow();
}
