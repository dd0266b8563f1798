// The chart's drawing: OnDraw in its fixed order and every element's hook,
// so that an application changes one element's look by overriding one hook.
#include <algorithm>
#include <float.h>
#include <math.h>

#include "CQelPBaseChartImpl.h"
#include "CQelPBrush.h"
#include "CQelPChartAxis.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartErrorBarsSeries.h"
#include "CQelPChartSeries.h"
#include "CQelPChartVisualObject.h"
#include "CQelPDrawManager.h"
#include "CQelPEllipse.h"
#include "CQelPEngine3D.h"
#include "CQelPGeometry.h"
#include "CQelPGraphicsManager.h"
#include "CQelPGraphicsManagerD2D.h"
#include "CQelPGraphicsManagerGDI.h"
#include "ChartSeriesAnimationScope.h"
#include "QelGeometryMath.h"
#include "QelPChartFormatSeries.h"
#include "QelPSeriesColors.h"
#include "QelRegisteredMessages.h"

namespace {
// The theme's fill and line brushes of the element kinds 0 to 6.
const int kChartKindFill[] = {0, 2, 5, 10, 13, 37, 34};
const int kChartKindLine[] = {1, 3, 6, 11, 14, 38, 35};
const int kChartKindCount = 7;
const int kChartBevelGradient = 16;

// Puts back the manager's antialiasing and the straight-line snapping of
// the Direct2D manager whichever way the paint ends.
class ChartDrawStateScope {
public:
    ChartDrawStateScope(CQelPGraphicsManager* pGM, BOOL bAntialias)
        : m_pGM(pGM), m_bAntialias(pGM->IsAntialiasingEnabled()), m_bSnap(g_bSnapStraightLines) {
        pGM->EnableAntialiasing(bAntialias);
    }
    ~ChartDrawStateScope() {
        m_pGM->EnableAntialiasing(m_bAntialias);
        g_bSnapStraightLines = m_bSnap;
    }

private:
    CQelPGraphicsManager* m_pGM;
    BOOL m_bAntialias;
    BOOL m_bSnap;
};

// The GDI transparency switch on for a series pass, restored after.
class ChartTransparencyScope {
public:
    ChartTransparencyScope() : m_bOld(CQelPGraphicsManagerGDI::EnableTransparency(TRUE)) {}
    ~ChartTransparencyScope() { CQelPGraphicsManagerGDI::EnableTransparency(m_bOld); }

private:
    BOOL m_bOld;
};

CQelPRect NormalizedRect(const CQelPRect& r) {
    return CQelPRect(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                     std::max(r.top, r.bottom));
}

BOOL IsProperRect(const CQelPRect& r) { return r.left < r.right && r.top < r.bottom; }

const CQelPBrush& Pick(const CQelPBrush& brOwn, const CQelPBrush& brTheme) { return brOwn.IsEmpty() ? brTheme : brOwn; }
}  // namespace

// --- OnDraw ---------------------------------------------------------------------------

BOOL CQelPChartVisualObject::HasPlotArea() const {
    if (m_bAlwaysDrawPlotArea || m_nChartCategory == 25) return TRUE;
    if (IsChart3D()) return FALSE;
    const int c = m_nChartCategory;
    return !((c >= 2 && c <= 7) || (c >= 16 && c <= 20) || c == 26);
}

BOOL CQelPChartVisualObject::IsAnySeriesAnimating() const {
    const int nCount = GetSeriesCount(TRUE);
    for (int i = 0; i < nCount; ++i) {
        const CQelPChartSeries* pSeries = SeriesAt(i);
        if (pSeries != NULL && pSeries->IsRunning()) return TRUE;
    }
    return FALSE;
}

void CQelPChartVisualObject::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) {
    (void)rectClip;
    if (pGM == NULL) return;
    const WPARAM wAfterDraw = (WPARAM)((dwFlags << 16) | (GetID() & 0xFFFF));
    if ((dwFlags & 1) == 0) {
        if (HWND hTarget = GetNotificationTarget())
            ::SendMessage(hTarget, QelM_ON_CHART_AFTER_DRAW, wAfterDraw, (LPARAM)pGM);
        return;
    }
    const BOOL bCache = GetDrawOption() != 0 && !pGM->IsOffscreen();
    BOOL bStatic = TRUE;
    if (bCache) {
        if (m_cachedImage.IsNull()) {
            SetDirty(TRUE, FALSE);
        } else if (!IsDirty()) {
            pGM->DrawImage(m_cachedImage, m_rect.TopLeft(), CQelPSize(), 1.0);
            if (dwFlags < 2) return;
            bStatic = FALSE;  // the picture stands; only the dynamic part follows
        }
    }
    if (bStatic) {
        ChartDrawStateScope state(pGM, m_bAntialiasing);
        const CQelPRect rectSaved = m_rect;
        CQelPGraphicsManager* pOff = bCache ? pGM->CreateOffScreenManager(m_rect, &m_cachedImage) : NULL;
        CQelPGraphicsManager* pDraw = pGM;
        if (pOff != NULL) {
            pDraw = pOff;
            m_rect = CQelPRect(0.0, 0.0, rectSaved.Width(), rectSaved.Height());
        }
        DrawStatic(pDraw);
        if (pOff != NULL) {
            pOff->EndDraw();
            delete pOff;
            m_rect = rectSaved;
            pGM->DrawImage(m_cachedImage, m_rect.TopLeft(), CQelPSize(), 1.0);
        }
    }
    if ((dwFlags & 2) != 0) {
        CWnd* pOwner = GetOwner() != NULL ? GetOwner()->GetOwner() : NULL;
        if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL)
            ::SendMessage(pOwner->GetSafeHwnd(), QelM_ON_CHART_AFTER_DRAW, wAfterDraw, (LPARAM)pGM);
    }
}

void CQelPChartVisualObject::DrawStatic(CQelPGraphicsManager* pGM) {
    // The layout clears the dirty flag: a clean chart keeps its screen
    // points and label places from the paint that computed them.
    const BOOL bDirty = IsDirty();
    if (bDirty) {
        AssignBarPositions();
        ResetFormulaPoints();
        RecalcLayout(pGM);
    }
    if (CalcSeriesScreenPositions(pGM, bDirty)) {
        SetDirty(TRUE, FALSE);
        RecalcLayout(pGM);
        CalcSeriesScreenPositions(pGM, TRUE);
    }
    // The engine's background.
    const BOOL bPlot = HasPlotArea();
    CQelPColor clrBack = (bPlot ? m_plotAreaFormat : m_chartAreaFormat).brushes[0].GetColor();
    if (clrBack.IsEmpty()) clrBack = m_theme.brushes[bPlot ? 2 : 0].GetColor();
    // The chart is drawn inside a pass of the diagram's engine: without an
    // engine nothing more is drawn.
    if (m_pDiagram3D == NULL) return;
    CQelPEngine3D* pEngine = m_pDiagram3D->GetEngine();
    if (pEngine == NULL) return;
    pEngine->SetClearColor(clrBack);
    m_pDiagram3D->BeginDraw3D(pGM);
    pEngine->EnableAntialiasing(m_bAntialiasing);
    OnBeforeDraw(pGM);
    CQelPRect rectArea = m_rect;
    if (pGM->GetType() != 1) rectArea.right -= 1.0, rectArea.bottom -= 1.0;
    OnDrawChartArea(pGM, rectArea);
    CQelPRect rectPlot;
    OnGetPlotAreaRect(rectPlot);
    if (m_rectDiagram.Width() > 2.0 && m_rectDiagram.Height() > 2.0) {
        OnDrawPlotArea(pGM, rectPlot, m_rectDiagram);
        if (pGM->GetType() == 1) OnDrawSelection(pGM);
        OnDrawDiagram(pGM, rectPlot, m_rectDiagram);
    }
    CQelPRect rectTitle;
    OnGetTitleRect(rectTitle);
    OnDrawChartTitle(pGM, m_strTitle, rectTitle, m_titleFormat);
    OnDrawChartObjects(pGM, TRUE);
    if (pGM->GetType() == 2) OnDrawSelection(pGM);
    if (!m_rectDataTable.IsRectEmpty()) OnDrawDataTable(pGM, m_rectDataTable, m_dblDataTableHeaderWidth);
    CQelPRect rectLegend;
    OnGetLegendRect(rectLegend);
    OnDrawChartLegend(pGM, rectLegend, m_legendFormat);
    // A 2-D pass ends its engine pass here; a 3-D one ended it with the diagram.
    if (!IsChart3D()) pEngine->EndDraw(rectPlot, pGM);
}

// --- areas, title, legend ---------------------------------------------------------------

const CQelPBrush& CQelPChartVisualObject::GetFormatFill(const QelPChartFormatArea& format, int nKind) const {
    if (nKind < 0 || nKind >= kChartKindCount) return format.brushes[0];
    return Pick(format.brushes[0], m_theme.brushes[kChartKindFill[nKind]]);
}

const CQelPBrush& CQelPChartVisualObject::GetFormatLine(const QelPChartFormatArea& format, int nKind) const {
    if (nKind < 0 || nKind >= kChartKindCount) return format.line1.brush;
    return Pick(format.line1.brush, m_theme.brushes[kChartKindLine[nKind]]);
}

void CQelPChartVisualObject::DrawGeometryWithFormat(CQelPGraphicsManager* pGM, const CQelPGeometry& geometry,
                                                    const QelPChartFormatArea& format, int nKind, BOOL bNoFill,
                                                    BOOL bNoOutline) {
    DrawGeometry(pGM, geometry, GetFormatFill(format, nKind), GetFormatLine(format, nKind),
                 format.line1.GetDrawnWidth(), &format.line1.strokeStyle, bNoFill, bNoOutline);
}

void CQelPChartVisualObject::DrawEllipseWithFormat(CQelPGraphicsManager* pGM, const CQelPEllipse& ellipse,
                                                   const QelPChartFormatArea& format, int nKind, BOOL bNoFill,
                                                   BOOL bNoOutline) {
    DrawEllipse(pGM, ellipse, GetFormatFill(format, nKind), GetFormatLine(format, nKind), format.line1.GetDrawnWidth(),
                &format.line1.strokeStyle, bNoFill, bNoOutline);
}

void CQelPChartVisualObject::DrawRectWithFormat(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                                const QelPChartFormatArea& format, int nKind, BOOL bNoFill,
                                                BOOL bNoOutline) {
    DrawRect(pGM, rect, GetFormatFill(format, nKind), GetFormatLine(format, nKind), format.line1.GetDrawnWidth(),
             &format.line1.strokeStyle, bNoFill, bNoOutline);
}

void CQelPChartVisualObject::DrawRect(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPBrush& brFill,
                                      const CQelPBrush& brLine, double dblWidth, const CQelPStrokeStyle* pStrokeStyle,
                                      BOOL bNoFill, BOOL bNoOutline) {
    if (pGM == NULL) return;
    if (!bNoFill && !brFill.IsEmpty()) {
        if (brFill.GetGradientType() == kChartBevelGradient) {
            CQelPBrush br(brFill);
            int nBevel = brFill.GetBevelSize();
            nBevel = nBevel < 0 ? (int)(std::min(rect.Width(), rect.Height()) / 15.0 + 0.5)
                                : (int)(nBevel * GetScaleRatioMid() + 0.5);
            br.SetBevelSize(nBevel);
            pGM->FillRectangle(rect, br);
        } else {
            pGM->FillRectangle(rect, brFill);
        }
    }
    if (pGM->m_bShadow) return;
    if (bNoOutline || brLine.IsEmpty()) return;
    CQelPBrush brOutline(brLine);
    if (brFill.GetGradientType() == kChartBevelGradient) brOutline.MakeDarker(0.2);
    const BOOL bPlainStyle = pStrokeStyle == NULL || pStrokeStyle->GetDashStyle() == 0;
    if (bPlainStyle && brOutline.GetGradientType() == 0 && dblWidth == 1.0) {
        pGM->DrawLine(rect.left, rect.top, rect.right, rect.top, brOutline, dblWidth);
        pGM->DrawLine(rect.right, rect.top, rect.right, rect.bottom, brOutline, dblWidth);
        pGM->DrawLine(rect.left, rect.bottom, rect.right, rect.bottom, brOutline, dblWidth);
        pGM->DrawLine(rect.left, rect.top, rect.left, rect.bottom, brOutline, dblWidth);
    } else {
        pGM->DrawRectangle(rect, brOutline, dblWidth, pStrokeStyle);
    }
}

void CQelPChartVisualObject::DrawEllipse(CQelPGraphicsManager* pGM, const CQelPEllipse& ellipse,
                                         const CQelPBrush& brFill, const CQelPBrush& brLine, double dblWidth,
                                         const CQelPStrokeStyle* pStrokeStyle, BOOL bNoFill, BOOL bNoOutline) {
    if (pGM == NULL) return;
    const BOOL bFill = !bNoFill && !brFill.IsEmpty();
    if (bFill) {
        pGM->FillEllipse(ellipse, brFill);
        if (pGM->m_bShadow) return;
    }
    if (!bNoOutline && !brLine.IsEmpty()) pGM->DrawEllipse(ellipse, brLine, dblWidth, pStrokeStyle);
    // A rim in the fill's colour one pixel inside, unless the manager's
    // options leave it out.
    if (bFill && (pGM->m_dwFlags & CQelPGraphicsManager::kFlagNoEllipseRim) == 0) {
        CQelPEllipse inner(ellipse.point, ellipse.radiusX - 1.0, ellipse.radiusY - 1.0);
        pGM->DrawEllipse(inner, brFill);
    }
}

void CQelPChartVisualObject::DrawGeometry(CQelPGraphicsManager* pGM, const CQelPGeometry& geometry,
                                          const CQelPBrush& brFill, const CQelPBrush& brLine, double dblWidth,
                                          const CQelPStrokeStyle* pStrokeStyle, BOOL bNoFill, BOOL bNoOutline) {
    if (pGM == NULL) return;
    if (!bNoFill) pGM->FillGeometry(geometry, brFill);
    if (!brLine.IsEmpty() && !bNoOutline && (!pGM->m_bShadow || bNoFill))
        pGM->DrawGeometry(geometry, brLine, dblWidth, pStrokeStyle);
}

void CQelPChartVisualObject::OnDrawChartArea(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    DrawRectWithFormat(pGM, rect, m_chartAreaFormat, 0);
}

void CQelPChartVisualObject::OnDrawChartTitle(CQelPGraphicsManager* pGM, const CString& strTitle, const CQelPRect& rect,
                                              const QelPChartFormatLabel& format) {
    if (!m_bShowTitle || pGM == NULL) return;
    DrawRectWithFormat(pGM, rect, format, 2);
    pGM->DrawText(strTitle, rect, format.textFormat, Pick(format.textBrush, m_theme.brushes[4]));
}

void CQelPChartVisualObject::OnDrawSeriesCaption(CQelPGraphicsManager* pGM, const CString& strText,
                                                 const CQelPRect& rect, const QelPChartFormatLabel& format,
                                                 CQelPChartSeries* pSeries) {
    (void)pSeries;
    if (pGM == NULL) return;
    pGM->DrawText(strText, rect, format.textFormat, Pick(format.textBrush, m_theme.brushes[4]));
}

void CQelPChartVisualObject::OnDrawChartLegend(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                               const QelPChartFormatArea& format) {
    if (pGM == NULL || rect.Width() < 2.0 || rect.Height() < 2.0 || m_nLegendPosition == LegendNone) return;
    BOOL bAnyImpl = FALSE;
    const int nCount = GetSeriesCount(TRUE);
    for (int i = 0; i < nCount && !bAnyImpl; ++i)
        if (SeriesAt(i) != NULL && SeriesAt(i)->GetChartImpl() != NULL) bAnyImpl = TRUE;
    if (!bAnyImpl) return;
    if (m_bLegendBox) DrawRectWithFormat(pGM, rect, format, 3);
    const CQelPRect inner = QelDeflatedRect(rect, format.innerMargin.width * format.scaleRatio.width,
                                            format.innerMargin.height * format.scaleRatio.height);
    // A surface chart's legend may list levels instead of series.
    if (CQelPChartSurfaceSeries* pSurface = GetSurfaceLegendSeries()) {
        DrawSurfaceLegend(pGM, inner.TopLeft(), pSurface);
        return;
    }
    for (int i = 0; i < nCount; ++i) {
        CQelPChartSeries* pSeries = SeriesAt(i);
        if (pSeries == NULL || !pSeries->IsShownInLegend()) continue;
        if (!pSeries->m_bLegendPerPoint) {
            OnDrawChartLegendEntry(pGM, inner.TopLeft(), pSeries, NULL, -1);
            continue;
        }
        const int nEntries = pSeries->GetLegendEntryCount();
        for (int j = 0; j < nEntries; ++j)
            if (pSeries->IsLegendEntryVisible(j))
                OnDrawChartLegendEntry(pGM, inner.TopLeft(), pSeries, pSeries->GetDataPointAt(j), j);
    }
}

void CQelPChartVisualObject::OnDrawChartLegendEntry(CQelPGraphicsManager* pGM, const CQelPPoint& ptOffset,
                                                    CQelPChartSeries* pSeries, CQelPChartDataPoint* pPoint,
                                                    int nIndex) {
    if (pSeries == NULL) return;
    const BOOL bPoint = pPoint != NULL && !pPoint->legendKeyRect.IsRectNull();
    const CQelPRect key =
        QelShiftedRect(bPoint ? pPoint->legendKeyRect : pSeries->m_rectLegendKey, ptOffset.x, ptOffset.y);
    const CQelPRect label =
        QelShiftedRect(bPoint ? pPoint->legendTextRect : pSeries->m_rectLegendText, ptOffset.x, ptOffset.y);
    CString strText;
    if (pPoint != NULL)
        pSeries->GetDataPointLegendLabel(nIndex, strText);
    else
        pSeries->GetName(strText);
    const QelPChartFormatSeries* pFormat = pPoint != NULL ? pSeries->GetDataPointFormat(nIndex) : NULL;
    const QelPChartFormatSeries& format = pFormat != NULL ? *pFormat : pSeries->GetSeriesFormat();
    OnDrawLegendKey(pGM, key, format, pSeries, nIndex);
    OnDrawLegendLabel(pGM, strText, label, format.label, pSeries, nIndex);
}

void CQelPChartVisualObject::OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                             const QelPChartFormatSeries& format, CQelPChartSeries* pSeries,
                                             int nIndex) {
    CQelPBaseChartImpl* pImpl = pSeries != NULL ? pSeries->GetChartImpl() : NULL;
    if (pImpl != NULL) pImpl->OnDrawLegendKey(pGM, rect, format, pSeries, nIndex);
}

void CQelPChartVisualObject::OnDrawLegendLabel(CQelPGraphicsManager* pGM, const CString& strText, const CQelPRect& rect,
                                               const QelPChartFormatLabel& format, CQelPChartSeries* pSeries,
                                               int nIndex) {
    (void)pSeries, (void)nIndex;
    if (pGM == NULL) return;
    DrawRectWithFormat(pGM, rect, format, 7);
    pGM->DrawText(strText, rect, format.textFormat, Pick(format.textBrush, m_theme.brushes[12]));
}

void CQelPChartVisualObject::OnDrawSelection(CQelPGraphicsManager* pGM) {
    if (!m_bSelecting || pGM == NULL) return;
    const CQelPRect rect =
        NormalizedRect(CQelPRect(m_ptSelectionStart.x, m_ptSelectionStart.y, m_ptSelectionEnd.x, m_ptSelectionEnd.y));
    DrawRectWithFormat(pGM, rect, m_selectionFormat, 4);
}

// --- data table -------------------------------------------------------------------------

void CQelPChartVisualObject::OnDrawDataTable(CQelPGraphicsManager* pGM, const CQelPRect& rectTable,
                                             double dblHeaderWidth) {
    CQelPChartAxis* pX = GetChartAxis(AxisPrimaryX);
    if (pGM == NULL || pX == NULL) return;
    const QelPChartFormatDataTable& f = m_dataTableFormat;
    const CQelPBrush& brOutline = Pick(f.outline.brush, m_theme.brushes[15]);
    const CQelPBrush& brVertical = Pick(f.verticalLine.brush, m_theme.brushes[16]);
    const CQelPBrush& brHorizontal = Pick(f.horizontalLine.brush, m_theme.brushes[16]);
    CQelPBrush brSecond(f.secondFill);
    if (f.secondFillEnabled && brSecond.IsEmpty()) {
        brSecond = Pick(f.fill, m_theme.brushes[0]);
        if (CQelPDrawManager::IsVeryLightColor((COLORREF)brSecond.GetColor()))
            brSecond.MakeDarker(0.02);
        else
            brSecond.MakeLighter(0.1);
    }
    // The major positions of the X axis, from its grid hit rectangles.
    std::vector<double> positions;
    for (int i = 0; i < pX->m_arMajorGridHitRects.GetSize(); ++i)
        positions.push_back((pX->m_arMajorGridHitRects[i].left + pX->m_arMajorGridHitRects[i].right) / 2.0);
    std::sort(positions.begin(), positions.end());
    CQelPRect rect = rectTable;
    if (!positions.empty() && positions.back() < rect.right) rect.right = positions.back();
    const double dblLinesTop = pX->m_rectScrollBar.IsRectEmpty() ? m_rectDiagram.bottom : pX->m_rectScrollBar.bottom;
    const double dblRowHeight = m_dblDataTableRowHeight;
    const int nCount = GetSeriesCount(TRUE);
    int nRow = 0;
    std::vector<CQelPChartSeries*> rows;
    for (int i = 0; i < nCount; ++i)
        if (IsSeriesListed(SeriesAt(i))) rows.push_back(SeriesAt(i));
    for (CQelPChartSeries* pSeries : rows) {
        const double top = rect.top + nRow * dblRowHeight;
        const CQelPRect rowRect(rectTable.left, top, rect.right, top + dblRowHeight);
        if (f.secondFillEnabled && nRow % 2 == 0) pGM->FillRectangle(rowRect, brSecond);
        if (dblHeaderWidth > 0.0) {
            const CQelPRect header(rectTable.left, top, rectTable.left + dblHeaderWidth, top + dblRowHeight);
            pGM->SetClipRect(header);
            OnDrawDataTableRowHeader(pGM, header, pSeries);
            pGM->ReleaseClipArea();
        }
        // Cells between the centres of the X axis' major positions.
        const int nPoints = pSeries->GetDataPointCount();
        int nPoint = -1;
        const int nStep = pX->m_bFixedIntervalMode ? std::max(1, pX->m_nValuesPerInterval) : 1;
        for (size_t c = 0; c + 1 < positions.size(); ++c) {
            const double x1 = positions[c], x2 = positions[c + 1];
            if (nPoint < 0) {
                // The first point from the left: the last one on a reversed
                // axis, which the cells then follow backwards (a scan from
                // the first point would find it in the last cell and leave
                // every other cell empty).
                for (int k = 0; k < nPoints; ++k) {
                    const int j = pX->m_bReverseOrder ? nPoints - 1 - k : k;
                    const CQelPPoint pt = pSeries->GetDataPointScreenPoint(j, 0);
                    if (!pX->IsPointInAxisExtent(pt)) continue;
                    if (pt.x >= x1 && pt.x <= x2) nPoint = j;
                    break;
                }
                if (nPoint < 0) continue;
            } else {
                nPoint += pX->m_bReverseOrder ? -nStep : nStep;
            }
            if (nPoint < 0 || nPoint >= nPoints) break;
            const CQelPRect cell(x1, top, x2, top + dblRowHeight);
            pGM->SetClipRect(cell);
            OnDrawDataTableCell(pGM, cell, pSeries, nPoint);
            pGM->ReleaseClipArea();
        }
        ++nRow;
        const BOOL bLast = nRow == (int)rows.size();
        if (f.showHorizontalLines && !(bLast && f.showOutline))
            pGM->DrawLine(rectTable.left, rowRect.bottom, rect.right, rowRect.bottom, brHorizontal,
                          f.horizontalLine.GetDrawnWidth(), &f.horizontalLine.strokeStyle);
    }
    const double bottom = rect.top + nRow * dblRowHeight;
    for (size_t c = 0; c < positions.size(); ++c) {
        const BOOL bEdge = c == 0 || c + 1 == positions.size();
        if (bEdge && f.showOutline)
            pGM->DrawLine(positions[c], dblLinesTop, positions[c], bottom, brOutline, f.outline.GetDrawnWidth(),
                          &f.outline.strokeStyle);
        else if (!bEdge && f.showVerticalLines)
            pGM->DrawLine(positions[c], dblLinesTop, positions[c], bottom, brVertical, f.verticalLine.GetDrawnWidth(),
                          &f.verticalLine.strokeStyle);
    }
    if (f.showOutline) {
        const double left = rectTable.left;
        pGM->DrawLine(left, rect.top, rect.right, rect.top, brOutline, f.outline.GetDrawnWidth(),
                      &f.outline.strokeStyle);
        pGM->DrawLine(left, rect.top, left, bottom, brOutline, f.outline.GetDrawnWidth(), &f.outline.strokeStyle);
        pGM->DrawLine(left, bottom, rect.right, bottom, brOutline, f.outline.GetDrawnWidth(), &f.outline.strokeStyle);
    }
}

namespace {
const CQelPTextFormat& DataTableTextFormat(const QelPChartFormatDataTable& f, const CQelPChartSeries* pSeries) {
    const CQelPTextFormat& own = f.text.textFormat;
    return !own.GetFontFamily().IsEmpty() && own.GetFontSize() != 0.0f
               ? own
               : pSeries->GetSeriesFormat().dataLabel.textFormat;
}
}  // namespace

void CQelPChartVisualObject::OnDrawDataTableRowHeader(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                                      CQelPChartSeries* pSeries) {
    if (pGM == NULL || pSeries == NULL) return;
    const QelPChartFormatDataTable& f = m_dataTableFormat;
    const CQelPSize m(f.cellMargin.width * f.scaleRatio.width, f.cellMargin.height * f.scaleRatio.height);
    double left = rect.left + m.width;
    if (f.showLegendKeys) {
        const CQelPSize key = GetLegendKeySize(pSeries, -1);
        const double x = left + (m_dblDataTableKeyWidth - key.width) / 2.0;
        const double y = rect.top + (rect.Height() - key.height) / 2.0;
        OnDrawLegendKey(pGM, CQelPRect(x, y, x + key.width, y + key.height), pSeries->GetSeriesFormat(), pSeries, -1);
        left += m_dblDataTableKeyWidth + m.width;
    }
    CString strName;
    pSeries->GetName(strName);
    pGM->DrawText(strName, CQelPRect(left, rect.top, rect.right - m.width, rect.bottom),
                  DataTableTextFormat(f, pSeries), Pick(f.text.textBrush, m_theme.brushes[36]));
}

void CQelPChartVisualObject::OnDrawDataTableCell(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                                 CQelPChartSeries* pSeries, int nIndex) {
    if (pGM == NULL || pSeries == NULL) return;
    const QelPChartFormatDataTable& f = m_dataTableFormat;
    const CQelPTextFormat& tf = DataTableTextFormat(f, pSeries);
    const CQelPBrush& brText = Pick(f.text.textBrush, m_theme.brushes[36]);
    const double dblRoom = rect.Width() - 2.0 * f.cellMargin.width * f.scaleRatio.width;
    CString strText;
    pSeries->GetDataTableText(nIndex, strText, -1);
    BOOL bFits = pGM->GetTextSize(strText, tf).width <= dblRoom;
    for (int nDecimals = 5; !bFits && f.fitByPrecision && nDecimals >= 0; --nDecimals) {
        strText.Empty();  // the series appends
        pSeries->GetDataTableText(nIndex, strText, nDecimals);
        bFits = pGM->GetTextSize(strText, tf).width <= dblRoom;
    }
    if (bFits) {
        pGM->DrawText(strText, rect, tf, brText);
        return;
    }
    m_scratchTextFormat.CopyFrom(tf);
    m_scratchTextFormat.SetTextAlignment(0);
    pGM->DrawText(strText, rect, m_scratchTextFormat, brText);
}

// --- plot area and diagram ---------------------------------------------------------------

void CQelPChartVisualObject::OnDrawPlotArea(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot,
                                            const CQelPRect& rectDiagram) {
    if (pGM == NULL || rectPlot.Width() <= 2.0 || rectPlot.Height() <= 2.0 || !HasPlotArea()) return;
    CQelPRect rectFill = rectPlot;
    if (AnySeriesUsesAxes() && !IsChart3D() && m_nChartCategory != 20) {
        CQelPRect u;
        for (int i = 0; i < m_arAxes.GetSize(); ++i)
            if (m_arAxes[i] != NULL) u = CQelPRect::UnionRect(u, m_arAxes[i]->GetPlotBounds());
        if (IsProperRect(u)) rectFill = u;
    }
    DrawRectWithFormat(pGM, rectFill, m_plotAreaFormat, 1, FALSE, TRUE);
    CQelPRect d = NormalizedRect(rectDiagram);
    d.bottom += 1.0;
    if (IsChart3D() && m_pDiagram3D != NULL) {
        pGM->SetClipRect(d);
        m_pDiagram3D->DrawWallsAndFloor(pGM, TRUE, FALSE);
        if (!m_pDiagram3D->m_bWallsAsShapes) OnDrawInterlaceStripes(pGM, d);
        m_pDiagram3D->DrawWallsAndFloor(pGM, FALSE, TRUE);
        pGM->ReleaseClipArea();
    } else {
        OnDrawInterlaceStripes(pGM, d);
    }
    DrawRectWithFormat(pGM, rectFill, m_plotAreaFormat, 1, TRUE, FALSE);
}

void CQelPChartVisualObject::OnDrawDiagram(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot,
                                           const CQelPRect& rectDiagram) {
    if (pGM == NULL) return;
    const BOOL bAxes = AnySeriesUsesAxes();
    if (IsChart3D()) {
        if (m_pDiagram3D == NULL) return;
        pGM->SetClipRect(NormalizedRect(rectPlot));
        CQelPChartAxis* pA2 = GetChartAxis(AxisPrimaryX);
        CQelPChartAxis* pA0 = GetChartAxis(AxisPrimaryY);
        CQelPChartAxis* pH = pA2 != NULL && !pA2->IsVertical() ? pA2 : pA0;
        CQelPChartAxis* pV = pH == pA2 ? pA0 : pA2;
        BOOL bBefore = FALSE;
        if (pH != NULL && pV != NULL) {
            const double dh = (pH->m_ptAxisStart.z + pH->m_ptAxisEnd.z) / 2.0;
            const double dv = (pV->m_ptAxisStart.z + pV->m_ptAxisEnd.z) / 2.0;
            bBefore = dh != dv;
        }
        const BOOL bTicks = bAxes && !m_pDiagram3D->m_bWallsAsShapes;
        OnDrawGridLines(pGM, rectPlot);
        if (bTicks) {
            if (bBefore && pV != NULL) pV->DrawTickMarks(pGM, rectPlot);
            if (CQelPChartAxis* pZ = GetChartAxis(AxisDepth)) pZ->DrawTickMarks(pGM, rectPlot);
        }
        OnDrawChartSeries(pGM, rectDiagram);
        if (bTicks) {
            if (!bBefore && pV != NULL) pV->DrawTickMarks(pGM, rectPlot);
            if (pH != NULL) pH->DrawTickMarks(pGM, rectPlot);
        }
        m_pDiagram3D->EndDraw3D(pGM);
        // The labels lie in the margins the diagram keeps around the box,
        // outside the plot rectangle: they are drawn without its clip, which
        // would cut them.
        pGM->ReleaseClipArea();
        if (bAxes) {
            CQelPChartAxis* kLabels[] = {pV, pH, pV, GetChartAxis(AxisDepth)};
            for (CQelPChartAxis* pAxis : kLabels)
                if (pAxis != NULL) pAxis->DrawLabels(pGM, rectPlot);
        }
        CQelPChartAxis* kTitles[] = {pH, pV, GetChartAxis(AxisDepth)};
        for (CQelPChartAxis* pAxis : kTitles)
            if (pAxis != NULL) OnDrawAxisTitle(pGM, pAxis);
        OnDrawSeriesDataLabels(pGM, rectDiagram);
        return;
    }
    OnDrawGridLines(pGM, rectPlot);
    OnDrawAxes(pGM, rectPlot);
    OnDrawChartObjects(pGM, FALSE);
    CQelPRect d = NormalizedRect(rectDiagram);
    d.bottom += 1.0;
    for (int nPass = 1; nPass <= 2; ++nPass) {
        m_nSeriesPass = nPass;
        pGM->SetClipRect(d);
        OnDrawChartSeries(pGM, rectDiagram);
        OnDrawSeriesErrorBars(pGM, rectDiagram);
        pGM->ReleaseClipArea();
        OnDrawSeriesMarkers(pGM, rectDiagram);
    }
    m_nSeriesPass = 0;
    OnDrawScaleBreaks(pGM, rectPlot);
    OnDrawSeriesDataLabels(pGM, rectDiagram);
    OnDrawAxisLabels(pGM, rectPlot);
    for (int i = 0; i < m_arAxes.GetSize(); ++i) {
        if (m_arAxes[i] == NULL) continue;
        OnDrawAxisTitle(pGM, m_arAxes[i]);
        m_arAxes[i]->DrawScrollBar(pGM);
    }
}

// --- axes ------------------------------------------------------------------------------

void CQelPChartVisualObject::OnDrawInterlaceStripes(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    if (!AnySeriesUsesAxes()) return;
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
        if (m_arAxes[i] != NULL && m_arAxes[i]->m_bInterlaced) m_arAxes[i]->DrawInterlaceStripes(pGM, rect);
}

void CQelPChartVisualObject::OnDrawAxes(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    if (!AnySeriesUsesAxes()) return;
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
        if (m_arAxes[i] != NULL) m_arAxes[i]->DrawTickMarks(pGM, rect);
}

void CQelPChartVisualObject::OnDrawGridLines(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    if (!AnySeriesUsesAxes()) return;
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
        if (m_arAxes[i] != NULL) m_arAxes[i]->DrawMinorGridLines(pGM, rect);
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
        if (m_arAxes[i] != NULL) m_arAxes[i]->DrawMajorGridLines(pGM, rect);
    for (int i = 0; i < m_arAxes.GetSize(); ++i) {
        CQelPChartAxis* pAxis = m_arAxes[i];
        if (pAxis == NULL || !pAxis->IsAxisVisible()) continue;
        if (pAxis->m_dblStartOffsetPercent != 0.0 || pAxis->m_dblEndOffsetPercent != 0.0)
            OnDrawAxisPlotArea(pGM, pAxis->GetPlotBounds());
    }
}

void CQelPChartVisualObject::OnDrawAxisPlotArea(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    DrawRectWithFormat(pGM, rect, m_plotAreaFormat, 1, TRUE, FALSE);
}

void CQelPChartVisualObject::OnDrawScaleBreaks(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    if (!AnySeriesUsesAxes()) return;
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
        if (m_arAxes[i] != NULL) m_arAxes[i]->DrawScaleBreaks(pGM, rect);
}

void CQelPChartVisualObject::OnDrawAxisLabels(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    if (!AnySeriesUsesAxes()) return;
    for (int i = 0; i < m_arAxes.GetSize(); ++i)
        if (m_arAxes[i] != NULL) m_arAxes[i]->DrawLabels(pGM, rect);
}

void CQelPChartVisualObject::OnDrawAxisTitle(CQelPGraphicsManager* pGM, CQelPChartAxis* pAxis) {
    if (pGM == NULL || pAxis == NULL || !AnySeriesUsesAxes() || !pAxis->IsAxisVisible() || !pAxis->m_bShowTitle) return;
    if (!pAxis->IsVertical() && !m_rectDataTable.IsRectEmpty()) return;
    if (IsChart3D()) {
        pAxis->DrawTitle3D(pGM);
        return;
    }
    CQelPRect rect;
    OnGetAxisTitleRect(pAxis, rect);
    if (rect.IsRectNull()) return;
    DrawRectWithFormat(pGM, rect, pAxis->m_titleFormat, 5);
    pGM->DrawText(pAxis->m_strTitle, rect, pAxis->m_titleFormat.textFormat,
                  Pick(pAxis->m_titleFormat.textBrush, m_theme.brushes[39]));
}

void CQelPChartVisualObject::OnDrawAxisLabel(CQelPGraphicsManager* pGM, double dblValue, const CString& strText,
                                             CQelPChartAxis* pAxis, const CQelPRect& rect, const CQelPRect& rectArea,
                                             DWORD dwFlags) {
    (void)dblValue, (void)rectArea, (void)dwFlags;
    if (pGM == NULL || pAxis == NULL) return;
    const QelPChartFormatLabel& f = pAxis->m_labelsFormat;
    DrawRectWithFormat(pGM, rect, f, 6);
    CQelPRect rectText = rect;
    if (pAxis->IsVertical()) {
        const double py = f.innerMargin.height * f.scaleRatio.height;
        rectText.top += py, rectText.bottom -= py;
    } else {
        const double px = f.innerMargin.width * f.scaleRatio.width;
        rectText.left += px, rectText.right -= px;
    }
    pGM->DrawText(strText, rectText, f.textFormat, Pick(f.textBrush, m_theme.brushes[36]));
}

void CQelPChartVisualObject::OnDrawTickMark(CQelPGraphicsManager* pGM, const CQelPPoint& pt1, const CQelPPoint& pt2,
                                            const QelPChartFormatLine& format, double dblValue, BOOL bMajor) {
    (void)dblValue, (void)bMajor;
    if (pGM == NULL || m_pDiagram3D == NULL || m_pDiagram3D->GetEngine() == NULL) return;
    m_pDiagram3D->GetEngine()->DrawLine(pt1, pt2, Pick(format.brush, m_theme.brushes[15]), format.GetDrawnWidth(),
                                        &format.strokeStyle);
}

void CQelPChartVisualObject::OnFillGeometry(CQelPGraphicsManager* pGM, const CQelPGeometry& geometry,
                                            const CQelPBrush& brush) {
    if (pGM == NULL || m_pDiagram3D == NULL || m_pDiagram3D->GetEngine() == NULL) return;
    m_pDiagram3D->GetEngine()->FillGeometry(geometry, brush);
}

void CQelPChartVisualObject::OnFillRect(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPBrush& brush) {
    if (pGM != NULL) pGM->FillRectangle(rect, brush);
}

void CQelPChartVisualObject::OnDrawScaleBreak(CQelPGraphicsManager* pGM, const CQelPRect& rectBand, int nStyle,
                                              const CQelPBrush& brFill, const CQelPBrush& brLine, double dblWidth,
                                              const CQelPStrokeStyle& strokeStyle, double dblLimit1, double dblLimit2,
                                              CQelPChartAxis* pAxis, const CQelPRect& rectPlotBounds) {
    (void)dblLimit1, (void)dblLimit2;
    if (pGM == NULL || pAxis == NULL) return;
    CQelPRect band = rectBand;
    if (band.bottom < rectPlotBounds.top) return;
    band.top = std::max(band.top, rectPlotBounds.top);
    const BOOL bVertical = pAxis->IsVertical();
    const double dblAlong = bVertical ? band.Height() : band.Width();
    if ((nStyle == 4 || nStyle == 5) && dblAlong <= 3.0) nStyle = 2;
    switch (nStyle) {
    case 1:
        pGM->FillRectangle(bVertical ? QelDeflatedRect(band, -1.0, 0.0) : QelDeflatedRect(band, 0.0, -1.0), brFill);
        pGM->FillRectangle(bVertical ? QelDeflatedRect(band, 0.0, -1.0) : QelDeflatedRect(band, -1.0, 0.0), brFill);
        break;
    case 2: {
        pGM->FillRectangle(bVertical ? QelDeflatedRect(band, -2.0, 0.0) : QelDeflatedRect(band, 0.0, -2.0), brFill);
        if (bVertical) {
            pGM->DrawLine(band.left - 0.5, band.top, band.right + 0.5, band.top, brLine, dblWidth, &strokeStyle);
            pGM->DrawLine(band.left - 0.5, band.bottom, band.right + 0.5, band.bottom, brLine, dblWidth, &strokeStyle);
        } else {
            pGM->DrawLine(band.left, band.top - 0.5, band.left, band.bottom + 0.5, brLine, dblWidth, &strokeStyle);
            pGM->DrawLine(band.right, band.top - 0.5, band.right, band.bottom + 0.5, brLine, dblWidth, &strokeStyle);
        }
        break;
    }
    case 3:
        pGM->FillRectangle(band, brFill);
        pGM->DrawRectangle(band, brLine, dblWidth, &strokeStyle);
        break;
    case 4:
    case 5: {
        const double t = dblAlong / 2.0 - 1.0;
        const double p = nStyle == 4 ? t * 8.0 : t * 2.0;
        if (p <= 0.0) break;
        // Two edge curves across the band, a point every period p,
        // alternating between the edge and the edge moved inward by t.
        CQelPPointsArray edge1, edge2;
        const double from = (bVertical ? band.left : band.top) - 1.0;
        const double to = (bVertical ? band.right : band.bottom) + p;
        int k = 0;
        for (double s = from; s <= to; s += p, ++k) {
            const double inward = (k % 2) != 0 ? t : 0.0;
            if (bVertical) {
                edge1.Add(CQelPPoint(s, band.top + inward));
                edge2.Add(CQelPPoint(s, band.bottom - t + inward));
            } else {
                edge1.Add(CQelPPoint(band.left + inward, s));
                edge2.Add(CQelPPoint(band.right - t + inward, s));
            }
        }
        // A wave joins its points by splines (a spline needs three points;
        // through two it is their straight line), a zigzag by straight
        // segments.
        if (nStyle == 4 && edge1.GetSize() >= 3) {
            const CQelPSplineGeometry curve1(edge1, 0, FALSE), curve2(edge2, 0, FALSE);
            const CQelPPointsArray& c1 = curve1.GetPoints();
            const CQelPPointsArray& c2 = curve2.GetPoints();
            // The area runs along the first curve, across the band's far end
            // and back along the second curve.
            CQelPComplexGeometry area(c1[0], TRUE);
            for (INT_PTR i = 1; i + 2 < c1.GetSize(); i += 3) area.AddBezier(c1[i], c1[i + 1], c1[i + 2]);
            area.AddLine(c2[c2.GetSize() - 1]);
            for (INT_PTR i = c2.GetSize() - 2; i >= 2; i -= 3) area.AddBezier(c2[i], c2[i - 1], c2[i - 2]);
            pGM->FillGeometry(area, brFill);
            pGM->DrawGeometry(curve1, brLine, dblWidth, &strokeStyle);
            pGM->DrawGeometry(curve2, brLine, dblWidth, &strokeStyle);
            break;
        }
        CQelPPointsArray area;
        area.Append(edge1);
        for (INT_PTR i = edge2.GetSize() - 1; i >= 0; --i) area.Add(edge2[i]);
        pGM->FillGeometry(CQelPPolygonGeometry(area, TRUE), brFill);
        pGM->DrawGeometry(CQelPPolygonGeometry(edge1, FALSE), brLine, dblWidth, &strokeStyle);
        pGM->DrawGeometry(CQelPPolygonGeometry(edge2, FALSE), brLine, dblWidth, &strokeStyle);
        break;
    }
    default: break;
    }
}

// --- series ------------------------------------------------------------------------------

namespace {
BOOL InSeriesPass(const CQelPChartSeries* pSeries, int nPass) {
    if (nPass == 1) return pSeries->m_bDrawFirst;
    if (nPass == 2) return !pSeries->m_bDrawFirst;
    return TRUE;
}
}  // namespace

void CQelPChartVisualObject::OnDrawChartSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram) {
    if (pGM == NULL) return;
    const BOOL bAnimating = IsAnySeriesAnimating();
    if (!bAnimating) {
        RecalcEffects(pGM);
        OnDrawEffects(pGM);
    }
    ChartTransparencyScope transparency;
    const int nCount = GetSeriesCount(TRUE);
    if (IsChart3D()) {
        for (int i = 0; i < nCount; ++i) {
            CQelPChartSeries* pSeries = SeriesAt(i);
            if (pSeries == NULL || !pSeries->IsVisible() || pSeries->GetChartImpl() == NULL) continue;
            pSeries->GetChartImpl()->OnDrawSeries(pGM, rectDiagram, NULL);
            break;
        }
        return;
    }
    const BOOL bDarkArea = m_theme.brushes[0].GetColor().IsDark();
    for (int i = 0; i < nCount; ++i) {
        CQelPChartSeries* pSeries = SeriesAt(i);
        if (pSeries == NULL || !pSeries->IsVisible() || !InSeriesPass(pSeries, m_nSeriesPass)) continue;
        CQelPBaseChartImpl* pImpl = pSeries->GetChartImpl();
        if (pImpl == NULL) continue;
        const BOOL bClip = ClipToSeries(pGM, pSeries, pImpl);
        if (pSeries->m_nAnimationStyle != 3 && pSeries->IsShadowVisible()) {
            BeginSeriesShadow(pGM, pSeries, bDarkArea);
            pImpl->OnDrawSeries(pGM, rectDiagram, pSeries);
            pGM->EnableShadowOffset(FALSE, CQelPPoint(2.0, 2.0));
        }
        pImpl->OnDrawSeries(pGM, rectDiagram, pSeries);
        if (pSeries->HasCaption()) {
            CString strName;
            pSeries->GetName(strName);
            OnDrawSeriesCaption(pGM, strName, pSeries->GetCaptionRect(), m_titleFormat, pSeries);
        }
        if (bClip) {
            pGM->ReleaseClipArea();
            pImpl->m_rectClip = CQelPRect();
        }
    }
}

BOOL CQelPChartVisualObject::ClipToSeries(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries,
                                          CQelPBaseChartImpl* pImpl) {
    if (!m_bClipSeriesToAxes || m_nChartCategory == 25) return FALSE;
    CQelPChartAxis* pX = pSeries->GetRelatedAxis(0);
    CQelPChartAxis* pY = pSeries->GetRelatedAxis(1);
    // The series' own part of the plot area: an added axis' part, or a
    // percent kind's cell.
    CQelPRect clip = NormalizedRect(pSeries->GetPlotAreaRect());
    const CQelPRect caption = pSeries->GetCaptionRect();
    if (!caption.IsRectEmpty())
        clip.top = std::min(clip.top, caption.top), clip.bottom = std::max(clip.bottom, caption.bottom);
    const BOOL bZoomed = (pX != NULL && pX->m_zoomState.valid) || (pY != NULL && pY->m_zoomState.valid);
    if (!bZoomed) clip = QelDeflatedRect(clip, -1.0);
    pImpl->m_rectClip = clip;
    pGM->SetClipRect(clip);
    return TRUE;
}

void CQelPChartVisualObject::BeginSeriesShadow(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries, BOOL bDarkArea) {
    const QelPChartFormatShadow& shadow = pSeries->GetSeriesFormat().seriesShadow;
    pGM->EnableShadow(TRUE, bDarkArea ? shadow.colorDark : shadow.colorLight, pSeries->GetShadowTransparency(),
                      pSeries->GetShadowAngle(), (int)(shadow.distance * GetScaleRatioMid()));
}

void CQelPChartVisualObject::OnDrawSeriesErrorBars(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram) {
    if (pGM == NULL || IsAnySeriesAnimating() || IsChart3D()) return;
    ChartTransparencyScope transparency;
    const BOOL bDarkArea = m_theme.brushes[0].GetColor().IsDark();
    const int nCount = GetSeriesCount(TRUE);
    for (int i = 0; i < nCount; ++i) {
        CQelPChartSeries* pSeries = SeriesAt(i);
        if (pSeries == NULL || !pSeries->IsVisible() || pSeries->m_pErrorBars == NULL ||
            !InSeriesPass(pSeries, m_nSeriesPass))
            continue;
        CQelPBaseChartImpl* pImpl = pSeries->GetChartImpl();
        if (pImpl == NULL) continue;
        // As the series: clipped to its part of the plot, with its shadow.
        const BOOL bClip = ClipToSeries(pGM, pSeries, pImpl);
        if (pSeries->m_nAnimationStyle != 3 && pSeries->IsShadowVisible()) {
            BeginSeriesShadow(pGM, pSeries, bDarkArea);
            pImpl->OnDrawErrorBars(pGM, rectDiagram, pSeries);
            pGM->EnableShadowOffset(FALSE, CQelPPoint(2.0, 2.0));
        }
        pImpl->OnDrawErrorBars(pGM, rectDiagram, pSeries);
        if (bClip) {
            pGM->ReleaseClipArea();
            pImpl->m_rectClip = CQelPRect();
        }
    }
}

void CQelPChartVisualObject::OnDrawSeriesMarkers(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram) {
    if (pGM == NULL) return;
    const int nCount = GetSeriesCount(TRUE);
    const BOOL bDarkArea = m_theme.brushes[0].GetColor().IsDark();
    for (int i = 0; i < nCount; ++i) {
        CQelPChartSeries* pSeries = SeriesAt(i);
        if (pSeries == NULL || !pSeries->IsVisible() || !InSeriesPass(pSeries, m_nSeriesPass)) continue;
        CQelPBaseChartImpl* pImpl = pSeries->GetChartImpl();
        if (pImpl == NULL) continue;
        CQelPRect clip;
        if (IsChart3D()) {
            CQelPRect rectPlot;
            OnGetPlotAreaRect(rectPlot);
            clip = QelDeflatedRect(rectPlot, -10.0);
        } else if (pSeries->UsesAddedAxis()) {
            clip = pSeries->GetPlotAreaRect();
        } else {
            clip = rectDiagram;
        }
        clip = NormalizedRect(clip);
        // A series being revealed is clipped to the revealed share within
        // its clip; the implementation's own scope for the markers takes the
        // same clip, so that it keeps the series inside its part of the plot.
        ChartSeriesAnimationScope scope(pGM, pSeries, rectDiagram, clip);
        if (!scope.IsClipSet()) pGM->SetClipRect(clip);
        pImpl->m_rectClip = clip;
        if (pSeries->GetSeriesFormat().seriesShadow.enabled && pSeries->m_nAnimationStyle != 3 && !IsChart3D()) {
            const QelPChartFormatShadow& shadow = pSeries->GetSeriesFormat().seriesShadow;
            pGM->EnableShadow(TRUE, bDarkArea ? shadow.colorDark : shadow.colorLight, pSeries->GetShadowTransparency(),
                              pSeries->GetShadowAngle(), (int)(shadow.distance * GetScaleRatioMid()));
            pImpl->OnDrawMarkers(pGM, pSeries, rectDiagram);
            pGM->EnableShadowOffset(FALSE, CQelPPoint(2.0, 2.0));
        }
        pImpl->OnDrawMarkers(pGM, pSeries, rectDiagram);
        pImpl->m_rectClip = CQelPRect();
        if (!scope.IsClipSet()) pGM->ReleaseClipArea();
    }
}

void CQelPChartVisualObject::OnDrawSeriesDataLabels(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram) {
    (void)rectDiagram;
    if (pGM == NULL) return;
    const int nCount = GetSeriesCount(TRUE);
    for (int i = 0; i < nCount; ++i) {
        CQelPChartSeries* pSeries = SeriesAt(i);
        if (pSeries == NULL || !pSeries->IsVisible()) continue;
        CQelPBaseChartImpl* pImpl = pSeries->GetChartImpl();
        if (pImpl == NULL) continue;
        if (pSeries->IsRunning() && pSeries->m_nAnimationStyle != 3) continue;
        if (pSeries->IsRunning()) pGM->m_dblOpacity = pSeries->GetAnimationValue();
        BOOL bClip = FALSE;
        if (!m_defaultDataLabelOptions.optionH) {
            if (IsChart3D()) {
                CQelPRect rectPlot;
                OnGetPlotAreaRect(rectPlot);
                pGM->SetClipRect(QelDeflatedRect(rectPlot, -10.0));
                bClip = TRUE;
            } else if (pSeries->UsesAddedAxis()) {
                pGM->SetClipRect(NormalizedRect(pSeries->GetPlotAreaRect()));
                bClip = TRUE;
            }
        }
        pImpl->OnDrawDataLabels(pGM, pSeries);
        if (bClip) pGM->ReleaseClipArea();
        pGM->m_dblOpacity = -1.0;
    }
}

// --- markers, lines and labels of points -----------------------------------------------

void CQelPChartVisualObject::OnDrawMarker(CQelPGraphicsManager* pGM, const CQelPPoint& pt,
                                          const QelPChartFormatMarker& marker, CQelPChartSeries* pSeries, int nIndex,
                                          BOOL bHighlighted) {
    if (pGM == NULL) return;
    const double dblScale = std::max(marker.scaleRatio.width, marker.scaleRatio.height);
    int nSize = (int)ceil(marker.size * dblScale + marker.line1.GetDrawnWidth());
    if (nSize % 2 != 0) ++nSize;
    CQelPPoint c = pt;
    double h = nSize / 2;
    if (pGM->GetType() != 1) {
        c.x += 0.5, c.y += 0.5;
        h = floor(nSize / 2.0 + 0.5);
    }
    const int nKind = bHighlighted ? 8 : 9;
    const double size = marker.size * dblScale;
    switch (marker.shape) {
    case 0: OnDrawMarkerEllipse(pGM, CQelPEllipse(c, h, h), marker, pSeries, nIndex, nKind); break;
    case 1: {
        CQelPPointsArray pts;
        const double w = 2.0 * cos(M_PI / 6.0) * size;
        pts.Add(CQelPPoint(c.x, c.y - size / 2.0));
        pts.Add(CQelPPoint(c.x + w / 2.0, c.y + h));
        pts.Add(CQelPPoint(c.x - w / 2.0, c.y + h));
        OnDrawMarkerGeometry(pGM, CQelPPolygonGeometry(pts), marker, pSeries, nIndex, nKind);
        break;
    }
    case 2: OnDrawMarkerRect(pGM, CQelPRect(c.x - h, c.y - h, c.x + h, c.y + h), marker, pSeries, nIndex, nKind); break;
    case 3: {
        CQelPPointsArray pts;
        pts.Add(CQelPPoint(c.x, c.y - size / 2.0));
        pts.Add(CQelPPoint(c.x + size / 2.0, c.y));
        pts.Add(CQelPPoint(c.x, c.y + size / 2.0));
        pts.Add(CQelPPoint(c.x - size / 2.0, c.y));
        OnDrawMarkerGeometry(pGM, CQelPPolygonGeometry(pts), marker, pSeries, nIndex, nKind);
        break;
    }
    default: break;
    }
}

namespace {
// The fill and line of a marker: kind 8 the series line, kind 9 the marker's.
void MarkerBrushes(CQelPChartSeries* pSeries, int nIndex, const QelPChartFormatMarker& marker, int nKind,
                   CQelPBrush& brFill, CQelPBrush& brLine, double& dblWidth, const CQelPStrokeStyle*& pStyle) {
    brFill = marker.brushes[0];
    brLine = marker.line1.brush;
    dblWidth = marker.line1.GetDrawnWidth();
    pStyle = &marker.line1.strokeStyle;
    if (pSeries == NULL) return;
    QelPSeriesColorsPtr colors;
    const QelPChartFormatSeries* pFormat = pSeries->PrepareColors(colors, pSeries->IsColorEachPoint() ? nIndex : -1);
    if (pFormat == NULL) return;
    if (nKind == 8) {
        if (colors.brushes[QelPSeriesColors::SeriesOutline] != NULL)
            brFill = brLine = *colors.brushes[QelPSeriesColors::SeriesOutline];
        dblWidth = pFormat->seriesArea.line1.GetDrawnWidth();
        pStyle = &pFormat->seriesArea.line1.strokeStyle;
    } else {
        if (brFill.IsEmpty() && colors.brushes[QelPSeriesColors::MarkerFill] != NULL)
            brFill = *colors.brushes[QelPSeriesColors::MarkerFill];
        if (brLine.IsEmpty() && colors.brushes[QelPSeriesColors::MarkerOutline] != NULL)
            brLine = *colors.brushes[QelPSeriesColors::MarkerOutline];
    }
}
}  // namespace

void CQelPChartVisualObject::OnDrawMarkerEllipse(CQelPGraphicsManager* pGM, const CQelPEllipse& ellipse,
                                                 const QelPChartFormatMarker& marker, CQelPChartSeries* pSeries,
                                                 int nIndex, int nBrushKind, BOOL bNoFill, BOOL bNoOutline) {
    CQelPBrush brFill, brLine;
    double dblWidth;
    const CQelPStrokeStyle* pStyle;
    MarkerBrushes(pSeries, nIndex, marker, nBrushKind, brFill, brLine, dblWidth, pStyle);
    DrawEllipse(pGM, ellipse, brFill, brLine, dblWidth, pStyle, bNoFill, bNoOutline);
}

void CQelPChartVisualObject::OnDrawMarkerGeometry(CQelPGraphicsManager* pGM, const CQelPGeometry& geometry,
                                                  const QelPChartFormatMarker& marker, CQelPChartSeries* pSeries,
                                                  int nIndex, int nBrushKind, BOOL bNoFill, BOOL bNoOutline) {
    CQelPBrush brFill, brLine;
    double dblWidth;
    const CQelPStrokeStyle* pStyle;
    MarkerBrushes(pSeries, nIndex, marker, nBrushKind, brFill, brLine, dblWidth, pStyle);
    DrawGeometry(pGM, geometry, brFill, brLine, dblWidth, pStyle, bNoFill, bNoOutline);
}

void CQelPChartVisualObject::OnDrawMarkerRect(CQelPGraphicsManager* pGM, const CQelPRect& rect,
                                              const QelPChartFormatMarker& marker, CQelPChartSeries* pSeries,
                                              int nIndex, int nBrushKind, BOOL bNoFill, BOOL bNoOutline) {
    CQelPBrush brFill, brLine;
    double dblWidth;
    const CQelPStrokeStyle* pStyle;
    MarkerBrushes(pSeries, nIndex, marker, nBrushKind, brFill, brLine, dblWidth, pStyle);
    DrawRect(pGM, rect, brFill, brLine, dblWidth, pStyle, bNoFill, bNoOutline);
}

void CQelPChartVisualObject::OnDrawLegendMarker(CQelPGraphicsManager* pGM, const CQelPPoint& pt, const CQelPSize& size,
                                                const CQelPBrush& brFill, const QelPChartFormatLine& line, int nShape) {
    if (pGM == NULL) return;
    const double hx = size.width / 2.0, hy = size.height / 2.0;
    switch (nShape) {
    case 0:
        DrawEllipse(pGM, CQelPEllipse(pt, hx, hy), brFill, line.brush, line.GetDrawnWidth(), &line.strokeStyle);
        break;
    case 1:
    case 3: {
        CQelPPointsArray pts;
        if (nShape == 1) {
            const double w = 2.0 * cos(M_PI / 6.0) * size.width;
            pts.Add(CQelPPoint(pt.x, pt.y - hy));
            pts.Add(CQelPPoint(pt.x + w / 2.0, pt.y + hy));
            pts.Add(CQelPPoint(pt.x - w / 2.0, pt.y + hy));
        } else {
            pts.Add(CQelPPoint(pt.x, pt.y - hy));
            pts.Add(CQelPPoint(pt.x + hx, pt.y));
            pts.Add(CQelPPoint(pt.x, pt.y + hy));
            pts.Add(CQelPPoint(pt.x - hx, pt.y));
        }
        DrawGeometry(pGM, CQelPPolygonGeometry(pts), brFill, line.brush, line.GetDrawnWidth(), &line.strokeStyle);
        break;
    }
    case 2:
        DrawRect(pGM, CQelPRect(pt.x - hx, pt.y - hy, pt.x + hx, pt.y + hy), brFill, line.brush, line.GetDrawnWidth(),
                 &line.strokeStyle);
        break;
    default: break;
    }
}

void CQelPChartVisualObject::OnDrawDataPointLine(CQelPGraphicsManager* pGM, const CQelPPoint& pt1,
                                                 const CQelPPoint& pt2, CQelPChartSeries* pSeries, int nIndex) {
    if (pGM == NULL || pSeries == NULL) return;
    const QelPChartFormatSeries* pFormat = pSeries->GetDataPointFormat(nIndex);
    if (pFormat == NULL || pFormat->drawLine == 0) return;
    CQelPBrush brLine = pFormat->seriesArea.line1.brush;
    if (brLine.IsEmpty()) {
        QelPSeriesColorsPtr colors;
        pSeries->PrepareColors(colors, nIndex);
        if (colors.brushes[QelPSeriesColors::SeriesOutline] != NULL)
            brLine = *colors.brushes[QelPSeriesColors::SeriesOutline];
    }
    double dblWidth;
    if (IsChart3D()) {
        dblWidth = pFormat->line3DWidth;
    } else {
        const QelPChartFormatLine& line = pFormat->seriesArea.line1;
        dblWidth = line.width * std::max(line.scaleRatio.width, line.scaleRatio.height);
        const CQelPSize& r = GetScaleRatio();
        dblWidth = dblWidth >= 1.0 ? std::min(dblWidth, 7.0 * std::max(r.width, r.height)) : 1.0;
    }
    pGM->DrawLine(pt1, pt2, brLine, dblWidth, &pFormat->seriesArea.line1.strokeStyle);
}

void CQelPChartVisualObject::OnDrawDataLabel(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CString& strText,
                                             CQelPChartSeries* pSeries, int nIndex) {
    if (pGM == NULL || pSeries == NULL) return;
    CQelPChartDataPoint* pPoint = pSeries->GetDataPointAt(nIndex);
    if (pPoint == NULL) return;
    if (pSeries->IsIgnoreEmptyPoints() &&
        (pPoint->values.GetSize() == 0 || pPoint->GetValue(CQelPChartValue::ComponentY).empty))
        return;
    QelPSeriesColorsPtr colors;
    const QelPChartFormatSeries* pFormat = pSeries->PrepareColors(colors, nIndex);
    if (pFormat == NULL) return;
    const QelPChartFormatDataLabel& label = pFormat->dataLabel;
    const QelPChartDataLabelOptions& options = label.options;
    CQelPBrush* pLabelLine = colors.brushes[QelPSeriesColors::DataLabelOutline];
    CQelPBrush* pLabelFill = colors.brushes[QelPSeriesColors::DataLabelFill];
    const CQelPBrush brLine = pLabelLine != NULL ? *pLabelLine : label.line1.brush;
    // The stored connector runs from its start at the label to the anchor
    // and, bent (with the label box off, drawn also without the plain
    // connector), on from the anchor to the underline's end.
    const BOOL bBent = options.bentConnector && !options.labelBox;
    if (!IsChart3D() && (options.drawConnector || bBent)) {
        CQelPPoint p1, p2, p3;
        if (pSeries->GetDataPointShapePoints(nIndex, p1, p2, p3) && !(p1 == p2)) {
            pGM->DrawLine(p1, p2, brLine, label.line1.GetDrawnWidth());
            if (bBent && !(p2 == p3)) pGM->DrawLine(p2, p3, brLine, label.line1.GetDrawnWidth());
        }
    }
    const double dblScale = std::max(label.scaleRatio.width, label.scaleRatio.height);
    if (options.labelBox && pLabelFill != NULL && pLabelLine != NULL)
        DrawRect(pGM, rect, *pLabelFill, *pLabelLine, label.line1.width * dblScale, &label.line1.strokeStyle);
    CQelPRect rectText = QelDeflatedRect(rect, label.innerMargin.width * label.scaleRatio.width,
                                         label.innerMargin.height * label.scaleRatio.height);
    if (options.showLegendKey) {
        const CQelPSize key = GetLegendKeySize(pSeries, nIndex);
        const double y = rectText.top + (rectText.Height() - key.height) / 2.0;
        OnDrawLegendKey(pGM, CQelPRect(rectText.left, y, rectText.left + key.width, y + key.height), *pFormat, pSeries,
                        nIndex);
        rectText.left += key.width + options.keyGap * std::max(options.scaleRatio.width, options.scaleRatio.height);
    }
    const CQelPBrush& brText = colors.brushes[QelPSeriesColors::DataLabelText] != NULL
                                   ? *colors.brushes[QelPSeriesColors::DataLabelText]
                                   : label.textBrush;
    if (pPoint->GetTag() != 0 || pPoint->dataLabelWrapped) {
        CQelPTextFormat wrapped;
        wrapped.CopyFrom(label.textFormat);
        wrapped.SetWordWrap(TRUE);
        pGM->DrawText(strText, rectText, wrapped, brText);
    } else {
        pGM->DrawText(strText, rectText, label.textFormat, brText);
    }
}
