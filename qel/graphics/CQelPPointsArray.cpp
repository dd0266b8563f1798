// CQelPPointsArray: bounds and scaling.
#include <windows.h>

#include <algorithm>

#include "CQelPPointsArray.h"

CQelPRect CQelPPointsArray::GetBoundsRect() const {
    if (!rectBounds.IsRectNull()) return rectBounds;
    const INT_PTR n = GetSize();
    if (n == 0) return CQelPRect();
    const CQelPPoint& p0 = GetData()[0];
    CQelPRect rect(p0.x, p0.y, p0.x, p0.y);
    for (INT_PTR i = 1; i < n; i++) {
        const CQelPPoint& p = GetData()[i];
        rect.left = std::min(rect.left, p.x);
        rect.right = std::max(rect.right, p.x);
        rect.top = std::min(rect.top, p.y);
        rect.bottom = std::max(rect.bottom, p.y);
    }
    return rect;
}

void CQelPPointsArray::Scale(const CQelPPoint& ptCenter, double sx, double sy, double sz) {
    for (INT_PTR i = 0; i < GetSize(); i++) {
        CQelPPoint& p = ElementAt(i);
        p.x = ptCenter.x + (p.x - ptCenter.x) * sx;
        p.y = ptCenter.y + (p.y - ptCenter.y) * sy;
        p.z = ptCenter.z + (p.z - ptCenter.z) * sz;
    }
}
