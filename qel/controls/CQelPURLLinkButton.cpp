// The library's hyperlink button (see the header).
#include "CQelPDrawManager.h"
#include "CQelPURLLinkButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPURLLinkButton, CQelPButton)

BEGIN_MESSAGE_MAP(CQelPURLLinkButton, CQelPButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, &CQelPURLLinkButton::OnClicked)
END_MESSAGE_MAP()

CQelPURLLinkButton::ShellExecuteFn CQelPURLLinkButton::m_pfnShellExecute = ::ShellExecuteW;

CQelPURLLinkButton::CQelPURLLinkButton()
    : m_bMultilineText(FALSE),
      m_bAlwaysUnderlineText(TRUE),
      m_bDefaultClickProcess(FALSE),
      m_clrLink(QelNoColor),
      m_clrHover(QelNoColor) {
    m_nFlatStyle = 3;  // no border
    m_ptPressedOffset = CPoint(0, 0);
    m_bTransparent = TRUE;
    SetMouseCursorHand();
}

CQelPURLLinkButton::~CQelPURLLinkButton() {}

// TRUE keeps the click from the parent.
BOOL CQelPURLLinkButton::OnClicked() {
    if (!IsWindowEnabled()) return TRUE;
    if (m_bDefaultClickProcess) {
        m_bMouseInside = FALSE;
        Invalidate();
        UpdateWindow();
        return FALSE;
    }
    HCURSOR hOld = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
    CString strTarget = m_strURL;
    if (strTarget.IsEmpty()) GetWindowText(strTarget);
    strTarget = m_strPrefix + strTarget;
    m_pfnShellExecute(NULL, NULL, strTarget, NULL, NULL, SW_HIDE);
    ::SetCursor(hOld);
    m_bMouseInside = FALSE;
    Invalidate();
    UpdateWindow();
    return TRUE;
}

BOOL CQelPURLLinkButton::PreTranslateMessage(MSG* pMsg) {
    if (!m_bDefaultClickProcess) {
        if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_SPACE || pMsg->wParam == VK_RETURN)) return TRUE;
        if (pMsg->message == WM_KEYUP && pMsg->wParam == VK_SPACE) return TRUE;
        if (pMsg->message == WM_KEYUP && pMsg->wParam == VK_RETURN) {
            OnClicked();
            return TRUE;
        }
    }
    return CQelPButton::PreTranslateMessage(pMsg);
}

CFont* CQelPURLLinkButton::GetUnderlineFont() {
    return m_fontUnderline.GetSafeHandle() != NULL ? &m_fontUnderline : &g_QelGlobalData.fontDefaultGuiUnderline;
}

void CQelPURLLinkButton::OnDrawContent(CDC* pDC, CRect rect, UINT) {
    CFont* pOldFont;
    if (m_bAlwaysUnderlineText || m_bMouseInside || (!m_bDrawFocus && ::GetFocus() == m_hWnd))
        pOldFont = pDC->SelectObject(GetUnderlineFont());
    else
        pOldFont = SelectFont(pDC);

    COLORREF clr = m_bMouseInside ? m_clrHover : m_clrLink;
    if (clr == QelNoColor) clr = CQelPVisualManager::GetInstance()->GetURLLinkColor(this, m_bMouseInside);
    pDC->SetBkMode(TRANSPARENT);

    UINT uFormat;
    if (m_bMultilineText)
        uFormat = DT_WORDBREAK;
    else
        uFormat = DT_SINGLELINE | (m_nAlignStyle == 1 ? DT_RIGHT : m_nAlignStyle == 2 ? DT_CENTER : DT_LEFT);
    // DT_SINGLELINE | DT_LEFT = 0x20, | DT_RIGHT = 0x22, | DT_CENTER = 0x21.
    CString strText;
    GetWindowText(strText);
    if (m_bOnGlass) {
        CQelPVisualManager::GetInstance()->DrawTextOnGlass(pDC, strText, rect, uFormat, 6, clr);
    } else {
        pDC->SetTextColor(clr);
        pDC->DrawText(strText, rect, uFormat);
    }
    pDC->SelectObject(pOldFont);
}

void CQelPURLLinkButton::OnDrawFocusRect(CDC* pDC, const CRect& rectClient) {
    if (m_bOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawFocusRect(rectClient, RGB(127, 127, 127));
    } else {
        pDC->DrawFocusRect(rectClient);
    }
}

void CQelPURLLinkButton::OnFontChanged() {
    m_fontUnderline.DeleteObject();
    if (m_hFont == NULL) return;
    LOGFONT lf = {};
    if (::GetObject(m_hFont, sizeof(lf), &lf) == 0) return;
    lf.lfUnderline = TRUE;
    m_fontUnderline.CreateFontIndirect(&lf);
}

CSize CQelPURLLinkButton::FitToText(BOOL bVCenter, BOOL bHCenter) {
    if (m_sizeImage.cx != 0) return SizeToContent(FALSE);
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(GetUnderlineFont());
    CString strText;
    GetWindowText(strText);
    CRect rectClient;
    GetClientRect(rectClient);
    CRect rectText = rectClient;
    dc.DrawText(strText, rectText, DT_CALCRECT | DT_SINGLELINE);
    rectText.InflateRect(3, 3);
    CSize size = rectText.Size();
    if (bVCenter || bHCenter) {
        CRect rect = rectClient;
        MapWindowPoints(GetParent(), rect);
        int x = rect.left + (bHCenter ? (rectClient.Width() - size.cx) / 2 : 0);
        int y = rect.top + (bVCenter ? (rectClient.Height() - size.cy) / 2 : 0);
        SetWindowPos(NULL, x, y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    dc.SelectObject(pOld);
    return size;
}
