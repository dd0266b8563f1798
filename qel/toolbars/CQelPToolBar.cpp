// The library's toolbar (see the header).
#include "CQelPGlobalUtils.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelStartup.h"

IMPLEMENT_SERIAL(CQelPToolBar, CWnd, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CQelPToolBar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, &CQelPToolBar::OnMouseLeave)
    ON_WM_KEYDOWN()
    ON_WM_SETFOCUS()
    ON_WM_GETDLGCODE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CQelPToolBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CObList QelAllToolbars QEL_STARTUP(QelStartupToolbar);
CList<UINT, UINT> CQelPToolBar::m_lstUnpermittedCommands QEL_STARTUP(QelStartupToolbar);
CMap<UINT, UINT, int, int> CQelPToolBar::m_CommandUsage QEL_STARTUP(QelStartupToolbar);
CWnd* QelCustomizeMode = NULL;
BOOL QelToolbarContextHelpMode = FALSE;
BOOL CQelPToolBar::ShowTooltips = TRUE;
CSize CQelPToolBar::m_sizeMenuImage(16, 16);
BOOL CQelPToolBar::m_bScaleImages = TRUE;

namespace {
// The archive part's version word.
const DWORD kArchiveVersion = 1;
// The unscaled button and image sizes of a bar.
const CSize kButtonSize(23, 22);
const CSize kImageSize(16, 15);

// The command-UI object of a toolbar button: enabled, checked and
// indeterminate go to the button's style bits.
class CToolbarButtonCmdUI : public CCmdUI {
public:
    CQelPToolbarButton* m_pButton = NULL;
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        if (bOn)
            m_pButton->m_nStyle &= ~TBBS_DISABLED;
        else
            m_pButton->m_nStyle |= TBBS_DISABLED;
    }
    void SetCheck(int nCheck) override {
        m_pButton->m_nStyle &= ~(TBBS_CHECKED | TBBS_INDETERMINATE);
        if (nCheck == 1) m_pButton->m_nStyle |= TBBS_CHECKED;
        if (nCheck == 2) m_pButton->m_nStyle |= TBBS_INDETERMINATE;
    }
    void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
    void SetText(LPCTSTR) override {}
};
}  // namespace

CQelPToolBar::CQelPToolBar()
    : m_bLocked(FALSE),
      m_pOwnerWnd(NULL),
      m_bSuppressLayout(FALSE),
      m_bTrackFocus(TRUE),
      m_bRouteThroughFrame(TRUE),
      m_hwndLastFocus(NULL),
      m_iHighlighted(-1),
      m_iPressed(-1),
      m_bTracked(FALSE),
      m_bScaledSizes(TRUE),
      m_bTextLabels(FALSE),
      m_dwBarStyle(0),
      m_dwDockStyle(0) {}

CQelPToolBar::~CQelPToolBar() {
    while (!m_Buttons.IsEmpty()) delete m_Buttons.RemoveHead();
}

BOOL CQelPToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    if (pParentWnd == NULL || pParentWnd->GetSafeHwnd() == NULL) return FALSE;
    m_dwBarStyle = dwStyle & CBRS_ALL;
    DWORD dwWndStyle = (dwStyle & ~CBRS_ALL) | WS_CHILD;
    CString strClass = g_QelGlobalData.RegisterWindowClass(_T("QelPToolBar"));
    return CreateEx(0, strClass, _T(""), dwWndStyle, CRect(0, 0, 0, 0), pParentWnd, nID);
}

int CQelPToolBar::OnCreate(LPCREATESTRUCT) {
    if (Default() == -1) return -1;
    QelAllToolbars.AddTail(this);
    return 0;
}

void CQelPToolBar::OnDestroy() {
    POSITION pos = QelAllToolbars.Find(this);
    if (pos != NULL) QelAllToolbars.RemoveAt(pos);
    if (m_wndToolTip.GetSafeHwnd() != NULL) m_wndToolTip.DestroyWindow();
    Default();
}

void CQelPToolBar::SetBarStyle(DWORD dwStyle) {
    if (m_dwBarStyle == dwStyle) return;
    BOOL bBorders = (m_dwBarStyle & CBRS_BORDER_ANY) != (dwStyle & CBRS_BORDER_ANY);
    m_dwBarStyle = dwStyle;
    // The borders live in the non-client area.
    if (bBorders && GetSafeHwnd() != NULL)
        SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CQelPToolBar::OnGlobalFontsChanged() {}

void CQelPToolBar::OnResetLook() {}

int CQelPToolBar::FindCommandIndex(UINT uiCmd, int iIndexFirst) const {
    for (int i = iIndexFirst < 0 ? 0 : iIndexFirst; i < GetCount(); i++)
        if (GetButton(i)->m_nID == uiCmd) return i;
    return -1;
}

CQelPToolbarButton* CQelPToolBar::GetButton(int iIndex) const {
    if (iIndex < 0 || iIndex >= GetCount()) return NULL;
    POSITION pos = m_Buttons.FindIndex(iIndex);
    return pos != NULL ? (CQelPToolbarButton*)m_Buttons.GetAt(pos) : NULL;
}

int CQelPToolBar::ButtonToIndex(const CQelPToolbarButton* pButton) const {
    int i = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL; i++)
        if (m_Buttons.GetNext(pos) == pButton) return i;
    return -1;
}

int CQelPToolBar::InsertButton(CQelPToolbarButton* pButton, int iInsertAt) {
    if (pButton == NULL) return -1;
    if (!pButton->IsSeparator() && !IsCommandPermitted(pButton->m_nID)) {
        delete pButton;
        return -1;
    }
    if (iInsertAt < 0 || iInsertAt >= GetCount()) {
        m_Buttons.AddTail(pButton);
        iInsertAt = GetCount() - 1;
    } else {
        m_Buttons.InsertBefore(m_Buttons.FindIndex(iInsertAt), pButton);
    }
    pButton->OnParentChanged(this);
    return iInsertAt;
}

int CQelPToolBar::InsertSeparator(int iInsertAt) {
    CQelPToolbarButton* pButton = new CQelPToolbarButton;
    pButton->m_nStyle = TBBS_SEPARATOR;
    return InsertButton(pButton, iInsertAt);
}

BOOL CQelPToolBar::RemoveButton(int iIndex) {
    POSITION pos = iIndex >= 0 ? m_Buttons.FindIndex(iIndex) : NULL;
    if (pos == NULL) return FALSE;
    delete m_Buttons.GetAt(pos);
    m_Buttons.RemoveAt(pos);
    if (m_iHighlighted >= GetCount()) m_iHighlighted = -1;
    m_iPressed = -1;
    return TRUE;
}

void CQelPToolBar::RemoveAllButtons() {
    m_iHighlighted = -1;
    m_iPressed = -1;
    while (!m_Buttons.IsEmpty()) delete m_Buttons.RemoveHead();
}

// ---- Layout and sizes ---------------------------------------------------------------

void CQelPToolBar::AdjustLayout() {
    if (m_bSuppressLayout || GetSafeHwnd() == NULL) return;
    AdjustLocations();
    UpdateTooltips();
    Invalidate();
}

void CQelPToolBar::AdjustLocations() {
    if (m_bSuppressLayout || GetSafeHwnd() == NULL) return;
    CRect rectClient;
    GetClientRect(&rectClient);
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(GetPaintFont());
    const BOOL bHorz = IsHorizontal();
    const CSize sizeButton = GetButtonSize();
    int x = rectClient.left, y = rectClient.top;
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarButton* pButton = GetButton(i);
        CSize size = pButton->OnCalculateSize(&dc, sizeButton, bHorz);
        if (pButton->IsSeparator()) size = bHorz ? CSize(8, sizeButton.cy) : CSize(sizeButton.cx, 8);
        pButton->SetRect(CRect(CPoint(x, y), size));
        if (bHorz)
            x += size.cx;
        else
            y += size.cy;
    }
    dc.SelectObject(pOld);
}

CSize CQelPToolBar::CalcSize(BOOL bVertical) {
    CClientDC dc(CWnd::GetDesktopWindow());
    CFont* pOld = dc.SelectObject(GetPaintFont());
    const CSize sizeButton = GetButtonSize();
    CSize total(0, 0);
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarButton* pButton = GetButton(i);
        CSize size = pButton->IsSeparator() ? (bVertical ? CSize(sizeButton.cx, 8) : CSize(8, sizeButton.cy))
                                            : pButton->OnCalculateSize(&dc, sizeButton, !bVertical);
        if (bVertical) {
            total.cx = std::max(total.cx, size.cx);
            total.cy += size.cy;
        } else {
            total.cx += size.cx;
            total.cy = std::max(total.cy, size.cy);
        }
    }
    dc.SelectObject(pOld);
    return total;
}

void CQelPToolBar::EnableTextLabels(BOOL bEnable) {
    m_bTextLabels = bEnable;
    AdjustLayout();
}

CSize CQelPToolBar::GetButtonSize() const {
    return m_bScaledSizes ? g_QelGlobalUtils.ScaleSizeByDPI(kButtonSize) : kButtonSize;
}

CSize CQelPToolBar::GetImageSize() const {
    return m_bScaledSizes ? g_QelGlobalUtils.ScaleSizeByDPI(kImageSize) : kImageSize;
}

void CQelPToolBar::GetMenuImageSize(SIZE& size) {
    size = m_bScaleImages ? (SIZE)g_QelGlobalUtils.ScaleSizeByDPI(m_sizeMenuImage) : (SIZE)m_sizeMenuImage;
}

void CQelPToolBar::OnSize(UINT nType, int cx, int cy) {
    Default();
    AdjustLocations();
    Invalidate();
}

// The borders asked by the bar style take one pixel each.
void CQelPToolBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
    Default();
    RECT& r = lpncsp->rgrc[0];
    if (m_dwBarStyle & CBRS_BORDER_LEFT) r.left += 1;
    if (m_dwBarStyle & CBRS_BORDER_TOP) r.top += 1;
    if (m_dwBarStyle & CBRS_BORDER_RIGHT) r.right -= 1;
    if (m_dwBarStyle & CBRS_BORDER_BOTTOM) r.bottom -= 1;
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
}

void CQelPToolBar::OnNcPaint() {
    Default();
    if ((m_dwBarStyle & CBRS_BORDER_ANY) == 0) return;
    CWindowDC dc(this);
    CRect rect;
    GetWindowRect(&rect);
    rect.OffsetRect(-rect.left, -rect.top);
    const COLORREF clr = g_QelGlobalData.clrBtnShadow;
    if (m_dwBarStyle & CBRS_BORDER_LEFT) dc.FillSolidRect(rect.left, rect.top, 1, rect.Height(), clr);
    if (m_dwBarStyle & CBRS_BORDER_TOP) dc.FillSolidRect(rect.left, rect.top, rect.Width(), 1, clr);
    if (m_dwBarStyle & CBRS_BORDER_RIGHT) dc.FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), clr);
    if (m_dwBarStyle & CBRS_BORDER_BOTTOM) dc.FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, clr);
}

// ---- Buttons by position and command -------------------------------------------------

void CQelPToolBar::InvalidateButton(int iIndex) {
    CQelPToolbarButton* pButton = GetButton(iIndex);
    if (pButton != NULL && GetSafeHwnd() != NULL) InvalidateRect(&pButton->m_rect);
}

int CQelPToolBar::HitTest(CPoint point) const {
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarButton* pButton = GetButton(i);
        if (!pButton->IsSeparator() && pButton->m_rect.PtInRect(point)) return i;
    }
    return -1;
}

void CQelPToolBar::OnChangeHot(int iHot) {
    if (iHot == m_iHighlighted) return;
    int iOld = m_iHighlighted;
    m_iHighlighted = iHot;
    InvalidateButton(iOld);
    InvalidateButton(iHot);
}

CQelPToolbarMenuButton* CQelPToolBar::GetOpenMenuButton(int* piIndex) const {
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, GetButton(i));
        if (pItem != NULL && pItem->IsDroppedDown()) {
            if (piIndex != NULL) *piIndex = i;
            return pItem;
        }
    }
    if (piIndex != NULL) *piIndex = -1;
    return NULL;
}

int CQelPToolBar::FindButtonsByCommand(UINT uiCmd, CObList& lstButtons) {
    int n = 0;
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* pBar = (CQelPToolBar*)QelAllToolbars.GetNext(pos);
        for (int i = 0; i < pBar->GetCount(); i++) {
            CQelPToolbarButton* pButton = pBar->GetButton(i);
            if (!pButton->IsSeparator() && pButton->m_nID == uiCmd) {
                lstButtons.AddTail(pButton);
                n++;
            }
        }
    }
    return n;
}

// ---- Painting -----------------------------------------------------------------------

BOOL CQelPToolBar::OnEraseBkgnd(CDC*) { return TRUE; }

CFont* CQelPToolBar::GetPaintFont() { return &g_QelGlobalData.fontRegular; }

void CQelPToolBar::OnPaint() {
    CPaintDC dc(this);
    DoPaint(&dc);
}

void CQelPToolBar::DoPaint(CDC* pDC) {
    CRect rectClient;
    GetClientRect(&rectClient);
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    COLORREF clrBack = pVM != NULL ? pVM->GetMenuBackgroundColor() : QelNoColor;
    pDC->FillSolidRect(rectClient, clrBack != QelNoColor ? clrBack : g_QelGlobalData.clrBtnFace);
    CFont* pOldFont = pDC->SelectObject(GetPaintFont());
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarButton* pButton = GetButton(i);
        if (pButton->m_rect.IsRectEmpty()) continue;
        if (pButton->IsSeparator()) {
            if (pVM != NULL) pVM->OnDrawSeparator(pDC, NULL, pButton->m_rect, !IsHorizontal());
            continue;
        }
        pButton->OnDraw(pDC, pButton->m_rect, IsHorizontal(), i == m_iHighlighted);
    }
    pDC->SelectObject(pOldFont);
}

// ---- Mouse and keys ----------------------------------------------------------------------

void CQelPToolBar::OnLButtonDown(UINT, CPoint point) {
    m_iPressed = HitTest(point);
    CQelPToolbarButton* pButton = GetButton(m_iPressed);
    if (pButton == NULL || pButton->IsDisabled()) {
        m_iPressed = -1;
        return;
    }
    pButton->m_nStyle |= TBBS_PRESSED;
    InvalidateButton(m_iPressed);
    SetCapture();
}

void CQelPToolBar::OnLButtonUp(UINT, CPoint point) {
    if (GetCapture() == this) ReleaseCapture();
    int iPressed = m_iPressed;
    m_iPressed = -1;
    CQelPToolbarButton* pButton = GetButton(iPressed);
    if (pButton == NULL) return;
    pButton->m_nStyle &= ~TBBS_PRESSED;
    InvalidateButton(iPressed);
    // The pressed button is chosen when the release is over it.
    if (HitTest(point) == iPressed && !pButton->IsDisabled()) OnChooseButton(pButton);
}

void CQelPToolBar::OnLButtonDblClk(UINT nFlags, CPoint point) { OnLButtonDown(nFlags, point); }

void CQelPToolBar::OnMouseMove(UINT, CPoint point) {
    if (!m_bTracked) {
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
        m_bTracked = ::TrackMouseEvent(&tme);
    }
    int iHot = HitTest(point);
    // While the bar has the focus the hot button stays over empty space.
    if (iHot < 0 && m_bTrackFocus && ::GetFocus() == m_hWnd) return;
    if (iHot == m_iHighlighted) return;
    OnChangeHot(iHot);
    CQelPToolbarButton* pButton = GetButton(iHot);
    ShowCommandPrompt(pButton != NULL ? pButton->m_nID : (UINT)-1);
}

LRESULT CQelPToolBar::OnMouseLeave(WPARAM, LPARAM) {
    m_bTracked = FALSE;
    if (QelToolbarContextHelpMode || GetOpenMenuButton() != NULL) return 0;
    if (m_iHighlighted >= 0) {
        OnChangeHot(-1);
        UpdateWindow();
    }
    ShowCommandPrompt((UINT)-1);
    return 0;
}

void CQelPToolBar::OnKeyDown(UINT nChar, UINT, UINT) {
    if (!OnBarKey(nChar)) Default();
}

UINT CQelPToolBar::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

void CQelPToolBar::OnSetFocus(CWnd* pOldWnd) {
    Default();
    if (!m_bTrackFocus || pOldWnd == NULL) return;
    // A window that is or belongs to a toolbar is not remembered.
    for (CWnd* p = pOldWnd; p != NULL; p = p->GetParent())
        if (DYNAMIC_DOWNCAST(CQelPToolBar, CWnd::FromHandlePermanent(p->GetSafeHwnd())) != NULL) return;
    m_hwndLastFocus = pOldWnd->GetSafeHwnd();
}

BOOL CQelPToolBar::OnBarKey(UINT nKey) {
    const BOOL bHorz = IsHorizontal();
    int nStep = 0;
    switch (nKey) {
    case VK_LEFT: nStep = bHorz ? -1 : 0; break;
    case VK_RIGHT: nStep = bHorz ? 1 : 0; break;
    case VK_UP: nStep = bHorz ? 0 : -1; break;
    case VK_DOWN: nStep = bHorz ? 0 : 1; break;
    case VK_RETURN: {
        CQelPToolbarButton* pButton = GetButton(m_iHighlighted);
        if (pButton == NULL || pButton->IsDisabled()) return FALSE;
        return OnChooseButton(pButton);
    }
    default: return FALSE;
    }
    if (nStep == 0 || GetCount() == 0) return FALSE;
    int n = GetCount(), i = m_iHighlighted;
    if (i < 0) i = nStep > 0 ? -1 : n;
    for (int k = 0; k < n; k++) {
        i = (i + nStep + n) % n;
        if (!GetButton(i)->IsSeparator()) {
            OnChangeHot(i);
            ShowCommandPrompt(GetButton(i)->m_nID);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CQelPToolBar::OnChooseButton(CQelPToolbarButton* pButton) {
    if (pButton == NULL || pButton->IsSeparator() || pButton->m_nID == 0 || pButton->m_nID == (UINT)-1) return FALSE;
    CWnd* pTarget = GetCommandTarget();
    if (pTarget == NULL || pTarget->GetSafeHwnd() == NULL) return FALSE;
    CountCommandUse(pButton->m_nID);
    pTarget->SendMessage(WM_COMMAND, pButton->m_nID, 0);
    return TRUE;
}

void CQelPToolBar::ShowCommandPrompt(UINT uiCmd) {
    CWnd* pTarget = GetCommandTarget();
    if (pTarget == NULL || pTarget->GetSafeHwnd() == NULL) return;
    pTarget->SendMessage(WM_SETMESSAGESTRING, uiCmd == (UINT)-1 || uiCmd == 0 ? AFX_IDS_IDLEMESSAGE : uiCmd);
}

// ---- Commands ------------------------------------------------------------------------

CWnd* CQelPToolBar::GetCommandTarget() const {
    CWnd* pOwner = m_pOwnerWnd != NULL ? m_pOwnerWnd : GetParent();
    if (!m_bRouteThroughFrame || (pOwner != NULL && pOwner->IsKindOf(RUNTIME_CLASS(CFrameWnd)))) return pOwner;
    CWnd* pFrame = FindParentFrame(const_cast<CQelPToolBar*>(this));
    // A bar outside any frame keeps its owner.
    return pFrame != NULL ? pFrame : pOwner;
}

void CQelPToolBar::OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHandler) {
    if (pTarget == NULL) return;
    CToolbarButtonCmdUI state;
    state.m_pOther = this;
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarButton* pButton = GetButton(i);
        if (pButton->IsSeparator() || pButton->m_nID == 0 || pButton->m_nID == (UINT)-1) continue;
        const UINT nOld = pButton->m_nStyle;
        state.m_pButton = pButton;
        state.m_nID = pButton->m_nID;
        state.m_nIndex = (UINT)i;
        state.DoUpdate(pTarget, bDisableIfNoHandler);
        if (pButton->m_nStyle != nOld) InvalidateButton(i);
    }
}

LRESULT CQelPToolBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    if (IsWindowVisible()) OnUpdateCmdUI(GetCommandTarget(), (BOOL)wParam);
    return 0;
}

// ---- Tooltips ------------------------------------------------------------------------

void CQelPToolBar::UpdateTooltips() {
    if (GetSafeHwnd() == NULL) return;
    if ((m_dwBarStyle & CBRS_TOOLTIPS) == 0) {
        if (m_wndToolTip.GetSafeHwnd() != NULL) m_wndToolTip.DestroyWindow();
        return;
    }
    if (m_wndToolTip.GetSafeHwnd() == NULL) {
        if (!m_wndToolTip.Create(this, TTS_ALWAYSTIP)) return;
    }
    while (m_wndToolTip.GetToolCount() > 0) {
        TTTOOLINFOW ti = {sizeof(ti)};
        if (!m_wndToolTip.SendMessage(TTM_ENUMTOOLSW, 0, (LPARAM)&ti)) break;
        m_wndToolTip.SendMessage(TTM_DELTOOLW, 0, (LPARAM)&ti);
    }
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarButton* pButton = GetButton(i);
        if (pButton->IsSeparator()) continue;
        m_wndToolTip.AddTool(this, LPSTR_TEXTCALLBACK, &pButton->m_rect, (UINT_PTR)(i + 1));
    }
}

CString CQelPToolBar::GetButtonToolText(int iIndex) {
    CString strText;
    CQelPToolbarButton* pButton = GetButton(iIndex);
    if (pButton == NULL || pButton->IsSeparator() || !ShowTooltips) return strText;
    TTTOOLINFOW ti = {sizeof(ti)};
    if (pButton->OnToolHitTest(this, &ti) && ti.lpszText != NULL && ti.lpszText != LPSTR_TEXTCALLBACKW)
        strText = ti.lpszText;
    // The button allocated the text for the tool record.
    if (ti.lpszText != LPSTR_TEXTCALLBACKW) free(ti.lpszText);
    return strText;
}

BOOL CQelPToolBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    NMHDR* pHdr = (NMHDR*)lParam;
    if (pHdr->code == TTN_GETDISPINFOW && m_wndToolTip.GetSafeHwnd() != NULL &&
        pHdr->hwndFrom == m_wndToolTip.GetSafeHwnd()) {
        NMTTDISPINFOW* pInfo = (NMTTDISPINFOW*)lParam;
        static CString s_strTip;  // the text must outlive the notification
        s_strTip = GetButtonToolText((int)pInfo->hdr.idFrom - 1);
        pInfo->lpszText = (LPWSTR)(LPCWSTR)s_strTip;
        *pResult = 0;
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}

BOOL CQelPToolBar::PreTranslateMessage(MSG* pMsg) {
    if (m_wndToolTip.GetSafeHwnd() != NULL && pMsg->hwnd == m_hWnd && pMsg->message >= WM_MOUSEFIRST &&
        pMsg->message <= WM_MOUSELAST)
        m_wndToolTip.RelayEvent(pMsg);
    return CWnd::PreTranslateMessage(pMsg);
}

// ---- Archive -------------------------------------------------------------------------

void CQelPToolBar::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << kArchiveVersion;
        ar << m_dwBarStyle;
        ar << (DWORD)m_bLocked;
        if (!m_bLocked) m_Buttons.Serialize(ar);
        ar << (DWORD)m_bTextLabels;
        return;
    }
    DWORD dwVersion = 0, dwStyle = 0, dwLocked = 0, dwLabels = 0;
    ar >> dwVersion;
    ar >> dwStyle;
    ar >> dwLocked;
    if (!dwLocked) {
        CObList lst;
        lst.Serialize(ar);
        RemoveAllButtons();
        while (!lst.IsEmpty()) {
            CObject* pObj = lst.RemoveHead();
            CQelPToolbarButton* pButton = DYNAMIC_DOWNCAST(CQelPToolbarButton, pObj);
            if (pButton != NULL)
                InsertButton(pButton);
            else
                delete pObj;
        }
    }
    ar >> dwLabels;
    m_dwBarStyle = (dwStyle & CBRS_ALL);
    m_bTextLabels = (BOOL)dwLabels;
}

// ---- Process-wide lists ----------------------------------------------------------------

void CQelPToolBar::CountCommandUse(UINT uiCmd) {
    int n = 0;
    m_CommandUsage.Lookup(uiCmd, n);
    m_CommandUsage.SetAt(uiCmd, n + 1);
}

int CQelPToolBar::GetCommandUseCount(UINT uiCmd) {
    int n = 0;
    m_CommandUsage.Lookup(uiCmd, n);
    return n;
}

CObList& CQelPToolBar::GetAllToolbars() { return QelAllToolbars; }

void CQelPToolBar::ReleaseGlobalImages() { m_CommandUsage.RemoveAll(); }

void CQelPToolBar::SetNonPermittedCommands(CList<UINT, UINT>& lstCommands) {
    m_lstUnpermittedCommands.RemoveAll();
    m_lstUnpermittedCommands.AddTail(&lstCommands);
}

BOOL CQelPToolBar::IsCommandPermitted(UINT uiCmd) { return m_lstUnpermittedCommands.Find(uiCmd) == NULL; }
