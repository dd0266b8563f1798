// Plays a screen whose taskbar edges are auto-hidden: the display record
// reports those edges while the scope lives and gets its values back after.
#pragma once
#include "QelGlobalData.h"

class TaskbarEdgesScope {
public:
    explicit TaskbarEdgesScope(DWORD dwEdges)
        : dwSaved_(g_QelGlobalData.dwTaskbarAutoHideEdges), bKnownSaved_(g_QelGlobalData.bTaskbarAutoHideKnown) {
        g_QelGlobalData.dwTaskbarAutoHideEdges = dwEdges;
        g_QelGlobalData.bTaskbarAutoHideKnown = TRUE;
    }
    ~TaskbarEdgesScope() {
        g_QelGlobalData.dwTaskbarAutoHideEdges = dwSaved_;
        g_QelGlobalData.bTaskbarAutoHideKnown = bKnownSaved_;
    }
    TaskbarEdgesScope(const TaskbarEdgesScope&) = delete;
    TaskbarEdgesScope& operator=(const TaskbarEdgesScope&) = delete;

private:
    DWORD dwSaved_;
    BOOL bKnownSaved_;
};
