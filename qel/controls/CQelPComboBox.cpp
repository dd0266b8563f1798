// The library's combo box and its drop-down list box (see the header).
#include "CQelPButton.h"
#include "CQelPComboBox.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"

namespace {
// Posted to itself: redraw the parent under the combo (wParam 1: the combo too).
const UINT kRedrawParentMessage = 0x7E9;
// The close-up notification of a combo box.
const UINT kCloseUpNotification = 8;
// RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE.
const UINT kRedrawAllWithFrame = 0x581;
// DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, and with DT_RIGHT.
const UINT kTextFormat = 0x824;
const UINT kTextFormatRight = 0x826;

}  // namespace

// ---- CQelPDropDownListBox -----------------------------------------------------

IMPLEMENT_DYNAMIC(CQelPDropDownListBox, CListBox)

CQelPDropDownListBox::CQelPDropDownListBox() : m_pWndCombo(NULL) {}

CQelPDropDownListBox::~CQelPDropDownListBox() {}

BOOL CQelPDropDownListBox::IsOwnerDrawn() const {
    return (GetStyle() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

BOOL CQelPDropDownListBox::IsComboThemed() const {
    return m_pWndCombo != NULL && (m_pWndCombo->m_bVisualManagerStyle || m_pWndCombo->m_bOnGlass);
}

void CQelPDropDownListBox::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    if (m_pWndCombo == NULL || m_pWndCombo->GetSafeHwnd() == NULL) return;
    lpDIS->CtlType = ODT_COMBOBOX;
    m_pWndCombo->DrawItem(lpDIS);
}

void CQelPDropDownListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMIS) {
    if (m_pWndCombo == NULL || m_pWndCombo->GetSafeHwnd() == NULL) return;
    lpMIS->CtlType = ODT_COMBOBOX;
    m_pWndCombo->MeasureItem(lpMIS);
}

LRESULT CQelPDropDownListBox::DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    typedef TQelPInternalScrollBarWrapperWnd<CListBox> Base;
    switch (message) {
    case WM_ERASEBKGND:
        if (IsOwnerDrawn()) {
            CDC* pDC = CDC::FromHandle((HDC)wParam);
            CRect rect;
            GetClientRect(rect);
            if (IsComboThemed())
                CQelPVisualManager::GetInstance()->OnFillComboBoxItem(pDC, m_pWndCombo, -1, rect, FALSE, FALSE);
            else
                pDC->FillRect(rect, &g_QelGlobalData.brWindow);
            return TRUE;
        }
        break;
    case WM_PRINTCLIENT:
        if ((lParam & PRF_ERASEBKGND) && GetCount() == 0 && m_pWndCombo != NULL && m_pWndCombo->m_bVisualManagerStyle) {
            CRect rect;
            GetClientRect(rect);
            CQelPVisualManager::GetInstance()->OnFillComboBoxItem(CDC::FromHandle((HDC)wParam), m_pWndCombo, -1, rect,
                                                                  FALSE, FALSE);
            return 0;
        }
        break;
    case WM_NCPAINT: {
        LRESULT lResult = Base::DefaultWindowProc(message, wParam, lParam);
        if ((GetStyle() & WS_BORDER || GetExStyle() & WS_EX_CLIENTEDGE) && IsComboThemed()) {
            CWindowDC dc(this);
            CRect rect;
            GetWindowRect(rect);
            rect.OffsetRect(-rect.TopLeft());
            // Only the outer frame belongs to the border, except for a simple
            // combo, whose list frame is the look's whole border.
            if ((m_pWndCombo->GetStyle() & 3) != CBS_SIMPLE) {
                CRect rectInner = rect;
                rectInner.DeflateRect(1, 1);
                dc.ExcludeClipRect(rectInner);
            }
            CQelPVisualManager::GetInstance()->OnDrawControlBorder(&dc, rect, this, m_pWndCombo->m_bOnGlass);
        }
        return lResult;
    }
    default: break;
    }
    return Base::DefaultWindowProc(message, wParam, lParam);
}

// ---- CQelPComboBox: construction and records -------------------------------------

IMPLEMENT_DYNAMIC(CQelPComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CQelPComboBox, CComboBox)
    ON_WM_CREATE()
    ON_MESSAGE(kRedrawParentMessage, &CQelPComboBox::OnRedrawParent)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &CQelPComboBox::OnPrintClient)
    ON_WM_NCPAINT()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_CANCELMODE()
    ON_MESSAGE(WM_SETTEXT, &CQelPComboBox::OnSetText)
    ON_MESSAGE(WM_SETFONT, &CQelPComboBox::OnSetFont)
    ON_MESSAGE(CB_INSERTSTRING, &CQelPComboBox::OnInsertString)
    ON_MESSAGE(CB_ADDSTRING, &CQelPComboBox::OnAddString)
    ON_MESSAGE(CB_DELETESTRING, &CQelPComboBox::OnDeleteString)
    ON_MESSAGE(CB_RESETCONTENT, &CQelPComboBox::OnResetContent)
    ON_CONTROL_REFLECT_EX(CBN_DROPDOWN, &CQelPComboBox::OnDropDown)
    ON_CONTROL_REFLECT_EX(kCloseUpNotification, &CQelPComboBox::OnCloseUp)
    ON_CONTROL_REFLECT_EX(CBN_EDITUPDATE, &CQelPComboBox::OnEditUpdate)
    ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, &CQelPComboBox::OnSelChange)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLAERO, &CQelPComboBox::OnSetControlAero)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLVMMODE, &CQelPComboBox::OnSetControlVMMode)
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPComboBox::OnChangeVisualManager)
END_MESSAGE_MAP()

CQelPComboBox::CQelPComboBox()
    : m_bOnGlass(FALSE),
      m_bVisualManagerStyle(FALSE),
      m_bPushButtonLook(FALSE),
      m_bIsDroppedDown(FALSE),
      m_rectBtn(0, 0, 0, 0),
      m_bIsButtonHighlighted(FALSE),
      m_bTracked(FALSE),
      m_clrPrompt(QelNoColor),
      m_clrErrorText(QelNoColor),
      m_bIsPrinting(FALSE),
      m_bInlineCompletion(FALSE),
      m_nItemHeight(-1),
      m_hImageList(NULL),
      m_sizeImage(0, 0),
      m_nImageMargin(0) {}

CQelPComboBox::~CQelPComboBox() { DeleteItemRecords(); }

void CQelPComboBox::DeleteItemRecords() {
    for (int i = 0; i < m_arItemData.GetSize(); i++) delete m_arItemData[i];
    m_arItemData.RemoveAll();
}

CQelPComboBoxItemData* CQelPComboBox::EnsureRecord(int nIndex) {
    if (nIndex < 0 || nIndex >= m_arItemData.GetSize()) return NULL;
    if (m_arItemData[nIndex] == NULL) m_arItemData[nIndex] = new CQelPComboBoxItemData;
    return m_arItemData[nIndex];
}

BOOL CQelPComboBox::SetItemImage(int nIndex, int nImage) {
    CQelPComboBoxItemData* pData = EnsureRecord(nIndex);
    if (pData == NULL) return FALSE;
    pData->nImage = nImage;
    return TRUE;
}

BOOL CQelPComboBox::SetItemIndent(int nIndex, int nIndent) {
    CQelPComboBoxItemData* pData = EnsureRecord(nIndex);
    if (pData == NULL) return FALSE;
    pData->nIndent = nIndent;
    return TRUE;
}

void CQelPComboBox::SetItemImageList(HIMAGELIST hImageList, int nMargin) {
    m_hImageList = hImageList;
    m_nImageMargin = nMargin;
    int cx = 0, cy = 0;
    if (hImageList != NULL && ImageList_GetIconSize(hImageList, &cx, &cy))
        m_sizeImage = CSize(cx, cy);
    else
        m_sizeImage = CSize(0, 0);
    UpdateItemHeight();
}

int CQelPComboBox::GetItemImage(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_arItemData.GetSize() || m_arItemData[nIndex] == NULL) return -1;
    return m_arItemData[nIndex]->nImage;
}

int CQelPComboBox::GetItemIndent(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_arItemData.GetSize()) return -1;
    return m_arItemData[nIndex] == NULL ? 0 : m_arItemData[nIndex]->nIndent;
}

LRESULT CQelPComboBox::OnInsertString(WPARAM, LPARAM) {
    LRESULT lResult = Default();
    if (lResult >= 0 && lResult <= m_arItemData.GetSize())
        m_arItemData.InsertAt((int)lResult, (CQelPComboBoxItemData*)NULL);
    return lResult;
}

// A sorted combo adds anywhere: the record goes where the item went, so that
// images and indents stay with their items.
LRESULT CQelPComboBox::OnAddString(WPARAM, LPARAM) {
    LRESULT lResult = Default();
    if (lResult >= 0 && lResult <= m_arItemData.GetSize())
        m_arItemData.InsertAt((int)lResult, (CQelPComboBoxItemData*)NULL);
    return lResult;
}

LRESULT CQelPComboBox::OnDeleteString(WPARAM wParam, LPARAM) {
    LRESULT lResult = Default();
    int nIndex = (int)wParam;
    if (lResult != CB_ERR && nIndex >= 0 && nIndex < m_arItemData.GetSize()) {
        delete m_arItemData[nIndex];
        m_arItemData.RemoveAt(nIndex);
    }
    return lResult;
}

LRESULT CQelPComboBox::OnResetContent(WPARAM, LPARAM) {
    LRESULT lResult = Default();
    DeleteItemRecords();
    return lResult;
}

// ---- Creation and subclassing of the children -----------------------------------------

int CQelPComboBox::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CComboBox::OnCreate(lpCreateStruct) == -1) return -1;
    AfterCreate();
    return 0;
}

void CQelPComboBox::PreSubclassWindow() {
    CComboBox::PreSubclassWindow();
    // Items the template put in before the object came have no records yet.
    int nCount = (int)::SendMessage(m_hWnd, CB_GETCOUNT, 0, 0);
    while (m_arItemData.GetSize() < nCount) m_arItemData.Add(NULL);
    AfterCreate();
}

void CQelPComboBox::AfterCreate() {
    SubclassEditCtrl();
    if (!m_strPrompt.IsEmpty() && m_wndEdit.GetSafeHwnd() != NULL)
        m_wndEdit.SetPromptText(m_strPrompt, m_clrPrompt, FALSE);
    SubclassListBox();
    if (IsButtonAtLeft()) PostMessage(kRedrawParentMessage, 1);
}

void CQelPComboBox::SubclassEditCtrl() {
    if (GetSafeHwnd() == NULL || m_wndEdit.GetSafeHwnd() != NULL) return;
    if (!m_bVisualManagerStyle && !m_bOnGlass && m_strPrompt.IsEmpty() && m_strErrorMessage.IsEmpty()) return;
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        TCHAR szClass[16] = {};
        ::GetClassName(hChild, szClass, 16);
        if (lstrcmp(szClass, _T("Edit")) != 0 || CWnd::FromHandlePermanent(hChild) != NULL) continue;
        if (!m_wndEdit.SubclassWindow(hChild)) return;
        m_wndEdit.m_bOnGlass = m_bOnGlass;
        m_wndEdit.m_bVisualManagerStyle = m_bVisualManagerStyle;
        if ((GetStyle() & 3) == CBS_DROPDOWN && m_bInlineCompletion) m_wndEdit.m_pInlineCompletionSource = this;
        return;
    }
}

void CQelPComboBox::SubclassListBox() {
    UpdateItemHeight();
    if (GetSafeHwnd() == NULL || !IsDropDownListThemed() || m_wndListBox.GetSafeHwnd() != NULL) return;
    COMBOBOXINFO info = {sizeof(info)};
    if (!g_QelGlobalData.GetComboBoxInfo(m_hWnd, &info) || info.hwndList == NULL) return;
    if (CWnd::FromHandlePermanent(info.hwndList) != NULL) return;
    m_wndListBox.m_pWndCombo = this;
    if (!m_wndListBox.SubclassWindow(info.hwndList)) {
        m_wndListBox.m_pWndCombo = NULL;
        return;
    }
    ApplyItemHeight();
    if (IsSimple()) PostMessage(kRedrawParentMessage, 0);
}

BOOL CQelPComboBox::IsDropDownListThemed() const {
    return (g_QelGlobalData.dwThemedScrollBars & QelScrollBarMask_ComboBoxList) != 0 && m_bVisualManagerStyle;
}

BOOL CQelPComboBox::IsInToolBar() const {
    CWnd* pParent = GetSafeHwnd() != NULL ? GetParent() : NULL;
    return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CQelPToolBar));
}

LRESULT CQelPComboBox::OnRedrawParent(WPARAM wParam, LPARAM) {
    CWnd* pParent = GetParent();
    if (pParent != NULL) {
        CRect rect;
        GetWindowRect(rect);
        pParent->ScreenToClient(rect);
        pParent->RedrawWindow(rect, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    }
    if (wParam == 1) RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    return 0;
}

// ---- Item height ---------------------------------------------------------------------

void CQelPComboBox::UpdateItemHeight() {
    HFONT hFont = GetSafeHwnd() != NULL ? (HFONT)::SendMessage(m_hWnd, WM_GETFONT, 0, 0) : NULL;
    if (hFont != NULL && hFont != (HFONT)g_QelGlobalData.fontRegular.GetSafeHandle()) {
        CClientDC dc(this);
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hFont);
        TEXTMETRIC tm = {};
        ::GetTextMetrics(dc.GetSafeHdc(), &tm);
        ::SelectObject(dc.GetSafeHdc(), hOld);
        m_nItemHeight = tm.tmHeight + (tm.tmHeight < 15 ? 2 : 5);
    } else {
        m_nItemHeight = g_QelGlobalData.nTextHeightHorz;
    }
    if (m_sizeImage.cy > 0) m_nItemHeight = std::max<int>(m_nItemHeight, m_sizeImage.cy + 2 * m_nImageMargin);
}

int CQelPComboBox::GetDefaultItemHeight() {
    return IsInToolBar() ? m_nItemHeight - g_QelGlobalUtils.ScaleByDPI(1) : m_nItemHeight;
}

void CQelPComboBox::ApplyItemHeight() {
    if (GetSafeHwnd() == NULL || (GetStyle() & CBS_OWNERDRAWFIXED) == 0) return;
    MEASUREITEMSTRUCT mis = {};
    mis.CtlType = ODT_COMBOBOX;
    mis.CtlID = (UINT)GetDlgCtrlID();
    mis.itemID = (UINT)-1;
    SendMessage(WM_MEASUREITEM, mis.CtlID, (LPARAM)&mis);
    int nHeight = std::max<int>((int)mis.itemHeight, GetDefaultItemHeight());
    if (m_wndListBox.GetSafeHwnd() != NULL) m_wndListBox.SendMessage(LB_SETITEMHEIGHT, (WPARAM)-1, nHeight);
    if (!IsInToolBar()) SendMessage(CB_SETITEMHEIGHT, (WPARAM)-1, nHeight);
}

void CQelPComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMIS) {
    CRect rect;
    GetWindowRect(rect);
    lpMIS->itemWidth = (UINT)rect.Width();
    lpMIS->itemHeight = (UINT)std::max<int>((int)lpMIS->itemHeight, GetDefaultItemHeight());
}

LRESULT CQelPComboBox::OnSetFont(WPARAM, LPARAM) {
    LRESULT lResult = Default();
    UpdateItemHeight();
    if (m_wndListBox.GetSafeHwnd() != NULL) ApplyItemHeight();
    return lResult;
}

// ---- Texts -------------------------------------------------------------------------------

void CQelPComboBox::SetMessageText(LPCTSTR lpszMessage, COLORREF clrText, BOOL bRedraw) {
    CString strNew = lpszMessage != NULL ? lpszMessage : _T("");
    BOOL bChanged = strNew != m_strErrorMessage || clrText != m_clrErrorText;
    m_strErrorMessage = strNew;
    m_clrErrorText = clrText;
    SubclassEditCtrl();
    if (m_wndEdit.GetSafeHwnd() != NULL) m_wndEdit.SetMessageText(lpszMessage, clrText, bRedraw);
    if (bRedraw && bChanged && GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CQelPComboBox::SetPrompt(LPCTSTR lpszPrompt, COLORREF clrText, BOOL bRedraw) {
    m_strPrompt = lpszPrompt != NULL ? lpszPrompt : _T("");
    m_clrPrompt = clrText;
    SubclassEditCtrl();
    if (m_wndEdit.GetSafeHwnd() != NULL) m_wndEdit.SetPromptText(m_strPrompt, clrText, bRedraw);
    if (bRedraw && GetSafeHwnd() != NULL)
        RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

int CQelPComboBox::SelectString(LPCTSTR lpszText, CString& strFound) {
    int nIndex = (int)SendMessage(CB_FINDSTRING, (WPARAM)-1, (LPARAM)lpszText);
    if (nIndex < 0) {
        strFound.Empty();
        return nIndex;
    }
    GetLBText(nIndex, strFound);
    SendMessage(CB_SETCURSEL, nIndex);
    return nIndex;
}

LRESULT CQelPComboBox::OnSetText(WPARAM, LPARAM) {
    LRESULT lResult = Default();
    if (m_bVisualManagerStyle) RedrawWindow(NULL, NULL, kRedrawAllWithFrame);
    return lResult;
}

// ---- Focus, mouse and notifications ---------------------------------------------------------

void CQelPComboBox::RedrawAll() { RedrawWindow(NULL, NULL, kRedrawAllWithFrame); }

void CQelPComboBox::OnSetFocus(CWnd* pOldWnd) {
    CComboBox::OnSetFocus(pOldWnd);
    if ((!m_strPrompt.IsEmpty() && GetWindowTextLength() == 0) || !m_strErrorMessage.IsEmpty())
        m_bIsButtonHighlighted = TRUE;
    RedrawAll();
}

void CQelPComboBox::OnKillFocus(CWnd* pNewWnd) {
    HWND hWnd = m_hWnd;
    CComboBox::OnKillFocus(pNewWnd);
    if (!::IsWindow(hWnd)) return;
    BOOL bCondition = (!m_strPrompt.IsEmpty() && GetWindowTextLength() == 0) || !m_strErrorMessage.IsEmpty();
    if (bCondition) m_bIsButtonHighlighted = FALSE;
    if (m_bVisualManagerStyle || bCondition) RedrawAll();
}

CRect CQelPComboBox::CalcDropButtonArea() const {
    CRect rect;
    GetClientRect(rect);
    int cx = ::GetSystemMetrics(SM_CXVSCROLL) + g_QelGlobalUtils.ScaleByDPI(4);
    if (IsButtonAtLeft())
        rect.right = rect.left + cx;
    else
        rect.left = rect.right - cx;
    return rect;
}

void CQelPComboBox::OnMouseMove(UINT nFlags, CPoint point) {
    if ((nFlags & MK_LBUTTON) == 0 && !m_bIsDroppedDown && !IsSimple()) {
        // The button as drawn: its strip less 2 pixels on every side.
        CRect rectButton = CalcDropButtonArea();
        rectButton.DeflateRect(2, 2);
        BOOL bHot = rectButton.PtInRect(point);
        if (bHot != m_bIsButtonHighlighted) {
            m_bIsButtonHighlighted = bHot;
            if (bHot) {
                SetCapture();
                m_bTracked = TRUE;
            } else if (m_bTracked) {
                m_bTracked = FALSE;
                ReleaseCapture();
            }
            RedrawWindow(m_rectBtn.IsRectEmpty() ? NULL : &m_rectBtn, NULL, RDW_UPDATENOW | RDW_INVALIDATE);
        }
    }
    CComboBox::OnMouseMove(nFlags, point);
}

void CQelPComboBox::OnLButtonDown(UINT nFlags, CPoint point) {
    if (m_bTracked) {
        m_bTracked = FALSE;
        ReleaseCapture();
    }
    m_bIsButtonHighlighted = FALSE;
    RedrawAll();
    CComboBox::OnLButtonDown(nFlags, point);
}

void CQelPComboBox::OnCancelMode() {
    CComboBox::OnCancelMode();
    if (m_bTracked) {
        m_bTracked = FALSE;
        ReleaseCapture();
    }
    m_bIsButtonHighlighted = FALSE;
    RedrawAll();
}

BOOL CQelPComboBox::OnDropDown() {
    if (m_bTracked) {
        m_bTracked = FALSE;
        ReleaseCapture();
    }
    m_bIsDroppedDown = TRUE;
    m_bIsButtonHighlighted = FALSE;
    RedrawAll();
    return FALSE;
}

BOOL CQelPComboBox::OnCloseUp() {
    m_bIsDroppedDown = FALSE;
    m_bIsButtonHighlighted = FALSE;
    RedrawAll();
    return FALSE;
}

BOOL CQelPComboBox::OnEditUpdate() {
    if (!m_strErrorMessage.IsEmpty()) SetMessageText(NULL, m_clrErrorText, TRUE);
    return FALSE;
}

BOOL CQelPComboBox::OnSelChange() {
    if (!m_strErrorMessage.IsEmpty()) SetMessageText(NULL, m_clrErrorText, TRUE);
    if (m_bVisualManagerStyle) RedrawAll();
    return FALSE;
}

LRESULT CQelPComboBox::OnSetControlAero(WPARAM wParam, LPARAM) {
    m_bOnGlass = (BOOL)wParam;
    m_wndEdit.m_bOnGlass = m_bOnGlass;
    SubclassEditCtrl();
    return 0;
}

LRESULT CQelPComboBox::OnSetControlVMMode(WPARAM wParam, LPARAM) {
    m_bVisualManagerStyle = (BOOL)wParam;
    SubclassEditCtrl();
    SubclassListBox();
    return 0;
}

LRESULT CQelPComboBox::OnChangeVisualManager(WPARAM wParam, LPARAM lParam) {
    if (m_wndEdit.GetSafeHwnd() != NULL) m_wndEdit.SendMessage(QelM_CHANGEVISUALMANAGER, wParam, lParam);
    if (m_wndListBox.GetSafeHwnd() != NULL) m_wndListBox.SendMessage(QelM_CHANGEVISUALMANAGER, wParam, lParam);
    return 0;
}

LRESULT CQelPComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = CComboBox::WindowProc(message, wParam, lParam);
    if (message == CB_SETCURSEL && m_bVisualManagerStyle && ::IsWindow(m_hWnd)) RedrawAll();
    return lResult;
}

// ---- Painting ------------------------------------------------------------------------------

void CQelPComboBox::OnNcPaint() {
    // The face painting draws the border; only Windows 9x keeps the system's.
    if (g_QelGlobalData.bIsWin9x) Default();
}

void CQelPComboBox::OnPaint() {
    if (g_QelGlobalData.bIsWin9x) {
        Default();
        return;
    }
    BOOL bDrawPrompt = FALSE;
    if (!m_strPrompt.IsEmpty() || !m_strErrorMessage.IsEmpty()) {
        if (m_wndEdit.GetSafeHwnd() != NULL) {
            if (!m_strErrorMessage.IsEmpty())
                m_wndEdit.SetMessageText(m_strErrorMessage, m_clrErrorText, TRUE);
            else
                m_wndEdit.SetPromptText(GetWindowTextLength() == 0 ? (LPCTSTR)m_strPrompt : _T(""), m_clrPrompt, TRUE);
        } else {
            bDrawPrompt = GetWindowTextLength() == 0 || !m_strErrorMessage.IsEmpty();
        }
    }
    if (m_bVisualManagerStyle || m_bOnGlass || bDrawPrompt) {
        CPaintDC dc(this);
        OnDraw(&dc, bDrawPrompt);
        return;
    }
    Default();
}

LRESULT CQelPComboBox::OnPrintClient(WPARAM wParam, LPARAM lParam) {
    if ((lParam & PRF_CLIENT) == 0) return 0;
    CDC* pDC = CDC::FromHandle((HDC)wParam);
    if (m_bIsPrinting && IsOwnerDrawn()) {
        CRect rect;
        GetClientRect(rect);
        rect.DeflateRect(2, 2);
        if (!IsSimple()) {
            if (IsButtonAtLeft())
                rect.left += ::GetSystemMetrics(SM_CXVSCROLL);
            else
                rect.right -= ::GetSystemMetrics(SM_CXVSCROLL);
        }
        int nSel = GetCurSel();
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_COMBOBOX;
        dis.CtlID = (UINT)GetDlgCtrlID();
        dis.itemID = (UINT)nSel;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = ODS_COMBOBOXEDIT | (::GetFocus() == m_hWnd ? ODS_SELECTED : 0);
        dis.hwndItem = m_hWnd;
        dis.hDC = pDC->GetSafeHdc();
        dis.rcItem = rect;
        dis.itemData = nSel >= 0 ? GetItemData(nSel) : 0;
        CFont* pOld = pDC->SelectObject(GetFont());
        DrawItem(&dis);
        pDC->SelectObject(pOld);
        return 0;
    }
    if (!IsSimple()) {
        BOOL bDrawPrompt = (!m_strPrompt.IsEmpty() || !m_strErrorMessage.IsEmpty()) &&
                           m_wndEdit.GetSafeHwnd() == NULL &&
                           (GetWindowTextLength() == 0 || !m_strErrorMessage.IsEmpty());
        if (m_bVisualManagerStyle || bDrawPrompt) {
            OnDraw(pDC, bDrawPrompt);
            return 0;
        }
    }
    return Default();
}

void CQelPComboBox::OnDraw(CDC* pDCPaint, BOOL bDrawPrompt) {
    const int m = g_QelGlobalUtils.ScaleByDPI(4);
    CRect rectClient;
    GetClientRect(rectClient);
    CQelPMemDC memDC(*pDCPaint, this, m_bOnGlass ? 255 : 0);
    CDC* pDC = &memDC.GetDC();
    CQelPDrawManager dm(*pDC);
    const BOOL bSimple = IsSimple();
    const BOOL bAtLeft = IsButtonAtLeft();
    const BOOL bRight = (GetExStyle() & WS_EX_RIGHT) != 0;
    const BOOL bBorder = (GetStyle() & WS_BORDER) || (GetExStyle() & WS_EX_CLIENTEDGE);
    const BOOL bFocused = ::GetFocus() == m_hWnd;
    CFont* pFont = GetFont();

    // Background.
    if (bSimple) {
        CBrush* pBrush = CQelPVisualManager::GetInstance()->GetEditBackgroundBrush(&m_wndEdit);
        CRect rectFill = rectClient;
        if (m_wndListBox.GetSafeHwnd() != NULL) {
            g_QelGlobalData.PaintParentBackground(this, pDC);
            CRect rectList;
            m_wndListBox.GetWindowRect(rectList);
            ScreenToClient(rectList);
            rectFill.bottom = rectList.bottom;
        }
        pDC->FillRect(rectFill, pBrush != NULL ? pBrush : &g_QelGlobalData.brWindow);
    } else {
        pDC->FillSolidRect(rectClient,
                           m_bVisualManagerStyle ? g_QelGlobalData.clrThemeHilite : g_QelGlobalData.clrWindow);
    }

    BOOL bPlainBorder = TRUE;
    if (bDrawPrompt) {
        COLORREF clr = m_strErrorMessage.IsEmpty() ? m_clrPrompt : m_clrErrorText;
        if (clr == QelNoColor)
            clr = m_bVisualManagerStyle ? QelColorOr(CQelPVisualManager::GetInstance()->GetDimmedTextColor(),
                                                     g_QelGlobalData.clrDisabledText)
                                        : g_QelGlobalData.clrDisabledText;
        pDC->SetTextColor(clr);
        pDC->SetBkMode(TRANSPARENT);
        CFont* pOld = pDC->SelectObject(pFont);
        CRect rectText = rectClient;
        if (bAtLeft)
            rectText.right -= m;
        else
            rectText.left += m;
        if (bBorder) rectText.DeflateRect(1, 1);
        UINT uFormat = bRight ? kTextFormatRight : kTextFormat;
        const CString& str = m_strErrorMessage.IsEmpty() ? m_strPrompt : m_strErrorMessage;
        if (!m_bOnGlass || !CQelPVisualManager::GetInstance()->DrawTextOnGlass(pDC, str, rectText, uFormat, 0, clr))
            pDC->DrawText(str, rectText, uFormat);
        pDC->SelectObject(pOld);
    } else {
        BOOL bDone = FALSE;
        if (!IsOwnerDrawn()) {
            if (CQelPVisualManager::GetInstance()->OnDrawComboBoxText(pDC, this)) {
                bDone = TRUE;
                bPlainBorder = FALSE;
            } else if (m_bVisualManagerStyle) {
                COLORREF clrText = CQelPVisualManager::GetInstance()->OnFillComboBoxItem(
                    pDC, this, GetCurSel(), rectClient, bFocused, bFocused);
                if (!IsWindowEnabled())
                    clrText = QelColorOr(CQelPVisualManager::GetInstance()->GetDisabledTextColor(),
                                         g_QelGlobalData.clrGrayedText);
                if (clrText == QelNoColor) clrText = g_QelGlobalData.clrWindowText;
                CRect rectText = rectClient;
                if (bAtLeft) {
                    rectText.left += ::GetSystemMetrics(SM_CXVSCROLL);
                    rectText.right -= m;
                } else {
                    rectText.left += m;
                    rectText.right -= ::GetSystemMetrics(SM_CXVSCROLL);
                }
                CString strText;
                GetWindowText(strText);
                CFont* pOld = pDC->SelectObject(pFont);
                pDC->SetBkMode(TRANSPARENT);
                pDC->SetTextColor(clrText);
                UINT uFormat = bRight ? kTextFormatRight : kTextFormat;
                if (!m_bOnGlass ||
                    !CQelPVisualManager::GetInstance()->DrawTextOnGlass(pDC, strText, rectText, uFormat, 0, clrText))
                    pDC->DrawText(strText, rectText, uFormat);
                pDC->SelectObject(pOld);
                bDone = TRUE;
                bPlainBorder = FALSE;
            }
        }
        if (!bDone && !bSimple) {
            m_bIsPrinting = TRUE;
            SendMessage(WM_PRINTCLIENT, (WPARAM)pDC->GetSafeHdc(), PRF_CLIENT);
            m_bIsPrinting = FALSE;
        }
    }
    if (IsOwnerDrawn()) pDC->SelectClipRgn(NULL);

    if (bSimple) {
        CRect rectFrame = rectClient;
        if (m_wndListBox.GetSafeHwnd() != NULL) {
            CRect rectList;
            m_wndListBox.GetWindowRect(rectList);
            ScreenToClient(rectList);
            rectFrame.bottom = rectList.bottom;
        }
        if (bPlainBorder)
            pDC->Draw3dRect(rectFrame, g_QelGlobalData.clrThemeShadow, g_QelGlobalData.clrThemeShadow);
        else
            CQelPVisualManager::GetInstance()->OnDrawControlBorder(pDC, rectFrame, this, m_bOnGlass);
    } else {
        m_rectBtn = CalcDropButtonArea();
        m_rectBtn.DeflateRect(2, 2);
        {
            CQelPDrawOnGlass glass(m_bOnGlass);
            CQelPToolbarComboBoxButton button;
            button.m_bIsInDialog = TRUE;
            button.m_bPushButtonLook = m_bPushButtonLook;
            CQelPVisualManager::GetInstance()->OnDrawComboDropButton(pDC, m_rectBtn, !IsWindowEnabled(),
                                                                     m_bIsDroppedDown, m_bIsButtonHighlighted, &button);
        }
        if (bPlainBorder)
            pDC->Draw3dRect(rectClient, g_QelGlobalData.clrThemeShadow, g_QelGlobalData.clrThemeShadow);
        else
            CQelPVisualManager::GetInstance()->OnDrawControlBorder(pDC, rectClient, this, m_bOnGlass);
    }
    CRect rectInner = rectClient;
    rectInner.DeflateRect(1, 1);
    COLORREF clrInner = m_bVisualManagerStyle ? g_QelGlobalData.clrThemeHilite : g_QelGlobalData.clrWindow;
    pDC->Draw3dRect(rectInner, clrInner, clrInner);
}

void CQelPComboBox::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CRect rect = lpDIS->rcItem;
    int nSaved = pDC->SaveDC();
    const int nItem = (int)lpDIS->itemID;
    BOOL bSelected = (lpDIS->itemState & ODS_SELECTED) != 0;
    if (m_bIsPrinting && GetDroppedState()) bSelected = TRUE;
    const BOOL bRight = (GetExStyle() & WS_EX_RIGHT) != 0;

    BOOL bSavedGlass = m_bOnGlass;
    if ((lpDIS->itemState & ODS_COMBOBOXEDIT) == 0) m_bOnGlass = FALSE;
    COLORREF clrText = OnDrawBackground(pDC, nItem, rect, FALSE, bSelected);
    m_bOnGlass = bSavedGlass;
    if (clrText != QelNoColor) pDC->SetTextColor(clrText);
    pDC->SetBkMode(TRANSPARENT);

    if (nItem >= 0 && nItem < GetCount()) {
        if (!m_bIsPrinting) {
            int nIndent = std::max(0, GetItemIndent(nItem));
            if (bRight)
                rect.right -= nIndent;
            else
                rect.left += nIndent;
        }
        int nImage = GetItemImage(nItem);
        if ((m_hImageList != NULL || m_ImageStrip.GetCount() > 0) && m_sizeImage.cx > 0 && m_sizeImage.cy > 0) {
            if (nImage >= 0) {
                int x = bRight ? rect.right - g_QelGlobalUtils.ScaleByDPI(2) - m_sizeImage.cx
                               : rect.left + g_QelGlobalUtils.ScaleByDPI(2);
                int y = rect.top + (rect.Height() - m_sizeImage.cy) / 2;
                if (m_hImageList != NULL)
                    ImageList_Draw(m_hImageList, nImage, pDC->GetSafeHdc(), x, y, ILD_TRANSPARENT);
                else
                    m_ImageStrip.DrawEx(pDC, CRect(CPoint(x, y), m_sizeImage), nImage);
            }
            if (bRight)
                rect.right -= m_sizeImage.cx + 2;
            else
                rect.left += m_sizeImage.cx + 2;
        }
        CString strText;
        GetLBText(nItem, strText);
        CRect rectText = rect;
        rectText.DeflateRect(g_QelGlobalUtils.ScaleByDPI(2), 0);
        UINT uFormat = bRight ? kTextFormatRight : kTextFormat;
        if (!m_bOnGlass || !CQelPVisualManager::GetInstance()->DrawTextOnGlass(pDC, strText, rectText, uFormat, 0,
                                                                               pDC->GetTextColor()))
            pDC->DrawText(strText, rectText, uFormat);
    }
    pDC->RestoreDC(nSaved);
}

COLORREF CQelPComboBox::OnDrawBackground(CDC* pDC, int nItem, CRect rect, BOOL bIsHighlighted, BOOL bIsSelected) {
    COLORREF clrText;
    if (m_bOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, g_QelGlobalData.clrWindow, QelNoColor);
        clrText = IsWindowEnabled() ? g_QelGlobalData.clrWindowText : g_QelGlobalData.clrGrayedText;
    } else if (m_bVisualManagerStyle) {
        clrText =
            CQelPVisualManager::GetInstance()->OnFillComboBoxItem(pDC, this, nItem, rect, bIsHighlighted, bIsSelected);
    } else {
        pDC->FillRect(rect, CBrush::FromHandle(::GetSysColorBrush(bIsSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW)));
        clrText = ::GetSysColor(bIsSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    }
    if (!IsWindowEnabled()) clrText = g_QelGlobalData.clrGrayedText;
    return clrText;
}
