// Console database access: see ConsoleDatabase.h.
//
// A missing database file is an error the operator sees ("no slqite file!"):
// the file is opened read-write without the create flag, because a silently
// created empty database would make every setting read as 0 and lose every
// rule the operator adds.
#include <windows.h>

#include <cstdarg>
#include <cstring>
#include <sqlite3.h>
#include <vector>

#include "AnsiText.h"
#include "ConsoleDatabase.h"

const char kConsoleDatabasePath[] = "./korl7.sqlite";

namespace {

// How long a statement waits for another process's lock before failing.
const int kBusyTimeoutMs = 2000;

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

// Opens the database or tells the operator it is missing; null on failure.
sqlite3* OpenDatabase() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(kConsoleDatabasePath, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        MessageBoxW(nullptr, L"no slqite file!", nullptr, MB_OK);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return db;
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

// Runs `sql` on a fresh connection through sqlite3_exec; true on success.
bool RunStatement(const char* sql, int (*callback)(void*, int, char**, char**), void* user) {
    DatabaseTurn turn;
    sqlite3* db = OpenDatabase();
    if (!db) return false;
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql, callback, user, &error);
    sqlite3_free(error);
    sqlite3_close(db);
    return rc == SQLITE_OK;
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

void GetSettingValue(const char* column, char* value) {
    if (!IsIdentifier(column) || !value) return;
    std::string sql = FormatSql("select %s from Setting WHERE is_main='1';", column);
    DatabaseTurn turn;
    sqlite3* db = OpenDatabase();
    if (!db) return;
    char** table = nullptr;
    int rows = 0, columns = 0;
    char* error = nullptr;
    if (sqlite3_get_table(db, sql.c_str(), &table, &rows, &columns, &error) == SQLITE_OK && rows >= 1 && columns >= 1) {
        // table[0 .. columns-1] are the column names; the first row follows.
        const char* text = table[columns] ? table[columns] : "";
        std::string cut = CutAnsi(text, kSettingValueSize - 1);
        memcpy(value, cut.c_str(), cut.size() + 1);
    }
    sqlite3_free(error);
    sqlite3_free_table(table);
    sqlite3_close(db);
}

void SetSettingValue(const char* column, const char* value) {
    if (!IsIdentifier(column)) return;
    std::string sql = FormatSql("UPDATE Setting set %s='%q' WHERE is_main='1';", column, value ? value : "");
    RunStatement(sql.c_str(), nullptr, nullptr);
}

void SelectAllRows(const char* table, SqlRowCallback callback) {
    if (!IsIdentifier(table) || !callback) return;
    std::string sql = FormatSql("select * from %s;", table);
    RunStatement(sql.c_str(), NullSafeRow, &callback);
}

int ExecSql(const char* statement) {
    if (!statement) return 0;
    return RunStatement(statement, nullptr, nullptr) ? 1 : 0;
}

size_t ExecSqlInTransaction(const std::vector<std::string>& statements) {
    if (statements.empty()) return 0;
    DatabaseTurn turn;
    sqlite3* db = OpenDatabase();
    if (!db) return 0;
    size_t done = 0;
    if (sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr) == SQLITE_OK) {
        for (const std::string& statement : statements) {
            if (sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) break;
            ++done;
        }
        // What succeeded is kept; a commit that fails keeps nothing.
        if (sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
            done = 0;
        }
    }
    sqlite3_close(db);
    return done;
}
