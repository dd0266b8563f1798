// The chart's interaction: what lies under a point, the mouse notifications
// to the host, selection and click zoom, the wheel, panning, scroll-bar and
// thumb drags, resizing split axes, tooltips, cursors and touch gestures.
// One interaction runs at a time; it begins with a press and ends with the
// release (an axis resize also with Escape); moves act only while the owner
// window holds the mouse capture.
#include <algorithm>
#include <math.h>
#include <vector>

#include "CQelPBaseChartImpl.h"
#include "CQelPChartAxis.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSeries.h"
#include "CQelPChartShape3D.h"
#include "CQelPChartVisualObject.h"
#include "CQelPGestureConfig.h"
#include "CQelPLocalResource.h"
#include "QelGeometryMath.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "qel/QelLibraryStrings.h"

namespace {

const UINT kMouseHitMaskAll = 0xFFFF;
const UINT kMouseHitMaskAxisParts = 0xB884;  // axis, axis title, scroll band, split handle, scale break
const UINT kMouseHitMaskDataPoints = 0x600;  // data points and their labels
const UINT kMouseHitMaskTooltip = 0x18204;   // axis, data point, scale break, data table cell
const UINT kMouseHitMaskScrollBar = 0x1800;  // scroll band and thumb
const int kMouseWheelDelta = 120;
const double kMouseWheelScroll3D = 10.0;  // pixels per wheel step of a 3-D diagram
const DWORD kMousePanGestureAll = 30;     // vertical, horizontal, gutter and inertia
const int kMouseKeyEscape = 27;
const int kMouseCategoryExcludedFirst = 14;  // categories whose points take no part in hit tests
const int kMouseCategoryExcludedSecond = 15;
const int kMouseCategoryNoPointHits = 25;
const UINT kMouseCursorZoom = 30978;       // the library's zoom cursor
const UINT kMouseCursorHorzSplit = 30980;  // the library's split cursors
const UINT kMouseCursorVertSplit = 30981;
const UINT kMouseCursorThumbVert = 30985;  // the application's thumb-grip cursors
const UINT kMouseCursorThumbHorz = 30986;

CQelPRect MouseNormalized(const CQelPRect& r) { return CQelPBaseVisualObject::Normalized(r); }

BOOL MouseHasOwnerWindow(const CWnd* pOwner) { return pOwner != NULL && pOwner->GetSafeHwnd() != NULL; }

BOOL MouseOwnerHasCapture(const CWnd* pOwner) {
    return MouseHasOwnerWindow(pOwner) && ::GetCapture() == pOwner->GetSafeHwnd();
}

// The cursor of the library's resources, loaded once.
HCURSOR MouseLibraryCursor(UINT nID) {
    static HCURSOR s_cursors[3] = {NULL, NULL, NULL};
    const int n = nID == kMouseCursorZoom ? 0 : (nID == kMouseCursorHorzSplit ? 1 : 2);
    if (nID == kMouseCursorZoom && g_QelGlobalData.hcurChart != NULL) return g_QelGlobalData.hcurChart;
    if (s_cursors[n] == NULL) {
        CQelPLocalResource locRes;
        s_cursors[n] = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(nID));
    }
    if (nID == kMouseCursorZoom) g_QelGlobalData.hcurChart = s_cursors[n];
    return s_cursors[n];
}

// The data points a data table row shows, cell by cell, as the table draws
// them: the first point inside the X axis' line that falls in an interval
// between the centres of the X axis' major grid rectangles, then one point
// (or the values per interval) per interval.
int MouseDataTableColumnAt(const CQelPChartAxis* pX, const CQelPChartSeries* pSeries, double x) {
    std::vector<double> positions;
    for (INT_PTR i = 0; i < pX->m_arMajorGridHitRects.GetSize(); ++i)
        positions.push_back((pX->m_arMajorGridHitRects[i].left + pX->m_arMajorGridHitRects[i].right) / 2.0);
    std::sort(positions.begin(), positions.end());
    const int nPoints = pSeries->GetDataPointCount();
    const int nStep = pX->m_bFixedIntervalMode ? std::max(1, pX->m_nValuesPerInterval) : 1;
    int nPoint = -1;
    for (size_t c = 0; c + 1 < positions.size(); ++c) {
        const double x1 = positions[c], x2 = positions[c + 1];
        if (nPoint < 0) {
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
        if (x >= x1 && x <= x2) return nPoint;
    }
    return -1;
}

}  // namespace

SHORT(WINAPI* CQelPChartVisualObject::s_pfnGetAsyncKeyState)(int) = ::GetAsyncKeyState;

BOOL CQelPChartVisualObject::IsKeyHeld(int nKey) {
    if (nKey < 0) return FALSE;
    return (s_pfnGetAsyncKeyState(nKey) & 0x8000) != 0;
}

// --- hit test ---------------------------------------------------------------------------

BOOL CQelPChartVisualObject::HitTest(const CQelPPoint& pt, ChartHitInfo& hit) {
    if (IsDirty()) return FALSE;
    hit.index1 = -1;
    hit.index2 = -1;
    const UINT nMask = m_nNotificationHitMask;
    const CQelPPoint ptMoved(pt.x + GetScrollOffset().x, pt.y + GetScrollOffset().y);
    if (!MouseNormalized(m_rect).PtInRect(ptMoved)) {
        hit.hitKind = HitNone;
        return TRUE;
    }
    CQelPRect rect;
    OnGetTitleRect(rect);
    if ((nMask & HitTitle) != 0 && MouseNormalized(rect).PtInRect(pt)) {
        hit.hitKind = HitTitle;
        return TRUE;
    }
    if ((nMask & HitDataTable) != 0 && !m_rectDataTable.IsRectEmpty() &&
        MouseNormalized(m_rectDataTable).PtInRect(pt)) {
        hit.hitKind = HitDataTable;
        if (m_dblDataTableRowHeight != 0.0) {
            const int nRow = (int)((pt.y - MouseNormalized(m_rectDataTable).top) / m_dblDataTableRowHeight);
            int nListed = 0;
            CQelPChartSeries* pRowSeries = NULL;
            for (int i = 0; i < GetSeriesCount(TRUE) && pRowSeries == NULL; ++i) {
                if (!IsSeriesListed(SeriesAt(i))) continue;
                if (nListed++ == nRow) {
                    pRowSeries = SeriesAt(i);
                    hit.index1 = i;
                }
            }
            const CQelPChartAxis* pX = GetChartAxis(AxisPrimaryX);
            if (pRowSeries != NULL && pX != NULL) hit.index2 = MouseDataTableColumnAt(pX, pRowSeries, pt.x);
        }
        return TRUE;
    }
    if (m_nLegendPosition != LegendNone) {
        OnGetLegendRect(rect);
        if ((nMask & HitLegend) != 0 && MouseNormalized(rect).PtInRect(pt)) {
            hit.hitKind = HitLegend;
            if ((nMask & HitLegendEntry) != 0) {
                const CQelPPoint corner(
                    rect.left + m_legendFormat.innerMargin.width * m_legendFormat.scaleRatio.width,
                    rect.top + m_legendFormat.innerMargin.height * m_legendFormat.scaleRatio.height);
                for (int i = 0; i < GetSeriesCount(TRUE); ++i) {
                    CQelPChartSeries* pSeries = SeriesAt(i);
                    if (pSeries == NULL || !pSeries->IsShownInLegend()) continue;
                    const int nEntries = pSeries->m_bLegendPerPoint ? pSeries->GetLegendEntryCount() : 1;
                    for (int j = 0; j < nEntries; ++j) {
                        CQelPRect key = pSeries->m_rectLegendKey, label = pSeries->m_rectLegendText;
                        int nPoint = -1;
                        if (pSeries->m_bLegendPerPoint) {
                            if (!pSeries->IsLegendEntryVisible(j)) continue;
                            const CQelPChartDataPoint* pPoint = pSeries->GetDataPointAt(j);
                            if (pPoint == NULL) continue;
                            key = pPoint->legendKeyRect;
                            label = pPoint->legendTextRect;
                            nPoint = j;
                        }
                        const CQelPRect entry = QelShiftedRect(CQelPRect::UnionRect(key, label), corner.x, corner.y);
                        if (entry.PtInRect(pt)) {
                            hit.hitKind = HitLegendEntry;
                            hit.index1 = i;
                            hit.index2 = nPoint;
                            return TRUE;
                        }
                    }
                }
            }
            return TRUE;
        }
    }
    if ((nMask & kMouseHitMaskAxisParts) != 0) {
        for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i)
            if (m_arAxes[i] != NULL && m_arAxes[i]->HitTest(pt, hit, nMask)) return TRUE;
    }
    if (m_nChartCategory != kMouseCategoryExcludedFirst && m_nChartCategory != kMouseCategoryExcludedSecond &&
        (nMask & kMouseHitMaskDataPoints) != 0) {
        CQelPChartSeries* pFirst = SeriesAt(0);
        if (IsChart3D() && pFirst != NULL && pFirst->GetChartImpl() != NULL) {
            CQelPChartSideList& sides = pFirst->GetChartImpl()->m_lstAllSides;
            for (POSITION pos = sides.GetHeadPosition(); pos != NULL;) {
                CQelPChartSide3D* pSide = sides.GetNext(pos);
                CQelPChartShape3D* pShape = NULL;
                if (pSide == NULL || pSide->m_bHidden || !pSide->HitTest(pt, pShape) || pShape == NULL) continue;
                if (pShape->m_pSeries == NULL || pShape->m_nDataPointIndex < 0) continue;
                hit.hitKind = HitDataPoint;
                hit.index1 = FindSeriesIndex(pShape->m_pSeries);
                hit.index2 = pShape->m_nDataPointIndex;
                return TRUE;
            }
        }
        for (int i = GetSeriesCount(TRUE) - 1; i >= 0; --i) {
            CQelPChartSeries* pSeries = SeriesAt(i);
            if (pSeries == NULL || !pSeries->IsVisible() || pSeries->GetChartCategory() == kMouseCategoryNoPointHits)
                continue;
            if ((nMask & HitDataLabel) != 0) {
                for (int j = pSeries->GetMaxDataPointIndex(); j >= pSeries->GetMinDataPointIndex() && j >= 0; --j) {
                    const QelPChartFormatSeries* pFormat = pSeries->GetDataPointFormat(j);
                    if (pFormat == NULL || !pFormat->dataLabel.options.show) continue;
                    if (MouseNormalized(pSeries->GetDataLabelRect(j)).PtInRect(pt)) {
                        hit.hitKind = HitDataLabel;
                        hit.index1 = i;
                        hit.index2 = j;
                        return TRUE;
                    }
                }
            }
            if ((nMask & HitDataPoint) != 0 && !IsChart3D() && pSeries->HitTest(pt, hit)) {
                hit.index1 = i;
                return TRUE;
            }
        }
    }
    if ((nMask & HitChartObject) != 0 && HitTestChartObjects(pt, hit)) return TRUE;
    if ((nMask & CQelPChartAxis::HitGridLine) != 0) {
        for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i)
            if (m_arAxes[i] != NULL && m_arAxes[i]->HitTestGridLines(pt, hit)) return TRUE;
    }
    OnGetPlotAreaRect(rect);
    if ((nMask & HitPlotArea) != 0 && MouseNormalized(rect).PtInRect(pt)) {
        hit.hitKind = HitPlotArea;
        for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i) {
            const CQelPChartAxis* pAxis = m_arAxes[i];
            if (pAxis == NULL || !pAxis->IsAxisVisible() || !MouseNormalized(pAxis->GetPlotBounds()).PtInRect(pt))
                continue;
            const CQelPChartAxis* pCross = pAxis->GetCrossAxis();
            const int nCross = pCross != NULL ? pCross->GetAxisId() : pAxis->GetAxisId();
            if (pAxis->GetDimension() == 1) {
                hit.index1 = pAxis->GetAxisId();
                hit.index2 = nCross;
            } else {
                hit.index2 = pAxis->GetAxisId();
                hit.index1 = nCross;
            }
            break;
        }
        return TRUE;
    }
    hit.hitKind = HitChartArea;
    return TRUE;
}

BOOL CQelPChartVisualObject::HitTestWithMask(const CQelPPoint& pt, ChartHitInfo& hit, UINT nMask) {
    const UINT nSaved = m_nNotificationHitMask;
    m_nNotificationHitMask = nMask;
    const BOOL bResult = HitTest(pt, hit);
    m_nNotificationHitMask = nSaved;
    return bResult;
}

BOOL CQelPChartVisualObject::NotifyMouseEvent(UINT nMessage, int nButton, const CQelPPoint& pt, BOOL bSkipHitTest) {
    if (!MouseHasOwnerWindow(GetOwner())) return FALSE;
    HWND hTarget = GetNotificationTarget();
    if (hTarget == NULL) return FALSE;
    if (!bSkipHitTest) HitTest(pt, m_mouseNotification.hit);
    m_mouseNotification.button = nButton;
    m_mouseNotification.point = pt;
    return ::SendMessage(hTarget, nMessage, (WPARAM)GetID(), (LPARAM)&m_mouseNotification) != 0;
}

// --- mouse ----------------------------------------------------------------------------------

BOOL CQelPChartVisualObject::OnMouseDown(int nButton, const CQelPPoint& pt) {
    if (!MouseHasOwnerWindow(GetOwner())) return FALSE;
    if (NotifyMouseEvent(QelM_ON_CHART_MOUSE_DOWN, nButton, pt, FALSE)) return FALSE;
    ChartHitInfo hit;
    if (m_bScrollBarsEnabled && nButton == 0 && HitTestWithMask(pt, hit, kMouseHitMaskAll)) {
        CQelPChartAxis* pAxis = GetChartAxis(hit.index1);
        if (hit.hitKind == CQelPChartAxis::HitScrollBand && pAxis != NULL) {
            if (pAxis->ScrollTo(pAxis->ScrollPositionToValue(pt))) {
                RecalcMinMaxValues();
                SetDirty(TRUE, TRUE);
            }
            return TRUE;
        }
        if (hit.hitKind == CQelPChartAxis::HitScrollThumb) {
            if (hit.index2 == -1 && BeginScrollBarDrag(hit.index1)) return TRUE;
            return BeginThumbDrag(hit.index1, hit.index2 == 0 ? 1 : 0, pt, hit.value1);
        }
    }
    if (m_bAxisResizingEnabled && nButton == 0) {
        ChartHitInfo split;
        if (HitTestWithMask(pt, split, CQelPChartAxis::HitSplitter) && split.hitKind == CQelPChartAxis::HitSplitter)
            return BeginAxisResize(split.index1, split.index2, pt);
    }
    const MouseConfig& mc = m_mouseConfig;
    if (m_bSelecting || (m_bClickZoomEnabled && mc.clickZoomInKey == 0) || !AnySeriesUsesAxes()) return FALSE;
    if (nButton != mc.selectionButton && nButton != mc.altSelectionButton && nButton != mc.panButton) return FALSE;
    const BOOL bZoomSelection = IsKeyHeld(mc.zoomKey) || IsKeyHeld(mc.zoomOutKey) || IsKeyHeld(mc.altSelectionKey) ||
                                (mc.zoomKey == 0 && m_bZoomEnabled) ||
                                (mc.altSelectionKey == 0 && m_bAreaSelectionEnabled);
    const BOOL bPan = m_bPanEnabled && (mc.panKey == 0 || IsKeyHeld(mc.panKey));
    if (bZoomSelection && (nButton == mc.selectionButton || nButton == mc.altSelectionButton)) {
        BeginSelection(pt);
        return TRUE;
    }
    if (bPan && nButton == mc.panButton) {
        BeginPan(pt);
        return TRUE;
    }
    return FALSE;
}

void CQelPChartVisualObject::OnMouseUp(int nButton, const CQelPPoint& pt) {
    CWnd* pOwner = GetOwner();
    if (!MouseHasOwnerWindow(pOwner)) return;
    if (NotifyMouseEvent(QelM_ON_CHART_MOUSE_UP, nButton, pt, FALSE)) return;
    m_bPanning = FALSE;
    const BOOL bScrollBarDragged = m_bScrollBarDrag;
    EndScrollBarDrag();
    EndThumbDrag();
    EndAxisResize(FALSE);
    if (!AnySeriesUsesAxes()) return;
    const MouseConfig& mc = m_mouseConfig;
    if (m_bSelecting) {
        if (nButton != mc.selectionButton) return;
        if (::GetCapture() == pOwner->GetSafeHwnd()) {
            ::ReleaseCapture();
            SetSelectionEnd(pt);
        }
        const BOOL bZoomOut = IsKeyHeld(mc.zoomOutKey);
        if (m_bZoomEnabled && (mc.zoomKey == 0 || IsKeyHeld(mc.zoomKey) || bZoomOut)) {
            ZoomToSelection(bZoomOut);
            RecalcMinMaxValues();
        }
        m_bSelecting = FALSE;
        m_ptSelectionStart = m_ptSelectionEnd = CQelPPoint();
        SetDirty(TRUE, TRUE);
        return;
    }
    if (!m_bClickZoomEnabled) return;
    ChartHitInfo hit;
    if (HitTestWithMask(pt, hit, CQelPChartAxis::HitScrollBand) && hit.hitKind == CQelPChartAxis::HitScrollBand) return;
    if (bScrollBarDragged) return;
    if (nButton == mc.clickZoomInButton && (mc.clickZoomInKey == 0 || IsKeyHeld(mc.clickZoomInKey)))
        ZoomAt(mc.zoomStep, pt);
    else if (nButton == mc.clickZoomOutButton && (mc.clickZoomOutKey == 0 || IsKeyHeld(mc.clickZoomOutKey)))
        ZoomAt(-mc.zoomStep, pt);
}

void CQelPChartVisualObject::OnMouseMove(const CQelPPoint& pt) {
    if (m_nNotificationHitMask != 0) {
        HitTest(pt, m_mouseNotification.hit);
        if ((m_mouseNotification.hit.hitKind & m_nNotificationHitMask) != 0 &&
            NotifyMouseEvent(QelM_ON_CHART_MOUSE_TRACK, -1, pt, TRUE))
            return;
    }
    if (!MouseOwnerHasCapture(GetOwner())) return;
    if (m_bSelecting) {
        UpdateSelectionEnd(pt, TRUE);
    } else if (!m_bAxisResizing && m_bPanning && m_bScrollBarsEnabled) {
        if (IsChart3D()) {
            if (m_pDiagram3D != NULL) {
                m_pDiagram3D->m_ptScreenOffset.x += pt.x - m_ptPan.x;
                m_pDiagram3D->m_ptScreenOffset.y += pt.y - m_ptPan.y;
                m_pDiagram3D->m_ptScreenOffset.z += pt.z - m_ptPan.z;
            }
            m_ptPan = pt;
            SetDirty(TRUE, TRUE);
        } else {
            BOOL bMoved = FALSE;
            for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i) {
                CQelPChartAxis* pAxis = m_arAxes[i];
                if (pAxis == NULL || !pAxis->IsUsedBySeries()) continue;
                CArray<CQelPRect, const CQelPRect&> rects;
                pAxis->GetPlotRects(rects);
                BOOL bHolds = FALSE;
                for (INT_PTR r = 0; r < rects.GetSize() && !bHolds; ++r)
                    bHolds = MouseNormalized(rects[r]).PtInRect(m_ptPanStart);
                if (!bHolds) continue;
                const CQelPPoint ptAxisPan = i < m_arAxisPanPoints.GetSize() ? m_arAxisPanPoints[i] : m_ptPanStart;
                const double d = pAxis->PositionToValue(ptAxisPan) - pAxis->PositionToValue(pt);
                if (d == 0.0) continue;
                BOOL bAxisMoved;
                if (pAxis->IsIndexMode() || pAxis->m_bFixedIntervalMode) {
                    if (fabs(d) < 0.5) continue;
                    bAxisMoved = pAxis->ScrollBy(d, FALSE);
                } else {
                    bAxisMoved = pAxis->ScrollBy(d, TRUE);
                }
                if (!bAxisMoved) continue;
                bMoved = TRUE;
                CQelPPoint ptNew = ptAxisPan;
                if (pAxis->IsVertical())
                    ptNew.y = pt.y;
                else
                    ptNew.x = pt.x;
                m_arAxisPanPoints.SetAtGrow(i, ptNew);
            }
            if (bMoved) {
                RecalcMinMaxValues();
                SetDirty(TRUE, TRUE);
            }
        }
    } else if (m_bScrollBarDrag && m_pScrollBarDragAxis != NULL) {
        if (m_pScrollBarDragAxis->ScrollTo(m_pScrollBarDragAxis->ScrollPositionToValue(pt))) RecalcMinMaxValues();
        SetDirty(TRUE, TRUE);
    } else if (m_bThumbDrag && m_pThumbDragAxis != NULL) {
        if (m_pThumbDragAxis->DragScrollThumb(pt, m_nThumbDragEnd, m_dblThumbDragOffset)) {
            RecalcMinMaxValues();
            SetDirty(TRUE, TRUE);
            m_ptThumbDragLast = pt;
        }
    } else if (m_bAxisResizing) {
        if (ResizeAxes(pt)) m_ptResizeLast = pt;
    }
    if (IsChart3D()) return;
    // A stock-driven vertical axis that was zoomed unzooms once a bound
    // series reaches its scale limits.
    for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i) {
        CQelPChartAxis* pAxis = m_arAxes[i];
        if (pAxis == NULL || !pAxis->IsVertical() || !pAxis->m_zoomState.valid || !pAxis->m_bStockMouseOption) continue;
        for (int s = 0; s < GetSeriesCount(TRUE); ++s) {
            CQelPChartSeries* pSeries = SeriesAt(s);
            if (pSeries == NULL || pSeries->GetRelatedAxis(CQelPChartSeries::AxisY) != pAxis) return;
            const CQelPChartValue lo = pSeries->GetMinValue(CQelPChartValue::ComponentY);
            const CQelPChartValue hi = pSeries->GetMaxValue(CQelPChartValue::ComponentY);
            if ((!lo.empty && lo.value <= pAxis->m_dblMinDisplayedValue) ||
                (!hi.empty && hi.value >= pAxis->m_dblMaxDisplayedValue)) {
                pAxis->UnZoom();
                break;
            }
        }
    }
}

void CQelPChartVisualObject::OnMouseLeave() {
    if (m_nNotificationHitMask == 0) return;
    m_mouseNotification.hit.hitKind = HitNone;
    NotifyMouseEvent(QelM_ON_CHART_MOUSE_TRACK, -1, CQelPPoint(-1.0, -1.0), TRUE);
}

BOOL CQelPChartVisualObject::OnMouseWheel(const CQelPPoint& pt, short zDelta) {
    if (!AnySeriesUsesAxes() && !IsChart3D()) return FALSE;
    if (!MouseHasOwnerWindow(GetOwner()) || !m_bScrollBarsEnabled || m_mouseConfig.wheelMode == 0) return FALSE;
    const float s = (float)zDelta / kMouseWheelDelta;
    if (m_mouseConfig.wheelMode == 1) {
        ZoomAt((int)(m_mouseConfig.zoomStep * s), pt);
    } else if (m_mouseConfig.wheelMode == 2) {
        const BOOL bAlt = IsKeyHeld(m_mouseConfig.wheelAltKey);
        if (IsChart3D()) {
            if (m_pDiagram3D != NULL) {
                if (bAlt)
                    m_pDiagram3D->m_ptScreenOffset.y += s * kMouseWheelScroll3D;
                else
                    m_pDiagram3D->m_ptScreenOffset.x += s * kMouseWheelScroll3D;
            }
            SetDirty(TRUE, TRUE);
        } else {
            BOOL bMoved = FALSE, bXMoved = FALSE;
            for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i) {
                CQelPChartAxis* pAxis = m_arAxes[i];
                if (pAxis == NULL || pAxis->IsVertical() != bAlt) continue;
                if (!MouseNormalized(pAxis->GetPlotBounds()).PtInRect(pt)) continue;
                if (pAxis->ScrollBy(s, FALSE)) {
                    bMoved = TRUE;
                    if (pAxis->GetDimension() == 1) bXMoved = TRUE;
                }
            }
            if (bMoved) {
                if (bXMoved) RecalcMinMaxValues();
                SetDirty(TRUE, TRUE);
            }
        }
    }
    if (m_nNotificationHitMask != 0) {
        HitTest(pt, m_mouseNotification.hit);
        if ((m_mouseNotification.hit.hitKind & m_nNotificationHitMask) != 0)
            NotifyMouseEvent(QelM_ON_CHART_MOUSE_TRACK, -1, pt, TRUE);
    }
    return TRUE;
}

BOOL CQelPChartVisualObject::OnKeyboardDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    (void)nRepCnt, (void)nFlags;
    if (nChar != kMouseKeyEscape || !m_bAxisResizing) return FALSE;
    EndAxisResize(TRUE);
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    return TRUE;
}

// --- drags --------------------------------------------------------------------------------

BOOL CQelPChartVisualObject::BeginScrollBarDrag(int nAxisId) {
    if (m_bScrollBarDrag) return TRUE;
    CQelPChartAxis* pAxis = GetChartAxis(nAxisId);
    if (pAxis == NULL || !m_bScrollBarsEnabled || !pAxis->IsScrollBarShown()) return FALSE;
    m_bScrollBarDrag = TRUE;
    m_pScrollBarDragAxis = pAxis;
    return TRUE;
}

void CQelPChartVisualObject::EndScrollBarDrag() {
    m_bScrollBarDrag = FALSE;
    m_pScrollBarDragAxis = NULL;
}

BOOL CQelPChartVisualObject::BeginThumbDrag(int nAxisId, int nEnd, const CQelPPoint& pt, double dblOffset) {
    if (m_bThumbDrag) return TRUE;
    CQelPChartAxis* pAxis = GetChartAxis(nAxisId);
    if (pAxis == NULL || !m_bZoomEnabled || !pAxis->IsScrollBarShown() || !pAxis->m_bResizableThumb) return FALSE;
    m_bThumbDrag = TRUE;
    m_pThumbDragAxis = pAxis;
    m_nThumbDragEnd = nEnd;
    m_ptThumbDragLast = pt;
    m_dblThumbDragOffset = dblOffset;
    return TRUE;
}

void CQelPChartVisualObject::EndThumbDrag() {
    m_bThumbDrag = FALSE;
    m_pThumbDragAxis = NULL;
    m_nThumbDragEnd = 0;
    m_dblThumbDragOffset = 0.0;
    m_ptThumbDragLast = CQelPPoint();
    SetDirty(TRUE, TRUE);
}

BOOL CQelPChartVisualObject::BeginAxisResize(int nAxisId, int nGap, const CQelPPoint& pt) {
    CQelPChartAxis* pAxis = GetChartAxis(nAxisId);
    if (pAxis == NULL || !m_bAxisResizingEnabled) return FALSE;
    m_pResizeAxis = pAxis;
    m_pResizeNeighbour = nGap == 1 ? pAxis->m_pSplitNext : pAxis->m_pSplitPrev;
    m_nResizeGap = nGap;
    m_ptResizeLast = pt;
    m_dblResizeOffsets[0] = pAxis->m_dblStartOffsetPercent;
    m_dblResizeOffsets[1] = pAxis->m_dblEndOffsetPercent;
    m_dblResizeOffsets[2] = m_pResizeNeighbour != NULL ? m_pResizeNeighbour->m_dblStartOffsetPercent : 0.0;
    m_dblResizeOffsets[3] = m_pResizeNeighbour != NULL ? m_pResizeNeighbour->m_dblEndOffsetPercent : 0.0;
    m_bAxisResizing = TRUE;
    return TRUE;
}

BOOL CQelPChartVisualObject::ResizeAxes(const CQelPPoint& pt) {
    if (!m_bAxisResizingEnabled || !m_bAxisResizing || m_pResizeAxis == NULL) return FALSE;
    const CQelPPoint diff(pt.x - m_ptResizeLast.x, pt.y - m_ptResizeLast.y);
    const BOOL bGap = m_nResizeGap == 1;
    if (!m_pResizeAxis->IsLabelAtEdge(diff, bGap)) return FALSE;
    if (m_pResizeNeighbour != NULL && !m_pResizeNeighbour->IsLabelAtEdge(diff, !bGap)) return FALSE;
    m_pResizeAxis->DragSplitter(diff, bGap, m_rectDiagram);
    if (m_pResizeNeighbour != NULL) m_pResizeNeighbour->DragSplitter(diff, !bGap, m_rectDiagram);
    SetDirty(TRUE, TRUE);
    return TRUE;
}

void CQelPChartVisualObject::EndAxisResize(BOOL bCancel) {
    if (bCancel && m_bAxisResizing && m_pResizeAxis != NULL) {
        m_pResizeAxis->SetSplitOffsets(m_dblResizeOffsets[0], m_dblResizeOffsets[1], m_pResizeAxis->m_nSplitSpacing);
        if (m_pResizeNeighbour != NULL)
            m_pResizeNeighbour->SetSplitOffsets(m_dblResizeOffsets[2], m_dblResizeOffsets[3],
                                                m_pResizeNeighbour->m_nSplitSpacing);
        SetDirty(TRUE, TRUE);
    }
    m_bAxisResizing = FALSE;
    m_pResizeAxis = NULL;
    m_pResizeNeighbour = NULL;
    m_nResizeGap = 0;
    m_ptResizeLast = CQelPPoint();
    for (double& d : m_dblResizeOffsets) d = 0.0;
}

// --- selection and pan ------------------------------------------------------------------

void CQelPChartVisualObject::BeginSelection(const CQelPPoint& pt) {
    m_ptSelectionStart = m_ptSelectionEnd = pt;
    const CQelPRect diagram = MouseNormalized(m_rectDiagram);
    if (m_nZoomDirection == 0) {
        m_ptSelectionStart.y = diagram.top;
        m_ptSelectionEnd.y = diagram.bottom;
    } else if (m_nZoomDirection == 1) {
        m_ptSelectionStart.x = diagram.left;
        m_ptSelectionEnd.x = diagram.right;
    }
    m_bSelecting = TRUE;
}

void CQelPChartVisualObject::UpdateSelectionEnd(const CQelPPoint& pt, BOOL bRedraw) {
    if (!m_bSelecting) {
        BeginSelection(pt);
        return;
    }
    SetSelectionEnd(pt);
    if (bRedraw) Redraw();
}

void CQelPChartVisualObject::SetSelectionEnd(const CQelPPoint& pt) {
    m_ptSelectionEnd = pt;
    const CQelPRect diagram = MouseNormalized(m_rectDiagram);
    if (m_nZoomDirection == 0)
        m_ptSelectionEnd.y = diagram.bottom;
    else if (m_nZoomDirection == 1)
        m_ptSelectionEnd.x = diagram.right;
}

void CQelPChartVisualObject::BeginPan(const CQelPPoint& pt) {
    if (!m_bPanEnabled) return;
    m_arAxisPanPoints.SetSize(m_arAxes.GetSize());
    for (INT_PTR i = 0; i < m_arAxisPanPoints.GetSize(); ++i) m_arAxisPanPoints[i] = pt;
    m_ptPan = m_ptPanStart = pt;
    m_bPanning = TRUE;
}

// --- zoom -------------------------------------------------------------------------------------

void CQelPChartVisualObject::GetAxisValuesAtPoint(const CQelPPoint& pt, CQelPChartValueArray& values,
                                                  BOOL bLimitToSelection) {
    values.RemoveAll();
    values.SetSize(m_arAxes.GetSize());
    const CQelPRect selection =
        MouseNormalized(CQelPRect(m_ptSelectionStart.x, m_ptSelectionStart.y, m_ptSelectionEnd.x, m_ptSelectionEnd.y));
    for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i) {
        CQelPChartAxis* pAxis = m_arAxes[i];
        if (pAxis == NULL || !pAxis->m_bScaleComputed) continue;
        if (bLimitToSelection) {
            CQelPRect meet;
            if (!meet.IntersectRect(MouseNormalized(pAxis->GetPlotBounds()), selection)) continue;
            if ((m_nZoomDirection == 0 && pAxis->IsVertical()) || (m_nZoomDirection == 1 && !pAxis->IsVertical()))
                continue;
        }
        values[i] = CQelPChartValue(pAxis, FALSE, pAxis->PositionToValue(pt));
    }
}

BOOL CQelPChartVisualObject::ZoomToSelection(BOOL bZoomOut) {
    if (!m_bZoomEnabled) return FALSE;
    if (m_ptSelectionStart.x == m_ptSelectionEnd.x || m_ptSelectionStart.y == m_ptSelectionEnd.y) return FALSE;
    if (IsChart3D()) {
        if (m_pDiagram3D == NULL) return FALSE;
        const double f = std::max(1, m_mouseConfig.zoomFactor3D);
        const CQelPPoint mid((m_ptSelectionStart.x + m_ptSelectionEnd.x) / 2.0,
                             (m_ptSelectionStart.y + m_ptSelectionEnd.y) / 2.0);
        const CQelPPoint centre = MouseNormalized(m_rectDiagram).CenterPoint();
        // The selection's centre in the model, then where the new zoom shows it.
        const CQelPPoint model = m_pDiagram3D->ScreenToModel(mid, CQelPPoint(-1.0, -1.0));
        m_pDiagram3D->SetZoom(bZoomOut ? m_pDiagram3D->m_dblZoom / f : m_pDiagram3D->m_dblZoom * f);
        const CQelPPoint screen = m_pDiagram3D->ProjectToScreen(model, CQelPPoint(-1.0, -1.0));
        m_pDiagram3D->m_ptScreenOffset.x += centre.x - screen.x;
        m_pDiagram3D->m_ptScreenOffset.y += centre.y - screen.y;
        SetDirty(TRUE, TRUE);
        return TRUE;
    }
    CQelPPoint ptStart = m_ptSelectionStart, ptEnd = m_ptSelectionEnd;
    std::swap(ptStart.y, ptEnd.y);
    CQelPChartValueArray minimums, maximums;
    GetAxisValuesAtPoint(ptStart, minimums, TRUE);
    GetAxisValuesAtPoint(ptEnd, maximums, TRUE);
    for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i) {
        CQelPChartAxis* pAxis = m_arAxes[i];
        if (pAxis == NULL || minimums[i].empty || maximums[i].empty) continue;
        const double g = fabs(maximums[i].value - minimums[i].value);
        if (bZoomOut) {
            const double S = pAxis->m_dblMaxDisplayedValue - pAxis->m_dblMinDisplayedValue;
            const double dblSpan = S * m_mouseConfig.zoomStep + g;
            const double c = (minimums[i].value + maximums[i].value) / 2.0;
            minimums[i].value = c - dblSpan / 2.0;
            maximums[i].value = c + dblSpan / 2.0;
        } else {
            const double dblRange = pAxis->m_dblScrollMax - pAxis->m_dblScrollMin;
            if (g < dblRange && dblRange / g > pAxis->m_dblMaxZoomRatio) {
                minimums[i].value = pAxis->m_dblMinDisplayedValue;
                maximums[i].value = pAxis->m_dblMaxDisplayedValue;
            }
        }
    }
    ApplyZoomRanges(minimums, maximums);
    return TRUE;
}

void CQelPChartVisualObject::ApplyZoomRanges(CQelPChartValueArray& minimums, CQelPChartValueArray& maximums) {
    for (INT_PTR i = 0; i < m_arAxes.GetSize() && i < minimums.GetSize() && i < maximums.GetSize(); ++i) {
        CQelPChartAxis* pAxis = m_arAxes[i];
        if (pAxis == NULL || minimums[i].empty || maximums[i].empty) continue;
        if (minimums[i].value > maximums[i].value) std::swap(minimums[i].value, maximums[i].value);
        if (maximums[i].value < pAxis->m_dblScrollMin || minimums[i].value > pAxis->m_dblScrollMax) {
            minimums[i].empty = TRUE;
            maximums[i].empty = TRUE;
        }
    }
    SetAxesRangeEnds(minimums, TRUE, NULL, TRUE);
    SetAxesRangeEnds(maximums, FALSE, NULL, TRUE);
    NormalizeAxisRanges();
    const BOOL bSaved = m_bRecalcOptimizedSeries;
    m_bRecalcOptimizedSeries = FALSE;
    RecalcMinMaxValues();
    m_bRecalcOptimizedSeries = bSaved;
    Redraw();
}

BOOL CQelPChartVisualObject::SetAxesRangeEnds(const CQelPChartValueArray& values, BOOL bMinimum, CQelPChartAxis* pAxis,
                                              BOOL bZooming) {
    if (values.AreChartValuesEmpty()) return TRUE;
    for (INT_PTR i = 0; i < values.GetSize(); ++i) {
        const CQelPChartValue& v = values[i];
        if (v.empty) continue;
        CQelPChartAxis* pTarget = v.axis;
        if (pTarget == NULL) {
            if (pAxis != NULL || i > 2) continue;
            pTarget = GetChartAxis((int)i * 2);
        }
        if (pTarget == NULL || (bZooming && !pTarget->CanZoom())) continue;
        if (bMinimum)
            pTarget->SetFixedMinimum(v.value, bZooming);
        else
            pTarget->SetFixedMaximum(v.value, bZooming);
    }
    SetDirty(TRUE, FALSE);
    return TRUE;
}

void CQelPChartVisualObject::ZoomAt(int nSteps, const CQelPPoint& pt) {
    if (!m_bZoomEnabled) return;
    if (IsChart3D()) {
        if (m_pDiagram3D != NULL) {
            const double f = m_mouseConfig.zoomFactor3D * 5.0;
            if (f != 0.0) m_pDiagram3D->SetZoom(nSteps / f + m_pDiagram3D->m_dblZoom);
        }
        SetDirty(TRUE, TRUE);
        return;
    }
    if (!AnySeriesUsesAxes()) {
        RecalcMinMaxValues();
    } else {
        BOOL bFixedInterval = FALSE;
        for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i) {
            CQelPChartAxis* pAxis = m_arAxes[i];
            if (pAxis == NULL || !pAxis->m_bScaleComputed) continue;
            if (pAxis->m_bFixedIntervalMode) bFixedInterval = TRUE;
            if (!pAxis->GetStockOption()) {
                if (MouseNormalized(pAxis->GetPlotBounds()).PtInRect(pt)) pAxis->Zoom(nSteps, pt);
            } else {
                CQelPRect bounds;
                pAxis->GetAxisBounds(bounds, TRUE, TRUE, TRUE);
                if (MouseNormalized(bounds).PtInRect(pt)) pAxis->Zoom(nSteps, pt);
            }
        }
        if (!bFixedInterval) RecalcMinMaxValues();
    }
    SetDirty(TRUE, TRUE);
}

void CQelPChartVisualObject::UnZoom(BOOL bRedraw) {
    if (IsChart3D()) {
        if (m_pDiagram3D != NULL) {
            m_pDiagram3D->SetZoom(1.0);
            m_pDiagram3D->m_ptScreenOffset = CQelPPoint();
        }
    } else {
        if (!m_bZoomEnabled) return;
        for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i)
            if (m_arAxes[i] != NULL && m_arAxes[i]->m_bScaleComputed) m_arAxes[i]->UnZoom();
        const BOOL bSaved = m_bRecalcOptimizedSeries;
        m_bRecalcOptimizedSeries = FALSE;
        RecalcMinMaxValues();
        m_bRecalcOptimizedSeries = bSaved;
    }
    SetDirty(TRUE, bRedraw);
}

// --- tooltips, cursors, gestures --------------------------------------------------------

BOOL CQelPChartVisualObject::OnGetToolTip(const CQelPPoint& pt, CString& strToolTip, CString& strDescr) {
    strToolTip.Empty();
    strDescr.Empty();
    ChartHitInfo hit;
    if (!HitTestWithMask(pt, hit, kMouseHitMaskTooltip)) return FALSE;
    if (hit.hitKind == CQelPChartAxis::HitAxis) {
        CQelPChartAxis* pAxis = GetChartAxis(hit.index1);
        if (pAxis == NULL || pAxis->IsLogarithmic()) return TRUE;
        CString strFormat, strLabel;
        strFormat.LoadString(IDS_QELP_CHART_AXIS_TIP);
        strFormat.Replace(_T("%Ts"), _T("%s"));
        strToolTip.Format(strFormat, (LPCTSTR)pAxis->m_strTitle);
        pAxis->GetLabelText(pAxis->PositionToValue(pt), strLabel);
        strFormat.LoadString(IDS_QELP_CHART_AXIS_VALUE_TIP);
        strFormat.Replace(_T("%Ts"), _T("%s"));
        strDescr.Format(strFormat, (LPCTSTR)strLabel);
        return TRUE;
    }
    if (hit.hitKind == HitDataPoint || hit.hitKind == HitDataTable) {
        CQelPChartSeries* pSeries = hit.index1 >= 0 ? SeriesAt(hit.index1) : NULL;
        if (hit.index2 < 0 || pSeries == NULL) return TRUE;
        if (hit.hitKind == HitDataPoint ? !pSeries->IsVisible() : !IsSeriesListed(pSeries)) return TRUE;
        const BOOL bAnswer = pSeries->OnGetDataPointTooltip(hit.index2, strToolTip, strDescr);
        if (hit.hitKind == HitDataPoint && strToolTip.IsEmpty()) strToolTip = _T(" ");
        return bAnswer;
    }
    if (hit.hitKind == CQelPChartAxis::HitScaleBreak) {
        CQelPChartAxis* pAxis = GetChartAxis(hit.index1);
        strToolTip = _T("Axis Scale Break");
        if (pAxis != NULL) {
            CString str1, str2;
            pAxis->GetLabelText(hit.value1, str1);
            pAxis->GetLabelText(hit.value2, str2);
            strDescr.Format(_T("%s - %s"), (LPCTSTR)str1, (LPCTSTR)str2);
        }
    }
    return TRUE;
}

BOOL CQelPChartVisualObject::OnSetMouseCursor(const CQelPPoint& pt) {
    if (CQelPBaseVisualObject::OnSetMouseCursor(pt)) return TRUE;
    if (!m_bClickZoomEnabled && !m_bZoomEnabled && !m_bPanEnabled && !m_bAxisResizingEnabled) return FALSE;
    if (GetOwner() == NULL) return FALSE;
    const BOOL b3D = IsChart3D();
    if (m_bClickZoomEnabled || m_bZoomEnabled || m_bPanEnabled) {
        const INT_PTR nAxes = b3D ? std::min<INT_PTR>(1, m_arAxes.GetSize()) : m_arAxes.GetSize();
        for (INT_PTR i = 0; i < nAxes; ++i) {
            CQelPChartAxis* pAxis = m_arAxes[i];
            if (pAxis == NULL || (!b3D && !pAxis->IsUsedBySeries())) continue;
            CQelPRect bounds = MouseNormalized(pAxis->GetPlotBounds());
            if (pAxis->IsScrollBarShown()) bounds = CQelPRect::UnionRect(bounds, pAxis->m_rectScrollBar);
            if (!b3D && !bounds.PtInRect(pt)) continue;
            ChartHitInfo hit;
            HitTestWithMask(pt, hit, kMouseHitMaskScrollBar);
            const BOOL bOnScrollBar =
                hit.hitKind == CQelPChartAxis::HitScrollBand || hit.hitKind == CQelPChartAxis::HitScrollThumb;
            if (!b3D && hit.hitKind == CQelPChartAxis::HitScrollThumb && hit.index2 >= 0) {
                CQelPChartAxis* pHit = GetChartAxis(hit.index1);
                if (pHit != NULL && pHit->m_bResizableThumb) {
                    ::SetCursor(::LoadCursor(
                        AfxGetInstanceHandle(),
                        MAKEINTRESOURCE(pHit->IsVertical() ? kMouseCursorThumbVert : kMouseCursorThumbHorz)));
                    return TRUE;
                }
            }
            if (m_bClickZoomEnabled) {
                if (bOnScrollBar) return FALSE;
                ::SetCursor(MouseLibraryCursor(kMouseCursorZoom));
                return TRUE;
            }
            if (m_bPanEnabled && (b3D || pAxis->IsScrolled())) {
                ::SetCursor(g_QelGlobalData.GetHandCursor());
                return TRUE;
            }
        }
    }
    if (m_bAxisResizingEnabled) {
        ChartHitInfo hit;
        if (HitTestWithMask(pt, hit, kMouseHitMaskAxisParts) && hit.hitKind == CQelPChartAxis::HitSplitter) {
            CQelPChartAxis* pAxis = GetChartAxis(hit.index1);
            if (pAxis != NULL) {
                ::SetCursor(MouseLibraryCursor(pAxis->IsVertical() ? kMouseCursorVertSplit : kMouseCursorHorzSplit));
                return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL CQelPChartVisualObject::GetGestureConfig(CQelPGestureConfig* pConfig) {
    if (pConfig == NULL) return FALSE;
    if (m_bZoomEnabled || m_bClickZoomEnabled) pConfig->AllowZoom(TRUE);
    if (m_bPanEnabled || m_bScrollBarsEnabled) pConfig->AllowPan(TRUE, kMousePanGestureAll);
    return TRUE;
}

BOOL CQelPChartVisualObject::OnGestureZoom(const CQelPPoint& pt, double dblZoomFactor) {
    if (dblZoomFactor == 1.0 || !(dblZoomFactor > 0.0)) return TRUE;
    const int nSteps =
        dblZoomFactor > 1.0 ? (int)((dblZoomFactor - 1.0) * 2.0) : -(int)((1.0 / dblZoomFactor - 1.0) * 2.0);
    ZoomAt(nSteps, pt);
    return TRUE;
}

BOOL CQelPChartVisualObject::OnGesturePan(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, CQelPSize& sizeOverPan) {
    const BOOL bVertical = fabs(ptFrom.y - ptTo.y) > 1.0;
    const double dblDistance = bVertical ? ptTo.y - ptFrom.y : ptTo.x - ptFrom.x;
    if (IsChart3D()) {
        if (m_pDiagram3D != NULL) {
            m_pDiagram3D->m_ptScreenOffset.x += ptTo.x - ptFrom.x;
            m_pDiagram3D->m_ptScreenOffset.y += ptTo.y - ptFrom.y;
            m_pDiagram3D->m_ptScreenOffset.z += ptTo.z - ptFrom.z;
        }
        SetDirty(TRUE, TRUE);
    } else {
        BOOL bMoved = FALSE, bXMoved = FALSE;
        for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i) {
            CQelPChartAxis* pAxis = m_arAxes[i];
            // Only axes that show series: an unused axis moving would eat the
            // over-pan while nothing on the screen moves.
            if (pAxis == NULL || pAxis->IsVertical() != bVertical || !pAxis->IsUsedBySeries()) continue;
            if (pAxis->ScrollBy(dblDistance, TRUE)) {
                bMoved = TRUE;
                if (pAxis->GetDimension() == 1) bXMoved = TRUE;
            }
        }
        if (bMoved) {
            if (bXMoved) RecalcMinMaxValues();
            SetDirty(TRUE, TRUE);
            return TRUE;
        }
    }
    sizeOverPan = bVertical ? CQelPSize(0.0, -dblDistance) : CQelPSize(-dblDistance, 0.0);
    return TRUE;
}
