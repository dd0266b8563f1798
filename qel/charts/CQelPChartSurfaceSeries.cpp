#include <algorithm>
#include <float.h>
#include <math.h>

#include "CQelPChartAxis.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSurfaceSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPDrawManager.h"
#include "QelChartValueFormat.h"
#include "QelGeometryMath.h"
#include "QelPSeriesColors.h"

IMPLEMENT_DYNCREATE(CQelPChartSurfaceSeries, CQelPChartSeries)

namespace {
const int kSurfaceCategory = 25;
const int kSurfaceMaxLevels = 256;
// Points of a band polygon closer than this in every coordinate are one.
const double kSurfaceSamePoint = 1.0 / 2097152.0;         // 2^-21
const double kSurfaceBackFacing = 2.220446049250313e-16;  // 2^-52
const int kSurfaceBaseColors = 5;

double ClampHeight(double v) { return std::max(-DBL_MAX, std::min(DBL_MAX, v)); }

// The point at the height u on the edge from a to b.
CQelPPoint CrossingAt(const CQelPPoint& a, const CQelPPoint& b, double u) {
    const double t = (u - a.y) / (b.y - a.y);
    return CQelPPoint(a.x + t * (b.x - a.x), u, a.z + t * (b.z - a.z));
}

// Projected through the diagram round its own centre; unchanged without one.
CQelPPoint ProjectSurfacePoint(const CQelPChartDiagram3D* pDiagram, const CQelPPoint& pt) {
    return pDiagram != NULL ? pDiagram->TransformPoint(pt) : pt;
}
}  // namespace

CQelPChartSurfaceSeries::CQelPChartSurfaceSeries() : CQelPChartSurfaceSeries(NULL) {}

CQelPChartSurfaceSeries::CQelPChartSurfaceSeries(CQelPChartVisualObject* pChart)
    : CQelPChartSeries(pChart, kSurfaceCategory, TypeDefault),
      m_strLevelLabelFormat(_T("%.2G")),
      m_nPointsPerRow(-1),
      m_nLevelCount(DefaultLevelCount),
      m_nColorMode(1),
      m_bLevelRangeLabel(FALSE),
      m_nSurfaceMode(1),
      m_nFrameMode(1),
      m_bNoFill(FALSE),
      m_dblBaseValue(0.0),
      m_bFlatProjection(FALSE),
      m_dblLevelOpacity(1.0),
      m_bLineLevelOpacity(FALSE),
      m_nLevelRangeMode(1),
      m_dblCustomRangeMin(0.0),
      m_dblCustomRangeMax(0.0),
      m_bLegendNoOutline(TRUE),
      m_dblRowMaxX(-DBL_MAX) {}

CQelPChartSurfaceSeries::~CQelPChartSurfaceSeries() {
    ClearLevelBrushes();
    RemoveAllTriangles();
}

int CQelPChartSurfaceSeries::AddDataPoint(CQelPChartDataPoint* pPoint) {
    if (GetDataPointCount() == 0) m_dblRowMaxX = -DBL_MAX;
    const int nIndex = CQelPChartSeries::AddDataPoint(pPoint);
    if (nIndex < 0 || m_nPointsPerRow >= 0) return nIndex;
    const CQelPChartValue x = GetDataPointValue(nIndex, CQelPChartValue::ComponentX);
    const double dblX = x.empty ? 0.0 : x.value;
    if (dblX < m_dblRowMaxX)
        m_nPointsPerRow = GetDataPointCount() - 1;
    else
        m_dblRowMaxX = dblX;
    return nIndex;
}

void CQelPChartSurfaceSeries::SetLevelCount(int nCount) {
    if (nCount == m_nLevelCount) return;
    m_nLevelCount = nCount > 0 ? std::min(nCount, (int)kSurfaceMaxLevels) : 1;
    Update3DShapes();
}

int CQelPChartSurfaceSeries::GetLegendEntryCount() const {
    if (m_pChart != NULL && m_pChart->m_bLegendShowsSurfaceLevels && m_pChart->GetChartCategory() == kSurfaceCategory)
        return GetLevelLegendEntryCount();
    return 1;
}

// --- levels ----------------------------------------------------------------------------

void CQelPChartSurfaceSeries::GetLevelRange(double& dblLow, double& dblHigh) const {
    const CQelPChartValue vMin = GetMinValue(CQelPChartValue::ComponentY);
    const CQelPChartValue vMax = GetMaxValue(CQelPChartValue::ComponentY);
    dblLow = vMin.empty ? 0.0 : vMin.value;
    dblHigh = vMax.empty ? 0.0 : vMax.value;
    if (m_nLevelRangeMode == 1 && m_pYAxis != NULL) {
        dblLow = m_pYAxis->m_dblMinDisplayedValue;
        dblHigh = m_pYAxis->m_dblMaxDisplayedValue;
    } else if (m_nLevelRangeMode == 2) {
        dblLow = m_dblCustomRangeMin;
        dblHigh = m_dblCustomRangeMax;
    }
}

QelPChartFormatSeries* CQelPChartSurfaceSeries::PrepareColors(QelPSeriesColorsPtr& colors, int nIndex) {
    if (nIndex == -1) return CQelPChartSeries::PrepareColors(colors, -1);
    if (m_pChart == NULL) return NULL;
    QelPChartFormatSeries* pFormat = GetDataPointFormat(nIndex);
    if (pFormat == NULL) return NULL;
    const int nLevel = GetLevelIndex(nIndex);
    const auto own = [](CQelPBrush& brush, CQelPBrush* pLevel) { return brush.IsEmpty() ? pLevel : &brush; };
    CQelPBrush* pFill = own(pFormat->seriesArea.brushes[0], GetLevelFillBrush(nLevel));
    CQelPBrush* pSecond = own(pFormat->seriesArea.brushes[1], GetLevelDarkFillBrush(nLevel));
    CQelPBrush* pLine = own(pFormat->seriesArea.line1.brush, GetLevelLineBrush(nLevel));
    colors = QelPSeriesColorsPtr();
    m_pChart->m_theme.GetSeriesColors(colors, 0, GetThemeGradientType());
    if (pFill != NULL) colors.brushes[QelPSeriesColors::SeriesFill] = pFill;
    if (pSecond != NULL) colors.brushes[QelPSeriesColors::SideFill] = pSecond;
    if (pLine != NULL) colors.brushes[QelPSeriesColors::SeriesOutline] = pLine;
    return pFormat;
}

int CQelPChartSurfaceSeries::GetLevelIndex(int nIndex) const {
    double lo, hi;
    GetLevelRange(lo, hi);
    const CQelPChartValue y = GetDataPointValue(nIndex, CQelPChartValue::ComponentY);
    // A flat range has one level for every point (the ratio would be 0 / 0).
    if (!(hi - lo != 0.0) || y.empty) return 0;
    const double dblLevel = (y.value - lo) / (hi - lo) * m_nLevelCount;
    if (!(dblLevel > 0.0)) return 0;
    return dblLevel >= m_nLevelCount ? m_nLevelCount : (int)dblLevel;
}

void CQelPChartSurfaceSeries::GetLevelLabel(int nLevel, CString& strText) const {
    strText.Empty();
    const INT_PTR b = m_arLevelFill.GetSize() > 0 ? m_arLevelFill.GetSize() : m_nLevelCount + 1;
    if (b <= 1) return;
    double lo, hi;
    GetLevelRange(lo, hi);
    const double s = (hi - lo) / (b - 1);
    double from = lo + nLevel * s;
    double to = from + s;
    // Near 0, a bound many magnitudes below the step is rounding noise. A
    // bound as far above the step is a real value (0.5 in steps of 0.001):
    // shown as 0 it would name the wrong level.
    if (fabs(from) < 1.0 || fabs(to) < 1.0) {
        const double dblStepMagnitude = s != 0.0 ? log10(fabs(s)) : 0.0;
        const auto noise = [&](double v) { return v == 0.0 || log10(fabs(v)) < dblStepMagnitude - 2.0; };
        if (s != 0.0 && noise(from)) from = 0.0;
        if (s != 0.0 && noise(to)) to = 0.0;
    }
    if (!m_bLevelRangeLabel) {
        strText = QelFormatChartValue(m_strLevelLabelFormat, from);
        return;
    }
    strText =
        QelFormatChartValue(m_strLevelLabelFormat, from) + _T(" - ") + QelFormatChartValue(m_strLevelLabelFormat, to);
}

void CQelPChartSurfaceSeries::GetLevelLegendText(int nEntry, CString& strText) const {
    if (nEntry >= 0 && nEntry < m_arLegendTexts.GetSize()) strText = m_arLegendTexts[nEntry];
}

void CQelPChartSurfaceSeries::ClearLevelBrushes() {
    CArray<CQelPBrush*, CQelPBrush*>* lists[] = {&m_arLevelFill, &m_arLevelDarkFill, &m_arLevelLine,
                                                 &m_arLevelDarkLine};
    for (auto* pList : lists) {
        for (INT_PTR i = 0; i < pList->GetSize(); ++i) delete (*pList)[i];
        pList->RemoveAll();
    }
    for (CQelPChartSurfaceTriangle& t : m_arTriangles)
        for (CQelPChartSurfaceLevel& level : t.m_arLevels)
            level.m_pFill = level.m_pLine = level.m_pBackFill = level.m_pBackLine = NULL;
}

void CQelPChartSurfaceSeries::BuildLevelBrushes(const CArray<CQelPColor, const CQelPColor&>& arColors,
                                                double dblOpacity, BOOL bLines,
                                                CArray<CQelPBrush*, CQelPBrush*>& arBrushes,
                                                CArray<CQelPBrush*, CQelPBrush*>& arDark) {
    const int n = m_nLevelCount;
    const int c = (int)arColors.GetSize();
    if (c == 0) return;
    for (int i = 0; i <= n; ++i) {
        CQelPBrush* pBrush = new CQelPBrush();
        switch (m_nColorMode) {
        case 0: {
            double H = 0.0, S = 0.0, L = 0.0;
            CQelPDrawManager::RgbToHls((COLORREF)arColors[0], &H, &S, &L);
            L = (double)i / n / (bLines ? 2.0 : 1.0);
            *pBrush = CQelPBrush(CQelPColor(CQelPDrawManager::HlsToRgb(H, L, S)));
            pBrush->MakeLighter(0.1);
            break;
        }
        case 2: {
            // One level has hue 0 (the ratio would be 0 / 0); the last of the
            // n + 1 brushes would fall below 0.
            double H = n > 1 ? (double)(n - i - 1) / (n - 1) : 0.0;
            H = std::max(0.0, std::min(1.0, H));
            *pBrush = CQelPBrush(CQelPColor(CQelPDrawManager::HlsToRgb(H, 0.75, bLines ? 0.4 : 0.5)));
            break;
        }
        case 1:
        case 3: {
            if (c >= n) {
                *pBrush = CQelPBrush(arColors[std::min(i, c - 1)]);
                break;
            }
            const int e = n / c;
            const int nColor = std::min(i / e, c - 1);
            const int nRunStart = nColor * e;
            const int m = nColor == c - 1 ? n + 1 - nRunStart : e;
            // The place in the run counts from the run's start: i mod m
            // would start the last, longer run part way into its shading
            // and make its shades jump where every other run's go light to
            // dark.
            const int f = (i - nRunStart) % m;
            CQelPColor clr = arColors[nColor];
            if (f < m / 2.0)
                for (double k = 0; k < m / 2.0 - f; k += 1.0) clr.MakeLighter(0.1);
            else if (f > m / 2.0)
                for (int k = 0; k < m - f; ++k) clr.MakeDarker(0.1);
            *pBrush = CQelPBrush(clr);
            break;
        }
        default: *pBrush = CQelPBrush(arColors[std::min(i, c - 1)]); break;
        }
        pBrush->SetOpacity(dblOpacity);
        arBrushes.Add(pBrush);
        CQelPBrush* pDark = new CQelPBrush(*pBrush);
        pDark->MakeDarker(0.25);
        arDark.Add(pDark);
    }
}

void CQelPChartSurfaceSeries::Update3DShapes() {
    // Nothing without the series' own colours (no chart, no theme).
    QelPSeriesColorsPtr colors;
    if (CQelPChartSeries::PrepareColors(colors, -1) == NULL || colors.brushes[QelPSeriesColors::SeriesFill] == NULL ||
        colors.brushes[QelPSeriesColors::SeriesOutline] == NULL)
        return;
    ClearLevelBrushes();
    CArray<CQelPColor, const CQelPColor&> arFill, arLine;
    if (m_nColorMode == 3 && m_arCustomColors.GetSize() > 0) {
        for (INT_PTR i = 0; i < m_arCustomColors.GetSize(); ++i) {
            arFill.Add(m_arCustomColors[i]);
            CQelPColor clr = m_arCustomColors[i];
            clr.MakeDarker(0.1);
            arLine.Add(clr);
        }
    } else {
        const CQelPChartTheme& theme = m_pChart->GetColorTheme();
        for (int i = 0; i < kSurfaceBaseColors; ++i) {
            arFill.Add(theme.sets[i].brushes[QelPSeriesColors::SeriesFill].GetColor());
            arLine.Add(theme.sets[i].brushes[QelPSeriesColors::SeriesOutline].GetColor());
        }
    }
    BuildLevelBrushes(arFill, m_dblLevelOpacity, FALSE, m_arLevelFill, m_arLevelDarkFill);
    BuildLevelBrushes(arLine, m_bLineLevelOpacity ? m_dblLevelOpacity : 1.0, TRUE, m_arLevelLine, m_arLevelDarkLine);
    AssignTriangleBrushes();
}

void CQelPChartSurfaceSeries::AssignTriangleBrushes() {
    for (CQelPChartSurfaceTriangle& t : m_arTriangles)
        for (CQelPChartSurfaceLevel& level : t.m_arLevels) {
            level.m_pFill = GetLevelFillBrush(level.m_nLevel);
            level.m_pLine = GetLevelLineBrush(level.m_nLevel);
            level.m_pBackFill = GetLevelDarkFillBrush(level.m_nLevel);
            level.m_pBackLine = GetLevelDarkLineBrush(level.m_nLevel);
        }
}

// --- legend entries --------------------------------------------------------------------

void CQelPChartSurfaceSeries::RemoveLevelLegendEntries() {
    m_arLegendKeyRects.RemoveAll();
    m_arLegendTextRects.RemoveAll();
    m_arLegendLevels.RemoveAll();
    m_arLegendTexts.RemoveAll();
}

void CQelPChartSurfaceSeries::AddLevelLegendEntry(int nLevel, const CString& strText) {
    m_arLegendKeyRects.Add(CQelPRect());
    m_arLegendTextRects.Add(CQelPRect());
    m_arLegendLevels.Add(nLevel);
    m_arLegendTexts.Add(strText);
}

BOOL CQelPChartSurfaceSeries::GetLevelLegendEntryRects(int nEntry, CQelPRect& rectKey, CQelPRect& rectText) const {
    if (nEntry < 0 || nEntry >= m_arLegendKeyRects.GetSize()) return FALSE;
    rectKey = m_arLegendKeyRects[nEntry];
    rectText = m_arLegendTextRects[nEntry];
    return TRUE;
}

BOOL CQelPChartSurfaceSeries::SetLevelLegendEntryRects(int nEntry, const CQelPRect& rectKey,
                                                       const CQelPRect& rectText) {
    if (nEntry < 0 || nEntry >= m_arLegendKeyRects.GetSize()) return FALSE;
    m_arLegendKeyRects[nEntry] = rectKey;
    m_arLegendTextRects[nEntry] = rectText;
    return TRUE;
}

// --- triangles -------------------------------------------------------------------------

double CQelPChartSurfaceSeries::GetFloorPosition() const { return std::max(-0.985, std::min(1.0, m_dblBaseValue)); }

void CQelPChartSurfaceSeries::CalcLevelPositions() {
    double lo, hi;
    GetLevelRange(lo, hi);
    const int n = m_nLevelCount;
    m_arLevelPositions.SetSize(n + 1);
    for (int i = 0; i <= n; ++i) {
        const double v = lo + i * (hi - lo) / n;
        m_arLevelPositions[i] = m_pYAxis != NULL ? m_pYAxis->ValueToPosition(v) : v;
    }
}

void CQelPChartSurfaceSeries::CutTriangleIntoLevels(CQelPChartSurfaceTriangle& t, double s,
                                                    const CQelPChartDiagram3D* pDiagram, double dblFloor) const {
    if (t.m_bEmpty) return;
    t.ResetGeometry();
    const BOOL bBands = m_nSurfaceMode == 1;
    const CQelPPoint* v = t.m_vertices;
    const int n = std::max(1, (int)m_arLevelPositions.GetSize() - 1);
    const double b0 = m_arLevelPositions.GetSize() > 0 ? m_arLevelPositions[0] : 0.0;
    const auto levelAt = [&](int i) { return i < m_arLevelPositions.GetSize() ? m_arLevelPositions[i] : b0 + i * s; };
    double lo = ClampHeight(v[0].y), hi = lo;
    if (bBands)
        for (int j = 1; j < 3; ++j) lo = std::min(lo, ClampHeight(v[j].y)), hi = std::max(hi, ClampHeight(v[j].y));
    // A flat level range (step 0) puts everything in level 0.
    const auto bandOf = [&](double h) {
        if (!(s > 0.0) || !std::isfinite(s)) return 0;
        const double dblBand = (h - b0) / s;
        if (!(dblBand > 0.0)) return 0;
        return dblBand >= n - 1 ? n - 1 : (int)dblBand;
    };
    const int e = bandOf(lo), f = bandOf(hi);
    CQelPRect bounds(DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX);
    double dblMinDepth = DBL_MAX, dblMaxDepth = -DBL_MAX;
    const auto widen = [&](const CQelPPoint& p) {
        bounds.left = std::min(bounds.left, p.x), bounds.right = std::max(bounds.right, p.x);
        bounds.top = std::min(bounds.top, p.y), bounds.bottom = std::max(bounds.bottom, p.y);
        dblMinDepth = std::min(dblMinDepth, p.z), dblMaxDepth = std::max(dblMaxDepth, p.z);
    };
    for (int j = 0; j < 3; ++j) {
        t.m_projected[j] = ProjectSurfacePoint(pDiagram, v[j]);
        if (!m_bFlatProjection) widen(t.m_projected[j]);
    }
    if (bBands && e != f) {
        CQelPPointsArray arCarried;
        for (int i = e; i <= f; ++i) {
            const double u = levelAt(i + 1);
            const double lower = levelAt(i);
            CQelPChartSurfaceLevel level;
            level.m_nLevel = i;
            if (i == e) {
                for (int j = 0; j < 3; ++j)
                    if (v[j].y < u) level.m_arPoints.Add(v[j]);
            } else {
                level.m_arPoints.Append(arCarried);
                for (int j = 0; j < 3; ++j)
                    if (v[j].y > lower && v[j].y < u) level.m_arPoints.Add(v[j]);
            }
            for (int j = 0; j < 3; ++j) {
                const CQelPPoint& a = v[j];
                const CQelPPoint& c = v[(j + 1) % 3];
                if (u < std::min(a.y, c.y) || u > std::max(a.y, c.y)) continue;
                if (a.y == u && c.y == u) {
                    level.m_arPoints.Add(a), level.m_arPoints.Add(c);
                    level.m_arNext.Add(a), level.m_arNext.Add(c);
                    continue;
                }
                const CQelPPoint p = CrossingAt(a, c, u);
                level.m_arPoints.Add(p);
                level.m_arNext.Add(p);
            }
            arCarried.Copy(level.m_arNext);
            t.m_arLevels.push_back(level);
        }
    } else {
        CQelPChartSurfaceLevel level;
        level.m_nLevel = e;
        for (int j = 0; j < 3; ++j) level.m_arPoints.Add(v[j]);
        t.m_arLevels.push_back(level);
    }
    for (CQelPChartSurfaceLevel& level : t.m_arLevels) {
        CQelPPointsArray arProjected;
        for (INT_PTR k = 0; k < level.m_arPoints.GetSize(); ++k) {
            CQelPPoint p = level.m_arPoints[k];
            if (m_bFlatProjection) p.y = dblFloor;
            p = ProjectSurfacePoint(pDiagram, p);
            BOOL bSeen = FALSE;
            for (INT_PTR q = 0; q < arProjected.GetSize() && !bSeen; ++q) {
                const CQelPPoint& o = arProjected[q];
                bSeen = fabs(o.x - p.x) < kSurfaceSamePoint && fabs(o.y - p.y) < kSurfaceSamePoint &&
                        fabs(o.z - p.z) < kSurfaceSamePoint;
            }
            if (!bSeen) arProjected.Add(p);
        }
        if (arProjected.GetSize() > 3) SortPointsAroundCentroid(arProjected);
        level.m_arPoints.Copy(arProjected);
    }
    if (m_bFlatProjection)
        for (int j = 0; j < 3; ++j) {
            CQelPPoint p = v[j];
            p.y = dblFloor;
            t.m_projected[j] = ProjectSurfacePoint(pDiagram, p);
            widen(t.m_projected[j]);
        }
    t.m_rectBounds = bounds;
    t.m_dblMinDepth = dblMinDepth;
    t.m_dblMaxDepth = dblMaxDepth;
    ComputePlaneEquation(t.m_projected, t.m_plane);
    const double dblNorm =
        sqrt(t.m_plane[0] * t.m_plane[0] + t.m_plane[1] * t.m_plane[1] + t.m_plane[2] * t.m_plane[2]);
    t.m_normal = dblNorm > 0.0 ? CQelPPoint(t.m_plane[0] / dblNorm, t.m_plane[1] / dblNorm, t.m_plane[2] / dblNorm)
                               : CQelPPoint();
    t.m_bBackFacing = t.m_normal.z < -kSurfaceBackFacing;
    if (pDiagram != NULL && pDiagram->IsLighting()) {
        if (t.m_bBackFacing)
            pDiagram->CalcShading(v[2], v[1], v[0], t.m_shading);
        else
            pDiagram->CalcShading(v[0], v[1], v[2], t.m_shading);
    }
    t.CalcEdgeLines();
}

void CQelPChartSurfaceSeries::BuildTriangles(double dblStep, CQelPChartDiagram3D* pDiagram) {
    const int L = m_nPointsPerRow > 0 ? m_nPointsPerRow : GetDataPointCount();
    const int R = L > 0 ? GetDataPointCount() / L : 0;
    if (m_pChart == NULL || pDiagram == NULL || L < 2 || R < 2) {
        RemoveAllTriangles();
        return;
    }
    const size_t nTriangles = (size_t)(L - 1) * (R - 1) * 2;
    m_arTriangles.assign(nTriangles, CQelPChartSurfaceTriangle());
    const double dblFloor = GetFloorPosition();
    const auto corner = [&](int r, int c, CQelPPoint& pt) {
        const int nIndex = r * L + c;
        if (GetDataPointAt(nIndex) == NULL || GetDataPointScreenPointCount(nIndex) == 0) return FALSE;
        pt = GetDataPointScreenPoint(nIndex, 0);
        return TRUE;
    };
    size_t k = 0;
    for (int r = 0; r + 1 < R; ++r)
        for (int c = 0; c + 1 < L; ++c) {
            CQelPPoint A, B, C, D;
            const BOOL bA = corner(r, c, A), bB = corner(r + 1, c, B), bC = corner(r + 1, c + 1, C),
                       bD = corner(r, c + 1, D);
            const CQelPPoint* corners[2][3] = {{&A, &C, &B}, {&A, &D, &C}};
            const BOOL present[2] = {bA && bC && bB, bA && bD && bC};
            for (int h = 0; h < 2; ++h, ++k) {
                CQelPChartSurfaceTriangle& t = m_arTriangles[k];
                for (int j = 0; j < 3; ++j) t.m_vertices[j] = *corners[h][j];
                t.m_bEmpty = !present[h];
                t.m_bFirstOfCell = h == 0;
                t.m_nCellIndex = r * L + c;
                t.m_nTriangleIndex = (int)k;
                CutTriangleIntoLevels(t, dblStep, pDiagram, dblFloor);
            }
            // One level a cell: the second half takes the first one's.
            CQelPChartSurfaceTriangle& t1 = m_arTriangles[k - 2];
            CQelPChartSurfaceTriangle& t2 = m_arTriangles[k - 1];
            if (m_nSurfaceMode == 0 && !t1.m_bEmpty && !t2.m_bEmpty && !t1.m_arLevels.empty())
                for (CQelPChartSurfaceLevel& level : t2.m_arLevels) level.m_nLevel = t1.m_arLevels[0].m_nLevel;
        }
    AssignTriangleBrushes();
}

void CQelPChartSurfaceSeries::OnCalcScreenPoints() {
    if (m_pChart == NULL || m_pXAxis == NULL || m_pYAxis == NULL || m_pZAxis == NULL) return;
    CQelPChartDiagram3D* pDiagram = m_pChart->GetDiagram3D();
    if (pDiagram == NULL) return;
    if (m_nSurfaceMode != 0 && m_nSurfaceMode != 1) return;
    const int nCount = GetDataPointCount();
    for (int i = 0; i < nCount; ++i) {
        const CQelPChartDataPoint* pPoint = GetDataPointAt(i);
        if (pPoint == NULL) continue;
        ClearDataPointScreenPoints(i);
        const CQelPChartValue y = GetDataPointValue(i, CQelPChartValue::ComponentY);
        if (y.empty) continue;
        const CQelPChartValue x = GetDataPointValue(i, CQelPChartValue::ComponentX);
        const CQelPChartValue z = GetDataPointValue(i, CQelPChartValue::ComponentZ);
        // Each value along its axis' own 3-D extent; an axis without a scale
        // leaves the point at its start.
        const auto along = [](const CQelPChartAxis* pAxis, double v) {
            return pAxis->ValueToPosition3D(v, pAxis->m_ptAxisStart3D, pAxis->GetAxisLength(TRUE), FALSE,
                                            pAxis->GetDimension());
        };
        SetDataPointScreenPoint(i, 0,
                                CQelPPoint(along(m_pXAxis, x.empty ? 0.0 : x.value), along(m_pYAxis, y.value),
                                           along(m_pZAxis, z.empty ? 0.0 : z.value)));
    }
    if (m_arLevelFill.GetSize() != m_nLevelCount + 1) Update3DShapes();
    CalcLevelPositions();
    const int n = m_nLevelCount;
    BuildTriangles((m_arLevelPositions[n] - m_arLevelPositions[0]) / n, pDiagram);
}
