// CQelPSmartDockingManager: the smart-docking markers of a frame (see the header).
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPSDCentralGroup.h"
#include "CQelPSmartDockingManager.h"
#include "CQelPSmartDockingMarker.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPVisualManager.h"

IMPLEMENT_DYNCREATE(CQelPSmartDockingManager, CObject)

namespace {
// Side markers 0 to 3 and the central markers 4 to 7 by their edge bits.
const DWORD kMarkerAlignment[8] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM,
                                   CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM};
}  // namespace

CQelPSmartDockingManager::CQelPSmartDockingManager()
    : m_bStarted(FALSE),
      m_bCreated(FALSE),
      m_bShown(FALSE),
      m_bCentralGroupShown(FALSE),
      m_nHighlighted(QelSDNone),
      m_pFrame(NULL),
      m_pDraggedWnd(NULL),
      m_dwEnabledAlignment(CBRS_ALIGN_ANY),
      m_rectOuter(0, 0, 0, 0),
      m_arMarkers{NULL, NULL, NULL, NULL},
      m_arCentralMarkers{NULL, NULL, NULL, NULL, NULL},
      m_pCentralGroup(NULL) {}

CQelPSmartDockingManager::~CQelPSmartDockingManager() { Destroy(); }

// ---- Class-wide answers ---------------------------------------------------------------------------

int CQelPSmartDockingManager::GetMarkerStyle() {
    if (QelSmartDockingParams.m_uiMarkerBmpResID[0] != 0) return QelSDStyleCustom;
    if (CQelPDockManager::GetSmartDockingStyle() != 0) return CQelPDockManager::GetSmartDockingStyle();
    return CQelPVisualManager::GetInstance()->GetSmartDockingStyle();
}

BOOL CQelPSmartDockingManager::IsAlphaMode() {
    const int nStyle = GetMarkerStyle();
    // The parameters' second marker-window value is the alpha flag.
    return nStyle == QelSDStyleAlpha || nStyle == QelSDStyleOutlined || nStyle == QelSDStyleOpacity ||
           QelSmartDockingParams.m_nReserved2 != 0;
}

BOOL CQelPSmartDockingManager::AreTabsOnTop() { return CQelPTabbedControlBar::TabLocation; }

DWORD CQelPSmartDockingManager::AlignmentOfMarker(int nMarker) {
    return nMarker >= 0 && nMarker < 8 ? kMarkerAlignment[nMarker] : 0;
}

CQelPSmartDockingMarker* CQelPSmartDockingManager::MarkerOf(int nMarker) const {
    if (nMarker >= QelSDLeft && nMarker <= QelSDBottom) return m_arMarkers[nMarker];
    if (nMarker >= QelSDCentralLeft && nMarker <= QelSDCentralCentre) return m_arCentralMarkers[nMarker - 4];
    return NULL;
}

// ---- Creation ----------------------------------------------------------------------------------------

void CQelPSmartDockingManager::Create(CWnd* pFrame, CRuntimeClass* pMarkerRTC, CRuntimeClass* pCentralGroupRTC) {
    Destroy();
    m_pFrame = pFrame;
    CObject* pGroup = pCentralGroupRTC != NULL ? pCentralGroupRTC->CreateObject() : NULL;
    m_pCentralGroup = DYNAMIC_DOWNCAST(CQelPSDCentralGroup, pGroup);
    if (m_pCentralGroup == NULL) {
        delete pGroup;
        m_pCentralGroup = new CQelPSDCentralGroup;
    }
    for (int i = 0; i < 4; i++) {
        CObject* pObject = pMarkerRTC != NULL ? pMarkerRTC->CreateObject() : NULL;
        m_arMarkers[i] = DYNAMIC_DOWNCAST(CQelPSmartDockingMarker, pObject);
        if (m_arMarkers[i] == NULL) {
            delete pObject;
            m_arMarkers[i] = new CQelPSmartDockingMarker;
        }
        m_arMarkers[i]->Create(i, pFrame);
    }
    m_pCentralGroup->Create(pFrame);
    for (int i = 0; i < 5; i++) m_arCentralMarkers[i] = m_pCentralGroup->GetMarker(QelSDCentralLeft + i);
    m_wndPlaceMarker.Create(pFrame);
    m_bCreated = TRUE;
}

void CQelPSmartDockingManager::Destroy() {
    if (!m_bCreated) return;
    Stop();
    for (CQelPSmartDockingMarker*& pMarker : m_arMarkers) {
        delete pMarker;
        pMarker = NULL;
    }
    if (m_pCentralGroup != NULL) m_pCentralGroup->Destroy();
    delete m_pCentralGroup;
    m_pCentralGroup = NULL;
    for (CQelPSDCentralGroupMarker*& pMarker : m_arCentralMarkers) pMarker = NULL;
    if (m_wndPlaceMarker.GetSafeHwnd() != NULL) m_wndPlaceMarker.DestroyWindow();
    m_bCreated = FALSE;
}

// ---- A drag --------------------------------------------------------------------------------------------

void CQelPSmartDockingManager::SetDockingArea(const CRect& rect) {
    m_rectOuter = rect;
    if (m_pFrame != NULL && m_pFrame->GetSafeHwnd() != NULL) m_pFrame->ClientToScreen(&m_rectOuter);
    if (!m_bStarted) return;
    // Only the markers of the edges the dragged pane may dock to, as Start
    // shows them: a pane must not be offered an edge it cannot take.
    for (int i = 0; i < 4; i++) {
        if (m_arMarkers[i] == NULL) continue;
        m_arMarkers[i]->Reposition(m_rectOuter);
        m_arMarkers[i]->Show((m_dwEnabledAlignment & kMarkerAlignment[i]) != 0);
    }
}

void CQelPSmartDockingManager::Start(CWnd* pDraggedWnd) {
    if (!m_bCreated || m_bStarted) return;
    m_pDraggedWnd = pDraggedWnd;
    m_wndPlaceMarker.SetDraggedWnd(pDraggedWnd);
    m_nHighlighted = QelSDNone;
    m_dwEnabledAlignment = CBRS_ALIGN_ANY;
    if (CQelPMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, pDraggedWnd)) {
        if (CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pMiniFrame->GetControlBar()))
            m_dwEnabledAlignment = pPane->GetEnabledAlignment() & CBRS_ALIGN_ANY;
    }
    for (int i = 0; i < 4; i++) {
        if (m_arMarkers[i] == NULL) continue;
        m_arMarkers[i]->Reposition(m_rectOuter);
        if (m_dwEnabledAlignment & kMarkerAlignment[i]) m_arMarkers[i]->Show(TRUE);
    }
    m_bShown = TRUE;
    m_bCentralGroupShown = FALSE;
    m_bStarted = TRUE;
}

void CQelPSmartDockingManager::Stop() {
    if (!m_bStarted) return;
    m_nHighlighted = QelSDNone;
    m_wndPlaceMarker.Hide();
    for (CQelPSmartDockingMarker* pMarker : m_arMarkers)
        if (pMarker != NULL) pMarker->Show(FALSE);
    if (m_pCentralGroup != NULL) m_pCentralGroup->Show(FALSE);
    m_bStarted = FALSE;
}

void CQelPSmartDockingManager::Show(BOOL bShow) {
    if (!m_bStarted || bShow == m_bShown) return;
    m_bShown = bShow;
    if (m_bCentralGroupShown && m_pCentralGroup != NULL) m_pCentralGroup->Show(bShow);
    for (int i = 0; i < 4; i++)
        if (m_arMarkers[i] != NULL && (m_dwEnabledAlignment & kMarkerAlignment[i])) m_arMarkers[i]->Show(bShow);
    if (!bShow && !m_wndPlaceMarker.IsTabbed()) m_wndPlaceMarker.Hide();
}

void CQelPSmartDockingManager::PositionCentralGroup(CRect rect, int nMiddle, DWORD dwEnabledAlignment) {
    if ((nMiddle == 0 && dwEnabledAlignment == 0) || !m_bStarted || m_pCentralGroup == NULL) return;
    CQelPCentralGroupWnd& wnd = m_pCentralGroup->GetWindow();
    if (wnd.GetSafeHwnd() == NULL) return;
    CRect rectWindow;
    wnd.GetWindowRect(&rectWindow);
    if (rectWindow == rect) return;
    for (int nMarker = QelSDCentralLeft; nMarker <= QelSDCentralBottom; nMarker++)
        m_pCentralGroup->ShowMarker(nMarker, (dwEnabledAlignment & kMarkerAlignment[nMarker]) != 0, TRUE);
    if (m_pCentralGroup->Reposition(rect, nMiddle)) m_nHighlighted = QelSDNone;
}

void CQelPSmartDockingManager::ShowCentralGroup(BOOL bShow, DWORD dwEnabledAlignment) {
    if (m_bStarted && m_bShown && bShow != m_bCentralGroupShown && m_pCentralGroup != NULL) {
        for (int nMarker = QelSDCentralLeft; nMarker <= QelSDCentralBottom; nMarker++)
            m_pCentralGroup->ShowMarker(nMarker, (dwEnabledAlignment & kMarkerAlignment[nMarker]) != 0, TRUE);
        m_pCentralGroup->Show(bShow);
    }
    m_bCentralGroupShown = bShow;
}

void CQelPSmartDockingManager::OnMouseMove(CPoint point) {
    if (!m_bStarted) return;
    m_nHighlighted = QelSDNone;
    const BOOL bCentreOn = m_pCentralGroup != NULL && m_pCentralGroup->IsCentreOn();
    const int nFirst = bCentreOn ? QelSDCentralCentre : QelSDCentralBottom;
    for (int nMarker = nFirst; nMarker >= QelSDLeft; nMarker--) {
        CQelPSmartDockingMarker* pMarker = MarkerOf(nMarker);
        if (pMarker == NULL) continue;
        if (m_nHighlighted == QelSDNone && pMarker->ContainsPoint(point)) {
            m_nHighlighted = nMarker;
            pMarker->Highlight(TRUE);
        } else {
            pMarker->Highlight(FALSE);
        }
    }
    if (!bCentreOn && m_arCentralMarkers[4] != NULL) m_arCentralMarkers[4]->Highlight(FALSE);
}

// ---- The place marker -------------------------------------------------------------------------------

void CQelPSmartDockingManager::ShowPlaceMarker(CRect rect) {
    if (!m_bStarted || !m_bShown || m_nHighlighted == QelSDNone) return;
    m_wndPlaceMarker.ShowAt(rect);
}

void CQelPSmartDockingManager::ShowTabPlaceMarker(CRect rect, int nOffset, int nWidth, int nTabHeight) {
    if (!m_bStarted) return;
    CRect rectTab;
    if (AreTabsOnTop())
        rectTab.SetRect(nOffset, rect.top - nTabHeight, nOffset + nWidth, rect.top);
    else
        rectTab.SetRect(nOffset, rect.Height(), nOffset + nWidth, rect.Height() + nTabHeight);
    m_wndPlaceMarker.ShowTabbedAt(rect, rectTab);
}

void CQelPSmartDockingManager::HidePlaceMarker() {
    if (m_bStarted) m_wndPlaceMarker.Hide();
}

void CQelPSmartDockingManager::CancelMode() {
    if (m_bStarted && m_pDraggedWnd != NULL && m_pDraggedWnd->GetSafeHwnd() != NULL)
        m_pDraggedWnd->SendMessage(WM_CANCELMODE);
}
