// The header tests' fixture: a grid of three columns of 100 pixels and three
// rows in a recording owner, with the input seams in place, the owner's
// notices cleared, and header presses and drags driven through the grid's
// own mouse handlers.
#pragma once
#include <gtest/gtest.h>
#include <vector>

#include "GridTestOwner.h"
#include "HeldKeys.h"
#include "MessagePump.h"

class GridHeaderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.CreateIn(owner.Wnd()));
        grid.AddColumns(3, 100);
        grid.AddRows(3);
        grid.AdjustLayout();
        FlushEvents();
        owner.Clear();
    }
    CPoint HeaderCenter(int nColumn) {
        CRect rect;
        grid.GetColumnsInfo().GetColumnRect(nColumn, rect);
        return rect.CenterPoint();
    }
    std::vector<int> Order() {
        int order[8] = {};
        const int n = grid.GetColumnOrderArray(order, 8);
        return std::vector<int>(order, order + n);
    }
    // Press at one point, move through the others, release at the last.
    void Drag(std::vector<CPoint> points) {
        HeldKeys button({VK_LBUTTON});
        grid.LButtonDown(points.front());
        for (size_t i = 1; i < points.size(); i++) grid.MouseMove(points[i]);
        grid.LButtonUp(points.back());
    }
    GridInputSeams seams;
    GridOwner owner;
    TestGrid grid;
};
