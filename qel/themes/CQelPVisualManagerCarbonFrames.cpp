// CQelPVisualManagerCarbon: frames, captions and caption buttons. The skin
// keeps the 2007 look's non-client painting (the per-window active state,
// the title split, the caption composed off-screen) and replaces its pieces:
// a caption band, left, right and top/bottom border strips (the top pieces
// in the first half of the top/bottom strip, the bottom pieces in the
// second), caption-button backgrounds with a hot layer above them, and the
// mini frames' caption, borders and buttons. The border strips take their
// first image whether the window is active or not.
#include <algorithm>

#include "CQelPCaptionButton.h"
#include "CQelPDialog.h"
#include "CQelPFrameCaptionButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPropertySheet.h"
#include "CQelPRibbonBar.h"
#include "CQelPStatusBar.h"
#include "CQelPVisualManagerCarbon.h"
#include "QelFrameCaption2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// The control id of a frame's status bar.
const UINT kFrameStatusBarIdCarbon = 0xE801;
// The corner of a frame's round region.
const int kFrameCornerCarbon = 9;
// The glyph alpha of a caption button at rest in an inactive window or
// disabled.
const BYTE kCarbonDimGlyphAlpha = 189;
// The mini-frame glyph of the close button.
const int kCarbonCloseGlyph = 5;
// Images of the mini-frame system buttons: normal, hot, pressed; the close
// button's three follow.
const int kMiniSysBtnCloseOffset = 3;

BOOL IsDialogFrameCarbon(const CWnd* pWnd) {
    return pWnd != NULL &&
           (pWnd->IsKindOf(RUNTIME_CLASS(CQelPDialog)) || pWnd->IsKindOf(RUNTIME_CLASS(CQelPPropertySheet)));
}

BOOL DialogHadCaptionCarbon(CWnd* pWnd) {
    if (CQelPDialog* pDlg = DYNAMIC_DOWNCAST(CQelPDialog, pWnd)) return pDlg->Impl.HadCaption;
    if (CQelPPropertySheet* pSheet = DYNAMIC_DOWNCAST(CQelPPropertySheet, pWnd)) return pSheet->Impl.HadCaption;
    return TRUE;
}

// The height of one image of a renderer.
int ImageHeightOfCarbon(CQelPControlRenderer& renderer) {
    const int cy = renderer.GetParams().m_rectImage.Height();
    return cy > 0 ? cy : renderer.GetImages().GetImageSize().cy;
}

// The images of a renderer: its frame count, or the rows of its bitmap
// when it counts one.
int ImageCountOfCarbon(CQelPControlRenderer& renderer) {
    int n = renderer.GetFrameCount();
    if (n == 1) {
        BITMAP bm = {};
        HBITMAP hbm = renderer.GetImages().GetImageWell();
        const int cy = renderer.GetParams().m_rectImage.Height();
        if (hbm != NULL && cy > 0 && ::GetObject(hbm, sizeof(bm), &bm) != 0) n = std::abs(bm.bmHeight) / cy;
    }
    return n;
}

// Puts a renderer's margins back when the scope ends.
class MarginsScopeCarbon {
public:
    MarginsScopeCarbon(CQelPControlRenderer& renderer, const CRect& rectMargins)
        : m_renderer(renderer),
          m_rectCorners(renderer.GetParams().m_rectCorners),
          m_rectSides(renderer.GetParams().m_rectSides) {
        renderer.SetMargins(rectMargins, rectMargins);
    }
    ~MarginsScopeCarbon() { m_renderer.SetMargins(m_rectCorners, m_rectSides); }

private:
    CQelPControlRenderer& m_renderer;
    const CRect m_rectCorners;
    const CRect m_rectSides;
};

}  // namespace

// ---------------------------------------------------------------------------
// Docking and mini-frame captions

void CQelPVisualManagerCarbon::OnDrawCaptionButton(CDC* pDC, CQelPCaptionButton* pButton, BOOL bActive,
                                                   BOOL bHorizontal, BOOL bMaximized, BOOL bDisabled, int nImageId) {
    if (!IsBitmapLookActive() || bDisabled || pDC == NULL || pButton == NULL) {
        CQelPVisualManagerXP::OnDrawCaptionButton(pDC, pButton, bActive, bHorizontal, bMaximized, bDisabled, nImageId);
        return;
    }
    const int nGlyph = nImageId == -1 ? pButton->GetIconID(bHorizontal, bMaximized) : nImageId;
    CRect rect = pButton->GetRect();
    rect.DeflateRect(0, 1);
    const BOOL bPushed = pButton->m_bPushed;
    const BOOL bHot = pButton->m_bFocused;
    int nIndex = (bPushed && bHot) ? 2 : bHot ? 1 : 0;
    if (nGlyph == kCarbonCloseGlyph) nIndex += kMiniSysBtnCloseOffset;
    m_ctrlMiniSysBtn.Draw(pDC, rect, nIndex);
    if (nGlyph >= 0) {
        const int nVariant = (!bActive && !bPushed && !bHot) ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageWhite;
        CQelPMenuImages::DrawCentered(pDC, nGlyph, rect, nVariant);
    }
}

CRect CQelPVisualManagerCarbon::GetMiniFrameBorderSize(CQelPMiniFrameWnd* pFrameWnd) {
    CRect rectSize;
    if (pFrameWnd != NULL) {
        pFrameWnd->CalcBorderSize(rectSize);
        return rectSize;
    }
    const int cx = ::GetSystemMetrics(SM_CYFRAME), cy = ::GetSystemMetrics(SM_CXFRAME);
    return CRect(cx, cy, cx, cy);
}

COLORREF CQelPVisualManagerCarbon::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd,
                                                          BOOL bActive) {
    if (!IsBitmapLookActive() || pDC == NULL)
        return CQelPVisualManagerXP::OnFillMiniFrameCaption(pDC, rect, pFrameWnd, bActive);
    const CRect rectSize = GetMiniFrameBorderSize(pFrameWnd);
    CRect rectBand = rect;
    rectBand.InflateRect(rectSize.left, rectSize.top, rectSize.right, 0);
    m_ctrlMiniBorderCaption.Draw(pDC, rectBand, 0);

    CRect rectLine = rect;
    rectLine.InflateRect(2, 0);
    rectLine.top = rectLine.bottom - ImageHeightOfCarbon(m_ctrlMiniBorderTB);
    m_ctrlMiniBorderTB.Draw(pDC, rectLine, 0);
    return bActive ? m_clrAppCaptionActiveTitleText : m_clrAppCaptionInactiveTitleText;
}

void CQelPVisualManagerCarbon::OnDrawMiniFrameBorder(CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                                     CRect rectBorderSize) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManagerXP::OnDrawMiniFrameBorder(pDC, pFrameWnd, rectBorder, rectBorderSize);
        return;
    }
    const CRect& r = rectBorder;
    const CRect& s = rectBorderSize;
    const int y0 = r.top + s.top + ::GetSystemMetrics(SM_CYSMCAPTION);
    m_ctrlMainBorderL.Draw(pDC, CRect(r.left, y0, r.left + s.left, r.bottom - s.bottom), 0);
    m_ctrlMainBorderR.Draw(pDC, CRect(r.right - s.right, y0, r.right, r.bottom - s.bottom), 0);
    m_ctrlMiniBorder.Draw(pDC, CRect(r.left, r.bottom - s.bottom, r.right, r.bottom), 0);
    m_ctrlMiniBorderTB.Draw(pDC,
                            CRect(r.left + s.left - 2, r.bottom - s.bottom, r.right - s.right + 2,
                                  r.bottom - s.bottom + ImageHeightOfCarbon(m_ctrlMiniBorderTB)),
                            1);
}

void CQelPVisualManagerCarbon::OnDrawFloatingToolbarBorder(CDC* pDC, CQelPBaseToolBar* pToolBar, CRect rectBorder,
                                                           CRect rectBorderSize) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManagerXP::OnDrawFloatingToolbarBorder(pDC, pToolBar, rectBorder, rectBorderSize);
        return;
    }
    OnDrawMiniFrameBorder(pDC, NULL, rectBorder, rectBorderSize);
}

// ---------------------------------------------------------------------------
// Window region and caption buttons

BOOL CQelPVisualManagerCarbon::OnSetWindowRegion(CWnd* pFrame, int cx, int cy) {
    if (!CQelPVisualManagerXP::IsFlatColorDisplay()) return CQelPVisualManager2007::OnSetWindowRegion(pFrame, cx, cy);
    HWND hWnd = pFrame != NULL ? pFrame->GetSafeHwnd() : NULL;
    if (hWnd == NULL || !IsBitmapLookActive() || IsCompositionDrawn()) return FALSE;
    if (pFrame->IsKindOf(RUNTIME_CLASS(CQelPRibbonBar))) return FALSE;
    if (::IsZoomed(hWnd)) {
        ::SetWindowRgn(hWnd, NULL, TRUE);
        return TRUE;
    }
    const BOOL bDialog = IsDialogFrameCarbon(pFrame);
    HRGN hRgn = NULL;
    if (bDialog && !DialogHadCaptionCarbon(pFrame)) {
        hRgn = ::CreateRectRgn(0, 0, cx + 1, cy + 1);
    } else {
        hRgn = ::CreateRoundRectRgn(0, 0, cx + 1, cy + 1, kFrameCornerCarbon, kFrameCornerCarbon);
        if (hRgn != NULL && (bDialog || pFrame->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)))) {
            HRGN hBottom = ::CreateRectRgn(0, kFrameCornerCarbon, cx, cy);
            if (hBottom != NULL) {
                ::CombineRgn(hRgn, hRgn, hBottom, RGN_OR);
                ::DeleteObject(hBottom);
            }
        }
    }
    if (hRgn == NULL) return FALSE;
    if (::SetWindowRgn(hWnd, hRgn, TRUE) == 0) {
        ::DeleteObject(hRgn);
        return FALSE;
    }
    return TRUE;
}

BOOL CQelPVisualManagerCarbon::OnUpdateNcButtons(CWnd* pFrame, CObList& lstCaptionButtons, CRect rectCaption) {
    // Outside the bitmap look the skin's backgrounds give no button sizes:
    // the frame places its buttons itself.
    if (!IsBitmapLookActive()) return CQelPVisualManager::OnUpdateNcButtons(pFrame, lstCaptionButtons, rectCaption);
    HWND hWnd = pFrame != NULL ? pFrame->GetSafeHwnd() : NULL;
    if (pFrame == NULL) return FALSE;
    const CSize sizeBorder = g_QelGlobalUtils.GetWindowBorders(pFrame);
    int x = rectCaption.right + 2;
    int y = rectCaption.top - sizeBorder.cy;
    if (hWnd != NULL && ::IsZoomed(hWnd))
        y = rectCaption.top - 2;
    else if (hWnd != NULL && ::IsIconic(hWnd))
        y = 0;
    for (POSITION pos = lstCaptionButtons.GetHeadPosition(); pos != NULL;) {
        CQelPFrameCaptionButton* pButton = DYNAMIC_DOWNCAST(CQelPFrameCaptionButton, lstCaptionButtons.GetNext(pos));
        if (pButton == NULL) continue;
        CQelPControlRenderer& back =
            pButton->GetHit() == QelCaptionHitClose ? m_SysBtnBackC[SysButtonsNormal] : m_SysBtnBack[SysButtonsNormal];
        const CSize size = back.GetParams().m_rectImage.Size();
        pButton->SetRect(CRect(x - size.cx, y, x, y + size.cy));
        x -= size.cx;
    }
    return TRUE;
}

BOOL CQelPVisualManagerCarbon::DrawCaptionSystemButton(CDC* pDC, CRect rect, UINT nSysCommand, int nState,
                                                       BOOL /*bSmall*/, BOOL bActive, BOOL /*bMDI*/, BOOL bEnabled) {
    if (pDC == NULL) return FALSE;
    const double d = g_QelGlobalData.bDpiScaling ? g_QelGlobalData.dblDpiScale : 1.0;

    CQelPControlRenderer* pBack = &m_SysBtnBack[SysButtonsNormal];
    CQelPControlRenderer* pHot = &m_SysBtnBackH[SysButtonsNormal];
    CQelPToolBarImages* pGlyphs = NULL;
    switch (nSysCommand) {
    case SC_CLOSE:
        pBack = &m_SysBtnBackC[SysButtonsNormal];
        pHot = &m_SysBtnBackCH[SysButtonsNormal];
        pGlyphs = &m_SysBtnClose[SysButtonsNormal];
        break;
    case SC_MINIMIZE: pGlyphs = &m_SysBtnMinimize[SysButtonsNormal]; break;
    case SC_MAXIMIZE: pGlyphs = &m_SysBtnMaximize[SysButtonsNormal]; break;
    case SC_RESTORE: pGlyphs = &m_SysBtnRestore[SysButtonsNormal]; break;
    case SC_CONTEXTHELP: pGlyphs = &m_SysBtnHelp[SysButtonsNormal]; break;
    default: break;
    }

    pBack->Draw(pDC, rect, 0);
    BYTE alpha = 255;
    if (nState == 1 || nState == 2)
        pHot->Draw(pDC, rect, nState == 1 ? 1 : 0);
    else if (!bActive || !bEnabled)
        alpha = kCarbonDimGlyphAlpha;

    if (pGlyphs == NULL || !pGlyphs->IsValid()) return FALSE;
    const CSize sizeImage = pGlyphs->GetImageSize();
    if (d == 1.0) return pGlyphs->DrawEx(pDC, rect, 0, 1, 1, CRect(0, 0, 0, 0), alpha);

    int w = (int)(sizeImage.cx * d), h = (int)(sizeImage.cy * d);
    if (w <= 0 || h <= 0) return FALSE;
    if (w > rect.Width() || h > rect.Height()) {
        const double dblFit = std::min((double)rect.Width() / w, (double)rect.Height() / h);
        w = (int)(w * dblFit);
        h = (int)(h * dblFit);
    }
    const int x = (rect.left + rect.right - w) / 2, y = (rect.top + rect.bottom - h) / 2;
    return pGlyphs->DrawEx(pDC, CRect(x, y, x + w, y + h), 0, 3, 3, CRect(0, 0, 0, 0), alpha);
}

// ---------------------------------------------------------------------------
// Non-client painting

BOOL CQelPVisualManagerCarbon::OnNcPaint(CWnd* pFrame, const CObList& lstCaptionButtons, CRect rectRedraw) {
    if (!IsBitmapLookActive()) return CQelPVisualManager::OnNcPaint(pFrame, lstCaptionButtons, rectRedraw);
    HWND hWnd = pFrame != NULL ? pFrame->GetSafeHwnd() : NULL;
    if (hWnd == NULL) return FALSE;

    CQelPRibbonBar* pRibbonBar = GetFrameRibbonBar(pFrame);
    const BOOL bRibbonCaption = pRibbonBar != NULL && pRibbonBar->GetSafeHwnd() != NULL &&
                                pRibbonBar->IsWindowVisible() && pRibbonBar->IsReplaceFrameCaption();

    HDC hdcWindow = ::GetWindowDC(hWnd);
    if (hdcWindow == NULL) return FALSE;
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
    const DWORD dwStyle = (DWORD)::GetWindowLong(hWnd, GWL_STYLE);
    const DWORD dwExStyle = (DWORD)::GetWindowLong(hWnd, GWL_EXSTYLE);
    const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    const BOOL bIconic = (dwStyle & WS_MINIMIZE) != 0;
    const BOOL bDialog = IsDialogFrameCarbon(pFrame);
    const BOOL bMDIChild = pFrame->IsKindOf(RUNTIME_CLASS(CMDIChildWnd));
    const CSize sizeBorder = g_QelGlobalUtils.GetWindowBorders(pFrame);

    int yBelowCaption = 0;
    if (bRibbonCaption) {
        if (!bMaximized) {
            const CRect rectBand(rectFrame.left, rectFrame.top, rectFrame.right,
                                 rectFrame.top + sizeBorder.cy + pRibbonBar->GetCaptionHeight());
            m_ctrlMainBorderCaption.Draw(&dc, rectBand, bActive ? 0 : 1);
            dc.ExcludeClipRect(rectBand);
            yBelowCaption = rectBand.bottom;
        }
    } else {
        const CRect rectCaption =
            DrawNcFrameCaption(&dc, pFrame, rectFrame, sizeBorder, dwStyle, dwExStyle, bActive, lstCaptionButtons);
        dc.ExcludeClipRect(rectCaption);
        yBelowCaption = rectCaption.bottom;
    }

    if (!bMaximized) DrawNcBelowCaption(&dc, pFrame, rectFrame, yBelowCaption, sizeBorder, bDialog, bMDIChild, bIconic);

    dc.SelectClipRgn(NULL);
    dc.Detach();
    ::ReleaseDC(hWnd, hdcWindow);
    return TRUE;
}

void CQelPVisualManagerCarbon::DrawNcBelowCaption(CDC* pDC, CWnd* pFrame, const CRect& rectFrame, int yTop,
                                                  const CSize& sizeBorder, BOOL bDialog, BOOL bMDIChild, BOOL bIconic) {
    const int cx = sizeBorder.cx, cy = sizeBorder.cy;
    const CRect r(rectFrame.left, yTop, rectFrame.right, rectFrame.bottom);

    // The status bar strip: only the library's plain status bar counts.
    CWnd* pStatusBar = pFrame->GetDlgItem(kFrameStatusBarIdCarbon);
    const BOOL bStatusBar =
        pStatusBar != NULL && pStatusBar->IsWindowVisible() && pStatusBar->IsKindOf(RUNTIME_CLASS(CQelPStatusBar));
    CRect rectStrip(r.left, r.bottom - cy, r.right, r.bottom);
    if (bStatusBar) {
        CRect rectStatusClient;
        pStatusBar->GetClientRect(&rectStatusClient);
        rectStrip.top = r.bottom - rectStatusClient.Height() - cy;
        m_ctrlStatusBarBack.Draw(pDC, rectStrip, 0);
        CRect rectExt;
        if (GetStatusBarExtendedArea(pStatusBar, rectExt)) {
            // The area keeps its width and ends at the inner edge of the right
            // border; the piece reaches over that border to the window's edge.
            CRect rectPlaced(rectExt.left + r.right - rectExt.right - cx, rectStrip.top, r.right, r.bottom);
            rectPlaced.left -= m_ctrlStatusBarBack_Ext.GetParams().m_rectCorners.left;
            m_ctrlStatusBarBack_Ext.Draw(pDC, rectPlaced, 0);
        }
    }

    m_ctrlMainBorderL.Draw(pDC, CRect(r.left, r.top, r.left + cx, rectStrip.top), 0);
    m_ctrlMainBorderR.Draw(pDC, CRect(r.right - cx, r.top, r.right, rectStrip.top), 0);

    BOOL bDialogFill = FALSE;
    if (!bStatusBar) {
        const CRect rectBand(r.left, r.bottom - cy, r.right, r.bottom);
        if (bMDIChild && !bDialog) {
            m_ctrlMDIChildBorder.Draw(pDC, rectBand, 0);
        } else if (bDialog && !bMDIChild && m_ctrlDialogBorder.IsValid()) {
            m_ctrlDialogBorder.Draw(pDC, rectBand, 0);
        } else if (bDialog || bMDIChild) {
            CRect rectInside = rectFrame;
            rectInside.DeflateRect(1, 0, 1, 1);
            CBrush* pBrush = GetDlgBackBrush(pFrame);
            if (pBrush != NULL) pDC->FillRect(rectInside, pBrush);
            pDC->ExcludeClipRect(rectInside);
            m_ctrlMDIChildBorder.Draw(pDC, rectBand, 0);
            bDialogFill = TRUE;
        } else {
            m_ctrlMainBorder.Draw(pDC, rectBand, 0);
        }
    }

    if (!bIconic && !bDialogFill) {
        const int nBottomImage = m_ctrlMainBorderTB.GetFrameCount() / 2;
        const CRect rectLine(r.left - 2 + cx, rectStrip.top, r.right + 2 - cx,
                             rectStrip.top + ImageHeightOfCarbon(m_ctrlMainBorderTB));
        m_ctrlMainBorderTB.Draw(pDC, rectLine, nBottomImage);
    }
}

// The skin's caption back: image 1 for a low caption when the caption
// border has it, 2 (framed, its bottom margin off) for the low caption of a
// dialog; no inactive image. A caption that is not low gets the top line
// of the top/bottom border over it.
BOOL CQelPVisualManagerCarbon::DrawNcCaptionBack(CDC* pDC, const CRect& rect, DWORD dwStyle, const CSize& sizeBorder,
                                                 BOOL bLow, BOOL /*bActive*/) {
    const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    const int nImages = ImageCountOfCarbon(m_ctrlMainBorderCaption);
    UINT nImage = (nImages > 1 && bLow) ? 1 : 0;
    const BOOL bDialogCaption =
        ImageCountOfCarbon(m_ctrlMainBorderCaptionApp) > 2 && bLow && IsDialogFrameCarbon(m_pNcPaintWnd);
    if (bDialogCaption) nImage = 2;

    // A maximized window's caption shows no bottom border: the image reaches
    // that far below the caption, which cuts it off.
    CRect rectBack = rect;
    const int nSaved = pDC->SaveDC();
    if (bMaximized) {
        pDC->IntersectClipRect(rect);
        rectBack.bottom += m_ctrlMainBorderCaption.GetParams().m_rectSides.bottom;
    }
    if (bDialogCaption) {
        MarginsScopeCarbon margins(m_ctrlMainBorderCaption, CRect(1, 1, 1, 0));
        m_ctrlMainBorderCaption.DrawFrame(pDC, rectBack, nImage);
    } else {
        m_ctrlMainBorderCaption.Draw(pDC, rectBack, nImage);
    }
    pDC->RestoreDC(nSaved);

    if (!bLow && !(dwStyle & WS_MINIMIZE)) {
        CRect rectTop = rect;
        if (bMaximized)
            rectTop.InflateRect(2, 0);
        else
            rectTop.InflateRect(2 - sizeBorder.cx, 0);
        rectTop.bottom = rectTop.top + ImageHeightOfCarbon(m_ctrlMainBorderTB);
        m_ctrlMainBorderTB.Draw(pDC, rectTop, 0);
    }
    return bDialogCaption;
}
