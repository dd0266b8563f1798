// The menu button (see the header).
#include "CQelPContextMenuManager.h"
#include "CQelPDialog.h"
#include "CQelPDlgImpl.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuButton.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupDlg.h"
#include "CQelPPopupMenu.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPMenuButton, CQelPButton)

BEGIN_MESSAGE_MAP(CQelPMenuButton, CQelPButton)
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KILLFOCUS()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
const int kArrowPadding = 10;
const int kGlyphDown = 13;
const int kGlyphRight = 14;
}  // namespace

CQelPMenuButton::CQelPMenuButton()
    : m_bRightArrow(FALSE),
      m_hMenu(NULL),
      m_nMenuResult(0),
      m_bStayPressed(FALSE),
      m_bOSMenu(TRUE),
      m_bDefaultClick(FALSE),
      m_bMenuIsActive(FALSE),
      m_bClickOnMenu(FALSE),
      m_pPopupDlgClass(NULL),
      m_nPopupDlgTemplate(0),
      m_pPopupDlg(NULL),
      m_bPopupResizable(FALSE),
      m_bPopupRightAlign(FALSE) {}

CQelPMenuButton::~CQelPMenuButton() {
    // An object deleted without its window's WM_DESTROY reaching it still
    // closes its popup.
    DetachPopupDlg();
}

int CQelPMenuButton::GetArrowWidth() const { return CQelPMenuImages::Size().cx + kArrowPadding; }

CRect CQelPMenuButton::GetArrowZone() const {
    CRect rect;
    GetClientRect(&rect);
    rect.left = rect.right - GetArrowWidth();
    return rect;
}

CSize CQelPMenuButton::SizeToContent(BOOL bCalcOnly) {
    CSize size = CQelPButton::SizeToContent(TRUE);
    size.cx += CQelPMenuImages::Size().cx;
    if (!bCalcOnly && GetSafeHwnd() != NULL)
        SetWindowPos(NULL, -1, -1, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return size;
}

CPoint CQelPMenuButton::GetMenuAnchor(BOOL bMirrorForRTL) const {
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    BOOL bRightEdge = m_bRightArrow || m_bPopupRightAlign;
    if (bMirrorForRTL && (GetExStyle() & WS_EX_LAYOUTRTL) != 0) bRightEdge = !bRightEdge;
    return CPoint(bRightEdge ? rectWindow.right : rectWindow.left, m_bRightArrow ? rectWindow.top : rectWindow.bottom);
}

void CQelPMenuButton::OnShowMenu() {
    if (m_pPopupDlgClass != NULL) {
        ShowPopupDlg();
        return;
    }
    if (m_hMenu != NULL && !m_bMenuIsActive) TrackMenu();
}

void CQelPMenuButton::ShowPopupDlg() {
    // A second activation closes the open popup dialog.
    if (m_pPopupDlg != NULL) {
        ClosePopupDlg(NULL, FALSE);
        return;
    }
    // The popup menu gives the dialog its CQelPParentMenuButtonPtr to this button.
    CQelPDlgPopupMenu* pPopup = new CQelPDlgPopupMenu(this, m_pPopupDlgClass, m_nPopupDlgTemplate);
    pPopup->SetRightAlign(m_bPopupRightAlign);
    if (m_bPopupResizable) pPopup->EnableResize(1, 1);
    m_pPopupDlg = pPopup->m_pDlg;
    if (CQelPPopupMenu* pOpen = CQelPPopupMenu::GetActiveMenu(); pOpen != NULL && pOpen->GetSafeHwnd() != NULL)
        pOpen->SendMessage(WM_CLOSE);
    OnBeforeShowPopupDlg(m_pPopupDlg);
    if (m_bStayPressed) {
        m_bPushed = TRUE;
        m_bHighlighted = TRUE;
    }
    m_bMenuIsActive = TRUE;
    const CPoint pt = GetMenuAnchor(TRUE);
    if (m_pPopupDlg == NULL || !pPopup->Create(this, pt.x, pt.y, NULL, TRUE, TRUE)) {
        // No popup opened: the button stays as it was.
        delete pPopup;
        m_pPopupDlg = NULL;
        PopOut();
        return;
    }
    Invalidate();
}

void CQelPMenuButton::TrackMenu() {
    if (m_bStayPressed) {
        m_bPushed = TRUE;
        m_bHighlighted = TRUE;
    }
    m_bMenuIsActive = TRUE;
    Invalidate();
    const CPoint pt = GetMenuAnchor(FALSE);
    HWND hwnd = m_hWnd;
    if (m_bOSMenu || g_pContextMenuManager == NULL) {
        m_nMenuResult =
            (UINT)::TrackPopupMenu(m_hMenu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN, pt.x, pt.y, 0, m_hWnd, NULL);
    } else {
        m_nMenuResult = g_pContextMenuManager->TrackPopupMenu(m_hMenu, pt.x, pt.y, this);
        if (::IsWindow(hwnd)) SetFocus();
    }
    if (!::IsWindow(hwnd)) return;
    if (m_nMenuResult != 0) {
        CWnd* pParent = GetParent();
        if (pParent != NULL) pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), (LPARAM)m_hWnd);
        if (!::IsWindow(hwnd)) return;
    }
    PopOut();
    if (GetCapture() == this) ReleaseCapture();
}

void CQelPMenuButton::PopOut() {
    m_bPushed = FALSE;
    m_bHighlighted = FALSE;
    m_bMenuIsActive = FALSE;
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

void CQelPMenuButton::OnPopupDlgClosed() {
    m_pPopupDlg = NULL;
    PopOut();
}

void CQelPMenuButton::ClosePopupDlg(LPCTSTR, BOOL) {
    if (m_pPopupDlg != NULL) {
        CWnd* pPopup = m_pPopupDlg->GetSafeHwnd() != NULL ? m_pPopupDlg->GetParent() : NULL;
        if (pPopup != NULL) pPopup->PostMessage(WM_CLOSE);
        m_pPopupDlg = NULL;
    }
    PopOut();
}

void CQelPMenuButton::DetachPopupDlg() {
    CQelPDialog* pDlg = m_pPopupDlg;
    m_pPopupDlg = NULL;
    if (pDlg == NULL) return;
    if (CQelPParentMenuButtonPtr* pPtr = dynamic_cast<CQelPParentMenuButtonPtr*>(pDlg->PopupOwner))
        pPtr->ForgetButton();
    CQelPDlgPopupMenu* pPopup =
        pDlg->GetSafeHwnd() != NULL ? DYNAMIC_DOWNCAST(CQelPDlgPopupMenu, pDlg->GetParent()) : NULL;
    if (pPopup == NULL) return;
    pPopup->m_pParentMenuButton = NULL;
    pPopup->SetMessageWnd(NULL);
    // The popup deletes itself with its window (and the dialog with it).
    pPopup->SendMessage(WM_CLOSE);
}

void CQelPMenuButton::OnDestroy() {
    DetachPopupDlg();
    CQelPButton::OnDestroy();
}

void CQelPMenuButton::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_SPACE || nChar == VK_DOWN) {
        m_bClickOnMenu = TRUE;
        OnShowMenu();
        return;
    }
    Default();
}

void CQelPMenuButton::OnLButtonDown(UINT nFlags, CPoint point) {
    if (m_bMenuIsActive) {
        Default();
        return;
    }
    m_bClickOnMenu = TRUE;
    if (m_bDefaultClick && !GetArrowZone().PtInRect(point)) {
        m_bClickOnMenu = FALSE;
        m_nMenuResult = 0;
        CQelPButton::OnLButtonDown(nFlags, point);
        return;
    }
    SetFocus();
    OnShowMenu();
}

void CQelPMenuButton::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_bStayPressed && m_bMenuIsActive && m_bPushed) {
        m_bClickiedInside = FALSE;
        Default();
        if (GetCapture() == this) ReleaseCapture();
        return;
    }
    if (!m_bClickOnMenu) CQelPButton::OnLButtonUp(nFlags, point);
}

void CQelPMenuButton::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (!m_bMenuIsActive) {
        CQelPButton::OnLButtonDblClk(nFlags, point);
        return;
    }
    if (GetCapture() == this) ReleaseCapture();
}

void CQelPMenuButton::OnKillFocus(CWnd* pNewWnd) {
    if (m_bStayPressed && m_bMenuIsActive && m_bPushed) {
        Default();
        if (GetCapture() == this) ReleaseCapture();
        m_bClickiedInside = FALSE;
        m_bCaptured = FALSE;
        m_bMouseInside = FALSE;
        return;
    }
    CQelPButton::OnKillFocus(pNewWnd);
}

BOOL CQelPMenuButton::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && pMsg->hwnd == m_hWnd &&
        QelActivePopupMenu == NULL) {
        m_bClickOnMenu = TRUE;
        OnShowMenu();
        return TRUE;
    }
    return CQelPButton::PreTranslateMessage(pMsg);
}

void CQelPMenuButton::OnDrawContent(CDC* pDC, CRect rect, UINT uiState) {
    CQelPDrawOnGlass onGlass(m_bOnGlass);
    CRect rectArrow = rect;
    rectArrow.left = rectArrow.right - GetArrowWidth();
    CRect rectContent = rect;
    rectContent.right = rectArrow.left;
    CQelPButton::OnDrawContent(pDC, rectContent, uiState);

    int nVariant;
    if (uiState & ODS_DISABLED) {
        nVariant = CQelPMenuImages::ImageGray;
    } else {
        COLORREF clrText = m_bVisualManagerStyle && m_clrText != QelNoColor ? m_clrText : g_QelGlobalData.clrBtnText;
        nVariant = CQelPMenuImages::GetStateByColor(clrText, FALSE);
    }
    CQelPMenuImages::DrawCentered(pDC, m_bRightArrow ? kGlyphRight : kGlyphDown, rectArrow, nVariant);

    if (!m_bDefaultClick) return;
    CRect rectSep(rectArrow.left, rectArrow.top + 2, rectArrow.left + 2, rectArrow.bottom - 2);
    if (!QelButtonsUseWinXPTheme || m_bDontUseWinXPTheme) {
        rectSep.left += m_ptPressedOffset.x;
        rectSep.top += m_ptPressedOffset.y;
    }
    if (m_bOnGlass) {
        // On glass through the draw manager, which keeps the alpha channel.
        CQelPDrawManager dm(*pDC);
        dm.DrawLine(rectSep.left, rectSep.top, rectSep.left, rectSep.bottom, g_QelGlobalData.clrThemeDkShadow);
    } else if (m_bVisualManagerStyle) {
        pDC->Draw3dRect(rectSep, g_QelGlobalData.clrThemeDkShadow, g_QelGlobalData.clrThemeHilite);
    } else {
        pDC->Draw3dRect(rectSep, g_QelGlobalData.clrBtnDkShadow, g_QelGlobalData.clrBtnHilite);
    }
}
