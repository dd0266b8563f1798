// The library's popup menu window (see the header).
#include "CCmdUsageCount.h"
#include "CQelPBaseRibbonElement.h"
#include "CQelPCaptionButton.h"
#include "CQelPCommandManager.h"
#include "CQelPContextMenuManager.h"
#include "CQelPDialog.h"
#include "CQelPFrameImpl.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuHash.h"
#include "CQelPMenuPage.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPPropertySheet.h"
#include "CQelPRibbonFloaty.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPUserTool.h"
#include "CQelPUserToolsManager.h"
#include "CQelPVisualManager.h"
#include "CQelPWinApp.h"
#include "QelGlobalData.h"
#include "QelMenuPlacement.h"
#include "QelMenuSound.h"

IMPLEMENT_SERIAL(CQelPPopupMenu, CMiniFrameWnd, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CQelPPopupMenu, CMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_WM_ACTIVATEAPP()
    ON_WM_MOUSEACTIVATE()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_TIMER()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CQelPPopupMenu* QelActivePopupMenu = NULL;
int CQelPPopupMenu::m_nAnimationType = 999;

int CQelPPopupMenu::GetAnimationType() {
    if (m_nAnimationType != 999) return m_nAnimationType;
    if (!g_QelGlobalData.bMenuAnimation) return 0;
    return g_QelGlobalData.bMenuFadeEffect ? 3 : 2;
}

BOOL QelMenuShadows = TRUE;
BOOL QelRecentlyUsedMenus = TRUE;
BOOL QelShowAllMenusAfterDelay = TRUE;
BOOL QelShowAllCommands = FALSE;
BOOL CQelPPopupMenu::m_bKeepToolsPlaceholder = FALSE;
BOOL CQelPPopupMenu::m_bSendMenuSelectMsg = FALSE;
BOOL CQelPPopupMenu::m_bFocusOwnerBar = TRUE;
BOOL CQelPPopupMenu::m_bForceRTL = FALSE;
int CQelPPopupMenu::m_nMinMenuWidth = 0;

namespace {
const UINT kItemBarId = 1;
// WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE, CBRS_TOOLTIPS | CBRS_FLYBY.
const DWORD kItemBarStyle = 0x50402808 | 0x30;
// WS_POPUP | WS_CAPTION | WS_SYSMENU: a menu of the customization sheet.
const DWORD kCustomizationMenuStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
static_assert(kCustomizationMenuStyle == 0x80C80000, "the customization menu's window style");

// The mouse cursor lies inside the menu's window rectangle.
BOOL CursorInsideMenuWindow(CWnd* pMenu) {
    CRect rect;
    pMenu->GetWindowRect(&rect);
    CPoint pt;
    ::GetCursorPos(&pt);
    return rect.PtInRect(pt);
}

}  // namespace

CQelPPopupMenu::CQelPPopupMenu()
    : m_bCloseParent(TRUE),
      m_pMessageWnd(NULL),
      m_pParentBtn(NULL),
      m_pParentRibbonElement(NULL),
      m_iDropDirection(0),
      m_bTrackMode(FALSE),
      m_bRightAlign(FALSE),
      m_bListMode(FALSE),
      m_bClosedByEscape(FALSE),
      m_iMaxWidth(-1),
      m_iMaxHeight(-1),
      m_bScrollable(FALSE),
      m_bResizable(FALSE),
      m_iMinResizeHeight(0),
      m_bIsResizeBarOnTop(FALSE),
      m_bResizing(FALSE),
      m_bWasResized(FALSE),
      m_sizeUser(0, 0),
      m_hMenu(NULL),
      m_bAutoDestroyMenu(TRUE),
      m_ptLocation(0, 0),
      m_ptLocationInitial(0, 0),
      m_FinalSize(0, 0),
      m_bClosing(FALSE),
      m_bInCreate(FALSE),
      m_nOption(0),
      m_rectResize(0, 0, 0, 0),
      // window side (placement, shadows)
      m_iMinResizeWidth(0),
      m_iWorkAreaTopInset(0),
      m_bHeightTruncated(FALSE),
      m_bAnchorLeft(TRUE),
      m_bAnchorTop(TRUE),
      m_bNoAnimation(FALSE),
      m_bAnimationComplete(TRUE),
      m_iLogoSize(0),
      m_nLogoLocation(0),
      m_rectTearOffCaption(0, 0, 0, 0),
      m_iShadowSize(0),
      m_pWndShadow(NULL),
      m_bShadowDeferred(FALSE),
      m_bLayoutSuspended(FALSE),
      m_bShownTemporarily(FALSE),
      m_rectScrollUp(0, 0, 0, 0),
      m_rectScrollDn(0, 0, 0, 0),
      m_iScrollBtnHeight(0),
      m_iScrollMode(0),
      m_AnimSize(0, 0),
      m_iFadePercent(0),
      m_clockLastAnimTick(0),
      m_bmpAnimBack(NULL),
      m_bmpAnimMenu(NULL),
      m_bmpAnimBlend(NULL),
      m_pAnimBack(NULL),
      m_pAnimMenu(NULL),
      m_pAnimBlend(NULL),
      m_bTearOffTracking(FALSE),
      m_bTearOffCaptionHot(FALSE) {
    // Accessibility clients reach the menu's own answers (a popup menu
    // named after its opener) through the window.
    if (g_QelGlobalData.bAccessibilitySupport) EnableActiveAccessibility();
}

CQelPPopupMenu::CQelPPopupMenu(CQelPMenuPage* pCustPage, LPCTSTR lpszTitle) : CQelPPopupMenu() {
    m_pCustPage = pCustPage;
    m_strCaption = lpszTitle != NULL ? lpszTitle : _T("");
}

CQelPPopupMenu::~CQelPPopupMenu() {
    if (QelActivePopupMenu == this) QelActivePopupMenu = NULL;
    // A menu that never got a window (or outlived it) leaves its element
    // no pointer to it.
    if (m_pParentRibbonElement != NULL) {
        CQelPBaseRibbonElement* pElement = m_pParentRibbonElement;
        m_pParentRibbonElement = NULL;
        if (pElement->GetPopupMenu() == this) pElement->SetDroppedDown(NULL);
    }
    if (m_bAutoDestroyMenu && m_hMenu != NULL && ::IsMenu(m_hMenu)) ::DestroyMenu(m_hMenu);
    m_hMenu = NULL;
    if (GetSafeHwnd() != NULL) SendMessage(WM_CLOSE);
    FreeAnimationBitmaps();
}

void CQelPPopupMenu::SetParentRibbonElement(CQelPBaseRibbonElement* pElement) {
    m_pParentRibbonElement = pElement;
    // The element's side; its SetDroppedDown links back here, which then
    // finds the link made.
    if (pElement != NULL && pElement->GetPopupMenu() != this) pElement->SetDroppedDown(this);
}

// ---- Creation ---------------------------------------------------------------------------

BOOL CQelPPopupMenu::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked, BOOL bOwnMessage) {
    if (pWndParent == NULL || pWndParent->GetSafeHwnd() == NULL) return FALSE;
    PlayMenuSound(QelMenuSoundPopup);
    WNDCLASS wc = {};
    static const TCHAR kClass[] = _T("QelPPopupMenu");
    if (!::GetClassInfo(AfxGetInstanceHandle(), kClass, &wc)) {
        wc.style = CS_SAVEBITS;
        wc.lpfnWndProc = ::DefWindowProc;
        wc.hInstance = AfxGetInstanceHandle();
        wc.hCursor = ::LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
        wc.lpszClassName = kClass;
        ::RegisterClass(&wc);
    }
    m_hMenu = hMenu;
    if (x == -1 && y == -1) {
        CPoint pt(0, 0);
        pWndParent->ClientToScreen(&pt);
        x = pt.x + 5;
        y = pt.y + 5;
    }
    m_ptLocation = m_ptLocationInitial = CPoint(x, y);

    CQelPPopupMenu* pParentMenu = GetParentPopupMenu();
    if (pParentMenu != NULL) m_bTrackMode = pParentMenu->m_bTrackMode;
    if (bOwnMessage)
        m_pMessageWnd = pWndParent;
    else if (pParentMenu != NULL)
        m_pMessageWnd = pParentMenu->m_pMessageWnd;

    // A right-to-left parent gives a right-to-left menu that never
    // animates; the class-wide option makes every menu right-to-left.
    DWORD dwExStyle = 0;
    if (pWndParent->GetExStyle() & WS_EX_LAYOUTRTL) {
        dwExStyle = WS_EX_LAYOUTRTL;
        m_bNoAnimation = TRUE;
    }
    if (m_bForceRTL) dwExStyle = WS_EX_LAYOUTRTL;
    CWnd* pOwner = pWndParent->GetOwner();
    HWND hwndOwner = pOwner != NULL ? pOwner->GetSafeHwnd() : pWndParent->GetSafeHwnd();

    ResetShadow();
    m_bInCreate = TRUE;
    // A menu shown for editing on the customization sheet is a small window
    // with a caption the user moves it by.
    const DWORD dwStyle = m_pCustPage != NULL ? kCustomizationMenuStyle : WS_POPUP;
    BOOL bCreated = CreateEx(dwExStyle, kClass, m_strCaption, dwStyle, x, y, 0, 0, hwndOwner, NULL);
    m_bInCreate = FALSE;
    if (!bCreated) return FALSE;

    if (m_bRightAlign) {
        m_ptLocation.x = x + 1 - m_FinalSize.cx;
        m_ptLocationInitial = m_ptLocation;
        RecalcLayout(TRUE);
    }
    GetMenuBar()->m_bLocked = bLocked;
    GetMenuBar()->m_bListMode = m_bListMode;
    // The opening animation reveals the bar (at once without one); it runs
    // from before the menu first shows.
    StartAnimation();
    FitShadowToTopWindow(FALSE);
    // A fade over a menu that lost its drawn shadow blends the menu alone.
    if (!m_bAnimationComplete && m_iShadowSize == 0 && GetMenuAnimationType() == 3) m_AnimSize = m_FinalSize;
    ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // A menu being customized shows its items at once.
    CQelPPopupMenuBar* pBar = GetMenuBar();
    if (QelCustomizeMode != NULL && pBar->GetSafeHwnd() != NULL) {
        pBar->Invalidate();
        pBar->UpdateWindow();
    }
    return TRUE;
}

void CQelPPopupMenu::PlaceOnScreen(BOOL bNotify) { RecalcLayout(bNotify); }

int CQelPPopupMenu::OnCreate(LPCREATESTRUCT) {
    if (Default() == -1) return -1;
    // The bar of the popup's class (a derived popup may embed its own).
    CQelPPopupMenuBar& bar = *GetMenuBar();
    bar.m_bTrackMode = m_bTrackMode;
    // A palette button's menu shows its items as rows of images.
    if (m_pParentBtn != NULL && m_pParentBtn->m_bMenuPaletteMode) {
        bar.m_bPaletteMode = TRUE;
        bar.m_bNoImageColumn = TRUE;
        bar.m_nPaletteRows = m_pParentBtn->m_nPaletteRows;
    }
    // A menu that opens animated gets its bar hidden from the start, so that
    // the bar never paints itself over the animation; the end of the
    // animation shows it.
    DWORD dwBarStyle = kItemBarStyle;
    if (GetMenuAnimationType() != 0) dwBarStyle &= ~WS_VISIBLE;
    if (!bar.Create(this, dwBarStyle, kItemBarId)) return 0;
    bar.m_bRouteThroughFrame = FALSE;
    if (CQelPPopupMenu* pParentMenu = GetParentPopupMenu()) m_iMaxWidth = pParentMenu->m_iMaxWidth;
    bar.m_iMaxWidth = m_iMaxWidth;
    bar.m_iMinWidth = std::max(bar.m_iMinWidth, m_nMinMenuWidth);
    bar.m_pOwnerWnd = GetParent();
    CreateShadowWindow();
    return FillItems() ? 0 : -1;
}

BOOL CQelPPopupMenu::FillItems() {
    CQelPPopupMenuBar* pBar = GetMenuBar();
    if (m_hMenu != NULL) {
        if (!::IsMenu(m_hMenu)) return FALSE;
        if (m_pParentBtn != NULL || !QelMenuHash.LoadMenuBar(m_hMenu, pBar)) {
            BOOL bShowAll = TRUE;
            if (!QelShowAllCommands && QelRecentlyUsedMenus && QelCommandUsage.HasEnoughInformation())
                bShowAll = !HasOwnerButton();
            pBar->LoadFromMenu(m_hMenu, bShowAll);
            // A menu that could not be read (its owner destroyed it while
            // updating it for the opening) fails the opening instead of
            // showing an empty menu.
            if (!::IsMenu(m_hMenu)) return FALSE;
        }
    }
    if (QelCustomizeMode == NULL) {
        InsertRecentFiles();
        InsertUserTools();
    }
    // The items' states from the command target.
    if (pBar->GetSafeHwnd() != NULL) {
        CWnd* pTarget = pBar->GetCommandTarget();
        CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pTarget);
        if (pFrame == NULL) pFrame = GetParentFrame();
        if (pFrame != NULL) pBar->OnUpdateCmdUI(pFrame, FALSE);
    }
    if (!ActivatePopupMenu(GetTopLevelFrameOrOverride(this), this)) return FALSE;
    RecalcLayout(TRUE);
    return TRUE;
}

namespace {
const UINT kRecentFileFirst = 0xE110;  // ID_FILE_MRU_FILE1

BOOL IsSeparatorAt(CQelPPopupMenuBar* pBar, int i) {
    CQelPToolbarButton* p = pBar->GetButton(i);
    return p != NULL && p->IsSeparator();
}
}  // namespace

void CQelPPopupMenu::InsertRecentFiles() {
    CQelPPopupMenuBar* pBar = GetMenuBar();
    int iPlace = -1;
    for (int i = 0; i < pBar->GetCount(); i++) {
        CQelPToolbarButton* p = pBar->GetButton(i);
        if (p->m_nID == kRecentFileFirst && p->m_strText == _T("Recent File")) {
            iPlace = i;
            break;
        }
    }
    if (iPlace < 0) return;
    TCHAR szDir[MAX_PATH + 1] = {};
    ::GetCurrentDirectory(MAX_PATH - 1, szDir);
    CString strDir = szDir;
    strDir += _T('\\');
    const int nFiles = GetRecentFileCount();
    int nAdded = 0;
    // The files go after the placeholder first: removing it then leaves no
    // separators that the bar would take as doubled.
    for (int i = 0; i < nFiles; i++) {
        CString strName;
        if (!GetRecentFileDisplayName(strName, i, strDir, strDir.GetLength(), TRUE) || strName.IsEmpty()) continue;
        CString strText;
        strText.Format(_T("&%d %s"), nAdded + 1, (LPCTSTR)strName);
        CQelPToolbarMenuButton* pItem = new CQelPToolbarMenuButton(kRecentFileFirst + i, NULL, -1, strText);
        pItem->m_bImage = FALSE;
        if (pBar->InsertButton(pItem, iPlace + 1 + nAdded) >= 0)
            nAdded++;
        else
            delete pItem;
    }
    pBar->RemoveButton(iPlace);
    // An empty list leaves no doubled separator behind.
    if (nAdded == 0 && iPlace > 0 && IsSeparatorAt(pBar, iPlace - 1) && IsSeparatorAt(pBar, iPlace))
        pBar->RemoveButton(iPlace);
}

void CQelPPopupMenu::InsertUserTools() {
    if (g_pUserToolsManager == NULL) return;
    const UINT uiEntry = g_pUserToolsManager->GetToolsEntryCmd();
    if (uiEntry == 0) return;
    CQelPPopupMenuBar* pBar = GetMenuBar();
    const CObList& tools = g_pUserToolsManager->GetUserTools();
    BOOL bFirst = TRUE;
    for (int i = 0; i < pBar->GetCount(); i++) {
        if (pBar->GetButton(i)->m_nID != uiEntry) continue;
        if (m_bKeepToolsPlaceholder && tools.IsEmpty()) continue;
        pBar->RemoveButton(i);
        if (!bFirst) {
            i--;
            continue;
        }
        bFirst = FALSE;
        int iAt = i;
        if (!tools.IsEmpty() && pBar->GetCount() > 0 && !IsSeparatorAt(pBar, iAt - 1) && iAt > 0)
            pBar->InsertSeparator(iAt++);
        for (POSITION pos = tools.GetHeadPosition(); pos != NULL;) {
            CQelPUserTool* pTool = (CQelPUserTool*)tools.GetNext(pos);
            const int iUser = GetCommandManager()->GetCommandImage(pTool->GetCommandId(), TRUE);
            CQelPToolbarMenuButton* pItem = new CQelPToolbarMenuButton(
                pTool->GetCommandId(), NULL, iUser >= 0 ? iUser : 0, pTool->m_strLabel, iUser >= 0);
            if (pBar->InsertButton(pItem, iAt) >= 0)
                iAt++;
            else
                delete pItem;
        }
        if (iAt < pBar->GetCount() && !tools.IsEmpty() && !IsSeparatorAt(pBar, iAt)) pBar->InsertSeparator(iAt++);
        i = iAt - 1;
    }
    // No separator directly after another.
    for (int i = pBar->GetCount() - 1; i > 0; i--)
        if (IsSeparatorAt(pBar, i) && IsSeparatorAt(pBar, i - 1)) pBar->RemoveButton(i);
}

// ---- Activation ---------------------------------------------------------------------------

CQelPPopupMenu* CQelPPopupMenu::GetActiveMenu() {
    CQelPPopupMenu* pMenu = QelActivePopupMenu;
    if (pMenu == NULL || pMenu->GetSafeHwnd() == NULL) return NULL;
    return CWnd::FromHandlePermanent(pMenu->GetSafeHwnd()) == pMenu ? pMenu : NULL;
}

CQelPPopupMenu* CQelPPopupMenu::FindFloatyMenu() {
    if (CQelPRibbonFloaty::GetShown() == NULL) return NULL;
    for (CQelPPopupMenu* pMenu = QelActivePopupMenu; pMenu != NULL; pMenu = pMenu->GetParentPopupMenu()) {
        if (pMenu->GetSafeHwnd() == NULL || CWnd::FromHandlePermanent(pMenu->GetSafeHwnd()) != pMenu) continue;
        if (pMenu->m_bShownWithMiniToolbar) return pMenu;
    }
    return NULL;
}

BOOL CQelPPopupMenu::ActivatePopupMenu(CWnd* pTopFrame, CQelPPopupMenu* pMenu) {
    if (pMenu != NULL) pMenu->SetActiveMenu(TRUE);
    if (pTopFrame != NULL) {
        // A library frame decides through its hook; any other frame accepts.
        if (!CQelPFrameImpl::AskFrameShowPopupMenu(pTopFrame, pMenu)) {
            // A menu still being created fails its creation instead.
            if (pMenu != NULL && !pMenu->m_bClosing && !pMenu->m_bInCreate) pMenu->CloseMenu(FALSE);
            return FALSE;
        }
    }
    if (pMenu != NULL) {
        CQelPPopupMenuBar* pBar = pMenu->GetMenuBar();
        if (pMenu->m_pParentBtn != NULL && !pBar->m_bAllCommandsShown) {
            const int n = pBar->GetCount();
            if (n == 0 || !pBar->GetButton(n - 1)->IsKindOf(RUNTIME_CLASS(CQelPShowAllButton)))
                pBar->InsertButton(new CQelPShowAllButton);
        }
        // A menu of the modal tracking is the active one here; any other is
        // recorded by the frame or dialog hooks above.
        if (pMenu->m_bTrackMode) QelActivePopupMenu = pMenu;
    }
    return TRUE;
}

BOOL CQelPPopupMenu::SetActiveMenu(BOOL bActive) {
    CWnd* pOwner = m_pMessageWnd != NULL ? m_pMessageWnd : AfxGetMainWnd();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return FALSE;
    if (!bActive && QelActivePopupMenu != this) return FALSE;
    CWnd* pPermanent = CWnd::FromHandlePermanent(pOwner->GetSafeHwnd());
    if (pPermanent == NULL) return FALSE;
    // A library dialog or property page (or, for a menu without a message
    // window, a library sheet) records the menu and holds its mouse hook
    // while it is open.
    CQelPPopupMenu* pActive = bActive ? this : NULL;
    if (CQelPDialog* pDialog = DYNAMIC_DOWNCAST(CQelPDialog, pPermanent)) {
        pDialog->SetActiveMenu(pActive);
        return TRUE;
    }
    if (CQelPPropertyPage* pPage = DYNAMIC_DOWNCAST(CQelPPropertyPage, pPermanent)) {
        pPage->SetActiveMenu(pActive);
        return TRUE;
    }
    CQelPPropertySheet* pSheet = DYNAMIC_DOWNCAST(CQelPPropertySheet, pPermanent);
    if (pSheet != NULL && m_pMessageWnd == NULL) {
        pSheet->SetActiveMenu(pActive);
        return TRUE;
    }
    return FALSE;
}

// ---- Relatives ------------------------------------------------------------------------------

CQelPPopupMenu* CQelPPopupMenu::GetParentPopupMenu() const {
    // A ribbon element in a panel menu opens a sub-menu of that menu.
    if (m_pParentBtn == NULL && m_pParentRibbonElement != NULL) {
        CWnd* pBar = m_pParentRibbonElement->GetParentMenuBar();
        return pBar != NULL && pBar->GetSafeHwnd() != NULL ? DYNAMIC_DOWNCAST(CQelPPopupMenu, pBar->GetParent()) : NULL;
    }
    if (m_pParentBtn == NULL) return NULL;
    CWnd* pBar = m_pParentBtn->GetParentWnd();
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL || DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pBar) == NULL) return NULL;
    return DYNAMIC_DOWNCAST(CQelPPopupMenu, pBar->GetParent());
}

CQelPToolBar* CQelPPopupMenu::GetOwnerToolBar() const {
    return m_pParentBtn != NULL ? DYNAMIC_DOWNCAST(CQelPToolBar, m_pParentBtn->GetParentWnd()) : NULL;
}

CQelPToolbarMenuButton* CQelPPopupMenu::GetHotMenuItem() {
    return DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, GetMenuBar()->GetButton(GetMenuBar()->GetHighlightedIndex()));
}

CWnd* CQelPPopupMenu::GetParentArea(CRect& rect) {
    if (m_pParentBtn != NULL) {
        CWnd* pBar = m_pParentBtn->GetParentWnd();
        if (pBar == NULL) return NULL;
        rect = m_pParentBtn->Rect();
        return pBar;
    }
    // A ribbon element's menu: the element in its parent window.
    if (m_pParentRibbonElement != NULL) {
        CWnd* pParent = m_pParentRibbonElement->GetParentWnd();
        if (pParent == NULL) return NULL;
        rect = m_pParentRibbonElement->GetRect();
        return pParent;
    }
    return NULL;
}

int CQelPPopupMenu::HitTest(CPoint ptScreen) const {
    if (IsChildListDropped()) return MENU_HIT_BODY;
    CRect rect;
    GetClientRect(&rect);
    ClientToScreen(&rect);
    if (!rect.PtInRect(ptScreen)) return MENU_HIT_OUTSIDE;
    if (m_iLogoSize > 0) {
        CRect rectLogo = rect;
        switch (m_nLogoLocation) {
        case QelLogoLeft: rectLogo.right = rectLogo.left + m_iLogoSize; break;
        case QelLogoRight: rectLogo.left = rectLogo.right - m_iLogoSize; break;
        case QelLogoTop: rectLogo.bottom = rectLogo.top + m_iLogoSize; break;
        default: rectLogo.top = rectLogo.bottom - m_iLogoSize; break;
        }
        if (rectLogo.PtInRect(ptScreen)) return MENU_HIT_LOGO;
    }
    if (ptScreen.x > rect.right - m_iShadowSize) return MENU_HIT_SHADOW_RIGHT;
    if (ptScreen.y > rect.bottom - m_iShadowSize) return MENU_HIT_SHADOW_BOTTOM;
    if (!m_rectTearOffCaption.IsRectEmpty()) {
        CRect rectCaption = m_rectTearOffCaption;
        ClientToScreen(&rectCaption);
        if (rectCaption.PtInRect(ptScreen)) return MENU_HIT_TEAROFF_CAPTION;
    }
    return MENU_HIT_BODY;
}

// ---- Logo band -----------------------------------------------------------------------------

void CQelPPopupMenu::SetLogo(int nSize, int nSide, BOOL bGutter) {
    m_iLogoSize = nSize;
    m_nLogoLocation = nSide;
    m_bLogoGutter = bGutter && (nSide == QelLogoTop || nSide == QelLogoBottom);
    GetMenuBar()->m_bLogoGutter = m_bLogoGutter;
    if (GetSafeHwnd() != NULL) RecalcLayout(TRUE);
}

BOOL CQelPPopupMenu::DrawLogo(CDC* pDC, const CRect& rectLogo) {
    // The menu is a frame window itself: it does not count.
    CWnd* pFrame = GetTopLevelFrameOrOverride(this);
    if (pFrame == NULL || pFrame == this || pFrame->GetSafeHwnd() == NULL) return FALSE;
    CQelPFrameImpl::AskFrameDrawMenuLogo(pFrame, pDC, this, rectLogo);
    // With any frame the band is the frame's.
    return TRUE;
}

void CQelPPopupMenu::PaintLogoBand(CDC* pDC, const CRect& rectInside) {
    const int n = GetFrameBorderSize() + m_iLogoSize;
    CRect band = rectInside;
    switch (m_nLogoLocation) {
    case QelLogoLeft: band.right = band.left + n; break;
    case QelLogoRight: band.left = band.right - n; break;
    case QelLogoTop:
        if (m_bIsResizeBarOnTop) band.top += m_rectResize.Height();
        band.bottom = band.top + n;
        break;
    default:
        if (!m_bIsResizeBarOnTop) band.bottom -= m_rectResize.Height();
        band.top = band.bottom - n;
        break;
    }
    CQelPPopupMenuBar* pBar = GetMenuBar();
    if (m_bLogoGutter && pBar->GetSafeHwnd() != NULL) {
        // The image column runs on through the band.
        CRect rectGutter = band;
        rectGutter.right = rectGutter.left + pBar->GetImageColumnWidth();
        rectGutter.InflateRect(0, 1);
        CQelPVisualManager::GetInstance()->OnFillBarBackground(pDC, pBar, rectGutter, rectGutter, FALSE);
        band.left = rectGutter.right;
    }
    if (!DrawLogo(pDC, band)) pDC->FillRect(band, &g_QelGlobalData.brThemeFace);
}

BOOL CQelPPopupMenu::PostCommandToMessageWindow(UINT uiCmd) {
    if (m_pMessageWnd == NULL || m_pMessageWnd->GetSafeHwnd() == NULL) return FALSE;
    return m_pMessageWnd->PostMessage(uiCmd >= 0xF000 && uiCmd < 0xF1F0 ? WM_SYSCOMMAND : WM_COMMAND, uiCmd, 0);
}

BOOL CQelPPopupMenu::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CMiniFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pMessageWnd != NULL && m_pMessageWnd->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// A command sent or posted to the menu window chooses that command.
BOOL CQelPPopupMenu::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) != 0 || lParam != 0) return CMiniFrameWnd::OnCommand(wParam, lParam);
    UINT uiID = LOWORD(wParam);
    GetMenuBar()->ExecuteMenuCommand(uiID, GetMenuBar()->GetButton(GetMenuBar()->FindCommandIndex(uiID)));
    return TRUE;
}

// ---- Placement and painting -------------------------------------------------------------------

int CQelPPopupMenu::GetBorderSize() const {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    return pVM != NULL ? std::max(0, pVM->GetPopupMenuBorderSize()) : 0;
}

// ---- List-mode scrolling and resizing --------------------------------------------------------

void CQelPPopupMenu::EnableHeightResize(int nMinHeight) {
    m_iMinResizeWidth = 0;
    m_iMinResizeHeight = nMinHeight;
    m_bResizable = nMinHeight > 0;
}

void CQelPPopupMenu::UpdateScrollBar() {
    if (!m_bListMode || !m_bScrollable || GetSafeHwnd() == NULL) return;
    CRect rect;
    GetClientRect(&rect);
    // The drawn shadow's margin is not the list's.
    if (QelCustomizeMode == NULL) {
        rect.right -= m_iShadowSize;
        rect.bottom -= m_iShadowSize;
    }
    const int b = GetFrameBorderSize();
    rect.DeflateRect(b, b);
    if (m_iLogoSize > 0 && m_nLogoLocation == 0) rect.left += m_iLogoSize;
    if (m_iLogoSize > 0 && m_nLogoLocation == 2) rect.top += m_iLogoSize;
    if (m_iLogoSize > 0 && m_nLogoLocation == 3) rect.bottom -= m_iLogoSize;
    rect.top += m_rectTearOffCaption.Height();
    if (m_bIsResizeBarOnTop)
        rect.top += m_rectResize.Height();
    else
        rect.bottom -= m_rectResize.Height();
    CRect rectScroll(rect.right - ::GetSystemMetrics(SM_CXVSCROLL), rect.top, rect.right, rect.bottom);
    SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS};
    if (m_wndScrollBarList.GetSafeHwnd() == NULL) {
        if (!m_wndScrollBarList.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, rectScroll, this, 1)) return;
        si.nPos = 0;
    } else {
        m_wndScrollBarList.SetWindowPos(NULL, rectScroll.left, rectScroll.top, rectScroll.Width(), rectScroll.Height(),
                                        SWP_NOZORDER | SWP_NOACTIVATE);
        ::GetScrollInfo(m_wndScrollBarList.GetSafeHwnd(), SB_CTL, &si);
    }
    const int n = GetMenuBar()->GetCount();
    const int rh = GetItemHeight();
    CRect rectBar;
    GetMenuBar()->GetClientRect(&rectBar);
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    if (n > 0 && rh > 0) {
        si.nMax = std::max(0, (n * rh - rectBar.Height()) / rh + 1);
        si.nPage = 1;
        GetMenuBar()->m_iVisibleRows = rectBar.Height() / rh;
    } else {
        si.nMax = 0;
        si.nPage = 0;
        GetMenuBar()->m_iVisibleRows = 0;
    }
    ::SetScrollInfo(m_wndScrollBarList.GetSafeHwnd(), SB_CTL, &si, TRUE);
    ::EnableScrollBar(m_wndScrollBarList.GetSafeHwnd(), SB_CTL, si.nMax > 0 ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
    m_wndScrollBarList.EnableWindow(TRUE);
}

int CQelPPopupMenu::GetMaxScrollOffset() {
    SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE};
    if (m_wndScrollBarList.GetSafeHwnd() != NULL && ::GetScrollInfo(m_wndScrollBarList.GetSafeHwnd(), SB_CTL, &si) &&
        si.nMax != 0)
        return si.nMax - (int)si.nPage + 1;
    const int n = GetMenuBar()->GetCount();
    const int rh = GetItemHeight();
    if (n <= 0 || rh <= 0) return 0;
    CRect rectBar;
    GetMenuBar()->GetClientRect(&rectBar);
    return std::max(0, (n * rh - rectBar.Height()) / rh + 1);
}

void CQelPPopupMenu::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (pScrollBar == NULL || pScrollBar->GetSafeHwnd() != m_wndScrollBarList.GetSafeHwnd()) {
        Default();
        return;
    }
    SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS};
    ::GetScrollInfo(m_wndScrollBarList.GetSafeHwnd(), SB_CTL, &si);
    const int nMax = GetMaxScrollOffset();
    int nOffset = GetMenuBar()->m_iOffset;
    switch (nSBCode) {
    case SB_LINEUP: nOffset--; break;
    case SB_LINEDOWN: nOffset++; break;
    case SB_PAGEUP: nOffset -= (int)si.nPage; break;
    case SB_PAGEDOWN: nOffset += (int)si.nPage; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: nOffset = (int)nPos; break;
    case SB_TOP: nOffset = 0; break;
    case SB_BOTTOM: nOffset = nMax; break;
    default: return;
    }
    nOffset = std::max(0, std::min(nOffset, nMax));
    if (nOffset == GetMenuBar()->m_iOffset) return;
    GetMenuBar()->m_iOffset = nOffset;
    GetMenuBar()->AdjustLocations();
    GetMenuBar()->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (m_wndScrollBarList.GetSafeHwnd() != NULL) m_wndScrollBarList.SetScrollPos(nOffset, TRUE);
    // Scroll buttons come and go with the offset.
    PlaceItemBar(FALSE);
}

BOOL CQelPPopupMenu::OnMouseWheel(UINT, short zDelta, CPoint) {
    // A wheel over a menu that is not the active one is consumed as well.
    if (GetActiveMenu() != this || !m_bScrollable) return TRUE;
    const int nSteps = std::abs((int)zDelta) / WHEEL_DELTA;
    // Each notch is one row, as long as the menu itself can scroll that way
    // (separators are lower than a row: a count of rows would overshoot).
    for (int i = 0; i < nSteps; i++) {
        if (zDelta <= 0) {
            if (!CanScrollDown()) break;
            OnVScroll(SB_LINEDOWN, 0, &m_wndScrollBarList);
        } else {
            if (!CanScrollUp()) break;
            OnVScroll(SB_LINEUP, 0, &m_wndScrollBarList);
        }
    }
    return TRUE;
}

// ---- Keys ---------------------------------------------------------------------------------------

void CQelPPopupMenu::OnKeyDown(UINT nChar, UINT, UINT) {
    if (GetExStyle() & WS_EX_LAYOUTRTL) {
        if (nChar == VK_LEFT)
            nChar = VK_RIGHT;
        else if (nChar == VK_RIGHT)
            nChar = VK_LEFT;
    }
    switch (nChar) {
    case VK_ESCAPE:
        m_bClosedByEscape = TRUE;
        CloseMenu(TRUE);
        return;
    case VK_LEFT:
        // Back to the parent menu: a sub-menu closes one level (the cascade's
        // rule; the parent's item bar stepping to its previous item would
        // open a sibling sub-menu instead). A menu of a bar moves to the
        // bar's previous menu; a menu whose button stands on no toolbar
        // closes.
        if (GetParentPopupMenu() != NULL) {
            CloseMenu(FALSE);
        } else if (CQelPToolBar* pOwner = GetOwnerToolBar()) {
            if (pOwner->GetSafeHwnd() != NULL) pOwner->PrevMenu();
        } else if (m_pParentBtn != NULL && m_pParentBtn->IsMenuOpen()) {
            CloseMenu(FALSE);
        }
        return;
    case VK_RIGHT: {
        // A sub-menu opened by the key appears at once, without animation.
        struct NoAnimationScope {
            int nWas = m_nAnimationType;
            NoAnimationScope() { m_nAnimationType = 0; }
            ~NoAnimationScope() { m_nAnimationType = nWas; }
        } noAnimation;
        CQelPToolbarMenuButton* pHot = GetHotMenuItem();
        if (pHot != NULL && (pHot->m_nID == (UINT)-1 || pHot->m_nID == 0 || pHot->IsEmptyMenuAllowed()) &&
            pHot->OpenPopupMenu()) {
            // The sub-menu's first item becomes hot.
            if (pHot->m_pPopupMenu != NULL && pHot->m_pPopupMenu->GetSafeHwnd() != NULL && GetHotMenuItem() == pHot)
                pHot->m_pPopupMenu->OnKeyDown(VK_HOME, 1, 0);
            return;
        }
        // On an item without a sub-menu the key climbs to the menu bar.
        CQelPToolBar* pOwner = GetOwnerToolBar();
        if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL && !pOwner->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar)))
            pOwner->NextMenu();
        else if (CQelPPopupMenu* pParent = GetParentPopupMenu())
            pParent->SendMessage(WM_KEYDOWN, (GetExStyle() & WS_EX_LAYOUTRTL) ? VK_LEFT : VK_RIGHT);
        return;
    }
    case VK_DOWN:
        // Ctrl+Down shows the commands a short menu left out.
        if (::GetAsyncKeyState(VK_CONTROL) < 0 && !GetMenuBar()->m_bAllCommandsShown) {
            ExpandToAllCommands();
            return;
        }
        NavigationKey(nChar);
        return;
    case VK_UP:
    case VK_HOME:
    case VK_END: NavigationKey(nChar); return;
    case VK_PRIOR:
    case VK_NEXT:
        // The page keys move by a page in a list only.
        if (GetMenuBar()->m_bListMode) {
            NavigationKey(nChar);
            return;
        }
        if (!GetMenuBar()->ProcessKey(nChar)) Default();
        return;
    default:
        if (QelCustomizeMode != NULL && nChar == VK_RETURN) return;
        // In list mode the bar tells the menu of every highlight change.
        if (!GetMenuBar()->ProcessKey(nChar)) Default();
        return;
    }
}

void CQelPPopupMenu::NavigationKey(UINT nChar) {
    CQelPPopupMenuBar* pBar = GetMenuBar();
    const HWND hwndThis = m_hWnd;
    // While customizing, the arrows, Home and End leave the items alone
    // (Tab moves the selection); a list's page keys always page.
    const BOOL bPageKey = nChar == VK_PRIOR || nChar == VK_NEXT;
    if ((bPageKey || QelCustomizeMode == NULL) && !pBar->ProcessKey(nChar)) Default();
    if (!::IsWindow(hwndThis)) return;
    ScrollHighlightIntoView();
    // A list hears of the highlight after every navigation key.
    if (pBar->m_bListMode) {
        m_bNotifyingHotItem = TRUE;
        OnListHotItemChanged(pBar->GetHighlightedIndex());
        m_bNotifyingHotItem = FALSE;
    }
}

void CQelPPopupMenu::ScrollHighlightIntoView() {
    CQelPPopupMenuBar* pBar = GetMenuBar();
    CQelPToolbarButton* pItem = pBar->GetHighlightedButton();
    if (!m_bScrollable || pItem == NULL || pBar->GetSafeHwnd() == NULL) return;
    CRect c;
    pBar->GetClientRect(&c);
    const int rh = GetItemHeight();
    if (rh <= 0) return;
    const CRect rectItem = pItem->Rect();
    int nDelta = 0;
    if (rectItem.top < c.top)
        nDelta = (rectItem.top - c.top) / rh - 1;
    else if (rectItem.bottom > c.bottom)
        nDelta = (rectItem.bottom - c.bottom) / rh + 1;
    if (nDelta == 0) return;
    // Not above the first row, nor past the row that shows the last item.
    int nOffset = std::max(pBar->m_iOffset + nDelta, 0);
    nOffset = std::min<int>(nOffset, pBar->GetCount() - (m_FinalSize.cy / rh - 2) - 1);
    pBar->SetScrollOffset(std::max(nOffset, 0));
    const BOOL bChanged = PlaceItemBar(FALSE);
    if (m_bListMode && m_wndScrollBarList.GetSafeHwnd() != NULL)
        m_wndScrollBarList.SetScrollPos(pBar->m_iOffset, TRUE);
    else if (bChanged)
        PlaceItemBar(FALSE);
}

// ---- Closing ------------------------------------------------------------------------------------

void CQelPPopupMenu::CloseMenu(BOOL bSetFocus) {
    if (GetSafeHwnd() == NULL) return;
    m_bClosing = TRUE;
    // The frame above the whole chain (a sub-menu is a frame of its own):
    // its hook makes the parent menu the active one again.
    CWnd* pFrame = GetTopLevelFrameOrOverride(this);
    if (CQelPPopupMenu* pParent = GetParentPopupMenu()) {
        m_bCloseParent = FALSE;
        ActivatePopupMenu(pFrame, pParent);
    } else {
        ActivatePopupMenu(pFrame, NULL);
        SetActiveMenu(FALSE);
        CQelPToolBar* pBar = GetOwnerToolBar();
        if (bSetFocus && pBar != NULL && pBar->GetSafeHwnd() != NULL) pBar->SetFocus();
    }
    SendMessage(WM_CLOSE);
}

void CQelPPopupMenu::OnActivateApp(BOOL bActive, DWORD) {
    if (bActive || QelCustomizeMode != NULL || IsExecutingCommand()) return;
    if (m_bTrackMode) m_bClosing = TRUE;
    PostMessage(WM_CLOSE);
}

void CQelPPopupMenu::OnDestroy() {
    DestroyShadowWindow();
    if (m_bQuickCustomize) {
        CQelPMenuBar::SetRecentlyUsedMenus(m_bSavedRecentlyUsedMenus);
        m_bQuickCustomize = FALSE;
        ReleaseCaptionMenuButton();
    }
    DropCustomizationDrag();
    CQelPPopupMenu* pParent = GetParentPopupMenu();
    BOOL bCascade = m_bCloseParent && QelCustomizeMode == NULL;
    CQelPToolBar* pOwnerBar = GetOwnerToolBar();
    if (m_pParentBtn != NULL) {
        WriteBackItems();
        m_pParentBtn->m_pPopupMenu = NULL;
        m_pParentBtn->m_bClickedOnMenu = FALSE;
        // A button whose bar closes with the chain is not there to cancel
        // afterwards; any other button gets its cancel mode once the window
        // is gone (PostNcDestroy).
        if (pParent != NULL && bCascade) m_pParentBtn = NULL;
    } else {
        QelShowAllCommands = FALSE;
    }
    if (m_pCustPage != NULL) m_pCustPage->OnContextMenuClosed(this);
    if (m_pParentRibbonElement != NULL) {
        // The element's link to this menu goes now. This menu's link to the
        // element stays for the element's notice once the window is gone
        // (PostNcDestroy), unless the menu closes with its chain.
        m_pParentRibbonElement->SetDroppedDown(NULL);
        // A ribbon sub-menu closes its parent only when the parent asks for
        // it or the mouse has left the parent; the mini toolbar stays.
        if (pParent != NULL && bCascade && pParent->IsMiniToolbar()) bCascade = FALSE;
        if (bCascade) {
            m_pParentRibbonElement = NULL;
            if (pParent != NULL) bCascade = pParent->ClosesWithSubMenu() || !CursorInsideMenuWindow(pParent);
        }
    }
    SetActiveMenu(FALSE);
    CWnd* pFrame = GetTopLevelFrameOrOverride(this);
    CQelPFrameImpl::TellFrameClosePopupMenu(pFrame, this);
    if (m_bTrackMode && QelActivePopupMenu == this) QelActivePopupMenu = NULL;
    ResetOwnerHighlight(pFrame, pOwnerBar);
    Default();
    // The cascade: a command closes the whole chain; Escape and Left (which
    // clear the flag) close one level.
    if (pParent != NULL && bCascade && pParent->GetSafeHwnd() != NULL) pParent->SendMessage(WM_CLOSE);
}

void CQelPPopupMenu::ReleaseCaptionMenuButton() {
    // A floating bar's caption menu opened this quick customize menu.
    CQelPMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, GetOwner());
    if (pMiniFrame == NULL || pMiniFrame->GetSafeHwnd() == NULL) return;
    if (CQelPCaptionButton* pButton = pMiniFrame->FindCaptionButton(QelMFHT_OPTIONS)) {
        pButton->m_bPushed = FALSE;
        pMiniFrame->SendMessage(WM_NCPAINT);
    }
}

void CQelPPopupMenu::DropCustomizationDrag() {
    // A button dragged out of the menu by a move (not a copy) leaves the bar
    // it was dragged from, which goes with this menu.
    CQelPPopupMenuBar* pBar = GetMenuBar();
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return;
    CQelPToolbarButton* pDragged = pBar->GetDraggedButton();
    if (pDragged == NULL || pBar->IsDragCopy()) return;
    const int iButton = pBar->ButtonToIndex(pDragged);
    pBar->ClearDraggedButton();
    if (iButton >= 0) pBar->RemoveButton(iButton);
}

void CQelPPopupMenu::ResetOwnerHighlight(CWnd* pFrame, CQelPToolBar* pOwnerBar) {
    // The title that opened the last menu of the chain no longer looks open.
    if (QelCustomizeMode != NULL || pFrame == NULL || GetActiveMenu() != NULL) return;
    if (pOwnerBar == NULL || pOwnerBar->GetSafeHwnd() == NULL || ::GetFocus() == pOwnerBar->GetSafeHwnd()) return;
    if (pOwnerBar->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar))) return;
    pOwnerBar->Deactivate();
}

void CQelPPopupMenu::PostNcDestroy() {
    // A window whose creation failed leaves the object to the caller of Create.
    if (m_bInCreate) return;
    // The opening button leaves its pressed look.
    if (m_pParentBtn != NULL) {
        CQelPToolbarMenuButton* pButton = m_pParentBtn;
        m_pParentBtn = NULL;
        pButton->OnCancelMode();
    }
    // The element that opened the menu hears that its menu closed.
    if (m_pParentRibbonElement != NULL) {
        CQelPBaseRibbonElement* pElement = m_pParentRibbonElement;
        m_pParentRibbonElement = NULL;
        pElement->ClosePopupMenu();
    }
    delete this;
}

// ---- Writing back and expanding ----------------------------------------------------------------

void CQelPPopupMenu::WriteBackItems(BOOL bForce) {
    if ((QelCustomizeMode == NULL && !bForce) || m_pParentBtn == NULL || m_pParentBtn->m_bMenuPaletteMode) return;
    if (GetMenuBar()->GetSafeHwnd() == NULL) return;
    HMENU hMenu = GetMenuBar()->BuildMenu();
    if (hMenu != NULL) {
        m_pParentBtn->CreateFromMenu(hMenu);
        ::DestroyMenu(hMenu);
    }
    if (CQelPPopupMenu* pParent = GetParentPopupMenu()) pParent->WriteBackItems(bForce);
}

void CQelPPopupMenu::ExpandToAllCommands() {
    if (m_pParentBtn == NULL || GetSafeHwnd() == NULL) return;
    CQelPPopupMenuBar* pBar = GetMenuBar();
    pBar->SetHotButton(NULL);
    QelShowAllCommands = TRUE;
    PlayMenuSound(QelMenuSoundPopup);
    ShowWindow(SW_HIDE);
    m_bShown = FALSE;
    m_bmpShadowRight.DeleteObject();
    m_bmpShadowBottom.DeleteObject();
    m_ptLocation = m_ptLocationInitial;
    FillItems();
    if (m_bScrollable) {
        PlaceItemBar(FALSE);
        UpdateScrollBar();
    }
    FitShadowToTopWindow(FALSE);
    ShowWindow(SW_SHOWNOACTIVATE);
    if (CWnd* pOwnerBar = m_pParentBtn->GetParentWnd(); pOwnerBar != NULL && pOwnerBar->GetSafeHwnd() != NULL) {
        pOwnerBar->InvalidateRect(m_pParentBtn->Rect());
        pOwnerBar->UpdateWindow();
    }
}

void CQelPPopupMenu::RefreshAfterItemsChange() {
    if (GetSafeHwnd() == NULL) return;
    // The shadow window does not follow the relayout meanwhile.
    CQelPPopupMenuBar* pBar = GetMenuBar();
    m_bResizing = TRUE;
    pBar->m_bResizing = TRUE;
    pBar->AdjustLocations();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    FitShadowToTopWindow(FALSE);
    m_bResizing = FALSE;
    pBar->m_bResizing = FALSE;
}

// ---- Accessibility -----------------------------------------------------------------------------

void CQelPPopupMenu::CancelItems() {
    for (int i = 0; i < GetMenuItemCount(); i++) {
        if (CQelPToolbarButton* pItem = GetMenuItem(i)) pItem->OnCancelMode();
    }
}

HRESULT CQelPPopupMenu::get_accParent(IDispatch** ppdispParent) {
    if (ppdispParent == NULL) return E_INVALIDARG;
    *ppdispParent = NULL;
    const HWND hwndOwner = GetSafeHwnd() != NULL ? ::GetWindow(GetSafeHwnd(), GW_OWNER) : NULL;
    if (hwndOwner == NULL) return S_FALSE;
    return ::AccessibleObjectFromWindow(hwndOwner, (DWORD)OBJID_WINDOW, IID_IDispatch, (void**)ppdispParent);
}

HRESULT CQelPPopupMenu::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    const BOOL bBar = GetMenuBar()->GetSafeHwnd() != NULL;
    *pcountChildren = bBar ? 1 : 0;
    return bBar ? S_OK : S_FALSE;
}

HRESULT CQelPPopupMenu::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
    if (ppdispChild == NULL) return E_INVALIDARG;
    *ppdispChild = NULL;
    if (varChild.vt == VT_I4 && varChild.lVal != 0 && GetMenuBar()->GetSafeHwnd() != NULL)
        return ::AccessibleObjectFromWindow(GetMenuBar()->GetSafeHwnd(), (DWORD)OBJID_CLIENT, IID_IDispatch,
                                            (void**)ppdispChild);
    return S_FALSE;
}

HRESULT CQelPPopupMenu::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName == NULL) return E_INVALIDARG;
    if (!QelAccAnswer::IsSelf(varChild)) return GetMenuBar()->get_accName(varChild, pszName);
    CString strName = _T("PopupMenu");
    if (m_pParentBtn != NULL) {
        strName = m_pParentBtn->m_strText;
    } else if (m_pParentRibbonElement != NULL) {
        // The element's text, else its alternative text (the name it gives
        // accessibility clients: its tooltip).
        strName = m_pParentRibbonElement->GetText();
        if (strName.IsEmpty()) {
            QelAccessibilityData data;
            if (m_pParentRibbonElement->FillAccessibilityData(NULL, data)) strName = data.m_strAccName;
        }
    }
    strName.Remove(_T('&'));
    return QelAccAnswer::AnswerString(strName, pszName, TRUE);
}

HRESULT CQelPPopupMenu::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (pvarRole == NULL) return E_INVALIDARG;
    if (!QelAccAnswer::IsSelf(varChild)) return GetMenuBar()->get_accRole(varChild, pvarRole);
    QelAccAnswer::SetI4(pvarRole, ROLE_SYSTEM_MENUPOPUP);
    return S_OK;
}

HRESULT CQelPPopupMenu::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (pvarState == NULL) return E_INVALIDARG;
    if (!QelAccAnswer::IsSelf(varChild)) return GetMenuBar()->get_accState(varChild, pvarState);
    QelAccAnswer::SetI4(pvarState, STATE_SYSTEM_FOCUSED | STATE_SYSTEM_FOCUSABLE);
    return S_OK;
}
