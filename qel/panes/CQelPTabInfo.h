// CQelPTabInfo: one tab of a tab window (CQelPBaseTabWnd): its label, image
// or own icon, the window it stands for, its colours and flags, and the
// rectangles the layout gives it. The tab window creates and deletes the
// records; the window a record names is not owned by it.
#pragma once
#include <afxwin.h>

#include "QelNoColor.h"

class CQelPTabInfo : public CObject {
public:
    CQelPTabInfo(const CString& strText, int iImage, CWnd* pWnd, int iTabID, BOOL bDetachable);
    ~CQelPTabInfo() override;

    // Destroys the tab's own icon and its grey copy.
    void DestroyIcons();

    CString m_strText;            // label
    int m_uiIcon;                 // index into the tab image list, -1 = none
    HICON m_hIcon;                // own copy of an icon (SetTabHicon), destroyed with the record
    HICON m_hIconGray;            // grey copy of the icon, made on first use
    CRect m_rect;                 // client coordinates, set by the layout; empty while not shown
    BOOL m_bVisible;              // shown in the strip
    CWnd* m_pWnd;                 // window shown while the tab is active
    BOOL m_bIsListView;           // the window is a "SysListView32"
    int m_nFullWidth;             // width the layout computed before any clipping
    int m_iTabID;                 // tool id in the tooltip controls
    COLORREF m_clrText;           // QelNoColor = default
    COLORREF m_clrBack;           // QelNoColor = default; also caches an automatic colour
    BOOL m_bIconOnly;             // the label is neither drawn nor measured
    BOOL m_bAlwaysShowToolTip;    // the tooltip stays active even when the label fits
    BOOL m_bIsDetachable;         // may float out as a docking pane
    BOOL m_bIsNewTabPlaceholder;  // the last tab of the new-tab option
    CRect m_rectClose;            // close button, empty = none
    BOOL m_bIsCloseHighlighted;   // the cursor is over the close button
    BOOL m_bIsClosePressed;       // the close button is held down
    BOOL m_bIsSelected;           // multi-selection mark
};
