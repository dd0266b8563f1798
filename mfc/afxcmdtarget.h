// afxcmdtarget.h: CCmdTarget, the base of every object that takes commands
// and messages through a message map, and CCmdUI, the object an update
// handler (ON_UPDATE_COMMAND_UI) enables, checks or renames a command's user
// interface item through. Included by <afxwin.h>.
//
// Routing: OnCmdMsg looks for a command, control-notification or WM_NOTIFY
// entry in the object's message map and then in the maps of its base
// classes; windows and applications override it to pass unhandled commands
// on to other targets.
#pragma once

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() noexcept {}
    ~CCmdTarget() override {}

    // Routes a command (nCode CN_COMMAND or a control notification code),
    // an update request (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI), or a
    // notification packed as MAKELONG(code, WM_NOTIFY) with pExtra an
    // AFX_NOTIFY. With pHandlerInfo only asks whether a handler exists.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Hourglass cursor around long operations.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // No automation in this library.
    LPDISPATCH GetIDispatch(BOOL /*bAddRef*/) { return NULL; }
    void EnableAutomation() {}

    // The first entry of the map chain starting at pMap that matches a
    // window message (nID 0) or a routed command.
    static const AFX_MSGMAP_ENTRY* PASCAL FindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg, UINT nCode,
                                                           UINT nID);

protected:
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // Calls the handlers of the map chain matching (nMsg, nCode, nID) from
    // the most derived class on, until one takes the call.
    BOOL DispatchToMap(UINT nMsg, UINT nCode, UINT nID, AFX_MSGCALL& call, AFX_CMDHANDLERINFO* pHandlerInfo = NULL);

    friend class CWnd;
};

// The user-interface item of one command during an update pass: a menu item
// (m_pMenu, m_nIndex), a control or bar button (m_pOther), or nothing.
class CCmdUI {
public:
    CCmdUI() noexcept;
    virtual ~CCmdUI() {}

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);  // 0 unchecked, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);

    // The handler leaves the item to the next target in the route.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget's update handlers about m_nID; without a handler (and
    // without any command handler when bDisableIfNoHndler) the item is
    // disabled. Answers whether an update handler ran.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID;               // command id
    UINT m_nIndex;            // menu item position
    CMenu* m_pMenu;           // menu of the item, or NULL
    CMenu* m_pSubMenu;        // its pop-up, or NULL
    CMenu* m_pParentMenu;     // the menu that holds m_pMenu, or NULL
    CWnd* m_pOther;           // control or bar of the item, or NULL
    BOOL m_bEnableChanged;    // a handler called Enable
    BOOL m_bContinueRouting;  // a handler called ContinueRouting
    UINT m_nIndexMax;         // item count of m_pMenu
};

// Answers whether a command would be enabled; used before routing a menu
// command or an accelerator.
class CTestCmdUI : public CCmdUI {
public:
    CTestCmdUI() noexcept : m_bEnabled(TRUE) {}
    void Enable(BOOL bOn) override {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
    BOOL m_bEnabled;
};
