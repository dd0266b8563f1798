// A caption row: its caption and its archive record.
#include "CQelPGridCaptionRow.h"

IMPLEMENT_SERIAL(CQelPGridCaptionRow, CQelPGridRow, VERSIONABLE_SCHEMA | 1)

namespace {
// Child-list block size of a caption row.
const int GridCaptionRowBlockSize = 10;
}  // namespace

// Both constructors go through the group-row constructor and clear the
// group flag: a caption row is not a group.
CQelPGridCaptionRow::CQelPGridCaptionRow() : CQelPGridRow(CString(), 0, GridCaptionRowBlockSize) { m_bGroup = FALSE; }

CQelPGridCaptionRow::CQelPGridCaptionRow(const CString& strCaption, DWORD_PTR dwData)
    : CQelPGridRow(strCaption, dwData, GridCaptionRowBlockSize), m_strCaption(strCaption) {
    m_bGroup = FALSE;
}

void CQelPGridCaptionRow::WriteToArchive(CArchive& ar) {
    CQelPGridRow::WriteToArchive(ar);
    ar << m_strCaption;
}

BOOL CQelPGridCaptionRow::ReadFromArchive(CArchive& ar, BOOL bTestOnly) {
    ArchiveRecord record;
    ReadArchiveRecord(ar, record);
    CString strCaption;
    ar >> strCaption;
    if (bTestOnly) return TRUE;
    TakeArchiveRecord(record);
    m_strCaption = strCaption;
    return TRUE;
}
