// The ribbon button's menus, mouse and keyboard input, key tips,
// accessibility, tooltip and copies.
#include <algorithm>
#include <vector>

#include "CQelPDialog.h"
#include "CQelPDlgImpl.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPPopupDlg.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCheckBox.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonRadioButton.h"
#include "CQelPRibbonSeparator.h"

namespace {

// At most this many MDI children are listed in a window list.
const int kMaxListedWindows = 9;

// The MDI frame whose children a window list shows.
CQelPMDIFrameWnd* WindowListFrame(CWnd* pHost) {
    if (pHost == NULL || pHost->GetSafeHwnd() == NULL) return NULL;
    return DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pHost->GetTopLevelFrame());
}

}  // namespace

// --- mouse and keyboard -------------------------------------------------

void CQelPRibbonButton::OnMouseMove(CPoint point) {
    CQelPBaseRibbonElement::OnMouseMove(point);
    if (!HasPin() && !(HasMenu() && !QelRibbonIds::IsNoCommand(m_nID))) return;
    BOOL bMenuHot = m_rectMenu.PtInRect(point);
    BOOL bCommandHot = m_rectCommand.PtInRect(point);
    if (bMenuHot == m_bIsMenuHighlighted && bCommandHot == m_bIsCommandHighlighted) return;
    m_bIsMenuHighlighted = bMenuHot;
    m_bIsCommandHighlighted = bCommandHot;
    Redraw();
    // A menu row's sub-menu follows the part under the mouse.
    if (m_pParentMenu != NULL && m_pParentMenu->GetSafeHwnd() != NULL) m_pParentMenu->OnChangeHighlightedElement(this);
}

void CQelPRibbonButton::OnLButtonDown(CPoint point) {
    CQelPBaseRibbonElement::OnLButtonDown(point);
    if (!HasMenu() || GetMenuPanelMode() != 0) return;
    if (!m_rectMenu.IsRectEmpty() && !m_rectMenu.PtInRect(point)) return;
    if (m_bIsDisabled && (m_bIsDefaultCommand || m_rectCommand.IsRectEmpty())) return;
    OnShowPopupMenu();
}

BOOL CQelPRibbonButton::OnLButtonUp(CPoint point) {
    const BOOL bInMenu = GetMenuPanelMode() != 0;
    BOOL bResult = m_bIsPressed || (bInMenu && !m_bIsBackstageViewMode);
    if (m_bIsDisabled || !bResult || !m_bIsHighlighted) return bResult;
    if (m_bIsDroppedDown) {
        if (!m_rectCommand.IsRectEmpty() && m_rectCommand.PtInRect(point) && bInMenu) OnClick(point);
        return bResult;
    }
    if (m_rectCommand.IsRectEmpty() || m_rectCommand.PtInRect(point)) OnClick(point);
    return bResult;
}

void CQelPRibbonButton::OnClick(CPoint point) {
    if (GetMenuPanelMode() != 0 && HasMenu() && m_rectCommand.IsRectEmpty()) return;
    if (m_pParentMenu != NULL) {
        m_pParentMenu->OnClickElement(this, point);
        return;
    }
    NotifyCommand(FALSE);
}

void CQelPRibbonButton::OnAccDefaultAction() {
    if (!NotifyCommand(TRUE) && HasMenu()) OnShowPopupMenu();
}

BOOL CQelPRibbonButton::OnKey(BOOL bIsMenuKey) {
    if (m_bIsDisabled) return FALSE;
    if (m_rect.IsRectEmpty()) return CQelPBaseRibbonElement::OnKey(bIsMenuKey);
    // A page button of the backstage view shows its page.
    if (m_bIsBackstageViewMode && HasSubItems()) {
        if (CQelPRibbonPanel* pPanel = GetParentPanel()) pPanel->OnSelectBackstageElement(this);
        return TRUE;
    }
    if (!HasMenu() || (!bIsMenuKey && !m_strMenuKeys.IsEmpty())) {
        CWnd* pHost = GetParentWnd();
        CFrameWnd* pFrame = pHost != NULL && pHost->GetSafeHwnd() != NULL ? pHost->GetTopLevelFrame() : NULL;
        if (pFrame != NULL) pFrame->SetFocus();
        OnClick(m_rect.TopLeft());
        return TRUE;
    }
    if (m_bIsDroppedDown) return TRUE;
    CQelPRibbonBar* pBar = GetRibbonBar();
    if (pBar != NULL) pBar->HideKeyTips();
    if (CQelPRibbonPanel* pPanel = GetParentPanel())
        pPanel->SetFocused(this);
    else
        m_bIsFocused = TRUE;
    OnShowPopupMenu();
    if (m_pPopupMenu != NULL && m_pPopupMenu->GetSafeHwnd() != NULL) m_pPopupMenu->SendMessage(WM_KEYDOWN, VK_HOME);
    return m_hMenu != NULL;
}

// --- menus --------------------------------------------------------------

BOOL CQelPRibbonButton::OnShowPopupMenu() {
    CWnd* pOwner = GetAccessibleOwnerWnd();
    CWnd* pHost = GetParentWnd();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL || pHost == NULL || pHost->GetSafeHwnd() == NULL) return FALSE;
    CQelPBaseRibbonElement::OnShowPopupMenu();
    if (m_uiPopupDlgID != 0) return ShowPopupDlg();

    CWnd* pMenuOwner = pHost->GetOwner() != NULL ? pHost->GetOwner() : pHost->GetParent();
    CFrameWnd* pTopFrame = pHost->GetTopLevelFrame();
    if (pTopFrame != NULL && pTopFrame != AfxGetMainWnd()) pMenuOwner = pTopFrame;
    const BOOL bRTL = (pOwner->GetExStyle() & WS_EX_LAYOUTRTL) != 0;

    if (m_arSubItems.GetSize() == 0 && !m_bIsWindowsMenu) {
        if (m_hMenu == NULL) return FALSE;
        CPoint pt =
            m_bRightAlignMenu || bRTL ? CPoint(m_rect.right, m_rect.bottom) : CPoint(m_rect.left, m_rect.bottom);
        ShownInWnd()->ClientToScreen(&pt);
        // A menu open outside the host closes first.
        CQelPPopupMenu* pActive = CQelPPopupMenu::GetActiveMenu();
        if (pActive != NULL && pActive->GetSafeHwnd() != NULL && pActive->GetParent() != pOwner)
            pActive->SendMessage(WM_CLOSE);
        CQelPPopupMenu* pMenu = new CQelPPopupMenu;
        pMenu->SetAutoDestroy(FALSE);
        if (m_bRightAlignMenu && !bRTL) pMenu->SetRightAlign(TRUE);
        return OpenMenuWindow(pMenu, pMenuOwner, pt, m_hMenu, TRUE);
    }
    if (m_bIsWindowsMenu) FillWindowList();
    if (AreAllSubItemsHidden()) return FALSE;

    CQelPRibbonPanelMenu* pMenu = new CQelPRibbonPanelMenu(this);
    CRect rect = m_rect;
    ShownInWnd()->ClientToScreen(&rect);
    CPoint pt(m_bRightAlignMenu || bRTL ? rect.right : rect.left, rect.bottom);
    // A sub-menu of a menu opens beside its row.
    if (GetMenuPanelMode() != 0) pt = CPoint(bRTL ? rect.left : rect.right, rect.top);
    if (m_bRightAlignMenu && m_bNoSubItemsInLists && !bRTL && GetMenuPanelMode() == 0) pMenu->SetRightAlign(TRUE);
    // The panel may give the place and size of the menu (the application
    // menu opens sub-menus over its right element), then no plain list.
    CQelPRibbonPanel* pPanel = GetParentPanel();
    CRect rectPreferred;
    if (pPanel != NULL && pPanel->GetPreferedMenuLocation(rectPreferred)) {
        ShownInWnd()->ClientToScreen(&rectPreferred);
        pt = CPoint(bRTL ? rectPreferred.right : rectPreferred.left, rectPreferred.top);
        CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
        pBar->SetPreferredSize(rectPreferred.Width(), rectPreferred.Height());
        pBar->SetDefaultMenuLook(FALSE);
    }
    return OpenMenuWindow(pMenu, pMenuOwner, pt, NULL, FALSE);
}

BOOL CQelPRibbonButton::OpenMenuWindow(CQelPPopupMenu* pMenu, CWnd* pOwner, CPoint ptScreen, HMENU hMenu,
                                       BOOL bOwnMessage) {
    // Linked before its window exists: the menu of a ribbon element takes a
    // shadow window and knows its parent menu while it is made.
    pMenu->SetParentRibbonElement(this);
    if (!pMenu->Create(pOwner, ptScreen.x, ptScreen.y, hMenu, FALSE, bOwnMessage)) {
        // A menu that failed never deletes itself; deleted, it leaves the
        // element no link to it.
        delete pMenu;
        return FALSE;
    }
    SetDroppedDown(pMenu);
    return TRUE;
}

CWnd* CQelPRibbonButton::ShownInWnd() {
    if (m_pParentMenu != NULL && m_pParentMenu->GetSafeHwnd() != NULL) return m_pParentMenu;
    return GetParentWnd();
}

BOOL CQelPRibbonButton::AreAllSubItemsHidden() const {
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i)
        if (!m_arSubItems[i]->IsHidden()) return FALSE;
    return TRUE;
}

namespace {

// The library MDI frames of this thread other than the first one (the
// detached frames a tab was torn off into), in window order.
BOOL CALLBACK CollectMDIFrames(HWND hwnd, LPARAM lParam) {
    auto* pFrames = reinterpret_cast<std::vector<CQelPMDIFrameWnd*>*>(lParam);
    CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, CWnd::FromHandlePermanent(hwnd));
    if (pFrame != NULL && std::find(pFrames->begin(), pFrames->end(), pFrame) == pFrames->end())
        pFrames->push_back(pFrame);
    return TRUE;
}

}  // namespace

void CQelPRibbonButton::FillWindowList() {
    for (int i = 0; i < m_nWindowsMenuItems && m_arSubItems.GetSize() > 0; ++i) {
        INT_PTR nLast = m_arSubItems.GetSize() - 1;
        delete m_arSubItems[nLast];
        m_arSubItems.RemoveAt(nLast);
    }
    m_nWindowsMenuItems = 0;
    CQelPMDIFrameWnd* pFrame = WindowListFrame(GetParentWnd());
    if (pFrame == NULL || pFrame->m_hWndMDIClient == NULL) return;
    // Tabs torn off into frames of their own: every MDI frame lists its children.
    std::vector<CQelPMDIFrameWnd*> frames{pFrame};
    if (pFrame->IsDetachingAllowed()) ::EnumThreadWindows(::GetCurrentThreadId(), CollectMDIFrames, (LPARAM)&frames);
    // The active child is not the one commands go to while a detached frame is remembered.
    const BOOL bMarkActive = CQelPMDIFrameWnd::s_hwndRememberedDetached == NULL;

    int nListed = 0;
    for (CQelPMDIFrameWnd* pListed : frames) {
        if (pListed->m_hWndMDIClient == NULL) continue;
        HWND hwndActive = (HWND)::SendMessage(pListed->m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0);
        for (HWND hwnd = ::GetWindow(pListed->m_hWndMDIClient, GW_CHILD); hwnd != NULL && nListed < kMaxListedWindows;
             hwnd = ::GetWindow(hwnd, GW_HWNDNEXT)) {
            // Only MDI children: the client also holds the tab groups' windows.
            if (::GetWindow(hwnd, GW_OWNER) != NULL || !::IsWindowVisible(hwnd) ||
                (::GetWindowLong(hwnd, GWL_EXSTYLE) & WS_EX_MDICHILD) == 0)
                continue;
            // A library child may keep itself out of the lists of windows.
            CQelPMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, CWnd::FromHandlePermanent(hwnd));
            if (pChild != NULL && !pChild->IsListedInWindowsNavigator()) continue;
            if (nListed == 0) {
                CQelPRibbonSeparator* pSeparator = new CQelPRibbonSeparator(TRUE);
                pSeparator->SetDefaultMenuLook(TRUE);
                pSeparator->SetGenerated(TRUE);
                m_arSubItems.Add(pSeparator);
                ++m_nWindowsMenuItems;
            }
            CString strTitle;
            CWnd::FromHandle(hwnd)->GetWindowText(strTitle);
            CString strText;
            strText.Format(L"&%d %s", ++nListed, (LPCTSTR)strTitle);
            CQelPRibbonButton* pItem = new CQelPRibbonButton(QelRibbonIds::WindowListItem, strText);
            pItem->SetData((DWORD_PTR)hwnd);
            pItem->SetDefaultMenuLook(TRUE);
            pItem->SetParentRibbonBar(m_pRibbonBar);
            pItem->SetChecked(bMarkActive && hwnd == hwndActive);
            pItem->SetGenerated(TRUE);
            m_arSubItems.Add(pItem);
            ++m_nWindowsMenuItems;
        }
    }
    if (pFrame->m_uiWindowsDlgMenuId != 0 &&
        (m_nWindowsMenuItems >= kMaxListedWindows || pFrame->m_bShowWindowsDlgAlways)) {
        CQelPRibbonButton* pItem = new CQelPRibbonButton(pFrame->m_uiWindowsDlgMenuId, pFrame->m_strWindowsDlgMenuText);
        pItem->SetDefaultMenuLook(TRUE);
        pItem->SetGenerated(TRUE);
        m_arSubItems.Add(pItem);
        ++m_nWindowsMenuItems;
    }
}

// --- popup dialog -------------------------------------------------------

BOOL CQelPRibbonButton::ShowPopupDlg() {
    if (m_pPopupDlgWnd != NULL) {
        ClosePopupDlg(L"", FALSE);
        return TRUE;
    }
    CWnd* pHost = GetParentWnd();
    if (pHost == NULL || pHost->GetSafeHwnd() == NULL) return TRUE;
    CQelPDlgPopupMenu* pPopup = new CQelPDlgPopupMenu(this, m_uiPopupDlgID, m_nPopupDlgData);
    pPopup->SetOption(m_nPopupDlgOption);
    pPopup->SetRightAlign(m_bPopupDlgRightAligned);
    m_pPopupDlgWnd = pPopup->m_pDlg;
    OnPopupDlgCreated();

    CRect rect = !m_rectCommand.IsRectEmpty() && !m_bPopupDlgRightAligned ? m_rectCommand : m_rect;
    ShownInWnd()->ClientToScreen(&rect);
    const CPoint pt(m_bPopupDlgRightAligned ? rect.right - 1 : rect.left, rect.bottom);
    CWnd* pOwner = GetPopupDlgOwner();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) pOwner = pHost;
    if (!pPopup->Create(pOwner, pt.x, pt.y, NULL, TRUE, TRUE)) {
        delete pPopup;  // a popup that failed never deletes itself
        m_pPopupDlgWnd = NULL;
        return TRUE;
    }
    if ((pHost->GetExStyle() & WS_EX_LAYOUTRTL) != 0) pPopup->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    Redraw();
    return TRUE;
}

void CQelPRibbonButton::OnPopupDlgDestroyed() {
    m_pPopupDlgWnd = NULL;
    Redraw();
}

void CQelPRibbonButton::DetachPopupDlg() {
    CQelPDialog* pDlg = DYNAMIC_DOWNCAST(CQelPDialog, m_pPopupDlgWnd);
    m_pPopupDlgWnd = NULL;
    if (pDlg == NULL) return;
    if (CQelPParentRibbonButtonPtr* pPtr = dynamic_cast<CQelPParentRibbonButtonPtr*>(pDlg->PopupOwner))
        pPtr->ForgetButton();
    CQelPDlgPopupMenu* pPopup =
        pDlg->GetSafeHwnd() != NULL ? DYNAMIC_DOWNCAST(CQelPDlgPopupMenu, pDlg->GetParent()) : NULL;
    if (pPopup == NULL) return;
    pPopup->m_pParentRibbonButton = NULL;
    // The popup deletes itself with its window (and the dialog with it).
    pPopup->SendMessage(WM_CLOSE);
}

void CQelPRibbonButton::ClosePopupDlg(LPCTSTR lpszText, BOOL bOK) {
    if (m_pPopupDlgWnd != NULL && m_pPopupDlgWnd->GetSafeHwnd() != NULL && m_pPopupDlgWnd->GetParent() != NULL)
        m_pPopupDlgWnd->GetParent()->PostMessage(WM_CLOSE);
    m_pPopupDlgWnd = NULL;
    if (bOK && lpszText != NULL) SetPopupDlgText(lpszText);
    OnAfterPopupDlgClosed(bOK);
    Redraw();
}

void CQelPRibbonButton::OnAfterPopupDlgClosed(BOOL bNotify) {
    if (bNotify) NotifyCommand(TRUE);
    if (m_pParentMenu != NULL && m_pParentMenu->GetSafeHwnd() != NULL && m_pParentMenu->KeepsMenuOpen() && !bNotify) {
        // A bar that stays open (a mini toolbar's) only loses the highlight.
        SetHighlighted(FALSE);
    } else if (m_pParentMenu != NULL && m_pParentMenu->GetSafeHwnd() != NULL) {
        CQelPPopupMenu* pMenu = DYNAMIC_DOWNCAST(CQelPPopupMenu, m_pParentMenu->GetParent());
        while (pMenu != NULL && pMenu->GetParentPopupMenu() != NULL) pMenu = pMenu->GetParentPopupMenu();
        if (pMenu != NULL) pMenu->PostMessage(WM_CLOSE);
    }
    Redraw();
}

// --- key tips -----------------------------------------------------------

CRect CQelPRibbonButton::GetKeyTipRect(CDC* pDC, BOOL bIsMenu) {
    const CSize S = GetKeyTipSize(pDC);
    const CRect R = m_rect;
    if (S == CSize(0, 0) || R.IsRectEmpty()) return CRect(0, 0, 0, 0);
    const BOOL bInMenu = GetMenuPanelMode() != 0;
    int x = bIsMenu ? R.right - S.cx / 2 : R.left + 10;
    int y = R.bottom - S.cy / 2;

    CRect P(0, 0, 0, 0);
    CQelPRibbonPanel* pPanel = GetParentPanel();
    if (pPanel != NULL && !bInMenu && !(m_bQuickAccessMode && m_bIsOneRow) && !IsDefaultPanelButton()) {
        P = pPanel->GetRect();
        if (!P.IsRectEmpty()) {
            P.bottom -= pPanel->GetCaptionHeight();
            y = P.bottom - S.cy / 2;
        }
    }
    if (m_bIsBackstageViewMode) {
        if (m_arSubItems.GetSize() > 0) {
            y = R.top - 1;
            x = R.left + m_szMargin.cx - S.cx;
        } else {
            y = (R.top + R.bottom) / 2 - S.cy;
            x = R.left + m_szMargin.cx + S.cx / 2;
        }
    } else if (IsDefaultPanelButton() && !m_bQuickAccessMode && !m_bIsOneRow) {
        y = R.bottom;
        x = R.CenterPoint().x - S.cx / 2;
    } else if (IsApplicationButton()) {
        x = R.CenterPoint().x - S.cx / 2;
        y = R.CenterPoint().y - S.cy / 2;
    } else if (m_bIsLargeImage || m_bIsOneRow) {
        if (m_bTextOnRight) {
            if (!bIsMenu) x = R.left + GetImageSize(FALSE).cx - S.cx + 4;
            y = R.bottom - S.cy - 4;
        } else if (!bIsMenu) {
            x = R.CenterPoint().x - S.cx / 2;
        }
    } else if (bInMenu) {
        y = (R.top + R.bottom) / 2;
    } else {
        if (m_bQuickAccessMode) {
            x = R.CenterPoint().x - S.cx / 2;
            y = R.CenterPoint().y;
        }
        if (!P.IsRectEmpty() && R.top < P.CenterPoint().y)
            y = R.bottom > P.CenterPoint().y ? R.CenterPoint().y - S.cy / 2 : R.top - S.cy / 2;
    }
    if (m_bIsTabElement) y += 2;
    return CRect(CPoint(x, y), S);
}

// --- accessibility and tooltip ------------------------------------------

BOOL CQelPRibbonButton::FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) {
    CQelPBaseRibbonElement::FillAccessibilityData(pOwner, data);
    if (!HasMenu()) return TRUE;
    data.m_nAccRole = ROLE_SYSTEM_BUTTONDROPDOWN;
    if (!IsCommandAreaHighlighted()) {
        data.m_nAccHit |= STATE_SYSTEM_HASPOPUP;
        data.m_strAccDefAction = L"Open";
        if (IsDroppedDown()) {
            data.m_strAccDefAction = L"Close";
            data.m_nAccHit |= STATE_SYSTEM_PRESSED;
        }
    }
    return TRUE;
}

CString CQelPRibbonButton::GetToolTipText() const {
    if (!m_bIsCustom && !m_bQuickAccessMode && m_bShowDescription && !m_strDescription.IsEmpty()) return CString();
    return CQelPBaseRibbonElement::GetToolTipText();
}

// --- copies -------------------------------------------------------------

void CQelPRibbonButton::CopyFrom(const CQelPBaseRibbonElement& s) {
    ReleaseOwnedHandles();
    RemoveAllSubItems();
    CQelPBaseRibbonElement::CopyFrom(s);
    const CQelPRibbonButton* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonButton, &s);
    if (pSrc == NULL) return;
    m_nSmallImageIndex = pSrc->m_nSmallImageIndex;
    m_nLargeImageIndex = pSrc->m_nLargeImageIndex;
    if (m_bSearchResultMode) return;
    m_hMenu = pSrc->m_hMenu;
    m_bRightAlignMenu = pSrc->m_bRightAlignMenu;
    m_bIsDefaultCommand = pSrc->m_bIsDefaultCommand;
    m_szMargin = pSrc->m_szMargin;
    m_hIcon = pSrc->m_hIcon;
    m_hIconSmall = pSrc->m_hIconSmall;
    m_bAlphaBlendIcon = pSrc->m_bAlphaBlendIcon;
    m_bSmallIconMode = pSrc->m_bSmallIconMode;
    m_bExtraFlag = pSrc->m_bExtraFlag;
    m_bNoSubItemsInLists = pSrc->m_bNoSubItemsInLists;
    m_bIsWindowsMenu = pSrc->m_bIsWindowsMenu;
    m_nWindowsMenuItems = pSrc->m_nWindowsMenuItems;
    for (INT_PTR i = 0; i < pSrc->m_arSubItems.GetSize(); ++i) {
        CQelPBaseRibbonElement* pSrcItem = pSrc->m_arSubItems[i];
        CQelPBaseRibbonElement* pItem =
            DYNAMIC_DOWNCAST(CQelPBaseRibbonElement, pSrcItem->GetRuntimeClass()->CreateObject());
        if (pItem == NULL) continue;
        pItem->CopyFrom(*pSrcItem);
        m_arSubItems.Add(pItem);
    }
    m_nWrapIndex = pSrc->m_nWrapIndex;
    m_arWordIndexes.Copy(pSrc->m_arWordIndexes);
    m_nCheckKind = pSrc->m_nCheckKind;
    m_uiPopupDlgID = pSrc->m_uiPopupDlgID;
    m_nPopupDlgData = pSrc->m_nPopupDlgData;
    m_nPopupDlgOption = pSrc->m_nPopupDlgOption;
    m_bPopupDlgRightAligned = pSrc->m_bPopupDlgRightAligned;
    m_nButtonValue = pSrc->m_nButtonValue;
    m_bSingleLineText = pSrc->m_bSingleLineText;
    m_bStaysOpen = pSrc->m_bStaysOpen;
}

void CQelPRibbonButton::CopyMissingFrom(const CQelPBaseRibbonElement& s) {
    CQelPBaseRibbonElement::CopyMissingFrom(s);
    const CQelPRibbonButton* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonButton, &s);
    if (pSrc == NULL || m_nSmallImageIndex != -1 || m_nLargeImageIndex != -1) return;
    ReleaseOwnedHandles();
    m_nSmallImageIndex = pSrc->m_nSmallImageIndex;
    m_nLargeImageIndex = pSrc->m_nLargeImageIndex;
}

CQelPBaseRibbonElement* CQelPRibbonButton::CreateCustomCopy() {
    CQelPBaseRibbonElement* pCopy = CQelPBaseRibbonElement::CreateCustomCopy();
    // A customized command shows its icon in the small size only, unless
    // the ribbon bar keeps the large images of such copies.
    CQelPRibbonButton* pButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pCopy);
    CQelPRibbonBar* pBar = OwningRibbonBar();
    if (pButton != NULL && (pBar == NULL || !pBar->IsLargeCustomImages())) pButton->m_bSmallIconMode = TRUE;
    return pCopy;
}

CQelPBaseRibbonElement* CQelPRibbonButton::CreateQATCopy() {
    // A generated root is never linked (SetSourceElement).
    if (m_nCheckKind != 1 && m_nCheckKind != 2) return CQelPBaseRibbonElement::CreateQATCopy();
    CQelPRibbonCheckBox* pCopy = m_nCheckKind == 1 ? new CQelPRibbonCheckBox : new CQelPRibbonRadioButton;
    pCopy->CopyFrom(*this);
    pCopy->SetSourceElement(m_pOriginal != NULL ? m_pOriginal : this);
    pCopy->SetQuickAccessMode(TRUE);
    return pCopy;
}
