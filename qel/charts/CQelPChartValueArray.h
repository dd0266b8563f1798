// CQelPChartValueArray: the values of a data point by component. A lookup
// outside the array yields the empty value; storing past the end grows the
// array with empty values; a negative index throws the invalid-argument
// exception.
//
// Archive form (the same on 32- and 64-bit builds): the element count as
// CArchive::WriteCount writes it, then 16 bytes per value:
//   offset 0  4 bytes  zero (the axis is not stored; loaded values have none)
//   offset 4  4 bytes  empty flag, little-endian BOOL
//   offset 8  8 bytes  value, IEEE double
#pragma once
#include <afxtempl.h>

#include "CQelPChartValue.h"

class CArchive;

class CQelPChartValueArray : public CArray<CQelPChartValue, CQelPChartValue> {
public:
    enum { ArchivedValueSize = 16 };

    CQelPChartValueArray() {}
    CQelPChartValueArray(const CQelPChartValueArray& src) : CArray<CQelPChartValue, CQelPChartValue>() {
        CopyValues(src);
    }
    CQelPChartValueArray& operator=(const CQelPChartValueArray& src) {
        CopyValues(src);
        return *this;
    }

    using CArray<CQelPChartValue, CQelPChartValue>::SetAtGrow;
    // Stores the record at the index, growing the array as needed.
    void SetAtGrow(INT_PTR nIndex, CQelPChartAxis* pAxis, BOOL bEmpty, double dblValue) {
        SetAtGrow(nIndex, CQelPChartValue(pAxis, bEmpty, dblValue));
    }
    // The value at the index, the empty value outside the array.
    CQelPChartValue GetChartValue(INT_PTR nIndex) const {
        return nIndex >= 0 && nIndex < GetSize() ? GetAt(nIndex) : CQelPChartValue();
    }
    // Every record's empty flag set to the flag and its axis cleared.
    void SetChartValuesEmpty(BOOL bEmpty);
    // TRUE when every record is empty (and for no records).
    BOOL AreChartValuesEmpty() const;
    // Empties this array and stores every record of the source.
    void CopyValues(const CQelPChartValueArray& src);
    // The two-value array of a range: the low value, then the high one.
    static CQelPChartValueArray MakeRange(double dblLow, double dblHigh);

    void Serialize(CArchive& ar);
};
