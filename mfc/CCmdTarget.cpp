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

// ---- COM identity -----------------------------------------------------------

namespace {

const IID kIIDNull = {0x00000000, 0x0000, 0x0000, {0, 0, 0, 0, 0, 0, 0, 0}};

// The IDispatch of a command target: an automation object without members.
// No name is known, no member can be invoked and there is no type
// information.
class CmdTargetDispatch : public IDispatch, public CCmdTargetPart {
public:
    explicit CmdTargetDispatch(CCmdTarget* pOwner) : CCmdTargetPart(pOwner, IID_IDispatch) {}
    IUnknown* GetInterface() override { return static_cast<IDispatch*>(this); }

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override { return PartQueryInterface(riid, ppv); }
    STDMETHODIMP_(ULONG) AddRef() override { return PartAddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return PartRelease(); }

    STDMETHODIMP GetTypeInfoCount(UINT* pctinfo) override {
        if (pctinfo == NULL) return E_POINTER;
        *pctinfo = 0;
        return GetOwner() != NULL ? S_OK : RPC_E_DISCONNECTED;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) override {
        if (ppTInfo == NULL) return E_POINTER;
        *ppTInfo = NULL;
        return GetOwner() != NULL ? DISP_E_BADINDEX : RPC_E_DISCONNECTED;
    }
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID, DISPID* rgDispId) override {
        if (GetOwner() == NULL) return RPC_E_DISCONNECTED;
        if (!IsEqualIID(riid, kIIDNull)) return DISP_E_UNKNOWNINTERFACE;
        if (cNames > 0 && (rgszNames == NULL || rgDispId == NULL)) return E_POINTER;
        for (UINT i = 0; i < cNames; ++i) rgDispId[i] = DISPID_UNKNOWN;
        return cNames > 0 ? DISP_E_UNKNOWNNAME : S_OK;
    }
    STDMETHODIMP Invoke(DISPID, REFIID riid, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        if (GetOwner() == NULL) return RPC_E_DISCONNECTED;
        if (!IsEqualIID(riid, kIIDNull)) return DISP_E_UNKNOWNINTERFACE;
        return DISP_E_MEMBERNOTFOUND;
    }
};

}  // namespace

CCmdTargetPart::CCmdTargetPart(CCmdTarget* pOwner, const IID& iid)
    : m_pOwner(pOwner), m_iid(iid), m_nRef(0), m_pNext(pOwner->m_pParts) {
    pOwner->m_pParts = this;
}

HRESULT CCmdTargetPart::PartQueryInterface(REFIID riid, void** ppv) {
    if (m_pOwner != NULL) return m_pOwner->ExternalQueryInterface(riid, ppv);
    if (ppv == NULL) return E_POINTER;
    // Detached: the part is all that is left of its object.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, m_iid)) {
        *ppv = GetInterface();
        PartAddRef();
        return S_OK;
    }
    *ppv = NULL;
    return E_NOINTERFACE;
}

ULONG CCmdTargetPart::PartAddRef() {
    const LONG n = ++m_nRef;
    if (m_pOwner != NULL) m_pOwner->InternalAddRef();
    return (ULONG)n;
}

ULONG CCmdTargetPart::PartRelease() {
    if (m_nRef <= 0) return 0;
    const LONG n = --m_nRef;
    CCmdTarget* pOwner = m_pOwner;
    if (pOwner == NULL) {
        if (n == 0) delete this;
        return (ULONG)n;
    }
    // The last statement: the target's final release may delete the target
    // and, with it, this part.
    pOwner->InternalRelease();
    return (ULONG)n;
}

CCmdTarget::~CCmdTarget() {
    for (CCmdTargetPart* pPart = m_pParts; pPart != NULL;) {
        CCmdTargetPart* pNext = pPart->m_pNext;
        pPart->m_pNext = NULL;
        if (pPart->m_nRef > 0)
            pPart->m_pOwner = NULL;
        else
            delete pPart;
        pPart = pNext;
    }
    m_pParts = m_pDispatch = NULL;
}

const AFX_INTERFACEMAP* PASCAL CCmdTarget::GetThisInterfaceMap() {
    static const AFX_INTERFACEMAP_ENTRY entries[] = {{NULL, NULL}};
    static const AFX_INTERFACEMAP map = {NULL, &entries[0]};
    return &map;
}

const AFX_INTERFACEMAP* CCmdTarget::GetInterfaceMap() const { return GetThisInterfaceMap(); }

DWORD CCmdTarget::InternalAddRef() { return (DWORD)++m_dwRef; }

DWORD CCmdTarget::InternalRelease() {
    const LONG n = --m_dwRef;
    if (n == 0) OnFinalRelease();
    return (DWORD)n;
}

void CCmdTarget::OnFinalRelease() { delete this; }

CCmdTargetPart* CCmdTarget::FindPart(REFIID iid) {
    const bool bUnknown = IsEqualIID(iid, IID_IUnknown) != FALSE;
    for (const AFX_INTERFACEMAP* pMap = GetInterfaceMap(); pMap != NULL;
         pMap = pMap->pfnGetBaseMap != NULL ? pMap->pfnGetBaseMap() : NULL) {
        for (const AFX_INTERFACEMAP_ENTRY* pEntry = pMap->pEntries; pEntry->piid != NULL; ++pEntry)
            if (bUnknown || IsEqualIID(*pEntry->piid, iid)) return pEntry->pfnGetPart(this);
    }
    if (m_pDispatch != NULL && (bUnknown || IsEqualIID(iid, IID_IDispatch))) return m_pDispatch;
    return NULL;
}

HRESULT CCmdTarget::InternalQueryInterface(REFIID iid, LPVOID* ppvObj) {
    if (ppvObj == NULL) return E_POINTER;
    *ppvObj = NULL;
    CCmdTargetPart* pPart = FindPart(iid);
    if (pPart == NULL) return E_NOINTERFACE;
    pPart->PartAddRef();
    *ppvObj = pPart->GetInterface();
    return S_OK;
}

void CCmdTarget::ExternalDisconnect() {
    if (m_pParts == NULL) return;  // nothing was ever handed out
    CCmdTargetPart* pIdentity = FindPart(IID_IUnknown);
    if (pIdentity != NULL) ::CoDisconnectObject(pIdentity->GetInterface(), 0);
}

LPDISPATCH CCmdTarget::GetIDispatch(BOOL bAddRef) {
    if (m_pDispatch == NULL) return NULL;
    if (bAddRef) m_pDispatch->PartAddRef();
    return static_cast<IDispatch*>(m_pDispatch->GetInterface());
}

void CCmdTarget::EnableAutomation() {
    if (m_pDispatch == NULL) m_pDispatch = new CmdTargetDispatch(this);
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
