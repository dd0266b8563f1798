// CQelPEdit: the library's edit control. It takes its colours from the visual
// manager or an own colour theme, draws its border through the look, shows a
// prompt while it is empty and unfocused (or a message text until the next
// change), and can carry a browse button at its right edge, in the
// non-client area, whose action depends on the browse mode: 1 calls OnBrowse
// for a derived class, 3 opens the file dialog, 4 the folder browser, 6
// reveals a password while pressed.
//
// Not carried yet: mode 2 (the calculator popup, with the calculator; its key
// filter is here), mode 5 (the popup dialog, with the dialog popup menu), the
// search mode's images, the browse strip's images (bitmaps 17032, 17049,
// 17136-17139 are not authored yet; buttons show their label), the prompt's
// tooltip, the
// caret tracking on glass, and the look's own browse-button operation (the
// slot table has none yet: the edit fills the button face itself).
#pragma once

#include <afxwin.h>

#include "CQelPInternalScrollBarWrapper.h"
#include "QelNoColor.h"

class CQelPComboBox;
class CQelPEditDropDownList;

// The edit's own colours; QelNoColor takes the look's or the system's.
struct QelEditColorTheme {
    COLORREF clrBackground = QelNoColor;
    COLORREF clrText = QelNoColor;
    COLORREF clrPrompt = QelNoColor;
    COLORREF clrBorder = QelNoColor;
    COLORREF clrFocusedBorder = QelNoColor;
};

class CQelPEdit : public TQelPInternalScrollBarWrapperWnd<CEdit> {
    DECLARE_DYNCREATE(CQelPEdit)

public:
    enum BrowseMode {
        BrowseMode_None,
        BrowseMode_Default,
        BrowseMode_Calculator,
        BrowseMode_File,
        BrowseMode_Folder,
        BrowseMode_PopupDialog,
        BrowseMode_PasswordReveal
    };

    CQelPEdit();
    ~CQelPEdit() override;

    virtual void OnBrowse();
    virtual void OnDrawBrowseButton(CDC* pDC, CRect rect, BOOL bIsButtonPressed, BOOL bIsButtonHot);
    virtual void OnChangeLayout();
    virtual void OnAfterUpdate();
    virtual BOOL FilterCalculatorKey(UINT nChar);
    virtual BOOL OnIllegalFileName(CString& strFileName);
    virtual BOOL IsDrawPrompt();
    virtual void DoPaintClient(CDC* pDC, BOOL bDrawPrompt, BOOL bIsPrint = FALSE);
    virtual void DoDrawBrowseButton(CDC* pDC, BOOL bIsPrint = FALSE);
    virtual void OnFillBrowseButtonBackground(CDC* pDC, CRect rect);
    virtual BOOL IsBrowseButtonEnabled();
    virtual void OnShowPopupDlg(CDialog* pDlg) {}
    virtual void ClosePopupDlg(LPCTSTR lpszEditValue, BOOL bOK);
    // Asks the owner (or the parent) for auto-complete entries of the text;
    // TRUE when the list is not empty afterwards.
    virtual BOOL OnGetAutoCompleteList(const CString& strEditText, CStringList& lstAutocomplete);

    // The auto-complete list: opened under the edit with these strings, and closed.
    void ShowDropDownList(const CStringList& lst);
    void CloseDropDownList();
    // The open auto-complete list, or NULL.
    CQelPEditDropDownList* GetDropDownList() const;

    void EnableBrowseButton(BOOL bEnable = TRUE, LPCTSTR szLabel = L"...");
    // Modes 3, 4 and 6 (the file and folder parameters are members).
    void SetBrowseMode(int nMode);
    int GetMode() const { return m_Mode; }
    void SetPromptText(LPCTSTR lpszPrompt, COLORREF clrText = QelNoColor, BOOL bRedraw = TRUE);
    void SetMessageText(LPCTSTR lpszMessage, COLORREF clrText = QelNoColor, BOOL bRedraw = TRUE);
    void SetColorTheme(const QelEditColorTheme& theme, BOOL bRedraw = TRUE);
    int GetButtonWidth() const { return m_nBrowseButtonWidth; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // CQelPInternalScrollBarWrapper: only multi-line edits in visual-manager mode.
    BOOL IsInternalScrollBarThemed() const override;

public:
    BOOL m_bOnGlass;                 // wParam of QelM_ONSETCONTROLAERO
    QelEditColorTheme m_ColorTheme;  // own colours
    CBrush m_brBackground;           // solid brush of the own background, while it is set
    CRect m_rectBtn;                 // browse button, client coordinates (right of the client area)
    BOOL m_bIsButtonPressed;
    BOOL m_bIsButtonHighlighted;
    BOOL m_bIsButtonCaptured;        // tracking: the press began on the button
    int m_Mode;                      // browse mode
    CString m_strLabel;              // button label, drawn when there is no image
    CString m_strDefFileExt;         // file dialog: default extension
    CString m_strFileFilter;         // file dialog: filter
    CString m_strInitialFolder;      // file dialog: initial folder
    DWORD m_dwFileDialogFlags;       // file dialog flags
    CString m_strFolderBrowseTitle;  // folder dialog title
    UINT m_ulBrowseFolderFlags;      // folder dialog flags
    int m_nBrowseButtonWidth;        // DPI-scaled
    BOOL m_bSearchMode;
    BOOL m_bHasPrompt;  // the prompt or message text is not empty
    CString m_strPrompt;
    COLORREF m_clrPrompt;
    CString m_strErrorMessage;  // message text shown until the next change
    COLORREF m_clrErrorText;
    BOOL m_bTextIsEmpty;
    BOOL m_bIsPrinting;  // set while the edit paints itself through WM_PRINT/WM_PRINTCLIENT
    BOOL m_bDisableBrowseButtonInReadOnlyMode;
    BOOL m_bDefaultPrintableKey;               // the last key-down was printable (not tab)
    BOOL m_bIsDelayedLayout;                   // layout asked for before the window existed
    BOOL m_bAsButton;                          // the whole edit behaves as a button
    BOOL m_bHasSpinButton;                     // a spin button is attached: 2 pixels less client
    BOOL m_bPasswordMode;                      // mode 6 removes the password character while pressed
    int m_nPasswordChar;                       // saved password character
    CQelPComboBox* m_pInlineCompletionSource;  // the combo box whose items complete typed text, or NULL
    CWnd* m_pWndPopupDlg;                      // mode 5: the open dialog
    CQelPEditDropDownList* m_pDropDownPopup;   // the open auto-complete list (valid while m_hDropDownPopup is)
    HWND m_hDropDownPopup;                     // its window
    BOOL m_bInAutoCompleteUpdate;              // the list itself sets the text: no new list

protected:
    // Shows an error balloon on the edit; FALSE when it cannot be shown.
    virtual BOOL ShowBalloonTip(LPCTSTR lpszTitle, LPCTSTR lpszText, int nIcon);
    void PreSubclassWindow() override;
    void RedrawFrame(UINT nFlags);
    void BeginReveal();
    void EndReveal();
    // The owner window, else the parent.
    CWnd* GetNotifyTarget() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg LRESULT OnRecalcFrame(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcPaint();
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg BOOL OnChange();
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
