// The Carbon skin's drawing with the fixture FIX_CARBON over the black
// style: caption buttons (backgrounds CB_SYS_BTN_BACK 8 x 6 and
// CB_SYS_BTN_BACK_C 10 x 6, hot layers of two frames, the 4 x 4 close
// glyph), their placement, mini-frame captions, menu borders, caption bars,
// grid items, link and push-button colours, check boxes on glass, slider
// tics; every override against its inherited class outside the bitmap
// look; the theme sweep with and without a colourization; and damaged skin
// descriptions through the whole load.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "CQelPButton.h"
#include "CQelPCaptionBar.h"
#include "CQelPDrawManager.h"
#include "CQelPEdit.h"
#include "CQelPFrameCaptionButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPGridCtrl.h"
#include "CQelPSliderCtrl.h"
#include "CQelPTagManager.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CarbonLookTest.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelVisualManagerRecords.h"
#include "TestWindow.h"
#include "ThemeSweep.h"

namespace {

const COLORREF kSentinelCarbon = RGB(1, 2, 3);

// The close glyph's colour (image 115) and the close background's (112).
const COLORREF kCloseGlyph = FixtureRow(kCarbonCloseGlyphImage, 0);
const COLORREF kCloseBack = FixtureRow(kCarbonBackCloseImage, 0);

// The glyph over the background at constant alpha a (0..255).
COLORREF Blend(COLORREF clrTop, COLORREF clrBottom, int a) {
    auto ch = [a](int t, int b) { return (t * a + b * (255 - a)) / 255; };
    return RGB(ch(GetRValue(clrTop), GetRValue(clrBottom)), ch(GetGValue(clrTop), GetGValue(clrBottom)),
               ch(GetBValue(clrTop), GetBValue(clrBottom)));
}

bool Near(COLORREF a, COLORREF b, int d = 2) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= d && std::abs(GetGValue(a) - GetGValue(b)) <= d &&
           std::abs(GetBValue(a) - GetBValue(b)) <= d;
}

class CarbonDrawing : public CarbonLoadedTest {};

}  // namespace

// ---------------------------------------------------------------------------
// Caption buttons

TEST_F(CarbonDrawing, CaptionButtonGlyphAlphaByState) {
    const struct {
        int nState;
        BOOL bActive, bEnabled;
        int nAlpha;
        int nBackRow;  // the row of the close background (-1) or of the hot layer at (0, 0)
        int nHotFrame;
    } cases[] = {
        {0, TRUE, TRUE, 255, 0, -1},   {0, FALSE, TRUE, 189, 0, -1}, {0, TRUE, FALSE, 189, 0, -1},
        {1, FALSE, FALSE, 255, -1, 1}, {2, FALSE, TRUE, 255, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nState);
        SCOPED_TRACE(c.bActive);
        SCOPED_TRACE(c.bEnabled);
        DibCanvas canvas(10, 6, kSentinelCarbon);
        m_pLook->DrawCaptionSystemButton(&canvas.cdc(), CRect(0, 0, 10, 6), SC_CLOSE, c.nState, TRUE, c.bActive, TRUE,
                                         c.bEnabled);
        // The 4 x 4 glyph centred: x 3..6, y 1..4.
        if (c.nHotFrame < 0) {
            EXPECT_EQ(c.nBackRow, FixtureRowOf(kCarbonBackCloseImage, canvas.Pixel(0, 0)));
            EXPECT_TRUE(Near(Blend(kCloseGlyph, kCloseBack, c.nAlpha), canvas.Pixel(5, 2)))
                << std::hex << canvas.Pixel(5, 2);
        } else {
            EXPECT_EQ(c.nHotFrame, FixtureRowOf(kCarbonHotCloseImage, canvas.Pixel(0, 0)));
            EXPECT_EQ(kCloseGlyph, canvas.Pixel(5, 2));
        }
    }
}

TEST_F(CarbonDrawing, CaptionGlyphScaledByTheDpiAndShrunkToFit) {
    m_display.SetDpiScale(1.25);
    // 4 x 4 at 1.25 is 5 x 5, centred in 10 x 6: x 2..6, y 0..4.
    DibCanvas canvas(10, 6, kSentinelCarbon);
    m_pLook->DrawCaptionSystemButton(&canvas.cdc(), CRect(0, 0, 10, 6), SC_CLOSE, 2, FALSE, TRUE, FALSE, TRUE);
    EXPECT_EQ(kCloseGlyph, canvas.Pixel(2, 0));
    EXPECT_EQ(kCloseGlyph, canvas.Pixel(6, 4));
    EXPECT_NE(kCloseGlyph, canvas.Pixel(7, 2));
    EXPECT_NE(kCloseGlyph, canvas.Pixel(1, 2));
    // In a button 4 high the glyph shrinks to 4 x 4: x 3..6, y 0..3.
    DibCanvas low(10, 4, kSentinelCarbon);
    m_pLook->DrawCaptionSystemButton(&low.cdc(), CRect(0, 0, 10, 4), SC_CLOSE, 2, FALSE, TRUE, FALSE, TRUE);
    EXPECT_EQ(kCloseGlyph, low.Pixel(3, 3));
    EXPECT_EQ(kCloseGlyph, low.Pixel(6, 0));
    EXPECT_NE(kCloseGlyph, low.Pixel(2, 1));
    EXPECT_NE(kCloseGlyph, low.Pixel(7, 1));
}

TEST_F(CarbonDrawing, CaptionButtonsStandSideBySideFromTheRight) {
    TestWindow window;
    CQelPFrameCaptionButton close(QelCaptionHitClose), maximize(QelCaptionHitMaximize), minimize(QelCaptionHitMinimize);
    CObList buttons;
    buttons.AddTail(&close);
    buttons.AddTail(&maximize);
    buttons.AddTail(&minimize);
    const CRect rectCaption(10, 20, 200, 40);
    ASSERT_TRUE(m_pLook->OnUpdateNcButtons(window.Wnd(), buttons, rectCaption));
    const int y = rectCaption.top - g_QelGlobalUtils.GetWindowBorders(window.Wnd()).cy;
    EXPECT_EQ(CRect(192, y, 202, y + 6), close.GetRect());
    EXPECT_EQ(CRect(184, y, 192, y + 6), maximize.GetRect());
    EXPECT_EQ(CRect(176, y, 184, y + 6), minimize.GetRect());
    EXPECT_FALSE(m_pLook->OnUpdateNcButtons(NULL, buttons, rectCaption));
}

// ---------------------------------------------------------------------------
// Mini frames

TEST_F(CarbonDrawing, MiniFrameCaptionWithoutAFrameTakesTheSystemFrameSizes) {
    const int cxSide = ::GetSystemMetrics(SM_CYFRAME), cyTop = ::GetSystemMetrics(SM_CXFRAME);
    DibCanvas canvas(80, 50, kSentinelCarbon);
    const CRect rect(20, 20, 60, 40);
    EXPECT_EQ(kCarbonActiveTitleText, m_pLook->OnFillMiniFrameCaption(&canvas.cdc(), rect, NULL, TRUE));
    EXPECT_EQ(0, FixtureRowOf(kCarbonMiniCaptionImage, canvas.Pixel(rect.left - cxSide, rect.top - cyTop)));
    EXPECT_EQ(0, FixtureRowOf(kCarbonMiniCaptionImage, canvas.Pixel(rect.right + cxSide - 1, rect.top)));
    EXPECT_EQ(kSentinelCarbon, canvas.Pixel(rect.left - cxSide - 1, rect.top + 5));
    EXPECT_EQ(kSentinelCarbon, canvas.Pixel(30, rect.top - cyTop - 1));
    // The top/bottom line: 2 wider on each side, its first frame, at the bottom.
    EXPECT_EQ(0, FixtureRowOf(kCarbonMiniTopBottomImage, canvas.Pixel(rect.left - 2, rect.bottom - 1)));
    EXPECT_EQ(kCarbonInactiveTitleText, m_pLook->OnFillMiniFrameCaption(&canvas.cdc(), rect, NULL, FALSE));
}

// ---------------------------------------------------------------------------
// Bars, menus and tab windows

TEST_F(CarbonDrawing, MenuBorderFromThePopupMenuBorderImage) {
    DibCanvas canvas(20, 20, kSentinelCarbon);
    m_pLook->OnDrawMenuBorder(&canvas.cdc(), NULL, CRect(0, 0, 20, 20));
    // One band: every pixel of the frame shows its first row.
    EXPECT_EQ(0, FixtureRowOf(kCarbonPopupBorderImage, canvas.Pixel(0, 0)));
    EXPECT_EQ(0, FixtureRowOf(kCarbonPopupBorderImage, canvas.Pixel(19, 19)));
    // A frame only: the interior keeps what was there.
    EXPECT_EQ(kSentinelCarbon, canvas.Pixel(10, 10));
}

TEST_F(CarbonDrawing, CaptionBarOfItsOwnColourAndOfTheTooltipColours) {
    CQelPCaptionBar bar;
    bar.m_clrBarBackground = RGB(100, 100, 100);
    DibCanvas canvas(40, 40, kSentinelCarbon);
    m_pLook->OnDrawCaptionBarBackground(&canvas.cdc(), &bar, CRect(0, 0, 40, 40));
    EXPECT_EQ(RGB(80, 80, 80), canvas.Pixel(0, 0));
    EXPECT_EQ(RGB(80, 80, 80), canvas.Pixel(39, 20));
    int nMin = 255, nMax = 0;
    for (int y = 1; y < 39; y++)
        for (int x = 1; x < 39; x++) {
            const COLORREF clr = canvas.Pixel(x, y);
            ASSERT_EQ(GetRValue(clr), GetBValue(clr));
            nMin = std::min(nMin, (int)GetRValue(clr));
            nMax = std::max(nMax, (int)GetRValue(clr));
        }
    EXPECT_NEAR(100, nMin, 2);
    EXPECT_NEAR(150, nMax, 2);

    bar.m_clrBarBackground = QelNoColor;
    m_pLook->OnDrawCaptionBarBackground(&canvas.cdc(), &bar, CRect(0, 0, 40, 40));
    EXPECT_EQ(kCarbonTooltipBorder, canvas.Pixel(0, 0));
}

TEST_F(CarbonDrawing, MDITabsBorderUnderTheGateOnly) {
    EXPECT_EQ(3, m_pLook->GetMDITabsBorderSize(NULL, NULL));
    g_QelGlobalData.nBitsPerPixel = 8;
    EXPECT_EQ(-1, m_pLook->GetMDITabsBorderSize(NULL, NULL));
}

// ---------------------------------------------------------------------------
// Controls and the grid

TEST_F(CarbonDrawing, LinksWithoutLinkTextUseTheHotLinkColour) {
    EXPECT_EQ(g_QelGlobalData.clrHotLinkText, m_pLook->GetPopupWindowLinkTextColor(NULL, FALSE));
    EXPECT_EQ(kCarbonLinkHotText, m_pLook->GetPopupWindowLinkTextColor(NULL, TRUE));
    // The links answer without a style as well.
    m_pLook->ResetStyle();
    EXPECT_EQ(g_QelGlobalData.clrHotLinkText, m_pLook->GetPopupWindowLinkTextColor(NULL, TRUE));
}

TEST_F(CarbonDrawing, PushButtonTextByFocusAndState) {
    TestWindow host(0, true);
    CQelPButton button;
    ASSERT_TRUE(button.Create(_T("OK"), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 60, 20), host.Wnd(), 1001));
    ::SetForegroundWindow(host.Hwnd());
    button.SetFocus();
    ASSERT_EQ(button.GetSafeHwnd(), ::GetFocus());
    ASSERT_FALSE(button.IsHighlighted());
    DibCanvas canvas(60, 20);
    COLORREF clrText = QelNoColor;
    m_pLook->OnDrawPushButton(&canvas.cdc(), CRect(0, 0, 60, 20), &button, clrText);
    EXPECT_EQ(m_pLook->m_RibbonBtnText.clrHighlighted, clrText);
    ASSERT_NE(m_pLook->m_RibbonBtnText.clrNormal, m_pLook->m_RibbonBtnText.clrHighlighted);

    button.EnableWindow(FALSE);
    m_pLook->OnDrawPushButton(&canvas.cdc(), CRect(0, 0, 60, 20), &button, clrText);
    EXPECT_EQ(m_pLook->m_RibbonBtnText.clrDisabled, clrText);
    button.DestroyWindow();
}

TEST_F(CarbonDrawing, BrowseButtonOfAnEnabledEditInTheDarkShadow) {
    TestWindow host;
    CQelPEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), host.Wnd(), 1002));
    edit.m_bVisualManagerStyle = TRUE;
    DibCanvas canvas(20, 20);
    COLORREF clrText = QelNoColor;
    EXPECT_TRUE(m_pLook->OnDrawBrowseButton(&canvas.cdc(), CRect(0, 0, 20, 20), &edit, 0, clrText));
    EXPECT_EQ(g_QelGlobalData.clrThemeDkShadow, clrText);
    edit.DestroyWindow();
}

TEST_F(CarbonDrawing, CheckBoxBoxOnGlassIsTheXPBox) {
    DibCanvas own(12, 12, kSentinelCarbon), xp(12, 12, kSentinelCarbon);
    g_bDrawOnGlass = TRUE;
    m_pLook->OnFillSpinButton(&own.cdc(), NULL, CRect(0, 0, 12, 12), FALSE);
    m_pLook->CQelPVisualManagerXP::OnFillSpinButton(&xp.cdc(), NULL, CRect(0, 0, 12, 12), FALSE);
    g_bDrawOnGlass = FALSE;
    EXPECT_TRUE(own.SameColors(xp));
    // Off glass: the box in the combo button's start colour, framed in the theme's highlight.
    DibCanvas canvas(12, 12, kSentinelCarbon);
    m_pLook->OnFillSpinButton(&canvas.cdc(), NULL, CRect(0, 0, 12, 12), FALSE);
    EXPECT_EQ(g_QelGlobalData.clrThemeHilite, canvas.Pixel(0, 0));
    EXPECT_EQ(m_pLook->clrHighlightGradientDark, canvas.Pixel(6, 6));
}

TEST_F(CarbonDrawing, UnfocusedGridSelectionInTheButtonFace) {
    CQelPGridCtrl grid;
    DibCanvas canvas(20, 10, kSentinelCarbon);
    const COLORREF clrText = m_pLook->OnFillGridItem(&grid, &canvas.cdc(), CRect(0, 0, 20, 10), TRUE, FALSE, FALSE);
    EXPECT_EQ(g_QelGlobalData.clrBtnText, clrText);
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, canvas.Pixel(10, 5));
}

TEST_F(CarbonDrawing, SliderTicsOutlinedNotFilled) {
    DibCanvas canvas(10, 10, kSentinelCarbon);
    EXPECT_TRUE(m_pLook->OnDrawSliderTic(&canvas.cdc(), NULL, CRect(0, 0, 10, 10), FALSE, TRUE, FALSE));
    EXPECT_EQ(g_QelGlobalData.clrThemeHilite, canvas.Pixel(0, 0));
    EXPECT_EQ(g_QelGlobalData.clrThemeHilite, canvas.Pixel(9, 9));
    EXPECT_EQ(kSentinelCarbon, canvas.Pixel(5, 5));
}

// ---------------------------------------------------------------------------
// Outside the bitmap look every override draws as its inherited class

namespace {

struct CarbonFallbackRow {
    const char* pszName;
    COLORREF (*draw)(CCarbonUnderTest& look, CDC* pDC, BOOL bOwn);
};

const CRect kCell(0, 0, 20, 20);

const CarbonFallbackRow kCarbonFallbackRows[] = {
    {"menu border (2003)",
     [](CCarbonUnderTest& l, CDC* pDC, BOOL bOwn) -> COLORREF {
         bOwn ? l.OnDrawMenuBorder(pDC, NULL, kCell) : l.CQelPVisualManager2003::OnDrawMenuBorder(pDC, NULL, kCell);
         return 0;
     }},
    {"tear-off caption (2007)",
     [](CCarbonUnderTest& l, CDC* pDC, BOOL bOwn) -> COLORREF {
         bOwn ? l.OnDrawTearOffCaption(pDC, kCell, TRUE)
              : l.CQelPVisualManager2007::OnDrawTearOffCaption(pDC, kCell, TRUE);
         return 0;
     }},
    {"menu scroll button (2007)",
     [](CCarbonUnderTest& l, CDC* pDC, BOOL bOwn) -> COLORREF {
         bOwn ? l.OnDrawMenuScrollButton(pDC, kCell, TRUE, TRUE, FALSE, FALSE)
              : l.CQelPVisualManager2007::OnDrawMenuScrollButton(pDC, kCell, TRUE, TRUE, FALSE, FALSE);
         return 0;
     }},
    {"mini-frame caption (XP)",
     [](CCarbonUnderTest& l, CDC* pDC, BOOL bOwn) -> COLORREF {
         return bOwn ? l.OnFillMiniFrameCaption(pDC, CRect(4, 4, 16, 16), NULL, TRUE)
                     : l.CQelPVisualManagerXP::OnFillMiniFrameCaption(pDC, CRect(4, 4, 16, 16), NULL, TRUE);
     }},
    {"mini-frame border (XP)",
     [](CCarbonUnderTest& l, CDC* pDC, BOOL bOwn) -> COLORREF {
         bOwn ? l.OnDrawMiniFrameBorder(pDC, NULL, kCell, CRect(3, 3, 3, 3))
              : l.CQelPVisualManagerXP::OnDrawMiniFrameBorder(pDC, NULL, kCell, CRect(3, 3, 3, 3));
         return 0;
     }},
    {"check box box (XP)",
     [](CCarbonUnderTest& l, CDC* pDC, BOOL bOwn) -> COLORREF {
         bOwn ? l.OnFillSpinButton(pDC, NULL, kCell, FALSE)
              : l.CQelPVisualManagerXP::OnFillSpinButton(pDC, NULL, kCell, FALSE);
         return 0;
     }},
    {"grid selection (base)",
     [](CCarbonUnderTest& l, CDC* pDC, BOOL bOwn) -> COLORREF {
         bOwn ? l.OnFillGridItemSelection(NULL, pDC, kCell)
              : l.CQelPVisualManager::OnFillGridItemSelection(NULL, pDC, kCell);
         return 0;
     }},
    {"control border (2003)",
     [](CCarbonUnderTest& l, CDC* pDC, BOOL bOwn) -> COLORREF {
         bOwn ? l.OnDrawControlBorder(pDC, kCell, NULL, FALSE)
              : l.CQelPVisualManager2003::OnDrawControlBorder(pDC, kCell, NULL, FALSE);
         return 0;
     }},
    {"ribbon background (2007)",
     [](CCarbonUnderTest& l, CDC* pDC, BOOL bOwn) -> COLORREF {
         return bOwn ? l.OnFillRibbonBackground(pDC, NULL, kCell)
                     : l.CQelPVisualManager2007::OnFillRibbonBackground(pDC, NULL, kCell);
     }},
    {"tasks pane scroll button (2007)",
     [](CCarbonUnderTest& l, CDC* pDC, BOOL bOwn) -> COLORREF {
         const RECT rect = {0, 0, 20, 20};
         bOwn ? l.OnDrawTasksPaneScrollButton(pDC, &rect, 1, 0, TRUE)
              : l.CQelPVisualManager2007::OnDrawTasksPaneScrollButton(pDC, &rect, 1, 0, TRUE);
         return 0;
     }},
    {"slider tic (base)",
     [](CCarbonUnderTest& l, CDC* pDC, BOOL bOwn) -> COLORREF {
         return bOwn ? l.OnDrawSliderTic(pDC, NULL, kCell, FALSE, TRUE, FALSE)
                     : l.CQelPVisualManager::OnDrawSliderTic(pDC, NULL, kCell, FALSE, TRUE, FALSE);
     }},
    {"grid item (base)",
     [](CCarbonUnderTest& l, CDC* pDC, BOOL bOwn) -> COLORREF {
         return bOwn ? l.OnFillGridItem(NULL, pDC, kCell, TRUE, FALSE, FALSE)
                     : l.CQelPVisualManager::OnFillGridItem(NULL, pDC, kCell, TRUE, FALSE, FALSE);
     }},
    {"docking slider (base)",
     [](CCarbonUnderTest& l, CDC* pDC, BOOL bOwn) -> COLORREF {
         bOwn ? l.OnDrawSlider(pDC, NULL, kCell, FALSE) : l.CQelPVisualManager::OnDrawSlider(pDC, NULL, kCell, FALSE);
         return 0;
     }},
    {"header cell (2003)",
     [](CCarbonUnderTest& l, CDC* pDC, BOOL bOwn) -> COLORREF {
         bOwn ? l.OnDrawRowChartHeaderCell(NULL, pDC, kCell, FALSE)
              : l.CQelPVisualManager2003::OnDrawRowChartHeaderCell(NULL, pDC, kCell, FALSE);
         return 0;
     }},
    {"property list background (base)",
     [](CCarbonUnderTest& l, CDC* pDC, BOOL bOwn) -> COLORREF {
         QelPropertyList list;
         list.bVisualManagerStyle = TRUE;
         COLORREF clrBack = 0;
         const COLORREF clr = bOwn ? l.OnFillPropListBackground(pDC, &list, kCell, &clrBack)
                                   : l.CQelPVisualManager::OnFillPropListBackground(pDC, &list, kCell, &clrBack);
         return clr ^ clrBack;
     }},
    {"property list caption (base)",
     [](CCarbonUnderTest& l, CDC* pDC, BOOL bOwn) -> COLORREF {
         QelPropertyList list;
         list.bVisualManagerStyle = TRUE;
         return bOwn ? l.OnFillPropListCaption(pDC, &list, kCell)
                     : l.CQelPVisualManager::OnFillPropListCaption(pDC, &list, kCell);
     }},
    {"property list group colour (2003)",
     [](CCarbonUnderTest& l, CDC*, BOOL bOwn) -> COLORREF {
         QelPropertyList list;
         list.bVisualManagerStyle = TRUE;
         return bOwn ? l.GetPropListGroupColor(&list) : l.CQelPVisualManager2003::GetPropListGroupColor(&list);
     }},
    {"property list text (-1)",
     [](CCarbonUnderTest& l, CDC*, BOOL bOwn) -> COLORREF {
         QelPropertyList list;
         list.bVisualManagerStyle = TRUE;
         return bOwn ? l.GetPropListItemTextColor(&list) : QelNoColor;
     }},
    {"toolbar box text (2007)",
     [](CCarbonUnderTest& l, CDC*, BOOL bOwn) -> COLORREF {
         CQelPToolbarComboBoxButton combo(100, -1);
         return bOwn ? l.GetToolbarButtonTextColor(&combo, CQelPVisualManager::ButtonsIsHighlighted)
                     : l.CQelPVisualManager2007::GetToolbarButtonTextColor(&combo,
                                                                           CQelPVisualManager::ButtonsIsHighlighted);
     }},
    {"tab border size (-1)",
     [](CCarbonUnderTest& l, CDC*, BOOL bOwn) -> COLORREF {
         return bOwn ? (COLORREF)l.GetMDITabsBorderSize(NULL, NULL) : QelNoColor;
     }},
    {"link colour (base)",
     [](CCarbonUnderTest& l, CDC*, BOOL bOwn) -> COLORREF {
         return bOwn ? l.GetLinkTextColor(TRUE) : l.CQelPVisualManager::GetLinkTextColor(TRUE);
     }},
};

}  // namespace

TEST(CarbonFallback, OutsideTheBitmapLookEachOverrideIsItsInheritedClass) {
    for (int nCase = 0; nCase < OutsideBitmapLookCases; nCase++) {
        SCOPED_TRACE(OutsideBitmapLookName(nCase));
        CarbonScope scope;
        DisplayRecordScope display;
        CCarbonUnderTest* pLook = InstallCarbonOutsideBitmapLook(nCase);
        ASSERT_NE(nullptr, pLook);
        ASSERT_FALSE(pLook->IsBitmapLookActive());
        for (const CarbonFallbackRow& row : kCarbonFallbackRows) {
            SCOPED_TRACE(row.pszName);
            DibCanvas own(20, 20, kSentinelCarbon), inherited(20, 20, kSentinelCarbon);
            EXPECT_EQ(row.draw(*pLook, &inherited.cdc(), FALSE), row.draw(*pLook, &own.cdc(), TRUE));
            EXPECT_TRUE(own.SameColors(inherited));
        }
    }
}

// ---------------------------------------------------------------------------
// The sweep and damaged descriptions

namespace {

std::string JoinedCarbon(const std::vector<std::string>& names) {
    std::string s;
    for (const std::string& name : names) s += (s.empty() ? "" : ", ") + name;
    return s;
}

// The skin whose description text a test gives (the resource is found as usual).
class CCarbonFromText : public CCarbonUnderTest {
    DECLARE_DYNCREATE(CCarbonFromText)

public:
    static CString s_strText;
    BOOL LoadSkinStyleText(const CString&, CString& strText) override {
        strText = s_strText;
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(CCarbonFromText, CCarbonUnderTest)
CString CCarbonFromText::s_strText;

}  // namespace

TEST(CarbonSweep, NoAreaKeepsTheSentinelWithOrWithoutColourization) {
    CarbonScope scope;
    CCarbonUnderTest::s_strStyle = L"CARBON_IDX_Qel_STYLE";
    CCarbonUnderTest* pLook = InstallCarbon();
    ASSERT_NE(nullptr, pLook);
    ASSERT_TRUE(pLook->IsBitmapLookActive());
    for (double dblHue : {0.0, 120.0}) {
        SCOPED_TRACE(dblHue);
        pLook->SetColorization(dblHue, dblHue == 0.0 ? 0.0 : 0.3);
        ThemeSweep sweep;
        DibCanvas canvas(ThemeSweep::kWidth, ThemeSweep::kHeight);
        const std::vector<std::string> kept = sweep.Paint(canvas);
        EXPECT_TRUE(kept.empty()) << "kept the sentinel: " << JoinedCarbon(kept);
    }
}

TEST(CarbonFuzz, DamagedDescriptionsNeverCrashNorLeaveTheGuardSet) {
    CarbonScope scope;
    CQelPTagManager tm;
    ASSERT_TRUE(tm.LoadFromResource(L"CARBON_IDX_Qel_STYLE", L"STYLE_XML"));
    const CString strSource = tm.GetBuffer();
    std::mt19937 rng(1017);
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    for (int i = 0; i < 60; i++) {
        CString str = strSource;
        const int nKind = i % 4;
        const int nAt = (int)(rng() % (unsigned)std::max(1, str.GetLength()));
        if (nKind == 0) str = str.Left(nAt);                                    // cut short
        if (nKind == 1) str.Delete(nAt, (int)(rng() % 40));                     // a piece dropped
        if (nKind == 2) str.Insert(nAt, str.Mid(nAt, (int)(rng() % 60)));       // a piece doubled
        if (nKind == 3) str.Replace(_T("0, 0, 12, 30"), _T("0, 0, 9999, -5"));  // rectangles beyond the images
        CCarbonFromText::s_strText = str;
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CCarbonFromText));
        CCarbonUnderTest* pLook = DYNAMIC_DOWNCAST(CCarbonUnderTest, CQelPVisualManager::GetInstance());
        ASSERT_NE(nullptr, pLook);
        EXPECT_FALSE(pLook->IsLoading()) << i;
        pLook->SetColorization(37.0 * i, (i % 3) - 1.0);
        DibCanvas canvas(40, 40);
        pLook->OnDrawMenuBorder(&canvas.cdc(), NULL, CRect(0, 0, 40, 40));
        pLook->DrawCaptionSystemButton(&canvas.cdc(), CRect(0, 0, 26, 20), SC_CLOSE, 2, FALSE, TRUE, FALSE, TRUE);
        pLook->OnFillMiniFrameCaption(&canvas.cdc(), CRect(5, 5, 35, 20), NULL, TRUE);
        EXPECT_FALSE(pLook->IsLoading()) << i;
    }
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
}
