// The tools' cells of a toolbox page while a pixel offset is in force (the
// pane above it scrolls): the offset replaces the row scroll, and a tool
// shows as long as its cell's bottom is in the page; and the height an icon
// page asks for, which holds every row of tools the layout makes at the
// page's width.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "ToolBoxFixture.h"

using namespace toolboxtest;

namespace {

void ResizeToolPage(CQelPToolBoxPage* pPage, int nWidth, int nHeight) {
    pPage->SetWindowPos(NULL, 0, 0, nWidth, nHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

TEST_F(ToolBoxFixture, UnderAPixelOffsetAToolShowsWhileItsBottomIsInThePage) {
    CStringArray tools;
    NumberedLabels(6, tools);
    CQelPToolBoxPage* pPage = AddPage(L"Offset", tools, QelToolBoxModeList, CSize(16, 20));
    ASSERT_NE(nullptr, pPage);
    const int S = Unit();
    const int R = pPage->GetRowHeight();
    CRect rectClient;
    pPage->GetClientRect(rectClient);
    ResizeToolPage(pPage, rectClient.Width(), S + 3 * R);
    pPage->GetClientRect(rectClient);
    // One row scrolled out by the toolbox: the offset then takes its place.
    toolbox.ScrollActivePage(TRUE);
    ASSERT_EQ(1, pPage->GetScrollRows());

    struct Case {
        int nOffset;
        int nFirstShown;  // the first tool with a cell
        int nFirstTop;    // its cell's top
    } cases[] = {
        {S + R + 1, 1, -1},      // tool 0 ends 1 pixel above the page
        {S + R, 0, -R},          // tool 0 ends at the page's top
        {S + R / 2, 0, -R / 2},  // tool 0 half out
        {S + 2 * R + 3, 2, -3},  // two rows and 3 pixels
    };
    for (const Case& c : cases) {
        pPage->SetPixelOffset(c.nOffset);
        for (int i = 0; i < c.nFirstShown; i++)
            EXPECT_TRUE(pPage->GetButton(i)->m_Rect.IsRectEmpty()) << "offset " << c.nOffset << ", tool " << i;
        EXPECT_EQ(CRect(0, c.nFirstTop, rectClient.right, c.nFirstTop + R), pPage->GetButton(c.nFirstShown)->m_Rect)
            << "offset " << c.nOffset;
    }
    // Back without an offset, the row scroll counts again.
    pPage->SetPixelOffset(0);
    EXPECT_TRUE(pPage->GetButton(0)->m_Rect.IsRectEmpty());
    EXPECT_EQ(S, pPage->GetButton(1)->m_Rect.top);
}

// The height counts the tools per row in the area the layout places them in
// (the width less S at both sides), at least one a row.
TEST_F(ToolBoxExFixture, AnIconPageAsHighAsItAsksShowsEveryTool) {
    CStringArray tools;
    NumberedLabels(7, tools);
    CQelPToolBoxPage* pPage = AddPage(L"Icons", tools, QelToolBoxModeIcon, CSize(16, 16));
    ASSERT_NE(nullptr, pPage);
    const int S = Unit();
    const int C = 16 + 3 * S;
    const int R = 16 + 3 * S;
    struct Case {
        int nWidth;
        int nRows;
    } cases[] = {
        {C - 2, 7},          // narrower than a cell: one tool a row
        {2 * C + 2, 7},      // two cells wide, but one fits between the margins
        {2 * C + 2 * S, 4},  // two a row
        {3 * C + 2 * S + 5, 3},
        {7 * C + 2 * S, 1},
    };
    for (const Case& c : cases) {
        ResizeToolPage(pPage, c.nWidth, 40);
        const int nHeight = pPage->GetRequiredHeight();
        EXPECT_EQ(R * c.nRows + 2 * S, nHeight) << "width " << c.nWidth;
        ResizeToolPage(pPage, c.nWidth, nHeight);
        for (int i = 0; i < 7; i++) {
            const CRect rect = pPage->GetButton(i)->m_Rect;
            EXPECT_FALSE(rect.IsRectEmpty()) << "width " << c.nWidth << ", tool " << i;
            EXPECT_LE(rect.bottom, nHeight) << "width " << c.nWidth << ", tool " << i;
        }
    }
}
