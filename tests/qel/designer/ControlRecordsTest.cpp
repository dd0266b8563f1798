// Designer records of hosted controls and charts: the grid's colour groups
// and scroll-bar block, header flags, entity-coded edit texts, the chart's
// three numbers, and every field changed read back equal.
#include <windows.h>

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

#include "CQelPTagManager.h"
#include "CQelPVisualInfo.h"
#include "RecordTestSupport.h"

using namespace recordtest;

namespace {

typedef CQelPVisualInfo VI;

}  // namespace

TEST(ControlRecords, GridScrollBarColoursLeaveTheGridColoursAlone) {
    auto grid = Read<VI::XElementControlGrid>(
        L"<ELEMENT_NAME>ControlGrid</ELEMENT_NAME>"
        L"<SCROLLBARS><STYLE>3</STYLE><COLORS><BORDER_COLOR>1, 2, 3</BORDER_COLOR>"
        L"<HIGHLIGHT_EFFECT>TRUE</HIGHLIGHT_EFFECT></COLORS></SCROLLBARS>"
        L"<COLORS><TEXT_COLOR>7, 8, 9</TEXT_COLOR><COLORS_SEL_INACTIVE><BACKGROUND_COLOR>4, 5, 6</BACKGROUND_COLOR>"
        L"<GRADIENT_ANGLE>45</GRADIENT_ANGLE></COLORS_SEL_INACTIVE></COLORS>");
    ASSERT_TRUE(grid);
    const QelP_GRID_COLOR_DATA& c = grid->m_ColorData;
    EXPECT_EQ(QelNoColor, c.m_clrBorder);
    EXPECT_EQ(RGB(7, 8, 9), c.m_clrText);
    EXPECT_EQ(QelNoColor, c.m_clrBackground);
    EXPECT_EQ(RGB(4, 5, 6), c.m_SelInactiveColors.m_clrBackground);
    EXPECT_EQ(45, c.m_SelInactiveColors.m_nGradientAngle);
    EXPECT_EQ(QelNoColor, c.m_SelInactiveColors.m_clrText);
    EXPECT_EQ(RGB(1, 2, 3), c.m_ScrollBarColors.m_clrFaceBorder);
    EXPECT_TRUE(c.m_ScrollBarColors.m_bHotButton);

    // The scroll-bar style is not kept: written back without one.
    const CString str = Text(*grid);
    EXPECT_EQ(-1, str.Find(L"<STYLE>"));
    EXPECT_NE(-1, str.Find(L"<SCROLLBARS>\r\n\t<COLORS>\r\n\t\t<BORDER_COLOR>1, 2, 3</BORDER_COLOR>"));
}

TEST(ControlRecords, DefaultGridWritesNoColoursAndHeaderOnlyWhenChanged) {
    VI::XElementControlGrid grid;
    EXPECT_EQ(L"<ELEMENT_NAME>ControlGrid</ELEMENT_NAME>", Text(grid));

    struct Case {
        const wchar_t* text;
        DWORD flags;
        const wchar_t* written;
    } cases[] = {
        {L"<FLAGS>4294967295</FLAGS>", 0xFFFFFFFF, nullptr},
        {L"<FLAGS>0</FLAGS>", 0, L"<HEADER>\r\n\t<FLAGS>0</FLAGS>\r\n</HEADER>"},
        {L"<DRAG_ITEMS>FALSE</DRAG_ITEMS>", 0xFFFFFFFF, L"<HEADER>\r\n\t<DRAG_ITEMS>FALSE</DRAG_ITEMS>\r\n</HEADER>"},
    };
    for (const Case& k : cases) {
        auto g = Read<VI::XElementControlGrid>(CString(L"<ELEMENT_NAME>ControlGrid</ELEMENT_NAME><HEADER>") + k.text +
                                               L"</HEADER>");
        ASSERT_TRUE(g);
        EXPECT_EQ(k.flags, g->m_Header.m_dwFlags) << k.text;
        const CString str = Text(*g);
        if (k.written == nullptr)
            EXPECT_EQ(-1, str.Find(L"HEADER")) << k.text;
        else
            EXPECT_NE(-1, str.Find(k.written)) << k.text;
    }
}

TEST(ControlRecords, EditTextEntitiesAndChartNumbers) {
    auto edit = Read<VI::XElementControlEdit>(
        L"<ELEMENT_NAME>ControlEdit</ELEMENT_NAME><TEXT_VALUE>a &amp; b</TEXT_VALUE>"
        L"<COLORS><PROMPT_COLOR>1, 1, 1</PROMPT_COLOR></COLORS><RTC_CONTROL_NAME>CMyEdit</RTC_CONTROL_NAME>");
    ASSERT_TRUE(edit);
    EXPECT_EQ(L"a & b", edit->m_strText);
    EXPECT_EQ(RGB(1, 1, 1), edit->m_clrPrompt);
    EXPECT_EQ(QelNoColor, edit->m_clrText);
    EXPECT_EQ(L"CMyEdit", edit->m_strRTCName);
    const CString str = Text(*edit);
    EXPECT_NE(-1, str.Find(L"<TEXT_VALUE>a &amp; b</TEXT_VALUE>"));
    EXPECT_NE(-1, str.Find(L"<COLORS>\r\n\t<PROMPT_COLOR>1, 1, 1</PROMPT_COLOR>\r\n</COLORS>"));

    auto chart = Read<VI::XElementChart>(L"<ELEMENT_NAME>Chart</ELEMENT_NAME><TYPE>3</TYPE>");
    ASSERT_TRUE(chart);
    EXPECT_EQ(1, chart->m_nCategory);
    EXPECT_EQ(3, chart->m_nType);
    EXPECT_EQ(0, chart->m_nTheme);
    EXPECT_EQ(L"<ELEMENT_NAME>Chart</ELEMENT_NAME>\r\n<TYPE>3</TYPE>", Text(*chart));
}

TEST(ControlRecords, EveryFieldChangedReadsBackEqual) {
    VI::XElementControlHost host;
    host.m_ID.m_Value = 4;
    host.m_TextFormat = CQelPTextFormat(L"Liberation Sans", 12.0f, 700);
    host.m_strRTCName = L"CMyWnd";
    host.m_clrBackground = RGB(1, 0, 0);
    host.m_clrText = RGB(2, 0, 0);
    host.m_clrBorder = RGB(3, 0, 0);
    host.m_clrHighlighted = RGB(4, 0, 0);
    host.m_clrTextHighlighted = RGB(5, 0, 0);
    auto h = Read<VI::XElementControlHost>(Text(host));
    ASSERT_TRUE(h);
    EXPECT_EQ(Text(host), Text(*h));
    EXPECT_EQ(RGB(3, 0, 0), h->m_clrBorder);
    EXPECT_EQ(RGB(5, 0, 0), h->m_clrTextHighlighted);

    VI::XElementControlEdit edit;
    edit.m_clrBackground = RGB(0, 1, 0);
    edit.m_clrText = RGB(0, 2, 0);
    edit.m_clrPrompt = RGB(0, 3, 0);
    edit.m_clrBorder = RGB(0, 4, 0);
    edit.m_clrBorderFocused = RGB(0, 5, 0);
    edit.m_strText = L"<&>";
    auto e = Read<VI::XElementControlEdit>(Text(edit));
    ASSERT_TRUE(e);
    EXPECT_EQ(Text(edit), Text(*e));
    EXPECT_EQ(RGB(0, 5, 0), e->m_clrBorderFocused);

    VI::XElementControlGrid grid;
    QelP_GRID_COLOR_DATA& c = grid.m_ColorData;
    c.m_clrBackground = RGB(1, 1, 1);
    c.m_clrText = RGB(2, 2, 2);
    c.m_clrHeader = RGB(3, 3, 3);
    c.m_clrHorzLine = RGB(4, 4, 4);
    c.m_clrVertLine = RGB(5, 5, 5);
    c.m_clrPreviewText = RGB(6, 6, 6);
    c.m_clrBorder = RGB(7, 7, 7);
    QelP_GRID_COLOR_DATA::ColorData* groups[] = {
        &c.m_EvenColors, &c.m_OddColors,         &c.m_GroupColors,  &c.m_GroupSelColors,  &c.m_GroupSelInactiveColors,
        &c.m_SelColors,  &c.m_SelInactiveColors, &c.m_HeaderColors, &c.m_HeaderSelColors, &c.m_LeftOffsetColors};
    int n = 10;
    for (QelP_GRID_COLOR_DATA::ColorData* g : groups) {
        g->m_clrBackground = RGB(n, 0, 1);
        g->m_clrText = RGB(n, 0, 2);
        g->m_clrGradient = RGB(n, 0, 3);
        g->m_nGradientAngle = n;
        g->m_clrBorder = RGB(n, 0, 4);
        n++;
    }
    CQelPScrollBarColorTheme& s = c.m_ScrollBarColors;
    s.m_clrFace = RGB(0, 0, 1);
    s.m_clrFacePressed = RGB(0, 0, 2);
    s.m_clrFaceBorder = RGB(0, 0, 3);
    s.m_clrButton = RGB(0, 0, 4);
    s.m_clrButtonPressed = RGB(0, 0, 5);
    s.m_clrButtonBorder = RGB(0, 0, 6);
    s.m_clrButtonBorderPressed = RGB(0, 0, 7);
    s.m_bHotButton = TRUE;
    s.m_bGradient = TRUE;
    grid.m_Header.m_bEnable = FALSE;
    grid.m_Header.m_bSelectAllMarker = FALSE;
    grid.m_Header.m_bDragItems = FALSE;
    grid.m_Header.m_dwFlags = 5;
    auto g = Read<VI::XElementControlGrid>(Text(grid));
    ASSERT_TRUE(g);
    EXPECT_EQ(Text(grid), Text(*g));
    EXPECT_EQ(0, memcmp(&c, &g->m_ColorData, sizeof(c)));
    EXPECT_EQ(5u, g->m_Header.m_dwFlags);

    VI::XElementChart chart;
    chart.m_nCategory = 4;
    chart.m_nType = 7;
    chart.m_nTheme = 2;
    chart.m_Rect = CRect(0, 0, 10, 10);
    auto ch = Read<VI::XElementChart>(Text(chart));
    ASSERT_TRUE(ch);
    EXPECT_EQ(4, ch->m_nCategory);
    EXPECT_EQ(7, ch->m_nType);
    EXPECT_EQ(2, ch->m_nTheme);
    EXPECT_EQ(Text(chart), Text(*ch));
}
