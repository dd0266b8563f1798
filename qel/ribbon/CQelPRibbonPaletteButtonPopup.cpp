// The ribbon gallery's popup: where it opens, how wide it is, and opening it.
#include <algorithm>

#include "CQelPRibbonBar.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "QelGlobalData.h"

namespace {

// Popup columns of small cells when the application set none, and the
// fewest columns of normal cells.
const int kPopupSmallColumns = 10;
const int kPopupNormalColumns = 4;
// A gallery shown in the ribbon opens over itself, this far down.
const int kPopupOverGalleryOffset = 3;

// The ribbon bar among the windows under the frame, or NULL.
CQelPRibbonBar* RibbonBarUnder(CWnd* pFrame) {
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return NULL;
    for (HWND hwnd = ::GetWindow(pFrame->GetSafeHwnd(), GW_CHILD); hwnd != NULL;
         hwnd = ::GetWindow(hwnd, GW_HWNDNEXT)) {
        CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, CWnd::FromHandlePermanent(hwnd));
        if (pBar != NULL) return pBar;
    }
    return NULL;
}

}  // namespace

int CQelPRibbonPaletteButton::GetPopupWidth(CDC* pDC) {
    const CSize sizeItem = GetItemSize();
    if (m_bMenuListMode) {
        int cxText = 0;
        for (INT_PTR i = 0; i < m_arIcons.GetSize(); ++i) {
            CQelPRibbonPaletteIcon* pIcon = DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, m_arIcons[i]);
            if (pIcon != NULL && !pIcon->IsNavigation() && pDC != NULL)
                cxText = std::max<int>(cxText, GetItemTextSize(pDC, pIcon).cx);
        }
        int cx = cxText + ::GetSystemMetrics(SM_CXVSCROLL);
        if (m_pParentControl != NULL && m_pParentControl->GetSafeHwnd() != NULL) {
            CRect rectHost;
            m_pParentControl->GetClientRect(rectHost);
            cx = std::max<int>(cx, rectHost.Width());
        }
        return cx;
    }
    int nColumns = m_nMenuColumns;
    if (nColumns <= 0) {
        if (m_bSmallIcons)
            nColumns = m_nInitialColumns > 0 ? m_nInitialColumns : kPopupSmallColumns;
        else
            nColumns = std::max(kPopupNormalColumns, IsButtonMode() ? kPopupNormalColumns : m_nPanelColumns);
    }
    return nColumns * (sizeItem.cx + (m_bSmallIcons ? 0 : 8));
}

CPoint CQelPRibbonPaletteButton::GetPopupPoint() {
    CRect rect = m_rect;
    CWnd* pShownIn = NULL;
    if (m_pParentControl != NULL && m_pParentControl->GetSafeHwnd() != NULL) {
        m_pParentControl->GetClientRect(rect);
        pShownIn = m_pParentControl;
    } else {
        pShownIn = ShownInWnd();
    }
    if (pShownIn != NULL && pShownIn->GetSafeHwnd() != NULL) pShownIn->ClientToScreen(&rect);
    const BOOL bRTL =
        pShownIn != NULL && pShownIn->GetSafeHwnd() != NULL && (pShownIn->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    if (m_pParentControl == NULL && (m_bQuickAccessMode || GetMenuPanelMode() != 0 || m_pParentMenu != NULL))
        return CPoint(bRTL ? rect.left : rect.right, rect.top);
    if (m_pParentControl == NULL && !IsButtonMode())
        return CPoint(bRTL ? rect.right : rect.left, rect.top + kPopupOverGalleryOffset);
    return CPoint(bRTL ? rect.right : rect.left, rect.bottom);
}

BOOL CQelPRibbonPaletteButton::OnShowPopupMenu() {
    // A gallery hosted in a dialog control works with the ribbon bar of the
    // application's main frame.
    if (m_pParentControl != NULL && GetRibbonBar() == NULL) {
        CQelPRibbonBar* pMainBar = RibbonBarUnder(AfxGetMainWnd());
        if (pMainBar == NULL) return FALSE;
        SetParentRibbonBar(pMainBar);
    }
    CWnd* pHost = m_pParentControl != NULL ? m_pParentControl : GetAccessibleOwnerWnd();
    CWnd* pParentWnd = GetParentWnd();
    if (pHost == NULL || pHost->GetSafeHwnd() == NULL || pParentWnd == NULL || pParentWnd->GetSafeHwnd() == NULL)
        return FALSE;
    CQelPBaseRibbonElement::OnShowPopupMenu();

    if (m_arIcons.GetSize() == 0) CreateIcons();
    const int nSaved = GetSavedSelection(GetSelectionKey());
    if (nSaved >= 0) {
        m_nSelected = nSaved;
        CheckOnly(nSaved);
    }
    CQelPBaseRibbonElement* pAnchor = this;
    if (!IsButtonMode()) {
        CQelPRibbonPaletteIcon* pMenu = GetNavElement(QelPaletteNav::Menu);
        if (pMenu != NULL) pAnchor = pMenu;
    }

    CQelPRibbonPanelMenu* pMenu = new CQelPRibbonPanelMenu(this);
    int cxPopup = 0;
    {
        CClientDC dc(pParentWnd);
        CFont* pFont = m_pParentControl != NULL ? &g_QelGlobalData.fontRegular : pParentWnd->GetFont();
        CFont* pOldFont = dc.SelectObject(pFont != NULL ? pFont : &g_QelGlobalData.fontRegular);
        cxPopup = GetPopupWidth(&dc);
        dc.SelectObject(pOldFont);
    }
    pMenu->GetPanelMenuBar()->SetPreferredSize(cxPopup, 0);
    const CPoint pt = GetPopupPoint();

    CWnd* pMenuOwner = pParentWnd->GetOwner() != NULL ? pParentWnd->GetOwner() : pParentWnd->GetParent();
    CFrameWnd* pTopFrame = pParentWnd->GetTopLevelFrame();
    if (pTopFrame != NULL && pTopFrame != AfxGetMainWnd()) pMenuOwner = pTopFrame;
    if (pMenuOwner == NULL) pMenuOwner = pParentWnd;
    pMenu->SetParentRibbonElement(pAnchor);
    if (!pMenu->Create(pMenuOwner, pt.x, pt.y, NULL, FALSE, FALSE)) {
        // A menu that failed never deletes itself; deleted, it leaves the
        // element no link to it.
        delete pMenu;
        return FALSE;
    }
    pAnchor->SetDroppedDown(pMenu);
    pAnchor->SetPressed(FALSE);
    return TRUE;
}

void CQelPRibbonPaletteButton::AppendItemElement(CQelPRibbonPaletteIcon* pIcon) {
    if (pIcon == NULL) return;
    INT_PTR nAt = m_arIcons.GetSize();
    while (nAt > 0 && DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, m_arIcons[nAt - 1]) != NULL &&
           static_cast<CQelPRibbonPaletteIcon*>(m_arIcons[nAt - 1])->IsNavigation())
        --nAt;
    m_arIcons.InsertAt(nAt, pIcon);
    ++m_nIcons;
}
