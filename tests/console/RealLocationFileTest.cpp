// The IP location lookup over the real location database the product ships
// (the QQwry file of the dependency cache, see tools/deps.sh): a table of
// addresses whose country and area were read from that pinned file, and a
// walk over every index record. The generated files of LocationLookupTest
// keep the edge cases; this one shows that real data reads right.
#include <windows.h>

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

#include "Ost_QQwry.h"
#include "RealLocationFile.h"

namespace {

// A text of code page 936 as UTF-16; false when a byte sequence is not
// valid there or does not come back the same.
bool FromCodePage936(const CStringA& text, std::wstring* wide) {
    wide->clear();
    if (text.IsEmpty()) return true;
    int n = MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, text, text.GetLength(), nullptr, 0);
    if (n <= 0) return false;
    wide->resize(static_cast<size_t>(n));
    MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, text, text.GetLength(), &(*wide)[0], n);
    BOOL lossy = FALSE;
    int back = WideCharToMultiByte(936, 0, wide->c_str(), n, nullptr, 0, nullptr, &lossy);
    std::string again(static_cast<size_t>(back), '\0');
    WideCharToMultiByte(936, 0, wide->c_str(), n, &again[0], back, nullptr, nullptr);
    return !lossy && again == std::string(text.GetString(), static_cast<size_t>(text.GetLength()));
}

std::string Dotted(uint32_t address) {
    return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 0xFF) + "." +
           std::to_string((address >> 8) & 0xFF) + "." + std::to_string(address & 0xFF);
}

class RealLocationFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The setup script always fetches the file: a missing one is a broken
        // setup, not a reason to pass without reading real data.
        path_ = RealLocationFile();
        ASSERT_FALSE(path_.empty()) << "the dependency cache has no real location database (\""
                                    << RealLocationFileName() << "\"); tools/setup.sh fetches it";
        ASSERT_TRUE(db_.OpenDatabase(path_.c_str()));
    }

    std::wstring path_;
    Ost_QQwry db_;
};

// Addresses of many kinds, with the country and area read from the pinned
// file (lib-qqwry 1.3.4, its data of 2024-01-17): Chinese provinces, cities,
// carriers and data centres, foreign countries, reserved ranges, a range's
// first address, a single-address range and the very last entry.
TEST_F(RealLocationFileTest, KnownAddressesHaveTheirCountryAndArea) {
    const struct {
        const char* ip;
        const wchar_t* country;
        const wchar_t* area;
    } cases[] = {
        {"1.0.1.1", L"福建省", L"电信"},
        {"1.2.4.8", L"中国", L"CNNIC权威云解析/全球Anycast节点"},
        {"14.17.32.211", L"广东省深圳市", L"电信"},
        {"27.115.83.1", L"上海市宝山区", L"联通/上海大学"},
        {"36.110.1.1", L"北京市", L"电信"},
        {"39.156.66.10", L"北京市", L"移动"},
        {"42.120.1.1", L"浙江省杭州市", L"阿里云BGP数据中心"},
        {"58.1.2.3", L"日本", L"富士通公司"},
        {"59.66.1.1", L"北京市", L"教育网/清华大学教育网"},
        {"61.135.169.121", L"北京市", L"联通/北京百度网讯科技有限公司联通节点"},
        {"101.6.1.1", L"北京市", L"教育网/清华大学"},
        {"106.11.1.1", L"北京市", L"阿里云"},
        {"110.242.68.66", L"河北省保定市", L"联通"},
        {"114.114.114.114", L"江苏省南京市", L"南京信风网络科技有限公司GreatbitDNS服务器"},
        {"117.136.0.1", L"北京市", L"移动/GSM/TD-SCDMA/LTE共用出口"},
        {"119.29.29.29", L"北京市", L"腾讯云"},
        {"121.14.1.1", L"广东省广州市", L"电信"},
        {"122.224.1.1", L"浙江省绍兴市", L"电信"},
        {"123.125.1.1", L"北京市", L"联通/亦庄联通数据中心"},
        {"124.42.1.1", L"北京", L"教育网(光环新网)"},
        {"180.76.1.1", L"香港", L"百度"},
        {"202.96.128.86", L"广东省广州市", L"电信/DNS服务器"},
        {"202.106.0.20", L"北京市", L"联通/DNS服务器"},
        {"210.140.10.1", L"日本", L"IDC Frontier东日本软银(SoftBank)数据中心"},
        {"218.30.1.1", L"北京市", L"电信"},
        {"220.181.38.148", L"北京市", L"电信IDC机房"},
        {"223.5.5.5", L"浙江省杭州市", L"阿里巴巴anycast公共DNS"},
        {"8.8.8.8", L"美国加利福尼亚州圣克拉拉县山景市", L"谷歌公司DNS服务器"},
        {"1.1.1.1", L"澳大利亚", L"APNIC/CloudFlare公共DNS服务器"},
        {"5.6.7.8", L"德国", L" CZ88.NET"},
        {"31.13.64.1", L"荷兰北省阿姆斯特丹", L"UTC+1数据中心"},
        {"41.0.0.1", L"南非", L" CZ88.NET"},
        {"77.88.8.8", L"俄罗斯", L" CZ88.NET"},
        {"81.2.69.1", L"英国", L" CZ88.NET"},
        {"91.198.174.192", L"荷兰", L"阿姆斯特丹维基媒体基金会"},
        {"151.101.1.1", L"美国", L"Fastly全球Anycast节点"},
        {"168.95.1.1", L"台湾省", L"中华电信(HiNet)数据中心DNS服务器"},
        {"177.0.0.1", L"巴西", L" CZ88.NET"},
        {"195.1.1.1", L"挪威", L" CZ88.NET"},
        {"200.1.1.1", L"委内瑞拉", L" CZ88.NET"},
        {"210.0.255.1", L"香港", L"环球全域电讯"},
        {"203.0.113.1", L"IANA", L"保留地址"},
        {"0.0.0.1", L"IANA", L"保留地址"},
        {"10.1.2.3", L"局域网", L"IP"},
        {"192.168.1.1", L"局域网", L"对方和您在同一内部网"},
        {"127.0.0.1", L"本机地址", L" CZ88.NET"},
        {"255.255.255.255", L"纯真网络", L"2024年01月17日IP数据"},
    };
    for (const auto& c : cases) {
        std::wstring text;
        ASSERT_TRUE(FromCodePage936(db_.LookupLocation(c.ip), &text)) << c.ip;
        EXPECT_EQ(std::wstring(c.country) + L" " + c.area, text) << c.ip;
    }
}

// Every index record: its first and last address lead back to it, its text
// is code page 936 that converts without loss, and nothing crashes. The last
// address of a range is the one before the next range's first.
TEST_F(RealLocationFileTest, EveryIndexRecordIsFoundByItsFirstAndLastAddress) {
    int count = 0;
    while (db_.ReadIndexEntry(count) != 0xFFFFFFFFu) ++count;
    // Over half a million ranges, the first from 0.0.0.0.
    ASSERT_GT(count, 500000);
    EXPECT_EQ(0u, db_.ReadIndexEntry(0));
    int lost = 0, notFound = 0;
    for (int i = 0; i < count; ++i) {
        uint32_t first = db_.ReadIndexEntry(i);
        uint32_t last = i + 1 < count ? db_.ReadIndexEntry(i + 1) - 1 : 0xFFFFFFFFu;
        if (db_.FindIndex(Dotted(first).c_str()) != i || db_.FindIndex(Dotted(last).c_str()) != i) {
            if (++notFound <= 5)
                ADD_FAILURE() << "entry " << i << " (" << Dotted(first) << " - " << Dotted(last) << ")";
        }
        std::wstring text;
        if (!FromCodePage936(db_.GetLocationText(i), &text) || text.empty()) {
            if (++lost <= 5) ADD_FAILURE() << "entry " << i << ": text does not convert";
        }
    }
    EXPECT_EQ(0, notFound);
    EXPECT_EQ(0, lost);
}

}  // namespace
