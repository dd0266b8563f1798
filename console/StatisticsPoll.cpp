// The driver poll threads: see StatisticsPoll.h.
#include "StatisticsPoll.h"

void StartPollThreads(CWorkerThread& statisticsPoll, CWorkerThread& eventPoll) {}
