// The contributions of source pixels to each destination pixel along one axis,
// for resampling an image with one of seven filters (box, triangle, Hermite,
// bell, cubic B-spline, Lanczos 3, Mitchell-Netravali).
#pragma once
#include <vector>

class CQelPZoomKernel {
public:
    struct Contribution {
        int nIndex;  // source pixel
        double dblWeight;
    };
    struct Entry {
        std::vector<Contribution> contributions;
    };

    enum {
        FilterBox,
        FilterTriangle,
        FilterHermite,
        FilterBell,
        FilterBSpline,
        FilterLanczos3,
        FilterMitchell,
        FilterCount
    };

    CQelPZoomKernel() {}
    virtual ~CQelPZoomKernel() { Free(); }

    // Fills one entry per destination pixel; nothing for a length of 0 or less.
    // Source indexes outside 0 .. nSrcCount - 1 are reflected at the edges.
    void Create(int nSrcLength, int nDstLength, int nSrcOffset, int nSrcCount, int nFilter);
    void Free() { m_entries.clear(); }

    unsigned Count() const { return (unsigned)m_entries.size(); }
    const Entry& operator[](unsigned i) const { return m_entries[i]; }

    // The filter's value at distance x (in source pixels) and its radius.
    static double Filter(int nFilter, double x);
    static double FilterRadius(int nFilter);

private:
    std::vector<Entry> m_entries;
};
