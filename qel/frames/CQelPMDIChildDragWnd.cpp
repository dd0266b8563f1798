// The drag image of a tear-off drag of MDI tabs (see the header).
#include "CQelPFrameImpl.h"
#include "CQelPMDIChildDragWnd.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMDITabProxyWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPMDIChildDragWnd, CWnd)

HWND CQelPMDIChildDragWnd::ActiveDragWnd = NULL;

namespace {
// The taskbar preview's rendering of a child's window, used for the snapshot.
struct SnapshotRenderer : public CQelPMDITabProxyWnd {
    using CQelPMDITabProxyWnd::RenderWindow;
};
}  // namespace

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
    CreateSnapshot(pActive, rectClient.Size());
    rectClient.bottom += pTabWnd->GetTabsHeight();
    const CString strClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW));
    // Owned by the client (the system makes its top-level frame the owner).
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, strClass, _T(""), WS_POPUP | WS_DISABLED,
                  CRect(0, 0, rectClient.Width(), rectClient.Height()), CWnd::FromHandle(m_hwndSourceClient), 0))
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
    SetWindowPos(CWnd::FromHandle(HWND_TOPMOST), pt.x - dx, pt.y - dy, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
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

BOOL CQelPMDIChildDragWnd::CreateSnapshot(CQelPMDIChildWnd* pChild, CSize size) {
    if (m_bmpSnapshot.GetSafeHandle() != NULL) m_bmpSnapshot.DeleteObject();
    if (pChild == NULL || pChild->GetSafeHwnd() == NULL || size.cx <= 0 || size.cy <= 0) return FALSE;
    CWindowDC dcScreen(NULL);
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(&dcScreen) || !m_bmpSnapshot.CreateCompatibleBitmap(&dcScreen, size.cx, size.cy))
        return FALSE;
    CBitmap* pOld = dcMem.SelectObject(&m_bmpSnapshot);
    const CRect rectSource(CPoint(0, 0), size);
    dcMem.FillRect(rectSource, &g_QelGlobalData.brBtnFace);
    // The document's window (its view), else the child itself.
    CWnd* pWnd = pChild->GetTaskbarPreviewWnd();
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) {
        CRect rectWnd;
        pWnd->GetWindowRect(&rectWnd);
        pChild->ScreenToClient(&rectWnd);
        dcMem.SetViewportOrg(rectWnd.TopLeft());
        SnapshotRenderer::RenderWindow(pWnd, &dcMem, CRect(CPoint(0, 0), rectWnd.Size()));
        dcMem.SetViewportOrg(0, 0);
    } else {
        pChild->SendMessage(WM_PRINT, (WPARAM)dcMem.GetSafeHdc(), PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    }
    dcMem.SelectObject(pOld);
    return TRUE;
}

void CQelPMDIChildDragWnd::Draw(CDC* pDC) {
    CRect rect;
    GetClientRect(&rect);
    pDC->FillRect(rect, &g_QelGlobalData.brBtnFace);
    CQelPTabWnd* pTabWnd =
        m_pSourceTabWnd != NULL && ::IsWindow(m_pSourceTabWnd->GetSafeHwnd()) ? m_pSourceTabWnd : NULL;
    CRect rectImage = rect;
    if (pTabWnd != NULL) {
        // The dragged documents' tabs side by side, where the source shows them.
        const int nTabsHeight = pTabWnd->GetTabsHeight();
        const BOOL bBottom = pTabWnd->GetLocation() == CQelPBaseTabWnd::LOCATION_BOTTOM;
        CRect rectTabs = rect;
        if (bBottom) {
            rectTabs.top = rect.bottom - nTabsHeight;
            rectImage.bottom = rectTabs.top;
        } else {
            rectTabs.bottom = rect.top + nTabsHeight;
            rectImage.top = rectTabs.bottom;
        }
        CFont* pOldFont = pDC->SelectObject(pTabWnd->GetTabFont());
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        CWnd* pActive = pTabWnd->GetActiveWnd();
        int x = rectTabs.left;
        for (POSITION pos = m_lstChildren.GetHeadPosition(); pos != NULL;) {
            CQelPMDIChildWnd* pChild = m_lstChildren.GetNext(pos);
            const int iTab = pChild != NULL ? pTabWnd->GetTabFromHwnd(pChild->GetSafeHwnd()) : -1;
            CRect rectTab;
            if (iTab < 0 || !pTabWnd->GetTabRect(iTab, rectTab)) continue;
            const CRect rectDraw(x, rectTabs.top, x + rectTab.Width(), rectTabs.bottom);
            CQelPVisualManager::GetInstance()->OnDrawTab(pDC, rectDraw, iTab, pChild == pActive, pTabWnd);
            x += rectTab.Width();
        }
        pDC->SetBkMode(nOldMode);
        if (pOldFont != NULL) pDC->SelectObject(pOldFont);
    }
    if (m_bmpSnapshot.GetSafeHandle() != NULL) {
        BITMAP bm = {};
        m_bmpSnapshot.GetBitmap(&bm);
        pDC->DrawState(rectImage.TopLeft(), CSize(bm.bmWidth, bm.bmHeight), (HBITMAP)m_bmpSnapshot.GetSafeHandle(),
                       DST_BITMAP | DSS_NORMAL);
    }
    CBrush brShadow(g_QelGlobalData.clrBtnShadow);
    pDC->FrameRect(rect, &brShadow);
}

void CQelPMDIChildDragWnd::OnPaint() {
    CPaintDC dc(this);
    Draw(&dc);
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
