// The IP location lookup over generated location files: every record layout,
// gaps between ranges, a one-entry file, long texts, missing, unreadable,
// truncated and corrupt files, reopening, two databases at once, a fuzz loop
// of mutated files and concurrent lookups.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "AnsiText.h"
#include "LocationFile.h"
#include "Ost_QQwry.h"
#include "SampleDatabase.h"
#include "ScratchFolder.h"

namespace {

// The location as the console shows it: converted from the ANSI code page.
CString Lookup(Ost_QQwry& db, const char* ip) { return CString(db.LookupLocation(ip)); }

// Writes `bytes` as the file at `path`, sharing it as a reader that keeps it
// open allows (the lookup holds the location file open).
bool WriteSharedFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes) {
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    BOOL ok = WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(f);
    return ok && written == bytes.size();
}

class LocationLookupTest : public ::testing::Test {
protected:
    // Writes `bytes` as the location file and opens it as the console does.
    bool OpenFile(const std::vector<uint8_t>& bytes, Ost_QQwry& db) {
        EXPECT_TRUE(WriteSharedFileBytes(folder_.File(L"IPList.dll"), bytes));
        return db.OpenDatabase(L"./IPList.dll") != FALSE;
    }

    ScratchFolder folder_{L"qqwry"};
};

struct LookupCase {
    const char* ip;
    const wchar_t* location;
};

TEST_F(LocationLookupTest, EveryLayoutAndEveryGap) {
    Ost_QQwry db;
    ASSERT_TRUE(OpenFile(SampleLocationFile(), db));
    const LookupCase cases[] = {
        {"1.0.0.0", L"美国 加利福尼亚州"},    // layout 1, at the start
        {"1.0.0.200", L"美国 加利福尼亚州"},  // inside
        {"1.0.0.255", L"美国 加利福尼亚州"},  // at the end
        {"2.0.0.7", L"日本 东京都"},          // layout 2
        {"3.0.0.255", L"香港 电讯盈科"},      // layout 3
        {"4.0.0.1", L"韩国 首尔"},            // layout 4
        {"5.0.0.5", L"新加坡 星和视界"},      // layout 5
        {"6.0.0.6", L"俄罗斯 莫斯科"},        // layout 6
        {"7.0.0.7", L"台湾省 中华电信"},      // layout 7
        {"8.0.0.8", L"越南 河内"},            // layout 8
        {"10.20.30.40", L"局域网 对方和您在同一内部网"},
        {"58.63.255.255", L"中国 北京市"},
        {"59.0.0.1", L"中国 首尔"},  // shared texts
        {"60.0.0.200", L"埃及 开罗"},
        {"63.0.0.1", L"柬埔寨 "},  // empty area
        {"64.0.0.64", L"老挝 万象"},
        {"202.96.128.86", L"中国 上海市 电信"},
        {"0.0.0.0", L"未知区域"},  // below every range
        {"1.0.1.0", L"未知区域"},  // gaps
        {"9.255.255.255", L"未知区域"},
        {"11.0.0.0", L"未知区域"},
        {"58.64.0.0", L"未知区域"},
        {"100.0.0.1", L"未知区域"},
        {"255.255.255.255", L"未知区域"},     // above every range
        {"1.0.0", L"美国 加利福尼亚州"},      // read as 1.0.0.0
        {"257.0.0.9", L"美国 加利福尼亚州"},  // 257 keeps its low 8 bits: 1
    };
    for (const LookupCase& c : cases) EXPECT_EQ(c.location, Lookup(db, c.ip)) << c.ip;
}

// The connection list blocks addresses whose location names one of these.
TEST_F(LocationLookupTest, SampleNamesEveryOverseasPlace) {
    Ost_QQwry db;
    ASSERT_TRUE(OpenFile(SampleLocationFile(), db));
    const wchar_t* overseas[] = {L"台湾", L"埃及",   L"美国",   L"韩国",   L"日本", L"越南",
                                 L"老挝", L"柬埔寨", L"新加坡", L"俄罗斯", L"香港"};
    for (const wchar_t* name : overseas) {
        bool found = false;
        for (const SampleLocation& r : SampleLocations()) {
            char ip[32];
            wsprintfA(ip, "%u.%u.%u.%u", r.start >> 24, (r.start >> 16) & 255, (r.start >> 8) & 255, r.start & 255);
            found = found || Lookup(db, ip).Find(name) >= 0;
        }
        EXPECT_TRUE(found) << "no sample location names " << ToAnsi(name);
    }
    EXPECT_EQ(-1, Lookup(db, "58.1.1.1").Find(L"美国"));
}

TEST_F(LocationLookupTest, EmptyTextAsksForAnAddress) {
    Ost_QQwry closed;
    EXPECT_EQ(L"请输入IP地址", Lookup(closed, ""));
    EXPECT_EQ(L"请输入IP地址", Lookup(closed, nullptr));
    Ost_QQwry db;
    ASSERT_TRUE(OpenFile(SampleLocationFile(), db));
    EXPECT_EQ(L"请输入IP地址", Lookup(db, ""));
}

TEST_F(LocationLookupTest, MissingFileYieldsUnknown) {
    Ost_QQwry db;
    EXPECT_FALSE(db.OpenDatabase(L"./NoSuchFile.dll"));
    EXPECT_EQ(L"未知区域", Lookup(db, "1.0.0.1"));
    EXPECT_EQ(-1, db.FindIndex("1.0.0.1"));
    EXPECT_EQ(0xFFFFFFFFu, db.ReadIndexEntry(0));
    EXPECT_EQ(0u, db.DecodeRecord(0));
}

// The file is read whole when it is opened and stays open for the life of
// the object: others may read and write it but not delete it meanwhile, and
// lookups answer from the copy read at the opening.
TEST_F(LocationLookupTest, FileIsReadOnceWhenOpenedAndKeptOpen) {
    const std::wstring path = folder_.File(L"IPList.dll");
    {
        Ost_QQwry db;
        ASSERT_TRUE(OpenFile(SampleLocationFile(), db));
        EXPECT_FALSE(DeleteFileW(path.c_str())) << "the file is not held open";
        EXPECT_FALSE(WriteFileBytes(path, OneEntryLocationFile())) << "an exclusive writer got the file";
        EXPECT_EQ(L"越南 河内", Lookup(db, "8.0.0.8"));
        ASSERT_TRUE(WriteSharedFileBytes(path, OneEntryLocationFile()));
        EXPECT_EQ(L"中国 上海市 电信", Lookup(db, "202.96.128.86"));
        EXPECT_EQ(L"未知区域", Lookup(db, "9.9.0.1"));
        // A failed opening lets the file go.
        EXPECT_FALSE(db.OpenDatabase(L"./NoSuchFile.dll"));
        EXPECT_TRUE(DeleteFileW(path.c_str())) << "the file is still held open";
        ASSERT_TRUE(OpenFile(SampleLocationFile(), db));
    }
    EXPECT_TRUE(DeleteFileW(path.c_str())) << "the file is still held open";
}

// Opening again replaces what the object answers from; a failed opening
// leaves it answering as for a missing file.
TEST_F(LocationLookupTest, OpeningAgainReplacesTheData) {
    Ost_QQwry db;
    ASSERT_TRUE(OpenFile(SampleLocationFile(), db));
    EXPECT_EQ(L"越南 河内", Lookup(db, "8.0.0.8"));
    ASSERT_TRUE(OpenFile(OneEntryLocationFile(), db));
    EXPECT_EQ(L"单条 记录", Lookup(db, "9.9.1.1"));
    EXPECT_EQ(L"未知区域", Lookup(db, "8.0.0.8"));
    EXPECT_FALSE(db.OpenDatabase(L"./NoSuchFile.dll"));
    EXPECT_EQ(L"未知区域", Lookup(db, "9.9.1.1"));
    EXPECT_EQ(-1, db.FindIndex("9.9.1.1"));
    EXPECT_EQ(0xFFFFFFFFu, db.ReadIndexEntry(0));
    ASSERT_TRUE(OpenFile(SampleLocationFile(), db));
    EXPECT_EQ(L"越南 河内", Lookup(db, "8.0.0.8"));
}

// An open announced for another thread (as the main dialog reads the file on
// a worker at start): a lookup asked meanwhile waits for the file and answers
// from it, never "未知区域" for an address the file holds; a failed open lets
// the waiting lookups go on as for a missing file.
struct PendingLookup {
    Ost_QQwry* db;
    const char* ip;
    CStringA answer;
};

DWORD WINAPI LookUpWhilePending(void* param) {
    PendingLookup* lookup = static_cast<PendingLookup*>(param);
    lookup->answer = lookup->db->LookupLocation(lookup->ip);
    return 0;
}

TEST_F(LocationLookupTest, ALookupDuringAnAnnouncedOpenWaitsForTheFile) {
    ASSERT_TRUE(WriteFileBytes(folder_.File(L"IPList.dll"), SampleLocationFile()));
    const struct {
        const wchar_t* path;
        const wchar_t* answer;
    } cases[] = {
        {L"./IPList.dll", L"越南 河内"},
        {L"./NoSuchFile.dll", L"未知区域"},
    };
    for (const auto& c : cases) {
        Ost_QQwry db;
        db.BeginLoading();
        PendingLookup lookup = {&db, "8.0.0.8", CStringA()};
        HANDLE thread = ::CreateThread(NULL, 0, &LookUpWhilePending, &lookup, 0, NULL);
        ASSERT_NE(nullptr, thread);
        EXPECT_EQ((DWORD)WAIT_TIMEOUT, ::WaitForSingleObject(thread, 200)) << "the lookup did not wait";
        db.OpenDatabase(c.path);
        EXPECT_EQ((DWORD)WAIT_OBJECT_0, ::WaitForSingleObject(thread, 10000));
        ::CloseHandle(thread);
        EXPECT_EQ(c.answer, CString(lookup.answer)) << ToAnsi(c.path);
        // Later lookups do not wait.
        EXPECT_EQ(c.answer, Lookup(db, "8.0.0.8"));
    }
}

TEST_F(LocationLookupTest, TwoOpenDatabasesHoldTheirOwnData) {
    ASSERT_TRUE(WriteFileBytes(folder_.File(L"Sample.dll"), SampleLocationFile()));
    ASSERT_TRUE(WriteFileBytes(folder_.File(L"One.dll"), OneEntryLocationFile()));
    Ost_QQwry one;
    ASSERT_TRUE(one.OpenDatabase(L"./One.dll"));
    {
        Ost_QQwry sample;
        ASSERT_TRUE(sample.OpenDatabase(L"./Sample.dll"));
        const struct {
            const char* ip;
            const wchar_t* sample;
            const wchar_t* one;
        } cases[] = {
            {"8.0.0.8", L"越南 河内", L"未知区域"},
            {"9.9.1.1", L"未知区域", L"单条 记录"},
            {"202.96.1.1", L"中国 上海市 电信", L"未知区域"},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(c.sample, Lookup(sample, c.ip)) << c.ip;
            EXPECT_EQ(c.one, Lookup(one, c.ip)) << c.ip;
        }
    }
    // The other database has gone with its data; this one keeps its own.
    EXPECT_EQ(L"单条 记录", Lookup(one, "9.9.1.1"));
}

// A file whose reads end after `limit` bytes: by failing as a read of a range
// locked by another process does on Windows, or by coming back short. (Wine
// reads locked ranges, so the lock itself cannot show this here.)
class FailingFile : public CFile {
public:
    FailingFile(HANDLE file, ULONGLONG limit, bool fails) : CFile(file), limit_(limit), fails_(fails) {}
    UINT Read(void* buffer, UINT count) override {
        const ULONGLONG position = GetPosition();
        if (position >= limit_) {
            if (fails_) CFileException::ThrowOsError(ERROR_LOCK_VIOLATION, L"IPList.dll");
            return 0;
        }
        return CFile::Read(buffer, static_cast<UINT>(std::min<ULONGLONG>(count, limit_ - position)));
    }

private:
    ULONGLONG limit_;
    bool fails_;
};

// A file that opens but cannot be read whole is treated as a missing file,
// also when it replaces a database that was open.
TEST_F(LocationLookupTest, FileThatCannotBeReadWholeBehavesAsMissing) {
    const std::vector<uint8_t> bytes = SampleLocationFile();
    const ULONGLONG size = bytes.size();
    const struct {
        ULONGLONG limit;
        bool fails;
        bool whole;
    } cases[] = {
        {0, true, false},          // the first read fails
        {size - 16, true, false},  // the last bytes are locked
        {size - 1, false, false},  // the file ends before its size
        {size, true, true},        // every byte read: the database opens
    };
    for (const auto& c : cases) {
        Ost_QQwry db;
        ASSERT_TRUE(OpenFile(bytes, db));
        HANDLE handle = CreateFileW(folder_.File(L"IPList.dll").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, handle);
        {
            FailingFile file(handle, c.limit, c.fails);
            EXPECT_EQ(c.whole, db.OpenDatabaseFrom(file) != FALSE) << c.limit;
        }
        CloseHandle(handle);
        EXPECT_EQ(c.whole ? L"越南 河内" : L"未知区域", Lookup(db, "8.0.0.8")) << c.limit;
        EXPECT_EQ(c.whole ? 7 : -1, db.FindIndex("8.0.0.8")) << c.limit;
    }
}

TEST_F(LocationLookupTest, OneEntryFileFindsItsEntry) {
    Ost_QQwry db;
    ASSERT_TRUE(OpenFile(OneEntryLocationFile(), db));
    EXPECT_EQ(L"单条 记录", Lookup(db, "9.9.0.0"));
    EXPECT_EQ(L"单条 记录", Lookup(db, "9.9.128.1"));
    EXPECT_EQ(L"未知区域", Lookup(db, "9.10.0.0"));
    EXPECT_EQ(L"未知区域", Lookup(db, "9.8.255.255"));
}

TEST_F(LocationLookupTest, EntriesFoundByBinarySearchAndFinalScan) {
    Ost_QQwry db;
    ASSERT_TRUE(OpenFile(SampleLocationFile(), db));
    const std::vector<SampleLocation>& ranges = SampleLocations();
    const int mid = static_cast<int>(ranges.size() - 1) / 2;
    for (int i = 0; i < static_cast<int>(ranges.size()); ++i) {
        const SampleLocation& r = ranges[i];
        char start[32], inside[32];
        wsprintfA(start, "%u.%u.%u.%u", r.start >> 24, (r.start >> 16) & 255, (r.start >> 8) & 255, r.start & 255);
        uint32_t in = r.start + (r.end - r.start) / 2;
        wsprintfA(inside, "%u.%u.%u.%u", in >> 24, (in >> 16) & 255, (in >> 8) & 255, in & 255);
        EXPECT_EQ(i, db.FindIndex(start)) << start;
        EXPECT_EQ(i, db.FindIndex(inside)) << inside;
        EXPECT_EQ(r.start, db.ReadIndexEntry(i));
    }
    EXPECT_EQ(ranges[mid].start, db.ReadIndexEntry(mid));
    EXPECT_EQ(-1, db.FindIndex("0.0.0.1"));
}

TEST_F(LocationLookupTest, TextsLongerThan51BytesAreCut) {
    Ost_QQwry db;
    ASSERT_TRUE(OpenFile(SampleLocationFile(), db));
    // 62 ASCII letters: the first 51 are kept.
    EXPECT_EQ(L"长地名 abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNO", Lookup(db, "61.0.0.1"));
    // 30 two-byte characters (60 bytes): 25 whole characters fit in 51 bytes.
    EXPECT_EQ(CString(L'长', 25) + L" 尾", Lookup(db, "62.0.0.1"));
}

TEST(ParseIpText, Cases) {
    struct Case {
        const char* text;
        uint32_t value;
    };
    const Case cases[] = {
        {"1.2.3.4", Ipv4(1, 2, 3, 4)},
        {"1.2.3", Ipv4(1, 2, 3, 0)},
        {"300.1.1.1", Ipv4(44, 1, 1, 1)},
        {"1.2.3.4.5", Ipv4(1, 2, 3, 4)},
        {"", 0},
        {"a.b.c.d", 0},
        {"10.0.0.*", Ipv4(10, 0, 0, 0)},
        {" 7.8.9.10", Ipv4(7, 8, 9, 10)},
        {"-1.0.0.0", Ipv4(255, 0, 0, 0)},
        {"255.255.255.255", 0xFFFFFFFFu},
        {"4294967296999.1.1.1", Ipv4(231, 1, 1, 1)},  // wraps at 32 bits: 999, low 8 bits 231
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, ParseIpText(c.text)) << c.text;
}

TEST_F(LocationLookupTest, AreaMovedWithModeOneIsFollowed) {
    LocationFileBuilder b;
    const uint32_t area = b.AddText(ToCp936(L"地区"));
    std::vector<uint8_t> part;
    for (char ch : ToCp936(L"国家")) part.push_back(static_cast<uint8_t>(ch));
    part.push_back(0);
    part.push_back(0x01);
    part.push_back(static_cast<uint8_t>(area));
    part.push_back(static_cast<uint8_t>(area >> 8));
    part.push_back(static_cast<uint8_t>(area >> 16));
    b.AddRawRange(Ipv4(1, 0, 0, 0), Ipv4(1, 0, 0, 255), part);
    b.AddRange(Ipv4(2, 0, 0, 0), Ipv4(2, 0, 0, 255), 1, "x", "y");
    Ost_QQwry db;
    ASSERT_TRUE(OpenFile(b.Build(), db));
    EXPECT_EQ(L"国家 地区", Lookup(db, "1.0.0.1"));
}

TEST_F(LocationLookupTest, RedirectWithoutTerminatorGivesEmptyLocation) {
    LocationFileBuilder b;
    const uint32_t target = b.NextOffset();
    b.AddRawRange(Ipv4(0, 0, 0, 0), Ipv4(0, 0, 0, 0), std::vector<uint8_t>(60, 'z'));  // 60 bytes, no zero
    std::vector<uint8_t> part = {0x01, static_cast<uint8_t>(target + 4), static_cast<uint8_t>((target + 4) >> 8),
                                 static_cast<uint8_t>((target + 4) >> 16)};
    b.AddRawRange(Ipv4(1, 0, 0, 0), Ipv4(1, 0, 0, 255), part);
    b.AddRange(Ipv4(2, 0, 0, 0), Ipv4(2, 0, 0, 255), 1, "x", "y");
    Ost_QQwry db;
    ASSERT_TRUE(OpenFile(b.Build(), db));
    EXPECT_EQ(L"", Lookup(db, "1.0.0.1"));
}

// Damaged files: every answer is a text, never a read outside the file; a
// text the damage took away reads as empty, and a location left with no
// text at all, or whose record is gone, as "未知区域".
TEST_F(LocationLookupTest, TruncatedAndCorruptFilesYieldUnknown) {
    const std::vector<uint8_t> good = SampleLocationFile();
    struct Damage {
        const char* what;
        std::vector<uint8_t> bytes;
        bool indexLost;  // no entry can be read: every lookup is unknown
    };
    std::vector<Damage> damages;
    for (size_t keep : {size_t(0), size_t(3), size_t(8), size_t(100), good.size() / 2})
        damages.push_back({"truncated", std::vector<uint8_t>(good.begin(), good.begin() + keep), true});
    std::vector<uint8_t> pastEnd = good;  // header pointing past the end
    pastEnd[0] = pastEnd[1] = pastEnd[2] = 0xFF;
    pastEnd[3] = 0x7F;
    damages.push_back({"first index beyond the file", pastEnd, true});
    std::vector<uint8_t> negative = good;
    negative[3] = 0x80;
    damages.push_back({"negative first index", negative, true});
    std::vector<uint8_t> inverted = good;  // last index before the first
    inverted[4] = inverted[5] = inverted[6] = inverted[7] = 0;
    damages.push_back({"last index before the first", inverted, true});

    const char* ips[] = {"1.0.0.1", "5.0.0.5", "8.0.0.8", "202.96.1.1", "0.0.0.0", "255.255.255.255"};
    for (const Damage& d : damages) {
        Ost_QQwry db;
        OpenFile(d.bytes, db);
        for (const char* ip : ips)
            EXPECT_EQ(L"未知区域", Lookup(db, ip)) << d.what << " " << d.bytes.size() << " " << ip;
    }

    // Damage at the end of the index loses only the entries it touched.
    struct Partial {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> last = good;  // last index beyond the end
    last[4] = last[5] = last[6] = 0xFF;
    last[7] = 0x7F;
    const Partial partials[] = {
        {"last entry cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"last index beyond the file", last},
    };
    for (const Partial& d : partials) {
        Ost_QQwry db;
        ASSERT_TRUE(OpenFile(d.bytes, db));
        EXPECT_EQ(L"美国 加利福尼亚州", Lookup(db, "1.0.0.1")) << d.what;
        EXPECT_EQ(L"老挝 万象", Lookup(db, "64.0.0.64")) << d.what;
        EXPECT_EQ(d.bytes.size() < good.size() ? L"未知区域" : L"中国 上海市 电信", Lookup(db, "202.96.1.1")) << d.what;
    }

    // Records and texts pointing outside the file.
    LocationFileBuilder b;
    b.AddRawRange(Ipv4(1, 0, 0, 0), Ipv4(1, 0, 0, 255), {0x02, 0xFF, 0xFF, 0xFF, 0x02, 0xFE, 0xFF, 0xFF});
    b.AddRawRange(Ipv4(2, 0, 0, 0), Ipv4(2, 0, 0, 255), {0x01, 0xFF, 0xFF, 0xFF});
    const uint32_t country = b.AddText("ok");
    b.AddRawRange(Ipv4(3, 0, 0, 0), Ipv4(3, 0, 0, 255),
                  {0x02, static_cast<uint8_t>(country), static_cast<uint8_t>(country >> 8),
                   static_cast<uint8_t>(country >> 16), 0x02, 0xFD, 0xFF, 0xFF});
    b.AddRawRange(Ipv4(4, 0, 0, 0), Ipv4(4, 0, 0, 255), {'o', 'k', 0, 0x01, 0xFC, 0xFF, 0xFF});
    b.AddRawRange(Ipv4(4, 1, 0, 0), Ipv4(4, 1, 0, 255), {0x02, 0xFB, 0xFF, 0xFF, 'y', 'e', 's', 0});
    b.AddRange(Ipv4(5, 0, 0, 0), Ipv4(5, 0, 0, 255), 1, "x", "y");
    b.AddRange(Ipv4(6, 0, 0, 0), Ipv4(6, 0, 0, 255), 1, "x", "y");
    std::vector<uint8_t> file = b.Build();
    // Point the last entry's record offset past the end of the file.
    file[file.size() - 3] = file[file.size() - 2] = file[file.size() - 1] = 0xFF;
    Ost_QQwry db;
    ASSERT_TRUE(OpenFile(file, db));
    const LookupCase cases[] = {
        {"1.0.0.1", L" "},         // both texts moved outside the file: two empty texts
        {"2.0.0.1", L"未知区域"},  // redirect into nothing
        {"3.0.0.1", L"ok "},       // country fine, area outside: an empty area
        {"4.0.0.1", L"ok "},       // area redirected outside
        {"4.1.0.1", L" yes"},      // country outside, area fine: an empty country
        {"5.0.0.1", L"x y"},       // an intact record of the same file
        {"6.0.0.1", L"未知区域"},  // record outside the file
    };
    for (const LookupCase& c : cases) EXPECT_EQ(c.location, Lookup(db, c.ip)) << c.ip;
    // The text reader itself answers an empty text for such offsets.
    EXPECT_EQ(CStringA(), db.ReadStringAt(0xFFFFFF));
}

TEST_F(LocationLookupTest, FuzzedFilesNeverCrash) {
    const std::vector<uint8_t> good = SampleLocationFile();
    uint32_t seed = 20240601;
    auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    const char* ips[] = {"1.0.0.1",  "3.0.0.3",  "5.0.0.5", "7.0.0.7",        "8.0.0.8",
                         "58.1.2.3", "61.0.0.1", "0.0.0.0", "255.255.255.255"};
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> bytes = good;
        int flips = 1 + static_cast<int>(next() % 24);
        for (int k = 0; k < flips; ++k) {
            uint32_t at = next() % bytes.size();
            // Favour the header, mode bytes and offsets where damage matters most.
            if (next() % 4 == 0) at = next() % 8;
            bytes[at] = static_cast<uint8_t>(next() % 4 == 0 ? (next() % 3) : next());
        }
        if (next() % 5 == 0) bytes.resize(next() % bytes.size());
        Ost_QQwry db;
        OpenFile(bytes, db);
        for (const char* ip : ips) {
            CString text = Lookup(db, ip);
            ASSERT_LE(text.GetLength(), 103) << "round " << round;
        }
    }
}

// Three threads share the one object, as the UI thread, the event poll thread
// and the connection monitor do; every answer must be whole and right.
TEST_F(LocationLookupTest, ConcurrentLookupsGetConsistentTexts) {
    Ost_QQwry db;
    ASSERT_TRUE(OpenFile(SampleLocationFile(), db));
    struct Worker {
        Ost_QQwry* db;
        const char* ip;
        std::string expected;
        int wrong;
    };
    Worker workers[3] = {{&db, "1.0.0.9", ToAnsi(L"美国 加利福尼亚州"), 0},
                         {&db, "8.0.0.9", ToAnsi(L"越南 河内"), 0},
                         {&db, "202.96.3.3", ToAnsi(L"中国 上海市 电信"), 0}};
    HANDLE threads[3];
    for (int i = 0; i < 3; ++i) {
        threads[i] = CreateThread(
            nullptr, 0,
            [](void* p) -> DWORD {
                auto* w = static_cast<Worker*>(p);
                for (int k = 0; k < 1500; ++k)
                    if (std::string(w->db->LookupLocation(w->ip).GetString()) != w->expected) ++w->wrong;
                return 0;
            },
            &workers[i], 0, nullptr);
        ASSERT_NE(nullptr, threads[i]);
    }
    WaitForMultipleObjects(3, threads, TRUE, INFINITE);  // a hang is caught by the test timeout
    for (int i = 0; i < 3; ++i) {
        CloseHandle(threads[i]);
        EXPECT_EQ(0, workers[i].wrong) << workers[i].ip;
    }
}

TEST_F(LocationLookupTest, LargeGeneratedFile) {
    Ost_QQwry db;
    ASSERT_TRUE(OpenFile(LargeLocationFile(20000), db));
    EXPECT_EQ(L"中国 地区0 电信", Lookup(db, "1.0.0.1"));
    // Entry 19999 starts at 1.0.0.0 + 19999 * 256 = 1.78.31.0, layout 8.
    EXPECT_EQ(L"俄罗斯 地区99 电信", Lookup(db, "1.78.31.255"));
    EXPECT_EQ(L"未知区域", Lookup(db, "1.78.32.0"));
}

}  // namespace
