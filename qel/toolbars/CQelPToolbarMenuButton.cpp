// A menu item and menu button (see the header).
#include "CQelPMenuImages.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

IMPLEMENT_SERIAL(CQelPToolbarMenuButton, CQelPToolbarButton, VERSIONABLE_SCHEMA | 1)

namespace {
const int kTextGap = 10;  // between the text and its shortcut
}

CQelPToolbarMenuButton::CQelPToolbarMenuButton()
    : m_hMenu(NULL), m_pPopupMenu(NULL), m_bIsRadio(FALSE), m_bDefault(FALSE) {
    m_bText = TRUE;
}

CQelPToolbarMenuButton::CQelPToolbarMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText)
    : CQelPToolbarMenuButton() {
    m_nID = uiID;
    m_hMenu = hMenu;
    m_iImage = iImage;
    m_strText = lpszText;
}

CQelPToolbarMenuButton::~CQelPToolbarMenuButton() {
    if (m_pPopupMenu != NULL && m_pPopupMenu->GetSafeHwnd() != NULL) m_pPopupMenu->m_pParentBtn = NULL;
}

void CQelPToolbarMenuButton::CopyFrom(const CQelPToolbarButton& src) {
    CQelPToolbarButton::CopyFrom(src);
    if (const CQelPToolbarMenuButton* p =
            DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, const_cast<CQelPToolbarButton*>(&src))) {
        m_hMenu = p->m_hMenu;
        m_bIsRadio = p->m_bIsRadio;
        m_bDefault = p->m_bDefault;
    }
}

CQelPPopupMenu* CQelPToolbarMenuButton::GetListPopup() const {
    CQelPPopupMenuBar* pBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, GetParentWnd());
    CQelPPopupMenu* pMenu = pBar != NULL ? pBar->GetPopupMenu() : NULL;
    return pMenu != NULL && pMenu->IsListMode() ? pMenu : NULL;
}

CSize CQelPToolbarMenuButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL) {
    if (IsSeparator()) return CSize(sizeDefault.cx, 8);
    if (CQelPPopupMenu* pList = GetListPopup()) {
        CSize size = pList->OnGetListItemSize(pDC, this, pDC->GetTextExtent(m_strText).cx, sizeDefault.cy);
        if (size != CSize(0, 0)) return size;
    }
    CString strText = m_strText;
    int nTab = strText.Find(_T('\t'));
    CSize size = pDC->GetTextExtent(nTab >= 0 ? strText.Left(nTab) : strText);
    int cx = size.cx;
    if (nTab >= 0) cx += kTextGap + pDC->GetTextExtent(strText.Mid(nTab + 1)).cx;
    CSize sizeImage = CQelPMenuImages::Size();
    // Image column, text with margins, the sub-menu arrow column.
    return CSize(sizeDefault.cy + 4 + cx + 8 + sizeImage.cx + 4, std::max<int>(sizeDefault.cy, size.cy + 6));
}

void CQelPToolbarMenuButton::OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages*, BOOL, BOOL, BOOL bHighlight, BOOL,
                                    BOOL) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (pVM == NULL) return;
    BOOL bDisabled = IsDisabled();
    COLORREF clrText = pVM->GetMenuItemTextColor(this, bHighlight, bDisabled);
    if (bHighlight) pVM->OnHighlightMenuItem(pDC, this, rect, clrText);
    if (clrText == QelNoColor) clrText = bDisabled ? g_QelGlobalData.clrGrayedText : g_QelGlobalData.clrMenuText;
    if (CQelPPopupMenu* pList = GetListPopup()) {
        COLORREF clrOld = pDC->SetTextColor(clrText);
        pDC->SetBkMode(TRANSPARENT);
        BOOL bDrawn = pList->OnDrawListItem(pDC, this, bHighlight);
        pDC->SetTextColor(clrOld);
        if (bDrawn) return;
    }

    int cxImage = rect.Height();
    CRect rectImage(rect.left, rect.top, rect.left + cxImage, rect.bottom);
    if (m_nStyle & TBBS_CHECKED) pVM->OnDrawMenuCheck(pDC, this, rectImage, bHighlight, m_bIsRadio);

    CRect rectText = rect;
    rectText.left = rectImage.right + 4;
    rectText.right -= CQelPMenuImages::Size().cx + 4;
    COLORREF clrOld = pDC->SetTextColor(clrText);
    pDC->SetBkMode(TRANSPARENT);
    int nTab = m_strText.Find(_T('\t'));
    pDC->DrawText(nTab >= 0 ? m_strText.Left(nTab) : m_strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (nTab >= 0) pDC->DrawText(m_strText.Mid(nTab + 1), rectText, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    pDC->SetTextColor(clrOld);

    if (HasSubMenu()) {
        CRect rectArrow(rect.right - CQelPMenuImages::Size().cx - 4, rect.top, rect.right - 4, rect.bottom);
        CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowRight, rectArrow,
                                      bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack);
    }
}

CQelPPopupMenu* CQelPToolbarMenuButton::CreatePopupMenu() { return new CQelPPopupMenu; }

BOOL CQelPToolbarMenuButton::OpenPopupMenu(CWnd* pWnd) {
    if (m_pPopupMenu != NULL) return TRUE;
    if (!HasSubMenu() && !IsEmptyMenuAllowed()) return FALSE;
    CWnd* pBar = pWnd != NULL ? pWnd : m_pWndParent;
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return FALSE;
    CRect rect = m_rect;
    pBar->ClientToScreen(&rect);
    CQelPPopupMenu* pMenu = CreatePopupMenu();
    pMenu->m_pParentBtn = this;
    pMenu->m_iDropDirection = 3;
    // The sub-menu handle belongs to the menu of the parent popup.
    pMenu->SetAutoDestroy(FALSE);
    m_pPopupMenu = pMenu;
    if (!pMenu->Create(pBar, rect.right, rect.top, m_hMenu, FALSE, FALSE)) {
        // A failed menu never deletes itself; its opener deletes it, once.
        m_pPopupMenu = NULL;
        delete pMenu;
        return FALSE;
    }
    return TRUE;
}

void CQelPToolbarMenuButton::OnCancelMode() {
    if (m_pPopupMenu == NULL) return;
    CQelPPopupMenu* pMenu = m_pPopupMenu;
    if (pMenu->GetSafeHwnd() != NULL) {
        pMenu->m_bCloseParent = FALSE;
        pMenu->SendMessage(WM_CLOSE);
    }
    m_pPopupMenu = NULL;
}
