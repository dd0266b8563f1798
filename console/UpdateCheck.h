// The console's update check, apart from its dialog: fetching the update
// description over HTTP, keeping it as %TEMP%\update.ini, reading it, and
// putting a newer updater package in place. CUpdateDlg runs these on its
// update thread (UpdateDlg.h).
//
// The description is an INI text in the ANSI code page served at
// "/korlv3/update.txt" of the update host:
//   [LOADUPDATE] UPDATEVER, UPDATADOWN, UPDATASHA256 (optional, hex)
//   [RULEUPDATE] UPDATEVER, NEWLOG ("\r\n" written as four characters)
// The installed versions are in "<dir>\setting.ini": [SETTING] VERSION (rules,
// never written here) and LOADVER (updater package, written after a verified
// package was put in place).
#pragma once
#include <windows.h>

#include <afxstr.h>

#include <optional>
#include <string>

#include "DealIni.h"

// What the check talks to and how long it waits; process-wide, set by tests.
struct UpdateCheckSettings {
    // Host (and optional ":port") of the update server; empty: no check at all.
    // The program sets it at its start to the host its build names (CMake
    // cache variable VARNHOLD_UPDATE_SERVER); nothing else does, so that a
    // program that links the console without setting it never reaches out.
    std::string host;
    DWORD periodMs = 6 * 60 * 60 * 1000;  // between checks
    DWORD connectTimeoutMs = 15000;       // bounds a server that does not answer
    DWORD receiveTimeoutMs = 15000;
    DWORD settleMs = 1000;  // pause before the new updater is moved into place
};
UpdateCheckSettings& UpdateCheck();

// The description's URL: "http://<host>/korlv3/update.txt".
std::string UpdateDescriptionUrl();

// The most the description may hold; a longer answer counts as unreachable.
constexpr size_t kUpdateDescriptionLimit = 4096;

// Fetches the description (wininet.dll loaded by name, agent "ZUMBREL",
// preconfigured proxy settings, no cache write). Reads the answer whole: an
// unreachable server, a failed request or an answer longer than 4096 bytes
// gives an empty text; a page containing "无法找到该页" gives "DOWNFAIL".
// Nothing (no value) when wininet.dll cannot be loaded. `stop` (optional)
// abandons the read between chunks when it is set.
std::optional<std::string> FetchUpdateDescription(HANDLE stop = nullptr);

// Reader of %TEMP%\update.ini.
class CUpdateDataIni : public CDealIni {
public:
    CUpdateDataIni();
    ~CUpdateDataIni() override;
    // The value of a key (empty when absent), read whole however long it is.
    virtual CString GetValue(const wchar_t* section, const wchar_t* key);
    // Fetches the description and writes it byte for byte (an empty file when
    // nothing was fetched). 1 when update.ini was written, 0 when it could not
    // be created.
    int SaveUpdateDescription(HANDLE stop = nullptr);
    // The path of update.ini, built anew from the temporary directory.
    const wchar_t* Path();

private:
    wchar_t m_szPath[MAX_PATH];
};

// TRUE when [SETTING] VERSION of "<directory>\Setting.ini" (default 0) is
// below `version`, as unsigned numbers.
BOOL IsRuleVersionOlder(unsigned version, const wchar_t* directory);

// The most an updater package may hold; a larger download is abandoned.
constexpr unsigned long long kUpdatePackageLimit = 32ull << 20;
// Whether `url` is an http URL on the update server's own host (and port),
// as UpdateCheck().host names it: the description may point the download
// nowhere else.
bool IsUpdateServerUrl(const wchar_t* url);
// Downloads `url` to "<directory>\Back\upload.rar" (the folder must exist).
// A URL off the update server's host is refused, and a download larger than
// kUpdatePackageLimit is abandoned and removed. Setting `stop` abandons a
// running download. TRUE when the file was stored.
BOOL DownloadUpdatePackage(const wchar_t* url, const wchar_t* directory, HANDLE stop = nullptr);

// A downloaded package is accepted only when it is not empty, is a Windows
// executable (MZ header whose PE offset leads to "PE\0\0") and, when
// `sha256Hex` is not empty, has that SHA-256 (hex, either case).
bool VerifyUpdatePackage(const wchar_t* path, const std::wstring& sha256Hex);

// Puts a verified "<dir>\Back\upload.rar" in place as "<dir>\korlupdate.exe"
// and then writes LOADVER = `version`. The old updater is kept as
// "Back\korlupdate.bak" until the new one is in place and restored when a step
// fails; on any failure the upload is removed and LOADVER stays. `stop` cuts the
// settling pause short (the install still completes or rolls back).
bool InstallUpdatePackage(const wchar_t* directory, unsigned version, const std::wstring& sha256Hex,
                          HANDLE stop = nullptr);

// The release notes as shown: every four characters "\r\n" become CR LF.
CString ExpandReleaseNotes(const CString& notes);

// One pass of the update thread in `directory`: fetch and save the
// description, put a newer updater package in place, then compare rule
// versions. TRUE (with the server's rule version) when the rules are newer.
bool RunUpdatePass(const wchar_t* directory, unsigned* ruleVersion, HANDLE stop = nullptr);
