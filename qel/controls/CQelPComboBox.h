// CQelPComboBox: the library's combo box. While it draws through the visual
// manager (or stands on glass) it paints its whole face itself: background,
// the selected text or a prompt, the drop button and the border, each asked
// of the current look. It subclasses its edit child with a CQelPEdit and,
// when the look draws combo lists, its drop-down list with a
// CQelPDropDownListBox; it tracks the hot state of its drop button with the
// mouse capture and keeps one item record (image, indent) per item.
//
// The item records follow every way an item comes or goes (CB_ADDSTRING
// too, so that a record stays with its item); the image list or strip,
// indents, the prompt and the inline completion are set by the owner.
//
// CQelPDropDownListBox is the combo's drop-down list once subclassed: it
// hands owner drawing and measuring to its combo and draws its background
// and border through the look.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include <commctrl.h>

#include "CQelPEdit.h"
#include "CQelPInternalScrollBarWrapper.h"
#include "CQelPToolBarImages.h"
#include "QelNoColor.h"

class CQelPComboBox;

// What the combo keeps of one item.
struct CQelPComboBoxItemData {
    int nImage = -1;  // index into the item image list or strip, -1 none
    int nIndent = 0;  // pixels left of the image and text
};

class CQelPDropDownListBox : public TQelPInternalScrollBarWrapperWnd<CListBox> {
    DECLARE_DYNAMIC(CQelPDropDownListBox)

public:
    CQelPDropDownListBox();
    ~CQelPDropDownListBox() override;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

    CQelPComboBox* m_pWndCombo;  // the combo box that owns the list

    // The list's own processing, behind the internal scroll-bar filter: its
    // background and border through the look, the rest the system list's.
    // The filter forwards here too, with the scroll styles hidden.
    LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL IsOwnerDrawn() const;
    BOOL IsComboThemed() const;
};

class CQelPComboBox : public CComboBox {
    DECLARE_DYNAMIC(CQelPComboBox)

public:
    CQelPComboBox();
    ~CQelPComboBox() override;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    virtual BOOL IsDropDownListThemed() const;
    virtual int GetDefaultItemHeight();
    virtual void OnDraw(CDC* pDC, BOOL bDrawPrompt);
    virtual COLORREF OnDrawBackground(CDC* pDC, int nItem, CRect rect, BOOL bIsHighlighted, BOOL bIsSelected);
    // Completes `lpszText` from the items: the first item that starts with it
    // becomes the selection and its text goes to `strFound` (emptied when
    // none); answers the index or a negative value.
    virtual int SelectString(LPCTSTR lpszText, CString& strFound);
    virtual void ApplyItemHeight();

    void SetMessageText(LPCTSTR lpszMessage, COLORREF clrText = QelNoColor, BOOL bRedraw = TRUE);
    void SetPrompt(LPCTSTR lpszPrompt, COLORREF clrText = QelNoColor, BOOL bRedraw = TRUE);
    // Lets the edit of a drop-down combo complete typed text from the items.
    void EnableInlineCompletion(BOOL bEnable = TRUE) { m_bInlineCompletion = bEnable; }
    // Image and indent of one item (the item gets a record when it has none).
    BOOL SetItemImage(int nIndex, int nImage);
    BOOL SetItemIndent(int nIndex, int nIndent);
    void SetItemImageList(HIMAGELIST hImageList, int nMargin = 0);
    int GetItemImage(int nIndex) const;
    int GetItemIndent(int nIndex) const;
    int GetItemRecordCount() const { return (int)m_arItemData.GetSize(); }

    BOOL IsDroppedDownFlag() const { return m_bIsDroppedDown; }
    BOOL IsButtonHighlighted() const { return m_bIsButtonHighlighted; }
    CRect GetDropButtonRect() const { return m_rectBtn; }
    // The drop button's part of the client area: the last SM_CXVSCROLL +
    // 4 (DPI-scaled) pixels at the right, at the left in right-to-left layouts.
    CRect CalcDropButtonArea() const;
    CQelPEdit& GetEdit() { return m_wndEdit; }
    CQelPDropDownListBox& GetDropDownListBox() { return m_wndListBox; }

    void UpdateItemHeight();
    void SubclassEditCtrl();
    void SubclassListBox();

public:
    BOOL m_bOnGlass;                    // wParam of QelM_ONSETCONTROLAERO
    BOOL m_bVisualManagerStyle;         // wParam of QelM_ONSETCONTROLVMMODE
    BOOL m_bPushButtonLook;             // the looks draw the drop button as a push button; FALSE by default
    CQelPEdit m_wndEdit;                // the edit child, once subclassed
    CQelPDropDownListBox m_wndListBox;  // the list, once subclassed
    BOOL m_bIsDroppedDown;              // pressed: from CBN_DROPDOWN to the close-up
    CRect m_rectBtn;                    // drop button, client coordinates, set at each paint
    BOOL m_bIsButtonHighlighted;        // hot
    BOOL m_bTracked;                    // the combo holds the capture to see the mouse leave the button
    CString m_strPrompt;
    COLORREF m_clrPrompt;
    CString m_strErrorMessage;  // message text until the selection or the text changes
    COLORREF m_clrErrorText;
    BOOL m_bIsPrinting;  // set while the combo sends itself WM_PRINTCLIENT
    BOOL m_bInlineCompletion;
    int m_nItemHeight;  // -1 until computed
    HIMAGELIST m_hImageList;
    CQelPToolBarImages m_ImageStrip;
    CSize m_sizeImage;
    int m_nImageMargin;
    CArray<CQelPComboBoxItemData*, CQelPComboBoxItemData*> m_arItemData;

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void AfterCreate();
    void RedrawAll();
    BOOL IsOwnerDrawn() const { return (GetStyle() & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0; }
    BOOL IsSimple() const { return (GetStyle() & 3) == CBS_SIMPLE; }
    BOOL IsButtonAtLeft() const { return (GetExStyle() & (WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR)) != 0; }
    BOOL IsInToolBar() const;
    void DeleteItemRecords();
    CQelPComboBoxItemData* EnsureRecord(int nIndex);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg LRESULT OnRedrawParent(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNcPaint();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnInsertString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAddString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDeleteString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnResetContent(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnDropDown();
    afx_msg BOOL OnCloseUp();
    afx_msg BOOL OnEditUpdate();
    afx_msg BOOL OnSelChange();
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
