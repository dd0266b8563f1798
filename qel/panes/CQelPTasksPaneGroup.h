// CQelPTasksPaneGroup: one group of a tasks pane (CQelPTasksPane), shown on
// one page under a caption that collapses and expands it. The group owns its
// tasks (CQelPTasksPaneTask) in display order; the pane owns the group.
//
// A group with an empty name has no caption: it never collapses and the
// keyboard focus crosses it into its tasks. A group that is not visible shows
// no caption and, when it has a name, no tasks (their windows are hidden).
// The caption and interior rectangles are the pane's layout, in its client
// coordinates; an empty caption rectangle means the group shows no caption.
#pragma once
#include <afxwin.h>

#include "CQelPBaseAccessibleObject.h"
#include "QelNoColor.h"

class CQelPTasksPane;
class CQelPTasksPanePage;
class CQelPTasksPaneTask;

class CQelPTasksPaneGroup : public CQelPBaseAccessibleObject {
    DECLARE_DYNAMIC(CQelPTasksPaneGroup)
public:
    CQelPTasksPaneGroup(LPCTSTR lpszName, CQelPTasksPanePage* pPage, BOOL bIsBottom = FALSE, BOOL bIsSpecial = FALSE,
                        HICON hIcon = NULL);
    ~CQelPTasksPaneGroup() override;

    // The pane that shows the group (through its page), or NULL.
    CQelPTasksPane* GetPane() const;
    // The icon drawn at the caption's left; its size is read from the icon
    // (0 x 0 without one). The icon stays the caller's.
    void SetIcon(HICON hIcon);
    // The caption and the interior together, in the pane's client coordinates.
    CRect GetFullRect() const;
    // The task at an index, or NULL.
    CQelPTasksPaneTask* GetTask(int nIndex) const;
    // The index of a task in the group, or -1.
    int FindTask(const CQelPTasksPaneTask* pTask) const;
    // The record describes the group: its name, kind 1, a grouping expanded
    // or collapsed (and focusable when it has a caption), and its caption
    // with its interior in screen coordinates.
    BOOL SetAccData(CWnd* pParent, QelAccessibilityData& data) override;
    CWnd* GetParentWnd() override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;

    CQelPTasksPanePage* m_pPage;  // the page that shows the group
    CString m_strName;            // caption text; empty: no caption
    CObList m_lstTasks;           // CQelPTasksPaneTask*, in display order (owned)
    BOOL m_bIsBottom;             // the last group of its page goes to the bottom of the tasks area
    BOOL m_bIsSpecial;            // drawn in the look's special-group colours
    CRect m_rect;                 // caption (client coordinates); empty without a caption
    CRect m_rectGroup;            // interior below the caption that holds the tasks
    BOOL m_bIsCollapsed;          // only the caption shows
    HICON m_hIcon;                // caption icon, NULL for none (not owned)
    CSize m_sizeIcon;             // its size
    COLORREF m_clrText;           // caption text; QelNoColor: the look's
    COLORREF m_clrTextHot;        // caption text while hot; QelNoColor: the look's
    BOOL m_bIsVisible;            // a hidden group shows neither caption nor (named) tasks
};
