// The Windows-theme look's rows of push, calculator and outlook scroll
// buttons, header control items, hot and pressed borders, tab close
// buttons, the tasks pane background and the grid's header, row header and
// select-all area: the class, part and state each draws (read back from the
// pixels of the fake theme), and what each draws with its class closed.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPVisualManager.h"
#include "DibCanvas.h"
#include "FakeThemeData.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "WinXPThemeFixture.h"

namespace {

const COLORREF kRowsWhite = RGB(255, 255, 255);

class WinXPThemeControlRows : public WinXPThemeFixture {};

}  // namespace

// Buttons drawn as BUTTON part 1: calculator buttons (state 3 for state 1,
// 2 for 2, else 1) and outlook scroll buttons a pixel larger each way (3
// pressed, 2 hot, else 1), whose frame is then not drawn; with BUTTON closed
// the flat looks' drawing.
TEST_F(WinXPThemeControlRows, CalculatorAndOutlookScrollButtons) {
    FakeThemeData fake({L"BUTTON"});
    auto pLook = MakeLook();
    for (int nState : {0, 1, 2}) {
        SCOPED_TRACE(nState);
        DibCanvas canvas(30, 20, kRowsWhite);
        EXPECT_TRUE(pLook->OnFillCalculatorButton(&canvas.cdc(), CRect(2, 2, 28, 18), NULL, nState));
        const int nThemeState = nState == 1 ? 3 : nState == 2 ? 2 : 1;
        EXPECT_EQ("BUTTON 1 " + std::to_string(nThemeState), FakeThemePartAt(canvas, 15, 10));
    }
    const struct {
        BOOL bHot, bPressed;
        const char* expected;
    } scroll[] = {{FALSE, FALSE, "BUTTON 1 1"}, {TRUE, FALSE, "BUTTON 1 2"}, {TRUE, TRUE, "BUTTON 1 3"}};
    for (const auto& c : scroll) {
        SCOPED_TRACE(c.expected);
        DibCanvas canvas(30, 20, kRowsWhite);
        COLORREF clrText = RGB(1, 2, 3);
        pLook->OnFillOutlookScrollButton(&canvas.cdc(), CRect(4, 4, 26, 16), c.bHot, c.bPressed, clrText);
        EXPECT_EQ(std::string(c.expected) + " top", FakeThemePartAt(canvas, 15, 3)) << "a pixel above";
        EXPECT_EQ(c.expected, FakeThemePartAt(canvas, 3, 10)) << "a pixel left";
        EXPECT_EQ("-", FakeThemePartAt(canvas, 15, 2));
        DibCanvas border(30, 20, kRowsWhite);
        CRect rect(4, 4, 26, 16);
        pLook->OnDrawOutlookScrollButtonBorder(&border.cdc(), rect, c.bHot, c.bPressed);
        EXPECT_EQ(30 * 20, border.Count(kRowsWhite)) << "no frame";
    }
    EXPECT_FALSE(pLook->HasOutlookWndBorder());

    fake.SetClassOpen(L"BUTTON", false);
    auto pClosed = MakeLook();
    DibCanvas own(30, 20, kRowsWhite), flat(30, 20, kRowsWhite);
    EXPECT_EQ(pClosed->CQelPVisualManagerXP::OnFillCalculatorButton(&flat.cdc(), CRect(2, 2, 28, 18), NULL, 2),
              pClosed->OnFillCalculatorButton(&own.cdc(), CRect(2, 2, 28, 18), NULL, 2));
    EXPECT_TRUE(own.SameColors(flat));
    DibCanvas ownBorder(30, 20, kRowsWhite), baseBorder(30, 20, kRowsWhite);
    CRect r1(4, 4, 26, 16), r2(4, 4, 26, 16);
    pClosed->OnDrawOutlookScrollButtonBorder(&ownBorder.cdc(), r1, TRUE, FALSE);
    pClosed->CQelPVisualManager::OnDrawOutlookScrollButtonBorder(&baseBorder.cdc(), r2, TRUE, FALSE);
    EXPECT_TRUE(ownBorder.SameColors(baseBorder));
}

// A push button: the button text colour and the themed push button.
TEST_F(WinXPThemeControlRows, PushButtonTakesTheButtonText) {
    FakeThemeData fake({L"BUTTON"});
    auto pLook = MakeLook();
    DibCanvas canvas(40, 20, kRowsWhite);
    COLORREF clrText = RGB(1, 2, 3);
    EXPECT_TRUE(pLook->OnDrawPushButton(&canvas.cdc(), CRect(0, 0, 40, 20), NULL, clrText));
    EXPECT_EQ(g_QelGlobalData.clrBtnText, clrText);
    EXPECT_EQ("BUTTON 1", FakeThemePartAt(canvas, 20, 10).substr(0, 8));
}

// Header control items: HEADER part 1, state 3 pressed, 2 hot, else 1; the
// plain border with HEADER closed or its drawing failed.
TEST_F(WinXPThemeControlRows, HeaderControlItemsByState) {
    FakeThemeData fake({L"HEADER"});
    auto pLook = MakeLook();
    const struct {
        BOOL bPressed, bHot;
        const char* expected;
    } rows[] = {{FALSE, FALSE, "HEADER 1 1"}, {FALSE, TRUE, "HEADER 1 2"}, {TRUE, TRUE, "HEADER 1 3"}};
    for (const auto& c : rows) {
        SCOPED_TRACE(c.expected);
        DibCanvas canvas(40, 20, kRowsWhite);
        CRect rect(2, 2, 38, 18);
        pLook->OnDrawHeaderCtrlBorder(NULL, &canvas.cdc(), rect, c.bPressed, c.bHot);
        EXPECT_EQ(c.expected, FakeThemePartAt(canvas, 20, 10));
    }
    // A theme that fails to draw the part leaves the plain border.
    fake.FailDrawing(L"HEADER");
    DibCanvas failed(40, 20, kRowsWhite), failedBase(40, 20, kRowsWhite);
    CRect r3(2, 2, 38, 18), r4(2, 2, 38, 18);
    pLook->OnDrawHeaderCtrlBorder(NULL, &failed.cdc(), r3, FALSE, TRUE);
    pLook->CQelPVisualManager::OnDrawHeaderCtrlBorder(NULL, &failedBase.cdc(), r4, FALSE, TRUE);
    EXPECT_TRUE(failed.SameColors(failedBase));
    EXPECT_GT(failed.CountOther(kRowsWhite), 0);

    fake.SetClassOpen(L"HEADER", false);
    auto pClosed = MakeLook();
    DibCanvas own(40, 20, kRowsWhite), base(40, 20, kRowsWhite);
    CRect r1(2, 2, 38, 18), r2(2, 2, 38, 18);
    pClosed->OnDrawHeaderCtrlBorder(NULL, &own.cdc(), r1, FALSE, TRUE);
    pClosed->CQelPVisualManager::OnDrawHeaderCtrlBorder(NULL, &base.cdc(), r2, FALSE, TRUE);
    EXPECT_TRUE(own.SameColors(base));
    EXPECT_GT(own.CountOther(kRowsWhite), 0);
}

// Hot and pressed borders: nothing drawn while TOOLBAR is open.
TEST_F(WinXPThemeControlRows, HotPressedBorderNothingWhileToolbarIsOpen) {
    FakeThemeData fake({L"TOOLBAR"});
    auto pLook = MakeLook();
    DibCanvas canvas(20, 20, kRowsWhite);
    const RECT rect = {0, 0, 20, 20};
    EXPECT_TRUE(pLook->OnDrawPressedHotBorder(&canvas.cdc(), &rect, NULL, 0));
    EXPECT_EQ(20 * 20, canvas.Count(kRowsWhite));
}

// The tab close button: WINDOW part 19, state 4 disabled, pressed 3 hot
// else 1, otherwise 2 hot else 1; only with the themed tabs on.
TEST_F(WinXPThemeControlRows, TabCloseButtonByState) {
    FakeThemeData fake({L"WINDOW", L"TAB"});
    CQelPWinXPVisualManager::s_bThemedTabs = TRUE;
    auto pLook = MakeLook();
    const struct {
        BOOL bHot, bPressed, bDisabled;
        int nState;
    } rows[] = {{FALSE, FALSE, FALSE, 1},
                {TRUE, FALSE, FALSE, 2},
                {FALSE, TRUE, FALSE, 1},
                {TRUE, TRUE, FALSE, 3},
                {TRUE, TRUE, TRUE, 4}};
    for (const auto& c : rows) {
        SCOPED_TRACE(c.nState);
        DibCanvas canvas(20, 20, kRowsWhite);
        pLook->OnDrawTabCloseButton(&canvas.cdc(), CRect(2, 2, 18, 18), NULL, c.bHot, c.bPressed, c.bDisabled);
        EXPECT_EQ("WINDOW 19 " + std::to_string(c.nState), FakeThemePartAt(canvas, 10, 10));
    }
    CQelPWinXPVisualManager::s_bThemedTabs = FALSE;
    DibCanvas own(20, 20, kRowsWhite), base(20, 20, kRowsWhite);
    pLook->OnDrawTabCloseButton(&own.cdc(), CRect(2, 2, 18, 18), NULL, TRUE, FALSE, FALSE);
    pLook->CQelPVisualManager::OnDrawTabCloseButton(&base.cdc(), CRect(2, 2, 18, 18), NULL, TRUE, FALSE, FALSE);
    EXPECT_TRUE(own.SameColors(base));
}

// The tasks pane's background: EXPLORERBAR part 1 state 0, else the window.
TEST_F(WinXPThemeControlRows, TasksPaneBackground) {
    FakeThemeData fake({L"EXPLORERBAR"});
    auto pLook = MakeLook();
    DibCanvas canvas(20, 20, kRowsWhite);
    pLook->OnFillTasksPaneBackground(&canvas.cdc(), CRect(0, 0, 20, 20));
    EXPECT_EQ("EXPLORERBAR 1 0", FakeThemePartAt(canvas, 10, 10));
    fake.SetClassOpen(L"EXPLORERBAR", false);
    auto pClosed = MakeLook();
    DibCanvas plain(20, 20, RGB(1, 2, 3));
    pClosed->OnFillTasksPaneBackground(&plain.cdc(), CRect(0, 0, 20, 20));
    EXPECT_EQ(20 * 20, plain.Count(g_QelGlobalData.clrWindow));
}

// The grid's headers: the header, row header and select-all backgrounds in
// the button face; the row header item HEADER part 2 state 1; the select-all
// border the header item's; with HEADER closed the plain base.
TEST_F(WinXPThemeControlRows, GridHeaderBackgroundsAndBorders) {
    FakeThemeData fake({L"HEADER"});
    auto pLook = MakeLook();
    const COLORREF clrFace = g_QelGlobalData.clrBtnFace;
    DibCanvas header(20, 10, kRowsWhite), rowHeader(20, 10, kRowsWhite), all(20, 10, kRowsWhite);
    pLook->OnFillGridHeaderBackground(NULL, &header.cdc(), CRect(0, 0, 20, 10));
    pLook->OnFillGridRowHeaderBackground(NULL, &rowHeader.cdc(), CRect(0, 0, 20, 10));
    EXPECT_TRUE(pLook->OnFillGridSelectAllAreaBackground(NULL, &all.cdc(), CRect(0, 0, 20, 10), FALSE));
    EXPECT_EQ(20 * 10, header.Count(clrFace));
    EXPECT_EQ(20 * 10, rowHeader.Count(clrFace));
    EXPECT_EQ(20 * 10, all.Count(clrFace));

    DibCanvas rowBorder(40, 20, kRowsWhite);
    EXPECT_TRUE(pLook->OnDrawGridRowHeaderItemBorder(NULL, &rowBorder.cdc(), CRect(2, 2, 38, 18), FALSE));
    EXPECT_EQ("HEADER 2 1", FakeThemePartAt(rowBorder, 20, 10));
    DibCanvas allBorder(40, 20, kRowsWhite), headerBorder(40, 20, kRowsWhite);
    EXPECT_EQ(pLook->OnDrawGridHeaderItemBorder(NULL, &headerBorder.cdc(), CRect(2, 2, 38, 18), TRUE),
              pLook->OnDrawGridSelectAllAreaBorder(NULL, &allBorder.cdc(), CRect(2, 2, 38, 18), TRUE));
    EXPECT_TRUE(allBorder.SameColors(headerBorder));
    EXPECT_EQ("HEADER 1 1", FakeThemePartAt(allBorder, 20, 10));

    fake.SetClassOpen(L"HEADER", false);
    auto pClosed = MakeLook();
    DibCanvas own(20, 10, kRowsWhite), base(20, 10, kRowsWhite);
    pClosed->OnFillGridHeaderBackground(NULL, &own.cdc(), CRect(0, 0, 20, 10));
    pClosed->CQelPVisualManager::OnFillGridHeaderBackground(NULL, &base.cdc(), CRect(0, 0, 20, 10));
    EXPECT_TRUE(own.SameColors(base));
    DibCanvas ownRow(40, 20, kRowsWhite), baseRow(40, 20, kRowsWhite);
    EXPECT_EQ(
        pClosed->CQelPVisualManager::OnDrawGridRowHeaderItemBorder(NULL, &baseRow.cdc(), CRect(2, 2, 38, 18), FALSE),
        pClosed->OnDrawGridRowHeaderItemBorder(NULL, &ownRow.cdc(), CRect(2, 2, 38, 18), FALSE));
    EXPECT_TRUE(ownRow.SameColors(baseRow));
}
