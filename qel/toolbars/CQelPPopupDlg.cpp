// The desktop-alert window's content dialog (see the header).
#include <algorithm>

#include "CQelPDlgImpl.h"
#include "CQelPEdit.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuButton.h"
#include "CQelPPopupDlg.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelMenuPlacement.h"
#include "qel/QelDialogResources.h"

IMPLEMENT_DYNCREATE(CQelPPopupDlg, CQelPDialog)

BEGIN_MESSAGE_MAP(CQelPPopupDlg, CQelPDialog)
    ON_WM_CTLCOLOR()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_PRINTCLIENT()
    ON_WM_LBUTTONDOWN()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CQelPPopupDlg::CQelPPopupDlg()
    : m_pWndParent(NULL),
      m_bMadeFromParams(FALSE),
      m_sizeContent(0, 0),
      m_bDontSetFocus(FALSE),
      m_bMenuIsActive(FALSE),
      m_dwAppValue(0) {}

CQelPPopupDlg::~CQelPPopupDlg() {}

CString CQelPPopupDlg::CutText(const CString& str) {
    if (str.GetLength() <= 512) return str;
    return str.Left(511) + L"...";
}

BOOL CQelPPopupDlg::CreateFromParams(const QelPopupWndParams* pParams, CQelPPopupWindow* pParent) {
    if (pParams == NULL || pParent == NULL) return FALSE;
    m_pWndParent = pParent;
    m_Params = *pParams;
    UseLibraryResources = TRUE;
    if (!Create(IDD_QELP_POPUP_DIALOG, pParent)) return FALSE;
    m_bMadeFromParams = TRUE;
    BuildContent();
    return TRUE;
}

CSize CQelPPopupDlg::UpdateText(const CString& strText) {
    if (!m_bMadeFromParams || m_wndText.GetSafeHwnd() == NULL) return CSize(0, 0);
    m_Params.strText = strText;
    BuildContent();
    return m_sizeContent;
}

BOOL CQelPPopupDlg::HasActiveInput() const {
    if (GetSafeHwnd() == NULL) return FALSE;
    if (m_bMenuIsActive) return TRUE;
    CWnd* pMain = AfxGetMainWnd();
    if (pMain == NULL || pMain->GetSafeHwnd() == NULL) return FALSE;
    if (!pMain->IsWindowVisible() || pMain->IsIconic() || ::GetForegroundWindow() != pMain->GetSafeHwnd()) return FALSE;
    HWND hFocus = ::GetFocus();
    return hFocus != NULL && (hFocus == m_hWnd || ::IsChild(m_hWnd, hFocus));
}

CSize CQelPPopupDlg::MeasureText(const CString& str, int nMarginHorz, int nMarginVert) {
    if (str.IsEmpty()) return CSize(0, 0);
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&g_QelGlobalData.fontRegular);
    const int h = std::max(1, g_QelGlobalData.nTextHeightHorz);

    // The work area of the monitor at the dialog's top-left corner bounds
    // the growing box.
    CRect rectWindow;
    GetWindowRect(rectWindow);
    const CRect rectWork = CQelPGlobalUtils::GetWorkAreaAt(rectWindow.TopLeft());

    CRect box(0, 0, 3 * h, h);
    CRect rectText = box;
    dc.DrawText(str, rectText, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    while (rectText.Height() > box.Height()) {
        CRect next(0, 0, box.Width() + 3 * h, box.Height() + h);
        if (next.Width() > rectWork.Width() || next.Height() > rectWork.Height()) break;
        box = next;
        rectText = box;
        dc.DrawText(str, rectText, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    }
    dc.SelectObject(pOldFont);
    return CSize(rectText.Width() + nMarginVert / 2, rectText.Height() + nMarginHorz / 2);
}

void CQelPPopupDlg::BuildContent() {
    if (GetSafeHwnd() == NULL) return;
    const int mh = g_QelGlobalUtils.ScaleByDPI(m_Params.nMarginHorz);
    const int mv = g_QelGlobalUtils.ScaleByDPI(m_Params.nMarginVert);
    const CString strText = CutText(m_Params.strText);
    const CString strURL = CutText(m_Params.strURL);

    CSize sizeText = MeasureText(strText, mh, mv);
    CSize sizeURL = MeasureText(strURL, mh, mv);
    int cx = std::max(sizeText.cx, sizeURL.cx);

    int xText = mh;
    CSize sizeIcon(0, 0);
    if (m_Params.hIcon != NULL) {
        ICONINFO info = {};
        if (::GetIconInfo(m_Params.hIcon, &info)) {
            BITMAP bm = {};
            if (info.hbmColor != NULL && ::GetObject(info.hbmColor, sizeof(bm), &bm)) {
                sizeIcon = CSize(bm.bmWidth, bm.bmHeight);
            } else if (info.hbmMask != NULL && ::GetObject(info.hbmMask, sizeof(bm), &bm)) {
                sizeIcon = CSize(bm.bmWidth, bm.bmHeight / 2);
            }
            if (info.hbmColor) ::DeleteObject(info.hbmColor);
            if (info.hbmMask) ::DeleteObject(info.hbmMask);
        }
        CRect rectIcon(CPoint(mh, mv), sizeIcon);
        if (m_wndIcon.GetSafeHwnd() == NULL)
            m_wndIcon.Create(L"", WS_CHILD | SS_ICON | SS_NOPREFIX, rectIcon, this, (UINT)-1);
        else
            m_wndIcon.SetWindowPos(NULL, rectIcon.left, rectIcon.top, rectIcon.Width(), rectIcon.Height(),
                                   SWP_NOZORDER | SWP_NOACTIVATE);
        m_wndIcon.SendMessage(STM_SETICON, (WPARAM)m_Params.hIcon);
        // The icon static answers its own size after STM_SETICON; keep ours.
        m_wndIcon.SetWindowPos(NULL, rectIcon.left, rectIcon.top, rectIcon.Width(), rectIcon.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE);
        xText = mh + sizeIcon.cx + g_QelGlobalUtils.ScaleByDPI(10);
    }

    CRect rectText(CPoint(xText, mv), sizeText);
    if (m_wndText.GetSafeHwnd() == NULL) {
        m_wndText.Create(strText, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, rectText, this, (UINT)-1);
        m_wndText.SetFont(&g_QelGlobalData.fontRegular, FALSE);
    } else {
        m_wndText.SetWindowText(strText);
        m_wndText.SetWindowPos(NULL, rectText.left, rectText.top, rectText.Width(), rectText.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE);
    }

    int cyLink = 0;
    if (!strURL.IsEmpty()) {
        CRect rectLink(CPoint(xText, rectText.bottom), sizeURL);
        if (m_btnURL.GetSafeHwnd() == NULL)
            m_btnURL.Create(strURL, WS_CHILD | WS_VISIBLE, rectLink, this, m_Params.nURLCmdID);
        else
            m_btnURL.SetWindowText(strURL);
        m_btnURL.SetFont(&g_QelGlobalData.fontRegular, FALSE);
        // Command mode unless the link is to open its URL.
        m_btnURL.m_bDefaultClickProcess = !m_Params.bOpenURL;
        m_btnURL.m_bMultilineText = TRUE;
        if (m_pWndParent != NULL)
            m_btnURL.SetLinkColors(m_pWndParent->GetLinkColor(this, FALSE), m_pWndParent->GetLinkColor(this, TRUE));
        m_btnURL.SetWindowPos(NULL, rectLink.left, rectLink.top, rectLink.Width(), rectLink.Height(),
                              SWP_NOZORDER | SWP_NOACTIVATE);
        cyLink = rectLink.Height();
    }

    int cxIcon = sizeIcon.cx > 0 ? sizeIcon.cx + g_QelGlobalUtils.ScaleByDPI(10) : 0;
    m_sizeContent.cx = cx + 2 * mh + cxIcon;
    m_sizeContent.cy = std::max<int>(sizeIcon.cy, sizeText.cy + cyLink) + 2 * mv;
}

BOOL CQelPPopupDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    for (CWnd* pChild = GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
        CWnd* pPerm = CWnd::FromHandlePermanent(pChild->GetSafeHwnd());
        if (pPerm != NULL && pPerm->IsKindOf(RUNTIME_CLASS(CQelPButton))) {
            CQelPButton* pButton = static_cast<CQelPButton*>(pPerm);
            pButton->m_bDrawFocus = FALSE;
            if (pPerm->IsKindOf(RUNTIME_CLASS(CQelPURLLinkButton)) && m_pWndParent != NULL)
                static_cast<CQelPURLLinkButton*>(pPerm)->SetLinkColors(m_pWndParent->GetLinkColor(this, FALSE),
                                                                       m_pWndParent->GetLinkColor(this, TRUE));
        }
        // Icons are drawn by OnDraw, over the popup's background.
        TCHAR szClass[16];
        ::GetClassNameW(pChild->GetSafeHwnd(), szClass, 16);
        if (lstrcmpiW(szClass, L"Static") == 0 && (pChild->GetStyle() & SS_TYPEMASK) == SS_ICON)
            pChild->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

BOOL CQelPPopupDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT nID = LOWORD(wParam);
    if ((nID == IDOK || nID == IDCANCEL) && lParam == 0) {
        if (m_pWndParent != NULL) m_pWndParent->SendMessage(WM_CLOSE);
        return TRUE;
    }
    if (m_pWndParent != NULL && lParam != 0) {
        if (m_pWndParent->ProcessButtonCommand(CWnd::FromHandle((HWND)lParam))) return TRUE;
        if ((HWND)lParam == m_btnURL.GetSafeHwnd() && m_pWndParent->OnLinkCommand(nID)) return TRUE;
    }
    return CQelPDialog::OnCommand(wParam, lParam);
}

HBRUSH CQelPPopupDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    if (nCtlColor != CTLCOLOR_STATIC) return CQelPDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    pDC->SetBkMode(TRANSPARENT);
    COLORREF clrText = g_QelGlobalData.clrWindowText;
    if (!g_QelGlobalData.IsHighContrastScheme() && m_pWndParent != NULL) {
        COLORREF clr = m_pWndParent->GetTextColor(this, FALSE, FALSE);
        if (clr != QelNoColor) clrText = clr;
    }
    pDC->SetTextColor(clrText);
    return (HBRUSH)::GetStockObject(NULL_BRUSH);
}

BOOL CQelPPopupDlg::m_bNoEraseBackground = FALSE;

BOOL CQelPPopupDlg::OnEraseBkgnd(CDC* pDC) {
    if (m_bNoEraseBackground) return TRUE;
    CRect rect;
    GetClientRect(rect);
    CQelPVisualManager::GetInstance()->OnFillPopupWindowBackground(pDC, rect);
    return TRUE;
}

void CQelPPopupDlg::OnDraw(CDC* pDC) {
    CRect rect;
    GetClientRect(rect);
    if (m_pWndParent == NULL || !m_pWndParent->OnFillDialog(pDC, this, rect))
        CQelPVisualManager::GetInstance()->OnFillPopupWindowBackground(pDC, rect);
    for (CWnd* pChild = GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
        TCHAR szClass[16];
        ::GetClassNameW(pChild->GetSafeHwnd(), szClass, 16);
        if (lstrcmpiW(szClass, L"Static") != 0 || (pChild->GetStyle() & SS_TYPEMASK) != SS_ICON) continue;
        HICON hIcon = (HICON)pChild->SendMessage(STM_GETICON);
        if (hIcon == NULL) continue;
        CRect rectChild;
        pChild->GetWindowRect(rectChild);
        ScreenToClient(rectChild);
        pDC->DrawIcon(rectChild.TopLeft(), hIcon);
    }
}

void CQelPPopupDlg::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(rect);
    CDC dcMem;
    CBitmap bmp;
    if (rect.IsRectEmpty() || !dcMem.CreateCompatibleDC(&dc) ||
        !bmp.CreateCompatibleBitmap(&dc, rect.Width(), rect.Height())) {
        OnDraw(&dc);
        return;
    }
    CBitmap* pOld = dcMem.SelectObject(&bmp);
    OnDraw(&dcMem);
    dc.BitBlt(0, 0, rect.Width(), rect.Height(), &dcMem, 0, 0, SRCCOPY);
    dcMem.SelectObject(pOld);
}

LRESULT CQelPPopupDlg::OnPrintClient(CDC* pDC, UINT nFlags) {
    if (nFlags & PRF_CLIENT) OnDraw(pDC);
    return 0;
}

void CQelPPopupDlg::OnLButtonDown(UINT nFlags, CPoint point) {
    // A press on the body drags the popup.
    if (m_pWndParent != NULL && m_pWndParent->GetSafeHwnd() != NULL) {
        CPoint pt = point;
        MapWindowPoints(m_pWndParent, &pt, 1);
        m_pWndParent->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(pt.x, pt.y));
    }
    SetFocus();
}

void CQelPPopupDlg::OnSetFocus(CWnd* pOldWnd) {
    CQelPDialog::OnSetFocus(pOldWnd);
    if (m_bDontSetFocus && pOldWnd != NULL && ::IsWindow(pOldWnd->GetSafeHwnd())) pOldWnd->SetFocus();
}

// ---- The dialog popup menu ------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CQelPDlgPopupMenuBar, CQelPPopupMenuBar)

CSize CQelPDlgPopupMenuBar::CalcCurrentSize() {
    CSize size = m_sizeDialog;
    if (m_iMinWidth > size.cx) size.cx = m_iMinWidth;
    return size;
}

IMPLEMENT_DYNAMIC(CQelPDlgPopupMenu, CQelPPopupMenu)

BEGIN_MESSAGE_MAP(CQelPDlgPopupMenu, CQelPPopupMenu)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

CQelPDlgPopupMenu::CQelPDlgPopupMenu(CQelPEdit* pEdit, CRuntimeClass* pDlgClass, UINT nTemplateID)
    : m_pDlg(NULL),
      m_nTemplateID(0),
      m_pParentEdit(pEdit),
      m_pParentMenuButton(NULL),
      m_pParentRibbonButton(NULL),
      m_nDlgData(0) {
    Init(pDlgClass, nTemplateID);
    // The dialog talks back to the edit through its popup owner (the dialog owns it).
    if (m_pDlg != NULL && pEdit != NULL) m_pDlg->PopupOwner = new CQelPParentEditPtr(pEdit);
}

CQelPDlgPopupMenu::CQelPDlgPopupMenu(CQelPMenuButton* pButton, CRuntimeClass* pDlgClass, UINT nTemplateID)
    : m_pDlg(NULL),
      m_nTemplateID(0),
      m_pParentEdit(NULL),
      m_pParentMenuButton(pButton),
      m_pParentRibbonButton(NULL),
      m_nDlgData(0) {
    Init(pDlgClass, nTemplateID);
    // The dialog's OK and Cancel close the popup through the button.
    if (m_pDlg != NULL && pButton != NULL) m_pDlg->PopupOwner = new CQelPParentMenuButtonPtr(pButton);
}

CQelPDlgPopupMenu::CQelPDlgPopupMenu(CQelPRibbonButton* pButton, UINT nTemplateID, int nDlgData)
    : m_pDlg(NULL),
      m_nTemplateID(0),
      m_pParentEdit(NULL),
      m_pParentMenuButton(NULL),
      m_pParentRibbonButton(pButton),
      m_nDlgData(nDlgData) {
    Init(NULL, nTemplateID);
    m_pDlg = new CQelPDialog(nTemplateID);
    // The dialog closes the popup and reads the text through the button.
    if (pButton != NULL) m_pDlg->PopupOwner = new CQelPParentRibbonButtonPtr(pButton);
}

CQelPDlgPopupMenu::CQelPDlgPopupMenu(CQelPRibbonButton* pButton, CRuntimeClass* pDlgClass, UINT nTemplateID)
    : m_pDlg(NULL),
      m_nTemplateID(0),
      m_pParentEdit(NULL),
      m_pParentMenuButton(NULL),
      m_pParentRibbonButton(pButton),
      m_nDlgData(0) {
    Init(pDlgClass, nTemplateID);
    if (m_pDlg != NULL && pButton != NULL) m_pDlg->PopupOwner = new CQelPParentRibbonButtonPtr(pButton);
}

void CQelPDlgPopupMenu::Init(CRuntimeClass* pDlgClass, UINT nTemplateID) {
    m_nTemplateID = nTemplateID;
    if (pDlgClass != NULL && pDlgClass->IsDerivedFrom(RUNTIME_CLASS(CQelPDialog)))
        m_pDlg = DYNAMIC_DOWNCAST(CQelPDialog, pDlgClass->CreateObject());
    m_bNoAnimation = TRUE;
    // No logo band: size 0, at the bottom, without the image column's gutter.
    m_iLogoSize = 0;
    m_nLogoLocation = QelLogoBottom;
    m_bLogoGutter = FALSE;
}

CQelPDlgPopupMenu::~CQelPDlgPopupMenu() { delete m_pDlg; }

int CQelPDlgPopupMenu::OnCreate(LPCREATESTRUCT) {
    if (Default() == -1) return -1;
    if (m_pDlg == NULL) return -1;
    CWnd* pParent = GetParent();
    // The popup menu's own steps for its bar: the tracking, the width
    // bounds and the owner; a ribbon element's menu takes its shadow window.
    m_wndDlgBar.m_bTrackMode = m_bTrackMode;
    if (!m_wndDlgBar.Create(this, WS_CHILD | CBRS_TOP, 1)) return -1;
    if (CQelPPopupMenu* pParentMenu = GetParentPopupMenu()) m_iMaxWidth = pParentMenu->m_iMaxWidth;
    m_wndDlgBar.m_iMaxWidth = m_iMaxWidth;
    m_wndDlgBar.m_pOwnerWnd = pParent;
    CreateShadowWindow();
    if (!m_pDlg->Create(m_nTemplateID, this)) return -1;
    m_pDlg->ShowWindow(SW_SHOWNOACTIVATE);
    m_pDlg->SetFont(&g_QelGlobalData.fontRegular);
    m_pDlg->SetOwner(GetTopLevelFrameOrOverride(pParent));
    CRect rectDlg;
    m_pDlg->GetWindowRect(&rectDlg);
    m_wndDlgBar.m_iMinWidth = rectDlg.Width();
    m_wndDlgBar.m_sizeDialog = rectDlg.Size();
    if (m_bResizable) {
        m_iMinResizeWidth = std::max<int>(m_iMinResizeWidth, rectDlg.Width());
        m_iMinResizeHeight = m_iMinResizeHeight + rectDlg.Height() - 2 * g_QelGlobalUtils.ScaleByDPI(9);
    }
    // A frame that refuses the menu makes its creation fail, as for any menu.
    if (!ActivatePopupMenu(GetTopLevelFrameOrOverride(pParent), this)) return -1;
    RecalcLayout(TRUE);
    return 0;
}

BOOL CQelPDlgPopupMenu::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked, BOOL bOwnMessage) {
    if (!CQelPPopupMenu::Create(pWndParent, x, y, hMenu, bLocked, bOwnMessage)) return FALSE;
    // The dialog takes the item bar's place.
    if (m_wndDlgBar.GetSafeHwnd() != NULL) m_wndDlgBar.ShowWindow(SW_HIDE);
    return TRUE;
}

void CQelPDlgPopupMenu::RecalcLayout(BOOL bNotify) {
    CQelPPopupMenu::RecalcLayout(bNotify);
    if (m_wndDlgBar.GetSafeHwnd() != NULL) m_wndDlgBar.ShowWindow(SW_HIDE);
    if (m_pDlg == NULL || m_pDlg->GetSafeHwnd() == NULL) return;
    CRect rect;
    GetClientRect(&rect);
    // The drawn shadow's margin (none in the customization mode), on the
    // left of a right-to-left window.
    const int d = QelCustomizeMode != NULL ? 0 : m_iShadowSize;
    if (GetExStyle() & WS_EX_LAYOUTRTL)
        rect.left += d;
    else
        rect.right -= d;
    rect.bottom -= d;
    rect.DeflateRect(GetFrameBorderSize(), GetFrameBorderSize());
    if (!m_rectResize.IsRectEmpty()) {
        if (m_bIsResizeBarOnTop)
            rect.top += m_rectResize.Height();
        else
            rect.bottom -= m_rectResize.Height();
    }
    m_pDlg->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CQelPDlgPopupMenu::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
    if (m_bResizing && !(lpwndpos->flags & SWP_NOSIZE)) {
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        m_wndDlgBar.m_sizeDialog.cx += lpwndpos->cx - rectWindow.Width();
        m_wndDlgBar.m_sizeDialog.cy += lpwndpos->cy - rectWindow.Height();
    }
    Default();
}

CWnd* CQelPDlgPopupMenu::GetParentArea(CRect& rect) {
    // A ribbon button's rectangle in the window that shows it.
    if (m_pParentRibbonButton != NULL)
        return m_pDlg != NULL && m_pDlg->PopupOwner != NULL ? m_pDlg->PopupOwner->GetParentRect(&rect) : NULL;
    // The opener's window rectangle in its parent's client coordinates.
    if (m_pDlg != NULL && m_pDlg->PopupOwner != NULL) {
        CWnd* pOpener = m_pDlg->PopupOwner->GetParentRect(&rect);
        return pOpener != NULL ? pOpener->GetParent() : NULL;
    }
    CWnd* pOpener = m_pParentMenuButton;
    if (pOpener == NULL || pOpener->GetSafeHwnd() == NULL || pOpener->GetParent() == NULL)
        return CQelPPopupMenu::GetParentArea(rect);
    pOpener->GetWindowRect(&rect);
    pOpener->GetParent()->ScreenToClient(&rect);
    return pOpener->GetParent();
}

BOOL CQelPDlgPopupMenu::IsChildListDropped() const {
    if (m_pDlg == NULL || m_pDlg->GetSafeHwnd() == NULL) return FALSE;
    HWND hFocus = ::GetFocus();
    if (hFocus == NULL || !::IsChild(m_pDlg->GetSafeHwnd(), hFocus)) return FALSE;
    // The focus may be on the edit part of a drop-down combo box.
    for (HWND h = hFocus; h != NULL && h != m_pDlg->GetSafeHwnd(); h = ::GetParent(h)) {
        WCHAR szClass[32] = {};
        ::GetClassNameW(h, szClass, 32);
        if (lstrcmpiW(szClass, L"ComboBox") == 0) return ::SendMessage(h, CB_GETDROPPEDSTATE, 0, 0) != 0;
    }
    return FALSE;
}

void CQelPDlgPopupMenu::OnDestroy() {
    if (m_pDlg != NULL && m_pDlg->PopupOwner != NULL) m_pDlg->PopupOwner->OnPopupDestroyed();
    m_pParentEdit = NULL;
    m_pParentMenuButton = NULL;
    m_pParentRibbonButton = NULL;
    if (m_pDlg != NULL && m_pDlg->GetSafeHwnd() != NULL) m_pDlg->DestroyWindow();
    CQelPPopupMenu::OnDestroy();
}
