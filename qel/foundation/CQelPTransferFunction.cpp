#include <algorithm>
#include <cmath>

#include "CQelPTransferFunction.h"

void CQelPTransferFunction::SetInput(double dblMin, double dblMax, double dblStep) {
    m_dblInMin = dblMin;
    m_dblInMax = dblMax;
    m_dblStep = dblStep;
    m_points.clear();
}

void CQelPTransferFunction::AddPoint(double x, double y) {
    auto it = std::lower_bound(m_points.begin(), m_points.end(), x, [](const XPoint& p, double v) { return p.x < v; });
    if (it != m_points.end() && it->x == x)
        it->y = y;
    else
        m_points.insert(it, XPoint{x, y});
}

// The sample index of input x.
int CQelPTransferFunction::Position(double x) const { return (int)std::fabs((x - m_dblInMin) / m_dblStep); }

void CQelPTransferFunction::Calculate(std::vector<double>& output) const {
    output.clear();
    if (m_points.empty() || m_dblStep == 0) return;
    int N = (int)std::fabs((m_dblInMax - m_dblInMin) / m_dblStep);
    if (N == 0) return;
    output.assign(N + 1, 0.0);
    auto store = [&](int i, double v) {
        if (i >= 0 && i <= N) output[i] = v;
    };
    // The flat ends are held within the output range too, so that no sample
    // leaves it (a palette entry would wrap otherwise).
    auto clamp = [this](double v) { return std::min(m_dblOutMax, std::max(m_dblOutMin, v)); };
    const XPoint& first = m_points.front();
    const XPoint& last = m_points.back();
    if (m_dblInMin < first.x)
        for (int i = 0, e = std::min(Position(first.x), N); i <= e; ++i) store(i, clamp(first.y));
    if (last.x < m_dblInMax)
        for (int i = Position(last.x); i <= N; ++i) store(i, clamp(last.y));
    // Segments from the last pair to the first; a segment of two samples is
    // stored as well, so that neighbouring points one step apart keep their
    // values.
    for (size_t p = m_points.size() - 1; p > 0; --p) {
        const XPoint& a = m_points[p - 1];
        const XPoint& b = m_points[p];
        int A = Position(a.x), B = Position(b.x);
        if (B <= A) {
            store(A, clamp(a.y));
            continue;
        }
        double step = (b.y - a.y) / (B - A);
        double v = a.y;
        for (int i = A; i <= B; ++i, v += step) store(i, clamp(v));
    }
}
