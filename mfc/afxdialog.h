// afxdialog.h: CDialog and dialog data exchange (CDataExchange, DDX_...,
// DDV_...). Included by <afxwin.h>.
//
// A dialog is created from a template (a resource of the current resource
// module, or a template in memory) through the same creation hook as any
// window, so its object receives WM_CREATE. WM_INITDIALOG runs
// PreInitDialog and then OnInitDialog, whose base version fills list and
// combo boxes from the template's initialisation data (ExecuteDlgInit) and
// runs the data exchange (UpdateData(FALSE)); DDX_Control subclasses
// controls there. When either fails the dialog ends with -1.
//
// Modal: DoModal disables the owner, creates the dialog and runs the
// dialog's own message loop (RunModalLoop), which walks the
// PreTranslateMessage chain for every message, until EndDialog. Modeless:
// Create(template, parent) returns once the window exists.
#pragma once

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() noexcept;
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL) noexcept;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL) noexcept;
    ~CDialog() override;

    // Modeless.
    virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    virtual BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL, void* lpDialogInit = NULL);
    virtual BOOL CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd = NULL);

    // Modal. InitModalIndirect takes a template in memory that DoModal uses
    // instead of the resource.
    BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL, void* lpDialogInit = NULL);
    BOOL InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd = NULL);
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnSetFont(CFont* pFont) {}
    virtual void OnOK();
    virtual void OnCancel();
    // Before OnInitDialog, once the window and its controls exist.
    virtual void PreInitDialog() {}

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL CheckAutoCenter() { return TRUE; }
    void MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }
    void SetHelpID(UINT nIDR) { m_nIDHelp = nIDR; }
    void NextDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
    void PrevDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
    void GotoDlgCtrl(CWnd* pWndCtrl) { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, (WPARAM)pWndCtrl->GetSafeHwnd(), 1L); }
    void SetDefID(UINT nID) { ::SendMessageW(m_hWnd, DM_SETDEFID, nID, 0); }
    DWORD GetDefID() const { return (DWORD)::SendMessageW(m_hWnd, DM_GETDEFID, 0, 0); }

    LPCTSTR m_lpszTemplateName;         // resource name or MAKEINTRESOURCE id
    HGLOBAL m_hDialogTemplate;          // template handle given to InitModalIndirect/CreateIndirect
    LPCDLGTEMPLATE m_lpDialogTemplate;  // template in memory
    void* m_lpDialogInit;
    CWnd* m_pParentWnd;  // parent/owner given at construction
    HWND m_hWndTop;      // top-level window disabled by DoModal
    UINT m_nIDHelp;
    BOOL m_bClosedByEndDialog;

protected:
    // Finds the owner of a modal dialog (the parent, else the main window)
    // and answers its handle.
    HWND PreModal();
    void PostModal();
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    // Loads the template named by m_lpszTemplateName from the current
    // resource module.
    LPCDLGTEMPLATE LoadTemplate(HGLOBAL* phResource) const;

    DECLARE_MESSAGE_MAP()
};

// The window procedure given to CreateDialogIndirectParam. The dialog's
// object handles every message in its WindowProc; this procedure only tells
// DefDlgProc that nothing more is to be done.
INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);

// ---- Dialog data exchange -------------------------------------------------

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;  // TRUE: controls to members and validation
    CWnd* m_pDlgWnd;          // the dialog (or window) whose controls are exchanged
    HWND m_idLastControl;     // the control of the last PrepareCtrl/PrepareEditCtrl
    BOOL m_bEditLastControl;  // that control is an edit

    // Records the control by id and answers its handle (NULL when missing).
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Gives the focus back to the last control (selecting an edit's text)
    // and raises CUserException: the exchange stops and UpdateData fails.
    [[noreturn]] void Fail();
    // Same with a window handle instead of an id.
    HWND PrepareOleCtrl(int nIDC) { return PrepareCtrl(nIDC); }
};

// The values of DDX_Text: parse failures show the class library's prompt
// and fail the exchange.
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, LONGLONG& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, ULONGLONG& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, LPTSTR value, int nMaxLen);
void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value);
void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void AFXAPI DDX_Scroll(CDataExchange* pDX, int nIDC, int& value);
void AFXAPI DDX_Slider(CDataExchange* pDX, int nIDC, int& value);
// Binds a control object to the control: subclasses it the first time.
void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// Validation (only while saving); a failure shows the prompt and fails.
void AFXAPI DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal);
void AFXAPI DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal);
void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void AFXAPI DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void AFXAPI DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal);
void AFXAPI DDV_MinMaxLongLong(CDataExchange* pDX, LONGLONG value, LONGLONG minVal, LONGLONG maxVal);
void AFXAPI DDV_MinMaxULongLong(CDataExchange* pDX, ULONGLONG value, ULONGLONG minVal, ULONGLONG maxVal);
void AFXAPI DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal);
void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal);
void AFXAPI DDV_MinMaxSlider(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal);
void AFXAPI DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars);
