// CQelPChartStockData: one open-high-low-close record of a stock series in
// optimized mode. A record whose four prices are all 0 is empty; its X value
// still counts.
//
// Layout (48 bytes, the same on 32- and 64-bit builds):
//   offset  0  open    offset  8  high    offset 16  low
//   offset 24  close   offset 32  X       offset 40  spare (0 when built from points)
#pragma once
#include <afx.h>

struct CQelPChartStockData {
    CQelPChartStockData() : open(0.0), high(0.0), low(0.0), close(0.0), x(0.0), spare(0.0) {}
    CQelPChartStockData(double dblOpen, double dblHigh, double dblLow, double dblClose, double dblX)
        : open(dblOpen), high(dblHigh), low(dblLow), close(dblClose), x(dblX), spare(0.0) {}

    BOOL IsEmpty() const { return open == 0.0 && high == 0.0 && low == 0.0 && close == 0.0; }
    // The price of a value kind (1 open, 2 high, 3 low, 4 close; else 0).
    double GetValue(int nKind) const {
        switch (nKind) {
        case 1: return open;
        case 2: return high;
        case 3: return low;
        case 4: return close;
        default: return 0.0;
        }
    }

    double open;
    double high;
    double low;
    double close;
    double x;
    double spare;
};
static_assert(sizeof(CQelPChartStockData) == 48, "a stock record is 48 bytes");
