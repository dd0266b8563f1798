// The owner window of a planner under test: it records the twenty planner
// notifications it receives, in order, and answers each with the reply a test
// scripted for that message (0, "nothing vetoed", otherwise).
#pragma once
#include <afxwin.h>

#include <functional>
#include <map>
#include <vector>

#include "QelRegisteredMessages.h"
#include "TestWindow.h"

class PlannerTestOwner : public PopupHost {
public:
    struct Note {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    };

    PlannerTestOwner() : PopupHost(0, 0, 540, 440) {}

    // Whether the message is one of the planner's notifications.
    static bool IsPlannerNotification(UINT msg) {
#define PLANNER_TEST_MESSAGE_MATCH(id, name) \
    if (msg == id) return true;
        QEL_MESSAGES_PLANNER(PLANNER_TEST_MESSAGE_MATCH)
#undef PLANNER_TEST_MESSAGE_MATCH
        return false;
    }

    int Count(UINT msg) const {
        int n = 0;
        for (const Note& note : notes)
            if (note.msg == msg) n++;
        return n;
    }
    std::vector<Note> Of(UINT msg) const {
        std::vector<Note> out;
        for (const Note& note : notes)
            if (note.msg == msg) out.push_back(note);
        return out;
    }

    std::vector<Note> notes;
    std::map<UINT, LRESULT> replies;                                // fixed reply per message
    std::function<LRESULT(UINT, WPARAM, LPARAM)> answer = nullptr;  // when set, answers every notification

protected:
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (IsPlannerNotification(msg)) {
            notes.push_back({msg, wParam, lParam});
            if (answer) return answer(msg, wParam, lParam);
            auto it = replies.find(msg);
            return it != replies.end() ? it->second : 0;
        }
        return PopupHost::WindowProc(msg, wParam, lParam);
    }
};
