#include "ChildProcess.h"
#include "SimulatedDriver.h"

namespace {

// How long the service manager and the driver host may take (a loaded CI
// machine is slow to start Wine's driver host).
const DWORD kStartTimeoutMs = 30000;

const wchar_t kServiceName[] = L"korldrvv3";
const wchar_t kDevicePath[] = L"\\\\.\\korldrvv3";

std::wstring LastErrorText(const wchar_t* what) {
    return std::wstring(what) + L" failed, error " + std::to_wstring(GetLastError());
}

// Waits up to `ms` for the service to reach `state`.
bool WaitForState(SC_HANDLE service, DWORD state, DWORD ms) {
    DWORD start = GetTickCount();
    for (;;) {
        SERVICE_STATUS status = {};
        if (!QueryServiceStatus(service, &status)) return false;
        if (status.dwCurrentState == state) return true;
        if (GetTickCount() - start > ms) return false;
        Sleep(20);
    }
}

// Stops the service and, with `remove`, deletes its registration.
void StopService(bool remove) {
    SC_HANDLE scm = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    if (!scm) return;
    SC_HANDLE service = OpenServiceW(scm, kServiceName, SERVICE_ALL_ACCESS);
    if (service) {
        SERVICE_STATUS status = {};
        if (ControlService(service, SERVICE_CONTROL_STOP, &status))
            WaitForState(service, SERVICE_STOPPED, kStartTimeoutMs);
        if (remove) DeleteService(service);
        CloseServiceHandle(service);
    }
    CloseServiceHandle(scm);
}

bool Control(HANDLE device, DWORD code, const void* in, DWORD inSize, void* out, DWORD outSize,
             DWORD* returned = nullptr) {
    DWORD got = 0;
    BOOL ok = DeviceIoControl(device, code, const_cast<void*>(in), inSize, out, outSize, &got, nullptr);
    if (returned) *returned = got;
    return ok != FALSE;
}

}  // namespace

std::wstring SimulatedDriver::BuiltImagePath() { return BuildPath(L"tools\\driver\\korldrvv3.sys"); }

HANDLE SimulatedDriver::OpenDevice() {
    return CreateFileW(kDevicePath, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

bool SimulatedDriver::DeviceOpens() {
    HANDLE h = OpenDevice();
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
}

SimulatedDriver::SimulatedDriver(const std::wstring& sysPath) {
    std::wstring image = sysPath.empty() ? BuiltImagePath() : sysPath;
    if (GetFileAttributesW(image.c_str()) == INVALID_FILE_ATTRIBUTES) {
        error_ = L"driver image missing: " + image;
        return;
    }
    SC_HANDLE scm = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    if (!scm) {
        error_ = LastErrorText(L"OpenSCManager");
        return;
    }
    SC_HANDLE service =
        CreateServiceW(scm, kServiceName, kServiceName, SERVICE_ALL_ACCESS, SERVICE_KERNEL_DRIVER, SERVICE_DEMAND_START,
                       SERVICE_ERROR_NORMAL, image.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr);
    createdHere_ = service != nullptr;
    if (!service && GetLastError() == ERROR_SERVICE_EXISTS) {
        service = OpenServiceW(scm, kServiceName, SERVICE_ALL_ACCESS);
        if (service)
            ChangeServiceConfigW(service, SERVICE_KERNEL_DRIVER, SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL,
                                 image.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    if (!service) {
        error_ = LastErrorText(L"CreateService");
        CloseServiceHandle(scm);
        return;
    }
    // A driver left running (by another test program, perhaps from another
    // image) is restarted so that the image of this build answers.
    if (!StartServiceW(service, 0, nullptr) && GetLastError() == ERROR_SERVICE_ALREADY_RUNNING) {
        SERVICE_STATUS status = {};
        ControlService(service, SERVICE_CONTROL_STOP, &status);
        WaitForState(service, SERVICE_STOPPED, kStartTimeoutMs);
        SetLastError(0);
        StartServiceW(service, 0, nullptr);
    }
    DWORD startError = GetLastError();
    if (WaitForState(service, SERVICE_RUNNING, kStartTimeoutMs)) {
        startedHere_ = true;
    } else {
        SetLastError(startError);
        error_ = LastErrorText(L"StartService");
    }
    if (error_.empty()) {
        // The device appears once DriverEntry has run in the driver host.
        DWORD start = GetTickCount();
        for (;;) {
            HANDLE h = OpenDevice();
            if (h != INVALID_HANDLE_VALUE) {
                CloseHandle(h);
                running_ = true;
                break;
            }
            if (GetTickCount() - start > kStartTimeoutMs) {
                error_ = LastErrorText(L"opening \\\\.\\korldrvv3");
                break;
            }
            Sleep(20);
        }
    }
    CloseServiceHandle(service);
    CloseServiceHandle(scm);
}

SimulatedDriver::~SimulatedDriver() {
    if (startedHere_ || createdHere_) StopService(createdHere_);
}

bool SimulatedDriver::Reset(HANDLE device) { return Control(device, KORLSIM_RESET, nullptr, 0, nullptr, 0); }

bool SimulatedDriver::InjectStatistics(HANDLE device, const void* record72) {
    return Control(device, KORLSIM_INJECT_STATISTICS, record72, 72, nullptr, 0);
}

bool SimulatedDriver::QueueEvent(HANDLE device, uint32_t kind, const void* record24) {
    KorlSimEvent e = {};
    e.kind = kind;
    memcpy(e.record, record24, sizeof e.record);
    return Control(device, KORLSIM_QUEUE_EVENT, &e, sizeof e, nullptr, 0);
}

bool SimulatedDriver::SetVersion(HANDLE device, uint32_t version) {
    return Control(device, KORLSIM_SET_VERSION, &version, sizeof version, nullptr, 0);
}

bool SimulatedDriver::SetRefusals(HANDLE device, uint32_t mask) {
    return Control(device, KORLSIM_SET_REFUSALS, &mask, sizeof mask, nullptr, 0);
}

bool SimulatedDriver::Info(HANDLE device, KorlSimInfo* info) {
    DWORD got = 0;
    return Control(device, KORLSIM_GET_INFO, nullptr, 0, info, sizeof *info, &got) && got == sizeof *info;
}

std::vector<KorlSimLogEntry> SimulatedDriver::ReadLog(HANDLE device, uint32_t first) {
    std::vector<KorlSimLogEntry> all;
    std::vector<KorlSimLogEntry> chunk(64);
    for (;;) {
        DWORD got = 0;
        if (!Control(device, KORLSIM_READ_LOG, &first, sizeof first, chunk.data(),
                     static_cast<DWORD>(chunk.size() * sizeof(KorlSimLogEntry)), &got)) {
            // Not an empty log: a test comparing it with "nothing sent" would pass.
            ADD_FAILURE() << "the driver's command log could not be read: error " << GetLastError();
            break;
        }
        size_t n = got / sizeof(KorlSimLogEntry);
        if (n == 0) break;
        all.insert(all.end(), chunk.begin(), chunk.begin() + n);
        first = chunk[n - 1].sequence + 1;
    }
    return all;
}

std::vector<uint8_t> SimulatedDriver::ReadList(HANDLE device, uint32_t which) {
    std::vector<uint8_t> items(1u << 20);
    DWORD got = 0;
    if (!Control(device, KORLSIM_READ_LIST, &which, sizeof which, items.data(), static_cast<DWORD>(items.size()),
                 &got)) {
        ADD_FAILURE() << "the driver's list " << which << " could not be read: error " << GetLastError();
        got = 0;
    }
    items.resize(got);
    return items;
}

DriverServiceCleanup::DriverServiceCleanup() : registeredBefore_(Registered()) {}

DriverServiceCleanup::~DriverServiceCleanup() {
    if (!registeredBefore_ && Registered()) StopService(true);
}

bool DriverServiceCleanup::Registered() {
    SC_HANDLE scm = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
    if (!scm) return false;
    SC_HANDLE service = OpenServiceW(scm, kServiceName, SERVICE_QUERY_STATUS);
    if (service) CloseServiceHandle(service);
    CloseServiceHandle(scm);
    return service != nullptr;
}

std::unique_ptr<SimulatedDriver> DriverFixture::driver_;

void DriverFixture::SetUpTestSuite() {
    if (!driver_) driver_.reset(new SimulatedDriver());
}

// The driver stays loaded for the rest of the process (loading it is slow);
// the static owner stops it when the test program exits.
void DriverFixture::TearDownTestSuite() {}

void DriverFixture::SetUp() {
    ASSERT_TRUE(driver_ && driver_->running())
        << "simulated driver not loaded: " << std::string(driver_->error().begin(), driver_->error().end());
    device_ = SimulatedDriver::OpenDevice();
    ASSERT_NE(INVALID_HANDLE_VALUE, device_) << "open \\\\.\\korldrvv3: error " << GetLastError();
    ASSERT_TRUE(SimulatedDriver::Reset(device_));
}

void DriverFixture::TearDown() {
    if (device_ != INVALID_HANDLE_VALUE) CloseHandle(device_);
    device_ = INVALID_HANDLE_VALUE;
}

KorlSimInfo DriverFixture::Info() const {
    KorlSimInfo info = {};
    EXPECT_TRUE(SimulatedDriver::Info(device_, &info));
    return info;
}
