// The ribbon edit element: its data, size, the layout of its windows, its
// drawing and what it does for the host (focus, keys, accessibility, copies).
#include <algorithm>
#include <climits>
#include <richedit.h>

#include "CQelPClearButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonEditCtrl.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonSpinButtonCtrl.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelTextColorScope.h"
#include "qel/QelRibbonResources.h"

IMPLEMENT_DYNCREATE(CQelPRibbonEdit, CQelPRibbonButton)

namespace {

// The DC's font height rounded up to even.
int EvenFontHeight(CDC* pDC) {
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    return tm.tmHeight + (tm.tmHeight & 1);
}

// The DrawText alignment flag of a text alignment (left: none).
UINT EditAlignFormat(int nAlign) {
    return nAlign == CQelPRibbonEdit::AlignCenter ? DT_CENTER : nAlign == CQelPRibbonEdit::AlignRight ? DT_RIGHT : 0;
}

// Shows a child window without activating it, or hides it.
void ShowChild(CWnd* pWnd, BOOL bShow) {
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) pWnd->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
}

// Destroys and deletes a window the element owns.
template <class T>
void DestroyOwnedWindow(T*& pWnd) {
    if (pWnd == NULL) return;
    if (pWnd->GetSafeHwnd() != NULL) pWnd->DestroyWindow();
    delete pWnd;
    pWnd = NULL;
}

// The I-beam of a list row's sample box: a stem between two bars, 7 pixels
// wide, inside the box shrunk by 3.
void DrawListIBeam(CDC* pDC, CRect rectBox) {
    rectBox.DeflateRect(3, 3);
    const int x = rectBox.left + 3;
    CPen penBeam(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&penBeam);
    pDC->MoveTo(x - 3, rectBox.top);
    pDC->LineTo(x + 4, rectBox.top);
    pDC->MoveTo(x, rectBox.top);
    pDC->LineTo(x, rectBox.bottom);
    pDC->MoveTo(x - 3, rectBox.bottom - 1);
    pDC->LineTo(x + 4, rectBox.bottom - 1);
    pDC->SelectObject(pOldPen);
}

// Redraws a visible child window at once.
void RedrawVisibleChild(CWnd* pWnd) {
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL && pWnd->IsWindowVisible())
        pWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
}

}  // namespace

CQelPRibbonEdit::CQelPRibbonEdit() { CommonEditInit(); }

CQelPRibbonEdit::CQelPRibbonEdit(UINT nID, int nWidth, LPCTSTR lpszLabel, int nSmallImageIndex) {
    CommonEditInit();
    m_nID = nID;
    m_nWidth = nWidth;
    if (lpszLabel != NULL) SetText(lpszLabel);
    m_nSmallImageIndex = nSmallImageIndex;
}

void CQelPRibbonEdit::CommonEditInit() {
    m_bIsEditing = FALSE;
    m_pWndEdit = NULL;
    m_pWndSpin = NULL;
    m_pBtnClear = NULL;
    m_nWidth = m_nWidthOneRow = 0;
    m_bHasDropDownList = FALSE;
    m_bHasSpinButtons = FALSE;
    m_nMin = m_nMax = INT_MAX;
    m_nAlign = AlignLeft;
    m_nLabelImageWidth = 0;
    m_bNotifyCommand = TRUE;
    m_bSearchMode = FALSE;
    m_clrDropDownGlyph = QelNoColor;
    m_bFixedWidth = FALSE;
    m_bAutoComplete = FALSE;
    m_clrText = QelNoColor;
    m_nMaxWidth = -1;
    m_nTextLimit = 0;
    m_nNotifyReason = ReasonNone;
    m_szMargin = CSize(2, 3);
    m_bExtraFlag = TRUE;
}

CQelPRibbonEdit::~CQelPRibbonEdit() { DestroyCtrl(); }

// --- value ----------------------------------------------------------------

void CQelPRibbonEdit::SetEditText(CString strText) {
    if (m_strEdit != strText) {
        m_strEdit = strText;
        if (m_pWndEdit != NULL && m_pWndEdit->GetSafeHwnd() != NULL) m_pWndEdit->SetWindowText(strText);
        Redraw();
    }
    if (m_bIsSynchronizing) return;
    CQelPRibbonBar* pBar = GetRibbonBar();
    if (pBar == NULL) return;
    CQelPRibbonElementArray arSameID;
    pBar->GetElementsByID(m_nID, arSameID);
    for (INT_PTR i = 0; i < arSameID.GetSize(); ++i) {
        CQelPRibbonEdit* pOther = DYNAMIC_DOWNCAST(CQelPRibbonEdit, arSameID[i]);
        if (pOther == NULL || pOther == this) continue;
        pOther->SetBeingSynchronized(TRUE);
        pOther->m_nNotifyReason = m_nNotifyReason;
        pOther->SetEditText(strText);
        pOther->SetBeingSynchronized(FALSE);
    }
}

void CQelPRibbonEdit::SetWidth(int nWidth, BOOL bInOneRow) { (bInOneRow ? m_nWidthOneRow : m_nWidth) = nWidth; }

void CQelPRibbonEdit::EnableSpinButtons(int nMin, int nMax) {
    m_bHasSpinButtons = TRUE;
    m_nMin = nMin;
    m_nMax = nMax;
}

void CQelPRibbonEdit::EnableSearchMode(BOOL bEnable, LPCTSTR lpszPrompt) {
    m_bSearchMode = bEnable;
    m_strSearchPrompt = lpszPrompt != NULL ? lpszPrompt : L"";
}

// --- size -----------------------------------------------------------------

int CQelPRibbonEdit::GetEditBoxWidth() const {
    int nWidth = m_bIsOneRow ? m_nWidthOneRow : m_nWidth;
    if (!m_bFixedWidth && !m_bSearchResultMode && g_QelGlobalData.bDpiScaling && g_QelGlobalData.dblDpiScale > 1.0)
        nWidth = g_QelGlobalUtils.ScaleByDPI(nWidth);
    if (m_nMaxWidth >= 1) nWidth = std::min(nWidth, m_nMaxWidth);
    return nWidth;
}

CRect CQelPRibbonEdit::GetEditBoxRect() const {
    CRect rectBox = m_rect;
    if (!(m_bFillsWhenUnlabelled && m_nLabelImageWidth == 0)) rectBox.left = m_rect.right - GetEditBoxWidth();
    return rectBox;
}

CSize CQelPRibbonEdit::SizeWithLabel(CDC* pDC, int cxText) {
    const int nFontHeight = EvenFontHeight(pDC);
    if (m_pParent != NULL) {
        const int cyImage = m_pParent->GetSmallImages().GetImageSize().cy;
        m_szMargin.cy = std::max(2, (cyImage - nFontHeight + 6) / 2);
    }
    int cy = nFontHeight + 2 * m_szMargin.cy;
    m_nLabelImageWidth = 0;
    if (!m_bQuickAccessMode && !m_bIsOneRow) {
        const CSize sizeImage = GetImageSize(TRUE);
        if (sizeImage.cx > 0) {
            m_nLabelImageWidth += sizeImage.cx + 2 * m_szMargin.cx;
            cy = std::max<int>(cy, sizeImage.cy);
        }
        if (cxText > 0) {
            m_nLabelImageWidth += cxText + 2 * m_szMargin.cx;
            cy = std::max<int>(cy, m_sizeTextRight.cy);
        }
    }
    return CSize(GetEditBoxWidth() + m_nLabelImageWidth, cy + m_sizeExtra.cy - 1);
}

CSize CQelPRibbonEdit::GetIntermediateSize(CDC* pDC) { return SizeWithLabel(pDC, m_sizeTextRight.cx); }

CSize CQelPRibbonEdit::GetCompactSize(CDC* pDC) { return SizeWithLabel(pDC, 0); }

// --- the edit windows -----------------------------------------------------

CWnd* CQelPRibbonEdit::GetPopupDlgOwner() { return m_pWndEdit; }

CFont* CQelPRibbonEdit::HostFont() const {
    CWnd* pHost = const_cast<CQelPRibbonEdit*>(this)->GetParentWnd();
    return pHost != NULL && pHost->GetSafeHwnd() != NULL ? pHost->GetFont() : NULL;
}

CToolTipCtrl* CQelPRibbonEdit::HostToolTip() const {
    if (m_pParentMenu != NULL) return m_pParentMenu->GetToolTip();
    CQelPRibbonBar* pBar = GetRibbonBar();
    return pBar != NULL ? pBar->GetToolTipCtrl() : NULL;
}

BOOL CQelPRibbonEdit::RegisterTool(BOOL bAdd) {
    CToolTipCtrl* pToolTip = HostToolTip();
    if (pToolTip == NULL || pToolTip->GetSafeHwnd() == NULL || m_pWndEdit == NULL || m_pWndEdit->GetSafeHwnd() == NULL)
        return FALSE;
    TOOLINFOW ti = {};
    ti.cbSize = sizeof(ti);
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = m_pWndEdit->GetParent()->GetSafeHwnd();
    ti.uId = (UINT_PTR)m_pWndEdit->GetSafeHwnd();
    ti.lpszText = LPSTR_TEXTCALLBACKW;
    return (BOOL)pToolTip->SendMessage(bAdd ? TTM_ADDTOOLW : TTM_DELTOOLW, 0, (LPARAM)&ti) || !bAdd;
}

BOOL CQelPRibbonEdit::IsInCaptionQuickAccess() const {
    CQelPRibbonBar* pBar = GetRibbonBar();
    return m_bQuickAccessMode && pBar != NULL && pBar->IsQuickAccessToolbarOnTop();
}

BOOL CQelPRibbonEdit::IsOnGlass() const {
    CQelPRibbonBar* pBar = GetRibbonBar();
    if (pBar == NULL || !pBar->IsTransparentCaption()) return FALSE;
    return IsInCaptionQuickAccess() || (m_bIsTabElement && pBar->IsTabRowOnGlass());
}

CQelPRibbonEditCtrl* CQelPRibbonEdit::CreateEdit(CWnd* pWndParent, DWORD dwEditStyle) {
    CQelPRibbonEditCtrl* pEdit = new CQelPRibbonEditCtrl(*this);
    if (!pEdit->Create(dwEditStyle, CRect(0, 0, 0, 0), pWndParent, m_nID)) {
        delete pEdit;
        return NULL;
    }
    if (m_bHasSpinButtons) {
        m_pWndSpin = new CQelPRibbonSpinButtonCtrl(this);
        if (!m_pWndSpin->Create(WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_SETBUDDYINT,
                                CRect(0, 0, 0, 0), pWndParent, m_nID)) {
            delete m_pWndSpin;
            m_pWndSpin = NULL;
        } else {
            m_pWndSpin->SendMessage(UDM_SETBUDDY, (WPARAM)pEdit->GetSafeHwnd());
            m_pWndSpin->SendMessage(UDM_SETRANGE32, (WPARAM)m_nMin, (LPARAM)m_nMax);
        }
    }
    if (m_bSearchMode) {
        m_pBtnClear = new CQelPClearButton(this);
        if (!m_pBtnClear->Create(L"", WS_CHILD, CRect(0, 0, 0, 0), pWndParent, (UINT)-1)) {
            delete m_pBtnClear;
            m_pBtnClear = NULL;
        } else {
            m_pBtnClear->SetImageFromResources(CQelPClearButton::ImageResourceForDisplay());
            // In the caption's quick access toolbar on glass it draws for glass.
            m_pBtnClear->m_bOnGlass = IsInCaptionQuickAccess() && IsOnGlass();
        }
    }
    if (m_nTextLimit > 0) pEdit->SendMessage(EM_EXLIMITTEXT, 0, m_nTextLimit);
    m_pWndEdit = pEdit;
    RegisterTool(TRUE);
    return pEdit;
}

CRect CQelPRibbonEdit::EditWindowRect() const {
    CRect rectEdit = m_rect;
    rectEdit.DeflateRect(0, m_sizeExtra.cy / 2);
    if (!(m_bFillsWhenUnlabelled && m_nLabelImageWidth == 0)) rectEdit.left = rectEdit.right - GetEditBoxWidth();
    if (m_pWndSpin != NULL)
        rectEdit.DeflateRect(m_szMargin.cx, m_szMargin.cy, 2, m_szMargin.cy);
    else
        rectEdit.DeflateRect(m_szMargin);
    if (m_bSearchMode) rectEdit.right -= m_rect.Height();
    if (HasDropDownPart()) rectEdit.left += m_rect.Height();
    return rectEdit;
}

void CQelPRibbonEdit::UpdateClearButton(BOOL bShown) { ShowChild(m_pBtnClear, bShown && !m_strEdit.IsEmpty()); }

void CQelPRibbonEdit::RepositionEdit() {
    if (m_rect.IsRectEmpty()) {
        ShowChild(m_pWndEdit, FALSE);
        ShowChild(m_pWndSpin, FALSE);
        ShowChild(m_pBtnClear, FALSE);
        return;
    }
    if (m_pWndEdit == NULL) {
        CWnd* pOwner = GetAccessibleOwnerWnd();
        if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return;
        CQelPRibbonEditCtrl* pEdit =
            CreateEdit(pOwner, (DWORD)m_nAlign | WS_CHILD | WS_TABSTOP | ES_WANTRETURN | ES_AUTOHSCROLL);
        if (pEdit == NULL) return;  // drawn as static text
        m_pWndEdit = pEdit;
        pEdit->SendMessage(EM_SETTEXTMODE, TM_PLAINTEXT);
        pEdit->SetEventMask(pEdit->GetEventMask() | ENM_CHANGE);
        CFont* pFont = HostFont();
        if (pFont != NULL) pEdit->SetFont(pFont, FALSE);
        pEdit->SetWindowText(m_strEdit);
    }

    const CRect rectEdit = EditWindowRect();
    CRect rectNow;
    m_pWndEdit->GetWindowRect(rectNow);
    m_pWndEdit->GetParent()->ScreenToClient(rectNow);
    if (rectNow == rectEdit && m_pWndEdit->IsWindowVisible()) return;

    m_pWndEdit->SetWindowPos(NULL, rectEdit.left, rectEdit.top, rectEdit.Width(), rectEdit.Height(),
                             SWP_NOZORDER | SWP_NOACTIVATE);
    m_pWndEdit->ShowWindow(SW_SHOWNOACTIVATE);
    if (m_pWndSpin != NULL) {
        m_pWndSpin->m_bQuickAccess = m_bQuickAccessMode;
        m_pWndSpin->SendMessage(UDM_SETBUDDY, (WPARAM)m_pWndEdit->GetSafeHwnd());
        m_pWndSpin->ShowWindow(SW_SHOWNOACTIVATE);
    }
    if (m_pBtnClear != NULL) {
        const int nSide = m_rect.Height() - 2;
        m_pBtnClear->SetWindowPos(NULL, m_rect.right - 1 - nSide, m_rect.top + 1, nSide, nSide,
                                  SWP_NOZORDER | SWP_NOACTIVATE);
        UpdateClearButton(TRUE);
    }
}

void CQelPRibbonEdit::OnAfterChangeRect(CDC* pDC) {
    CQelPRibbonButton::OnAfterChangeRect(pDC);
    RepositionEdit();
}

void CQelPRibbonEdit::DestroyCtrl() {
    if (m_pWndEdit != NULL) RegisterTool(FALSE);
    DestroyOwnedWindow(m_pWndEdit);
    DestroyOwnedWindow(m_pWndSpin);
    DestroyOwnedWindow(m_pBtnClear);
}

void CQelPRibbonEdit::OnShow(BOOL bShow) {
    ShowChild(m_pWndEdit, bShow);
    ShowChild(m_pWndSpin, bShow);
    UpdateClearButton(bShow);
}

void CQelPRibbonEdit::OnEnable(BOOL bEnable) {
    if (m_pWndEdit != NULL && m_pWndEdit->GetSafeHwnd() != NULL) m_pWndEdit->EnableWindow(bEnable);
    if (m_pWndSpin != NULL && m_pWndSpin->GetSafeHwnd() != NULL) m_pWndSpin->EnableWindow(bEnable);
    if (m_pBtnClear != NULL && m_pBtnClear->GetSafeHwnd() != NULL) m_pBtnClear->EnableWindow(bEnable);
}

void CQelPRibbonEdit::OnFontChanged(CFont* /*pFont*/) {
    CFont* pFont = HostFont();
    if (m_pWndEdit != NULL && m_pWndEdit->GetSafeHwnd() != NULL && pFont != NULL) m_pWndEdit->SetFont(pFont);
}

void CQelPRibbonEdit::OnRepositionCtrl() { RegisterTool(TRUE); }

void CQelPRibbonEdit::OnRTLChanged(BOOL /*bIsRTL*/) {
    m_rectMenu.SetRectEmpty();
    m_rectCommand.SetRectEmpty();
    if (m_pWndEdit == NULL || m_pWndEdit->GetSafeHwnd() == NULL || !m_pWndEdit->IsWindowVisible()) return;
    CWnd* pOwner = GetAccessibleOwnerWnd();
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return;
    CClientDC dc(pOwner);
    OnAfterChangeRect(&dc);
}

void CQelPRibbonEdit::Redraw() {
    CQelPRibbonButton::Redraw();
    RedrawVisibleChild(m_pWndEdit);
    RedrawVisibleChild(m_pWndSpin);
    RedrawVisibleChild(m_pBtnClear);
}

void CQelPRibbonEdit::OnHighlight(BOOL bHighlight) {
    if (m_pWndEdit == NULL || m_pWndEdit->GetSafeHwnd() == NULL || !m_pWndEdit->IsWindowVisible()) return;
    m_pWndEdit->m_bIsHighlighted = bHighlight;
    m_pWndEdit->RedrawWindow();
}

// --- focus and keys -------------------------------------------------------

void CQelPRibbonEdit::OnSetFocus(BOOL bSet) {
    if (m_pWndEdit == NULL || m_pWndEdit->GetSafeHwnd() == NULL || !m_pWndEdit->IsWindowVisible()) return;
    if (bSet) {
        m_pWndEdit->SetFocus();
        m_pWndEdit->SetSel(0, -1);
    } else {
        // In a panel menu the menu window keeps the focus; elsewhere the
        // ribbon bar takes it, reached through the category for an edit of
        // a panel.
        CQelPRibbonBar* pBar = GetRibbonBar();
        if (m_pParentMenu != NULL && m_pParentMenu->GetSafeHwnd() != NULL) {
            CWnd* pMenu = m_pParentMenu->GetParent();
            (pMenu != NULL ? pMenu : m_pParentMenu)->SetFocus();
        } else if (pBar != NULL && pBar->GetSafeHwnd() != NULL) {
            pBar->SetFocusReturned(TRUE);
            pBar->SetFocus();
        }
        m_bIsEditing = FALSE;
        m_pWndEdit->SetSel(0, 0);
        Redraw();
    }
    m_pWndEdit->RedrawWindow();
}

BOOL CQelPRibbonEdit::OnClickOutside(CPoint point) {
    if (m_rect.PtInRect(point) || !m_bIsEditing || m_bIsFocused) return FALSE;
    OnSetFocus(FALSE);
    return TRUE;
}

BOOL CQelPRibbonEdit::OnKey(BOOL bIsMenuKey) {
    if (m_bIsDisabled) return FALSE;
    if (m_rect.IsRectEmpty()) return CQelPBaseRibbonElement::OnKey(bIsMenuKey);
    CQelPRibbonBar* pBar = GetRibbonBar();
    if (pBar != NULL) pBar->HideKeyTips();
    if (bIsMenuKey) {
        DropDownList();
        return TRUE;
    }
    if (m_pWndEdit != NULL && m_pWndEdit->GetSafeHwnd() != NULL) {
        m_pWndEdit->SetFocus();
        m_pWndEdit->SetSel(0, -1);
    }
    return TRUE;
}

// --- accessibility and copies ---------------------------------------------

BOOL CQelPRibbonEdit::FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) {
    CQelPRibbonButton::FillAccessibilityData(pOwner, data);
    data.m_strAccValue = m_strEdit;
    if (IsMenuAreaHighlighted()) {
        data.m_nAccRole = ROLE_SYSTEM_PUSHBUTTON;
        data.m_nAccHit = 0;
    } else {
        data.m_nAccRole = ROLE_SYSTEM_TEXT;
    }
    if (m_bIsFocused) data.m_nAccHit |= STATE_SYSTEM_FOCUSED;
    return TRUE;
}

void CQelPRibbonEdit::CopyFrom(const CQelPBaseRibbonElement& s) {
    CQelPRibbonButton::CopyFrom(s);
    const CQelPRibbonEdit* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonEdit, &s);
    if (pSrc == NULL) return;
    m_strEdit = pSrc->m_strEdit;
    DestroyCtrl();
    m_nWidth = pSrc->m_nWidth;
    m_nWidthOneRow = pSrc->m_nWidthOneRow;
    m_bHasSpinButtons = pSrc->m_bHasSpinButtons;
    m_bHasDropDownList = pSrc->m_bHasDropDownList;
    m_nMin = pSrc->m_nMin;
    m_nMax = pSrc->m_nMax;
    m_nAlign = pSrc->m_nAlign;
    m_nLabelImageWidth = pSrc->m_nLabelImageWidth;
    m_bSearchMode = pSrc->m_bSearchMode;
    m_strSearchPrompt = pSrc->m_strSearchPrompt;
    m_ImagesSearch.Clear();
    const_cast<CQelPRibbonEdit*>(pSrc)->m_ImagesSearch.CopyTo(m_ImagesSearch);
    m_bFixedWidth = pSrc->m_bFixedWidth;
    m_bAutoComplete = pSrc->m_bAutoComplete;
    m_nTextLimit = pSrc->m_nTextLimit;
}

// --- drawing --------------------------------------------------------------

void CQelPRibbonEdit::PrepareDropDownGlyph() {
    const COLORREF clrGlyph = CQelPVisualManager::GetInstance()->GetRibbonEditPromptColor(m_pWndEdit, FALSE, FALSE);
    if (m_ImageDropDown.GetCount() > 0 && clrGlyph == m_clrDropDownGlyph) return;
    m_ImageDropDown.Clear();
    m_ImageDropDown.SetImageSize(CSize(16, 16));
    m_ImageDropDown.SetTransparentColor(RGB(255, 0, 255));
    if (!m_ImageDropDown.Load(IDB_QELP_RIBBON_EDIT_DROPDOWN)) return;
    if (clrGlyph != QelNoColor) m_ImageDropDown.RecolorImages(RGB(0, 0, 0), clrGlyph);
    g_QelGlobalUtils.ScaleImagesByDPI(m_ImageDropDown);
    m_clrDropDownGlyph = clrGlyph;
}

void CQelPRibbonEdit::DrawLabelAndImage(CDC* pDC) {
    if (m_bQuickAccessMode || m_bIsOneRow) return;
    const CSize sizeImage = GetImageSize(TRUE);
    CRect rectImage(0, 0, 0, 0);
    if (sizeImage.cx > 0) {
        rectImage =
            CRect(CPoint(m_rect.left + m_szMargin.cx, m_rect.top + (m_rect.Height() - sizeImage.cy) / 2), sizeImage);
        DrawImage(pDC, TRUE, rectImage);
    }
    if (m_strText.IsEmpty() || m_bCompactMode) return;

    QelTextColorScope color(pDC,
                            m_bIsDisabled ? CQelPVisualManager::GetInstance()->GetDisabledTextColor() : QelNoColor);
    CRect rectText = m_rect;
    rectText.left = sizeImage.cx > 0 ? rectImage.right + m_szMargin.cx : m_rect.left + m_szMargin.cx;
    rectText.right = GetEditBoxRect().left;
    UINT uiFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (!m_bSearchResultMode && (m_nAlign == AlignCenter || m_nAlign == AlignRight)) {
        int cxBox = m_nWidth + 2 * m_szMargin.cx;
        if (!m_bFixedWidth && g_QelGlobalData.GetRibbonImageScale() > 1.0) cxBox = g_QelGlobalUtils.ScaleByDPI(cxBox);
        rectText.right = m_rect.right - cxBox - m_rectCommand.Width();
        uiFormat |= EditAlignFormat(m_nAlign);
        if (sizeImage.cx == 0) rectText.left -= m_nAlign == AlignCenter ? m_szMargin.cx / 2 : m_szMargin.cx;
    }
    DoDrawText(pDC, m_strText, rectText, uiFormat);
}

void CQelPRibbonEdit::OnDraw(CDC* pDC) {
    if (m_rect.IsRectEmpty()) return;
    DrawLabelAndImage(pDC);

    const CRect rectSaved = m_rect;
    const CRect rectCommandSaved = m_rectCommand;
    const BOOL bHighlightedSaved = m_bIsHighlighted;
    if (m_bIsFocused) m_bIsHighlighted = TRUE;
    if (m_bIsDisabled) m_bIsHighlighted = FALSE;
    m_rect = m_rectCommand = GetEditBoxRect();

    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    pLook->OnFillRibbonButton(pDC, this);
    if (m_pWndEdit == NULL || m_pWndEdit->GetSafeHwnd() == NULL) {
        CRect rectText = m_rect;
        rectText.DeflateRect(m_szMargin);
        DoDrawText(pDC, m_strEdit, rectText,
                   DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (m_bSearchResultMode ? 0 : EditAlignFormat(m_nAlign)));
    }
    if (m_bSearchMode && m_strEdit.IsEmpty() && m_ImagesSearch.GetCount() > 0) {
        const int nSide = m_rect.Height();
        CRect rectImage(m_rect.right - nSide, m_rect.top, m_rect.right, m_rect.bottom);
        m_ImagesSearch.DrawEx(pDC, rectImage, 0, 1, 1, CRect(0, 0, 0, 0), m_bIsDisabled ? 127 : 255);
    }
    if (HasDropDownPart()) {
        PrepareDropDownGlyph();
        CRect rectGlyph(m_rect.left, m_rect.top, m_rect.left + m_rect.Height(), m_rect.bottom);
        if (m_ImageDropDown.GetCount() > 0) m_ImageDropDown.DrawEx(pDC, rectGlyph, 0, 1, 1);
    }
    pLook->OnDrawRibbonButtonBorder(pDC, this);

    m_rect = rectSaved;
    m_rectCommand = rectCommandSaved;
    m_bIsHighlighted = bHighlightedSaved;
}

void CQelPRibbonEdit::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL /*bIsSelected*/,
                                   BOOL /*bHighlighted*/) {
    const BOOL bDisabledSaved = m_bIsDisabled;
    m_bIsDisabled = FALSE;
    const CSize sizeImage = GetImageSize(TRUE);
    if (sizeImage.cx > 0) {
        CRect rectColumn = rect;
        rectColumn.right = rectColumn.left + nTextOffset;
        rectColumn.DeflateRect(1, 1);
        CRect rectImage(CPoint(rectColumn.left + (rectColumn.Width() - sizeImage.cx) / 2,
                               rectColumn.top + (rectColumn.Height() - sizeImage.cy) / 2),
                        sizeImage);
        DrawImage(pDC, TRUE, rectImage);
    }
    CRect rectText = rect;
    rectText.left += nTextOffset + g_QelGlobalUtils.ScaleByDPI(3);
    DoDrawText(pDC, strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);

    // A sample box two row heights wide at the right of the row.
    CRect rectBox = rect;
    rectBox.left = rect.right - 2 * rect.Height();
    rectBox.DeflateRect(1, 1);
    const CRect rectSaved = m_rect;
    const CRect rectCommandSaved = m_rectCommand;
    m_rect = rectBox;
    m_rectCommand = rectBox;
    m_rectCommand.right -= g_QelGlobalUtils.ScaleByDPI(15);
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    pLook->OnFillRibbonButton(pDC, this);
    pLook->OnDrawRibbonButtonBorder(pDC, this);
    if (m_bHasDropDownList) {
        CRect rectDrop = rectBox;
        rectDrop.left = m_rectCommand.right;
        CQelPToolbarComboBoxButton combo;
        combo.m_bInRibbon = TRUE;
        pLook->OnDrawComboDropButton(pDC, rectDrop, FALSE, FALSE, FALSE, &combo);
    } else {
        DrawListIBeam(pDC, rectBox);
    }
    m_rect = rectSaved;
    m_rectCommand = rectCommandSaved;
    m_bIsDisabled = bDisabledSaved;
}
