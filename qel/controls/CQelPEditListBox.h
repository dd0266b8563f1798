// CQelPEditListBox: the editable list: the caption frame of
// CQelPEditListBase over a one-column report list (CQelPListCtrl, control
// id 1) whose items, a text and a data word each, are named in place with a
// library edit. Insert creates an item and opens its edit (an item left
// without a name disappears again), Delete removes the selected item when
// OnBeforeRemoveItem agrees, Alt+Up and Alt+Down move it, F2, the space bar
// or a second click on its label edit it. Every caption button is disabled
// while an item is edited. The looks fill its caption strip.
#pragma once

#include "CQelPEditListBase.h"
#include "CQelPEditListEdit.h"

class CQelPListCtrl;

class CQelPEditListBox : public CQelPEditListBase {
    DECLARE_DYNAMIC(CQelPEditListBox)

public:
    CQelPEditListBox();
    ~CQelPEditListBox() override;

    int AddItem(const CString& strText, DWORD_PTR dwData = 0, int iIndex = -1) override;
    BOOL RemoveItem(int iIndex) override;
    int GetCount() const override;
    int GetSelItem() const override;
    BOOL SelectItem(int iItem) override;
    CString GetItemText(int iIndex) const override;
    void SetItemText(int iIndex, const CString& strText) override;
    DWORD_PTR GetItemData(int iIndex) const override;
    void SetItemData(int iIndex, DWORD_PTR dwData) override;
    BOOL EditItem(int iIndex) override;
    HWND GetListHwnd() const override;
    CWnd* CreateList() override;
    void OnSizeList() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CQelPListCtrl* GetList() const { return m_pWndList; }

protected:
    CQelPListCtrl* m_pWndList;    // created and owned by the box
    CPoint m_ptClick;             // a press on the selected item's label, (-1, -1) none
    CQelPEditListEdit m_wndEdit;  // subclasses the list's label edit while an item is edited
};
