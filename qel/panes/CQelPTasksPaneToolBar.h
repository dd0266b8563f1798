// CQelPTasksPaneToolBar: the navigation toolbar at the top of a tasks pane
// (CQelPTasksPane): Back and Forward (plain buttons, or history buttons with
// drop-down lists of the pages in that direction), Home, a separator, the
// pages menu button stretched over the rest of the row, and Close, which
// never shows beside the menu button. The pane creates it, owns it and
// receives its commands; a change of its layout lays the pane out again.
//
// The bar stays out of customization, the bars menu and the toolbars page,
// and its buttons get no extra border from the look.
#pragma once
#include "CQelPToolBar.h"

class CQelPTasksPaneHistoryButton;

class CQelPTasksPaneToolBar : public CQelPToolBar {
    DECLARE_SERIAL(CQelPTasksPaneToolBar)
public:
    CQelPTasksPaneToolBar();
    ~CQelPTasksPaneToolBar() override;

    // Every history button lists its pages again.
    void UpdateHistoryMenus();
    // Every menu button shows the name (the active page's).
    void SetMenuButtonText(LPCTSTR lpszName);
    // The layout, then the parent pane's areas and layout.
    void AdjustLayout() override;
    // The buttons' places; the last menu button takes the rest of the row and
    // Close hides beside it; the tooltips follow.
    void AdjustLocations() override;
    // A menu button's tip is the string "其他任务窗格", a navigation or
    // history button's its own text.
    BOOL OnUserToolTip(CQelPToolbarButton* pButton, CString& strTTText) const override;
    BOOL AllowsExtraButtonSize() const override { return FALSE; }
    BOOL AllowsListing() const override { return FALSE; }
    BOOL IsShownInCustomizeList() const override { return FALSE; }
    BOOL AllowsAltCustomization() const override { return FALSE; }

    CQelPTasksPaneHistoryButton* m_pBtnBack;     // with history menu buttons, else NULL
    CQelPTasksPaneHistoryButton* m_pBtnForward;  // likewise

protected:
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL m_bInLayout;  // the parent pane is being laid out from here
};
