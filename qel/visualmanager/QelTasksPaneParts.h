// QelTasksPaneParts: what the looks' tasks-pane rows share: the margins of a
// caption's expanding box and icon, and a pane metric read from the pane or,
// for a group or task without a pane, taken from the look.
#pragma once

#include "CQelPTasksPane.h"

namespace QelTasksPaneLook {

// The expanding box's margin from the caption's left and from the text after it.
const int kExpandingBoxMargin = 6;
// The gap between a caption icon and the caption's edge and text.
const int kCaptionIconGap = 5;

// A metric of the pane (its own, or the look's while it has none); the
// look's value when there is no pane.
inline int Metric(CQelPTasksPane* pPane, QelTasksMetric nMetric, int nLookValue) {
    return pPane != NULL ? pPane->GetMetric(nMetric) : nLookValue;
}

}  // namespace QelTasksPaneLook
