// The IP list page's imports and exports of address files, apart from the
// page's windows: an import checks the lines of a file, stores the addresses
// in GBIPList in one transaction and sends what was stored to the driver; an
// export appends address texts to a file, each followed by CR LF.
//
// An import skips blank lines and lines that are not an address (telling the
// operator afterwards how many, and the first of them), and stops at the
// first row the database refuses, keeping the rows before it.
#pragma once
#include <windows.h>

#include <afx.h>

#include <cstddef>
#include <vector>

struct IpListImportResult {
    size_t imported = 0;          // addresses stored and sent to the driver
    size_t skipped = 0;           // lines with text that is not an address
    size_t firstSkippedLine = 0;  // number (from 1) of the first of them, 0 for none
    size_t stoppedAtLine = 0;     // number of the line the database refused, 0 when none was
};

// The largest import file read; a larger one is refused whole.
const ULONGLONG kImportFileLimit = 64ull << 20;

// Whether a file can be imported.
enum ImportFileCheck {
    ImportFileOk,
    ImportFileTooLarge,   // larger than kImportFileLimit
    ImportFileUnreadable  // missing, a folder, or not openable for reading
};
// Checks the file at `path` before an import reads it.
ImportFileCheck CheckImportFile(LPCTSTR path);
// What the operator is told of a file that is refused; empty for ImportFileOk.
CString ImportFileRefusalText(ImportFileCheck check, LPCTSTR path);

// Imports `lines` (as CDealwithStr::ReadIpListFile gives them) into the white
// or the black list: "insert into GBIPList values('<address>',1|0,'<time>');"
// for every address line, in one transaction, then each stored address to
// the driver on `device` (star ranges as their 255 addresses).
// A set `stop` (optional) ends the sending early; the stored rows then reach
// the driver at the next start.
IpListImportResult ImportIpListLines(const std::vector<CStringA>& lines, bool white, HANDLE device, const char* time,
                                     HANDLE stop = NULL);

// What the operator is told after an import that skipped lines or stopped;
// empty when every line was imported or blank.
CString ImportReportText(const IpListImportResult& result);

// Appends every text and CR LF to the file at `path`, creating it when it is
// missing and never emptying it. FALSE when the file cannot be opened (no
// sharing) or written.
BOOL AppendLinesToFile(LPCTSTR path, const std::vector<CStringA>& texts);

// The current local time as "%Y-%m-%d %H:%M:%S", the form of GBIPList's
// time column.
CStringA IpListTimeNow();
