#include <windows.h>

#include <algorithm>
#include <cmath>

#include "CQelPDiagramConnector.h"
#include "CQelPDiagramVisualContainer.h"
#include "QelGeometryMath.h"

IMPLEMENT_DYNCREATE(CQelPDiagramConnector, CQelPDiagramVisualObject)
IMPLEMENT_DYNCREATE(CQelPDiagramElbowConnector, CQelPDiagramConnector)
IMPLEMENT_DYNCREATE(CQelPDiagramShelfConnector, CQelPDiagramConnector)

static const CQelPColor kLineGrey(0.5019608, 0.5019608, 0.5019608, 1.0);

CQelPDiagramConnector::CQelPDiagramConnector(CQelPVisualContainer* pContainer)
    : CQelPDiagramVisualObject(NULL), m_nDraggedPoint(-1), m_nCurveType(1) {
    m_brOutline = CQelPBrush(kLineGrey, 1.0);
    if (pContainer != NULL) pContainer->Add(this, TRUE);
}

CQelPDiagramConnector::~CQelPDiagramConnector() {
    CQelPDiagramVisualContainer* pContainer = GetDiagramContainer();
    if (pContainer != NULL) DisconnectAll(pContainer);
}

// --- positions and bounds -------------------------------------------------------

int CQelPDiagramConnector::ResolvePositions(const CQelPDiagramAnchorArray& ar, CQelPPointsArray& arPoints) const {
    arPoints.RemoveAll();
    CQelPDiagramVisualContainer* pContainer = GetDiagramContainer();
    if (pContainer == NULL) {
        if (&ar != &m_arPoints) return 0;
        for (INT_PTR i = 0; i < ar.GetSize(); i++) arPoints.Add(ar[i].m_ptNullAnchor);
        return (int)arPoints.GetSize();
    }
    for (INT_PTR i = 0; i < ar.GetSize(); i++) arPoints.Add(pContainer->GetAnchorPosition(ar[i]));
    return (int)arPoints.GetSize();
}

int CQelPDiagramConnector::GetPointPositions(CQelPPointsArray& arPoints) const {
    return ResolvePositions(ActivePoints(), arPoints);
}

CQelPRect CQelPDiagramConnector::BoundsOf(const CQelPPointsArray& arPoints) {
    if (arPoints.GetSize() == 0) return CQelPRect();
    CQelPRect r(arPoints[0].x, arPoints[0].y, arPoints[0].x, arPoints[0].y);
    for (INT_PTR i = 1; i < arPoints.GetSize(); i++) {
        r.left = std::min(r.left, arPoints[i].x);
        r.right = std::max(r.right, arPoints[i].x);
        r.top = std::min(r.top, arPoints[i].y);
        r.bottom = std::max(r.bottom, arPoints[i].y);
    }
    if (r.Height() == 0.0) {
        r.top -= 1;
        r.bottom += 1;
    }
    if (r.Width() == 0.0) {
        r.left -= 1;
        r.right += 1;
    }
    return r;
}

CQelPRect CQelPDiagramConnector::GetPointsBounds() const {
    CQelPPointsArray ar;
    GetPointPositions(ar);
    return BoundsOf(ar);
}

BOOL CQelPDiagramConnector::InsertPoint(int nIndex, const CQelPPoint& pt) {
    if (nIndex < 0 || nIndex > m_arPoints.GetSize()) return FALSE;
    CQelPDiagramAnchorPoint anchor = CQelPDiagramAnchorPoint::FromPoint(pt);
    m_arPoints.InsertAt(nIndex, anchor);
    if (!HasConnectedPoints()) SetRect(GetPointsBounds(), FALSE);
    return TRUE;
}

BOOL CQelPDiagramConnector::HasConnectedPoints() const {
    for (INT_PTR i = 0; i < m_arPoints.GetSize(); i++)
        if (!m_arPoints[i].IsFree()) return TRUE;
    return FALSE;
}

int CQelPDiagramConnector::FindPoint(const CQelPDiagramAnchorPoint& anchor) const {
    for (INT_PTR i = 0; i < m_arPoints.GetSize(); i++)
        if (m_arPoints[i] == anchor) return (int)i;
    return -1;
}

CQelPDiagramAnchorPoint CQelPDiagramConnector::GetDraggedPoint() const {
    if (m_nDraggedPoint < 0 || m_nDraggedPoint >= m_arEditPoints.GetSize()) return CQelPDiagramAnchorPoint();
    return m_arEditPoints[m_nDraggedPoint];
}

BOOL CQelPDiagramConnector::MoveDraggedPoint(const CQelPDiagramAnchorPoint& anchor) {
    if (m_nDraggedPoint < 0 || m_nDraggedPoint >= m_arEditPoints.GetSize()) return FALSE;
    if (m_arEditPoints[m_nDraggedPoint] == anchor) return FALSE;
    m_arEditPoints[m_nDraggedPoint] = anchor;
    SetTrackRect(GetPointsBounds());
    return TRUE;
}

// --- rectangle, selection, routing ------------------------------------------------

void CQelPDiagramConnector::SetRect(const CQelPRect& rect, BOOL bRedraw) {
    const CQelPRect rectOld = m_rect;
    if (rect != m_rect) {
        m_rect = rect;
        if (!m_bIsScaling && (m_sizeScaleRatio.width != 1.0 || m_sizeScaleRatio.height != 1.0))
            m_rectUnscaled = CQelPRect(-1, -1, 0, 0);
        OnRectChanged(rectOld);
        if (m_bIsSelected) m_rectTrack = rect;
        SetDirty(TRUE, FALSE);
    }
    RecalcPoints();
    if (m_bIsSelected) CommitEditPoints(TRUE);
    RecalcConnectionPorts();
    UpdateIncidentConnectors(FALSE);
    CQelPDiagramVisualContainer* pContainer = GetDiagramContainer();
    if (pContainer != NULL) pContainer->OnItemPosSizeChanged(this, (CRect)rectOld);
    if (m_bIsSelected) SetSelected(TRUE);
    if (bRedraw) Redraw();
}

void CQelPDiagramConnector::SetSelected(BOOL bSet) {
    if (bSet) {
        CQelPPointsArray ar;
        ResolvePositions(m_arPoints, ar);
        if (ar.GetSize() > 0) m_rect = BoundsOf(ar);
        CQelPDiagramVisualObject::SetSelected(TRUE);
        return;
    }
    CQelPDiagramVisualObject::SetSelected(FALSE);
    m_nDraggedPoint = -1;
    m_arEditPoints.RemoveAll();
}

void CQelPDiagramConnector::ScaleFreePoints() {
    CQelPDiagramAnchorArray& ar = m_bIsSelected ? m_arEditPoints : m_arPoints;
    const CQelPRect R = m_bIsSelected ? m_rectTrack : m_rect;
    const CQelPRect B = GetPointsBounds();
    if (B == R) return;
    const double sx = B.Width() == 0.0 ? 1.0 : R.Width() / B.Width();
    const double sy = B.Height() == 0.0 ? 1.0 : R.Height() / B.Height();
    for (INT_PTR i = 0; i < ar.GetSize(); i++) {
        if (!ar[i].IsFree()) continue;
        const CQelPPoint& p = ar[i].m_ptNullAnchor;
        ar[i].m_ptNullAnchor = CQelPPoint(R.left + (p.x - B.left) * sx, R.top + (p.y - B.top) * sy, 0);
    }
}

void CQelPDiagramConnector::RecalcPoints() { ScaleFreePoints(); }

BOOL CQelPDiagramConnector::GetRouteEnds(CQelPPoint& ptStart, CQelPPoint& ptEnd) const {
    const CQelPDiagramAnchorArray& ar = ActivePoints();
    if (ar.GetSize() < 4) return FALSE;
    CQelPDiagramVisualContainer* pContainer = GetDiagramContainer();
    ptStart = pContainer != NULL ? pContainer->GetAnchorPosition(ar[0]) : ar[0].m_ptNullAnchor;
    ptEnd = pContainer != NULL ? pContainer->GetAnchorPosition(ar[3]) : ar[3].m_ptNullAnchor;
    return TRUE;
}

void CQelPDiagramConnector::CommitEditPoints(BOOL bCommit) {
    if (!bCommit || m_arEditPoints.GetSize() != m_arPoints.GetSize()) return;
    for (INT_PTR i = 0; i < m_arPoints.GetSize(); i++)
        if (m_arPoints[i] != m_arEditPoints[i]) m_arPoints[i] = m_arEditPoints[i];
}

void CQelPDiagramConnector::SetTrackRect(const CQelPRect& rect) {
    if (!IsAboveMinSize(rect)) return;
    m_rectTrack = rect;
    if ((m_dwEditFlags & QelP_EDIT_NO_SIZE) || GetDiagramContainer() == NULL) return;
    if (m_arEditPoints.GetSize() == 0) m_arEditPoints.Copy(m_arPoints);
    RecalcPoints();
    CQelPPointsArray ar;
    ResolvePositions(m_arEditPoints, ar);
    const int n = (int)ar.GetSize();
    if (n > 1) {
        m_mapHandles.SetAt(QelP_HT_DIAGRAM_POINT_FIRST, GetSizingHandleRect(ar[0]));
        m_mapHandles.SetAt(QelP_HT_DIAGRAM_POINT_LAST, GetSizingHandleRect(ar[n - 1]));
        for (int i = 1; i < n - 1; i++) m_mapHandles.SetAt(QelP_HT_DIAGRAM_POINT_BASE + i, GetSizingHandleRect(ar[i]));
    }
}

void CQelPDiagramConnector::RecalcConnectionPorts() {
    if (!IsAboveMinSize(m_rect)) return;
    if (GetDiagramContainer() == NULL) return;
    CQelPPointsArray ar;
    GetPointPositions(ar);
    if (ar.GetSize() < 2) return;
    m_mapConnectionPorts.SetAt(QelP_HT_DIAGRAM_POINT_FIRST, ar[0]);
    m_mapConnectionPorts.SetAt(QelP_HT_DIAGRAM_POINT_LAST, ar[ar.GetSize() - 1]);
}

UINT CQelPDiagramConnector::HitTestConnectionPort(const CQelPPoint& pt) {
    for (POSITION pos = m_mapConnectionPorts.GetStartPosition(); pos != NULL;) {
        UINT nPort = 0;
        CQelPPoint ptPort;
        m_mapConnectionPorts.GetNextAssoc(pos, nPort, ptPort);
        if (GetSizingHandleRect(ptPort).PtInRect(pt)) return nPort;
    }
    return 0;
}

// --- hit testing and cursor -----------------------------------------------------

int CQelPDiagramConnector::HitTestAnchor(const CQelPPoint& pt, int& nIndex) {
    nIndex = -1;
    if (GetDiagramContainer() == NULL) return 0;
    CQelPPointsArray ar;
    ResolvePositions(m_arPoints, ar);
    const int n = (int)ar.GetSize();
    for (int i = 0; i < n; i++) {
        const CQelPPoint p(ar[i].x - m_ptScrollOffset.x, ar[i].y - m_ptScrollOffset.y);
        if (!GetSizingHandleRect(p).PtInRect(pt)) continue;
        nIndex = i;
        if (i == 0) return QelP_HT_DIAGRAM_POINT_FIRST;
        if (i == n - 1) return QelP_HT_DIAGRAM_POINT_LAST;
        return QelP_HT_DIAGRAM_POINT_BASE + i;
    }
    return 0;
}

int CQelPDiagramConnector::HitTest(const CQelPPoint& pt) {
    if (CQelPDiagramVisualObject::HitTest(pt) == QelP_HT_NONE) return QelP_HT_NONE;
    const BOOL bEditable = IsEditMode() && (m_dwEditFlags & QelP_EDIT_NO_MOVE) == 0;
    int nIndex = -1;
    const int nCode = HitTestAnchor(pt, nIndex);
    if (nCode != 0) return bEditable ? nCode : QelP_HT_CLIENT;
    CQelPPointsArray ar;
    GetPointPositions(ar);
    for (INT_PTR i = 0; i + 1 < ar.GetSize(); i++) {
        const CQelPPoint p1(ar[i].x - m_ptScrollOffset.x, ar[i].y - m_ptScrollOffset.y);
        const CQelPPoint p2(ar[i + 1].x - m_ptScrollOffset.x, ar[i + 1].y - m_ptScrollOffset.y);
        const CQelPRect box(std::min(p1.x, p2.x) - 8, std::min(p1.y, p2.y) - 8, std::max(p1.x, p2.x) + 8,
                            std::max(p1.y, p2.y) + 8);
        if (!box.PtInRect(pt)) continue;
        if (HitTestSegment(p1, p2, pt, 8) > 0) return bEditable ? QelP_HT_MOVE : QelP_HT_CLIENT;
    }
    return QelP_HT_NONE;
}

BOOL CQelPDiagramConnector::OnSetMouseCursor(const CQelPPoint& pt) {
    const int nCode = HitTest(pt);
    LPCWSTR cursor = NULL;
    if (nCode == QelP_HT_MOVE)
        cursor = IDC_SIZEALL;
    else if (nCode == QelP_HT_DIAGRAM_POINT_FIRST || nCode == QelP_HT_DIAGRAM_POINT_LAST ||
             nCode > QelP_HT_DIAGRAM_POINT_BASE)
        cursor = IDC_CROSS;
    if (cursor == NULL) return FALSE;
    ::SetCursor(::LoadCursor(NULL, cursor));
    return TRUE;
}

// --- dragging and connections ---------------------------------------------------------

void CQelPDiagramConnector::BeginAnchorDrag(const CQelPDiagramAnchorPoint& anchor) {
    m_nDraggedPoint = FindPoint(anchor);
    m_arEditPoints.Copy(m_arPoints);
}

void CQelPDiagramConnector::EndAnchorDrag(BOOL bCommit) {
    const int n = m_nDraggedPoint;
    if (n < 0) return;
    m_nDraggedPoint = -1;
    if (!bCommit || n >= m_arEditPoints.GetSize() || n >= m_arPoints.GetSize()) return;
    if (m_arEditPoints[n] == m_arPoints[n]) return;
    CQelPDiagramVisualContainer* pContainer = GetDiagramContainer();
    const CQelPDiagramAnchorPoint anchorOld = m_arPoints[n];
    if (pContainer != NULL) pContainer->ConnectAnchor(anchorOld, m_idItem, FALSE);
    m_arPoints[n] = m_arEditPoints[n];
    if (pContainer != NULL) pContainer->ConnectAnchor(m_arPoints[n], m_idItem, TRUE);
    if (!m_rectTrack.IsRectEmpty()) SetRect(m_rectTrack, FALSE);
}

void CQelPDiagramConnector::ConnectAnchors(CQelPDiagramVisualContainer* pContainer) {
    if (pContainer == NULL) return;
    for (INT_PTR i = 0; i < m_arPoints.GetSize(); i++) pContainer->ConnectAnchor(m_arPoints[i], m_idItem, TRUE);
}

void CQelPDiagramConnector::DisconnectAll(CQelPDiagramVisualContainer* pContainer) {
    CQelPDiagramVisualObject::DisconnectAll(pContainer);
    if (pContainer != NULL)
        for (INT_PTR i = 0; i < m_arPoints.GetSize(); i++) pContainer->ConnectAnchor(m_arPoints[i], m_idItem, FALSE);
    m_arPoints.RemoveAll();
}

// --- drawing ------------------------------------------------------------------------

void CQelPDiagramConnector::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect&, DWORD dwFlags) {
    if (pGM == NULL || (dwFlags & 1) == 0) return;
    OnDrawStartArrow(pGM, m_arrowStart.brOutline.IsEmpty() ? m_brOutline : m_arrowStart.brOutline,
                     m_arrowStart.brFill.IsEmpty() ? m_brOutline : m_arrowStart.brFill);
    OnDrawFinishArrow(pGM, m_arrowFinish.brOutline.IsEmpty() ? m_brOutline : m_arrowFinish.brOutline,
                      m_arrowFinish.brFill.IsEmpty() ? m_brOutline : m_arrowFinish.brFill);
    OnDrawLine(pGM, m_brOutline);
}

void CQelPDiagramConnector::OnDrawStartArrow(CQelPGraphicsManager* pGM, const CQelPBrush& brOutline,
                                             const CQelPBrush& brFill) {
    DrawArrow(pGM, m_arrowStart, TRUE, brOutline, brFill);
}

void CQelPDiagramConnector::OnDrawFinishArrow(CQelPGraphicsManager* pGM, const CQelPBrush& brOutline,
                                              const CQelPBrush& brFill) {
    DrawArrow(pGM, m_arrowFinish, FALSE, brOutline, brFill);
}

void CQelPDiagramConnector::DrawArrow(CQelPGraphicsManager* pGM, Arrow& arrow, BOOL bStart, const CQelPBrush& brOutline,
                                      const CQelPBrush& brFill) {
    const double L = arrow.dblLength, W = arrow.dblWidth;
    if (pGM == NULL || arrow.nType == 0 || L <= 0.0 || W <= 0.0) return;
    CQelPPointsArray ar;
    GetPointPositions(ar);
    const int n = (int)ar.GetSize();
    if (n < 2) return;
    const CQelPPoint tip(ar[bStart ? 0 : n - 1].x - m_ptScrollOffset.x, ar[bStart ? 0 : n - 1].y - m_ptScrollOffset.y);
    const CQelPPoint dir(ar[bStart ? 1 : n - 2].x - m_ptScrollOffset.x, ar[bStart ? 1 : n - 2].y - m_ptScrollOffset.y);
    const double dx = dir.x - tip.x, dy = dir.y - tip.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    double c = 1.0, s = 0.0;
    if (d > 2.220446049250313e-16) {
        c = std::min(1.0, std::max(-1.0, dx / d));
        s = std::min(1.0, std::max(-1.0, dy / d));
    }
    const double sx = m_sizeScaleRatio.width, sy = m_sizeScaleRatio.height;
    const double local[10][2] = {{0, 0},     {0, -W}, {0, W},  {L / 2, 0}, {L / 2, -W},
                                 {L / 2, W}, {L, 0},  {L, -W}, {L, W},     {2 * W / 3, 0}};
    CQelPPoint p[10];
    p[0] = tip;
    for (int i = 1; i < 10; i++) {
        const double x = local[i][0], y = local[i][1];
        p[i] = CQelPPoint(tip.x + x * sx * c - y * sy * s, tip.y + y * sx * c + x * sy * s);
    }
    CQelPPoint ptOffset(p[6].x - tip.x, p[6].y - tip.y);
    CQelPGeometry* pGeometry = NULL;
    switch (arrow.nType) {
    case 1: {
        CQelPComplexGeometry* g = new CQelPComplexGeometry(p[7], FALSE);
        g->AddLine(p[0]);
        g->AddLine(p[8]);
        pGeometry = g;
        ptOffset = CQelPPoint();
        break;
    }
    case 2: {
        CQelPComplexGeometry* g = new CQelPComplexGeometry(p[0], TRUE);
        g->AddLine(p[7]);
        g->AddLine(p[9]);
        g->AddLine(p[8]);
        pGeometry = g;
        ptOffset = CQelPPoint(p[9].x - tip.x, p[9].y - tip.y);
        break;
    }
    case 3:
    case 4: {
        CQelPComplexGeometry* g = new CQelPComplexGeometry(p[0], TRUE);
        g->AddLine(p[7]);
        g->AddLine(p[8]);
        pGeometry = g;
        break;
    }
    case 5:
    case 6: pGeometry = new CQelPEllipseGeometry(CQelPEllipse(p[3], L / 2 * sx, L / 2 * sy)); break;
    case 7:
    case 8: {
        CQelPComplexGeometry* g = new CQelPComplexGeometry(p[0], TRUE);
        g->AddLine(p[4]);
        g->AddLine(p[6]);
        g->AddLine(p[5]);
        pGeometry = g;
        break;
    }
    default: break;
    }
    if (pGeometry != NULL) {
        if (arrow.nType % 2 == 0) pGM->FillGeometry(*pGeometry, brFill);
        CQelPStrokeStyle style(1, 1, 0, 0, 10.0f);
        pGM->DrawGeometry(*pGeometry, brOutline, GetScaleRatioMid() * m_dblThickness, &style);
        delete pGeometry;
    }
    arrow.ptLineOffset = ptOffset;
}

void CQelPDiagramConnector::OnDrawLine(CQelPGraphicsManager* pGM, const CQelPBrush& brLine) {
    if (pGM == NULL) return;
    CQelPPointsArray ar;
    GetPointPositions(ar);
    const int n = (int)ar.GetSize();
    for (int i = 0; i < n; i++) ar[i] = CQelPPoint(ar[i].x - m_ptScrollOffset.x, ar[i].y - m_ptScrollOffset.y);
    if (n >= 2) {
        ar[0] = CQelPPoint(ar[0].x + m_arrowStart.ptLineOffset.x, ar[0].y + m_arrowStart.ptLineOffset.y);
        ar[n - 1] = CQelPPoint(ar[n - 1].x + m_arrowFinish.ptLineOffset.x, ar[n - 1].y + m_arrowFinish.ptLineOffset.y);
    }
    const double dblWidth = GetScaleRatioMid() * (m_dblThickness + (m_bIsSelected && IsEditMode() ? 2.0 : 0.0));
    if (n <= 2) {
        pGM->DrawLines(ar, brLine, dblWidth, &m_strokeStyle);
    } else if (m_nCurveType != 0) {
        CQelPSplineGeometry spline(ar, 1, FALSE, 0.0, 0.0, 0.0);
        pGM->DrawGeometry(spline, brLine, dblWidth, &m_strokeStyle);
    } else {
        CQelPComplexGeometry path(ar[0], FALSE);
        for (int i = 1; i < n; i++) path.AddLine(ar[i]);
        pGM->DrawGeometry(path, brLine, dblWidth, &m_strokeStyle);
    }
}

void CQelPDiagramConnector::DrawTracker(CQelPGraphicsManager* pGM, const CQelPBrush& brOutline,
                                        const CQelPBrush& brFill) {
    if (pGM == NULL) return;
    CQelPDiagramVisualContainer* pContainer = GetDiagramContainer();
    const double s = GetScaleRatioMid();
    const int n = (int)m_arEditPoints.GetSize();
    for (POSITION pos = m_mapHandles.GetStartPosition(); pos != NULL;) {
        UINT nCode = 0;
        CQelPRect r;
        m_mapHandles.GetNextAssoc(pos, nCode, r);
        r = QelShiftedRect(r, -m_ptScrollOffset.x, -m_ptScrollOffset.y);
        const int nIndex = nCode == QelP_HT_DIAGRAM_POINT_FIRST  ? 0
                           : nCode == QelP_HT_DIAGRAM_POINT_LAST ? n - 1
                                                                 : (int)nCode - QelP_HT_DIAGRAM_POINT_BASE;
        const BOOL bTied = pContainer != NULL && nIndex >= 0 && nIndex < n && !m_arEditPoints[nIndex].IsFree();
        const CQelPBrush& brF = bTied ? pContainer->GetConnectedAnchorFillBrush() : brFill;
        const CQelPBrush& brO = bTied ? pContainer->GetConnectedAnchorOutlineBrush() : brOutline;
        if (nCode == 13 || nCode == 14 || nCode == 16 || nCode == 17) {
            const CQelPEllipse e(r);
            pGM->FillEllipse(e, brF);
            pGM->DrawEllipse(e, brO, s);
        } else {
            pGM->FillRectangle(r, brF);
            pGM->DrawRectangle(r, brO, s);
        }
    }
}

// --- copying and setters ----------------------------------------------------------------

void CQelPDiagramConnector::ResetArrowOffsets() {
    m_arrowStart.ptLineOffset = CQelPPoint();
    m_arrowFinish.ptLineOffset = CQelPPoint();
}

void CQelPDiagramConnector::CopyFrom(const CQelPBaseVisualObject& srcBase) {
    CQelPDiagramVisualObject::CopyFrom(srcBase);
    const CQelPDiagramConnector* pSrc = DYNAMIC_DOWNCAST(CQelPDiagramConnector, (CObject*)&srcBase);
    if (pSrc == NULL) return;
    m_nCurveType = pSrc->m_nCurveType;
    m_arrowStart = pSrc->m_arrowStart;
    m_arrowFinish = pSrc->m_arrowFinish;
    ResetArrowOffsets();
    CQelPPointsArray ar;
    pSrc->ResolvePositions(pSrc->m_arPoints, ar);
    m_arPoints.RemoveAll();
    m_arEditPoints.RemoveAll();
    m_nDraggedPoint = -1;
    for (INT_PTR i = 0; i < ar.GetSize(); i++) InsertPoint((int)m_arPoints.GetSize(), ar[i]);
}

void CQelPDiagramConnector::SetStartArrow(int nType, double dblLength, double dblWidth) {
    m_arrowStart.nType = nType;
    m_arrowStart.dblLength = dblLength;
    m_arrowStart.dblWidth = dblWidth;
    m_arrowStart.ptLineOffset = CQelPPoint();
    Redraw();
}

void CQelPDiagramConnector::SetFinishArrow(int nType, double dblLength, double dblWidth) {
    m_arrowFinish.nType = nType;
    m_arrowFinish.dblLength = dblLength;
    m_arrowFinish.dblWidth = dblWidth;
    m_arrowFinish.ptLineOffset = CQelPPoint();
    Redraw();
}

void CQelPDiagramConnector::SetStartArrowBrushes(const CQelPBrush& brFill, const CQelPBrush& brOutline) {
    m_arrowStart.brFill = brFill;
    m_arrowStart.brOutline = brOutline;
    m_arrowStart.ptLineOffset = CQelPPoint();
    SetDirty(TRUE, FALSE);
}

void CQelPDiagramConnector::SetFinishArrowBrushes(const CQelPBrush& brFill, const CQelPBrush& brOutline) {
    m_arrowFinish.brFill = brFill;
    m_arrowFinish.brOutline = brOutline;
    m_arrowFinish.ptLineOffset = CQelPPoint();
    SetDirty(TRUE, FALSE);
}

void CQelPDiagramConnector::SetCurveType(int nType) {
    m_nCurveType = nType;
    Redraw();
}

// --- elbow ----------------------------------------------------------------------------

CQelPDiagramElbowConnector::CQelPDiagramElbowConnector(CQelPVisualContainer* pContainer)
    : CQelPDiagramConnector(NULL), m_nOrientation(0) {
    if (pContainer != NULL) pContainer->Add(this, TRUE);
}

CQelPDiagramElbowConnector::~CQelPDiagramElbowConnector() {}

void CQelPDiagramElbowConnector::CopyFrom(const CQelPBaseVisualObject& srcBase) {
    const CQelPDiagramElbowConnector* pSrc = DYNAMIC_DOWNCAST(CQelPDiagramElbowConnector, (CObject*)&srcBase);
    if (pSrc != NULL) {
        m_nOrientation = pSrc->m_nOrientation;
        m_ptMiddle = pSrc->m_ptMiddle;
    }
    CQelPDiagramConnector::CopyFrom(srcBase);
}

void CQelPDiagramElbowConnector::SetTrackRect(const CQelPRect& rect) {
    CQelPDiagramConnector::SetTrackRect(rect);
    if (m_rectTrack != rect || (m_dwEditFlags & QelP_EDIT_NO_SIZE) || GetDiagramContainer() == NULL) return;
    m_ptEditMiddle = CQelPPoint((rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0);
    CList<UINT, UINT> lstRemove;
    for (POSITION pos = m_mapHandles.GetStartPosition(); pos != NULL;) {
        UINT nCode = 0;
        CQelPRect r;
        m_mapHandles.GetNextAssoc(pos, nCode, r);
        if (nCode > QelP_HT_DIAGRAM_POINT_BASE) lstRemove.AddTail(nCode);
    }
    for (POSITION pos = lstRemove.GetHeadPosition(); pos != NULL;) m_mapHandles.RemoveKey(lstRemove.GetNext(pos));
    m_mapHandles.SetAt(QelP_HT_DIAGRAM_ELBOW_MID, GetSizingHandleRect(m_ptEditMiddle));
}

int CQelPDiagramElbowConnector::HitTestAnchor(const CQelPPoint& pt, int& nIndex) {
    const int nCode = CQelPDiagramConnector::HitTestAnchor(pt, nIndex);
    if (nCode > QelP_HT_DIAGRAM_POINT_BASE) {
        nIndex = -1;
        return 0;
    }
    return nCode;
}

void CQelPDiagramElbowConnector::RecalcPoints() {
    const CQelPRect B = GetPointsBounds();
    CQelPDiagramConnector::RecalcPoints();
    const CQelPRect R = m_bIsSelected ? m_rectTrack : m_rect;
    if (m_bIsSelected) m_ptEditMiddle = CQelPPoint((R.left + R.right) / 2.0, (R.top + R.bottom) / 2.0);
    CQelPPoint& ptMiddle = m_bIsSelected ? m_ptEditMiddle : m_ptMiddle;
    if (B != R) {
        const double sx = B.Width() == 0.0 ? 1.0 : R.Width() / B.Width();
        const double sy = B.Height() == 0.0 ? 1.0 : R.Height() / B.Height();
        ptMiddle = CQelPPoint(R.left + (ptMiddle.x - B.left) * sx, R.top + (ptMiddle.y - B.top) * sy, 0);
    }
    CQelPPoint ptStart, ptEnd;
    if (!GetRouteEnds(ptStart, ptEnd)) return;
    int nOrientation = m_nOrientation;
    if (nOrientation == 0) nOrientation = std::fabs(ptStart.x - ptEnd.x) >= std::fabs(ptStart.y - ptEnd.y) ? 1 : 2;
    CQelPDiagramAnchorArray& ar = m_bIsSelected ? m_arEditPoints : m_arPoints;
    if (nOrientation == 1) {
        if (ar[1].IsFree()) ar[1].m_ptNullAnchor = CQelPPoint(ptMiddle.x, ptStart.y, 0);
        if (ar[2].IsFree()) ar[2].m_ptNullAnchor = CQelPPoint(ptMiddle.x, ptEnd.y, 0);
    } else {
        if (ar[1].IsFree()) ar[1].m_ptNullAnchor = CQelPPoint(ptStart.x, ptMiddle.y, 0);
        if (ar[2].IsFree()) ar[2].m_ptNullAnchor = CQelPPoint(ptEnd.x, ptMiddle.y, 0);
    }
}

void CQelPDiagramElbowConnector::CommitEditPoints(BOOL bCommit) {
    CQelPDiagramConnector::CommitEditPoints(bCommit);
    if (bCommit) m_ptMiddle = m_ptEditMiddle;
}

void CQelPDiagramElbowConnector::SetOrientation(int n) {
    m_nOrientation = n;
    RecalcPoints();
    SetDirty(TRUE, FALSE);
}

void CQelPDiagramElbowConnector::SetMiddlePoint(const CQelPPoint& pt) {
    m_ptMiddle = pt;
    RecalcPoints();
    SetDirty(TRUE, FALSE);
}

// --- shelf ----------------------------------------------------------------------------

CQelPDiagramShelfConnector::CQelPDiagramShelfConnector(CQelPVisualContainer* pContainer, double dblOffset)
    : CQelPDiagramConnector(NULL), m_dblOffset(dblOffset) {
    m_nCurveType = 0;
    if (pContainer != NULL) pContainer->Add(this, TRUE);
}

CQelPDiagramShelfConnector::~CQelPDiagramShelfConnector() {}

void CQelPDiagramShelfConnector::CopyFrom(const CQelPBaseVisualObject& srcBase) {
    const CQelPDiagramShelfConnector* pSrc = DYNAMIC_DOWNCAST(CQelPDiagramShelfConnector, (CObject*)&srcBase);
    if (pSrc != NULL) m_dblOffset = pSrc->m_dblOffset;
    CQelPDiagramConnector::CopyFrom(srcBase);
}

void CQelPDiagramShelfConnector::SetTrackRect(const CQelPRect& rect) {
    CQelPDiagramConnector::SetTrackRect(rect);
    CList<UINT, UINT> lstRemove;
    for (POSITION pos = m_mapHandles.GetStartPosition(); pos != NULL;) {
        UINT nCode = 0;
        CQelPRect r;
        m_mapHandles.GetNextAssoc(pos, nCode, r);
        if (nCode > QelP_HT_DIAGRAM_POINT_BASE) lstRemove.AddTail(nCode);
    }
    for (POSITION pos = lstRemove.GetHeadPosition(); pos != NULL;) m_mapHandles.RemoveKey(lstRemove.GetNext(pos));
}

int CQelPDiagramShelfConnector::HitTestAnchor(const CQelPPoint& pt, int& nIndex) {
    const int nCode = CQelPDiagramConnector::HitTestAnchor(pt, nIndex);
    if (nCode > QelP_HT_DIAGRAM_POINT_BASE) {
        nIndex = -1;
        return 0;
    }
    return nCode;
}

void CQelPDiagramShelfConnector::RecalcPoints() {
    CQelPDiagramConnector::RecalcPoints();
    CQelPPoint ptStart, ptEnd;
    if (!GetRouteEnds(ptStart, ptEnd)) return;
    const double s = m_sizeScaleRatio.width * (ptEnd.x - ptStart.x >= 0 ? m_dblOffset : -m_dblOffset);
    CQelPDiagramAnchorArray& ar = m_bIsSelected ? m_arEditPoints : m_arPoints;
    if (ar[1].IsFree()) ar[1].m_ptNullAnchor = CQelPPoint(ptStart.x + s, ptStart.y, 0);
    if (ar[2].IsFree()) ar[2].m_ptNullAnchor = CQelPPoint(ptEnd.x - s, ptEnd.y, 0);
}

void CQelPDiagramShelfConnector::SetShelfOffset(double d) {
    m_dblOffset = d;
    RecalcPoints();
    SetDirty(TRUE, FALSE);
}
