// CQelPGraphicsResource: the release pattern shared by every resource setter.
#include <windows.h>

#include "CQelPGraphicsManager.h"
#include "CQelPGraphicsResource.h"

IMPLEMENT_DYNAMIC(CQelPGraphicsResource, CObject)

void CQelPGraphicsResource::ReleaseKeepManager() {
    CQelPGraphicsManager* pManager = manager;
    if (pManager == NULL) return;
    Destroy(TRUE);
    manager = pManager;
}

CQelPGraphicsManager* CQelPGraphicsResource::BeginDestroy(BOOL bDetach) {
    if (manager == NULL) return NULL;
    if (!CQelPGraphicsManager::IsLiveManager(manager)) {
        manager = NULL;
        handle = handle2 = handle3 = NULL;
        return NULL;
    }
    CQelPGraphicsManager* pManager = manager;
    if (bDetach) pManager->DetachResource(this);
    return pManager;
}
