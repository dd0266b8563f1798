#include <algorithm>
#include <cmath>

#include "CQelPDrawManager.h"
#include "CQelPZoomKernel.h"

namespace {
double Sinc(double t) {
    if (t == 0) return 1;
    t *= QelPi;
    return std::sin(t) / t;
}

// Mitchell-Netravali cubic with B = C = 1/3.
double Mitchell(double x) {
    const double B = 1.0 / 3.0, C = 1.0 / 3.0;
    double a = std::fabs(x), x2 = x * x, a3 = a * a * a;
    if (a < 1) return ((12 - 9 * B - 6 * C) * a3 + (-18 + 12 * B + 6 * C) * x2 + (6 - 2 * B)) / 6;
    if (a < 2) return ((-B - 6 * C) * a3 + (6 * B + 30 * C) * x2 + (-12 * B - 48 * C) * a + (8 * B + 24 * C)) / 6;
    return 0;
}
}  // namespace

double CQelPZoomKernel::FilterRadius(int nFilter) {
    static const double radius[FilterCount] = {0.5, 1.0, 1.0, 1.5, 2.0, 3.0, 2.0};
    return nFilter >= 0 && nFilter < FilterCount ? radius[nFilter] : 0.5;
}

double CQelPZoomKernel::Filter(int nFilter, double x) {
    double a = std::fabs(x);
    switch (nFilter) {
    case FilterBox: return (x > -0.5 && x <= 0.5) ? 1 : 0;
    case FilterTriangle: return a < 1 ? 1 - a : 0;
    case FilterHermite: return a < 1 ? (2 * a - 3) * x * x + 1 : 0;
    case FilterBell:
        if (a < 0.5) return 0.75 - x * x;
        if (a < 1.5) return 0.5 * (a - 1.5) * (a - 1.5);
        return 0;
    case FilterBSpline:
        if (a < 1) return 0.5 * a * a * a - x * x + 2.0 / 3.0;
        if (a < 2) return (2 - a) * (2 - a) * (2 - a) / 6;
        return 0;
    case FilterLanczos3: return a < 3 ? Sinc(x) * Sinc(x / 3) : 0;
    case FilterMitchell: return Mitchell(x);
    default: return (x > -0.5 && x <= 0.5) ? 1 : 0;
    }
}

void CQelPZoomKernel::Create(int nSrcLength, int nDstLength, int nSrcOffset, int nSrcCount, int nFilter) {
    Free();
    if (nSrcLength <= 0 || nDstLength <= 0 || nSrcCount <= 0) return;
    double scale = (double)nDstLength / nSrcLength;
    double R = FilterRadius(nFilter);
    if (scale < 1) R /= scale;
    double squeeze = std::min(scale, 1.0);
    m_entries.resize(nDstLength);
    for (int i = 0; i < nDstLength; ++i) {
        Entry& e = m_entries[i];
        double centre = (i + 0.5) / scale - 0.5;
        int left = (int)std::floor(centre - R), right = (int)std::ceil(centre + R);
        double sum = 0;
        bool seen = false, reflected = false;
        for (int j = left; j <= right; ++j) {
            double w = Filter(nFilter, (centre - j) * squeeze);
            if (w == 0) {
                if (seen) break;
                continue;
            }
            seen = true;
            int k = nSrcOffset + j;
            if (k < 0) {
                k = -(k % nSrcCount);
                reflected = true;
            } else if (k >= nSrcCount) {
                k = nSrcCount - (k % nSrcCount) - 1;
                reflected = true;
            }
            bool merged = false;
            if (reflected) {
                for (Contribution& c : e.contributions)
                    if (c.nIndex == k) {
                        c.dblWeight += w;
                        merged = true;
                        break;
                    }
            }
            if (!merged) e.contributions.push_back(Contribution{k, w});
            sum += w;
        }
        if (sum != 0)
            for (Contribution& c : e.contributions) c.dblWeight /= sum;
    }
}
