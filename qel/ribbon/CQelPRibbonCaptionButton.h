// CQelPRibbonCaptionButton: a caption button of the ribbon (minimize,
// restore, close of a maximized MDI child): its command id is the system
// command, sent to its target window (NULL: the ribbon bar's parent frame)
// when the button is released while hot and pressed. Its size is the
// system's menu-bar button size plus the element's extra size.
#pragma once
#include "CQelPRibbonButton.h"

class CQelPRibbonCaptionButton : public CQelPRibbonButton {
    DECLARE_DYNCREATE(CQelPRibbonCaptionButton)
public:
    CQelPRibbonCaptionButton(UINT uiCmdID = 0, HWND hwndMDIChild = NULL);

    CSize GetRegularSize(CDC* pDC) override;
    CSize GetCompactSize(CDC* pDC) override { return GetRegularSize(pDC); }
    BOOL CanBeAddedToQuickAccessToolbar() const override { return FALSE; }
    int AddToListBox(CListBox* /*pListBox*/, BOOL /*bDeep*/) override { return -1; }
    CQelPGridRow* AddToGrid(CQelPGridCtrl* /*pGrid*/, CQelPGridRow* /*pParentRow*/) override { return NULL; }
    void OnDraw(CDC* pDC) override;
    BOOL IsNotOnRibbonBar() const override { return FALSE; }
    BOOL OnLButtonUp(CPoint point) override;
    BOOL IsCaptionButton() const override { return TRUE; }

    HWND GetTargetWnd() const { return m_hwndTarget; }
    void SetTargetWnd(HWND hwnd) { m_hwndTarget = hwnd; }
    // Set while drawing: the look's remembered active state of the bar's
    // frame for a button of the frame; always for an MDI child's button
    // and without a bar window.
    BOOL IsFrameActive() const { return m_bFrameActive; }

protected:
    HWND m_hwndTarget;    // gets the system command; NULL: the bar's parent frame
    BOOL m_bFrameActive;  // set while drawing
};
