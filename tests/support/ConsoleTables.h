// The console database's tables read back (and changed) past the console's
// own functions, with SQLite directly on "./korl7.sqlite" of the current
// directory: what a page really stored, and rows set up the way an older
// database or another program left them; and, for comparison, the rows the
// console's own walk gives.
#pragma once
#include <string>
#include <vector>

using TableRow = std::vector<std::string>;

// Every row of `table` in its order, each value as text (NULL as "(null)").
std::vector<TableRow> ReadTable(const char* table);
// Every row of `table` as the console's own SelectAllRows walk hands it out
// (NULL as "(null)").
std::vector<TableRow> SelectedRows(const char* table);
// The rows of the IP list ("GBIPList") as the console walks them.
inline std::vector<TableRow> SelectedIpListRows() { return SelectedRows("GBIPList"); }
// A value of the settings table as the console reads it.
std::string SettingValue(const char* column);
// Runs statements; false (and the message in `error`) when one fails.
bool RunStatements(const char* sql, std::string* error = nullptr);

// Makes the database file at `path` one the console can read but not write,
// as a read-only file is on Windows. The file's read-only attribute alone
// does not serve here: Wine runs as the Unix user, and for root a file
// without write permission is still writable. So the header's write version
// (byte 18) is also raised to 3, which SQLite of this version opens read-only
// (SQLITE_READONLY on every write). MakeDatabaseWritable undoes both.
bool MakeDatabaseReadOnly(const std::wstring& path);
bool MakeDatabaseWritable(const std::wstring& path);
