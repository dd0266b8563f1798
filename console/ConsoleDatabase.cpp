// Console database access: see ConsoleDatabase.h.
//
// A missing database file is an error the operator sees ("no slqite file!"):
// the file is opened read-write without the create flag, because a silently
// created empty database would make every setting read as 0 and lose every
// rule the operator adds. Faults are told through the installed reporter,
// once each, outside the database's lock.
#include <windows.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "AnsiText.h"
#include "ConsoleDatabase.h"
#include "WorkerThread.h"

const char kConsoleDatabasePath[] = "./korl7.sqlite";
const char kKeptDatabaseWritesPath[] = "./korl7.sqlite.kept";

namespace {

// How long a statement waits for another process's lock before failing; once
// the lock was found, statements wait only briefly until one succeeds, so
// that a console start against a locked file does not stall on every read.
const int kBusyTimeoutMs = 2000;
const int kBusyTimeoutWhileLockedMs = 100;
// How often the kept writes of a locked database are tried again.
const DWORD kWriteRetryMs = 1000;

const wchar_t* const kFaultTexts[DatabaseFaultCount] = {
    L"no slqite file!\r\n找不到数据库文件 korl7.sqlite 或无法打开它:设置和规则无法读取,更改无法保存。",
    L"数据库文件 korl7.sqlite 已损坏:设置和规则无法读取,更改无法保存。控制台以默认设置继续运行。",
    L"数据库文件 korl7.sqlite 被其他程序锁定:控制台继续运行,所做的更改将在锁定解除后写入。",
    L"数据库文件 korl7.sqlite 是只读的:设置和规则可以读取,但更改无法保存。",
};

// The console's threads (UI, event poll, statistics, release) all write to the
// database. Each call runs on a connection of its own, so within the process
// the calls take turns here instead of racing for SQLite's file lock, which
// under load could outlast the busy timeout and lose a write. The lock is
// recursive: a row callback may itself call into the database.
class DatabaseTurn {
public:
    DatabaseTurn() { EnterCriticalSection(Lock()); }
    ~DatabaseTurn() { LeaveCriticalSection(Lock()); }
    DatabaseTurn(const DatabaseTurn&) = delete;
    DatabaseTurn& operator=(const DatabaseTurn&) = delete;

private:
    static CRITICAL_SECTION* Lock() {
        static CRITICAL_SECTION* lock = [] {
            static CRITICAL_SECTION section;
            InitializeCriticalSection(&section);
            return &section;
        }();
        return lock;
    }
};

// The faults found and the reporter; guarded by FaultLock(), which is never
// held while the reporter runs.
struct FaultState {
    bool found[DatabaseFaultCount] = {};  // found and not cleared by a success since
    bool told[DatabaseFaultCount] = {};   // ... and given to a reporter
    DatabaseFaultReporter reporter = nullptr;
};

CRITICAL_SECTION* FaultLock() {
    static CRITICAL_SECTION* lock = [] {
        static CRITICAL_SECTION section;
        InitializeCriticalSection(&section);
        return &section;
    }();
    return lock;
}

FaultState& Faults() {
    static FaultState* state = new FaultState;  // never freed: threads may outlive statics
    return *state;
}

// Gives every found and untold fault to the reporter (none: they wait).
void TellFaults() {
    DatabaseFaultReporter reporter;
    std::vector<DatabaseFault> tell;
    EnterCriticalSection(FaultLock());
    reporter = Faults().reporter;
    if (reporter != nullptr)
        for (int f = 0; f < DatabaseFaultCount; ++f)
            if (Faults().found[f] && !Faults().told[f]) {
                Faults().told[f] = true;
                tell.push_back(static_cast<DatabaseFault>(f));
            }
    LeaveCriticalSection(FaultLock());
    for (DatabaseFault fault : tell) reporter(fault);
}

void NoteFault(DatabaseFault fault) {
    EnterCriticalSection(FaultLock());
    Faults().found[fault] = true;
    LeaveCriticalSection(FaultLock());
}

// A read (or a write) succeeded: the faults it disproves may be told again
// when they come back. A successful read says nothing about writing.
void ClearFaults(bool wrote) {
    EnterCriticalSection(FaultLock());
    for (int f = 0; f < DatabaseFaultCount; ++f)
        if (wrote || f != DatabaseReadOnly) Faults().found[f] = Faults().told[f] = false;
    LeaveCriticalSection(FaultLock());
}

// The fault an SQLite result code means; false for none (success, or a
// statement that failed on its own, such as a missing table).
bool FaultOfResult(int rc, DatabaseFault* fault) {
    switch (rc & 0xFF) {
    case SQLITE_CANTOPEN: *fault = DatabaseMissing; return true;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_IOERR: *fault = DatabaseDamaged; return true;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: *fault = DatabaseLocked; return true;
    case SQLITE_READONLY: *fault = DatabaseReadOnly; return true;
    default: return false;
    }
}

// Notes the fault of `rc`, if any; answers whether it was the lock.
bool NoteResult(int rc) {
    DatabaseFault fault;
    if (!FaultOfResult(rc, &fault)) return false;
    NoteFault(fault);
    return fault == DatabaseLocked;
}

// Opens the database; null (the fault noted) when it cannot be opened.
sqlite3* OpenDatabase() {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(kConsoleDatabasePath, &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        if (!NoteResult(rc)) NoteFault(DatabaseMissing);
        return nullptr;
    }
    EnterCriticalSection(FaultLock());
    bool locked = Faults().found[DatabaseLocked];
    LeaveCriticalSection(FaultLock());
    sqlite3_busy_timeout(db, locked ? kBusyTimeoutWhileLockedMs : kBusyTimeoutMs);
    return db;
}

// The kept-writes file beside the database: a header line, then one record
// per write, oldest first: the statement's length in bytes in decimal, a line
// feed, the statement's bytes and a line feed. A record cut short (the
// process ended while writing) ends the list; what came before it holds.
const char kKeptFileHeader[] = "varnhold kept writes 1\n";
const char kKeptFileNewPath[] = "./korl7.sqlite.kept.new";

// Whether the kept writes of the process are as the kept file holds them
// (true while there are none and no file); under the database turn.
bool g_keptWritesSaved = true;

// Reads the records of a kept file; false when `data` is no kept file.
bool ParseKeptWrites(const std::string& data, std::deque<std::string>* writes) {
    const size_t headerLength = sizeof(kKeptFileHeader) - 1;
    if (data.compare(0, headerLength, kKeptFileHeader) != 0) return false;
    size_t at = headerLength;
    while (at < data.size()) {
        size_t lineEnd = data.find('\n', at);
        if (lineEnd == std::string::npos || lineEnd == at || lineEnd - at > 10) break;
        char* end = nullptr;
        unsigned long length = std::strtoul(data.c_str() + at, &end, 10);
        if (end != data.c_str() + lineEnd) break;
        size_t body = lineEnd + 1;
        if (length >= data.size() || body + length >= data.size() || data[body + length] != '\n') break;
        writes->push_back(data.substr(body, length));
        at = body + length + 1;
    }
    return true;
}

// The whole of a file, or false when it cannot be read (or is not there).
bool ReadWholeFile(const char* path, std::string* data) {
    HANDLE file =
        CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    char buffer[4096];
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file, buffer, sizeof(buffer), &read, nullptr)) {
            ok = false;
            break;
        }
        if (read == 0) break;
        data->append(buffer, read);
    }
    CloseHandle(file);
    return ok;
}

// Writes `writes` to the kept file (none: removes it); answers whether the
// file now holds them. The new contents go to a file of their own first and
// replace the old one whole, so that a kept file is never half old, half new.
bool SaveKeptWrites(const std::deque<std::string>& writes) {
    if (writes.empty()) return DeleteFileA(kKeptDatabaseWritesPath) || GetLastError() == ERROR_FILE_NOT_FOUND;
    std::string data = kKeptFileHeader;
    for (const std::string& write : writes) {
        data += std::to_string(write.size());
        data += '\n';
        data += write;
        data += '\n';
    }
    HANDLE file =
        CreateFileA(kKeptFileNewPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool ok = WriteFile(file, data.data(), (DWORD)data.size(), &written, nullptr) && written == data.size() &&
              FlushFileBuffers(file);
    CloseHandle(file);
    ok = ok &&
         MoveFileExA(kKeptFileNewPath, kKeptDatabaseWritesPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) DeleteFileA(kKeptFileNewPath);
    return ok;
}

// Writes kept for a locked database, oldest first (under the database turn).
// The first use in a process takes up the writes an earlier run kept in the
// kept file: they are older than anything of this run, so they go first.
std::deque<std::string>& PendingWrites() {
    static std::deque<std::string>* writes = [] {
        std::deque<std::string>* kept = new std::deque<std::string>;
        std::string data;
        // A file that is no kept file is left as it is, for someone to look at.
        if (ReadWholeFile(kKeptDatabaseWritesPath, &data)) ParseKeptWrites(data, kept);
        return kept;
    }();
    return *writes;
}

// The kept file follows the kept writes (under the database turn).
void SyncKeptFile() { g_keptWritesSaved = SaveKeptWrites(PendingWrites()); }

// The worker that retries the kept writes; never freed (see PendingWrites).
CWorkerThread& RetryWorker() {
    static CWorkerThread* worker = [] {
        CWorkerThread* w = new CWorkerThread;
        w->SetName("database write retry");
        return w;
    }();
    return *worker;
}

void RetryWorkerBody(const CWorkerStop& stop, void*) {
    while (!stop.WaitForStop(kWriteRetryMs))
        if (RetryPendingDatabaseWrites() == 0) return;
}

// Makes sure that kept writes are tried again (under the database turn).
void KeepRetrying() {
    if (!PendingWrites().empty() && !RetryWorker().IsRunning()) RetryWorker().Start(&RetryWorkerBody, nullptr);
}

// Whether `name` is a plain SQL identifier (letters, digits, underscores, not
// starting with a digit), so that it can stand in a statement as it is.
bool IsIdentifier(const char* name) {
    if (!name || !*name || (*name >= '0' && *name <= '9')) return false;
    for (const char* p = name; *p; ++p) {
        char c = *p;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

// Writes the kept writes in order on `db` until one still finds the lock
// (under the database turn); answers how many are left. The kept file is
// brought in step with what is left (or tried again when it was not).
size_t FlushPendingWrites(sqlite3* db) {
    std::deque<std::string>& pending = PendingWrites();
    const size_t before = pending.size();
    while (!pending.empty()) {
        int rc = sqlite3_exec(db, pending.front().c_str(), nullptr, nullptr, nullptr);
        if ((rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED) {
            NoteFault(DatabaseLocked);
            break;
        }
        // Written, or refused for good (a fault of its own is noted): either
        // way it leaves the queue.
        if (rc == SQLITE_OK)
            ClearFaults(true);
        else
            NoteResult(rc);
        pending.pop_front();
    }
    if (pending.size() != before || !g_keptWritesSaved) SyncKeptFile();
    return pending.size();
}

// Keeps a write for when the lock goes, in the kept file too, so that it
// outlives the process, and makes sure the retry runs (under the database
// turn).
void KeepWrite(const char* sql) {
    PendingWrites().push_back(sql);
    SyncKeptFile();
    KeepRetrying();
}

// How a statement is run.
enum StatementKind {
    ReadStatement,  // its values are wanted now; a lock leaves them unread
    WriteStatement  // a lock keeps it for later
};

// Runs `sql` on a fresh connection through sqlite3_exec: 1 on success (or,
// for a write, kept for later), 0 on failure.
int RunStatement(const char* sql, StatementKind kind, int (*callback)(void*, int, char**, char**), void* user) {
    int result = 0;
    {
        DatabaseTurn turn;
        sqlite3* db = OpenDatabase();
        if (db) {
            // Kept writes go first, so that the order of writes holds.
            const size_t kept = FlushPendingWrites(db);
            if (kept > 0) KeepRetrying();
            if (kept > 0 && kind == WriteStatement) {
                KeepWrite(sql);
                result = 1;
            } else {
                char* error = nullptr;
                int rc = sqlite3_exec(db, sql, callback, user, &error);
                sqlite3_free(error);
                if (rc == SQLITE_OK) {
                    ClearFaults(kind == WriteStatement);
                    result = 1;
                } else if (NoteResult(rc) && kind == WriteStatement) {
                    KeepWrite(sql);
                    result = 1;
                }
            }
            sqlite3_close(db);
        }
    }
    TellFaults();
    return result;
}

// Hands a row to the caller's callback with NULL values read as "".
int NullSafeRow(void* user, int columns, char** values, char** names) {
    SqlRowCallback callback = *static_cast<SqlRowCallback*>(user);
    std::vector<char*> texts(static_cast<size_t>(columns > 0 ? columns : 0) + 1, nullptr);
    static char empty[] = "";
    for (int i = 0; i < columns; ++i) texts[i] = values && values[i] ? values[i] : empty;
    return callback(nullptr, columns, texts.data(), names);
}

}  // namespace

std::string FormatSql(const char* format, ...) {
    va_list args;
    va_start(args, format);
    char* text = sqlite3_vmprintf(format, args);
    va_end(args);
    std::string out = text ? text : "";
    sqlite3_free(text);
    return out;
}

const wchar_t* DatabaseFaultText(DatabaseFault fault) {
    return fault >= 0 && fault < DatabaseFaultCount ? kFaultTexts[fault] : L"";
}

DatabaseFaultReporter SetDatabaseFaultReporter(DatabaseFaultReporter reporter) {
    EnterCriticalSection(FaultLock());
    DatabaseFaultReporter previous = Faults().reporter;
    Faults().reporter = reporter;
    // What the previous reporter was told is its own: a fault that still
    // holds is found again by the next statement and told to this one.
    for (int f = 0; f < DatabaseFaultCount; ++f)
        if (Faults().told[f]) Faults().found[f] = Faults().told[f] = false;
    LeaveCriticalSection(FaultLock());
    TellFaults();
    return previous;
}

size_t PendingDatabaseWrites() {
    DatabaseTurn turn;
    return PendingWrites().size();
}

bool PendingDatabaseWritesSaved() {
    DatabaseTurn turn;
    return PendingWrites().empty() || g_keptWritesSaved;
}

size_t RetryPendingDatabaseWrites() {
    size_t left;
    {
        DatabaseTurn turn;
        if (PendingWrites().empty()) return 0;
        sqlite3* db = OpenDatabase();
        left = db ? FlushPendingWrites(db) : PendingWrites().size();
        sqlite3_close(db);
        if (!g_keptWritesSaved) SyncKeptFile();
    }
    TellFaults();
    return left;
}

void StopDatabaseRetry() {
    // The worker touches nothing but the database's own process-wide state,
    // so a write kept after this may start it again.
    RetryWorker().StopAndJoin();
    RetryPendingDatabaseWrites();
}

namespace {

// Reads one column of the settings row into `value` on an open connection
// (under the database turn): unchanged when there is no such row or the read
// fails. Answers whether the database's lock kept the read out.
bool ReadSettingOn(sqlite3* db, const char* column, char* value) {
    if (!IsIdentifier(column) || !value) return false;
    std::string sql = FormatSql("select %s from Setting WHERE is_main='1';", column);
    char** table = nullptr;
    int rows = 0, columns = 0;
    char* error = nullptr;
    int rc = sqlite3_get_table(db, sql.c_str(), &table, &rows, &columns, &error);
    bool locked = false;
    if (rc == SQLITE_OK) {
        ClearFaults(false);
        if (rows >= 1 && columns >= 1) {
            // table[0 .. columns-1] are the column names; the first row follows.
            const char* text = table[columns] ? table[columns] : "";
            std::string cut = CutAnsi(text, kSettingValueSize - 1);
            memcpy(value, cut.c_str(), cut.size() + 1);
        }
    } else {
        locked = NoteResult(rc);
    }
    sqlite3_free(error);
    sqlite3_free_table(table);
    return locked;
}

}  // namespace

void GetSettingValue(const char* column, char* value) {
    char* values[] = {value};
    GetSettingValues(&column, values, 1);
}

void GetSettingValues(const char* const* columns, char* const* values, size_t count) {
    if (!columns || !values) return;
    // Names that are refused are never read, and without any other the
    // database is not even opened.
    bool anyColumn = false;
    for (size_t i = 0; i < count; ++i) anyColumn = anyColumn || (IsIdentifier(columns[i]) && values[i]);
    if (!anyColumn) return;
    {
        DatabaseTurn turn;
        sqlite3* db = OpenDatabase();
        if (db) {
            // A setting written earlier is read as written.
            if (FlushPendingWrites(db) > 0) KeepRetrying();
            for (size_t i = 0; i < count; ++i)
                // Once the lock is found, the other reads wait only briefly,
                // as a fresh connection would.
                if (ReadSettingOn(db, columns[i], values[i])) sqlite3_busy_timeout(db, kBusyTimeoutWhileLockedMs);
            sqlite3_close(db);
        }
    }
    TellFaults();
}

void SetSettingValue(const char* column, const char* value) {
    if (!IsIdentifier(column)) return;
    std::string sql = FormatSql("UPDATE Setting set %s='%q' WHERE is_main='1';", column, value ? value : "");
    RunStatement(sql.c_str(), WriteStatement, nullptr, nullptr);
}

void SelectAllRows(const char* table, SqlRowCallback callback) {
    if (!IsIdentifier(table) || !callback) return;
    std::string sql = FormatSql("select * from %s;", table);
    RunStatement(sql.c_str(), ReadStatement, NullSafeRow, &callback);
}

int ExecSql(const char* statement) {
    if (!statement) return 0;
    return RunStatement(statement, WriteStatement, nullptr, nullptr);
}

size_t ExecSqlInTransaction(const std::vector<std::string>& statements) {
    if (statements.empty()) return 0;
    size_t done = 0;
    {
        DatabaseTurn turn;
        sqlite3* db = OpenDatabase();
        // An import into a locked database is refused as a whole rather than
        // kept: the operator is told and may import again.
        const size_t kept = db ? FlushPendingWrites(db) : 0;
        if (kept > 0) KeepRetrying();
        if (db && kept == 0) {
            int rc = sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK) {
                for (const std::string& statement : statements) {
                    rc = sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr);
                    if (rc != SQLITE_OK) break;
                    ++done;
                }
                NoteResult(rc);
                // What succeeded is kept; a commit that fails keeps nothing.
                rc = sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
                if (rc != SQLITE_OK) {
                    NoteResult(rc);
                    sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
                    done = 0;
                } else if (done > 0) {
                    ClearFaults(true);
                }
            } else {
                NoteResult(rc);
            }
        }
        sqlite3_close(db);
    }
    TellFaults();
    return done;
}
