// The update check against the loopback update server: what is asked for,
// what is kept as update.ini, when an updater package is put in place (and
// when it is not), and when a new rule version counts as found.
#include <windows.h>

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "AnsiText.h"
#include "ChildProcess.h"
#include "LoopbackHttpServer.h"
#include "ScratchFolder.h"
#include "UpdateCheck.h"

namespace {

const char kPath[] = "/korlv3/update.txt";

std::string ReadBytes(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The test program itself: a real Windows executable to serve as a package.
// A real Windows program of a steady size to serve as the package: the
// updater's stand-in (the test program itself outgrew the package limit).
std::string UpdaterProgram() { return ReadBytes(BuildPath(L"tools\\korlupdate\\korlupdate.exe")); }

std::wstring Sha256Of(const std::string& bytes);

class UpdateCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.Start()) << server_.LastError();
        saved_ = UpdateCheck();
        UpdateCheck().host = server_.Host();
        UpdateCheck().settleMs = 0;
        UpdateCheck().connectTimeoutMs = 3000;
        UpdateCheck().receiveTimeoutMs = 3000;
    }
    void TearDown() override {
        server_.Stop();
        UpdateCheck() = saved_;
        DeleteFileW(CUpdateDataIni().Path());
    }
    void Serve(const std::string& body, int status = 200) {
        HttpRoute route;
        route.status = status;
        route.body = body;
        server_.SetRoute(kPath, route);
    }
    std::wstring UpdateIni() { return CUpdateDataIni().Path(); }

    LoopbackHttpServer server_;
    UpdateCheckSettings saved_;
};

TEST_F(UpdateCheckTest, AsksForTheDescriptionAsTheConsoleAndKeepsItByteForByte) {
    // Chinese release notes in the ANSI code page, sent in three pieces.
    std::string body = "[RULEUPDATE]\r\nUPDATEVER=8\r\nNEWLOG=" + ToAnsi(L"修复\\r\\n新增") + "\r\n";
    HttpRoute route;
    route.body = body;
    route.pieces = {5, 17};
    route.pauseMs = 50;
    server_.SetRoute(kPath, route);

    CUpdateDataIni ini;
    EXPECT_EQ(1, ini.SaveUpdateDescription());
    EXPECT_EQ(body, ReadBytes(UpdateIni()));
    EXPECT_EQ(CString(L"修复\\r\\n新增"), ini.GetValue(L"RULEUPDATE", L"NEWLOG"));
    EXPECT_EQ(CString(L""), ini.GetValue(L"RULEUPDATE", L"MISSING"));

    auto requests = server_.Requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("GET /korlv3/update.txt HTTP/1.1", requests[0].requestLine);
    EXPECT_EQ("ZUMBREL", requests[0].Header("User-Agent"));
    EXPECT_EQ(server_.Host(), requests[0].Header("Host"));

    // Release notes longer than a profile read's first buffer come back whole.
    std::string notes(400, 'n');
    notes[399] = 'z';
    Serve("[RULEUPDATE]\r\nNEWLOG=" + notes + "\r\n");
    EXPECT_EQ(1, ini.SaveUpdateDescription());
    EXPECT_EQ(CString(notes.c_str()), ini.GetValue(L"RULEUPDATE", L"NEWLOG"));
}

TEST_F(UpdateCheckTest, DescriptionsThatAreNotActedOn) {
    struct Case {
        const char* what;
        std::string body;
        int status;
        std::string expected;
    };
    const std::string notFound = "<html>" + ToAnsi(L"无法找到该页") + "</html>";
    const std::string limit(kUpdateDescriptionLimit, 'x');
    const Case cases[] = {
        {"not-found page", notFound, 404, "DOWNFAIL"},
        {"not-found text with status 200", notFound, 200, "DOWNFAIL"},
        {"exactly the limit", limit, 200, limit},
        {"one byte over the limit", limit + "y", 200, ""},
        {"text ends at a zero byte", std::string("[A]\r\nB=1\r\n\0junk", 15), 200, "[A]\r\nB=1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Serve(c.body, c.status);
        auto text = FetchUpdateDescription();
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(c.expected, *text);
    }
}

TEST_F(UpdateCheckTest, UnreachableHangingOrCutAnswersGiveAnEmptyDescription) {
    // A connection closed before the announced length has arrived.
    HttpRoute cut;
    cut.body = "[RULEUPDATE]\r\nUPDATEVER=8\r\n";
    cut.closeAfter = 10;
    server_.SetRoute(kPath, cut);
    CUpdateDataIni ini;
    EXPECT_EQ(1, ini.SaveUpdateDescription());
    EXPECT_EQ("", ReadBytes(UpdateIni()));

    // A server that never answers: the receive timeout ends the request.
    UpdateCheck().receiveTimeoutMs = 500;
    HttpRoute hang;
    hang.hang = true;
    server_.SetRoute(kPath, hang);
    EXPECT_EQ("", FetchUpdateDescription().value_or("(no library)"));

    // Nobody listening at all.
    LoopbackHttpServer closed;
    ASSERT_TRUE(closed.Start());
    UpdateCheck().host = closed.Host();
    closed.Stop();
    EXPECT_EQ("", FetchUpdateDescription().value_or("(no library)"));
}

TEST(UpdateCheckSettingsTest, TheTestPrefixHasNoProxy) {
    // The preconfigured mode would send 127.0.0.1 to a proxy.
    for (const wchar_t* name : {L"http_proxy", L"HTTP_PROXY", L"https_proxy", L"all_proxy"})
        EXPECT_EQ(0u, GetEnvironmentVariableW(name, nullptr, 0)) << "set in the environment: " << CString(name);
    HKEY key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings", 0,
                      KEY_READ, &key) == ERROR_SUCCESS) {
        DWORD enabled = 0, size = sizeof enabled;
        RegQueryValueExW(key, L"ProxyEnable", nullptr, nullptr, reinterpret_cast<BYTE*>(&enabled), &size);
        RegCloseKey(key);
        EXPECT_EQ(0u, enabled);
    }
}

TEST(UpdateCheckFunctionsTest, RuleVersionsCompareAsUnsignedNumbers) {
    ScratchFolder folder(L"rules");
    struct Case {
        const wchar_t* installed;  // nullptr: no key
        unsigned server;
        BOOL older;
    };
    const Case cases[] = {{nullptr, 0, FALSE}, {nullptr, 1, TRUE}, {L"7", 8, TRUE},
                          {L"8", 8, FALSE},    {L"9", 8, FALSE},   {L"4294967295", 4294967295u, FALSE},
                          {L"10", 9, FALSE},   {L"junk", 1, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installed ? c.installed : L"(none)");
        DeleteFileW(folder.File(L"Setting.ini").c_str());
        if (c.installed)
            WritePrivateProfileStringW(L"SETTING", L"VERSION", c.installed, folder.File(L"Setting.ini").c_str());
        EXPECT_EQ(c.older, IsRuleVersionOlder(c.server, folder.path().c_str()));
    }
}

// The package may come only from the update server's own host and port.
TEST(UpdateCheckFunctionsTest, OnlyUrlsOnTheUpdateServersHostAreDownloaded) {
    std::string saved = UpdateCheck().host;
    UpdateCheck().host = "update.example:8080";
    const struct {
        const wchar_t* url;
        bool accepted;
    } cases[] = {
        {L"http://update.example:8080/files/korlupdate.exe", true},
        {L"HTTP://UPDATE.EXAMPLE:8080/x", true},
        {L"http://update.example:8080", true},
        {L"http://update.example/files/korlupdate.exe", false},       // another port
        {L"http://update.example:8081/files/korlupdate.exe", false},  // another port
        {L"http://evil.example/files/korlupdate.exe", false},
        {L"http://update.example:8080@evil.example/x", false},  // a user part hiding the host
        {L"https://update.example:8080/x", false},
        {L"file:///C:/windows/notepad.exe", false},
        {L"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.accepted, IsUpdateServerUrl(c.url)) << CStringA(c.url).GetString();
    UpdateCheck().host.clear();
    EXPECT_FALSE(IsUpdateServerUrl(L"http://update.example:8080/x"));
    UpdateCheck().host = saved;
}

TEST(UpdateCheckFunctionsTest, ReleaseNotesTurnEscapedLineBreaksIntoRealOnes) {
    EXPECT_EQ(CString(L"a\r\nb"), ExpandReleaseNotes(L"a\\r\\nb"));
    EXPECT_EQ(CString(L"\r\n\r\n"), ExpandReleaseNotes(L"\\r\\n\\r\\n"));
    EXPECT_EQ(CString(L"a\\rb\\n"), ExpandReleaseNotes(L"a\\rb\\n"));
}

TEST(UpdateCheckFunctionsTest, OnlyWindowsExecutablesWithTheRightDigestAreAccepted) {
    ScratchFolder folder(L"verify");
    std::string exe = UpdaterProgram();
    std::wstring path = folder.File(L"package");
    WriteBytes(path, exe);
    EXPECT_TRUE(VerifyUpdatePackage(path.c_str(), L""));
    std::wstring digest = Sha256Of(exe);
    EXPECT_TRUE(VerifyUpdatePackage(path.c_str(), digest));
    std::wstring upper = digest;
    for (wchar_t& c : upper) c = towupper(c);
    EXPECT_TRUE(VerifyUpdatePackage(path.c_str(), upper));
    std::wstring wrong = digest;
    wrong[0] = wrong[0] == L'0' ? L'1' : L'0';
    EXPECT_FALSE(VerifyUpdatePackage(path.c_str(), wrong));

    const std::string notExecutables[] = {"", "MZ", std::string(200, 'M'), "MZ" + std::string(100, '\0')};
    for (const std::string& bytes : notExecutables) {
        WriteBytes(path, bytes);
        EXPECT_FALSE(VerifyUpdatePackage(path.c_str(), L"")) << bytes.size() << " bytes";
    }
    EXPECT_FALSE(VerifyUpdatePackage(folder.File(L"missing").c_str(), L""));
}

// One pass of the update thread in a scratch program folder with "Back".
class UpdatePassTest : public UpdateCheckTest {
protected:
    void SetUp() override {
        UpdateCheckTest::SetUp();
        folder_.reset(new ScratchFolder(L"updatepass"));
        CreateDirectoryW(folder_->File(L"Back").c_str(), nullptr);
        WriteBytes(folder_->File(L"korlupdate.exe"), "old updater");
        package_ = UpdaterProgram();
        HttpRoute route;
        route.body = package_;
        server_.SetRoute("/files/korlupdate.bin", route);
    }
    void TearDown() override {
        folder_.reset();
        UpdateCheckTest::TearDown();
    }
    void SetInstalled(const wchar_t* loadVersion, const wchar_t* ruleVersion) {
        WritePrivateProfileStringW(L"SETTING", L"LOADVER", loadVersion, folder_->File(L"setting.ini").c_str());
        WritePrivateProfileStringW(L"SETTING", L"VERSION", ruleVersion, folder_->File(L"setting.ini").c_str());
    }
    void Describe(unsigned packageVersion, unsigned ruleVersion, const std::string& extra = "") {
        Serve("[LOADUPDATE]\r\nUPDATEVER=" + std::to_string(packageVersion) +
              "\r\nUPDATADOWN=" + server_.Url("/files/korlupdate.bin") + "\r\n" + extra +
              "[RULEUPDATE]\r\nUPDATEVER=" + std::to_string(ruleVersion) + "\r\nNEWLOG=x\r\n");
    }
    unsigned LoadVersion() {
        return GetPrivateProfileIntW(L"SETTING", L"LOADVER", 0, folder_->File(L"setting.ini").c_str());
    }
    int PackageRequests() {
        int n = 0;
        for (const HttpRequest& r : server_.Requests())
            if (r.requestLine.find("/files/korlupdate.bin") != std::string::npos) ++n;
        return n;
    }
    bool Exists(const wchar_t* name) {
        return GetFileAttributesW(folder_->File(name).c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    std::unique_ptr<ScratchFolder> folder_;
    std::string package_;
};

TEST_F(UpdatePassTest, SameVersionsDownloadNothingAndFindNoRules) {
    SetInstalled(L"3", L"7");
    Describe(3, 7);
    unsigned rules = 0;
    EXPECT_FALSE(RunUpdatePass(folder_->path().c_str(), &rules));
    EXPECT_EQ(0, PackageRequests());
    EXPECT_EQ("old updater", ReadBytes(folder_->File(L"korlupdate.exe")));
    EXPECT_EQ(3u, LoadVersion());
}

TEST_F(UpdatePassTest, ANewerPackageIsPutInPlaceAndANewerRuleVersionIsFound) {
    SetInstalled(L"3", L"7");
    Describe(4, 8, "UPDATASHA256=" + ToAnsi(Sha256Of(package_)) + "\r\n");
    unsigned rules = 0;
    EXPECT_TRUE(RunUpdatePass(folder_->path().c_str(), &rules));
    EXPECT_EQ(8u, rules);
    EXPECT_EQ(1, PackageRequests());
    EXPECT_EQ(package_, ReadBytes(folder_->File(L"korlupdate.exe")));
    EXPECT_EQ(4u, LoadVersion());
    for (const wchar_t* gone : {L"Back\\upload.rar", L"Back\\korlupdate.exe", L"Back\\korlupdate.bak"})
        EXPECT_FALSE(Exists(gone)) << CString(gone);
}

TEST_F(UpdatePassTest, ARejectedOrFailedDownloadChangesNothing) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"digest differs", [&] { Describe(4, 7, "UPDATASHA256=" + std::string(64, '0') + "\r\n"); }},
        {"not an executable",
         [&] {
             HttpRoute text;
             text.body = "this is not a program";
             server_.SetRoute("/files/korlupdate.bin", text);
             Describe(4, 7);
         }},
        {"package missing on the server",
         [&] {
             HttpRoute missing;
             missing.status = 404;
             server_.SetRoute("/files/korlupdate.bin", missing);
             Describe(4, 7);
         }},
        {"empty package",
         [&] {
             HttpRoute empty;
             server_.SetRoute("/files/korlupdate.bin", empty);
             Describe(4, 7);
         }},
        {"no Back folder",
         [&] {
             RemoveDirectoryW(folder_->File(L"Back").c_str());
             Describe(4, 7);
         }},
        {"package on another host (the same server by another name)",
         [&] {
             std::string elsewhere = server_.Url("/files/korlupdate.bin");
             elsewhere.replace(elsewhere.find("127.0.0.1"), 9, "localhost");
             Serve("[LOADUPDATE]\r\nUPDATEVER=4\r\nUPDATADOWN=" + elsewhere + "\r\n[RULEUPDATE]\r\nUPDATEVER=7\r\n");
         }},
        {"package larger than the limit",
         [&] {
             HttpRoute large;
             large.body = package_ + std::string((size_t)kUpdatePackageLimit + 1 - package_.size(), '\0');
             server_.SetRoute("/files/korlupdate.bin", large);
             Describe(4, 7);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetInstalled(L"3", L"7");
        c.arrange();
        EXPECT_FALSE(RunUpdatePass(folder_->path().c_str(), nullptr));
        EXPECT_EQ("old updater", ReadBytes(folder_->File(L"korlupdate.exe")));
        EXPECT_EQ(3u, LoadVersion());
        for (const wchar_t* gone : {L"Back\\upload.rar", L"Back\\korlupdate.exe", L"Back\\korlupdate.bak"})
            EXPECT_FALSE(Exists(gone)) << CString(gone);
    }
}

TEST_F(UpdatePassTest, AnUpdaterThatCannotBeReplacedStaysAndTheNextPassTriesAgain) {
    SetInstalled(L"3", L"7");
    Describe(4, 7);
    {
        // A running updater: its file is open without sharing.
        HANDLE busy =
            CreateFileW(folder_->File(L"korlupdate.exe").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, busy);
        EXPECT_FALSE(RunUpdatePass(folder_->path().c_str(), nullptr));
        CloseHandle(busy);
    }
    EXPECT_EQ("old updater", ReadBytes(folder_->File(L"korlupdate.exe")));
    EXPECT_EQ(3u, LoadVersion());
    for (const wchar_t* gone : {L"Back\\upload.rar", L"Back\\korlupdate.exe", L"Back\\korlupdate.bak"})
        EXPECT_FALSE(Exists(gone)) << CString(gone);
    EXPECT_EQ(1, PackageRequests());

    // LOADVER stayed, so the next pass asks for the package again and now succeeds.
    EXPECT_FALSE(RunUpdatePass(folder_->path().c_str(), nullptr));
    EXPECT_EQ(2, PackageRequests());
    EXPECT_EQ(package_, ReadBytes(folder_->File(L"korlupdate.exe")));
    EXPECT_EQ(4u, LoadVersion());
}

TEST_F(UpdatePassTest, AFailedDescriptionFileMeansNoRuleCheck) {
    SetInstalled(L"3", L"7");
    Describe(3, 8);
    // update.ini cannot be created while a directory holds its name.
    std::wstring ini = UpdateIni();
    DeleteFileW(ini.c_str());
    ASSERT_TRUE(CreateDirectoryW(ini.c_str(), nullptr));
    EXPECT_FALSE(RunUpdatePass(folder_->path().c_str(), nullptr));
    RemoveDirectoryW(ini.c_str());
    EXPECT_TRUE(RunUpdatePass(folder_->path().c_str(), nullptr));
}

TEST_F(UpdatePassTest, ASetStopAbandonsTheDownload) {
    SetInstalled(L"3", L"7");
    Describe(4, 7);
    HttpRoute slow;
    slow.body = package_;
    slow.pieces = {4096, 4096, 4096};
    slow.pauseMs = 300;
    server_.SetRoute("/files/korlupdate.bin", slow);
    HANDLE stop = CreateEventW(nullptr, TRUE, TRUE, nullptr);
    EXPECT_FALSE(
        DownloadUpdatePackage(CString(server_.Url("/files/korlupdate.bin").c_str()), folder_->path().c_str(), stop));
    CloseHandle(stop);
    EXPECT_FALSE(Exists(L"Back\\upload.rar"));
    EXPECT_EQ(3u, LoadVersion());
}

std::wstring Sha256Of(const std::string& bytes) {
    // Written out through the verifier's own rule would prove nothing: compute
    // the digest with the system's CryptoAPI instead.
    HCRYPTPROV provider = 0;
    HCRYPTHASH hash = 0;
    std::wstring hex;
    if (CryptAcquireContextW(&provider, nullptr, nullptr, PROV_RSA_AES, CRYPT_VERIFYCONTEXT) &&
        CryptCreateHash(provider, CALG_SHA_256, 0, 0, &hash) &&
        CryptHashData(hash, reinterpret_cast<const BYTE*>(bytes.data()), DWORD(bytes.size()), 0)) {
        BYTE digest[32];
        DWORD size = sizeof digest;
        if (CryptGetHashParam(hash, HP_HASHVAL, digest, &size, 0)) {
            for (BYTE b : digest) {
                wchar_t two[3];
                swprintf(two, 3, L"%02x", b);
                hex += two;
            }
        }
    }
    if (hash) CryptDestroyHash(hash);
    if (provider) CryptReleaseContext(provider, 0);
    return hex;
}

}  // namespace

// ---- The update server comes from the build ----------------------------------

namespace {

// Whether the file at `path` holds the bytes of `text`.
bool ProgramHoldsText(const std::wstring& path, const std::string& text) {
    std::ifstream in(path.c_str(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return !text.empty() && bytes.str().find(text) != std::string::npos;
}

// The console's code, run where the environment names an update server.
TEST(UpdateServerOfTheBuild, DISABLED_ChildReadsItsUpdateServer) {
    if (!IsTestChild()) GTEST_SKIP() << "runs only as the child of TheEnvironmentNamesNoUpdateServer";
    EXPECT_EQ("", UpdateCheck().host);
}

// The console reads no environment variable: a program that links the
// console without naming a server has none, whatever the environment says.
TEST(UpdateServerOfTheBuild, TheEnvironmentNamesNoUpdateServer) {
    ::SetEnvironmentVariableW(L"VARNHOLD_UPDATE_HOST", L"127.0.0.1:1");
    MessageBoxAnswerer noBoxes;
    long code = RunTestInChild(L"UpdateServerOfTheBuild.DISABLED_ChildReadsItsUpdateServer", noBoxes);
    ::SetEnvironmentVariableW(L"VARNHOLD_UPDATE_HOST", nullptr);
    EXPECT_EQ(0, code);
}

// A default build's console checks for updates: the build names a server,
// and the product carries it; the loopback console carries the loopback one.
TEST(UpdateServerOfTheBuild, TheProgramsCarryTheServersTheBuildNames) {
    const std::string server = VARNHOLD_BUILD_UPDATE_SERVER;
    EXPECT_FALSE(server.empty());
    EXPECT_EQ(std::string::npos, server.find("127.0.0.1"));
    EXPECT_TRUE(ProgramHoldsText(BuildPath(L"varnhold.exe"), server)) << server;
    const std::string loopback = "127.0.0.1:" + std::to_string(VARNHOLD_BUILD_LOOPBACK_PORT);
    EXPECT_TRUE(ProgramHoldsText(BuildPath(L"tools\\loopbackconsole\\varnhold.exe"), loopback));
    EXPECT_FALSE(ProgramHoldsText(BuildPath(L"varnhold.exe"), loopback));
}

}  // namespace
