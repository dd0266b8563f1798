// The ribbon panel menu bar: the panel it shows, its menu layout, drawing,
// mouse and the click of an element.
#include <algorithm>

#include "CQelPDisableMenuAnimation.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonCmdUI.h"
#include "CQelPRibbonFloaty.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CQelPRibbonPanelMenuBar, CQelPPopupMenuBar)

BEGIN_MESSAGE_MAP(CQelPRibbonPanelMenuBar, CQelPPopupMenuBar)
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, &CQelPRibbonPanelMenuBar::OnMouseLeave)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_DESTROY()
    // Timers, context menu and tooltip (CQelPRibbonPanelMenuBarTimers.cpp).
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_WM_CONTEXTMENU()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CQelPRibbonPanelMenuBar::OnNeedToolTipText)
    ON_REGISTERED_MESSAGE(QelM_UPDATETOOLTIPS, &CQelPRibbonPanelMenuBar::OnUpdateToolTips)
END_MESSAGE_MAP()

namespace {

// The size of a popup whose panel has nothing to show.
const CSize kEmptyPanelMenuSize(10, 10);

// A copy of a sub-item for the menu, linked to the root of its copy chain;
// NULL when its class cannot be made.
CQelPBaseRibbonElement* MenuCopyOfSubItem(const CQelPBaseRibbonElement* pSource) {
    CQelPBaseRibbonElement* pCopy =
        DYNAMIC_DOWNCAST(CQelPBaseRibbonElement, pSource->GetRuntimeClass()->CreateObject());
    if (pCopy == NULL) return NULL;
    pCopy->CopyFrom(*pSource);
    CQelPBaseRibbonElement* pRoot = const_cast<CQelPBaseRibbonElement*>(pSource);
    pCopy->SetSourceElement(pRoot->GetSourceElement() != NULL ? pRoot->GetSourceElement() : pRoot);
    return pCopy;
}

}  // namespace

CQelPRibbonPanelMenuBar::CQelPRibbonPanelMenuBar(CQelPRibbonPanel* pPanel)
    : m_pPanel(pPanel),
      m_pSourcePanel(NULL),
      m_bOwnsPanel(FALSE),
      m_pCategory(NULL),
      m_pRibbonBar(NULL),
      m_bMenuMode(FALSE),
      m_bBuiltFromList(FALSE),
      m_bMiniToolbar(FALSE),
      m_bIsDefaultMenuLook(FALSE),
      m_bTracking(FALSE),
      m_pHighlighted(NULL),
      m_pPressed(NULL) {
    m_bNoImageColumn = TRUE;
    if (m_pPanel != NULL) m_bMenuMode = m_pPanel->IsMenuMode();
}

CQelPRibbonPanelMenuBar::CQelPRibbonPanelMenuBar(CQelPRibbonButton* pButton) : CQelPRibbonPanelMenuBar() {
    m_pPanel = new CQelPRibbonPanel;
    m_bOwnsPanel = TRUE;
    m_pPanel->SetParentMenuBar(this);
    SetMenuMode(TRUE);
    if (pButton == NULL) return;
    m_pRibbonBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, pButton->GetParentWnd());
    if (m_pRibbonBar == NULL) m_pRibbonBar = pButton->GetRibbonBar();

    const CQelPRibbonElementArray& arItems = pButton->GetSubItems();
    BOOL bAllClassic = arItems.GetSize() > 0;
    for (INT_PTR i = 0; i < arItems.GetSize(); ++i) {
        CQelPBaseRibbonElement* pCopy = MenuCopyOfSubItem(arItems[i]);
        if (pCopy == NULL) continue;
        bAllClassic = bAllClassic && arItems[i]->IsDefaultMenuLook();
        pCopy->SetModeFlags(TRUE, pCopy->IsIntermediateMode());
        pCopy->SetParentMenu(this);
        m_pPanel->Add(pCopy);
    }
    m_bIsDefaultMenuLook = bAllClassic && pButton->IsMenuListMode();
}

CQelPRibbonPanelMenuBar::CQelPRibbonPanelMenuBar(const CQelPRibbonPanel& source) : CQelPRibbonPanelMenuBar() {
    m_pSourcePanel = const_cast<CQelPRibbonPanel*>(&source);
    m_pPanel = DYNAMIC_DOWNCAST(CQelPRibbonPanel, source.GetRuntimeClass()->CreateObject());
    if (m_pPanel == NULL) return;
    m_bOwnsPanel = TRUE;
    m_pPanel->CopyFrom(source);
    m_pCategory = source.GetParentCategory();
    m_pPanel->SetParentCategory(m_pCategory);
    m_pPanel->SetParentMenuBar(this);
    m_pPanel->GetDefaultButton().SetParentMenu(this);
    for (int i = 0; i < m_pPanel->GetCount(); ++i) m_pPanel->GetElement(i)->SetParentMenu(this);
    m_pRibbonBar = m_pCategory != NULL ? m_pCategory->GetParentRibbonBar() : NULL;
    m_bMenuMode = FALSE;
}

CQelPRibbonPanelMenuBar::CQelPRibbonPanelMenuBar(CWnd* pOwner, const CQelPRibbonElementArray& arElements, BOOL bToolbar)
    : CQelPRibbonPanelMenuBar() {
    m_pPanel = new CQelPRibbonPanel;
    m_bOwnsPanel = TRUE;
    m_bBuiltFromList = TRUE;
    m_pRibbonBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, pOwner);
    m_pPanel->SetParentMenuBar(this);
    m_pPanel->SetToolbarMode(bToolbar);
    m_pPanel->SetMargins(2, bToolbar ? g_QelGlobalUtils.ScaleByDPI(4) : 2);
    for (INT_PTR i = 0; i < arElements.GetSize(); ++i) {
        CQelPBaseRibbonElement* pCopy = MenuCopyOfSubItem(arElements[i]);
        if (pCopy == NULL) continue;
        pCopy->SetCompactMode(TRUE);
        pCopy->SetMenuItemLook(arElements[i]->IsMenuItemLook());
        pCopy->SetParentMenu(this);
        m_pPanel->Add(pCopy);
    }
}

CQelPRibbonPanelMenuBar::~CQelPRibbonPanelMenuBar() {
    if (m_bOwnsCategory) delete m_pCategory;  // a category popup's copy
    if (m_pPanel == NULL) return;
    // Borrowed elements outlive the bar: they must not point at it.
    for (int i = 0; i < m_pPanel->GetCount(); ++i)
        if (m_pPanel->GetElement(i)->GetParentMenuBar() == this) m_pPanel->GetElement(i)->SetParentMenu(NULL);
    if (m_bOwnsPanel) delete m_pPanel;
}

void CQelPRibbonPanelMenuBar::SetMenuMode(BOOL bSet) {
    m_bMenuMode = bSet;
    if (m_pPanel != NULL) m_pPanel->SetMenuMode(bSet);
}

CQelPBaseRibbonElement* CQelPRibbonPanelMenuBar::HitTestElement(CPoint point) const {
    if (CQelPRibbonCategory* pCategory = GetShownCategory()) return pCategory->HitTest(point, TRUE);
    if (m_pPanel == NULL) return NULL;
    for (int i = 0; i < m_pPanel->GetCount(); ++i) {
        CQelPBaseRibbonElement* pElement = m_pPanel->GetElement(i);
        if (pElement->GetRect().PtInRect(point)) return pElement->HitTest(point);
    }
    return NULL;
}

// --- layout and drawing -------------------------------------------------

CFont* CQelPRibbonPanelMenuBar::GetPanelFont() const {
    CWnd* pOwner = m_pRibbonBar != NULL && m_pRibbonBar->GetSafeHwnd() != NULL ? (CWnd*)m_pRibbonBar : NULL;
    CFont* pFont = pOwner != NULL ? pOwner->GetFont() : NULL;
    return pFont != NULL ? pFont : &g_QelGlobalData.fontRegular;
}

CSize CQelPRibbonPanelMenuBar::CalcCurrentSize() {
    if (GetShownCategory() != NULL) return CalcCategorySize();
    if (m_pPanel == NULL) return kEmptyPanelMenuSize;
    CWindowDC dc(NULL);
    CFont* pOldFont = dc.SelectObject(GetPanelFont());
    CSize size;
    if (m_pPanel->IsPaletteMode()) {
        size = CalcPaletteSize(&dc);  // gallery popup
    } else if (m_bMenuMode) {
        m_pPanel->SetMenuMode(TRUE);
        m_pPanel->SetRect(CRect(0, 0, 0, 0));
        size = m_pPanel->RepositionMenu(&dc);
    } else {
        size = RepositionFullPanel(&dc);
    }
    dc.SelectObject(pOldFont);
    if (size.cx <= 0 || size.cy <= 0) return kEmptyPanelMenuSize;
    return size;
}

CSize CQelPRibbonPanelMenuBar::RepositionFullPanel(CDC* pDC) {
    if (m_bBuiltFromList && m_pPanel->GetWidthCount() == 0) m_pPanel->RecalcWidths(pDC, 32767);
    m_pPanel->SetListMode(m_bMenuBarMode);
    if (m_pPanel->GetWidthCount() == 0) return CSize(0, 0);
    const int nMarginX = m_pPanel->GetMarginX();
    const int nHeight = m_pPanel->GetCaptionSize(pDC).cy + m_pPanel->GetHeight(pDC) - 2 * m_pPanel->GetMarginY();
    CRect rect(0, 0, 32767, nHeight);
    if (m_bMenuBarMode) {
        // The quick access overflow: the first stage and the margins, as high as it needs.
        rect.SetRect(0, 0, m_pPanel->GetWidth(0) + 2 * nMarginX, 32767);
    } else if (!m_pPanel->IsAlignByColumn() || m_pPanel->IsToolbarMode()) {
        const int nStage = m_pPanel->IsToolbarMode() && m_pPanel->GetWidthCount() >= 3 && !m_bWideLayoutOff ? 1 : 0;
        rect.right = m_pPanel->GetWidth(nStage) + 4 * nMarginX;
        if (m_pPanel->IsToolbarMode()) rect.bottom = 32767;
    }
    m_pPanel->SetCollapsed(FALSE);
    m_pPanel->Reposition(pDC, rect);
    if (!m_bBuiltFromList || m_pPanel->GetCount() == 0 || m_bMenuBarMode) return m_pPanel->GetRect().Size();
    CRect rectBox = m_pPanel->GetElement(0)->GetRect();
    for (int i = 1; i < m_pPanel->GetCount(); ++i) {
        const CRect r = m_pPanel->GetElement(i)->GetRect();
        rectBox.SetRect(std::min(rectBox.left, r.left), std::min(rectBox.top, r.top), std::max(rectBox.right, r.right),
                        std::max(rectBox.bottom, r.bottom));
    }
    return CSize(rectBox.Width() + 2 * nMarginX, rectBox.Height() + 2 * m_pPanel->GetMarginY());
}

void CQelPRibbonPanelMenuBar::AdjustLocations() {
    if (GetSafeHwnd() == NULL || (m_pPanel == NULL && GetShownCategory() == NULL)) return;
    CRect rectClient;
    GetClientRect(rectClient);
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(GetPanelFont());
    if (m_pPanel == NULL) {
        AdjustCategoryLocations(&dc, rectClient);  // a category popup
        dc.SelectObject(pOldFont);
        return;
    }
    m_pPanel->SetRect(rectClient);
    if (m_pPanel->IsPaletteMode()) {
        AdjustPaletteLocations(&dc, rectClient);  // gallery popup
    } else if (m_bMenuMode) {
        m_pPanel->SetFirstVisibleElement(m_iOffset);  // the popup's scroll position
        m_pPanel->RepositionMenu(&dc);
    } else {
        m_pPanel->Reposition(&dc, rectClient);
        m_pPanel->OnAfterChangeRect(&dc);
    }
    dc.SelectObject(pOldFont);
    // The key tips of the panel follow its new layout.
    if (m_pRibbonBar != NULL && m_pRibbonBar->GetSafeHwnd() != NULL && m_pRibbonBar->GetKeyTipParent() == m_pPanel)
        m_pRibbonBar->ShowKeyTips(TRUE);
}

namespace {
// The first element of the panel that has a rectangle, or NULL.
CQelPBaseRibbonElement* FirstShownRow(const CQelPRibbonPanel* pPanel) {
    for (int i = 0; pPanel != NULL && i < pPanel->GetCount(); ++i)
        if (!pPanel->GetElement(i)->GetRect().IsRectEmpty()) return pPanel->GetElement(i);
    return NULL;
}
}  // namespace

int CQelPRibbonPanelMenuBar::GetColumnWidth() const {
    CQelPBaseRibbonElement* pRow = FirstShownRow(m_pPanel);
    return pRow != NULL ? pRow->GetRect().Width() : CQelPPopupMenuBar::GetColumnWidth();
}

int CQelPRibbonPanelMenuBar::GetFirstRowHeight() const {
    CQelPBaseRibbonElement* pRow = FirstShownRow(m_pPanel);
    return pRow != NULL ? pRow->GetRect().Height() : 0;
}

void CQelPRibbonPanelMenuBar::DoPaint(CDC* pDCPaint) {
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    if (pLook == NULL || pDCPaint == NULL) return;
    CQelPMemDC memDC(*pDCPaint, this);
    CDC& dc = memDC.GetDC();
    CRect rectClient;
    GetClientRect(rectClient);
    if (GetShownCategory() != NULL) {
        CFont* pOldFont = dc.SelectObject(GetPanelFont());
        dc.SetBkMode(TRANSPARENT);
        DrawCategory(&dc, rectClient);  // a category popup
        dc.SelectObject(pOldFont);
        return;
    }
    if (m_bMenuBarMode)
        pLook->OnFillRibbonPanelMenuBarBackground(&dc, this, rectClient);
    else
        pLook->OnFillBarBackground(&dc, this, rectClient, rectClient, FALSE);
    if (m_pPanel == NULL) return;
    CFont* pOldFont = dc.SelectObject(GetPanelFont());
    dc.SetBkMode(TRANSPARENT);
    if (m_pPanel->IsPaletteMode()) {
        m_pPanel->DrawPalette(&dc);  // gallery popup
        dc.SelectObject(pOldFont);
        return;
    }
    if (!m_bMenuMode) {
        // A collapsed panel's popup: the panel draws itself, its caption included.
        m_pPanel->OnDraw(&dc);
        dc.SelectObject(pOldFont);
        return;
    }
    for (int i = 0; i < m_pPanel->GetCount(); ++i) {
        CQelPBaseRibbonElement* pElement = m_pPanel->GetElement(i);
        if (!pElement->GetRect().IsRectEmpty()) pElement->OnDraw(&dc);
    }
    dc.SelectObject(pOldFont);
}

void CQelPRibbonPanelMenuBar::OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHandler) {
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pTarget);
    if (pFrame == NULL) return;
    CQelPRibbonCmdUI cmdUI;
    cmdUI.m_pOther = this;
    if (CQelPRibbonCategory* pCategory = GetShownCategory()) {
        pCategory->OnUpdateCmdUI(&cmdUI, pFrame, bDisableIfNoHandler);
    } else if (m_pPanel != NULL) {
        for (int i = 0; i < m_pPanel->GetCount(); ++i)
            m_pPanel->GetElement(i)->OnUpdateCmdUI(&cmdUI, pFrame, bDisableIfNoHandler);
    }
    ShowKeyTipsOnFirstUpdate(bDisableIfNoHandler);
}

// --- mouse --------------------------------------------------------------

void CQelPRibbonPanelMenuBar::HighlightElement(CQelPBaseRibbonElement* pElement, CPoint point) {
    if (pElement != m_pHighlighted) {
        CQelPBaseRibbonElement* pOld = m_pHighlighted;
        // The sub-menu timers first (coming back to a closing sub-menu's row
        // highlights that row again).
        OnChangeHighlightedElement(pElement);
        m_pHighlighted = pElement;
        if (pOld != NULL) {
            pOld->SetHighlighted(FALSE);
            pOld->OnHighlight(FALSE);
            pOld->Redraw();
        }
        if (pElement != NULL) {
            pElement->SetHighlighted(TRUE);
            pElement->OnHighlight(TRUE);
        }
    }
    if (pElement == NULL) return;
    pElement->OnMouseMove(point);
    pElement->Redraw();
}

void CQelPRibbonPanelMenuBar::OnMouseMove(UINT /*nFlags*/, CPoint point) {
    if (g_QelGlobalData.bAccessibilitySupport && m_pPanel != NULL) {
        const int nHit = m_pPanel->HitTestEx(point);
        if (nHit != -1 && nHit != m_nAccHit) {
            m_nAccHit = nHit;
            SetTimer(AccFocusTimer, 500, NULL);
        }
    }
    if (IsNearStartCursor(point)) return;
    if (!m_bTracking) {
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
        m_bTracking = ::TrackMouseEvent(&tme);
    }
    if (CQelPRibbonCategory* pCategory = GetShownCategory()) {
        if (pCategory->GetDroppedDown() == NULL) pCategory->OnMouseMove(point);
        return;
    }
    CQelPBaseRibbonElement* pElement = HitTestElement(point);
    if (pElement != NULL && pElement->IsDisabled()) pElement = NULL;
    HighlightElement(pElement, point);
}

LRESULT CQelPRibbonPanelMenuBar::OnMouseLeave(WPARAM, LPARAM) {
    m_bTracking = FALSE;
    if (CQelPRibbonCategory* pCategory = GetShownCategory()) {
        pCategory->OnMouseMove(CPoint(-1, -1));
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN);
        return 0;
    }
    HighlightElement(NULL, CPoint(-1, -1));
    return 0;
}

void CQelPRibbonPanelMenuBar::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
    m_ptStartCursor = CPoint(-1, -1);
    if (CQelPRibbonCategory* pCategory = GetShownCategory()) {
        if (CQelPRibbonButton* pDropped = GetDroppedDownButton()) pDropped->ClosePopupMenu();
        const HWND hwndBar = m_hWnd;
        m_pPressed = pCategory->OnLButtonDown(point);
        if (!::IsWindow(hwndBar) || m_pPressed == NULL) return;
        int nRepeat = m_pRibbonBar != NULL ? (int)m_pRibbonBar->GetAutoRepeatDelay() : 100;
        if (m_pPressed->IsAutoRepeatMode(nRepeat)) {
            m_rectPressed = m_pPressed->GetRect();
            m_bAutoRepeat = TRUE;
            SetTimer(AutoRepeatTimer, (UINT)nRepeat, NULL);
        }
        return;
    }
    CQelPBaseRibbonElement* pElement = HitTestElement(point);
    m_pPressed = NULL;
    if (pElement == NULL || pElement->IsDisabled()) return;
    HighlightElement(pElement, point);
    m_pPressed = pElement;
    pElement->SetPressed(TRUE);
    const HWND hwnd = m_hWnd;
    pElement->OnLButtonDown(point);
    if (!::IsWindow(hwnd)) return;
    pElement->Redraw();
    // An element that repeats while pressed: timer 3 at its window's delay.
    int nDelay = m_pRibbonBar != NULL ? (int)m_pRibbonBar->GetAutoRepeatDelay() : 100;
    if (m_pPressed == pElement && pElement->IsAutoRepeatMode(nDelay)) {
        m_rectPressed = pElement->GetRect();
        m_bAutoRepeat = TRUE;
        SetTimer(AutoRepeatTimer, (UINT)nDelay, NULL);
    }
}

void CQelPRibbonPanelMenuBar::OnLButtonUp(UINT /*nFlags*/, CPoint point) {
    StopAutoRepeat();
    if (CQelPRibbonCategory* pCategory = GetShownCategory()) {
        m_pPressed = NULL;
        const HWND hwndBar = m_hWnd;
        pCategory->OnLButtonUp(point);
        if (!::IsWindow(hwndBar)) return;  // the click closed the popup
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        ScreenToClient(&ptCursor);
        pCategory->OnMouseMove(ptCursor);
        return;
    }
    CQelPBaseRibbonElement* pPressed = m_pPressed;
    m_pPressed = NULL;
    if (pPressed == NULL) return;
    // The release counts on the element the press went to.
    const HWND hwnd = m_hWnd;
    if (pPressed->GetRect().PtInRect(point)) pPressed->OnLButtonUp(point);
    if (!::IsWindow(hwnd)) return;  // the click closed the menu
    pPressed->SetPressed(FALSE);
    pPressed->Redraw();
}

void CQelPRibbonPanelMenuBar::OnDestroy() {
    // Sub-menus of the elements go with the menu that shows them.
    if (m_pPanel != NULL)
        for (int i = 0; i < m_pPanel->GetCount(); ++i) m_pPanel->GetElement(i)->ClosePopupMenu();
    if (CQelPRibbonCategory* pCategory = GetShownCategory()) {
        CQelPRibbonElementArray arElements;
        pCategory->GetElements(arElements);
        for (INT_PTR i = 0; i < arElements.GetSize(); ++i) arElements[i]->ClosePopupMenu();
    }
    // The ribbon leaves the key tips of this popup, and a category popup's tab its marks.
    if (m_pRibbonBar != NULL && m_pRibbonBar->GetSafeHwnd() != NULL && m_pRibbonBar->GetKeyTipParent() != NULL &&
        (m_pRibbonBar->GetKeyTipParent() == m_pPanel || m_pRibbonBar->GetKeyTipParent() == GetShownCategory()))
        m_pRibbonBar->DeactivateKeyboardFocus(FALSE);
    ReleaseCategoryTab();
    m_pHighlighted = m_pPressed = NULL;
    KillTimer(OpenSubMenuTimer);
    KillTimer(CloseSubMenuTimer);
    KillTimer(AccFocusTimer);
    StopAutoRepeat();
    m_pPendingOpen = m_pPendingClose = NULL;
    CQelPTooltipManager::DeleteToolTip(m_pToolTip);
    if (m_pRibbonBar != NULL) m_pRibbonBar->SetLastCommandFromElement(NULL);
    CQelPPopupMenuBar::OnDestroy();
}

// --- commands -----------------------------------------------------------

void CQelPRibbonPanelMenuBar::OnClickElement(CQelPBaseRibbonElement* pElement, CPoint /*point*/) {
    if (pElement == NULL) return;
    pElement->SetPressed(FALSE);
    pElement->SetHighlighted(FALSE);
    if (pElement == m_pHighlighted) m_pHighlighted = NULL;
    if (pElement == m_pPressed) m_pPressed = NULL;
    pElement->Redraw();
    // A gallery's popup: the gallery may handle the click of its menu item.
    if (OnClickGalleryElement(pElement)) return;

    // A mini toolbar stays and starts fading.
    CQelPRibbonFloaty* pFloaty = DYNAMIC_DOWNCAST(CQelPRibbonFloaty, GetParent());
    if (m_bMiniToolbar && pFloaty != NULL) {
        pElement->NotifyCommand(TRUE);
        if (pFloaty->IsWindowVisible()) pFloaty->StartFading();
        return;
    }
    // A row drawn as a classic menu item (a search result) leaves its menu
    // open and the frame takes the focus back.
    CWnd* pHost = pElement->GetParentWnd();
    CFrameWnd* pFrame = pHost != NULL && pHost->GetSafeHwnd() != NULL ? pHost->GetParentFrame() : NULL;
    if (pElement->IsMenuItemLook() && pFrame != NULL) {
        pElement->NotifyCommand(TRUE);
        pFrame->SetFocus();
        return;
    }
    // The menu closes before the command runs (both are posted, in this
    // order); a parent ribbon menu closes with it when the command went out.
    CQelPPopupMenu* pMenu = DYNAMIC_DOWNCAST(CQelPPopupMenu, GetParent());
    if (pMenu != NULL && pMenu->GetSafeHwnd() != NULL) pMenu->PostMessage(WM_CLOSE);
    const BOOL bSent = pElement->NotifyCommand(TRUE);
    CQelPRibbonPanelMenu* pParent =
        pMenu != NULL ? DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, pMenu->GetParentPopupMenu()) : NULL;
    if (bSent && pParent != NULL) pParent->SetCloseWithSubMenu(TRUE);
}

// --- keys ---------------------------------------------------------------

BOOL CQelPRibbonPanelMenuBar::OnKey(UINT nChar) {
    if (m_pPanel == NULL && GetShownCategory() == NULL) return FALSE;
    const HWND hwnd = m_hWnd;
    // Shift+F10 and the Apps key: the context menu at the focused element.
    if ((nChar == VK_F10 && (::GetKeyState(VK_SHIFT) & 0x8000) != 0) || nChar == VK_APPS) {
        SendMessage(WM_CONTEXTMENU, (WPARAM)m_hWnd, MAKELPARAM(-1, -1));
        return TRUE;
    }
    // The bar's key tips, while they are this popup's.
    CObject* pTipParent = m_pRibbonBar != NULL ? m_pRibbonBar->GetKeyTipParent() : NULL;
    if (pTipParent != NULL && (pTipParent == m_pPanel || pTipParent == m_pCategory) &&
        m_pRibbonBar->GetSafeHwnd() != NULL && m_pRibbonBar->ProcessKeyTipKey(nChar))
        return TRUE;
    if (hwnd != NULL && !::IsWindow(hwnd)) return TRUE;
    CQelPDisableMenuAnimation noAnimation;
    if (CQelPRibbonCategory* pCategory = GetShownCategory()) {
        // A category popup: its open element keeps Right, and Tab unless it
        // lets Tab leave it (its menu closes first).
        if (CQelPBaseRibbonElement* pDropped = pCategory->GetDroppedDown()) {
            if (nChar == VK_RIGHT) return FALSE;
            if (nChar == VK_TAB) {
                if (!pDropped->IsTabNavigable()) return FALSE;
                pDropped->ClosePopupMenu();
            }
        }
        return pCategory->OnKey(nChar);
    }
    const BOOL bHandled = m_pPanel->OnKey(nChar);
    // The key may have run a command that closed the popup.
    if (hwnd != NULL && !::IsWindow(hwnd)) return TRUE;
    if (m_pHighlighted != m_pPanel->GetHighlighted()) {
        OnChangeHighlightedElement(m_pPanel->GetHighlighted());
        m_pHighlighted = m_pPanel->GetHighlighted();
    }
    return bHandled;
}
