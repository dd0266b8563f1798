// Accessibility answers of windowless elements.
#include "CQelPBaseAccessibleObject.h"

IMPLEMENT_DYNAMIC(CQelPBaseAccessibleObject, CCmdTarget)

const IID QEL_IID_IAccessible = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

using namespace QelAccAnswer;

// The IAccessible part of an element. Its IUnknown is the element's (the
// command target's reference counting), its IDispatch methods are the
// element's own IDispatch, and every accessibility method calls the element's
// virtual operation of the same name. Detached from a destroyed element it
// answers RPC_E_DISCONNECTED.
class CQelPBaseAccessibleObject::XAccessible : public IAccessible, public CCmdTargetPart {
public:
    explicit XAccessible(CQelPBaseAccessibleObject* pOwner) : CCmdTargetPart(pOwner, QEL_IID_IAccessible) {}
    IUnknown* GetInterface() override { return static_cast<IAccessible*>(this); }

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override { return PartQueryInterface(riid, ppv); }
    STDMETHODIMP_(ULONG) AddRef() override { return PartAddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return PartRelease(); }

    STDMETHODIMP GetTypeInfoCount(UINT* pctinfo) override {
        IDispatch* pDispatch = Dispatch();
        if (pDispatch == NULL) return Element() == NULL ? RPC_E_DISCONNECTED : E_NOTIMPL;
        return pDispatch->GetTypeInfoCount(pctinfo);
    }
    STDMETHODIMP GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override {
        IDispatch* pDispatch = Dispatch();
        if (pDispatch == NULL) return Element() == NULL ? RPC_E_DISCONNECTED : E_NOTIMPL;
        return pDispatch->GetTypeInfo(iTInfo, lcid, ppTInfo);
    }
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId) override {
        IDispatch* pDispatch = Dispatch();
        if (pDispatch == NULL) return Element() == NULL ? RPC_E_DISCONNECTED : E_NOTIMPL;
        return pDispatch->GetIDsOfNames(riid, rgszNames, cNames, lcid, rgDispId);
    }
    STDMETHODIMP Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                        VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override {
        IDispatch* pDispatch = Dispatch();
        if (pDispatch == NULL) return Element() == NULL ? RPC_E_DISCONNECTED : E_NOTIMPL;
        return pDispatch->Invoke(dispIdMember, riid, lcid, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr);
    }

// The element's operation, or RPC_E_DISCONNECTED once the element is gone.
#define QEL_ACC_CALL(call) (Element() != NULL ? Element()->call : RPC_E_DISCONNECTED)
    STDMETHODIMP get_accParent(IDispatch** p) override { return QEL_ACC_CALL(get_accParent(p)); }
    STDMETHODIMP get_accChildCount(long* p) override { return QEL_ACC_CALL(get_accChildCount(p)); }
    STDMETHODIMP get_accChild(VARIANT v, IDispatch** p) override { return QEL_ACC_CALL(get_accChild(v, p)); }
    STDMETHODIMP get_accName(VARIANT v, BSTR* p) override { return QEL_ACC_CALL(get_accName(v, p)); }
    STDMETHODIMP get_accValue(VARIANT v, BSTR* p) override { return QEL_ACC_CALL(get_accValue(v, p)); }
    STDMETHODIMP get_accDescription(VARIANT v, BSTR* p) override { return QEL_ACC_CALL(get_accDescription(v, p)); }
    STDMETHODIMP get_accRole(VARIANT v, VARIANT* p) override { return QEL_ACC_CALL(get_accRole(v, p)); }
    STDMETHODIMP get_accState(VARIANT v, VARIANT* p) override { return QEL_ACC_CALL(get_accState(v, p)); }
    STDMETHODIMP get_accHelp(VARIANT v, BSTR* p) override { return QEL_ACC_CALL(get_accHelp(v, p)); }
    STDMETHODIMP get_accHelpTopic(BSTR* f, VARIANT v, long* t) override {
        return QEL_ACC_CALL(get_accHelpTopic(f, v, t));
    }
    STDMETHODIMP get_accKeyboardShortcut(VARIANT v, BSTR* p) override {
        return QEL_ACC_CALL(get_accKeyboardShortcut(v, p));
    }
    STDMETHODIMP get_accFocus(VARIANT* p) override { return QEL_ACC_CALL(get_accFocus(p)); }
    STDMETHODIMP get_accSelection(VARIANT* p) override { return QEL_ACC_CALL(get_accSelection(p)); }
    STDMETHODIMP get_accDefaultAction(VARIANT v, BSTR* p) override { return QEL_ACC_CALL(get_accDefaultAction(v, p)); }
    STDMETHODIMP accSelect(long f, VARIANT v) override { return QEL_ACC_CALL(accSelect(f, v)); }
    STDMETHODIMP accLocation(long* x, long* y, long* cx, long* cy, VARIANT v) override {
        return QEL_ACC_CALL(accLocation(x, y, cx, cy, v));
    }
    STDMETHODIMP accNavigate(long d, VARIANT v, VARIANT* p) override { return QEL_ACC_CALL(accNavigate(d, v, p)); }
    STDMETHODIMP accHitTest(long x, long y, VARIANT* p) override { return QEL_ACC_CALL(accHitTest(x, y, p)); }
    STDMETHODIMP accDoDefaultAction(VARIANT v) override { return QEL_ACC_CALL(accDoDefaultAction(v)); }
    STDMETHODIMP put_accName(VARIANT v, BSTR s) override { return QEL_ACC_CALL(put_accName(v, s)); }
    STDMETHODIMP put_accValue(VARIANT v, BSTR s) override { return QEL_ACC_CALL(put_accValue(v, s)); }
#undef QEL_ACC_CALL

private:
    // The element, NULL once it is gone.
    CQelPBaseAccessibleObject* Element() const { return static_cast<CQelPBaseAccessibleObject*>(GetOwner()); }
    // The element's own IDispatch, NULL once it is gone.
    IDispatch* Dispatch() const {
        CQelPBaseAccessibleObject* pElement = Element();
        return pElement != NULL ? pElement->GetIDispatch(FALSE) : NULL;
    }
};

CQelPBaseAccessibleObject::CQelPBaseAccessibleObject() : m_pAccessible(new XAccessible(this)) { EnableAutomation(); }

// Remote clients are cut off first; the command target then deletes the
// IAccessible part, or leaves it detached while a client still holds it.
CQelPBaseAccessibleObject::~CQelPBaseAccessibleObject() { ExternalDisconnect(); }

CCmdTargetPart* CQelPBaseAccessibleObject::AccessiblePart(CCmdTarget* pTarget) {
    return static_cast<CQelPBaseAccessibleObject*>(pTarget)->m_pAccessible;
}

const AFX_INTERFACEMAP* CQelPBaseAccessibleObject::GetInterfaceMap() const {
    static const AFX_INTERFACEMAP_ENTRY entries[] = {{&QEL_IID_IAccessible, &AccessiblePart}, {NULL, NULL}};
    static const AFX_INTERFACEMAP map = {&CCmdTarget::GetThisInterfaceMap, &entries[0]};
    return &map;
}

IAccessible* CQelPBaseAccessibleObject::GetAccessible() { return m_pAccessible; }

BOOL CQelPBaseAccessibleObject::FillOwnData() {
    CWnd* pHost = GetParentWnd();
    if (pHost == NULL || pHost->GetSafeHwnd() == NULL) return FALSE;
    SetAccData(pHost, m_AccData);
    return TRUE;
}

// A child's fill: the record is cleared first, so a fill that writes
// nothing answers nothing.
#define QEL_FILL_CHILD(n) \
    do { \
        m_AccData.Clear(); \
        OnSetAccData(n); \
    } while (0)

// No parent object: S_FALSE, not S_OK with NULL, which clients that trust
// S_OK would use as an object.
HRESULT CQelPBaseAccessibleObject::get_accParent(IDispatch** ppdispParent) {
    if (ppdispParent == NULL) return E_INVALIDARG;
    *ppdispParent = NULL;
    return S_FALSE;
}

HRESULT CQelPBaseAccessibleObject::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    *pcountChildren = 0;
    return S_OK;
}

HRESULT CQelPBaseAccessibleObject::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
    if (ppdispChild == NULL) return E_INVALIDARG;
    *ppdispChild = NULL;
    return varChild.vt == VT_I4 ? S_FALSE : E_INVALIDARG;
}

HRESULT CQelPBaseAccessibleObject::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName == NULL) return E_INVALIDARG;
    *pszName = NULL;
    // Without a host window, and for any other child: S_OK and no name.
    if (IsSelf(varChild)) return FillOwnData() ? AnswerString(m_AccData.m_strAccName, pszName, FALSE) : S_OK;
    if (IsItem(varChild)) {
        QEL_FILL_CHILD(varChild.lVal);
        return AnswerString(m_AccData.m_strAccName, pszName, TRUE);
    }
    return S_OK;
}

HRESULT CQelPBaseAccessibleObject::get_accValue(VARIANT varChild, BSTR* pszValue) {
    if (pszValue == NULL) return E_INVALIDARG;
    *pszValue = NULL;
    if (IsSelf(varChild)) return FillOwnData() ? AnswerString(m_AccData.m_strAccValue, pszValue, FALSE) : S_FALSE;
    if (IsItem(varChild)) {
        QEL_FILL_CHILD(varChild.lVal);
        return AnswerString(m_AccData.m_strAccValue, pszValue, TRUE);
    }
    return S_FALSE;
}

HRESULT CQelPBaseAccessibleObject::get_accDescription(VARIANT varChild, BSTR* pszDescription) {
    if (pszDescription == NULL) return E_INVALIDARG;
    *pszDescription = NULL;
    if (IsSelf(varChild))
        return FillOwnData() ? AnswerString(m_AccData.m_strDescription, pszDescription, FALSE) : S_FALSE;
    if (IsItem(varChild)) {
        QEL_FILL_CHILD(varChild.lVal);
        return AnswerString(m_AccData.m_strDescription, pszDescription, TRUE);
    }
    return S_FALSE;
}

HRESULT CQelPBaseAccessibleObject::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (pvarRole == NULL) return E_INVALIDARG;
    ::VariantInit(pvarRole);
    // Without a host window, and for any other child given as a number:
    // S_OK and no role.
    if (IsSelf(varChild)) {
        if (FillOwnData()) SetI4(pvarRole, m_AccData.m_nAccRole);
        return S_OK;
    }
    if (IsItem(varChild)) {
        QEL_FILL_CHILD(varChild.lVal);
        SetI4(pvarRole, m_AccData.m_nAccRole);
        return S_OK;
    }
    return IsForeign(varChild) ? E_INVALIDARG : S_OK;
}

HRESULT CQelPBaseAccessibleObject::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (pvarState == NULL) return E_INVALIDARG;
    ::VariantInit(pvarState);
    if (IsSelf(varChild)) {
        if (!FillOwnData()) return E_INVALIDARG;
        SetI4(pvarState, m_AccData.m_nAccHit);
        return S_OK;
    }
    if (IsItem(varChild)) {
        QEL_FILL_CHILD(varChild.lVal);
        SetI4(pvarState, m_AccData.m_nAccHit);
        return S_OK;
    }
    return E_INVALIDARG;
}

HRESULT CQelPBaseAccessibleObject::get_accHelp(VARIANT varChild, BSTR* pszHelp) {
    if (pszHelp == NULL) return E_INVALIDARG;
    *pszHelp = NULL;
    if (IsSelf(varChild)) return S_FALSE;
    if (IsItem(varChild)) {
        QEL_FILL_CHILD(varChild.lVal);
        return AnswerString(m_AccData.m_strAccHelp, pszHelp, FALSE);
    }
    return E_INVALIDARG;
}

HRESULT CQelPBaseAccessibleObject::get_accHelpTopic(BSTR* pszHelpFile, VARIANT, long* pidTopic) {
    if (pszHelpFile == NULL || pidTopic == NULL) return E_INVALIDARG;
    *pszHelpFile = NULL;
    *pidTopic = 0;
    return E_NOTIMPL;
}

HRESULT CQelPBaseAccessibleObject::get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) {
    if (pszKeyboardShortcut == NULL) return E_INVALIDARG;
    *pszKeyboardShortcut = NULL;
    if (IsSelf(varChild))
        return FillOwnData() ? AnswerString(m_AccData.m_strAccKeys, pszKeyboardShortcut, FALSE) : S_FALSE;
    if (IsItem(varChild)) {
        QEL_FILL_CHILD(varChild.lVal);
        return AnswerString(m_AccData.m_strAccKeys, pszKeyboardShortcut, FALSE);
    }
    return IsForeign(varChild) ? E_INVALIDARG : S_FALSE;
}

HRESULT CQelPBaseAccessibleObject::get_accFocus(VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    ::VariantInit(pvarChild);
    return E_NOTIMPL;
}

HRESULT CQelPBaseAccessibleObject::get_accSelection(VARIANT* pvarChildren) {
    if (pvarChildren == NULL) return E_INVALIDARG;
    ::VariantInit(pvarChildren);
    return E_NOTIMPL;
}

HRESULT CQelPBaseAccessibleObject::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
    if (pszDefaultAction == NULL) return E_INVALIDARG;
    *pszDefaultAction = NULL;
    if (IsSelf(varChild) && FillOwnData()) return AnswerString(m_AccData.m_strAccDefAction, pszDefaultAction, FALSE);
    if (IsForeign(varChild)) return E_INVALIDARG;
    QEL_FILL_CHILD(IsItem(varChild) ? varChild.lVal : 0);
    return AnswerString(m_AccData.m_strAccDefAction, pszDefaultAction, TRUE);
}

HRESULT CQelPBaseAccessibleObject::accSelect(long, VARIANT) { return S_FALSE; }

HRESULT CQelPBaseAccessibleObject::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT) {
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL) return E_INVALIDARG;
    *pxLeft = *pyTop = *pcxWidth = *pcyHeight = 0;
    return S_FALSE;
}

HRESULT CQelPBaseAccessibleObject::accNavigate(long, VARIANT, VARIANT* pvarEndUpAt) {
    if (pvarEndUpAt == NULL) return E_INVALIDARG;
    ::VariantInit(pvarEndUpAt);
    return S_FALSE;
}

HRESULT CQelPBaseAccessibleObject::accHitTest(long, long, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    ::VariantInit(pvarChild);
    return S_FALSE;
}

HRESULT CQelPBaseAccessibleObject::accDoDefaultAction(VARIANT) { return S_FALSE; }
HRESULT CQelPBaseAccessibleObject::put_accName(VARIANT, BSTR) { return S_FALSE; }
HRESULT CQelPBaseAccessibleObject::put_accValue(VARIANT, BSTR) { return S_FALSE; }
