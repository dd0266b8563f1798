// The main dialog on the simulated driver: see ConsoleOnDriver.h.
#include <windows.h>

#include <cstring>
#include <string>

#include "ConsoleDatabase.h"
#include "ConsoleOnDriver.h"
#include "LocationFile.h"
#include "SampleDatabase.h"
#include "varnhold/resource.h"
#include "varnholdDlg.h"

namespace {

BOOL WINAPI RecordOnlyNotifyIcon(DWORD, PNOTIFYICONDATAW) { return TRUE; }

bool WriteBytes(const std::wstring& path, const std::vector<uint8_t>& bytes) {
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD wrote = 0;
    bool ok = WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr) && wrote == bytes.size();
    CloseHandle(f);
    return ok;
}

}  // namespace

void ConsoleOnDriverFixture::SetUp() {
    DriverFixture::SetUp();
    std::string error;
    ASSERT_TRUE(WriteSampleDatabase(folder_.File(L"korl7.sqlite"), &error)) << error;
    ASSERT_TRUE(WriteBytes(folder_.File(L"IPList.dll"), SampleLocationFile()));
    Seams().statisticsPollMs = 30;
    Seams().eventPollMs = 10;
    Seams().histogramStepMs = 3600000;
    Seams().notifyIcon = RecordOnlyNotifyIcon;
}

void ConsoleOnDriverFixture::TearDown() {
    CloseConsole();
    DriverFixture::TearDown();
}

void ConsoleOnDriverFixture::StoreSetting(const char* column, const char* value) { SetSettingValue(column, value); }

CvarnholdDlg* ConsoleOnDriverFixture::OpenConsole() {
    CloseConsole();
    console_ = new CvarnholdDlg();
    if (!console_->Create(IDD_VARNHOLD_DIALOG, nullptr)) {
        ADD_FAILURE() << "the main dialog could not be created";
        delete console_;
        console_ = nullptr;
    }
    return console_;
}

void ConsoleOnDriverFixture::CloseConsole() {
    if (!console_) return;
    if (console_->GetSafeHwnd()) console_->DestroyWindow();
    delete console_;
    console_ = nullptr;
}

void ConsoleOnDriverFixture::InjectTraffic(const DriverStatistics& record) {
    ASSERT_TRUE(SimulatedDriver::InjectStatistics(device(), &record));
}

void ConsoleOnDriverFixture::QueueAttack(DriverIpv4Address address, uint16_t reason) {
    DriverEventRecord e;
    memset(&e, 0, sizeof e);
    e.address = address;
    e.reason = reason;
    ASSERT_TRUE(SimulatedDriver::QueueEvent(device(), KORLSIM_EVENT_ATTACK, &e));
}

void ConsoleOnDriverFixture::QueueLegal(DriverIpv4Address address) {
    DriverEventRecord e;
    memset(&e, 0, sizeof e);
    e.address = address;
    ASSERT_TRUE(SimulatedDriver::QueueEvent(device(), KORLSIM_EVENT_LEGAL, &e));
}

std::vector<DWORD> ConsoleOnDriverFixture::Codes(uint32_t from) const {
    std::vector<DWORD> codes;
    for (const KorlSimLogEntry& e : SimulatedDriver::ReadLog(device(), from)) codes.push_back(e.code);
    return codes;
}

uint32_t ConsoleOnDriverFixture::LogEnd() const { return Info().logTotal; }

DriverStatistics ConsoleOnDriverFixture::Traffic(uint32_t pps, uint32_t blocked) {
    DriverStatistics r;
    memset(&r, 0, sizeof r);
    r.pps = pps;
    r.blockedPps = blocked;
    return r;
}
