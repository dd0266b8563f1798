// CQelPToolbarDropTarget and CQelPToolbarDropSource: the two OLE adapters of
// the toolbars' customization drag and drop, which carries one archived button
// in the button format (CQelPToolbarButton::GetClipboardFormat).
//
// The drop target is embedded in every toolbar and registered for its window
// when the window is made. It accepts nothing outside customize mode and no
// data without the button format; everything else goes to the toolbar's drop
// operations (OnDragEnter, OnDragOver, OnDragLeave, OnDrop). The drop is
// handled in OnDropEx, so COleDropTarget::OnDrop is never reached.
//
// The drop source is one process-wide object (QelToolbarDropSource), built
// at start-up with a constructor that needs no OLE, and handed to the drag
// loop by every toolbar and by the customization dialog's command lists. It
// shows the library's remove cursor (16133) while the pointer is over no
// toolbar, else the move (16146) or copy (16004) cursor of the effect the
// toolbar under it reports, and records how the drag went: started, Escape
// pressed, pointer outside every bar. The cursors are shared resources loaded
// at the first drag and never destroyed.
#pragma once
#include <afxole.h>

class CQelPToolBar;

class CQelPToolbarDropTarget : public COleDropTarget {
public:
    CQelPToolbarDropTarget() : m_pOwner(NULL) {}

    // Binds the target to the toolbar and registers it for the toolbar's
    // window; FALSE when OLE refuses the registration.
    BOOL Register(CQelPToolBar* pOwner);

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                        CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;

    CQelPToolBar* GetOwner() const { return m_pOwner; }

protected:
    // Customize mode is on and the data offers a button.
    BOOL Accepts(COleDataObject* pDataObject) const;

    CQelPToolBar* m_pOwner;  // the toolbar that embeds the target (not owned)
};

class CQelPToolbarDropSource : public COleDropSource {
public:
    CQelPToolbarDropSource()
        : m_bDeleteOnDrop(TRUE),
          m_bEscapePressed(FALSE),
          m_bDragStarted(FALSE),
          m_hcurDelete(NULL),
          m_hcurMove(NULL),
          m_hcurCopy(NULL) {}

    SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override;
    SCODE GiveFeedback(DROPEFFECT dropEffect) override;
    BOOL OnBeginDrag(CWnd* pWnd) override;

    BOOL m_bDeleteOnDrop;   // the pointer is over no toolbar (enter clears it, leave sets it)
    BOOL m_bEscapePressed;  // the Escape flag of the last QueryContinueDrag
    BOOL m_bDragStarted;    // set by OnBeginDrag; a toolbar clears it before its drag
    HCURSOR m_hcurDelete;   // cursor 16133: the button would be removed
    HCURSOR m_hcurMove;     // cursor 16146: the button moves
    HCURSOR m_hcurCopy;     // cursor 16004: the button is copied

protected:
    // Loads the three cursors once (the remove cursor still NULL).
    void LoadCursors();
};

// The process's one drop source for button drags.
extern CQelPToolbarDropSource QelToolbarDropSource;
