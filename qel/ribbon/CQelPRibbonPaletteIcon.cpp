// A gallery's item element: size, check box, clicks, keys, highlight,
// texts and accessibility. Its drawing is in CQelPRibbonPaletteButtonPaint.cpp
// with the gallery's.
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPVisualManager.h"
#include "qel/QelRibbonResources.h"

IMPLEMENT_DYNCREATE(CQelPRibbonPaletteIcon, CQelPRibbonButton)

namespace {
// The space bar toggles an item's check box.
const UINT kPaletteCheckKey = VK_SPACE;
// A check box needs an item at least twice its size plus this.
const int kPaletteCheckRoom = 4;
// The check box sits this far inside the item, then 2 pixels outward.
const int kPaletteCheckInset = 5;
const int kPaletteCheckNudge = 2;
}  // namespace

CQelPRibbonPaletteIcon::CQelPRibbonPaletteIcon(CQelPRibbonPaletteButton* pOwner, int nIndex)
    : m_nIndex(nIndex),
      m_nImageIndex(nIndex),
      m_pOwner(pOwner),
      m_bIsFirstInRow(FALSE),
      m_bIsLastInRow(FALSE),
      m_bIsFirstRow(FALSE),
      m_bIsLastRow(FALSE),
      m_bIsCheckBoxChecked(FALSE),
      m_rectCheckBox(0, 0, 0, 0) {
    if (pOwner != NULL) m_pParent = pOwner->GetParentCategory();
}

CString CQelPRibbonPaletteIcon::GetItemText() const {
    return m_pOwner != NULL ? m_pOwner->GetItemText(this) : CString();
}

CString CQelPRibbonPaletteIcon::GetToolTipText() const {
    return m_pOwner != NULL ? m_pOwner->GetItemToolTip(this) : CQelPRibbonButton::GetToolTipText();
}

CString CQelPRibbonPaletteIcon::GetDescription() const {
    // A row of the gallery control carries its own description.
    if (!m_strDescription.IsEmpty() || m_pOwner == NULL) return m_strDescription;
    return m_pOwner->GetItemDescription(this);
}

UINT CQelPRibbonPaletteIcon::GetID() const { return m_pOwner != NULL ? m_pOwner->GetID() : m_nID; }

BOOL CQelPRibbonPaletteIcon::HasNoMnemonicKey() const { return m_pOwner == NULL || !m_pOwner->DrawsItemsAsButtons(); }

CWnd* CQelPRibbonPaletteIcon::GetAccessibleOwnerWnd() {
    return m_pOwner != NULL ? m_pOwner->GetAccessibleOwnerWnd() : CQelPRibbonButton::GetAccessibleOwnerWnd();
}

CQelPRibbonPaletteIcon* CQelPRibbonPaletteIcon::ReportedItem() {
    CQelPRibbonPaletteIcon* pSource = DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, m_pOriginal);
    return pSource != NULL ? pSource : this;
}

// --- size and check box -------------------------------------------------

CSize CQelPRibbonPaletteIcon::GetRegularSize(CDC* pDC) {
    if (m_pOwner == NULL) return CSize(0, 0);
    CSize size = m_pOwner->GetItemSize();
    if (!m_pOwner->IsSmallIcons()) size += CSize(8, 8);
    if (!m_pOwner->IsMenuListMode()) return size;
    const CSize sizeText = m_pOwner->GetItemTextSize(pDC, this);
    size.cx += sizeText.cx + 2 * m_szMargin.cx;
    size.cy = std::max<int>(size.cy, sizeText.cy + 2 * m_szMargin.cy);
    if (m_pOwner->IsMenuSideBar()) {
        CSize sizeMenuImage;
        CQelPToolBar::GetMenuImageSize(sizeMenuImage);
        size.cx += sizeMenuImage.cx + 2 * CQelPVisualManager::GetInstance()->GetMenuImageMargin() + 2;
    }
    return size;
}

void CQelPRibbonPaletteIcon::OnAfterChangeRect(CDC* pDC) {
    CQelPRibbonButton::OnAfterChangeRect(pDC);
    PlaceCheckBox();
}

void CQelPRibbonPaletteIcon::PlaceCheckBox() {
    m_rectCheckBox.SetRectEmpty();
    if (m_pOwner == NULL || !m_pOwner->HasItemCheckBoxes() || IsNavigation()) return;
    const CSize b = CQelPVisualManager::GetInstance()->GetCheckBoxSize();
    if (m_rect.Width() < 2 * b.cx + kPaletteCheckRoom || m_rect.Height() < 2 * b.cy + kPaletteCheckRoom) return;
    CRect rect = m_rect;
    rect.DeflateRect(kPaletteCheckInset, kPaletteCheckInset);
    const int nCorner = m_pOwner->GetCheckBoxCorner();
    const BOOL bRight = nCorner == 2 || nCorner == 3;
    const BOOL bBottom = nCorner == 1 || nCorner == 3;
    const int x = bRight ? rect.right - b.cx + kPaletteCheckNudge : rect.left - kPaletteCheckNudge;
    const int y = bBottom ? rect.bottom - b.cy : rect.top;
    m_rectCheckBox = CRect(CPoint(x, y), b);
}

void CQelPRibbonPaletteIcon::SetCheckBoxChecked(BOOL bCheck, BOOL bRedraw) {
    m_bIsCheckBoxChecked = bCheck;
    CQelPRibbonPaletteIcon* pSource = DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, m_pOriginal);
    if (pSource != NULL) pSource->m_bIsCheckBoxChecked = bCheck;
    if (bRedraw) Redraw();
    if (m_pOwner == NULL || m_pOwner->IsSynchronizingChecks()) return;
    CQelPRibbonBar* pBar = m_pOwner->GetRibbonBar();
    if (pBar == NULL) return;
    CQelPRibbonElementArray arElements;
    pBar->GetElementsByID(m_pOwner->GetID(), arElements, TRUE);
    for (INT_PTR i = 0; i < arElements.GetSize(); ++i) {
        CQelPRibbonPaletteButton* pOther = DYNAMIC_DOWNCAST(CQelPRibbonPaletteButton, arElements[i]);
        if (pOther == NULL || pOther == m_pOwner) continue;
        pOther->SetSynchronizingChecks(TRUE);
        pOther->SetItemChecked(m_nIndex, bCheck);
        pOther->SetSynchronizingChecks(FALSE);
    }
}

// --- input --------------------------------------------------------------

BOOL CQelPRibbonPaletteIcon::IsAutoRepeatMode(int& /*nDelay*/) const {
    return m_nIndex == QelPaletteNav::ScrollUp || m_nIndex == QelPaletteNav::ScrollDown;
}

BOOL CQelPRibbonPaletteIcon::OnAutoRepeat() {
    if (m_bIsDisabled || m_pOwner == NULL) return FALSE;
    m_pOwner->OnClickItem(this);
    return TRUE;
}

void CQelPRibbonPaletteIcon::OnLButtonDown(CPoint point) {
    if (m_nIndex != QelPaletteNav::Menu || m_pOwner == NULL) {
        CQelPRibbonButton::OnLButtonDown(point);
        return;
    }
    m_bIsPressed = m_bIsHighlighted = FALSE;
    Redraw();
    m_pOwner->OnShowPopupMenu();
}

BOOL CQelPRibbonPaletteIcon::OnProcessKey(UINT nChar) {
    if (nChar != kPaletteCheckKey || m_rectCheckBox.IsRectEmpty()) return FALSE;
    SetCheckBoxChecked(!m_bIsCheckBoxChecked);
    return TRUE;
}

void CQelPRibbonPaletteIcon::OnClick(CPoint point) {
    if (m_pOwner == NULL) return;
    if (!m_pOwner->OnBeforeClickItem(this, point)) return;
    if (m_rectCheckBox.PtInRect(point)) {
        SetCheckBoxChecked(!m_bIsCheckBoxChecked);
        m_pOwner->OnItemCheckChanged(ReportedItem());
        return;
    }
    m_pOwner->OnClickItem(ReportedItem());
    if (IsNavigation()) return;
    CQelPRibbonPanelMenuBar* pMenuBar = m_pParentMenu != NULL ? m_pParentMenu : m_pOwner->GetParentMenuBar();
    if (pMenuBar == NULL) {
        m_pOwner->NotifyCommand();
        return;
    }
    if (m_pOwner->GetPaletteID() != 0) m_pOwner->SetNotifyFromItem(TRUE);
    m_pOwner->SetFocusedFlag(FALSE);
    CQelPRibbonPaletteIcon* pMenu = m_pOwner->GetNavElement(QelPaletteNav::Menu);
    if (pMenu != NULL) pMenu->SetFocusedFlag(FALSE);
    pMenuBar->OnClickElement(this, point);
}

void CQelPRibbonPaletteIcon::OnHighlight(BOOL bHighlight) {
    if (m_pOwner == NULL || m_nIndex < 0) return;
    if (!bHighlight) {
        // Moving on to another item of the same grid reports that item only.
        CWnd* pWnd = m_pParentMenu != NULL ? (CWnd*)m_pParentMenu : m_pOwner->GetParentWnd();
        if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) {
            CPoint pt;
            ::GetCursorPos(&pt);
            pWnd->ScreenToClient(&pt);
            // In a popup the items are the panel's copies.
            CQelPRibbonElementArray arIcons;
            CQelPRibbonPanel* pPanel = m_pParentMenu != NULL ? m_pParentMenu->GetPanel() : NULL;
            if (pPanel != NULL)
                for (int i = 0; i < pPanel->GetCount(); ++i) arIcons.Add(pPanel->GetElement(i));
            else
                arIcons.Append(m_pOwner->GetIcons());
            for (INT_PTR i = 0; i < arIcons.GetSize(); ++i) {
                CQelPRibbonPaletteIcon* pOther = DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, arIcons[i]);
                if (pOther != NULL && pOther != this && pOther->m_nIndex >= 0 && pOther->GetRect().PtInRect(pt)) return;
            }
        }
    }
    m_pOwner->NotifyHighlightListItem(bHighlight ? m_nIndex : -1);
}

BOOL CQelPRibbonPaletteIcon::AddToQuickAccessToolbar(CQelPRibbonButtonsGroup* pToolbar) {
    if (m_pOwner == NULL) return FALSE;
    if (!m_pOwner->IsCustom()) return m_pOwner->AddToQuickAccessToolbar(pToolbar);
    // A gallery made by customization puts the bar's own gallery of its
    // command on the toolbar (copies on the toolbar are not searched).
    CQelPRibbonBar* pBar = m_pOwner->GetRibbonBar();
    CQelPBaseRibbonElement* pElement = pBar != NULL ? pBar->FindByID(m_pOwner->GetID(), FALSE, TRUE) : NULL;
    return pElement != NULL ? pElement->AddToQuickAccessToolbar(pToolbar) : FALSE;
}

// --- copies, key tip and accessibility ----------------------------------

void CQelPRibbonPaletteIcon::CopyFrom(const CQelPBaseRibbonElement& s) {
    CQelPRibbonButton::CopyFrom(s);
    const CQelPRibbonPaletteIcon* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, &s);
    if (pSrc == NULL) return;
    m_nIndex = pSrc->m_nIndex;
    m_nImageIndex = pSrc->m_nImageIndex;
    m_pOwner = pSrc->m_pOwner;
    m_bIsChecked = pSrc->m_bIsChecked;
    m_bIsCheckBoxChecked = pSrc->m_bIsCheckBoxChecked;
}

CRect CQelPRibbonPaletteIcon::GetKeyTipRect(CDC* pDC, BOOL /*bIsMenu*/) {
    const CSize s = GetKeyTipSize(pDC);
    if (s == CSize(0, 0) || m_rect.IsRectEmpty() || m_pOwner == NULL) return CRect(0, 0, 0, 0);
    CRect rect(CPoint(m_rect.left + s.cy / 2, m_rect.CenterPoint().y), s);
    CWnd* pGalleryWnd = m_pOwner->GetParentWnd();
    if (m_pParentMenu != NULL && m_pParentMenu->GetSafeHwnd() != NULL && pGalleryWnd != NULL &&
        pGalleryWnd->GetSafeHwnd() != NULL) {
        CRect rectBar;
        m_pParentMenu->GetWindowRect(rectBar);
        pGalleryWnd->ScreenToClient(rectBar);
        rect.OffsetRect(rectBar.TopLeft());
    } else {
        rect.OffsetRect(m_pOwner->GetRect().TopLeft());
    }
    if (m_pOwner->IsButtonMode()) rect.OffsetRect(0, m_pOwner->GetRect().Height());
    return rect;
}

BOOL CQelPRibbonPaletteIcon::FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) {
    CQelPRibbonButton::FillAccessibilityData(pOwner, data);
    if (m_pOwner == NULL) return TRUE;
    if (m_nIndex >= 0) {
        data.m_strAccName = GetToolTipText();
        data.m_strAccValue.Empty();
        data.m_nAccRole = ROLE_SYSTEM_LISTITEM;
        data.m_nAccHit |= STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
        if (m_bIsHighlighted) data.m_nAccHit |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED;
        if (m_bIsChecked || m_bIsCheckBoxChecked) data.m_nAccHit |= STATE_SYSTEM_CHECKED;
        data.m_strAccDefAction = L"DoubleClick";
        return TRUE;
    }
    data.m_strAccValue = GetToolTipText();
    if (m_nIndex == QelPaletteNav::Menu) {
        data.m_strAccName = m_pOwner->GetText();
        data.m_nAccRole = ROLE_SYSTEM_BUTTONDROPDOWNGRID;
        data.m_nAccHit |= STATE_SYSTEM_HASPOPUP;
        data.m_strAccDefAction = L"Open";
        if (IsDroppedDown()) {
            data.m_nAccHit |= STATE_SYSTEM_PRESSED;
            data.m_strAccDefAction = L"Close";
        }
        return TRUE;
    }
    data.m_strAccName.LoadString(m_nIndex == QelPaletteNav::ScrollUp ? IDS_QELP_RIBBON_GALLERY_ROW_UP
                                                                     : IDS_QELP_RIBBON_GALLERY_ROW_DOWN);
    return TRUE;
}

UINT CQelPRibbonPaletteIcon::GetNotifyID() {
    if (m_pOwner == NULL || IsNavigation()) return CQelPRibbonButton::GetNotifyID();
    return m_pOwner->GetNotifyID();
}

CWnd* CQelPRibbonPaletteIcon::GetNotifyTarget() {
    if (m_pWndTargetCmd != NULL || m_pOwner == NULL) return CQelPRibbonButton::GetNotifyTarget();
    return m_pOwner->GetNotifyTarget();
}
