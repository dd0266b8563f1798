// afxwnd.h: CWnd, the object of a window. Included by <afxwin.h>.
//
// A window and its object are joined in the permanent handle map of the
// thread that attached them: CreateEx (and dialog creation) installs a CBT
// hook that attaches the object as the window comes into being, before
// WM_NCCREATE, and subclasses the window with AfxWndProc; SubclassWindow
// does the same for an existing window. From then on every message reaches
// WindowProc, then OnWndMsg, which calls the handler of the message map and
// else DefWindowProc (the window's previous procedure). After WM_NCDESTROY
// the object is detached and PostNcDestroy runs (where self-deleting windows
// delete themselves).
//
// FromHandle also answers for windows without an object with a temporary
// CWnd that lives until the thread's message loop goes idle;
// FromHandlePermanent answers only for attached windows.
#pragma once

// CWnd::m_nFlags.
#define WF_TOOLTIPS          0x0001
#define WF_TEMPHIDE          0x0002
#define WF_STAYDISABLED      0x0004
#define WF_MODALLOOP         0x0008  // inside RunModalLoop
#define WF_CONTINUEMODAL     0x0010  // the modal loop goes on
#define WF_OLECTLCONTAINER   0x0100
#define WF_TRACKINGTOOLTIPS  0x0400
#define WF_STAYACTIVE        0x0020  // a frame looks active while its floating window is
#define WF_NOPOPMSG          0x0040
#define WF_MODALDISABLE      0x0080
#define WF_KEEPMINIACTIVE    0x0200  // a mini frame keeps its look through a deactivation
#define WF_ISWINFORMSVIEWWND 0x4000

// RunModalLoop flags.
#define MLF_NOIDLEMSG  0x0001  // no WM_ENTERIDLE to the parent
#define MLF_NOKICKIDLE 0x0002  // no WM_KICKIDLE to the window
#define MLF_SHOWONIDLE 0x0004  // show the window when the queue first empties

// Ids of the windows a frame lays out: control bars, then the panes (the
// view, or the MDI client, is the first pane and takes what the bars leave).
#define AFX_IDW_CONTROLBAR_FIRST 0xE800
#define AFX_IDW_CONTROLBAR_LAST  0xE8FF
#define AFX_IDW_TOOLBAR          0xE800
#define AFX_IDW_STATUS_BAR       0xE801
#define AFX_IDW_PREVIEW_BAR      0xE802
#define AFX_IDW_RESIZE_BAR       0xE803
#define AFX_IDW_REBAR            0xE804
#define AFX_IDW_DIALOGBAR        0xE805
#define AFX_IDW_MENUBAR          0xE806
#define AFX_IDW_DOCKBAR_TOP      0xE81B
#define AFX_IDW_DOCKBAR_LEFT     0xE81C
#define AFX_IDW_DOCKBAR_RIGHT    0xE81D
#define AFX_IDW_DOCKBAR_BOTTOM   0xE81E
#define AFX_IDW_DOCKBAR_FLOAT    0xE81F
#define AFX_IDW_PANE_FIRST       0xE900
#define AFX_IDW_PANE_LAST        0xE9FF
#define AFX_IDW_HSCROLL_FIRST    0xEA00
#define AFX_IDW_VSCROLL_FIRST    0xEA10
#define AFX_IDW_SIZE_BOX         0xEA20
#define AFX_IDW_PANE_SAVE        0xEA21

// RepositionBars: the flags, and the parameters of WM_SIZEPARENT. A window
// that answers WM_SIZEPARENT takes its room from `rect` (in the parent's
// client coordinates), shrinking it, adds its size to `sizeTotal`, and moves
// itself with AfxRepositionWindow (nothing moves while hDWP is NULL: a query).
#define reposDefault 0x0000
#define reposQuery   0x0001
#define reposExtra   0x0002
struct AFX_SIZEPARENTPARAMS {
    HDWP hDWP;
    RECT rect;
    SIZE sizeTotal;
    BOOL bStretch;
};
// Moves hWnd to lpRect (parent client coordinates) within a layout pass:
// deferred when the pass has an HDWP, never when the window is there already.
void AFXAPI AfxRepositionWindow(AFX_SIZEPARENTPARAMS* lpLayout, HWND hWnd, LPCRECT lpRect);

// A hook of the application's message filter; not used by this library.
typedef LRESULT(CALLBACK* AFX_WNDPROC)(HWND, UINT, WPARAM, LPARAM);

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

struct CCreateContext;
class CFrameWnd;

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd() noexcept;
    explicit CWnd(HWND hWnd) noexcept;
    ~CWnd() override;

    HWND m_hWnd;

    operator HWND() const { return AfxSafeThis(this) ? m_hWnd : NULL; }
    HWND GetSafeHwnd() const { return AfxSafeThis(this) ? m_hWnd : NULL; }
    BOOL operator==(const CWnd& wnd) const { return wnd.m_hWnd == m_hWnd; }
    BOOL operator!=(const CWnd& wnd) const { return wnd.m_hWnd != m_hWnd; }

    // ---- Handle maps ----------------------------------------------------
    static CWnd* PASCAL FromHandle(HWND hWnd);
    static CWnd* PASCAL FromHandlePermanent(HWND hWnd);
    static void PASCAL DeleteTempMap();
    BOOL Attach(HWND hWndNew);
    HWND Detach();

    // ---- Creation and subclassing ----------------------------------------
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                          int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = NULL);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                          const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = NULL);
    virtual BOOL DestroyWindow();
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Attaches an existing window of this thread and subclasses it.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    // Puts the previous window procedure back and detaches.
    HWND UnsubclassWindow();
    virtual void PreSubclassWindow() {}
    // Dialog creation from a template (the window is attached by the hook).
    BOOL CreateDlg(LPCTSTR lpszTemplateName, CWnd* pParentWnd);
    BOOL CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst);
    virtual BOOL SetOccDialogInfo(struct _AFX_OCC_DIALOG_INFO* pOccDialogInfo) { return FALSE; }
    BOOL ExecuteDlgInit(LPCTSTR lpszResourceName);
    BOOL ExecuteDlgInit(LPVOID lpResource);

    // ---- Message processing ---------------------------------------------
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default processing of the message being handled now.
    LRESULT Default();
    virtual void PostNcDestroy() {}
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Keyboard and mouse messages go to IsDialogMessage.
    BOOL PreTranslateInput(LPMSG lpMsg);
    // Calls PreTranslateMessage of pMsg->hwnd and its parents up to hWndStop.
    static BOOL PASCAL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A control's chance to handle the notification it sent its parent.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Offers the message being handled to the object of hWndChild.
    static BOOL PASCAL ReflectLastMsg(HWND hWndChild, LRESULT* pResult = NULL);
    BOOL SendChildNotifyLastMsg(LRESULT* pResult = NULL);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                  BOOL bOnlyPerm = FALSE);
    // Runs the update handlers of pTarget for every child control with an id.
    void UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
    virtual void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {}
    const MSG* GetCurrentMessage();
    static const MSG* PASCAL GetCurrentMessageStatic();

    // ---- Data exchange ---------------------------------------------------
    // Moves control values into members (TRUE) or members into controls
    // (FALSE). Callable from any thread: a call from another thread is
    // carried out on the window's own thread.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX) {}

    // ---- Modal loops -----------------------------------------------------
    int RunModalLoop(DWORD dwFlags = 0);
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int nResult);

    // ---- Relatives -------------------------------------------------------
    CWnd* GetParent() const { return CWnd::FromHandle(::GetParent(m_hWnd)); }
    CWnd* SetParent(CWnd* pWndNewParent) { return CWnd::FromHandle(::SetParent(m_hWnd, pWndNewParent->GetSafeHwnd())); }
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd) { m_hWndOwner = pOwnerWnd->GetSafeHwnd(); }
    CWnd* GetTopLevelParent() const;
    CWnd* GetTopLevelOwner() const;
    CWnd* GetParentOwner() const;
    // The nearest frame among the parents (owners, for pop-ups), and the
    // outermost frame of that chain (this window itself when it is one).
    CFrameWnd* GetParentFrame() const;
    CFrameWnd* GetTopLevelFrame() const;
    virtual BOOL IsFrameWnd() const { return FALSE; }
    CWnd* GetWindow(UINT nCmd) const { return CWnd::FromHandle(::GetWindow(m_hWnd, nCmd)); }
    CWnd* GetTopWindow() const { return CWnd::FromHandle(::GetTopWindow(m_hWnd)); }
    CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const { return CWnd::FromHandle(::GetWindow(m_hWnd, nFlag)); }
    CWnd* GetLastActivePopup() const { return CWnd::FromHandle(::GetLastActivePopup(m_hWnd)); }
    CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
    CWnd* ChildWindowFromPoint(POINT point) const { return CWnd::FromHandle(::ChildWindowFromPoint(m_hWnd, point)); }
    CWnd* ChildWindowFromPoint(POINT point, UINT nFlags) const {
        return CWnd::FromHandle(::ChildWindowFromPointEx(m_hWnd, point, nFlags));
    }
    BOOL IsChild(const CWnd* pWnd) const { return ::IsChild(m_hWnd, pWnd->GetSafeHwnd()); }
    static CWnd* PASCAL WindowFromPoint(POINT point) { return CWnd::FromHandle(::WindowFromPoint(point)); }
    static CWnd* PASCAL GetDesktopWindow() { return CWnd::FromHandle(::GetDesktopWindow()); }
    static CWnd* PASCAL FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName) {
        return CWnd::FromHandle(::FindWindowW(lpszClassName, lpszWindowName));
    }
    static CWnd* PASCAL FindWindowEx(HWND hwndParent, HWND hwndChildAfter, LPCTSTR lpszClass, LPCTSTR lpszWindow) {
        return CWnd::FromHandle(::FindWindowExW(hwndParent, hwndChildAfter, lpszClass, lpszWindow));
    }

    // ---- Dialog items ----------------------------------------------------
    CWnd* GetDlgItem(int nID) const { return CWnd::FromHandle(::GetDlgItem(m_hWnd, nID)); }
    void GetDlgItem(int nID, HWND* phWnd) const { *phWnd = ::GetDlgItem(m_hWnd, nID); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    int SetDlgCtrlID(int nID) { return (int)::SetWindowLongPtrW(m_hWnd, GWLP_ID, nID); }
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = NULL, BOOL bSigned = TRUE) const {
        return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
    }
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE) { ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned); }
    int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const {
        return ::GetDlgItemTextW(m_hWnd, nID, lpStr, nMaxCount);
    }
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemText(int nID, LPCTSTR lpszString) { ::SetDlgItemTextW(m_hWnd, nID, lpszString); }
    UINT IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, nIDButton); }
    void CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
        ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
    }
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendDlgItemMessageW(m_hWnd, nID, message, wParam, lParam);
    }
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const {
        return CWnd::FromHandle(::GetNextDlgGroupItem(m_hWnd, pWndCtl->GetSafeHwnd(), bPrevious));
    }
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const {
        return CWnd::FromHandle(::GetNextDlgTabItem(m_hWnd, pWndCtl->GetSafeHwnd(), bPrevious));
    }
    BOOL IsDialogMessage(LPMSG lpMsg) { return ::IsDialogMessageW(m_hWnd, lpMsg); }

    // ---- Messages --------------------------------------------------------
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::PostMessageW(m_hWnd, message, wParam, lParam);
    }
    BOOL SendNotifyMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
        return ::SendNotifyMessageW(m_hWnd, message, wParam, lParam);
    }
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = NULL, UINT nType = MB_OK);

    // ---- Text, style, state ---------------------------------------------
    void SetWindowText(LPCTSTR lpszString) { ::SetWindowTextW(m_hWnd, lpszString); }
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
        return ::GetWindowTextW(m_hWnd, lpszStringBuf, nMaxCount);
    }
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE) {
        SendMessage(WM_SETFONT, (WPARAM)pFont->GetSafeHandle(), bRedraw);
    }
    CFont* GetFont() const { return CFont::FromHandle((HFONT)SendMessage(WM_GETFONT)); }
    DWORD GetStyle() const { return (DWORD)::GetWindowLongW(m_hWnd, GWL_STYLE); }
    DWORD GetExStyle() const { return (DWORD)::GetWindowLongW(m_hWnd, GWL_EXSTYLE); }
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0) {
        return ModifyStyle(m_hWnd, dwRemove, dwAdd, nFlags);
    }
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0) {
        return ModifyStyleEx(m_hWnd, dwRemove, dwAdd, nFlags);
    }
    static BOOL PASCAL ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);
    static BOOL PASCAL ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    BOOL EnableWindow(BOOL bEnable = TRUE) { return ::EnableWindow(m_hWnd, bEnable); }
    BOOL ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    BOOL IsZoomed() const { return ::IsZoomed(m_hWnd); }
    BOOL IsWindow() const { return ::IsWindow(m_hWnd); }
    BOOL IsTopParentActive() const;
    HICON SetIcon(HICON hIcon, BOOL bBigIcon) { return (HICON)SendMessage(WM_SETICON, bBigIcon, (LPARAM)hIcon); }
    HICON GetIcon(BOOL bBigIcon) const { return (HICON)SendMessage(WM_GETICON, bBigIcon, 0); }
    void DragAcceptFiles(BOOL bAccept = TRUE) { ::DragAcceptFiles(m_hWnd, bAccept); }
    BOOL SetLayeredWindowAttributes(COLORREF crKey, BYTE bAlpha, DWORD dwFlags) {
        return ::SetLayeredWindowAttributes(m_hWnd, crKey, bAlpha, dwFlags);
    }
    BOOL GetLayeredWindowAttributes(COLORREF* pcrKey, BYTE* pbAlpha, DWORD* pdwFlags) const {
        return ::GetLayeredWindowAttributes(m_hWnd, pcrKey, pbAlpha, pdwFlags);
    }
    BOOL SetWindowContextHelpId(DWORD dwContextHelpId) { return ::SetWindowContextHelpId(m_hWnd, dwContextHelpId); }
    DWORD GetWindowContextHelpId() const { return ::GetWindowContextHelpId(m_hWnd); }

    // ---- Geometry ----------------------------------------------------------
    void GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
    void GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
    void ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
    void ScreenToClient(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const {
        ::MapWindowPoints(m_hWnd, pwndTo->GetSafeHwnd(), lpPoint, nCount);
    }
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const {
        ::MapWindowPoints(m_hWnd, pwndTo->GetSafeHwnd(), (LPPOINT)lpRect, 2);
    }
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE) {
        ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
    }
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE) {
        ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
                     bRepaint);
    }
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
        return ::SetWindowPos(m_hWnd, pWndInsertAfter->GetSafeHwnd(), x, y, cx, cy, nFlags);
    }
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const {
        lpwndpl->length = sizeof(WINDOWPLACEMENT);
        return ::GetWindowPlacement(m_hWnd, lpwndpl);
    }
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl) { return ::SetWindowPlacement(m_hWnd, lpwndpl); }
    void CenterWindow(CWnd* pAlternateOwner = NULL);
    BOOL BringWindowToTop() { return ::BringWindowToTop(m_hWnd); }
    int SetWindowRgn(HRGN hRgn, BOOL bRedraw) { return ::SetWindowRgn(m_hWnd, hRgn, bRedraw); }
    int GetWindowRgn(HRGN hRgn) const { return ::GetWindowRgn(m_hWnd, hRgn); }
    enum AdjustType { adjustBorder = 0, adjustOutside = 1 };
    virtual void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = adjustBorder);
    // Lays out the children with ids in [nIDFirst, nIDLast] that answer
    // WM_SIZEPARENT, in z-order, each taking its room from the client
    // rectangle (or lpRectClient); the child nIDLeftOver gets what is left
    // (less the borders in lpRectParam with reposExtra). With reposQuery
    // nothing moves and lpRectParam receives what is left (bStretch) or the
    // room the bars need (from the origin).
    void RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag = reposDefault,
                        LPRECT lpRectParam = NULL, LPCRECT lpRectClient = NULL, BOOL bStretch = TRUE);

    // ---- Painting --------------------------------------------------------
    CDC* BeginPaint(LPPAINTSTRUCT lpPaint) { return CDC::FromHandle(::BeginPaint(m_hWnd, lpPaint)); }
    void EndPaint(LPPAINTSTRUCT lpPaint) { ::EndPaint(m_hWnd, lpPaint); }
    CDC* GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
    CDC* GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }
    CDC* GetDCEx(CRgn* prgnClip, DWORD flags) {
        return CDC::FromHandle(::GetDCEx(m_hWnd, (HRGN)prgnClip->GetSafeHandle(), flags));
    }
    int ReleaseDC(CDC* pDC) { return ::ReleaseDC(m_hWnd, pDC->GetSafeHdc()); }
    void Invalidate(BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, NULL, bErase); }
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
    void InvalidateRgn(CRgn* pRgn, BOOL bErase = TRUE) { ::InvalidateRgn(m_hWnd, (HRGN)pRgn->GetSafeHandle(), bErase); }
    void ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
    void ValidateRgn(CRgn* pRgn) { ::ValidateRgn(m_hWnd, (HRGN)pRgn->GetSafeHandle()); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE) { return ::GetUpdateRect(m_hWnd, lpRect, bErase); }
    int GetUpdateRgn(CRgn* pRgn, BOOL bErase = FALSE) {
        return ::GetUpdateRgn(m_hWnd, (HRGN)pRgn->GetSafeHandle(), bErase);
    }
    BOOL RedrawWindow(LPCRECT lpRectUpdate = NULL, CRgn* prgnUpdate = NULL,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE) {
        return ::RedrawWindow(m_hWnd, lpRectUpdate, (HRGN)prgnUpdate->GetSafeHandle(), flags);
    }
    void SetRedraw(BOOL bRedraw = TRUE) { SendMessage(WM_SETREDRAW, bRedraw, 0); }
    BOOL LockWindowUpdate() { return ::LockWindowUpdate(m_hWnd); }
    void UnlockWindowUpdate() { ::LockWindowUpdate(NULL); }
    void Print(CDC* pDC, DWORD dwFlags) const { SendMessage(WM_PRINT, (WPARAM)pDC->GetSafeHdc(), dwFlags); }
    void PrintClient(CDC* pDC, DWORD dwFlags) const { SendMessage(WM_PRINTCLIENT, (WPARAM)pDC->GetSafeHdc(), dwFlags); }
    BOOL FlashWindow(BOOL bInvert) { return ::FlashWindow(m_hWnd, bInvert); }

    // ---- Scrolling -------------------------------------------------------
    int GetScrollPos(int nBar) const { return ::GetScrollPos(m_hWnd, nBar); }
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE) { return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw); }
    void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const {
        ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
    }
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE) {
        ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
    }
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    int GetScrollLimit(int nBar);
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE) { ::ShowScrollBar(m_hWnd, nBar, bShow); }
    BOOL EnableScrollBar(int nSBFlags, UINT nArrowFlags = ESB_ENABLE_BOTH) {
        return ::EnableScrollBar(m_hWnd, nSBFlags, nArrowFlags);
    }
    void EnableScrollBarCtrl(int nBar, BOOL bEnable = TRUE) { ShowScrollBar(nBar, bEnable); }
    virtual CScrollBar* GetScrollBarCtrl(int nBar) const { return NULL; }
    void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = NULL, LPCRECT lpClipRect = NULL) {
        ::ScrollWindow(m_hWnd, xAmount, yAmount, lpRect, lpClipRect);
    }
    int ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* prgnUpdate, LPRECT lpRectUpdate,
                       UINT flags) {
        return ::ScrollWindowEx(m_hWnd, dx, dy, lpRectScroll, lpRectClip, (HRGN)prgnUpdate->GetSafeHandle(),
                                lpRectUpdate, flags);
    }

    // ---- Input, timers, menus, clipboard ---------------------------------
    static CWnd* PASCAL GetFocus() { return CWnd::FromHandle(::GetFocus()); }
    CWnd* SetFocus() { return CWnd::FromHandle(::SetFocus(m_hWnd)); }
    static CWnd* PASCAL GetActiveWindow() { return CWnd::FromHandle(::GetActiveWindow()); }
    CWnd* SetActiveWindow() { return CWnd::FromHandle(::SetActiveWindow(m_hWnd)); }
    static CWnd* PASCAL GetForegroundWindow() { return CWnd::FromHandle(::GetForegroundWindow()); }
    BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
    static CWnd* PASCAL GetCapture() { return CWnd::FromHandle(::GetCapture()); }
    CWnd* SetCapture() { return CWnd::FromHandle(::SetCapture(m_hWnd)); }
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void(CALLBACK* lpfnTimer)(HWND, UINT, UINT_PTR, DWORD) = NULL) {
        return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
    }
    BOOL KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }
    CMenu* GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
    BOOL SetMenu(CMenu* pMenu) { return ::SetMenu(m_hWnd, pMenu->GetSafeHmenu()); }
    void DrawMenuBar() { ::DrawMenuBar(m_hWnd); }
    CMenu* GetSystemMenu(BOOL bRevert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert)); }
    BOOL HiliteMenuItem(CMenu* pMenu, UINT nIDHiliteItem, UINT nHilite) {
        return ::HiliteMenuItem(m_hWnd, pMenu->GetSafeHmenu(), nIDHiliteItem, nHilite);
    }
    BOOL OpenClipboard() { return ::OpenClipboard(m_hWnd); }
    BOOL CreateCaret(CBitmap* pBitmap) { return ::CreateCaret(m_hWnd, (HBITMAP)pBitmap->GetSafeHandle(), 0, 0); }
    BOOL CreateSolidCaret(int nWidth, int nHeight) { return ::CreateCaret(m_hWnd, NULL, nWidth, nHeight); }
    void ShowCaret() { ::ShowCaret(m_hWnd); }
    void HideCaret() { ::HideCaret(m_hWnd); }
    static void PASCAL SetCaretPos(POINT point) { ::SetCaretPos(point.x, point.y); }
    static CPoint PASCAL GetCaretPos() {
        POINT p = {0, 0};
        ::GetCaretPos(&p);
        return p;
    }
    BOOL EnableToolTips(BOOL bEnable = TRUE) { return FALSE; }
    // The tool under point for tooltips: -1 for none; the base answers the
    // child control under the point (its id, tool by window handle).
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const;
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
    virtual void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F);

    // ---- Default handlers ------------------------------------------------
    // The standard handlers of the ON_WM_... entries; each does the default
    // processing of the current message, so that a derived handler can call
    // its base class. The parent-side handlers of control messages first
    // offer the message to the control's object (reflection).
#define AFX_DEFAULT_VOID_(decl) \
    afx_msg void decl { Default(); }
#define AFX_DEFAULT_RES_(type, decl) \
    afx_msg type decl { return (type)Default(); }
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct) { return (int)Default(); }
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct) { return (BOOL)Default(); }
    afx_msg void OnDestroy() { Default(); }
    afx_msg void OnNcDestroy();
    AFX_DEFAULT_VOID_(OnClose())
    AFX_DEFAULT_VOID_(OnPaint())
    AFX_DEFAULT_VOID_(OnNcPaint())
    AFX_DEFAULT_RES_(BOOL, OnEraseBkgnd(CDC* pDC))
    AFX_DEFAULT_VOID_(OnIconEraseBkgnd(CDC* pDC))
    AFX_DEFAULT_VOID_(OnSize(UINT nType, int cx, int cy))
    AFX_DEFAULT_VOID_(OnSizing(UINT nSide, LPRECT lpRect))
    AFX_DEFAULT_VOID_(OnMove(int x, int y))
    AFX_DEFAULT_VOID_(OnMoving(UINT nSide, LPRECT lpRect))
    AFX_DEFAULT_VOID_(OnEnterSizeMove())
    AFX_DEFAULT_VOID_(OnExitSizeMove())
    AFX_DEFAULT_VOID_(OnShowWindow(BOOL bShow, UINT nStatus))
    AFX_DEFAULT_VOID_(OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized))
    AFX_DEFAULT_VOID_(OnActivateApp(BOOL bActive, DWORD dwThreadID))
    AFX_DEFAULT_RES_(BOOL, OnNcActivate(BOOL bActive))
    AFX_DEFAULT_RES_(int, OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message))
    AFX_DEFAULT_VOID_(OnChildActivate())
    AFX_DEFAULT_VOID_(OnEnable(BOOL bEnable))
    AFX_DEFAULT_VOID_(OnSetFocus(CWnd* pOldWnd))
    AFX_DEFAULT_VOID_(OnKillFocus(CWnd* pNewWnd))
    AFX_DEFAULT_VOID_(OnTimer(UINT_PTR nIDEvent))
    AFX_DEFAULT_VOID_(OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags))
    AFX_DEFAULT_VOID_(OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags))
    AFX_DEFAULT_VOID_(OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags))
    AFX_DEFAULT_VOID_(OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags))
    AFX_DEFAULT_VOID_(OnChar(UINT nChar, UINT nRepCnt, UINT nFlags))
    AFX_DEFAULT_VOID_(OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags))
    AFX_DEFAULT_VOID_(OnDeadChar(UINT nChar, UINT nRepCnt, UINT nFlags))
    AFX_DEFAULT_VOID_(OnLButtonDown(UINT nFlags, CPoint point))
    AFX_DEFAULT_VOID_(OnLButtonUp(UINT nFlags, CPoint point))
    AFX_DEFAULT_VOID_(OnLButtonDblClk(UINT nFlags, CPoint point))
    AFX_DEFAULT_VOID_(OnRButtonDown(UINT nFlags, CPoint point))
    AFX_DEFAULT_VOID_(OnRButtonUp(UINT nFlags, CPoint point))
    AFX_DEFAULT_VOID_(OnRButtonDblClk(UINT nFlags, CPoint point))
    AFX_DEFAULT_VOID_(OnMButtonDown(UINT nFlags, CPoint point))
    AFX_DEFAULT_VOID_(OnMButtonUp(UINT nFlags, CPoint point))
    AFX_DEFAULT_VOID_(OnMButtonDblClk(UINT nFlags, CPoint point))
    AFX_DEFAULT_VOID_(OnXButtonDown(UINT nFlags, UINT nButton, CPoint point))
    AFX_DEFAULT_VOID_(OnXButtonUp(UINT nFlags, UINT nButton, CPoint point))
    AFX_DEFAULT_VOID_(OnMouseMove(UINT nFlags, CPoint point))
    AFX_DEFAULT_RES_(BOOL, OnMouseWheel(UINT nFlags, short zDelta, CPoint pt))
    AFX_DEFAULT_VOID_(OnMouseHWheel(UINT nFlags, short zDelta, CPoint pt))
    AFX_DEFAULT_VOID_(OnMouseLeave())
    AFX_DEFAULT_VOID_(OnMouseHover(UINT nFlags, CPoint point))
    AFX_DEFAULT_VOID_(OnNcMouseLeave())
    AFX_DEFAULT_VOID_(OnNcMouseHover(UINT nHitTest, CPoint point))
    AFX_DEFAULT_VOID_(OnNcMouseMove(UINT nHitTest, CPoint point))
    AFX_DEFAULT_VOID_(OnNcLButtonDown(UINT nHitTest, CPoint point))
    AFX_DEFAULT_VOID_(OnNcLButtonUp(UINT nHitTest, CPoint point))
    AFX_DEFAULT_VOID_(OnNcLButtonDblClk(UINT nHitTest, CPoint point))
    AFX_DEFAULT_VOID_(OnNcRButtonDown(UINT nHitTest, CPoint point))
    AFX_DEFAULT_VOID_(OnNcRButtonUp(UINT nHitTest, CPoint point))
    AFX_DEFAULT_VOID_(OnNcRButtonDblClk(UINT nHitTest, CPoint point))
    AFX_DEFAULT_VOID_(OnNcMButtonDown(UINT nHitTest, CPoint point))
    AFX_DEFAULT_VOID_(OnNcMButtonUp(UINT nHitTest, CPoint point))
    AFX_DEFAULT_RES_(LRESULT, OnNcHitTest(CPoint point))
    AFX_DEFAULT_VOID_(OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp))
    AFX_DEFAULT_RES_(BOOL, OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message))
    AFX_DEFAULT_VOID_(OnGetMinMaxInfo(MINMAXINFO* lpMMI))
    AFX_DEFAULT_VOID_(OnWindowPosChanging(WINDOWPOS* lpwndpos))
    AFX_DEFAULT_VOID_(OnWindowPosChanged(WINDOWPOS* lpwndpos))
    AFX_DEFAULT_VOID_(OnSysCommand(UINT nID, LPARAM lParam))
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg int OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct);
    afx_msg void OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct);
    afx_msg int OnCharToItem(UINT nChar, CListBox* pListBox, UINT nIndex);
    afx_msg int OnVKeyToItem(UINT nKey, CListBox* pListBox, UINT nIndex);
    afx_msg void OnParentNotify(UINT message, LPARAM lParam);
    AFX_DEFAULT_RES_(UINT, OnGetDlgCode())
    AFX_DEFAULT_VOID_(OnContextMenu(CWnd* pWnd, CPoint pos))
    AFX_DEFAULT_VOID_(OnCaptureChanged(CWnd* pWnd))
    AFX_DEFAULT_VOID_(OnCancelMode())
    AFX_DEFAULT_VOID_(OnSettingChange(UINT uFlags, LPCTSTR lpszSection))
    AFX_DEFAULT_VOID_(OnWinIniChange(LPCTSTR lpszSection))
    AFX_DEFAULT_VOID_(OnSysColorChange())
    AFX_DEFAULT_VOID_(OnFontChange())
    AFX_DEFAULT_RES_(LRESULT, OnDisplayChange(WPARAM wParam, LPARAM lParam))
    AFX_DEFAULT_VOID_(OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct))
    AFX_DEFAULT_VOID_(OnStyleChanging(int nStyleType, LPSTYLESTRUCT lpStyleStruct))
    AFX_DEFAULT_RES_(LRESULT, OnThemeChanged())
    AFX_DEFAULT_RES_(LRESULT, OnDpiChanged(WPARAM wParam, LPARAM lParam))
    AFX_DEFAULT_RES_(UINT, OnPowerBroadcast(UINT nPowerEvent, LPARAM nEventData))
    AFX_DEFAULT_VOID_(OnCompositionChanged())
    AFX_DEFAULT_RES_(HCURSOR, OnQueryDragIcon())
    AFX_DEFAULT_VOID_(OnInitMenu(CMenu* pMenu))
    AFX_DEFAULT_VOID_(OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu))
    AFX_DEFAULT_VOID_(OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu))
    AFX_DEFAULT_RES_(LRESULT, OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu))
    AFX_DEFAULT_VOID_(OnEnterMenuLoop(BOOL bIsTrackPopupMenu))
    AFX_DEFAULT_VOID_(OnExitMenuLoop(BOOL bIsTrackPopupMenu))
    AFX_DEFAULT_VOID_(OnEnterIdle(UINT nWhy, CWnd* pWho))
    AFX_DEFAULT_VOID_(OnDropFiles(HDROP hDropInfo))
    AFX_DEFAULT_RES_(BOOL, OnHelpInfo(HELPINFO* pHelpInfo))
    AFX_DEFAULT_RES_(BOOL, OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct))
    AFX_DEFAULT_RES_(BOOL, OnQueryEndSession())
    AFX_DEFAULT_VOID_(OnEndSession(BOOL bEnding))
    AFX_DEFAULT_RES_(BOOL, OnQueryNewPalette())
    AFX_DEFAULT_VOID_(OnPaletteChanged(CWnd* pFocusWnd))
    AFX_DEFAULT_VOID_(OnNcRenderingChanged(BOOL bIsRendering))
    AFX_DEFAULT_RES_(LRESULT, OnTouchInputs(UINT nInputsCount, HTOUCHINPUT hTouchInput))
    AFX_DEFAULT_RES_(LRESULT, OnPrintClient(CDC* pDC, UINT nFlags))
    AFX_DEFAULT_VOID_(OnUpdateUIState(UINT nAction, UINT nUIElement))
#undef AFX_DEFAULT_VOID_
#undef AFX_DEFAULT_RES_

public:
    // ---- Accessibility -----------------------------------------------------
    // With the switch on, WM_GETOBJECT for the client area answers an
    // IAccessible whose methods are the virtual functions below; the base
    // versions answer what the system's standard object of the window says.
    void EnableActiveAccessibility() { m_bEnableActiveAccessibility = TRUE; }
    afx_msg LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);
    virtual HRESULT EnsureStdObj();
    virtual HRESULT get_accParent(IDispatch** ppdispParent);
    virtual HRESULT get_accChildCount(long* pcountChildren);
    virtual HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild);
    virtual HRESULT get_accName(VARIANT varChild, BSTR* pszName);
    virtual HRESULT get_accValue(VARIANT varChild, BSTR* pszValue);
    virtual HRESULT get_accDescription(VARIANT varChild, BSTR* pszDescription);
    virtual HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole);
    virtual HRESULT get_accState(VARIANT varChild, VARIANT* pvarState);
    virtual HRESULT get_accHelp(VARIANT varChild, BSTR* pszHelp);
    virtual HRESULT get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic);
    virtual HRESULT get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut);
    virtual HRESULT get_accFocus(VARIANT* pvarChild);
    virtual HRESULT get_accSelection(VARIANT* pvarChildren);
    virtual HRESULT get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction);
    virtual HRESULT accSelect(long flagsSelect, VARIANT varChild);
    virtual HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild);
    virtual HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt);
    virtual HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild);
    virtual HRESULT accDoDefaultAction(VARIANT varChild);
    virtual HRESULT put_accName(VARIANT varChild, BSTR szName);
    virtual HRESULT put_accValue(VARIANT varChild, BSTR szValue);
    BOOL m_bEnableActiveAccessibility;  // WM_GETOBJECT answers the object above
    IAccessible* m_pStdObject;          // the system's standard object of the window, or NULL
    IAccessible* m_pProxy;              // the object handed to clients, or NULL

    // The previous window procedure (subclassed windows), else NULL for
    // DefWindowProc.
    WNDPROC m_pfnSuper;
    UINT m_nFlags;            // WF_... flags
    HWND m_hWndOwner;         // SetOwner's window, or NULL for the Win32 owner
    int m_nModalResult;       // result of RunModalLoop
    void* m_pHandleMapState;  // the thread state whose permanent map holds this window

    // Own classes answer their previous procedure here.
    virtual WNDPROC* GetSuperWndProcAddr() { return &m_pfnSuper; }

protected:
    DECLARE_MESSAGE_MAP()
    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
    friend class CDialog;
};

// Registers (once per distinct set) a window class whose procedure is
// AfxWndProc and answers its name ("Afx:..."), or the plain "AfxWnd140su"
// class when all parameters are defaults.
LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = NULL, HBRUSH hbrBackground = NULL,
                                   HICON hIcon = NULL);
BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass);
// The CWnd being created by this thread (between the hook and attach).
void AFXAPI AfxHookWindowCreate(CWnd* pWnd);
BOOL AFXAPI AfxUnhookWindowCreate();
// Dispatches one message to a window object as AfxWndProc does.
LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0);
