// CQelPRibbonBackstageViewPanel: the one panel of a backstage view
// (CQelPRibbonBackstageView). It is a main panel laid out in backstage mode:
// a column of commands and page buttons on the left, and on the right the
// page of the selected page button (a button whose first sub-item is a page
// element, CQelPRibbonBackstageViewItemForm or a class derived from it).
//
// The first page shown is the bar's initial backstage page when that button
// is enabled, else the first enabled, visible page button. A page switch
// started by a mouse press animates (the bar's backstage transition effect,
// not in a high-contrast scheme) through the page transition manager, the
// second base; keys are swallowed while it runs and a press ends it at once.
// A page that does not fit ranges the view's scroll bars; with both bars
// shown the corner box between them is filled.
//
// The panel is used as a copy held by the view: the application fills the
// panel of the bar's backstage category with AddCommand and AddView.
//
// In full-page mode (SetFullPage) the commands column gets no width: the
// page's dialog draws its own (CQelPDialog::BackstageDecoration, its left
// strip), and the bar reports that strip's width as the commands width
// (CQelPRibbonBar::GetBackstageCommandsWidth).
#pragma once
#include "CQelPPageTransitionManager.h"
#include "CQelPRibbonMainPanel.h"

class CQelPRibbonBar;
class CQelPRibbonButton;

class CQelPRibbonBackstageViewPanel : public CQelPRibbonMainPanel, public CQelPPageTransitionManager {
    DECLARE_DYNCREATE(CQelPRibbonBackstageViewPanel)
public:
    CQelPRibbonBackstageViewPanel();
    ~CQelPRibbonBackstageViewPanel() override;

    // --- filling ------------------------------------------------------------------
    // A command of the left column (owned; backstage mode).
    BOOL AddCommand(CQelPBaseRibbonElement* pElement);
    // A page button of the text with the page as its sub-item (both owned);
    // the button, or NULL when the page is NULL.
    CQelPRibbonButton* AddView(UINT nID, LPCTSTR lpszText, CQelPBaseRibbonElement* pPage, int nImage = -1);

    // --- panel operations -----------------------------------------------------------
    void CopyFrom(const CQelPRibbonPanel& src) override;
    // Elements come through AddCommand and AddView.
    BOOL Add(CQelPBaseRibbonElement* /*pElement*/) override { return FALSE; }
    BOOL IsBackstageViewMode() const override { return TRUE; }
    void Reposition(CDC* pDC, const CRect& rect) override;
    void OnDraw(CDC* pDC) override;
    CQelPBaseRibbonElement* OnLButtonDown(CPoint point) override;
    BOOL OnKey(UINT nChar) override;
    // Shows the page of the element (a page button); nothing for a disabled
    // element, the selected one or one without a page.
    void OnSelectBackstageElement(CQelPBaseRibbonElement* pElement) override;
    // Every element of the panel is a command or a page button.
    int GetMenuItemCount() const override { return GetCount(); }
    // Sizes and places the shown page.
    virtual void LayoutPage();
    virtual BOOL HasSelectedPage() const { return m_pSelected != NULL; }
    void OnPageTransitionFinished() override;

    // --- state ------------------------------------------------------------------------
    CQelPBaseRibbonElement* GetSelected() const { return m_pSelected; }
    CQelPBaseRibbonElement* GetNextSelected() const { return m_pNextSelected; }
    // The page element of a page button, or NULL.
    static CQelPBaseRibbonElement* PageOf(const CQelPBaseRibbonElement* pButton);
    // The page buttons in panel order.
    void GetPageButtons(CQelPRibbonElementArray& arButtons) const;
    void SetFullPage(BOOL bSet) { m_bFullPage = bSet; }
    BOOL IsFullPage() const { return m_bFullPage; }
    CRect GetPageRect() const { return m_rectPage; }
    CSize GetPageSize() const { return m_sizePage; }
    BOOL IsPageCaptions() const { return m_bPageCaptions; }
    // A page transition effect is set (from the bar's, at the last switch).
    BOOL HasPageTransitionEffect() const { return m_nEffect != EffectNone; }
    BOOL IsAnimateNext() const { return m_bAnimateNext; }
    CRect GetCornerRect() const { return m_rectCorner; }
    int GetScrollVert() const { return m_nScrollVert; }
    int GetScrollHorz() const { return m_nScrollHorz; }
    // A scroll bar of the view moved the page to the position.
    void OnScroll(BOOL bVert, int nPos);

protected:
    // The ribbon bar that owns the view (through the menu bar), else the category's.
    CQelPRibbonBar* GetBar() const;
    // Shows, hides and ranges the view's two scroll bars.
    void AdjustScrollBars();
    // The old page hidden and its button unchecked (the first half of a switch).
    void HidePageOf(CQelPBaseRibbonElement* pButton);
    // The element becomes the shown page (the second half of a switch).
    void ShowPageOf(CQelPBaseRibbonElement* pButton, BOOL bAnimated);
    // TRUE when the switch to the element started an animation.
    BOOL StartAnimatedSwitch(CQelPBaseRibbonElement* pElement);
    // Chooses the first page (the bar's initial page or the first enabled one).
    void SelectInitialPage();

    BOOL m_bFullPage;                         // the page fills the panel; the commands get no width
    CQelPBaseRibbonElement* m_pSelected;      // page button whose page is shown
    CQelPBaseRibbonElement* m_pNextSelected;  // page button switched to while a transition runs
    CRect m_rectPage;                         // the page area (view client coordinates)
    CSize m_sizePage;                         // the shown page's size (the scroll ranges)
    BOOL m_bInLayout;                         // guards AdjustScrollBars
    BOOL m_bAnimateNext;                      // a mouse press: the next switch may animate
    BOOL m_bPageCaptions;                     // the bar's page-captions option at the last page layout
    BOOL m_bInReposition;                     // the main panel's own layout pass runs
};
