// COleData.cpp: COleDataObject, COleDataSource and COleDropSource (see
// afxole.h). The data source's COM object keeps a list of formats, each with
// its global block; readers get copies.
#include <afxole.h>

#include <shlobj.h>

#include <vector>

IMPLEMENT_DYNAMIC(COleDataSource, CCmdTarget)
IMPLEMENT_DYNAMIC(COleDropSource, CCmdTarget)

namespace {

// A copy of a global block, NULL when it cannot be made.
HGLOBAL CopyGlobal(HGLOBAL hSource) {
    if (hSource == NULL) return NULL;
    const SIZE_T cb = ::GlobalSize(hSource);
    HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE, cb != 0 ? cb : 1);
    if (hCopy == NULL) return NULL;
    void* pDest = ::GlobalLock(hCopy);
    void* pSrc = ::GlobalLock(hSource);
    if (pDest == NULL || pSrc == NULL) {
        if (pSrc != NULL) ::GlobalUnlock(hSource);
        if (pDest != NULL) ::GlobalUnlock(hCopy);
        ::GlobalFree(hCopy);
        return NULL;
    }
    memcpy(pDest, pSrc, cb);
    ::GlobalUnlock(hSource);
    ::GlobalUnlock(hCopy);
    return hCopy;
}

FORMATETC HGlobalFormat(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) {
    if (lpFormatEtc != NULL) return *lpFormatEtc;
    FORMATETC fe = {cfFormat, NULL, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    return fe;
}

}  // namespace

// ---- COleDataObject ------------------------------------------------------------------

COleDataObject::COleDataObject() : m_lpDataObject(NULL), m_bAutoRelease(TRUE) {}

COleDataObject::~COleDataObject() { Release(); }

void COleDataObject::Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease) {
    Release();
    m_lpDataObject = lpDataObject;
    m_bAutoRelease = bAutoRelease;
}

LPDATAOBJECT COleDataObject::Detach() {
    LPDATAOBJECT p = m_lpDataObject;
    m_lpDataObject = NULL;
    return p;
}

void COleDataObject::Release() {
    if (m_lpDataObject != NULL && m_bAutoRelease) m_lpDataObject->Release();
    m_lpDataObject = NULL;
}

BOOL COleDataObject::AttachClipboard() {
    LPDATAOBJECT p = NULL;
    if (FAILED(::OleGetClipboard(&p)) || p == NULL) return FALSE;
    Attach(p, TRUE);
    return TRUE;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) {
    if (m_lpDataObject == NULL) return FALSE;
    FORMATETC fe = HGlobalFormat(cfFormat, lpFormatEtc);
    return m_lpDataObject->QueryGetData(&fe) == S_OK;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) {
    if (m_lpDataObject == NULL) return NULL;
    FORMATETC fe = HGlobalFormat(cfFormat, lpFormatEtc);
    STGMEDIUM medium = {};
    if (FAILED(m_lpDataObject->GetData(&fe, &medium))) return NULL;
    HGLOBAL hResult = NULL;
    if (medium.tymed == TYMED_HGLOBAL) {
        // The medium may belong to the data object (pUnkForRelease): keep a copy.
        hResult = medium.pUnkForRelease == NULL ? medium.hGlobal : CopyGlobal(medium.hGlobal);
        if (medium.pUnkForRelease == NULL) medium.hGlobal = NULL;
    }
    if (medium.hGlobal != NULL || medium.pUnkForRelease != NULL) ::ReleaseStgMedium(&medium);
    return hResult;
}

CFile* COleDataObject::GetFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) {
    HGLOBAL hGlobal = GetGlobalData(cfFormat, lpFormatEtc);
    if (hGlobal == NULL) return NULL;
    CSharedFile* pFile = new CSharedFile(GMEM_MOVEABLE);
    pFile->SetHandle(hGlobal, FALSE);
    return pFile;
}

LPDATAOBJECT COleDataObject::GetIDataObject(BOOL bAddRef) {
    if (m_lpDataObject != NULL && bAddRef) m_lpDataObject->AddRef();
    return m_lpDataObject;
}

// ---- COleDataSource ------------------------------------------------------------------

class COleDataSource::XDataObject final : public IDataObject {
public:
    struct Entry {
        FORMATETC fe;
        HGLOBAL hGlobal;
    };

    XDataObject() : m_cRef(1) {}
    virtual ~XDataObject() { Empty(); }

    void Empty() {
        for (Entry& e : m_entries) ::GlobalFree(e.hGlobal);
        m_entries.clear();
    }
    void Cache(const FORMATETC& fe, HGLOBAL hGlobal) {
        for (Entry& e : m_entries)
            if (e.fe.cfFormat == fe.cfFormat) {
                ::GlobalFree(e.hGlobal);
                e.fe = fe;
                e.hGlobal = hGlobal;
                return;
            }
        m_entries.push_back({fe, hGlobal});
    }
    const Entry* Find(const FORMATETC* pfe) const {
        if (pfe == NULL) return NULL;
        for (const Entry& e : m_entries)
            if (e.fe.cfFormat == pfe->cfFormat && (pfe->tymed & TYMED_HGLOBAL) != 0 &&
                pfe->dwAspect == DVASPECT_CONTENT)
                return &e;
        return NULL;
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == NULL) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDataObject) {
            *ppv = static_cast<IDataObject*>(this);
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

    // IDataObject
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* pfe, STGMEDIUM* pMedium) override {
        if (pfe == NULL || pMedium == NULL) return E_INVALIDARG;
        const Entry* e = Find(pfe);
        if (e == NULL) return DV_E_FORMATETC;
        HGLOBAL hCopy = CopyGlobal(e->hGlobal);
        if (hCopy == NULL) return E_OUTOFMEMORY;
        pMedium->tymed = TYMED_HGLOBAL;
        pMedium->hGlobal = hCopy;
        pMedium->pUnkForRelease = NULL;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* pfe) override {
        return Find(pfe) != NULL ? S_OK : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pOut) override {
        if (pOut != NULL) pOut->ptd = NULL;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppEnum) override {
        if (ppEnum == NULL) return E_INVALIDARG;
        *ppEnum = NULL;
        if (dwDirection != DATADIR_GET) return E_NOTIMPL;
        std::vector<FORMATETC> formats;
        for (const Entry& e : m_entries) formats.push_back(e.fe);
        return ::SHCreateStdEnumFmtEtc((UINT)formats.size(), formats.empty() ? NULL : formats.data(), ppEnum);
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    LONG m_cRef;
    std::vector<Entry> m_entries;
};

COleDataSource::COleDataSource() : m_pDataObject(new XDataObject) {}

COleDataSource::~COleDataSource() { m_pDataObject->Release(); }

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc) {
    if (hGlobal == NULL) return;
    FORMATETC fe = HGlobalFormat(cfFormat, lpFormatEtc);
    fe.cfFormat = cfFormat;
    fe.tymed = TYMED_HGLOBAL;
    m_pDataObject->Cache(fe, hGlobal);
}

void COleDataSource::Empty() { m_pDataObject->Empty(); }

void COleDataSource::SetClipboard() { ::OleSetClipboard(m_pDataObject); }

void PASCAL COleDataSource::FlushClipboard() { ::OleFlushClipboard(); }

LPDATAOBJECT COleDataSource::GetDataObject(BOOL bAddRef) {
    if (bAddRef) m_pDataObject->AddRef();
    return m_pDataObject;
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, LPCRECT lpRectStartDrag, COleDropSource* pDropSource) {
    COleDropSource dropSource;
    COleDropSource* pSource = pDropSource != NULL ? pDropSource : &dropSource;
    // Without a start rectangle any move starts the drag.
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    if (lpRectStartDrag != NULL)
        pSource->m_rectStartDrag = *lpRectStartDrag;
    else
        pSource->m_rectStartDrag.SetRect(ptCursor.x, ptCursor.y, ptCursor.x + 1, ptCursor.y + 1);
    pSource->m_dwButtonDrop =
        (::GetKeyState(VK_RBUTTON) < 0 && ::GetKeyState(VK_LBUTTON) >= 0) ? MK_RBUTTON : MK_LBUTTON;
    CWnd* pWnd = CWnd::GetCapture();
    if (pWnd == NULL) pWnd = CWnd::GetFocus();
    if (!pSource->OnBeginDrag(pWnd)) return DROPEFFECT_NONE;
    DWORD dwEffect = DROPEFFECT_NONE;
    HRESULT hr = ::DoDragDrop(m_pDataObject, pSource->GetDropSource(), dwEffects, &dwEffect);
    return hr == DRAGDROP_S_DROP ? dwEffect : DROPEFFECT_NONE;
}

// ---- COleDropSource ------------------------------------------------------------------

class COleDropSource::XDropSource final : public IDropSource {
public:
    explicit XDropSource(COleDropSource* pOwner) : m_cRef(1), m_pOwner(pOwner) {}
    void Detach() { m_pOwner = NULL; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == NULL) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDropSource) {
            *ppv = static_cast<IDropSource*>(this);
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
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL fEscapePressed, DWORD grfKeyState) override {
        return m_pOwner != NULL ? m_pOwner->QueryContinueDrag(fEscapePressed, grfKeyState) : DRAGDROP_S_CANCEL;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD dwEffect) override {
        return m_pOwner != NULL ? m_pOwner->GiveFeedback(dwEffect) : DRAGDROP_S_USEDEFAULTCURSORS;
    }

private:
    LONG m_cRef;
    COleDropSource* m_pOwner;
};

UINT COleDropSource::nDragDelay = 200;

COleDropSource::COleDropSource()
    : m_pDropSource(NULL), m_dwButtonDrop(MK_LBUTTON), m_bDragStarted(FALSE), m_rectStartDrag(0, 0, 0, 0) {}

COleDropSource::~COleDropSource() {
    if (m_pDropSource != NULL) {
        m_pDropSource->Detach();
        m_pDropSource->Release();
    }
}

SCODE COleDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) {
    if (bEscapePressed) return DRAGDROP_S_CANCEL;
    if ((dwKeyState & m_dwButtonDrop) == 0) return DRAGDROP_S_DROP;
    return S_OK;
}

SCODE COleDropSource::GiveFeedback(DROPEFFECT) { return DRAGDROP_S_USEDEFAULTCURSORS; }

BOOL COleDropSource::OnBeginDrag(CWnd* pWnd) {
    m_bDragStarted = FALSE;
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return m_bDragStarted = TRUE;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    if (!m_rectStartDrag.PtInRect(ptCursor)) return m_bDragStarted = TRUE;
    pWnd->SetCapture();
    const DWORD dwStart = ::GetTickCount();
    for (;;) {
        // Another window took the capture: no drag.
        if (CWnd::GetCapture() != pWnd) break;
        MSG msg;
        if (::PeekMessage(&msg, NULL, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE | PM_NOYIELD) ||
            ::PeekMessage(&msg, NULL, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE | PM_NOYIELD)) {
            if (msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP || msg.message == WM_LBUTTONDOWN ||
                msg.message == WM_RBUTTONDOWN)
                break;
            if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) break;
            if (!m_rectStartDrag.PtInRect(msg.pt)) {
                m_bDragStarted = TRUE;
                break;
            }
        }
        if (::GetTickCount() - dwStart > nDragDelay) {
            m_bDragStarted = TRUE;
            break;
        }
        ::Sleep(1);
    }
    if (CWnd::GetCapture() == pWnd) ::ReleaseCapture();
    return m_bDragStarted;
}

LPDROPSOURCE COleDropSource::GetDropSource() {
    if (m_pDropSource == NULL) m_pDropSource = new XDropSource(this);
    return m_pDropSource;
}
