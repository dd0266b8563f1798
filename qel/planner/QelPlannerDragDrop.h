// The drag-and-drop loop a planner runs for a drag of appointments out of the
// control: COleDataSource::DoDragDrop by default. Tests install a runner of
// their own that answers an effect (and may drop the data somewhere) in place
// of the system's modal loop, which needs a real mouse.
#pragma once
#include <afxole.h>

typedef DROPEFFECT (*QelPlannerDragDropRunner)(COleDataSource* pSource, DWORD dwEffects, COleDropSource* pDropSource);

// Runs the loop with the installed runner (or the system's).
DROPEFFECT QelPlannerDoDragDrop(COleDataSource* pSource, DWORD dwEffects, COleDropSource* pDropSource);
// Installs a runner (NULL: the system's again); answers the previous one.
QelPlannerDragDropRunner QelSetPlannerDragDropRunner(QelPlannerDragDropRunner runner);
