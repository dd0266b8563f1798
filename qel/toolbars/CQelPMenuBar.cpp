// The menu bar: menus as text buttons with a layout per menu, the maximized
// MDI child's buttons, the layouts in the registry, keys and show-all (see
// the header).
#include <algorithm>

#include "CCmdUsageCount.h"
#include "CCustomizeButton.h"
#include "CQelPCommandManager.h"
#include "CQelPDockBarRow.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPHelpComboBoxButton.h"
#include "CQelPLocalResource.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuHash.h"
#include "CQelPMenuPage.h"
#include "CQelPOleFrames.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPRegistry.h"
#include "CQelPTearOffManager.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPToolbarSystemMenuButton.h"
#include "CQelPWorkspace.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "qel/QelLibraryStrings.h"

IMPLEMENT_SERIAL(CQelPMenuBar, CQelPToolBar, VERSIONABLE_SCHEMA | 1)

namespace {
const TCHAR kMenuBarSection[] = _T("QelMenuBar");
const UINT_PTR kShowAllTimer = 1;
const UINT kShowAllDelay = 5000;
const UINT kMenuPopupId = (UINT)-1;

BOOL IsMDIButton(const CQelPToolbarButton* pButton) {
    return pButton != NULL && pButton->IsKindOf(RUNTIME_CLASS(CQelPToolbarMenuButtonsButton));
}
BOOL IsSystemMenuButton(const CQelPToolbarButton* pButton) {
    return pButton != NULL && pButton->IsKindOf(RUNTIME_CLASS(CQelPToolbarSystemMenuButton));
}
}  // namespace

BEGIN_MESSAGE_MAP(CQelPMenuBar, CQelPToolBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_TIMER()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETTINGCHANGE()
    ON_WM_CANCELMODE()
END_MESSAGE_MAP()

CQelPMenuBar::CQelPMenuBar()
    : m_pMenuButtonRTC(RUNTIME_CLASS(CQelPToolbarMenuButton)),
      m_bShownTemporarily(FALSE),
      m_bHandleDocMenus(TRUE),
      m_bClearHashOnClose(FALSE),
      m_pParentWnd(NULL),
      m_bMaximizeMode(FALSE),
      m_bHiddenMode(FALSE),
      m_bHiddenModeSuspended(FALSE),
      m_hMenu(NULL),
      m_hDefaultMenu(NULL),
      m_hSysMenu(NULL),
      m_hSysIcon(NULL),
      m_uiDefMenuResId(0),
      m_nSystemButtonsCnt(0),
      m_nSystemButtonsCntMax(0),
      m_bHaveButtons(FALSE),
      m_szSystemButton(0, 0),
      m_uiHelpComboID(0),
      m_nHelpComboWidth(0) {
    m_bExclusiveRow = TRUE;
}

CQelPMenuBar::~CQelPMenuBar() {
    if (m_bClearHashOnClose) QelMenuHash.RemoveMenu(m_hMenu);
    if (m_hMenu != NULL && ::IsMenu(m_hMenu)) ::DestroyMenu(m_hMenu);
}

// ---- Creation ---------------------------------------------------------------------------------------

BOOL CQelPMenuBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    m_pParentWnd = pParentWnd;
    if (!CQelPToolBar::Create(pParentWnd, dwStyle, nID)) return FALSE;
    SetBarStyle(GetBarStyle() | CBRS_HIDE_INPLACE);
    return TRUE;
}

BOOL CQelPMenuBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID) {
    m_pParentWnd = pParentWnd;
    if (!CQelPToolBar::CreateEx(pParentWnd, dwCtrlStyle, dwStyle, rcBorders, nID)) return FALSE;
    // The bar style is set when the window exists; the menu bar hides in place.
    SetBarStyle(GetBarStyle() | CBRS_HIDE_INPLACE);
    return TRUE;
}

int CQelPMenuBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPToolBar::OnCreate(lpCreateStruct) == -1) return -1;
    // Registration: the frame hands over its menu.
    CWnd* pFrame = m_pParentWnd != NULL ? m_pParentWnd : GetParentFrame();
    if (CQelPMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pFrame)) {
        pMDIFrame->m_Impl.SetMenuBar(this);
    } else if (CQelPFrameWnd* pSDIFrame = DYNAMIC_DOWNCAST(CQelPFrameWnd, pFrame)) {
        pSDIFrame->m_Impl.SetMenuBar(this);
    } else {
        // A server's menu bar in a container's frame belongs to the in-place
        // frame that owns it.
        CWnd* pOwner = GetOwner();
        CWnd* pOwnerFrame = pOwner != NULL && !pOwner->IsFrameWnd() ? pOwner->GetParentFrame() : pOwner;
        if (CQelPOleIPFrameWnd* pIPFrame = DYNAMIC_DOWNCAST(CQelPOleIPFrameWnd, pOwnerFrame))
            pIPFrame->m_Impl.SetMenuBar(this);
        else if (CQelPOleDocIPFrameWnd* pDocIPFrame = DYNAMIC_DOWNCAST(CQelPOleDocIPFrameWnd, pOwnerFrame))
            pDocIPFrame->m_Impl.SetMenuBar(this);
    }
    CString strName;
    {
        CQelPLocalResource scope;
        strName.LoadString(IDS_QELP_MENU_BAR_NAME);
    }
    if (!strName.IsEmpty()) SetWindowText(strName);
    SetBarStyle(GetBarStyle() | CBRS_HIDE_INPLACE);
    CalcSysButtonSize();
    return 0;
}

// The frame forgets the bar with its window.
CQelPFrameImpl* CQelPMenuBar::GetFrameImpl() const {
    CWnd* pFrame = m_pParentWnd;
    if (CQelPMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pFrame)) return &pMDIFrame->m_Impl;
    if (CQelPFrameWnd* pSDIFrame = DYNAMIC_DOWNCAST(CQelPFrameWnd, pFrame)) return &pSDIFrame->m_Impl;
    return NULL;
}

void CQelPMenuBar::OnDestroy() {
    KillTimer(kShowAllTimer);
    CQelPFrameImpl* pImpl = GetFrameImpl();
    if (pImpl != NULL && pImpl->m_pMenuBar == this) pImpl->m_pMenuBar = NULL;
    CQelPToolBar::OnDestroy();
}

void CQelPMenuBar::CalcSysButtonSize() {
    const int cx = ::GetSystemMetrics(SM_CXMENUSIZE);
    CRect rect(0, 0, cx, cx);
    CWindowDC dcScreen(NULL);
    CDC dc;
    CBitmap bmp;
    if (dc.CreateCompatibleDC(&dcScreen) && bmp.CreateCompatibleBitmap(&dcScreen, cx, cx)) {
        CBitmap* pOld = dc.SelectObject(&bmp);
        dc.DrawFrameControl(rect, DFC_CAPTION, DFCS_ADJUSTRECT);
        dc.SelectObject(pOld);
    }
    m_szSystemButton = rect.Size();
}

void CQelPMenuBar::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
    CQelPToolBar::OnSettingChange(uFlags, lpszSection);
    CalcSysButtonSize();
    Invalidate();
    UpdateWindow();
}

// ---- Menus ------------------------------------------------------------------------------------------

void CQelPMenuBar::CreateFromMenu(HMENU hMenu, BOOL bDefaultMenu, BOOL bForceUpdate) {
    if (GetSafeHwnd() != NULL && GetFocus() == this && m_pParentWnd != NULL && m_pParentWnd->GetSafeHwnd() != NULL)
        m_pParentWnd->SetFocus();

    if (hMenu == m_hMenu && QelCustomizeMode == NULL && !bForceUpdate) {
        if (m_bMaximizeMode) {
            // The caller's next SetMaximizeMode builds the buttons of the
            // child that is active now.
            SetMaximizeMode(FALSE, NULL, FALSE);
            SetMaximizeMode(TRUE, NULL, FALSE);
            if (GetCount() > 0 && GetSafeHwnd() != NULL) InvalidateButton(0);
        }
    } else {
        if (g_pTearOffMenuManager != NULL && m_hMenu != NULL) g_pTearOffMenuManager->ResetUsage(m_hMenu);
        QelMenuHash.SaveMenuBar(m_hMenu, this);
        const BOOL bMaximize = m_bMaximizeMode;
        SetMaximizeMode(FALSE, NULL, FALSE);
        m_hMenu = hMenu;
        if (bDefaultMenu) m_hDefaultMenu = hMenu;
        const DWORD dwAlignment = GetCurrentAlignment();

        if (!bForceUpdate && QelMenuHash.LoadMenuBar(hMenu, this)) {
            SetBarStyle((GetBarStyle() & ~CBRS_ALIGN_ANY) | dwAlignment);
        } else {
            if (hMenu == NULL) return;
            if (g_pTearOffMenuManager != NULL) g_pTearOffMenuManager->SetupTearOffMenus(hMenu);
            RemoveAllButtons();
            const int n = ::GetMenuItemCount(hMenu);
            for (int i = 0; i < n; i++) {
                const UINT uiID = ::GetMenuItemID(hMenu, i);
                CString strText;
                {
                    TCHAR szText[1024] = {0};
                    ::GetMenuString(hMenu, i, szText, 1023, MF_BYPOSITION);
                    strText = szText;
                }
                if (uiID == 0) {
                    InsertSeparator();
                } else if (uiID == kMenuPopupId) {
                    const UINT uiTearOff =
                        g_pTearOffMenuManager != NULL ? CQelPTearOffManager::DecodeMenuItemCommand(strText) : 0;
                    CQelPToolbarMenuButton* pButton =
                        DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, m_pMenuButtonRTC->CreateObject());
                    if (pButton == NULL) continue;
                    pButton->m_nID = 0;
                    pButton->m_strText = strText;
                    pButton->CreateFromMenu(::GetSubMenu(hMenu, i));
                    pButton->m_bText = TRUE;
                    pButton->m_bImage = FALSE;
                    pButton->SetTearOff(uiTearOff);
                    InsertButton(*pButton);
                    delete pButton;
                } else {
                    CQelPToolbarButton button(uiID, -1, strText);
                    button.m_bText = TRUE;
                    button.m_bImage = FALSE;
                    InsertButton(button);
                }
            }
            AddHelpCombo();
        }
        if (bMaximize) {
            if (CMDIFrameWnd* pFrame = GetMDIFrame()) SetMaximizeMode(TRUE, pFrame->MDIGetActive(), TRUE);
        }
        if (GetSafeHwnd() != NULL) AdjustLayout();
        RebuildMnemonics();
    }
    if (!m_bExclusiveRow && GetSafeHwnd() != NULL) UpdateSize();
}

void CQelPMenuBar::AddHelpCombo() {
    if (m_uiHelpComboID == 0 || FindCommandIndex(m_uiHelpComboID) >= 0) return;
    CQelPHelpComboBoxButton combo(m_uiHelpComboID, m_nHelpComboWidth, m_strHelpComboPrompt);
    InsertButton(combo);
}

void CQelPMenuBar::EnableHelpCombobox(UINT uiID, LPCTSTR lpszPrompt, int nComboBoxWidth) {
    m_uiHelpComboID = uiID;
    m_strHelpComboPrompt = lpszPrompt != NULL ? lpszPrompt : _T("");
    m_nHelpComboWidth = nComboBoxWidth;
}

void CQelPMenuBar::SetMenuTitleArrows(BOOL bArrows) {
    if (m_bMenuTitleArrows == bArrows) return;
    m_bMenuTitleArrows = bArrows;
    // The titles decide their arrow when they are placed on the bar.
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        if (pButton->IsKindOf(RUNTIME_CLASS(CQelPToolbarMenuButton))) pButton->OnParentChanged(this);
    }
    if (GetSafeHwnd() != NULL) AdjustLayout();
}

BOOL CQelPMenuBar::HasHelpCombo() const { return GetHelpComboButton() != NULL; }

CQelPToolbarComboBoxButton* CQelPMenuBar::GetHelpComboButton() const {
    if (m_uiHelpComboID == 0) return NULL;
    const int i = FindCommandIndex(m_uiHelpComboID);
    if (i <= 0) return NULL;
    return DYNAMIC_DOWNCAST(CQelPToolbarComboBoxButton, GetButton(i));
}

CMDIFrameWnd* CQelPMenuBar::GetMDIFrame() const { return DYNAMIC_DOWNCAST(CMDIFrameWnd, m_pParentWnd); }

int CQelPMenuBar::GetMenuButtonsEnd() const {
    int nEnd = GetCount() - m_nSystemButtonsCnt;
    if (m_pCustomizeBtn != NULL && GetCount() > 0) nEnd--;
    return nEnd;
}

int CQelPMenuBar::FindDropIndex(CPoint point, CRect& rectDrag) const {
    int iIndex = CQelPToolBar::FindDropIndex(point, rectDrag);
    // The marker goes to the right edge of the button that the drop now
    // follows (its last column: the toolbar marks the next button's left
    // edge for a point past it, and the MDI buttons stand far to the right).
    auto markAfter = [&](int iButton) {
        if (iButton < 0 || iButton >= GetCount()) return;
        const CRect rect = GetButton(iButton)->Rect();
        CQelPToolBar::FindDropIndex(CPoint(rect.right - 1, rect.CenterPoint().y), rectDrag);
    };
    if (m_bMaximizeMode) {
        if (iIndex == 0 && m_hSysMenu != NULL) {
            // Nothing goes before the child's icon.
            rectDrag.SetRectEmpty();
            return -1;
        }
        const int iEnd = GetMenuButtonsEnd();
        if (iIndex > iEnd || (iIndex == iEnd && m_nSystemButtonsCnt > 0)) {
            iIndex = iEnd;
            markAfter(iEnd - 1);
        }
    }
    const CQelPToolbarComboBoxButton* pCombo = GetHelpComboButton();
    if (pCombo != NULL && iIndex >= 0) {
        const int iCombo = GetButtonIndex(pCombo);
        if (iIndex > iCombo) {
            iIndex = iCombo;
            markAfter(iCombo - 1);
        }
    }
    return iIndex;
}

// ---- Maximize mode ----------------------------------------------------------------------------------

void CQelPMenuBar::AddMDIButtons(CWnd* pChild, BOOL bCount) {
    if (m_hSysMenu == NULL) return;
    CQelPToolbarSystemMenuButton sysButton(m_hSysMenu, m_hSysIcon);
    InsertButton(sysButton, 0);
    const DWORD dwStyle = pChild->GetStyle();
    // Before the chevron, when there is one.
    auto insertAtEnd = [this](CQelPToolbarButton& button) {
        const int iAt = m_pCustomizeBtn != NULL && GetCount() > 0 ? GetCount() - 1 : -1;
        InsertButton(button, iAt);
    };
    if (bCount) m_nSystemButtonsCnt = 0;
    if (dwStyle & WS_MINIMIZEBOX) {
        CQelPToolbarMenuButtonsButton button(SC_MINIMIZE);
        insertAtEnd(button);
        if (bCount) m_nSystemButtonsCnt++;
    }
    if (dwStyle & WS_MAXIMIZEBOX) {
        CQelPToolbarMenuButtonsButton button(SC_RESTORE);
        insertAtEnd(button);
        if (bCount) m_nSystemButtonsCnt++;
    }
    CQelPToolbarMenuButtonsButton closeButton(SC_CLOSE);
    MENUITEMINFO mii = {sizeof(MENUITEMINFO)};
    mii.fMask = MIIM_STATE;
    if (!::GetMenuItemInfo(m_hSysMenu, SC_CLOSE, FALSE, &mii) || (mii.fState & (MFS_GRAYED | MFS_DISABLED)))
        closeButton.m_nStyle |= TBBS_DISABLED;
    insertAtEnd(closeButton);
    if (bCount) m_nSystemButtonsCnt++;
}

void CQelPMenuBar::SetMaximizeMode(BOOL bMax, CWnd* pWnd, BOOL bRecalcLayout) {
    if (bMax == m_bMaximizeMode) return;
    if (bMax) {
        if (pWnd == NULL) {
            bMax = FALSE;
        } else {
            m_hSysMenu = NULL;
            HMENU hSysMenu = ::GetSystemMenu(pWnd->GetSafeHwnd(), FALSE);
            // A child frame whose document has a server's item active in
            // place keeps its system menu when the server took the style.
            CFrameWnd* pChildFrame = DYNAMIC_DOWNCAST(CFrameWnd, pWnd);
            const BOOL bInPlaceItem =
                pChildFrame != NULL && CQelPFrameImpl::GetActiveInPlaceItemOf(pChildFrame) != NULL;
            if (hSysMenu != NULL && ::IsMenu(hSysMenu) && ((pWnd->GetStyle() & WS_SYSMENU) || bInPlaceItem))
                m_hSysMenu = hSysMenu;
            m_nSystemButtonsCnt = 0;
            if (m_hSysMenu != NULL) {
                HICON hIcon = (HICON)pWnd->SendMessage(WM_GETICON, ICON_SMALL, 0);
                if (hIcon == NULL) hIcon = (HICON)::GetClassLongPtr(pWnd->GetSafeHwnd(), GCLP_HICONSM);
                m_hSysIcon = hIcon;
                AddMDIButtons(pWnd, TRUE);
            }
        }
    } else {
        m_nSystemButtonsCntMax = m_nSystemButtonsCnt;
        if (m_hSysMenu != NULL && GetCount() > 0) RemoveButton(0);
        for (int i = 0; i < m_nSystemButtonsCnt; i++) {
            const int iLast = GetCount() - (m_pCustomizeBtn != NULL ? 2 : 1);
            if (iLast < 0) break;
            RemoveButton(iLast);
        }
        m_nSystemButtonsCnt = 0;
    }
    m_bMaximizeMode = bMax;
    if (bRecalcLayout && GetSafeHwnd() != NULL) {
        AdjustLayout();
        if (!m_bExclusiveRow) UpdateSize();
    }
}

void CQelPMenuBar::RestoreMaximizeMode(BOOL bRecalcLayout) {
    if (m_bMaximizeMode) return;
    if (m_hSysMenu != NULL) {
        if (CMDIFrameWnd* pFrame = GetMDIFrame()) {
            if (CMDIChildWnd* pChild = pFrame->MDIGetActive()) AddMDIButtons(pChild, FALSE);
        }
    }
    m_bMaximizeMode = TRUE;
    m_nSystemButtonsCnt = m_nSystemButtonsCntMax;
    if (bRecalcLayout) {
        if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, m_pParentWnd)) {
            if (pFrame->GetSafeHwnd() != NULL) pFrame->RecalcLayout();
        }
        if (GetSafeHwnd() != NULL) {
            Invalidate();
            UpdateWindow();
        }
    }
}

BOOL CQelPMenuBar::OnSendCommand(CQelPToolbarButton* pButton) {
    CQelPToolbarMenuButtonsButton* pSysButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButtonsButton, pButton);
    if (pSysButton == NULL) return FALSE;
    const UINT uiCmd = pSysButton->m_uiSystemCommand;
    if (uiCmd != SC_MINIMIZE && uiCmd != SC_RESTORE && uiCmd != SC_CLOSE) return TRUE;
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame == NULL) {
        ::MessageBeep((UINT)-1);
        return TRUE;
    }
    if (CMDIChildWnd* pChild = pFrame->MDIGetActive()) pChild->SendMessage(WM_SYSCOMMAND, uiCmd);
    return TRUE;
}

// ---- Layout -----------------------------------------------------------------------------------------

void CQelPMenuBar::AdjustLocations() {
    CQelPToolbarComboBoxButton* pHelpCombo = GetHelpComboButton();
    if (pHelpCombo != NULL && !pHelpCombo->m_bIsHidden) {
        pHelpCombo->m_bIsHidden = TRUE;
        pHelpCombo->OnShow(FALSE);
    }
    CQelPToolBar::AdjustLocations();
    if (GetSafeHwnd() == NULL) return;
    const BOOL bHorz = (GetCurrentAlignment() & CBRS_ORIENT_HORZ) != 0;
    CRect rectClient;
    GetClientRect(rectClient);
    int nLeftMost = rectClient.right;
    if (m_bMaximizeMode && m_nSystemButtonsCnt > 0) {
        CRect rectBox(rectClient.BottomRight() - m_szSystemButton, m_szSystemButton);
        if (!bHorz) {
            CRect rectInsets(0, 0, 0, 0);
            CalcInsideRect(rectInsets, FALSE);
            rectBox.OffsetRect(0, -(rectInsets.Height() < 0 ? -rectInsets.Height() : rectInsets.Height()));
        }
        const int iLast = GetMenuButtonsEnd() + m_nSystemButtonsCnt - 1;
        for (int i = iLast; i > iLast - m_nSystemButtonsCnt && i >= 0; i--) {
            CQelPToolbarButton* pButton = GetButton(i);
            if (pButton->Rect() != rectBox) {
                pButton->SetRect(rectBox);
                pButton->OnMove();
            }
            nLeftMost = rectBox.left;
            if (bHorz)
                rectBox.OffsetRect(-(rectBox.Width() + 1), 0);
            else
                rectBox.OffsetRect(0, -(rectBox.Height() + 1));
        }
    }
    if (pHelpCombo != NULL) {
        pHelpCombo->m_bIsHidden = FALSE;
        pHelpCombo->OnShow(TRUE);
        CRect rect = pHelpCombo->Rect();
        if (bHorz) {
            rect.right = nLeftMost;
            rect.left = rect.right - m_nHelpComboWidth;
        } else {
            rect.SetRectEmpty();
        }
        if (rect != pHelpCombo->Rect()) {
            pHelpCombo->SetRect(rect);
            pHelpCombo->OnMove();
        }
    }
}

void CQelPMenuBar::UpdateHasImages() {
    m_bHaveButtons = FALSE;
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarButton* pButton = GetButton(i);
        if (IsMDIButton(pButton) || IsSystemMenuButton(pButton) || !pButton->m_bImage) continue;
        if (pButton->GetImage() >= 0) {
            m_bHaveButtons = TRUE;
            return;
        }
    }
}

CSize CQelPMenuBar::CalcLayout(DWORD dwMode, int nLength) {
    OnChangeHot(-1);
    AddHelpCombo();
    UpdateHasImages();
    if (GetFloatFlag() || !m_bExclusiveRow) return CQelPToolBar::CalcLayout(dwMode, nLength);

    CRect rectAvail;
    if (CQelPDockBarRow* pRow = GetDockBarRow()) rectAvail = pRow->GetRowClientRect();
    if (rectAvail.IsRectEmpty()) {
        CWnd* pOwner = GetOwner();
        if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL) pOwner->GetClientRect(rectAvail);
    }
    CRect rectInsets(0, 0, 0, 0);
    const BOOL bHorz = (dwMode & LM_HORZ) && !(dwMode & LM_VERTDOCK);
    CalcInsideRect(rectInsets, bHorz);
    CSize sizeResult;
    if (bHorz) {
        // The size of this wrapping: the rows a narrow frame needs stay.
        WrapButtons(rectAvail.Width() + rectInsets.Width() - 1, 0x7FFF);
        const CSize size = CalcCurrentSize(FALSE);
        sizeResult = CSize(rectAvail.Width() - rectInsets.Width() / 2, size.cy - rectInsets.Height());
    } else {
        const CSize size = CalcSize(-1, dwMode);
        sizeResult = CSize(size.cx - rectInsets.Width(), rectAvail.Height() - rectInsets.Height() / 2);
    }
    RebuildMnemonics();
    return sizeResult;
}

CSize CQelPMenuBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    if (GetCount() > 0) return CalcLayout((bStretch ? LM_STRETCH : 0) | (bHorz ? LM_HORZ : 0), -1);
    // Without buttons: one button's size.
    return GetButtonSize();
}

int CQelPMenuBar::GetAvailableExpandSize() const {
    return m_bExclusiveRow ? 0xFFFF : CQelPToolBar::GetAvailableExpandSize();
}

int CQelPMenuBar::GetColumnWidth() const {
    if (m_bHaveButtons) return CQelPToolBar::GetColumnWidth();
    SIZE sizeMenu;
    GetMenuButtonSize(sizeMenu);
    return (sizeMenu.cx > 0 ? sizeMenu.cx : CQelPToolBar::m_sizeButton.cx) - 2;
}

int CQelPMenuBar::GetRowHeight() const {
    int nHeight;
    if (m_bHaveButtons) {
        nHeight = CQelPToolBar::GetRowHeight();
    } else {
        SIZE sizeMenu;
        GetMenuButtonSize(sizeMenu);
        nHeight = (sizeMenu.cy > 0 ? sizeMenu.cy : CQelPToolBar::m_sizeButton.cy) - 2;
    }
    const BOOL bHorz = (GetCurrentAlignment() & CBRS_ORIENT_HORZ) != 0;
    return std::max(nHeight, bHorz ? g_QelGlobalData.nTextHeightHorz : g_QelGlobalData.nTextHeightVert);
}

int CQelPMenuBar::CalcMaxButtonHeight() {
    UpdateHasImages();
    return GetRowHeight();
}

// ---- Texts, hit tests -------------------------------------------------------------------------------

BOOL CQelPMenuBar::FindMenuStringById(HMENU hMenu, UINT uiMenuID, CString& strText) {
    if (hMenu == NULL || uiMenuID == 0 || uiMenuID == (UINT)-1) return FALSE;
    const int n = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < n; i++) {
        const UINT uiID = ::GetMenuItemID(hMenu, i);
        if (uiID == uiMenuID) {
            TCHAR szText[1024] = {0};
            ::GetMenuString(hMenu, i, szText, 1023, MF_BYPOSITION);
            strText = szText;
            return TRUE;
        }
        if (uiID == (UINT)-1 && FindMenuStringById(::GetSubMenu(hMenu, i), uiMenuID, strText)) return TRUE;
    }
    return FALSE;
}

BOOL CQelPMenuBar::OnSetDefaultButtonText(CQelPToolbarButton* pButton) {
    if (pButton != NULL && FindMenuStringById(m_hMenu, pButton->m_nID, pButton->m_strText)) return TRUE;
    return CQelPToolBar::OnSetDefaultButtonText(pButton);
}

INT_PTR CQelPMenuBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
    const int i = HitTest(point);
    if (i >= 0 && GetButton(i)->IsKindOf(RUNTIME_CLASS(CQelPToolbarMenuButton))) return -1;
    return CQelPToolBar::OnToolHitTest(point, pTI);
}

BOOL CQelPMenuBar::IsPureMenuButton(CQelPToolbarButton* pButton) const {
    return m_bMenuMode || (pButton != NULL && pButton->IsKindOf(RUNTIME_CLASS(CQelPToolbarMenuButton)));
}

CFont* CQelPMenuBar::GetMenuFont(BOOL bHorz) {
    return bHorz ? &g_QelGlobalData.fontRegular : &g_QelGlobalData.fontVert270;
}

int CQelPMenuBar::GetFloatPopupDirection(CQelPToolbarMenuButton* pButton) {
    if (!GetFloatFlag()) return -1;
    int iButton = -1;
    BOOL bWraps = FALSE;
    for (int i = 0; i < GetCount(); i++) {
        if (GetButton(i) == pButton) iButton = i;
        if (GetButton(i)->m_bWrap) bWraps = TRUE;
    }
    if (iButton < 0 || !bWraps) return -1;
    int nRow = 0;
    BOOL bFirstInRow = TRUE;
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarButton* p = GetButton(i);
        if (i == iButton) {
            if (p->m_bWrap) return 3;
            if (bFirstInRow) return 4;
            return nRow == 0 ? 2 : 1;
        }
        bFirstInRow = p->m_bWrap;
        if (p->m_bWrap) nRow++;
    }
    return -1;
}

// ---- Show all, hidden mode, options -----------------------------------------------------------------

void CQelPMenuBar::SetRecentlyUsedMenus(BOOL bOn) { QelRecentlyUsedMenus = bOn; }
BOOL CQelPMenuBar::IsRecentlyUsedMenus() { return QelRecentlyUsedMenus; }
void CQelPMenuBar::SetShowAllCommands(BOOL bShowAllCommands) { QelShowAllCommands = bShowAllCommands; }
BOOL CQelPMenuBar::IsShowAllCommands() { return QelShowAllCommands; }

BOOL CQelPMenuBar::IsMenuOpen() const {
    for (int i = 0; i < GetCount(); i++) {
        if (GetButton(i)->IsMenuOpen()) return TRUE;
    }
    return FALSE;
}

void CQelPMenuBar::SetHiddenMode(BOOL bHide) {
    m_bHiddenMode = bHide;
    if (GetSafeHwnd() != NULL) ShowControlBar(!bHide, FALSE, TRUE);
}

// Customization shows a bar in hidden mode, so that its buttons can be
// edited, and hides it again when it ends.
void CQelPMenuBar::OnCustomizeModeChanged(BOOL bCustomize) {
    CQelPToolBar::OnCustomizeModeChanged(bCustomize);
    if (bCustomize) {
        if (!m_bHiddenMode) return;
        m_bHiddenModeSuspended = TRUE;
        SetHiddenMode(FALSE);
    } else if (m_bHiddenModeSuspended) {
        m_bHiddenModeSuspended = FALSE;
        SetHiddenMode(TRUE);
    }
}

void CQelPMenuBar::HideIfShownTemporarily() {
    if (m_bHiddenMode && m_bShownTemporarily && !m_bTracked && GetSafeHwnd() != NULL) {
        ShowControlBar(FALSE, FALSE, FALSE);
        m_bShownTemporarily = FALSE;
    }
}

void CQelPMenuBar::AccNotifyFocus() {
    if (!g_QelGlobalData.bAccessibilitySupport || GetSafeHwnd() == NULL) return;
    if (m_iHot + 1 > 0) ::NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, m_iHot + 1);
}

void CQelPMenuBar::OnChangeHot(int iHot) {
    CQelPToolBar::OnChangeHot(iHot);
    if (GetSafeHwnd() == NULL) return;
    KillTimer(kShowAllTimer);
    if (IsMenuOpen())
        SetTimer(kShowAllTimer, kShowAllDelay, NULL);
    else
        QelShowAllCommands = FALSE;
    AccNotifyFocus();
}

void CQelPMenuBar::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kShowAllTimer) {
        CQelPToolBar::OnTimer(nIDEvent);
        return;
    }
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarMenuButton* pButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, GetButton(i));
        if (pButton == NULL || pButton->m_pPopupMenu == NULL) continue;
        if (pButton->Rect().PtInRect(ptCursor)) {
            CQelPPopupMenuBar* pItems = pButton->m_pPopupMenu->GetMenuBar();
            if (pItems != NULL && !pItems->m_bAllCommandsShown) pButton->m_pPopupMenu->ExpandToAllCommands();
        }
        break;
    }
    KillTimer(kShowAllTimer);
}

void CQelPMenuBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
    CQelPToolBar::OnLButtonDblClk(nFlags, point);
    const int i = HitTest(point);
    CQelPToolbarButton* pHit = i >= 0 ? GetButton(i) : NULL;
    if (IsSystemMenuButton(pHit)) return;
    if (QelShowAllCommands || !QelRecentlyUsedMenus || !QelCommandUsage.HasEnoughInformation() ||
        QelCustomizeMode != NULL)
        return;
    CQelPToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pHit);
    if (pMenuButton == NULL) return;
    QelShowAllCommands = TRUE;
    pMenuButton->OnCancelMode();
    if (!pMenuButton->IsDisabled() && pMenuButton->OnClick(this, FALSE)) {
        m_iHot = i;
        InvalidateButton(i);
    }
}

void CQelPMenuBar::OnSetFocus(CWnd* pOldWnd) {
    CQelPToolBar::OnSetFocus(pOldWnd);
    if (IsMenuOpen()) return;
    if (CWnd* pOwner = GetOwner()) pOwner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    if (m_iHighlighted < 0) {
        const int i = GetCount() > 1 && IsSystemMenuButton(GetButton(0)) ? 1 : 0;
        if (i < GetCount()) {
            m_iHighlighted = i;
            InvalidateButton(i);
        }
    }
}

void CQelPMenuBar::OnKillFocus(CWnd* pNewWnd) {
    CQelPToolBar::OnKillFocus(pNewWnd);
    HideIfShownTemporarily();
}

void CQelPMenuBar::OnCancelMode() {
    CQelPToolBar::OnCancelMode();
    HideIfShownTemporarily();
}

// ---- Keys -------------------------------------------------------------------------------------------

BOOL CQelPMenuBar::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN || pMsg->hwnd != GetSafeHwnd()) return CQelPToolBar::PreTranslateMessage(pMsg);
    if (IsMenuOpen()) return CQelPBaseToolBar::PreTranslateMessage(pMsg);
    // The keys cycle through the buttons before the MDI buttons (the
    // system-menu button among them); the MDI buttons and the chevron after
    // them are never reached.
    const int nChevron = m_pCustomizeBtn != NULL ? 1 : 0;
    const int nCycle = GetCount() - nChevron - m_nSystemButtonsCnt;
    if (m_iHighlighted < 0 || m_iHighlighted >= nCycle) return CQelPToolBar::PreTranslateMessage(pMsg);

    UINT nKey = (UINT)pMsg->wParam;
    if (nKey == VK_TAB) nKey = ::GetKeyState(VK_SHIFT) < 0 ? VK_LEFT : VK_RIGHT;
    if (GetExStyle() & WS_EX_LAYOUTRTL) {
        if (nKey == VK_LEFT)
            nKey = VK_RIGHT;
        else if (nKey == VK_RIGHT)
            nKey = VK_LEFT;
    }
    CQelPToolbarButton* pButton = GetButton(m_iHighlighted);
    switch (nKey) {
    case VK_RETURN:
        if (!DropDownMenu(pButton)) SendButtonCommand(pButton);
        return TRUE;
    case VK_ESCAPE:
        Deactivate();
        RestoreFocus();
        QelShowAllCommands = FALSE;
        return CQelPToolBar::PreTranslateMessage(pMsg);
    case VK_LEFT:
    case VK_RIGHT: {
        const int iOld = m_iHighlighted;
        m_iHighlighted = nKey == VK_RIGHT ? (iOld + 1) % nCycle : (iOld - 1 + nCycle) % nCycle;
        InvalidateButton(iOld);
        InvalidateButton(m_iHighlighted);
        UpdateWindow();
        if (g_QelGlobalData.bAccessibilitySupport)
            ::NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, m_iHighlighted + 1);
        // The toolbar sees the key (its tips follow it), but the key is taken
        // here: dispatched to the bar's window it would move the highlight
        // once more through the toolbar's own arrow keys.
        CQelPToolBar::PreTranslateMessage(pMsg);
        return TRUE;
    }
    case VK_UP:
    case VK_DOWN: DropDownMenu(pButton); return TRUE;
    default:
        if (TranslateChar(nKey)) return TRUE;
        HideIfShownTemporarily();
        return CQelPToolBar::PreTranslateMessage(pMsg);
    }
}

// ---- State --------------------------------------------------------------------------------------------

INT_PTR CQelPMenuBar::GetMenuLayouts(CArray<HMENU, HMENU>& menus, CArray<UINT, UINT>& ids) const {
    CWinApp* pApp = AfxGetApp();
    if (m_bHandleDocMenus && pApp != NULL) {
        for (POSITION pos = pApp->GetFirstDocTemplatePosition(); pos != NULL;) {
            CMultiDocTemplate* pTemplate = DYNAMIC_DOWNCAST(CMultiDocTemplate, pApp->GetNextDocTemplate(pos));
            if (pTemplate == NULL || pTemplate->m_hMenuShared == NULL) continue;
            menus.Add(pTemplate->m_hMenuShared);
            ids.Add(pTemplate->GetResourceID());
        }
    }
    const INT_PTR nTemplates = menus.GetSize();
    menus.Add(m_hDefaultMenu);
    ids.Add(0);
    return nTemplates;
}

BOOL CQelPMenuBar::BuildOriginalItems(UINT uiMenuResID) {
    while (!m_OrigButtons.IsEmpty()) delete m_OrigButtons.RemoveHead();
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (pWorkspace == NULL || !pWorkspace->m_bResourceSmartUpdate || uiMenuResID == 0) return FALSE;
    HMENU hMenu = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(uiMenuResID));
    if (hMenu == NULL) return FALSE;
    const int n = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < n; i++) {
        const UINT uiID = ::GetMenuItemID(hMenu, i);
        TCHAR szText[1024] = {0};
        ::GetMenuString(hMenu, i, szText, 1023, MF_BYPOSITION);
        CQelPToolbarButton* pButton = NULL;
        if (uiID == 0) {
            pButton = new CQelPToolbarButton;
            pButton->m_nStyle = TBBS_SEPARATOR;
        } else if (uiID == kMenuPopupId) {
            CQelPToolbarMenuButton* pMenuButton =
                DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, m_pMenuButtonRTC->CreateObject());
            if (pMenuButton == NULL) continue;
            pMenuButton->m_nID = 0;
            pMenuButton->m_strText = szText;
            pMenuButton->CreateFromMenu(::GetSubMenu(hMenu, i));
            pButton = pMenuButton;
        } else {
            pButton = new CQelPToolbarButton(uiID, -1, szText);
        }
        m_OrigButtons.AddTail(pButton);
    }
    ::DestroyMenu(hMenu);
    return TRUE;
}

// After a temporary switch-off of maximize mode: the buttons come back, the
// frame and the bar are laid out again.
void CQelPMenuBar::RestoreAfterState(BOOL bMaximize, BOOL bLoaded, BOOL bUpdateSize) {
    if (bMaximize) RestoreMaximizeMode(!bLoaded);
    if (bUpdateSize && GetSafeHwnd() != NULL) UpdateSize();
    if (bLoaded) {
        if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, m_pParentWnd)) {
            if (pFrame->GetSafeHwnd() != NULL) pFrame->RecalcLayout();
        }
        if (GetSafeHwnd() != NULL) {
            Invalidate();
            UpdateWindow();
        }
    }
    if (GetSafeHwnd() != NULL) AdjustLayout();
    RebuildMnemonics();
}

BOOL CQelPMenuBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT /*uiID*/) {
    const CString strProfile = BuildRegistryPath(kMenuBarSection, lpszProfileName);
    const BOOL bMaximize = m_bMaximizeMode;
    SetMaximizeMode(FALSE, NULL, FALSE);

    CArray<HMENU, HMENU> menus;
    CArray<UINT, UINT> ids;
    const INT_PTR nTemplates = GetMenuLayouts(menus, ids);
    CWnd* pOwner = GetOwner();
    for (INT_PTR i = 0; i < menus.GetSize(); i++) {
        const BOOL bDefault = i >= nTemplates;
        HMENU hMenu = menus[i];
        if (bDefault && hMenu == NULL) continue;
        BuildOriginalItems(bDefault ? m_uiDefMenuResId : ids[i]);
        if (CQelPToolBar::LoadState(strProfile, nIndex, ids[i]) && !IsResourceChanged()) {
            QelMenuHash.SaveMenuBar(hMenu, this);
        } else if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL) {
            // No layout, or one of another resource: the menu as it is now.
            m_hMenu = NULL;
            CreateFromMenu(hMenu, bDefault, FALSE);
            if (bDefault && m_uiDefMenuResId == 0) pOwner->SendMessage(0x0366, 0, 0);
            pOwner->SendMessage(QelTOOLBAR_RESETMENU, bDefault ? m_uiDefMenuResId : ids[i], 0);
            QelMenuHash.SaveMenuBar(hMenu, this);
            m_hMenu = hMenu;
        }
    }
    const BOOL bLoaded = QelMenuHash.LoadMenuBar(m_hMenu, this);
    RestoreAfterState(bMaximize, bLoaded);
    return TRUE;
}

BOOL CQelPMenuBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT /*uiID*/) {
    const CString strProfile = BuildRegistryPath(kMenuBarSection, lpszProfileName);
    QelMenuHash.SaveMenuBar(m_hMenu, this);
    const BOOL bMaximize = m_bMaximizeMode;
    SetMaximizeMode(FALSE, NULL, FALSE);

    CArray<HMENU, HMENU> menus;
    CArray<UINT, UINT> ids;
    const INT_PTR nTemplates = GetMenuLayouts(menus, ids);
    BOOL bWritten = TRUE;
    for (INT_PTR i = 0; i < menus.GetSize(); i++) {
        const BOOL bDefault = i >= nTemplates;
        if (menus[i] == NULL || !QelMenuHash.LoadMenuBar(menus[i], this)) continue;
        BuildOriginalItems(bDefault ? m_uiDefMenuResId : ids[i]);
        if (!CQelPToolBar::SaveState(strProfile, nIndex, ids[i])) bWritten = FALSE;
    }
    const BOOL bLoaded = QelMenuHash.LoadMenuBar(m_hMenu, this);
    RestoreAfterState(bMaximize, bLoaded, TRUE);
    // A layout that could not be written is reported, not hidden.
    return bWritten;
}

void CQelPMenuBar::ResetImages() {
    QelMenuHash.SaveMenuBar(m_hMenu, this);
    CArray<HMENU, HMENU> menus;
    CArray<UINT, UINT> ids;
    GetMenuLayouts(menus, ids);
    for (INT_PTR i = 0; i < menus.GetSize(); i++) {
        if (menus[i] == NULL || !QelMenuHash.LoadMenuBar(menus[i], this)) continue;
        CQelPToolBar::ResetImages();
        QelMenuHash.SaveMenuBar(menus[i], this);
    }
    if (QelMenuHash.LoadMenuBar(m_hMenu, this)) {
        if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, m_pParentWnd)) {
            if (pFrame->GetSafeHwnd() != NULL) pFrame->RecalcLayout();
        }
        if (GetSafeHwnd() != NULL) Invalidate();
    }
}

void CQelPMenuBar::RestoreOriginalState() {
    QelMenuHash.SaveMenuBar(m_hMenu, this);
    // Rebuilding the menus from the resources empties the bar: the chevron is
    // kept aside as a copy of its own class and put back at the end.
    CCustomizeButton* pChevronCopy = NULL;
    if (m_pCustomizeBtn != NULL) {
        pChevronCopy = DYNAMIC_DOWNCAST(CCustomizeButton, m_pCustomizeBtn->GetRuntimeClass()->CreateObject());
        if (pChevronCopy != NULL) pChevronCopy->CopyFrom(*m_pCustomizeBtn);
    }
    if (g_pTearOffMenuManager != NULL) g_pTearOffMenuManager->ResetUsage();
    const BOOL bMaximize = m_bMaximizeMode;
    SetMaximizeMode(FALSE, NULL, TRUE);
    HMENU hMenuShow = NULL;
    CMultiDocTemplate* pActiveTemplate = NULL;
    if (CMDIFrameWnd* pFrame = GetMDIFrame()) {
        if (CMDIChildWnd* pChild = pFrame->MDIGetActive()) {
            if (CDocument* pDoc = pChild->GetActiveDocument())
                pActiveTemplate = DYNAMIC_DOWNCAST(CMultiDocTemplate, pDoc->GetDocTemplate());
        }
    }
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL) {
        for (POSITION pos = pApp->GetFirstDocTemplatePosition(); pos != NULL;) {
            CMultiDocTemplate* pTemplate = DYNAMIC_DOWNCAST(CMultiDocTemplate, pApp->GetNextDocTemplate(pos));
            if (pTemplate == NULL || pTemplate->m_hMenuShared == NULL) continue;
            HMENU hOld = pTemplate->m_hMenuShared;
            HMENU hNew = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(pTemplate->GetResourceID()));
            if (hNew == NULL) continue;
            pTemplate->m_hMenuShared = hNew;
            CreateFromMenu(hNew, FALSE, FALSE);
            QelMenuHash.SaveMenuBar(hNew, this);
            if (pTemplate == pActiveTemplate) hMenuShow = hNew;
            // Children of the template's documents take the new menu.
            for (POSITION posDoc = pTemplate->GetFirstDocPosition(); posDoc != NULL;) {
                CDocument* pDoc = pTemplate->GetNextDoc(posDoc);
                for (POSITION posView = pDoc->GetFirstViewPosition(); posView != NULL;) {
                    CView* pView = pDoc->GetNextView(posView);
                    CMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CMDIChildWnd, pView->GetParentFrame());
                    if (pChild != NULL) pChild->SetHandles(hNew, pTemplate->m_hAccelTable);
                }
            }
            QelMenuHash.RemoveMenu(hOld);
            if (m_hMenu == hOld) m_hMenu = NULL;
            ::DestroyMenu(hOld);
        }
    }
    if (m_uiDefMenuResId != 0) {
        HMENU hOld = m_hDefaultMenu;
        HMENU hNew = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(m_uiDefMenuResId));
        if (hNew != NULL) {
            OnDefaultMenuLoaded(hNew);
            CreateFromMenu(hNew, TRUE, FALSE);
            QelMenuHash.SaveMenuBar(hNew, this);
            if (hMenuShow == NULL) hMenuShow = hNew;
            if (CQelPMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, m_pParentWnd)) {
                pMDIFrame->m_hMenuDefault = hNew;
                pMDIFrame->m_Impl.m_hDefaultMenu = hNew;
            } else if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, m_pParentWnd)) {
                pFrame->m_hMenuDefault = hNew;
            }
            if (CQelPFrameWnd* pSDIFrame = DYNAMIC_DOWNCAST(CQelPFrameWnd, m_pParentWnd))
                pSDIFrame->m_Impl.m_hDefaultMenu = hNew;
            if (hOld != NULL && hOld != hNew) {
                QelMenuHash.RemoveMenu(hOld);
                ::DestroyMenu(hOld);
            }
        }
    }
    if (hMenuShow != NULL && QelMenuHash.LoadMenuBar(hMenuShow, this)) {
        m_hMenu = hMenuShow;
        if (!bMaximize) {
            if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, m_pParentWnd)) {
                if (pFrame->GetSafeHwnd() != NULL) pFrame->RecalcLayout();
            }
            if (GetSafeHwnd() != NULL) Invalidate();
        }
    }
    if (CQelPMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, m_pParentWnd)) {
        if (pMDIFrame->GetSafeHwnd() != NULL) pMDIFrame->m_Impl.OnUpdateFrameMenu(m_hMenu);
    }
    if (bMaximize) RestoreMaximizeMode(TRUE);
    // An open menus page selects the menu shown again.
    if (m_pMenuPage != NULL) m_pMenuPage->SelectMenu(pActiveTemplate, FALSE);
    if (pChevronCopy != NULL) {
        if (m_pCustomizeBtn != NULL) {
            // Nothing was rebuilt: the bar kept its chevron.
            delete pChevronCopy;
        } else {
            m_Buttons.AddTail(pChevronCopy);
            pChevronCopy->OnParentChanged(this);
            m_pCustomizeBtn = pChevronCopy;
        }
    }
    if (GetSafeHwnd() != NULL) {
        AdjustLayout();
        UpdateSize();
    }
}
