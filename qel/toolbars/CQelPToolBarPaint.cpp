// The toolbar's painting (see CQelPToolBar.h): the client area through an
// off-screen buffer with every button drawn by its own OnDraw from the strip
// its state asks for, the customize selection and drop marker, separators,
// the non-client border and gripper, and the reactions to look, colour, font
// and glass changes.
#include "CQelPButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

namespace {
// The height of the line a wrapping separator draws between two rows.
const int kWrapSeparatorHeight = 5;

// Keeps the look's faded-inactive-images option for the paint and puts it
// back on every path.
class FadedOptionScope {
public:
    explicit FadedOptionScope(CQelPVisualManager* pVM) : m_pVM(pVM), m_bSaved(pVM->m_bFadeInactiveImages) {}
    ~FadedOptionScope() { m_pVM->m_bFadeInactiveImages = m_bSaved; }
    BOOL Saved() const { return m_bSaved; }

private:
    CQelPVisualManager* m_pVM;
    BOOL m_bSaved;
};

// One drawing pass of a strip at a time; the pass that runs is ended on every
// path (a pass that failed to start holds nothing).
class ImagePass {
public:
    ImagePass() : m_pImages(NULL), m_bRunning(FALSE) {}
    ~ImagePass() { End(); }
    BOOL Start(CQelPToolBarImages* pImages, CSize sizeImage, BOOL bFaded) {
        End();
        m_pImages = pImages;
        m_bRunning = pImages->PrepareDrawImage(m_state, sizeImage, bFaded);
        return m_bRunning;
    }
    void End() {
        if (m_bRunning) m_pImages->EndDrawImage(m_state);
        m_bRunning = FALSE;
    }
    CQelPToolBarImages* Images() const { return m_pImages; }
    BOOL IsRunning() const { return m_bRunning; }

private:
    CQelPToolBarImages* m_pImages;
    BOOL m_bRunning;
    QelImagePassState m_state;
};
}  // namespace

// ---- The client area ------------------------------------------------------------------------------

BOOL CQelPToolBar::IsButtonHighlighted(int iButton) const {
    if (QelCustomizeMode != NULL && !m_bAltCustomizing) return FALSE;
    CQelPToolbarButton* pButton = GetButton(iButton);
    if (pButton == NULL) return FALSE;
    if (pButton->IsMenuOpen()) return TRUE;
    return iButton == m_iHighlighted && (m_iButtonCapture == -1 || m_iButtonCapture == iButton);
}

void CQelPToolBar::DoPaint(CDC* pDCPaint) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    CQelPDrawOnGlass onGlass(IsOnGlass());
    CRect rectClip;
    pDCPaint->GetClipBox(rectClip);
    CRect rectClient;
    GetClientRect(&rectClient);
    CQelPMemDC memDC(*pDCPaint, this);
    CDC* pDC = &memDC.GetDC();

    // Background.
    if (GetStyle() & TBSTYLE_TRANSPARENT)
        g_QelGlobalData.PaintParentBackground(this, pDC);
    else
        pVM->OnFillBarBackground(pDC, this, rectClient, rectClip, FALSE);
    OnFillBackground(pDC);
    pDC->SetTextColor(g_QelGlobalData.clrBtnText);
    pDC->SetBkMode(TRANSPARENT);

    // The scale the images are drawn at.
    const BOOL bNative = m_bLocked ? m_bLockedSizesNative : m_bDontScaleImages;
    const double dblScale = bNative || !g_QelGlobalData.bDpiScaling ? 1.0 : g_QelGlobalData.dblDpiScale;

    // The strips, with the face colour as their transparent colour.
    CQelPToolBarImages* pImages = GetImages();
    CQelPToolBarImages* pColdImages = GetColdImages();
    CQelPToolBarImages* pDisabledImages = GetDisabledImages();
    CQelPToolBarImages* pMenuImages = GetMenuImages();
    CQelPToolBarImages* pDisabledMenuImages = GetDisabledMenuImages();
    if (pImages->GetTransparentColor() != g_QelGlobalData.clrBtnFace)
        pImages->SetTransparentColor(g_QelGlobalData.clrBtnFace);

    FadedOptionScope faded(pVM);
    CSize sizeImage = m_bMenuMode ? m_sizeMenuImage : GetImageSize();
    if (dblScale != 1.0) {
        if (m_bMenuMode && sizeImage == CSize(-1, -1)) sizeImage = GetImageSize();
        if (dblScale > 1.0 && m_bScaledSizes) sizeImage = m_sizeImage;
        sizeImage = CSize((int)(sizeImage.cx * dblScale + 0.5), (int)(sizeImage.cy * dblScale + 0.5));
    }

    const BOOL bImages = pImages->IsValid();
    ImagePass pass;
    BOOL bDraw = TRUE;
    if (bImages) {
        if (dblScale != 1.0 && !pImages->IsScaled()) pImages->ResampleImages(dblScale);
        bDraw = pass.Start(pImages, sizeImage, faded.Saved());
    }
    CFont* pOldFont = SelectMeasuringFont(pDC);
    // Cold images take the place of the faded option.
    if (pColdImages->GetCount() > 0) pVM->m_bFadeInactiveImages = FALSE;

    const BOOL bHorz = (GetCurrentAlignment() & CBRS_ORIENT_HORZ) != 0;
    const BOOL bCustomize = QelCustomizeMode != NULL;
    CQelPToolBarImages* pCurrent = pImages;
    int iButton = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); bDraw && pos != NULL; iButton++) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        if (pButton->IsSeparator()) {
            CRect rectSeparator;
            GetSeparatorRect(pButton, rectSeparator, bHorz);
            CRect rectMeet;
            if (rectMeet.IntersectRect(rectSeparator, rectClip) && !pButton->m_bIsHidden)
                DrawSeparator(pDC, rectSeparator, bHorz && !pButton->m_bWrap);
            continue;
        }
        CRect rectMeet;
        if (!rectMeet.IntersectRect(pButton->Rect(), rectClip)) continue;
        const BOOL bHighlighted = IsButtonHighlighted(iButton);
        const BOOL bDrawDisabled =
            (pButton->m_nStyle & TBBS_DISABLED) && !bCustomize && !QelIsKindOfName(pButton, "CQelPCustomizeMenuButton");
        if (!pDC->RectVisible(pButton->Rect())) continue;

        BOOL bDrawDisabledImages = FALSE;
        if (bImages) {
            CQelPToolBarImages* pStrip = pCurrent;
            if (pButton->m_bUserButton) {
                if (pButton->m_iUserImage >= 0 && GetUserImages(TRUE) != NULL) pStrip = GetUserImages(TRUE);
            } else if (!m_bMenuMode) {
                if (bDrawDisabled && pDisabledImages->GetCount() > 0) {
                    pStrip = pDisabledImages;
                    bDrawDisabledImages = TRUE;
                } else if (!bHighlighted && !bDrawDisabled && !(pButton->m_nStyle & TBBS_PRESSED) &&
                           pColdImages->GetCount() > 0 && !pButton->IsMenuOpen()) {
                    pStrip = pColdImages;
                } else {
                    pStrip = pImages;
                }
            } else if (bDrawDisabled && pDisabledMenuImages->GetCount() > 0) {
                pStrip = pDisabledMenuImages;
                bDrawDisabledImages = TRUE;
            } else if (pMenuImages->GetCount() > 0) {
                pStrip = pMenuImages;
            } else if (bDrawDisabled && pDisabledImages->GetCount() > 0) {
                pStrip = pDisabledImages;
                bDrawDisabledImages = TRUE;
            } else {
                pStrip = pImages;
            }
            OnBeforeDrawButton();
            if (pStrip != pCurrent || !pass.IsRunning()) {
                pass.End();
                pStrip->SetTransparentColor(g_QelGlobalData.clrBtnFace);
                if (dblScale != 1.0 && !pStrip->IsScaled()) pStrip->ResampleImages(dblScale);
                pass.Start(pStrip, sizeImage, faded.Saved());
                pCurrent = pStrip;
            }
        }
        DrawButton(pDC, pButton, bImages && pass.IsRunning() ? pCurrent : NULL, bHighlighted, bDrawDisabledImages);
    }

    // The customize selection and the drop marker, unless the image pass
    // could not start (then nothing is drawn over the background).
    if (m_iSelected >= GetCount()) m_iSelected = -1;
    if (bDraw && (bCustomize || m_bAltCustomizing)) {
        CQelPToolbarButton* pSelected = GetButton(m_iSelected);
        if (pSelected != NULL && !m_bLocked && m_pSelToolbar == this && pSelected->IsStorable()) {
            CRect rect = pSelected->Rect();
            pDC->Draw3dRect(rect, g_QelGlobalData.clrThemeText, g_QelGlobalData.clrThemeText);
            rect.DeflateRect(1, 1);
            pDC->Draw3dRect(rect, g_QelGlobalData.clrThemeText, g_QelGlobalData.clrThemeText);
        }
        if (bCustomize && m_iDragIndex >= 0 && !m_bLocked) DrawDragMarker(pDC);
    }
    pDC->SelectObject(pOldFont);
    pass.End();
}

BOOL CQelPToolBar::DrawButton(CDC* pDC, CQelPToolbarButton* pButton, CQelPToolBarImages* pImages, BOOL bHighlighted,
                              BOOL bDrawDisabledImages) {
    if (!pButton->IsVisible() || pButton->m_bIsHidden || !pDC->RectVisible(pButton->Rect())) return TRUE;
    const BOOL bCustomizeMode = QelCustomizeMode != NULL && !m_bAltCustomizing && !m_bLocked;
    const BOOL bGray = m_bGrayDisabledButtons && !(bDrawDisabledImages && m_bDisableAutoDisabledImages);
    pButton->OnDraw(pDC, pButton->Rect(), pImages, (GetCurrentAlignment() & CBRS_ORIENT_HORZ) != 0, bCustomizeMode,
                    bHighlighted, m_bDrawBorders, bGray);
    return TRUE;
}

void CQelPToolBar::GetSeparatorRect(CQelPToolbarButton* pButton, CRect& rect, BOOL bHorz) const {
    rect = pButton->Rect();
    if (pButton->m_bWrap && bHorz) {
        CRect rectClient;
        GetClientRect(&rectClient);
        rect = CRect(rectClient.left, rect.bottom, rectClient.right, rect.bottom + kWrapSeparatorHeight);
    }
}

void CQelPToolBar::DrawSeparator(CDC* pDC, const CRect& rect, BOOL bHorz) {
    CQelPVisualManager::GetInstance()->OnDrawSeparator(pDC, this, rect, bHorz);
}

void CQelPToolBar::DrawDragMarker(CDC* pDC) {
    CPen* pOldPen = pDC->SelectObject(&m_penDrag);
    const CRect& r = m_rectDrag;
    const BOOL bHorz = (GetCurrentAlignment() & CBRS_ORIENT_HORZ) != 0;
    for (int i = 0; i < 2; i++) {
        if (bHorz) {
            const int x = r.left + r.Width() / 2 - 1 + i;
            pDC->MoveTo(x, r.top);
            pDC->LineTo(x, r.bottom);
            pDC->MoveTo(r.left + i, r.top + i);
            pDC->LineTo(r.right - i, r.top + i);
            pDC->MoveTo(r.left + i, r.bottom - i - 1);
            pDC->LineTo(r.right - i, r.bottom - i - 1);
        } else {
            const int y = r.top + r.Height() / 2 - 1 + i;
            pDC->MoveTo(r.left, y);
            pDC->LineTo(r.right, y);
            pDC->MoveTo(r.left + i, r.top + i);
            pDC->LineTo(r.left + i, r.bottom - i);
            pDC->MoveTo(r.right - i - 1, r.top + i);
            pDC->LineTo(r.right - i - 1, r.bottom - i);
        }
    }
    pDC->SelectObject(pOldPen);
}

// ---- The non-client area --------------------------------------------------------------------------

void CQelPToolBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp) { m_Impl.CalcNcSize(lpncsp); }

void CQelPToolBar::OnNcPaint() { m_Impl.DrawNcArea((HRGN)GetCurrentMessage()->wParam); }

// The system draws no bar borders or gripper for WM_PRINT: the bar prints its
// own non-client area and then its client area.
LRESULT CQelPToolBar::OnPrint(WPARAM wParam, LPARAM lParam) {
    m_Impl.Print(CDC::FromHandle((HDC)wParam), (DWORD)lParam);
    return 0;
}

// ---- Look, colours, fonts and glass --------------------------------------------------------------

void CQelPToolBar::OnChangeVisualManager() {
    m_bRoundShape = CQelPVisualManager::GetInstance()->HasRoundToolbarCorners(this);
    UpdateRoundedRegion();
    if (!m_bLocked && !IsTabbed()) UpdateSize(TRUE);
    ReloadAllImages();
    m_penDrag.DeleteObject();
    m_penDrag.CreatePen(PS_SOLID, 1, g_QelGlobalData.clrThemeText);
}

void CQelPToolBar::OnGlobalFontsChanged() {
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;)
        ((CQelPToolbarButton*)m_Buttons.GetNext(pos))->OnFontsChanged();
}

void CQelPToolBar::OnSysColorChange() {
    g_QelGlobalData.RefreshSystemColors();
    CQelPVisualManager::GetInstance()->OnUpdateSystemColors();
    ReloadAllImages();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}

LRESULT CQelPToolBar::OnSetControlAeroMsg(WPARAM wParam, LPARAM lParam) {
    CQelPBaseToolBar::OnSetControlAero(wParam, lParam);
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;)
        ((CQelPToolbarButton*)m_Buttons.GetNext(pos))->SetControlAero(IsOnGlass());
    return 0;
}

HBRUSH CQelPToolBar::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH hbr = CQelPBaseToolBar::OnCtlColor(pDC, pWnd, nCtlColor);
    const BOOL bButtonColors =
        CQelPVisualManager::GetInstance()->UsesToolbarControlColors() || (QelCustomizeMode != NULL && !m_bLocked);
    if (!bButtonColors || pWnd == NULL) return hbr;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
        if (!pButton->IsOwnerOf(pWnd->GetSafeHwnd())) continue;
        HBRUSH hbrButton = pButton->OnCtlColor(pDC, nCtlColor);
        return hbrButton != NULL ? hbrButton : hbr;
    }
    return hbr;
}
