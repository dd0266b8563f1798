#include <windows.h>

#include <afxdlgs.h>
#include <afxruntimename.h>
#include <afxwin.h>
#include <afxwinstate.h>

#include <algorithm>
#include <oleacc.h>

#include "CQelPBaseVisualCtrl.h"
#include "CQelPDrawManager.h"
#include "CQelPGestureManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPMemDC.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupWindow.h"
#include "CQelPToolTipCtrl.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

// The style bit of a popup control that follows its owner's activation.
#ifndef MFS_SYNCACTIVE
#define MFS_SYNCACTIVE 0x100L
#endif

// Signed client coordinates of a mouse message.
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))

IMPLEMENT_DYNAMIC_NAMED(CQelPBaseVisualCtrl, CStatic, "CQelPVisualCtrl")
IMPLEMENT_SERIAL(CQelPVisualContainerCtrl, CQelPBaseVisualCtrl, 1)

BOOL CQelPBaseVisualCtrl::s_bPainting = FALSE;

// ---------------------------------------------------------------------------
// CQelPVisualPrintTarget: the system's printers

BOOL CQelPVisualPrintTarget::ChoosePrinter(CDC& dc, CWnd* pWndParent) {
    CPrintDialog dlg(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                     pWndParent);
    if (dlg.DoModal() != IDOK) return FALSE;
    HDC hDC = dlg.DetachPrinterDC();
    return hDC != NULL && dc.Attach(hDC);
}

CSize CQelPVisualPrintTarget::GetPageSize(CDC& dc) {
    return CSize(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
}

int CQelPVisualPrintTarget::StartDoc(CDC& dc, LPCTSTR lpszDocName) {
    DOCINFOW di = {sizeof(di)};
    di.lpszDocName = lpszDocName;
    return ::StartDocW(dc.GetSafeHdc(), &di);
}

int CQelPVisualPrintTarget::StartPage(CDC& dc) { return ::StartPage(dc.GetSafeHdc()); }

int CQelPVisualPrintTarget::EndPage(CDC& dc) { return ::EndPage(dc.GetSafeHdc()); }

int CQelPVisualPrintTarget::EndDoc(CDC& dc) { return ::EndDoc(dc.GetSafeHdc()); }

int CQelPVisualPrintTarget::AbortDoc(CDC& dc) { return ::AbortDoc(dc.GetSafeHdc()); }

void CQelPVisualPrintTarget::ReleasePrinter(CDC& dc) { dc.DeleteDC(); }

// ---------------------------------------------------------------------------
// CQelPBaseVisualCtrl

CQelPBaseVisualCtrl::CQelPBaseVisualCtrl()
    : m_dblScale(0.0),
      m_nDlgCode(0),
      m_bToolTipsEnabled(FALSE),
      m_bUpdateInsteadOfPop(FALSE),
      m_bIsPopup(FALSE),
      m_bPopupTips(FALSE),
      m_nLayeredAlpha(255),
      m_nLayeredAlphaOverride(255),
      m_pPrintTarget(NULL),
      m_pGM(NULL),
      m_bCaptured(FALSE),
      m_bTrackingLeave(FALSE),
      m_bHasFocus(FALSE),
      m_pToolTip(NULL),
      m_pPopupTip(NULL),
      m_bTipChanged(FALSE) {}

CQelPBaseVisualCtrl::~CQelPBaseVisualCtrl() {
    CQelPTooltipManager::DeleteToolTip(m_pToolTip);
    delete m_pGM;
}

BOOL CQelPBaseVisualCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle,
                                 CCreateContext* pContext) {
    const CString strClass = g_QelGlobalData.RegisterWindowClass(L"QelPVisualCtrl");
    return CWnd::Create(strClass, L"", dwStyle | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, rect, pParentWnd, nID, pContext);
}

void CQelPBaseVisualCtrl::SetGraphicsManager(CQelPGraphicsManager* pGM) {
    if (pGM == m_pGM) return;
    delete m_pGM;
    m_pGM = pGM;
}

CQelPGraphicsManager* CQelPBaseVisualCtrl::GetGraphicsManager() {
    if (m_pGM == NULL) m_pGM = CQelPGraphicsManager::CreateInstance(0, TRUE);
    return m_pGM;
}

BOOL CQelPBaseVisualCtrl::IsPointOutside(CPoint ptScreen) {
    CRect rect;
    GetWindowRect(&rect);
    return !rect.PtInRect(ptScreen);
}

void CQelPBaseVisualCtrl::StartAutoRepeat() {
    if (!GetAutoRepeatRect().IsRectEmpty()) ::SetTimer(m_hWnd, (UINT_PTR)GetAutoRepeatID(), 200, NULL);
}

void CQelPBaseVisualCtrl::StopAutoRepeat() {
    if (!GetAutoRepeatRect().IsRectEmpty()) ::KillTimer(m_hWnd, (UINT_PTR)GetAutoRepeatID());
}

void CQelPBaseVisualCtrl::CreateToolTip() {
    if (!CQelPTooltipManager::CreateToolTip(m_pToolTip, this, QelTooltipButton) || m_pToolTip == NULL) return;
    CRect rect;
    GetClientRect(&rect);
    m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &rect, 1);
}

// The steps that window creation and subclassing share: an empty object
// takes the client area, the object's gesture wishes are applied.
void CQelPBaseVisualCtrl::OnCreateCommon() {
    if (GetRect().IsRectEmpty()) {
        CRect rect;
        GetClientRect(&rect);
        SetRect(CQelPRect(rect), FALSE);
    }
    CQelPGestureConfig config;
    if (GetGestureConfig(&config)) g_gestureManager.SetGestureConfig(m_hWnd, config);
}

void CQelPBaseVisualCtrl::PreSubclassWindow() {
    CStatic::PreSubclassWindow();
    ModifyStyle(0, SS_NOTIFY);
    // A window the class library is creating (by Create or any CreateEx) does
    // the rest on WM_CREATE, once; only a window subclassed after the fact
    // does it here.
    if (AfxGetWinThreadState()->pWndCreating == this) return;
    if (!m_bIsPopup) {
        BindVisualObject();
        if (m_bToolTipsEnabled) CreateToolTip();
    }
    OnCreateCommon();
    OnAfterCreateWindow();
}

BOOL CQelPBaseVisualCtrl::DoPaint(CDC* pDC, const CQelPRect& rectClipIn) {
    s_bPainting = TRUE;
    CRect rectClient;
    GetClientRect(&rectClient);
    ::FillRect(pDC->GetSafeHdc(), &rectClient, ::GetSysColorBrush(COLOR_WINDOW));
    g_QelGlobalData.PaintParentBackground(this, pDC);
    CQelPRect rect = GetRect();
    CQelPGraphicsManager* pGM = GetGraphicsManager();
    if (pGM == NULL) {
        s_bPainting = FALSE;
        return FALSE;
    }
    if (rect.IsRectEmpty()) {
        SetRect(CQelPRect(rectClient), FALSE);
        rect = GetRect();
    }
    pGM->BindDC(pDC, (CRect)rect);
    if (m_dblScale > 0.0 && (pGM->m_nSupportedFeatures & 0x20) != 0) pGM->m_dblScale = m_dblScale;
    if (!pGM->BeginDraw()) {
        s_bPainting = FALSE;
        return FALSE;
    }
    CQelPRect rectClip = rectClipIn;
    const BOOL bClip = !rectClip.IsRectEmpty();
    if (bClip)
        pGM->SetClipRect(rectClip, RGN_COPY);
    else
        rectClip = rect;
    OnDraw(pGM, rectClip);
    if (bClip) pGM->ReleaseClipArea();
    SetDirty(FALSE);
    pGM->EndDraw();
    s_bPainting = FALSE;
    return TRUE;
}

HBITMAP CQelPBaseVisualCtrl::ExportClientToBitmap() {
    if (GetSafeHwnd() == NULL || GetGraphicsManager() == NULL) return NULL;
    CRect rectClient;
    GetClientRect(&rectClient);
    if (rectClient.IsRectEmpty()) return NULL;
    HBITMAP hbmp = CQelPDrawManager::CreateBitmap32(rectClient.Size(), NULL);
    if (hbmp == NULL) return NULL;
    CDC dc;
    if (!dc.Attach(::CreateCompatibleDC(NULL))) {
        ::DeleteObject(hbmp);
        return NULL;
    }
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hbmp);
    SetDirty(TRUE);
    const BOOL bDrawn = DoPaint(&dc, CQelPRect());
    ::SelectObject(dc.GetSafeHdc(), hOld);
    // The next paint on the screen draws the object again.
    SetDirty(TRUE);
    if (!bDrawn) {
        ::DeleteObject(hbmp);
        return NULL;
    }
    CQelPDrawManager::SetBitmapAlpha(hbmp, CRect(CPoint(0, 0), rectClient.Size()), 255);
    return hbmp;
}

void CQelPBaseVisualCtrl::OnPaint() {
    CPaintDC dc(this);
    if (GetGraphicsManager() == NULL) return;
    // A manager that scales by itself gets an unscaled buffer.
    const double dblScale = (m_pGM->m_nSupportedFeatures & 0x20) != 0 ? 1.0 : m_dblScale;
    CQelPMemDC memDC(dc, this, 0, dblScale);
    CQelPRect rectClip;
    if (!IsDirty()) {
        CRect rectBox;
        ::GetClipBox(dc.GetSafeHdc(), &rectBox);
        rectClip = CQelPRect(rectBox);
    }
    DoPaint(&memDC.GetDC(), rectClip);
}

void CQelPBaseVisualCtrl::OnNcPaint() {
    if (GetGraphicsManager() == NULL) return;
    CWindowDC dc(this);
    DrawNonClient(&dc, FALSE);
}

void CQelPBaseVisualCtrl::DrawNonClient(CDC* pDC, BOOL bAlwaysWindowRect) {
    CQelPGraphicsManager* pGM = GetGraphicsManager();
    if (pGM == NULL) return;
    CRect rectWindow, rectClient;
    GetWindowRect(&rectWindow);
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    ::ExcludeClipRect(pDC->GetSafeHdc(), rectClient.left, rectClient.top, rectClient.right, rectClient.bottom);
    if (!bAlwaysWindowRect && pGM->IsKindOf(RUNTIME_CLASS(CQelPGraphicsManagerGDI)))
        pGM->BindDC(pDC, FALSE);
    else
        pGM->BindDC(pDC, rectWindow);
    if (pGM->BeginDraw()) {
        OnDrawNonClient(pGM, CQelPRect(rectWindow));
        pGM->EndDraw();
    }
}

void CQelPBaseVisualCtrl::RedrawLayered() {
    CRect rect;
    GetClientRect(&rect);
    if (rect.Width() == 0 || rect.Height() == 0) return;
    // Top-down (negative height): the first row is the window's top.
    HBITMAP hbmp = CQelPDrawManager::CreateBitmap32(CSize(rect.Width(), -rect.Height()), NULL);
    if (hbmp == NULL) return;
    CClientDC dcClient(this);
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(&dcClient)) {
        ::DeleteObject(hbmp);
        return;
    }
    HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), hbmp);
    if (m_pGM == NULL) {
        CQelPGraphicsManagerParams params;
        params.rtType = 0;
        params.bAlphaModePremultiplied = TRUE;
        params.dpiX = params.dpiY = 0.0f;
        m_pGM = CQelPGraphicsManager::CreateInstance(0, TRUE, &params);
        if (m_pGM != NULL) m_pGM->m_bAlphaTarget = TRUE;
    }
    if (m_pGM != NULL) {
        SetRect(CQelPRect(rect), FALSE);
        m_pGM->BindDC(&dcMem, rect);
        if (m_pGM->BeginDraw()) {
            OnDraw(m_pGM, CQelPRect(rect));
            SetDirty(FALSE);
            m_pGM->EndDraw();
            m_pGM->BindDC(NULL, TRUE);
            SIZE size = {rect.Width(), rect.Height()};
            POINT ptSrc = {0, 0};
            BLENDFUNCTION bf = {AC_SRC_OVER, 0,
                                m_nLayeredAlphaOverride != 255 ? m_nLayeredAlphaOverride : m_nLayeredAlpha,
                                AC_SRC_ALPHA};
            g_QelGlobalData.UpdateLayeredWindow(m_hWnd, NULL, NULL, &size, dcMem.GetSafeHdc(), &ptSrc, 0, &bf,
                                                ULW_ALPHA);
        }
    }
    ::SelectObject(dcMem.GetSafeHdc(), hOld);
    ::DeleteObject(hbmp);
}

BOOL CQelPBaseVisualCtrl::DoPrint(CDC* pDC, CPrintInfo* pInfo) {
    CObject* pObject = GetVisualObject();
    CQelPBaseVisualObject* pVisual = DYNAMIC_DOWNCAST(CQelPBaseVisualObject, pObject);
    CQelPVisualContainer* pContainer = DYNAMIC_DOWNCAST(CQelPVisualContainer, pObject);
    if (pVisual == NULL && pContainer == NULL) return FALSE;
    CQelPGraphicsManager* pGM = GetGraphicsManager();
    if (pGM == NULL) return FALSE;

    CQelPVisualPrintTarget targetDefault;
    CQelPVisualPrintTarget& target = m_pPrintTarget != NULL ? *m_pPrintTarget : targetDefault;
    CDC dcPrinter;
    CPrintInfo infoOwn;
    const BOOL bOwnDocument = pDC == NULL;
    if (bOwnDocument) {
        if (!target.ChoosePrinter(dcPrinter, this)) return FALSE;
        dcPrinter.m_bPrinting = TRUE;
        CString strTitle;
        if (!strTitle.LoadString(0xE000)) strTitle.Empty();  // AFX_IDS_APP_TITLE
        if (target.StartDoc(dcPrinter, strTitle) <= 0) {
            target.AbortDoc(dcPrinter);
            target.ReleasePrinter(dcPrinter);
            return FALSE;
        }
        const CSize sizePage = target.GetPageSize(dcPrinter);
        infoOwn.m_rectDraw.SetRect(0, 0, sizePage.cx, sizePage.cy);
        // The page of the document: a printer takes no drawing outside one.
        if (target.StartPage(dcPrinter) <= 0) {
            target.AbortDoc(dcPrinter);
            target.ReleasePrinter(dcPrinter);
            return FALSE;
        }
        pDC = &dcPrinter;
        pInfo = &infoOwn;
    }
    const CRect rectPage =
        pInfo != NULL ? pInfo->m_rectDraw : CRect(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    const double w = rectPage.Width(), h = rectPage.Height();
    const CQelPRect rectObject = pVisual != NULL ? pVisual->GetRect() : pContainer->GetRect();
    double dblRatio = 0.0;
    if (rectObject.Width() > 0.0 && rectObject.Height() > 0.0)
        dblRatio = std::min(w / rectObject.Width(), h / rectObject.Height());
    const int cxDest = std::max(0, std::min((int)w, (int)(rectObject.Width() * dblRatio)));
    const int cyDest = std::max(0, std::min((int)h, (int)(rectObject.Height() * dblRatio)));
    const CRect rectDest(0, 0, cxDest, cyDest);
    if (cxDest <= 0 || cyDest <= 0) {
        // An empty object or page has nothing to print.
        if (bOwnDocument) {
            target.AbortDoc(dcPrinter);
            target.ReleasePrinter(dcPrinter);
        }
        return FALSE;
    }

    const BOOL bGDI = pGM->IsKindOf(RUNTIME_CLASS(CQelPGraphicsManagerGDI));
    CDC dcMem;
    HBITMAP hbmp = NULL;
    HGDIOBJ hOld = NULL;
    CDC* pTarget = pDC;
    if (bGDI) {
        if (cxDest > 0 && cyDest > 0 && dcMem.CreateCompatibleDC(NULL))
            hbmp = CQelPDrawManager::CreateBitmap32(CSize(cxDest, cyDest), NULL);
        if (hbmp != NULL) hOld = ::SelectObject(dcMem.GetSafeHdc(), hbmp);
        pTarget = &dcMem;
    } else {
        pGM->m_pPrintInfo = pInfo;
    }
    // The destination on the page: at the page rectangle's corner when the
    // manager draws straight onto the printer.
    CRect rectFill = rectDest;
    if (!bGDI) rectFill.OffsetRect(rectPage.TopLeft());
    if (pTarget->GetSafeHdc() != NULL)
        ::FillRect(pTarget->GetSafeHdc(), &rectFill, (HBRUSH)::GetStockObject(WHITE_BRUSH));
    if (!bGDI || hbmp != NULL) pGM->BindDC(pTarget, TRUE);

    if ((bGDI && hbmp == NULL) || pGM->IsBindDCFailed()) {
        // Into the memory bitmap (copied to the page below), else straight
        // onto the page.
        CDC* pOut = hbmp != NULL ? pTarget : pDC;
        CRect rectOut = rectDest;
        if (pOut == pDC) rectOut.OffsetRect(rectPage.TopLeft());
        ::FillRect(pOut->GetSafeHdc(), &rectOut, (HBRUSH)::GetStockObject(WHITE_BRUSH));
        pOut->TextOut(rectOut.left, rectOut.top, L"Out of memory", 13);
    } else if (pGM->BeginDraw()) {
        const CQelPRect rectDestD(rectDest);
        if (pVisual != NULL) {
            const CQelPSize sizeSaved = pVisual->GetScaleRatio();
            pVisual->SetScaleRatio(CQelPSize(dblRatio, dblRatio));
            pVisual->SetRect(rectDestD, FALSE);
            pGM->Clear();
            pVisual->OnDraw(pGM, rectDestD, 3);
            pGM->EndDraw();
            pGM->BindDC(NULL, TRUE);
            pVisual->SetScaleRatio(sizeSaved);
            pVisual->SetRect(rectObject, FALSE);
        } else {
            const CQelPSize sizeSaved = pContainer->GetScale();
            pContainer->SetScale(CQelPSize(dblRatio, dblRatio));
            pContainer->SetRect(rectDestD, TRUE, FALSE);
            pGM->Clear();
            pContainer->OnDraw(pGM, rectDestD);
            pGM->EndDraw();
            pGM->BindDC(NULL, TRUE);
            // The rectangle goes back before the scale: the objects return to
            // their place first and are then scaled about the same origin as
            // on the way out.
            pContainer->SetRect(rectObject, TRUE, FALSE);
            pContainer->SetScale(sizeSaved);
        }
        if (hbmp != NULL) CQelPDrawManager::SetBitmapAlpha(hbmp, rectDest, 255);
    }
    if (!bGDI) pGM->m_pPrintInfo = NULL;
    if (pVisual != NULL) {
        pVisual->SetRect(rectObject, FALSE);
        pVisual->SetDirty(TRUE, FALSE);
    } else {
        pContainer->SetRect(rectObject, TRUE, FALSE);
        pContainer->SetDirty(TRUE);
    }
    if (hbmp != NULL) {
        const int nOldMode = pDC->SetStretchBltMode(HALFTONE);
        pDC->BitBlt(rectPage.left, rectPage.top, cxDest, cyDest, &dcMem, 0, 0, SRCCOPY);
        pDC->SetStretchBltMode(nOldMode);
        ::SelectObject(dcMem.GetSafeHdc(), hOld);
        ::DeleteObject(hbmp);
    }
    BOOL bResult = TRUE;
    if (bOwnDocument) {
        if (target.EndPage(dcPrinter) <= 0) {
            target.AbortDoc(dcPrinter);
            bResult = FALSE;
        } else if (target.EndDoc(dcPrinter) <= 0) {
            bResult = FALSE;
        }
        target.ReleasePrinter(dcPrinter);
    }
    return bResult;
}

static CQelPPoint PointOf(LPARAM lParam) { return CQelPPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

LRESULT CQelPBaseVisualCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        const LRESULT lr = CStatic::WindowProc(message, wParam, lParam);
        if (lr == -1) return -1;
        if (m_bIsPopup) SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        BindVisualObject();
        if (m_bToolTipsEnabled) CreateToolTip();
        OnCreateCommon();
        OnAfterCreateWindow();
        return lr;
    }
    case WM_DESTROY:
        OnBeforeDestroyWindow();
        CQelPTooltipManager::DeleteToolTip(m_pToolTip);
        DestroyPopupTip();
        break;
    case WM_PAINT: OnPaint(); return 0;
    case WM_SIZE: {
        const LRESULT lr = CStatic::WindowProc(message, wParam, lParam);
        const CRect rect(0, 0, LOWORD(lParam), HIWORD(lParam));
        SetRect(CQelPRect(rect), TRUE);
        if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL) m_pToolTip->SetToolRect(this, 1, &rect);
        if (GetExStyle() & WS_EX_LAYERED) RedrawLayered();
        return lr;
    }
    case WM_NCCREATE: {
        const LRESULT lr = CStatic::WindowProc(message, wParam, lParam);
        if (!lr) return lr;
        if (m_bIsPopup && (GetStyle() & MFS_SYNCACTIVE) != 0) {
            // Start in the activation state of the owner's application window.
            CWnd* pParent = GetTopLevelParent();
            HWND hForeground = ::GetForegroundWindow();
            BOOL bActive = FALSE;
            if (pParent != NULL && hForeground != NULL) {
                bActive = hForeground == pParent->GetSafeHwnd() ||
                          (hForeground == ::GetLastActivePopup(pParent->GetSafeHwnd()) &&
                           ::SendMessage(hForeground, WM_FLOATSTATUS, FS_SYNCACTIVE, 0) != 0);
            }
            SendMessage(WM_FLOATSTATUS, bActive ? FS_ACTIVATE : FS_DEACTIVATE);
        }
        return TRUE;
    }
    case WM_NCDESTROY: {
        const BOOL bPopup = m_bIsPopup;
        const LRESULT lr = CStatic::WindowProc(message, wParam, lParam);
        if (bPopup) delete this;
        return lr;
    }
    case WM_FLOATSTATUS:
        if (m_bIsPopup) return OnFloatStatus(wParam);
        break;
    case WM_ACTIVATEAPP:
        if (m_bIsPopup && !wParam) PostMessage(WM_CLOSE);
        break;
    case WM_PRINT:
        if (lParam & PRF_NONCLIENT) {
            CDC* pDC = CDC::FromHandle((HDC)wParam);
            DrawNonClient(pDC, TRUE);
            ::SelectClipRgn(pDC->GetSafeHdc(), NULL);
        }
        break;
    case WM_GESTURE:
        if (!ProcessGestureEvent(this, wParam, lParam)) return 0;
        break;
    case WM_GETOBJECT:
        if (g_QelGlobalData.bAccessibilitySupport && (LONG)lParam == (LONG)OBJID_CLIENT) {
            CQelPBaseAccessibleObject* pAcc = DYNAMIC_DOWNCAST(CQelPBaseAccessibleObject, GetVisualObject());
            if (pAcc != NULL && pAcc->IsAccessibilityCompatible() && pAcc->GetAccessible() != NULL)
                return ::LresultFromObject(QEL_IID_IAccessible, wParam, pAcc->GetAccessible());
        }
        return 0;
    case WM_NOTIFY: {
        NMHDR* pNMHDR = (NMHDR*)lParam;
        if (pNMHDR != NULL && pNMHDR->code == TTN_NEEDTEXTW) return OnNeedToolTipText(pNMHDR);
        break;
    }
    case WM_SETCURSOR: {
        POINT pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        if (OnSetMouseCursor(CQelPPoint(pt.x, pt.y))) return TRUE;
        break;
    }
    case WM_ENABLE:
        OnEnableWindow((BOOL)wParam);
        ::RedrawWindow(m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        const LRESULT lr = CStatic::WindowProc(message, wParam, lParam);
        m_bHasFocus = message == WM_SETFOCUS;
        ::RedrawWindow(m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return lr;
    }
    case WM_GETDLGCODE:
        if (m_nDlgCode != 0) return m_nDlgCode;
        break;
    case WM_KEYDOWN:
        if (OnKeyboardDown((UINT)wParam, LOWORD(lParam), HIWORD(lParam))) return 0;
        break;
    case WM_KEYUP:
        if (OnKeyboardUp((UINT)wParam, LOWORD(lParam), HIWORD(lParam))) return 0;
        break;
    case WM_NCCALCSIZE: {
        CQelPRect m;
        GetNonClientMargins(m);
        RECT* pRect = wParam ? &((NCCALCSIZE_PARAMS*)lParam)->rgrc[0] : (RECT*)lParam;
        pRect->left += (int)m.left;
        pRect->top += (int)m.top;
        pRect->right -= (int)m.right;
        pRect->bottom -= (int)m.bottom;
        break;
    }
    case WM_NCHITTEST: {
        CRect rect;
        GetClientRect(&rect);
        ClientToScreen(&rect);
        const POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        return rect.PtInRect(pt) ? HTCLIENT : HTBORDER;
    }
    case WM_NCPAINT: OnNcPaint(); return 0;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP: {
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        const CQelPPoint pt(GET_X_LPARAM(lParam) - rectWindow.left, GET_Y_LPARAM(lParam) - rectWindow.top);
        if (message == WM_NCLBUTTONDOWN) {
            if (OnNcMouseDown(0, pt)) {
                SetCapture();
                m_bCaptured = TRUE;
                StartAutoRepeat();
            }
        } else {
            OnNcMouseUp(0, pt);
            if (m_bCaptured) {
                ::ReleaseCapture();
                m_bCaptured = FALSE;
            }
            StopAutoRepeat();
        }
        return 0;
    }
    case WM_PRINTCLIENT:
        if ((lParam & PRF_CLIENT) && !s_bPainting) {
            CDC* pDC = CDC::FromHandle((HDC)wParam);
            DoPaint(pDC, CQelPRect());
            return 0;
        }
        break;
    case WM_MOUSELEAVE:
        m_bTrackingLeave = FALSE;
        DestroyPopupTip();
        OnMouseLeave();
        break;
    default:
        if (message == QelM_ON_CLOSEPOPUPWINDOW) {
            // The tip window closed by itself: forget it.
            if (m_pPopupTip != NULL && (CQelPPopupWindow*)lParam == m_pPopupTip) m_pPopupTip = NULL;
            return 0;
        }
        if (message == QelM_POSTREDRAW) {
            if (wParam != 0) SetDirty((BOOL)wParam);
            ::RedrawWindow(m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            return 0;
        }
        if (message == QelM_UPDATETOOLTIPS) {
            if (m_bToolTipsEnabled && (wParam & QelTooltipButton) != 0) CreateToolTip();
            return 0;
        }
        break;
    }
    return CStatic::WindowProc(message, wParam, lParam);
}

LRESULT CQelPBaseVisualCtrl::OnFloatStatus(WPARAM wParam) {
    if (wParam & (FS_SHOW | FS_HIDE))
        SetWindowPos(NULL, 0, 0, 0, 0,
                     ((wParam & FS_SHOW) ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE |
                         SWP_NOACTIVATE);
    if (wParam & (FS_ENABLE | FS_DISABLE)) EnableWindow((wParam & FS_ENABLE) != 0);
    const BOOL bSync = (GetStyle() & MFS_SYNCACTIVE) != 0;
    if ((wParam & (FS_ACTIVATE | FS_DEACTIVATE)) && bSync) {
        // The frame draws as active or inactive without the style's own
        // activation following in between.
        ModifyStyle(MFS_SYNCACTIVE, 0);
        SendMessage(WM_NCACTIVATE, (wParam & FS_ACTIVATE) != 0);
        ModifyStyle(0, MFS_SYNCACTIVE);
    }
    return bSync && (wParam & FS_SYNCACTIVE) != 0;
}

BOOL CQelPBaseVisualCtrl::OnNeedToolTipText(NMHDR* pNMHDR) {
    // The tooltip keeps a pointer to the text: it lives for the whole run.
    static CString s_strTip;
    CString strDescr;
    POINT pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    s_strTip.Empty();
    if (!OnGetToolTip(CQelPPoint(pt.x, pt.y), s_strTip, strDescr)) return FALSE;
    if (m_bTipChanged && s_strTip == m_strLastTip && strDescr == m_strLastDescr) return FALSE;
    if (!strDescr.IsEmpty()) {
        CQelPToolTipCtrl* pLibTip = DYNAMIC_DOWNCAST(CQelPToolTipCtrl, m_pToolTip);
        if (pLibTip != NULL) pLibTip->SetDescription(strDescr);
    }
    ((NMTTDISPINFOW*)pNMHDR)->lpszText = (LPWSTR)(LPCWSTR)s_strTip;
    m_bTipChanged = FALSE;
    m_strLastTip = s_strTip;
    m_strLastDescr = strDescr;
    return TRUE;
}

BOOL CQelPBaseVisualCtrl::OnGestureZoom(CPoint ptCenter, double dblZoomFactor) {
    return OnGestureZoom(CQelPPoint(ptCenter.x, ptCenter.y), dblZoomFactor);
}

BOOL CQelPBaseVisualCtrl::OnGesturePan(CPoint ptFrom, CPoint ptTo, CSize& sizeOverPan) {
    CQelPSize sizeOver(sizeOverPan.cx, sizeOverPan.cy);
    const BOOL bResult = OnGesturePan(CQelPPoint(ptFrom.x, ptFrom.y), CQelPPoint(ptTo.x, ptTo.y), sizeOver);
    sizeOverPan = CSize((int)sizeOver.width, (int)sizeOver.height);
    return bResult;
}

BOOL CQelPBaseVisualCtrl::OnGestureRotate(CPoint ptCenter, double dblAngle) {
    return OnGestureRotate(CQelPPoint(ptCenter.x, ptCenter.y), dblAngle);
}

BOOL CQelPBaseVisualCtrl::OnGestureTwoFingerTap(CPoint ptCenter) {
    return OnGestureTwoFingerTap(CQelPPoint(ptCenter.x, ptCenter.y));
}

BOOL CQelPBaseVisualCtrl::OnGesturePressAndTap(CPoint ptPress, long lDelta) {
    return OnGesturePressAndTap(CQelPPoint(ptPress.x, ptPress.y), lDelta);
}

BOOL CQelPBaseVisualCtrl::PreTranslateMessage(MSG* pMsg) {
    const UINT msg = pMsg->message;
    const BOOL bThis = pMsg->hwnd == m_hWnd;
    if (CQelPTooltipManager::IsRelayedMessage(msg)) {
        if (msg != WM_MOUSEMOVE) DestroyPopupTip();
        CQelPTooltipManager::RelayEvent(m_pToolTip, pMsg);
    }
    if (msg == WM_CANCELMODE) {
        if (m_bCaptured) {
            ::ReleaseCapture();
            m_bCaptured = FALSE;
            OnCancelMode();
        }
        StopAutoRepeat();
        DestroyPopupTip();
        return CStatic::PreTranslateMessage(pMsg);
    }
    if (msg == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        if (OnKeyboardDown(VK_ESCAPE, LOWORD(pMsg->lParam), 0)) return TRUE;
    }
    if (msg == WM_TIMER && bThis && (int)pMsg->wParam == GetAutoRepeatID()) {
        POINT pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        const CQelPRect r = GetAutoRepeatRect();
        if (pt.x >= r.left && pt.x <= r.right && pt.y >= r.top && pt.y <= r.bottom) {
            OnAutoRepeat((int)pMsg->wParam, CQelPPoint(pt.x, pt.y));
            return TRUE;
        }
    }
    if (msg == WM_MOUSEMOVE && (bThis || ::IsChild(m_hWnd, pMsg->hwnd))) {
        // Moves over a child window reach the object in this window's client
        // coordinates, like its own moves.
        POINT pt = {GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)};
        if (!bThis) ::MapWindowPoints(pMsg->hwnd, m_hWnd, &pt, 1);
        OnMouseMove(CQelPPoint(pt.x, pt.y));
        if (!m_bTrackingLeave) {
            // The library's own leave tracking: a 100 ms window timer that
            // posts WM_MOUSELEAVE once the cursor is off the window.
            TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
            m_bTrackingLeave = TrackMouseLeaveTimer(&tme);
        }
        if (m_bPopupTips) {
            CString strTip, strDescr;
            OnGetToolTip(CQelPPoint(pt.x, pt.y), strTip, strDescr);
            const BOOL bChanged = strTip != m_strLastTip || strDescr != m_strLastDescr;
            UpdatePopupTip(CQelPPoint(pt.x, pt.y), strTip, strDescr, bChanged);
            if (bChanged) {
                m_strLastTip = strTip;
                m_strLastDescr = strDescr;
            }
        } else if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL) {
            CString strTip, strDescr;
            OnGetToolTip(CQelPPoint(pt.x, pt.y), strTip, strDescr);
            if (strTip != m_strLastTip || strDescr != m_strLastDescr) {
                if (m_bUpdateInsteadOfPop)
                    m_pToolTip->Update();
                else
                    m_pToolTip->Pop();
                if (!strTip.IsEmpty() && !strDescr.IsEmpty()) m_bTipChanged = TRUE;
            }
        }
        return CStatic::PreTranslateMessage(pMsg);
    }
    if (!bThis) return CStatic::PreTranslateMessage(pMsg);
    int nButton = -1;
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK: nButton = 0; break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK: nButton = 1; break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: nButton = 2; break;
    }
    const CQelPPoint pt = PointOf(pMsg->lParam);
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (!m_bIsPopup) SetFocus();
        if (OnMouseDown(nButton, pt)) {
            // A library popup menu open elsewhere closes.
            CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu();
            if (pMenu != NULL && pMenu->GetSafeHwnd() != NULL && pMenu->GetSafeHwnd() != m_hWnd &&
                !::IsChild(pMenu->GetSafeHwnd(), m_hWnd))
                pMenu->SendMessage(WM_CLOSE);
            SetCapture();
            m_bCaptured = TRUE;
            StartAutoRepeat();
            return TRUE;
        }
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        OnMouseUp(nButton, pt);
        if (m_bCaptured) {
            ::ReleaseCapture();
            m_bCaptured = FALSE;
        }
        StopAutoRepeat();
        break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: OnMouseDblClk(nButton, pt); break;
    case WM_MOUSEWHEEL: {
        if (CQelPPopupMenu::GetActiveMenu() != NULL) break;
        POINT ptScreen = {GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)};
        ScreenToClient(&ptScreen);
        if (OnMouseWheel(CQelPPoint(ptScreen.x, ptScreen.y), GET_WHEEL_DELTA_WPARAM(pMsg->wParam))) {
            if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL) m_pToolTip->Pop();
            DestroyPopupTip();
            return TRUE;
        }
        break;
    }
    }
    return CStatic::PreTranslateMessage(pMsg);
}

void CQelPBaseVisualCtrl::DestroyPopupTip() {
    CQelPPopupWindow* pPopup = m_pPopupTip;
    m_pPopupTip = NULL;
    // A shown popup deletes itself with its window.
    if (pPopup != NULL && pPopup->GetSafeHwnd() != NULL) pPopup->DestroyWindow();
}

void CQelPBaseVisualCtrl::UpdatePopupTip(const CQelPPoint& pt, const CString& strTip, const CString& strDescr,
                                         BOOL bChanged) {
    const CQelPPopupTipParams& tp = m_PopupTipParams;
    const int nMargin = 20;
    POINT ptCursor;
    ::GetCursorPos(&ptCursor);
    // A new or changed tip stands beside the cursor (the popup places its
    // callout from there itself); a tip that follows the cursor keeps its
    // callout's tip at the cursor.
    const CPoint ptPopup(ptCursor.x + nMargin, ptCursor.y + nMargin);

    if (!bChanged) {
        if (m_pPopupTip == NULL || m_pPopupTip->GetSafeHwnd() == NULL) return;
        CRect rect;
        m_pPopupTip->GetWindowRect(rect);
        CPoint pos = tp.nCalloutSide != 0 ? CPoint(ptCursor) : ptPopup;
        if (tp.nCalloutSide != 0) m_pPopupTip->AdjustPositionForTail(pos, m_pPopupTip->m_nTailOffset);
        const CRect& work = g_QelGlobalData.rcWorkArea;
        if (pos.x + rect.Width() > work.right) pos.x = work.right - rect.Width();
        if (pos.x < work.left) pos.x = work.left;
        if (pos.y + rect.Height() > work.bottom) pos.y = work.bottom - rect.Height();
        if (pos.y < work.top) pos.y = work.top;
        m_pPopupTip->SetWindowPos(NULL, pos.x, pos.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    if (strTip.IsEmpty()) {
        DestroyPopupTip();
        return;
    }
    CString strText = strTip;
    if (!strDescr.IsEmpty()) strText += L"\r\n\r\n" + strDescr;
    if (m_pPopupTip != NULL && m_pPopupTip->GetSafeHwnd() != NULL) {
        m_pPopupTip->UpdateText(strText, ptPopup);
        return;
    }

    CQelPPopupWindow* pPopup = new CQelPPopupWindow;
    pPopup->CornerRadius = tp.nRoundedCorners != 0 ? 7 : 0;
    pPopup->HasShadow = tp.nShadow != 0;
    pPopup->Transparency = tp.nTransparency;
    QelPopupWndParams params;
    params.strText = strText;
    params.nMarginHorz = tp.nMarginHorz;
    params.nMarginVert = tp.nMarginVert;
    // A colour left at -1 is the shown object's for its kind (fill 1, text 2,
    // border 3); one the object does not give is the current look's tooltip
    // colour.
    QelToolTipParams look;
    CQelPVisualManager::GetInstance()->GetToolTipInfo(look, (UINT)-1);
    const COLORREF arLook[3] = {look.clrFill, look.clrText, look.clrBorder};
    const COLORREF arSet[3] = {tp.clrFill, tp.clrText, tp.clrBorder};
    COLORREF arColor[3];
    for (int i = 0; i < 3; i++) {
        arColor[i] = arSet[i] != QelNoColor ? arSet[i] : GetColorAt(pt, i + 1);
        if (arColor[i] == QelNoColor) arColor[i] = arLook[i];
    }
    QelPopupWindowColors colors;
    colors.clrFill = arColor[0];
    colors.clrText = arColor[1];
    colors.clrBorder = arColor[2];
    if (tp.nCalloutSide != 0) {
        pPopup->SetTail(tp.nCalloutSide, tp.nCalloutSize, nMargin);  // a size of 0 or less keeps the default
        // The border stands apart from the callout's fill.
        if (colors.clrBorder != QelNoColor)
            colors.clrBorder = CQelPDrawManager::IsDarkColor(colors.clrBorder)
                                   ? CQelPDrawManager::LightenColor(colors.clrBorder, 0.4)
                                   : CQelPDrawManager::DarkenColor(colors.clrBorder, 0.4);
    }
    pPopup->SetCustomColors(colors);
    pPopup->AutoCloseTime = 0;
    pPopup->HasCloseButton = FALSE;
    pPopup->HasPinButton = FALSE;
    pPopup->CaptionGripper = FALSE;
    if (!pPopup->ShowWithParams(this, &params, NULL, ptPopup)) {
        delete pPopup;  // a failed build leaves the object to its maker
        return;
    }
    m_pPopupTip = pPopup;
}

// ---------------------------------------------------------------------------
// CQelPVisualContainerCtrl

CQelPVisualContainerCtrl::CQelPVisualContainerCtrl() : m_pContainerRTC(NULL), m_pContainer(NULL) {}

CQelPVisualContainerCtrl::~CQelPVisualContainerCtrl() { delete m_pContainer; }

CQelPVisualContainer* CQelPVisualContainerCtrl::GetVisualContainer() {
    if (m_pContainer == NULL) {
        if (m_pContainerRTC != NULL) {
            CObject* p = m_pContainerRTC->CreateObject();
            if (p != NULL && p->IsKindOf(RUNTIME_CLASS(CQelPVisualContainer)))
                m_pContainer = (CQelPVisualContainer*)p;
            else
                delete p;
        } else {
            m_pContainer = new CQelPVisualContainer;
        }
    }
    return m_pContainer;
}

CWnd* CQelPVisualContainerCtrl::BindVisualObject() {
    CQelPVisualContainer* p = GetVisualContainer();
    if (p == NULL) return NULL;
    CWnd* pOld = p->SetOwner(this, FALSE);
    p->SetHosted(TRUE);
    return pOld;
}

void CQelPVisualContainerCtrl::OnAfterCreateWindow() {
    if (GetVisualContainer() != NULL) m_pContainer->OnAfterCreateWindow();
}

void CQelPVisualContainerCtrl::OnBeforeDestroyWindow() {
    if (GetVisualContainer() != NULL) m_pContainer->OnBeforeDestroyWindow();
}

void CQelPVisualContainerCtrl::OnEnableWindow(BOOL bEnable) {
    if (GetVisualContainer() != NULL) m_pContainer->SetDisplayOption(bEnable);
}

CQelPRect CQelPVisualContainerCtrl::GetRect() {
    return GetVisualContainer() != NULL ? m_pContainer->GetRect() : CQelPRect();
}

void CQelPVisualContainerCtrl::SetRect(const CQelPRect& rect, BOOL bRedraw) {
    if (GetVisualContainer() != NULL) m_pContainer->SetRect(rect, TRUE, bRedraw);
}

BOOL CQelPVisualContainerCtrl::IsDirty() { return GetVisualContainer() != NULL ? m_pContainer->IsDirty() : FALSE; }

void CQelPVisualContainerCtrl::SetDirty(BOOL bSet) {
    if (GetVisualContainer() != NULL) m_pContainer->SetDirty(bSet);
}

void CQelPVisualContainerCtrl::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip) {
    if (GetVisualContainer() != NULL) m_pContainer->OnDraw(pGM, rectClip);
}

BOOL CQelPVisualContainerCtrl::CopyToClipboard() {
    return GetVisualContainer() != NULL ? m_pContainer->CopyToClipboard(GetGraphicsManager(), FALSE) : FALSE;
}

BOOL CQelPVisualContainerCtrl::ExportToFile(LPCTSTR lpszPath) {
    return GetVisualContainer() != NULL ? m_pContainer->ExportToFile(lpszPath, GetGraphicsManager(), FALSE) : FALSE;
}

BOOL CQelPVisualContainerCtrl::CopyContentToClipboard() {
    return GetVisualContainer() != NULL ? m_pContainer->CopyToClipboard(GetGraphicsManager(), TRUE) : FALSE;
}

BOOL CQelPVisualContainerCtrl::ExportContentToFile(LPCTSTR lpszPath) {
    return GetVisualContainer() != NULL ? m_pContainer->ExportToFile(lpszPath, GetGraphicsManager(), TRUE) : FALSE;
}

BOOL CQelPVisualContainerCtrl::InContainer(const CQelPPoint& pt) {
    if (GetVisualContainer() == NULL) return FALSE;
    const CQelPRect& r = m_pContainer->GetRect();
    return pt.x >= r.left && pt.x <= r.right && pt.y >= r.top && pt.y <= r.bottom;
}

BOOL CQelPVisualContainerCtrl::OnMouseDown(int nButton, const CQelPPoint& pt) {
    return InContainer(pt) ? m_pContainer->OnMouseDown(nButton, pt) : FALSE;
}

void CQelPVisualContainerCtrl::OnMouseUp(int nButton, const CQelPPoint& pt) {
    if (InContainer(pt) || (m_bCaptured && m_pContainer != NULL)) m_pContainer->OnMouseUp(nButton, pt);
}

BOOL CQelPVisualContainerCtrl::OnMouseDblClk(int nButton, const CQelPPoint& pt) {
    return InContainer(pt) ? m_pContainer->OnMouseDblClk(nButton, pt) : FALSE;
}

void CQelPVisualContainerCtrl::OnMouseMove(const CQelPPoint& pt) {
    if (InContainer(pt) || (m_bCaptured && m_pContainer != NULL)) m_pContainer->OnMouseMove(pt);
}

void CQelPVisualContainerCtrl::OnMouseLeave() {
    if (GetVisualContainer() != NULL) m_pContainer->OnMouseLeave();
}

BOOL CQelPVisualContainerCtrl::OnMouseWheel(const CQelPPoint& pt, short zDelta) {
    return InContainer(pt) ? m_pContainer->OnMouseWheel(pt, zDelta) : FALSE;
}

void CQelPVisualContainerCtrl::OnCancelMode() {
    if (GetVisualContainer() != NULL) m_pContainer->OnCancelMode();
}

BOOL CQelPVisualContainerCtrl::OnSetMouseCursor(const CQelPPoint& pt) {
    return InContainer(pt) ? m_pContainer->OnSetMouseCursor(pt) : FALSE;
}

int CQelPVisualContainerCtrl::GetAutoRepeatID() {
    return GetVisualContainer() != NULL ? m_pContainer->GetAutoRepeatID() : 0;
}

CQelPRect CQelPVisualContainerCtrl::GetAutoRepeatRect() {
    return GetVisualContainer() != NULL ? m_pContainer->GetAutoRepeatRect() : CQelPRect();
}

void CQelPVisualContainerCtrl::OnAutoRepeat(int nID, const CQelPPoint& pt) {
    if (GetVisualContainer() != NULL) m_pContainer->OnAutoRepeat(nID, pt);
}

BOOL CQelPVisualContainerCtrl::OnKeyboardDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    return GetVisualContainer() != NULL ? m_pContainer->OnKeyboardDown(nChar, nRepCnt, nFlags) : FALSE;
}

BOOL CQelPVisualContainerCtrl::OnKeyboardUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    return GetVisualContainer() != NULL ? m_pContainer->OnKeyboardUp(nChar, nRepCnt, nFlags) : FALSE;
}

void CQelPVisualContainerCtrl::GetNonClientMargins(CQelPRect& rectMargins) {
    if (GetVisualContainer() != NULL) m_pContainer->GetNonClientMargins(rectMargins);
}

void CQelPVisualContainerCtrl::OnDrawNonClient(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    if (GetVisualContainer() != NULL) m_pContainer->OnDrawNonClient(pGM, rect);
}

BOOL CQelPVisualContainerCtrl::OnNcMouseDown(int nButton, const CQelPPoint& pt) {
    return GetVisualContainer() != NULL ? m_pContainer->OnNcMouseDown(nButton, pt) : FALSE;
}

void CQelPVisualContainerCtrl::OnNcMouseUp(int nButton, const CQelPPoint& pt) {
    if (GetVisualContainer() != NULL) m_pContainer->OnNcMouseUp(nButton, pt);
}

BOOL CQelPVisualContainerCtrl::OnGestureZoom(const CQelPPoint& pt, double dblZoomFactor) {
    return InContainer(pt) ? m_pContainer->OnGestureZoom(pt, dblZoomFactor) : FALSE;
}

BOOL CQelPVisualContainerCtrl::OnGesturePan(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, CQelPSize& sizeOverPan) {
    return InContainer(ptFrom) ? m_pContainer->OnGesturePan(ptFrom, ptTo, sizeOverPan) : FALSE;
}

BOOL CQelPVisualContainerCtrl::OnGestureRotate(const CQelPPoint& pt, double dblAngle) {
    return InContainer(pt) ? m_pContainer->OnGestureRotate(pt, dblAngle) : FALSE;
}

BOOL CQelPVisualContainerCtrl::OnGestureTwoFingerTap(const CQelPPoint& pt) {
    return InContainer(pt) ? m_pContainer->OnGestureTwoFingerTap(pt) : FALSE;
}

BOOL CQelPVisualContainerCtrl::OnGesturePressAndTap(const CQelPPoint& pt, long lDelta) {
    return InContainer(pt) ? m_pContainer->OnGesturePressAndTap(pt, lDelta) : FALSE;
}

BOOL CQelPVisualContainerCtrl::GetGestureConfig(CQelPGestureConfig* pConfig) {
    return GetVisualContainer() != NULL ? m_pContainer->GetGestureConfig(pConfig) : FALSE;
}

BOOL CQelPVisualContainerCtrl::OnGetToolTip(const CQelPPoint& pt, CString& strToolTip, CString& strDescr) {
    return InContainer(pt) ? m_pContainer->OnGetToolTip(pt, strToolTip, strDescr) : FALSE;
}

COLORREF CQelPVisualContainerCtrl::GetColorAt(const CQelPPoint& pt, int nKind) {
    return InContainer(pt) ? m_pContainer->GetColorAt(pt, nKind) : QelNoColor;
}

BOOL CQelPVisualContainerCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const NMHDR* pNMHDR = (const NMHDR*)lParam;
    if (pNMHDR != NULL && pNMHDR->code == (UINT)-101) {
        if (GetVisualContainer() != NULL) m_pContainer->OnHostedControlNotify((UINT)pNMHDR->idFrom);
        if (pResult != NULL) *pResult = 0;
        return TRUE;
    }
    return CQelPBaseVisualCtrl::OnNotify(wParam, lParam, pResult);
}

LRESULT CQelPVisualContainerCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == QelM_CHANGEVISUALMANAGER) {
        if (GetVisualContainer() != NULL) m_pContainer->OnChangeVisualManager();
        return 0;
    }
    return CQelPBaseVisualCtrl::WindowProc(message, wParam, lParam);
}
