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
