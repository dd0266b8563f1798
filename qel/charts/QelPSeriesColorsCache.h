// QelPSeriesColorsCache: the colour sets of a theme by series index. The
// leading entries are copies of the theme's predefined sets; a series past
// them gets, on first use, a darker copy of one of them, stored at its index
// (indexes skipped meanwhile stay empty). The cache owns its sets.
#pragma once
#include <afxtempl.h>

#include "QelPSeriesColors.h"

struct QelPSeriesColorsCache {
    QelPSeriesColorsCache() : predefinedCount(0), step(0.2) {}
    ~QelPSeriesColorsCache() { Clear(); }
    QelPSeriesColorsCache(const QelPSeriesColorsCache&) = delete;
    QelPSeriesColorsCache& operator=(const QelPSeriesColorsCache&) = delete;

    // Frees every set; nothing predefined.
    void Clear();
    // Copies of the leading non-empty sets (outline defaulting to the fill,
    // the 3-D fills derived) with the step of the darker variants.
    void Rebuild(const QelPSeriesColors* pSets, int nSets, double dblStep);
    // The set of the series index with its plain fills of the gradient type,
    // made when needed; NULL when nothing is predefined.
    QelPSeriesColors* GetSet(int nIndex, int nGradientType);
    // Every cached set's fills 0, 2, 3, 4 and 5 at the opacity.
    void SetOpacity(double dblOpacity);

    int GetSize() const { return static_cast<int>(sets.GetSize()); }
    QelPSeriesColors* GetAt(int nIndex) const { return nIndex >= 0 && nIndex < sets.GetSize() ? sets[nIndex] : NULL; }

    CTypedPtrArray<CPtrArray, QelPSeriesColors*> sets;  // owned, by series index
    int predefinedCount;                                // leading copies of the theme's sets
    double step;                                        // darkening per round past the predefined sets

private:
    QelPSeriesColors* MakeVariant(int nIndex, int nGradientType);
};
