// CQelPTooltipManager: gives every tooltip kind of the library its control
// class and appearance. Components do not create tooltip controls themselves:
// they ask for one of a kind (CreateToolTip), and when the parameters of a
// kind change the manager tells every window that owns a tooltip with the
// registered message QelM_UPDATETOOLTIPS (wParam: the mask of changed kinds),
// on which the owner re-creates its tooltip.
//
// A kind is one bit of a 16-bit mask, 0x0001 to 0x2000 (14 kinds); 0xFFFF
// stands for all of them in notifications. One manager exists per process,
// reached through g_pTooltipManager; without one the static operations still
// make plain tooltip controls.
#pragma once

#include <afxcmn.h>
#include <afxtempl.h>
#include <afxwin.h>

#include "QelToolTipParams.h"

// Tooltip kinds, by the components that ask for them.
enum QelTooltipKind {
    QelTooltipDialog = 0x0001,        // dialog control tips, edit controls
    QelTooltipToolbar = 0x0002,       // toolbars
    QelTooltipTab = 0x0004,           // tab windows, outlook windows
    QelTooltipMiniFrame = 0x0008,     // mini frames of floating bars
    QelTooltipDockingPane = 0x0010,   // docking panes
    QelTooltipReserved20 = 0x0020,    // not requested in this system
    QelTooltipButton = 0x0040,        // buttons, visual container controls
    QelTooltipToolBox = 0x0080,       // tool-box pages
    QelTooltipPlanner = 0x0100,       // planner
    QelTooltipRibbon = 0x0200,        // ribbon panel menus
    QelTooltipCaptionBar = 0x0400,    // caption bars
    QelTooltipReserved800 = 0x0800,   // not requested in this system
    QelTooltipReserved1000 = 0x1000,  // not requested in this system
    QelTooltipGrid = 0x2000,          // grid, list boxes
    QelTooltipAll = 0xFFFF,           // every kind, in notifications
};

class CQelPTooltipManager : public CObject {
public:
    enum { KindCount = 14 };

    CQelPTooltipManager();
    virtual ~CQelPTooltipManager();

    // (Re)creates the owner's tooltip control for one kind. FALSE, with an
    // existing control left untouched, for anything but a single kind bit.
    static BOOL CreateToolTip(CToolTipCtrl*& pToolTip, CWnd* pWndOwner, UINT nType);
    // Destroys and deletes the control and sets the pointer to NULL.
    static void DeleteToolTip(CToolTipCtrl*& pToolTip);
    // Mouse button presses and releases (client and non-client), mouse moves
    // and key presses: the messages a window passes on to its tooltip control.
    static BOOL IsRelayedMessage(UINT nMsg);
    // Passes such a message on to the control when it has a window.
    static void RelayEvent(CToolTipCtrl* pToolTip, MSG* pMsg);
    // Fills the tool's text (a copy the tool owns, freed with free()) and the
    // control's title or description.
    static void SetTooltipText(TOOLINFO* pTI, CToolTipCtrl* pToolTip, UINT nType, const CString& strLabel,
                               LPCTSTR lpszDescr = NULL);

    // Stores class and record for every kind of the mask and notifies the owners.
    void SetTooltipParams(UINT nTypes, CRuntimeClass* pRTC = NULL, const QelToolTipParams* pParams = NULL);
    // Notifies every owner with the mask 0xFFFF.
    void UpdateTooltips();

    // The index 0..13 of a single kind bit, or -1.
    static int KindIndex(UINT nType);

    const QelToolTipParams& GetParams(int nIndex) const { return m_Params[nIndex]; }
    CRuntimeClass* GetToolTipClass(int nIndex) const { return m_pToolTipClasses[nIndex]; }
    // For tests: the owner list that notifications go to.
    INT_PTR GetOwnerCountForTest() const { return m_lstOwners.GetCount(); }
    BOOL IsOwnerForTest(HWND hWnd) const { return m_lstOwners.Find(hWnd) != NULL; }

protected:
    void AddOwner(HWND hWnd);
    void RemoveOwner(HWND hWnd);
    // Sends QelM_UPDATETOOLTIPS to every owner that is still a window and
    // forgets the others, so that a recycled handle is never told.
    void NotifyOwners(WPARAM wParam);

protected:
    QelToolTipParams m_Params[KindCount];         // appearance per kind
    CRuntimeClass* m_pToolTipClasses[KindCount];  // control class per kind, NULL = plain
    CList<HWND, HWND> m_lstOwners;                // windows that own a tooltip made here
};

// The one tooltip manager, or NULL.
extern CQelPTooltipManager* g_pTooltipManager;
