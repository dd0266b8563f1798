// CQelPEditListBase: the frame of an editable list: a static-control window
// whose top strip shows a caption and a row of small image buttons (New,
// Delete, Move up, Move down and buttons of the caller), and whose remaining
// area holds the list. It lays out caption, buttons and list, paints the
// caption, runs the standard buttons' commands and routes the list's keys to
// the button bound to them. Derived classes supply the list itself
// (CQelPEditListBox binds a one-column report list) and react to additions,
// renames, removals, moves and selection changes through the hooks.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

class CQelPButton;

// Commands of the standard caption buttons.
enum QelEditListCommand {
    QelEditList_New = -11,
    QelEditList_Delete = -12,
    QelEditList_MoveUp = -13,
    QelEditList_MoveDown = -14
};

// Bits of SetStandardButtons.
enum QelEditListButtons : UINT {
    QelEditListButton_New = 0x01,
    QelEditListButton_Delete = 0x02,
    QelEditListButton_MoveUp = 0x04,
    QelEditListButton_MoveDown = 0x08,
    QelEditListButton_All = 0x0F
};

// The control id of the list a derived class makes; the caption buttons
// follow from 2.
constexpr UINT QelEditList_ListId = 1;

class CQelPEditListBase : public CStatic {
    DECLARE_DYNAMIC(CQelPEditListBase)

public:
    CQelPEditListBase();
    ~CQelPEditListBase() override;

    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xffff);

    // Adds the standard buttons of the mask in the order New, Delete, Up,
    // Down; FALSE without a window.
    BOOL SetStandardButtons(UINT uiBtns = QelEditListButton_All);
    // Adds a caption button showing a bitmap resource; a key (with FALT,
    // FCONTROL, FSHIFT modifiers) pressed in the list clicks it.
    BOOL AddButton(UINT uiImageId, LPCTSTR lpszTooltip = NULL, WORD wKeyAccelerator = 0, BYTE fVirt = 0,
                   int nCommand = 0, LPCTSTR lpszWindowText = NULL);
    void AdjustLayout();
    int GetButtonCount() const { return (int)m_lstButtons.GetCount(); }
    CQelPButton* GetButton(int iButton) const;
    void EnableBrowseButton(BOOL bEnable = TRUE) { m_bBrowseButton = bEnable; }
    CRect GetCaptionRect() const { return m_rectCaption; }

    virtual int AddItem(const CString& strText, DWORD_PTR dwData = 0, int iIndex = -1) = 0;
    virtual BOOL RemoveItem(int iIndex) = 0;
    virtual int GetCount() const = 0;
    virtual int GetSelItem() const = 0;
    virtual BOOL SelectItem(int iItem) = 0;
    virtual CString GetItemText(int iIndex) const = 0;
    virtual void SetItemText(int iIndex, const CString& strText) = 0;
    virtual DWORD_PTR GetItemData(int iIndex) const = 0;
    virtual void SetItemData(int iIndex, DWORD_PTR dwData) = 0;
    virtual BOOL EditItem(int iIndex) = 0;
    virtual void OnClickButton(int iButton);
    virtual void OnKey(WORD wKey, BYTE fFlags);
    virtual void OnEndEditLabel(LPCTSTR lpszLabel);
    virtual int OnGetImage(LV_ITEM* /*pItem*/) { return -1; }
    virtual void OnSelectionChanged() {}
    virtual BOOL OnBeforeRemoveItem(int /*iItem*/) { return TRUE; }
    virtual void OnAfterAddItem(int /*iItem*/) {}
    virtual void OnAfterRenameItem(int /*iItem*/) {}
    virtual void OnAfterMoveItemUp(int /*iItem*/) {}
    virtual void OnAfterMoveItemDown(int /*iItem*/) {}
    virtual void OnBrowse() {}
    virtual void CreateNewItem();
    virtual HWND GetListHwnd() const = 0;
    virtual CWnd* CreateList() = 0;
    virtual void OnSizeList() = 0;
    virtual void OnDrawCaption(CDC* pDC);

    BOOL m_bNotifyRemove;         // FALSE while a move takes an item out of its old place
    BOOL m_bGrayDisabledButtons;  // caption buttons draw grayed images while disabled
    BOOL m_bVisualManagerStyle;   // draw through the visual manager

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void Initialize();
    // The button bound to a key with these modifiers, -1 none.
    int FindButtonByKey(WORD wKey, BYTE fVirt) const;
    // Enables or disables every caption button.
    void EnableButtons(BOOL bEnable);

    void PreSubclassWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CList<CQelPButton*, CQelPButton*> m_lstButtons;  // caption buttons, owned
    CList<DWORD, DWORD> m_lstKeyAccell;              // per button: key | modifiers << 16, 0 none
    CMap<int, int, int, int> m_mapButtonIDs;         // button index -> command
    CSize m_sizeButton;                              // size of the first button added
    CRect m_rectCaption;                             // caption strip, client coordinates
    UINT m_uiStandardBtns;                           // QelEditListButtons present
    BOOL m_bNewItem;                                 // a new item is being named
    CFont m_font;                                    // copy of the WM_SETFONT font
    BOOL m_bBrowseButton;                            // the in-place edit shows a browse button
    CString m_strCaption;                            // caption when not the window text
    BOOL m_bDefaultCaption;                          // the caption shows the window text
    BOOL m_bCreating;                                // Create runs (WM_CREATE initializes)
};
