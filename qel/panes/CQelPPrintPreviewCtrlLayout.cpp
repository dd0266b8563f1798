// The print preview control's layout (scale, grid of pages, offsets),
// scroll bars, scrolling, hit testing, page rendering and painting.
#include "CQelPPrintPreviewCtrl.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

namespace {
// Zoom values below this fit one centred page; from it on pages form a grid.
const int kFirstGridZoom = 10;

// The area's width and height as the layout shrinks and grows it.
struct PreviewArea {
    CRect rect;
    int W() const { return rect.Width(); }
    int H() const { return rect.Height(); }
};
}  // namespace

CRect CQelPPrintPreviewCtrl::GetPageArea() const {
    CRect rect;
    GetClientRect(&rect);
    rect.DeflateRect(m_sizePageMargins);
    rect.DeflateRect(m_sizePageSpacing);
    return rect;
}

CSize CQelPPrintPreviewCtrl::GetRenderSize() const {
    const CSize size100((int)(m_sizePhysical.cx / m_dRatioX), (int)(m_sizePhysical.cy / m_dRatioY));
    if (m_bRenderAtDisplaySize && m_rectPage.Width() < size100.cx && m_rectPage.Height() < size100.cy)
        return m_rectPage.Size();
    return size100;
}

void CQelPPrintPreviewCtrl::RecalcLayout(BOOL bUpdateScrollBars) {
    if (m_sizePhysical.cx == 0 || m_sizePhysical.cy == 0 || m_bInLayout) return;
    m_bInLayout = TRUE;
    PreviewArea area = {GetPageArea()};
    const double dOldScale = m_dScale;
    m_rectPage.SetRectEmpty();
    double scale = 1.0;
    m_nColumns = m_nRows = 1;
    BOOL bHorzNeeded = FALSE, bVertNeeded = FALSE;
    const int cxVScroll = ::GetSystemMetrics(SM_CXVSCROLL), cyHScroll = ::GetSystemMetrics(SM_CYHSCROLL);
    // Measured as without bars.
    if (m_bHorzBar) area.rect.bottom += cyHScroll;
    if (m_bVertBar) area.rect.right += cxVScroll;
    BOOL bRangeKnown = IsPageRangeKnown();
    const double px = m_sizePhysical.cx, py = m_sizePhysical.cy;

    switch (m_nZoom) {
    case ZoomWholePage:
        if (bRangeKnown) {
            bVertNeeded = TRUE;
            if (m_bVertBar) area.rect.right -= cxVScroll;
        }
        scale = std::min(area.W() / px * m_dRatioX, area.H() / py * m_dRatioY);
        break;
    case ZoomPageWidth:
        if (bRangeKnown) {
            bVertNeeded = TRUE;
            if (m_bVertBar) area.rect.right -= cxVScroll;
        }
        scale = area.W() / px * m_dRatioX;
        if (py * scale / m_dRatioY > area.H()) {
            area.rect.right -= cxVScroll;
            bVertNeeded = TRUE;
            scale = area.W() / px * m_dRatioX;
        }
        break;
    case ZoomPageHeight:
        scale = area.H() / py * m_dRatioY;
        if (px * scale / m_dRatioX > area.W() || bRangeKnown) {
            area.rect.bottom -= cyHScroll;
            bHorzNeeded = TRUE;
            scale = area.H() / py * m_dRatioY;
        }
        break;
    default: scale = m_nZoom / 100.0; break;
    }
    scale = std::min((int)(scale * 100) / 100.0, m_nMaxZoom * 0.01);
    m_dScale = scale;
    const int cxPage = (int)(px * scale / m_dRatioX), cyPage = (int)(py * scale / m_dRatioY);
    m_rectPage.SetRect(0, 0, cxPage, cyPage);

    int ox = 0, oy = 0;
    if (m_nZoom < kFirstGridZoom) {
        ox = (area.W() - cxPage) / 2;
        oy = (area.H() - cyPage) / 2;
    } else {
        if (bRangeKnown) {
            area.rect.right -= cxVScroll;
            bVertNeeded = TRUE;
        }
        m_nColumns = std::max(1, area.W() / std::max(1, cxPage + (int)m_sizePageSpacing.cx));
        m_nRows = std::max(1, area.H() / std::max(1, cyPage + (int)m_sizePageSpacing.cy));
        if (m_nMaxColumns > 0) m_nColumns = std::min(m_nColumns, m_nMaxColumns);
        if (m_nMaxRows > 0) m_nRows = std::min(m_nRows, m_nMaxRows);
        if (m_nColumns * m_nRows > 1) {
            ox = (area.W() - m_nColumns * cxPage - (m_nColumns - 1) * m_sizePageSpacing.cx) / 2;
            oy = (area.H() - m_nRows * cyPage - (m_nRows - 1) * m_sizePageSpacing.cy) / 2;
        } else {
            if (area.W() < cxPage) {
                area.rect.bottom -= cyHScroll;
                bHorzNeeded = TRUE;
                if (bRangeKnown) {  // one page scrolls by pixels, not by pages
                    bRangeKnown = FALSE;
                    area.rect.right += cxVScroll;
                    bVertNeeded = FALSE;
                }
            }
            if (area.H() < cyPage && !bRangeKnown) {
                area.rect.right -= cxVScroll;
                bVertNeeded = TRUE;
            }
            ox = (area.W() - cxPage) / 2;
            oy = (area.H() - cyPage) / 2;
        }
    }
    m_rectPage.OffsetRect(std::max(ox, 0) + area.rect.left, std::max(oy, 0) + area.rect.top);
    if (!m_rectPage.IsRectEmpty()) RebuildPageDC(GetRenderSize());
    m_bHorzBar = bHorzNeeded;
    m_bVertBar = bVertNeeded;
    if (bUpdateScrollBars) UpdateScrollBars(TRUE);
    if (m_dScale != dOldScale && m_nZoomNotifyID != 0) OnZoomChanged();
    m_bInLayout = FALSE;
}

void CQelPPrintPreviewCtrl::RebuildPageDC(CSize size) {
    if (GetSafeHwnd() == NULL) return;
    CClientDC dcWindow(this);
    m_dcPage.DeleteDC();
    m_bmpPage.DeleteObject();
    if (!m_dcPage.CreateCompatibleDC(&dcWindow)) return;
    m_dcPage.m_bPrinting = TRUE;
    if (m_bmpPage.CreateCompatibleBitmap(&dcWindow, std::max(1L, size.cx), std::max(1L, size.cy)))
        m_dcPage.SelectObject(&m_bmpPage);
}

void CQelPPrintPreviewCtrl::ResizeBackBuffer() {
    m_bNeedsRendering = FALSE;
    CClientDC dcWindow(this);
    if (m_dcBackBuffer.GetSafeHdc() == NULL && !m_dcBackBuffer.CreateCompatibleDC(&dcWindow)) return;
    CRect rectClient;
    GetClientRect(&rectClient);
    BITMAP bm = {};
    if (m_bmpBackBuffer.GetSafeHandle() != NULL) m_bmpBackBuffer.GetBitmap(&bm);
    if (bm.bmWidth == rectClient.Width() && bm.bmHeight == rectClient.Height() &&
        m_bmpBackBuffer.GetSafeHandle() != NULL)
        return;
    if (m_bmpBackBuffer.GetSafeHandle() != NULL) {
        // The DC goes first: it lets go of the bitmap it holds.
        m_dcBackBuffer.DeleteDC();
        m_bmpBackBuffer.DeleteObject();
        if (!m_dcBackBuffer.CreateCompatibleDC(&dcWindow)) return;
    }
    if (rectClient.IsRectEmpty()) return;
    if (m_bmpBackBuffer.CreateCompatibleBitmap(&dcWindow, rectClient.Width(), rectClient.Height())) {
        m_dcBackBuffer.SelectObject(&m_bmpBackBuffer);
        m_bNeedsRendering = TRUE;
    }
}

// ---- Scroll bars ---------------------------------------------------------------------------

void CQelPPrintPreviewCtrl::UpdateScrollBars(BOOL bRedraw) {
    if (GetSafeHwnd() == NULL) return;
    const CRect area = GetPageArea();
    const int n = m_nColumns * m_nRows;
    m_bPixelScrolling = n == 1 && (area.Width() < m_rectPage.Width() || area.Height() < m_rectPage.Height());
    const UINT nMin = GetMinPage(), nMax = GetMaxPage();
    if (!m_bPixelScrolling && m_bVertBar)
        m_bVertBar = (UINT)n < nMax - nMin + 1 && nMax < 0x8000 && nMax - nMin <= 0x7FFF;
    ShowScrollBar(SB_HORZ, m_bHorzBar);
    ShowScrollBar(SB_VERT, m_bVertBar);
    SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS};
    if (m_bPixelScrolling) {
        m_nTopRow = (int)(m_nCurrentPage - nMin);
        // A shown bar moves over the page's length less what the area shows.
        auto setPixelBar = [&](int nBar, BOOL bShown, int& nOffset, int nPageLength, int nAreaLength) {
            if (!bShown) {
                nOffset = 0;
                return;
            }
            nOffset = std::min(nOffset, std::max(nPageLength - nAreaLength, 0));
            si.nMin = 0;
            si.nMax = nPageLength - 1;
            si.nPage = (UINT)nAreaLength;
            si.nPos = nOffset;
            SetScrollInfo(nBar, &si, bRedraw);
        };
        setPixelBar(SB_HORZ, m_bHorzBar, m_nOffsetX, m_rectPage.Width(), area.Width());
        setPixelBar(SB_VERT, m_bVertBar, m_nOffsetY, m_rectPage.Height(), area.Height());
        return;
    }
    m_nOffsetX = m_nOffsetY = 0;
    if (!m_bVertBar) {
        m_nTopRow = 0;
        return;
    }
    const int nColumns = std::max(1, m_nColumns);
    const int nPages = (int)(nMax - nMin + 1);
    const int nTotalRows = (nPages + nColumns - 1) / nColumns;
    m_nTopRow = std::min(m_nTopRow, std::max(nTotalRows - m_nRows, 0));
    si.nMin = 0;
    si.nMax = nTotalRows - 1;
    si.nPage = (UINT)m_nRows;
    si.nPos = m_nTopRow;
    SetScrollInfo(SB_VERT, &si, bRedraw);
}

void CQelPPrintPreviewCtrl::OnScroll(int nBar, UINT nSBCode, UINT nPos) {
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    if (!GetScrollInfo(nBar, &si, SIF_ALL)) return;
    const BOOL bRows = nBar == SB_VERT && !m_bPixelScrolling;
    int& nValue = nBar == SB_HORZ ? m_nOffsetX : (m_bPixelScrolling ? m_nOffsetY : m_nTopRow);
    const int nOld = nValue;
    int nNew = nOld;
    switch (nSBCode) {
    case SB_LINEUP: nNew--; break;  // SB_LINELEFT too
    case SB_LINEDOWN: nNew++; break;
    case SB_PAGEUP: nNew -= (int)si.nPage; break;
    case SB_PAGEDOWN: nNew += (int)si.nPage; break;
    case SB_THUMBPOSITION: nNew = (int)nPos; break;
    case SB_TOP: nNew = si.nMin; break;
    case SB_BOTTOM: nNew = si.nMax; break;
    default: return;  // SB_THUMBTRACK and the end of a scroll leave it
    }
    nValue = std::max(nNew, 0);
    UpdateScrollBars(TRUE);  // limits it from above
    if (nValue == nOld) return;
    if (bRows) SetCurrentPage(GetFirstVisiblePage(), FALSE);
    m_bNeedsRendering = TRUE;
    Invalidate(TRUE);
}

void CQelPPrintPreviewCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*) { OnScroll(SB_HORZ, nSBCode, nPos); }

void CQelPPrintPreviewCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) { OnScroll(SB_VERT, nSBCode, nPos); }

// ---- Hit testing -----------------------------------------------------------------------------

UINT CQelPPrintPreviewCtrl::HitTestPage(CPoint point) const {
    CRect rect = m_rectPage;
    UINT nPage = GetFirstVisiblePage();
    for (int nRow = 0; nRow < m_nRows; nRow++) {
        for (int nColumn = 0; nColumn < m_nColumns; nColumn++, nPage++) {
            CRect rectPage(rect);
            rectPage.OffsetRect(nColumn * (m_rectPage.Width() + m_sizePageSpacing.cx),
                                nRow * (m_rectPage.Height() + m_sizePageSpacing.cy));
            if (rectPage.PtInRect(point)) return nPage <= GetMaxPage() ? nPage : 0;
        }
    }
    return 0;
}

// ---- Rendering and painting --------------------------------------------------------------------

BOOL CQelPPrintPreviewCtrl::RenderPage(CDC* pDC, const CRect& rect, UINT nPage) {
    if (m_pPreviewDC == NULL || m_pPrintInfo == NULL || m_pPrintView == NULL) return FALSE;
    const int nSavedPrinter = m_dcPrinter.SaveDC();
    // The target gets the preview's mapping and clipping for the page only: a
    // page DC is read by logical coordinates afterwards.
    const int nSavedTarget = pDC->SaveDC();
    m_pPreviewDC->SetOutputDC(pDC->GetSafeHdc());
    m_pPrintInfo->m_nCurPage = nPage;
    const UINT nMax = GetMaxPage();
    if (nPage <= nMax) m_pPrintView->OnPrepareDC(m_pPreviewDC, m_pPrintInfo);
    m_pPrintInfo->m_rectDraw.SetRect(0, 0, m_pPreviewDC->GetDeviceCaps(HORZRES), m_pPreviewDC->GetDeviceCaps(VERTRES));
    m_pPreviewDC->DPtoLP(&m_pPrintInfo->m_rectDraw);
    {
        // White paper, filled in the target's own device pixels.
        const int nSaved = ::SaveDC(pDC->GetSafeHdc());
        ::SetMapMode(pDC->GetSafeHdc(), MM_TEXT);
        ::SetViewportOrgEx(pDC->GetSafeHdc(), 0, 0, NULL);
        ::SetWindowOrgEx(pDC->GetSafeHdc(), 0, 0, NULL);
        ::FillRect(pDC->GetSafeHdc(), &rect, (HBRUSH)::GetStockObject(WHITE_BRUSH));
        ::RestoreDC(pDC->GetSafeHdc(), nSaved);
    }
    BOOL bPrinted = FALSE;
    if (m_pPrintInfo->m_bContinuePrinting && nPage <= GetMaxPage()) {
        if (m_bRenderAtDisplaySize) {
            CClientDC dcScreen(NULL);
            const int nScreenPPI = dcScreen.GetDeviceCaps(LOGPIXELSX);
            const double dNum = rect.Width() * m_dRatioX;
            const double dDen = m_sizePhysical.cx * m_dRatioX * nScreenPPI / std::max(1L, m_sizePrinterPPI.cx);
            m_pPreviewDC->SetScaleRatio((int)(dNum + 0.5), (int)(dDen + 0.5));
        }
        CPoint ptOffset(0, 0);
        m_dcPrinter.Escape(GETPRINTINGOFFSET, 0, NULL, &ptOffset);
        m_pPreviewDC->PrinterDPtoScreenDP(&ptOffset);
        m_pPreviewDC->SetTopLeftOffset(CSize(rect.left + ptOffset.x, rect.top + ptOffset.y));
        m_pPreviewDC->ClipToPage();
        m_pPrintView->OnPrint(m_pPreviewDC, m_pPrintInfo);
        bPrinted = TRUE;
    }
    m_pPreviewDC->ReleaseOutputDC();
    pDC->RestoreDC(nSavedTarget);
    m_dcPrinter.RestoreDC(nSavedPrinter);
    return bPrinted;
}

void CQelPPrintPreviewCtrl::DrawPage(CDC* pDC, const CRect& rectDest, CDC* pSrcDC, const CRect& rectSrc) {
    pDC->StretchBlt(rectDest.left, rectDest.top, rectDest.Width(), rectDest.Height(), pSrcDC, rectSrc.left, rectSrc.top,
                    rectSrc.Width(), rectSrc.Height(), SRCCOPY);
}

void CQelPPrintPreviewCtrl::FillBackground(CDC* pDC, const CRect& rect) {
    CWnd* pParent = GetParent();
    if (m_bBackstageMode) {
        CQelPVisualManager::GetInstance()->OnEraseDialogBackground(pDC, pParent, rect);
        if (pParent->GetSafeHwnd() == NULL) return;
        // The parent paints its own background under the control.
        CPoint ptOrigin(0, 0);
        MapWindowPoints(pParent, &ptOrigin, 1);
        const CPoint ptOld = pDC->OffsetWindowOrg(ptOrigin.x, ptOrigin.y);
        pParent->SendMessage(WM_ERASEBKGND, (WPARAM)pDC->GetSafeHdc(), 0);
        pDC->SetWindowOrg(ptOld);
        return;
    }
    if (m_pBackgroundBrush != NULL && m_pBackgroundBrush->GetSafeHandle() != NULL) {
        pDC->FillRect(rect, m_pBackgroundBrush);
        return;
    }
    if (CQelPWnd::m_bVisualManagerStyle) {
        if (CBrush* pBrush = CQelPVisualManager::GetInstance()->GetDlgBackBrush(pParent)) pDC->FillRect(rect, pBrush);
        return;
    }
    pDC->FillRect(rect, &g_QelGlobalData.brBtnFace);
}

void CQelPPrintPreviewCtrl::DrawPageFrame(CDC* pDC, const CRect& rectPage, BOOL bCurrent) {
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    if (pLook->UsesPrintPreviewPageShadow()) {
        CRect rectShadow(rectPage);
        rectShadow.left -= m_rectShadowExtents.left;
        rectShadow.top -= m_rectShadowExtents.top;
        rectShadow.right += m_rectShadowExtents.right;
        rectShadow.bottom += m_rectShadowExtents.bottom;
        m_ShadowRenderer.DrawFrame(pDC, rectShadow, bCurrent ? 1 : 0, 255);
        return;
    }
    const COLORREF clrFrame = pLook->GetControlFrameColor(bCurrent);
    CRect rectFrame(rectPage);
    rectFrame.InflateRect(1, 1);
    pDC->Draw3dRect(rectFrame, clrFrame, clrFrame);
}

void CQelPPrintPreviewCtrl::OnDraw(CDC* pDC) {
    if (m_pPrintView == NULL || m_dcPrinter.GetSafeHdc() == NULL) return;
    CDC* pTarget =
        m_dcBackBuffer.GetSafeHdc() != NULL && m_bmpBackBuffer.GetSafeHandle() != NULL ? &m_dcBackBuffer : pDC;
    const UINT nMaxBefore = GetMaxPage();
    CRect rectClient;
    GetClientRect(&rectClient);
    if (m_bNeedsRendering || pTarget == pDC) {
        FillBackground(pTarget, rectClient);
        if (m_bmpPage.GetSafeHandle() != NULL) {
            const int nOldMode = pTarget->SetStretchBltMode(HALFTONE);
            const CRect rectSrc(CPoint(0, 0), GetRenderSize());
            m_pPrintInfo->m_bContinuePrinting = TRUE;
            const BOOL bSeveral = m_nColumns * m_nRows > 1;
            if (bSeveral && !rectClient.IsRectEmpty()) {
                CRgn rgn;
                rgn.CreateRectRgnIndirect(rectClient);
                pTarget->SelectClipRgn(&rgn);
            }
            CRect rectFirst(m_rectPage);
            if (m_bPixelScrolling) rectFirst.OffsetRect(-m_nOffsetX, -m_nOffsetY);
            UINT nPage = GetFirstVisiblePage();
            BOOL bGoOn = TRUE;
            for (int nRow = 0; nRow < m_nRows && bGoOn; nRow++) {
                for (int nColumn = 0; nColumn < m_nColumns && bGoOn; nColumn++, nPage++) {
                    if (nPage > GetMaxPage()) {
                        bGoOn = FALSE;
                        break;
                    }
                    CRect rectPage(rectFirst);
                    rectPage.OffsetRect(nColumn * (m_rectPage.Width() + m_sizePageSpacing.cx),
                                        nRow * (m_rectPage.Height() + m_sizePageSpacing.cy));
                    DrawPageFrame(pTarget, rectPage, nPage == m_nCurrentPage);
                    if (!RenderPage(&m_dcPage, rectSrc, nPage)) {
                        bGoOn = FALSE;
                        break;
                    }
                    DrawPage(pTarget, rectPage, &m_dcPage, rectSrc);
                    if (bSeveral) pTarget->ExcludeClipRect(rectPage);
                }
            }
            ::SelectClipRgn(pTarget->GetSafeHdc(), NULL);
            pTarget->SetStretchBltMode(nOldMode);
        }
        m_bNeedsRendering = FALSE;
    }
    if (GetMaxPage() != nMaxBefore) {
        UpdateScrollBars(TRUE);
        OnPageChanged();
    }
    if (pTarget != pDC) pDC->BitBlt(0, 0, rectClient.Width(), rectClient.Height(), &m_dcBackBuffer, 0, 0, SRCCOPY);
    if (m_bFocusRect && ::GetFocus() == m_hWnd) pDC->DrawFocusRect(rectClient);
}

void CQelPPrintPreviewCtrl::OnPaint() {
    CPaintDC dc(this);
    if (!m_bInLayout) OnDraw(&dc);
}

LRESULT CQelPPrintPreviewCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam) {
    if ((lParam & PRF_CLIENT) != 0 && wParam != 0) OnDraw(CDC::FromHandle((HDC)wParam));
    return 0;
}
