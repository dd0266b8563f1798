#include <windows.h>

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "TestProgram.h"

bool InTestPrefix() {
    wchar_t prefix[MAX_PATH];
    DWORD n = GetEnvironmentVariableW(L"WINEPREFIX", prefix, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return false;
    std::wstring marker = L"Z:" + std::wstring(prefix) + L"/.varnhold-ready";
    for (wchar_t& c : marker)
        if (c == L'/') c = L'\\';
    return GetFileAttributesW(marker.c_str()) != INVALID_FILE_ATTRIBUTES;
}

namespace {

// Prints one code address as module!offset, so that a crash log from CI can
// be read with addr2line against the build (offset + the image base).
void PrintFrame(int nFrame, DWORD64 address) {
    HMODULE hModule = NULL;
    char name[MAX_PATH] = "?";
    if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           (LPCSTR)(ULONG_PTR)address, &hModule) &&
        GetModuleFileNameA(hModule, name, MAX_PATH) == 0)
        lstrcpyA(name, "?");
    const char* base = strrchr(name, '\\');
    fprintf(stderr, "  #%02d 0x%016llx %s+0x%llx\n", nFrame, (unsigned long long)address, base ? base + 1 : name,
            (unsigned long long)(address - (DWORD64)(ULONG_PTR)hModule));
}

// A test that crashes ends the whole program: say where, with the call stack.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* pInfo) {
    const EXCEPTION_RECORD* pRecord = pInfo->ExceptionRecord;
    const testing::TestInfo* pTest = testing::UnitTest::GetInstance()->current_test_info();
    fprintf(stderr, "\nCrash 0x%08lx at 0x%p", pRecord->ExceptionCode, pRecord->ExceptionAddress);
    if (pRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION && pRecord->NumberParameters >= 2)
        fprintf(stderr, " (%s 0x%p)", pRecord->ExceptionInformation[0] ? "write to" : "read of",
                (void*)pRecord->ExceptionInformation[1]);
    if (pTest != NULL) fprintf(stderr, " in %s.%s", pTest->test_suite_name(), pTest->name());
    fprintf(stderr, "\n");
#ifdef _WIN64
    CONTEXT context = *pInfo->ContextRecord;
    for (int nFrame = 0; nFrame < 48 && context.Rip != 0; nFrame++) {
        PrintFrame(nFrame, context.Rip);
        DWORD64 imageBase = 0;
        PRUNTIME_FUNCTION pFunction = RtlLookupFunctionEntry(context.Rip, &imageBase, NULL);
        if (pFunction == NULL) {
            // A leaf function: the return address is on top of the stack.
            context.Rip = *(DWORD64*)context.Rsp;
            context.Rsp += 8;
            continue;
        }
        PVOID pHandlerData = NULL;
        DWORD64 establisherFrame = 0;
        RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, pFunction, &context, &pHandlerData,
                         &establisherFrame, NULL);
    }
#else
    PrintFrame(0, (DWORD64)(ULONG_PTR)pRecord->ExceptionAddress);
#endif
    fflush(stderr);
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

int RunTestProgram(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    SetUnhandledExceptionFilter(ReportCrash);
    if (!InTestPrefix()) {
        fprintf(stderr,
                "These tests change the current user's registry and the machine's services: run them "
                "through tools/test.sh, which gives them a disposable Wine prefix.\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
