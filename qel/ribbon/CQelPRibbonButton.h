// CQelPRibbonButton: the command button most of the ribbon is made of. It
// shows a large image with its text below (regular size), a small image with
// the text beside it (intermediate) or the small image alone (compact); it
// may carry a menu (a menu handle, sub-item elements it owns, or a popup
// dialog), be split into a command part and a menu part, show its
// description under its text in menus, list the MDI child windows as its
// sub-items, and take part in the backstage view.
//
// The button's data and layout are here (CQelPRibbonButton.cpp), its drawing
// in CQelPRibbonButtonPaint.cpp, and its menus, input, key tips,
// accessibility and copies in CQelPRibbonButtonInput.cpp.
//
// Sub-items open in a ribbon panel menu (CQelPRibbonPanelMenu) that shows
// copies of them, below the button or, inside a menu, beside its row; a
// windows-list button rebuilds its window items first. A menu handle opens
// in a library popup menu, a popup dialog template in a dialog popup menu
// (CQelPDlgPopupMenu) whose dialog talks back through
// CQelPParentRibbonButtonPtr.
#pragma once
#include "CQelPBaseRibbonElement.h"

class CQelPRibbonButton : public CQelPBaseRibbonElement {
    DECLARE_DYNCREATE(CQelPRibbonButton)
public:
    CQelPRibbonButton();
    // The icon is the small icon; the button has no large image.
    CQelPRibbonButton(UINT nID, LPCTSTR lpszText, HICON hIcon, BOOL bAutoDestroyIcon = FALSE,
                      BOOL bAlphaBlendIcon = FALSE);
    CQelPRibbonButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex = -1, int nLargeImageIndex = -1,
                      BOOL bAlwaysShowDescription = FALSE);
    ~CQelPRibbonButton() override;

    // --- element operations the button gives bodies ------------------------
    void SetText(LPCTSTR lpszText) override;
    void SetDescription(LPCTSTR lpszText) override;
    CString GetToolTipText() const override;
    BOOL IsDroppedDown() const override;
    BOOL IsAlwaysLarge() const override;
    CSize GetRegularSize(CDC* pDC) override;
    CSize GetCompactSize(CDC* pDC) override;
    CSize GetIntermediateSize(CDC* pDC) override;
    BOOL HasLargeMode() const override;
    BOOL HasIntermediateMode() const override { return !m_strText.IsEmpty(); }
    BOOL HasCompactMode() const override;
    CSize GetImageSize(BOOL bSmall) const override;
    void DrawImage(CDC* pDC, BOOL bSmall, CRect rectImage) override;
    HICON GetIcon(BOOL bLarge = TRUE) override;
    void OnAfterChangeRect(CDC* pDC) override;
    void SetParentRibbonBar(CWnd* pRibbonBar) override;
    BOOL HasMenu() const override;
    BOOL HasSubItems() const override { return m_arSubItems.GetSize() > 0; }
    BOOL OnShowPopupMenu() override;
    BOOL OnDrawMenuImage(CDC* pDC, CRect rect) override;
    void SetVisibilityMask(DWORD dwMask, BOOL bRecurse = TRUE) override;
    BOOL IsDrawImageAsIcon() const override;
    // The image a tooltip shows beside its text: the large image when the
    // button has one (nKind 1), else the small one (nKind 0); 0 x 0 (nKind
    // -1) without either. PaintToolTipImage draws the image of that kind.
    void MeasureToolTipImage(CSize& size, int& nKind) const;
    void PaintToolTipImage(CDC* pDC, int nKind, CRect rect);
    void SetParentCategory(CQelPRibbonCategory* pParent) override;
    void CopyFrom(const CQelPBaseRibbonElement& src) override;
    void CopyMissingFrom(const CQelPBaseRibbonElement& src) override;
    void SetParentMenu(CQelPRibbonPanelMenuBar* pMenuBar) override;
    void SetSourceElement(CQelPBaseRibbonElement* pSource) override;
    int AddToListBox(CListBox* pListBox, BOOL bDeep) override;
    CQelPGridRow* AddToGrid(CQelPGridCtrl* pGrid, CQelPGridRow* pParentRow) override;
    void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                      BOOL bHighlighted) override;
    void OnDraw(CDC* pDC) override;
    void OnCalcTextSize(CDC* pDC) override;
    void CleanUpSizes() override;
    BOOL CanBeStretched() override { return HasLargeMode(); }
    void ClosePopupMenu() override;
    CQelPBaseRibbonElement* Find(const CQelPBaseRibbonElement* pElement) override;
    CQelPBaseRibbonElement* FindByID(UINT uiCmdID) override;
    CQelPBaseRibbonElement* FindByIDNonCustom(UINT uiCmdID) override;
    CQelPBaseRibbonElement* FindByData(DWORD_PTR dwData) override;
    CQelPBaseRibbonElement* FindBySourceElement(CQelPBaseRibbonElement* pSource) override;
    CQelPBaseRibbonElement* CreateQATCopy() override;
    CQelPBaseRibbonElement* CreateCustomCopy() override;
    CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;
    BOOL OnKey(BOOL bIsMenuKey) override;
    void GetElementsByID(UINT uiCmdID, CQelPRibbonElementArray& arElements) override;
    void GetVisibleElements(CQelPRibbonElementArray& arElements) override;
    void GetElementsByName(LPCTSTR lpszName, CQelPRibbonElementArray& arElements) override;
    void GetElements(CQelPRibbonElementArray& arElements) override;
    BOOL AddToSearchResults(const CStringArray& arWords, CQelPRibbonElementArray& arResults, int nMaxResults,
                            BOOL bDescription, BOOL bAllWords) override;
    void GetItemIDsList(CList<UINT, UINT>& lstItems) const override;
    CQelPBaseRibbonElement* GetBackstageViewItem() const override;
    void SetMenuItemLook(BOOL bSet = TRUE) override;
    void OnLButtonDown(CPoint point) override;
    BOOL OnLButtonUp(CPoint point) override;
    void OnMouseMove(CPoint point) override;
    BOOL ReplaceSubitemByID(UINT uiCmdID, CQelPBaseRibbonElement* pElem, BOOL bCopyContent) override;
    void OnAccDefaultAction() override;
    void OnVisualManagerChanged() override;
    void SetCustom(BOOL bSet = TRUE) override;
    void SetExtraSize(CSize size) override;
    BOOL IsHidden() const override;
    BOOL FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) override;

    // --- operations the button adds, in slot order --------------------------
    virtual BOOL IsDefaultPanelButton() const { return FALSE; }
    virtual BOOL IsApplicationButton() const { return FALSE; }
    virtual BOOL IsCommandAreaHighlighted() const { return m_bIsCommandHighlighted && IsHighlighted(); }
    virtual BOOL IsMenuAreaHighlighted() const { return m_bIsMenuHighlighted && IsHighlighted(); }
    // The menu part and the command part are no longer hot.
    void ClearPartHighlights() { m_bIsMenuHighlighted = m_bIsCommandHighlighted = FALSE; }
    virtual BOOL GetExtraFlag() const { return m_bExtraFlag; }
    virtual void OnClick(CPoint point);
    virtual BOOL IsImageVisible() const { return TRUE; }
    // The size of the image drawn now (0 x 0 when none); bSmall tells which.
    virtual void GetCurrentImageSize(CSize* pSize, BOOL* pbSmall) const;
    virtual void DrawImageEnabled(CDC* pDC, BOOL bSmall, CRect rectImage);
    virtual BOOL IsMenuListMode() const { return TRUE; }
    virtual COLORREF OnFillBackground(CDC* pDC);
    virtual void OnDrawBorder(CDC* pDC);
    virtual BOOL HasImage(BOOL bSmall) const;
    virtual void OnPopupDlgCreated() {}
    virtual void ClosePopupDlg(LPCTSTR lpszText, BOOL bOK);
    virtual void GetPopupDlgText(CString& /*strText*/) {}
    virtual void SetPopupDlgText(LPCTSTR /*lpszText*/) {}
    virtual void OnAfterPopupDlgClosed(BOOL bNotify);
    virtual void OnDrawMenuArrow(CDC* pDC, const CRect& rectMenuArrow);
    virtual int GetTextOffset() const;
    virtual void SetMargins(CSize sizeMargins) { m_szMargin = sizeMargins; }
    virtual CWnd* GetPopupDlgOwner() { return NULL; }
    virtual HICON CreateDrawIcon();

    // --- non-virtual --------------------------------------------------------
    void AddSubItem(CQelPBaseRibbonElement* pSubItem, int nIndex = -1);
    void RemoveAllSubItems();
    const CQelPRibbonElementArray& GetSubItems() const { return m_arSubItems; }
    void SetMenu(HMENU hMenu, BOOL bIsDefaultCommand = FALSE, BOOL bRightAlign = FALSE);
    HMENU GetMenu() const { return m_hMenu; }
    void SetImageIndex(int nIndex, BOOL bLargeImage);
    int GetImageIndex(BOOL bLargeImage) const { return bLargeImage ? m_nLargeImageIndex : m_nSmallImageIndex; }
    BOOL IsSplit() const { return m_bIsDefaultCommand; }
    void SetSplit(BOOL bSplit) { m_bIsDefaultCommand = bSplit; }
    BOOL IsLargeImage() const { return m_bIsLargeImage; }
    CSize GetMargins() const { return m_szMargin; }
    CRect GetMenuRect() const { return m_rectMenu; }
    // The button's sub-menu waits to close (the mouse left its row in the
    // menu that shows the button; the menu bar's close timer runs).
    void SetMenuClosing(BOOL bSet) { m_bMenuClosing = bSet; }
    BOOL IsMenuClosing() const { return m_bMenuClosing; }
    CRect GetCommandRect() const { return m_rectCommand; }
    void SetWindowsMenu(BOOL bSet = TRUE) { m_bIsWindowsMenu = bSet; }
    // Replaces the generated window items at the end of the sub-items by the
    // MDI child windows of the host's frame (at most nine) and, when the
    // frame has a windows-dialog command, its item.
    void FillWindowList();
    // The large (main) and small icons (the large one gives a large mode).
    void SetIcons(HICON hIcon, HICON hIconSmall, BOOL bAutoDestroy = FALSE);
    void SetCheckKind(int nKind) { m_nCheckKind = nKind; }
    int GetCheckKind() const { return m_nCheckKind; }
    void SetSingleLineText(BOOL bSet) { m_bSingleLineText = bSet; }
    BOOL StaysOpen() const { return m_bStaysOpen; }
    void SetShowDescription(BOOL bSet) { m_bShowDescription = bSet; }
    void SetPopupDialog(UINT uiDlgID, int nData = 0) {
        m_uiPopupDlgID = uiDlgID;
        m_nPopupDlgData = nData;
    }
    CWnd* GetPopupDlgWnd() const { return m_pPopupDlgWnd; }
    int GetPopupDlgData() const { return m_nPopupDlgData; }
    void SetPopupDlgRightAligned(BOOL bSet) { m_bPopupDlgRightAligned = bSet; }
    // The popup dialog's window went away: the button forgets it and redraws.
    void OnPopupDlgDestroyed();
    void SetNoSubItemsInLists(BOOL bSet) { m_bNoSubItemsInLists = bSet; }
    // The cached text extents (single line, and the two-line pair).
    CSize GetTextSize() const { return CSize(m_sizeTextRight.cx, m_sizeTextRight.cy); }
    CSize GetTwoLineTextSize() const { return m_sizeTextBottom; }
    int GetChosenBreak() const { return m_nWrapIndex; }
    const CArray<int, int>& GetWordBreaks() const { return m_arWordIndexes; }
    // The width of the menu arrow (the shared menu glyphs' width).
    static int GetMenuArrowWidth();
    // Process-wide: every sub-item keeps the ribbon look (no classic menu
    // look); off from the start.
    static void SetSubItemsRibbonLook(BOOL bSet) { m_bSubItemsRibbonLook = bSet; }
    static BOOL IsSubItemsRibbonLook() { return m_bSubItemsRibbonLook; }

protected:
    void CommonInit();
    // Width gained from the group's segment borders at the element's place.
    int GetGroupExtra() const;
    // The horizontal backstage margin (15 with the image, 30 without).
    int GetBackstageMargin() const { return m_bShowBackstageImage ? 15 : 30; }
    // Margins at rest: backstage or (3, 3).
    CSize RestingMargins() const;
    // The height of the large image the two-line text sits under; 0 x 0 when
    // the button has no category or text.
    CSize TwoLineImageSize() const;
    // The ribbon bar the button is on, directly or through its category; NULL.
    CQelPRibbonBar* OwningRibbonBar() const;
    // Measures (pDC != NULL, no drawing) or draws the two-line text under a
    // large image; the measure is returned.
    CSize DrawBottomText(CDC* pDC, BOOL bCalcOnly);
    // Builds the word breaks of the text.
    void RebuildWordBreaks();
    // The copy's source element as a button, or NULL.
    CQelPRibbonButton* SourceButton() const { return DYNAMIC_DOWNCAST(CQelPRibbonButton, m_pOriginal); }
    // Draws as a classic popup-menu item; FALSE when the look does not apply.
    BOOL DrawClassicMenuItem(CDC* pDC);
    // The image of the ribbon look: a checked menu row's frame, the look's
    // default image (a search result's check mark), or DrawImage (a menu's
    // small image at its own size).
    void DrawImagePart(CDC* pDC, const CRect& rectImage, CSize sizeImage, BOOL bDefaultImage);
    // A disabled icon drawn through a strip of its own with the strips'
    // disabled effect (alpha kept with bAlpha).
    static void DrawDisabledIcon(CDC* pDC, HICON hIcon, CPoint pt, CSize sizeIcon, BOOL bAlpha);
    // The application button's image rectangle: the image (0.8 x the DPI
    // scale when the display is scaled) centred inside the margins, moved
    // by the look's ribbon image offset.
    CRect ApplicationImageRect(const CRect& rectInner, CSize sizeImage) const;
    // Opens or closes the popup dialog.
    BOOL ShowPopupDlg();
    // Links and creates the button's menu window at a screen point; a menu
    // whose window cannot be made is deleted (FALSE).
    BOOL OpenMenuWindow(CQelPPopupMenu* pMenu, CWnd* pOwner, CPoint ptScreen, HMENU hMenu, BOOL bOwnMessage);
    // The window whose client coordinates the rectangle is in: the menu bar
    // that shows the button, else the host.
    CWnd* ShownInWnd();
    // No sub-item is shown (the menu then does not open).
    BOOL AreAllSubItemsHidden() const;
    // Frees the icons and the menu the button owns.
    void ReleaseOwnedHandles();
    // A sub-item takes the classic menu look unless the process-wide option
    // keeps the ribbon look or the item has a large image.
    static void DeriveSubItemMenuLook(CQelPBaseRibbonElement* pSubItem) {
        pSubItem->SetDefaultMenuLook(!m_bSubItemsRibbonLook && !pSubItem->HasLargeMode());
    }
    // Closes an open popup dialog whose button goes away, cutting its link
    // to the button first.
    void DetachPopupDlg();

    CSize m_sizeTextRight;                 // single-line text extent (with description)
    CSize m_sizeTextBottom;                // two-line text extent under a large image
    int m_nSmallImageIndex;                // -1: none
    int m_nLargeImageIndex;                // -1: none
    HMENU m_hMenu;                         // menu shown by the button
    BOOL m_bRightAlignMenu;                // the menu opens at the right edge
    BOOL m_bIsDefaultCommand;              // split: command part and menu part
    int m_nMenuArrowMargin;                // extra width of a split menu part
    BOOL m_bAutodestroyMenu;               // the button destroys the menu handle
    CSize m_szMargin;                      // horizontal and vertical inner margins
    CRect m_rectMenu;                      // menu part of a split button
    CRect m_rectCommand;                   // command part of a split button
    BOOL m_bMenuOnBottom;                  // large split: between image and text
    BOOL m_bIsMenuHighlighted;             // mouse over the menu part
    BOOL m_bIsCommandHighlighted;          // mouse over the command part
    HICON m_hIconDraw;                     // cached 16 x 16 icon for icon drawing
    HICON m_hIcon;                         // the large (main) icon
    HICON m_hIconSmall;                    // the small icon
    BOOL m_bAutoDestroyIcon;               // the button destroys both icons
    BOOL m_bAlphaBlendIcon;                // the icons are drawn with their alpha
    BOOL m_bSmallIconMode;                 // the icon exists in small size only
    BOOL m_bExtraFlag;                     // returned by GetExtraFlag
    BOOL m_bNoDroppedLook;                 // drawn without its dropped-down state
    BOOL m_bIsLargeImage;                  // decided by OnAfterChangeRect
    BOOL m_bNoSubItemsInLists;             // lists get the button alone
    BOOL m_bIsWindowsMenu;                 // sub-items are the MDI child windows
    int m_nWindowsMenuItems;               // generated window items at the end
    CArray<int, int> m_arWordIndexes;      // spaces where the text may wrap
    int m_nWrapIndex;                      // break used for two lines, -1: one line
    CQelPRibbonElementArray m_arSubItems;  // menu items, owned
    int m_nCheckKind;                      // 1: copies become check boxes, 2: radio buttons
    UINT m_uiPopupDlgID;                   // dialog shown instead of a menu
    int m_nPopupDlgData;                   // passed to the popup dialog
    CWnd* m_pPopupDlgWnd;                  // the open popup dialog
    int m_nPopupDlgOption;                 // passed to the popup dialog menu
    BOOL m_bPopupDlgRightAligned;          // the popup dialog opens at the right edge
    int m_nButtonValue;                    // plain value, copied by CopyFrom
    BOOL m_bSingleLineText;                // a large button never wraps its text
    BOOL m_bMenuClosing = FALSE;           // its sub-menu closes when the close timer fires
    // A click on the button's row in a panel menu leaves the menu open
    // (unless the row has the menu-item look); a derived button sets it,
    // copies keep it.
    BOOL m_bStaysOpen = FALSE;

    static BOOL m_bSubItemsRibbonLook;  // process-wide: sub-items keep the ribbon look
};
