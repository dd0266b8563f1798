// CQelPMatrix: a small matrix of doubles of any size, one allocated row per
// row; the 3-D cube's side table and the trend formulas' least-squares
// systems use it. Empty (0 x 0, no rows) after construction.
#pragma once
#include <afx.h>

class CQelPMatrix {
public:
    CQelPMatrix() : m_nRows(0), m_nColumns(0), m_ppRows(NULL) {}
    CQelPMatrix(const CQelPMatrix&) = delete;
    CQelPMatrix& operator=(const CQelPMatrix&) = delete;
    virtual ~CQelPMatrix() { FreeRows(); }

    // Nothing when either count is 0 or less; otherwise new rows x columns
    // elements, not initialised.
    void SetSize(int nRows, int nColumns);
    // Every element; nothing without rows.
    void Fill(double dblValue);
    // Frees the rows; the counts stay.
    void FreeRows();

    int GetRows() const { return m_nRows; }
    int GetColumns() const { return m_nColumns; }
    BOOL HasRows() const { return m_ppRows != NULL; }
    double* operator[](int nRow) { return m_ppRows[nRow]; }
    const double* operator[](int nRow) const { return m_ppRows[nRow]; }

private:
    int m_nRows;
    int m_nColumns;
    double** m_ppRows;
};
