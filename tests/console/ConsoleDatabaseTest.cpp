// The console database functions against real SQLite, over the generated
// sample "korl7.sqlite" in a scratch current directory: every statement shape
// the console's pages run, quoting of text values, and the failure paths.
#include <windows.h>

#include <cstring>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "AnsiText.h"
#include "ChildProcess.h"
#include "ConsoleDatabase.h"
#include "ConsoleTables.h"
#include "MessageBoxAnswerer.h"
#include "SampleDatabase.h"
#include "ScratchFolder.h"

namespace {

// Rows seen by the Collect callback (console callbacks get no user pointer).
std::vector<TableRow> g_rows;
bool g_sawNull = false;

int Collect(void* user, int columns, char** values, char** names) {
    EXPECT_EQ(nullptr, user);
    TableRow row;
    for (int i = 0; i < columns; ++i) {
        if (!values[i]) g_sawNull = true;
        row.push_back(values[i] ? values[i] : "(null)");
    }
    g_rows.push_back(row);
    return 0;
}

std::vector<TableRow> Rows(const char* table) {
    g_rows.clear();
    g_sawNull = false;
    SelectAllRows(table, Collect);
    return g_rows;
}

class ConsoleDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(WriteSampleDatabase(folder_.File(L"korl7.sqlite"), &error)) << error;
    }

    // Names of the tables in the file, read past the console's functions.
    std::vector<std::string> Tables() {
        std::vector<std::string> names;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2("korl7.sqlite", &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, "select name from sqlite_master where type='table' order by name;", -1, &st,
                               nullptr);
            while (st && sqlite3_step(st) == SQLITE_ROW)
                names.push_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return names;
    }

    ScratchFolder folder_{L"db"};
};

const std::vector<std::string> kAllTables = {"GBIPList", "GreenUrl", "PortRule", "Setting"};

TEST_F(ConsoleDatabaseTest, SampleSettingsRead) {
    struct Case {
        const char* column;
        const char* value;
    };
    const Case cases[] = {{"start_pps", "20000"}, {"stop_pps", "5000"}, {"is_resiis", "0"},
                          {"use_run", "0"},       {"use_agent", "0"},   {"use_agent_data", "nodata"}};
    for (const Case& c : cases) EXPECT_EQ(c.value, SettingValue(c.column)) << c.column;
}

TEST_F(ConsoleDatabaseTest, SettingShapesOfTheHomePage) {
    // "UPDATE Setting set %s='%s' WHERE is_main='1';" with numbers in decimal.
    SetSettingValue("start_pps", "30000");
    SetSettingValue("stop_pps", "7000");
    SetSettingValue("use_run", "2");
    SetSettingValue("is_resiis", "1");
    EXPECT_EQ("30000", SettingValue("start_pps"));
    EXPECT_EQ("7000", SettingValue("stop_pps"));
    EXPECT_EQ("2", SettingValue("use_run"));
    EXPECT_EQ("1", SettingValue("is_resiis"));
    SetSettingValue("use_run", "0");
    EXPECT_EQ("0", SettingValue("use_run"));
}

TEST_F(ConsoleDatabaseTest, LongValuesAreCutTo31BytesOnCharacterBoundaries) {
    struct Case {
        std::wstring stored;
        std::wstring read;
    };
    const Case cases[] = {
        {std::wstring(40, L'x'), std::wstring(31, L'x')},
        {std::wstring(31, L'y'), std::wstring(31, L'y')},
        {std::wstring(20, L'长'), std::wstring(15, L'长')},                // 40 bytes -> 30
        {L"a" + std::wstring(20, L'长'), L"a" + std::wstring(15, L'长')},  // 41 bytes -> 31
    };
    for (const Case& c : cases) {
        SetSettingValue("use_agent_data", ToAnsi(c.stored).c_str());
        EXPECT_EQ(ToAnsi(c.read), SettingValue("use_agent_data"));
    }
}

TEST_F(ConsoleDatabaseTest, WithoutTheSettingsRowValuesStayAndUpdatesAreIgnored) {
    ASSERT_EQ(1, ExecSql("DELETE FROM Setting;"));
    char value[kSettingValueSize];
    memset(value, 0, sizeof value);
    strcpy(value, "before");
    GetSettingValue("start_pps", value);
    EXPECT_STREQ("before", value);
    SetSettingValue("start_pps", "1");
    EXPECT_TRUE(Rows("Setting").empty());
}

TEST_F(ConsoleDatabaseTest, NullValuesReachCallersAsEmptyText) {
    ASSERT_EQ(1, ExecSql("UPDATE Setting SET use_agent_data=NULL WHERE is_main=1;"));
    EXPECT_EQ("", SettingValue("use_agent_data"));
    std::vector<TableRow> rows = Rows("Setting");
    ASSERT_EQ(1u, rows.size());
    EXPECT_FALSE(g_sawNull);
    ASSERT_EQ(7u, rows[0].size());
    EXPECT_EQ("", rows[0][6]);
}

TEST_F(ConsoleDatabaseTest, SampleTablesReadByPosition) {
    std::vector<TableRow> ports = Rows("PortRule");
    ASSERT_EQ(2u, ports.size());
    EXPECT_EQ("80", ports[0][0]);
    EXPECT_EQ("5921", ports[0][6]);
    std::vector<TableRow> ips = Rows("GBIPList");
    ASSERT_EQ(3u, ips.size());
    EXPECT_EQ((TableRow{"10.0.0.*", "1", "2024-01-02 03:04:05"}), ips[0]);
    EXPECT_EQ("0", ips[2][1]);
    std::vector<TableRow> urls = Rows("GreenUrl");
    ASSERT_EQ(1u, urls.size());
    EXPECT_EQ(ToAnsi(L"不希望拦截此地址"), urls[0][2]);
    EXPECT_EQ("http://www.example.test/download/down.zip", urls[0][4]);
    std::vector<TableRow> settings = Rows("Setting");
    ASSERT_EQ(1u, settings.size());
    EXPECT_EQ("0", settings[0][5]);
    EXPECT_EQ("nodata", settings[0][6]);
}

// Every statement the pages run, in the shape they run it, with text values
// quoted through FormatSql.
TEST_F(ConsoleDatabaseTest, PageStatementShapes) {
    const std::string now = "2024-05-06 07:08:09";
    const std::string reason = ToAnsi(L"合作伙伴的下载地址");
    struct Case {
        const char* what;
        std::string sql;
        const char* table;
        size_t rowsAfter;
    };
    const Case cases[] = {
        {"port insert",
         FormatSql("insert into PortRule values(%d,10,16,1000,128,1024,%d,'%q');", 443, 4096, "2024-5-6 7:8:9"),
         "PortRule", 3},
        {"port update",
         FormatSql("UPDATE PortRule set (port_rule,add_time)=(%d,'%q') WHERE port=%d;", 1, now.c_str(), 443),
         "PortRule", 3},
        {"port delete", FormatSql("DELETE FROM PortRule WHERE Port=%d;", 8080), "PortRule", 2},
        {"white insert", FormatSql("insert into GBIPList values('%q',1,'%q');", "8.8.8.8", now.c_str()), "GBIPList", 4},
        {"black insert", FormatSql("insert into GBIPList values('%q',0,'%q');", "6.6.6.*", now.c_str()), "GBIPList", 5},
        {"white release", "DELETE FROM GBIPList WHERE gb_type=1;", "GBIPList", 2},
        {"black release", "DELETE FROM GBIPList WHERE gb_type=0;", "GBIPList", 0},
        {"url insert",
         FormatSql("insert into GreenUrl values('%q','%q','%q','%q','%q');", "dl.test", "/a b/", reason.c_str(),
                   now.c_str(), "http://dl.test/a b/"),
         "GreenUrl", 2},
        {"url delete",
         FormatSql("DELETE FROM GreenUrl WHERE all_url='http://%q%q';", "www.example.test", "/download/down.zip"),
         "GreenUrl", 1},
        {"agent on", FormatSql("UPDATE Setting SET use_agent=1,use_agent_data='%q' WHERE is_main=1;", "Spider/2.0"),
         "Setting", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(1, ExecSql(c.sql.c_str())) << c.what << ": " << c.sql;
        EXPECT_EQ(c.rowsAfter, Rows(c.table).size()) << c.what;
    }
    std::vector<TableRow> ports = Rows("PortRule");
    EXPECT_EQ("443", ports[1][0]);
    EXPECT_EQ("1", ports[1][6]);
    EXPECT_EQ(now, ports[1][7]);
    std::vector<TableRow> urls = Rows("GreenUrl");
    EXPECT_EQ(reason, urls[0][2]);
    EXPECT_EQ("1", SettingValue("use_agent"));
    EXPECT_EQ("Spider/2.0", SettingValue("use_agent_data"));
    ASSERT_EQ(1, ExecSql("UPDATE Setting SET use_agent=0 WHERE is_main=1;"));
    EXPECT_EQ("0", SettingValue("use_agent"));
    EXPECT_EQ("Spider/2.0", SettingValue("use_agent_data"));  // the text stays
}

TEST_F(ConsoleDatabaseTest, FailingStatementsAnswerZeroAndChangeNothing) {
    const char* statements[] = {
        "insert into GBIPList values('1.2.3.4');",  // too few values
        "insert into NoSuchTable values(1);",
        "UPDATE PortRule set nonsense=1 WHERE port=80;",
        "this is not sql",
    };
    for (const char* sql : statements) EXPECT_EQ(0, ExecSql(sql)) << sql;
    EXPECT_EQ(3u, Rows("GBIPList").size());
    EXPECT_EQ("5921", Rows("PortRule")[0][6]);
}

// Many statements in one transaction: all kept when all succeed; the first
// failure stops the run and keeps what came before it.
TEST_F(ConsoleDatabaseTest, TransactionRunsUntilTheFirstFailureAndKeepsWhatCameBefore) {
    std::vector<std::string> all = {
        FormatSql("insert into GBIPList values('%q',1,'%q');", "5.5.5.1", "2026-01-01 00:00:00"),
        FormatSql("insert into GBIPList values('%q',0,'%q');", "5.5.5.2", "2026-01-01 00:00:01"),
    };
    EXPECT_EQ(2u, ExecSqlInTransaction(all));
    std::vector<TableRow> rows = Rows("GBIPList");
    ASSERT_EQ(5u, rows.size());
    EXPECT_EQ((TableRow{"5.5.5.1", "1", "2026-01-01 00:00:00"}), rows[3]);
    EXPECT_EQ((TableRow{"5.5.5.2", "0", "2026-01-01 00:00:01"}), rows[4]);

    std::vector<std::string> broken = {
        "insert into GBIPList values('6.6.6.1',1,'t');",
        "insert into GBIPList values('6.6.6.2');",  // too few values: fails
        "insert into GBIPList values('6.6.6.3',1,'t');",
    };
    EXPECT_EQ(1u, ExecSqlInTransaction(broken));
    rows = Rows("GBIPList");
    ASSERT_EQ(6u, rows.size());
    EXPECT_EQ("6.6.6.1", rows[5][0]);

    EXPECT_EQ(0u, ExecSqlInTransaction({"this is not sql", "insert into GBIPList values('7.7.7.7',1,'t');"}));
    EXPECT_EQ(0u, ExecSqlInTransaction({}));
    EXPECT_EQ(6u, Rows("GBIPList").size());
}

TEST_F(ConsoleDatabaseTest, EmptyTableCallsBackNever) {
    ASSERT_EQ(1, ExecSql("DELETE FROM GreenUrl;"));
    int calls = 0;
    g_rows.clear();
    SelectAllRows("GreenUrl", Collect);
    calls = static_cast<int>(g_rows.size());
    EXPECT_EQ(0, calls);
}

TEST_F(ConsoleDatabaseTest, TextsWithQuotesAreStoredAsTextAndEveryTableSurvives) {
    const std::string injection = "x'); DROP TABLE Setting;--";
    const std::string quoted = "O'Brien's \"agent\"";
    SetSettingValue("use_agent_data", injection.c_str());
    EXPECT_EQ(injection, SettingValue("use_agent_data"));
    SetSettingValue("use_agent_data", quoted.c_str());
    EXPECT_EQ(quoted, SettingValue("use_agent_data"));

    EXPECT_EQ(1, ExecSql(FormatSql("insert into GBIPList values('%q',0,'%q');", injection.c_str(), "t").c_str()));
    EXPECT_EQ(1, ExecSql(FormatSql("insert into GreenUrl values('%q','%q','%q','%q','%q');", injection.c_str(), "/'",
                                   quoted.c_str(), "t", injection.c_str())
                             .c_str()));
    EXPECT_EQ(1, ExecSql(FormatSql("DELETE FROM GreenUrl WHERE all_url='http://%q%q';", "x'", "'--").c_str()));
    EXPECT_EQ(
        1, ExecSql(FormatSql("UPDATE Setting SET use_agent=1,use_agent_data='%q' WHERE is_main=1;", injection.c_str())
                       .c_str()));

    EXPECT_EQ(kAllTables, Tables());
    EXPECT_EQ(injection, Rows("GBIPList").back()[0]);
    std::vector<TableRow> urls = Rows("GreenUrl");
    ASSERT_EQ(2u, urls.size());
    EXPECT_EQ(injection, urls[1][0]);
    EXPECT_EQ(quoted, urls[1][2]);
    EXPECT_EQ(injection, SettingValue("use_agent_data"));
}

TEST_F(ConsoleDatabaseTest, NamesThatAreNotIdentifiersAreRefused) {
    char value[kSettingValueSize] = "kept";
    GetSettingValue("start_pps from Setting; DROP TABLE PortRule;--", value);
    EXPECT_STREQ("kept", value);
    SetSettingValue("start_pps='1'; DROP TABLE PortRule;--", "2");
    EXPECT_TRUE(Rows("Setting; DROP TABLE GreenUrl").empty());
    EXPECT_EQ(kAllTables, Tables());
    EXPECT_EQ("20000", SettingValue("start_pps"));
}

TEST_F(ConsoleDatabaseTest, StatementsLongerThan1024BytesRunWhole) {
    const std::string reason(5000, 'r');
    ASSERT_EQ(1, ExecSql(FormatSql("insert into GreenUrl values('%q','%q','%q','%q','%q');", "h", "/p", reason.c_str(),
                                   "t", "http://h/p")
                             .c_str()));
    std::vector<TableRow> urls = Rows("GreenUrl");
    ASSERT_EQ(2u, urls.size());
    EXPECT_EQ(reason, urls[1][2]);
}

// Each call opens and closes its own connection: none stays open between
// calls (an open connection would keep the file from being deleted).
TEST_F(ConsoleDatabaseTest, NoConnectionStaysOpen) {
    EXPECT_EQ("20000", SettingValue("start_pps"));
    SetSettingValue("start_pps", "1");
    Rows("PortRule");
    EXPECT_EQ(1, ExecSql("DELETE FROM GreenUrl;"));
    EXPECT_TRUE(DeleteFileW(folder_.File(L"korl7.sqlite").c_str())) << GetLastError();
}

// Writers on several threads wait for each other's locks instead of failing.
TEST_F(ConsoleDatabaseTest, ConcurrentWritersAllSucceed) {
    struct Writer {
        int id;
        int failures;
    };
    Writer writers[4] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    HANDLE threads[4];
    for (int i = 0; i < 4; ++i) {
        threads[i] = CreateThread(
            nullptr, 0,
            [](void* p) -> DWORD {
                auto* w = static_cast<Writer*>(p);
                for (int k = 0; k < 25; ++k) {
                    std::string ip = std::to_string(w->id) + ".0.0." + std::to_string(k);
                    if (!ExecSql(FormatSql("insert into GBIPList values('%q',0,'%q');", ip.c_str(), "t").c_str()))
                        ++w->failures;
                }
                return 0;
            },
            &writers[i], 0, nullptr);
        ASSERT_NE(nullptr, threads[i]);
    }
    WaitForMultipleObjects(4, threads, TRUE, INFINITE);  // a hang is caught by the test timeout
    for (int i = 0; i < 4; ++i) {
        CloseHandle(threads[i]);
        EXPECT_EQ(0, writers[i].failures);
    }
    EXPECT_EQ(3u + 100u, Rows("GBIPList").size());
}

// The faults the database functions found, as a reporter is told them.
std::vector<DatabaseFault> g_toldFaults;
void RecordFault(DatabaseFault fault) { g_toldFaults.push_back(fault); }

// Installs the recording reporter for a scope (and no box may come).
class FaultRecorder {
public:
    FaultRecorder() {
        g_toldFaults.clear();
        previous_ = SetDatabaseFaultReporter(&RecordFault);
    }
    ~FaultRecorder() { SetDatabaseFaultReporter(previous_); }
    FaultRecorder(const FaultRecorder&) = delete;
    FaultRecorder& operator=(const FaultRecorder&) = delete;

private:
    DatabaseFaultReporter previous_;
    MessageBoxAnswerer noBoxes_;
};

// Every statement the console runs, once each, against whatever file is there.
void RunEveryKindOfStatement(char* value) {
    GetSettingValue("start_pps", value);
    SetSettingValue("start_pps", "1");
    g_rows.clear();
    SelectAllRows("Setting", Collect);
    ExecSql("insert into GBIPList values('9.9.9.9',0,'2024-01-01 00:00:00');");
    ExecSqlInTransaction({"insert into GBIPList values('9.9.9.8',0,'2024-01-01 00:00:00');"});
}

// A missing file: told once for all the statements, no box from the
// database functions, and no file created.
TEST(ConsoleDatabaseMissing, TheFaultIsToldOnceAndNoFileIsCreated) {
    ScratchFolder folder(L"nodb");
    FaultRecorder recorder;
    char value[kSettingValueSize] = "kept";
    RunEveryKindOfStatement(value);
    RunEveryKindOfStatement(value);
    EXPECT_STREQ("kept", value);
    EXPECT_TRUE(g_rows.empty());
    EXPECT_EQ(0, ExecSql("select 1;"));
    EXPECT_EQ(std::vector<DatabaseFault>{DatabaseMissing}, g_toldFaults);
    EXPECT_EQ(0, std::wcsncmp(L"no slqite file!", DatabaseFaultText(DatabaseMissing), 15));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(folder.File(L"korl7.sqlite").c_str()));
}

// A fault found before any reporter is installed waits for the first one.
TEST(ConsoleDatabaseMissing, AFaultFoundWithoutReporterIsToldToTheNextOne) {
    ScratchFolder folder(L"nodb2");
    DatabaseFaultReporter previous = SetDatabaseFaultReporter(NULL);
    char value[kSettingValueSize] = "";
    GetSettingValue("start_pps", value);
    g_toldFaults.clear();
    SetDatabaseFaultReporter(&RecordFault);
    EXPECT_EQ(std::vector<DatabaseFault>{DatabaseMissing}, g_toldFaults);
    SetDatabaseFaultReporter(previous);
}

// A file that is not a database: one fault, reads leave their values.
TEST(ConsoleDatabaseFaults, ADamagedFileIsToldOnce) {
    ScratchFolder folder(L"damaged");
    {
        std::string junk(8192, 'x');
        HANDLE file = CreateFileW(folder.File(L"korl7.sqlite").c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, NULL);
        ASSERT_NE(INVALID_HANDLE_VALUE, file);
        DWORD written = 0;
        WriteFile(file, junk.data(), (DWORD)junk.size(), &written, NULL);
        CloseHandle(file);
    }
    FaultRecorder recorder;
    char value[kSettingValueSize] = "kept";
    RunEveryKindOfStatement(value);
    RunEveryKindOfStatement(value);
    EXPECT_STREQ("kept", value);
    EXPECT_EQ(std::vector<DatabaseFault>{DatabaseDamaged}, g_toldFaults);
}

// A read-only file: settings read as stored, writes told once as read-only
// (and not kept: they could never be written).
TEST_F(ConsoleDatabaseTest, AReadOnlyFileIsReadAndItsWritesAreToldOnce) {
    ASSERT_TRUE(MakeDatabaseReadOnly(folder_.File(L"korl7.sqlite")));
    FaultRecorder recorder;
    char value[kSettingValueSize] = "";
    RunEveryKindOfStatement(value);
    RunEveryKindOfStatement(value);
    ASSERT_TRUE(MakeDatabaseWritable(folder_.File(L"korl7.sqlite")));
    EXPECT_STREQ("20000", value);  // the sample's start threshold
    EXPECT_EQ(std::vector<DatabaseFault>{DatabaseReadOnly}, g_toldFaults);
    EXPECT_EQ(0u, PendingDatabaseWrites());
    char stored[kSettingValueSize] = "";
    GetSettingValue("start_pps", stored);
    EXPECT_STREQ("20000", stored);
}

// Another program holds the database's lock past the wait: told once, the
// writes are kept, and once the lock goes they are written in their order.
TEST_F(ConsoleDatabaseTest, ALockedFileIsToldOnceAndItsWritesAreWrittenWhenTheLockGoes) {
    sqlite3* holder = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2("korl7.sqlite", &holder, SQLITE_OPEN_READWRITE, nullptr));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(holder, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr));
    FaultRecorder recorder;
    char value[kSettingValueSize] = "kept";
    GetSettingValue("start_pps", value);
    SetSettingValue("start_pps", "111");
    EXPECT_EQ(1, ExecSql("insert into GBIPList values('7.7.7.7',0,'2024-01-01 00:00:00');"));
    SetSettingValue("start_pps", "222");
    EXPECT_STREQ("kept", value);
    EXPECT_EQ(std::vector<DatabaseFault>{DatabaseLocked}, g_toldFaults);
    EXPECT_EQ(3u, PendingDatabaseWrites());

    sqlite3_exec(holder, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // The retry worker writes them within its period; the next statement
    // would too. Waiting on the worker here is bounded by the test's timeout.
    for (int i = 0; i < 100 && PendingDatabaseWrites() > 0; ++i) Sleep(50);
    EXPECT_EQ(0u, PendingDatabaseWrites());
    GetSettingValue("start_pps", value);
    EXPECT_STREQ("222", value);  // the later write came later
    bool found = false;
    for (const TableRow& row : ReadTable("GBIPList")) found = found || row[0] == "7.7.7.7";
    EXPECT_TRUE(found);
    StopDatabaseRetry();
}

// Several settings read through one opening give what each read alone
// gives: the stored text, or the value left as it was where a column is
// missing or its name is refused (and nothing else is run).
TEST_F(ConsoleDatabaseTest, SettingsReadTogetherGiveWhatEachReadAloneGives) {
    struct Case {
        const char* column;
        const char* expected;
    };
    const Case cases[] = {
        {"start_pps", "20000"},
        {"stop_pps", "5000"},
        {"no_such_column", "kept"},
        {"is_resiis", "0"},
        {"start_pps from Setting; DROP TABLE PortRule;--", "kept"},
        {"use_run", "0"},
        {"use_agent_data", "nodata"},
    };
    const size_t count = sizeof(cases) / sizeof(cases[0]);
    std::vector<const char*> columns;
    std::vector<std::vector<char>> texts(count, std::vector<char>(kSettingValueSize, '\0'));
    std::vector<char*> values;
    for (size_t i = 0; i < count; ++i) {
        columns.push_back(cases[i].column);
        strcpy(texts[i].data(), "kept");
        values.push_back(texts[i].data());
    }
    GetSettingValues(columns.data(), values.data(), count);
    for (size_t i = 0; i < count; ++i) {
        EXPECT_STREQ(cases[i].expected, values[i]) << cases[i].column;
        char alone[kSettingValueSize] = "kept";
        GetSettingValue(cases[i].column, alone);
        EXPECT_STREQ(alone, values[i]) << cases[i].column;
    }
    EXPECT_EQ(kAllTables, Tables());

    // Without the settings row every value stays.
    ASSERT_EQ(1, ExecSql("DELETE FROM Setting;"));
    for (size_t i = 0; i < count; ++i) strcpy(values[i], "before");
    GetSettingValues(columns.data(), values.data(), count);
    for (size_t i = 0; i < count; ++i) EXPECT_STREQ("before", values[i]) << cases[i].column;
}

// Without a database the values stay, the fault is told once, and no file is
// made; with only refused names the database is not even looked for.
TEST(ConsoleDatabaseMissing, SettingsReadTogetherKeepTheirValuesAndTellTheFaultOnce) {
    ScratchFolder folder(L"nodb3");
    FaultRecorder recorder;
    const char* refused[] = {"a b", ""};
    char first[kSettingValueSize] = "one", second[kSettingValueSize] = "two";
    char* values[] = {first, second};
    GetSettingValues(refused, values, 2);
    EXPECT_TRUE(g_toldFaults.empty());
    const char* columns[] = {"start_pps", "use_run"};
    GetSettingValues(columns, values, 2);
    EXPECT_STREQ("one", first);
    EXPECT_STREQ("two", second);
    EXPECT_EQ(std::vector<DatabaseFault>{DatabaseMissing}, g_toldFaults);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(folder.File(L"korl7.sqlite").c_str()));
}

}  // namespace

// ---- Writes kept across an exit (each run in a process of its own) ----------

namespace {

const wchar_t kKeptFileName[] = L"korl7.sqlite.kept";

// One value read past the console's functions (its first row, first column).
std::string ReadValueDirectly(const char* sql) {
    std::string value;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2("korl7.sqlite", &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        if (st && sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
            value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A console run that writes while another program holds the lock, and
// ends (as the main dialog ends) with the lock still held.
TEST(ConsoleDatabaseKeptWrites, DISABLED_ChildWritesWhileTheLockIsHeldAndExits) {
    if (!IsTestChild()) GTEST_SKIP() << "runs only as the child of WritesKeptWhenTheLockOutlastsTheExit...";
    SetSettingValue("start_pps", "333");
    ASSERT_EQ(1, ExecSql("insert into GBIPList values('6.6.6.6',0,'2024-01-01 00:00:00');"));
    StopDatabaseRetry();
    EXPECT_EQ(2u, PendingDatabaseWrites());
    EXPECT_TRUE(PendingDatabaseWritesSaved());
}

// The next console run: its first statement, a read, sees the kept writes.
TEST(ConsoleDatabaseKeptWrites, DISABLED_ChildStartsAgainAndReadsASetting) {
    if (!IsTestChild()) GTEST_SKIP() << "runs only as the child of WritesKeptWhenTheLockOutlastsTheExit...";
    EXPECT_EQ(2u, PendingDatabaseWrites());
    char value[kSettingValueSize] = "";
    GetSettingValue("start_pps", value);
    EXPECT_STREQ("333", value);
    EXPECT_EQ(0u, PendingDatabaseWrites());
    StopDatabaseRetry();
}

// Fault avoided: writes the console answered as done (ExecSql 1) were kept
// only in memory, so an exit while another program still held the lock lost
// them. They now wait in the kept file beside the database, and the next run
// writes them, in their order, before its first statement.
TEST_F(ConsoleDatabaseTest, WritesKeptWhenTheLockOutlastsTheExitAreWrittenFirstAtTheNextStart) {
    const std::string storedStart = ReadValueDirectly("select start_pps from Setting where is_main=1;");
    ASSERT_NE("333", storedStart);
    sqlite3* holder = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2("korl7.sqlite", &holder, SQLITE_OPEN_READWRITE, nullptr));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(holder, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr));
    MessageBoxAnswerer noBoxes;
    EXPECT_EQ(0, RunTestInChild(L"ConsoleDatabaseKeptWrites.DISABLED_ChildWritesWhileTheLockIsHeldAndExits", noBoxes));
    EXPECT_TRUE(FileExists(folder_.File(kKeptFileName)));
    sqlite3_exec(holder, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    // Nothing reached the database while the lock was held.
    EXPECT_EQ(storedStart, ReadValueDirectly("select start_pps from Setting where is_main=1;"));
    EXPECT_EQ("0", ReadValueDirectly("select count(*) from GBIPList where ip='6.6.6.6';"));

    EXPECT_EQ(0, RunTestInChild(L"ConsoleDatabaseKeptWrites.DISABLED_ChildStartsAgainAndReadsASetting", noBoxes));
    EXPECT_EQ("333", ReadValueDirectly("select start_pps from Setting where is_main=1;"));
    bool found = false;
    for (const TableRow& row : ReadTable("GBIPList")) found = found || row[0] == "6.6.6.6";
    EXPECT_TRUE(found);
    EXPECT_FALSE(FileExists(folder_.File(kKeptFileName)));
    EXPECT_EQ(0u, noBoxes.UnexpectedCount());
}

}  // namespace
