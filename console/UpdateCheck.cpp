#include <windows.h>

#include <atomic>
#include <bcrypt.h>
#include <cstring>
#include <cwchar>
#include <urlmon.h>
#include <vector>
#include <wininet.h>

#include "AnsiText.h"
#include "UpdateCheck.h"

UpdateCheckSettings& UpdateCheck() {
    static UpdateCheckSettings settings;
    return settings;
}

std::string UpdateDescriptionUrl() { return "http://" + UpdateCheck().host + "/korlv3/update.txt"; }

namespace {

bool IsSet(HANDLE stop) { return stop && WaitForSingleObject(stop, 0) == WAIT_OBJECT_0; }

// The WinINet functions the fetch uses, bound by name so that the console
// runs (without update checks) where the library is missing.
struct WinInet {
    using OpenA = HINTERNET(WINAPI*)(LPCSTR, DWORD, LPCSTR, LPCSTR, DWORD);
    using OpenUrlA = HINTERNET(WINAPI*)(HINTERNET, LPCSTR, LPCSTR, DWORD, DWORD, DWORD_PTR);
    using CloseHandle = BOOL(WINAPI*)(HINTERNET);
    using ReadFile = BOOL(WINAPI*)(HINTERNET, LPVOID, DWORD, LPDWORD);
    using SetOptionA = BOOL(WINAPI*)(HINTERNET, DWORD, LPVOID, DWORD);
    using QueryInfoA = BOOL(WINAPI*)(HINTERNET, DWORD, LPVOID, LPDWORD, LPDWORD);

    HMODULE module = LoadLibraryW(L"wininet.dll");
    OpenA open = nullptr;
    OpenUrlA openUrl = nullptr;
    CloseHandle close = nullptr;
    ReadFile read = nullptr;
    SetOptionA setOption = nullptr;
    QueryInfoA queryInfo = nullptr;

    WinInet() {
        if (!module) return;
        open = reinterpret_cast<OpenA>(GetProcAddress(module, "InternetOpenA"));
        openUrl = reinterpret_cast<OpenUrlA>(GetProcAddress(module, "InternetOpenUrlA"));
        close = reinterpret_cast<CloseHandle>(GetProcAddress(module, "InternetCloseHandle"));
        read = reinterpret_cast<ReadFile>(GetProcAddress(module, "InternetReadFile"));
        setOption = reinterpret_cast<SetOptionA>(GetProcAddress(module, "InternetSetOptionA"));
        queryInfo = reinterpret_cast<QueryInfoA>(GetProcAddress(module, "HttpQueryInfoA"));
    }
    ~WinInet() {
        if (module) FreeLibrary(module);
    }
    bool Usable() const { return module && open && openUrl && close && read; }
};

// Reads the answer whole. False when a read fails, `stop` is set, the answer
// grows past the limit or the connection ended before the announced length
// (WinINet reports that as a normal end).
bool ReadWhole(const WinInet& net, HINTERNET url, std::string* body, HANDLE stop) {
    DWORD announced = 0, size = sizeof announced;
    bool hasLength = net.queryInfo &&
                     net.queryInfo(url, HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, &announced, &size, nullptr);
    if (hasLength && announced > kUpdateDescriptionLimit) return false;
    char chunk[1024];
    for (;;) {
        if (IsSet(stop)) return false;
        DWORD got = 0;
        if (!net.read(url, chunk, sizeof chunk, &got)) return false;
        if (got == 0) return !hasLength || body->size() == announced;
        if (body->size() + got > kUpdateDescriptionLimit) return false;
        body->append(chunk, got);
    }
}

}  // namespace

namespace {

// One fetch, shared by the thread that runs it and the caller that waits for
// it; whichever lets go last frees it.
struct FetchJob {
    std::atomic<int> references{2};
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);  // set when the caller gave up
    std::string url;
    DWORD connectMs = 0, receiveMs = 0;
    bool loaded = false, complete = false;
    std::string body;

    void Release() {
        if (--references == 0) {
            CloseHandle(done);
            CloseHandle(stop);
            delete this;
        }
    }
};

DWORD WINAPI RunFetch(void* parameter) {
    FetchJob* job = static_cast<FetchJob*>(parameter);
    {
        WinInet net;
        job->loaded = net.Usable();
        HINTERNET session =
            job->loaded ? net.open("ZUMBREL", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0) : nullptr;
        if (session) {
            if (net.setOption) {
                net.setOption(session, INTERNET_OPTION_CONNECT_TIMEOUT, &job->connectMs, sizeof job->connectMs);
                net.setOption(session, INTERNET_OPTION_RECEIVE_TIMEOUT, &job->receiveMs, sizeof job->receiveMs);
                net.setOption(session, INTERNET_OPTION_DATA_RECEIVE_TIMEOUT, &job->receiveMs, sizeof job->receiveMs);
            }
            HINTERNET request = net.openUrl(session, job->url.c_str(), nullptr, 0, INTERNET_FLAG_NO_CACHE_WRITE, 0);
            if (request) {
                job->complete = ReadWhole(net, request, &job->body, job->stop);
                net.close(request);
            }
            net.close(session);
        }
    }
    SetEvent(job->done);
    job->Release();
    return 0;
}

}  // namespace

std::optional<std::string> FetchUpdateDescription(HANDLE stop) {
    // The request runs on a thread of its own. The caller waits for it at most
    // as long as the connect and receive timeouts together (some WinINet builds
    // do not apply the receive timeout while waiting for an answer's head) and
    // not past `stop`; a request it gives up on ends by itself later and
    // touches nothing but its own job.
    FetchJob* job = new FetchJob;
    job->url = UpdateDescriptionUrl();
    job->connectMs = UpdateCheck().connectTimeoutMs;
    job->receiveMs = UpdateCheck().receiveTimeoutMs;
    HANDLE thread = CreateThread(nullptr, 0, RunFetch, job, 0, nullptr);
    if (!thread) {
        job->Release();
        job->Release();
        return std::string();
    }
    CloseHandle(thread);
    HANDLE waits[2] = {job->done, stop};
    DWORD waited = WaitForMultipleObjects(stop ? 2 : 1, waits, FALSE, job->connectMs + job->receiveMs);
    if (waited != WAIT_OBJECT_0) {
        SetEvent(job->stop);
        job->Release();
        return std::string();
    }
    std::optional<std::string> result;
    if (job->loaded) result = job->complete ? job->body : std::string();
    job->Release();
    if (!result || result->empty()) return result;
    std::string body = *result;
    // The text ends at its first zero byte, as a C string would.
    body.resize(strlen(body.c_str()));
    if (body.find(ToAnsi(L"无法找到该页")) != std::string::npos) return std::string("DOWNFAIL");
    return body;
}

CUpdateDataIni::CUpdateDataIni() { m_szPath[0] = 0; }

CUpdateDataIni::~CUpdateDataIni() = default;

const wchar_t* CUpdateDataIni::Path() {
    wchar_t temp[MAX_PATH];
    DWORD n = GetTempPathW(MAX_PATH, temp);
    m_szPath[0] = 0;
    if (n == 0 || n >= MAX_PATH) return m_szPath;
    // GetTempPath ends with a backslash; the name is appended without a second one.
    if (n && temp[n - 1] == L'\\') temp[n - 1] = 0;
    if (swprintf(m_szPath, MAX_PATH, L"%ls\\update.ini", temp) < 0) m_szPath[0] = 0;
    return m_szPath;
}

CString CUpdateDataIni::GetValue(const wchar_t* section, const wchar_t* key) {
    const wchar_t* path = Path();
    // GetPrivateProfileString cuts at the buffer; grow until the value fits.
    std::vector<wchar_t> buffer(256);
    for (;;) {
        DWORD n = GetPrivateProfileStringW(section, key, L"", buffer.data(), DWORD(buffer.size()), path);
        if (n + 1 < buffer.size() || buffer.size() >= (1u << 20)) return CString(buffer.data());
        buffer.resize(buffer.size() * 4);
    }
}

int CUpdateDataIni::SaveUpdateDescription(HANDLE stop) {
    const wchar_t* path = Path();
    if (!*path) return 0;
    std::string description = FetchUpdateDescription(stop).value_or(std::string());
    HANDLE file = CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    DWORD written = 0;
    BOOL ok = description.empty() || WriteFile(file, description.data(), DWORD(description.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == description.size() ? 1 : 0;
}

BOOL IsRuleVersionOlder(unsigned version, const wchar_t* directory) {
    std::wstring settings = std::wstring(directory) + L"\\Setting.ini";
    unsigned installed = GetPrivateProfileIntW(L"SETTING", L"VERSION", 0, settings.c_str());
    return installed < version;
}

namespace {

// Lets a download be abandoned: URLDownloadToFile asks the callback on every
// progress step, and E_ABORT there ends the transfer.
class StopAwareBinding : public IBindStatusCallback {
public:
    explicit StopAwareBinding(HANDLE stop) : stop_(stop) {}
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override {
        if (riid == IID_IUnknown || riid == IID_IBindStatusCallback) {
            *object = static_cast<IBindStatusCallback*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Lives on the caller's stack for the whole download.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP OnStartBinding(DWORD, IBinding*) override { return S_OK; }
    STDMETHODIMP GetPriority(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP OnLowResource(DWORD) override { return S_OK; }
    STDMETHODIMP OnProgress(ULONG progress, ULONG progressMax, ULONG, LPCWSTR) override {
        if (progress > kUpdatePackageLimit || progressMax > kUpdatePackageLimit) tooLarge_ = true;
        return IsSet(stop_) || tooLarge_ ? E_ABORT : S_OK;
    }
    STDMETHODIMP OnStopBinding(HRESULT, LPCWSTR) override { return S_OK; }
    STDMETHODIMP GetBindInfo(DWORD*, BINDINFO*) override { return E_NOTIMPL; }
    STDMETHODIMP OnDataAvailable(DWORD, DWORD size, FORMATETC*, STGMEDIUM*) override {
        if (size > kUpdatePackageLimit) tooLarge_ = true;
        return IsSet(stop_) || tooLarge_ ? E_ABORT : S_OK;
    }
    STDMETHODIMP OnObjectAvailable(REFIID, IUnknown*) override { return S_OK; }

    // Whether the download grew past kUpdatePackageLimit.
    bool TooLarge() const { return tooLarge_; }

private:
    HANDLE stop_;
    bool tooLarge_ = false;
};

std::wstring Join(const wchar_t* directory, const wchar_t* name) { return std::wstring(directory) + L"\\" + name; }

bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool ReadFileBytes(const wchar_t* path, std::string* bytes) {
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size;
    bool ok = GetFileSizeEx(file, &size) && size.QuadPart < (256LL << 20);
    if (ok) {
        bytes->resize(size_t(size.QuadPart));
        DWORD got = 0;
        ok = bytes->empty() ||
             (::ReadFile(file, &(*bytes)[0], DWORD(bytes->size()), &got, nullptr) && got == bytes->size());
    }
    CloseHandle(file);
    return ok;
}

bool Sha256Hex(const std::string& bytes, std::wstring* hex) {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    if (BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0) != 0) return false;
    UCHAR digest[32];
    BCRYPT_HASH_HANDLE hash = nullptr;
    NTSTATUS status = BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0);
    if (status == 0) {
        status =
            BCryptHashData(hash, reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data())), ULONG(bytes.size()), 0);
        if (status == 0) status = BCryptFinishHash(hash, digest, sizeof digest, 0);
        BCryptDestroyHash(hash);
    }
    BCryptCloseAlgorithmProvider(algorithm, 0);
    if (status != 0) return false;
    hex->clear();
    for (UCHAR b : digest) {
        wchar_t two[3];
        swprintf(two, 3, L"%02x", b);
        *hex += two;
    }
    return true;
}

}  // namespace

bool IsUpdateServerUrl(const wchar_t* url) {
    const std::string& host = UpdateCheck().host;
    if (!url || host.empty() || _wcsnicmp(url, L"http://", 7) != 0) return false;
    const wchar_t* start = url + 7;
    const wchar_t* end = start;
    while (*end && *end != L'/' && *end != L'?' && *end != L'#') ++end;
    // No user part ("user@host") may hide another host behind the name.
    for (const wchar_t* p = start; p < end; ++p)
        if (*p == L'@' || *p == L'\\') return false;
    std::wstring authority(start, end);
    std::wstring expected(host.begin(), host.end());
    return _wcsicmp(authority.c_str(), expected.c_str()) == 0;
}

BOOL DownloadUpdatePackage(const wchar_t* url, const wchar_t* directory, HANDLE stop) {
    if (!url || !*url || !IsUpdateServerUrl(url)) return FALSE;
    std::wstring target = Join(directory, L"Back\\upload.rar");
    StopAwareBinding binding(stop);
    HRESULT hr = URLDownloadToFileW(nullptr, url, target.c_str(), 0, &binding);
    WIN32_FILE_ATTRIBUTE_DATA data;
    bool tooLarge = binding.TooLarge() ||
                    (GetFileAttributesExW(target.c_str(), GetFileExInfoStandard, &data) &&
                     ((unsigned long long)data.nFileSizeHigh << 32 | data.nFileSizeLow) > kUpdatePackageLimit);
    if (FAILED(hr) || IsSet(stop) || tooLarge) {
        DeleteFileW(target.c_str());
        return FALSE;
    }
    return FileExists(target);
}

bool VerifyUpdatePackage(const wchar_t* path, const std::wstring& sha256Hex) {
    std::string bytes;
    if (!ReadFileBytes(path, &bytes) || bytes.size() < 0x40) return false;
    if (bytes[0] != 'M' || bytes[1] != 'Z') return false;
    uint32_t peOffset = 0;
    memcpy(&peOffset, bytes.data() + 0x3C, sizeof peOffset);
    if (peOffset > bytes.size() - 4 || memcmp(bytes.data() + peOffset, "PE\0\0", 4) != 0) return false;
    if (sha256Hex.empty()) return true;
    std::wstring actual;
    if (!Sha256Hex(bytes, &actual)) return false;
    return _wcsicmp(actual.c_str(), sha256Hex.c_str()) == 0;
}

bool InstallUpdatePackage(const wchar_t* directory, unsigned version, const std::wstring& sha256Hex, HANDLE stop) {
    std::wstring upload = Join(directory, L"Back\\upload.rar");
    std::wstring staged = Join(directory, L"Back\\korlupdate.exe");
    std::wstring backup = Join(directory, L"Back\\korlupdate.bak");
    std::wstring updater = Join(directory, L"korlupdate.exe");
    std::wstring settings = Join(directory, L"setting.ini");

    if (!VerifyUpdatePackage(upload.c_str(), sha256Hex) ||
        !MoveFileExW(upload.c_str(), staged.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileW(upload.c_str());
        return false;
    }
    // The old updater is set aside, not deleted, until the new one is in place.
    bool hadOld = FileExists(updater);
    if (hadOld && !MoveFileExW(updater.c_str(), backup.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileW(staged.c_str());
        return false;
    }
    // A moment for a just-ended updater to let go of its files.
    if (UpdateCheck().settleMs) {
        if (stop)
            WaitForSingleObject(stop, UpdateCheck().settleMs);
        else
            Sleep(UpdateCheck().settleMs);
    }
    wchar_t text[16];
    swprintf(text, 16, L"%u", version);
    bool placed = MoveFileExW(staged.c_str(), updater.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
    if (placed && WritePrivateProfileStringW(L"SETTING", L"LOADVER", text, settings.c_str())) {
        if (hadOld) DeleteFileW(backup.c_str());
        return true;
    }
    // Roll back: the old updater returns, the new one goes, LOADVER stays.
    if (placed) DeleteFileW(updater.c_str());
    DeleteFileW(staged.c_str());
    if (hadOld) MoveFileExW(backup.c_str(), updater.c_str(), MOVEFILE_REPLACE_EXISTING);
    return false;
}

CString ExpandReleaseNotes(const CString& notes) {
    CString shown = notes;
    shown.Replace(L"\\r\\n", L"\r\n");
    return shown;
}

bool RunUpdatePass(const wchar_t* directory, unsigned* ruleVersion, HANDLE stop) {
    std::wstring settings = Join(directory, L"setting.ini");
    unsigned loadVersion = GetPrivateProfileIntW(L"SETTING", L"LOADVER", 0, settings.c_str());

    CUpdateDataIni description;
    int saved = description.SaveUpdateDescription(stop);
    const wchar_t* path = description.Path();
    unsigned packageVersion = GetPrivateProfileIntW(L"LOADUPDATE", L"UPDATEVER", 0, path);
    if (loadVersion < packageVersion && !IsSet(stop)) {
        CString url = description.GetValue(L"LOADUPDATE", L"UPDATADOWN");
        CString sha = description.GetValue(L"LOADUPDATE", L"UPDATASHA256");
        if (DownloadUpdatePackage(url, directory, stop))
            InstallUpdatePackage(directory, packageVersion, std::wstring(sha), stop);
    }
    if (saved != 1 || IsSet(stop)) return false;
    unsigned rules = GetPrivateProfileIntW(L"RULEUPDATE", L"UPDATEVER", 0, path);
    if (!IsRuleVersionOlder(rules, directory)) return false;
    if (ruleVersion) *ruleVersion = rules;
    return true;
}
