// The ribbon panel's layout: caption and height, the column and row
// arrangements with their size reductions, the collapse to the default
// button and the list of widths the panel offers its category.
#include <algorithm>
#include <cstdlib>

#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPUserTool.h"
#include "CQelPUserToolsManager.h"
#include "QelFoundationNeighbours.h"

namespace {
// The bottom that asks a row layout for its natural height.
const int kPanelNaturalBottom = 32767;
// The row index of a full-height element of a row layout.
const int kPanelFullHeightRow = 999;
// Steps of the trial widths while the width list is built.
const int kPanelWidthStep = 16;
// A balanced row layout keeps its width unless it changes by this much.
const int kPanelBalanceTolerance = 33;

BOOL IsRegularMode(const CQelPBaseRibbonElement* pElement) {
    return !pElement->IsCompactMode() && !pElement->IsIntermediateMode();
}
}  // namespace

CSize CQelPRibbonPanel::GetCaptionSize(CDC* pDC) {
    if (m_bToolbarMode) return CSize(0, 0);
    CString strName = GetDisplayName();
    if (strName.IsEmpty()) strName = L" ";
    const CSize sizeText = pDC->GetTextExtent(strName);
    CSize size(sizeText.cx, sizeText.cy + m_nYMargin + 1);
    if (m_btnLaunch.GetID() != 0) size.cx += size.cy + 1;
    return size;
}

int CQelPRibbonPanel::GetHeight(CDC* pDC) {
    int nRow = 0;
    if (m_pParent != NULL) {
        TEXTMETRIC tm;
        pDC->GetTextMetrics(&tm);
        nRow = std::max<int>(tm.tmHeight, m_pParent->GetImageSize(FALSE).cy) + m_nExtraRowHeight + 6;
    }
    int h = m_nMaxRows * nRow;
    m_btnDefault.SetParentCategory(m_pParent);
    m_btnDefault.OnCalcTextSize(pDC);
    h = std::max<int>(h, m_btnDefault.GetRegularSize(pDC).cy);
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
        m_arElements[i]->OnCalcTextSize(pDC);
        h = std::max<int>(h, m_arElements[i]->GetRegularSize(pDC).cy);
    }
    return h + 2 * m_nYMargin + 3;
}

void CQelPRibbonPanel::ShowDefaultButton(CDC* pDC) {
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) m_arElements[i]->SetRect(CRect(0, 0, 0, 0));
    m_rect.right = m_rect.left + m_btnDefault.GetRegularSize(pDC).cx;
    m_nFullWidth = 0;
    m_bShowCaption = FALSE;
    m_btnDefault.SetRect(m_rect);
    m_bForceCollapse = FALSE;
}

void CQelPRibbonPanel::Reposition(CDC* pDC, const CRect& rectIn) {
    m_rectCaption.SetRectEmpty();
    m_rectPaletteMenuTop.SetRectEmpty();
    m_rectPaletteMenuBottom.SetRectEmpty();
    if (IsPaletteMode()) {
        RepositionPalette(pDC, rectIn);
        return;
    }
    if (m_bMenuMode) {
        RepositionMenu(pDC, rectIn);
        return;
    }
    m_btnDefault.SetParentCategory(m_pParent);
    m_btnLaunch.SetParentCategory(m_pParent);
    m_btnLaunch.SetPanel(this);
    m_btnDefault.OnCalcTextSize(pDC);
    const int nDefaultWidth = m_btnDefault.GetRegularSize(pDC).cx;
    m_rect = rectIn;
    m_btnLaunch.SetRect(CRect(0, 0, 0, 0));
    if (m_bForceCollapse) {
        ShowDefaultButton(pDC);
        return;
    }

    m_nFullWidth = 0;
    m_btnDefault.SetRect(CRect(0, 0, 0, 0));
    m_nRows = 0;
    m_bShowCaption = TRUE;
    const CSize sizeCaption = GetCaptionSize(pDC);
    if (!m_bNoCaptionWidening) m_rect.right = m_rect.left + std::max<int>(sizeCaption.cx, rectIn.Width());
    const int nAvailWidth = rectIn.Width() - m_nXMargin;
    const int nAvailHeight = rectIn.Height() - m_nYMargin - sizeCaption.cy;

    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        pElement->OnCalcTextSize(pDC);
        if (m_bToolbarMode)
            pElement->SetCompactMode(TRUE);
        else
            pElement->SetInitialMode(FALSE);
        pElement->SetRow(-1);
        pElement->SetSameWidth(FALSE);
        // A toolbar panel's elements size, draw and place their key tips as
        // the quick access toolbar's copies do.
        pElement->SetOneRow(m_bToolbarMode);
    }

    const BOOL bColumns = m_bAlignByColumn && !m_bToolbarMode;
    const BOOL bFits = bColumns ? RepositionColumns(pDC, nAvailWidth, nAvailHeight)
                                : RepositionRows(pDC, rectIn, nAvailWidth, nAvailHeight, sizeCaption.cy);
    if (!bFits) {
        ShowDefaultButton(pDC);
        return;
    }
    if (!m_bToolbarMode) FinishLayout(pDC, bColumns, nAvailWidth, sizeCaption, nDefaultWidth);
}

// --- column mode ------------------------------------------------------------

BOOL CQelPRibbonPanel::RepositionColumns(CDC* pDC, int nAvailWidth, int nAvailHeight) {
    for (;;) {
        int x = 0, w = 0, y = 0;
        CMap<int, int, int, int> mapColumnCounts;
        for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
            CQelPBaseRibbonElement* pElement = m_arElements[i];
            const CSize size = pElement->GetSize(pDC);
            if (size == CSize(0, 0)) {
                pElement->SetRect(CRect(0, 0, 0, 0));
                continue;
            }
            if (pElement->IsSeparator()) {
                x += w;
                pElement->SetRect(
                    CRect(CPoint(m_rect.left + m_nXMargin + x, m_rect.top + m_nYMargin), CSize(size.cx, nAvailHeight)));
                w = 0;
                y = 0;
                x += m_nXMargin + size.cx;
                continue;
            }
            // A vertical slider fills its column.
            const int h = pElement->WantsNavigationKeys() ? nAvailHeight : size.cy;
            if (y + h > nAvailHeight) {
                if (y == 0) return FALSE;
                x += w;
                y = 0;
                w = 0;
            }
            const int nLeft = m_rect.left + m_nXMargin + x;
            pElement->SetRect(CRect(CPoint(nLeft, m_rect.top + m_nYMargin + y), CSize(size.cx, h)));
            int nCount = 0;
            mapColumnCounts.Lookup(nLeft, nCount);
            mapColumnCounts[nLeft] = nCount + 1;
            w = std::max<int>(w, size.cx);
            y += h;
        }
        if (x + w <= nAvailWidth) {
            m_nFullWidth = x + w;
            return TRUE;
        }
        if (w == 0 || !ReduceColumnLayout(pDC, mapColumnCounts)) return FALSE;
    }
}

void CQelPRibbonPanel::CompactRun(int nFirst, int n) {
    for (int j = nFirst; j < nFirst + n && j < GetCount(); ++j) {
        if (!IsElementShown(j)) {
            ++j;
            continue;
        }
        m_arElements[j]->SetCompactMode(TRUE);
    }
}

BOOL CQelPRibbonPanel::ReduceColumnLayout(CDC* pDC, const CMap<int, int, int, int>& mapColumnCounts) {
    const int nCount = GetCount();
    // 1. A gallery gives up one column.
    for (int i = 0; i < nCount; ++i) {
        if (IsElementShown(i) && m_arElements[i]->CanBeReduced()) {
            m_arElements[i]->ReduceSize(pDC);
            return TRUE;
        }
    }
    // 2. A run of regular elements from the end becomes intermediate.
    const int nRun = std::min<int>(m_nMaxRows, nCount);
    int nCounted = 0;
    for (int i = nCount - 1; i >= 0; --i) {
        if (!IsElementShown(i)) continue;
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        if (IsRegularMode(pElement) && pElement->CanBeCompacted()) {
            if (++nCounted == nRun) {
                CompactRun(i, nRun);
                return TRUE;
            }
        } else {
            nCounted = 0;
        }
    }
    // 3. A column of intermediate elements from the end becomes compact.
    BOOL bTracking = FALSE;
    int nTrackedLeft = 0;
    nCounted = 0;
    for (int i = nCount - 1; i >= 0; --i) {
        if (!IsElementShown(i)) continue;
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        const int nLeft = pElement->GetRect().left;
        if (bTracking && nLeft != nTrackedLeft) {
            bTracking = FALSE;
            nCounted = 0;
            continue;
        }
        bTracking = TRUE;
        nTrackedLeft = nLeft;
        if (!pElement->IsIntermediateMode() || !pElement->HasCompactMode()) {
            bTracking = FALSE;
            nCounted = 0;
            continue;
        }
        if (++nCounted == m_nMaxRows) {
            CompactRun(i, m_nMaxRows);
            return TRUE;
        }
    }
    // 4. A regular element before an intermediate one joins its column when
    // that column has room.
    const int nStart = nCount >= 3 ? 1 : 0;
    for (int i = nStart; i + 1 < nCount; ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        if (!IsElementShown(i) || !IsRegularMode(pElement) || !pElement->CanBeCompacted()) continue;
        CQelPBaseRibbonElement* pNext = m_arElements[i + 1];
        if (!pNext->IsIntermediateMode()) continue;
        int nInColumn = 0;
        mapColumnCounts.Lookup(pNext->GetRect().left, nInColumn);
        if (nInColumn < m_nMaxRows) {
            pElement->SetCompactMode(TRUE);
            return TRUE;
        }
        break;
    }
    // 5. Every intermediate element that can, becomes compact.
    BOOL bChanged = FALSE;
    for (int i = nStart; i < nCount; ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        if (IsElementShown(i) && pElement->IsIntermediateMode() && pElement->HasCompactMode()) {
            pElement->SetCompactMode(TRUE);
            bChanged = TRUE;
        }
    }
    return bChanged;
}

// --- row mode ---------------------------------------------------------------

BOOL CQelPRibbonPanel::RepositionRows(CDC* pDC, const CRect& rectIn, int nAvailWidth, int nAvailHeight,
                                      int nCaptionHeight) {
    int nMapped = 0;
    if (!m_bIsCalcWidth && m_mapRowWidths.Lookup(nAvailWidth, nMapped)) nAvailWidth = nMapped;
    const BOOL bNaturalHeight = rectIn.bottom == kPanelNaturalBottom;
    CArray<int, int> arRowWidths;
    int x = 0;

    // Large elements (and a separator after one) take full-height columns first.
    if (!m_bToolbarMode) {
        BOOL bAfterLarge = FALSE;
        int nLargeHeight = nAvailHeight;
        for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
            CQelPBaseRibbonElement* pElement = m_arElements[i];
            const BOOL bLarge = pElement->HasLargeMode() && IsRegularMode(pElement);
            const BOOL bSeparator = pElement->IsSeparator() && bAfterLarge;
            bAfterLarge = bLarge;
            if (!bLarge && !bSeparator) continue;
            const CSize size = pElement->GetSize(pDC);
            if (size == CSize(0, 0)) continue;
            int h = bNaturalHeight ? size.cy : nAvailHeight;
            if (bSeparator) h = nLargeHeight;
            nLargeHeight = h;
            pElement->SetRect(CRect(CPoint(m_rect.left + m_nXMargin + x, m_rect.top + m_nYMargin), CSize(size.cx, h)));
            pElement->SetRow(kPanelFullHeightRow);
            x += m_nXMargin + size.cx;
        }
    }
    const int x0 = x;
    m_nFullWidth = std::max<int>(0, x0 - 1);

    // The other elements flow in rows.
    int nRowTop = 0, nRowHeight = 0;
    BOOL bRowEmpty = TRUE;
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        if (pElement->GetRow() != -1) continue;
        const CSize size = pElement->GetSize(pDC);
        if (size == CSize(0, 0) || pElement->IsSeparator()) {
            pElement->SetRect(CRect(0, 0, 0, 0));
            continue;
        }
        if (x + size.cx + m_nXMargin - 1 > nAvailWidth) {
            if (bRowEmpty) return FALSE;
            arRowWidths.Add(x);
            nRowTop += nRowHeight + (m_bToolbarMode ? m_nYMargin : 0);
            ++m_nRows;
            x = x0;
            nRowHeight = 0;
            bRowEmpty = TRUE;
        }
        if (nRowTop + size.cy > nAvailHeight) return FALSE;
        pElement->SetRect(CRect(CPoint(m_rect.left + m_nXMargin + x, m_rect.top + m_nYMargin + nRowTop), size));
        pElement->SetRow(m_nRows);
        nRowHeight = std::max<int>(nRowHeight, size.cy);
        bRowEmpty = FALSE;
        x += size.cx + m_nXMargin - 1;
        m_nFullWidth = std::max<int>(m_nFullWidth, x - 1);
    }
    arRowWidths.Add(x);
    ++m_nRows;
    if (bNaturalHeight) {
        int nBottom = m_rect.top;
        for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i)
            nBottom = std::max<int>(nBottom, m_arElements[i]->GetRect().bottom);
        m_rect.bottom = nBottom + m_nYMargin + nCaptionHeight;
    }

    if (!m_bListMode && m_nRows > 1 && !m_bNoRowBalancing) {
        // Each move leaves the widest row narrower; the bound ends a layout
        // whose rows keep trading one element.
        for (int nMoves = 0; nMoves < GetCount() * m_nRows && BalanceRows(arRowWidths); ++nMoves) {}
    }

    if (!bNaturalHeight && !m_bToolbarMode && m_nRows > 1) {
        const int nGap = (nAvailHeight - m_nRows * nRowHeight) / (m_nRows + 1);
        if (nGap > 0) {
            for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
                CQelPBaseRibbonElement* pElement = m_arElements[i];
                const int r = pElement->GetRow();
                if (r < 0 || r == kPanelFullHeightRow || pElement->GetRect().IsRectEmpty()) continue;
                CRect rect = pElement->GetRect();
                rect.OffsetRect(0, (r + 1) * nGap - r);
                pElement->SetRect(rect);
            }
        }
    }
    if (m_bListMode && nRowHeight > 0 && GetCount() > 0) {
        CQelPBaseRibbonElement* pLast = m_arElements[GetCount() - 1];
        CRect rect = pLast->GetRect();
        rect.bottom = rect.top + nRowHeight;
        pLast->SetRect(rect);
    }
    return TRUE;
}

BOOL CQelPRibbonPanel::BalanceRows(CArray<int, int>& arRowWidths) {
    int nWidest = 0;
    for (int r = 1; r < (int)arRowWidths.GetSize(); ++r)
        if (arRowWidths[r] > arRowWidths[nWidest]) nWidest = r;
    CQelPBaseRibbonElement* pNarrowest = NULL;
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        if (pElement->GetRow() != nWidest || pElement->GetRect().IsRectEmpty()) continue;
        if (pNarrowest == NULL || pElement->GetRect().Width() < pNarrowest->GetRect().Width()) pNarrowest = pElement;
    }
    if (pNarrowest == NULL) return FALSE;
    const int m = pNarrowest->GetRect().Width();
    int nTarget = -1;
    for (int r = nWidest + 1; r < (int)arRowWidths.GetSize(); ++r) {
        if (arRowWidths[r] + m < arRowWidths[nWidest]) {
            nTarget = r;
            break;
        }
    }
    if (nTarget < 0) return FALSE;

    int nLeft = -1, nTop = 0;
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
        const CQelPBaseRibbonElement* pElement = m_arElements[i];
        if (pElement->GetRow() != nTarget || pElement->GetRect().IsRectEmpty()) continue;
        nLeft = std::max<int>(nLeft, pElement->GetRect().right + m_nXMargin);
        nTop = pElement->GetRect().top;
    }
    if (nLeft < 0) return FALSE;
    const CRect rectOld = pNarrowest->GetRect();
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        if (pElement->GetRow() != nWidest || pElement->GetRect().left <= rectOld.left) continue;
        CRect rect = pElement->GetRect();
        rect.OffsetRect(-(m_nXMargin + m), 0);
        pElement->SetRect(rect);
    }
    pNarrowest->SetRect(CRect(CPoint(nLeft, nTop), rectOld.Size()));
    pNarrowest->SetRow(nTarget);
    arRowWidths[nWidest] -= m_nXMargin + m;
    arRowWidths[nTarget] += m_nXMargin + m;

    int nRight = m_rect.left + m_nXMargin;
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i)
        if (!m_arElements[i]->GetRect().IsRectEmpty()) nRight = std::max<int>(nRight, m_arElements[i]->GetRect().right);
    const int nFullWidth = nRight - (m_rect.left + m_nXMargin);
    if (std::abs(nFullWidth - m_nFullWidth) >= kPanelBalanceTolerance) m_nFullWidth = nFullWidth;
    return TRUE;
}

// --- finishing --------------------------------------------------------------

void CQelPRibbonPanel::CenterColumnVert(int nFirst, int nLast, int nCaptionHeight) {
    const int nFree =
        std::max<int>(0, m_rect.bottom - m_arElements[nLast]->GetRect().bottom - m_nYMargin - nCaptionHeight);
    const BOOL bTwo = nLast - nFirst == 1;
    for (int i = nFirst; i <= nLast; ++i) {
        const int dy = bTwo ? nFree * (i - nFirst + 1) / 3 : nFree / 2;
        CRect rect = m_arElements[i]->GetRect();
        rect.OffsetRect(0, dy);
        m_arElements[i]->SetRect(rect);
    }
}

void CQelPRibbonPanel::MakeColumnSameWidth(int nFirst, int nLast) {
    int nWidest = 0;
    for (int i = nFirst; i <= nLast; ++i) nWidest = std::max<int>(nWidest, m_arElements[i]->GetRect().Width());
    for (int i = nFirst; i <= nLast; ++i) {
        CRect rect = m_arElements[i]->GetRect();
        rect.right = rect.left + nWidest;
        m_arElements[i]->SetRect(rect);
        m_arElements[i]->SetSameWidth(TRUE);
    }
}

void CQelPRibbonPanel::FinishLayout(CDC* pDC, BOOL bColumns, int nAvailWidth, CSize sizeCaption, int nDefaultWidth) {
    (void)pDC;
    if (m_bStretchSingle && GetCount() == 1 && m_arElements[0]->CanBeStretchedHorizontally() && IsElementShown(0)) {
        CRect rect = m_arElements[0]->GetRect();
        rect.right = rect.left + nAvailWidth;
        m_arElements[0]->SetRect(rect);
    }
    if (bColumns && (m_bCenterColumnVert || m_bJustifyColumns)) {
        for (int nFirst = 0; nFirst < GetCount();) {
            if (!IsElementShown(nFirst)) {
                ++nFirst;
                continue;
            }
            int nLast = nFirst;
            while (nLast + 1 < GetCount() && IsElementShown(nLast + 1) &&
                   m_arElements[nLast + 1]->GetRect().left == m_arElements[nFirst]->GetRect().left)
                ++nLast;
            if (m_bCenterColumnVert) CenterColumnVert(nFirst, nLast, sizeCaption.cy);
            if (m_bJustifyColumns) MakeColumnSameWidth(nFirst, nLast);
            nFirst = nLast + 1;
        }
    }

    int c = 0;
    if (bColumns) {
        BOOL bAnyShown = FALSE;
        int nRight = 0;
        for (int i = 0; i < GetCount(); ++i) {
            if (!IsElementShown(i)) continue;
            nRight = bAnyShown ? std::max<int>(nRight, m_arElements[i]->GetRect().right)
                               : (int)m_arElements[i]->GetRect().right;
            bAnyShown = TRUE;
        }
        if (bAnyShown) c = std::max<int>(0, nRight - m_nXMargin / 2 - m_rect.left - 1);
    } else {
        c = m_nFullWidth - 1;
    }
    if (c < sizeCaption.cx && !m_bNoCaptionWidening) {
        const int dx = (sizeCaption.cx - c) / 2;
        for (int i = 0; i < GetCount(); ++i) {
            CRect rect = m_arElements[i]->GetRect();
            if (rect.IsRectEmpty()) continue;
            rect.OffsetRect(dx, 0);
            m_arElements[i]->SetRect(rect);
        }
        m_nFullWidth = std::max<int>(m_nFullWidth, sizeCaption.cx);
        c = sizeCaption.cx;
    }
    if (GetCount() == 0) m_nFullWidth = std::max<int>(sizeCaption.cx, nDefaultWidth) + m_nXMargin;
    m_rect.right = c < nDefaultWidth ? m_rect.left + m_nXMargin + nDefaultWidth : m_rect.left + 2 * m_nXMargin + c;

    if (m_btnLaunch.GetID() != 0 && QelFoundationNeighbours::IsCommandPermitted(m_btnLaunch.GetID())) {
        if (m_btnLaunch.IsHidden()) {
            m_btnLaunch.SetRect(CRect(m_rect.right, m_rect.top, m_rect.right, m_rect.top));
        } else {
            CRect r = m_rect;
            r.DeflateRect(1, 1);
            const int ch = sizeCaption.cy;
            m_btnLaunch.SetRect(CRect(r.right - ch, r.bottom - ch + 1, r.right - 1, r.bottom - 1));
        }
    }
    if (m_bShowCaption) {
        m_rectCaption = m_rect;
        m_rectCaption.top = m_rectCaption.bottom - sizeCaption.cy - 1;
    }
}

// --- width list -------------------------------------------------------------

void CQelPRibbonPanel::ReplaceUserTools() {
    if (g_pUserToolsManager == NULL) return;
    for (int i = GetCount() - 1; i >= 0; --i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        if (!g_pUserToolsManager->IsUserToolCommand(pElement->GetID())) continue;
        // The highlighted element may be one of those deleted.
        if (m_pHighlighted == pElement) m_pHighlighted = NULL;
        m_arElements.RemoveAt(i);
        delete pElement;
    }
    for (int i = 0; i < GetCount(); ++i) {
        if (m_arElements[i]->GetID() != g_pUserToolsManager->GetToolsEntryCmd()) continue;
        const CObList& lstTools = g_pUserToolsManager->GetUserTools();
        int nAt = i + 1;
        for (POSITION pos = lstTools.GetHeadPosition(); pos != NULL;) {
            CQelPUserTool* pTool = DYNAMIC_DOWNCAST(CQelPUserTool, lstTools.GetNext(pos));
            if (pTool == NULL) continue;
            CQelPRibbonButton* pButton =
                new CQelPRibbonButton(pTool->GetCommandId(), pTool->m_strLabel, pTool->GetIcon());
            pButton->SetParentCategory(m_pParent);
            pButton->UpdateTooltipInfo();
            pButton->SetToolTipText(pTool->m_strLabel);
            m_arElements.InsertAt(nAt++, pButton);
        }
        break;
    }
}

void CQelPRibbonPanel::RecalcWidths(CDC* pDC, int nHeight) {
    CRect rectWork(0, 0, ::GetSystemMetrics(SM_CXSCREEN), 0);
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
    const int nScreenWidth = rectWork.Width();
    m_btnDefault.SetParentCategory(m_pParent);
    m_btnDefault.OnCalcTextSize(pDC);
    const int nDefaultWidth = m_btnDefault.GetRegularSize(pDC).cx;
    m_arWidths.RemoveAll();
    m_mapRowWidths.RemoveAll();
    m_nCurrWidthIndex = 0;
    m_bIsCalcWidth = TRUE;

    ReplaceUserTools();

    if (m_bAlignByColumn && !m_bToolbarMode) {
        int nTrial = kPanelNaturalBottom;
        Reposition(pDC, CRect(0, 0, nTrial, nHeight));
        for (;;) {
            if (!m_bShowCaption) break;
            const int w = m_nFullWidth;
            const BOOL bNarrower = m_arWidths.GetSize() == 0 || w < m_arWidths[m_arWidths.GetSize() - 1];
            if (bNarrower) {
                if (w <= nDefaultWidth || (GetCount() == 1 && w <= nDefaultWidth * 3 / 2)) {
                    if (m_arWidths.GetSize() == 0) m_arWidths.Add(w);
                    break;
                }
                m_arWidths.Add(w);
                nTrial = w - kPanelWidthStep;
            } else {
                nTrial -= kPanelWidthStep;
            }
            if (nTrial <= 2 * m_nXMargin) break;
            Reposition(pDC, CRect(0, 0, nTrial, nHeight));
        }
    } else if (m_bListMode) {
        Reposition(pDC, CRect(0, 0, nScreenWidth - 10, nHeight));
        m_arWidths.Add(m_nFullWidth);
    } else {
        for (int k = 1; k <= m_nMaxRows; ++k) {
            for (int nTrial = nDefaultWidth + 1; nTrial < nScreenWidth; nTrial += kPanelWidthStep) {
                Reposition(pDC, CRect(0, 0, nTrial, nHeight));
                if (m_arWidths.GetSize() > 0 && m_nFullWidth > m_arWidths[m_arWidths.GetSize() - 1]) break;
                if (m_nRows == k && m_nFullWidth > 0) {
                    if (k == m_nMaxRows - 1 && !m_bToolbarMode) m_arWidths.RemoveAll();
                    m_arWidths.Add(m_nFullWidth);
                    m_mapRowWidths[m_nFullWidth + m_nXMargin] = nTrial;
                    break;
                }
            }
        }
        if (m_arWidths.GetSize() == 0) m_arWidths.Add(kPanelNaturalBottom);
    }

    IsNonCollapsible();
    if (!m_bIsNonCollapsible) m_arWidths.Add(nDefaultWidth);
    m_bIsCalcWidth = FALSE;
}
