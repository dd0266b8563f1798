// CQelPVisualManagerVS2012: frames and their non-client area. The look paints
// the non-client area of the library's frame windows and dialogs itself: a
// flat one-pixel border in the frame colour, a caption filled with the frame
// or dialog colour, the window icon, the title and flat caption buttons drawn
// from the menu glyphs. Frames are owner-drawn, get a plain rectangular window
// region and caption buttons of the menu-button size.
//
// A frame whose caption a ribbon bar draws gets its border ring, the strip
// above its client area in the ribbon's caption colour and its outline; the
// ribbon draws the caption itself.
#include <algorithm>

#include "CQelPDialog.h"
#include "CQelPDrawManager.h"
#include "CQelPFrameCaptionButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPPropertySheet.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPStatusBar.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// The MDI frame and child belong to later areas of the library; they are
// recognised by their run-time class names (of the class or a base) so that
// this look needs none of them.
BOOL IsWindowOfClass(CWnd* pWnd, const char* pszClassName) {
    if (pWnd == NULL) return FALSE;
    for (CRuntimeClass* pClass = pWnd->GetRuntimeClass(); pClass != NULL; pClass = pClass->m_pBaseClass) {
        if (pClass->m_lpszClassName != NULL && ::lstrcmpA(pClass->m_lpszClassName, pszClassName) == 0) return TRUE;
    }
    return FALSE;
}

BOOL IsDialogWindow(CWnd* pWnd) {
    return pWnd != NULL &&
           (pWnd->IsKindOf(RUNTIME_CLASS(CQelPDialog)) || pWnd->IsKindOf(RUNTIME_CLASS(CQelPPropertySheet)));
}

// The system command a caption button stands for, from its hit code and the
// window's style; 0 for a button of no known kind.
UINT CaptionButtonCommand(const CQelPFrameCaptionButton* pButton, DWORD dwStyle) {
    switch (pButton->GetHit()) {
    case QelCaptionHitClose: return SC_CLOSE;
    case QelCaptionHitMaximize: return (dwStyle & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
    case QelCaptionHitMinimize: return (dwStyle & WS_MINIMIZE) ? SC_RESTORE : SC_MINIMIZE;
    case QelCaptionHitHelp: return SC_CONTEXTHELP;
    default: return 0;
    }
}

// With the ribbon's backstage view shown, the left border from nTop down,
// beside the backstage's command column, takes the ribbon background.
void FillBackstageBorder(CQelPVisualManager* pLook, CDC* pDC, CQelPRibbonBar* pRibbonBar, const CRect& rectFrame,
                         int nTop, int cxBorder) {
    if (pRibbonBar == NULL || !pRibbonBar->IsBackstageViewShown() || pRibbonBar->GetBackstageCommandsWidth() <= 0)
        return;
    const CRect rectStrip(rectFrame.left, nTop, rectFrame.left + cxBorder, rectFrame.bottom);
    if (!rectStrip.IsRectEmpty()) pLook->OnFillRibbonBackground(pDC, pRibbonBar, rectStrip);
}

// The MDI client child of an MDI frame window, or NULL.
HWND FindMdiClient(HWND hWnd) {
    for (HWND hChild = ::GetWindow(hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        char szClass[16] = {};
        if (::GetClassNameA(hChild, szClass, sizeof(szClass)) > 0 && ::lstrcmpiA(szClass, "MDICLIENT") == 0)
            return hChild;
    }
    return NULL;
}

}  // namespace

BOOL CQelPVisualManagerVS2012::IsDwmCompositionEnabled() { return FALSE; }

BOOL CQelPVisualManagerVS2012::IsOwnerDrawnCaption() { return TRUE; }

BOOL CQelPVisualManagerVS2012::IsOwnerDrawnFrame() {
    return IsFlatColorDisplay() ? TRUE : CQelPVisualManagerVS2010::IsOwnerDrawnFrame();
}

BOOL CQelPVisualManagerVS2012::OnSetWindowRegion(CWnd* pFrame, int cx, int cy) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::OnSetWindowRegion(pFrame, cx, cy);
    HWND hWnd = pFrame != NULL ? pFrame->GetSafeHwnd() : NULL;
    if (hWnd == NULL || pFrame->IsKindOf(RUNTIME_CLASS(CQelPRibbonBar))) return FALSE;
    if (::IsZoomed(hWnd)) {
        ::SetWindowRgn(hWnd, NULL, TRUE);
        return TRUE;
    }
    HRGN hRgn = ::CreateRectRgn(0, 0, cx + 1, cy + 1);
    if (hRgn == NULL) return FALSE;
    // The window owns the region once it is set.
    if (::SetWindowRgn(hWnd, hRgn, TRUE) == 0) ::DeleteObject(hRgn);
    return TRUE;
}

CSize CQelPVisualManagerVS2012::GetNcButtonSize(BOOL bSmall) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetNcButtonSize(bSmall);
    return CSize(::GetSystemMetrics(SM_CXMENUSIZE) + 8, ::GetSystemMetrics(SM_CYMENUSIZE));
}

CFont* CQelPVisualManagerVS2012::GetRibbonCaptionFont() { return &g_QelGlobalData.fontRegular; }

// ---------------------------------------------------------------------------
// Non-client active state (slots 330 and 332)

void CQelPVisualManagerVS2012::OnActivateApp(CWnd* pFrame, BOOL bActive) {
    HWND hWnd = pFrame != NULL ? pFrame->GetSafeHwnd() : NULL;
    if (hWnd == NULL) return;
    const BOOL bState = ::IsWindowEnabled(hWnd) ? bActive : FALSE;
    const BOOL bOwnerDrawn = IsOwnerDrawnFrame();
    const BOOL bWasActive = bOwnerDrawn ? GetNcActiveState(pFrame) : bState;
    m_mapNcActiveState.SetAt((UINT)(UINT_PTR)hWnd, bState);
    pFrame->SendMessage(WM_NCPAINT);
    if (bOwnerDrawn && bWasActive != bState && IsWindowOfClass(pFrame, "CMDIFrameWnd")) {
        HWND hClient = FindMdiClient(hWnd);
        if (hClient != NULL) ::RedrawWindow(hClient, NULL, NULL, RDW_ALLCHILDREN | RDW_INVALIDATE);
    }
}

BOOL CQelPVisualManagerVS2012::OnNcActivate(CWnd* pFrame, BOOL bActive) {
    HWND hWnd = pFrame != NULL ? pFrame->GetSafeHwnd() : NULL;
    if (hWnd == NULL) return FALSE;
    BOOL bState = bActive;
    if (!::IsWindowEnabled(hWnd))
        bState = FALSE;
    else if (pFrame->m_nFlags & WF_STAYACTIVE)
        bState = TRUE;
    const BOOL bOwnerDrawn = IsOwnerDrawnFrame();
    const BOOL bWasActive = bOwnerDrawn ? GetNcActiveState(pFrame) : bState;
    m_mapNcActiveState.SetAt((UINT)(UINT_PTR)hWnd, bState);
    pFrame->SendMessage(WM_NCPAINT);
    if (bOwnerDrawn && bWasActive != bState && IsWindowOfClass(pFrame, "CMDIFrameWnd"))
        ::RedrawWindow(hWnd, NULL, NULL, RDW_ALLCHILDREN | RDW_INVALIDATE);
    return TRUE;
}

COLORREF CQelPVisualManagerVS2012::GetDialogTextColor(BOOL bActive, BOOL bFrame) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetDialogTextColor(bActive, bFrame);
    if (m_clrCaptionTextOverride != QelNoColor) {
        if (!bActive && m_clrCaptionTextInactiveOverride != QelNoColor) return m_clrCaptionTextInactiveOverride;
        return m_clrCaptionTextOverride;
    }
    return bActive ? m_clrCaptionTextActive : m_clrCaptionTextInactive;
}

// ---------------------------------------------------------------------------
// Caption buttons, title and caption (slots 503, 505 and 506)

void CQelPVisualManagerVS2012::OnDrawFrameCaptionButton(CDC* pDC, CRect rect, UINT nSysCommand, int nState,
                                                        BOOL /*bReserved1*/, BOOL bActive, BOOL /*bReserved2*/,
                                                        BOOL bEnabled) {
    if (pDC == NULL) return;
    if (nState == 1 || nState == 2)
        OnFillHighlightedArea(pDC, rect, nState == 1 ? &m_brCaptionButtonPressed : &m_brCaptionButtonHot, NULL);

    int nGlyph = -1;
    switch (nSysCommand) {
    case SC_MINIMIZE: nGlyph = CQelPMenuImages::IdMinimize; break;
    case SC_MAXIMIZE: nGlyph = CQelPMenuImages::IdMaximize; break;
    case SC_CLOSE: nGlyph = CQelPMenuImages::IdClose; break;
    case SC_RESTORE: nGlyph = CQelPMenuImages::IdRestore; break;
    case SC_CONTEXTHELP: {
        COLORREF clrText;
        if (m_clrCaptionTextOverride != QelNoColor && nState == 0)
            clrText = m_clrCaptionTextOverride;
        else if (!bActive)
            clrText = RGB(192, 192, 192);
        else if (IsDarkTheme() || nState == 1)
            clrText = RGB(255, 255, 255);
        else if (nState == 0)
            clrText = RGB(113, 113, 113);
        else
            clrText = IsDarkTheme() ? RGB(153, 153, 153) : m_clrAccent;
        CFont* pOldFont = pDC->SelectObject(&g_QelGlobalData.fontBold);
        const COLORREF clrOldText = pDC->SetTextColor(clrText);
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        CRect rectText = rect;
        pDC->DrawText(_T("?"), 1, &rectText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        pDC->SetBkMode(nOldMode);
        pDC->SetTextColor(clrOldText);
        pDC->SelectObject(pOldFont);
        break;
    }
    default: break;
    }

    if (nGlyph >= 0) {
        int nVariant;
        if (m_clrFrameOverride != QelNoColor) {
            const COLORREF clrBack = nState == 1   ? clrHighlightPressed
                                     : nState == 2 ? clrHighlight
                                                   : m_clrFrameOverride;
            nVariant = CQelPMenuImages::GetStateByColor(clrBack, TRUE);
        } else
            nVariant = GetImageStateByStyle(nState, bActive, bEnabled);
        CQelPMenuImages::DrawCentered(pDC, nGlyph, rect, nVariant);
    }

    if (m_clrFrameOverride == QelNoColor && m_Style == QelVS2012Blue && (nState == 1 || nState == 2))
        pDC->Draw3dRect(rect, clrHighlightBorder, clrHighlightBorder);
}

void CQelPVisualManagerVS2012::OnDrawFrameCaptionText(CDC* pDC, CRect rect, const CString& strTitle, BOOL bActive,
                                                      BOOL bRTL) {
    if (pDC == NULL || strTitle.IsEmpty() || rect.IsRectEmpty()) return;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOldText = pDC->SetTextColor(GetDialogTextColor(bActive, TRUE));
    rect.left += 4;
    const CSize sizeText = pDC->GetTextExtent(strTitle);
    rect.right = std::min(rect.right, rect.left + (int)sizeText.cx);
    if (rect.right > rect.left) {
        UINT nFormat = DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
        if (bRTL) nFormat |= DT_RTLREADING;
        pDC->DrawText(strTitle, &rect, nFormat);
    }
    pDC->SetTextColor(clrOldText);
    pDC->SetBkMode(nOldMode);
}

void CQelPVisualManagerVS2012::OnDrawFrameCaption(CDC* pDC, CRect rect, DWORD dwStyle, DWORD dwExStyle,
                                                  const CString& strTitle, HICON hIcon, BOOL bActive,
                                                  const CObList& lstButtons, CSize sizeBorder) {
    if (pDC == NULL || rect.IsRectEmpty()) return;
    const BOOL bToolWindow = (dwExStyle & WS_EX_TOOLWINDOW) != 0;
    const BOOL bRTL = (dwExStyle & WS_EX_LAYOUTRTL) != 0;
    const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    const int nCaptionHeight = ::GetSystemMetrics(bToolWindow ? SM_CYSMCAPTION : SM_CYCAPTION);

    // The caption is drawn into a bitmap of the rectangle's size, in
    // coordinates relative to the rectangle, and copied at the end.
    CDC dcMem;
    CBitmap bmpMem;
    if (!dcMem.CreateCompatibleDC(pDC) || !bmpMem.CreateCompatibleBitmap(pDC, rect.Width(), rect.Height())) return;
    CBitmap* pOldBitmap = dcMem.SelectObject(&bmpMem);
    const CPoint ptTarget = rect.TopLeft();
    const CSize sizeShift(-rect.left, -rect.top);
    CRect rectMem = rect;
    rectMem.OffsetRect(sizeShift);
    if (bMaximized) rectMem.top -= sizeBorder.cy;

    BOOL bDialogCaption = FALSE;
    if (m_pNcPaintWnd != NULL && m_pNcPaintWnd->GetSafeHwnd() != NULL &&
        rectMem.Height() - sizeBorder.cy < nCaptionHeight)
        bDialogCaption = IsDialogWindow(m_pNcPaintWnd);
    CBrush* pBrush = m_brFrame.GetSafeHandle() != NULL ? &m_brFrame : GetFrameCaptionBrush(bActive, bDialogCaption);
    if (pBrush != NULL) dcMem.FillRect(rectMem, pBrush);
    CRect rectFrame = rectMem;
    rectFrame.top++;
    const COLORREF clrFrame = GetFrameBorderColor(bActive);
    dcMem.Draw3dRect(rectFrame, clrFrame, clrFrame);

    if (rectMem.Height() - sizeBorder.cy >= nCaptionHeight) {
        const CRect rectRow(rectMem.left, rectMem.bottom - nCaptionHeight - 1, rectMem.right, rectMem.bottom);
        int xContent = rectMem.left + sizeBorder.cx;
        if (bMaximized) xContent += sizeBorder.cx;
        int xText = xContent;
        if (hIcon != NULL && !bToolWindow) {
            const CSize sizeIcon(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
            const int x = xContent + 2;
            const int y = rectRow.top + std::max(0, (rectRow.Height() - (int)sizeIcon.cy) / 2);
            ::DrawIconEx(dcMem.GetSafeHdc(), x, y, hIcon, sizeIcon.cx, sizeIcon.cy, 0, NULL, DI_NORMAL);
            xText = x + sizeIcon.cx + (bMaximized ? sizeBorder.cx : 4);
        }

        int xButtons = rectRow.right;
        for (POSITION pos = lstButtons.GetHeadPosition(); pos != NULL;) {
            CObject* pObject = lstButtons.GetNext(pos);
            CQelPFrameCaptionButton* pButton = DYNAMIC_DOWNCAST(CQelPFrameCaptionButton, pObject);
            if (pButton == NULL) continue;
            CRect rectButton = pButton->GetRect();
            rectButton.OffsetRect(sizeShift);
            const int nState = (pButton->m_bPressed && pButton->m_bHighlighted) ? 1 : pButton->m_bHighlighted ? 2 : 0;
            OnDrawFrameCaptionButton(&dcMem, rectButton, CaptionButtonCommand(pButton, dwStyle), nState, FALSE, bActive,
                                     FALSE, pButton->m_bEnabled);
            xButtons = std::min(xButtons, (int)rectButton.left);
        }

        const CRect rectTitle(xText, rectRow.top, xButtons - 1, rectRow.bottom);
        if (!strTitle.IsEmpty() && !rectTitle.IsRectEmpty()) {
            CFont* pOldFont = dcMem.SelectObject(GetRibbonCaptionFont());
            OnDrawFrameCaptionText(&dcMem, rectTitle, strTitle, bActive, bRTL);
            dcMem.SelectObject(pOldFont);
        }
    }

    pDC->BitBlt(ptTarget.x, ptTarget.y, rect.Width(), rect.Height(), &dcMem, 0, 0, SRCCOPY);
    dcMem.SelectObject(pOldBitmap);
}

// ---------------------------------------------------------------------------
// Non-client painting (slot 331)

BOOL CQelPVisualManagerVS2012::OnNcPaint(CWnd* pFrame, const CObList& lstCaptionButtons, CRect rectRedraw) {
    HWND hWnd = pFrame != NULL ? pFrame->GetSafeHwnd() : NULL;
    if (!IsFlatColorDisplay() || hWnd == NULL) return FALSE;

    CQelPRibbonBar* pRibbonBar = GetFrameRibbonBar(pFrame);
    const BOOL bRibbonCaption = pRibbonBar != NULL && pRibbonBar->GetSafeHwnd() != NULL &&
                                pRibbonBar->IsWindowVisible() && pRibbonBar->IsReplaceFrameCaption();

    HDC hdcWindow = ::GetWindowDC(hWnd);
    if (hdcWindow == NULL) return FALSE;
    CDC* pDC = CDC::FromHandle(hdcWindow);
    if (!rectRedraw.IsRectEmpty() && !g_QelGlobalData.bIsRemoteSession) {
        CRgn rgnRedraw;
        if (rgnRedraw.CreateRectRgnIndirect(rectRedraw)) pDC->SelectClipRgn(&rgnRedraw);
    }

    CRect rectWindow;
    ::GetWindowRect(hWnd, &rectWindow);
    CRect rectClient;
    ::GetClientRect(hWnd, &rectClient);
    ::MapWindowPoints(hWnd, NULL, (LPPOINT)&rectClient, 2);
    rectClient.OffsetRect(-rectWindow.TopLeft());
    CRect rectFrame = rectWindow;
    rectFrame.OffsetRect(-rectWindow.TopLeft());
    pDC->ExcludeClipRect(rectClient);

    const BOOL bActive = GetNcActiveState(pFrame);
    const DWORD dwStyle = (DWORD)::GetWindowLong(hWnd, GWL_STYLE);
    const DWORD dwExStyle = (DWORD)::GetWindowLong(hWnd, GWL_EXSTYLE);
    const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
    const BOOL bDialog = IsDialogWindow(pFrame);
    CSize sizeBorder = g_QelGlobalUtils.GetWindowBorders(pFrame);
    if (!bDialog && !IsWindowOfClass(pFrame, "CQelPMDIChildWnd") && !IsDwmCompositionEnabled() && IsOwnerDrawnCaption())
        sizeBorder = CSize(3, 3);

    if (bRibbonCaption) {
        if (!bMaximized) PaintRibbonFrame(pDC, pFrame, pRibbonBar, rectFrame, sizeBorder, bActive, bDialog);
        pDC->SelectClipRgn(NULL);
        ::ReleaseDC(hWnd, hdcWindow);
        return TRUE;
    }

    const BOOL bToolWindow = (dwExStyle & WS_EX_TOOLWINDOW) != 0;
    const int nCaptionHeight = ::GetSystemMetrics(bToolWindow ? SM_CYSMCAPTION : SM_CYCAPTION) + sizeBorder.cy;
    CRect rectCaption(rectFrame.left, rectFrame.top, rectFrame.right, rectFrame.top + nCaptionHeight);
    if (bMaximized) rectCaption.InflateRect(sizeBorder.cx, 0);
    BOOL bDestroyIcon = FALSE;
    HICON hIcon = g_QelGlobalUtils.GetWndIcon(pFrame, &bDestroyIcon);
    CString strTitle;
    pFrame->GetWindowText(strTitle);

    CWnd* pSavedPaintWnd = m_pNcPaintWnd;
    m_pNcPaintWnd = pFrame;
    OnDrawFrameCaption(pDC, rectCaption, dwStyle, dwExStyle, strTitle, hIcon, bActive, lstCaptionButtons, sizeBorder);
    m_pNcPaintWnd = pSavedPaintWnd;
    if (bDestroyIcon && hIcon != NULL) ::DestroyIcon(hIcon);

    if (!bMaximized) {
        pDC->ExcludeClipRect(rectCaption);
        CRect rectRing = rectFrame;
        rectRing.DeflateRect(1, 0, 1, 1);
        CBrush* pBrush = FrameRingBrush(pFrame, bDialog);
        if (pBrush != NULL) pDC->FillRect(rectRing, pBrush);
        CRect rectOutline = rectFrame;
        rectOutline.top--;
        const COLORREF clrFrame = GetFrameBorderColor(bActive);
        pDC->Draw3dRect(rectOutline, clrFrame, clrFrame);

        // A property sheet whose header band lies in the frame (on glass)
        // gets the band below the caption filled as the sheet's background,
        // inside the outline.
        CQelPPropertySheet* pSheet = DYNAMIC_DOWNCAST(CQelPPropertySheet, pFrame);
        if (pSheet != NULL && pSheet->HeaderHeight > 0 && pSheet->HeaderOnGlass) {
            const CRect rectBand(rectRing.left, rectCaption.bottom, rectRing.right,
                                 rectCaption.bottom + pSheet->HeaderHeight);
            int nSeparatorKind = 0;  // the band lies on glass: no separator
            OnErasePropertySheetBackground(pDC, pSheet, rectBand, nSeparatorKind);
        }

        // Beside the bars at the bottom and left, as under a ribbon caption:
        // the status bar's colour unless the ribbon shows its backstage view,
        // then the ribbon background beside the backstage's command column.
        if (!bDialog && m_brFrame.GetSafeHandle() == NULL) {
            const BOOL bBackstage = pRibbonBar != NULL && pRibbonBar->IsBackstageViewShown();
            if (!bBackstage) FillStatusBarBorder(pDC, pFrame, rectFrame, rectWindow.TopLeft(), bActive);
            FillBackstageBorder(this, pDC, pRibbonBar, rectFrame, rectCaption.bottom, sizeBorder.cx);
        }
    }

    pDC->SelectClipRgn(NULL);
    ::ReleaseDC(hWnd, hdcWindow);
    return TRUE;
}

CBrush* CQelPVisualManagerVS2012::FrameRingBrush(CWnd* pFrame, BOOL bDialog) {
    if (m_brFrame.GetSafeHandle() != NULL) return &m_brFrame;
    return bDialog ? GetDlgBackBrush(pFrame) : &g_QelGlobalData.brThemeFace;
}

// The border beside a frame's visible library status bar takes the status
// bar's fill (slot 509), from the status bar's top to the frame's bottom;
// nothing while the frame brush overrides the border. A ribbon status bar
// with an extended area counts that area's height, measured up from its
// bottom edge, in place of its own.
void CQelPVisualManagerVS2012::FillStatusBarBorder(CDC* pDC, CWnd* pFrame, const CRect& rectFrame, CPoint ptWindow,
                                                   BOOL bActive) {
    if (m_brFrame.GetSafeHandle() != NULL) return;
    CWnd* pStatusBar = pFrame->GetDlgItem(0xE801);
    if (pStatusBar == NULL || !pStatusBar->IsWindowVisible()) return;
    CQelPRibbonStatusBar* pRibbonStatusBar = DYNAMIC_DOWNCAST(CQelPRibbonStatusBar, pStatusBar);
    if (pRibbonStatusBar == NULL && !pStatusBar->IsKindOf(RUNTIME_CLASS(CQelPStatusBar))) return;
    CRect rectStatus;
    pStatusBar->GetWindowRect(&rectStatus);
    rectStatus.OffsetRect(-ptWindow);
    CRect rectExtended;
    if (pRibbonStatusBar != NULL && pRibbonStatusBar->GetExtendedArea(rectExtended) && rectExtended.Height() > 0)
        rectStatus.top = rectStatus.bottom - rectExtended.Height();
    OnFillStatusBar(pDC, CRect(rectFrame.left, rectStatus.top, rectFrame.right, rectFrame.bottom), bActive);
}

// The frame of a window whose caption a ribbon bar draws (not maximized),
// in window coordinates. The caption band is the vertical border plus the
// ribbon's caption height; it is left out while the ribbon hides everything
// (hide flag 0x2) outside its backstage view. The band takes the frame
// brush (or the face) while the backstage view is shown, else the ribbon's
// caption colour when the look gives one; over the backstage's command
// column (and the border left of it) the ribbon background fills the band.
// Then the border ring in the frame brush, the dialog or face colour, a
// band of the ribbon's own caption height in the ribbon's colour, the
// outline, the status bar's border and, next to the backstage's command
// column, the left border in the ribbon background.
void CQelPVisualManagerVS2012::PaintRibbonFrame(CDC* pDC, CWnd* pFrame, CQelPRibbonBar* pRibbonBar,
                                                const CRect& rectFrame, CSize sizeBorder, BOOL bActive, BOOL bDialog) {
    const BOOL bBackstage = pRibbonBar->IsBackstageViewShown();
    const int nRibbonBand = pRibbonBar->GetCaptionHeight();
    const BOOL bNoBand = (pRibbonBar->GetHideFlags() & CQelPRibbonBar::HideAll) != 0 && !bBackstage;
    CRect rectCaption(rectFrame.left, rectFrame.top, rectFrame.right,
                      bNoBand ? rectFrame.top : rectFrame.top + sizeBorder.cy + nRibbonBand);
    rectCaption.bottom = std::min(rectCaption.bottom, rectFrame.bottom);
    CBrush* pFrameBrush = m_brFrame.GetSafeHandle() != NULL ? &m_brFrame : &g_QelGlobalData.brThemeFace;
    const COLORREF clrRibbon = bBackstage ? QelNoColor : GetRibbonCaptionColor(pRibbonBar);
    if (clrRibbon != QelNoColor)
        pDC->FillSolidRect(rectCaption, clrRibbon);
    else
        pDC->FillRect(rectCaption, pFrameBrush);
    const int nCommands = bBackstage ? pRibbonBar->GetBackstageCommandsWidth() : 0;
    if (bBackstage) {
        const CRect rectColumn(rectCaption.left, rectCaption.top,
                               std::min(rectCaption.right, (LONG)(rectFrame.left + sizeBorder.cx + nCommands)),
                               rectCaption.bottom);
        if (!rectColumn.IsRectEmpty()) OnFillRibbonBackground(pDC, pRibbonBar, rectColumn);
    }
    const COLORREF clrFrame = GetFrameBorderColor(bActive);
    CRect rectOutline = rectFrame;
    rectOutline.top--;
    pDC->Draw3dRect(rectOutline, clrFrame, clrFrame);

    pDC->ExcludeClipRect(rectCaption);
    CRect rectRing = rectFrame;
    rectRing.DeflateRect(1, 0, 1, 1);
    CBrush* pRingBrush = FrameRingBrush(pFrame, bDialog);
    if (pRingBrush != NULL) pDC->FillRect(rectRing, pRingBrush);
    if (clrRibbon != QelNoColor && nRibbonBand > 0)
        pDC->FillSolidRect(CRect(rectFrame.left, rectFrame.top, rectFrame.right, rectFrame.top + nRibbonBand),
                           clrRibbon);
    pDC->Draw3dRect(rectOutline, clrFrame, clrFrame);

    if (bDialog || m_brFrame.GetSafeHandle() != NULL) return;
    CRect rectWindow;
    pFrame->GetWindowRect(&rectWindow);
    if (!bBackstage) FillStatusBarBorder(pDC, pFrame, rectFrame, rectWindow.TopLeft(), bActive);
    FillBackstageBorder(this, pDC, pRibbonBar, rectFrame, rectCaption.bottom, sizeBorder.cx);
}
