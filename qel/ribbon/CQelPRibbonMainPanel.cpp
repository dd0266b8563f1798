// The application menu's panel: its parts, layout, drawing and search; the
// search box.
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonCmdUI.h"
#include "CQelPRibbonMainPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonRecentFilesList.h"
#include "CQelPRibbonSeparator.h"
#include "CQelPToolBar.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPRibbonMainPanel, CQelPRibbonPanel)
IMPLEMENT_DYNCREATE(CQelPRibbonSearchBox, CQelPRibbonEdit)

namespace {
// Extra width of a backstage command without sub-items, and its inset.
const int kBackstageExtra = 12;
const int kBackstageInset = 6;
// The backstage margin a page button (an element with sub-items) adds.
const int kBackstagePageMargin = 6;
// Room between two bottom buttons, and added to each one's width.
const int kBottomGap = 4;
const int kBottomExtra = 3;
}  // namespace

CQelPRibbonMainPanel::CQelPRibbonMainPanel()
    : m_nBottomElements(0),
      m_rectCommands(0, 0, 0, 0),
      m_nTopOffset(0),
      m_pApplicationButton(NULL),
      m_pRightElement(NULL),
      m_pSearchBox(NULL),
      m_nMinCommandsWidth(0),
      m_bHideDisabledSearchResults(FALSE),
      m_nMinRightWidth(0),
      m_nSearchResults(0),
      m_bSearchMode(FALSE),
      m_bSearchRelayout(FALSE),
      m_nContentHeight(0),
      m_rectCorner(0, 0, 0, 0),
      m_nScrollVert(0),
      m_nScrollHorz(0) {
    m_bMenuMode = TRUE;
}

CQelPRibbonMainPanel::~CQelPRibbonMainPanel() {}

int CQelPRibbonMainPanel::GetMenuItemCount() const {
    return GetCount() - m_nSearchResults - m_nBottomElements - (m_pRightElement != NULL ? 1 : 0);
}

BOOL CQelPRibbonMainPanel::Add(CQelPBaseRibbonElement* pElement) {
    if (pElement == NULL) return FALSE;
    pElement->SetParentCategory(m_pParent);
    return Insert(pElement, GetMenuItemCount());
}

void CQelPRibbonMainPanel::AddToBottom(CQelPBaseRibbonElement* pElement) {
    if (pElement == NULL) return;
    pElement->SetParentCategory(m_pParent);
    if (Insert(pElement, GetCount() - m_nSearchResults)) ++m_nBottomElements;
}

void CQelPRibbonMainPanel::AddToRight(CQelPBaseRibbonElement* pElement, int nMinWidth) {
    if (pElement == NULL || m_pRightElement != NULL) return;
    pElement->SetParentCategory(m_pParent);
    if (!Insert(pElement, GetMenuItemCount())) return;
    m_pRightElement = pElement;
    m_nMinRightWidth = nMinWidth;
}

CQelPRibbonRecentFilesList* CQelPRibbonMainPanel::AddRecentFilesList(LPCTSTR lpszLabel, int nMinWidth, BOOL bShowPins) {
    CQelPRibbonRecentFilesList* pList = new CQelPRibbonRecentFilesList(lpszLabel, bShowPins);
    AddToRight(pList, nMinWidth);
    if (m_pRightElement != pList) {
        delete pList;
        return NULL;
    }
    return pList;
}

CQelPRibbonSearchBox* CQelPRibbonMainPanel::EnableCommandSearch(LPCTSTR lpszPrompt, int nWidth) {
    if (m_pSearchBox != NULL) return m_pSearchBox;
    CQelPRibbonSearchBox* pBox = new CQelPRibbonSearchBox;
    if (lpszPrompt != NULL) pBox->SetToolTipText(lpszPrompt);
    if (nWidth > 0) pBox->SetWidth(nWidth);
    pBox->SetMainPanel(this);
    // The first of the bottom row: the buttons are placed from the right.
    pBox->SetParentCategory(m_pParent);
    if (!Insert(pBox, GetCount() - m_nSearchResults - m_nBottomElements)) {
        delete pBox;
        return NULL;
    }
    ++m_nBottomElements;
    m_pSearchBox = pBox;
    return pBox;
}

void CQelPRibbonMainPanel::CopyFrom(const CQelPRibbonPanel& src) {
    CQelPRibbonPanel::CopyFrom(src);
    const CQelPRibbonMainPanel* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonMainPanel, &src);
    if (pSrc == NULL) return;
    m_nBottomElements = pSrc->m_nBottomElements;
    m_nTopOffset = pSrc->m_nTopOffset;
    m_pApplicationButton = pSrc->m_pApplicationButton;
    m_nMinCommandsWidth = pSrc->m_nMinCommandsWidth;
    m_nMinRightWidth = pSrc->m_nMinRightWidth;
    m_bHideDisabledSearchResults = pSrc->m_bHideDisabledSearchResults;
    m_nSearchResults = 0;
    m_pRightElement = NULL;
    m_pSearchBox = NULL;
    const int nSource = pSrc->GetCount();
    for (int i = 0; i < nSource && i < GetCount(); ++i) {
        if (pSrc->m_arElements[i] == pSrc->m_pRightElement) {
            m_pRightElement = m_arElements[i];
            // A copied list fills itself again at the next layout.
            if (CQelPRibbonRecentFilesList* pList = DYNAMIC_DOWNCAST(CQelPRibbonRecentFilesList, m_pRightElement))
                pList->RemoveAll();
        } else if (pSrc->m_arElements[i] == pSrc->m_pSearchBox) {
            m_pSearchBox = DYNAMIC_DOWNCAST(CQelPRibbonSearchBox, m_arElements[i]);
            if (m_pSearchBox != NULL) m_pSearchBox->SetMainPanel(this);
        }
    }
}

BOOL CQelPRibbonMainPanel::GetPreferedMenuLocation(CRect& rect) {
    if (m_pRightElement == NULL) return FALSE;
    rect = m_pRightElement->GetRect();
    rect.DeflateRect(1, 1);
    rect.right -= 3;
    rect.bottom -= 3;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    if (QelMenuShadows && QelCustomizeMode == NULL && g_QelGlobalData.nBitsPerPixel > 8) {
        rect.right -= pLook->m_nMenuShadowDepth;
        rect.bottom -= pLook->m_nMenuShadowDepth;
    }
    return TRUE;
}

void CQelPRibbonMainPanel::RecalcWidths(CDC* pDC, int /*nHeight*/) {
    if (m_pSearchBox != NULL) m_pSearchBox->SetEditText(L"");
    m_arWidths.RemoveAll();
    Reposition(pDC, CRect(0, 0, 32767, 32767));
    m_arWidths.Add(m_rect.Width());
}

// --- layout ---------------------------------------------------------------------

void CQelPRibbonMainPanel::Reposition(CDC* pDC, const CRect& rect) {
    const int m = m_nXMargin;
    const int v = m_nYMargin;
    const BOOL bBackstage = IsBackstageViewMode();
    m_nContentHeight = 0;
    int y = m_nTopOffset - (bBackstage ? m_nScrollVert : 0);
    if (m_bSearchMode) y = m_rectCommands.top;
    if (!m_bSearchRelayout) {
        m_rectCommands = rect;
        m_rectCommands.OffsetRect(-m_nScrollHorz, 0);
        if (!bBackstage) {
            m_rectCommands.DeflateRect(m, v);
            m_rectCommands.top += m_nTopOffset;
        }
    }
    const int nIndent = m_pParent != NULL ? m_pParent->GetImageSize(FALSE).cx : 0;

    // The placed elements: the commands, or the results in search mode.
    const int nCommands = GetMenuItemCount();
    int nFirst = 0, nLast = nCommands;
    if (m_bSearchMode) {
        for (int i = 0; i < nCommands; ++i) m_arElements[i]->SetRect(CRect(0, 0, 0, 0));
        nFirst = GetCount() - m_nSearchResults;
        nLast = GetCount();
    }
    int nWidest = m_nMinCommandsWidth;
    for (int i = nFirst; i < nLast; ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        const BOOL bPlainBackstage = pElement->IsBackstageViewMode() && !pElement->HasSubItems();
        // A page button of the backstage view stands a little further in.
        if (pElement->IsBackstageViewMode() && pElement->HasSubItems())
            pElement->SetBackstageExtraMargin(kBackstagePageMargin);
        pElement->OnCalcTextSize(pDC);
        pElement->SetTextOnRight(TRUE);
        const CSize size = pElement->GetSize(pDC);
        if (size.cx == 0 || size.cy == 0) {
            pElement->SetRect(CRect(0, 0, 0, 0));
            continue;
        }
        const int w = size.cx + (bPlainBackstage ? kBackstageExtra : 0);
        CRect rectElement(rect.left + m - m_nScrollHorz, rect.top + v + y, rect.left + m - m_nScrollHorz + w,
                          rect.top + v + y + size.cy);
        if (m_bSearchMode && rectElement.bottom > m_rectCommands.bottom) {
            pElement->SetRect(CRect(0, 0, 0, 0));
            continue;
        }
        if (bPlainBackstage) rectElement.DeflateRect(kBackstageInset, 0);
        pElement->SetRect(rectElement);
        nWidest = std::max(nWidest, w);
        y += size.cy + (bBackstage ? 2 : 0);
    }

    const int nCommandsWidth = nWidest + 2 * m;
    int nPanelWidth = m_rect.Width();
    if (!m_bSearchRelayout) {
        m_rectCommands.right = m_rectCommands.left + nCommandsWidth + (bBackstage ? 2 * m : 0);
        if (!bBackstage) {
            m_rectCommands.bottom = y + v;
            m_rectCommands.InflateRect(1, 1);
        }
        nPanelWidth = nCommandsWidth + 2 * m;
    }
    for (int i = nFirst; i < nLast; ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        CRect rectElement = pElement->GetRect();
        if (rectElement.IsRectEmpty()) continue;
        if (m_bSearchMode)
            rectElement.right = m_rectCommands.right;
        else
            rectElement.right = rectElement.left + nCommandsWidth -
                                (pElement->IsBackstageViewMode() && !pElement->HasSubItems() ? kBackstageExtra : 0);
        if (nIndent > 0 && pElement->IsKindOf(RUNTIME_CLASS(CQelPRibbonSeparator))) rectElement.left += nIndent + 4;
        pElement->SetRect(rectElement);
    }

    if (m_pRightElement != NULL && !m_bSearchMode) {
        CQelPRibbonRecentFilesList* pList = DYNAMIC_DOWNCAST(CQelPRibbonRecentFilesList, m_pRightElement);
        if (pList != NULL && pList->GetCount() == 0) pList->FillList();
        m_pRightElement->SetInitialMode(FALSE);
        m_pRightElement->OnCalcTextSize(pDC);
        const CSize size = m_pRightElement->GetSize(pDC);
        const int nWidth = std::max<int>(size.cx, g_QelGlobalUtils.ScaleByDPI(m_nMinRightWidth));
        if (!bBackstage && m_rectCommands.Height() < size.cy) m_rectCommands.bottom = m_rectCommands.top + size.cy;
        CRect rectRight(m_rectCommands.right, m_rectCommands.top, m_rectCommands.right + nWidth, m_rectCommands.bottom);
        if (pList == NULL) rectRight.DeflateRect(0, 1);
        m_pRightElement->SetRect(rectRight);
        nPanelWidth += nWidth;
    }

    if (m_nBottomElements > 0 && !m_bSearchMode)
        PlaceBottomRow(pDC, rect, nPanelWidth, y);
    else
        y += g_QelGlobalData.nTextHeightHorz;

    for (int i = 0; i < GetCount(); ++i) m_arElements[i]->OnAfterChangeRect(pDC);

    m_nContentHeight = m_nScrollVert + y;
    if (m_bSearchRelayout) return;
    m_rect = rect;
    if (bBackstage) {
        m_rect.right = m_rect.left + rect.Width();
        m_rectCommands.bottom = rect.bottom + 3;
    } else {
        m_rect.bottom = rect.top + v + y;
        m_rect.right = rect.left + nPanelWidth + m;
    }
}

void CQelPRibbonMainPanel::PlaceBottomRow(CDC* pDC, const CRect& rect, int nPanelWidth, int& y) {
    const int m = m_nXMargin;
    const int g = m >= 3 ? m : 2;
    int nRowTop = m_rectCommands.bottom + m_nYMargin;
    int nRowHeight = 0;
    int nLimit = rect.left + g;
    if (m_pSearchBox != NULL) {
        const int nInset = m_pParent != NULL ? std::max(0, 4 - m) : 0;
        const int nLeft = m_rectCommands.left + nInset;
        m_pSearchBox->SetWidth(std::max<int>(0, m_rectCommands.right - nLeft));
        m_pSearchBox->OnCalcTextSize(pDC);
        const CSize size = m_pSearchBox->GetSize(pDC);
        m_pSearchBox->SetRect(CRect(nLeft, nRowTop, m_rectCommands.right, nRowTop + size.cy));
        nRowHeight = size.cy;
        nLimit = m_rectCommands.right;
    }
    const int xStart = rect.left + nPanelWidth - g;
    int x = xStart;
    const int nEnd = GetCount() - m_nSearchResults;
    for (int i = nEnd - 1; i >= nEnd - m_nBottomElements; --i) {
        CQelPBaseRibbonElement* pButton = m_arElements[i];
        if (pButton == m_pSearchBox) continue;
        pButton->OnCalcTextSize(pDC);
        const CSize size = pButton->GetSize(pDC);
        if (size.cx == 0 || size.cy == 0) {
            pButton->SetRect(CRect(0, 0, 0, 0));
            continue;
        }
        const int w = size.cx + kBottomExtra;
        if (x - w < nLimit) {
            // No room: a new row under the tallest of this one.
            nRowTop += nRowHeight;
            nRowHeight = 0;
            x = xStart;
            nLimit = rect.left + g;
        }
        pButton->SetRect(CRect(x - w, nRowTop, x, nRowTop + size.cy));
        nRowHeight = std::max<int>(nRowHeight, size.cy);
        x -= w + kBottomGap;
    }
    y = nRowTop + nRowHeight;
}

// --- drawing and mouse ------------------------------------------------------------

void CQelPRibbonMainPanel::OnDraw(CDC* pDC) {
    if (m_rect.IsRectEmpty()) return;
    CRect rectClip;
    pDC->GetClipBox(rectClip);
    if (!rectClip.IsRectEmpty() && !CRect().IntersectRect(rectClip, m_rect)) return;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const COLORREF clrText = pLook->OnDrawRibbonPanel(pDC, this, m_rect, CRect(0, 0, 0, 0));
    const COLORREF clrOld = clrText != QelNoColor ? pDC->SetTextColor(clrText) : pDC->GetTextColor();
    DrawApplicationButton(pDC, m_pParentMenuBar);
    CWnd* pHost = m_pParentMenuBar;
    if (IsBackstageViewMode()) {
        CRect rectRight = m_rect;
        rectRight.left = m_rectCommands.right;
        pLook->OnFillRibbonMainPanel(pDC, pHost, rectRight);
    } else {
        if (m_pRightElement != NULL)
            pLook->OnDrawRibbonMainPanelSeparator(pDC, m_pRightElement, m_pRightElement->GetRect());
        CRect rectFrame = m_rectCommands;
        if (m_pRightElement != NULL && !m_pRightElement->GetRect().IsRectEmpty())
            rectFrame.right = m_pRightElement->GetRect().right;
        pLook->OnFillRibbonMainPanel(pDC, pHost, rectFrame);
        pLook->OnDrawRibbonMainPanelBorder(pDC, pHost, rectFrame);
    }
    for (int i = 0; i < GetCount(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        CRect rectElement = pElement->GetRect();
        if (rectElement.IsRectEmpty()) continue;
        if (!rectClip.IsRectEmpty() && !CRect().IntersectRect(rectClip, rectElement)) continue;
        pElement->OnDraw(pDC);
        CQelPBaseRibbonElement* pItem = pElement->GetBackstageViewItem();
        if (pItem != NULL && !pItem->GetRect().IsRectEmpty()) pItem->OnDraw(pDC);
    }
    if (!m_rectCorner.IsRectEmpty())
        pDC->FillRect(m_rectCorner, CBrush::FromHandle((HBRUSH)::GetStockObject(WHITE_BRUSH)));
    pDC->SetTextColor(clrOld);
}

void CQelPRibbonMainPanel::DrawApplicationButton(CDC* pDC, CWnd* pTarget) {
    CQelPRibbonButton* pButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, m_pApplicationButton);
    if (pButton == NULL || m_pParentMenuBar == NULL || m_pParentMenuBar->GetSafeHwnd() == NULL) return;
    if (pTarget == NULL || pTarget->GetSafeHwnd() == NULL) return;
    CWnd* pBar = pButton->GetParentWnd();
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return;
    const CRect rectSaved = pButton->GetRect();
    // It must reach into the popup above the commands frame's bottom.
    CRect rectInBar = rectSaved;
    pBar->ClientToScreen(rectInBar);
    m_pParentMenuBar->ScreenToClient(rectInBar);
    if (rectInBar.IsRectEmpty() || rectInBar.top >= m_rectCommands.bottom) return;
    CRect rectButton = rectSaved;
    pBar->ClientToScreen(rectButton);
    pTarget->ScreenToClient(rectButton);
    pButton->SetRect(rectButton);
    CQelPVisualManager::GetInstance()->OnDrawRibbonMainPanelFrame(pDC, pButton);
    pButton->OnDraw(pDC);
    pButton->SetRect(rectSaved);
}

void CQelPRibbonMainPanel::OnDrawMenuBorder(CDC* pDC, CQelPRibbonPanelMenuBar* pBar) {
    if (pBar == NULL || IsScenicLook()) return;
    DrawApplicationButton(pDC, pBar->GetParent());
}

CQelPBaseRibbonElement* CQelPRibbonMainPanel::OnLButtonDown(CPoint point) {
    if (m_pApplicationButton != NULL && m_pParentMenuBar != NULL && m_pParentMenuBar->GetSafeHwnd() != NULL) {
        CWnd* pBar = m_pApplicationButton->GetParentWnd();
        if (pBar != NULL && pBar->GetSafeHwnd() != NULL) {
            CRect rectButton = m_pApplicationButton->GetRect();
            pBar->ClientToScreen(rectButton);
            m_pParentMenuBar->ScreenToClient(rectButton);
            if (rectButton.PtInRect(point)) {
                m_pApplicationButton->ClosePopupMenu();
                return NULL;
            }
        }
    }
    return CQelPRibbonPanel::OnLButtonDown(point);
}

// --- search -----------------------------------------------------------------------

void CQelPRibbonMainPanel::RemoveSearchResults() {
    for (int n = 0; n < m_nSearchResults && GetCount() > 0; ++n) {
        const int nIndex = GetCount() - 1;
        CQelPBaseRibbonElement* pElement = m_arElements[nIndex];
        if (pElement == m_pHighlighted) m_pHighlighted = NULL;
        m_arElements.RemoveAt(nIndex);
        delete pElement;
    }
    m_nSearchResults = 0;
}

void CQelPRibbonMainPanel::Search(LPCTSTR lpszText) {
    if (m_pApplicationButton == NULL || m_pParentMenuBar == NULL) return;
    RemoveSearchResults();
    const CString strText = lpszText != NULL ? lpszText : L"";
    m_bSearchMode = strText.GetLength() >= 2;
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pApplicationButton->GetParentWnd());
    if (pBar == NULL) pBar = m_pApplicationButton->GetRibbonBar();
    if (m_bSearchMode && pBar != NULL) {
        CQelPRibbonElementArray arFound;
        pBar->GetElementsByName(strText, arFound);
        CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pBar->GetOwner());
        if (pFrame == NULL) pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pBar->GetParent());
        if (pFrame == NULL && pBar->GetSafeHwnd() != NULL) pFrame = pBar->GetParentFrame();
        for (INT_PTR i = 0; i < arFound.GetSize(); ++i) {
            CQelPBaseRibbonElement* pFound = arFound[i];
            if (pFound->IsHidden() || !pBar->IsSearchable(pFound)) continue;
            if (m_bHideDisabledSearchResults && pFrame != NULL) {
                CQelPRibbonCmdUI cmdUI;
                cmdUI.m_pOther = pBar;
                pFound->OnUpdateCmdUI(&cmdUI, pFrame, TRUE);
                if (pFound->IsDisabled()) continue;
            }
            CQelPBaseRibbonElement* pCopy =
                DYNAMIC_DOWNCAST(CQelPBaseRibbonElement, pFound->GetRuntimeClass()->CreateObject());
            if (pCopy == NULL) continue;
            pCopy->SetSearchResultMode(TRUE);
            pCopy->CopyFrom(*pFound);
            pCopy->SetParentMenu(m_pParentMenuBar);
            pCopy->SetSourceElement(pFound);
            if (pCopy->GetText().IsEmpty()) pCopy->SetText(pFound->GetToolTipText());
            m_arElements.Add(pCopy);
            ++m_nSearchResults;
        }
    }

    if (m_pParentMenuBar->GetSafeHwnd() == NULL) return;
    {
        CClientDC dc(pBar != NULL && pBar->GetSafeHwnd() != NULL ? (CWnd*)pBar : (CWnd*)m_pParentMenuBar);
        CFont* pFont = NULL;
        if (pBar != NULL && pBar->GetSafeHwnd() != NULL)
            pFont = IsBackstageViewMode() ? pBar->GetBackstageFont() : pBar->GetFont();
        CFont* pOldFont = dc.SelectObject(pFont != NULL ? pFont : &g_QelGlobalData.fontRegular);
        m_bSearchRelayout = TRUE;
        Reposition(&dc, m_rect);
        m_bSearchRelayout = FALSE;
        dc.SelectObject(pOldFont);
    }
    if (m_nSearchResults > 0) {
        CQelPBaseRibbonElement* pFirst = m_arElements[GetCount() - m_nSearchResults];
        if (m_pHighlighted != NULL && m_pHighlighted != pFirst) m_pHighlighted->SetHighlighted(FALSE);
        m_pHighlighted = pFirst;
        pFirst->SetFocusedFlag(TRUE);
        pFirst->SetHighlighted(TRUE);
    }
    m_pParentMenuBar->Invalidate();
    m_pParentMenuBar->UpdateWindow();
}

BOOL CQelPRibbonMainPanel::OnSearchKey(UINT nChar) {
    if (!m_bSearchMode) return FALSE;
    if (nChar == VK_UP || nChar == VK_DOWN) {
        const BOOL bWas = IsSearchResults();
        SetSearchResults(TRUE);
        const BOOL bHandled = OnKey(nChar);
        SetSearchResults(bWas);
        return bHandled;
    }
    if (nChar == VK_RETURN) return OnKey(nChar);
    return FALSE;
}

// --- search box ---------------------------------------------------------------------

CQelPRibbonSearchBox::CQelPRibbonSearchBox() : CQelPRibbonEdit(0, 0, NULL, -1), m_pMainPanel(NULL) {
    SetFixedWidth(TRUE);
}

CQelPRibbonMainPanel* CQelPRibbonSearchBox::GetMainPanel() const {
    if (m_pMainPanel != NULL) return m_pMainPanel;
    return NULL;
}

BOOL CQelPRibbonSearchBox::OnProcessKey(UINT nChar) {
    CQelPRibbonMainPanel* pPanel = GetMainPanel();
    if (pPanel == NULL || pPanel->GetHighlighted() == this) return FALSE;
    CQelPBaseRibbonElement* pHighlighted = pPanel->GetHighlighted();
    if (pHighlighted != NULL && pHighlighted->IsDroppedDown()) return FALSE;
    return pPanel->OnSearchKey(nChar);
}

BOOL CQelPRibbonSearchBox::OnEditChange() {
    if (CQelPRibbonMainPanel* pPanel = GetMainPanel()) pPanel->Search(GetEditText());
    return FALSE;
}
