#include <windows.h>

#include <algorithm>
#include <cmath>
#include <oleacc.h>

#include "CQelPBaseVisualCtrl.h"
#include "CQelPDrawManager.h"
#include "CQelPPngImage.h"
#include "CQelPToolBarImages.h"
#include "CQelPVisualContainer.h"
#include "CQelPWndHostVisualObject.h"
#include "QelGeometryMath.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CQelPVisualContainer, CQelPBaseAccessibleObject)

SHORT(WINAPI* CQelPVisualContainer::s_pfnGetAsyncKeyState)(int) = ::GetAsyncKeyState;

static const CQelPPoint kNoPoint(-1, -1, 0);

CQelPVisualContainer::CQelPVisualContainer(CWnd* pWndOwner)
    : m_pWndOwner(pWndOwner),
      m_bScrollBars(FALSE),
      m_bIsEditMode(FALSE),
      m_bTwoPassDraw(TRUE),
      m_dwEditOptions(0),
      m_bCacheImage(FALSE),
      m_sizeScaleRatio(1.0, 1.0),
      m_lstSelected(10),
      m_ptDragStart(kNoPoint),
      m_ptDragCurrent(kNoPoint),
      m_ptMouseDown(kNoPoint),
      m_sizeDragThreshold(::GetSystemMetrics(SM_CXDRAG), ::GetSystemMetrics(SM_CYDRAG)),
      m_pNewObject(NULL),
      m_bAddNewObjectMode(FALSE),
      m_brBandFill(CQelPColor::FromBytes(173, 216, 230), 0.5),
      m_brBandOutline(CQelPColor::FromBytes(70, 130, 180)),
      m_brGridLines(CQelPColor::FromBytes(245, 245, 245)),
      m_brGridDots(CQelPColor::FromBytes(100, 149, 237)),
      m_sizeGrid(10, 10),
      m_bGridDots(FALSE),
      m_nTrackMode(0),
      m_bDrawDecorations(TRUE),
      m_bIsHosted(FALSE),
      m_nAutoRepeatID(0),
      m_bZoomByControlWheel(FALSE),
      m_dblMinScale(0.01),
      m_dblMaxScale(4.0),
      m_bExporting(FALSE) {
    m_scrollHorz.SetHorizontal(TRUE);
    m_scrollVert.SetHorizontal(FALSE);
}

CQelPVisualContainer::~CQelPVisualContainer() {
    m_lstSelected.RemoveAll();
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) {
        CQelPBaseVisualObject* p = m_arObjects[i];
        if (p->m_bIsAutoDestroy)
            delete p;
        else
            p->m_pContainer = NULL;
    }
    m_arObjects.RemoveAll();
}

// --- accessibility ----------------------------------------------------------

HRESULT CQelPVisualContainer::get_accParent(IDispatch** ppdispParent) {
    if (ppdispParent == NULL) return E_INVALIDARG;
    *ppdispParent = NULL;
    if (m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL) return S_FALSE;
    HWND hwndParent = ::GetParent(m_pWndOwner->GetSafeHwnd());
    if (hwndParent == NULL) return S_FALSE;
    return AccessibleObjectFromWindow(hwndParent, (DWORD)OBJID_CLIENT, QEL_IID_IAccessible, (void**)ppdispParent);
}

HRESULT CQelPVisualContainer::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    *pcountChildren = GetCount();
    return S_OK;
}

// Child id n (n >= 1) is the object at index n - 1; NULL out of range.
#define QEL_CHILD_OR_SELF(var, call) \
    if (var.vt == VT_I4 && var.lVal != CHILDID_SELF) { \
        CQelPBaseVisualObject* pChild = GetAt(var.lVal - 1); \
        if (pChild == NULL) return S_FALSE; \
        VARIANT self; \
        self.vt = VT_I4; \
        self.lVal = CHILDID_SELF; \
        return pChild->call; \
    }

HRESULT CQelPVisualContainer::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName == NULL) return E_INVALIDARG;
    QEL_CHILD_OR_SELF(varChild, get_accName(self, pszName))
    CString str;
    if (m_pWndOwner != NULL && m_pWndOwner->GetSafeHwnd() != NULL) {
        m_pWndOwner->GetWindowText(str);
        if (str.IsEmpty()) str = L"Visual Container";
    }
    *pszName = str.AllocSysString();
    return S_OK;
}

HRESULT CQelPVisualContainer::get_accValue(VARIANT varChild, BSTR* pszValue) {
    if (pszValue == NULL) return E_INVALIDARG;
    QEL_CHILD_OR_SELF(varChild, get_accValue(self, pszValue))
    return S_FALSE;
}

HRESULT CQelPVisualContainer::get_accDescription(VARIANT varChild, BSTR* pszDescription) {
    if (pszDescription == NULL) return E_INVALIDARG;
    QEL_CHILD_OR_SELF(varChild, get_accDescription(self, pszDescription))
    *pszDescription = ::SysAllocString(L"WinUITiles Table");
    return S_OK;
}

HRESULT CQelPVisualContainer::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (pvarRole == NULL) return E_INVALIDARG;
    QEL_CHILD_OR_SELF(varChild, get_accRole(self, pvarRole))
    pvarRole->vt = VT_I4;
    pvarRole->lVal = ROLE_SYSTEM_GROUPING;
    return S_OK;
}

HRESULT CQelPVisualContainer::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (pvarState == NULL) return E_INVALIDARG;
    QEL_CHILD_OR_SELF(varChild, get_accState(self, pvarState))
    pvarState->vt = VT_I4;
    pvarState->lVal = 0;
    return S_OK;
}

HRESULT CQelPVisualContainer::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
    if (pszDefaultAction == NULL) return E_INVALIDARG;
    QEL_CHILD_OR_SELF(varChild, get_accDefaultAction(self, pszDefaultAction))
    return S_FALSE;
}

HRESULT CQelPVisualContainer::accSelect(long flagsSelect, VARIANT varChild) {
    if ((flagsSelect & (SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION)) == 0 || varChild.vt != VT_I4) return S_FALSE;
    CQelPBaseVisualObject* p = GetAt(varChild.lVal - 1);
    if (p == NULL) return S_FALSE;
    Select(p, FALSE);
    return S_OK;
}

HRESULT CQelPVisualContainer::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                          VARIANT varChild) {
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL) return E_INVALIDARG;
    QEL_CHILD_OR_SELF(varChild, accLocation(pxLeft, pyTop, pcxWidth, pcyHeight, self))
    if (m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL) return S_FALSE;
    CRect rect;
    ::GetWindowRect(m_pWndOwner->GetSafeHwnd(), &rect);
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

HRESULT CQelPVisualContainer::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    // Without a window there is no client area the screen point could lie in.
    if (m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL) {
        pvarChild->vt = VT_EMPTY;
        return S_FALSE;
    }
    pvarChild->vt = VT_I4;
    pvarChild->lVal = CHILDID_SELF;
    POINT pt = {xLeft, yTop};
    ::ScreenToClient(m_pWndOwner->GetSafeHwnd(), &pt);
    CQelPBaseVisualObject* p = GetObjectAtPoint(CQelPPoint(pt.x, pt.y));
    if (p != NULL) pvarChild->lVal = p->IsVisible() ? IndexOf(p) + 1 : 0;
    return S_OK;
}

// A child's default action is its own (a switch toggles); the container has
// none.
HRESULT CQelPVisualContainer::accDoDefaultAction(VARIANT varChild) {
    QEL_CHILD_OR_SELF(varChild, accDoDefaultAction(self))
    return S_FALSE;
}

// --- owner, redraw ----------------------------------------------------------

CWnd* CQelPVisualContainer::SetOwner(CWnd* pWndOwner, BOOL bRedraw) {
    CWnd* pOld = m_pWndOwner;
    if (pWndOwner != m_pWndOwner) {
        m_pWndOwner = pWndOwner;
        for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) m_arObjects[i]->SetOwner(pWndOwner, FALSE);
        if (bRedraw && pWndOwner != NULL && pWndOwner->GetSafeHwnd() != NULL) Redraw();
    }
    return pOld;
}

void CQelPVisualContainer::Redraw() {
    if (m_bExporting || m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL || m_rect.IsRectEmpty()) return;
    if (RedrawLayeredOwner(m_pWndOwner)) return;
    ::RedrawWindow(m_pWndOwner->GetSafeHwnd(), NULL, NULL,
                   RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
}

void CQelPVisualContainer::RedrawRect(const CQelPRect& rectRedraw) {
    if (m_bExporting || m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL || rectRedraw.IsRectEmpty()) return;
    if (RedrawLayeredOwner(m_pWndOwner)) return;
    CRect rect = (CRect)rectRedraw;
    ::RedrawWindow(m_pWndOwner->GetSafeHwnd(), &rect, NULL,
                   RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
}

void CQelPVisualContainer::OnChangeVisualManager() {
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) m_arObjects[i]->OnChangeVisualManager();
}

// --- drawing ----------------------------------------------------------------

static CQelPRect ScaledAboutOrigin(const CQelPRect& r, double s) {
    return CQelPRect(r.left * s, r.top * s, r.left * s + r.Width() * s, r.top * s + r.Height() * s);
}

static double MeanScale(const CQelPSize& s) { return s.width == s.height ? s.width : (s.width + s.height) / 2.0; }

void CQelPVisualContainer::OnFillBackground(CQelPGraphicsManager* pGM) {
    const CQelPRect rect = ScaledAboutOrigin(m_rect, MeanScale(m_sizeScaleRatio));
    if (!m_brFill.IsEmpty()) pGM->FillRectangle(rect, m_brFill);
    if (m_bIsEditMode && (m_dwEditOptions & 0x2)) OnDrawGrid(pGM);
}

void CQelPVisualContainer::OnDrawGrid(CQelPGraphicsManager* pGM) {
    const double s = MeanScale(m_sizeScaleRatio);
    const CQelPRect rect = ScaledAboutOrigin(m_rect, s);
    const CQelPBrush& br = m_bGridDots ? m_brGridDots : m_brGridLines;
    const double sx = m_sizeGrid.width * m_sizeScaleRatio.width, sy = m_sizeGrid.height * m_sizeScaleRatio.height;
    if (br.IsEmpty() || sx <= 0.0 || sy <= 0.0) return;
    if (m_bGridDots) {
        for (double x = rect.left; x <= rect.right; x += sx)
            for (double y = rect.top; y <= rect.bottom; y += sy)
                pGM->FillEllipse(CQelPEllipse(CQelPPoint(x, y), s, s), br);
        return;
    }
    for (double x = rect.left + sx; x < rect.right; x += sx)
        pGM->DrawLine(CQelPPoint(x, rect.top), CQelPPoint(x, rect.bottom), br, s);
    for (double y = rect.top + sy; y < rect.bottom; y += sy)
        pGM->DrawLine(CQelPPoint(rect.left, y), CQelPPoint(rect.right, y), br, s);
}

void CQelPVisualContainer::OnDrawOutline(CQelPGraphicsManager* pGM) {
    if (m_bIsHosted && m_bScrollBars) return;
    CQelPRect rect = m_rect;
    if (pGM->IsDirect2D()) {
        rect.right -= 1;
        rect.bottom -= 1;
    }
    if (!m_brOutline.IsEmpty()) {
        pGM->DrawRectangle(rect, m_brOutline, 1.0);
        if (m_brOutline.GetOpacity() == 1.0) return;
    }
    if (m_scrollVert.GetRect().IsRectEmpty() && m_scrollHorz.GetRect().IsRectEmpty()) return;
    CQelPColor clr = !m_brFill.IsEmpty()      ? m_brFill.GetColor()
                     : !m_brOutline.IsEmpty() ? m_brOutline.GetColor()
                                              : CQelPColor(1.0, 1.0, 1.0);
    clr.a = 1.0;
    pGM->DrawRectangle(rect, CQelPBrush(clr), 1.0);
}

void CQelPVisualContainer::DrawObjects(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags,
                                       const CQelPPoint& ptOffset) {
    const BOOL bShift = ptOffset.x != 0.0 || ptOffset.y != 0.0 || ptOffset.z != 0.0;
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) {
        CQelPBaseVisualObject* p = m_arObjects[i];
        const int nDrawOption = p->m_nDrawOption;
        if (m_bCacheImage || !m_bTwoPassDraw) p->m_nDrawOption = 0;
        const CQelPRect rectSaved = p->m_rect;
        if (bShift) p->m_rect = QelShiftedRect(p->m_rect, -ptOffset.x, -ptOffset.y);
        const CQelPRect r = CQelPBaseVisualObject::Normalized(p->m_rect);
        const BOOL bOverlaps = std::min(r.right, rectClip.right) - std::max(r.left, rectClip.left) > 0.0 &&
                               std::min(r.bottom, rectClip.bottom) - std::max(r.top, rectClip.top) > 0.0;
        if (!r.IsRectEmpty() && p->m_bIsVisible && bOverlaps) {
            p->SetDrawOffset(CQelPPoint(-ptOffset.x, -ptOffset.y, -ptOffset.z));
            p->OnDraw(pGM, rectClip, dwFlags);
            p->ResetDrawOffset();
            p->SetDirty(FALSE, FALSE);
        }
        p->m_nDrawOption = nDrawOption;
        p->m_rect = rectSaved;
    }
}

void CQelPVisualContainer::DrawTrackers(CQelPGraphicsManager* pGM) {
    if (!m_bIsEditMode) return;
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) m_arObjects[i]->DrawTracker(pGM, m_brBandOutline, m_brBandFill);
}

BOOL CQelPVisualContainer::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip) {
    if (pGM == NULL) return FALSE;
    if (m_bIsEditMode) m_imageCache.Destroy();
    const DWORD dwMainFlags = m_bTwoPassDraw ? 1 : 3;

    if (m_bCacheImage && !pGM->IsOffscreen() && !m_bIsEditMode && (m_imageCache.IsNull() || IsDirty())) {
        m_imageCache.Destroy();
        const CQelPRect rectBounds = GetObjectsBounds(TRUE);
        const CQelPRect rectCache(m_rect.left, m_rect.top, std::max(m_rect.right, rectBounds.right + 1),
                                  std::max(m_rect.bottom, rectBounds.bottom + 1));
        CQelPGraphicsManager* pOff = pGM->CreateOffScreenManager(rectCache, &m_imageCache);
        if (pOff != NULL) {
            const CQelPRect rectSaved = m_rect;
            m_rect = CQelPRect(0, 0, rectSaved.Width(), rectSaved.Height());
            OnFillBackground(pOff);
            DrawObjects(pOff, m_rect, dwMainFlags, CQelPPoint(rectSaved.left, rectSaved.top));
            OnDrawOutline(pOff);
            pOff->EndDraw();
            delete pOff;
            m_rect = rectSaved;
        }
    }

    const BOOL bFromCache = m_bCacheImage && !m_imageCache.IsNull() && !m_bIsEditMode && !pGM->IsOffscreen();
    if (bFromCache) {
        pGM->DrawImage(m_imageCache, CQelPPoint(m_rect.left, m_rect.top), CQelPSize(), 1.0, 1, CQelPRect());
    }
    // The rubber band of a drag that neither moves, resizes nor creates.
    CQelPRect rectBand;
    if (!bFromCache && m_ptDragStart != kNoPoint && m_nTrackMode == 0 && m_pNewObject == NULL)
        rectBand = CQelPBaseVisualObject::Normalized(
            CQelPRect(m_ptDragStart.x, m_ptDragStart.y, m_ptDragCurrent.x, m_ptDragCurrent.y));
    const BOOL bBandOnTop = (pGM->GetSupportedFeatures() & 0x1) != 0;
    if (!bFromCache) {
        OnFillBackground(pGM);
        if (!bBandOnTop && !rectBand.IsRectEmpty()) DrawSelectionBand(pGM, rectBand);
        DrawObjects(pGM, rectClip, dwMainFlags, m_ptScrollOffset);
    }
    if (m_bTwoPassDraw) DrawObjects(pGM, rectClip, 2, m_ptScrollOffset);
    if (!m_bDrawDecorations) return TRUE;
    if (!bFromCache) {
        DrawTrackers(pGM);
        if (bBandOnTop && !rectBand.IsRectEmpty()) DrawSelectionBand(pGM, rectBand);
        if (m_pNewObject != NULL) m_pNewObject->OnDraw(pGM, rectClip, 3);
        OnDrawOutline(pGM);
    }
    if (!m_bIsHosted) {
        const CQelPRect& c = m_rectScrollCorner;
        if (!c.IsRectEmpty() && c.right > rectClip.left && c.left < rectClip.right && c.bottom > rectClip.top &&
            c.top < rectClip.bottom)
            pGM->FillRectangle(c, m_scrollVert.GetColorTheme().m_brFill);
        for (CQelPVisualScrollBar* pBar : {&m_scrollVert, &m_scrollHorz}) {
            const CQelPRect& r = pBar->GetRect();
            if (!r.IsRectEmpty() && r.right > rectClip.left && r.left < rectClip.right && r.bottom > rectClip.top &&
                r.top < rectClip.bottom)
                pBar->Draw(pGM);
        }
    }
    return TRUE;
}

// --- object list ------------------------------------------------------------

// Connectors lie under every other object; the diagram layer's class is
// known here by its run-time class name only.
static BOOL IsDiagramConnector(const CObject* p) {
    for (const CRuntimeClass* pClass = p->GetRuntimeClass(); pClass != NULL; pClass = pClass->m_pBaseClass)
        if (lstrcmpA(pClass->m_lpszClassName, "CQelPDiagramConnector") == 0) return TRUE;
    return FALSE;
}

BOOL CQelPVisualContainer::InsertAt(CQelPBaseVisualObject* pObject, int nIndex, BOOL bAutoDestroy) {
    if (pObject == NULL) return FALSE;
    if (nIndex == -1) nIndex = IsDiagramConnector(pObject) ? 0 : GetCount();
    if (nIndex < 0 || nIndex > GetCount()) return FALSE;
    if (IndexOf(pObject) < 0) m_arObjects.InsertAt(nIndex, pObject);
    pObject->m_pContainer = this;
    pObject->m_pWndOwner = m_pWndOwner;
    pObject->m_bIsAutoDestroy = bAutoDestroy;
    pObject->SetScrollOffset(m_ptScrollOffset);
    ApplyScaleToObject(pObject);
    pObject->OnAddedToContainer(this);
    OnAddObject(pObject);
    OnContentChanged();
    return TRUE;
}

void CQelPVisualContainer::RemoveAll() {
    m_lstSelected.RemoveAll();
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) {
        CQelPBaseVisualObject* p = m_arObjects[i];
        if (p == m_pNewObject) m_pNewObject = NULL;
        if (p->m_bIsAutoDestroy)
            delete p;
        else
            p->m_pContainer = NULL;
    }
    m_arObjects.RemoveAll();
    m_arKeptDescriptions.RemoveAll();
    OnContentChanged();
}

void CQelPVisualContainer::KeepDescription(int nIndex, const CString& strElementTag) {
    KeptDescription kept = {nIndex, strElementTag};
    m_arKeptDescriptions.Add(kept);
}

const CString& CQelPVisualContainer::GetKeptDescription(int i, int& nIndex) const {
    nIndex = m_arKeptDescriptions[i].nIndex;
    return m_arKeptDescriptions[i].strTag;
}

CQelPBaseVisualObject* CQelPVisualContainer::FindElementById(int nID) const {
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++)
        if (m_arObjects[i]->m_nID == nID) return m_arObjects[i];
    return NULL;
}

int CQelPVisualContainer::IndexOf(const CQelPBaseVisualObject* pObject) const {
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++)
        if (m_arObjects[i] == pObject) return (int)i;
    return -1;
}

CQelPBaseVisualObject* CQelPVisualContainer::GetAt(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_arObjects.GetSize()) return NULL;
    return m_arObjects[nIndex];
}

CQelPBaseVisualObject* CQelPVisualContainer::GetObjectAtPoint(const CQelPPoint& ptIn) const {
    const CQelPPoint pt((double)(int)ptIn.x, (double)(int)ptIn.y);
    if (!m_bIsHosted) {
        for (const CQelPRect* r : {&m_scrollVert.GetRect(), &m_scrollHorz.GetRect(), &m_rectScrollCorner})
            if (!r->IsRectEmpty() && r->PtInRect(pt)) return NULL;
    }
    for (INT_PTR i = m_arObjects.GetSize() - 1; i >= 0; i--) {
        CQelPBaseVisualObject* p = m_arObjects[i];
        if (!p->m_bIsVisible) continue;
        if (p->m_mapHandles.IsEmpty()) {
            CQelPRect r =
                QelShiftedRect(CQelPBaseVisualObject::Normalized(p->m_rect), -m_ptScrollOffset.x, -m_ptScrollOffset.y);
            if (!r.PtInRect(pt)) continue;
        }
        if (p->HitTest(pt) != QelP_HT_NONE) return p;
    }
    return NULL;
}

static BOOL IsProper(const CQelPRect& r) { return r.left < r.right && r.top < r.bottom; }

CQelPRect CQelPVisualContainer::GetObjectsBounds(BOOL bVisibleOnly) const {
    CQelPRect rect;
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) {
        const CQelPBaseVisualObject* p = m_arObjects[i];
        if (bVisibleOnly && !p->m_bIsVisible) continue;
        if (!IsProper(rect)) {
            rect = p->m_rect;
        } else if (IsProper(p->m_rect)) {
            rect.left = std::min(rect.left, p->m_rect.left);
            rect.top = std::min(rect.top, p->m_rect.top);
            rect.right = std::max(rect.right, p->m_rect.right);
            rect.bottom = std::max(rect.bottom, p->m_rect.bottom);
        }
    }
    return rect;
}

BOOL CQelPVisualContainer::IsDirty() const {
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++)
        if (m_arObjects[i]->m_bIsDirty) return TRUE;
    return FALSE;
}

void CQelPVisualContainer::SetDirty(BOOL bSet) {
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) m_arObjects[i]->SetDirty(bSet, FALSE);
}

void CQelPVisualContainer::SetTwoPassDraw(BOOL b) {
    m_bTwoPassDraw = b;
    SetDirty(TRUE);
}

void CQelPVisualContainer::EnableScrollBars(BOOL bEnable, const CQelPVisualScrollBarColorTheme* pTheme, int nStyle) {
    m_bScrollBars = bEnable;
    if (bEnable) {
        if (pTheme != NULL) {
            m_scrollVert.GetColorTheme().CopyFrom(*pTheme);
            m_scrollHorz.GetColorTheme().CopyFrom(*pTheme);
        }
        m_scrollVert.SetStyle(nStyle);
        m_scrollHorz.SetStyle(nStyle);
    }
    OnContentChanged();
}

void CQelPVisualContainer::SetRect(const CQelPRect& rect, BOOL bMoveObjects, BOOL bRedraw) {
    if (rect == m_rect) return;
    const CQelPRect rectOld = m_rect;
    m_rect = rect;
    if (bMoveObjects) {
        const double dx = rectOld.IsRectEmpty() ? rect.left : rect.left - rectOld.left;
        const double dy = rectOld.IsRectEmpty() ? rect.top : rect.top - rectOld.top;
        for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++)
            m_arObjects[i]->m_rect = QelShiftedRect(m_arObjects[i]->m_rect, dx, dy);
    }
    OnContentChanged();
    if (bRedraw) Redraw();
}

int CQelPVisualContainer::GetAutoRepeatID() const {
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++)
        if (!m_arObjects[i]->m_rectAutoRepeat.IsRectEmpty()) return m_arObjects[i]->m_nAutoRepeatID;
    return m_nAutoRepeatID;
}

CQelPRect CQelPVisualContainer::GetAutoRepeatRect() const {
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++)
        if (!m_arObjects[i]->m_rectAutoRepeat.IsRectEmpty()) return m_arObjects[i]->m_rectAutoRepeat;
    return m_rectAutoRepeat;
}

void CQelPVisualContainer::Select(CQelPBaseVisualObject* pObject, BOOL bAddToSelection) {
    if (pObject == NULL) return;
    if (!pObject->IsSelected()) {
        if (!bAddToSelection || (m_dwEditOptions & QelP_EDITOPT_SINGLE_SEL)) ClearSelection(TRUE);
        pObject->SetSelected(TRUE);
        if (m_lstSelected.Find(pObject) == NULL) m_lstSelected.AddTail(pObject);
    } else if (bAddToSelection) {
        pObject->SetSelected(FALSE);
        POSITION pos = m_lstSelected.Find(pObject);
        if (pos != NULL) m_lstSelected.RemoveAt(pos);
    }
}

void CQelPVisualContainer::ClearSelection(BOOL bRedraw) {
    if (!m_bIsEditMode) return;
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) {
        CQelPBaseVisualObject* p = m_arObjects[i];
        const BOOL bWasSelected = p->IsSelected();
        p->SetSelected(FALSE);
        if (bWasSelected && !p->m_rect.IsRectEmpty()) {
            const CQelPRect& r = p->m_rect;
            p->InvalidateRect(CQelPRect(r.left - 4, r.top - 4, r.right + 4, r.bottom + 4));
        }
    }
    m_lstSelected.RemoveAll();
    if (bRedraw) UpdateOwnerWindow();
}

BOOL CQelPVisualContainer::RemoveFromSelection(CQelPBaseVisualObject* pObject) {
    POSITION pos = m_lstSelected.Find(pObject);
    if (pos == NULL) return FALSE;
    m_lstSelected.RemoveAt(pos);
    return TRUE;
}

void CQelPVisualContainer::UpdateOwnerWindow() {
    if (m_pWndOwner != NULL && m_pWndOwner->GetSafeHwnd() != NULL) ::UpdateWindow(m_pWndOwner->GetSafeHwnd());
}

CQelPBaseVisualObject* CQelPVisualContainer::GetSelected(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_lstSelected.GetCount()) return NULL;
    POSITION pos = m_lstSelected.FindIndex(nIndex);
    return pos != NULL ? m_lstSelected.GetAt(pos) : NULL;
}

// --- layout -----------------------------------------------------------------

void CQelPVisualContainer::OnContentChanged() {
    m_imageCache.Destroy();
    if (m_bIsHosted && m_pWndOwner != NULL && m_pWndOwner->GetSafeHwnd() != NULL)
        ::SetWindowPos(m_pWndOwner->GetSafeHwnd(), NULL, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    AdjustLayout(TRUE);
}

void CQelPVisualContainer::AdjustLayout(BOOL bRedraw) {
    m_scrollHorz.SetOwnerContainer(this);
    m_scrollVert.SetOwnerContainer(this);
    const double dblPosHorz = m_scrollHorz.GetPos(), dblPosVert = m_scrollVert.GetPos();
    m_rectScrollCorner.SetRectEmpty();
    m_scrollHorz.Reset();
    m_scrollVert.Reset();
    m_sizeContent = CQelPSize();
    const CQelPPoint ptOffsetOld = m_ptScrollOffset;

    CQelPRect rectFrame = m_rect;
    if (m_bIsHosted && m_pWndOwner != NULL && m_pWndOwner->GetSafeHwnd() != NULL) {
        CRect rw;
        ::GetWindowRect(m_pWndOwner->GetSafeHwnd(), &rw);
        rectFrame = CQelPRect(0, 0, rw.Width(), rw.Height());
    }
    double maxRight = 0.0, maxBottom = 0.0;
    if (m_bScrollBars) {
        for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) {
            maxRight = std::max(maxRight, m_arObjects[i]->m_rect.right);
            maxBottom = std::max(maxBottom, m_arObjects[i]->m_rect.bottom);
        }
    }
    const int cxV = ::GetSystemMetrics(SM_CXVSCROLL), cyH = ::GetSystemMetrics(SM_CYHSCROLL);
    const BOOL bHorz = m_bScrollBars && maxRight > 0.0 && maxRight >= m_rect.right - cxV;
    const BOOL bVert = m_bScrollBars && maxBottom > 0.0 && maxBottom >= m_rect.bottom - cyH;
    CQelPRect rectHorz, rectVert;
    if (bHorz) {
        m_sizeContent.width = maxRight;
        rectHorz = CQelPRect(rectFrame.left + 1, rectFrame.bottom - 1 - cyH, rectFrame.right - 1, rectFrame.bottom - 1);
        if (bVert) rectHorz.right = rectFrame.right - 1 - cxV;
    }
    if (bVert) {
        m_sizeContent.height = maxBottom;
        rectVert = CQelPRect(rectFrame.right - 1 - cxV, rectFrame.top + 1, rectFrame.right - 1, rectFrame.bottom - 1);
        if (bHorz) rectVert.bottom = rectFrame.bottom - 1 - cyH;
    }
    m_scrollHorz.SetTotal(m_sizeContent.width);
    m_scrollVert.SetTotal(m_sizeContent.height);

    // The offset and the bars' positions are limited to the same 0..content
    // range, so they stay equal: a bar step reports a delta from its own
    // position, which the offset follows.
    m_ptScrollOffset.x = std::max(0.0, std::min(m_ptScrollOffset.x, m_sizeContent.width));
    m_ptScrollOffset.y = std::max(0.0, std::min(m_ptScrollOffset.y, m_sizeContent.height));
    if (m_ptScrollOffset != ptOffsetOld)
        for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) m_arObjects[i]->SetScrollOffset(m_ptScrollOffset);
    if (!m_bScrollBars) return;
    m_scrollHorz.SetPos(std::min(std::max(dblPosHorz, 0.0), m_scrollHorz.GetTotal()));
    m_scrollVert.SetPos(std::min(std::max(dblPosVert, 0.0), m_scrollVert.GetTotal()));
    m_scrollHorz.SetRect(rectHorz);
    m_scrollVert.SetRect(rectVert);
    if (bHorz && bVert)
        m_rectScrollCorner = CQelPRect(rectFrame.right - 2 - m_scrollVert.GetRect().Width(),
                                       rectFrame.bottom - 2 - m_scrollHorz.GetRect().Height(), rectFrame.right - 1,
                                       rectFrame.bottom - 1);
    SetDirty(TRUE);
    if (bRedraw) Redraw();
}

void CQelPVisualContainer::GetNonClientMargins(CQelPRect& rectMargins) {
    if (!m_bIsHosted || !m_bScrollBars) return;
    AdjustLayout(FALSE);
    rectMargins.left = 1;
    rectMargins.top = 1;
    rectMargins.right = m_scrollVert.GetRect().IsRectEmpty() ? 1 : (double)::GetSystemMetrics(SM_CXVSCROLL) + 2;
    rectMargins.bottom = m_scrollHorz.GetRect().IsRectEmpty() ? 1 : (double)::GetSystemMetrics(SM_CYHSCROLL) + 2;
}

void CQelPVisualContainer::OnDrawNonClient(CQelPGraphicsManager* pGM, const CQelPRect& rectIn) {
    if (pGM == NULL || !m_bIsHosted || !m_bScrollBars) return;
    if (!m_rectScrollCorner.IsRectEmpty())
        pGM->FillRectangle(m_rectScrollCorner, m_scrollVert.GetColorTheme().m_brFill);
    m_scrollVert.Draw(pGM);
    m_scrollHorz.Draw(pGM);
    CQelPRect rect = rectIn;
    if (pGM->IsDirect2D()) {
        rect.right -= 1;
        rect.bottom -= 1;
    }
    if (!m_brOutline.IsEmpty() && m_brOutline.GetOpacity() == 1.0) {
        pGM->DrawRectangle(rect, m_brOutline, 1.0);
        return;
    }
    CQelPColor clr = !m_brOutline.IsEmpty() ? m_brOutline.GetColor()
                     : !m_brFill.IsEmpty()  ? m_brFill.GetColor()
                                            : CQelPColor(1.0, 1.0, 1.0);
    clr.a = 1.0;
    pGM->DrawRectangle(rect, CQelPBrush(clr), 1.0);
}

BOOL CQelPVisualContainer::OnNcMouseDown(int nButton, const CQelPPoint& pt) {
    if (!m_bIsHosted || nButton != 0) return FALSE;
    return m_scrollVert.OnMouseDown(pt) || m_scrollHorz.OnMouseDown(pt);
}

void CQelPVisualContainer::OnNcMouseUp(int, const CQelPPoint&) {
    const BOOL bActive = m_scrollVert.IsActive() || m_scrollHorz.IsActive();
    m_scrollVert.OnCancelMode();
    m_scrollHorz.OnCancelMode();
    m_nAutoRepeatID = 0;
    m_rectAutoRepeat.SetRectEmpty();
    if (bActive) Redraw();
}

void CQelPVisualContainer::SetDisplayOption(int nOption) {
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) m_arObjects[i]->m_nDisplayOption = nOption;
}

void CQelPVisualContainer::OnScroll(CQelPVisualScrollBar* pScrollBar, double dblDelta) {
    if (pScrollBar == &m_scrollVert)
        m_ptScrollOffset.y += dblDelta;
    else
        m_ptScrollOffset.x += dblDelta;
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) m_arObjects[i]->SetScrollOffset(m_ptScrollOffset);
    SetDirty(TRUE);
    Redraw();
}

void CQelPVisualContainer::OnAutoRepeat(int nID, const CQelPPoint& pt) {
    for (CQelPVisualScrollBar* pBar : {&m_scrollVert, &m_scrollHorz}) {
        if (!pBar->GetFirstButtonRect().IsRectEmpty() && pBar->GetFirstButtonRect().PtInRect(pt)) {
            pBar->Step(FALSE);
            return;
        }
        if (!pBar->GetSecondButtonRect().IsRectEmpty() && pBar->GetSecondButtonRect().PtInRect(pt)) {
            pBar->Step(TRUE);
            return;
        }
    }
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++)
        if (!m_arObjects[i]->m_rectAutoRepeat.IsRectEmpty()) m_arObjects[i]->OnAutoRepeat(nID, pt);
}

// --- zoom -------------------------------------------------------------------

void CQelPVisualContainer::SetScale(const CQelPSize& sizeScale) {
    if (sizeScale == m_sizeScaleRatio) return;
    const CQelPSize sizeOld = m_sizeScaleRatio;
    m_sizeScaleRatio = sizeScale;
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) {
        CQelPBaseVisualObject* p = m_arObjects[i];
        if (p->m_sizeScaleRatio != sizeScale) {
            const CQelPSize prev = p->m_sizeScaleRatio;
            p->m_sizeScaleRatio = sizeScale;
            p->OnScaleRatioChanged(prev);
        }
    }
    ScaleObjects(sizeOld);
    if (m_bScrollBars) {
        if (m_bIsHosted && m_pWndOwner != NULL && m_pWndOwner->GetSafeHwnd() != NULL)
            ::SetWindowPos(m_pWndOwner->GetSafeHwnd(), NULL, 0, 0, 0, 0,
                           SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        AdjustLayout(FALSE);
    }
}

void CQelPVisualContainer::ScaleObjects(const CQelPSize& sizeOld) {
    if (sizeOld.width == 0.0 || sizeOld.height == 0.0) return;
    const double fx = m_sizeScaleRatio.width / sizeOld.width, fy = m_sizeScaleRatio.height / sizeOld.height;
    const BOOL bUnit = m_sizeScaleRatio.width == 1.0 && m_sizeScaleRatio.height == 1.0;
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) {
        CQelPBaseVisualObject* p = m_arObjects[i];
        if (bUnit && p->RestoreUnscaledRect()) continue;
        const BOOL bScaling = p->m_bIsScaling;
        p->m_bIsScaling = TRUE;
        const CQelPRect& r = p->m_rect;
        const double l = r.left * fx, t = r.top * fy;
        p->SetRect(CQelPRect(l, t, l + r.Width() * fx, t + r.Height() * fy), FALSE);
        p->m_bIsScaling = bScaling;
    }
}

void CQelPVisualContainer::ApplyScaleToObject(CQelPBaseVisualObject* p) {
    const CQelPSize prev = p->m_sizeScaleRatio;
    if (prev != m_sizeScaleRatio) {
        p->m_sizeScaleRatio = m_sizeScaleRatio;
        p->OnScaleRatioChanged(prev);
    }
    if (m_sizeScaleRatio.width == 1.0 && m_sizeScaleRatio.height == 1.0 && p->RestoreUnscaledRect()) return;
    if (p->m_rect.IsRectEmpty() || prev.width == 0.0 || prev.height == 0.0) return;
    const BOOL bScaling = p->m_bIsScaling;
    p->m_bIsScaling = TRUE;
    const CQelPRect& r = p->m_rect;
    p->SetRect(CQelPRect(r.left, r.top, r.left + r.Width() * m_sizeScaleRatio.width / prev.width,
                         r.top + r.Height() * m_sizeScaleRatio.height / prev.height),
               FALSE);
    p->m_bIsScaling = bScaling;
}

// --- mouse, keyboard, tooltips ------------------------------------------------

BOOL CQelPVisualContainer::OnMouseDown(int nButton, const CQelPPoint& pt) {
    m_ptMouseDown = pt;
    CQelPBaseVisualObject* p = GetObjectAtPoint(pt);
    if (p != NULL && p->OnMouseDown(nButton, pt)) return TRUE;
    if (!m_bIsHosted && (m_scrollVert.OnMouseDown(pt) || m_scrollHorz.OnMouseDown(pt))) return TRUE;
    if (!m_bIsEditMode) return FALSE;
    return OnEditMouseDown(nButton, pt, p);
}

BOOL CQelPVisualContainer::OnEditMouseDown(int nButton, const CQelPPoint& pt, CQelPBaseVisualObject* p) {
    if (nButton != 0) {
        if (nButton == 1 && p == NULL) {
            ClearSelection(TRUE);
            NotifySelChanged();
        }
        return FALSE;
    }
    m_nTrackMode = 0;
    BOOL bSelChanged = FALSE;
    if (p != NULL && !m_bAddNewObjectMode) {
        if ((m_dwEditOptions & QelP_EDITOPT_COPY_DRAG) == 0 || !p->IsSelected()) {
            const BOOL bWasSelected = p->IsSelected();
            Select(p, IsKeyDown(VK_CONTROL));
            p->Redraw();
            bSelChanged = bWasSelected != p->IsSelected();
        }
        m_nTrackMode = p->HitTest(pt);
    } else {
        const int nCount = GetSelectedCount();
        ClearSelection(TRUE);
        bSelChanged = nCount != GetSelectedCount();
        if ((m_dwEditOptions & QelP_EDITOPT_SINGLE_SEL) && !m_bAddNewObjectMode) {
            Redraw();
            NotifySelChanged();
            return FALSE;
        }
    }
    m_ptDragStart = pt;
    m_ptDragCurrent = pt;
    if (m_bAddNewObjectMode) {
        m_pNewObject = CreateNewObject(pt);
        if (m_pNewObject != NULL) m_pNewObject->SetRect(CQelPRect(pt.x, pt.y, pt.x + 1, pt.y + 1), FALSE);
    }
    Redraw();
    if (bSelChanged) NotifySelChanged();
    return TRUE;
}

BOOL CQelPVisualContainer::IsWithinDragThreshold(const CQelPPoint& pt) const {
    return std::fabs(pt.x - m_ptMouseDown.x) <= m_sizeDragThreshold.width &&
           std::fabs(pt.y - m_ptMouseDown.y) <= m_sizeDragThreshold.height;
}

void CQelPVisualContainer::OnEditMouseMove(const CQelPPoint& pt) {
    if (m_ptDragStart == m_ptMouseDown && IsWithinDragThreshold(pt)) return;
    if (m_nTrackMode != 0) {
        MoveTrackedObjects(pt);
        if (m_bScrollBars) {
            if (!m_scrollVert.GetRect().IsRectEmpty()) {
                if (pt.y > m_rect.bottom)
                    m_scrollVert.Step(TRUE);
                else if (pt.y < m_rect.top)
                    m_scrollVert.Step(FALSE);
            }
            if (!m_scrollHorz.GetRect().IsRectEmpty()) {
                if (pt.x > m_rect.right)
                    m_scrollHorz.Step(TRUE);
                else if (pt.x < m_rect.left)
                    m_scrollHorz.Step(FALSE);
            }
        }
        m_ptDragStart = pt;
    } else if (m_pNewObject != NULL) {
        CQelPRect r(m_ptDragStart.x, m_ptDragStart.y, m_ptDragCurrent.x, m_ptDragCurrent.y);
        if ((m_pNewObject->GetEditFlags() & QelP_EDIT_NO_NORMALIZE) == 0) r = CQelPBaseVisualObject::Normalized(r);
        m_pNewObject->SetRect(r, FALSE);
    }
    m_ptDragCurrent = pt;
    if (m_nTrackMode == 0) ::SetCursor(::LoadCursor(NULL, IDC_CROSS));
    Redraw();
}

void CQelPVisualContainer::MoveTrackedObjects(const CQelPPoint& pt) {
    if (m_nTrackMode == 0 || m_ptDragStart == kNoPoint) return;
    double dx = pt.x - m_ptDragStart.x, dy = pt.y - m_ptDragStart.y;
    for (POSITION pos = m_lstSelected.GetHeadPosition(); pos != NULL;) {
        CQelPBaseVisualObject* p = m_lstSelected.GetNext(pos);
        const BOOL bAspect = (p->GetEditFlags() & QelP_EDIT_KEEP_ASPECT) != 0;
        if (bAspect) {
            if (m_nTrackMode == QelP_HT_SIZE_TOPLEFT || m_nTrackMode == QelP_HT_SIZE_BOTTOMRIGHT) {
                if (std::fabs(dx) > std::fabs(dy))
                    dy = dx;
                else
                    dx = dy;
            } else if (m_nTrackMode == QelP_HT_SIZE_TOPRIGHT || m_nTrackMode == QelP_HT_SIZE_BOTTOMLEFT) {
                if (std::fabs(dy) > std::fabs(dx))
                    dy = -dx;
                else
                    dx = -dy;
            }
        }
        CQelPRect r = p->m_rectTrack;
        switch (m_nTrackMode) {
        case QelP_HT_MOVE: r = QelShiftedRect(r, dx, dy); break;
        case QelP_HT_SIZE_LEFT:
            r.left += dx;
            if (bAspect) r.bottom -= dx;
            break;
        case QelP_HT_SIZE_RIGHT:
            r.right += dx;
            if (bAspect) r.bottom += dx;
            break;
        case QelP_HT_SIZE_TOP:
            r.top += dy;
            if (bAspect) r.right -= dy;
            break;
        case QelP_HT_SIZE_BOTTOM:
            r.bottom += dy;
            if (bAspect) r.right += dy;
            break;
        case QelP_HT_SIZE_TOPLEFT:
            r.left += dx;
            r.top += dy;
            break;
        case QelP_HT_SIZE_TOPRIGHT:
            r.right += dx;
            r.top += dy;
            break;
        case QelP_HT_SIZE_BOTTOMLEFT:
            r.left += dx;
            r.bottom += dy;
            break;
        case QelP_HT_SIZE_BOTTOMRIGHT:
            r.right += dx;
            r.bottom += dy;
            break;
        default: break;
        }
        p->SetTrackRect(r);
    }
}

void CQelPVisualContainer::OnEditMouseUp(const CQelPPoint& pt) {
    BOOL bSelChanged = FALSE;
    if (m_nTrackMode != 0) {
        if (!IsWithinDragThreshold(pt) || m_ptDragStart != m_ptMouseDown) {
            const BOOL bAny = !m_lstSelected.IsEmpty();
            if (bAny) NotifyObjectMove(FALSE, FALSE);
            BOOL bChanged = FALSE;
            const BOOL bCopy = (m_dwEditOptions & QelP_EDITOPT_COPY_DRAG) && s_pfnGetAsyncKeyState(VK_CONTROL) != 0;
            // Copies join the object list; the selection is walked as it was.
            CList<CQelPBaseVisualObject*, CQelPBaseVisualObject*> lstSelected;
            lstSelected.AddTail(&m_lstSelected);
            for (POSITION pos = lstSelected.GetHeadPosition(); pos != NULL;) {
                CQelPBaseVisualObject* p = lstSelected.GetNext(pos);
                if (p->m_rectTrack.IsRectEmpty()) continue;
                CQelPRect r = p->m_rectTrack;
                if ((p->GetEditFlags() & QelP_EDIT_NO_NORMALIZE) == 0) r = CQelPBaseVisualObject::Normalized(r);
                const BOOL bSnapped = p->CanSnapToGrid() && SnapToGrid(r);
                if (r != p->m_rect) {
                    // An object is never dropped wholly above or left of the container.
                    const double dblTop = m_rect.top * m_sizeScaleRatio.height;
                    const double dblLeft = m_rect.left * m_sizeScaleRatio.width;
                    if (r.bottom <= dblTop) r = QelShiftedRect(r, 0, dblTop + 2 - r.bottom);
                    if (r.right <= dblLeft) r = QelShiftedRect(r, dblLeft + 2 - r.right, 0);
                    if (bCopy) {
                        if (CopyObject(p, r) && bSnapped) p->SetTrackRect(r);
                    } else {
                        const CQelPRect rectOld = p->m_rect;
                        p->SetRect(r, FALSE);
                        if (p->m_rect != rectOld) bChanged = TRUE;
                    }
                } else if (bSnapped && r != p->m_rectTrack) {
                    p->SetTrackRect(r);
                }
            }
            if (bAny) NotifyObjectMove(TRUE, bChanged);
        }
        if (m_bIsHosted && m_pWndOwner != NULL && m_pWndOwner->GetSafeHwnd() != NULL)
            ::SetWindowPos(m_pWndOwner->GetSafeHwnd(), NULL, 0, 0, 0, 0,
                           SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        AdjustLayout(TRUE);
    } else {
        const CQelPRect rectBand(m_ptDragStart.x + m_ptScrollOffset.x, m_ptDragStart.y + m_ptScrollOffset.y,
                                 m_ptDragCurrent.x + m_ptScrollOffset.x, m_ptDragCurrent.y + m_ptScrollOffset.y);
        if (m_pNewObject != NULL) {
            CQelPBaseVisualObject* pNew = m_pNewObject;
            m_pNewObject = NULL;
            CQelPRect r = rectBand;
            if ((pNew->GetEditFlags() & QelP_EDIT_NO_NORMALIZE) == 0) r = CQelPBaseVisualObject::Normalized(r);
            if (CanAddNewObject(pNew, r)) {
                pNew->SetRect(r, FALSE);
                Add(pNew, TRUE);
                Select(pNew, FALSE);
                bSelChanged = TRUE;
            } else {
                delete pNew;
            }
            m_bAddNewObjectMode = FALSE;
        } else {
            const CQelPRect band = CQelPBaseVisualObject::Normalized(rectBand);
            for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) {
                CQelPBaseVisualObject* p = m_arObjects[i];
                const CQelPRect r = CQelPBaseVisualObject::Normalized(p->m_rect);
                if (std::min(r.right, band.right) - std::max(r.left, band.left) > 0.0 &&
                    std::min(r.bottom, band.bottom) - std::max(r.top, band.top) > 0.0) {
                    Select(p, TRUE);
                    bSelChanged = TRUE;
                }
            }
        }
    }
    m_ptDragStart = kNoPoint;
    m_ptDragCurrent = kNoPoint;
    m_ptMouseDown = kNoPoint;
    Redraw();
    if (bSelChanged) NotifySelChanged();
}

// Grid value: b is the grid line at or below trunc(v) (toward zero for
// negative values); ties go to b.
static double SnapValue(double v, int nStep) {
    if (nStep <= 0) return (double)(int)v;
    const int iv = (int)v;
    const int b = iv - iv % nStep;
    return (v - b > b + nStep - v) ? b + nStep : b;
}

BOOL CQelPVisualContainer::SnapToGrid(CQelPRect& rect) const {
    if ((m_dwEditOptions & (QelP_EDITOPT_SHOW_GRID | QelP_EDITOPT_SNAP)) !=
        (QelP_EDITOPT_SHOW_GRID | QelP_EDITOPT_SNAP))
        return FALSE;
    const int sx = (int)m_sizeGrid.width, sy = (int)m_sizeGrid.height;
    const double w = rect.right - rect.left, h = rect.bottom - rect.top;
    double l = (int)rect.left, r = (int)rect.right, t = (int)rect.top, b = (int)rect.bottom;
    switch (m_nTrackMode) {
    case QelP_HT_SIZE_TOP:
    case QelP_HT_SIZE_BOTTOM: break;
    case QelP_HT_SIZE_LEFT:
    case QelP_HT_SIZE_TOPLEFT:
    case QelP_HT_SIZE_BOTTOMLEFT: l = SnapValue(rect.left, sx); break;
    case QelP_HT_SIZE_RIGHT:
    case QelP_HT_SIZE_TOPRIGHT:
    case QelP_HT_SIZE_BOTTOMRIGHT: r = SnapValue(rect.right, sx); break;
    default:
        l = SnapValue(rect.left, sx);
        r = l + (int)w;
        break;
    }
    switch (m_nTrackMode) {
    case QelP_HT_SIZE_LEFT:
    case QelP_HT_SIZE_RIGHT: break;
    case QelP_HT_SIZE_TOP:
    case QelP_HT_SIZE_TOPLEFT:
    case QelP_HT_SIZE_TOPRIGHT: t = SnapValue(rect.top, sy); break;
    case QelP_HT_SIZE_BOTTOM:
    case QelP_HT_SIZE_BOTTOMLEFT:
    case QelP_HT_SIZE_BOTTOMRIGHT: b = SnapValue(rect.bottom, sy); break;
    default:
        t = SnapValue(rect.top, sy);
        b = t + (int)h;
        break;
    }
    const CQelPRect rectNew(l, t, r, b);
    if (rectNew == rect) return FALSE;
    rect = rectNew;
    return TRUE;
}

BOOL CQelPVisualContainer::CopyObject(CQelPBaseVisualObject* pSource, const CQelPRect& rect) {
    if (pSource == NULL) return FALSE;
    CQelPBaseVisualObject* pCopy = pSource->CreateCopy();
    if (pCopy == NULL) {
        CRuntimeClass* pClass = pSource->GetRuntimeClass();
        CObject* pObject = pClass != NULL && pClass->IsDerivedFrom(RUNTIME_CLASS(CQelPBaseVisualObject))
                               ? pClass->CreateObject()
                               : NULL;
        pCopy = DYNAMIC_DOWNCAST(CQelPBaseVisualObject, pObject);
        if (pCopy == NULL) {
            delete pObject;
            return FALSE;
        }
        pCopy->CopyFrom(*pSource);
    }
    pCopy->SetRect(rect, FALSE);
    Add(pCopy, TRUE);
    return TRUE;
}

void CQelPVisualContainer::DrawSelectionBand(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    pGM->FillRectangle(rect, m_brBandFill);
    pGM->DrawRectangle(rect, m_brBandOutline, 1.0);
}

void CQelPVisualContainer::NotifySelChanged() {
    if (g_QelGlobalData.bAccessibilitySupport && !m_lstSelected.IsEmpty() && m_pWndOwner != NULL &&
        m_pWndOwner->GetSafeHwnd() != NULL) {
        const int nIndex = IndexOf(m_lstSelected.GetHead());
        g_QelGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, m_pWndOwner->GetSafeHwnd(), OBJID_CLIENT, nIndex + 1);
    }
    SendNotify(QelM_CONTAINER_SELCHANGED, 0);
}

void CQelPVisualContainer::NotifyObjectMove(BOOL bAfter, BOOL bChanged) {
    if (bAfter)
        SendNotify(QelM_CONTAINER_OBJECT_MOVED, (WPARAM)bChanged);
    else
        SendNotify(QelM_CONTAINER_BEFORE_OBJECT_MOVE, 0);
}

BOOL CQelPVisualContainer::OnMouseUp(int nButton, const CQelPPoint& pt) {
    m_scrollVert.OnCancelMode();
    m_scrollHorz.OnCancelMode();
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) {
        if (m_arObjects[i]->IsCaptured()) {
            m_arObjects[i]->OnMouseUp(nButton, pt);
            return TRUE;
        }
    }
    CQelPBaseVisualObject* p = GetObjectAtPoint(pt);
    if (p != NULL) p->OnMouseUp(nButton, pt);
    if (m_ptDragStart == kNoPoint) {
        m_ptMouseDown = kNoPoint;
        return p != NULL;
    }
    OnEditMouseUp(pt);
    return TRUE;
}

BOOL CQelPVisualContainer::OnMouseMove(const CQelPPoint& pt) {
    if (m_scrollHorz.OnMouseMove(pt) || m_scrollVert.OnMouseMove(pt)) return TRUE;
    if (m_bAddNewObjectMode && m_ptDragStart == kNoPoint) {
        ::SetCursor(::LoadCursor(NULL, IDC_CROSS));
        return TRUE;
    }
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) {
        if (m_arObjects[i]->IsCaptured()) {
            m_arObjects[i]->OnMouseMove(pt);
            return TRUE;
        }
    }
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) {
        CQelPBaseVisualObject* p = m_arObjects[i];
        if (p->m_bIsHot && !CQelPBaseVisualObject::Normalized(p->m_rect).PtInRect(pt)) {
            p->m_bIsHot = FALSE;
            p->OnMouseLeave();
        }
    }
    CQelPBaseVisualObject* p = GetObjectAtPoint(pt);
    if (p != NULL) {
        p->OnMouseMove(pt);
        p->m_bIsHot = TRUE;
    }
    if (m_ptDragStart == kNoPoint) return p != NULL;
    OnEditMouseMove(pt);
    return TRUE;
}

void CQelPVisualContainer::OnMouseLeave() {
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) {
        if (m_arObjects[i]->m_bIsHot) {
            m_arObjects[i]->m_bIsHot = FALSE;
            m_arObjects[i]->OnMouseLeave();
        }
    }
}

BOOL CQelPVisualContainer::OnSetMouseCursor(const CQelPPoint& pt) {
    if (m_bAddNewObjectMode) {
        ::SetCursor(::LoadCursor(NULL, IDC_CROSS));
        return TRUE;
    }
    CQelPBaseVisualObject* p = GetObjectAtPoint(pt);
    return p != NULL ? p->OnSetMouseCursor(pt) : FALSE;
}

BOOL CQelPVisualContainer::OnMouseWheel(const CQelPPoint& pt, short zDelta) {
    if (m_bZoomByControlWheel && (::GetKeyState(VK_CONTROL) & 0x8000) != 0) {
        double dblZoom = MeanScale(m_sizeScaleRatio) + (zDelta >= 1 ? 0.1 : -0.1);
        dblZoom = std::min(std::max(dblZoom, m_dblMinScale), m_dblMaxScale);
        if (m_sizeScaleRatio.width == dblZoom && m_sizeScaleRatio.height == dblZoom) return TRUE;
        SetScale(CQelPSize(dblZoom, dblZoom));
        Redraw();
        SendNotify(QelM_CONTAINER_SCALE_CHANGED, 0);
        return TRUE;
    }
    if (m_bScrollBars) {
        const int nSteps = std::abs((int)zDelta) / 120;
        const BOOL bForward = zDelta < 0;
        const BOOL bShift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
        CQelPVisualScrollBar* pBar = NULL;
        if (!m_scrollVert.GetRect().IsRectEmpty() && (!bShift || m_scrollHorz.GetRect().IsRectEmpty()))
            pBar = &m_scrollVert;
        else if (!m_scrollHorz.GetRect().IsRectEmpty())
            pBar = &m_scrollHorz;
        if (pBar != NULL) {
            for (int i = 0; i < nSteps; i++) pBar->Step(bForward);
            return TRUE;
        }
    }
    CQelPBaseVisualObject* p = GetObjectAtPoint(pt);
    return p != NULL ? p->OnMouseWheel(pt, zDelta) : FALSE;
}

void CQelPVisualContainer::OnCancelMode() {
    m_scrollVert.OnCancelMode();
    m_scrollHorz.OnCancelMode();
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) m_arObjects[i]->OnCancelMode();
}

BOOL CQelPVisualContainer::OnGetToolTip(const CQelPPoint& pt, CString& strToolTip, CString& strDescr) {
    CQelPBaseVisualObject* p = GetObjectAtPoint(pt);
    return p != NULL ? p->OnGetToolTip(pt, strToolTip, strDescr) : FALSE;
}

COLORREF CQelPVisualContainer::GetColorAt(const CQelPPoint& pt, int nKind) {
    CQelPBaseVisualObject* p = GetObjectAtPoint(pt);
    return p != NULL ? p->GetColorAt(pt, nKind) : QelNoColor;
}

// --- gestures -----------------------------------------------------------------

BOOL CQelPVisualContainer::OnGestureZoom(const CQelPPoint& pt, double dblZoomFactor) {
    CQelPBaseVisualObject* p = GetObjectAtPoint(pt);
    return p != NULL ? p->OnGestureZoom(pt, dblZoomFactor) : FALSE;
}

BOOL CQelPVisualContainer::OnGestureRotate(const CQelPPoint& pt, double dblAngle) {
    CQelPBaseVisualObject* p = GetObjectAtPoint(pt);
    return p != NULL ? p->OnGestureRotate(pt, dblAngle) : FALSE;
}

BOOL CQelPVisualContainer::OnGestureTwoFingerTap(const CQelPPoint& pt) {
    CQelPBaseVisualObject* p = GetObjectAtPoint(pt);
    return p != NULL ? p->OnGestureTwoFingerTap(pt) : FALSE;
}

BOOL CQelPVisualContainer::OnGesturePressAndTap(const CQelPPoint& pt, long lDelta) {
    CQelPBaseVisualObject* p = GetObjectAtPoint(pt);
    return p != NULL ? p->OnGesturePressAndTap(pt, lDelta) : FALSE;
}

BOOL CQelPVisualContainer::OnGesturePan(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, CQelPSize& sizeOverPan) {
    CQelPBaseVisualObject* p = GetObjectAtPoint(ptFrom);
    if (p != NULL && p->OnGesturePan(ptFrom, ptTo, sizeOverPan)) return TRUE;
    const BOOL bVert = !m_scrollVert.GetRect().IsRectEmpty();
    if (!bVert && m_scrollHorz.GetRect().IsRectEmpty()) return FALSE;
    CQelPVisualScrollBar& bar = bVert ? m_scrollVert : m_scrollHorz;
    const double dblDelta = bVert ? ptTo.y - ptFrom.y : ptTo.x - ptFrom.x;
    const double dblOld = bar.GetPos();
    const double dblMax = std::max(0.0, bar.GetTotal() - bar.GetTrackLength());
    const double dblWanted = dblOld - dblDelta;
    const double dblNew = std::min(dblMax, std::max(0.0, dblWanted));
    // What the pan asked beyond either end: positive at the start, negative
    // at the end (the window shows it as panning feedback).
    const double dblOver = dblNew - dblWanted;
    if (dblOver != 0.0) {
        if (bVert)
            sizeOverPan.height = dblOver;
        else
            sizeOverPan.width = dblOver;
    }
    if (dblNew != dblOld) {
        bar.SetPos(dblNew);
        bar.RecalcThumb();
        OnScroll(&bar, dblNew - dblOld);
    }
    return TRUE;
}

BOOL CQelPVisualContainer::OnKeyboardDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (m_bIsEditMode) {
        if (m_nTrackMode != 0 && m_ptDragStart != kNoPoint) return FALSE;
        if ((m_dwEditOptions & QelP_EDITOPT_KEYBOARD) &&
            (nChar == VK_LEFT || nChar == VK_RIGHT || nChar == VK_UP || nChar == VK_DOWN)) {
            double dx = nChar == VK_LEFT ? -1 : nChar == VK_RIGHT ? 1 : 0;
            double dy = nChar == VK_UP ? -1 : nChar == VK_DOWN ? 1 : 0;
            const BOOL bShift = IsKeyDown(VK_SHIFT);
            const BOOL bAny = !m_lstSelected.IsEmpty();
            if (bAny) NotifyObjectMove(FALSE, FALSE);
            BOOL bChanged = FALSE;
            for (POSITION pos = m_lstSelected.GetHeadPosition(); pos != NULL;) {
                CQelPBaseVisualObject* p = m_lstSelected.GetNext(pos);
                const DWORD dwFlags = p->GetEditFlags();
                if (!p->IsVisible() || (dwFlags & QelP_EDIT_NO_KEYBOARD)) continue;
                CQelPRect r = p->m_rect;
                if (bShift) {
                    if (dwFlags & QelP_EDIT_NO_SIZE) continue;
                    double ddx = dx, ddy = dy;
                    if (dwFlags & QelP_EDIT_KEEP_ASPECT) {
                        if (ddx != 0)
                            ddy = ddx;
                        else
                            ddx = ddy;
                    }
                    r.right += ddx;
                    r.bottom += ddy;
                    if ((dwFlags & QelP_EDIT_NO_NORMALIZE) == 0) r = CQelPBaseVisualObject::Normalized(r);
                    CQelPSize sizeMin = p->GetMinSize();
                    if (sizeMin.width == 0.0 || sizeMin.height == 0.0) sizeMin = CQelPSize(1, 1);
                    if (sizeMin.width > std::fabs(r.Width()) || sizeMin.height > std::fabs(r.Height())) continue;
                } else {
                    if (dwFlags & QelP_EDIT_NO_MOVE) continue;
                    r = QelShiftedRect(r, dx, dy);
                }
                if (r != p->m_rect) {
                    p->SetTrackRect(r);
                    p->SetRect(r, FALSE);
                    bChanged = TRUE;
                }
            }
            if (bAny) NotifyObjectMove(TRUE, bChanged);
            if (bChanged) Redraw();
        }
        if (m_dwEditOptions & QelP_EDITOPT_KEEP_KEYS) return TRUE;
    }
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++)
        if (m_arObjects[i]->OnKeyboardDown(nChar, nRepCnt, nFlags)) return TRUE;
    return FALSE;
}

BOOL CQelPVisualContainer::OnKeyboardUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (m_bIsEditMode) {
        if (m_nTrackMode != 0 && m_ptDragStart != kNoPoint) return FALSE;
        if (m_dwEditOptions & QelP_EDITOPT_KEEP_KEYS) return TRUE;
    }
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++)
        if (m_arObjects[i]->OnKeyboardUp(nChar, nRepCnt, nFlags)) return TRUE;
    return FALSE;
}

// --- notifications ------------------------------------------------------------

CWnd* CQelPVisualContainer::GetNotifyTarget() const {
    if (m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL) return NULL;
    // The class library's owner (SetOwner) first, else the window's own
    // owner or parent.
    return m_pWndOwner->GetOwner();
}

void CQelPVisualContainer::SendNotify(UINT uiMsg, WPARAM wParam) {
    CWnd* pTarget = GetNotifyTarget();
    if (pTarget != NULL) ::SendMessage(pTarget->GetSafeHwnd(), uiMsg, wParam, (LPARAM)this);
}

// --- export -------------------------------------------------------------------

HBITMAP CQelPVisualContainer::ExportToBitmap(CQelPGraphicsManager* pGM, BOOL bWholeContent) {
    if (pGM == NULL) return NULL;
    double cx = m_rect.Width(), cy = m_rect.Height();
    if (bWholeContent) {
        cx = std::max(cx, m_sizeContent.width + 10);
        cy = std::max(cy, m_sizeContent.height + 10);
    }
    const CSize size((int)cx, (int)cy);
    if (size.cx <= 0 || size.cy <= 0) return NULL;
    void* pBits = NULL;
    // A negative height makes the section top-down: its first row is the
    // picture's top.
    HBITMAP hbmp = CQelPDrawManager::CreateBitmap32(CSize(size.cx, -size.cy), &pBits);
    if (hbmp == NULL) return NULL;

    m_bExporting = TRUE;
    const CQelPPoint ptOffsetSaved = m_ptScrollOffset;
    if (bWholeContent) {
        m_bDrawDecorations = FALSE;
        m_ptScrollOffset = CQelPPoint();
        for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) m_arObjects[i]->SetScrollOffset(m_ptScrollOffset);
    }
    CDC dc;
    dc.Attach(::CreateCompatibleDC(NULL));
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hbmp);
    pGM->BindDC(&dc, CRect(0, 0, size.cx, size.cy));
    pGM->BeginDraw();

    const CQelPRect rectSaved = m_rect;
    // The layout keeps the saved scroll position and bars untouched: the
    // export moves the rectangle directly and restores it the same way.
    const CQelPRect rectExport =
        bWholeContent ? CQelPRect(0, 0, cx, cy) : CQelPRect(0, 0, m_rect.Width(), m_rect.Height());
    SetRect(rectExport, TRUE, FALSE);
    SetDirty(TRUE);
    const BOOL bCacheSaved = m_bCacheImage;
    m_bCacheImage = FALSE;
    if (m_brFill.IsEmpty()) pGM->FillRectangle(m_rect, CQelPBrush(CQelPColor(1.0, 1.0, 1.0)));
    OnDraw(pGM, m_rect);
    // Hosted child windows are not drawn through the manager: their own
    // pictures go in at the objects' places.
    for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) {
        CQelPWndHostVisualObject* pHost = DYNAMIC_DOWNCAST(CQelPWndHostVisualObject, m_arObjects[i]);
        if (pHost == NULL) continue;
        HBITMAP hbmpWnd = CQelPWndHostVisualObject::CaptureWindowBitmap(pHost->GetLiveWnd());
        if (hbmpWnd == NULL) continue;
        {
            CQelPImage image(hbmpWnd, FALSE);
            pGM->DrawImage(image, CQelPPoint(pHost->GetRect().left, pHost->GetRect().top), CQelPSize(), 1.0);
        }
        ::DeleteObject(hbmpWnd);
    }
    pGM->EndDraw();
    ::SelectObject(dc.GetSafeHdc(), hOld);
    CQelPDrawManager::SetBitmapAlpha(hbmp, CRect(0, 0, size.cx, size.cy), 255);
    pGM->BindDC(NULL, TRUE);

    SetRect(rectSaved, TRUE, FALSE);
    m_bCacheImage = bCacheSaved;
    if (bWholeContent) {
        m_bDrawDecorations = TRUE;
        m_ptScrollOffset = ptOffsetSaved;
        for (INT_PTR i = 0; i < m_arObjects.GetSize(); i++) m_arObjects[i]->SetScrollOffset(m_ptScrollOffset);
    }
    SetDirty(TRUE);
    m_bExporting = FALSE;
    if (bWholeContent) Redraw();
    return hbmp;
}

// The bitmap as the one image of a strip, at its own size.
static void HoldAsSingleImage(CQelPToolBarImages& images, HBITMAP hbmp) {
    BITMAP bm = {};
    ::GetObject(hbmp, sizeof(bm), &bm);
    images.SetImageSize(CSize(bm.bmWidth, bm.bmHeight));
    images.AddImage(hbmp, TRUE);
    images.SetSingleImage();
}

BOOL CQelPVisualContainer::CopyBitmapToClipboard(HBITMAP hbmp) {
    if (hbmp == NULL) return FALSE;
    CQelPToolBarImages images;
    HoldAsSingleImage(images, hbmp);
    const BOOL bResult = images.CopyImageToClipboard(0);
    ::DeleteObject(hbmp);
    return bResult;
}

BOOL CQelPVisualContainer::CopyToClipboard(CQelPGraphicsManager* pGM, BOOL bWholeContent) {
    if (pGM == NULL) return FALSE;
    return CopyBitmapToClipboard(ExportToBitmap(pGM, bWholeContent));
}

BOOL CQelPVisualContainer::SaveBitmapToFile(HBITMAP hbmp, LPCTSTR lpszPath) {
    if (hbmp == NULL) return FALSE;
    CString strPath(lpszPath);
    CString strExt;
    const int nDot = strPath.ReverseFind(L'.');
    const int nSlash = std::max(strPath.ReverseFind(L'\\'), strPath.ReverseFind(L'/'));
    if (nDot > nSlash) strExt = strPath.Mid(nDot);
    strExt.MakeUpper();
    if (strExt == L".PNG") {
        CQelPPngImage png;
        png.Attach(hbmp);
        return png.SaveToFile(lpszPath);
    }
    CQelPToolBarImages images;
    HoldAsSingleImage(images, hbmp);
    const BOOL bResult = images.SaveToFile(lpszPath);
    ::DeleteObject(hbmp);
    return bResult;
}

BOOL CQelPVisualContainer::ExportToFile(LPCTSTR lpszPath, CQelPGraphicsManager* pGM, BOOL bWholeContent) {
    if (pGM == NULL) return FALSE;
    return SaveBitmapToFile(ExportToBitmap(pGM, bWholeContent), lpszPath);
}

// A layered visual control paints itself into its layered surface; any other
// owner is repainted by the caller.
BOOL CQelPVisualContainer::RedrawLayeredOwner(CWnd* pWndOwner) {
    if (pWndOwner == NULL || pWndOwner->GetSafeHwnd() == NULL) return FALSE;
    if ((pWndOwner->GetExStyle() & WS_EX_LAYERED) == 0) return FALSE;
    CQelPBaseVisualCtrl* pCtrl = DYNAMIC_DOWNCAST(CQelPBaseVisualCtrl, pWndOwner);
    if (pCtrl == NULL) return FALSE;
    pCtrl->RedrawLayered();
    return TRUE;
}
