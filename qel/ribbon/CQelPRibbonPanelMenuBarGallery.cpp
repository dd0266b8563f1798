// The ribbon panel menu as a gallery's popup: the bar of copies of the
// gallery's elements, its size, layout, scroll bar and the clicks the
// gallery handles itself.
#include <algorithm>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "QelGlobalData.h"

namespace {

// The popup's scroll bar: a visible vertical child with id 1, disabled
// until a layout gives it something to scroll.
const DWORD kPaletteScrollStyle = WS_CHILD | WS_VISIBLE | SBS_VERT;
const UINT kPaletteScrollId = 1;

// A copy of an element of the gallery for its popup, linked to the element.
CQelPBaseRibbonElement* GalleryCopyOf(const CQelPBaseRibbonElement* pSource) {
    CQelPBaseRibbonElement* pCopy =
        DYNAMIC_DOWNCAST(CQelPBaseRibbonElement, pSource->GetRuntimeClass()->CreateObject());
    if (pCopy == NULL) return NULL;
    pCopy->CopyFrom(*pSource);
    pCopy->SetSourceElement(const_cast<CQelPBaseRibbonElement*>(pSource));
    return pCopy;
}

}  // namespace

CQelPRibbonPanelMenu::CQelPRibbonPanelMenu(CQelPRibbonPaletteButton* pGallery)
    : m_wndRibbonBar(pGallery), m_bCloseWithSubMenu(FALSE) {
    m_bScrollable = TRUE;
    if (pGallery == NULL || !pGallery->IsMenuResizeEnabled() || m_wndRibbonBar.GetPanel() == NULL) return;
    CSize size = m_wndRibbonBar.GetPanel()->GetPaletteMenuSize();
    size += CSize(2 * GetBorderSize(), 2 * GetBorderSize());
    if (pGallery->IsMenuResizeVertical())
        EnableHeightResize(size.cy);
    else
        EnableResize(size.cx, size.cy);
}

CQelPRibbonPanelMenuBar::CQelPRibbonPanelMenuBar(CQelPRibbonPaletteButton* pGallery) : CQelPRibbonPanelMenuBar() {
    m_pPanel = new CQelPRibbonPanel;
    m_bOwnsPanel = TRUE;
    m_pPanel->SetParentMenuBar(this);
    SetMenuMode(TRUE);
    if (pGallery == NULL) return;
    m_pPanel->SetPaletteButton(pGallery);
    m_pPanel->SetPaletteScrollBar(&m_wndPaletteScrollBar);
    m_pRibbonBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, pGallery->GetParentWnd());
    if (m_pRibbonBar == NULL) m_pRibbonBar = pGallery->GetRibbonBar();
    CQelPRibbonElementArray arElements;
    pGallery->GetMenuElements(arElements);
    for (INT_PTR i = 0; i < arElements.GetSize(); ++i) {
        CQelPBaseRibbonElement* pCopy = GalleryCopyOf(arElements[i]);
        if (pCopy == NULL) continue;
        pCopy->SetOnTop(arElements[i]->IsOnTop());
        pCopy->SetParentMenu(this);
        m_pPanel->Add(pCopy);
    }
}

CQelPRibbonPaletteButton* CQelPRibbonPanelMenuBar::GetPaletteButton() const {
    return m_pPanel != NULL ? m_pPanel->GetPaletteButton() : NULL;
}

void CQelPRibbonPanelMenuBar::SetPreferredSize(int cx, int cy) {
    m_nPreferredWidth = cx;
    m_nPreferredHeight = cy;
    // A gallery's popup is at least as wide as its menu, less the scroll bar.
    if (m_pPanel != NULL && m_pPanel->IsPaletteMode())
        m_nPreferredWidth = std::max<int>(cx, m_pPanel->GetPaletteMenuSize().cx - ::GetSystemMetrics(SM_CXVSCROLL));
}

CSize CQelPRibbonPanelMenuBar::CalcPaletteSize(CDC* pDC) {
    m_pPanel->SetScrollBarShown(FALSE);
    m_pPanel->RepositionPalette(pDC, CRect(0, 0, std::max(1, m_nPreferredWidth), m_nPreferredHeight));
    const CSize sizePanel = m_pPanel->GetRect().Size();
    if (m_nPreferredWidth <= 0 && m_nPreferredHeight <= 0) return sizePanel;
    const int cy = m_nPreferredHeight <= 0 ? sizePanel.cy : std::max<int>(m_nPreferredHeight, sizePanel.cy);
    return CSize(std::max<int>(sizePanel.cx, m_nPreferredWidth), cy);
}

void CQelPRibbonPanelMenuBar::AdjustPaletteLocations(CDC* pDC, const CRect& rectClient) {
    if (m_wndPaletteScrollBar.GetSafeHwnd() == NULL) {
        m_wndPaletteScrollBar.Create(kPaletteScrollStyle, CRect(0, 0, 0, 0), this, kPaletteScrollId);
        m_wndPaletteScrollBar.EnableScrollBar(ESB_DISABLE_BOTH);
    }
    // The bar shows its scroll bar while the popup's height is bounded or
    // the user may resize it; a popup at its natural height has no use for
    // it and keeps it beside the grid, disabled.
    CQelPRibbonPaletteButton* pGallery = GetPaletteButton();
    const BOOL bShown = m_nPreferredHeight > 0 || (pGallery != NULL && pGallery->IsMenuResizeEnabled());
    m_pPanel->SetScrollBarShown(bShown);
    m_pPanel->RepositionPalette(pDC, rectClient);
    m_pPanel->SetScrollBarShown(FALSE);
}

BOOL CQelPRibbonPanelMenuBar::OnClickGalleryElement(CQelPBaseRibbonElement* pElement) {
    CQelPRibbonPaletteButton* pGallery = GetPaletteButton();
    return pGallery != NULL && pGallery->OnClickMenuElement(pElement, this);
}

LRESULT CQelPRibbonPanelMenuBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_VSCROLL && GetPaletteButton() != NULL && m_wndPaletteScrollBar.GetSafeHwnd() != NULL &&
        (HWND)lParam == m_wndPaletteScrollBar.GetSafeHwnd()) {
        OnPaletteScroll(LOWORD(wParam), HIWORD(wParam));
        return 0;
    }
    return CQelPPopupMenuBar::WindowProc(message, wParam, lParam);
}

void CQelPRibbonPanelMenuBar::OnPaletteScroll(UINT nSBCode, UINT nPos) {
    CQelPRibbonPaletteButton* pGallery = GetPaletteButton();
    SCROLLINFO si = {sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    if (pGallery == NULL || !m_wndPaletteScrollBar.GetScrollInfo(&si, SIF_ALL)) return;
    const int nMaxPos = si.nMax - (int)si.nPage;
    if (nMaxPos <= 1) return;
    const int nLine = std::max(1, pGallery->GetMenuRowHeight());
    int nPosNew = si.nPos;
    switch (nSBCode) {
    case SB_LINEUP: nPosNew -= nLine; break;
    case SB_LINEDOWN: nPosNew += nLine; break;
    case SB_PAGEUP: nPosNew -= (int)si.nPage; break;
    case SB_PAGEDOWN: nPosNew += (int)si.nPage; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: nPosNew = (int)nPos; break;
    case SB_TOP: nPosNew = 0; break;
    case SB_BOTTOM: nPosNew = nMaxPos; break;
    default: return;
    }
    nPosNew = std::max(0, std::min(nPosNew, nMaxPos));
    if (nPosNew == si.nPos) return;
    m_pPanel->ScrollPalette(nPosNew, FALSE);
    m_wndPaletteScrollBar.SetScrollPos(nPosNew);
    // A tip of an item that moved away goes.
    PopTooltip();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}
