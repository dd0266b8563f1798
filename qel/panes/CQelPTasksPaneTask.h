// CQelPTasksPaneTask: one task of a tasks pane group (CQelPTasksPaneGroup):
// a line of text with an optional icon that posts its command when clicked
// (a link), a plain label (command 0), a separator line, or a child window of
// the pane (an edit, a list, a toolbox page) placed in the group. The group
// owns the task; a window task's window is not owned.
#pragma once
#include <afxwin.h>

#include "CQelPBaseAccessibleObject.h"
#include "QelNoColor.h"

class CQelPTasksPane;
class CQelPTasksPaneGroup;

// How a window task narrower than its row is placed in it.
enum QelTaskWindowAlign {
    QelTaskWindowFullWidth = 0,  // the window spans the row
    QelTaskWindowLeft = 1,
    QelTaskWindowRight = 2,
    QelTaskWindowCenter = 3,  // the spare width halved, rounded down, on the left
};

// The smallest height of a separator's row, pixels.
inline constexpr int QelTaskSeparatorMinHeight = 10;

class CQelPTasksPaneTask : public CQelPBaseAccessibleObject {
    DECLARE_DYNAMIC(CQelPTasksPaneTask)
public:
    CQelPTasksPaneTask(CQelPTasksPaneGroup* pGroup, LPCTSTR lpszName, int nIcon = -1, UINT uiCommandID = 0,
                       DWORD_PTR dwUserData = 0, HWND hwndTask = NULL, int nWindowHeight = 0);
    ~CQelPTasksPaneTask() override;

    // The pane that shows the task (through its group and page), or NULL.
    CQelPTasksPane* GetPane() const;
    // A link: a task with a command that is neither a separator nor a window.
    BOOL IsLink() const { return m_uiCommandID != 0 && m_hwndTask == NULL && !m_bIsSeparator; }
    // The record describes the task: its name, kind 1, a link, a label, a
    // separator or a client area by its kind, unavailable when disabled,
    // invisible when hidden, and its rectangle in screen coordinates.
    BOOL SetAccData(CWnd* pParent, QelAccessibilityData& data) override;
    CWnd* GetParentWnd() override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;

    CQelPTasksPaneGroup* m_pGroup;  // the group that holds the task
    CString m_strName;              // the text
    int m_nIcon;                    // index in the pane's task images; negative: no icon
    UINT m_uiCommandID;             // posted to the pane's owner on a click; 0: a label
    DWORD_PTR m_dwUserData;         // handed back with the click
    HWND m_hwndTask;                // a child window of the pane shown in place of text; NULL for text
    CRect m_rect;                   // client coordinates, set by the layout
    BOOL m_bVisible;                // takes room and shows
    BOOL m_bEnabled;                // a disabled task is neither hot nor focusable
    int m_nWindowHeight;            // the height reserved for the window, pixels
    int m_nWindowWidth;             // the window's width when narrower than the row; 0: the row's
    int m_nWindowAlign;             // QelTaskWindowAlign
    BOOL m_bIsSeparator;            // a horizontal line; never focused
    COLORREF m_clrText;             // QelNoColor: the look's
    COLORREF m_clrTextHot;          // while hot; QelNoColor: the look's
    BOOL m_bIsBold;                 // a label drawn with the bold font
};
