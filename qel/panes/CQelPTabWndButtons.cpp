// CQelPTabWnd: the navigation buttons at the strip's end (scroll left and
// right, first and last in the flat styles, close the active window), the
// tab list menu that can take the right button's place, the active window's
// horizontal scroll bar shown inside the strip (style 2), and the tab
// activation by a toolbar button dragged over a tabbed toolbar.
//
// The buttons draw glyphs of the shared menu glyph strip; colour variant 0
// is its base colour, 4 its dark one.
#include <algorithm>

#include "CQelPContextMenuManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPTabWnd.h"
#include "QelRegisteredMessages.h"
#include "QelTabNeighbours.h"
#include "qel/QelLibraryStrings.h"

namespace {

// Glyphs of the shared strip used by the buttons.
enum TabGlyph {
    GlyphClose = CQelPMenuImages::IdClose,                         // 5
    GlyphList = CQelPMenuImages::IdArrowDownLarge,                 // 13
    GlyphFlatRight = CQelPMenuImages::IdArrowRightLarge,           // 14
    GlyphFlatLeft = CQelPMenuImages::IdArrowLeftLarge,             // 17
    GlyphFirst = CQelPMenuImages::IdArrowFirst,                    // 18
    GlyphLast = CQelPMenuImages::IdArrowLast,                      // 19
    GlyphRight = CQelPMenuImages::IdArrowRightTab3d,               // 20
    GlyphLeft = CQelPMenuImages::IdArrowLeftTab3d,                 // 21
    GlyphRightDisabled = CQelPMenuImages::IdArrowRightDsbldTab3d,  // 22
    GlyphLeftDisabled = CQelPMenuImages::IdArrowLeftDsbldTab3d,    // 23
    GlyphListMore = CQelPMenuImages::IdCustomizeArrowDownBold,     // 33
};

const int AutoRepeatDelay = 50;       // milliseconds between the repeated clicks of a held arrow
const int TabListFirstCommand = 100;  // tab i's command in the tab list is -(100 + i)

// Icons of the tab list commands while the menu is open.
CMap<UINT, UINT, HICON, HICON>& TabListIcons() {
    static CMap<UINT, UINT, HICON, HICON> map;
    return map;
}

// A label as a menu item text: a single '&' doubled, an existing "&&" kept.
CString EscapeAmpersands(const CString& strLabel) {
    const CString strMarker(L"\x01\x01");
    CString str = strLabel;
    str.Replace(L"&&", strMarker);
    str.Replace(L"&", L"&&");
    str.Replace(strMarker, L"&&");
    return str;
}

// The small icon of a window: WM_GETICON, else its class's small icon; a
// library MDI child frame is asked for its own.
HICON SmallIconOf(CWnd* pWnd) {
    if (pWnd->GetSafeHwnd() == NULL) return NULL;
    HICON hIcon = NULL;
    if (QelTabNeighbours::GetMDIChildFrameIcon(pWnd, hIcon)) return hIcon;
    hIcon = (HICON)pWnd->SendMessage(WM_GETICON, ICON_SMALL, 0);
    if (hIcon == NULL) hIcon = (HICON)::GetClassLongPtr(pWnd->GetSafeHwnd(), GCLP_HICONSM);
    return hIcon;
}

}  // namespace

// ---- Creation and glyphs ----------------------------------------------------------------------------

void CQelPTabWnd::CreateNavButtons() {
    if (GetSafeHwnd() == NULL) return;
    CQelTabButton* buttons[] = {&m_btnScrollFirst, &m_btnScrollLeft, &m_btnScrollRight, &m_btnScrollLast, &m_btnClose};
    for (CQelTabButton* pButton : buttons) {
        if (pButton->GetSafeHwnd() != NULL) pButton->DestroyWindow();
    }
    m_lstButtons.RemoveAll();
    if (m_wndScrollWnd.GetSafeHwnd() != NULL) m_wndScrollWnd.DestroyWindow();

    if (m_bScroll) {
        const int nVariant = (m_bFlat || m_bIsSlanted || m_bIsCompactSlanted) ? 0 : 4;
        const int nRepeat = (m_bIsSlanted || m_bIsCompactSlanted) ? 0 : AutoRepeatDelay;
        auto create = [this](CQelTabButton& button, int nGlyph, int nVariantOf, int nDisabledGlyph) {
            button.SetMenuGlyph(nGlyph, nVariantOf, nDisabledGlyph, nVariantOf);
            if (!button.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, (UINT)-1)) return;
            button.m_nFlatStyle = 1;
            button.m_bDrawFocus = FALSE;
            m_lstButtons.AddTail(button.GetSafeHwnd());
        };
        if (m_bFlat) create(m_btnScrollFirst, GlyphFirst, 0, -1);
        create(m_btnScrollLeft, m_bFlat ? GlyphFlatLeft : GlyphLeft, nVariant, m_bFlat ? 0 : GlyphLeftDisabled);
        m_btnScrollLeft.SetAutoRepeatDelay(nRepeat);
        create(m_btnScrollRight, m_bFlat ? GlyphFlatRight : GlyphRight, nVariant, m_bFlat ? 0 : GlyphRightDisabled);
        m_btnScrollRight.SetAutoRepeatDelay(nRepeat);
        if (m_bFlat) create(m_btnScrollLast, GlyphLast, 0, -1);
        create(m_btnClose, GlyphClose, nVariant, -1);

        if (!m_bFlat) {
            m_btnClose.SetTooltip(LoadLibraryString(IDS_QELP_TAB_CLOSE));
            m_btnScrollLeft.SetTooltip(LoadLibraryString(IDS_QELP_TAB_SCROLL_LEFT));
            m_btnScrollRight.SetTooltip(LoadLibraryString(IDS_QELP_TAB_SCROLL_RIGHT));
        }
    }

    if (m_bSharedScroll) m_wndScrollWnd.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 0, 0, 0), this, (UINT)-1);
}

void CQelPTabWnd::SetNavButtonsImages() {
    const int nRepeat = (m_bIsSlanted || m_bTabListMenu) ? 0 : AutoRepeatDelay;
    m_btnScrollLeft.SetAutoRepeatDelay(nRepeat);
    m_btnScrollRight.SetAutoRepeatDelay(nRepeat);
    const BOOL bRTL = GetSafeHwnd() != NULL && (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const int v = IsSlantedFamily() ? 0 : 4;

    m_btnScrollLeft.SetMenuGlyph(bRTL ? GlyphRight : GlyphLeft, v, bRTL ? GlyphRightDisabled : GlyphLeftDisabled, v);
    if (m_bTabListMenu) {
        m_btnScrollRight.SetMenuGlyph(GlyphList, v, GlyphList, v);
    } else {
        m_btnScrollRight.SetMenuGlyph(bRTL ? GlyphLeft : GlyphRight, v, bRTL ? GlyphLeftDisabled : GlyphRightDisabled,
                                      v);
    }
    m_btnClose.SetMenuGlyph(GlyphClose, v, -1, v);
    if (m_bFlat) {
        m_btnScrollFirst.SetMenuGlyph(bRTL ? GlyphLast : GlyphFirst, 0, -1, 0);
        m_btnScrollLast.SetMenuGlyph(bRTL ? GlyphFirst : GlyphLast, 0, -1, 0);
    }
}

void CQelPTabWnd::OnChangeRTL(BOOL /*bRTL*/) { SetNavButtonsImages(); }

// ---- Placing and enabling -------------------------------------------------------------------------

void CQelPTabWnd::PlaceNavButtons(int x, int y, int nWidth, int nHeight, BOOL bHidden, int nGap) {
    const BOOL bShowClose = m_bCloseBtn && !HasTabCloseButtons();
    const UINT uiFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    BOOL bLeading = TRUE;
    for (POSITION pos = m_lstButtons.GetHeadPosition(); pos != NULL; bLeading = FALSE) {
        HWND hButton = m_lstButtons.GetNext(pos);
        const BOOL bIsClose = hButton == m_btnClose.GetSafeHwnd();
        const BOOL bHide = bHidden || (bIsClose && !bShowClose) || (bLeading && m_bTabListMenu) || !m_bShowNavButtons;
        if (bHide) {
            ::SetWindowPos(hButton, NULL, 0, 0, 0, 0, uiFlags);
        } else if (bLeading && IsSlantedFamily()) {
            ::SetWindowPos(hButton, NULL, m_rectTabsArea.left - nWidth - 1, y, nWidth, nHeight, uiFlags);
        } else {
            ::SetWindowPos(hButton, NULL, x, y, nWidth, nHeight, uiFlags);
            x += nWidth + nGap;
        }
        ::InvalidateRect(hButton, NULL, TRUE);
        ::UpdateWindow(hButton);
    }
}

void CQelPTabWnd::UpdateNavButtons() {
    if (GetSafeHwnd() == NULL || !m_bScroll || m_bFlat) return;
    BOOL bLeft = FALSE, bRight = FALSE;
    if (!IsSlantedFamily()) {
        bLeft = m_nTabsHorzOffset > 0;
        bRight = m_bTabListMenu || m_nTabsHorzOffset < m_nTabsHorzOffsetMax;
    } else if (m_iTabsNum > 0) {
        bLeft = m_nFirstVisibleTab > 0;
        const CQelPTabInfo* pLast = m_arTabs[m_iTabsNum - 1];
        bRight = m_bTabListMenu || (pLast->m_rect.right > m_rectTabsArea.right && m_nFirstVisibleTab < m_iTabsNum - 1);
    }
    if (m_bTabListMenu) {
        const int v = IsSlantedFamily() ? 0 : 4;
        m_btnScrollRight.SetMenuGlyph(m_bTabDocumentsMenu ? GlyphListMore : GlyphList, v, GlyphList, v);
        if (m_btnScrollRight.GetSafeHwnd() != NULL) m_btnScrollRight.Invalidate();
    }
    if (m_btnScrollLeft.GetSafeHwnd() != NULL) m_btnScrollLeft.EnableWindow(bLeft);
    if (m_btnScrollRight.GetSafeHwnd() != NULL) m_btnScrollRight.EnableWindow(bRight);
    for (POSITION pos = m_lstButtons.GetHeadPosition(); pos != NULL;) {
        HWND hButton = m_lstButtons.GetNext(pos);
        // A held arrow stops repeating once it is disabled.
        if (!::IsWindowEnabled(hButton)) ::SendMessage(hButton, WM_CANCELMODE, 0, 0);
    }
}

// ---- Clicks ----------------------------------------------------------------------------------------------

BOOL CQelPTabWnd::ApplyScrollOffset(int nOffset) {
    nOffset = std::max(0, nOffset);
    if (!IsSlantedFamily()) nOffset = std::min(nOffset, m_nTabsHorzOffsetMax);
    if (nOffset == m_nTabsHorzOffset) return FALSE;
    m_nTabsHorzOffset = nOffset;
    return TRUE;
}

BOOL CQelPTabWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    HWND hButton = (HWND)lParam;
    if (hButton == NULL) return CQelPBaseTabWnd::OnCommand(wParam, lParam);

    const int nStep = g_QelGlobalUtils.ScaleByDPI(20);
    const int nImageMargin = g_QelGlobalUtils.ScaleByDPI(TabImageMargin);
    const int nFirstShownBefore = m_nFirstVisibleTab;
    int nOffset = m_nTabsHorzOffset;

    if (hButton == m_btnScrollLeft.GetSafeHwnd()) {
        if (IsSlantedFamily()) {
            if (m_nFirstVisibleTab > 0) {
                m_nFirstVisibleTab--;
                nOffset += m_rectTabsArea.Height() - m_arTabs[m_nFirstVisibleTab]->m_rect.Width() - nImageMargin - 2;
            }
        } else {
            nOffset -= nStep;
        }
    } else if (hButton == m_btnScrollRight.GetSafeHwnd()) {
        if (m_bTabListMenu) {
            m_btnScrollRight.SetPushed(TRUE);
            m_btnScrollRight.SendMessage(WM_CANCELMODE);
            m_btnScrollRight.SetPushed(TRUE);
            CRect rectButton;
            m_btnScrollRight.GetWindowRect(rectButton);
            const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
            HWND hSelf = GetSafeHwnd();
            ShowTabListMenu(bRTL ? rectButton.right : rectButton.left, rectButton.bottom + 2);
            if (!::IsWindow(hSelf)) return TRUE;
            m_btnScrollRight.SetPushed(FALSE);
            return CQelPBaseTabWnd::OnCommand(wParam, lParam);
        }
        if (IsSlantedFamily()) {
            // One tab per click.
            if (m_nFirstVisibleTab < m_iTabsNum) {
                nOffset += m_arTabs[m_nFirstVisibleTab]->m_rect.Width() - m_rectTabsArea.Height() + nImageMargin + 1;
                m_nFirstVisibleTab++;
            }
        } else {
            nOffset += nStep;
        }
    } else if (hButton == m_btnScrollFirst.GetSafeHwnd()) {
        nOffset = 0;
    } else if (hButton == m_btnScrollLast.GetSafeHwnd()) {
        nOffset = m_nTabsHorzOffsetMax;
    } else if (hButton == m_btnClose.GetSafeHwnd()) {
        CWnd* pActive = GetActiveWnd();
        if (pActive != NULL) CloseTabWnd(pActive);
        return TRUE;
    } else {
        return CQelPBaseTabWnd::OnCommand(wParam, lParam);
    }

    if (ApplyScrollOffset(nOffset) || m_nFirstVisibleTab != nFirstShownBefore) {
        LayoutTabs();
        UpdateNavButtons();
        Invalidate();
        UpdateWindow();
    }
    return TRUE;
}

// ---- The tab list menu --------------------------------------------------------------------------------

void CQelPTabWnd::EnableTabListMenu(BOOL bEnable) {
    if (m_bFlat && !m_bScroll) return;
    m_bTabListMenu = bEnable;
    if (m_btnScrollRight.GetSafeHwnd() != NULL)
        m_btnScrollRight.SetTooltip(LoadLibraryString(bEnable ? IDS_QELP_TAB_LIST : IDS_QELP_TAB_SCROLL_RIGHT));
    SetNavButtonsImages();
    RecalcLayout();
    m_nTabsHorzOffset = 0;
    m_nFirstVisibleTab = 0;
    if (m_iActiveTab >= 0) EnsureVisible(m_iActiveTab);
}

HICON CQelPTabWnd::GetTabListMenuIcon(UINT uiCommand) {
    HICON hIcon = NULL;
    return TabListIcons().Lookup(uiCommand, hIcon) ? hIcon : NULL;
}

void CQelPTabWnd::ShowTabListMenu(int x, int y) {
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;

    for (int i = 0; i < m_iTabsNum; i++) {
        const CQelPTabInfo* pTab = m_arTabs[i];
        if (!pTab->m_bVisible || pTab->m_bIsNewTabPlaceholder) continue;
        const UINT uiCommand = (UINT)(-(TabListFirstCommand + i));
        const CString strItem = EscapeAmpersands(pTab->m_strText);

        // Sorted by text, ignoring case; equal texts keep their order.
        int nInsertAt = -1;
        const int nItems = menu.GetMenuItemCount();
        for (int n = 0; n < nItems; n++) {
            CString strExisting;
            menu.GetMenuString(n, strExisting, MF_BYPOSITION);
            if (_wcsicmp(strExisting, strItem) > 0) {
                nInsertAt = n;
                break;
            }
        }
        if (nInsertAt < 0) {
            menu.AppendMenu(MF_STRING, uiCommand, strItem);
        } else {
            menu.InsertMenu(nInsertAt, MF_BYPOSITION | MF_STRING, uiCommand, strItem);
        }

        HICON hIcon = SmallIconOf(pTab->m_pWnd);
        if (hIcon != NULL) TabListIcons().SetAt(uiCommand, hIcon);
    }

    HWND hSelf = GetSafeHwnd();
    UINT uiChosen = 0;
    if (g_pContextMenuManager != NULL) {
        uiChosen = g_pContextMenuManager->TrackPopupMenu(menu.GetSafeHmenu(), x, y, this, FALSE);
    } else {
        uiChosen = (UINT)::TrackPopupMenuEx(menu.GetSafeHmenu(), TPM_RETURNCMD | TPM_NONOTIFY, x, y, hSelf, NULL);
    }

    if (::IsWindow(hSelf)) {
        // A command id may come back cut to its 16-bit form.
        int nChosen = (int)uiChosen;
        if (nChosen > 0 && nChosen <= 0xFFFF) nChosen = (short)nChosen;
        if (nChosen <= -TabListFirstCommand) {
            const int iTab = -nChosen - TabListFirstCommand;
            if (iTab < m_iTabsNum) {
                const BOOL bSaved = m_bSetActiveTabByUser;
                m_bSetActiveTabByUser = TRUE;
                SetActiveTab(iTab);
                m_bSetActiveTabByUser = bSaved;
            }
        }
    }
    TabListIcons().RemoveAll();
    menu.DestroyMenu();
}

// ---- The shared scroll bar (style 2) ----------------------------------------------------------------

void CQelPTabWnd::RecalcScrollBarPos() {
    if (!m_bSharedScroll) {
        m_rectTabSplitter.SetRectEmpty();
        return;
    }
    CRect rect = m_rectTabsArea;
    if (IsStripHidden()) {
        rect.bottom -= 2;
        m_rectTabSplitter.SetRectEmpty();
    } else if (m_nHorzScrollWidth < 2 * ::GetSystemMetrics(SM_CXHSCROLL)) {
        rect.SetRectEmpty();
        m_rectTabSplitter.SetRectEmpty();
    } else {
        rect.SetRect(m_nScrollBarRight - m_nHorzScrollWidth, m_rectTabsArea.top + 1, m_nScrollBarRight,
                     m_rectTabsArea.bottom - 2);
        m_rectTabSplitter.SetRect(rect.left - g_QelGlobalUtils.ScaleByDPI(5), m_rectTabsArea.top + 2, rect.left,
                                  m_rectTabsArea.bottom - 2);
        m_rectTabsArea.right = m_rectTabSplitter.left;
    }
    if (m_wndScrollWnd.GetSafeHwnd() != NULL)
        m_wndScrollWnd.SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                    SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

BOOL CQelPTabWnd::UpdateScrollBar(const SCROLLINFO* pScrollInfo) {
    if (!m_bSharedScroll || m_wndScrollWnd.GetSafeHwnd() == NULL) return FALSE;
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    CWnd* pActive = GetActiveWnd();
    BOOL bRead = TRUE;
    if (pScrollInfo != NULL) {
        si = *pScrollInfo;
    } else if (pActive->GetSafeHwnd() != NULL) {
        bRead = pActive->GetScrollInfo(SB_HORZ, &si, SIF_ALL);
    }
    if (pActive->GetSafeHwnd() != NULL && (!bRead || (int)si.nPage + si.nMin >= si.nMax)) {
        m_wndScrollWnd.EnableScrollBar(ESB_DISABLE_BOTH);
        m_wndScrollWnd.EnableWindow(FALSE);
        return TRUE;
    }
    m_wndScrollWnd.EnableWindow(TRUE);
    m_wndScrollWnd.EnableScrollBar(ESB_ENABLE_BOTH);
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    m_wndScrollWnd.SetScrollInfo(&si, TRUE);
    HideActiveWndScrollBar();
    return TRUE;
}

void CQelPTabWnd::HideActiveWndScrollBar() {
    if (!m_bSharedScroll) return;
    CWnd* pActive = GetActiveWnd();
    if (pActive->GetSafeHwnd() == NULL) return;
    pActive->ShowScrollBar(SB_HORZ, FALSE);
    pActive->ModifyStyle(WS_HSCROLL, 0, SWP_FRAMECHANGED);
}

void CQelPTabWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (!m_bFlat || pScrollBar == NULL || pScrollBar->GetSafeHwnd() != m_wndScrollWnd.GetSafeHwnd()) {
        CQelPBaseTabWnd::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    // Forwarding the scroll to the active window may come back here.
    static BOOL s_bForwarding = FALSE;
    CWnd* pActive = GetActiveWnd();
    if (pActive->GetSafeHwnd() == NULL || s_bForwarding) return;

    s_bForwarding = TRUE;
    if (m_arTabs[m_iActiveTab]->m_bIsListView && (nSBCode == SB_THUMBPOSITION || nSBCode == SB_THUMBTRACK)) {
        const int nCurrent = pActive->GetScrollPos(SB_HORZ);
        pActive->SendMessage(LVM_SCROLL, (WPARAM)((int)nPos - nCurrent), 0);
    }
    pActive->SendMessage(WM_HSCROLL, MAKEWPARAM(nSBCode, nPos), 0);
    s_bForwarding = FALSE;

    m_wndScrollWnd.SetScrollPos(pActive->GetScrollPos(SB_HORZ), TRUE);
    HideActiveWndScrollBar();
    CWnd* pParent = GetParent();
    if (pParent != NULL) pParent->SendMessage(QelM_ON_HSCROLL, MAKEWPARAM(nSBCode, nPos), 0);
}

// ---- Toolbar buttons dragged over a tabbed toolbar -------------------------------------------------

DROPEFFECT CQelPTabWnd::OnDragOverButton(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    if (!QelTabNeighbours::IsTabbedToolbar(GetParent())) return DROPEFFECT_NONE;
    if (!QelTabNeighbours::CanCreateToolbarButton(pDataObject)) return DROPEFFECT_NONE;
    const int iTab = GetTabFromPoint(point);
    if (iTab < 0) return DROPEFFECT_NONE;
    const BOOL bSaved = m_bSetActiveTabByUser;
    m_bSetActiveTabByUser = TRUE;
    SetActiveTab(iTab);
    m_bSetActiveTabByUser = bSaved;
    return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}
