// CView.cpp: the views: the base view and its activation in the frame, the
// scroll view, the form view, the control views (rich edit) and the HTML view
// class (see afxdoc.h, afxrich.h, afxhtml.h).
#include "afxwinstate.h"
#include <afxext.h>
#include <afxhtml.h>
#include <afxrich.h>

IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CScrollView, CView)
IMPLEMENT_DYNAMIC(CFormView, CScrollView)
IMPLEMENT_DYNAMIC(CCtrlView, CView)
IMPLEMENT_DYNCREATE(CRichEditView, CCtrlView)
IMPLEMENT_DYNCREATE(CHtmlView, CFormView)

// ---- CView ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_INITIALUPDATE, &CView::OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() noexcept : m_pDocument(NULL) {}

CView::~CView() {
    if (m_pDocument != NULL) m_pDocument->RemoveView(this);  // may close the document
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(NULL, IDC_ARROW),
                                           (HBRUSH)(COLOR_WINDOW + 1));
    // The border becomes the sunken edge that the frame would draw.
    if (cs.style & WS_BORDER) {
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
        cs.style &= ~WS_BORDER;
    }
    return TRUE;
}

void CView::PostNcDestroy() { delete this; }

int CView::OnCreate(LPCREATESTRUCT lpcs) {
    if ((int)Default() == -1) return -1;
    CCreateContext* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (pContext != NULL && pContext->m_pCurrentDoc != NULL) pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy() {
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL && pFrame->GetActiveView() == this) pFrame->SetActiveView(NULL, FALSE);
    Default();
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
    int nResult = (int)Default();
    if (nResult == MA_NOACTIVATE || nResult == MA_NOACTIVATEANDEAT) return nResult;
    // A click makes this the frame's active view (or gives it the focus
    // back when it is that already).
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL) {
        HWND hWndFocus = ::GetFocus();
        if (pFrame->GetActiveView() == this && m_hWnd != hWndFocus && !::IsChild(m_hWnd, hWndFocus))
            OnActivateView(TRUE, this, this);
        else
            pFrame->SetActiveView(this);
    }
    return nResult;
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*) {
    if (bActivate && pActivateView == this && IsTopParentActive()) SetFocus();
}

void CView::OnInitialUpdate() { OnUpdate(NULL, 0, NULL); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

DROPEFFECT CView::OnDragEnter(COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }

DROPEFFECT CView::OnDragOver(COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }

void CView::OnDragLeave() {}

BOOL CView::OnDrop(COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
    OnInitialUpdate();
    return 0;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocument != NULL && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- CScrollView ----------------------------------------------------------------------

const SIZE CScrollView::sizeNull = {0, 0};

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CScrollView::CScrollView() noexcept
    : m_nMapMode(MM_TEXT),
      m_totalLog(0, 0),
      m_totalDev(0, 0),
      m_pageDev(0, 0),
      m_lineDev(0, 0),
      m_bInsideUpdate(FALSE) {}

CScrollView::~CScrollView() {}

namespace {
// A size in logical units of a mapping mode, in pixels of the screen.
CSize LogicalToDevice(int nMapMode, SIZE size) {
    CSize sizeDev(size);
    if (nMapMode == MM_TEXT) return sizeDev;
    HDC hdc = ::GetDC(NULL);
    ::SetMapMode(hdc, nMapMode);
    POINT pts[2] = {{0, 0}, {size.cx, size.cy}};
    ::LPtoDP(hdc, pts, 2);
    ::ReleaseDC(NULL, hdc);
    return CSize(std::abs(pts[1].x - pts[0].x), std::abs(pts[1].y - pts[0].y));
}
}  // namespace

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine) {
    m_nMapMode = nMapMode;
    m_totalLog = sizeTotal;
    m_totalDev = LogicalToDevice(nMapMode, sizeTotal);
    m_pageDev = LogicalToDevice(nMapMode, sizePage);
    m_lineDev = LogicalToDevice(nMapMode, sizeLine);
    if (m_pageDev.cx == 0) m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0) m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0) m_lineDev.cx = std::max(1L, m_pageDev.cx / 10);
    if (m_lineDev.cy == 0) m_lineDev.cy = std::max(1L, m_pageDev.cy / 10);
    if (m_hWnd != NULL) UpdateBars();
}

CPoint CScrollView::GetDeviceScrollPosition() const { return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT)); }

CPoint CScrollView::GetScrollPosition() const {
    CPoint pt = GetDeviceScrollPosition();
    if (m_nMapMode != MM_TEXT) {
        HDC hdc = ::GetDC(NULL);
        ::SetMapMode(hdc, m_nMapMode);
        ::DPtoLP(hdc, &pt, 1);
        ::ReleaseDC(NULL, hdc);
    }
    return pt;
}

void CScrollView::ScrollToPosition(POINT pt) {
    CPoint ptDev(pt);
    if (m_nMapMode != MM_TEXT) {
        HDC hdc = ::GetDC(NULL);
        ::SetMapMode(hdc, m_nMapMode);
        ::LPtoDP(hdc, &ptDev, 1);
        ::ReleaseDC(NULL, hdc);
    }
    ptDev.x = std::max(0L, std::min(ptDev.x, (LONG)GetScrollLimit(SB_HORZ)));
    ptDev.y = std::max(0L, std::min(ptDev.y, (LONG)GetScrollLimit(SB_VERT)));
    CPoint ptOld = GetDeviceScrollPosition();
    SetScrollPos(SB_HORZ, ptDev.x);
    SetScrollPos(SB_VERT, ptDev.y);
    ScrollWindow(ptOld.x - ptDev.x, ptOld.y - ptDev.y);
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    pDC->SetMapMode(m_nMapMode);
    if (!pDC->IsPrinting()) {
        CPoint pt = GetDeviceScrollPosition();
        pDC->SetViewportOrg(-pt.x, -pt.y);
    }
    CView::OnPrepareDC(pDC, pInfo);
}

void CScrollView::UpdateBars() {
    if (m_bInsideUpdate) return;  // the bars coming or going size the view again
    m_bInsideUpdate = TRUE;
    // A bar that appears takes room from the other direction's page: set
    // both until the client area stays as it is.
    for (int nPass = 0; nPass < 3; nPass++) {
        CRect rectBefore;
        GetClientRect(&rectBefore);
        SCROLLINFO si = {};
        si.fMask = SIF_RANGE | SIF_PAGE;
        si.nMin = 0;
        si.nMax = std::max(0L, m_totalDev.cx - 1);
        si.nPage = (UINT)rectBefore.Width();
        SetScrollInfo(SB_HORZ, &si, TRUE);
        CRect rectMiddle;
        GetClientRect(&rectMiddle);
        si.nMax = std::max(0L, m_totalDev.cy - 1);
        si.nPage = (UINT)rectMiddle.Height();
        SetScrollInfo(SB_VERT, &si, TRUE);
        CRect rectAfter;
        GetClientRect(&rectAfter);
        if (rectAfter == rectBefore) break;
    }
    m_bInsideUpdate = FALSE;
}

void CScrollView::OnSize(UINT nType, int cx, int cy) {
    Default();
    if (nType != SIZE_MINIMIZED) UpdateBars();
}

BOOL CScrollView::OnScroll(int nBar, UINT nSBCode) {
    SCROLLINFO si = {};
    if (!GetScrollInfo(nBar, &si, SIF_ALL)) return FALSE;
    int nLine = nBar == SB_HORZ ? m_lineDev.cx : m_lineDev.cy;
    int nPage = nBar == SB_HORZ ? m_pageDev.cx : m_pageDev.cy;
    int nLimit = GetScrollLimit(nBar);
    int nPos = si.nPos;
    switch (nSBCode) {
    case SB_TOP: nPos = 0; break;
    case SB_BOTTOM: nPos = nLimit; break;
    case SB_LINEUP: nPos -= nLine; break;
    case SB_LINEDOWN: nPos += nLine; break;
    case SB_PAGEUP: nPos -= nPage; break;
    case SB_PAGEDOWN: nPos += nPage; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: nPos = si.nTrackPos; break;
    default: return FALSE;
    }
    nPos = std::max(0, std::min(nPos, nLimit));
    if (nPos == si.nPos) return FALSE;
    SetScrollPos(nBar, nPos);
    if (nBar == SB_HORZ)
        ScrollWindow(si.nPos - nPos, 0);
    else
        ScrollWindow(0, si.nPos - nPos);
    return TRUE;
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (pScrollBar != NULL) {
        CView::OnHScroll(nSBCode, nPos, pScrollBar);  // a scroll bar control of the view's own
        return;
    }
    OnScroll(SB_HORZ, nSBCode);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (pScrollBar != NULL) {
        CView::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    OnScroll(SB_VERT, nSBCode);
}

// ---- CFormView ------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CFormView::CFormView(UINT nIDTemplate) noexcept : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)) {}

CFormView::CFormView(LPCTSTR lpszTemplateName) noexcept : m_lpszTemplateName(lpszTemplateName) {}

CFormView::~CFormView() {}

BOOL CFormView::Create(LPCTSTR, LPCTSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       CCreateContext* pContext) {
    // The style the view asks for (its border as a sunken edge).
    CREATESTRUCT cs = {};
    cs.style = dwStyle != 0 ? dwStyle : AFX_WS_DEFAULT_VIEW;
    if (!PreCreateWindow(cs)) return FALSE;
    if (m_lpszTemplateName == NULL || !CreateDlg(m_lpszTemplateName, pParentWnd)) return FALSE;
    ModifyStyle(WS_BORDER | WS_CAPTION, cs.style & (WS_BORDER | WS_CAPTION));
    ModifyStyleEx(WS_EX_CLIENTEDGE, cs.dwExStyle & WS_EX_CLIENTEDGE);
    SetDlgCtrlID((int)nID);
    CRect rectTemplate;
    GetWindowRect(&rectTemplate);
    SetScrollSizes(MM_TEXT, rectTemplate.Size());
    if (!ExecuteDlgInit(m_lpszTemplateName)) return FALSE;
    if (pContext != NULL && pContext->m_pCurrentDoc != NULL) pContext->m_pCurrentDoc->AddView(this);
    SetWindowPos(NULL, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (cs.style & WS_VISIBLE) ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

void CFormView::OnInitialUpdate() {
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

BOOL CFormView::PreTranslateMessage(MSG* pMsg) {
    if (CScrollView::PreTranslateMessage(pMsg)) return TRUE;
    // Not in help mode; and the frames' accelerators come before the
    // dialog keys, which would take them.
    CFrameWnd* pFrame = GetTopLevelFrame();
    if (pFrame != NULL && pFrame->m_bHelpMode) return FALSE;
    for (pFrame = GetParentFrame(); pFrame != NULL; pFrame = pFrame->GetParentFrame())
        if (pFrame->PreTranslateMessage(pMsg)) return TRUE;
    if (::GetWindow(m_hWnd, GW_CHILD) == NULL) return FALSE;
    return PreTranslateInput(pMsg);
}

// ---- Control views ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CCtrlView, CView)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CCtrlView::CCtrlView(LPCTSTR lpszClass, DWORD dwStyle) noexcept : m_strClass(lpszClass), m_dwDefaultStyle(dwStyle) {}

CCtrlView::~CCtrlView() {}

BOOL CCtrlView::PreCreateWindow(CREATESTRUCT& cs) {
    cs.lpszClass = m_strClass;
    cs.style |= m_dwDefaultStyle;
    return CView::PreCreateWindow(cs);
}

CRichEditView::CRichEditView() noexcept
    : CCtrlView(RICHEDIT_CLASSW, AFX_WS_DEFAULT_VIEW | WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL | ES_AUTOVSCROLL |
                                     ES_MULTILINE | ES_NOHIDESEL) {}

CRichEditView::~CRichEditView() {}

BOOL CRichEditView::PreCreateWindow(CREATESTRUCT& cs) {
    AfxInitRichEdit2();
    return CCtrlView::PreCreateWindow(cs);
}

// ---- CHtmlView -------------------------------------------------------------------------

CHtmlView::CHtmlView() noexcept : CFormView((LPCTSTR)NULL) {}

CHtmlView::~CHtmlView() {}

BOOL CHtmlView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       UINT nID, CCreateContext* pContext) {
    return CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
}
