// afxobject.h: CObject, the root of the class hierarchy, and run-time class
// information (CRuntimeClass, RUNTIME_CLASS and the DECLARE_/IMPLEMENT_ macros).
//
// Every class that names DECLARE_DYNAMIC (class test), DECLARE_DYNCREATE
// (also created by class) or DECLARE_SERIAL (also stored in archives) in its
// body and the matching IMPLEMENT_ macro in one source file owns a static
// CRuntimeClass record. The records are constant-initialised aggregates, so
// RUNTIME_CLASS, IsKindOf and IsDerivedFrom work at any time, also during
// static initialisation.
//
// IMPLEMENT_SERIAL also adds the class to the class list (AfxClassInit) from
// a static initialiser of its source file; archives and CRuntimeClass::FromName
// find classes by name in that list. The head of the list is a plain pointer
// with constant (zero) initialisation, so registration works in whatever order
// the static initialisers run.
//
// Schema numbers: a serial class's schema is written into archives with its
// name; a class whose schema carries VERSIONABLE_SCHEMA also reads older
// schemas and asks CArchive::GetObjectSchema which one it is reading.
#pragma once
#ifndef VARNHOLD_AFXOBJECT_H
#define VARNHOLD_AFXOBJECT_H

#include <windows.h>
#include <stddef.h>
#include <new>

class CObject;
class CArchive;
struct CRuntimeClass;

// Schema flag: the class reads several schemas (CArchive::GetObjectSchema).
#define VERSIONABLE_SCHEMA (0x80000000)

struct AFX_CLASSINIT {
    explicit AFX_CLASSINIT(CRuntimeClass* pNewClass);
};

struct CRuntimeClass {
    LPCSTR m_lpszClassName;                 // class name as written into archives
    int m_nObjectSize;                      // sizeof the class
    UINT m_wSchema;                         // schema; 0xFFFF: not serializable
    CObject*(PASCAL* m_pfnCreateObject)();  // NULL: not creatable by class
    CRuntimeClass* m_pBaseClass;            // NULL for CObject
    CRuntimeClass* m_pNextClass;            // link of the class list
    const AFX_CLASSINIT* m_pClassInit;      // registration object of a serial class

    // A new object of this class, or NULL when it cannot be created (no
    // factory, or the constructor raised a class-library exception).
    CObject* CreateObject();
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

    // The registered (serial) class of that name, or NULL.
    static CRuntimeClass* PASCAL FromName(LPCSTR lpszClassName);
    static CRuntimeClass* PASCAL FromName(LPCWSTR lpszClassName);
    static CObject* PASCAL CreateObject(LPCSTR lpszClassName);
    static CObject* PASCAL CreateObject(LPCWSTR lpszClassName);

    // Archive form: WORD schema, WORD name length, the name's bytes.
    void Store(CArchive& ar) const;
    // Reads that form; NULL when the name is too long or not registered.
    static CRuntimeClass* PASCAL Load(CArchive& ar, UINT* pwSchemaNum);
};

// Adds a class to the class list (once). Safe during static initialisation.
void AFXAPI AfxClassInit(CRuntimeClass* pNewClass);
// First class of the list (walk it with m_pNextClass).
CRuntimeClass* AFXAPI AfxGetFirstRuntimeClass();

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name) \
public: \
    static CRuntimeClass class##class_name; \
    virtual CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name) \
    static CObject* PASCAL CreateObject();

#define DECLARE_SERIAL(class_name) \
    DECLARE_DYNCREATE(class_name) \
    friend CArchive& AFXAPI operator>>(CArchive& ar, class_name*& pOb);

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew, class_init) \
    CRuntimeClass class_name::class##class_name = { \
        #class_name, sizeof(class class_name), (wSchema), pfnNew, RUNTIME_CLASS(base_class_name), NULL, class_init}; \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, NULL, NULL)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
    CObject* PASCAL class_name::CreateObject() { return new class_name; } \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject, NULL)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema) \
    CObject* PASCAL class_name::CreateObject() { return new class_name; } \
    extern AFX_CLASSINIT _init_##class_name; \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject, &_init_##class_name) \
    AFX_CLASSINIT _init_##class_name(RUNTIME_CLASS(class_name)); \
    [[maybe_unused]] CArchive& AFXAPI operator>>(CArchive& ar, class_name*& pOb) { \
        pOb = (class_name*)ar.ReadObject(RUNTIME_CLASS(class_name)); \
        return ar; \
    }

// Run-time classes of class templates: IMPLEMENT_DYNAMIC_T etc. take the
// template head in the first argument.
#define IMPLEMENT_RUNTIMECLASS_T(template_head, class_name, base_class_name, wSchema, pfnNew) \
    template_head CRuntimeClass class_name::class##class_name = { \
        #class_name, sizeof(class_name), (wSchema), pfnNew, RUNTIME_CLASS(base_class_name), NULL, NULL}; \
    template_head CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

class CObject {
public:
    static CRuntimeClass classCObject;
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = 0;

    // Loads or stores the object's data; the base does nothing.
    virtual void Serialize(CArchive& ar);

    BOOL IsSerializable() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    // Objects come from the heap through these, which raise CMemoryException
    // (not std::bad_alloc) when memory runs out.
    void* PASCAL operator new(size_t nSize);
    void* PASCAL operator new(size_t, void* p) noexcept { return p; }
    void PASCAL operator delete(void* p) noexcept;
    void PASCAL operator delete(void* p, void*) noexcept {}
    void* PASCAL operator new[](size_t nSize);
    void PASCAL operator delete[](void* p) noexcept;

protected:
    CObject() noexcept {}

private:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

inline CObject::~CObject() {}

// The object when it is of the class (or derived from it), else NULL; NULL
// for NULL. DYNAMIC_DOWNCAST gives it the class's pointer type.
inline CObject* AFXAPI AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject) {
    return pObject != NULL && pObject->IsKindOf(pClass) ? pObject : NULL;
}
#define DYNAMIC_DOWNCAST(class_name, object) \
    (static_cast<class_name*>(AfxDynamicDownCast(RUNTIME_CLASS(class_name), (CObject*)(object))))

#endif
