// The window navigator of the library MDI frames (see the header).
#include <afxwin.h>

#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPFrameImpl.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPPopupWindow.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPWindowsNavigator.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPWindowsNavigator, CQelPPopupDlg)

BEGIN_MESSAGE_MAP(CQelPWindowsNavigator, CQelPPopupDlg)
    ON_WM_KEYDOWN()
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// Timer 1 watches the modifier keys every 10 ms.
const UINT_PTR kModifierTimer = 1;
const UINT kModifierPeriod = 10;

// The width of a column and the margins of an entry (before DPI scaling).
const int kColumnWidth = 200;
const int kMargin = 5;
const int kRowPadding = 6;

BOOL IsAsyncKeyDown(int nKey) { return (CQelPWindowsNavigator::s_pfnGetAsyncKeyState(nKey) & 0x8000) != 0; }

}  // namespace

SHORT(WINAPI* CQelPWindowsNavigator::s_pfnGetAsyncKeyState)(int) = ::GetAsyncKeyState;

// ---- Entries ----------------------------------------------------------------------------------

CQelPWindowsNavigatorObject::CQelPWindowsNavigatorObject(BOOL bIsPane, const CString& strLabel, HICON hIcon, HWND hwnd,
                                                         LPCTSTR lpszDescription, BOOL bOwnIcon)
    : m_bIsPane(bIsPane),
      m_strLabel(strLabel),
      m_hIcon(hIcon),
      m_bOwnIcon(bOwnIcon),
      m_hwnd(hwnd),
      m_strDescription(lpszDescription != NULL ? lpszDescription : _T("")),
      m_rect(0, 0, 0, 0) {}

CQelPWindowsNavigatorObject::~CQelPWindowsNavigatorObject() {
    if (m_bOwnIcon && m_hIcon != NULL) ::DestroyIcon(m_hIcon);
}

// ---- The navigator --------------------------------------------------------------------------

CQelPWindowsNavigator::CQelPWindowsNavigator()
    : m_pSelected(NULL),
      m_bFocusWasInPane(FALSE),
      m_nModifiers(GetModifierFlags(TRUE)),
      m_sizeContent(0, 0),
      m_nRowHeight(0) {
    memset(m_arrTemplate, 0, sizeof(m_arrTemplate));
}

CQelPWindowsNavigator::~CQelPWindowsNavigator() {
    for (int i = 0; i < m_arrPanes.GetSize(); i++) delete m_arrPanes[i];
    for (int i = 0; i < m_arrDocuments.GetSize(); i++) delete m_arrDocuments[i];
}

BYTE CQelPWindowsNavigator::GetModifierFlags(BOOL bIgnoreShift) {
    BYTE fVirt = 0;
    const BOOL bCtrl = IsAsyncKeyDown(VK_CONTROL);
    if (bCtrl) fVirt = FCONTROL;
    if (IsAsyncKeyDown(VK_MENU)) fVirt = bCtrl ? (FCONTROL | FALT) : FALT;
    if (!bIgnoreShift && IsAsyncKeyDown(VK_SHIFT)) fVirt |= FSHIFT;
    return fVirt;
}

BOOL CQelPWindowsNavigator::Create(UINT, CWnd* pParentWnd) {
    // A child dialog without controls: menu, class and title are empty.
    DLGTEMPLATE* pTemplate = reinterpret_cast<DLGTEMPLATE*>(m_arrTemplate);
    pTemplate->style = WS_CHILD | WS_VISIBLE;
    pTemplate->cdit = 0;
    return CreateIndirect(pTemplate, pParentWnd);
}

CQelPFrameImpl* CQelPWindowsNavigator::GetFrameImpl() const {
    CWnd* pOwner = m_pWndParent != NULL && m_pWndParent->GetSafeHwnd() != NULL ? m_pWndParent->GetOwner() : NULL;
    return pOwner != NULL ? CQelPFrameImpl::FromFrame(pOwner) : NULL;
}

void CQelPWindowsNavigator::CollectPanes(CQelPFrameImpl* pImpl) {
    if (pImpl == NULL || pImpl->m_pDockManager == NULL) return;
    CObList lstBars;
    // Every pane of the frame, auto-hidden ones and those in tabs included;
    // a tabbed pane is listed through its tabs.
    pImpl->m_pDockManager->CollectBars(lstBars, TRUE, NULL, TRUE);
    const HWND hwndFocus = ::GetFocus();
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, lstBars.GetNext(pos));
        if (pPane == NULL || pPane->GetSafeHwnd() == NULL) continue;
        if (pPane->IsKindOf(RUNTIME_CLASS(CQelPTabbedControlBar))) continue;
        if (!pPane->IsVisible() && !pPane->IsAutoHideMode()) continue;
        CString strLabel;
        pPane->GetWindowText(strLabel);
        HICON hIcon = (HICON)pPane->SendMessage(WM_GETICON, ICON_SMALL);
        CQelPWindowsNavigatorObject* pEntry =
            new CQelPWindowsNavigatorObject(TRUE, strLabel, hIcon, pPane->GetSafeHwnd(), NULL, FALSE);
        m_arrPanes.Add(pEntry);
        if (hwndFocus != NULL && (hwndFocus == pPane->GetSafeHwnd() || ::IsChild(pPane->GetSafeHwnd(), hwndFocus))) {
            SetSelected(pEntry);
            m_bFocusWasInPane = TRUE;
        }
    }
}

void CQelPWindowsNavigator::CollectDocuments(CFrameWnd* pOwnerFrame, HWND& hwndActiveChild) {
    for (POSITION pos = QelFrameList.GetHeadPosition(); pos != NULL;) {
        CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, QelFrameList.GetNext(pos));
        if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL || pFrame->m_hWndMDIClient == NULL) continue;
        if (pFrame == pOwnerFrame) {
            CMDIChildWnd* pActive = pFrame->MDIGetActive();
            hwndActiveChild = pActive != NULL ? pActive->GetSafeHwnd() : NULL;
        }
        for (HWND hwnd = ::GetWindow(pFrame->m_hWndMDIClient, GW_CHILD); hwnd != NULL;
             hwnd = ::GetWindow(hwnd, GW_HWNDNEXT)) {
            CQelPMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, CWnd::FromHandlePermanent(hwnd));
            if (pChild == NULL || !(pChild->GetStyle() & WS_VISIBLE)) continue;
            CString strLabel, strDescription;
            HICON hIcon = NULL;
            BOOL bOwnIcon = FALSE;
            pChild->GetTabInfo(strLabel, strDescription, hIcon, bOwnIcon);
            m_arrDocuments.Add(new CQelPWindowsNavigatorObject(FALSE, strLabel, hIcon, hwnd, strDescription, bOwnIcon));
        }
    }
}

// The second document forwards (the one before the last backwards), so that
// one Ctrl+Tab goes to the window used before; the active child is skipped.
void CQelPWindowsNavigator::SelectFirst(HWND hwndActiveChild, BOOL bBackwards) {
    const int n = GetDocumentCount();
    if (m_pSelected != NULL || n == 0) return;
    int i = (n == 1) ? 0 : (bBackwards ? n - 2 : 1);
    if (n > 1 && m_arrDocuments[i]->m_hwnd == hwndActiveChild) i = bBackwards ? n - 1 : 0;
    SetSelected(m_arrDocuments[i]);
    m_bFocusWasInPane = FALSE;
}

void CQelPWindowsNavigator::RecalcLayout() {
    m_nRowHeight =
        std::max(g_QelGlobalData.cySmIcon, g_QelGlobalData.nTextHeightHorz) + g_QelGlobalUtils.ScaleByDPI(kRowPadding);
    const int w = g_QelGlobalUtils.ScaleByDPI(kColumnWidth);
    for (int i = 0; i < GetPaneCount(); i++)
        m_arrPanes[i]->m_rect = CRect(0, i * m_nRowHeight, w, (i + 1) * m_nRowHeight);
    const int xDocuments = GetPaneCount() > 0 ? w : 0;
    for (int i = 0; i < GetDocumentCount(); i++)
        m_arrDocuments[i]->m_rect = CRect(xDocuments, i * m_nRowHeight, xDocuments + w, (i + 1) * m_nRowHeight);
    const int nRows = std::max(GetPaneCount(), GetDocumentCount());
    m_sizeContent = CSize(xDocuments + (GetDocumentCount() > 0 ? w : 0), nRows * m_nRowHeight);
}

BOOL CQelPWindowsNavigator::OnInitDialog() {
    CQelPPopupDlg::OnInitDialog();
    CQelPFrameImpl* pImpl = GetFrameImpl();
    CollectPanes(pImpl);
    HWND hwndActiveChild = NULL;
    CollectDocuments(DYNAMIC_DOWNCAST(CFrameWnd, pImpl != NULL ? pImpl->m_pFrame : NULL), hwndActiveChild);
    if (IsEmpty()) {
        if (m_pWndParent != NULL) m_pWndParent->PostMessage(WM_CLOSE);
        return TRUE;
    }
    SelectFirst(hwndActiveChild, pImpl != NULL && pImpl->m_bNavigatorBackwards);
    RecalcLayout();
    SetCapture();
    SetTimer(kModifierTimer, kModifierPeriod, NULL);
    return TRUE;
}

void CQelPWindowsNavigator::OnDestroy() {
    KillTimer(kModifierTimer);
    if (::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
    if (CQelPFrameImpl* pImpl = GetFrameImpl()) pImpl->m_hwndNavigator = NULL;
    CQelPPopupDlg::OnDestroy();
}

// ---- Selection and activation ------------------------------------------------------------------

CQelPWindowsNavigatorObject* CQelPWindowsNavigator::GetEntry(int i) const {
    if (i < 0 || i >= GetEntryCount()) return NULL;
    return i < GetPaneCount() ? m_arrPanes[i] : m_arrDocuments[i - GetPaneCount()];
}

int CQelPWindowsNavigator::IndexOf(CQelPWindowsNavigatorObject* pEntry) const {
    for (int i = 0; i < GetEntryCount(); i++)
        if (GetEntry(i) == pEntry) return i;
    return -1;
}

CQelPWindowsNavigatorObject* CQelPWindowsNavigator::EntryAt(CPoint ptClient) const {
    for (int i = 0; i < GetEntryCount(); i++)
        if (GetEntry(i)->m_rect.PtInRect(ptClient)) return GetEntry(i);
    return NULL;
}

void CQelPWindowsNavigator::SetSelected(CQelPWindowsNavigatorObject* pEntry) {
    m_pSelected = pEntry;
    if (m_pWndParent != NULL && m_pWndParent->GetSafeHwnd() != NULL) {
        m_pWndParent->SetWindowText(pEntry != NULL ? pEntry->m_strLabel : CString());
        m_pWndParent->SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)(pEntry != NULL ? pEntry->m_hIcon : NULL));
    }
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPWindowsNavigator::Close() {
    if (m_pWndParent != NULL && m_pWndParent->GetSafeHwnd() != NULL) m_pWndParent->SendMessage(WM_CLOSE);
}

void CQelPWindowsNavigator::ActivateAndClose(CQelPWindowsNavigatorObject* pEntry) {
    KillTimer(kModifierTimer);
    if (pEntry != NULL && pEntry->m_bIsPane) {
        CQelPDockingControlBar* pPane =
            DYNAMIC_DOWNCAST(CQelPDockingControlBar, CWnd::FromHandlePermanent(pEntry->m_hwnd));
        if (pPane != NULL) {
            pPane->ShowControlBar(TRUE, FALSE, TRUE);
            pPane->SetFocus();
        }
    } else if (pEntry != NULL) {
        CWnd* pChild = CWnd::FromHandlePermanent(pEntry->m_hwnd);
        CQelPMDIFrameWnd* pFrame = pChild != NULL ? DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pChild->GetParentFrame()) : NULL;
        if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) {
            if (pFrame->IsIconic()) pFrame->ShowWindow(SW_RESTORE);
            pFrame->SetActiveWindow();
            WINDOWPLACEMENT wp = {sizeof(wp)};
            if (pChild->GetWindowPlacement(&wp) && wp.showCmd == SW_SHOWMINIMIZED) pChild->ShowWindow(SW_RESTORE);
            ::SendMessage(pFrame->m_hWndMDIClient, WM_MDIACTIVATE, (WPARAM)pChild->GetSafeHwnd(), 0);
            if (m_bFocusWasInPane && pFrame->MDIGetActive() == pChild) pChild->SetFocus();
        }
    }
    Close();
}

// ---- Keys, mouse and modifier watch ------------------------------------------------------------

void CQelPWindowsNavigator::OnKeyDown(UINT nChar, UINT, UINT) {
    switch (nChar) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU: return;
    case VK_RETURN: ActivateAndClose(m_pSelected); return;
    case VK_TAB:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END: break;
    default: Close(); return;
    }
    const int n = GetEntryCount();
    if (n == 0) return;
    int i = IndexOf(m_pSelected);
    switch (nChar) {
    case VK_HOME: i = 0; break;
    case VK_END: i = n - 1; break;
    case VK_UP: i = (i <= 0) ? n - 1 : i - 1; break;
    case VK_DOWN: i = (i + 1) % n; break;
    default:  // Tab: backwards with Shift
        i = (GetModifierFlags(FALSE) & FSHIFT) ? ((i <= 0) ? n - 1 : i - 1) : (i + 1) % n;
        break;
    }
    SetSelected(GetEntry(i));
}

BOOL CQelPWindowsNavigator::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONUP) {
        CPoint pt(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
        ::MapWindowPoints(pMsg->hwnd, GetSafeHwnd(), &pt, 1);
        CPoint ptScreen = pt;
        ClientToScreen(&ptScreen);
        CRect rectHost;
        if (m_pWndParent != NULL) m_pWndParent->GetWindowRect(&rectHost);
        if (pMsg->message == WM_LBUTTONDOWN && !rectHost.PtInRect(ptScreen)) {
            Close();
            return TRUE;
        }
        CQelPWindowsNavigatorObject* pEntry = EntryAt(pt);
        if (pMsg->message == WM_LBUTTONDOWN && pEntry != NULL) SetSelected(pEntry);
        if (pMsg->message == WM_LBUTTONUP && pEntry != NULL && pEntry == m_pSelected) ActivateAndClose(pEntry);
        return TRUE;
    }
    if (pMsg->message >= WM_KEYDOWN && pMsg->message <= WM_SYSDEADCHAR) return TRUE;
    return CQelPPopupDlg::PreTranslateMessage(pMsg);
}

void CQelPWindowsNavigator::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kModifierTimer) {
        CQelPPopupDlg::OnTimer(nIDEvent);
        return;
    }
    if (GetModifierFlags(TRUE) != m_nModifiers) ActivateAndClose(m_pSelected);
}

// ---- Drawing ----------------------------------------------------------------------------------

void CQelPWindowsNavigator::OnDraw(CDC* pDC) {
    CQelPPopupDlg::OnDraw(pDC);
    CFont* pOldFont = pDC->SelectObject(&g_QelGlobalData.fontRegular);
    pDC->SetBkMode(TRANSPARENT);
    const int m = g_QelGlobalUtils.ScaleByDPI(kMargin);
    for (int i = 0; i < GetEntryCount(); i++) {
        CQelPWindowsNavigatorObject* pEntry = GetEntry(i);
        const CRect& r = pEntry->m_rect;
        if (r.IsRectEmpty()) continue;
        const BOOL bSelected = pEntry == m_pSelected;
        if (bSelected) pDC->FillSolidRect(r, ::GetSysColor(COLOR_HIGHLIGHT));
        pDC->SetTextColor(::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        if (pEntry->m_hIcon != NULL)
            ::DrawIconEx(pDC->GetSafeHdc(), r.left + m,
                         r.top + std::max(0, (r.Height() - g_QelGlobalData.cySmIcon) / 2), pEntry->m_hIcon,
                         g_QelGlobalData.cxSmIcon, g_QelGlobalData.cySmIcon, 0, NULL, DI_NORMAL);
        CRect rectText(r.left + g_QelGlobalData.cxSmIcon + 2 * m, r.top, r.right - m, r.bottom);
        pDC->DrawText(pEntry->m_strLabel, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    }
    pDC->SelectObject(pOldFont);
}
