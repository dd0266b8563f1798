// The visual object that hosts a grid (see the header).
#include <algorithm>

#include "CQelPGridCtrl.h"
#include "CQelPGridVisualObject.h"
#include "CQelPVisualContainer.h"

IMPLEMENT_DYNCREATE(CQelPGridVisualObject, CQelPWndHostVisualObject)

namespace {
// The look's flat scroll bars.
const int GridObjectScrollBarStyle = 1;
}  // namespace

CQelPGridVisualObject::CQelPGridVisualObject(CQelPVisualContainer* pContainer, CRuntimeClass* pWndClass)
    : CQelPWndHostVisualObject(NULL, pWndClass) {
    if (pContainer != NULL) pContainer->Add(this, TRUE);
}

CWnd* CQelPGridVisualObject::CreateWnd(const CRect& rect, UINT nID, CWnd* pWndParent) {
    CQelPGridCtrl* pGrid = NULL;
    // The grid class itself is not made by name (it has no dynamic creation).
    if (m_pWndClass != NULL && m_pWndClass != RUNTIME_CLASS(CQelPGridCtrl)) {
        if (!m_pWndClass->IsDerivedFrom(RUNTIME_CLASS(CQelPGridCtrl))) return NULL;
        pGrid = (CQelPGridCtrl*)m_pWndClass->CreateObject();
    } else {
        pGrid = new CQelPGridCtrl;
    }
    if (pGrid == NULL) return NULL;
    if (!pGrid->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, rect, pWndParent, nID)) {
        delete pGrid;
        return NULL;
    }
    pGrid->SetScrollBarsStyle(GridObjectScrollBarStyle);
    pGrid->SetColorTheme(m_ColorData, TRUE, TRUE);
    ApplyHeader(pGrid);
    ApplyZoom(pGrid);
    return pGrid;
}

void CQelPGridVisualObject::OnScaleRatioChanged(const CQelPSize&) {
    CQelPGridCtrl* pGrid = HasLiveWnd() ? DYNAMIC_DOWNCAST(CQelPGridCtrl, m_pWnd) : NULL;
    if (pGrid != NULL) ApplyZoom(pGrid);
}

void CQelPGridVisualObject::ApplyZoom(CQelPGridCtrl* pGrid) const {
    const double dblScale = std::max(m_sizeScaleRatio.width, m_sizeScaleRatio.height);
    if (dblScale <= 0.0) return;
    pGrid->SetZoomScaleRange(std::min(pGrid->GetMinZoomScale(), dblScale),
                             std::max(pGrid->GetMaxZoomScale(), dblScale));
    pGrid->SetZoomScale(dblScale);
}

void CQelPGridVisualObject::ApplyHeader(CQelPGridCtrl* pGrid) const {
    pGrid->EnableHeader(m_Header.bEnable, m_Header.dwFlags);
    pGrid->EnableHeaderSelectAllMarker(m_Header.bSelectAllMarker);
    pGrid->EnableDragHeaderItems(m_Header.bDragItems);
}

CQelPGridCtrl* CQelPGridVisualObject::GetGrid() { return DYNAMIC_DOWNCAST(CQelPGridCtrl, GetWnd()); }

void CQelPGridVisualObject::SetColorTheme(const QelP_GRID_COLOR_DATA& colors) {
    m_ColorData = colors;
    CQelPGridCtrl* pGrid = HasLiveWnd() ? DYNAMIC_DOWNCAST(CQelPGridCtrl, m_pWnd) : NULL;
    if (pGrid != NULL) pGrid->SetColorTheme(m_ColorData, TRUE, TRUE);
}

void CQelPGridVisualObject::SetHeader(const QelGridObjectHeader& header) {
    m_Header = header;
    CQelPGridCtrl* pGrid = HasLiveWnd() ? DYNAMIC_DOWNCAST(CQelPGridCtrl, m_pWnd) : NULL;
    if (pGrid != NULL) ApplyHeader(pGrid);
}
