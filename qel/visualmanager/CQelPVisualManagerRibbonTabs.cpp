// CQelPVisualManager: how the base look draws the ribbon's application
// button, categories and their tabs, context categories, the frame caption
// a ribbon takes over, the default panel button's image and the boxes of
// colour galleries. The base draws with the classic theme colours of
// QelGlobalData: a round application button, categories in the face colour
// with a shadow, tabs with rounded outlines, context colours from
// GetRibbonContextCategoryColor.
#include <algorithm>

#include "CQelPBaseRibbonElement.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonTab.h"
#include "CQelPToolBarImages.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// The application button is drawn with a plain GDI brush and pen: at 8 bits
// per pixel or less, in high contrast and on Windows 9x.
BOOL IsPlainGdiDisplay() {
    const QelGlobalData& gd = g_QelGlobalData;
    return gd.nBitsPerPixel <= 8 || gd.IsHighContrastScheme() || gd.bIsWin9x;
}

// The ribbon bar that shows the category, or NULL.
CQelPRibbonBar* CategoryBar(CQelPRibbonCategory* pCategory) {
    return pCategory != NULL ? pCategory->GetParentRibbonBar() : NULL;
}

// Two nested one-pixel frames in the colour.
void DrawDoubleFrame(CDC* pDC, CRect rect, COLORREF clr) {
    pDC->Draw3dRect(rect, clr, clr);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, clr, clr);
}

// A line with the pen from (x1, y1) up to (x2, y2), the end excluded.
void PenLine(CDC* pDC, CPen& pen, int x1, int y1, int x2, int y2) {
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    pDC->SelectObject(pOldPen);
}

}  // namespace

// ---- Application button ----

// A circle, or a rectangle in the scenic look (else deflated by 2 first): the
// light colour when pressed or hot and focused, else the face; the outline
// in the dark shadow while lit or pressed, else the shadow. At 8 bits and in
// high contrast with a plain brush and pen.
void CQelPVisualManager::OnDrawRibbonMainPanelFrame(CDC* pDC, CQelPRibbonButton* pButton) {
    if (pDC == NULL || pButton == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPRibbonBar* pBar = pButton->GetRibbonBar();
    const BOOL bScenic = pBar != NULL && pBar->IsScenicLook();
    CRect rect = pButton->GetRect();
    if (!bScenic) rect.DeflateRect(2, 2);
    const BOOL bLit = pButton->IsHighlighted() || pButton->IsPressed();
    const COLORREF clrFill =
        pButton->IsPressed() || (pButton->IsHighlighted() && pButton->IsFocused()) ? gd.clrThemeLight : gd.clrThemeFace;
    const COLORREF clrLine = bLit ? gd.clrThemeDkShadow : gd.clrThemeShadow;
    if (IsPlainGdiDisplay()) {
        CBrush brush(clrFill);
        CPen pen(PS_SOLID, 1, clrLine);
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        CPen* pOldPen = pDC->SelectObject(&pen);
        if (bScenic) {
            pDC->Rectangle(rect);
        } else {
            pDC->Ellipse(rect);
        }
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
        return;
    }
    CQelPDrawManager dm(*pDC);
    if (bScenic) {
        dm.DrawRect(rect, clrFill, clrLine);
    } else {
        dm.DrawEllipse(rect, clrFill, clrLine);
    }
}

// The label centred on one line through the button's text drawing: in high
// contrast once in the window text (grey when disabled); otherwise a grey
// shadow one pixel down and right, then the text in white.
void CQelPVisualManager::OnDrawRibbonApplicationButtonText(CDC* pDC, CQelPRibbonButton* pButton) {
    if (pDC == NULL || pButton == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    CString strText = pButton->GetText();
    if (QueryElementLook()) strText = CQelPBaseRibbonElement::RemoveMnemonics(strText);
    const UINT uiFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    const CRect rect = pButton->GetRect();
    const COLORREF clrOld = pDC->GetTextColor();
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    if (gd.IsHighContrastScheme()) {
        pDC->SetTextColor(pButton->IsDisabled() ? gd.clrGrayedText : gd.clrWindowText);
        pButton->DoDrawText(pDC, strText, rect, uiFormat);
    } else {
        CRect rectShadow = rect;
        rectShadow.OffsetRect(1, 1);
        pDC->SetTextColor(pButton->IsDisabled() ? RGB(128, 128, 128) : RGB(100, 100, 100));
        pButton->DoDrawText(pDC, strText, rectShadow, uiFormat);
        pDC->SetTextColor(RGB(255, 255, 255));
        pButton->DoDrawText(pDC, strText, rect, uiFormat);
    }
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
}

// ---- Categories ----

// The face colour inside (right and bottom 2 pixels in); an outline open
// where the active tab meets the category, its top in the context colour
// unless the look keeps categories plain; a shadow of depth 2, in the two
// pixels left at the right and bottom, unless the look draws flat
// categories.
void CQelPVisualManager::OnDrawRibbonCategory(CDC* pDC, CQelPRibbonCategory* pCategory, CRect rectCategory) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    CRect rect = rectCategory;
    rect.right -= 2;
    rect.bottom -= 2;
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);

    COLORREF clrContext = QelNoColor;
    if (pCategory != NULL && !m_bRibbonCategoryFlag2)
        clrContext = GetRibbonContextCategoryColor(pCategory->GetContextColor());
    CRect rectTab(0, 0, 0, 0);
    if (pCategory != NULL && pCategory->IsActive()) rectTab = pCategory->GetTab().GetRect();

    CPen penShadow(PS_SOLID, 1, gd.clrThemeShadow);
    CPen penTop(PS_SOLID, 1, clrContext != QelNoColor ? clrContext : gd.clrThemeShadow);
    if (rectTab.IsRectEmpty() || rectTab.right <= rect.left || rectTab.left >= rect.right) {
        PenLine(pDC, penTop, rect.left, rect.top, rect.right, rect.top);
    } else {
        PenLine(pDC, penTop, rect.left, rect.top, rectTab.left + 1, rect.top);
        PenLine(pDC, penTop, rectTab.right - 2, rect.top, rect.right, rect.top);
    }
    PenLine(pDC, penShadow, rect.right - 1, rect.top, rect.right - 1, rect.bottom);
    PenLine(pDC, penShadow, rect.left, rect.bottom - 1, rect.right, rect.bottom - 1);
    PenLine(pDC, penShadow, rect.left, rect.top, rect.left, rect.bottom);

    if (!m_bRibbonCategoryFlag1) {
        CQelPDrawManager dm(*pDC);
        dm.DrawShadow(rect, 2, 100, 75, NULL, NULL, m_clrMenuShadowBase);
    }
}

// A category shown in a popup draws as on the bar, its tab counted active
// for the call (the outline stays open under it).
void CQelPVisualManager::OnDrawRibbonCategoryInMenu(CDC* pDC, CQelPRibbonCategory* pCategory, CRect rectCategory) {
    if (pCategory == NULL || pCategory->IsActive()) {
        OnDrawRibbonCategory(pDC, pCategory, rectCategory);
        return;
    }
    pCategory->SetActive(TRUE);
    OnDrawRibbonCategory(pDC, pCategory, rectCategory);
    pCategory->SetActive(FALSE);
}

// High contrast: selected, hot or focused tabs in the highlight, a context
// tab framed twice in its colour. Otherwise an optional separator at the
// right, and a selected or focused tab gets its outline (rounded while the
// look keeps category shadows), filled by focus, context colour, hot or rest.
COLORREF CQelPVisualManager::OnDrawRibbonCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, BOOL bIsActive) {
    QelGlobalData& gd = g_QelGlobalData;
    if (pDC == NULL || pTab == NULL) return gd.clrThemeText;
    CQelPRibbonCategory* pCategory = pTab->GetParentCategory();
    CQelPRibbonBar* pBar = CategoryBar(pCategory);
    const COLORREF clrContext =
        pCategory != NULL ? GetRibbonContextCategoryColor(pCategory->GetContextColor()) : QelNoColor;
    const BOOL bSelected = bIsActive && (pBar == NULL || !pBar->IsMinimized());
    const BOOL bFocused = pTab->IsFocused();
    CRect rect = pTab->GetRect();

    if (gd.IsHighContrastScheme()) {
        if (bSelected || bFocused || pTab->IsHighlighted()) {
            pDC->FillRect(rect, &gd.brHilite);
            return gd.clrTextHilite;
        }
        if (clrContext != QelNoColor) DrawDoubleFrame(pDC, rect, clrContext);
        return gd.clrThemeText;
    }

    rect.top += 3;
    const int nWeight = pBar != NULL ? pBar->GetTabSeparatorOpacity() : 0;
    if (nWeight > 0) {
        const int nPercent = nWeight / 2 > 90 ? 10 : 100 - nWeight / 2;
        CPen penSeparator(PS_SOLID, 1, CQelPDrawManager::ScaleColorPercent(gd.clrThemeFace, nPercent));
        PenLine(pDC, penSeparator, rect.right - 1, rect.top, rect.right - 1, rect.bottom);
    }
    if (!bSelected && !bFocused) return gd.clrThemeText;

    rect.right -= 2;
    const BOOL bContextOutline = !m_bRibbonCategoryFlag2 && clrContext != QelNoColor;
    CPen penOutline(PS_SOLID, bContextOutline ? 2 : 1, bContextOutline ? clrContext : gd.clrThemeShadow);
    CPen* pOldPen = pDC->SelectObject(&penOutline);
    if (!m_bRibbonCategoryFlag1) {
        const POINT pts[8] = {{rect.left, rect.bottom},          {rect.left + 1, rect.bottom - 1},
                              {rect.left + 1, rect.top + 2},     {rect.left + 3, rect.top},
                              {rect.right - 3, rect.top},        {rect.right - 1, rect.top + 2},
                              {rect.right - 1, rect.bottom - 1}, {rect.right, rect.bottom}};
        if (bSelected) {
            CBrush brushContext(clrContext != QelNoColor ? clrContext : gd.clrThemeFace);
            CBrush brushFocus(gd.clrThemeHilite);
            CBrush* pFill = &gd.brThemeFace;
            if (bFocused) {
                pFill = &brushFocus;
            } else if (m_bRibbonCategoryFlag2 && clrContext != QelNoColor) {
                pFill = &brushContext;
            } else if (pTab->IsHighlighted()) {
                pFill = &gd.brWindow;
            }
            CRgn rgn;
            rgn.CreatePolygonRgn(pts, 8, WINDING);
            pDC->FillRgn(&rgn, pFill);
        }
        pDC->Polyline(pts, 8);
    } else {
        const POINT pts[4] = {
            {rect.left, rect.bottom}, {rect.left, rect.top - 1}, {rect.right, rect.top - 1}, {rect.right, rect.bottom}};
        pDC->Polyline(pts, 4);
    }
    pDC->SelectObject(pOldPen);
    return gd.clrThemeText;
}

// Without a context colour nothing but the theme text. High contrast: two
// frames in the colour. Otherwise the tab filled with it and, for a
// category with a caption, gradient lines over the upper two thirds of both
// edges.
COLORREF CQelPVisualManager::OnDrawRibbonContextCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, CRect rect,
                                                            int nColorIndex) {
    QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clr = GetRibbonContextCategoryColor(nColorIndex);
    if (pDC == NULL || clr == QelNoColor) return gd.clrThemeText;
    if (gd.IsHighContrastScheme()) {
        DrawDoubleFrame(pDC, rect, clr);
        return gd.clrThemeText;
    }
    if (g_bDrawOnGlass) {
        CRect rectGlass = rect;
        rectGlass.OffsetRect(0, 1);
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rectGlass, clr, QelNoColor);
    } else {
        pDC->FillSolidRect(rect, clr);
    }
    CQelPRibbonCategory* pCategory = pTab != NULL ? pTab->GetParentCategory() : NULL;
    if (pCategory != NULL && !pCategory->GetDisplayName().IsEmpty()) {
        CQelPDrawManager dm(*pDC);
        const int cyLine = rect.Height() * 2 / 3;
        dm.FillGradient(CRect(rect.left, rect.top, rect.left + 1, rect.top + cyLine), gd.clrThemeFace,
                        gd.clrThemeShadow, TRUE);
        dm.FillGradient(CRect(rect.right - 1, rect.top, rect.right, rect.top + cyLine), gd.clrThemeFace,
                        gd.clrThemeShadow, TRUE);
    }
    return gd.clrThemeText;
}

// The caption centred on one line with an ellipsis (the accelerator prefix
// removed where the look asks), through the glass text drawing on glass: in
// the theme's own colour from Windows 7 on or without glass composition,
// else in white.
void CQelPVisualManager::OnDrawRibbonContextCategoryCaption(CDC* pDC, CQelPBaseRibbonElement* /*pCaption*/, CRect rect,
                                                            CString strCaption) {
    if (pDC == NULL || strCaption.IsEmpty()) return;
    if (QueryElementLook()) strCaption = CQelPBaseRibbonElement::RemoveMnemonics(strCaption);
    const UINT uiFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    if (g_bDrawOnGlass) {
        QelGlobalData& gd = g_QelGlobalData;
        const COLORREF clrGlass = gd.bIsWin7Plus || !gd.IsDwmCompositionEnabled() ? QelNoColor : RGB(255, 255, 255);
        DrawTextOnGlass(pDC, strCaption, rect, uiFormat, 10, clrGlass);
        return;
    }
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(strCaption, rect, uiFormat);
    pDC->SetBkMode(nOldMode);
}

// ---- Frame caption ----

// The title of the frame a ribbon replaces the caption of: the small icon
// when the caption shows it, the title centred in the text area in the
// look's caption text colour (on glass through the glass text drawing); the
// DC's font, colour and mode are put back.
void CQelPVisualManager::OnDrawRibbonCaption(CDC* pDC, CQelPRibbonBar* pBar, CRect rectCaption, CRect rectText) {
    if (pDC == NULL || pBar == NULL) return;
    CWnd* pFrame = pBar->GetParent();
    if (pFrame == NULL) return;
    const BOOL bActive = GetNcActiveState(pFrame);
    BOOL bCentered = IsRibbonCaptionTextCentered(pBar);

    // The frame's icon: while the bar hides all but its caption, or while its
    // quick access toolbar is not in the caption; half the caption's icon
    // area right of its left edge + 2.
    if (pBar->HasCaptionIcon() || !pBar->IsQuickAccessToolbarOnTop()) {
        BOOL bDestroyIcon = FALSE;
        HICON hIcon = g_QelGlobalUtils.GetWndIcon(pFrame, &bDestroyIcon);
        if (hIcon != NULL) {
            const CSize sizeIcon(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
            const int x = rectCaption.left + 2 + pBar->GetCaptionIconAreaWidth() / 2;
            const int y = std::max<int>(rectCaption.top, rectCaption.top + (rectCaption.Height() - sizeIcon.cy) / 2);
            const CRect rectIcon(CPoint(x, y), sizeIcon);
            if (g_bDrawOnGlass) {
                DrawIconOnGlass(pDC, hIcon, rectIcon);
            } else {
                ::DrawIconEx(pDC->GetSafeHdc(), x, y, hIcon, sizeIcon.cx, sizeIcon.cy, 0, NULL, DI_NORMAL);
            }
            if (bDestroyIcon) ::DestroyIcon(hIcon);
            rectText.left = std::max<int>(rectText.left, rectIcon.right + 4);
            bCentered = TRUE;
        }
    }

    CString strTitle;
    pFrame->GetWindowText(strTitle);
    CFont* pOldFont = pDC->SelectObject(GetRibbonCaptionFont());
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const BOOL bRTL = (pFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    UINT uiFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    if (bRTL) uiFormat |= DT_RIGHT | DT_RTLREADING;

    CRect rectCalc(0, 0, 0, 0);
    pDC->DrawText(strTitle, rectCalc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    const int cxText = rectCalc.Width();
    if (bCentered && cxText < rectText.Width()) rectText.left += (rectText.Width() - cxText) / 2;
    rectText.right = std::min<int>(rectText.left + cxText, rectText.right);

    if (!rectText.IsRectEmpty() && !strTitle.IsEmpty()) {
        if (g_bDrawOnGlass) {
            DrawTextOnGlass(pDC, strTitle, rectText, uiFormat, 10, QelNoColor);
        } else {
            const COLORREF clrOld = pDC->SetTextColor(GetRibbonCaptionTextColor(pBar, bActive));
            pDC->DrawText(strTitle, rectText, uiFormat);
            pDC->SetTextColor(clrOld);
        }
    }
    pDC->SetBkMode(nOldMode);
    if (pOldFont != NULL) pDC->SelectObject(pOldFont);
}

// ---- Default panel button and colour boxes ----

// The image 3 pixels in from the left with the text beside it for a button
// shown on one line (a panel collapsed into a menu draws its image only);
// otherwise the large image 10 pixels down and the text under it.
void CQelPVisualManager::OnDrawRibbonDefaultPanelButtonImage(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    if (pDC == NULL || pButton == NULL) return;
    const CRect rect = pButton->GetRect();
    const CString strText = pButton->GetText();
    if (pButton->IsQATMode() || pButton->GetParentMenuBar() != NULL) {
        const CSize sizeImage = pButton->GetImageSize(TRUE);
        CRect rectImage(CPoint(rect.left + 3, rect.top + (rect.Height() - sizeImage.cy) / 2), sizeImage);
        pButton->DrawImage(pDC, TRUE, rectImage);
        if (pButton->IsQATMode()) return;
        CRect rectText = rect;
        rectText.left = rectImage.right + 3;
        pButton->DoDrawText(pDC, strText, rectText, DT_VCENTER | DT_SINGLELINE);
        return;
    }
    const CSize sizeImage = pButton->GetImageSize(FALSE);
    CRect rectImage(CPoint(rect.CenterPoint().x - sizeImage.cx / 2, rect.top + 10), sizeImage);
    pButton->DrawImage(pDC, FALSE, rectImage);
    CRect rectText = rect;
    rectText.top = rectImage.bottom + 3;
    pButton->DoDrawText(pDC, strText, rectText, DT_CENTER | DT_WORDBREAK);
}

// A lit or checked box on the dithered fill with its colour 1 pixel in
// across and 2 down; the colour; a shadow border (a box of a joined range
// leaves out the top and bottom lines it is not given); then the border slot.
void CQelPVisualManager::OnDrawRibbonColorPaletteBox(CDC* pDC, CQelPBaseRibbonElement* pColorButton,
                                                     CQelPRibbonPaletteIcon* pIcon, COLORREF color, CRect rect,
                                                     BOOL bDrawTopEdge, BOOL bDrawBottomEdge, BOOL bIsHighlighted,
                                                     BOOL bIsChecked, BOOL bIsDisabled) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    CRect rectColor = rect;
    if (bIsHighlighted || bIsChecked) {
        CQelPToolBarImages::FillDitheredRect(pDC, rect);
        rectColor.DeflateRect(1, 2);
    }
    if (color != QelNoColor && !bIsDisabled) {
        CBrush brush(color);
        pDC->FillRect(rectColor, &brush);
    }
    DrawPaletteBoxEdges(pDC, rectColor, gd.clrBtnShadow, pIcon == NULL || bDrawTopEdge,
                        pIcon == NULL || bDrawBottomEdge);
    OnDrawRibbonColorPaletteBoxBorder(pDC, pColorButton, rect, bIsHighlighted, bIsChecked);
}

void CQelPVisualManager::DrawPaletteBoxEdges(CDC* pDC, const CRect& rect, COLORREF clr, BOOL bTop, BOOL bBottom) {
    if (rect.IsRectEmpty()) return;
    pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), clr);
    pDC->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), clr);
    if (bTop) pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 1, clr);
    if (bBottom) pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, clr);
}
