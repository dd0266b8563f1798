// CQelPToolbarComboBoxButton: a combo box on a library toolbar.
//
// This header carries only the default constructor, which the looks use for
// the temporary button they hand to the combo slots (style 0x50200403, width
// 150), the two values it sets, and the mark of a temporary button that
// stands for a combo box in a dialog (set by the library combo box), and its
// list of items (texts with their data) that a derived button fills. The toolbars-and-menus subsystem
// completes the class (the combo window, items, edit, drawing).
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPToolbarButton.h"

class CQelPToolbarComboBoxButton : public CQelPToolbarButton {
    DECLARE_DYNAMIC(CQelPToolbarComboBoxButton)

public:
    // The combo window style of a default button: WS_CHILD | WS_VISIBLE |
    // WS_VSCROLL | CBS_NOINTEGRALHEIGHT | CBS_DROPDOWNLIST.
    static constexpr DWORD DefaultComboStyle = 0x50200403;
    static constexpr int DefaultWidth = 150;

    CQelPToolbarComboBoxButton();
    virtual ~CQelPToolbarComboBoxButton();

    // Appends an item; answers its index.
    virtual int AddItem(LPCTSTR lpszItem, DWORD_PTR dwData = 0);
    int GetCount() const { return (int)m_lstItems.GetSize(); }
    LPCTSTR GetItem(int iIndex) const {
        return iIndex >= 0 && iIndex < GetCount() ? (LPCTSTR)m_lstItems[iIndex] : NULL;
    }
    DWORD_PTR GetItemData(int iIndex) const { return iIndex >= 0 && iIndex < GetCount() ? m_lstItemData[iIndex] : 0; }

public:
    DWORD m_dwStyle;     // style of the combo window
    int m_iWidth;        // width of the button, pixels
    BOOL m_bIsInDialog;  // stands for a combo box of a dialog, not a toolbar item

protected:
    CStringArray m_lstItems;                     // item texts
    CArray<DWORD_PTR, DWORD_PTR> m_lstItemData;  // item data, by index
};
