// The item bar of a popup menu (see the header).
#include "CCmdUsageCount.h"
#include "CCustomizeButton.h"
#include "CQelPBaseRibbonElement.h"
#include "CQelPCommandManager.h"
#include "CQelPContextMenuManager.h"
#include "CQelPCustomizeMenuButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPKeyboardManager.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPRegistry.h"
#include "CQelPTearOffManager.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPUserToolsManager.h"
#include "CQelPVisualManager.h"
#include "CQelPWorkspace.h"
#include "QelGlobalData.h"
#include "QelMenuSound.h"

IMPLEMENT_SERIAL(CQelPPopupMenuBar, CQelPToolBar, 1)

namespace {
const UINT_PTR kOpenSubMenuTimer = 1;
const UINT_PTR kDelayedSubMenuTimer = 2;
// The toolbar's accessibility timer (started by its hot tracking).
const UINT_PTR kAccTimer = 20;
const int kDefaultMenuShowDelay = 500;
const UINT kMaxMenuShowDelay = 5000;
const int kSeparatorHeight = 8;
const int kShortcutGap = 10;
const int kMaxMenuText = 1024;
}  // namespace

CQelPPopupMenuBar::CQelPPopupMenuBar()
    : m_bTrackMode(FALSE),
      m_bListMode(FALSE),
      m_bDropDownListMode(FALSE),
      m_bExecutingCommand(FALSE),
      m_bReleaseMayExecute(TRUE),
      m_bAllCommandsShown(TRUE),
      m_iMinWidth(-1),
      m_iMaxWidth(-1),
      m_uiDefaultItem(0),
      m_pDelayedPopupMenuButton(NULL),
      m_iOffset(0),
      m_iVisibleRows(0) {
    // The items are menu items: the bar is in text-only mode.
    m_bMenuMode = TRUE;
}

CQelPPopupMenuBar::~CQelPPopupMenuBar() {}

CQelPPopupMenu* CQelPPopupMenuBar::GetPopupMenu() const { return DYNAMIC_DOWNCAST(CQelPPopupMenu, GetParent()); }

CFont* CQelPPopupMenuBar::GetPaintFont() {
    CQelPPopupMenu* pMenu = GetPopupMenu();
    CFont* pFont = pMenu != NULL ? pMenu->GetItemFont() : NULL;
    return pFont != NULL ? pFont : &g_QelGlobalData.fontRegular;
}

int CQelPPopupMenuBar::m_nMenuShowDelay = -1;
BOOL CQelPPopupMenuBar::m_bDisabledHighlight = FALSE;

int CQelPPopupMenuBar::ParseMenuShowDelay(BOOL bRead, const CString& strValue) {
    if (!bRead) return kDefaultMenuShowDelay;
    const UINT nValue = (UINT)_ttoi(strValue);
    return nValue > kMaxMenuShowDelay ? (int)kMaxMenuShowDelay : (int)nValue;
}

void CQelPPopupMenuBar::ReadMenuShowDelay() {
    m_nMenuShowDelay = kDefaultMenuShowDelay;
    CQelPRegistry reg(FALSE, TRUE);
    CString strValue;
    const BOOL bRead =
        reg.Open(_T("Control Panel\\Desktop")) && reg.ReadString(_T("MenuShowDelay"), strValue) && !strValue.IsEmpty();
    m_nMenuShowDelay = ParseMenuShowDelay(bRead, strValue);
}

int CQelPPopupMenuBar::OnCreate(LPCREATESTRUCT lpcs) {
    if (CQelPToolBar::OnCreate(lpcs) == -1) return -1;
    if (m_nMenuShowDelay == -1) ReadMenuShowDelay();
    ::GetCursorPos(&m_ptCreationCursor);
    return 0;
}

void CQelPPopupMenuBar::OnDestroy() {
    KillTimer(kOpenSubMenuTimer);
    KillTimer(kDelayedSubMenuTimer);
    m_pDelayedPopupMenuButton = NULL;
    m_pPendingOpenItem = NULL;
    // Sub-menus still open keep what was changed in them and go with this
    // menu.
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, GetButton(i));
        if (pItem == NULL || pItem->m_pPopupMenu == NULL || pItem->m_pPopupMenu->GetSafeHwnd() == NULL) continue;
        pItem->m_pPopupMenu->WriteBackItems();
        pItem->m_pPopupMenu->PostMessage(WM_CLOSE);
    }
    CQelPToolBar::OnDestroy();
}

// ---- Import and export -----------------------------------------------------------

CWnd* CQelPPopupMenuBar::GetNotifyWindow() const {
    CQelPPopupMenu* pMenu = GetPopupMenu();
    if (pMenu != NULL && pMenu->m_pMessageWnd != NULL) return pMenu->m_pMessageWnd;
    CWnd* pFrame = GetTopLevelFrameOrOverride(const_cast<CQelPPopupMenuBar*>(this));
    if (pFrame != NULL && pFrame != pMenu) return pFrame;
    return AfxGetMainWnd();
}

BOOL CQelPPopupMenuBar::HidesRarelyUsedCommands(BOOL bShowAll) const {
    return !m_bTrackMode && !bShowAll && !QelShowAllCommands && QelRecentlyUsedMenus &&
           QelCommandUsage.HasEnoughInformation();
}

void CQelPPopupMenuBar::LoadFromMenu(HMENU hMenu, BOOL bShowAll) {
    RemoveAllButtons();
    m_bAllCommandsShown = TRUE;
    m_HiddenItemsAccel.RemoveAll();
    if (hMenu == NULL || !::IsMenu(hMenu)) return;

    CQelPPopupMenu* pMenu = GetPopupMenu();
    if (CQelPToolBar::IsContextHelpMode() && pMenu != NULL && pMenu->GetParentPopupMenu() != NULL) bShowAll = TRUE;
    // The owner may update the menu before it is read.
    CWnd* pNotify = GetNotifyWindow();
    if (pNotify != NULL && pNotify->GetSafeHwnd() != NULL) {
        int iParent = 0;
        if (pMenu != NULL && pMenu->m_pParentBtn != NULL) {
            if (CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, pMenu->m_pParentBtn->GetParentWnd()))
                iParent = std::max(0, pBar->ButtonToIndex(pMenu->m_pParentBtn));
        }
        pNotify->SendMessage(WM_INITMENUPOPUP, (WPARAM)hMenu, MAKELPARAM(iParent, FALSE));
        if (!::IsMenu(hMenu)) return;
    }

    const int n = ::GetMenuItemCount(hMenu);
    const int nPerRow = m_bPaletteMode ? std::max(1, (int)((double)n / std::max(1, m_nPaletteRows) + 0.5)) : 1;
    const BOOL bHideRare = HidesRarelyUsedCommands(bShowAll);
    BOOL bLastWasSeparator = FALSE;
    for (int i = 0; i < n; i++) {
        TCHAR szText[kMaxMenuText + 1] = {};
        ::GetMenuString(hMenu, i, szText, kMaxMenuText, MF_BYPOSITION);
        MENUITEMINFO mii = {sizeof(mii)};
        mii.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_TYPE | MIIM_DATA;
        if (!::GetMenuItemInfo(hMenu, i, TRUE, &mii)) continue;
        const UINT uiState = ::GetMenuState(hMenu, i, MF_BYPOSITION);

        if (mii.fType & MFT_SEPARATOR) {
            if (GetCount() > 0 && !bLastWasSeparator && i != n - 1 && !m_bPaletteMode) {
                InsertSeparator();
                bLastWasSeparator = TRUE;
            }
            continue;
        }
        CString strText = szText;
        UINT uiID = mii.wID;
        UINT uiTearOff = 0;
        if (mii.hSubMenu != NULL) {
            uiID = (UINT)-1;
            if (g_pTearOffMenuManager != NULL) uiTearOff = CQelPTearOffManager::DecodeMenuItemCommand(strText);
        }
        if (bHideRare && CQelPToolBar::IsHiddenInShortMenus(uiID) && !m_bPaletteMode) {
            // Left out; its mnemonic still runs it.
            if (CQelPToolBar::IsCommandPermitted(uiID)) {
                m_bAllCommandsShown = FALSE;
                const TCHAR chMnemonic = CQelPToolbarButton::MnemonicOf(strText);
                if (chMnemonic != 0) m_HiddenItemsAccel.SetAt(chMnemonic, uiID);
            }
            continue;
        }

        CQelPToolbarButton* pItem = NULL;
        if (m_bPaletteMode) {
            pItem = new CQelPToolbarButton(uiID, GetCommandManager()->GetCommandImage(uiID), strText);
            if (i > 0 && (i + 1) % nPerRow == 0) pItem->m_bWrap = TRUE;
        } else {
            CQelPToolbarMenuButton* pMenuItem = new CQelPToolbarMenuButton(uiID, mii.hSubMenu, -1, strText);
            pMenuItem->m_bText = TRUE;
            pMenuItem->m_bImage = FALSE;
            const int iUserImage = GetCommandManager()->GetCommandImage(uiID, TRUE);
            if (iUserImage >= 0) {
                pMenuItem->m_bUserButton = TRUE;
                pMenuItem->m_iUserImage = iUserImage;
            }
            pItem = pMenuItem;
        }
        // A command the toolbars do not permit is left out.
        if (InsertButton(pItem) < 0) {
            delete pItem;
            continue;
        }
        bLastWasSeparator = FALSE;
        pItem->m_bImage = pItem->GetImage() >= 0;
        pItem->m_dwdItemData = mii.dwItemData;
        const BOOL bUserTool = g_pUserToolsManager != NULL && g_pUserToolsManager->IsUserToolCommand(uiID);
        if ((uiState & (MF_GRAYED | MF_DISABLED)) && !bUserTool) pItem->m_nStyle |= TBBS_DISABLED;
        CQelPToolbarMenuButton* pMenuItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pItem);
        if (pMenuItem != NULL) pMenuItem->SetTearOff(uiTearOff);
        if (uiState & MF_CHECKED) {
            pItem->m_nStyle |= TBBS_CHECKED;
            if (pMenuItem != NULL && (mii.fType & MFT_RADIOCHECK)) pMenuItem->m_bIsRadio = TRUE;
        }
        if (mii.fType & MFT_MENUBREAK) pItem->m_nStyle |= TBBS_BREAK;
    }
    // A separator that ended up last (its followers were left out) goes too.
    if (GetCount() > 0 && GetButton(GetCount() - 1)->IsSeparator()) RemoveButton(GetCount() - 1);
    m_uiDefaultItem = ::GetMenuDefaultItem(hMenu, FALSE, GMDI_USEDISABLED);
    if (m_uiDefaultItem == (UINT)-1) m_uiDefaultItem = 0;
}

BOOL CQelPPopupMenuBar::BuildOriginalItems(UINT uiMenuResID) {
    while (!m_OrigButtons.IsEmpty()) delete m_OrigButtons.RemoveHead();
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (pWorkspace == NULL || !pWorkspace->m_bResourceSmartUpdate) return FALSE;
    HMENU hMenu = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(uiMenuResID));
    if (hMenu == NULL) return FALSE;
    HMENU hPopup = ::GetSubMenu(hMenu, 0);
    const int n = hPopup != NULL ? ::GetMenuItemCount(hPopup) : 0;
    for (int i = 0; i < n; i++) {
        const UINT uiID = ::GetMenuItemID(hPopup, i);
        CQelPToolbarButton* pButton = NULL;
        if (uiID == 0) {
            pButton = new CQelPToolbarButton;
            pButton->m_nStyle = TBBS_SEPARATOR;
        } else if (uiID == (UINT)-1) {
            CQelPToolbarMenuButton* pMenuButton = new CQelPToolbarMenuButton;
            pMenuButton->m_nID = (UINT)-1;
            pMenuButton->CreateFromMenu(::GetSubMenu(hPopup, i));
            pButton = pMenuButton;
        } else {
            pButton = new CQelPToolbarButton;
            pButton->m_nID = uiID;
            pButton->m_bLocked = TRUE;
        }
        m_OrigButtons.AddTail(pButton);
    }
    ::DestroyMenu(hMenu);
    return TRUE;
}

HMENU CQelPPopupMenuBar::BuildMenu() {
    HMENU hMenu = ::CreatePopupMenu();
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarButton* pButton = GetButton(i);
        if (pButton->IsSeparator()) {
            ::AppendMenu(hMenu, MF_SEPARATOR, 0, NULL);
            continue;
        }
        CQelPToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pButton);
        if (pItem == NULL) continue;
        HMENU hSub = pItem->CreateMenu();
        if (hSub != NULL && (pItem->m_nID == (UINT)-1 || pItem->HasSubMenu())) {
            UINT uiFlags = MF_POPUP;
            if (pButton->m_nStyle & TBBS_BREAK) uiFlags |= MF_MENUBREAK;
            CString strText = pButton->m_strText;
            if (pItem->m_uiTearOffBarID != 0 && g_pTearOffMenuManager != NULL)
                CQelPTearOffManager::EncodeMenuItemCommand(pItem->m_uiTearOffBarID, strText);
            ::AppendMenu(hMenu, uiFlags, (UINT_PTR)hSub, strText);
        } else {
            // A plain item keeps its command and text; its state is the
            // owner's to give again when the menu opens.
            if (hSub != NULL) ::DestroyMenu(hSub);
            ::AppendMenu(hMenu, MF_STRING, pButton->m_nID, pButton->m_strText);
        }
    }
    if (m_uiDefaultItem != 0) ::SetMenuDefaultItem(hMenu, m_uiDefaultItem, FALSE);
    return hMenu;
}

// ---- Measuring and placing ---------------------------------------------------------

namespace {
// The character height of a font on the screen.
int FontHeight(CFont* pFont) {
    HDC hDC = ::GetDC(NULL);
    CDC* pDC = CDC::FromHandle(hDC);
    CFont* pOld = pDC->SelectObject(pFont);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    pDC->SelectObject(pOld);
    ::ReleaseDC(NULL, hDC);
    return tm.tmHeight;
}
}  // namespace

int CQelPPopupMenuBar::GetItemHeightOverride() const {
    CQelPPopupMenu* pMenu = GetPopupMenu();
    CFont* pFont = pMenu != NULL ? pMenu->GetItemFont() : NULL;
    if (pFont == NULL) return -1;
    const int nHeight = FontHeight(pFont);
    return nHeight + (nHeight < 15 ? 2 : 5);
}

int CQelPPopupMenuBar::GetRowHeight() const {
    // The toolbar's row in text-only mode, or the rows of the menu's item
    // font when they are higher.
    return std::max(CQelPToolBar::GetRowHeight(), GetItemHeightOverride());
}

CSize CQelPPopupMenuBar::CalcCurrentSize() {
    // A palette is laid out as a toolbar of image buttons.
    if (m_bPaletteMode) return CQelPToolBar::CalcCurrentSize(FALSE);
    m_arColumns.RemoveAll();
    if (GetCount() == 0) {
        // The empty size stands for the items; the frame and the width
        // bounds apply to it as to any menu.
        const CSize sizeEmpty = GetEmptyMenuSize();
        return FinishMeasure(sizeEmpty.cx + 2, sizeEmpty.cy + 2);
    }
    HDC hDC = ::GetDC(NULL);
    CDC* pDC = CDC::FromHandle(hDC);
    CFont* pOld = SelectDefaultFont(pDC);
    const CSize sizeDefault = GetDefaultItemSize();
    int cxColumn = 0, cyColumn = 0, cx = 0, cy = 0;
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarButton* pButton = GetButton(i);
        if ((pButton->m_nStyle & TBBS_BREAK) && cyColumn > 0 && cxColumn > 0 && QelCustomizeMode == NULL) {
            // The column's right edge, a pixel past its widest item.
            cx += 1 + cxColumn;
            m_arColumns.Add((UINT)cx);
            cy = std::max(cy, cyColumn);
            cxColumn = cyColumn = 0;
        }
        if (pButton->IsSeparator()) {
            cyColumn += kSeparatorHeight;
            continue;
        }
        const BOOL bDefault = m_uiDefaultItem != 0 && pButton->m_nID == m_uiDefaultItem;
        CFont* pOldItem = bDefault ? pDC->SelectObject(&g_QelGlobalData.fontBold) : NULL;
        const CSize size = pButton->OnCalculateSize(pDC, sizeDefault, TRUE);
        if (pOldItem != NULL) pDC->SelectObject(pOldItem);
        int cxItem = size.cx;
        // Room between a label and its shortcut.
        if (pButton->m_bText && pButton->m_strText.Find(_T('\t')) > 0) cxItem += kShortcutGap;
        // An item wider than the menu may be is drawn shortened.
        pButton->m_bWholeText = m_iMaxWidth <= 0 || cxItem <= m_iMaxWidth - 2;
        cxColumn = std::max<int>(cxColumn, cxItem);
        cyColumn += size.cy;
    }
    pDC->SelectObject(pOld);
    ::ReleaseDC(NULL, hDC);
    return FinishMeasure(cx + cxColumn + 2, std::max(cy, cyColumn) + 2);
}

CSize CQelPPopupMenuBar::FinishMeasure(int cx, int cy) {
    // The maximum width cuts, the minimum width wins over it.
    if (m_iMaxWidth > 0 && cx > m_iMaxWidth) cx = m_iMaxWidth;
    if (m_iMinWidth > 0 && cx < m_iMinWidth) cx = m_iMinWidth;
    m_arColumns.Add((UINT)cx);
    return CSize(cx, cy);
}

CQelPToolBarImages* CQelPPopupMenuBar::GetRelatedLockedImages() const {
    if (m_pRelatedToolbar == NULL || !m_pRelatedToolbar->IsLocked()) return NULL;
    // The related bar's own strip, reached through this class's access to it.
    CQelPToolBarImages CQelPToolBar::*pStrip = &CQelPPopupMenuBar::m_ImagesLocked;
    CQelPToolBarImages* pImages = &(m_pRelatedToolbar->*pStrip);
    return pImages->GetCount() > 0 ? pImages : NULL;
}

CSize CQelPPopupMenuBar::GetItemImageSize() const {
    if (m_pRelatedToolbar != NULL && m_pRelatedToolbar->IsLocked()) {
        CSize CQelPToolBar::*pSize = &CQelPPopupMenuBar::m_sizeImageLocked;
        const CSize size = m_pRelatedToolbar->*pSize;
        if (size.cx > 0 && size.cy > 0) return size;
    }
    SIZE size;
    CQelPToolBar::GetMenuImageSize(size);
    return size;
}

int CQelPPopupMenuBar::GetImageColumnWidth() const {
    if (m_bNoImageColumn) return 0;
    SIZE sizeImage;
    CQelPToolBar::GetMenuImageSize(sizeImage);
    const int nWidth = sizeImage.cx + 2 * CQelPVisualManager::GetInstance()->GetMenuImageMargin() + 2;
    // A list of a toolbar's buttons has a check column before the images.
    CQelPPopupMenu* pMenu = GetPopupMenu();
    return pMenu != NULL && pMenu->m_nMenuKind == 0 ? 2 * nWidth : nWidth;
}

CSize CQelPPopupMenuBar::GetDefaultItemSize() const {
    SIZE sizeImage;
    CQelPToolBar::GetMenuImageSize(sizeImage);
    const int nOverride = GetItemHeightOverride();
    const int nText = nOverride > 0 ? nOverride : g_QelGlobalData.nTextHeightHorz;
    return CSize(sizeImage.cx + 2, std::max<int>(nText, sizeImage.cy + 2));
}

CFont* CQelPPopupMenuBar::SelectDefaultFont(CDC* pDC) {
    CQelPPopupMenu* pMenu = GetPopupMenu();
    CFont* pFont = pMenu != NULL ? pMenu->GetItemFont() : NULL;
    if (pFont == NULL) return CQelPToolBar::SelectDefaultFont(pDC);
    return pDC->SelectObject(pFont);
}

void CQelPPopupMenuBar::AdjustLocations() {
    if (GetSafeHwnd() == NULL || m_bSuppressLayout) return;
    if (m_bPaletteMode) {
        CQelPToolBar::AdjustLocations();
        UpdateTooltips();
        return;
    }
    if (m_nSeparatorIndentLeft == 0)
        CQelPToolbarMenuButton::GetMenuItemMetrics(m_nSeparatorIndentLeft, m_nSeparatorIndentRight);
    CRect rectClient;
    GetClientRect(&rectClient);
    HDC hDC = ::GetDC(m_hWnd);
    CDC* pDC = CDC::FromHandle(hDC);
    CFont* pOld = SelectDefaultFont(pDC);
    const CSize sizeDefault = GetDefaultItemSize();
    // A scrolled menu starts its first visible row at the top; a list
    // counts its rows in the list's item height.
    CQelPPopupMenu* pMenu = GetPopupMenu();
    const int nRowHeight = m_bListMode && pMenu != NULL ? pMenu->GetItemHeight() : GetRowHeight();
    const int yFirst = rectClient.top - m_iOffset * nRowHeight + 1;
    // Customizing shows the items in one column (measuring ignores the
    // breaks then too).
    const BOOL bColumns = QelCustomizeMode == NULL && m_arColumns.GetSize() > 1;
    int x = rectClient.left, y = yFirst, iColumn = 0;
    int right = bColumns ? (int)m_arColumns[0] : rectClient.Width();
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarButton* pButton = GetButton(i);
        if ((pButton->m_nStyle & TBBS_BREAK) && y != yFirst && bColumns) {
            x = right + 1;
            y = yFirst;
            iColumn++;
            right = iColumn < m_arColumns.GetSize() - 1 ? (int)m_arColumns[iColumn] : rectClient.Width();
        }
        CRect rect;
        if (pButton->IsSeparator()) {
            rect.SetRect(x + m_nSeparatorIndentLeft, y, rectClient.left + right - m_nSeparatorIndentRight,
                         y + kSeparatorHeight);
        } else {
            rect.SetRect(x, y, rectClient.left + right, y + pButton->OnCalculateSize(pDC, sizeDefault, TRUE).cy);
        }
        pButton->SetRect(rect);
        y += rect.Height();
    }
    pDC->SelectObject(pOld);
    ::ReleaseDC(m_hWnd, hDC);
    RebuildMnemonics();
    // An item that lies under the cursor as the menu opens is not run by the
    // release of the button that opened the menu.
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    if (HitTest(pt) >= 0) m_bReleaseMayExecute = FALSE;
    UpdateTooltips();
}

void CQelPPopupMenuBar::SetScrollOffset(int nRows) {
    if (nRows == m_iOffset) return;
    m_iOffset = nRows;
    AdjustLocations();
}

void CQelPPopupMenuBar::AdjustLayout() {
    AdjustLocations();
    if (GetSafeHwnd() == NULL) return;
    Invalidate();
    UpdateWindow();
    // While customizing, items come and go: the menu takes their new size.
    CQelPPopupMenu* pMenu = GetPopupMenu();
    if (QelCustomizeMode != NULL && pMenu != NULL && pMenu->GetSafeHwnd() != NULL) pMenu->RecalcLayout(FALSE);
}

void CQelPPopupMenuBar::RecalcSize() {
    AdjustLayout();
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

BOOL CQelPPopupMenuBar::OnSetDefaultButtonText(CQelPToolbarButton* pButton) {
    CQelPPopupMenu* pMenu = GetPopupMenu();
    CQelPToolBar* pOwnerBar = pMenu != NULL ? pMenu->GetOwnerToolBar() : NULL;
    if (pOwnerBar != NULL && pOwnerBar != this && pOwnerBar->OnSetDefaultButtonText(pButton)) return TRUE;
    return CQelPToolBar::OnSetDefaultButtonText(pButton);
}

void CQelPPopupMenuBar::OnChangeVisualManager() {
    if (GetSafeHwnd() != NULL) Invalidate();
}

void CQelPPopupMenuBar::OnFillBackground(CDC* pDC) {
    // The look has filled the bar (its image column included); only the
    // bands of rarely used items are added.
    HighlightRarelyUsedItems(pDC);
}

// ---- Hot item, mouse and keys ---------------------------------------------------------

void CQelPPopupMenuBar::OnChangeHot(int iHot) {
    if (iHot == -1 && GetSafeHwnd() != NULL) {
        // Leaving does not clear the highlight of the item under the cursor.
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        const int iUnder = HitTest(pt);
        if (iUnder >= 0 && iUnder == m_iHot) {
            m_iHighlighted = iUnder;
            return;
        }
    }
    CQelPToolbarMenuButton* pOpen = NULL;
    for (int i = 0; i < GetCount() && pOpen == NULL; i++) {
        CQelPToolbarMenuButton* p = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, GetButton(i));
        if (p != NULL && p->IsMenuOpen()) pOpen = p;
    }
    CQelPToolbarButton* pButton = GetButton(iHot);
    if (iHot >= 0 && pButton == NULL) return;
    CQelPToolbarMenuButton* pNew = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pButton);

    if (pNew == pOpen) {
        if (pOpen != NULL && pOpen == m_pDelayedPopupMenuButton) {
            pOpen->m_bDelayedPopup = FALSE;
            m_pDelayedPopupMenuButton = NULL;
            KillTimer(kDelayedSubMenuTimer);
        }
    } else {
        if (pOpen != NULL) {
            if (QelCustomizeMode == NULL && !m_bKeyNavigation) {
                // The mouse: the open sub-menu closes after the delay.
                m_pDelayedPopupMenuButton = pOpen;
                pOpen->m_bDelayedPopup = TRUE;
                SetTimer(kDelayedSubMenuTimer, (UINT)std::max(m_nMenuShowDelay - 1, 0), NULL);
                InvalidateRect(pOpen->Rect());
                UpdateWindow();
            } else {
                KillTimer(kDelayedSubMenuTimer);
                m_pDelayedPopupMenuButton = NULL;
                pOpen->OnCancelMode();
                CQelPPopupMenu::ActivatePopupMenu(GetTopLevelFrameOrOverride(this), GetPopupMenu());
            }
        }
        if (pNew != NULL && (pNew->m_nID == (UINT)-1 || pNew->m_bDrawDownArrow) && !pNew->IsSeparator())
            pNew->OnClick(this, TRUE);
        // Entering a sub-menu keeps it open.
        CQelPPopupMenu* pMenu = GetPopupMenu();
        CQelPPopupMenu* pParentMenu = pMenu != NULL ? pMenu->GetParentPopupMenu() : NULL;
        if (pParentMenu != NULL && pParentMenu->GetMenuBar()->m_pDelayedPopupMenuButton == pMenu->m_pParentBtn &&
            pMenu->m_pParentBtn != NULL)
            pParentMenu->GetMenuBar()->KeepPendingSubMenu();
    }

    // The hot item is the highlighted one. The keys repaint the two items
    // themselves (MoveHighlight).
    const int iOld = m_iHighlighted;
    m_iHighlighted = m_iHot = iHot;
    if (iOld != iHot && !m_bKeyNavigation) {
        InvalidateButton(iOld);
        InvalidateButton(iHot);
    }
    CQelPToolbarButton* pHot = GetButton(iHot);
    if (!m_bListMode && !m_bTrackMode) ShowCommandPrompt(pHot != NULL ? pHot->m_nID : (UINT)-1);
    if (m_bListMode) EnsureVisible(iHot);
    if (CQelPPopupMenu* pMenu = GetPopupMenu(); pMenu != NULL && m_bListMode) pMenu->OnListHotItemChanged(iHot);
    if (CQelPPopupMenu::m_bSendMenuSelectMsg) NotifyMenuSelect(iHot);
}

void CQelPPopupMenuBar::NotifyMenuSelect(int iHot) {
    CQelPPopupMenu* pMenu = GetPopupMenu();
    CWnd* pTarget = pMenu != NULL ? pMenu->m_pMessageWnd : NULL;
    if (pTarget == NULL) pTarget = GetTopLevelFrameOrOverride(this);
    if (pTarget == NULL || pTarget == pMenu) pTarget = AfxGetMainWnd();
    if (pTarget == NULL || pTarget->GetSafeHwnd() == NULL) return;
    UINT uiItem = 0, uiFlags = MF_HILITE;
    if (CQelPToolbarButton* p = GetButton(iHot)) {
        uiItem = p->m_nID == (UINT)-1 ? (UINT)iHot : p->m_nID;
        if (p->IsDisabled()) uiFlags |= MF_DISABLED;
        if (p->m_nStyle & TBBS_CHECKED) uiFlags |= MF_CHECKED;
        if (p->m_nID == (UINT)-1) uiFlags |= MF_POPUP;
    }
    pTarget->SendMessage(WM_MENUSELECT, MAKEWPARAM(uiItem, uiFlags),
                         (LPARAM)(pMenu != NULL ? pMenu->GetHMenu() : NULL));
}

// ---- Delayed sub-menus -------------------------------------------------------------------------

void CQelPPopupMenuBar::ScheduleSubMenu(CQelPToolbarMenuButton* pItem, int nFactor) {
    if (m_pPendingOpenItem != NULL) KillTimer(kOpenSubMenuTimer);
    m_pPendingOpenItem = pItem;
    if (pItem == NULL) return;
    if (pItem == m_pDelayedPopupMenuButton) {
        // Its sub-menu is open already.
        KeepPendingSubMenu();
        m_pPendingOpenItem = NULL;
        return;
    }
    if (m_nMenuShowDelay == -1) ReadMenuShowDelay();
    SetTimer(kOpenSubMenuTimer, (UINT)(m_nMenuShowDelay * nFactor), NULL);
}

void CQelPPopupMenuBar::ClosePendingSubMenu() {
    if (m_pDelayedPopupMenuButton == NULL) return;
    KillTimer(kDelayedSubMenuTimer);
    CQelPToolbarMenuButton* pItem = m_pDelayedPopupMenuButton;
    m_pDelayedPopupMenuButton = NULL;
    pItem->OnCancelMode();
}

void CQelPPopupMenuBar::KeepPendingSubMenu() {
    CQelPToolbarMenuButton* pItem = m_pDelayedPopupMenuButton;
    if (pItem == NULL) return;
    pItem->m_bDelayedPopup = FALSE;
    const int iOld = m_iHighlighted;
    SetHotButton(pItem);
    m_iHighlighted = ButtonToIndex(pItem);
    m_iHot = m_iHighlighted;
    m_pDelayedPopupMenuButton = NULL;
    if (iOld != m_iHighlighted) {
        if (iOld >= 0) InvalidateButton(iOld);
        InvalidateButton(m_iHighlighted);
        UpdateWindow();
    }
    KillTimer(kDelayedSubMenuTimer);
}

void CQelPPopupMenuBar::OnTimer(UINT_PTR nIDEvent) {
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    if (nIDEvent == kOpenSubMenuTimer) {
        KillTimer(kOpenSubMenuTimer);
        if (CToolTipCtrl* pTip = GetToolTip(); pTip != NULL && pTip->GetSafeHwnd() != NULL) pTip->Pop();
        if (m_pDelayedPopupMenuButton != NULL && m_pDelayedPopupMenuButton->Rect().PtInRect(pt)) return;
        ClosePendingSubMenu();
        CQelPToolbarMenuButton* pItem = m_pPendingOpenItem;
        m_pPendingOpenItem = NULL;
        if (pItem != NULL && pItem == GetButton(m_iHighlighted)) pItem->OpenPopupMenu(this);
        return;
    }
    if (nIDEvent == kDelayedSubMenuTimer) {
        KillTimer(kDelayedSubMenuTimer);
        if (m_pDelayedPopupMenuButton != NULL && !m_pDelayedPopupMenuButton->Rect().PtInRect(pt)) {
            CQelPToolbarMenuButton* pItem = m_pDelayedPopupMenuButton;
            m_pDelayedPopupMenuButton = NULL;
            pItem->OnCancelMode();
            CQelPPopupMenu::ActivatePopupMenu(GetTopLevelFrameOrOverride(this), GetPopupMenu());
        }
        return;
    }
    if (nIDEvent == kAccTimer) {
        // The item the mouse rests on gets the accessibility focus.
        KillTimer(kAccTimer);
        CRect rectClient;
        GetClientRect(&rectClient);
        if (m_iAccHotItem >= 0 && rectClient.PtInRect(pt) && HitTest(pt) == m_iAccHotItem)
            AccNotifyObjectFocus(m_iAccHotItem);
        return;
    }
    CQelPToolBar::OnTimer(nIDEvent);
}

void CQelPPopupMenuBar::EnsureVisible(int iIndex) {
    CQelPPopupMenu* pMenu = GetPopupMenu();
    if (iIndex < 0 || m_iVisibleRows <= 0 || pMenu == NULL || pMenu->GetListScrollBar() == NULL) return;
    int nOffset = m_iOffset;
    if (iIndex < nOffset)
        nOffset = iIndex;
    else if (iIndex >= nOffset + m_iVisibleRows)
        nOffset = iIndex - m_iVisibleRows + 1;
    if (nOffset != m_iOffset)
        pMenu->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nOffset),
                           (LPARAM)pMenu->GetListScrollBar()->GetSafeHwnd());
}

void CQelPPopupMenuBar::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_bSkipFirstMove) {
        m_bSkipFirstMove = FALSE;
        return;
    }
    if (m_ptCreationCursor != CPoint(-1, -1)) {
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        if (ptCursor == m_ptCreationCursor) return;
        m_ptCreationCursor = CPoint(-1, -1);
    }
    if (OfferOutside(WM_MOUSEMOVE, nFlags, point)) return;
    // The toolbar's hot tracking (none while customizing), which changes
    // the hot item.
    CQelPToolBar::OnMouseMove(nFlags, point);
}

void CQelPPopupMenuBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
    CQelPToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, GetButton(HitTest(point)));
    if (pItem != NULL && (pItem->m_nID == (UINT)-1 || pItem->IsMenuOpen())) {
        Default();
        return;
    }
    CQelPToolBar::OnLButtonDblClk(nFlags, point);
}

BOOL CQelPPopupMenuBar::OfferOutside(UINT message, UINT nFlags, CPoint point) {
    CRect rectClient;
    GetClientRect(&rectClient);
    if (rectClient.PtInRect(point) || QelCustomizeMode != NULL) return FALSE;
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    CQelPToolBar* pBar = FindMenuBarAtPoint(ptScreen);
    if (pBar != NULL && pBar != this && pBar->GetSafeHwnd() != NULL) {
        pBar->ScreenToClient(&ptScreen);
        pBar->SendMessage(message, nFlags, MAKELPARAM(ptScreen.x, ptScreen.y));
    }
    return TRUE;
}

void CQelPPopupMenuBar::OnLButtonDown(UINT nFlags, CPoint point) {
    m_bNoPressYet = FALSE;
    m_bReleaseMayExecute = TRUE;
    // The bar under a point outside may close this menu with its own press.
    const HWND hwndThis = m_hWnd;
    OfferOutside(WM_LBUTTONDOWN, nFlags, point);
    if (!::IsWindow(hwndThis)) return;
    // The toolbar's press: an item is pressed (a menu item opens its
    // sub-menu), or, while customizing, selected and dragged.
    CQelPToolBar::OnLButtonDown(nFlags, point);
}

void CQelPPopupMenuBar::OnLButtonUp(UINT nFlags, CPoint point) {
    if (QelCustomizeMode == NULL) {
        // A press reached this bar: a release outside it goes to the bar
        // underneath and closes the menu.
        const HWND hwndThis = m_hWnd;
        if (!m_bNoPressYet && OfferOutside(WM_LBUTTONUP, nFlags, point)) {
            if (!::IsWindow(hwndThis)) return;
            if (CFrameWnd* pFrame = GetParentFrame(); pFrame != NULL && pFrame->GetSafeHwnd() != NULL)
                pFrame->DestroyWindow();
            return;
        }
        // A press that began elsewhere (on the menu bar, say) and ends over
        // an item runs that item; an item whose menu the press opened runs
        // nothing.
        CQelPToolbarMenuButton* pOpen = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, GetButton(m_iHighlighted));
        if (m_iHighlighted >= 0 && (pOpen == NULL || !pOpen->IsDroppedDown() || pOpen->HasSplitArrow()))
            m_iButtonCapture = m_iHighlighted;
    }
    m_bNoPressYet = FALSE;
    if (m_bReleaseMayExecute) {
        // The toolbar's release runs the pressed item (none while customizing).
        CQelPToolBar::OnLButtonUp(nFlags, point);
        return;
    }
    // The button that opened the menu comes up over an item: nothing runs.
    if (GetCapture() == this) ReleaseCapture();
    if (CQelPToolbarButton* pPressed = GetButton(m_iButtonCapture)) pPressed->m_nStyle &= ~TBBS_PRESSED;
    m_iButtonCapture = -1;
}

BOOL CQelPPopupMenuBar::IsSelectable(int i) const {
    CQelPToolbarButton* p = GetButton(i);
    return p != NULL && !p->IsSeparator() && !p->Rect().IsRectEmpty() && p->m_nID != (UINT)-2;
}

void CQelPPopupMenuBar::MoveHot(int nStep, BOOL bFromEnd) {
    const int n = GetCount();
    if (n == 0) return;
    const int iCurrent = m_iHighlighted;
    int i = bFromEnd || iCurrent < 0 ? (nStep > 0 ? -1 : n) : iCurrent;
    // Each item is visited once at most; the list stops at its ends.
    for (int k = 0; k < n; k++) {
        i += nStep;
        if (i < 0 || i >= n) {
            if (m_bListMode) return;
            i = (i + n) % n;
        }
        if (i == iCurrent) return;
        if (IsSelectable(i)) {
            MoveHighlight(i, TRUE);
            return;
        }
    }
}

void CQelPPopupMenuBar::MoveHighlight(int iNew, BOOL bStep) {
    const int iOld = m_iHighlighted;
    if (iNew == iOld) return;
    // A step by the keys moves the accessibility focus; a page key reports
    // only where its whole page ends.
    if (bStep && !m_bPaging) AccNotifyObjectFocus(iNew);
    if (QelCustomizeMode != NULL) m_iSelected = iNew;
    const BOOL bSaved = m_bKeyNavigation;
    m_bKeyNavigation = TRUE;
    OnChangeHot(iNew);
    m_bKeyNavigation = bSaved;
    // An item out of sight is brought into view by the menu, which repaints
    // the bar; one in sight is repainted here with the item it replaces.
    CQelPToolbarButton* pNew = GetButton(iNew);
    CRect rectClient;
    GetClientRect(&rectClient);
    if (pNew != NULL && pNew->Rect().top >= rectClient.top && pNew->Rect().bottom <= rectClient.bottom) {
        InvalidateButton(iOld);
        InvalidateButton(iNew);
        UpdateWindow();
    }
}

BOOL CQelPPopupMenuBar::ProcessKey(UINT nKey) {
    const BOOL bSaved = m_bKeyNavigation;
    m_bKeyNavigation = TRUE;
    const BOOL bHandled = ProcessMenuKey(nKey);
    m_bKeyNavigation = bSaved;
    return bHandled;
}

BOOL CQelPPopupMenuBar::ProcessMenuKey(UINT nKey) {
    if (nKey == VK_TAB) nKey = ::GetKeyState(VK_SHIFT) < 0 ? VK_UP : VK_DOWN;
    switch (nKey) {
    case VK_RETURN: {
        // An item without a sub-menu, or a split item, runs its command
        // (a disabled one refuses it); an item with one opens it.
        CQelPToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, GetButton(m_iHighlighted));
        if (pItem != NULL && (pItem->HasSplitArrow() || !pItem->OpenPopupMenu(NULL))) {
            // The owner window's status bar, which showed the item's prompt,
            // goes back to the idle text.
            CWnd* pOwner = m_pOwnerWnd != NULL ? m_pOwnerWnd : GetParent();
            if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL)
                pOwner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
            OnSendCommand(pItem);
        }
        return TRUE;
    }
    case VK_PRIOR:
    case VK_NEXT: {
        if (!m_bListMode || m_iVisibleRows <= 0) return FALSE;
        const int iOld = m_iHighlighted;
        m_bPaging = TRUE;
        for (int i = 0; i < m_iVisibleRows; i++) ProcessMenuKey(nKey == VK_PRIOR ? VK_UP : VK_DOWN);
        m_bPaging = FALSE;
        if (m_iHighlighted != iOld) AccNotifyObjectFocus(m_iHighlighted);
        return TRUE;
    }
    case VK_DOWN:
    case VK_HOME:
    case VK_UP:
    case VK_END: {
        const int n = GetCount();
        if (n == 0) return FALSE;
        if (m_bListMode && ((nKey == VK_DOWN && m_iHighlighted == n - 1) || (nKey == VK_UP && m_iHighlighted == 0)))
            return TRUE;
        const BOOL bForward = nKey == VK_DOWN || nKey == VK_HOME;
        MoveHot(bForward ? 1 : -1, nKey == VK_HOME || nKey == VK_END);
        return TRUE;
    }
    default: break;
    }
    if (QelCustomizeMode != NULL || ::GetAsyncKeyState(VK_CONTROL) < 0) return FALSE;
    // A mnemonic opens its item's sub-menu or runs its command.
    const UINT uiChar = CQelPKeyboardManager::IsKeyPrintable(nKey) ? CQelPKeyboardManager::GetUpperCaseKey(nKey) : nKey;
    CQelPToolbarButton* pFound = NULL;
    if (m_AcellKeys.Lookup(uiChar, pFound) && pFound != NULL) {
        const int iFound = ButtonToIndex(pFound);
        if (CQelPToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pFound)) {
            if (pItem->OpenPopupMenu(NULL)) {
                if (pItem->m_pPopupMenu != NULL && pItem->m_pPopupMenu->GetSafeHwnd() != NULL)
                    pItem->m_pPopupMenu->SendMessage(WM_KEYDOWN, VK_HOME);
            } else if (pItem->IsDisabled()) {
                ExecuteMenuCommand(0, pItem);
                return TRUE;
            } else if (OnSendCommand(pItem)) {
                return TRUE;
            }
        }
        if (GetSafeHwnd() != NULL && ButtonToIndex(pFound) == iFound) MoveHighlight(iFound, FALSE);
        return FALSE;
    }
    // A command left out of a short menu runs from its mnemonic.
    UINT uiHidden = 0;
    if (QelRecentlyUsedMenus && !m_bAllCommandsShown && m_HiddenItemsAccel.Lookup((TCHAR)uiChar, uiHidden)) {
        ExecuteMenuCommand(uiHidden, NULL);
        return TRUE;
    }
    return FALSE;
}

void CQelPPopupMenuBar::SetLocked(BOOL bLocked) {
    for (CQelPPopupMenu* pMenu = GetPopupMenu(); pMenu != NULL; pMenu = pMenu->GetParentPopupMenu())
        pMenu->GetMenuBar()->m_bLocked = bLocked;
    m_bLocked = bLocked;
}

CQelPToolBar* CQelPPopupMenuBar::FindMenuBarAtPoint(CPoint ptScreen) {
    CQelPPopupMenu* pOwnMenu = GetPopupMenu();
    if (GetSafeHwnd() == NULL || pOwnMenu == NULL) return NULL;
    // Whether a bar's client rectangle holds the point.
    auto holds = [&ptScreen](CWnd* pBar) {
        if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return false;
        CRect rect;
        pBar->GetClientRect(&rect);
        pBar->ClientToScreen(&rect);
        return rect.PtInRect(ptScreen) != FALSE;
    };
    for (CQelPPopupMenu* pMenu = pOwnMenu; pMenu != NULL; pMenu = pMenu->GetParentPopupMenu())
        if (holds(pMenu->GetMenuBar())) return pMenu->GetMenuBar();
    // The toolbar that opened the menu.
    CQelPToolBar* pOwnerBar = pOwnMenu->GetOwnerToolBar();
    return holds(pOwnerBar) ? pOwnerBar : NULL;
}

// ---- Commands -------------------------------------------------------------------------

CWnd* CQelPPopupMenuBar::GetCommandTarget() const {
    if (m_bTrackMode) return NULL;
    CQelPPopupMenu* pMenu = GetPopupMenu();
    if (pMenu != NULL && pMenu->m_pMessageWnd != NULL) return pMenu;
    // The owner window (or the parent); a bar whose commands must go to a
    // frame takes its parent frame when that window is none.
    CWnd* pTarget = m_pOwnerWnd != NULL ? m_pOwnerWnd : GetParent();
    if (pTarget == NULL || (m_bRouteThroughFrame && !pTarget->IsKindOf(RUNTIME_CLASS(CFrameWnd))))
        pTarget = FindParentFrame(const_cast<CQelPPopupMenuBar*>(this));
    return pTarget;
}

void CQelPPopupMenuBar::SetExecutingCommand(BOOL bSet) {
    m_bExecutingCommand = bSet;
    for (CQelPPopupMenu* pMenu = GetPopupMenu(); pMenu != NULL; pMenu = pMenu->GetParentPopupMenu())
        pMenu->GetMenuBar()->m_bExecutingCommand = bSet;
}

BOOL CQelPPopupMenuBar::OnSendCommand(CQelPToolbarButton* pButton) {
    if (pButton == NULL || pButton->IsSeparator()) return FALSE;
    if (pButton->m_nID == (UINT)-2) return TRUE;  // a label
    if (pButton->IsDisabled()) {
        // A disabled quick customize item takes the click itself.
        if (CQelPCustomizeMenuButton* pCustomize = DYNAMIC_DOWNCAST(CQelPCustomizeMenuButton, pButton)) {
            pCustomize->OnClickMenuItem();
            return TRUE;
        }
        return FALSE;
    }
    // A sub-menu item runs nothing (the press opened its sub-menu).
    if (pButton->m_nID == (UINT)-1) return FALSE;
    CQelPToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pButton);
    if (pItem == NULL) {
        ExecuteMenuCommand(pButton->m_nID, pButton);
        return TRUE;
    }
    if (pItem->HasSplitArrow()) {
        // A split item runs its own command; a release on its arrow part runs
        // nothing, and an open sub-menu of it closes.
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        ScreenToClient(&ptCursor);
        if (pItem->m_rectButton.PtInRect(ptCursor)) return TRUE;
        if (pItem->m_pPopupMenu != NULL && pItem->m_pPopupMenu->GetSafeHwnd() != NULL) {
            pItem->m_pPopupMenu->PostMessage(WM_CLOSE);
            return FALSE;
        }
    }
    if (pItem->IsDroppedDown()) return FALSE;
    if (pItem->OnClickMenuItem()) return TRUE;
    if (pItem->IsKindOf(RUNTIME_CLASS(CQelPShowAllButton))) {
        // The show-all item expands its menu; it runs no command.
        pItem->OnClick(this, FALSE);
        return TRUE;
    }
    ExecuteMenuCommand(pButton->m_nID, pButton);
    return TRUE;
}

int QelLastMenuCommandIndex = -1;

BOOL CQelPPopupMenuBar::ChevronRunsHiddenItem(CQelPToolbarButton* pItem) {
    CQelPPopupMenu* pMenu = GetPopupMenu();
    CCustomizeButton* pChevron = pMenu != NULL ? DYNAMIC_DOWNCAST(CCustomizeButton, pMenu->m_pParentBtn) : NULL;
    return pChevron != NULL && pItem != NULL && pChevron->OnClickHiddenItem(this, pItem);
}

void CQelPPopupMenuBar::ExecuteMenuCommand(UINT uiID, CQelPToolbarButton* pItem) {
    CQelPPopupMenu* pMenu = GetPopupMenu();
    CWnd* pMessageWnd = pMenu != NULL && pMenu->m_pMessageWnd != NULL ? pMenu->m_pMessageWnd
                        : m_pOwnerWnd != NULL                         ? m_pOwnerWnd
                                                                      : GetParent();
    if (pMessageWnd != NULL && pMessageWnd->GetSafeHwnd() != NULL)
        pMessageWnd->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    // The toolbar that opened the chain of menus drops its highlight.
    if (CQelPToolBar* pOpener = GetOutermostToolBar()) pOpener->Deactivate();

    if (uiID != 0) {
        SetExecutingCommand(TRUE);
        PlayMenuSound(QelMenuSoundCommand);
        if (m_bListMode && pMenu != NULL) {
            pMenu->OnListItemChosen(uiID);
        } else if (m_bTrackMode) {
            if (g_pContextMenuManager != NULL) g_pContextMenuManager->SetTrackResult(uiID);
        } else if (ChevronRunsHiddenItem(pItem)) {
            // The chevron ran the hidden button's command.
        } else {
            CQelPToolBar::CountCommandUse(uiID);
            if (pMenu == NULL || !pMenu->PostCommandToMessageWindow(uiID)) {
                if (g_pUserToolsManager == NULL || !g_pUserToolsManager->InvokeTool(uiID)) {
                    CWnd* pTarget = m_pOwnerWnd != NULL ? m_pOwnerWnd : GetParent();
                    if (pTarget != NULL && pTarget->GetSafeHwnd() != NULL)
                        pTarget->PostMessage(uiID >= 0xF000 && uiID < 0xF1F0 ? WM_SYSCOMMAND : WM_COMMAND, uiID);
                }
            }
            // The ribbon element that opened the menu leaves its dropped-down
            // state and closes the ribbon menu it sits in.
            if (CQelPBaseRibbonElement* pElement = pMenu != NULL ? pMenu->GetParentRibbonElement() : NULL) {
                pElement->SetDroppedDown(NULL);
                pMenu->SetParentRibbonElement(NULL);
                pElement->AfterMenuCommand();
            }
        }
    }
    QelLastMenuCommandIndex = pItem != NULL ? ButtonToIndex(pItem) : -1;
    CQelPToolbarMenuButton* pParentBtn = pMenu != NULL ? pMenu->m_pParentBtn : NULL;
    if (m_bPaletteMode && uiID != 0 && pParentBtn != NULL && pParentBtn->GetParentWnd() != NULL &&
        pParentBtn->GetParentWnd()->GetSafeHwnd() != NULL) {
        // A palette's button takes the chosen command and its image.
        pParentBtn->m_nID = uiID;
        pParentBtn->SetImage(GetCommandManager()->GetCommandImage(uiID));
        CRect rectImage;
        pParentBtn->GetImageRect(rectImage);
        pParentBtn->GetParentWnd()->InvalidateRect(rectImage);
        pParentBtn->GetParentWnd()->UpdateWindow();
    }
    SetExecutingCommand(FALSE);
    // Destroying the menu closes its parents through the cascade; nothing of
    // this bar is touched afterwards.
    if (pMenu != NULL && pMenu->GetSafeHwnd() != NULL) pMenu->DestroyWindow();
}

// ---- Accessibility -------------------------------------------------------------------------------------

HRESULT CQelPPopupMenuBar::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName == NULL) return E_INVALIDARG;
    if (!QelAccAnswer::IsSelf(varChild)) return CQelPToolBar::get_accName(varChild, pszName);
    *pszName = NULL;
    CQelPPopupMenu* pMenu = GetPopupMenu();
    if (pMenu == NULL) return S_FALSE;
    CString strName = m_bListMode ? _T("List") : _T("Popup");
    if (pMenu->m_pParentBtn != NULL) {
        strName = pMenu->m_pParentBtn->GetDisplayText();
    } else if (CQelPBaseRibbonElement* pElement = pMenu->GetParentRibbonElement()) {
        // A ribbon element's menu is named after the element: its text, or,
        // when that is only blanks, its display text (mnemonics removed).
        strName = pElement->GetText();
        CString strBare = strName;
        strBare.Remove(_T(' '));
        if (strBare.IsEmpty()) strName = CQelPBaseRibbonElement::RemoveMnemonics(pElement->GetText());
    }
    strName.Remove(_T('&'));
    strName.Replace(_T(' '), _T('_'));
    return QelAccAnswer::AnswerString(strName, pszName, TRUE);
}

HRESULT CQelPPopupMenuBar::get_accParent(IDispatch** ppdispParent) {
    if (ppdispParent == NULL) return E_INVALIDARG;
    *ppdispParent = NULL;
    CQelPPopupMenu* pMenu = GetPopupMenu();
    if (pMenu == NULL || pMenu->GetSafeHwnd() == NULL) return S_FALSE;
    return ::AccessibleObjectFromWindow(pMenu->GetSafeHwnd(), (DWORD)OBJID_CLIENT, QEL_IID_IAccessible,
                                        (void**)ppdispParent);
}

HRESULT CQelPPopupMenuBar::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (pvarRole == NULL) return E_INVALIDARG;
    if (!QelAccAnswer::IsSelf(varChild)) return CQelPToolBar::get_accRole(varChild, pvarRole);
    QelAccAnswer::SetI4(pvarRole, m_bListMode ? ROLE_SYSTEM_DROPLIST : ROLE_SYSTEM_TOOLBAR);
    return S_OK;
}

HRESULT CQelPPopupMenuBar::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (pvarState == NULL) return E_INVALIDARG;
    if (!QelAccAnswer::IsSelf(varChild)) return CQelPToolBar::get_accState(varChild, pvarState);
    QelAccAnswer::SetI4(pvarState, STATE_SYSTEM_DEFAULT);
    return S_OK;
}
