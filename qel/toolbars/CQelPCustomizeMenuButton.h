// CQelPCustomizeMenuButton: one item of a toolbar's quick customize list (the
// sub-menu of a bar below the chevron's "添加或删除按钮" item): a menu item
// with a check column that stands for one button of the target toolbar, for
// an original button of that bar that is not on it, or for the bar's reset
// item. Clicking a checked item hides the button (and a separator right behind
// it) with the menu left open; clicking it again shows both; clicking an
// original button's item puts the button back at its original place; the
// reset item asks the bar's reset prompt.
//
// The target toolbar is class-wide: the frame implementation sets it when it
// fills a list, and it is cleared when that toolbar goes, so that no item acts
// on a destroyed bar.
#pragma once
#include "CQelPToolbarMenuButton.h"

class CQelPToolBar;

class CQelPCustomizeMenuButton : public CQelPToolbarMenuButton {
    DECLARE_DYNCREATE(CQelPCustomizeMenuButton)
public:
    CQelPCustomizeMenuButton();
    CQelPCustomizeMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText = NULL, BOOL bUserButton = FALSE);

    void CopyFrom(const CQelPToolbarButton& src) override;
    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    // TRUE keeps the menu open (the click was handled here).
    BOOL OnClickMenuItem() override;
    virtual void DrawCheckMark(CDC* pDC, const CRect& rect, BOOL bHighlight);

    // The index of the listed button in the target bar (bOnToolbar) or in its
    // original items; ResetItemIndex marks the reset item. The check follows
    // the button's visible flag; the reset item of a user-defined toolbar is
    // disabled.
    void SetItemIndex(int iIndex, BOOL bOnToolbar = TRUE);
    int GetItemIndex() const { return m_iIndex; }
    BOOL IsChecked() const { return m_bShow; }
    BOOL IsOnToolbar() const { return m_bExist; }
    BOOL IsEnabled() const { return m_bEnabled; }
    BOOL IsResetItem() const { return m_iIndex == ResetItemIndex; }

    static CQelPToolBar* GetTargetToolbar() { return m_pWndToolBar; }
    static void SetTargetToolbar(CQelPToolBar* pBar) { m_pWndToolBar = pBar; }

    enum {
        ResetItemIndex = 17016,  // the item index of the reset item
        ListCommand = -20,       // the command of the reset item and of buttons without a command of their own
    };

protected:
    int m_iIndex;     // see SetItemIndex
    BOOL m_bShow;     // a check mark is drawn
    BOOL m_bExist;    // the item stands for a button on the toolbar
    BOOL m_bEnabled;  // FALSE: inert and drawn disabled

    static CQelPToolBar* m_pWndToolBar;  // the toolbar every item acts on
};
