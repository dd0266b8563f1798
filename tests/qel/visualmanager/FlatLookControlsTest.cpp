// The flat looks' dialogs and standard controls as the console's theme 25
// (2016 look, style 0) draws them, and the same slots at 8 bits per pixel
// and under high contrast, where every flat gate fails.
#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPListBox.h"
#include "CQelPProgressCtrl.h"
#include "CQelPScrollBar.h"
#include "CQelPURLLinkButton.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "QelNoColor.h"
#include "TestWindow.h"

using namespace flatlook;

namespace {

const COLORREF kHilite = RGB(253, 253, 253);
const COLORREF kText = RGB(70, 70, 70);
const COLORREF kHighlight = RGB(224, 224, 224);
const COLORREF kPressed = RGB(197, 197, 197);
const COLORREF kChecked = RGB(222, 222, 222);
const COLORREF kAccent = RGB(43, 87, 154);
const COLORREF kAccentText = RGB(13, 100, 200);

}  // namespace

class FlatLookControls : public Theme25Test {};

// ---------------------------------------------------------------------------
// Dialogs

TEST_F(FlatLookControls, DialogBackgroundTextAndButtonsArea) {
    CQelPVisualManager2016& v = *m_pLook;
    DibCanvas fill(8, 8, RGB(0, 0, 0));
    EXPECT_TRUE(v.OnFillDialogBackground(&fill.cdc(), NULL, CRect(0, 0, 8, 8)));
    EXPECT_RGB(RGB(241, 241, 241), fill.Pixel(4, 4));
    DibCanvas erase(8, 8, RGB(0, 0, 0));
    EXPECT_TRUE(v.OnEraseDialogBackground(&erase.cdc(), NULL, CRect(0, 0, 8, 8)));
    EXPECT_TRUE(erase.SameColors(fill));

    EXPECT_RGB(kText, v.GetDlgTextColor(NULL));
    COLORREF clrLine = QelNoColor;
    EXPECT_RGB(RGB(236, 236, 236), BrushColor(v.GetDialogButtonsAreaBrush(NULL, &clrLine)));
    EXPECT_RGB(RGB(205, 205, 205), clrLine);
    EXPECT_TRUE(v.GetDialogButtonsAreaBrush(NULL, NULL) != NULL);
    EXPECT_RGB(kAccentText, v.GetMainInstructionTextColor(NULL));
}

TEST_F(FlatLookControls, Style1DialogTextIsLight) {
    CQelPVisualManager2016* pLook = SelectTheme2016(1);
    EXPECT_RGB(RGB(240, 240, 240), pLook->GetDlgTextColor(NULL));
}

// ---------------------------------------------------------------------------
// Push buttons

struct PushCase {
    const char* name;
    BOOL bDefault;
    BOOL bPushed;
    int nCheck;
    COLORREF clrPen;
    COLORREF clrFill;
    COLORREF clrText;
};

TEST_F(FlatLookControls, PushButtonStates) {
    TestWindow parent;
    const PushCase cases[] = {
        {"idle", FALSE, FALSE, 0, RGB(171, 171, 171), kHilite, kText},
        {"pushed", FALSE, TRUE, 0, RGB(171, 171, 171), kHighlight, kText},
        {"default", TRUE, FALSE, 0, kAccentText, kPressed, m_pLook->m_clrTextOnAccent},
        {"checked idle", FALSE, FALSE, 1, kAccentText, kChecked, kText},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPButton button;
        ASSERT_TRUE(
            button.Create(_T("OK"), WS_CHILD | BS_AUTOCHECKBOX | BS_PUSHLIKE, CRect(0, 0, 40, 20), parent.Wnd(), 100));
        button.m_bDefaultButton = c.bDefault;
        button.m_bPushed = c.bPushed;
        button.m_bHighlighted = c.bPushed;
        button.SendMessage(BM_SETCHECK, c.nCheck);
        DibCanvas canvas(40, 20, RGB(0, 0, 0));
        COLORREF clrText = QelNoColor;
        EXPECT_TRUE(m_pLook->OnDrawPushButton(&canvas.cdc(), CRect(0, 0, 40, 20), &button, clrText));
        EXPECT_RGB(c.clrPen, canvas.Pixel(0, 0));
        EXPECT_RGB(c.clrPen, canvas.Pixel(39, 19));
        EXPECT_RGB(c.clrFill, canvas.Pixel(20, 10));
        EXPECT_RGB(c.clrText, clrText);
        button.DestroyWindow();
    }
}

// ---------------------------------------------------------------------------
// Check boxes and radio buttons

struct CheckCase {
    const char* name;
    BOOL bHighlighted;
    BOOL bEnabled;
    BOOL bPressed;
    COLORREF clrFill;
    COLORREF clrFrame;
};

TEST_F(FlatLookControls, CheckBoxFillsAndFrames) {
    const CheckCase cases[] = {
        {"normal", FALSE, TRUE, FALSE, RGB(255, 255, 255), RGB(171, 171, 171)},
        {"highlighted", TRUE, TRUE, FALSE, kHighlight, kPressed},
        {"pressed", FALSE, TRUE, TRUE, kPressed, kPressed},
        {"disabled", FALSE, FALSE, FALSE, RGB(255, 255, 255), RGB(205, 205, 205)},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(16, 16, RGB(0, 0, 0));
        EXPECT_TRUE(
            m_pLook->DrawThemedCheckBox(&canvas.cdc(), CRect(0, 0, 16, 16), c.bHighlighted, 0, c.bEnabled, c.bPressed));
        EXPECT_RGB(RGB(0, 0, 0), canvas.Pixel(0, 0));
        EXPECT_RGB(c.clrFrame, canvas.Pixel(1, 1));
        EXPECT_RGB(c.clrFrame, canvas.Pixel(14, 14));
        EXPECT_RGB(c.clrFill, canvas.Pixel(7, 7));
    }
}

TEST_F(FlatLookControls, CheckBoxIndeterminateIsACheckerboard) {
    DibCanvas canvas(16, 16, RGB(0, 0, 0));
    EXPECT_TRUE(m_pLook->DrawThemedCheckBox(&canvas.cdc(), CRect(0, 0, 16, 16), FALSE, 2, TRUE, FALSE));
    const COLORREF a = canvas.Pixel(5, 5);
    const COLORREF b = canvas.Pixel(6, 5);
    EXPECT_NE(a, b);
    EXPECT_TRUE((a == RGB(230, 230, 230) && b == RGB(255, 255, 255)) ||
                (b == RGB(230, 230, 230) && a == RGB(255, 255, 255)))
        << Rgb(a) << " " << Rgb(b);
    EXPECT_RGB(a, canvas.Pixel(6, 6));
}

TEST_F(FlatLookControls, RadioButtonFillAndDot) {
    struct RadioCase {
        const char* name;
        BOOL bHighlighted;
        BOOL bPressed;
        COLORREF clrFill;
        COLORREF clrDot;
    } cases[] = {
        {"normal", FALSE, FALSE, RGB(255, 255, 255), RGB(171, 171, 171)},
        {"highlighted", TRUE, FALSE, kHighlight, kAccentText},
        {"pressed", FALSE, TRUE, kPressed, RGB(171, 171, 171)},
    };
    for (const RadioCase& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(16, 16, RGB(0, 0, 0));
        EXPECT_TRUE(
            m_pLook->DrawThemedRadioButton(&canvas.cdc(), CRect(0, 0, 16, 16), c.bHighlighted, TRUE, TRUE, c.bPressed));
        EXPECT_TRUE(NearColor(c.clrDot, canvas.Pixel(8, 8))) << Rgb(canvas.Pixel(8, 8));
        EXPECT_TRUE(NearColor(c.clrFill, canvas.Pixel(4, 8))) << Rgb(canvas.Pixel(4, 8));
        EXPECT_RGB(RGB(0, 0, 0), canvas.Pixel(0, 0));
    }
}

// On glass the radio button is drawn opaque over a transparent surface: the
// ring, the fill and the dot keep their colours with full alpha, and the
// corners outside the ring stay transparent.
TEST_F(FlatLookControls, RadioButtonOnGlassIsOpaque) {
    CQelPDrawOnGlass glass(TRUE);
    DibCanvas canvas(16, 16);
    canvas.FillRaw(0);
    EXPECT_TRUE(m_pLook->DrawThemedRadioButton(&canvas.cdc(), CRect(0, 0, 16, 16), FALSE, TRUE, TRUE, FALSE));
    for (CPoint pt : {CPoint(8, 8), CPoint(4, 8)}) {
        SCOPED_TRACE(pt.x);
        EXPECT_EQ(0xFFu, canvas.Raw(pt.x, pt.y) >> 24);
    }
    EXPECT_TRUE(NearColor(RGB(171, 171, 171), canvas.Pixel(8, 8))) << Rgb(canvas.Pixel(8, 8));
    EXPECT_TRUE(NearColor(RGB(255, 255, 255), canvas.Pixel(4, 8))) << Rgb(canvas.Pixel(4, 8));
    EXPECT_EQ(0u, canvas.Raw(0, 0));
}

// ---------------------------------------------------------------------------
// Edits and combo boxes

TEST_F(FlatLookControls, ControlBorderOuterAndInner) {
    TestWindow parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | ES_LEFT, CRect(0, 0, 40, 20), parent.Wnd(), 101));
    struct {
        const char* name;
        CWnd* pWnd;
        BOOL bDisable;
        COLORREF clrOuter;
    } cases[] = {
        {"no window", NULL, FALSE, RGB(213, 213, 213)},
        {"enabled edit", &edit, FALSE, RGB(213, 213, 213)},
        {"disabled edit", &edit, TRUE, RGB(171, 171, 171)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        edit.EnableWindow(!c.bDisable);
        DibCanvas canvas(20, 20, RGB(0, 0, 0));
        m_pLook->OnDrawControlBorder(&canvas.cdc(), CRect(0, 0, 20, 20), c.pWnd, FALSE);
        EXPECT_RGB(c.clrOuter, canvas.Pixel(0, 0));
        EXPECT_RGB(kHilite, canvas.Pixel(1, 1));
        EXPECT_RGB(RGB(0, 0, 0), canvas.Pixel(2, 2));
    }
    EXPECT_RGB(RGB(150, 150, 150), m_pLook->m_clrFocusBorder);
}

TEST_F(FlatLookControls, EditBackgroundBrush) {
    TestWindow parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | ES_LEFT, CRect(0, 0, 40, 20), parent.Wnd(), 101));
    EXPECT_RGB(kHilite, BrushColor(m_pLook->GetEditBackgroundBrush(NULL)));
    EXPECT_RGB(kHilite, BrushColor(m_pLook->GetEditBackgroundBrush(&edit)));
    edit.SetReadOnly(TRUE);
    EXPECT_RGB(kHighlight, BrushColor(m_pLook->GetEditBackgroundBrush(&edit)));
    edit.SetReadOnly(FALSE);
    edit.EnableWindow(FALSE);
    EXPECT_RGB(kHighlight, BrushColor(m_pLook->GetEditBackgroundBrush(&edit)));
}

TEST_F(FlatLookControls, ComboAndEditBorders) {
    for (BOOL bDisabled : {FALSE, TRUE}) {
        SCOPED_TRACE(bDisabled ? "disabled" : "enabled");
        const COLORREF clr = bDisabled ? RGB(210, 210, 210) : kPressed;
        DibCanvas combo(20, 20, RGB(0, 0, 0));
        m_pLook->OnDrawComboBorder(&combo.cdc(), CRect(0, 0, 20, 20), bDisabled, FALSE, FALSE, NULL);
        EXPECT_RGB(RGB(0, 0, 0), combo.Pixel(0, 0));
        EXPECT_RGB(clr, combo.Pixel(1, 1));
        EXPECT_RGB(clr, combo.Pixel(18, 18));
        DibCanvas edit(20, 20, RGB(0, 0, 0));
        m_pLook->OnDrawEditBorder(&edit.cdc(), CRect(0, 0, 20, 20), bDisabled, FALSE, NULL);
        EXPECT_RGB(clr, edit.Pixel(0, 0));
        EXPECT_RGB(clr, edit.Pixel(19, 19));
        EXPECT_RGB(RGB(0, 0, 0), edit.Pixel(1, 1));
    }
}

TEST_F(FlatLookControls, ComboDropButtonAndFill) {
    struct {
        const char* name;
        BOOL bDisabled;
        BOOL bDropped;
        BOOL bHighlighted;
        COLORREF clrButton;
        COLORREF clrFill;
    } cases[] = {
        {"idle", FALSE, FALSE, FALSE, kHilite, kHilite},
        {"highlighted", FALSE, FALSE, TRUE, kHighlight, kHilite},
        {"dropped", FALSE, TRUE, FALSE, kPressed, kHilite},
        {"disabled", TRUE, FALSE, FALSE, RGB(230, 230, 230), RGB(230, 230, 230)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas button(20, 20, RGB(0, 0, 0));
        m_pLook->OnDrawComboDropButton(&button.cdc(), CRect(0, 0, 20, 20), c.bDisabled, c.bDropped, c.bHighlighted,
                                       NULL);
        EXPECT_RGB(c.clrButton, button.Pixel(1, 1));
        DibCanvas fill(20, 20, RGB(0, 0, 0));
        m_pLook->OnFillComboBox(&fill.cdc(), CRect(0, 0, 20, 20), c.bDisabled, c.bDropped, c.bHighlighted, NULL);
        // The field keeps the control face while the drop button shows the state.
        if (!c.bDisabled && (c.bDropped || c.bHighlighted))
            EXPECT_RGB(kHilite, fill.Pixel(10, 10));
        else
            EXPECT_RGB(c.clrFill, fill.Pixel(10, 10));
    }
}

TEST_F(FlatLookControls, ComboBoxItems) {
    struct {
        BOOL bFocused;
        BOOL bSelected;
        COLORREF clr;
    } cases[] = {{TRUE, FALSE, kHighlight}, {TRUE, TRUE, kHighlight}, {FALSE, TRUE, kPressed}, {FALSE, FALSE, kHilite}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bFocused) + std::to_string(c.bSelected));
        DibCanvas canvas(20, 10, RGB(0, 0, 0));
        EXPECT_RGB(kText,
                   m_pLook->OnFillComboBoxItem(&canvas.cdc(), NULL, 0, CRect(0, 0, 20, 10), c.bFocused, c.bSelected));
        EXPECT_RGB(c.clr, canvas.Pixel(0, 0));
    }
}

// ---------------------------------------------------------------------------
// Lists, trees and headers

TEST_F(FlatLookControls, ListBoxItems) {
    TestWindow parent;
    CQelPListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 60, 60),
                            parent.Wnd(), 102));
    for (LPCTSTR s : {L"a", L"b", L"c", L"d"}) list.AddString(s);
    list.EnableItem(3, FALSE);
    const COLORREF kDisabled = CQelPDrawManager::DarkenColor(kHilite, 0.1);
    struct {
        int nIndex;
        BOOL bFocused;
        BOOL bSelected;
        COLORREF clr;  // QelNoColor: no fill
    } cases[] = {
        {0, TRUE, TRUE, kPressed},     {0, TRUE, FALSE, kChecked},  {0, FALSE, TRUE, kHighlight},
        {0, FALSE, FALSE, QelNoColor}, {3, TRUE, FALSE, kDisabled}, {3, FALSE, FALSE, QelNoColor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nIndex) + std::to_string(c.bFocused) + std::to_string(c.bSelected));
        DibCanvas canvas(20, 10, RGB(0, 0, 0));
        EXPECT_EQ(QelNoColor, m_pLook->OnFillListBoxItem(&canvas.cdc(), &list, c.nIndex, CRect(0, 0, 20, 10),
                                                         c.bFocused, c.bSelected));
        EXPECT_RGB(RGB(0, 0, 0), canvas.Pixel(0, 5));
        EXPECT_RGB(RGB(0, 0, 0), canvas.Pixel(19, 5));
        EXPECT_RGB(c.clr == QelNoColor ? RGB(0, 0, 0) : c.clr, canvas.Pixel(1, 5));
        EXPECT_RGB(c.clr == QelNoColor ? RGB(0, 0, 0) : c.clr, canvas.Pixel(18, 5));
    }
    DibCanvas back(20, 10, RGB(0, 0, 0));
    EXPECT_RGB(kText, m_pLook->OnFillListBox(&back.cdc(), &list, CRect(0, 0, 20, 10)));
    EXPECT_RGB(kHilite, back.Pixel(0, 0));
}

TEST_F(FlatLookControls, ListAndTreeColours) {
    CQelPVisualManager2016& v = *m_pLook;
    EXPECT_RGB(kHighlight, v.GetListItemBackColor(NULL, TRUE));
    EXPECT_RGB(kHilite, v.GetListItemBackColor(NULL, FALSE));
    EXPECT_RGB(kText, v.GetListItemTextColor(NULL, TRUE));
    EXPECT_RGB(kText, v.GetListItemTextColor(NULL, FALSE));
    EXPECT_RGB(kHighlight, v.GetTreeControlFillColor(NULL, TRUE, TRUE, FALSE));
    EXPECT_RGB(RGB(241, 241, 241), v.GetTreeControlFillColor(NULL, TRUE, FALSE, FALSE));
    EXPECT_RGB(kHilite, v.GetTreeControlFillColor(NULL, FALSE, FALSE, FALSE));
    EXPECT_RGB(kText, v.GetTreeControlTextColor(NULL, TRUE, TRUE, FALSE));
    EXPECT_RGB(kText, v.GetTreeControlTextColor(NULL, FALSE, FALSE, FALSE));
    EXPECT_RGB(kText, v.GetEditTextColor(NULL));
    EXPECT_RGB(kText, v.GetControlTextColor(NULL));
    EXPECT_EQ((HBRUSH)v.m_brControlBack.GetSafeHandle(), v.GetControlBackBrush(NULL));
    EXPECT_RGB(kHighlight, v.GetSelectionColor(NULL, TRUE));
    EXPECT_RGB(RGB(205, 205, 205), v.GetSelectionColor(NULL, FALSE));
}

TEST_F(FlatLookControls, HeaderStates) {
    struct {
        const char* name;
        BOOL bPressed;
        BOOL bHighlighted;
        COLORREF clr;
    } cases[] = {{"idle", FALSE, FALSE, RGB(241, 241, 241)},
                 {"hot", FALSE, TRUE, kHighlight},
                 {"pressed", TRUE, FALSE, kPressed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(30, 20, RGB(0, 0, 0));
        CRect rect(0, 0, 30, 20);
        m_pLook->OnDrawHeaderCtrlBorder(NULL, &canvas.cdc(), rect, c.bPressed, c.bHighlighted);
        EXPECT_RGB(RGB(205, 205, 205), canvas.Pixel(0, 0));
        EXPECT_RGB(RGB(205, 205, 205), canvas.Pixel(29, 19));
        EXPECT_RGB(c.clr, canvas.Pixel(15, 10));
    }
}

// ---------------------------------------------------------------------------
// Scroll bars and spin buttons

TEST_F(FlatLookControls, ScrollBarParts) {
    CQelPVisualManager2016& v = *m_pLook;
    EXPECT_TRUE(v.IsOwnerDrawScrollBar());
    DibCanvas track(20, 20, RGB(0, 0, 0));
    v.OnScrollBarFillBackground(&track.cdc(), NULL, CRect(0, 0, 20, 20), FALSE, FALSE, FALSE, FALSE, FALSE);
    EXPECT_TRUE(NearColor(kHighlight, track.Pixel(0, 0)));
    EXPECT_TRUE(NearColor(kHighlight, track.Pixel(10, 10)));

    struct {
        const char* name;
        BOOL bHighlighted;
        BOOL bPressed;
        COLORREF clrFill;
        COLORREF clrBorder;
    } cases[] = {{"idle", FALSE, FALSE, kHilite, RGB(188, 188, 188)},
                 {"hot", TRUE, FALSE, kHilite, RGB(153, 153, 153)},
                 {"pressed", FALSE, TRUE, RGB(241, 241, 241), RGB(188, 188, 188)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas thumb(20, 40, RGB(0, 0, 0));
        v.OnScrollBarDrawThumb(&thumb.cdc(), NULL, CRect(0, 0, 20, 40), FALSE, c.bHighlighted, c.bPressed, FALSE);
        EXPECT_TRUE(NearColor(c.clrBorder, thumb.Pixel(0, 20))) << Rgb(thumb.Pixel(0, 20));
        EXPECT_TRUE(NearColor(c.clrFill, thumb.Pixel(10, 20))) << Rgb(thumb.Pixel(10, 20));
        DibCanvas button(20, 20, RGB(0, 0, 0));
        v.OnScrollBarDrawButton(&button.cdc(), NULL, CRect(0, 0, 20, 20), FALSE, c.bHighlighted, c.bPressed, TRUE,
                                FALSE);
        EXPECT_TRUE(NearColor(c.clrBorder, button.Pixel(0, 10))) << Rgb(button.Pixel(0, 10));
        EXPECT_TRUE(NearColor(c.clrFill, button.Pixel(2, 2))) << Rgb(button.Pixel(2, 2));
    }
}

TEST_F(FlatLookControls, ScrollBarArrowsSwapRightToLeft) {
    TestWindow parent;
    CQelPScrollBar ltr;
    CQelPScrollBar rtl;
    ASSERT_TRUE(ltr.Create(WS_CHILD | SBS_HORZ, CRect(0, 0, 100, 20), parent.Wnd(), 103));
    ASSERT_TRUE(rtl.Create(WS_CHILD | SBS_HORZ, CRect(0, 0, 100, 20), parent.Wnd(), 104));
    rtl.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    const CRect rect(0, 0, 20, 20);
    DibCanvas ltrFirst(20, 20), ltrSecond(20, 20), rtlFirst(20, 20), rtlSecond(20, 20);
    m_pLook->OnScrollBarDrawButton(&ltrFirst.cdc(), &ltr, rect, TRUE, FALSE, FALSE, TRUE, FALSE);
    m_pLook->OnScrollBarDrawButton(&ltrSecond.cdc(), &ltr, rect, TRUE, FALSE, FALSE, FALSE, FALSE);
    m_pLook->OnScrollBarDrawButton(&rtlFirst.cdc(), &rtl, rect, TRUE, FALSE, FALSE, TRUE, FALSE);
    m_pLook->OnScrollBarDrawButton(&rtlSecond.cdc(), &rtl, rect, TRUE, FALSE, FALSE, FALSE, FALSE);
    EXPECT_FALSE(ltrFirst.SameColors(ltrSecond));
    EXPECT_TRUE(ltrFirst.SameColors(rtlSecond));
    EXPECT_TRUE(ltrSecond.SameColors(rtlFirst));
}

TEST_F(FlatLookControls, SpinHalves) {
    struct {
        const char* name;
        int nState;
        COLORREF clrFirst;
        COLORREF clrSecond;
    } cases[] = {{"idle", 0, kHilite, kHilite},
                 {"first pressed", 1, kPressed, kHilite},
                 {"second pressed", 2, kHilite, kPressed},
                 {"first hot", 4, kHighlight, kHilite},
                 {"second hot", 8, kHilite, kHighlight}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(16, 20, RGB(0, 0, 0));
        m_pLook->OnDrawSpinButtons(&canvas.cdc(), CRect(0, 0, 16, 20), c.nState, FALSE, NULL);
        EXPECT_RGB(c.clrFirst, canvas.Pixel(2, 2));
        EXPECT_RGB(c.clrSecond, canvas.Pixel(2, 17));
    }
}

// ---------------------------------------------------------------------------
// Tooltips, links and progress bars

TEST_F(FlatLookControls, ToolTipLinkAndProgress) {
    QelToolTipParams params;
    params.bRoundedCorners = TRUE;
    params.bBoldLabel = FALSE;
    EXPECT_TRUE(m_pLook->GetToolTipInfo(params, 0));
    EXPECT_RGB(kHilite, params.clrFill);
    EXPECT_RGB(kText, params.clrText);
    EXPECT_RGB(RGB(171, 171, 171), params.clrBorder);
    EXPECT_FALSE(params.bRoundedCorners);
    EXPECT_TRUE(params.bBoldLabel);
    EXPECT_EQ(4, params.nPaddingX);
    EXPECT_EQ(4, params.nPaddingY);

    EXPECT_RGB(kAccent, m_pLook->GetURLLinkColor(NULL, FALSE));
    EXPECT_RGB(kAccentText, m_pLook->GetURLLinkColor(NULL, TRUE));

    CQelPProgressCtrl progress;
    progress.m_bVisualManagerStyle = TRUE;
    DibCanvas canvas(40, 10, RGB(0, 0, 0));
    m_pLook->OnFillProgressCtrlBar(&canvas.cdc(), &progress, CRect(0, 0, 40, 10), CRect(0, 0, 20, 10), FALSE);
    EXPECT_RGB(kAccent, canvas.Pixel(5, 5));
    EXPECT_RGB(RGB(0, 0, 0), canvas.Pixel(30, 5));
}

// ---------------------------------------------------------------------------
// The gates: 8 bits per pixel and high contrast

class FlatLookControlsFallback : public FlatLookTest {};

TEST_F(FlatLookControlsFallback, EveryGateFailsAtLowColourAndHighContrast) {
    for (int nCase = 0; nCase < 2; nCase++) {
        SCOPED_TRACE(nCase == 0 ? "8 bpp" : "high contrast");
        ScopedDisplay display(nCase == 0 ? 8 : 32, nCase == 1);
        CQelPVisualManager2016* pLook = SelectTheme2016(0);
        ASSERT_TRUE(pLook != NULL);
        ASSERT_FALSE(CQelPVisualManagerXP::IsFlatColorDisplay());

        // Owner-drawn scroll bars are off and their slots draw nothing.
        EXPECT_FALSE(pLook->IsOwnerDrawScrollBar());
        DibCanvas canvas(20, 20, RGB(1, 2, 3));
        DibCanvas untouched(20, 20, RGB(1, 2, 3));
        pLook->OnScrollBarDrawThumb(&canvas.cdc(), NULL, CRect(0, 0, 20, 20), FALSE, TRUE, FALSE, FALSE);
        pLook->OnScrollBarDrawButton(&canvas.cdc(), NULL, CRect(0, 0, 20, 20), FALSE, TRUE, FALSE, TRUE, FALSE);
        pLook->OnScrollBarFillBackground(&canvas.cdc(), NULL, CRect(0, 0, 20, 20), FALSE, FALSE, FALSE, FALSE, FALSE);
        EXPECT_TRUE(canvas.SameColors(untouched));

        // The flat colours are gone from the answers.
        EXPECT_NE(Rgb(kText), Rgb(pLook->GetListItemTextColor(NULL, FALSE)));
        EXPECT_NE(Rgb(RGB(171, 171, 171)), Rgb(pLook->GetControlFrameColor(FALSE)));
        EXPECT_NE(Rgb(kAccent), Rgb(pLook->GetURLLinkColor(NULL, FALSE)));

        // The tooltip keeps the base defaults the caller filled in.
        QelToolTipParams params;
        QelToolTipParams defaults;
        pLook->GetToolTipInfo(params, 0);
        EXPECT_NE(Rgb(kHilite), Rgb(params.clrFill));
        EXPECT_EQ(0, params.nPaddingX);

        // The dialog background comes from the system colours, or the window
        // brush under high contrast.
        CBrush* pBrush = pLook->GetDlgBackBrush(NULL);
        EXPECT_NE(Rgb(RGB(241, 241, 241)), Rgb(BrushColor(pBrush)));
        (void)defaults;
        CQelPVisualManager::DestroyInstance();
    }
}

// At 8 bits per pixel and under high contrast the 2016 look's push button and
// check box are exactly the bodies of the looks below the flat line.
TEST_F(FlatLookControlsFallback, PushButtonAndCheckBoxAreTheXPAndBaseBodies) {
    TestWindow parent;
    for (int nCase = 0; nCase < 2; nCase++) {
        SCOPED_TRACE(nCase == 0 ? "8 bpp" : "high contrast");
        ScopedDisplay display(nCase == 0 ? 8 : 32, nCase == 1);
        CQelPVisualManager2016* pLook = SelectTheme2016(0);
        CQelPButton button;
        ASSERT_TRUE(button.Create(_T("OK"), WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 40, 20), parent.Wnd(), 100));
        for (BOOL bPushed : {FALSE, TRUE}) {
            button.m_bPushed = button.m_bHighlighted = bPushed;
            DibCanvas flat(40, 20, RGB(0, 0, 0)), xp(40, 20, RGB(0, 0, 0));
            COLORREF clrFlat = RGB(1, 2, 3), clrXP = RGB(1, 2, 3);
            EXPECT_TRUE(pLook->OnDrawPushButton(&flat.cdc(), CRect(0, 0, 40, 20), &button, clrFlat));
            EXPECT_TRUE(pLook->CQelPVisualManagerXP::OnDrawPushButton(&xp.cdc(), CRect(0, 0, 40, 20), &button, clrXP));
            EXPECT_TRUE(flat.SameColors(xp));
            EXPECT_EQ(clrXP, clrFlat);
        }
        button.DestroyWindow();

        DibCanvas flat(16, 16, RGB(0, 0, 0)), base(16, 16, RGB(0, 0, 0));
        const BOOL bFlat = pLook->DrawThemedCheckBox(&flat.cdc(), CRect(0, 0, 16, 16), TRUE, 1, TRUE, FALSE);
        const BOOL bBase =
            pLook->CQelPWinXPThemeManager::DrawThemedCheckBox(&base.cdc(), CRect(0, 0, 16, 16), TRUE, 1, TRUE, FALSE);
        EXPECT_EQ(bBase, bFlat);
        EXPECT_TRUE(flat.SameColors(base));
        CQelPVisualManager::DestroyInstance();
    }
}

// The XP button takes white text on a fill with a dark channel and leaves the
// caller's colour on a light one.
TEST_F(FlatLookControlsFallback, XPPushButtonTextOnDarkFill) {
    TestWindow parent;
    CQelPVisualManagerXP* pLook = static_cast<CQelPVisualManagerXP*>(Install(RUNTIME_CLASS(CQelPVisualManagerXP)));
    ASSERT_TRUE(pLook != NULL);
    CQelPButton button;
    ASSERT_TRUE(button.Create(_T("OK"), WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 40, 20), parent.Wnd(), 100));
    button.m_bPushed = button.m_bHighlighted = TRUE;
    struct {
        COLORREF clrPressed;
        COLORREF clrText;
    } cases[] = {{RGB(200, 128, 200), RGB(255, 255, 255)}, {RGB(129, 200, 255), RGB(1, 2, 3)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Rgb(c.clrPressed));
        pLook->clrHighlightPressed = c.clrPressed;
        pLook->brHighlightPressed.DeleteObject();
        pLook->brHighlightPressed.CreateSolidBrush(c.clrPressed);
        DibCanvas canvas(40, 20, RGB(0, 0, 0));
        COLORREF clrText = RGB(1, 2, 3);
        EXPECT_TRUE(pLook->OnDrawPushButton(&canvas.cdc(), CRect(0, 0, 40, 20), &button, clrText));
        EXPECT_RGB(c.clrPressed, canvas.Pixel(20, 10));
        EXPECT_RGB(c.clrText, clrText);
    }
    button.DestroyWindow();
}

// The VS2010 button: a 5 x 5 rounded rectangle; checked and idle it takes the
// checked brush with the separator pen.
TEST_F(FlatLookControlsFallback, VS2010PushButtonCheckedIdle) {
    TestWindow parent;
    CQelPVisualManagerVS2010* pLook =
        static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
    ASSERT_TRUE(pLook != NULL);
    CQelPButton button;
    ASSERT_TRUE(
        button.Create(_T("OK"), WS_CHILD | BS_AUTOCHECKBOX | BS_PUSHLIKE, CRect(0, 0, 40, 20), parent.Wnd(), 100));
    button.SendMessage(BM_SETCHECK, 1);
    DibCanvas canvas(40, 20, RGB(0, 0, 0));
    COLORREF clrText = QelNoColor;
    EXPECT_TRUE(pLook->OnDrawPushButton(&canvas.cdc(), CRect(0, 0, 40, 20), &button, clrText));
    EXPECT_RGB(pLook->clrSeparator, canvas.Pixel(20, 0));
    EXPECT_RGB(pLook->clrSeparator, canvas.Pixel(0, 10));
    EXPECT_RGB(BrushColor(pLook->brHighlightChecked), canvas.Pixel(20, 10));
    EXPECT_NE(Rgb(pLook->clrSeparator), Rgb(canvas.Pixel(0, 0))) << "rounded corner";
    EXPECT_RGB(g_QelGlobalData.clrThemeText, clrText);
    button.DestroyWindow();
}

// In the dark gray style a link drawn through the look takes the light
// accent; a link that draws itself keeps the VS2012 answer.
TEST_F(FlatLookControls, Style1LinkColours) {
    CQelPVisualManager::DestroyInstance();
    CQelPVisualManager2016* pLook = SelectTheme2016(1);
    ASSERT_TRUE(pLook != NULL);
    CQelPURLLinkButton link;
    link.m_bVisualManagerStyle = TRUE;
    EXPECT_RGB(pLook->m_clrAccentLight, pLook->GetURLLinkColor(&link, FALSE));
    EXPECT_RGB(CQelPDrawManager::DarkenColor(pLook->m_clrAccentLight, 0.1), pLook->GetURLLinkColor(&link, TRUE));
    EXPECT_NE(Rgb(pLook->m_clrAccentLight), Rgb(pLook->GetURLLinkColor(&link, TRUE)));
    link.m_bVisualManagerStyle = FALSE;
    EXPECT_RGB(pLook->m_clrAccent, pLook->GetURLLinkColor(&link, FALSE));
}
