// COleDropTarget.cpp: a window's drop target (see afxole.h). OLE talks to the
// COM object below; it forwards each call, with the point made client-relative
// and the data wrapped in a COleDataObject, to the C++ target while that is
// registered, and refuses drops once the target has been revoked.
#include <afxole.h>

IMPLEMENT_DYNAMIC(COleDropTarget, CCmdTarget)

class COleDropTarget::XDropTarget final : public IDropTarget {
public:
    explicit XDropTarget(COleDropTarget* pOwner) : m_cRef(1), m_pOwner(pOwner) {}
    void Detach() {
        m_pOwner = NULL;
        m_data.Release();
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == NULL) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDropTarget) {
            *ppv = static_cast<IDropTarget*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ::InterlockedIncrement(&m_cRef); }
    ULONG STDMETHODCALLTYPE Release() override {
        LONG n = ::InterlockedDecrement(&m_cRef);
        if (n == 0) delete this;
        return n;
    }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt,
                                        DWORD* pdwEffect) override {
        if (pdwEffect == NULL) return E_INVALIDARG;
        CWnd* pWnd = Window();
        if (pWnd == NULL || pDataObj == NULL) return Refuse(pdwEffect);
        pDataObj->AddRef();
        m_data.Attach(pDataObj, TRUE);
        const CPoint point = ClientPoint(pWnd, pt);
        if (!Scrolls(pWnd, grfKeyState, point, pdwEffect))
            *pdwEffect &= m_pOwner->OnDragEnter(pWnd, &m_data, grfKeyState, point);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override {
        if (pdwEffect == NULL) return E_INVALIDARG;
        CWnd* pWnd = Window();
        if (pWnd == NULL || m_data.GetIDataObject(FALSE) == NULL) return Refuse(pdwEffect);
        const CPoint point = ClientPoint(pWnd, pt);
        if (!Scrolls(pWnd, grfKeyState, point, pdwEffect))
            *pdwEffect &= m_pOwner->OnDragOver(pWnd, &m_data, grfKeyState, point);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override {
        CWnd* pWnd = Window();
        if (pWnd != NULL) m_pOwner->OnDragLeave(pWnd);
        m_data.Release();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override {
        if (pdwEffect == NULL) return E_INVALIDARG;
        CWnd* pWnd = Window();
        if (pWnd == NULL || pDataObj == NULL) {
            m_data.Release();
            return Refuse(pdwEffect);
        }
        pDataObj->AddRef();
        m_data.Attach(pDataObj, TRUE);
        const CPoint point = ClientPoint(pWnd, pt);
        // The effect a DragOver at this point would give, then the drop itself.
        DROPEFFECT dropDefault = m_pOwner->OnDragOver(pWnd, &m_data, grfKeyState, point) & *pdwEffect;
        DROPEFFECT dropList = *pdwEffect;
        DROPEFFECT result = m_pOwner->OnDropEx(pWnd, &m_data, dropDefault, dropList, point);
        if (result == (DROPEFFECT)-1)
            result = m_pOwner->OnDrop(pWnd, &m_data, dropDefault, point) ? dropDefault : DROPEFFECT_NONE;
        *pdwEffect = result;
        m_data.Release();
        return S_OK;
    }

    LPDATAOBJECT Data() { return m_data.GetIDataObject(FALSE); }

private:
    // Whether the window scrolls under the mouse; then the effect is the
    // scroll answer's, within what the source allows, with the scroll bit.
    BOOL Scrolls(CWnd* pWnd, DWORD grfKeyState, const CPoint& point, DWORD* pdwEffect) {
        const DROPEFFECT scroll = m_pOwner->OnDragScroll(pWnd, grfKeyState, point);
        if ((scroll & DROPEFFECT_SCROLL) == 0) return FALSE;
        *pdwEffect = (*pdwEffect & scroll & ~DROPEFFECT_SCROLL) | DROPEFFECT_SCROLL;
        return TRUE;
    }
    CWnd* Window() const {
        if (m_pOwner == NULL || m_pOwner->m_hWnd == NULL || !::IsWindow(m_pOwner->m_hWnd)) return NULL;
        return CWnd::FromHandle(m_pOwner->m_hWnd);
    }
    static HRESULT Refuse(DWORD* pdwEffect) {
        *pdwEffect = DROPEFFECT_NONE;
        return S_OK;
    }
    static CPoint ClientPoint(CWnd* pWnd, POINTL pt) {
        CPoint point(pt.x, pt.y);
        pWnd->ScreenToClient(&point);
        return point;
    }

    LONG m_cRef;
    COleDropTarget* m_pOwner;
    COleDataObject m_data;  // the data of the drag in progress
};

int COleDropTarget::nScrollInset = DD_DEFSCROLLINSET;
UINT COleDropTarget::nScrollDelay = DD_DEFSCROLLDELAY;
UINT COleDropTarget::nScrollInterval = DD_DEFSCROLLINTERVAL;

COleDropTarget::COleDropTarget()
    : m_pDropTarget(NULL),
      m_hWnd(NULL),
      m_nScrollCode(ScrollCodeNone),
      m_dwLastScrollTick(0),
      m_nScrollWait(nScrollDelay) {}

COleDropTarget::~COleDropTarget() {
    Revoke();
    if (m_pDropTarget != NULL) {
        m_pDropTarget->Detach();
        m_pDropTarget->Release();
    }
}

LPDROPTARGET COleDropTarget::GetDropTarget() {
    if (m_pDropTarget == NULL) m_pDropTarget = new XDropTarget(this);
    return m_pDropTarget;
}

BOOL COleDropTarget::Register(CWnd* pWnd) {
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL || m_hWnd != NULL) return FALSE;
    if (FAILED(::RegisterDragDrop(pWnd->GetSafeHwnd(), GetDropTarget()))) return FALSE;
    m_hWnd = pWnd->GetSafeHwnd();
    return TRUE;
}

void COleDropTarget::Revoke() {
    if (m_hWnd == NULL) return;
    if (::IsWindow(m_hWnd)) ::RevokeDragDrop(m_hWnd);
    m_hWnd = NULL;
}

// The base hands the calls of a view's window to the view.
DROPEFFECT COleDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    CView* pView = DYNAMIC_DOWNCAST(CView, pWnd);
    return pView != NULL ? pView->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    CView* pView = DYNAMIC_DOWNCAST(CView, pWnd);
    return pView != NULL ? pView->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

BOOL COleDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
    CView* pView = DYNAMIC_DOWNCAST(CView, pWnd);
    return pView != NULL && pView->OnDrop(pDataObject, dropEffect, point);
}

DROPEFFECT COleDropTarget::OnDropEx(CWnd*, COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint) { return (DROPEFFECT)-1; }

void COleDropTarget::OnDragLeave(CWnd* pWnd) {
    if (CView* pView = DYNAMIC_DOWNCAST(CView, pWnd)) pView->OnDragLeave();
}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd*, DWORD, CPoint) {
    m_nScrollCode = ScrollCodeNone;
    return DROPEFFECT_NONE;
}

DWORD COleDropTarget::GetScrollTickCount() const { return ::GetTickCount(); }

LPDATAOBJECT COleDropTarget::GetDragData() const { return m_pDropTarget != NULL ? m_pDropTarget->Data() : NULL; }
