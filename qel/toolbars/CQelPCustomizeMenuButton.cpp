// An item of a toolbar's quick customize list (see CQelPCustomizeMenuButton.h).
#include "CQelPCustomizeMenuButton.h"
#include "CQelPKeyboardManager.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPVisualManager.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CQelPCustomizeMenuButton, CQelPToolbarMenuButton)

namespace {
// The style bit a checked frame carries while it is drawn highlighted.
const UINT kListItemMarkedCheck = 0x800000;
}  // namespace

CQelPToolBar* CQelPCustomizeMenuButton::m_pWndToolBar = NULL;

CQelPCustomizeMenuButton::CQelPCustomizeMenuButton()
    : m_iIndex(-1), m_bShow(FALSE), m_bExist(FALSE), m_bEnabled(TRUE) {}

CQelPCustomizeMenuButton::CQelPCustomizeMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText,
                                                   BOOL bUserButton)
    : CQelPToolbarMenuButton(uiID, hMenu, iImage, lpszText, bUserButton),
      m_iIndex(-1),
      m_bShow(FALSE),
      m_bExist(FALSE),
      m_bEnabled(TRUE) {}

void CQelPCustomizeMenuButton::CopyFrom(const CQelPToolbarButton& src) {
    CQelPToolbarMenuButton::CopyFrom(src);
    const CQelPCustomizeMenuButton* p =
        DYNAMIC_DOWNCAST(CQelPCustomizeMenuButton, const_cast<CQelPToolbarButton*>(&src));
    if (p == NULL) return;
    m_iIndex = p->m_iIndex;
    m_bShow = p->m_bShow;
    m_bExist = p->m_bExist;
    m_bEnabled = p->m_bEnabled;
}

void CQelPCustomizeMenuButton::SetItemIndex(int iIndex, BOOL bOnToolbar) {
    m_iIndex = iIndex;
    m_bExist = bOnToolbar;
    if (iIndex == ResetItemIndex || !bOnToolbar) {
        m_bShow = FALSE;
        if (iIndex == ResetItemIndex && m_pWndToolBar != NULL && m_pWndToolBar->IsUserDefined()) m_bEnabled = FALSE;
        return;
    }
    CQelPToolbarButton* pButton = m_pWndToolBar != NULL ? m_pWndToolBar->GetButton(iIndex) : NULL;
    m_bShow = pButton != NULL && pButton->IsVisible();
}

CSize CQelPCustomizeMenuButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) {
    if (m_strText.IsEmpty()) {
        m_strText = CommandText(m_nID);
    } else {
        const int iTab = m_strText.Find(_T('\t'));
        if (iTab >= 0) m_strText = m_strText.Left(iTab);
    }
    // In a menu the text is measured with its shortcut column: a tab and the
    // shortcut (none for a command without one).
    if (g_pKeyboardManager != NULL && m_bMenuMode && !QelIsSysCommand(m_nID)) {
        CString strAccel;
        GetAcceleratorText(strAccel);
        m_strText += _T("\t") + strAccel;
    }
    const CString strText = m_strText;
    TEXTMETRIC tm = {};
    if (pDC != NULL) pDC->GetTextMetrics(&tm);
    SIZE sizeMenuButton;
    CQelPToolBar::GetMenuButtonSize(sizeMenuButton);
    const int nMargin = CQelPVisualManager::GetInstance()->GetMenuImageMargin();
    const int cx = strText.GetLength() * tm.tmAveCharWidth + 2 * sizeMenuButton.cx + 3 * nMargin + 50;
    int cy = CQelPToolbarMenuButton::OnCalculateSize(pDC, sizeDefault, bHorz).cy + 2;
    if (!m_bMenuMode) cy += nMargin;
    return CSize(cx, cy);
}

void CQelPCustomizeMenuButton::OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL,
                                      BOOL bCustomizeMode, BOOL bHighlight, BOOL, BOOL bGrayDisabledButtons) {
    BOOL bGray = bGrayDisabledButtons;
    if (!m_bEnabled) {
        SetStyle(TBBS_DISABLED);
        bHighlight = FALSE;
        bGray = TRUE;
    } else {
        SetStyle(m_bShow && bHighlight ? TBBS_CHECKED : 0);
    }
    if (IsResetItem()) {
        m_bImage = FALSE;
        m_iImage = -1;
    }
    const int nMargin = CQelPVisualManager::GetInstance()->GetMenuImageMargin();
    SIZE sizeImage;
    CQelPToolBar::GetMenuImageSize(sizeImage);
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (bHighlight) {
        CRect rectHighlight(rect.left + 2, rect.top, rect.right - 1, rect.bottom - 1);
        // A look that highlights whole items covers the check and image
        // columns too; otherwise the highlight starts right of them.
        if (!pVM->GetMenuItemFlag() && !IsResetItem()) rectHighlight.left += 5 * nMargin + 2 * sizeImage.cx;
        COLORREF clrText = QelNoColor;
        pVM->OnHighlightMenuItem(pDC, this, rectHighlight, clrText);
    }
    CRect rectCheck(rect.left + nMargin + 1, rect.top, 0, rect.bottom - 2);
    rectCheck.right = rectCheck.left + nMargin + sizeImage.cx + 2;
    DrawCheckMark(pDC, rectCheck, bHighlight);
    if (bHighlight && !(m_nStyle & TBBS_DISABLED) && !IsResetItem()) SetStyle(0);
    DrawMenuItem(pDC, CRect(rectCheck.right, rect.top, rect.right, rect.bottom - 1), pImages, bCustomizeMode,
                 bHighlight, bGray, TRUE);
}

void CQelPCustomizeMenuButton::DrawCheckMark(CDC* pDC, const CRect& rect, BOOL bHighlight) {
    if (!m_bShow) return;
    CRect rectFrame = rect;
    rectFrame.top++;
    rectFrame.right--;
    rectFrame.bottom--;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    // A look that hides the frames of checked items draws the check alone.
    if (!pVM->QueryMenuButtonLook()) {
        const UINT nOldStyle = m_nStyle;
        m_nStyle |= TBBS_CHECKED;
        FillBackground(pDC, rectFrame, bHighlight, TRUE);
        if (bHighlight && pVM->m_bFrameAllCheckedButtons) m_nStyle |= kListItemMarkedCheck;
        pVM->OnDrawMenuImageRectBorder(pDC, this, rectFrame, CQelPVisualManager::ButtonsIsPressed);
        m_nStyle = nOldStyle;
    }
    pVM->OnDrawMenuCheck(pDC, this, rectFrame, bHighlight, FALSE);
}

BOOL CQelPCustomizeMenuButton::OnClickMenuItem() {
    if (!m_bEnabled) return TRUE;
    CQelPPopupMenuBar* pItemBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, m_pWndParent);
    if (pItemBar != NULL && pItemBar->GetSafeHwnd() != NULL) {
        const int iThis = pItemBar->GetButtonIndex(this);
        if (pItemBar->GetHighlightedIndex() != iThis) pItemBar->SetHotButton(this);
        pItemBar->InvalidateRect(m_rect, TRUE);
    }
    CQelPToolBar* pBar = m_pWndToolBar;
    if (pBar == NULL) return TRUE;
    if (IsResetItem()) {
        if (pBar->GetSafeHwnd() != NULL) pBar->PostMessage(QelTOOLBAR_RESETRPROMPT, 0, 0);
        return FALSE;
    }

    if (m_bExist) {
        CQelPToolbarButton* pButton = pBar->GetButton(m_iIndex);
        if (pButton == NULL) return TRUE;
        pButton->m_bVisible = !pButton->m_bVisible;
        m_bShow = pButton->m_bVisible;
        CQelPToolbarButton* pNext = pBar->GetButton(m_iIndex + 1);
        if (pNext != NULL && pNext->IsSeparator()) pNext->m_bVisible = pButton->m_bVisible;

        // The menu chain is hidden while the bar changes under it.
        CQelPPopupMenu* pTop = pItemBar != NULL ? pItemBar->GetPopupMenu() : NULL;
        while (pTop != NULL && pTop->GetParentPopupMenu() != NULL) pTop = pTop->GetParentPopupMenu();
        if (pTop != NULL && pTop->GetSafeHwnd() != NULL) pTop->ShowWindow(SW_HIDE);
        pBar->AdjustLayout();
        pBar->UpdateSize(TRUE);
        if (pBar->GetSafeHwnd() != NULL) {
            if (CWnd* pParent = pBar->GetParent())
                pParent->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
            pBar->RedrawChevron();
        }
        if (pItemBar != NULL && pItemBar->GetSafeHwnd() != NULL) pItemBar->Invalidate();
        if (pTop != NULL && pTop->GetSafeHwnd() != NULL) {
            pTop->ShowWindow(SW_SHOWNOACTIVATE);
            CRect rectTop;
            pTop->GetWindowRect(&rectTop);
            CQelPPopupMenu::UpdateAllShadows(&rectTop);
        }
        return TRUE;
    }

    // An original button that is not on the bar comes back at its place.
    const CObList& lstOriginal = pBar->GetOriginalButtons();
    POSITION posOrig = m_iIndex >= 0 ? lstOriginal.FindIndex(m_iIndex) : NULL;
    CQelPToolbarButton* pOrig = posOrig != NULL ? (CQelPToolbarButton*)lstOriginal.GetAt(posOrig) : NULL;
    if (pOrig == NULL) return TRUE;
    int iNew = pBar->InsertButton(*pOrig, m_iIndex);
    const BOOL bAtPlace = iNew >= 0;
    if (!bAtPlace) iNew = pBar->InsertButton(*pOrig, -1);
    // A bar that refuses the button keeps the item unchecked and stays as it was.
    if (iNew < 0) return TRUE;
    if (CQelPToolbarButton* pNew = pBar->GetButton(iNew))
        if (pNew->GetImage() < 0) pNew->RestoreDefaultImage();
    if (bAtPlace && pItemBar != NULL) {
        for (int i = 0; i < pItemBar->GetCount(); i++) {
            CQelPCustomizeMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPCustomizeMenuButton, pItemBar->GetButton(i));
            if (pItem == NULL || pItem == this || !pItem->m_bExist || pItem->IsResetItem()) continue;
            if (pItem->m_iIndex >= iNew) pItem->m_iIndex++;
        }
    }
    m_iIndex = iNew;
    pBar->AdjustLayout();
    pBar->UpdateSize(TRUE);
    if (pBar->GetSafeHwnd() != NULL) {
        if (CWnd* pParent = pBar->GetParent())
            pParent->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        pBar->RedrawChevron();
    }
    m_bExist = m_bShow = TRUE;
    if (pItemBar != NULL && pItemBar->GetSafeHwnd() != NULL) pItemBar->Invalidate();
    return TRUE;
}
