// Answers message boxes from a helper thread, so that code under test that
// shows a modal box (in this process or in a child process) never hangs a
// test. The thread looks every few milliseconds for visible top-level "#32770"
// windows of the watched processes whose buttons all carry the standard
// command ids (IDOK ... IDCONTINUE): message boxes and simple boxes like an
// about box. A box whose text contains the text of a rule, and that has the
// rule's button, is answered with that button; any other box is answered at
// once with Cancel, No or OK (the first it has), so that the code under test
// goes on, and counted as unexpected. "Answering" posts the box the WM_COMMAND
// of that button, as a click would; a button the box does not have is never
// posted.
//
// An unexpected box fails the test when the answerer goes, unless the test
// called AllowUnexpected(): a box nobody asked for is a fault of the code
// under test (or of the test's rules), not something to answer quietly.
#pragma once
#include <windows.h>

#include <mutex>
#include <set>
#include <string>
#include <vector>

class MessageBoxAnswerer {
public:
    // One box the thread has answered.
    struct Box {
        DWORD processId;           // process that showed it
        std::wstring caption;      // window title
        std::wstring text;         // texts of its static children, joined by "\n"
        std::vector<int> buttons;  // command ids of its buttons, in child order
        bool hasIcon;              // an SS_ICON static is among its children
        int answer;                // command id that was posted
        bool expected;             // a rule matched it and it has the rule's button
        int missingButton;         // a rule matched but it lacks the rule's button (0: none)
    };

    // Watches the boxes of `processId` (this process when 0).
    explicit MessageBoxAnswerer(DWORD processId = 0);
    // Fails the current test for every unexpected box, unless allowed.
    ~MessageBoxAnswerer();
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    // Also watches the boxes of another process (e.g. a child started later).
    void Watch(DWORD processId);
    // Boxes whose text contains `textPart` are answered with `button` (IDYES,
    // IDNO, IDOK...). Later rules win over earlier ones for the same text.
    void Answer(const std::wstring& textPart, int button);
    // Small input dialogs: a box whose window title is exactly `caption` gets
    // `editText` in its edit control `editId` (a dialog whose buttons are all
    // standard, such as an OK-only input dialog) and is then answered with
    // `button`. Later rules win over earlier ones for the same caption.
    void AnswerWithText(const std::wstring& caption, int editId, const std::wstring& editText, int button);
    // Unexpected boxes do not fail the test (tests of the answerer itself,
    // and tests that count such boxes with UnexpectedCount).
    void AllowUnexpected() { allowUnexpected_ = true; }

    // Pumps this thread's messages until `count` boxes were answered or
    // `maxMs` passed; answers whether the count was reached.
    bool WaitForAnswers(size_t count, DWORD maxMs = 15000) const;
    // Every box answered so far, in order.
    std::vector<Box> Answered() const;
    // The answered boxes whose text contains `textPart`.
    std::vector<Box> AnsweredWith(const std::wstring& textPart) const;
    // How many boxes were unexpected (matched no rule, or lacked the rule's button).
    size_t UnexpectedCount() const;

private:
    struct Rule {
        std::wstring textPart;
        int button;
        std::wstring caption;  // for an input rule: the exact title, else empty
        int editId = 0;        // for an input rule: the edit that gets editText
        std::wstring editText;
    };
    static DWORD WINAPI ThreadProc(void* self);
    static BOOL CALLBACK EnumProc(HWND hwnd, LPARAM self);
    void Scan();
    void Consider(HWND box);

    mutable std::mutex lock_;
    std::vector<DWORD> processes_;
    std::vector<Rule> rules_;
    std::vector<Box> answered_;
    std::set<HWND> pending_;  // boxes answered that have not gone yet
    HANDLE stop_ = nullptr;
    HANDLE thread_ = nullptr;
    bool allowUnexpected_ = false;
};
