// afxdlgs.h: the common dialogs of COMDLG32 as class-library dialogs
// (CFileDialog, CColorDialog, CPrintDialog), the print pass record
// CPrintInfo, and the property sheet of COMCTL32 with its pages
// (CPropertySheet, CPropertyPage).
#pragma once
#ifndef VARNHOLD_AFXDLGS_H
#define VARNHOLD_AFXDLGS_H

#include <afxwin.h>

#include <afxcmn.h>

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

// The system's modeless Find (or Find and Replace) dialog. Create makes it
// owned by the parent (the main window when NULL), which receives the
// registered message "commdlg_FindReplace" (FINDMSGSTRING) with the address
// of m_fr for every request; GetNotifier finds the object from that
// address. The object must be made with new: it deletes itself when its
// window is destroyed.
class CFindReplaceDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFindReplaceDialog)
public:
    CFindReplaceDialog();
    ~CFindReplaceDialog() override;

    virtual BOOL Create(BOOL bFindDialogOnly, LPCTSTR lpszFindWhat, LPCTSTR lpszReplaceWith = NULL,
                        DWORD dwFlags = FR_DOWN, CWnd* pParentWnd = NULL);
    static CFindReplaceDialog* PASCAL GetNotifier(LPARAM lParam);

    CString GetFindString() const;
    CString GetReplaceString() const;
    BOOL SearchDown() const { return (m_fr.Flags & FR_DOWN) != 0; }
    BOOL FindNext() const { return (m_fr.Flags & FR_FINDNEXT) != 0; }
    BOOL MatchCase() const { return (m_fr.Flags & FR_MATCHCASE) != 0; }
    BOOL MatchWholeWord() const { return (m_fr.Flags & FR_WHOLEWORD) != 0; }
    BOOL ReplaceCurrent() const { return (m_fr.Flags & FR_REPLACE) != 0; }
    BOOL ReplaceAll() const { return (m_fr.Flags & FR_REPLACEALL) != 0; }
    BOOL IsTerminating() const { return (m_fr.Flags & FR_DIALOGTERM) != 0; }

    FINDREPLACEW m_fr;

protected:
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

    WCHAR m_szFindWhat[128];
    WCHAR m_szReplaceWith[128];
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

// What a print pass knows: its print dialog (which holds the page limits and
// the printer DC), whether it previews, the page being printed and the
// rectangle to draw it in. The record owns its dialog; the page limits start
// at 1 and 0xFFFF, the maximum that means "length not known".
class CPrintInfo {
public:
    CPrintInfo();
    // Deletes the dialog (and with it a printer DC it still holds).
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT nMinPage) { m_pPD->m_pd.nMinPage = (WORD)nMinPage; }
    void SetMaxPage(UINT nMaxPage) { m_pPD->m_pd.nMaxPage = (WORD)nMaxPage; }
    UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
    UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
    UINT GetFromPage() const { return m_pPD->m_pd.nFromPage; }
    UINT GetToPage() const { return m_pPD->m_pd.nToPage; }

    CPrintDialog* m_pPD;       // the dialog of the pass (owned)
    BOOL m_bDirect;            // print without asking (no print dialog)
    BOOL m_bPreview;           // the pass draws a preview on the screen
    BOOL m_bContinuePrinting;  // FALSE ends the pass
    UINT m_nCurPage;           // page being printed
    UINT m_nNumPreviewPages;   // pages a preview shows side by side (1 or 2)
    LPVOID m_lpUserData;       // free for the caller
    CRect m_rectDraw;          // the page's drawing rectangle in logical units
    // Format of the page number a preview shows: line 0 for one page
    // ("%u"), line 1 for two ("%u", "%u"), lines separated by '\n'.
    CString m_strPageDesc;
};

// ---- Property sheet and pages -------------------------------------------------
//
// A page is a dialog whose window the sheet creates from its template the
// first time the page is shown (the system's property sheet does it); the
// page object is attached to that window by the creation hook, so it gets
// WM_CREATE, WM_INITDIALOG and the sheet's notifications (PSN_...) as
// virtual calls. Pages belong to the caller; they must outlive the sheet's
// window.

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage() noexcept;
    // nIDCaption 0 keeps the template's caption; dwSize is the record size
    // handed to the system (the full PROPSHEETPAGEW by default).
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0, DWORD dwSize = sizeof(PROPSHEETPAGEW));
    explicit CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption = 0, DWORD dwSize = sizeof(PROPSHEETPAGEW));
    ~CPropertyPage() override;

    void Construct(UINT nIDTemplate, UINT nIDCaption = 0);
    void Construct(LPCTSTR lpszTemplateName, UINT nIDCaption = 0);
    // A page from a template in memory, which must stay valid until the
    // page's window exists.
    void ConstructIndirect(LPCDLGTEMPLATE lpTemplate, LPCTSTR lpszCaption = NULL);

    // Enables or disables the sheet's Apply button for this page.
    void SetModified(BOOL bChanged = TRUE);
    void CancelToClose();
    LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam);
    // The sheet that shows the page (NULL before the page has a window).
    CPropertySheet* GetParentSheet() const;

    // Notifications from the sheet. OnSetActive: FALSE refuses the page.
    // OnKillActive: FALSE keeps the page (validation failed); the default
    // runs the data exchange. OnApply: FALSE keeps the sheet open on this
    // page; the default calls OnOK. Wizard Back/Next answer 0 (next page in
    // order), -1 (stay) or a page's template id.
    virtual BOOL OnApply();
    virtual void OnReset();
    void OnOK() override;
    void OnCancel() override;
    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    virtual BOOL OnQueryCancel();
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    virtual BOOL OnWizardFinish();

    PROPSHEETPAGEW m_psp;
    CString m_strCaption;
    BOOL m_bFirstSetActive;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Called by the system before it creates the page's window: hooks the
    // creation so that this object is attached to it.
    static UINT CALLBACK PageCallback(HWND hWnd, UINT uMsg, LPPROPSHEETPAGEW ppsp);
    static INT_PTR CALLBACK PageDlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    friend class CPropertySheet;
};

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet() noexcept;
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    void Construct(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    void Construct(LPCTSTR pszCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);

    // Modeless. A dwStyle with WS_CHILD makes the sheet a child window of
    // pParentWnd (its template is turned into a child template before the
    // window is made); (DWORD)-1 keeps the system's pop-up style.
    virtual BOOL Create(CWnd* pParentWnd = NULL, DWORD dwStyle = (DWORD)-1, DWORD dwExStyle = 0);
    // Modal: IDOK, IDCANCEL, ID_WIZFINISH, or -1 when the sheet could not be
    // made. The loop is the window layer's own, so PreTranslateMessage runs.
    virtual INT_PTR DoModal();

    // Pages may be added and removed before and after the window exists.
    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const;
    // Raises CInvalidArgException for an index out of range.
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage);  // -1 when not a page of the sheet
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    CTabCtrl* GetTabControl() const;
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    // Before the window exists: several rows of tabs (the default) or one
    // scrolling row.
    void EnableStackedTabs(BOOL bStacked);
    BOOL IsStackedTabs() const { return m_bStacked; }

    void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
    BOOL IsWizard() const { return (m_psh.dwFlags & (PSH_WIZARD | PSH_WIZARD97)) != 0; }
    void SetWizardButtons(DWORD dwFlags);
    void SetFinishText(LPCTSTR lpszText);
    BOOL PressButton(int nButton);
    void EndDialog(int nEndID);
    BOOL IsModeless() const { return m_bModeless; }

    virtual BOOL OnInitDialog();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    PROPSHEETHEADERW m_psh;

protected:
    BOOL ContinueModal() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Fills m_psh with the page records just before the window is made.
    virtual void BuildPropPageArray();
    // The system's record of a page, routed through the page's procedures.
    static PROPSHEETPAGEW PageRecord(CPropertyPage* pPage);
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    static int CALLBACK SheetCallback(HWND hWnd, UINT uMsg, LPARAM lParam);
    BOOL CreateSheet(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle, BOOL bModeless);

    CPtrArray m_pages;
    CString m_strCaption;
    CWnd* m_pParentWnd;
    BOOL m_bStacked;
    BOOL m_bModeless;
    DWORD m_dwCreateStyle;           // style asked of Create, (DWORD)-1 for the system's
    DWORD m_dwCreateExStyle;         // extended style asked of Create
    PROPSHEETPAGEW* m_pPageRecords;  // the records handed to the system

    DECLARE_MESSAGE_MAP()
    friend class CPropertyPage;
};

#endif
