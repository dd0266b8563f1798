// CQelPVisualManager: how the base look draws the ribbon's buttons and
// panels: button fills and borders by state, caption, launch and default
// panel buttons, category scroll buttons, recent-file items, panels and
// their captions, gallery icons, the placeholder image, the slider's channel
// and thumb and the progress bar. The base draws with the classic theme
// colours of QelGlobalData, 3-D frames and the shared menu glyphs.
#include <memory>

#include "CQelPBaseRibbonElement.h"
#include "CQelPBrush.h"
#include "CQelPDrawManager.h"
#include "CQelPEllipse.h"
#include "CQelPGlobalUtils.h"
#include "CQelPGraphicsManager.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategoryScroll.h"
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonProgressBar.h"
#include "CQelPRibbonRecentFilesList.h"
#include "CQelPRibbonSlider.h"
#include "CQelPToolBarImages.h"
#include "CQelPVisualManager.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

BOOL IsLowColor() {
    const QelGlobalData& gd = g_QelGlobalData;
    return gd.nBitsPerPixel <= 8 || gd.IsHighContrastScheme();
}

// Every channel of the colour at least 129.
BOOL IsLightFill(COLORREF clr) {
    return clr != QelNoColor && GetRValue(clr) >= 129 && GetGValue(clr) >= 129 && GetBValue(clr) >= 129;
}

// The glyph of a frame caption command; -1 for any other command.
int CaptionGlyph(UINT nCommand) {
    switch (nCommand) {
    case SC_MINIMIZE: return CQelPMenuImages::IdMinimize;
    case SC_MAXIMIZE: return CQelPMenuImages::IdMaximize;
    case SC_CLOSE: return CQelPMenuImages::IdClose;
    case SC_RESTORE: return CQelPMenuImages::IdRestore;
    default: return -1;
    }
}

// The zoom strip's six states: minus (zoom out) normal, hot, pressed, then
// plus (zoom in).
int ZoomImageIndex(BOOL bZoomOut, BOOL bHighlighted, BOOL bPressed) {
    return (bZoomOut ? 0 : 3) + (bPressed ? 2 : (bHighlighted ? 1 : 0));
}

}  // namespace

// ---- Buttons ----

// Menu-panel buttons: the highlight, else the text colour, a checked one with
// a menu the light brush in a sunken frame. Edits: their edit part. Other
// buttons in a menu: the highlight only. Others: the dithered fill when
// checked, lightened when highlighted, darker when pressed.
COLORREF CQelPVisualManager::OnFillRibbonButton(CDC* pDC, CQelPRibbonButton* pButton) {
    if (pDC == NULL || pButton == NULL) return QelNoColor;
    QelGlobalData& gd = g_QelGlobalData;
    const CRect rect = pButton->GetRect();
    if (pButton->GetMenuPanelMode() != 0) {
        if (pButton->IsHighlighted()) {
            pDC->FillRect(rect, &gd.brHilite);
            return gd.clrTextHilite;
        }
        if (pButton->IsDisabled() || !pButton->HasMenu() || !pButton->IsChecked())
            return pButton->IsDisabled() ? gd.clrGrayedText : gd.clrThemeText;
        pDC->FillRect(rect, &gd.brLight);
        pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeHilite);
        return QelNoColor;
    }
    if (CQelPRibbonEdit* pEdit = DYNAMIC_DOWNCAST(CQelPRibbonEdit, pButton)) {
        const CRect rectEdit = pEdit->GetEditBoxRect();
        if (pEdit->IsFocused() || pEdit->IsHighlighted()) {
            pDC->FillRect(rectEdit, &gd.brWindow);
        } else {
            CQelPDrawManager dm(*pDC);
            dm.HighlightRect(rectEdit);
        }
        pDC->Draw3dRect(rectEdit, gd.clrThemeShadow, gd.clrThemeShadow);
        return QelNoColor;
    }
    if (pButton->GetParentMenuBar() != NULL) {
        if (!pButton->IsHighlighted()) return QelNoColor;
        pDC->FillRect(rect, &gd.brHilite);
        return gd.clrTextHilite;
    }
    if (pButton->IsChecked() && !pButton->IsHighlighted() && !g_bDrawOnGlass)
        CQelPToolBarImages::FillDitheredRect(pDC, rect);
    if (pButton->IsHighlighted() || pButton->IsPressed()) {
        CQelPDrawManager dm(*pDC);
        dm.HighlightRect(rect, pButton->IsPressed() ? 90 : -1);
    }
    return QelNoColor;
}

// Edits: a frame only in high contrast. Others: nothing at rest; a sunken
// frame when pressed, checked or dropped down, else a raised one (an outline
// on glass); split buttons a line between their two parts.
void CQelPVisualManager::OnDrawRibbonButtonBorder(CDC* pDC, CQelPRibbonButton* pButton) {
    if (pDC == NULL || pButton == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    if (CQelPRibbonEdit* pEdit = DYNAMIC_DOWNCAST(CQelPRibbonEdit, pButton)) {
        if (gd.IsHighContrastScheme()) pDC->Draw3dRect(pEdit->GetEditBoxRect(), gd.clrWindowText, gd.clrWindowText);
        return;
    }
    if (pButton->GetMenuPanelMode() != 0) {
        if (!pButton->IsHighlighted()) return;
    } else if (!pButton->IsHighlighted() && !pButton->IsPressed() && !pButton->IsChecked()) {
        return;
    }
    const CRect rect = pButton->GetRect();
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, QelNoColor, gd.clrThemeShadow);
    } else if (pButton->IsPressed() || pButton->IsChecked() || pButton->IsDroppedDown()) {
        pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeHilite);
    } else {
        pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
    }
    if (!pButton->IsSplit() || !pButton->HasMenu()) return;
    const CRect rectMenu = pButton->GetMenuRect();
    if (rectMenu.IsRectEmpty()) return;
    CPen pen(PS_SOLID, 1, gd.clrThemeShadow);
    CPen* pOldPen = pDC->SelectObject(&pen);
    if (rectMenu.top >= pButton->GetCommandRect().bottom) {
        pDC->MoveTo(rectMenu.left, rectMenu.top);
        pDC->LineTo(rectMenu.right, rectMenu.top);
    } else {
        pDC->MoveTo(rectMenu.left, rectMenu.top);
        pDC->LineTo(rectMenu.left, rectMenu.bottom);
    }
    pDC->SelectObject(pOldPen);
}

// The fill, then the caption command's glyph and the border; another command
// stops after the fill.
void CQelPVisualManager::OnDrawRibbonCaptionButton(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    if (pDC == NULL || pButton == NULL) return;
    CQelPRibbonButton* pRibbonButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pButton);
    const COLORREF clrFill = pRibbonButton != NULL ? OnFillRibbonButton(pDC, pRibbonButton) : QelNoColor;
    const int nGlyph = CaptionGlyph(pButton->GetID());
    if (nGlyph < 0) return;
    // A button that keeps its own colours takes the high-contrast variants.
    const BOOL bPlain = g_QelGlobalData.IsHighContrastScheme() || pButton->HasOwnColors();
    int nVariant;
    if (pButton->IsDisabled()) {
        nVariant = CQelPMenuImages::ImageGray;
    } else if (IsLightFill(clrFill)) {
        nVariant = bPlain ? CQelPMenuImages::ImageWhite : CQelPMenuImages::ImageLtGray;
    } else if (pButton->IsHighlighted()) {
        nVariant = CQelPMenuImages::ImageBlack2;
    } else {
        nVariant = bPlain ? CQelPMenuImages::ImageBlack : CQelPMenuImages::ImageLtGray;
    }
    CQelPMenuImages::DrawCentered(pDC, nGlyph, pButton->GetRect(), nVariant);
    if (pRibbonButton != NULL) OnDrawRibbonButtonBorder(pDC, pRibbonButton);
}

// The fill, the launch glyph in the variant of the caption text, the border.
void CQelPVisualManager::OnDrawRibbonLaunchButton(CDC* pDC, CQelPBaseRibbonElement* pButton, CQelPRibbonPanel* pPanel) {
    CQelPRibbonButton* pRibbonButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pButton);
    if (pDC == NULL || pRibbonButton == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    OnFillRibbonButton(pDC, pRibbonButton);
    int nVariant;
    if (pButton->IsDisabled()) {
        nVariant = CQelPMenuImages::ImageGray;
    } else if (pButton->IsHighlighted()) {
        nVariant = CQelPMenuImages::ImageBlack;
    } else {
        COLORREF clrText =
            pPanel != NULL && pPanel->IsPanelHighlighted() ? gd.clrCaptionText : gd.clrInactiveCaptionText;
        if (gd.IsHighContrastScheme()) clrText = gd.clrThemeText;
        nVariant = CQelPMenuImages::GetStateByColor(clrText);
    }
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdLaunchArrow, pButton->GetRect(), nVariant);
    OnDrawRibbonButtonBorder(pDC, pRibbonButton);
}

// At rest the image and text only; highlighted or pressed with the fill and
// border around them.
void CQelPVisualManager::OnDrawRibbonDefaultPanelButton(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    if (pDC == NULL || pButton == NULL) return;
    CQelPRibbonButton* pRibbonButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pButton);
    if (pRibbonButton == NULL || (!pButton->IsHighlighted() && !pButton->IsPressed())) {
        OnDrawRibbonDefaultPanelButtonImage(pDC, pButton);
        return;
    }
    OnFillRibbonButton(pDC, pRibbonButton);
    OnDrawRibbonDefaultPanelButtonImage(pDC, pButton);
    OnDrawRibbonButtonBorder(pDC, pRibbonButton);
}

// A square at the right end of the row: face, shadow frame, the drop arrow.
void CQelPVisualManager::OnDrawRibbonDefaultPanelButtonFrame(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    if (pDC == NULL || pButton == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect rectRow = pButton->GetRect();
    CRect rect(rectRow.right - rectRow.Height(), rectRow.top, rectRow.right, rectRow.bottom);
    rect.DeflateRect(1, 1);
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeShadow);
    CRect rectShadow = rect;
    rectShadow.OffsetRect(0, 1);
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rectShadow, CQelPMenuImages::ImageWhite);
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rect, CQelPMenuImages::ImageBlack);
}

// A file's pin under the mouse in the highlight, the row left as it is; else
// a highlighted or focused item in the highlight. The pin is asked first: the
// mouse is over it only while its item is highlighted. The out state is 1, or
// 0 when the highlight text is light in every channel.
COLORREF CQelPVisualManager::OnFillRibbonRecentFileButton(CDC* pDC, CQelPBaseRibbonElement* pButton, int& nState) {
    QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clrText = gd.clrTextHilite;
    nState = GetRValue(clrText) > 192 && GetGValue(clrText) > 192 && GetBValue(clrText) > 192 ? 0 : 1;
    if (pDC == NULL || pButton == NULL) return QelNoColor;
    CQelPRecentFileButton* pFile = DYNAMIC_DOWNCAST(CQelPRecentFileButton, pButton);
    if (pFile != NULL && pFile->IsPinHighlighted()) {
        pDC->FillRect(pFile->GetPinRect(), &gd.brHilite);
        return QelNoColor;
    }
    if (pButton->IsHighlighted() || pButton->IsFocused()) {
        pDC->FillRect(pButton->GetRect(), &gd.brHilite);
        return gd.clrTextHilite;
    }
    return QelNoColor;
}

void CQelPVisualManager::OnDrawRibbonPaletteIcon(CDC* pDC, CQelPBaseRibbonElement* pIcon) {
    CQelPRibbonButton* pButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pIcon);
    if (pButton == NULL) return;
    OnFillRibbonButton(pDC, pButton);
    OnDrawRibbonButtonBorder(pDC, pButton);
}

// Face, lightened when highlighted, the arrow of the scroll direction (left
// and right exchanged right to left), a shadow frame.
void CQelPVisualManager::OnDrawRibbonCategoryScroll(CDC* pDC, CQelPBaseRibbonElement* pScroll) {
    if (pDC == NULL || pScroll == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const CRect rect = pScroll->GetRect();
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    if (pScroll->IsHighlighted()) {
        CQelPDrawManager dm(*pDC);
        dm.HighlightRect(rect);
    }
    const int nGlyph = QelBaseLook::RibbonCategoryScrollGlyph(pScroll);
    CQelPMenuImages::DrawCentered(pDC, nGlyph, rect, CQelPMenuImages::ImageBlack);
    pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeShadow);
}

// ---- Panels ----

// A collapsed panel takes the ribbon background; a panel whose launch button
// is lit the highlight; a lit panel is lightened; then a double frame.
COLORREF CQelPVisualManager::OnDrawRibbonPanel(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectPanel, CRect rectCaption) {
    QelGlobalData& gd = g_QelGlobalData;
    if (pDC == NULL || pPanel == NULL) return gd.clrThemeText;
    if (pPanel->IsCollapsed()) return OnFillRibbonBackground(pDC, NULL, rectCaption);
    if (pPanel->GetLaunchButton().IsHighlighted()) {
        pDC->FillRect(rectPanel, &gd.brHilite);
        return gd.clrTextHilite;
    }
    if (pPanel->IsPanelHighlighted() && !gd.IsHighContrastScheme()) {
        CQelPDrawManager dm(*pDC);
        dm.HighlightRect(rectPanel);
    }
    pDC->Draw3dRect(rectPanel, gd.clrThemeHilite, gd.clrThemeHilite);
    rectPanel.OffsetRect(-1, -1);
    pDC->Draw3dRect(rectPanel, gd.clrThemeShadow, gd.clrThemeShadow);
    return gd.clrThemeText;
}

// The caption filled (slot 361) and the panel's name centred in it, up to
// the launch button.
void CQelPVisualManager::OnDrawRibbonPanelCaption(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectCaption) {
    if (pDC == NULL || pPanel == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    CRect rect = rectCaption;
    rect.DeflateRect(1, 1);
    rect.right -= 2;
    COLORREF clrText = OnFillRibbonPanelCaption(pDC, pPanel, rectCaption);
    if (gd.IsHighContrastScheme()) clrText = gd.clrThemeText;
    const CRect rectLaunch = pPanel->GetLaunchButton().GetRect();
    if (!rectLaunch.IsRectEmpty()) rect.right = rectLaunch.left;
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(pPanel->GetDisplayName(), rect,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
}

// ---- Placeholder image, slider and progress bar ----

// A circle of radius ScaleByDPI(5) at the centre: a plain brush at 8 bits, in
// high contrast and on Windows 9x, else a green disc with a darker outline.
void CQelPVisualManager::OnDrawDropDownArrow(CDC* pDC, CRect rect, BOOL bDisabled) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const int r = g_QelGlobalUtils.ScaleByDPI(5);
    const CPoint pt = rect.CenterPoint();
    CRect rectCircle(pt.x - r, pt.y - r, pt.x + r, pt.y + r);
    if (IsLowColor() || gd.bIsWin9x) {
        CBrush brush(bDisabled ? gd.clrGrayedText : RGB(0, 127, 0));
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        CPen* pOldPen = (CPen*)pDC->SelectStockObject(NULL_PEN);
        pDC->Ellipse(rectCircle);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
        return;
    }
    CQelPDrawManager dm(*pDC);
    if (bDisabled) {
        dm.DrawEllipse(rectCircle, gd.clrGrayedText, gd.clrBtnShadow);
    } else {
        dm.DrawEllipse(rectCircle, RGB(160, 208, 128), RGB(71, 117, 44));
    }
}

void CQelPVisualManager::OnDrawRibbonSliderChannel(CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect) {
    CQelPRibbonSlider* pRibbonSlider = DYNAMIC_DOWNCAST(CQelPRibbonSlider, pSlider);
    OnDrawSliderChannel(pDC, NULL, pRibbonSlider != NULL && pRibbonSlider->IsVert(), rect, g_bDrawOnGlass);
}

void CQelPVisualManager::OnDrawRibbonSliderThumb(CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect) {
    if (pSlider == NULL) return;
    CQelPRibbonSlider* pRibbonSlider = DYNAMIC_DOWNCAST(CQelPRibbonSlider, pSlider);
    OnDrawSliderThumb(pDC, NULL, rect, pSlider->IsHighlighted(), pSlider->IsPressed(), pSlider->IsDisabled(),
                      pRibbonSlider != NULL && pRibbonSlider->IsVert(), FALSE, FALSE, g_bDrawOnGlass);
}

// The filled part one pixel in, in the highlight; the bar framed sunken (an
// outline on glass).
void CQelPVisualManager::OnDrawRibbonProgressBar(CDC* pDC, CQelPBaseRibbonElement* /*pProgress*/, CRect rectProgress,
                                                 CRect rectChunk, BOOL /*bInfiniteMode*/) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    if (!rectChunk.IsRectEmpty()) {
        rectChunk.DeflateRect(1, 1);
        if (g_bDrawOnGlass) {
            CQelPDrawManager dm(*pDC);
            dm.DrawRect(rectChunk, gd.clrHilite, QelNoColor);
        } else {
            pDC->FillRect(rectChunk, &gd.brHilite);
        }
    }
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rectProgress, QelNoColor, gd.clrThemeShadow);
    } else {
        pDC->Draw3dRect(rectProgress, gd.clrThemeShadow, gd.clrThemeHilite);
    }
}

// ---- Zoom buttons ----

// The six zoom buttons rendered once by the Direct2D graphics manager into a
// 32-bit strip: each circle filled with a gradient of its state's fill
// colour, outlined in its frame colour, with its sign in two-pixel strokes.
// NULL when Direct2D cannot be had or the strip cannot be made.
CQelPToolBarImages* CQelPVisualManager::CreateRibbonZoomImages(CQelPBaseRibbonElement* pSlider, int nRadius) {
    std::unique_ptr<CQelPGraphicsManager> pGM(CQelPGraphicsManager::CreateInstance(2, FALSE));
    if (pGM == NULL || !pGM->IsValid()) return NULL;
    const int nSize = 2 * nRadius + 2;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = nSize * 6;
    bmi.bmiHeader.biHeight = -nSize;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pBits = NULL;
    HBITMAP hbmp = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    if (hbmp == NULL) return NULL;
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hbmp);
    pGM->BindDC(&dc, CRect(0, 0, nSize * 6, nSize));
    BOOL bDrawn = pGM->BeginDraw();
    if (bDrawn) {
        for (int i = 0; i < 6; ++i) {
            const BOOL bPlus = i >= 3;
            const BOOL bPressed = i % 3 == 2;
            const BOOL bHighlighted = i % 3 != 0;
            COLORREF clrFrame = QelNoColor, clrFill = QelNoColor;
            GetRibbonCheckColors(pSlider, bHighlighted, bPressed, FALSE, clrFrame, clrFill);
            const double cx = i * nSize + nSize / 2.0, cy = nSize / 2.0;
            const CQelPEllipse ellipse(CQelPPoint(cx, cy), nRadius, nRadius);
            const CQelPBrush brFill(
                CQelPColor(CQelPDrawManager::DarkenColor(clrFill, 0.2)),
                CQelPColor(CQelPDrawManager::SetColorLightness(clrFill, 0.97)),
                bPressed ? CQelPBrush::GradientRadialBottomRight : CQelPBrush::GradientRadialTopLeft);
            const CQelPBrush brFrame{CQelPColor(clrFrame)};
            pGM->FillEllipse(ellipse, brFill);
            pGM->DrawEllipse(ellipse, brFrame);
            const double half = nRadius / 2.0;
            pGM->DrawLine(cx - half, cy, cx + half, cy, brFrame, 2.0);
            if (bPlus) pGM->DrawLine(cx, cy - half, cx, cy + half, brFrame, 2.0);
        }
        pGM->EndDraw();
    }
    ::SelectObject(dc.GetSafeHdc(), hOld);
    CQelPToolBarImages* pStrip = NULL;
    if (bDrawn) {
        pStrip = new CQelPToolBarImages;
        pStrip->SetImageSize(CSize(nSize, nSize));
        if (pStrip->AddImage(hbmp, TRUE) < 0) {
            delete pStrip;
            pStrip = NULL;
        }
    }
    ::DeleteObject(hbmp);
    return pStrip;
}

// A round button of radius ScaleByDPI(7): a minus for zoom out (sliders
// pass TRUE for their zoom-out button), a plus for zoom in; through the
// strip of the six rendered buttons whenever it exists (at half opacity when
// disabled). The strip is made on first use above 8 bits and outside high
// contrast; a system colour update drops it, so after a switch to 8 bits or
// to high contrast the button is the fallback: a circle in the state's check
// colours with the sign drawn in its frame colour.
void CQelPVisualManager::OnDrawRibbonSliderZoomButton(CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect,
                                                      BOOL bZoomOut, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) {
    if (pDC == NULL) return;
    const int r = g_QelGlobalUtils.ScaleByDPI(7);
    if (m_pRibbonZoomImages == NULL && !IsLowColor()) m_pRibbonZoomImages = CreateRibbonZoomImages(pSlider, r);
    if (CQelPToolBarImages* pStrip = static_cast<CQelPToolBarImages*>(m_pRibbonZoomImages)) {
        pStrip->DrawEx(pDC, rect, ZoomImageIndex(bZoomOut, bHighlighted, bPressed), 1, 1, CRect(0, 0, 0, 0),
                       bDisabled ? 127 : 255);
        return;
    }
    COLORREF clrFrame = QelNoColor, clrFill = QelNoColor;
    GetRibbonCheckColors(pSlider, bHighlighted, bPressed, bDisabled, clrFrame, clrFill);
    const CPoint pt = rect.CenterPoint();
    CQelPDrawManager dm(*pDC);
    dm.DrawEllipse(CRect(pt.x - r, pt.y - r, pt.x + r, pt.y + r), clrFill, clrFrame);
    const int half = r / 2;
    // Strokes two pixels wide: on glass two alpha-aware lines side by side.
    if (g_bDrawOnGlass) {
        const int last = r - half - 1;
        for (int d = -1; d <= 0; d++) {
            dm.DrawLine(pt.x - half, pt.y + d, pt.x + last, pt.y + d, clrFrame);
            if (!bZoomOut) dm.DrawLine(pt.x + d, pt.y - half, pt.x + d, pt.y + last, clrFrame);
        }
        return;
    }
    pDC->FillSolidRect(pt.x - half, pt.y - 1, r, 2, clrFrame);
    if (!bZoomOut) pDC->FillSolidRect(pt.x - 1, pt.y - half, 2, r, clrFrame);
}

int QelBaseLook::RibbonCategoryScrollGlyph(CQelPBaseRibbonElement* pScroll) {
    CQelPRibbonCategoryScroll* pCategoryScroll = DYNAMIC_DOWNCAST(CQelPRibbonCategoryScroll, pScroll);
    const BOOL bVert = pCategoryScroll != NULL && pCategoryScroll->IsVertical();
    BOOL bLeft = pCategoryScroll == NULL || pCategoryScroll->IsLeftScroll();
    if (g_QelGlobalData.bIsRTL && !bVert) bLeft = !bLeft;
    if (bLeft) return bVert ? CQelPMenuImages::IdArrowUpLarge : CQelPMenuImages::IdArrowLeftLarge;
    return bVert ? CQelPMenuImages::IdArrowDownLarge : CQelPMenuImages::IdArrowRightLarge;
}
