// The chart's layout: title, built-in legend, data table, plot area, axes and
// diagram rectangle; bar positions, screen points and the placing of data
// labels that avoid each other.
#include <algorithm>
#include <float.h>
#include <map>
#include <math.h>
#include <vector>

#include "CQelPBarChartImpl.h"
#include "CQelPBaseChartImpl.h"
#include "CQelPBoxPlotChartImpl.h"
#include "CQelPChartAxis.h"
#include "CQelPChartAxisX.h"
#include "CQelPChartBarSeries.h"
#include "CQelPChartBoxPlotSeries.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartPercentSeries.h"
#include "CQelPChartPyramidSeries.h"
#include "CQelPChartSeries.h"
#include "CQelPChartTrendFormula.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGraphicsManager.h"
#include "QelGeometryMath.h"
#include "QelPChartFormatSeries.h"
#include "QelRegisteredMessages.h"

namespace {
// Two doubles closer than this (2^-51) are one depth.
const double kChartDepthChange = 4.440892098500626e-16;
// Obstacles around markers and labels.
const double kChartLabelObstacleMargin = 4.0;
const int kLayoutCategoryTernary = 20;

CQelPRect InflatedRect(const CQelPRect& r, double dx, double dy) { return QelDeflatedRect(r, -dx, -dy); }

BOOL RectsOverlap(const CQelPRect& a, const CQelPRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Pyramids and funnels, 2-D and 3-D.
BOOL IsPyramidCategory(int nCategory) { return nCategory >= 4 && nCategory <= 7; }
}  // namespace

// --- sizes and margins ------------------------------------------------------------

CQelPRect CQelPChartVisualObject::GetChartMargins(BOOL bScaled) const {
    const CQelPSize r = bScaled ? GetScaleRatio() : CQelPSize(1.0, 1.0);
    return CQelPRect(m_dblMarginLeft * r.width, m_dblMarginTop * r.height, m_dblMarginRight * r.width,
                     m_dblMarginBottom * r.height);
}

namespace {
CQelPSize ScaledSize(const CQelPSize& size, const CQelPSize& ratio, BOOL bScaled) {
    return bScaled ? CQelPSize(size.width * ratio.width, size.height * ratio.height) : size;
}
}  // namespace

CQelPSize CQelPChartVisualObject::GetTitleMargin(BOOL bScaled) const {
    return ScaledSize(m_szTitleMargin, GetScaleRatio(), bScaled);
}
CQelPSize CQelPChartVisualObject::GetLegendMargin(BOOL bScaled) const {
    return ScaledSize(m_szLegendMargin, GetScaleRatio(), bScaled);
}
CQelPSize CQelPChartVisualObject::GetLegendGaps(BOOL bScaled) const {
    return ScaledSize(m_szLegendGaps, GetScaleRatio(), bScaled);
}
CQelPSize CQelPChartVisualObject::GetHitMargin(BOOL bScaled) const {
    return ScaledSize(m_szHitMargin, GetScaleRatio(), bScaled);
}

CQelPSize CQelPChartVisualObject::CalcTitleSize(CQelPGraphicsManager* pGM) {
    if (!m_bShowTitle || pGM == NULL) return CQelPSize();
    CQelPSize size = pGM->GetTextSize(m_strTitle, m_titleFormat.textFormat);
    size.width += m_titleFormat.innerMargin.width * m_titleFormat.scaleRatio.width;
    size.height += m_titleFormat.innerMargin.height * m_titleFormat.scaleRatio.height;
    return size;
}

CQelPSize CQelPChartVisualObject::GetLegendKeySize(CQelPChartSeries* pSeries, int nIndex) {
    if (pSeries == NULL) return CQelPSize();
    CQelPBaseChartImpl* pImpl = pSeries->GetChartImpl();
    return pImpl != NULL ? pImpl->GetLegendKeySize(pSeries, nIndex) : CQelPSize();
}

CQelPSize CQelPChartVisualObject::GetLegendLabelSize(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries, int nIndex) {
    if (pGM == NULL || pSeries == NULL) return CQelPSize();
    CString strText;
    if (pSeries->m_bLegendPerPoint && nIndex >= 0 && nIndex < pSeries->GetLegendEntryCount() &&
        pSeries->IsLegendEntryVisible(nIndex))
        pSeries->GetDataPointLegendLabel(nIndex, strText);
    else
        pSeries->GetName(strText);
    return pGM->GetTextSize(strText, pSeries->GetSeriesFormat().label.textFormat);
}

BOOL CQelPChartVisualObject::IsSeriesListed(CQelPChartSeries* pSeries) const {
    return pSeries != NULL && (pSeries->IsVisible() || pSeries->m_bLegendWhenHidden) && pSeries->m_bInLegend;
}

// --- legend ------------------------------------------------------------------------

CQelPSize CQelPChartVisualObject::CalcLegendSize(CQelPGraphicsManager* pGM) {
    if (m_nLegendPosition == LegendNone || pGM == NULL) return CQelPSize();
    // A surface chart's legend may list levels instead of series.
    if (CQelPChartSurfaceSeries* pSurface = GetSurfaceLegendSeries()) return CalcSurfaceLegendSize(pGM, pSurface);
    const CQelPSize gaps = GetLegendGaps(TRUE);
    const CQelPSize ratio = GetScaleRatio();
    const BOOL bHorizontal = IsLegendHorizontal();
    struct Entry {
        CQelPChartSeries* series;
        int index;  // -1: the series' own entry
    };
    std::vector<Entry> entries;
    const int nCount = GetSeriesCount(TRUE);
    for (int i = 0; i < nCount; ++i) {
        CQelPChartSeries* pSeries = SeriesAt(i);
        if (pSeries == NULL || !pSeries->IsShownInLegend()) continue;
        if (!pSeries->m_bLegendPerPoint) {
            entries.push_back({pSeries, -1});
            continue;
        }
        const int nEntries = pSeries->GetLegendEntryCount();
        for (int j = 0; j < nEntries; ++j)
            if (pSeries->IsLegendEntryVisible(j)) entries.push_back({pSeries, j});
    }
    double kw = 0.0, kh = 0.0;
    for (const Entry& e : entries) {
        const CQelPSize key = GetLegendKeySize(e.series, e.index);
        kw = std::max(kw, key.width), kh = std::max(kh, key.height);
    }
    double x = 0.0, y = 0.0, dblWidth = 0.0, dblHeight = 0.0, dblRowHeight = 0.0;
    struct Placed {
        CQelPRect key, label;
        double height;
    };
    std::vector<Placed> placed;
    for (const Entry& e : entries) {
        const CQelPSize label = GetLegendLabelSize(pGM, e.series, e.index);
        const double g = e.series->m_nLegendKeyGap * ratio.width;
        Placed p;
        p.key = CQelPRect(x, y, x + kw, y + kh);
        p.label = CQelPRect(x + kw + g, y, x + kw + g + label.width, y + label.height);
        p.height = std::max(label.height, kh);
        placed.push_back(p);
        if (bHorizontal) {
            const double dx = kw + g + label.width + gaps.width;
            x += dx, dblWidth += dx;
            dblRowHeight = std::max(dblRowHeight, p.height);
        } else {
            const double dy = p.height + gaps.height;
            y += dy, dblHeight += dy;
            dblWidth = std::max(dblWidth, kw + g + label.width);
        }
    }
    if (!placed.empty()) {
        if (bHorizontal)
            dblWidth -= gaps.width, dblHeight = dblRowHeight;
        else
            dblHeight -= gaps.height;
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        Placed& p = placed[i];
        if (bHorizontal) {
            p.key = QelShiftedRect(p.key, 0.0, (dblRowHeight - p.key.Height()) / 2.0);
            p.label = QelShiftedRect(p.label, 0.0, (dblRowHeight - p.label.Height()) / 2.0);
        } else if (p.key.Height() < p.label.Height()) {
            p.key = QelShiftedRect(p.key, 0.0, (p.label.Height() - p.key.Height()) / 2.0);
        } else {
            p.label = QelShiftedRect(p.label, 0.0, (p.key.Height() - p.label.Height()) / 2.0);
        }
        const Entry& e = entries[i];
        const CQelPSize key = GetLegendKeySize(e.series, e.index);
        if (!bHorizontal) {
            // Keys right-aligned in the key column.
            p.key.left = p.key.right - key.width;
        } else {
            p.key.right = p.key.left + key.width;
        }
        p.key.bottom = p.key.top + key.height;
        if (e.index < 0) {
            e.series->m_rectLegendKey = p.key;
            e.series->m_rectLegendText = p.label;
        } else if (CQelPChartDataPoint* pPoint = e.series->GetDataPointAt(e.index)) {
            pPoint->legendKeyRect = p.key;
            pPoint->legendTextRect = p.label;
        }
    }
    const CQelPSize pad(m_legendFormat.innerMargin.width * m_legendFormat.scaleRatio.width,
                        m_legendFormat.innerMargin.height * m_legendFormat.scaleRatio.height);
    return CQelPSize(dblWidth + 2.0 * pad.width, dblHeight + 2.0 * pad.height);
}

// --- data table ---------------------------------------------------------------------

BOOL CQelPChartVisualObject::CanShowDataTable() {
    if (!AnySeriesUsesAxes() || IsChart3D()) return FALSE;
    if (m_nChartCategory == 13 || m_nChartCategory == 16 || m_nChartCategory == 20) return FALSE;
    CQelPChartAxis* pX = GetChartAxis(AxisPrimaryX);
    if (pX == NULL || !pX->IsAxisVisible() || pX->IsVertical()) return FALSE;
    if (pX->IsKindOf(RUNTIME_CLASS(CQelPChartAxisX))) static_cast<CQelPChartAxisX*>(pX)->UpdateNumericMode();
    return !pX->IsNumeric();
}

BOOL CQelPChartVisualObject::CalcDataTableSize(CQelPGraphicsManager* pGM, double& dblHeaderWidth, double& dblHeight,
                                               double& dblRowHeight, double& dblKeyWidth) {
    const CQelPSize m(m_dataTableFormat.cellMargin.width * m_dataTableFormat.scaleRatio.width,
                      m_dataTableFormat.cellMargin.height * m_dataTableFormat.scaleRatio.height);
    int nRows = 0;
    double dblWidest = 0.0;
    BOOL bAnyName = FALSE;
    const int nCount = GetSeriesCount(TRUE);
    for (int i = 0; i < nCount && pGM != NULL; ++i) {
        CQelPChartSeries* pSeries = SeriesAt(i);
        if (!IsSeriesListed(pSeries)) continue;
        ++nRows;
        const CQelPTextFormat& tf = !m_dataTableFormat.text.textFormat.GetFontFamily().IsEmpty() &&
                                            m_dataTableFormat.text.textFormat.GetFontSize() != 0.0f
                                        ? m_dataTableFormat.text.textFormat
                                        : pSeries->GetSeriesFormat().dataLabel.textFormat;
        CString strName;
        pSeries->GetName(strName);
        if (!strName.IsEmpty()) bAnyName = TRUE;
        double dblHeader = 2.0 * m.width + (strName.IsEmpty() ? 0.0 : pGM->GetTextSize(strName, tf).width);
        double dblContent = 0.0;
        if (m_dataTableFormat.showLegendKeys) {
            const CQelPSize key = GetLegendKeySize(pSeries, -1);
            dblKeyWidth = std::max(dblKeyWidth, key.width);
            dblContent = std::max(dblContent, key.height);
            dblHeader += dblKeyWidth + m.width;
        }
        const double dblText = 2.0 * m.height + pGM->GetTextSize(_T("XYZ"), tf).height;
        dblRowHeight = std::max(dblRowHeight, std::max(dblContent, dblText));
        dblWidest = std::max(dblWidest, dblHeader);
    }
    if (nRows == 0) {
        dblHeaderWidth = dblHeight = dblRowHeight = 0.0;
        return FALSE;
    }
    dblHeight = nRows * dblRowHeight;
    dblHeaderWidth = std::min(dblWidest, m_rect.Width() / 4.0);
    if (!m_dataTableFormat.showLegendKeys && !bAnyName) dblHeaderWidth = 0.0;
    return TRUE;
}

// --- the layout ---------------------------------------------------------------------

void CQelPChartVisualObject::RecalcLayout(CQelPGraphicsManager* pGM) {
    if (pGM == NULL) return;
    struct LayoutFlag {
        explicit LayoutFlag(BOOL& bFlag) : m_bFlag(bFlag), m_bOld(bFlag) { m_bFlag = TRUE; }
        ~LayoutFlag() { m_bFlag = m_bOld; }
        BOOL& m_bFlag;
        const BOOL m_bOld;
    } inLayout(m_bInLayout);
    const CQelPSize ratio = GetScaleRatio();
    // 1. The chart area.
    const CQelPRect area =
        QelDeflatedRect(m_rect, m_chartAreaFormat.innerMargin.width * m_chartAreaFormat.scaleRatio.width,
                        m_chartAreaFormat.innerMargin.height * m_chartAreaFormat.scaleRatio.height);
    // 2. The legend's size.
    CQelPRect rectLegendHook;
    const BOOL bLegendHook = OnGetLegendRect(rectLegendHook);
    CQelPSize legend;
    if (bLegendHook) {
        m_rectLegend = rectLegendHook;
        legend = m_rectLegend.Size();
    } else {
        legend = CalcLegendSize(pGM);
    }
    // 3. The title.
    CQelPRect rectTitleHook;
    const BOOL bTitleHook = OnGetTitleRect(rectTitleHook);
    const CQelPSize titleMargin = GetTitleMargin(TRUE);
    if (bTitleHook) {
        m_rectTitle = rectTitleHook;
    } else {
        const CQelPSize title = CalcTitleSize(pGM);
        m_rectTitle.top = area.top + titleMargin.width;
        m_rectTitle.bottom = m_rectTitle.top + title.height;
        switch (m_titleFormat.textFormat.GetTextAlignment()) {
        case 0: m_rectTitle.left = area.left + titleMargin.width; break;
        case 1: m_rectTitle.left = area.right - titleMargin.width - title.width; break;
        default: m_rectTitle.left = area.left + (area.Width() - title.width) / 2.0; break;
        }
        m_rectTitle.right = m_rectTitle.left + title.width;
    }
    // 4. The data table.
    m_rectDataTable = CQelPRect();
    m_dblDataTableHeaderWidth = m_dblDataTableRowHeight = m_dblDataTableKeyWidth = 0.0;
    double dblTableHeight = 0.0;
    CQelPChartAxis* pX = GetChartAxis(AxisPrimaryX);
    if (m_bShowDataTable && CanShowDataTable() &&
        CalcDataTableSize(pGM, m_dblDataTableHeaderWidth, dblTableHeight, m_dblDataTableRowHeight,
                          m_dblDataTableKeyWidth)) {
        m_rectDataTable = CQelPRect(area.left, area.bottom - dblTableHeight, area.right, area.bottom);
        if (pX != NULL) pX->m_bLabelsAtLowEdge = TRUE;
    }
    const BOOL bTable = !m_rectDataTable.IsRectEmpty();
    // 5. The plot rectangle hook, starting from the chart area.
    m_rectPlotArea = area;
    CQelPRect rectPlotHook;
    const BOOL bPlotHook = OnGetPlotAreaRect(rectPlotHook);
    // 6. Series captions and percent ranges.
    const int nSeries = GetSeriesCount(TRUE);
    BOOL bAnyImpl = FALSE;
    for (int i = 0; i < nSeries; ++i) {
        CQelPChartSeries* pSeries = SeriesAt(i);
        if (pSeries == NULL) continue;
        if (pSeries->GetChartImpl() != NULL) bAnyImpl = TRUE;
        if (!pSeries->IsVisible()) continue;
        if (pSeries->GetChartType() == CQelPChartSeries::TypeStacked100) pSeries->RecalcOnceFor100Stacked();
        pSeries->OnCalcCaptionSize(pGM);
    }
    // 7. Data ranges.
    BOOL bFixedInterval = FALSE;
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
        if (m_arAxes[i] != NULL && m_arAxes[i]->m_bFixedIntervalMode) bFixedInterval = TRUE;
    if (!bFixedInterval)
        for (int i = 0; i < m_arAxes.GetSize(); ++i)
            if (m_arAxes[i] != NULL) m_arAxes[i]->CalcDataRange();
    // 8. The plot area.
    const CQelPRect margins = GetChartMargins(TRUE);
    const CQelPSize legendMargin = GetLegendMargin(TRUE);
    const BOOL bTitleAbove = m_bShowTitle && !bTitleHook && !m_bTitleOverlapsPlot;
    if (bPlotHook) {
        m_rectPlotArea = rectPlotHook;
    } else {
        CQelPRect r = area;
        if (bTitleAbove) r.top = m_rectTitle.bottom + titleMargin.height;
        r.top += margins.top;
        const BOOL bNoRoom = m_bLegendOverlapsPlot || m_nLegendPosition == LegendNone || !bAnyImpl || bLegendHook;
        if (!bNoRoom) switch (m_nLegendPosition) {
            case LegendTop: r.top += legend.height + legendMargin.height; break;
            case LegendBottom: r.bottom -= legend.height + 2.0 * legendMargin.height; break;
            case LegendLeft: r.left += legend.width + 2.0 * legendMargin.width; break;
            default: r.right -= legend.width + 2.0 * legendMargin.width; break;
            }
        if (bNoRoom || m_nLegendPosition != LegendLeft) r.left += margins.left;
        if (bNoRoom || (m_nLegendPosition != LegendRight && m_nLegendPosition != LegendTopRight))
            r.right -= margins.right;
        if (bNoRoom || m_nLegendPosition != LegendBottom) r.bottom -= margins.bottom;
        m_rectPlotArea = r;
    }
    // 9. The legend.
    if (!bLegendHook) {
        const CQelPRect& p = m_rectPlotArea;
        CQelPRect& l = m_rectLegend;
        const double cx = area.left + (area.Width() - legend.width) / 2.0;
        const double cy = p.top + (p.Height() - legend.height) / 2.0;
        switch (m_nLegendPosition) {
        case LegendTop: {
            const double top = legendMargin.height + (m_bShowTitle && !bTitleHook ? m_rectTitle.bottom : area.top);
            l = CQelPRect(cx, top, cx + legend.width, top + legend.height);
            break;
        }
        case LegendBottom:
            l = CQelPRect(cx, area.bottom - legendMargin.height - legend.height, cx + legend.width,
                          area.bottom - legendMargin.height);
            break;
        case LegendLeft:
            l = CQelPRect(area.left + legendMargin.width, cy, area.left + legendMargin.width + legend.width,
                          cy + legend.height);
            break;
        case LegendRight:
            l = CQelPRect(area.right - legendMargin.width - legend.width, cy, area.right - legendMargin.width,
                          cy + legend.height);
            break;
        case LegendTopRight:
            l = CQelPRect(area.right - legendMargin.width - legend.width, p.top, area.right - legendMargin.width,
                          p.top + legend.height);
            break;
        default: l = CQelPRect(); break;
        }
    }
    // 10. 3-D charts.
    if (IsChart3D()) {
        const int kAxes3D[] = {AxisPrimaryX, AxisPrimaryY, AxisDepth};
        for (int nId : kAxes3D)
            if (CQelPChartAxis* pAxis = GetChartAxis(nId)) pAxis->CalcTitleRect(pGM, m_rectPlotArea, area, TRUE);
        m_rectDiagram = m_rectPlotArea;
        if (m_pDiagram3D == NULL) return;
        // Horizontal bars (a vertical X axis) put the value axis along the
        // box's front edge: the box swaps its X and value edges with them.
        if (const CQelPChartAxis* pX = GetChartAxis(AxisPrimaryX)) m_pDiagram3D->SetXHorizontal(!pX->IsVertical());
        m_pDiagram3D->AdjustLayout(pGM, m_rectDiagram);
        OnAfterRecalcLayout(pGM);
        return;
    }
    // 11. Ternary charts: the triangle's three axes in the plot area.
    if (m_nChartCategory == kLayoutCategoryTernary) {
        LayOutTernaryAxes(pGM, area);
        m_rectDiagram = m_rectPlotArea;
        OnAfterRecalcLayout(pGM);
        return;
    }
    // 12. The axes.
    for (int i = 0; i < m_arAxes.GetSize(); ++i) {
        CQelPChartAxis* pAxis = m_arAxes[i];
        if (pAxis == NULL) continue;
        pAxis->CalcAxisExtent(m_rectPlotArea);
        if (!bFixedInterval) pAxis->CalcMajorUnit(pGM);
    }
    if (bFixedInterval)
        for (int nPass = 0; nPass < 2; ++nPass)
            for (int i = 0; i < m_arAxes.GetSize(); ++i) {
                CQelPChartAxis* pAxis = m_arAxes[i];
                if (pAxis == NULL || (pAxis->m_bFixedIntervalMode != 0) != (nPass == 0)) continue;
                pAxis->CalcDataRange();
                pAxis->CalcMajorUnit(pGM);
            }
    if (!AnySeriesUsesAxes()) {
        m_rectDiagram = m_rectPlotArea;
        OnAfterRecalcLayout(pGM);
        return;
    }
    CQelPRect plot = m_rectPlotArea;
    for (int i = 0; i < m_arAxes.GetSize(); ++i) {
        CQelPChartAxis* pAxis = m_arAxes[i];
        if (pAxis == NULL) continue;
        pAxis->CalcTitleRect(pGM, plot, area, FALSE);
        pAxis->CalcLabelSize(pGM);
        if (pAxis->IsScaleBreakMode()) pAxis->UpdateScaleBreaks();
    }
    CQelPRect diagram = plot;
    if (bTable) {
        diagram.bottom -= dblTableHeight;
        diagram.left += m_dblDataTableHeaderWidth;
        if (pX != NULL) {
            if (pX->m_szMaxLabelSize.height == 0.0) pX->CalcLabelSize(pGM);
            diagram.bottom -= 2.0 * pX->m_dblTitleGap + pX->m_szMaxLabelSize.height + m_dblMarginBottom;
        }
    } else if (pX != NULL) {
        pX->m_bLabelsAtLowEdge = FALSE;
    }
    for (int i = 0; i < m_arAxes.GetSize(); ++i) {
        CQelPChartAxis* pAxis = m_arAxes[i];
        if (pAxis == NULL) continue;
        pAxis->AdjustPlotArea(diagram, plot);
        pAxis->CalcMajorUnit(pGM);
    }
    const int kPairs[2][2] = {{AxisPrimaryX, AxisSecondaryX}, {AxisPrimaryY, AxisSecondaryY}};
    for (const auto& pair : kPairs) {
        CQelPChartAxis* pA = GetChartAxis(pair[0]);
        CQelPChartAxis* pB = GetChartAxis(pair[1]);
        if (pA == NULL || (pA->m_nLabelPosition == 0 && !pA->m_bLabelsAtLowEdge)) continue;
        const double w = std::max(pA->m_szMaxLabelSize.width, pB != NULL ? pB->m_szMaxLabelSize.width : 0.0);
        const double h = std::max(pA->m_szMaxLabelSize.height, pB != NULL ? pB->m_szMaxLabelSize.height : 0.0);
        if (pA->IsVertical()) {
            diagram.top += 0.25 * h, diagram.bottom -= 0.25 * h;
        } else if (!pA->m_bValuesBetweenTicks) {
            diagram.left += 0.25 * w, diagram.right -= 0.25 * w;
            if (m_dblDataTableHeaderWidth > w) m_dblDataTableHeaderWidth -= w;
        }
    }
    if (bTable && m_dblDataTableHeaderWidth > 0.0) {
        for (int i = 0; i < m_arAxes.GetSize(); ++i) {
            CQelPChartAxis* pAxis = m_arAxes[i];
            if (pAxis == NULL || !pAxis->IsVertical() || pAxis->IsOppositeSide()) continue;
            CQelPRect rectTitle;
            OnGetAxisTitleRect(pAxis, rectTitle);
            if (rectTitle.IsRectEmpty()) continue;
            if (m_dblDataTableHeaderWidth >= rectTitle.Width()) {
                m_dblDataTableHeaderWidth -= rectTitle.Width();
                diagram.left -= rectTitle.Width();
            }
            break;
        }
    }
    for (int i = 0; i < m_arAxes.GetSize(); ++i) {
        CQelPChartAxis* pAxis = m_arAxes[i];
        if (pAxis == NULL) continue;
        pAxis->CalcAxisExtent(diagram);
        if (pAxis->IsScaleBreakMode()) pAxis->CalcPartPositions();
    }
    for (int i = 0; i < m_arAxes.GetSize(); ++i) {
        CQelPChartAxis* pAxis = m_arAxes[i];
        if (pAxis == NULL) continue;
        pAxis->CalcAxisLine(diagram, TRUE);
        if (pAxis->IsAxisVisible()) pAxis->CalcMajorUnit(pGM);
    }
    for (int i = 0; i < m_arAxes.GetSize(); ++i) {
        CQelPChartAxis* pAxis = m_arAxes[i];
        if (pAxis == NULL) continue;
        pAxis->CalcLabelArea(diagram);
        CQelPRect r = plot;
        pAxis->CalcTitleRect(pGM, r, area, TRUE);
        // The parts' scales, their labels' size, and the scales again.
        if (pAxis->IsScaleBreakMode()) {
            pAxis->CalcPartScales(pGM);
            pAxis->CalcPartLabelSizes(pGM);
            pAxis->CalcPartScales(pGM);
        }
    }
    m_rectDiagram = diagram;
    if (bTable) {
        if (m_dblDataTableHeaderWidth > 0.0)
            m_dblDataTableHeaderWidth = diagram.left - m_rectPlotArea.left + m_dblMarginLeft;
        else
            m_rectDataTable.left = diagram.left;
        m_rectDataTable.right = diagram.right;
        if (pX != NULL) {
            CQelPRect bounds;
            pX->GetAxisBounds(bounds, TRUE, TRUE, TRUE);
            m_rectDataTable.top = bounds.bottom;
        }
        m_rectDataTable.bottom = m_rectDataTable.top + dblTableHeight;
    }
    (void)ratio;
    OnAfterRecalcLayout(pGM);
}

void CQelPChartVisualObject::LayOutTernaryAxes(CQelPGraphicsManager* pGM, const CQelPRect& rectArea) {
    CQelPChartAxis* arAxes[] = {GetChartAxis(AxisTernary1), GetChartAxis(AxisTernary2), GetChartAxis(AxisTernary3)};
    CQelPRect plot = m_rectPlotArea;
    for (CQelPChartAxis* pAxis : arAxes) {
        if (pAxis == NULL) continue;
        pAxis->CalcTitleRect(pGM, plot, rectArea, FALSE);
        pAxis->CalcLabelSize(pGM);
    }
    // Labels measured before the last axis had a scale are measured again,
    // and the triangle made again around them.
    const BOOL bLastScaled = arAxes[2] != NULL && arAxes[2]->m_bScaleComputed;
    for (CQelPChartAxis* pAxis : arAxes) {
        if (pAxis == NULL) continue;
        pAxis->CalcAxisLine(m_rectPlotArea, TRUE);
        pAxis->CalcMajorUnit(pGM);
    }
    if (!bLastScaled) {
        for (CQelPChartAxis* pAxis : arAxes)
            if (pAxis != NULL) pAxis->CalcLabelSize(pGM);
        for (CQelPChartAxis* pAxis : arAxes)
            if (pAxis != NULL) pAxis->CalcAxisLine(m_rectPlotArea, TRUE);
    }
    for (CQelPChartAxis* pAxis : arAxes) {
        if (pAxis == NULL) continue;
        plot = m_rectPlotArea;
        pAxis->CalcTitleRect(pGM, plot, rectArea, TRUE);
    }
}

void CQelPChartVisualObject::OnAfterRecalcLayout(CQelPGraphicsManager* pGM) {
    RecalcEffects(pGM);
    LayOutChartObjects(pGM);
    SetDirty(FALSE, FALSE);
    NotifyParent(QelM_ON_CHART_AFTER_RECALC_LAYOUT, 0);
}

// --- bars, screen points and labels ---------------------------------------------------

void CQelPChartVisualObject::ResetFormulaPoints() {
    const int nCount = GetSeriesCount(TRUE);
    for (int i = 0; i < nCount; ++i) {
        CQelPChartSeries* pSeries = SeriesAt(i);
        CQelPChartBaseFormula* pFormula = pSeries != NULL ? pSeries->GetFormula() : NULL;
        if (pFormula == NULL || !pFormula->IsKindOf(RUNTIME_CLASS(CQelPChartTrendFormula)) ||
            pFormula->GetInputSeriesCount() == 0)
            continue;
        static_cast<CQelPChartTrendFormula*>(pFormula)->GetPoints().RemoveAll();
    }
}

void CQelPChartVisualObject::AssignBarPositions() {
    std::map<int, int> stackPositions;  // stack group -> position
    std::map<int, int> lastByAxis;      // X axis id -> last position
    int nNextStack = 0;
    const int nCount = GetSeriesCount(TRUE);
    for (int i = 0; i < nCount; ++i) {
        CQelPChartSeries* pSeries = SeriesAt(i);
        if (pSeries == NULL || !pSeries->IsVisible()) continue;
        CQelPChartAxis* pX = pSeries->GetRelatedAxis(0);
        CQelPBaseChartImpl* pImpl = pSeries->GetChartImpl();
        if (pX == NULL || pImpl == NULL ||
            !(pImpl->IsKindOf(RUNTIME_CLASS(CQelPBarChartImpl)) ||
              pImpl->IsKindOf(RUNTIME_CLASS(CQelPBoxPlotChartImpl))))
            continue;
        if (pSeries->IsStacked()) {
            auto it = stackPositions.find(pSeries->GetStackGroup());
            if (it == stackPositions.end()) it = stackPositions.emplace(pSeries->GetStackGroup(), nNextStack++).first;
            pSeries->m_nBarPosition = it->second;
            continue;
        }
        auto it = lastByAxis.find(pX->GetAxisId());
        pSeries->m_nBarPosition = it == lastByAxis.end() ? 0 : it->second + 1;
        lastByAxis[pX->GetAxisId()] = pSeries->m_nBarPosition;
    }
}

BOOL CQelPChartVisualObject::CalcSeriesScreenPositions(CQelPGraphicsManager* pGM, BOOL bCompute) {
    BOOL bDepthChanged = FALSE;
    const int nCount = GetSeriesCount(TRUE);
    // Side-by-side counts follow the visible series on every paint, also
    // when the screen points are kept.
    for (int i = 0; i < nCount; ++i) {
        CQelPChartSeries* pSeries = SeriesAt(i);
        if (pSeries == NULL || !pSeries->IsVisible()) continue;
        if (CQelPChartBarSeries* pBar = DYNAMIC_DOWNCAST(CQelPChartBarSeries, pSeries))
            pBar->UpdateBarsCount();
        else if (CQelPChartBoxPlotSeries* pBox = DYNAMIC_DOWNCAST(CQelPChartBoxPlotSeries, pSeries))
            pBox->UpdateBoxesCount();
    }
    if (bCompute) {
        for (int i = 0; i < nCount; ++i) {
            CQelPChartSeries* pSeries = SeriesAt(i);
            if (pSeries == NULL || !pSeries->IsVisible()) continue;
            CQelPBaseChartImpl* pImpl = pSeries->GetChartImpl();
            if (pImpl == NULL) continue;
            double dblDepth = 0.0;
            BOOL bBoxBuilt = FALSE;
            if (IsChart3D() && m_pDiagram3D != NULL) {
                dblDepth = m_pDiagram3D->m_dblDepthFactor;
                m_pDiagram3D->m_dblDepthFactor = 0.0;
                bBoxBuilt = !m_pDiagram3D->m_bRecalc;
            }
            pImpl->OnCalcScreenPositions(pGM, m_rectDiagram, pSeries);
            if (IsChart3D() && m_pDiagram3D != NULL &&
                fabs(m_pDiagram3D->m_dblDepthFactor - dblDepth) > kChartDepthChange)
                bDepthChanged = TRUE;
            // A pass that gave the box a new thickness (surfaces, 3-D lines
            // and columns set it from their layout) projected its points
            // through the old box: the layout and the pass run again.
            if (bBoxBuilt && m_pDiagram3D->m_bRecalc) bDepthChanged = TRUE;
        }
        if (!IsChart3D() && m_bSmartLabels) PlaceDataLabels(pGM);
    }
    return bDepthChanged;
}

CQelPRect CQelPChartVisualObject::CalcLabelRect(const CQelPPoint& pt, const CQelPSize& size, double dblAngle,
                                                double dblDistance, BOOL bStraight) {
    double cx, cy;
    if (bStraight) {
        cx = dblAngle < 1.0 ? pt.x - dblDistance : pt.x + dblDistance;
        cy = pt.y;
    } else {
        // The implementations' convention: 0 points up, angles grow clockwise.
        const double a = dblAngle * M_PI / 180.0;
        cx = (int)(pt.x + dblDistance * sin(a));
        cy = (int)(pt.y - dblDistance * cos(a));
        cx = (int)(cx + size.width / 2.0 * sin(a));
        cy = (int)(cy - size.height / 2.0 * cos(a));
    }
    const double l = (int)(cx - size.width / 2.0), t = (int)(cy - size.height / 2.0);
    return CQelPRect(l, t, (int)(l + size.width), (int)(t + size.height));
}

void CQelPChartVisualObject::PlaceDataLabels(CQelPGraphicsManager* pGM) {
    if (IsChart3D()) return;
    const int nCount = GetSeriesCount(TRUE);
    BOOL bStart = FALSE;
    for (int i = 0; i < nCount && !bStart; ++i) {
        CQelPChartSeries* pSeries = SeriesAt(i);
        if (pSeries == NULL || !pSeries->IsVisible()) continue;
        const int c = pSeries->GetChartCategory();
        if (pSeries->IsOptimizedMode() || c == 2 || c == 3 || c == 17 || c == 18 || c == 19 || c == 26) return;
        if (c == 8 || c == 9 || c == 27) continue;
        bStart = TRUE;
    }
    if (!bStart) return;
    if (!m_bSearchLabelAngles && !m_bSearchLabelDistances) {
        for (int i = 0; i < nCount; ++i) {
            CQelPChartSeries* pSeries = SeriesAt(i);
            if (pSeries == NULL || !pSeries->IsVisible() || pSeries->GetChartImpl() == NULL) continue;
            for (int j = std::max(0, pSeries->GetMinDataPointIndex()); j <= pSeries->GetMaxDataPointIndex(); ++j) {
                CQelPChartDataPoint* pPoint = pSeries->GetDataPointAt(j);
                if (pPoint == NULL) continue;
                pPoint->dataLabelDistance = DBL_MAX;
                pPoint->dataLabelAngle = -1;
                pSeries->GetChartImpl()->OnCalcDataLabelRect(pGM, pPoint, m_rectPlotArea, pSeries, j);
            }
        }
        return;
    }
    BOOL bAngles = m_bSearchLabelAngles, bStraight = FALSE;
    std::vector<CQelPRect> obstacles;
    for (int i = 0; i < nCount; ++i) {
        CQelPChartSeries* pSeries = SeriesAt(i);
        if (pSeries == NULL || !pSeries->IsVisible()) continue;
        const int c = pSeries->GetChartCategory();
        // A pyramid or funnel turns the search to straight placement, left or
        // right, for the rest of the placement; one whose labels stand in a
        // column at the plot edge keeps them there and ends it. Its own
        // labels keep the places its implementation gives them beside the
        // bands: its screen points hold the segments' sort keys, no place on
        // the chart, and a label wider than twice the search's reach would
        // cover its own point at every distance and be dropped.
        if (IsPyramidCategory(c)) {
            const CQelPChartPyramidSeries* pPyramid = DYNAMIC_DOWNCAST(CQelPChartPyramidSeries, pSeries);
            if (pPyramid != NULL && pPyramid->m_bLabelsAtEdge) return;
            bAngles = FALSE;
            bStraight = TRUE;
            continue;
        }
        for (int j = std::max(0, pSeries->GetMinDataPointIndex()); j <= pSeries->GetMaxDataPointIndex(); ++j) {
            if (pSeries->GetDataPointAt(j) == NULL || pSeries->IsDataPointHidden(j)) continue;
            const QelPChartFormatSeries* pFormat = pSeries->GetDataPointFormat(j);
            if (pFormat == NULL) continue;
            const CQelPPoint pt = pSeries->GetDataPointScreenPoint(j, 0);
            const QelPChartFormatMarker& mk = pFormat->marker;
            obstacles.push_back(InflatedRect(CQelPRect(pt.x, pt.y, pt.x, pt.y),
                                             mk.size * mk.scaleRatio.width / 2.0 + kChartLabelObstacleMargin,
                                             mk.size * mk.scaleRatio.height / 2.0 + kChartLabelObstacleMargin));
            if (c == 8 || c == 9 || c == 27)
                obstacles.push_back(
                    InflatedRect(pSeries->GetDataLabelRect(j), kChartLabelObstacleMargin, kChartLabelObstacleMargin));
        }
    }
    const double dblLimit = QelClamp(m_nLabelDistanceLimit, 100, 1000);
    const double dblRange = QelClamp(m_nLabelAngleRange, 0, 360);
    for (int i = 0; i < nCount; ++i) {
        CQelPChartSeries* pSeries = SeriesAt(i);
        if (pSeries == NULL || !pSeries->IsVisible()) continue;
        const int c = pSeries->GetChartCategory();
        if (c == 8 || c == 9 || c == 27 || IsPyramidCategory(c)) continue;
        CQelPBaseChartImpl* pImpl = pSeries->GetChartImpl();
        if (pImpl == NULL) continue;
        for (int j = std::max(0, pSeries->GetMinDataPointIndex()); j <= pSeries->GetMaxDataPointIndex(); ++j) {
            CQelPChartDataPoint* pPoint = pSeries->GetDataPointAt(j);
            if (pPoint == NULL || pSeries->IsDataPointHidden(j)) continue;
            const QelPChartFormatSeries* pFormat = pSeries->GetDataPointFormat(j);
            if (pFormat == NULL || !pFormat->dataLabel.options.show) continue;
            const CQelPRect rectLabel = pSeries->GetDataLabelRect(j);
            if (rectLabel.IsRectEmpty()) continue;
            const CQelPSize size = rectLabel.Size();
            const double a0 = std::max(0.0, pSeries->GetDataLabelAngle(j));
            const double d0 = pSeries->GetDataLabelDistance(j);
            double dMax = d0, dStep = 1.0;
            if (m_bSearchLabelDistances) {
                dMax = d0 * dblLimit / 100.0;
                dStep = (int)((dMax - d0) / 10.0);
                if (dStep == 0.0) dStep = dMax - d0;
            }
            const double aEnd = bAngles ? a0 + dblRange : a0;
            double aStep = (aEnd - a0) / 20.0;
            if (aStep == 0.0) aStep = aEnd - a0;
            const CQelPPoint pt = pSeries->GetDataPointScreenPoint(j, 0);
            const CQelPRect rectNear = InflatedRect(CQelPRect(pt.x, pt.y, pt.x, pt.y), 3.0 * dMax + size.width / 2.0,
                                                    3.0 * dMax + size.height / 2.0);
            std::vector<const CQelPRect*> tested;
            for (const CQelPRect& r : obstacles)
                if (RectsOverlap(r, rectNear)) tested.push_back(&r);
            BOOL bFound = FALSE;
            CQelPRect found;
            double foundAngle = a0, foundDistance = d0;
            for (double d = d0; d <= dMax && !bFound; d += dStep) {
                for (double a = a0; a <= aEnd && !bFound; a += aStep) {
                    const CQelPRect cand = CalcLabelRect(pt, size, a, d, bStraight);
                    BOOL bFree = TRUE;
                    for (const CQelPRect* r : tested)
                        if (RectsOverlap(*r, cand)) {
                            bFree = FALSE;
                            break;
                        }
                    if (bFree) bFound = TRUE, found = cand, foundAngle = a, foundDistance = d;
                    if (aStep <= 0.0) break;
                }
                if (dStep <= 0.0) break;
            }
            if (!bFound) {
                pSeries->SetDataLabelRect(j, CQelPRect());
                pPoint->dataLabelDistance = DBL_MAX;
                continue;
            }
            obstacles.push_back(InflatedRect(found, kChartLabelObstacleMargin, kChartLabelObstacleMargin));
            if (bAngles) pPoint->dataLabelAngle = (int)foundAngle;
            // Found: the label is shown, at the distance found.
            pPoint->showDataLabel = TRUE;
            const CQelPSize& lr = pFormat->dataLabel.options.scaleRatio;
            pPoint->dataLabelDistance = foundDistance / std::max(lr.width, lr.height);
            pImpl->OnCalcDataLabelRect(pGM, pPoint, m_rectPlotArea, pSeries, j);
        }
    }
}

void CQelPChartVisualObject::SetRowRects(int nRow, const CQelPRect& rectFirst, const CQelPRect& rectSecond) {
    if (nRow < 0 || nRow >= m_arRowRects1.GetSize()) return;
    m_arRowRects1[nRow] = rectFirst;
    // The second array follows the first one's size.
    if (m_arRowRects2.GetSize() < m_arRowRects1.GetSize()) m_arRowRects2.SetSize(m_arRowRects1.GetSize());
    m_arRowRects2[nRow] = rectSecond;
}
