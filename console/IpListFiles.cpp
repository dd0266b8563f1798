// IP list imports and exports: see IpListFiles.h.
#include <windows.h>

#include <ctime>
#include <string>

#include "ConsoleDatabase.h"
#include "IpListAddress.h"
#include "IpListFiles.h"

ImportFileCheck CheckImportFile(LPCTSTR path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (path == NULL || !GetFileAttributesExW(path, GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return ImportFileUnreadable;
    ULONGLONG size = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    if (size > kImportFileLimit) return ImportFileTooLarge;
    // Opened as the reader opens it.
    HANDLE file = CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return ImportFileUnreadable;
    CloseHandle(file);
    return ImportFileOk;
}

CString ImportFileRefusalText(ImportFileCheck check, LPCTSTR path) {
    CString text;
    if (check == ImportFileTooLarge)
        text.Format(L"文件 %s 太大(超过 %u MB),没有导入。", path, static_cast<unsigned>(kImportFileLimit >> 20));
    else if (check == ImportFileUnreadable)
        text.Format(L"无法读取文件 %s,没有导入。", path);
    return text;
}

IpListImportResult ImportIpListLines(const std::vector<CStringA>& lines, bool white, HANDLE device, const char* time,
                                     HANDLE stop) {
    IpListImportResult result;
    std::vector<std::string> statements;
    std::vector<size_t> lineOf;  // the line number of each statement
    for (size_t i = 0; i < lines.size(); ++i) {
        const CStringA& line = lines[i];
        if (line.IsEmpty()) continue;
        if (!IsIpListAddress(line)) {
            if (result.skipped++ == 0) result.firstSkippedLine = i + 1;
            continue;
        }
        statements.push_back(
            FormatSql(white ? "insert into GBIPList values('%q',1,'%q');" : "insert into GBIPList values('%q',0,'%q');",
                      line.GetString(), time));
        lineOf.push_back(i + 1);
    }
    size_t stored = statements.empty() ? 0 : ExecSqlInTransaction(statements);
    if (stored < statements.size()) result.stoppedAtLine = lineOf[stored];
    // Only what the database kept goes to the driver, so that the two agree
    // at the next start.
    size_t sent = 0;
    for (size_t i = 0; i < lines.size() && sent < stored; ++i) {
        if (stop != NULL && WaitForSingleObject(stop, 0) == WAIT_OBJECT_0) break;
        if (lines[i].IsEmpty() || !IsIpListAddress(lines[i])) continue;
        SendIpListAddress(device, lines[i], white);
        ++sent;
    }
    result.imported = stored;
    return result;
}

CString ImportReportText(const IpListImportResult& result) {
    CString text;
    if (result.skipped == 0 && result.stoppedAtLine == 0) return text;
    text.Format(L"导入了 %u 个IP地址", static_cast<unsigned>(result.imported));
    if (result.skipped) {
        CString skipped;
        skipped.Format(L",跳过了 %u 行不是IP地址的内容(第一处在第 %u 行)", static_cast<unsigned>(result.skipped),
                       static_cast<unsigned>(result.firstSkippedLine));
        text += skipped;
    }
    if (result.stoppedAtLine) {
        CString stopped;
        stopped.Format(L",在第 %u 行写入数据库失败,导入到此停止", static_cast<unsigned>(result.stoppedAtLine));
        text += stopped;
    }
    return text;
}

BOOL AppendLinesToFile(LPCTSTR path, const std::vector<CStringA>& texts) {
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return FALSE;
    std::string bytes;
    for (const CStringA& text : texts) {
        bytes.append(text.GetString(), static_cast<size_t>(text.GetLength()));
        bytes.append("\r\n");
    }
    LARGE_INTEGER zero = {};
    BOOL ok = SetFilePointerEx(file, zero, nullptr, FILE_END);
    DWORD wrote = 0;
    if (ok && !bytes.empty())
        ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr) && wrote == bytes.size();
    CloseHandle(file);
    return ok;
}

CStringA IpListTimeNow() {
    time_t now = time(nullptr);
    struct tm local;
    char text[32] = {};
    if (localtime_s(&local, &now) == 0) strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return CStringA(text);
}
