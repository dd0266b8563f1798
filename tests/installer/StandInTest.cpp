// The stand-ins the installer is tested with: the hardware-installation prompt
// (answered the way the installer answers it, by posted mouse messages), the
// fake console process, and the message-box answerer of the test support.
#include <windows.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <string>

#include "InstallerTestFiles.h"
#include "MessageBoxAnswerer.h"

namespace {

// Finds a top-level "#32770" window titled "硬件安装" of the process `pid`.
HWND FindPrompt(DWORD pid) {
    for (HWND w = FindWindowExW(nullptr, nullptr, L"#32770", L"\x786C\x4EF6\x5B89\x88C5"); w;
         w = FindWindowExW(nullptr, w, L"#32770", L"\x786C\x4EF6\x5B89\x88C5")) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == pid) return w;
    }
    return nullptr;
}

TEST(HardwarePromptStandIn, PostedClickOnContinueIsRecorded) {
    SpacedScratchFolder dir(L"hwprompt");
    std::wstring record = dir.path() + L"\\prompt.log";
    ChildProcess prompt(Quote(BuildPath(L"installdrvx64nt6x\\hwprompt.exe")) + L" " + Quote(record) + L" 20000",
                        dir.path());
    ASSERT_TRUE(prompt.started());
    HWND box = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (box = FindPrompt(prompt.id())) != nullptr && IsWindowVisible(box); }, 15000));
    HWND button = FindWindowExW(box, nullptr, L"Button", L"\x4ECD\x7136\x7EE7\x7EED(&C)");
    ASSERT_NE(nullptr, button);
    PostMessageW(button, WM_LBUTTONDOWN, 0, 0);
    PostMessageW(button, WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(0u, prompt.Wait());
    EXPECT_EQ("continue\r\n", ReadFileBytes(record));
}

TEST(HardwarePromptStandIn, UnansweredPromptTimesOut) {
    SpacedScratchFolder dir(L"hwprompt");
    std::wstring record = dir.path() + L"\\prompt.log";
    ChildProcess prompt(Quote(BuildPath(L"installdrvx64nt6x\\hwprompt.exe")) + L" " + Quote(record) + L" 300",
                        dir.path());
    ASSERT_TRUE(prompt.started());
    EXPECT_EQ(2u, prompt.Wait());
    EXPECT_EQ("timeout\r\n", ReadFileBytes(record));
}

TEST(FakeConsole, EndsByItselfWithItsOwnExitCode) {
    ChildProcess console(Quote(BuildPath(L"tools\\fakevarnhold\\varnhold.exe")) + L" 50", L"");
    ASSERT_TRUE(console.started());
    EXPECT_EQ(7u, console.Wait());
}

struct BoxCase {
    UINT type;      // MessageBox buttons and icon
    int rule;       // button the rule answers with, 0 for no rule
    int result;     // what MessageBox returns
    bool expected;  // a rule matched and the box has the rule's button
};

TEST(MessageBoxAnswerer, AnswersBoxesOfThisProcess) {
    const BoxCase cases[] = {
        {MB_YESNO | MB_ICONWARNING, IDYES, IDYES, true},
        {MB_YESNO | MB_ICONWARNING, IDNO, IDNO, true},
        {MB_OK, IDOK, IDOK, true},
        {MB_YESNO, 0, IDNO, false},
        {MB_OKCANCEL, 0, IDCANCEL, false},
        // A rule naming a button the box lacks is not obeyed: no click on a
        // button that is not there.
        {MB_OK, IDYES, IDOK, false},
    };
    for (const BoxCase& c : cases) {
        MessageBoxAnswerer answerer;
        answerer.AllowUnexpected();  // the unexpected boxes are the cases
        if (c.rule) answerer.Answer(L"answer me", c.rule);
        EXPECT_EQ(c.result, MessageBoxW(nullptr, L"please answer me", L"caption", c.type));
        auto boxes = answerer.Answered();
        ASSERT_EQ(1u, boxes.size());
        EXPECT_EQ(L"caption", boxes[0].caption);
        EXPECT_EQ(L"please answer me", boxes[0].text);
        EXPECT_EQ(c.expected, boxes[0].expected);
        EXPECT_EQ((c.type & MB_ICONMASK) != 0, boxes[0].hasIcon);
        EXPECT_EQ(c.expected ? 0u : 1u, answerer.UnexpectedCount());
        EXPECT_EQ(c.expected ? 0 : c.rule, boxes[0].missingButton);
        const int yesNo[] = {IDYES, IDNO};
        if ((c.type & MB_TYPEMASK) == MB_YESNO) {
            EXPECT_EQ(std::vector<int>(yesNo, yesNo + 2), boxes[0].buttons);
        }
    }
}

// A box no rule expects is answered (so the code goes on) but fails the test,
// and so does a rule whose button the box does not have.
TEST(MessageBoxAnswerer, UnexpectedBoxesFailTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            MessageBoxAnswerer answerer;
            EXPECT_EQ(IDOK, MessageBoxW(nullptr, L"nobody asked", L"caption", MB_OK));
        },
        "unexpected message box");
    EXPECT_NONFATAL_FAILURE(
        {
            MessageBoxAnswerer answerer;
            answerer.Answer(L"answer me", IDYES);
            EXPECT_EQ(IDOK, MessageBoxW(nullptr, L"please answer me", L"caption", MB_OK));
        },
        "which it does not have");
}

}  // namespace
