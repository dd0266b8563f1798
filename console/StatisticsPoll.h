// The two driver poll threads of the main dialog: the statistics poll (one
// statistics record a second, handed to the home page) and the event poll
// (legal-address and attack events, handed to the IP list page). The main
// dialog owns the two workers and starts them once the driver is open; it
// stops and joins them before its pages are destroyed.
//
// Carried so far: the start hook only. The two thread bodies come with the
// statistics poll area.
#pragma once
#include "WorkerThread.h"

// Starts the statistics poll on `statisticsPoll` and the event poll on
// `eventPoll`. The threads reach the device and the pages through g_pMainDlg.
void StartPollThreads(CWorkerThread& statisticsPoll, CWorkerThread& eventPoll);
