#include <afx.h>

#include <cstdint>

#include "CQelPChartValueArray.h"

static_assert(sizeof(int32_t) + sizeof(int32_t) + sizeof(double) == CQelPChartValueArray::ArchivedValueSize,
              "an archived chart value is 16 bytes");

void CQelPChartValueArray::SetChartValuesEmpty(BOOL bEmpty) {
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        ElementAt(i).empty = bEmpty;
        ElementAt(i).axis = NULL;
    }
}

BOOL CQelPChartValueArray::AreChartValuesEmpty() const {
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (!GetAt(i).empty) return FALSE;
    return TRUE;
}

void CQelPChartValueArray::CopyValues(const CQelPChartValueArray& src) {
    if (this == &src) return;
    RemoveAll();
    for (INT_PTR i = 0; i < src.GetSize(); ++i) SetAtGrow(i, src.GetAt(i));
}

CQelPChartValueArray CQelPChartValueArray::MakeRange(double dblLow, double dblHigh) {
    CQelPChartValueArray range;
    range.SetAtGrow(0, CQelPChartValue(dblLow));
    range.SetAtGrow(1, CQelPChartValue(dblHigh));
    return range;
}

void CQelPChartValueArray::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(GetSize());
        for (INT_PTR i = 0; i < GetSize(); ++i) {
            const CQelPChartValue& v = GetAt(i);
            ar << static_cast<int32_t>(0) << static_cast<int32_t>(v.empty) << v.value;
        }
        return;
    }
    RemoveAll();
    // Grown value by value: a count that the archive cannot back ends in the
    // archive's end-of-file error, not in one huge allocation.
    DWORD_PTR nCount = ar.ReadCount();
    for (DWORD_PTR i = 0; i < nCount; ++i) {
        int32_t axisPlaceholder = 0, empty = 0;
        double value = 0.0;
        ar >> axisPlaceholder >> empty >> value;
        SetAtGrow(static_cast<INT_PTR>(i), CQelPChartValue(NULL, empty, value));
    }
}
