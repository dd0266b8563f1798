// The drop-down palette button, the palette toolbar and the palette's frame
// (see CQelPDropDownToolbarButton.h).
#include <afxres.h>

#include "CQelPDropDownToolbarButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuBar.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelMenuSound.h"
#include "qel/QelCustomizeResources.h"

IMPLEMENT_SERIAL(CQelPDropDownToolbarButton, CQelPToolbarButton, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CQelPDropDownToolBar, CQelPToolBar, 1)
IMPLEMENT_SERIAL(CQelPDropDownFrame, CMiniFrameWnd, VERSIONABLE_SCHEMA | 1)

UINT CQelPDropDownToolbarButton::m_uiShowBarDelay = 500;
CQelPDropDownToolbarButton* CQelPDropDownToolbarButton::m_pButtonWithTimer = NULL;
CRect (*CQelPDropDownFrame::s_pfnWorkArea)(CPoint pt) = NULL;

namespace {

// The first line of a command's string resource.
CString CommandPrompt(UINT uiCmd) {
    CString str;
    if (!str.LoadString(uiCmd)) return CString();
    const int iBreak = str.Find(_T('\n'));
    return iBreak >= 0 ? str.Left(iBreak) : str;
}

// The timer id of the press and hold on the host bar.
const UINT_PTR kHoldTimer = 1;
// The id of the palette copy in the frame.
const UINT kCopyId = 0xE827;
}  // namespace

// ==== The button ============================================================================

CQelPDropDownToolbarButton::CQelPDropDownToolbarButton()
    : m_pToolBar(NULL),
      m_pPopupMenu(NULL),
      m_uiTimer(0),
      m_iSelectedImage(0),
      m_bInternalDraw(FALSE),
      m_bLocalUserButton(FALSE) {
    m_bLocked = TRUE;
}

CQelPDropDownToolbarButton::CQelPDropDownToolbarButton(LPCTSTR lpszName, CQelPDropDownToolBar* pToolBar)
    : CQelPDropDownToolbarButton() {
    m_strName = lpszName != NULL ? lpszName : _T("");
    m_pToolBar = pToolBar;
    SetDefaultCommand(m_nID);
}

CQelPDropDownToolbarButton::~CQelPDropDownToolbarButton() {
    KillHoldTimer();
    if (m_pPopupMenu != NULL) {
        CQelPDropDownFrame* pFrame = m_pPopupMenu;
        m_pPopupMenu = NULL;
        pFrame->m_pParentBtn = NULL;
        if (pFrame->GetSafeHwnd() != NULL) pFrame->DestroyWindow();
    }
}

void CQelPDropDownToolbarButton::SetDefaultCommand(UINT uiCmd) {
    m_nID = uiCmd;
    m_iSelectedImage = 0;
    if (m_pToolBar == NULL) return;
    int nImage = 0;
    for (int i = 0; i < m_pToolBar->GetCount(); i++) {
        CQelPToolbarButton* pButton = m_pToolBar->GetButton(i);
        if (pButton->IsSeparator()) continue;
        if (pButton->m_nID == uiCmd) {
            m_strDefaultText = pButton->m_strText;
            m_bLocalUserButton = pButton->m_bUserButton;
            m_iSelectedImage = pButton->m_bUserButton ? pButton->m_iUserImage : nImage;
            return;
        }
        nImage++;
    }
}

void CQelPDropDownToolbarButton::KillHoldTimer() {
    if (m_uiTimer != 0) {
        HWND hwnd = m_pWndParent != NULL ? m_pWndParent->GetSafeHwnd() : NULL;
        if (hwnd != NULL) ::KillTimer(hwnd, m_uiTimer);
        m_uiTimer = 0;
    }
    if (m_pButtonWithTimer == this) m_pButtonWithTimer = NULL;
}

void CALLBACK CQelPDropDownToolbarButton::OnTimerProc(HWND hwnd, UINT, UINT_PTR, DWORD) {
    CQelPDropDownToolbarButton* pButton = m_pButtonWithTimer;
    if (pButton == NULL) {
        ::KillTimer(hwnd, kHoldTimer);
        return;
    }
    pButton->OnClick(CWnd::FromHandle(hwnd), FALSE);
}

BOOL CQelPDropDownToolbarButton::OnClick(CWnd* pWnd, BOOL bDelay) {
    // A press starts the hold; the held time's end (the timer) opens the
    // palette, or closes it when it is open.
    if (m_uiTimer == 0) {
        CWnd* pBar = m_pWndParent != NULL ? m_pWndParent : pWnd;
        if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return FALSE;
        if (m_pButtonWithTimer != NULL && m_pButtonWithTimer != this) m_pButtonWithTimer->KillHoldTimer();
        m_uiTimer = ::SetTimer(pBar->GetSafeHwnd(), kHoldTimer, m_uiShowBarDelay, OnTimerProc);
        if (m_uiTimer != 0) m_pButtonWithTimer = this;
        return FALSE;
    }
    KillHoldTimer();
    if (m_pPopupMenu != NULL) {
        CQelPDropDownFrame* pFrame = m_pPopupMenu;
        m_pPopupMenu = NULL;
        if (pFrame->GetSafeHwnd() != NULL) pFrame->DestroyWindow();
    } else if (!(bDelay && DYNAMIC_DOWNCAST(CQelPPopupMenuBar, m_pWndParent) != NULL && QelCustomizeMode == NULL)) {
        DropDownToolbar(pWnd);
    }
    TellMenuBarOpenButton();
    if (m_pWndParent != NULL && m_pWndParent->GetSafeHwnd() != NULL) m_pWndParent->InvalidateRect(m_rect);
    return FALSE;
}

void CQelPDropDownToolbarButton::TellMenuBarOpenButton() {
    CQelPMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPMenuBar, m_pWndParent);
    if (pMenuBar != NULL && pMenuBar->GetSafeHwnd() != NULL) pMenuBar->SetHotButton(m_pPopupMenu != NULL ? this : NULL);
}

BOOL CQelPDropDownToolbarButton::OnClickUp() {
    if (m_uiTimer != 0) {
        // A short click: the bar sends the default command.
        KillHoldTimer();
        return FALSE;
    }
    if (m_pPopupMenu != NULL) {
        CQelPDropDownFrame* pFrame = m_pPopupMenu;
        m_pPopupMenu = NULL;
        if (pFrame->GetSafeHwnd() != NULL) pFrame->DestroyWindow();
        TellMenuBarOpenButton();
    }
    return TRUE;
}

BOOL CQelPDropDownToolbarButton::DropDownToolbar(CWnd* pWnd) {
    if (m_pToolBar == NULL || m_pPopupMenu != NULL) return FALSE;
    if (pWnd == NULL) pWnd = m_pWndParent;
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return FALSE;
    CWnd* pBarWnd = m_pWndParent != NULL && m_pWndParent->GetSafeHwnd() != NULL ? m_pWndParent : pWnd;
    const BOOL bRTL = (pBarWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, m_pWndParent);
    CPoint pt;
    if (pBar == NULL || pBar->IsHorizontal())
        pt = bRTL ? CPoint(m_rect.right + 1, m_rect.bottom) : CPoint(m_rect.left - 1, m_rect.bottom);
    else
        pt = bRTL ? CPoint(m_rect.left - 1, m_rect.top) : CPoint(m_rect.right + 1, m_rect.top);
    pWnd->ClientToScreen(&pt);

    CQelPDropDownFrame* pFrame = new CQelPDropDownFrame;
    pFrame->m_pParentBtn = this;
    m_pPopupMenu = pFrame;
    if (!pFrame->Create(pWnd, pt.x, pt.y, m_pToolBar)) {
        // A window that failed in its creation has cleared the pointer and
        // deleted itself; one that was never made is deleted here.
        if (m_pPopupMenu == pFrame) {
            m_pPopupMenu = NULL;
            if (pFrame->GetSafeHwnd() == NULL) delete pFrame;
        }
        return FALSE;
    }
    return TRUE;
}

void CQelPDropDownToolbarButton::OnFrameClosed() {
    m_pPopupMenu = NULL;
    m_nStyle &= ~TBBS_PRESSED;
}

CSize CQelPDropDownToolbarButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) {
    if (m_nID == 0 && m_pToolBar != NULL) {
        for (int i = 0; i < m_pToolBar->GetCount(); i++)
            if (!m_pToolBar->GetButton(i)->IsSeparator()) {
                SetDefaultCommand(m_pToolBar->GetButton(i)->m_nID);
                break;
            }
    }
    const int iImage = m_iImage, iUserImage = m_iUserImage;
    const BOOL bImage = m_bImage, bUser = m_bUserButton;
    m_iImage = m_iUserImage = m_iSelectedImage;
    m_bImage = TRUE;
    m_bUserButton = m_bLocalUserButton;
    CSize size = CQelPToolbarButton::OnCalculateSize(pDC, sizeDefault, bHorz);
    m_iImage = iImage;
    m_iUserImage = iUserImage;
    m_bImage = bImage;
    m_bUserButton = bUser;
    const int nArrow = g_QelGlobalUtils.ScaleByDPI(7);
    size.cx += CQelPToolBar::LargeIcons ? nArrow + 2 : nArrow / 2 + 1;
    return size;
}

void CQelPDropDownToolbarButton::OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz,
                                        BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                        BOOL bGrayDisabledButtons) {
    FillBackground(pDC, rect, bHighlight, FALSE);
    const int nArrow = CQelPToolBar::LargeIcons ? 2 * g_QelGlobalUtils.ScaleByDPI(7) : g_QelGlobalUtils.ScaleByDPI(7);
    const int nInset = CQelPToolBar::LargeIcons ? g_QelGlobalUtils.ScaleByDPI(7) : nArrow / 2 + 1;

    CQelPDropDownToolBar* pPalette = DYNAMIC_DOWNCAST(CQelPDropDownToolBar, m_pToolBar);
    if (pPalette != NULL) {
        m_bInternalDraw = TRUE;
        CQelPToolBarImages* pStrip = NULL;
        if (m_bLocalUserButton)
            pStrip = CQelPToolBar::GetUserImages();
        else
            pStrip = pPalette->GetImages();
        if (pStrip != NULL && pStrip->GetTransparentColor() != g_QelGlobalData.clrBtnFace)
            pStrip->SetTransparentColor(g_QelGlobalData.clrBtnFace);
        QelImagePassState pass;
        const CSize sizeImage = g_QelGlobalUtils.ScaleSizeByDPI(pPalette->GetImageSize());
        const BOOL bPass = pStrip != NULL && pStrip->PrepareDrawImage(pass, sizeImage);
        const int iImage = m_iImage, iUserImage = m_iUserImage;
        const BOOL bImage = m_bImage, bUser = m_bUserButton, bText = m_bText;
        const CString strText = m_strText;
        m_iImage = m_iUserImage = m_iSelectedImage;
        m_bImage = TRUE;
        m_bUserButton = m_bLocalUserButton;
        if (m_bTextBelow && bHorz) {
            m_strText = !m_strDefaultText.IsEmpty() ? m_strDefaultText : CommandPrompt(m_nID);
        }
        CRect rectContent = rect;
        if (!m_bLocalUserButton) rectContent.right -= nArrow / 2 + 1;
        m_bDisableFill = TRUE;
        CQelPToolbarButton::OnDraw(pDC, rectContent, bPass ? pStrip : NULL, bHorz, bCustomizeMode, bHighlight, FALSE,
                                   bGrayDisabledButtons);
        m_bDisableFill = FALSE;
        m_strText = strText;
        m_bText = bText;
        m_iImage = iImage;
        m_iUserImage = iUserImage;
        m_bImage = bImage;
        m_bUserButton = bUser;
        if (bPass) pStrip->EndDrawImage(pass);
        m_bInternalDraw = FALSE;
    }

    // The triangle in the bottom-right corner.
    const int p = (m_nStyle & TBBS_PRESSED) ? 1 : 0;
    const int R = rect.right + p, Bt = rect.bottom + p;
    POINT pts[3] = {
        {R - nArrow - 1, Bt - nInset + 1}, {R - nInset + 1, Bt - nInset + 1}, {R - nInset + 1, Bt - nArrow - 1}};
    // The bar colours of the look.
    CBrush brush((m_nStyle & TBBS_DISABLED) ? g_QelGlobalData.clrThemeShadow : g_QelGlobalData.clrThemeText);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
    pDC->Polygon(pts, 3);
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);

    if (bCustomizeMode || !HasHotBorder() || !bDrawBorder) return;
    if (m_pPopupMenu != NULL || (m_nStyle & (TBBS_PRESSED | TBBS_CHECKED))) {
        const BOOL bReal = m_nID != 0 && m_nID != (UINT)-1;
        CQelPVisualManager::GetInstance()->OnDrawButtonBorder(
            pDC, this, rect, bReal ? CQelPVisualManager::ButtonsIsPressed : CQelPVisualManager::ButtonsIsHighlighted);
    } else if (bHighlight && !(m_nStyle & (TBBS_CHECKED | TBBS_DISABLED | TBBS_INDETERMINATE))) {
        CQelPVisualManager::GetInstance()->OnDrawButtonBorder(pDC, this, rect,
                                                              CQelPVisualManager::ButtonsIsHighlighted);
    }
}

void CQelPDropDownToolbarButton::OnParentChanged(CWnd* pWndParent) {
    CQelPToolbarButton::OnParentChanged(pWndParent);
    m_bText = FALSE;
    m_strText.Empty();
    m_bUserButton = FALSE;
}

void CQelPDropDownToolbarButton::OnCancelMode() {
    if (m_pWndParent != NULL && m_pWndParent->GetSafeHwnd() != NULL) m_pWndParent->InvalidateRect(m_rect);
}

void CQelPDropDownToolbarButton::CopyFrom(const CQelPToolbarButton& src) {
    CQelPToolbarButton::CopyFrom(src);
    const CQelPDropDownToolbarButton* p =
        DYNAMIC_DOWNCAST(CQelPDropDownToolbarButton, const_cast<CQelPToolbarButton*>(&src));
    if (p == NULL) return;
    m_pToolBar = p->m_pToolBar;
    m_strName = p->m_strName;
    m_iSelectedImage = p->m_iSelectedImage;
    m_strDefaultText = p->m_strDefaultText;
    m_bLocalUserButton = p->m_bLocalUserButton;
    m_bDragFromCollection = FALSE;
}

BOOL CQelPDropDownToolbarButton::CopyToMenuButton(CQelPToolbarMenuButton& menuButton) const {
    if (m_pToolBar == NULL || !CQelPToolbarButton::CopyToMenuButton(menuButton)) return FALSE;
    HMENU hMenu = ::CreatePopupMenu();
    if (hMenu == NULL) return FALSE;
    for (int i = 0; i < m_pToolBar->GetCount(); i++) {
        CQelPToolbarButton* pButton = m_pToolBar->GetButton(i);
        if (pButton->IsSeparator()) {
            ::AppendMenu(hMenu, MF_SEPARATOR, 0, NULL);
        } else if (pButton->m_nID != 0 && pButton->m_nID != (UINT)-1) {
            CString strText = pButton->m_strText;
            if (strText.IsEmpty()) strText = CommandPrompt(pButton->m_nID);
            ::AppendMenu(hMenu, MF_STRING, pButton->m_nID, strText);
        }
    }
    menuButton.m_nID = 0;
    menuButton.m_strText = m_strName;
    menuButton.m_iImage = -1;
    menuButton.m_bImage = FALSE;
    menuButton.CreateFromMenu(hMenu);
    ::DestroyMenu(hMenu);
    return TRUE;
}

BOOL CQelPDropDownToolbarButton::PrepareCustomizeMenu(CMenu* pMenu) {
    if (pMenu == NULL) return FALSE;
    for (UINT id : {ID_QELP_BUTTON_COPY_IMAGE, ID_QELP_BUTTON_APPEARANCE, ID_QELP_BUTTON_IMAGE, ID_QELP_BUTTON_TEXT,
                    ID_QELP_BUTTON_IMAGE_AND_TEXT})
        pMenu->EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
    return TRUE;
}

int CQelPDropDownToolbarButton::DrawInCommandList(CDC* pDC, const CRect& rect, BOOL bSelected) {
    const CString strText = m_strText;
    m_strText = m_strName;
    const int nWidth = CQelPToolbarButton::DrawInCommandList(pDC, rect, bSelected);
    m_strText = strText;
    return nWidth;
}

void CQelPDropDownToolbarButton::Serialize(CArchive& ar) {
    CQelPToolbarButton::Serialize(ar);
    if (ar.IsStoring()) {
        const DWORD dwId =
            m_pToolBar != NULL && m_pToolBar->GetSafeHwnd() != NULL ? (DWORD)m_pToolBar->GetDlgCtrlID() : 0;
        ar << dwId << m_strName << (DWORD)m_iSelectedImage;
        return;
    }
    DWORD dwId = 0, dwImage = 0;
    ar >> dwId >> m_strName >> dwImage;
    m_iSelectedImage = (int)dwImage;
    m_pToolBar = NULL;
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPDropDownToolBar* pBar = DYNAMIC_DOWNCAST(CQelPDropDownToolBar, QelAllToolbars.GetNext(pos));
        if (pBar != NULL && pBar->GetSafeHwnd() != NULL && (DWORD)pBar->GetDlgCtrlID() == dwId) {
            m_pToolBar = pBar;
            break;
        }
    }
    if (m_pToolBar != NULL) SetDefaultCommand(m_nID);
}

// ==== The palette toolbar ====================================================================

void CQelPToolBar::ShareLockedImagesOf(CQelPToolBar& source) {
    m_bLocked = TRUE;
    // Borrowed strips: the source keeps its bitmaps, and a strip whose
    // source goes first is left empty rather than holding a deleted bitmap.
    source.m_ImagesLocked.CopyTemp(m_ImagesLocked);
    source.m_ColdImagesLocked.CopyTemp(m_ColdImagesLocked);
    source.m_DisabledImagesLocked.CopyTemp(m_DisabledImagesLocked);
    source.m_LargeImagesLocked.CopyTemp(m_LargeImagesLocked);
    source.m_LargeColdImagesLocked.CopyTemp(m_LargeColdImagesLocked);
    source.m_LargeDisabledImagesLocked.CopyTemp(m_LargeDisabledImagesLocked);
    m_sizeButtonLocked = source.m_sizeButtonLocked;
    m_sizeImageLocked = source.m_sizeImageLocked;
    m_sizeCurButtonLocked = source.m_sizeCurButtonLocked;
    m_sizeCurImageLocked = source.m_sizeCurImageLocked;
}

BEGIN_MESSAGE_MAP(CQelPDropDownToolBar, CQelPToolBar)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CQelPDropDownToolBar::CQelPDropDownToolBar() : m_ptLastMove(-1, -1) {
    m_bLocked = TRUE;
    // Commands and their states go to the palette's owner, never to the
    // frame that shows a copy of it.
    m_bRouteThroughFrame = FALSE;
}

BOOL CQelPDropDownToolBar::LoadBitmap(UINT uiResID, UINT uiColdResID, UINT uiMenuResID, BOOL, UINT uiDisabledResID,
                                      UINT uiMenuDisabledResID) {
    return CQelPToolBar::LoadBitmap(uiResID, uiColdResID, uiMenuResID, TRUE, uiDisabledResID, uiMenuDisabledResID);
}

BOOL CQelPDropDownToolBar::LoadToolBar(UINT uiResID, UINT uiColdResID, UINT uiMenuResID, BOOL, UINT uiDisabledResID,
                                       UINT uiMenuDisabledResID, UINT uiHotResID) {
    return CQelPToolBar::LoadToolBar(uiResID, uiColdResID, uiMenuResID, TRUE, uiDisabledResID, uiMenuDisabledResID,
                                     uiHotResID);
}

void CQelPDropDownToolBar::OnUpdateCmdUI(CWnd*, BOOL bDisableIfNoHandler) {
    CQelPToolBar::OnUpdateCmdUI(GetCommandTarget(), bDisableIfNoHandler);
}

void CQelPDropDownToolBar::GetMessageString(UINT nID, CString& rMessage) const {
    // The prompt comes from the frame above the palette frame.
    CFrameWnd* pFrame = GetParentFrame();
    CFrameWnd* pOuter = pFrame != NULL ? pFrame->GetParentFrame() : NULL;
    if (pOuter == NULL) pOuter = DYNAMIC_DOWNCAST(CFrameWnd, AfxGetMainWnd());
    if (pOuter != NULL && pOuter != pFrame)
        pOuter->GetMessageString(nID, rMessage);
    else
        CQelPToolBar::GetMessageString(nID, rMessage);
}

BOOL CQelPDropDownToolBar::OnSendCommand(CQelPToolbarButton* pButton) {
    if (pButton == NULL || pButton->IsDisabled() || pButton->m_nID == 0 || pButton->m_nID == (UINT)-1) return FALSE;
    CQelPDropDownFrame* pFrame = DYNAMIC_DOWNCAST(CQelPDropDownFrame, GetParent());
    if (pFrame != NULL && pFrame->m_pParentBtn != NULL) {
        CQelPDropDownToolbarButton* pParentBtn = pFrame->m_pParentBtn;
        pParentBtn->SetDefaultCommand(pButton->m_nID);
        if (CWnd* pHost = pParentBtn->GetParentWnd())
            if (pHost->GetSafeHwnd() != NULL) pHost->InvalidateRect(pParentBtn->Rect());
    }
    CWnd* pOwner = GetOwner();
    if (pOwner == NULL) pOwner = GetParent();
    if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL) pOwner->PostMessage(WM_COMMAND, pButton->m_nID, 0);
    // The frame (and this copy with it) goes once the release is over:
    // closed here, it would delete this copy inside its own release handling.
    if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) pFrame->PostMessage(WM_CLOSE);
    return TRUE;
}

void CQelPDropDownToolBar::OnMouseMove(UINT nFlags, CPoint point) {
    if (point == m_ptLastMove) return;
    m_ptLastMove = point;
    int iHot = HitTest(point);
    CQelPToolbarButton* pHot = GetButton(iHot);
    if (pHot != NULL && (pHot->IsSeparator() || pHot->IsDisabled())) iHot = -1;
    if (!m_bTracked) {
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
        m_bTracked = ::TrackMouseEvent(&tme);
    }
    if (iHot == m_iHighlighted) return;
    if (CQelPToolbarButton* pOld = GetButton(m_iHighlighted)) {
        pOld->m_nStyle &= ~TBBS_PRESSED;
        InvalidateButton(m_iHighlighted);
    }
    m_iHighlighted = iHot;
    if (CQelPToolbarButton* pNew = GetButton(iHot)) {
        // The mouse button is still down from the press on the drop-down button.
        pNew->m_nStyle |= TBBS_PRESSED;
        InvalidateButton(iHot);
        ShowCommandMessageString(pNew->m_nID);
    } else {
        CWnd* pTarget = GetCommandTarget();
        if (pTarget != NULL && pTarget->GetSafeHwnd() != NULL)
            pTarget->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    }
    UpdateWindow();
    (void)nFlags;
}

void CQelPDropDownToolBar::OnLButtonUp(UINT nFlags, CPoint point) {
    if (QelCustomizeMode != NULL) {
        CQelPToolBar::OnLButtonUp(nFlags, point);
        return;
    }
    CRect rectClient;
    GetClientRect(&rectClient);
    if (!rectClient.PtInRect(point)) {
        if (GetCapture() == this) ReleaseCapture();
        if (CWnd* pFrame = GetParent()) pFrame->PostMessage(WM_CLOSE);
        return;
    }
    m_iButtonCapture = m_iHighlighted;
    if (CQelPToolbarButton* pButton = GetButton(m_iButtonCapture)) pButton->m_nStyle &= ~TBBS_PRESSED;
    CQelPToolBar::OnLButtonUp(nFlags, point);
}

// ==== The frame ==============================================================================

BEGIN_MESSAGE_MAP(CQelPDropDownFrame, CMiniFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_WM_ERASEBKGND()
    ON_WM_ACTIVATEAPP()
END_MESSAGE_MAP()

CQelPDropDownFrame::CQelPDropDownFrame()
    : m_pParentBtn(NULL),
      m_pWndOriginToolbar(NULL),
      m_pToolBarSource(NULL),
      m_x(0),
      m_y(0),
      m_bAutoDestroyParent(TRUE) {}

CQelPDropDownFrame::~CQelPDropDownFrame() {
    if (m_pWndOriginToolbar != NULL) {
        if (m_bAutoDestroyParent && m_pWndOriginToolbar->GetSafeHwnd() != NULL) m_pWndOriginToolbar->DestroyWindow();
        delete m_pWndOriginToolbar;
        m_pWndOriginToolbar = NULL;
    }
}

CRect CQelPDropDownFrame::MonitorWorkArea(CPoint pt) {
    CRect rect;
    MONITORINFO mi = {sizeof(mi)};
    HMONITOR hMonitor = ::MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST);
    if (hMonitor != NULL && ::GetMonitorInfo(hMonitor, &mi)) return mi.rcWork;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &rect, 0);
    return rect;
}

BOOL CQelPDropDownFrame::Create(CWnd* pWndParent, int x, int y, CQelPToolBar* pToolBar) {
    PlayMenuSound(QelMenuSoundPopup);
    const CString strClass =
        ::AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1), NULL);
    m_pToolBarSource = pToolBar;
    if (x != -1 || y != -1) {
        m_x = x;
        m_y = y;
    } else if (pWndParent != NULL && pWndParent->GetSafeHwnd() != NULL) {
        CPoint pt(0, 0);
        pWndParent->ClientToScreen(&pt);
        m_x = pt.x + 5;
        m_y = pt.y + 5;
    } else {
        m_x = m_y = 0;
    }
    DWORD dwExStyle = 0;
    HWND hwndOwner = NULL;
    if (pWndParent != NULL && pWndParent->GetSafeHwnd() != NULL) {
        if (pWndParent->GetExStyle() & WS_EX_LAYOUTRTL) dwExStyle |= WS_EX_LAYOUTRTL;
        CWnd* pOwner = pWndParent->GetOwner();
        hwndOwner = pOwner != NULL                    ? pOwner->GetSafeHwnd()
                    : pWndParent->GetParent() != NULL ? pWndParent->GetParent()->GetSafeHwnd()
                                                      : pWndParent->GetSafeHwnd();
    }
    if (!CreateEx(dwExStyle, strClass, m_strWindowName, WS_POPUP, m_x, m_y, 0, 0, hwndOwner, NULL)) return FALSE;
    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

int CQelPDropDownFrame::OnCreate(LPCREATESTRUCT) {
    if (Default() == -1) return -1;
    CQelPToolBar* pHost = m_pParentBtn != NULL ? DYNAMIC_DOWNCAST(CQelPToolBar, m_pParentBtn->GetParentWnd()) : NULL;
    const BOOL bHorz = pHost == NULL || pHost->IsHorizontal();
    if (m_pToolBarSource == NULL) return -1;
    CQelPDropDownToolBar* pCopy =
        DYNAMIC_DOWNCAST(CQelPDropDownToolBar, m_pToolBarSource->GetRuntimeClass()->CreateObject());
    if (pCopy == NULL) return -1;
    m_pWndOriginToolbar = pCopy;
    const DWORD dwStyle =
        WS_CHILD | WS_VISIBLE | (bHorz ? (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT) : (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM));
    if (!pCopy->CreateEx(this, TBSTYLE_FLAT, dwStyle, CRect(1, 1, 1, 1), kCopyId)) return -1;
    pCopy->ShareLockedImagesOf(*m_pToolBarSource);
    pCopy->SetBarStyle(pCopy->GetBarStyle() & ~CBRS_GRIPPER);
    CWnd* pOwner = m_pToolBarSource->GetOwner();
    pCopy->SetOwner(pOwner != NULL ? pOwner : m_pToolBarSource->GetParent());
    pCopy->m_bMenuMode = m_pToolBarSource->m_bMenuMode;
    // The copy holds copies of the palette's buttons of its own.
    for (int i = 0; i < m_pToolBarSource->GetCount(); i++) pCopy->InsertButton(*m_pToolBarSource->GetButton(i));
    RecalcLayout();
    ::ReleaseCapture();
    pCopy->SetCapture();
    return 0;
}

void CQelPDropDownFrame::RecalcLayout(BOOL) {
    if (GetSafeHwnd() == NULL || m_pWndOriginToolbar == NULL || m_pWndOriginToolbar->GetSafeHwnd() == NULL) return;
    CQelPToolBar* pHost = m_pParentBtn != NULL ? DYNAMIC_DOWNCAST(CQelPToolBar, m_pParentBtn->GetParentWnd()) : NULL;
    const BOOL bHorz = pHost == NULL || pHost->IsHorizontal();
    CSize size = m_pWndOriginToolbar->CalcFixedLayout(FALSE, m_pWndOriginToolbar->IsHorizontal());
    size.cx += 6;
    size.cy += 8;
    const CRect rectWork = s_pfnWorkArea != NULL ? s_pfnWorkArea(CPoint(m_x, m_y)) : MonitorWorkArea(CPoint(m_x, m_y));
    int x = m_x, y = m_y;
    if (x + size.cx > rectWork.right) {
        if (pHost != NULL && !bHorz && pHost->GetSafeHwnd() != NULL) {
            CRect rectBar;
            pHost->GetWindowRect(&rectBar);
            x = rectBar.left - size.cx;
        } else {
            x = rectWork.right - size.cx - 1;
        }
    }
    if (y + size.cy > rectWork.bottom) {
        if (m_pParentBtn != NULL)
            y = y - size.cy - m_pParentBtn->Rect().Height() - 4;
        else
            y = std::max(0L, (LONG)(y - size.cy));
    }
    SetWindowPos(NULL, x, y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CQelPDropDownFrame::OnSize(UINT nType, int cx, int cy) {
    CMiniFrameWnd::OnSize(nType, cx, cy);
    if (m_pWndOriginToolbar != NULL && m_pWndOriginToolbar->GetSafeHwnd() != NULL)
        m_pWndOriginToolbar->SetWindowPos(NULL, 2, 2, cx - 4, cy - 4, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CQelPDropDownFrame::OnEraseBkgnd(CDC* pDC) {
    CRect rect;
    GetClientRect(&rect);
    pDC->FillSolidRect(rect, g_QelGlobalData.clrThemeFace);
    return TRUE;
}

void CQelPDropDownFrame::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.FillRect(rect, &g_QelGlobalData.brThemeFace);
    CQelPVisualManager::GetInstance()->OnDrawFloatingToolbarBorder(&dc, m_pWndOriginToolbar, rect, CRect(2, 2, 2, 2));
}

void CQelPDropDownFrame::OnActivateApp(BOOL bActive, DWORD dwThreadID) {
    CMiniFrameWnd::OnActivateApp(bActive, dwThreadID);
    if (!bActive && QelCustomizeMode == NULL) SendMessage(WM_CLOSE);
}

void CQelPDropDownFrame::OnDestroy() {
    if (m_pParentBtn != NULL) {
        CQelPDropDownToolbarButton* pButton = m_pParentBtn;
        pButton->OnFrameClosed();
        // The host bar ends its pressed state.
        CWnd* pHost = pButton->GetParentWnd();
        if (pHost != NULL && pHost->GetSafeHwnd() != NULL) {
            CPoint pt;
            ::GetCursorPos(&pt);
            pHost->ScreenToClient(&pt);
            pHost->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        }
    }
    CMiniFrameWnd::OnDestroy();
}

void CQelPDropDownFrame::PostNcDestroy() {
    if (m_pParentBtn != NULL) m_pParentBtn->OnCancelMode();
    delete this;
}
