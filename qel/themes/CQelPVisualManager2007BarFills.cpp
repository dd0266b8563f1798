// CQelPVisualManager2007: bar backgrounds and separators. A bar on glass is
// black and a bar in a rebar takes the rebar's background, whatever the
// look; in the bitmap look the menu bar takes the style's split gradient,
// popup menus the menu's light colour with the bars' background in their
// image column, status bars the style's status bar image (image 1 while
// their frame is inactive), the outlook bar's toolbar its image and
// toolboxes the toolbar gradient; the calculator and colour bars of dialogs
// take the dialog background. Separators are the two-tone lines of the
// toolbar pens, of the menu pens in popup menus, the ribbon's separator
// image on ribbon bars and the pane border image on the ribbon's status bar.
// Everything else, and bars placed in dialogs, are the 2003 look's.
//
// A status bar's extended area takes the "BACK_EXT" image, the main image
// stopping at its left edge; a ribbon status bar standing in the frame's
// bottom border is not extended over that border.
//
// A status bar pane's separator is the "PANEBORDER" image at its right end,
// one pixel further right, stretched over its height; borderless panes, and
// the stretching pane of a bar with an extended area, have none. The size
// grip is the "SIZEBOX" image in the bottom right corner, also for dialogs
// drawn through the look; other dialogs keep the 2003 look's grip.
#include "CQelPCalculator.h"
#include "CQelPCalendarBar.h"
#include "CQelPColorBar.h"
#include "CQelPDialog.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuBar.h"
#include "CQelPOutlookBarToolBar.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPStatusBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolBox.h"
#include "CQelPToolBoxEx.h"
#include "CQelPToolBoxPage.h"
#include "CQelPVisualManager2007.h"
#include "QelGlobalData.h"

namespace {

// A popup menu bar's separator ends at the client edge when it stops short
// of it by less than this.
const int kSeparatorEdgeSnap2007 = 50;

// The ribbon status bar's pane border reaches this far below the separator
// while the bar does not stand in the frame's bottom border.
const int kStatusSeparatorDrop2007 = 5;
// ... and this far while it does.
const int kStatusSeparatorDropFramed2007 = 2;

BOOL IsStatusBar2007(const CWnd* pBar) {
    return pBar->IsKindOf(RUNTIME_CLASS(CQelPStatusBar)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonStatusBar));
}

}  // namespace

BOOL CQelPVisualManager2007::GetStatusBarExtendedArea(const CWnd* pBar, CRect& rectExt) {
    rectExt.SetRectEmpty();
    BOOL bHas = FALSE;
    if (const CQelPStatusBar* pStatus = DYNAMIC_DOWNCAST(CQelPStatusBar, const_cast<CWnd*>(pBar)))
        bHas = pStatus->GetExtendedArea(rectExt);
    else if (const CQelPRibbonStatusBar* pRibbon = DYNAMIC_DOWNCAST(CQelPRibbonStatusBar, const_cast<CWnd*>(pBar)))
        bHas = pRibbon->GetExtendedArea(rectExt);
    if (!bHas || rectExt.IsRectEmpty()) {
        rectExt.SetRectEmpty();
        return FALSE;
    }
    return TRUE;
}

void CQelPVisualManager2007::OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                                 BOOL bNCArea) {
    if (pDC == NULL || pBar == NULL) {
        CQelPVisualManager2003::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    if (FillGlassOrRebarBarBackground(pDC, pBar, rectClient)) return;
    if (!IsBitmapLookActive()) {
        CQelPVisualManager2003::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }

    CWnd* pParent = pBar->GetParent();
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPCalculator)) ||
        (pBar->IsKindOf(RUNTIME_CLASS(CQelPColorBar)) && pParent != NULL &&
         pParent->IsKindOf(RUNTIME_CLASS(CDialog)))) {
        if (m_brDlgBackground.GetSafeHandle() != NULL)
            pDC->FillRect(rectClient, &m_brDlgBackground);
        else
            CQelPVisualManager2003::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPCalendarBar)) || pBar->IsDialogControl()) {
        CQelPVisualManager2003::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        return;
    }

    CQelPDrawManager dm(*pDC);
    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPMenuBar))) {
        const BOOL bHorz = (pBar->GetCurrentAlignment() & CBRS_ORIENT_HORZ) != 0;
        const COLORREF clr1 = bHorz ? m_clrMenuBarGradientDark : m_clrMenuBarGradientVertLight;
        const COLORREF clr2 = bHorz ? m_clrMenuBarGradientLight : m_clrMenuBarGradientVertDark;
        dm.FillSplitGradient(rectClient, clr1, clr2, clr2, clr1, !bHorz, 50);
        return;
    }

    if (CQelPPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pBar)) {
        if (m_brMenuLight.GetSafeHandle() != NULL) pDC->FillRect(rectClient, &m_brMenuLight);
        if (!pMenuBar->HasImageColumn() || pBar->IsKindOf(RUNTIME_CLASS(CQelPColorBar))) return;
        // The image column, a pixel short at the top and bottom with the
        // separator right of it; a bar that asks for a full-height column
        // gets it whole, the separator in its last two pixels.
        CRect rectColumn = rectClient;
        rectColumn.right = rectColumn.left + pMenuBar->GetImageColumnWidth();
        CRect rectSeparator;
        pMenuBar->SplitImageColumn(rectColumn, rectSeparator);
        if (brBarBackground.GetSafeHandle() != NULL) pDC->FillRect(rectColumn, &brBarBackground);
        DrawSeparator(pDC, rectSeparator, FALSE);
        return;
    }

    if (IsStatusBar2007(pBar)) {
        CWnd* pFrame = pBar->GetTopLevelFrame();
        CSize sizeBorder = pParent != NULL ? g_QelGlobalUtils.GetWindowBorders(pParent) : CSize(0, 0);
        if (sizeBorder == CSize(0, 0) && pFrame != NULL) sizeBorder = g_QelGlobalUtils.GetWindowBorders(pFrame);
        CWnd* pActiveOf = pParent != NULL ? pParent : pFrame;
        const UINT nImage = (pActiveOf != NULL && !GetNcActiveState(pActiveOf)) ? 1 : 0;
        const CQelPRibbonStatusBar* pRibbonStatus = DYNAMIC_DOWNCAST(CQelPRibbonStatusBar, pBar);
        if (pRibbonStatus != NULL && pRibbonStatus->IsBottomFrame()) sizeBorder.cy = 0;
        CRect rectExt;
        const BOOL bExtended = GetStatusBarExtendedArea(pBar, rectExt);
        CRect rectBack = rectClient;
        rectBack.InflateRect(sizeBorder.cx, 0, sizeBorder.cx, sizeBorder.cy);
        if (bExtended) rectBack.right = rectExt.left + sizeBorder.cx;
        m_ctrlStatusBarBack.Draw(pDC, rectBack, nImage);
        if (bExtended) {
            rectExt.InflateRect(m_ctrlStatusBarBack_Ext.GetParams().m_rectCorners.left, 0, sizeBorder.cx,
                                sizeBorder.cy);
            m_ctrlStatusBarBack_Ext.Draw(pDC, rectExt, nImage);
        }
        return;
    }

    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPOutlookBarToolBar))) {
        if (m_ctrlOutlookBarBack.IsValid())
            m_ctrlOutlookBarBack.Draw(pDC, rectClient, 0);
        else
            dm.FillGradient(rectClient, clrToolBarGradientDark, clrToolBarGradientLight, TRUE);
        return;
    }

    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBox)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBoxPage)) ||
        pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBoxEx))) {
        dm.FillGradient(rectClient, clrToolBarGradientLight, clrToolBarGradientDark, FALSE);
        return;
    }
    CQelPVisualManager2003::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
}

BOOL CQelPVisualManager2007::DrawRibbonSeparator(CDC* pDC, CQelPBaseControlBar* pBar, const CRect& rect,
                                                 BOOL bHorizontal) {
    if (const CQelPRibbonStatusBar* pStatusBar = DYNAMIC_DOWNCAST(CQelPRibbonStatusBar, pBar)) {
        if (m_StatusBarPaneBorder.GetCount() == 0) return TRUE;
        const int nDrop = pStatusBar->IsBottomFrame() ? kStatusSeparatorDropFramed2007 : kStatusSeparatorDrop2007;
        const CRect rectBorder(rect.left - 1, rect.top - 5, rect.right + 1, rect.bottom + nDrop);
        m_StatusBarPaneBorder.DrawEx(pDC, rectBorder, 0, 2, 3);
        return TRUE;
    }
    const BOOL bRibbonMenu = pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonPanelMenuBar)) && bHorizontal;
    if (!pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonBar)) && !bRibbonMenu) return FALSE;
    if (m_RibbonPanelSeparator.GetCount() == 0) return TRUE;
    const int cxImage = m_RibbonPanelSeparator.GetImageSize().cx;
    CRect rectImage = rect;
    if (rect.Width() < cxImage) rectImage.left = rect.right - cxImage;
    m_RibbonPanelSeparator.DrawEx(pDC, rectImage, 0, 1, 1);
    return TRUE;
}

void CQelPVisualManager2007::OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) {
    if (!IsBitmapLookActive() || pDC == NULL || pBar == NULL || pBar->IsDialogControl()) {
        CQelPVisualManager2003::OnDrawSeparator(pDC, pBar, rect, bHorizontal);
        return;
    }

    CQelPRibbonPanelMenuBar* pRibbonMenuBar = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenuBar, pBar);
    if (DrawRibbonSeparator(pDC, pBar, rect, bHorizontal)) return;

    if (bHorizontal) {
        const int nInset = rect.Height() / 5;
        rect.DeflateRect(0, nInset);
    } else if (CQelPPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pBar)) {
        // A ribbon panel menu that asks for an ordinary menu's separators
        // gets them.
        if ((pRibbonMenuBar != NULL && !pRibbonMenuBar->HasMenuItemSeparators()) ||
            pBar->IsKindOf(RUNTIME_CLASS(CQelPColorBar)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPCalculator)) ||
            pBar->IsKindOf(RUNTIME_CLASS(CQelPCalendarBar))) {
            DrawSeparator(pDC, rect, TRUE);
            return;
        }
        // An item separator starts after the image column and reaches the
        // client edge when it nearly does.
        SIZE sizeImage = {0, 0};
        CQelPToolBar::GetMenuImageSize(sizeImage);
        const int nMargin = GetMenuImageMargin();
        const int xLeft = rect.left;
        rect.left = pMenuBar->HasImageColumn() ? rect.left + nMargin + sizeImage.cx + 1 : 0;
        CRect rectBarClient;
        pBar->GetClientRect(rectBarClient);
        if (rectBarClient.right - rect.right < kSeparatorEdgeSnap2007) rect.right = rectBarClient.right;
        CQelPPopupMenu* pParentMenu = DYNAMIC_DOWNCAST(CQelPPopupMenu, pBar->GetParent());
        if (pParentMenu != NULL && pParentMenu->m_nMenuKind == 0)
            rect.left = xLeft + 3 * nMargin + 2 * sizeImage.cx + 2;
        DrawSeparator(pDC, rect, TRUE);
        return;
    } else {
        const int nInset = rect.Width() / 5;
        rect.DeflateRect(nInset, 0);
    }
    DrawSeparatorLines(pDC, rect, m_penSeparatorDark, m_penSeparatorLight, !bHorizontal);
}

// ---------------------------------------------------------------------------
// Status bar panes and size grip

namespace {

// SBPS_STRETCH: the pane that takes the bar's spare width.
const UINT kPaneStretch2007 = 0x08000000;

// DrawEx's placements: at the end of the span, stretched over it.
const int kAlignEnd2007 = 2;
const int kAlignStretch2007 = 3;

}  // namespace

void CQelPVisualManager2007::OnDrawStatusBarPaneBorder(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectPane, UINT nID,
                                                       UINT nStyle) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawStatusBarPaneBorder(pDC, pStatusBar, rectPane, nID, nStyle);
        return;
    }
    if ((nStyle & QelPaneNoBorders) != 0) return;
    CRect rectExt;
    if ((nStyle & kPaneStretch2007) != 0 && pStatusBar != NULL && GetStatusBarExtendedArea(pStatusBar, rectExt)) return;
    if (m_StatusBarPaneBorder.GetCount() == 0) return;
    rectPane.OffsetRect(1, 0);
    m_StatusBarPaneBorder.DrawEx(pDC, rectPane, 0, kAlignEnd2007, kAlignStretch2007);
}

void CQelPVisualManager2007::OnDrawStatusBarSizeBox(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectSizeBox) {
    if (!IsBitmapLookActive() || pDC == NULL || m_StatusBarSizeBox.GetCount() == 0) {
        CQelPVisualManager2003::OnDrawStatusBarSizeBox(pDC, pStatusBar, rectSizeBox);
        return;
    }
    m_StatusBarSizeBox.DrawEx(pDC, rectSizeBox, 0, kAlignEnd2007, kAlignEnd2007);
}

void CQelPVisualManager2007::OnDrawDialogSizeBox(CDC* pDC, CWnd* pDlg, CRect rect) {
    if (pDC == NULL) return;
    const CQelPDialog* pDialog = DYNAMIC_DOWNCAST(CQelPDialog, pDlg);
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
    if (IsBitmapLookActive() && pDialog != NULL && pDialog->IsThemedDrawingEnabled())
        OnDrawStatusBarSizeBox(pDC, NULL, rect);
    else
        CQelPVisualManager2003::OnDrawStatusBarSizeBox(pDC, NULL, rect);
    pDC->SetBkMode(nOldBkMode);
}
