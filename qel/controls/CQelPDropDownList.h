// CQelPDropDownList: a list of text items shown as a library popup menu in
// list mode under a control. Each item is a plain menu command whose id
// encodes its position (-200 - i, a 32-bit value that never travels in a
// WM_COMMAND word: list mode hands a choice to OnListItemChosen), so the popup's
// item bar draws, scrolls and highlights the items, while the list adds an
// incremental keyboard search, its own item drawing and measuring, and a way
// to hand the chosen item back. Keys the list does not use go to its owner.
//
// The list's menu member owns the menu handle: the popup never destroys it.
// The object lives until its window is destroyed (the popup deletes itself
// then); an owner keeps the window handle and checks it before each use.
//
// A ribbon element may own the list (m_pRibbonElement): it then draws and
// measures the items, hears of the highlighted and the chosen item, lends
// the list its window's font, and a click outside the list is not passed on.
//
// CQelPEditDropDownList is the edit's auto-complete list: a chosen item's
// text goes into the edit.
#pragma once

#include <afxwin.h>

#include "CQelPPopupMenu.h"

class CQelPBaseRibbonElement;
class CQelPEdit;

class CQelPDropDownList : public CQelPPopupMenu {
    DECLARE_DYNAMIC(CQelPDropDownList)

public:
    explicit CQelPDropDownList(CWnd* pEditCtrl = NULL);
    ~CQelPDropDownList() override;

    // The command id of the item at a position, and back.
    static UINT ItemId(int nIndex) { return (UINT)(-nIndex - 200); }
    static int ItemIndex(UINT nID) { return -(int)nID - 200; }

    void AddString(LPCTSTR lpszText);
    int GetCount() const { return m_Menu.GetSafeHmenu() != NULL ? ::GetMenuItemCount(m_Menu.GetSafeHmenu()) : 0; }
    // Before the window: the stored item; afterwards the highlighted one.
    int GetCurSel();
    void SetCurSel(int nIndex);
    void GetText(int nIndex, CString& strText) const;
    // Opens the list at (x, y) in screen coordinates; FALSE when the popup
    // cannot be made (the object then stays with the caller).
    BOOL Track(int x, int y, CWnd* pWndParent);
    // The first item after position nStart whose text begins with the prefix
    // (both compared in upper case); -1 when none.
    int FindItem(int nStart, const CString& strPrefix) const;

    virtual BOOL OnDrawItem(CDC* pDC, CQelPToolbarMenuButton* pItem, BOOL bHighlight);
    virtual void OnGetItemSize(CSize& size, CDC* pDC, CQelPToolbarMenuButton* pItem, int cx, int cy);

    // The clock of the incremental search, milliseconds; a test sets its own.
    typedef DWORD (*ClockFn)();
    static ClockFn m_pfnClock;
    // Pause after which the search starts a new prefix.
    static const DWORD SearchRestartMs = 1000;

    // CQelPPopupMenu
    BOOL PassesClosingClick() override { return m_pRibbonElement == NULL; }
    void OnListItemChosen(UINT uiID) override;
    void OnListHotItemChanged(int iHot) override;
    CFont* GetItemFont() override;
    BOOL IsChildEditFocused() override;
    // Whether a key pressed in the focused edit under an open list ends with
    // the list: Up and Down move in the list, and Left, Right, Home and End
    // the list hands to the edit itself (passed on as well, they would move
    // the caret twice). Every other key goes on to the edit after the list.
    static BOOL KeepsKeyFromEdit(WPARAM key) {
        return key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT || key == VK_HOME || key == VK_END;
    }
    CSize OnGetListItemSize(CDC* pDC, CQelPToolbarMenuButton* pItem, int cx, int cy) override;
    BOOL OnDrawListItem(CDC* pDC, CQelPToolbarMenuButton* pItem, BOOL bHighlight) override;
    // CFrameWnd: items show no status text.
    void GetMessageString(UINT nID, CString& rMessage) const override { rMessage.Empty(); }

public:
    CMenu m_Menu;                              // the items; owned here
    int m_nCurSel;                             // position of the selected item, -1 none
    CWnd* m_pEditCtrl;                         // the owner: keys the list does not use go to it
    CQelPBaseRibbonElement* m_pRibbonElement;  // draws, measures and takes the choice; NULL: none
    int m_nMinWidth;                           // handed to the item bar, -1 none
    CString m_strSearch;                       // the incremental search prefix
    DWORD m_dwLastTyped;                       // clock of the last typed character

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

    // The character a key types in the thread's keyboard layout, 0 for none.
    static WCHAR CharOfKey(UINT nChar, UINT nFlags);
    void Search(WCHAR ch);
};

class CQelPEditDropDownList : public CQelPDropDownList {
    DECLARE_DYNAMIC(CQelPEditDropDownList)

public:
    explicit CQelPEditDropDownList(CQelPEdit* pEdit);
    ~CQelPEditDropDownList() override;

    // TRUE when the items are exactly these strings, in order (case-sensitive).
    BOOL IsSameList(const CStringList& lst) const;
    void OnListItemChosen(UINT uiID) override;

    CQelPEdit* m_pEdit;
};
