// CQelPVisualManagerVS2008, tab windows: the strip, separators and strip
// buttons of sloped tab windows in the bar gradient stretched over the
// frame, tabs drawn by the TAB visual style where it is open, the frame
// colours and the sloped tabs' frame. In the XP fallback, and for flat tabs
// and tabs in the dialog look, the rows of the looks below apply.
#include "CQelPBaseTabWnd.h"
#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManagerVS2008.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelThemeParts.h"

using QelBaseLook::ScopedClipRegion;

namespace {

// The narrowest tab the TAB visual style draws a body for.
const int kThemedTabMinWidth = 26;

int VS2008TabStyle(CQelPBaseTabWnd* pTabWnd) {
    CQelPTabWnd* pTab = DYNAMIC_DOWNCAST(CQelPTabWnd, pTabWnd);
    return pTab != NULL ? pTab->GetTabStyle() : -1;
}

BOOL IsSlopedStrip(CQelPBaseTabWnd* pTabWnd) {
    return pTabWnd != NULL && VS2008TabStyle(pTabWnd) == CQelPTabWnd::STYLE_3D_VS2005 && !pTabWnd->IsDialogControl();
}

// The bar gradient's rectangle for an area of a window: from the top-level
// frame's client left and top, as wide as the work area plus 10, down to
// the area's bottom, so that it continues the bars above.
CRect WidenedBarRect(CWnd* pWnd, const CRect& rect) {
    CRect rectWide = rect;
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return rectWide;
    CWnd* pFrame = AfxGetMainWnd();
    HWND hFrame = pFrame != NULL ? pFrame->GetSafeHwnd() : ::GetAncestor(pWnd->GetSafeHwnd(), GA_ROOT);
    if (hFrame == NULL) return rectWide;
    CRect rectFrame;
    ::GetClientRect(hFrame, rectFrame);
    ::MapWindowPoints(hFrame, pWnd->GetSafeHwnd(), (LPPOINT)&rectFrame, 2);
    const RECT& rcWork = g_QelGlobalData.rcWorkArea;
    rectWide.left = rectFrame.left;
    rectWide.top = rectFrame.top;
    rectWide.right = rectWide.left + (rcWork.right - rcWork.left) + 10;
    return rectWide;
}

}  // namespace

void CQelPVisualManagerVS2008::FillWithBarGradient(CDC* pDC, CWnd* pWnd, const CRect& rect) {
    ScopedClipRegion clip(pDC);
    pDC->IntersectClipRect(rect);
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(WidenedBarRect(pWnd, rect), clrBarGradientDark, clrBarGradientLight, FALSE);
}

void CQelPVisualManagerVS2008::OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || IsXPFallback() || !IsSlopedStrip(pTabWnd)) {
        CQelPVisualManagerVS2005::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    FillWithBarGradient(pDC, pTabWnd, rect);
}

void CQelPVisualManagerVS2008::OnEraseTabsButton(CDC* pDC, CRect rect, CQelPButton* pButton, CQelPBaseTabWnd* pTabWnd) {
    if (pDC != NULL && pButton != NULL && !IsXPFallback() && IsSlopedStrip(pTabWnd) && !pButton->IsPushed())
        FillWithBarGradient(pDC, pButton, rect);
    CQelPVisualManager2003::OnEraseTabsButton(pDC, rect, pButton, pTabWnd);
}

void CQelPVisualManagerVS2008::OnDrawTabSeparator(CDC* pDC, CWnd* pWndOwner, BOOL bVertical, CRect rect,
                                                  CBrush* pbrBack, CPen* pPen) {
    CQelPBaseTabWnd* pTabWnd = DYNAMIC_DOWNCAST(CQelPBaseTabWnd, pWndOwner);
    if (pDC != NULL && !IsXPFallback() && (pTabWnd == NULL || !pTabWnd->IsFlatTab()))
        FillWithBarGradient(pDC, pWndOwner, rect);
    CQelPVisualManager::OnDrawTabSeparator(pDC, pWndOwner, bVertical, rect, pbrBack, pPen);
}

void CQelPVisualManagerVS2008::GetTabFrameColors(CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                                 COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                                 COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) {
    CQelPVisualManagerVS2005::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow,
                                                clrLight, pbrFace, pbrBlack);
    if (!IsXPFallback() && pTabWnd != NULL && !pTabWnd->IsFlatTab()) clrDark = g_QelGlobalData.clrThemeShadow;
}

BOOL CQelPVisualManagerVS2008::OnEraseTabsFrame(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pTabWnd == NULL || IsXPFallback() || VS2008TabStyle(pTabWnd) != CQelPTabWnd::STYLE_3D_VS2005)
        return CQelPVisualManager2003::OnEraseTabsFrame(pDC, rect, pTabWnd);
    const COLORREF clrActive = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
    pDC->FillSolidRect(rect, clrActive != QelNoColor ? clrActive : clrHighlight);
    return TRUE;
}

void CQelPVisualManagerVS2008::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) {
    const int nStyle = pTabWnd != NULL ? VS2008TabStyle(pTabWnd) : -1;
    if (pDC == NULL || pTabWnd == NULL || IsXPFallback() || pTabWnd->IsFlatTab() || pTabWnd->IsDialogControl() ||
        nStyle == CQelPTabWnd::STYLE_POINTER || pTabWnd->GetTabBkColor(iTab) != QelNoColor) {
        CQelPVisualManagerVS2005::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    const BOOL bHot = iTab == pTabWnd->GetHighlightedTab();
    if (nStyle == CQelPTabWnd::STYLE_3D_VS2005 && (bIsActive || bHot || bVistaLook)) {
        const COLORREF clrTab = bIsActive ? clrHighlight
                                          : (bHot ? clrHighlightDnGradientDark
                                                  : ThemeSysColor(QelThemeColorSource::Button, COLOR_ACTIVECAPTION));
        pTabWnd->SetTabBkColor(iTab, clrTab);
        CQelPVisualManagerVS2005::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        pTabWnd->SetTabBkColor(iTab, QelNoColor);
        return;
    }
    if (m_hThemeTab == NULL || nStyle == CQelPTabWnd::STYLE_3D_ONENOTE || nStyle == CQelPTabWnd::STYLE_3D_VS2005 ||
        pTabWnd->IsRoundedTab()) {
        ScopedClipRegion clip(pDC);
        pDC->IntersectClipRect(rectTab.left, rectTab.top, rectTab.right, rectTab.bottom - 2);
        CQelPVisualManagerVS2005::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    DrawThemedTab(pDC, rectTab, iTab, bIsActive, bHot, pTabWnd);
}

// A tab of the TAB visual style: its body (when wide enough for one, mirrored
// for tabs below the page) and its content in the style's text colour.
void CQelPVisualManagerVS2008::DrawThemedTab(CDC* pDC, CRect rect, int iTab, BOOL bIsActive, BOOL bHot,
                                             CQelPBaseTabWnd* pTabWnd) {
    const int nState = bIsActive ? 3 : (bHot ? 2 : 1);
    const BOOL bAbove = pTabWnd->GetLocation() == CQelPBaseTabWnd::LOCATION_TOP;
    rect.right += 2;
    if (bIsActive) {
        if (bAbove) {
            rect.bottom++;
        } else {
            rect.top--;
            rect.OffsetRect(0, -1);
        }
    }
    if (rect.Width() >= kThemedTabMinWidth) {
        if (bAbove) {
            DrawThemePart(m_hThemeTab, pDC, TABP_TABITEM, nState, &rect);
        } else {
            DrawMirroredThemePart(pDC, TABP_TABITEM, nState, rect);
        }
    }
    COLORREF clrText = pTabWnd->GetTabTextColor(iTab);
    if (clrText == QelNoColor) {
        clrText = g_QelGlobalData.clrBtnDkShadow;
        COLORREF clrTheme = QelNoColor;
        if (bIsActive && m_pfGetThemeColor != NULL &&
            SUCCEEDED(m_pfGetThemeColor(m_hThemeTab, TABP_TABITEM, nState, TMT_TEXTCOLOR, &clrTheme)))
            clrText = clrTheme;
    }
    CRect rectContent = rect;
    rectContent.right -= 2;
    const COLORREF clrOld = pDC->GetTextColor();
    OnDrawTabContent(pDC, rectContent, iTab, bIsActive, pTabWnd, clrText);
    pDC->SetTextColor(clrOld);
}

// The TAB part drawn upside down: the area behind it is copied mirrored into
// a bitmap, the part drawn there, and the bitmap copied back mirrored.
void CQelPVisualManagerVS2008::DrawMirroredThemePart(CDC* pDC, int nPart, int nState, const CRect& rect) {
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(pDC)) return;
    CBitmap bmp;
    if (!bmp.CreateCompatibleBitmap(pDC, rect.Width(), rect.Height())) return;
    CBitmap* pOld = dcMem.SelectObject(&bmp);
    const CRect rectLocal(0, 0, rect.Width(), rect.Height());
    dcMem.StretchBlt(0, 0, rect.Width(), rect.Height(), pDC, rect.left, rect.bottom - 1, rect.Width(), -rect.Height(),
                     SRCCOPY);
    DrawThemePart(m_hThemeTab, &dcMem, nPart, nState, &rectLocal);
    pDC->StretchBlt(rect.left, rect.bottom - 1, rect.Width(), -rect.Height(), &dcMem, 0, 0, rect.Width(), rect.Height(),
                    SRCCOPY);
    dcMem.SelectObject(pOld);
}
