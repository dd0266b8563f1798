// A property holding a list of image indexes (an appointment's icons, drawn in
// list order). Its archive is the count followed by each index, 32-bit.
#pragma once
#include <afxtempl.h>

#include "CQelPAppointmentBaseProperty.h"

class CQelPAppointmentPropertyImages : public CQelPAppointmentBaseProperty {
    DECLARE_SERIAL(CQelPAppointmentPropertyImages)
public:
    CQelPAppointmentPropertyImages();
    explicit CQelPAppointmentPropertyImages(const CList<int, int>& images);

    void Serialize(CArchive& ar) override;
    BOOL IsValid() const override { return TRUE; }
    CQelPAppointmentBaseProperty& CopyFrom(const CQelPAppointmentBaseProperty& other) override;
    BOOL IsEqual(const CQelPAppointmentBaseProperty& other) const override;

    // Empties `images` and copies the indexes into it in order.
    void GetImages(CList<int, int>& images) const;

private:
    CList<int, int> m_Images;  // image indexes, in drawing order
};

// Replaces the contents of `to` by those of `from`, in order.
void QelCopyImageList(CList<int, int>& to, const CList<int, int>& from);
