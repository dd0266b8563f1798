// CQelPTabDropTarget: the OLE drop target of a tab window. Anything dragged
// over a tab other than the active one activates that tab (so the user can
// reach the page to drop on); while the toolbar customization mode is on,
// toolbar buttons dragged over a tabbed toolbar's tab window are handed to
// the window's button-drop operations. It accepts nothing else itself.
#pragma once
#include <afxole.h>
#include <afxwin.h>

class CQelPBaseTabWnd;

class CQelPTabDropTarget : public COleDropTarget {
public:
    CQelPTabDropTarget() : m_pOwner(NULL) {}

    // Binds the target to its tab window and registers it with the window.
    BOOL Register(CQelPBaseTabWnd* pOwner);

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, DROPEFFECT dropList,
                        CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;

protected:
    // Toolbar-button data while the customization mode is on.
    BOOL IsCustomizeButtonDrag(COleDataObject* pDataObject) const;

    CQelPBaseTabWnd* m_pOwner;  // the tab window
};
