// The XP look's standard controls: list and combo-box items, list colours,
// status-bar panes, progress bars, combo borders and drop buttons, date-time
// and clear buttons, calculator keys, property lists, popup-window buttons
// and small answers; and the low-colour rule of the rows that have it.
#include <string>

#include "CQelPButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPListBox.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupWndButton.h"
#include "CQelPProgressCtrl.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPVisualManagerVS2005.h"
#include "CQelPVisualManagerXP.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelCalendarColors.h"
#include "QelNoColor.h"
#include "TestWindow.h"

using namespace flatlook;

namespace {}  // namespace

class FlatLookXPControls : public FlatLookTest {
protected:
    void SetUp() override {
        FlatLookTest::SetUp();
        m_pLook = static_cast<CQelPVisualManagerXP*>(Install(RUNTIME_CLASS(CQelPVisualManagerXP)));
        ASSERT_TRUE(m_pLook != NULL);
        ASSERT_TRUE(CQelPVisualManagerXP::IsFlatColorDisplay());
        DibCanvas canvas(16, 16);
        CQelPMenuImages::DrawCentered(&canvas.cdc(), CQelPMenuImages::IdCheck, CRect(0, 0, 16, 16));
    }

    CQelPVisualManagerXP* m_pLook = NULL;
};

TEST_F(FlatLookXPControls, ListAndComboItemsByState) {
    const QelGlobalData& gd = g_QelGlobalData;
    struct Case {
        BOOL bFocused, bSelected;
        COLORREF clrFill;  // QelNoColor: the list item is not filled
        const char* pszName;
    };
    const Case cases[] = {{TRUE, TRUE, m_pLook->clrHighlightPressed, "selected and hot"},
                          {FALSE, TRUE, m_pLook->clrHighlightChecked, "selected"},
                          {TRUE, FALSE, m_pLook->clrHighlight, "hot"},
                          {FALSE, FALSE, QelNoColor, "neither"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        DibCanvas list(30, 16, kUntouched);
        EXPECT_RGB(gd.clrBtnText,
                   m_pLook->OnFillListBoxItem(&list.cdc(), NULL, 0, CRect(0, 0, 30, 16), c.bFocused, c.bSelected));
        DibCanvas combo(30, 16, kUntouched);
        const COLORREF clrComboText =
            m_pLook->OnFillComboBoxItem(&combo.cdc(), NULL, 0, CRect(0, 0, 30, 16), c.bFocused, c.bSelected);
        if (c.clrFill == QelNoColor) {
            EXPECT_RGB(kUntouched, list.Pixel(15, 8));
            EXPECT_RGB(gd.clrWindow, combo.Pixel(15, 8));
            EXPECT_RGB(gd.clrWindowText, clrComboText);
        } else {
            EXPECT_RGB(c.clrFill, list.Pixel(15, 8));
            EXPECT_RGB(m_pLook->clrHighlightBorder, list.Pixel(0, 0));
            EXPECT_RGB(c.clrFill, combo.Pixel(15, 8));
            EXPECT_RGB(m_pLook->clrHighlightBorder, combo.Pixel(29, 15));
            EXPECT_RGB(gd.clrBtnText, clrComboText);
        }
    }
    EXPECT_RGB(m_pLook->clrHighlight, m_pLook->GetListItemBackColor(NULL, TRUE));
    EXPECT_RGB(gd.clrWindow, m_pLook->GetListItemBackColor(NULL, FALSE));
    EXPECT_RGB(gd.clrWindowText, m_pLook->GetListItemTextColor(NULL, FALSE));
}

// A disabled item, or any item of a disabled list box, is filled in the light
// theme colour whatever its state and answers the grey text.
TEST_F(FlatLookXPControls, DisabledListItems) {
    const QelGlobalData& gd = g_QelGlobalData;
    TestWindow parent;
    CQelPListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 60, 60), parent.Wnd(), 102));
    list.AddString(L"a");
    list.AddString(L"b");
    list.EnableItem(1, FALSE);
    for (BOOL bSelected : {FALSE, TRUE}) {
        DibCanvas canvas(30, 16, kUntouched);
        EXPECT_RGB(gd.clrGrayedText,
                   m_pLook->OnFillListBoxItem(&canvas.cdc(), &list, 1, CRect(0, 0, 30, 16), FALSE, bSelected));
        EXPECT_RGB(gd.clrThemeLight, canvas.Pixel(15, 8));
    }
    DibCanvas enabled(30, 16, kUntouched);
    EXPECT_RGB(gd.clrBtnText, m_pLook->OnFillListBoxItem(&enabled.cdc(), &list, 0, CRect(0, 0, 30, 16), FALSE, FALSE));
    EXPECT_RGB(kUntouched, enabled.Pixel(15, 8));
    list.EnableWindow(FALSE);
    DibCanvas all(30, 16, kUntouched);
    EXPECT_RGB(gd.clrGrayedText, m_pLook->OnFillListBoxItem(&all.cdc(), &list, 0, CRect(0, 0, 30, 16), FALSE, FALSE));
    EXPECT_RGB(gd.clrThemeLight, all.Pixel(15, 8));
}

TEST_F(FlatLookXPControls, ProgressComboBorderAndDateTimeButton) {
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPProgressCtrl progress;
    DibCanvas bar(40, 10, kUntouched);
    m_pLook->OnFillProgressCtrlBar(&bar.cdc(), &progress, CRect(0, 0, 20, 10), 0);
    EXPECT_RGB(gd.clrThemeDkShadow, bar.Pixel(5, 5));
    EXPECT_RGB(kUntouched, bar.Pixel(30, 5));

    DibCanvas idle(20, 20, kUntouched);
    m_pLook->OnDrawComboBorder(&idle.cdc(), CRect(0, 0, 20, 20), FALSE, FALSE, FALSE, NULL);
    EXPECT_TRUE(idle.SameColors(DibCanvas(20, 20, kUntouched))) << "an idle combo box has no border of its own";
    DibCanvas hot(20, 20, kUntouched);
    m_pLook->OnDrawComboBorder(&hot.cdc(), CRect(0, 0, 20, 20), FALSE, FALSE, TRUE, NULL);
    EXPECT_RGB(kUntouched, hot.Pixel(0, 0));
    EXPECT_RGB(m_pLook->clrHighlightBorder, hot.Pixel(1, 1));

    struct Case {
        BOOL bPressed, bHighlighted;
        COLORREF clrFill, clrFrame;
    };
    const Case cases[] = {{FALSE, FALSE, gd.clrThemeFace, gd.clrThemeHilite},
                          {FALSE, TRUE, m_pLook->clrHighlight, m_pLook->clrHighlightBorder},
                          {TRUE, FALSE, m_pLook->clrHighlightPressed, m_pLook->clrHighlightPressed}};
    for (const Case& c : cases) {
        DibCanvas button(18, 18, kUntouched);
        m_pLook->OnDrawDateTimeDropButton(&button.cdc(), CRect(0, 0, 18, 18), FALSE, c.bPressed, c.bHighlighted);
        EXPECT_RGB(c.clrFill, button.Pixel(1, 1));
        EXPECT_RGB(c.clrFrame, button.Pixel(0, 0));
    }
}

TEST_F(FlatLookXPControls, ClearButtonPropertyListAndSmallAnswers) {
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPButton button;
    button.m_bHighlighted = TRUE;
    DibCanvas hot(20, 20, kUntouched);
    m_pLook->OnDrawClearButtonBorder(&hot.cdc(), &button, CRect(0, 0, 20, 20));
    EXPECT_RGB(m_pLook->clrHighlight, hot.Pixel(10, 10));
    EXPECT_RGB(m_pLook->clrHighlightBorder, hot.Pixel(0, 0));
    button.m_bHighlighted = FALSE;
    DibCanvas idle(20, 20, kUntouched);
    m_pLook->OnDrawClearButtonBorder(&idle.cdc(), &button, CRect(0, 0, 20, 20));
    EXPECT_NE(Rgb(kUntouched), Rgb(idle.Pixel(10, 10)));

    DibCanvas frame(20, 20, kUntouched);
    m_pLook->OnDrawPropListFrame(&frame.cdc(), NULL, CRect(0, 0, 20, 20));
    EXPECT_RGB(gd.clrThemeShadow, frame.Pixel(0, 0));
    EXPECT_RGB(gd.clrThemeFace, frame.Pixel(1, 1));
    EXPECT_RGB(kUntouched, frame.Pixel(2, 2));
    QelPropertyList plain;
    EXPECT_RGB(gd.clrBtnShadow, m_pLook->GetPropListGroupTextColor(&plain));
    EXPECT_RGB(gd.clrThemeShadow, m_pLook->GetPropListGroupTextColor(NULL));
    EXPECT_RGB(gd.clrThemeFace, m_pLook->GetPropListGroupColor(NULL));
    const COLORREF clrFace94 = RGB(GetRValue(gd.clrBtnFace) * 94 / 100, GetGValue(gd.clrBtnFace) * 94 / 100,
                                   GetBValue(gd.clrBtnFace) * 94 / 100);
    EXPECT_RGB(clrFace94, m_pLook->GetPropListGroupColor(&plain));

    COLORREF clrLine = RGB(9, 9, 9);
    EXPECT_EQ(&m_pLook->m_brThemeShadow, m_pLook->GetDialogButtonsAreaBrush(NULL, &clrLine));
    EXPECT_RGB(m_pLook->clrSeparatorOverride, clrLine);
    EXPECT_FALSE(m_pLook->DrawsButtonFocus(NULL));
    EXPECT_EQ(g_QelGlobalUtils.ScaleByDPI(3), m_pLook->GetMenuImageMargin());
    EXPECT_EQ(0, m_pLook->GetMenuPopupOffset());
    EXPECT_FALSE(m_pLook->AllowsCustomizeMenuOption());
}

// Status-bar panes: a pane without borders gets nothing, the others a flat
// frame in the pane colour; a pop-out pane is lightened inside its frame
// (two parts of the pixel and one of the highlight).
TEST_F(FlatLookXPControls, StatusBarPaneBorders) {
    const COLORREF kBack = RGB(90, 120, 150);
    const COLORREF h = g_QelGlobalData.clrBtnHilite;
    const COLORREF clrLightened =
        RGB((2 * 90 + GetRValue(h)) / 3, (2 * 120 + GetGValue(h)) / 3, (2 * 150 + GetBValue(h)) / 3);
    struct Case {
        UINT nStyle;
        COLORREF clrFrame, clrInside;
        const char* pszName;
    };
    const Case cases[] = {{0, m_pLook->clrPaneBorder, kBack, "plain"},
                          {QelPanePopOut, m_pLook->clrPaneBorder, clrLightened, "pop-out"},
                          {QelPaneNoBorders, kBack, kBack, "no borders"},
                          {QelPaneNoBorders | QelPanePopOut, kBack, kBack, "no borders, pop-out"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        DibCanvas canvas(30, 14, kBack);
        m_pLook->OnDrawStatusBarPaneBorder(&canvas.cdc(), NULL, CRect(0, 0, 30, 14), 0, c.nStyle);
        EXPECT_RGB(c.clrFrame, canvas.Pixel(0, 0));
        EXPECT_RGB(c.clrFrame, canvas.Pixel(29, 13));
        EXPECT_RGB(c.clrInside, canvas.Pixel(15, 7));
    }
    EXPECT_NE(Rgb(kBack), Rgb(m_pLook->clrPaneBorder));
}

// A hot or dropped drop button of a flat toolbar combo is framed whole; any
// other combo's has the border line on its left edge only.
TEST_F(FlatLookXPControls, FlatComboDropButtonIsFramedWhole) {
    CQelPToolbarComboBoxButton flat;
    flat.m_bFlat = TRUE;
    CQelPToolbarComboBoxButton plain;
    const COLORREF clrBorder = m_pLook->clrHighlightBorder;
    for (BOOL bDropped : {FALSE, TRUE}) {
        SCOPED_TRACE(bDropped ? "dropped" : "hot");
        const COLORREF clrFill = bDropped ? m_pLook->clrHighlightPressed : m_pLook->clrHighlight;
        DibCanvas framed(18, 20, kUntouched), lined(18, 20, kUntouched);
        m_pLook->OnDrawComboDropButton(&framed.cdc(), CRect(0, 0, 18, 20), FALSE, bDropped, !bDropped, &flat);
        m_pLook->OnDrawComboDropButton(&lined.cdc(), CRect(0, 0, 18, 20), FALSE, bDropped, !bDropped, &plain);
        for (const CPoint& pt : {CPoint(0, 3), CPoint(17, 3), CPoint(9, 0), CPoint(9, 19)})
            EXPECT_RGB(clrBorder, framed.Pixel(pt.x, pt.y)) << pt.x << "," << pt.y;
        EXPECT_RGB(clrBorder, lined.Pixel(0, 3));
        EXPECT_RGB(clrFill, lined.Pixel(17, 3));
        EXPECT_RGB(clrFill, lined.Pixel(9, 0));
    }
}

// Calculator keys: every key framed in the highlight border; the key under
// the mouse in the pressed fill with the window text, a pushed key in the
// hot fill, an idle key unfilled. The display is the window colour framed.
TEST_F(FlatLookXPControls, CalculatorKeysAndDisplay) {
    const QelGlobalData& gd = g_QelGlobalData;
    struct Case {
        int nState;
        COLORREF clrInside;
        const char* pszName;
    };
    const Case cases[] = {
        {0, kUntouched, "idle"}, {1, m_pLook->clrHighlight, "pushed"}, {2, m_pLook->clrHighlightPressed, "hot"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        DibCanvas canvas(24, 20, kUntouched);
        canvas.cdc().SetTextColor(kUntouched);
        EXPECT_TRUE(m_pLook->OnFillCalculatorButton(&canvas.cdc(), CRect(0, 0, 24, 20), NULL, c.nState));
        EXPECT_RGB(m_pLook->clrHighlightBorder, canvas.Pixel(0, 0));
        EXPECT_RGB(m_pLook->clrHighlightBorder, canvas.Pixel(23, 19));
        EXPECT_RGB(c.clrInside, canvas.Pixel(12, 10));
        EXPECT_RGB(c.nState == 2 ? gd.clrWindowText : kUntouched, canvas.cdc().GetTextColor());
    }
    DibCanvas display(60, 20, kUntouched);
    EXPECT_TRUE(m_pLook->OnDrawCalculatorDisplay(&display.cdc(), CRect(0, 0, 60, 20), NULL));
    EXPECT_RGB(m_pLook->clrHighlightBorder, display.Pixel(0, 0));
    EXPECT_RGB(gd.clrWindow, display.Pixel(30, 10));
}

// The property list's border and the popup window's buttons: a face-coloured
// frame; a highlight frame around a hot or pushed button, nothing around an
// idle one.
TEST_F(FlatLookXPControls, PropertyListBorderAndPopupWindowButtons) {
    DibCanvas border(20, 20, kUntouched);
    m_pLook->OnDrawPropListBorder(&border.cdc(), 0, CRect(0, 0, 20, 20));
    EXPECT_RGB(g_QelGlobalData.clrThemeFace, border.Pixel(0, 0));
    EXPECT_RGB(g_QelGlobalData.clrThemeFace, border.Pixel(19, 19));
    EXPECT_RGB(kUntouched, border.Pixel(1, 1));

    CQelPPopupWndButton button;
    struct Case {
        BOOL bHighlighted, bPushed;
        COLORREF clrFrame;
    };
    const Case cases[] = {{TRUE, FALSE, m_pLook->clrHighlightBorder},
                          {FALSE, TRUE, m_pLook->clrHighlightBorder},
                          {FALSE, FALSE, kUntouched}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bHighlighted * 10 + c.bPushed);
        button.m_bHighlighted = c.bHighlighted;
        button.m_bPushed = c.bPushed;
        DibCanvas canvas(20, 20, kUntouched);
        m_pLook->OnDrawPopupWindowButtonBorder(&canvas.cdc(), CRect(0, 0, 20, 20), &button);
        EXPECT_RGB(c.clrFrame, canvas.Pixel(0, 0));
        EXPECT_RGB(c.clrFrame, canvas.Pixel(19, 19));
        EXPECT_RGB(kUntouched, canvas.Pixel(10, 10));
    }
}

// The calendar keeps the base colours with the look's hot fill as its
// selection; a field the look does not set keeps the caller's value.
TEST_F(FlatLookXPControls, CalendarSelectionIsTheHotFill) {
    const QelGlobalData& gd = g_QelGlobalData;
    QelCalendarColors colors;
    colors.clrBackground = kUntouched;
    m_pLook->GetCalendarColors(NULL, colors);
    EXPECT_RGB(m_pLook->clrHighlight, colors.clrSelected);
    EXPECT_NE(Rgb(gd.clrBtnFace), Rgb(m_pLook->clrHighlight)) << "the case must tell the two apart";
    EXPECT_RGB(gd.clrBtnFace, colors.clrCaption);
    EXPECT_RGB(gd.clrBtnText, colors.clrCaptionText);
    EXPECT_RGB(RGB(187, 85, 3), colors.clrTodayBorder);
    EXPECT_RGB(kUntouched, colors.clrBackground);
}

// The rows with the low-colour rule answer as the base look at 8 bits per
// pixel and under high contrast.
TEST_F(FlatLookXPControls, LowColourRowsAreTheBase) {
    for (int nCase = 0; nCase < 2; nCase++) {
        SCOPED_TRACE(nCase == 0 ? "8 bpp" : "high contrast");
        CQelPVisualManager::DestroyInstance();
        ScopedDisplay display(nCase == 0 ? 8 : 32, nCase == 1);
        CQelPVisualManagerXP* pLook = static_cast<CQelPVisualManagerXP*>(Install(RUNTIME_CLASS(CQelPVisualManagerXP)));
        ASSERT_FALSE(CQelPVisualManagerXP::IsFlatColorDisplay());
        EXPECT_RGB(pLook->CQelPVisualManager::GetListItemBackColor(NULL, TRUE),
                   pLook->GetListItemBackColor(NULL, TRUE));
        EXPECT_RGB(pLook->CQelPVisualManager::GetListItemTextColor(NULL, TRUE),
                   pLook->GetListItemTextColor(NULL, TRUE));
        CQelPProgressCtrl progress;
        DibCanvas flat(40, 10, kUntouched), base(40, 10, kUntouched);
        pLook->OnFillProgressCtrlBar(&flat.cdc(), &progress, CRect(0, 0, 20, 10), 0);
        pLook->CQelPVisualManager::OnFillProgressCtrlBar(&base.cdc(), &progress, CRect(0, 0, 20, 10), 0);
        EXPECT_TRUE(flat.SameColors(base));
        QelCalendarColors flatColors, baseColors;
        pLook->GetCalendarColors(NULL, flatColors);
        pLook->CQelPVisualManager::GetCalendarColors(NULL, baseColors);
        EXPECT_RGB(baseColors.clrSelected, flatColors.clrSelected);
        CQelPPopupWndButton button;
        button.m_bHighlighted = TRUE;
        DibCanvas flatBorder(20, 20, kUntouched), baseBorder(20, 20, kUntouched);
        pLook->OnDrawPopupWindowButtonBorder(&flatBorder.cdc(), CRect(0, 0, 20, 20), &button);
        pLook->CQelPVisualManager::OnDrawPopupWindowButtonBorder(&baseBorder.cdc(), CRect(0, 0, 20, 20), &button);
        EXPECT_TRUE(flatBorder.SameColors(baseBorder));
    }
}

// The VS2005 look and the looks after it answer the base look's property-list
// group colour, not the XP one.
TEST_F(FlatLookXPControls, VS2005PropertyListGroupsTakeTheBaseColour) {
    CQelPVisualManager::DestroyInstance();
    CQelPVisualManager* pLook = Install(RUNTIME_CLASS(CQelPVisualManagerVS2005));
    ASSERT_TRUE(pLook != NULL);
    QelPropertyList plain;
    EXPECT_RGB(pLook->CQelPVisualManager::GetPropListGroupColor(&plain), pLook->GetPropListGroupColor(&plain));
    EXPECT_NE(Rgb(static_cast<CQelPVisualManagerXP*>(pLook)->CQelPVisualManagerXP::GetPropListGroupColor(&plain)),
              Rgb(pLook->GetPropListGroupColor(&plain)));
}

// A classic button that is not of the edit-box kind (value 0) is the base
// look's: it is drawn, not left to the caller.
TEST_F(FlatLookXPControls, ClassicButtonOfNoEditBoxFallsBackToTheBaseBody) {
    DibCanvas canvas(40, 30, RGB(1, 2, 3));
    EXPECT_TRUE(m_pLook->OnDrawClassicButton(&canvas.cdc(), CRect(5, 5, 35, 25), NULL, 0, 0));
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, canvas.Pixel(20, 15));
    EXPECT_EQ(g_QelGlobalData.clrBtnDkShadow, canvas.Pixel(20, 25)) << "the frame one pixel below";
}
