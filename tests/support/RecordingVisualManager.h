// A visual manager for tests, built from the slot table: every operation of
// the table (slots 3 to 483) is overridden to log its slot number and to give
// the answer a test set for it (a zero value, or nothing, when none is set).
// It draws nothing, so a test sees exactly which operations a control called,
// in which order, and can steer a control through the answers it gets:
//
//     RecordingLookScope look;                       // installs it as the current look
//     look.Set(QelVMSlot_IsOwnerDrawnFrame, TRUE);   // answer of an operation
//     ... act ...
//     EXPECT_EQ(1, look.Count(QelVMSlot_OnNcPaint));
//
// A test that needs an operation's arguments derives from the class and
// overrides that operation (calling the recording one to keep the log).
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "CQelPVisualManager.h"

class RecordingVisualManager : public CQelPVisualManager {
    DECLARE_DYNCREATE(RecordingVisualManager)
public:
    RecordingVisualManager();
    ~RecordingVisualManager() override;

#define QELP_VM_RECORD(n, result, name, params, body, base) \
    result name params override { return Record<result>(n); }
    QELP_VM_THEME_SLOTS(QELP_VM_RECORD)
    QELP_VM_SLOTS(QELP_VM_RECORD)
#undef QELP_VM_RECORD

    // Logs a call of a slot and gives its answer.
    template <class T>
    static T Record(int slot) {
        Log().push_back(slot);
        auto it = Answers().find(slot);
        if constexpr (std::is_void<T>::value) {
            return;
        } else {
            if (it == Answers().end()) return T{};
            return *static_cast<const T*>(it->second.get());
        }
    }
    template <class T>
    static void SetAnswer(int slot, const T& value) {
        Answers()[slot] = std::make_shared<T>(value);
    }
    static std::vector<int>& Log();
    static std::map<int, std::shared_ptr<void>>& Answers();
};

// Makes RecordingVisualManager (or a class derived from it) the current look
// for the scope, with an empty log and no answers; the previous look comes
// back (re-created from its class) at the end.
class RecordingLookScope {
public:
    explicit RecordingLookScope(CRuntimeClass* pClass = RUNTIME_CLASS(RecordingVisualManager));
    ~RecordingLookScope();
    RecordingLookScope(const RecordingLookScope&) = delete;
    RecordingLookScope& operator=(const RecordingLookScope&) = delete;

    template <class T>
    void Set(int slot, const T& value) {
        RecordingVisualManager::SetAnswer(slot, value);
    }
    // Answers of the BOOL operations, the commonest kind.
    void Set(int slot, BOOL value) { RecordingVisualManager::SetAnswer<BOOL>(slot, value); }
    int Count(int slot) const;
    const std::vector<int>& Log() const { return RecordingVisualManager::Log(); }
    void ClearLog() { RecordingVisualManager::Log().clear(); }
    // The current look (created on first use).
    CQelPVisualManager* Look() const { return CQelPVisualManager::GetInstance(); }

private:
    CRuntimeClass* saved_;
};
