// CQelPRibbonPaletteButton: the ribbon's gallery. A ribbon button that owns
// a grid of item elements (CQelPRibbonPaletteIcon, one per image of its
// strip or per owner-drawn cell), shows a scrollable window of that grid in
// a ribbon panel with three navigation buttons on its right (scroll up,
// scroll down, the whole grid), and drops the grid down in a popup. On the
// quick access toolbar, in a buttons group or a menu, when it is menu-only,
// collapsed for lack of room or empty, it is an ordinary button whose menu
// is the grid ("button mode").
//
// The chosen item is kept for the whole process in QelPaletteSelectionMap,
// keyed by the palette id (the command id when that is 0), so that every
// copy of a gallery and every gallery made later shows the same selection;
// an entry goes only with RemoveAll.
//
// Data, item elements, layout, scrolling, selection and copies are here;
// the drawing of the gallery and its button image and the item texts are in
// CQelPRibbonPaletteButtonPaint.cpp. The popup that drops the whole grid
// down is the gallery form of CQelPRibbonPanelMenu, laid out and drawn by
// the panel (RepositionPalette and its neighbours) and opened in
// CQelPRibbonPaletteButtonPopup.cpp.
#pragma once
#include <afxtempl.h>

#include "CQelPRibbonButton.h"
#include "CQelPToolBarImages.h"

class CQelPRibbonPaletteIcon;

// The selected item index of every gallery key (palette id, else command id).
typedef CMap<UINT, UINT, int, int> CQelPPaletteSelectionMap;
extern CQelPPaletteSelectionMap QelPaletteSelectionMap;

// The three navigation elements carry these indexes.
namespace QelPaletteNav {
const int ScrollUp = -1;
const int ScrollDown = -2;
const int Menu = -3;
}  // namespace QelPaletteNav

class CQelPRibbonPaletteButton : public CQelPRibbonButton {
    DECLARE_DYNCREATE(CQelPRibbonPaletteButton)
public:
    CQelPRibbonPaletteButton();
    // The application fills the item strip (GetImages) and the item count.
    CQelPRibbonPaletteButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex = -1, int nLargeImageIndex = -1);
    ~CQelPRibbonPaletteButton() override;

    // --- operations the gallery adds, in slot order ------------------------
    // List mode (rows with text) for a menu-only or custom gallery shown in
    // the bar (NULL: off); the navigation elements go in list mode.
    virtual void EnableMenuListMode(CQelPRibbonPanelMenuBar* pMenuBar, BOOL bImageOnlyCheck);
    virtual CQelPToolBarImages& GetImages() { return m_imagesPalette; }
    // The strip's image size when owner-drawn or when it holds images; 0 x 0.
    virtual CSize GetItemImageSize() const;
    // The image size, wider by a check box beside the image.
    virtual CSize GetItemSize() const;
    // Forgets the selection kept for the gallery and every item.
    virtual void RemoveAll();
    virtual BOOL IsButtonMode() const;
    // FALSE cancels the click on the item.
    virtual BOOL OnBeforeClickItem(CQelPRibbonPaletteIcon* /*pIcon*/, CPoint /*point*/) { return TRUE; }
    virtual void OnClickItem(CQelPRibbonPaletteIcon* pIcon);
    virtual void OnItemCheckChanged(CQelPRibbonPaletteIcon* /*pIcon*/) {}
    // A menu item of the popup (above or below the grid) was clicked; TRUE
    // when the gallery handled it.
    virtual BOOL OnClickMenuElement(CQelPBaseRibbonElement* /*pElement*/, CQelPRibbonPanelMenuBar* /*pMenuBar*/) {
        return FALSE;
    }
    virtual BOOL DrawsItemsAsButtons() const { return FALSE; }
    virtual CString GetItemToolTip(const CQelPRibbonPaletteIcon* pIcon) const;
    virtual CString GetItemDescription(const CQelPRibbonPaletteIcon* pIcon) const;
    virtual CString GetItemText(const CQelPRibbonPaletteIcon* pIcon) const;
    // Vertical space under a group caption in the popup.
    virtual int GetGroupSpacing() const { return 0; }
    virtual BOOL IsSmallIconsForced() const { return FALSE; }
    virtual void DrawItem(CDC* pDC, CRect rect, int nIndex, CQelPRibbonPaletteIcon* pIcon, COLORREF clrText);
    virtual CSize GetItemTextSize(CDC* pDC, CQelPRibbonPaletteIcon* pIcon);
    virtual void DrawItemText(CDC* pDC, CQelPRibbonPaletteIcon* pIcon, CRect rect);

    // --- element and button operations ---------------------------------------
    CWnd* GetAccessibleOwnerWnd() override;
    BOOL FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) override;
    CSize GetRegularSize(CDC* pDC) override;
    CSize GetCompactSize(CDC* pDC) override;
    BOOL HasLargeMode() const override;
    BOOL SetInitialMode(BOOL bOneRow = FALSE) override;
    void DrawImage(CDC* pDC, BOOL bSmall, CRect rectImage) override;
    void OnAfterChangeRect(CDC* pDC) override;
    CQelPBaseRibbonElement* HitTest(CPoint point) override;
    BOOL HasMenu() const override;
    BOOL HasSubItems() const override { return m_nIcons > 0; }
    // Drops the grid down in a panel menu (CQelPRibbonPaletteButtonPopup.cpp):
    // below a button, beside a row of a menu or the quick access toolbar,
    // over the gallery shown in the ribbon; as wide as its popup columns.
    BOOL OnShowPopupMenu() override;
    // The popup's width (list mode: the widest item text and the scroll
    // bar, at least the host's client width; else the popup columns of cells).
    int GetPopupWidth(CDC* pDC);
    // Where the popup opens, in screen coordinates.
    CPoint GetPopupPoint();
    UINT GetNotifyID() override;
    CRect GetRect() const override;
    void SetParentCategory(CQelPRibbonCategory* pParent) override;
    void CopyFrom(const CQelPBaseRibbonElement& src) override;
    void OnDraw(CDC* pDC) override;
    void CleanUpSizes() override;
    BOOL CanBeReduced() const override;
    void ReduceSize(CDC* pDC) override;
    CQelPBaseRibbonElement* GetPressed() override;
    CQelPBaseRibbonElement* GetDroppedDown() override;
    CQelPBaseRibbonElement* GetHighlighted() override;
    CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;
    BOOL OnKey(BOOL bIsMenuKey) override;
    void GetVisibleElements(CQelPRibbonElementArray& arElements) override;
    void OnRTLChanged(BOOL bIsRTL) override;
    void OnSetFocus(BOOL bSet) override;
    void OnEnable(BOOL bEnable) override;

    // --- non-virtual ------------------------------------------------------------
    // Owner-drawn galleries: a group of nItems cells; the items are made anew.
    void AddGroup(LPCTSTR lpszName, int nItems);
    // A menu item of the popup: above the grid with bOnTop, else below it.
    void AddSubItem(CQelPBaseRibbonElement* pSubItem, int nIndex = -1, BOOL bOnTop = FALSE);
    void SelectItem(int nItemIndex);
    int GetSelectedItem() const { return m_nSelected; }
    void SetItemChecked(int nItemIndex, BOOL bCheck);
    void RedrawIcons();
    // The step by which a popup scrolls the grid.
    int GetMenuRowHeight() const;
    // What a popup of the gallery shows: the sub-items, then the item
    // elements (made when there are none; the navigation elements only in
    // list mode, where none exist).
    void GetMenuElements(CQelPRibbonElementArray& arElements);
    void SetNotifyFromItem(BOOL bSet);
    // The index kept for the key; -1 when none is kept.
    static int GetSavedSelection(UINT uiKey);

    // The item elements: captions, items, then the navigation elements.
    const CQelPRibbonElementArray& GetIcons() const { return m_arIcons; }
    // The item element of an item index; NULL.
    CQelPRibbonPaletteIcon* GetItem(int nItemIndex) const;
    // The navigation element (QelPaletteNav); NULL in list mode.
    CQelPRibbonPaletteIcon* GetNavElement(int nNavIndex) const;
    int GetCount() const { return m_nIcons; }
    void SetItemCount(int nCount) { m_nIcons = nCount; }
    // Appends an item element made by a host (the gallery control's rows),
    // before the navigation elements; the item count grows by one.
    void AppendItemElement(CQelPRibbonPaletteIcon* pIcon);
    UINT GetPaletteID() const { return m_nPaletteID; }
    void SetPaletteID(UINT nID) { m_nPaletteID = nID; }
    // The key of the gallery in QelPaletteSelectionMap.
    UINT GetSelectionKey() const { return m_nPaletteID != 0 ? m_nPaletteID : m_nID; }
    BOOL IsMenuOnly() const { return m_bMenuOnly; }
    void SetMenuOnly(BOOL bSet = TRUE) { m_bMenuOnly = bSet; }
    void SetImageFollowsSelection(BOOL bSet = TRUE) { m_bImageFollowsSelection = bSet; }
    void SetTextFollowsSelection(BOOL bSet = TRUE) { m_bTextFollowsSelection = bSet; }
    int GetIconsInRow() const { return m_nIconsInRow; }
    int GetColumns() const { return m_nPanelColumns; }
    // Columns the gallery asks for in the ribbon (0: 6).
    void SetInitialColumns(int nColumns) { m_nInitialColumns = nColumns; }
    int GetInitialColumns() const { return m_nInitialColumns; }
    int GetVisibleRows() const { return m_nVisibleRows; }
    BOOL IsSmallIcons() const { return m_bSmallIcons; }
    int GetFirstVisibleRow() const { return m_nScrollOffset; }
    int GetScrollMax() const { return m_nScrollTotal; }
    BOOL IsShowSelection() const { return m_bShowSelection; }
    void SetShowSelection(BOOL bSet = TRUE) { m_bShowSelection = bSet; }
    // The popup is resizable (in height only with bVertOnly).
    void EnableMenuResize(BOOL bEnable = TRUE, BOOL bVertOnly = FALSE) {
        m_bEnableMenuResize = bEnable;
        m_bMenuResizeVertical = bVertOnly;
    }
    BOOL IsMenuResizeEnabled() const { return m_bEnableMenuResize; }
    BOOL IsMenuResizeVertical() const { return m_bMenuResizeVertical; }
    // Columns of the popup grid; below 1: chosen by the gallery.
    void SetIconsInRow(int nColumns) { m_nIconsInRow = nColumns; }
    void SetMenuColumns(int nColumns) { m_nMenuColumns = nColumns; }
    int GetMenuColumns() const { return m_nMenuColumns; }
    // Per item: "tooltip\ndescription\ntext" (missing parts are empty).
    void SetItemToolTip(int nItemIndex, LPCTSTR lpszToolTip);
    void SetItemLabels(const CStringArray& arLabels) { m_arItemLabels.Copy(arLabels); }
    BOOL IsOwnerDraw() const { return m_bIsOwnerDraw; }
    void SetOwnerDraw(BOOL bSet = TRUE) { m_bIsOwnerDraw = bSet; }
    BOOL IsDefaultButtonLook() const { return m_bDefaultButtonStyle; }
    void SetDefaultButtonLook(BOOL bSet) { m_bDefaultButtonStyle = bSet; }
    BOOL IsMenuSideBar() const { return m_bMenuSideBar; }
    void SetMenuSideBar(BOOL bSet = TRUE) { m_bMenuSideBar = bSet; }
    BOOL IsCollapsed() const { return m_bIsCollapsed; }
    CWnd* GetParentControl() const { return m_pParentControl; }
    void SetParentControl(CWnd* pWnd) { m_pParentControl = pWnd; }
    BOOL IsMenuListMode() const override { return m_bMenuListMode; }
    void SetMenuListMode(BOOL bSet) { m_bMenuListMode = bSet; }
    BOOL IsImageOnlyCheck() const { return m_bImageOnlyCheck; }
    BOOL IsDrawDisabledItems() const { return m_bDrawDisabledItems; }
    void SetDrawDisabledItems(BOOL bSet = TRUE) { m_bDrawDisabledItems = bSet; }
    // Item check boxes: on the image (else beside it) in a corner
    // (0 top-left, 1 bottom-left, 2 top-right, 3 bottom-right).
    void EnableItemCheckBoxes(BOOL bEnable = TRUE, BOOL bOnImage = TRUE, int nCorner = 3) {
        m_bItemCheckBoxes = bEnable;
        m_bCheckBoxOnImage = bOnImage;
        m_nCheckBoxCorner = nCorner;
    }
    BOOL HasItemCheckBoxes() const { return m_bItemCheckBoxes; }
    BOOL IsCheckBoxOnImage() const { return m_bCheckBoxOnImage; }
    int GetCheckBoxCorner() const { return m_nCheckBoxCorner; }
    // Item labels over the images: position 1 centred, 2 at the bottom,
    // others at the top; the colour QelNoColor takes the fill's.
    void EnableItemLabels(BOOL bEnable = TRUE, int nPosition = 2, COLORREF clrLabel = QelNoColor) {
        m_bItemLabels = bEnable;
        m_nLabelPosition = nPosition;
        m_clrLabel = clrLabel;
    }
    BOOL HasItemLabels() const { return m_bItemLabels; }
    int GetLabelPosition() const { return m_nLabelPosition; }
    COLORREF GetLabelColor() const { return m_clrLabel; }
    BOOL IsSynchronizingChecks() const { return m_bSynchronizingChecks; }
    void SetSynchronizingChecks(BOOL bSet) { m_bSynchronizingChecks = bSet; }

protected:
    void CommonInit();
    // Builds the item elements (captions, items, navigation elements).
    void CreateIcons();
    // Deletes the item elements.
    void RemoveAllIcons();
    // Places the item elements in the rows of the ribbon window of the grid.
    void RebuildIconLocations();
    // The padding around one cell: 0 for small cells, else 4.
    int CellPadding() const { return m_bSmallIcons ? 0 : 4; }
    // The width of the navigation column.
    int NavColumnWidth() const;
    // The scroll maximum for the grid laid out now (never below 0).
    int CalcScrollMax() const;
    // Splits the navigation column into the three navigation elements.
    void PlaceNavElements();
    // The tip shown by the gallery's ribbon bar takes the new layout's text.
    void RefreshBarToolTip();
    // Checks the item of the index and unchecks every other.
    void CheckOnly(int nItemIndex);
    // Drops the cached button icon that shows the selected item's image.
    void DropFollowedImage();
    // Scrolls the ribbon window so that the item's row shows (never past
    // the maximum).
    void ScrollToItemRow(int nItemIndex);
    // Every same-id gallery of the ribbon bar other than this one.
    void GetSameIdGalleries(CArray<CQelPRibbonPaletteButton*, CQelPRibbonPaletteButton*>& arGalleries);
    // Copies the item's tooltip and description onto the gallery.
    void TakeItemTexts(int nItemIndex);
    // Redraws the gallery and its host window.
    void RedrawWithHost();
    // The part of the item's tooltip record (0 tooltip, 1 description, 2 text).
    CString ItemRecordPart(int nItemIndex, int nPart) const;
    // The bold font of an item's title over its description: the ribbon
    // bar's, else the display record's.
    CFont* ItemTitleFont();
    // The selected image as a white silhouette icon (the button's icon look).
    HICON CreateSelectedIcon();
    friend class CQelPRibbonPaletteIcon;

    CQelPRibbonElementArray m_arIcons;   // captions, items, navigation; owned
    CStringArray m_arGroupNames;         // caption of each group
    CArray<int, int> m_arGroupLen;       // first item of each group
    UINT m_nPaletteID;                   // selection key and popup item command; 0: the command id
    BOOL m_bMenuOnly;                    // never shows its grid in the ribbon
    BOOL m_bImageFollowsSelection;       // the button's image is the selected item's
    BOOL m_bTextFollowsSelection;        // tooltip, description and button text follow the selection
    BOOL m_bNotifyFromItem;              // an item click is being notified (GetNotifyID: palette id)
    CQelPToolBarImages m_imagesPalette;  // one image per item
    int m_nIconsInRow;                   // items per row in the ribbon (computed)
    int m_nPanelColumns;                 // columns asked for in the ribbon
    int m_nInitialColumns;               // columns set by the application; 0: 6
    int m_nVisibleRows;                  // rows shown in the ribbon (computed)
    BOOL m_bSmallIcons;                  // compact cells without the 4-pixel margin
    int m_nScrollOffset;                 // first visible row in the ribbon
    int m_nScrollTotal;                  // largest first row (never below 0)
    int m_nSelected;                     // selected item, -1: none
    BOOL m_bShowSelection;               // the selected item is drawn checked
    BOOL m_bEnableMenuResize;            // the popup is resizable
    BOOL m_bMenuResizeVertical;          // ... in height only
    int m_nMenuColumns;                  // popup columns; below 1: automatic
    CStringArray m_arToolTips;           // per item: tooltip \n description \n text
    CStringArray m_arItemLabels;         // per item: text given to the item element
    BOOL m_bIsOwnerDraw;                 // items without images, drawn by the owner
    BOOL m_bDefaultButtonStyle;          // owner-drawn items keep the button background and border
    int m_nIcons;                        // number of items
    BOOL m_bMenuSideBar;                 // list rows leave the menu's image column
    BOOL m_bIsCollapsed;                 // reduced to a plain button for lack of room
    BOOL m_bResetColumns;                // the next size query derives the columns again
    CWnd* m_pParentControl;              // the window hosting the gallery outside a ribbon
    BOOL m_bMenuListMode;                // items are list rows with text
    BOOL m_bImageOnlyCheck;              // list rows show the check on the image only
    BOOL m_bDrawDisabledItems;           // items draw while the gallery is disabled
    BOOL m_bItemCheckBoxes;              // every item has a check box
    BOOL m_bCheckBoxOnImage;             // the check box lies on the image
    int m_nCheckBoxCorner;               // 0 top-left, 1 bottom-left, 2 top-right, 3 bottom-right
    BOOL m_bItemLabels;                  // item texts drawn over the images
    int m_nLabelPosition;                // 1 centred, 2 bottom, else top
    COLORREF m_clrLabel;                 // label colour; QelNoColor: the fill's
    BOOL m_bSynchronizingChecks;         // a same-id gallery is copying a check state in
};
