// The dockable bar (see the header).
#include "CQelPControlBar.h"
#include "CQelPDockBarRow.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPReBar.h"
#include "CQelPRegistry.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPControlBar, CQelPBaseControlBar)

namespace {
const TCHAR kSection[] = _T("QelControlBars");
const TCHAR kKeyPrefix[] = _T("QelPControlBar");
// The width of a docked bar's gripper.
const int kGripperWidth = 7;
}  // namespace

CQelPControlBar::CQelPControlBar()
    : m_bExclusiveRow(FALSE),
      m_bFirstInGroup(TRUE),
      m_bLastInGroup(TRUE),
      m_bActiveInGroup(TRUE),
      m_rectRecentFloat(0, 0, 0, 0),
      m_rectRecentDocked(0, 0, 0, 0),
      m_dwRecentAlignment(0),
      m_nRecentRowIndex(0),
      m_bRecentFloatingState(FALSE),
      m_ptClientHotSpot(0, 0),
      m_rectPlanned(0, 0, 0, 0),
      m_cxLeftBorder(6),
      m_cxRightBorder(6),
      m_cyTopBorder(2),
      m_cyBottomBorder(2),
      m_bTransparentNC(FALSE),
      m_cxDefaultGap(2),
      m_nMRUWidth(0x7FFF),
      m_rectSavedDockedRect(0, 0, 0, 0),
      m_nID(0),
      m_sizeMin(1, 1),
      m_nPinState(0),
      m_bMaximized(FALSE) {}

CQelPControlBar::~CQelPControlBar() {}

BOOL CQelPControlBar::Create(LPCTSTR lpszClassName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                             DWORD dwControlBarStyle, CCreateContext* pContext) {
    return CreateEx(0, lpszClassName, NULL, dwStyle, rect, pParentWnd, nID, dwControlBarStyle, pContext);
}

BOOL CQelPControlBar::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR, DWORD dwStyle, const RECT& rect,
                               CWnd* pParentWnd, UINT nID, DWORD dwControlBarStyle, CCreateContext* pContext) {
    CString strClass =
        lpszClassName != NULL ? CString(lpszClassName) : g_QelGlobalData.RegisterWindowClass(_T("QelPControlBar"));
    m_nID = nID;
    if (!CQelPBaseControlBar::CreateEx(dwExStyle, strClass, NULL, dwStyle | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect,
                                       pParentWnd, nID, dwControlBarStyle, pContext))
        return FALSE;
    CRect rectScreen = rect;
    if (pParentWnd != NULL) pParentWnd->ClientToScreen(&rectScreen);
    if (m_rectRecentDocked.IsRectEmpty()) m_rectRecentDocked = rectScreen;
    if (!rectScreen.IsRectEmpty()) m_rectRecentFloat = rectScreen;
    if (pParentWnd != NULL) SetOwner(pParentWnd);
    StoreFullSizeRect();
    return TRUE;
}

// ---- Sizes ---------------------------------------------------------------------------------

int CQelPControlBar::GetAvailableExpandSize() const {
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CRect rectFull = GetFullSizeRect();
    const int nRoom = IsHorizontal() ? rectFull.Width() - rectWindow.Width() : rectFull.Height() - rectWindow.Height();
    return nRoom > 0 ? nRoom : 0;
}

int CQelPControlBar::GetAvailableStretchSize() const {
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CSize sizeMin;
    GetMinSize(sizeMin);
    return IsHorizontal() ? rectWindow.Width() - sizeMin.cx : rectWindow.Height() - sizeMin.cy;
}

void CQelPControlBar::UpdateSize(BOOL bNotifyRow) {
    if (GetSafeHwnd() == NULL || DYNAMIC_DOWNCAST(CQelPReBar, GetParent()) != NULL) return;
    const CSize size = CalcFixedLayout(FALSE, IsHorizontal());
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (rectWindow.Size() != size)
        SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE, NULL);
    if (m_pParentDockBar == NULL) return;
    StoreFullSizeRect();
    if (bNotifyRow && m_pDockBarRow != NULL) m_pDockBarRow->FitBars(this);
}

void CQelPControlBar::CalcInsideRect(CRect& rect, BOOL bHorz) const {
    const DWORD dwStyle = GetBarStyle();
    if (!IsFloating() && !IsTabbed()) {
        if (dwStyle & CBRS_BORDER_LEFT) rect.left++;
        if (dwStyle & CBRS_BORDER_TOP) rect.top++;
        if (dwStyle & CBRS_BORDER_RIGHT) rect.right--;
        if (dwStyle & CBRS_BORDER_BOTTOM) rect.bottom--;
    }
    if (bHorz) {
        rect.left += m_cxLeftBorder;
        rect.top += m_cyTopBorder;
        rect.right -= m_cxRightBorder;
        rect.bottom -= m_cyBottomBorder;
    } else {
        rect.left += m_cyTopBorder;
        rect.top += m_cxLeftBorder;
        rect.right -= m_cyBottomBorder;
        rect.bottom -= m_cxRightBorder;
    }
    if ((dwStyle & CBRS_GRIPPER) && !(dwStyle & CBRS_FLOATING)) {
        if (!bHorz)
            rect.top += kGripperWidth;
        else if (GetSafeHwnd() != NULL && (GetExStyle() & WS_EX_LAYOUTRTL))
            rect.right -= kGripperWidth;
        else
            rect.left += kGripperWidth;
    }
}

void CQelPControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom, BOOL bTransparent) {
    m_cxLeftBorder = cxLeft;
    m_cyTopBorder = cyTop;
    m_cxRightBorder = cxRight;
    m_cyBottomBorder = cyBottom;
    m_bTransparentNC = bTransparent;
}

void CQelPControlBar::SetBorders(LPCRECT lpRect, BOOL bTransparent) {
    SetBorders(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, bTransparent);
}

// ---- The full-size rectangle ----------------------------------------------------------------

void CQelPControlBar::StoreFullSizeRect() {
    if (GetSafeHwnd() == NULL) return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (CWnd* pParent = GetParent()) pParent->ScreenToClient(&rectWindow);
    const CSize size = CalcFixedLayout(FALSE, IsHorizontal());
    m_rectSavedDockedRect = CRect(rectWindow.TopLeft(), size);
}

void CQelPControlBar::SetFullSize(int cx, int cy) {
    if (GetSafeHwnd() == NULL) return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (CWnd* pParent = GetParent()) pParent->ScreenToClient(&rectWindow);
    m_rectSavedDockedRect = CRect(rectWindow.TopLeft(), CSize(cx, cy));
}

CRect CQelPControlBar::GetFullSizeRect() const {
    CRect rect = m_rectSavedDockedRect;
    if (GetSafeHwnd() != NULL && GetParent() != NULL) GetParent()->ClientToScreen(&rect);
    return rect;
}

// ---- State ---------------------------------------------------------------------------------------

BOOL CQelPControlBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID) {
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
    if (pReg == NULL || !pReg->Open(StateKey(kSection, kKeyPrefix, lpszProfileName, nIndex, uiID))) return FALSE;
    int nValue = (int)m_nID;
    if (pReg->ReadInt(_T("ID"), nValue)) m_nID = (UINT)nValue;
    pReg->ReadRect(_T("RectRecentFloat"), m_rectRecentFloat);
    pReg->ReadRect(_T("RectRecentDocked"), m_rectRecentDocked);
    DWORD dwValue = m_dwRecentAlignment;
    if (pReg->ReadInt(_T("RecentFrameAlignment"), dwValue)) m_dwRecentAlignment = dwValue;
    pReg->ReadInt(_T("RecentRowIndex"), m_nRecentRowIndex);
    pReg->ReadInt(_T("IsFloating"), m_bRecentFloatingState);
    pReg->ReadInt(_T("MRUWidth"), m_nMRUWidth);
    pReg->ReadInt(_T("PinState"), m_nPinState);
    pReg->ReadInt(_T("IsMaximized"), m_bMaximized);
    return CQelPBaseControlBar::LoadState(lpszProfileName, nIndex, uiID);
}

BOOL CQelPControlBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID) {
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
    if (pReg != NULL && pReg->CreateKey(StateKey(kSection, kKeyPrefix, lpszProfileName, nIndex, uiID))) {
        const BOOL bFloating = IsFloating();
        if (bFloating && GetParentMiniFrame() != NULL) GetParentMiniFrame()->GetWindowRect(&m_rectRecentFloat);
        pReg->WriteInt(_T("ID"), (int)m_nID);
        pReg->WriteRect(_T("RectRecentFloat"), m_rectRecentFloat);
        pReg->WriteRect(_T("RectRecentDocked"), m_rectRecentDocked);
        pReg->WriteInt(_T("RecentFrameAlignment"), (int)m_dwRecentAlignment);
        pReg->WriteInt(_T("RecentRowIndex"), m_nRecentRowIndex);
        pReg->WriteInt(_T("IsFloating"), bFloating);
        pReg->WriteInt(_T("MRUWidth"), m_nMRUWidth);
        pReg->WriteInt(_T("PinState"), m_nPinState);
        pReg->WriteInt(_T("IsMaximized"), m_bMaximized);
    }
    return CQelPBaseControlBar::SaveState(lpszProfileName, nIndex, uiID);
}
