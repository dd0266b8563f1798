// CQelPRibbonBar: the ribbon, a control bar (CQelPControlBar, which keeps
// its font). It owns its categories, one of which is active, keeps the hide
// flags of a minimized or hidden ribbon, and embeds the quick access toolbar,
// the elements on the right of the tab row and the customization table; the
// application button is the application's (SetApplicationButton).
//
// It lays out and paints the toolbar (in the caption when it is on top and
// the bar draws the caption, else in its row below the page), the tab row
// with the application button, and the active page
// (CQelPRibbonBarLayout.cpp); routes the mouse to them;
// takes Alt and F10 from its frame, shows key tips level by level and runs
// the element whose tip is typed, minimizes and restores itself, shows the
// print preview category in print preview mode, draws menu images with its
// elements and shows the frame's system menu (CQelPRibbonBarKeys.cpp); and
// saves and loads its state (CQelPRibbonBarState.cpp).
//
// Its elements ask it for the bold font of menu headings and descriptions,
// the label of separators in customization lists, the icon options of
// elements in the quick access toolbar, on the tab row and in the backstage
// view, whether disabled elements stay out of searches, which element's menu
// is open, its tooltip window and its context menu, whether its caption and
// tab row stand on glass, and an edit tells it when it gives the keyboard
// focus back. It finds the next element for the keyboard among a page's
// elements.
//
// It keeps the main category whose panel is the application menu, searches
// its elements by name for that menu (CQelPRibbonBarMainMenu.cpp), fills the
// library tooltips of its elements and remembers the last command whose tip
// showed (CQelPRibbonBarTips.cpp).
//
// It can draw its frame's caption (CQelPRibbonBarCaption.cpp): the title,
// the system-icon area with the system menu, the quick access toolbar on
// top, context captions above their categories' tabs, caption elements and
// the frame's own caption buttons; a click on the caption drags the frame, a
// double click maximizes or restores it. The frame tells it its activation
// and title, and an MDI frame its maximized child, whose buttons the bar
// shows at the right of the tab row. A minimized ribbon drops a tab's
// category down in a popup (CQelPRibbonBarCategoryPopup.cpp). A frame whose
// look paints its non-client area adds no caption of its own above such a
// bar; a frame with the system's non-client area keeps its system caption
// unless it is made without WS_CAPTION.
//
// The backstage view opens over the frame's client area
// (CQelPRibbonBarBackstage.cpp). The customize and context menus show
// nothing: the ribbon's customization pages are not built.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPBaseRibbonElement.h"
#include "CQelPControlBar.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonCustomizationData.h"
#include "CQelPRibbonQuickAccessToolbar.h"
#include "CQelPRibbonTabRow.h"
#include "CQelPToolBarImages.h"

class CQelPRibbonCaptionButton;
class CQelPRibbonCategory;
class CQelPRibbonContextCaption;
class CQelPRibbonKeyTip;
class CQelPRibbonMainPanel;
class CQelPRibbonPanel;
class CQelPToolbarMenuButton;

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
    // SetScenicLook marks the bar's own choice as made; IsScenicLook is TRUE
    // while the backstage view is open, else the bar's own choice once made,
    // else the look's (CQelPVisualManager::IsRibbonScenicLook).
    void SetScenicLook(BOOL bScenic, BOOL bRecalc = TRUE);
    BOOL IsScenicLook() const;
    // The theme switch passes a value of the selected theme (and FALSE).
    virtual void SetThemeLook(int nLook, BOOL bRecalc = TRUE);
    int GetThemeLook() const { return m_nThemeLook; }
    // Label of the application button ("File" in the flat themes).
    // It is the scenic text of an application button (CQelPRibbonMainButton).
    void SetApplicationButtonLabel(LPCTSTR lpszLabel);
    const CString& GetApplicationButtonLabel() const { return m_strApplicationButtonLabel; }

    // Lays out the toolbar's row, the tab row and the active page in the
    // client area and redraws.
    void RecalcLayout() override;
    // Drops the sizes of the application menu's, the backstage and every
    // category, rebuilds the library's fonts (a bar on one of them keeps it),
    // moves off an active category the customization hides and lays the bar
    // and its frame out again.
    void ResetAndRelayout();
    // The height the bar needs: toolbar row, tab row and the active page.
    int GetBarHeight(CDC* pDC);
    int GetTabRowHeight() const;
    // The height of the panels in the shown page (the collapsed panels'
    // popups take it); 0 without one.
    int GetPanelHeight() const;
    int GetCaptionHeight() const { return m_nCaptionHeight; }
    // For tests: how many layouts ran since creation.
    int GetLayoutCountForTest() const { return m_nLayoutCountForTest; }

    // Elements the bar hosts outside its categories (not owned; their owners
    // outlive the bar); the bar asks them for an open menu.
    void AddElement(CQelPBaseRibbonElement* pElement) { m_arrElements.Add(pElement); }
    // Empties arr, then appends every element (and sub-item) with the
    // command id from the application menu's and the second application
    // category, the panels and hidden elements of the categories, the quick
    // access toolbar, the tab elements and the tab-row button, and with
    // bIncludeFloaty from the mini toolbar shown.
    void GetElementsByID(UINT uiCmdID, CArray<CQelPBaseRibbonElement*, CQelPBaseRibbonElement*>& arr,
                         BOOL bIncludeFloaty = FALSE);

    // --- categories -----------------------------------------------------------
    // A new category the bar owns; the first one becomes active.
    CQelPRibbonCategory* AddCategory(LPCTSTR lpszName);
    int GetCategoryCount() const { return (int)m_arCategories.GetSize(); }
    // NULL for an index outside the list.
    CQelPRibbonCategory* GetCategory(int nIndex) const;
    // The category is shown: visible, not hidden by the mask nor by customization.
    BOOL IsCategoryShown(CQelPRibbonCategory* pCategory) const;
    int GetCategoryIndex(const CQelPRibbonCategory* pCategory) const;
    // The hide flags: panels hidden (a minimized ribbon), everything hidden.
    enum HideFlags { HidePanels = 0x1, HideAll = 0x2 };
    DWORD GetHideFlags() const { return m_dwHideFlags; }
    void SetHideFlags(DWORD dwFlags) { m_dwHideFlags = dwFlags; }
    BOOL IsMinimized() const { return (m_dwHideFlags & HidePanels) != 0; }
    // The ribbon may be minimized and restored (ToggleMinimizeState, a
    // double click on the active tab); a derived bar may forbid it.
    virtual BOOL IsMinimizeAllowed() const { return m_bIsMinimizeAllowed; }
    void SetMinimizeAllowed(BOOL bSet) { m_bIsMinimizeAllowed = bSet; }
    // Leaves keyboard mode: the key tips shown go.
    virtual void DeactivateKeyboardFocus(BOOL bSetFocus = TRUE);
    // The scale value its frame applies (the frame implementation's
    // SetRibbonScale): kept, and a bar with a window lays itself out again.
    virtual void SetScale(int nScale) {
        m_nScale = nScale;
        if (GetSafeHwnd() != NULL) RecalcLayout();
    }
    int GetScale() const { return m_nScale; }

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

    // The bar draws the frame's caption itself (the frame's system caption is
    // replaced): a change makes the frame of a made bar compute its
    // non-client area again, which then keeps only the frame's borders.
    void SetReplaceFrameCaption(BOOL bReplace);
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
    // shows and off when it closes. With print preview enabled and a print
    // preview category set, the mode hides the categories shown and shows
    // that one; leaving it brings back exactly the categories it hid.
    virtual void SetPrintPreviewMode(BOOL bSet = TRUE);
    BOOL IsPrintPreviewMode() const { return m_bPrintPreviewMode; }

    // --- what the elements ask of the bar -----------------------------------
    // The bar's own bold font, else the display record's bold font.
    virtual CFont* GetBoldFont();
    void SetBoldFont(CFont* pFont) { m_pBoldFont = pFont; }
    // Hides the key tip windows that are shown (they stay in the list).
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
    // The image size of an element made by ribbon customization (small or
    // large); the base has no images for them: 0 x 0.
    virtual CSize GetCustomImageSize(const CQelPBaseRibbonElement* /*pElement*/, BOOL /*bSmall*/) const {
        return CSize(0, 0);
    }
    // Copies made for customization (CreateCustomCopy) show a button's icon
    // in the small size only, unless the bar keeps their large images.
    virtual BOOL IsLargeCustomImages() const { return m_bLargeCustomImages; }
    void SetLargeCustomImages(BOOL bSet) { m_bLargeCustomImages = bSet; }
    // Draws the image of an element made by ribbon customization (small or
    // large) in the rectangle; the base bar has no such images and draws
    // nothing (FALSE).
    virtual BOOL DrawCustomImage(CDC* /*pDC*/, CQelPBaseRibbonElement* /*pElement*/, CRect /*rectImage*/,
                                 BOOL /*bSmall*/) {
        return FALSE;
    }
    // Disabled elements stay out of search results.
    virtual BOOL IsHideDisabledSearchResults() const { return m_bHideDisabledSearchResults; }
    void SetHideDisabledSearchResults(BOOL bHide) { m_bHideDisabledSearchResults = bHide; }
    // Disabled images of buttons groups are made grey from their images.
    virtual BOOL IsAlternateImages() const { return m_bAlternateImages; }
    void SetAlternateImages(BOOL bSet) { m_bAlternateImages = bSet; }
    // The quick access toolbar sits on top, in the caption: the bar replaces
    // the frame's caption and the toolbar is placed on top. A bar that draws
    // no caption keeps the toolbar below the ribbon whatever the placement.
    virtual BOOL IsQuickAccessToolbarOnTop() const { return m_bReplaceFrameCaption && m_bQuickAccessToolbarOnTop; }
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
    // Hides the tip the tooltip window shows (TTM_POP).
    void PopTooltip();
    // The bar hears when the mouse leaves it (armed by the first move).
    BOOL IsTrackingMouse() const { return m_bTrackingMouse; }
    void SetToolTipCtrl(CToolTipCtrl* pToolTip) { m_pToolTip = pToolTip; }
    // Shows the ribbon's context menu at a screen point for an element (or
    // none). The base shows nothing; a derived bar shows its own.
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
    // The looks draw the bar's context categories and their panels (also
    // shown in the bar's popups) without their context colours; FALSE by
    // default.
    BOOL IsContextColorSuppressed() const { return m_bContextColorSuppressed; }
    void SetContextColorSuppressed(BOOL bSet = TRUE) { m_bContextColorSuppressed = bSet; }
    // --- keyboard: key tips, Alt and F10 ------------------------------------
    // The frame passes its key downs and ups of F10 and Alt (and any other
    // key, which disarms the Alt timer); TRUE: the key is eaten.
    BOOL ProcessMenuKey(CFrameWnd* pFrame, UINT nKey, UINT nFlags);
    BOOL ProcessMenuKeyUp(CFrameWnd* pFrame, UINT nKey, UINT nFlags);
    // Shows the key tips of the top level (pParent NULL) or of a category,
    // panel or element (level 1). FALSE when key tips are off.
    BOOL EnterKeyTipLevel(CObject* pParent, BOOL bSetFocus = TRUE);
    // Shows the key tips; with a pending first character only the two-
    // character tips that begin with it.
    void ShowKeyTips(BOOL bRepos = FALSE);
    // Runs the key tip typed (two-character tips take two keys); FALSE when
    // the key matches none.
    BOOL ProcessKeyTipKey(UINT nKey);
    // Removes every key tip: each existing tip window is destroyed and each
    // tip deleted.
    void RemoveAllKeyTips();
    // The bar's cancel mode: key tips, auto-repeat, mouse marks, Alt timer.
    void OnCancelMode();
    int GetKeyTipLevel() const { return m_nKeyTipLevel; }
    CObject* GetKeyTipParent() const { return m_pKeyTipParent; }
    // The element, panel or category focused again when a level is left.
    CObject* GetRestoreElement() const { return m_pRestoreElement; }
    TCHAR GetPendingKeyTipChar() const { return m_chPendingKeyTip; }
    const CQelPRibbonKeyTipArray& GetKeyTips() const { return m_arKeyTips; }
    void EnableKeyTips(BOOL bEnable = TRUE) { m_bKeyTipsEnabled = bEnable; }
    BOOL IsKeyTipsEnabled() const { return m_bKeyTipsEnabled; }
    // While set, a tab's key tip activates its category without entering
    // the category's key tip level; clear from the start.
    void SetHoldKeyTips(BOOL bSet) { m_bHoldKeyTips = bSet; }
    BOOL IsHoldKeyTips() const { return m_bHoldKeyTips; }
    // Milliseconds Alt is held before the key tips show (timer 2).
    void SetAltDelay(UINT nDelay) { m_nAltDelay = nDelay; }
    UINT GetAltDelay() const { return m_nAltDelay; }
    BOOL IsAltTimerArmed() const { return m_bAltTimerArmed; }
    BOOL IsKeyTipsShownByAlt() const { return m_bKeyTipsShownByAlt; }
    // Set while a category's elements are collected for their key tips.
    BOOL IsCollectingKeyTips() const { return m_bCollectingKeyTips; }
    // A category sets the mark while it collects its shown elements for the
    // keyboard walk: a gallery then counts as one element, not its items.
    void SetCollectingKeyTips(BOOL bSet) { m_bCollectingKeyTips = bSet; }
    // Turns a virtual key into the character compared with key tips: the
    // character of the key in the keyboard layout, upper-cased.
    virtual void TranslateKeyTipKey(UINT& nKey);
    // The element under a client point, or NULL (tab row, caption elements,
    // quick access toolbar, then the active category).
    virtual CQelPBaseRibbonElement* HitTest(CPoint point, BOOL bCheckActiveCategory = FALSE,
                                            BOOL bCheckPanelCaption = FALSE);
    // The element that has the keyboard focus mark, or NULL.
    virtual CQelPBaseRibbonElement* GetFocused();
    // Timer ids: auto-repeat of a pressed element, Alt held.
    enum Timers { AutoRepeatTimer = 1, AltTimer = 2 };

    // --- application button, quick access toolbar, tab row -----------------
    // The application button (not owned; NULL: none). It takes the first key
    // tip of the top level.
    void SetApplicationButton(CQelPBaseRibbonElement* pButton);
    CQelPBaseRibbonElement* GetApplicationButton() const { return m_pMainButton; }
    CQelPRibbonQuickAccessToolbar& GetQuickAccessToolbar() { return m_QAToolbar; }
    // Puts copies of the commands' elements on the quick access toolbar, in
    // order (0: a separator); ids the ribbon does not have are dropped.
    void SetQuickAccessCommands(const CList<UINT, UINT>& lstCommands);
    // The ids of the toolbar's commands, in order (0 for a separator).
    void GetQuickAccessCommands(CList<UINT, UINT>& lstCommands) const;
    // Elements on the right of the tab row.
    CQelPRibbonButtonsGroup& GetTabElements() { return m_TabElements; }
    // One more element of the tab row (not owned; NULL: none), searched by
    // id and given a key tip at the top level.
    void SetTabRowButton(CQelPBaseRibbonElement* pButton);
    CQelPBaseRibbonElement* GetTabRowButton() const { return m_pTabRowButton; }
    // The quick access toolbar's customize menu at a screen point; FALSE
    // when none was shown (the bar has none of its own: a derived bar
    // shows its menu here).
    virtual BOOL ShowQuickAccessCustomizeMenu(CWnd* /*pWnd*/, int /*x*/, int /*y*/,
                                              CQelPBaseRibbonElement* /*pButton*/) {
        return FALSE;
    }
    // The backstage view is shown (it eats F10 and Alt and keeps the ribbon as it is).
    virtual void OnBackstageViewShow(BOOL bShow) { m_bBackstageShown = bShow; }
    BOOL IsBackstageViewShown() const { return m_bBackstageShown; }
    // The customization table: hidden categories and panels, panel order and names.
    CQelPRibbonCustomizationData& GetCustomizationData() { return m_CustomizationData; }
    // The first search of elements by command id: the quick access toolbar
    // (unless excluded), the application menu's and the second application
    // category (searched whole), the caption elements, the categories (in
    // visible-only mode the shown ones), the tab-row button, the tab elements.
    CQelPBaseRibbonElement* FindByID(UINT uiCmdID, BOOL bVisibleOnly = TRUE, BOOL bExcludeQuickAccess = FALSE,
                                     BOOL bDeep = FALSE);

    // --- minimized state, print preview, menus -------------------------------
    // Minimizes a shown ribbon and restores a minimized one (Ctrl+F1), then
    // tells the frame QelM_ON_TOGGLE_RIBBON_MINIMIZE_STATE (wParam TRUE:
    // now minimized).
    void ToggleMinimizeState();
    // Print preview shows its category in place of the others. While print
    // preview is enabled the category exists: one the application set, else
    // a hidden one the bar adds (named by the print preview command's
    // string) when print preview is enabled or its mode first starts.
    void EnablePrintPreview(BOOL bEnable = TRUE);
    BOOL IsPrintPreviewEnabled() const { return m_bPrintPreviewEnabled; }
    void SetPrintPreviewCategory(CQelPRibbonCategory* pCategory) { m_pPrintPreviewCategory = pCategory; }
    CQelPRibbonCategory* GetPrintPreviewCategory() const { return m_pPrintPreviewCategory; }
    // Receives the print preview category's first three panels when the mode starts.
    virtual void SetupPrintPreviewPanels(CQelPRibbonPanel* /*pPanel0*/, CQelPRibbonPanel* /*pPanel1*/,
                                         CQelPRibbonPanel* /*pPanel2*/) {}
    // Draws the image of the element linked to the menu button, else of the
    // element with its command (the edit commands' negative ids stand for
    // theirs), into a menu item; the element is marked in a menu meanwhile.
    BOOL DrawMenuImage(CDC* pDC, const CQelPToolbarMenuButton* pMenuButton, const CRect& rectImage);
    // The frame's system menu at a screen point, its items set as the
    // frame's styles and state allow; through the library's context menu
    // manager when there is one.
    void ShowSysMenu(const CPoint& point);
    // Fills the system menu as a frame of the style, zoomed or not, would
    // show it (the menu ShowSysMenu shows).
    static void PrepareSysMenu(CMenu* pMenu, DWORD dwStyle, BOOL bZoomed);
    // Where the system menu is shown: records the menu and point; the real
    // TrackPopupMenu when NULL.
    typedef BOOL(WINAPI* TrackPopupMenuFn)(HMENU, UINT, int, int, int, HWND, const RECT*);
    static TrackPopupMenuFn s_pfnTrackPopupMenu;

    // --- saved state -----------------------------------------------------------
    // REG_BINARY "State" under "<section path>QelRibbonBar-<id>" of the
    // section "QelRibbonBar": DWORD 1, BOOL quick access toolbar on top,
    // BOOL minimized, the count of the toolbar's commands (the archive's
    // count form), then a UINT id for each (0: a separator). LoadState
    // answers FALSE and leaves the bar as it was for a missing, truncated or
    // foreign value.
    BOOL LoadState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    BOOL SaveState(LPCTSTR lpszProfileName = NULL, int nIndex = -1, UINT uiID = (UINT)-1) override;
    // The same bytes in an archive; a load throws the archive's exception on
    // truncated or foreign data and then changes nothing.
    void SerializeState(CArchive& ar);
    // The state's bytes, and the bar set from them (FALSE: not a state).
    void GetStateBytes(CByteArray& bytes) const;
    BOOL ApplyStateBytes(const BYTE* pData, UINT nBytes);

    // --- the tab row's accessible object (CQelPRibbonTabRow) --------------------------
    CQelPRibbonTabRow& GetTabRow() { return m_TabRow; }
    // What accessibility reaches on from the last element of the tab row:
    // the active category (whose Left from itself comes back to that
    // element); NULL without one.
    IAccessible* GetNextNavigationObject();

protected:
    CQelPRibbonTabRow m_TabRow{this};  // the tabs of the shown categories, for accessibility

public:
    // --- application menu (CQelPRibbonBarMainMenu.cpp) ------------------------------
    // The main category (the bar owns it, outside the tab row) whose one
    // panel is the application menu the application button opens.
    CQelPRibbonMainPanel* AddMainCategory(LPCTSTR lpszName);
    CQelPRibbonCategory* GetMainCategory() const { return m_pMainCategory; }
    // The second application category (not owned; its first panel is a
    // main panel or a backstage view panel) and whether the application
    // button prefers it when both exist.
    void SetSecondApplicationCategory(CQelPRibbonCategory* pCategory) { m_pSecondAppCategory = pCategory; }
    CQelPRibbonCategory* GetSecondApplicationCategory() const { return m_pSecondAppCategory; }
    void SetPreferSecondApplicationCategory(BOOL bSet) { m_bPreferSecondApp = bSet; }
    BOOL IsPreferSecondApplicationCategory() const { return m_bPreferSecondApp; }
    // Empties arr, then adds the elements whose text or tooltip holds the
    // text (in any case): the application categories, every category, the
    // tab elements.
    void GetElementsByName(LPCTSTR lpszName, CQelPRibbonElementArray& arr, DWORD dwFlags = 0);
    // An element found by the application menu's search may be listed.
    virtual BOOL IsSearchable(CQelPBaseRibbonElement* /*pElement*/) { return TRUE; }
    // FALSE vetoes the application menu; the base asks the frame with
    // QelM_ON_BEFORE_RIBBON_MAIN_PANEL (a non-zero answer vetoes).
    virtual BOOL OnBeforeShowMainPanel();

protected:
    CQelPRibbonCategory* m_pMainCategory = NULL;       // owned; its panel is the application menu
    CQelPRibbonCategory* m_pSecondAppCategory = NULL;  // not owned
    BOOL m_bPreferSecondApp = FALSE;

public:
    // --- tooltips and the last command (CQelPRibbonBarTips.cpp) ----------------
    // Tooltips shown at all, and with the elements' descriptions.
    void EnableToolTips(BOOL bEnable = TRUE, BOOL bShowDescriptions = TRUE) {
        m_bToolTipsEnabled = bEnable;
        m_bToolTipDescriptions = bShowDescriptions;
    }
    BOOL IsToolTipEnabled() const { return m_bToolTipsEnabled; }
    BOOL IsToolTipDescriptionEnabled() const { return m_bToolTipDescriptions; }
    // Fixed widths of the tips (0: none): regular, and with a large image.
    void SetToolTipFixedWidth(int nRegular, int nLarge) {
        m_nToolTipWidthRegular = nRegular;
        m_nToolTipWidthLarge = nLarge;
    }
    int GetToolTipFixedWidthRegular() const { return m_nToolTipWidthRegular; }
    int GetToolTipFixedWidthLarge() const { return m_nToolTipWidthLarge; }
    // Command tracking: the last button whose tooltip showed is remembered
    // when its id is among the allowed ones (all when the list is empty),
    // and its tip carries the hint text as footer (for a help key, say).
    void EnableCommandTracking(BOOL bEnable, LPCTSTR lpszHintText = NULL) {
        m_bTrackCommands = bEnable;
        m_strCommandHint = lpszHintText != NULL ? lpszHintText : L"";
    }
    BOOL IsCommandTrackingEnabled() const { return m_bTrackCommands; }
    const CString& GetCommandHintText() const { return m_strCommandHint; }
    CList<UINT, UINT>& GetTrackedCommands() { return m_lstTrackedCommands; }
    UINT GetLastCommandID() const { return m_nLastCommandID; }
    // The last command becomes the element's when it is a tracked button
    // with a tooltip text, else 0 (NULL: forgotten).
    void SetLastCommandFromElement(CQelPBaseRibbonElement* pElement);
    // Gives a library tooltip the element's description (when descriptions
    // are shown), the element with the hint of a tracked command, the bar's
    // fixed widths and, unless (-1, -1), the screen location to show at.
    void FillToolTip(CToolTipCtrl* pToolTip, CQelPBaseRibbonElement* pElement, CPoint ptLocation = CPoint(-1, -1));
    // Milliseconds between the repeats of an element held pressed.
    void SetAutoRepeatDelay(UINT nDelay) { m_nAutoRepeatDelay = nDelay; }
    UINT GetAutoRepeatDelay() const { return m_nAutoRepeatDelay; }
    // Opens a pinned file of the application menu's recent files; the base
    // has the application open it.
    virtual void OpenPinnedFile(CString& strPath);
    // A tooltip text of the bar's own for the element; FALSE: the element's.
    virtual BOOL GetCustomToolTipText(CQelPBaseRibbonElement* /*pElement*/, CString& /*strText*/) { return FALSE; }
    // A minimized bar activates a tab's category instead of opening it in a
    // popup: set with SetActivatesTabsDirectly, and always on a status bar.
    BOOL ActivatesTabsDirectly() const;
    void SetActivatesTabsDirectly(BOOL bSet) { m_bActivatesTabsDirectly = bSet; }

protected:
    // The element is a tracked button with a tooltip text.
    BOOL IsTrackedCommand(CQelPBaseRibbonElement* pElement);
    // Adds the hidden print preview category when none is set.
    void EnsurePrintPreviewCategory();
    BOOL m_bToolTipsEnabled = TRUE;
    BOOL m_bToolTipDescriptions = TRUE;
    int m_nToolTipWidthRegular = 0;
    int m_nToolTipWidthLarge = 0;
    BOOL m_bTrackCommands = FALSE;
    CString m_strCommandHint;
    CList<UINT, UINT> m_lstTrackedCommands;
    UINT m_nLastCommandID = 0;
    int m_nScale = 0;  // the scale value its frame applied last
    BOOL m_bActivatesTabsDirectly = FALSE;
    UINT m_nAutoRepeatDelay = 100;

protected:
    BOOL m_bScenicLook;                      // scenic layout of the bar
    BOOL m_bScenicLookSet = FALSE;           // SetScenicLook chose m_bScenicLook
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
    CQelPToolBarImages m_FrameImages;        // image of the frame's backstage dialogs
    CFont* m_pBoldFont;                      // the bar's own bold font, or NULL
    int m_nHideKeyTipsCountForTest;          // HideKeyTips calls, read by tests only
    CString m_strSeparatorLabel;             // label of separator rows; empty: the library's
    int m_nQuickAccessIconOption;            // IconOption of quick access copies
    int m_nTabRowIconOption;                 // IconOption of tab-row elements
    int m_nBackstageIconOption;              // IconOption of backstage elements
    BOOL m_bHideDisabledSearchResults;       // disabled elements stay out of searches
    BOOL m_bLargeCustomImages = FALSE;       // customization copies keep their large images
    BOOL m_bAlternateImages;                 // groups make grey disabled images
    BOOL m_bQuickAccessToolbarOnTop;         // the toolbar placed on top (in the caption the bar draws)
    BOOL m_bFocusReturned;                   // an edit gave the keyboard focus back
    CToolTipCtrl* m_pToolTip;                // the bar's tooltip window, not owned; NULL: none
    int m_nTabSeparatorOpacity = 0;          // percent of the tab separators' opacity
    BOOL m_bContextColorSuppressed = FALSE;  // context categories drawn without their colours
    int m_nCaptionIconAreaWidth = 0;         // width of the caption's icon area (GetCaptionIconAreaWidth)
    BOOL m_bTransparentCaption;              // the caption stands on glass
    BOOL m_bTabRowOnGlass;                   // the tab row stands on that glass

    // --- keyboard, toolbar and state of the bar ------------------------------
    // The bar registers with its frame when made, and leaves it when destroyed.
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode() { return DLGC_WANTALLKEYS; }
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // The whole bar: background, caption, tabs, application button, tab-row
    // elements, the active category and the quick access toolbar.
    void DoPaint(CDC* pDC) override;
    // The look's application button face, then the button.
    void DrawApplicationButton(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    // The mouse left the bar: the element under it loses its highlight.
    afx_msg void OnMouseLeave();
    // Places the toolbar, the tab row, the application button and the page in the rectangle.
    void LayoutIn(CDC* pDC, const CRect& rectClient);
    DECLARE_MESSAGE_MAP()
    // The window that has the keyboard focus lies in the bar's top frame.
    BOOL IsFocusInFrame() const;
    void SetKeyTipFocusMark(BOOL bSet);
    // Where Escape from the key tips of a panel goes back to (NULL: nowhere).
    CObject* PanelReturnTarget(CQelPRibbonPanel* pPanel);

    CQelPBaseRibbonElement* m_pMainButton;           // application button, not owned
    CQelPBaseRibbonElement* m_pTabRowButton = NULL;  // the tab row's button, not owned
    CQelPRibbonQuickAccessToolbar m_QAToolbar;       // the quick access toolbar
    CQelPRibbonButtonsGroup m_TabElements;           // elements on the right of the tab row
    CQelPRibbonCustomizationData m_CustomizationData;
    BOOL m_bKeyTipsEnabled;                         // Alt and F10 reach the key tips
    BOOL m_bHoldKeyTips = FALSE;                    // a tab's key tip enters no category level
    UINT m_nAltDelay;                               // ms of Alt held before key tips show
    BOOL m_bAltTimerArmed;                          // timer 2 runs
    BOOL m_bKeyTipsShownByAlt;                      // key tips came from a held Alt
    int m_nKeyTipLevel;                             // -1 none, 0 top, 1 inside a parent
    CObject* m_pKeyTipParent;                       // category, panel or element; NULL: top
    CObject* m_pRestoreElement;                     // focused again when the level is left
    TCHAR m_chPendingKeyTip;                        // first character of a two-character tip
    BOOL m_bCollectingKeyTips = FALSE;              // a category's elements are collected for key tips
    CQelPRibbonKeyTipArray m_arKeyTips;             // owned
    BOOL m_bPrintPreviewEnabled;                    // SetPrintPreviewMode works
    CQelPRibbonCategory* m_pPrintPreviewCategory;   // shown in print preview; owned by the list
    CQelPRibbonCategory* m_pPrevActiveCategory;     // active before print preview
    CArray<int, int> m_arHiddenByPreview;           // categories print preview hid
    BOOL m_bRecalcPending;                          // a layout waits for an active category
    CQelPBaseRibbonElement* m_pPressedElement;      // pressed by the mouse, or NULL
    CQelPBaseRibbonElement* m_pHighlightedElement;  // under the mouse, or NULL
    BOOL m_bTrackingMouse = FALSE;                  // WM_MOUSELEAVE is awaited
    BOOL m_bBackstageShown;                         // the backstage view is shown
    int m_nCaptionHeight;                           // the caption row above the tabs; 0: none
    int m_nTabRowHeight;                            // height of the tab row
public:
    // --- the frame's caption drawn by the bar (CQelPRibbonBarCaption.cpp) -------------
    // With SetReplaceFrameCaption the bar's top row is the frame's caption:
    // the system-icon area on the left (a click opens the system menu, a
    // double click closes the frame), the quick access toolbar when it is on
    // top, the title, the context captions above their tabs, the caption
    // elements and the frame's own caption buttons (minimize, maximize or
    // restore, close, as the frame's styles allow) on the right. A click on
    // the caption anywhere else drags the frame, a double click maximizes or
    // restores it.
    // Elements in the caption (not owned), right-aligned before the frame's
    // buttons; they are searched by id and get key tips while shown.
    void AddCaptionElement(CQelPBaseRibbonElement* pElement);
    const CQelPRibbonElementArray& GetCaptionElements() const { return m_arCaptionElements; }
    // A context caption (the bar owns it) for the categories of the context id.
    CQelPRibbonContextCaption* AddContextCaption(LPCTSTR lpszName, UINT uiContextID, int nColor = 0);
    // The context caption of the id, or NULL.
    CQelPRibbonContextCaption* FindContextCaption(UINT uiContextID) const;
    // Empties arr, then adds the caption of each run of shown categories
    // with one non-zero context id, in the order of the categories.
    void GetVisibleContextCaptions(CArray<CQelPRibbonContextCaption*, CQelPRibbonContextCaption*>& arr) const;
    // The frame's caption buttons the bar shows (owned).
    const CArray<CQelPRibbonCaptionButton*, CQelPRibbonCaptionButton*>& GetFrameCaptionButtons() const {
        return m_arFrameCaptionButtons;
    }
    // A maximized MDI child's minimize, restore and close buttons on the
    // right of the tab row (bMaximized FALSE removes them); their system
    // commands go to the child.
    void SetMaximizeMode(BOOL bMaximized, CWnd* pChild = NULL);
    const CArray<CQelPRibbonCaptionButton*, CQelPRibbonCaptionButton*>& GetMDIChildButtons() const {
        return m_arMDIChildButtons;
    }
    // Every MDI caption button sends its system command to the child.
    void SetActiveMDIChild(CWnd* pChild);
    // The frame's active state the caption is drawn with.
    void SetFrameActive(BOOL bActive);
    BOOL IsFrameActive() const { return m_bFrameActive; }

public:
    // --- backstage view (CQelPRibbonBarBackstage.cpp) -------------------------------
    // The category whose first panel is the backstage view panel the view
    // shows: the second application category when its first panel is one,
    // else NULL.
    CQelPRibbonCategory* GetBackstageCategory() const;
    // Opens the backstage view over the frame's client area below the
    // caption: FALSE without a backstage view panel in the backstage
    // category, when OnBeforeShowBackstageView vetoes or the view window
    // cannot be made. Full-screen mode of a library frame ends first.
    BOOL ShowBackstageView();
    // FALSE vetoes the backstage view; the base allows it.
    virtual BOOL OnBeforeShowBackstageView() { return TRUE; }
    // The font the application button measures a backstage view panel in;
    // the base answers the bar's font (the global regular font without one).
    virtual CFont* GetBackstageFont();
    // The view is being opened or open (from ShowBackstageView until its window goes).
    BOOL IsBackstageViewOpen() const { return m_bBackstageOpen; }
    void SetBackstageViewOpen(BOOL bSet) { m_bBackstageOpen = bSet; }
    // The view shown (set and cleared by the view), or NULL.
    CWnd* GetBackstageView() const { return m_pBackstageView; }
    void SetBackstageView(CWnd* pView) { m_pBackstageView = pView; }
    // The transition of a page switch in the view: effect
    // (CQelPPageTransitionManager::Effect, 0 none) and duration in ms.
    void SetBackstagePageTransitionEffect(int nEffect, int nDuration = 300) {
        m_nBackstageTransitionEffect = nEffect;
        m_nBackstageTransitionDuration = nDuration;
    }
    int GetBackstagePageTransitionEffect() const { return m_nBackstageTransitionEffect; }
    int GetBackstagePageTransitionDuration() const { return m_nBackstageTransitionDuration; }
    // The page shown first: an index among the page buttons (-1: the first enabled one).
    void SetBackstageInitialPage(int nPage) { m_nBackstageInitialPage = nPage; }
    int GetBackstageInitialPage() const { return m_nBackstageInitialPage; }
    // The pages show their button's text as a caption.
    void EnableBackstagePageCaptions(BOOL bEnable = TRUE) { m_bBackstagePageCaptions = bEnable; }
    BOOL IsBackstagePageCaptions() const { return m_bBackstagePageCaptions; }
    // The navigation list size of property sheet pages (0 x 0: the page's own).
    void SetBackstageListSize(CSize size) { m_sizeBackstageList = size; }
    CSize GetBackstageListSize() const { return m_sizeBackstageList; }
    // What the view reports for the caption's drawing: its horizontal
    // scroll offset and whether its horizontal bar shows; a change redraws.
    void SetBackstageHorzOffset(int nOffset);
    int GetBackstageHorzOffset() const { return m_nBackstageHorzOffset; }
    void SetBackstageHorzScrollBar(BOOL bShown);
    BOOL IsBackstageHorzScrollBar() const { return m_bBackstageHorzScrollBar; }
    // The width of the backstage commands column: 0 unless the backstage
    // category's first panel is a backstage view panel; while the view is
    // open the width it reported, else that panel's commands column.
    int GetBackstageCommandsWidth() const;
    void SetBackstageCommandsWidth(int nWidth) { m_nBackstageCommandsWidth = nWidth; }

protected:
    BOOL m_bBackstageOpen = FALSE;             // ShowBackstageView runs or the view is open
    CWnd* m_pBackstageView = NULL;             // the open view (it deletes itself), or NULL
    int m_nBackstageTransitionEffect = 0;      // page switch effect, 0 none
    int m_nBackstageTransitionDuration = 300;  // ms
    int m_nBackstageInitialPage = -1;          // index among the page buttons; -1 first enabled
    BOOL m_bBackstagePageCaptions = FALSE;     // pages show their button's text
    CSize m_sizeBackstageList = CSize(0, 0);   // property sheet navigation list size
    int m_nBackstageHorzOffset = 0;            // the view's horizontal scroll offset
    BOOL m_bBackstageHorzScrollBar = FALSE;    // the view shows its horizontal bar
    int m_nBackstageCommandsWidth = 0;         // the open view's commands width

public:
    // --- the frame's caption drawn by the bar, continued ----------------------------
    // The caption row (empty unless the bar replaces the caption), the
    // title's area in it, the system-icon area, and the part of the row
    // whose clicks neither drag the frame nor reach an element (the right
    // part with the caption elements and buttons).
    CRect GetCaptionRect() const { return m_rectCaption; }
    CRect GetCaptionTextRect() const { return m_rectCaptionText; }
    CRect GetSysIconRect() const;
    CRect GetReservedCaptionRect() const { return m_rectReservedCaption; }
    // The caption-icon flag: while the bar hides everything but its caption
    // (HideAll) the caption shows the frame's icon and the looks draw no
    // quick access toolbar band nor background behind it.
    BOOL HasCaptionIcon() const { return (m_dwHideFlags & HideAll) != 0; }
    // The width of the caption's icon area (0 by default): the looks that
    // draw the caption icon place its left edge half this width right of the
    // caption's left edge plus 2. Negative widths are taken as 0.
    int GetCaptionIconAreaWidth() const { return m_nCaptionIconAreaWidth; }
    void SetCaptionIconAreaWidth(int cx) { m_nCaptionIconAreaWidth = cx > 0 ? cx : 0; }
    // The caption in the scenic look: the bar is scenic and the look allows
    // a scenic caption (CQelPVisualManager::AllowsRibbonScenicCaption).
    BOOL IsScenicCaption() const;
    // The caption's drag: sends the parent frame WM_NCLBUTTONDOWN with
    // HTCAPTION and the screen point (the frame's move loop runs).
    virtual void OnDragFrameCaption(CPoint ptScreen);
    // The caption's double click: the parent frame is maximized, or restored
    // when it is maximized (posted WM_SYSCOMMAND).
    virtual void OnCaptionDoubleClick();

protected:
    // Lays out the caption row in the rectangle; answers its height (0
    // without a replaced caption).
    int LayoutCaption(CDC* pDC, const CRect& rectClient, const CSize& sizeQAT);
    // Places the context captions above their tabs (after the tabs' layout).
    void LayoutContextCaptions();
    // Places the MDI child buttons at the right end of the tab row; answers
    // the left edge left for the tabs.
    int LayoutMDIChildButtons(CDC* pDC, const CRect& rectTabRow, int xRight);
    void DrawCaption(CDC* pDC);
    // The caption's element under the point: caption buttons, caption
    // elements, MDI buttons and context captions.
    CQelPBaseRibbonElement* HitTestCaption(CPoint point) const;
    // A left click on the caption row that no element took; TRUE when handled.
    BOOL OnCaptionLButtonDown(CPoint point);
    // The frame's caption buttons follow its styles and its zoomed state.
    void UpdateFrameCaptionButtons();
    void RemoveCaptionButtons(CArray<CQelPRibbonCaptionButton*, CQelPRibbonCaptionButton*>& arButtons);
    CQelPRibbonElementArray m_arCaptionElements;                                           // not owned
    CArray<CQelPRibbonContextCaption*, CQelPRibbonContextCaption*> m_arContextCaptions;    // owned
    CArray<CQelPRibbonCaptionButton*, CQelPRibbonCaptionButton*> m_arFrameCaptionButtons;  // owned
    CArray<CQelPRibbonCaptionButton*, CQelPRibbonCaptionButton*> m_arMDIChildButtons;      // owned
    BOOL m_bFrameActive = TRUE;
    CRect m_rectCaption;          // the caption row; empty without a replaced caption
    CRect m_rectCaptionText;      // the title's area
    CRect m_rectReservedCaption;  // caption elements and buttons
public:
    // --- a minimized ribbon's category popup (CQelPRibbonBarCategoryPopup.cpp) ------
    // A click on the tab of a minimized ribbon (unless it activates tabs
    // directly) makes the category active and drops a copy of it down below
    // the tab row, as wide as the bar; a second click closes it. FALSE when
    // nothing opened.
    BOOL ShowCategoryPopup(CQelPRibbonCategory* pCategory);
};
