// CQelPGestureConfig: which variants of the five configurable gestures (zoom,
// pan, rotate, two-finger tap, press-and-tap) a window wants and which it
// blocks, in the system's GESTURECONFIG layout. The default wants zoom, the
// taps and vertical single-finger pan with gutter and inertia, and blocks
// rotation and horizontal single-finger pan.
#pragma once
#include <afxwin.h>

class CQelPGestureConfig : public CObject {
public:
    enum { EntryCount = 5 };

    CQelPGestureConfig();
    ~CQelPGestureConfig() override {}

    // want |= dwWant; block |= dwBlock; want &= ~dwBlock; block &= ~dwWant.
    // FALSE for a gesture id without an entry.
    BOOL SetGestureFlags(DWORD dwId, DWORD dwWant, DWORD dwBlock);
    void AllowZoom(BOOL bAllow) { SetGestureFlags(GID_ZOOM, bAllow ? GC_ZOOM : 0, bAllow ? 0 : GC_ZOOM); }
    void AllowRotate(BOOL bAllow) { SetGestureFlags(GID_ROTATE, bAllow ? GC_ROTATE : 0, bAllow ? 0 : GC_ROTATE); }
    void AllowPan(BOOL bEnable, DWORD dwOptions);

    // The entry of a gesture id, NULL when none.
    const GESTURECONFIG* GetEntry(DWORD dwId) const;
    int GetCount() const { return m_nCount; }
    GESTURECONFIG* GetEntries() { return m_pConfigs; }

protected:
    int m_nCount;                          // always EntryCount
    GESTURECONFIG m_pConfigs[EntryCount];  // zoom, pan, rotate, two-finger tap, press-and-tap
};
