// CQelPVisualManager, frame, non-client and dialog area (slots 328-346): the
// base look keeps the system's own frame and caption (no owner-drawn
// non-client area, no caption buttons), rounds the top corners of a frame
// whose ribbon bar replaces the caption, and fills dialog backgrounds, the
// buttons area of message boxes, the bottom area of expandable dialogs and
// the size box of dialogs.
#include "CQelPDrawManager.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPRibbonBar.h"
#include "CQelPVisualManager.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelThemeParts.h"

using namespace QelBaseLook;

namespace {

// The implementation object of a library frame window: that of a
// CQelPFrameWnd, else of a CQelPMDIFrameWnd; NULL for any other window.
CQelPFrameImpl* FindFrameImpl(CWnd* pFrame) {
    if (CQelPFrameWnd* pSdi = DYNAMIC_DOWNCAST(CQelPFrameWnd, pFrame)) return &pSdi->m_Impl;
    if (CQelPMDIFrameWnd* pMdi = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pFrame)) return &pMdi->m_Impl;
    return NULL;
}

// The colour of a solid brush, or QelNoColor when there is none.
COLORREF BrushColor(CBrush* pBrush) {
    LOGBRUSH lb = {};
    if (pBrush == NULL || pBrush->GetSafeHandle() == NULL || ::GetObject(pBrush->GetSafeHandle(), sizeof(lb), &lb) == 0)
        return QelNoColor;
    return lb.lbColor;
}

// The window rectangle (0, 0, cx, cy) with both top corners rounded by an
// 11-pixel circle (not scaled for the DPI). The caller owns the region.
HRGN CreateRoundTopRegion(int cx, int cy) {
    HRGN hRgn = ::CreateRectRgn(0, 0, cx, cy);
    const struct {
        int left, right;    // the corner square to cut
        int eleft, eright;  // the circle that rounds it
    } corners[2] = {{0, 5, 0, 11}, {cx - 5, cx, cx - 10, cx + 1}};
    for (const auto& c : corners) {
        HRGN hSquare = ::CreateRectRgn(c.left, 0, c.right, 5);
        ::CombineRgn(hRgn, hRgn, hSquare, RGN_XOR);
        ::DeleteObject(hSquare);
        HRGN hCircle = ::CreateEllipticRgn(c.eleft, 0, c.eright, 11);
        ::CombineRgn(hRgn, hRgn, hCircle, RGN_OR);
        ::DeleteObject(hCircle);
    }
    return hRgn;
}

}  // namespace

BOOL CQelPVisualManager::IsOwnerDrawnFrame() { return FALSE; }

BOOL CQelPVisualManager::OnSetWindowRegion(CWnd* pFrame, int cx, int cy) {
    if (g_QelGlobalData.IsDwmCompositionEnabled() && IsDwmCompositionEnabled()) return FALSE;

    CQelPFrameImpl* pImpl = FindFrameImpl(pFrame);
    if (pImpl == NULL || pFrame->GetSafeHwnd() == NULL) return FALSE;
    const HWND hFrame = pFrame->GetSafeHwnd();
    if (pImpl->m_bNoRegion) {
        ::SetWindowRgn(hFrame, NULL, FALSE);
        return FALSE;
    }

    CQelPRibbonBar* pRibbonBar = pImpl->m_pRibbonBar;
    if (pRibbonBar == NULL || pRibbonBar->GetSafeHwnd() == NULL || !pRibbonBar->IsWindowVisible() ||
        !pRibbonBar->IsReplaceFrameCaption())
        return FALSE;

    if (::IsZoomed(hFrame)) {
        ::SetWindowRgn(hFrame, NULL, FALSE);
        return TRUE;
    }

    // The window owns the region once SetWindowRgn succeeds.
    HRGN hRgn = CreateRoundTopRegion(cx, cy);
    if (::SetWindowRgn(hFrame, hRgn, TRUE) == 0) ::DeleteObject(hRgn);
    return TRUE;
}

void CQelPVisualManager::OnActivateApp(CWnd* /*pFrame*/, BOOL /*bActive*/) {}

BOOL CQelPVisualManager::OnNcPaint(CWnd* /*pFrame*/, const CObList& /*lstCaptionButtons*/, CRect /*rectCaption*/) {
    return FALSE;
}

BOOL CQelPVisualManager::OnNcActivate(CWnd* /*pFrame*/, BOOL /*bActive*/) { return FALSE; }

void CQelPVisualManager::ResetNcActiveState(CWnd* pFrame) {
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return;
    const UINT nKey = (UINT)(UINT_PTR)pFrame->GetSafeHwnd();
    int nState = 0;
    if (m_mapNcActiveState.Lookup(nKey, nState) && nState != 0) m_mapNcActiveState.SetAt(nKey, 0);
}

CSize CQelPVisualManager::GetNcButtonSize(BOOL /*bSmall*/) { return CSize(0, 0); }

BOOL CQelPVisualManager::OnUpdateNcButtons(CWnd* /*pFrame*/, CObList& /*lstCaptionButtons*/, CRect /*rectCaption*/) {
    return FALSE;
}

// A dialog that gets no brush from slot 337 is told that nothing was filled,
// so that it erases its background itself.
BOOL CQelPVisualManager::OnFillDialogBackground(CDC* pDC, CWnd* pDlg, CRect rect) {
    return FillWithBrush(pDC, rect, GetDlgBackBrush(pDlg));
}

CBrush* CQelPVisualManager::GetDlgBackBrush(CWnd* /*pDlg*/) { return &g_QelGlobalData.brThemeFace; }

COLORREF CQelPVisualManager::GetDlgTextColor(CWnd* /*pDlg*/) { return g_QelGlobalData.clrThemeText; }

void CQelPVisualManager::OnDrawDialogSizeBox(CDC* pDC, CWnd* /*pDlg*/, CRect rect) {
    if (pDC == NULL) return;
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
    OnDrawStatusBarSizeBox(pDC, NULL, rect);
    pDC->SetBkMode(nOldBkMode);
}

BOOL CQelPVisualManager::OnEraseDialogBackground(CDC* pDC, CWnd* /*pDlg*/, CRect rect) {
    QelGlobalData& gd = g_QelGlobalData;
    if (pDC == NULL) return FALSE;
    HBRUSH hBrush;
    if (gd.IsHighContrastScheme())
        hBrush = (HBRUSH)gd.brWindow.GetSafeHandle();
    else if (UsesWhiteDialogBackground())
        hBrush = (HBRUSH)::GetStockObject(WHITE_BRUSH);
    else
        hBrush = (HBRUSH)gd.brThemeFace.GetSafeHandle();
    return ::FillRect(pDC->GetSafeHdc(), rect, hBrush) != 0;
}

void CQelPVisualManager::OnDrawDialogButtonsArea(CDC* pDC, CWnd* pDlg, CRect rect) {
    if (pDC == NULL) return;
    COLORREF clrLine = QelNoColor;
    FillWithBrush(pDC, rect, GetDialogButtonsAreaBrush(pDlg, &clrLine));
    if (clrLine != QelNoColor) DrawPenLine(pDC, rect.left, rect.top, rect.right, rect.top, clrLine);
}

CBrush* CQelPVisualManager::GetDialogButtonsAreaBrush(CWnd* /*pDlg*/, COLORREF* pclrLine) {
    if (pclrLine != NULL) *pclrLine = g_QelGlobalData.clrThemeDkShadow;
    return &m_brThemeShadow;
}

COLORREF CQelPVisualManager::GetMainInstructionTextColor(CWnd* /*pDlg*/) {
    if (m_hThemeTextStyle != NULL && m_pfGetThemeColor != NULL) {
        COLORREF clr = QelNoColor;
        const int nMainInstructionState = 1;  // the part's one state (the styles name none)
        m_pfGetThemeColor(m_hThemeTextStyle, TEXT_MAININSTRUCTION, nMainInstructionState, TMT_TEXTCOLOR, &clr);
        if (clr != QelNoColor) return clr;
    }
    return ::GetSysColor(COLOR_HIGHLIGHT);
}

// The bottom area of an expandable dialog: its background a shade darker
// (lighter on a dark look) with a line a shade further along.
void CQelPVisualManager::OnDrawDialogExpandArea(CDC* pDC, CWnd* pDlg, CRect rect) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC == NULL || gd.nBitsPerPixel <= 8 || gd.IsHighContrastScheme()) return;
    const COLORREF clrBack = BrushColor(GetDlgBackBrush(pDlg));
    if (clrBack == QelNoColor) return;
    COLORREF clrFill;
    COLORREF clrLine;
    if (IsDarkTheme()) {
        clrFill = CQelPDrawManager::LightenColor(clrBack, 0.05);
        clrLine = CQelPDrawManager::LightenColor(clrBack, 0.1);
    } else {
        clrFill = CQelPDrawManager::DarkenColor(clrBack, 0.05);
        clrLine = CQelPDrawManager::DarkenColor(clrBack, 0.1);
    }
    pDC->FillSolidRect(rect, clrFill);
    DrawPenLine(pDC, rect.left, rect.top, rect.right, rect.top, clrLine);
}

CFont* CQelPVisualManager::GetRibbonCaptionFont() { return &g_QelGlobalData.fontBold; }

// The caption text of an owner-drawn frame or dialog, active or not.
COLORREF CQelPVisualManager::GetDialogTextColor(BOOL /*bActive*/, BOOL /*bFrame*/) {
    return g_QelGlobalData.clrWindowText;
}
