// Gesture configuration of a window.
#include "CQelPGestureConfig.h"

CQelPGestureConfig::CQelPGestureConfig() : m_nCount(EntryCount) {
    const DWORD ids[EntryCount] = {GID_ZOOM, GID_PAN, GID_ROTATE, GID_TWOFINGERTAP, GID_PRESSANDTAP};
    for (int i = 0; i < EntryCount; ++i) {
        m_pConfigs[i].dwID = ids[i];
        m_pConfigs[i].dwWant = ids[i] == GID_PAN ? 0 : 1;
        m_pConfigs[i].dwBlock = 0;
    }
    AllowRotate(FALSE);
    AllowPan(TRUE, GC_PAN_WITH_SINGLE_FINGER_VERTICALLY | GC_PAN_WITH_GUTTER | GC_PAN_WITH_INERTIA);
}

const GESTURECONFIG* CQelPGestureConfig::GetEntry(DWORD dwId) const {
    for (int i = 0; i < m_nCount; ++i)
        if (m_pConfigs[i].dwID == dwId) return &m_pConfigs[i];
    return NULL;
}

BOOL CQelPGestureConfig::SetGestureFlags(DWORD dwId, DWORD dwWant, DWORD dwBlock) {
    GESTURECONFIG* p = const_cast<GESTURECONFIG*>(GetEntry(dwId));
    if (p == NULL) return FALSE;
    p->dwWant |= dwWant;
    p->dwBlock |= dwBlock;
    p->dwWant &= ~dwBlock;
    p->dwBlock &= ~dwWant;
    return TRUE;
}

void CQelPGestureConfig::AllowPan(BOOL bEnable, DWORD dwOptions) {
    const DWORD kAllPan = 0x1E;
    if (!bEnable) {
        SetGestureFlags(GID_PAN, 0, kAllPan);
        return;
    }
    if (dwOptions & GC_PAN) dwOptions = kAllPan;
    DWORD want = 0, block = GC_PAN_WITH_SINGLE_FINGER_VERTICALLY;
    if (dwOptions & GC_PAN_WITH_SINGLE_FINGER_VERTICALLY) {
        want = GC_PAN_WITH_SINGLE_FINGER_VERTICALLY;
        block = 0;
    }
    const DWORD more[] = {GC_PAN_WITH_SINGLE_FINGER_HORIZONTALLY, GC_PAN_WITH_GUTTER};
    for (DWORD bit : more) {
        if (dwOptions & bit)
            want |= bit;
        else
            block |= bit;
    }
    if (dwOptions & GC_PAN_WITH_INERTIA)
        SetGestureFlags(GID_PAN, want | GC_PAN_WITH_INERTIA, block);
    else
        SetGestureFlags(GID_PAN, want, block | GC_PAN_WITH_INERTIA);
}
