// The caption bar towards the user and accessibility clients: hot tracking
// and clicks of the button, the close button and the hyperlinks, the
// commands and notifications to the owner, the four tooltips and the
// IAccessible view of the bar and its elements (see the header).
#include <afxwin.h>

#include "CQelPCaptionBar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPLocalResource.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBar.h"
#include "CQelPToolTipCtrl.h"
#include "CQelPTooltipManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "qel/QelLibraryStrings.h"

using namespace QelAccAnswer;

namespace {

// The widest tooltip of the bar, pixels.
const int kCaptionTipWidth = 640;

// The message as a tooltip or an accessible value shows it: without the
// part delimiters. The tooltip drops the hyperlink delimiter U+0007 as well
// as U+0008: the bar never draws either, and a tooltip that kept it would
// show a control character.
CString CaptionPlainText(const CString& strText) {
    CString str = strText;
    str.Remove(CQelPCaptionBar::LinkDelimiter);
    str.Remove(CQelPCaptionBar::BoldDelimiter);
    return str;
}

}  // namespace

// ---- Commands and notifications -----------------------------------------------------------------

CWnd* CQelPCaptionBar::GetNotifyOwner() const {
    CWnd* pOwner = GetOwner();
    return pOwner != NULL ? pOwner : GetParent();
}

void CQelPCaptionBar::SendButtonCommand() {
    CWnd* pOwner = GetNotifyOwner();
    if (m_uiBtnID != 0 && pOwner != NULL) pOwner->SendMessage(WM_COMMAND, m_uiBtnID, 0);
}

void CQelPCaptionBar::CloseMessageBar() {
    if (OnBeforeCloseMessageBar()) ShowControlBar(FALSE, FALSE, FALSE);
}

void CQelPCaptionBar::SendHyperlinkClick(int nLink) {
    CWnd* pOwner = GetNotifyOwner();
    if (pOwner != NULL) pOwner->SendMessage(QelM_ON_CLICK_CAPTIONBAR_HYPERLINK, (WPARAM)nLink, (LPARAM)this);
}

// ---- Hit tests ------------------------------------------------------------------------------------

int CQelPCaptionBar::HyperlinkHitTest(CPoint point) const {
    for (int i = 0; i < m_arLinksRects.GetSize(); i++) {
        if (m_arLinksRects[i].PtInRect(point)) return i;
    }
    return -1;
}

CString CQelPCaptionBar::GetHyperlinkText(int nIndex) const {
    int nLink = 0;
    for (int i = 0; i < m_arTextParts.GetSize(); i++) {
        if (m_arTextPartTypes[i] != PartLink) continue;
        if (nLink++ == nIndex) return m_arTextParts[i];
    }
    return CString();
}

int CQelPCaptionBar::ElementFromPoint(CPoint point) const {
    if (m_uiBtnID != 0 && m_rectButton.PtInRect(point)) return ElementButton;
    if (m_rectClose.PtInRect(point)) return ElementClose;
    const int nLink = HyperlinkHitTest(point);
    return nLink >= 0 ? ElementLinkBase + nLink : ElementNone;
}

CRect CQelPCaptionBar::ElementRect(int nElement) const {
    if (nElement == ElementButton) return m_rectButton;
    if (nElement == ElementClose) return m_rectClose;
    const int nLink = nElement - ElementLinkBase;
    return nLink >= 0 && nLink < m_arLinksRects.GetSize() ? m_arLinksRects[nLink] : CRect(0, 0, 0, 0);
}

// ---- Mouse ----------------------------------------------------------------------------------------

void CQelPCaptionBar::RedrawRect(const CRect& rect) {
    if (rect.IsRectEmpty()) return;
    InvalidateRect(rect);
    UpdateWindow();
}

void CQelPCaptionBar::TrackLeave() {
    if (m_bTracked) return;
    m_bTracked = TRUE;
    TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, GetSafeHwnd(), HOVER_DEFAULT};
    TrackMouseLeaveTimer(&tme);
}

void CQelPCaptionBar::OnMouseMove(UINT nFlags, CPoint point) {
    CQelPControlBar::OnMouseMove(nFlags, point);
    BOOL bChanged = FALSE;
    if (IsButtonActive()) {
        const BOOL bIn = m_rectButton.PtInRect(point);
        if (bIn != m_bIsBtnHighlighted) {
            m_bIsBtnHighlighted = bIn;
            m_bIsBtnPressed = (nFlags & MK_LBUTTON) && bIn;
            RedrawRect(m_rectButton);
            bChanged = bIn;
        }
    }
    if (!m_rectClose.IsRectEmpty()) {
        const BOOL bIn = m_rectClose.PtInRect(point);
        if (bIn != m_bIsCloseBtnHighlighted) {
            m_bIsCloseBtnHighlighted = bIn;
            m_bIsCloseBtnPressed = (nFlags & MK_LBUTTON) && bIn;
            RedrawRect(m_rectClose);
            bChanged = bIn;
        }
    }
    const int nLink = HyperlinkHitTest(point);
    if (nLink != m_nHotLink) {
        if (m_nHotLink >= 0 && m_nHotLink < m_arLinksRects.GetSize()) InvalidateRect(m_arLinksRects[m_nHotLink]);
        if (nLink >= 0) InvalidateRect(m_arLinksRects[nLink]);
        m_nHotLink = nLink;
        UpdateWindow();
        bChanged = TRUE;
    }
    if (bChanged) TrackLeave();
}

void CQelPCaptionBar::OnLButtonDown(UINT nFlags, CPoint point) {
    CQelPControlBar::OnLButtonDown(nFlags, point);
    if (IsButtonActive() && m_bIsBtnHighlighted) {
        m_bIsBtnPressed = TRUE;
        RedrawRect(m_rectButton);
        // A drop-down button opens its menu on the press.
        if (m_bBtnHasDropDownArrow) SendButtonCommand();
    }
    if (m_bIsCloseBtnHighlighted) {
        m_bIsCloseBtnPressed = TRUE;
        RedrawRect(m_rectClose);
    }
    m_nPressedLink = HyperlinkHitTest(point);
}

void CQelPCaptionBar::OnLButtonUp(UINT nFlags, CPoint point) {
    CQelPControlBar::OnLButtonUp(nFlags, point);
    if (m_bIsBtnPressed) {
        m_bIsBtnPressed = FALSE;
        RedrawRect(m_rectButton);
        if (!m_bBtnHasDropDownArrow && m_uiBtnID != 0) SendButtonCommand();
    } else if (m_bIsCloseBtnPressed) {
        m_bIsCloseBtnPressed = FALSE;
        RedrawRect(m_rectClose);
        CloseMessageBar();
    } else if (m_nPressedLink >= 0) {
        const int nLink = m_nPressedLink;
        m_nPressedLink = -1;
        if (nLink == m_nHotLink) SendHyperlinkClick(nLink);
    }
}

LRESULT CQelPCaptionBar::OnMouseLeave(WPARAM, LPARAM) {
    m_bTracked = FALSE;
    if (m_bIsBtnPressed || m_bIsBtnHighlighted) {
        m_bIsBtnPressed = m_bIsBtnHighlighted = FALSE;
        RedrawRect(m_rectButton);
    }
    if (m_bIsCloseBtnPressed || m_bIsCloseBtnHighlighted) {
        m_bIsCloseBtnPressed = m_bIsCloseBtnHighlighted = FALSE;
        RedrawRect(m_rectClose);
    }
    if (m_nHotLink >= 0) {
        const int nLink = m_nHotLink;
        m_nHotLink = -1;
        if (nLink < m_arLinksRects.GetSize()) RedrawRect(m_arLinksRects[nLink]);
    }
    return 0;
}

BOOL CQelPCaptionBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (HyperlinkHitTest(point) >= 0) {
        ::SetCursor(g_QelGlobalData.GetHandCursor());
        return TRUE;
    }
    return CQelPControlBar::OnSetCursor(pWnd, nHitTest, message);
}

void CQelPCaptionBar::OnRButtonUp(UINT nFlags, CPoint point) {
    if (QelIsCustomizeMode()) {
        CQelPControlBar::OnRButtonUp(nFlags, point);
        return;
    }
    ClientToScreen(&point);
    OnBarContextMenu(GetNotifyOwner(), point);
}

// ---- Tooltips ---------------------------------------------------------------------------------------

void CQelPCaptionBar::CreateToolTips() {
    if (!CQelPTooltipManager::CreateToolTip(m_pToolTip, this, QelTooltipCaptionBar) ||
        m_pToolTip->GetSafeHwnd() == NULL)
        return;
    m_pToolTip->SetMaxTipWidth(kCaptionTipWidth);
    for (UINT uiTool = ToolClose; uiTool <= ToolButton; uiTool++)
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), uiTool);
}

void CQelPCaptionBar::UpdateToolTipRects() {
    if (m_pToolTip->GetSafeHwnd() == NULL) return;
    const CRect rectNone(0, 0, 0, 0);
    m_pToolTip->SetToolRect(this, ToolClose, m_rectClose);
    m_pToolTip->SetToolRect(this, ToolText, m_bTextIsTruncated ? m_rectDrawText : rectNone);
    m_pToolTip->SetToolRect(this, ToolImage, !m_strImageToolTip.IsEmpty() ? m_rectImage : rectNone);
    m_pToolTip->SetToolRect(this, ToolButton, !m_strButtonToolTip.IsEmpty() ? m_rectButton : rectNone);
}

LRESULT CQelPCaptionBar::OnUpdateToolTips(WPARAM wParam, LPARAM) {
    if ((wParam & QelTooltipCaptionBar) == 0) return 0;
    CreateToolTips();
    return 0;
}

BOOL CQelPCaptionBar::PreTranslateMessage(MSG* pMsg) {
    // The keys and the client-area mouse messages only.
    switch (pMsg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL)
            m_pToolTip->SendMessage(TTM_RELAYEVENT, 0, (LPARAM)pMsg);
        break;
    default: break;
    }
    return CQelPControlBar::PreTranslateMessage(pMsg);
}

// The tip texts live in one string shared by every caption bar: the control
// reads it after the notification returns.
BOOL CQelPCaptionBar::OnNeedToolTipText(UINT, NMHDR* pNMH, LRESULT*) {
    if (m_pToolTip->GetSafeHwnd() == NULL || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd()) return FALSE;
    if (CQelPPopupMenu::GetActiveMenu() != NULL) return FALSE;
    static CString strTipText;
    CString strDescription;
    switch (pNMH->idFrom) {
    case ToolClose: {
        CQelPLocalResource scope;
        strTipText.LoadString(IDS_QELP_TAB_CLOSE);
        break;
    }
    case ToolText: strTipText = CaptionPlainText(m_strText); break;
    case ToolImage:
        strTipText = m_strImageToolTip;
        strDescription = m_strImageDescription;
        break;
    case ToolButton:
        strTipText = m_strButtonToolTip;
        strDescription = m_strButtonDescription;
        break;
    default: return TRUE;
    }
    if (strTipText.IsEmpty()) return TRUE;
    CQelPToolTipCtrl* pLibTip = DYNAMIC_DOWNCAST(CQelPToolTipCtrl, m_pToolTip);
    if (pLibTip != NULL && !strDescription.IsEmpty()) pLibTip->SetDescription(strDescription);
    reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPTSTR>((LPCTSTR)strTipText);
    return TRUE;
}

// ---- Accessibility ------------------------------------------------------------------------------------

void CQelPCaptionBar::BuildElementMap() {
    m_mapElements.RemoveAll();
    int nChild = 0;
    if (m_uiBtnID != 0 && !m_rectButton.IsRectEmpty()) m_mapElements[ElementButton] = ++nChild;
    if (!m_rectClose.IsRectEmpty()) m_mapElements[ElementClose] = ++nChild;
    for (int i = 0; i < m_arLinksRects.GetSize(); i++) m_mapElements[ElementLinkBase + i] = ++nChild;
}

int CQelPCaptionBar::GetChildIdOfElement(int nElement) const {
    int nChild = -1;
    return m_mapElements.Lookup(nElement, nChild) ? nChild : -1;
}

int CQelPCaptionBar::GetElementOfChildId(int nChildId) const {
    for (POSITION pos = m_mapElements.GetStartPosition(); pos != NULL;) {
        int nElement = 0, nChild = 0;
        m_mapElements.GetNextAssoc(pos, nElement, nChild);
        if (nChild == nChildId) return nElement;
    }
    return ElementNone;
}

HRESULT CQelPCaptionBar::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL) return E_INVALIDARG;
    BuildElementMap();
    *pcountChildren = (long)m_mapElements.GetCount();
    return S_OK;
}

HRESULT CQelPCaptionBar::get_accChild(VARIANT, IDispatch** ppdispChild) {
    if (ppdispChild == NULL) return E_INVALIDARG;
    *ppdispChild = NULL;
    return S_FALSE;
}

HRESULT CQelPCaptionBar::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName != NULL && IsSelf(varChild)) return AnswerString(_T("Caption Bar"), pszName, FALSE);
    return CQelPControlBar::get_accName(varChild, pszName);
}

HRESULT CQelPCaptionBar::get_accValue(VARIANT varChild, BSTR* pszValue) {
    if (pszValue != NULL && IsSelf(varChild)) return AnswerString(CaptionPlainText(m_strText), pszValue, FALSE);
    return CQelPControlBar::get_accValue(varChild, pszValue);
}

HRESULT CQelPCaptionBar::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (pvarRole == NULL) return E_INVALIDARG;
    if (IsSelf(varChild)) {
        SetI4(pvarRole, ROLE_SYSTEM_CLIENT);
        return S_OK;
    }
    return CQelPControlBar::get_accRole(varChild, pvarRole);
}

HRESULT CQelPCaptionBar::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (pvarState == NULL) return E_INVALIDARG;
    if (IsSelf(varChild)) {
        SetI4(pvarState, 0);
        return S_OK;
    }
    return CQelPControlBar::get_accState(varChild, pvarState);
}

HRESULT CQelPCaptionBar::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    SetI4(pvarChild, CHILDID_SELF);
    CPoint point(xLeft, yTop);
    ScreenToClient(&point);
    const int nElement = ElementFromPoint(point);
    if (nElement == ElementNone) return S_OK;
    // The map is the one get_accChildCount built last; an element missing
    // from it leaves the answer at the bar itself.
    const int nChild = GetChildIdOfElement(nElement);
    if (nChild < 0) return S_OK;
    pvarChild->lVal = nChild;
    OnSetAccData(nChild);
    return S_OK;
}

HRESULT CQelPCaptionBar::accDoDefaultAction(VARIANT varChild) {
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    const int nElement = GetElementOfChildId(varChild.lVal);
    if (nElement == ElementButton)
        SendButtonCommand();
    else if (nElement == ElementClose)
        CloseMessageBar();
    else if (nElement >= ElementLinkBase)
        SendHyperlinkClick(nElement - ElementLinkBase);
    return S_OK;
}

BOOL CQelPCaptionBar::OnSetAccData(long lVal) {
    m_AccData.Clear();
    const int nElement = GetElementOfChildId((int)lVal);
    if (nElement == ElementNone) return FALSE;
    m_AccData.m_bAccState = 1;
    CRect rect = ElementRect(nElement);
    ClientToScreen(rect);
    m_AccData.m_rectAccLocation = rect;
    int nState = STATE_SYSTEM_FOCUSABLE;
    if (nElement == ElementButton) {
        m_AccData.m_strAccName = m_strBtnText;
        m_AccData.m_strAccDefAction = m_bBtnHasDropDownArrow ? _T("Open") : _T("Press");
        m_AccData.m_strDescription = m_strButtonDescription;
        m_AccData.m_nAccRole = m_bBtnHasDropDownArrow ? ROLE_SYSTEM_BUTTONDROPDOWN : ROLE_SYSTEM_PUSHBUTTON;
        if (!m_bBtnEnabled) nState |= STATE_SYSTEM_UNAVAILABLE;
        if (m_bIsBtnPressed || m_bIsBtnForcePressed) nState |= STATE_SYSTEM_PRESSED | STATE_SYSTEM_FOCUSED;
        if (m_bIsBtnHighlighted) nState |= STATE_SYSTEM_HOTTRACKED;
    } else if (nElement == ElementClose) {
        m_AccData.m_strAccName = _T("Close");
        m_AccData.m_strAccDefAction = _T("Press");
        m_AccData.m_strDescription = _T("Close CaptionBar button");
        m_AccData.m_nAccRole = ROLE_SYSTEM_PUSHBUTTON;
        if (m_bIsCloseBtnPressed) nState |= STATE_SYSTEM_PRESSED | STATE_SYSTEM_FOCUSED;
        if (m_bIsCloseBtnHighlighted || m_bCloseTracking) nState |= STATE_SYSTEM_HOTTRACKED;
    } else {
        const int nLink = nElement - ElementLinkBase;
        m_AccData.m_strAccName = GetHyperlinkText(nLink);
        m_AccData.m_strAccDefAction = _T("Jump");
        m_AccData.m_nAccRole = ROLE_SYSTEM_LINK;
        if (nLink == m_nPressedLink) nState |= STATE_SYSTEM_FOCUSED;
        if (nLink == m_nHotLink) nState |= STATE_SYSTEM_HOTTRACKED;
    }
    m_AccData.m_nAccHit = nState;
    return TRUE;
}
