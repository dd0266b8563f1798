// CPrinting.cpp: the printer seam, the print pass record (CPrintInfo), the
// views' printing operations and the start and end of a print preview (see
// afxdc.h, afxdlgs.h, afxdoc.h, afxpriv.h).
#include "afxwinstate.h"
#include <afxpriv.h>

// ---- The printer seam ---------------------------------------------------------------

AFX_PRINTER_SEAM afxPrinterSeam = {NULL, NULL, NULL};
INT_PTR(AFXAPI* afxPrintDialogSeam)(CPrintDialog* pDialog) = NULL;

namespace {
// A DC of the printer that a print dialog record names, NULL when it names none.
HDC CreateDCOfDevNames(const PRINTDLGW& pd) {
    if (pd.hDevNames == NULL) return NULL;
    const DEVNAMES* pNames = (const DEVNAMES*)::GlobalLock(pd.hDevNames);
    if (pNames == NULL) return NULL;
    const DEVMODEW* pMode = pd.hDevMode != NULL ? (const DEVMODEW*)::GlobalLock(pd.hDevMode) : NULL;
    LPCWSTR base = (LPCWSTR)pNames;
    HDC hDC =
        ::CreateDCW(base + pNames->wDriverOffset, base + pNames->wDeviceOffset, base + pNames->wOutputOffset, pMode);
    if (pd.hDevMode != NULL) ::GlobalUnlock(pd.hDevMode);
    ::GlobalUnlock(pd.hDevNames);
    return hDC;
}
}  // namespace

HDC AFXAPI AfxCreatePrinterDC() {
    if (afxPrinterSeam.pfnCreatePrinterDC != NULL) return afxPrinterSeam.pfnCreatePrinterDC();
    CWinApp* pApp = AfxGetApp();
    CPrintDialog dlg(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION);
    if (pApp == NULL || !pApp->GetPrinterDeviceDefaults(&dlg.m_pd)) return NULL;
    return CreateDCOfDevNames(dlg.m_pd);
}

int AFXAPI AfxGetDeviceCaps(HDC hDC, int nIndex) {
    int nValue = 0;
    if (afxPrinterSeam.pfnDeviceCaps != NULL && afxPrinterSeam.pfnDeviceCaps(hDC, nIndex, &nValue)) return nValue;
    return ::GetDeviceCaps(hDC, nIndex);
}

int AFXAPI AfxEscape(HDC hDC, int nEscape, int nCount, LPCSTR lpszInData, LPVOID lpOutData) {
    int nResult = 0;
    if (afxPrinterSeam.pfnEscape != NULL &&
        afxPrinterSeam.pfnEscape(hDC, nEscape, nCount, lpszInData, lpOutData, &nResult))
        return nResult;
    return ::Escape(hDC, nEscape, nCount, lpszInData, lpOutData);
}

// ---- CPrintInfo ------------------------------------------------------------------------

CPrintInfo::CPrintInfo()
    : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION)),
      m_bDirect(FALSE),
      m_bPreview(FALSE),
      m_bContinuePrinting(TRUE),
      m_nCurPage(1),
      m_nNumPreviewPages(0),
      m_lpUserData(NULL) {
    m_pPD->m_pd.nMinPage = 1;
    m_pPD->m_pd.nMaxPage = AFX_PRINT_MAX_PAGE;
    m_pPD->m_pd.nFromPage = 1;
    m_pPD->m_pd.nToPage = AFX_PRINT_MAX_PAGE;
}

CPrintInfo::~CPrintInfo() { delete m_pPD; }

// ---- CView: printing ------------------------------------------------------------------

void CView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    // A document of unknown length is one page unless the view knows better.
    if (pInfo != NULL && pInfo->m_pPD != NULL && pInfo->GetMaxPage() == AFX_PRINT_MAX_PAGE)
        pInfo->m_bContinuePrinting = pInfo->m_nCurPage == 1;
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
    if (pInfo == NULL || pInfo->m_pPD == NULL) return FALSE;
    PRINTDLGW& pd = pInfo->m_pPD->m_pd;
    if (pd.hDC != NULL) return TRUE;  // the caller chose the printer already
    if (pInfo->m_bPreview || pInfo->m_bDirect) {
        pd.hDC = AfxCreatePrinterDC();
        return pd.hDC != NULL;
    }
    const INT_PTR nResult = afxPrintDialogSeam != NULL ? afxPrintDialogSeam(pInfo->m_pPD) : pInfo->m_pPD->DoModal();
    return nResult == IDOK && pd.hDC != NULL;
}

void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }

BOOL CView::DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                           CPrintPreviewState* pState) {
    if (pPrintView == NULL) pPrintView = this;
    CFrameWnd* pFrame = GetTopLevelFrame();
    if (pFrame == NULL) pFrame = GetParentFrame();
    CObject* pObject = pPreviewViewClass != NULL ? pPreviewViewClass->CreateObject() : NULL;
    CPreviewView* pView = pObject != NULL ? DYNAMIC_DOWNCAST(CPreviewView, pObject) : NULL;
    if (pState == NULL || pFrame == NULL || pView == NULL) {
        delete pObject;
        delete pState;
        return FALSE;
    }
    pView->m_pPreviewState = pState;  // the view owns it from here on
    pView->m_pOrigView = this;

    pFrame->OnSetPreviewMode(TRUE, pState);
    // The bar first: the preview view may put its own controls into it.
    CDialogBar* pBar = new CDialogBar;
    pBar->m_bAutoDelete = TRUE;
    BOOL bOK = pBar->Create(pFrame, nIDResource, CBRS_TOP, AFX_IDW_PREVIEW_BAR);
    if (bOK) {
        pView->m_pToolBar = pBar;
    } else {
        delete pBar;
    }
    CCreateContext context;
    context.m_pCurrentFrame = pFrame;
    context.m_pLastView = this;
    bOK =
        bOK && pView->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), pFrame, AFX_IDW_PANE_FIRST, &context);
    if (!bOK) {
        // The frame comes back as it was; a view without a window is not
        // deleted by its window.
        if (pView->m_pToolBar != NULL) pView->m_pToolBar->DestroyWindow();
        pView->m_pToolBar = NULL;
        pFrame->OnSetPreviewMode(FALSE, pState);
        if (pView->m_hWnd != NULL)
            pView->DestroyWindow();
        else
            delete pView;
        pFrame->RecalcLayout();
        return FALSE;
    }
    if (!pView->SetPrintView(pPrintView)) {
        // Ends as a closed preview does, without a pass to end.
        pView->m_pOrigView->OnEndPrintPreview(NULL, NULL, CPoint(0, 0), pView);
        return FALSE;
    }
    pFrame->SetActiveView(pView);
    pFrame->RecalcLayout();
    pFrame->UpdateWindow();
    return TRUE;
}

void CView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT, CPreviewView* pView) {
    if (pView == NULL) return;
    if (pView->m_bPassStarted && pView->m_pPrintView != NULL) pView->m_pPrintView->OnEndPrinting(pDC, pInfo);
    pView->m_bPassStarted = FALSE;
    CFrameWnd* pFrame = pView->GetParentFrame();
    if (pView->m_pToolBar != NULL) {
        pView->m_pToolBar->DestroyWindow();
        pView->m_pToolBar = NULL;
    }
    CPrintPreviewState* pState = pView->m_pPreviewState;
    CView* pViewOld = pState != NULL ? pState->pViewActiveOld : NULL;
    HWND hWndFocus = pState != NULL ? pState->hWndFocus : NULL;
    if (pFrame != NULL) {
        if (pFrame->GetActiveView() == pView) pFrame->SetActiveView(NULL, FALSE);
        pFrame->OnSetPreviewMode(FALSE, pState);
    }
    pView->DestroyWindow();  // deletes the view and with it the state
    if (pFrame != NULL) {
        if (pViewOld != NULL && ::IsWindow(pViewOld->GetSafeHwnd())) pFrame->SetActiveView(pViewOld);
        pFrame->RecalcLayout();
        if (hWndFocus != NULL && ::IsWindow(hWndFocus)) ::SetFocus(hWndFocus);
        pFrame->UpdateWindow();
    }
}

// ---- CDialogBar ------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

namespace {
// A dialog template without controls, for a bar whose template is missing.
struct EmptyBarTemplate {
    DLGTEMPLATE dlg;
    WORD wMenu, wClass, wTitle;
};
}  // namespace

CDialogBar::CDialogBar() noexcept : m_sizeDefault(0, 0) {}

CDialogBar::~CDialogBar() {}

BOOL CDialogBar::Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID) {
    if (pParentWnd == NULL || m_hWnd != NULL) return FALSE;
    m_dwStyle = nStyle & CBRS_ALL;
    BOOL bOK = FALSE;
    HINSTANCE hInst = AfxGetResourceHandle();
    if (lpszTemplateName != NULL && ::FindResourceW(hInst, lpszTemplateName, RT_DIALOG) != NULL) {
        bOK = CreateDlg(lpszTemplateName, pParentWnd);
    } else {
        alignas(DWORD) EmptyBarTemplate empty = {};
        empty.dlg.style = WS_CHILD | DS_CONTROL;
        bOK = CreateDlgIndirect(&empty.dlg, pParentWnd, NULL);
    }
    if (!bOK) return FALSE;
    CRect rect;
    GetWindowRect(&rect);
    m_sizeDefault = rect.Size();
    SetDlgCtrlID((int)nID);
    ModifyStyle(0, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
    // The bar registers with its frame as a control bar does on WM_CREATE,
    // which a dialog created from a template does not pass through the map.
    if (pParentWnd->IsFrameWnd() && m_pDockSite == NULL) {
        m_pDockSite = static_cast<CFrameWnd*>(pParentWnd);
        m_pDockSite->AddControlBar(this);
    }
    return TRUE;
}

CSize CDialogBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    if (bStretch) return bHorz ? CSize(32767, m_sizeDefault.cy) : CSize(m_sizeDefault.cx, 32767);
    return m_sizeDefault;
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}
