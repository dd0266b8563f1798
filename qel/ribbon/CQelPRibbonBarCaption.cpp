// The ribbon bar's caption: the frame caption it draws in place of the
// frame's (system-icon area, title, quick access toolbar on top, context
// captions, caption elements and the frame's caption buttons), the MDI
// child's buttons on the tab row, and the caption's mouse (system menu,
// dragging the frame, double click maximizing it).
#include <algorithm>

#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCaptionButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonContextCaption.h"
#include "CQelPRibbonTab.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

namespace {
// Space between the title and its neighbours.
const int kCaptionTextMargin = 4;

CQelPRibbonCaptionButton* MakeCaptionButton(CQelPRibbonBar* pBar, UINT uiCommand, HWND hwndTarget) {
    CQelPRibbonCaptionButton* pButton = new CQelPRibbonCaptionButton(uiCommand, hwndTarget);
    pButton->SetParentRibbonBar(pBar);
    return pButton;
}
}  // namespace

// --- caption elements, context captions, caption buttons ----------------------------

void CQelPRibbonBar::AddCaptionElement(CQelPBaseRibbonElement* pElement) {
    if (pElement == NULL) return;
    pElement->SetParentRibbonBar(this);
    m_arCaptionElements.Add(pElement);
}

CQelPRibbonContextCaption* CQelPRibbonBar::AddContextCaption(LPCTSTR lpszName, UINT uiContextID, int nColor) {
    if (uiContextID == 0) return NULL;  // 0 is no context
    if (CQelPRibbonContextCaption* pOld = FindContextCaption(uiContextID)) {
        pOld->SetText(lpszName != NULL ? lpszName : L"");
        pOld->SetColor(nColor);
        return pOld;
    }
    CQelPRibbonContextCaption* pCaption = new CQelPRibbonContextCaption(lpszName, uiContextID, nColor);
    pCaption->SetParentRibbonBar(this);
    m_arContextCaptions.Add(pCaption);
    return pCaption;
}

CQelPRibbonContextCaption* CQelPRibbonBar::FindContextCaption(UINT uiContextID) const {
    for (INT_PTR i = 0; i < m_arContextCaptions.GetSize(); ++i)
        if (m_arContextCaptions[i]->GetContextID() == uiContextID) return m_arContextCaptions[i];
    return NULL;
}

void CQelPRibbonBar::GetVisibleContextCaptions(
    CArray<CQelPRibbonContextCaption*, CQelPRibbonContextCaption*>& arr) const {
    arr.RemoveAll();
    UINT uiPrevious = 0;
    for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i) {
        CQelPRibbonCategory* pCategory = m_arCategories[i];
        if (!pCategory->IsVisible() || pCategory->IsHiddenByMask()) continue;
        const UINT uiContext = pCategory->GetContextID();
        if (uiContext != 0 && uiContext != uiPrevious) {
            if (CQelPRibbonContextCaption* pCaption = FindContextCaption(uiContext)) arr.Add(pCaption);
        }
        uiPrevious = uiContext;
    }
}

void CQelPRibbonBar::RemoveCaptionButtons(CArray<CQelPRibbonCaptionButton*, CQelPRibbonCaptionButton*>& arButtons) {
    for (INT_PTR i = 0; i < arButtons.GetSize(); ++i) {
        CQelPBaseRibbonElement* pButton = arButtons[i];
        if (m_pHighlightedElement == pButton) m_pHighlightedElement = NULL;
        if (m_pPressedElement == pButton) m_pPressedElement = NULL;
        delete pButton;
    }
    arButtons.RemoveAll();
}

void CQelPRibbonBar::SetMaximizeMode(BOOL bMaximized, CWnd* pChild) {
    const HWND hwndChild = pChild != NULL ? pChild->GetSafeHwnd() : NULL;
    const BOOL bHad = m_arMDIChildButtons.GetSize() > 0;
    if (bHad == bMaximized) {
        if (bMaximized) SetActiveMDIChild(pChild);  // the buttons stay, for this child
        return;
    }
    RemoveCaptionButtons(m_arMDIChildButtons);
    if (bMaximized) {
        m_arMDIChildButtons.Add(MakeCaptionButton(this, SC_MINIMIZE, hwndChild));
        m_arMDIChildButtons.Add(MakeCaptionButton(this, SC_RESTORE, hwndChild));
        m_arMDIChildButtons.Add(MakeCaptionButton(this, SC_CLOSE, hwndChild));
    }
    if (GetSafeHwnd() != NULL) RecalcLayout();
}

void CQelPRibbonBar::SetActiveMDIChild(CWnd* pChild) {
    const HWND hwndChild = pChild != NULL ? pChild->GetSafeHwnd() : NULL;
    for (INT_PTR i = 0; i < m_arMDIChildButtons.GetSize(); ++i) m_arMDIChildButtons[i]->SetTargetWnd(hwndChild);
}

void CQelPRibbonBar::SetFrameActive(BOOL bActive) {
    m_bFrameActive = bActive;
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CQelPRibbonBar::UpdateFrameCaptionButtons() {
    CFrameWnd* pFrame = GetSafeHwnd() != NULL ? GetParentFrame() : NULL;
    const DWORD dwStyle = pFrame != NULL ? pFrame->GetStyle() : (DWORD)WS_OVERLAPPEDWINDOW;
    const BOOL bZoomed = pFrame != NULL && pFrame->IsZoomed();
    CArray<UINT, UINT> arCommands;
    if (dwStyle & WS_MINIMIZEBOX) arCommands.Add(SC_MINIMIZE);
    if (dwStyle & WS_MAXIMIZEBOX) arCommands.Add(bZoomed ? SC_RESTORE : SC_MAXIMIZE);
    if (dwStyle & WS_SYSMENU) arCommands.Add(SC_CLOSE);
    BOOL bSame = arCommands.GetSize() == m_arFrameCaptionButtons.GetSize();
    for (INT_PTR i = 0; bSame && i < arCommands.GetSize(); ++i)
        bSame = m_arFrameCaptionButtons[i]->GetID() == arCommands[i];
    if (bSame) return;
    RemoveCaptionButtons(m_arFrameCaptionButtons);
    for (INT_PTR i = 0; i < arCommands.GetSize(); ++i)
        m_arFrameCaptionButtons.Add(MakeCaptionButton(this, arCommands[i], NULL));
}

// --- layout ------------------------------------------------------------------------------

CRect CQelPRibbonBar::GetSysIconRect() const {
    if (m_rectCaption.IsRectEmpty()) return CRect(0, 0, 0, 0);
    CRect rect = m_rectCaption;
    rect.right = rect.left + m_rectCaption.Height();
    if (m_bQuickAccessToolbarOnTop && !m_QAToolbar.GetRect().IsRectEmpty()) rect.right = m_QAToolbar.GetRect().left;
    return rect;
}

void CQelPRibbonBar::SetReplaceFrameCaption(BOOL bReplace) {
    bReplace = bReplace != FALSE;
    if (m_bReplaceFrameCaption == bReplace) return;
    m_bReplaceFrameCaption = bReplace;
    if (GetSafeHwnd() == NULL) return;
    // The frame gives its caption row to the bar, or takes it back.
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL)
        pFrame->SetWindowPos(NULL, 0, 0, 0, 0,
                             SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

BOOL CQelPRibbonBar::IsScenicCaption() const {
    return IsScenicLook() && CQelPVisualManager::GetInstance()->AllowsRibbonScenicCaption();
}

int CQelPRibbonBar::LayoutCaption(CDC* pDC, const CRect& rectClient, const CSize& sizeQAT) {
    m_rectCaption.SetRectEmpty();
    m_rectCaptionText.SetRectEmpty();
    m_rectReservedCaption.SetRectEmpty();
    if (!m_bReplaceFrameCaption) {
        for (INT_PTR i = 0; i < m_arCaptionElements.GetSize(); ++i) m_arCaptionElements[i]->SetRect(CRect(0, 0, 0, 0));
        for (INT_PTR i = 0; i < m_arFrameCaptionButtons.GetSize(); ++i)
            m_arFrameCaptionButtons[i]->SetRect(CRect(0, 0, 0, 0));
        return 0;
    }
    int nHeight = ::GetSystemMetrics(SM_CYCAPTION);
    if (m_bQuickAccessToolbarOnTop) nHeight = std::max<int>(nHeight, sizeQAT.cy);
    m_rectCaption.SetRect(rectClient.left, rectClient.top, rectClient.right, rectClient.top + nHeight);

    // The frame's buttons, then the caption elements, from the right.
    UpdateFrameCaptionButtons();
    int xRight = m_rectCaption.right;
    for (INT_PTR i = m_arFrameCaptionButtons.GetSize() - 1; i >= 0; --i) {
        CQelPRibbonCaptionButton* pButton = m_arFrameCaptionButtons[i];
        const CSize size = pButton->GetRegularSize(pDC);
        const int y = m_rectCaption.top + (nHeight - size.cy) / 2;
        pButton->SetRect(CRect(xRight - size.cx, y, xRight, y + size.cy));
        xRight -= size.cx;
    }
    for (INT_PTR i = m_arCaptionElements.GetSize() - 1; i >= 0; --i) {
        CQelPBaseRibbonElement* pElement = m_arCaptionElements[i];
        const CSize size = pElement->GetRegularSize(pDC);
        const int cy = std::min<int>(size.cy, nHeight);
        const int y = m_rectCaption.top + (nHeight - cy) / 2;
        if (xRight - size.cx < m_rectCaption.left + nHeight) {
            pElement->SetRect(CRect(0, 0, 0, 0));  // no room
            continue;
        }
        pElement->SetRect(CRect(xRight - size.cx, y, xRight, y + cy));
        pElement->OnAfterChangeRect(pDC);
        xRight -= size.cx;
    }
    m_rectReservedCaption.SetRect(xRight, m_rectCaption.top, m_rectCaption.right, m_rectCaption.bottom);

    // The system-icon square, the quick access toolbar on top, the title.
    int xLeft = m_rectCaption.left + nHeight;
    if (m_bQuickAccessToolbarOnTop) {
        const int cx = std::max<int>(0, std::min<int>(sizeQAT.cx, xRight - xLeft));
        const int y = m_rectCaption.top + (nHeight - sizeQAT.cy) / 2;
        m_QAToolbar.SetRect(cx > 0 ? CRect(xLeft, y, xLeft + cx, y + sizeQAT.cy) : CRect(0, 0, 0, 0));
        xLeft += cx;
    }
    m_rectCaptionText.SetRect(xLeft + kCaptionTextMargin, m_rectCaption.top, xRight - kCaptionTextMargin,
                              m_rectCaption.bottom);
    if (m_rectCaptionText.right < m_rectCaptionText.left) m_rectCaptionText.SetRectEmpty();
    return nHeight;
}

int CQelPRibbonBar::LayoutMDIChildButtons(CDC* pDC, const CRect& rectTabRow, int xRight) {
    for (INT_PTR i = m_arMDIChildButtons.GetSize() - 1; i >= 0; --i) {
        CQelPRibbonCaptionButton* pButton = m_arMDIChildButtons[i];
        const CSize size = pButton->GetRegularSize(pDC);
        const int y = rectTabRow.top + (rectTabRow.Height() - size.cy) / 2;
        pButton->SetRect(CRect(xRight - size.cx, y, xRight, y + size.cy));
        xRight -= size.cx;
    }
    return xRight;
}

void CQelPRibbonBar::LayoutContextCaptions() {
    for (INT_PTR i = 0; i < m_arContextCaptions.GetSize(); ++i) {
        m_arContextCaptions[i]->SetRect(CRect(0, 0, 0, 0));
        m_arContextCaptions[i]->SetRightTabSeparatorPos(0);
    }
    if (m_rectCaption.IsRectEmpty()) return;
    CArray<CQelPRibbonContextCaption*, CQelPRibbonContextCaption*> arShown;
    GetVisibleContextCaptions(arShown);
    // A caption stands over the first run of its categories' tabs (one
    // caption of a context split by other categories marks its first run).
    int xFirstCaption = m_rectCaptionText.right;
    CQelPRibbonContextCaption* pRun = NULL;
    CRect rectRun(0, 0, 0, 0);
    for (INT_PTR j = 0; j <= m_arCategories.GetSize(); ++j) {
        CQelPRibbonCategory* pCategory = j < m_arCategories.GetSize() ? m_arCategories[j] : NULL;
        if (pCategory != NULL && (!pCategory->IsVisible() || pCategory->IsHiddenByMask())) continue;
        const UINT uiContext = pCategory != NULL ? pCategory->GetContextID() : 0;
        CQelPRibbonContextCaption* pCaption = uiContext != 0 ? FindContextCaption(uiContext) : NULL;
        if (pCaption != pRun) {
            // The run before ends here; its tabs end at the separator.
            const int xTabsEnd = rectRun.right;
            rectRun.right = std::min<int>(rectRun.right, m_rectReservedCaption.left);
            if (pRun != NULL && pRun->GetRect().IsRectEmpty() && rectRun.Width() > 0) {
                pRun->SetRect(rectRun);
                pRun->SetRightTabSeparatorPos(xTabsEnd);
                xFirstCaption = std::min<int>(xFirstCaption, rectRun.left);
            }
            pRun = pCaption;
            rectRun.SetRectEmpty();
        }
        if (pCaption == NULL) continue;
        const CRect rectTab = pCategory->GetTab().GetRect();
        if (!rectTab.IsRectEmpty())
            rectRun.UnionRect(rectRun, CRect(rectTab.left, m_rectCaption.top, rectTab.right, m_rectCaption.bottom));
    }
    // The title keeps to the left of the context captions, or to their right
    // when there is more room there.
    if (xFirstCaption < m_rectCaptionText.right) {
        int xLastCaption = xFirstCaption;
        for (INT_PTR i = 0; i < arShown.GetSize(); ++i)
            xLastCaption = std::max<int>(xLastCaption, arShown[i]->GetRect().right);
        const int cxLeft = xFirstCaption - kCaptionTextMargin - m_rectCaptionText.left;
        const int cxRight = m_rectCaptionText.right - (xLastCaption + kCaptionTextMargin);
        if (cxRight > cxLeft)
            m_rectCaptionText.left = xLastCaption + kCaptionTextMargin;
        else
            m_rectCaptionText.right = std::max<int>(m_rectCaptionText.left, xFirstCaption - kCaptionTextMargin);
    }
}

// --- painting ------------------------------------------------------------------------------

void CQelPRibbonBar::DrawCaption(CDC* pDC) {
    for (INT_PTR i = 0; i < m_arMDIChildButtons.GetSize(); ++i)
        if (!m_arMDIChildButtons[i]->GetRect().IsRectEmpty()) m_arMDIChildButtons[i]->OnDraw(pDC);
    if (m_rectCaption.IsRectEmpty()) return;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    pLook->OnDrawRibbonCaption(pDC, this, m_rectCaption, m_rectCaptionText);
    for (INT_PTR i = 0; i < m_arContextCaptions.GetSize(); ++i)
        if (!m_arContextCaptions[i]->GetRect().IsRectEmpty()) m_arContextCaptions[i]->OnDraw(pDC);
    for (INT_PTR i = 0; i < m_arCaptionElements.GetSize(); ++i)
        if (!m_arCaptionElements[i]->GetRect().IsRectEmpty()) m_arCaptionElements[i]->OnDraw(pDC);
    for (INT_PTR i = 0; i < m_arFrameCaptionButtons.GetSize(); ++i)
        if (!m_arFrameCaptionButtons[i]->GetRect().IsRectEmpty()) m_arFrameCaptionButtons[i]->OnDraw(pDC);
}

// --- mouse ----------------------------------------------------------------------------------

CQelPBaseRibbonElement* CQelPRibbonBar::HitTestCaption(CPoint point) const {
    for (INT_PTR i = 0; i < m_arFrameCaptionButtons.GetSize(); ++i)
        if (m_arFrameCaptionButtons[i]->GetRect().PtInRect(point)) return m_arFrameCaptionButtons[i];
    for (INT_PTR i = 0; i < m_arCaptionElements.GetSize(); ++i)
        if (m_arCaptionElements[i]->GetRect().PtInRect(point)) return m_arCaptionElements[i]->HitTest(point);
    for (INT_PTR i = 0; i < m_arMDIChildButtons.GetSize(); ++i)
        if (m_arMDIChildButtons[i]->GetRect().PtInRect(point)) return m_arMDIChildButtons[i];
    for (INT_PTR i = 0; i < m_arContextCaptions.GetSize(); ++i)
        if (m_arContextCaptions[i]->GetRect().PtInRect(point)) return m_arContextCaptions[i];
    return NULL;
}

BOOL CQelPRibbonBar::OnCaptionLButtonDown(CPoint point) {
    // The look may take the tab row into the caption's hit area; so does an
    // open backstage view, which covers the categories.
    CRect rectHit = m_rectCaption;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    if (!rectHit.IsRectEmpty() &&
        (pLook->IsRibbonTabRowInCaption() ||
         (m_bBackstageShown && (pLook->IsRibbonCaptionKeptInBackstage() || m_bBackstageOpen))))
        rectHit.bottom += m_nTabRowHeight;
    if (!rectHit.PtInRect(point)) return FALSE;
    if (CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu()) {
        if (pMenu->GetSafeHwnd() != NULL) pMenu->SendMessage(WM_CLOSE);
    }
    if (m_rectReservedCaption.PtInRect(point)) return TRUE;
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    OnDragFrameCaption(ptScreen);
    return TRUE;
}

void CQelPRibbonBar::OnDragFrameCaption(CPoint ptScreen) {
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame == NULL) return;
    // The frame's move loop takes the mouse from here.
    ::ReleaseCapture();
    pFrame->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(ptScreen.x, ptScreen.y));
}

void CQelPRibbonBar::OnCaptionDoubleClick() {
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame == NULL || (pFrame->GetStyle() & WS_MAXIMIZEBOX) == 0) return;
    pFrame->PostMessage(WM_SYSCOMMAND, pFrame->IsZoomed() ? SC_RESTORE : SC_MAXIMIZE, 0);
}
