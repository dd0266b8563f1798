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
#include "CQelPPopupWindow.h"
#include "CQelPURLLinkButton.h"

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
