// The library progress bar (see the header).
#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "CQelPProgressCtrl.h"
#include "CQelPRibbonProgressBar.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

namespace {
const UINT_PTR kMarqueeTimer = 1001;
}  // namespace

IMPLEMENT_DYNCREATE(CQelPProgressCtrl, CProgressCtrl)

BEGIN_MESSAGE_MAP(CQelPProgressCtrl, CProgressCtrl)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_PRINTCLIENT, &CQelPProgressCtrl::OnPrintClient)
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_MESSAGE(PBM_SETMARQUEE, &CQelPProgressCtrl::OnSetMarqueeMsg)
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLAERO, &CQelPProgressCtrl::OnSetControlAero)
    ON_REGISTERED_MESSAGE(QelM_ONSETCONTROLVMMODE, &CQelPProgressCtrl::OnSetControlVMMode)
END_MESSAGE_MAP()

CQelPProgressCtrl::CQelPProgressCtrl()
    : m_bOnGlass(FALSE),
      m_bVisualManagerStyle(FALSE),
      m_nMarqueeStyle(0),
      m_bMarqueeStarted(FALSE),
      m_clrBar(QelNoColor),
      m_clrBand(QelNoColor),
      m_nMarqueeStep(0) {}

CQelPProgressCtrl::~CQelPProgressCtrl() {}

BOOL CQelPProgressCtrl::IsOwnDraw() const {
    return m_bVisualManagerStyle || ((GetStyle() & PBS_MARQUEE) && m_nMarqueeStyle != 0);
}

void CQelPProgressCtrl::OnPaint() {
    if (!IsOwnDraw()) {
        Default();
        return;
    }
    CPaintDC dc(this);
    CQelPMemDC memDC(dc, this, 0, 1.0);
    OnDraw(&memDC.GetDC());
}

BOOL CQelPProgressCtrl::OnEraseBkgnd(CDC* pDC) { return IsOwnDraw() ? TRUE : CProgressCtrl::OnEraseBkgnd(pDC); }

LRESULT CQelPProgressCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam) {
    if (!IsOwnDraw()) return Default();
    if (lParam & PRF_CLIENT) {
        CRect rectClient;
        GetClientRect(rectClient);
        CQelPMemDC memDC(*CDC::FromHandle((HDC)wParam), rectClient, 0, 1.0);
        OnDraw(&memDC.GetDC());
    }
    return 0;
}

void CQelPProgressCtrl::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {
    // The whole window is the client area: no border.
}

void CQelPProgressCtrl::OnNcPaint() {}

LRESULT CQelPProgressCtrl::OnSetMarqueeMsg(WPARAM wParam, LPARAM lParam) {
    OnSetMarquee((BOOL)wParam, (UINT)lParam);
    return Default();
}

void CQelPProgressCtrl::OnSetMarquee(BOOL bOn, UINT nInterval) {
    m_bMarqueeStarted = bOn;
    if (m_nMarqueeStyle == 1) {
        if (bOn) {
            const int s = g_QelGlobalUtils.ScaleByDPI(5);
            CRect rect;
            GetClientRect(rect);
            const BOOL bVert = (GetStyle() & PBS_VERTICAL) != 0;
            const int nFrom = (bVert ? rect.top : rect.left) - s / 2;
            const int nCentre = bVert ? (rect.top + rect.bottom) / 2 : (rect.left + rect.right) / 2;
            const int nEnd = bVert ? rect.bottom : rect.right;
            for (int i = 0; i < 5; i++) m_Dots[i].Start(this, i, nFrom, nCentre - (-4 * s + 2 * s * i), nEnd);
        } else {
            for (CQelPProgressMarqueeObject& dot : m_Dots) {
                dot.StopAnimation(FALSE);
                dot.m_nPos = -1;
            }
            // A restart that the last dot posted before this stop is stale.
            MSG msg;
            while (::PeekMessage(&msg, m_hWnd, PBM_SETMARQUEE, PBM_SETMARQUEE, PM_REMOVE)) {}
        }
    } else if (m_nMarqueeStyle == 0 || m_nMarqueeStyle == 2) {
        if (bOn)
            SetTimer(kMarqueeTimer, nInterval == 0 ? 30 : nInterval, NULL);
        else
            KillTimer(kMarqueeTimer);
    }
    if (!bOn) RedrawWindow(NULL, NULL, QelRedrawNow);
}

void CQelPProgressCtrl::OnDestroy() {
    for (CQelPProgressMarqueeObject& dot : m_Dots) {
        dot.StopAnimation(FALSE);
        dot.ReleaseObjects();
    }
    CProgressCtrl::OnDestroy();
}

// ---- Gliding dots -------------------------------------------------------------

void CQelPProgressMarqueeObject::Start(CQelPProgressCtrl* pOwner, int nIndex, int nFrom, int nTo, int nEnd) {
    m_pOwner = pOwner;
    m_nIndex = nIndex;
    m_nEndPos = nEnd;
    m_bSecondPhase = TRUE;
    // All deceleration: the dot slows into its place; the dots start 0.4 s apart.
    const QelAnimationTransitionParams params = {0.0, 1.0, 0.0, 0.0};
    StartAnimation(nFrom, nTo, 1.2, QelAnimationAccelerateDecelerate, &params, 0.4 * nIndex);
}

void CQelPProgressMarqueeObject::OnAnimationValueChanged(double, double dblNewValue) {
    m_nPos = (int)dblNewValue;
    if (m_pOwner != NULL && m_pOwner->GetSafeHwnd() != NULL)
        m_pOwner->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPProgressMarqueeObject::OnAnimationFinished() {
    if (m_bSecondPhase) {
        m_bSecondPhase = FALSE;
        // All acceleration out to the far edge, after the gathered dots rest.
        const QelAnimationTransitionParams params = {1.0, 0.0, 0.0, 0.0};
        StartAnimation(m_nPos, m_nEndPos, 1.2, QelAnimationAccelerateDecelerate, &params, 1.25);
        return;
    }
    if (m_nIndex == 4 && m_pOwner != NULL && m_pOwner->GetSafeHwnd() != NULL)
        m_pOwner->PostMessage(PBM_SETMARQUEE, 1, 0);
}

void CQelPProgressMarqueeObject::OnAnimationTick() {
    if (m_pOwner != NULL) m_pOwner->OnMarqueeAnimationIdle();
}

void CQelPProgressCtrl::OnTimer(UINT_PTR nIDEvent) {
    Default();
    if (nIDEvent == kMarqueeTimer) {
        if (++m_nMarqueeStep > 100) m_nMarqueeStep = 0;
        RedrawWindow(NULL, NULL, QelRedrawNow);
    }
}

LRESULT CQelPProgressCtrl::OnSetControlAero(WPARAM wParam, LPARAM) {
    m_bOnGlass = (BOOL)wParam;
    return 0;
}

LRESULT CQelPProgressCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM) {
    m_bVisualManagerStyle = (BOOL)wParam;
    return 0;
}

void CQelPProgressCtrl::DrawBand(CDC* pDC, const CRect& rect) {
    if (!m_bMarqueeStarted) return;
    COLORREF clrBar = m_clrBar;
    if (clrBar == QelNoColor)
        clrBar =
            m_bVisualManagerStyle ? CQelPVisualManager::GetInstance()->GetProgressCtrlBarColor(this) : RGB(0, 128, 0);
    COLORREF clrBand = m_clrBand;
    if (clrBand == QelNoColor)
        clrBand = CQelPDrawManager::IsVeryLightColor(clrBar) ? CQelPDrawManager::DarkenColor(clrBar, 0.5)
                                                             : CQelPDrawManager::SetColorLightness(clrBar, 0.97);
    CQelPDrawManager dm(*pDC);
    dm.DrawRect(rect, clrBar, QelNoColor);
    CRect rectBand = rect;
    if (GetStyle() & PBS_VERTICAL) {
        int h = rect.Height();
        rectBand.bottom = rect.bottom + h - (2 * h * m_nMarqueeStep) / 100;
        rectBand.top = rectBand.bottom - h;
        dm.FillSplitGradient(rectBand, clrBand, clrBar, clrBar, clrBand, TRUE);
    } else {
        int w = rect.Width();
        rectBand.left = rect.left + (2 * w * m_nMarqueeStep) / 100 - w;
        rectBand.right = rectBand.left + w;
        dm.FillSplitGradient(rectBand, clrBar, clrBand, clrBand, clrBar, FALSE);
    }
}

void CQelPProgressCtrl::DrawDots(CDC* pDC, const CRect& rect) {
    const int s = g_QelGlobalUtils.ScaleByDPI(5);
    const int x = (rect.left + rect.right) / 2 - s / 2;
    const int y = (rect.top + rect.bottom) / 2 - s / 2;
    const BOOL bVert = (GetStyle() & PBS_VERTICAL) != 0;
    for (int i = 0; i < 5; i++) {
        const int p = m_Dots[i].m_nPos;
        if (p <= 0) continue;
        CRect rectDot = bVert ? CRect(x, rect.bottom - p - s, x + s, rect.bottom - p) : CRect(p, y, p + s, y + s);
        rectDot.DeflateRect(1, 1);
        CQelPVisualManager::GetInstance()->OnFillProgressCtrlBar(pDC, this, rectDot, i);
    }
}

void CQelPProgressCtrl::OnDraw(CDC* pDC) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (!pVM->OnFillReBarChildBackground(this, pDC, NULL)) g_QelGlobalData.PaintParentBackground(this, pDC, NULL);

    CRect rect;
    GetClientRect(rect);
    DWORD dwStyle = GetStyle();
    BOOL bMarquee = (dwStyle & PBS_MARQUEE) != 0;
    int nMin = 0, nMax = 100, nPos = m_nMarqueeStep;
    if (!bMarquee) {
        GetRange(nMin, nMax);
        nPos = (int)SendMessage(PBM_GETPOS);
    }
    CQelPDrawOnGlass glass(m_bOnGlass);
    if (bMarquee && m_nMarqueeStyle == 1) {
        DrawDots(pDC, rect);
        return;
    }
    if (bMarquee && m_nMarqueeStyle == 2 && !g_QelGlobalData.IsHighContrastScheme()) {
        DrawBand(pDC, rect);
        return;
    }
    CQelPRibbonProgressBar bar(0, 0, 0, (dwStyle & PBS_VERTICAL) != 0);
    bar.SetRange(nMin, nMax);
    bar.SetPos(nPos, FALSE);
    bar.SetInfiniteMode(bMarquee);
    CRect rectChunk;
    bar.CalculateChunkRect(rect, &rectChunk);
    pVM->OnDrawRibbonProgressBar(pDC, &bar, rect, rectChunk, bMarquee);
}
