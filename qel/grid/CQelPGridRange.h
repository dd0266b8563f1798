// CQelPGridRange: a rectangle of grid items, by column indexes and row ids.
// A range may hold its columns in either order: whether an item lies inside
// is decided on the columns' display positions by the selection.
#pragma once
#include <windows.h>

struct CQelPGridRange {
    int m_nLeft;    // one column of the range (column index)
    int m_nTop;     // first row id
    int m_nRight;   // the other column
    int m_nBottom;  // last row id

    CQelPGridRange() : m_nLeft(-1), m_nTop(-1), m_nRight(-1), m_nBottom(-1) {}
    CQelPGridRange(int nLeft, int nTop, int nRight, int nBottom)
        : m_nLeft(nLeft), m_nTop(nTop), m_nRight(nRight), m_nBottom(nBottom) {}

    void Set(int nLeft, int nTop, int nRight, int nBottom) {
        m_nLeft = nLeft;
        m_nTop = nTop;
        m_nRight = nRight;
        m_nBottom = nBottom;
    }
    // All four values name something (0 or more).
    BOOL IsValid() const { return m_nLeft >= 0 && m_nTop >= 0 && m_nRight >= 0 && m_nBottom >= 0; }
    // The rows from top to bottom hold the row id (either order of the two).
    BOOL HoldsRow(int nRow) const {
        return (m_nTop <= nRow && nRow <= m_nBottom) || (m_nBottom <= nRow && nRow <= m_nTop);
    }

    bool operator==(const CQelPGridRange& other) const {
        return m_nLeft == other.m_nLeft && m_nTop == other.m_nTop && m_nRight == other.m_nRight &&
               m_nBottom == other.m_nBottom;
    }
    bool operator!=(const CQelPGridRange& other) const { return !(*this == other); }
};

static_assert(sizeof(CQelPGridRange) == 16, "four signed 32-bit values");
