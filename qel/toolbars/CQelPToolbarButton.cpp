// A toolbar button (see the header).
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager.h"

IMPLEMENT_SERIAL(CQelPToolbarButton, CObject, VERSIONABLE_SCHEMA | 1)

CQelPToolbarButton::CQelPToolbarButton()
    : m_nID(0),
      m_nStyle(TBBS_BUTTON),
      m_iImage(-1),
      m_bText(FALSE),
      m_bImage(TRUE),
      m_bLocked(FALSE),
      m_dwdItemData(0),
      m_rect(0, 0, 0, 0),
      m_pWndParent(NULL) {}

CQelPToolbarButton::CQelPToolbarButton(UINT uiID, int iImage, LPCTSTR lpszText) : CQelPToolbarButton() {
    m_nID = uiID;
    m_iImage = iImage;
    m_strText = lpszText;
}

CQelPToolbarButton::~CQelPToolbarButton() {}

void CQelPToolbarButton::CopyFrom(const CQelPToolbarButton& src) {
    m_nID = src.m_nID;
    m_strText = src.m_strText;
    m_nStyle = src.m_nStyle;
    m_iImage = src.m_iImage;
    m_bText = src.m_bText;
    m_bImage = src.m_bImage;
    m_bLocked = src.m_bLocked;
    m_dwdItemData = src.m_dwdItemData;
}

void CQelPToolbarButton::SetRect(const CRect& rect) {
    if (rect == m_rect) return;
    m_rect = rect;
    OnMove();
}

CSize CQelPToolbarButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL) {
    if (IsSeparator()) return CSize(sizeDefault.cx, 8);
    CSize size = sizeDefault;
    if (m_bText && !m_strText.IsEmpty()) {
        CSize text = pDC->GetTextExtent(m_strText);
        size.cx = std::max<int>(size.cx, text.cx + 12);
        size.cy = std::max<int>(size.cy, text.cy + 6);
    }
    return size;
}

void CQelPToolbarButton::FillBackground(CDC* pDC, const CRect& rect, BOOL bHighlight, BOOL) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (pVM == NULL) return;
    CQelPVisualManager::QelButtonState state = CQelPVisualManager::ButtonsIsRegular;
    if (m_nStyle & (TBBS_CHECKED | TBBS_PRESSED)) state = CQelPVisualManager::ButtonsIsPressed;
    if (bHighlight) state = CQelPVisualManager::ButtonsIsHighlighted;
    pVM->OnFillButtonInterior(pDC, this, rect, state);
}

void CQelPToolbarButton::OnDraw(CDC* pDC, const CRect& rect, BOOL, BOOL bHighlight) {
    FillBackground(pDC, rect, bHighlight);
    if (!m_bText || m_strText.IsEmpty()) return;
    pDC->SetBkMode(TRANSPARENT);
    CRect rectText = rect;
    pDC->DrawText(m_strText, rectText, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

BOOL CQelPToolbarButton::OnToolHitTest(const CWnd*, TTTOOLINFOW* pTI) {
    if (pTI == NULL || IsSeparator()) return FALSE;
    CString strText = m_strText;
    int iTab = strText.Find(_T('\t'));
    if (iTab >= 0) strText = strText.Left(iTab);
    strText.Remove(_T('&'));
    if (strText.IsEmpty()) return FALSE;
    return FillToolInfo(pTI, strText);
}

BOOL CQelPToolbarButton::FillToolInfo(TTTOOLINFOW* pTI, const CString& strText) const {
    size_t cb = (strText.GetLength() + 1) * sizeof(WCHAR);
    pTI->lpszText = (LPWSTR)malloc(cb);
    if (pTI->lpszText == NULL) return FALSE;
    memcpy(pTI->lpszText, (LPCWSTR)strText, cb);
    pTI->uId = m_nID;
    pTI->rect = m_rect;
    return TRUE;
}

void CQelPToolbarButton::EnableWindow(BOOL bEnable) {
    CWnd* pWnd = GetControlWindow();
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) pWnd->EnableWindow(bEnable);
}

BOOL CQelPToolbarButton::IsWindowVisible() {
    CWnd* pWnd = GetControlWindow();
    return pWnd != NULL && pWnd->GetSafeHwnd() != NULL && pWnd->IsWindowVisible();
}

BOOL CQelPToolbarButton::IsOwnerOf(HWND hwnd) {
    CWnd* pWnd = GetControlWindow();
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL || hwnd == NULL) return FALSE;
    return pWnd->GetSafeHwnd() == hwnd || ::IsChild(pWnd->GetSafeHwnd(), hwnd);
}

BOOL CQelPToolbarButton::HasFocus() {
    CWnd* pWnd = GetControlWindow();
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return FALSE;
    HWND hwndFocus = ::GetFocus();
    return hwndFocus == pWnd->GetSafeHwnd() || ::IsChild(pWnd->GetSafeHwnd(), hwndFocus);
}

void CQelPToolbarButton::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (DWORD)m_nID << (DWORD)m_nStyle << m_strText << (LONG)m_iImage << (DWORD)m_bText << (DWORD)m_bImage;
        return;
    }
    DWORD dwID = 0, dwStyle = 0, dwText = 0, dwImage = 0;
    LONG lImage = -1;
    ar >> dwID >> dwStyle >> m_strText >> lImage >> dwText >> dwImage;
    m_nID = dwID;
    m_nStyle = dwStyle;
    m_iImage = (int)lImage;
    m_bText = (BOOL)dwText;
    m_bImage = (BOOL)dwImage;
}
