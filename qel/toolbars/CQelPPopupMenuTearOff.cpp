// Tearing a popup menu off into a floating toolbar by dragging its caption
// strip (shown on menus whose item carries a tear-off id).
#include "CQelPDockManager.h"
#include "CQelPFrameImpl.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPTearOffManager.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPUserToolsManager.h"
#include "QelGlobalData.h"

// Recent files, system commands, OLE verbs, the top range and the entry that
// stands for the user tools: none of them belongs on a torn-off bar.
BOOL CQelPPopupMenu::IsReservedCommand(UINT uiCmd) {
    // The top range is compared as a signed number: -1 (sub-menus) and -2
    // (labels) are not reserved.
    if ((uiCmd >= 0xE110 && uiCmd <= 0xE11F) || (uiCmd >= 0xF000 && uiCmd <= 0xF1EF) || (int)uiCmd >= 0xFF00 ||
        (uiCmd >= 0xE210 && uiCmd <= 0xE21F))
        return TRUE;
    return g_pUserToolsManager != NULL && uiCmd == g_pUserToolsManager->GetToolsEntryCmd();
}

BOOL CQelPPopupMenu::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (!m_rectTearOffCaption.IsRectEmpty()) {
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        if (m_rectTearOffCaption.PtInRect(pt)) {
            ::SetCursor(::LoadCursor(NULL, IDC_SIZEALL));
            return TRUE;
        }
    }
    return CMiniFrameWnd::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CQelPPopupMenu::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const NMHDR* pNMHDR = (const NMHDR*)lParam;
    if (pNMHDR != NULL && m_wndTearOffTip.GetSafeHwnd() != NULL && pNMHDR->hwndFrom == m_wndTearOffTip.GetSafeHwnd() &&
        (pNMHDR->code == TTN_SHOW || pNMHDR->code == TTN_POP)) {
        m_bTearOffCaptionHot = pNMHDR->code == TTN_SHOW;
        InvalidateRect(&m_rectTearOffCaption);
        UpdateWindow();
    }
    return CMiniFrameWnd::OnNotify(wParam, lParam, pResult);
}

void CQelPPopupMenu::OnLButtonDown(UINT, CPoint point) {
    if (QelCustomizeMode == NULL && m_rectTearOffCaption.PtInRect(point)) {
        m_bTearOffCaptionHot = TRUE;
        InvalidateRect(&m_rectTearOffCaption);
        m_bTearOffTracking = TRUE;
        SetCapture();
        return;
    }
    Default();
}

void CQelPPopupMenu::OnLButtonUp(UINT, CPoint) {
    if (m_bTearOffTracking) {
        m_bTearOffTracking = FALSE;
        ReleaseCapture();
        m_bTearOffCaptionHot = FALSE;
        InvalidateRect(&m_rectTearOffCaption);
    }
    Default();
}

void CQelPPopupMenu::StartTearOff(CPoint ptClient) {
    if (m_pParentBtn == NULL || !m_pParentBtn->IsTearOffMenu()) return;
    const UINT uiID = m_pParentBtn->m_uiTearOffBarID;
    CPoint pt = ptClient;
    ClientToScreen(&pt);
    // The frame the bar docks in: only the library's frames (their docking
    // floats the bar, their hook may refuse it) take torn-off menus.
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, GetTopLevelFrameOrOverride(GetParent()));
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL || CQelPFrameImpl::FromFrame(pFrame) == NULL) return;

    // A bar of that id that exists already (docked or floating) moves to the point.
    CQelPDockManager* pDockManager = CQelPFrameImpl::FromFrame(pFrame)->m_pDockManager;
    CQelPToolBar* pBar =
        pDockManager != NULL ? DYNAMIC_DOWNCAST(CQelPToolBar, pDockManager->FindBarById(uiID, TRUE)) : NULL;
    const BOOL bNewBar = pBar == NULL;
    if (pBar == NULL) {
        CString strName = m_pParentBtn->m_strText;
        strName.Remove(L'&');
        pBar = BuildTearOffBar(pFrame, uiID, strName);
        if (pBar == NULL) return;
    }
    // The frame may refuse the bar: a bar made for it goes again, one that
    // was there stays as it was.
    if (!CQelPFrameImpl::AskFrameTearOffMenu(pFrame, this, pBar)) {
        if (bNewBar) {
            pBar->DestroyWindow();
            delete pBar;
        }
        return;
    }
    if (!bNewBar) {
        pBar->ShowControlBar(TRUE, FALSE, TRUE);
        CRect rect;
        pBar->GetWindowRect(&rect);
        rect.OffsetRect(pt - rect.TopLeft());
        if (pBar->IsFloating()) {
            pBar->MoveWindow(&rect);
        } else {
            if (CWnd* pParent = pBar->GetParent()) pParent->ScreenToClient(&rect);
            pBar->MoveWindow(&rect);
            pBar->FloatControlBar(rect, 3, true);
        }
    }
    pBar->OnUpdateCmdUI(pFrame, TRUE);
    // The bar's size as it stands (a colour, calendar or calculator bar
    // answers its own).
    const CSize size = pBar->CalcCurrentSize(FALSE);
    pBar->FloatControlBar(CRect(pt, size), 3, true);
    pBar->ShowWindow(SW_SHOWNOACTIVATE);
    pBar->AdjustLayout();
    pFrame->RecalcLayout(TRUE);
    // A new bar joins the frame's torn-off bars. Either bar follows the
    // cursor; a cancelled drag takes away only a bar made here.
    if (bNewBar)
        if (CQelPFrameImpl* pImpl = CQelPFrameImpl::FromFrame(pFrame)) pImpl->AddTearOffToolbar(pBar);
    TrackTearOffDrag(pBar, !bNewBar);
}

BOOL CQelPPopupMenu::TrackTearOffDrag(CQelPToolBar* pBar, BOOL bKeepBar) {
    CQelPMiniFrameWnd* pMiniFrame = pBar != NULL ? pBar->GetParentMiniFrame(TRUE) : NULL;
    if (pMiniFrame == NULL) return FALSE;
    return pMiniFrame->StartTearOff(this, bKeepBar);
}

CQelPToolBar* CQelPPopupMenu::FinishCopiedTearOffBar(CQelPToolBar* pBar, BOOL bCreated, LPCTSTR lpszName) {
    if (!bCreated) {
        delete pBar;
        return NULL;
    }
    pBar->SetWindowText(lpszName);
    pBar->SetBarStyle(pBar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    pBar->SetEnabledAlignment(CBRS_ALIGN_ANY);
    return pBar;
}

CQelPToolBar* CQelPPopupMenu::BuildTearOffBar(CWnd* pFrame, UINT uiID, LPCTSTR lpszName) {
    if (m_hMenu == NULL || !::IsMenu(m_hMenu) || pFrame == NULL) return NULL;
    CQelPToolBar* pBar = new CQelPToolBar;
    // WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE.
    if (!pBar->Create(pFrame, 0x50402808, uiID)) {
        delete pBar;
        return NULL;
    }
    pBar->SetWindowText(lpszName);
    const int nCount = ::GetMenuItemCount(m_hMenu);
    for (int i = 0; i < nCount; i++) {
        WCHAR szText[1025] = {};
        ::GetMenuStringW(m_hMenu, i, szText, 1024, MF_BYPOSITION);
        CString strText = szText;
        const UINT uiCmd = ::GetMenuItemID(m_hMenu, i);
        if (uiCmd == 0) {
            if (i != nCount - 1) pBar->InsertSeparator();
        } else if (uiCmd == (UINT)-1) {
            const UINT uiTearOff =
                g_pTearOffMenuManager != NULL ? CQelPTearOffManager::DecodeMenuItemCommand(strText) : 0;
            const int nTab = strText.Find(L'\t');
            if (nTab >= 0) strText = strText.Left(nTab);
            CQelPToolbarMenuButton button((UINT)-1, ::GetSubMenu(m_hMenu, i), -1, strText);
            button.m_bText = TRUE;
            button.SetTearOff(uiTearOff);
            pBar->InsertButton(button);
        } else if (!IsReservedCommand(uiCmd)) {
            CQelPToolbarButton button(uiCmd, -1, strText);
            button.m_bText = button.GetImage() < 0;
            pBar->InsertButton(button);
        }
    }
    // A bar never ends with a separator (a reserved command may have followed it).
    while (pBar->GetCount() > 0 && pBar->GetButton(pBar->GetCount() - 1)->IsSeparator())
        pBar->RemoveButton(pBar->GetCount() - 1);
    pBar->SetBarStyle(pBar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    pBar->SetEnabledAlignment(CBRS_ALIGN_ANY);
    // A torn-off palette keeps its rows: it is laid out for the length of a
    // row of the palette.
    if (m_pParentBtn != NULL && m_pParentBtn->m_bMenuPaletteMode) {
        const int nRows = std::max(1, m_pParentBtn->m_nPaletteRows);
        pBar->CalcSize(pBar->GetColumnWidth() * (pBar->GetCount() / nRows + 1), 0);
    }
    return pBar;
}
