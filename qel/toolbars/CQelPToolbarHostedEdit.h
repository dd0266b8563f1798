// CQelPToolbarHostedEdit: the edit window a toolbar button hosts (the edit of
// an editable combo box button, the edit of an edit box button). It keeps the
// button hot while the mouse is over the edit: the first move asks for the
// mouse-leave notice, and on leaving the button cools down unless the edit
// has the focus. A right click opens the button's context menu (through the
// context-menu manager when there is one), or the edit's own menu when the
// button has none. The derived edits say how the button is made hot and which
// menu it has.
#pragma once

#include <afxwin.h>

#include "CQelPEdit.h"

class CQelPToolbarHostedEdit : public CQelPEdit {
    DECLARE_DYNAMIC(CQelPToolbarHostedEdit)

public:
    CQelPToolbarHostedEdit();
    ~CQelPToolbarHostedEdit() override;

protected:
    // The hosting button is made hot (or not).
    virtual void SetButtonHot(BOOL bHot) = 0;
    // The hosting button's context menu resource (0: the edit's own menu).
    virtual UINT GetButtonContextMenuID() const = 0;

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM, LPARAM);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

    BOOL m_bTracked;  // mouse-leave tracking runs
};
