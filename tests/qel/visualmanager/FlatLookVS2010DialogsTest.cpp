// The VS2010 look's dialog controls as theme 25 (2016 look, style 0) reaches
// them - dialog background, group box, separator line, expanding box - and
// the VS2010 look's own combo boxes; at 8 bits per pixel the bodies below.
#include <string>

#include "CQelPGroup.h"
#include "CQelPMenuImages.h"
#include "CQelPStatic.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPToolbarEditBoxButton.h"
#include "CQelPVisualManagerVS2010.h"
#include "CQelPWnd.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"

using namespace flatlook;

namespace {

const COLORREF kLine = RGB(213, 213, 213);
const COLORREF kDialog = RGB(241, 241, 241);

}  // namespace

class FlatLookVS2010Dialogs : public Theme25Test {
protected:
    // The VS2010 look itself in place of theme 25, its menu glyphs loaded.
    static CQelPVisualManagerVS2010* InstallVS2010() {
        CQelPVisualManager::DestroyInstance();
        CQelPVisualManagerVS2010* pLook =
            static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
        DibCanvas warm(16, 16);
        CQelPMenuImages::DrawCentered(&warm.cdc(), CQelPMenuImages::IdCheck, CRect(0, 0, 16, 16));
        return pLook;
    }
};

TEST_F(FlatLookVS2010Dialogs, DialogBackgroundOfTheme25) {
    DibCanvas canvas(20, 20, kUntouched);
    EXPECT_TRUE(m_pLook->OnFillDialogBackground(&canvas.cdc(), NULL, CRect(0, 0, 20, 20)));
    EXPECT_RGB(kDialog, canvas.Pixel(0, 0));
    EXPECT_RGB(kDialog, canvas.Pixel(19, 19));
}

// The frame is a rounded rectangle in the separator colour whose top runs
// through the middle of the caption; the caption's own place stays clear.
TEST_F(FlatLookVS2010Dialogs, GroupBoxFrameWithAndWithoutCaption) {
    struct Case {
        const TCHAR* pszCaption;
    };
    const Case cases[] = {{_T("")}, {_T("WWWW")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszCaption[0] ? "caption" : "no caption");
        DibCanvas canvas(100, 60, RGB(255, 255, 255));
        CDC& dc = canvas.cdc();
        CFont* pOldFont = dc.SelectObject(&g_QelGlobalData.fontRegular);
        const CSize sizeText = dc.GetTextExtent(CString(c.pszCaption));
        const CSize sizeA = dc.GetTextExtent(CString(_T("A")));
        dc.SetTextColor(RGB(0, 0, 0));
        dc.SetBkMode(TRANSPARENT);
        m_pLook->OnDrawGroup(&dc, NULL, CRect(0, 0, 100, 60), CString(c.pszCaption));
        dc.SelectObject(pOldFont);

        const int e = sizeText.cy / 2;
        const int yFrame = c.pszCaption[0] ? e : sizeA.cy / 2;
        EXPECT_RGB(kLine, canvas.Pixel(90, yFrame));
        EXPECT_RGB(kLine, canvas.Pixel(0, 40));
        EXPECT_RGB(kLine, canvas.Pixel(99, 40));
        EXPECT_RGB(kLine, canvas.Pixel(50, 59));
        EXPECT_RGB(RGB(255, 255, 255), canvas.Pixel(0, 59)) << "rounded corner";
        EXPECT_RGB(RGB(255, 255, 255), canvas.Pixel(50, 40)) << "no fill";
        if (c.pszCaption[0]) {
            // The caption's rectangle keeps the frame line out.
            EXPECT_NE(Rgb(kLine), Rgb(canvas.Pixel(e + 1, yFrame)));
            EXPECT_NE(Rgb(kLine), Rgb(canvas.Pixel(e + sizeText.cx + e - 1, yFrame)));
        }
    }
}

TEST_F(FlatLookVS2010Dialogs, SeparatorLineOnTheDialogBackground) {
    CQelPStatic separator;
    DibCanvas horz(40, 9, kUntouched);
    m_pLook->OnDrawSeparatorLine(&horz.cdc(), &separator, CRect(0, 0, 40, 9), TRUE);
    EXPECT_RGB(kDialog, horz.Pixel(20, 0));
    EXPECT_RGB(kLine, horz.Pixel(20, 4));
    EXPECT_RGB(kDialog, horz.Pixel(20, 8));

    DibCanvas vert(9, 40, kUntouched);
    m_pLook->OnDrawSeparatorLine(&vert.cdc(), &separator, CRect(0, 0, 9, 40), FALSE);
    EXPECT_RGB(kLine, vert.Pixel(4, 20));
    EXPECT_RGB(kDialog, vert.Pixel(3, 20));

    // Without a static control nothing is drawn.
    DibCanvas none(40, 9, kUntouched);
    m_pLook->OnDrawSeparatorLine(&none.cdc(), NULL, CRect(0, 0, 40, 9), TRUE);
    EXPECT_TRUE(none.SameColors(DibCanvas(40, 9, kUntouched)));
}

TEST_F(FlatLookVS2010Dialogs, ExpandingBoxOpenAndClosed) {
    const QelGlobalData& gd = g_QelGlobalData;
    // Open: a filled triangle with its right angle at the bottom right, in
    // the dark shadow colour for the theme text colour.
    DibCanvas open(12, 12, kUntouched);
    m_pLook->OnDrawExpandingBox(&open.cdc(), CRect(0, 0, 12, 12), TRUE, gd.clrThemeText);
    EXPECT_RGB(gd.clrThemeDkShadow, open.Pixel(9, 9));
    EXPECT_RGB(kUntouched, open.Pixel(2, 2));
    EXPECT_RGB(kUntouched, open.Pixel(11, 11));

    // Closed: an outlined triangle; other colours are kept.
    DibCanvas closed(12, 12, kUntouched);
    m_pLook->OnDrawExpandingBox(&closed.cdc(), CRect(0, 0, 12, 12), FALSE, RGB(200, 0, 0));
    int nInk = 0;
    for (int y = 0; y < 12; y++)
        for (int x = 0; x < 12; x++) nInk += closed.Pixel(x, y) != kUntouched;
    EXPECT_GT(nInk, 0);
    EXPECT_RGB(kUntouched, closed.Pixel(11, 5)) << "the triangle stays left of the box's right edge";
}

// The VS2010 look of its own: combo-box border, fill and a drop button with
// no background of its own.
TEST_F(FlatLookVS2010Dialogs, ComboBoxesOfTheVS2010Look) {
    CQelPVisualManagerVS2010* pLook = InstallVS2010();
    ASSERT_TRUE(pLook != NULL);

    struct Case {
        BOOL bDisabled, bHighlighted;
        COLORREF clrFrame, clrFill;
    };
    const Case cases[] = {{FALSE, FALSE, pLook->clrEditBorder, pLook->clrComboFill},
                          {FALSE, TRUE, pLook->clrMenuItemBorder, pLook->clrComboFill},
                          {TRUE, FALSE, pLook->clrEditBorderDisabled, pLook->clrComboFillDisabled}};
    for (const Case& c : cases) {
        DibCanvas canvas(20, 20, kUntouched);
        pLook->OnFillComboBox(&canvas.cdc(), CRect(0, 0, 20, 20), c.bDisabled, FALSE, c.bHighlighted, NULL);
        pLook->OnDrawComboBorder(&canvas.cdc(), CRect(0, 0, 20, 20), c.bDisabled, FALSE, c.bHighlighted, NULL);
        EXPECT_RGB(c.clrFill, canvas.Pixel(0, 0));
        EXPECT_RGB(c.clrFrame, canvas.Pixel(1, 1));
        EXPECT_RGB(c.clrFrame, canvas.Pixel(18, 18));
        EXPECT_RGB(c.clrFill, canvas.Pixel(10, 10));
    }

    DibCanvas button(17, 17, kUntouched), expected(17, 17, kUntouched);
    pLook->OnDrawComboDropButton(&button.cdc(), CRect(0, 0, 17, 17), FALSE, FALSE, FALSE, NULL);
    CQelPMenuImages::DrawCentered(&expected.cdc(), CQelPMenuImages::IdArrowDown, CRect(0, 0, 17, 17),
                                  CQelPMenuImages::ImageBlack);
    EXPECT_TRUE(button.SameColors(expected));
    EXPECT_RGB(kUntouched, button.Pixel(0, 0));
}

// A flat toolbar combo's drop button is the 2003 one in every state; the
// property-list group takes the toolbar's light colour when the list draws
// in the look's colours, and the body below otherwise.
TEST_F(FlatLookVS2010Dialogs, FlatComboButtonAndPropertyListGroup) {
    CQelPVisualManagerVS2010* pLook = InstallVS2010();
    ASSERT_TRUE(pLook != NULL);

    CQelPToolbarComboBoxButton flat;
    flat.m_bFlat = TRUE;
    for (BOOL bHot : {FALSE, TRUE}) {
        SCOPED_TRACE(bHot ? "hot" : "idle");
        DibCanvas canvas(17, 17, kUntouched), expected(17, 17, kUntouched);
        pLook->OnDrawComboDropButton(&canvas.cdc(), CRect(0, 0, 17, 17), FALSE, FALSE, bHot, &flat);
        pLook->CQelPVisualManager2003::OnDrawComboDropButton(&expected.cdc(), CRect(0, 0, 17, 17), FALSE, FALSE, bHot,
                                                             &flat);
        EXPECT_TRUE(canvas.SameColors(expected));
        EXPECT_NE(Rgb(kUntouched), Rgb(canvas.Pixel(1, 1))) << "the 2003 button has a background";
    }

    QelPropertyList own;
    own.bVisualManagerStyle = TRUE;
    DibCanvas group(30, 12, kUntouched);
    pLook->OnFillPropListGroup(&group.cdc(), &own, CRect(0, 0, 30, 12));
    EXPECT_RGB(BrushColor(pLook->brToolBarGradientLight), group.Pixel(0, 0));
    EXPECT_RGB(BrushColor(pLook->brToolBarGradientLight), group.Pixel(29, 11));
    QelPropertyList plain;
    DibCanvas plainGroup(30, 12, kUntouched), below(30, 12, kUntouched);
    pLook->OnFillPropListGroup(&plainGroup.cdc(), &plain, CRect(0, 0, 30, 12));
    pLook->CQelPVisualManagerVS2008::OnFillPropListGroup(&below.cdc(), &plain, CRect(0, 0, 30, 12));
    EXPECT_TRUE(plainGroup.SameColors(below));
    EXPECT_NE(Rgb(BrushColor(pLook->brToolBarGradientLight)), Rgb(plainGroup.Pixel(0, 0)));
}

// At 8 bits per pixel and under high contrast the group box, dialog
// background and separator are the bodies below the VS2010 look.
TEST_F(FlatLookVS2010Dialogs, LowColourAndHighContrastTakeTheBodiesBelow) {
    CQelPStatic separator;
    for (int nCase = 0; nCase < 2; nCase++) {
        SCOPED_TRACE(nCase == 0 ? "8 bpp" : "high contrast");
        CQelPVisualManager::DestroyInstance();
        ScopedDisplay display(nCase == 0 ? 8 : 32, nCase == 1);
        CQelPVisualManager2016* pLook = SelectTheme2016(0);
        ASSERT_FALSE(CQelPVisualManagerXP::IsFlatColorDisplay());

        DibCanvas flat(100, 60, RGB(255, 255, 255)), below(100, 60, RGB(255, 255, 255));
        pLook->OnDrawGroup(&flat.cdc(), NULL, CRect(0, 0, 100, 60), CString(_T("WW")));
        pLook->CQelPVisualManagerVS2008::OnDrawGroup(&below.cdc(), NULL, CRect(0, 0, 100, 60), CString(_T("WW")));
        EXPECT_TRUE(flat.SameColors(below));

        DibCanvas dlg(20, 20, kUntouched), dlgBelow(20, 20, kUntouched);
        EXPECT_EQ(pLook->CQelPVisualManagerVS2008::OnFillDialogBackground(&dlgBelow.cdc(), NULL, CRect(0, 0, 20, 20)),
                  pLook->OnFillDialogBackground(&dlg.cdc(), NULL, CRect(0, 0, 20, 20)));
        EXPECT_TRUE(dlg.SameColors(dlgBelow));

        DibCanvas line(40, 9, kUntouched);
        pLook->OnDrawSeparatorLine(&line.cdc(), &separator, CRect(0, 0, 40, 9), TRUE);
        EXPECT_TRUE(line.SameColors(DibCanvas(40, 9, kUntouched)));
    }
}

// The edit border of the VS2010 look with the toolbar edit box's flat option:
// a frame in the disabled, highlighted (menu item border) or plain edit
// border colour; without the option the XP look's (a hot frame only).
TEST_F(FlatLookVS2010Dialogs, EditBorderIsAlwaysFramedWithTheFlatOption) {
    CQelPVisualManagerVS2010* pLook = InstallVS2010();
    const BOOL bSavedFlat = CQelPToolbarEditBoxButton::m_bFlat;
    CQelPToolbarEditBoxButton::m_bFlat = TRUE;
    const struct {
        BOOL bDisabled, bHighlighted;
        COLORREF clr;
        const char* pszName;
    } cases[] = {
        {TRUE, FALSE, pLook->clrEditBorderDisabled, "disabled"},
        {FALSE, TRUE, pLook->clrMenuItemBorder, "highlighted"},
        {FALSE, FALSE, pLook->clrEditBorder, "idle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        DibCanvas canvas(30, 16, kUntouched);
        pLook->OnDrawEditBorder(&canvas.cdc(), CRect(0, 0, 30, 16), c.bDisabled, c.bHighlighted, NULL);
        EXPECT_RGB(c.clr, canvas.Pixel(0, 0));
        EXPECT_RGB(c.clr, canvas.Pixel(29, 15));
        EXPECT_RGB(kUntouched, canvas.Pixel(15, 8));
    }
    ASSERT_NE(pLook->clrEditBorder, pLook->clrMenuItemBorder);
    CQelPToolbarEditBoxButton::m_bFlat = FALSE;
    DibCanvas own(30, 16, kUntouched), xp(30, 16, kUntouched);
    pLook->OnDrawEditBorder(&own.cdc(), CRect(0, 0, 30, 16), FALSE, FALSE, NULL);
    pLook->CQelPVisualManagerXP::OnDrawEditBorder(&xp.cdc(), CRect(0, 0, 30, 16), FALSE, FALSE, NULL);
    EXPECT_TRUE(own.SameColors(xp));
    CQelPToolbarEditBoxButton::m_bFlat = bSavedFlat;
}

// A custom-drawn item of a control in visual-manager mode: the rectangle less
// one pixel is highlighted (pressed for state 1, hot for 64 and 2048) and
// framed in the menu item border; other states draw nothing; a disabled
// control's items draw nothing and answer 0. A control outside that mode
// gets the XP look's fill.
TEST_F(FlatLookVS2010Dialogs, CustomDrawItemsOfALibraryControl) {
    CQelPVisualManagerVS2010* pLook = InstallVS2010();
    CQelPWnd control;
    ASSERT_TRUE(control.CreateEx(0, AfxRegisterWndClass(0), L"list", WS_POPUP, 0, 0, 50, 50, NULL, NULL));
    control.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    ASSERT_TRUE(control.IsVisualManagerStyle());
    const CRect rect(0, 0, 40, 18);
    const struct {
        UINT nState;
        CBrush* pBrush;
    } cases[] = {{1, &pLook->brHighlightDn}, {64, &pLook->brHighlight}, {2048, &pLook->brHighlight}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nState);
        DibCanvas canvas(40, 18, kUntouched), expected(40, 18, kUntouched);
        EXPECT_EQ(c.nState, pLook->OnFillCustomDrawItem(&canvas.cdc(), &control, rect, c.nState));
        CRect inner = rect;
        inner.DeflateRect(1, 1);
        pLook->OnFillHighlightedArea(&expected.cdc(), inner, c.pBrush, NULL);
        expected.cdc().Draw3dRect(inner, pLook->clrMenuItemBorder, pLook->clrMenuItemBorder);
        EXPECT_TRUE(canvas.SameColors(expected));
        EXPECT_RGB(kUntouched, canvas.Pixel(0, 0));
        EXPECT_RGB(pLook->clrMenuItemBorder, canvas.Pixel(1, 1));
    }
    DibCanvas none(40, 18, kUntouched);
    EXPECT_EQ(8u, pLook->OnFillCustomDrawItem(&none.cdc(), &control, rect, 8));
    EXPECT_EQ(40 * 18, none.Count(kUntouched));
    control.EnableWindow(FALSE);
    EXPECT_EQ(0u, pLook->OnFillCustomDrawItem(&none.cdc(), &control, rect, 1));
    EXPECT_EQ(40 * 18, none.Count(kUntouched));
    control.EnableWindow(TRUE);
    control.SendMessage(QelM_ONSETCONTROLVMMODE, FALSE);
    DibCanvas xp(40, 18, kUntouched), xpExpected(40, 18, kUntouched);
    pLook->OnFillCustomDrawItem(&xp.cdc(), &control, rect, 64);
    pLook->CQelPVisualManagerXP::OnFillCustomDrawItem(&xpExpected.cdc(), &control, rect, 64);
    EXPECT_TRUE(xp.SameColors(xpExpected));
    EXPECT_EQ(0, xp.Count(kUntouched));
    control.DestroyWindow();
}
