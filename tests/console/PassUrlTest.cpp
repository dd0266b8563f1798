// Splitting a typed pass address into host and path, and the GreenUrl and
// agent statements.
#include <windows.h>

#include <gtest/gtest.h>
#include <string>

#include "AnsiText.h"
#include "PassUrl.h"

namespace {

TEST(PassUrl, Splitting) {
    struct Case {
        const char* url;
        PassUrlSplit result;
        const char* host;
        const char* path;
        const char* allUrl;
    };
    const Case cases[] = {
        {"http://h/a/b.zip", PassUrlSplitOk, "h", "/a/b.zip", "http://h/a/b.zip"},
        {"h/x", PassUrlSplitOk, "h", "/x", "h/x"},
        {"h", PassUrlSplitOk, "h", "/", "h/"},
        {"http://h", PassUrlSplitOk, "h", "/", "http://h/"},
        {"https://h/x", PassUrlSplitOk, "h", "/x", "https://h/x"},
        {"HTTPS://h/x", PassUrlSplitOk, "h", "/x", "HTTPS://h/x"},
        {"Http://h/x", PassUrlSplitOk, "h", "/x", "Http://h/x"},
        // Only a leading scheme is one.
        {"h/r?u=http://x/y", PassUrlSplitOk, "h", "/r?u=http://x/y", "h/r?u=http://x/y"},
        {"ftp://h/x", PassUrlSplitOk, "ftp:", "//h/x", "ftp://h/x"},
        {"h:8080/x", PassUrlSplitOk, "h:8080", "/x", "h:8080/x"},
        // No host.
        {"/x", PassUrlSplitNoHost, "", "", ""},
        {"http://", PassUrlSplitNoHost, "", "", ""},
        {"https:///x", PassUrlSplitNoHost, "", "", ""},
    };
    for (const Case& c : cases) {
        PassUrlParts parts;
        EXPECT_EQ(c.result, SplitPassUrl(c.url, &parts)) << c.url;
        EXPECT_EQ(c.host, parts.host) << c.url;
        EXPECT_EQ(c.path, parts.path) << c.url;
        EXPECT_EQ(c.allUrl, parts.allUrl) << c.url;
    }
}

TEST(PassUrl, LimitsOfTheDriverRecord) {
    PassUrlParts parts;
    EXPECT_EQ(PassUrlSplitOk, SplitPassUrl(std::string(63, 'h') + "/" + std::string(254, 'p'), &parts));
    EXPECT_EQ(63u, parts.host.size());
    EXPECT_EQ(255u, parts.path.size());
    EXPECT_EQ(PassUrlSplitHostTooLong, SplitPassUrl("http://" + std::string(64, 'h') + "/x", &parts));
    EXPECT_TRUE(parts.host.empty());
    EXPECT_EQ(PassUrlSplitHostTooLong, SplitPassUrl(std::string(64, 'h'), &parts));
    EXPECT_EQ(PassUrlSplitPathTooLong, SplitPassUrl("h/" + std::string(255, 'p'), &parts));
    // Limits count ANSI bytes: 32 Chinese characters are 64 bytes.
    std::wstring wide;
    for (int i = 0; i < 32; ++i) wide += L"域";
    EXPECT_EQ(PassUrlSplitHostTooLong, SplitPassUrl(ToAnsi(wide) + "/x", &parts));
    EXPECT_EQ(PassUrlSplitOk, SplitPassUrl(ToAnsi(wide.substr(1)) + "/x", &parts));
}

TEST(PassUrl, Statements) {
    PassUrlParts parts;
    ASSERT_EQ(PassUrlSplitOk, SplitPassUrl("h/it's", &parts));
    EXPECT_EQ("insert into GreenUrl values('h','/it''s','it''s','2024-01-02 03:04:05','h/it''s');",
              PassUrlInsertSql(parts, "it's", "2024-01-02 03:04:05"));
    EXPECT_EQ("DELETE FROM GreenUrl WHERE all_url='h/it''s';", PassUrlDeleteSql(parts.allUrl));
    EXPECT_EQ("UPDATE Setting SET use_agent=1,use_agent_data='a''b' WHERE is_main=1;", AgentPassOnSql("a'b"));
    EXPECT_EQ("UPDATE Setting SET use_agent=0 WHERE is_main=1;", AgentPassOffSql());
}

}  // namespace
