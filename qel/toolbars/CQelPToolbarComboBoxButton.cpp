// The combo box button (see the header): its items, its windows on a bar,
// layout, drawing, notifications and archive, and the edit of an editable
// combo.
#include <algorithm>
#include <oleacc.h>

#include "CQelPButton.h"
#include "CQelPComboBox.h"
#include "CQelPMenuHash.h"
#include "CQelPMenuImages.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager.h"
#include "CQelPWorkspace.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_SERIAL(CQelPToolbarComboBoxButton, CQelPToolbarButton, 1)

BOOL QelFlatToolbarCombos = TRUE;
BOOL QelThemedToolbarCombos = TRUE;

namespace {
// The style bits every combo window has: WS_CHILD, WS_VISIBLE, WS_VSCROLL, CBS_NOINTEGRALHEIGHT.
const DWORD kComboBaseStyle = 0x50200000;
// Added when the window is made: CBS_OWNERDRAWFIXED | CBS_HASSTRINGS.
const DWORD kComboCreateStyle = 0x210;
// The edit of an editable combo: WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_WANTRETURN.
const DWORD kComboEditStyle = 0x50001080;

// Sets a flag for the life of the scope.
class FlagScope {
public:
    explicit FlagScope(BOOL& bFlag) : m_bFlag(bFlag), m_bOld(bFlag) { m_bFlag = TRUE; }
    ~FlagScope() { m_bFlag = m_bOld; }

private:
    BOOL& m_bFlag;
    BOOL m_bOld;
};

}  // namespace

CQelPToolbarComboBoxButton::CQelPToolbarComboBoxButton() : CQelPToolbarComboBoxButton(0, -1, CBS_DROPDOWNLIST, 0) {
    m_dwStyle = DefaultComboStyle;
}

CQelPToolbarComboBoxButton::CQelPToolbarComboBoxButton(UINT uiID, int iImage, DWORD dwStyle, int iWidth)
    : CQelPToolbarButton(uiID, iImage),
      m_dwStyle(dwStyle | kComboBaseStyle),
      m_iWidth(iWidth == 0 ? DefaultWidth : iWidth),
      m_bIsInDialog(FALSE),
      m_bFlat(FALSE),
      m_bPushButtonLook(FALSE),
      m_bInRibbon(FALSE),
      m_bDropDownOnly(FALSE),
      m_pWndCombo(NULL),
      m_pWndEdit(NULL),
      m_iSelIndex(-1),
      m_bHorizontal(TRUE),
      m_rectCombo(0, 0, 0, 0),
      m_rectButton(0, 0, 0, 0),
      m_nDropDownHeight(DefaultDropDownHeight),
      m_bIsHotEdit(FALSE),
      m_uiMenuResID(0),
      m_clrPrompt(QelNoColor),
      m_pFont(NULL),
      m_nEditHeight(-1),
      m_bChangingText(FALSE) {
    m_dwReserved[0] = m_dwReserved[1] = m_dwReserved[2] = 0;
    m_lstItems.SetSize(0, 10);
    m_lstItemData.SetSize(0, 10);
}

CQelPToolbarComboBoxButton::~CQelPToolbarComboBoxButton() { DestroyWindows(); }

void CQelPToolbarComboBoxButton::DestroyWindows() {
    if (m_pWndEdit != NULL) {
        if (::IsWindow(m_pWndEdit->GetSafeHwnd())) m_pWndEdit->DestroyWindow();
        delete m_pWndEdit;
        m_pWndEdit = NULL;
    }
    if (m_pWndCombo != NULL) {
        if (::IsWindow(m_pWndCombo->GetSafeHwnd())) m_pWndCombo->DestroyWindow();
        delete m_pWndCombo;
        m_pWndCombo = NULL;
    }
}

// ---- Items ---------------------------------------------------------------------------------------

int CQelPToolbarComboBoxButton::Compare(LPCTSTR lpszItem1, LPCTSTR lpszItem2) {
    const int n = wcscmp(lpszItem1, lpszItem2);
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

int CQelPToolbarComboBoxButton::FindItem(LPCTSTR lpszText) const {
    if (lpszText == NULL) return -1;
    for (int i = 0; i < GetCount(); i++)
        if (m_lstItems[i].CompareNoCase(lpszText) == 0) return i;
    return -1;
}

int CQelPToolbarComboBoxButton::AddItem(LPCTSTR lpszItem, DWORD_PTR dwData) {
    if (lpszItem == NULL) return -1;
    if (m_strEdit.IsEmpty()) {
        m_strEdit = lpszItem;
        FlagScope changing(m_bChangingText);
        if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->SetWindowText(m_strEdit);
    }
    if (FindItem(lpszItem) < 0) {
        m_lstItems.Add(lpszItem);
        m_lstItemData.Add(dwData);
    }
    if (QelHasLiveWindow(m_pWndCombo)) {
        int iWnd = m_pWndCombo->FindStringExact(-1, lpszItem);
        if (iWnd == CB_ERR) iWnd = m_pWndCombo->AddString(lpszItem);
        m_pWndCombo->SetCurSel(iWnd);
        m_pWndCombo->SetItemData(iWnd, dwData);
        m_pWndCombo->SetEditSel(-1, 0);
    }
    // The last index, also when the text was there already.
    return GetCount() - 1;
}

int CQelPToolbarComboBoxButton::AddSortedItem(LPCTSTR lpszItem, DWORD_PTR dwData) {
    if (lpszItem == NULL) return -1;
    if (m_strEdit.IsEmpty()) {
        m_strEdit = lpszItem;
        FlagScope changing(m_bChangingText);
        if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->SetWindowText(m_strEdit);
    }
    int iIndex = FindItem(lpszItem);
    BOOL bAppend = TRUE;
    if (iIndex >= 0) {
        // Already present: the answer is the last index, as for an appended text.
        iIndex = GetCount() - 1;
    } else {
        iIndex = GetCount();
        for (int i = 0; i < GetCount(); i++) {
            if (Compare(lpszItem, m_lstItems[i]) < 0) {
                iIndex = i;
                bAppend = FALSE;
                break;
            }
        }
        m_lstItems.InsertAt(iIndex, lpszItem);
        m_lstItemData.InsertAt(iIndex, dwData);
    }
    if (QelHasLiveWindow(m_pWndCombo)) {
        int iWnd = m_pWndCombo->FindStringExact(-1, lpszItem);
        if (iWnd == CB_ERR)
            iWnd = bAppend ? m_pWndCombo->AddString(lpszItem) : m_pWndCombo->InsertString(iIndex, lpszItem);
        m_pWndCombo->SetCurSel(iWnd);
        m_pWndCombo->SetItemData(iWnd, dwData);
        m_pWndCombo->SetEditSel(-1, 0);
    }
    return iIndex;
}

LPCTSTR CQelPToolbarComboBoxButton::GetItem(int iIndex) const {
    if (iIndex == -1) iIndex = QelHasLiveWindow(m_pWndCombo) ? m_pWndCombo->GetCurSel() : m_iSelIndex;
    return iIndex >= 0 && iIndex < GetCount() ? (LPCTSTR)m_lstItems[iIndex] : NULL;
}

DWORD_PTR CQelPToolbarComboBoxButton::GetItemData(int iIndex) const {
    if (iIndex == -1) iIndex = QelHasLiveWindow(m_pWndCombo) ? m_pWndCombo->GetCurSel() : m_iSelIndex;
    if (iIndex < 0) return 0;
    if (QelHasLiveWindow(m_pWndCombo)) {
        const DWORD_PTR dw = m_pWndCombo->GetItemData(iIndex);
        return dw == (DWORD_PTR)CB_ERR ? 0 : dw;
    }
    return iIndex < GetCount() ? m_lstItemData[iIndex] : 0;
}

void CQelPToolbarComboBoxButton::RemoveAllItems() {
    m_lstItems.RemoveAll();
    ClearData();
    m_lstItemData.RemoveAll();
    m_iSelIndex = -1;
    m_strEdit.Empty();
    if (QelHasLiveWindow(m_pWndCombo)) m_pWndCombo->ResetContent();
    if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->SetWindowText(_T(""));
}

BOOL CQelPToolbarComboBoxButton::SelectItem(int iIndex, BOOL bNotify) {
    if (iIndex >= GetCount()) return FALSE;
    m_iSelIndex = std::max(-1, iIndex);
    if (!QelHasLiveWindow(m_pWndCombo)) return TRUE;
    m_strEdit = m_iSelIndex >= 0 ? m_lstItems[m_iSelIndex] : CString();
    FlagScope changing(m_bChangingText);
    if (QelHasLiveWindow(m_pWndEdit)) {
        CString strOld;
        m_pWndEdit->GetWindowText(strOld);
        if (strOld != m_strEdit) m_pWndEdit->SetWindowText(m_strEdit);
    }
    if (m_pWndCombo->GetCurSel() == m_iSelIndex) return TRUE;
    if (m_pWndCombo->SetCurSel(m_iSelIndex) == CB_ERR && m_iSelIndex != -1) return FALSE;
    if (bNotify) OnControlNotify(CBN_SELENDOK);
    return TRUE;
}

BOOL CQelPToolbarComboBoxButton::SelectItem(LPCTSTR lpszText) {
    const int iIndex = FindItem(lpszText);
    return iIndex >= 0 && SelectItem(iIndex);
}

void CQelPToolbarComboBoxButton::SetText(LPCTSTR lpszText) {
    m_strEdit = lpszText != NULL ? lpszText : _T("");
    FlagScope changing(m_bChangingText);
    if (QelHasLiveWindow(m_pWndCombo)) m_pWndCombo->SetWindowText(m_strEdit);
    if (QelHasLiveWindow(m_pWndEdit)) {
        CString strOld;
        m_pWndEdit->GetWindowText(strOld);
        if (strOld != m_strEdit) m_pWndEdit->SetWindowText(m_strEdit);
    }
}

void CQelPToolbarComboBoxButton::SetDropDownHeight(int nHeight) {
    if (m_nDropDownHeight == nHeight) return;
    m_nDropDownHeight = nHeight;
    AdjustRect();
}

void CQelPToolbarComboBoxButton::SetPrompt(LPCTSTR lpszPrompt, COLORREF clrPrompt) {
    m_strPrompt = lpszPrompt != NULL ? lpszPrompt : _T("");
    m_clrPrompt = clrPrompt;
    if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->SetPromptText(m_strPrompt, m_clrPrompt);
}

void CQelPToolbarComboBoxButton::SetFont(CFont* pFont) {
    m_pFont = pFont;
    OnFontsChanged();
}

CFont* CQelPToolbarComboBoxButton::GetFont() const { return m_pFont != NULL ? m_pFont : &g_QelGlobalData.fontRegular; }

void CQelPToolbarComboBoxButton::SetHotEdit(BOOL bHot) {
    if (m_bIsHotEdit == bHot) return;
    m_bIsHotEdit = bHot;
    if (QelHasLiveWindow(m_pWndCombo)) {
        if (CWnd* pParent = m_pWndCombo->GetParent()) {
            pParent->InvalidateRect(m_rectCombo);
            pParent->UpdateWindow();
        }
    }
}

void CQelPToolbarComboBoxButton::FindSameCommandButtons(CObList& lst) const {
    CObList lstAll;
    CQelPToolBar::FindButtonsByCommand(m_nID, lstAll);
    for (POSITION pos = lstAll.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarComboBoxButton* pOther = DYNAMIC_DOWNCAST(CQelPToolbarComboBoxButton, lstAll.GetNext(pos));
        if (pOther != NULL && pOther != this) lst.AddTail(pOther);
    }
}

CQelPToolBar* CQelPToolbarComboBoxButton::GetParentToolbar() const {
    if (!QelHasLiveWindow(m_pWndCombo)) return NULL;
    for (CWnd* pWnd = m_pWndCombo->GetParent(); pWnd != NULL; pWnd = pWnd->GetParent())
        if (CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, pWnd)) return pBar;
    return NULL;
}

// ---- Windows ---------------------------------------------------------------------------------------

BOOL CQelPToolbarComboBoxButton::IsDisabledNow() const {
    if (QelCustomizeMode != NULL) return !IsCustomizable();
    return (m_nStyle & TBBS_DISABLED) != 0;
}

CQelPComboBox* CQelPToolbarComboBoxButton::CreateCombo(CWnd* pWndParent, const CRect& rect) {
    CQelPComboBox* pCombo = new CQelPComboBox;
    if (!pCombo->Create(m_dwStyle | (QelThemedToolbarCombos ? kComboCreateStyle : 0), rect, pWndParent, m_nID)) {
        delete pCombo;
        return NULL;
    }
    if (QelThemedToolbarCombos) pCombo->SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    return pCombo;
}

CQelPComboEdit* CQelPToolbarComboBoxButton::CreateEdit(CWnd* pWndParent, const CRect& rect, DWORD dwEditStyle) {
    if (!QelHasLiveWindow(m_pWndCombo)) return NULL;
    CQelPComboEdit* pEdit = new CQelPComboEdit(*m_pWndCombo, *this);
    if (!pEdit->Create(dwEditStyle, rect, pWndParent, m_pWndCombo->GetDlgCtrlID())) {
        delete pEdit;
        return NULL;
    }
    pEdit->SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    if (!m_strPrompt.IsEmpty()) pEdit->SetPromptText(m_strPrompt, m_clrPrompt);
    return pEdit;
}

void CQelPToolbarComboBoxButton::OnParentChanged(CWnd* pWndParent) {
    CQelPToolbarButton::OnParentChanged(pWndParent);
    if (QelHasLiveWindow(m_pWndCombo) && m_pWndCombo->GetParent() == pWndParent) return;
    DestroyWindows();
    if (pWndParent == NULL || pWndParent->GetSafeHwnd() == NULL) return;

    // A bar being customized takes no input in its controls (entering the
    // mode disables the others), nor does a disabled button.
    const BOOL bDisabled = QelCustomizeMode != NULL || (m_nStyle & TBBS_DISABLED) != 0;
    CRect rect = m_rect;
    rect.InflateRect(-2, 0);
    rect.bottom = rect.top + m_nDropDownHeight;
    m_pWndCombo = CreateCombo(pWndParent, rect);
    if (m_pWndCombo == NULL) return;
    m_pWndCombo->EnableWindow(!bDisabled);
    m_pWndCombo->RedrawWindow();

    if ((m_dwStyle & 3) == CBS_DROPDOWN) {
        m_pWndEdit = CreateEdit(pWndParent, rect, kComboEditStyle | (m_dwStyle & WS_TABSTOP));
        if (m_pWndEdit != NULL) {
            m_pWndEdit->SetFont(GetFont());
            if (CWnd* pOwner = pWndParent->GetOwner()) m_pWndEdit->SetOwner(pOwner);
            m_pWndEdit->EnableWindow(!bDisabled);
            m_pWndEdit->RedrawWindow();
        }
    }
    AdjustRect();
    m_pWndCombo->SetFont(GetFont());

    if (m_pWndCombo->GetCount() <= 0) {
        for (int i = 0; i < GetCount(); i++) {
            const int iWnd = m_pWndCombo->AddString(m_lstItems[i]);
            m_pWndCombo->SetItemData(iWnd, m_lstItemData[i]);
        }
        if (m_iSelIndex != -1) m_pWndCombo->SetCurSel(m_iSelIndex);
    } else {
        // A derived combo filled its window itself: the lists follow it.
        m_lstItems.RemoveAll();
        ClearData();
        m_lstItemData.RemoveAll();
        ReadItemsFromWindow();
        m_iSelIndex = m_pWndCombo->GetCurSel();
    }
    FlagScope changing(m_bChangingText);
    if (m_iSelIndex >= 0 && m_iSelIndex < GetCount()) {
        m_strEdit = m_lstItems[m_iSelIndex];
        m_pWndCombo->SetWindowText(m_strEdit);
        if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->SetWindowText(m_strEdit);
    } else if (QelHasLiveWindow(m_pWndEdit) && !m_strEdit.IsEmpty()) {
        m_pWndEdit->SetWindowText(m_strEdit);
    }
}

void CQelPToolbarComboBoxButton::ReadItemsFromWindow() {
    m_lstItems.RemoveAll();
    m_lstItemData.RemoveAll();
    const int nCount = m_pWndCombo->GetCount();
    for (int i = 0; i < nCount; i++) {
        CString strItem;
        m_pWndCombo->GetLBText(i, strItem);
        m_lstItems.Add(strItem);
        m_lstItemData.Add(m_pWndCombo->GetItemData(i));
    }
    OnItemDataRebuilt();
}

int CQelPToolbarComboBoxButton::EditHeight() const {
    return m_nEditHeight != -1 ? m_nEditHeight : g_QelGlobalData.nTextHeightHorz;
}

void CQelPToolbarComboBoxButton::AdjustRect() {
    if (!QelHasLiveWindow(m_pWndCombo) || m_rect.IsRectEmpty() || !m_bHorizontal) {
        m_rectCombo.SetRectEmpty();
        m_rectButton.SetRectEmpty();
        return;
    }
    m_pWndCombo->SetWindowPos(NULL, m_rect.left + 1, m_rect.top, m_rect.Width() - 2, m_nDropDownHeight,
                              SWP_NOZORDER | SWP_NOACTIVATE);
    m_pWndCombo->SetEditSel(-1, 0);
    m_pWndCombo->GetWindowRect(&m_rectCombo);
    if (CWnd* pParent = m_pWndCombo->GetParent()) pParent->ScreenToClient(&m_rectCombo);

    if (QelHasLiveWindow(m_pWndEdit)) {
        int nHeight = EditHeight() + 4;
        if (CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, m_pWndCombo->GetParent())) {
            SIZE sizeButton;
            pBar->GetButtonSize(sizeButton, FALSE);
            nHeight = std::max<int>(nHeight, sizeButton.cy);
        }
        m_rectCombo.top = m_rect.top;
        m_rectCombo.bottom = m_rect.top + nHeight;
    }
    const int cxGlyph = CQelPMenuImages::Size().cx * 2;
    m_rectButton = m_rectCombo;
    m_rectButton.left = m_rectButton.right - cxGlyph;
    m_rectButton.DeflateRect(2, 2);

    m_rect.left = m_rectCombo.left - 1;
    m_rect.right = m_rectCombo.right + 1;
    if (!m_bTextBelow || m_strText.IsEmpty()) {
        m_rect.top = m_rectCombo.top;
        m_rect.bottom = m_rectCombo.bottom;
    }

    if (QelHasLiveWindow(m_pWndEdit)) {
        const int cx = m_rectButton.left - m_rectCombo.left - 8;
        m_pWndEdit->SetWindowPos(NULL, m_rectCombo.left + 3, m_rect.top + 3, std::max(0, cx), m_rectCombo.Height() - 6,
                                 SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

HWND CQelPToolbarComboBoxButton::GetControlWindow() { return m_pWndCombo != NULL ? m_pWndCombo->GetSafeHwnd() : NULL; }

void CQelPToolbarComboBoxButton::OnMove() { AdjustRect(); }

void CQelPToolbarComboBoxButton::OnSize(int iSize) {
    m_iWidth = iSize;
    m_rect.right = m_rect.left + m_iWidth;
    AdjustRect();
}

CSize CQelPToolbarComboBoxButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) {
    m_bHorizontal = bHorz;
    m_sizeTextBelow = CSize(0, 0);
    if (!IsVisible()) {
        if (QelHasLiveWindow(m_pWndCombo)) m_pWndCombo->ShowWindow(SW_HIDE);
        if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->ShowWindow(SW_HIDE);
        return CSize(0, 0);
    }
    if (QelHasLiveWindow(m_pWndCombo)) m_pWndCombo->ShowWindow(SW_HIDE);
    if (!bHorz) {
        if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->ShowWindow(SW_HIDE);
        return CQelPToolbarButton::OnCalculateSize(pDC, sizeDefault, bHorz);
    }
    if (m_bTextBelow && !m_strText.IsEmpty() && pDC != NULL) {
        CRect rectText(0, 0, m_iWidth, sizeDefault.cy);
        pDC->DrawText(m_strText, rectText, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
        m_sizeTextBelow = rectText.Size();
    }
    int nHeight = sizeDefault.cy;
    if (QelHasLiveWindow(m_pWndCombo)) {
        CRect rectCombo;
        m_pWndCombo->GetWindowRect(&rectCombo);
        nHeight = rectCombo.Height();
    }
    if (QelHasLiveWindow(m_pWndEdit) && !IsHidden()) {
        m_pWndEdit->ShowWindow(SW_SHOWNOACTIVATE);
        nHeight = std::max(nHeight, EditHeight() + 2);
    }
    return CSize(m_iWidth, nHeight + m_sizeTextBelow.cy);
}

void CQelPToolbarComboBoxButton::OnShow(BOOL bShow) {
    if (bShow && m_bHorizontal) {
        AdjustRect();
        if (QelHasLiveWindow(m_pWndCombo)) m_pWndCombo->ShowWindow(SW_HIDE);
        if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->ShowWindow(SW_SHOWNOACTIVATE);
        return;
    }
    if (QelHasLiveWindow(m_pWndCombo)) m_pWndCombo->ShowWindow(SW_HIDE);
    if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->ShowWindow(SW_HIDE);
}

void CQelPToolbarComboBoxButton::SetStyle(UINT nStyle) {
    CQelPToolbarButton::SetStyle(nStyle);
    const BOOL bEnable = !IsDisabledNow();
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pWndCombo), static_cast<CWnd*>(m_pWndEdit)}) {
        if (!QelHasLiveWindow(pWnd)) continue;
        pWnd->EnableWindow(bEnable);
        pWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void CQelPToolbarComboBoxButton::EnableWindow(BOOL bEnable) {
    if (QelHasLiveWindow(m_pWndCombo)) m_pWndCombo->EnableWindow(bEnable);
    if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->EnableWindow(bEnable);
}

BOOL CQelPToolbarComboBoxButton::IsWindowVisible() {
    return (QelHasLiveWindow(m_pWndCombo) && m_pWndCombo->IsWindowVisible()) ||
           (QelHasLiveWindow(m_pWndEdit) && m_pWndEdit->IsWindowVisible());
}

BOOL CQelPToolbarComboBoxButton::IsOwnerOf(HWND hwnd) {
    if (hwnd == NULL) return FALSE;
    for (CWnd* pWnd : {static_cast<CWnd*>(m_pWndCombo), static_cast<CWnd*>(m_pWndEdit)}) {
        if (!QelHasLiveWindow(pWnd)) continue;
        if (pWnd->GetSafeHwnd() == hwnd || ::IsChild(pWnd->GetSafeHwnd(), hwnd)) return TRUE;
    }
    return FALSE;
}

BOOL CQelPToolbarComboBoxButton::HasFocus() {
    if (QelHasLiveWindow(m_pWndCombo) && m_pWndCombo->GetDroppedState()) return TRUE;
    return IsOwnerOf(::GetFocus());
}

// ---- Drawing -----------------------------------------------------------------------------------------

void CQelPToolbarComboBoxButton::OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz,
                                        BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                        BOOL bGrayDisabledButtons) {
    if (!QelHasLiveWindow(m_pWndCombo) || !m_bHorizontal || m_rectCombo.IsRectEmpty() || !bHorz) {
        CQelPToolbarButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                   bGrayDisabledButtons);
        return;
    }
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    const BOOL bDisabled = bCustomizeMode ? !IsCustomizable() : (m_nStyle & TBBS_DISABLED) != 0;
    const BOOL bDropped = m_pWndCombo->GetDroppedState();
    const BOOL bHot = m_bIsHotEdit || bHighlight;
    const COLORREF clrOldText =
        pDC->SetTextColor(bDisabled ? g_QelGlobalData.clrGrayedText
                                    : (bHighlight ? CQelPToolBar::GetTextColor() : g_QelGlobalData.clrThemeText));

    pVM->OnDrawComboBorder(pDC, m_rectCombo, bDisabled, bDropped, bHot, this);
    CRect rectFill = m_rectCombo;
    rectFill.DeflateRect(2, 2);
    pVM->OnFillComboBox(pDC, rectFill, bDisabled, bDropped, bHot, this);
    CRect rectDrop = m_rectButton;
    if (bCustomizeMode) rectDrop.DeflateRect(1, 1);
    if (rectDrop.Width() > 1) pVM->OnDrawComboDropButton(pDC, rectDrop, bDisabled, bDropped, bHot, this);

    if (!QelHasLiveWindow(m_pWndEdit) && !m_strEdit.IsEmpty()) {
        CRect rectText = m_rectCombo;
        rectText.DeflateRect(2, 2);
        rectText.right = m_rectButton.left;
        if (m_dwStyle & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) {
            DRAWITEMSTRUCT dis = {};
            dis.CtlType = ODT_COMBOBOX;
            dis.CtlID = m_pWndCombo->GetDlgCtrlID();
            dis.itemID = (UINT)m_pWndCombo->GetCurSel();
            dis.itemAction = ODA_DRAWENTIRE;
            dis.itemState = bHot ? ODS_SELECTED : 0;
            dis.hwndItem = m_pWndCombo->GetSafeHwnd();
            dis.hDC = pDC->GetSafeHdc();
            dis.rcItem = rectText;
            dis.itemData = m_pWndCombo->GetItemData((int)dis.itemID);
            m_pWndCombo->SendMessage(WM_DRAWITEM, dis.CtlID, (LPARAM)&dis);
        } else {
            pDC->SetTextColor(pVM->GetComboTextColor(this, bDisabled, bDropped, bHot));
            pDC->DrawText(m_strEdit, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
    }
    if (m_bTextBelow && !m_strText.IsEmpty()) {
        CRect rectLabel = m_rect;
        rectLabel.top = m_rectCombo.bottom;
        pDC->SetTextColor(pVM->GetToolbarButtonTextColor(this, CQelPVisualManager::ButtonsIsRegular));
        pDC->DrawText(m_strText, rectLabel, DT_CENTER | DT_WORDBREAK);
    }
    pDC->SetTextColor(clrOldText);
}

int CQelPToolbarComboBoxButton::DrawInCommandList(CDC* pDC, const CRect& rect, BOOL bSelected) {
    const int nWidth = CQelPToolbarButton::DrawInCommandList(pDC, rect, bSelected);
    CRect rectBox;
    if (!DrawCommandListField(pDC, rect, nWidth, 20, 1, rectBox)) return nWidth;
    CRect rectDrop = rectBox;
    rectDrop.left = rectDrop.right - CQelPMenuImages::Size().cx * 2;
    rectDrop.DeflateRect(1, 1);
    CQelPVisualManager::GetInstance()->OnDrawComboDropButton(pDC, rectDrop, FALSE, FALSE, FALSE, this);
    return nWidth;
}

HBRUSH CQelPToolbarComboBoxButton::OnCtlColor(CDC* pDC, UINT /*nCtlColor*/) {
    COLORREF clrText = g_QelGlobalData.clrWindowText;
    COLORREF clrBk = g_QelGlobalData.clrWindow;
    HBRUSH hbr = CQelPVisualManager::GetInstance()->GetToolbarEditColors(this, clrText, clrBk);
    pDC->SetTextColor(clrText);
    pDC->SetBkColor(clrBk);
    return hbr;
}

void CQelPToolbarComboBoxButton::OnFontsChanged() {
    if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->SetFont(GetFont());
    if (QelHasLiveWindow(m_pWndCombo)) m_pWndCombo->SetFont(GetFont());
}

void CQelPToolbarComboBoxButton::SetControlAero(BOOL bOnGlass) {
    CQelPToolbarButton::SetControlAero(bOnGlass);
    if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->SendMessage(QelM_ONSETCONTROLAERO, bOnGlass);
}

// ---- Notifications and commands ---------------------------------------------------------------------

BOOL CQelPToolbarComboBoxButton::OnControlNotify(UINT uiNotifyCode) {
    if (!QelHasLiveWindow(m_pWndCombo)) return FALSE;
    if (CWnd* pParent = m_pWndCombo->GetParent()) {
        pParent->InvalidateRect(m_rectCombo);
        pParent->UpdateWindow();
    }
    switch (uiNotifyCode) {
    case 0: return TRUE;
    case CBN_SELCHANGE: {
        const int iSel = m_pWndCombo->GetCurSel();
        if (QelHasLiveWindow(m_pWndEdit) && iSel >= 0) {
            CString strItem;
            m_pWndCombo->GetLBText(iSel, strItem);
            FlagScope changing(m_bChangingText);
            m_pWndEdit->SetWindowText(strItem);
        }
        return TRUE;
    }
    case CBN_SETFOCUS:
        if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->SetFocus();
        return TRUE;
    case CBN_KILLFOCUS:
    case CBN_EDITUPDATE: return TRUE;
    case CBN_EDITCHANGE: {
        // The button's own writes, and their late echoes, are no typing of the user.
        if (m_bChangingText) return FALSE;
        CString strText;
        if (QelHasLiveWindow(m_pWndEdit))
            m_pWndEdit->GetWindowText(strText);
        else
            m_pWndCombo->GetWindowText(strText);
        if (strText == m_strEdit) return FALSE;
        m_strEdit = strText;
        if (QelHasLiveWindow(m_pWndEdit)) {
            FlagScope changing(m_bChangingText);
            // Both searches start after the item that follows the selection.
            const int iStart = m_pWndCombo->GetCurSel() + 1;
            int iFound = m_pWndCombo->FindStringExact(iStart, m_strEdit);
            if (iFound == CB_ERR) iFound = m_pWndCombo->FindString(iStart, m_strEdit);
            if (iFound != CB_ERR) m_pWndCombo->SetCurSel(iFound);
            m_pWndCombo->SetWindowText(m_strEdit);
        }
        CObList lstOthers;
        FindSameCommandButtons(lstOthers);
        for (POSITION pos = lstOthers.GetHeadPosition(); pos != NULL;) {
            CQelPToolbarComboBoxButton* pOther = (CQelPToolbarComboBoxButton*)lstOthers.GetNext(pos);
            pOther->SetText(m_strEdit);
        }
        return TRUE;
    }
    case CBN_SELENDOK: {
        m_iSelIndex = m_pWndCombo->GetCurSel();
        if (m_iSelIndex < 0) return FALSE;
        m_pWndCombo->GetLBText(m_iSelIndex, m_strEdit);
        if (QelHasLiveWindow(m_pWndEdit)) {
            FlagScope changing(m_bChangingText);
            m_pWndEdit->SetWindowText(m_strEdit);
        }
        CObList lstOthers;
        FindSameCommandButtons(lstOthers);
        for (POSITION pos = lstOthers.GetHeadPosition(); pos != NULL;) {
            CQelPToolbarComboBoxButton* pOther = (CQelPToolbarComboBoxButton*)lstOthers.GetNext(pos);
            pOther->SelectItem(m_iSelIndex, FALSE);
            if (QelHasLiveWindow(pOther->m_pWndCombo))
                if (CWnd* pParent = pOther->m_pWndCombo->GetParent()) pParent->InvalidateRect(pOther->m_rectCombo);
        }
        if (QelHasLiveWindow(m_pWndEdit)) m_pWndEdit->SetFocus();
        return TRUE;
    }
    default: return FALSE;
    }
}

void CQelPToolbarComboBoxButton::OnAddedToCommandList() {
    CObList lstOthers;
    FindSameCommandButtons(lstOthers);
    if (!lstOthers.IsEmpty()) CopyFrom(*(CQelPToolbarComboBoxButton*)lstOthers.GetHead());
}

BOOL CQelPToolbarComboBoxButton::CopyToMenuButton(CQelPToolbarMenuButton& menuButton) const {
    const CString strText = CommandText(m_nID);
    if (!strText.IsEmpty()) menuButton.m_strText = strText;
    return TRUE;
}

BOOL CQelPToolbarComboBoxButton::OnClick(CWnd* /*pWnd*/, BOOL /*bDelay*/) {
    if (!QelHasLiveWindow(m_pWndCombo) || !m_bHorizontal) return FALSE;
    if (QelHasLiveWindow(m_pWndEdit))
        m_pWndEdit->SetFocus();
    else
        m_pWndCombo->SetFocus();
    m_pWndCombo->ShowDropDown(TRUE);
    if (CWnd* pParent = m_pWndCombo->GetParent()) pParent->InvalidateRect(m_rectCombo);
    return TRUE;
}

void CQelPToolbarComboBoxButton::OnCancelMode() {
    if (!QelHasLiveWindow(m_pWndCombo)) return;
    if (m_pWndCombo->GetDroppedState()) m_pWndCombo->ShowDropDown(FALSE);
    // Only a focus on the combo itself moves to the frame: the edit keeps
    // the user's typing.
    const HWND hwndFocus = ::GetFocus();
    const HWND hwndCombo = m_pWndCombo->GetSafeHwnd();
    if (hwndFocus != NULL && (hwndFocus == hwndCombo || ::IsChild(hwndCombo, hwndFocus))) {
        if (CWnd* pFrame = m_pWndCombo->GetTopLevelFrame()) pFrame->SetFocus();
    }
}

BOOL CQelPToolbarComboBoxButton::AddToolTip(CWnd* pBar, int /*iIndex*/, CToolTipCtrl* pToolTip, LPCTSTR lpszText) {
    if (!m_bHorizontal || !CQelPToolBar::ShowTooltips || pToolTip == NULL || pBar == NULL) return FALSE;
    CString strTip = lpszText != NULL ? lpszText : _T("");
    GetCustomToolTipText(strTip);
    if (QelHasLiveWindow(m_pWndEdit)) {
        CRect rect;
        m_pWndEdit->GetClientRect(&rect);
        return pToolTip->AddTool(m_pWndEdit, strTip, rect, 1);
    }
    return pToolTip->AddTool(pBar, strTip, m_rect, m_nID);
}

BOOL CQelPToolbarComboBoxButton::FillAccessibilityData(CWnd* pParent, QelAccessibilityData& data) {
    CQelPToolbarButton::FillAccessibilityData(pParent, data);
    data.m_nAccRole = (m_dwStyle & 3) == CBS_DROPDOWNLIST ? ROLE_SYSTEM_DROPLIST : ROLE_SYSTEM_COMBOBOX;
    data.m_nAccHit = STATE_SYSTEM_FOCUSABLE | (HasFocus() ? STATE_SYSTEM_FOCUSED : 0);
    data.m_strAccDefAction = _T("Open");
    data.m_strAccValue = m_strEdit;
    return TRUE;
}

// ---- Copies and the archive ---------------------------------------------------------------------------

void CQelPToolbarComboBoxButton::CopyFrom(const CQelPToolbarButton& src) {
    CQelPToolbarButton::CopyFrom(src);
    const CQelPToolbarComboBoxButton* pSrc = DYNAMIC_DOWNCAST(CQelPToolbarComboBoxButton, &src);
    if (pSrc == NULL || pSrc == this) return;
    m_lstItems.Copy(pSrc->m_lstItems);
    ClearData();
    m_lstItemData.Copy(pSrc->m_lstItemData);
    OnItemDataRebuilt();
    m_dwStyle = pSrc->m_dwStyle;
    m_iWidth = pSrc->m_iWidth;
    m_iSelIndex = pSrc->m_iSelIndex;
    m_strEdit = pSrc->m_strEdit;
    m_nDropDownHeight = pSrc->m_nDropDownHeight;
    m_uiMenuResID = pSrc->m_uiMenuResID;
    for (int i = 0; i < 3; i++) m_dwReserved[i] = pSrc->m_dwReserved[i];
    m_strPrompt = pSrc->m_strPrompt;
    m_clrPrompt = pSrc->m_clrPrompt;
    m_pFont = pSrc->m_pFont;
    m_nEditHeight = pSrc->m_nEditHeight;
    m_bFlat = pSrc->m_bFlat;
}

void CQelPToolbarComboBoxButton::Serialize(CArchive& ar) {
    CQelPToolbarButton::Serialize(ar);
    const BOOL bMenuId = IsArchiveVersionAtLeast(QelMenuIdArchiveVersion);
    if (ar.IsStoring()) {
        // What the user sees goes into the archive.
        if (QelHasLiveWindow(m_pWndCombo)) ReadItemsFromWindow();
        ar << (DWORD)m_iWidth << m_dwStyle << (LONG)m_iSelIndex << m_strEdit << (LONG)m_nDropDownHeight;
        if (bMenuId) ar << (DWORD)m_uiMenuResID;
        m_lstItems.Serialize(ar);
        for (int i = 0; i < GetCount(); i++) ar << (DWORD)m_lstItemData[i];
        if (QelArchiveHasPrompt()) ar << m_strPrompt << (DWORD)m_clrPrompt;
        return;
    }
    DWORD dwWidth = 0, dwStyle = 0, dwMenu = 0;
    LONG lSel = -1, lDropHeight = DefaultDropDownHeight;
    ar >> dwWidth >> dwStyle >> lSel >> m_strEdit >> lDropHeight;
    if (bMenuId) ar >> dwMenu;
    m_iWidth = (int)dwWidth;
    m_dwStyle = dwStyle;
    m_nDropDownHeight = (int)lDropHeight;
    m_uiMenuResID = dwMenu;
    m_lstItems.Serialize(ar);
    ClearData();
    m_lstItemData.RemoveAll();
    for (int i = 0; i < GetCount(); i++) {
        DWORD dwData = 0;
        ar >> dwData;
        m_lstItemData.Add(dwData);
    }
    OnItemDataRebuilt();
    SelectItem((int)lSel, TRUE);
    if (QelArchiveHasPrompt()) {
        DWORD dwColor = (DWORD)-1;
        ar >> m_strPrompt >> dwColor;
        m_clrPrompt = dwColor;
    }
    m_rect.right = m_rect.left + m_iWidth;
}

// ---- The edit of an editable combo -------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CQelPComboEdit, CQelPToolbarHostedEdit)

BEGIN_MESSAGE_MAP(CQelPComboEdit, CQelPToolbarHostedEdit)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_PAINT()
    ON_CONTROL_REFLECT_EX(EN_CHANGE, &CQelPComboEdit::OnChange)
END_MESSAGE_MAP()

CQelPComboEdit::CQelPComboEdit(CComboBox& combo, CQelPToolbarComboBoxButton& button)
    : m_combo(combo), m_button(button) {}

CQelPComboEdit::~CQelPComboEdit() {}

void CQelPComboEdit::NotifyCombo(UINT uiCode) {
    if (!::IsWindow(m_combo.GetSafeHwnd())) return;
    CWnd* pParent = m_combo.GetParent();
    if (pParent == NULL) return;
    pParent->SendMessage(WM_COMMAND, MAKEWPARAM(m_combo.GetDlgCtrlID(), uiCode), (LPARAM)m_combo.GetSafeHwnd());
}

BOOL CQelPComboEdit::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_MOUSEWHEEL && m_combo.GetDroppedState()) {
        m_combo.SendMessage(WM_MOUSEWHEEL, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    if (pMsg->message == WM_KEYDOWN && (::GetKeyState(VK_MENU) & 0x8000) == 0 &&
        (::GetKeyState(VK_CONTROL) & 0x8000) == 0) {
        const BOOL bDropped = m_combo.GetDroppedState();
        switch (pMsg->wParam) {
        case VK_PRIOR:
        case VK_NEXT:
        case VK_END:
        case VK_HOME:
        case VK_UP:
        case VK_DOWN:
            if (bDropped) {
                SetFocus();
                m_combo.SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
                return TRUE;
            }
            if (pMsg->wParam == VK_UP || pMsg->wParam == VK_DOWN) {
                m_combo.ShowDropDown(TRUE);
                if (CWnd* pParent = m_combo.GetParent()) pParent->InvalidateRect(m_button.GetComboRect());
                return TRUE;
            }
            break;
        case VK_RETURN:
            if (bDropped) {
                SetFocus();
                m_combo.SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
                return TRUE;
            } else {
                CString strText;
                GetWindowText(strText);
                m_button.SetText(strText);
                if (CWnd* pOwner = m_combo.GetOwner())
                    pOwner->PostMessage(WM_COMMAND, m_button.m_nID, (LPARAM)m_combo.GetSafeHwnd());
                return TRUE;
            }
        case VK_TAB:
            if (CWnd* pParent = GetParent()) {
                if (CWnd* pNext = pParent->GetNextDlgTabItem(this, (::GetKeyState(VK_SHIFT) & 0x8000) != 0))
                    pNext->SetFocus();
            }
            return TRUE;
        case VK_ESCAPE:
            m_combo.ShowDropDown(FALSE);
            if (CWnd* pFrame = GetTopLevelFrame()) pFrame->SetFocus();
            return TRUE;
        default: break;
        }
    }
    return CQelPEdit::PreTranslateMessage(pMsg);
}

void CQelPComboEdit::OnSetFocus(CWnd* pOldWnd) {
    CQelPEdit::OnSetFocus(pOldWnd);
    m_button.SetHotEdit(TRUE);
    NotifyCombo(CBN_SETFOCUS);
}

void CQelPComboEdit::OnKillFocus(CWnd* pNewWnd) {
    CQelPEdit::OnKillFocus(pNewWnd);
    m_button.SetHotEdit(FALSE);
    if (::IsWindow(m_combo.GetSafeHwnd())) NotifyCombo(CBN_KILLFOCUS);
}

void CQelPComboEdit::SetButtonHot(BOOL bHot) { m_button.SetHotEdit(bHot); }

UINT CQelPComboEdit::GetButtonContextMenuID() const { return m_button.GetContextMenuID(); }

void CQelPComboEdit::OnPaint() {
    CString strText;
    GetWindowText(strText);
    const CString strPrompt = m_button.GetPrompt();
    if (!strText.IsEmpty() || strPrompt.IsEmpty() || ::GetFocus() == m_hWnd) {
        CQelPEdit::OnPaint();
        return;
    }
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    COLORREF clrText = g_QelGlobalData.clrWindowText, clrBk = g_QelGlobalData.clrWindow;
    HBRUSH hbr = CQelPVisualManager::GetInstance()->GetToolbarEditColors(&m_button, clrText, clrBk);
    if (hbr != NULL)
        ::FillRect(dc.GetSafeHdc(), &rect, hbr);
    else
        dc.FillSolidRect(rect, clrBk);
    rect.DeflateRect(1, 1);
    const COLORREF clrPrompt = m_button.GetPromptColor();
    dc.SetTextColor(clrPrompt == QelNoColor ? CQelPVisualManager::GetInstance()->GetDimmedTextColor() : clrPrompt);
    dc.SetBkMode(TRANSPARENT);
    CFont* pOldFont = dc.SelectObject(m_button.GetFont());
    const UINT uiFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (m_bOnGlass) {
        // On glass plain GDI text loses its alpha: the button's text drawing
        // goes through the look's glass text, in the prompt colour.
        CQelPDrawOnGlass glass;
        m_button.DrawButtonText(&dc, strPrompt, rect, uiFormat, dc.GetTextColor(), 0);
    } else {
        dc.DrawText(strPrompt, rect, uiFormat);
    }
    dc.SelectObject(pOldFont);
}

BOOL CQelPComboEdit::OnChange() {
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_FRAME);
    NotifyCombo(CBN_EDITCHANGE);
    return TRUE;
}
