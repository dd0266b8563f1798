// Answers message boxes from a helper thread, so that code under test that
// shows a modal box (in this process or in a child process) never hangs a
// test. The thread looks every few milliseconds for visible top-level "#32770"
// windows of the watched processes whose buttons all carry the standard
// command ids (IDOK ... IDCONTINUE): message boxes and simple boxes like an
// about box. A box whose text contains the text of a rule is answered with the
// rule's button; any other box is answered at once with Cancel, No or OK (the
// first it has) and counted as unexpected. "Answering" posts the box the
// WM_COMMAND of that button, as a click would.
#pragma once
#include <windows.h>
#include <set>
#include <string>
#include <vector>
#include <mutex>

class MessageBoxAnswerer {
public:
    // One box the thread has answered.
    struct Box {
        DWORD processId;          // process that showed it
        std::wstring caption;     // window title
        std::wstring text;        // texts of its static children, joined by "\n"
        std::vector<int> buttons; // command ids of its buttons, in child order
        bool hasIcon;             // an SS_ICON static is among its children
        int answer;               // command id that was posted
        bool expected;            // a rule matched it
    };

    // Watches the boxes of `processId` (this process when 0).
    explicit MessageBoxAnswerer(DWORD processId = 0);
    ~MessageBoxAnswerer();
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    // Also watches the boxes of another process (e.g. a child started later).
    void Watch(DWORD processId);
    // Boxes whose text contains `textPart` are answered with `button` (IDYES,
    // IDNO, IDOK...). Later rules win over earlier ones for the same text.
    void Answer(const std::wstring& textPart, int button);

    // Pumps this thread's messages until `count` boxes were answered or
    // `maxMs` passed; answers whether the count was reached.
    bool WaitForAnswers(size_t count, DWORD maxMs = 15000) const;
    // Every box answered so far, in order.
    std::vector<Box> Answered() const;
    // The answered boxes whose text contains `textPart`.
    std::vector<Box> AnsweredWith(const std::wstring& textPart) const;
    // How many boxes matched no rule.
    size_t UnexpectedCount() const;

private:
    struct Rule { std::wstring textPart; int button; };
    static DWORD WINAPI ThreadProc(void* self);
    static BOOL CALLBACK EnumProc(HWND hwnd, LPARAM self);
    void Scan();
    void Consider(HWND box);

    mutable std::mutex lock_;
    std::vector<DWORD> processes_;
    std::vector<Rule> rules_;
    std::vector<Box> answered_;
    std::set<HWND> pending_;   // boxes answered that have not gone yet
    HANDLE stop_ = nullptr;
    HANDLE thread_ = nullptr;
};
