// The IP list page's address texts and file lines: which texts count as an
// address or a star range, what they stand for, and how a file splits into
// lines with every kind of line end.
#include <winsock2.h>

#include <windows.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CDealwithStr.h"
#include "IpListAddress.h"
#include "ScratchFolder.h"

namespace {

TEST(IpListTextTest, AddressForms) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"1.2.3.4", true},     {"0.0.0.0", true}, {"255.255.255.255", true},
        {"10.20.30.*", true},  {"5.6.7.*", true}, {"1.2.3", false},  // three numbers without a star
        {"300.1.1.1", false},                                        // a number above 255
        {"256.1.1.*", false},                                        // a range with a number above 255
        {"1.2.3.4x", false},                                         // trailing text
        {"x'y", false},                                              // not an address, and a quote
        {"1.2.3.4.5", false},                                        // five numbers
        {"01.2.3.4", false},                                         // leading zero
        {"1.2.3.04", false},                                         // leading zero in the last number
        {"1.2.3.0004", false},                                       // too many digits
        {"1..3.4", false},                                           // an empty number
        {".1.2.3", false},                                           // starts with a dot
        {"1.2.3.", false},                                           // ends with a dot
        {"1.2.*.4", false},                                          // a star before the last place
        {"1.2.3.**", false},                                         // more than one star
        {"1.2.3.*5", false},                                         // text after the star
        {"*", false},                                                // a star alone
        {" 1.2.3.4", false},                                         // blanks belong to the caller
        {"1.2.3.-4", false},                                         // a sign
        {"", false},           {nullptr, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.valid, IsIpListAddress(c.text)) << (c.text ? c.text : "(null)");
}

TEST(IpListTextTest, OneAddressInNetworkOrder) {
    std::vector<DriverIpv4Address> a = IpListAddresses("192.168.1.10");
    ASSERT_EQ(1u, a.size());
    EXPECT_EQ(inet_addr("192.168.1.10"), a[0]);
    EXPECT_TRUE(IpListAddresses("300.1.1.1").empty());
}

TEST(IpListTextTest, AStarRangeIsTheAddresses1To255) {
    std::vector<DriverIpv4Address> a = IpListAddresses("10.0.0.*");
    ASSERT_EQ(255u, a.size());
    EXPECT_EQ(inet_addr("10.0.0.1"), a.front());
    EXPECT_EQ(inet_addr("10.0.0.128"), a[127]);
    EXPECT_EQ(inet_addr("10.0.0.255"), a.back());
    EXPECT_TRUE(IpListAddresses("256.1.1.*").empty());
}

TEST(IpListTextTest, DottedAddressesAndReasons) {
    EXPECT_EQ(CStringA("1.0.0.9"), DottedAddress(inet_addr("1.0.0.9")));
    EXPECT_EQ(CStringA("255.0.128.1"), DottedAddress(inet_addr("255.0.128.1")));
    const wchar_t* reasons[] = {L"",
                                L"网站CC攻击",
                                L"屏蔽海外IP",
                                L"禁止代理访问",
                                L"禁止固定规则",
                                L"洪水攻击警告",
                                L"DNS攻击警告",
                                L"伪造TCP连接攻击",
                                L""};
    for (uint16_t code = 0; code <= 8; ++code) EXPECT_STREQ(reasons[code], AttackReasonText(code)) << code;
    EXPECT_STREQ(L"", AttackReasonText(9));
    EXPECT_STREQ(L"", AttackReasonText(0xFFFF));
}

// Every kind of line end gives the same lines; blank lines and blanks around
// a line are kept as empty texts and trimmed texts.
TEST(IpListTextTest, LinesSplitAtEveryKindOfLineEnd) {
    const struct {
        const char* name;
        std::string text;
        int lineEnds;
    } cases[] = {
        {"CR LF", "1.2.3.4\r\n5.6.7.*\r\n8.8.8.8\r\n", 3}, {"LF", "1.2.3.4\n5.6.7.*\n8.8.8.8\n", 3},
        {"CR", "1.2.3.4\r5.6.7.*\r8.8.8.8\r", 3},          {"no final line end", "1.2.3.4\r\n5.6.7.*\r\n8.8.8.8", 2},
        {"mixed", "1.2.3.4\n5.6.7.*\r8.8.8.8\r\n", 3},     {"blanks around", "  1.2.3.4\t\r\n5.6.7.* \r\n\t8.8.8.8", 2},
    };
    const std::vector<CStringA> expected = {"1.2.3.4", "5.6.7.*", "8.8.8.8"};
    for (const auto& c : cases) {
        std::vector<CStringA> lines;
        EXPECT_EQ(c.lineEnds, CDealwithStr::SplitIpListLines(c.text.data(), c.text.size(), &lines)) << c.name;
        EXPECT_EQ(expected, lines) << c.name;
    }
}

TEST(IpListTextTest, BlankLinesStayAsEmptyLines) {
    std::string text = "1.2.3.4\r\n\r\n\n   \r\n5.6.7.8";
    std::vector<CStringA> lines;
    EXPECT_EQ(4, CDealwithStr::SplitIpListLines(text.data(), text.size(), &lines));
    EXPECT_EQ((std::vector<CStringA>{"1.2.3.4", "", "", "", "5.6.7.8"}), lines);
}

TEST(IpListTextTest, AZeroByteEndsTheText) {
    std::string text(
        "1.2.3.4\r\n5.6.7.8\0"
        "9.9.9.9\r\n",
        26);
    std::vector<CStringA> lines;
    EXPECT_EQ(1, CDealwithStr::SplitIpListLines(text.data(), text.size(), &lines));
    EXPECT_EQ((std::vector<CStringA>{"1.2.3.4", "5.6.7.8"}), lines);
}

TEST(IpListTextTest, AFileIsReadWholeWithoutALineLimit) {
    ScratchFolder folder(L"iplist");
    std::string text;
    for (int i = 0; i < 3000; ++i) text += "10." + std::to_string(i / 256) + "." + std::to_string(i % 256) + ".1\r\n";
    std::wstring path = folder.File(L"many.txt");
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, f);
    DWORD wrote = 0;
    WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &wrote, nullptr);
    CloseHandle(f);

    CDealwithStr reader;
    std::vector<CStringA> lines;
    EXPECT_EQ(3000, reader.ReadIpListFile(&lines, path.c_str()));
    ASSERT_EQ(3000u, lines.size());
    EXPECT_EQ(CStringA("10.0.0.1"), lines[0]);
    EXPECT_EQ(CStringA("10.11.183.1"), lines[2999]);
}

// A file saved as UTF-8 with a byte-order mark: the mark is dropped, so its
// first line is an address like the others (a mark in the middle of the
// file is not one and keeps its line from being an address).
TEST(IpListTextTest, AByteOrderMarkBeforeTheFirstLineIsDropped) {
    ScratchFolder folder(L"iplistbom");
    const std::string text =
        "\xEF\xBB\xBF"
        "1.2.3.4\r\n5.6.7.*\r\n\xEF\xBB\xBF"
        "8.8.8.8\r\n";
    std::wstring path = folder.File(L"bom.txt");
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, f);
    DWORD wrote = 0;
    WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &wrote, nullptr);
    CloseHandle(f);

    CDealwithStr reader;
    std::vector<CStringA> lines;
    EXPECT_EQ(3, reader.ReadIpListFile(&lines, path.c_str()));
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ(CStringA("1.2.3.4"), lines[0]);
    EXPECT_TRUE(IsIpListAddress(lines[0]));
    EXPECT_EQ(CStringA("5.6.7.*"), lines[1]);
    EXPECT_FALSE(IsIpListAddress(lines[2]));
}

TEST(IpListTextTest, AFileThatCannotBeOpenedReadsNothing) {
    ScratchFolder folder(L"iplist");
    CDealwithStr reader;
    std::vector<CStringA> lines = {"kept"};
    EXPECT_EQ(0, reader.ReadIpListFile(&lines, folder.File(L"absent.txt").c_str()));
    EXPECT_EQ((std::vector<CStringA>{"kept"}), lines);

    // Held open without sharing by another handle: cannot be opened either.
    std::wstring path = folder.File(L"held.txt");
    HANDLE held = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    EXPECT_EQ(0, reader.ReadIpListFile(&lines, path.c_str()));
    CloseHandle(held);
    EXPECT_EQ(1u, lines.size());
}

}  // namespace
