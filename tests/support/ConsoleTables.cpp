// Console tables read back: see ConsoleTables.h.
#include <windows.h>

#include <sqlite3.h>
#include <string>

#include "ConsoleDatabase.h"
#include "ConsoleTables.h"

namespace {

const char kDatabase[] = "./korl7.sqlite";

int Collect(void* user, int columns, char** values, char**) {
    TableRow row;
    for (int i = 0; i < columns; ++i) row.push_back(values[i] ? values[i] : "(null)");
    static_cast<std::vector<TableRow>*>(user)->push_back(row);
    return 0;
}

// The rows of the console's walk (its callbacks get no user pointer).
std::vector<TableRow> g_selected;

int CollectSelected(void*, int columns, char** values, char** names) {
    return Collect(&g_selected, columns, values, names);
}

// Writes the header's write version byte of the database at `path`.
bool WriteDatabaseWriteVersion(const std::wstring& path, unsigned char version) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const LONG kWriteVersionOffset = 18;
    DWORD written = 0;
    bool ok = SetFilePointer(file, kWriteVersionOffset, nullptr, FILE_BEGIN) == (DWORD)kWriteVersionOffset &&
              WriteFile(file, &version, 1, &written, nullptr) && written == 1;
    CloseHandle(file);
    return ok;
}

}  // namespace

bool MakeDatabaseReadOnly(const std::wstring& path) {
    return WriteDatabaseWriteVersion(path, 3) && SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
}

bool MakeDatabaseWritable(const std::wstring& path) {
    return SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL) && WriteDatabaseWriteVersion(path, 1);
}

std::vector<TableRow> ReadTable(const char* table) {
    std::vector<TableRow> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(kDatabase, &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        std::string sql = std::string("select * from ") + table + ";";
        sqlite3_exec(db, sql.c_str(), Collect, &rows, nullptr);
    }
    sqlite3_close(db);
    return rows;
}

bool RunStatements(const char* sql, std::string* error) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(kDatabase, &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    char* message = nullptr;
    if (ok) ok = sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok && error) *error = message ? message : (db ? sqlite3_errmsg(db) : "cannot open");
    sqlite3_free(message);
    sqlite3_close(db);
    return ok;
}

std::vector<TableRow> SelectedRows(const char* table) {
    g_selected.clear();
    SelectAllRows(table, CollectSelected);
    return std::move(g_selected);
}

std::string SettingValue(const char* column) {
    char value[kSettingValueSize] = {};
    GetSettingValue(column, value);
    return value;
}
