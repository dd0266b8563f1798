// The flat looks' dialogs and standard controls as the console's theme 25
// (2016 look, style 0) draws them, and the same slots at 8 bits per pixel
// and under high contrast, where every flat gate fails.
#include "CQelPButton.h"
#include "CQelPCalculator.h"
#include "CQelPCalculatorPopup.h"
#include "CQelPComboBox.h"
#include "CQelPDrawManager.h"
#include "CQelPEdit.h"
#include "CQelPGlobalUtils.h"
#include "CQelPListBox.h"
#include "CQelPMenuImages.h"
#include "CQelPProgressCtrl.h"
#include "CQelPScrollBar.h"
#include "CQelPURLLinkButton.h"
#include "DibCanvas.h"
#include "FlatLookFixture.h"
#include "MessagePump.h"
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
        {"checked idle", FALSE, FALSE, 1, kAccent, kChecked, kText},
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

// A focused button takes the hot fill with the plain frame.
TEST_F(FlatLookControls, FocusedPushButton) {
    TestWindow parent(0, true);
    CQelPButton button;
    ASSERT_TRUE(button.Create(_T("OK"), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 40, 20), parent.Wnd(), 100));
    button.SetFocus();
    ASSERT_EQ(button.GetSafeHwnd(), ::GetFocus());
    DibCanvas canvas(40, 20, RGB(0, 0, 0));
    COLORREF clrText = QelNoColor;
    EXPECT_TRUE(m_pLook->OnDrawPushButton(&canvas.cdc(), CRect(0, 0, 40, 20), &button, clrText));
    EXPECT_RGB(RGB(171, 171, 171), canvas.Pixel(0, 0));
    EXPECT_RGB(kHighlight, canvas.Pixel(20, 10));
    EXPECT_RGB(kText, clrText);
    button.DestroyWindow();
}

// ---------------------------------------------------------------------------
// Check boxes and radio buttons

struct CheckBoxCase {
    const char* name;
    BOOL bHighlighted;
    BOOL bEnabled;
    BOOL bPressed;
    COLORREF clrFill;
    COLORREF clrFrame;
};

TEST_F(FlatLookControls, CheckBoxFillsAndFrames) {
    const CheckBoxCase cases[] = {
        {"normal", FALSE, TRUE, FALSE, RGB(255, 255, 255), RGB(171, 171, 171)},
        {"highlighted", TRUE, TRUE, FALSE, kHighlight, kPressed},
        {"pressed", FALSE, TRUE, TRUE, kPressed, kPressed},
        {"disabled", FALSE, FALSE, FALSE, RGB(255, 255, 255), RGB(205, 205, 205)},
    };
    for (const CheckBoxCase& c : cases) {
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

// A box smaller than a menu glyph takes the check glyph at its own size: no
// pixel of the mark falls outside the box.
TEST_F(FlatLookControls, CheckGlyphOfASmallBoxStaysInsideIt) {
    const CRect rectBox(8, 8, 13, 13);  // reduced by one pixel: 3 x 3
    ASSERT_GT(CQelPMenuImages::Size().cx, 6);
    ASSERT_GT(CQelPMenuImages::Size().cy, 6);
    for (BOOL bHighlighted : {FALSE, TRUE}) {
        DibCanvas canvas(20, 20, RGB(0, 0, 0));
        EXPECT_TRUE(m_pLook->DrawThemedCheckBox(&canvas.cdc(), rectBox, bHighlighted, 1, TRUE, FALSE));
        int nOutside = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (!rectBox.PtInRect(CPoint(x, y)) && canvas.Pixel(x, y) != RGB(0, 0, 0)) ++nOutside;
        EXPECT_EQ(0, nOutside) << bHighlighted;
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
    CQelPEdit edit;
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

// A library edit with the focus and a dropped library combo box take the
// focus colour outside; a plain system edit keeps the separator colour.
TEST_F(FlatLookControls, ControlBorderOfFocusedAndDroppedControls) {
    TestWindow parent(0, true);
    CQelPEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_LEFT, CRect(0, 0, 40, 20), parent.Wnd(), 101));
    CEdit plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE | ES_LEFT, CRect(0, 30, 40, 50), parent.Wnd(), 102));
    CQelPComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(50, 0, 150, 100), parent.Wnd(), 103));
    combo.AddString(_T("one"));
    combo.AddString(_T("two"));

    edit.SetFocus();
    ASSERT_EQ(edit.GetSafeHwnd(), ::GetFocus());
    DibCanvas focused(20, 20, RGB(0, 0, 0));
    m_pLook->OnDrawControlBorder(&focused.cdc(), CRect(0, 0, 20, 20), &edit, FALSE);
    EXPECT_RGB(RGB(150, 150, 150), focused.Pixel(0, 0));
    EXPECT_RGB(kHilite, focused.Pixel(1, 1));

    plain.SetFocus();
    DibCanvas system(20, 20, RGB(0, 0, 0));
    m_pLook->OnDrawControlBorder(&system.cdc(), CRect(0, 0, 20, 20), &plain, FALSE);
    EXPECT_RGB(RGB(213, 213, 213), system.Pixel(0, 0));

    combo.ShowDropDown(TRUE);
    FlushEvents();
    ASSERT_TRUE(combo.GetDroppedState());
    DibCanvas dropped(20, 20, RGB(0, 0, 0));
    m_pLook->OnDrawControlBorder(&dropped.cdc(), CRect(0, 0, 20, 20), &combo, FALSE);
    EXPECT_RGB(RGB(150, 150, 150), dropped.Pixel(0, 0));
    combo.ShowDropDown(FALSE);
    FlushEvents();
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

// The date-time drop button: pressed (197), hot (224), idle and disabled on
// the control face (253), the arrow grey when disabled.
TEST_F(FlatLookControls, DateTimeDropButton) {
    struct {
        const char* name;
        BOOL bDisabled, bPressed, bHighlighted;
        COLORREF clr;
    } cases[] = {{"idle", FALSE, FALSE, FALSE, kHilite},
                 {"hot", FALSE, FALSE, TRUE, kHighlight},
                 {"pressed", FALSE, TRUE, FALSE, kPressed},
                 {"disabled", TRUE, TRUE, TRUE, kHilite}};
    DibCanvas enabled(18, 18, RGB(0, 0, 0));
    m_pLook->OnDrawDateTimeDropButton(&enabled.cdc(), CRect(0, 0, 18, 18), FALSE, FALSE, FALSE);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(18, 18, RGB(0, 0, 0));
        m_pLook->OnDrawDateTimeDropButton(&canvas.cdc(), CRect(0, 0, 18, 18), c.bDisabled, c.bPressed, c.bHighlighted);
        EXPECT_RGB(c.clr, canvas.Pixel(0, 0));
        EXPECT_RGB(c.clr, canvas.Pixel(17, 17));
        if (c.bDisabled) {
            EXPECT_FALSE(canvas.SameColors(enabled)) << "the arrow is grey";
        }
    }
}

// In the dark gray style (26) the drop button takes the combo border colour
// as a line on its left edge while hot or dropped.
TEST_F(FlatLookControls, Style1ComboDropButtonHasTheBorderLine) {
    CQelPVisualManager::DestroyInstance();
    CQelPVisualManager2016* pLook = SelectTheme2016(1);
    ASSERT_TRUE(pLook != NULL);
    struct {
        BOOL bDropped, bHighlighted;
        COLORREF clrFill, clrLeft;
    } cases[] = {{FALSE, FALSE, pLook->m_clrComboBack, pLook->m_clrComboBack},
                 {FALSE, TRUE, pLook->clrHighlight, pLook->m_clrControlBorder},
                 {TRUE, FALSE, pLook->clrHighlightPressed, pLook->m_clrControlBorder}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bDropped * 10 + c.bHighlighted);
        DibCanvas canvas(18, 20, RGB(1, 2, 3));
        pLook->OnDrawComboDropButton(&canvas.cdc(), CRect(0, 0, 18, 20), FALSE, c.bDropped, c.bHighlighted, NULL);
        EXPECT_RGB(c.clrLeft, canvas.Pixel(0, 3));
        EXPECT_RGB(c.clrFill, canvas.Pixel(1, 3));
        EXPECT_RGB(c.clrFill, canvas.Pixel(17, 3));
    }
    EXPECT_NE(Rgb(pLook->clrHighlight), Rgb(pLook->m_clrControlBorder));
}

// On glass the combo field is the base look's (the window colour), opaque.
TEST_F(FlatLookControls, ComboFieldOnGlassIsTheBaseOne) {
    CQelPDrawOnGlass glass(TRUE);
    DibCanvas canvas(20, 20), base(20, 20);
    canvas.FillRaw(0);
    base.FillRaw(0);
    m_pLook->OnFillComboBox(&canvas.cdc(), CRect(0, 0, 20, 20), FALSE, FALSE, FALSE, NULL);
    m_pLook->CQelPVisualManager::OnFillComboBox(&base.cdc(), CRect(0, 0, 20, 20), FALSE, FALSE, FALSE, NULL);
    EXPECT_TRUE(canvas.SameColors(base));
    EXPECT_RGB(g_QelGlobalData.clrWindow, canvas.Pixel(10, 10));
    EXPECT_EQ(0xFFu, canvas.Raw(10, 10) >> 24);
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

// A backstage page list: taller rows not drawn by the owner, in the
// backstage colours; its background is the parent dialog's, its chosen rows
// take the accent shades. A plain list box keeps the plain answers.
TEST_F(FlatLookControls, BackstagePageList) {
    CQelPVisualManager2016& v = *m_pLook;
    TestWindow parent;
    CQelPListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 60, 60),
                            parent.Wnd(), 102));
    list.AddString(L"page");
    CQelPListBox plain;
    EXPECT_EQ(0, v.GetListBoxItemExtraHeight(&plain));
    EXPECT_TRUE(v.IsListBoxItemOwnerDrawn(&plain));
    EXPECT_EQ(QelNoColor, v.GetListBoxItemTextColor(&plain, 0));

    list.m_bBackstageMode = TRUE;
    list.m_bPageList = TRUE;
    ASSERT_TRUE(list.IsBackstagePageList());
    EXPECT_EQ(g_QelGlobalUtils.ScaleByDPI(20), v.GetListBoxItemExtraHeight(&list));
    EXPECT_FALSE(v.IsListBoxItemOwnerDrawn(&list));
    EXPECT_EQ(v.GetBackstageLargeLabelTextColor(), v.GetListBoxItemTextColor(&list, 0));

    DibCanvas back(20, 10, RGB(0, 0, 0));
    EXPECT_EQ(v.GetBackstageTextColor(), v.OnFillListBox(&back.cdc(), &list, CRect(0, 0, 20, 10)));
    EXPECT_RGB(RGB(241, 241, 241), back.Pixel(0, 0));

    struct {
        BOOL bFocused, bSelected;
        COLORREF clr;
    } cases[] = {{TRUE, FALSE, v.m_clrAccentLight},
                 {FALSE, TRUE, CQelPDrawManager::SetColorLightness(kAccent, 0.8)},
                 {TRUE, TRUE, CQelPDrawManager::SetColorLightness(kAccent, 0.8)},
                 {FALSE, FALSE, RGB(0, 0, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bFocused) + std::to_string(c.bSelected));
        DibCanvas canvas(20, 10, RGB(0, 0, 0));
        EXPECT_EQ(QelNoColor,
                  v.OnFillListBoxItem(&canvas.cdc(), &list, 0, CRect(0, 0, 20, 10), c.bFocused, c.bSelected));
        EXPECT_RGB(RGB(0, 0, 0), canvas.Pixel(0, 5));
        EXPECT_RGB(c.clr, canvas.Pixel(10, 5));
    }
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
    EXPECT_RGB(kText, v.GetSelectionTextColor(NULL, TRUE));
    EXPECT_RGB(kText, v.GetSelectionTextColor(NULL, FALSE));
    EXPECT_RGB(kText, v.GetControlAltTextColor(NULL));
    EXPECT_RGB(RGB(205, 205, 205), v.GetControlFrameColor(FALSE));
    EXPECT_RGB(RGB(171, 171, 171), v.GetControlFrameColor(TRUE));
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

// The arrows are menu glyphs 24 and 13 on a vertical bar, 21 and 20 on a
// horizontal one, in the base variant, on the button's fill and border.
TEST_F(FlatLookControls, ScrollBarArrowGlyphs) {
    struct {
        BOOL bHorz, bFirst;
        int nGlyph;
    } cases[] = {{FALSE, TRUE, 24}, {FALSE, FALSE, 13}, {TRUE, TRUE, 21}, {TRUE, FALSE, 20}};
    const CRect rect(0, 0, 20, 20);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nGlyph);
        DibCanvas button(20, 20, RGB(0, 0, 0)), expected(20, 20, RGB(0, 0, 0));
        m_pLook->OnScrollBarDrawButton(&button.cdc(), NULL, rect, c.bHorz, FALSE, FALSE, c.bFirst, FALSE);
        CQelPDrawManager dm(expected.cdc());
        dm.DrawRect(rect, kHilite, RGB(188, 188, 188));
        CQelPMenuImages::DrawCentered(&expected.cdc(), c.nGlyph, rect, 0);
        EXPECT_TRUE(button.SameColors(expected));
    }
}

// The parts meet at m = bottom - height / 2 (right - width / 2 across): with
// an odd size the first part, the upper or the right one, is the larger.
TEST_F(FlatLookControls, SpinPartsMeetAtTheMiddleLine) {
    DibCanvas vertical(16, 21, RGB(0, 0, 0));
    m_pLook->OnDrawSpinButtons(&vertical.cdc(), CRect(0, 0, 16, 21), 4, FALSE, NULL);
    EXPECT_RGB(kHighlight, vertical.Pixel(1, 10));
    EXPECT_RGB(kHilite, vertical.Pixel(1, 11));

    DibCanvas horizontal(21, 16, RGB(0, 0, 0));
    m_pLook->OnDrawSpinButtons(&horizontal.cdc(), CRect(0, 0, 21, 16), 4, TRUE, NULL);
    EXPECT_RGB(kHighlight, horizontal.Pixel(11, 1));
    EXPECT_RGB(kHilite, horizontal.Pixel(10, 1));
    EXPECT_RGB(kHighlight, horizontal.Pixel(20, 1));
}

// Checked items take the checked fill (222) and a pressed-colour frame
// (197), hot ones the hot fill (224); their text is the theme text.
TEST_F(FlatLookControls, CheckedAndHotItems) {
    QelHotPressedItem checked;
    checked.bChecked = TRUE;
    QelHotPressedItem hot;
    hot.bHot = TRUE;
    QelHotPressedItem idle;
    struct {
        const char* name;
        const QelHotPressedItem* pItem;
        COLORREF clrFill, clrFrame;
    } cases[] = {{"checked", &checked, kChecked, kPressed},
                 {"hot", &hot, kHighlight, kHighlight},
                 {"idle", &idle, RGB(0, 0, 0), RGB(0, 0, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(12, 12, RGB(0, 0, 0));
        EXPECT_TRUE(m_pLook->OnFillCheckedItem(&canvas.cdc(), CRect(0, 0, 12, 12), c.pItem));
        EXPECT_TRUE(m_pLook->OnDrawPressedHotBorder(&canvas.cdc(), CRect(0, 0, 12, 12), c.pItem, 0));
        EXPECT_RGB(c.clrFill, canvas.Pixel(6, 6));
        EXPECT_RGB(c.clrFrame, canvas.Pixel(0, 0));
    }
    EXPECT_RGB(kText, m_pLook->GetItemTextColor(0));
}

// ---------------------------------------------------------------------------
// Calculators

namespace {

// A host for calculators: a visible popup window.
class CalculatorHost : public CWnd {
public:
    CalculatorHost() {
        CreateEx(0, AfxRegisterWndClass(0), L"calculator host", WS_POPUP | WS_VISIBLE, 40, 40, 300, 300, NULL, NULL);
    }
    ~CalculatorHost() override {
        if (GetSafeHwnd()) DestroyWindow();
    }
};

// The first key of a calculator with the command (a digit for QelCalc_None).
CCalculatorButton* KeyOf(CQelPCalculator& calc, UINT uiCommand) {
    for (int i = 0; i < calc.GetCount(); i++) {
        CCalculatorButton* pKey = DYNAMIC_DOWNCAST(CCalculatorButton, calc.GetButton(i));
        if (pKey != NULL && pKey->m_uiCommand == uiCommand) return pKey;
    }
    return NULL;
}

}  // namespace

// Keys: pressed (197), hot (224); idle keys take the face (230) in the edit's
// popup and the menu colour (253) elsewhere. The display is the hot fill
// framed in the shadow colour. Digits and the point in the text colour,
// operations in the accent text, user keys in magenta, the display in the
// accent text.
TEST_F(FlatLookControls, CalculatorKeysAndDisplay) {
    CalculatorHost host;
    CQelPCalculator child;
    ASSERT_TRUE(child.Create(&host, CRect(0, 0, 250, 250), 100));
    CCalculatorButton* pChildKey = KeyOf(child, QelCalc_None);
    ASSERT_TRUE(pChildKey != NULL);

    CQelPEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 260, 150, 284), &host, 7));
    edit.EnableCalculatorButton();
    edit.OnBrowse();
    ASSERT_TRUE(edit.GetCalculatorPopup() != NULL);
    CQelPCalculator* pPopupCalc = edit.GetCalculatorPopup()->GetCalculator();
    ASSERT_TRUE(pPopupCalc != NULL);
    CCalculatorButton* pPopupKey = KeyOf(*pPopupCalc, QelCalc_None);
    ASSERT_TRUE(pPopupKey != NULL);

    struct {
        const char* name;
        CCalculatorButton* pKey;
        int nState;
        COLORREF clr;
    } cases[] = {{"idle in the popup", pPopupKey, 0, RGB(230, 230, 230)},
                 {"idle child", pChildKey, 0, kHilite},
                 {"pressed", pChildKey, 1, kPressed},
                 {"hot", pPopupKey, 2, kHighlight},
                 {"no key", NULL, 0, kHilite}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(24, 20, RGB(0, 0, 0));
        EXPECT_TRUE(m_pLook->OnFillCalculatorButton(&canvas.cdc(), CRect(0, 0, 24, 20), c.pKey, c.nState));
        EXPECT_RGB(c.clr, canvas.Pixel(0, 0));
        EXPECT_RGB(c.clr, canvas.Pixel(23, 19));
    }
    DibCanvas display(60, 20, RGB(0, 0, 0));
    EXPECT_TRUE(m_pLook->OnDrawCalculatorDisplay(&display.cdc(), CRect(0, 0, 60, 20), NULL));
    EXPECT_RGB(RGB(205, 205, 205), display.Pixel(0, 0));
    EXPECT_RGB(kHighlight, display.Pixel(30, 10));

    EXPECT_RGB(kText, m_pLook->GetCalculatorButtonTextColor(FALSE, QelCalc_None));
    EXPECT_RGB(kText, m_pLook->GetCalculatorButtonTextColor(FALSE, QelCalc_Point));
    EXPECT_RGB(kAccentText, m_pLook->GetCalculatorButtonTextColor(FALSE, QelCalc_Add));
    EXPECT_RGB(RGB(255, 0, 255), m_pLook->GetCalculatorButtonTextColor(TRUE, QelCalc_FirstUser));
    EXPECT_RGB(kAccentText, m_pLook->GetCalculatorDisplayTextColor());
    EXPECT_TRUE(pPopupCalc->OnCalcKey(VK_ESCAPE, TRUE));
    FlushEvents();
    // A toolbar leaves the list of toolbars only when its window is destroyed
    // while it is still a toolbar.
    child.DestroyWindow();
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
    m_pLook->OnFillProgressCtrlBar(&canvas.cdc(), &progress, CRect(0, 0, 20, 10), 0);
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

namespace {

// Builds the visual managers of a scope without UxTheme.
class ScopedNoUxTheme {
public:
    ScopedNoUxTheme() : m_saved(CQelPWinXPThemeManager::m_lpszUxThemeModule) {
        CQelPWinXPThemeManager::m_lpszUxThemeModule = _T("qel-no-such-uxtheme.dll");
    }
    ~ScopedNoUxTheme() { CQelPWinXPThemeManager::m_lpszUxThemeModule = m_saved; }

private:
    LPCTSTR m_saved;
};

}  // namespace

// At 8 bits per pixel and under high contrast: the dialog is filled with the
// theme face of the system colours (the erase under high contrast with the
// window brush), a check box is the base look's 3-D box (slot 9 answers FALSE
// without UxTheme), the tooltip record keeps the base defaults and the
// calculator keys are the XP ones.
TEST_F(FlatLookControlsFallback, DialogCheckBoxToolTipAndCalculatorAreTheBodiesBelow) {
    for (int nCase = 0; nCase < 2; nCase++) {
        const BOOL bHighContrast = nCase == 1;
        SCOPED_TRACE(bHighContrast ? "high contrast" : "8 bpp");
        ScopedDisplay display(bHighContrast ? 32 : 8, bHighContrast);
        ScopedNoUxTheme noTheme;
        CQelPVisualManager2016* pLook = SelectTheme2016(0);
        ASSERT_TRUE(pLook != NULL);
        const QelGlobalData& gd = g_QelGlobalData;

        DibCanvas fill(8, 8, RGB(1, 2, 3));
        EXPECT_TRUE(pLook->OnFillDialogBackground(&fill.cdc(), NULL, CRect(0, 0, 8, 8)));
        EXPECT_RGB(::GetSysColor(COLOR_BTNFACE), fill.Pixel(4, 4));
        EXPECT_RGB(BrushColor(g_QelGlobalData.brThemeFace), fill.Pixel(4, 4));
        DibCanvas erase(8, 8, RGB(1, 2, 3));
        EXPECT_TRUE(pLook->OnEraseDialogBackground(&erase.cdc(), NULL, CRect(0, 0, 8, 8)));
        EXPECT_RGB(bHighContrast ? BrushColor(g_QelGlobalData.brWindow) : BrushColor(g_QelGlobalData.brThemeFace),
                   erase.Pixel(4, 4));
        EXPECT_RGB(gd.clrThemeText, pLook->GetDlgTextColor(NULL));

        DibCanvas themed(16, 16, RGB(1, 2, 3));
        EXPECT_FALSE(pLook->DrawThemedCheckBox(&themed.cdc(), CRect(0, 0, 16, 16), FALSE, 1, TRUE, FALSE));
        EXPECT_TRUE(themed.SameColors(DibCanvas(16, 16, RGB(1, 2, 3))));
        DibCanvas box(16, 16, RGB(1, 2, 3)), base(16, 16, RGB(1, 2, 3));
        pLook->OnDrawCheckBoxEx(&box.cdc(), CRect(0, 0, 16, 16), 1, FALSE, FALSE, TRUE);
        pLook->CQelPVisualManager::OnDrawCheckBoxEx(&base.cdc(), CRect(0, 0, 16, 16), 1, FALSE, FALSE, TRUE);
        EXPECT_TRUE(box.SameColors(base));
        EXPECT_FALSE(box.SameColors(DibCanvas(16, 16, RGB(1, 2, 3))));

        QelToolTipParams params;
        params.bRoundedCorners = TRUE;
        params.bBoldLabel = FALSE;
        params.clrFill = params.clrText = params.clrBorder = RGB(1, 2, 3);
        params.nPaddingX = params.nPaddingY = 9;
        EXPECT_TRUE(pLook->GetToolTipInfo(params, 0));
        const QelToolTipParams defaults;
        EXPECT_EQ(defaults.bRoundedCorners, params.bRoundedCorners);
        EXPECT_EQ(defaults.bBoldLabel, params.bBoldLabel);
        EXPECT_EQ(defaults.bDrawIcon, params.bDrawIcon);
        EXPECT_EQ(defaults.bDrawSeparator, params.bDrawSeparator);
        EXPECT_EQ(defaults.clrFill, params.clrFill);
        EXPECT_EQ(defaults.clrFillGradient, params.clrFillGradient);
        EXPECT_EQ(defaults.clrText, params.clrText);
        EXPECT_EQ(defaults.clrBorder, params.clrBorder);
        EXPECT_EQ(defaults.nPaddingX, params.nPaddingX);
        EXPECT_EQ(defaults.nPaddingY, params.nPaddingY);

        ExpectCalculatorKeysAsBelow(pLook, [pLook](CDC* pDC, CRect rect, int nState) {
            return pLook->CQelPVisualManagerXP::OnFillCalculatorButton(pDC, rect, NULL, nState);
        });
        EXPECT_EQ(pLook->CQelPVisualManager::GetCalculatorButtonTextColor(FALSE, QelCalc_Add),
                  pLook->GetCalculatorButtonTextColor(FALSE, QelCalc_Add));
        EXPECT_EQ(QelNoColor, pLook->GetCalculatorDisplayTextColor());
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

// The XP button draws on glass by its own glass flag, whatever glass state the
// caller is in: opaque through the draw manager on glass, plain GDI (which
// leaves the alpha byte clear) off glass; the caller's state comes back.
TEST_F(FlatLookControlsFallback, XPPushButtonDrawsOnGlassByItsOwnFlag) {
    TestWindow parent;
    CQelPVisualManagerXP* pLook = static_cast<CQelPVisualManagerXP*>(Install(RUNTIME_CLASS(CQelPVisualManagerXP)));
    ASSERT_TRUE(pLook != NULL);
    CQelPButton button;
    ASSERT_TRUE(button.Create(_T("OK"), WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 40, 20), parent.Wnd(), 100));
    const struct {
        BOOL bCallerGlass, bButtonGlass, bHot;
    } cases[] = {{FALSE, TRUE, FALSE}, {FALSE, TRUE, TRUE}, {TRUE, FALSE, FALSE}, {TRUE, FALSE, TRUE}};
    const BOOL bSaved = g_bDrawOnGlass;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bCallerGlass << c.bButtonGlass << c.bHot);
        button.m_bOnGlass = c.bButtonGlass;
        button.m_bHighlighted = c.bHot;
        g_bDrawOnGlass = c.bCallerGlass;
        DibCanvas canvas(40, 20, DibCanvas::Argb(0));
        COLORREF clrText = RGB(1, 2, 3);
        EXPECT_TRUE(pLook->OnDrawPushButton(&canvas.cdc(), CRect(0, 0, 40, 20), &button, clrText));
        EXPECT_EQ(c.bCallerGlass, g_bDrawOnGlass) << "the caller's glass state is given back";
        const uint32_t alphaFill = canvas.Raw(20, 10) >> 24, alphaFrame = canvas.Raw(0, 10) >> 24;
        EXPECT_EQ(c.bButtonGlass ? 0xFFu : 0u, alphaFill);
        EXPECT_EQ(c.bButtonGlass ? 0xFFu : 0u, alphaFrame);
        EXPECT_RGB(c.bHot ? pLook->clrHighlight : g_QelGlobalData.clrThemeFace, canvas.Pixel(20, 10));
    }
    g_bDrawOnGlass = bSaved;
    button.DestroyWindow();
}

// A horizontal spin counts its right half first, as the spin control does:
// the XP line shows the first half's pressed and hot fills and its right
// arrow on the right, the second half's on the left.
TEST_F(FlatLookControlsFallback, XPHorizontalSpinCountsItsRightHalfFirst) {
    CQelPVisualManagerXP* pLook = static_cast<CQelPVisualManagerXP*>(Install(RUNTIME_CLASS(CQelPVisualManagerXP)));
    ASSERT_TRUE(pLook != NULL);
    struct {
        const char* name;
        int nState;
        COLORREF clrLeft, clrRight;  // away from the glyphs and the hot frame
    } cases[] = {{"first pressed", 1, QelNoColor, pLook->clrHighlightPressed},
                 {"second pressed", 2, pLook->clrHighlightPressed, QelNoColor},
                 {"first hot", 4, QelNoColor, pLook->clrHighlight},
                 {"second hot", 8, pLook->clrHighlight, QelNoColor}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(32, 16, RGB(0, 0, 0));
        pLook->OnDrawSpinButtons(&canvas.cdc(), CRect(0, 0, 32, 16), c.nState, TRUE, NULL);
        if (c.clrLeft != QelNoColor) EXPECT_RGB(c.clrLeft, canvas.Pixel(3, 3));
        if (c.clrRight != QelNoColor) EXPECT_RGB(c.clrRight, canvas.Pixel(19, 3));
        EXPECT_NE(Rgb(canvas.Pixel(3, 3)), Rgb(canvas.Pixel(19, 3))) << "one half stands out";
    }
    // Idle, the right half carries the right arrow and the left half the left one.
    DibCanvas spin(32, 16, RGB(0, 0, 0)), arrows(32, 16, RGB(0, 0, 0));
    pLook->OnDrawSpinButtons(&spin.cdc(), CRect(0, 0, 32, 16), 0, TRUE, NULL);
    pLook->OnDrawSpinButtons(&arrows.cdc(), CRect(0, 0, 32, 16), 0, TRUE, NULL);
    CQelPMenuImages::DrawCentered(&arrows.cdc(), CQelPMenuImages::IdArrowRight, CRect(16, 0, 32, 16),
                                  CQelPMenuImages::GetStateByColor(g_QelGlobalData.clrThemeFace, TRUE));
    CQelPMenuImages::DrawCentered(&arrows.cdc(), CQelPMenuImages::IdArrowLeft, CRect(0, 0, 16, 16),
                                  CQelPMenuImages::GetStateByColor(g_QelGlobalData.clrThemeFace, TRUE));
    EXPECT_TRUE(spin.SameColors(arrows));
    CQelPVisualManager::DestroyInstance();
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

// A push button standing on glass is drawn by the XP look, not the VS2010 look.
TEST_F(FlatLookControlsFallback, VS2010PushButtonOnGlassIsTheXPLooks) {
    TestWindow parent;
    CQelPVisualManagerVS2010* pLook =
        static_cast<CQelPVisualManagerVS2010*>(Install(RUNTIME_CLASS(CQelPVisualManagerVS2010)));
    ASSERT_TRUE(pLook != NULL);
    CQelPButton button;
    ASSERT_TRUE(button.Create(_T("OK"), WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 40, 20), parent.Wnd(), 100));
    DibCanvas own(40, 20, RGB(0, 0, 0)), xp(40, 20, RGB(0, 0, 0));
    COLORREF clrText = QelNoColor, clrXPText = QelNoColor;
    pLook->OnDrawPushButton(&own.cdc(), CRect(0, 0, 40, 20), &button, clrText);
    button.m_bOnGlass = TRUE;
    DibCanvas glass(40, 20, RGB(0, 0, 0));
    clrText = QelNoColor;
    const BOOL bDrew = pLook->OnDrawPushButton(&glass.cdc(), CRect(0, 0, 40, 20), &button, clrText);
    const BOOL bXPDrew =
        pLook->CQelPVisualManagerXP::OnDrawPushButton(&xp.cdc(), CRect(0, 0, 40, 20), &button, clrXPText);
    EXPECT_EQ(bXPDrew, bDrew);
    EXPECT_TRUE(glass.SameColors(xp));
    EXPECT_FALSE(glass.SameColors(own)) << "not the rounded face of the VS2010 look";
    button.DestroyWindow();
}

// In the dark gray style a link drawn through the look takes the light
// accent; a link that draws itself keeps the base look's colours.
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
    EXPECT_RGB(g_QelGlobalData.clrHotText, pLook->GetURLLinkColor(&link, FALSE));
    EXPECT_RGB(g_QelGlobalData.clrHotLinkText, pLook->GetURLLinkColor(&link, TRUE));
}
