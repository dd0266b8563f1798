// The simulated driver package as the installer runs it: install.bat raises
// the hardware prompt twice, registers the kernel-driver service "korldrvv3"
// and starts it; uninstall.bat stops and removes it.
#include <windows.h>

#include <gtest/gtest.h>
#include <string>

#include "InstallerTasks.h"
#include "InstallerTestFiles.h"
#include "SimulatedDriver.h"

namespace {

bool ReadServiceValue(const wchar_t* name, DWORD* type, std::wstring* text, DWORD* number) {
    wchar_t buf[1024] = {};
    DWORD size = sizeof buf;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Services\\korldrvv3", name,
                     RRF_RT_ANY | RRF_NOEXPAND, type, buf, &size))
        return false;
    if (*type == REG_DWORD)
        *number = *reinterpret_cast<DWORD*>(buf);
    else
        *text = buf;
    return true;
}

bool ServiceRegistered() {
    HKEY k = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Services\\korldrvv3", 0, KEY_READ, &k))
        return false;
    RegCloseKey(k);
    return true;
}

// A copy of the built package in a program folder with spaces.
class PackageCopy {
public:
    PackageCopy() : dir_(L"package") {
        copied_ = CopyFolder(BuildPath(L"installdrvx64nt6x"), package());
        DeleteFileW((package() + L"\\package.log").c_str());
        DeleteFileW((package() + L"\\hwprompt.log").c_str());
    }
    bool copied() const { return copied_; }
    const std::wstring& program() const { return dir_.path(); }
    std::wstring package() const { return dir_.path() + L"\\installdrvx64nt6x"; }
    std::string Log(const wchar_t* name) const { return ReadFileBytes(package() + L"\\" + name); }
    std::string PackageDir() const {
        std::wstring p = package();
        return std::string(p.begin(), p.end());
    }

private:
    DriverServiceCleanup cleanup_;  // the driver goes even when a test stops half-way
    SpacedScratchFolder dir_;
    bool copied_ = false;
};

// Presses a button of every stand-in prompt while it runs.
class PromptPresser {
public:
    explicit PromptPresser(bool continueInstall) {
        thread_ = continueInstall ? CreateThread(nullptr, 0, PromptClickerThread, nullptr, 0, nullptr)
                                  : CreateThread(nullptr, 0, StopProc, nullptr, 0, nullptr);
    }
    ~PromptPresser() {
        TerminateThread(thread_, 0);
        CloseHandle(thread_);
    }

private:
    // Answers "停止安装(&S)" (id 1001 of the stand-in).
    static DWORD WINAPI StopProc(LPVOID) {
        for (;;) {
            HWND prompt = FindWindowW(L"#32770", L"\x786C\x4EF6\x5B89\x88C5");
            if (prompt && IsWindowVisible(prompt)) PostMessageW(prompt, WM_COMMAND, MAKEWPARAM(1001, BN_CLICKED), 0);
            Sleep(50);
        }
    }
    HANDLE thread_;
};

TEST(DriverPackage, InstallStartsTheDriverAndUninstallRemovesIt) {
    PackageCopy pkg;
    ASSERT_TRUE(pkg.copied());
    {
        PromptPresser presser(true);
        PackageBatchResult r = RunPackageBatch(pkg.program().c_str(), DUNVEX_INSTALL_BATCH);
        EXPECT_EQ(PackageBatchResult::Succeeded, r.outcome) << "exit code " << r.code;
    }
    EXPECT_EQ("install " + pkg.PackageDir() + "\r\ninstall done\r\n", pkg.Log(L"package.log"));
    EXPECT_EQ("continue\r\ncontinue\r\n", pkg.Log(L"hwprompt.log"));
    EXPECT_TRUE(PumpUntil([] { return SimulatedDriver::DeviceOpens(); }, 5000));

    const struct {
        const wchar_t* name;
        DWORD value;
    } numbers[] = {
        {L"Type", 1},
        {L"Start", 3},
        {L"ErrorControl", 1},
    };
    for (const auto& n : numbers) {
        DWORD type = 0, number = 0;
        std::wstring text;
        ASSERT_TRUE(ReadServiceValue(n.name, &type, &text, &number)) << n.name;
        EXPECT_EQ(static_cast<DWORD>(REG_DWORD), type) << n.name;
        EXPECT_EQ(n.value, number) << n.name;
    }
    DWORD type = 0, number = 0;
    std::wstring imagePath;
    ASSERT_TRUE(ReadServiceValue(L"ImagePath", &type, &imagePath, &number));
    EXPECT_EQ(pkg.package() + L"\\korldrvv3.sys", imagePath);

    PackageBatchResult r = RunPackageBatch(pkg.program().c_str(), DUNVEX_UNINSTALL_BATCH);
    EXPECT_EQ(PackageBatchResult::Succeeded, r.outcome) << "exit code " << r.code;
    EXPECT_FALSE(SimulatedDriver::DeviceOpens());
    EXPECT_FALSE(ServiceRegistered());
    EXPECT_EQ(
        "install " + pkg.PackageDir() + "\r\ninstall done\r\nuninstall " + pkg.PackageDir() + "\r\nuninstall done\r\n",
        pkg.Log(L"package.log"));
}

TEST(DriverPackage, InstallRefusedAtThePromptFails) {
    PackageCopy pkg;
    ASSERT_TRUE(pkg.copied());
    PromptPresser presser(false);
    PackageBatchResult r = RunPackageBatch(pkg.program().c_str(), DUNVEX_INSTALL_BATCH);
    EXPECT_EQ(PackageBatchResult::Failed, r.outcome);
    EXPECT_EQ(2u, r.code);
    EXPECT_EQ("stop\r\n", pkg.Log(L"hwprompt.log"));
    EXPECT_FALSE(SimulatedDriver::DeviceOpens());
}

}  // namespace
