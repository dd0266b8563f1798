// CQelPBaseRibbonElement: the windowless base of everything that lives on a
// ribbon. An element is owned by a container (a panel, a buttons group, a
// button's sub-items, a panel menu bar, the ribbon bar), is asked for its
// size, given a rectangle in the client coordinates of the window that hosts
// it, draws itself into that window's DC and answers the hit tests, mouse and
// keyboard events, key tips, tooltips and accessibility queries its host
// forwards. Without a host window every query answers "nothing" (NULL,
// FALSE, 0 x 0).
//
// Layout protocol (what a container does with each element):
//   1. gives it its parents (SetParentCategory, SetParentMenu,
//      SetParentRibbonBar) before asking for sizes;
//   2. SetInitialMode for a fresh layout (a one-row panel: SetCompactMode);
//   3. OnCalcTextSize with the container's font selected;
//   4. GetSize, then CanBeCompacted / SetCompactMode (TRUE) step by step;
//   5. writes the rectangle (empty: hidden) and calls OnAfterChangeRect;
//   6. optionally StretchToWholeRow for the large row;
//   7. OnDraw for every element with a non-empty rectangle, then key tips.
//
// Copies (quick access toolbar, search results, sub-items of copied
// containers) are objects of the source's run-time class filled by CopyFrom;
// a copy records the root of its copy chain as its source element, which
// must outlive it.
//
// The behaviour of the element (commands, popup-menu link, key tips,
// accessibility, copies, finders, lists and search) lives in
// CQelPBaseRibbonElementBehaviour.cpp.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPBaseAccessibleObject.h"
#include "CQelPRibbonCustomizationData.h"
#include "QelNoColor.h"

class CQelPBaseRibbonElement;
class CQelPGridCtrl;
class CQelPGridRow;
class CQelPPopupMenu;
class CQelPRibbonButton;
class CQelPRibbonBar;
class CQelPRibbonButtonsGroup;
class CQelPRibbonCategory;
class CQelPRibbonCmdUI;
class CQelPRibbonKeyTip;
class CQelPRibbonPanel;
class CQelPRibbonPanelMenuBar;
class CQelPToolbarMenuButton;

typedef CArray<CQelPBaseRibbonElement*, CQelPBaseRibbonElement*> CQelPRibbonElementArray;
typedef CArray<CQelPRibbonKeyTip*, CQelPRibbonKeyTip*> CQelPRibbonKeyTipArray;

// The first non-NULL answer of a query asked of each element of a list in
// order (containers search their children with it), or NULL.
template <class Query>
CQelPBaseRibbonElement* QelFirstRibbonHit(const CQelPRibbonElementArray& arElements, Query query) {
    for (INT_PTR i = 0; i < arElements.GetSize(); ++i) {
        CQelPBaseRibbonElement* pHit = query(arElements[i]);
        if (pHit != NULL) return pHit;
    }
    return NULL;
}

// Command ids the ribbon treats specially.
namespace QelRibbonIds {
const UINT WindowListItem = 0xFF00;  // a window-list item: the MDI child's handle is the element's data
// The recent-file command range.
inline bool IsRecentFileCommand(UINT id) { return id >= 0xE110 && id <= 0xE11F; }
// The system commands.
inline bool IsSystemCommand(UINT id) { return id >= 0xF000 && id <= 0xF1EF; }
// 0 and -1 carry no command.
inline bool IsNoCommand(UINT id) { return id == 0 || id == (UINT)-1; }
// The library's standard commands that never go to the quick access toolbar.
inline bool IsStandardCommand(UINT id) {
    return IsRecentFileCommand(id) || (id > 0xE20F && id < 0xE220) || IsSystemCommand(id) || id > 0xFEFF;
}
}  // namespace QelRibbonIds

class CQelPBaseRibbonElement : public CQelPBaseAccessibleObject {
    DECLARE_DYNAMIC(CQelPBaseRibbonElement)
public:
    CQelPBaseRibbonElement();
    ~CQelPBaseRibbonElement() override;

    // --- accessibility (the accessible base's operations) -----------------
    HRESULT get_accParent(IDispatch** ppdispParent) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    // The window whose accessible object is the element's parent: the ribbon
    // bar, else the panel menu bar, else the ribbon bar of the category.
    virtual CWnd* GetAccessibleOwnerWnd();
    // Clears the record and fills it for the element itself; TRUE.
    virtual BOOL FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data);
    // The window that hosts the element: the ribbon bar; else the category's
    // ribbon bar; else the window that owns the panel menu bar; NULL. The
    // accessible base fills the element's record through it and SetAccData.
    CWnd* GetParentWnd() override;
    BOOL SetAccData(CWnd* pParent, QelAccessibilityData& data) override;

    // --- the element's operations, in slot order ---------------------------
    virtual void SetID(UINT nID) { m_nID = nID; }
    // A text with a line break keeps the part before it; the rest are the keys.
    virtual void SetText(LPCTSTR lpszText);
    virtual void SetKeys(LPCTSTR lpszKeys, LPCTSTR lpszMenuKeys = NULL);
    virtual void SetTextOnRight(BOOL bOnRight = TRUE) { m_bTextOnRight = bOnRight; }
    virtual CString GetToolTipText() const;
    virtual CString GetDescription() const { return m_strDescription; }
    virtual void SetToolTipText(LPCTSTR lpszText) { m_strToolTip = lpszText; }
    virtual void SetDescription(LPCTSTR lpszText) { m_strDescription = lpszText; }
    virtual BOOL IsHighlighted() const { return m_bIsHighlighted; }
    virtual BOOL IsFocused() const { return m_bIsFocused; }
    virtual BOOL IsPressed() const { return m_bIsPressed; }
    virtual BOOL IsDisabled() const { return m_bIsDisabled; }
    virtual BOOL IsChecked() const { return m_bIsChecked; }
    virtual BOOL IsDroppedDown() const { return m_bIsDroppedDown; }
    virtual BOOL IsAlwaysLarge() const { return m_bIsAlwaysLarge; }
    // TRUE: one size step down; FALSE: one step up.
    virtual void SetCompactMode(BOOL bCompact = TRUE);
    virtual BOOL CanBeCompacted() const;
    virtual void SetExtraSize(CSize size) { m_sizeExtra = size; }
    virtual CSize GetSize(CDC* pDC);
    virtual CSize GetRegularSize(CDC* pDC) = 0;
    virtual CSize GetCompactSize(CDC* pDC) { return GetRegularSize(pDC); }
    virtual CSize GetIntermediateSize(CDC* pDC) { return GetRegularSize(pDC); }
    virtual BOOL HasLargeMode() const { return FALSE; }
    virtual BOOL HasIntermediateMode() const { return TRUE; }
    virtual BOOL HasCompactMode() const { return FALSE; }
    // Clears both mode flags and takes the mode a fresh layout starts from;
    // FALSE when no mode applies.
    virtual BOOL SetInitialMode(BOOL bOneRow = FALSE);
    virtual CSize GetImageSize(BOOL /*bSmall*/) const { return CSize(0, 0); }
    virtual BOOL IsSeparator() const { return FALSE; }
    virtual BOOL IsTabStop() const { return TRUE; }
    virtual void DrawImage(CDC* /*pDC*/, BOOL /*bSmall*/, CRect /*rectImage*/) {}
    virtual HICON GetIcon(BOOL /*bLarge*/ = TRUE) { return NULL; }
    virtual void OnAfterChangeRect(CDC* pDC);
    virtual void OnShow(BOOL /*bShow*/) {}
    virtual CQelPBaseRibbonElement* HitTest(CPoint /*point*/) { return this; }
    virtual CQelPRibbonPanel* GetParentPanel() const;
    // Also records whether the window is a ribbon bar.
    virtual void SetParentRibbonBar(CWnd* pRibbonBar);
    virtual BOOL HasMenu() const { return FALSE; }
    virtual BOOL HasPin() const { return FALSE; }
    virtual BOOL HasSubItems() const { return FALSE; }
    // Tells the frame, once per drop, that the element's menu opens.
    virtual BOOL OnShowPopupMenu();
    virtual BOOL CanBeAddedToQuickAccessToolbar() const;
    virtual BOOL WantsNavigationKeys() const { return FALSE; }
    virtual UINT GetNotifyID() { return m_nID; }
    virtual BOOL IsAutoRepeatMode(int& /*nDelay*/) const { return FALSE; }
    virtual BOOL OnAutoRepeat() { return FALSE; }
    virtual BOOL StretchToWholeRow(CDC* pDC, int nHeight);
    virtual BOOL OnDrawMenuImage(CDC* /*pDC*/, CRect /*rect*/) { return FALSE; }
    virtual CRect GetRect() const { return m_rect; }
    virtual void SetVisibilityMask(DWORD dwMask, BOOL /*bRecurse*/ = TRUE) { m_dwVisibilityMask = dwMask; }
    virtual BOOL IsDrawImageAsIcon() const { return FALSE; }
    virtual void SetParentCategory(CQelPRibbonCategory* pParent) { m_pParent = pParent; }
    virtual void CopyFrom(const CQelPBaseRibbonElement& src);
    virtual void CopyMissingFrom(const CQelPBaseRibbonElement& src);
    virtual void SetParentMenu(CQelPRibbonPanelMenuBar* pMenuBar) { m_pParentMenu = pMenuBar; }
    // Links the root of the element's copy chain (NULL for a generated root).
    virtual void SetSourceElement(CQelPBaseRibbonElement* pSource);
    virtual int AddToListBox(CListBox* pListBox, BOOL bDeep);
    virtual CQelPGridRow* AddToGrid(CQelPGridCtrl* pGrid, CQelPGridRow* pParentRow);
    virtual void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                              BOOL bHighlighted);
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnCalcTextSize(CDC* /*pDC*/) {}
    virtual void CleanUpSizes() {}
    virtual void OnFontChanged(CFont* /*pFont*/) {}
    virtual HCURSOR GetCursor() const { return NULL; }
    virtual BOOL CanBeStretched() { return TRUE; }
    virtual BOOL CanBeStretchedHorizontally() { return m_bCanBeStretchedHorizontally; }
    virtual BOOL CanBeReduced() const { return FALSE; }
    virtual void ReduceSize(CDC* /*pDC*/) {}
    virtual BOOL CanBeCollapsed() const { return TRUE; }
    virtual void ClosePopupMenu();
    virtual CQelPBaseRibbonElement* Find(const CQelPBaseRibbonElement* pElement);
    virtual CQelPBaseRibbonElement* FindByID(UINT uiCmdID);
    virtual CQelPBaseRibbonElement* FindByIDNonCustom(UINT uiCmdID);
    virtual CQelPBaseRibbonElement* FindByData(DWORD_PTR dwData);
    virtual CQelPBaseRibbonElement* FindBySourceElement(CQelPBaseRibbonElement* pSource);
    // Tooltip and description from the command's string resource.
    virtual void UpdateTooltipInfo();
    // Inserts a quick access copy before the toolbar's last child (its
    // customize button); FALSE without a toolbar.
    virtual BOOL AddToQuickAccessToolbar(CQelPRibbonButtonsGroup* pToolbar);
    virtual UINT GetID() const { return m_nID; }
    virtual CQelPBaseRibbonElement* CreateQATCopy();
    virtual CQelPBaseRibbonElement* CreateCustomCopy();
    virtual void Redraw();
    virtual void DestroyCtrl() {}
    virtual CQelPBaseRibbonElement* GetPressed() { return m_bIsPressed ? this : NULL; }
    virtual CQelPBaseRibbonElement* GetDroppedDown() { return m_bIsDroppedDown ? this : NULL; }
    virtual CQelPBaseRibbonElement* GetHighlighted() { return m_bIsHighlighted ? this : NULL; }
    virtual CQelPBaseRibbonElement* GetFocused() { return m_bIsFocused ? this : NULL; }
    virtual void OnDrawKeyTip(CDC* pDC, const CRect& rect, BOOL bIsMenu);
    // The key tip's box; a single mnemonic of the text becomes the keys of an
    // element in a panel menu that has none.
    virtual CSize GetKeyTipSize(CDC* pDC);
    virtual CRect GetKeyTipRect(CDC* /*pDC*/, BOOL /*bIsMenu*/) { return CRect(0, 0, 0, 0); }
    // What a pressed key tip does; TRUE when handled.
    virtual BOOL OnKey(BOOL bIsMenuKey);
    virtual void AddToKeyList(CQelPRibbonKeyTipArray& arKeys);
    // A menu's mnemonic key (the character typed): TRUE when the element
    // handled it (the recent files list clicks the file numbered so).
    virtual BOOL FindByText(TCHAR /*chKey*/) { return FALSE; }
    virtual void GetElementsByID(UINT uiCmdID, CQelPRibbonElementArray& arElements);
    virtual void GetVisibleElements(CQelPRibbonElementArray& arElements);
    virtual void GetElementsByName(LPCTSTR lpszName, CQelPRibbonElementArray& arElements);
    virtual void GetElements(CQelPRibbonElementArray& arElements);
    // TRUE asks the caller to stop: the results reached nMaxResults.
    virtual BOOL AddToSearchResults(const CStringArray& arWords, CQelPRibbonElementArray& arResults, int nMaxResults,
                                    BOOL bDescription, BOOL bAllWords);
    virtual void OnRepositionCtrl() {}
    virtual void OnRTLChanged(BOOL /*bIsRTL*/) {}
    virtual void OnAddedToMenuButton(CQelPRibbonButton* /*pButton*/) {}
    virtual BOOL IsNotOnRibbonBar() const { return m_pRibbonBar == NULL; }
    virtual void OnMenuOpened(CQelPRibbonPanelMenuBar* /*pMenuBar*/, CQelPRibbonButton* /*pButton*/) {}
    virtual void NotifyHighlightListItem(int nIndex);
    virtual BOOL HasNoMnemonicKey() const { return FALSE; }
    virtual BOOL IsScrolledOut() const;
    virtual CQelPBaseRibbonElement* GetFirstTabStop();
    virtual CQelPBaseRibbonElement* GetLastTabStop();
    virtual void GetItemIDsList(CList<UINT, UINT>& lstItems) const;
    virtual BOOL IsBackstageViewMode() const { return m_bIsBackstageViewMode; }
    virtual void SetBackstageViewMode(BOOL bOn = TRUE) { m_bIsBackstageViewMode = bOn; }
    virtual CQelPBaseRibbonElement* GetBackstageViewItem() const { return NULL; }
    virtual CWnd* GetNotifyTarget();
    virtual BOOL CanBeAlignedToBottom() const { return TRUE; }
    virtual void SetMenuItemLook(BOOL bSet = TRUE) { m_bMenuItemLook = bSet; }
    BOOL IsMenuItemLook() const { return m_bMenuItemLook; }
    // Set while the ribbon bar draws the element's image into a classic menu
    // item (CQelPRibbonBar::DrawMenuImage).
    BOOL IsDrawnInMenu() const { return m_bDrawnInMenu; }
    void SetDrawnInMenu(BOOL bSet) { m_bDrawnInMenu = bSet; }
    virtual int DoDrawText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                           COLORREF clrText = QelNoColor);
    virtual void OnLButtonDown(CPoint point);
    virtual BOOL OnLButtonUp(CPoint /*point*/) { return FALSE; }
    virtual void OnMouseMove(CPoint point);
    virtual void OnLButtonDblClk(CPoint /*point*/) {}
    virtual void OnHighlight(BOOL /*bHighlight*/) {}
    virtual void OnSetFocus(BOOL /*bSet*/) {}
    virtual void OnUpdateCmdUI(CQelPRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    virtual BOOL OnProcessKeyBlock(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/, BOOL /*bKeyDown*/) {
        return FALSE;
    }
    virtual BOOL ReplaceByID(UINT /*uiCmdID*/, CQelPBaseRibbonElement* /*pElem*/) { return FALSE; }
    virtual BOOL ReplaceSubitemByID(UINT /*uiCmdID*/, CQelPBaseRibbonElement* /*pElem*/, BOOL /*bCopyContent*/) {
        return FALSE;
    }
    virtual void OnEnable(BOOL /*bEnable*/) {}
    virtual void OnSetStyle(int /*nStyle*/) {}
    virtual int GetDropDownImageWidth() const { return 0; }
    virtual BOOL OnProcessKey(UINT /*nChar*/) { return FALSE; }
    virtual BOOL IsTabNavigable() const { return FALSE; }
    virtual BOOL IsEditing() const { return FALSE; }
    virtual void OnAccDefaultAction() { NotifyCommand(TRUE); }
    virtual BOOL CanBeLastInRow() const { return TRUE; }
    virtual BOOL HasTooltipBelow() const { return TRUE; }
    virtual void OnVisualManagerChanged() {}
    virtual BOOL IsCaptionButton() const { return FALSE; }
    virtual void OnMenuBarItem(CQelPRibbonPanelMenuBar* /*pMenuBar*/) {}
    // Sends (or posts) the command to the notify target; TRUE when sent.
    virtual BOOL NotifyCommand(BOOL bWithDelay = FALSE);
    virtual void SetCustom(BOOL bSet = TRUE) { m_bIsCustom = bSet; }
    // Takes the text and the flag word of a customization record.
    virtual void ApplyCustomizationData(const CQelPRibbonCustomizationData::ElementRecord& record);
    virtual BOOL IsHidden() const;

    // --- as the owner of a drop-down list (CQelPDropDownList) ---------------
    // The highlighted item changed (-1: none); nothing in the base.
    virtual void OnHighlightListItem(int /*nIndex*/) {}
    // The item at the position was chosen; nothing in the base.
    virtual void OnSelectListItem(int /*nIndex*/) {}
    // Draws the item at the position; FALSE (the list draws it) in the base.
    virtual BOOL OnDrawListItem(CDC* /*pDC*/, int /*nIndex*/, CQelPToolbarMenuButton* /*pItem*/, BOOL /*bHighlight*/) {
        return FALSE;
    }
    // The size of the item at the position; 0 x 0 (the list measures it) in the base.
    virtual CSize OnGetListItemSize(CDC* /*pDC*/, int /*nIndex*/, CQelPToolbarMenuButton* /*pItem*/, int /*cx*/,
                                    int /*cy*/) {
        return CSize(0, 0);
    }

    // --- non-virtual -------------------------------------------------------
    // Links the open popup menu (NULL: it went away).
    void SetDroppedDown(CQelPPopupMenu* pPopupMenu);
    // A command was chosen from the element's menu: the element leaves its
    // pressed state and, inside a ribbon panel menu, that menu closes.
    void AfterMenuCommand();
    BOOL IsParentPanelListMode() const;
    // Clears the dropped-down state and closes the menu window that shows
    // the element (popup menu bars call it when a key closes a sub-menu).
    void CloseParentMenu();
    // The mode value of the panel shown by the parent panel menu bar; 0
    // outside panel menus.
    int GetMenuPanelMode() const;
    // Writes the rectangle (containers; empty hides the element).
    void SetRect(const CRect& rect) { m_rect = rect; }
    void SetData(DWORD_PTR dwData) { m_dwData = dwData; }
    // The panel's layout: the row (or column) that holds the element, -1
    // when not placed, 999 for a full-height element of a row layout.
    int GetRow() const { return m_nRow; }
    void SetRow(int nRow) { m_nRow = nRow; }
    // The panel made the element as wide as the widest of its column.
    BOOL IsSameWidth() const { return m_bIsSameWidth; }
    void SetSameWidth(BOOL bSet) { m_bIsSameWidth = bSet; }
    // The panel's stretch-single setting, copied in when it is inserted.
    void SetPanelStretch(BOOL bSet) { m_bPanelStretch = bSet; }
    DWORD_PTR GetData() const { return m_dwData; }
    DWORD GetVisibilityMask() const { return m_dwVisibilityMask; }
    const CString& GetText() const { return m_strText; }
    const CString& GetKeys() const { return m_strKeys; }
    const CString& GetMenuKeys() const { return m_strMenuKeys; }
    BOOL IsTextOnRight() const { return m_bTextOnRight; }
    CQelPRibbonCategory* GetParentCategory() const { return m_pParent; }
    CQelPRibbonButtonsGroup* GetParentGroup() const { return m_pParentGroup; }
    void SetParentGroup(CQelPRibbonButtonsGroup* pGroup) { m_pParentGroup = pGroup; }
    CQelPRibbonPanelMenuBar* GetParentMenuBar() const { return m_pParentMenu; }
    CWnd* GetParentRibbonBar() const { return m_pRibbonBar; }
    // The ribbon bar that shows the element, directly or through its
    // category; NULL.
    CQelPRibbonBar* GetRibbonBar() const;
    BOOL IsOnRibbonBar() const { return m_bIsOnRibbonBar; }
    // The host window is a CQelPRibbonStatusBar (set with the parent bar).
    BOOL IsOnStatusBar() const { return m_bIsOnStatusBar; }
    CQelPBaseRibbonElement* GetSourceElement() const { return m_pOriginal; }
    CQelPPopupMenu* GetPopupMenu() const { return m_pPopupMenu; }
    BOOL IsCompactMode() const { return m_bCompactMode; }
    // Sets both mode flags as they are (containers drawing a child in
    // another mode for one call put them back with it).
    void SetModeFlags(BOOL bCompact, BOOL bIntermediate) {
        m_bCompactMode = bCompact;
        m_bIntermediateMode = bIntermediate;
    }
    BOOL IsIntermediateMode() const { return m_bIntermediateMode; }
    BOOL IsQATMode() const { return m_bQuickAccessMode; }
    void SetQuickAccessMode(BOOL bSet = TRUE) { m_bQuickAccessMode = bSet; }
    // The plain flag (TRUE at construction, copied by CopyFrom). On the quick
    // access toolbar it lets the application button's accessible navigation
    // lead there.
    BOOL GetPlainFlag() const { return m_bReserved; }
    // Added to the horizontal margin in backstage mode.
    int GetBackstageExtraMargin() const { return m_nBackstageExtraMargin; }
    void SetBackstageExtraMargin(int nMargin) { m_nBackstageExtraMargin = nMargin; }
    void SetPlainFlag(BOOL bSet) { m_bReserved = bSet; }
    BOOL IsOneRow() const { return m_bIsOneRow; }
    void SetOneRow(BOOL bSet = TRUE) { m_bIsOneRow = bSet; }
    BOOL IsSearchResultMode() const { return m_bSearchResultMode; }
    void SetSearchResultMode(BOOL bSet = TRUE) { m_bSearchResultMode = bSet; }
    BOOL IsDefaultMenuLook() const { return m_bIsDefaultMenuLook; }
    void SetDefaultMenuLook(BOOL bSet = TRUE) { m_bIsDefaultMenuLook = bSet; }
    // Set while the element draws itself as a list row (a list panel sets it
    // around the drawing of its elements).
    BOOL IsDrawingOnList() const { return m_bIsDrawingOnList; }
    void SetDrawingOnList(BOOL bSet) { m_bIsDrawingOnList = bSet; }
    BOOL IsTabElement() const { return m_bIsTabElement; }
    void SetTabElement(BOOL bSet = TRUE) { m_bIsTabElement = bSet; }
    BOOL IsCustom() const { return m_bIsCustom; }
    BOOL IsGenerated() const { return m_bIsGenerated; }
    void SetGenerated(BOOL bSet = TRUE) { m_bIsGenerated = bSet; }
    int GetLocationInGroup() const { return m_Location; }
    void SetLocationInGroup(int nLocation) { m_Location = nLocation; }
    // A gallery's menu item shown above its grid (else below it).
    BOOL IsOnTop() const { return m_bIsOnTop; }
    void SetOnTop(BOOL bSet) { m_bIsOnTop = bSet; }
    BOOL IsAlwaysDrawBorder() const { return m_bAlwaysDrawBorder; }
    void SetAlwaysDrawBorder(BOOL bSet) { m_bAlwaysDrawBorder = bSet; }
    BOOL IsDisabledInList() const { return m_bIsDisabledInList; }
    // The interaction flags, set by the host window's mouse and keyboard handling.
    void SetHighlighted(BOOL bSet) { m_bIsHighlighted = bSet; }
    void SetFocusedFlag(BOOL bSet) { m_bIsFocused = bSet; }
    void SetPressed(BOOL bSet) { m_bIsPressed = bSet; }
    void SetDisabled(BOOL bSet) { m_bIsDisabled = bSet; }
    void SetChecked(BOOL bSet) { m_bIsChecked = bSet; }
    void SetRadio(BOOL bSet) { m_bIsRadio = bSet; }
    BOOL IsRadio() const { return m_bIsRadio; }
    void SetForcedDisabledLook(BOOL bSet) { m_bForcedDisabledLook = bSet; }
    BOOL IsForcedDisabledLook() const { return m_bForcedDisabledLook; }
    void SetNotifyTarget(CWnd* pWnd) { m_pWndTargetCmd = pWnd; }
    void SetAutoTooltip(BOOL bSet) { m_bEnableUpdateTooltipInfo = bSet; }
    void SetShowShortcut(BOOL bSet) { m_bShowShortcutKeys = bSet; }
    void SetCanBeStretchedHorizontally(BOOL bSet) { m_bCanBeStretchedHorizontally = bSet; }
    void SetAlwaysLarge(BOOL bSet = TRUE) { m_bIsAlwaysLarge = bSet; }
    void SetDrawDefaultImage(BOOL bSet) { m_bDrawDefaultIcon = bSet; }
    BOOL IsDrawDefaultImage() const { return m_bDrawDefaultIcon; }
    void SetBackstageImage(BOOL bSet) { m_bShowBackstageImage = bSet; }
    BOOL IsBeingSynchronized() const { return m_bIsSynchronizing; }
    void SetBeingSynchronized(BOOL bSet) { m_bIsSynchronizing = bSet; }
    BOOL IsFillsWhenUnlabelled() const { return m_bFillsWhenUnlabelled; }
    void SetFillsWhenUnlabelled(BOOL bSet) { m_bFillsWhenUnlabelled = bSet; }
    // An element keeping its own colours draws its normal images and arrows
    // where the look would give it the light set of a coloured band.
    BOOL HasOwnColors() const { return m_bOwnColors; }
    void SetOwnColors(BOOL bSet) { m_bOwnColors = bSet; }
    DWORD GetCustomizationFlags() const { return m_dwCustomizationFlags; }
    int GetTextLeftOverride() const { return m_nTextLeftOverride; }
    void SetTextLeftOverride(int nLeft) { m_nTextLeftOverride = nLeft; }

    // Text with & mnemonics removed (a doubled & stays one &).
    static CString RemoveMnemonics(const CString& strText);
    // The character after a single & of the text, when it is not the last
    // and not itself an &; empty otherwise.
    static CString MnemonicKey(const CString& strText);

protected:
    // The keys the key tip and the shortcut show: the keys, or the text's
    // mnemonic for an element in a panel menu.
    CString DerivedKeys() const;
    // The parent window's frame gets the message (frame notifications).
    LRESULT SendToHostParent(UINT nMsg, WPARAM wParam, LPARAM lParam);
    // Draws the text of a list row in the row deflated by 3 pixels
    // horizontally, vertically centred on one line, as an enabled element.
    void DrawListRowText(CDC* pDC, const CString& strText, CRect rectRow);
    // Restores (when minimized) and activates the MDI child in the data.
    BOOL ActivateWindowListChild(BOOL bWithDelay);
    // Sets the three interaction flags FALSE; TRUE when one was set.
    BOOL ClearInteractionFlags();
    // Closes the menu of an element other than this one.
    void CloseOtherMenu(CQelPBaseRibbonElement* pDropped);

    int m_Location;                           // place in a buttons group: 1 only, 2 first, 3 last, 4 middle; 0 none
    UINT m_nID;                               // command id; 0 and -1: none
    DWORD_PTR m_dwData;                       // caller data (window-list items: the MDI child)
    DWORD m_dwVisibilityMask;                 // hidden while the bar's mask shares no bit
    CString m_strText;                        // caption, & mnemonics kept
    CString m_strKeys;                        // key tip of the element
    CString m_strMenuKeys;                    // key tip of the menu part
    BOOL m_bTextOnRight;                      // large image with the text beside it
    CRect m_rect;                             // in the host's client coordinates; empty: not shown
    CQelPRibbonCategory* m_pParent;           // category whose panel holds it
    CQelPRibbonButtonsGroup* m_pParentGroup;  // buttons group that holds it
    CQelPRibbonPanelMenuBar* m_pParentMenu;   // panel menu bar that shows it
    CWnd* m_pRibbonBar;                       // the window that hosts it directly
    BOOL m_bCompactMode;                      // image only
    BOOL m_bIntermediateMode;                 // small image and text
    BOOL m_bIsOneRow;                         // from a single-row panel
    BOOL m_bQuickAccessMode;                  // a quick access toolbar copy
    BOOL m_bIsOnRibbonBar;                    // the host window is a CQelPRibbonBar
    BOOL m_bIsOnStatusBar;                    // the host window is a CQelPRibbonStatusBar
    BOOL m_bSearchResultMode;                 // a copy in a search-result menu
    BOOL m_bMenuItemLook;                     // search copies in the classic look draw as menu items
    BOOL m_bDrawnInMenu = FALSE;              // its image is drawn into a classic menu item
    BOOL m_bMenuImageByElement;               // classic menu items draw their image through the element
    BOOL m_bIsHighlighted;                    // mouse over it
    BOOL m_bIsFocused;                        // keyboard focus
    BOOL m_bIsPressed;                        // mouse button down on it
    BOOL m_bIsDisabled;                       // command-UI disabled
    BOOL m_bForcedDisabledLook;               // a menu-only button drawn disabled too
    BOOL m_bIsChecked;                        // command-UI check state (2: indeterminate)
    BOOL m_bIsRadio;                          // command-UI radio mark
    BOOL m_bIsDroppedDown;                    // its popup menu is open
    CQelPBaseRibbonElement* m_pOriginal;      // root of the copy chain, or NULL
    CString m_strToolTip;                     // tooltip text
    CString m_strDescription;                 // long description
    int m_nRow;                               // row of the panel's layout, -1 when not placed
    BOOL m_bIsSameWidth;                      // widened to its column's widest by the panel
    BOOL m_bIsSynchronizing;                  // a value update from a same-id element is being applied
    CQelPPopupMenu* m_pPopupMenu;             // the open popup menu
    int m_nTextLeftOverride;                  // >0: left edge of the text inside the element
    BOOL m_bAlwaysDrawBorder;                 // group flag, from a ribbon bar query during group layout
    BOOL m_bReserved;                         // plain flag, copied by CopyFrom
    BOOL m_bIsDefaultMenuLook;                // drawn like a classic popup-menu item
    BOOL m_bIsAlwaysLarge;                    // never reduced below the regular size
    BOOL m_bDrawDefaultIcon;                  // draw the look's default image without one of its own
    BOOL m_bIsOnTop;                          // a gallery's menu item above its icons
    BOOL m_bNotifyBeforeMenu;                 // the before-menu message went out for this drop
    BOOL m_bIsTabElement;                     // on the ribbon's tab row
    BOOL m_bEnableUpdateTooltipInfo;          // tooltip and description from the string resource
    BOOL m_bShowShortcutKeys;                 // the tooltip shows the accelerator
    BOOL m_bPanelStretch;                     // the panel's stretch-single setting (not read here)
    BOOL m_bCanBeStretchedHorizontally;       // a panel may widen it to its width
    int m_nGlowSize;                          // glow of text drawn on glass
    BOOL m_bIsBackstageViewMode;              // shown in the backstage view
    BOOL m_bShowBackstageImage;               // the image is shown in backstage mode
    int m_nBackstageExtraMargin;              // added to the backstage horizontal margin
    CWnd* m_pWndTargetCmd;                    // receives WM_COMMAND; NULL: the host's parent
    BOOL m_bIsCustom;                         // made by ribbon customization
    DWORD m_dwCustomizationFlags;             // flag word of a customization record
    int m_nReservedValue;                     // plain value, copied by CopyFrom
    BOOL m_bIsDisabledInList;                 // disabled state in customization lists
    CSize m_sizeExtra;                        // added to every size the element reports
    BOOL m_bIsGenerated;                      // generated item; never a copy's source
    BOOL m_bIsDrawingOnList;                  // drawing itself as a list row
    BOOL m_bShowDescription;                  // the description is drawn under the text in menus
    BOOL m_bSkipIconImage;                    // never drawn through its cached icon
    BOOL m_bFillsWhenUnlabelled;              // an edit without image and label fills the element
    BOOL m_bOwnColors;                        // keeps its normal images and arrows on coloured bands
};
