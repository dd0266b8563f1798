// The archive record of a grid row. The grid's rows format writes a row
// object with its class name and then the row's items; this record holds the
// row's own fields only.
//
// Record, in order (32-bit values): user data (low 32 bits), group flag,
// enabled, allow edit, flags; then the line count, present only when the
// workspace's data version is at least GridRowLinesDataVersion.
#include "CQelPGridRow.h"
#include "CQelPWorkspace.h"

namespace {

// The first data version whose row records carry the line count.
const int GridRowLinesDataVersion = 0x18001;

// Row records of the current workspace carry the line count.
bool GridRowRecordHasLines() {
    CQelPWorkspace* pWorkspace = GetWorkspace();
    return pWorkspace != NULL && pWorkspace->GetDataVersion() >= GridRowLinesDataVersion;
}

}  // namespace

void CQelPGridRow::Serialize(CArchive& ar) {
    if (ar.IsLoading())
        ReadFromArchive(ar, FALSE);
    else
        WriteToArchive(ar);
}

void CQelPGridRow::WriteToArchive(CArchive& ar) {
    ar << (DWORD)m_dwData << (DWORD)m_bGroup << (DWORD)m_bEnabled << (DWORD)m_bAllowEdit << m_dwFlags;
    if (GridRowRecordHasLines()) ar << (LONG)m_nLines;
}

void CQelPGridRow::ReadArchiveRecord(CArchive& ar, ArchiveRecord& record) {
    ar >> record.dwData >> record.dwGroup >> record.dwEnabled >> record.dwAllowEdit >> record.dwFlags;
    record.nLines = 1;
    if (GridRowRecordHasLines()) ar >> record.nLines;
}

void CQelPGridRow::TakeArchiveRecord(const ArchiveRecord& record) {
    m_dwData = record.dwData;
    m_bGroup = (BOOL)record.dwGroup;
    m_bEnabled = (BOOL)record.dwEnabled;
    m_bAllowEdit = (BOOL)record.dwAllowEdit;
    m_dwFlags = record.dwFlags;
    SetLinesNumber(record.nLines);
}

BOOL CQelPGridRow::ReadFromArchive(CArchive& ar, BOOL bTestOnly) {
    ArchiveRecord record;
    ReadArchiveRecord(ar, record);
    if (!bTestOnly) TakeArchiveRecord(record);
    return TRUE;
}
