// CQelPRibbonComboGalleryCtrl: a dialog push button (the library's menu
// button) that drops down an embedded ribbon gallery as a one-column list
// of items with text (and, once one item has one, a description line under
// every text), with optional buttons above or below the list. The control
// shows the selected item and draws no focus rectangle. It opens through
// the ribbon bar of the application's main frame; the commands of the list
// go to the control's parent, with the control id.
#pragma once
#include "CQelPMenuButton.h"
#include "CQelPRibbonPaletteButton.h"

class CQelPRibbonComboGalleryCtrl : public CQelPMenuButton {
    DECLARE_DYNAMIC(CQelPRibbonComboGalleryCtrl)
public:
    CQelPRibbonComboGalleryCtrl();
    ~CQelPRibbonComboGalleryCtrl() override;

    // Adds an item: "text\ndescription" splits at the first line break.
    // The first description gives every earlier item a one-space
    // description, and every later item gets at least one. The new index.
    int AddItem(LPCTSTR lpszText, int nImageIndex = -1);
    // A button with the id and text above (bOnTop) or below the list; its
    // command goes to the control's parent.
    void AddSubItem(UINT nID, LPCTSTR lpszText, BOOL bOnTop = FALSE);
    // Removes the items, the buttons and the selection.
    void RemoveAll();
    // The item images: a bitmap resource cut into images nImageWidth wide.
    BOOL SetImages(UINT uiBmpResID, int nImageWidth);
    // Selects the item (the control id becomes the gallery's palette id
    // when it has none); the previous selection.
    int SelectItem(int nIndex);
    int GetSelectedItem() const { return m_wndGallery.GetSelectedItem(); }
    int GetCount() const { return m_wndGallery.GetCount(); }
    BOOL HasDescriptions() const { return m_bHasDescriptions; }
    CQelPRibbonPaletteButton& GetGallery() { return m_wndGallery; }
    // The item element of an index (group captions are not counted), or NULL.
    CQelPRibbonPaletteIcon* GetItem(int nIndex) const;

    // Opens the list (or closes an open one).
    void OnShowMenu() override;

protected:
    // The selected item in the content box, then the drop-down arrow.
    void OnDrawContent(CDC* pDC, CRect rect, UINT uiState) override;

    CQelPRibbonPaletteButton m_wndGallery;  // the gallery the list shows
    BOOL m_bHasDescriptions;                // some item has a description
};
