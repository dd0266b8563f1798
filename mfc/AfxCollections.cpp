// AfxCollections.cpp: node blocks and memory of the collection templates, and
// the run-time classes and archive forms of the ready-made collections.
#include "afx.h"

#include <stdlib.h>

void* AFXAPI AfxCollectionAlloc(size_t nBytes) {
    void* p = malloc(nBytes ? nBytes : 1);
    if (!p) AfxThrowMemoryException();
    return p;
}

void AFXAPI AfxCollectionFree(void* p) noexcept { free(p); }

CPlex* PASCAL CPlex::Create(CPlex*& pHead, UINT_PTR nMax, UINT_PTR cbElement) {
    if (nMax == 0 || cbElement == 0 || nMax > (static_cast<UINT_PTR>(-1) - sizeof(CPlex)) / cbElement)
        AfxThrowInvalidArgException();
    // The header is padded so that the elements after it stay aligned.
    static_assert(sizeof(CPlex) % alignof(void*) == 0, "aligned plex header");
    CPlex* p = static_cast<CPlex*>(AfxCollectionAlloc(sizeof(CPlex) + nMax * cbElement));
    p->pNext = pHead;
    pHead = p;
    return p;
}

void CPlex::FreeDataChain() noexcept {
    CPlex* p = this;
    while (p != NULL) {
        CPlex* pNext = p->pNext;
        free(p);
        p = pNext;
    }
}

IMPLEMENT_SERIAL(CByteArray, CObject, 0)
IMPLEMENT_SERIAL(CWordArray, CObject, 0)
IMPLEMENT_SERIAL(CDWordArray, CObject, 0)
IMPLEMENT_DYNAMIC(CUIntArray, CObject)
IMPLEMENT_DYNAMIC(CPtrArray, CObject)
IMPLEMENT_SERIAL(CObArray, CObject, 0)
IMPLEMENT_SERIAL(CStringArray, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrList, CObject)
IMPLEMENT_SERIAL(CObList, CObject, 0)
IMPLEMENT_SERIAL(CStringList, CObject, 0)
IMPLEMENT_SERIAL(CMapStringToString, CObject, 0)
IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)
IMPLEMENT_SERIAL(CMapStringToOb, CObject, 0)
IMPLEMENT_DYNAMIC(CMapPtrToPtr, CObject)
IMPLEMENT_DYNAMIC(CMapWordToPtr, CObject)

// Integer arrays: the template's bitwise form is the archive form.
void CByteArray::Serialize(CArchive& ar) { CArray<BYTE, BYTE>::Serialize(ar); }
void CWordArray::Serialize(CArchive& ar) { CArray<WORD, WORD>::Serialize(ar); }
void CDWordArray::Serialize(CArchive& ar) { CArray<DWORD, DWORD>::Serialize(ar); }
void CStringArray::Serialize(CArchive& ar) { CArray<CString, LPCTSTR>::Serialize(ar); }
void CStringList::Serialize(CArchive& ar) { CList<CString, LPCTSTR>::Serialize(ar); }
void CMapStringToString::Serialize(CArchive& ar) { CMap<CString, LPCTSTR, CString, LPCTSTR>::Serialize(ar); }
void CObArray::Serialize(CArchive& ar) { CArray<CObject*, CObject*>::Serialize(ar); }
void CObList::Serialize(CArchive& ar) { CList<CObject*, CObject*>::Serialize(ar); }
void CMapStringToOb::Serialize(CArchive& ar) { CMap<CString, LPCTSTR, CObject*, CObject*>::Serialize(ar); }

// Pointers and unsigned ints have no archive form.
namespace {
void NotArchivable(CArchive& ar, INT_PTR nCount) {
    if (ar.IsStoring()) {
        if (nCount != 0) AfxThrowNotSupportedException();
        ar.WriteCount(0);
    } else if (ar.ReadCount() != 0) {
        AfxThrowNotSupportedException();
    }
}
}  // namespace

void CUIntArray::Serialize(CArchive& ar) { NotArchivable(ar, GetSize()); }
void CPtrArray::Serialize(CArchive& ar) { NotArchivable(ar, GetSize()); }
void CPtrList::Serialize(CArchive& ar) { NotArchivable(ar, GetCount()); }
void CMapStringToPtr::Serialize(CArchive& ar) { NotArchivable(ar, GetCount()); }
void CMapPtrToPtr::Serialize(CArchive& ar) { NotArchivable(ar, GetCount()); }
void CMapWordToPtr::Serialize(CArchive& ar) { NotArchivable(ar, GetCount()); }
