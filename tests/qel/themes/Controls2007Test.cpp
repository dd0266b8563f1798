// The Office 2007 look's grid, planner, calculator, push and pin buttons, MDI
// client area and colour sets drawn from the FIX_CONTROLS fixture, whose
// colours are each of their own and whose images hold one band of colour
// per frame; and the inherited answers outside the bitmap look.
#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>

#include "CQelPButton.h"
#include "CQelPCalculator.h"
#include "CQelPCalendar.h"
#include "CQelPEdit.h"
#include "CQelPGridCtrl.h"
#include "CQelPHeaderCtrl.h"
#include "CQelPPopupWindow.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelCalendarColors.h"
#include "QelGaugeColorScheme.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelPWinUITilesColors.h"
#include "QelVisualObjectColors.h"
#include "TestWindow.h"

namespace {

// The fixture images of FIX_CONTROLS, by their number in the colour rule.
const int kCalculatorKey = 55;  // six frames
const int kPushButton = 56;     // seven frames
const int kPin = 57;

const COLORREF kControlsSentinel = RGB(1, 2, 3);

// Each channel within the tolerance.
bool NearControls(COLORREF a, COLORREF b, int nTolerance) {
    return abs(GetRValue(a) - GetRValue(b)) <= nTolerance && abs(GetGValue(a) - GetGValue(b)) <= nTolerance &&
           abs(GetBValue(a) - GetBValue(b)) <= nTolerance;
}

// A grid whose header flags a test sets.
class FlagsGrid : public CQelPGridCtrl {
public:
    void SetHeaderFlags(DWORD dwFlags) { m_dwHeaderFlags = dwFlags; }
};

// A library push button whose hot and pushed states a test sets.
class StatePushButton : public CQelPButton {
public:
    void SetStates(BOOL bHot, BOOL bPushed) {
        m_bHighlighted = bHot;
        m_bPushed = bPushed;
    }
};

}  // namespace

class Controls2007 : public FixtureStyle2007Test<CFixtureLook2007> {
protected:
    Controls2007() : FixtureStyle2007Test(L"FIX_CONTROLS") {}
};

// A header cell: the gradient between the normal colours, the border along
// the top and the bottom row, and the separator at the right a fifth of the
// height short at either end, or full height under header flag 0x100.
TEST_F(Controls2007, GridHeaderSeparatorFullHeightOnlyUnderFlag0x100) {
    const COLORREF clrSeparator = RGB(50, 0, 0), clrBorder = RGB(49, 0, 0);
    for (BOOL bFull : {FALSE, TRUE}) {
        SCOPED_TRACE(bFull);
        FlagsGrid grid;
        grid.SetHeaderFlags(QelGridHeaderAll | (bFull ? QelGridHeaderFullSeparators : 0));
        DibCanvas canvas(40, 20, kControlsSentinel);
        EXPECT_FALSE(m_look.OnDrawGridHeaderItemBorder(&grid, &canvas.cdc(), CRect(0, 0, 40, 20), FALSE));
        EXPECT_EQ(clrBorder, canvas.Pixel(20, 0));
        EXPECT_EQ(clrBorder, canvas.Pixel(20, 19));
        EXPECT_EQ(clrSeparator, canvas.Pixel(39, 10));
        // The separator runs from 4 to 16 (20 / 5 off each end) or all along.
        EXPECT_EQ(bFull, canvas.Pixel(39, 2) == clrSeparator);
        EXPECT_EQ(bFull, canvas.Pixel(39, 17) == clrSeparator);
        const COLORREF clrFill = canvas.Pixel(20, 10);
        EXPECT_TRUE(GetRValue(clrFill) >= 47 && GetRValue(clrFill) <= 48 && GetGValue(clrFill) == 0) << clrFill;
    }
}

// A header cell of the grid-like controls (the row chart's): the normal
// header gradient, the separator at the right from a fifth of the height to
// a fifth short of the bottom, and the border along the top row, or along
// the bottom row when the cell's flag is set; nothing else of the border.
TEST_F(Controls2007, HeaderCellOfGridLikeControls) {
    const COLORREF clrSeparator = RGB(50, 0, 0), clrBorder = RGB(49, 0, 0);
    for (BOOL bFlag : {FALSE, TRUE}) {
        SCOPED_TRACE(bFlag);
        DibCanvas canvas(40, 20, kControlsSentinel);
        m_look.OnDrawRowChartHeaderCell(NULL, &canvas.cdc(), CRect(0, 0, 40, 20), bFlag);
        EXPECT_EQ(clrBorder, canvas.Pixel(20, bFlag ? 19 : 0));
        EXPECT_NE(clrBorder, canvas.Pixel(20, bFlag ? 0 : 19));
        EXPECT_EQ(40, canvas.Count(clrBorder)) << "one border line";
        EXPECT_EQ(clrSeparator, canvas.Pixel(39, 10));
        EXPECT_NE(clrSeparator, canvas.Pixel(39, 3));
        EXPECT_EQ(clrSeparator, canvas.Pixel(39, 4));
        EXPECT_EQ(clrSeparator, canvas.Pixel(39, 15));
        EXPECT_NE(clrSeparator, canvas.Pixel(39, 16));
        const COLORREF clrFill = canvas.Pixel(20, 10);
        EXPECT_TRUE(GetRValue(clrFill) >= 47 && GetRValue(clrFill) <= 48 && GetGValue(clrFill) == 0) << clrFill;
        EXPECT_EQ(0, canvas.Count(kControlsSentinel));
    }
    // Outside the bitmap look the base cell: the theme face in a raised frame.
    g_QelGlobalData.nBitsPerPixel = 8;
    DibCanvas own(40, 20, kControlsSentinel), base(40, 20, kControlsSentinel);
    m_look.OnDrawRowChartHeaderCell(NULL, &own.cdc(), CRect(0, 0, 40, 20), FALSE);
    m_look.CQelPVisualManager::OnDrawRowChartHeaderCell(NULL, &base.cdc(), CRect(0, 0, 40, 20), FALSE);
    EXPECT_TRUE(own.SameColors(base));
}

// The selection: a gradient from (99, 195, 132) to (223, 243, 229) across
// the rectangle, framed in the first colour.
TEST_F(Controls2007, GridSelectionGradient) {
    FlagsGrid grid;
    DibCanvas canvas(64, 20, kControlsSentinel);
    m_look.OnFillGridItemSelection(&grid, &canvas.cdc(), CRect(0, 0, 64, 20));
    const COLORREF clrStart = RGB(99, 195, 132), clrFinish = RGB(223, 243, 229);
    EXPECT_EQ(clrStart, canvas.Pixel(0, 10));
    EXPECT_EQ(clrStart, canvas.Pixel(63, 10));
    EXPECT_EQ(clrStart, canvas.Pixel(30, 0));
    const COLORREF clrA = canvas.Pixel(1, 10), clrB = canvas.Pixel(62, 10);
    EXPECT_TRUE((NearControls(clrA, clrStart, 8) && NearControls(clrB, clrFinish, 8)) ||
                (NearControls(clrA, clrFinish, 8) && NearControls(clrB, clrStart, 8)))
        << clrA << " " << clrB;
    EXPECT_EQ(canvas.Pixel(30, 5), canvas.Pixel(30, 15));
    // Caption rows: "MENU"/"GroupBackground".
    CBrush* pBrush = m_look.GetGridCaptionBrush(&grid);
    ASSERT_NE(nullptr, pBrush);
    LOGBRUSH lb = {};
    ASSERT_NE(0, pBrush->GetLogBrush(&lb));
    EXPECT_EQ(RGB(24, 0, 0), lb.lbColor);
    EXPECT_EQ(RGB(51, 0, 0), m_look.GetGridGroupBackColor(&grid));
}

// The grid's caption brush is the style's even where the bitmap look is not
// active.
TEST_F(Controls2007, GridCaptionBrushAlsoAt8Bits) {
    DisplayRecordScope display;
    g_QelGlobalData.nBitsPerPixel = 8;
    ASSERT_FALSE(m_look.IsBitmapLookActive());
    LOGBRUSH lb = {};
    ASSERT_NE(0, m_look.GetGridCaptionBrush(NULL)->GetLogBrush(&lb));
    EXPECT_EQ(RGB(24, 0, 0), lb.lbColor);
}

// Planner: draw flags 0x6F1F only under the bitmap look; the time bar in the
// non-client colours.
TEST_F(Controls2007, PlannerDrawFlagsAndBars) {
    EXPECT_EQ(0x6F1Fu, m_look.GetPlannerDrawFlags());
    DibCanvas canvas(10, 10, kControlsSentinel);
    COLORREF clrLine = QelNoColor;
    EXPECT_EQ(RGB(46, 0, 0), m_look.OnFillPlannerTimeBar(&canvas.cdc(), NULL, CRect(0, 0, 10, 10), clrLine));
    EXPECT_EQ(RGB(45, 0, 0), clrLine);
    EXPECT_EQ(100, canvas.Count(RGB(44, 0, 0)));
    {
        DisplayRecordScope display;
        g_QelGlobalData.bIsHighContrastBlack = TRUE;
        EXPECT_EQ(m_look.CQelPVisualManager2003::GetPlannerDrawFlags(), m_look.GetPlannerDrawFlags());
        EXPECT_NE(0x6F1Fu, m_look.GetPlannerDrawFlags());
    }
}

// Calculator keys: with the style's key image, 2 for commands from 100, 1
// for 1-16 and 50-59, 0 for others; highlighted 3, pressed 4. The text
// colours by kind of key; the display's gradient and border.
TEST_F(Controls2007, CalculatorKeysByCommandAndState) {
    struct Case {
        UINT nCommand;
        int nState;  // 0 normal, 1 pressed, 2 highlighted
        int nImage;
    };
    const Case cases[] = {{100, 0, 2}, {55, 0, 1}, {20, 0, 0}, {16, 0, 1},  {1, 0, 1},  {0, 0, 0},
                          {17, 0, 0},  {59, 0, 1}, {60, 0, 0}, {100, 1, 4}, {20, 1, 4}, {55, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "command " << c.nCommand << " state " << c.nState);
        CCalculatorButton key(_T("x"), c.nCommand, 'x');
        DibCanvas canvas(8, 8, kControlsSentinel);
        EXPECT_TRUE(m_look.OnFillCalculatorButton(&canvas.cdc(), CRect(0, 0, 8, 8), &key, c.nState));
        EXPECT_EQ(c.nImage, FixtureRowOf(kCalculatorKey, canvas.Pixel(4, 4)));
    }
    EXPECT_EQ(RGB(57, 0, 0), m_look.GetCalculatorButtonTextColor(TRUE, 100));
    EXPECT_EQ(RGB(56, 0, 0), m_look.GetCalculatorButtonTextColor(FALSE, 12));
    EXPECT_EQ(RGB(56, 0, 0), m_look.GetCalculatorButtonTextColor(FALSE, 50));
    EXPECT_EQ(RGB(55, 0, 0), m_look.GetCalculatorButtonTextColor(FALSE, 100));
    EXPECT_EQ(RGB(55, 0, 0), m_look.GetCalculatorButtonTextColor(FALSE, 0));

    DibCanvas display(20, 10, kControlsSentinel);
    EXPECT_TRUE(m_look.OnDrawCalculatorDisplay(&display.cdc(), CRect(0, 0, 20, 10), NULL));
    EXPECT_EQ(RGB(42, 0, 0), display.Pixel(0, 0));
    EXPECT_EQ(RGB(42, 0, 0), display.Pixel(19, 9));
    const COLORREF clrInside = display.Pixel(10, 5);
    EXPECT_TRUE(GetRValue(clrInside) >= 40 && GetRValue(clrInside) <= 41) << clrInside;
}

// Without the calculator's own image the ribbon's push button: 2 pressed,
// 1 highlighted, else 0.
TEST_F(Controls2007, CalculatorKeysWithoutTheirImageTakeThePushButton) {
    m_look.m_ctrlCalculatorBtn.CleanUp();
    for (int nState : {0, 1, 2}) {
        SCOPED_TRACE(nState);
        CCalculatorButton key(_T("x"), 100, 'x');
        DibCanvas canvas(8, 8, kControlsSentinel);
        m_look.OnFillCalculatorButton(&canvas.cdc(), CRect(0, 0, 8, 8), &key, nState);
        EXPECT_EQ(nState == 1 ? 2 : nState == 2 ? 1 : 0, FixtureRowOf(kPushButton, canvas.Pixel(4, 4)));
    }
}

// A calculator placed in a dialog, or not.
class DialogCalculator2007 : public CQelPCalculator {
public:
    void SetInDialog(BOOL bInDialog) { m_bInDialog = bInDialog; }
};

// The display of a calculator placed in a dialog that does not draw through
// the look keeps the 2003 display, like its keys; the style's edit gradient
// elsewhere.
TEST_F(Controls2007, CalculatorDisplayOfADialogIsThe2003Display) {
    DialogCalculator2007 calculator;
    const CRect rect(0, 0, 20, 10);
    DibCanvas own(20, 10, kControlsSentinel), look2003(20, 10, kControlsSentinel);
    EXPECT_TRUE(m_look.OnDrawCalculatorDisplay(&own.cdc(), rect, &calculator));
    EXPECT_EQ(RGB(42, 0, 0), own.Pixel(0, 0));
    m_look.CQelPVisualManager2003::OnDrawCalculatorDisplay(&look2003.cdc(), rect, &calculator);
    ASSERT_NE(RGB(42, 0, 0), look2003.Pixel(0, 0));

    calculator.SetInDialog(TRUE);
    ASSERT_TRUE(calculator.IsDialogControl());
    DibCanvas mine(20, 10, kControlsSentinel);
    EXPECT_TRUE(m_look.OnDrawCalculatorDisplay(&mine.cdc(), rect, &calculator));
    EXPECT_TRUE(mine.SameColors(look2003));
}

// A desktop alert with a full caption: the caption, grown over a tail on
// its left or at its top, in the popup's light colour, written in the
// outlook caption's colour (here the caption bar's, the style not setting
// it); a thin caption keeps the 2003 drawing in that same text colour.
TEST_F(Controls2007, DesktopAlertCaptionInThePopupColours) {
    const COLORREF clrLight = RGB(53, 0, 0), clrCaptionText = RGB(100, 0, 0);
    const struct {
        int nTail;
        CRect rectFilled;
    } cases[] = {{QelPopupTail_None, CRect(10, 10, 50, 30)},
                 {QelPopupTail_Left, CRect(2, 10, 50, 30)},
                 {QelPopupTail_TopLeft, CRect(10, 2, 50, 30)},
                 {QelPopupTail_TopRight, CRect(10, 2, 50, 30)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nTail);
        CQelPPopupWindow popup;
        popup.SmallCaption = FALSE;
        popup.SetTail(c.nTail, 8);
        DibCanvas canvas(60, 40, kControlsSentinel);
        EXPECT_EQ(clrCaptionText, m_look.OnFillPopupWindowCaption(&canvas.cdc(), CRect(10, 10, 50, 30), &popup));
        EXPECT_EQ(c.rectFilled.Width() * c.rectFilled.Height(), canvas.Count(clrLight));
        EXPECT_EQ(clrLight, canvas.Pixel(c.rectFilled.left, c.rectFilled.top));
        EXPECT_EQ(clrLight, canvas.Pixel(c.rectFilled.right - 1, c.rectFilled.bottom - 1));
    }

    CQelPPopupWindow thin;
    thin.SmallCaption = TRUE;
    thin.CaptionGripper = FALSE;
    DibCanvas mine(60, 40, kControlsSentinel), inherited(60, 40, kControlsSentinel);
    EXPECT_EQ(clrCaptionText, m_look.OnFillPopupWindowCaption(&mine.cdc(), CRect(10, 10, 50, 30), &thin));
    m_look.CQelPVisualManager2003::OnFillPopupWindowCaption(&inherited.cdc(), CRect(10, 10, 50, 30), &thin);
    EXPECT_TRUE(mine.SameColors(inherited));
    EXPECT_EQ(0, mine.Count(clrLight));
}

// Push buttons: 6 disabled; 3 checked, 5 a default button neither focused
// nor hot, else 0; hot or focused: 2 pressed while hot, else that + 1.
TEST(Look2007PushButton, ImageByState) {
    struct Case {
        BOOL bDisabled, bChecked, bDefault, bHot, bFocused, bPressed;
        int nImage;
    };
    const Case cases[] = {
        {FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, 0}, {FALSE, FALSE, TRUE, FALSE, FALSE, FALSE, 5},
        {FALSE, FALSE, TRUE, FALSE, TRUE, FALSE, 1},   {FALSE, FALSE, TRUE, TRUE, FALSE, FALSE, 1},
        {FALSE, FALSE, FALSE, TRUE, FALSE, FALSE, 1},  {FALSE, FALSE, FALSE, TRUE, FALSE, TRUE, 2},
        {FALSE, FALSE, FALSE, FALSE, TRUE, TRUE, 1},   {FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, 3},
        {FALSE, TRUE, FALSE, TRUE, FALSE, FALSE, 4},   {TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.bDisabled << c.bChecked << c.bDefault << c.bHot << c.bFocused << c.bPressed);
        EXPECT_EQ(c.nImage, CQelPVisualManager2007::GetPushButtonImage(c.bDisabled, c.bChecked, c.bDefault, c.bHot,
                                                                       c.bFocused, c.bPressed));
    }
}

// A real default push button: idle image 5 and the theme text colour;
// focused image 1 and "TextHighlighted"; disabled 6 and "TextDisabled".
TEST_F(Controls2007, DefaultPushButtonWindow) {
    PopupHost host(0, 0, 200, 100);
    StatePushButton button;
    ASSERT_TRUE(button.Create(_T("OK"), WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, CRect(10, 10, 90, 40), &host, IDOK));
    ::SetFocus(host.GetSafeHwnd());
    ASSERT_NE(button.GetSafeHwnd(), ::GetFocus());
    struct Step {
        const char* pszName;
        std::function<void()> apply;
        int nImage;
        COLORREF clrText;
    };
    const Step steps[] = {
        {"idle", [] {}, 5, g_QelGlobalData.clrThemeText},
        {"focused", [&] { ::SetFocus(button.GetSafeHwnd()); }, 1, RGB(38, 0, 0)},
        {"disabled", [&] { button.EnableWindow(FALSE); }, 6, RGB(39, 0, 0)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.pszName);
        step.apply();
        DibCanvas canvas(80, 30, kControlsSentinel);
        COLORREF clrText = QelNoColor;
        EXPECT_TRUE(m_look.OnDrawPushButton(&canvas.cdc(), CRect(0, 0, 80, 30), &button, clrText));
        EXPECT_EQ(step.nImage, FixtureRowOf(kPushButton, canvas.Pixel(40, 15)));
        EXPECT_EQ(step.clrText, clrText);
    }
}

// A disabled pin is drawn with alpha 100, an enabled one opaque.
// List and tree controls: a selected item in the ribbon edit button's
// highlighted start colour (a tree's only while it has the focus, else the
// theme shadow) and the toolbar's highlighted text; other items in the theme
// light colour and the theme text; the list background the theme-light
// brush. Outside the bitmap look the list queries are the XP look's and the
// tree colours none.
TEST(Look2007Lists, ListAndTreeColours) {
    const wchar_t* kStyle =
        L"<STYLE><GLOBALS><BarLight>70,0,0</BarLight><BarShadow>71,0,0</BarShadow><BarText>72,0,0</BarText>"
        L"</GLOBALS><BARS><TOOLBAR><TextHighlighted>73,0,0</TextHighlighted></TOOLBAR></BARS>"
        L"<EDIT><Selection>1,1,1</Selection></EDIT><RIBBON><PANEL><EDIT><BUTTON>"
        L"<GradientStartHighlighted>74,0,0</GradientStartHighlighted></BUTTON></EDIT></PANEL></RIBBON></STYLE>";
    const COLORREF kLight = RGB(70, 0, 0), kShadow = RGB(71, 0, 0), kText = RGB(72, 0, 0), kTextHot = RGB(73, 0, 0),
                   kSelected = RGB(74, 0, 0);
    {
        CFixtureLook2007 look;
        ASSERT_TRUE(look.ReadText(kStyle));
        ASSERT_TRUE(look.IsBitmapLookActive());
        EXPECT_EQ(kSelected, look.GetListItemBackColor(NULL, TRUE));
        EXPECT_EQ(kLight, look.GetListItemBackColor(NULL, FALSE));
        EXPECT_EQ(kTextHot, look.GetListItemTextColor(NULL, TRUE));
        EXPECT_EQ(kText, look.GetListItemTextColor(NULL, FALSE));
        EXPECT_EQ(kText, look.GetListControlTextColor(NULL));
        LOGBRUSH lb = {};
        HBRUSH hbr = look.GetListControlBrush(NULL);
        ASSERT_NE(nullptr, hbr);
        ASSERT_NE(0, ::GetObject(hbr, sizeof(lb), &lb));
        EXPECT_EQ(kLight, lb.lbColor);

        EXPECT_EQ(kLight, look.GetTreeControlFillColor(NULL, FALSE, TRUE, FALSE));
        EXPECT_EQ(kSelected, look.GetTreeControlFillColor(NULL, TRUE, TRUE, FALSE));
        EXPECT_EQ(kShadow, look.GetTreeControlFillColor(NULL, TRUE, FALSE, FALSE));
        EXPECT_EQ(kTextHot, look.GetTreeControlTextColor(NULL, TRUE, TRUE, FALSE));
        EXPECT_EQ(kText, look.GetTreeControlTextColor(NULL, TRUE, FALSE, FALSE));
        EXPECT_EQ(kText, look.GetTreeControlTextColor(NULL, FALSE, TRUE, FALSE));
    }
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();

    ForEachOutsideBitmapLook<CFixtureLook2007>(L"FIX_CONTROLS", [&](CFixtureLook2007& look) {
        for (BOOL bSelected : {TRUE, FALSE}) {
            EXPECT_EQ(look.CQelPVisualManagerXP::GetListItemBackColor(NULL, bSelected),
                      look.GetListItemBackColor(NULL, bSelected));
            EXPECT_EQ(look.CQelPVisualManagerXP::GetListItemTextColor(NULL, bSelected),
                      look.GetListItemTextColor(NULL, bSelected));
            EXPECT_EQ(QelNoColor, look.GetTreeControlFillColor(NULL, bSelected, TRUE, FALSE));
            EXPECT_EQ(QelNoColor, look.GetTreeControlTextColor(NULL, bSelected, TRUE, FALSE));
        }
        EXPECT_EQ(look.CQelPVisualManager2003::GetListControlBrush(NULL), look.GetListControlBrush(NULL));
        EXPECT_EQ(look.CQelPVisualManager2003::GetListControlTextColor(NULL), look.GetListControlTextColor(NULL));
    });
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}

// A separator control: a line in the theme shadow colour and, below it (or
// right of it), one in the theme light colour through the middle of the
// rectangle; a list box's items 4 pixels higher; a link in the hot text
// colour while hot, else the button text; a main instruction in the theme
// text. Outside the bitmap look the separator draws nothing and the others
// are the inherited answers.
TEST_F(Controls2007, SeparatorControlLinkAndDialogTexts) {
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF kBack = RGB(1, 2, 3);
    ASSERT_NE(gd.clrThemeShadow, gd.clrThemeLight);
    DibCanvas across(20, 10, kBack);
    m_look.OnDrawSeparatorLine(&across.cdc(), NULL, CRect(0, 0, 20, 10), TRUE);
    for (int x : {0, 10, 19}) {
        EXPECT_EQ(gd.clrThemeShadow, across.Pixel(x, 4)) << x;
        EXPECT_EQ(gd.clrThemeLight, across.Pixel(x, 5)) << x;
    }
    EXPECT_EQ(40, across.CountOther(kBack));
    DibCanvas upright(10, 20, kBack);
    m_look.OnDrawSeparatorLine(&upright.cdc(), NULL, CRect(0, 0, 10, 20), FALSE);
    EXPECT_EQ(gd.clrThemeShadow, upright.Pixel(4, 10));
    EXPECT_EQ(gd.clrThemeLight, upright.Pixel(5, 10));
    EXPECT_EQ(40, upright.CountOther(kBack));

    EXPECT_EQ(4, m_look.GetListBoxItemExtraHeight(NULL));
    EXPECT_EQ(gd.clrHotText, m_look.GetLinkTextColor(TRUE));
    EXPECT_EQ(gd.clrBtnText, m_look.GetLinkTextColor(FALSE));
    EXPECT_EQ(gd.clrThemeText, m_look.GetMainInstructionTextColor(NULL));
}

// Dialogs take the "GLOBALS"/"DlgBackColor" brush and are filled with it;
// outside the bitmap look the inherited brush and fill.
TEST(Look2007Dialogs, BackgroundIsTheStylesDialogColour) {
    {
        CFixtureLook2007 look;
        ASSERT_TRUE(look.ReadText(L"<STYLE><GLOBALS><DlgBackColor>75,0,0</DlgBackColor></GLOBALS></STYLE>"));
        CBrush* pBrush = look.GetDlgBackBrush(NULL);
        ASSERT_NE(nullptr, pBrush);
        LOGBRUSH lb = {};
        ASSERT_NE(0, pBrush->GetLogBrush(&lb));
        EXPECT_EQ(RGB(75, 0, 0), lb.lbColor);
        DibCanvas canvas(10, 10, RGB(1, 2, 3));
        EXPECT_TRUE(look.OnFillDialogBackground(&canvas.cdc(), NULL, CRect(0, 0, 10, 10)));
        EXPECT_EQ(100, canvas.Count(RGB(75, 0, 0)));
    }
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();

    ForEachOutsideBitmapLook<CFixtureLook2007>(L"FIX_CONTROLS", [&](CFixtureLook2007& look) {
        EXPECT_EQ(look.CQelPVisualManager2003::GetDlgBackBrush(NULL), look.GetDlgBackBrush(NULL));
        DibCanvas own(10, 10, RGB(1, 2, 3)), inherited(10, 10, RGB(1, 2, 3));
        EXPECT_EQ(look.CQelPVisualManager2003::OnFillDialogBackground(&inherited.cdc(), NULL, CRect(0, 0, 10, 10)),
                  look.OnFillDialogBackground(&own.cdc(), NULL, CRect(0, 0, 10, 10)));
        EXPECT_TRUE(own.SameColors(inherited));
    });
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}

TEST(Look2007SeparatorControl, OutsideTheBitmapLookNothingOrTheInheritedAnswers) {
    ForEachOutsideBitmapLook<CFixtureLook2007>(L"FIX_CONTROLS", [&](CFixtureLook2007& look) {
        DibCanvas canvas(20, 10, RGB(1, 2, 3));
        look.OnDrawSeparatorLine(&canvas.cdc(), NULL, CRect(0, 0, 20, 10), TRUE);
        EXPECT_EQ(0, canvas.CountOther(RGB(1, 2, 3)));
        EXPECT_EQ(look.CQelPVisualManager2003::GetListBoxItemExtraHeight(NULL), look.GetListBoxItemExtraHeight(NULL));
        EXPECT_EQ(look.CQelPVisualManager2003::GetLinkTextColor(TRUE), look.GetLinkTextColor(TRUE));
        EXPECT_EQ(look.CQelPVisualManager2003::GetMainInstructionTextColor(NULL),
                  look.GetMainInstructionTextColor(NULL));
    });
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}

TEST_F(Controls2007, DisabledPinAlpha100) {
    const COLORREF clrPin = FixtureRow(kPin, 0);
    for (BOOL bDisabled : {FALSE, TRUE}) {
        SCOPED_TRACE(bDisabled);
        DibCanvas canvas(8, 8, RGB(0, 0, 0));
        const RECT rect = {0, 0, 8, 8};
        m_look.OnDrawPinButton(&canvas.cdc(), &rect, FALSE, TRUE, 0, 0, bDisabled);
        const COLORREF clr = canvas.Pixel(4, 4);
        const int nAlpha = bDisabled ? 100 : 255;
        EXPECT_NEAR(GetRValue(clrPin) * nAlpha / 255, GetRValue(clr), 1);
        EXPECT_NEAR(GetGValue(clrPin) * nAlpha / 255, GetGValue(clr), 1);
        EXPECT_NEAR(GetBValue(clrPin) * nAlpha / 255, GetBValue(clr), 1);
    }
    EXPECT_EQ(CSize(4, 4), m_look.GetListImageSize(0));
}

// On a screen scaled by 2 the 4 x 4 pin glyph is resampled once to 8 x 8:
// drawn at that size and answered as the pin's size.
TEST_F(Controls2007, PinFollowsTheScreensScale) {
    DisplayRecordScope display;
    display.SetDpiScale(2.0);
    EXPECT_EQ(CSize(8, 8), m_look.GetListImageSize(0));
    DibCanvas canvas(12, 12, RGB(0, 0, 0));
    const RECT rect = {0, 0, 12, 12};
    m_look.OnDrawPinButton(&canvas.cdc(), &rect, FALSE, TRUE, 0, 0, FALSE);
    EXPECT_EQ(64, canvas.CountOther(RGB(0, 0, 0)));
    EXPECT_EQ(CSize(8, 8), m_look.GetListImageSize(0)) << "resampled once";
}

// The MDI client area takes "MAINWND"/"MainClientArea".
TEST_F(Controls2007, MDIClientArea) {
    DibCanvas canvas(10, 10, kControlsSentinel);
    EXPECT_TRUE(m_look.OnEraseMDIClientArea(&canvas.cdc(), CRect(0, 0, 10, 10)));
    EXPECT_EQ(100, canvas.Count(RGB(23, 0, 0)));
    EXPECT_EQ(RGB(23, 0, 0), m_look.GetMDIClientBackColor(NULL));
}

// Smart-docking markers: plain (1) at 8 bits or in high contrast, else 2 on
// a system with layered windows from Vista on.
TEST_F(Controls2007, SmartDockingStyle) {
    DisplayRecordScope display;
    g_QelGlobalData.bIsVistaPlus = TRUE;
    EXPECT_EQ(g_QelGlobalData.pfnSetLayeredWindowAttributes != NULL ? 2 : 1, m_look.GetSmartDockingStyle());
    g_QelGlobalData.nBitsPerPixel = 8;
    EXPECT_EQ(1, m_look.GetSmartDockingStyle());
    g_QelGlobalData.nBitsPerPixel = 32;
    g_QelGlobalData.bIsHighContrastWhite = TRUE;
    EXPECT_EQ(1, m_look.GetSmartDockingStyle());
    g_QelGlobalData.bIsHighContrastWhite = FALSE;
    g_QelGlobalData.bIsVistaPlus = FALSE;
    EXPECT_EQ(1, m_look.GetSmartDockingStyle());
}

// The colour sets: the style's entries over the inherited set.
TEST_F(Controls2007, ColourSetsTakeTheStyleEntries) {
    QelCalendarColors calendar;
    m_look.GetCalendarColors(NULL, calendar);
    EXPECT_EQ(RGB(27, 0, 0), calendar.clrCaption);
    EXPECT_EQ(RGB(100, 0, 0), calendar.clrCaptionText);
    EXPECT_EQ(RGB(21, 0, 0), calendar.clrSelected);
    EXPECT_EQ(RGB(52, 0, 0), calendar.clrSelectedText);

    QelVisualObjectColors objects;
    m_look.GetVisualObjectColors(objects);
    EXPECT_EQ(g_QelGlobalData.clrThemeLight, (COLORREF)objects.clrBackground);
    EXPECT_EQ(RGB(43, 0, 0), (COLORREF)objects.clrText);

    // The text: the caption bar's text (100, 0, 0) lightened by 0.3.
    const COLORREF clrGaugeText = CQelPDrawManager::LightenColor(RGB(100, 0, 0), 0.3);
    ASSERT_NE(RGB(100, 0, 0), clrGaugeText);
    QelGaugeColorScheme circular;
    m_look.GetGaugeColorScheme(circular);
    EXPECT_EQ(clrGaugeText, (COLORREF)circular.brText.GetColor());
    EXPECT_EQ((COLORREF)circular.brCapOutline.GetColor(), (COLORREF)circular.brPointerOutline.GetColor());
    EXPECT_EQ(RGB(29, 0, 0), (COLORREF)circular.brPointer.GetColor());
    EXPECT_EQ(RGB(30, 0, 0), (COLORREF)circular.brPointer.GetGradientColor());
    EXPECT_EQ(3, circular.brPointer.GetGradientType());

    QelLinearGaugeColorScheme linear;
    m_look.GetLinearGaugeColorScheme(linear);
    EXPECT_EQ(clrGaugeText, (COLORREF)linear.brText.GetColor());
    EXPECT_EQ(RGB(100, 0, 0), (COLORREF)linear.brPointerOutline.GetColor());
    EXPECT_EQ(RGB(29, 0, 0), (COLORREF)linear.brPointer.GetColor());

    QelPWinUITilesColors tiles;
    m_look.GetWinUITilesColors(tiles);
    EXPECT_EQ(g_QelGlobalData.clrThemeLight, (COLORREF)tiles.brBackground.GetColor());
    EXPECT_EQ(RGB(32, 0, 0), (COLORREF)tiles.brTileFill.GetColor());
    EXPECT_EQ(RGB(31, 0, 0), (COLORREF)tiles.brTileFill.GetGradientColor());
    EXPECT_EQ(1, tiles.brTileFill.GetGradientType());
    EXPECT_EQ(RGB(33, 0, 0), (COLORREF)tiles.clrTileBorder);
    EXPECT_EQ(RGB(36, 0, 0), (COLORREF)tiles.clrTileBorderHot);
    EXPECT_EQ(RGB(36, 0, 0), (COLORREF)tiles.clrTileBorderFocused);
    EXPECT_EQ(RGB(35, 0, 0), (COLORREF)tiles.brTileHotFill.GetColor());
    EXPECT_EQ(RGB(37, 0, 0), (COLORREF)tiles.clrTileText);
    EXPECT_EQ(g_QelGlobalData.clrThemeText, (COLORREF)tiles.clrCaptionText);
}

// A disabled calendar window shows grey caption and selection text, whatever
// the style says.
TEST_F(Controls2007, DisabledCalendarTakesGreyTexts) {
    PopupHost host(0, 0, 300, 300);
    CQelPCalendar calendar;
    ASSERT_TRUE(calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 250, 200), &host, 100));
    calendar.EnableWindow(FALSE);
    for (BOOL bVisualManagerStyle : {FALSE, TRUE}) {
        SCOPED_TRACE(bVisualManagerStyle);
        calendar.m_bVisualManagerStyle = bVisualManagerStyle;
        QelCalendarColors colors;
        m_look.GetCalendarColors(&calendar, colors);
        EXPECT_EQ(g_QelGlobalData.clrGrayedText, colors.clrCaptionText);
        EXPECT_EQ(g_QelGlobalData.clrGrayedText, colors.clrSelectedText);
        EXPECT_EQ(bVisualManagerStyle ? g_QelGlobalData.clrThemeShadow : g_QelGlobalData.clrGrayedText, colors.clrText);
        if (bVisualManagerStyle) {
            EXPECT_EQ(RGB(25, 0, 0), colors.clrInactiveText);
            EXPECT_EQ(RGB(26, 0, 0), colors.clrLine);
        }
    }
}

namespace {

// A style giving each colour the controls below read a value of its own.
const wchar_t* const kControlColoursStyle =
    L"<STYLE><GLOBALS><DlgButtonsAreaColor>80,0,0</DlgButtonsAreaColor>"
    L"<TOOLTIP><COLOR_TEXT>81,0,0</COLOR_TEXT><COLOR_FILL>79,0,0</COLOR_FILL></TOOLTIP></GLOBALS>"
    L"<MAINWND><CAPTION><ActiveStart>30,60,0</ActiveStart><ActiveFinish>220,60,0</ActiveFinish></CAPTION></MAINWND>"
    L"<BARS><STATUSBAR><TextNormal>84,0,0</TextNormal><TextDisabled>85,0,0</TextDisabled></STATUSBAR></BARS>"
    L"<EDIT><BorderNormal>86,0,0</BorderNormal><BorderHighlighted>87,0,0</BorderHighlighted>"
    L"<BorderDisabled>88,0,0</BorderDisabled></EDIT>"
    L"<COMBO><BorderNormal>89,0,0</BorderNormal><BorderHighlighted>90,0,0</BorderHighlighted>"
    L"<BorderDisabled>91,0,0</BorderDisabled><BorderPressed>92,0,0</BorderPressed><BUTTON>"
    L"<GradientStartNormal>10,100,0</GradientStartNormal><GradientFinishNormal>40,100,0</GradientFinishNormal>"
    L"<BtnBorderNormal>2,100,0</BtnBorderNormal>"
    L"<GradientStartHighlighted>50,100,0</GradientStartHighlighted>"
    L"<GradientFinishHighlighted>80,100,0</GradientFinishHighlighted><BtnBorderHighlighted>3,100,0</"
    L"BtnBorderHighlighted>"
    L"<GradientStartPressed>90,100,0</GradientStartPressed><GradientFinishPressed>120,100,0</GradientFinishPressed>"
    L"<BtnBorderPressed>4,100,0</BtnBorderPressed>"
    L"<GradientStartDisabled>130,100,0</GradientStartDisabled><GradientFinishDisabled>160,100,0</"
    L"GradientFinishDisabled>"
    L"<BtnBorderDisabled>5,100,0</BtnBorderDisabled></BUTTON></COMBO>"
    L"<HEADER><NormalStart>100,0,0</NormalStart><NormalFinish>120,0,0</NormalFinish>"
    L"<NormalBorder>93,0,0</NormalBorder><TextNormal>94,0,0</TextNormal>"
    L"<HighlightedStart>140,0,0</HighlightedStart><HighlightedFinish>160,0,0</HighlightedFinish>"
    L"<HighlightedBorder>95,0,0</HighlightedBorder><TextHighlighted>96,0,0</TextHighlighted>"
    L"<PressedStart>180,0,0</PressedStart><PressedFinish>200,0,0</PressedFinish>"
    L"<PressedBorder>97,0,0</PressedBorder><TextPressed>98,0,0</TextPressed></HEADER>"
    L"<RIBBON><PANEL><EDIT><Normal>77,0,0</Normal></EDIT></PANEL></RIBBON></STYLE>";

// Each channel within the tolerance (a gradient's end pixels).
bool NearColour(COLORREF a, COLORREF b) { return NearControls(a, b, 6); }

// Drops the style read by a test and puts the system's colours back.
void ReleaseControlStyle() {
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}

}  // namespace

// Status bar panes, header texts, the dialogs' button area, tooltips and
// the ribbon caption font from the style.
TEST(Look2007ControlColours, PaneHeaderDialogAndTooltipAnswers) {
    {
        CFixtureLook2007 look;
        ASSERT_TRUE(look.ReadText(kControlColoursStyle));
        ASSERT_TRUE(look.IsBitmapLookActive());

        QelStatusBarPaneInfo pane;
        EXPECT_EQ(RGB(84, 0, 0), look.GetStatusBarPaneTextColor(NULL, &pane));
        pane.clrText = RGB(5, 6, 7);
        EXPECT_EQ(RGB(5, 6, 7), look.GetStatusBarPaneTextColor(NULL, &pane));
        pane.nStyle = QelPaneDisabled;
        EXPECT_EQ(RGB(85, 0, 0), look.GetStatusBarPaneTextColor(NULL, &pane));

        CQelPHeaderCtrl header;
        header.m_bVisualManagerStyle = TRUE;
        EXPECT_EQ(RGB(94, 0, 0), look.GetHeaderCtrlTextColor(&header, FALSE, FALSE));
        EXPECT_EQ(RGB(96, 0, 0), look.GetHeaderCtrlTextColor(&header, FALSE, TRUE));
        EXPECT_EQ(RGB(98, 0, 0), look.GetHeaderCtrlTextColor(&header, TRUE, TRUE));
        EXPECT_EQ(RGB(98, 0, 0), look.GetHeaderCtrlTextColor(NULL, TRUE, FALSE));
        header.m_bVisualManagerStyle = FALSE;
        EXPECT_EQ(QelNoColor, look.GetHeaderCtrlTextColor(&header, FALSE, FALSE));

        COLORREF clrLine = kControlsSentinel;
        CBrush* pBrush = look.GetDialogButtonsAreaBrush(NULL, &clrLine);
        ASSERT_NE(nullptr, pBrush);
        LOGBRUSH lb = {};
        ASSERT_NE(0, pBrush->GetLogBrush(&lb));
        EXPECT_EQ(RGB(80, 0, 0), lb.lbColor);
        EXPECT_EQ(g_QelGlobalData.clrThemeDkShadow, clrLine);

        QelToolTipParams params;
        EXPECT_TRUE(look.GetToolTipInfo(params, 0));
        EXPECT_EQ(RGB(81, 0, 0), params.clrText);
        EXPECT_EQ(RGB(79, 0, 0), params.clrFill);

        CFont* pFont = look.GetRibbonCaptionFont();
        ASSERT_NE(nullptr, pFont);
        EXPECT_NE(&g_QelGlobalData.fontBold, pFont);
        LOGFONT lfLook = {};
        ASSERT_NE(0, pFont->GetLogFont(&lfLook));
        NONCLIENTMETRICS ncm = {};
        ncm.cbSize = sizeof(ncm);
        ASSERT_TRUE(::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0));
        EXPECT_STREQ(ncm.lfCaptionFont.lfFaceName, lfLook.lfFaceName);
        EXPECT_EQ(ncm.lfCaptionFont.lfHeight, lfLook.lfHeight);
    }
    ReleaseControlStyle();

    ForEachOutsideBitmapLook<CFixtureLook2007>(L"FIX_CONTROLS", [&](CFixtureLook2007& look) {
        QelStatusBarPaneInfo pane;
        pane.nStyle = QelPaneDisabled;
        EXPECT_EQ(look.CQelPVisualManager2003::GetStatusBarPaneTextColor(NULL, &pane),
                  look.GetStatusBarPaneTextColor(NULL, &pane));
        EXPECT_EQ(QelNoColor, look.GetHeaderCtrlTextColor(NULL, FALSE, FALSE));
        COLORREF clrOwn = kControlsSentinel, clrInherited = kControlsSentinel;
        EXPECT_EQ(look.CQelPVisualManager2003::GetDialogButtonsAreaBrush(NULL, &clrInherited),
                  look.GetDialogButtonsAreaBrush(NULL, &clrOwn));
        EXPECT_EQ(clrInherited, clrOwn);
        QelToolTipParams own, inherited;
        EXPECT_EQ(look.CQelPVisualManager2003::GetToolTipInfo(inherited, (UINT)-1), look.GetToolTipInfo(own, 0));
        EXPECT_EQ(inherited.clrText, own.clrText);
        EXPECT_EQ(inherited.clrFill, own.clrFill);
        EXPECT_EQ(look.CQelPVisualManager2003::GetRibbonCaptionFont(), look.GetRibbonCaptionFont());
    });
    ReleaseControlStyle();
}

// Combo and edit frames: one pixel inside the rectangle, in the border
// colour of the state (disabled before dropped before hot), nothing else.
TEST(Look2007ControlColours, ComboAndEditFramesByState) {
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadText(kControlColoursStyle));
    struct Case {
        BOOL bDisabled, bDropped, bHot;
        COLORREF clrCombo, clrEdit;
    };
    const Case cases[] = {
        {FALSE, FALSE, FALSE, RGB(89, 0, 0), RGB(86, 0, 0)},
        {FALSE, FALSE, TRUE, RGB(90, 0, 0), RGB(87, 0, 0)},
        {FALSE, TRUE, TRUE, RGB(92, 0, 0), RGB(87, 0, 0)},
        {TRUE, TRUE, TRUE, RGB(91, 0, 0), RGB(88, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bDisabled << c.bDropped << c.bHot);
        for (BOOL bCombo : {TRUE, FALSE}) {
            SCOPED_TRACE(bCombo ? "combo" : "edit");
            DibCanvas canvas(20, 10, kControlsSentinel);
            if (bCombo)
                look.OnDrawComboBorder(&canvas.cdc(), CRect(0, 0, 20, 10), c.bDisabled, c.bDropped, c.bHot, NULL);
            else
                look.OnDrawEditBorder(&canvas.cdc(), CRect(0, 0, 20, 10), c.bDisabled, c.bHot, NULL);
            const COLORREF clr = bCombo ? c.clrCombo : c.clrEdit;
            EXPECT_EQ(clr, canvas.Pixel(1, 1));
            EXPECT_EQ(clr, canvas.Pixel(18, 8));
            EXPECT_EQ(clr, canvas.Pixel(10, 1));
            EXPECT_EQ(clr, canvas.Pixel(1, 5));
            // The frame is 18 x 8: 2 * 18 + 2 * 6 pixels.
            EXPECT_EQ(48, canvas.Count(clr));
            EXPECT_EQ(200 - 48, canvas.Count(kControlsSentinel));
        }
    }
    ReleaseControlStyle();
}

// Header items: the gradient between the state's two colours; the right
// edge in the border colour; a normal item underlined, a pressed or hot one
// also closed along its left edge.
TEST(Look2007ControlColours, HeaderItemsByState) {
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadText(kControlColoursStyle));
    struct Case {
        BOOL bPressed, bHot;
        COLORREF clrBorder;
        int nLow, nHigh;  // the red range of the gradient
    };
    const Case cases[] = {{FALSE, FALSE, RGB(93, 0, 0), 100, 120},
                          {FALSE, TRUE, RGB(95, 0, 0), 140, 160},
                          {TRUE, FALSE, RGB(97, 0, 0), 180, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bPressed << c.bHot);
        CQelPHeaderCtrl header;
        header.m_bVisualManagerStyle = TRUE;
        DibCanvas canvas(20, 12, kControlsSentinel);
        CRect rect(0, 0, 20, 12);
        look.OnDrawHeaderCtrlBorder(&header, &canvas.cdc(), rect, c.bPressed, c.bHot);
        for (int y = 0; y < 12; y++) EXPECT_EQ(c.clrBorder, canvas.Pixel(19, y)) << y;
        for (int x = 0; x < 20; x++) EXPECT_EQ(c.clrBorder, canvas.Pixel(x, 11)) << x;
        const BOOL bClosed = c.bPressed || c.bHot;
        EXPECT_EQ(bClosed, canvas.Pixel(0, 0) == c.clrBorder);
        EXPECT_EQ(bClosed, canvas.Pixel(0, 6) == c.clrBorder);
        for (int y : {0, 5, 10}) {
            const COLORREF clr = canvas.Pixel(10, y);
            EXPECT_TRUE(GetRValue(clr) >= c.nLow && GetRValue(clr) <= c.nHigh && GetGValue(clr) == 0) << clr;
        }
        EXPECT_TRUE(NearColour(canvas.Pixel(10, 0), RGB(c.nLow, 0, 0)) ||
                    NearColour(canvas.Pixel(10, 0), RGB(c.nHigh, 0, 0)));
        EXPECT_FALSE(NearColour(canvas.Pixel(10, 0), canvas.Pixel(10, 10)));
    }
    // A header drawn in its own way keeps the inherited item.
    CQelPHeaderCtrl plain;
    plain.m_bVisualManagerStyle = FALSE;
    DibCanvas own(20, 12, kControlsSentinel), inherited(20, 12, kControlsSentinel);
    CRect rectOwn(0, 0, 20, 12), rectInherited(0, 0, 20, 12);
    look.OnDrawHeaderCtrlBorder(&plain, &own.cdc(), rectOwn, FALSE, FALSE);
    look.CQelPVisualManager2003::OnDrawHeaderCtrlBorder(&plain, &inherited.cdc(), rectInherited, FALSE, FALSE);
    EXPECT_TRUE(own.SameColors(inherited));
    EXPECT_EQ(0, own.Count(RGB(93, 0, 0)));
    ReleaseControlStyle();
}

// A property sheet: a split gradient from a to b and back to a, a and b
// the active caption colours under the blue style, else the theme
// highlight and light colours.
TEST(Look2007ControlColours, PropertySheetSplitGradient) {
    const int nSaved = CQelPVisualManager2007::GetStyle();
    for (int nStyle : {0, 1}) {
        SCOPED_TRACE(nStyle);
        CFixtureLook2007::SetStyleNumber(nStyle);
        CFixtureLook2007 look;
        ASSERT_TRUE(look.ReadText(kControlColoursStyle));
        const COLORREF clrA = nStyle == 0 ? RGB(30, 60, 0) : g_QelGlobalData.clrThemeHilite;
        const COLORREF clrB = nStyle == 0 ? RGB(220, 60, 0) : g_QelGlobalData.clrThemeLight;
        DibCanvas canvas(40, 40, kControlsSentinel);
        int nSeparator = 7;
        look.OnErasePropertySheetBackground(&canvas.cdc(), NULL, CRect(0, 0, 40, 40), nSeparator);
        EXPECT_EQ(0, canvas.Count(kControlsSentinel));
        // Both ends show one of the two colours, the middle the other (which
        // end a gradient starts from is the draw manager's).
        const COLORREF clrEnd = canvas.Pixel(0, 0), clrMiddle = canvas.Pixel(20, 20);
        const COLORREF clrMiddle2 = canvas.Pixel(19, 19);
        EXPECT_TRUE(NearColour(clrEnd, canvas.Pixel(39, 39))) << clrEnd << " " << canvas.Pixel(39, 39);
        EXPECT_TRUE((NearColour(clrA, clrEnd) && (NearColour(clrB, clrMiddle) || NearColour(clrB, clrMiddle2))) ||
                    (NearColour(clrB, clrEnd) && (NearColour(clrA, clrMiddle) || NearColour(clrA, clrMiddle2))))
            << clrEnd << " " << clrMiddle << " " << clrMiddle2;
        if (nStyle != 0) EXPECT_EQ(0, canvas.Count(RGB(30, 60, 0)));
        ReleaseControlStyle();
    }
    CFixtureLook2007::SetStyleNumber(nSaved);
}

// A check box glyph: the ribbon check box image (4 x 2 in FIX_MENUS) and a
// pixel on each side.
TEST(Look2007ControlColours, CheckBoxSizeFromTheRibbonCheckBox) {
    {
        CFixtureLook2007 look;
        ASSERT_TRUE(look.ReadFixture(L"FIX_MENUS"));
        ASSERT_TRUE(look.IsBitmapLookActive());
        EXPECT_EQ(CSize(6, 4), look.GetCheckBoxSize());
    }
    ReleaseControlStyle();
    ForEachOutsideBitmapLook<CFixtureLook2007>(L"FIX_MENUS", [&](CFixtureLook2007& look) {
        EXPECT_EQ(look.CQelPVisualManager2003::GetCheckBoxSize(), look.GetCheckBoxSize());
    });
    ReleaseControlStyle();
}

// The date-time control's drop button: the combo drop button's border of
// the state around it, its gradient inside, the down arrow in the middle,
// black unless disabled.
TEST(Look2007ControlColours, DateTimeDropButtonByState) {
    CFixtureLook2007 look;
    ASSERT_TRUE(look.ReadText(kControlColoursStyle));
    struct Case {
        BOOL bDisabled, bPressed, bHot;
        COLORREF clrBorder;
        int nLow, nHigh;
    };
    const Case cases[] = {{FALSE, FALSE, FALSE, RGB(2, 100, 0), 10, 40},
                          {FALSE, FALSE, TRUE, RGB(3, 100, 0), 50, 80},
                          {FALSE, TRUE, TRUE, RGB(4, 100, 0), 90, 120},
                          {TRUE, TRUE, TRUE, RGB(5, 100, 0), 130, 160}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bDisabled << c.bPressed << c.bHot);
        DibCanvas canvas(18, 20, kControlsSentinel);
        look.OnDrawDateTimeDropButton(&canvas.cdc(), CRect(0, 0, 18, 20), c.bDisabled, c.bPressed, c.bHot);
        EXPECT_EQ(0, canvas.Count(kControlsSentinel));
        for (const CPoint& pt : {CPoint(0, 0), CPoint(17, 19), CPoint(9, 0), CPoint(0, 10)})
            EXPECT_EQ(c.clrBorder, canvas.Pixel(pt.x, pt.y));
        for (const CPoint& pt : {CPoint(1, 1), CPoint(16, 18), CPoint(2, 10)}) {
            const COLORREF clr = canvas.Pixel(pt.x, pt.y);
            EXPECT_TRUE(GetRValue(clr) >= c.nLow && GetRValue(clr) <= c.nHigh && GetGValue(clr) == 100) << clr;
        }
        EXPECT_EQ(!c.bDisabled, canvas.Count(RGB(0, 0, 0)) > 0);
        int nGlyph = 0;
        for (int y = 6; y < 14; y++)
            for (int x = 5; x < 13; x++)
                if (GetGValue(canvas.Pixel(x, y)) != 100) nGlyph++;
        EXPECT_GT(nGlyph, 0);
    }
    ReleaseControlStyle();
}

// An edit's browse button: the push button image 0 idle, 2 pressed, 1 hot,
// 6 disabled; the text in the theme text colour, "TextHighlighted" while
// hot, "TextDisabled" when disabled. An edit not drawn through the look
// keeps the inherited button.
TEST_F(Controls2007, BrowseButtonImagesAndTexts) {
    PopupHost host(0, 0, 200, 100);
    CQelPEdit edit;
    edit.m_bVisualManagerStyle = TRUE;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 150, 30), &host, 100));
    struct Case {
        int nState;
        BOOL bDisabled;
        int nImage;
        COLORREF clrText;
    };
    const Case cases[] = {{0, FALSE, 0, g_QelGlobalData.clrThemeText},
                          {1, FALSE, 2, g_QelGlobalData.clrThemeText},
                          {2, FALSE, 1, RGB(38, 0, 0)},
                          {2, TRUE, 6, RGB(39, 0, 0)},
                          {1, TRUE, 6, RGB(39, 0, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "state " << c.nState << " disabled " << c.bDisabled);
        edit.EnableWindow(!c.bDisabled);
        DibCanvas canvas(20, 20, kControlsSentinel);
        COLORREF clrText = QelNoColor;
        EXPECT_TRUE(m_look.OnDrawBrowseButton(&canvas.cdc(), CRect(0, 0, 20, 20), &edit, c.nState, clrText));
        EXPECT_EQ(c.nImage, FixtureRowOf(kPushButton, canvas.Pixel(10, 10)));
        EXPECT_EQ(c.clrText, clrText);
        EXPECT_EQ(0, canvas.Count(kControlsSentinel));
    }
    edit.EnableWindow(TRUE);
    edit.m_bVisualManagerStyle = FALSE;
    DibCanvas own(20, 20, kControlsSentinel), inherited(20, 20, kControlsSentinel);
    COLORREF clrOwn = QelNoColor, clrInherited = QelNoColor;
    EXPECT_EQ(m_look.CQelPVisualManager2003::OnDrawBrowseButton(&inherited.cdc(), CRect(0, 0, 20, 20), &edit, 0,
                                                                clrInherited),
              m_look.OnDrawBrowseButton(&own.cdc(), CRect(0, 0, 20, 20), &edit, 0, clrOwn));
    EXPECT_TRUE(own.SameColors(inherited));
    EXPECT_EQ(clrInherited, clrOwn);
    EXPECT_EQ(-1, FixtureRowOf(kPushButton, own.Pixel(10, 10)));
}

// An edit's clear button: filled in the ribbon edit's normal colour, hot or
// not (the style has no ribbon combo button image to draw over it).
TEST(Look2007ControlColours, ClearButtonInTheRibbonEditColour) {
    {
        CFixtureLook2007 look;
        ASSERT_TRUE(look.ReadText(kControlColoursStyle));
        for (BOOL bHot : {FALSE, TRUE}) {
            SCOPED_TRACE(bHot);
            StatePushButton button;
            button.SetStates(bHot, FALSE);
            DibCanvas canvas(16, 12, kControlsSentinel);
            look.OnDrawClearButtonBorder(&canvas.cdc(), &button, CRect(0, 0, 16, 12));
            EXPECT_EQ(16 * 12, canvas.Count(RGB(77, 0, 0)));
        }
    }
    ReleaseControlStyle();
}

// A slider channel without a selection range: the toolbar separator's dark
// line (the bottom line colour, black here, mixed with a little white) just
// before the middle and the menu's second separator colour at it, along the
// slider.
TEST(Look2007ControlColours, SliderChannelWithoutRangeIsTwoSeparatorLines) {
    {
        CFixtureLook2007 look;
        ASSERT_TRUE(
            look.ReadText(L"<STYLE><BARS><TOOLBAR><BottomLineColor>0,0,0</BottomLineColor></TOOLBAR></BARS>"
                          L"<MENU><Separator2>66,0,0</Separator2></MENU></STYLE>"));
        ASSERT_TRUE(look.IsBitmapLookActive());
        for (BOOL bVert : {FALSE, TRUE}) {
            SCOPED_TRACE(bVert);
            DibCanvas canvas(20, 20, kControlsSentinel);
            look.OnDrawSliderChannel(&canvas.cdc(), NULL, bVert, CRect(0, 0, 20, 20), FALSE);
            EXPECT_EQ(20, canvas.Count(RGB(66, 0, 0)));
            EXPECT_EQ(360, canvas.Count(kControlsSentinel));
            const COLORREF clrSecond = bVert ? canvas.Pixel(10, 3) : canvas.Pixel(3, 10);
            const COLORREF clrFirst = bVert ? canvas.Pixel(9, 3) : canvas.Pixel(3, 9);
            EXPECT_EQ(RGB(66, 0, 0), clrSecond);
            EXPECT_TRUE(GetRValue(clrFirst) == GetGValue(clrFirst) && GetGValue(clrFirst) == GetBValue(clrFirst) &&
                        GetRValue(clrFirst) <= 20)
                << clrFirst;
        }
    }
    ReleaseControlStyle();
}
