// CQelPPropertySheet: the library's property sheet, a CPropertySheet that
// themes itself and its pages through the visual manager, keeps a header
// band for wizards (look 6, with a back button in the band), switches pages
// with the page transition manager and places its buttons itself.
//
// This class carries today: the looks as data (SetLook and its header
// heights, PSH_WIZARD for looks 5 and 6, stacked tabs off), page theming,
// the page header band and the wizard header band, button placement, the
// animated page switch with its pending page, the swallowed double click on
// Next/Back and the child sheet's page placement. The navigation controls
// (tree, list, library tab window, outlook page pane) are not created yet:
// every look keeps the sheet's own tab control, which is also what a sheet
// does when its navigation cannot be created. The categories, page images
// and group captions are kept as data for the tree and list navigation that
// completes them (with the navigation width computed from the captions, the
// list font and the synchronisation message 2025). The owner-drawn caption
// and frame messages (non-client painting, hit testing, activation) and the
// placement restored at the first showing are not forwarded yet.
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
#include "CQelPPageTransitionManager.h"
#include "CQelPToolBarImages.h"

class CQelPPropertySheet;
class CQelPPropertyPage;
class CQelPPopupMenu;

// A category of the tree navigation: a name, its images, sub-categories and
// the pages filed under it. Owned by its parent category or by the sheet.
class CQelPPropSheetCategory : public CObject {
public:
    CQelPPropSheetCategory(LPCTSTR lpszName, int nIcon, int nSelectedIcon, const CQelPPropSheetCategory* pParent,
                           CQelPPropertySheet& sheet);
    ~CQelPPropSheetCategory() override;

    CString Name;
    int Icon;                                                               // image in the sheet's page images
    int SelectedIcon;                                                       // image while expanded
    HTREEITEM TreeItem;                                                     // its item in the tree
    CQelPPropSheetCategory* Parent;                                         // NULL for a top-level category
    CList<CQelPPropSheetCategory*, CQelPPropSheetCategory*> SubCategories;  // owned
    CList<CQelPPropertyPage*, CQelPPropertyPage*> Pages;                    // not owned
    CQelPPropertyPage* LastActivePage;  // the page shown when the category is chosen again
    CQelPPropertySheet& Sheet;
};

class CQelPPropSheetBtn : public CQelPButton {
public:
    CQelPPropSheetBtn() {}
    ~CQelPPropSheetBtn() override;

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

    BOOL SetActivePageAnimated(int nPage);
    BOOL IsPageTransitionAvailable() const;
    int GetNavigationWidth() const;
    BOOL IsLayoutReady() const { return LayoutReady; }

    // ---- Virtual operations added by the library sheet -------------------------
    virtual void AdjustLayout();
    virtual void OnActivatePage(CPropertyPage* pPage);
    virtual CWnd* InitNavigationControl();
    virtual BOOL OnRemoveTreePage(CPropertyPage* pPage);
    virtual void OnDrawPageHeader(CDC* pDC, int nPage, CRect rectHeader) {}
    virtual void ActivateNextPage(CPropertyPage* pPage, BOOL bForward);
    virtual void OnChangeRTL(BOOL bRTL);
    // Places the standard buttons 5 scaled pixels from the bottom and right;
    // answers the tallest button's height.
    virtual int RepositionButtons(BOOL bRedraw = TRUE);
    virtual BOOL SetPlacement(const WINDOWPLACEMENT& wp) { return Impl.SetPlacement(wp); }

    void OnPageTransitionFinished() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- Members -----------------------------------------------------------------
    int Look;
    int NavigationWidth;
    int LastOutlookButton;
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
    BOOL InLayout;
    BOOL BackstageMode;
    BOOL UseTabStyleFlat;
    int PendingPage;
    BOOL KeepShadow;
    CList<CQelPPropSheetCategory*, CQelPPropSheetCategory*> Categories;
    BOOL InTreeSelection;
    CQelPDlgImpl Impl;
    CStringArray GroupCaptions;
    CArray<int, int> GroupPageIndexes;

    static BOOL TreeSingleExpand;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void CommonConstruct();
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
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg LRESULT OnInvalidateHeader(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
