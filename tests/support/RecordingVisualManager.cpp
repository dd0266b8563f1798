// The recording visual manager (see the header).
#include <algorithm>

#include "RecordingVisualManager.h"

IMPLEMENT_DYNCREATE(RecordingVisualManager, CQelPVisualManager)

RecordingVisualManager::RecordingVisualManager() {}

RecordingVisualManager::~RecordingVisualManager() {}

std::vector<int>& RecordingVisualManager::Log() {
    static std::vector<int> log;
    return log;
}

std::map<int, std::shared_ptr<void>>& RecordingVisualManager::Answers() {
    static std::map<int, std::shared_ptr<void>> answers;
    return answers;
}

RecordingLookScope::RecordingLookScope(CRuntimeClass* pClass) : saved_(g_pVisualManagerClass) {
    CQelPVisualManager::DestroyInstance(FALSE);
    RecordingVisualManager::Log().clear();
    RecordingVisualManager::Answers().clear();
    g_pVisualManagerClass = pClass;
}

RecordingLookScope::~RecordingLookScope() {
    CQelPVisualManager::DestroyInstance(FALSE);
    g_pVisualManagerClass = saved_;
    RecordingVisualManager::Answers().clear();
}

int RecordingLookScope::Count(int slot) const {
    const auto& log = RecordingVisualManager::Log();
    return (int)std::count(log.begin(), log.end(), slot);
}
