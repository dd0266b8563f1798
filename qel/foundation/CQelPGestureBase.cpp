// Decoding of WM_GESTURE messages into the gesture handlers of a window.
#include "CQelPGestureBase.h"
#include "CQelPGestureManager.h"

CQelPGestureBase::CQelPGestureBase() : m_pGestureInfo(NULL), m_ptGestureFrom(-1, -1), m_ulGestureArg(0) {}

CQelPGestureBase::~CQelPGestureBase() { delete m_pGestureInfo; }

BOOL CQelPGestureBase::ProcessGestureEvent(CWnd* pWnd, WPARAM /*wParam*/, LPARAM lParam) {
    HWND hWnd = pWnd ? pWnd->GetSafeHwnd() : NULL;
    if (hWnd == NULL) return TRUE;
    if (g_gestureManager.GetLegacyData(hWnd) != NULL) return TRUE;
    if (m_pGestureInfo == NULL) m_pGestureInfo = new GESTUREINFO;
    memset(m_pGestureInfo, 0, sizeof(GESTUREINFO));
    m_pGestureInfo->cbSize = sizeof(GESTUREINFO);
    HGESTUREINFO hInfo = (HGESTUREINFO)lParam;
    if (!g_gestureManager.GetGestureInfo(hInfo, m_pGestureInfo)) {
        memset(m_pGestureInfo, 0, sizeof(GESTUREINFO));
        return TRUE;
    }
    CPoint pt(m_pGestureInfo->ptsLocation.x, m_pGestureInfo->ptsLocation.y);
    ::ScreenToClient(hWnd, &pt);
    ULONGLONG args = m_pGestureInfo->ullArguments;
    DWORD flags = m_pGestureInfo->dwFlags;

    BOOL bHandled = FALSE;
    switch (m_pGestureInfo->dwID) {
    case GID_BEGIN:
        m_ptGestureFrom = pt;
        m_ulGestureArg = args;
        g_gestureManager.CloseGestureInfoHandle(hInfo);
        OnGestureBegin();
        return TRUE;
    case GID_END:
        m_ptGestureFrom = CPoint(-1, -1);
        m_ulGestureArg = 0;
        memset(m_pGestureInfo, 0, sizeof(GESTUREINFO));
        OnGestureEnd();
        return TRUE;
    case GID_ZOOM:
        if (m_ulGestureArg != 0) {
            double factor = (double)(LONG)(DWORD)args / (double)(LONG)(DWORD)m_ulGestureArg;
            bHandled = OnGestureZoom(pt, factor);
        }
        break;
    case GID_PAN: {
        if (flags & GF_BEGIN)
            g_gestureManager.BeginPanningFeedback(hWnd);
        else if (flags & GF_END)
            g_gestureManager.EndPanningFeedback(hWnd, TRUE);
        CSize overPan(0, 0);
        bHandled = OnGesturePan(m_ptGestureFrom, pt, overPan);
        if (overPan.cx != 0 || overPan.cy != 0)
            g_gestureManager.UpdatePanningFeedback(hWnd, overPan.cx, overPan.cy, (flags & GF_INERTIA) != 0);
        break;
    }
    case GID_ROTATE:
        if (!(flags & GF_BEGIN)) {
            WORD diff = (WORD)((WORD)m_ulGestureArg - (WORD)args);
            double angle = diff / 65535.0 * 4.0 * 3.14159265 - 6.2831853;
            bHandled = OnGestureRotate(pt, angle);
        }
        break;
    case GID_TWOFINGERTAP: bHandled = OnGestureTwoFingerTap(pt); break;
    case GID_PRESSANDTAP: bHandled = OnGesturePressAndTap(pt, (long)(DWORD)args); break;
    default: break;
    }
    m_ptGestureFrom = pt;
    m_ulGestureArg = args;
    if (bHandled) {
        g_gestureManager.CloseGestureInfoHandle(hInfo);
        return FALSE;
    }
    return TRUE;
}
