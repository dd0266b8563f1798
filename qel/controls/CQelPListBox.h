// CQelPListBox: the library's list box.
//
// This header carries only what the visual manager reads of a list box: its
// backstage flags (the backstage page list is one with both set), which
// items are disabled and which are separators. The dialogs-and-controls subsystem completes the class
// (owner drawing, images, the handler of the backstage-mode message).
#pragma once

#include <afxwin.h>

#include <set>

class CQelPListBox : public CListBox {
    DECLARE_DYNAMIC(CQelPListBox)

public:
    CQelPListBox();
    virtual ~CQelPListBox();

    // TRUE when both the backstage flag and the page-list flag are set.
    virtual BOOL IsBackstagePageList() const { return m_bBackstageMode && m_bPageList; }
    // The second backstage query of slots 143 and 144; a plain list box has none.
    virtual BOOL IsBackstageHorzList() const { return FALSE; }

    // FALSE marks the item at the index as a separator, which the flat looks
    // frame instead of filling when it is hot or selected; a plain list box
    // has no separators.
    virtual BOOL IsRegularItem(int /*nIndex*/) const { return TRUE; }

    BOOL IsItemEnabled(int nIndex) const { return m_setDisabled.count(nIndex) == 0; }
    void EnableItem(int nIndex, BOOL bEnable = TRUE) {
        if (bEnable)
            m_setDisabled.erase(nIndex);
        else
            m_setDisabled.insert(nIndex);
    }

public:
    BOOL m_bBackstageMode;  // drawn as a part of a backstage view
    BOOL m_bPageList;       // the list of backstage pages

private:
    std::set<int> m_setDisabled;  // indices of disabled items
};
