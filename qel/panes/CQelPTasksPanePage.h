// CQelPTasksPanePage: one page of a tasks pane (CQelPTasksPane). A page is a
// name and its owner; the groups that it shows name it themselves (the pane
// keeps one group list for all its pages). The name is shown in the pages
// menu, on the menu button of the navigation toolbar and, for a pane with a
// single page and no toolbar, as the pane's window text. Accessibility
// clients see the page as a page tab when nothing under the cursor or in the
// focus describes itself.
#pragma once
#include <afxwin.h>

#include "CQelPBaseAccessibleObject.h"

class CQelPTasksPane;

class CQelPTasksPanePage : public CQelPBaseAccessibleObject {
    DECLARE_DYNAMIC(CQelPTasksPanePage)
public:
    CQelPTasksPanePage(LPCTSTR lpszName, CQelPTasksPane* pOwner);
    ~CQelPTasksPanePage() override;

    // The record describes the page: its name, kind 1, a page tab in the
    // default state. The location is left to the pane (its tasks area).
    BOOL SetAccData(CWnd* pParent, QelAccessibilityData& data) override;
    CWnd* GetParentWnd() override;

    CString m_strName;         // shown in the pages menu and on the toolbar's menu button
    CQelPTasksPane* m_pOwner;  // the pane; NULL once the page is destroyed
};
