// The XP look's standard controls: list and combo-box items, list colours,
// progress bars, combo borders, date-time and clear buttons, property lists
// and small answers; and the low-colour rule of the rows that have it.
#include <string>

#include "CQelPButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPProgressCtrl.h"
#include "CQelPVisualManagerVS2005.h"
#include "CQelPVisualManagerXP.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelCalendarColors.h"
#include "QelNoColor.h"

using namespace flatlook;

namespace {

const COLORREF kUntouched = RGB(1, 2, 3);

}  // namespace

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

TEST_F(FlatLookXPControls, ProgressComboBorderAndDateTimeButton) {
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPProgressCtrl progress;
    DibCanvas bar(40, 10, kUntouched);
    m_pLook->OnFillProgressCtrlBar(&bar.cdc(), &progress, CRect(0, 0, 40, 10), CRect(0, 0, 20, 10), FALSE);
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
        pLook->OnFillProgressCtrlBar(&flat.cdc(), &progress, CRect(0, 0, 40, 10), CRect(0, 0, 20, 10), FALSE);
        pLook->CQelPVisualManager::OnFillProgressCtrlBar(&base.cdc(), &progress, CRect(0, 0, 40, 10),
                                                         CRect(0, 0, 20, 10), FALSE);
        EXPECT_TRUE(flat.SameColors(base));
        QelCalendarColors flatColors, baseColors;
        pLook->GetCalendarColors(NULL, flatColors);
        pLook->CQelPVisualManager::GetCalendarColors(NULL, baseColors);
        EXPECT_RGB(baseColors.clrSelected, flatColors.clrSelected);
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
