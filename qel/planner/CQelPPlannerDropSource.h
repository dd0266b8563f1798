// The OLE drop source of a planner's drag of appointments out of the
// control. This build carries the source with the system's drag feedback and
// its reset; the copy and move cursors of its own belong to the planner's
// drag source subsystem, which completes this class.
#pragma once
#include <afxole.h>

class CQelPPlannerDropSource : public COleDropSource {
public:
    CQelPPlannerDropSource();
    ~CQelPPlannerDropSource() override;

    // Forgets the running drag's state and destroys the drag cursors; TRUE.
    BOOL Reset();

private:
    HCURSOR m_hCursorCopy;  // owned; the copy cursor while a drag shows one
    HCURSOR m_hCursorMove;  // owned; the move cursor
};
