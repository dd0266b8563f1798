// afxdlgs.h: the common dialogs of COMDLG32 as class-library dialogs
// (CFileDialog, CColorDialog, CPrintDialog) and the print pass record
// CPrintInfo.
#pragma once
#ifndef VARNHOLD_AFXDLGS_H
#define VARNHOLD_AFXDLGS_H

#include <afxwin.h>

class CCommonDialog : public CDialog {
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd) noexcept : CDialog((UINT)0, pParentWnd) { m_lpszTemplateName = NULL; }

protected:
    // The owner the system dialog gets (the top-level window of the parent
    // or of the main window), disabled while it runs as for any modal dialog.
    HWND OwnerForModal() { return PreModal(); }
};

class CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter is the class library's form: pairs "description|pattern|"
    // ending with "|", for instance "Text (*.txt)|*.txt|All (*.*)|*.*||".
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = NULL, LPCTSTR lpszFileName = NULL,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = NULL,
                         CWnd* pParentWnd = NULL, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);
    ~CFileDialog() override;

    INT_PTR DoModal() override;

    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }
    // Multiple selection (OFN_ALLOWMULTISELECT): walk the chosen files.
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;

    OPENFILENAMEW m_ofn;
    BOOL m_bOpenFileDialog;

protected:
    CString m_strFilter;  // the filter with '\0' separators
    CString m_strDefExt;
    wchar_t* m_szFileName;  // buffer of m_ofn.lpstrFile
    DWORD m_nFileNameChars;
    wchar_t m_szFileTitle[MAX_PATH];
};

class CColorDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CColorDialog)
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = NULL);
    INT_PTR DoModal() override;
    COLORREF GetColor() const { return m_cc.rgbResult; }
    void SetCurrentColor(COLORREF clr) { m_cc.rgbResult = clr; }
    static COLORREF* PASCAL GetSavedCustomColors();

    CHOOSECOLORW m_cc;
};

class CPrintDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CPrintDialog)
public:
    // bPrintSetupOnly opens the printer setup instead of the print dialog.
    // The dialog always asks for a printer DC (PD_RETURNDC).
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                          PD_NOSELECTION,
                          CWnd* pParentWnd = NULL);
    // Frees the device records and a printer DC nobody took.
    ~CPrintDialog() override;

    INT_PTR DoModal() override;
    // The printer DC the dialog made; the dialog keeps owning it.
    HDC GetPrinterDC() const { return m_pd.hDC; }
    // Hands the printer DC to the caller (NULL when there is none).
    HDC DetachPrinterDC() {
        HDC hDC = m_pd.hDC;
        m_pd.hDC = NULL;
        return hDC;
    }
    CString GetDeviceName() const;

    PRINTDLGW m_pd;
};

// What a print pass knows about the page it draws (the class library's
// record, as far as this system reads it).
class CPrintInfo {
public:
    CPrintInfo() : m_pPD(NULL), m_bContinuePrinting(TRUE), m_nCurPage(1), m_lpUserData(NULL) {}

    CPrintDialog* m_pPD;       // the dialog of the pass, NULL when none
    BOOL m_bContinuePrinting;  // FALSE ends the pass
    UINT m_nCurPage;           // page being printed
    LPVOID m_lpUserData;       // free for the caller
    CRect m_rectDraw;          // the page's drawing rectangle in device units
};

#endif
