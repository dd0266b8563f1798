// CQelPDockingCBWrapper: a docking pane whose only content is another
// window. A tab window puts one around a detachable window that is not a
// docking pane itself (CQelPBaseTabWnd::CreateWrapper), so that the tab can
// be torn off, floated and docked like a pane. The wrapped window is a child
// of the wrapper and always fills its client area. The wrapper keeps its
// caption ("BarName") in the registry beside the docking pane's state.
#pragma once
#include "CQelPDockingControlBar.h"

class CQelPDockingCBWrapper : public CQelPDockingControlBar {
    DECLARE_SERIAL(CQelPDockingCBWrapper)
public:
    CQelPDockingCBWrapper();
    ~CQelPDockingCBWrapper() override;

    // Makes the window a child of the wrapper and stores it. A library bar
    // lends the wrapper its enabled alignment, recent visibility and
    // restored-from-registry flag (a docking pane its saved rectangle too);
    // any other window docks everywhere (the default alignment). TRUE.
    virtual BOOL SetWrappedWnd(CWnd* pWnd);
    virtual CWnd* GetWrappedWnd() const { return m_pWnd; }

    // "BarName" below "<QelControlBars path>QelPDockingCBWrapper-<id>[<hex index>]"
    // (numbered as the base bar's key; id -1 is the window's own id), then
    // the docking pane's state under the same id and index.
    // LoadState answers FALSE without the key.
    BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nBarID = -1, UINT uiIndex = (UINT)-1) override;
    BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nBarID = -1, UINT uiIndex = (UINT)-1) override;
    // The wrapper's registry key for a profile and the two numbers of the
    // base bar's key (the second argument -1: its own id).
    CString GetStateKey(LPCTSTR lpszProfileName, int nBarID, UINT uiIndex);

    CRect m_rectDefault;         // creation rectangle, also the recent floating one: (30, 30, 180, 180)
    DWORD m_dwDefaultAlignment;  // enabled alignment of a wrapped plain window: CBRS_ALIGN_ANY

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    int ResolveBarID(int nBarID) const;

    CWnd* m_pWnd;  // the wrapped window (not owned)
};
