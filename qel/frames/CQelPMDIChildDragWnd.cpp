// The drag image of a tear-off drag of MDI tabs (see the header).
#include "CQelPMDIChildDragWnd.h"

#include "CQelPFrameImpl.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPTabWnd.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPMDIChildDragWnd, CWnd)

HWND CQelPMDIChildDragWnd::ActiveDragWnd = NULL;

BEGIN_MESSAGE_MAP(CQelPMDIChildDragWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CQelPMDIChildDragWnd::CQelPMDIChildDragWnd()
    : m_hwndSourceClient(NULL), m_hwndTargetClient(NULL), m_pSourceTabWnd(NULL) {}

CQelPMDIChildDragWnd::~CQelPMDIChildDragWnd() {}

BOOL CQelPMDIChildDragWnd::Create(const CList<CQelPMDIChildWnd*, CQelPMDIChildWnd*>& lstChildren,
                                  CQelPTabWnd* pTabWnd) {
    if (lstChildren.IsEmpty() || pTabWnd == NULL) return FALSE;
    CQelPMDIChildWnd* pActive = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, pTabWnd->GetActiveWnd());
    if (pActive == NULL) return FALSE;
    m_lstChildren.RemoveAll();
    m_lstChildren.AddTail(const_cast<CList<CQelPMDIChildWnd*, CQelPMDIChildWnd*>*>(&lstChildren));
    m_pSourceTabWnd = pTabWnd;
    m_hwndSourceClient = pTabWnd->GetParent()->GetSafeHwnd();
    CRect rectClient;
    pActive->GetClientRect(&rectClient);
    rectClient.bottom += pTabWnd->GetTabsHeight();
    const CString strClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW));
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, strClass, _T(""), WS_POPUP | WS_DISABLED,
                  CRect(0, 0, rectClient.Width(), rectClient.Height()), NULL, 0))
        return FALSE;
    ActiveDragWnd = m_hWnd;
    return TRUE;
}

void CQelPMDIChildDragWnd::MoveToCursor() {
    CPoint pt;
    ::GetCursorPos(&pt);
    CRect rect;
    GetWindowRect(&rect);
    int dx = rect.Width() / 2;
    int dy = ::GetSystemMetrics(SM_CYCAPTION) / 2;
    if (m_pSourceTabWnd != NULL && m_pSourceTabWnd->GetSafeHwnd() != NULL) {
        CRect rectTab;
        if (m_pSourceTabWnd->GetTabRect(m_pSourceTabWnd->GetActiveTab(), rectTab)) {
            dx = rectTab.Width() / 2;
            dy = rectTab.Height() / 2;
            if (m_pSourceTabWnd->GetLocation() == CQelPBaseTabWnd::LOCATION_BOTTOM) dy += rectTab.top;
        }
    }
    SetWindowPos(CWnd::FromHandle(HWND_TOPMOST), pt.x - dx, pt.y - dy, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // The library MDI frame under the cursor, other than the source's.
    HWND hwndSourceFrame = ::GetParent(m_hwndSourceClient);
    HWND hwndTarget = NULL;
    for (POSITION pos = QelFrameList.GetHeadPosition(); pos != NULL;) {
        CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, QelFrameList.GetNext(pos));
        if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL || pFrame->GetSafeHwnd() == hwndSourceFrame) continue;
        CRect rectFrame;
        pFrame->GetWindowRect(&rectFrame);
        if (hwndTarget == NULL && rectFrame.PtInRect(pt)) {
            pFrame->m_wndClientArea.HighlightAsDropTarget(m_lstChildren.IsEmpty() ? NULL : m_lstChildren.GetHead());
            hwndTarget = pFrame->m_wndClientArea.GetSafeHwnd();
        } else {
            pFrame->m_wndClientArea.HighlightAsDropTarget(NULL);
        }
    }
    m_hwndTargetClient = hwndTarget;
    if (hwndTarget == NULL) ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
}

void CQelPMDIChildDragWnd::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.FillRect(rect, &g_QelGlobalData.brBtnFace);
    CBrush brShadow(g_QelGlobalData.clrBtnShadow);
    dc.FrameRect(rect, &brShadow);
}

void CQelPMDIChildDragWnd::OnDestroy() {
    if (m_hwndTargetClient != NULL) {
        CQelPMainClientAreaWnd* pClient =
            DYNAMIC_DOWNCAST(CQelPMainClientAreaWnd, CWnd::FromHandlePermanent(m_hwndTargetClient));
        if (pClient != NULL) pClient->HighlightAsDropTarget(NULL);
    }
    if (ActiveDragWnd == m_hWnd) ActiveDragWnd = NULL;
    CWnd::OnDestroy();
}
