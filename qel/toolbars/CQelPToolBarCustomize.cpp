// The toolbar's customize side (see CQelPToolBar.h): the class-wide mode
// switch, selecting and dragging buttons (OLE drag and drop of one archived
// button), the width drag of buttons that host controls, the bar's drop
// operations and insertion marker, the button context menu and its commands,
// the chevron switch and the reset prompt.
//
// A drag runs a modal OLE loop during which this bar and others receive drop
// calls; the bar may be gone when it returns, so nothing of the bar is
// touched before its window has been checked.
#include <afxres.h>

#include "CButtonAppearanceDlg.h"
#include "CCustomizeButton.h"
#include "CQelPCommandManager.h"
#include "CQelPDockBarRow.h"
#include "CQelPGlobalUtils.h"
#include "CQelPLocalResource.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPTabbedToolbar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarCustomize.h"
#include "CQelPToolbarDropTarget.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPUserTool.h"
#include "CQelPUserToolsManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "qel/QelCustomizeResources.h"
#include "qel/QelLibraryStrings.h"

BOOL(WINAPI* CQelPToolBar::s_pfnMessageBeep)(UINT) = ::MessageBeep;

namespace {
// The redraw of the bar after a change (RDW_INVALIDATE | RDW_ERASE |
// RDW_UPDATENOW | RDW_FRAME), and of every bar after the mode switch (the
// same with RDW_ALLCHILDREN).
const UINT kRedraw = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME;
const UINT kRedrawAll = kRedraw | RDW_ALLCHILDREN;
// The insertion marker is this thick, centred on the edge it marks.
const int kMarkerThickness = 6;

// Whether the object still is the live window of the bar.
BOOL IsLiveBar(const CQelPToolBar* pBar, HWND hwnd) {
    return hwnd != NULL && ::IsWindow(hwnd) && CWnd::FromHandlePermanent(hwnd) == pBar;
}

// The stand-in for the customization sheet while customize mode runs without
// one (an Alt+drag): a window object that never has a window.
CWnd* CustomizeModeWithoutSheet() {
    static CWnd s_wndNoSheet;
    return &s_wndNoSheet;
}

// The tabbed toolbar whose tab window holds the bar as a page, or NULL.
CQelPTabbedToolbar* TabbedOwnerOf(CWnd* pBar) {
    CWnd* pTabWnd = pBar->GetParent();
    if (pTabWnd == NULL || !QelIsKindOfName(pTabWnd, "CQelPTabWnd")) return NULL;
    return DYNAMIC_DOWNCAST(CQelPTabbedToolbar, pTabWnd->GetParent());
}
}  // namespace

// ---- The mode switch -------------------------------------------------------------------------

BOOL CQelPToolBar::SetCustomizeMode(BOOL bCustomize, CWnd* pSheet) {
    if ((QelCustomizeMode != NULL) == (bCustomize != FALSE)) return FALSE;

    // Every live bar is told; a bar that appears or goes during a call
    // starts the walk again (bars may hear it twice).
    INT_PTR nCount = QelAllToolbars.GetCount();
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* pBar = (CQelPToolBar*)QelAllToolbars.GetNext(pos);
        if (IsLiveBar(pBar, pBar->GetSafeHwnd())) pBar->OnCustomizeModeChanged(bCustomize);
        if (QelAllToolbars.GetCount() != nCount) {
            nCount = QelAllToolbars.GetCount();
            pos = QelAllToolbars.GetHeadPosition();
        }
    }
    QelCustomizeMode = bCustomize ? (pSheet != NULL ? pSheet : CustomizeModeWithoutSheet()) : NULL;

    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* pBar = (CQelPToolBar*)QelAllToolbars.GetNext(pos);
        if (IsLiveBar(pBar, pBar->GetSafeHwnd()) && !pBar->m_bLocked) pBar->AdjustLayout();
    }
    BOOL bFrameDone = FALSE;
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* pBar = (CQelPToolBar*)QelAllToolbars.GetNext(pos);
        if (!IsLiveBar(pBar, pBar->GetSafeHwnd()) || !(pBar->GetStyle() & WS_VISIBLE)) continue;
        if (!bFrameDone) {
            bFrameDone = TRUE;
            if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, pBar->GetDockSiteFrameWnd()))
                if (pFrame->GetSafeHwnd() != NULL) pFrame->RecalcLayout(TRUE);
        }
        pBar->RedrawWindow(NULL, NULL, kRedrawAll);
    }
    if (!bCustomize) m_pSelToolbar = NULL;
    return TRUE;
}

void CQelPToolBar::OnCustomizeModeChanged(BOOL bCustomize) {
    m_iButtonCapture = m_iHighlighted = m_iSelected = -1;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        pButton->OnCancelMode();
        // Hosted controls are disabled while the bar is edited.
        if (!(pButton->m_nStyle & TBBS_DISABLED)) pButton->EnableWindow(!bCustomize);
    }
}

BOOL CQelPToolBar::IsAltDragPress() const {
    return QelCustomizeMode == NULL && m_bAltCustomization && AllowsAltCustomization() &&
           (::GetKeyState(VK_MENU) & 0x8000) != 0;
}

// ---- Selecting, dragging and the width drag ---------------------------------------------------

void CQelPToolBar::SelectOnBar(int iIndex) {
    if (m_pSelToolbar != this) {
        CQelPToolBar* pOld = m_pSelToolbar;
        m_pSelToolbar = this;
        if (pOld != NULL && pOld->GetSafeHwnd() != NULL) {
            const int iOldSel = pOld->m_iSelected;
            pOld->m_iSelected = -1;
            pOld->InvalidateButton(iOldSel);
            pOld->UpdateWindow();
        }
    }
    const int iOld = m_iSelected;
    m_iSelected = iIndex;
    InvalidateButton(iOld);
    InvalidateButton(iIndex);
    UpdateWindow();
}

void CQelPToolBar::CustomizePress(UINT nFlags, CPoint point, BOOL bAltDrag) {
    const int iHit = HitTest(point);
    if (iHit < 0) {
        SelectOnBar(-1);
        OnChangeHot(-1);
        CQelPBaseToolBar::OnLButtonDown(nFlags, point);
        return;
    }
    SelectOnBar(iHit);
    CQelPToolbarButton* pButton = GetButton(iHit);
    m_pDragButton = pButton;
    m_bIsDragCopy = (nFlags & MK_CONTROL) != 0;
    if (!pButton->IsCustomizable()) {
        m_pDragButton = NULL;
        SelectOnBar(-1);
        return;
    }

    // The right edge of a button that hosts a control drags its width.
    const CRect rectButton = pButton->Rect();
    if (pButton->IsResizable() && !bAltDrag && abs(point.x - rectButton.right) <= g_QelGlobalUtils.ScaleByDPI(6)) {
        m_pDragButton = NULL;
        m_bStretchButton = TRUE;
        m_rectTrack = rectButton;
        if (pButton->GetControlWindow() != NULL) m_rectTrack.InflateRect(2, 2);
        CWnd* pPrevious = GetCapture();
        SetCapture();
        m_pWndLastCapture = pPrevious != this ? pPrevious : NULL;
        if (g_QelGlobalData.hcurToolbar1 != NULL) ::SetCursor(g_QelGlobalData.hcurToolbar1);
        return;
    }

    if (!pButton->IsStorable() || !pButton->OnBeforeDrag()) {
        m_pDragButton = NULL;
        return;
    }
    COleDataSource source;
    if (!pButton->WriteToDataSource(&source)) {
        m_pDragButton = NULL;
        return;
    }
    ShowCommandMessageString(pButton->m_nID);
    QelToolbarDropSource.m_bDragStarted = FALSE;
    m_ptStartDrag = point;
    if (bAltDrag) {
        // The drag edits the bars for its own length only.
        m_bAltCustomizing = TRUE;
        QelCustomizeMode = CustomizeModeWithoutSheet();
    }
    CRect rectStart = rectButton;
    ClientToScreen(&rectStart);
    const HWND hwndThis = m_hWnd;
    const DROPEFFECT dropEffect = DoButtonDragDrop(source, rectStart);

    if (!IsLiveBar(this, hwndThis)) {
        if (bAltDrag) {
            m_bAltCustomizing = FALSE;
            m_pSelToolbar = NULL;
            QelCustomizeMode = NULL;
        }
        return;
    }
    AfterButtonDrag(pButton, dropEffect, bAltDrag);
}

void CQelPToolBar::AfterButtonDrag(CQelPToolbarButton* pButton, DROPEFFECT dropEffect, BOOL bAltDrag) {
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    const int iButton = GetButtonIndex(pButton);
    if (iButton >= 0 && (!QelToolbarDropSource.m_bDragStarted || pButton->Rect().PtInRect(ptCursor))) {
        // A click, or a drag that came back: the button is only highlighted.
        OnChangeHot(iButton);
    } else if (dropEffect == DROPEFFECT_COPY || m_pDragButton == NULL || QelToolbarDropSource.m_bEscapePressed ||
               !CanRemoveDraggedButton(m_pDragButton, dropEffect)) {
        InvalidateButton(GetButtonIndex(m_pDragButton != NULL ? m_pDragButton : pButton));
        UpdateWindow();
    } else {
        // The button went elsewhere (or nowhere): it leaves this bar.
        RemoveButton(GetButtonIndex(m_pDragButton));
        m_pDragButton = NULL;
        AdjustLocations();
        RedrawWindow(NULL, NULL, kRedraw);
        UpdateSize(TRUE);
        if (CWnd* pParent = GetParent()) pParent->RedrawWindow(NULL, NULL, kRedraw);
        if (!bAltDrag) {
            AdjustLayout();
            RedrawWindow(NULL, NULL, kRedraw);
        }
        if (CQelPTabbedToolbar* pTabbed = TabbedOwnerOf(this)) pTabbed->RecalcLayout();
    }
    m_pDragButton = NULL;
    m_ptStartDrag = CPoint(-1, -1);
    if (bAltDrag) {
        m_bAltCustomizing = FALSE;
        m_pSelToolbar = NULL;
        SetCustomizeMode(FALSE);
        RedrawWindow(NULL, NULL, kRedraw);
    }
}

DROPEFFECT CQelPToolBar::DoButtonDragDrop(COleDataSource& source, const CRect& rectStartScreen) {
    return source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, &rectStartScreen, &QelToolbarDropSource);
}

void CQelPToolBar::TrackStretch(CPoint point) {
    CQelPToolbarButton* pButton = GetButton(m_iSelected);
    if (pButton == NULL || point.x - pButton->Rect().left < g_QelGlobalUtils.ScaleByDPI(5)) return;
    const CRect rectOld = m_rectTrack;
    m_rectTrack.right = point.x;
    CClientDC dc(this);
    dc.DrawDragRect(m_rectTrack, CSize(2, 2), rectOld, CSize(2, 2));
}

void CQelPToolBar::EndStretch(CPoint point, BOOL bApply) {
    CQelPToolbarButton* pButton = GetButton(m_iSelected);
    if (bApply && pButton != NULL) {
        const CRect rect = pButton->Rect();
        if (point.x - rect.left >= g_QelGlobalUtils.ScaleByDPI(5) &&
            abs(point.x - rect.right) > g_QelGlobalUtils.ScaleByDPI(6)) {
            pButton->OnSize(point.x - rect.left);
            AdjustLayout();
        }
    }
    m_bStretchButton = FALSE;
    m_rectTrack.SetRectEmpty();
    RedrawWindow(NULL, NULL, kRedraw);
    if (GetCapture() == this) ReleaseCapture();
    if (m_pWndLastCapture != NULL && ::IsWindow(m_pWndLastCapture->GetSafeHwnd())) m_pWndLastCapture->SetCapture();
    m_pWndLastCapture = NULL;
    UpdateSize(TRUE);
}

// ---- Drops onto the bar ------------------------------------------------------------------------

DROPEFFECT CQelPToolBar::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    if (m_bRefusesDrops) return DROPEFFECT_NONE;
    m_iDragIndex = -1;
    QelToolbarDropSource.m_bDeleteOnDrop = FALSE;
    return OnDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CQelPToolBar::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    if (m_bLocked || m_bRefusesDrops) return DROPEFFECT_NONE;
    CQelPToolbarButton* pButton = CQelPToolbarButton::CreateFromOleData(pDataObject);
    if (pButton == NULL) return DROPEFFECT_NONE;
    const BOOL bAllowed = pButton->CanDropOn(this);
    delete pButton;
    if (!bAllowed) return DROPEFFECT_NONE;

    m_bIsDragCopy = (dwKeyState & MK_CONTROL) != 0;
    if (m_pDragButton == NULL && m_iSelected >= 0) {
        // The drag began on another bar.
        const int iOld = m_iSelected;
        m_iSelected = -1;
        InvalidateButton(iOld);
    }
    CRect rectMarker;
    const int iIndex = FindDropIndex(point, rectMarker);
    m_iDragIndex = iIndex;
    if (rectMarker != m_rectDrag) {
        CRect rectOld = m_rectDrag;
        rectOld.InflateRect(2, 2);
        m_rectDrag = rectMarker;
        CRect rectNew = rectMarker;
        rectNew.InflateRect(2, 2);
        InvalidateRect(rectOld);
        InvalidateRect(rectNew);
        UpdateWindow();
    }
    const int iHit = HitTest(point);
    if (iHit != m_iHot) OnChangeHot(iHit);

    if (iIndex < 0) return DROPEFFECT_NONE;
    return m_bIsDragCopy ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

void CQelPToolBar::OnDragLeave() {
    if (m_bRefusesDrops) return;
    CRect rectOld = m_rectDrag;
    rectOld.InflateRect(2, 2);
    if (GetSafeHwnd() != NULL) {
        InvalidateRect(rectOld);
        UpdateWindow();
    }
    m_rectDrag.SetRectEmpty();
    m_iDragIndex = -1;
    QelToolbarDropSource.m_bDeleteOnDrop = TRUE;
}

BOOL CQelPToolBar::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
    if (m_bRefusesDrops || m_iDragIndex < 0) return FALSE;
    int iDropIndex = m_iDragIndex;
    CQelPToolbarButton* pDragButton = m_pDragButton;
    m_pDragButton = NULL;
    OnDragLeave();

    // Dropped back onto the dragged button itself.
    const int iOriginal = GetButtonIndex(pDragButton);
    if (iOriginal >= 0 && HitTest(point) == iOriginal) return FALSE;

    CQelPToolbarButton* pNew = CreateDroppedButton(pDataObject);
    if (pNew == NULL) return FALSE;
    if (!pNew->AcceptDrop(this)) {
        delete pNew;
        return TRUE;
    }
    pNew->m_bDragFromCollection = FALSE;

    if (iOriginal >= 0 && dropEffect != DROPEFFECT_COPY) {
        if (iDropIndex == iOriginal || iDropIndex == iOriginal + 1) {
            // A short drag along the bar starts or ends a group.
            ToggleSeparatorByDrag(pDragButton, m_ptStartDrag, point);
            delete pNew;
            return TRUE;
        }
        RemoveButton(iOriginal);
        if (iDropIndex > iOriginal) iDropIndex--;
        if (iDropIndex > GetCount()) iDropIndex = GetCount();
    }
    if (InsertButton(pNew, iDropIndex) < 0) {
        delete pNew;
        return FALSE;
    }
    AdjustLayout();
    if (CQelPTabbedToolbar* pTabbed = TabbedOwnerOf(this)) pTabbed->RecalcLayout();
    if (m_bAltCustomizing) pNew->OnAltDragDrop();
    m_iSelected = -1;
    RedrawWindow(NULL, NULL, kRedraw);
    if (CQelPPopupMenu* pMenu = DYNAMIC_DOWNCAST(CQelPPopupMenu, GetParent())) pMenu->RedrawWindow(NULL, NULL, kRedraw);
    return TRUE;
}

int CQelPToolBar::FindDropIndex(CPoint point, CRect& rectDrag) const {
    rectDrag.SetRectEmpty();
    if (point.y < 0) point.y = 0;
    CRect rectClient;
    GetClientRect(&rectClient);
    const int nCount = GetCount();
    if (nCount == 0 || (nCount == 1 && GetButton(0) == (CQelPToolbarButton*)m_pCustomizeBtn)) {
        rectDrag = rectClient;
        return 0;
    }
    auto isShown = [this](const CQelPToolbarButton* p) {
        return p != (CQelPToolbarButton*)m_pCustomizeBtn && !p->m_bIsHidden && p->IsVisible() &&
               !p->Rect().IsRectEmpty();
    };
    const BOOL bHorz = (GetCurrentAlignment() & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
    int iIndex = -1;
    int nEdge = 0;   // the marked edge: a y on a vertical bar, an x on a horizontal one
    CRect rectEdge;  // the button whose edge is marked

    if (!bHorz) {
        for (int i = 0; i < nCount && iIndex < 0; i++) {
            const CQelPToolbarButton* pButton = GetButton(i);
            if (!isShown(pButton)) continue;
            const CRect rect = pButton->Rect();
            if (point.y < rect.top) {
                iIndex = i;
                nEdge = rect.top;
            } else if (point.y < rect.bottom) {
                const BOOL bLower = point.y - rect.top > rect.bottom - point.y;
                iIndex = bLower ? i + 1 : i;
                nEdge = bLower ? rect.bottom : rect.top;
            }
            rectEdge = rect;
        }
    } else {
        // The row pitch: the row height and the gap to the second row.
        const int nRowHeight = GetRowHeight();
        int nGap = nRowHeight;
        const CQelPToolbarButton* pPrev = NULL;
        for (int i = 0; i < nCount; i++) {
            const CQelPToolbarButton* pButton = GetButton(i);
            if (!isShown(pButton)) continue;
            if (pPrev != NULL && pButton->Rect().top >= pPrev->Rect().bottom) {
                nGap = pButton->Rect().top - pPrev->Rect().bottom;
                break;
            }
            pPrev = pButton;
        }
        const int nPitch = std::max(1, nRowHeight + nGap);
        const int iTargetRow = point.y / nPitch;
        int iRow = 0;
        int iPrevShown = -1;
        BOOL bDone = FALSE;
        for (int i = 0; i < nCount && !bDone; i++) {
            const CQelPToolbarButton* pButton = GetButton(i);
            if (!isShown(pButton)) continue;
            if (iPrevShown >= 0 && pButton->Rect().top >= GetButton(iPrevShown)->Rect().bottom) {
                iRow++;
                if (iRow == iTargetRow + 1) {
                    // Past the end of the target row: after its last button.
                    rectEdge = GetButton(iPrevShown)->Rect();
                    nEdge = rectEdge.right;
                    iIndex = iPrevShown + 1;
                    bDone = TRUE;
                    break;
                }
            }
            if (iRow == iTargetRow) {
                const CRect rect = pButton->Rect();
                if (point.x < rect.left) {
                    iIndex = i;
                    nEdge = rect.left;
                    rectEdge = rect;
                    bDone = TRUE;
                } else if (point.x < rect.right) {
                    const BOOL bRight = point.x - rect.left > rect.right - point.x;
                    iIndex = bRight ? i + 1 : i;
                    nEdge = bRight ? rect.right : rect.left;
                    rectEdge = rect;
                    bDone = TRUE;
                }
            }
            iPrevShown = i;
        }
        if (!bDone && iRow == iTargetRow && iPrevShown >= 0) {
            rectEdge = GetButton(iPrevShown)->Rect();
            nEdge = rectEdge.right;
            iIndex = nCount;
        }
    }
    if (iIndex < 0) return -1;

    // Never after the chevron.
    if (m_pCustomizeBtn != NULL && iIndex >= nCount) iIndex = std::max(0, nCount - 1);
    const int nHalf = kMarkerThickness / 2;
    if (!bHorz) {
        rectDrag.SetRect(rectEdge.left, nEdge - nHalf, rectEdge.right, nEdge + nHalf);
        if (rectDrag.bottom > rectClient.bottom) rectDrag.OffsetRect(0, rectClient.bottom - rectDrag.bottom);
        if (rectDrag.top < rectClient.top) rectDrag.OffsetRect(0, rectClient.top - rectDrag.top);
    } else {
        rectDrag.SetRect(nEdge - nHalf, rectEdge.top, nEdge + nHalf, rectEdge.bottom);
        if (rectDrag.right > rectClient.right) rectDrag.OffsetRect(rectClient.right - rectDrag.right, 0);
        if (rectDrag.left < rectClient.left) rectDrag.OffsetRect(rectClient.left - rectDrag.left, 0);
    }
    return iIndex;
}

CQelPToolbarButton* CQelPToolBar::CreateDroppedButton(COleDataObject* pDataObject) {
    CQelPToolbarButton* pButton = CQelPToolbarButton::CreateFromOleData(pDataObject);
    if (pButton == NULL) return NULL;
    const int iTab = pButton->m_strText.Find(_T('\t'));
    if (iTab >= 0) pButton->m_strText = pButton->m_strText.Left(iTab);
    if (pButton->m_bDragFromCollection) {
        pButton->m_bText = FALSE;
        pButton->m_bImage = TRUE;
    }
    if (pButton->GetImage() < 0 && pButton->m_strText.IsEmpty() && !RunButtonAppearanceDlg(pButton)) {
        delete pButton;
        return NULL;
    }
    if (pButton->GetImage() < 0) {
        pButton->m_bText = TRUE;
        pButton->m_bImage = FALSE;
    }
    return pButton;
}

void CQelPToolBar::ToggleSeparatorByDrag(CQelPToolbarButton* pButton, CPoint ptStart, CPoint ptEnd) {
    const int iIndex = GetButtonIndex(pButton);
    if (iIndex <= 0) return;
    const BOOL bHorz = (GetCurrentAlignment() & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
    const int nMove = bHorz ? ptEnd.x - ptStart.x : ptEnd.y - ptStart.y;
    if (abs(nMove) < g_QelGlobalUtils.ScaleByDPI(6)) return;
    CQelPToolbarButton* pPrev = GetButton(iIndex - 1);
    if (nMove < 0) {
        if (pPrev->IsSeparator() && pPrev->IsVisible()) RemoveButton(iIndex - 1);
    } else if (!pPrev->IsSeparator()) {
        InsertSeparator(iIndex);
    }
    AdjustLayout();
    m_iSelected = -1;
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, kRedraw);
}

BOOL CQelPToolBar::RunButtonAppearanceDlg(CQelPToolbarButton* pButton) {
    CQelPLocalResource locRes;
    CButtonAppearanceDlg dlg(pButton, m_pUserImages, &m_UserImagesScaled, this, 0, IsPureMenuButton(pButton));
    return dlg.DoModal() == IDOK;
}

// ---- The button context menu ---------------------------------------------------------------------

void CQelPToolBar::OnContextMenu(CWnd* pWnd, CPoint point) {
    if (QelCustomizeMode != NULL && m_bLocked) {
        s_pfnMessageBeep((UINT)-1);
        return;
    }
    if (m_bStretchButton) return;
    OnChangeHot(-1);
    const BOOL bKeyboard = point.x == -1 && point.y == -1;
    if (QelCustomizeMode == NULL) {
        if (bKeyboard && m_iHighlighted >= 0) {
            Deactivate();
            RestoreFocus();
        }
        CQelPBaseToolBar::OnContextMenu(pWnd, point);
        return;
    }
    SetFocus();
    int iHit = m_iSelected;
    if (!bKeyboard) {
        CPoint ptClient = point;
        ScreenToClient(&ptClient);
        iHit = HitTest(ptClient);
    }
    SelectOnBar(iHit);
    CQelPToolbarButton* pButton = GetButton(m_iSelected);
    if (pButton != NULL && !pButton->IsCustomizable()) {
        SelectOnBar(-1);
        pButton = NULL;
    }
    if (pButton == NULL || !pButton->IsStorable()) return;

    CMenu menu;
    {
        CQelPLocalResource locRes;
        if (!menu.LoadMenu(IDR_QELP_BUTTON_MENU)) return;
    }
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == NULL) return;
    if (bKeyboard) {
        CRect rectClient;
        GetClientRect(&rectClient);
        ClientToScreen(&rectClient);
        point = rectClient.TopLeft() + CPoint(5, 5);
    }
    if (pButton->m_bLocked) pPopup->EnableMenuItem(ID_QELP_BUTTON_RESET, MF_BYCOMMAND | MF_GRAYED);
    if (PrepareButtonMenu(pButton, pPopup)) {
        CQelPToolbarButton* pPrev = GetButton(m_iSelected - 1);
        if (pPrev != NULL && !pPrev->IsVisible())
            pPopup->EnableMenuItem(ID_QELP_BUTTON_START_GROUP, MF_BYCOMMAND | MF_GRAYED);
        TrackButtonMenu(pPopup, point);
    }
}

BOOL CQelPToolBar::TrackButtonMenu(CMenu* pPopup, CPoint ptScreen) {
    return pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, ptScreen.x, ptScreen.y, this);
}

BOOL CQelPToolBar::PrepareButtonMenu(CQelPToolbarButton* pButton, CMenu* pMenu) {
    if (pButton == NULL || pMenu == NULL) return FALSE;
    if (!pButton->PrepareCustomizeMenu(pMenu)) {
        if (!pButton->m_bImage || pButton->GetImage() < 0)
            pMenu->EnableMenuItem(ID_QELP_BUTTON_COPY_IMAGE, MF_BYCOMMAND | MF_GRAYED);
        if (pButton->m_nID == 0 || pButton->m_nID == (UINT)-1)
            pMenu->EnableMenuItem(ID_QELP_BUTTON_RESET, MF_BYCOMMAND | MF_GRAYED);
        const BOOL bLabels = AreTextLabels() && IsHorizontal();
        UINT uiChecked = ID_QELP_BUTTON_IMAGE_AND_TEXT;
        if (!pButton->m_bText && !bLabels)
            uiChecked = ID_QELP_BUTTON_IMAGE;
        else if (!pButton->m_bImage)
            uiChecked = ID_QELP_BUTTON_TEXT;
        pMenu->CheckMenuItem(uiChecked, MF_BYCOMMAND | MF_CHECKED);
        if (bLabels) pMenu->EnableMenuItem(ID_QELP_BUTTON_IMAGE, MF_BYCOMMAND | MF_GRAYED);
        if (IsPureMenuButton(pButton)) {
            pMenu->EnableMenuItem(ID_QELP_BUTTON_IMAGE, MF_BYCOMMAND | MF_GRAYED);
            pMenu->EnableMenuItem(ID_QELP_BUTTON_TEXT, MF_BYCOMMAND | MF_GRAYED);
            pMenu->EnableMenuItem(ID_QELP_BUTTON_IMAGE_AND_TEXT, MF_BYCOMMAND | MF_GRAYED);
            pButton->m_bText = TRUE;
        }
    }
    const int iIndex = GetButtonIndex(pButton);
    if (iIndex == 0)
        pMenu->EnableMenuItem(ID_QELP_BUTTON_START_GROUP, MF_BYCOMMAND | MF_GRAYED);
    else if (CQelPToolbarButton* pPrev = GetButton(iIndex - 1))
        if (pPrev->IsSeparator()) pMenu->CheckMenuItem(ID_QELP_BUTTON_START_GROUP, MF_BYCOMMAND | MF_CHECKED);
    return TRUE;
}

BOOL CQelPToolBar::OnButtonMenuCommand(UINT uiCmd) {
    if (uiCmd < ID_QELP_BUTTON_RESET || uiCmd > ID_QELP_BUTTON_NEW_MENU) return FALSE;
    if (uiCmd == ID_QELP_BUTTON_NEW_MENU) {
        CQelPToolbarMenuButton* pNew = new CQelPToolbarMenuButton;
        pNew->m_bText = TRUE;
        pNew->m_bImage = FALSE;
        if (!RunButtonAppearanceDlg(pNew)) {
            delete pNew;
            return TRUE;
        }
        const int iIndex = InsertButton(pNew, m_iSelected);
        if (iIndex < 0) {
            delete pNew;
            return TRUE;
        }
        // The selection is the hot button in customize mode: the menu the new
        // button opens is then the hot button's own and stays open when its
        // click tells a menu bar which title is open.
        m_iSelected = m_iHot = iIndex;
        AdjustLayout();
        RedrawWindow(NULL, NULL, kRedraw);
        pNew->OnClick(this, FALSE);
        return TRUE;
    }
    CQelPToolbarButton* pButton = GetButton(m_iSelected);
    if (pButton == NULL) return TRUE;
    const BOOL bOldText = pButton->m_bText, bOldImage = pButton->m_bImage;
    switch (uiCmd) {
    case ID_QELP_BUTTON_RESET: {
        const BOOL bUserTool = g_pUserToolsManager != NULL && g_pUserToolsManager->IsUserToolCommand(pButton->m_nID);
        if (!bUserTool) {
            int iImage = -1;
            if (m_DefaultImages.Lookup(pButton->m_nID, iImage)) {
                pButton->m_bUserButton = FALSE;
                pButton->SetImage(iImage);
                pButton->m_bImage = TRUE;
            } else {
                pButton->m_bImage = FALSE;
            }
        }
        if (m_bMenuMode || !pButton->m_bImage) pButton->m_bText = TRUE;
        OnSetDefaultButtonText(pButton);
        AdjustLayout();
        GetCommandManager()->ClearUserImage(pButton->m_nID);
        RedrawWindow(NULL, NULL, kRedraw);
        break;
    }
    case ID_QELP_BUTTON_COPY_IMAGE: CopyButtonImage(pButton); break;
    case ID_QELP_BUTTON_DELETE:
        RemoveButton(m_iSelected);
        m_iSelected = -1;
        RecalcSize();
        RedrawWindow(NULL, NULL, kRedraw);
        break;
    case ID_QELP_BUTTON_APPEARANCE:
        if (pButton->m_strText.IsEmpty()) OnSetDefaultButtonText(pButton);
        if (RunButtonAppearanceDlg(pButton)) {
            AdjustLayout();
            UpdateSize(TRUE);
            RedrawWindow(NULL, NULL, kRedraw);
        }
        break;
    case ID_QELP_BUTTON_IMAGE:
        pButton->m_bText = FALSE;
        pButton->m_bImage = TRUE;
        if (pButton->GetImage() < 0 && !RunButtonAppearanceDlg(pButton)) {
            pButton->m_bText = bOldText;
            pButton->m_bImage = bOldImage;
            break;
        }
        AdjustLayout();
        UpdateSize(TRUE);
        break;
    case ID_QELP_BUTTON_TEXT:
        pButton->m_bText = TRUE;
        pButton->m_bImage = FALSE;
        if (pButton->m_strText.IsEmpty()) OnSetDefaultButtonText(pButton);
        if (pButton->m_strText.IsEmpty()) {
            s_pfnMessageBeep((UINT)-1);
            pButton->m_bText = FALSE;
            pButton->m_bImage = TRUE;
        }
        AdjustLayout();
        UpdateSize(TRUE);
        break;
    case ID_QELP_BUTTON_IMAGE_AND_TEXT:
        pButton->m_bText = TRUE;
        pButton->m_bImage = TRUE;
        if (pButton->GetImage() < 0 && !RunButtonAppearanceDlg(pButton)) {
            pButton->m_bText = bOldText;
            pButton->m_bImage = bOldImage;
            break;
        }
        if (pButton->m_strText.IsEmpty()) OnSetDefaultButtonText(pButton);
        if (pButton->m_strText.IsEmpty()) {
            s_pfnMessageBeep((UINT)-1);
            pButton->m_bText = FALSE;
            pButton->m_bImage = TRUE;
        }
        AdjustLayout();
        break;
    case ID_QELP_BUTTON_START_GROUP: {
        CQelPToolbarButton* pPrev = GetButton(m_iSelected - 1);
        if (pPrev == NULL) break;
        // The selection follows the button (the list operations shift it).
        if (!pPrev->IsSeparator())
            InsertSeparator(m_iSelected);
        else if (pPrev->IsVisible())
            RemoveButton(m_iSelected - 1);
        AdjustLayout();
        break;
    }
    default: break;
    }
    return TRUE;
}

void CQelPToolBar::CopyButtonImage(CQelPToolbarButton* pButton) {
    if (g_pUserToolsManager != NULL && !pButton->m_bUserButton) {
        if (CQelPUserTool* pTool = g_pUserToolsManager->FindTool(pButton->m_nID)) {
            pTool->CopyIconToClipboard();
            return;
        }
    }
    CQelPToolBarImages* pImages = &m_Images;
    if (pButton->m_bUserButton) {
        pImages = m_UserImagesScaled.GetCount() > 0 ? &m_UserImagesScaled : m_pUserImages;
        if (pImages == NULL) return;
    }
    if (!pImages->IsScaled()) {
        pImages->CopyImageToClipboard(pButton->GetImage());
        return;
    }
    // A resampled strip goes to the clipboard at its own size.
    CQelPToolBarImages copy;
    if (!pImages->CopyTo(copy)) return;
    copy.Reload();
    copy.CopyImageToClipboard(pButton->GetImage());
}

// ---- The chevron, the reset prompt, showing and hiding --------------------------------------------

void CQelPToolBar::EnableCustomizeButton(BOOL bEnable, int iCustomizeCmd, const CString& strCustomizeText,
                                         BOOL bQuickCustomize) {
    if (bEnable) {
        m_bQuickCustomize = bQuickCustomize;
        if (m_pCustomizeBtn != NULL) {
            m_pCustomizeBtn->m_iCustomizeCmdId = iCustomizeCmd;
            m_pCustomizeBtn->m_strCustomizeText = strCustomizeText;
            if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, kRedraw);
            return;
        }
        const int iIndex = InsertButton(CCustomizeButton(iCustomizeCmd, strCustomizeText), -1);
        if (iIndex < 0) return;
        m_pCustomizeBtn = DYNAMIC_DOWNCAST(CCustomizeButton, GetButton(iIndex));
    } else {
        m_bQuickCustomize = bQuickCustomize;
        if (m_pCustomizeBtn == NULL) return;
        POSITION pos = m_Buttons.Find(m_pCustomizeBtn);
        if (pos != NULL) m_Buttons.RemoveAt(pos);
        delete m_pCustomizeBtn;
        m_pCustomizeBtn = NULL;
    }
    AdjustLayout();
    if (GetSafeHwnd() == NULL) return;
    if (GetParentDockBar() != NULL) {
        StoreFullSizeRect();
        if (CQelPDockBarRow* pRow = GetDockBarRow()) pRow->FitBars(this);
        if (CFrameWnd* pFrame = GetParentFrame()) pFrame->RecalcLayout(TRUE);
    } else if (CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE)) {
        // The floating bar's caption offers the customize menu while the bar
        // has its chevron, and the mini frame fits the bar's new size.
        pMiniFrame->SetCaptionButtons(bEnable ? (QelMFB_CLOSE | QelMFB_OPTIONS) : QelMFB_CLOSE);
        pMiniFrame->OnBarRecalcLayout();
    }
    RedrawWindow(NULL, NULL, kRedraw);
}

LRESULT CQelPToolBar::OnResetPrompt(WPARAM, LPARAM) {
    CString strName;
    GetWindowText(strName);
    strName.Trim();
    CString strFormat;
    {
        CQelPLocalResource locRes;
        if (strName.IsEmpty()) strName.LoadString(IDS_QELP_UNTITLED);
        strFormat.LoadString(IDS_QELP_RESET_TOOLBAR_PROMPT);
    }
    // The string's "%Ts" is a string of the build's character size.
    strFormat.Replace(_T("%Ts"), _T("%s"));
    CString strPrompt;
    strPrompt.Format(strFormat, (LPCTSTR)strName);
    if (AfxMessageBox(strPrompt, MB_OKCANCEL | MB_ICONWARNING) == IDOK) RestoreOriginalState();
    return 0;
}

void CQelPToolBar::OnShowWindow(BOOL bShow, UINT nStatus) {
    CQelPBaseToolBar::OnShowWindow(bShow, nStatus);
    // Only while the customization sheet is open (not during an Alt+drag).
    if (QelCustomizeMode == NULL || m_bLocked || QelCustomizeSheet == NULL) return;
    if (!bShow && m_pSelToolbar == this) {
        m_pSelToolbar = NULL;
        m_iSelected = -1;
    }
    // The sheet's toolbars page keeps its check marks.
    QelCustomizeSheet->OnShowToolbar(this, bShow);
}
