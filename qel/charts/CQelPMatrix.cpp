#include "CQelPMatrix.h"

void CQelPMatrix::SetSize(int nRows, int nColumns) {
    if (nRows <= 0 || nColumns <= 0) return;
    FreeRows();
    m_nRows = nRows;
    m_nColumns = nColumns;
    m_ppRows = new double*[nRows];
    for (int i = 0; i < nRows; ++i) m_ppRows[i] = new double[nColumns];
}

void CQelPMatrix::Fill(double dblValue) {
    if (m_ppRows == NULL) return;
    for (int i = 0; i < m_nRows; ++i)
        for (int j = 0; j < m_nColumns; ++j) m_ppRows[i][j] = dblValue;
}

void CQelPMatrix::FreeRows() {
    if (m_ppRows == NULL) return;
    for (int i = 0; i < m_nRows; ++i) delete[] m_ppRows[i];
    delete[] m_ppRows;
    m_ppRows = NULL;
}
