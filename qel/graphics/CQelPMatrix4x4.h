// CQelPMatrix4x4: a 4 x 4 projective matrix of the 3-D charts, 16 doubles in
// row-major order m0 .. m15. A point is the row vector (x, y, z, 1) multiplied
// by the matrix; matrices compose left to right.
#pragma once
#include <afx.h>

#include "CQelPPoint.h"

class CQelPMatrix4x4 {
public:
    CQelPMatrix4x4();  // identity
    explicit CQelPMatrix4x4(const double* pValues);

    double& operator[](int i) { return m[i]; }
    double operator[](int i) const { return m[i]; }
    double& At(int row, int col) { return m[row * 4 + col]; }
    double At(int row, int col) const { return m[row * 4 + col]; }

    // Determinant of the leading n x n block (n = 1 .. 4; 0 otherwise).
    double Determinant(int n) const;
    // Replaced by its inverse; nothing for a singular matrix.
    void Invert();
    // out = a x b.
    static void Multiply(CQelPMatrix4x4& out, const CQelPMatrix4x4& a, const CQelPMatrix4x4& b);
    void TransformPoint(const CQelPPoint& ptIn, CQelPPoint& ptOut) const;

    double m[16];
};
