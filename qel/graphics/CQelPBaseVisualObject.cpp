#include <windows.h>

#include <algorithm>
#include <oleacc.h>

#include "CQelPBaseVisualObject.h"
#include "CQelPGestureManager.h"
#include "CQelPVisualContainer.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CQelPVisualDataObject, CObject)
IMPLEMENT_DYNAMIC(CQelPBaseVisualObject, CQelPBaseAccessibleObject)

// ---------------------------------------------------------------------------
// CQelPVisualDataObject

CQelPVisualDataObject::CQelPVisualDataObject(double dblValue)
    : m_dblValue(dblValue), m_pParentVisual(NULL), m_dblAnimatedValue(dblValue) {}

CQelPVisualDataObject::~CQelPVisualDataObject() {}

CQelPVisualDataObject* CQelPVisualDataObject::CreateCopy() const {
    CQelPVisualDataObject* p = new CQelPVisualDataObject;
    p->CopyFrom(*this);
    return p;
}

void CQelPVisualDataObject::CopyFrom(const CQelPVisualDataObject& src) {
    m_dblValue = src.m_dblValue;
    m_pParentVisual = src.m_pParentVisual;
}

void CQelPVisualDataObject::OnAnimationValueChanged(double, double dblNewValue) {
    if (m_pParentVisual == NULL) return;
    m_dblAnimatedValue = dblNewValue;
    m_pParentVisual->OnAnimationValueChanged(this);
    m_pParentVisual->Redraw();
}

void CQelPVisualDataObject::OnAnimationFinished() {
    if (m_pParentVisual == NULL) return;
    m_pParentVisual->OnAnimationFinished(this);
    m_pParentVisual->Redraw();
}

// ---------------------------------------------------------------------------
// CQelPBaseVisualObject

const UINT CQelPBaseVisualObject::s_arHandleOrder[8] = {
    QelP_HT_SIZE_BOTTOMRIGHT, QelP_HT_SIZE_TOPRIGHT, QelP_HT_SIZE_RIGHT,  QelP_HT_SIZE_BOTTOMLEFT,
    QelP_HT_SIZE_TOPLEFT,     QelP_HT_SIZE_LEFT,     QelP_HT_SIZE_BOTTOM, QelP_HT_SIZE_TOP};

CQelPBaseVisualObject::CQelPBaseVisualObject(CQelPVisualContainer* pContainer)
    : m_nID(0),
      m_lUserData(0),
      m_bIsVisible(TRUE),
      m_rectUnscaled(-1, -1, 0, 0),
      m_bIsScaling(FALSE),
      m_pWndOwner(NULL),
      m_bIsInteractive(FALSE),
      m_nDisplayOption(1),
      m_pContainer(NULL),
      m_bIsAutoDestroy(TRUE),
      m_bIsDirty(TRUE),
      m_bAutoRedraw(TRUE),
      m_nDrawOption(0),
      m_bIsSelected(FALSE),
      m_bIsHot(FALSE),
      m_dwEditFlags(0),
      m_sizeScaleRatio(1.0, 1.0),
      m_nAutoRepeatID(0),
      m_mapHandles(10) {
    m_mapHandles.InitHashTable(17);
    if (pContainer != NULL) pContainer->Add(this, TRUE);
}

CQelPBaseVisualObject::~CQelPBaseVisualObject() {
    RemoveAllData();
    m_mapHandles.RemoveAll();
}

static BOOL IsSelf(const VARIANT& v) { return v.vt == VT_I4 && v.lVal == CHILDID_SELF; }

HRESULT CQelPBaseVisualObject::get_accParent(IDispatch** ppdispParent) {
    if (ppdispParent == NULL) return E_INVALIDARG;
    *ppdispParent = NULL;
    if (m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL) return S_FALSE;
    HWND hwndParent = ::GetParent(m_pWndOwner->GetSafeHwnd());
    if (hwndParent == NULL) return S_FALSE;
    return AccessibleObjectFromWindow(hwndParent, (DWORD)OBJID_CLIENT, QEL_IID_IAccessible, (void**)ppdispParent);
}

HRESULT CQelPBaseVisualObject::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName == NULL) return E_INVALIDARG;
    if (!IsSelf(varChild)) return S_FALSE;
    *pszName = m_strName.AllocSysString();
    return S_OK;
}

// The first value formatted with "%f"; an object without data objects, or
// whose first value is 0, reports no value.
HRESULT CQelPBaseVisualObject::get_accValue(VARIANT varChild, BSTR* pszValue) {
    if (pszValue == NULL) return E_INVALIDARG;
    if (!IsSelf(varChild) || m_arData.GetSize() == 0 || GetValue(0) == 0.0) return S_FALSE;
    CString str;
    str.Format(L"%f", GetValue(0));
    *pszValue = str.AllocSysString();
    return S_OK;
}

HRESULT CQelPBaseVisualObject::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (pvarRole == NULL) return E_INVALIDARG;
    if (!IsSelf(varChild)) return S_FALSE;
    pvarRole->vt = VT_I4;
    pvarRole->lVal = m_bIsInteractive ? ROLE_SYSTEM_PUSHBUTTON : ROLE_SYSTEM_PANE;
    return S_OK;
}

HRESULT CQelPBaseVisualObject::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (pvarState == NULL) return E_INVALIDARG;
    if (!IsSelf(varChild)) return S_FALSE;
    long state = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    if (!m_bIsInteractive) state |= STATE_SYSTEM_READONLY;
    if (m_bIsSelected) state |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED;
    pvarState->vt = VT_I4;
    pvarState->lVal = state;
    return S_OK;
}

HRESULT CQelPBaseVisualObject::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
    if (pszDefaultAction == NULL) return E_INVALIDARG;
    if (!IsSelf(varChild) || !m_bIsInteractive) return S_FALSE;
    *pszDefaultAction = ::SysAllocString(L"Open");
    return S_OK;
}

HRESULT CQelPBaseVisualObject::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                           VARIANT varChild) {
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL) return E_INVALIDARG;
    if (!IsSelf(varChild) || m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL) return S_FALSE;
    CRect rect = (CRect)m_rect;
    ::ClientToScreen(m_pWndOwner->GetSafeHwnd(), (POINT*)&rect.left);
    ::ClientToScreen(m_pWndOwner->GetSafeHwnd(), (POINT*)&rect.right);
    *pxLeft = rect.left;
    *pyTop = rect.top;
    *pcxWidth = rect.Width();
    *pcyHeight = rect.Height();
    return S_OK;
}

HRESULT CQelPBaseVisualObject::accHitTest(long, long, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    pvarChild->vt = VT_I4;
    pvarChild->lVal = CHILDID_SELF;
    return S_OK;
}

CWnd* CQelPBaseVisualObject::SetOwner(CWnd* pWndOwner, BOOL bRedraw) {
    CWnd* pOld = m_pWndOwner;
    SetDirty(TRUE, FALSE);
    if (pWndOwner != m_pWndOwner) {
        m_pWndOwner = pWndOwner;
        if (bRedraw && pWndOwner != NULL && pWndOwner->GetSafeHwnd() != NULL) Redraw();
    }
    return pOld;
}

void CQelPBaseVisualObject::SetRect(const CQelPRect& rect, BOOL bRedraw) {
    CQelPRect rectOld;
    if (rect != m_rect) {
        rectOld = m_rect;
        m_rect = rect;
        if (!m_bIsScaling && (m_sizeScaleRatio.width != 1.0 || m_sizeScaleRatio.height != 1.0))
            m_rectUnscaled = CQelPRect(-1, -1, 0, 0);
        OnRectChanged(rectOld);
        SetDirty(TRUE, FALSE);
    }
    if (m_bIsSelected) SetSelected(TRUE);
    if (bRedraw) {
        if (!rectOld.IsRectEmpty()) RedrawRect(rectOld);
        Redraw();
    }
}

BOOL CQelPBaseVisualObject::SetValue(double dblValue, int nIndex, UINT uiAnimationTime, BOOL bRedraw) {
    if (nIndex < 0 || nIndex >= m_arData.GetSize()) return FALSE;
    CQelPVisualDataObject* pData = m_arData[nIndex];
    double dblRange = GetValueRange(nIndex);
    SetDirty(TRUE, FALSE);
    if (uiAnimationTime != 0 && dblRange != 0.0) {
        double dblOld = pData->GetValue();
        pData->SetValue(dblValue);
        if (pData->StartAnimation(dblOld, dblValue, (double)uiAnimationTime * 0.0001 * dblRange, QelAnimationCubic))
            return TRUE;
    }
    pData->SetValue(dblValue);
    if (bRedraw) Redraw();
    return TRUE;
}

void CQelPBaseVisualObject::SetDirty(BOOL bSet, BOOL bRedraw) {
    m_bIsDirty = bSet;
    if (bSet && bRedraw) Redraw();
}

void CQelPBaseVisualObject::SetSelected(BOOL bSet) {
    if (!IsEditMode()) return;
    if (bSet) {
        SetTrackRect(m_rect);
        m_bIsSelected = TRUE;
    } else {
        m_rectTrack.SetRectEmpty();
        m_bIsSelected = FALSE;
        m_mapHandles.RemoveAll();
    }
}

void CQelPBaseVisualObject::Redraw() {
    if (!m_bAutoRedraw || m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL) return;
    if (CQelPVisualContainer::RedrawLayeredOwner(m_pWndOwner)) return;
    CRect rect((int)(m_rect.left - m_ptScrollOffset.x), (int)(m_rect.top - m_ptScrollOffset.y),
               (int)(m_rect.right - m_ptScrollOffset.x), (int)(m_rect.bottom - m_ptScrollOffset.y));
    ::RedrawWindow(m_pWndOwner->GetSafeHwnd(), &rect, NULL,
                   RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
}

void CQelPBaseVisualObject::RedrawRect(const CQelPRect& rectRedraw) {
    if (rectRedraw.IsRectEmpty() || m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL) return;
    if (CQelPVisualContainer::RedrawLayeredOwner(m_pWndOwner)) return;
    CRect rect = (CRect)rectRedraw;
    ::RedrawWindow(m_pWndOwner->GetSafeHwnd(), &rect, NULL,
                   RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
}

void CQelPBaseVisualObject::PostRedraw(WPARAM wParam) {
    if (m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL || m_rect.IsRectEmpty()) return;
    ::PostMessage(m_pWndOwner->GetSafeHwnd(), QelM_POSTREDRAW, wParam, 0);
}

void CQelPBaseVisualObject::InvalidateObject() { InvalidateRect(m_rect); }

void CQelPBaseVisualObject::InvalidateRect(const CQelPRect& rectInvalid) {
    if (rectInvalid.IsRectEmpty() || m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL) return;
    CRect rect = (CRect)rectInvalid;
    ::InvalidateRect(m_pWndOwner->GetSafeHwnd(), &rect, TRUE);
}

void CQelPBaseVisualObject::UpdateOwnerWindow() {
    if (m_pWndOwner != NULL && m_pWndOwner->GetSafeHwnd() != NULL) ::UpdateWindow(m_pWndOwner->GetSafeHwnd());
}

void CQelPBaseVisualObject::CopyFrom(const CQelPBaseVisualObject& src) {
    m_bIsDirty = TRUE;
    m_bIsSelected = FALSE;
    m_bIsHot = FALSE;
    m_nID = src.m_nID;
    m_lUserData = src.m_lUserData;
    m_bIsInteractive = src.m_bIsInteractive;
    m_bIsVisible = src.m_bIsVisible;
    m_rect = src.m_rect;
    m_bIsAutoDestroy = src.m_bIsAutoDestroy;
    m_nDrawOption = src.m_nDrawOption;
    m_dwEditFlags = src.m_dwEditFlags;
    m_sizeScaleRatio = src.m_sizeScaleRatio;
    m_rectUnscaled = src.m_rectUnscaled;
    m_bIsScaling = FALSE;
    RemoveAllData();
    for (INT_PTR i = 0; i < src.m_arData.GetSize(); i++) AddData(src.m_arData[i]->CreateCopy());
}

BOOL CQelPBaseVisualObject::OnSetMouseCursor(const CQelPPoint& pt) {
    LPCWSTR cursor = NULL;
    switch (HitTest(pt)) {
    case QelP_HT_MOVE: cursor = IDC_SIZEALL; break;
    case QelP_HT_SIZE_LEFT:
    case QelP_HT_SIZE_RIGHT: cursor = IDC_SIZEWE; break;
    case QelP_HT_SIZE_TOP:
    case QelP_HT_SIZE_BOTTOM: cursor = IDC_SIZENS; break;
    case QelP_HT_SIZE_TOPLEFT:
    case QelP_HT_SIZE_BOTTOMRIGHT: cursor = IDC_SIZENWSE; break;
    case QelP_HT_SIZE_TOPRIGHT:
    case QelP_HT_SIZE_BOTTOMLEFT: cursor = IDC_SIZENESW; break;
    default: return FALSE;
    }
    ::SetCursor(::LoadCursor(NULL, cursor));
    return TRUE;
}

CQelPRect CQelPBaseVisualObject::Normalized(const CQelPRect& r) {
    return CQelPRect(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                     std::max(r.top, r.bottom));
}

static BOOL PtInclusive(const CQelPRect& r, const CQelPPoint& pt) {
    return pt.x >= r.left && pt.x <= r.right && pt.y >= r.top && pt.y <= r.bottom;
}

int CQelPBaseVisualObject::HitTest(const CQelPPoint& pt) {
    if (m_bIsSelected) {
        for (UINT code : s_arHandleOrder) {
            CQelPRect r;
            if (!m_mapHandles.Lookup(code, r)) continue;
            r = CQelPRect(r.left - m_ptScrollOffset.x, r.top - m_ptScrollOffset.y, r.right - m_ptScrollOffset.x,
                          r.bottom - m_ptScrollOffset.y);
            if (PtInclusive(r, pt)) return (int)code;
        }
    }
    CQelPRect r = Normalized(m_rect);
    r = CQelPRect(r.left - m_ptScrollOffset.x, r.top - m_ptScrollOffset.y, r.right - m_ptScrollOffset.x,
                  r.bottom - m_ptScrollOffset.y);
    if (!PtInclusive(r, pt)) return QelP_HT_NONE;
    if (!IsEditMode() || (m_dwEditFlags & QelP_EDIT_NO_MOVE) != 0) return QelP_HT_CLIENT;
    return QelP_HT_MOVE;
}

void CQelPBaseVisualObject::SetTrackRect(const CQelPRect& rect) {
    CQelPSize sizeMin = GetMinSize();
    m_mapHandles.RemoveAll();
    if (sizeMin.width != 0.0 && sizeMin.height != 0.0 &&
        (sizeMin.width > rect.right - rect.left || sizeMin.height > rect.bottom - rect.top))
        return;
    m_rectTrack = rect;
    if (m_dwEditFlags & QelP_EDIT_NO_SIZE) return;
    const BOOL l = (m_dwEditFlags & QelP_EDIT_NO_SIZE_LEFT) != 0, r = (m_dwEditFlags & QelP_EDIT_NO_SIZE_RIGHT) != 0;
    const BOOL t = (m_dwEditFlags & QelP_EDIT_NO_SIZE_TOP) != 0, b = (m_dwEditFlags & QelP_EDIT_NO_SIZE_BOTTOM) != 0;
    const double xm = (rect.left + rect.right) / 2.0, ym = (rect.top + rect.bottom) / 2.0;
    if (!l && !t) m_mapHandles.SetAt(QelP_HT_SIZE_TOPLEFT, GetSizingHandleRect(rect.left, rect.top));
    if (!r && !b) m_mapHandles.SetAt(QelP_HT_SIZE_BOTTOMRIGHT, GetSizingHandleRect(rect.right, rect.bottom));
    if (!r && !t) m_mapHandles.SetAt(QelP_HT_SIZE_TOPRIGHT, GetSizingHandleRect(rect.right, rect.top));
    if (!l && !b) m_mapHandles.SetAt(QelP_HT_SIZE_BOTTOMLEFT, GetSizingHandleRect(rect.left, rect.bottom));
    if (!l) m_mapHandles.SetAt(QelP_HT_SIZE_LEFT, GetSizingHandleRect(rect.left, ym));
    if (!r) m_mapHandles.SetAt(QelP_HT_SIZE_RIGHT, GetSizingHandleRect(rect.right, ym));
    if (!t) m_mapHandles.SetAt(QelP_HT_SIZE_TOP, GetSizingHandleRect(xm, rect.top));
    if (!b) m_mapHandles.SetAt(QelP_HT_SIZE_BOTTOM, GetSizingHandleRect(xm, rect.bottom));
}

void CQelPBaseVisualObject::DrawTracker(CQelPGraphicsManager* pGM, const CQelPBrush& brOutline,
                                        const CQelPBrush& brFill) {
    if (pGM == NULL || m_rectTrack.IsRectEmpty()) return;
    const double dx = m_ptScrollOffset.x, dy = m_ptScrollOffset.y;
    CQelPRect rt(m_rectTrack.left - dx, m_rectTrack.top - dy, m_rectTrack.right - dx, m_rectTrack.bottom - dy);
    pGM->DrawRectangle(rt, brOutline, 1.0);
    for (UINT code : s_arHandleOrder) {
        CQelPRect r;
        if (!m_mapHandles.Lookup(code, r)) continue;
        r = CQelPRect(r.left - dx, r.top - dy, r.right - dx, r.bottom - dy);
        if (code == QelP_HT_SIZE_TOPLEFT || code == QelP_HT_SIZE_TOPRIGHT || code == QelP_HT_SIZE_BOTTOMLEFT ||
            code == QelP_HT_SIZE_BOTTOMRIGHT) {
            CQelPEllipse e(r);
            pGM->FillEllipse(e, brFill);
            pGM->DrawEllipse(e, brOutline, 1.0);
        } else {
            pGM->FillRectangle(r, brFill);
            pGM->DrawRectangle(r, brOutline, 1.0);
        }
    }
}

int CQelPBaseVisualObject::AddData(CQelPVisualDataObject* pData) {
    if (pData == NULL) return -1;
    pData->SetParentVisual(this);
    return (int)m_arData.Add(pData);
}

void CQelPBaseVisualObject::RemoveAllData() {
    for (INT_PTR i = 0; i < m_arData.GetSize(); i++) delete m_arData[i];
    m_arData.RemoveAll();
}

double CQelPBaseVisualObject::GetValue(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_arData.GetSize()) return 0.0;
    return m_arData[nIndex]->GetValue();
}

CQelPVisualDataObject* CQelPBaseVisualObject::GetData(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_arData.GetSize()) return NULL;
    return m_arData[nIndex];
}

BOOL CQelPBaseVisualObject::RestoreUnscaledRect() {
    if (IsUnscaledSentinel(m_rectUnscaled)) return FALSE;
    SetRect(m_rectUnscaled, FALSE);
    return TRUE;
}

double CQelPBaseVisualObject::GetScaleRatioMid() const {
    if (m_sizeScaleRatio.width == m_sizeScaleRatio.height) return m_sizeScaleRatio.width;
    return (m_sizeScaleRatio.width + m_sizeScaleRatio.height) / 2.0;
}

BOOL CQelPBaseVisualObject::IsEditMode() const { return m_pContainer != NULL && m_pContainer->IsEditMode(); }

void CQelPBaseVisualObject::ApplyGestureConfig() {
    if (m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL) return;
    CQelPGestureConfig config;
    if (GetGestureConfig(&config)) g_gestureManager.SetGestureConfig(m_pWndOwner->GetSafeHwnd(), config);
}
