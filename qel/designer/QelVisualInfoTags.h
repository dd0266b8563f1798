// Writing and reading helpers shared by the designer records of diagrams,
// tiles, tree maps, tag clouds, controls and charts: clamping of stored
// kinds, items on their own lines, nested blocks written from records, and a
// walk over sibling elements of one name.
#pragma once
#include <afx.h>

#include "CQelPTagManager.h"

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

// The next element of the name at or after nPos, balanced like the tag
// manager balances it (same-name nesting counted), its trimmed content out;
// nPos moves past it. Walking the siblings this way reads each character
// once, where taking them out of the buffer one by one copies the rest of the
// text for every element. FALSE at the end or at an unbalanced element.
BOOL NextBlock(const CString& str, LPCTSTR lpszTag, int& nPos, CString& strContent);

}  // namespace QelVisualInfoTags
