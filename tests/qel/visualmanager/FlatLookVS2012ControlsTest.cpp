// The VS2012 and VS2013 looks' list, combo-box and control-colour rows: the
// combo box's own text, flat toolbar combos, the edit list caption, the list
// colours and small answers of the light style, the calculator of the blue
// style, and the VS2013 class with its colours and combo-box border.
#include <string>

#include "CQelPCalculator.h"
#include "CQelPComboBox.h"
#include "CQelPDrawManager.h"
#include "CQelPHeaderCtrl.h"
#include "CQelPListBox.h"
#include "CQelPPopupWndButton.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManagerVS2013.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "MessagePump.h"
#include "QelFoundationNeighbours.h"
#include "QelNoColor.h"
#include "QelThemeTable.h"
#include "TestWindow.h"

using namespace flatlook;

class FlatLookVS2012Controls : public FlatLookTest {
protected:
    CQelPVisualManagerVS2012* InstallVS2012(int nStyle) {
        CQelPVisualManagerVS2012::m_Style = nStyle;
        return static_cast<CQelPVisualManagerVS2012*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2012)));
    }
};

// A combo box without a current item gets its field filled and no text; an
// item's text is read by its length, however long it is.
TEST_F(FlatLookVS2012Controls, ComboBoxTextWithoutAndWithSelection) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    ASSERT_TRUE(pLook != NULL);
    TestWindow parent;
    CQelPComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 200, 200), parent.Wnd(), 110));
    CRect rectClient;
    combo.GetClientRect(&rectClient);
    ASSERT_GT(rectClient.Width(), 40);
    const COLORREF clrBack = BrushColor(pLook->m_brControlBack);
    // The client rectangle moved 4 pixels right, narrowed by the scroll-bar width.
    CRect rectField = rectClient;
    rectField.OffsetRect(4, 0);
    rectField.right -= ::GetSystemMetrics(SM_CXVSCROLL);

    DibCanvas empty(rectClient.Width(), rectClient.Height(), RGB(0, 0, 0));
    EXPECT_TRUE(pLook->OnDrawComboBoxText(&empty.cdc(), &combo));
    EXPECT_EQ(0, empty.CountOther(clrBack, rectField));
    EXPECT_RGB(RGB(0, 0, 0), empty.Pixel(0, rectClient.Height() / 2));

    const CString strLong(_T('W'), 3000);
    combo.AddString(strLong);
    combo.SetCurSel(0);
    DibCanvas text(rectClient.Width(), rectClient.Height(), RGB(0, 0, 0));
    EXPECT_TRUE(pLook->OnDrawComboBoxText(&text.cdc(), &combo));
    EXPECT_GT(text.CountOther(clrBack, rectField), 0) << "the item's text is drawn";
}

TEST_F(FlatLookVS2012Controls, ComboBoxTextFallsBackAtLowColour) {
    ScopedDisplay display(8, FALSE);
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    TestWindow parent;
    CQelPComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 200, 200), parent.Wnd(), 110));
    DibCanvas canvas(40, 20);
    EXPECT_FALSE(pLook->OnDrawComboBoxText(&canvas.cdc(), &combo));
}

TEST_F(FlatLookVS2012Controls, LightStyleListAndControlColours) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    CQelPVisualManagerVS2012& v = *pLook;
    const QelGlobalData& gd = g_QelGlobalData;
    EXPECT_RGB(v.m_clrAccentLight, v.GetListItemBackColor(NULL, TRUE));
    EXPECT_RGB(v.m_clrControlBack, v.GetListItemBackColor(NULL, FALSE));
    EXPECT_RGB(v.m_clrAccent, v.GetTreeControlFillColor(NULL, TRUE, TRUE, FALSE));
    EXPECT_RGB(gd.clrThemeShadow, v.GetTreeControlFillColor(NULL, TRUE, FALSE, FALSE));
    EXPECT_RGB(RGB(255, 255, 255), v.GetTreeControlTextColor(NULL, TRUE, TRUE, FALSE));
    EXPECT_RGB(gd.clrThemeFace, v.GetControlBackColor(NULL));
    EXPECT_RGB(gd.clrThemeText, v.GetControlTextColor(NULL));
    EXPECT_RGB(v.m_clrAccentText, v.GetControlAltTextColor(NULL));
    EXPECT_RGB(gd.clrThemeDkShadow, v.GetControlLineColor(NULL));

    DibCanvas canvas(20, 10, RGB(0, 0, 0));
    EXPECT_RGB(RGB(255, 255, 255), v.OnFillListBoxItem(&canvas.cdc(), NULL, 0, CRect(0, 0, 20, 10), FALSE, TRUE));
    EXPECT_RGB(v.m_clrAccent, canvas.Pixel(5, 5));
}

namespace {

// A list box whose odd items are separators.
class SeparatorList : public CQelPListBox {
public:
    BOOL IsRegularItem(int nIndex) const override { return nIndex % 2 == 0; }
};

}  // namespace

// A separator that is hot or selected shows the face framed in the hot
// colour and answers no text colour; an idle one is left alone; a regular
// item of the same list draws as usual.
TEST_F(FlatLookVS2012Controls, ListBoxSeparatorsAreFramedNotFilled) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    const QelGlobalData& gd = g_QelGlobalData;
    SeparatorList list;
    CQelPListBox plain;
    EXPECT_TRUE(plain.IsRegularItem(1));
    struct Case {
        BOOL bFocused, bSelected;
    };
    for (const Case& c : {Case{TRUE, FALSE}, Case{FALSE, TRUE}, Case{TRUE, TRUE}}) {
        SCOPED_TRACE(c.bFocused * 10 + c.bSelected);
        DibCanvas canvas(20, 10, RGB(1, 2, 3));
        EXPECT_EQ(QelNoColor,
                  pLook->OnFillListBoxItem(&canvas.cdc(), &list, 1, CRect(0, 0, 20, 10), c.bFocused, c.bSelected));
        EXPECT_RGB(pLook->clrHighlight, canvas.Pixel(0, 0));
        EXPECT_RGB(pLook->clrHighlight, canvas.Pixel(19, 9));
        EXPECT_RGB(gd.clrThemeFace, canvas.Pixel(5, 5));
    }
    DibCanvas idle(20, 10, RGB(1, 2, 3));
    EXPECT_EQ(QelNoColor, pLook->OnFillListBoxItem(&idle.cdc(), &list, 1, CRect(0, 0, 20, 10), FALSE, FALSE));
    EXPECT_RGB(RGB(1, 2, 3), idle.Pixel(5, 5));
    DibCanvas regular(20, 10, RGB(1, 2, 3));
    EXPECT_RGB(RGB(255, 255, 255),
               pLook->OnFillListBoxItem(&regular.cdc(), &list, 2, CRect(0, 0, 20, 10), FALSE, TRUE));
    EXPECT_RGB(pLook->m_clrAccent, regular.Pixel(0, 0));
}

TEST_F(FlatLookVS2012Controls, ControlColoursWithoutTheFlatCondition) {
    ScopedDisplay display(8, FALSE);
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    EXPECT_RGB(RGB(128, 128, 128), pLook->GetControlLineColor(NULL));
    EXPECT_EQ(QelNoColor, pLook->GetControlAltBackColor(NULL));
}

// Only the current item's text is asked, and by its length first; a combo
// box without a current item is asked for no text at all.
TEST_F(FlatLookVS2012Controls, ComboBoxTextAsksTheCurrentItemsLengthFirst) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    TestWindow parent;
    CQelPComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 200, 200), parent.Wnd(), 110));
    combo.AddString(_T("first"));
    combo.AddString(_T("second"));
    MessageRecorder recorder(combo.GetSafeHwnd());
    DibCanvas canvas(200, 30);
    EXPECT_TRUE(pLook->OnDrawComboBoxText(&canvas.cdc(), &combo));
    EXPECT_EQ(0, recorder.Count(CB_GETLBTEXTLEN));
    EXPECT_EQ(0, recorder.Count(CB_GETLBTEXT));

    combo.SetCurSel(1);
    recorder.Clear();
    EXPECT_TRUE(pLook->OnDrawComboBoxText(&canvas.cdc(), &combo));
    std::vector<MessageRecorder::Entry> asked;
    for (const MessageRecorder::Entry& e : recorder.entries())
        if (e.msg == CB_GETLBTEXTLEN || e.msg == CB_GETLBTEXT) asked.push_back(e);
    ASSERT_EQ(2u, asked.size());
    EXPECT_EQ((UINT)CB_GETLBTEXTLEN, asked[0].msg);
    EXPECT_EQ(1u, asked[0].wParam);
    EXPECT_EQ((UINT)CB_GETLBTEXT, asked[1].msg);
    EXPECT_EQ(1u, asked[1].wParam);
}

// A flat toolbar combo's drop button: the face while idle; pressed or hot
// fills framed in the focus colour; any other combo's hot button has the
// accent line on its left edge and no frame.
TEST_F(FlatLookVS2012Controls, FlatComboDropButtons) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPToolbarComboBoxButton flat;
    flat.m_bFlat = TRUE;
    struct Case {
        BOOL bDropped, bHighlighted;
        COLORREF clrFill, clrFrame;
        const char* pszName;
    };
    const Case cases[] = {{FALSE, FALSE, gd.clrThemeFace, gd.clrThemeFace, "idle"},
                          {FALSE, TRUE, pLook->m_clrAccentLight, pLook->m_clrFocusBorder, "hot"},
                          {TRUE, FALSE, pLook->clrHighlightPressed, pLook->m_clrFocusBorder, "dropped"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        DibCanvas canvas(18, 20, RGB(1, 2, 3));
        pLook->OnDrawComboDropButton(&canvas.cdc(), CRect(0, 0, 18, 20), FALSE, c.bDropped, c.bHighlighted, &flat);
        EXPECT_RGB(c.clrFrame, canvas.Pixel(0, 0));
        EXPECT_RGB(c.clrFrame, canvas.Pixel(17, 19));
        EXPECT_RGB(c.clrFill, canvas.Pixel(2, 2));
    }
    CQelPToolbarComboBoxButton plain;
    DibCanvas hot(18, 20, RGB(1, 2, 3));
    pLook->OnDrawComboDropButton(&hot.cdc(), CRect(0, 0, 18, 20), FALSE, FALSE, TRUE, &plain);
    EXPECT_RGB(pLook->m_clrAccent, hot.Pixel(0, 5));
    EXPECT_RGB(pLook->m_clrComboDropButton, hot.Pixel(17, 5));
}

// The edit list box's caption row: the control face framed in the separator
// colour, text in the theme text; the blue style keeps the base rule.
TEST_F(FlatLookVS2012Controls, EditListCaption) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    DibCanvas canvas(40, 16, RGB(1, 2, 3));
    EXPECT_RGB(g_QelGlobalData.clrThemeText, pLook->OnDrawEditListCaption(&canvas.cdc(), NULL, CRect(0, 0, 40, 16)));
    EXPECT_RGB(pLook->clrSeparator, canvas.Pixel(0, 0));
    EXPECT_RGB(pLook->clrSeparator, canvas.Pixel(39, 15));
    EXPECT_RGB(pLook->m_clrControlBack, canvas.Pixel(20, 8));

    CQelPVisualManager::DestroyInstance();
    CQelPVisualManagerVS2012* pBlue = InstallVS2012(QelVS2012Blue);
    DibCanvas blue(40, 16, RGB(1, 2, 3)), base(40, 16, RGB(1, 2, 3));
    EXPECT_EQ(pBlue->CQelPVisualManager::OnDrawEditListCaption(&base.cdc(), NULL, CRect(0, 0, 40, 16)),
              pBlue->OnDrawEditListCaption(&blue.cdc(), NULL, CRect(0, 0, 40, 16)));
    EXPECT_TRUE(blue.SameColors(base));
}

// The small answers of the light style: progress bar colour, combo text,
// header text, list brush, text and marked colour, the ribbon caption font,
// owner-drawn scroll bars; and the popup window's button frame in the accent.
TEST_F(FlatLookVS2012Controls, SmallAnswersAndPopupWindowButtons) {
    CQelPVisualManagerVS2012* pLook = InstallVS2012(0);
    const QelGlobalData& gd = g_QelGlobalData;
    EXPECT_RGB(pLook->m_clrAccentHilite, pLook->GetProgressCtrlBarColor(NULL));
    EXPECT_RGB(gd.clrGrayedText, pLook->GetComboTextColor(NULL, TRUE, FALSE, FALSE));
    EXPECT_RGB(gd.clrThemeText, pLook->GetComboTextColor(NULL, FALSE, FALSE, TRUE));
    EXPECT_RGB(gd.clrThemeText, pLook->GetHeaderCtrlTextColor(NULL, FALSE, FALSE));
    CQelPHeaderCtrl header;
    header.m_bThemeColors = FALSE;
    EXPECT_EQ(pLook->CQelPVisualManager::GetHeaderCtrlTextColor(&header, FALSE, TRUE),
              pLook->GetHeaderCtrlTextColor(&header, FALSE, TRUE));
    EXPECT_EQ((HBRUSH)pLook->m_brControlBack.GetSafeHandle(), pLook->GetListControlBrush(NULL));
    EXPECT_RGB(gd.clrThemeText, pLook->GetListControlTextColor(NULL));
    EXPECT_EQ(pLook->CQelPVisualManager::GetListControlMarkedColor(NULL), pLook->GetListControlMarkedColor(NULL));
    EXPECT_EQ(&g_QelGlobalData.fontRegular, pLook->GetRibbonCaptionFont());
    EXPECT_TRUE(pLook->IsOwnerDrawScrollBar());

    CQelPPopupWndButton button;
    for (BOOL bHot : {FALSE, TRUE}) {
        button.m_bHighlighted = bHot;
        DibCanvas canvas(20, 20, RGB(1, 2, 3));
        pLook->OnDrawPopupWindowButtonBorder(&canvas.cdc(), CRect(0, 0, 20, 20), &button);
        EXPECT_RGB(bHot ? pLook->m_clrAccent : RGB(1, 2, 3), canvas.Pixel(0, 0));
        EXPECT_RGB(RGB(1, 2, 3), canvas.Pixel(10, 10));
    }

    CQelPVisualManager::DestroyInstance();
    CQelPVisualManagerVS2012* pDark = InstallVS2012(QelVS2012Dark);
    EXPECT_RGB(gd.clrThemeLight, pDark->GetListControlMarkedColor(NULL));
}

// The blue style keeps the calculator of the looks below; without the flat
// colours so do the other styles, and the scroll bars are the system's.
TEST_F(FlatLookVS2012Controls, CalculatorOfTheBlueStyleAndLowColour) {
    CQelPVisualManagerVS2012* pBlue = InstallVS2012(QelVS2012Blue);
    ExpectCalculatorKeysAsBelow(pBlue, [pBlue](CDC* pDC, CRect rect, int nState) {
        return pBlue->CQelPVisualManagerVS2010::OnFillCalculatorButton(pDC, rect, NULL, nState);
    });
    EXPECT_EQ(pBlue->CQelPVisualManagerVS2010::GetCalculatorButtonTextColor(FALSE, QelCalc_Add),
              pBlue->GetCalculatorButtonTextColor(FALSE, QelCalc_Add));
    EXPECT_EQ(QelNoColor, pBlue->GetCalculatorDisplayTextColor());
    DibCanvas display(40, 16, RGB(1, 2, 3));
    EXPECT_TRUE(pBlue->OnDrawCalculatorDisplay(&display.cdc(), CRect(0, 0, 40, 16), NULL));
    EXPECT_RGB(BrushColor(pBlue->brHighlight), display.Pixel(20, 8)) << "the display keeps the flat rule";

    CQelPVisualManager::DestroyInstance();
    ScopedDisplay low(8, FALSE);
    CQelPVisualManagerVS2012* pLow = InstallVS2012(0);
    EXPECT_FALSE(pLow->IsOwnerDrawScrollBar());
    DibCanvas lowDisplay(40, 16, RGB(1, 2, 3)), xp(40, 16, RGB(1, 2, 3));
    EXPECT_TRUE(pLow->OnDrawCalculatorDisplay(&lowDisplay.cdc(), CRect(0, 0, 40, 16), NULL));
    EXPECT_TRUE(pLow->CQelPVisualManagerXP::OnDrawCalculatorDisplay(&xp.cdc(), CRect(0, 0, 40, 16), NULL));
    EXPECT_TRUE(lowDisplay.SameColors(xp));
}

// ---------------------------------------------------------------------------
// VS2013

TEST_F(FlatLookVS2012Controls, Themes22To24SelectTheVS2013Look) {
    QelThemeSettings settings;
    ASSERT_TRUE(QelGetThemeSettings(22, settings));
    EXPECT_EQ(RUNTIME_CLASS(CQelPVisualManagerVS2013), QelFoundationNeighbours::FindLookClass(settings.lpszClassName));
    CQelPVisualManager* pLook = Install(RUNTIME_CLASS(CQelPVisualManagerVS2013));
    ASSERT_TRUE(pLook != NULL);
    EXPECT_TRUE(pLook->IsKindOf(RUNTIME_CLASS(CQelPVisualManagerVS2013)));
    EXPECT_RGB(RGB(239, 239, 242), g_QelGlobalData.clrThemeFace);
    EXPECT_RGB(RGB(204, 206, 219), g_QelGlobalData.clrThemeShadow);
    EXPECT_RGB(RGB(201, 222, 245), static_cast<CQelPVisualManagerVS2013*>(pLook)->clrHighlight);
}

TEST_F(FlatLookVS2012Controls, VS2013ComboBorder) {
    CQelPVisualManagerVS2013* pLook =
        static_cast<CQelPVisualManagerVS2013*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2013)));
    struct {
        const char* name;
        BOOL bDisabled;
        BOOL bHighlighted;
        COLORREF clr;
    } cases[] = {{"disabled", TRUE, FALSE, RGB(204, 206, 219)},
                 {"highlighted", FALSE, TRUE, pLook->m_clrAccentText},
                 {"idle", FALSE, FALSE, pLook->m_clrControlBorder}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(20, 20, RGB(0, 0, 0));
        pLook->OnDrawComboBorder(&canvas.cdc(), CRect(0, 0, 20, 20), c.bDisabled, FALSE, c.bHighlighted, NULL);
        EXPECT_RGB(c.clr, canvas.Pixel(0, 0));
        EXPECT_RGB(c.clr, canvas.Pixel(19, 19));
        EXPECT_RGB(RGB(0, 0, 0), canvas.Pixel(10, 10));
    }
}

// The VS2013 class's own theme colours in each style (face, text, shadow,
// hilite, dark shadow, light), and the theme-face brush made from the face.
TEST_F(FlatLookVS2012Controls, VS2013ThemeColoursByStyle) {
    const COLORREF table[3][6] = {{RGB(239, 239, 242), RGB(30, 30, 30), RGB(204, 206, 219), RGB(255, 255, 255),
                                   RGB(162, 164, 165), RGB(254, 254, 254)},
                                  {RGB(45, 45, 48), RGB(241, 241, 241), RGB(120, 120, 120), RGB(104, 104, 104),
                                   RGB(190, 190, 190), RGB(70, 70, 75)},
                                  {RGB(214, 219, 233), RGB(27, 41, 62), RGB(190, 195, 203), RGB(252, 252, 252),
                                   RGB(133, 145, 162), RGB(220, 224, 236)}};
    for (int nStyle = 0; nStyle < 3; nStyle++) {
        SCOPED_TRACE(nStyle);
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManagerVS2012::m_Style = nStyle;
        ASSERT_TRUE(Install(RUNTIME_CLASS(CQelPVisualManagerVS2013)) != NULL);
        const QelGlobalData& gd = g_QelGlobalData;
        const COLORREF got[6] = {gd.clrThemeFace,   gd.clrThemeText,     gd.clrThemeShadow,
                                 gd.clrThemeHilite, gd.clrThemeDkShadow, gd.clrThemeLight};
        for (int i = 0; i < 6; i++) EXPECT_RGB(table[nStyle][i], got[i]) << "colour " << i;
        EXPECT_RGB(table[nStyle][0], BrushColor(g_QelGlobalData.brThemeFace));
    }
}

// The VS2013 class's menu image column (slots 62 and 63): only a checked,
// enabled item gets a fill; a hot one only in the dark style; without an
// image the rectangle less a pixel in the theme face (hot: the highlight
// lightened by a tenth), and no frame is drawn for it.
TEST_F(FlatLookVS2012Controls, VS2013MenuImageColumnOfCheckedItems) {
    for (int nStyle : {0, 1}) {
        SCOPED_TRACE(nStyle);
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManagerVS2012::m_Style = nStyle;
        CQelPVisualManagerVS2013* pLook =
            static_cast<CQelPVisualManagerVS2013*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2013)));
        ASSERT_TRUE(pLook != NULL);
        CQelPToolbarMenuButton item(100, NULL, -1, _T("Item"));
        const CRect rect(0, 0, 20, 20);
        const COLORREF kBack = RGB(1, 2, 3);

        DibCanvas unchecked(20, 20, kBack);
        pLook->OnFillMenuImageRect(&unchecked.cdc(), &item, rect, CQelPVisualManager::ButtonsIsRegular);
        EXPECT_EQ(0, unchecked.CountOther(kBack)) << "unchecked";

        item.m_nStyle = TBBS_CHECKED;
        DibCanvas checked(20, 20, kBack);
        pLook->OnFillMenuImageRect(&checked.cdc(), &item, rect, CQelPVisualManager::ButtonsIsRegular);
        EXPECT_RGB(kBack, checked.Pixel(0, 0));
        EXPECT_RGB(g_QelGlobalData.clrThemeFace, checked.Pixel(1, 1));
        EXPECT_RGB(g_QelGlobalData.clrThemeFace, checked.Pixel(18, 18));

        DibCanvas hot(20, 20, kBack);
        pLook->OnFillMenuImageRect(&hot.cdc(), &item, rect, CQelPVisualManager::ButtonsIsHighlighted);
        if (nStyle == 1)
            EXPECT_RGB(CQelPDrawManager::LightenColor(pLook->clrHighlight, 0.1), hot.Pixel(10, 10));
        else
            EXPECT_EQ(0, hot.CountOther(kBack)) << "hot, light style";

        item.m_nStyle = TBBS_CHECKED | TBBS_DISABLED;
        DibCanvas disabled(20, 20, kBack);
        pLook->OnFillMenuImageRect(&disabled.cdc(), &item, rect, CQelPVisualManager::ButtonsIsRegular);
        EXPECT_EQ(0, disabled.CountOther(kBack)) << "disabled";

        item.m_nStyle = TBBS_CHECKED;
        DibCanvas frame(20, 20, kBack);
        pLook->OnDrawMenuImageRectBorder(&frame.cdc(), &item, rect, CQelPVisualManager::ButtonsIsRegular);
        EXPECT_EQ(0, frame.CountOther(kBack)) << "no frame without an image";
    }
}

// The VS2013 class's frame around a menu item's image column (slot 63): with
// the flat colours nothing for no item or an item without an image, the
// VS2012 frame for an item with one; without the flat colours the VS2012
// frame for any item.
TEST_F(FlatLookVS2012Controls, VS2013MenuImageFrameOnlyAroundAnImage) {
    CQelPVisualManagerVS2013* pLook =
        static_cast<CQelPVisualManagerVS2013*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2013)));
    ASSERT_TRUE(pLook != NULL);
    const CRect rect(0, 0, 20, 20);
    const COLORREF kBack = RGB(1, 2, 3);
    CQelPToolbarMenuButton withImage(100, NULL, 0, _T("Item"));
    withImage.m_nStyle = TBBS_CHECKED;
    ASSERT_GE(withImage.GetImage(), 0);
    CQelPToolbarMenuButton withoutImage(101, NULL, -1, _T("Item"));
    withoutImage.m_nStyle = TBBS_CHECKED;

    DibCanvas none(20, 20, kBack);
    pLook->OnDrawMenuImageRectBorder(&none.cdc(), NULL, rect, CQelPVisualManager::ButtonsIsRegular);
    EXPECT_EQ(0, none.CountOther(kBack)) << "no item";

    DibCanvas framed(20, 20, kBack), vs2012(20, 20, kBack);
    pLook->OnDrawMenuImageRectBorder(&framed.cdc(), &withImage, rect, CQelPVisualManager::ButtonsIsRegular);
    pLook->CQelPVisualManagerVS2012::OnDrawMenuImageRectBorder(&vs2012.cdc(), &withImage, rect,
                                                               CQelPVisualManager::ButtonsIsRegular);
    EXPECT_GT(vs2012.CountOther(kBack), 0);
    EXPECT_TRUE(framed.SameColors(vs2012)) << "an item with an image";
    EXPECT_RGB(pLook->clrHighlightPressed, framed.Pixel(0, 10));

    // Without the flat colours the item without an image is framed too.
    ScopedDisplay display(8, FALSE);
    pLook->OnUpdateSystemColors();
    int nDrawn = 0;
    for (CQelPVisualManager::QelButtonState state :
         {CQelPVisualManager::ButtonsIsRegular, CQelPVisualManager::ButtonsIsHighlighted,
          CQelPVisualManager::ButtonsIsPressed}) {
        SCOPED_TRACE(state);
        DibCanvas plain(20, 20, kBack), plainVS2012(20, 20, kBack);
        pLook->OnDrawMenuImageRectBorder(&plain.cdc(), &withoutImage, rect, state);
        pLook->CQelPVisualManagerVS2012::OnDrawMenuImageRectBorder(&plainVS2012.cdc(), &withoutImage, rect, state);
        nDrawn += plainVS2012.CountOther(kBack);
        EXPECT_TRUE(plain.SameColors(plainVS2012));
    }
    EXPECT_GT(nDrawn, 0);
}

// ---------------------------------------------------------------------------
// Frames: owner-drawn under the flat condition, a plain rectangular region,
// none for a maximised window.

TEST_F(FlatLookVS2012Controls, FrameQueriesAndWindowRegion) {
    CQelPVisualManager2016* pLook = SelectTheme2016(0);
    EXPECT_TRUE(pLook->IsOwnerDrawnFrame());
    EXPECT_FALSE(pLook->IsDwmCompositionEnabled());
    EXPECT_EQ(CSize(::GetSystemMetrics(SM_CXMENUSIZE) + 8, ::GetSystemMetrics(SM_CYMENUSIZE)),
              pLook->GetNcButtonSize(FALSE));
    EXPECT_FALSE(pLook->OnSetWindowRegion(NULL, 100, 50));

    TestWindow frame;
    ASSERT_TRUE(pLook->OnSetWindowRegion(frame.Wnd(), 100, 50));
    CRgn rgn;
    rgn.CreateRectRgn(0, 0, 0, 0);
    ASSERT_EQ(SIMPLEREGION, ::GetWindowRgn(frame.Hwnd(), (HRGN)rgn.GetSafeHandle()));
    CRect rectBox;
    rgn.GetRgnBox(&rectBox);
    EXPECT_EQ(CRect(0, 0, 101, 51), rectBox);
}

TEST_F(FlatLookVS2012Controls, FramesAreNotOwnerDrawnAtLowColour) {
    ScopedDisplay display(8, FALSE);
    CQelPVisualManager2016* pLook = SelectTheme2016(0);
    EXPECT_FALSE(pLook->IsOwnerDrawnFrame());
}

// A VS2013 look built directly, not through the instance accessor, carries
// the VS2012 colours its base computed while it was being built; its own
// hot and menu colours come with its first colour update.
TEST_F(FlatLookVS2012Controls, VS2013ColoursComeWithTheFirstColourUpdate) {
    CQelPVisualManagerVS2012::m_Style = 0;
    CQelPVisualManagerVS2013 look;
    EXPECT_NE(flatlook::Rgb(RGB(201, 222, 245)), flatlook::Rgb(look.clrHighlight));
    EXPECT_NE(flatlook::Rgb(RGB(246, 246, 246)), flatlook::Rgb(look.clrMenuLight));
    look.OnUpdateSystemColors();
    EXPECT_RGB(RGB(201, 222, 245), look.clrHighlight);
    EXPECT_RGB(RGB(246, 246, 246), look.clrMenuLight);
}
