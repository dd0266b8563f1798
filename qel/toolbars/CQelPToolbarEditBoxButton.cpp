// The edit box button (see the header): its edit on a bar, layout, drawing,
// the copy of the text to its peers, its archive, and the edit's keys.
#include <algorithm>
#include <oleacc.h>

#include "CQelPMenuHash.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarEditBoxButton.h"
#include "CQelPVisualManager.h"
#include "CQelPWorkspace.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_SERIAL(CQelPToolbarEditBoxButton, CQelPToolbarButton, 1)

BOOL CQelPToolbarEditBoxButton::m_bFlat = TRUE;

namespace {
const int kAutoCompleteVersion = 0x60720;
// A layout that carried neither the context menu id nor the auto-complete flag.
const int kPlainVersion = 0x70000;

// The data version the archive follows: -1 without a workspace, the current
// one while nothing is stored.
int ArchiveVersion() {
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (pWorkspace == NULL) return -1;
    const int nVersion = pWorkspace->GetDataVersion();
    return nVersion == -1 ? CQelPWorkspace::GetCurrentDataVersion() : nVersion;
}

BOOL ArchiveHas(int nFromVersion) {
    if (QelMenuHash.IsActive()) return TRUE;
    const int nVersion = ArchiveVersion();
    return nVersion >= nFromVersion && nVersion != kPlainVersion;
}

}  // namespace

CQelPToolbarEditBoxButton::CQelPToolbarEditBoxButton() : CQelPToolbarEditBoxButton(0, -1, ES_AUTOHSCROLL, 0) {}

CQelPToolbarEditBoxButton::CQelPToolbarEditBoxButton(UINT uiID, int iImage, DWORD dwStyle, int iWidth)
    : CQelPToolbarButton(uiID, iImage),
      m_dwStyle(dwStyle | WS_CHILD | WS_VISIBLE),
      m_iWidth(iWidth == 0 ? DefaultWidth : iWidth),
      m_pWndEdit(NULL),
      m_bChangingText(FALSE),
      m_bHorizontal(TRUE),
      m_bIsHot(FALSE),
      m_uiMenuResID(0),
      m_bAutoComplete(FALSE),
      m_clrPrompt(QelNoColor) {}

CQelPToolbarEditBoxButton::~CQelPToolbarEditBoxButton() { DestroyEdit(); }

void CQelPToolbarEditBoxButton::DestroyEdit() {
    if (m_pWndEdit == NULL) return;
    if (::IsWindow(m_pWndEdit->GetSafeHwnd())) m_pWndEdit->DestroyWindow();
    delete m_pWndEdit;
    m_pWndEdit = NULL;
}

BOOL CQelPToolbarEditBoxButton::IsDisabledNow() const {
    if (QelCustomizeMode != NULL) return !IsCustomizable();
    return (m_nStyle & TBBS_DISABLED) != 0;
}

void CQelPToolbarEditBoxButton::FindSameCommandButtons(CObList& lst) const {
    CObList lstAll;
    CQelPToolBar::FindButtonsByCommand(m_nID, lstAll);
    for (POSITION pos = lstAll.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarEditBoxButton* pOther = DYNAMIC_DOWNCAST(CQelPToolbarEditBoxButton, lstAll.GetNext(pos));
        if (pOther != NULL && pOther != this) lst.AddTail(pOther);
    }
}

// ---- Contents -----------------------------------------------------------------------------------------

void CQelPToolbarEditBoxButton::SetContents(const CString& strContents) {
    if (m_strContents == strContents) return;
    m_strContents = strContents;
    if (QelHasLiveWindow(m_pWndEdit)) {
        m_bChangingText = TRUE;
        m_pWndEdit->SetWindowText(m_strContents);
        m_bChangingText = FALSE;
    }
}

void CQelPToolbarEditBoxButton::SetHot(BOOL bHot) {
    if (m_bIsHot == bHot) return;
    m_bIsHot = bHot;
    if (QelHasLiveWindow(m_pWndEdit)) {
        if (CWnd* pParent = m_pWndEdit->GetParent()) {
            pParent->InvalidateRect(m_rect);
            pParent->UpdateWindow();
        }
    }
}

void CQelPToolbarEditBoxButton::SetPrompt(LPCTSTR lpszPrompt, COLORREF clrPrompt) {
    m_strPrompt = lpszPrompt != NULL ? lpszPrompt : _T("");
    m_clrPrompt = clrPrompt;
    if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->SetPromptText(m_strPrompt, m_clrPrompt);
}

// ---- The edit window --------------------------------------------------------------------------------------

CQelPEdit* CQelPToolbarEditBoxButton::CreateEdit(CWnd* pWndParent, const CRect& rect) {
    CQelPToolbarEditCtrl* pEdit = new CQelPToolbarEditCtrl(*this);
    if (!pEdit->Create(m_dwStyle, rect, pWndParent, m_nID)) {
        delete pEdit;
        return NULL;
    }
    pEdit->SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    if (!m_strPrompt.IsEmpty()) pEdit->SetPromptText(m_strPrompt, m_clrPrompt);
    return pEdit;
}

void CQelPToolbarEditBoxButton::OnParentChanged(CWnd* pWndParent) {
    CQelPToolbarButton::OnParentChanged(pWndParent);
    if (QelHasLiveWindow(m_pWndEdit)) {
        if (m_pWndEdit->GetParent() == pWndParent) return;
        m_pWndEdit->GetWindowText(m_strContents);
    }
    DestroyEdit();
    if (pWndParent == NULL || pWndParent->GetSafeHwnd() == NULL) return;

    CRect rect = m_rect;
    rect.DeflateRect(3, 1);
    rect.bottom = rect.top + g_QelGlobalData.nTextHeightHorz;
    CQelPEdit* pEdit = CreateEdit(pWndParent, rect);
    m_pWndEdit = DYNAMIC_DOWNCAST(CQelPToolbarEditCtrl, pEdit);
    if (m_pWndEdit == NULL) {
        // Only the edit of this button can take its keys and focus.
        if (pEdit != NULL) {
            pEdit->DestroyWindow();
            delete pEdit;
        }
        return;
    }
    OnMove();
    m_pWndEdit->SetFont(&g_QelGlobalData.fontRegular);
    CString strText;
    m_pWndEdit->GetWindowText(strText);
    if (!strText.IsEmpty()) {
        m_strContents = strText;
    } else {
        m_bChangingText = TRUE;
        m_pWndEdit->SetWindowText(m_strContents);
        m_bChangingText = FALSE;
    }
}

HWND CQelPToolbarEditBoxButton::GetControlWindow() { return m_pWndEdit != NULL ? m_pWndEdit->GetSafeHwnd() : NULL; }

void CQelPToolbarEditBoxButton::OnMove() {
    if (!QelHasLiveWindow(m_pWndEdit) || !m_pWndEdit->IsWindowVisible()) return;
    const int nTextHeight = g_QelGlobalData.nTextHeightHorz;
    const int nOffset = std::max(0, (m_rect.Height() - (int)m_sizeTextBelow.cy - nTextHeight) / 2);
    m_pWndEdit->SetWindowPos(NULL, m_rect.left + 3, m_rect.top + nOffset, m_rect.Width() - 6, nTextHeight,
                             SWP_NOZORDER | SWP_NOACTIVATE);
    const int nMargin = (int)(2 * g_QelGlobalData.dblDpiScale);
    m_pWndEdit->SetMargins(nMargin, nMargin);
    m_pWndEdit->SetSel(-1, 0);
    m_pWndEdit->SendMessage(EM_SCROLLCARET);
}

void CQelPToolbarEditBoxButton::OnSize(int iSize) {
    m_iWidth = iSize;
    m_rect.right = m_rect.left + m_iWidth;
    OnMove();
}

CSize CQelPToolbarEditBoxButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) {
    m_sizeTextBelow = CSize(0, 0);
    if (!IsVisible()) {
        if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->ShowWindow(SW_HIDE);
        OnShowEditbox(FALSE);
        return CSize(0, 0);
    }
    m_bHorizontal = bHorz;
    if (!bHorz) {
        if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->ShowWindow(SW_HIDE);
        OnShowEditbox(FALSE);
        m_bTextBelow = FALSE;
        return CQelPToolbarButton::OnCalculateSize(pDC, sizeDefault, bHorz);
    }
    if (QelHasLiveWindow(m_pWndEdit) && !IsHidden()) {
        m_pWndEdit->ShowWindow(SW_SHOWNOACTIVATE);
        OnShowEditbox(TRUE);
    }
    if (m_bTextBelow && !m_strText.IsEmpty() && pDC != NULL) {
        CRect rectText(0, 0, m_iWidth, sizeDefault.cy);
        pDC->DrawText(m_strText, rectText, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
        m_sizeTextBelow = rectText.Size();
    }
    return CSize(m_iWidth, sizeDefault.cy + m_sizeTextBelow.cy);
}

void CQelPToolbarEditBoxButton::OnShow(BOOL bShow) {
    if (QelHasLiveWindow(m_pWndEdit)) {
        if (bShow) {
            m_pWndEdit->ShowWindow(SW_SHOWNOACTIVATE);
            OnMove();
        } else {
            m_pWndEdit->ShowWindow(SW_HIDE);
        }
    }
    OnShowEditbox(bShow);
}

CRect CQelPToolbarEditBoxButton::GetRect() const {
    if (!m_bTextBelow || !m_bHorizontal || m_strText.IsEmpty()) return m_rect;
    CRect rect = m_rect;
    rect.left = (m_rect.left + m_rect.right - m_sizeTextBelow.cx) / 2;
    rect.right = (m_rect.left + m_rect.right + m_sizeTextBelow.cx) / 2;
    rect.bottom = m_rect.bottom + m_sizeTextBelow.cy;
    return rect;
}

void CQelPToolbarEditBoxButton::GetEditBorder(CRect& rectBorder) {
    rectBorder.SetRectEmpty();
    if (!QelHasLiveWindow(m_pWndEdit)) return;
    m_pWndEdit->GetWindowRect(&rectBorder);
    if (CWnd* pParent = m_pWndEdit->GetParent()) pParent->ScreenToClient(&rectBorder);
    rectBorder.InflateRect(1, 1);
}

void CQelPToolbarEditBoxButton::SetStyle(UINT nStyle) {
    CQelPToolbarButton::SetStyle(nStyle);
    if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->EnableWindow(!IsDisabledNow());
}

BOOL CQelPToolbarEditBoxButton::IsWindowVisible() {
    return QelHasLiveWindow(m_pWndEdit) && m_pWndEdit->IsWindowVisible();
}

BOOL CQelPToolbarEditBoxButton::HasHotBorder() const {
    return !(m_pWndEdit != NULL && ::IsWindow(m_pWndEdit->GetSafeHwnd()) && m_pWndEdit->IsWindowVisible());
}

void CQelPToolbarEditBoxButton::OnFontsChanged() {
    if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->SetFont(&g_QelGlobalData.fontRegular);
}

// ---- Drawing -------------------------------------------------------------------------------------------------

void CQelPToolbarEditBoxButton::OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz,
                                       BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                       BOOL bGrayDisabledButtons) {
    if (!QelHasLiveWindow(m_pWndEdit) || !m_pWndEdit->IsWindowVisible()) {
        CQelPToolbarButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                   bGrayDisabledButtons);
        return;
    }
    const BOOL bDisabled = bCustomizeMode ? !IsCustomizable() : (m_nStyle & TBBS_DISABLED) != 0;
    CRect rectBorder;
    GetEditBorder(rectBorder);
    CQelPVisualManager::GetInstance()->OnDrawEditBorder(pDC, rectBorder, bDisabled, m_bIsHot, this);
    if (m_bTextBelow && m_bHorizontal && !m_strText.IsEmpty()) {
        const int nState = bHighlight ? 2 : ((m_nStyle & (TBBS_CHECKED | TBBS_INDETERMINATE)) ? 1 : 0);
        CRect rectLabel = m_rect;
        rectLabel.top = rectBorder.bottom;
        const COLORREF clrOld = pDC->SetTextColor(CQelPVisualManager::GetInstance()->GetToolbarButtonTextColor(
            this, (CQelPVisualManager::QelButtonState)nState));
        pDC->DrawText(m_strText, rectLabel, DT_CENTER | DT_WORDBREAK);
        pDC->SetTextColor(clrOld);
    }
}

int CQelPToolbarEditBoxButton::DrawInCommandList(CDC* pDC, const CRect& rect, BOOL bSelected) {
    const int nWidth = CQelPToolbarButton::DrawInCommandList(pDC, rect, bSelected);
    CRect rectBox;
    DrawCommandListField(pDC, rect, nWidth, 8, 2, rectBox);
    return nWidth;
}

HBRUSH CQelPToolbarEditBoxButton::OnCtlColor(CDC* pDC, UINT /*nCtlColor*/) {
    COLORREF clrText = g_QelGlobalData.clrWindowText;
    COLORREF clrBk = g_QelGlobalData.clrWindow;
    HBRUSH hbr = CQelPVisualManager::GetInstance()->GetToolbarEditColors(this, clrText, clrBk);
    pDC->SetTextColor(clrText);
    pDC->SetBkColor(clrBk);
    return hbr;
}

// ---- Notifications ---------------------------------------------------------------------------------------------

BOOL CQelPToolbarEditBoxButton::OnControlNotify(UINT uiNotifyCode) {
    if (uiNotifyCode != EN_UPDATE || !QelHasLiveWindow(m_pWndEdit)) return FALSE;
    CString strText;
    m_pWndEdit->GetWindowText(strText);
    // A text the button already holds came from its own write (the edit may
    // report it late, before its next paint): not a change by the user.
    const BOOL bChanged = strText != m_strContents;
    m_strContents = strText;
    CObList lstOthers;
    FindSameCommandButtons(lstOthers);
    for (POSITION pos = lstOthers.GetHeadPosition(); pos != NULL;)
        ((CQelPToolbarEditBoxButton*)lstOthers.GetNext(pos))->SetContents(m_strContents);
    return bChanged && !m_bChangingText;
}

BOOL CQelPToolbarEditBoxButton::AddToolTip(CWnd* /*pBar*/, int /*iIndex*/, CToolTipCtrl* pToolTip, LPCTSTR lpszText) {
    if (!QelHasLiveWindow(m_pWndEdit) || pToolTip == NULL) return FALSE;
    CString strTip = lpszText != NULL ? lpszText : _T("");
    GetCustomToolTipText(strTip);
    CRect rect;
    m_pWndEdit->GetClientRect(&rect);
    return pToolTip->AddTool(m_pWndEdit, strTip, rect, 1);
}

BOOL CQelPToolbarEditBoxButton::FillAccessibilityData(CWnd* pParent, QelAccessibilityData& data) {
    CQelPToolbarButton::FillAccessibilityData(pParent, data);
    data.m_nAccRole = ROLE_SYSTEM_TEXT;
    const BOOL bFocused = QelHasLiveWindow(m_pWndEdit) && ::GetFocus() == m_pWndEdit->GetSafeHwnd();
    data.m_nAccHit = STATE_SYSTEM_FOCUSABLE | (bFocused ? STATE_SYSTEM_FOCUSED : 0);
    data.m_strAccDefAction = _T("Edit");
    data.m_strAccValue = m_strText;
    return TRUE;
}

// ---- Copies and the archive ---------------------------------------------------------------------------------------

void CQelPToolbarEditBoxButton::CopyFrom(const CQelPToolbarButton& src) {
    CQelPToolbarButton::CopyFrom(src);
    const CQelPToolbarEditBoxButton* pSrc = DYNAMIC_DOWNCAST(CQelPToolbarEditBoxButton, &src);
    if (pSrc == NULL || pSrc == this) return;
    m_dwStyle = pSrc->m_dwStyle;
    m_iWidth = pSrc->m_iWidth;
    m_strContents = pSrc->m_strContents;
    m_uiMenuResID = pSrc->m_uiMenuResID;
    m_bAutoComplete = pSrc->m_bAutoComplete;
    m_strPrompt = pSrc->m_strPrompt;
    m_clrPrompt = pSrc->m_clrPrompt;
}

void CQelPToolbarEditBoxButton::Serialize(CArchive& ar) {
    CQelPToolbarButton::Serialize(ar);
    const BOOL bMenuId = ArchiveHas(QelMenuIdArchiveVersion);
    const BOOL bAutoComplete = ArchiveHas(kAutoCompleteVersion);
    const BOOL bPrompt = QelArchiveHasPrompt();
    if (ar.IsStoring()) {
        CString strText;
        if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->GetWindowText(strText);
        ar << (LONG)m_iWidth << m_dwStyle << strText;
        if (bMenuId) ar << (DWORD)m_uiMenuResID;
        if (bAutoComplete) ar << (DWORD)m_bAutoComplete;
        if (bPrompt) ar << m_strPrompt << (DWORD)m_clrPrompt;
        return;
    }
    LONG lWidth = DefaultWidth;
    ar >> lWidth >> m_dwStyle >> m_strContents;
    m_iWidth = (int)lWidth;
    m_rect.right = m_rect.left + m_iWidth;
    if (bMenuId) {
        DWORD dw = 0;
        ar >> dw;
        m_uiMenuResID = dw;
    }
    if (bAutoComplete) {
        DWORD dw = 0;
        ar >> dw;
        m_bAutoComplete = (BOOL)dw;
    }
    if (bPrompt) {
        DWORD dwColor = (DWORD)-1;
        ar >> m_strPrompt >> dwColor;
        m_clrPrompt = dwColor;
    }
}

// ---- The edit -----------------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CQelPToolbarEditCtrl, CQelPToolbarHostedEdit)

BEGIN_MESSAGE_MAP(CQelPToolbarEditCtrl, CQelPToolbarHostedEdit)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CQelPToolbarEditCtrl::CQelPToolbarEditCtrl(CQelPToolbarEditBoxButton& button) : m_button(button) {}

CQelPToolbarEditCtrl::~CQelPToolbarEditCtrl() {}

BOOL CQelPToolbarEditCtrl::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) {
        switch (pMsg->wParam) {
        case VK_TAB:
            if (CWnd* pParent = GetParent()) {
                if (CWnd* pNext = pParent->GetNextDlgTabItem(this, (::GetKeyState(VK_SHIFT) & 0x8000) != 0))
                    pNext->SetFocus();
            }
            return TRUE;
        case VK_ESCAPE:
            if (CWnd* pFrame = GetTopLevelFrame()) {
                pFrame->SetFocus();
                return TRUE;
            }
            break;
        default: break;
        }
        // The editing keys stay in the edit: the frame's accelerators never see them.
        if (::GetFocus() == m_hWnd && (::GetKeyState(VK_CONTROL) & 0x8000) != 0) {
            switch (pMsg->wParam) {
            case VK_DELETE: Clear(); return TRUE;
            case 'C': Copy(); return TRUE;
            case 'V': SendMessage(WM_PASTE); return TRUE;
            case 'X': Cut(); return TRUE;
            case 'Z': SendMessage(EM_UNDO); return TRUE;
            default: break;
            }
        }
    }
    return CQelPEdit::PreTranslateMessage(pMsg);
}

BOOL CQelPToolbarEditCtrl::OnGetAutoCompleteList(const CString& strEditText, CStringList& lstAutocomplete) {
    if (!m_button.IsAutoCompleteEnabled()) return FALSE;
    return CQelPEdit::OnGetAutoCompleteList(strEditText, lstAutocomplete);
}

void CQelPToolbarEditCtrl::OnSetFocus(CWnd* pOldWnd) {
    CQelPEdit::OnSetFocus(pOldWnd);
    m_button.SetHot(TRUE);
}

void CQelPToolbarEditCtrl::OnKillFocus(CWnd* pNewWnd) {
    CQelPEdit::OnKillFocus(pNewWnd);
    m_button.SetHot(FALSE);
}

void CQelPToolbarEditCtrl::SetButtonHot(BOOL bHot) { m_button.SetHot(bHot); }

UINT CQelPToolbarEditCtrl::GetButtonContextMenuID() const { return m_button.GetContextMenuID(); }
