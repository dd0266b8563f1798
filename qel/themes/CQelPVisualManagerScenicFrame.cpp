// CQelPVisualManagerScenic: the non-client area of a frame whose caption a
// ribbon bar replaces (caption band and sizing borders as WINDOW theme
// parts, the recorded active state), the ribbon's caption row and its
// caption buttons.
#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPOleFrames.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCaptionButton.h"
#include "CQelPRibbonQuickAccessToolbar.h"
#include "CQelPVisualManagerScenic.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// WINDOW class parts and states.
enum {
    ScenicWindowCaption = 1,
    ScenicWindowFrameLeft = 7,
    ScenicWindowFrameRight = 8,
    ScenicWindowFrameBottom = 9,
    ScenicWindowMinButton = 15,
    ScenicWindowMdiMinButton = 16,
    ScenicWindowMaxButton = 17,
    ScenicWindowCloseButton = 18,
    ScenicWindowSmallCloseButton = 19,
    ScenicWindowMdiCloseButton = 20,
    ScenicWindowRestoreButton = 21,
    ScenicWindowMdiRestoreButton = 22,
    ScenicWindowHelpButton = 23,
    ScenicWindowMdiHelpButton = 24,
};
enum {
    ScenicButtonNormal = 1,
    ScenicButtonHot = 2,
    ScenicButtonPressed = 3,
    ScenicButtonDisabled = 4,
    ScenicButtonInactive = 5
};

// The MFC window flag of a frame that keeps its active look.
const DWORD kScenicStayActive = 0x20;

// Text drawing of the caption title.
const UINT kScenicCaptionFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;

}  // namespace

// ---------------------------------------------------------------------------
// The frame

CQelPRibbonBar* CQelPVisualManagerScenic::CaptionRibbonBar(CWnd* pFrame) {
    if (g_QelGlobalData.IsDwmCompositionEnabled() && IsDwmCompositionEnabled()) return NULL;
    if (pFrame == NULL || !::IsWindow(pFrame->GetSafeHwnd())) return NULL;
    CQelPRibbonBar* pBar = GetFrameRibbonBar(pFrame);
    if (pBar == NULL || !::IsWindow(pBar->GetSafeHwnd()) || !pBar->IsWindowVisible() || !pBar->IsReplaceFrameCaption())
        return NULL;
    return pBar;
}

BOOL CQelPVisualManagerScenic::OnNcActivate(CWnd* pFrame, BOOL bActive) {
    if (CaptionRibbonBar(pFrame) == NULL) return FALSE;
    if (!pFrame->IsWindowEnabled())
        bActive = FALSE;
    else if ((pFrame->m_nFlags & kScenicStayActive) != 0)
        bActive = TRUE;
    m_mapNcActiveState[(UINT)(UINT_PTR)pFrame->GetSafeHwnd()] = bActive;
    pFrame->SendMessage(WM_NCPAINT, 0, 0);
    return TRUE;
}

void CQelPVisualManagerScenic::OnActivateApp(CWnd* pFrame, BOOL bActive) {
    if (CaptionRibbonBar(pFrame) == NULL) return;
    if (!pFrame->IsWindowEnabled()) bActive = FALSE;
    m_mapNcActiveState[(UINT)(UINT_PTR)pFrame->GetSafeHwnd()] = bActive;
    pFrame->SendMessage(WM_NCPAINT, 0, 0);
}

BOOL CQelPVisualManagerScenic::OnNcPaint(CWnd* pFrame, const CObList& /*lstCaptionButtons*/, CRect rectRedraw) {
    CQelPRibbonBar* pBar = CaptionRibbonBar(pFrame);
    if (pBar == NULL || m_hThemeWindow == NULL) return FALSE;
    if ((pFrame->GetStyle() & WS_MAXIMIZE) != 0) return TRUE;

    CWindowDC dc(pFrame);
    CRgn rgnClip;
    if (!rectRedraw.IsRectEmpty()) {
        rgnClip.CreateRectRgnIndirect(rectRedraw);
        dc.SelectClipRgn(&rgnClip);
    }

    CRect rectWindow;
    pFrame->GetWindowRect(rectWindow);
    CRect rectClient;
    pFrame->GetClientRect(rectClient);
    pFrame->ClientToScreen(rectClient);
    rectClient.OffsetRect(-rectWindow.TopLeft());
    rectWindow.OffsetRect(-rectWindow.TopLeft());
    dc.ExcludeClipRect(rectClient);

    const int nState = GetNcActiveState(pFrame) ? 1 : 2;
    const CSize sizeBorder = g_QelGlobalUtils.GetSystemBorders(pFrame->GetStyle());

    CRect rectCaption = rectWindow;
    rectCaption.bottom = rectCaption.top + sizeBorder.cy + pBar->GetCaptionHeight();
    DrawThemePart(m_hThemeWindow, &dc, ScenicWindowCaption, nState, rectCaption);
    dc.ExcludeClipRect(rectCaption);

    const CRect rectBottom(rectWindow.left, rectWindow.bottom - sizeBorder.cy, rectWindow.right, rectWindow.bottom);
    DrawThemePart(m_hThemeWindow, &dc, ScenicWindowFrameBottom, nState, rectBottom);
    const CRect rectLeft(rectWindow.left, rectCaption.bottom, rectWindow.left + sizeBorder.cx, rectBottom.top);
    DrawThemePart(m_hThemeWindow, &dc, ScenicWindowFrameLeft, nState, rectLeft);
    const CRect rectRight(rectWindow.right - sizeBorder.cx, rectCaption.bottom, rectWindow.right, rectBottom.top);
    DrawThemePart(m_hThemeWindow, &dc, ScenicWindowFrameRight, nState, rectRight);

    dc.SelectClipRgn(NULL);
    return TRUE;
}

// ---------------------------------------------------------------------------
// The ribbon's caption row

BOOL CQelPVisualManagerScenic::IsRibbonCaptionTextCentered(CQelPRibbonBar* /*pBar*/) {
    return IsStyleActive() ? m_nCaptionOption : TRUE;
}

CFont* CQelPVisualManagerScenic::GetRibbonCaptionFont() {
    if (IsStyleActive() && m_fontCaption.GetSafeHandle() != NULL) return &m_fontCaption;
    return CQelPWinXPVisualManager::GetRibbonCaptionFont();
}

COLORREF CQelPVisualManagerScenic::GetCaptionTextColor(BOOL bActive, BOOL /*bTitle*/) {
    return bActive ? g_QelGlobalData.clrCaptionText : g_QelGlobalData.clrInactiveCaptionText;
}

void CQelPVisualManagerScenic::OnDrawRibbonCaption(CDC* pDC, CQelPRibbonBar* pBar, CRect rectCaption, CRect rectText) {
    CWnd* pFrame = pBar != NULL ? pBar->GetParent() : NULL;
    if (!IsStyleActive() || pDC == NULL || pFrame == NULL) {
        CQelPVisualManager::OnDrawRibbonCaption(pDC, pBar, rectCaption, rectText);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bRTL = (pFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    const BOOL bActive = GetNcActiveState(pFrame);
    const BOOL bGlass = pBar->IsTransparentCaption();
    const BOOL bMaximized = (pFrame->GetStyle() & WS_MAXIMIZE) != 0;

    // A parent without borders (a ribbon inside an in-place frame) takes
    // those of the active in-place frame, else of the bar's frame.
    CSize sizeBorder = g_QelGlobalUtils.GetWindowBorders(pFrame);
    if (sizeBorder.cx == 0 && sizeBorder.cy == 0) {
        CWnd* pTop = QelActiveInPlaceFrame != NULL ? QelActiveInPlaceFrame : pBar->GetParentFrame();
        if (pTop != NULL) sizeBorder = g_QelGlobalUtils.GetWindowBorders(pTop);
    }

    if (!bGlass) {
        CRect rectFill = rectCaption;
        rectFill.InflateRect(sizeBorder.cx, sizeBorder.cy, sizeBorder.cx, 0);
        if (!DrawThemePart(m_hThemeWindow, pDC, 1, bActive ? 1 : 2, rectFill)) {
            CQelPDrawManager dm(*pDC);
            if (bActive)
                dm.FillGradient(rectFill, gd.clrActiveCaption, gd.clrActiveCaptionGradient, FALSE);
            else
                dm.FillGradient(rectFill, gd.clrInactiveCaption, gd.clrInactiveCaptionGradient, FALSE);
        }
    }

    // The quick access toolbar's band in the caption; a caption that shows
    // the window icon has none.
    CQelPRibbonQuickAccessToolbar& qat = pBar->GetQuickAccessToolbar();
    CRect rectQAT = qat.GetRect();
    if (!pBar->HasCaptionIcon() && pBar->IsReplaceFrameCaption() && pBar->IsQuickAccessToolbarOnTop() &&
        rectQAT.left < rectQAT.right && qat.GetCount() > 1 && m_ctrlRibbonCaptionQA.IsValid()) {
        CRect rectBand = rectQAT;
        rectBand.InflateRect(1, 1, 0, 1);
        rectBand.right = rectText.left - 5;
        const int nImageHeight = m_ctrlRibbonCaptionQA.GetParams().m_rectImage.Height();
        if (rectBand.Height() < nImageHeight) rectBand.top = rectBand.bottom - nImageHeight;
        m_ctrlRibbonCaptionQA.Draw(pDC, rectBand, bActive ? 0 : 1);
    }

    // The window icon: in a caption that shows it, or a scenic caption; past
    // half the caption's icon area.
    if (pBar->HasCaptionIcon() || pBar->IsScenicCaption()) {
        BOOL bDestroy = FALSE;
        HICON hIcon = g_QelGlobalUtils.GetWndIcon(pFrame, &bDestroy);
        if (hIcon != NULL) {
            const CSize sizeIcon(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
            const int x = rectCaption.left + 2 + pBar->GetCaptionIconAreaWidth() / 2;
            int y = rectCaption.top + std::max(0, (int)(rectCaption.Height() - sizeIcon.cy) / 2);
            if (g_QelGlobalData.IsDwmCompositionEnabled()) y += 2;
            const CRect rectIcon(CPoint(x, y), sizeIcon);
            if (bGlass)
                g_QelGlobalData.DrawIconOnGlass(m_hThemeWindow, pDC, hIcon, rectIcon);
            else
                ::DrawIconEx(pDC->GetSafeHdc(), x, y, hIcon, sizeIcon.cx, sizeIcon.cy, 0, NULL, DI_NORMAL);
            rectText.left = std::max(rectText.left, (LONG)(x + sizeIcon.cx + 4));
            if (bDestroy) ::DestroyIcon(hIcon);
        }
    }

    CString strTitle;
    pFrame->GetWindowText(strTitle);
    const BOOL bOldMaximized = bMaximized && !gd.bIsWin7Plus;
    CFont* pFont = GetRibbonCaptionFont();
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    DrawNcText(pDC, rectText, strTitle, bActive, bRTL, IsRibbonCaptionTextCentered(pBar), bGlass,
               bOldMaximized ? 0 : 10, bOldMaximized ? RGB(255, 255, 255) : QelNoColor);
    if (pOldFont != NULL) pDC->SelectObject(pOldFont);
}

void CQelPVisualManagerScenic::DrawNcText(CDC* pDC, CRect& rectText, const CString& strTitle, BOOL bActive, BOOL bIsRTL,
                                          BOOL bTextCenter, BOOL bGlass, int nGlowSize, COLORREF clrGlassText) {
    if (pDC == NULL || strTitle.IsEmpty() || rectText.left >= rectText.right) return;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOldText = pDC->GetTextColor();
    const COLORREF clrText = GetCaptionTextColor(bActive, TRUE);

    SIZE sizeTitle = {0, 0};
    ::GetTextExtentPoint32(pDC->GetSafeHdc(), strTitle, strTitle.GetLength(), &sizeTitle);
    if (bTextCenter && sizeTitle.cx < rectText.Width()) rectText.left += (rectText.Width() - sizeTitle.cx) / 2;
    rectText.right = std::min((LONG)(rectText.left + sizeTitle.cx), rectText.right);

    if (rectText.left < rectText.right) {
        UINT nFormat = kScenicCaptionFormat;
        if (bIsRTL) nFormat |= DT_RTLREADING;
        if (bGlass) {
            DrawTextOnGlass(pDC, strTitle, rectText, nFormat, nGlowSize, clrGlassText);
        } else {
            pDC->SetTextColor(clrText);
            CRect rectDraw = rectText;
            pDC->DrawText(strTitle, rectDraw, nFormat);
        }
    }
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOldText);
}

void CQelPVisualManagerScenic::OnDrawRibbonCaptionButton(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    CQelPRibbonCaptionButton* pCaptionButton = DYNAMIC_DOWNCAST(CQelPRibbonCaptionButton, pButton);
    if (pDC == NULL || pCaptionButton == NULL) {
        CQelPWinXPVisualManager::OnDrawRibbonCaptionButton(pDC, pButton);
        return;
    }
    const BOOL bHot = pButton->IsHighlighted() || pButton->IsFocused();
    const int nState = pButton->IsPressed() && bHot ? 1 : bHot ? 2 : 0;
    const BOOL bMDI = pCaptionButton->GetTargetWnd() != NULL;
    BOOL bActive = TRUE;
    CWnd* pBar = pButton->GetParentRibbonBar();
    if (!bMDI && pBar != NULL && pBar->GetSafeHwnd() != NULL && pBar->GetParent() != NULL)
        bActive = GetNcActiveState(pBar->GetParent());
    CRect rect = pButton->GetRect();
    rect.DeflateRect(bMDI ? 0 : 2, 2);
    DrawNcButtonThemed(pDC, rect, pButton->GetID(), nState, FALSE, bActive, bMDI, !pButton->IsDisabled());
}

void CQelPVisualManagerScenic::DrawNcButtonThemed(CDC* pDC, const CRect& rect, UINT nSysCommand, int nState,
                                                  BOOL bSmall, BOOL bActive, BOOL bMDI, BOOL bEnabled) {
    if (pDC == NULL) return;
    if (m_hThemeWindow != NULL) {
        int nPart = 0;
        switch (nSysCommand) {
        case SC_CLOSE:
            nPart = bMDI ? ScenicWindowMdiCloseButton : bSmall ? ScenicWindowSmallCloseButton : ScenicWindowCloseButton;
            break;
        case SC_MINIMIZE: nPart = bMDI ? ScenicWindowMdiMinButton : bSmall ? 0 : ScenicWindowMinButton; break;
        case SC_MAXIMIZE: nPart = bMDI || bSmall ? 0 : ScenicWindowMaxButton; break;
        case SC_RESTORE: nPart = bMDI ? ScenicWindowMdiRestoreButton : ScenicWindowRestoreButton; break;
        case SC_CONTEXTHELP: nPart = bMDI ? ScenicWindowMdiHelpButton : bSmall ? 0 : ScenicWindowHelpButton; break;
        default: break;
        }
        if (nPart == 0) return;
        int nPartState = 0;
        if (nSysCommand == SC_CONTEXTHELP)
            nPartState = bActive ? ScenicButtonNormal : ScenicButtonDisabled;
        else
            nPartState = !bEnabled ? ScenicButtonDisabled : bActive ? ScenicButtonNormal : ScenicButtonInactive;
        if (nState == 1)
            nPartState = ScenicButtonPressed;
        else if (nState == 2)
            nPartState = ScenicButtonHot;
        DrawThemePart(m_hThemeWindow, pDC, nPart, nPartState, rect);
        return;
    }

    UINT nControl = 0;
    switch (nSysCommand) {
    case SC_CLOSE: nControl = DFCS_CAPTIONCLOSE; break;
    case SC_MINIMIZE: nControl = DFCS_CAPTIONMIN; break;
    case SC_MAXIMIZE: nControl = DFCS_CAPTIONMAX; break;
    case SC_RESTORE: nControl = DFCS_CAPTIONRESTORE; break;
    case SC_CONTEXTHELP: nControl = DFCS_CAPTIONHELP; break;
    default: return;
    }
    if (!bActive || !bEnabled) nControl |= DFCS_INACTIVE;
    if (nState == 1)
        nControl |= DFCS_PUSHED;
    else if (nState == 2)
        nControl |= DFCS_HOT;
    CRect rectButton = rect;
    ::DrawFrameControl(pDC->GetSafeHdc(), &rectButton, DFC_CAPTION, nControl);
}
