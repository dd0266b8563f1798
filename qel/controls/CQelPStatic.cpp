// The themed static control (see the header).
#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "CQelPStatic.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CQelPStatic, CStatic)

BEGIN_MESSAGE_MAP(CQelPStatic, CStatic)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_NCPAINT()
    ON_WM_ENABLE()
    ON_MESSAGE(WM_SETTEXT, &CQelPStatic::OnSetText)
    ON_MESSAGE(WM_SETFONT, &CQelPStatic::OnSetFont)
    ON_MESSAGE(WM_PRINT, &CQelPStatic::OnPrint)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLAERO, &CQelPStatic::OnSetControlAero)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLVMMODE, &CQelPStatic::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROBACKSTAGEMMODE, &CQelPStatic::OnSetControlBackstageMode)
END_MESSAGE_MAP()

namespace {
// Redraw flags of the parent-rectangle invalidation.
const UINT kRedrawParentAll = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;  // 0x185
const UINT kRedrawSelf = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;                         // 0x105

// The static's type: style bits 0-4.
DWORD StaticType(DWORD dwStyle) { return dwStyle & SS_TYPEMASK; }
BOOL IsTextType(DWORD type) { return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT; }
}  // namespace

CQelPStatic::CQelPStatic()
    : m_bOnGlass(FALSE), m_bVisualManagerStyle(FALSE), m_bBackstageMode(FALSE), m_clrText(QelNoColor), m_hFont(NULL) {}

CQelPStatic::~CQelPStatic() {}

BOOL CQelPStatic::OnEraseBkgnd(CDC* pDC) {
    if (m_bOnGlass) return TRUE;
    return (BOOL)Default();
}

void CQelPStatic::OnPaint() {
    DWORD type = StaticType(GetStyle());
    BOOL bOwnMode = m_bVisualManagerStyle || m_bOnGlass || m_clrText != QelNoColor;
    if (!bOwnMode || !(IsTextType(type) || type == SS_ICON)) {
        Default();
        return;
    }
    CPaintDC dc(this);
    CQelPMemDC memDC(dc, this, 0, 1.0);
    CDC* pDC = &memDC.GetDC();
    g_QelGlobalData.PaintParentBackground(this, pDC);
    OnDraw(pDC);
}

HFONT CQelPStatic::GetDrawFont() {
    if (m_hFont != NULL && ::GetObjectType(m_hFont) != OBJ_FONT) m_hFont = NULL;
    return m_hFont != NULL ? m_hFont : (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
}

UINT CQelPStatic::GetTextFormat(const CString& strText) const {
    DWORD dwStyle = GetStyle();
    DWORD type = StaticType(dwStyle);
    UINT uiFormat = DT_WORDBREAK | (type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT);
    if (dwStyle & SS_NOPREFIX) uiFormat |= DT_NOPREFIX;
    if (dwStyle & SS_CENTERIMAGE) uiFormat |= DT_VCENTER | DT_SINGLELINE;
    switch (dwStyle & SS_ELLIPSISMASK) {
    case SS_ENDELLIPSIS: uiFormat |= DT_END_ELLIPSIS; break;
    case SS_PATHELLIPSIS: uiFormat |= DT_PATH_ELLIPSIS; break;
    case SS_WORDELLIPSIS: uiFormat |= DT_WORD_ELLIPSIS; break;
    }
    if (strText.Find(_T('\t')) >= 0) uiFormat |= DT_EXPANDTABS | DT_TABSTOP;
    return uiFormat;
}

void CQelPStatic::OnDraw(CDC* pDC) {
    CRect rect;
    GetClientRect(&rect);
    DWORD dwStyle = GetStyle();
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();

    if ((dwStyle & SS_TYPEMASK & 3) == 3) {  // the icon type
        HICON hIcon = (HICON)SendMessage(STM_GETICON);
        if (hIcon == NULL) return;
        if (dwStyle & SS_REALSIZEIMAGE) {
            CSize size = g_QelGlobalUtils.GetIconSize(hIcon);
            if (dwStyle & SS_CENTERIMAGE) {
                rect.left += (rect.Width() - size.cx) / 2;
                rect.top += (rect.Height() - size.cy) / 2;
            }
            rect.right = rect.left + size.cx;
            rect.bottom = rect.top + size.cy;
        }
        if (m_bOnGlass && pVM != NULL)
            pVM->DrawIconOnGlass(pDC, hIcon, rect);
        else
            ::DrawIconEx(pDC->GetSafeHdc(), rect.left, rect.top, hIcon, rect.Width(), rect.Height(), 0, NULL,
                         DI_NORMAL);
        return;
    }

    HGDIOBJ hOldFont = ::SelectObject(pDC->GetSafeHdc(), GetDrawFont());
    CString strText;
    GetWindowText(strText);
    UINT uiFormat = GetTextFormat(strText);

    COLORREF clr = m_clrText;
    if (clr == QelNoColor && pVM != NULL) clr = pVM->GetDlgTextColor(GetParent());
    if (m_bBackstageMode && m_clrText == QelNoColor && pVM != NULL) clr = pVM->GetBackstageTextColor();
    if (!IsWindowEnabled() && pVM != NULL) clr = pVM->GetDisabledTextColor();

    if (!m_bOnGlass) {
        COLORREF clrOld = pDC->SetTextColor(clr);
        pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(strText, rect, uiFormat);
        pDC->SetTextColor(clrOld);
    } else if (pVM != NULL) {
        COLORREF clrGlass = IsWindowEnabled() ? m_clrText : g_QelGlobalData.clrGrayedText;
        pVM->DrawTextOnGlass(pDC, strText, rect, uiFormat, 6, clrGlass);
    }
    ::SelectObject(pDC->GetSafeHdc(), hOldFont);
}

BOOL CQelPStatic::IsOwnerDrawSeparator(BOOL& bHorz) {
    DWORD dwStyle = GetStyle();
    bHorz = (dwStyle & 0x11) != 0x11;
    if ((dwStyle & 0x10) == 0) return FALSE;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    return pVM != NULL && pVM->UsesOwnerDrawSeparator(this);
}

void CQelPStatic::DrawSeparator(CDC* pDC, BOOL bHorz) {
    CRect rect;
    GetWindowRect(&rect);
    rect.OffsetRect(-rect.left, -rect.top);
    if (CQelPVisualManager* pVM = CQelPVisualManager::GetInstance()) pVM->OnDrawSeparatorLine(pDC, this, rect, bHorz);
}

void CQelPStatic::OnNcPaint() {
    BOOL bHorz = TRUE;
    if (!IsOwnerDrawSeparator(bHorz)) {
        Default();
        return;
    }
    CWindowDC dc(this);
    DrawSeparator(&dc, bHorz);
}

void CQelPStatic::RedrawInParent(UINT nFlags) {
    CWnd* pParent = GetParent();
    if (pParent == NULL || pParent->GetSafeHwnd() == NULL) return;
    CRect rect;
    GetWindowRect(&rect);
    pParent->ScreenToClient(&rect);
    pParent->RedrawWindow(&rect, NULL, nFlags);
}

void CQelPStatic::OnEnable(BOOL bEnable) {
    Default();
    RedrawInParent(kRedrawParentAll);
}

LRESULT CQelPStatic::OnSetText(WPARAM, LPARAM) {
    BOOL bQuiet = m_bBackstageMode && !g_QelGlobalData.IsHighContrastScheme();
    if (bQuiet) SetRedraw(FALSE);
    LRESULT lResult = Default();
    if (bQuiet) {
        SetRedraw(TRUE);
        RedrawWindow(NULL, NULL, kRedrawSelf);
    }
    RedrawInParent(kRedrawParentAll);
    return lResult;
}

LRESULT CQelPStatic::OnSetFont(WPARAM wParam, LPARAM) {
    m_hFont = (HFONT)wParam;
    return Default();
}

LRESULT CQelPStatic::OnPrint(WPARAM wParam, LPARAM lParam) {
    DWORD type = StaticType(GetStyle());
    if (!IsTextType(type) && !(type >= SS_ETCHEDHORZ && type <= SS_ETCHEDFRAME)) return Default();
    CDC* pDC = CDC::FromHandle((HDC)wParam);
    BOOL bHorz = TRUE;
    BOOL bSeparator = IsOwnerDrawSeparator(bHorz);
    if (m_bBackstageMode && !bSeparator) {
        if (lParam & PRF_CLIENT) OnDraw(pDC);
        return 0;
    }
    if ((lParam & PRF_NONCLIENT) && bSeparator) DrawSeparator(pDC, bHorz);
    return Default();
}

LRESULT CQelPStatic::OnSetControlAero(WPARAM wParam, LPARAM) { return QelStoreControlFlag(m_bOnGlass, wParam); }

LRESULT CQelPStatic::OnSetControlVMMode(WPARAM wParam, LPARAM) {
    return QelStoreControlFlag(m_bVisualManagerStyle, wParam);
}

LRESULT CQelPStatic::OnSetControlBackstageMode(WPARAM, LPARAM) {
    m_bBackstageMode = TRUE;
    return 0;
}
