// CQelPToolbarComboBoxButton: a toolbar button that hosts a combo box. The
// button keeps the item texts and item data, the selection and the text
// itself, so that it can be archived, copied, customized and re-created on
// any bar; it creates the combo window (a library combo box) when it is
// placed on a bar and, for an editable combo (CBS_DROPDOWN), an edit of its
// own (CQelPComboEdit) that takes the typing. The combo window stays hidden:
// the button paints the combo frame, drop button and text through the visual
// manager and opens the hidden combo's list when clicked. Every change of the
// text or the selection is copied to the other combo box buttons of the same
// command in every toolbar.
//
// A default-constructed button (style 0x50200403, width 150) is also what the
// looks draw a stand-alone combo box with; m_bIsInDialog marks such a
// temporary button.
//
// Archive (after the button's own fields): width DWORD, combo style DWORD,
// selected index int32, text CString, drop-down height int32, the context
// menu id DWORD (only with a data version above 0x6040F), the items (a string
// list archive), one DWORD of item data per item, then the prompt CString and
// the prompt colour DWORD (only with a stored major version above 20, or
// none stored, or while the menu hash reads or writes). Both conditional
// parts are written and read under the same condition. Item data is kept in
// 32 bits.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPToolbarButton.h"
#include "CQelPToolbarHostedEdit.h"
#include "QelNoColor.h"

class CQelPComboBox;
class CQelPComboEdit;
class CQelPToolBar;

// Library-wide toolbar-combo options, both TRUE from the start and never
// changed: combo boxes on toolbars are flat (read by the font combo box's
// keyboard handling), and they are drawn by the visual manager (a combo
// button makes its combo window owner-drawn, with strings, in the visual
// manager's mode).
extern BOOL QelFlatToolbarCombos;
extern BOOL QelThemedToolbarCombos;

class CQelPToolbarComboBoxButton : public CQelPToolbarButton {
    DECLARE_SERIAL(CQelPToolbarComboBoxButton)

public:
    // The combo window style of a default button: WS_CHILD | WS_VISIBLE |
    // WS_VSCROLL | CBS_NOINTEGRALHEIGHT | CBS_DROPDOWNLIST.
    static constexpr DWORD DefaultComboStyle = 0x50200403;
    static constexpr int DefaultWidth = 150;
    static constexpr int DefaultDropDownHeight = 150;

    CQelPToolbarComboBoxButton();
    // The style gets WS_CHILD, WS_VISIBLE, WS_VSCROLL and
    // CBS_NOINTEGRALHEIGHT; a width of 0 is 150.
    CQelPToolbarComboBoxButton(UINT uiID, int iImage, DWORD dwStyle = CBS_DROPDOWNLIST, int iWidth = 0);
    ~CQelPToolbarComboBoxButton() override;

    // ---- Items (virtual, in the order of the class's table) ---------------------------
    // Appends an item unless its text is present (compared without case); the
    // combo window selects it either way. Answers the item's index.
    virtual int AddItem(LPCTSTR lpszItem, DWORD_PTR dwData = 0);
    // As AddItem, inserted before the first item that Compare puts after it.
    virtual int AddSortedItem(LPCTSTR lpszItem, DWORD_PTR dwData = 0);
    virtual CQelPComboBox* CreateCombo(CWnd* pWndParent, const CRect& rect);
    virtual CQelPComboEdit* CreateEdit(CWnd* pWndParent, const CRect& rect, DWORD dwEditStyle);
    virtual CQelPComboEdit* GetEditCtrl() { return m_pWndEdit; }
    // Runs after the item data were rebuilt.
    virtual void OnItemDataRebuilt() {}
    // Runs after the items were emptied, before the item data are cleared.
    virtual void ClearData() {}
    // Ordinal comparison of the UTF-16 code units: -1, 0 or 1.
    virtual int Compare(LPCTSTR lpszItem1, LPCTSTR lpszItem2);
    virtual CString GetPrompt() const { return m_strPrompt; }

    // ---- Button operations ---------------------------------------------------------------
    void Serialize(CArchive& ar) override;
    void CopyFrom(const CQelPToolbarButton& src) override;
    void OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz = TRUE,
                BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                BOOL bGrayDisabledButtons = TRUE) override;
    CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
    BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    void OnParentChanged(CWnd* pWndParent) override;
    BOOL CopyToMenuButton(CQelPToolbarMenuButton& menuButton) const override;
    void OnMove() override;
    void OnSize(int iSize) override;
    HWND GetControlWindow() override;
    BOOL IsResizable() const override { return TRUE; }
    BOOL OnControlNotify(UINT uiNotifyCode) override;
    void OnAddedToCommandList() override;
    HBRUSH OnCtlColor(CDC* pDC, UINT nCtlColor) override;
    void OnCancelMode() override;
    void OnFontsChanged() override;
    int DrawInCommandList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
    void OnShow(BOOL bShow) override;
    void SetStyle(UINT nStyle) override;
    void EnableWindow(BOOL bEnable = TRUE) override;
    BOOL IsWindowVisible() override;
    BOOL IsOwnerOf(HWND hwnd) override;
    BOOL HasFocus() override;
    BOOL AddToolTip(CWnd* pBar, int iIndex, CToolTipCtrl* pToolTip, LPCTSTR lpszText) override;
    BOOL FillAccessibilityData(CWnd* pParent, QelAccessibilityData& data) override;
    void SetControlAero(BOOL bOnGlass) override;
    BOOL KeepsTextColorOnGlass() const override { return TRUE; }

    // ---- Non-virtual operations ---------------------------------------------------------------
    // FALSE for an index at or beyond the item count; with bNotify the
    // selection is reported as CBN_SELENDOK.
    BOOL SelectItem(int iIndex, BOOL bNotify = TRUE);
    // Selects the item with the text (compared without case).
    BOOL SelectItem(LPCTSTR lpszText);
    // The index of the text (compared without case), -1 when absent.
    int FindItem(LPCTSTR lpszText) const;
    int GetCount() const { return (int)m_lstItems.GetSize(); }
    // -1: the current selection. NULL (0) outside the list.
    LPCTSTR GetItem(int iIndex = -1) const;
    DWORD_PTR GetItemData(int iIndex = -1) const;
    int GetCurSel() const { return m_iSelIndex; }
    LPCTSTR GetText() const { return m_strEdit; }
    // The text of the button and of its windows.
    void SetText(LPCTSTR lpszText);
    void RemoveAllItems();
    void SetHotEdit(BOOL bHot = TRUE);
    BOOL IsHotEdit() const { return m_bIsHotEdit; }
    void SetDropDownHeight(int nHeight);
    int GetDropDownHeight() const { return m_nDropDownHeight; }
    void SetContextMenuID(UINT uiResID) { m_uiMenuResID = uiResID; }
    UINT GetContextMenuID() const { return m_uiMenuResID; }
    void SetPrompt(LPCTSTR lpszPrompt, COLORREF clrPrompt = QelNoColor);
    COLORREF GetPromptColor() const { return m_clrPrompt; }
    void SetFont(CFont* pFont);
    CFont* GetFont() const;
    CQelPComboBox* GetComboBox() const { return m_pWndCombo; }
    const CRect& GetComboRect() const { return m_rectCombo; }
    const CRect& GetDropButtonRect() const { return m_rectButton; }
    // The first library toolbar among the combo window's ancestors.
    CQelPToolBar* GetParentToolbar() const;
    // Places the combo and the edit in the button's rectangle.
    void AdjustRect();
    // The other combo box buttons of the command in every toolbar.
    void FindSameCommandButtons(CObList& lst) const;

public:
    DWORD m_dwStyle;     // style of the combo window
    int m_iWidth;        // width of the button, pixels
    BOOL m_bIsInDialog;  // stands for a combo box of a dialog, not a toolbar item
    BOOL m_bFlat;        // a flat combo: the looks frame its drop button whole, or not at all when idle
    // Read by the looks' drop button drawing, for the combo the button
    // stands for: drawn as a push button; hosted in a ribbon; a ribbon combo
    // that only drops its list down (no edit of its own).
    BOOL m_bPushButtonLook;
    BOOL m_bInRibbon;
    BOOL m_bDropDownOnly;

protected:
    // Destroys and deletes the windows.
    void DestroyWindows();
    // Reads the items and their data back from the combo window.
    void ReadItemsFromWindow();
    // The text height the edit is laid out with.
    int EditHeight() const;
    BOOL IsDisabledNow() const;

    CQelPComboBox* m_pWndCombo;                  // the combo window (owned), NULL while off a bar
    CQelPComboEdit* m_pWndEdit;                  // the edit of an editable combo (owned)
    CStringArray m_lstItems;                     // item texts
    CArray<DWORD_PTR, DWORD_PTR> m_lstItemData;  // item data, by index
    int m_iSelIndex;                             // the selection kept while there is no window
    BOOL m_bHorizontal;                          // the bar was last laid out horizontally
    CString m_strEdit;                           // the current text
    CRect m_rectCombo;                           // painted combo area, in the bar's client area
    CRect m_rectButton;                          // painted drop button
    int m_nDropDownHeight;                       // height of the combo window (its list)
    BOOL m_bIsHotEdit;                           // the mouse is over the edit or it has the focus
    UINT m_uiMenuResID;                          // the edit's context menu resource, 0 none
    DWORD m_dwReserved[3];                       // copied only
    CString m_strPrompt;                         // shown in the empty, unfocused edit
    COLORREF m_clrPrompt;                        // -1: the look's dimmed text colour
    CFont* m_pFont;                              // NULL: the regular font of the display record
    int m_nEditHeight;                           // -1: the horizontal text height
    BOOL m_bChangingText;                        // the button itself writes its windows' text
};

// The edit of an editable combo box button: it sends its button the focus,
// the typing and the keys that drive the hidden combo window.
class CQelPComboEdit : public CQelPToolbarHostedEdit {
    DECLARE_DYNAMIC(CQelPComboEdit)

public:
    CQelPComboEdit(CComboBox& combo, CQelPToolbarComboBoxButton& button);
    ~CQelPComboEdit() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    CQelPToolbarComboBoxButton& GetButton() const { return m_button; }

protected:
    void SetButtonHot(BOOL bHot) override;
    UINT GetButtonContextMenuID() const override;

    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnPaint();
    afx_msg BOOL OnChange();
    DECLARE_MESSAGE_MAP()

    // Sends the combo's owner-bar the notification as the combo would.
    void NotifyCombo(UINT uiCode);

    CComboBox& m_combo;
    CQelPToolbarComboBoxButton& m_button;
};
