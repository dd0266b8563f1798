// CQelPTaskCmdUI: the command-state object that the tasks pane runs over its
// tasks during command updates. The item index is a group's index in the
// pane's group list, the maximum the number of groups, the other-object
// pointer the pane and the id the command of the tasks updated. Enable and
// SetText act on every task of that group with that command; check marks
// and radio marks mean nothing to a task.
#pragma once
#include <afxwin.h>

class CQelPTasksPane;
class CQelPTasksPaneGroup;

class CQelPTaskCmdUI : public CCmdUI {
public:
    CQelPTaskCmdUI();

    // A task the pane does not allow (IsTaskCommandEnabled) stays disabled;
    // a task whose state changes is redrawn and its window follows.
    void Enable(BOOL bOn = TRUE) override;
    // The text up to its first tab becomes the name of the tasks.
    void SetText(LPCTSTR lpszText) override;
    void SetCheck(int /*nCheck*/ = 1) override {}
    void SetRadio(BOOL /*bOn*/ = TRUE) override {}

private:
    CQelPTasksPane* Pane() const;
    CQelPTasksPaneGroup* Group() const;
};
