// A tab window in a hidden test window, for the looks' tab drawing tests:
// nTabs windowless tabs labelled alike in a cx x 100 window, tab 0 active.
// TabWndT is the tab window class (often a test's subclass that opens a
// protected member); bCreated says whether the window was made.
#pragma once
#include <afxwin.h>

#include "CQelPTabWnd.h"
#include "TestWindow.h"

template <class TabWndT = CQelPTabWnd>
class TabWndHost {
public:
    explicit TabWndHost(int nStyle, int location = CQelPBaseTabWnd::LOCATION_TOP, LPCWSTR lpszLabel = L"Tab",
                        int nTabs = 3, int cx = 300) {
        bCreated = tab.Create(nStyle, CRect(0, 0, cx, 100), parent.Wnd(), 1000, location);
        for (int i = 0; i < nTabs; i++) tab.InsertTab(NULL, lpszLabel, -1, (UINT)-1, FALSE);
        tab.SetActiveTab(0);
    }
    TestWindow parent;
    TabWndT tab;
    BOOL bCreated = FALSE;
};
