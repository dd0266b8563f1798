#include <windows.h>

#include <cstdio>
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

int RunTestProgram(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!InTestPrefix()) {
        fprintf(stderr,
                "These tests change the current user's registry and the machine's services: run them "
                "through tools/test.sh, which gives them a disposable Wine prefix.\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
