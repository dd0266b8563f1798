// Proves that the real platform pieces the project stands on work under Wine:
// windows and messages, GDI into DIB sections, the registry, SQLite, the locale.
#include <windows.h>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>

#include "DibCanvas.h"
#include "MessagePump.h"
#include "RegistrySandbox.h"

namespace {

const UINT kPing = WM_APP + 7;

LRESULT CALLBACK PingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == kPing) return static_cast<LRESULT>(wp * 2 + lp);
    return DefWindowProcW(hwnd, msg, wp, lp);
}

TEST(Pipeline, AnsiCodePageIsChinese) {
    EXPECT_EQ(936u, GetACP());
    // "中文" in CP936 is D6 D0 CE C4.
    char narrow[8] = {};
    int n = WideCharToMultiByte(CP_ACP, 0, L"\x4E2D\x6587", 2, narrow, sizeof narrow, nullptr, nullptr);
    ASSERT_EQ(4, n);
    EXPECT_EQ(std::string("\xD6\xD0\xCE\xC4"), std::string(narrow, 4));
}

TEST(Pipeline, WindowIsShownAndAnswersMessages) {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = PingProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"VarnholdPipelinePing";
    ASSERT_NE(0, RegisterClassW(&wc));
    HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"ping", WS_OVERLAPPEDWINDOW, 10, 10, 200, 120, nullptr, nullptr,
                                wc.hInstance, nullptr);
    ASSERT_NE(nullptr, hwnd);
    MessageRecorder recorder(hwnd);
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    FlushEvents();
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_GE(recorder.Count(WM_SHOWWINDOW), 1);
    EXPECT_EQ(2 * 20 + 3, SendMessageW(hwnd, kPing, 20, 3));
    DestroyWindow(hwnd);
    UnregisterClassW(wc.lpszClassName, wc.hInstance);
}

TEST(Pipeline, GdiDrawsIntoDibSection) {
    DibCanvas canvas(40, 30, RGB(255, 255, 255));
    HBRUSH brush = CreateSolidBrush(RGB(43, 87, 154));
    RECT r = {5, 5, 15, 10};
    FillRect(canvas.dc(), &r, brush);
    DeleteObject(brush);
    EXPECT_EQ(RGB(43, 87, 154), canvas.Pixel(5, 5));
    EXPECT_EQ(RGB(43, 87, 154), canvas.Pixel(14, 9));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(15, 9));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(14, 10));
}

TEST(Pipeline, RegistryValueRoundTripsUnderHkcu) {
    RegistrySandbox sandbox(L"pipeline");
    ASSERT_NE(nullptr, sandbox.key());
    const BYTE blob[] = {0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0xFC, 0xFF, 0xFF, 0xFF};
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueExW(sandbox.key(), L"Point", 0, REG_BINARY, blob, sizeof blob));
    BYTE back[16] = {};
    DWORD type = 0, size = sizeof back;
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueExW(sandbox.key(), L"Point", nullptr, &type, back, &size));
    EXPECT_EQ(static_cast<DWORD>(REG_BINARY), type);
    ASSERT_EQ(sizeof blob, size);
    EXPECT_EQ(0, memcmp(blob, back, sizeof blob));
}

TEST(Pipeline, SqliteStoresAndReadsABoundRow) {
    wchar_t dir[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    std::wstring wpath = std::wstring(dir) + L"varnhold-pipeline.sqlite";
    DeleteFileW(wpath.c_str());
    char path[MAX_PATH * 3];
    WideCharToMultiByte(CP_UTF8, 0, wpath.c_str(), -1, path, sizeof path, nullptr, nullptr);

    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(db, "CREATE TABLE Setting(name TEXT, value TEXT)", nullptr, nullptr, nullptr));
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, "INSERT INTO Setting VALUES('mode', ?1)", -1, &st, nullptr));
    sqlite3_bind_text(st, 1, "it's 3", -1, SQLITE_TRANSIENT);
    EXPECT_EQ(SQLITE_DONE, sqlite3_step(st));
    sqlite3_finalize(st);

    char** table = nullptr;
    int rows = 0, cols = 0;
    ASSERT_EQ(SQLITE_OK,
              sqlite3_get_table(db, "SELECT value FROM Setting WHERE name='mode'", &table, &rows, &cols, nullptr));
    ASSERT_EQ(1, rows);
    EXPECT_STREQ("it's 3", table[1]);
    sqlite3_free_table(table);
    sqlite3_close(db);
    EXPECT_TRUE(DeleteFileW(wpath.c_str()));
}

}  // namespace
