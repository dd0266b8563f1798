// afxcmdtarget.h: CCmdTarget, the base of every object that takes commands
// and messages through a message map, and CCmdUI, the object an update
// handler (ON_UPDATE_COMMAND_UI) enables, checks or renames a command's user
// interface item through. Included by <afxwin.h>.
//
// Routing: OnCmdMsg looks for a command, control-notification or WM_NOTIFY
// entry in the object's message map and then in the maps of its base
// classes; windows and applications override it to pass unhandled commands
// on to other targets.
//
// COM identity: a command target can expose COM interfaces. Its interface map
// names the interfaces (most derived class first); each is a part of the
// target (CCmdTargetPart), and EnableAutomation adds the target's own
// IDispatch. QueryInterface, AddRef and Release of every part go to the
// target's external reference counting, which starts at 1: the reference of
// the code that made the target.
#pragma once

class CCmdTarget;
class CCmdTargetPart;

// One interface of a command target's interface map: its id and the
// function that gives the target's part for it.
struct AFX_INTERFACEMAP_ENTRY {
    const IID* piid;  // NULL ends the map
    CCmdTargetPart* (*pfnGetPart)(CCmdTarget* pTarget);
};

struct AFX_INTERFACEMAP {
    const AFX_INTERFACEMAP*(PASCAL* pfnGetBaseMap)();  // the base class's map, or NULL
    const AFX_INTERFACEMAP_ENTRY* pEntries;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() noexcept : m_dwRef(1), m_pParts(NULL), m_pDispatch(NULL) {}
    // Parts that clients still hold are left detached (see CCmdTargetPart);
    // the others are deleted.
    ~CCmdTarget() override;

    // Routes a command (nCode CN_COMMAND or a control notification code),
    // an update request (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI), or a
    // notification packed as MAKELONG(code, WM_NOTIFY) with pExtra an
    // AFX_NOTIFY. With pHandlerInfo only asks whether a handler exists.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Hourglass cursor around long operations.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // ---- COM identity ----------------------------------------------------
    // The reference count. When it reaches 0, OnFinalRelease runs.
    DWORD InternalAddRef();
    DWORD InternalRelease();
    DWORD ExternalAddRef() { return InternalAddRef(); }
    DWORD ExternalRelease() { return InternalRelease(); }
    // The interface of the map (or the own IDispatch) with that id, add-
    // referenced; IID_IUnknown gives the first interface of the most derived
    // map. E_NOINTERFACE when the target has none.
    HRESULT InternalQueryInterface(REFIID iid, LPVOID* ppvObj);
    HRESULT ExternalQueryInterface(REFIID iid, LPVOID* ppvObj) { return InternalQueryInterface(iid, ppvObj); }
    // Disconnects the target's remote clients (CoDisconnectObject); derived
    // classes that expose interfaces call it when they are destroyed.
    void ExternalDisconnect();
    // The target's own IDispatch: an object without members (every name is
    // unknown, no type information). NULL until EnableAutomation.
    LPDISPATCH GetIDispatch(BOOL bAddRef);
    void EnableAutomation();
    BOOL IsAutomationEnabled() const { return m_pDispatch != NULL; }

    // The first entry of the map chain starting at pMap that matches a
    // window message (nID 0) or a routed command.
    static const AFX_MSGMAP_ENTRY* PASCAL FindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg, UINT nCode,
                                                           UINT nID);

protected:
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
    // The interface map; the command target's own is empty.
    static const AFX_INTERFACEMAP* PASCAL GetThisInterfaceMap();
    virtual const AFX_INTERFACEMAP* GetInterfaceMap() const;
    // Called when the reference count reaches 0 (the code that made the
    // target released its reference too): deletes the target.
    virtual void OnFinalRelease();

    LONG m_dwRef;  // the external reference count

    // Calls the handlers of the map chain matching (nMsg, nCode, nID) from
    // the most derived class on, until one takes the call.
    BOOL DispatchToMap(UINT nMsg, UINT nCode, UINT nID, AFX_MSGCALL& call, AFX_CMDHANDLERINFO* pHandlerInfo = NULL);

    friend class CWnd;

private:
    // The part for an interface id, NULL when the target has none.
    CCmdTargetPart* FindPart(REFIID iid);

    CCmdTargetPart* m_pParts;     // every part made so far (linked through the parts)
    CCmdTargetPart* m_pDispatch;  // the own IDispatch, NULL until EnableAutomation
    friend class CCmdTargetPart;
};

// One COM interface of a command target, an object apart from the target.
// While the target lives, the part's QueryInterface is the target's and its
// AddRef and Release count on the target's reference count; the part also
// counts the references handed out through it. A target destroyed while
// clients still hold some of its parts leaves those behind, detached: they
// answer RPC_E_DISCONNECTED to every call of their interface and free
// themselves at their last Release, so that no client is left holding a
// pointer into a freed object.
class CCmdTargetPart {
public:
    // Joins the part to the target, which deletes it (or leaves it detached).
    CCmdTargetPart(CCmdTarget* pOwner, const IID& iid);
    virtual ~CCmdTargetPart() {}
    CCmdTargetPart(const CCmdTargetPart&) = delete;
    CCmdTargetPart& operator=(const CCmdTargetPart&) = delete;

    // The target, NULL once the part is detached.
    CCmdTarget* GetOwner() const { return m_pOwner; }
    // The part as the IUnknown of its interface.
    virtual IUnknown* GetInterface() = 0;

protected:
    // The part's IUnknown methods. A Release beyond the references handed
    // out through the part is ignored (it never reaches the target).
    HRESULT PartQueryInterface(REFIID riid, void** ppv);
    ULONG PartAddRef();
    ULONG PartRelease();

private:
    CCmdTarget* m_pOwner;     // NULL once detached
    IID m_iid;                // the interface the part is
    LONG m_nRef;              // references handed out through the part
    CCmdTargetPart* m_pNext;  // the target's next part
    friend class CCmdTarget;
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
