// CHomeDlg::UpdateStatistics: the home page's work on one statistics record
// (automatic protection, traffic texts, histogram samples, history maxima).
// It runs on the statistics poll thread.
//
// Carried so far: nothing; the handler comes with the statistics poll area.
#include "HomeDlg.h"

void CHomeDlg::UpdateStatistics(const DriverStatistics* record) {}
