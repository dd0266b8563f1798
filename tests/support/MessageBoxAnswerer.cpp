#include <gtest/gtest.h>

#include "MessageBoxAnswerer.h"
#include "MessagePump.h"

namespace {

const DWORD kScanIntervalMs = 20;

// The text of a window without sending it a message: the box's thread may be
// busy, and the box may belong to another process.
std::wstring TextOf(HWND hwnd) {
    wchar_t buf[1024] = {};
    InternalGetWindowText(hwnd, buf, static_cast<int>(sizeof buf / sizeof buf[0]));
    return buf;
}

std::wstring ClassOf(HWND hwnd) {
    wchar_t buf[64] = {};
    GetClassNameW(hwnd, buf, static_cast<int>(sizeof buf / sizeof buf[0]));
    return buf;
}

// A button's command id counts as standard when it is one a message box uses.
bool IsStandardCommand(int id) { return id >= IDOK && id <= IDCONTINUE; }

struct Children {
    std::vector<int> buttons;
    std::wstring text;
    bool hasIcon = false;
    bool onlyStandardButtons = true;
};

BOOL CALLBACK CollectChild(HWND child, LPARAM param) {
    auto* c = reinterpret_cast<Children*>(param);
    if (GetParent(child) == nullptr) return TRUE;
    std::wstring cls = ClassOf(child);
    if (lstrcmpiW(cls.c_str(), L"Button") == 0) {
        if (!(GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE)) return TRUE;
        int id = GetDlgCtrlID(child);
        c->buttons.push_back(id);
        if (!IsStandardCommand(id)) c->onlyStandardButtons = false;
    } else if (lstrcmpiW(cls.c_str(), L"Static") == 0) {
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            // Wine keeps an empty icon static in boxes without an icon.
            DWORD_PTR icon = 0;
            SendMessageTimeoutW(child, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 1000, &icon);
            if (icon) c->hasIcon = true;
        } else {
            std::wstring t = TextOf(child);
            if (!t.empty()) {
                if (!c->text.empty()) c->text += L"\n";
                c->text += t;
            }
        }
    }
    return TRUE;
}

}  // namespace

MessageBoxAnswerer::MessageBoxAnswerer(DWORD processId) {
    processes_.push_back(processId ? processId : GetCurrentProcessId());
    stop_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, ThreadProc, this, 0, nullptr);
}

MessageBoxAnswerer::~MessageBoxAnswerer() {
    SetEvent(stop_);
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    CloseHandle(stop_);
    if (allowUnexpected_) return;
    for (const Box& b : answered_) {
        if (b.expected) continue;
        if (b.missingButton)
            ADD_FAILURE() << "a rule answers the box \"" << b.text << "\" with button " << b.missingButton
                          << ", which it does not have; it was answered with " << b.answer;
        else
            ADD_FAILURE() << "unexpected message box \"" << b.caption << "\": \"" << b.text << "\" (answered with "
                          << b.answer << ")";
    }
}

void MessageBoxAnswerer::Watch(DWORD processId) {
    std::lock_guard<std::mutex> guard(lock_);
    processes_.push_back(processId);
}

void MessageBoxAnswerer::Answer(const std::wstring& textPart, int button) {
    std::lock_guard<std::mutex> guard(lock_);
    rules_.push_back(Rule{textPart, button, std::wstring(), 0, std::wstring()});
}

void MessageBoxAnswerer::AnswerWithText(const std::wstring& caption, int editId, const std::wstring& editText,
                                        int button) {
    std::lock_guard<std::mutex> guard(lock_);
    rules_.push_back(Rule{std::wstring(), button, caption, editId, editText});
}

bool MessageBoxAnswerer::WaitForAnswers(size_t count, DWORD maxMs) const {
    return PumpUntil(
        [&] {
            std::lock_guard<std::mutex> guard(lock_);
            return answered_.size() >= count;
        },
        maxMs);
}

std::vector<MessageBoxAnswerer::Box> MessageBoxAnswerer::Answered() const {
    std::lock_guard<std::mutex> guard(lock_);
    return answered_;
}

std::vector<MessageBoxAnswerer::Box> MessageBoxAnswerer::AnsweredWith(const std::wstring& textPart) const {
    std::lock_guard<std::mutex> guard(lock_);
    std::vector<Box> result;
    for (const Box& b : answered_)
        if (b.text.find(textPart) != std::wstring::npos) result.push_back(b);
    return result;
}

size_t MessageBoxAnswerer::UnexpectedCount() const {
    std::lock_guard<std::mutex> guard(lock_);
    size_t n = 0;
    for (const Box& b : answered_)
        if (!b.expected) ++n;
    return n;
}

DWORD WINAPI MessageBoxAnswerer::ThreadProc(void* self) {
    auto* me = static_cast<MessageBoxAnswerer*>(self);
    while (WaitForSingleObject(me->stop_, kScanIntervalMs) == WAIT_TIMEOUT) me->Scan();
    return 0;
}

BOOL CALLBACK MessageBoxAnswerer::EnumProc(HWND hwnd, LPARAM self) {
    reinterpret_cast<MessageBoxAnswerer*>(self)->Consider(hwnd);
    return TRUE;
}

void MessageBoxAnswerer::Scan() {
    {
        // Forget the answered boxes that have closed.
        std::lock_guard<std::mutex> guard(lock_);
        for (auto it = pending_.begin(); it != pending_.end();) it = IsWindow(*it) ? std::next(it) : pending_.erase(it);
    }
    EnumWindows(EnumProc, reinterpret_cast<LPARAM>(this));
}

void MessageBoxAnswerer::Consider(HWND box) {
    if (!IsWindowVisible(box) || ClassOf(box) != L"#32770") return;
    DWORD pid = 0;
    GetWindowThreadProcessId(box, &pid);
    {
        std::lock_guard<std::mutex> guard(lock_);
        bool watched = false;
        for (DWORD p : processes_) watched = watched || p == pid;
        if (!watched || pending_.count(box)) return;
    }
    Children c;
    EnumChildWindows(box, CollectChild, reinterpret_cast<LPARAM>(&c));
    if (c.buttons.empty() || !c.onlyStandardButtons) return;

    auto has = [&](int id) {
        for (int b : c.buttons)
            if (b == id) return true;
        return false;
    };
    Box seen{pid, TextOf(box), c.text, c.buttons, c.hasIcon, 0, false, 0};
    const Rule* input = nullptr;
    int editId = 0;
    std::wstring editText;
    {
        // The last matching rule wins.
        std::lock_guard<std::mutex> guard(lock_);
        for (const Rule& r : rules_) {
            bool matches = r.caption.empty() ? seen.text.find(r.textPart) != std::wstring::npos
                                             : seen.caption == r.caption && GetDlgItem(box, r.editId) != nullptr;
            if (matches) {
                seen.expected = has(r.button);
                seen.answer = seen.expected ? r.button : 0;
                seen.missingButton = seen.expected ? 0 : r.button;
                input = r.caption.empty() ? nullptr : &r;
            }
        }
        if (input && seen.expected) {
            editId = input->editId;
            editText = input->editText;
        }
    }
    if (editId) {
        // Typed before the click, as an operator would.
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(GetDlgItem(box, editId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(editText.c_str()),
                            SMTO_ABORTIFHUNG, 2000, &ignored);
    }
    if (!seen.expected) {
        for (int fallback : {IDCANCEL, IDNO, IDOK}) {
            if (has(fallback)) {
                seen.answer = fallback;
                break;
            }
        }
        if (!seen.answer) seen.answer = c.buttons.front();
    }
    HWND button = GetDlgItem(box, seen.answer);
    {
        // Recorded before the click is posted: the code under test may return
        // from its box and ask what was answered before this thread runs again.
        std::lock_guard<std::mutex> guard(lock_);
        pending_.insert(box);
        answered_.push_back(seen);
    }
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(seen.answer, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}
