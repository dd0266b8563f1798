// IP list imports against the sample database and the simulated driver, and
// the file appends of an export.
#include <winsock2.h>

#include <windows.h>

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ConsoleDatabase.h"
#include "ConsoleTables.h"
#include "IpListFiles.h"
#include "SampleDatabase.h"
#include "ScratchFolder.h"
#include "SimulatedDriver.h"

namespace {

// The addresses of one of the driver's lists, in network order.
std::vector<uint32_t> DriverList(HANDLE device, uint32_t which) {
    std::vector<uint8_t> bytes = SimulatedDriver::ReadList(device, which);
    std::vector<uint32_t> addresses(bytes.size() / 4);
    if (!addresses.empty()) memcpy(addresses.data(), bytes.data(), addresses.size() * 4);
    return addresses;
}

class IpListFilesTest : public DriverFixture {
protected:
    void SetUp() override {
        DriverFixture::SetUp();
        std::string error;
        ASSERT_TRUE(WriteSampleDatabase(folder_.File(L"korl7.sqlite"), &error)) << error;
    }
    ScratchFolder folder_{L"iplistfiles"};
};

TEST_F(IpListFilesTest, AddressesAreStoredOnceAndSentWithTheirRanges) {
    IpListImportResult r = ImportIpListLines({"1.2.3.4", "5.6.7.*", "8.8.8.8"}, true, device(), "2026-12-12 10:00:00");
    EXPECT_EQ(3u, r.imported);
    EXPECT_EQ(0u, r.skipped);
    EXPECT_EQ(0u, r.stoppedAtLine);
    EXPECT_TRUE(ImportReportText(r).IsEmpty());

    std::vector<TableRow> rows = SelectedIpListRows();
    ASSERT_EQ(6u, rows.size());
    EXPECT_EQ((TableRow{"1.2.3.4", "1", "2026-12-12 10:00:00"}), rows[3]);
    EXPECT_EQ((TableRow{"5.6.7.*", "1", "2026-12-12 10:00:00"}), rows[4]);
    EXPECT_EQ((TableRow{"8.8.8.8", "1", "2026-12-12 10:00:00"}), rows[5]);

    std::vector<uint32_t> white = DriverList(device(), KORLSIM_LIST_WHITE);
    ASSERT_EQ(257u, white.size());
    EXPECT_EQ(inet_addr("1.2.3.4"), white[0]);
    EXPECT_EQ(inet_addr("5.6.7.1"), white[1]);
    EXPECT_EQ(inet_addr("5.6.7.255"), white[255]);
    EXPECT_EQ(inet_addr("8.8.8.8"), white[256]);
    EXPECT_TRUE(DriverList(device(), KORLSIM_LIST_BLACK).empty());
}

TEST_F(IpListFilesTest, BlankAndForeignLinesAreSkippedAndReported) {
    IpListImportResult r = ImportIpListLines({"", "1.2.3.4", "not an address", "", "300.1.1.1", "9.9.9.9", "1.2.3.4x"},
                                             false, device(), "t");
    EXPECT_EQ(2u, r.imported);
    EXPECT_EQ(3u, r.skipped);
    EXPECT_EQ(3u, r.firstSkippedLine);
    EXPECT_EQ(0u, r.stoppedAtLine);
    EXPECT_EQ(L"导入了 2 个IP地址,跳过了 3 行不是IP地址的内容(第一处在第 3 行)", ImportReportText(r));
    std::vector<TableRow> rows = SelectedIpListRows();
    ASSERT_EQ(5u, rows.size());
    EXPECT_EQ((TableRow{"9.9.9.9", "0", "t"}), rows[4]);
    std::vector<uint32_t> black = DriverList(device(), KORLSIM_LIST_BLACK);
    EXPECT_EQ((std::vector<uint32_t>{inet_addr("1.2.3.4"), inet_addr("9.9.9.9")}), black);
}

// A row the database refuses stops the import there: the rows before it stay
// stored and sent, nothing after it is stored or sent.
TEST_F(IpListFilesTest, ARefusedRowStopsTheImportAndKeepsWhatCameBefore) {
    ASSERT_EQ(1, ExecSql("CREATE TRIGGER refuse BEFORE INSERT ON GBIPList WHEN NEW.ip='6.6.6.6' "
                         "BEGIN SELECT RAISE(ABORT,'refused'); END;"));
    IpListImportResult r = ImportIpListLines({"4.4.4.4", "", "5.5.5.*", "6.6.6.6", "7.7.7.7"}, true, device(), "t");
    EXPECT_EQ(2u, r.imported);
    EXPECT_EQ(4u, r.stoppedAtLine);
    EXPECT_EQ(L"导入了 2 个IP地址,在第 4 行写入数据库失败,导入到此停止", ImportReportText(r));
    std::vector<TableRow> rows = SelectedIpListRows();
    ASSERT_EQ(5u, rows.size());
    EXPECT_EQ("4.4.4.4", rows[3][0]);
    EXPECT_EQ("5.5.5.*", rows[4][0]);
    EXPECT_EQ(256u, DriverList(device(), KORLSIM_LIST_WHITE).size());
}

TEST_F(IpListFilesTest, QuotesNeverReachAStatement) {
    IpListImportResult r = ImportIpListLines({"1.2.3.4');DELETE FROM GBIPList;--"}, true, device(), "t");
    EXPECT_EQ(0u, r.imported);
    EXPECT_EQ(1u, r.skipped);
    EXPECT_EQ(3u, SelectedIpListRows().size());
}

TEST(IpListFileAppendTest, TextsAreAppendedWithCrLfAndTheFileIsNeverEmptied) {
    ScratchFolder folder(L"iplistexport");
    std::wstring path = folder.File(L"out.txt");
    ASSERT_TRUE(AppendLinesToFile(path.c_str(), {"1.2.3.4", "5.6.7.*"}));
    ASSERT_TRUE(AppendLinesToFile(path.c_str(), {"8.8.8.8"}));
    ASSERT_TRUE(AppendLinesToFile(path.c_str(), {}));
    HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, f);
    char bytes[128] = {};
    DWORD got = 0;
    ReadFile(f, bytes, sizeof bytes - 1, &got, nullptr);
    CloseHandle(f);
    EXPECT_EQ(std::string("1.2.3.4\r\n5.6.7.*\r\n8.8.8.8\r\n"), std::string(bytes, got));

    HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_FALSE(AppendLinesToFile(path.c_str(), {"9.9.9.9"}));
    CloseHandle(held);
}

TEST(IpListFileAppendTest, TimeNowHasTheRowForm) {
    CStringA now = IpListTimeNow();
    ASSERT_EQ(19, now.GetLength());
    EXPECT_EQ('-', now[4]);
    EXPECT_EQ(' ', now[10]);
    EXPECT_EQ(':', now[16]);
}

}  // namespace
