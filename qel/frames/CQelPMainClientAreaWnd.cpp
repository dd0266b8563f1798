// CQelPMainClientAreaWnd: the MDI client area of a library MDI frame: modes,
// synchronising the tabs with the children, groups and their layout, the MDI
// messages (see the header).
#include <algorithm>
#include <math.h>

#include "CQelPDragRectWnd.h"
#include "CQelPMDIChildDragWnd.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNCREATE(CQelPMainClientAreaWnd, CWnd)

namespace {
// The message that makes the client area synchronise its tabs.
const UINT kUpdateTabsMessage = WM_USER + 101;

CQelPMDIChildWnd* LibraryChildOfHandle(HWND hwnd) {
    return DYNAMIC_DOWNCAST(CQelPMDIChildWnd, CWnd::FromHandlePermanent(hwnd));
}
}  // namespace

// ---- MDITabDefaults ---------------------------------------------------------------------------------

MDITabDefaults::MDITabDefaults()
    : Location(CQelPBaseTabWnd::LOCATION_TOP),
      Style(CQelPTabWnd::STYLE_3D_SCROLLED),
      TabButtonMode(0),
      ShowIcons(FALSE),
      CloseButton(TRUE),
      OwnerToolTips(FALSE),
      AutoColor(FALSE),
      TabListMenu(FALSE),
      TabSwap(TRUE),
      BorderSize(CQelPVisualManager::GetInstance() != NULL ? CQelPVisualManager::GetInstance()->GetMDITabsStyle() : -1),
      PaintOption(TRUE),
      ActiveTabButton(FALSE),
      ReuseGroups(FALSE),
      BoldActiveTab(TRUE),
      LargeFont(FALSE),
      MultiSelect(FALSE) {}

void MDITabDefaults::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << Location << Style << CloseButton << ShowIcons << AutoColor << TabListMenu << TabSwap << BorderSize;
    } else {
        ar >> Location >> Style >> CloseButton >> ShowIcons >> AutoColor >> TabListMenu >> TabSwap >> BorderSize;
    }
}

// ---- Construction ----------------------------------------------------------------------------------

HWND CQelPMainClientAreaWnd::DropTargetClient = NULL;
HCURSOR CQelPMainClientAreaWnd::MoveCursor = NULL;
HCURSOR CQelPMainClientAreaWnd::NoDropCursor = NULL;

BEGIN_MESSAGE_MAP(CQelPMainClientAreaWnd, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_NCPAINT()
    ON_WM_NCACTIVATE()
    ON_WM_STYLECHANGING()
    ON_MESSAGE(WM_MDIDESTROY, &CQelPMainClientAreaWnd::OnMDIDestroy)
    ON_MESSAGE(WM_MDINEXT, &CQelPMainClientAreaWnd::OnMDINext)
    ON_MESSAGE(WM_MDIREFRESHMENU, &CQelPMainClientAreaWnd::OnMDIRefreshMenu)
    ON_MESSAGE(WM_MDISETMENU, &CQelPMainClientAreaWnd::OnMDISetMenu)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CQelPMainClientAreaWnd::OnIdleUpdateCmdUI)
    ON_MESSAGE(kUpdateTabsMessage, &CQelPMainClientAreaWnd::OnUpdateTabs)
    ON_REGISTERED_MESSAGE(QelM_ONCHANGE_ACTIVE_TAB, &CQelPMainClientAreaWnd::OnChangeActiveTab)
    ON_REGISTERED_MESSAGE(QelM_GETDRAGBOUNDS, &CQelPMainClientAreaWnd::OnGetDragBounds)
    ON_REGISTERED_MESSAGE(QelM_ON_DRAGCOMPLETE, &CQelPMainClientAreaWnd::OnDragComplete)
    ON_REGISTERED_MESSAGE(QelM_ON_TABGROUPMOUSEMOVE, &CQelPMainClientAreaWnd::OnTabGroupMouseMove)
    ON_REGISTERED_MESSAGE(QelM_ON_CANCELTABMOVE, &CQelPMainClientAreaWnd::OnCancelTabMove)
    ON_REGISTERED_MESSAGE(QelM_ON_MOVETABCOMPLETE, &CQelPMainClientAreaWnd::OnMoveTabComplete)
END_MESSAGE_MAP()

CQelPMainClientAreaWnd::CQelPMainClientAreaWnd()
    : TabsShown(FALSE),
      MDITabsEnabled(FALSE),
      MarkNewTabWindows(FALSE),
      GroupsEnabled(FALSE),
      Orientation(0),
      MinGroupSize(40),
      DropRect(0, 0, 0, 0),
      DropVertical(0),
      NewGroupZone(40),
      Loading(FALSE),
      UpdatesSuspended(FALSE),
      ResizingGroups(FALSE),
      AreaFocused(FALSE),
      TearOffEnabled(FALSE),
      DraggingLastTab(FALSE),
      DragWnd(NULL),
      DragRectWnd(NULL) {}

CQelPMainClientAreaWnd::~CQelPMainClientAreaWnd() {
    DestroyDragWnd();
    if (DragRectWnd != NULL && DragRectWnd->GetSafeHwnd() != NULL) DragRectWnd->DestroyWindow();
    for (POSITION pos = Groups.GetHeadPosition(); pos != NULL;) {
        CQelPTabWnd* pGroup = static_cast<CQelPTabWnd*>(Groups.GetNext(pos));
        if (pGroup == &DefaultTabWnd) continue;
        if (pGroup->GetSafeHwnd() != NULL) pGroup->DestroyWindow();
        delete pGroup;
    }
    Groups.RemoveAll();
    for (POSITION pos = SparePool.GetHeadPosition(); pos != NULL;) {
        CQelPTabWnd* pGroup = static_cast<CQelPTabWnd*>(SparePool.GetNext(pos));
        if (pGroup == &DefaultTabWnd) continue;
        if (pGroup->GetSafeHwnd() != NULL) pGroup->DestroyWindow();
        delete pGroup;
    }
    SparePool.RemoveAll();
    for (POSITION pos = GroupImages.GetStartPosition(); pos != NULL;) {
        HWND hwnd;
        CImageList* pImages;
        GroupImages.GetNextAssoc(pos, hwnd, pImages);
        delete pImages;
    }
    GroupImages.RemoveAll();
    GroupIconIndexes.clear();
    for (POSITION pos = ArchivedObjects.GetHeadPosition(); pos != NULL;) delete ArchivedObjects.GetNext(pos);
    ArchivedObjects.RemoveAll();
}

CQelPMDIFrameWnd* CQelPMainClientAreaWnd::GetMDIFrame() const {
    if (GetSafeHwnd() == NULL) return NULL;
    return DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
}

BOOL CQelPMainClientAreaWnd::IsInternalScrollBarEnabled() const {
    return (g_QelGlobalData.dwThemedScrollBars & QelScrollBarMask_MDIClient) != 0;
}

void CQelPMainClientAreaWnd::PreSubclassWindow() {
    TQelPInternalScrollBarWrapperWnd<CWnd>::PreSubclassWindow();
    CreateTabGroup(&DefaultTabWnd);
}

// ---- Options and groups -------------------------------------------------------------------------------

void CQelPMainClientAreaWnd::ApplyOptions(CQelPTabWnd* pTabWnd) {
    if (pTabWnd == NULL || pTabWnd->GetSafeHwnd() == NULL) return;
    const MDITabDefaults& o = Options;
    pTabWnd->SetTabStyle(o.Style);
    pTabWnd->SetLocation(o.Location);
    pTabWnd->m_bCloseBtn = o.CloseButton;
    pTabWnd->SetCloseButtonMode(o.TabButtonMode != 0 ? o.TabButtonMode : (o.ActiveTabButton ? 1 : 0));
    pTabWnd->EnableTabListMenu(o.TabListMenu);
    pTabWnd->SetAutoColoring(o.AutoColor);
    pTabWnd->m_bEnableTabSwap = o.TabSwap;
    pTabWnd->SetTabBorderSize(o.BorderSize, TRUE);
    pTabWnd->EnableOwnerToolTips(o.OwnerToolTips);
    // Every MDI tab window: no strip without visible tabs, no background
    // erase, right-button activation, the children's own windows.
    pTabWnd->SetHideNoTabs(TRUE);
    pTabWnd->m_bNoBackgroundErase = TRUE;
    pTabWnd->m_bActivateTabOnRightClick = TRUE;
    pTabWnd->m_bIsMDITabs = TRUE;
    pTabWnd->m_bEnableWrapping = FALSE;
    pTabWnd->m_bHideInactiveWnd = FALSE;
    // The look draws the border around the window area unless the options
    // ask for the classic three-dimensional one.
    if (pTabWnd->m_bVisualManagerBorder != o.PaintOption) {
        pTabWnd->m_bVisualManagerBorder = o.PaintOption;
        pTabWnd->Invalidate();
        pTabWnd->UpdateWindow();
    }
    pTabWnd->m_bAutoSizeWindow = FALSE;
    pTabWnd->m_bTopEdge = TRUE;
    pTabWnd->EnableBoldActiveTab(o.BoldActiveTab);
    pTabWnd->m_bActivateLastVisibleTab = TRUE;
    pTabWnd->UseLargeFont(o.LargeFont);
    pTabWnd->EnableMultipleSelection(o.MultiSelect);
    pTabWnd->m_bAutoDestroyWindow = FALSE;
    pTabWnd->RecalcLayout();
}

CImageList* CQelPMainClientAreaWnd::GetImagesOf(CQelPTabWnd* pTabWnd) {
    if (IsMDITabbedGroup() && pTabWnd != NULL) {
        CImageList* pImages = NULL;
        if (GroupImages.Lookup(pTabWnd->GetSafeHwnd(), pImages)) return pImages;
        return NULL;
    }
    return &Images;
}

void CQelPMainClientAreaWnd::ForgetGroupIcons(HWND hwndGroup) {
    for (auto it = GroupIconIndexes.begin(); it != GroupIconIndexes.end();) {
        if (it->first.first == hwndGroup)
            it = GroupIconIndexes.erase(it);
        else
            ++it;
    }
}

CQelPTabWnd* CQelPMainClientAreaWnd::CreateTabGroup(CQelPTabWnd* pTabWnd) {
    const BOOL bGroups = GroupsEnabled;
    BOOL bReused = FALSE;
    if (pTabWnd == NULL) {
        if (Options.ReuseGroups && bGroups && !SparePool.IsEmpty()) {
            CQelPTabWnd* pSpare = static_cast<CQelPTabWnd*>(SparePool.RemoveTail());
            if (pSpare->GetSafeHwnd() != NULL) {
                pTabWnd = pSpare;
                bReused = TRUE;
            } else {
                delete pSpare;
            }
        }
        if (pTabWnd == NULL) {
            CQelPMDIFrameWnd* pFrame = GetMDIFrame();
            pTabWnd = pFrame != NULL ? pFrame->CreateTabWindowObject() : new CQelPTabWnd;
            if (pTabWnd == NULL) return NULL;
        }
        pTabWnd->SetAreaFocused(AreaFocused);
    }
    CWnd* pParent = bGroups ? static_cast<CWnd*>(this) : CWnd::FromHandle(::GetParent(m_hWnd));
    if (bReused) {
        if (pTabWnd->GetParent() != pParent) pTabWnd->SetParent(pParent);
        pTabWnd->SetTabStyle(Options.Style);
        pTabWnd->SetLocation(Options.Location);
        pTabWnd->m_bCloseBtn = Options.CloseButton;
    } else if (pTabWnd->GetSafeHwnd() == NULL) {
        if (!pTabWnd->Create(Options.Style, CRect(0, 0, 0, 0), pParent, (UINT)-1, Options.Location,
                             Options.CloseButton)) {
            if (pTabWnd != &DefaultTabWnd) delete pTabWnd;
            return NULL;
        }
        // Inserting a tab leaves a marked window hidden.
        if (MarkNewTabWindows) pTabWnd->m_bKeepHiddenOnInsert = TRUE;
    }
    if (Options.OwnerToolTips) pTabWnd->EnableOwnerToolTips(TRUE);
    ApplyOptions(pTabWnd);
    if (!TabsShown) pTabWnd->ShowWindow(SW_HIDE);
    // The tab icons.
    CImageList* pImages = NULL;
    if (bGroups) {
        if (GroupImages.Lookup(pTabWnd->GetSafeHwnd(), pImages)) {
            pImages->DeleteImageList();
            ForgetGroupIcons(pTabWnd->GetSafeHwnd());
        } else {
            pImages = new CImageList;
            GroupImages.SetAt(pTabWnd->GetSafeHwnd(), pImages);
        }
    } else {
        pImages = &Images;
        if (pImages->GetSafeHandle() != NULL) return pTabWnd;
    }
    pImages->Create(g_QelGlobalData.cxSmIcon, g_QelGlobalData.cySmIcon, ILC_COLOR32 | ILC_MASK, 0, 1);
    return pTabWnd;
}

CQelPTabWnd* CQelPMainClientAreaWnd::AddTabGroup(CQelPTabWnd* pAfter, CRect rect, BOOL bVertical) {
    POSITION posAfter = Groups.Find(pAfter);
    if (posAfter == NULL) return NULL;
    CQelPTabWnd* pNew = CreateTabGroup(NULL);
    if (pNew == NULL) return NULL;
    Groups.InsertAfter(posAfter, pNew);
    const int nMode = bVertical ? CQelPTabWnd::RESIZE_VERT : CQelPTabWnd::RESIZE_HORIZ;
    pAfter->SetResizeMode(nMode);
    pNew->SetResizeMode(Groups.GetTail() == pNew ? CQelPTabWnd::RESIZE_NO : nMode);
    Orientation = nMode;
    CRect rectAfter;
    pAfter->GetWindowRect(&rectAfter);
    ScreenToClient(&rectAfter);
    CRect rectNew = rect;
    if (bVertical) {
        rectAfter.right -= rect.Width();
        rectNew.top = rectAfter.top;
        rectNew.bottom = rectAfter.bottom;
        rectNew.left = rectAfter.right;
        rectNew.right = rectNew.left + rect.Width();
    } else {
        rectAfter.bottom -= rect.Height();
        rectNew.left = rectAfter.left;
        rectNew.right = rectAfter.right;
        rectNew.top = rectAfter.bottom;
        rectNew.bottom = rectNew.top + rect.Height();
    }
    pAfter->SetWindowPos(NULL, rectAfter.left, rectAfter.top, rectAfter.Width(), rectAfter.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
    pNew->SetWindowPos(NULL, rectNew.left, rectNew.top, rectNew.Width(), rectNew.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    AdjustMDIChildren(pAfter);
    pNew->SetAreaFocused(AreaFocused);
    return pNew;
}

void CQelPMainClientAreaWnd::RemoveTabGroup(CQelPTabWnd* pGroup, BOOL bRecalcLayout) {
    POSITION pos = Groups.Find(pGroup);
    if (pos == NULL) return;
    // The neighbour takes the group's place.
    POSITION posNeighbour = pos;
    if (pos == Groups.GetHeadPosition())
        Groups.GetNext(posNeighbour);
    else
        Groups.GetPrev(posNeighbour);
    CQelPTabWnd* pNeighbour = posNeighbour != NULL ? static_cast<CQelPTabWnd*>(Groups.GetAt(posNeighbour)) : NULL;
    if (pNeighbour != NULL && pGroup->GetSafeHwnd() != NULL) {
        CRect rectGroup, rectNeighbour;
        pGroup->GetWindowRect(&rectGroup);
        pNeighbour->GetWindowRect(&rectNeighbour);
        rectNeighbour.UnionRect(&rectNeighbour, &rectGroup);
        ScreenToClient(&rectNeighbour);
        pNeighbour->SetWindowPos(NULL, rectNeighbour.left, rectNeighbour.top, rectNeighbour.Width(),
                                 rectNeighbour.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        AdjustMDIChildren(pNeighbour);
    }
    Groups.RemoveAt(pos);
    if (pGroup->GetSafeHwnd() != NULL) pGroup->ShowWindow(SW_HIDE);
    if (!Groups.IsEmpty()) static_cast<CQelPTabWnd*>(Groups.GetTail())->SetResizeMode(CQelPTabWnd::RESIZE_NO);
    if (Groups.GetCount() <= 1) Orientation = 0;
    CImageList* pImages = NULL;
    if (GroupImages.Lookup(pGroup->GetSafeHwnd(), pImages)) {
        delete pImages;
        GroupImages.RemoveKey(pGroup->GetSafeHwnd());
    }
    ForgetGroupIcons(pGroup->GetSafeHwnd());
    pGroup->ResetImages();
    SparePool.AddTail(pGroup);
    (void)bRecalcLayout;
}

void CQelPMainClientAreaWnd::AdjustMDIChildren(CQelPTabWnd* pGroup) {
    if (pGroup == NULL || pGroup->GetSafeHwnd() == NULL || !pGroup->IsWindowVisible()) return;
    CRect rectArea;
    pGroup->GetWndArea(rectArea);
    pGroup->MapWindowPoints(this, &rectArea);
    const int iActive = pGroup->GetActiveTab();
    for (int i = 0; i < pGroup->GetTabsNum(); i++) {
        CWnd* pChild = pGroup->GetTabWnd(i);
        if (pChild == NULL || pChild->GetSafeHwnd() == NULL) continue;
        if (pChild->IsIconic()) pChild->ShowWindow(SW_RESTORE);
        if (i == iActive)
            pChild->SetWindowPos(CWnd::FromHandle(HWND_TOP), rectArea.left, rectArea.top, rectArea.Width(),
                                 rectArea.Height(), SWP_NOACTIVATE);
        else
            pChild->SetWindowPos(NULL, rectArea.left, rectArea.top, rectArea.Width(), rectArea.Height(),
                                 SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
        // A child with a taskbar tab: a new thumbnail, and its tab in order
        // (both do nothing for a child without a tab).
        if (CQelPMDIChildWnd* pLibraryChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, pChild)) {
            pLibraryChild->InvalidateIconicBitmaps();
            pLibraryChild->SetTaskbarTabOrder();
        }
    }
}

void CQelPMainClientAreaWnd::CloseAllChildren(CQelPTabWnd* pGroup) {
    if (pGroup != NULL) {
        for (int i = pGroup->GetTabsNum() - 1; i >= 0; i--) {
            CWnd* pChild = pGroup->GetTabWnd(i);
            if (pChild != NULL && pChild->GetSafeHwnd() != NULL) pChild->SendMessage(WM_CLOSE);
        }
        return;
    }
    if (GetSafeHwnd() == NULL) return;
    CList<HWND, HWND> lstChildren;
    for (HWND hwnd = ::GetWindow(m_hWnd, GW_CHILD); hwnd != NULL; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT))
        if (LibraryChildOfHandle(hwnd) != NULL) lstChildren.AddTail(hwnd);
    for (POSITION pos = lstChildren.GetHeadPosition(); pos != NULL;) {
        HWND hwnd = lstChildren.GetNext(pos);
        if (::IsWindow(hwnd)) ::SendMessageW(hwnd, WM_CLOSE, 0, 0);
    }
}

CQelPTabWnd* CQelPMainClientAreaWnd::GetActiveGroup() const {
    for (POSITION pos = Groups.GetHeadPosition(); pos != NULL;) {
        CQelPTabWnd* pGroup = static_cast<CQelPTabWnd*>(Groups.GetNext(pos));
        if (pGroup->IsActiveInMDITabGroup()) return pGroup;
    }
    return NULL;
}

CQelPTabWnd* CQelPMainClientAreaWnd::FindGroupOf(HWND hwndChild, int* piTab) const {
    for (POSITION pos = Groups.GetHeadPosition(); pos != NULL;) {
        CQelPTabWnd* pGroup = static_cast<CQelPTabWnd*>(Groups.GetNext(pos));
        const int iTab = pGroup->GetTabFromHwnd(hwndChild);
        if (iTab >= 0) {
            if (piTab != NULL) *piTab = iTab;
            return pGroup;
        }
    }
    return NULL;
}

CQelPTabWnd* CQelPMainClientAreaWnd::GetGroupOfActiveChild() const {
    if (GetSafeHwnd() == NULL) return NULL;
    HWND hwndActive = (HWND)::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0);
    return hwndActive != NULL ? FindGroupOf(hwndActive, NULL) : NULL;
}

CQelPTabWnd* CQelPMainClientAreaWnd::GetNextGroup(CQelPTabWnd* pGroup) const {
    POSITION pos = Groups.Find(pGroup);
    if (pos == NULL) return NULL;
    Groups.GetNext(pos);
    return pos != NULL ? static_cast<CQelPTabWnd*>(Groups.GetAt(pos)) : NULL;
}

CQelPTabWnd* CQelPMainClientAreaWnd::GroupFromPoint(CPoint ptScreen) const {
    for (POSITION pos = Groups.GetHeadPosition(); pos != NULL;) {
        CQelPTabWnd* pGroup = static_cast<CQelPTabWnd*>(Groups.GetNext(pos));
        CRect rect;
        pGroup->GetWindowRect(&rect);
        if (rect.PtInRect(ptScreen)) return pGroup;
    }
    return NULL;
}

BOOL CQelPMainClientAreaWnd::IsMDIChildMaximized() const {
    if (IsMDITabbedGroup() || GetSafeHwnd() == NULL) return FALSE;
    BOOL bMaximized = FALSE;
    HWND hwndActive = (HWND)::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, (LPARAM)&bMaximized);
    return hwndActive != NULL && (::GetWindowLongW(hwndActive, GWL_STYLE) & WS_MAXIMIZE) != 0;
}

BOOL CQelPMainClientAreaWnd::IsTabGroup(const CWnd* pWnd) const {
    if (!IsMDITabbedGroup() || pWnd == NULL) return FALSE;
    for (POSITION pos = Groups.GetHeadPosition(); pos != NULL;) {
        const CWnd* pGroup = static_cast<const CWnd*>(Groups.GetNext(pos));
        if (pGroup == pWnd || pGroup->GetSafeHwnd() == pWnd->GetSafeHwnd()) return TRUE;
    }
    return FALSE;
}

CQelPMDIChildWnd* CQelPMainClientAreaWnd::GetNextTaskbarChild(CQelPMDIChildWnd* pChild) const {
    CList<CQelPTabWnd*, CQelPTabWnd*> lstTabWnds;
    if (IsMDITabbedGroup()) {
        for (POSITION pos = Groups.GetHeadPosition(); pos != NULL;)
            lstTabWnds.AddTail(static_cast<CQelPTabWnd*>(Groups.GetNext(pos)));
    } else {
        lstTabWnds.AddTail(const_cast<CQelPTabWnd*>(&DefaultTabWnd));
    }
    BOOL bFound = FALSE;
    for (POSITION pos = lstTabWnds.GetHeadPosition(); pos != NULL;) {
        CQelPTabWnd* pTabWnd = lstTabWnds.GetNext(pos);
        if (pTabWnd->GetSafeHwnd() == NULL) continue;
        for (int i = 0; i < pTabWnd->GetTabsNum(); i++) {
            CQelPMDIChildWnd* pTabChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, pTabWnd->GetTabWnd(i));
            if (pTabChild == pChild) {
                bFound = TRUE;
                continue;
            }
            if (!bFound || pTabChild == NULL || pTabChild->GetSafeHwnd() == NULL) continue;
            if (pTabChild->IsRegisteredWithTaskbarTabs()) return pTabChild;
        }
    }
    return NULL;
}

// ---- Modes ------------------------------------------------------------------------------------------

void CQelPMainClientAreaWnd::EnableMDITabs(BOOL bEnable, const MDITabDefaults& options) {
    if (IsMDITabbedGroup()) EnableMDITabbedGroups(FALSE, options);
    MDITabsEnabled = TabsShown = bEnable;
    Options = options;
    ApplyOptions(&DefaultTabWnd);
    const BOOL bMaximized = IsMDIChildMaximized();
    if (bEnable) {
        UpdateTabs(FALSE);
        if (!bMaximized) ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED | SWP_NOZORDER);
    } else if (!bMaximized) {
        ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED | SWP_NOZORDER);
    }
    if (DefaultTabWnd.GetSafeHwnd() != NULL) DefaultTabWnd.ShowWindow(bEnable ? SW_SHOW : SW_HIDE);
    BringWindowToTop();
    if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, GetParent())) pFrame->RecalcLayout();
    const UINT uiFlags = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;
    RedrawWindow(NULL, NULL, uiFlags);
    if (DefaultTabWnd.GetSafeHwnd() != NULL) DefaultTabWnd.RedrawWindow(NULL, NULL, uiFlags);
}

void CQelPMainClientAreaWnd::EnableMDITabbedGroups(BOOL bEnable, const MDITabDefaults& options) {
    if (AreMDITabs()) {
        MDITabsEnabled = FALSE;
        TabsShown = FALSE;
        DefaultTabWnd.RemoveAllTabs();
    }
    if (DefaultTabWnd.GetSafeHwnd() != NULL) DefaultTabWnd.ShowWindow(SW_HIDE);
    HWND hwndActive = GetSafeHwnd() != NULL ? (HWND)::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0) : NULL;
    if (!bEnable) {
        for (POSITION pos = Groups.GetHeadPosition(); pos != NULL;) {
            CQelPTabWnd* pGroup = static_cast<CQelPTabWnd*>(Groups.GetNext(pos));
            pGroup->ShowWindow(SW_HIDE);
            for (int i = 0; i < pGroup->GetTabsNum(); i++) {
                CWnd* pChild = pGroup->GetTabWnd(i);
                if (pChild != NULL && pChild->GetSafeHwnd() != NULL)
                    pChild->ModifyStyle(0, QelMDIChildCaptionStyles | WS_SYSMENU, SWP_FRAMECHANGED | SWP_NOZORDER);
            }
        }
    }
    GroupsEnabled = bEnable;
    TabsShown = bEnable;
    const BOOL bMaximized = IsMDIChildMaximized();
    if (bEnable) {
        Options = options;
        if (!bMaximized) ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED | SWP_NOZORDER);
        for (POSITION pos = Groups.GetHeadPosition(); pos != NULL;) {
            CQelPTabWnd* pGroup = static_cast<CQelPTabWnd*>(Groups.GetNext(pos));
            pGroup->ShowWindow(SW_SHOWNA);
            ApplyOptions(pGroup);
        }
        UpdateMDITabbedGroups(TRUE);
        for (POSITION pos = Groups.GetHeadPosition(); pos != NULL;)
            static_cast<CQelPTabWnd*>(Groups.GetNext(pos))->RecalcLayout();
        if (hwndActive != NULL && ::IsWindow(hwndActive)) ::SendMessageW(m_hWnd, WM_MDIACTIVATE, (WPARAM)hwndActive, 0);
    } else {
        if (!bMaximized) ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED | SWP_NOZORDER);
        if (CQelPMDIChildWnd::s_bMaximizeMDIChild) {
            UpdatesSuspended = TRUE;
            // Collected first: the frame changes reorder the children.
            CList<HWND, HWND> lstChildren;
            for (HWND hwnd = ::GetWindow(m_hWnd, GW_CHILD); hwnd != NULL; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT))
                lstChildren.AddTail(hwnd);
            for (POSITION pos = lstChildren.GetHeadPosition(); pos != NULL;) {
                CQelPMDIChildWnd* pChild = LibraryChildOfHandle(lstChildren.GetNext(pos));
                if (pChild != NULL && pChild->CanShowOnMDITabs())
                    pChild->SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
            }
            UpdatesSuspended = FALSE;
        }
        UpdateTabs(FALSE);
    }
    if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, GetParent())) pFrame->RecalcLayout();
}

// ---- Synchronising ----------------------------------------------------------------------------------

void CQelPMainClientAreaWnd::UpdateTabs(BOOL bEnsureVisible) {
    // A loading layout places the restored children itself.
    if (GetSafeHwnd() == NULL || UpdatesSuspended || Loading) return;
    if (IsMDITabbedGroup()) {
        UpdateMDITabbedGroups(bEnsureVisible);
        return;
    }
    if (!AreMDITabs() || DefaultTabWnd.GetSafeHwnd() == NULL) return;
    const int nTabsBefore = DefaultTabWnd.GetTabsNum();
    BOOL bChanged = FALSE;
    if (!Options.ShowIcons && Images.GetSafeHandle() != NULL && Images.GetImageCount() > 0) {
        Images.SetImageCount(0);
        IconIndexes.RemoveAll();
        DefaultTabWnd.ClearImageList();
    }
    CList<HWND, HWND> lstChildren;
    for (HWND hwnd = ::GetWindow(m_hWnd, GW_CHILD); hwnd != NULL; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT))
        lstChildren.AddTail(hwnd);
    for (POSITION posChild = lstChildren.GetHeadPosition(); posChild != NULL;) {
        const HWND hwnd = lstChildren.GetNext(posChild);
        if (!::IsWindow(hwnd)) continue;
        CWnd* pWnd = CWnd::FromHandle(hwnd);
        if (IsTabGroup(pWnd) || hwnd == DefaultTabWnd.GetSafeHwnd()) continue;
        CQelPTabWnd* pGroupWnd = DYNAMIC_DOWNCAST(CQelPTabWnd, CWnd::FromHandlePermanent(hwnd));
        if (pGroupWnd != NULL) continue;
        CQelPMDIChildWnd* pChild = LibraryChildOfHandle(hwnd);
        CString strLabel, strToolTip;
        HICON hIcon = NULL;
        BOOL bOwnIcon = FALSE;
        BOOL bCanTab = TRUE;
        COLORREF clrBk = QelNoColor, clrText = QelNoColor;
        BOOL bToBeDestroyed = FALSE;
        if (pChild != NULL) {
            pChild->GetTabInfo(strLabel, strToolTip, hIcon, bOwnIcon);
            bCanTab = pChild->CanShowOnMDITabs();
            clrBk = pChild->GetMDITabBkColor();
            clrText = pChild->GetMDITabTextColor();
            bToBeDestroyed = pChild->IsToBeDestroyed();
        } else {
            pWnd->GetWindowText(strLabel);
            hIcon = (HICON)::SendMessageW(hwnd, WM_GETICON, ICON_SMALL, 0);
            if (hIcon == NULL) hIcon = (HICON)::GetClassLongPtrW(hwnd, GCLP_HICONSM);
        }
        int iImage = -1;
        if (Options.ShowIcons && hIcon != NULL) {
            // A library child's taskbar tab follows its icon.
            if (pChild != NULL) pChild->SetTaskbarTabIcon(hIcon);
            if (!IconIndexes.Lookup(hIcon, iImage)) {
                if (Images.GetSafeHandle() == NULL)
                    Images.Create(g_QelGlobalData.cxSmIcon, g_QelGlobalData.cySmIcon, ILC_COLOR32 | ILC_MASK, 0, 1);
                iImage = ImageList_ReplaceIcon(Images.GetSafeHandle(), -1, hIcon);
                IconIndexes.SetAt(hIcon, iImage);
                if (Images.GetImageCount() == 1) DefaultTabWnd.SetImageList(Images.GetSafeHandle());
            }
        }
        const int iTab = DefaultTabWnd.GetTabFromHwnd(hwnd);
        if (iTab >= 0) {
            if (!::IsWindowVisible(hwnd) || !bCanTab) {
                DefaultTabWnd.RemoveTab(iTab);
                bChanged = TRUE;
                continue;
            }
            CString strOld;
            DefaultTabWnd.GetTabLabel(iTab, strOld);
            if (strOld != strLabel) {
                DefaultTabWnd.SetTabLabel(iTab, strLabel);
                bChanged = TRUE;
            }
            if ((int)DefaultTabWnd.GetTabIcon(iTab) != iImage) {
                DefaultTabWnd.SetTabIcon(iTab, (UINT)iImage);
                bChanged = TRUE;
            }
            // A child that gives no colour any more gets the tab window's own back.
            if (DefaultTabWnd.GetTabBkColor(iTab) != clrBk) {
                DefaultTabWnd.SetTabBkColor(iTab, clrBk);
                bChanged = TRUE;
            }
            if (DefaultTabWnd.GetTabTextColor(iTab) != clrText) {
                DefaultTabWnd.SetTabTextColor(iTab, clrText);
                bChanged = TRUE;
            }
        } else if (bCanTab && !bToBeDestroyed && ::IsWindowVisible(hwnd)) {
            DefaultTabWnd.AddTab(pWnd, strLabel, (UINT)iImage, TRUE);
            const int iNew = DefaultTabWnd.GetTabsNum() - 1;
            if (clrBk != QelNoColor) DefaultTabWnd.SetTabBkColor(iNew, clrBk);
            if (clrText != QelNoColor) DefaultTabWnd.SetTabTextColor(iNew, clrText);
            DefaultTabWnd.SetActiveTab(iNew);
            bChanged = TRUE;
        }
    }
    HWND hwndActive = (HWND)::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0);
    if (hwndActive != NULL) {
        ::BringWindowToTop(hwndActive);
        const int iActive = DefaultTabWnd.GetTabFromHwnd(hwndActive);
        if (iActive >= 0 && iActive != DefaultTabWnd.GetActiveTab()) DefaultTabWnd.SetActiveTab(iActive);
    }
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, GetParent());
    if (bChanged && pFrame != NULL) pFrame->RecalcLayout();
    if (bEnsureVisible && DefaultTabWnd.GetActiveTab() >= 0) DefaultTabWnd.EnsureVisible(DefaultTabWnd.GetActiveTab());
    const int nTabsAfter = DefaultTabWnd.GetTabsNum();
    if ((nTabsBefore == 0 && nTabsAfter > 0) || nTabsAfter == 0) {
        if (pFrame != NULL) pFrame->RecalcLayout();
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    }
}

void CQelPMainClientAreaWnd::UpdateMDITabbedGroups(BOOL bEnsureVisible) {
    if (GetSafeHwnd() == NULL || UpdatesSuspended || Loading) return;
    BOOL bChanged = FALSE;
    HWND hwndNewlyTabbed = NULL;
    CList<HWND, HWND> lstChildren;
    for (HWND hwnd = ::GetWindow(m_hWnd, GW_CHILD); hwnd != NULL; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT))
        if (LibraryChildOfHandle(hwnd) != NULL) lstChildren.AddTail(hwnd);
    for (POSITION posChild = lstChildren.GetHeadPosition(); posChild != NULL;) {
        CQelPMDIChildWnd* pChild = LibraryChildOfHandle(lstChildren.GetNext(posChild));
        if (pChild == NULL) continue;
        const DWORD dwStrip = QelMDIChildCaptionStyles | WS_SYSMENU | WS_MAXIMIZE;
        if (pChild->GetStyle() & dwStrip) pChild->ModifyStyle(dwStrip, 0, SWP_NOZORDER);
        CString strLabel, strToolTip;
        HICON hIcon = NULL;
        BOOL bOwnIcon = FALSE;
        pChild->GetTabInfo(strLabel, strToolTip, hIcon, bOwnIcon);
        const COLORREF clrBk = pChild->GetMDITabBkColor();
        const COLORREF clrText = pChild->GetMDITabTextColor();
        const BOOL bCanTab = pChild->CanShowOnMDITabs();
        CQelPTabWnd* pGroup = pChild->GetRelatedTabGroup();
        int iTab = -1;
        if (pGroup != NULL && Groups.Find(pGroup) != NULL) {
            iTab = pGroup->GetTabFromHwnd(pChild->GetSafeHwnd());
            if (iTab >= 0) {
                if (pChild->IsWindowVisible() && bCanTab) {
                    CString strOld;
                    pGroup->GetTabLabel(iTab, strOld);
                    if (strOld != strLabel) {
                        pGroup->SetTabLabel(iTab, strLabel);
                        bChanged = TRUE;
                    }
                } else {
                    pGroup->RemoveTab(iTab);
                    pChild->SetRelatedTabGroup(NULL);
                    if (pGroup->GetTabsNum() == 0) RemoveTabGroup(pGroup);
                    bChanged = TRUE;
                    continue;
                }
            }
        } else if (!pChild->IsToBeDestroyed() && bCanTab && pChild->IsWindowVisible()) {
            if (Groups.IsEmpty()) {
                CQelPTabWnd* pNew = CreateTabGroup(NULL);
                if (pNew == NULL) continue;
                Groups.AddTail(pNew);
                CRect rectClient;
                GetClientRect(&rectClient);
                pNew->SetWindowPos(NULL, rectClient.left, rectClient.top, rectClient.Width(), rectClient.Height(),
                                   SWP_NOZORDER | SWP_NOACTIVATE);
            }
            pGroup = GetActiveGroup();
            if (pGroup == NULL) pGroup = static_cast<CQelPTabWnd*>(Groups.GetHead());
            pGroup->AddTab(pChild, strLabel, (UINT)-1, TRUE);
            iTab = pGroup->GetTabsNum() - 1;
            if (iTab == 0) {
                HWND hwndFocus = ::GetFocus();
                pGroup->SetAreaFocused(hwndFocus != NULL && (hwndFocus == m_hWnd || ::IsChild(m_hWnd, hwndFocus)));
            }
            if (clrBk != QelNoColor) pGroup->SetTabBkColor(iTab, clrBk);
            if (clrText != QelNoColor) pGroup->SetTabTextColor(iTab, clrText);
            pChild->SetRelatedTabGroup(pGroup);
            pGroup->ShowWindow(SW_SHOWNA);
            hwndNewlyTabbed = pChild->GetSafeHwnd();
            bChanged = TRUE;
        } else {
            continue;
        }
        if (pGroup == NULL || iTab < 0) continue;
        CImageList* pImages = GetImagesOf(pGroup);
        if (Options.ShowIcons && pImages != NULL && hIcon != NULL) {
            if (pImages->GetSafeHandle() == NULL)
                pImages->Create(g_QelGlobalData.cxSmIcon, g_QelGlobalData.cySmIcon, ILC_COLOR32 | ILC_MASK, 0, 1);
            // An icon the group's list holds already keeps its image.
            const std::pair<HWND, HICON> key(pGroup->GetSafeHwnd(), hIcon);
            auto found = GroupIconIndexes.find(key);
            int iImage = found != GroupIconIndexes.end() ? found->second : -1;
            if (iImage < 0 || iImage >= pImages->GetImageCount()) {
                iImage = ImageList_ReplaceIcon(pImages->GetSafeHandle(), -1, hIcon);
                GroupIconIndexes[key] = iImage;
            }
            if (pGroup->GetImageList() == NULL || pGroup->GetImageList()->GetSafeHandle() != pImages->GetSafeHandle())
                pGroup->SetImageList(pImages->GetSafeHandle());
            if ((int)pGroup->GetTabIcon(iTab) != iImage) pGroup->SetTabIcon(iTab, (UINT)iImage);
        } else if (!Options.ShowIcons && pImages != NULL && pImages->GetSafeHandle() != NULL &&
                   pImages->GetImageCount() > 0) {
            pImages->SetImageCount(0);
            ForgetGroupIcons(pGroup->GetSafeHwnd());
            pGroup->ClearImageList();
        }
        // The child's taskbar tab shows the child's icon; without icons on
        // the tabs, a child without one of its own shows the application's
        // default icon there.
        if (!Options.ShowIcons && hIcon == NULL) hIcon = g_QelGlobalData.hiconApp;
        if (hIcon != NULL) pChild->SetTaskbarTabIcon(hIcon);
    }
    for (POSITION pos = Groups.GetHeadPosition(); pos != NULL;)
        AdjustMDIChildren(static_cast<CQelPTabWnd*>(Groups.GetNext(pos)));
    if (bChanged) {
        if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, GetParent())) pFrame->RecalcLayout();
    }
    if (hwndNewlyTabbed != NULL && ::IsWindow(hwndNewlyTabbed)) {
        ::SendMessageW(m_hWnd, WM_MDIACTIVATE, (WPARAM)hwndNewlyTabbed, 0);
        ::BringWindowToTop(hwndNewlyTabbed);
    }
    // The active child's tab is the current one of its group (a child may
    // have been activated before it had a tab).
    HWND hwndActive = (HWND)::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0);
    if (hwndActive != NULL) SetActiveTab(hwndActive);
    if (bEnsureVisible) {
        CQelPTabWnd* pActive = GetActiveGroup();
        if (pActive != NULL && pActive->GetActiveTab() >= 0) pActive->EnsureVisible(pActive->GetActiveTab());
    }
}

void CQelPMainClientAreaWnd::SetActiveTab(HWND hwndChild) {
    if (UpdatesSuspended || GetSafeHwnd() == NULL) return;
    if (IsMDITabbedGroup()) {
        int iTab = -1;
        CQelPTabWnd* pGroup = FindGroupOf(hwndChild, &iTab);
        if (pGroup == NULL) return;
        CRect rectGroup;
        pGroup->GetWindowRect(&rectGroup);
        if (rectGroup.IsRectEmpty()) {
            if (CFrameWnd* pTop = GetTopLevelFrame()) pTop->RecalcLayout();
        }
        CQelPTabWnd* pPrevious = GetActiveGroup();
        if (pPrevious != NULL && pPrevious != pGroup) {
            pPrevious->m_bIsActiveInMDITabGroup = FALSE;
            if (pPrevious->IsAreaFocused())
                pPrevious->Invalidate();
            else
                pPrevious->InvalidateTab(pPrevious->GetActiveTab());
            pPrevious->UpdateWindow();
        }
        pGroup->m_bIsActiveInMDITabGroup = TRUE;
        if (pGroup->GetActiveTab() != iTab) pGroup->SetActiveTab(iTab);
        pGroup->Invalidate();
        pGroup->UpdateWindow();
        return;
    }
    if (DefaultTabWnd.GetSafeHwnd() == NULL) return;
    const int iTab = DefaultTabWnd.GetTabFromHwnd(hwndChild);
    if (iTab >= 0 && iTab != DefaultTabWnd.GetActiveTab()) DefaultTabWnd.SetActiveTab(iTab);
}

// ---- Layout --------------------------------------------------------------------------------------

void CQelPMainClientAreaWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType) {
    if (Loading || GetSafeHwnd() == NULL) return;
    CRect rect = *lpClientRect;
    if (IsMDITabbedGroup()) {
        if (!ResizingGroups)
            SetWindowPos(CWnd::FromHandle(HWND_BOTTOM), rect.left, rect.top, rect.Width(), rect.Height(),
                         SWP_NOACTIVATE);
        // The groups always fit: the client never scrolls.
        ShowScrollBar(SB_BOTH, FALSE);
        CRect rectClient;
        GetClientRect(&rectClient);
        const int nGroups = (int)Groups.GetCount();
        if (nGroups == 1) {
            CQelPTabWnd* pGroup = static_cast<CQelPTabWnd*>(Groups.GetHead());
            pGroup->SetWindowPos(NULL, rectClient.left, rectClient.top, rectClient.Width(), rectClient.Height(),
                                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
            AdjustMDIChildren(pGroup);
        } else if (nGroups > 1 && !ResizingGroups) {
            const BOOL bHorz = Orientation == 1;
            int nTotal = 0;
            for (POSITION pos = Groups.GetHeadPosition(); pos != NULL;) {
                CRect r;
                static_cast<CQelPTabWnd*>(Groups.GetNext(pos))->GetWindowRect(&r);
                nTotal += bHorz ? r.Width() : r.Height();
            }
            const int nAvailable = bHorz ? rectClient.Width() : rectClient.Height();
            int nOffset = bHorz ? rectClient.left : rectClient.top;
            const int nEnd = bHorz ? rectClient.right : rectClient.bottom;
            int iGroup = 0;
            for (POSITION pos = Groups.GetHeadPosition(); pos != NULL; iGroup++) {
                CQelPTabWnd* pGroup = static_cast<CQelPTabWnd*>(Groups.GetNext(pos));
                CRect r;
                pGroup->GetWindowRect(&r);
                const int nCurrent = bHorz ? r.Width() : r.Height();
                int nSize;
                if (pos == NULL) {
                    nSize = nEnd - nOffset;
                } else {
                    const double dPercent = nTotal > 0 ? ceil((double)nCurrent / nTotal * 100.0) : 100.0 / nGroups;
                    nSize = (int)(nAvailable * dPercent / 100.0);
                }
                // Every group keeps its minimum; the groups after it too.
                const int nRemainingGroups = nGroups - iGroup - 1;
                nSize = std::min(nSize, nEnd - nOffset - nRemainingGroups * MinGroupSize);
                nSize = std::max(nSize, MinGroupSize);
                CRect rectGroup = rectClient;
                if (bHorz) {
                    rectGroup.left = nOffset;
                    rectGroup.right = nOffset + nSize;
                } else {
                    rectGroup.top = nOffset;
                    rectGroup.bottom = nOffset + nSize;
                }
                nOffset += nSize;
                pGroup->SetWindowPos(NULL, rectGroup.left, rectGroup.top, rectGroup.Width(), rectGroup.Height(),
                                     SWP_NOZORDER | SWP_NOACTIVATE);
                AdjustMDIChildren(pGroup);
                pGroup->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
            }
        }
        // The groups always fit: the client never scrolls.
        ShowScrollBar(SB_BOTH, FALSE);
        *lpClientRect = rect;
        return;
    }
    if (MDITabsEnabled && DefaultTabWnd.GetSafeHwnd() != NULL) {
        CRect rectOld;
        GetWindowRect(&rectOld);
        GetParent()->ScreenToClient(&rectOld);
        if (TabsShown) {
            DefaultTabWnd.SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                       SWP_NOZORDER | SWP_NOACTIVATE);
            CRect rectWndArea;
            DefaultTabWnd.GetWndArea(rectWndArea);
            DefaultTabWnd.MapWindowPoints(GetParent(), &rectWndArea);
            rect = rectWndArea;
        } else {
            DefaultTabWnd.ShowWindow(SW_HIDE);
        }
        SetWindowPos(CWnd::FromHandle(HWND_TOP), rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
        if (CQelPMDIFrameWnd* pFrame = GetMDIFrame()) pFrame->AdjustClientArea(rectOld, rect);
        // Without tabs the children stay where they were on the screen as the
        // client's top moves, but never above the client.
        const int nShift = rectOld.top - rect.top;
        if (!TabsShown && nShift != 0) {
            for (HWND hwnd = ::GetWindow(m_hWnd, GW_CHILD); hwnd != NULL; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT)) {
                if (hwnd == DefaultTabWnd.GetSafeHwnd() || ::IsZoomed(hwnd) || ::IsIconic(hwnd)) continue;
                CRect rectChild;
                ::GetWindowRect(hwnd, &rectChild);
                ScreenToClient(&rectChild);
                const int nTop = std::max(0, (int)rectChild.top + nShift);
                if (nTop == rectChild.top) continue;
                ::SetWindowPos(hwnd, NULL, rectChild.left, nTop, 0, 0,
                               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
            }
        }
    } else {
        SetWindowPos(CWnd::FromHandle(HWND_BOTTOM), rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
    }
    CWnd::CalcWindowRect(lpClientRect, nAdjustType);
    if (!AreMDITabs()) return;
    // The tabbed children fill the client.
    CRect rectClient;
    GetClientRect(&rectClient);
    HWND hwndActive = (HWND)::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0);
    for (int i = 0; i < DefaultTabWnd.GetTabsNum(); i++) {
        CWnd* pChild = DefaultTabWnd.GetTabWnd(i);
        if (pChild == NULL || pChild->GetSafeHwnd() == NULL) continue;
        if (pChild->IsZoomed()) continue;
        if (pChild->IsIconic()) pChild->ShowWindow(SW_RESTORE);
        CRect rectAdjusted = rectClient;
        ::AdjustWindowRectEx(&rectAdjusted, pChild->GetStyle(), FALSE, pChild->GetExStyle());
        CRect rectChild;
        pChild->GetWindowRect(&rectChild);
        ScreenToClient(&rectChild);
        if (rectChild == rectAdjusted) continue;
        // The active child also comes to the top of the children.
        UINT uiFlags = SWP_NOACTIVATE;
        if (pChild->GetSafeHwnd() != hwndActive) uiFlags |= SWP_NOZORDER | SWP_NOREDRAW;
        pChild->SetWindowPos(NULL, rectAdjusted.left, rectAdjusted.top, rectAdjusted.Width(), rectAdjusted.Height(),
                             uiFlags);
    }
}

// ---- Messages ------------------------------------------------------------------------------------

BOOL CQelPMainClientAreaWnd::OnEraseBkgnd(CDC* pDC) {
    if (IsMDITabbedGroup()) {
        HWND hwndActive = (HWND)::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0);
        if (hwndActive != NULL && ::IsWindowVisible(hwndActive)) return TRUE;
    }
    CQelPMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame != NULL && pFrame->OnEraseMDIClientBackground(pDC)) return TRUE;
    CRect rectClient;
    GetClientRect(&rectClient);
    CQelPVisualManager* pManager = CQelPVisualManager::GetInstance();
    if (pManager != NULL && pManager->OnEraseMDIClientArea(pDC, rectClient)) return TRUE;
    return (BOOL)Default();
}

void CQelPMainClientAreaWnd::OnNcPaint() {
    if ((GetStyle() & WS_BORDER) == 0 && (GetExStyle() & WS_EX_CLIENTEDGE) == 0) {
        Default();
        return;
    }
    // The look draws the border around the client rectangle, which it leaves
    // alone.
    CWindowDC dc(this);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    dc.ExcludeClipRect(rectClient);
    CQelPVisualManager::GetInstance()->OnDrawControlBorder(&dc, rectWindow, this, FALSE);
}

BOOL CQelPMainClientAreaWnd::OnNcActivate(BOOL bActive) {
    const BOOL bResult = (BOOL)Default();
    SendMessage(WM_NCPAINT);
    return bResult;
}

void CQelPMainClientAreaWnd::OnStyleChanging(int nStyleType, LPSTYLESTRUCT lpStyleStruct) {
    if (nStyleType == GWL_EXSTYLE && (!IsMDIChildMaximized() || IsMDITabbedGroup()) && TabsShown)
        lpStyleStruct->styleNew &= ~WS_EX_CLIENTEDGE;
    if (CQelPMDIFrameWnd* pFrame = GetMDIFrame()) pFrame->OnUpdateMDIClientStyle(nStyleType, lpStyleStruct);
    Default();
}

LRESULT CQelPMainClientAreaWnd::OnMDIDestroy(WPARAM wParam, LPARAM lParam) {
    // A detached frame goes with its last document.
    CQelPMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame != NULL && pFrame->IsDetached() && !pFrame->IsClosing() && LibraryChildOfHandle((HWND)wParam) != NULL) {
        BOOL bOthers = FALSE;
        for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h != NULL && !bOthers; h = ::GetWindow(h, GW_HWNDNEXT))
            bOthers = h != (HWND)wParam && LibraryChildOfHandle(h) != NULL;
        if (!bOthers) pFrame->PostMessage(WM_CLOSE);
    }
    return RemoveChild((HWND)wParam, TRUE, lParam);
}

int CQelPMainClientAreaWnd::CountVisibleTabs() const {
    if (!IsMDITabbedGroup()) return DefaultTabWnd.GetSafeHwnd() != NULL ? DefaultTabWnd.GetVisibleTabsNum() : 0;
    int nTabs = 0;
    for (POSITION pos = Groups.GetHeadPosition(); pos != NULL;) {
        const CQelPTabWnd* pGroup = static_cast<const CQelPTabWnd*>(Groups.GetNext(pos));
        if (pGroup->GetSafeHwnd() != NULL) nTabs += pGroup->GetVisibleTabsNum();
    }
    return nTabs;
}

LRESULT CQelPMainClientAreaWnd::RemoveChild(HWND hwndChild, BOOL bDestroy, LPARAM lParam) {
    CQelPMDIChildWnd* pChild = LibraryChildOfHandle(hwndChild);
    HWND hwndActivate = NULL;
    const int nVisibleBefore = CountVisibleTabs();
    if (pChild != NULL) {
        pChild->SetToBeDestroyed(TRUE);
        pChild->SetRelatedTabGroup(NULL);
    }
    int iTab = -1;
    CQelPTabWnd* pGroup = FindGroupOf(hwndChild, &iTab);
    if (pGroup != NULL) {
        pGroup->RemoveTab(iTab);
        if (pGroup->GetTabsNum() == 0) {
            const BOOL bWasActive = pGroup->IsActiveInMDITabGroup() && Groups.GetCount() > 1;
            CQelPTabWnd* pNext = GetNextGroup(pGroup);
            if (pNext == NULL && Groups.GetCount() > 1) {
                POSITION pos = Groups.Find(pGroup);
                Groups.GetPrev(pos);
                pNext = pos != NULL ? static_cast<CQelPTabWnd*>(Groups.GetAt(pos)) : NULL;
            }
            RemoveTabGroup(pGroup);
            if (bWasActive && pNext != NULL) {
                CWnd* pWnd = pNext->GetActiveWnd();
                if (pWnd == NULL && pNext->GetTabsNum() > 0) pWnd = pNext->GetTabWnd(0);
                if (pWnd != NULL) hwndActivate = pWnd->GetSafeHwnd();
            }
        }
    }
    if (DefaultTabWnd.GetSafeHwnd() != NULL) {
        const int iDefault = DefaultTabWnd.GetTabFromHwnd(hwndChild);
        if (iDefault >= 0) DefaultTabWnd.RemoveTab(iDefault);
    }
    const LRESULT lResult = bDestroy ? DefWindowProc(WM_MDIDESTROY, (WPARAM)hwndChild, lParam) : 0;
    const int nVisibleAfter = CountVisibleTabs();
    if (nVisibleBefore != nVisibleAfter) {
        if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, GetParent())) pFrame->RecalcLayout();
    }
    if (hwndActivate != NULL && ::IsWindow(hwndActivate))
        ::SendMessageW(m_hWnd, WM_MDIACTIVATE, (WPARAM)hwndActivate, 0);
    return lResult;
}

LRESULT CQelPMainClientAreaWnd::OnMDINext(WPARAM wParam, LPARAM lParam) {
    if (!TabsShown) return Default();
    // The groups in order (the default tab window alone in MDI-tabs mode).
    CArray<CQelPTabWnd*, CQelPTabWnd*> arTabWnds;
    if (IsMDITabbedGroup()) {
        for (POSITION pos = Groups.GetHeadPosition(); pos != NULL;)
            arTabWnds.Add(static_cast<CQelPTabWnd*>(Groups.GetNext(pos)));
    } else {
        arTabWnds.Add(&DefaultTabWnd);
    }
    if (arTabWnds.GetSize() == 0) return 0;
    int iGroup = 0;
    if (IsMDITabbedGroup()) {
        CQelPTabWnd* pActive = GetActiveGroup();
        for (int i = 0; i < arTabWnds.GetSize(); i++)
            if (arTabWnds[i] == pActive) iGroup = i;
    }
    CQelPTabWnd* pTabWnd = arTabWnds[iGroup];
    int iTab = pTabWnd->GetActiveTab() + (lParam == 0 ? 1 : -1);
    const int nGroups = (int)arTabWnds.GetSize();
    if (iTab < 0) {
        for (int n = 0; n < nGroups; n++) {
            iGroup = (iGroup - 1 + nGroups) % nGroups;
            if (arTabWnds[iGroup]->GetTabsNum() > 0) break;
        }
        pTabWnd = arTabWnds[iGroup];
        iTab = pTabWnd->GetTabsNum() - 1;
    } else if (iTab >= pTabWnd->GetTabsNum()) {
        for (int n = 0; n < nGroups; n++) {
            iGroup = (iGroup + 1) % nGroups;
            if (arTabWnds[iGroup]->GetTabsNum() > 0) break;
        }
        pTabWnd = arTabWnds[iGroup];
        iTab = 0;
    }
    CWnd* pWnd = iTab >= 0 ? pTabWnd->GetTabWnd(iTab) : NULL;
    HWND hwndActive = (HWND)::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0);
    if (pWnd != NULL && pWnd->GetSafeHwnd() != hwndActive)
        ::SendMessageW(m_hWnd, WM_MDIACTIVATE, (WPARAM)pWnd->GetSafeHwnd(), 0);
    (void)wParam;
    return 0;
}

LRESULT CQelPMainClientAreaWnd::OnMDIRefreshMenu(WPARAM, LPARAM) {
    const LRESULT lResult = Default();
    if (CQelPMDIFrameWnd* pFrame = GetMDIFrame()) {
        if (pFrame->m_Impl.m_pMenuBar != NULL) pFrame->OnSetMenu((HMENU)lResult);
    }
    return lResult;
}

LRESULT CQelPMainClientAreaWnd::OnMDISetMenu(WPARAM wParam, LPARAM lParam) {
    CQelPMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame != NULL) {
        if (pFrame->IsDetached()) {
            wParam = 0;
        } else if (pFrame->OnSetMenu((HMENU)wParam)) {
            wParam = 0;
        }
    }
    return DefWindowProc(WM_MDISETMENU, wParam, lParam);
}

LRESULT CQelPMainClientAreaWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    if (!TabsShown) return 0;
    // The detached frame the main frame's commands are for keeps its tabs
    // drawn focused while the main frame is active.
    const HWND hwndRemembered = CQelPMDIFrameWnd::s_hwndRememberedDetached;
    const BOOL bRemembered = hwndRemembered != NULL && hwndRemembered == ::GetParent(m_hWnd);
    HWND hwndFocus = ::GetFocus();
    const BOOL bFocused = bRemembered || (hwndFocus != NULL && (hwndFocus == m_hWnd || ::IsChild(m_hWnd, hwndFocus)));
    if (bFocused == AreaFocused) return 0;
    AreaFocused = bFocused;
    if (DefaultTabWnd.GetSafeHwnd() != NULL) DefaultTabWnd.SetAreaFocused(bFocused);
    for (POSITION pos = Groups.GetHeadPosition(); pos != NULL;)
        static_cast<CQelPTabWnd*>(Groups.GetNext(pos))->SetAreaFocused(bFocused);
    return 0;
}

LRESULT CQelPMainClientAreaWnd::OnUpdateTabs(WPARAM, LPARAM) {
    UpdateTabs(FALSE);
    return 0;
}

LRESULT CQelPMainClientAreaWnd::OnChangeActiveTab(WPARAM wParam, LPARAM lParam) {
    // In groups the taskbar shows the documents in the order of the groups:
    // the newly active document's taskbar tab goes before the next one's.
    if (!GroupsEnabled || lParam == 0 || Groups.Find((CObject*)lParam) == NULL) return 0;
    CQelPTabWnd* pTabWnd = (CQelPTabWnd*)lParam;
    CQelPMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, pTabWnd->GetTabWnd((int)wParam));
    if (pChild != NULL && pChild->CanUseTaskbarTabs() && pChild->IsRegisteredWithTaskbarTabs())
        pChild->SetTaskbarTabOrder();
    return 0;
}
