// The ribbon panel's keyboard navigation inside popups, its focus and tab
// stops, and the popup of a collapsed panel.
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonLabel.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "QelGlobalData.h"
#include "QelVirtualKeyChars.h"

namespace {

// The character after the first "&" of the text, upper-cased; 0 when the
// text has none or the "&" is its last character.
UINT PanelMnemonicOf(const CString& strText) {
    const int nAmp = strText.Find(L'&');
    if (nAmp < 0 || nAmp + 1 >= strText.GetLength()) return 0;
    CString strChar = strText.Mid(nAmp + 1, 1);
    strChar.MakeUpper();
    return (UINT)strChar[0];
}

// The keys that move the focus: Tab and the arrows.
BOOL IsPanelNavigationKey(UINT nChar) {
    return nChar == VK_TAB || nChar == VK_UP || nChar == VK_DOWN || nChar == VK_LEFT || nChar == VK_RIGHT;
}

}  // namespace

// --- tab stops and focus ----------------------------------------------------

// A gallery popup's elements by kind: 0 the menu items above the icons, 1
// the icons, 2 any element.
BOOL CQelPRibbonPanel::IsTabStopOfPass(CQelPBaseRibbonElement* pElement, int nPass) const {
    if (nPass == 2) return TRUE;
    const BOOL bIcon = pElement->IsKindOf(RUNTIME_CLASS(CQelPRibbonPaletteIcon));
    if (nPass == 1) return bIcon;
    return !bIcon && !pElement->IsKindOf(RUNTIME_CLASS(CQelPRibbonLabel)) && pElement->IsOnTop();
}

CQelPBaseRibbonElement* CQelPRibbonPanel::GetFirstTabStop() {
    // A gallery popup starts at its menu items above the icons, then its icons.
    for (int nPass = IsPaletteMode() ? 0 : 2; nPass <= 2; ++nPass) {
        for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
            if (!IsTabStopOfPass(m_arElements[i], nPass)) continue;
            CQelPBaseRibbonElement* pStop = m_arElements[i]->GetFirstTabStop();
            if (pStop != NULL) return pStop;
        }
    }
    return NULL;
}

CQelPBaseRibbonElement* CQelPRibbonPanel::GetLastTabStop() {
    for (int nPass = IsPaletteMode() ? 0 : 2; nPass <= 2; ++nPass) {
        for (INT_PTR i = m_arElements.GetSize() - 1; i >= 0; --i) {
            if (!IsTabStopOfPass(m_arElements[i], nPass)) continue;
            CQelPBaseRibbonElement* pStop = m_arElements[i]->GetLastTabStop();
            if (pStop != NULL) return pStop;
        }
    }
    return NULL;
}

void CQelPRibbonPanel::SetFocused(CQelPBaseRibbonElement* pElement) {
    CQelPBaseRibbonElement* pFocused = GetFocused();
    if (pFocused == pElement) return;
    if (pFocused != NULL) {
        pFocused->OnSetFocus(FALSE);
        pFocused->SetFocusedFlag(FALSE);
        pFocused->OnHighlight(FALSE);
        pFocused->SetHighlighted(FALSE);
        if (m_pHighlighted == pFocused) m_pHighlighted = NULL;
        pFocused->Redraw();
    }
    if (pElement == NULL) return;
    pElement->SetHighlighted(TRUE);
    pElement->SetFocusedFlag(TRUE);
    pElement->OnSetFocus(TRUE);
    pElement->OnHighlight(TRUE);
    pElement->Redraw();
    m_pHighlighted = pElement;
}

// --- keys -------------------------------------------------------------------

BOOL CQelPRibbonPanel::OnKey(UINT nChar) {
    if (m_arElements.GetSize() == 0) return FALSE;
    if (m_pHighlighted != NULL && m_pHighlighted->OnProcessKey(nChar)) return TRUE;

    CQelPBaseRibbonElement* pTarget = NULL;
    switch (nChar) {
    case VK_RETURN: return ActivateHighlighted(FALSE);
    case VK_SPACE: return m_bSpaceActivates ? ActivateHighlighted(FALSE) : FALSE;
    case VK_HOME:
    case VK_END:
        if (!m_bMenuMode) return FALSE;
        pTarget = nChar == VK_HOME ? GetFirstTabStop() : GetLastTabStop();
        break;
    case VK_RIGHT:
        if (m_bMenuMode && m_pHighlighted != NULL && m_pHighlighted->HasMenu() && !m_pHighlighted->IsDroppedDown()) {
            OpenMenuOfElement(m_pHighlighted);
            return FALSE;
        }
        pTarget = NextFocusTarget(nChar);
        break;
    case VK_LEFT:
        if (m_bMenuMode && m_pParentMenuBar != NULL &&
            (m_pHighlighted == NULL || !m_pHighlighted->HasNoMnemonicKey())) {
            CQelPPopupMenu* pMenu = DYNAMIC_DOWNCAST(CQelPPopupMenu, m_pParentMenuBar->GetParent());
            if (pMenu != NULL && pMenu->GetParentPopupMenu() != NULL) {
                // The key tips go back to the level this menu was entered from.
                CQelPRibbonBar* pBar = KeyTipBarOfThisLevel();
                if (pBar != NULL) pBar->EnterKeyTipLevel(pBar->GetRestoreElement(), FALSE);
                pMenu->CloseMenu();
                return TRUE;
            }
        }
        pTarget = NextFocusTarget(nChar);
        break;
    default:
        if (IsPanelNavigationKey(nChar)) {
            pTarget = NextFocusTarget(nChar);
            break;
        }
        return m_bMenuMode ? OnMnemonicKey(nChar) : FALSE;
    }
    if (pTarget == NULL || pTarget == m_pHighlighted) return pTarget != NULL;
    MoveKeyboardFocus(pTarget);
    return TRUE;
}

BOOL CQelPRibbonPanel::OnMnemonicKey(UINT nChar) {
    if (IsPrintableKey(nChar)) nChar = CharFromVirtualKey(nChar);
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        if (pElement->FindByText((TCHAR)nChar)) return TRUE;
        if (PanelMnemonicOf(pElement->GetText()) != nChar) continue;
        if (pElement->IsDisabled()) return FALSE;
        if (pElement != m_pHighlighted) MoveKeyboardFocus(pElement);
        return ActivateHighlighted(TRUE);
    }
    return FALSE;
}

CQelPBaseRibbonElement* CQelPRibbonPanel::NextFocusTarget(UINT nChar) {
    if (m_pHighlighted == NULL)
        return nChar == VK_TAB || nChar == VK_DOWN || nChar == VK_RIGHT ? GetFirstTabStop() : GetLastTabStop();
    if (IsPaletteMode() && (nChar == VK_UP || nChar == VK_DOWN)) ScrollPaletteRowForKey(nChar == VK_DOWN);
    CQelPRibbonElementArray arVisible;
    GetVisibleElements(arVisible);
    if (m_bSearchResults) {
        for (INT_PTR i = arVisible.GetSize() - 1; i >= 0; --i)
            if (!arVisible[i]->IsSearchResultMode()) arVisible.RemoveAt(i);
    }
    int nResult = 0;
    CQelPBaseRibbonElement* pTarget =
        CQelPRibbonBar::FindNextFocusElement(nChar, arVisible, m_rect, m_pHighlighted, FALSE, FALSE, nResult);
    if (pTarget == NULL && m_bMenuMode && !m_bSearchResults)
        pTarget = nChar == VK_DOWN ? GetFirstTabStop() : GetLastTabStop();
    return pTarget;
}

CQelPRibbonBar* CQelPRibbonPanel::KeyTipBarOfThisLevel() const {
    CQelPRibbonBar* pBar = m_pParent != NULL ? m_pParent->GetParentRibbonBar() : NULL;
    if (pBar == NULL && m_pParentMenuBar != NULL) pBar = m_pParentMenuBar->GetRibbonBar();
    if (pBar == NULL || pBar->GetKeyTipLevel() < 0) return NULL;
    return pBar->GetKeyTipParent() == (const CObject*)this ? pBar : NULL;
}

void CQelPRibbonPanel::MoveKeyboardFocus(CQelPBaseRibbonElement* pTarget) {
    // Moving in a menu whose key tips are shown leaves key-tip mode.
    CQelPRibbonBar* pKeyTipBar = m_bMenuMode ? KeyTipBarOfThisLevel() : NULL;
    if (pKeyTipBar != NULL) pKeyTipBar->DeactivateKeyboardFocus(FALSE);
    if (m_pHighlighted != NULL) {
        m_pHighlighted->OnHighlight(FALSE);
        m_pHighlighted->SetHighlighted(FALSE);
        m_pHighlighted->OnSetFocus(FALSE);
        m_pHighlighted->SetFocusedFlag(FALSE);
        m_pHighlighted->Redraw();
    }
    if (g_QelGlobalData.bAccessibilitySupport && m_pParentMenuBar != NULL && m_pParentMenuBar->GetSafeHwnd() != NULL) {
        // The bar's record answers for the child the event names.
        const int nChild = VisibleChildIdOf(pTarget);
        if (nChild > 0) {
            m_pParentMenuBar->OnSetAccData(nChild);
            g_QelGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, m_pParentMenuBar->GetSafeHwnd(), OBJID_CLIENT, nChild);
        }
    }
    m_pHighlighted = pTarget;
    pTarget->SetHighlighted(TRUE);
    pTarget->OnHighlight(TRUE);
    pTarget->SetFocusedFlag(TRUE);
    pTarget->OnSetFocus(TRUE);
    // A gallery popup scrolls the item into its grid's area.
    if (IsPaletteMode()) EnsureVisible(pTarget, TRUE);
    pTarget->Redraw();
    ScrollMenuToElement(pTarget);
    CQelPPopupMenu* pMenu =
        m_pParentMenuBar != NULL ? DYNAMIC_DOWNCAST(CQelPPopupMenu, m_pParentMenuBar->GetParent()) : NULL;
    CQelPBaseRibbonElement* pOpener = pMenu != NULL ? pMenu->GetParentRibbonElement() : NULL;
    if (pOpener != NULL) pOpener->OnMenuOpened(m_pParentMenuBar, DYNAMIC_DOWNCAST(CQelPRibbonButton, pTarget));
}

void CQelPRibbonPanel::ScrollMenuToElement(CQelPBaseRibbonElement* pElement) {
    if (IsPaletteMode() || m_pParentMenuBar == NULL || m_pParentMenuBar->GetSafeHwnd() == NULL) return;
    CQelPPopupMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, m_pParentMenuBar->GetParent());
    if (pMenu == NULL || !pMenu->IsScrollable()) return;
    const int nOffsetOld = m_pParentMenuBar->m_iOffset;
    // One row per step, as the scroll buttons and the wheel move; every row
    // is reached within as many steps as there are rows.
    for (int nStep = 0; nStep < GetCount(); ++nStep) {
        CRect rectClient;
        m_pParentMenuBar->GetClientRect(rectClient);
        const CRect rect = pElement->GetRect();
        int nDelta = 0;
        if (rect.top < rectClient.top && pMenu->CanScrollUp())
            nDelta = -1;
        else if (rect.bottom > rectClient.bottom && pMenu->CanScrollDown())
            nDelta = 1;
        if (nDelta == 0) break;
        m_pParentMenuBar->m_iOffset += nDelta;
        m_pParentMenuBar->AdjustLocations();
        pMenu->PlaceItemBar(FALSE);
    }
    if (m_pParentMenuBar->m_iOffset != nOffsetOld)
        pMenu->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

int CQelPRibbonPanel::VisibleChildIdOf(const CQelPBaseRibbonElement* pElement) {
    CQelPRibbonElementArray arVisible;
    GetVisibleElements(arVisible);
    for (INT_PTR i = 0; i < arVisible.GetSize(); ++i)
        if (arVisible[i] == pElement) return (int)i + 1;
    return 0;
}

void CQelPRibbonPanel::OpenMenuOfElement(CQelPBaseRibbonElement* pElement) {
    const HWND hwndMenuBar = m_pParentMenuBar != NULL ? m_pParentMenuBar->GetSafeHwnd() : NULL;
    pElement->OnShowPopupMenu();
    if (hwndMenuBar != NULL && !::IsWindow(hwndMenuBar)) return;
    // The first row of the new popup takes the highlight.
    CQelPPopupMenu* pPopup = pElement->GetPopupMenu();
    if (pPopup != NULL && pPopup->GetSafeHwnd() != NULL) pPopup->SendMessage(WM_KEYDOWN, VK_HOME);
}

BOOL CQelPRibbonPanel::ActivateHighlighted(BOOL bTargetChanged) {
    CQelPRibbonButton* pButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, m_pHighlighted);
    if (pButton == NULL) return bTargetChanged;
    // A sub-menu the mouse was about to open gives way to the key.
    if (m_pParentMenuBar != NULL && m_pParentMenuBar->GetSafeHwnd() != NULL) m_pParentMenuBar->StopOpenTimer();
    if (pButton->HasMenu()) {
        OpenMenuOfElement(pButton);
        return TRUE;
    }
    if (pButton->IsDisabled()) return TRUE;
    // The click may close the popup that shows this panel and delete the
    // panel with it: nothing of the panel is read afterwards.
    CQelPRibbonBar* pBar = m_pParent != NULL ? m_pParent->GetParentRibbonBar() : NULL;
    if (CQelPRibbonBar* pKeyTipBar = m_bMenuMode ? KeyTipBarOfThisLevel() : NULL)
        pKeyTipBar->DeactivateKeyboardFocus(FALSE);
    const HWND hwndBar = pBar != NULL ? pBar->GetSafeHwnd() : NULL;
    pButton->OnClick(pButton->GetRect().TopLeft());
    if (hwndBar != NULL && ::IsWindow(hwndBar)) {
        CFrameWnd* pFrame = pBar->GetTopLevelFrame();
        if (pFrame != NULL) pFrame->SetFocus();
    }
    return TRUE;
}

// --- the popup of a collapsed panel -------------------------------------------

void CQelPRibbonPanel::ShowPopup(CQelPRibbonDefaultPanelButton* pDefaultButton) {
    if (pDefaultButton == NULL) pDefaultButton = &m_btnDefault;
    CWnd* pParentWnd = pDefaultButton->GetParentWnd();
    if (pParentWnd == NULL || pParentWnd->GetSafeHwnd() == NULL) return;
    if (m_pParent != NULL && !pDefaultButton->IsQATMode()) m_pParent->EnsureVisible(pDefaultButton);
    if (m_arWidths.GetSize() == 0) {
        CClientDC dc(pParentWnd);
        CFont* pOldFont = dc.SelectObject(pParentWnd->GetFont());
        RecalcWidths(&dc, m_pParent != NULL ? m_pParent->GetMaxHeight(&dc) : GetHeight(&dc));
        dc.SelectObject(pOldFont);
    }
    CRect rect = pDefaultButton->GetRect();
    pParentWnd->ClientToScreen(&rect);
    const BOOL bRTL = (pParentWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CQelPRibbonPanelMenu* pMenu = new CQelPRibbonPanelMenu(this);
    pMenu->SetParentRibbonElement(pDefaultButton);
    if (!pMenu->Create(pParentWnd, bRTL ? rect.right : rect.left, rect.bottom, NULL)) {
        // A menu that failed never deletes itself; deleted, it leaves the
        // element no link to it.
        delete pMenu;
        return;
    }
    pDefaultButton->SetDroppedDown(pMenu);
}
