#include "CQelPAppointmentPropertyList.h"

IMPLEMENT_SERIAL(CQelPAppointmentPropertyList, CObject, VERSIONABLE_SCHEMA | 1)

namespace {
typedef CMap<DWORD, DWORD, CQelPAppointmentBaseProperty*, CQelPAppointmentBaseProperty*> PropertyMap;

// The first pair from `pPair` on that holds a property.
const PropertyMap::CPair* FirstHeldPropertyFrom(const PropertyMap& map, const PropertyMap::CPair* pPair) {
    while (pPair != NULL && pPair->value == NULL) pPair = map.PGetNextAssoc(pPair);
    return pPair;
}
}  // namespace

CQelPAppointmentPropertyList::~CQelPAppointmentPropertyList() { RemoveAll(); }

BOOL CQelPAppointmentPropertyList::Add(DWORD id, CQelPAppointmentBaseProperty* pProperty) {
    if (pProperty == NULL || Has(id)) return FALSE;
    m_Properties[id] = pProperty;
    return TRUE;
}

CQelPAppointmentBaseProperty* CQelPAppointmentPropertyList::Get(DWORD id) const {
    CQelPAppointmentBaseProperty* pProperty = NULL;
    return m_Properties.Lookup(id, pProperty) ? pProperty : NULL;
}

INT_PTR CQelPAppointmentPropertyList::GetCount() const {
    INT_PTR count = 0;
    for (POSITION pos = GetStartPosition(); pos != NULL; count++) {
        DWORD id;
        CQelPAppointmentBaseProperty* pProperty;
        GetNext(pos, id, pProperty);
    }
    return count;
}

POSITION CQelPAppointmentPropertyList::GetStartPosition() const {
    return (POSITION)FirstHeldPropertyFrom(m_Properties, m_Properties.PGetFirstAssoc());
}

void CQelPAppointmentPropertyList::GetNext(POSITION& pos, DWORD& id, CQelPAppointmentBaseProperty*& pProperty) const {
    const PropertyMap::CPair* pPair = (const PropertyMap::CPair*)pos;
    id = pPair->key;
    pProperty = pPair->value;
    pos = (POSITION)FirstHeldPropertyFrom(m_Properties, m_Properties.PGetNextAssoc(pPair));
}

void CQelPAppointmentPropertyList::RemoveAll() {
    for (const PropertyMap::CPair* pPair = m_Properties.PGetFirstAssoc(); pPair != NULL;
         pPair = m_Properties.PGetNextAssoc(pPair))
        delete pPair->value;
    m_Properties.RemoveAll();
}

void CQelPAppointmentPropertyList::CopyFrom(const CQelPAppointmentPropertyList& other) {
    if (&other == this) return;
    RemoveAll();
    for (POSITION pos = other.GetStartPosition(); pos != NULL;) {
        DWORD id;
        CQelPAppointmentBaseProperty* pProperty;
        other.GetNext(pos, id, pProperty);
        CQelPAppointmentBaseProperty* pCopy = pProperty->CreateCopy();
        if (pCopy != NULL) m_Properties[id] = pCopy;
    }
}

BOOL CQelPAppointmentPropertyList::IsEqual(const CQelPAppointmentPropertyList& other) const {
    if (&other == this) return TRUE;
    if (GetCount() != other.GetCount()) return FALSE;
    for (POSITION pos = GetStartPosition(); pos != NULL;) {
        DWORD id;
        CQelPAppointmentBaseProperty* pProperty;
        GetNext(pos, id, pProperty);
        const CQelPAppointmentBaseProperty* pOther = other.Get(id);
        if (pOther == NULL || pOther->IsNotEqual(*pProperty)) return FALSE;
    }
    return TRUE;
}

void CQelPAppointmentPropertyList::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<int>(GetCount());
        for (POSITION pos = GetStartPosition(); pos != NULL;) {
            DWORD id;
            CQelPAppointmentBaseProperty* pProperty;
            GetNext(pos, id, pProperty);
            ar << id;
            ar.WriteObject(pProperty);
        }
        return;
    }
    RemoveAll();
    int count = 0;
    ar >> count;
    for (int i = 0; i < count; i++) {
        DWORD id = 0;
        ar >> id;
        CObject* pObject = ar.ReadObject(RUNTIME_CLASS(CQelPAppointmentBaseProperty));
        CQelPAppointmentBaseProperty* pProperty = static_cast<CQelPAppointmentBaseProperty*>(pObject);
        if (pProperty == NULL) continue;
        // A repeated id stores the later property under it; the earlier one is deleted.
        CQelPAppointmentBaseProperty*& slot = m_Properties[id];
        delete slot;
        slot = pProperty;
    }
}
