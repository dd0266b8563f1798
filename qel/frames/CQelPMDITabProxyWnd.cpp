// The taskbar tab window of a library MDI child (see the header).
#include <afxext.h>
#include <afxhtml.h>
#include <afxrich.h>
#include <afxwin.h>

#include <algorithm>
#include <richedit.h>

#include "CQelPDrawManager.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMDITabProxyWnd.h"
#include "CQelPPopupMenu.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CQelPMDITabProxyWnd, CWnd)

BEGIN_MESSAGE_MAP(CQelPMDITabProxyWnd, CWnd)
    ON_MESSAGE(WM_DWMSENDICONICTHUMBNAIL, &CQelPMDITabProxyWnd::OnSendIconicThumbnail)
    ON_MESSAGE(WM_DWMSENDICONICLIVEPREVIEWBITMAP, &CQelPMDITabProxyWnd::OnSendIconicLivePreviewBitmap)
    ON_WM_ACTIVATE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_SYSCOMMAND()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

// WM_PRINT of a whole window: its frame, client, background and children.
const LPARAM kPrintAll = PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN;

const DWORD kHalftoneWhenBothShrink = HALFTONE;

// Every pixel of a 32-bit bitmap gets the alpha 255.
void SetOpaque(DWORD* pBits, int nPixels) {
    for (int i = 0; i < nPixels; i++) pBits[i] |= 0xFF000000;
}

// Pixels to twips along an axis of the DC.
int PixelsToTwips(int nPixels, int nPixelsPerInch) { return ::MulDiv(nPixels, 1440, nPixelsPerInch); }

// A rich-edit view prints its text from the first visible line to the end.
void PrintRichEditText(CWnd* pView, CDC* pDC, const CRect& rectSource) {
    const int nDpiX = pDC->GetDeviceCaps(LOGPIXELSX);
    const int nDpiY = pDC->GetDeviceCaps(LOGPIXELSY);
    FORMATRANGE fr = {};
    fr.hdc = fr.hdcTarget = pDC->GetSafeHdc();
    fr.rc.left = PixelsToTwips(rectSource.left, nDpiX);
    fr.rc.top = PixelsToTwips(rectSource.top, nDpiY);
    fr.rc.right = PixelsToTwips(rectSource.right, nDpiX);
    fr.rc.bottom = PixelsToTwips(rectSource.bottom, nDpiY);
    fr.rcPage = fr.rc;
    const LRESULT nFirstLine = pView->SendMessage(EM_GETFIRSTVISIBLELINE);
    fr.chrg.cpMin = (LONG)pView->SendMessage(EM_LINEINDEX, (WPARAM)nFirstLine);
    fr.chrg.cpMax = -1;
    pView->SendMessage(EM_FORMATRANGE, TRUE, (LPARAM)&fr);
    pView->SendMessage(EM_FORMATRANGE, FALSE, 0);  // the control frees its cached measurements
}

// A scroll view draws through a bitmap of its client size with the origin
// at its top-left, copied into the source.
void DrawScrollViewThroughBitmap(CView* pView, CDC* pDC) {
    CRect rectClient;
    pView->GetClientRect(&rectClient);
    if (rectClient.IsRectEmpty()) return;
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(pDC)) return;
    CBitmap bmp;
    if (!bmp.CreateCompatibleBitmap(pDC, rectClient.Width(), rectClient.Height())) return;
    CBitmap* pOld = dcMem.SelectObject(&bmp);
    dcMem.FillRect(rectClient, &g_QelGlobalData.brWindow);
    dcMem.SetViewportOrg(0, 0);
    dcMem.SetWindowOrg(0, 0);
    dcMem.SetMapMode(MM_TEXT);
    pView->OnPrepareDC(&dcMem);
    pView->OnDraw(&dcMem);
    dcMem.SetMapMode(MM_TEXT);
    dcMem.SetViewportOrg(0, 0);
    dcMem.SetWindowOrg(0, 0);
    pDC->BitBlt(0, 0, rectClient.Width(), rectClient.Height(), &dcMem, 0, 0, SRCCOPY);
    dcMem.SelectObject(pOld);
}

}  // namespace

CQelPMDITabProxyWnd::CQelPMDITabProxyWnd() : m_pRelatedMDIChildFrame(NULL) {}

CQelPMDITabProxyWnd::~CQelPMDITabProxyWnd() {}

// ---- Previews -------------------------------------------------------------------------------

CSize CQelPMDITabProxyWnd::GetTargetSize(int srcWidth, int srcHeight, int cx, int cy) {
    srcWidth = std::max(srcWidth, (int)kMinPreviewSide);
    srcHeight = std::max(srcHeight, (int)kMinPreviewSide);
    cx = std::max(cx, (int)kMinPreviewSide);
    cy = std::max(cy, (int)kMinPreviewSide);
    const double dblScale = std::min((double)cx / srcWidth, (double)cy / srcHeight);
    return CSize((int)(srcWidth * dblScale), (int)(srcHeight * dblScale));
}

void CQelPMDITabProxyWnd::RenderWindow(CWnd* pWnd, CDC* pDC, const CRect& rectSource) {
    CView* pView = DYNAMIC_DOWNCAST(CView, pWnd);
    if (pView != NULL && !pView->IsKindOf(RUNTIME_CLASS(CScrollView))) {
        if (pView->IsKindOf(RUNTIME_CLASS(CRichEditView))) {
            PrintRichEditText(pView, pDC, rectSource);
        } else if (pView->IsKindOf(RUNTIME_CLASS(CCtrlView)) || pView->GetWindow(GW_CHILD) != NULL) {
            pView->SendMessage(WM_PRINT, (WPARAM)pDC->GetSafeHdc(), kPrintAll);
        } else {
            pView->OnPrepareDC(pDC);
            pView->OnDraw(pDC);
        }
        return;
    }
    if (pView != NULL) {
        // An HTML view (a form view too) pictures its browser object's page;
        // other form views print themselves.
        if (CHtmlView* pHtmlView = DYNAMIC_DOWNCAST(CHtmlView, pView)) {
            CRect rectClient;
            pHtmlView->GetClientRect(&rectClient);
            if (pHtmlView->m_pBrowser != NULL)
                ::OleDraw(pHtmlView->m_pBrowser, DVASPECT_CONTENT, pDC->GetSafeHdc(), &rectClient);
        } else if (pView->IsKindOf(RUNTIME_CLASS(CFormView))) {
            pView->SendMessage(WM_PRINT, (WPARAM)pDC->GetSafeHdc(), kPrintAll);
        } else {
            DrawScrollViewThroughBitmap(pView, pDC);
        }
        return;
    }
    pWnd->SendMessage(WM_PRINT, (WPARAM)pDC->GetSafeHdc(), kPrintAll);
}

HBITMAP CQelPMDITabProxyWnd::GetTaskbarPreviewBitmap(int cx, int cy, BOOL bThumbnail) {
    if (m_pRelatedMDIChildFrame == NULL || m_pRelatedMDIChildFrame->GetSafeHwnd() == NULL) return NULL;
    CWnd* pPreviewWnd = m_pRelatedMDIChildFrame->GetTaskbarPreviewWnd();
    if (pPreviewWnd == NULL || pPreviewWnd->GetSafeHwnd() == NULL) return NULL;

    CRect rectWindow;
    pPreviewWnd->GetWindowRect(&rectWindow);
    const CRect rectSource(0, 0, std::max(rectWindow.Width(), (int)kMinPreviewSide),
                           std::max(rectWindow.Height(), (int)kMinPreviewSide));
    const CSize sizeTarget = GetTargetSize(rectSource.Width(), rectSource.Height(), cx, cy);

    DWORD* pTargetBits = NULL;
    HBITMAP hbmpTarget = CQelPDrawManager::CreateBitmap32(sizeTarget, (void**)&pTargetBits);
    if (hbmpTarget == NULL) return NULL;
    DWORD* pSourceBits = NULL;
    HBITMAP hbmpSource = CQelPDrawManager::CreateBitmap32(rectSource.Size(), (void**)&pSourceBits);
    if (hbmpSource == NULL || pSourceBits == NULL) {
        if (hbmpSource != NULL) ::DeleteObject(hbmpSource);
        ::DeleteObject(hbmpTarget);
        return NULL;
    }

    CDC dcSource;
    dcSource.CreateCompatibleDC(NULL);
    HGDIOBJ hOldSource = ::SelectObject(dcSource.GetSafeHdc(), hbmpSource);
    dcSource.FillRect(rectSource, &g_QelGlobalData.brWindow);

    QelTaskbarPreviewInfo info = {};
    info.bIsThumbnail = bThumbnail;
    info.rectSource = rectSource;
    info.bDrawnAtTargetSize = FALSE;
    info.nTargetWidth = sizeTarget.cx;
    info.nTargetHeight = sizeTarget.cy;
    if (pPreviewWnd->SendMessage(QelM_ON_PREPARE_TASKBAR_PREVIEW, (WPARAM)dcSource.GetSafeHdc(), (LPARAM)&info) == 0)
        RenderWindow(pPreviewWnd, &dcSource, rectSource);
    ::GdiFlush();

    // The desktop window manager draws the bitmap with its alpha.
    SetOpaque(pSourceBits, rectSource.Width() * rectSource.Height());

    CDC dcTarget;
    dcTarget.CreateCompatibleDC(NULL);
    HGDIOBJ hOldTarget = ::SelectObject(dcTarget.GetSafeHdc(), hbmpTarget);
    if (info.bDrawnAtTargetSize) {
        dcTarget.BitBlt(0, 0, sizeTarget.cx, sizeTarget.cy, &dcSource, 0, 0, SRCCOPY);
    } else {
        const BOOL bBothShrink = sizeTarget.cx < rectSource.Width() && sizeTarget.cy < rectSource.Height();
        if (bBothShrink) {
            dcTarget.SetStretchBltMode(kHalftoneWhenBothShrink);
            ::SetBrushOrgEx(dcTarget.GetSafeHdc(), 0, 0, NULL);
        }
        dcTarget.StretchBlt(0, 0, sizeTarget.cx, sizeTarget.cy, &dcSource, 0, 0, rectSource.Width(),
                            rectSource.Height(), SRCCOPY);
    }
    ::GdiFlush();
    // A halftone stretch does not carry the alpha byte over.
    if (pTargetBits != NULL) SetOpaque(pTargetBits, sizeTarget.cx * sizeTarget.cy);
    ::SelectObject(dcTarget.GetSafeHdc(), hOldTarget);
    ::SelectObject(dcSource.GetSafeHdc(), hOldSource);
    ::DeleteObject(hbmpSource);
    return hbmpTarget;
}

// ---- Messages of the desktop window manager ----------------------------------------------------

LRESULT CQelPMDITabProxyWnd::OnSendIconicThumbnail(WPARAM, LPARAM lParam) {
    if (m_pRelatedMDIChildFrame == NULL) return 0;
    const int cx = HIWORD(lParam), cy = LOWORD(lParam);
    HBITMAP hBitmap = m_pRelatedMDIChildFrame->OnGetIconicThumbnail(cx, cy);
    if (hBitmap == NULL) hBitmap = GetTaskbarPreviewBitmap(cx, cy, TRUE);
    if (hBitmap != NULL) {
        g_QelGlobalData.DwmSetIconicThumbnail(GetSafeHwnd(), hBitmap, 0);
        ::DeleteObject(hBitmap);
    }
    return 0;
}

LRESULT CQelPMDITabProxyWnd::OnSendIconicLivePreviewBitmap(WPARAM, LPARAM) {
    CQelPMDIChildWnd* pChild = m_pRelatedMDIChildFrame;
    CMDIFrameWnd* pFrame = pChild != NULL ? pChild->GetMDIFrame() : NULL;
    if (pChild == NULL || pFrame == NULL) return 1;

    const BOOL bActive = !pFrame->IsIconic() && pFrame->MDIGetActive() == pChild;
    CPoint ptOffset(0, 0);
    HBITMAP hBitmap = pChild->OnGetIconicLivePreviewBitmap(bActive, ptOffset);
    if (hBitmap == NULL) {
        CWnd* pPreviewWnd = pChild->GetTaskbarPreviewWnd();
        if (pPreviewWnd == NULL || pPreviewWnd->GetSafeHwnd() == NULL) return 1;
        CRect rectPreview;
        pPreviewWnd->GetWindowRect(&rectPreview);
        pFrame->ScreenToClient(&rectPreview);
        ptOffset = rectPreview.TopLeft();
        if (::GetMenu(pFrame->GetSafeHwnd()) != NULL) ptOffset.y += ::GetSystemMetrics(SM_CYMENU);
        if (!g_QelGlobalData.IsDwmCompositionEnabled()) {
            CQelPFrameImpl* pImpl = CQelPFrameImpl::FromFrame(pFrame);
            if (!pFrame->IsZoomed()) {
                if (pImpl != NULL && pImpl->IsOwnerDrawCaption()) {
                    ptOffset.Offset(QelOwnerDrawnFrameBorder, QelOwnerDrawnFrameBorder);
                } else {
                    CRect rectWindow, rectClient;
                    pFrame->GetWindowRect(&rectWindow);
                    pFrame->GetClientRect(&rectClient);
                    pFrame->ClientToScreen(&rectClient);
                    const int cxBorder = rectClient.left - rectWindow.left;
                    ptOffset.Offset(cxBorder, cxBorder);
                }
            }
            // A ribbon that draws the caption has it inside the client area.
            if (pImpl == NULL || !pImpl->IsCaptionOnRibbon()) ptOffset.y += ::GetSystemMetrics(SM_CYCAPTION);
        }
        hBitmap = GetTaskbarPreviewBitmap(rectPreview.Width(), rectPreview.Height(), FALSE);
    }
    if (hBitmap == NULL) return 1;
    g_QelGlobalData.DwmSetIconicLivePreviewBitmap(GetSafeHwnd(), hBitmap, &ptOffset, 0);
    ::DeleteObject(hBitmap);
    if (CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu())
        if (pMenu->GetSafeHwnd() != NULL) pMenu->SendMessage(WM_CLOSE);
    return 0;
}

// ---- The taskbar's commands on the tab ---------------------------------------------------------

void CQelPMDITabProxyWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    if (m_pRelatedMDIChildFrame != NULL) m_pRelatedMDIChildFrame->OnTaskbarTabActivate(nState, pWndOther, bMinimized);
}

int CQelPMDITabProxyWnd::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
    if (m_pRelatedMDIChildFrame == NULL) return MA_ACTIVATE;
    return m_pRelatedMDIChildFrame->OnTaskbarTabMouseActivate(pDesktopWnd, nHitTest, message);
}

void CQelPMDITabProxyWnd::OnSysCommand(UINT nID, LPARAM lParam) {
    const UINT nCommand = nID & 0xFFF0;
    if (nCommand == SC_CLOSE) {
        Default();  // closes through WM_CLOSE
        return;
    }
    CQelPMDIChildWnd* pChild = m_pRelatedMDIChildFrame;
    if (pChild == NULL) return;
    if (nCommand != SC_MINIMIZE) pChild->ActivateTopLevelFrame();
    CMDIFrameWnd* pFrame = pChild->GetMDIFrame();
    if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) pFrame->SendMessage(WM_SYSCOMMAND, nID, lParam);
}

void CQelPMDITabProxyWnd::OnClose() {
    if (m_pRelatedMDIChildFrame != NULL) m_pRelatedMDIChildFrame->OnTaskbarTabClose();
}
