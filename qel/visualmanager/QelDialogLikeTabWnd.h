// Which tab windows the flat looks (VS2012, VS2013, 2013, 2016) draw in the
// dialog look. A tab window keeps three flags for it: the strip of a property
// sheet, visual-manager mode, and (CQelPTabWnd) the sheet's request to draw
// its strip as visual-manager tabs. The dialog look applies when the first is
// set and neither of the other two; the looks before VS2012 read only the
// first two (CQelPBaseTabWnd::IsDialogControl).
#pragma once
#include "CQelPBaseTabWnd.h"
#include "CQelPTabWnd.h"

// A property sheet's strip that its sheet asked to be drawn as visual-manager
// tabs (the third flag).
inline BOOL IsThemedSheetTabWnd(CQelPBaseTabWnd* pTabWnd) {
    CQelPTabWnd* pTab = DYNAMIC_DOWNCAST(CQelPTabWnd, pTabWnd);
    return pTab != NULL && pTab->m_bThemedSheetTabs;
}

inline BOOL IsDialogLikeTabWnd(CQelPBaseTabWnd* pTabWnd) {
    return pTabWnd != NULL && pTabWnd->IsDialogControl() && !IsThemedSheetTabWnd(pTabWnd);
}
