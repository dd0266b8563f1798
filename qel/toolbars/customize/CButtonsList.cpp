// The grid of image buttons.
#include <algorithm>
#include <cstdlib>

#include "CButtonsList.h"
#include "CQelPGlobalUtils.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelImagePassState.h"
#include "QelNoColor.h"

BEGIN_MESSAGE_MAP(CButtonsList, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_CANCELMODE()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
    ON_WM_MOUSEWHEEL()
    ON_WM_VSCROLL()
    ON_WM_SIZE()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CButtonsList::CButtonsList()
    : m_pImages(NULL),
      m_sizeButton(0, 0),
      m_nColumns(0),
      m_bInited(FALSE),
      m_pSelButton(NULL),
      m_pHotButton(NULL),
      m_iScrollOffset(0),
      m_iMaxScrollOffset(0),
      m_nPageRows(0),
      m_bTracking(FALSE),
      m_clrFace(QelNoColor) {}

CButtonsList::~CButtonsList() {}

void CButtonsList::SetImages(CQelPToolBarImages* pImages) {
    m_pImages = pImages;
    const int d = g_QelGlobalUtils.ScaleByDPI(8);
    const CSize sizeImage = m_pImages != NULL ? m_pImages->GetImageSize() : CSize(0, 0);
    m_sizeButton = CSize(sizeImage.cx + d, sizeImage.cy + d);
    RemoveButtons();
}

void CButtonsList::AddButton(CQelPToolbarButton* pButton) {
    if (pButton == NULL) return;
    m_Buttons.AddTail(pButton);
    pButton->OnParentChanged(this);
    RebuildLocations();
    if (pButton->GetControlWindow() != NULL) ::EnableWindow(pButton->GetControlWindow(), FALSE);
}

void CButtonsList::RemoveButtons() {
    SelectButton((CQelPToolbarButton*)NULL);
    m_pHotButton = NULL;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;)
        ((CQelPToolbarButton*)m_Buttons.GetNext(pos))->OnParentChanged(NULL);
    m_Buttons.RemoveAll();
    m_iScrollOffset = 0;
    m_iMaxScrollOffset = 0;
    m_nPageRows = 0;
    m_nColumns = 0;
    m_bInited = FALSE;
    if (m_wndScrollBar.GetSafeHwnd() != NULL) {
        m_wndScrollBar.EnableWindow(FALSE);
        m_wndScrollBar.SetScrollRange(0, 0);
    } else if (GetSafeHwnd() != NULL) {
        ShowScrollBar(SB_VERT, FALSE);
        SetScrollRange(SB_VERT, 0, 0);
    }
    if (GetSafeHwnd() != NULL) Invalidate();
}

CQelPToolbarButton* CButtonsList::ButtonAt(int iIndex) const {
    POSITION pos = iIndex >= 0 ? m_Buttons.FindIndex(iIndex) : NULL;
    return pos != NULL ? (CQelPToolbarButton*)m_Buttons.GetAt(pos) : NULL;
}

int CButtonsList::IndexOf(CQelPToolbarButton* pButton) const {
    int i = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL; ++i)
        if (m_Buttons.GetNext(pos) == pButton) return i;
    return -1;
}

CScrollBar* CButtonsList::GetScrollBarCtrl(int nBar) const {
    if (nBar == SB_VERT && m_wndScrollBar.GetSafeHwnd() != NULL) return const_cast<CQelPScrollBar*>(&m_wndScrollBar);
    return NULL;
}

void CButtonsList::RebuildLocations() {
    if (GetSafeHwnd() == NULL) return;
    m_bInited = TRUE;
    CRect rectClient;
    GetClientRect(rectClient);
    const int cxScroll = ::GetSystemMetrics(SM_CXVSCROLL);
    CRect rectButtons = rectClient;
    rectButtons.right -= cxScroll + 1;
    rectButtons.DeflateRect(1, 1);

    CClientDC dc(this);
    int x = rectButtons.left;
    int y = rectButtons.top;
    int nInRow = 0;
    int yBottom = rectButtons.top;
    m_nColumns = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        CSize size = pButton->OnCalculateSize(&dc, m_sizeButton, TRUE);
        if (x + size.cx > rectButtons.right) {
            if (x != rectButtons.left) {
                x = rectButtons.left;
                y += size.cy;
                nInRow = 0;
            }
            // An entry wider than the list is cut to it and stands alone.
            if (x + size.cx > rectButtons.right) size.cx = rectButtons.Width();
        }
        const CRect rect(x, y, x + size.cx, y + m_sizeButton.cy);
        if (rect != pButton->Rect()) {
            pButton->SetRect(rect);
            pButton->OnMove();
        }
        x += size.cx;
        m_nColumns = std::max(m_nColumns, ++nInRow);
        yBottom = rect.bottom;
    }

    const int cyButton = std::max(1, (int)m_sizeButton.cy);
    const int nVisibleRows = rectButtons.Height() / cyButton;
    const int nRows = yBottom / cyButton;
    CRect rectScroll = rectClient;
    rectScroll.DeflateRect(1, 1);
    rectScroll.left = rectScroll.right - cxScroll - 1;
    if (nRows <= nVisibleRows) {
        m_iMaxScrollOffset = 0;
    } else {
        if (m_wndScrollBar.GetSafeHwnd() == NULL)
            m_wndScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, rectScroll, this, 1);
        m_iMaxScrollOffset = cyButton * (nRows - nVisibleRows);
        m_nPageRows = nVisibleRows;
        // A bar that RemoveButtons disabled scrolls again once the entries overflow.
        if (m_wndScrollBar.GetSafeHwnd() != NULL) m_wndScrollBar.EnableWindow(TRUE);
    }
    if (m_wndScrollBar.GetSafeHwnd() != NULL) {
        m_wndScrollBar.SetWindowPos(NULL, rectScroll.left, rectScroll.top, rectScroll.Width(), rectScroll.Height(),
                                    SWP_NOZORDER | SWP_NOACTIVATE);
        m_wndScrollBar.SetScrollRange(0, m_iMaxScrollOffset, TRUE);
    }
}

CRect CButtonsList::ButtonRect(int iIndex) const {
    CQelPToolbarButton* pButton = ButtonAt(iIndex);
    if (pButton == NULL) return CRect(0, 0, 0, 0);
    CRect rect = pButton->Rect();
    rect.OffsetRect(0, -m_iScrollOffset);
    return rect;
}

CQelPToolbarButton* CButtonsList::HitTest(CPoint point) const {
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        CRect rect = pButton->Rect();
        rect.OffsetRect(0, -m_iScrollOffset);
        if (rect.PtInRect(point)) return pButton;
    }
    return NULL;
}

void CButtonsList::InvalidateButton(CQelPToolbarButton* pButton) {
    if (pButton == NULL || GetSafeHwnd() == NULL) return;
    CRect rect = pButton->Rect();
    rect.OffsetRect(0, -m_iScrollOffset);
    rect.InflateRect(2, 2);
    InvalidateRect(rect);
}

void CButtonsList::RedrawButton(CQelPToolbarButton* pButton) {
    if (pButton == NULL || GetSafeHwnd() == NULL) return;
    CRect rect = pButton->Rect();
    rect.OffsetRect(0, -m_iScrollOffset);
    rect.InflateRect(2, 2);
    RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CButtonsList::SelectButton(CQelPToolbarButton* pButton) {
    if (pButton != NULL && pButton == m_pSelButton) {
        RedrawButton(pButton);
        return;
    }
    CQelPToolbarButton* pOld = m_pSelButton;
    m_pSelButton = pButton;
    if (GetSafeHwnd() == NULL) return;
    if (pButton == NULL) {
        InvalidateButton(pOld);
    } else {
        CRect rectClient;
        GetClientRect(rectClient);
        CRect rect = pButton->Rect();
        rect.OffsetRect(0, -m_iScrollOffset);
        if (rect.top < rectClient.top || rect.bottom > rectClient.bottom) {
            // Scroll a row at a time until the entry shows whole.
            for (;;) {
                CRect r = pButton->Rect();
                r.OffsetRect(0, -m_iScrollOffset);
                const int iOld = m_iScrollOffset;
                if (r.top < rectClient.top)
                    OnVScroll(SB_LINEUP, 0, NULL);
                else if (r.bottom > rectClient.bottom)
                    OnVScroll(SB_LINEDOWN, 0, NULL);
                if (iOld == m_iScrollOffset) break;
            }
            RedrawWindow();
        } else {
            InvalidateButton(pOld);
            InvalidateButton(pButton);
            UpdateWindow();
        }
    }
    CWnd* pParent = GetParent();
    if (pParent != NULL) pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), (LPARAM)m_hWnd);
}

BOOL CButtonsList::SelectButton(int iImage) {
    if (iImage < 0) {
        SelectButton((CQelPToolbarButton*)NULL);
        return TRUE;
    }
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        const int iButtonImage = pButton->m_bUserButton ? pButton->m_iUserImage : pButton->m_iImage;
        if (iButtonImage == iImage) {
            SelectButton(pButton);
            return TRUE;
        }
    }
    return FALSE;
}

void CButtonsList::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    const CRect rectItem = lpDIS->rcItem;
    CRect rectClient;
    GetClientRect(rectClient);
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (m_pImages != NULL) {
        if (!m_bInited) RebuildLocations();
        if (m_clrFace != g_QelGlobalData.clrBtnFace) {
            m_clrFace = g_QelGlobalData.clrBtnFace;
            m_pImages->CreateStateBitmap(0);
            m_pImages->CreateStateBitmap(1);
        }
        QelImagePassState ps;
        if (!m_pImages->PrepareDrawImage(ps)) return;
        const BOOL bDisabled = !IsWindowEnabled();
        for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
            CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
            CRect rect = pButton->Rect();
            rect.OffsetRect(0, -m_iScrollOffset);
            if (rect.top >= rectItem.bottom) break;
            if (rect.bottom < rectItem.top) continue;
            const UINT nSavedStyle = pButton->m_nStyle;
            const BOOL bSavedLocked = pButton->m_bLocked;
            BOOL bHighlight = FALSE;
            if (bDisabled)
                pButton->m_nStyle |= TBBS_DISABLED;
            else if (pButton == m_pHotButton)
                bHighlight = TRUE;
            else if (pButton == m_pSelButton)
                pButton->m_nStyle |= TBBS_CHECKED;
            pButton->m_bLocked = TRUE;
            pButton->OnDraw(pDC, rect, m_pImages, TRUE, FALSE, bHighlight, TRUE, TRUE);
            pButton->m_nStyle = nSavedStyle;
            pButton->m_bLocked = bSavedLocked;
        }
        m_pImages->EndDrawImage(ps);
    }
    if (pVM != NULL) pVM->OnDrawControlBorder(pDC, rectClient, this, FALSE);
}

void CButtonsList::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
    SetFocus();
    CQelPToolbarButton* pButton = HitTest(point);
    if (pButton != NULL) SelectButton(pButton);
}

void CButtonsList::OnLButtonDblClk(UINT nFlags, CPoint point) { OnLButtonDown(nFlags, point); }

void CButtonsList::OnMouseMove(UINT /*nFlags*/, CPoint point) {
    if (!m_bTracking) {
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
        m_bTracking = TrackMouseLeaveTimer(&tme);
    }
    CQelPToolbarButton* pHit = HitTest(point);
    if (pHit == m_pHotButton) return;
    CQelPToolbarButton* pOld = m_pHotButton;
    m_pHotButton = pHit;
    RedrawButton(pOld);
    RedrawButton(pHit);
}

void CButtonsList::OnMouseLeave() {
    m_bTracking = FALSE;
    CQelPToolbarButton* pOld = m_pHotButton;
    m_pHotButton = NULL;
    RedrawButton(pOld);
}

void CButtonsList::OnCancelMode() {
    CButton::OnCancelMode();
    if (m_bTracking) OnMouseLeave();
}

UINT CButtonsList::OnGetDlgCode() { return DLGC_WANTARROWS; }

void CButtonsList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    const int nCount = GetCount();
    const int iSel = IndexOf(m_pSelButton);
    int iNew = -2;
    switch (nChar) {
    case VK_HOME: iNew = 0; break;
    case VK_END: iNew = nCount - 1; break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
        if (iSel < 0) {
            iNew = 0;
            break;
        }
        const int nStep = (nChar == VK_LEFT || nChar == VK_RIGHT) ? 1 : std::max(1, m_nColumns);
        iNew = (nChar == VK_LEFT || nChar == VK_UP) ? iSel - nStep : iSel + nStep;
        if (iNew < 0 || iNew >= nCount) return;  // leaving the list changes nothing
        break;
    }
    default: CButton::OnKeyDown(nChar, nRepCnt, nFlags); return;
    }
    CQelPToolbarButton* pButton = ButtonAt(iNew);
    if (pButton != NULL) SelectButton(pButton);
}

BOOL CButtonsList::OnMouseWheel(UINT nFlags, short zDelta, CPoint /*pt*/) {
    if ((nFlags & (MK_SHIFT | MK_CONTROL)) || m_wndScrollBar.GetSafeHwnd() == NULL) return FALSE;
    const int nSteps = std::abs(zDelta) / WHEEL_DELTA;
    for (int i = 0; i < nSteps; ++i) OnVScroll(zDelta > 0 ? SB_LINEUP : SB_LINEDOWN, 0, NULL);
    return TRUE;
}

void CButtonsList::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* /*pScrollBar*/) {
    const int cyButton = std::max(1, (int)m_sizeButton.cy);
    int iOffset = m_iScrollOffset;
    switch (nSBCode) {
    case SB_LINEUP: iOffset -= cyButton; break;
    case SB_LINEDOWN: iOffset += cyButton; break;
    case SB_PAGEUP: iOffset -= m_nPageRows * cyButton; break;
    case SB_PAGEDOWN: iOffset += m_nPageRows * cyButton; break;
    case SB_THUMBPOSITION: iOffset = cyButton * (((int)nPos + cyButton / 2) / cyButton); break;
    case SB_TOP: iOffset = 0; break;
    case SB_BOTTOM: iOffset = m_iMaxScrollOffset; break;
    default: return;
    }
    iOffset = std::min(std::max(iOffset, 0), m_iMaxScrollOffset);
    if (iOffset == m_iScrollOffset) return;
    m_iScrollOffset = iOffset;
    if (m_wndScrollBar.GetSafeHwnd() != NULL) m_wndScrollBar.SetScrollPos(m_iScrollOffset);
    CRect rect;
    GetClientRect(rect);
    rect.right -= ::GetSystemMetrics(SM_CXVSCROLL) + 2;
    rect.DeflateRect(1, 1);
    InvalidateRect(rect);
    UpdateWindow();
}

void CButtonsList::OnSize(UINT nType, int cx, int cy) {
    CButton::OnSize(nType, cx, cy);
    m_iScrollOffset = 0;
    if (m_wndScrollBar.GetSafeHwnd() != NULL) m_wndScrollBar.SetScrollPos(0);
    RebuildLocations();
}

void CButtonsList::OnSysColorChange() {
    CButton::OnSysColorChange();
    if (m_pImages != NULL) m_pImages->Reload();
    RedrawWindow();
}

BOOL CButtonsList::OnEraseBkgnd(CDC* pDC) {
    CRect rectClient;
    GetClientRect(rectClient);
    CBrush* pBrush = NULL;
    if (g_QelGlobalData.bThemedBuiltInDialogs) pBrush = CQelPVisualManager::GetInstance()->GetDlgBackBrush(this);
    if (pBrush != NULL)
        pDC->FillRect(rectClient, pBrush);
    else
        pDC->FillSolidRect(rectClient, IsWindowEnabled() ? g_QelGlobalData.clrWindow : g_QelGlobalData.clrBtnFace);
    return TRUE;
}

HBRUSH CButtonsList::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH hbr = CButton::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd == NULL) return hbr;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        HWND hControl = pButton->GetControlWindow();
        if (hControl == NULL) continue;
        if (hControl == pWnd->GetSafeHwnd() || hControl == ::GetParent(pWnd->GetSafeHwnd())) {
            HBRUSH hbrButton = pButton->OnCtlColor(pDC, nCtlColor);
            if (hbrButton != NULL) return hbrButton;
        }
    }
    return hbr;
}
