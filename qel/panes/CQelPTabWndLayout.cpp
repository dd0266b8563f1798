// CQelPTabWnd: the geometry. The client area is divided into the strip (the
// tabs area), the navigation buttons, the shared scroll bar, the resize bar
// and the window area; each tab gets its width and rectangle, the strip
// scrolls, close buttons and the rename edit find their places, and the
// strip's height follows the font and images.
//
// Image margin and text margin below are the class settings scaled by the
// DPI; H is GetTabsHeight.
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

namespace {

int ImageMargin() { return g_QelGlobalUtils.ScaleByDPI(CQelPBaseTabWnd::TabImageMargin); }
int TextMargin() { return g_QelGlobalUtils.ScaleByDPI(CQelPBaseTabWnd::TabTextMargin); }

// The tab has an own icon or an image index.
BOOL HasImageIndexOrIcon(const CQelPTabInfo* pTab) { return pTab->m_hIcon != NULL || pTab->m_uiIcon != -1; }

}  // namespace

// ---- Overlaps, heights and fonts ---------------------------------------------------------------

int CQelPTabWnd::GetTabOverlap(const CQelPTabInfo* pTab) const {
    if (pTab->m_bIsNewTabPlaceholder) return 0;
    if (m_bIsRounded) return m_nTabsHeight - 2 * ImageMargin() - 1;
    if (m_bIsSlanted || m_bIsCompactSlanted) return m_rectTabsArea.Height() - ImageMargin() - 1;
    return 0;
}

int CQelPTabWnd::GetPointerHeight() {
    if (!m_bIsPointer) return 0;
    int nMargin = 0;
    return GetTabTextHeight(nMargin);
}

CFont* CQelPTabWnd::GetTabFont() {
    if (m_hFont != NULL && ::GetObjectType(m_hFont) != OBJ_FONT) m_hFont = NULL;
    if (m_hFont != NULL) return CFont::FromHandle(m_hFont);
    if (m_bFlat && m_fntTabs.GetSafeHandle() != NULL) return &m_fntTabs;
    return m_bLargeFont ? &g_QelGlobalData.fontLarge : &g_QelGlobalData.fontRegular;
}

void CQelPTabWnd::RecalcTabsHeight() {
    const int nExtra = CQelPVisualManager::GetInstance()->GetActiveTabExtraHeight(this);
    if (m_bCentered) {
        m_nTabsHeight = g_QelGlobalData.nTextHeightHorz + 2 * g_QelGlobalData.nTextMarginsHorz;
    } else if (m_bFlat && m_hFont == NULL) {
        const int nHalf = TextMargin() / 2;
        m_nTabsHeight = nHalf + ::GetSystemMetrics(SM_CYHSCROLL) + nExtra;

        // The flat font: the regular UI font, made smaller until it fits the
        // strip. Its height never reaches 0, which would mean the default size.
        LOGFONT lfRegular = {};
        g_QelGlobalData.fontRegular.GetLogFont(&lfRegular);
        LOGFONT lf = {};
        lf.lfHeight = lfRegular.lfHeight;
        lf.lfCharSet = lfRegular.lfCharSet;
        lf.lfQuality = CLEARTYPE_QUALITY;
        lstrcpyn(lf.lfFaceName, lfRegular.lfFaceName, LF_FACESIZE);
        CWindowDC dc(NULL);
        for (;;) {
            if (m_fntTabs.GetSafeHandle() != NULL) m_fntTabs.DeleteObject();
            m_fntTabs.CreateFontIndirect(&lf);
            CFont* pOld = dc.SelectObject(&m_fntTabs);
            TEXTMETRIC tm = {};
            dc.GetTextMetrics(&tm);
            dc.SelectObject(pOld);
            if (tm.tmHeight + nHalf <= m_nTabsHeight || abs(lf.lfHeight) <= 1) break;
            lf.lfHeight += lf.lfHeight < 0 ? 1 : -1;
        }
        lf.lfWeight = FW_BOLD;
        if (m_fntTabsBold.GetSafeHandle() != NULL) m_fntTabsBold.DeleteObject();
        m_fntTabsBold.CreateFontIndirect(&lf);
    } else if (m_bIsCompactSlanted || m_bIsPointer) {
        int nMargin = 0;
        const int nText = GetTabTextHeight(nMargin) - nMargin + 6 + nExtra;
        m_nTabsHeight = std::max(m_sizeImage.cy > 0 ? (int)m_sizeImage.cy + 7 : 0, nText);
    } else {
        CQelPBaseTabWnd::RecalcTabsHeight();
        m_nTabsHeight += nExtra;
    }
}

int CQelPTabWnd::GetNavButtonWidth() const {
    int w = CQelPVisualManager::GetInstance()->GetButtonExtraBorder().cx + 4 + CQelPMenuImages::Size().cx;
    if (!m_bFlat) w = std::min(w + 2, GetTabsHeight() - 4);
    return w;
}

// ---- The whole layout ----------------------------------------------------------------------------

void CQelPTabWnd::RecalcLayout() {
    if (GetSafeHwnd() == NULL) return;
    const int nPointerHeight = GetPointerHeight();
    const int H = GetTabsHeight();
    const int nBorder = GetTabBorderSize();
    const BOOL bHidden = IsStripHidden();
    const BOOL bTop = m_location == LOCATION_TOP;

    CRect rectClient;
    GetClientRect(rectClient);

    // The resize bar of an MDI tab group.
    const int nResizeBar = g_QelGlobalUtils.ScaleByDPI(6);
    m_rectResize.SetRectEmpty();
    if (m_ResizeMode == RESIZE_VERT) {
        m_rectResize = rectClient;
        m_rectResize.left = rectClient.right - nResizeBar + 1;
        rectClient.right -= nResizeBar;
    } else if (m_ResizeMode == RESIZE_HORIZ) {
        m_rectResize = rectClient;
        m_rectResize.top = rectClient.bottom - nResizeBar + 1;
        rectClient.bottom -= nResizeBar;
    }

    m_rectTabsArea = rectClient;
    m_rectTabsArea.DeflateRect(CQelPVisualManager::GetInstance()->GetTabExtraHeight(this), 0);

    // The buttons' size and the room they take.
    int w = 0, nButtonsWidth = 0;
    if (m_bScroll) {
        w = GetNavButtonWidth();
        int nCount = (int)m_lstButtons.GetCount();
        if (!(m_bCloseBtn && !HasTabCloseButtons())) nCount--;
        if (m_bTabListMenu) nCount--;
        nButtonsWidth = (bHidden || !m_bShowNavButtons) ? 0 : std::max(0, nCount) * (w + 3);
    }

    if (m_bFlat) {
        if (bTop) {
            if (nBorder > 1) m_rectTabsArea.top += nBorder - 1;
            m_rectTabsArea.bottom = m_rectTabsArea.top + H;
        } else {
            if (nBorder > 1) m_rectTabsArea.bottom -= nBorder - 1;
            m_rectTabsArea.top = m_rectTabsArea.bottom - H;
        }
        m_rectTabsArea.right -= 1;
        m_rectTabsArea.left += nButtonsWidth + 1;
        if (m_rectTabsArea.right < m_rectTabsArea.left) {
            m_rectTabsArea.left = nBorder > 0 ? rectClient.left + nBorder + 1 : rectClient.left;
            m_rectTabsArea.right = nBorder > 0 ? rectClient.right - nBorder - 1 : rectClient.right;
        }
        int h = m_rectTabsArea.Height();
        if (h + nBorder > rectClient.Height()) {
            m_rectTabsArea.left = m_rectTabsArea.right = 0;
            h = 0;
        }
        int y = m_rectTabsArea.top, nButtonHeight = h;
        if (h != 0) {
            y += std::max(0, (h - w) / 2);
            nButtonHeight = w;
        }
        PlaceNavButtons(rectClient.left + nBorder + 1, y, w, nButtonHeight, bHidden, 3);
    } else {
        if (bTop) {
            m_rectTabsArea.bottom = m_rectTabsArea.top + H;
        } else {
            m_rectTabsArea.top = m_rectTabsArea.bottom - H;
        }
        int x = 0, y = 0;
        if (m_bScroll) {
            m_rectTabsArea.right -= nButtonsWidth;
            // The left button of the slanted family stands before the tabs.
            if (IsSlantedFamily() && !m_bTabListMenu) m_rectTabsArea.OffsetRect(w, 0);
            x = m_rectTabsArea.right + 1;
            y = (m_rectTabsArea.top + m_rectTabsArea.bottom) / 2 - w / 2;
        }
        PlaceNavButtons(x, y, w, w, bHidden, 3);
    }

    // The window area.
    m_rectWndArea = rectClient;
    m_nScrollBarRight = m_rectTabsArea.right - ::GetSystemMetrics(SM_CXVSCROLL);
    if (nBorder > 0) m_rectWndArea.DeflateRect(nBorder + 1, nBorder + 1);
    if (m_bFlat) {
        if (bTop) {
            m_rectWndArea.top = m_rectTabsArea.bottom + nBorder;
            if (nBorder == 0) {
                m_rectWndArea.bottom -= 1;
                m_rectWndArea.left += 1;
            }
        } else {
            m_rectWndArea.bottom = m_rectTabsArea.top;
            if (nBorder == 0) {
                m_rectWndArea.top += 1;
                m_rectWndArea.left += 1;
            }
        }
    } else if (bTop) {
        m_rectWndArea.top = m_rectTabsArea.bottom + nBorder + nPointerHeight;
    } else {
        m_rectWndArea.bottom = m_rectTabsArea.top - nBorder - nPointerHeight;
    }

    if (m_bAutoSizeWindow) {
        for (int i = 0; i < m_iTabsNum; i++) {
            CWnd* pWnd = m_arTabs[i]->m_pWnd;
            if (m_arTabs[i]->m_bVisible && pWnd != NULL && ::IsWindow(pWnd->GetSafeHwnd()))
                pWnd->SetWindowPos(NULL, m_rectWndArea.left, m_rectWndArea.top, m_rectWndArea.Width(),
                                   m_rectWndArea.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }

    RecalcScrollBarPos();
    LayoutTabs();
    // A tab moved to the front for the tab list returns to its place once
    // every tab fits.
    if (!m_bTabDocumentsMenu && m_iTabsNum > 0 && m_arTabIndexes.GetSize() == m_iTabsNum) {
        m_arTabIndexes.RemoveAll();
        LayoutTabs();
    }
    AdjustTabsScroll();

    // Repaint the strip side of the border and everything outside the window area.
    CRect rectInvalidate = rectClient;
    if (nBorder == 0) {
        CutAtStrip(rectInvalidate, 1);
    } else {
        if (!m_bFlat) CutAtStrip(rectInvalidate, 0);
        if (!m_bVisualManagerBorder) {
            rectInvalidate.DeflateRect(1, 1);
        } else if (m_bFlat) {
            CutAtStrip(rectInvalidate, 1);
        }
    }
    InvalidateRect(rectInvalidate, TRUE);

    CRect rectStripSide;
    GetClientRect(rectStripSide);
    if (bTop) {
        rectStripSide.bottom = m_rectWndArea.bottom;
    } else {
        rectStripSide.top = m_rectWndArea.top;
    }
    InvalidateRect(rectStripSide, TRUE);
    UpdateWindow();
}

void CQelPTabWnd::CutAtStrip(CRect& rect, int nInside) const {
    if (m_location == LOCATION_TOP) {
        rect.top = m_rectTabsArea.bottom - nInside;
    } else {
        rect.bottom = m_rectTabsArea.top + nInside;
    }
}

void CQelPTabWnd::CutToStripSide(CRect& rect, int nBeyond) const {
    if (m_location == LOCATION_TOP) {
        rect.bottom = m_rectTabsArea.bottom + nBeyond;
    } else {
        rect.top = m_rectTabsArea.top - nBeyond;
    }
}

// ---- The tabs ---------------------------------------------------------------------------------------

void CQelPTabWnd::LayoutTabs() {
    m_bTabDocumentsMenu = FALSE;
    const int nVisible = GetVisibleTabsNum();
    const int H = GetTabsHeight();
    // A hidden single tab has no rectangle (its strip has no height either).
    if (m_bHideSingleTab && nVisible <= 1) {
        for (int i = 0; i < m_iTabsNum; i++) m_arTabs[i]->m_rect.SetRectEmpty();
        return;
    }
    if (nVisible == 0 || H == 0) return;

    const int nImageMargin = ImageMargin(), nTextMargin = TextMargin();
    const BOOL bTop = m_location == LOCATION_TOP;
    const CRect& area = m_rectTabsArea;
    const BOOL bOrder = m_arTabIndexes.GetSize() == m_iTabsNum;

    CClientDC dc(this);
    CFont* pFont =
        (m_bFlat && m_hFont == NULL && m_fntTabsBold.GetSafeHandle() != NULL) ? &m_fntTabsBold : GetTabFont();
    CFont* pOldFont = dc.SelectObject(pFont);

    m_nTabsTotalWidth = 0;
    int x = area.left - m_nTabsHorzOffset;
    int nPlaceholderWidth = IsNewTabEnabled() ? area.Height() - 2 * nImageMargin : 0;
    int nCloseMode = m_nTabCloseButtonMode;
    if (m_bFlat && (nCloseMode == CLOSE_ACTIVE_HOT || nCloseMode == CLOSE_ALL_HOT)) nCloseMode = CLOSE_ACTIVE;
    if (m_bCentered) nCloseMode = CLOSE_NONE;

    for (int i = 0; i < m_iTabsNum; i++) {
        const int iTab = bOrder ? m_arTabIndexes[i] : i;
        CQelPTabInfo* pTab = m_arTabs[iTab];
        pTab->m_rectClose.SetRectEmpty();
        if (m_pToolTipClose->GetSafeHwnd() != NULL)
            m_pToolTipClose->SetToolRect(this, pTab->m_iTabID, CRect(0, 0, 0, 0));

        const int iw = HasImageIndexOrIcon(pTab) ? m_sizeImage.cx : 0;
        const BOOL bBold = m_bIsActiveTabBold && m_hFont == NULL && !m_bLargeFont &&
                           (m_bIsSlanted || m_bIsCompactSlanted || iTab == m_iActiveTab);
        if (bBold) dc.SelectObject(&g_QelGlobalData.fontBold);

        int nFull = 0;
        if (pTab->m_bVisible) {
            if (pTab->m_bIsNewTabPlaceholder) {
                nFull = pTab->m_strText.IsEmpty() ? nPlaceholderWidth
                                                  : dc.GetTextExtent(pTab->m_strText).cx + 2 * nImageMargin;
                if (m_bFlat) nFull = std::max(nFull, g_QelGlobalUtils.ScaleByDPI(20));
                if (m_bIsRounded) nFull += m_nTabsHeight;
                if (m_bIsSlanted) nFull += area.Height() + 2 * nImageMargin;
                if (m_bIsCompactSlanted) nFull += area.Height() + nImageMargin;
                nPlaceholderWidth = nFull;
            } else {
                int nLabel = 0;
                if (!pTab->m_bIconOnly) {
                    CString strLabel = pTab->m_strText;
                    if (m_bLabelsUpperCase) strLabel.MakeUpper();
                    nLabel = dc.GetTextExtent(strLabel).cx;
                }
                nFull = nLabel + 2 * nTextMargin + iw + nImageMargin;
                if (m_bIsRounded) nFull += m_nTabsHeight;
                if (m_bIsSlanted) nFull += area.Height() + 2 * nImageMargin;
                if (m_bIsCompactSlanted) nFull += area.Height();
                if (m_bCentered) nFull = area.Height();
            }
            const BOOL bLastWithNewTab = m_bNewTab && iTab == m_iTabsNum - 1;
            const BOOL bCloseRoom =
                ((nCloseMode == CLOSE_ACTIVE || nCloseMode == CLOSE_ACTIVE_HOT) && iTab == m_iActiveTab) ||
                nCloseMode == CLOSE_ALL_HOT || nCloseMode == CLOSE_ALL;
            if (!bLastWithNewTab && bCloseRoom) nFull += m_bFlat ? area.Height() + 2 : area.Height() - 2;
        }
        pTab->m_nFullWidth = nFull;
        if (bBold) dc.SelectObject(pFont);

        pTab->m_rect.SetRect(x, area.top, x + nFull, area.top + area.Height() - 2);
        if (!pTab->m_bVisible) {
            pTab->m_rect.SetRectEmpty();
            SetTabToolRect(pTab, FALSE);
            continue;
        }
        if (bTop) pTab->m_rect.OffsetRect(0, 2);

        if (m_bTabListMenu && pTab->m_rect.right > area.right - nPlaceholderWidth && !pTab->m_bIsNewTabPlaceholder) {
            if (iTab == m_iActiveTab && i == 0 &&
                area.right - pTab->m_rect.left >= GetTabOverlap(pTab) + 2 * nTextMargin) {
                pTab->m_rect.right = area.right;
            } else {
                pTab->m_nFullWidth = 0;
                pTab->m_rect.SetRectEmpty();
                m_bTabDocumentsMenu = TRUE;
                SetTabToolRect(pTab, FALSE);
                continue;
            }
        }

        if (m_pToolTip->GetSafeHwnd() != NULL) {
            const BOOL bShow = pTab->m_bAlwaysShowToolTip || m_bCustomToolTips || m_bCentered ||
                               pTab->m_rect.left < area.left || pTab->m_rect.right > area.right;
            SetTabToolRect(pTab, bShow);
        }

        const int nOverlap = GetTabOverlap(pTab);
        x += pTab->m_rect.Width() - nOverlap + 1;
        m_nTabsTotalWidth += pTab->m_rect.Width() + 1 - (IsFirstTab(iTab) ? 0 : nOverlap);
        if (m_bFlat) pTab->m_rect.right += m_nTabsHeight / 2;
    }

    // Styles without navigation buttons share the width when the tabs do not fit.
    if (!m_bScroll && x >= area.right) {
        const int nAvailable = area.Width() - nPlaceholderWidth;
        int nShare = nAvailable / nVisible - 1;
        if (m_bIsRounded)
            nShare = std::max((nAvailable - m_nTabsHeight / 3) / nVisible, m_nTabsHeight / 2 + (int)m_sizeImage.cx);
        int nSpare = 0, nNarrow = 0;
        for (int i = 0; i < m_iTabsNum; i++) {
            const CQelPTabInfo* pTab = m_arTabs[i];
            if (pTab->m_bVisible && pTab->m_nFullWidth < nShare) {
                nSpare += nShare - pTab->m_nFullWidth;
                nNarrow++;
            }
        }
        const int k = nVisible - nNarrow;
        if (k > 0) {
            const int nShare2 = nShare + nSpare / k;
            x = area.left;
            for (int i = 0; i < m_iTabsNum; i++) {
                const int iTab = bOrder ? m_arTabIndexes[i] : i;
                CQelPTabInfo* pTab = m_arTabs[iTab];
                if (!pTab->m_bVisible) {
                    SetTabToolRect(pTab, FALSE);
                    continue;
                }
                const int iw = HasImageIndexOrIcon(pTab) ? m_sizeImage.cx : 0;
                int nWidth = std::min(pTab->m_nFullWidth, nShare2);
                if (pTab->m_bIsNewTabPlaceholder) {
                    nWidth = pTab->m_nFullWidth;
                } else if (nShare2 < nImageMargin + iw) {
                    nWidth = (area.Width() + 2 * m_nTabBorderSize) / nVisible;
                } else if (pTab->m_strText.IsEmpty() || pTab->m_bIconOnly) {
                    nWidth = iw + 2 * nTextMargin;
                }
                if (m_bIsRounded) nWidth += m_nTabsHeight / 2 - 1;
                pTab->m_rect.SetRect(x, area.top, x + nWidth, area.top + area.Height() - 2);
                if (bTop) pTab->m_rect.OffsetRect(0, 2);
                x += nWidth - (m_bIsRounded ? m_nTabsHeight / 2 : 0) + (nSpare > 0 ? 1 : 0);
                if (m_pToolTip->GetSafeHwnd() != NULL)
                    SetTabToolRect(pTab,
                                   pTab->m_nFullWidth > nShare2 || pTab->m_bAlwaysShowToolTip || m_bCustomToolTips);
            }
        }
    } else {
        m_nTabsTotalWidth += m_nTabsHeight / 2;
    }

    dc.SelectObject(pOldFont);

    if (HasTabCloseButtons()) {
        for (int i = 0; i < m_iTabsNum; i++) {
            if (!m_arTabs[i]->m_bVisible) continue;
            if (m_nTabCloseButtonMode == CLOSE_ALL || i == m_iActiveTab) CalcCloseButtonRect(m_arTabs[i], i);
        }
    }

    if (m_bCentered && m_nTabsTotalWidth < area.Width()) {
        const int dx = (area.Width() - m_nTabsTotalWidth) / 2;
        for (int i = 0; i < m_iTabsNum; i++) {
            CQelPTabInfo* pTab = m_arTabs[i];
            if (!pTab->m_bVisible) continue;
            pTab->m_rect.OffsetRect(dx, 0);
            pTab->m_rect.DeflateRect(0, g_QelGlobalData.nTextMarginsHorz);
            SetTabToolRect(pTab, TRUE);
        }
    }
}

void CQelPTabWnd::AdjustTabsScroll() {
    if (!m_bScroll) {
        m_nTabsHorzOffset = 0;
        m_nFirstVisibleTab = 0;
        return;
    }
    if (m_iTabsNum == 0) {
        m_nTabsHorzOffsetMax = m_nTabsHorzOffset = m_nFirstVisibleTab = 0;
        return;
    }
    m_nTabsHorzOffsetMax = std::max(0, (int)(m_rectTabsArea.left + m_nTabsTotalWidth - m_rectTabsArea.right));
    int nOffset = std::max(0, m_nTabsHorzOffset);
    if (!IsSlantedFamily()) nOffset = std::min(nOffset, m_nTabsHorzOffsetMax);
    if (nOffset != m_nTabsHorzOffset) {
        m_nTabsHorzOffset = nOffset;
        LayoutTabs();
        if (GetSafeHwnd() != NULL) {
            InvalidateRect(m_rectTabsArea, TRUE);
            UpdateWindow();
        }
    }
    UpdateNavButtons();
}

BOOL CQelPTabWnd::EnsureVisible(int iTab) {
    if (iTab < 0 || iTab >= m_iTabsNum) return FALSE;
    CQelPTabInfo* pTab = m_arTabs[iTab];
    BOOL bChanged = FALSE;

    if (m_bTabListMenu) {
        if (pTab->m_rect.left + pTab->m_nFullWidth > m_rectTabsArea.right || pTab->m_rect.IsRectEmpty()) {
            MoveTab(iTab, 0);
            bChanged = TRUE;
        }
    } else {
        if (!m_bScroll || m_rectTabsArea.IsRectEmpty()) return TRUE;
        const CRect rect = pTab->m_rect;
        if (!IsSlantedFamily()) {
            if (rect.left < m_rectTabsArea.left) {
                m_nTabsHorzOffset -= m_rectTabsArea.left - rect.left;
                bChanged = TRUE;
            } else if (rect.right > m_rectTabsArea.right && rect.Width() <= m_rectTabsArea.Width()) {
                m_nTabsHorzOffset += rect.right - m_rectTabsArea.right;
                bChanged = TRUE;
            }
        } else if (rect.left < m_rectTabsArea.left || rect.right > m_rectTabsArea.right) {
            const int nOverlap = m_rectTabsArea.Height() - ImageMargin() - 1;
            int nSum = 0;
            for (int i = 0; i <= iTab; i++) {
                if (m_arTabs[i]->m_bVisible) nSum += m_arTabs[i]->m_rect.Width() - nOverlap;
            }
            m_nTabsHorzOffset = 0;
            m_nFirstVisibleTab = 0;
            while (m_nFirstVisibleTab < iTab && nSum > m_rectTabsArea.Width()) {
                const CQelPTabInfo* pFirst = m_arTabs[m_nFirstVisibleTab];
                const int nAdvance = pFirst->m_bVisible ? pFirst->m_rect.Width() - nOverlap : 0;
                m_nTabsHorzOffset += nAdvance;
                nSum -= nAdvance;
                m_nFirstVisibleTab++;
            }
            bChanged = TRUE;
        }
    }

    if (bChanged && GetSafeHwnd() != NULL) {
        LayoutTabs();
        AdjustTabsScroll();
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    return TRUE;
}

// ---- Hit testing -------------------------------------------------------------------------------------

int CQelPTabWnd::GetTabFromPoint(CPoint& pt) const {
    if (!m_rectTabsArea.PtInRect(pt)) return -1;
    if (!IsSlantedFamily()) return CQelPBaseTabWnd::GetTabFromPoint(pt);

    // The active tab lies over its neighbours, except in the slanted corner
    // on the side away from the window area, which shows the tab before it.
    if (m_iActiveTab >= 0 && m_iActiveTab < m_iTabsNum) {
        const CRect rect = m_arTabs[m_iActiveTab]->m_rect;
        if (rect.PtInRect(pt)) {
            const int h = rect.Height();
            const int dy = m_location == LOCATION_TOP ? pt.y - rect.top : rect.bottom - pt.y;
            const int dx = pt.x - rect.left;
            if (IsFirstTab(m_iActiveTab) || pt.x > rect.left + h || dy * dy + dx * dx >= h * h / 2) return m_iActiveTab;
            for (int i = m_iActiveTab - 1; i >= 0; i--) {
                if (m_arTabs[i]->m_bVisible) return i;
            }
            return m_iActiveTab;
        }
    }
    const BOOL bOrder = m_arTabIndexes.GetSize() == m_iTabsNum;
    for (int i = 0; i < m_iTabsNum; i++) {
        const int iTab = bOrder ? m_arTabIndexes[i] : i;
        if (m_arTabs[iTab]->m_bVisible && m_arTabs[iTab]->m_rect.PtInRect(pt)) return iTab;
    }
    return -1;
}

// ---- Close buttons, tooltips, the rename edit --------------------------------------------------------

void CQelPTabWnd::CalcRectEdit(CRect& rectEdit) {
    if (m_bCentered) {
        rectEdit.SetRectEmpty();
        return;
    }
    if (m_iActiveTab >= 0 && m_iActiveTab < m_iTabsNum) {
        if (HasImage(m_iActiveTab)) rectEdit.left += ImageMargin() + m_sizeImage.cx;
        const CRect& rectClose = m_arTabs[m_iActiveTab]->m_rectClose;
        if (!rectClose.IsRectEmpty()) rectEdit.right = rectClose.left - TextMargin();
    }
    rectEdit.DeflateRect(1, 2);
    if (m_bFlat || m_bIsRounded) rectEdit.left += m_nTabsHeight / 2 - 2;
    if (m_bIsSlanted || m_bIsCompactSlanted) rectEdit.left += m_nTabsHeight;
}

void CQelPTabWnd::CalcCloseButtonRect(CQelPTabInfo* pTab, int iTab) {
    CRect rectClose = pTab->m_rect;
    if (!rectClose.IsRectEmpty()) {
        if (rectClose.Width() < rectClose.Height() * 3 / 2) {
            rectClose.SetRectEmpty();
        } else {
            CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
            if (m_bFlat && m_location == LOCATION_BOTTOM) rectClose.top--;
            rectClose.left = rectClose.right - rectClose.Height();
            const int nSize = CQelPMenuImages::Size().cy + 6;
            int nRoom = pTab->m_rect.Height() - 2;
            if (pLook->HasTabCustomColor(this, iTab)) {
                const int d = std::max(3, (int)rectClose.Height() / 6);
                if (m_location == LOCATION_TOP) {
                    rectClose.top += d;
                } else {
                    rectClose.bottom -= d;
                }
                nRoom = nSize;
            }
            rectClose.DeflateRect(0, 1);
            rectClose.bottom = rectClose.top + nSize;
            rectClose.OffsetRect(-pLook->GetTabImageOffset(this), std::max(0, (nRoom - nSize + 2) / 2));
            if (m_bFlat || m_bIsRounded) rectClose.OffsetRect(-m_nTabsHeight / 2, 0);
            rectClose.left = (rectClose.left + rectClose.right) / 2 - nSize / 2;
            rectClose.right = rectClose.left + nSize;
        }
        if (rectClose.right > m_rectTabsArea.right || (m_bNewTab && iTab == m_iTabsNum - 1)) rectClose.SetRectEmpty();
    }
    pTab->m_rectClose = rectClose;

    BOOL bShow = FALSE;
    if (m_pToolTip->GetSafeHwnd() != NULL) {
        TTTOOLINFOW ti = {};
        if (m_pToolTip->GetToolInfo(ti, this, pTab->m_iTabID)) bShow = !::IsRectEmpty(&ti.rect);
    }
    SetTabToolRect(pTab, bShow);
}

void CQelPTabWnd::SetTabToolRect(CQelPTabInfo* pTab, BOOL bShow) {
    if (m_pToolTip->GetSafeHwnd() != NULL) {
        CRect rect(0, 0, 0, 0);
        if (bShow) {
            rect = pTab->m_rect;
            if (!pTab->m_rectClose.IsRectEmpty()) rect.right = pTab->m_rectClose.left - 1;
            if (IsSlantedFamily() && m_nTabCloseButtonMode >= CLOSE_ACTIVE_HOT) rect.left += rect.Height();
        }
        m_pToolTip->SetToolRect(this, pTab->m_iTabID, rect);
    }
    if (m_pToolTipClose->GetSafeHwnd() != NULL) m_pToolTipClose->SetToolRect(this, pTab->m_iTabID, pTab->m_rectClose);
}

void CQelPTabWnd::OnHighlightTab(int iPrevHighlighted) {
    if (!HasTabCloseButtons()) return;
    int nMode = m_nTabCloseButtonMode;
    if (m_bFlat && (nMode == CLOSE_ACTIVE_HOT || nMode == CLOSE_ALL_HOT)) nMode = CLOSE_ACTIVE;

    if (iPrevHighlighted >= 0 && iPrevHighlighted < m_iTabsNum) {
        CQelPTabInfo* pPrev = m_arTabs[iPrevHighlighted];
        pPrev->m_bIsCloseHighlighted = pPrev->m_bIsClosePressed = FALSE;
        if (nMode >= CLOSE_ACTIVE && nMode <= CLOSE_ALL_HOT && iPrevHighlighted != m_iActiveTab) {
            pPrev->m_rectClose.SetRectEmpty();
            InvalidateTab(iPrevHighlighted);
        }
    }
    const int iHot = m_iHighlighted;
    if (iHot < 0 || iHot >= m_iTabsNum || (m_bNewTab && iHot == m_iTabsNum - 1)) return;
    if (nMode == CLOSE_ACTIVE_HOT || nMode == CLOSE_ALL_HOT) {
        CalcCloseButtonRect(m_arTabs[iHot], iHot);
        InvalidateTab(iHot);
    }
}
