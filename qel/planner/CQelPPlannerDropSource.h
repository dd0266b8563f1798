// The OLE drop source of a planner's drag of appointments out of the
// control. It remembers whether the drag began and whether Escape ended it
// (both until the next Reset, which the control runs before each drag), and
// shows copy and move cursors of its own when it has them: nothing in the
// planner gives it any, a derived source of an application may.
#pragma once
#include <afxole.h>

class CQelPPlannerDropSource : public COleDropSource {
public:
    CQelPPlannerDropSource();
    ~CQelPPlannerDropSource() override;

    // Records the escape flag; the base decides.
    SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override;
    // The copy or the move cursor of the source when it has one for the
    // effect (S_OK); else the system's cursors.
    SCODE GiveFeedback(DROPEFFECT dropEffect) override;
    // The base's answer, recorded as the drag's start.
    BOOL OnBeginDrag(CWnd* pWnd) override;
    // Forgets the flags and destroys the cursors; TRUE.
    virtual BOOL Reset();

    BOOL IsEscapePressed() const { return m_bEscapePressed; }
    BOOL IsDragStarted() const { return m_bDragStarted; }

protected:
    BOOL m_bEscapePressed;  // Escape was down at the last QueryContinueDrag
    HCURSOR m_hCursorMove;  // owned; the move cursor, none by default
    HCURSOR m_hCursorCopy;  // owned; the copy cursor, none by default
};
