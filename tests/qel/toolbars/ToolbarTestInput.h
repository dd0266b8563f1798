// What toolbar tests share to drive and read a bar: a click as the user
// makes it, and the kinds of a bar's buttons as a string.
#pragma once
#include <afxwin.h>

#include <string>

#include "CQelPHelpComboBoxButton.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPToolbarSystemMenuButton.h"

// The cursor goes to the point (buttons read it), then the move, the press
// and the release reach the window.
inline void ClickWithCursorAt(CWnd& wnd, CPoint pt) {
    CPoint screen = pt;
    wnd.ClientToScreen(&screen);
    SetCursorPos(screen.x, screen.y);
    wnd.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
}

// The kinds of a bar's buttons: 'M' menu button, 'S' separator, 'B' plain
// button, 'I' system-menu icon, 'N'/'R'/'C' minimize/restore/close, 'H' help
// combo.
inline std::string ToolbarButtonKinds(const CQelPToolBar& bar) {
    std::string s;
    for (int i = 0; i < bar.GetCount(); i++) {
        CQelPToolbarButton* p = bar.GetButton(i);
        if (auto* pSys = DYNAMIC_DOWNCAST(CQelPToolbarMenuButtonsButton, p))
            s += pSys->m_uiSystemCommand == SC_MINIMIZE ? 'N' : pSys->m_uiSystemCommand == SC_RESTORE ? 'R' : 'C';
        else if (p->IsKindOf(RUNTIME_CLASS(CQelPToolbarSystemMenuButton)))
            s += 'I';
        else if (p->IsKindOf(RUNTIME_CLASS(CQelPHelpComboBoxButton)))
            s += 'H';
        else if (p->IsKindOf(RUNTIME_CLASS(CQelPToolbarMenuButton)))
            s += 'M';
        else if (p->IsSeparator())
            s += 'S';
        else
            s += 'B';
    }
    return s;
}
