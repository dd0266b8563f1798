// The outlook window: page buttons, page area, painting and page changes
// (see the header).
#include <algorithm>
#include <cstdlib>

#include "CQelPBaseControlBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingCBWrapper.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "CQelPMenuImages.h"
#include "CQelPOutlookBar.h"
#include "CQelPOutlookBarPane.h"
#include "CQelPOutlookButton.h"
#include "CQelPOutlookCustomizeButton.h"
#include "CQelPOutlookPopupButton.h"
#include "CQelPOutlookWnd.h"
#include "CQelPToolbarButton.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "QelTabNeighbours.h"

IMPLEMENT_DYNCREATE(CQelPOutlookWnd, CQelPBaseTabWnd)

BOOL CQelPOutlookWnd::m_bPageAnimation = FALSE;
CQelPOutlookWnd::PagePauseProc CQelPOutlookWnd::m_pfnPagePause = ::Sleep;

namespace {
// The window's commands run from 61952 (show more large buttons) to 61962.
const UINT kLastNavigationCommand = 61962;
}  // namespace

BEGIN_MESSAGE_MAP(CQelPOutlookWnd, CQelPBaseTabWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_PRINTCLIENT, &CQelPOutlookWnd::OnPrintClient)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CANCELMODE()
    ON_MESSAGE(WM_MOUSELEAVE, &CQelPOutlookWnd::OnMouseLeave)
    ON_REGISTERED_MESSAGE(QelM_UPDATETOOLTIPS, &CQelPOutlookWnd::OnUpdateToolTips)
    ON_COMMAND_RANGE(CQelPOutlookCustomizeButton::CmdShowMoreButtons, kLastNavigationCommand,
                     &CQelPOutlookWnd::OnNavigationCommand)
    ON_UPDATE_COMMAND_UI_RANGE(CQelPOutlookCustomizeButton::CmdShowMoreButtons, kLastNavigationCommand,
                               &CQelPOutlookWnd::OnUpdateNavigationCommand)
END_MESSAGE_MAP()

namespace {

// The scroll buttons' border style: semi-flat.
const int kOutlookScrollButtonStyle = 2;
// The held scroll buttons repeat every 100 ms.
const int kOutlookScrollRepeatDelay = 100;
const UINT kOutlookWindowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

}  // namespace

CQelPOutlookWnd::CQelPOutlookWnd()
    : m_rectPageArea(0, 0, 0, 0),
      m_bDrawFrame(TRUE),
      m_bDrawSeparator(TRUE),
      m_nBorderSize(0),
      m_nVisiblePageButtons(-1),
      m_bUserLayout(FALSE),
      m_bScrollButtons(FALSE),
      m_nPageButtonTextAlign(TextAlignCentre),
      m_bPrinting(FALSE),
      m_rectCaption(0, 0, 0, 0),
      m_bCaptionShown(TRUE),
      m_bCollapsible(FALSE),
      m_bCollapsed(FALSE),
      m_pCollapsedPage(NULL),
      m_bPopupOpen(FALSE),
      m_nExpandedWidth(0),
      m_bCustomizeButton(TRUE),
      m_rectSplitter(0, 0, 0, 0),
      m_bSplitterDragging(FALSE),
      m_nMaxPageButtons(0),
      m_sizePageImage(0, 0),
      m_bAlphaImages(FALSE),
      m_bTrackingLeave(FALSE),
      m_strCollapseText(_T("Minimize")),
      m_strExpandText(_T("Expand")) {
    m_bIsOutlookWnd = TRUE;
    m_bActivateOnBtnUp = TRUE;
    m_bEnableTabSwap = FALSE;
    for (CQelPOutlookSrcrollButton* pButton : {&m_btnUp, &m_btnDown}) {
        pButton->m_nFlatStyle = kOutlookScrollButtonStyle;
        pButton->m_bDrawFocus = FALSE;
    }
}

CQelPOutlookWnd::~CQelPOutlookWnd() { DeleteCaptionButtons(); }

BOOL CQelPOutlookWnd::Create(const RECT& rect, CWnd* pParentWnd, UINT nID) {
    if (!CWnd::Create(NULL, _T(""), kOutlookWindowStyle, rect, pParentWnd, nID)) return FALSE;
    RecalcTabsHeight();
    m_bHighLightTabs = TRUE;
    return TRUE;
}

int CQelPOutlookWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPBaseTabWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (lpCreateStruct->lpszName == NULL || lpCreateStruct->lpszName[0] == 0) SetWindowText(_T("ShortcutsContainer"));
    CreateScrollButton(m_btnUp, CQelPMenuImages::IdArrowUpLarge);
    CreateScrollButton(m_btnDown, CQelPMenuImages::IdArrowDownLarge);
    CreatePageToolbar();
    LOGFONT lf = {};
    g_QelGlobalData.fontRegular.GetLogFont(&lf);
    lf.lfEscapement = lf.lfOrientation = 900;
    m_fontVertical.CreateFontIndirect(&lf);
    m_nExpandedWidth = std::max(m_nExpandedWidth, (int)lpCreateStruct->cx);
    // A window without its tooltip control still works.
    if (CQelPTooltipManager::CreateToolTip(m_pToolTip, this, QelTooltipTab)) {
        AddCollapseTool();
        m_pToolTip->SetWindowPos(CWnd::FromHandle(HWND_TOP), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    return 0;
}

void CQelPOutlookWnd::AddCollapseTool() {
    if (m_pToolTip->GetSafeHwnd() == NULL) return;
    CRect rectEmpty(0, 0, 0, 0);
    m_pToolTip->AddTool(this, m_strCollapseText, &rectEmpty, CollapseToolId);
}

LRESULT CQelPOutlookWnd::OnUpdateToolTips(WPARAM wParam, LPARAM) {
    if ((wParam & QelTooltipTab) == 0) return 0;
    CQelPTooltipManager::CreateToolTip(m_pToolTip, this, QelTooltipTab);
    if (m_pToolTip->GetSafeHwnd() == NULL) return 0;
    for (int i = 0; i < m_iTabsNum; i++) AddTabTools(m_arTabs[i]);
    AddCollapseTool();
    RecalcLayout();
    return 0;
}

BOOL CQelPOutlookWnd::PreTranslateMessage(MSG* pMsg) {
    if (CQelPTooltipManager::IsRelayedMessage(pMsg->message) && m_pToolTip->GetSafeHwnd() != NULL)
        m_pToolTip->RelayEvent(pMsg);
    return CQelPBaseTabWnd::PreTranslateMessage(pMsg);
}

void CQelPOutlookWnd::CreateScrollButton(CQelPOutlookSrcrollButton& button, int nGlyph) {
    button.Create(_T(""), WS_CHILD, CRect(0, 0, 0, 0), this, (UINT)-1);
    button.SetMenuGlyph(nGlyph);
    button.SetAutoRepeatDelay(kOutlookScrollRepeatDelay);
}

CQelPOutlookBar* CQelPOutlookWnd::GetOutlookBar() const { return DYNAMIC_DOWNCAST(CQelPOutlookBar, GetParent()); }

// ---- Scroll buttons ---------------------------------------------------------------------------

void CQelPOutlookWnd::EnableScrollButtons(BOOL bEnable, BOOL bEnableUp, BOOL bEnableDown) {
    const BOOL bOld = m_bScrollButtons;
    // A navigation pane scrolls no page with buttons.
    m_bScrollButtons = bEnable && !IsNavigationPaneMode();
    for (CQelPOutlookSrcrollButton* pButton : {&m_btnUp, &m_btnDown}) {
        if (pButton->GetSafeHwnd() == NULL) continue;
        if (m_bScrollButtons) {
            const BOOL bUp = pButton == &m_btnUp;
            const BOOL bEnabled = bUp ? bEnableUp : bEnableDown;
            pButton->ShowWindow(SW_SHOWNOACTIVATE);
            pButton->EnableWindow(bEnabled);
            pButton->SetMenuGlyph(bUp ? CQelPMenuImages::IdArrowUpLarge : CQelPMenuImages::IdArrowDownLarge,
                                  CQelPVisualManager::GetInstance()->GetButtonGlyphState(pButton, !bEnabled));
        } else {
            pButton->ShowWindow(SW_HIDE);
        }
        pButton->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    if (bOld != m_bScrollButtons) RecalcLayout();
}

BOOL CQelPOutlookWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    CQelPOutlookBar* pBar = GetOutlookBar();
    const HWND hFrom = (HWND)lParam;
    if (pBar != NULL && hFrom != NULL && (hFrom == m_btnUp.GetSafeHwnd() || hFrom == m_btnDown.GetSafeHwnd())) {
        CQelPOutlookSrcrollButton& button = hFrom == m_btnUp.GetSafeHwnd() ? m_btnUp : m_btnDown;
        pBar->OnScrollPage(&button == &m_btnDown);
        // A button that has just become disabled would keep the focus.
        if (!button.IsWindowEnabled()) SetFocus();
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

// ---- Layout -----------------------------------------------------------------------------------

BOOL CQelPOutlookWnd::ShowsPageButtons() const { return GetVisibleTabsNum() > 1 || !IsHideSingleTab(); }

void CQelPOutlookWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    if (m_bCollapsible) {
        // Wider than a collapsed strip, the window counts as expanded.
        if (GetCollapsedWidth() + 10 < cx) {
            m_nExpandedWidth = cx;
            m_bCollapsed = FALSE;
        } else {
            m_bCollapsed = TRUE;
        }
    }
    RecalcLayout();
}

void CQelPOutlookWnd::RecalcLayout() {
    const int H = GetTabsHeight();
    if (GetSafeHwnd() == NULL || H == 0) return;
    for (CQelPOutlookSrcrollButton* pButton : {&m_btnUp, &m_btnDown})
        if (pButton->GetSafeHwnd() != NULL) pButton->SendMessage(WM_CANCELMODE);

    if (m_pToolTip->GetSafeHwnd() != NULL) m_pToolTip->SetToolRect(this, CollapseToolId, CRect(0, 0, 0, 0));

    CRect rectLayout;
    GetClientRect(rectLayout);
    rectLayout.DeflateRect(m_nBorderSize + 1, m_nBorderSize + 1);
    if (IsNavigationPaneMode()) {
        RecalcNavigationLayout(rectLayout);
        return;
    }
    for (int i = 0; i < m_arCaptionButtons.GetSize(); i++) m_arCaptionButtons[i]->m_rect.SetRectEmpty();
    m_rectCaption.SetRectEmpty();
    m_rectSplitter.SetRectEmpty();
    m_rectPageArea = rectLayout;
    if (ShowsPageButtons()) {
        m_rectPageArea.DeflateRect(0, 1);
        PlacePageButtons(rectLayout);
    }
    PlacePageWindows();

    if (GetVisibleTabsNum() > 0)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    else
        ShowWindow(SW_HIDE);
    if (m_wndPageToolbar.GetSafeHwnd() != NULL) m_wndPageToolbar.ShowWindow(SW_HIDE);
    for (CQelPOutlookSrcrollButton* pButton : {&m_btnUp, &m_btnDown})
        if (pButton->GetSafeHwnd() != NULL)
            pButton->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (CWnd* pParent = GetParent()) pParent->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPOutlookWnd::PlacePageButtons(const CRect& rectLayout) {
    const int H = GetTabsHeight();
    const UINT uiButtonFlags = SWP_NOZORDER | SWP_NOACTIVATE;
    int nVisibleAfterActive = 0;
    for (int i = m_iActiveTab + 1; i < m_iTabsNum; i++)
        if (m_arTabs[i]->m_bVisible) nVisibleAfterActive++;

    int y = rectLayout.top;
    for (int i = 0; i < m_iTabsNum; i++) {
        CQelPTabInfo* pTab = m_arTabs[i];
        if (!pTab->m_bVisible) {
            pTab->m_rect.SetRectEmpty();
            UpdateTabToolRect(i, FALSE);
            continue;
        }
        CRect rect(rectLayout.left, y, rectLayout.right + 1, y + H);
        // The scroll buttons take the square at the right end of the active
        // page's button and the next one's.
        if (m_bScrollButtons && (i == m_iActiveTab || i == m_iActiveTab + 1)) {
            rect.right -= H;
            CQelPOutlookSrcrollButton& button = i == m_iActiveTab ? m_btnUp : m_btnDown;
            button.SetWindowPos(NULL, rect.right, rect.top, H, rect.Height(), uiButtonFlags);
        }
        pTab->m_rect = rect;
        if (i == m_iActiveTab) {
            m_rectPageArea.top = y + H;
            m_rectPageArea.bottom = rectLayout.bottom - H * nVisibleAfterActive;
            y = m_rectPageArea.bottom + 1;
        } else {
            y += H;
        }
    }
    // With the last page active the down button sits in the bottom-right
    // square, under the page area.
    if (m_bScrollButtons && m_iActiveTab == GetVisibleTabsNum() - 1) {
        m_rectPageArea.bottom -= H;
        m_btnDown.SetWindowPos(NULL, rectLayout.right - H + 1, rectLayout.bottom - H + 1, 0, 0,
                               SWP_NOSIZE | uiButtonFlags);
    }
}

void CQelPOutlookWnd::PlacePageWindows() {
    for (int i = 0; i < m_iTabsNum; i++) {
        CQelPTabInfo* pTab = m_arTabs[i];
        if (!pTab->m_bVisible) {
            UpdateTabToolRect(i, FALSE);
            continue;
        }
        CWnd* pWnd = pTab->m_pWnd;
        if (m_bCollapsible && i == m_iActiveTab && pWnd->GetSafeHwnd() != NULL && !pWnd->IsWindowVisible())
            pWnd->ShowWindow(SW_SHOWNOACTIVATE);
        if (pWnd->GetSafeHwnd() != NULL) {
            // Moved by a user action, an outlook bar pane only re-places its buttons.
            CQelPOutlookBarPane* pPane =
                m_bUserLayout ? DYNAMIC_DOWNCAST(CQelPOutlookBarPane, QelTabNeighbours::GetWrappedWindow(pWnd)) : NULL;
            if (pPane != NULL) pPane->SetParentLayout(TRUE);
            pWnd->SetWindowPos(NULL, m_rectPageArea.left, m_rectPageArea.top, m_rectPageArea.Width(),
                               m_rectPageArea.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
            if (pPane != NULL) pPane->SetParentLayout(FALSE);
        }
        UpdateTabToolRect(i, TRUE);
    }
}

void CQelPOutlookWnd::UpdateTabToolRect(int iTab, BOOL bUseRect) {
    if (m_pToolTip->GetSafeHwnd() == NULL || iTab < 0 || iTab >= m_iTabsNum) return;
    const CRect rect = bUseRect ? m_arTabs[iTab]->m_rect : CRect(0, 0, 0, 0);
    m_pToolTip->SetToolRect(this, m_arTabs[iTab]->m_iTabID, rect);
}

void CQelPOutlookWnd::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const {
    rectTabAreaTop.SetRectEmpty();
    rectTabAreaBottom.SetRectEmpty();
    BOOL bFirst = TRUE;
    for (int i = 0; i < m_iTabsNum; i++) {
        const CRect& rect = m_arTabs[i]->m_rect;
        if (rect.IsRectEmpty()) continue;
        if (bFirst) {
            rectTabAreaTop = rect;
            bFirst = FALSE;
        } else if (rect.top == rectTabAreaTop.bottom) {
            rectTabAreaTop.UnionRect(rectTabAreaTop, rect);
        } else if (rectTabAreaBottom.IsRectEmpty()) {
            rectTabAreaBottom = rect;
        } else {
            rectTabAreaBottom.UnionRect(rectTabAreaBottom, rect);
        }
    }
    if (GetSafeHwnd() == NULL) return;
    if (!rectTabAreaTop.IsRectEmpty()) ClientToScreen(rectTabAreaTop);
    if (!rectTabAreaBottom.IsRectEmpty()) ClientToScreen(rectTabAreaBottom);
}

BOOL CQelPOutlookWnd::IsPtInTabArea(CPoint point) const {
    CRect rectTop, rectBottom;
    GetTabArea(rectTop, rectBottom);
    ScreenToClient(rectTop);
    ScreenToClient(rectBottom);
    return rectTop.PtInRect(point) || rectBottom.PtInRect(point);
}

CWnd* CQelPOutlookWnd::FindTargetWnd(const CPoint& point) {
    for (int i = 0; i < m_iTabsNum; i++)
        if (m_arTabs[i]->m_bVisible && m_arTabs[i]->m_rect.PtInRect(point)) return NULL;
    return GetParent();
}

// ---- Painting ---------------------------------------------------------------------------------

BOOL CQelPOutlookWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CQelPOutlookWnd::OnPaint() {
    CPaintDC dcPaint(this);
    CQelPMemDC memDC(dcPaint, this);
    PaintContents(&memDC.GetDC());
}

LRESULT CQelPOutlookWnd::OnPrintClient(WPARAM wParam, LPARAM lParam) {
    if (!(lParam & PRF_CLIENT)) return 0;
    m_bPrinting = TRUE;
    PaintContents(CDC::FromHandle((HDC)wParam));
    m_bPrinting = FALSE;
    return 0;
}

void CQelPOutlookWnd::PaintContents(CDC* pDC) {
    QelGlobalData& gd = g_QelGlobalData;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    CRect rectClient;
    GetClientRect(rectClient);

    // While printing, the active page paints itself over the page area.
    if (!(m_bPrinting && m_iActiveTab >= 0)) {
        if (CQelPOutlookBar* pBar = GetOutlookBar()) {
            // The bar's fill is aligned with the left edge of the work area.
            CRect rectWork;
            ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
            CPoint ptWorkLeft(rectWork.left, 0);
            ScreenToClient(&ptWorkLeft);
            CRect rectFill = rectClient;
            rectFill.left = ptWorkLeft.x;
            pLook->OnFillBarBackground(pDC, pBar, rectFill, rectFill, FALSE);
        } else {
            pDC->FillRect(rectClient, &gd.brThemeFace);
        }
    }
    if (m_nBorderSize > 0) {
        const int b = m_nBorderSize;
        CBrush* pOldBrush = pDC->SelectObject(&gd.brThemeFace);
        pDC->PatBlt(rectClient.left, rectClient.top, b, rectClient.Height(), PATCOPY);
        pDC->PatBlt(rectClient.left, rectClient.top, rectClient.Width(), b, PATCOPY);
        pDC->PatBlt(rectClient.right - b, rectClient.top, b, rectClient.Height(), PATCOPY);
        pDC->PatBlt(rectClient.left, rectClient.bottom - b, rectClient.Width(), b, PATCOPY);
        pDC->SelectObject(pOldBrush);
        rectClient.DeflateRect(b, b);
    }
    if (m_rectSplitter.IsRectEmpty() && m_bDrawSeparator) {
        CPen pen(PS_SOLID, 1, gd.clrThemeShadow);
        CPen* pOldPen = pDC->SelectObject(&pen);
        pDC->MoveTo(m_rectPageArea.left - 1, m_rectPageArea.bottom);
        pDC->LineTo(m_rectPageArea.right + 1, m_rectPageArea.bottom);
        pDC->SelectObject(pOldPen);
    }

    CQelPOutlookBar* pBar = GetOutlookBar();
    CFont* pFont = pBar != NULL && pBar->GetCaptionFont() != NULL ? pBar->GetCaptionFont() : &gd.fontRegular;
    CFont* pOldFont = pDC->SelectObject(pFont);
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
    if (ShowsPageButtons())
        for (int i = 0; i < m_iTabsNum; i++) DrawPageButton(pDC, i, TRUE);

    CRect rectLayout = rectClient;
    rectLayout.DeflateRect(1, 1);
    if (m_bDrawFrame) pLook->OnDrawOutlookWndBorder(pDC, rectLayout);
    if (!m_rectSplitter.IsRectEmpty()) pLook->OnDrawOutlookBarSplitter(pDC, m_rectSplitter);
    if (m_bScrollButtons && m_iActiveTab == m_iTabsNum - 1) {
        const int H = GetTabsHeight();
        CRect rectStrip(rectLayout.left, rectLayout.bottom - H, rectLayout.right, rectLayout.bottom);
        pDC->FillRect(rectStrip, &gd.brThemeFace);
    }
    PaintNavigationParts(pDC);
    pDC->SetBkMode(nOldBkMode);
    pDC->SelectObject(pOldFont);
}

void CQelPOutlookWnd::DrawPageButton(CDC* pDC, int iTab, BOOL bAllowPressed) {
    if (iTab < 0 || iTab >= m_iTabsNum) return;
    CQelPTabInfo* pTab = m_arTabs[iTab];
    const CRect rect = pTab->m_rect;
    if (rect.IsRectEmpty()) return;
    QelGlobalData& gd = g_QelGlobalData;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const BOOL bHot = iTab == m_iHighlighted;
    const BOOL bNavigation = IsNavigationPaneMode();
    // In a navigation pane the active page's button stays pressed.
    const BOOL bPressed = bAllowPressed && (iTab == m_iPressed || (bNavigation && iTab == m_iActiveTab));

    COLORREF clrText = gd.clrThemeText;
    if (!(m_iTabsNum == 1 && m_bSingleTabInert)) {
        pLook->OnFillOutlookScrollButton(pDC, rect, bHot, bPressed, clrText);
        CRect rectBorder = rect;
        pLook->OnDrawOutlookScrollButtonBorder(pDC, rectBorder, bHot, bPressed);
    }

    const int nMargin = g_QelGlobalUtils.ScaleByDPI(TabImageMargin);
    const BOOL bImage = pTab->m_uiIcon >= 0 || pTab->m_hIcon != NULL;
    const int nImageWidth = bImage ? GetImageSize().cx : 0;
    if (bImage && rect.Width() >= nMargin + nImageWidth) {
        const CSize sizeImage = GetImageSize();
        const CPoint ptImage(rect.left + nMargin, rect.top + (rect.Height() - sizeImage.cy) / 2);
        if (pTab->m_hIcon != NULL)
            ::DrawStateW(pDC->GetSafeHdc(), NULL, NULL, (LPARAM)pTab->m_hIcon, 0, ptImage.x, ptImage.y, sizeImage.cx,
                         sizeImage.cy, DST_ICON | DSS_NORMAL);
        else if (CImageList* pImages = GetImageList())
            pImages->Draw(pDC, pTab->m_uiIcon, ptImage, ILD_TRANSPARENT);
    }

    CRect rectText = rect;
    rectText.left += nImageWidth + 2 * nMargin;
    rectText.right -= 2 * nMargin;
    if (pTab->m_bIsDetachable) rectText.right -= 3;
    UINT uiAlign = DT_CENTER;
    if (m_nPageButtonTextAlign == TextAlignLeft || bNavigation)
        uiAlign = DT_LEFT;
    else if (m_nPageButtonTextAlign == TextAlignRight)
        uiAlign = DT_RIGHT;
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    pDC->DrawText(pTab->m_strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | uiAlign);
    pDC->SetTextColor(clrOld);

    // A page that can be torn off shows a gripper right of its label.
    if (pTab->m_bIsDetachable) {
        CRect rectGripper(rectText.right, rect.top, rect.right, rect.bottom);
        rectGripper.DeflateRect(nMargin, 2);
        if (rectGripper.Width() > 0) {
            // The look draws a bar's gripper here: a bar object without a
            // window stands for the page (a look may tell a bar from none).
            CQelPBaseControlBar barForGripper;
            pLook->OnDrawBarGripper(pDC, rectGripper, TRUE, &barForGripper);
        }
    }
}

BOOL CQelPOutlookWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (m_rectSplitter.PtInRect(point)) {
        ::SetCursor(::LoadCursorW(NULL, IDC_SIZENS));
        return TRUE;
    }
    if (!(m_iTabsNum == 1 && m_bSingleTabInert)) {
        if (GetTabFromPoint(point) >= 0) {
            ::SetCursor(g_QelGlobalData.GetHandCursor());
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

// ---- Page changes -----------------------------------------------------------------------------

BOOL CQelPOutlookWnd::SetActiveTab(int iTab) {
    if (iTab < 0 || iTab >= m_iTabsNum || iTab >= m_arTabs.GetSize()) return FALSE;
    if (iTab == m_iActiveTab) return TRUE;
    if (FireChangingActiveTab(iTab)) return FALSE;

    const BOOL bAnimate = CanAnimatePageChange(iTab);
    const int iPrevActive = m_iActiveTab;
    CWnd* pOldWnd = iPrevActive >= 0 ? m_arTabs[iPrevActive]->m_pWnd : NULL;
    m_iActiveTab = iTab;
    CWnd* pNewWnd = m_arTabs[iTab]->m_pWnd;
    if (pNewWnd->GetSafeHwnd() == NULL) return FALSE;

    // Without an old window there is nothing to slide away.
    if (bAnimate && pOldWnd->GetSafeHwnd() != NULL && pOldWnd != pNewWnd)
        SlideToActivePage(iPrevActive, pOldWnd, pNewWnd);
    else
        ShowPageAtOnce(pOldWnd, pNewWnd);

    CWnd* pParent = GetParent();
    if (QelTabNeighbours::IsTabbedBar(pParent) && QelTabNeighbours::UsesTabLabelCaption(pParent)) {
        pParent->SetWindowText(m_arTabs[iTab]->m_strText);
        CWnd* pRedraw = QelTabNeighbours::IsBarDocked(pParent) ? pParent : pParent->GetParent();
        if (pRedraw->GetSafeHwnd() != NULL) pRedraw->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE);
    }

    Invalidate(TRUE);
    UpdateWindow();
    if (iPrevActive >= 0) {
        if (QelTabNeighbours::IsView(pNewWnd) && !m_bDontActivateView)
            QelTabNeighbours::SetActiveView(FindParentFrame(pNewWnd), pNewWnd);
        else
            pNewWnd->SetFocus();
    }
    return TRUE;
}

BOOL CQelPOutlookWnd::CanAnimatePageChange(int iTab) const {
    if (!m_bPageAnimation || m_iHighlighted != m_iPressed || m_iPressed == -1) return FALSE;
    if (IsNavigationPaneMode() || g_QelGlobalData.bIsRemoteSession) return FALSE;
    CQelPOutlookBar* pBar = GetOutlookBar();
    return pBar != NULL && pBar->CanAnimatePage(iTab);
}

void CQelPOutlookWnd::ShowPageAtOnce(CWnd* pOldWnd, CWnd* pNewWnd) {
    if (pOldWnd->GetSafeHwnd() != NULL && pOldWnd != pNewWnd) pOldWnd->ShowWindow(SW_HIDE);
    RecalcLayout();
    // A collapsed window keeps its pages hidden, as they are.
    if (m_bCollapsed) return;
    pNewWnd->ShowWindow(SW_SHOW);
    pNewWnd->BringWindowToTop();
    // A window moved while the dock manager holds its layout lays itself out
    // on a size change: one pixel wider, then back.
    const BOOL bOldLock = CQelPDockManager::LayoutSuspended;
    CQelPDockManager::LayoutSuspended = TRUE;
    const UINT uiFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    pNewWnd->SetWindowPos(NULL, 0, 0, m_rectPageArea.Width() + 1, m_rectPageArea.Height(), uiFlags);
    pNewWnd->SetWindowPos(NULL, 0, 0, m_rectPageArea.Width(), m_rectPageArea.Height(), uiFlags);
    CQelPDockManager::LayoutSuspended = bOldLock;
}

void CQelPOutlookWnd::WidenPageButtons() {
    CRect rectLayout;
    GetClientRect(rectLayout);
    rectLayout.DeflateRect(m_nBorderSize + 1, m_nBorderSize + 1);
    for (int i = 0; i < m_iTabsNum; i++)
        if (!m_arTabs[i]->m_rect.IsRectEmpty()) m_arTabs[i]->m_rect.right = rectLayout.right + 1;
}

void CQelPOutlookWnd::SlideToActivePage(int iOld, CWnd* pOldWnd, CWnd* pNewWnd) {
    const int iNew = m_iActiveTab;
    CRect rectOld;
    pOldWnd->GetWindowRect(rectOld);
    ScreenToClient(rectOld);
    // An earlier page: the buttons between move down, under the old page's
    // top edge; a later page: they move up, over its bottom edge.
    const BOOL bDown = iNew < iOld;
    const int nStep = bDown ? PageSlideStep : -PageSlideStep;
    const int nSteps = abs(rectOld.Height() / nStep);

    const BOOL bScrollButtons = m_bScrollButtons;
    const BOOL bUpEnabled = m_btnUp.GetSafeHwnd() != NULL && m_btnUp.IsWindowEnabled();
    const BOOL bDownEnabled = m_btnDown.GetSafeHwnd() != NULL && m_btnDown.IsWindowEnabled();
    if (bScrollButtons) {
        m_btnUp.ShowWindow(SW_HIDE);
        m_btnDown.ShowWindow(SW_HIDE);
        WidenPageButtons();
    }
    // The face is painted where the moving buttons were: from the top of the
    // button after the new page (down), from the bottom of the new page's
    // button (up).
    CRect rectStrip = m_arTabs[bDown ? iNew + 1 : iNew]->m_rect;
    if (bDown) {
        rectStrip.bottom = rectStrip.top + nStep;
    } else {
        rectStrip.top = rectStrip.bottom;
        rectStrip.bottom = rectStrip.top - nStep;
    }

    ModifyStyle(WS_CLIPCHILDREN, 0);
    const BOOL bOldLock = CQelPDockManager::LayoutSuspended;
    CQelPDockManager::LayoutSuspended = TRUE;
    {
        CClientDC dc(this);
        CFont* pOldFont = dc.SelectObject(&g_QelGlobalData.fontRegular);
        const int nOldBkMode = dc.SetBkMode(TRANSPARENT);
        const int iFirstMoving = std::min(iOld, iNew) + 1, iLastMoving = std::max(iOld, iNew);
        for (int nStepDone = 0; nStepDone < nSteps; nStepDone++) {
            if (bDown)
                rectOld.top += nStep;
            else
                rectOld.bottom += nStep;
            pOldWnd->SetWindowPos(NULL, rectOld.left, rectOld.top, rectOld.Width(), rectOld.Height(),
                                  SWP_NOZORDER | SWP_NOACTIVATE);
            for (int i = iFirstMoving; i <= iLastMoving; i++) {
                if (m_arTabs[i]->m_rect.IsRectEmpty()) continue;
                m_arTabs[i]->m_rect.OffsetRect(0, nStep);
                DrawPageButton(&dc, i, FALSE);
            }
            dc.FillRect(rectStrip, &g_QelGlobalData.brThemeFace);
            rectStrip.OffsetRect(0, nStep);
            m_pfnPagePause(PageSlidePause);
        }
        dc.SetBkMode(nOldBkMode);
        dc.SelectObject(pOldFont);
    }
    CQelPDockManager::LayoutSuspended = bOldLock;

    if (bScrollButtons) EnableScrollButtons(TRUE, bUpEnabled, bDownEnabled);
    ModifyStyle(0, WS_CLIPCHILDREN);
    pOldWnd->ShowWindow(SW_HIDE);
    RecalcLayout();
    if (CQelPOutlookBar* pBar = GetOutlookBar()) pBar->OnActivatePage(iNew);
    pNewWnd->SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    pNewWnd->BringWindowToTop();
    pNewWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
}

void CQelPOutlookWnd::EnsureRestoredActiveTab() {
    // The restored page is activated afresh even when it is active already.
    if (m_nRestoredActiveTab >= 0 && m_iActiveTab == m_nRestoredActiveTab) {
        if (CWnd* pActive = GetActiveWnd()) pActive->ShowWindow(SW_HIDE);
        m_iActiveTab = -1;
    }
    CQelPBaseTabWnd::EnsureRestoredActiveTab();
}

DROPEFFECT CQelPOutlookWnd::OnDragOverButton(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    CQelPToolbarButton* pButton = CQelPToolbarButton::CreateFromOleData(pDataObject);
    const BOOL bOutlookButton = pButton != NULL && pButton->IsKindOf(RUNTIME_CLASS(CQelPOutlookButton));
    delete pButton;
    if (!bOutlookButton) return DROPEFFECT_NONE;
    const int iTab = GetTabFromPoint(point);
    if (iTab < 0) return DROPEFFECT_NONE;
    SetActiveTab(iTab);
    return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}
