// The toolbar's input (see CQelPToolBar.h): hit testing, pressing and
// releasing buttons, hot tracking with the status prompt, switching between
// open menus, mnemonics, hosted controls, screen tips, the context-help mode,
// the IAccessible view of the buttons and the common-control toolbar messages.
//
// A command sent by a button may destroy the bar or remove the button: after
// every SendMessage of a command the code checks that the window still exists
// and the button still stands at its index before it touches either.
#include <afxres.h>
#include <afxwinstate.h>

#include "CQelPDropDownToolbarButton.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPKeyboardManager.h"
#include "CQelPLocalResource.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPToolbarSystemMenuButton.h"
#include "CQelPTooltipManager.h"
#include "CQelPUserToolsManager.h"
#include "QelGlobalData.h"
#include "QelMenuSound.h"
#include "QelRegisteredMessages.h"

BEGIN_MESSAGE_MAP(CQelPToolBar, CQelPBaseToolBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_WM_NCPAINT()
    ON_MESSAGE(WM_PRINT, &CQelPToolBar::OnPrint)
    ON_WM_SIZE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_SETTINGCHANGE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_CTLCOLOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, &CQelPToolBar::OnMouseLeave)
    ON_WM_CANCELMODE()
    ON_WM_KILLFOCUS()
    ON_WM_SETFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
    ON_WM_TIMER()
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CQelPToolBar::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_HELPHITTEST, &CQelPToolBar::OnHelpHitTest)
    ON_MESSAGE(TB_GETBUTTON, &CQelPToolBar::OnGetButton)
    ON_MESSAGE(TB_BUTTONCOUNT, &CQelPToolBar::OnGetButtonCount)
    ON_MESSAGE(TB_GETITEMRECT, &CQelPToolBar::OnGetItemRect)
    ON_MESSAGE(TB_GETBUTTONTEXTW, &CQelPToolBar::OnGetButtonText)
    ON_REGISTERED_MESSAGE(QelM_UPDATETOOLTIPS, &CQelPToolBar::OnUpdateToolTipsMsg)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLAERO, &CQelPToolBar::OnSetControlAeroMsg)
    ON_WM_CONTEXTMENU()
    ON_REGISTERED_MESSAGE(QelTOOLBAR_RESETRPROMPT, &CQelPToolBar::OnResetPrompt)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

namespace {
// The window timer the accessibility support of text-only bars starts.
const UINT_PTR kAccTimer = 20;
const UINT kAccTimerDelay = 500;
const UINT kAccTimerDelaySubMenu = 1300;
// The buffer of a tooltip's resource string.
const int kTipResourceBuffer = 512;
const UINT kHelpSysCommandBase = 0x1EF00;
const UINT kLastPromptId = 0xEF1F;

// The tooltip text buffer that TTN_NEEDTEXTW answers point into.
WCHAR g_szTooltipText[CQelPToolBar::TooltipBufferSize];

// "&&" stays doubled, single ampersands go (text for prefix-processing output).
CString TipText(const CString& strText) { return CQelPToolbarButton::StripMnemonics(strText, TRUE); }

// The 1-based child id of a shown-button walk, as the accessibility view counts.
template <class Fn>
int WalkShown(const CObList& buttons, Fn fn) {
    int nChild = 0;
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)buttons.GetNext(pos);
        if (!pButton->IsShown()) continue;
        nChild++;
        if (fn(pButton, nChild)) return nChild;
    }
    return 0;
}
}  // namespace

// ---- Hit test, target, prompts ------------------------------------------------------------------------

int CQelPToolBar::HitTest(CPoint point) const {
    int i = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL; i++) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        if (pButton->m_bIsHidden || !pButton->Rect().PtInRect(point)) continue;
        return pButton->IsSeparator() ? -1 : i;
    }
    return -1;
}

CWnd* CQelPToolBar::GetCommandTarget() const {
    CWnd* pOwner = m_pOwnerWnd != NULL ? m_pOwnerWnd : GetOwner();
    if (!m_bRouteThroughFrame || (pOwner != NULL && pOwner->IsKindOf(RUNTIME_CLASS(CFrameWnd)))) return pOwner;
    CWnd* pFrame = FindParentFrame(const_cast<CQelPToolBar*>(this));
    // A bar outside any frame keeps its owner.
    return pFrame != NULL ? pFrame : pOwner;
}

void CQelPToolBar::GetMessageString(UINT nID, CString& rMessage) const {
    if (nID == 0 || nID == (UINT)-1) return;
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, FindParentFrame(const_cast<CQelPToolBar*>(this)));
    if (pFrame == NULL) return;
    if (m_bLocalResources) {
        CQelPLocalResource locRes;
        pFrame->GetMessageString(nID, rMessage);
    } else {
        pFrame->GetMessageString(nID, rMessage);
    }
}

void CQelPToolBar::ShowCommandMessageString(UINT uiCmdId) {
    if (QelToolbarContextHelpMode) return;
    CWnd* pTarget = GetCommandTarget();
    if (pTarget == NULL || pTarget->GetSafeHwnd() == NULL) return;
    UINT uiPrompt = uiCmdId;
    if (uiCmdId == 0 || uiCmdId == (UINT)-1 || uiCmdId == QelCustomizeItemCmd)
        uiPrompt = AFX_IDS_IDLEMESSAGE;
    else if (QelIsSysCommand(uiCmdId))
        uiPrompt = ((uiCmdId - 0xF000) >> 4) + QelSysCommandPromptBase;
    else if (uiCmdId > 0xFEFF)
        uiPrompt = kLastPromptId;
    pTarget->SendMessage(WM_SETMESSAGESTRING, uiPrompt, 0);
}

BOOL CQelPToolBar::GetButtonAcceleratorText(CQelPToolbarButton* pButton, CString& strText) const {
    return pButton != NULL && pButton->GetAcceleratorText(strText);
}

BOOL CQelPToolBar::OnUserToolTip(CQelPToolbarButton* pButton, CString& strTTText) const {
    // A bar of a drop-down frame speaks through the frame that owns that one.
    CWnd* pFrame = FindParentFrame(const_cast<CQelPToolBar*>(this));
    if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CQelPDropDownFrame))) {
        CWnd* pOwner = pFrame->GetOwner();
        pFrame = pOwner != NULL ? (pOwner->IsFrameWnd() ? pOwner : FindParentFrame(pOwner)) : NULL;
    }
    if (CQelPMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pFrame))
        return pMDIFrame->OnUserToolTip(pButton, strTTText);
    if (CQelPFrameWnd* pSDIFrame = DYNAMIC_DOWNCAST(CQelPFrameWnd, pFrame))
        return pSDIFrame->OnUserToolTip(pButton, strTTText);
    if (CQelPMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, pFrame))
        return pChild->OnUserToolTip(pButton, strTTText);
    return FALSE;
}

int CQelPToolBar::GetShownButtonCount() const {
    int n = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;)
        if (((CQelPToolbarButton*)m_Buttons.GetNext(pos))->IsShown()) n++;
    return n;
}

void CQelPToolBar::Deactivate() {
    if (m_iHighlighted >= 0 && m_iHighlighted < GetCount()) {
        const int iOld = m_iHighlighted;
        m_iHot = m_iHighlighted = -1;
        InvalidateButton(iOld);
        UpdateWindow();
        if (CWnd* pTarget = GetCommandTarget()) pTarget->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    }
    RestoreFocus();
}

void CQelPToolBar::RestoreFocus() {
    if (m_hwndLastFocus != NULL && ::IsWindow(m_hwndLastFocus)) ::SetFocus(m_hwndLastFocus);
    m_hwndLastFocus = NULL;
    if (g_QelGlobalData.bShowKeyboardCues && !g_QelGlobalData.bSysKeyboardCues && QelCustomizeMode == NULL) {
        g_QelGlobalData.bShowKeyboardCues = FALSE;
        RedrawMnemonicButtons();
    }
}

// ---- Press, release, move -----------------------------------------------------------------------------

// The gripper and borders lie in the non-client area; the whole bar counts
// as client so that a press there reaches the drag below.
LRESULT CQelPToolBar::OnNcHitTest(CPoint point) {
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    return rectWindow.PtInRect(point) ? HTCLIENT : CQelPBaseToolBar::OnNcHitTest(point);
}

void CQelPToolBar::OnLButtonDown(UINT nFlags, CPoint point) {
    // Customize mode, or an Alt+drag, selects and drags on an unlocked bar.
    const BOOL bAltDrag = IsAltDragPress();
    if ((QelCustomizeMode != NULL || bAltDrag) && !m_bLocked) {
        CustomizePress(nFlags, point, bAltDrag);
        return;
    }
    if (QelCustomizeMode != NULL) {
        CQelPBaseToolBar::OnLButtonDown(nFlags, point);
        return;
    }
    PressButton(nFlags, point);
}

void CQelPToolBar::PressButton(UINT nFlags, CPoint point) {
    const int iHit = HitTest(point);
    if (DYNAMIC_DOWNCAST(CQelPControlBar, GetParent()) != NULL) GetParent()->SetFocus();
    if (iHit < 0) {
        // A press on the gripper or between buttons drags the bar.
        m_iButtonCapture = -1;
        if (CanFloat() && g_QelGlobalData.hcurToolbar3 != NULL) ::SetCursor(g_QelGlobalData.hcurToolbar3);
        CQelPBaseToolBar::OnLButtonDown(nFlags, point);
        return;
    }
    m_iButtonCapture = iHit;
    UpdateButton(iHit);
    CQelPToolbarButton* pButton = GetButton(iHit);
    if (pButton == NULL ||
        ((pButton->m_nStyle & TBBS_DISABLED) && !QelIsKindOfName(pButton, "CQelPDropDownToolbarButton"))) {
        m_iButtonCapture = -1;
        return;
    }
    pButton->m_nStyle |= TBBS_PRESSED;
    InvalidateButton(iHit);
    UpdateWindow();
    ShowCommandMessageString(pButton->m_nID);

    const BOOL bMenuWasOpen = pButton->IsMenuOpen();
    CWnd* pPreviousCapture = GetCapture();
    if (!pButton->OnClick(this, FALSE)) {
        // The bar tracks the press.
        SetCapture();
        m_pWndLastCapture = pPreviousCapture != this ? pPreviousCapture : NULL;
        return;
    }
    // The button handled the click (it opened its menu).
    const int iNow = GetButtonIndex(pButton);
    if (iNow >= 0) pButton->m_nStyle &= ~TBBS_PRESSED;
    m_iButtonCapture = m_iHighlighted = -1;
    OnChangeHot(-1);
    if (iNow < 0) return;
    InvalidateButton(iNow);
    UpdateWindow();
    const int nChild = ChildIdOf(iNow);
    if (pButton->IsMenuOpen() != bMenuWasOpen && nChild > 0) {
        g_QelGlobalData.NotifyWinEvent(EVENT_OBJECT_STATECHANGE, m_hWnd, OBJID_CLIENT, nChild);
        g_QelGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, nChild);
    }
}

void CQelPToolBar::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_bStretchButton) {
        EndStretch(point, TRUE);
        return;
    }
    if (QelCustomizeMode != NULL) {
        CQelPBaseToolBar::OnLButtonUp(nFlags, point);
        return;
    }
    ReleaseButton(nFlags, point);
}

void CQelPToolBar::ReleaseButton(UINT nFlags, CPoint point) {
    if (m_iButtonCapture < 0) {
        // A bar drag ends wherever the button comes up: the bar may have
        // moved under the cursor so that a button lies there now.
        if (m_bCaptured || HitTest(point) < 0) CQelPBaseToolBar::OnLButtonUp(nFlags, point);
        return;
    }
    const HWND hwndThis = m_hWnd;
    if (GetCapture() == this) ReleaseCapture();
    if (m_pWndLastCapture != NULL && ::IsWindow(m_pWndLastCapture->GetSafeHwnd())) m_pWndLastCapture->SetCapture();
    m_pWndLastCapture = NULL;

    m_iHighlighted = HitTest(point);
    const int iCapture = m_iButtonCapture;
    CQelPToolbarButton* pButton = GetButton(iCapture);
    if (pButton == NULL) {
        m_iButtonCapture = -1;
        return;
    }
    UINT nNewStyle = pButton->m_nStyle & ~TBBS_PRESSED;
    UINT uiCmd = 0;
    if (iCapture == m_iHighlighted) {
        UpdateButton(iCapture);
        if (!(pButton->m_nStyle & TBBS_DISABLED)) {
            uiCmd = pButton->m_nID;
            nNewStyle = pButton->m_nStyle & ~TBBS_PRESSED;
            if (nNewStyle & TBBS_CHECKBOX) {
                // An indeterminate check box becomes checked.
                if (nNewStyle & TBBS_INDETERMINATE) nNewStyle &= ~(TBBS_INDETERMINATE | TBBS_CHECKED);
                nNewStyle ^= TBBS_CHECKED;
            }
        }
    }
    CWnd* pTarget = GetCommandTarget();
    if (!QelToolbarContextHelpMode && pTarget != NULL) pTarget->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    m_iButtonCapture = m_iHighlighted = -1;
    RestoreFocus();

    // The bar's own handling of the button (a menu item runs its command
    // there) may destroy the bar, and with a popup menu's bar the object.
    const BOOL bOver = HitTest(point) == iCapture;
    const BOOL bHandled = bOver && OnSendCommand(pButton);
    if (!::IsWindow(hwndThis) || CWnd::FromHandlePermanent(hwndThis) != this) return;
    if (bOver && !bHandled && uiCmd != 0 && uiCmd != (UINT)-1) {
        InvalidateButton(iCapture);
        UpdateWindow();
        CountCommandUse(uiCmd);
        if (!pButton->OnClickUp() && (g_pUserToolsManager == NULL || !g_pUserToolsManager->InvokeTool(uiCmd))) {
            pTarget = GetCommandTarget();
            if (pTarget != NULL) pTarget->SendMessage(WM_COMMAND, uiCmd, 0);
            // A detached frame the command was for comes back to the front.
            CQelPMDIFrameWnd::ReactivateDetachedFrame();
        }
        // The command may have destroyed the bar or removed the button.
        if (!::IsWindow(hwndThis) || CWnd::FromHandlePermanent(hwndThis) != this) return;
    } else if (GetButton(iCapture) == pButton) {
        pButton->OnReleaseWithoutCommand();
        if (!::IsWindow(hwndThis) || CWnd::FromHandlePermanent(hwndThis) != this) return;
    }
    if (GetButton(iCapture) == pButton) {
        if (QelIsKindOfName(pButton, "CQelPToolbarMenuButtonsButton"))
            pButton->m_nStyle &= ~TBBS_PRESSED;
        else
            SetButtonStyle(iCapture, nNewStyle);
        UpdateButton(iCapture);
        InvalidateButton(iCapture);
        UpdateWindow();
    }
    m_ptLastMouse = CPoint(-1, -1);
    TrackMouse(point);
}

void CQelPToolBar::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_bStretchButton) {
        TrackStretch(point);
        return;
    }
    if (QelCustomizeMode == NULL) TrackMouse(point);
    CQelPBaseToolBar::OnMouseMove(nFlags, point);
}

void CQelPToolBar::TrackMouse(CPoint point) {
    if (point == m_ptLastMouse) return;
    m_ptLastMouse = point;
    int iHit = HitTest(point);
    if (iHit < 0 && m_bTrackFocus && ::GetFocus() == m_hWnd) return;
    // An open menu that blocks switching keeps the highlight where it is.
    if (IsMenuSwitchBlocked()) return;
    CQelPToolbarButton* pHit = GetButton(iHit);
    int iHighlight = iHit;
    if (pHit != NULL && (pHit->m_nStyle & TBBS_DISABLED) && !AllowsDisabledHighlight()) iHighlight = -1;

    if (m_bMenuMode && g_QelGlobalData.bAccessibilitySupport && iHighlight < 0 && iHit >= 0 && iHit != m_iAccHotItem) {
        m_iAccHotItem = iHit;
        SetTimer(kAccTimer, kAccTimerDelay, NULL);
    }
    if (!m_bTracked) {
        // The system's tracking, not the library's timer: that timer's id is
        // the tracking flags (2), the id of a popup menu bar's sub-menu close
        // timer, and either would replace the other.
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
        m_bTracked = ::TrackMouseEvent(&tme);
    }
    const int iOld = m_iHighlighted;
    if (iHighlight == iOld) return;

    // The status prompt follows the mouse while no other button is held.
    if (iHighlight < 0 || (!m_bMenuMode && m_iButtonCapture >= 0 && iHighlight != m_iButtonCapture)) {
        if ((m_iButtonCapture < 0 || (m_bMenuMode && iHighlight < 0)) && !QelToolbarContextHelpMode)
            ShowCommandMessageString((UINT)-1);
    } else {
        ShowCommandMessageString(GetButton(iHighlight)->m_nID);
    }
    m_iHighlighted = iHighlight;

    // A held button shows pressed only while the mouse is over it.
    BOOL bInvalidated = FALSE;
    if (CQelPToolbarButton* pPressed = GetButton(m_iButtonCapture)) {
        const BOOL bOver = m_iButtonCapture == iHighlight;
        const UINT nStyle = bOver ? (pPressed->m_nStyle | TBBS_PRESSED) : (pPressed->m_nStyle & ~TBBS_PRESSED);
        if (nStyle != pPressed->m_nStyle) {
            SetButtonStyle(m_iButtonCapture, nStyle);
            bInvalidated = TRUE;
        }
    }
    for (int i : {iOld, iHighlight}) {
        if (i < 0 || !(m_bMenuMode || m_iButtonCapture < 0 || i == m_iButtonCapture)) continue;
        InvalidateButton(i);
        bInvalidated = TRUE;
    }
    if (m_bMenuMode && g_QelGlobalData.bAccessibilitySupport && iHighlight >= 0 && iHit != m_iAccHotItem) {
        CQelPToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, GetButton(iHighlight));
        m_iAccHotItem = iHit;
        SetTimer(kAccTimer, pMenuButton != NULL && pMenuButton->HasSubMenu() ? kAccTimerDelaySubMenu : kAccTimerDelay,
                 NULL);
    }
    OnChangeHot(m_iHighlighted);
    if (bInvalidated) UpdateWindow();
}

LRESULT CQelPToolBar::OnMouseLeave(WPARAM, LPARAM) {
    if (QelToolbarContextHelpMode) return 0;
    if (m_bMenuMode && QelCustomizeMode == NULL && GetOpenMenuButton() != NULL) return 0;
    m_bTracked = FALSE;
    m_ptLastMouse = CPoint(-1, -1);
    if (m_iHighlighted < 0) {
        ShowCommandMessageString((UINT)-1);
        return 0;
    }
    CWnd* pFocus = GetFocus();
    const BOOL bFocused =
        pFocus == this || (pFocus != NULL && pFocus == GetParent() && QelIsKindOfName(GetParent(), "CQelPTabWnd"));
    if (bFocused || KeepsHighlightOnLeave()) return 0;
    const int iOld = m_iHighlighted;
    m_iHighlighted = -1;
    OnChangeHot(-1);
    CQelPToolbarButton* pOld = InvalidateButton(iOld);
    UpdateWindow();
    if (pOld == NULL || !pOld->IsMenuOpen()) ShowCommandMessageString((UINT)-1);
    return 0;
}

void CQelPToolBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
    const int iHit = HitTest(point);
    CQelPToolbarButton* pButton = GetButton(iHit);
    if (pButton == NULL) {
        // On empty space a floating bar asks its mini frame to dock it back;
        // a docked bar leaves it to the control bar.
        CQelPMiniFrameWnd* pMiniFrame = IsFloating() ? GetParentMiniFrame(TRUE) : NULL;
        if (pMiniFrame != NULL)
            pMiniFrame->DockToRecentPos();
        else if (!IsFloating())
            CQelPBaseToolBar::OnLButtonDblClk(nFlags, point);
        return;
    }
    // A double click on a maximized child's icon closes the child, whose
    // buttons leave the bar: the button is gone when OnDblClk returns.
    const BOOL bSystemMenu = QelIsKindOfName(pButton, "CQelPToolbarSystemMenuButton");
    pButton->OnDblClk(this);
    if (bSystemMenu) return;
    OnLButtonDown(nFlags, point);
}

void CQelPToolBar::OnRButtonDown(UINT nFlags, CPoint point) {
    CQelPBaseToolBar::OnRButtonDown(nFlags, point);
    if (QelCustomizeMode == NULL && DYNAMIC_DOWNCAST(CQelPControlBar, GetParent()) != NULL) GetParent()->SetFocus();
}

BOOL CQelPToolBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (m_bStretchButton && g_QelGlobalData.hcurToolbar1 != NULL) {
        ::SetCursor(g_QelGlobalData.hcurToolbar1);
        return TRUE;
    }
    CPoint point;
    ::GetCursorPos(&point);
    if (QelCustomizeMode != NULL) {
        CQelPToolbarButton* pSelected = GetButton(m_iSelected);
        CPoint ptClient = point;
        ScreenToClient(&ptClient);
        if (pSelected != NULL && pSelected->IsResizable() && g_QelGlobalData.hcurToolbar1 != NULL &&
            abs(ptClient.x - pSelected->Rect().right) <= g_QelGlobalUtils.ScaleByDPI(6) &&
            ptClient.y >= pSelected->Rect().top && ptClient.y < pSelected->Rect().bottom) {
            ::SetCursor(g_QelGlobalData.hcurToolbar1);
            return TRUE;
        }
    }
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rectGripper = m_Impl.GetGripperRect();
    rectGripper.OffsetRect(rectWindow.TopLeft());
    if (QelActivePopupMenu == NULL && rectGripper.PtInRect(point) && g_QelGlobalData.hcurToolbar3 != NULL) {
        ::SetCursor(g_QelGlobalData.hcurToolbar3);
        return TRUE;
    }
    return CQelPBaseToolBar::OnSetCursor(pWnd, nHitTest, message);
}

void CQelPToolBar::OnCancelMode() {
    CQelPBaseToolBar::OnCancelMode();
    CancelMode();
}

void CQelPToolBar::CancelMode() {
    // A width drag ends without resizing.
    if (m_bStretchButton) EndStretch(CPoint(0, 0), FALSE);
    if (m_iButtonCapture >= 0) {
        if (GetCapture() == this) ReleaseCapture();
        if (CQelPToolbarButton* pPressed = GetButton(m_iButtonCapture))
            SetButtonStyle(m_iButtonCapture, pPressed->m_nStyle & ~TBBS_PRESSED);
    }
    if (m_iButtonCapture >= 0 || m_iHighlighted >= 0) {
        m_iButtonCapture = m_iHighlighted = -1;
        OnChangeHot(-1);
    }
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;)
        ((CQelPToolbarButton*)m_Buttons.GetNext(pos))->OnCancelMode();
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}

void CQelPToolBar::OnKillFocus(CWnd* pNewWnd) {
    CQelPBaseToolBar::OnKillFocus(pNewWnd);
    if (QelCustomizeMode != NULL) return;
    CQelPPopupMenu* pMenu = DYNAMIC_DOWNCAST(CQelPPopupMenu, pNewWnd);
    if (pMenu != NULL && pMenu->GetOwnerToolBar() == this) return;
    Deactivate();
}

void CQelPToolBar::OnSetFocus(CWnd* pOldWnd) {
    CQelPBaseToolBar::OnSetFocus(pOldWnd);
    if (!m_bTrackFocus || pOldWnd == NULL || !::IsWindow(pOldWnd->GetSafeHwnd())) return;
    if (QelIsKindOfName(GetParent(), "CQelPBaseTabWnd")) return;
    // A window that is or belongs to a toolbar is not remembered.
    for (HWND hwnd = pOldWnd->GetSafeHwnd(); hwnd != NULL; hwnd = ::GetParent(hwnd))
        if (DYNAMIC_DOWNCAST(CQelPToolBar, CWnd::FromHandlePermanent(hwnd)) != NULL) return;
    m_hwndLastFocus = pOldWnd->GetSafeHwnd();
}

void CQelPToolBar::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kAccTimer) {
        Default();
        return;
    }
    // Nothing of the toolbar answers the accessibility timer; a bar that
    // does handles it itself, any other stops it at its first tick.
    KillTimer(kAccTimer);
    m_iAccHotItem = -10;
}

// ---- Keys --------------------------------------------------------------------------------------------

void CQelPToolBar::OnKeyDown(UINT nChar, UINT, UINT) {
    if (!ProcessKey(nChar) && !OnBarKey(nChar)) Default();
}

UINT CQelPToolBar::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

BOOL CQelPToolBar::OnBarKey(UINT nKey) {
    const BOOL bHorz = IsHorizontal();
    int nStep = 0;
    switch (nKey) {
    case VK_LEFT: nStep = bHorz ? -1 : 0; break;
    case VK_RIGHT: nStep = bHorz ? 1 : 0; break;
    case VK_UP: nStep = bHorz ? 0 : -1; break;
    case VK_DOWN: nStep = bHorz ? 0 : 1; break;
    case VK_RETURN: {
        CQelPToolbarButton* pButton = GetButton(m_iHighlighted);
        if (pButton == NULL || pButton->IsDisabled()) return FALSE;
        return OnChooseButton(pButton);
    }
    default: return FALSE;
    }
    if (nStep == 0 || GetCount() == 0) return FALSE;
    const int n = GetCount();
    int i = m_iHighlighted;
    if (i < 0) i = nStep > 0 ? -1 : n;
    for (int k = 0; k < n; k++) {
        i = (i + nStep + n) % n;
        CQelPToolbarButton* pButton = GetButton(i);
        if (pButton->IsSeparator() || pButton->m_bIsHidden) continue;
        const int iOld = m_iHighlighted;
        m_iHighlighted = i;
        InvalidateButton(iOld);
        InvalidateButton(i);
        OnChangeHot(i);
        ShowCommandMessageString(pButton->m_nID);
        return TRUE;
    }
    return FALSE;
}

BOOL CQelPToolBar::OnChooseButton(CQelPToolbarButton* pButton) {
    if (pButton == NULL || pButton->IsSeparator() || pButton->m_nID == 0 || pButton->m_nID == (UINT)-1) return FALSE;
    CWnd* pTarget = GetCommandTarget();
    if (pTarget == NULL || pTarget->GetSafeHwnd() == NULL) return FALSE;
    CountCommandUse(pButton->m_nID);
    pTarget->SendMessage(WM_COMMAND, pButton->m_nID, 0);
    return TRUE;
}

BOOL CQelPToolBar::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == QelTOOLBAR_RESETRPROMPT && pMsg->hwnd == m_hWnd) {
        OnResetPrompt(0, 0);
        return TRUE;
    }
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        if (m_bStretchButton) {
            OnCancelMode();
            return TRUE;
        }
        if (GetOpenMenuButton() == NULL) {
            Deactivate();
            RestoreFocus();
            return TRUE;
        }
    }
    CQelPTooltipManager::RelayEvent(m_pToolTip, pMsg);
    return CQelPBaseToolBar::PreTranslateMessage(pMsg);
}

// ---- Hot button and menu switching ------------------------------------------------------------------

int CQelPToolBar::ResolveAnimationType() {
    if (CQelPPopupMenu::m_nAnimationType == 999) {
        if (!g_QelGlobalData.bMenuAnimation)
            CQelPPopupMenu::m_nAnimationType = 0;
        else
            CQelPPopupMenu::m_nAnimationType = g_QelGlobalData.bMenuFadeEffect ? 3 : 2;
    }
    return CQelPPopupMenu::m_nAnimationType;
}

void CQelPToolBar::OnChangeHot(int iHot) {
    if (iHot >= 0 && iHot == m_iHot) iHot = -1;
    m_iHot = iHot;
    const BOOL bCustomize = QelCustomizeMode != NULL;
    int iOpen = -1;
    CQelPToolbarMenuButton* pOpen = GetOpenMenuButton(&iOpen);
    if (pOpen == NULL && !bCustomize) {
        if (QelIsKindOfName(this, "CQelPMenuBar") && g_QelGlobalData.bAccessibilitySupport && GetFocus() == this &&
            ChildIdOf(m_iHot) > 0)
            g_QelGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, ChildIdOf(m_iHot));
        return;
    }
    // The open menu stays with its button.
    if (pOpen != NULL && pOpen->BlocksMenuSwitch()) return;
    if (m_iHot < 0 || m_iHot >= GetCount()) {
        m_iHot = -1;
        if (bCustomize && !m_bAltCustomizing && pOpen != NULL) pOpen->OnCancelMode();
    }
    // No hot button switches no menu: a menu that a click just opened stays
    // open when the press ends with the hot item cleared (in customize mode
    // the open menu was closed above).
    if (m_iHot >= 0) SwitchOpenMenuTo(DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, GetButton(m_iHot)), pOpen);
    if (bCustomize && m_iDragIndex < 0) {
        InvalidateButton(m_iHighlighted);
        m_iSelected = m_iHot;
        CQelPToolbarButton* pSelected = GetButton(m_iSelected);
        if (pSelected != NULL && pSelected->IsSeparator()) m_iSelected = -1;
        InvalidateButton(m_iSelected);
    }
    if (m_iHot >= 0 && m_iHot != m_iHighlighted) {
        if (QelIsKindOfName(this, "CQelPMenuBar") && g_QelGlobalData.bAccessibilitySupport && m_iHighlighted < 0 &&
            ChildIdOf(m_iHot) > 0)
            g_QelGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, ChildIdOf(m_iHot));
        InvalidateButton(m_iHighlighted);
        m_iHighlighted = m_iHot;
        InvalidateButton(m_iHighlighted);
        UpdateWindow();
    }
}

void CQelPToolBar::SwitchOpenMenuTo(CQelPToolbarMenuButton* pNew, CQelPToolbarMenuButton* pOpen) {
    const BOOL bCustomize = QelCustomizeMode != NULL;
    if (pNew != NULL && pNew == pOpen) {
        if (bCustomize) pOpen->OnCancelMode();
        return;
    }
    const int nResolved = ResolveAnimationType();
    BOOL bClosed = FALSE;
    if (pOpen != NULL) {
        const int iSuspended = m_iHighlighted;
        if (!bCustomize) m_iHighlighted = -1;
        pOpen->OnCancelMode();
        if (!bCustomize) m_iHighlighted = iSuspended;
        bClosed = TRUE;
    }
    if (pNew != NULL && !(bCustomize && QelIsKindOfName(pNew, "CQelPToolbarSystemMenuButton"))) {
        if (bClosed) CQelPPopupMenu::m_nAnimationType = 0;
        pNew->OnClick(this, TRUE);
    }
    CQelPPopupMenu::m_nAnimationType = nResolved;
}

BOOL CQelPToolBar::SetHotButton(CQelPToolbarButton* pButton) {
    if (IsMenuSwitchBlocked()) return TRUE;
    if (pButton == NULL) {
        m_iHot = -1;
        return TRUE;
    }
    const int iIndex = GetButtonIndex(pButton);
    if (iIndex < 0) return FALSE;
    if (iIndex != m_iHot) OnChangeHot(iIndex);
    return TRUE;
}

namespace {
BOOL IsSwitchTarget(CQelPToolbarButton* pButton) {
    CQelPToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pButton);
    return pMenuButton != NULL && !pMenuButton->IsDisabled() && !pMenuButton->Rect().IsRectEmpty();
}
}  // namespace

BOOL CQelPToolBar::NextMenu() { return SwitchMenu(1); }

BOOL CQelPToolBar::PrevMenu() { return SwitchMenu(-1); }

BOOL CQelPToolBar::SwitchMenu(int nStep) {
    int iOpen = -1;
    CQelPToolbarMenuButton* pOpen = GetOpenMenuButton(&iOpen);
    if (pOpen == NULL || pOpen->BlocksMenuSwitch()) return FALSE;
    const int n = GetCount();
    for (int k = 1; k <= n; k++) {
        const int i = ((iOpen + nStep * k) % n + n) % n;
        if (i == iOpen) return TRUE;
        if (!IsSwitchTarget(GetButton(i))) continue;
        const int nResolved = ResolveAnimationType();
        CQelPPopupMenu::m_nAnimationType = 0;
        OnChangeHot(i);
        CQelPToolbarMenuButton* pHot = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, GetButton(m_iHot));
        if (pHot != NULL && pHot->m_pPopupMenu != NULL && pHot->m_pPopupMenu->GetSafeHwnd() != NULL)
            pHot->m_pPopupMenu->SendMessage(WM_KEYDOWN, VK_HOME);
        CQelPPopupMenu::m_nAnimationType = nResolved;
        return TRUE;
    }
    return TRUE;
}

BOOL CQelPToolBar::DropDownMenu(CQelPToolbarButton* pButton) {
    CQelPToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pButton);
    if (pMenuButton == NULL || !pMenuButton->OnClick(this, TRUE)) return FALSE;
    if (pMenuButton->m_pPopupMenu != NULL && pMenuButton->m_pPopupMenu->GetSafeHwnd() != NULL)
        pMenuButton->m_pPopupMenu->SendMessage(WM_KEYDOWN, VK_HOME);
    SetHotButton(pMenuButton);
    return TRUE;
}

// ---- Mnemonics, hosted controls ------------------------------------------------------------------------

void CQelPToolBar::RebuildMnemonics() {
    m_AcellKeys.RemoveAll();
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        if (pButton->IsSeparator() || !pButton->m_bText || pButton->m_strText.IsEmpty()) continue;
        const TCHAR chMnemonic = CQelPToolbarButton::MnemonicOf(pButton->m_strText);
        if (chMnemonic != 0) m_AcellKeys.SetAt((UINT)chMnemonic, pButton);
    }
}

BOOL CQelPToolBar::TranslateChar(UINT nChar) {
    if (!CQelPKeyboardManager::IsKeyPrintable(nChar)) return FALSE;
    const UINT uiChar = CQelPKeyboardManager::GetUpperCaseKey(nChar);
    CQelPToolbarButton* pButton = NULL;
    if (!m_AcellKeys.Lookup(uiChar, pButton) || pButton == NULL) return FALSE;
    const int nResolved = ResolveAnimationType();
    CQelPPopupMenu::m_nAnimationType = 0;
    const BOOL bDropped = DropDownMenu(pButton);
    CQelPPopupMenu::m_nAnimationType = nResolved;
    return bDropped || SendButtonCommand(pButton);
}

BOOL CQelPToolBar::SendButtonCommand(CQelPToolbarButton* pButton) {
    if (pButton == NULL || pButton->m_nID == 0 || pButton->m_nID == (UINT)-1) return FALSE;
    PlayMenuSound(QelMenuSoundCommand);
    CountCommandUse(pButton->m_nID);
    CWnd* pTarget = GetCommandTarget();
    if (pTarget != NULL && pTarget->GetSafeHwnd() != NULL) pTarget->PostMessage(WM_COMMAND, pButton->m_nID, 0);
    // The detached frame remembered for the main frame's commands is
    // activated again.
    CQelPMDIFrameWnd::ReactivateDetachedFrame();
    return TRUE;
}

BOOL CQelPToolBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (QelCustomizeMode != NULL && !m_bLocked) {
        if (lParam == 0 && OnButtonMenuCommand(LOWORD(wParam))) return TRUE;
        return CQelPBaseToolBar::OnCommand(wParam, lParam);
    }
    HWND hwndControl = (HWND)lParam;
    BOOL bAccelerator = FALSE;
    if (lParam == 0) {
        if (LOWORD(wParam) == IDCANCEL) {
            RestoreFocus();
            return TRUE;
        }
        if (LOWORD(wParam) != IDOK) return FALSE;
        hwndControl = ::GetFocus();
        if (hwndControl == NULL) return FALSE;
        bAccelerator = TRUE;
    }
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        HWND hwndButton = pButton->GetControlWindow();
        if (hwndButton == NULL || !(hwndButton == hwndControl || ::IsChild(hwndButton, hwndControl))) continue;
        return NotifyControlCommand(pButton, bAccelerator, bAccelerator ? 0 : HIWORD(wParam), wParam, lParam);
    }
    // A control of a button that is not the button's own window (the edit of
    // an editable combo) handles its notification itself.
    return !bAccelerator && AfxReflectToChild(hwndControl, WM_COMMAND, wParam, lParam, NULL);
}

BOOL CQelPToolBar::NotifyControlCommand(CQelPToolbarButton* pButton, BOOL bAccelerator, int nNotifyCode, WPARAM,
                                        LPARAM lParam) {
    if (!bAccelerator && !pButton->OnControlNotify((UINT)nNotifyCode)) return FALSE;
    CWnd* pTarget = GetCommandTarget();
    if (pTarget != NULL && pTarget->GetSafeHwnd() != NULL)
        pTarget->PostMessage(WM_COMMAND, MAKEWPARAM(pButton->m_nID, nNotifyCode), lParam);
    CQelPMDIFrameWnd::ReactivateDetachedFrame();
    return TRUE;
}

// ---- Screen tips ------------------------------------------------------------------------------------

INT_PTR CQelPToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
    if (!ShowTooltips || pTI == NULL) return -1;
    if (CQelPBaseToolBar::OnToolHitTest(point, NULL) != -1) return -1;  // a hosted control's own tip
    CQelPToolBar* self = const_cast<CQelPToolBar*>(this);
    CQelPToolbarButton* pButton = GetButton(HitTest(point));
    if (pButton == NULL || pButton->IsMenuOpen()) return -1;

    const UINT uiCmd = pButton->m_nID;
    CString strText;
    if (!OnUserToolTip(pButton, strText)) {
        // A button's own text is shown up to a tab (after it a menu item's
        // shortcut would follow; shortcuts come from the accelerators).
        const CString strOwnText = pButton->m_strText.SpanExcluding(_T("\t"));
        if (((uiCmd == 0 || uiCmd == (UINT)-1) || pButton->m_bUserButton) && !strOwnText.IsEmpty()) {
            strText = strOwnText;
        } else if (g_pUserToolsManager != NULL && g_pUserToolsManager->IsUserToolCommand(uiCmd)) {
            strText = strOwnText;
        } else {
            CString strResource;
            if (m_bLocalResources) {
                CQelPLocalResource locRes;
                strResource.LoadString(uiCmd);
            } else {
                strResource.LoadString(uiCmd);
            }
            // The resource is read into a buffer of this many characters.
            strResource = strResource.Left(kTipResourceBuffer - 1);
            const int iLineFeed = strResource.Find(_T('\n'));
            if (iLineFeed >= 0) strText = strResource.Mid(iLineFeed + 1);
        }
        strText = TipText(strText);
    }
    if (strText.IsEmpty()) return -1;
    CString strShortcut;
    if (uiCmd != 0 && uiCmd != (UINT)-1 && ShowShortcutKeys && GetButtonAcceleratorText(pButton, strShortcut))
        strText += _T(" (") + strShortcut + _T(")");
    CString strDescription;
    GetMessageString(uiCmd, strDescription);
    CQelPTooltipManager::SetTooltipText(pTI, m_pToolTip, QelTooltipToolbar, strText, strDescription);
    pTI->hwnd = self->GetSafeHwnd();
    pTI->rect = pButton->Rect();
    pTI->uId = uiCmd == (UINT)-1 ? 0 : uiCmd;
    return (INT_PTR)pTI->uId;
}

CString CQelPToolBar::GetButtonToolText(int iIndex) {
    CQelPToolbarButton* pButton = GetButton(iIndex);
    if (pButton == NULL || pButton->IsSeparator()) return CString();
    TOOLINFO ti = {};
    ti.cbSize = sizeof(ti);
    CString strText;
    if (OnToolHitTest(pButton->Rect().CenterPoint(), &ti) >= 0 && ti.lpszText != NULL &&
        ti.lpszText != LPSTR_TEXTCALLBACK)
        strText = ti.lpszText;
    if (ti.lpszText != LPSTR_TEXTCALLBACK) free(ti.lpszText);
    return strText;
}

BOOL CQelPToolBar::MoveTipTools() {
    if (m_hwndTipTools == NULL || m_hwndTipTools != m_pToolTip->GetSafeHwnd() ||
        m_pToolTip->GetToolCount() != (int)m_TipTools.GetSize())
        return FALSE;
    int iTool = 0, i = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL; i++) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        if (pButton->m_nStyle == TBBS_SEPARATOR) continue;
        if (iTool >= m_TipTools.GetSize()) return FALSE;
        const QelTipTool& tool = m_TipTools[iTool++];
        if (tool.pButton != pButton || tool.pClass != pButton->GetRuntimeClass() || tool.uId != (UINT_PTR)(i + 1))
            return FALSE;
    }
    if (iTool != m_TipTools.GetSize()) return FALSE;
    for (INT_PTR k = 0; k < m_TipTools.GetSize(); k++) {
        QelTipTool& tool = m_TipTools[k];
        if (tool.rect == tool.pButton->Rect()) continue;
        tool.rect = tool.pButton->Rect();
        m_pToolTip->SetToolRect(this, tool.uId, tool.rect);
    }
    return TRUE;
}

void CQelPToolBar::UpdateTooltips() {
    if (m_pToolTip == NULL || m_pToolTip->GetSafeHwnd() == NULL) return;
    if (MoveTipTools()) return;
    // Every tool goes (the tools' ids skip the separators, so deleting the
    // ids up to the tool count would leave the last ones behind).
    while (m_pToolTip->GetToolCount() > 0) {
        TTTOOLINFOW ti = {};
        ti.cbSize = sizeof(ti);
        if (!m_pToolTip->SendMessage(TTM_ENUMTOOLSW, 0, (LPARAM)&ti)) break;
        m_pToolTip->SendMessage(TTM_DELTOOLW, 0, (LPARAM)&ti);
    }
    m_nTooltipsCount = 0;
    m_TipTools.RemoveAll();
    BOOL bBarTools = TRUE;
    int i = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL; i++) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        if (pButton->m_nStyle == TBBS_SEPARATOR) continue;
        CString strResource, strText;
        if (pButton->m_nID != 0 && pButton->m_nID != (UINT)-1 && strResource.LoadString(pButton->m_nID))
            strText = CQelPToolbarButton::CommandLabel(strResource);
        if (pButton->AddToolTip(this, i, m_pToolTip, strText)) {
            bBarTools = FALSE;
        } else {
            m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &pButton->m_rect, (UINT_PTR)(i + 1));
            m_TipTools.Add({pButton, pButton->GetRuntimeClass(), (UINT_PTR)(i + 1), pButton->Rect()});
        }
        m_nTooltipsCount++;
    }
    // A button that adds its own tool may add any tools: such a bar rebuilds every time.
    m_hwndTipTools = bBarTools ? m_pToolTip->GetSafeHwnd() : NULL;
    if (!bBarTools) m_TipTools.RemoveAll();
}

BOOL CQelPToolBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    NMHDR* pHdr = (NMHDR*)lParam;
    if (pHdr != NULL && pHdr->code == TTN_NEEDTEXTW && m_pToolTip != NULL &&
        pHdr->hwndFrom == m_pToolTip->GetSafeHwnd()) {
        NMTTDISPINFOW* pInfo = (NMTTDISPINFOW*)lParam;
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        TOOLINFO ti = {};
        ti.cbSize = sizeof(ti);
        if (OnToolHitTest(point, &ti) >= 0 && ti.lpszText != NULL && ti.lpszText != LPSTR_TEXTCALLBACK) {
            // The shared buffer holds the tip up to its size, terminated.
            lstrcpynW(g_szTooltipText, ti.lpszText, TooltipBufferSize);
            free(ti.lpszText);
            pInfo->lpszText = g_szTooltipText;
            m_pToolTip->SetFont(&g_QelGlobalData.fontRegular, FALSE);
        } else if (ti.lpszText != LPSTR_TEXTCALLBACK) {
            free(ti.lpszText);
        }
        *pResult = 0;
        return TRUE;
    }
    return CQelPBaseToolBar::OnNotify(wParam, lParam, pResult);
}

LRESULT CQelPToolBar::OnUpdateToolTipsMsg(WPARAM wParam, LPARAM) {
    if (wParam & QelTooltipToolbar) {
        CQelPTooltipManager::CreateToolTip(m_pToolTip, this, QelTooltipToolbar);
        UpdateTooltips();
    }
    return 0;
}

// ---- Context help -----------------------------------------------------------------------------------

BOOL CQelPToolBar::IsContextHelpMode() { return QelToolbarContextHelpMode; }

void CQelPToolBar::SetContextHelpMode(BOOL bOn) {
    if (bOn) {
        if (m_hookMouseHelp == NULL)
            m_hookMouseHelp = ::SetWindowsHookEx(WH_MOUSE, ContextHelpHookProc, NULL, ::GetCurrentThreadId());
        QelToolbarContextHelpMode = TRUE;
        return;
    }
    if (m_hookMouseHelp != NULL) ::UnhookWindowsHookEx(m_hookMouseHelp);
    m_hookMouseHelp = NULL;
    m_pLastHookedToolbar = NULL;
    QelToolbarContextHelpMode = FALSE;
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, QelAllToolbars.GetNext(pos));
        if (pBar != NULL && CWnd::FromHandlePermanent(pBar->GetSafeHwnd()) != NULL) pBar->CancelMode();
    }
}

LRESULT CALLBACK CQelPToolBar::ContextHelpHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode != HC_ACTION || wParam != WM_MOUSEMOVE) return ::CallNextHookEx(m_hookMouseHelp, nCode, wParam, lParam);
    const MOUSEHOOKSTRUCT* pMouse = (const MOUSEHOOKSTRUCT*)lParam;
    CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, CWnd::FromHandlePermanent(::WindowFromPoint(pMouse->pt)));
    if (pBar != NULL) {
        CPoint point = pMouse->pt;
        pBar->ScreenToClient(&point);
        pBar->TrackMouse(point);
    }
    CQelPToolBar* pPrevious = m_pLastHookedToolbar;
    if (pPrevious != NULL && pPrevious != pBar && CWnd::FromHandlePermanent(pPrevious->GetSafeHwnd()) == pPrevious) {
        // The item bar of a menu the previous bar opened takes over the tracking.
        CQelPPopupMenu* pMenu = pBar != NULL ? DYNAMIC_DOWNCAST(CQelPPopupMenu, pBar->GetParent()) : NULL;
        if (pMenu != NULL && pMenu->GetOwnerToolBar() == pPrevious) {
            m_pLastHookedToolbar = pBar;
            return 0;
        }
        pPrevious->m_bTracked = FALSE;
        pPrevious->m_ptLastMouse = CPoint(-1, -1);
        if (pPrevious->m_iHighlighted >= 0) {
            const int iOld = pPrevious->m_iHighlighted;
            pPrevious->m_iHighlighted = -1;
            pPrevious->OnChangeHot(-1);
            pPrevious->InvalidateButton(iOld);
            pPrevious->UpdateWindow();
        }
    }
    m_pLastHookedToolbar = pBar;
    return 0;
}

LRESULT CQelPToolBar::OnHelpHitTest(WPARAM, LPARAM lParam) {
    CancelMode();
    CQelPToolbarButton* pButton = GetButton(HitTest(CPoint((DWORD)lParam)));
    if (pButton == NULL) {
        ::MessageBeep((UINT)-1);
        return -1;
    }
    if (pButton->OnHelpClick(this)) return -1;
    UINT uiCmd = pButton->m_nID;
    // An MDI caption button stands for its system command.
    if (CQelPToolbarMenuButtonsButton* pMDIButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButtonsButton, pButton))
        uiCmd = pMDIButton->m_uiSystemCommand;
    LRESULT lResult = HID_BASE_COMMAND + uiCmd;
    if (QelIsSysCommand(uiCmd)) lResult = ((uiCmd - 0xF000) >> 4) + kHelpSysCommandBase;
    if (lResult > 0) SetContextHelpMode(FALSE);
    return lResult;
}

// ---- Accessibility ----------------------------------------------------------------------------------

int CQelPToolBar::ChildIdOf(int iButton) const {
    CQelPToolbarButton* pTarget = GetButton(iButton);
    if (pTarget == NULL) return 0;
    return WalkShown(m_Buttons, [pTarget](CQelPToolbarButton* p, int) { return p == pTarget; });
}

CQelPToolbarButton* CQelPToolBar::ButtonOfChildId(long lChild) const {
    CQelPToolbarButton* pFound = NULL;
    WalkShown(m_Buttons, [&](CQelPToolbarButton* p, int nChild) {
        if (nChild != lChild) return false;
        pFound = p;
        return true;
    });
    return pFound;
}

HRESULT CQelPToolBar::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    *pcountChildren = GetShownButtonCount();
    return S_OK;
}

HRESULT CQelPToolBar::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
    if (ppdispChild == NULL) return E_INVALIDARG;
    *ppdispChild = NULL;
    if (varChild.vt != VT_I4 || varChild.lVal == 0) return E_INVALIDARG;
    CQelPToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, ButtonOfChildId(varChild.lVal));
    if (pMenuButton != NULL && pMenuButton->m_pPopupMenu != NULL && pMenuButton->m_pPopupMenu->GetSafeHwnd() != NULL)
        return ::AccessibleObjectFromWindow(pMenuButton->m_pPopupMenu->GetSafeHwnd(), (DWORD)OBJID_CLIENT,
                                            IID_IDispatch, (void**)ppdispChild);
    return S_FALSE;
}

HRESULT CQelPToolBar::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (pvarRole == NULL) return E_INVALIDARG;
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF) {
        QelAccAnswer::SetI4(pvarRole, ROLE_SYSTEM_CLIENT);
        return S_OK;
    }
    return CQelPBaseToolBar::get_accRole(varChild, pvarRole);
}

HRESULT CQelPToolBar::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (pvarState == NULL) return E_INVALIDARG;
    if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF) {
        QelAccAnswer::SetI4(pvarState, 0);
        return S_OK;
    }
    return CQelPBaseToolBar::get_accState(varChild, pvarState);
}

HRESULT CQelPToolBar::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    QelAccAnswer::SetI4(pvarChild, 0);
    CPoint point(xLeft, yTop);
    ScreenToClient(&point);
    int nChild = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        if (!pButton->IsShown() && !pButton->IsMenuOpen()) continue;
        nChild++;
        if (!pButton->Rect().PtInRect(point)) continue;
        pvarChild->lVal = nChild;
        pButton->FillAccessibilityData(this, m_AccData);
        break;
    }
    return S_OK;
}

HRESULT CQelPToolBar::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) {
    if (pvarEndUpAt == NULL || varStart.vt != VT_I4) return E_INVALIDARG;
    ::VariantInit(pvarEndUpAt);
    const long nCount = GetShownButtonCount();
    long lResult = 0;
    switch (navDir) {
    case NAVDIR_LEFT:
    case NAVDIR_PREVIOUS: lResult = varStart.lVal - 1; break;
    case NAVDIR_RIGHT:
    case NAVDIR_NEXT: lResult = varStart.lVal + 1; break;
    case NAVDIR_FIRSTCHILD: lResult = varStart.lVal == CHILDID_SELF ? 1 : 0; break;
    case NAVDIR_LASTCHILD: lResult = varStart.lVal == CHILDID_SELF ? nCount : 0; break;
    default: return S_FALSE;
    }
    if (lResult < 1 || lResult > nCount) return S_FALSE;
    QelAccAnswer::SetI4(pvarEndUpAt, lResult);
    return S_OK;
}

HRESULT CQelPToolBar::accDoDefaultAction(VARIANT varChild) {
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    CQelPToolbarButton* pButton = ButtonOfChildId(varChild.lVal);
    if (pButton == NULL) return S_FALSE;
    if (pButton->m_nID == 0 || pButton->m_nID == (UINT)-1) {
        pButton->OnClick(this, FALSE);
    } else if (!pButton->OnClickUp()) {
        CWnd* pTarget = GetCommandTarget();
        if (pTarget != NULL) pTarget->SendMessage(WM_COMMAND, pButton->m_nID, 0);
        CQelPMDIFrameWnd::ReactivateDetachedFrame();
    }
    return S_OK;
}

BOOL CQelPToolBar::OnSetAccData(long lVal) {
    m_AccData.Clear();
    CQelPToolbarButton* pButton = ButtonOfChildId(lVal);
    return pButton != NULL && pButton->FillAccessibilityData(this, m_AccData);
}

void CQelPToolBar::AccNotifyObjectFocus(int iButton) {
    if (!g_QelGlobalData.bAccessibilitySupport) return;
    CQelPToolbarButton* pButton = GetButton(iButton);
    if (pButton == NULL) return;
    pButton->FillAccessibilityData(this, m_AccData);
    const int nChild = ChildIdOf(iButton);
    if (nChild > 0) g_QelGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, nChild);
}

// ---- Common-control toolbar messages -----------------------------------------------------------------

LRESULT CQelPToolBar::OnGetButton(WPARAM wParam, LPARAM lParam) {
    CQelPToolbarButton* pButton = GetButton((int)wParam);
    TBBUTTON* pInfo = (TBBUTTON*)lParam;
    if (pButton == NULL || pInfo == NULL) return FALSE;
    memset(pInfo, 0, sizeof(TBBUTTON));
    pInfo->iBitmap = 0;
    pInfo->idCommand = (int)pButton->m_nID;
    pInfo->fsState = (BYTE)((pButton->m_nStyle >> 16) & 0xFF);
    pInfo->fsStyle = (BYTE)(pButton->m_nStyle & 0xFF);
    return TRUE;
}

LRESULT CQelPToolBar::OnGetButtonCount(WPARAM, LPARAM) { return GetCount(); }

LRESULT CQelPToolBar::OnGetItemRect(WPARAM wParam, LPARAM lParam) {
    if (lParam == 0) return FALSE;
    GetItemRect((int)wParam, (LPRECT)lParam);
    return TRUE;
}

LRESULT CQelPToolBar::OnGetButtonText(WPARAM wParam, LPARAM lParam) {
    const int iIndex = FindCommandIndex((UINT)wParam, 0);
    const CString strText = iIndex >= 0 ? GetButtonText(iIndex) : CString();
    if (lParam != 0) lstrcpyW((LPWSTR)lParam, strText);
    return strText.GetLength();
}
