// The item bar of a popup menu (see the header).
#include "CQelPContextMenuManager.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPUserToolsManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_SERIAL(CQelPPopupMenuBar, CQelPToolBar, 1)

BEGIN_MESSAGE_MAP(CQelPPopupMenuBar, CQelPToolBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEACTIVATE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
END_MESSAGE_MAP()

namespace {
const UINT_PTR kDelayedSubMenuTimer = 2;
const int kSeparatorHeight = 8;
const int kMaxMenuText = 1024;
}  // namespace

CQelPPopupMenuBar::CQelPPopupMenuBar()
    : m_bTrackMode(FALSE),
      m_bListMode(FALSE),
      m_bDropDownListMode(FALSE),
      m_bExecutingCommand(FALSE),
      m_bReleaseMayExecute(TRUE),
      m_bAllCommandsShown(TRUE),
      m_iMinWidth(-1),
      m_iMaxWidth(-1),
      m_uiDefaultItem(0),
      m_pDelayedPopupMenuButton(NULL),
      m_iOffset(0),
      m_iVisibleRows(0),
      m_iRowHeight(0) {}

CQelPPopupMenuBar::~CQelPPopupMenuBar() {}

CQelPPopupMenu* CQelPPopupMenuBar::GetPopupMenu() const { return DYNAMIC_DOWNCAST(CQelPPopupMenu, GetParent()); }

CFont* CQelPPopupMenuBar::GetPaintFont() {
    CQelPPopupMenu* pMenu = GetPopupMenu();
    CFont* pFont = pMenu != NULL ? pMenu->GetItemFont() : NULL;
    return pFont != NULL ? pFont : &g_QelGlobalData.fontRegular;
}

int CQelPPopupMenuBar::OnCreate(LPCREATESTRUCT lpcs) {
    if (CQelPToolBar::OnCreate(lpcs) == -1) return -1;
    return 0;
}

void CQelPPopupMenuBar::OnDestroy() {
    KillTimer(kDelayedSubMenuTimer);
    m_pDelayedPopupMenuButton = NULL;
    // Sub-menus still open go with this menu.
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, GetButton(i));
        if (pItem != NULL && pItem->m_pPopupMenu != NULL && pItem->m_pPopupMenu->GetSafeHwnd() != NULL)
            pItem->m_pPopupMenu->PostMessage(WM_CLOSE);
    }
    CQelPToolBar::OnDestroy();
}

// ---- Import and export -----------------------------------------------------------

void CQelPPopupMenuBar::LoadFromMenu(HMENU hMenu, BOOL) {
    RemoveAllButtons();
    m_bAllCommandsShown = TRUE;
    if (hMenu == NULL || !::IsMenu(hMenu)) return;

    // The owner may update the menu before it is read.
    CQelPPopupMenu* pMenu = GetPopupMenu();
    CWnd* pNotify = pMenu != NULL ? pMenu->m_pMessageWnd : NULL;
    if (pNotify == NULL) pNotify = AfxGetMainWnd();
    if (pNotify != NULL && pNotify->GetSafeHwnd() != NULL) {
        int iParent = 0;
        if (pMenu != NULL && pMenu->m_pParentBtn != NULL) {
            if (CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, pMenu->m_pParentBtn->GetParentWnd()))
                iParent = pBar->ButtonToIndex(pMenu->m_pParentBtn);
        }
        pNotify->SendMessage(WM_INITMENUPOPUP, (WPARAM)hMenu, MAKELPARAM(iParent < 0 ? 0 : iParent, FALSE));
    }

    int n = ::GetMenuItemCount(hMenu);
    BOOL bLastWasSeparator = FALSE;
    for (int i = 0; i < n; i++) {
        TCHAR szText[kMaxMenuText + 1] = {};
        ::GetMenuString(hMenu, i, szText, kMaxMenuText, MF_BYPOSITION);
        MENUITEMINFO mii = {sizeof(mii)};
        mii.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_TYPE | MIIM_DATA;
        if (!::GetMenuItemInfo(hMenu, i, TRUE, &mii)) continue;
        UINT uiState = ::GetMenuState(hMenu, i, MF_BYPOSITION);

        if (mii.fType & MFT_SEPARATOR) {
            if (GetCount() > 0 && !bLastWasSeparator && i != n - 1) {
                InsertSeparator();
                bLastWasSeparator = TRUE;
            }
            continue;
        }
        UINT uiID = mii.hSubMenu != NULL ? (UINT)-1 : mii.wID;
        CQelPToolbarMenuButton* pItem = new CQelPToolbarMenuButton(uiID, mii.hSubMenu, -1, szText);
        pItem->m_bText = TRUE;
        pItem->m_bImage = FALSE;
        pItem->m_dwdItemData = mii.dwItemData;
        BOOL bUserTool = g_pUserToolsManager != NULL && g_pUserToolsManager->IsUserToolCommand(uiID);
        if ((uiState & (MF_GRAYED | MF_DISABLED)) && !bUserTool) pItem->m_nStyle |= TBBS_DISABLED;
        if (uiState & MF_CHECKED) {
            pItem->m_nStyle |= TBBS_CHECKED;
            pItem->m_bIsRadio = (mii.fType & MFT_RADIOCHECK) != 0;
        }
        if (mii.fType & MFT_MENUBREAK) pItem->m_nStyle |= TBBS_BREAK;
        if (mii.fState & MFS_DEFAULT) pItem->m_bDefault = TRUE;
        if (InsertButton(pItem) >= 0) bLastWasSeparator = FALSE;
    }
    // A separator that ended up last (its followers were refused) goes too.
    if (GetCount() > 0 && GetButton(GetCount() - 1)->IsSeparator()) RemoveButton(GetCount() - 1);
}

HMENU CQelPPopupMenuBar::BuildMenu() {
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarButton* pButton = GetButton(i);
        if (pButton->IsSeparator()) {
            ::AppendMenu(hMenu, MF_SEPARATOR, 0, NULL);
            continue;
        }
        UINT uiFlags = MF_STRING;
        if (pButton->m_nStyle & TBBS_DISABLED) uiFlags |= MF_GRAYED;
        if (pButton->m_nStyle & TBBS_CHECKED) uiFlags |= MF_CHECKED;
        if (pButton->m_nStyle & TBBS_BREAK) uiFlags |= MF_MENUBREAK;
        CQelPToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pButton);
        if (pItem != NULL && pItem->HasSubMenu()) {
            // The copy is a new menu made from the sub-menu handle's items.
            CQelPPopupMenuBar sub;
            sub.LoadFromMenu(pItem->m_hMenu, TRUE);
            ::AppendMenu(hMenu, uiFlags | MF_POPUP, (UINT_PTR)sub.BuildMenu(), pButton->m_strText);
        } else {
            ::AppendMenu(hMenu, uiFlags, pButton->m_nID, pButton->m_strText);
        }
    }
    return hMenu;
}

// ---- Measuring and placing ---------------------------------------------------------

int CQelPPopupMenuBar::GetRowHeight() {
    if (m_iRowHeight > 0) return m_iRowHeight;
    HDC hDC = ::GetDC(NULL);
    CDC* pDC = CDC::FromHandle(hDC);
    CFont* pOld = pDC->SelectObject(GetPaintFont());
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    pDC->SelectObject(pOld);
    ::ReleaseDC(NULL, hDC);
    m_iRowHeight = std::max<int>(tm.tmHeight + 6, CQelPMenuImages::Size().cy + 6);
    return m_iRowHeight;
}

CSize CQelPPopupMenuBar::CalcCurrentSize() {
    m_arColumns.RemoveAll();
    if (GetCount() == 0) {
        CSize size = GetEmptyMenuSize();
        if (m_iMinWidth > 0) size.cx = std::max<int>(size.cx, m_iMinWidth);
        if (m_iMaxWidth > 0) size.cx = std::min<int>(size.cx, m_iMaxWidth);
        return size;
    }
    HDC hDC = ::GetDC(NULL);
    CDC* pDC = CDC::FromHandle(hDC);
    CFont* pOld = pDC->SelectObject(GetPaintFont());
    CSize sizeDefault(0, GetRowHeight());
    int cxColumn = 0, cyColumn = 0, cx = 0, cy = 0;
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarButton* pButton = GetButton(i);
        if ((pButton->m_nStyle & TBBS_BREAK) && cyColumn > 0) {
            cx += cxColumn;
            m_arColumns.Add((UINT)cx);
            cx += 1;
            cy = std::max(cy, cyColumn);
            cxColumn = cyColumn = 0;
        }
        CSize size =
            pButton->IsSeparator() ? CSize(0, kSeparatorHeight) : pButton->OnCalculateSize(pDC, sizeDefault, TRUE);
        cxColumn = std::max<int>(cxColumn, size.cx);
        cyColumn += size.cy;
    }
    pDC->SelectObject(pOld);
    ::ReleaseDC(NULL, hDC);
    cx += cxColumn;
    cy = std::max(cy, cyColumn);
    if (m_iMinWidth > 0) cx = std::max(cx, m_iMinWidth);
    if (m_iMaxWidth > 0) cx = std::min(cx, m_iMaxWidth);
    m_arColumns.Add((UINT)cx);
    return CSize(cx, cy);
}

void CQelPPopupMenuBar::AdjustLocations() {
    if (GetSafeHwnd() == NULL) return;
    CRect rectClient;
    GetClientRect(&rectClient);
    HDC hDC = ::GetDC(m_hWnd);
    CDC* pDC = CDC::FromHandle(hDC);
    CFont* pOld = pDC->SelectObject(GetPaintFont());
    CSize sizeDefault(rectClient.Width(), GetRowHeight());
    // A scrolled list starts its first visible row at the top.
    const int yFirst = rectClient.top - (m_iOffset > 0 ? m_iOffset * GetRowHeight() : 0);
    int x = rectClient.left, y = yFirst, iColumn = 0;
    int right = m_arColumns.GetSize() > 1 ? (int)m_arColumns[0] : rectClient.Width();
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarButton* pButton = GetButton(i);
        if ((pButton->m_nStyle & TBBS_BREAK) && y != yFirst) {
            x = right + 1;
            y = yFirst;
            iColumn++;
            right = iColumn < m_arColumns.GetSize() - 1 ? (int)m_arColumns[iColumn] : rectClient.Width();
        }
        int h = pButton->IsSeparator() ? kSeparatorHeight : pButton->OnCalculateSize(pDC, sizeDefault, TRUE).cy;
        pButton->SetRect(CRect(x, y, rectClient.left + right, y + h));
        y += h;
    }
    pDC->SelectObject(pOld);
    ::ReleaseDC(m_hWnd, hDC);
    // An item that lies under the cursor as the menu opens is not run by the
    // release of the button that opened the menu.
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    if (HitTest(pt) >= 0) m_bReleaseMayExecute = FALSE;
}

void CQelPPopupMenuBar::AdjustLayout() {
    AdjustLocations();
    if (GetSafeHwnd() != NULL) {
        Invalidate();
        UpdateWindow();
    }
}

void CQelPPopupMenuBar::OnChangeVisualManager() {
    if (GetSafeHwnd() != NULL) Invalidate();
}

void CQelPPopupMenuBar::OnFillBackground(CDC* pDC) {
    CRect rectClient;
    GetClientRect(&rectClient);
    const COLORREF clrBack = CQelPVisualManager::GetInstance()->GetMenuBackgroundColor();
    pDC->FillSolidRect(rectClient, clrBack != QelNoColor ? clrBack : g_QelGlobalData.clrBtnFace);
}

// ---- Hot item, mouse and keys ---------------------------------------------------------

void CQelPPopupMenuBar::OnChangeHot(int iHot) {
    if (iHot == m_iHighlighted) return;
    // The hot item is the highlighted one.
    const int iOld = m_iHighlighted;
    m_iHighlighted = m_iHot = iHot;
    InvalidateButton(iOld);
    InvalidateButton(iHot);
    CQelPToolbarButton* pHot = GetButton(iHot);
    if (!m_bListMode && !m_bTrackMode) ShowCommandPrompt(pHot != NULL ? pHot->m_nID : (UINT)-1);
    if (m_bListMode) EnsureVisible(iHot);
    if (CQelPPopupMenu* pMenu = GetPopupMenu(); pMenu != NULL && m_bListMode) pMenu->OnChangeHighlight(iHot);
}

void CQelPPopupMenuBar::EnsureVisible(int iIndex) {
    CQelPPopupMenu* pMenu = GetPopupMenu();
    if (iIndex < 0 || m_iVisibleRows <= 0 || pMenu == NULL || pMenu->GetListScrollBar() == NULL) return;
    int nOffset = m_iOffset;
    if (iIndex < nOffset)
        nOffset = iIndex;
    else if (iIndex >= nOffset + m_iVisibleRows)
        nOffset = iIndex - m_iVisibleRows + 1;
    if (nOffset != m_iOffset)
        pMenu->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nOffset),
                           (LPARAM)pMenu->GetListScrollBar()->GetSafeHwnd());
}

void CQelPPopupMenuBar::OnMouseMove(UINT, CPoint point) {
    int iHot = HitTest(point);
    if (iHot >= 0) OnChangeHot(iHot);
}

void CQelPPopupMenuBar::OnLButtonDown(UINT, CPoint point) {
    m_bReleaseMayExecute = TRUE;
    int iHit = HitTest(point);
    if (iHit >= 0) OnChangeHot(iHit);
}

void CQelPPopupMenuBar::OnLButtonUp(UINT, CPoint point) {
    int iHit = HitTest(point);
    if (iHit < 0 || !m_bReleaseMayExecute) {
        m_bReleaseMayExecute = TRUE;
        return;
    }
    OnChangeHot(iHit);
    OnSendCommand(GetButton(iHit));
}

void CQelPPopupMenuBar::MoveHot(int nStep, BOOL bFromEnd) {
    int n = GetCount();
    if (n == 0) return;
    int i = bFromEnd ? (nStep > 0 ? -1 : n) : m_iHighlighted;
    if (i < 0 && nStep < 0 && !bFromEnd) i = n;
    for (int k = 0; k < n; k++) {
        i = (i + nStep + n) % n;
        if (!GetButton(i)->IsSeparator()) {
            OnChangeHot(i);
            return;
        }
    }
}

BOOL CQelPPopupMenuBar::OpenHotSubMenu(BOOL bSelectFirst) {
    CQelPToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, GetButton(m_iHighlighted));
    if (pItem == NULL || !pItem->HasSubMenu() || pItem->IsDisabled()) return FALSE;
    // Another open sub-menu of this bar closes first.
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarMenuButton* pOther = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, GetButton(i));
        if (pOther != NULL && pOther != pItem) pOther->OnCancelMode();
    }
    if (!pItem->OpenPopupMenu(this)) return FALSE;
    if (bSelectFirst && pItem->m_pPopupMenu != NULL) pItem->m_pPopupMenu->GetMenuBar()->MoveHot(1, TRUE);
    return TRUE;
}

BOOL CQelPPopupMenuBar::OnBarKey(UINT nKey) {
    BOOL bShift = ::GetKeyState(VK_SHIFT) < 0;
    switch (nKey) {
    case VK_TAB: MoveHot(bShift ? -1 : 1); return TRUE;
    case VK_DOWN: MoveHot(1); return TRUE;
    case VK_UP: MoveHot(-1); return TRUE;
    case VK_HOME: MoveHot(1, TRUE); return TRUE;
    case VK_END: MoveHot(-1, TRUE); return TRUE;
    case VK_PRIOR:
    case VK_NEXT: {
        if (!m_bDropDownListMode) return FALSE;
        // A page is the rows the list shows.
        const int nPage = std::max(1, m_iVisibleRows);
        int iNew = m_iHighlighted < 0 ? 0 : m_iHighlighted + (nKey == VK_NEXT ? nPage : -nPage);
        iNew = std::max(0, std::min(iNew, GetCount() - 1));
        OnChangeHot(iNew);
        return TRUE;
    }
    case VK_RETURN: {
        CQelPToolbarButton* pItem = GetButton(m_iHighlighted);
        if (pItem == NULL) return TRUE;
        if (OpenHotSubMenu(TRUE)) return TRUE;
        if (pItem->IsDisabled())
            ExecuteMenuCommand(0, pItem);
        else
            OnSendCommand(pItem);
        return TRUE;
    }
    default: break;
    }
    // A mnemonic runs its item (or opens its sub-menu).
    TCHAR ch = (TCHAR)(UINT_PTR)::CharUpper((LPTSTR)(UINT_PTR)(TCHAR)::MapVirtualKey(nKey, MAPVK_VK_TO_CHAR));
    if (ch == 0) return FALSE;
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarButton* pItem = GetButton(i);
        int amp = pItem->m_strText.Find(_T('&'));
        if (pItem->IsSeparator() || amp < 0 || amp + 1 >= pItem->m_strText.GetLength()) continue;
        TCHAR mnemonic = (TCHAR)(UINT_PTR)::CharUpper((LPTSTR)(UINT_PTR)pItem->m_strText[amp + 1]);
        if (mnemonic != ch) continue;
        OnChangeHot(i);
        if (!OpenHotSubMenu(TRUE) && !pItem->IsDisabled()) OnSendCommand(pItem);
        return TRUE;
    }
    return FALSE;
}

void CQelPPopupMenuBar::CancelDelayedSubMenu() {
    if (m_pDelayedPopupMenuButton == NULL) return;
    KillTimer(kDelayedSubMenuTimer);
    CQelPToolbarMenuButton* pButton = m_pDelayedPopupMenuButton;
    m_pDelayedPopupMenuButton = NULL;
    pButton->OnCancelMode();
}

void CQelPPopupMenuBar::SetLocked(BOOL bLocked) {
    for (CQelPPopupMenu* pMenu = GetPopupMenu(); pMenu != NULL; pMenu = pMenu->GetParentPopupMenu())
        pMenu->GetMenuBar()->m_bLocked = bLocked;
    m_bLocked = bLocked;
}

CQelPToolBar* CQelPPopupMenuBar::FindMenuBarAtPoint(CPoint ptScreen) {
    for (CQelPPopupMenu* pMenu = GetPopupMenu(); pMenu != NULL; pMenu = pMenu->GetParentPopupMenu()) {
        CRect rect;
        pMenu->GetWindowRect(&rect);
        if (rect.PtInRect(ptScreen)) return pMenu->GetMenuBar();
        // The toolbar that opened the chain.
        CQelPToolBar* pOwnerBar = pMenu->GetOwnerToolBar();
        if (pOwnerBar != NULL && pMenu->GetParentPopupMenu() == NULL && pOwnerBar->GetSafeHwnd() != NULL) {
            pOwnerBar->GetWindowRect(&rect);
            if (rect.PtInRect(ptScreen)) return pOwnerBar;
        }
    }
    return NULL;
}

// ---- Commands -------------------------------------------------------------------------

CWnd* CQelPPopupMenuBar::GetCommandTarget() const {
    if (m_bTrackMode) return NULL;
    CQelPPopupMenu* pMenu = GetPopupMenu();
    if (pMenu != NULL && pMenu->m_pMessageWnd != NULL) return pMenu;
    // The owner window, never the popup's frame.
    return m_pOwnerWnd != NULL ? m_pOwnerWnd : GetParent();
}

void CQelPPopupMenuBar::SetExecutingCommand(BOOL bSet) {
    m_bExecutingCommand = bSet;
    for (CQelPPopupMenu* pMenu = GetPopupMenu(); pMenu != NULL; pMenu = pMenu->GetParentPopupMenu())
        pMenu->GetMenuBar()->m_bExecutingCommand = bSet;
}

BOOL CQelPPopupMenuBar::OnSendCommand(CQelPToolbarButton* pButton) {
    if (pButton == NULL || pButton->IsSeparator()) return FALSE;
    if (pButton->m_nID == (UINT)-2) return TRUE;  // a label
    if (pButton->IsDisabled()) return FALSE;
    CQelPToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pButton);
    if (pItem != NULL && pItem->HasSubMenu()) {
        // A click on an item with a sub-menu opens it.
        OnChangeHot(ButtonToIndex(pItem));
        OpenHotSubMenu(FALSE);
        return FALSE;
    }
    if (pButton->m_nID == (UINT)-1) return FALSE;
    if (pItem != NULL && pItem->IsDroppedDown()) return FALSE;
    ExecuteMenuCommand(pButton->m_nID, pButton);
    return TRUE;
}

int QelLastMenuCommandIndex = -1;

void CQelPPopupMenuBar::ExecuteMenuCommand(UINT uiID, CQelPToolbarButton* pItem) {
    CQelPPopupMenu* pMenu = GetPopupMenu();
    CWnd* pMessageWnd = pMenu != NULL && pMenu->m_pMessageWnd != NULL ? pMenu->m_pMessageWnd : GetCommandTarget();
    if (pMessageWnd != NULL && pMessageWnd->GetSafeHwnd() != NULL)
        pMessageWnd->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);

    if (uiID != 0) {
        SetExecutingCommand(TRUE);
        if (m_bListMode && pMenu != NULL) {
            pMenu->OnChooseItem(uiID);
        } else if (m_bTrackMode) {
            if (g_pContextMenuManager != NULL) g_pContextMenuManager->SetTrackResult(uiID);
        } else {
            CQelPToolBar::CountCommandUse(uiID);
            if (pMenu == NULL || !pMenu->PostCommandToMessageWindow(uiID)) {
                if (g_pUserToolsManager == NULL || !g_pUserToolsManager->InvokeTool(uiID)) {
                    CWnd* pTarget = m_pOwnerWnd != NULL ? m_pOwnerWnd : GetParent();
                    if (pTarget != NULL && pTarget->GetSafeHwnd() != NULL)
                        pTarget->PostMessage(uiID >= 0xF000 && uiID < 0xF1F0 ? WM_SYSCOMMAND : WM_COMMAND, uiID);
                }
            }
        }
    }
    QelLastMenuCommandIndex = pItem != NULL ? ButtonToIndex(pItem) : -1;
    SetExecutingCommand(FALSE);
    // Destroying the menu closes its parents through the cascade; nothing of
    // this bar is touched afterwards.
    if (pMenu != NULL && pMenu->GetSafeHwnd() != NULL) pMenu->DestroyWindow();
}
