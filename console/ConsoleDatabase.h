// The console database: settings and rules in the SQLite file
// "./korl7.sqlite" of the current directory (shipped with the product; the
// console never creates or alters a table). The functions below are the only
// access. Each opens the database, runs its statement (GetSettingValues: one
// read per setting) and closes it again, so no connection stays open and every
// statement stands alone (autocommit).
//
// SQL is narrow text in the ANSI code page. Values never reach a statement
// unquoted: callers build statements with FormatSql, whose %q quotes a text
// value (doubling its single quotes), and the setting functions quote theirs.
// Table and column names must be plain identifiers; anything else is refused.
//
// Faults the operator sees: a database that is missing (or cannot be
// opened), damaged, locked by another program past the wait, or read-only is
// told once per fault, by the reporter the program installs
// (SetDatabaseFaultReporter: the main dialog posts it to itself and shows one
// box on its UI thread). The functions here never show a box: they may run
// on any thread and while a caller holds a lock. A fault is told again only
// after a statement has succeeded since. A write that finds the database
// locked is kept and written, in order, once the lock goes (a worker retries
// it every second; the next statement of the console tries it first); reads
// leave their values unchanged. Kept writes are also kept in a file beside
// the database ("./korl7.sqlite.kept"), so that an exit while the lock is
// still held loses none: the first statement of the next run writes them
// before anything else, and the file goes once they are all written.
//
// Tables: Setting (one row with is_main 1: is_main, start_pps, stop_pps,
// is_resiis, use_run, use_agent, use_agent_data), PortRule (port, five fixed
// integers, port_rule, add_time), GBIPList (address, gb_type, time) and
// GreenUrl (host, path, reason, time, all_url).
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// What can keep the console from its database.
enum DatabaseFault {
    DatabaseMissing,   // the file is missing or cannot be opened
    DatabaseDamaged,   // not a database, or a damaged one
    DatabaseLocked,    // another program holds its lock past the wait
    DatabaseReadOnly,  // it can be read but not written
    DatabaseFaultCount
};

// What the operator reads about a fault.
const wchar_t* DatabaseFaultText(DatabaseFault fault);

// Called once for each fault (any thread, no lock of the database held).
typedef void (*DatabaseFaultReporter)(DatabaseFault fault);
// Installs the reporter (NULL: none; faults found meanwhile wait for the next
// one installed, which is told them at once). Faults told to the one it
// replaces are forgotten: the next statement that meets one finds it anew.
// Answers the reporter it replaces.
DatabaseFaultReporter SetDatabaseFaultReporter(DatabaseFaultReporter reporter);

// Writes kept for a locked database, not yet written (those an earlier run
// left in the kept file included).
size_t PendingDatabaseWrites();
// Whether the kept writes are in the kept file, so that they outlive the
// process (true when there are none). False when the file cannot be written;
// each retry tries it again.
bool PendingDatabaseWritesSaved();
// Tries the kept writes now; answers how many are still kept.
size_t RetryPendingDatabaseWrites();
// Stops the worker that retries the kept writes and tries them one last time
// (the main dialog's shutdown).
void StopDatabaseRetry();

// SQLite's row callback: user pointer (always null here), column count,
// column values as texts (never null: NULL reads as ""), column names.
// Returning non-zero stops the walk.
typedef int (*SqlRowCallback)(void* user, int columns, char** values, char** names);

// The database file, relative to the current directory.
extern const char kConsoleDatabasePath[];
// The file beside it that holds the kept writes while there are any.
extern const char kKeptDatabaseWritesPath[];

// Size of the buffer GetSettingValue fills (the value is cut to 31 bytes).
const int kSettingValueSize = 32;

// Reads one column of the settings row as text into `value` (32 bytes). When
// there is no such row (or the database cannot be read) `value` is unchanged.
void GetSettingValue(const char* column, char* value);

// Reads `count` columns of the settings row, each as GetSettingValue does
// (columns[i] into values[i], 32 bytes each; a value stays unchanged when it
// cannot be read), through one opening of the database: for a caller that
// needs several settings at once, such as a page coming up.
void GetSettingValues(const char* const* columns, char* const* values, size_t count);

// Writes one column of the settings row.
void SetSettingValue(const char* column, const char* value);

// Calls `callback` for every row of `table`, in the table's order.
void SelectAllRows(const char* table, SqlRowCallback callback);

// Runs one statement (as given); 1 when it succeeded or, the database being
// locked, is kept to be written once the lock goes; 0 when the database did
// not open or the statement failed.
int ExecSql(const char* statement);

// Runs `statements` in order in one transaction on one connection, stopping
// at the first that fails; the ones before it are kept (committed). Answers
// how many succeeded: all of them, or the index of the one that failed (0
// when the database did not open or the transaction could not be committed,
// in which case nothing was kept). For imports of many rows, which one
// statement at a time would make a thousand times slower.
size_t ExecSqlInTransaction(const std::vector<std::string>& statements);

// printf-style formatting with SQLite's quoting conversions: %q (text with
// single quotes doubled, to be put between quotes), %Q (quoted text or NULL),
// %w (identifier), %d, %s (trusted text only). No length limit.
std::string FormatSql(const char* format, ...);
