// The chart's members, construction and destruction, the live-chart list,
// its accessible answers, theme colours, notifications and scale and look
// changes. The series factory and management are in
// CQelPChartVisualObjectSeries.cpp.
#include <algorithm>

#include "CQelPChartAxis.h"
#include "CQelPChartAxisPolarX.h"
#include "CQelPChartAxisPolarY.h"
#include "CQelPChartAxisX.h"
#include "CQelPChartAxisY.h"
#include "CQelPChartAxisZ.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartLegendVisualObject.h"
#include "CQelPChartObject.h"
#include "CQelPChartSeries.h"
#include "CQelPChartTernaryAxis.h"
#include "CQelPChartVisualObject.h"
#include "CQelPEngine3D.h"
#include "CQelPGraphicsManager.h"
#include "QelChartFonts.h"
#include "QelRegisteredMessages.h"
#include "QelStartup.h"

IMPLEMENT_DYNCREATE(CQelPChartVisualObject, CQelPBaseVisualObject)

namespace {
const int kChartListBlockSize = 10;
const float kChartTitleFontSize = 18.0f;
const double kChartLegendPadding = 10.0;
const double kChartLookStripeValue = 0.04;
const long kChartAccessibleRole = 17;  // ROLE_SYSTEM_CHART
}  // namespace

// Built in the chart's start-up slot, after the chart messages of the same
// owner.
CQelPChartList g_QelLiveCharts QEL_STARTUP(QelStartupChart + 1)(kChartListBlockSize);

CQelPChartVisualObject::MouseConfig::MouseConfig()
    : altSelectionButton(-1),
      altSelectionKey(-1),
      selectionButton(-1),
      zoomKey(-1),
      zoomOutKey(-1),
      clickZoomInButton(-1),
      clickZoomOutButton(-1),
      clickZoomInKey(-1),
      clickZoomOutKey(-1),
      zoomStep(2),
      zoomFactor3D(2),
      panButton(-1),
      panKey(-1),
      wheelMode(0),
      wheelAltKey(-1) {}

CQelPChartVisualObject::CQelPChartVisualObject(CQelPVisualContainer* pContainer)
    : CQelPBaseVisualObject(pContainer),
      m_bShowTitle(TRUE),
      m_bTitleOverlapsPlot(FALSE),
      m_nLegendPosition(LegendRight),
      m_bLegendOverlapsPlot(FALSE),
      m_bLegendBox(TRUE),
      m_bShowDataTable(FALSE),
      m_nReserved1(0),
      m_nReserved2(0),
      m_theme(0),
      m_dblDesignerValue(1.0),
      m_nChartCategory(1),
      m_nChartType(1),
      m_nReserved3(0),
      m_bAreaSelectionEnabled(FALSE),
      m_bZoomEnabled(FALSE),
      m_bClickZoomEnabled(FALSE),
      m_bScrollBarsEnabled(FALSE),
      m_bPanEnabled(FALSE),
      m_bSelecting(FALSE),
      m_bPanning(FALSE),
      m_bScrollBarDrag(FALSE),
      m_pScrollBarDragAxis(NULL),
      m_bThumbDrag(FALSE),
      m_pThumbDragAxis(NULL),
      m_nThumbDragEnd(0),
      m_dblThumbDragOffset(0.0),
      m_nReserved4(0),
      m_bClipSeriesToAxes(TRUE),
      m_nNotificationHitMask(0),
      m_dblMarginLeft(8.0),
      m_dblMarginRight(8.0),
      m_dblMarginTop(4.0),
      m_dblMarginBottom(4.0),
      m_szTitleMargin(5.0, 5.0),
      m_szLegendMargin(6.0, 6.0),
      m_szLegendGaps(6.0, 4.0),
      m_szHitMargin(4.0, 4.0),
      m_bAlwaysDrawPlotArea(FALSE),
      m_nZoomDirection(2),
      m_dblDataTableHeaderWidth(0.0),
      m_dblDataTableRowHeight(0.0),
      m_dblDataTableKeyWidth(0.0),
      m_lstRelatedLegends(kChartListBlockSize),
      m_bLegendShowsSurfaceLevels(TRUE),
      m_bAxisResizingEnabled(FALSE),
      m_lstChartObjects(kChartListBlockSize),
      m_lstEffects(kChartListBlockSize),
      m_nNextColorIndex(0),
      m_pDiagram3D(NULL),
      m_bOwnsDiagram3D(TRUE),
      m_bAntialiasing(TRUE),
      m_bRecalcOptimizedSeries(TRUE),
      m_bSmartLabels(TRUE),
      m_nLabelAngleRange(360),
      m_nLabelDistanceLimit(300),
      m_bSearchLabelAngles(TRUE),
      m_bSearchLabelDistances(TRUE),
      m_nReserved5(0),
      m_nReserved6(0),
      m_nSeriesPass(0),
      m_bAxisResizing(FALSE),
      m_pResizeAxis(NULL),
      m_pResizeNeighbour(NULL),
      m_nResizeGap(0) {
    for (double& d : m_dblResizeOffsets) d = 0.0;
    m_chartAreaFormat.SetDefaults();
    m_plotAreaFormat.SetDefaults();
    m_legendFormat.SetDefaults();
    m_legendFormat.innerMargin = CQelPSize(kChartLegendPadding, kChartLegendPadding);
    m_titleFormat.SetDefaults();
    m_selectionFormat.brushes[0].Empty();
    m_selectionFormat.line1.Reset();
    m_defaultMarker.shape = 0;
    m_defaultMarker.size = 7;
    g_QelLiveCharts.AddTail(this);
    try {
        CreateBuiltInAxes();
        m_pDiagram3D = new CQelPChartDiagram3D;
    } catch (...) {
        // A chart that runs out of memory half built leaves no entry in the
        // live list and no axes behind; the failure goes on to the caller.
        POSITION pos = g_QelLiveCharts.Find(this);
        if (pos != NULL) g_QelLiveCharts.RemoveAt(pos);
        DeleteAxes();
        throw;
    }
    m_pDiagram3D->SetChart(this);
    QelCreateChartTextFormat(m_titleFormat.textFormat, QelChartScaledFontSize(kChartTitleFontSize));
}

void CQelPChartVisualObject::CreateBuiltInAxes() {
    struct BuiltInAxis {
        int id;
        CRuntimeClass* cls;
        int position;
    };
    // In the order the chart makes them.
    const BuiltInAxis kAxes[] = {
        {AxisPrimaryX, RUNTIME_CLASS(CQelPChartAxisX), CQelPChartAxis::PositionBottom},
        {AxisSecondaryX, RUNTIME_CLASS(CQelPChartAxisX), CQelPChartAxis::PositionTop},
        {AxisPrimaryY, RUNTIME_CLASS(CQelPChartAxisY), CQelPChartAxis::PositionLeft},
        {AxisSecondaryY, RUNTIME_CLASS(CQelPChartAxisY), CQelPChartAxis::PositionRight},
        {AxisDepth, RUNTIME_CLASS(CQelPChartAxisZ), CQelPChartAxis::PositionDepth},
        {AxisPolarY, RUNTIME_CLASS(CQelPChartAxisPolarY), CQelPChartAxis::PositionLeft},
        {AxisPolarX, RUNTIME_CLASS(CQelPChartAxisPolarX), CQelPChartAxis::PositionBottom},
        {AxisTernary1, RUNTIME_CLASS(CQelPChartTernaryAxis), CQelPChartAxis::PositionRight},
        {AxisTernary2, RUNTIME_CLASS(CQelPChartTernaryAxis), CQelPChartAxis::PositionLeft},
        {AxisTernary3, RUNTIME_CLASS(CQelPChartTernaryAxis), CQelPChartAxis::PositionBottom},
    };
    for (const BuiltInAxis& a : kAxes) {
        CQelPChartAxis* pAxis = NULL;
        if (a.cls == RUNTIME_CLASS(CQelPChartAxisX))
            pAxis = new CQelPChartAxisX(a.id, a.position, this);
        else if (a.cls == RUNTIME_CLASS(CQelPChartAxisY))
            pAxis = new CQelPChartAxisY(a.id, a.position, this);
        else if (a.cls == RUNTIME_CLASS(CQelPChartAxisZ))
            pAxis = new CQelPChartAxisZ(a.id, a.position, this);
        else if (a.cls == RUNTIME_CLASS(CQelPChartAxisPolarY))
            pAxis = new CQelPChartAxisPolarY(a.id, a.position, this);
        else if (a.cls == RUNTIME_CLASS(CQelPChartAxisPolarX))
            pAxis = new CQelPChartAxisPolarX(a.id, a.position, this);
        else
            pAxis = new CQelPChartTernaryAxis(a.id, a.position, this);
        m_arAxes.SetAtGrow(a.id, pAxis);
    }
}

CQelPChartVisualObject::~CQelPChartVisualObject() {
    POSITION pos = g_QelLiveCharts.Find(this);
    if (pos != NULL) g_QelLiveCharts.RemoveAt(pos);
    // Every legend showing this chart forgets it.
    while (!m_lstRelatedLegends.IsEmpty()) {
        CQelPChartLegendVisualObject* pLegend = (CQelPChartLegendVisualObject*)m_lstRelatedLegends.RemoveHead();
        pLegend->RemoveRelatedChart(this, FALSE);
    }
    DeleteAllSeries();
    while (!m_lstEffects.IsEmpty()) delete m_lstEffects.RemoveHead();
    while (!m_lstChartObjects.IsEmpty()) delete m_lstChartObjects.RemoveHead();
    DeleteAxes();
    DestroyDiagram3D();
}

void CQelPChartVisualObject::DeleteAxes() {
    for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i) delete m_arAxes[i];
    m_arAxes.RemoveAll();
}

void CQelPChartVisualObject::DestroyDiagram3D() {
    if (!m_bOwnsDiagram3D || m_pDiagram3D == NULL) return;
    delete m_pDiagram3D;
    m_pDiagram3D = NULL;
}

CQelPChartAxis* CQelPChartVisualObject::GetChartAxis(int nAxisId) const {
    if (nAxisId < 0 || nAxisId >= m_arAxes.GetSize()) return NULL;
    return m_arAxes[nAxisId];
}

BOOL CQelPChartVisualObject::OnGetAxisTitleRect(CQelPChartAxis* pAxis, CQelPRect& rect) {
    rect = pAxis != NULL ? pAxis->m_rectTitle : CQelPRect();
    return FALSE;
}

void CQelPChartVisualObject::SwapAxesDirection(BOOL bSwapGradients) {
    const BOOL b3D = IsChart3D();
    for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i) {
        CQelPChartAxis* pAxis = m_arAxes[i];
        if (pAxis == NULL) continue;
        if (b3D && i != AxisPrimaryY && i != AxisPrimaryX && i != AxisDepth) continue;
        pAxis->ToggleOrientation();
    }
    if (!bSwapGradients) return;
    for (int i = 0; i < GetSeriesCount(TRUE); ++i) {
        if (SeriesAt(i) != NULL) SeriesAt(i)->SwapGradientDirection();
    }
}

// --- accessibility and colours ----------------------------------------------

HRESULT CQelPChartVisualObject::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName == NULL) return E_INVALIDARG;
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF) return S_FALSE;
    const CString& strName = !m_strTitle.IsEmpty() ? m_strTitle : m_strName;
    if (strName.IsEmpty()) return S_FALSE;
    *pszName = strName.AllocSysString();
    return S_OK;
}

HRESULT CQelPChartVisualObject::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    const HRESULT hr = CQelPBaseVisualObject::get_accRole(varChild, pvarRole);
    if (hr == S_OK) {
        pvarRole->vt = VT_I4;
        pvarRole->lVal = kChartAccessibleRole;
    }
    return hr;
}

COLORREF CQelPChartVisualObject::GetColorAt(const CQelPPoint& pt, int nKind) {
    int nBrush;
    switch (nKind) {
    case ColorPlotArea: nBrush = 2; break;
    case ColorMarker: nBrush = 7; break;
    case ColorPlotOutline: nBrush = 3; break;
    default: return QelNoColor;
    }
    return (COLORREF)m_theme.brushes[nBrush].GetColor();
}

// --- notifications ----------------------------------------------------------

HWND CQelPChartVisualObject::GetNotificationTarget() const {
    const CWnd* pOwner = GetOwner();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return NULL;
    HWND hTarget = pOwner->m_hWndOwner != NULL ? pOwner->m_hWndOwner : ::GetParent(pOwner->GetSafeHwnd());
    return (hTarget != NULL && ::IsWindow(hTarget)) ? hTarget : NULL;
}

void CQelPChartVisualObject::OnDrawGridLine(CQelPGraphicsManager* pGM, const CQelPPoint& pt1, const CQelPPoint& pt2,
                                            CQelPChartAxis* pAxis, double dblValue, const QelPChartFormatLine& format,
                                            BOOL bMajor) {
    (void)pAxis, (void)dblValue;
    if (pGM == NULL || m_pDiagram3D == NULL || m_pDiagram3D->GetEngine() == NULL) return;
    const CQelPBrush& brush = format.brush.IsEmpty() ? m_theme.brushes[bMajor ? 16 : 17] : format.brush;
    m_pDiagram3D->GetEngine()->DrawLine(pt1, pt2, brush, format.GetDrawnWidth(), &format.strokeStyle);
}

void CQelPChartVisualObject::OnDrawCircularGridLine(CQelPGraphicsManager* pGM, const CQelPEllipse& ellipse,
                                                    CQelPChartAxis* pAxis, double dblValue,
                                                    const QelPChartFormatLine& format, BOOL bMajor) {
    (void)pAxis, (void)dblValue;
    if (pGM == NULL) return;
    const CQelPBrush& brush = format.brush.IsEmpty() ? m_theme.brushes[bMajor ? 16 : 17] : format.brush;
    pGM->DrawEllipse(ellipse, brush, format.GetDrawnWidth(), &format.strokeStyle);
}

// The two 3-D pass notifications carry the low word of the id.
void CQelPChartVisualObject::OnAfterBegin3DDraw(LPARAM lParam) {
    if (HWND hTarget = GetNotificationTarget())
        ::SendMessage(hTarget, QelM_ON_CHART_AFTER_BEGIN_3DDRAW, (WPARAM)(GetID() & 0xFFFF), lParam);
}

void CQelPChartVisualObject::OnBeforeEnd3DDraw(LPARAM lParam) {
    if (HWND hTarget = GetNotificationTarget())
        ::SendMessage(hTarget, QelM_ON_CHART_BEFORE_END_3DDRAW, (WPARAM)(GetID() & 0xFFFF), lParam);
}

LRESULT CQelPChartVisualObject::NotifyParent(UINT nMessage, LPARAM lParam) const {
    HWND hTarget = GetNotificationTarget();
    if (hTarget == NULL) return 0;
    return ::SendMessage(hTarget, nMessage, (WPARAM)GetID(), lParam);
}

// --- scale and look ---------------------------------------------------------

void CQelPChartVisualObject::OnScaleRatioChanged(const CQelPSize& sizeScaleRatioOld) {
    const CQelPSize ratio = GetScaleRatio();
    // The label margins a 3-D diagram keeps were measured at the old ratio.
    if (IsChart3D() && m_pDiagram3D != NULL) {
        m_pDiagram3D->m_ptMargins = CQelPPoint();
        m_pDiagram3D->m_bRecalc = TRUE;
    }
    m_titleFormat.SetScaleRatio(ratio);
    m_legendFormat.SetScaleRatio(ratio);
    m_plotAreaFormat.SetScaleRatio(ratio);
    m_chartAreaFormat.SetScaleRatio(ratio);
    m_dataTableFormat.SetScaleRatio(ratio);
    for (int i = 0; i < GetSeriesCount(TRUE); ++i) {
        if (SeriesAt(i) != NULL) SeriesAt(i)->SetScaleRatio(ratio, FALSE);
    }
    for (INT_PTR i = 0; i < m_arAxes.GetSize(); ++i) {
        if (m_arAxes[i] != NULL) m_arAxes[i]->SetScaleRatio(ratio);
    }
    for (POSITION pos = m_lstChartObjects.GetHeadPosition(); pos != NULL;) {
        CQelPChartObject* pObject = m_lstChartObjects.GetNext(pos);
        if (pObject != NULL) pObject->SetScaleRatio(ratio);
    }
    SetDirty(TRUE, FALSE);
}

void CQelPChartVisualObject::OnChangeVisualManager() {
    if (!m_theme.visualManagerColors) return;
    const CQelPColor none;
    m_theme.SetBackground(none, none, none, none, none, kChartLookStripeValue, FALSE);
    Redraw();
}

void CQelPChartVisualObject::OnColorThemeChanged() {
    for (int i = 0; i < GetSeriesCount(TRUE); ++i) {
        if (SeriesAt(i) != NULL) SeriesAt(i)->Update3DShapes();
    }
    UpdateRelatedLegends();
    if (!m_dataTableFormat.keepSecondFill) m_dataTableFormat.secondFill.Empty();
}

CQelPSize CQelPChartVisualObject::CalcTextSize(CQelPGraphicsManager* pGM, const CString& strText,
                                               const CQelPTextFormat& textFormat, double dblMaxWidth) {
    if (pGM == NULL) return CQelPSize();
    return pGM->GetTextSize(strText, textFormat, dblMaxWidth);
}

CQelPSize CQelPChartVisualObject::GetAxisLabelSize(CQelPGraphicsManager* pGM, CQelPChartAxis* /*pAxis*/,
                                                   const CString& strText, const CQelPTextFormat& textFormat) {
    return CalcTextSize(pGM, strText, textFormat);
}
