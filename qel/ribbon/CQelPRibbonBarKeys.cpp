// The ribbon bar's keyboard: Alt and F10 from the frame, key tips and their
// levels, the bar's timers, cancel mode, the minimized state, print preview,
// menu images and the system menu.
#include <afxres.h>

#include <algorithm>

#include "CQelPContextMenuManager.h"
#include "CQelPDisableMenuAnimation.h"
#include "CQelPFrameImpl.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonKeyTip.h"
#include "CQelPRibbonMainPanel.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPRibbonTab.h"
#include "CQelPToolbarMenuButton.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "QelVirtualKeyChars.h"

BEGIN_MESSAGE_MAP(CQelPRibbonBar, CQelPControlBar)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
    ON_WM_CANCELMODE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

namespace {
// A repeated key down (the previous key state bit of the key message).
const UINT kRepeatFlag = 0x40000000;

BOOL IsMenuActivationKey(UINT nKey) { return nKey == VK_F10 || nKey == VK_MENU; }

BOOL IsKeyDown(int nVirtKey) { return (::GetKeyState(nVirtKey) & 0x8000) != 0; }

// The text a key tip shows, upper-cased.
CString KeyTipText(const CQelPRibbonKeyTip* pKeyTip) {
    const CQelPBaseRibbonElement* pElement = pKeyTip->GetElement();
    if (pElement == NULL) return CString();
    CString strText = pKeyTip->IsMenuKey() ? pElement->GetMenuKeys() : pElement->GetKeys();
    strText.MakeUpper();
    return strText;
}
}  // namespace

// --- Alt and F10 from the frame -------------------------------------------------

BOOL CQelPRibbonBar::ProcessMenuKey(CFrameWnd* pFrame, UINT nKey, UINT nFlags) {
    if (GetSafeHwnd() == NULL || !IsWindowVisible()) return FALSE;
    if (m_bBackstageShown && IsMenuActivationKey(nKey)) return TRUE;
    if (!m_bKeyTipsEnabled) return nKey == VK_F10;
    if (!IsMenuActivationKey(nKey)) {
        m_bAltTimerArmed = FALSE;
        KillTimer(AltTimer);
        return FALSE;
    }
    if (CQelPPopupMenu::GetActiveMenu() != NULL || (m_dwHideFlags & HideAll) != 0 ||
        (nKey == VK_F10 && (IsKeyDown(VK_CONTROL) || IsKeyDown(VK_SHIFT))))
        return m_bKeyTipsShownByAlt;
    if (nKey == VK_F10) {
        if (::GetFocus() == GetSafeHwnd() && (nFlags & kRepeatFlag) == 0) {
            if (pFrame != NULL) pFrame->SetFocus();
        } else {
            SetFocus();
        }
        return TRUE;
    }
    if (m_nKeyTipLevel == -1 && !m_bAltTimerArmed) {
        SetTimer(AltTimer, m_nAltDelay, NULL);
        m_bAltTimerArmed = TRUE;
    }
    return FALSE;
}

BOOL CQelPRibbonBar::ProcessMenuKeyUp(CFrameWnd* pFrame, UINT nKey, UINT /*nFlags*/) {
    if (GetSafeHwnd() == NULL || !IsWindowVisible()) return FALSE;
    const BOOL bMenuKey = IsMenuActivationKey(nKey);
    CQelPPopupMenu* pActiveMenu = CQelPPopupMenu::GetActiveMenu();
    if (bMenuKey && m_bKeyTipsShownByAlt && pActiveMenu != NULL) {
        pActiveMenu->SendMessage(WM_CLOSE);
        return TRUE;
    }
    if (m_bBackstageShown && bMenuKey) return TRUE;
    if (!m_bKeyTipsEnabled) return bMenuKey;
    m_bAltTimerArmed = FALSE;
    KillTimer(AltTimer);
    if (nKey != VK_MENU) return FALSE;
    if (::GetFocus() != GetSafeHwnd()) {
        SetFocus();
    } else if (CQelPPopupMenu::GetActiveMenu() == NULL && pFrame != NULL) {
        pFrame->SetFocus();
    }
    RedrawWindow();
    return TRUE;
}

void CQelPRibbonBar::OnTimer(UINT_PTR nIDEvent) {
    switch (nIDEvent) {
    case AltTimer:
        KillTimer(AltTimer);
        m_bAltTimerArmed = FALSE;
        if (m_nKeyTipLevel == -1 && EnterKeyTipLevel(NULL, FALSE)) m_bKeyTipsShownByAlt = TRUE;
        return;
    case AutoRepeatTimer:
        if (m_pPressedElement == NULL || !m_pPressedElement->OnAutoRepeat()) KillTimer(AutoRepeatTimer);
        return;
    default: CQelPControlBar::OnTimer(nIDEvent);
    }
}

int CQelPRibbonBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPControlBar::OnCreate(lpCreateStruct) == -1) return -1;
    // The backstage view stands over the bar's rows below the caption: the
    // bar never draws over a sibling above it.
    ModifyStyle(0, WS_CLIPSIBLINGS);
    // A ribbon status bar becomes the frame's status bar, any other the frame's ribbon.
    if (CQelPFrameImpl* pImpl = CQelPFrameImpl::FromFrame(GetParentFrame())) {
        if (CQelPRibbonStatusBar* pStatusBar = DYNAMIC_DOWNCAST(CQelPRibbonStatusBar, this))
            pImpl->m_pRibbonStatusBar = pStatusBar;
        else
            pImpl->m_pRibbonBar = this;
    }
    return 0;
}

void CQelPRibbonBar::OnDestroy() {
    if (CQelPFrameImpl* pImpl = CQelPFrameImpl::FromFrame(GetParentFrame())) {
        if (pImpl->m_pRibbonBar == this) pImpl->m_pRibbonBar = NULL;
        if ((CQelPRibbonBar*)pImpl->m_pRibbonStatusBar == this) pImpl->m_pRibbonStatusBar = NULL;
    }
    KillTimer(AltTimer);
    KillTimer(AutoRepeatTimer);
    m_bAltTimerArmed = FALSE;
    RemoveAllKeyTips();
    m_nKeyTipLevel = -1;
    m_pKeyTipParent = m_pRestoreElement = NULL;
    CQelPControlBar::OnDestroy();
}

void CQelPRibbonBar::OnSetFocus(CWnd* pOldWnd) {
    CQelPControlBar::OnSetFocus(pOldWnd);
    // An edit that gives the focus back does not start the key tips again
    // (the mark lasts while the bar keeps the focus).
    if (!m_bFocusReturned && m_nKeyTipLevel == -1) EnterKeyTipLevel(NULL, FALSE);
}

void CQelPRibbonBar::OnKillFocus(CWnd* pNewWnd) {
    CQelPControlBar::OnKillFocus(pNewWnd);
    m_bFocusReturned = FALSE;
    if (m_nKeyTipLevel == -1) return;
    // Key tips go on in the bar's own windows and in the popups it opens.
    HWND hwndNew = pNewWnd != NULL ? pNewWnd->GetSafeHwnd() : NULL;
    if (hwndNew != NULL && ::IsChild(GetSafeHwnd(), hwndNew)) return;
    CWnd* pPermanent = hwndNew != NULL ? CWnd::FromHandlePermanent(hwndNew) : NULL;
    if (pPermanent != NULL && pPermanent->IsKindOf(RUNTIME_CLASS(CQelPPopupMenu))) return;
    DeactivateKeyboardFocus(FALSE);
}

void CQelPRibbonBar::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (m_nKeyTipLevel == -1) {
        CQelPControlBar::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    if (nChar == VK_ESCAPE) {
        // Escape steps back one level: from a category or panel to the top
        // row, from the top row to the frame.
        if (m_nKeyTipLevel > 0) {
            CObject* pRestore = m_pRestoreElement;
            EnterKeyTipLevel(NULL, FALSE);
            if (CQelPRibbonCategory* pCategory = DYNAMIC_DOWNCAST(CQelPRibbonCategory, pRestore))
                SetActiveCategory(pCategory);
        } else {
            DeactivateKeyboardFocus(TRUE);
        }
        return;
    }
    ProcessKeyTipKey(nChar);
}

// --- key tips -------------------------------------------------------------------

void CQelPRibbonBar::TranslateKeyTipKey(UINT& nKey) {
    if (nKey >= VK_NUMPAD0 && nKey <= VK_NUMPAD9) {
        nKey = L'0' + (nKey - VK_NUMPAD0);
        return;
    }
    if ((nKey >= L'0' && nKey <= L'9') || (nKey >= L'A' && nKey <= L'Z')) return;
    if (IsPrintableKey(nKey)) nKey = CharFromVirtualKey(nKey);
}

BOOL CQelPRibbonBar::IsFocusInFrame() const {
    HWND hwndFocus = ::GetFocus();
    if (hwndFocus == NULL || GetSafeHwnd() == NULL) return FALSE;
    CFrameWnd* pTop = const_cast<CQelPRibbonBar*>(this)->GetTopLevelFrame();
    HWND hwndTop = pTop != NULL ? pTop->GetSafeHwnd() : ::GetAncestor(GetSafeHwnd(), GA_ROOT);
    return hwndFocus == hwndTop || ::IsChild(hwndTop, hwndFocus);
}

BOOL CQelPRibbonBar::IsCategoryShown(CQelPRibbonCategory* pCategory) const {
    return pCategory != NULL && pCategory->IsVisible() && !pCategory->IsHiddenByMask() &&
           !m_CustomizationData.IsCategoryHidden(pCategory);
}

void CQelPRibbonBar::SetKeyTipFocusMark(BOOL bSet) {
    if (m_pActiveCategory == NULL || IsMinimized()) {
        if (m_pMainButton != NULL) m_pMainButton->SetFocusedFlag(bSet);
    } else {
        m_pActiveCategory->GetTab().SetFocusedFlag(bSet);
    }
}

void CQelPRibbonBar::RemoveAllKeyTips() {
    // Taken out of the list first: a window's destruction may come back here.
    CQelPRibbonKeyTipArray arKeyTips;
    arKeyTips.Copy(m_arKeyTips);
    m_arKeyTips.RemoveAll();
    for (INT_PTR i = 0; i < arKeyTips.GetSize(); ++i) {
        if (arKeyTips[i]->GetSafeHwnd() != NULL) arKeyTips[i]->DestroyWindow();
        delete arKeyTips[i];
    }
}

void CQelPRibbonBar::HideKeyTips() {
    ++m_nHideKeyTipsCountForTest;
    for (INT_PTR i = 0; i < m_arKeyTips.GetSize(); ++i)
        if (m_arKeyTips[i]->GetSafeHwnd() != NULL) m_arKeyTips[i]->Hide();
}

void CQelPRibbonBar::DeactivateKeyboardFocus(BOOL bSetFocus) {
    RemoveAllKeyTips();
    m_chPendingKeyTip = 0;
    if (CQelPBaseRibbonElement* pFocused = GetFocused()) {
        pFocused->SetFocusedFlag(FALSE);
        pFocused->OnSetFocus(FALSE);
        pFocused->Redraw();
    }
    if (m_nKeyTipLevel == -1) return;
    m_nKeyTipLevel = -1;
    m_pRestoreElement = NULL;
    m_pKeyTipParent = NULL;
    m_bKeyTipsShownByAlt = FALSE;
    if (GetSafeHwnd() == NULL) return;
    if (bSetFocus && ::GetFocus() == GetSafeHwnd()) {
        if (CFrameWnd* pFrame = GetParentFrame()) pFrame->SetFocus();
    }
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE);
}

CQelPBaseRibbonElement* CQelPRibbonBar::GetFocused() {
    if (m_pMainButton != NULL && m_pMainButton->IsFocused()) return m_pMainButton;
    for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i)
        if (m_arCategories[i]->GetTab().IsFocused()) return &m_arCategories[i]->GetTab();
    if (m_pActiveCategory != NULL) {
        if (CQelPBaseRibbonElement* pFocused = m_pActiveCategory->GetFocused()) return pFocused;
    }
    if (CQelPBaseRibbonElement* pFocused = m_QAToolbar.GetFocused()) return pFocused;
    return m_TabElements.GetFocused();
}

CObject* CQelPRibbonBar::PanelReturnTarget(CQelPRibbonPanel* pPanel) {
    // Escape from a panel's tips goes back to its category, or to what
    // opened the popup that shows the panel; a popup opened from the quick
    // access toolbar has no place on the ribbon to go back to.
    CQelPRibbonCategory* pCandidate = pPanel->GetParentCategory();
    CQelPRibbonPanelMenuBar* pMenuBar = pPanel->GetParentMenuBar();
    CQelPPopupMenu* pPopup = pMenuBar != NULL && pMenuBar->GetSafeHwnd() != NULL
                                 ? DYNAMIC_DOWNCAST(CQelPPopupMenu, pMenuBar->GetParent())
                                 : NULL;
    CQelPBaseRibbonElement* pOpener = pPopup != NULL ? pPopup->GetParentRibbonElement() : NULL;
    if (pOpener != NULL && pOpener->IsQATMode()) return NULL;
    if (pPopup != NULL) {
        CQelPRibbonPanelMenu* pParentMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, pPopup->GetParentPopupMenu());
        if (pParentMenu != NULL) {
            if (CQelPRibbonPanel* pParentPanel = pParentMenu->GetPanelMenuBar()->GetPanel()) return pParentPanel;
            pCandidate = pParentMenu->GetPanelMenuBar()->GetCategory();
        } else if (pOpener != NULL) {
            pCandidate = pOpener->GetParentCategory();
        }
    }
    return pCandidate != NULL && !pCandidate->GetRect().IsRectEmpty() ? pCandidate : NULL;
}

BOOL CQelPRibbonBar::EnterKeyTipLevel(CObject* pParent, BOOL bSetFocus) {
    if (!m_bKeyTipsEnabled || (m_dwHideFlags & HideAll) != 0 || GetSafeHwnd() == NULL) return FALSE;
    if (bSetFocus && ::GetFocus() != GetSafeHwnd()) {
        // Taking the focus starts no level of its own: this call sets it.
        const int nLevel = m_nKeyTipLevel;
        m_nKeyTipLevel = 0;
        SetFocus();
        m_nKeyTipLevel = nLevel;
    }
    RemoveAllKeyTips();
    if (CQelPBaseRibbonElement* pFocused = GetFocused()) pFocused->SetFocusedFlag(FALSE);
    m_chPendingKeyTip = 0;
    m_pRestoreElement = NULL;
    m_pKeyTipParent = pParent;
    if (!IsFocusInFrame()) return FALSE;

    if (pParent == NULL) {
        if (m_pMainButton != NULL) {
            if (m_pMainButton->IsDroppedDown()) return FALSE;
            m_arKeyTips.Add(new CQelPRibbonKeyTip(m_pMainButton, FALSE));
        }
        m_nKeyTipLevel = 0;
        for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i) {
            CQelPRibbonCategory* pCategory = m_arCategories[i];
            if (IsCategoryShown(pCategory)) m_arKeyTips.Add(new CQelPRibbonKeyTip(&pCategory->GetTab(), FALSE));
        }
        m_QAToolbar.AddToKeyList(m_arKeyTips);
        m_TabElements.AddToKeyList(m_arKeyTips);
        if (m_pTabRowButton != NULL) m_pTabRowButton->AddToKeyList(m_arKeyTips);
        SetKeyTipFocusMark(TRUE);
        for (INT_PTR i = 0; i < m_arCaptionElements.GetSize(); ++i)
            if (!m_arCaptionElements[i]->GetRect().IsRectEmpty()) m_arCaptionElements[i]->AddToKeyList(m_arKeyTips);
    } else {
        CQelPRibbonElementArray arElements;
        if (CQelPRibbonCategory* pCategory = DYNAMIC_DOWNCAST(CQelPRibbonCategory, pParent)) {
            if (m_dwHideFlags == 0 || pCategory->GetParentMenuBar() != NULL) {
                m_bCollectingKeyTips = TRUE;
                pCategory->GetElements(arElements);
                m_bCollectingKeyTips = FALSE;
            }
        } else if (CQelPRibbonPanel* pPanel = DYNAMIC_DOWNCAST(CQelPRibbonPanel, pParent)) {
            pPanel->GetElements(arElements);
            if (!pPanel->IsKindOf(RUNTIME_CLASS(CQelPRibbonMainPanel))) m_pRestoreElement = PanelReturnTarget(pPanel);
        } else if (CQelPBaseRibbonElement* pElement = DYNAMIC_DOWNCAST(CQelPBaseRibbonElement, pParent)) {
            pElement->GetElements(arElements);
        }
        for (INT_PTR i = 0; i < arElements.GetSize(); ++i) arElements[i]->AddToKeyList(m_arKeyTips);
        m_nKeyTipLevel = 1;
    }
    ShowKeyTips(FALSE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE);
    return TRUE;
}

void CQelPRibbonBar::ShowKeyTips(BOOL bRepos) {
    for (INT_PTR i = 0; i < m_arKeyTips.GetSize(); ++i) {
        CQelPRibbonKeyTip* pKeyTip = m_arKeyTips[i];
        if (m_chPendingKeyTip == 0) {
            pKeyTip->Show(bRepos);
            continue;
        }
        const CString strText = KeyTipText(pKeyTip);
        if (strText.GetLength() > 1 && strText[0] == m_chPendingKeyTip)
            pKeyTip->Show(bRepos);
        else if (pKeyTip->GetSafeHwnd() != NULL)
            pKeyTip->Hide();
    }
    if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL && m_pToolTip->IsWindowVisible())
        ::SetWindowPos(m_pToolTip->GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

BOOL CQelPRibbonBar::ProcessKeyTipKey(UINT nKey) {
    if (nKey == VK_DOWN || nKey == VK_HOME) return FALSE;
    TranslateKeyTipKey(nKey);
    CQelPBaseRibbonElement* pMatch = NULL;
    BOOL bMenuKey = FALSE;
    for (INT_PTR i = 0; i < m_arKeyTips.GetSize() && pMatch == NULL; ++i) {
        const CString strText = KeyTipText(m_arKeyTips[i]);
        if (strText.IsEmpty()) continue;
        if (m_chPendingKeyTip == 0) {
            if ((UINT)strText[0] != nKey) continue;
            if (strText.GetLength() > 1) {
                m_chPendingKeyTip = (TCHAR)nKey;
                ShowKeyTips(FALSE);
                return TRUE;
            }
        } else if (strText.GetLength() < 2 || strText[0] != m_chPendingKeyTip || (UINT)strText[1] != nKey) {
            continue;
        }
        pMatch = m_arKeyTips[i]->GetElement();
        bMenuKey = m_arKeyTips[i]->IsMenuKey();
    }
    if (pMatch == NULL) return FALSE;

    HWND hwnd = GetSafeHwnd();
    if (hwnd != NULL && ::GetFocus() != hwnd) SetFocus();
    m_chPendingKeyTip = 0;
    BOOL bDone = FALSE;
    {
        CQelPDisableMenuAnimation noAnimation;
        bDone = pMatch->OnKey(bMenuKey);
    }
    // The action may have destroyed the bar's window (and everything in it).
    if (bDone && hwnd != NULL && ::IsWindow(hwnd)) DeactivateKeyboardFocus(TRUE);
    return TRUE;
}

// --- cancel mode ---------------------------------------------------------------------

void CQelPRibbonBar::OnCancelMode() {
    CQelPControlBar::OnCancelMode();
    DeactivateKeyboardFocus(FALSE);
    if (GetSafeHwnd() != NULL) KillTimer(AutoRepeatTimer);
    m_bTrackingMouse = FALSE;
    PopTooltip();
    if (m_pActiveCategory != NULL) m_pActiveCategory->OnCancelMode();
    if (m_pHighlightedElement != NULL) {
        m_pHighlightedElement->OnHighlight(FALSE);
        m_pHighlightedElement->SetHighlighted(FALSE);
        m_pHighlightedElement->SetPressed(FALSE);
        m_pHighlightedElement->Redraw();
        if (m_pHighlightedElement == m_pPressedElement) m_pPressedElement = NULL;
        m_pHighlightedElement = NULL;
    }
    if (m_pPressedElement != NULL) {
        m_pPressedElement->SetHighlighted(FALSE);
        m_pPressedElement->SetPressed(FALSE);
        m_pPressedElement->Redraw();
        m_pPressedElement = NULL;
    }
    m_bKeyTipsShownByAlt = FALSE;
    if (m_bAltTimerArmed) {
        m_bAltTimerArmed = FALSE;
        if (GetSafeHwnd() != NULL) KillTimer(AltTimer);
    }
}

// --- minimized state and print preview -------------------------------------------

void CQelPRibbonBar::ToggleMinimizeState() {
    if (!IsMinimizeAllowed() || (m_dwHideFlags & HideAll) != 0 || m_bBackstageShown) return;
    if (m_pActiveCategory != NULL) {
        m_pActiveCategory->SetMinimizedState(m_dwHideFlags == HidePanels);
        if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE);
    }
    CFrameWnd* pFrame = GetSafeHwnd() != NULL ? GetParentFrame() : NULL;
    if (pFrame != NULL) pFrame->SendMessage(QelM_ON_TOGGLE_RIBBON_MINIMIZE_STATE, m_dwHideFlags & HidePanels, 0);
}

void CQelPRibbonBar::EnablePrintPreview(BOOL bEnable) {
    m_bPrintPreviewEnabled = bEnable;
    if (bEnable) EnsurePrintPreviewCategory();
}

void CQelPRibbonBar::EnsurePrintPreviewCategory() {
    if (m_pPrintPreviewCategory != NULL) return;
    // Named by the print preview command's tip; not made active here.
    CString strName;
    if (strName.LoadString(ID_FILE_PRINT_PREVIEW)) {
        const int nBreak = strName.Find(L'\n');
        if (nBreak >= 0) strName = strName.Mid(nBreak + 1);
    }
    m_pPrintPreviewCategory = new CQelPRibbonCategory(this, strName);
    m_pPrintPreviewCategory->SetVisible(FALSE);
    m_arCategories.Add(m_pPrintPreviewCategory);
}

void CQelPRibbonBar::SetPrintPreviewMode(BOOL bSet) {
    if (!m_bPrintPreviewEnabled) return;
    // A call that does not change the mode changes nothing: a second switch
    // on would keep the preview category as the one to go back to, and a
    // switch off outside the mode would drop the active category.
    bSet = bSet != FALSE;
    if (bSet == (m_bPrintPreviewMode != FALSE)) return;
    m_bPrintPreviewMode = bSet;
    if (bSet) {
        EnsurePrintPreviewCategory();
        SetupPrintPreviewPanels(m_pPrintPreviewCategory->GetPanel(0), m_pPrintPreviewCategory->GetPanel(1),
                                m_pPrintPreviewCategory->GetPanel(2));
        m_arHiddenByPreview.RemoveAll();
        for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i) {
            CQelPRibbonCategory* pCategory = m_arCategories[i];
            if (pCategory == m_pPrintPreviewCategory || !IsCategoryShown(pCategory)) continue;
            pCategory->SetVisible(FALSE);
            m_arHiddenByPreview.Add((int)i);
        }
        m_pPrintPreviewCategory->SetVisible(TRUE);
        if (m_pActiveCategory != NULL) m_pActiveCategory->SetActive(FALSE);
        m_pPrevActiveCategory = m_pActiveCategory;
        m_pActiveCategory = m_pPrintPreviewCategory;
        if (m_bRecalcPending) {
            m_bRecalcPending = FALSE;
            RecalcLayout();
            CFrameWnd* pFrame = GetSafeHwnd() != NULL ? GetParentFrame() : NULL;
            if (pFrame != NULL) {
                pFrame->RecalcLayout();
                pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
            }
        }
        if (m_pActiveCategory != NULL) m_pActiveCategory->SetActive(TRUE);
    } else {
        if (m_pActiveCategory != NULL) {
            m_pActiveCategory->SetActive(FALSE);
            m_pActiveCategory->SetRect(CRect(0, 0, 0, 0));
        }
        for (INT_PTR i = 0; i < m_arHiddenByPreview.GetSize(); ++i) {
            if (CQelPRibbonCategory* pCategory = GetCategory(m_arHiddenByPreview[i])) pCategory->SetVisible(TRUE);
        }
        m_arHiddenByPreview.RemoveAll();
        if (m_pPrintPreviewCategory != NULL) m_pPrintPreviewCategory->SetVisible(FALSE);
        m_pActiveCategory = m_pPrevActiveCategory;
        m_pPrevActiveCategory = NULL;
        if (m_pActiveCategory != NULL)
            m_pActiveCategory->SetActive(TRUE);
        else
            m_bRecalcPending = TRUE;
    }
    RecalcLayout();
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE);
}

// --- menu images and the system menu -----------------------------------------------

BOOL CQelPRibbonBar::DrawMenuImage(CDC* pDC, const CQelPToolbarMenuButton* pMenuButton, const CRect& rectImage) {
    if (pDC == NULL || pMenuButton == NULL) return FALSE;
    UINT nID = pMenuButton->m_nID;
    if (QelRibbonIds::IsNoCommand(nID)) return FALSE;
    switch ((int)nID) {
    case -10002: nID = ID_EDIT_CUT; break;
    case -10003: nID = ID_EDIT_COPY; break;
    case -10004: nID = ID_EDIT_PASTE; break;
    case -10005: nID = ID_EDIT_SELECT_ALL; break;
    default: break;
    }
    CQelPBaseRibbonElement* pElement = pMenuButton->m_pRibbonElement;
    if (pElement == NULL) pElement = FindByID(nID, FALSE, TRUE, TRUE);
    if (pElement == NULL) return FALSE;

    // Menu images are drawn at their own size.
    const BOOL bScaling = g_QelGlobalData.bDpiScaling;
    g_QelGlobalData.bDpiScaling = FALSE;
    const CSize sizeImage = pElement->GetImageSize(TRUE);
    BOOL bDrawn = FALSE;
    if (sizeImage != CSize(0, 0) && sizeImage.cx <= rectImage.Width() && sizeImage.cy <= rectImage.Height()) {
        const CPoint ptTopLeft(rectImage.left + (rectImage.Width() - sizeImage.cx) / 2,
                               rectImage.top + (rectImage.Height() - sizeImage.cy) / 2);
        const CRect rect(ptTopLeft, sizeImage);
        const BOOL bDisabled = pElement->IsDisabled();
        const BOOL bChecked = pElement->IsChecked();
        const BOOL bInMenu = pElement->IsDrawnInMenu();
        pElement->SetDrawnInMenu(TRUE);
        pElement->SetDisabled((pMenuButton->m_nStyle & 0x40000) != 0);
        pElement->SetChecked((pMenuButton->m_nStyle & 0x10000) != 0);
        bDrawn = pElement->OnDrawMenuImage(pDC, rect);
        pElement->SetDisabled(bDisabled);
        pElement->SetChecked(bChecked);
        pElement->SetDrawnInMenu(bInMenu);
    }
    g_QelGlobalData.bDpiScaling = bScaling;
    return bDrawn;
}

CQelPRibbonBar::TrackPopupMenuFn CQelPRibbonBar::s_pfnTrackPopupMenu = NULL;

void CQelPRibbonBar::PrepareSysMenu(CMenu* pMenu, DWORD dwStyle, BOOL bZoomed) {
    if (pMenu == NULL || pMenu->GetSafeHmenu() == NULL) return;
    pMenu->SetDefaultItem(SC_CLOSE);
    const UINT nOff = MF_BYCOMMAND | MF_GRAYED | MF_DISABLED;
    const UINT nOn = MF_BYCOMMAND | MF_ENABLED;
    pMenu->EnableMenuItem(SC_SIZE, bZoomed ? nOff : nOn);
    pMenu->EnableMenuItem(SC_MOVE, bZoomed ? nOff : nOn);
    pMenu->EnableMenuItem(SC_MAXIMIZE, bZoomed ? nOff : nOn);
    pMenu->EnableMenuItem(SC_RESTORE, bZoomed ? nOn : nOff);
    if ((dwStyle & WS_THICKFRAME) == 0) pMenu->EnableMenuItem(SC_SIZE, nOff);
    if ((dwStyle & WS_MAXIMIZEBOX) == 0) {
        pMenu->DeleteMenu(SC_RESTORE, MF_BYCOMMAND);
        pMenu->DeleteMenu(SC_MAXIMIZE, MF_BYCOMMAND);
    }
    if ((dwStyle & WS_MINIMIZEBOX) == 0) pMenu->DeleteMenu(SC_MINIMIZE, MF_BYCOMMAND);
}

void CQelPRibbonBar::ShowSysMenu(const CPoint& point) {
    CFrameWnd* pFrame = GetSafeHwnd() != NULL ? GetParentFrame() : NULL;
    if (pFrame == NULL) return;
    CMenu* pMenu = pFrame->GetSystemMenu(FALSE);
    if (pMenu == NULL) return;
    PrepareSysMenu(pMenu, pFrame->GetStyle(), pFrame->IsZoomed());
    if (g_pContextMenuManager != NULL) {
        const UINT nCommand = g_pContextMenuManager->TrackPopupMenu(pMenu->GetSafeHmenu(), point.x, point.y, pFrame);
        if (nCommand != 0) pFrame->PostMessage(WM_SYSCOMMAND, nCommand, 0);
        return;
    }
    CWnd* pOwner = GetOwner() != NULL ? GetOwner() : GetParent();
    TrackPopupMenuFn pfnTrack = s_pfnTrackPopupMenu != NULL ? s_pfnTrackPopupMenu : &::TrackPopupMenu;
    const UINT nCommand = (UINT)pfnTrack(pMenu->GetSafeHmenu(), TPM_CENTERALIGN | TPM_RETURNCMD, point.x, point.y, 0,
                                         pOwner->GetSafeHwnd(), NULL);
    if (nCommand != 0) pFrame->PostMessage(WM_SYSCOMMAND, nCommand, 0);
}
