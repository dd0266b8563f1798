#include "QelPSeriesColorsCache.h"

namespace {
// The fills a series gives its own gradient type and the theme its opacity.
const int kCacheFillRoles[] = {QelPSeriesColors::SeriesFill, QelPSeriesColors::TopFill, QelPSeriesColors::SideFill,
                               QelPSeriesColors::DarkestFill, QelPSeriesColors::AlternateFill};
// The brushes a darker variant darkens after its fills are derived.
const int kCacheVariantDarkened[] = {QelPSeriesColors::SeriesOutline, QelPSeriesColors::AlternateFill,
                                     QelPSeriesColors::AlternateOutline, QelPSeriesColors::MarkerFill,
                                     QelPSeriesColors::MarkerOutline};

void SetCacheFillGradient(CQelPBrush& brush, int nGradientType) {
    brush.SetColors(brush.GetColor(), brush.GetGradientColor(), nGradientType, brush.GetOpacity());
}

void DefaultCacheOutlineToFill(QelPSeriesColors& set) {
    if (set.brushes[QelPSeriesColors::SeriesOutline].IsEmpty())
        set.brushes[QelPSeriesColors::SeriesOutline].CopyFrom(set.brushes[QelPSeriesColors::SeriesFill]);
}
}  // namespace

void QelPSeriesColorsCache::Clear() {
    for (INT_PTR i = 0; i < sets.GetSize(); ++i) delete sets[i];
    sets.RemoveAll();
    predefinedCount = 0;
}

void QelPSeriesColorsCache::Rebuild(const QelPSeriesColors* pSets, int nSets, double dblStep) {
    Clear();
    step = dblStep;
    for (int i = 0; i < nSets && !pSets[i].IsEmpty(); ++i) {
        QelPSeriesColors* pSet = new QelPSeriesColors(pSets[i]);
        DefaultCacheOutlineToFill(*pSet);
        pSet->Derive3DFills();
        sets.Add(pSet);
        ++predefinedCount;
    }
}

QelPSeriesColors* QelPSeriesColorsCache::GetSet(int nIndex, int nGradientType) {
    if (predefinedCount == 0 || sets.GetSize() == 0 || nIndex < 0) return NULL;
    QelPSeriesColors* pSet = GetAt(nIndex);
    if (pSet == NULL) return MakeVariant(nIndex, nGradientType);
    for (int role : kCacheFillRoles) SetCacheFillGradient(pSet->brushes[role], nGradientType);
    return pSet;
}

// Series i past the predefined sets takes set (i mod n) darkened by
// (i div n) x step, n the predefined count; with no darkening (a zero step)
// the set before i mod the cache size darkened by (i div the cache size) x step.
QelPSeriesColors* QelPSeriesColorsCache::MakeVariant(int nIndex, int nGradientType) {
    int nSize = GetSize();
    double dblDarker = (nIndex / predefinedCount) * step;
    int nSource = nIndex % predefinedCount;
    if (dblDarker == 0.0) {
        nSource = (nIndex % nSize) - 1;
        dblDarker = (nIndex / nSize) * step;
    }
    if (nSource < 0 || nSource >= nSize || sets[nSource] == NULL) nSource = 0;
    const QelPSeriesColors& src = *sets[nSource];

    QelPSeriesColors* pSet = new QelPSeriesColors(src);
    const CQelPBrush& srcFill = src.brushes[QelPSeriesColors::SeriesFill];
    pSet->brushes[QelPSeriesColors::SeriesFill].SetColors(srcFill.GetColor(), srcFill.GetGradientColor(), nGradientType,
                                                          srcFill.GetOpacity());
    DefaultCacheOutlineToFill(*pSet);
    pSet->brushes[QelPSeriesColors::SeriesFill].MakeDarker(dblDarker);
    pSet->Derive3DFills();
    for (int role : kCacheVariantDarkened) pSet->brushes[role].MakeDarker(dblDarker);
    sets.SetAtGrow(nIndex, pSet);
    return pSet;
}

void QelPSeriesColorsCache::SetOpacity(double dblOpacity) {
    for (INT_PTR i = 0; i < sets.GetSize(); ++i) {
        if (sets[i] == NULL) continue;
        for (int role : kCacheFillRoles) {
            CQelPBrush& brush = sets[i]->brushes[role];
            brush.SetColors(brush.GetColor(), brush.GetGradientColor(), brush.GetGradientType(), dblOpacity);
        }
    }
}
