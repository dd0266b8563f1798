// The library's button (see the header).
#include <math.h>

#include "CQelPButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "CQelPMenuImages.h"
#include "CQelPPngImage.h"
#include "CQelPPopupMenu.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

BOOL QelButtonsUseWinXPTheme = FALSE;

namespace {

const UINT_PTR kButtonAutoRepeatTimer = 1;
// The tooltip kind of buttons.
const UINT kButtonTooltipKind = 0x40;
// Whether the first button of the process has fixed QelButtonsUseWinXPTheme.
BOOL g_bButtonThemeDecided = FALSE;

// The text of the button's tool in its tooltip.
CString ToolText(CToolTipCtrl* pToolTip, CWnd* pOwner) {
    wchar_t szText[1024] = {};
    TOOLINFOW ti = {};
    ti.cbSize = sizeof(ti);
    ti.hwnd = pOwner->GetSafeHwnd();
    ti.uId = (UINT_PTR)pOwner->GetDlgCtrlID();
    ti.lpszText = szText;
    pToolTip->SendMessage(TTM_GETTEXTW, 1024, (LPARAM)&ti);
    return szText;
}

CQelPButton* LibraryButton(HWND hWnd) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    return (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CQelPButton))) ? static_cast<CQelPButton*>(pWnd) : NULL;
}

}  // namespace

IMPLEMENT_DYNCREATE(CQelPButton, CButton)

BEGIN_MESSAGE_MAP(CQelPButton, CButton)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &CQelPButton::OnPrintClient)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_CANCELMODE()
    ON_WM_KILLFOCUS()
    ON_WM_SETFOCUS()
    ON_WM_ENABLE()
    ON_WM_SETCURSOR()
    ON_WM_SIZE()
    ON_WM_GETDLGCODE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SETFONT, &CQelPButton::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CQelPButton::OnGetFont)
    ON_MESSAGE(BM_GETCHECK, &CQelPButton::OnGetCheck)
    ON_MESSAGE(BM_SETCHECK, &CQelPButton::OnSetCheck)
    ON_MESSAGE(BM_SETIMAGE, &CQelPButton::OnSetImage)
    ON_MESSAGE(BM_GETIMAGE, &CQelPButton::OnGetImage)
    ON_REGISTERED_MESSAGE(QelM_UPDATETOOLTIPS, &CQelPButton::OnUpdateToolTips)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLVMMODE, &CQelPButton::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLAERO, &CQelPButton::OnSetControlAero)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROBACKSTAGEMMODE, &CQelPButton::OnSetControlBackstageMode)
END_MESSAGE_MAP()

CQelPButton::CQelPButton()
    : m_nFlatStyle(0),
      m_nAlignStyle(2),
      m_bRightImage(FALSE),
      m_bTopImage(FALSE),
      m_bTransparent(FALSE),
      m_bDrawFocus(TRUE),
      m_bHighlightChecked(TRUE),
      m_bGrayDisabled(TRUE),
      m_bClickOnButtonDown(FALSE),
      m_bDontUseWinXPTheme(FALSE),
      m_bVisualManagerStyle(FALSE),
      m_bOnGlass(FALSE),
      m_bBackstageMode(FALSE),
      m_bDontAutoRecolor(FALSE),
      m_bExpandoStyle(FALSE),
      m_bDoubleClickAsClick(TRUE),
      m_bPendingDoubleClick(FALSE),
      m_bPushed(FALSE),
      m_bClickiedInside(FALSE),
      m_bHighlighted(FALSE),
      m_bCaptured(FALSE),
      m_bMouseInside(FALSE),
      m_bChecked(FALSE),
      m_bIndeterminate(FALSE),
      m_bCheckButton(FALSE),
      m_b3State(FALSE),
      m_bRadioButton(FALSE),
      m_bAutoCheck(FALSE),
      m_bDefaultButton(FALSE),
      m_bTextOnLeft(FALSE),
      m_bShowText(TRUE),
      m_bImagesScaled(FALSE),
      m_sizeImage(0, 0),
      m_bAutoTooltipOnTruncation(FALSE),
      m_bCheckTruncation(FALSE),
      m_nMenuGlyph(-1),
      m_nDisabledMenuGlyph(-1),
      m_nMenuGlyphColor(0),
      m_nDisabledMenuGlyphColor(0),
      m_pToolTip(NULL),
      m_hCursor(NULL),
      m_ptPressedOffset(2, 2),
      m_clrText(QelNoColor),
      m_clrHotText(QelNoColor),
      m_clrFace(QelNoColor),
      m_bBlendFaceColor(TRUE),
      m_clrThemeText(QelNoColor),
      m_hFont(NULL),
      m_nAutoRepeatTimeDelay(0) {
    EnableActiveAccessibility();
}

CQelPButton::~CQelPButton() {
    CQelPTooltipManager::DeleteToolTip(m_pToolTip);
    CleanUp();
}

void CQelPButton::CleanUp() {
    m_nMenuGlyph = m_nDisabledMenuGlyph = -1;
    m_sizeImage = CSize(0, 0);
    for (auto& strip : m_Images) strip.Clear();
}

int CQelPButton::GetImageHorzMargin() const { return g_QelGlobalUtils.ScaleByDPI(10); }
int CQelPButton::GetVertMargin() const { return g_QelGlobalUtils.ScaleByDPI(5); }

BOOL CQelPButton::HasCheckGlyph() const {
    return (m_bCheckButton || m_bRadioButton) && (GetSafeHwnd() == NULL || (GetStyle() & BS_PUSHLIKE) == 0);
}

// ---- Style ------------------------------------------------------------------

void CQelPButton::InitStyle(DWORD dwStyle) {
    switch (dwStyle & 0x0F) {
    case BS_DEFPUSHBUTTON: m_bDefaultButton = TRUE; break;
    case BS_CHECKBOX: m_bCheckButton = TRUE; break;
    case BS_AUTOCHECKBOX: m_bCheckButton = m_bAutoCheck = TRUE; break;
    case BS_3STATE: m_bCheckButton = m_b3State = TRUE; break;
    case BS_AUTO3STATE: m_bCheckButton = m_b3State = m_bAutoCheck = TRUE; break;
    case BS_RADIOBUTTON: m_bRadioButton = TRUE; break;
    case BS_AUTORADIOBUTTON: m_bRadioButton = m_bAutoCheck = TRUE; break;
    default: break;
    }
    if ((m_bCheckButton || m_bRadioButton) && (dwStyle & BS_PUSHLIKE) == 0) {
        if (dwStyle & BS_LEFTTEXT) m_bTextOnLeft = TRUE;
        DWORD dwAlign = dwStyle & BS_CENTER;
        m_nAlignStyle = dwAlign == BS_CENTER ? 2 : dwAlign == BS_RIGHT ? 1 : 0;
    }
    if (!g_bButtonThemeDecided) {
        g_bButtonThemeDecided = TRUE;
        QelButtonsUseWinXPTheme = AfxGetResourceHandle() != NULL;
    }
}

void CQelPButton::PreSubclassWindow() {
    InitStyle(GetStyle());
    // The check state is taken over from the system's button (the window is
    // not subclassed yet) while it is still a check box or radio: an
    // owner-drawn button answers no check state of its own.
    LRESULT lCheck = ::SendMessageW(m_hWnd, BM_GETCHECK, 0, 0);
    m_bChecked = lCheck != 0;
    m_bIndeterminate = m_b3State && lCheck == BST_INDETERMINATE;
    // The type bits become owner-drawn: 0xB for the push, check and automatic
    // radio types, 0xF for BS_RADIOBUTTON and the three-state types (those get
    // no WM_DRAWITEM and are painted in WM_PAINT). BS_DEFPUSHBUTTON (bit 0) goes:
    // the default look is the button's own flag from now on.
    ModifyStyle(BS_DEFPUSHBUTTON, BS_OWNERDRAW, SWP_FRAMECHANGED);
    CButton::PreSubclassWindow();
}

BOOL CQelPButton::PreCreateWindow(CREATESTRUCT& cs) {
    InitStyle(cs.style);
    cs.style &= ~BS_DEFPUSHBUTTON;
    cs.style |= 0x0A;
    return CButton::PreCreateWindow(cs);
}

// ---- Queries ----------------------------------------------------------------

BOOL CQelPButton::IsDefaultButton(BOOL bCheckFocus) const {
    if (!m_bDefaultButton) return FALSE;
    if (bCheckFocus) {
        // Another library push button with the focus takes the default look.
        HWND hFocus = ::GetFocus();
        if (hFocus != NULL && hFocus != m_hWnd) {
            CQelPButton* pFocus = LibraryButton(hFocus);
            if (pFocus != NULL && !pFocus->m_bCheckButton && !pFocus->m_bRadioButton) return FALSE;
        }
    }
    return TRUE;
}

BOOL CQelPButton::IsInsideForeignMenu() const {
    CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu();
    if (pMenu == NULL || pMenu->GetSafeHwnd() == NULL) return FALSE;
    HWND hGrand = ::GetParent(::GetParent(m_hWnd));
    return hGrand != pMenu->GetSafeHwnd();
}

void CQelPButton::NotifyParent() {
    CWnd* pParent = GetParent();
    if (pParent != NULL) pParent->SendMessage(WM_COMMAND, (WPARAM)GetDlgCtrlID(), (LPARAM)m_hWnd);
}

// One click or Space on an auto check box: off, on, indeterminate (three-state
// boxes only), off again.
void CQelPButton::AdvanceCheckState() {
    if (!m_b3State) {
        m_bChecked = !m_bChecked;
    } else if (m_bIndeterminate) {
        m_bIndeterminate = m_bChecked = FALSE;
    } else if (m_bChecked) {
        m_bIndeterminate = TRUE;
    } else {
        m_bChecked = TRUE;
    }
}

void CQelPButton::ClearMouseStates() { m_bPushed = m_bClickiedInside = m_bHighlighted = FALSE; }

// ---- Radio groups -----------------------------------------------------------

void CQelPButton::GetGroupRadios(CArray<CQelPButton*, CQelPButton*>& arr) const {
    // The dialog group: back to the sibling with WS_GROUP (or the first one),
    // then forward to the next WS_GROUP.
    HWND hFirst = m_hWnd;
    while (!(::GetWindowLong(hFirst, GWL_STYLE) & WS_GROUP)) {
        HWND hPrev = ::GetWindow(hFirst, GW_HWNDPREV);
        if (hPrev == NULL) break;
        hFirst = hPrev;
    }
    for (HWND h = hFirst; h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (h != hFirst && (::GetWindowLong(h, GWL_STYLE) & WS_GROUP)) break;
        CQelPButton* pBtn = LibraryButton(h);
        if (pBtn != NULL && pBtn->m_bRadioButton) arr.Add(pBtn);
    }
}

void CQelPButton::UncheckOtherRadios() {
    if (!m_bRadioButton || !IsWindowEnabled() || !IsWindowVisible() || GetParent() == NULL) return;
    CArray<CQelPButton*, CQelPButton*> arr;
    GetGroupRadios(arr);
    BOOL bTabStopLost = FALSE;
    for (INT_PTR i = 0; i < arr.GetSize(); i++) {
        CQelPButton* pBtn = arr[i];
        if (pBtn == this) continue;
        if (pBtn->GetStyle() & WS_TABSTOP) {
            pBtn->ModifyStyle(WS_TABSTOP, 0);
            bTabStopLost = TRUE;
        }
        if (pBtn->m_bChecked) {
            pBtn->m_bChecked = FALSE;
            pBtn->Invalidate();
        }
    }
    if (bTabStopLost) ModifyStyle(0, WS_TABSTOP);
}

BOOL CQelPButton::MoveToNextRadio(BOOL bNext) {
    if (!m_bRadioButton || IsInsideForeignMenu()) return FALSE;
    CArray<CQelPButton*, CQelPButton*> arr;
    GetGroupRadios(arr);
    INT_PTR nCount = arr.GetSize(), nSelf = -1;
    for (INT_PTR i = 0; i < nCount; i++)
        if (arr[i] == this) nSelf = i;
    if (nSelf < 0) return FALSE;
    for (INT_PTR step = 1; step < nCount; step++) {
        CQelPButton* pBtn = arr[(nSelf + (bNext ? step : nCount - step)) % nCount];
        if (!pBtn->IsWindowVisible() || !pBtn->IsWindowEnabled()) continue;
        if (pBtn->m_bChecked) return FALSE;
        pBtn->SendMessage(BM_SETCHECK, 1, 0);
        pBtn->SetFocus();
        pBtn->NotifyParent();
        return TRUE;
    }
    return FALSE;
}

// ---- Keys -------------------------------------------------------------------

BOOL CQelPButton::PreTranslateMessage(MSG* pMsg) {
    if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL &&
        (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONUP))
        m_pToolTip->RelayEvent(pMsg);

    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd) {
        if (pMsg->wParam == VK_RETURN && !m_bCheckButton && !m_bRadioButton && !IsInsideForeignMenu()) {
            NotifyParent();
            return TRUE;
        }
        if (m_bAutoCheck && GetParent() != NULL) {
            switch (pMsg->wParam) {
            case VK_SPACE:
                if (m_bCheckButton) {
                    AdvanceCheckState();
                    RedrawWindow();
                    NotifyParent();
                    return TRUE;
                }
                break;
            case VK_LEFT:
            case VK_UP:
                if (MoveToNextRadio(FALSE)) return TRUE;
                break;
            case VK_RIGHT:
            case VK_DOWN:
                if (MoveToNextRadio(TRUE)) return TRUE;
                break;
            default: break;
            }
        }
    }
    return CButton::PreTranslateMessage(pMsg);
}

// ---- Mouse ------------------------------------------------------------------

void CQelPButton::OnLButtonDown(UINT nFlags, CPoint point) {
    SetFocus();
    if (m_bClickOnButtonDown) {
        // One command per click, on the press: the system control does not
        // see the press, so the release reports nothing more.
        NotifyParent();
        return;
    }
    m_bPushed = m_bClickiedInside = m_bHighlighted = TRUE;
    if (!m_bCaptured) {
        SetCapture();
        m_bCaptured = TRUE;
    }
    Invalidate();
    if (m_nAutoRepeatTimeDelay > 0) SetTimer(kButtonAutoRepeatTimer, m_nAutoRepeatTimeDelay, NULL);
    CButton::OnLButtonDown(nFlags, point);
}

void CQelPButton::OnLButtonDblClk(UINT nFlags, CPoint point) {
    m_bPushed = m_bClickiedInside = m_bHighlighted = TRUE;
    Invalidate();
    CButton::OnLButtonDblClk(nFlags, point);
    if (m_bDoubleClickAsClick) m_bPendingDoubleClick = TRUE;
}

void CQelPButton::OnLButtonUp(UINT nFlags, CPoint point) {
    // A release outside never counts, even when no mouse move outside came
    // first: the system control reports no BN_CLICKED then either.
    CRect rectClient;
    GetClientRect(rectClient);
    BOOL bClicked = m_bPushed && m_bClickiedInside && m_bHighlighted && rectClient.PtInRect(point);
    ClearMouseStates();
    if (bClicked && m_bAutoCheck) {
        if (m_bCheckButton) {
            AdvanceCheckState();
        } else if (m_bRadioButton && !m_bChecked) {
            m_bChecked = TRUE;
            UncheckOtherRadios();
        }
    }
    HWND hWnd = m_hWnd;
    if (m_bPendingDoubleClick) {
        m_bPendingDoubleClick = FALSE;
        NotifyParent();
    }
    if (!::IsWindow(hWnd)) return;
    Invalidate();
    CButton::OnLButtonUp(nFlags, point);  // reports BN_CLICKED for a release inside
    if (!::IsWindow(hWnd)) return;
    if (m_bCaptured) {
        ReleaseCapture();
        m_bCaptured = FALSE;
    }
    if (m_nAutoRepeatTimeDelay > 0) KillTimer(kButtonAutoRepeatTimer);
    if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL) {
        CString strText = ToolText(m_pToolTip, this);
        m_pToolTip->Pop();
        m_pToolTip->UpdateTipText(strText, this, GetDlgCtrlID());
    }
}

void CQelPButton::OnMouseMove(UINT nFlags, CPoint point) {
    m_bMouseInside = FALSE;
    BOOL bLButton = (nFlags & MK_LBUTTON) != 0;
    BOOL bThemed = QelButtonsUseWinXPTheme && !m_bDontUseWinXPTheme;
    if (bLButton || m_nFlatStyle != 0 || bThemed) {
        CRect rectClient;
        GetClientRect(rectClient);
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        if (rectClient.PtInRect(point) && ::WindowFromPoint(ptScreen) == m_hWnd) {
            m_bMouseInside = TRUE;
            BOOL bChanged = !m_bHighlighted;
            m_bHighlighted = TRUE;
            if (bLButton && m_bClickiedInside && !m_bPushed) {
                m_bPushed = TRUE;
                bChanged = TRUE;
            }
            if (!m_bCaptured) {
                SetCapture();
                m_bCaptured = TRUE;
                Invalidate();
            } else if (bChanged) {
                Invalidate();
            }
        } else {
            BOOL bChanged;
            if (bLButton) {
                bChanged = m_bPushed;
                m_bPushed = FALSE;
            } else {
                bChanged = m_bHighlighted;
                m_bHighlighted = FALSE;
            }
            if (!bLButton && m_bCaptured) {
                ReleaseCapture();
                m_bCaptured = FALSE;
                Invalidate();
            } else if (bChanged) {
                Invalidate();
            }
        }
    }
    CButton::OnMouseMove(nFlags, point);
}

void CQelPButton::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kButtonAutoRepeatTimer && IsPressed()) NotifyParent();
    CButton::OnTimer(nIDEvent);
}

void CQelPButton::OnCancelMode() {
    CButton::OnCancelMode();
    if (m_bCaptured) {
        ReleaseCapture();
        m_bCaptured = FALSE;
        ClearMouseStates();
        m_bMouseInside = FALSE;
        Invalidate();
    }
    if (m_nAutoRepeatTimeDelay >= 0) KillTimer(kButtonAutoRepeatTimer);
}

void CQelPButton::OnKillFocus(CWnd* pNewWnd) {
    CButton::OnKillFocus(pNewWnd);
    if (m_bCaptured) {
        ReleaseCapture();
        m_bCaptured = FALSE;
    }
    ClearMouseStates();
    m_bMouseInside = FALSE;
    Invalidate();
    if (!m_bCheckButton && !m_bRadioButton && !m_bDefaultButton && GetParent() != NULL) {
        CQelPButton* pNew = pNewWnd != NULL ? LibraryButton(pNewWnd->GetSafeHwnd()) : NULL;
        if (pNew == NULL || !(pNew->m_bCheckButton || pNew->m_bRadioButton || pNew->m_bDefaultButton)) {
            // The default button shows as default again.
            for (HWND h = ::GetWindow(GetParent()->m_hWnd, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) {
                CQelPButton* pBtn = LibraryButton(h);
                if (pBtn != NULL && pBtn->m_bDefaultButton) {
                    pBtn->Invalidate();
                    break;
                }
            }
        }
    }
}

void CQelPButton::OnSetFocus(CWnd* pOldWnd) {
    CWnd::OnSetFocus(pOldWnd);
    Invalidate();
}

void CQelPButton::OnEnable(BOOL bEnable) {
    if (!bEnable) {
        ClearMouseStates();
        if (m_bCaptured) {
            ReleaseCapture();
            m_bCaptured = FALSE;
        }
    }
    Invalidate();
    CButton::OnEnable(bEnable);
}

BOOL CQelPButton::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (m_hCursor != NULL) {
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        CRect rectClient;
        GetClientRect(rectClient);
        if (rectClient.PtInRect(pt)) {
            ::SetCursor(m_hCursor);
            return TRUE;
        }
    }
    return CButton::OnSetCursor(pWnd, nHitTest, message);
}

void CQelPButton::OnSize(UINT nType, int cx, int cy) {
    m_bCheckTruncation = m_bAutoTooltipOnTruncation;
    CButton::OnSize(nType, cx, cy);
}

UINT CQelPButton::OnGetDlgCode() {
    UINT uiCode = CButton::OnGetDlgCode();
    if (m_bRadioButton) uiCode |= DLGC_RADIOBUTTON;
    return uiCode;
}

void CQelPButton::OnDestroy() {
    CQelPTooltipManager::DeleteToolTip(m_pToolTip);
    CWnd::OnDestroy();
}

// ---- Messages ---------------------------------------------------------------

LRESULT CQelPButton::OnSetFont(WPARAM wParam, LPARAM lParam) {
    m_hFont = (HFONT)wParam;
    OnFontChanged();
    if (LOWORD(lParam)) Invalidate();
    return 0;
}

LRESULT CQelPButton::OnGetFont(WPARAM, LPARAM) { return (LRESULT)m_hFont; }

LRESULT CQelPButton::OnGetCheck(WPARAM, LPARAM) {
    if (m_b3State && m_bIndeterminate) return BST_INDETERMINATE;
    if (m_bCheckButton || m_bRadioButton) return m_bChecked ? BST_CHECKED : BST_UNCHECKED;
    return 0;
}

LRESULT CQelPButton::OnSetCheck(WPARAM wParam, LPARAM) {
    if (m_b3State) {
        m_bChecked = wParam != 0;
        m_bIndeterminate = wParam == BST_INDETERMINATE;
    } else if (m_bCheckButton || m_bRadioButton) {
        BOOL bCheck = wParam != 0;
        if (bCheck != m_bChecked) {
            m_bChecked = bCheck;
            if (m_bRadioButton && m_bChecked) UncheckOtherRadios();
        }
    } else {
        return 0;  // push buttons have no check
    }
    Invalidate();
    return 0;
}

LRESULT CQelPButton::OnSetImage(WPARAM wParam, LPARAM lParam) {
    if (wParam == IMAGE_BITMAP)
        SetImage((HBITMAP)lParam, FALSE, NULL, TRUE);
    else if (wParam == IMAGE_ICON)
        SetImage((HICON)lParam, FALSE);
    return 0;
}

LRESULT CQelPButton::OnGetImage(WPARAM wParam, LPARAM) {
    if (wParam == IMAGE_BITMAP) return (LRESULT)m_Images[ImgNormal].GetImageWell();
    if (wParam == IMAGE_ICON) return (LRESULT)m_Images[ImgNormal].ExtractIcon(0);
    return 0;
}

LRESULT CQelPButton::OnUpdateToolTips(WPARAM wParam, LPARAM) {
    if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL && (wParam & kButtonTooltipKind)) {
        CString strText = ToolText(m_pToolTip, this);
        CQelPTooltipManager::DeleteToolTip(m_pToolTip);
        if (CQelPTooltipManager::CreateToolTip(m_pToolTip, this, kButtonTooltipKind) && m_pToolTip != NULL) {
            CRect rectClient;
            GetClientRect(rectClient);
            m_pToolTip->AddTool(this, strText, rectClient, GetDlgCtrlID());
        }
    }
    return 0;
}

LRESULT CQelPButton::OnSetControlVMMode(WPARAM wParam, LPARAM) {
    m_bVisualManagerStyle = (BOOL)wParam;
    return 0;
}

LRESULT CQelPButton::OnSetControlAero(WPARAM wParam, LPARAM) {
    m_bOnGlass = (BOOL)wParam;
    return 0;
}

LRESULT CQelPButton::OnSetControlBackstageMode(WPARAM, LPARAM) {
    m_bBackstageMode = TRUE;
    return 0;
}

// ---- Settings ---------------------------------------------------------------

void CQelPButton::SetTooltip(LPCTSTR lpszToolTip) {
    if (lpszToolTip != NULL) {
        if (m_pToolTip == NULL || m_pToolTip->GetSafeHwnd() == NULL) {
            if (GetSafeHwnd() == NULL || !CQelPTooltipManager::CreateToolTip(m_pToolTip, this, kButtonTooltipKind) ||
                m_pToolTip == NULL)
                return;
            CRect rectClient;
            GetClientRect(rectClient);
            m_pToolTip->AddTool(this, lpszToolTip, rectClient, GetDlgCtrlID());
        } else {
            m_pToolTip->UpdateTipText(lpszToolTip, this, GetDlgCtrlID());
        }
        m_pToolTip->Activate(TRUE);
    } else if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL) {
        m_pToolTip->Activate(FALSE);
    }
}

void CQelPButton::SetShowText(BOOL bShow, BOOL bRedraw) {
    m_bShowText = bShow;
    if (bRedraw && GetSafeHwnd() != NULL) Invalidate();
}

void CQelPButton::SetMouseCursorHand() { m_hCursor = g_QelGlobalData.GetHandCursor(); }

void CQelPButton::SetMenuGlyph(int nGlyph, int nColor, int nDisabledGlyph, int nDisabledColor) {
    CleanUp();
    m_sizeImage = CQelPMenuImages::Size();
    m_nMenuGlyph = nGlyph;
    m_nMenuGlyphColor = nColor;
    m_nDisabledMenuGlyph = nDisabledGlyph;
    m_nDisabledMenuGlyphColor = nDisabledColor;
}

// ---- Images -----------------------------------------------------------------

void CQelPButton::LoadButtonBitmap(UINT uiNormalId, UINT uiHotId, UINT uiDisabledId, UINT uiPressedId) {
    SetImageFromResources(uiNormalId, uiHotId, FALSE, uiDisabledId, uiPressedId);
}

HBITMAP CQelPButton::LoadBitmapResource(UINT uiID) {
    if (uiID == 0) return NULL;
    HINSTANCE hInst = AfxGetResourceHandle();
    CQelPPngImage png;
    if (png.LoadFromResource(MAKEINTRESOURCE(uiID), hInst)) return (HBITMAP)png.Detach();
    return (HBITMAP)::LoadImage(hInst, MAKEINTRESOURCE(uiID), IMAGE_BITMAP, 0, 0,
                                LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS);
}

void CQelPButton::SetImageFromResources(UINT uiNormal, UINT uiHot, BOOL bCheckedSet, UINT uiDisabled, UINT uiPressed) {
    int nBase = bCheckedSet ? ImgCheckedNormal : ImgNormal;
    for (int i = 0; i < 4; i++) m_Images[nBase + i].Clear();
    if (uiNormal == 0) return;
    SetImage(LoadBitmapResource(uiNormal), TRUE, LoadBitmapResource(uiHot), FALSE, bCheckedSet,
             LoadBitmapResource(uiDisabled), LoadBitmapResource(uiPressed));
}

void CQelPButton::SetImage(HBITMAP hbmNormal, BOOL bAutoDelete, HBITMAP hbmHot, BOOL bMapTransparent, BOOL bCheckedSet,
                           HBITMAP hbmDisabled, HBITMAP hbmPressed) {
    int nBase = bCheckedSet ? ImgCheckedNormal : ImgNormal;
    HBITMAP bitmaps[4] = {hbmNormal, hbmHot, hbmDisabled, hbmPressed};
    BOOL bFirst = TRUE;
    for (int i = 0; i < 4; i++) {
        CQelPToolBarImages& strip = m_Images[nBase + i];
        strip.Clear();
        if (bitmaps[i] == NULL) continue;
        BITMAP bmp = {};
        if (!::GetObject(bitmaps[i], sizeof(bmp), &bmp)) continue;
        if (bFirst) {
            m_sizeImage = CSize(bmp.bmWidth, bmp.bmHeight);
            bFirst = FALSE;
        }
        // A 32-bit image carries its own alpha: it is drawn premultiplied
        // (PNGs load with straight alpha) and has no transparent colour.
        const BOOL bAlpha = !bMapTransparent && bmp.bmBitsPixel == 32 && CQelPDrawManager::IsAlphaBlendAvailable();
        COLORREF clrTransparent;
        if (bMapTransparent || (bmp.bmBitsPixel > 8 && bmp.bmBitsPixel < 32))
            clrTransparent = RGB(192, 192, 192);
        else if (bAlpha)
            clrTransparent = QelNoColor;
        else
            clrTransparent = g_QelGlobalData.clrBtnFace;
        strip.SetImageSize(CSize(bmp.bmWidth, bmp.bmHeight));
        strip.SetTransparentColor(clrTransparent);
        if (strip.AddImage(bitmaps[i], TRUE) >= 0 && bAlpha) strip.PreMultiplyBitmap(strip.GetImageWell());
        if (m_bImagesScaled) {
            double dblScale = g_QelGlobalData.dblDpiScale;
            strip.ResampleImages(dblScale);
            if (i == 0) m_sizeImage = strip.GetImageSize();
        }
    }
    if (bAutoDelete)
        for (HBITMAP hbm : bitmaps)
            if (hbm != NULL) ::DeleteObject(hbm);
}

void CQelPButton::SetImage(HICON hIconNormal, BOOL bAutoDestroy, HICON hIconHot, HICON hIconDisabled, BOOL bAlphaBlend,
                           BOOL bCheckedSet) {
    int nBase = bCheckedSet ? ImgCheckedNormal : ImgNormal;
    HICON icons[3] = {hIconNormal, hIconHot, hIconDisabled};
    const int kStrip[3] = {ImgNormal, ImgHot, ImgDisabled};
    for (int i = 0; i < 3; i++) m_Images[nBase + kStrip[i]].Clear();
    for (int i = 0; i < 3; i++) {
        if (icons[i] == NULL) continue;
        ICONINFO info = {};
        if (!::GetIconInfo(icons[i], &info)) continue;
        BITMAP bmp = {};
        ::GetObject(info.hbmColor != NULL ? info.hbmColor : info.hbmMask, sizeof(bmp), &bmp);
        CSize size(bmp.bmWidth, info.hbmColor != NULL ? bmp.bmHeight : bmp.bmHeight / 2);
        if (info.hbmColor) ::DeleteObject(info.hbmColor);
        if (info.hbmMask) ::DeleteObject(info.hbmMask);
        if (i == 0) m_sizeImage = size;
        CQelPToolBarImages& strip = m_Images[nBase + kStrip[i]];
        strip.SetImageSize(size);
        if (!bAlphaBlend) strip.SetTransparentColor(g_QelGlobalData.clrBtnFace);
        strip.AddIcon(icons[i], bAlphaBlend);
        // As with bitmaps: images set after the scaling are scaled at once.
        if (m_bImagesScaled) {
            strip.ResampleImages(g_QelGlobalData.dblDpiScale);
            if (i == 0) m_sizeImage = strip.GetImageSize();
        }
    }
    if (bAutoDestroy)
        for (HICON h : icons)
            if (h != NULL) ::DestroyIcon(h);
}

void CQelPButton::ScaleImagesToDpi() {
    if (m_bImagesScaled) return;
    m_bImagesScaled = TRUE;
    double dblScale = g_QelGlobalData.dblDpiScale;
    if (!g_QelGlobalData.bDpiScaling || dblScale == 1.0 || m_Images[ImgNormal].GetCount() == 0) return;
    for (auto& strip : m_Images)
        if (strip.GetCount() > 0) strip.ResampleImages(dblScale);
    m_sizeImage = m_Images[ImgNormal].GetImageSize();
}

// ---- Painting ---------------------------------------------------------------

BOOL CQelPButton::OnEraseBkgnd(CDC*) { return TRUE; }

// The button itself (not one of its children) is asked.
static BOOL IsButtonSelfChild(const VARIANT& varChild) { return varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF; }

HRESULT CQelPButton::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (IsButtonSelfChild(varChild) && (m_bCheckButton || m_bRadioButton)) {
        if (pvarRole == NULL) return E_INVALIDARG;
        pvarRole->vt = VT_I4;
        pvarRole->lVal = m_bRadioButton ? ROLE_SYSTEM_RADIOBUTTON : ROLE_SYSTEM_CHECKBUTTON;
        return S_OK;
    }
    return CButton::get_accRole(varChild, pvarRole);
}

HRESULT CQelPButton::get_accState(VARIANT varChild, VARIANT* pvarState) {
    HRESULT hr = CButton::get_accState(varChild, pvarState);
    if (!IsButtonSelfChild(varChild) || pvarState == NULL) return hr;
    // The system control never holds the check state: take the button's own.
    long lState = (SUCCEEDED(hr) && pvarState->vt == VT_I4) ? pvarState->lVal : 0;
    lState &= ~(STATE_SYSTEM_CHECKED | STATE_SYSTEM_MIXED);
    if (IsIndeterminate())
        lState |= STATE_SYSTEM_MIXED;
    else if (m_bChecked)
        lState |= STATE_SYSTEM_CHECKED;
    pvarState->vt = VT_I4;
    pvarState->lVal = lState;
    return S_OK;
}

void CQelPButton::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    OnDraw(pDC, CRect(lpDIS->rcItem), lpDIS->itemState);
}

void CQelPButton::OnPaint() {
    // Three-state boxes and BS_RADIOBUTTON end with type bits 0xF: no
    // WM_DRAWITEM comes for them, so they are painted here.
    if (m_b3State || (m_bRadioButton && !m_bAutoCheck)) {
        CPaintDC dc(this);
        CRect rectClient;
        GetClientRect(rectClient);
        OnDraw(&dc, rectClient, ::GetFocus() == m_hWnd ? ODS_FOCUS : 0);
        return;
    }
    Default();
}

LRESULT CQelPButton::OnPrintClient(WPARAM wParam, LPARAM lParam) {
    if ((lParam & PRF_CLIENT) && m_b3State) {
        CRect rectClient;
        GetClientRect(rectClient);
        OnDraw(CDC::FromHandle((HDC)wParam), rectClient, ::GetFocus() == m_hWnd ? ODS_FOCUS : 0);
        return 0;
    }
    return Default();
}

CFont* CQelPButton::SelectFont(CDC* pDC) {
    if (m_hFont != NULL && ::GetObjectType(m_hFont) != OBJ_FONT) m_hFont = NULL;
    HFONT hFont = m_hFont != NULL ? m_hFont : (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
    return CFont::FromHandle((HFONT)::SelectObject(pDC->GetSafeHdc(), hFont));
}

void CQelPButton::OnDrawParentBackground(CDC* pDC, CRect rectClient) {
    g_QelGlobalData.PaintParentBackground(this, pDC, rectClient);
}

void CQelPButton::OnDraw(CDC* pDCPaint, const CRect& rectItem, UINT uiState) {
    // No constant alpha on the copy back (alpha 0, scale 1.0).
    CQelPMemDC memDC(*pDCPaint, rectItem, 0, 1.0);
    CDC* pDC = &memDC.GetDC();
    m_clrThemeText = QelNoColor;
    CRect rect = rectItem;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    BOOL bGlyph = HasCheckGlyph();
    BOOL bEnabled = IsWindowEnabled();

    if (bGlyph && !m_bTransparent) {
        OnDrawParentBackground(pDC, rect);
        CSize sizeGlyph;
        if (m_bVisualManagerStyle)
            sizeGlyph = m_bExpandoStyle ? pVM->GetExpandoButtonSize() : pVM->GetCheckBoxSize();
        else
            sizeGlyph = m_bExpandoStyle ? pVM->CQelPVisualManager::GetExpandoButtonSize()
                                        : pVM->CQelPVisualManager::GetCheckBoxSize();
        int nGap = g_QelGlobalUtils.ScaleByDPI(m_bExpandoStyle ? 4 : 2);
        // The glyph scale the look holds while it draws the glyph.
        BOOL bScaled = FALSE;
        double dblRatio = 1.0;
        if (m_hFont != NULL && ::GetObjectType(m_hFont) == OBJ_FONT && !m_bExpandoStyle) {
            LOGFONT lf = {}, lfDefault = {};
            ::GetObject(m_hFont, sizeof(lf), &lf);
            ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lfDefault), &lfDefault);
            if (lfDefault.lfHeight != 0) dblRatio = fabs((double)lf.lfHeight) / fabs((double)lfDefault.lfHeight);
            if (dblRatio > 1.5) {
                bScaled = TRUE;
                nGap = (int)(nGap * dblRatio + 0.5);
                sizeGlyph.cx = (int)(sizeGlyph.cx * dblRatio) - 2;
                sizeGlyph.cy = (int)(sizeGlyph.cy * dblRatio) - 2;
            }
        }
        DWORD dwStyle = GetStyle();
        CRect rectGlyph = rect;
        if (m_bTextOnLeft) rectGlyph.left = rect.right - sizeGlyph.cx;
        rectGlyph.right = rectGlyph.left + sizeGlyph.cx;
        if ((dwStyle & BS_MULTILINE) && (dwStyle & BS_VCENTER) != BS_VCENTER && (dwStyle & BS_VCENTER) != 0) {
            if ((dwStyle & BS_VCENTER) == BS_BOTTOM)
                rectGlyph.top = rect.bottom - sizeGlyph.cy;
            else
                rectGlyph.top = rect.top;
        } else {
            rectGlyph.top = rect.top + (rect.Height() - sizeGlyph.cy) / 2;
        }
        rectGlyph.bottom = rectGlyph.top + sizeGlyph.cy;

        BOOL bHot = m_bHighlighted && bEnabled;
        BOOL bPressed = IsPressed() && bHot;
        {
            CQelPDrawOnGlass glass(m_bOnGlass);
            pVM->SetDrawScale(bScaled, dblRatio);
            if (m_bExpandoStyle) {
                pVM->OnDrawExpandoButton(pDC, rectGlyph, m_bChecked, bHot, IsPressed(), bEnabled);
            } else if (m_bCheckButton) {
                int nState = (m_b3State && m_bIndeterminate) ? 2 : m_bChecked;
                if (m_bVisualManagerStyle || !pVM->DrawThemedCheckBox(pDC, rectGlyph, bHot, nState, bEnabled, bPressed))
                    pVM->OnDrawCheckBoxEx(pDC, rectGlyph, nState, bHot, bPressed, bEnabled);
            } else {
                BOOL bOn = m_bChecked || bPressed;
                if (m_bVisualManagerStyle || !pVM->DrawThemedRadioButton(pDC, rectGlyph, bHot, bOn, bEnabled,
                                                                         m_bPushed && m_bHighlighted && bHot))
                    pVM->OnDrawRadioButton(pDC, rectGlyph, bOn, bHot, bPressed, bEnabled);
            }
            pVM->SetDrawScale(FALSE, 1.0);
        }
        if (m_bTextOnLeft) {
            rect.right = rectGlyph.left - nGap;
            rect.left += nGap;
        } else {
            rect.left = rectGlyph.right + nGap;
        }
    } else if (m_bVisualManagerStyle && !m_bTransparent && pVM->OnDrawPushButton(pDC, rect, this, m_clrThemeText)) {
        if (m_clrFace != QelNoColor && g_QelGlobalData.nBitsPerPixel > 8) {
            CQelPDrawManager dm(*pDC);
            BOOL bActive = m_bHighlighted || IsPressed() || m_bChecked || (uiState & ODS_FOCUS);
            if (m_bBlendFaceColor) {
                CRect rectFace = rect;
                rectFace.DeflateRect(bActive ? 2 : (m_bOnGlass ? 1 : 0), bActive ? 2 : (m_bOnGlass ? 1 : 0));
                dm.HighlightRect(rectFace, bActive ? 20 : 50, QelNoColor, 0, m_clrFace);
            } else {
                CRect rectFace = rect;
                rectFace.DeflateRect(1, 1);
                COLORREF clr = m_clrFace;
                if (bActive && !IsPressed()) {
                    BOOL bVeryLight = GetRValue(clr) > 210 && GetGValue(clr) > 210 && GetBValue(clr) > 210;
                    clr =
                        bVeryLight ? CQelPDrawManager::DarkenColor(clr, 0.1) : CQelPDrawManager::LightenColor(clr, 0.3);
                }
                pDC->FillSolidRect(rectFace, clr);
            }
        }
        rect.DeflateRect(2, 2);
    } else {
        OnFillBackground(pDC, rect);
        OnDrawBorder(pDC, rect, uiState);
    }

    OnDrawContent(pDC, rect, uiState);
    if ((uiState & ODS_FOCUS) && !(uiState & ODS_NOFOCUSRECT) && m_bDrawFocus) OnDrawFocusRect(pDC, rect);
}

void CQelPButton::OnFillBackground(CDC* pDC, const CRect& rectClient) {
    if (m_bTransparent) {
        OnDrawParentBackground(pDC, rectClient);
    } else if (m_clrFace != QelNoColor) {
        pDC->FillSolidRect(rectClient, m_clrFace);
    } else {
        pDC->FillRect(rectClient, &g_QelGlobalData.brBtnFace);
    }
    if (m_bChecked && m_bHighlightChecked && !IsPressed()) {
        CQelPDrawManager dm(*pDC);
        dm.HighlightRect(rectClient);
    }
}

void CQelPButton::OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState) {
    if (m_nFlatStyle == 3) {
        rectClient.DeflateRect(2, 2);
        return;
    }
    BOOL bThemed = FALSE;
    if (QelButtonsUseWinXPTheme && !m_bDontUseWinXPTheme)
        bThemed = CQelPVisualManager::GetInstance()->OnDrawThemedButton(pDC, rectClient, this, (int)uiState);
    BOOL bHot = m_bHighlighted;
    if (IsPressed() || (uiState & ODS_SELECTED) || m_bChecked) {
        if (bThemed) {
            rectClient.DeflateRect(2, 2);
        } else {
            pDC->Draw3dRect(rectClient, g_QelGlobalData.clrBtnDkShadow, g_QelGlobalData.clrBtnHilite);
            rectClient.DeflateRect(1, 1);
            if (m_nFlatStyle != 1)
                pDC->Draw3dRect(rectClient, g_QelGlobalData.clrBtnShadow, g_QelGlobalData.clrBtnLight);
            rectClient.DeflateRect(1, 1);
        }
        BOOL bThemedLook = QelButtonsUseWinXPTheme && !m_bDontUseWinXPTheme && !g_QelGlobalData.IsHighContrastScheme();
        if (!bThemedLook) {
            rectClient.left += m_ptPressedOffset.x;
            rectClient.top += m_ptPressedOffset.y;
        }
        return;
    }
    if (bThemed || (m_nFlatStyle == 1 && !bHot)) {
        rectClient.DeflateRect(2, 2);
        return;
    }
    pDC->Draw3dRect(rectClient, g_QelGlobalData.clrBtnHilite, g_QelGlobalData.clrBtnDkShadow);
    rectClient.DeflateRect(1, 1);
    if (m_nFlatStyle == 0 || (m_nFlatStyle == 2 && bHot))
        pDC->Draw3dRect(rectClient, g_QelGlobalData.clrBtnLight, g_QelGlobalData.clrBtnShadow);
    rectClient.DeflateRect(1, 1);
}

CQelPToolBarImages* CQelPButton::ChooseStrip(BOOL bDisabled, BOOL bHot, BOOL& bGrayIt) {
    bGrayIt = FALSE;
    for (int nBase = m_bChecked ? ImgCheckedNormal : ImgNormal; nBase >= ImgNormal; nBase -= ImgCheckedNormal) {
        CQelPToolBarImages* pSet = &m_Images[nBase];
        if (pSet[ImgNormal].GetCount() == 0) continue;
        if (bDisabled && pSet[ImgDisabled].GetCount() > 0) return &pSet[ImgDisabled];
        if (m_bPushed && pSet[ImgPressed].GetCount() > 0) return &pSet[ImgPressed];
        if (bHot && pSet[ImgHot].GetCount() > 0) return &pSet[ImgHot];
        bGrayIt = bDisabled;
        return &pSet[ImgNormal];
    }
    return NULL;
}

void CQelPButton::OnDrawContent(CDC* pDC, CRect rect, UINT uiState) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    BOOL bGlyph = HasCheckGlyph();
    BOOL bHot = m_bHighlighted;
    CString strText;
    if (m_bShowText) GetWindowText(strText);
    int nHorz = GetImageHorzMargin(), nVert = GetVertMargin();

    CRect rectText = rect, rectImage(0, 0, 0, 0);
    if (m_sizeImage.cx != 0) {
        if (!strText.IsEmpty()) {
            if (m_bTopImage) {
                rectImage = rect;
                rectImage.bottom = rect.top + m_sizeImage.cy + nVert;
                rectText.top = rectImage.bottom;
                rectText.bottom -= nVert;
            } else if (m_bRightImage) {
                rectText.right = rect.right - nHorz / 2 - m_sizeImage.cx;
                rectImage = rect;
                rectImage.left = rectText.right;
                rectImage.right = rect.right - nHorz / 2;
            } else {
                rectImage = rect;
                rectImage.left = rect.left + nHorz / 2;
                rectImage.right = rectImage.left + m_sizeImage.cx;
                rectText.left = rectImage.right + nHorz / 2;
            }
        } else {
            rectImage = rect;
        }
        // Centre the image in its area (vertically never above the top).
        int x = rectImage.left + (rectImage.Width() - m_sizeImage.cx) / 2;
        int y = rectImage.top + std::max(0L, (rectImage.Height() - m_sizeImage.cy) / 2);
        rectImage = CRect(CPoint(x, y), m_sizeImage);
    }

    CFont* pOldFont = SelectFont(pDC);
    pDC->SetBkMode(TRANSPARENT);

    COLORREF clrText =
        (bGlyph && m_bVisualManagerStyle) ? pVM->GetDlgTextColor(GetParent()) : g_QelGlobalData.clrBtnText;
    if (m_clrText != QelNoColor) clrText = m_clrText;
    if (bHot && m_clrHotText != QelNoColor) clrText = m_clrHotText;
    if (!bHot && m_clrText != QelNoColor) m_clrThemeText = m_clrText;

    DWORD dwStyle = GetStyle();
    UINT uiFormat;
    if (bGlyph && !(dwStyle & BS_MULTILINE)) {
        uiFormat = m_nAlignStyle == 1 ? 0x8026 : m_nAlignStyle == 2 ? 0x8025 : 0x8024;
    } else if ((dwStyle & BS_MULTILINE) && m_strDescription.IsEmpty()) {
        uiFormat = DT_END_ELLIPSIS | DT_WORDBREAK;
        if (!bGlyph) rectText.DeflateRect(nVert / 2, nVert / 2);
        CRect rectCalc = rectText;
        int nHeight = pDC->DrawText(strText, rectCalc, uiFormat | DT_CALCRECT);
        DWORD dwV = dwStyle & BS_VCENTER;
        if (dwV == BS_TOP) {
        } else if (dwV == BS_BOTTOM) {
            rectText.top = rectText.bottom - nHeight;
        } else {
            rectText.top += (rectText.Height() - nHeight) / 2;
            rectText.bottom = rectText.top + nHeight;
        }
        // A push button's left-aligned text is indented by half a margin,
        // its right-aligned text ends half a margin early.
        if (m_nAlignStyle == 1) {
            uiFormat |= DT_RIGHT;
            if (!bGlyph) rectText.right -= nHorz / 2;
        } else if (m_nAlignStyle == 2) {
            uiFormat |= DT_CENTER;
        } else if (!bGlyph) {
            rectText.left += nHorz / 2;
        }
    } else {
        if (strText.IsEmpty() || strText.Find(_T('\n')) < 0) {
            uiFormat = 0x8024;
        } else if (m_strDescription.IsEmpty()) {
            uiFormat = DT_END_ELLIPSIS;
            rectText.DeflateRect(0, nVert / 2);
        } else {
            uiFormat = 0x8024;
        }
        if (m_nAlignStyle == 1) {
            uiFormat |= DT_RIGHT;
            rectText.right -= nHorz / 2;
        } else if (m_nAlignStyle == 2) {
            uiFormat |= DT_CENTER;
        } else {
            rectText.left += nHorz / 2;
        }
    }
    if (GetExStyle() & WS_EX_LAYOUTRTL) uiFormat |= DT_RTLREADING;

    if ((uiState & ODS_DISABLED) && m_bGrayDisabled) {
        if (!m_bOnGlass && pVM->UsesEmbossedDisabledText() && m_strDescription.IsEmpty()) {
            CRect rectEmboss = rectText;
            rectEmboss.OffsetRect(1, 1);
            pDC->SetTextColor(g_QelGlobalData.clrBtnHilite);
            pDC->DrawText(strText, rectEmboss, uiFormat);
        }
        pDC->SetTextColor(m_bVisualManagerStyle ? pVM->GetDisabledTextColor() : ::GetSysColor(COLOR_GRAYTEXT));
    } else if (m_clrThemeText != QelNoColor) {
        pDC->SetTextColor(bHot && m_clrHotText != QelNoColor ? m_clrHotText : m_clrThemeText);
    } else {
        pDC->SetTextColor(clrText);
    }

    if (m_bCheckTruncation) {
        CSize sizeText = pDC->GetTextExtent(strText);
        BOOL bSingle = (uiFormat & DT_SINGLELINE) != 0;
        SetTooltip(sizeText.cx > rectText.Width() && bSingle ? (LPCTSTR)strText : NULL);
        m_bCheckTruncation = FALSE;
    }

    DoDrawText(pDC, rectText, strText, uiFormat, uiState);

    if (!rectImage.IsRectEmpty()) {
        BOOL bDisabled = (uiState & ODS_DISABLED) && m_bGrayDisabled;
        if (m_nMenuGlyph >= 0) {
            BOOL bUseDisabled = bDisabled && m_nDisabledMenuGlyph >= 0;
            CQelPMenuImages::Draw(pDC, bUseDisabled ? m_nDisabledMenuGlyph : m_nMenuGlyph, rectImage.TopLeft(),
                                  bUseDisabled ? m_nDisabledMenuGlyphColor : m_nMenuGlyphColor);
        } else {
            BOOL bGray = FALSE;
            CQelPToolBarImages* pStrip = ChooseStrip(bDisabled, bHot, bGray);
            if (pStrip != NULL) {
                // The look may ask for recoloured images; NoImageRecolor keeps
                // the unchecked set's own colours (the checked set follows the look).
                const BOOL bUncheckedSet = pStrip < &m_Images[ImgCheckedNormal];
                const BOOL bRecolor =
                    pVM != NULL && pVM->UsesRecoloredImages() && !(m_bDontAutoRecolor && bUncheckedSet);
                QelImagePassState ps;
                if (pStrip->PrepareDrawImage(ps, CSize(0, 0), bRecolor)) {
                    pStrip->Draw(pDC, rectImage.left, rectImage.top, 0, FALSE, bGray);
                    pStrip->EndDrawImage(ps);
                }
            }
        }
    }
    pDC->SelectObject(pOldFont);
}

void CQelPButton::DoDrawText(CDC* pDC, CRect& rect, const CString& strText, UINT uiDTFlags, UINT uiState) {
    BOOL bEnabled = !(uiState & ODS_DISABLED);
    COLORREF clrGlass = bEnabled ? g_QelGlobalData.clrThemeText : g_QelGlobalData.clrGrayedText;
    CFont* pOldFont = NULL;
    if (!m_strDescription.IsEmpty()) {
        pOldFont = pDC->SelectObject(&g_QelGlobalData.fontLarge);
        uiDTFlags &= ~DT_VCENTER;
    }
    CRect rectText = rect;
    int nCaptionHeight;
    if (m_bOnGlass) {
        CQelPVisualManager::GetInstance()->DrawTextOnGlass(pDC, strText, rectText, uiDTFlags, 6, clrGlass);
        nCaptionHeight = pDC->GetTextExtent(strText).cy;
    } else {
        nCaptionHeight = pDC->DrawText(strText, rectText, uiDTFlags);
    }
    if (pOldFont != NULL) pDC->SelectObject(pOldFont);
    if (!m_strDescription.IsEmpty()) {
        CRect rectDescr = rect;
        rectDescr.top += GetVertMargin() + nCaptionHeight;
        UINT uiFlags = (uiDTFlags & ~DT_SINGLELINE) | DT_WORDBREAK;
        if (m_bOnGlass)
            CQelPVisualManager::GetInstance()->DrawTextOnGlass(pDC, m_strDescription, rectDescr, uiFlags, 6, clrGlass);
        else
            pDC->DrawText(m_strDescription, rectDescr, uiFlags);
    }
}

void CQelPButton::OnDrawFocusRect(CDC* pDC, const CRect& rectClient) {
    CRect rect = rectClient;
    if (!HasCheckGlyph()) {
        if (m_bVisualManagerStyle && !CQelPVisualManager::GetInstance()->DrawsButtonFocus(this)) return;
        rect.DeflateRect(1, 1);
        if (m_bOnGlass) {
            CQelPDrawManager dm(*pDC);
            dm.DrawFocusRect(rect, RGB(127, 127, 127));
            return;
        }
        if (!QelButtonsUseWinXPTheme || m_bDontUseWinXPTheme) {
            rect.DeflateRect(1, 1);
            COLORREF clr = m_clrFace != QelNoColor ? m_clrFace : g_QelGlobalData.clrBtnFace;
            pDC->Draw3dRect(rect, clr, clr);
        }
        pDC->DrawFocusRect(rect);
        return;
    }
    // Check boxes and radio buttons: the focus surrounds the caption.
    CString strText;
    GetWindowText(strText);
    strText.Remove(_T('&'));
    CFont* pOldFont = SelectFont(pDC);
    DWORD dwStyle = GetStyle();
    CRect rectFocus = rect;
    if (dwStyle & BS_MULTILINE) {
        CRect rectCalc = rect;
        int nHeight = pDC->DrawText(strText, rectCalc, DT_CALCRECT | DT_WORDBREAK);
        DWORD dwV = dwStyle & BS_VCENTER;
        if (dwV == BS_TOP)
            rectFocus.bottom = rect.top + nHeight;
        else if (dwV == BS_BOTTOM)
            rectFocus.top = rect.bottom - nHeight;
        else {
            rectFocus.top = rect.top + (rect.Height() - nHeight) / 2;
            rectFocus.bottom = rectFocus.top + nHeight;
        }
        rectFocus.right = rectFocus.left + rectCalc.Width();
        rectFocus.left--;
        if (dwV != BS_BOTTOM) rectFocus.bottom++;
    } else {
        CSize size = pDC->GetTextExtent(strText);
        if (m_sizeImage.cx > 0) size.cx += m_sizeImage.cx + GetImageHorzMargin() / 2;
        int x = m_nAlignStyle == 1   ? rect.right - size.cx
                : m_nAlignStyle == 2 ? rect.left + (rect.Width() - size.cx) / 2
                                     : rect.left;
        int y = rect.top + (rect.Height() - size.cy) / 2;
        rectFocus = CRect(CPoint(x, y), size);
        rectFocus.InflateRect(2, 1);
    }
    rectFocus.top = std::max(rectFocus.top, rect.top);
    rectFocus.bottom = std::min(rectFocus.bottom, rect.bottom);
    pDC->SelectObject(pOldFont);
    CQelPDrawManager dm(*pDC);
    dm.DrawFocusRect(rectFocus, m_bVisualManagerStyle ? g_QelGlobalData.clrThemeText : g_QelGlobalData.clrBtnText);
}

CSize CQelPButton::SizeToContent(BOOL bCalcOnly) {
    CClientDC dc(this);
    CFont* pOldFont = SelectFont(&dc);
    CString strText;
    GetWindowText(strText);
    CRect rectClient;
    GetClientRect(rectClient);
    int nHorz = GetImageHorzMargin(), nVert = GetVertMargin();
    CSize sizeText(0, 0);
    if (!m_strDescription.IsEmpty()) {
        CFont* pPrev = dc.SelectObject(&g_QelGlobalData.fontLarge);
        CSize sizeCaption = dc.GetTextExtent(strText);
        dc.SelectObject(pPrev);
        CRect rectCalc = rectClient;
        dc.DrawText(m_strDescription, rectCalc, DT_CALCRECT | DT_WORDBREAK);
        sizeText.cx = std::max(sizeCaption.cx, (LONG)rectCalc.Width());
        sizeText.cy = sizeCaption.cy + nVert + rectCalc.Height();
    } else if (strText.Find(_T('\n')) >= 0) {
        CRect rectCalc = rectClient;
        dc.DrawText(strText, rectCalc, DT_CALCRECT);
        sizeText = rectCalc.Size();
    } else if (!strText.IsEmpty()) {
        sizeText = dc.GetTextExtent(strText);
    }
    BOOL bHasText = !strText.IsEmpty();
    CSize size;
    if (m_bTopImage) {
        size.cx = std::max(m_sizeImage.cx, sizeText.cx) + nHorz + (bHasText ? nHorz : 0);
        size.cy = m_sizeImage.cy + 2 * nVert + sizeText.cy + (bHasText ? nVert : 0);
    } else {
        size.cx = nHorz + m_sizeImage.cx + sizeText.cx + (bHasText ? nHorz : 0);
        size.cy = std::max(m_sizeImage.cy, sizeText.cy) + 2 * nVert;
    }
    if (HasCheckGlyph()) {
        CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
        CSize sizeGlyph;
        if (m_bVisualManagerStyle)
            sizeGlyph = m_bExpandoStyle ? pVM->GetExpandoButtonSize() : pVM->GetCheckBoxSize();
        else
            sizeGlyph = m_bExpandoStyle ? pVM->CQelPVisualManager::GetExpandoButtonSize()
                                        : pVM->CQelPVisualManager::GetCheckBoxSize();
        size.cx += nHorz + sizeGlyph.cx;
        size.cy = std::max(size.cy, sizeGlyph.cy);
    }
    dc.SelectObject(pOldFont);
    if (!bCalcOnly) SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return size;
}
