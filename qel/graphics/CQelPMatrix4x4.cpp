// CQelPMatrix4x4: determinants, inversion, product and point transform.
#include <windows.h>

#include <cmath>
#include <cstring>
#include <utility>

#include "CQelPMatrix4x4.h"

CQelPMatrix4x4::CQelPMatrix4x4() {
    for (int i = 0; i < 16; i++) m[i] = i % 5 == 0 ? 1.0 : 0.0;
}

CQelPMatrix4x4::CQelPMatrix4x4(const double* pValues) { memcpy(m, pValues, sizeof(m)); }

namespace {

double Det3(double a, double b, double c, double d, double e, double f, double g, double h, double i) {
    return a * e * i + b * f * g + c * d * h - c * e * g - b * d * i - a * f * h;
}

}  // namespace

// The 4 x 4 form eliminates with row exchanges (largest pivot first), so a
// regular matrix with a zero on the diagonal gets its true determinant.
double CQelPMatrix4x4::Determinant(int n) const {
    switch (n) {
    case 1: return m[0];
    case 2: return m[0] * m[5] - m[4] * m[1];
    case 3: return Det3(m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]);
    case 4: break;
    default: return 0.0;
    }
    double a[4][4];
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 4; c++) a[r][c] = m[r * 4 + c];
    double det = 1.0;
    for (int k = 0; k < 4; k++) {
        int nPivot = k;
        for (int r = k + 1; r < 4; r++) {
            if (std::fabs(a[r][k]) > std::fabs(a[nPivot][k])) nPivot = r;
        }
        if (a[nPivot][k] == 0.0) return 0.0;
        if (nPivot != k) {
            for (int c = 0; c < 4; c++) std::swap(a[k][c], a[nPivot][c]);
            det = -det;
        }
        det *= a[k][k];
        for (int r = k + 1; r < 4; r++) {
            const double f = a[r][k] / a[k][k];
            for (int c = k; c < 4; c++) a[r][c] -= f * a[k][c];
        }
    }
    return det;
}

void CQelPMatrix4x4::Invert() {
    const double det = Determinant(4);
    if (det == 0.0) return;
    double inv[16];
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c < 4; c++) {
            // Minor without row r and column c.
            double v[9];
            int k = 0;
            for (int rr = 0; rr < 4; rr++) {
                if (rr == r) continue;
                for (int cc = 0; cc < 4; cc++) {
                    if (cc != c) v[k++] = m[rr * 4 + cc];
                }
            }
            const double cof =
                ((r + c) % 2 == 0 ? 1.0 : -1.0) * Det3(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
            inv[c * 4 + r] = cof / det;  // adjugate: transposed cofactors
        }
    }
    memcpy(m, inv, sizeof(m));
}

void CQelPMatrix4x4::Multiply(CQelPMatrix4x4& out, const CQelPMatrix4x4& a, const CQelPMatrix4x4& b) {
    double r[16];
    for (int row = 0; row < 4; row++) {
        for (int col = 0; col < 4; col++) {
            double s = 0.0;
            for (int k = 0; k < 4; k++) s += a.m[row * 4 + k] * b.m[k * 4 + col];
            r[row * 4 + col] = s;
        }
    }
    memcpy(out.m, r, sizeof(r));
}

void CQelPMatrix4x4::TransformPoint(const CQelPPoint& p, CQelPPoint& out) const {
    const double w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    const double x = (m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]) / w;
    const double y = (m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]) / w;
    const double z = (m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]) / w;
    out = CQelPPoint(x, y, z);
}
