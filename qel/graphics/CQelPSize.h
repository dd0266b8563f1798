// CQelPSize: a device-independent size of two doubles.
#pragma once

class CQelPSize {
public:
    CQelPSize() : width(0.0), height(0.0) {}
    CQelPSize(double cx, double cy) : width(cx), height(cy) {}

    bool IsEmpty() const { return width == 0.0 && height == 0.0; }
    bool operator==(const CQelPSize& o) const { return width == o.width && height == o.height; }
    bool operator!=(const CQelPSize& o) const { return !(*this == o); }

    double width;   // width, device-independent pixels
    double height;  // height, device-independent pixels
};
