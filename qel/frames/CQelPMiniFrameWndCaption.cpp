// The floating frame's non-client area: borders, caption, caption buttons,
// their tracking and tooltips, the hit test and the painting.

#include <algorithm>
#include <cstdint>

#include "CCustomizeButton.h"
#include "CQelPCaptionButton.h"
#include "CQelPCaptionMenuButton.h"
#include "CQelPContextMenuManager.h"
#include "CQelPControlBar.h"
#include "CQelPDockManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBar.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "qel/QelLibraryStrings.h"

namespace {
int ButtonMargin() { return g_QelGlobalUtils.ScaleByDPI(4); }
}  // namespace

// ---- Geometry ------------------------------------------------------------------------------------

void CQelPMiniFrameWnd::CalcBorderSize(CRect& rectBorderSize) const {
    CQelPBaseControlBar* pBar = GetControlBar();
    const BOOL bToolbar = pBar != NULL ? pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBar)) : m_bIsToolbarFrame;
    const int n = bToolbar ? 3 : 4;
    rectBorderSize.SetRect(n, n, n, n);
}

void CQelPMiniFrameWnd::CalcCaptionHeight() {
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const CSize sizeExtra = pLook->GetCaptionButtonExtraBorder();
    int nHeight = pLook->UsesOwnCaptionHeight() ? g_QelGlobalData.nTextHeightLarge : ::GetSystemMetrics(SM_CYSMCAPTION);
    nHeight += sizeExtra.cy;
    const CSize sizeButton = CQelPCaptionButton().GetSize();
    if (sizeExtra.cx + CQelPMenuImages::Size().cy + 2 * ButtonMargin() >= nHeight) nHeight = sizeButton.cy;
    m_nCaptionHeight = nHeight;
    m_sizeMinTrack = CSize(nHeight + 15, nHeight + 15);
}

void CQelPMiniFrameWnd::GetCaptionRect(CRect& rectCaption) const {
    CRect rectBorder(0, 0, 0, 0);
    if (!IsMaximized()) CalcBorderSize(rectBorder);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // Window coordinates.
    rectCaption.SetRect(rectBorder.left, rectBorder.top, rectWindow.Width() - rectBorder.right,
                        rectBorder.top + m_nCaptionHeight);
}

void CQelPMiniFrameWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp) {
    CRect rectBorder(0, 0, 0, 0);
    if (!IsMaximized()) CalcBorderSize(rectBorder);
    RECT& rect = lpncsp->rgrc[0];
    rect.left += rectBorder.left;
    rect.right -= rectBorder.right;
    rect.top += rectBorder.top + m_nCaptionHeight;
    rect.bottom -= rectBorder.bottom;
    if (rect.bottom < rect.top) rect.bottom = rect.top;
    if (rect.right < rect.left) rect.right = rect.left;
}

UINT CQelPMiniFrameWnd::HitTest(CPoint point, BOOL bDetectCaption) {
    CQelPBaseControlBar* pBar = GetControlBar();
    const BOOL bToolbar = pBar != NULL ? pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBar)) : m_bIsToolbarFrame;
    if (QelCustomizeMode != NULL && !bToolbar) return HTNOWHERE;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (!rectWindow.PtInRect(point)) return HTNOWHERE;
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    if (rectClient.PtInRect(point)) return HTCLIENT;

    CRect rectBorder(0, 0, 0, 0);
    if (!IsMaximized()) CalcBorderSize(rectBorder);
    const CRect rectCaption(rectWindow.left + rectBorder.left, rectWindow.top + rectBorder.top,
                            rectWindow.right - rectBorder.right, rectWindow.top + rectBorder.top + m_nCaptionHeight);
    if (rectCaption.PtInRect(point)) {
        if (bDetectCaption) return HTCAPTION;
        CQelPCaptionButton* pButton = CaptionButtonFromPoint(point);
        return pButton != NULL ? pButton->m_nHit : HTCLIENT;
    }
    if (rectBorder.IsRectNull()) return (UINT)DefWindowProc(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));

    const int cx = ::GetSystemMetrics(SM_CXCURSOR) / 2;
    const int cy = ::GetSystemMetrics(SM_CYCURSOR) / 2;
    const CRect& r = rectWindow;
    if (!bToolbar) {
        if (point.x < r.left + cx && point.y < r.top + cy) return HTTOPLEFT;
        if (point.y < r.top + rectBorder.top && point.x < r.right - cx) return HTTOP;
        if (point.x >= r.right - cx && point.y < r.top + cy) return HTTOPRIGHT;
        if (point.x >= r.right - rectBorder.right && point.y < r.bottom - cy) return HTRIGHT;
        if (point.x >= r.right - cx && point.y >= r.bottom - cy) return HTBOTTOMRIGHT;
        if (point.y >= r.bottom - rectBorder.bottom && point.x >= r.left + cx) return HTBOTTOM;
        if (point.x < r.left + cx && point.y >= r.bottom - cy) return HTBOTTOMLEFT;
        if (point.x < r.left + rectBorder.left) return HTLEFT;
    } else {
        if (point.y < r.top + rectBorder.top) return HTTOP;
        if (point.x < r.left + rectBorder.left) return HTLEFT;
        if (point.y >= r.bottom - rectBorder.bottom) return HTBOTTOM;
        if (point.x >= r.right - rectBorder.right) return HTRIGHT;
    }
    return (UINT)DefWindowProc(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
}

LRESULT CQelPMiniFrameWnd::OnNcHitTest(CPoint point) { return (LRESULT)HitTest(point, FALSE); }

BOOL CQelPMiniFrameWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    LPCTSTR lpszCursor = NULL;
    switch (nHitTest) {
    case HTLEFT:
    case HTRIGHT: lpszCursor = IDC_SIZEWE; break;
    case HTTOP:
    case HTBOTTOM: lpszCursor = IDC_SIZENS; break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: lpszCursor = IDC_SIZENWSE; break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: lpszCursor = IDC_SIZENESW; break;
    default: return CWnd::OnSetCursor(pWnd, nHitTest, message);
    }
    ::SetCursor(::LoadCursorW(NULL, lpszCursor));
    return TRUE;
}

// ---- Buttons -----------------------------------------------------------------------------------

void CQelPMiniFrameWnd::SetCaptionButtons(DWORD dwButtons) {
    RemoveAllButtons();
    CQelPDockManager* pManager = GetDockManager();
    if (m_bIsToolbarFrame || pManager == NULL || !pManager->MaximizeFloatingFrames) dwButtons &= ~QelMFB_MAXIMIZE;
    CQelPBaseControlBar* pBar = GetControlBar();
    if ((dwButtons & QelMFB_CLOSE) && pBar != NULL && pBar->CanBeClosed()) AddButton(QelMFHT_CLOSE);
    if (dwButtons & QelMFB_MAXIMIZE) AddButton(QelMFHT_MAXIMIZE);
    if (dwButtons & QelMFB_PIN) AddButton(QelMFHT_PIN);
    if (dwButtons & QelMFB_PIN2) AddButton(QelMFHT_PIN2);
    if (dwButtons & QelMFB_OPTIONS) AddButton(QelMFHT_OPTIONS);
    m_dwCaptionButtons = dwButtons;
    UpdateTooltips(TRUE);
    ArrangeCaptionButtons();
    if (GetSafeHwnd() != NULL) SendMessage(WM_NCPAINT);
}

void CQelPMiniFrameWnd::AddButton(UINT nHit) {
    if (FindCaptionButton(nHit) != NULL) return;
    CQelPCaptionButton* pButton =
        nHit == QelMFHT_OPTIONS ? new CQelPCaptionMenuButton(nHit) : new CQelPCaptionButton(nHit);
    pButton->m_nExtra[0] = MiniFrameButtonMark;
    m_lstCaptionButtons.AddHead(pButton);
}

void CQelPMiniFrameWnd::RemoveAllButtons() {
    for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;)
        delete (CQelPCaptionButton*)m_lstCaptionButtons.GetNext(pos);
    m_lstCaptionButtons.RemoveAll();
    m_dwCaptionButtons = 0;
    m_nHot = m_nHit = 0;
}

CQelPCaptionButton* CQelPMiniFrameWnd::FindCaptionButton(UINT nHit) const {
    for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;) {
        CQelPCaptionButton* pButton = (CQelPCaptionButton*)m_lstCaptionButtons.GetNext(pos);
        if (pButton->m_nHit == nHit) return pButton;
    }
    return NULL;
}

CQelPCaptionButton* CQelPMiniFrameWnd::CaptionButtonFromPoint(CPoint point) const {
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (GetExStyle() & WS_EX_LAYOUTRTL) point.x = rectWindow.right - (point.x - rectWindow.left);
    for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;) {
        CQelPCaptionButton* pButton = (CQelPCaptionButton*)m_lstCaptionButtons.GetNext(pos);
        CRect rect = pButton->GetRect();
        rect.OffsetRect(rectWindow.TopLeft());
        if (rect.PtInRect(point)) return pButton;
    }
    return NULL;
}

int CQelPMiniFrameWnd::GetCaptionButtonsWidth() const {
    int nWidth = 0;
    for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;)
        nWidth += ((CQelPCaptionButton*)m_lstCaptionButtons.GetNext(pos))->GetSize().cx;
    return nWidth;
}

void CQelPMiniFrameWnd::ArrangeCaptionButtons() {
    if (GetSafeHwnd() == NULL) return;
    CRect rectCaption;
    GetCaptionRect(rectCaption);
    const int m = ButtonMargin();
    const CSize sizeExtra = CQelPVisualManager::GetInstance()->GetCaptionButtonExtraBorder();
    const CSize sizeGlyph = CQelPMenuImages::Size();
    const int nWidth = sizeExtra.cx + sizeGlyph.cx + 2 * m;
    const int y = rectCaption.top + (rectCaption.Height() - 2 * m - sizeGlyph.cy - sizeExtra.cy) / 2;
    int xLeft = rectCaption.left;
    int xRight = rectCaption.right;
    for (POSITION pos = m_lstCaptionButtons.GetTailPosition(); pos != NULL;) {
        CQelPCaptionButton* pButton = (CQelPCaptionButton*)m_lstCaptionButtons.GetPrev(pos);
        if (pButton->m_bHidden) continue;
        if (pButton->m_bLeftAlign) {
            pButton->Move(CPoint(xLeft, y));
            xLeft += nWidth + m_nCaptionButtonSpacing;
        } else {
            pButton->Move(CPoint(std::max(xRight - nWidth, (int)rectCaption.left), y));
            xRight -= nWidth + m_nCaptionButtonSpacing;
        }
    }
    UpdateTooltipRects();
}

void CQelPMiniFrameWnd::RedrawButton(const CQelPCaptionButton* pButton) {
    if (pButton == NULL || GetSafeHwnd() == NULL) return;
    m_rectRedraw = pButton->GetRect();
    SendMessage(WM_NCPAINT);
    m_rectRedraw.SetRectEmpty();
    UpdateWindow();
}

CString CQelPMiniFrameWnd::ButtonTip(const CQelPCaptionButton* pButton) const {
    CString str;
    if (pButton == NULL || pButton->GetCustomToolTip(str)) return str;
    switch (pButton->m_nHit) {
    case QelMFHT_CLOSE: str.LoadString(IDS_QELP_CLOSE); break;
    case QelMFHT_MAXIMIZE: str = _T("Maximize"); break;
    case QelMFHT_RESTORE: str = _T("Restore Down"); break;
    case QelMFHT_PIN:
    case QelMFHT_PIN2: str.LoadString(IDS_QELP_PANE_AUTOHIDE_TIP); break;
    case QelMFHT_OPTIONS: str.LoadString(IDS_QELP_TOOLBAR_OPTIONS); break;
    default: break;
    }
    return str;
}

BOOL CQelPMiniFrameWnd::OnNeedTipText(UINT, NMHDR* pNMH, LRESULT* pResult) {
    if (m_pToolTip == NULL || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd() || QelActivePopupMenu != NULL) return FALSE;
    static CString strTip;
    const int nIndex = (int)pNMH->idFrom - 1;
    POSITION pos = nIndex >= 0 ? m_lstCaptionButtons.FindIndex(nIndex) : NULL;
    if (pos == NULL) return FALSE;
    strTip = ButtonTip((CQelPCaptionButton*)m_lstCaptionButtons.GetAt(pos));
    ((NMTTDISPINFOW*)pNMH)->lpszText = (LPWSTR)(LPCWSTR)strTip;
    ((NMTTDISPINFOW*)pNMH)->hinst = NULL;
    *pResult = 0;
    return TRUE;
}

void CQelPMiniFrameWnd::UpdateTooltips(BOOL bForce) {
    if (m_pToolTip == NULL || m_pToolTip->GetSafeHwnd() == NULL) return;
    const int nButtons = (int)m_lstCaptionButtons.GetCount();
    const int nTools = m_pToolTip->GetToolCount();
    if (nTools == nButtons && !bForce) return;
    for (int i = 1; i <= nTools; i++) m_pToolTip->DelTool(this, (UINT_PTR)i);
    for (int i = 1; i <= nButtons; i++) m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), (UINT_PTR)i);
    UpdateTooltipRects();
}

void CQelPMiniFrameWnd::UpdateTooltipRects() {
    if (m_pToolTip == NULL || m_pToolTip->GetSafeHwnd() == NULL || GetSafeHwnd() == NULL) return;
    CRect rectWindow, rectClient;
    GetWindowRect(&rectWindow);
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    const CPoint ptOffset = rectWindow.TopLeft() - rectClient.TopLeft();
    const int nTools = m_pToolTip->GetToolCount();
    int i = 1;
    for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL && i <= nTools; i++) {
        CQelPCaptionButton* pButton = (CQelPCaptionButton*)m_lstCaptionButtons.GetNext(pos);
        CRect rect = pButton->m_bHidden ? CRect(0, 0, 0, 0) : pButton->GetRect();
        if (!rect.IsRectEmpty()) rect.OffsetRect(ptOffset);
        m_pToolTip->SetToolRect(this, (UINT_PTR)i, rect);
    }
}

LRESULT CQelPMiniFrameWnd::OnUpdateToolTips(WPARAM wParam, LPARAM) {
    if (!(wParam & QelTooltipMiniFrame)) return 0;
    CQelPTooltipManager::DeleteToolTip(m_pToolTip);
    CQelPTooltipManager::CreateToolTip(m_pToolTip, this, QelTooltipMiniFrame);
    UpdateTooltips(FALSE);
    UpdateTooltipRects();
    return 0;
}

BOOL CQelPMiniFrameWnd::PreTranslateMessage(MSG* pMsg) {
    switch (pMsg->message) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_NCMOUSEMOVE:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL) m_pToolTip->RelayEvent(pMsg);
        break;
    default: break;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

// ---- Tracking and pressing -------------------------------------------------------------------------

void CQelPMiniFrameWnd::TrackCaptionButtons(CPoint point) {
    if (QelActivePopupMenu != NULL) return;
    CQelPCaptionButton* pButton = CaptionButtonFromPoint(point);
    if (pButton != NULL && pButton->m_bHidden) pButton = NULL;
    const UINT nHotOld = m_nHot;
    m_nHot = pButton != NULL ? pButton->m_nHit : 0;
    for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;) {
        CQelPCaptionButton* p = (CQelPCaptionButton*)m_lstCaptionButtons.GetNext(pos);
        p->m_bFocused = p->m_nHit == m_nHot;
    }
    if (nHotOld != m_nHot) {
        RedrawButton(FindCaptionButton(nHotOld));
        RedrawButton(pButton);
    }
    if (m_nHot != 0 && m_nHit == 0 && !m_bButtonsCaptured) {
        SetCapture();
        m_bButtonsCaptured = TRUE;
    } else if (m_nHot == 0 && m_nHit == 0 && m_bButtonsCaptured) {
        m_bButtonsCaptured = FALSE;
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    }
}

void CQelPMiniFrameWnd::StopTrackingCaptionButtons() {
    const UINT nHot = m_nHot, nHit = m_nHit;
    m_nHot = m_nHit = 0;
    for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;) {
        CQelPCaptionButton* p = (CQelPCaptionButton*)m_lstCaptionButtons.GetNext(pos);
        p->m_bFocused = p->m_bPushed = FALSE;
    }
    if (m_bButtonsCaptured) {
        m_bButtonsCaptured = FALSE;
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    }
    RedrawButton(FindCaptionButton(nHot));
    if (nHit != nHot) RedrawButton(FindCaptionButton(nHit));
}

void CQelPMiniFrameWnd::OnNcMouseMove(UINT nHitTest, CPoint point) {
    if (m_bSkipMouseMove || m_bCaptured) return;
    TrackCaptionButtons(point);
    CWnd::OnNcMouseMove(nHitTest, point);
}

void CQelPMiniFrameWnd::OnNcLButtonDown(UINT nHitTest, CPoint point) {
    if (FindCaptionButton(nHitTest) != NULL) {
        TrackCaptionButtons(point);
        if (m_nHot != 0) {
            m_nHit = m_nHot;
            if (CQelPCaptionButton* pButton = FindCaptionButton(m_nHit)) {
                pButton->m_bPushed = TRUE;
                RedrawButton(pButton);
            }
        }
        return;
    }
    CWnd::OnNcLButtonDown(nHitTest, point);
}

void CQelPMiniFrameWnd::OnNcLButtonDblClk(UINT nHitTest, CPoint point) { CWnd::OnNcLButtonDblClk(nHitTest, point); }

void CQelPMiniFrameWnd::OnCaptionButtonAction(UINT nHit) {
    switch (nHit) {
    case QelMFHT_CLOSE:
        if (CanClose()) HideMiniFrame();
        break;
    case QelMFHT_MAXIMIZE: Maximize(); break;
    case QelMFHT_RESTORE: Restore(); break;
    case QelMFHT_PIN:
        m_bPinned = !m_bPinned;
        SendMessage(WM_NCPAINT);
        break;
    default: OnPressButtons(nHit); break;
    }
}

UINT CQelPMiniFrameWnd::OnPressButtons(UINT nHit) {
    if (nHit != QelMFHT_OPTIONS || QelCustomizeMode != NULL) return 0;
    CQelPToolBar* pToolBar = DYNAMIC_DOWNCAST(CQelPToolBar, GetControlBar());
    CCustomizeButton* pCustomize = pToolBar != NULL ? pToolBar->GetCustomizeButton() : NULL;
    CQelPCaptionMenuButton* pButton = DYNAMIC_DOWNCAST(CQelPCaptionMenuButton, FindCaptionButton(nHit));
    if (pCustomize == NULL || pButton == NULL) return 0;

    CString strName;
    pToolBar->GetWindowText(strName);
    strName.Trim();
    if (strName.IsEmpty()) strName.LoadString(IDS_QELP_UNTITLED);
    CString strAddRemove;
    strAddRemove.LoadString(IDS_QELP_ADD_REMOVE_BUTTONS);

    CString strCustomize = pCustomize->GetCustomizeText();
    if (strCustomize.IsEmpty()) strCustomize.LoadString(IDS_QELP_TOOLBAR_OPTIONS);
    const UINT uiCustomize = (UINT)pCustomize->GetCustomizeCmdId();

    // The bar's sub-menu holds its customize command and "添加或删除按钮",
    // whose own sub-menu the frame implementation fills with the bar's list
    // of buttons when it opens; a closed one holds one greyed stand-in, which
    // the system's menu (without the library's popup menus) cannot run.
    CMenu menu, menuBar, menuList;
    if (!menu.CreatePopupMenu() || !menuBar.CreatePopupMenu() || !menuList.CreatePopupMenu()) return 0;
    menuList.AppendMenu(MF_STRING | MF_GRAYED, uiCustomize, strCustomize);
    menuBar.AppendMenu(MF_STRING, uiCustomize, strCustomize);
    menuBar.AppendMenu(MF_POPUP, (UINT_PTR)menuList.Detach(), strAddRemove);
    menu.AppendMenu(MF_POPUP, (UINT_PTR)menuBar.Detach(), strName);

    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CRect rectButton = pButton->GetRect() + rectWindow.TopLeft();
    const CPoint pt(rectButton.left - 2, rectButton.bottom - 9);
    HWND hwndSelf = m_hWnd;
    pButton->m_bMenuIsActive = TRUE;
    pButton->m_bPushed = TRUE;
    // The library's popup menu, owned by this frame (the system's menu only
    // without the library's context menu manager).
    const UINT nCmd = g_pContextMenuManager != NULL
                          ? g_pContextMenuManager->TrackPopupMenu(menu.GetSafeHmenu(), pt.x, pt.y, this, FALSE)
                          : (UINT)CQelPCaptionMenuButton::s_pfnTrackPopupMenu(
                                menu.GetSafeHmenu(), TPM_RETURNCMD | TPM_NONOTIFY, pt.x, pt.y, 0, m_hWnd, NULL);
    menu.DestroyMenu();
    if (!::IsWindow(hwndSelf)) return nCmd;
    pButton->m_bMenuIsActive = FALSE;
    pButton->m_bPushed = FALSE;
    pButton->m_nMenuResult = nCmd;
    if (nCmd != 0) {
        // The toolbar's owner runs the customize command.
        CWnd* pOwner = pToolBar->GetOwner();
        if (pOwner == NULL) pOwner = CWnd::FromHandle(m_hParentWnd);
        if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL) pOwner->PostMessage(WM_COMMAND, nCmd);
    }
    return nCmd;
}

// ---- Painting ------------------------------------------------------------------------------------

BOOL CQelPMiniFrameWnd::OnNcActivate(BOOL bActive) {
    if (GetStyle() & MFS_SYNCACTIVE) {
        if (CMiniFrameWnd::KeepsMiniActive(this)) return FALSE;
    } else {
        const HWND hFocus = ::GetFocus();
        const BOOL bNew = hFocus != NULL && (hFocus == m_hWnd || ::IsChild(m_hWnd, hFocus));
        if (bNew != m_bActive) {
            m_bActive = bNew;
            SendMessage(WM_NCPAINT);
        }
    }
    (void)bActive;
    SetShadowColor();
    return TRUE;
}

void CQelPMiniFrameWnd::OnDrawBorder(CDC* pDC) {
    CRect rectBorder(0, 0, 0, 0);
    if (!IsMaximized()) CalcBorderSize(rectBorder);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CRect rect(0, 0, rectWindow.Width(), rectWindow.Height());
    CQelPBaseToolBar* pToolBar = DYNAMIC_DOWNCAST(CQelPBaseToolBar, GetControlBar());
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    if (pToolBar != NULL) {
        pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
        pLook->OnDrawFloatingToolbarBorder(pDC, pToolBar, rect, rectBorder);
    } else {
        pLook->OnDrawMiniFrameBorder(pDC, this, rect, rectBorder);
    }
}

void CQelPMiniFrameWnd::DrawCaptionButtons(CDC* pDC) {
    const BOOL bActive = m_bActive && !m_bIsToolbarFrame;
    for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;) {
        CQelPCaptionButton* pButton = (CQelPCaptionButton*)m_lstCaptionButtons.GetNext(pos);
        if (QelCustomizeMode != NULL) pButton->m_bEnabled = TRUE;
        // The pin shows its pinned form while the frame is pinned.
        pButton->OnDraw(pDC, bActive, TRUE, pButton->m_nHit == QelMFHT_PIN ? !m_bPinned : IsMaximized(), FALSE);
    }
}

void CQelPMiniFrameWnd::OnNcPaint() {
    CQelPDockManager* pManager = GetDockManager();
    if (pManager != NULL && pManager->UpdatesLocked) return;
    if (m_bCaptionLookChanged) m_bCaptionLookChanged = FALSE;
    CWindowDC dcWindow(this);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CRect rectFull(0, 0, rectWindow.Width(), rectWindow.Height());
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    rectClient.OffsetRect(-rectWindow.TopLeft());
    dcWindow.ExcludeClipRect(&rectClient);
    if (!m_rectRedraw.IsRectEmpty()) dcWindow.IntersectClipRect(&m_rectRedraw);

    CDC dcMem;
    CBitmap bmp;
    CDC* pDC = &dcWindow;
    CBitmap* pOldBmp = NULL;
    if (dcMem.CreateCompatibleDC(&dcWindow) &&
        bmp.CreateCompatibleBitmap(&dcWindow, rectFull.Width(), rectFull.Height())) {
        pOldBmp = dcMem.SelectObject(&bmp);
        pDC = &dcMem;
    }

    OnDrawBorder(pDC);
    CRect rectCaption;
    GetCaptionRect(rectCaption);
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const BOOL bActive = m_bActive && !m_bIsToolbarFrame;
    const COLORREF clrText = pLook->OnFillMiniFrameCaption(pDC, rectCaption, this, bActive);
    for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;)
        ((CQelPCaptionButton*)m_lstCaptionButtons.GetNext(pos))->m_clrForeground = clrText;

    // The text between the left-aligned and the right-aligned buttons.
    CRect rectText = rectCaption;
    for (POSITION pos = m_lstCaptionButtons.GetHeadPosition(); pos != NULL;) {
        CQelPCaptionButton* pButton = (CQelPCaptionButton*)m_lstCaptionButtons.GetNext(pos);
        if (pButton->m_bHidden) continue;
        const CRect rect = pButton->GetRect();
        if (pButton->m_bLeftAlign)
            rectText.left = std::max(rectText.left, rect.right + 2);
        else
            rectText.right = std::min(rectText.right, rect.left);
    }
    rectText.DeflateRect(2, 0);
    CFont* pFont = &g_QelGlobalData.fontRegular;
    if (pLook->UsesOwnCaptionHeight())
        pFont = &g_QelGlobalData.fontLarge;
    else if (pLook->IsMiniFrameCaptionBold(this))
        pFont = &g_QelGlobalData.fontBold;
    CFont* pOldFont = pDC->SelectObject(pFont);
    pDC->SetBkMode(TRANSPARENT);
    if (clrText != QelNoColor) pDC->SetTextColor(clrText);
    CString strText = GetCaptionText();
    if (pLook->IsMiniFrameCaptionUpperCase()) strText.MakeUpper();
    pLook->DrawMiniFrameCaptionText(pDC, this, strText, rectText);
    pDC->SelectObject(pOldFont);

    DrawCaptionButtons(pDC);

    if (pDC == &dcMem) {
        dcWindow.BitBlt(0, 0, rectFull.Width(), rectFull.Height(), &dcMem, 0, 0, SRCCOPY);
        dcMem.SelectObject(pOldBmp);
    }
}
