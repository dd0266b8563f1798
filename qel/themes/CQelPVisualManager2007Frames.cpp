// CQelPVisualManager2007: frames and their non-client area. In the bitmap
// look the look paints the whole non-client area of the library's frames,
// MDI children, dialogs and property sheets itself: the window region with
// round corners, the caption from the application caption image (or the
// caption gradient under its frame), the icon, the title split into its
// title and document parts, the caption buttons from the style's glyphs and
// backgrounds, the sizing border and the border strip beside a status bar
// (with its extended area).
// The caption is composed off-screen and copied once, so that it does not
// flicker.
//
// A frame whose ribbon bar replaces the caption gets the caption band (the
// caption border image, or its gradient) over its top border and the
// ribbon's caption height; the ribbon draws its caption over it.
#include <algorithm>

#include "CQelPDialog.h"
#include "CQelPDrawManager.h"
#include "CQelPFrameCaptionButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPPopupMenu.h"
#include "CQelPPropertySheet.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPStatusBar.h"
#include "CQelPVisualManager2007.h"
#include "QelFrameCaption2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// The control id of a frame's status bar.
const UINT kFrameStatusBarId2007 = 0xE801;

// Corner sizes of the window regions.
const int kPopupMenuCorner2007 = 3;
const int kFrameCorner2007 = 9;

// Separator between a frame's title and its document in the window text
// (" - "): three characters.
const int kTitleSeparatorLength2007 = 3;

BOOL IsDialogFrame2007(CWnd* pWnd) {
    return pWnd != NULL &&
           (pWnd->IsKindOf(RUNTIME_CLASS(CQelPDialog)) || pWnd->IsKindOf(RUNTIME_CLASS(CQelPPropertySheet)));
}

// A library dialog or property sheet had a caption when it was initialised.
BOOL DialogHadCaption2007(CWnd* pWnd) {
    if (CQelPDialog* pDlg = DYNAMIC_DOWNCAST(CQelPDialog, pWnd)) return pDlg->Impl.HadCaption;
    if (CQelPPropertySheet* pSheet = DYNAMIC_DOWNCAST(CQelPPropertySheet, pWnd)) return pSheet->Impl.HadCaption;
    return TRUE;
}

// The system command a caption button of a window of that style stands for;
// 0 for a button of no known kind.
UINT CaptionCommandOfButton2007(const CQelPFrameCaptionButton* pButton, DWORD dwStyle) {
    switch (pButton->GetHit()) {
    case QelCaptionHitClose: return SC_CLOSE;
    case QelCaptionHitMaximize: return (dwStyle & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
    case QelCaptionHitMinimize: return (dwStyle & WS_MINIMIZE) ? SC_RESTORE : SC_MINIMIZE;
    case QelCaptionHitHelp: return SC_CONTEXTHELP;
    default: return 0;
    }
}

// The border of a window of that style, as the system sizes it.
CSize BorderOfStyle2007(DWORD dwStyle) {
    if (dwStyle & WS_THICKFRAME) return CSize(::GetSystemMetrics(SM_CXSIZEFRAME), ::GetSystemMetrics(SM_CYSIZEFRAME));
    if ((dwStyle & WS_DLGFRAME) || (dwStyle & WS_CAPTION) == WS_CAPTION)
        return CSize(::GetSystemMetrics(SM_CXFIXEDFRAME), ::GetSystemMetrics(SM_CYFIXEDFRAME));
    if (dwStyle & WS_BORDER) return CSize(::GetSystemMetrics(SM_CXBORDER), ::GetSystemMetrics(SM_CYBORDER));
    return CSize(0, 0);
}

// Puts a renderer's margins back when the scope ends.
class RendererMarginsScope2007 {
public:
    RendererMarginsScope2007(CQelPControlRenderer& renderer, const CRect& rectMargins)
        : m_renderer(renderer),
          m_rectCorners(renderer.GetParams().m_rectCorners),
          m_rectSides(renderer.GetParams().m_rectSides) {
        renderer.SetMargins(rectMargins, rectMargins);
    }
    ~RendererMarginsScope2007() { m_renderer.SetMargins(m_rectCorners, m_rectSides); }

private:
    CQelPControlRenderer& m_renderer;
    const CRect m_rectCorners;
    const CRect m_rectSides;
};

}  // namespace

void SplitFrameCaption2007(const CString& strText, const CString& strFrameTitle, BOOL bPrefix, CString& strTitle,
                           CString& strDocument) {
    strTitle = strText;
    strDocument.Empty();
    if (strFrameTitle.IsEmpty()) {
        strTitle.Empty();
        strDocument = strText;
        return;
    }
    const int nTitle = strFrameTitle.GetLength() + kTitleSeparatorLength2007;
    if (strText.GetLength() < nTitle) return;
    if (bPrefix) {
        strTitle = strText.Right(nTitle);
        strDocument = strText.Left(strText.GetLength() - nTitle);
    } else {
        strTitle = strText.Left(nTitle);
        strDocument = strText.Mid(nTitle);
    }
}

// ---------------------------------------------------------------------------
// Window region, active state and button size

BOOL CQelPVisualManager2007::IsCompositionDrawn() {
    return g_QelGlobalData.IsDwmCompositionEnabled() && IsDwmCompositionEnabled();
}

BOOL CQelPVisualManager2007::OnSetWindowRegion(CWnd* pFrame, int cx, int cy) {
    if (!CQelPVisualManagerXP::IsFlatColorDisplay()) return CQelPVisualManager2003::OnSetWindowRegion(pFrame, cx, cy);
    HWND hWnd = pFrame != NULL ? pFrame->GetSafeHwnd() : NULL;
    if (hWnd == NULL || !m_bLoaded || IsCompositionDrawn()) return FALSE;

    int nCorner = kFrameCorner2007;
    if (pFrame->IsKindOf(RUNTIME_CLASS(CQelPPopupMenu)))
        nCorner = kPopupMenuCorner2007;
    else if (pFrame->IsKindOf(RUNTIME_CLASS(CQelPRibbonBar)))
        return FALSE;
    else if (::IsZoomed(hWnd)) {
        ::SetWindowRgn(hWnd, NULL, TRUE);
        return TRUE;
    }

    const BOOL bDialog = IsDialogFrame2007(pFrame);
    HRGN hRgn = NULL;
    if (bDialog && !DialogHadCaption2007(pFrame))
        hRgn = ::CreateRectRgn(0, 0, cx + 1, cy + 1);
    else {
        hRgn = ::CreateRoundRectRgn(0, 0, cx + 1, cy + 1, nCorner, nCorner);
        // MDI children, dialogs and sheets round only their top corners.
        if (hRgn != NULL && (bDialog || pFrame->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)))) {
            HRGN hBottom = ::CreateRectRgn(0, nCorner, cx, cy);
            if (hBottom != NULL) {
                ::CombineRgn(hRgn, hRgn, hBottom, RGN_OR);
                ::DeleteObject(hBottom);
            }
        }
    }
    if (hRgn == NULL) return FALSE;
    // The window owns the region once it is set.
    if (::SetWindowRgn(hWnd, hRgn, TRUE) == 0) {
        ::DeleteObject(hRgn);
        return FALSE;
    }
    return TRUE;
}

void CQelPVisualManager2007::OnActivateApp(CWnd* pFrame, BOOL bActive) {
    HWND hWnd = pFrame != NULL ? pFrame->GetSafeHwnd() : NULL;
    if (hWnd == NULL || IsCompositionDrawn()) return;
    m_mapNcActiveState.SetAt((UINT)(UINT_PTR)hWnd, ::IsWindowEnabled(hWnd) ? bActive : FALSE);
    pFrame->SendMessage(WM_NCPAINT);
}

BOOL CQelPVisualManager2007::OnNcActivate(CWnd* pFrame, BOOL bActive) {
    HWND hWnd = pFrame != NULL ? pFrame->GetSafeHwnd() : NULL;
    if (hWnd == NULL || IsCompositionDrawn()) return FALSE;
    BOOL bState = bActive;
    if (!::IsWindowEnabled(hWnd))
        bState = FALSE;
    else if (pFrame->m_nFlags & WF_STAYACTIVE)
        bState = TRUE;
    m_mapNcActiveState.SetAt((UINT)(UINT_PTR)hWnd, bState);
    pFrame->SendMessage(WM_NCPAINT);
    return TRUE;
}

CSize CQelPVisualManager2007::GetNcButtonSize(BOOL bSmall) {
    return g_QelGlobalUtils.ScaleSizeByDPI(m_SysBtnSize[bSmall ? SysButtonsSmall : SysButtonsNormal]);
}

// The caption's title and document colours (the Windows caption colours
// where the style sets none).
COLORREF CQelPVisualManager2007::GetDialogTextColor(BOOL bActive, BOOL bTitle) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::GetDialogTextColor(bActive, bTitle);
    const COLORREF clr = bTitle ? (bActive ? m_clrAppCaptionActiveTitleText : m_clrAppCaptionInactiveTitleText)
                                : (bActive ? m_clrAppCaptionActiveText : m_clrAppCaptionInactiveText);
    if (clr == QelNoColor || clr == QelStyleColorUnset)
        return bActive ? g_QelGlobalData.clrCaptionText : g_QelGlobalData.clrInactiveCaptionText;
    return clr;
}

// ---------------------------------------------------------------------------
// Non-client painting

CRect CQelPVisualManager2007::DrawNcFrameCaption(CDC* pDC, CWnd* pFrame, const CRect& rectFrame,
                                                 const CSize& sizeBorder, DWORD dwStyle, DWORD dwExStyle, BOOL bActive,
                                                 const CObList& lstCaptionButtons) {
    const BOOL bToolWindow = (dwExStyle & WS_EX_TOOLWINDOW) != 0;
    CRect rectCaption(rectFrame.left, rectFrame.top, rectFrame.right,
                      rectFrame.top + sizeBorder.cy + ::GetSystemMetrics(bToolWindow ? SM_CYSMCAPTION : SM_CYCAPTION));
    if (dwStyle & WS_MINIMIZE) rectCaption.bottom = rectFrame.bottom - 1;
    if (dwStyle & WS_MAXIMIZE) rectCaption.InflateRect(sizeBorder.cx, 0);

    BOOL bDestroyIcon = FALSE;
    HICON hIcon = g_QelGlobalUtils.GetWndIcon(pFrame, &bDestroyIcon);
    CString strText;
    pFrame->GetWindowText(strText);
    CString strTitle = strText, strDocument;
    BOOL bPrefix = FALSE;
    CFrameWnd* pFrameWnd = DYNAMIC_DOWNCAST(CFrameWnd, pFrame);
    if (pFrameWnd != NULL && (dwStyle & FWS_ADDTOTITLE)) {
        bPrefix = (dwStyle & FWS_PREFIXTITLE) != 0;
        SplitFrameCaption2007(strText, pFrameWnd->GetTitle(), bPrefix, strTitle, strDocument);
    }

    m_pNcPaintWnd = pFrame;
    OnDrawNcCaption(pDC, rectCaption, dwStyle, dwExStyle, strTitle, strDocument, hIcon, bPrefix, bActive,
                    m_bNcTextCenter, lstCaptionButtons);
    m_pNcPaintWnd = NULL;
    if (bDestroyIcon && hIcon != NULL) ::DestroyIcon(hIcon);
    return rectCaption;
}

BOOL CQelPVisualManager2007::OnNcPaint(CWnd* pFrame, const CObList& lstCaptionButtons, CRect rectRedraw) {
    if (!IsBitmapLookActive()) return CQelPVisualManager2003::OnNcPaint(pFrame, lstCaptionButtons, rectRedraw);
    HWND hWnd = pFrame != NULL ? pFrame->GetSafeHwnd() : NULL;
    // The desktop's composition draws the frame itself.
    if (hWnd == NULL || IsCompositionDrawn()) return FALSE;

    CQelPRibbonBar* pRibbonBar = GetFrameRibbonBar(pFrame);
    const BOOL bRibbonCaption = pRibbonBar != NULL && pRibbonBar->GetSafeHwnd() != NULL &&
                                pRibbonBar->IsWindowVisible() && pRibbonBar->IsReplaceFrameCaption();

    HDC hdcWindow = ::GetWindowDC(hWnd);
    if (hdcWindow == NULL) return CQelPVisualManager2003::OnNcPaint(pFrame, lstCaptionButtons, rectRedraw);
    CDC dc;
    dc.Attach(hdcWindow);
    if (!rectRedraw.IsRectEmpty()) {
        CRgn rgnRedraw;
        if (rgnRedraw.CreateRectRgnIndirect(rectRedraw)) dc.SelectClipRgn(&rgnRedraw);
    }

    CRect rectWindow;
    ::GetWindowRect(hWnd, &rectWindow);
    CRect rectClient;
    ::GetClientRect(hWnd, &rectClient);
    ::MapWindowPoints(hWnd, NULL, (LPPOINT)&rectClient, 2);
    rectClient.OffsetRect(-rectWindow.TopLeft());
    const CRect rectFrame(0, 0, rectWindow.Width(), rectWindow.Height());
    dc.ExcludeClipRect(rectClient);

    const BOOL bActive = GetNcActiveState(pFrame);
    const UINT nImage = bActive ? 0 : 1;
    const DWORD dwStyle = (DWORD)::GetWindowLong(hWnd, GWL_STYLE);
    const DWORD dwExStyle = (DWORD)::GetWindowLong(hWnd, GWL_EXSTYLE);
    const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    const BOOL bDialog = IsDialogFrame2007(pFrame);
    const BOOL bMDIChild = pFrame->IsKindOf(RUNTIME_CLASS(CMDIChildWnd));
    const CSize sizeBorder = g_QelGlobalUtils.GetWindowBorders(pFrame);

    // The caption: behind a ribbon bar that replaces it, the caption band
    // over the border and the ribbon's caption height (the ribbon draws the
    // rest); a maximized frame then paints nothing more.
    if (bRibbonCaption) {
        if (!bMaximized) {
            const CRect rectBand(rectFrame.left, rectFrame.top, rectFrame.right,
                                 rectFrame.top + sizeBorder.cy + pRibbonBar->GetCaptionHeight());
            if (GetStyleType() > 19) {
                m_ctrlMainBorderCaption.Draw(&dc, rectBand, nImage);
            } else {
                FillCaptionGradient(&dc, rectBand, m_ctrlMainBorderCaption, bActive);
                m_ctrlMainBorderCaption.DrawFrame(&dc, rectBand, nImage);
            }
            dc.ExcludeClipRect(rectBand);
            DrawNcBorder(&dc, pFrame, rectFrame, nImage, bDialog, bMDIChild);
            if (!bDialog) DrawNcStatusBarStrip(&dc, pFrame, rectWindow, rectFrame, sizeBorder, nImage);
        }
        dc.SelectClipRgn(NULL);
        dc.Detach();
        ::ReleaseDC(hWnd, hdcWindow);
        return TRUE;
    }

    const CRect rectCaption =
        DrawNcFrameCaption(&dc, pFrame, rectFrame, sizeBorder, dwStyle, dwExStyle, bActive, lstCaptionButtons);

    if (!bMaximized) {
        dc.ExcludeClipRect(rectCaption);
        DrawNcBorder(&dc, pFrame, rectFrame, nImage, bDialog, bMDIChild);
        if (!bDialog) DrawNcStatusBarStrip(&dc, pFrame, rectWindow, rectFrame, sizeBorder, nImage);
    }

    dc.SelectClipRgn(NULL);
    dc.Detach();
    ::ReleaseDC(hWnd, hdcWindow);
    return TRUE;
}

void CQelPVisualManager2007::DrawNcBorder(CDC* pDC, CWnd* pFrame, const CRect& rectFrame, UINT nImage, BOOL bDialog,
                                          BOOL bMDIChild) {
    if (!bDialog && !bMDIChild) {
        m_ctrlMainBorder.DrawFrame(pDC, rectFrame, nImage);
        return;
    }
    if (bDialog && m_ctrlDialogBorder.IsValid()) {
        m_ctrlDialogBorder.DrawFrame(pDC, rectFrame, nImage);
        return;
    }
    if (bDialog) {
        CRect rectInside = rectFrame;
        rectInside.DeflateRect(1, 0, 1, 1);
        CBrush* pBrush = GetDlgBackBrush(pFrame);
        if (pBrush != NULL) pDC->FillRect(rectInside, pBrush);
        pDC->ExcludeClipRect(rectInside);
    }
    m_ctrlMDIChildBorder.DrawFrame(pDC, rectFrame, nImage);
}

void CQelPVisualManager2007::DrawNcStatusBarStrip(CDC* pDC, CWnd* pFrame, const CRect& rectWindow,
                                                  const CRect& rectFrame, const CSize& sizeBorder, UINT nImage) {
    CWnd* pStatusBar = pFrame->GetDlgItem(kFrameStatusBarId2007);
    if (pStatusBar == NULL || !pStatusBar->IsWindowVisible()) return;
    if (!pStatusBar->IsKindOf(RUNTIME_CLASS(CQelPStatusBar)) &&
        !pStatusBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonStatusBar)))
        return;
    CRect rectStatus;
    pStatusBar->GetWindowRect(&rectStatus);
    rectStatus.OffsetRect(-rectWindow.TopLeft());
    // The bottom border over the status bar's height, both sides included;
    // a ribbon status bar standing in the bottom border reaches it itself.
    const CQelPRibbonStatusBar* pRibbonStatus = DYNAMIC_DOWNCAST(CQelPRibbonStatusBar, pStatusBar);
    const int cyBorder = (pRibbonStatus != NULL && pRibbonStatus->IsBottomFrame()) ? 0 : sizeBorder.cy;
    const CRect rectStrip(rectFrame.left, rectFrame.bottom - cyBorder - rectStatus.Height(), rectFrame.right,
                          rectFrame.bottom);
    m_ctrlStatusBarBack.Draw(pDC, rectStrip, nImage);

    CRect rectExt;
    if (!GetStatusBarExtendedArea(pStatusBar, rectExt)) return;
    CPoint ptClient(0, 0);
    pStatusBar->ClientToScreen(&ptClient);
    rectExt.OffsetRect(ptClient - rectWindow.TopLeft());
    rectExt.left -= m_ctrlStatusBarBack_Ext.GetParams().m_rectCorners.left;
    m_ctrlStatusBarBack_Ext.Draw(pDC, rectExt, nImage);
}

// ---------------------------------------------------------------------------
// The caption and its parts

void CQelPVisualManager2007::OnDrawNcCaption(CDC* pDC, CRect rectCaption, DWORD dwStyle, DWORD dwStyleEx,
                                             const CString& strTitle, const CString& strDocument, HICON hIcon,
                                             BOOL bPrefix, BOOL bActive, BOOL bTextCenter,
                                             const CObList& lstSysButtons) {
    if (pDC == NULL || rectCaption.IsRectEmpty()) return;
    const BOOL bToolWindow = (dwStyleEx & WS_EX_TOOLWINDOW) != 0;
    const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    const int nSysCaption = ::GetSystemMetrics(bToolWindow ? SM_CYSMCAPTION : SM_CYCAPTION);
    const CSize sizeBorder = BorderOfStyle2007(dwStyle);

    CDC dcMem;
    CBitmap bmpMem;
    if (!dcMem.CreateCompatibleDC(pDC) ||
        !bmpMem.CreateCompatibleBitmap(pDC, rectCaption.Width(), rectCaption.Height()))
        return;
    CBitmap* pOldBitmap = dcMem.SelectObject(&bmpMem);
    const CSize sizeShift(-rectCaption.left, -rectCaption.top);
    const CRect rect(0, 0, rectCaption.Width(), rectCaption.Height());

    const BOOL bLow = rect.Height() - sizeBorder.cy < nSysCaption;
    const BOOL bDialogCaption = DrawNcCaptionBack(&dcMem, rect, dwStyle, sizeBorder, bLow, bActive);

    if (!bLow) {
        int xText = rect.left + sizeBorder.cx + (bMaximized ? sizeBorder.cx + 2 : 2);
        if (hIcon != NULL && !bToolWindow) {
            const CSize sizeIcon(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
            const int x = rect.left + sizeBorder.cx + 2 + (bMaximized ? sizeBorder.cx : 0);
            const int y = rect.bottom - nSysCaption + (nSysCaption - sizeIcon.cy) / 2;
            ::DrawIconEx(dcMem.GetSafeHdc(), x, y, hIcon, sizeIcon.cx, sizeIcon.cy, 0, NULL, DI_NORMAL);
            xText = x + sizeIcon.cx + (bMaximized ? sizeBorder.cx : 4);
        }

        int xButtons = rect.right;
        for (POSITION pos = lstSysButtons.GetHeadPosition(); pos != NULL;) {
            CQelPFrameCaptionButton* pButton = DYNAMIC_DOWNCAST(CQelPFrameCaptionButton, lstSysButtons.GetNext(pos));
            if (pButton == NULL) continue;
            CRect rectButton = pButton->GetRect();
            rectButton.OffsetRect(sizeShift);
            const int nState = (pButton->m_bPressed && pButton->m_bHighlighted) ? 1 : pButton->m_bHighlighted ? 2 : 0;
            DrawCaptionSystemButton(&dcMem, rectButton, CaptionCommandOfButton2007(pButton, dwStyle), nState, FALSE,
                                    bActive, FALSE, pButton->m_bEnabled);
            xButtons = std::min(xButtons, (int)rectButton.left);
        }

        CRect rectText(xText, rect.bottom - nSysCaption, xButtons - 1, rect.bottom);
        if ((!strTitle.IsEmpty() || !strDocument.IsEmpty()) && !rectText.IsRectEmpty()) {
            CFont* pFont = GetRibbonCaptionFont();
            CFont* pOldFont = pFont != NULL ? dcMem.SelectObject(pFont) : NULL;
            DrawCaptionTitleText(&dcMem, rectText, strTitle, strDocument, bPrefix, bActive,
                                 (dwStyleEx & WS_EX_LAYOUTRTL) != 0, bTextCenter, FALSE, 0, QelNoColor);
            if (pOldFont != NULL) dcMem.SelectObject(pOldFont);
        }
    } else if (bDialogCaption && m_pNcPaintWnd != NULL) {
        CBrush* pBrush = GetDlgBackBrush(m_pNcPaintWnd);
        CRect rectInside = rect;
        rectInside.DeflateRect(1, 1, 1, 0);
        if (pBrush != NULL && !rectInside.IsRectEmpty()) dcMem.FillRect(rectInside, pBrush);
    }

    pDC->BitBlt(rectCaption.left, rectCaption.top, rectCaption.Width(), rectCaption.Height(), &dcMem, 0, 0, SRCCOPY);
    dcMem.SelectObject(pOldBitmap);
}

BOOL CQelPVisualManager2007::DrawNcCaptionBack(CDC* pDC, const CRect& rect, DWORD dwStyle, const CSize& /*sizeBorder*/,
                                               BOOL bLow, BOOL bActive) {
    const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    // The image: 0 active, 2 for a low caption when the style has such
    // images, 4 for the low caption of a dialog; inactive one more.
    const int nImages = m_ctrlMainBorderCaptionApp.GetFrameCount();
    UINT nImage = 0;
    if (nImages >= 3 && bLow) nImage = 2;
    const BOOL bDialogCaption = nImages > 4 && bLow && IsDialogFrame2007(m_pNcPaintWnd);
    if (bDialogCaption) nImage = 4;
    if (!bActive) nImage++;

    if (GetStyleType() > 19 || bDialogCaption) {
        // A maximized window's caption shows no bottom border: the image
        // reaches that far below the caption, which cuts it off.
        CRect rectBack = rect;
        const int nSaved = pDC->SaveDC();
        if (bMaximized) {
            pDC->IntersectClipRect(rect);
            rectBack.bottom += m_ctrlMainBorderCaptionApp.GetParams().m_rectSides.bottom;
        }
        if (bDialogCaption) {
            RendererMarginsScope2007 margins(m_ctrlMainBorderCaptionApp, CRect(1, 1, 1, 0));
            m_ctrlMainBorderCaptionApp.DrawFrame(pDC, rectBack, nImage);
        } else
            m_ctrlMainBorderCaptionApp.Draw(pDC, rectBack, nImage);
        pDC->RestoreDC(nSaved);
    } else {
        FillCaptionGradient(pDC, rect, m_ctrlMainBorderCaptionApp, bActive);
        m_ctrlMainBorderCaptionApp.DrawFrame(pDC, rect, nImage);
    }
    return bDialogCaption;
}

void CQelPVisualManager2007::FillCaptionGradient(CDC* pDC, const CRect& rect, CQelPControlRenderer& renderer,
                                                 BOOL bActive) {
    const COLORREF clrStart = bActive ? m_clrAppCaptionActiveStart : m_clrAppCaptionInactiveStart;
    const COLORREF clrFinish = bActive ? m_clrAppCaptionActiveFinish : m_clrAppCaptionInactiveFinish;
    if (clrStart == QelNoColor || clrFinish == QelNoColor) return;
    CRect rectFill = rect;
    const CRect& rectSides = renderer.GetParams().m_rectSides;
    rectFill.DeflateRect(rectSides.left, rectSides.top, rectSides.right, rectSides.bottom);
    if (rectFill.IsRectEmpty()) return;
    CQelPDrawManager dm(*pDC);
    dm.FillSplitGradient(rectFill, clrStart, clrFinish, clrFinish, clrStart, FALSE, 50);
}

BOOL CQelPVisualManager2007::DrawCaptionSystemButton(CDC* pDC, CRect rect, UINT nSysCommand, int nState, BOOL bSmall,
                                                     BOOL bActive, BOOL bMDI, BOOL bEnabled) {
    if (pDC == NULL || rect.IsRectEmpty()) return FALSE;

    // A button too small for the normal glyph takes the small set.
    int nSet = bSmall ? SysButtonsSmall : SysButtonsNormal;
    if (!bSmall) {
        const CRect& rectCorners = m_SysBtnBack[SysButtonsNormal].GetParams().m_rectCorners;
        const CSize sizeRestore = g_QelGlobalUtils.ScaleSizeByDPI(m_SysBtnRestore[SysButtonsNormal].GetImageSize());
        if (rect.Width() - rectCorners.left - rectCorners.right < sizeRestore.cx ||
            rect.Height() - rectCorners.top - rectCorners.bottom < sizeRestore.cy)
            nSet = SysButtonsSmall;
    }

    CQelPToolBarImages* pGlyphs = NULL;
    switch (nSysCommand) {
    case SC_CLOSE: pGlyphs = &m_SysBtnClose[nSet]; break;
    case SC_MINIMIZE: pGlyphs = &m_SysBtnMinimize[nSet]; break;
    case SC_MAXIMIZE: pGlyphs = &m_SysBtnMaximize[nSet]; break;
    case SC_RESTORE: pGlyphs = &m_SysBtnRestore[nSet]; break;
    case SC_CONTEXTHELP: pGlyphs = &m_SysBtnHelp[nSet]; break;
    default: break;
    }

    if (nState == 1 || nState == 2) {
        CQelPControlRenderer* pBack = &m_SysBtnBack[nSet];
        if (GetStyleType() > 19 && bMDI)
            pBack = &m_ctrlRibbonBtnNormal[0];
        else if (nSysCommand == SC_CLOSE && m_SysBtnBackClose[nSet].IsValid())
            pBack = &m_SysBtnBackClose[nSet];
        pBack->Draw(pDC, rect, nState == 2 ? 0 : 1);
    }

    if (pGlyphs == NULL || !pGlyphs->IsValid()) return FALSE;
    int nRow = 0;
    if (nState == 2)
        nRow = 1;
    else if (nState == 1)
        nRow = 2;
    else if (!bActive || !bEnabled)
        nRow = 3;

    // The strip's rows stand one below the other in its first image.
    const CSize sizeImage = pGlyphs->GetImageSize();
    const CRect rectRow(0, nRow * sizeImage.cy, sizeImage.cx, (nRow + 1) * sizeImage.cy);
    const double dblScale = g_QelGlobalData.GetRibbonImageScale();
    if (dblScale == 1.0) return pGlyphs->DrawEx(pDC, rect, 0, 1, 1, rectRow);

    // Scaled: the glyph's scaled size, shrunk to fit, centred and stretched.
    double cx = sizeImage.cx * dblScale, cy = sizeImage.cy * dblScale;
    if (cx <= 0 || cy <= 0) return FALSE;
    const double dblFit = std::min({1.0, rect.Width() / cx, rect.Height() / cy});
    cx *= dblFit;
    cy *= dblFit;
    const int x = rect.left + (rect.Width() - (int)cx) / 2;
    const int y = rect.top + (rect.Height() - (int)cy) / 2;
    return pGlyphs->DrawEx(pDC, CRect(x, y, x + (int)cx, y + (int)cy), 0, 3, 3, rectRow);
}

void CQelPVisualManager2007::DrawCaptionTitleText(CDC* pDC, CRect& rectText, const CString& strTitle,
                                                  const CString& strDocument, BOOL bPrefix, BOOL bActive, BOOL bIsRTL,
                                                  BOOL bCentered, BOOL bGlass, int nGlowSize, COLORREF clrText) {
    if (pDC == NULL || (strTitle.IsEmpty() && strDocument.IsEmpty()) || rectText.IsRectEmpty()) return;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOldText = pDC->GetTextColor();

    UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    if (bIsRTL) nFormat |= DT_RTLREADING;
    const COLORREF clrTitle = clrText != QelNoColor ? clrText : GetDialogTextColor(bActive, TRUE);
    const COLORREF clrDocument = clrText != QelNoColor ? clrText : GetDialogTextColor(bActive, FALSE);

    // One part of the text in its colour, on glass through the glass drawing.
    auto drawPart = [&](const CString& str, CRect rect, COLORREF clr, UINT nPartFormat) {
        if (str.IsEmpty() || rect.IsRectEmpty()) return;
        if (bGlass) {
            DrawTextOnGlass(pDC, str, rect, nPartFormat, nGlowSize, clr);
            return;
        }
        pDC->SetTextColor(clr);
        pDC->DrawText(str, rect, nPartFormat);
    };

    if (!strDocument.IsEmpty()) {
        const CString& strFirst = bPrefix ? strDocument : strTitle;
        const CString& strSecond = bPrefix ? strTitle : strDocument;
        const COLORREF clrFirst = bPrefix ? clrDocument : clrTitle;
        const COLORREF clrSecond = bPrefix ? clrTitle : clrDocument;
        const int cxFirst = strFirst.IsEmpty() ? 0 : (int)pDC->GetTextExtent(strFirst).cx;
        const int cxSecond = strSecond.IsEmpty() ? 0 : (int)pDC->GetTextExtent(strSecond).cx;
        const int cxTotal = cxFirst + cxSecond;
        if (bCentered && cxTotal < rectText.Width()) rectText.left += (rectText.Width() - cxTotal) / 2;
        rectText.right = std::min((int)rectText.right, (int)rectText.left + cxTotal);

        if (bIsRTL) {
            // The first part keeps the right end; the second goes left of it.
            CRect rectFirst(std::max((int)rectText.left, (int)rectText.right - cxFirst), rectText.top, rectText.right,
                            rectText.bottom);
            drawPart(strFirst, rectFirst, clrFirst, nFormat);
            const CRect rectSecond(rectText.left, rectText.top, rectFirst.left, rectText.bottom);
            drawPart(strSecond, rectSecond, clrSecond, nFormat);
        } else {
            const CRect rectFirst(rectText.left, rectText.top,
                                  std::min((int)rectText.right, (int)rectText.left + cxFirst), rectText.bottom);
            drawPart(strFirst, rectFirst, clrFirst, nFormat);
            const CRect rectSecond(rectFirst.right, rectText.top, rectText.right, rectText.bottom);
            drawPart(strSecond, rectSecond, clrSecond, nFormat);
        }
    } else {
        drawPart(strTitle, rectText, clrTitle, nFormat | (bCentered ? DT_CENTER : 0));
    }

    pDC->SetTextColor(clrOldText);
    pDC->SetBkMode(nOldMode);
}
