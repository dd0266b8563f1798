// CWndAccessible.cpp: the IAccessible a window hands to accessibility
// clients, and the default answers of CWnd's accessibility functions (the
// system's standard object of the window). The object handed out holds the
// window handle, not the CWnd: a client that keeps it after the window is
// gone gets "disconnected" instead of reaching a dead object.
#include "afxwinstate.h"

namespace {

// IID_IAccessible, defined here: liboleacc and libuuid both define the
// symbol, and a program that pulls both fails to link.
const IID kIIDAccessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

class WndAccessible : public IAccessible {
public:
    explicit WndAccessible(HWND hWnd) : hWnd_(hWnd) {}
    virtual ~WndAccessible() {
        if (ftm_ != NULL) ftm_->Release();
    }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == NULL) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == kIIDAccessible) {
            *ppv = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        if (riid == IID_IMarshal) {
            // In-process clients get the object itself (the free-threaded
            // marshaler); its calls answer only on the window's thread.
            if (ftm_ == NULL) ::CoCreateFreeThreadedMarshaler(static_cast<IUnknown*>(this), &ftm_);
            if (ftm_ != NULL) return ftm_->QueryInterface(riid, ppv);
        }
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return (ULONG)InterlockedIncrement(&refs_); }
    STDMETHODIMP_(ULONG) Release() override {
        LONG n = InterlockedDecrement(&refs_);
        if (n == 0) delete this;
        return (ULONG)n;
    }
    // IDispatch: no type information; clients use the IAccessible methods.
    STDMETHODIMP GetTypeInfoCount(UINT* pctinfo) override {
        if (pctinfo) *pctinfo = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

#define FORWARD_(call) \
    CWnd* pWnd = Target(); \
    if (pWnd == NULL) return RPC_E_DISCONNECTED; \
    return pWnd->call;
    STDMETHODIMP get_accParent(IDispatch** p) override{FORWARD_(get_accParent(p))} STDMETHODIMP
        get_accChildCount(long* p) override{FORWARD_(get_accChildCount(p))} STDMETHODIMP
        get_accChild(VARIANT v, IDispatch** p) override{FORWARD_(get_accChild(v, p))} STDMETHODIMP
        get_accName(VARIANT v, BSTR* p) override{FORWARD_(get_accName(v, p))} STDMETHODIMP
        get_accValue(VARIANT v, BSTR* p) override{FORWARD_(get_accValue(v, p))} STDMETHODIMP
        get_accDescription(VARIANT v, BSTR* p) override{FORWARD_(get_accDescription(v, p))} STDMETHODIMP
        get_accRole(VARIANT v, VARIANT* p) override{FORWARD_(get_accRole(v, p))} STDMETHODIMP
        get_accState(VARIANT v, VARIANT* p) override{FORWARD_(get_accState(v, p))} STDMETHODIMP
        get_accHelp(VARIANT v, BSTR* p) override{FORWARD_(get_accHelp(v, p))} STDMETHODIMP
        get_accHelpTopic(BSTR* f, VARIANT v, long* t) override{FORWARD_(get_accHelpTopic(f, v, t))} STDMETHODIMP
        get_accKeyboardShortcut(VARIANT v, BSTR* p) override{FORWARD_(get_accKeyboardShortcut(v, p))} STDMETHODIMP
        get_accFocus(VARIANT* p) override{FORWARD_(get_accFocus(p))} STDMETHODIMP
        get_accSelection(VARIANT* p) override{FORWARD_(get_accSelection(p))} STDMETHODIMP
        get_accDefaultAction(VARIANT v, BSTR* p) override{FORWARD_(get_accDefaultAction(v, p))} STDMETHODIMP
        accSelect(long f, VARIANT v) override{FORWARD_(accSelect(f, v))} STDMETHODIMP
        accLocation(long* x, long* y, long* cx, long* cy,
                    VARIANT v) override{FORWARD_(accLocation(x, y, cx, cy, v))} STDMETHODIMP
        accNavigate(long d, VARIANT s, VARIANT* e) override{FORWARD_(accNavigate(d, s, e))} STDMETHODIMP
        accHitTest(long x, long y, VARIANT* p) override{FORWARD_(accHitTest(x, y, p))} STDMETHODIMP
        accDoDefaultAction(VARIANT v) override{FORWARD_(accDoDefaultAction(v))} STDMETHODIMP
        put_accName(VARIANT v, BSTR s) override{FORWARD_(put_accName(v, s))} STDMETHODIMP
        put_accValue(VARIANT v, BSTR s) override {
        FORWARD_(put_accValue(v, s))
    }
#undef FORWARD_

private:
    // Answers only on the window's own thread, where its object lives.
    CWnd* Target() const {
        if (!::IsWindow(hWnd_) || ::GetWindowThreadProcessId(hWnd_, NULL) != ::GetCurrentThreadId()) return NULL;
        return CWnd::FromHandlePermanent(hWnd_);
    }
    HWND hWnd_;
    LONG refs_ = 1;
    IUnknown* ftm_ = NULL;  // free-threaded marshaler, aggregated on first use
};

}  // namespace

void AfxReleaseAccessibility(CWnd* pWnd) {
    if (pWnd->m_pProxy != NULL) {
        ::CoDisconnectObject(pWnd->m_pProxy, 0);
        pWnd->m_pProxy->Release();
        pWnd->m_pProxy = NULL;
    }
    if (pWnd->m_pStdObject != NULL) {
        pWnd->m_pStdObject->Release();
        pWnd->m_pStdObject = NULL;
    }
}

LRESULT CWnd::OnGetObject(WPARAM wParam, LPARAM lParam) {
    if (!m_bEnableActiveAccessibility || (LONG)lParam != OBJID_CLIENT) return Default();
    if (m_pProxy == NULL) m_pProxy = AfxNewObject<WndAccessible>(m_hWnd);
    LRESULT lResult = ::LresultFromObject(kIIDAccessible, wParam, m_pProxy);
    if (lResult == (LRESULT)CO_E_NOTINITIALIZED) {
        // Handing out the object needs COM on this thread; a program that
        // did not start it still answers its accessibility clients.
        ::CoInitializeEx(NULL, COINIT_APARTMENTTHREADED);
        lResult = ::LresultFromObject(kIIDAccessible, wParam, m_pProxy);
    }
    return lResult;
}

HRESULT CWnd::EnsureStdObj() {
    if (m_pStdObject != NULL) return S_OK;
    if (m_hWnd == NULL) return E_FAIL;
    return ::CreateStdAccessibleObject(m_hWnd, OBJID_CLIENT, kIIDAccessible, (void**)&m_pStdObject);
}

#define STD_FORWARD_(call) \
    HRESULT hr = EnsureStdObj(); \
    if (FAILED(hr)) return hr; \
    return m_pStdObject->call;

HRESULT CWnd::get_accParent(IDispatch** p){STD_FORWARD_(get_accParent(p))} HRESULT CWnd::get_accChildCount(long* p){
    STD_FORWARD_(get_accChildCount(p))} HRESULT CWnd::get_accChild(VARIANT v, IDispatch** p){
    STD_FORWARD_(get_accChild(v, p))} HRESULT CWnd::get_accName(VARIANT v, BSTR* p){
    STD_FORWARD_(get_accName(v, p))} HRESULT CWnd::get_accValue(VARIANT v, BSTR* p){
    STD_FORWARD_(get_accValue(v, p))} HRESULT CWnd::get_accDescription(VARIANT v, BSTR* p){
    STD_FORWARD_(get_accDescription(v, p))} HRESULT CWnd::get_accRole(VARIANT v, VARIANT* p){
    STD_FORWARD_(get_accRole(v, p))} HRESULT CWnd::get_accState(VARIANT v, VARIANT* p){
    STD_FORWARD_(get_accState(v, p))} HRESULT CWnd::get_accHelp(VARIANT v, BSTR* p){
    STD_FORWARD_(get_accHelp(v, p))} HRESULT CWnd::get_accHelpTopic(BSTR* f, VARIANT v, long* t){
    STD_FORWARD_(get_accHelpTopic(f, v, t))} HRESULT CWnd::get_accKeyboardShortcut(VARIANT v, BSTR* p){
    STD_FORWARD_(get_accKeyboardShortcut(v, p))} HRESULT CWnd::get_accFocus(VARIANT* p){
    STD_FORWARD_(get_accFocus(p))} HRESULT CWnd::get_accSelection(VARIANT* p){
    STD_FORWARD_(get_accSelection(p))} HRESULT CWnd::get_accDefaultAction(VARIANT v, BSTR* p){
    STD_FORWARD_(get_accDefaultAction(v, p))} HRESULT CWnd::accSelect(long f, VARIANT v){
    STD_FORWARD_(accSelect(f, v))} HRESULT CWnd::accLocation(long* x, long* y, long* cx, long* cy, VARIANT v){
    STD_FORWARD_(accLocation(x, y, cx, cy, v))} HRESULT CWnd::accNavigate(long d, VARIANT s, VARIANT* e){
    STD_FORWARD_(accNavigate(d, s, e))} HRESULT CWnd::accHitTest(long x, long y, VARIANT* p){
    STD_FORWARD_(accHitTest(x, y, p))} HRESULT CWnd::accDoDefaultAction(VARIANT v){
    STD_FORWARD_(accDoDefaultAction(v))} HRESULT CWnd::put_accName(VARIANT v, BSTR s){
    STD_FORWARD_(put_accName(v, s))} HRESULT CWnd::put_accValue(VARIANT v, BSTR s) {
    STD_FORWARD_(put_accValue(v, s))
}

#undef STD_FORWARD_

// ---- Tooltips -------------------------------------------------------------------------

INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
    // The visible child control under the point, if any.
    HWND hWndChild = ::ChildWindowFromPointEx(m_hWnd, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (hWndChild == NULL || hWndChild == m_hWnd) return -1;
    int nID = ::GetDlgCtrlID(hWndChild);
    if (nID == 0 || nID == -1) return -1;
    if (pTI != NULL && pTI->cbSize >= offsetof(TOOLINFO, lParam)) {
        pTI->hwnd = m_hWnd;
        pTI->uId = (UINT_PTR)hWndChild;
        pTI->uFlags |= TTF_IDISHWND;
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return nID;
}
