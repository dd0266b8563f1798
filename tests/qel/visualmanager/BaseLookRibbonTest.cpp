// Base look: the ribbon's metrics, queries and colours, its plain fills,
// check frames, separators and key tips (slots 347-442), over real ribbon
// elements, drawn into a DIB with the Windows theme absent; the key tip's
// themed branch checked through the spies.
#include <cstdlib>
#include <memory>

#include "BaseLookFixture.h"
#include "CQelPGraphicsManager.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonCheckBox.h"
#include "CQelPRibbonPanel.h"
#include "CQelPToolBarImages.h"
#include "QelGlobalData.h"

using namespace baselook;

namespace {

struct RibbonContextColor {
    int nIndex;
    COLORREF clrHigh;
    COLORREF clrLow;
};

const RibbonContextColor kRibbonContextColors[] = {
    {1, RGB(255, 160, 160), RGB(255, 0, 0)},   {2, RGB(239, 189, 55), RGB(255, 128, 0)},
    {3, RGB(253, 229, 27), RGB(255, 255, 0)},  {4, RGB(113, 190, 89), RGB(0, 255, 0)},
    {5, RGB(128, 181, 196), RGB(0, 0, 255)},   {6, RGB(114, 163, 224), RGB(0, 0, 128)},
    {7, RGB(214, 178, 209), RGB(255, 0, 255)},
};

// The number of pixels of the colour inside the rectangle.
int CountRibbonColor(const DibCanvas& canvas, COLORREF clr, RECT rect) {
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            if (canvas.Pixel(x, y) == clr) ++n;
        }
    }
    return n;
}

// A check box whose states the test sets.
class RibbonStateCheckBox : public CQelPRibbonCheckBox {
public:
    RibbonStateCheckBox() : CQelPRibbonCheckBox(5, _T("Box")) {}
    using CQelPBaseRibbonElement::m_bIsHighlighted;
    using CQelPBaseRibbonElement::m_bIsPressed;
};

// A ribbon button whose states the test sets.
class RibbonStateButton : public CQelPRibbonButton {
public:
    explicit RibbonStateButton(UINT nID) : CQelPRibbonButton(nID, _T("")) {}
    using CQelPBaseRibbonElement::m_bIsChecked;
    using CQelPBaseRibbonElement::m_bIsDisabled;
    using CQelPBaseRibbonElement::m_bIsHighlighted;
    using CQelPBaseRibbonElement::m_bIsPressed;
};

// True when every channel is within 12 of the colour's.
bool NearRibbonColor(COLORREF clr, COLORREF clrNear) {
    return abs(GetRValue(clr) - GetRValue(clrNear)) <= 12 && abs(GetGValue(clr) - GetGValue(clrNear)) <= 12 &&
           abs(GetBValue(clr) - GetBValue(clrNear)) <= 12;
}

// True when the two canvases hold the same pixels.
bool SameRibbonPixels(const DibCanvas& a, const DibCanvas& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
        }
    }
    return true;
}

}  // namespace

class BaseLookRibbon : public BaseLookTest {};

TEST_F(BaseLookRibbon, ContextCategoryColoursByDepth) {
    for (const RibbonContextColor& c : kRibbonContextColors) {
        EXPECT_EQ(c.clrHigh, m_pLook->GetRibbonContextCategoryColor(c.nIndex)) << "index " << c.nIndex;
    }
    EXPECT_EQ(QelNoColor, m_pLook->GetRibbonContextCategoryColor(0));
    EXPECT_EQ(QelNoColor, m_pLook->GetRibbonContextCategoryColor(8));

    PinDisplay(8, FALSE);
    for (const RibbonContextColor& c : kRibbonContextColors) {
        EXPECT_EQ(c.clrLow, m_pLook->GetRibbonContextCategoryColor(c.nIndex)) << "8 bits, index " << c.nIndex;
    }
    EXPECT_EQ(QelNoColor, m_pLook->GetRibbonContextCategoryColor(0));
    EXPECT_EQ(QelNoColor, m_pLook->GetRibbonContextCategoryColor(8));

    PinDisplay(32, TRUE);
    for (const RibbonContextColor& c : kRibbonContextColors) {
        EXPECT_EQ(c.clrLow, m_pLook->GetRibbonContextCategoryColor(c.nIndex)) << "high contrast, index " << c.nIndex;
    }
    EXPECT_EQ(QelNoColor, m_pLook->GetRibbonContextCategoryColor(-1));
}

TEST_F(BaseLookRibbon, MetricsAndQueries) {
    EXPECT_EQ(CSize(14, 5), m_pLook->GetRibbonMenuImageMargin());
    EXPECT_EQ(3, m_pLook->GetRibbonCategoryTabExtraHeight());
    EXPECT_EQ(CSize(0, 0), m_pLook->GetRibbonButtonsGroupMargin());
    EXPECT_EQ(0, m_pLook->GetRibbonButtonsGroupBorder());
    EXPECT_EQ(0, m_pLook->GetRibbonQuickAccessToolbarOffset());
    EXPECT_EQ(m_pLook->m_nPopupMenuBorderSize, m_pLook->GetRibbonPanelMenuBorderSize(NULL));
    EXPECT_EQ(CQelPMenuImages::Size(), m_pLook->GetRibbonMenuArrowSize());
    EXPECT_TRUE(m_pLook->UsesWhiteDialogBackground());
    EXPECT_TRUE(m_pLook->AllowsRibbonScenicCaption());
    EXPECT_TRUE(m_pLook->IsRibbonCaptionTextCentered(NULL));
    EXPECT_FALSE(m_pLook->IsRibbonScenicLook());
    EXPECT_FALSE(m_pLook->HasTallBackstageItems());
    EXPECT_FALSE(m_pLook->UsesTranslucentDisabledKeyTips());
    EXPECT_FALSE(m_pLook->UseIconImageInQAT());
    EXPECT_FALSE(m_pLook->UseIconImageOnTabRow());
    EXPECT_FALSE(m_pLook->UseIconImageInBackstage());
    m_pLook->SetBackstageMode(3);
    EXPECT_EQ(3, m_pLook->m_nBackstageMode);
}

// 2 without an element or a panel, 0 for a collapsed panel, 2 on a scenic
// ribbon, otherwise 4.
TEST_F(BaseLookRibbon, TabSpacingByPanel) {
    EXPECT_EQ(2, m_pLook->GetRibbonTabSpacing(NULL));
    CQelPRibbonButton loose(1, _T("Loose"));
    EXPECT_EQ(2, m_pLook->GetRibbonTabSpacing(&loose));

    CQelPRibbonBar bar;
    CQelPRibbonCategory category(&bar, _T("Home"));
    CQelPRibbonPanel* pPanel = category.AddPanel(_T("Clipboard"));
    ASSERT_TRUE(pPanel != NULL);
    CQelPRibbonButton* pButton = new CQelPRibbonButton(2, _T("Paste"));
    pPanel->Add(pButton);
    ASSERT_EQ(pPanel, pButton->GetParentPanel());
    EXPECT_EQ(4, m_pLook->GetRibbonTabSpacing(pButton));

    bar.SetScenicLook(TRUE, FALSE);
    EXPECT_EQ(2, m_pLook->GetRibbonTabSpacing(pButton));
    bar.SetScenicLook(FALSE, FALSE);

    pPanel->GetDefaultButton().SetRect(CRect(0, 0, 40, 60));
    ASSERT_TRUE(pPanel->IsCollapsed());
    EXPECT_EQ(0, m_pLook->GetRibbonTabSpacing(pButton));
}

TEST_F(BaseLookRibbon, TextColours) {
    const QelGlobalData& gd = g_QelGlobalData;
    EXPECT_EQ(gd.clrThemeText, m_pLook->GetRibbonTextColor());
    EXPECT_EQ(gd.clrThemeText, m_pLook->GetRibbonLabelTextColor(NULL));
    EXPECT_EQ(m_pLook->GetDisabledTextColor(), m_pLook->GetRibbonCheckBoxTextColor(TRUE));
    EXPECT_EQ(QelNoColor, m_pLook->GetRibbonCheckBoxTextColor(FALSE));
    EXPECT_EQ(m_pLook->GetDisabledTextColor(), m_pLook->GetRibbonComboTextColor(TRUE));
    EXPECT_EQ(QelNoColor, m_pLook->GetRibbonComboTextColor(FALSE));
    EXPECT_EQ(m_pLook->GetDisabledTextColor(), m_pLook->GetRibbonLinkTextColor(NULL, TRUE, TRUE));
    EXPECT_EQ(gd.clrHotLinkText, m_pLook->GetRibbonLinkTextColor(NULL, TRUE, FALSE));
    EXPECT_EQ(gd.clrHotText, m_pLook->GetRibbonLinkTextColor(NULL, FALSE, FALSE));
    EXPECT_EQ(m_pLook->GetDialogTextColor(TRUE, TRUE), m_pLook->GetRibbonCaptionTextColor(NULL, TRUE));
    EXPECT_EQ(m_pLook->GetDialogTextColor(FALSE, TRUE), m_pLook->GetRibbonCaptionTextColor(NULL, FALSE));
}

// Backstage pages and their large labels: black, the theme text in high
// contrast.
TEST_F(BaseLookRibbon, BackstageTextColours) {
    EXPECT_EQ(RGB(0, 0, 0), m_pLook->GetBackstageTextColor());
    EXPECT_EQ(RGB(0, 0, 0), m_pLook->GetBackstageLargeLabelTextColor());
    PinDisplay(32, TRUE);
    EXPECT_EQ(g_QelGlobalData.clrThemeText, m_pLook->GetBackstageTextColor());
    EXPECT_EQ(g_QelGlobalData.clrThemeText, m_pLook->GetBackstageLargeLabelTextColor());
}

TEST_F(BaseLookRibbon, CheckColoursByState) {
    const QelGlobalData& gd = g_QelGlobalData;
    struct Case {
        BOOL bHighlighted, bPressed, bDisabled;
        COLORREF clrFrame, clrFill;
    } cases[] = {
        {FALSE, FALSE, FALSE, gd.clrThemeDkShadow, gd.clrThemeFace},
        {TRUE, FALSE, FALSE, gd.clrThemeDkShadow, gd.clrThemeHilite},
        {TRUE, TRUE, FALSE, gd.clrThemeDkShadow, gd.clrThemeShadow},
        {FALSE, TRUE, TRUE, gd.clrThemeShadow, gd.clrThemeFace},
        {TRUE, TRUE, TRUE, gd.clrThemeShadow, gd.clrThemeShadow},
    };
    for (const Case& c : cases) {
        COLORREF clrFrame = Back, clrFill = Back;
        m_pLook->GetRibbonCheckColors(NULL, c.bHighlighted, c.bPressed, c.bDisabled, clrFrame, clrFill);
        EXPECT_EQ(c.clrFrame, clrFrame) << c.bHighlighted << c.bPressed << c.bDisabled;
        EXPECT_EQ(c.clrFill, clrFill) << c.bHighlighted << c.bPressed << c.bDisabled;
    }
}

// Only a highlighted box gets a frame: raised, or pressed in at the top left
// and, when checked, at the bottom right.
TEST_F(BaseLookRibbon, CheckBoxFrameOnlyWhenHighlighted) {
    const QelGlobalData& gd = g_QelGlobalData;
    RibbonStateCheckBox box;
    {
        DibCanvas canvas(20, 20, Back);
        EXPECT_EQ(QelNoColor, m_pLook->OnDrawRibbonCheckBoxFrame(Dc(canvas), &box, CRect(2, 2, 18, 18), FALSE));
        EXPECT_EQ(0, canvas.CountOther(Back, RECT{0, 0, 20, 20}));
    }
    box.m_bIsHighlighted = TRUE;
    {
        DibCanvas canvas(20, 20, Back);
        EXPECT_EQ(QelNoColor, m_pLook->OnDrawRibbonCheckBoxFrame(Dc(canvas), &box, CRect(2, 2, 18, 18), FALSE));
        EXPECT_EQ(gd.clrThemeHilite, canvas.Pixel(3, 8)) << "top left, one pixel in";
        EXPECT_EQ(gd.clrThemeShadow, canvas.Pixel(16, 8)) << "bottom right";
        EXPECT_EQ(Back, canvas.Pixel(2, 8));
    }
    box.m_bIsPressed = TRUE;
    {
        DibCanvas canvas(20, 20, Back);
        m_pLook->OnDrawRibbonCheckBoxFrame(Dc(canvas), &box, CRect(2, 2, 18, 18), TRUE);
        EXPECT_EQ(gd.clrThemeShadow, canvas.Pixel(3, 8));
        EXPECT_EQ(gd.clrThemeHilite, canvas.Pixel(16, 8));
    }
}

TEST_F(BaseLookRibbon, PlainFills) {
    const QelGlobalData& gd = g_QelGlobalData;
    DibCanvas canvas(40, 20, Back);
    EXPECT_EQ(gd.clrThemeText, m_pLook->OnFillRibbonBackground(Dc(canvas), NULL, CRect(0, 0, 10, 10)));
    EXPECT_EQ(gd.clrThemeFace, canvas.Pixel(5, 5));
    m_pLook->OnFillRibbonMainPanel(Dc(canvas), NULL, CRect(10, 0, 20, 10));
    EXPECT_EQ(gd.clrWindow, canvas.Pixel(15, 5));
    m_pLook->OnFillRibbonPanelMenuBar(Dc(canvas), NULL, CRect(20, 0, 30, 10));
    EXPECT_EQ(gd.clrWindow, canvas.Pixel(25, 5));
    m_pLook->OnFillRibbonPanelMenuBarBackground(Dc(canvas), NULL, CRect(30, 0, 40, 10));
    EXPECT_EQ(gd.clrThemeFace, canvas.Pixel(35, 5));
    m_pLook->OnFillRibbonMenuGallery(Dc(canvas), NULL, CRect(0, 10, 10, 20));
    EXPECT_EQ(gd.clrThemeShadow, canvas.Pixel(5, 15));
    m_pLook->OnDrawRibbonPaletteBorder(Dc(canvas), NULL, CRect(10, 10, 20, 20));
    EXPECT_EQ(gd.clrThemeShadow, canvas.Pixel(10, 15));
    EXPECT_EQ(gd.clrThemeShadow, canvas.Pixel(19, 15));
    EXPECT_EQ(Back, canvas.Pixel(15, 15)) << "a frame only";
    // Slots that draw nothing in the base.
    m_pLook->OnFillRibbonPanelBackground(Dc(canvas), NULL, CRect(20, 10, 40, 20));
    m_pLook->OnFillRibbonBackstageBackground(Dc(canvas), NULL, CRect(20, 10, 40, 20), TRUE, TRUE);
    m_pLook->OnDrawRibbonPanelSeparator(Dc(canvas), NULL, CRect(20, 10, 40, 20), TRUE, TRUE);
    EXPECT_EQ(0, canvas.CountOther(Back, RECT{20, 10, 40, 20}));
}

// The panel caption takes the active caption colours while the panel is
// highlighted, else the inactive ones.
TEST_F(BaseLookRibbon, PanelCaptionByHighlight) {
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPRibbonPanel panel(_T("Font"));
    DibCanvas canvas(20, 10, Back);
    EXPECT_EQ(gd.clrInactiveCaptionText, m_pLook->OnFillRibbonPanelCaption(Dc(canvas), &panel, CRect(0, 0, 20, 10)));
    EXPECT_EQ(gd.clrInactiveCaption, canvas.Pixel(10, 5));
    EXPECT_EQ(gd.clrInactiveCaptionText, m_pLook->OnFillRibbonPanelCaption(Dc(canvas), NULL, CRect(0, 0, 20, 10)));
}

TEST_F(BaseLookRibbon, SeparatorIsASunkenEdge) {
    const QelGlobalData& gd = g_QelGlobalData;
    DibCanvas canvas(10, 20, Back);
    m_pLook->OnDrawRibbonSeparator(Dc(canvas), NULL, CRect(4, 0, 6, 20), FALSE);
    EXPECT_EQ(gd.clrThemeShadow, canvas.Pixel(4, 10));
    EXPECT_EQ(gd.clrThemeHilite, canvas.Pixel(5, 10));
    EXPECT_EQ(Back, canvas.Pixel(3, 10));
}

// Without the tooltip theme: the info background, the key upper-cased in the
// info text colour, a frame in it.
TEST_F(BaseLookRibbon, KeyTipWithoutTheme) {
    const COLORREF clrInfoBack = ::GetSysColor(COLOR_INFOBK);
    const COLORREF clrInfoText = ::GetSysColor(COLOR_INFOTEXT);
    CQelPRibbonButton button(1, _T("Bold"));
    DibCanvas lower(30, 20, Back), upper(30, 20, Back);
    m_pLook->OnDrawRibbonKeyTip(Dc(lower), &button, CRect(0, 0, 30, 20), _T("b"));
    m_pLook->OnDrawRibbonKeyTip(Dc(upper), &button, CRect(0, 0, 30, 20), _T("B"));
    EXPECT_EQ(clrInfoText, lower.Pixel(0, 10)) << "frame";
    EXPECT_EQ(clrInfoText, lower.Pixel(29, 10));
    EXPECT_EQ(clrInfoBack, lower.Pixel(2, 2));
    EXPECT_GT(CountRibbonColor(lower, clrInfoText, RECT{1, 1, 29, 19}), 0) << "the key's text";
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) ASSERT_EQ(upper.Pixel(x, y), lower.Pixel(x, y)) << x << "," << y;
    }
    EXPECT_TRUE(ThemeSpy::calls.empty()) << "no theme call without a theme";
}

// With the tooltip theme: part 1 over the rectangle grown by 2, the theme's
// colours for text and border.
TEST_F(BaseLookRibbon, KeyTipThroughTheTooltipTheme) {
    HTHEME hTheme = m_pLook->OpenSpyTheme(PlainLook::ToolTip);
    ThemeSpy::clrThemeColor = RGB(10, 120, 30);
    CQelPRibbonButton button(1, _T("Bold"));
    DibCanvas canvas(30, 20, Back);
    m_pLook->OnDrawRibbonKeyTip(Dc(canvas), &button, CRect(4, 4, 26, 16), _T("k"));
    ASSERT_EQ(1u, ThemeSpy::calls.size());
    EXPECT_EQ(hTheme, ThemeSpy::calls[0].hTheme);
    EXPECT_EQ(1, ThemeSpy::calls[0].nPart);
    EXPECT_EQ(CRect(2, 2, 28, 18), CRect(ThemeSpy::calls[0].rect));
    EXPECT_EQ(RGB(10, 120, 30), canvas.Pixel(4, 10)) << "frame in the theme's border colour";
    EXPECT_EQ(RGB(10, 120, 30), canvas.Pixel(25, 10));
    EXPECT_EQ(Back, canvas.Pixel(6, 6)) << "the theme draws the background, not the info brush";
    EXPECT_GT(CountRibbonColor(canvas, RGB(10, 120, 30), RECT{5, 5, 25, 15}), 0)
        << "the key in the theme's text colour";
}

// A button at rest draws nothing; a highlighted one a raised frame, a pressed
// or checked one a sunken frame.
TEST_F(BaseLookRibbon, ButtonBorderByState) {
    const QelGlobalData& gd = g_QelGlobalData;
    RibbonStateButton button(7);
    button.SetRect(CRect(2, 2, 22, 22));
    {
        DibCanvas canvas(24, 24, Back);
        m_pLook->OnDrawRibbonButtonBorder(Dc(canvas), &button);
        EXPECT_EQ(0, canvas.CountOther(Back, RECT{0, 0, 24, 24}));
    }
    button.m_bIsHighlighted = TRUE;
    {
        DibCanvas canvas(24, 24, Back);
        m_pLook->OnDrawRibbonButtonBorder(Dc(canvas), &button);
        EXPECT_EQ(gd.clrThemeHilite, canvas.Pixel(2, 10));
        EXPECT_EQ(gd.clrThemeShadow, canvas.Pixel(21, 10));
    }
    button.m_bIsHighlighted = FALSE;
    button.m_bIsChecked = TRUE;
    {
        DibCanvas canvas(24, 24, Back);
        m_pLook->OnDrawRibbonButtonBorder(Dc(canvas), &button);
        EXPECT_EQ(gd.clrThemeShadow, canvas.Pixel(2, 10));
        EXPECT_EQ(gd.clrThemeHilite, canvas.Pixel(21, 10));
    }
}

// A button at rest is not filled; a highlighted one is lightened.
TEST_F(BaseLookRibbon, ButtonFillByState) {
    RibbonStateButton button(7);
    button.SetRect(CRect(0, 0, 20, 20));
    DibCanvas canvas(20, 20, RGB(100, 100, 100));
    EXPECT_EQ(QelNoColor, m_pLook->OnFillRibbonButton(Dc(canvas), &button));
    EXPECT_EQ(RGB(100, 100, 100), canvas.Pixel(10, 10));
    button.m_bIsHighlighted = TRUE;
    EXPECT_EQ(QelNoColor, m_pLook->OnFillRibbonButton(Dc(canvas), &button));
    const COLORREF clr = canvas.Pixel(10, 10);
    EXPECT_GT(GetRValue(clr), 100) << "lightened";
    EXPECT_EQ(GetRValue(clr), GetBValue(clr)) << "grey stays grey";
}

// A caption button for another command draws the fill only; the close
// command adds its glyph and the frame.
TEST_F(BaseLookRibbon, CaptionButtonGlyphOnlyForCaptionCommands) {
    RibbonStateButton other(ID_FILE_NEW), close(SC_CLOSE);
    for (RibbonStateButton* p : {&other, &close}) {
        p->SetRect(CRect(0, 0, 20, 20));
        p->m_bIsHighlighted = TRUE;
    }
    DibCanvas fillOnly(20, 20, RGB(100, 100, 100)), drawn(20, 20, RGB(100, 100, 100));
    m_pLook->OnFillRibbonButton(Dc(fillOnly), &other);
    m_pLook->OnDrawRibbonCaptionButton(Dc(drawn), &other);
    EXPECT_TRUE(SameRibbonPixels(fillOnly, drawn)) << "no glyph, no frame";

    DibCanvas closed(20, 20, RGB(100, 100, 100));
    m_pLook->OnDrawRibbonCaptionButton(Dc(closed), &close);
    EXPECT_FALSE(SameRibbonPixels(fillOnly, closed));
    EXPECT_EQ(g_QelGlobalData.clrThemeHilite, closed.Pixel(0, 10)) << "the raised frame";
    int nGlyphPixels = 0;
    for (int y = 2; y < 18; ++y) {
        for (int x = 2; x < 18; ++x) nGlyphPixels += closed.Pixel(x, y) != fillOnly.Pixel(x, y) ? 1 : 0;
    }
    EXPECT_GT(nGlyphPixels, 0) << "the close glyph inside the frame";
}

// A close button at rest draws its glyph in the light grey variant; one that
// keeps its own colours takes the black one, as in high contrast.
TEST_F(BaseLookRibbon, CaptionButtonWithItsOwnColoursTakesTheBlackGlyph) {
    const CRect rect(0, 0, 20, 20);
    for (BOOL bOwn : {FALSE, TRUE}) {
        RibbonStateButton close(SC_CLOSE);
        close.SetRect(rect);
        close.SetOwnColors(bOwn);
        DibCanvas drawn(20, 20, RGB(100, 100, 100)), expected(20, 20, RGB(100, 100, 100));
        m_pLook->OnDrawRibbonCaptionButton(Dc(drawn), &close);
        m_pLook->OnFillRibbonButton(Dc(expected), &close);
        CQelPMenuImages::DrawCentered(Dc(expected), CQelPMenuImages::IdClose, rect,
                                      bOwn ? CQelPMenuImages::ImageBlack : CQelPMenuImages::ImageLtGray);
        m_pLook->OnDrawRibbonButtonBorder(Dc(expected), &close);
        EXPECT_TRUE(SameRibbonPixels(expected, drawn)) << "own colours " << bOwn;
    }
}

// The placeholder image: a green disc with a dark green outline, the grey
// text colour when disabled; one flat colour at 8 bits.
TEST_F(BaseLookRibbon, PlaceholderDisc) {
    DibCanvas canvas(20, 20, Back);
    m_pLook->OnDrawDropDownArrow(Dc(canvas), CRect(0, 0, 20, 20), FALSE);
    EXPECT_EQ(RGB(160, 208, 128), canvas.Pixel(10, 10));
    // The outline along the disc's left edge, 5 pixels from the centre
    // (smoothed edges blend it with what lies beside it).
    bool bOutline = false;
    for (int x = 4; x <= 6; ++x) bOutline = bOutline || NearRibbonColor(canvas.Pixel(x, 10), RGB(71, 117, 44));
    EXPECT_TRUE(bOutline);
    EXPECT_EQ(Back, canvas.Pixel(1, 1));
    DibCanvas disabled(20, 20, Back);
    m_pLook->OnDrawDropDownArrow(Dc(disabled), CRect(0, 0, 20, 20), TRUE);
    EXPECT_EQ(g_QelGlobalData.clrGrayedText, disabled.Pixel(10, 10));

    PinDisplay(8, FALSE);
    DibCanvas low(20, 20, Back);
    m_pLook->OnDrawDropDownArrow(Dc(low), CRect(0, 0, 20, 20), FALSE);
    EXPECT_EQ(RGB(0, 127, 0), low.Pixel(10, 10));
    EXPECT_EQ(0, CountRibbonColor(low, RGB(71, 117, 44), RECT{0, 0, 20, 20})) << "no outline";
}

// The chunk one pixel in, in the highlight; the bar framed sunken.
TEST_F(BaseLookRibbon, ProgressBar) {
    const QelGlobalData& gd = g_QelGlobalData;
    DibCanvas canvas(40, 12, Back);
    m_pLook->OnDrawRibbonProgressBar(Dc(canvas), NULL, CRect(0, 0, 40, 12), CRect(0, 0, 20, 12), FALSE);
    EXPECT_EQ(gd.clrThemeShadow, canvas.Pixel(10, 0));
    EXPECT_EQ(gd.clrThemeHilite, canvas.Pixel(10, 11));
    EXPECT_EQ(gd.clrHilite, canvas.Pixel(10, 6));
    EXPECT_EQ(Back, canvas.Pixel(19, 6)) << "the chunk's last column is left out";
    EXPECT_EQ(Back, canvas.Pixel(30, 6));
}

// Panels: a double frame, highlight and shadow offset by one pixel; a panel
// whose launch button is lit takes the highlight.
TEST_F(BaseLookRibbon, PanelFrames) {
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPRibbonPanel panel(_T("Font"));
    DibCanvas canvas(40, 40, Back);
    EXPECT_EQ(gd.clrThemeText,
              m_pLook->OnDrawRibbonPanel(Dc(canvas), &panel, CRect(2, 2, 38, 38), CRect(2, 30, 38, 38)));
    EXPECT_EQ(gd.clrThemeShadow, canvas.Pixel(1, 20)) << "the shadow frame, one pixel up and left";
    EXPECT_EQ(gd.clrThemeHilite, canvas.Pixel(37, 20));
    EXPECT_EQ(Back, canvas.Pixel(20, 20));
}

// Above 8 bits the zoom buttons come from the strip rendered once through
// Direct2D when its manager can be created, else from the fallback circle.
TEST_F(BaseLookRibbon, ZoomButtonThroughTheStripOrTheFallback) {
    std::unique_ptr<CQelPGraphicsManager> pD2D(CQelPGraphicsManager::CreateInstance(2, FALSE));
    const bool bD2D = pD2D != NULL && pD2D->IsValid();
    pD2D.reset();
    RecordProperty("direct2d", bD2D ? "rendered the strip" : "not available");
    DibCanvas canvas(30, 30, Back);
    m_pLook->OnDrawRibbonSliderZoomButton(Dc(canvas), NULL, CRect(0, 0, 30, 30), TRUE, FALSE, FALSE, FALSE);
    EXPECT_EQ(bD2D, m_pLook->m_pRibbonZoomImages != NULL);
    EXPECT_GT(canvas.CountOther(Back, RECT{0, 0, 30, 30}), 0);
    EXPECT_EQ(Back, canvas.Pixel(1, 1)) << "a circle, not a square";
    if (!bD2D) {
        EXPECT_EQ(g_QelGlobalData.clrThemeDkShadow, canvas.Pixel(15, 15)) << "the minus in the frame colour";
        EXPECT_EQ(g_QelGlobalData.clrThemeFace, canvas.Pixel(15, 10)) << "the idle fill";
    }
}

// At 8 bits the button is the fallback circle whether a strip was made at a
// higher depth before or not: the switch to 8 bits updates the system colours,
// which drops the strip.
TEST_F(BaseLookRibbon, ZoomButtonAt8BitsIsTheSameWithOrWithoutAStrip) {
    // FALSE: the zoom-in button, a plus.
    DibCanvas first(30, 30, Back);
    m_pLook->OnDrawRibbonSliderZoomButton(Dc(first), NULL, CRect(0, 0, 30, 30), FALSE, TRUE, FALSE, FALSE);
    PinDisplay(8, FALSE);
    DibCanvas withStrip(30, 30, Back), without(30, 30, Back);
    m_pLook->OnDrawRibbonSliderZoomButton(Dc(withStrip), NULL, CRect(0, 0, 30, 30), FALSE, TRUE, FALSE, FALSE);
    std::unique_ptr<PlainLook> pFresh = PlainLook::Make();
    pFresh->OnDrawRibbonSliderZoomButton(Dc(without), NULL, CRect(0, 0, 30, 30), FALSE, TRUE, FALSE, FALSE);
    EXPECT_TRUE(pFresh->m_pRibbonZoomImages == NULL);
    EXPECT_TRUE(SameRibbonPixels(withStrip, without));
    // The hot plus: the highlight fill, the sign's strokes in the dark shadow.
    EXPECT_EQ(g_QelGlobalData.clrThemeDkShadow, without.Pixel(15, 15));
    EXPECT_EQ(g_QelGlobalData.clrThemeDkShadow, without.Pixel(15, 12));
    EXPECT_EQ(g_QelGlobalData.clrThemeHilite, without.Pixel(11, 11));
}

namespace {

// A zoom strip of six 16 x 16 opaque squares, each in its own colour.
COLORREF ZoomStripSquareColor(int i) { return RGB(30 + 40 * i, 200 - 30 * i, 90); }

CQelPToolBarImages* MakeSolidZoomStrip() {
    const int nSize = 16;
    void* pBits = NULL;
    HBITMAP hbmp = TopDownDib(nSize * 6, nSize, 32, &pBits);
    if (hbmp == NULL) return NULL;
    DWORD* pPixels = static_cast<DWORD*>(pBits);
    for (int y = 0; y < nSize; y++)
        for (int x = 0; x < nSize * 6; x++) {
            const COLORREF clr = ZoomStripSquareColor(x / nSize);
            pPixels[y * nSize * 6 + x] =
                0xFF000000u | ((DWORD)GetRValue(clr) << 16) | ((DWORD)GetGValue(clr) << 8) | (DWORD)GetBValue(clr);
        }
    CQelPToolBarImages* pStrip = new CQelPToolBarImages;
    pStrip->SetImageSize(CSize(nSize, nSize));
    const int nAdded = pStrip->AddImage(hbmp, TRUE);
    ::DeleteObject(hbmp);
    if (nAdded < 0) {
        delete pStrip;
        return NULL;
    }
    return pStrip;
}

}  // namespace

// The fallback's sign is two pixels wide, on glass (alpha-aware lines) as
// off it: the minus in the rows above and at the centre, the plus's upright
// in the columns left of and at the centre.
TEST_F(BaseLookRibbon, ZoomFallbackStrokesAreTwoPixelsWideOnGlassToo) {
    PinDisplay(8, FALSE);
    ASSERT_TRUE(m_pLook->m_pRibbonZoomImages == NULL);
    const COLORREF clrFrame = g_QelGlobalData.clrThemeDkShadow;
    for (BOOL bGlass : {FALSE, TRUE}) {
        SCOPED_TRACE(bGlass ? "on glass" : "off glass");
        DibCanvas canvas(30, 30, Back);
        g_bDrawOnGlass = bGlass;
        m_pLook->OnDrawRibbonSliderZoomButton(Dc(canvas), NULL, CRect(0, 0, 30, 30), FALSE, TRUE, FALSE, FALSE);
        g_bDrawOnGlass = FALSE;
        for (int d : {-1, 0}) {
            EXPECT_EQ(clrFrame, canvas.Pixel(12, 15 + d)) << "minus row " << 15 + d;
            EXPECT_EQ(clrFrame, canvas.Pixel(18, 15 + d)) << "minus row " << 15 + d;
            EXPECT_EQ(clrFrame, canvas.Pixel(15 + d, 12)) << "plus column " << 15 + d;
            EXPECT_EQ(clrFrame, canvas.Pixel(15 + d, 18)) << "plus column " << 15 + d;
        }
        EXPECT_NE(clrFrame, canvas.Pixel(12, 16)) << "not three rows";
    }
}

// A strip that exists is drawn in every colour depth and scheme: minus (zoom
// out) normal, hot, pressed, then plus (zoom in) normal, hot, pressed. The
// sliders pass TRUE for their zoom-out button, which shows the minus.
TEST_F(BaseLookRibbon, ZoomStripIsDrawnWheneverItExists) {
    struct Case {
        const char* name;
        int nBits;
        BOOL bHighContrast;
    };
    const Case cases[] = {{"8 bits", 8, FALSE}, {"high contrast", 32, TRUE}, {"32 bits", 32, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinDisplay(c.nBits, c.bHighContrast);
        ASSERT_TRUE(m_pLook->m_pRibbonZoomImages == NULL) << "the colour update dropped any strip";
        m_pLook->m_pRibbonZoomImages = MakeSolidZoomStrip();
        ASSERT_TRUE(m_pLook->m_pRibbonZoomImages != NULL);
        struct State {
            BOOL bZoomOut, bHighlighted, bPressed;
            int nImage;
        };
        const State states[] = {
            {TRUE, FALSE, FALSE, 0}, {TRUE, TRUE, TRUE, 2}, {FALSE, TRUE, FALSE, 4}, {FALSE, TRUE, TRUE, 5}};
        for (const State& st : states) {
            DibCanvas canvas(30, 30, Back);
            m_pLook->OnDrawRibbonSliderZoomButton(Dc(canvas), NULL, CRect(0, 0, 30, 30), st.bZoomOut, st.bHighlighted,
                                                  st.bPressed, FALSE);
            EXPECT_EQ(ZoomStripSquareColor(st.nImage), canvas.Pixel(15, 15)) << "image " << st.nImage;
            EXPECT_EQ(ZoomStripSquareColor(st.nImage), canvas.Pixel(12, 12)) << "image " << st.nImage;
            EXPECT_EQ(Back, canvas.Pixel(1, 1)) << "the 16 x 16 image centred";
        }
    }
    // The next colour update drops the strip: the fallback circle again.
    PinDisplay(8, FALSE);
    EXPECT_TRUE(m_pLook->m_pRibbonZoomImages == NULL);
    DibCanvas fallback(30, 30, Back);
    m_pLook->OnDrawRibbonSliderZoomButton(Dc(fallback), NULL, CRect(0, 0, 30, 30), TRUE, TRUE, FALSE, FALSE);
    EXPECT_EQ(g_QelGlobalData.clrThemeDkShadow, fallback.Pixel(15, 15));
}
