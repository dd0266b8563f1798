// CQelPAutoHideButton: size, drawing and the pane operations of an auto-hide
// button (see the header).
#include <algorithm>

#include "CQelPAutoHideButton.h"
#include "CQelPAutoHideToolBar.h"
#include "CQelPDockBarRow.h"
#include "CQelPDockingControlBar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPAutoHideButton, CObject)

int CQelPAutoHideButton::m_nBorderSize = 1;
int CQelPAutoHideButton::m_nMarginSize = 2;
int CQelPAutoHideButton::m_nIconTextGap = 2;
int CQelPAutoHideButton::m_nWideIconTextGap = 10;
BOOL CQelPAutoHideButton::m_bOverlappedStyle = TRUE;

namespace {
// Text gaps for drawing in the overlapped look.
const int kOverlappedTextGapHorz = 5;
const int kOverlappedTextGapVert = 7;
}  // namespace

CQelPAutoHideButton::CQelPAutoHideButton()
    : m_rect(0, 0, 0, 0),
      m_dwAlignment(0),
      m_bVisible(FALSE),
      m_bHighlighted(FALSE),
      m_bActive(FALSE),
      m_pParentToolBar(NULL),
      m_pAutoHideWindow(NULL) {}

CQelPAutoHideButton::~CQelPAutoHideButton() {}

BOOL CQelPAutoHideButton::Create(CQelPAutoHideToolBar* pParentBar, CQelPDockingControlBar* pAutoHideWnd,
                                 DWORD dwAlignment) {
    m_pParentToolBar = pParentBar;
    m_pAutoHideWindow = pAutoHideWnd;
    m_dwAlignment = dwAlignment & CBRS_ALIGN_ANY;
    if (pAutoHideWnd != NULL) pAutoHideWnd->SetAutoHideParents(pParentBar, this);
    const CSize size = GetSize(FALSE);
    m_rect.SetRect(0, 0, size.cx, size.cy);
    m_bVisible = TRUE;
    return TRUE;
}

BOOL CQelPAutoHideButton::IsActive() const {
    return m_pAutoHideWindow != NULL ? m_pAutoHideWindow->IsPaneActive() : m_bActive;
}

BOOL CQelPAutoHideButton::IsOverlappedLook() {
    return m_bOverlappedStyle || CQelPVisualManager::GetInstance()->QueryAutoHideLook();
}

int CQelPAutoHideButton::LookMargin() {
    return g_QelGlobalUtils.ScaleByDPI(CQelPVisualManager::GetInstance()->GetAutoHideButtonMargin());
}

BOOL CQelPAutoHideButton::IsToolBarActiveInGroup() const {
    return m_pParentToolBar != NULL && m_pParentToolBar->m_bActiveInGroup;
}

CSize CQelPAutoHideButton::IconSize(HICON hIcon) const {
    if (hIcon == NULL && !IsOverlappedLook()) return CSize(0, 0);
    CSize sizeIcon(0, 0);
    ICONINFO info;
    if (hIcon != NULL && ::GetIconInfo(hIcon, &info)) {
        BITMAP bmp;
        if (info.hbmColor != NULL && ::GetObject(info.hbmColor, sizeof(bmp), &bmp)) {
            sizeIcon = CSize(bmp.bmWidth, bmp.bmHeight);
        } else if (info.hbmMask != NULL && ::GetObject(info.hbmMask, sizeof(bmp), &bmp)) {
            sizeIcon = CSize(bmp.bmWidth, bmp.bmHeight / 2);
        }
        if (info.hbmColor != NULL) ::DeleteObject(info.hbmColor);
        if (info.hbmMask != NULL) ::DeleteObject(info.hbmMask);
    }
    return CSize(std::max((int)sizeIcon.cx, g_QelGlobalData.cxSmIcon),
                 std::max((int)sizeIcon.cy, g_QelGlobalData.cySmIcon));
}

CRect CQelPAutoHideButton::BorderWidths() const {
    const int b = m_nBorderSize;
    switch (GetAlignment()) {
    case CBRS_ALIGN_LEFT: return CRect(0, b, b, b);
    case CBRS_ALIGN_RIGHT: return CRect(b, b, 0, b);
    case CBRS_ALIGN_BOTTOM: return CRect(b, b, b, 0);
    default: return CRect(b, 0, b, b);
    }
}

// ---- Size ---------------------------------------------------------------------------------------

CSize CQelPAutoHideButton::GetSize(BOOL bIgnoreRow) const {
    CSize size(m_nMarginSize + 2 * m_nBorderSize, m_nMarginSize + 2 * m_nBorderSize);
    const BOOL bOverlapped = IsOverlappedLook();
    const int nGap = bOverlapped ? m_nWideIconTextGap : m_nIconTextGap;
    if (m_pAutoHideWindow == NULL) return size;

    const HICON hIcon = m_pAutoHideWindow->GetSafeHwnd() != NULL ? m_pAutoHideWindow->GetIcon(FALSE) : NULL;
    const CSize sizeText = GetTextSize();
    const BOOL bHorz = IsHorizontal();
    const CSize sizeIcon = IconSize(hIcon);
    int nLeading = m_nMarginSize;
    if (hIcon != NULL || bOverlapped) {
        const int nTextAlong = bHorz ? sizeText.cx : sizeText.cy;
        if (nTextAlong > 0)
            nLeading = (bHorz ? sizeIcon.cx : sizeIcon.cy) + nGap;
        else
            nLeading = hIcon == NULL ? m_nMarginSize : m_nMarginSize + 1;
    }
    const int nMargin = LookMargin();
    if (bHorz) {
        size.cx += (bOverlapped ? sizeIcon.cx : 0) + sizeText.cx + nLeading;
        size.cy += std::max(sizeIcon.cy, sizeText.cy) + nMargin;
    } else {
        size.cx += std::max(sizeIcon.cx, sizeText.cx) + nMargin;
        size.cy += (bOverlapped ? sizeIcon.cy : 0) + sizeText.cy + nLeading;
    }

    if (!bIgnoreRow && m_pParentToolBar != NULL) {
        if (CQelPDockBarRow* pRow = m_pParentToolBar->GetDockBarRow()) {
            // The thickest visible bar (the row's thickness less its extra space).
            const int nThickness = pRow->CalcRowThickness(TRUE);
            if (bHorz)
                size.cy = std::max((int)size.cy, nThickness);
            else
                size.cx = std::max((int)size.cx, nThickness);
        }
    }
    return size;
}

CSize CQelPAutoHideButton::GetTextSize() const {
    CSize size(0, 0);
    if (m_pAutoHideWindow == NULL || m_pParentToolBar == NULL) return size;
    CString strText;
    if (m_pAutoHideWindow->GetSafeHwnd() != NULL) m_pAutoHideWindow->GetWindowText(strText);
    const BOOL bHorz = IsHorizontal();
    if (!strText.IsEmpty() && m_pParentToolBar->GetSafeHwnd() != NULL) {
        CWindowDC dc(m_pParentToolBar);
        CFont* pOldFont = dc.SelectObject(bHorz ? &g_QelGlobalData.fontRegular : &g_QelGlobalData.fontVert270);
        const CSize sizeText = dc.GetTextExtent(strText);
        dc.SelectObject(pOldFont);
        size = CSize(sizeText.cx + m_nMarginSize, sizeText.cy + m_nMarginSize);
        if (!bHorz) size = CSize(size.cy, size.cx);
    }
    if (!IsToolBarActiveInGroup() && m_bOverlappedStyle) {
        if (bHorz)
            size.cx = 0;
        else
            size.cy = 0;
    }
    return size;
}

// ---- Drawing ------------------------------------------------------------------------------------

void CQelPAutoHideButton::OnFillBackground(CDC* pDC, CRect rect) {
    CQelPVisualManager::GetInstance()->OnFillAutoHideButton(pDC, rect, this);
}

void CQelPAutoHideButton::OnDrawBorder(CDC* pDC, CRect rectBounds, CRect rectBorderSize) {
    CQelPVisualManager::GetInstance()->OnDrawAutoHideButtonBorder(pDC, rectBounds, rectBorderSize, this);
}

void CQelPAutoHideButton::OnDraw(CDC* pDC) {
    if (pDC == NULL) return;
    const BOOL bHorz = IsHorizontal();
    const BOOL bOverlapped = IsOverlappedLook();
    const int nTextGap = bOverlapped ? (bHorz ? kOverlappedTextGapHorz : kOverlappedTextGapVert) : m_nIconTextGap;
    const CSize size = GetSize(FALSE);
    m_rect.SetRect(0, 0, size.cx, size.cy);
    const CRect rectBorders = BorderWidths();

    // A grouped button seems to lie over the one before it.
    if (bOverlapped && m_pParentToolBar != NULL && !m_pParentToolBar->m_bFirstInGroup) {
        CRect rectBehind = m_rect;
        if (bHorz)
            rectBehind.OffsetRect(-(m_rect.Width() - m_rect.Height() / 2), 0);
        else
            rectBehind.OffsetRect(0, -(m_rect.Height() - m_rect.Width() / 2));
        OnFillBackground(pDC, rectBehind);
        OnDrawBorder(pDC, rectBehind, rectBorders);
    }
    OnFillBackground(pDC, m_rect);
    OnDrawBorder(pDC, m_rect, rectBorders);
    if (m_pAutoHideWindow == NULL) return;

    CRect rectContent = m_rect;
    if (!bOverlapped) {
        rectContent.left += rectBorders.left;
        rectContent.top += rectBorders.top;
        rectContent.right -= rectBorders.right;
        rectContent.bottom -= rectBorders.bottom;
    }
    rectContent.DeflateRect(m_nMarginSize, m_nMarginSize);
    const int nMargin = LookMargin();
    if (nMargin > 0) {
        switch (GetAlignment()) {
        case CBRS_ALIGN_LEFT: rectContent.left += nMargin; break;
        case CBRS_ALIGN_RIGHT: rectContent.right -= nMargin; break;
        case CBRS_ALIGN_BOTTOM: rectContent.bottom -= nMargin; break;
        default: rectContent.top += nMargin; break;
        }
    }

    const HICON hIcon = m_pAutoHideWindow->GetSafeHwnd() != NULL ? m_pAutoHideWindow->GetIcon(FALSE) : NULL;
    if (hIcon != NULL || bOverlapped) {
        const CSize sizeIcon = IconSize(hIcon);
        CPoint pt;
        if (bHorz) {
            pt.x = rectContent.left;
            pt.y = rectContent.top + (rectContent.Height() - sizeIcon.cy) / 2;
            if (!m_bOverlappedStyle && bOverlapped) pt.x += rectContent.Height() / 2 + 1;
        } else {
            pt.x = rectContent.left + (rectContent.Width() - sizeIcon.cx) / 2;
            pt.y = rectContent.top;
            if (!m_bOverlappedStyle && bOverlapped) pt.y += rectContent.Width() / 2 + 1;
        }
        // A pane without icon gets the look's placeholder image there.
        if (hIcon != NULL)
            ::DrawIconEx(pDC->GetSafeHdc(), pt.x, pt.y, hIcon, sizeIcon.cx, sizeIcon.cy, 0, NULL, DI_NORMAL);
        else
            CQelPVisualManager::GetInstance()->OnDrawDefaultImage(pDC, CRect(pt, sizeIcon), FALSE, FALSE, FALSE);
        if (bHorz)
            rectContent.left = pt.x + sizeIcon.cx + nTextGap;
        else
            rectContent.top = pt.y + sizeIcon.cy + nTextGap;
    } else if (bHorz) {
        rectContent.left += m_nMarginSize;
    } else {
        rectContent.top += m_nMarginSize;
    }

    CString strText;
    m_pAutoHideWindow->GetWindowText(strText);
    if (strText.IsEmpty() || (!IsToolBarActiveInGroup() && m_bOverlappedStyle)) return;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(bHorz ? &g_QelGlobalData.fontRegular : &g_QelGlobalData.fontVert270);
    const COLORREF clrOld = pDC->SetTextColor(CQelPVisualManager::GetInstance()->GetAutoHideButtonTextColor(this));
    if (bHorz) {
        pDC->DrawText(strText, rectContent, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    } else {
        TEXTMETRIC tm;
        pDC->GetTextMetrics(&tm);
        CRect rectText = rectContent;
        rectText.left = rectContent.right - (rectContent.Width() - tm.tmHeight + 1) / 2;
        pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_NOCLIP);
    }
    pDC->SetTextColor(clrOld);
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
}

// ---- Pane --------------------------------------------------------------------------------------

void CQelPAutoHideButton::ShowPane(BOOL bShow) {
    if (m_pAutoHideWindow == NULL || m_pAutoHideWindow->GetSafeHwnd() == NULL) return;
    const BOOL bVisibleNow = (m_pAutoHideWindow->GetStyle() & WS_VISIBLE) != 0;
    if (bVisibleNow != bShow) m_pAutoHideWindow->Slide(bShow, TRUE);
    if (m_pParentToolBar != NULL) m_pParentToolBar->SetActiveInGroup(bShow);
}

void CQelPAutoHideButton::LeaveAutoHide(CQelPDockingControlBar* pFirstBarInGroup) {
    if (m_pAutoHideWindow != NULL) m_pAutoHideWindow->LeaveAutoHideMode(pFirstBarInGroup);
}
