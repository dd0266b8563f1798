// The ribbon panel as a gallery's popup: its layout (menu items above, the
// captions and items flowing in rows, menu items below, the scroll bar),
// drawing, scrolling and natural size.
#include <algorithm>
#include <vector>

#include "CQelPGlobalUtils.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonLabel.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonUndoButton.h"
#include "CQelPToolBar.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

namespace {

// The bottom limit of a popup laid out at its natural height.
const int kNaturalHeightRoom = 32676;
// The gap between the grid and the menu items below it.
const int kPaletteMenuGap = 4;
// How far outside the middle of a side an item looks for a neighbour.
const int kNeighbourProbe = 2;
// Extra room of a menu item's row in the natural width: 4 x 3 pixels.
const int kMenuItemExtra = 4 * 3;

BOOL IsGridElement(const CQelPBaseRibbonElement* pElement) {
    return pElement->IsKindOf(RUNTIME_CLASS(CQelPRibbonPaletteIcon)) ||
           pElement->IsKindOf(RUNTIME_CLASS(CQelPRibbonLabel));
}

BOOL IsCaption(const CQelPBaseRibbonElement* pElement) { return pElement->IsKindOf(RUNTIME_CLASS(CQelPRibbonLabel)); }

// The menu gutter: the menu image width with its margins.
int MenuImageColumn() {
    CSize sizeMenuImage;
    CQelPToolBar::GetMenuImageSize(sizeMenuImage);
    return 2 * CQelPVisualManager::GetInstance()->GetMenuImageMargin() + sizeMenuImage.cx;
}

}  // namespace

CRect CQelPRibbonPanel::GetPaletteItemsRect() const {
    CRect rect = m_rect;
    if (!m_rectPaletteMenuTop.IsRectEmpty()) rect.top = m_rectPaletteMenuTop.bottom;
    if (!m_rectPaletteMenuBottom.IsRectEmpty()) rect.bottom = m_rectPaletteMenuBottom.top;
    return rect;
}

void CQelPRibbonPanel::RepositionPalette(CDC* pDC, const CRect& rectIn) {
    if (m_pPaletteButton == NULL || rectIn == CRect(0, 0, 0, 0)) return;
    m_nPaletteScrollPos = 0;
    m_nXMargin = m_nYMargin = 0;
    m_rectPaletteMenuTop.SetRectEmpty();
    m_rectPaletteMenuBottom.SetRectEmpty();
    CRect rect = rectIn;
    const BOOL bNatural = rect.bottom <= 0;
    const int nBottomLimit = bNatural ? rect.top + kNaturalHeightRoom : rect.bottom;
    const BOOL bResizable = m_pPaletteButton->IsMenuResizeEnabled();
    const int cxScroll = (!bNatural || bResizable) ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    int nIconsRight = rect.right;
    if (m_bPaletteScrollBarShown)
        nIconsRight = rect.right - cxScroll;
    else
        rect.right += cxScroll;
    const BOOL bUndo = m_pPaletteButton->IsKindOf(RUNTIME_CLASS(CQelPRibbonUndoButton));

    // The menu items, sized alike.
    CArray<CSize, CSize> arSizes;
    arSizes.SetSize(GetCount());
    int nRowHeight = 0;
    for (int i = 0; i < GetCount(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        if (IsGridElement(pElement)) continue;
        pElement->OnCalcTextSize(pDC);
        pElement->SetCompactMode(TRUE);
        if (pElement->GetImageSize(FALSE) == CSize(0, 0)) pElement->SetCompactMode(FALSE);
        pElement->SetTextOnRight(TRUE);
        arSizes[i] = pElement->GetSize(pDC);
        nRowHeight = std::max<int>(nRowHeight, arSizes[i].cy);
    }

    int y = rect.top;
    int nIconsLimit = nBottomLimit;
    if (m_bPaletteScrollBarShown) {
        int nBelow = 0;
        for (int i = 0; i < GetCount(); ++i)
            if (!IsGridElement(m_arElements[i]) && !m_arElements[i]->IsOnTop()) nBelow += arSizes[i].cy;
        m_rectPaletteMenuBottom = CRect(rect.left, nBottomLimit - nBelow, rect.right, nBottomLimit);
        nIconsLimit = m_rectPaletteMenuBottom.top - kPaletteMenuGap;
        int yBelow = m_rectPaletteMenuBottom.top;
        for (int i = 0; i < GetCount(); ++i) {
            CQelPBaseRibbonElement* pElement = m_arElements[i];
            if (IsGridElement(pElement)) continue;
            if (pElement->IsOnTop()) {
                pElement->SetRect(CRect(rect.left, y, rect.right, y + arSizes[i].cy));
                y += arSizes[i].cy;
                m_rectPaletteMenuTop = CRect(rect.left, rect.top, rect.right, y);
            } else {
                pElement->SetRect(CRect(rect.left, yBelow, rect.right, yBelow + arSizes[i].cy));
                yBelow += arSizes[i].cy;
            }
        }
        if (!m_rectPaletteMenuTop.IsRectEmpty()) ++y;
        if (nBelow == 0) m_rectPaletteMenuBottom.SetRectEmpty();
    } else {
        // The menu items' texts line up after the widest small image among
        // them; without any image after the category's small image, or the
        // menu's image column.
        int cxTextOffset = 0;
        BOOL bAnyItem = FALSE;
        for (int i = 0; i < GetCount(); ++i) {
            if (IsGridElement(m_arElements[i])) continue;
            bAnyItem = TRUE;
            cxTextOffset = std::max<int>(cxTextOffset, m_arElements[i]->GetImageSize(TRUE).cx);
        }
        if (bAnyItem && cxTextOffset == 0 && !bUndo) {
            CQelPRibbonCategory* pCategory = m_pParent != NULL ? m_pParent : m_pPaletteButton->GetParentCategory();
            cxTextOffset = pCategory != NULL ? pCategory->GetImageSize(FALSE).cx : MenuImageColumn();
        }
        for (int i = 0; i < GetCount(); ++i)
            if (!IsGridElement(m_arElements[i])) m_arElements[i]->SetTextLeftOverride(cxTextOffset);
        for (int i = 0; i < GetCount(); ++i) {
            CQelPBaseRibbonElement* pElement = m_arElements[i];
            if (IsGridElement(pElement)) continue;
            if (!pElement->IsOnTop()) continue;
            if (arSizes[i].cx == 0 && !bUndo) {
                pElement->SetRect(CRect(0, 0, 0, 0));
                continue;
            }
            pElement->SetRect(CRect(rect.left, y, rect.right, y + nRowHeight));
            y += nRowHeight;
            m_rectPaletteMenuTop = CRect(rect.left, rect.top, rect.right, y);
        }
    }
    const int yIcons = y;

    // The captions and items flow in rows.
    const int nSpacing = m_pPaletteButton->GetGroupSpacing();
    const BOOL bListMode = m_pPaletteButton->IsMenuListMode();
    int x = rect.left;
    int nRowBottom = y;
    int nLastBottom = y;
    BOOL bPlaced = FALSE;
    for (int i = 0; i < GetCount(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        if (!IsGridElement(pElement)) continue;
        if (IsCaption(pElement)) {
            pElement->OnCalcTextSize(pDC);
            if (pElement->GetText().IsEmpty()) {
                pElement->SetRect(CRect(0, 0, 0, 0));
                if (bPlaced) {
                    y = nRowBottom + nSpacing;
                    nRowBottom = y;
                    x = rect.left;
                }
                continue;
            }
            if (bPlaced) y = nRowBottom + 1;
            const CSize size = pElement->GetSize(pDC);
            pElement->SetRect(CRect(rect.left, y, nIconsRight, y + size.cy));
            nLastBottom = y + size.cy;
            y = nLastBottom + nSpacing;
            nRowBottom = y;
            x = rect.left;
            bPlaced = TRUE;
            continue;
        }
        pElement->SetCompactMode(FALSE);
        const CSize size = pElement->GetSize(pDC);
        const int cx = bListMode ? rect.Width() : size.cx;
        if (x != rect.left && x + cx > nIconsRight) {
            y = nRowBottom;
            x = rect.left;
        }
        pElement->SetRect(CRect(x, y, x + cx, y + size.cy));
        pElement->OnAfterChangeRect(pDC);
        x += cx;
        nRowBottom = std::max<int>(nRowBottom, y + size.cy);
        nLastBottom = std::max<int>(nLastBottom, y + size.cy);
        bPlaced = TRUE;
    }
    if (!m_bPaletteScrollBarShown) rect.bottom = std::min(nLastBottom, nBottomLimit);

    // The menu items below the grid, in rows of the shared height.
    if (!m_bPaletteScrollBarShown) {
        int yBelow = rect.bottom + kPaletteMenuGap;
        for (int i = 0; i < GetCount(); ++i) {
            CQelPBaseRibbonElement* pElement = m_arElements[i];
            if (IsGridElement(pElement) || pElement->IsOnTop()) continue;
            if (m_rectPaletteMenuBottom.IsRectEmpty())
                m_rectPaletteMenuBottom = CRect(rect.left, rect.bottom + kPaletteMenuGap, rect.right, yBelow);
            pElement->SetRect(CRect(rect.left, yBelow, rect.right, yBelow + nRowHeight));
            yBelow += nRowHeight;
            m_rectPaletteMenuBottom.bottom = yBelow;
        }
        if (!m_rectPaletteMenuBottom.IsRectEmpty()) rect.bottom = yBelow;
    }
    m_nFullWidth = rect.Width();
    m_rect = rect;
    m_nPaletteIconsBottom = nLastBottom;

    // Every item notes on which sides another item touches it. The items
    // flow from the top, so a probe looks back from the last item that
    // starts above it, no further than the tallest item.
    std::vector<CQelPRibbonPaletteIcon*> arPlaced;
    std::vector<int> arTops;
    int cyTallest = 0;
    for (int i = 0; i < GetCount(); ++i) {
        CQelPRibbonPaletteIcon* pIcon = DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, m_arElements[i]);
        if (pIcon == NULL || pIcon->GetRect().IsRectEmpty()) continue;
        arPlaced.push_back(pIcon);
        arTops.push_back(pIcon->GetRect().top);
        cyTallest = std::max<int>(cyTallest, pIcon->GetRect().Height());
    }
    auto touches = [&](const CQelPRibbonPaletteIcon* pSelf, CPoint pt) {
        const int nAfter = (int)(std::upper_bound(arTops.begin(), arTops.end(), pt.y) - arTops.begin());
        for (int j = nAfter - 1; j >= 0 && arTops[j] > pt.y - cyTallest; --j)
            if (arPlaced[j] != pSelf && arPlaced[j]->GetRect().PtInRect(pt)) return TRUE;
        return FALSE;
    };
    for (CQelPRibbonPaletteIcon* pIcon : arPlaced) {
        const CRect r = pIcon->GetRect();
        const CPoint c = r.CenterPoint();
        pIcon->SetPosition(!touches(pIcon, CPoint(r.left - kNeighbourProbe, c.y)),
                           !touches(pIcon, CPoint(r.right + kNeighbourProbe - 1, c.y)),
                           !touches(pIcon, CPoint(c.x, r.top - kNeighbourProbe)),
                           !touches(pIcon, CPoint(c.x, r.bottom + kNeighbourProbe - 1)));
    }

    // The scroll bar beside the grid.
    if (m_pPaletteScrollBar == NULL || m_pPaletteScrollBar->GetSafeHwnd() == NULL) return;
    if (bNatural && !bResizable) return;
    const int yTop = !m_rectPaletteMenuTop.IsRectEmpty() ? m_rectPaletteMenuTop.bottom + 1 : yIcons;
    const int yBottom = !m_rectPaletteMenuBottom.IsRectEmpty() ? m_rectPaletteMenuBottom.top - 1 : rect.bottom;
    m_pPaletteScrollBar->SetWindowPos(NULL, rect.right - cxScroll, yTop, cxScroll, std::max(0, yBottom - yTop - 1),
                                      SWP_NOZORDER | SWP_NOACTIVATE);
    const int nVisible = nIconsLimit - yIcons;
    const int nContent = nLastBottom - m_rectPaletteMenuTop.Height();
    SCROLLINFO si = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
    if (nVisible < nContent) {
        si.nPage = nVisible;
        si.nMax = nContent;
        m_pPaletteScrollBar->EnableScrollBar(ESB_ENABLE_BOTH);
        m_pPaletteScrollBar->SetScrollInfo(&si, TRUE);
    } else {
        m_pPaletteScrollBar->SetScrollInfo(&si, TRUE);
        if (!bNatural) m_pPaletteScrollBar->EnableScrollBar(ESB_DISABLE_BOTH);
    }
}

void CQelPRibbonPanel::ScrollPalette(int nOffset, BOOL bRelative) {
    const int dy = bRelative ? nOffset : m_nPaletteScrollPos - nOffset;
    if (dy == 0) return;
    m_nPaletteScrollPos = bRelative ? m_nPaletteScrollPos - dy : nOffset;
    for (int i = 0; i < GetCount(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        if (!IsGridElement(pElement) || pElement->GetRect().IsRectEmpty()) continue;
        CRect r = pElement->GetRect();
        r.OffsetRect(0, dy);
        pElement->SetRect(r);
        CQelPRibbonPaletteIcon* pIcon = DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, pElement);
        if (pIcon != NULL) pIcon->PlaceCheckBox();
    }
}

void CQelPRibbonPanel::EnsureVisible(CQelPBaseRibbonElement* pElement, BOOL bUpdateScrollBar) {
    if (pElement == NULL || !IsPaletteMode() || !IsGridElement(pElement)) return;
    const CRect rectItems = GetPaletteItemsRect();
    const CRect r = pElement->GetRect();
    int dy = 0;
    if (pElement == GetFirstTabStop())
        dy = rectItems.top - r.top;
    else if (r.top < rectItems.top)
        dy = rectItems.top - r.top;
    else if (r.bottom > rectItems.bottom)
        dy = rectItems.bottom - r.bottom;
    if (dy == 0) return;
    ScrollPalette(dy, TRUE);
    CWnd* pWnd = GetParentWnd();
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) pWnd->RedrawWindow(rectItems);
    if (bUpdateScrollBar && m_pPaletteScrollBar != NULL && m_pPaletteScrollBar->GetSafeHwnd() != NULL)
        m_pPaletteScrollBar->SetScrollPos(m_nPaletteScrollPos);
}

void CQelPRibbonPanel::ScrollPaletteRowForKey(BOOL bDown) {
    if (m_pHighlighted == NULL || !IsGridElement(m_pHighlighted) || m_pPaletteScrollBar == NULL ||
        m_pPaletteScrollBar->GetSafeHwnd() == NULL)
        return;
    SCROLLINFO si = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    if (!m_pPaletteScrollBar->GetScrollInfo(&si, SIF_RANGE | SIF_PAGE)) return;
    const int nMaxPos = std::max(0, si.nMax - (int)si.nPage);
    const int cyRow = m_pPaletteButton->GetItemSize().cy;
    const CRect rectItems = GetPaletteItemsRect();
    const CRect r = m_pHighlighted->GetRect();
    int nPos = m_nPaletteScrollPos;
    if (bDown && r.bottom + cyRow > rectItems.bottom)
        nPos = std::min(nPos + cyRow, nMaxPos);
    else if (!bDown && r.top - cyRow < rectItems.top)
        nPos = std::max(nPos - cyRow, 0);
    if (nPos == m_nPaletteScrollPos) return;
    ScrollPalette(nPos, FALSE);
    m_pPaletteScrollBar->SetScrollPos(m_nPaletteScrollPos);
    CWnd* pWnd = GetParentWnd();
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) pWnd->RedrawWindow(rectItems);
}

CSize CQelPRibbonPanel::GetPaletteMenuSize() {
    if (m_pPaletteButton == NULL) return CSize(-1, -1);
    CWnd* pWnd = m_pPaletteButton->GetParentWnd();
    CWindowDC dcScreen(NULL);
    CClientDC* pClientDC = pWnd != NULL && pWnd->GetSafeHwnd() != NULL ? new CClientDC(pWnd) : NULL;
    CDC* pDC = pClientDC != NULL ? (CDC*)pClientDC : (CDC*)&dcScreen;
    CFont* pFont =
        pWnd != NULL && pWnd->GetSafeHwnd() != NULL ? CFont::FromHandle((HFONT)pWnd->SendMessage(WM_GETFONT)) : NULL;
    if (pFont == NULL || pFont->GetSafeHandle() == NULL) pFont = &g_QelGlobalData.fontRegular;
    CFont* pOldFont = pDC->SelectObject(pFont);

    const BOOL bUndo = m_pPaletteButton->IsKindOf(RUNTIME_CLASS(CQelPRibbonUndoButton));
    int cxMenu = 0, cxCaption = 0, cyMenu = 0, cyCaption = 0;
    for (int i = 0; i < GetCount(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        pElement->SetInitialMode(FALSE);
        pElement->OnCalcTextSize(pDC);
        const CSize size = pElement->GetSize(pDC);
        if (IsCaption(pElement)) {
            cxCaption = std::max<int>(cxCaption, size.cx);
            cyCaption = std::max<int>(cyCaption, size.cy);
        } else if (!pElement->IsKindOf(RUNTIME_CLASS(CQelPRibbonPaletteIcon))) {
            cxMenu = std::max<int>(cxMenu, size.cx);
            cyMenu += size.cy;
        }
    }
    if (cxMenu > 0 && !bUndo) cxMenu += g_QelGlobalUtils.ScaleByDPI(kMenuItemExtra) + MenuImageColumn();
    const CSize sizeItem = m_pPaletteButton->GetItemSize();
    pDC->SelectObject(pOldFont);
    delete pClientDC;
    const int cx = std::max<int>(cxMenu, ::GetSystemMetrics(SM_CXVSCROLL) + std::max<int>(cxCaption, sizeItem.cx));
    const int cy = cyMenu + sizeItem.cy + cyCaption + m_pPaletteButton->GetGroupSpacing();
    return CSize(cx, cy);
}

void CQelPRibbonPanel::DrawPalette(CDC* pDC) {
    if (pDC == NULL || m_pPaletteButton == NULL) return;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    CQelPRibbonPanelMenuBar* pBar = m_pParentMenuBar;
    const BOOL bUndo = m_pPaletteButton->IsKindOf(RUNTIME_CLASS(CQelPRibbonUndoButton));
    if (m_pPaletteButton->IsMenuSideBar() && !bUndo) {
        FillMenuBarBackground(pDC, m_rect);
    } else {
        FillMenuBarBackground(pDC, m_rectPaletteMenuTop);
        if (!bUndo) FillMenuBarBackground(pDC, m_rectPaletteMenuBottom);
    }

    // The captions and items, clipped to the grid's area.
    CRect rectClip = GetPaletteItemsRect();
    if (m_pPaletteScrollBar != NULL && m_pPaletteScrollBar->GetSafeHwnd() != NULL &&
        m_pPaletteScrollBar->IsWindowVisible()) {
        CRect rectScroll;
        m_pPaletteScrollBar->GetWindowRect(rectScroll);
        if (pBar != NULL && pBar->GetSafeHwnd() != NULL) pBar->ScreenToClient(rectScroll);
        if (rectScroll.Width() > 0) rectClip.right = std::min<int>(rectClip.right, rectScroll.left);
    }
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(rectClip);
    CQelPToolBarImages& images = m_pPaletteButton->GetImages();
    images.SetTransparentColor(g_QelGlobalData.clrBtnFace);
    QelImagePassState ps;
    const BOOL bPrepared = images.GetCount() > 0 && images.PrepareDrawImage(ps);
    for (int i = 0; i < GetCount(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        if (!IsGridElement(pElement) || pElement->GetRect().IsRectEmpty()) continue;
        if (!CRect().IntersectRect(pElement->GetRect(), rectClip)) continue;
        pElement->OnDraw(pDC);
    }
    if (bPrepared) images.EndDrawImage(ps);
    pDC->RestoreDC(nSaved);

    // The menu items above and below the grid, in the classic menu look.
    for (int i = 0; i < GetCount(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        if (IsGridElement(pElement) || pElement->GetRect().IsRectEmpty()) continue;
        const BOOL bDefaultLook = pElement->IsDefaultMenuLook();
        pElement->SetDefaultMenuLook(TRUE);
        pElement->OnDraw(pDC);
        pElement->SetDefaultMenuLook(bDefaultLook);
    }
    if (pBar == NULL) return;
    if (!m_rectPaletteMenuTop.IsRectEmpty()) {
        CRect rectLine = m_rectPaletteMenuTop;
        rectLine.top = rectLine.bottom - 1;
        pLook->OnDrawSeparator(pDC, pBar, rectLine, TRUE);
    }
    if (!m_rectPaletteMenuBottom.IsRectEmpty()) {
        CRect rectLine = m_rectPaletteMenuBottom;
        rectLine.bottom = rectLine.top + 1;
        pLook->OnDrawSeparator(pDC, pBar, rectLine, TRUE);
    }
}
