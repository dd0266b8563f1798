// CQelPRestoredTabInfo: the state of one tab as a tab window's archive holds
// it (label, visibility, the control id of its window, detachable flag and
// colours). CQelPBaseTabWnd::Serialize fills a list of them on loading and
// ApplyRestoredTabInfo applies them to the tabs that exist afterwards.
#pragma once
#include <afxwin.h>

#include "QelNoColor.h"

struct CQelPRestoredTabInfo {
    CQelPRestoredTabInfo()
        : m_bVisible(TRUE), m_nControlBarID(0), m_bDetachable(TRUE), m_clrBack(QelNoColor), m_clrText(QelNoColor) {}

    CString m_strText;    // label
    BOOL m_bVisible;      // visible flag
    int m_nControlBarID;  // control id of the tab's window
    BOOL m_bDetachable;   // detachable flag
    COLORREF m_clrBack;   // background colour, QelNoColor = default
    COLORREF m_clrText;   // text colour, QelNoColor = default
};
