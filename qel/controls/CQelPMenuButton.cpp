// The menu button (see the header).
#include "CQelPContextMenuManager.h"
#include "CQelPDialog.h"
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

CQelPMenuButton::~CQelPMenuButton() {}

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

void CQelPMenuButton::OnShowMenu() {
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    int x = m_bRightArrow || m_bPopupRightAlign ? rectWindow.right : rectWindow.left;
    const int y = m_bRightArrow ? rectWindow.top : rectWindow.bottom;

    if (m_pPopupDlgClass != NULL) {
        // A second activation closes the open popup dialog.
        if (m_pPopupDlg != NULL) {
            ClosePopupDlg(NULL, FALSE);
            return;
        }
        CQelPDlgPopupMenu* pPopup = new CQelPDlgPopupMenu(this, m_pPopupDlgClass, m_nPopupDlgTemplate);
        pPopup->SetRightAlign(m_bPopupRightAlign);
        if (m_bPopupResizable) pPopup->EnableResize(1, 1);
        if (!pPopup->Create(this, x, y, NULL, TRUE, TRUE)) {
            delete pPopup;
            return;
        }
        m_pPopupDlg = pPopup->m_pDlg;
        OnBeforeShowPopupDlg(m_pPopupDlg);
        return;
    }
    if (m_hMenu == NULL || m_bMenuIsActive) return;

    if (m_bStayPressed) {
        m_bPushed = TRUE;
        m_bHighlighted = TRUE;
    }
    m_bMenuIsActive = TRUE;
    Invalidate();
    if (GetExStyle() & WS_EX_LAYOUTRTL) x = m_bRightArrow || m_bPopupRightAlign ? rectWindow.left : rectWindow.right;
    HWND hwnd = m_hWnd;
    if (m_bOSMenu || g_pContextMenuManager == NULL) {
        m_nMenuResult =
            (UINT)::TrackPopupMenu(m_hMenu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN, x, y, 0, m_hWnd, NULL);
    } else {
        m_nMenuResult = g_pContextMenuManager->TrackPopupMenu(m_hMenu, x, y, this);
        if (::IsWindow(hwnd)) SetFocus();
    }
    if (!::IsWindow(hwnd)) return;
    if (m_nMenuResult != 0) {
        CWnd* pParent = GetParent();
        if (pParent != NULL) pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), (LPARAM)m_hWnd);
        if (!::IsWindow(hwnd)) return;
    }
    m_bPushed = FALSE;
    m_bHighlighted = FALSE;
    m_bMenuIsActive = FALSE;
    Invalidate();
    UpdateWindow();
    if (GetCapture() == this) ReleaseCapture();
}

void CQelPMenuButton::OnPopupDlgClosed() {
    m_pPopupDlg = NULL;
    if (GetSafeHwnd() != NULL) Invalidate();
}

void CQelPMenuButton::ClosePopupDlg(LPCTSTR, BOOL) {
    if (m_pPopupDlg != NULL) {
        CWnd* pPopup = m_pPopupDlg->GetSafeHwnd() != NULL ? m_pPopupDlg->GetParent() : NULL;
        if (pPopup != NULL) pPopup->PostMessage(WM_CLOSE);
        m_pPopupDlg = NULL;
    }
    m_bPushed = FALSE;
    m_bHighlighted = FALSE;
    m_bMenuIsActive = FALSE;
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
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
        CPen pen(PS_SOLID, 1, g_QelGlobalData.clrThemeDkShadow);
        CPen* pOld = pDC->SelectObject(&pen);
        pDC->MoveTo(rectSep.left, rectSep.top);
        pDC->LineTo(rectSep.left, rectSep.bottom);
        pDC->SelectObject(pOld);
    } else if (m_bVisualManagerStyle) {
        pDC->Draw3dRect(rectSep, g_QelGlobalData.clrThemeDkShadow, g_QelGlobalData.clrThemeHilite);
    } else {
        pDC->Draw3dRect(rectSep, g_QelGlobalData.clrBtnDkShadow, g_QelGlobalData.clrBtnHilite);
    }
}
