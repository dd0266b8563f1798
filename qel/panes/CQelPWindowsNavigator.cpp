// The window navigator of the library MDI frames (see the header).
#include <afxwin.h>

#include <algorithm>
#include <cstring>

#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPFrameImpl.h"
#include "CQelPGlobalUtils.h"
#include "CQelPKeyboardManager.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupWindow.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager.h"
#include "CQelPVisualManager2007.h"
#include "CQelPWindowsNavigator.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "qel/QelNavigationResources.h"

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

// Margins of an entry and the padding of a row (before DPI scaling).
const int kNavigatorEntryMargin = 5;
const int kNavigatorRowPadding = 6;
// The look of the 2007 family whose highlight has rounded corners.
const int kRoundedHighlightStyle = 2;

// Keys the next and previous keys turn into.
const int kNextWindowKey = -1;
const int kPreviousWindowKey = -2;

// The accelerator flags that name modifier keys (Shift, Ctrl, Alt).
const BYTE kAcceleratorModifierMask = FSHIFT | FCONTROL | FALT;

BOOL IsNavigatorKeyDown(int nKey) { return (CQelPWindowsNavigator::s_pfnGetAsyncKeyState(nKey) & 0x8000) != 0; }

// The look is the Office 2007 one (or derives from it). The look class is
// found by its run-time class name, since the themes make it.
BOOL IsOffice2007Look(CQelPVisualManager* pLook) {
    for (CRuntimeClass* pClass = pLook != NULL ? pLook->GetRuntimeClass() : NULL; pClass != NULL;
         pClass = pClass->m_pBaseClass)
        if (strcmp(pClass->m_lpszClassName, "CQelPVisualManager2007") == 0) return TRUE;
    return FALSE;
}

typedef CArray<CQelPWindowsNavigatorObject*, CQelPWindowsNavigatorObject*> NavigatorEntries;

int IndexOfNavigatorEntry(const NavigatorEntries& entries, const CQelPWindowsNavigatorObject* pEntry) {
    for (int i = 0; i < entries.GetSize(); i++)
        if (entries[i] == pEntry) return i;
    return -1;
}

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
      m_rect(0, 0, 0, 0),
      m_nScrollMarker(0) {}

CQelPWindowsNavigatorObject::~CQelPWindowsNavigatorObject() {
    if (m_bOwnIcon && m_hIcon != NULL) ::DestroyIcon(m_hIcon);
}

void CQelPWindowsNavigatorObject::Draw(CDC* pDC, BOOL bSelected) {
    const CRect r = m_rect;
    if (r.IsRectEmpty()) return;
    if (m_nScrollMarker != 0) {
        const int nGlyph = m_nScrollMarker < 0 ? CQelPMenuImages::IdArrowUpLarge : CQelPMenuImages::IdArrowDownLarge;
        CQelPMenuImages::DrawCentered(pDC, nGlyph, r, CQelPMenuImages::GetStateByColor(pDC->GetTextColor(), FALSE));
        return;
    }
    const COLORREF clrOldText = pDC->GetTextColor();
    if (bSelected) {
        CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
        CRgn rgnRounded;
        const BOOL bRounded = IsOffice2007Look(pLook) && CQelPVisualManager2007::GetStyle() == kRoundedHighlightStyle;
        if (bRounded) {
            rgnRounded.CreateRoundRectRgn(r.left, r.top, r.right + 1, r.bottom + 1, 4, 4);
            pDC->SelectClipRgn(&rgnRounded);
        }
        // The highlight of a menu item stands for the selection.
        CQelPToolbarMenuButton button;
        COLORREF clrText = pLook->GetMenuItemTextColor(&button, TRUE, FALSE);
        pLook->OnHighlightMenuItem(pDC, &button, r, clrText);
        if (clrText != QelNoColor) pDC->SetTextColor(clrText);
        if (bRounded) pDC->SelectClipRgn(NULL);
    }
    QelGlobalData& gd = g_QelGlobalData;
    const int m = g_QelGlobalUtils.ScaleByDPI(kNavigatorEntryMargin);
    if (m_hIcon != NULL)
        ::DrawIconEx(pDC->GetSafeHdc(), r.left + m, r.top + std::max(0, (r.Height() - gd.cySmIcon) / 2), m_hIcon,
                     gd.cxSmIcon, gd.cySmIcon, 0, NULL, DI_NORMAL);
    CRect rectText(r.left + gd.cxSmIcon + 2 * m, r.top, r.right - m, r.bottom);
    pDC->DrawText(m_strLabel, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    pDC->SetTextColor(clrOldText);
}

// ---- The navigator --------------------------------------------------------------------------

CQelPWindowsNavigator::CQelPWindowsNavigator()
    : m_nDocumentColumns(1),
      m_nFirstVisiblePane(0),
      m_nFirstVisibleDocument(0),
      m_pSelected(NULL),
      m_nExtraWidth(0),
      m_nExtraHeight(0),
      m_bFocusWasInPane(FALSE),
      m_nModifiers(GetModifierFlags(TRUE)),
      m_nNextKey(VK_TAB),
      m_nNextModifiers(FCONTROL),
      m_nPrevKey(VK_TAB),
      m_nPrevModifiers(FCONTROL | FSHIFT) {}

CQelPWindowsNavigator::~CQelPWindowsNavigator() {
    for (int i = 0; i < m_arrPanes.GetSize(); i++) delete m_arrPanes[i];
    for (int i = 0; i < m_arrDocuments.GetSize(); i++) delete m_arrDocuments[i];
}

BYTE CQelPWindowsNavigator::GetModifierFlags(BOOL bIgnoreShift) {
    BYTE fVirt = 0;
    const BOOL bCtrl = IsNavigatorKeyDown(VK_CONTROL);
    if (bCtrl) fVirt = FCONTROL;
    if (IsNavigatorKeyDown(VK_MENU)) fVirt = bCtrl ? (FCONTROL | FALT) : FALT;
    if (!bIgnoreShift && IsNavigatorKeyDown(VK_SHIFT)) fVirt |= FSHIFT;
    return fVirt;
}

void CQelPWindowsNavigator::DoDataExchange(CDataExchange* pDX) {
    CQelPPopupDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QELP_NAVIGATOR_DESCRIPTION, m_wndDescription);
    DDX_Control(pDX, IDC_QELP_NAVIGATOR_DOCUMENTS, m_wndDocuments);
    DDX_Control(pDX, IDC_QELP_NAVIGATOR_PANES, m_wndPanes);
}

CQelPFrameImpl* CQelPWindowsNavigator::GetFrameImpl() const {
    CWnd* pOwner = m_pWndParent != NULL && m_pWndParent->GetSafeHwnd() != NULL ? m_pWndParent->GetOwner() : NULL;
    return pOwner != NULL ? CQelPFrameImpl::FromFrame(pOwner) : NULL;
}

CRect CQelPWindowsNavigator::PlaceholderRect(CWnd& wnd) const {
    CRect rect(0, 0, 0, 0);
    if (wnd.GetSafeHwnd() == NULL) return rect;
    wnd.GetWindowRect(rect);
    ScreenToClient(rect);
    return rect;
}

int CQelPWindowsNavigator::GetColumnWidth() const { return PlaceholderRect(const_cast<CStatic&>(m_wndPanes)).Width(); }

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
        CString strLabel, strDescription;
        HICON hIcon = NULL;
        BOOL bOwnIcon = FALSE;
        pPane->GetTabInfo(strLabel, strDescription, hIcon, bOwnIcon);
        CQelPWindowsNavigatorObject* pEntry =
            new CQelPWindowsNavigatorObject(TRUE, strLabel, hIcon, pPane->GetSafeHwnd(), strDescription, bOwnIcon);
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
            if (pChild == NULL || !(pChild->GetStyle() & WS_VISIBLE) || !pChild->IsListedInWindowsNavigator()) continue;
            CString strLabel, strDescription;
            HICON hIcon = NULL;
            BOOL bOwnIcon = FALSE;
            pChild->GetWindowsNavigatorInfo(strLabel, strDescription, hIcon, bOwnIcon);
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

void CQelPWindowsNavigator::AddDocumentColumns() {
    const int W = GetColumnWidth();
    int nUsed = 1;
    while (m_nDocumentColumns <= kMaxDocumentColumns) {
        const BOOL bOverflow = RecalcLayout(&nUsed);
        if (!bOverflow || m_nDocumentColumns == kMaxDocumentColumns) break;
        // One more column: the dialog grows by a column's width and by a
        // third of it in height, so that the columns stay well proportioned.
        m_nExtraWidth += W;
        m_nExtraHeight += W / 3;
        const CRect rectPanes = PlaceholderRect(m_wndPanes);
        const CRect rectDocuments = PlaceholderRect(m_wndDocuments);
        const CRect rectDescription = PlaceholderRect(m_wndDescription);
        const UINT uiFlags = SWP_NOZORDER | SWP_NOACTIVATE;
        m_wndPanes.SetWindowPos(NULL, 0, 0, rectPanes.Width(), rectPanes.Height() + W / 3, uiFlags | SWP_NOMOVE);
        m_wndDocuments.SetWindowPos(NULL, 0, 0, rectDocuments.Width() + W, rectDocuments.Height() + W / 3,
                                    uiFlags | SWP_NOMOVE);
        m_wndDescription.SetWindowPos(NULL, rectDescription.left, rectDescription.top + W / 3,
                                      rectDescription.Width() + W, rectDescription.Height(), uiFlags);
        m_nDocumentColumns++;
    }
    // Columns the documents did not need after all are given back.
    if (nUsed < m_nDocumentColumns) {
        const int nSpare = (m_nDocumentColumns - nUsed) * W;
        m_nExtraWidth -= nSpare;
        const CRect rectDocuments = PlaceholderRect(m_wndDocuments);
        const CRect rectDescription = PlaceholderRect(m_wndDescription);
        const UINT uiFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE;
        m_wndDocuments.SetWindowPos(NULL, 0, 0, rectDocuments.Width() - nSpare, rectDocuments.Height(), uiFlags);
        m_wndDescription.SetWindowPos(NULL, 0, 0, rectDescription.Width() - nSpare, rectDescription.Height(), uiFlags);
    }
}

void CQelPWindowsNavigator::LookupNavigationKeys(CQelPFrameImpl* pImpl) {
    if (pImpl == NULL || pImpl->m_uiNavigatorCmd == 0 || pImpl->m_uiNavigatorBackCmd == 0) return;
    CWnd* pFrame = pImpl->m_pFrame;
    CFrameWnd* pFrameWnd = DYNAMIC_DOWNCAST(CFrameWnd, pFrame);
    CWnd* pActiveFrame = pFrameWnd != NULL ? pFrameWnd->GetActiveFrame() : NULL;
    auto lookup = [&](UINT uiCmd, int& nKey, BYTE& nModifiers) {
        ACCEL accel = {};
        CString strKeys;
        BOOL bFound = CQelPKeyboardManager::LookupCommandAccelerators(uiCmd, strKeys, pFrame, TRUE, &accel);
        if (!bFound && pActiveFrame != NULL && pActiveFrame != pFrame)
            bFound = CQelPKeyboardManager::LookupCommandAccelerators(uiCmd, strKeys, pActiveFrame, FALSE, &accel);
        if (!bFound) return;
        nKey = accel.key;
        nModifiers = (BYTE)(accel.fVirt & kAcceleratorModifierMask);
    };
    lookup(pImpl->m_uiNavigatorCmd, m_nNextKey, m_nNextModifiers);
    lookup(pImpl->m_uiNavigatorBackCmd, m_nPrevKey, m_nPrevModifiers);
}

BOOL CQelPWindowsNavigator::OnInitDialog() {
    CQelPPopupDlg::OnInitDialog();
    QelGlobalData& gd = g_QelGlobalData;
    m_wndDescription.SetFont(&gd.fontRegular);
    m_wndDescription.SetWindowText(_T(""));
    m_wndDescription.ModifyStyle(SS_ENDELLIPSIS, SS_PATHELLIPSIS);
    for (UINT uiLabel : {IDC_QELP_NAVIGATOR_PANES_LABEL, IDC_QELP_NAVIGATOR_FILES_LABEL})
        if (CWnd* pLabel = GetDlgItem(uiLabel)) pLabel->SetFont(&gd.fontDefaultGuiBold);

    CQelPFrameImpl* pImpl = GetFrameImpl();
    CollectPanes(pImpl);
    HWND hwndActiveChild = NULL;
    CollectDocuments(DYNAMIC_DOWNCAST(CFrameWnd, pImpl != NULL ? pImpl->m_pFrame : NULL), hwndActiveChild);
    if (IsEmpty()) {
        if (m_pWndParent != NULL) m_pWndParent->PostMessage(WM_CLOSE);
        return TRUE;
    }
    SelectFirst(hwndActiveChild, pImpl != NULL && pImpl->m_bNavigatorBackwards);
    AddDocumentColumns();
    LookupNavigationKeys(pImpl);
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

// ---- Layout -----------------------------------------------------------------------------------

BOOL CQelPWindowsNavigator::RecalcLayout(int* pColumnsUsed) {
    QelGlobalData& gd = g_QelGlobalData;
    const int h = std::max(gd.cySmIcon, gd.nTextHeightHorz) + g_QelGlobalUtils.ScaleByDPI(kNavigatorRowPadding);
    const CRect P = PlaceholderRect(m_wndPanes);
    const int W = P.Width();

    // The panes: one column. An entry that does not fit marks the one
    // before it as the column's down arrow.
    CRect rectRow(P.left, P.top, P.right, P.top + h);
    for (int i = 0; i < GetPaneCount(); i++) {
        CQelPWindowsNavigatorObject* pEntry = m_arrPanes[i];
        pEntry->m_nScrollMarker = 0;
        pEntry->m_rect.SetRectEmpty();
        if (i < m_nFirstVisiblePane - 1) continue;
        if (i == m_nFirstVisiblePane - 1) pEntry->m_nScrollMarker = -1;
        if (rectRow.bottom <= P.bottom) {
            pEntry->m_rect = rectRow;
            rectRow.OffsetRect(0, h);
        } else if (i > 1) {
            m_arrPanes[i - 1]->m_nScrollMarker = 1;
        }
    }

    // The documents: column after column; when the last column is full the
    // entry before the first that does not fit becomes the down arrow. The
    // last document counts like any other, so that it is never hidden
    // without an arrow in its place.
    const CRect F = PlaceholderRect(m_wndDocuments);
    rectRow = CRect(F.left, F.top, F.left + W, F.top + h);
    int nColumn = 0;
    BOOL bOverflow = FALSE;
    for (int i = 0; i < GetDocumentCount(); i++) {
        CQelPWindowsNavigatorObject* pEntry = m_arrDocuments[i];
        pEntry->m_nScrollMarker = 0;
        pEntry->m_rect.SetRectEmpty();
        if (i < m_nFirstVisibleDocument - 1 || bOverflow) continue;
        if (i == m_nFirstVisibleDocument - 1) pEntry->m_nScrollMarker = -1;
        if (rectRow.bottom > F.bottom) {
            if (nColumn < m_nDocumentColumns - 1) {
                nColumn++;
                rectRow = CRect(F.left + nColumn * W, F.top, F.left + (nColumn + 1) * W, F.top + h);
            } else if (i > 1) {
                m_arrDocuments[i - 1]->m_nScrollMarker = 1;
                bOverflow = TRUE;
            }
        }
        if (!bOverflow && rectRow.bottom <= F.bottom) {
            pEntry->m_rect = rectRow;
            rectRow.OffsetRect(0, h);
        }
    }
    if (pColumnsUsed != NULL) *pColumnsUsed = nColumn + 1;
    return bOverflow;
}

CQelPWindowsNavigatorObject* CQelPWindowsNavigator::HitTest(int x, int y, int* pIndex) const {
    const CPoint pt(x, y);
    for (const NavigatorEntries* pList : {&m_arrPanes, &m_arrDocuments})
        for (int i = 0; i < pList->GetSize(); i++)
            if ((*pList)[i]->m_rect.PtInRect(pt)) {
                if (pIndex != NULL) *pIndex = i;
                return (*pList)[i];
            }
    if (pIndex != NULL) *pIndex = -1;
    return NULL;
}

// ---- Selection and activation ------------------------------------------------------------------

void CQelPWindowsNavigator::SetSelected(CQelPWindowsNavigatorObject* pEntry) {
    m_pSelected = pEntry;
    if (m_wndDescription.GetSafeHwnd() != NULL) {
        // A pane's description is cut at its end, a document's path in its middle.
        if (pEntry != NULL) {
            if (pEntry->m_bIsPane)
                m_wndDescription.ModifyStyle(SS_PATHELLIPSIS, SS_ENDELLIPSIS);
            else
                m_wndDescription.ModifyStyle(SS_ENDELLIPSIS, SS_PATHELLIPSIS);
        }
        const CString strDescription = pEntry != NULL ? pEntry->m_strDescription : CString();
        CString strOld;
        m_wndDescription.GetWindowText(strOld);
        if (strOld != strDescription) m_wndDescription.SetWindowText(strDescription);
    }
    if (m_pWndParent != NULL && m_pWndParent->GetSafeHwnd() != NULL) {
        m_pWndParent->SetWindowText(pEntry != NULL ? pEntry->m_strLabel : CString());
        m_pWndParent->SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)(pEntry != NULL ? pEntry->m_hIcon : NULL));
        CRect rectCaption;
        m_pWndParent->GetCaptionRect(rectCaption);
        m_pWndParent->RedrawWindow(rectCaption, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOFRAME);
    }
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

// ---- Keys -------------------------------------------------------------------------------------

CQelPWindowsNavigatorObject* CQelPWindowsNavigator::EntryBesideSelected(BOOL bRight) {
    const int W = GetColumnWidth();
    const CRect rectPanes = PlaceholderRect(m_wndPanes);
    const CRect rectDocuments = PlaceholderRect(m_wndDocuments);
    const CRect& rectSelected = m_pSelected->m_rect;
    int x = rectSelected.CenterPoint().x + (bRight ? W : -W);
    if (bRight && x > rectDocuments.right)
        x = rectPanes.left + W / 2;
    else if (!bRight && x < rectPanes.left)
        x = rectDocuments.right - W / 2;
    // Beside a longer column, the lowest entry of a shorter one.
    for (int y = rectSelected.CenterPoint().y; y >= rectDocuments.top; y -= std::max(1, (int)rectSelected.Height())) {
        if (CQelPWindowsNavigatorObject* pEntry = HitTest(x, y)) return pEntry;
    }
    return NULL;
}

CQelPWindowsNavigatorObject* CQelPWindowsNavigator::EntryForKey(int nKey, BOOL bBackward) {
    NavigatorEntries& L = m_pSelected->m_bIsPane ? m_arrPanes : m_arrDocuments;
    NavigatorEntries& O = m_pSelected->m_bIsPane ? m_arrDocuments : m_arrPanes;
    const int n = (int)L.GetSize();
    const int i = IndexOfNavigatorEntry(L, m_pSelected);
    switch (nKey) {
    case VK_HOME: return L[0];
    case VK_END: return L[n - 1];
    case VK_LEFT:
    case VK_RIGHT: {
        BOOL bRight = nKey == VK_RIGHT;
        if (GetExStyle() & WS_EX_LAYOUTRTL) bRight = !bRight;
        return EntryBesideSelected(bRight);
    }
    default: break;
    }
    // Up, Down, F6 and the window keys.
    if (nKey != VK_UP && nKey != VK_DOWN && n == 1) return NULL;
    if (nKey == VK_UP || (nKey != VK_DOWN && bBackward)) {
        if (nKey == VK_UP && O.GetSize() > 0) return i > 0 ? L[i - 1] : O[O.GetSize() - 1];
        return i > 0 ? L[i - 1] : L[n - 1];
    }
    if (nKey == VK_DOWN && O.GetSize() > 0) return i < n - 1 ? L[i + 1] : O[0];
    return i < n - 1 ? L[i + 1] : L[0];
}

void CQelPWindowsNavigator::MoveSelection(CQelPWindowsNavigatorObject* pEntry) {
    const CRect rectOld = m_pSelected != NULL ? m_pSelected->m_rect : CRect(0, 0, 0, 0);
    SetSelected(pEntry);
    NavigatorEntries& list = pEntry->m_bIsPane ? m_arrPanes : m_arrDocuments;
    int& nFirstVisible = pEntry->m_bIsPane ? m_nFirstVisiblePane : m_nFirstVisibleDocument;
    BOOL bScrolled = FALSE;
    // Onto an arrow: the list moves by two rows, past the arrow.
    if (pEntry->m_nScrollMarker != 0) {
        nFirstVisible += 2 * pEntry->m_nScrollMarker;
        RecalcLayout();
        bScrolled = TRUE;
    }
    // Still out of sight: the list scrolls from its top until the entry shows
    // as itself.
    if (pEntry->m_rect.IsRectEmpty()) {
        for (nFirstVisible = 0; nFirstVisible < list.GetSize(); nFirstVisible++) {
            RecalcLayout();
            if (!pEntry->m_rect.IsRectEmpty() && pEntry->m_nScrollMarker == 0) break;
        }
        bScrolled = TRUE;
    }
    if (bScrolled) {
        RedrawAll();
        return;
    }
    InvalidateRect(rectOld, TRUE);
    InvalidateRect(pEntry->m_rect, TRUE);
    UpdateWindow();
}

void CQelPWindowsNavigator::RedrawAll() { RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

void CQelPWindowsNavigator::OnKeyDown(UINT nChar, UINT, UINT) {
    int nKey = (int)nChar;
    BOOL bBackward = FALSE;
    if (nKey == m_nNextKey) {
        nKey = kNextWindowKey;
        // One key both ways: its modifiers tell the direction.
        if (m_nNextKey == m_nPrevKey) bBackward = GetModifierFlags(FALSE) == m_nPrevModifiers;
    } else if (nKey == m_nPrevKey) {
        nKey = kPreviousWindowKey;
        bBackward = TRUE;
    }

    switch (nKey) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU: return;
    case VK_RETURN:
        if (m_pSelected != NULL) {
            ActivateAndClose(m_pSelected);
            return;
        }
        break;
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_F6:
    case kNextWindowKey:
    case kPreviousWindowKey:
        if (m_pSelected == NULL) {
            if (GetPaneCount() > 0) {
                SetSelected(m_arrPanes[0]);
                RedrawAll();
            }
            return;
        }
        if (CQelPWindowsNavigatorObject* pEntry = EntryForKey(nKey, bBackward)) MoveSelection(pEntry);
        return;
    default: break;
    }
    Close();
}

// ---- Mouse and modifier watch ------------------------------------------------------------------

BOOL CQelPWindowsNavigator::PreTranslateMessage(MSG* pMsg) {
    const UINT message = pMsg->message;
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_MOUSEMOVE) {
        CPoint pt(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
        ::MapWindowPoints(pMsg->hwnd, GetSafeHwnd(), &pt, 1);
        CQelPWindowsNavigatorObject* pEntry = HitTest(pt.x, pt.y);
        if (message == WM_LBUTTONDOWN) {
            CPoint ptScreen = pt;
            ClientToScreen(&ptScreen);
            CRect rectHost;
            if (m_pWndParent != NULL) m_pWndParent->GetWindowRect(&rectHost);
            if (!rectHost.PtInRect(ptScreen)) {
                Close();
                return TRUE;
            }
            if (pEntry != NULL && pEntry->m_nScrollMarker != 0) {
                int& nFirstVisible = pEntry->m_bIsPane ? m_nFirstVisiblePane : m_nFirstVisibleDocument;
                nFirstVisible += pEntry->m_nScrollMarker;
                RecalcLayout();
            } else if (pEntry != NULL) {
                SetSelected(pEntry);
            }
            RedrawAll();
        } else if (message == WM_LBUTTONUP) {
            if (pEntry != NULL && pEntry == m_pSelected) ActivateAndClose(pEntry);
        } else {
            ::SetCursor(pEntry != NULL ? g_QelGlobalData.GetHandCursor() : ::LoadCursorW(NULL, IDC_ARROW));
        }
        return TRUE;
    }
    if (message >= WM_LBUTTONDBLCLK && message <= WM_MOUSEHWHEEL) return TRUE;
    if (message >= WM_KEYDOWN && message <= WM_UNICHAR) return TRUE;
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
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
    COLORREF clrText = CQelPVisualManager::GetInstance()->GetPopupWindowTextColor(m_pWndParent);
    if (m_pWndParent != NULL) {
        const COLORREF clrCustom = m_pWndParent->GetTextColor(this, FALSE, FALSE);
        if (clrCustom != QelNoColor) clrText = clrCustom;
    }
    const COLORREF clrOldText = pDC->SetTextColor(clrText);
    for (const NavigatorEntries* pList : {&m_arrPanes, &m_arrDocuments})
        for (int i = 0; i < pList->GetSize(); i++) (*pList)[i]->Draw(pDC, (*pList)[i] == m_pSelected);
    pDC->SetTextColor(clrOldText);
    pDC->SetBkMode(nOldBkMode);
    pDC->SelectObject(pOldFont);
}
