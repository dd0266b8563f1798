// CQelPEdit: the library's edit control. It takes its colours from the visual
// manager or an own colour theme, draws its border through the look, shows a
// prompt while it is empty and unfocused (or a message text until the next
// change), and can carry a browse button at its right edge, in the
// non-client area, whose action depends on the browse mode: 1 calls OnBrowse
// for a derived class, 3 opens the file dialog, 4 the folder browser, 6
// reveals a password while pressed.
//
// Mode 2 carries its button (the calculator image), its key filter and the
// lists and format it hands to the calculator popup it opens; mode 5 its
// button (the combo drop arrow) and the dialog it opens below the edit in a
// dialog popup menu, which the dialog closes through its CQelPParentEditPtr
// (a second press closes it too). A search mode shows a search image while
// empty and a clear image that empties the text. An invalid file name in
// mode 3 is reported in a balloon, or, where the balloon cannot show, in the
// library message box in the look's mode and the system's otherwise. A
// prompt or message text cut by the edit's width shows whole in a tooltip.
// On glass the edit repaints itself whenever a key or the mouse moves the
// caret or selects, since the system's own drawing there is not seen.
#pragma once

#include <afxwin.h>

#include "CQelPInternalScrollBarWrapper.h"
#include "CQelPToolBarImages.h"
#include "QelNoColor.h"

class CQelPCalculator;
class CQelPCalculatorPopup;
class CQelPComboBox;
class CQelPEditDropDownList;
class CToolTipCtrl;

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

    virtual void OnShowPopupDlg(CDialog* pDlg) {}
    virtual void ClosePopupDlg(LPCTSTR lpszEditValue, BOOL bOK);
    virtual void OnBrowse();
    virtual void OnDrawBrowseButton(CDC* pDC, CRect rect, BOOL bIsButtonPressed, BOOL bIsButtonHot);
    virtual void OnChangeLayout();
    virtual void OnAfterUpdate();
    virtual BOOL FilterCalculatorKey(UINT nChar);
    // A user key (command 100 and up) of the calculator popup was chosen.
    virtual void OnCalculatorUserCommand(CQelPCalculator* /*pCalculator*/, UINT /*uiCmd*/) {}
    // The calculator popup's bar is going: the edit forgets the popup.
    void OnCalculatorClosed(CQelPCalculator* /*pCalculator*/) { m_pCalcPopup = NULL; }
    // The open calculator popup, or NULL.
    CQelPCalculatorPopup* GetCalculatorPopup() const { return m_pCalcPopup; }
    virtual BOOL OnIllegalFileName(CString& strFileName);
    virtual BOOL IsDrawPrompt();
    virtual void DoPaintClient(CDC* pDC, BOOL bDrawPrompt, BOOL bIsPrint = FALSE);
    virtual void DoDrawBrowseButton(CDC* pDC, BOOL bIsPrint = FALSE);
    virtual void OnFillBrowseButtonBackground(CDC* pDC, CRect rect);
    // Asks the owner (or the parent) for auto-complete entries of the text;
    // TRUE when the list is not empty afterwards.
    virtual BOOL OnGetAutoCompleteList(const CString& strEditText, CStringList& lstAutocomplete);
    virtual BOOL IsBrowseButtonEnabled();

    // The auto-complete list: opened under the edit with these strings, and closed.
    void ShowDropDownList(const CStringList& lst);
    void CloseDropDownList();
    // The open auto-complete list, or NULL.
    CQelPEditDropDownList* GetDropDownList() const;

    void EnableBrowseButton(BOOL bEnable = TRUE, LPCTSTR szLabel = L"...");
    // Mode 2: the lists and the display format are handed to the calculator.
    void EnableCalculatorButton(const CStringList* plstAdditionalCommands = NULL,
                                const CList<UINT, UINT>* plstExtendedCommands = NULL, LPCTSTR lpszDisplayFormat = NULL);
    // Search box: a search image while empty, a clear image once there is text.
    void EnableSearchMode(BOOL bEnable, LPCTSTR lpszPrompt, COLORREF clrText = QelNoColor, BOOL bRedraw = TRUE);
    // Modes 3, 4, 5 and 6 (the file, folder and dialog parameters are
    // members); the library's browse images come with them.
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
    CQelPToolBarImages m_ImageBrowse;          // button image strip
    BOOL m_bDefaultImage;                      // the strip is the library's, one image per mode
    CSize m_sizeImage;                         // image size of the strip, 0 x 0 without one
    CQelPToolBarImages m_ImageSearch;          // search mode: shown while empty
    CQelPToolBarImages m_ImageClear;           // search mode: shown with text, clears it
    CStringList m_lstCalcAdditional;           // calculator: additional commands
    CList<UINT, UINT> m_lstCalcExtended;       // calculator: function keys shown (commands 50 to 59)
    CString m_strCalcDisplayFormat;            // calculator: display format
    CRuntimeClass* m_pDlgClass;                // mode 5: class of the popup dialog
    UINT m_nDlgTemplateID;                     // mode 5: its template
    CWnd* m_pWndPopupDlg;                      // mode 5: the open dialog
    CQelPCalculatorPopup* m_pCalcPopup;        // mode 2: the open popup (it deletes itself), or NULL
    int m_nPopupDlgOption;                     // mode 5: handed to the popup unchanged
    BOOL m_bPopupDlgRightAlign;                // mode 5: opens right-aligned under the edit
    CQelPComboBox* m_pInlineCompletionSource;  // the combo box whose items complete typed text, or NULL
    CQelPEditDropDownList* m_pDropDownPopup;   // the open auto-complete list (valid while m_hDropDownPopup is)
    HWND m_hDropDownPopup;                     // its window
    BOOL m_bInAutoCompleteUpdate;              // the list itself sets the text: no new list
    CToolTipCtrl* m_pToolTip;                  // shows a cut prompt or message text, or NULL
    BOOL m_bShowToolTip;                       // the last paint cut that text

protected:
    // Shows an error balloon on the edit; FALSE when it cannot be shown.
    virtual BOOL ShowBalloonTip(LPCTSTR lpszTitle, LPCTSTR lpszText, int nIcon);
    void PreSubclassWindow() override;
    void RedrawFrame(UINT nFlags);
    // The library's browse strip (and its low-colour variant).
    void LoadDefaultImages();
    // Mode 2: opens the calculator popup under the edit, or closes an open one.
    void OpenCalculator(const CRect& rectWindow, const CString& strText);
    // Index of the mode's image in the library's strip.
    int GetImageIndex() const;
    // One image of a strip centred in a rectangle.
    void DrawImage(CDC* pDC, CQelPToolBarImages& images, int nIndex, CRect rect, BOOL bDisabled);
    void BeginReveal();
    void EndReveal();
    // The owner window, else the parent.
    CWnd* GetNotifyTarget() const;
    // The prompt or message text did not fit its rectangle: the tooltip
    // (made once, one tool over the rectangle) may show it.
    void ShowCutTextTip(const CRect& rectText);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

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
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    // WM_PRINT: the default printing, then, with PRF_NONCLIENT, the own
    // border and the browse button over it.
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    // The edit has a border style and draws it itself (visual-manager mode,
    // on glass or a border colour of its theme).
    BOOL DrawsOwnBorder() const;
    // The own border into a DC whose origin is the window's top-left corner;
    // bSpinBuddy leaves 2 pixels on the right to a spin button.
    void DrawBorder(CDC* pDC, BOOL bSpinBuddy);
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg BOOL OnChange();
    afx_msg BOOL OnCutTextTipText(UINT nID, NMHDR* pNMH, LRESULT* pResult);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
