// CQelPTabbedToolbar: a toolbar that holds no buttons of its own but a tab
// window (CQelPTabWnd) whose tabs are other control bars, usually toolbars.
// The user switches between the bars with the tabs at the bottom of the strip;
// the bar sizes itself to the largest bar it holds and docks only at the top or
// bottom of a frame (its left and right alignments are taken away). The tab
// window is created with the bar's window and deleted when it goes; the bars
// put into it are not destroyed by it.
#pragma once
#include "CQelPToolBar.h"

class CQelPTabWnd;

class CQelPTabbedToolbar : public CQelPToolBar {
    DECLARE_SERIAL(CQelPTabbedToolbar)
public:
    CQelPTabbedToolbar();
    ~CQelPTabbedToolbar() override;

    // The style takes CBRS_GRIPPER when the bar may float (control-bar style
    // bit 0x1) and loses the left and right alignments and borders (mask
    // 0xFFFFAAFF).
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID, DWORD dwControlBarStyle);
    using CQelPToolBar::Create;
    // Puts a bar into the tab window as its last tab (the tab window becomes
    // its parent, the frame above this bar its owner, its gripper goes);
    // FALSE before the window exists.
    virtual BOOL AddTab(CQelPControlBar* pNewBar, BOOL bVisible = TRUE, BOOL bSetActive = TRUE,
                        BOOL bDetachable = TRUE);
    virtual CQelPTabWnd* GetTabWnd() const { return m_pTabWnd; }

    // The tab window's size plus the bar's borders.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // Sizes the tab window to the largest bar it holds and the bar with it.
    void RecalcLayout() override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnNcDestroy();
    DECLARE_MESSAGE_MAP()

    CQelPTabWnd* m_pTabWnd;  // the tab window that holds the bars (owned)
};
