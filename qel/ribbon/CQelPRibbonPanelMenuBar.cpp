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
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonEditCtrl.h"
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
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
    // Timers, context menu and tooltip (CQelPRibbonPanelMenuBarTimers.cpp).
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_WM_CONTEXTMENU()
    ON_REGISTERED_MESSAGE(QelM_UPDATETOOLTIPS, &CQelPRibbonPanelMenuBar::OnUpdateToolTips)
END_MESSAGE_MAP()

namespace {

// The size of a popup whose panel has nothing to show.
const CSize kEmptyPanelMenuSize(10, 10);
// The repeat delay of a pressed element when its ribbon names none.
const int kDefaultRepeatDelay = 100;

}  // namespace

CQelPRibbonPanelMenuBar::CQelPRibbonPanelMenuBar() {
    m_bNoImageColumn = TRUE;
    m_pToolTip = NULL;
    m_pPanel = new CQelPRibbonPanel;
    m_bOwnsPanel = TRUE;
    m_pPanel->SetParentMenuBar(this);
}

CQelPRibbonPanelMenuBar::CQelPRibbonPanelMenuBar(CQelPRibbonPanel* pPanel) : CQelPRibbonPanelMenuBar() {
    if (pPanel == NULL) return;
    delete m_pPanel;
    m_pPanel = pPanel;
    m_bOwnsPanel = FALSE;
    m_bMenuMode = m_pPanel->IsMenuMode();
}

CQelPRibbonPanelMenuBar::CQelPRibbonPanelMenuBar(CQelPRibbonButton* pButton) : CQelPRibbonPanelMenuBar() {
    SetMenuMode(TRUE);
    if (pButton == NULL) return;
    const CQelPRibbonElementArray& arItems = pButton->GetSubItems();
    FillFromList(pButton->GetParentWnd(), arItems, FALSE);
    if (m_pRibbonBar == NULL) m_pRibbonBar = pButton->GetRibbonBar();
    // A row of a menu opens a sub-menu of the same ribbon bar.
    if (m_pRibbonBar == NULL && pButton->GetParentMenuBar() != NULL)
        m_pRibbonBar = pButton->GetParentMenuBar()->GetRibbonBar();
    BOOL bAllClassic = arItems.GetSize() > 0;
    for (INT_PTR i = 0; i < arItems.GetSize(); ++i) bAllClassic = bAllClassic && arItems[i]->IsDefaultMenuLook();
    // A copy of an application-menu button (its source sits in the main
    // panel) keeps the ribbon look of its rows.
    CQelPBaseRibbonElement* pSource = pButton->GetSourceElement();
    CQelPRibbonPanel* pSourcePanel = pSource != NULL ? pSource->GetParentPanel() : NULL;
    const BOOL bMainPanelCopy = pSourcePanel != NULL && pSourcePanel->IsMainPanel();
    m_bIsDefaultMenuLook = bAllClassic && pButton->IsMenuListMode() && !bMainPanelCopy;
}

CQelPRibbonPanelMenuBar::CQelPRibbonPanelMenuBar(const CQelPRibbonPanel& source) : CQelPRibbonPanelMenuBar() {
    CQelPRibbonPanel* pCopy = DYNAMIC_DOWNCAST(CQelPRibbonPanel, source.GetRuntimeClass()->CreateObject());
    if (pCopy == NULL) return;
    delete m_pPanel;
    m_pPanel = pCopy;
    m_pSourcePanel = const_cast<CQelPRibbonPanel*>(&source);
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
    FillFromList(pOwner, arElements, bToolbar);
}

void CQelPRibbonPanelMenuBar::FillFromList(CWnd* pOwner, const CQelPRibbonElementArray& arElements, BOOL bToolbar) {
    m_pRibbonBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, pOwner);
    m_bBuiltFromList = TRUE;
    m_pPanel->SetParentMenuBar(this);
    m_pPanel->SetToolbarMode(bToolbar);
    m_pPanel->SetMargins(2, bToolbar ? g_QelGlobalUtils.ScaleByDPI(4) : 2);
    m_pPanel->RemoveAll();
    for (INT_PTR i = 0; i < arElements.GetSize(); ++i) {
        CQelPBaseRibbonElement* pSource = arElements[i];
        CQelPBaseRibbonElement* pCopy =
            DYNAMIC_DOWNCAST(CQelPBaseRibbonElement, pSource->GetRuntimeClass()->CreateObject());
        if (pCopy == NULL) continue;
        pCopy->CopyFrom(*pSource);
        pCopy->SetSourceElement(pSource);
        pCopy->SetModeFlags(TRUE, pCopy->IsIntermediateMode());
        pCopy->SetMenuItemLook(pSource->IsMenuItemLook());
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
    if (m_bOwnsPanel) {
        delete m_pPanel;
    } else if (m_pPanel->GetParentMenuBar() == this) {
        m_pPanel->SetParentMenuBar(NULL);
    }
}

CQelPRibbonBar* CQelPRibbonPanelMenuBar::GetRibbonBar() const {
    if (m_pRibbonBar != NULL) return m_pRibbonBar;
    CQelPRibbonCategory* pCategory = m_pSourcePanel != NULL ? m_pSourcePanel->GetParentCategory() : NULL;
    return pCategory != NULL ? pCategory->GetParentRibbonBar() : NULL;
}

BOOL CQelPRibbonPanelMenuBar::IsRegularPanelLayout() const {
    return !m_bMenuMode && (m_pPanel == NULL || !m_pPanel->IsMainPanel());
}

BOOL CQelPRibbonPanelMenuBar::IsMainPanelMenu() const { return m_pPanel != NULL && m_pPanel->IsMainPanel(); }

CQelPBaseRibbonElement* CQelPRibbonPanelMenuBar::FindElementByOrigin(CQelPBaseRibbonElement* pSource) const {
    if (m_pPanel == NULL || pSource == NULL) return NULL;
    for (int i = 0; i < m_pPanel->GetCount(); ++i)
        if (CQelPBaseRibbonElement* pCopy = m_pPanel->GetElement(i)->FindBySourceElement(pSource)) return pCopy;
    return NULL;
}

void CQelPRibbonPanelMenuBar::NotifyParentHighlight(CQelPBaseRibbonElement* pElement) {
    if (CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, GetParent()))
        pMenu->OnHighlightChanged(pElement);
}

void CQelPRibbonPanelMenuBar::OnDrawMenuBorder(CDC* pDC) {
    if (CQelPRibbonCategory* pCategory = GetShownCategory()) {
        pCategory->OnDrawMenuBorder(pDC, this);
        return;
    }
    if (m_pPanel != NULL) m_pPanel->OnDrawMenuBorder(pDC, this);
}

void CQelPRibbonPanelMenuBar::SetMenuMode(BOOL bSet) {
    m_bMenuMode = bSet;
    if (m_pPanel != NULL) m_pPanel->SetMenuMode(bSet);
}

CQelPBaseRibbonElement* CQelPRibbonPanelMenuBar::HitTestElement(CPoint point) const {
    if (CQelPRibbonCategory* pCategory = GetShownCategory()) return pCategory->HitTest(point, TRUE);
    return m_pPanel != NULL ? m_pPanel->HitTest(point, FALSE) : NULL;
}

// --- layout and drawing -------------------------------------------------

CFont* CQelPRibbonPanelMenuBar::GetPanelFont() const {
    CQelPRibbonBar* pBar = GetRibbonBar();
    CFont* pFont = NULL;
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL)
        pFont = m_pPanel != NULL && m_pPanel->IsBackstageViewMode() ? pBar->GetBackstageFont() : pBar->GetFont();
    return pFont != NULL ? pFont : &g_QelGlobalData.fontRegular;
}

// A DC of the owning ribbon bar (the screen's without one) with the panel's font.
class CQelPRibbonPanelMenuBar::OwnerDC {
public:
    explicit OwnerDC(const CQelPRibbonPanelMenuBar& bar) {
        CQelPRibbonBar* pBar = bar.GetRibbonBar();
        hwnd_ = pBar != NULL ? pBar->GetSafeHwnd() : NULL;
        dc_.Attach(::GetDC(hwnd_));
        old_ = dc_.SelectObject(bar.GetPanelFont());
    }
    ~OwnerDC() {
        dc_.SelectObject(old_);
        ::ReleaseDC(hwnd_, dc_.Detach());
    }
    CDC* get() { return &dc_; }

private:
    HWND hwnd_;
    CDC dc_;
    CFont* old_;
};

CSize CQelPRibbonPanelMenuBar::CalcCurrentSize() {
    if (GetShownCategory() != NULL) return CalcCategorySize();
    if (m_pPanel == NULL) return kEmptyPanelMenuSize;
    m_pPanel->SetListMode(m_bMenuBarMode);
    OwnerDC dc(*this);
    CSize size;
    if (m_pPanel->IsPaletteMode()) {
        size = CalcPaletteSize(dc.get());  // gallery popup
    } else if (m_bMenuMode) {
        size = CalcMenuSize(dc.get());
    } else {
        size = RepositionFullPanel(dc.get());
    }
    if (size.cx <= 0 || size.cy <= 0) return kEmptyPanelMenuSize;
    return size;
}

CSize CQelPRibbonPanelMenuBar::CalcMenuSize(CDC* pDC) {
    m_pPanel->SetMenuMode(TRUE);
    m_pPanel->SetFillMenuBackground(m_bFillBackground);
    m_pPanel->Reposition(pDC, CRect(0, 0, m_nPreferredWidth, m_nPreferredHeight));
    const CSize sizePanel = m_pPanel->GetRect().Size();
    if (m_nPreferredWidth <= 0 && m_nPreferredHeight <= 0) return sizePanel;
    CSize size(std::max<int>(sizePanel.cx, m_nPreferredWidth), sizePanel.cy);
    if (m_nPreferredHeight > 0) {
        size.cy = m_nPreferredHeight;
        // Rows below the preferred height: the popup scrolls them.
        if (m_nPreferredHeight < sizePanel.cy) {
            if (CQelPPopupMenu* pMenu = DYNAMIC_DOWNCAST(CQelPPopupMenu, GetParent())) pMenu->m_bScrollable = TRUE;
        }
    }
    return size;
}

CSize CQelPRibbonPanelMenuBar::RepositionFullPanel(CDC* pDC) {
    if (m_bBuiltFromList && m_pPanel->GetWidthCount() == 0) m_pPanel->RecalcWidths(pDC, 32767);
    if (m_pPanel->GetWidthCount() == 0) return CSize(0, 0);
    const int nMarginX = m_pPanel->GetMarginX();
    CQelPRibbonBar* pBar = GetRibbonBar();
    int nHeight = pBar != NULL ? pBar->GetPanelHeight() : 0;
    if (nHeight <= 0)
        nHeight = m_pPanel->GetCaptionSize(pDC).cy + m_pPanel->GetHeight(pDC) - 2 * m_pPanel->GetMarginY();
    CRect rect(0, 0, 32767, nHeight);
    if (!m_pPanel->IsAlignByColumn() || m_pPanel->IsToolbarMode() || m_pPanel->IsMenuMode()) {
        if (m_bMenuBarMode) {
            // The quick access overflow: the first stage and the margins, as high as it needs.
            rect.SetRect(0, 0, m_pPanel->GetWidth(0) + 2 * nMarginX, 32767);
        } else if (m_pPanel->IsToolbarMode()) {
            const int nStage = m_pPanel->GetWidthCount() >= 3 && !m_bWideLayoutOff ? 1 : 0;
            rect.SetRect(0, 0, m_pPanel->GetWidth(nStage) + 4 * nMarginX, 32767);
        } else {
            rect.right = m_pPanel->GetWidth(0) + 4 * nMarginX;
        }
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
    // Nothing while the bar's layout is suspended.
    if (GetSafeHwnd() == NULL || m_bSuppressLayout || (m_pPanel == NULL && GetShownCategory() == NULL)) return;
    CRect rectClient;
    GetClientRect(rectClient);
    if (m_bPageMode) rectClient.DeflateRect(2, 1);
    OwnerDC dc(*this);
    if (m_pPanel == NULL) {
        AdjustCategoryLocations(dc.get(), rectClient);  // a category popup
        return;
    }
    m_pPanel->SetRect(rectClient);
    if (m_pPanel->IsPaletteMode()) {
        AdjustPaletteLocations(dc.get(), rectClient);  // gallery popup
    } else {
        m_pPanel->SetScrollBarShown(m_bPageMode);
        if (!IsBackstageView()) m_pPanel->SetFirstVisibleElement(m_iOffset);  // the popup's scroll position
        m_pPanel->Reposition(dc.get(), rectClient);
        m_pPanel->OnAfterChangeRect(dc.get());
        m_pPanel->SetScrollBarShown(FALSE);
    }
    // The key tips of the panel follow its new layout.
    CQelPRibbonBar* pBar = GetRibbonBar();
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL && pBar->GetKeyTipParent() == m_pPanel) pBar->ShowKeyTips(TRUE);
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
    CRect rectClip;
    dc.GetClipBox(rectClip);
    CRgn rgnClip;
    if (!rectClip.IsRectEmpty() && rgnClip.CreateRectRgnIndirect(rectClip)) dc.SelectClipRgn(&rgnClip);
    CFont* pOldFont = dc.SelectObject(GetPanelFont());
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    CRect rectFrame = rectClient;
    rectFrame.InflateRect(3, 3);
    if (GetShownCategory() != NULL) {
        DrawCategory(&dc, rectClient);  // a category popup
    } else {
        if (m_bPageMode)
            pLook->OnFillRibbonBackstageBackground(&dc, NULL, rectClient, FALSE, FALSE);
        else if (m_pPanel != NULL && m_pPanel->GetParentCategory() != NULL)
            pLook->OnDrawRibbonCategoryInMenu(&dc, m_pPanel->GetParentCategory(), rectFrame);
        else if (m_bMenuBarMode)
            pLook->OnFillRibbonPanelMenuBarBackground(&dc, this, rectClient);
        else
            pLook->OnFillBarBackground(&dc, this, rectClient, rectClient, FALSE);
        if (m_pPanel != NULL) {
            if (m_pPanel->IsPaletteMode())
                m_pPanel->DrawPalette(&dc);  // gallery popup
            else
                m_pPanel->OnDraw(&dc);
        }
        if (m_bPageMode && (GetStyle() & WS_BORDER) != 0) pLook->OnDrawControlBorder(&dc, rectClient, this, FALSE);
    }
    dc.SetBkMode(nOldMode);
    dc.SelectObject(pOldFont);
    dc.SelectClipRgn(NULL);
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
    // Then the bar's child controls (an edit's window, a page's controls).
    UpdateDialogControls(pTarget, bDisableIfNoHandler);
    ShowKeyTipsOnFirstUpdate(bDisableIfNoHandler);
}

// --- mouse --------------------------------------------------------------

CQelPBaseRibbonElement* CQelPRibbonPanelMenuBar::GetHighlighted() const {
    if (CQelPRibbonCategory* pCategory = GetShownCategory()) {
        for (int i = 0; i < pCategory->GetPanelCount(); ++i)
            if (CQelPBaseRibbonElement* pElement = pCategory->GetPanel(i)->GetHighlighted()) return pElement;
        return NULL;
    }
    return m_pPanel != NULL ? m_pPanel->GetHighlighted() : NULL;
}

void CQelPRibbonPanelMenuBar::OnMouseMove(UINT nFlags, CPoint point) {
    const HWND hwnd = m_hWnd;
    CQelPPopupMenuBar::OnMouseMove(nFlags, point);
    if (!::IsWindow(hwnd)) return;
    if (g_QelGlobalData.bAccessibilitySupport && m_pPanel != NULL) {
        const int nHit = m_pPanel->HitTestEx(point);
        if (nHit != -1 && nHit != m_nAccHit) {
            m_nAccHit = nHit;
            SetTimer(AccFocusTimer, 500, NULL);
        }
    }
    MouseMoveAt(point);
}

void CQelPRibbonPanelMenuBar::MouseMoveAt(CPoint point) {
    CQelPRibbonCategory* pCategory = GetShownCategory();
    // An open drop-down keeps the highlight where it is (a menu's rows go on
    // following the mouse: their sub-menus close on the timers).
    if (pCategory != NULL && pCategory->GetDroppedDown() != NULL) return;
    if (pCategory == NULL && m_pPanel != NULL && !m_pPanel->IsMenuMode() && m_pPanel->GetDroppedDown() != NULL) return;
    if (IsNearStartCursor(point)) return;
    if (!m_bTracking && point != CPoint(-1, -1)) {
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
        m_bTracking = TrackMouseLeaveTimer(&tme);
        if (pCategory == NULL && m_pPanel != NULL && (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0) {
            if (CQelPBaseRibbonElement* pPressed = m_pPanel->GetPressed()) {
                pPressed->SetPressed(FALSE);
                pPressed->Redraw();
            }
        }
    }
    if (pCategory != NULL) {
        pCategory->OnMouseMove(point);
        return;
    }
    if (m_pPanel == NULL) return;
    const BOOL bHadHighlight = m_pPanel->GetHighlighted() != NULL;
    m_pPanel->Highlight(TRUE, point);
    if (!bHadHighlight && GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

LRESULT CQelPRibbonPanelMenuBar::OnMouseLeave(WPARAM, LPARAM) {
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    CRect rectClient;
    GetClientRect(rectClient);
    if (!rectClient.PtInRect(ptCursor)) {
        MouseMoveAt(CPoint(-1, -1));
        if (m_pPanel != NULL && GetShownCategory() == NULL) m_pPanel->Highlight(FALSE, CPoint(-1, -1));
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    m_bTracking = FALSE;
    return 0;
}

void CQelPRibbonPanelMenuBar::OnLButtonDown(UINT nFlags, CPoint point) {
    const HWND hwnd = m_hWnd;
    CQelPPopupMenuBar::OnLButtonDown(nFlags, point);
    if (!::IsWindow(hwnd)) return;
    m_ptStartCursor = CPoint(-1, -1);
    if (CQelPRibbonButton* pDropped = GetDroppedDownButton()) pDropped->ClosePopupMenu();
    if (!::IsWindow(hwnd)) return;
    MouseMoveAt(point);
    m_pPressed = NULL;
    CQelPBaseRibbonElement* pPressed = NULL;
    if (CQelPRibbonCategory* pCategory = GetShownCategory())
        pPressed = pCategory->OnLButtonDown(point);
    else if (m_pPanel != NULL)
        pPressed = m_pPanel->OnLButtonDown(point);
    if (!::IsWindow(hwnd)) return;
    m_pPressed = pPressed;
    if (pPressed != NULL) {
        // An element that repeats while pressed: timer 3 at its ribbon's delay.
        CQelPRibbonBar* pBar = pPressed->GetRibbonBar();
        int nDelay = pBar != NULL ? (int)pBar->GetAutoRepeatDelay() : kDefaultRepeatDelay;
        if (pPressed->IsAutoRepeatMode(nDelay)) {
            m_rectPressed = pPressed->GetRect();
            m_bAutoRepeat = TRUE;
            SetTimer(AutoRepeatTimer, (UINT)nDelay, NULL);
        }
    }
    if (m_bPageMode) SetFocus();
}

void CQelPRibbonPanelMenuBar::OnLButtonUp(UINT nFlags, CPoint point) {
    StopAutoRepeat();
    m_pPressed = NULL;
    const HWND hwnd = m_hWnd;
    CQelPPopupMenuBar::OnLButtonUp(nFlags, point);
    if (!::IsWindow(hwnd)) return;
    if (CQelPRibbonCategory* pCategory = GetShownCategory())
        pCategory->OnLButtonUp(point);
    else if (m_pPanel != NULL)
        m_pPanel->OnLButtonUp(point);
    if (!::IsWindow(hwnd)) return;  // the click closed the popup
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    MouseMoveAt(ptCursor);
    if (m_bPageMode) RedrawWindow();
}

void CQelPRibbonPanelMenuBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
    const HWND hwnd = m_hWnd;
    CQelPPopupMenuBar::OnLButtonDblClk(nFlags, point);
    if (!::IsWindow(hwnd)) return;
    if (IsRegularPanelLayout()) {
        if (CQelPRibbonButton* pDropped = GetDroppedDownButton()) pDropped->ClosePopupMenu();
        if (!::IsWindow(hwnd)) return;
    }
    if (CQelPBaseRibbonElement* pElement = HitTestElement(point)) pElement->OnLButtonDblClk(point);
}

void CQelPRibbonPanelMenuBar::OnSetFocus(CWnd* pOldWnd) {
    if (m_bPageMode) return;
    CQelPPopupMenuBar::OnSetFocus(pOldWnd);
}

void CQelPRibbonPanelMenuBar::OnDestroy() {
    // Every shown element hears that its menu bar goes.
    CQelPRibbonElementArray arShown;
    GetShownElements(arShown);
    for (INT_PTR i = 0; i < arShown.GetSize(); ++i) arShown[i]->OnMenuBarItem(this);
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
    m_pPressed = NULL;
    KillTimer(OpenSubMenuTimer);
    KillTimer(CloseSubMenuTimer);
    KillTimer(AccFocusTimer);
    StopAutoRepeat();
    m_pPendingOpen = m_pPendingClose = NULL;
    CQelPTooltipManager::DeleteToolTip(m_pToolTip);
    if (m_pRibbonBar != NULL) m_pRibbonBar->SetLastCommandFromElement(NULL);
    // A popup of the key tips leaves the shadows of the menus still shown right.
    if (m_bKeyTipsMode && CQelPPopupMenu::GetActiveMenu() != NULL &&
        CQelPPopupMenu::GetActiveMenu()->GetSafeHwnd() != NULL && CQelPPopupMenu::GetActiveMenu()->IsWindowVisible())
        CQelPPopupMenu::UpdateAllShadows();
    CQelPPopupMenuBar::OnDestroy();
}

// --- commands -----------------------------------------------------------

void CQelPRibbonPanelMenuBar::OnClickElement(CQelPBaseRibbonElement* pElement, CPoint /*point*/) {
    if (pElement == NULL) return;
    pElement->SetPressed(FALSE);
    pElement->SetHighlighted(FALSE);
    if (m_pPanel != NULL && pElement == m_pPanel->GetHighlighted()) m_pPanel->Highlight(FALSE, CPoint(-1, -1));
    if (pElement == m_pPressed) m_pPressed = NULL;
    pElement->Redraw();
    // A gallery's popup: the gallery may handle the click of its menu item.
    if (OnClickGalleryElement(pElement)) return;
    // A bar in page mode is part of its page: the command goes out and
    // nothing closes.
    if (m_bPageMode) {
        pElement->NotifyCommand(TRUE);
        return;
    }
    // A button that stays open sends its command and leaves its menu open
    // (a row with the menu-item look goes on to give the frame the focus).
    CQelPRibbonButton* pButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pElement);
    if (pButton != NULL && pButton->StaysOpen() && !pElement->IsMenuItemLook()) {
        pElement->NotifyCommand(TRUE);
        return;
    }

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

BOOL CQelPRibbonPanelMenuBar::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) {
        const UINT nKey = (UINT)pMsg->wParam;
        BOOL bOwnKey = nKey == VK_TAB;
        if (m_bPageMode)
            bOwnKey = bOwnKey || nKey == VK_END || nKey == VK_HOME || nKey == VK_LEFT || nKey == VK_UP ||
                      nKey == VK_RIGHT || nKey == VK_DOWN;
        if (bOwnKey) {
            const HWND hwnd = m_hWnd;
            if (OnKey(nKey) || !::IsWindow(hwnd)) return TRUE;
        }
    } else if (pMsg->message == WM_LBUTTONDOWN) {
        // A press while a ribbon edit is being edited ends its editing
        // (the press is spent) when it falls outside the edit's element.
        CQelPRibbonEditCtrl* pEdit = DYNAMIC_DOWNCAST(CQelPRibbonEditCtrl, CWnd::FromHandlePermanent(::GetFocus()));
        if (pEdit != NULL && GetSafeHwnd() != NULL) {
            CPoint point;
            ::GetCursorPos(&point);
            ScreenToClient(&point);
            if (pEdit->GetOwnerRibbonEdit().OnClickOutside(point)) return TRUE;
        }
    }
    return CQelPPopupMenuBar::PreTranslateMessage(pMsg);
}

BOOL CQelPRibbonPanelMenuBar::OnKey(UINT nChar) {
    if (m_pPanel == NULL && GetShownCategory() == NULL) return FALSE;
    const HWND hwnd = m_hWnd;
    // Shift+F10 and the Apps key: the context menu at the focused element.
    if ((nChar == VK_F10 && (::GetKeyState(VK_SHIFT) & 0x8000) != 0) || nChar == VK_APPS) {
        SendMessage(WM_CONTEXTMENU, (WPARAM)m_hWnd, MAKELPARAM(-1, -1));
        return TRUE;
    }
    // A key that matches one of the bar's key tips runs its element.
    if (m_pRibbonBar != NULL && m_pRibbonBar->GetSafeHwnd() != NULL && m_pRibbonBar->ProcessKeyTipKey(nChar))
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
    CQelPBaseRibbonElement* pOld = m_pPanel->GetHighlighted();
    const BOOL bHandled = m_pPanel->OnKey(nChar);
    // The key may have run a command that closed the popup.
    if (hwnd != NULL && !::IsWindow(hwnd)) return TRUE;
    if (pOld != m_pPanel->GetHighlighted()) OnChangeHighlightedElement(m_pPanel->GetHighlighted());
    return bHandled;
}
