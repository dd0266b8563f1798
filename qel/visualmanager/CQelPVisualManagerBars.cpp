// CQelPVisualManager, bars area (slots 20-22, 25-27, 131-135, 168): the
// background and border of control bars and of the child windows that show a
// bar's background, grippers and separators, the docking slider, and the
// captions and borders of floating mini frames and floating toolbars.
//
// A bar with the dialog look (a bar in a dialog that does not draw through
// the look) takes the system button colours instead of the theme colours; a
// bar on glass gets black where the plain look fills or frames, so that the
// glass shows through.
#include <afxext.h>

#include <algorithm>

#include "CQelPBaseControlBar.h"
#include "CQelPBaseToolBar.h"
#include "CQelPCaptionBar.h"
#include "CQelPDialogBar.h"
#include "CQelPDrawManager.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPOutlookBarPane.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPSlider.h"
#include "CQelPVisualManager.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

using namespace QelBaseLook;

namespace {

const COLORREF Glass = RGB(0, 0, 0);  // what a bar on glass gets: the glass shows through

BOOL OnGlass(const CQelPBaseControlBar* pBar) { return pBar != NULL && pBar->IsOnGlass(); }

BOOL DialogLook(const CQelPBaseControlBar* pBar) { return pBar != NULL && pBar->IsDialogControl(); }

// The highlight and shadow colours of a bar's 3-D lines.
COLORREF BarHilite(const CQelPBaseControlBar* pBar) {
    return DialogLook(pBar) ? g_QelGlobalData.clrBtnHilite : g_QelGlobalData.clrThemeHilite;
}
COLORREF BarShadow(const CQelPBaseControlBar* pBar) {
    return DialogLook(pBar) ? g_QelGlobalData.clrBtnShadow : g_QelGlobalData.clrThemeShadow;
}

// A bar that is the class library's rebar, or stands in one.
BOOL IsInClassLibraryReBar(CQelPBaseControlBar* pBar) {
    if (pBar->IsKindOf(RUNTIME_CLASS(CReBar))) return TRUE;
    if (pBar->GetSafeHwnd() == NULL) return FALSE;
    CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(pBar->GetSafeHwnd()));
    return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CReBar));
}

// The colour of the highlighted frames of a mini frame (its highlight state
// 1 or 2), QelNoColor in the normal state.
COLORREF MiniFrameMarkColor(const CQelPMiniFrameWnd* pFrameWnd) {
    if (pFrameWnd == NULL) return QelNoColor;
    switch (pFrameWnd->m_nHighlightState) {
    case 1: return RGB(127, 0, 0);
    case 2: return RGB(0, 0, 127);
    default: return QelNoColor;
    }
}

}  // namespace

void CQelPVisualManager::OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                             BOOL /*bNCArea*/) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    if (OnGlass(pBar)) {
        CBrush br(Glass);
        pDC->FillRect(rectClient, &br);
        return;
    }
    if (pBar != NULL && IsInClassLibraryReBar(pBar)) {
        FillThemedBarBackground(pDC, pBar, rectClient);
        return;
    }
    if (pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPOutlookBarPane)) && !gd.IsHighContrastScheme()) {
        CBrush br(gd.clrBtnShadow);
        pDC->FillRect(rectClient, &br);
        return;
    }

    // An empty clip stands for the whole client rectangle in every rule
    // below: the non-client painting of a control bar passes an empty clip,
    // and a caption bar or popup menu bar that filled only it would leave its
    // non-client band unpainted.
    if (rectClip.IsRectEmpty()) rectClip = rectClient;
    if (CQelPCaptionBar* pCaptionBar = DYNAMIC_DOWNCAST(CQelPCaptionBar, pBar)) {
        if (pCaptionBar->IsMessageBarMode() || gd.IsHighContrastScheme()) {
            pDC->FillRect(rectClip, &gd.brThemeFace);
        } else {
            const COLORREF clr = pCaptionBar->m_clrBarBackground;
            CBrush br(clr == QelNoColor ? gd.clrThemeShadow : clr);
            pDC->FillRect(rectClip, &br);
        }
        return;
    }
    CQelPPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pBar);
    if (pMenuBar != NULL && pMenuBar->m_bWindowBackground) {
        pDC->FillRect(rectClip, &gd.brWindow);
        return;
    }
    pDC->FillRect(rectClip, DialogLook(pBar) ? &gd.brBtnFace : &gd.brThemeFace);
}

// The child's origin in its bar's client area becomes the window origin, so
// that the bar's background continues under the child; the caller's origin
// and clip region come back.
BOOL CQelPVisualManager::OnFillReBarChildBackground(CWnd* pWnd, CDC* pDC, const RECT* pRectClip) {
    if (pWnd == NULL || pDC == NULL || pWnd->GetSafeHwnd() == NULL) return FALSE;
    CQelPBaseControlBar* pBar =
        DYNAMIC_DOWNCAST(CQelPBaseControlBar, CWnd::FromHandlePermanent(::GetParent(pWnd->GetSafeHwnd())));
    if (pBar == NULL) return FALSE;
    CQelPDialogBar* pDialogBar = DYNAMIC_DOWNCAST(CQelPDialogBar, pBar);
    if (pDialogBar != NULL && pDialogBar->m_bHasOwnBackground) return FALSE;

    ScopedClipRegion clip(pDC);
    if (pRectClip != NULL) {
        CRgn rgn;
        rgn.CreateRectRgnIndirect(pRectClip);
        pDC->SelectClipRgn(&rgn);
    }

    CPoint ptOffset(0, 0);
    ::MapWindowPoints(pWnd->GetSafeHwnd(), pBar->GetSafeHwnd(), &ptOffset, 1);
    const CPoint ptOldOrg = pDC->OffsetWindowOrg(ptOffset.x, ptOffset.y);

    CRect rectClient;
    pBar->GetClientRect(rectClient);
    OnFillBarBackground(pDC, pBar, rectClient, rectClient, FALSE);

    pDC->SetWindowOrg(ptOldOrg);
    return TRUE;
}

void CQelPVisualManager::OnDrawBarBorder(CDC* pDC, CQelPBaseControlBar* pBar, CRect& rect) {
    if (pDC == NULL || pBar == NULL || pBar->IsFloating()) return;
    const DWORD dwStyle = pBar->GetBarStyle();
    if ((dwStyle & CBRS_BORDER_ANY) == 0) return;

    const COLORREF clrOldBk = pDC->GetBkColor();
    const COLORREF clrHilite = OnGlass(pBar) ? Glass : BarHilite(pBar);
    const COLORREF clrShadow = OnGlass(pBar) ? Glass : BarShadow(pBar);
    const int x = rect.left, y = rect.top, w = rect.Width(), h = rect.Height();

    if (dwStyle & CBRS_BORDER_LEFT) pDC->FillSolidRect(x, y, 1, h - 1, clrHilite);
    if (dwStyle & CBRS_BORDER_TOP) pDC->FillSolidRect(x, y, w - 1, 1, clrHilite);
    if (dwStyle & CBRS_BORDER_RIGHT) pDC->FillSolidRect(rect.right - 1, y, 1, h, clrShadow);
    if (dwStyle & CBRS_BORDER_BOTTOM) pDC->FillSolidRect(x, rect.bottom - 1, w - 1, 1, clrShadow);

    // A bar that cannot float shows an etched line along its top.
    if (!pBar->CanFloat()) {
        pDC->FillSolidRect(x, y, w, 1, clrShadow);
        pDC->FillSolidRect(x, y + 1, w, 1, clrHilite);
    }

    if (dwStyle & CBRS_BORDER_LEFT) rect.left++;
    if (dwStyle & CBRS_BORDER_TOP) rect.top++;
    if (dwStyle & CBRS_BORDER_RIGHT) rect.right--;
    if (dwStyle & CBRS_BORDER_BOTTOM) rect.bottom--;
    pDC->SetBkColor(clrOldBk);
}

// Two grip lines 4 pixels apart (one in the Look2000 look), each a 3-pixel
// wide 3-D frame; the plain look adds one highlight pixel at the far corner.
void CQelPVisualManager::OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorizontal, CQelPBaseControlBar* pBar) {
    if (pDC == NULL) return;
    const COLORREF clrHilite = BarHilite(pBar);
    const COLORREF clrShadow = BarShadow(pBar);
    const int k = m_bLook2000 ? 0 : 1;
    const int nLines = m_bLook2000 ? 1 : 2;

    CRect rect = rectGripper;
    if (bHorizontal) {
        rect.DeflateRect(0, 3 - k);
        int x = (rect.left + rect.right) / 2 - k - 1;
        for (int i = 0; i < nLines; i++, x += 4) {
            pDC->Draw3dRect(CRect(x, rect.top, x + 3, rect.bottom), clrHilite, clrShadow);
            if (!m_bLook2000) pDC->SetPixel(x, rect.bottom - 1, clrHilite);
        }
    } else {
        rect.top += k;
        rect.DeflateRect(3 - k, 0);
        int y = (rect.top + rect.bottom) / 2 - k - 1;
        for (int i = 0; i < nLines; i++, y += 4) {
            pDC->Draw3dRect(CRect(rect.left, y, rect.right, y + 3), clrHilite, clrShadow);
            if (!m_bLook2000) pDC->SetPixel(rect.right - 1, y, clrHilite);
        }
    }
}

void CQelPVisualManager::OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) {
    if (pDC == NULL) return;
    const COLORREF clrHilite = BarHilite(pBar);
    const COLORREF clrShadow = BarShadow(pBar);
    if (OnGlass(pBar)) {
        CQelPDrawManager dm(*pDC);
        if (bHorizontal) {
            const int x = (rect.left + rect.right) / 2;
            dm.DrawLine(x, rect.top, x, rect.bottom - 1, clrShadow);
        } else {
            const int y = (rect.top + rect.bottom) / 2;
            dm.DrawLine(rect.left, y, rect.right, y, clrShadow);
        }
        return;
    }
    CRect rectStrip = rect;
    if (bHorizontal) {
        rectStrip.left += rect.Width() / 2 - 1;
        rectStrip.right = rectStrip.left + 2;
    } else {
        rectStrip.top += rect.Height() / 2 - 1;
        rectStrip.bottom = rectStrip.top + 2;
    }
    pDC->Draw3dRect(rectStrip, clrShadow, clrHilite);
}

COLORREF CQelPVisualManager::GetImageEditorGridColor() { return g_QelGlobalData.clrThemeShadow; }

// The slider's fill reaches left to the work area's left edge, so that a
// slider at the frame's edge joins the bars beside it; in the auto-hide mode
// a one-pixel line marks the side that faces the content.
void CQelPVisualManager::OnDrawSlider(CDC* pDC, CQelPSlider* pSlider, CRect rect, BOOL bAutoHideMode) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    CRect rectFill = rect;
    if (pSlider != NULL && pSlider->GetSafeHwnd() != NULL) {
        CRect rectWork = gd.rcWorkArea;
        pSlider->ScreenToClient(rectWork);
        rectFill.left = std::min(rectFill.left, rectWork.left);
    }
    OnFillBarBackground(pDC, pSlider, rectFill, rect, FALSE);
    if (!bAutoHideMode || pSlider == NULL) return;

    switch (pSlider->GetCurrentAlignment() & CBRS_ALIGN_ANY) {
    case CBRS_ALIGN_LEFT: pDC->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), gd.clrThemeDkShadow); break;
    case CBRS_ALIGN_RIGHT: pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), gd.clrThemeHilite); break;
    case CBRS_ALIGN_TOP: pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, gd.clrThemeDkShadow); break;
    case CBRS_ALIGN_BOTTOM: pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 1, gd.clrThemeHilite); break;
    default: break;
    }
}

CSize CQelPVisualManager::GetButtonExtraBorder() { return CSize(0, 0); }

CSize CQelPVisualManager::GetCaptionButtonExtraBorder() { return CSize(0, 0); }

// A mini frame that holds a toolbar keeps the active caption colours.
COLORREF CQelPVisualManager::OnFillMiniFrameCaption(CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd, BOOL bActive) {
    QelGlobalData& gd = g_QelGlobalData;
    const BOOL bToolBar = pFrameWnd != NULL && DYNAMIC_DOWNCAST(CQelPBaseToolBar, pFrameWnd->GetControlBar()) != NULL;
    const BOOL bActiveLook = bToolBar || bActive;
    if (pDC != NULL) {
        CBrush br(bActiveLook ? gd.clrActiveCaption : gd.clrInactiveCaption);
        pDC->FillRect(rect, &br);
    }
    return bActiveLook ? gd.clrCaptionText : gd.clrInactiveCaptionText;
}

void CQelPVisualManager::OnDrawMiniFrameBorder(CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                               CRect rectBorderSize) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clrMark = MiniFrameMarkColor(pFrameWnd);
    pDC->Draw3dRect(rectBorder, clrMark != QelNoColor ? clrMark : gd.clrThemeFace, gd.clrThemeDkShadow);
    rectBorder.DeflateRect(1, 1);
    pDC->Draw3dRect(rectBorder, gd.clrThemeHilite, clrMark != QelNoColor ? clrMark : gd.clrThemeShadow);

    rectBorder.InflateRect(2 - rectBorderSize.right, 2 - rectBorderSize.top);
    pDC->Draw3dRect(rectBorder, gd.clrThemeFace, gd.clrThemeFace);
    rectBorder.InflateRect(1, 1);
    pDC->Draw3dRect(rectBorder, gd.clrThemeFace, gd.clrThemeFace);
}

void CQelPVisualManager::OnDrawFloatingToolbarBorder(CDC* pDC, CQelPBaseToolBar* /*pToolBar*/, CRect rectBorder,
                                                     CRect /*rectBorderSize*/) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    pDC->Draw3dRect(rectBorder, gd.clrThemeFace, gd.clrThemeDkShadow);
    rectBorder.DeflateRect(1, 1);
    pDC->Draw3dRect(rectBorder, gd.clrThemeHilite, gd.clrThemeShadow);
    rectBorder.DeflateRect(1, 1);
    pDC->Draw3dRect(rectBorder, gd.clrThemeFace, gd.clrThemeFace);
}
