// The toolbar's layout (see CQelPToolBar.h): the pitches of rows and columns,
// wrapping the buttons into rows for a length, the sizes the docking asks
// for, placing the buttons in the client area with the chevron's overflow
// list, and resizing the window, its dock row or its rebar band.
//
// Consecutive rows of a horizontal bar are kRowGap pixels apart (not scaled);
// a stretched length is kStretched.
#include "CCustomizeButton.h"
#include "CQelPDockBar.h"
#include "CQelPDockBarRow.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPReBar.h"
#include "CQelPTabWnd.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

namespace {
const int kRowGap = 5;
const int kStretched = 0x7FFF;
// The measured size of the chevron is taken off the width of a docked
// horizontal bar; while the layout measures, the chevron counts.
CSize BorderInsets(const CQelPToolBar* pBar) {
    CRect rect(0, 0, 0, 0);
    pBar->CalcInsideRect(rect, TRUE);
    return CSize(-rect.Width(), -rect.Height());
}
}  // namespace

// ---- Pitches ----------------------------------------------------------------------------------

CFont* CQelPToolBar::GetPaintFont() {
    if (m_hFont != NULL && ::GetObjectType(m_hFont) == OBJ_FONT) return CFont::FromHandle(m_hFont);
    return &g_QelGlobalData.fontRegular;
}

CFont* CQelPToolBar::SelectMeasuringFont(CDC* pDC) {
    if (GetCurrentAlignment() & CBRS_ORIENT_HORZ) return pDC->SelectObject(GetPaintFont());
    return pDC->SelectObject(&g_QelGlobalData.fontVert270);
}

int CQelPToolBar::GetRowHeight() const {
    int nHeight = 0;
    if (m_bDrawTextLabels)
        nHeight = m_nMaxBtnHeight;
    else if (m_bMenuMode)
        nHeight = m_sizeMenuButton.cy > 0 ? m_sizeMenuButton.cy : m_sizeButton.cy;
    else
        nHeight = GetButtonSize().cy;
    const int nText =
        (GetBarStyle() & CBRS_ORIENT_HORZ) ? g_QelGlobalData.nTextHeightHorz : g_QelGlobalData.nTextHeightVert;
    return std::max(nHeight, nText);
}

int CQelPToolBar::GetColumnWidth() const {
    if (m_bMenuMode) return m_sizeMenuButton.cx > 0 ? m_sizeMenuButton.cx : m_sizeButton.cx;
    return GetButtonSize().cx;
}

int CQelPToolBar::CalcMaxButtonHeight() {
    m_bDrawTextLabels = FALSE;
    if (!AreTextLabels() || !(GetCurrentAlignment() & CBRS_ORIENT_HORZ)) return 0;
    HDC hdc = ::GetDC(GetSafeHwnd());
    CDC* pDC = CDC::FromHandle(hdc);
    CFont* pOldFont = pDC->SelectObject(GetPaintFont());
    const CSize sizeButton = GetButtonSize();
    int nMax = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        if (!pButton->m_bTextBelow) continue;
        if (pButton->m_strText.IsEmpty()) OnSetDefaultButtonText(pButton);
        nMax = std::max<int>(nMax, pButton->OnCalculateSize(pDC, sizeButton, TRUE).cy);
    }
    pDC->SelectObject(pOldFont);
    ::ReleaseDC(GetSafeHwnd(), hdc);
    m_nMaxBtnHeight = nMax;
    m_bDrawTextLabels = sizeButton.cy < nMax;
    return nMax;
}

// ---- Sizes for the docking -------------------------------------------------------------------

CSize CQelPToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    return CalcLayout((bStretch ? LM_STRETCH : 0) | (bHorz ? LM_HORZ : 0), -1);
}

CSize CQelPToolBar::CalcLayout(DWORD dwMode, int nLength) {
    if (m_pCustomizeBtn != NULL) m_pCustomizeBtn->m_bIsEmpty = FALSE;
    CalcMaxButtonHeight();

    const DWORD dwStyle = GetBarStyle();
    if (!(dwStyle & CBRS_SIZE_FIXED)) {
        int nWrapLength = 0;
        BOOL bVert = FALSE;
        if (!(dwStyle & CBRS_SIZE_DYNAMIC))
            nWrapLength = (dwMode & LM_HORZ) ? kStretched : 0;
        else if (dwMode & LM_MRUWIDTH)
            nWrapLength = m_nMRUWidth;
        else if (dwMode & LM_HORZDOCK)
            nWrapLength = kStretched;
        else if (dwMode & LM_VERTDOCK)
            nWrapLength = 0;
        else if (nLength == -1)
            nWrapLength = (dwStyle & CBRS_FLOATING) ? m_nMRUWidth : ((dwMode & LM_HORZ) ? kStretched : 0);
        else {
            // The borders are taken off the given length.
            CRect rect(0, 0, 0, 0);
            CalcInsideRect(rect, TRUE);
            bVert = (dwMode & LM_LENGTHY) != 0;
            nWrapLength = nLength + (bVert ? rect.Height() : rect.Width());
        }
        SizeToolBar(nWrapLength, bVert);
    }

    CSize size = CalcCurrentSize(!(dwMode & LM_HORZ));
    if (m_pCustomizeBtn != NULL && m_pCustomizeBtn->m_iCustomizeCmdId < 1 &&
        m_pCustomizeBtn->m_lstInvisibleButtons.IsEmpty()) {
        m_pCustomizeBtn->m_bIsEmpty = TRUE;
        size = CalcCurrentSize(!(dwMode & LM_HORZ));
    }
    if ((dwMode & LM_COMMIT) && (dwStyle & CBRS_FLOATING) && (dwStyle & CBRS_SIZE_DYNAMIC) && (dwMode & LM_HORZ))
        m_nMRUWidth = size.cx;

    size += BorderInsets(this);
    if (dwMode & LM_STRETCH) {
        if (dwMode & LM_HORZ)
            size.cx = std::max<int>(size.cx, kStretched);
        else
            size.cy = std::max<int>(size.cy, kStretched);
    }
    RebuildMnemonics();
    return size;
}

CSize CQelPToolBar::CalcSize(int nLength, DWORD dwMode) {
    const BOOL bVert = dwMode != 0;
    if (m_pCustomizeBtn != NULL) m_pCustomizeBtn->m_bIsEmpty = FALSE;
    CalcMaxButtonHeight();
    SizeToolBar(nLength, bVert);
    const CSize size = CalcCurrentSize(!IsHorizontal());
    if (GetParentDockBar() == NULL) m_nMRUWidth = IsHorizontal() ? size.cx : size.cy;
    return size;
}

void CQelPToolBar::SizeToolBar(int nLength, BOOL bVert) {
    if (GetCount() == 0) return;
    const int nColumnWidth = GetColumnWidth(), nRowHeight = GetRowHeight();
    HDC hdc = ::GetDC(GetSafeHwnd());
    CDC* pDC = CDC::FromHandle(hdc);
    CFont* pOldFont = SelectMeasuringFont(pDC);
    if (bVert)
        FitHeight(pDC, nLength, nColumnWidth, nRowHeight);
    else
        FitWidth(pDC, nLength, nColumnWidth, nRowHeight);
    pDC->SelectObject(pOldFont);
    ::ReleaseDC(GetSafeHwnd(), hdc);
}

void CQelPToolBar::FitWidth(CDC* pDC, int nWidth, int nColumnWidth, int nRowHeight) {
    const int nRowsNarrow = WrapButtons(0, kStretched, pDC, nColumnWidth, nRowHeight);
    const int nRowsTarget = WrapButtons(nWidth, kStretched, pDC, nColumnWidth, nRowHeight);
    if (nRowsNarrow != nRowsTarget && nWidth > 0) {
        // The narrowest width that keeps the row count of the given width.
        int nLow = 0, nHigh = nWidth;
        while (nLow < nHigh) {
            const int nMid = (nLow + nHigh) / 2;
            if (WrapButtons(nMid, kStretched, pDC, nColumnWidth, nRowHeight) == nRowsTarget) {
                nHigh = nMid;
            } else {
                if (nLow == nMid) {
                    WrapButtons(nHigh, kStretched, pDC, nColumnWidth, nRowHeight);
                    break;
                }
                nLow = nMid;
            }
        }
    }
    WrapButtons(CalcCurrentSize(FALSE).cx, kStretched, pDC, nColumnWidth, nRowHeight);
}

void CQelPToolBar::FitHeight(CDC* pDC, int nHeight, int nColumnWidth, int nRowHeight) {
    WrapButtons(kStretched, kStretched, pDC, nColumnWidth, nRowHeight);
    CSize size = CalcCurrentSize(FALSE);
    if (size.cy < nHeight) {
        // Narrower one button at a time, from one button per row, until the
        // bar is no taller than the length.
        const int nOneRow = size.cx;
        const int nStep = std::max<int>(1, GetButtonSize().cx);
        for (int nWidth = nStep; nWidth <= nOneRow + nStep; nWidth += nStep) {
            WrapButtons(nWidth, kStretched, pDC, nColumnWidth, nRowHeight);
            size = CalcCurrentSize(FALSE);
            if (size.cy <= nHeight) break;
        }
    }
    WrapButtons(size.cx, kStretched, pDC, nColumnWidth, nRowHeight);
}

int CQelPToolBar::WrapButtons(int nWidth, int nHeight, CDC* pDC, int nColumnWidth, int nRowHeight) {
    HDC hdcOwn = NULL;
    CFont* pOldFont = NULL;
    if (pDC == NULL) {
        hdcOwn = ::GetDC(GetSafeHwnd());
        pDC = CDC::FromHandle(hdcOwn);
        pOldFont = SelectMeasuringFont(pDC);
    }
    if (IsFloating()) nHeight = kStretched;
    if (nColumnWidth < 0) nColumnWidth = GetColumnWidth();
    if (nRowHeight < 0) nRowHeight = GetRowHeight();
    const CSize sizeDefault(nColumnWidth, nRowHeight);
    if (!IsFloating() && (GetCurrentAlignment() & CBRS_ORIENT_HORZ) && m_pCustomizeBtn != NULL)
        nWidth -= m_pCustomizeBtn->OnCalculateSize(pDC, sizeDefault, TRUE).cx;

    const BOOL bHorz = IsHorizontal();
    int x = 0, y = 0, nWraps = 0;
    CQelPToolbarButton* pPrevVisible = NULL;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        pButton->m_bWrap = FALSE;
        if (pos == NULL && pButton == (CQelPToolbarButton*)m_pCustomizeBtn) break;
        if (!pButton->IsVisible()) continue;
        CSize size = pButton->OnCalculateSize(pDC, sizeDefault, bHorz);
        if (pButton->IsSeparator() && x == 0) size = CSize(0, 0);
        if (x + size.cx > nWidth && y + size.cy < nHeight && !pButton->IsSeparator() && pPrevVisible != NULL) {
            pPrevVisible->m_bWrap = TRUE;
            y += size.cy + kRowGap;
            x = 0;
            nWraps++;
        }
        x += size.cx;
        pPrevVisible = pButton;
    }
    if (hdcOwn != NULL) {
        pDC->SelectObject(pOldFont);
        ::ReleaseDC(GetSafeHwnd(), hdcOwn);
    }
    return nWraps;
}

CSize CQelPToolBar::CalcCurrentSize(BOOL bVertDock) {
    if (GetCount() == 0) return GetButtonSize();
    HDC hdc = ::GetDC(GetSafeHwnd());
    CDC* pDC = CDC::FromHandle(hdc);
    CFont* pOldFont = pDC->SelectObject(bVertDock ? &g_QelGlobalData.fontVert270 : GetPaintFont());
    const int nRowHeight = GetRowHeight(), nColumnWidth = GetColumnWidth();
    const int nHeightDefault = m_bDrawTextLabels ? GetButtonSize().cy : nRowHeight;
    CSize sizeResult(nColumnWidth, nRowHeight);
    const int xStart = bVertDock ? 0 : 1;
    int x = xStart, y = bVertDock ? 1 : 0;
    BOOL bRowStart = TRUE;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        if (pos == NULL && pButton == (CQelPToolbarButton*)m_pCustomizeBtn && IsFloating()) break;
        CSize size = pButton->OnCalculateSize(pDC, CSize(nColumnWidth, nHeightDefault), !bVertDock);
        if (m_bDrawTextLabels) size.cy = m_nMaxBtnHeight;
        if (bVertDock) {
            sizeResult.cx = std::max<int>(sizeResult.cx, x + size.cx);
            y += size.cy;
            sizeResult.cy = std::max<int>(sizeResult.cy, y);
            continue;
        }
        if (pButton->IsSeparator() && (bRowStart || pButton->m_bWrap)) size = CSize(0, 0);
        x += size.cx;
        if (size.cx > 0) bRowStart = FALSE;
        sizeResult.cx = std::max<int>(sizeResult.cx, x);
        sizeResult.cy = std::max<int>(sizeResult.cy, y + size.cy);
        if (pButton->m_bWrap) {
            y += nRowHeight + kRowGap;
            x = xStart;
            bRowStart = TRUE;
        }
    }
    pDC->SelectObject(pOldFont);
    ::ReleaseDC(GetSafeHwnd(), hdc);
    return sizeResult;
}

// ---- Placing the window and the buttons ----------------------------------------------------------

void CQelPToolBar::AdjustLayout() {
    if (m_bSuppressLayout || GetSafeHwnd() == NULL) return;
    const BOOL bLabels = AreTextLabels() && (GetCurrentAlignment() & CBRS_ORIENT_HORZ);
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        pButton->m_bTextBelow = !pButton->IsSeparator() && bLabels;
    }
    if (CQelPReBar* pRebar = DYNAMIC_DOWNCAST(CQelPReBar, GetParent())) {
        // The bar reports its size to its band; the band's answer moves the
        // bar, which must not report again from inside this report.
        if (m_bAdjustingBand) return;
        m_bAdjustingBand = TRUE;
        const int nBands = (int)pRebar->SendMessage(RB_GETBANDCOUNT);
        for (int i = 0; i < nBands; i++) {
            REBARBANDINFOW rbbi = {};
            rbbi.cbSize = g_QelGlobalData.GetRebarBandInfoSize();
            rbbi.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_IDEALSIZE;
            if (!pRebar->SendMessage(RB_GETBANDINFOW, i, (LPARAM)&rbbi) || rbbi.hwndChild != GetSafeHwnd()) continue;
            CalcMaxButtonHeight();
            const CSize size = CalcCurrentSize(FALSE) + BorderInsets(this);
            rbbi.fMask = RBBIM_CHILDSIZE | RBBIM_IDEALSIZE;
            rbbi.cxMinChild = m_sizeButton.cx;
            rbbi.cyMinChild = std::max<int>(size.cy, 0);
            rbbi.cxIdeal = std::max<int>(size.cx, 0);
            pRebar->SendMessage(RB_SETBANDINFOW, i, (LPARAM)&rbbi);
            break;
        }
        m_bAdjustingBand = FALSE;
    } else {
        AdjustSize();
    }
    AdjustLocations();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}

void CQelPToolBar::AdjustSize() {
    CWnd* pFrame = FindParentFrame(this);
    CWnd* pParent = GetParent();
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL || pParent == NULL) return;

    const BOOL bHorz = IsHorizontal();
    CSize size = CalcFixedLayout(GetParentDockBar() == NULL, bHorz);
    CRect rectParent;
    pParent->GetClientRect(&rectParent);
    if (size.cx == kStretched)
        size.cx = m_nMaxLen > 0 ? std::min<int>(rectParent.Width(), m_nMaxLen) : rectParent.Width();
    if (size.cy == kStretched)
        size.cy = m_nMaxLen > 0 ? std::min<int>(rectParent.Height(), m_nMaxLen) : rectParent.Height();

    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (CQelPTabWnd* pTabWnd = DYNAMIC_DOWNCAST(CQelPTabWnd, pParent)) {
        // A bar on a tab window fills the tab window's window area.
        CRect rectArea;
        pTabWnd->GetWndArea(rectArea);
        SetWindowPos(NULL, 0, 0, rectArea.Width(), rectArea.Height(), SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE, NULL);
    } else if ((bHorz && rectWindow.Height() != size.cy && size.cy != kStretched) ||
               (!bHorz && rectWindow.Width() != size.cx && size.cx != kStretched)) {
        if (QelCustomizeMode == NULL) {
            CSize sizeMin;
            GetMinSize(sizeMin);
            size.cx = std::max<int>(size.cx, sizeMin.cx);
            size.cy = std::max<int>(size.cy, sizeMin.cy);
        }
        SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE, NULL);
        StoreFullSizeRect();
    }

    CFrameWnd* pFrameWnd = DYNAMIC_DOWNCAST(CFrameWnd, pFrame);
    if (!IsFloating() && IsVisible() && GetDockBarRow() != NULL) {
        CQelPDockBarRow* pRow = GetDockBarRow();
        const CRect rectRow = pRow->GetRowClientRect();
        const int nThickness = bHorz ? size.cy : size.cx;
        if ((bHorz ? rectRow.Height() : rectRow.Width()) != nThickness && GetParentDockBar() != NULL)
            GetParentDockBar()->ResizeRowTo(pRow, nThickness, TRUE);
        if (QelCustomizeMode != NULL) {
            SetFullSize(size.cx, size.cy);
            pRow->FitBars(this);
        }
        if (pFrameWnd != NULL) pFrameWnd->RecalcLayout(TRUE);
        return;
    }
    CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE);
    if (pMiniFrame != NULL && pMiniFrame == pParent) {
        // A floating bar's mini frame fits its new size.
        pMiniFrame->SizeToContent();
        pParent->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return;
    }
    if (QelIsKindOfName(this, "CQelPDropDownToolBar")) return;
    if (pFrameWnd != NULL) pFrameWnd->RecalcLayout(TRUE);
}

void CQelPToolBar::RecalcSize() {
    if (IsFloating())
        AdjustLayout();
    else
        UpdateSize(TRUE);
}

void CQelPToolBar::EnableTextLabels(BOOL bEnable) {
    if (m_bMenuMode) return;
    m_bTextLabels = bEnable;
    AdjustLayout();
}

void CQelPToolBar::AdjustLocations() {
    if (m_bSuppressLayout || GetSafeHwnd() == NULL || GetCount() == 0) return;
    CRect rectClient;
    GetClientRect(&rectClient);
    HDC hdc = ::GetDC(GetSafeHwnd());
    CDC* pDC = CDC::FromHandle(hdc);
    CFont* pOldFont = SelectMeasuringFont(pDC);

    const BOOL bHorz = (GetCurrentAlignment() & CBRS_ORIENT_HORZ) != 0;
    const BOOL bFloating = IsFloating();
    const BOOL bCustomize = QelCustomizeMode != NULL;
    const BOOL bInRebar = DYNAMIC_DOWNCAST(CQelPReBar, GetParent()) != NULL;
    const int nRowHeight = GetRowHeight(), nColumnWidth = GetColumnWidth();
    const CSize sizeDefault(nColumnWidth, nRowHeight);
    const int nStart = bHorz ? rectClient.left + 1 : rectClient.top + 1;

    // The chevron's room, measured with its zero-size flag cleared.
    CSize sizeChevron(0, 0);
    const BOOL bChevronPlace = m_pCustomizeBtn != NULL && !bFloating && !(bCustomize && bInRebar);
    if (bChevronPlace) {
        m_pCustomizeBtn->m_lstInvisibleButtons.RemoveAll();
        const BOOL bEmpty = m_pCustomizeBtn->m_bIsEmpty;
        m_pCustomizeBtn->m_bIsEmpty = FALSE;
        sizeChevron = m_pCustomizeBtn->OnCalculateSize(
            pDC, bHorz ? CSize(nColumnWidth, rectClient.Height()) : CSize(rectClient.Width(), nRowHeight), bHorz);
        m_pCustomizeBtn->m_bIsEmpty = bEmpty;
    }

    int nPosition = nStart, nRowTop = rectClient.top, nRowWidth = 0;
    BOOL bRowStart = TRUE, bLastShownSeparator = FALSE;
    CList<CQelPToolbarButton*, CQelPToolbarButton*> lstRow;
    const int nLast = GetCount() - 1;
    // The last button that is not the chevron ends the last row.
    const int nLastReal = GetButton(nLast) == (CQelPToolbarButton*)m_pCustomizeBtn ? nLast - 1 : nLast;
    int i = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL; i++) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        if (pButton == (CQelPToolbarButton*)m_pCustomizeBtn) continue;
        CSize size = pButton->OnCalculateSize(pDC, sizeDefault, bHorz);
        if (pButton->m_bTextBelow && bHorz) size.cy = nRowHeight;
        BOOL bShown = pButton->IsVisible();
        if (pButton->IsSeparator() && (bRowStart || bLastShownSeparator)) {
            size = CSize(0, 0);
            bShown = FALSE;
        }
        const int nSavedPosition = nPosition, nSavedWidth = nRowWidth;
        CRect rect = bHorz ? CRect(nPosition, nRowTop, nPosition + size.cx, nRowTop + size.cy)
                           : CRect(rectClient.left, nPosition, rectClient.left + size.cx, nPosition + size.cy);
        nPosition += bHorz ? size.cx : size.cy;
        nRowWidth += bHorz ? size.cx : 0;

        if (m_pCustomizeBtn != NULL && !bFloating && !bCustomize && bShown) {
            CSize sizeReserved = sizeChevron;
            const BOOL bLastBeforeChevron = i == nLast - 1 && GetButton(nLast) == (CQelPToolbarButton*)m_pCustomizeBtn;
            if (m_pCustomizeBtn->m_iCustomizeCmdId < 1 && bLastBeforeChevron &&
                m_pCustomizeBtn->m_lstInvisibleButtons.IsEmpty())
                sizeReserved = CSize(0, 0);
            if ((bHorz && rect.right > rectClient.right - sizeReserved.cx) ||
                (!bHorz && rect.bottom > rectClient.bottom - sizeReserved.cy)) {
                bShown = FALSE;
                nPosition = nSavedPosition;
                nRowWidth = nSavedWidth;
                rect.SetRectEmpty();
                m_pCustomizeBtn->m_lstInvisibleButtons.AddTail(pButton);
            }
        }
        if (pButton->m_bIsHidden != !bShown) {
            pButton->m_bIsHidden = !bShown;
            pButton->OnShow(bShown);
        }
        pButton->SetRect(rect);
        if (bShown) {
            bLastShownSeparator = pButton->IsSeparator();
            bRowStart = FALSE;
            lstRow.AddTail(pButton);
        }

        if (bHorz && (pButton->m_bWrap || i == nLastReal)) {
            // The row ends: a floating bar with labels centres it.
            const int nOffset = (rectClient.right - nRowWidth - nStart) / 2;
            if (bFloating && nOffset > 0 && AreTextLabels()) {
                for (POSITION p = lstRow.GetHeadPosition(); p != NULL;) {
                    CQelPToolbarButton* pRowButton = lstRow.GetNext(p);
                    CRect rectMoved = pRowButton->Rect();
                    rectMoved.OffsetRect(nOffset, 0);
                    pRowButton->SetRect(rectMoved);
                }
            }
            lstRow.RemoveAll();
            nPosition = nStart;
            nRowWidth = 0;
            nRowTop += nRowHeight + kRowGap;
            bRowStart = TRUE;
            bLastShownSeparator = FALSE;
        }
    }

    if (m_pCustomizeBtn != NULL) {
        const BOOL bNeeded =
            m_pCustomizeBtn->m_iCustomizeCmdId > 0 || !m_pCustomizeBtn->m_lstInvisibleButtons.IsEmpty();
        if (bNeeded && bChevronPlace) {
            const CRect rect = bHorz ? CRect(rectClient.right - sizeChevron.cx, rectClient.top, rectClient.right - 1,
                                             rectClient.bottom)
                                     : CRect(rectClient.left, rectClient.bottom - 1 - sizeChevron.cy, rectClient.right,
                                             rectClient.bottom - 1);
            m_pCustomizeBtn->SetRect(rect);
            if (m_pCustomizeBtn->m_bIsHidden) {
                m_pCustomizeBtn->m_bIsHidden = FALSE;
                m_pCustomizeBtn->OnShow(TRUE);
            }
        } else {
            m_pCustomizeBtn->SetRect(CRect(0, 0, 0, 0));
            if (!m_pCustomizeBtn->m_bIsHidden) {
                m_pCustomizeBtn->m_bIsHidden = TRUE;
                m_pCustomizeBtn->OnShow(FALSE);
            }
        }
    }
    pDC->SelectObject(pOldFont);
    ::ReleaseDC(GetSafeHwnd(), hdc);
    UpdateTooltips();
    RedrawChevron();
}

void CQelPToolBar::RedrawChevron() {
    if (m_pCustomizeBtn == NULL || GetSafeHwnd() == NULL || m_pCustomizeBtn->Rect().IsRectEmpty()) return;
    CRect rect = m_pCustomizeBtn->Rect();
    SIZE sizeExtra;
    m_pCustomizeBtn->GetExtraSize(sizeExtra);
    rect.InflateRect(sizeExtra);
    rect.right += 10;
    rect.bottom += 10;
    RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}

void CQelPToolBar::UpdateRoundedRegion() {
    if (GetSafeHwnd() == NULL) return;
    if (m_bRoundShape && GetParentDockBar() != NULL) {
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        HRGN hRgn = ::CreateRoundRectRgn(0, 0, rectWindow.Width() + 1, rectWindow.Height() + 1, 4, 4);
        // The window owns the region from here on.
        if (::SetWindowRgn(m_hWnd, hRgn, FALSE) == 0) ::DeleteObject(hRgn);
        return;
    }
    ::SetWindowRgn(m_hWnd, NULL, FALSE);
}

// ---- Messages that drive the layout -------------------------------------------------------------

void CQelPToolBar::OnSize(UINT nType, int cx, int cy) {
    UpdateRoundedRegion();
    CQelPBaseToolBar::OnSize(nType, cx, cy);
    if (QelCustomizeMode != NULL && !m_bLocked) OnCancelMode();
    if (!m_bDontUpdateLocationsOnSize) AdjustLocations();
    if (!IsFloating()) return;
    // A floating bar's mini frame offers neither restore, minimize nor maximize.
    CMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CMiniFrameWnd, GetParentFrame());
    if (pMiniFrame == NULL) pMiniFrame = DYNAMIC_DOWNCAST(CMiniFrameWnd, GetParent());
    CMenu* pSysMenu = pMiniFrame != NULL ? pMiniFrame->GetSystemMenu(FALSE) : NULL;
    if (pSysMenu == NULL) return;
    pSysMenu->DeleteMenu(SC_RESTORE, MF_BYCOMMAND);
    pSysMenu->DeleteMenu(SC_MINIMIZE, MF_BYCOMMAND);
    pSysMenu->DeleteMenu(SC_MAXIMIZE, MF_BYCOMMAND);
    if (!CanBeClosed()) pSysMenu->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
}

void CQelPToolBar::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
    const BOOL bGrew = lpwndpos->cx > m_sizeLast.cx || lpwndpos->cy > m_sizeLast.cy;
    m_sizeLast = CSize(lpwndpos->cx, lpwndpos->cy);
    CQelPBaseToolBar::OnWindowPosChanged(lpwndpos);
    if (bGrew || DYNAMIC_DOWNCAST(CQelPReBar, GetParent()) != NULL)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    RedrawChevron();
}

void CQelPToolBar::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
    CQelPBaseToolBar::OnWindowPosChanging(lpwndpos);
    if (DYNAMIC_DOWNCAST(CQelPReBar, GetParent()) != NULL) AdjustLayout();
}

void CQelPToolBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
    CQelPBaseToolBar::OnSettingChange(uFlags, lpszSection);
    if (uFlags == SPI_SETNONCLIENTMETRICS || uFlags == SPI_SETWORKAREA || uFlags == SPI_SETICONTITLELOGFONT) {
        g_QelGlobalData.RebuildFonts();
        AdjustLayout();
    }
}
