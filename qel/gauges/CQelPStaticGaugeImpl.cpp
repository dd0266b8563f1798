#include <windows.h>

#include <math.h>
#include <oleacc.h>

#include "CQelPBaseVisualCtrl.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPStaticGaugeImpl.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

// ---------------------------------------------------------------------------
// CQelPStaticGaugeImpl

IMPLEMENT_DYNAMIC(CQelPStaticGaugeImpl, CQelPGaugeImpl)

CQelPStaticGaugeImpl::CQelPStaticGaugeImpl(CQelPVisualContainer* pContainer)
    : CQelPGaugeImpl(pContainer),
      animationState(StateNone),
      flashTime(0),
      flashPhase(FALSE),
      isPressed(FALSE),
      opacity(1.0),
      scrollHorizontal(TRUE),
      scrollFlags(0),
      scrollOffset(0.0),
      scrollDuration(0.0),
      scrollDelay(0.0),
      isScrollRepeat(FALSE),
      scrollStopped(FALSE),
      scrollPaused(FALSE),
      scrollTransition(1),
      drawFlags(1) {
    scrollRatios[0] = 0.3;
    scrollRatios[1] = 0.7;
    scrollRatios[2] = 0.0;
    scrollRatios[3] = 0.0;
    // Data object 0 carries the flash timer and the scroll animation.
    AddData(new CQelPGaugeDataObject);
}

CQelPStaticGaugeImpl::~CQelPStaticGaugeImpl() {
    // The animation must not call back into a half-destroyed element.
    CQelPVisualDataObject* pData = GetData(0);
    if (pData != NULL) pData->StopAnimation(FALSE);
}

CWnd* CQelPStaticGaugeImpl::SetOwner(CWnd* pWndOwner, BOOL bRedraw) {
    const BOOL bWasFlashing = animationState == StateFlashing;
    CWnd* pOld = CQelPGaugeImpl::SetOwner(pWndOwner, bRedraw);
    // The flashing timer goes on as it was (StartFlashing does nothing while
    // flashing); its ticks redraw through whatever owner the element has.
    if (bWasFlashing) StartFlashing(flashTime);
    return pOld;
}

void CQelPStaticGaugeImpl::CopyFrom(const CQelPBaseVisualObject& src) {
    CQelPGaugeImpl::CopyFrom(src);
    const CQelPStaticGaugeImpl* p = DYNAMIC_DOWNCAST(CQelPStaticGaugeImpl, const_cast<CQelPBaseVisualObject*>(&src));
    if (p == NULL || p == this) return;
    flashTime = p->flashTime;
    opacity = p->opacity;
    brFill = p->brFill;
    brOutline = p->brOutline;
    drawFlags = p->drawFlags;
}

BOOL CQelPStaticGaugeImpl::OnMouseDown(int nButton, const CQelPPoint& pt) {
    if (m_bIsInteractive && nButton == 0) {
        isPressed = TRUE;
        return TRUE;
    }
    return CQelPGaugeImpl::OnMouseDown(nButton, pt);
}

void CQelPStaticGaugeImpl::OnMouseUp(int nButton, const CQelPPoint& pt) {
    if (!m_bIsInteractive || nButton != 0) {
        CQelPGaugeImpl::OnMouseUp(nButton, pt);
        return;
    }
    if (!isPressed) return;
    isPressed = FALSE;
    OnClick(pt);
}

void CQelPStaticGaugeImpl::OnMouseMove(const CQelPPoint& pt) {
    if ((scrollFlags & ScrollPauseOnHover) && animationState == StateScrolling) {
        StopScroll(FALSE);
        // StopScroll marks a stop for good; the pause is not one.
        scrollStopped = FALSE;
        scrollPaused = TRUE;
    }
    if (!isPressed) CQelPGaugeImpl::OnMouseMove(pt);
}

void CQelPStaticGaugeImpl::OnMouseLeave() {
    if (!scrollPaused) return;
    double ratios[4];
    memcpy(ratios, scrollRatios, sizeof(ratios));
    StartScroll(scrollDuration, scrollDelay, scrollHorizontal, scrollFlags, scrollTransition, ratios);
}

BOOL CQelPStaticGaugeImpl::OnSetMouseCursor(const CQelPPoint& pt) {
    if (m_bIsInteractive) {
        ::SetCursor(g_QelGlobalData.GetHandCursor());
        return TRUE;
    }
    return CQelPGaugeImpl::OnSetMouseCursor(pt);
}

void CQelPStaticGaugeImpl::OnCancelMode() {
    if (isPressed) {
        isPressed = FALSE;
        return;
    }
    CQelPGaugeImpl::OnCancelMode();
}

BOOL CQelPStaticGaugeImpl::IsCaptured() const {
    return (m_bIsInteractive && isPressed) || CQelPGaugeImpl::IsCaptured();
}

void CQelPStaticGaugeImpl::OnAnimationValueChanged(CQelPVisualDataObject* pData) {
    if (pData == NULL) return;
    if (animationState == StateScrolling)
        scrollOffset = pData->GetAnimatedValue();
    else if (animationState == StateFlashing)
        flashPhase = !flashPhase;
}

void CQelPStaticGaugeImpl::OnAnimationFinished(CQelPVisualDataObject*) {
    if (animationState != StateScrolling) return;
    if (scrollFlags & ScrollRepeat) {
        isScrollRepeat = TRUE;
        animationState = StateNone;
        double ratios[4];
        memcpy(ratios, scrollRatios, sizeof(ratios));
        StartScroll(scrollDuration, scrollDelay, scrollHorizontal, scrollFlags, scrollTransition, ratios);
        return;
    }
    isScrollRepeat = FALSE;
    animationState = StateNone;
    if (scrollStopped || m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL) return;
    const HWND hwnd = m_pWndOwner->GetSafeHwnd();
    ::PostMessage(hwnd, QelM_ON_GAUGE_SCROLL_FINISHED, (WPARAM)GetID(), 0);
    HWND hwndNext = ::GetWindow(hwnd, GW_OWNER);
    if (hwndNext == NULL) hwndNext = ::GetParent(hwnd);
    if (hwndNext != NULL) ::PostMessage(hwndNext, QelM_ON_GAUGE_SCROLL_FINISHED, (WPARAM)GetID(), 0);
}

void CQelPStaticGaugeImpl::OnClick(const CQelPPoint& pt) {
    if (m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL) return;
    const HWND hwnd = m_pWndOwner->GetSafeHwnd();
    if (g_QelGlobalData.bAccessibilitySupport && m_bIsInteractive) {
        g_QelGlobalData.NotifyWinEvent(EVENT_OBJECT_STATECHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
        g_QelGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd, OBJID_CLIENT, CHILDID_SELF);
    }
    const UINT x = (UINT)(int)pt.x, y = (UINT)(int)pt.y;
    const LPARAM lParam = (LPARAM)(((y << 16) | (x & 0xFFFF)) & 0xFFFFFFFF);
    ::PostMessage(hwnd, QelM_ON_GAUGE_CLICK, (WPARAM)GetID(), lParam);
    HWND hwndNext = ::GetWindow(hwnd, GW_OWNER);
    if (hwndNext == NULL) hwndNext = ::GetParent(hwnd);
    if (hwndNext != NULL && ::IsWindow(hwndNext)) ::PostMessage(hwndNext, QelM_ON_GAUGE_CLICK, (WPARAM)GetID(), lParam);
}

CQelPRect CQelPStaticGaugeImpl::GetDrawRect() const {
    // A dial places its embedded elements in content coordinates (its own
    // square plus the scroll offset it shares with them); the container shifts
    // only the dial itself, so an embedded element takes the scroll offset off.
    CQelPRect r = m_rect;
    if (isSubGauge) {
        r.left -= m_ptScrollOffset.x;
        r.right -= m_ptScrollOffset.x;
        r.top -= m_ptScrollOffset.y;
        r.bottom -= m_ptScrollOffset.y;
    }
    return r;
}

void CQelPStaticGaugeImpl::SetOpacity(double dblOpacity, BOOL bRedraw) {
    opacity = dblOpacity;
    if (bRedraw) Redraw();
}

void CQelPStaticGaugeImpl::SetFillBrush(const CQelPBrush& br) {
    brFill = br;
    SetDirty();
}

void CQelPStaticGaugeImpl::SetOutlineBrush(const CQelPBrush& br) {
    brOutline = br;
    SetDirty();
}

void CQelPStaticGaugeImpl::SetDrawFlags(DWORD dwFlags, BOOL bRedraw) {
    drawFlags = dwFlags;
    SetDirty();
    if (bRedraw) Redraw();
}

void CQelPStaticGaugeImpl::StartFlashing(UINT uiMilliseconds) {
    StopScroll(FALSE);
    if (animationState == StateFlashing || uiMilliseconds == 0) return;
    CQelPVisualDataObject* pData = GetData(0);
    if (pData == NULL || !pData->StartTimer(uiMilliseconds / 1000.0)) return;
    flashTime = uiMilliseconds;
    animationState = StateFlashing;
}

void CQelPStaticGaugeImpl::StopFlashing() {
    if (animationState != StateFlashing) return;
    CQelPVisualDataObject* pData = GetData(0);
    // The state leaves flashing first, so the stop notification toggles nothing.
    animationState = StateNone;
    if (pData != NULL) pData->StopAnimation(TRUE);
    flashPhase = FALSE;
    Redraw();
}

BOOL CQelPStaticGaugeImpl::StartScroll(double dblDuration, double dblDelay, BOOL bHorizontal, DWORD dwFlags,
                                       int nTransition, const double* pRatios) {
    StopFlashing();
    CQelPVisualDataObject* pData = GetData(0);
    if (pData == NULL || animationState == StateScrolling || pData->IsRunning()) return FALSE;

    const BOOL bResume = scrollPaused;
    scrollHorizontal = bHorizontal;
    scrollFlags = dwFlags;
    scrollTransition = nTransition;
    scrollDuration = dblDuration;
    scrollDelay = dblDelay;
    scrollPaused = FALSE;
    scrollStopped = FALSE;
    if (pRatios != NULL) memcpy(scrollRatios, pRatios, sizeof(scrollRatios));

    CQelPBaseVisualCtrl* pCtrl = DYNAMIC_DOWNCAST(CQelPBaseVisualCtrl, m_pWndOwner);
    if (pCtrl == NULL || pCtrl->GetSafeHwnd() == NULL) return FALSE;
    CQelPGraphicsManager* pGM = pCtrl->GetGraphicsManager();
    if (pGM == NULL) return FALSE;
    const CQelPSize size = GetContentSize(pGM);
    const double dblExtent = bHorizontal ? size.width : size.height;
    if (dblExtent <= 0.0) return FALSE;
    const double dblDistance = dblExtent - (bHorizontal ? m_rect.Width() : m_rect.Height());
    if (dblDistance <= 0.0) return FALSE;

    const double dblFrom = scrollOffset;
    const double dblTo = ((dwFlags & ScrollRepeat) && scrollOffset >= dblDistance) ? 0.0 : dblDistance;
    double dblTime = dblDuration;
    if (bResume) dblTime = fabs(dblTo - dblFrom) * dblDuration / dblDistance;
    const double dblWait = isScrollRepeat ? scrollDelay : 0.0;

    QelAnimationTransitionParams params = {scrollRatios[0], scrollRatios[1], scrollRatios[2], scrollRatios[3]};
    if (!pData->StartAnimation(dblFrom, dblTo, dblTime, nTransition, &params, dblWait)) return FALSE;
    animationState = StateScrolling;
    return TRUE;
}

void CQelPStaticGaugeImpl::StopScroll(BOOL bResetOffset) {
    if (animationState == StateScrolling) {
        scrollStopped = TRUE;
        CQelPVisualDataObject* pData = GetData(0);
        animationState = StateNone;
        if (pData != NULL) pData->StopAnimation(FALSE);
        isScrollRepeat = FALSE;
        if (bResetOffset) scrollOffset = 0.0;
        Redraw();
        return;
    }
    if (bResetOffset && scrollOffset != 0.0) {
        scrollOffset = 0.0;
        Redraw();
    }
}

// ---------------------------------------------------------------------------
// CQelPStaticFrameImpl

IMPLEMENT_DYNCREATE(CQelPStaticFrameImpl, CQelPStaticGaugeImpl)

CQelPStaticFrameImpl::CQelPStaticFrameImpl(CQelPVisualContainer* pContainer)
    : CQelPStaticGaugeImpl(pContainer), frameSize(1.0), cornerRadius(0.0) {
    brOutline = CQelPBrush(CQelPColor(0.0, 0.0, 0.0, 1.0));
}

void CQelPStaticFrameImpl::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) {
    if (pGM == NULL || m_rect.IsRectEmpty() || !m_bIsVisible || (dwFlags & drawFlags) == 0) return;
    const CQelPRect r = GetDrawRect();
    const double s = GetScaleRatioMid();
    const CQelPStrokeStyle* pStyle = strokeStyle.IsEmpty() ? NULL : &strokeStyle;
    const double dblWidth = frameSize * s;
    if (cornerRadius > 0.0) {
        const CQelPRoundedRect rr(r, cornerRadius * s, cornerRadius * s);
        pGM->FillRoundedRectangle(rr, brFill);
        pGM->DrawRoundedRectangle(rr, brOutline, dblWidth, pStyle);
    } else {
        pGM->FillRectangle(r, brFill);
        pGM->DrawRectangle(r, brOutline, dblWidth, pStyle);
    }
    if (pGM->GetType() == 1) {
        CQelPRect rIn = r;
        rIn.left += m_sizeScaleRatio.width;
        rIn.right -= m_sizeScaleRatio.width;
        rIn.top += m_sizeScaleRatio.height;
        rIn.bottom -= m_sizeScaleRatio.height;
        if (cornerRadius > 0.0)
            pGM->DrawRoundedRectangle(CQelPRoundedRect(rIn, cornerRadius * s, cornerRadius * s), brOutline, dblWidth,
                                      pStyle);
        else
            pGM->DrawRectangle(rIn, brOutline, dblWidth, pStyle);
    }
    SetDirty(FALSE);
}

void CQelPStaticFrameImpl::CopyFrom(const CQelPBaseVisualObject& src) {
    CQelPStaticGaugeImpl::CopyFrom(src);
    const CQelPStaticFrameImpl* p = DYNAMIC_DOWNCAST(CQelPStaticFrameImpl, const_cast<CQelPBaseVisualObject*>(&src));
    if (p == NULL || p == this) return;
    strokeStyle = p->strokeStyle;
    frameSize = p->frameSize;
    cornerRadius = p->cornerRadius;
}

void CQelPStaticFrameImpl::SetStrokeStyle(const CQelPStrokeStyle& style, BOOL bRedraw) {
    strokeStyle = style;
    SetDirty();
    if (bRedraw) Redraw();
}

void CQelPStaticFrameImpl::SetFrameSize(double dblSize, BOOL bRedraw) {
    frameSize = dblSize;
    SetDirty();
    if (bRedraw) Redraw();
}

void CQelPStaticFrameImpl::SetCornerRadius(double dblRadius, BOOL bRedraw) {
    cornerRadius = dblRadius;
    SetDirty();
    if (bRedraw) Redraw();
}
