// The process-wide command manager.
#include "CQelPCommandManager.h"

void CQelPCommandManager::ClearAll() {}

CQelPCommandManager* GetCommandManager() {
    // This build creates no command manager yet.
    return NULL;
}
