// The library's scroll-bar control (see the header).
#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPMemDC.h"
#include "CQelPMenuImages.h"
#include "CQelPScrollBar.h"
#include "CQelPVisualManager.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CQelPScrollBar, CScrollBar)

CQelPScrollBar::CQelPScrollBar()
    : CQelPScrollBarImpl(FALSE, FALSE),
      m_bAutoDestroyWindow(FALSE),
      m_bOnGlass(FALSE),
      m_ScrollBarStyle(ScrollBarStyleVisualManager) {}

CQelPScrollBar::~CQelPScrollBar() {}

BOOL CQelPScrollBar::IsLibraryDrawing() const {
    if (m_ScrollBarStyle == ScrollBarStyleSystem) return FALSE;
    return m_ScrollBarStyle == ScrollBarStyleCustomColors || CQelPVisualManager::GetInstance()->IsOwnerDrawScrollBar();
}

// ---- Painting -----------------------------------------------------------------

void CQelPScrollBar::DoPaint(CDC* pDC) {
    if (pDC == NULL || GetSafeHwnd() == NULL) return;
    CQelPDrawOnGlass onGlass(m_bOnGlass);
    GetClientRect(&m_rectBar);
    m_bHorz = (GetStyle() & SBS_VERT) == 0;
    SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS};
    ::GetScrollInfo(m_hWnd, SB_CTL, &si);
    CQelPScrollBarImpl::DoPaint(pDC, IsWindowEnabled(), si, CPoint(0, 0));
}

BOOL CQelPScrollBar::DoScroll() { return CQelPScrollBarImpl::DoScroll(this); }

int CQelPScrollBar::HitTest(CPoint point) { return CQelPScrollBarImpl::HitTest(this, point); }

void CQelPScrollBar::SendDrawInfo(CDC* pDC, int nPart, CRect rect, BOOL bFirst, BOOL bHorz, BOOL bHighlighted,
                                  BOOL bPressed, BOOL bDisabled) {
    CWnd* pOwner = GetSafeHwnd() != NULL ? GetOwner() : NULL;
    if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return;
    CQelPScrollBarDrawInfo info = {pDC, this, nPart, rect, bFirst, bHorz, bHighlighted, bPressed, bDisabled};
    pOwner->SendMessage(QelM_ON_DRAW_SCROLLBAR, (WPARAM)GetDlgCtrlID(), (LPARAM)&info);
}

void CQelPScrollBar::OnDrawThumb(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) {
    switch (m_ScrollBarStyle) {
    case ScrollBarStyleOwnerDraw:
        SendDrawInfo(pDC, CQelPScrollBarDrawInfo::PartThumb, rect, FALSE, bHorz, bHighlighted, bPressed, bDisabled);
        break;
    case ScrollBarStyleCustomColors: DrawColoredPart(pDC, rect, bHorz, bHighlighted, bPressed, bDisabled); break;
    default:
        CQelPVisualManager::GetInstance()->OnScrollBarDrawThumb(pDC, this, rect, bHorz, bHighlighted, bPressed,
                                                                bDisabled);
    }
}

void CQelPScrollBar::OnDrawButton(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                                  BOOL bDisabled) {
    switch (m_ScrollBarStyle) {
    case ScrollBarStyleOwnerDraw:
        SendDrawInfo(pDC, CQelPScrollBarDrawInfo::PartButton, rect, bFirst, bHorz, bHighlighted, bPressed, bDisabled);
        break;
    case ScrollBarStyleCustomColors: {
        const COLORREF clrFace = DrawColoredPart(pDC, rect, bHorz, bHighlighted, bPressed, bDisabled);
        // A right-to-left window mirrors the horizontal arrows.
        if (bHorz && GetSafeHwnd() != NULL && (GetExStyle() & WS_EX_LAYOUTRTL) != 0) bFirst = !bFirst;
        int nGlyph;
        if (bHorz)
            nGlyph = bFirst ? CQelPMenuImages::IdArrowLeftTab3d : CQelPMenuImages::IdArrowRightTab3d;
        else
            nGlyph = bFirst ? CQelPMenuImages::IdArrowUpLarge : CQelPMenuImages::IdArrowDownLarge;
        int nVariant;
        if (bDisabled)
            nVariant =
                CQelPDrawManager::IsDarkColor(clrFace) ? CQelPMenuImages::ImageDkGray : CQelPMenuImages::ImageLtGray;
        else
            nVariant = CQelPMenuImages::GetStateByColor(clrFace, TRUE);
        CQelPMenuImages::DrawCentered(pDC, nGlyph, rect, nVariant);
        break;
    }
    default:
        CQelPVisualManager::GetInstance()->OnScrollBarDrawButton(pDC, this, rect, bHorz, bHighlighted, bPressed, bFirst,
                                                                 bDisabled);
    }
}

void CQelPScrollBar::OnFillBackground(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                                      BOOL bDisabled) {
    switch (m_ScrollBarStyle) {
    case ScrollBarStyleOwnerDraw:
        SendDrawInfo(pDC, CQelPScrollBarDrawInfo::PartPageArea, rect, bFirst, bHorz, bHighlighted, bPressed, bDisabled);
        break;
    case ScrollBarStyleCustomColors: {
        if (pDC == NULL) return;
        COLORREF clrFill = m_ColorTheme.m_clrFace;
        if (bPressed && m_ColorTheme.m_clrFacePressed != QelNoColor) clrFill = m_ColorTheme.m_clrFacePressed;
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, clrFill, bDisabled ? QelNoColor : m_ColorTheme.m_clrFaceBorder);
        break;
    }
    default:
        CQelPVisualManager::GetInstance()->OnScrollBarFillBackground(pDC, this, rect, bHorz, bHighlighted, bPressed,
                                                                     bFirst, bDisabled);
    }
}

// ---- Custom colours -----------------------------------------------------------

COLORREF CQelPScrollBar::DrawColoredPart(CDC* pDC, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed,
                                         BOOL bDisabled) {
    const CQelPScrollBarColorTheme& t = m_ColorTheme;
    COLORREF clrFace, clrLine, clrGradient;
    if (bDisabled) {
        clrFace = t.m_clrFace;
        clrLine = clrGradient = QelNoColor;
    } else if (bPressed) {
        clrFace = QelColorOr(t.m_clrButtonPressed, t.m_clrButton);
        clrLine = QelColorOr(t.m_clrButtonBorderPressed, t.m_clrButtonBorder);
        clrGradient = t.m_clrButtonPressedGradient;
    } else if (bHighlighted) {
        clrFace = QelColorOr(t.m_clrButtonHot, t.m_clrButton);
        clrGradient = QelColorOr(t.m_clrButtonHotGradient, t.m_clrButtonGradient);
        clrLine = t.m_clrButtonBorder;
    } else {
        clrFace = t.m_clrButton;
        clrGradient = t.m_clrButtonGradient;
        clrLine = t.m_clrButtonBorder;
    }
    if (pDC == NULL) return clrFace;

    CQelPDrawManager dm(*pDC);
    if (clrGradient != QelNoColor) {
        if (bHorz)
            dm.FillGradient(rect, clrFace, clrGradient, TRUE, 0, 0);
        else
            dm.FillGradient(rect, clrGradient, clrFace, FALSE, 0, 0);
        dm.DrawRect(rect, QelNoColor, clrLine);
    } else {
        dm.DrawRect(rect, clrFace, clrLine);
    }
    return clrFace;
}

void CQelPScrollBar::CalcColorTheme() {
    CQelPScrollBarColorTheme& t = m_ColorTheme;
    if (t.m_clrButton == QelNoColor)
        t.m_clrButton = CQelPDrawManager::IsDarkColor(t.m_clrFace) ? CQelPDrawManager::LightenColor(t.m_clrFace, 0.3)
                                                                   : CQelPDrawManager::DarkenColor(t.m_clrFace, 0.2);
    if (t.m_bHotButton) {
        t.m_clrButtonHot = CQelPDrawManager::IsDarkColor(t.m_clrButton)
                               ? CQelPDrawManager::LightenColor(t.m_clrButton, 0.1)
                               : CQelPDrawManager::DarkenColor(t.m_clrButton, 0.1);
        if (t.m_bGradient) t.m_clrButtonHotGradient = CQelPDrawManager::LightenColor(t.m_clrButtonHot, 0.5);
    }
    if (t.m_bGradient) {
        t.m_clrButtonGradient = CQelPDrawManager::LightenColor(t.m_clrButton, 0.5);
        t.m_clrButtonPressedGradient =
            CQelPDrawManager::LightenColor(QelColorOr(t.m_clrButtonPressed, t.m_clrButton), 0.5);
    }
}

// ---- Messages -----------------------------------------------------------------

BOOL CQelPScrollBar::PreTranslateMessage(MSG* pMsg) {
    if (IsLibraryDrawing() && pMsg->message == WM_MOUSEMOVE && pMsg->hwnd == m_hWnd && m_nPressed != PartNone) {
        CQelPScrollBarImpl::OnMouseMove(this, (pMsg->wParam & MK_LBUTTON) != 0,
                                        CPoint((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam)));
        return TRUE;
    }
    return CScrollBar::PreTranslateMessage(pMsg);
}

void CQelPScrollBar::PostNcDestroy() {
    CScrollBar::PostNcDestroy();
    if (m_bAutoDestroyWindow) delete this;
}

LRESULT CQelPScrollBar::OnScrollBarMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const BOOL bDragging = m_nPressed == PartThumb;
    SCROLLINFO siOld = {sizeof(siOld), SIF_ALL};
    if (!bDragging) ::GetScrollInfo(m_hWnd, SB_CTL, &siOld);

    // The system never redraws the bar: it would paint its own look over ours.
    LRESULT lResult = 0;
    BOOL bRepaint = FALSE;
    switch (message) {
    case SBM_SETPOS:
        lResult = CScrollBar::WindowProc(SBM_SETPOS, wParam, 0);
        bRepaint = lParam != 0 && (int)wParam != siOld.nPos;
        break;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
        lResult = CScrollBar::WindowProc(SBM_SETRANGE, wParam, lParam);
        bRepaint = message == SBM_SETRANGEREDRAW && ((int)wParam != siOld.nMin || (int)lParam != siOld.nMax);
        break;
    case SBM_SETSCROLLINFO: {
        const SCROLLINFO* pInfo = (const SCROLLINFO*)lParam;
        lResult = CScrollBar::WindowProc(SBM_SETSCROLLINFO, FALSE, lParam);
        if (wParam && pInfo != NULL) {
            const UINT mask = pInfo->fMask;
            bRepaint =
                ((mask & SIF_PAGE) && pInfo->nPage != siOld.nPage) || ((mask & SIF_POS) && pInfo->nPos != siOld.nPos) ||
                ((mask & SIF_RANGE) && (pInfo->nMin != siOld.nMin || pInfo->nMax != siOld.nMax)) ||
                ((mask & SIF_TRACKPOS) && pInfo->nTrackPos != siOld.nTrackPos) || (mask & SIF_DISABLENOSCROLL) != 0;
        }
        break;
    }
    }
    if (bRepaint && !bDragging) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    return lResult;
}

LRESULT CQelPScrollBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == QelM_ONSETCONTROLAERO) {
        m_bOnGlass = (BOOL)wParam;
        return 0;
    }
    if (GetSafeHwnd() == NULL) return 0;
    if (!IsLibraryDrawing()) return CScrollBar::WindowProc(message, wParam, lParam);

    const CPoint point((short)LOWORD(lParam), (short)HIWORD(lParam));
    switch (message) {
    case WM_PAINT: {
        CPaintDC dc(this);
        CQelPMemDC memDC(dc, this);
        DoPaint(&memDC.GetDC());
        return 0;
    }
    case WM_ERASEBKGND: return TRUE;
    case WM_PRINTCLIENT:
        if (lParam & PRF_CLIENT) DoPaint(CDC::FromHandle((HDC)wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: CQelPScrollBarImpl::OnLButtonDown(this, point); return 0;
    case WM_LBUTTONUP: CQelPScrollBarImpl::OnLButtonUp(this, point); return 0;
    case WM_MOUSEMOVE: CQelPScrollBarImpl::OnMouseMove(this, (wParam & MK_LBUTTON) != 0, point); return 0;
    case WM_MOUSELEAVE: CQelPScrollBarImpl::OnMouseLeave(this); return 0;
    case WM_RBUTTONUP: return 0;  // no system context menu over a library bar
    case WM_TIMER:
        if (CQelPScrollBarImpl::OnTimer(this, wParam)) return 0;
        break;
    case WM_CANCELMODE: {
        LRESULT lResult = CScrollBar::WindowProc(message, wParam, lParam);
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        CQelPScrollBarImpl::OnCancelMode(this, ptCursor);
        return lResult;
    }
    case SBM_SETPOS:
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
    case SBM_SETSCROLLINFO: return OnScrollBarMessage(message, wParam, lParam);
    case SBM_ENABLE_ARROWS: {
        LRESULT lResult = CScrollBar::WindowProc(message, wParam, lParam);
        if (lResult && (UINT)wParam != m_nDisabledArrows) {
            m_nDisabledArrows = (UINT)wParam;
            RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        }
        return lResult;
    }
    case SBM_GETSCROLLINFO: {
        LRESULT lResult = CScrollBar::WindowProc(message, wParam, lParam);
        SCROLLINFO* pInfo = (SCROLLINFO*)lParam;
        if (lResult && m_nPressed == PartThumb && pInfo != NULL && (pInfo->fMask & SIF_TRACKPOS))
            pInfo->nTrackPos = m_nTrackPos;
        return lResult;
    }
    }
    return CScrollBar::WindowProc(message, wParam, lParam);
}
