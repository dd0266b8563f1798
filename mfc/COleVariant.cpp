// COleVariant.cpp: a VARIANT that owns its contents, its comparison and its
// archive form (described in afxdisp.h).
#include "afxdisp.h"

#include <ocidl.h>

void AFXAPI AfxCheckError(SCODE sc) {
    if (FAILED(sc)) {
        if (sc == E_OUTOFMEMORY) AfxThrowMemoryException();
        AfxThrowOleException(sc);
    }
}

namespace {
BSTR AllocBstr(LPCTSTR lpsz) {
    BSTR b = SysAllocString(lpsz ? lpsz : L"");
    if (!b) AfxThrowMemoryException();
    return b;
}
}  // namespace

COleVariant::COleVariant() noexcept { VariantInit(this); }

COleVariant::COleVariant(const VARIANT& varSrc) {
    VariantInit(this);
    AfxCheckError(VariantCopy(this, const_cast<VARIANT*>(&varSrc)));
}

COleVariant::COleVariant(const VARIANT* pSrc) {
    VariantInit(this);
    if (pSrc) AfxCheckError(VariantCopy(this, const_cast<VARIANT*>(pSrc)));
}

COleVariant::COleVariant(const COleVariant& varSrc) : tagVARIANT() {
    VariantInit(this);
    AfxCheckError(VariantCopy(this, const_cast<COleVariant*>(&varSrc)));
}

COleVariant::COleVariant(COleVariant&& varSrc) noexcept : tagVARIANT() {
    *static_cast<VARIANT*>(this) = varSrc;
    VariantInit(&varSrc);
}

COleVariant::COleVariant(LPCTSTR lpszSrc) {
    VariantInit(this);
    *this = lpszSrc;
}

COleVariant::COleVariant(LPCTSTR lpszSrc, VARTYPE vtSrc) {
    VariantInit(this);
    SetString(lpszSrc, vtSrc);
}

COleVariant::COleVariant(const CString& strSrc) {
    VariantInit(this);
    *this = strSrc;
}

COleVariant::COleVariant(BYTE nSrc) {
    VariantInit(this);
    vt = VT_UI1;
    bVal = nSrc;
}

COleVariant::COleVariant(short nSrc, VARTYPE vtSrc) {
    if (vtSrc != VT_I2 && vtSrc != VT_BOOL) AfxThrowInvalidArgException();
    VariantInit(this);
    vt = vtSrc;
    if (vtSrc == VT_BOOL)
        boolVal = nSrc ? VARIANT_TRUE : VARIANT_FALSE;
    else
        iVal = nSrc;
}

COleVariant::COleVariant(long lSrc, VARTYPE vtSrc) {
    if (vtSrc != VT_I4 && vtSrc != VT_ERROR && vtSrc != VT_BOOL) AfxThrowInvalidArgException();
    VariantInit(this);
    vt = vtSrc;
    if (vtSrc == VT_BOOL)
        boolVal = lSrc ? VARIANT_TRUE : VARIANT_FALSE;
    else if (vtSrc == VT_ERROR)
        scode = lSrc;
    else
        lVal = lSrc;
}

COleVariant::COleVariant(int nSrc, VARTYPE vtSrc) {
    if (vtSrc != VT_I4 && vtSrc != VT_INT && vtSrc != VT_UINT && vtSrc != VT_ERROR && vtSrc != VT_BOOL)
        AfxThrowInvalidArgException();
    VariantInit(this);
    vt = vtSrc;
    switch (vtSrc) {
    case VT_BOOL: boolVal = nSrc ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_ERROR: scode = nSrc; break;
    case VT_INT: intVal = nSrc; break;
    case VT_UINT: uintVal = static_cast<UINT>(nSrc); break;
    default: lVal = nSrc; break;
    }
}

COleVariant::COleVariant(LONGLONG nSrc) {
    VariantInit(this);
    vt = VT_I8;
    llVal = nSrc;
}

COleVariant::COleVariant(ULONGLONG nSrc) {
    VariantInit(this);
    vt = VT_UI8;
    ullVal = nSrc;
}

COleVariant::COleVariant(float fltSrc) {
    VariantInit(this);
    vt = VT_R4;
    fltVal = fltSrc;
}

COleVariant::COleVariant(double dblSrc) {
    VariantInit(this);
    vt = VT_R8;
    dblVal = dblSrc;
}

COleVariant::COleVariant(const COleDateTime& timeSrc) {
    VariantInit(this);
    *this = timeSrc;
}

COleVariant::~COleVariant() { VariantClear(this); }

void COleVariant::Clear() { AfxCheckError(VariantClear(this)); }

void COleVariant::ChangeType(VARTYPE vartype, LPVARIANT pSrc) {
    if (pSrc == NULL) pSrc = this;
    if (pSrc != this || vartype != vt) AfxCheckError(VariantChangeType(this, pSrc, 0, vartype));
}

void COleVariant::Attach(VARIANT& varSrc) {
    Clear();
    *static_cast<VARIANT*>(this) = varSrc;
    VariantInit(&varSrc);
}

VARIANT COleVariant::Detach() {
    VARIANT varResult = *this;
    VariantInit(this);
    return varResult;
}

void COleVariant::SetString(LPCTSTR lpszSrc, VARTYPE vtSrc) {
    if (vtSrc != VT_BSTR && vtSrc != VT_BSTRT) AfxThrowInvalidArgException();
    Clear();
    vt = VT_BSTR;
    if (vtSrc == VT_BSTRT) {
        // Narrow bytes in the BSTR, for receivers that expect ANSI text.
        CStringA narrow(lpszSrc);
        bstrVal = SysAllocStringByteLen(narrow.GetString(), static_cast<UINT>(narrow.GetLength()));
        if (!bstrVal) {
            vt = VT_EMPTY;
            AfxThrowMemoryException();
        }
    } else {
        bstrVal = SysAllocString(lpszSrc ? lpszSrc : L"");
        if (!bstrVal) {
            vt = VT_EMPTY;
            AfxThrowMemoryException();
        }
    }
}

const COleVariant& COleVariant::operator=(const VARIANT& varSrc) {
    if (static_cast<const VARIANT*>(this) != &varSrc) AfxCheckError(VariantCopy(this, const_cast<VARIANT*>(&varSrc)));
    return *this;
}

const COleVariant& COleVariant::operator=(const COleVariant& varSrc) {
    return *this = static_cast<const VARIANT&>(varSrc);
}

const COleVariant& COleVariant::operator=(COleVariant&& varSrc) noexcept {
    if (this != &varSrc) {
        VariantClear(this);
        *static_cast<VARIANT*>(this) = varSrc;
        VariantInit(&varSrc);
    }
    return *this;
}

const COleVariant& COleVariant::operator=(LPCTSTR lpszSrc) {
    BSTR b = AllocBstr(lpszSrc);
    Clear();
    vt = VT_BSTR;
    bstrVal = b;
    return *this;
}

const COleVariant& COleVariant::operator=(const CString& strSrc) {
    BSTR b = strSrc.AllocSysString();
    Clear();
    vt = VT_BSTR;
    bstrVal = b;
    return *this;
}

const COleVariant& COleVariant::operator=(BYTE nSrc) {
    Clear();
    vt = VT_UI1;
    bVal = nSrc;
    return *this;
}

const COleVariant& COleVariant::operator=(short nSrc) {
    // Keeps a VT_BOOL a boolean, as MFC does.
    if (vt == VT_BOOL) {
        boolVal = nSrc ? VARIANT_TRUE : VARIANT_FALSE;
        return *this;
    }
    Clear();
    vt = VT_I2;
    iVal = nSrc;
    return *this;
}

const COleVariant& COleVariant::operator=(long lSrc) {
    if (vt == VT_BOOL) {
        boolVal = lSrc ? VARIANT_TRUE : VARIANT_FALSE;
        return *this;
    }
    if (vt == VT_ERROR) {
        scode = lSrc;
        return *this;
    }
    Clear();
    vt = VT_I4;
    lVal = lSrc;
    return *this;
}

const COleVariant& COleVariant::operator=(int nSrc) { return *this = static_cast<long>(nSrc); }

const COleVariant& COleVariant::operator=(LONGLONG nSrc) {
    Clear();
    vt = VT_I8;
    llVal = nSrc;
    return *this;
}

const COleVariant& COleVariant::operator=(ULONGLONG nSrc) {
    Clear();
    vt = VT_UI8;
    ullVal = nSrc;
    return *this;
}

const COleVariant& COleVariant::operator=(float fltSrc) {
    Clear();
    vt = VT_R4;
    fltVal = fltSrc;
    return *this;
}

const COleVariant& COleVariant::operator=(double dblSrc) {
    Clear();
    vt = VT_R8;
    dblVal = dblSrc;
    return *this;
}

const COleVariant& COleVariant::operator=(const COleDateTime& dateSrc) {
    Clear();
    if (dateSrc.GetStatus() == COleDateTime::valid) {
        vt = VT_DATE;
        date = dateSrc.m_dt;
    } else if (dateSrc.GetStatus() == COleDateTime::null) {
        vt = VT_NULL;
    } else {
        vt = VT_ERROR;
        scode = DISP_E_TYPEMISMATCH;
    }
    return *this;
}

BOOL COleVariant::operator==(const VARIANT& var) const {
    if (&var == static_cast<const VARIANT*>(this)) return TRUE;
    if (var.vt != vt) return FALSE;
    switch (vt) {
    case VT_EMPTY:
    case VT_NULL: return TRUE;
    case VT_BOOL: return boolVal == var.boolVal;
    case VT_I1: return cVal == var.cVal;
    case VT_UI1: return bVal == var.bVal;
    case VT_I2: return iVal == var.iVal;
    case VT_UI2: return uiVal == var.uiVal;
    case VT_I4: return lVal == var.lVal;
    case VT_UI4: return ulVal == var.ulVal;
    case VT_I8: return llVal == var.llVal;
    case VT_UI8: return ullVal == var.ullVal;
    case VT_INT: return intVal == var.intVal;
    case VT_UINT: return uintVal == var.uintVal;
    case VT_CY: return cyVal.Hi == var.cyVal.Hi && cyVal.Lo == var.cyVal.Lo;
    case VT_R4: return fltVal == var.fltVal;
    case VT_R8: return dblVal == var.dblVal;
    case VT_DATE: return date == var.date;
    case VT_BSTR: {
        UINT n = SysStringByteLen(bstrVal);
        return n == SysStringByteLen(var.bstrVal) && (n == 0 || memcmp(bstrVal, var.bstrVal, n) == 0);
    }
    case VT_ERROR: return scode == var.scode;
    case VT_DISPATCH:
    case VT_UNKNOWN: return punkVal == var.punkVal;
    default: AfxThrowOleException(E_INVALIDARG);
    }
}

namespace {
// A stream over an archive, for the IPersistStream of archived objects:
// reads and writes go through the archive's buffer at its current place.
// It lives on the stack for one Save or Load; references are not counted.
class CArchiveStream : public IStream {
public:
    explicit CArchiveStream(CArchive& ar) : m_ar(ar) {}

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == NULL) return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_ISequentialStream) ||
            IsEqualIID(riid, IID_IStream)) {
            *ppv = static_cast<IStream*>(this);
            return S_OK;
        }
        *ppv = NULL;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP Read(void* pv, ULONG cb, ULONG* pcbRead) override {
        if (pcbRead) *pcbRead = 0;
        if (!m_ar.IsLoading()) return STG_E_ACCESSDENIED;
        ULONG n = 0;
        try {
            n = m_ar.Read(pv, cb);
        } catch (CException* e) {
            e->Delete();
            m_bShortRead = true;
            return STG_E_READFAULT;
        }
        if (pcbRead) *pcbRead = n;
        if (n != cb) m_bShortRead = true;
        return n == cb ? S_OK : S_FALSE;  // S_FALSE: the end of the data came first
    }
    STDMETHODIMP Write(const void* pv, ULONG cb, ULONG* pcbWritten) override {
        if (pcbWritten) *pcbWritten = 0;
        if (!m_ar.IsStoring()) return STG_E_ACCESSDENIED;
        try {
            m_ar.Write(pv, cb);
        } catch (CException* e) {
            e->Delete();
            return STG_E_WRITEFAULT;
        }
        if (pcbWritten) *pcbWritten = cb;
        return S_OK;
    }
    // An archive is read and written in one direction only.
    STDMETHODIMP Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    STDMETHODIMP SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    STDMETHODIMP Commit(DWORD) override { return S_OK; }
    STDMETHODIMP Revert() override { return E_NOTIMPL; }
    STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Clone(IStream**) override { return E_NOTIMPL; }

    bool m_bShortRead = false;  // a read met the end of the data

private:
    CArchive& m_ar;
};

// The object's persistence through IPersistStream or, failing that,
// IPersistStreamInit (whose Load and Save have the same form). The answer
// holds a reference.
IPersistStream* PersistStreamOf(IUnknown* pUnk) {
    IPersistStream* pPersist = NULL;
    if (SUCCEEDED(pUnk->QueryInterface(IID_IPersistStream, (void**)&pPersist))) return pPersist;
    IPersistStreamInit* pInit = NULL;
    AfxCheckError(pUnk->QueryInterface(IID_IPersistStreamInit, (void**)&pInit));
    return reinterpret_cast<IPersistStream*>(pInit);
}

// Releases a COM reference when it goes out of scope.
struct ComRelease {
    IUnknown* p;
    ~ComRelease() {
        if (p) p->Release();
    }
};

void StoreObject(CArchive& ar, IUnknown* pUnk) {
    if (pUnk == NULL) {
        ar.Write(&CLSID_NULL, sizeof(CLSID));
        return;
    }
    IPersistStream* pPersist = PersistStreamOf(pUnk);
    ComRelease hold{pPersist};
    CLSID clsid;
    AfxCheckError(pPersist->GetClassID(&clsid));
    ar.Write(&clsid, sizeof(CLSID));
    CArchiveStream stm(ar);
    AfxCheckError(pPersist->Save(&stm, TRUE));
}

// A new object of the stored class with its stored state, answered through
// riid (NULL for CLSID_NULL).
IUnknown* LoadObject(CArchive& ar, REFIID riid) {
    CLSID clsid;
    ar.EnsureRead(&clsid, sizeof(CLSID));
    if (IsEqualCLSID(clsid, CLSID_NULL)) return NULL;
    IUnknown* pUnk = NULL;
    AfxCheckError(::CoCreateInstance(clsid, NULL, CLSCTX_SERVER, IID_IUnknown, (void**)&pUnk));
    ComRelease hold{pUnk};
    IPersistStream* pPersist = PersistStreamOf(pUnk);
    ComRelease holdPersist{pPersist};
    CArchiveStream stm(ar);
    HRESULT hr = pPersist->Load(&stm);
    // An object that ran out of data fails as the archive would have.
    if (FAILED(hr) && stm.m_bShortRead) AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    AfxCheckError(hr);
    IUnknown* pResult = NULL;
    AfxCheckError(pUnk->QueryInterface(riid, (void**)&pResult));
    return pResult;
}
}  // namespace

CArchive& AFXAPI operator<<(CArchive& ar, COleVariant varSrc) {
    const VARIANT* p = varSrc;
    switch (p->vt) {
    case VT_EMPTY:
    case VT_NULL: return ar << p->vt;
    case VT_BOOL: return ar << p->vt << static_cast<WORD>(p->boolVal);
    case VT_I1: return ar << p->vt << static_cast<BYTE>(p->cVal);
    case VT_UI1: return ar << p->vt << p->bVal;
    case VT_I2: return ar << p->vt << static_cast<WORD>(p->iVal);
    case VT_UI2: return ar << p->vt << p->uiVal;
    case VT_I4: return ar << p->vt << p->lVal;
    case VT_UI4: return ar << p->vt << p->ulVal;
    case VT_INT: return ar << p->vt << static_cast<LONG>(p->intVal);
    case VT_UINT: return ar << p->vt << static_cast<DWORD>(p->uintVal);
    case VT_I8: return ar << p->vt << p->llVal;
    case VT_UI8: return ar << p->vt << p->ullVal;
    case VT_CY: return ar << p->vt << p->cyVal.Lo << static_cast<LONG>(p->cyVal.Hi);
    case VT_R4: return ar << p->vt << p->fltVal;
    case VT_R8: return ar << p->vt << p->dblVal;
    case VT_DATE: return ar << p->vt << p->date;
    case VT_ERROR: return ar << p->vt << static_cast<LONG>(p->scode);
    case VT_BSTR: {
        DWORD nLen = SysStringByteLen(p->bstrVal);
        ar << p->vt << nLen;
        if (nLen > 0) ar.Write(p->bstrVal, nLen);
        return ar;
    }
    case VT_UNKNOWN:
    case VT_DISPATCH:
        ar << p->vt;
        StoreObject(ar, p->punkVal);
        return ar;
    default: AfxThrowNotSupportedException();
    }
}

CArchive& AFXAPI operator>>(CArchive& ar, COleVariant& varSrc) {
    // Read into a fresh variant first: a failed read leaves varSrc as it was.
    COleVariant v;
    VARTYPE type;
    ar >> type;
    switch (type) {
    case VT_EMPTY:
    case VT_NULL: break;
    case VT_BOOL: {
        WORD w;
        ar >> w;
        v.boolVal = static_cast<VARIANT_BOOL>(w);
        break;
    }
    case VT_I1: {
        BYTE b;
        ar >> b;
        v.cVal = static_cast<CHAR>(b);
        break;
    }
    case VT_UI1: ar >> v.bVal; break;
    case VT_I2: {
        WORD w;
        ar >> w;
        v.iVal = static_cast<SHORT>(w);
        break;
    }
    case VT_UI2: ar >> v.uiVal; break;
    case VT_I4: ar >> v.lVal; break;
    case VT_UI4: ar >> v.ulVal; break;
    case VT_INT: {
        LONG l;
        ar >> l;
        v.intVal = l;
        break;
    }
    case VT_UINT: {
        DWORD d;
        ar >> d;
        v.uintVal = d;
        break;
    }
    case VT_I8: ar >> v.llVal; break;
    case VT_UI8: ar >> v.ullVal; break;
    case VT_CY: {
        DWORD lo;
        LONG hi;
        ar >> lo >> hi;
        v.cyVal.Lo = lo;
        v.cyVal.Hi = hi;
        break;
    }
    case VT_R4: ar >> v.fltVal; break;
    case VT_R8: ar >> v.dblVal; break;
    case VT_DATE: ar >> v.date; break;
    case VT_ERROR: {
        LONG l;
        ar >> l;
        v.scode = l;
        break;
    }
    case VT_BSTR: {
        DWORD nLen;
        ar >> nLen;
        if (nLen > 0) {
            if (nLen >= 0x7FFFFFF0u) AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
            // Read in slices before allocating the string, so that a corrupt
            // length fails at the end of the data rather than allocating it.
            CByteArray bytes;
            DWORD done = 0;
            while (done < nLen) {
                DWORD slice = nLen - done < 65536 ? nLen - done : 65536;
                bytes.SetSize(done + slice);
                ar.EnsureRead(bytes.GetData() + done, slice);
                done += slice;
            }
            BSTR b = SysAllocStringByteLen(reinterpret_cast<LPCSTR>(bytes.GetData()), nLen);
            if (!b) AfxThrowMemoryException();
            v.vt = VT_BSTR;
            v.bstrVal = b;
        } else {
            v.bstrVal = NULL;
        }
        break;
    }
    case VT_UNKNOWN:
    case VT_DISPATCH: v.punkVal = LoadObject(ar, type == VT_DISPATCH ? IID_IDispatch : IID_IUnknown); break;
    default: AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
    }
    v.vt = type;
    varSrc = std::move(v);
    return ar;
}
