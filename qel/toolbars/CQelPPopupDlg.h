// CQelPPopupDlg: the content dialog of the desktop-alert window
// (CQelPPopupWindow). Made from a parameter record it lays out an icon, a
// text and a link in the library's template 17058; made from an
// application's template it is that dialog. Either way it draws its
// background and text with its popup window's look or custom colours, lets
// the user drag the popup by its body, passes the popup's caption-button and
// link commands to the popup, and closes the popup on OK and Cancel.
#pragma once
#include <afxwin.h>

#include "CQelPDialog.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupWindow.h"
#include "CQelPURLLinkButton.h"

class CQelPEdit;
class CQelPMenuButton;
class CQelPRibbonButton;

class CQelPPopupDlg : public CQelPDialog {
    DECLARE_DYNCREATE(CQelPPopupDlg)

public:
    CQelPPopupDlg();
    ~CQelPPopupDlg() override;

    // Creates the dialog from template 17058 inside the popup, copies the
    // record and lays out its content; FALSE when the dialog cannot be made.
    BOOL CreateFromParams(const QelPopupWndParams* pParams, CQelPPopupWindow* pParent);
    // The laid-out content size; 0 x 0 for a dialog not made from a record.
    CSize GetOptimalSize() const { return m_bMadeFromParams ? m_sizeContent : CSize(0, 0); }
    // Replaces the text and lays out again; the new content size, or 0 x 0
    // for a dialog not made from a record or without a text window.
    CSize UpdateText(const CString& strText);
    // TRUE while the popup's options menu is open, or while the user works in
    // the dialog (the application's main window is visible, not minimised and
    // in the foreground, and the focus is in the dialog).
    BOOL HasActiveInput() const;
    // The same operations under the names the popup window's callers use.
    BOOL CreateContent(const QelPopupWndParams* pParams, CQelPPopupWindow* pParent) {
        return CreateFromParams(pParams, pParent);
    }
    CSize GetContentSize() const { return GetOptimalSize(); }
    CSize SetText(const CString& strText) { return UpdateText(strText); }
    BOOL IsActive() const { return HasActiveInput(); }

    // Size the popup adds to the template's (0 x 0 here).
    virtual CSize GetExtraSize() { return CSize(0, 0); }
    // TRUE: the dialog has nothing to show and the popup is not built.
    virtual BOOL IsEmpty() { return FALSE; }
    // Background (the popup's custom fill, else the look's) and the icons of
    // the icon statics.
    virtual void OnDraw(CDC* pDC);

    CQelPPopupWindow* m_pWndParent;  // the popup window (the parent)
    BOOL m_bMadeFromParams;          // the content comes from m_Params
    QelPopupWndParams m_Params;      // copy of the record
    CStatic m_wndIcon;               // the icon (hidden: OnDraw draws it)
    CStatic m_wndText;               // the text
    CQelPURLLinkButton m_btnURL;     // the link
    CSize m_sizeContent;             // laid-out content size
    BOOL m_bDontSetFocus;            // set while the popup builds: the focus goes back where it was
    BOOL m_bMenuIsActive;            // set while the popup's options menu is open
    DWORD m_dwAppValue;              // the application's value, kept for it

    // A text longer than 512 characters is cut to 511 and "...".
    static CString CutText(const CString& str);
    // Set, the dialogs leave their background unerased (WM_ERASEBKGND does
    // nothing): a popup that paints every pixel itself saves the flicker.
    static BOOL m_bNoEraseBackground;

protected:
    void BuildContent();
    CSize MeasureText(const CString& str, int nMarginHorz, int nMarginVert);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(CDC* pDC, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()
};

// The item bar of a dialog popup menu: it holds no items; its size is the
// dialog's, never narrower than the dialog.
class CQelPDlgPopupMenuBar : public CQelPPopupMenuBar {
    DECLARE_DYNAMIC(CQelPDlgPopupMenuBar)
public:
    CQelPDlgPopupMenuBar() : m_sizeDialog(0, 0) {}
    CSize CalcCurrentSize() override;
    CSize m_sizeDialog;  // the dialog's window size
};

// CQelPDlgPopupMenu: a popup menu that shows a dialog in place of items. The
// browse button of an edit control (browse mode 5), a menu push button
// with a popup dialog class and a ribbon button with a popup dialog
// template open it below themselves. The menu is never
// animated and has no logo; it stays open while a combo box of its dialog
// has its list dropped down. It owns the dialog object; its destruction
// tells the opener that the dialog is gone.
class CQelPDlgPopupMenu : public CQelPPopupMenu {
    DECLARE_DYNAMIC(CQelPDlgPopupMenu)
public:
    // The dialog is made from its run-time class (no dialog unless it is a
    // CQelPDialog; the menu then does not open).
    CQelPDlgPopupMenu(CQelPEdit* pEdit, CRuntimeClass* pDlgClass, UINT nTemplateID);
    CQelPDlgPopupMenu(CQelPMenuButton* pButton, CRuntimeClass* pDlgClass, UINT nTemplateID);
    CQelPDlgPopupMenu(CQelPRibbonButton* pButton, CRuntimeClass* pDlgClass, UINT nTemplateID);
    // A library dialog of the template for a ribbon button, which keeps the
    // data for it (the dialog reads it through its opener).
    CQelPDlgPopupMenu(CQelPRibbonButton* pButton, UINT nTemplateID, int nDlgData);
    ~CQelPDlgPopupMenu() override;

    CQelPPopupMenuBar* GetMenuBar() override { return &m_wndDlgBar; }
    BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // The opener's own rectangle (its client coordinates).
    CWnd* GetParentArea(CRect& rect) override;
    // The focus is on a combo box of the dialog whose list is dropped down.
    BOOL IsChildListDropped() const override;

    CQelPDialog* m_pDlg;                       // the dialog (owned)
    UINT m_nTemplateID;                        // its template
    CQelPEdit* m_pParentEdit;                  // the opener: an edit control ...
    CQelPMenuButton* m_pParentMenuButton;      // ... or a menu push button ...
    CQelPRibbonButton* m_pParentRibbonButton;  // ... or a ribbon button
    int m_nDlgData;                            // the ribbon button's data for its dialog
    CQelPDlgPopupMenuBar m_wndDlgBar;

protected:
    void Init(CRuntimeClass* pDlgClass, UINT nTemplateID);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    DECLARE_MESSAGE_MAP()
};
