// The ribbon element's behaviour: tooltips and texts, commands and command
// updates, the popup-menu link, key tips, accessibility, copies, finders,
// customization lists and the search over element texts.
#include <algorithm>

#include "CQelPBaseRibbonElement.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPKeyboardManager.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonCmdUI.h"
#include "CQelPRibbonDefaultPanelButton.h"
#include "CQelPRibbonKeyTip.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPUserToolsManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"
#include "QelTextColorScope.h"

namespace {

// The user-tools manager's range holds the id, or the id is its placeholder.
bool IsUserToolId(UINT id) {
    return g_pUserToolsManager != NULL &&
           (g_pUserToolsManager->IsUserToolCommand(id) || id == g_pUserToolsManager->GetToolsEntryCmd());
}

// Lower-cased, trimmed, &-free words of a text.
void SplitSearchWords(CString str, CStringArray& arWords) {
    str.MakeLower();
    str.Trim();
    str.Remove(L'&');
    int nPos = 0;
    for (CString strWord = str.Tokenize(L" ", nPos); nPos >= 0; strWord = str.Tokenize(L" ", nPos))
        arWords.Add(strWord);
}

}  // namespace

// --- texts --------------------------------------------------------------

CString CQelPBaseRibbonElement::RemoveMnemonics(const CString& strText) {
    CString strOut;
    for (int i = 0; i < strText.GetLength(); ++i) {
        if (strText[i] == L'&') {
            if (i + 1 < strText.GetLength() && strText[i + 1] == L'&') {
                strOut += L'&';
                ++i;
            }
            continue;
        }
        strOut += strText[i];
    }
    return strOut;
}

CString CQelPBaseRibbonElement::MnemonicKey(const CString& strText) {
    for (int i = 0; i < strText.GetLength(); ++i) {
        if (strText[i] != L'&') continue;
        if (i + 1 >= strText.GetLength()) return CString();
        if (strText[i + 1] == L'&') {
            ++i;  // a doubled & is text, not a mnemonic
            continue;
        }
        return CString(strText[i + 1]);
    }
    return CString();
}

CString CQelPBaseRibbonElement::DerivedKeys() const {
    if (!m_bQuickAccessMode && m_pParentMenu != NULL && m_strKeys.GetLength() < 2 && !HasNoMnemonicKey()) {
        CString strKey = MnemonicKey(m_strText);
        if (!strKey.IsEmpty()) return strKey;
    }
    return m_strKeys;
}

CString CQelPBaseRibbonElement::GetToolTipText() const {
    if (IsDroppedDown()) return CString();
    CString strTip = m_strToolTip;
    if (strTip.IsEmpty() && m_bQuickAccessMode) strTip = RemoveMnemonics(m_strText);
    if (!m_bShowShortcutKeys || QelRibbonIds::IsNoCommand(m_nID)) return strTip;
    CQelPBaseRibbonElement* pThis = const_cast<CQelPBaseRibbonElement*>(this);
    CWnd* pHost = pThis->GetParentWnd();
    if (pHost == NULL || pHost->GetSafeHwnd() == NULL) return strTip;
    // The main frame's commands serve the remembered detached frame: its keys are the ones that work.
    CFrameWnd* pFrame = NULL;
    if (::IsWindow(CQelPMDIFrameWnd::s_hwndRememberedDetached))
        pFrame = DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(CQelPMDIFrameWnd::s_hwndRememberedDetached));
    if (pFrame == NULL) pFrame = pHost->GetTopLevelFrame();
    if (pFrame == NULL) return strTip;
    CString strAccel;
    if (CQelPKeyboardManager::LookupCommandAccelerators(m_nID, strAccel, pFrame, TRUE) ||
        CQelPKeyboardManager::LookupCommandAccelerators(m_nID, strAccel, pFrame, FALSE))
        strTip += L" (" + strAccel + L")";
    return strTip;
}

void CQelPBaseRibbonElement::UpdateTooltipInfo() {
    if (!m_bEnableUpdateTooltipInfo || QelRibbonIds::IsNoCommand(m_nID)) return;
    CString strResource;
    if (!strResource.LoadString(m_nID)) return;
    m_strToolTip.Empty();
    m_strDescription.Empty();
    if (strResource.IsEmpty()) return;
    int nBreak = strResource.Find(L'\n');
    m_strDescription = nBreak < 0 ? strResource : strResource.Left(nBreak);
    if (nBreak >= 0) m_strToolTip = RemoveMnemonics(strResource.Mid(nBreak + 1));
}

int CQelPBaseRibbonElement::DoDrawText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                                       COLORREF clrText) {
    if (g_bDrawOnGlass) {
        // Glass takes the look's glowing text; before Windows 7 the caption
        // of a maximized frame is dark and the text white.
        CWnd* pHost = GetParentWnd();
        CFrameWnd* pFrame = pHost != NULL && pHost->GetSafeHwnd() != NULL ? pHost->GetParentFrame() : NULL;
        COLORREF clr = clrText;
        if (pFrame != NULL && pFrame->IsZoomed() && !g_QelGlobalData.bIsWin7Plus) clr = RGB(255, 255, 255);
        CQelPVisualManager::GetInstance()->DrawTextOnGlass(pDC, strText, rectText, uiDTFlags, m_nGlowSize, clr);
        return pDC->GetTextExtent(strText).cy;
    }
    CString str = m_bSearchResultMode ? RemoveMnemonics(strText) : strText;
    if (m_bIsTabElement && CQelPVisualManager::GetInstance()->IsRibbonTextUpperCase(this)) str.MakeUpper();
    QelTextColorScope color(pDC, clrText);
    return pDC->DrawText(str, rectText, uiDTFlags);
}

CQelPRibbonBar* CQelPBaseRibbonElement::GetRibbonBar() const {
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    if (pBar == NULL && m_pParent != NULL) pBar = m_pParent->GetParentRibbonBar();
    return pBar;
}

// --- commands -----------------------------------------------------------

CWnd* CQelPBaseRibbonElement::GetNotifyTarget() {
    if (m_pWndTargetCmd != NULL) return m_pWndTargetCmd;
    // A row of a ribbon menu works for the window of the ribbon: the menu
    // that shows it closes with the click, and a command posted to it would
    // be lost.
    CQelPRibbonBar* pMenuRibbon = m_pParentMenu != NULL ? m_pParentMenu->GetRibbonBar() : NULL;
    if (pMenuRibbon != NULL && pMenuRibbon->GetSafeHwnd() != NULL) return pMenuRibbon->GetParent();
    CWnd* pHost = GetParentWnd();
    return pHost != NULL && pHost->GetSafeHwnd() != NULL ? pHost->GetParent() : NULL;
}

BOOL CQelPBaseRibbonElement::ClearInteractionFlags() {
    BOOL bWasSet = m_bIsHighlighted || m_bIsPressed || m_bIsFocused;
    m_bIsHighlighted = m_bIsPressed = m_bIsFocused = FALSE;
    return bWasSet;
}

BOOL CQelPBaseRibbonElement::ActivateWindowListChild(BOOL bWithDelay) {
    HWND hwndChild = (HWND)m_dwData;
    if (!::IsWindow(hwndChild)) return FALSE;
    // The frame the command goes to (a menu row's host is its menu).
    CWnd* pTarget = GetNotifyTarget();
    CQelPMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pTarget);
    if (pMDIFrame == NULL && pTarget != NULL && pTarget->GetSafeHwnd() != NULL)
        pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pTarget->GetTopLevelFrame());
    if (pMDIFrame == NULL || pMDIFrame->m_hWndMDIClient == NULL) return FALSE;
    HWND hwndClient = pMDIFrame->m_hWndMDIClient;
    if (pMDIFrame->IsDetachingAllowed()) {
        // Documents torn off into frames of their own: the frame that holds
        // the child comes to the front and its client activates it.
        HWND hwndOwnClient = ::GetParent(hwndChild);
        CQelPMDIFrameWnd* pOwner =
            DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, CWnd::FromHandlePermanent(::GetParent(hwndOwnClient)));
        if (pOwner != NULL && pOwner->m_hWndMDIClient == hwndOwnClient) {
            if (pOwner != pMDIFrame) pOwner->SetActiveWindow();
            hwndClient = hwndOwnClient;
        }
    }
    if (::IsIconic(hwndChild)) ::ShowWindow(hwndChild, SW_RESTORE);
    if (bWithDelay)
        ::PostMessage(hwndClient, WM_MDIACTIVATE, (WPARAM)hwndChild, 0);
    else
        ::SendMessage(hwndClient, WM_MDIACTIVATE, (WPARAM)hwndChild, 0);
    return TRUE;
}

BOOL CQelPBaseRibbonElement::NotifyCommand(BOOL bWithDelay) {
    if (m_pOriginal != NULL) {
        if (m_bQuickAccessMode && ClearInteractionFlags()) Redraw();
        return m_pOriginal->NotifyCommand(bWithDelay);
    }
    UINT uiID = GetNotifyID();
    if (QelRibbonIds::IsNoCommand(uiID) || GetBackstageViewItem() != NULL) return FALSE;
    CWnd* pTarget = GetNotifyTarget();
    if (pTarget == NULL || pTarget->GetSafeHwnd() == NULL) return FALSE;
    ClearInteractionFlags();
    Redraw();
    if (uiID == QelRibbonIds::WindowListItem) return ActivateWindowListChild(bWithDelay);
    if (g_pUserToolsManager != NULL && g_pUserToolsManager->IsUserToolCommand(uiID) &&
        g_pUserToolsManager->InvokeTool(uiID))
        return TRUE;
    if (bWithDelay)
        pTarget->PostMessage(WM_COMMAND, uiID, 0);
    else
        pTarget->SendMessage(WM_COMMAND, uiID, 0);
    CQelPMDIFrameWnd::ReactivateDetachedFrame();
    return TRUE;
}

void CQelPBaseRibbonElement::OnUpdateCmdUI(CQelPRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    if (pCmdUI == NULL || m_nID == 0 || QelRibbonIds::IsSystemCommand(m_nID) || m_nID >= 0xFF00) return;
    if (g_pUserToolsManager != NULL && g_pUserToolsManager->IsUserToolCommand(m_nID)) bDisableIfNoHndler = FALSE;
    pCmdUI->m_pUpdated = this;
    pCmdUI->m_nID = m_nID;
    CCmdTarget* pUpdateTarget = m_pWndTargetCmd != NULL ? (CCmdTarget*)m_pWndTargetCmd : (CCmdTarget*)pTarget;
    if (pUpdateTarget != NULL) pCmdUI->DoUpdate(pUpdateTarget, bDisableIfNoHndler);
    pCmdUI->m_pUpdated = NULL;
}

BOOL CQelPBaseRibbonElement::IsHidden() const {
    if (!QelRibbonIds::IsNoCommand(m_nID) && !CQelPToolBar::IsCommandPermitted(m_nID)) return TRUE;
    if (m_pOriginal != NULL) return m_pOriginal->IsHidden();
    CQelPRibbonBar* pBar = GetRibbonBar();
    if (pBar != NULL && (pBar->GetVisibilityMask() & m_dwVisibilityMask) == 0) return TRUE;
    CQelPRibbonPanel* pPanel = GetParentPanel();
    if (pPanel != NULL && pPanel->IsHidden()) return TRUE;
    return g_pUserToolsManager != NULL && m_nID != 0 && m_nID == g_pUserToolsManager->GetToolsEntryCmd();
}

BOOL CQelPBaseRibbonElement::CanBeAddedToQuickAccessToolbar() const {
    return !IsUserToolId(m_nID) && !QelRibbonIds::IsNoCommand(m_nID) && !QelRibbonIds::IsStandardCommand(m_nID);
}

void CQelPBaseRibbonElement::GetItemIDsList(CList<UINT, UINT>& lstItems) const {
    if (!QelRibbonIds::IsNoCommand(m_nID) && lstItems.Find(m_nID) == NULL) lstItems.AddTail(m_nID);
}

// --- popup-menu link ----------------------------------------------------

void CQelPBaseRibbonElement::SetDroppedDown(CQelPPopupMenu* pPopupMenu) {
    if (pPopupMenu == NULL) NotifyHighlightListItem(-1);
    m_pPopupMenu = pPopupMenu;
    if (pPopupMenu != NULL) pPopupMenu->SetParentRibbonElement(this);
    BOOL bWasDropped = m_bIsDroppedDown;
    m_bIsDroppedDown = pPopupMenu != NULL;
    if (pPopupMenu == NULL) m_bIsPressed = m_bIsHighlighted = FALSE;
    if (bWasDropped != m_bIsDroppedDown) Redraw();
    if (pPopupMenu == NULL && m_pParentMenu != NULL && m_pParentMenu->GetSafeHwnd() != NULL) {
        CQelPPopupMenu* pMenu = DYNAMIC_DOWNCAST(CQelPPopupMenu, m_pParentMenu->GetParent());
        if (pMenu != NULL) QelActivePopupMenu = pMenu;
    }
    m_bNotifyBeforeMenu = FALSE;
}

void CQelPBaseRibbonElement::AfterMenuCommand() {
    m_bIsPressed = FALSE;
    Redraw();
    if (m_pParentMenu == NULL || m_pParentMenu->GetSafeHwnd() == NULL) return;
    CWnd* pMenu = m_pParentMenu->GetParent();
    if (pMenu != NULL && pMenu->GetSafeHwnd() != NULL) pMenu->PostMessage(WM_CLOSE);
}

void CQelPBaseRibbonElement::ClosePopupMenu() {
    const BOOL bLinked = m_pPopupMenu != NULL || m_bIsDroppedDown;
    if (m_pPopupMenu != NULL && m_pPopupMenu->GetSafeHwnd() != NULL && !m_pPopupMenu->IsClosing()) {
        m_pPopupMenu->SetParentRibbonElement(NULL);
        m_pPopupMenu->CloseMenu();
    }
    // The menu closed above has deleted itself with its window (it was told
    // of no element): the link goes before the dropped-down state, whose
    // highlight report would otherwise reach the freed menu.
    m_pPopupMenu = NULL;
    if (bLinked) SetDroppedDown(NULL);
    m_bNotifyBeforeMenu = FALSE;
}

BOOL CQelPBaseRibbonElement::OnShowPopupMenu() {
    CWnd* pHost = GetParentWnd();
    if (pHost == NULL || pHost->GetSafeHwnd() == NULL || m_bNotifyBeforeMenu) return FALSE;
    CWnd* pParent = pHost->GetParent();
    if (pParent == NULL) return FALSE;
    m_bNotifyBeforeMenu = TRUE;
    return (BOOL)pParent->SendMessage(QelM_ON_BEFORE_SHOW_RIBBON_ITEM_MENU, 0, (LPARAM)this);
}

void CQelPBaseRibbonElement::NotifyHighlightListItem(int nIndex) {
    CWnd* pHost = GetParentWnd();
    if (pHost == NULL || pHost->GetSafeHwnd() == NULL || pHost->GetParent() == NULL) return;
    pHost->GetParent()->SendMessage(QelM_ON_HIGHLIGHT_RIBBON_LIST_ITEM, (WPARAM)nIndex, (LPARAM)this);
}

// --- mouse --------------------------------------------------------------

void CQelPBaseRibbonElement::CloseOtherMenu(CQelPBaseRibbonElement* pDropped) {
    if (pDropped != NULL && pDropped != this) pDropped->ClosePopupMenu();
}

void CQelPBaseRibbonElement::OnLButtonDown(CPoint /*point*/) {
    CQelPRibbonPanel* pPanel = GetParentPanel();
    if (pPanel != NULL) CloseOtherMenu(pPanel->GetDroppedDown());
    if (m_pParentMenu != NULL) return;
    // Elements of the category's panels know the bar through their category.
    CQelPRibbonBar* pBar = GetRibbonBar();
    if (pBar != NULL) CloseOtherMenu(pBar->GetDroppedDown());
    if (m_pParent != NULL) {
        for (int i = 0; i < m_pParent->GetPanelCount(); ++i) CloseOtherMenu(m_pParent->GetPanel(i)->GetDroppedDown());
    }
}

void CQelPBaseRibbonElement::OnMouseMove(CPoint /*point*/) {
    HCURSOR hCursor = GetCursor();
    if (hCursor != NULL) ::SetCursor(hCursor);
}

// --- keyboard navigation ------------------------------------------------

CQelPBaseRibbonElement* CQelPBaseRibbonElement::GetFirstTabStop() {
    return IsTabStop() && !m_rect.IsRectEmpty() ? this : NULL;
}

CQelPBaseRibbonElement* CQelPBaseRibbonElement::GetLastTabStop() {
    return IsTabStop() && !m_rect.IsRectEmpty() ? this : NULL;
}

// --- key tips -----------------------------------------------------------

void CQelPBaseRibbonElement::AddToKeyList(CQelPRibbonKeyTipArray& arKeys) {
    if (IsHidden()) return;
    arKeys.Add(new CQelPRibbonKeyTip(this, FALSE));
    if (!m_strMenuKeys.IsEmpty() && HasMenu()) arKeys.Add(new CQelPRibbonKeyTip(this, TRUE));
}

CSize CQelPBaseRibbonElement::GetKeyTipSize(CDC* pDC) {
    m_strKeys = DerivedKeys();
    if (m_strKeys.IsEmpty() || pDC == NULL) return CSize(0, 0);
    CSize sizeSample = pDC->GetTextExtent(L"O");
    CSize sizeKeys = pDC->GetTextExtent(m_strKeys);
    return CSize(std::max<int>(sizeSample.cx, sizeKeys.cx) + 10, std::max<int>(sizeSample.cy, sizeKeys.cy) + 2);
}

void CQelPBaseRibbonElement::OnDrawKeyTip(CDC* pDC, const CRect& rect, BOOL bIsMenu) {
    if (m_strKeys.IsEmpty()) return;
    CQelPVisualManager::GetInstance()->OnDrawRibbonKeyTip(pDC, this, rect, bIsMenu ? m_strMenuKeys : m_strKeys);
}

BOOL CQelPBaseRibbonElement::OnKey(BOOL bIsMenuKey) {
    if (IsDisabled()) return FALSE;
    if (!m_rect.IsRectEmpty()) return NotifyCommand(TRUE);
    CQelPRibbonPanel* pPanel = GetParentPanel();
    if (pPanel == NULL || !pPanel->IsCollapsed()) return FALSE;
    if (HasMenu()) {
        // The element lies in a collapsed panel: its copy in the panel's
        // popup opens the menu.
        if (CQelPRibbonBar* pBar = GetRibbonBar()) pBar->HideKeyTips();
        CQelPRibbonDefaultPanelButton& button = pPanel->GetDefaultButton();
        if (!button.IsDroppedDown()) button.OnShowPopupMenu();
        CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, button.GetPopupMenu());
        CQelPRibbonPanel* pShown = pMenu != NULL ? pMenu->GetPanelMenuBar()->GetPanel() : NULL;
        CQelPBaseRibbonElement* pSame = NULL;
        for (int i = 0; pShown != NULL && pSame == NULL && i < pShown->GetCount(); ++i) {
            CQelPBaseRibbonElement* pElement = pShown->GetElement(i);
            if (pElement == this) pSame = pElement;
        }
        if (pSame == NULL && pShown != NULL && !QelRibbonIds::IsNoCommand(m_nID)) pSame = pShown->FindByID(m_nID);
        if (pSame == NULL || pSame->GetRect().IsRectEmpty()) return FALSE;
        return pSame->OnKey(bIsMenuKey);
    }
    NotifyCommand(TRUE);
    if (m_pParentMenu != NULL && m_pParentMenu->GetSafeHwnd() != NULL) {
        // The command closes the whole chain of menus and the frame is active again.
        CQelPPopupMenu* pRoot = DYNAMIC_DOWNCAST(CQelPPopupMenu, m_pParentMenu->GetParent());
        while (pRoot != NULL && pRoot->GetParentPopupMenu() != NULL) pRoot = pRoot->GetParentPopupMenu();
        CFrameWnd* pFrame = pRoot != NULL ? pRoot->GetParentFrame() : NULL;
        if (pRoot != NULL && pRoot->GetSafeHwnd() != NULL) pRoot->SendMessage(WM_CLOSE);
        if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) pFrame->SetActiveWindow();
    }
    return TRUE;
}

// --- accessibility ------------------------------------------------------

BOOL CQelPBaseRibbonElement::SetAccData(CWnd* /*pParent*/, QelAccessibilityData& data) {
    return FillAccessibilityData(GetAccessibleOwnerWnd(), data);
}

BOOL CQelPBaseRibbonElement::FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) {
    data.Clear();
    CString strName = m_strText.IsEmpty() ? m_strToolTip : m_strText;
    strName.Remove(L'&');
    data.m_strAccName = strName.Trim();
    data.m_strDescription = m_strDescription;
    data.m_bAccState = 1;
    if (IsSeparator()) {
        if (data.m_strAccName.IsEmpty()) data.m_strAccName = L"Separator";
        data.m_nAccRole = ROLE_SYSTEM_SEPARATOR;
        data.m_nAccHit = 0;
    } else {
        BOOL bInMenu = GetMenuPanelMode() != 0;
        data.m_nAccRole = bInMenu ? ROLE_SYSTEM_MENUITEM : ROLE_SYSTEM_PUSHBUTTON;
        data.m_strAccDefAction = bInMenu ? L"Execute" : L"Press";
        data.m_nAccHit = STATE_SYSTEM_FOCUSABLE;
        if (IsChecked()) data.m_nAccHit |= STATE_SYSTEM_CHECKED;
        if (IsDisabled()) data.m_nAccHit |= STATE_SYSTEM_UNAVAILABLE;
        if (IsPressed() || IsHighlighted() || IsFocused()) data.m_nAccHit |= STATE_SYSTEM_FOCUSED;
        CString strKeys = DerivedKeys();
        if (!strKeys.IsEmpty()) {
            CString strShortcut = L"Alt, ";
            if (m_pParent != NULL) strShortcut += m_pParent->GetKeys() + L", ";
            data.m_strAccKeys = strShortcut + strKeys;
        }
    }
    CRect rect = m_rect;
    if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL) pOwner->ClientToScreen(rect);
    data.m_rectAccLocation = rect;
    return TRUE;
}

HRESULT CQelPBaseRibbonElement::get_accParent(IDispatch** ppdispParent) {
    if (ppdispParent == NULL) return E_INVALIDARG;
    *ppdispParent = NULL;
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    if ((!m_bIsTabElement && !m_bIsOnRibbonBar) || pBar == NULL || pBar->GetSafeHwnd() == NULL) return S_FALSE;
    return ::AccessibleObjectFromWindow(pBar->GetSafeHwnd(), (DWORD)OBJID_CLIENT, IID_IDispatch,
                                        (void**)ppdispParent) == S_OK
               ? S_OK
               : S_FALSE;
}

HRESULT CQelPBaseRibbonElement::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                                            VARIANT varChild) {
    if (pxLeft == NULL || pyTop == NULL || pcxWidth == NULL || pcyHeight == NULL) return E_INVALIDARG;
    if (varChild.vt != VT_I4) return S_FALSE;
    if (varChild.lVal > 0) {
        if (!OnSetAccData(varChild.lVal)) return S_FALSE;
        return QelAccAnswer::AnswerLocation(m_AccData.m_rectAccLocation, pxLeft, pyTop, pcxWidth, pcyHeight);
    }
    CWnd* pWnd = m_pRibbonBar != NULL && m_pRibbonBar->GetSafeHwnd() != NULL ? m_pRibbonBar : GetAccessibleOwnerWnd();
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return S_FALSE;
    CRect rect = m_rect;
    pWnd->ClientToScreen(rect);
    return QelAccAnswer::AnswerLocation(rect, pxLeft, pyTop, pcxWidth, pcyHeight);
}

HRESULT CQelPBaseRibbonElement::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) {
    if (pvarEndUpAt == NULL) return E_INVALIDARG;
    ::VariantInit(pvarEndUpAt);
    if (!m_bIsTabElement || m_pParentGroup == NULL) return S_FALSE;
    if (varStart.vt != VT_I4) return E_INVALIDARG;
    if (varStart.lVal != CHILDID_SELF) return S_FALSE;
    // Tab-row elements walk their group; back from the first one is the
    // bar's tab row, on from the last one the bar's next object.
    const int nIndex = m_pParentGroup->GetButtonIndex(this);
    if (nIndex < 0) return S_FALSE;
    // An element added since the group took its bar knows it through the group.
    CWnd* pBarWnd = m_pRibbonBar != NULL ? m_pRibbonBar : m_pParentGroup->GetParentRibbonBar();
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, pBarWnd);
    IDispatch* pTarget = NULL;
    if (navDir == NAVDIR_LEFT || navDir == NAVDIR_PREVIOUS) {
        if (nIndex > 0)
            pTarget = m_pParentGroup->GetButton(nIndex - 1)->GetAccessible();
        else if (pBar != NULL)
            pTarget = pBar->GetTabRow().GetAccessible();
    } else if (navDir == NAVDIR_RIGHT || navDir == NAVDIR_NEXT) {
        if (nIndex + 1 < m_pParentGroup->GetCount())
            pTarget = m_pParentGroup->GetButton(nIndex + 1)->GetAccessible();
        else if (pBar != NULL)
            pTarget = pBar->GetNextNavigationObject();
    }
    if (pTarget == NULL) return S_FALSE;
    pvarEndUpAt->vt = VT_DISPATCH;
    pvarEndUpAt->pdispVal = pTarget;
    pTarget->AddRef();
    return S_OK;
}

HRESULT CQelPBaseRibbonElement::accHitTest(long /*xLeft*/, long /*yTop*/, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    if (m_pRibbonBar == NULL || m_pRibbonBar->GetSafeHwnd() == NULL) return S_FALSE;
    QelAccAnswer::SetI4(pvarChild, CHILDID_SELF);
    return S_OK;
}

HRESULT CQelPBaseRibbonElement::accDoDefaultAction(VARIANT /*varChild*/) {
    OnAccDefaultAction();
    return S_OK;
}

// --- copies -------------------------------------------------------------

void CQelPBaseRibbonElement::CopyFrom(const CQelPBaseRibbonElement& s) {
    m_nID = s.m_nID;
    m_dwVisibilityMask = s.m_dwVisibilityMask;
    m_dwData = s.m_dwData;
    m_sizeExtra = s.m_sizeExtra;
    m_bIsCustom = s.m_bIsCustom;
    m_dwCustomizationFlags = s.m_dwCustomizationFlags;
    m_bTextOnRight = s.m_bTextOnRight;
    m_strText = s.m_strText;
    m_strKeys = s.m_strKeys;
    m_strMenuKeys = s.m_strMenuKeys;
    m_pParent = s.m_pParent;
    m_pParentGroup = s.m_pParentGroup;
    m_strToolTip = s.m_strToolTip;
    m_strDescription = s.m_strDescription;
    m_bQuickAccessMode = s.m_bQuickAccessMode;
    m_bIsDefaultMenuLook = s.m_bIsDefaultMenuLook;
    m_bIsRadio = s.m_bIsRadio;
    m_bIsAlwaysLarge = s.m_bIsAlwaysLarge;
    m_bEnableUpdateTooltipInfo = s.m_bEnableUpdateTooltipInfo;
    m_bShowShortcutKeys = s.m_bShowShortcutKeys;
    m_bIsBackstageViewMode = s.m_bIsBackstageViewMode;
    m_bShowBackstageImage = s.m_bShowBackstageImage;
    m_bOwnColors = s.m_bOwnColors;
    m_pWndTargetCmd = s.m_pWndTargetCmd;
    m_bIsGenerated = s.m_bIsGenerated;
    m_bShowDescription = s.m_bShowDescription;
    m_bMenuImageByElement = s.m_bMenuImageByElement;
    m_bIsOnTop = s.m_bIsOnTop;
    m_bReserved = s.m_bReserved;
    m_nReservedValue = s.m_nReservedValue;
    // Only the window-list items (above the standard commands) carry their
    // check state into a copy; command updates set everyone else's.
    if (m_nID > 0xFEFF) m_bIsChecked = s.m_bIsChecked;
}

void CQelPBaseRibbonElement::CopyMissingFrom(const CQelPBaseRibbonElement& s) {
    if (m_nID == 0) m_nID = s.m_nID;
    if (m_dwData == 0) m_dwData = s.m_dwData;
    if (m_strText.IsEmpty()) m_strText = s.m_strText;
    if (m_strKeys.IsEmpty()) m_strKeys = s.m_strKeys;
    if (m_strToolTip.IsEmpty()) m_strToolTip = s.m_strToolTip;
    if (m_strDescription.IsEmpty()) m_strDescription = s.m_strDescription;
    m_pParent = s.m_pParent;
    m_pParentGroup = s.m_pParentGroup;
}

void CQelPBaseRibbonElement::SetSourceElement(CQelPBaseRibbonElement* pSource) {
    while (pSource != NULL && pSource->m_pOriginal != NULL) pSource = pSource->m_pOriginal;
    m_pOriginal = pSource != NULL && pSource->m_bIsGenerated ? NULL : pSource;
}

CQelPBaseRibbonElement* CQelPBaseRibbonElement::CreateQATCopy() {
    CQelPBaseRibbonElement* pCopy = DYNAMIC_DOWNCAST(CQelPBaseRibbonElement, GetRuntimeClass()->CreateObject());
    if (pCopy == NULL) return NULL;
    pCopy->CopyFrom(*this);
    pCopy->SetSourceElement(m_pOriginal != NULL ? m_pOriginal : this);
    pCopy->m_bQuickAccessMode = TRUE;
    return pCopy;
}

CQelPBaseRibbonElement* CQelPBaseRibbonElement::CreateCustomCopy() {
    CQelPBaseRibbonElement* pCopy = DYNAMIC_DOWNCAST(CQelPBaseRibbonElement, GetRuntimeClass()->CreateObject());
    if (pCopy == NULL) return NULL;
    pCopy->CopyFrom(*this);
    pCopy->m_pParentGroup = NULL;
    pCopy->m_bIsDefaultMenuLook = FALSE;
    pCopy->m_bIsBackstageViewMode = FALSE;
    pCopy->m_bShowDescription = FALSE;
    if (pCopy->m_strText.IsEmpty()) pCopy->m_strText = pCopy->m_strToolTip;
    if (pCopy->m_strToolTip.IsEmpty()) pCopy->m_strToolTip = m_strText;
    return pCopy;
}

BOOL CQelPBaseRibbonElement::AddToQuickAccessToolbar(CQelPRibbonButtonsGroup* pToolbar) {
    if (pToolbar == NULL) return FALSE;
    CQelPBaseRibbonElement* pCopy = CreateQATCopy();
    if (pCopy == NULL) return FALSE;
    pToolbar->InsertButton(pCopy, std::max<int>(0, pToolbar->GetCount() - 1));
    // The copy is placed (and the toolbar's overflow decided) at once.
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, pToolbar->GetParentRibbonBar());
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL) pBar->RecalcLayout();
    return TRUE;
}

// --- finders and collectors ---------------------------------------------

CQelPBaseRibbonElement* CQelPBaseRibbonElement::Find(const CQelPBaseRibbonElement* pElement) {
    return pElement == this ? this : NULL;
}

CQelPBaseRibbonElement* CQelPBaseRibbonElement::FindByID(UINT uiCmdID) { return m_nID == uiCmdID ? this : NULL; }

CQelPBaseRibbonElement* CQelPBaseRibbonElement::FindByIDNonCustom(UINT uiCmdID) {
    return m_nID == uiCmdID && !m_bIsCustom ? this : NULL;
}

CQelPBaseRibbonElement* CQelPBaseRibbonElement::FindByData(DWORD_PTR dwData) {
    return m_dwData == dwData ? this : NULL;
}

CQelPBaseRibbonElement* CQelPBaseRibbonElement::FindBySourceElement(CQelPBaseRibbonElement* pSource) {
    return m_pOriginal == pSource ? this : NULL;
}

void CQelPBaseRibbonElement::GetElements(CQelPRibbonElementArray& arElements) { arElements.Add(this); }

void CQelPBaseRibbonElement::GetElementsByID(UINT uiCmdID, CQelPRibbonElementArray& arElements) {
    if (m_nID == uiCmdID) arElements.Add(this);
}

void CQelPBaseRibbonElement::GetVisibleElements(CQelPRibbonElementArray& arElements) {
    if (!m_rect.IsRectEmpty()) arElements.Add(this);
}

void CQelPBaseRibbonElement::GetElementsByName(LPCTSTR lpszName, CQelPRibbonElementArray& arElements) {
    if (QelRibbonIds::IsNoCommand(m_nID) || lpszName == NULL) return;
    CString strName = lpszName;
    strName.MakeUpper();
    CString strText = m_strText;
    strText.MakeUpper();
    CString strTip = m_strToolTip;
    strTip.MakeUpper();
    if (strText.Find(strName) >= 0 || strTip.Find(strName) >= 0) arElements.Add(this);
}

// --- customization lists ------------------------------------------------

int CQelPBaseRibbonElement::AddToListBox(CListBox* pListBox, BOOL /*bDeep*/) {
    if (pListBox == NULL || pListBox->GetSafeHwnd() == NULL) return -1;
    if (QelRibbonIds::IsNoCommand(m_nID) || QelRibbonIds::IsRecentFileCommand(m_nID) || IsHidden() ||
        IsUserToolId(m_nID))
        return -1;
    for (int i = 0; i < pListBox->GetCount(); ++i) {
        CQelPBaseRibbonElement* pListed = (CQelPBaseRibbonElement*)pListBox->GetItemData(i);
        if (pListed != NULL && pListed != (CQelPBaseRibbonElement*)LB_ERR && pListed->GetID() == m_nID &&
            !pListed->HasMenu())
            return -1;
    }
    UpdateTooltipInfo();
    CString strRow = RemoveMnemonics(m_strToolTip.IsEmpty() ? m_strText : m_strToolTip);
    int nIndex = pListBox->AddString(strRow);
    pListBox->SetItemData(nIndex, (DWORD_PTR)this);
    return nIndex;
}

CQelPGridRow* CQelPBaseRibbonElement::AddToGrid(CQelPGridCtrl* pGrid, CQelPGridRow* pParentRow) {
    if (pGrid == NULL || QelRibbonIds::IsNoCommand(m_nID) || IsSeparator() ||
        QelRibbonIds::IsRecentFileCommand(m_nID) || IsHidden() ||
        (g_pUserToolsManager != NULL && g_pUserToolsManager->IsUserToolCommand(m_nID)))
        return NULL;
    // One row per command id on its level.
    if (pParentRow != NULL) {
        for (int i = 0; i < pParentRow->GetSubItemsCount(); ++i) {
            CQelPBaseRibbonElement* pHeld = (CQelPBaseRibbonElement*)pParentRow->GetSubItem(i)->GetData();
            if (pHeld != NULL && pHeld->GetID() == m_nID) return NULL;
        }
    } else {
        for (int i = 0; i < pGrid->GetRowCount(); ++i) {
            CQelPGridRow* pRow = pGrid->GetRow(i);
            if (pRow == NULL || pRow->GetParent() != NULL) continue;
            CQelPBaseRibbonElement* pHeld = (CQelPBaseRibbonElement*)pRow->GetData();
            if (pHeld != NULL && pHeld->GetID() == m_nID) return NULL;
        }
    }
    UpdateTooltipInfo();
    CString strRow = RemoveMnemonics(m_strToolTip.IsEmpty() ? m_strText : m_strToolTip);
    CQelPGridRow* pRow = pGrid->CreateRow(pGrid->GetColumnCount());
    pRow->SetData((DWORD_PTR)this);
    if (pRow->GetItemCount() > 0) pRow->GetItem(0)->SetValue(COleVariant(strRow), FALSE);
    if (pParentRow != NULL) {
        pParentRow->AllowSubItems();
        pParentRow->AddSubItem(pRow, FALSE);
    } else {
        pGrid->AddRow(pRow, FALSE);
    }
    return pRow;
}

void CQelPBaseRibbonElement::DrawListRowText(CDC* pDC, const CString& strText, CRect rectRow) {
    const BOOL bDisabled = m_bIsDisabled;
    m_bIsDisabled = FALSE;
    rectRow.DeflateRect(3, 0);
    DoDrawText(pDC, strText, rectRow, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    m_bIsDisabled = bDisabled;
}

void CQelPBaseRibbonElement::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL /*bIsSelected*/,
                                          BOOL /*bHighlighted*/) {
    BOOL bDisabled = m_bIsDisabled;
    m_bIsDisabled = FALSE;
    if (m_bDrawDefaultIcon) {
        CRect rectImage = rect;
        rectImage.right = rect.left + nTextOffset;
        CQelPVisualManager::GetInstance()->OnDrawDropDownArrow(pDC, rectImage, FALSE);
    }
    CRect rectText = rect;
    rectText.left += nTextOffset;
    int nMargin = g_QelGlobalUtils.ScaleByDPI(3);
    rectText.DeflateRect(nMargin, 0);
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    m_bIsDisabled = bDisabled;
}

// --- search -------------------------------------------------------------

BOOL CQelPBaseRibbonElement::AddToSearchResults(const CStringArray& arWords, CQelPRibbonElementArray& arResults,
                                                int nMaxResults, BOOL bDescription, BOOL bAllWords) {
    if (GetBackstageViewItem() != NULL || arWords.GetSize() == 0) return FALSE;
    CQelPRibbonBar* pBar = GetRibbonBar();
    if (IsDisabled() && pBar != NULL && pBar->IsHideDisabledSearchResults()) return FALSE;
    if (bDescription) {
        for (INT_PTR i = 0; i < arResults.GetSize(); ++i)
            if (arResults[i] == this) return FALSE;
    }
    CStringArray arTextWords;
    if (bDescription) {
        SplitSearchWords(m_strDescription, arTextWords);
    } else {
        SplitSearchWords(m_strText, arTextWords);
        SplitSearchWords(m_strToolTip, arTextWords);
    }
    // With all words each search word must begin a word of the texts; a
    // search word counts once however many words it begins ("file file"
    // does not match "file open").
    INT_PTR nMatched = 0;
    for (INT_PTR w = 0; w < arWords.GetSize(); ++w) {
        CString strSearch = arWords[w];
        strSearch.MakeLower();
        BOOL bFound = FALSE;
        for (INT_PTR t = 0; t < arTextWords.GetSize() && !bFound; ++t)
            bFound = !strSearch.IsEmpty() && arTextWords[t].Left(strSearch.GetLength()) == strSearch;
        if (bFound) ++nMatched;
        if (bFound && !bAllWords) break;
    }
    if (nMatched == 0 || (bAllWords && nMatched < arWords.GetSize())) return FALSE;
    arResults.Add(this);
    return arResults.GetSize() >= nMaxResults;
}
