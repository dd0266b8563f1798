// The backstage view panel: its page buttons, the page switch (plain or
// animated), the page's layout and scroll bars, its drawing, mouse and keys.
#include <algorithm>

#include "CQelPDialog.h"
#include "CQelPRibbonBackstageView.h"
#include "CQelPRibbonBackstageViewItemForm.h"
#include "CQelPRibbonBackstageViewItemPropertySheet.h"
#include "CQelPRibbonBackstageViewPanel.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPRibbonBackstageViewPanel, CQelPRibbonMainPanel)

namespace {

// A button's text as a page caption: a single ampersand (a mnemonic) is
// dropped, a doubled one stands for one.
CString CaptionOfButtonText(const CString& strText) {
    CString strCaption;
    for (int i = 0; i < strText.GetLength(); ++i) {
        if (strText[i] == L'&') {
            if (i + 1 < strText.GetLength() && strText[i + 1] == L'&') {
                strCaption += L'&';
                ++i;
            }
            continue;
        }
        strCaption += strText[i];
    }
    return strCaption;
}

// A DC to lay pages out on: the ribbon bar window's, in its font.
class PageLayoutDC {
public:
    explicit PageLayoutDC(CWnd* pWnd) : dc_(pWnd != NULL && pWnd->GetSafeHwnd() != NULL ? pWnd : NULL) {
        CFont* pFont = pWnd != NULL && pWnd->GetSafeHwnd() != NULL ? pWnd->GetFont() : NULL;
        old_ = dc_.SelectObject(pFont != NULL ? pFont : &g_QelGlobalData.fontRegular);
    }
    ~PageLayoutDC() { dc_.SelectObject(old_); }
    CDC* get() { return &dc_; }

private:
    CClientDC dc_;
    CFont* old_;
};

}  // namespace

CQelPRibbonBackstageViewPanel::CQelPRibbonBackstageViewPanel()
    : m_bFullPage(FALSE),
      m_pSelected(NULL),
      m_pNextSelected(NULL),
      m_rectPage(0, 0, 0, 0),
      m_sizePage(0, 0),
      m_bInLayout(FALSE),
      m_bAnimateNext(FALSE),
      m_bPageCaptions(FALSE),
      m_bInReposition(FALSE) {}

CQelPRibbonBackstageViewPanel::~CQelPRibbonBackstageViewPanel() { StopPageTransition(FALSE); }

// --- filling ----------------------------------------------------------------------

BOOL CQelPRibbonBackstageViewPanel::AddCommand(CQelPBaseRibbonElement* pElement) {
    if (pElement == NULL) return FALSE;
    pElement->SetBackstageViewMode(TRUE);
    return CQelPRibbonMainPanel::Add(pElement);
}

CQelPRibbonButton* CQelPRibbonBackstageViewPanel::AddView(UINT nID, LPCTSTR lpszText, CQelPBaseRibbonElement* pPage,
                                                          int nImage) {
    if (pPage == NULL) return NULL;
    CQelPRibbonButton* pButton = new CQelPRibbonButton(nID, lpszText, nImage);
    pButton->AddSubItem(pPage);
    pButton->SetBackstageViewMode(TRUE);
    pPage->SetBackstageViewMode(TRUE);
    if (!CQelPRibbonMainPanel::Add(pButton)) {
        delete pButton;
        return NULL;
    }
    return pButton;
}

void CQelPRibbonBackstageViewPanel::CopyFrom(const CQelPRibbonPanel& src) {
    CQelPRibbonMainPanel::CopyFrom(src);
    const CQelPRibbonBackstageViewPanel* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewPanel, &src);
    if (pSrc == NULL) return;
    m_bFullPage = pSrc->m_bFullPage;
    m_bPageCaptions = pSrc->m_bPageCaptions;
}

// --- page buttons ---------------------------------------------------------------------

CQelPBaseRibbonElement* CQelPRibbonBackstageViewPanel::PageOf(const CQelPBaseRibbonElement* pButton) {
    return pButton != NULL ? pButton->GetBackstageViewItem() : NULL;
}

void CQelPRibbonBackstageViewPanel::GetPageButtons(CQelPRibbonElementArray& arButtons) const {
    arButtons.RemoveAll();
    for (int i = 0; i < GetCount(); ++i)
        if (PageOf(m_arElements[i]) != NULL) arButtons.Add(m_arElements[i]);
}

CQelPRibbonBar* CQelPRibbonBackstageViewPanel::GetBar() const {
    if (m_pParentMenuBar != NULL && m_pParentMenuBar->GetRibbonBar() != NULL) return m_pParentMenuBar->GetRibbonBar();
    return m_pParent != NULL ? m_pParent->GetParentRibbonBar() : NULL;
}

// --- selecting a page -------------------------------------------------------------------

void CQelPRibbonBackstageViewPanel::OnSelectBackstageElement(CQelPBaseRibbonElement* pElement) {
    m_pNextSelected = NULL;
    if (pElement == NULL || pElement->IsDisabled() || pElement == m_pSelected || PageOf(pElement) == NULL) return;
    if (m_pSelected != NULL) {
        CQelPRibbonBar* pBar = GetBar();
        const int nEffect = pBar != NULL ? pBar->GetBackstagePageTransitionEffect() : EffectNone;
        const int nDuration = pBar != NULL ? pBar->GetBackstagePageTransitionDuration() : 0;
        SetPageTransitionEffect(nEffect, nDuration);
        const BOOL bAnimate = m_bAnimateNext && nEffect != EffectNone && !g_QelGlobalData.IsHighContrastScheme();
        m_bAnimateNext = FALSE;
        if (bAnimate && StartAnimatedSwitch(pElement)) return;
        HidePageOf(m_pSelected);
    }
    ShowPageOf(pElement, FALSE);
}

BOOL CQelPRibbonBackstageViewPanel::StartAnimatedSwitch(CQelPBaseRibbonElement* pElement) {
    CWnd* pHost = m_pParentMenuBar;
    CQelPRibbonBackstageViewItemForm* pOld = DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewItemForm, PageOf(m_pSelected));
    CQelPRibbonBackstageViewItemForm* pNew = DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewItemForm, PageOf(pElement));
    if (pHost == NULL || pHost->GetSafeHwnd() == NULL || pOld == NULL || pOld->GetFormWnd() == NULL || pNew == NULL)
        return FALSE;
    pHost->SendMessage(WM_SETREDRAW, FALSE);
    m_pNextSelected = pElement;
    LayoutPage();  // makes the arriving page's window when needed
    CWnd* pOldWnd = pOld->GetFormWnd();
    CWnd* pNewWnd = pNew->GetFormWnd();
    BOOL bStarted = FALSE;
    if (pNewWnd != NULL && pOldWnd != NULL) {
        pOldWnd->ShowWindow(SW_HIDE);
        pNewWnd->ShowWindow(SW_HIDE);
        CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
        SetPageTransitionBackground(pLook != NULL && pLook->UsesWhiteDialogBackground() ? RGB(255, 255, 255)
                                                                                        : g_QelGlobalData.clrThemeFace);
        pElement->SetChecked(TRUE);
        m_pSelected->SetChecked(FALSE);
        // Moving up the column runs the transition backwards. The snapshots
        // are of the whole page: an inset of the panel's width would leave
        // them no width (the page is narrower than the panel), and the
        // transition would never run.
        const BOOL bReverse = pElement->GetRect().top < m_pSelected->GetRect().top;
        bStarted = StartPageTransition(pHost->GetSafeHwnd(), pOldWnd, pNewWnd, bReverse);
    }
    if (bStarted) {
        m_pSelected->Redraw();
        return TRUE;
    }
    // The plain switch follows: the old button stays checked until it.
    pElement->SetChecked(FALSE);
    m_pSelected->SetChecked(TRUE);
    m_pNextSelected = NULL;
    pHost->SendMessage(WM_SETREDRAW, TRUE);
    return FALSE;
}

void CQelPRibbonBackstageViewPanel::HidePageOf(CQelPBaseRibbonElement* pButton) {
    CQelPBaseRibbonElement* pPage = PageOf(pButton);
    if (pPage != NULL) {
        PageLayoutDC dc(GetBar());
        pPage->SetRect(CRect(0, 0, 0, 0));
        pPage->OnAfterChangeRect(dc.get());
    }
    if (pButton == NULL) return;
    pButton->SetChecked(FALSE);
    pButton->Redraw();
}

void CQelPRibbonBackstageViewPanel::ShowPageOf(CQelPBaseRibbonElement* pButton, BOOL bAnimated) {
    m_pSelected = pButton;
    m_pNextSelected = NULL;
    pButton->SetChecked(TRUE);
    LayoutPage();
    AdjustScrollBars();
    LayoutPage();
    pButton->Redraw();
    CQelPRibbonBackstageViewItemForm* pForm = DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewItemForm, PageOf(pButton));
    if (m_bPageCaptions && !bAnimated && pForm != NULL && m_pParentMenuBar != NULL &&
        m_pParentMenuBar->GetSafeHwnd() != NULL && !pForm->GetCaptionRect().IsRectEmpty())
        m_pParentMenuBar->RedrawWindow(pForm->GetCaptionRect(), NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPRibbonBackstageViewPanel::OnPageTransitionFinished() {
    if (m_pNextSelected == NULL) return;
    CQelPBaseRibbonElement* pNext = m_pNextSelected;
    HidePageOf(m_pSelected);
    ShowPageOf(pNext, TRUE);
    if (m_pParentMenuBar != NULL && m_pParentMenuBar->GetSafeHwnd() != NULL) {
        m_pParentMenuBar->SendMessage(WM_SETREDRAW, TRUE);
        m_pParentMenuBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

void CQelPRibbonBackstageViewPanel::SelectInitialPage() {
    // The buttons' states first: the view's owner frame (else its parent
    // frame) updates them.
    if (m_pParentMenuBar != NULL && m_pParentMenuBar->GetSafeHwnd() != NULL) {
        CFrameWnd* pTarget = DYNAMIC_DOWNCAST(CFrameWnd, m_pParentMenuBar->GetOwner());
        if (pTarget == NULL) pTarget = m_pParentMenuBar->GetParentFrame();
        if (pTarget != NULL) m_pParentMenuBar->OnUpdateCmdUI(pTarget, FALSE);
    }
    CQelPRibbonElementArray arButtons;
    GetPageButtons(arButtons);
    CQelPRibbonBar* pBar = GetBar();
    const int nInitial = pBar != NULL ? pBar->GetBackstageInitialPage() : -1;
    CQelPBaseRibbonElement* pFirst = NULL;
    if (nInitial >= 0 && nInitial < arButtons.GetSize() && !arButtons[nInitial]->IsDisabled())
        pFirst = arButtons[nInitial];
    for (INT_PTR i = 0; pFirst == NULL && i < arButtons.GetSize(); ++i)
        if (!arButtons[i]->IsDisabled() && !arButtons[i]->IsHidden()) pFirst = arButtons[i];
    if (pFirst == NULL) return;
    m_pSelected = pFirst;
    pFirst->SetChecked(TRUE);
    if (GetFocused() == NULL) SetFocused(pFirst);
}

// --- layout ---------------------------------------------------------------------------------

void CQelPRibbonBackstageViewPanel::Reposition(CDC* pDC, const CRect& rect) {
    if (m_bInReposition) {
        CQelPRibbonMainPanel::Reposition(pDC, rect);
        return;
    }
    m_bInReposition = TRUE;
    CQelPRibbonMainPanel::Reposition(pDC, rect);
    m_bInReposition = FALSE;
    if (m_pSelected == NULL) SelectInitialPage();
    if (m_bFullPage) m_rectCommands.right = m_rectCommands.left;
    m_rectPage = rect;
    m_rectPage.left = m_rectCommands.right;
    m_rectPage.OffsetRect(0, -m_nScrollVert);
    AdjustScrollBars();
    LayoutPage();
}

void CQelPRibbonBackstageViewPanel::LayoutPage() {
    CQelPBaseRibbonElement* pButton = m_pNextSelected != NULL ? m_pNextSelected : m_pSelected;
    CQelPBaseRibbonElement* pPage = PageOf(pButton);
    CQelPRibbonBar* pBar = GetBar();
    if (pPage == NULL || pBar == NULL) return;
    // Pages live in the view's window. The panel the application button
    // keeps is laid out too, but a page made for it would be a child of the
    // ribbon bar, standing over the caption and, once the view has closed,
    // over the ribbon.
    if (m_pParentMenuBar == NULL || m_pParentMenuBar->GetSafeHwnd() == NULL) return;
    m_bPageCaptions = pBar->IsBackstagePageCaptions();
    if (!m_bPageCaptions)
        pPage->SetText(L"");
    else if (pPage->GetText().IsEmpty())
        pPage->SetText(CaptionOfButtonText(pButton->GetText()));

    PageLayoutDC dc(pBar);
    // A page larger than the panel keeps its size and scrolls.
    CRect rectPage = m_rectPage;
    if (rectPage.Height() < m_sizePage.cy) rectPage.bottom = rectPage.top + m_sizePage.cy;
    if (rectPage.Width() < m_sizePage.cx) rectPage.right = rectPage.left + m_sizePage.cx;
    pPage->SetRect(rectPage);
    pPage->OnAfterChangeRect(dc.get());
    m_sizePage = pPage->GetRegularSize(dc.get());
    // A resizable property sheet page keeps room for its list's height.
    if (CQelPRibbonBackstageViewItemPropertySheet* pSheet =
            DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewItemPropertySheet, pPage))
        m_sizePage.cy += pSheet->GetExtraHeight();
    // A full page draws its own commands column (its left strip) and tells
    // the bar how wide it is.
    if (m_bFullPage) {
        CQelPRibbonBackstageViewItemForm* pForm = DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewItemForm, pPage);
        CQelPDialog* pDlg = pForm != NULL ? DYNAMIC_DOWNCAST(CQelPDialog, pForm->GetFormWnd()) : NULL;
        if (pDlg != NULL) {
            pDlg->BackstageDecoration = TRUE;
            pBar->SetBackstageCommandsWidth(pDlg->GetLeftStripWidth());
        }
    }
    if (IsInTransition()) pButton->Redraw();
}

void CQelPRibbonBackstageViewPanel::AdjustScrollBars() {
    CQelPRibbonBackstageView* pView = DYNAMIC_DOWNCAST(CQelPRibbonBackstageView, m_pParentMenuBar);
    if (m_bInLayout || pView == NULL || pView->GetSafeHwnd() == NULL) return;
    m_bInLayout = TRUE;
    m_rectCorner.SetRectEmpty();
    const int nOldVert = m_nScrollVert;
    const int nOldHorz = m_nScrollHorz;
    const int cxVert = ::GetSystemMetrics(SM_CXVSCROLL);
    const int cyHorz = ::GetSystemMetrics(SM_CYHSCROLL);
    CScrollBar& barVert = pView->GetVertScrollBar();
    CScrollBar& barHorz = pView->GetHorzScrollBar();

    const int nContentWidth = m_sizePage.cx + (m_bFullPage ? 0 : m_rectCommands.Width());
    const BOOL bHorz = barHorz.GetSafeHwnd() != NULL && m_rect.Width() < nContentWidth;
    const int nNeededHeight = std::max(GetContentHeight(), (int)m_sizePage.cy);
    const BOOL bVert = barVert.GetSafeHwnd() != NULL && m_rect.Height() < nNeededHeight;

    if (bVert) {
        const CRect rectBar(m_rect.right - cxVert, m_rect.top, m_rect.right, m_rect.bottom - (bHorz ? cyHorz : 0));
        barVert.SetWindowPos(NULL, rectBar.left, rectBar.top, rectBar.Width(), rectBar.Height(),
                             SWP_NOZORDER | SWP_NOACTIVATE);
        SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE, 0, nNeededHeight, (UINT)m_rect.Height(), 0, 0};
        barVert.SetScrollInfo(&si, TRUE);
        barVert.ShowWindow(SW_SHOWNOACTIVATE);
        barVert.RedrawWindow();
        // The position stays inside the range the bar can reach.
        m_nScrollVert = std::min(m_nScrollVert, std::max(0, nNeededHeight - m_rect.Height()));
    } else {
        if (barVert.GetSafeHwnd() != NULL) barVert.ShowWindow(SW_HIDE);
        m_nScrollVert = 0;
    }
    if (bHorz) {
        const CRect rectBar(m_rect.left, m_rect.bottom - cyHorz, m_rect.right - (bVert ? cxVert : 0), m_rect.bottom);
        barHorz.SetWindowPos(NULL, rectBar.left, rectBar.top, rectBar.Width(), rectBar.Height(),
                             SWP_NOZORDER | SWP_NOACTIVATE);
        SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE, 0, nContentWidth, (UINT)m_rect.Width(), 0, 0};
        barHorz.SetScrollInfo(&si, TRUE);
        barHorz.ShowWindow(SW_SHOWNOACTIVATE);
        barHorz.RedrawWindow();
        m_nScrollHorz = std::min(m_nScrollHorz, std::max(0, nContentWidth - m_rect.Width()));
    } else {
        if (barHorz.GetSafeHwnd() != NULL) barHorz.ShowWindow(SW_HIDE);
        m_nScrollHorz = 0;
    }
    if (bVert && bHorz)
        m_rectCorner.SetRect(m_rect.right - cxVert - 1, m_rect.bottom - cyHorz - 1, m_rect.right, m_rect.bottom);

    CQelPRibbonBar* pBar = GetBar();
    if (m_nScrollVert != nOldVert || m_nScrollHorz != nOldHorz) {
        if (bVert) barVert.SetScrollPos(m_nScrollVert);
        if (bHorz) barHorz.SetScrollPos(m_nScrollHorz);
        {
            PageLayoutDC dc(pBar);
            const CRect rect = m_rect;
            m_bInReposition = TRUE;
            CQelPRibbonMainPanel::Reposition(dc.get(), rect);
            m_bInReposition = FALSE;
            if (m_bFullPage) m_rectCommands.right = m_rectCommands.left;
            m_rectPage = rect;
            m_rectPage.left = m_rectCommands.right;
            m_rectPage.OffsetRect(0, -m_nScrollVert);
        }
        pView->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        if (pBar != NULL) pBar->SetBackstageHorzOffset(m_nScrollHorz);
    }
    // The page lies beside and above the bars shown, never under them; its
    // edges follow from the panel each time, as pages come and go.
    m_rectPage.right = m_rect.right - (bVert ? cxVert : 0);
    m_rectPage.bottom = m_rect.bottom - m_nScrollVert - (bHorz ? cyHorz : 0);
    if (pBar != NULL) pBar->SetBackstageHorzScrollBar(bHorz);
    m_bInLayout = FALSE;
}

void CQelPRibbonBackstageViewPanel::OnScroll(BOOL bVert, int nPos) {
    if (bVert)
        m_nScrollVert = std::max(0, nPos);
    else
        m_nScrollHorz = std::max(0, nPos);
    CQelPRibbonBackstageView* pView = DYNAMIC_DOWNCAST(CQelPRibbonBackstageView, m_pParentMenuBar);
    if (pView == NULL || pView->GetSafeHwnd() == NULL) return;
    pView->AdjustLocations();
    pView->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    CQelPRibbonBar* pBar = GetBar();
    if (!bVert && pBar != NULL) pBar->SetBackstageHorzOffset(m_nScrollHorz);
}

// --- drawing, mouse and keys ---------------------------------------------------------------

void CQelPRibbonBackstageViewPanel::OnDraw(CDC* pDC) {
    CQelPRibbonMainPanel::OnDraw(pDC);
    if (IsInTransition()) {
        CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
        if (pLook == NULL || !pLook->OnEraseDialogBackground(pDC, m_pParentMenuBar, m_rectPage))
            pDC->FillSolidRect(m_rectPage, g_QelGlobalData.clrThemeFace);
        DrawTransition(pDC, FALSE);
    }
    if (!m_rectCorner.IsRectEmpty()) pDC->FillSolidRect(m_rectCorner, g_QelGlobalData.clrThemeLight);
}

CQelPBaseRibbonElement* CQelPRibbonBackstageViewPanel::OnLButtonDown(CPoint point) {
    CQelPBaseRibbonElement* pElement = HitTest(point);
    if (pElement == NULL || pElement->IsDisabled()) return NULL;
    if (!IsInTransition()) {
        m_bAnimateNext = TRUE;
    } else {
        // A press ends a running transition at once.
        StopPageTransition(TRUE);
        if (!pElement->GetRect().PtInRect(point)) return NULL;
    }
    OnSelectBackstageElement(pElement);
    return pElement;
}

BOOL CQelPRibbonBackstageViewPanel::OnKey(UINT nChar) {
    if (IsInTransition()) return TRUE;
    CQelPBaseRibbonElement* pFocused = GetFocused();
    if ((nChar == VK_RIGHT || nChar == VK_TAB) && pFocused != NULL) {
        CQelPRibbonBackstageViewItemForm* pForm = DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewItemForm, PageOf(pFocused));
        if (pForm != NULL && pForm->GetFormWnd() != NULL && pForm->GetFormWnd()->GetSafeHwnd() != NULL) {
            pForm->GetFormWnd()->SetFocus();
            return FALSE;
        }
    }
    if (!CQelPRibbonMainPanel::OnKey(nChar)) return FALSE;
    if (nChar == VK_HOME || nChar == VK_UP || nChar == VK_DOWN) {
        if (m_pParentMenuBar != NULL && m_pParentMenuBar->GetSafeHwnd() != NULL) m_pParentMenuBar->SetFocus();
        return TRUE;
    }
    OnSelectBackstageElement(GetFocused());
    return TRUE;
}
