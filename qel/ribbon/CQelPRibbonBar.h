// CQelPRibbonBar: the ribbon, a control bar (CQelPControlBar, which keeps
// its font). This build carries what the theme switch, the workspace and the
// keyboard manager ask of it: its two look settings and the label of its
// application button, layout recalculation, the element search by command
// id, the visibility mask that filters elements (-1: none) and whether it
// replaces the frame caption, its active category and print-preview mode,
// and the image strip that a frame's backstage
// dialogs draw at their top right (empty: nothing loads it yet). Its
// elements ask it for the bold font of menu headings and descriptions, the
// label of separators in customization lists, its key tip hiding, the
// options that choose icons for elements in the quick access toolbar, on the
// tab row and in the backstage view, whether disabled elements stay out of
// searches, which element's menu is open, its tooltip window and its context
// menu, whether its caption and tab row stand on glass, and an edit tells it
// when it gives the keyboard focus back. It owns its categories, one of
// which is active, keeps the hide flags of a minimized or hidden ribbon and
// finds the next element for the keyboard among a page's elements. The
// bar's own layout and drawing, key tips, application button, quick access
// toolbar and saved state come with the ribbon bar, which also fills that
// strip.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPBaseRibbonElement.h"
#include "CQelPControlBar.h"
#include "CQelPToolBarImages.h"

class CQelPRibbonCategory;

class CQelPRibbonBar : public CQelPControlBar {
    DECLARE_DYNAMIC(CQelPRibbonBar)
public:
    CQelPRibbonBar();
    ~CQelPRibbonBar() override;

    // The bar's creation as a control bar, and the class library's form at a
    // position and size (a bar made that way is a plain child window).
    using CQelPControlBar::CreateEx;
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = NULL) {
        return CWnd::CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, nWidth, nHeight, hWndParent,
                              nIDorHMenu, lpParam);
    }

    // Look settings of the selected theme; bRecalc lays the bar out again.
    void SetScenicLook(BOOL bScenic, BOOL bRecalc = TRUE);
    BOOL IsScenicLook() const { return m_bScenicLook; }
    void SetThemeLook(int nLook, BOOL bRecalc = TRUE);
    int GetThemeLook() const { return m_nThemeLook; }
    // Label of the application button ("File" in the flat themes).
    void SetApplicationButtonLabel(LPCTSTR lpszLabel) { m_strApplicationButtonLabel = lpszLabel; }
    const CString& GetApplicationButtonLabel() const { return m_strApplicationButtonLabel; }

    void RecalcLayout() override;
    void ResetAndRelayout();
    // For tests: how many layouts ran since creation.
    int GetLayoutCountForTest() const { return m_nLayoutCountForTest; }

    // Elements the bar hosts outside its categories (not owned; their owners
    // outlive the bar); the bar asks them for an open menu.
    void AddElement(CQelPBaseRibbonElement* pElement) { m_arrElements.Add(pElement); }
    // Empties arr, then appends every element (and sub-item) with the
    // command id from the panels and hidden elements of the categories, and
    // with bIncludeFloaty from the mini toolbar shown.
    void GetElementsByID(UINT uiCmdID, CArray<CQelPBaseRibbonElement*, CQelPBaseRibbonElement*>& arr,
                         BOOL bIncludeFloaty = FALSE);

    // --- categories -----------------------------------------------------------
    // A new category the bar owns; the first one becomes active.
    CQelPRibbonCategory* AddCategory(LPCTSTR lpszName);
    int GetCategoryCount() const { return (int)m_arCategories.GetSize(); }
    // NULL for an index outside the list.
    CQelPRibbonCategory* GetCategory(int nIndex) const;
    int GetCategoryIndex(const CQelPRibbonCategory* pCategory) const;
    // The hide flags: panels hidden (a minimized ribbon), everything hidden.
    enum HideFlags { HidePanels = 0x1, HideAll = 0x2 };
    DWORD GetHideFlags() const { return m_dwHideFlags; }
    void SetHideFlags(DWORD dwFlags) { m_dwHideFlags = dwFlags; }
    BOOL IsMinimized() const { return (m_dwHideFlags & HidePanels) != 0; }
    // A double click on the active tab may minimize and restore the ribbon.
    BOOL IsMinimizeAllowed() const { return m_bIsMinimizeAllowed; }
    void SetMinimizeAllowed(BOOL bSet) { m_bIsMinimizeAllowed = bSet; }
    // Leaves keyboard mode: the key tips shown go.
    virtual void DeactivateKeyboardFocus(BOOL bSetFocus = TRUE);

    // The element the key moves the focus to among the elements, from the
    // current one (which must be among them), inside the bounds: Tab and
    // Shift+Tab walk the tab stops, the arrows probe the page in 5-pixel
    // steps. At an edge nResult asks the caller to scroll one step left (-1)
    // or right (1), or to go to the first (-2) or last (2) element; NULL
    // then, and when nothing is found.
    static CQelPBaseRibbonElement* FindNextFocusElement(UINT nChar, const CQelPRibbonElementArray& arElements,
                                                        CRect rectBounds, CQelPBaseRibbonElement* pCurrent,
                                                        BOOL bCanScrollLeft, BOOL bCanScrollRight, int& nResult);
    // The first element whose rectangle holds the point; NULL.
    static CQelPBaseRibbonElement* ElementAtPoint(CPoint point, const CQelPRibbonElementArray& arElements);

    // The bar draws the frame's caption itself (the frame's system caption is replaced).
    void SetReplaceFrameCaption(BOOL bReplace) { m_bReplaceFrameCaption = bReplace; }
    BOOL IsReplaceFrameCaption() const { return m_bReplaceFrameCaption; }

    // Image 0 is drawn right-aligned at the top of a backstage dialog of the
    // frame (CQelPDialog::OnDrawFrameRibbonImage) while the strip holds images.
    CQelPToolBarImages& GetFrameImages() { return m_FrameImages; }

    void SetVisibilityMask(DWORD dwMask) { m_dwVisibilityMask = dwMask; }
    DWORD GetVisibilityMask() const { return m_dwVisibilityMask; }

    // The category whose panels the bar shows (NULL: none); the previous one
    // is deactivated.
    CQelPRibbonCategory* GetActiveCategory() const { return m_pActiveCategory; }
    void SetActiveCategory(CQelPRibbonCategory* pCategory);
    // Print-preview mode, switched on by the print preview view while it
    // shows and off when it closes. This build keeps the mode; showing the
    // print preview category in place of the others comes with the ribbon's
    // categories.
    virtual void SetPrintPreviewMode(BOOL bSet = TRUE) { m_bPrintPreviewMode = bSet; }
    BOOL IsPrintPreviewMode() const { return m_bPrintPreviewMode; }

    // --- what the elements ask of the bar -----------------------------------
    // The bar's own bold font, else the display record's bold font.
    virtual CFont* GetBoldFont();
    void SetBoldFont(CFont* pFont) { m_pBoldFont = pFont; }
    // Hides the key tips that are shown (the bar shows none until its key tips are built).
    virtual void HideKeyTips();
    // How often HideKeyTips ran, read by tests only.
    int GetHideKeyTipsCountForTest() const { return m_nHideKeyTipsCountForTest; }
    // Label of a separator row in customization lists; empty: the library's
    // own label (string 17095).
    virtual CString GetSeparatorLabel() const { return m_strSeparatorLabel; }
    void SetSeparatorLabel(LPCTSTR lpszLabel) { m_strSeparatorLabel = lpszLabel; }
    // Icon options (0: ask the look, 2: icons, else images) of elements in
    // the quick access toolbar, on the tab row and in the backstage view.
    enum IconOption { IconByLook = 0, IconNever = 1, IconAlways = 2 };
    virtual int GetQuickAccessIconOption() const { return m_nQuickAccessIconOption; }
    virtual int GetTabRowIconOption() const { return m_nTabRowIconOption; }
    virtual int GetBackstageIconOption() const { return m_nBackstageIconOption; }
    void SetIconOptions(int nQuickAccess, int nTabRow, int nBackstage) {
        m_nQuickAccessIconOption = nQuickAccess;
        m_nTabRowIconOption = nTabRow;
        m_nBackstageIconOption = nBackstage;
    }
    // Disabled elements stay out of search results.
    virtual BOOL IsHideDisabledSearchResults() const { return m_bHideDisabledSearchResults; }
    void SetHideDisabledSearchResults(BOOL bHide) { m_bHideDisabledSearchResults = bHide; }
    // Disabled images of buttons groups are made grey from their images.
    virtual BOOL IsAlternateImages() const { return m_bAlternateImages; }
    void SetAlternateImages(BOOL bSet) { m_bAlternateImages = bSet; }
    // The quick access toolbar sits on top, in the caption.
    virtual BOOL IsQuickAccessToolbarOnTop() const { return m_bQuickAccessToolbarOnTop; }
    void SetQuickAccessToolbarOnTop(BOOL bSet) { m_bQuickAccessToolbarOnTop = bSet; }
    // The element (of those added) whose popup menu is open, or NULL.
    virtual CQelPBaseRibbonElement* GetDroppedDown();
    // Set by a ribbon edit just before it gives the keyboard focus back to
    // the bar; the bar's own focus handling reads it.
    void SetFocusReturned(BOOL bSet) { m_bFocusReturned = bSet; }
    BOOL IsFocusReturned() const { return m_bFocusReturned; }
    // The bar's tooltip window (NULL while it has none); hosted edit windows
    // register with it as tools whose text is asked for.
    CToolTipCtrl* GetToolTipCtrl() const { return m_pToolTip; }
    void SetToolTipCtrl(CToolTipCtrl* pToolTip) { m_pToolTip = pToolTip; }
    // Shows the ribbon's context menu at a screen point for an element (or
    // none). The bar's own customization menu comes with the
    // bar's saved state and customization; until then the base shows nothing
    // and a derived bar shows its own.
    virtual void OnShowRibbonContextMenu(CWnd* pWnd, int x, int y, CQelPBaseRibbonElement* pHit);
    // The caption the bar draws stands on glass (desktop composition), and
    // whether its tab row does too: the edit windows of quick access and
    // tab-row elements then paint for glass.
    virtual BOOL IsTransparentCaption() const { return m_bTransparentCaption; }
    void SetTransparentCaption(BOOL bSet) { m_bTransparentCaption = bSet; }
    virtual BOOL IsTabRowOnGlass() const { return m_bTabRowOnGlass; }
    void SetTabRowOnGlass(BOOL bSet) { m_bTabRowOnGlass = bSet; }

    // The opacity (percent, 0: none) of the separators the looks draw
    // between category tabs.
    int GetTabSeparatorOpacity() const { return m_nTabSeparatorOpacity; }
    void SetTabSeparatorOpacity(int nPercent) { m_nTabSeparatorOpacity = nPercent; }

protected:
    BOOL m_bScenicLook;                      // scenic layout of the bar
    int m_nThemeLook;                        // look value of the selected theme
    CString m_strApplicationButtonLabel;     // text of the application button
    int m_nLayoutCountForTest;               // layouts run since creation, read by tests only
    DWORD m_dwVisibilityMask;                // elements sharing no bit are hidden; -1 none
    BOOL m_bReplaceFrameCaption;             // the bar replaces the frame caption
    CQelPRibbonCategory* m_pActiveCategory;  // the category shown; NULL: none
    CArray<CQelPRibbonCategory*, CQelPRibbonCategory*> m_arCategories;  // owned
    DWORD m_dwHideFlags;                                                // HideFlags
    BOOL m_bIsMinimizeAllowed;                                          // the active tab's double click toggles
    BOOL m_bPrintPreviewMode;                                           // the print preview runs in the frame
    CArray<CQelPBaseRibbonElement*, CQelPBaseRibbonElement*> m_arrElements;
    CQelPToolBarImages m_FrameImages;   // image of the frame's backstage dialogs
    CFont* m_pBoldFont;                 // the bar's own bold font, or NULL
    int m_nHideKeyTipsCountForTest;     // HideKeyTips calls, read by tests only
    CString m_strSeparatorLabel;        // label of separator rows; empty: the library's
    int m_nQuickAccessIconOption;       // IconOption of quick access copies
    int m_nTabRowIconOption;            // IconOption of tab-row elements
    int m_nBackstageIconOption;         // IconOption of backstage elements
    BOOL m_bHideDisabledSearchResults;  // disabled elements stay out of searches
    BOOL m_bAlternateImages;            // groups make grey disabled images
    BOOL m_bQuickAccessToolbarOnTop;    // the quick access toolbar sits in the caption
    BOOL m_bFocusReturned;              // an edit gave the keyboard focus back
    CToolTipCtrl* m_pToolTip;           // the bar's tooltip window, not owned; NULL: none
    int m_nTabSeparatorOpacity = 0;     // percent of the tab separators' opacity
    BOOL m_bTransparentCaption;         // the caption stands on glass
    BOOL m_bTabRowOnGlass;              // the tab row stands on that glass
};
