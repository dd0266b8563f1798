// CCmdTarget.cpp: message-map search and command routing, the wait cursor,
// and CCmdUI, the update-handler object.
#include "afxwinstate.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* PASCAL CCmdTarget::FindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg, UINT nCode,
                                                            UINT nID) {
    for (; lpEntry->pfn != nullptr; ++lpEntry) {
        UINT entryMsg = lpEntry->nMessage;
        if (entryMsg == AFX_REGISTERED_MESSAGE_ENTRY && lpEntry->pnRegisteredMessage != nullptr) {
            // Read at dispatch time: the variable may be filled after the map was built.
            UINT registered = *lpEntry->pnRegisteredMessage;
            if (registered == 0 || registered != nMsg) continue;
            return lpEntry;
        }
        if (entryMsg == nMsg && lpEntry->nCode == nCode && nID >= lpEntry->nID && nID <= lpEntry->nLastID)
            return lpEntry;
    }
    return nullptr;
}

BOOL CCmdTarget::DispatchToMap(UINT nMsg, UINT nCode, UINT nID, AFX_MSGCALL& call, AFX_CMDHANDLERINFO* pHandlerInfo) {
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != nullptr;
         pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
        const AFX_MSGMAP_ENTRY* lpEntry = pMap->lpEntries;
        while ((lpEntry = FindMessageEntry(lpEntry, nMsg, nCode, nID)) != nullptr) {
            if (pHandlerInfo != nullptr) {
                pHandlerInfo->pTarget = this;
                pHandlerInfo->pEntry = lpEntry;
                return TRUE;
            }
            if (lpEntry->pfn(this, call)) return TRUE;
            // A handler that declined (the _EX forms): look further.
            ++lpEntry;
        }
    }
    return FALSE;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    UINT nMsg;
    UINT code;
    if ((UINT)nCode == CN_UPDATE_COMMAND_UI || (UINT)nCode == CN_EVENT || (UINT)nCode == CN_OLEEVENT ||
        (UINT)nCode == CN_OLECOMMAND) {
        nMsg = WM_COMMAND;
        code = (UINT)nCode;
    } else {
        nMsg = HIWORD((UINT)nCode);
        code = LOWORD((UINT)nCode);
        if (nMsg == 0) nMsg = WM_COMMAND;
    }
    AFX_MSGCALL call = {nMsg, 0, 0, nID, code, pExtra, 0};
    return DispatchToMap(nMsg, code, nID, call, pHandlerInfo);
}

// The application keeps the count of waits and the cursor to restore; without
// one the cursor is simply set.
static void WaitThroughApp(int nCode, LPCWSTR pszFallback) {
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL)
        pApp->DoWaitCursor(nCode);
    else
        ::SetCursor(::LoadCursorW(NULL, pszFallback));
}

void CCmdTarget::BeginWaitCursor() { WaitThroughApp(1, IDC_WAIT); }
void CCmdTarget::EndWaitCursor() { WaitThroughApp(-1, IDC_ARROW); }
void CCmdTarget::RestoreWaitCursor() { WaitThroughApp(0, IDC_WAIT); }

// ---- CCmdUI ----------------------------------------------------------------

CCmdUI::CCmdUI() noexcept
    : m_nID(0),
      m_nIndex(0),
      m_pMenu(NULL),
      m_pSubMenu(NULL),
      m_pParentMenu(NULL),
      m_pOther(NULL),
      m_bEnableChanged(FALSE),
      m_bContinueRouting(FALSE),
      m_nIndexMax(0) {}

void CCmdUI::Enable(BOOL bOn) {
    if (m_pMenu != NULL) {
        if (m_pSubMenu != NULL) return;  // pop-ups are not enabled by command
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther != NULL && m_pOther->m_hWnd != NULL) {
        // A control losing its enabled state must not keep the focus.
        if (!bOn && ::GetFocus() == m_pOther->m_hWnd) {
            HWND hParent = ::GetParent(m_pOther->m_hWnd);
            if (hParent != NULL) ::SendMessageW(hParent, WM_NEXTDLGCTL, 0, FALSE);
        }
        m_pOther->EnableWindow(bOn);
    }
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) {
    if (m_pMenu != NULL) {
        if (m_pSubMenu != NULL) return;
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther != NULL && m_pOther->m_hWnd != NULL) {
        if (m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON) m_pOther->SendMessage(BM_SETCHECK, nCheck);
    }
}

void CCmdUI::SetRadio(BOOL bOn) {
    if (m_pMenu != NULL) {
        if (m_pSubMenu != NULL) return;
        MENUITEMINFOW mii = {};
        mii.cbSize = sizeof(mii);
        mii.fMask = MIIM_FTYPE | MIIM_STATE;
        if (::GetMenuItemInfoW(m_pMenu->m_hMenu, m_nIndex, TRUE, &mii)) {
            mii.fType |= MFT_RADIOCHECK;
            mii.fState = (mii.fState & ~MFS_CHECKED) | (bOn ? MFS_CHECKED : 0);
            ::SetMenuItemInfoW(m_pMenu->m_hMenu, m_nIndex, TRUE, &mii);
        }
        return;
    }
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCTSTR lpszText) {
    if (lpszText == NULL) lpszText = L"";
    if (m_pMenu != NULL) {
        if (m_pSubMenu != NULL) return;
        UINT nState = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        nState &= ~(MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR | MF_POPUP | MF_HILITE | MF_DEFAULT);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | nState, m_nID, lpszText);
    } else if (m_pOther != NULL && m_pOther->m_hWnd != NULL) {
        CString current;
        m_pOther->GetWindowText(current);
        if (current != lpszText) m_pOther->SetWindowText(lpszText);  // no flicker when unchanged
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF) return TRUE;  // separators and ids nobody routes
    m_bEnableChanged = FALSE;
    BOOL bResult = pTarget->OnCmdMsg(m_nID, (int)CN_UPDATE_COMMAND_UI, this, NULL);
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info = {NULL, NULL};
        if (!pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info)) Enable(FALSE);
    }
    return bResult;
}
