// installbox.exe: runs "dunvex.exe -install" as an operator would and answers
// its two boxes: the install question with Yes, the driver-prompt note with
// OK.
//   installbox.exe DUNVEX_EXE
// Ends with dunvex's exit code (1 when it did not end within two minutes or
// showed a box nobody expected).
#include <windows.h>

#include <cstdio>
#include <string>

#include "ChildProcess.h"
#include "MessageBoxAnswerer.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: installbox.exe DUNVEX_EXE\n");
        return 2;
    }
    std::wstring exe = argv[1];
    std::wstring folder = exe.substr(0, exe.find_last_of(L"\\/"));
    MessageBoxAnswerer answerer;
    answerer.AllowUnexpected();
    answerer.Answer(L"是否继续安装", IDYES);
    answerer.Answer(L"驱动拦截提示", IDOK);
    ChildProcess dunvex(Quote(exe) + L" -install", folder, &answerer);
    if (!dunvex.started()) {
        fprintf(stderr, "installbox: dunvex.exe does not start\n");
        return 1;
    }
    DWORD code = dunvex.Wait(120000);
    for (const MessageBoxAnswerer::Box& box : answerer.Answered()) {
        int length = WideCharToMultiByte(CP_UTF8, 0, box.text.c_str(), -1, nullptr, 0, nullptr, nullptr);
        std::string text(length, '\0');
        WideCharToMultiByte(CP_UTF8, 0, box.text.c_str(), -1, &text[0], length, nullptr, nullptr);
        printf("installbox: %s box \"%s\" answered %d\n", box.expected ? "expected" : "unexpected", text.c_str(),
               box.answer);
    }
    if (code == STILL_ACTIVE) {
        fprintf(stderr, "installbox: dunvex.exe did not end within two minutes\n");
        return 1;
    }
    if (answerer.UnexpectedCount() != 0) return 1;
    return (int)code;
}
