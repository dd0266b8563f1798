#include "CQelPAppointmentPropertyImages.h"

IMPLEMENT_SERIAL(CQelPAppointmentPropertyImages, CQelPAppointmentBaseProperty, VERSIONABLE_SCHEMA | 1)

void QelCopyImageList(CList<int, int>& to, const CList<int, int>& from) {
    if (&to == &from) return;
    to.RemoveAll();
    for (POSITION pos = from.GetHeadPosition(); pos != NULL;) to.AddTail(from.GetNext(pos));
}

CQelPAppointmentPropertyImages::CQelPAppointmentPropertyImages() : m_Images(10) {}

CQelPAppointmentPropertyImages::CQelPAppointmentPropertyImages(const CList<int, int>& images) : m_Images(10) {
    QelCopyImageList(m_Images, images);
}

void CQelPAppointmentPropertyImages::Serialize(CArchive& ar) {
    CQelPAppointmentBaseProperty::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_Images.GetCount());
        for (POSITION pos = m_Images.GetHeadPosition(); pos != NULL;) ar << m_Images.GetNext(pos);
        return;
    }
    // Loading appends what it reads (a property read through the archive's
    // object protocol starts empty).
    int count = 0;
    ar >> count;
    for (int i = 0; i < count; i++) {
        int index = 0;
        ar >> index;
        m_Images.AddTail(index);
    }
}

CQelPAppointmentBaseProperty& CQelPAppointmentPropertyImages::CopyFrom(const CQelPAppointmentBaseProperty& other) {
    const CQelPAppointmentPropertyImages* pOther = DYNAMIC_DOWNCAST(CQelPAppointmentPropertyImages, &other);
    if (pOther != NULL) QelCopyImageList(m_Images, pOther->m_Images);
    return *this;
}

BOOL CQelPAppointmentPropertyImages::IsEqual(const CQelPAppointmentBaseProperty& other) const {
    if (this == &other) return TRUE;
    const CQelPAppointmentPropertyImages* pOther = DYNAMIC_DOWNCAST(CQelPAppointmentPropertyImages, &other);
    if (pOther == NULL || pOther->m_Images.GetCount() != m_Images.GetCount()) return FALSE;
    POSITION mine = m_Images.GetHeadPosition();
    POSITION theirs = pOther->m_Images.GetHeadPosition();
    while (mine != NULL && theirs != NULL)
        if (m_Images.GetNext(mine) != pOther->m_Images.GetNext(theirs)) return FALSE;
    return TRUE;
}

void CQelPAppointmentPropertyImages::GetImages(CList<int, int>& images) const { QelCopyImageList(images, m_Images); }
