// Writing and reading helpers shared by the designer records of gauges,
// diagrams, tiles, tree maps, tag clouds, controls and charts: clamping of
// stored kinds, items on their own lines, nested blocks written from records,
// a walk over sibling elements of one name, and lists of records written and
// read as one block of items.
#pragma once
#include <afx.h>
#include <afxtempl.h>

#include <new>

#include "CQelPTagManager.h"
#include "CQelPVisualInfo.h"

namespace QelVisualInfoTags {

inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Appends an item (a value element or a written block) on its own line.
inline void Add(CString& str, const CString& strItem) { CQelPTagManager::AppendItem(str, strItem); }

// The content a record writes, wrapped as a block on its own line. bForce
// writes the block even when the record writes nothing, as "<TAG></TAG>", so
// that a list item at all its defaults is not lost.
template <typename T>
void WriteBlock(CString& str, LPCTSTR lpszTag, const T& record, BOOL bForce = FALSE) {
    CString strContent;
    record.ToTag(strContent);
    CQelPTagManager::WriteTag(str, lpszTag, strContent, bForce);
}

// An integer kind read into a local preset to nDefault and clamped: a missing
// tag stores the preset.
inline int ReadClamped(CQelPTagManager& tm, LPCTSTR lpszTag, int nDefault, int lo, int hi) {
    int n = nDefault;
    tm.ReadInt(lpszTag, n);
    return Clamp(n, lo, hi);
}

// Every record of the array as an item block inside one list block; bForce
// writes an item whose record writes nothing as "<ITEM></ITEM>", so that an
// item at all its defaults is not lost.
template <typename T>
void WriteList(CString& str, LPCTSTR lpszList, LPCTSTR lpszItem, const CArray<T*, T*>& ar, BOOL bForce = FALSE) {
    CString strList;
    for (INT_PTR i = 0; i < ar.GetSize(); i++) {
        if (ar[i] != NULL) WriteBlock(strList, lpszItem, *ar[i], bForce);
    }
    CQelPTagManager::WriteTag(str, lpszList, strList);
}

// The next element of the name at or after nPos, balanced like the tag
// manager balances it (same-name nesting counted), its trimmed content out;
// nPos moves past it. Walking the siblings this way reads each character
// once, where taking them out of the buffer one by one copies the rest of the
// text for every element. FALSE at the end or at an unbalanced element.
BOOL NextBlock(const CString& str, LPCTSTR lpszTag, int& nPos, CString& strContent);

// Every item of the list block (taken out of the manager) read into a new T
// and added to the array; an item that does not read is dropped. The array
// may hold a base of T. Running out of memory raises CMemoryException, the
// one exception callers of the class library catch; the item being read is
// freed first.
template <typename T, typename Base>
void ReadList(CQelPTagManager& tm, LPCTSTR lpszList, LPCTSTR lpszItem, CArray<Base*, Base*>& ar) {
    CString strList, strItem;
    if (!tm.ExtractTag(lpszList, strList)) return;
    int nPos = 0;
    while (NextBlock(strList, lpszItem, nPos, strItem)) {
        T* p = new (std::nothrow) T;
        if (p == NULL) AfxThrowMemoryException();
        try {
            if (p->FromTag(strItem))
                ar.Add(p);
            else
                delete p;
        } catch (...) {
            delete p;
            throw;
        }
    }
}

template <typename T>
void ReadList(CQelPTagManager& tm, LPCTSTR lpszList, LPCTSTR lpszItem, CArray<T*, T*>& ar) {
    ReadList<T, T>(tm, lpszList, lpszItem, ar);
}

// The data records of the list block that have the data name, each made by
// the kind its "DATA_NAME" names; records of other or unknown names are
// dropped.
void ReadDataList(CQelPTagManager& tm, LPCTSTR lpszList, LPCTSTR lpszItem, LPCTSTR lpszDataName,
                  CArray<CQelPVisualInfo::XData*, CQelPVisualInfo::XData*>& ar);

}  // namespace QelVisualInfoTags
