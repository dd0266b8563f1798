// CObject.cpp: the root class, run-time class records and the class list.
//
// The class list is a singly linked chain through CRuntimeClass::m_pNextClass
// whose head is a zero-initialised pointer: serial classes add themselves
// from static initialisers (AFX_CLASSINIT) in any order, before the program's
// entry point, and every lookup after that sees them.
#include "afx.h"

#include <stdlib.h>

namespace {
CRuntimeClass* g_pFirstClass = NULL;  // head of the class list
CRITICAL_SECTION* ClassListLock() {
    // Registration happens during static initialisation (one thread); later
    // registrations (a DLL) and lookups from worker threads take this lock.
    static CRITICAL_SECTION cs;
    static LONG state = 0;  // 0 new, 1 initialising, 2 ready
    if (InterlockedCompareExchange(&state, 1, 0) == 0) {
        InitializeCriticalSection(&cs);
        InterlockedExchange(&state, 2);
    }
    while (state != 2) Sleep(0);
    return &cs;
}
}  // namespace

CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, NULL, NULL, NULL, NULL};

CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

void CObject::Serialize(CArchive& ar) { (void)ar; }

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

namespace {
AFX_ALLOC_HOOK g_pfnAllocHook = NULL;
LONG g_lAllocRequests = 0;
}  // namespace

AFX_ALLOC_HOOK AFXAPI AfxSetAllocHook(AFX_ALLOC_HOOK pfnAllocHook) {
    AFX_ALLOC_HOOK pfnOld = g_pfnAllocHook;
    g_pfnAllocHook = pfnAllocHook;
    return pfnOld;
}

void* PASCAL CObject::operator new(size_t nSize) {
    AFX_ALLOC_HOOK pfnHook = g_pfnAllocHook;
    if (pfnHook != NULL && !pfnHook(nSize, TRUE, ::InterlockedIncrement(&g_lAllocRequests))) AfxThrowMemoryException();
    void* p = malloc(nSize ? nSize : 1);
    if (!p) AfxThrowMemoryException();
    return p;
}

void PASCAL CObject::operator delete(void* p) noexcept { free(p); }

void* PASCAL CObject::operator new[](size_t nSize) { return CObject::operator new(nSize); }

void PASCAL CObject::operator delete[](void* p) noexcept { free(p); }

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) { AfxClassInit(pNewClass); }

void AFXAPI AfxClassInit(CRuntimeClass* pNewClass) {
    if (!pNewClass) return;
    CRITICAL_SECTION* cs = ClassListLock();
    EnterCriticalSection(cs);
    bool known = false;
    for (CRuntimeClass* p = g_pFirstClass; p; p = p->m_pNextClass)
        if (p == pNewClass) known = true;
    if (!known) {
        pNewClass->m_pNextClass = g_pFirstClass;
        g_pFirstClass = pNewClass;
    }
    LeaveCriticalSection(cs);
}

CRuntimeClass* AFXAPI AfxGetFirstRuntimeClass() { return g_pFirstClass; }

CObject* CRuntimeClass::CreateObject() {
    if (m_pfnCreateObject == NULL) return NULL;
    CObject* pObject = NULL;
    try {
        pObject = (*m_pfnCreateObject)();
    } catch (CException* e) {
        e->Delete();
        pObject = NULL;
    }
    return pObject;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
    for (const CRuntimeClass* p = this; p != NULL; p = p->m_pBaseClass)
        if (p == pBaseClass) return TRUE;
    return FALSE;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCSTR lpszClassName) {
    if (!lpszClassName) return NULL;
    CRITICAL_SECTION* cs = ClassListLock();
    EnterCriticalSection(cs);
    CRuntimeClass* found = NULL;
    for (CRuntimeClass* p = g_pFirstClass; p && !found; p = p->m_pNextClass)
        if (lstrcmpA(p->m_lpszClassName, lpszClassName) == 0) found = p;
    LeaveCriticalSection(cs);
    return found;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(LPCWSTR lpszClassName) {
    if (!lpszClassName) return NULL;
    // Class names are ASCII identifiers; anything else matches nothing.
    char name[256];
    size_t i = 0;
    for (; lpszClassName[i]; ++i) {
        if (i + 1 >= sizeof(name) || lpszClassName[i] > 0x7F) return NULL;
        name[i] = static_cast<char>(lpszClassName[i]);
    }
    name[i] = 0;
    return FromName(name);
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCSTR lpszClassName) {
    CRuntimeClass* p = FromName(lpszClassName);
    return p ? p->CreateObject() : NULL;
}

CObject* PASCAL CRuntimeClass::CreateObject(LPCWSTR lpszClassName) {
    CRuntimeClass* p = FromName(lpszClassName);
    return p ? p->CreateObject() : NULL;
}

void CRuntimeClass::Store(CArchive& ar) const {
    WORD nLen = static_cast<WORD>(strlen(m_lpszClassName));
    ar << static_cast<WORD>(m_wSchema) << nLen;
    ar.Write(m_lpszClassName, nLen);
}

CRuntimeClass* PASCAL CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum) {
    WORD wSchema = 0, nLen = 0;
    char szClassName[64];
    ar >> wSchema;
    *pwSchemaNum = wSchema;
    ar >> nLen;
    if (nLen >= sizeof(szClassName)) return NULL;
    ar.EnsureRead(szClassName, nLen);
    szClassName[nLen] = '\0';
    return FromName(szClassName);
}
