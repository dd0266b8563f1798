// CQelPPropertySheet: the library's property sheet, a CPropertySheet that
// themes itself and its pages through the visual manager, keeps a header
// band for wizards (look 6, with a back button in the band, on glass when
// desktop composition is on), switches pages with the page transition
// manager and places its buttons itself.
//
// Navigation: look 1 puts an outlook bar (control id 0xE800) on the left of
// the pages, holding one page pane (CQelPPropSheetPane) with a large button
// per page; look 2 a tree of categories and pages (control id 101), look 4 a
// list of pages under optional group captions (control id 103); the three
// get a width computed from the captions when it is negative. Looks 3, 7 and
// 8, and look 0 in visual-manager mode, replace the sheet's own tab control
// by the library tab window (CQelPPropSheetTab, control id 102; tab styles
// 4, 8, 9 and 0, or 3 with UseTabStyleFlat). A look whose navigation cannot
// be made keeps the sheet's own tab control; the tab control then carries
// the page images and the pages take no navigation width.
//
// CQelPPropertyPage: the page class (theming, header band, layout).
// CQelPPropSheetBtn: the header back button of look 6.
// CQelPPropSheetCategory: a tree category with its pages.
#pragma once
#include <afxdlgs.h>
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPButton.h"
#include "CQelPDlgImpl.h"
#include "CQelPListBox.h"
#include "CQelPOutlookBar.h"
#include "CQelPPageTransitionManager.h"
#include "CQelPPropSheetPane.h"
#include "CQelPPropSheetTab.h"
#include "CQelPToolBarImages.h"
#include "CQelPTreeCtrl.h"
#include "QelNoColor.h"

class CQelPPropertySheet;
class CQelPPropertyPage;
class CQelPPopupMenu;

// A category of the tree navigation: a name, its images, sub-categories and
// the pages filed under it. Owned by its parent category or by the sheet.
class CQelPPropSheetCategory : public CObject {
    DECLARE_DYNAMIC(CQelPPropSheetCategory)
public:
    CQelPPropSheetCategory(LPCTSTR lpszName, int nImage, int nExpandedImage, CQelPPropSheetCategory* pParent);
    ~CQelPPropSheetCategory() override;

    CString Name;
    int Image;                                                              // image while collapsed
    int ExpandedImage;                                                      // image while expanded
    CQelPPropSheetCategory* Parent;                                         // NULL for a top-level category
    HTREEITEM TreeItem;                                                     // its item in the tree
    CList<CQelPPropSheetCategory*, CQelPPropSheetCategory*> SubCategories;  // owned
    CList<CQelPPropertyPage*, CQelPPropertyPage*> Pages;                    // not owned
    HTREEITEM LastSelectedItem;  // the item last selected below it: the way back when it is chosen again
};

class CQelPPropSheetBtn : public CQelPButton {
public:
    CQelPPropSheetBtn() {}
    ~CQelPPropSheetBtn() override;
    // Draws the button as it looks now over its parent's background: the
    // back glyph of a simple back button, else the strip image of its state.
    void Draw(CDC* pDC);

protected:
    afx_msg void OnPaint();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()
};

class CQelPPropertySheet : public CPropertySheet, public CQelPPageTransitionManager {
    DECLARE_DYNAMIC(CQelPPropertySheet)
public:
    // Private messages the sheet posts to itself.
    enum {
        MsgSyncNavigation = WM_USER + 1001,  // 2025
        MsgRedrawHeader = WM_USER + 1002,    // 2026: wParam 1 only the back button
        MsgFitWizardPage = WM_USER + 1003    // 2027
    };

    CQelPPropertySheet();
    CQelPPropertySheet(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    CQelPPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    ~CQelPPropertySheet() override;

    // Before the window exists.
    void SetLook(int nLook, int nNavigationWidth = 100, BOOL bAllowGlassHeader = TRUE, BOOL bSimpleBackButton = TRUE);
    int GetLook() const { return Look; }
    void AddPage(CPropertyPage* pPage);
    void EnableThemedDrawing(BOOL bEnable = TRUE, BOOL bThemedCaption = FALSE);
    BOOL IsThemedDrawing() const { return Impl.ThemedDrawing; }
    void EnableLayout(BOOL bEnable = TRUE, CRuntimeClass* pLayoutClass = NULL, BOOL bSizeGrip = TRUE);
    CQelPControlsLayout* GetLayout() const { return Impl.Layout; }
    void SetPageTransitionEffect(int nEffect, int nDuration = 300, int nTransition = 0, const double* pParams = NULL);
    void SetActiveMenu(CQelPPopupMenu* pMenu) { Impl.SetActiveMenu(pMenu); }
    // Tree navigation: a category (under pParent, NULL for the top level)
    // and a page filed under one; both before the window exists.
    CQelPPropSheetCategory* AddCategory(LPCTSTR lpszName, int nIcon, int nSelectedIcon,
                                        CQelPPropSheetCategory* pParent = NULL);
    void AddPageToCategory(CQelPPropSheetCategory* pCategory, CQelPPropertyPage* pPage);
    // List navigation: a group caption before the next page added.
    void AddPageGroup(LPCTSTR lpszCaption);
    // Page images (image i belongs to page i): a PNG or bitmap resource of
    // images cx wide, masked by clrTransparent unless it is QelNoColor;
    // FALSE when the resource does not load. The list form copies the list,
    // resized by the DPI scale when bScale is set and the images have alpha.
    BOOL SetIconsList(UINT nResID, int cx, COLORREF clrTransparent = RGB(255, 0, 255), BOOL bAutoScale = TRUE);
    void SetIconsList(HIMAGELIST hImages, BOOL bScale = TRUE);

    // The navigation control: page nPage joins it (called for every page
    // when it is made and for every page added later).
    void AddPageToNavigation(int nPage);
    // Inserts a category's tree item and, below it, its sub-categories.
    void InsertCategoryItem(CQelPPropSheetCategory* pCategory);
    // The width a negative NavigationWidth becomes: the longest caption
    // (measured) plus the margins of the look.
    int CalcNavigationWidth();
    // Creates the list of look 4 (once); FALSE when it cannot be created.
    BOOL CreateListNavigation();
    // Creates the outlook bar of look 1 with its page pane and fills the
    // pane; FALSE when either cannot be created.
    BOOL CreateOutlookNavigation();
    // The list row whose item data is the page, -1 when none.
    int FindListItem(CPropertyPage* pPage) const;
    // Called by the list while it paints in backstage mode: the part of the
    // active page's background image that lies under the list.
    void DrawPageImageOnList(CDC* pDC, CQelPListBox* pList);

    BOOL SetActivePageAnimated(int nPage);
    BOOL IsPageTransitionAvailable() const;
    // The room the navigation takes left of the pages: the navigation width
    // for the outlook bar, the tree and the list (also before the window
    // exists), 0 for every other look and for a navigation that was not made.
    int GetNavigationWidth() const;
    // The outlook bar, the tree or the list beside the pages, NULL without one.
    CWnd* GetNavigationWnd() const;
    BOOL IsLayoutReady() const { return LayoutReady; }

    // ---- Virtual operations added by the library sheet -------------------------
    virtual void AdjustLayout();
    virtual void OnActivatePage(CPropertyPage* pPage);
    virtual CWnd* InitNavigationControl();
    virtual BOOL OnRemoveTreePage(CPropertyPage* pPage);
    virtual void OnDrawPageHeader(CDC* pDC, int nPage, CRect rectHeader) {}
    // Draws the image of page nPage's button in the page pane (the strip
    // image iImage at rectImage); FALSE lets the pane draw it from the strip.
    virtual BOOL OnDrawPageButton(CDC* /*pDC*/, int /*nPage*/, CQelPToolBarImages* /*pImages*/, int /*iImage*/,
                                  CRect /*rectImage*/) {
        return FALSE;
    }
    virtual void ActivateNextPage(CPropertyPage* pPage, BOOL bForward);
    virtual void OnChangeRTL(BOOL bRTL);
    // Places the standard buttons 5 scaled pixels from the bottom and right;
    // answers the tallest button's height.
    virtual int RepositionButtons(BOOL bRedraw = TRUE);
    virtual BOOL SetPlacement(const WINDOWPLACEMENT& wp) { return Impl.SetPlacement(wp); }
    // Gives the list the enlarged font when the visual manager asks for it,
    // else the list's default font.
    virtual void UpdateNavigationFont();

    void OnPageTransitionFinished() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- Members -----------------------------------------------------------------
    int Look;
    CQelPOutlookBar OutlookBar;   // look 1, control id 0xE800: holds the page pane
    CQelPPropSheetPane PagePane;  // look 1: a large button per page
    CQelPTreeCtrl Tree;           // look 2, control id 101
    CQelPListBox List;            // look 4, control id 103
    CQelPPropSheetTab TabWnd;     // looks 3, 7, 8 and themed look 0, control id 102
    CFont NavigationFont;         // enlarged list font
    int NavigationWidth;
    int LastOutlookButton;  // the page pane's checked button, -1 for none
    CImageList Images;
    BOOL AlphaImages;
    int PageHeaderHeight;
    BOOL PageHeaderIsListItem;
    int HeaderHeight;
    BOOL PageHeaderInSheetHeader;
    BOOL WasMaximized;
    BOOL DrawNavigationFrame;
    CQelPPropSheetBtn BackButton;
    CQelPToolBarImages HeaderImages;
    CQelPToolBarImages ArrowImages;
    BOOL HeaderOnGlass;
    BOOL AllowGlassHeader;
    BOOL SimpleBackButton;
    BOOL LayoutReady;
    CSize LastClientSize;
    CSize InitialClientSize;
    CSize InitialPageSize;  // a wizard's page size after initialisation
    BOOL InLayout;
    BOOL BackstageMode;
    BOOL UseTabStyleFlat;
    int PendingPage;
    BOOL KeepShadow;
    CList<CQelPPropSheetCategory*, CQelPPropSheetCategory*> Categories;
    BOOL InTreeSelection;
    BOOL SyncingTree;  // the sheet selects a tree item itself: the tree's notification changes no page
    CQelPDlgImpl Impl;
    CStringArray GroupCaptions;
    CArray<int, int> GroupPageIndexes;

    static BOOL TreeSingleExpand;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    void CommonConstruct();
    BOOL IsMainWindow() const;
    void OnTreeGetDispInfo(NMTVDISPINFOW* pInfo);
    void OnTreeSelChanged();
    void OnListSelChange();
    BOOL ActivatePageFromNavigation(CPropertyPage* pPage);
    // A point of a navigation window (client coordinates) that hits none of
    // its items; FALSE for any other window.
    BOOL NavigationMissesItem(HWND hWnd, CPoint point);
    // Places the navigation control left of the pages and grows the window.
    void PlaceNavigation(CWnd* pNavigation, CTabCtrl* pTab);
    // Puts the library tab window where the tab control was and hides that.
    void PlaceTabWindow(CTabCtrl* pTab);
    // The look takes the library tab window, and its tab style.
    BOOL UsesTabWindow() const;
    int TabWindowStyle() const;
    // Places a page right of the navigation control.
    void PlacePage(CPropertyPage* pPage);
    void InvalidateTreeItem(HTREEITEM hItem);
    BOOL IsChildSheet() const { return (GetStyle() & WS_CHILD) != 0; }
    int Scaled(int n) const;
    void DrawHeaderArea(CDC* pDC);
    void DrawWizardSeparator(CDC* pDC);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnNcPaint();
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnCompositionChanged();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnSysColorChange();
    afx_msg LRESULT OnThemeChanged();
    afx_msg LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetBackstageMode(WPARAM wParam, LPARAM lParam);
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg LRESULT OnSyncNavigation(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRedrawHeader(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFitWizardPage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

class CQelPPropertyPage : public CPropertyPage {
    DECLARE_DYNCREATE(CQelPPropertyPage)
public:
    CQelPPropertyPage();
    explicit CQelPPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    ~CQelPPropertyPage() override;

    void EnableVisualManagerStyle(BOOL bEnable = TRUE, const CList<UINT, UINT>* pExcludedIds = NULL);
    void SetActiveMenu(CQelPPopupMenu* pMenu) { Impl.SetActiveMenu(pMenu); }
    virtual BOOL IsVisualManagerStyle() const { return Impl.ThemedDrawing; }
    virtual void AdjustControlsLayout() { Impl.AdjustControlsLayout(); }
    // The sheet the page is shown in, when it is a library sheet.
    CQelPPropertySheet* GetLibrarySheet() const;

    CQelPDlgImpl Impl;
    CQelPPropSheetCategory* Category;
    int Image;
    HICON Icon;
    int SelectedImage;
    HTREEITEM TreeItem;
    BOOL UnderSheetHeader;
    CRect HeaderRect;
    CRect BackgroundImageRect;
    CQelPToolBarImages* BackgroundImages;  // not owned

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnApply() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void UpdateHeaderRect();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnNcPaint();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg LRESULT OnInvalidateHeader(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnNeedToolTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
