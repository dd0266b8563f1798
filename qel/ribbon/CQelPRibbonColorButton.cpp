// The ribbon colour button: its colours, image bar, boxes, tooltips and the
// clicks on boxes and entries.
#include "CQelPColorBar.h"
#include "CQelPColorButton.h"
#include "CQelPColorDialog.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonColorButton.h"
#include "CQelPRibbonColorMenuButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPVisualManager.h"
#include "QelColorNameMap.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPRibbonColorButton, CQelPRibbonPaletteButton)

CQelPRibbonColorButton::ColorDialogRunner CQelPRibbonColorButton::s_pColorDialogRunner = NULL;

namespace {

// Boxes of the default palette and of an application's palette.
const int kColorBoxDefault = 22;
const int kColorBoxPalette = 16;
const int kColorPopupColumns = 5;
// The bar under a small and a large image.
const int kColorBarSmall = 5;
const int kColorBarLarge = 6;
// The frame of the bar of an automatic colour.
const COLORREF kColorBarAutomaticFrame = RGB(0xC5, 0xC5, 0xC5);

// The library's colour dialog, modal.
BOOL RunLibraryColorDialog(COLORREF clrInit, CWnd* pParent, COLORREF& clrChosen) {
    CQelPColorDialog dlg(clrInit, 0, pParent);
    if (dlg.DoModal() != IDOK) return FALSE;
    clrChosen = dlg.GetColor();
    return TRUE;
}

}  // namespace

CQelPRibbonColorButton::CQelPRibbonColorButton() {
    CommonInit();
    m_Color = QelNoColor;
}

CQelPRibbonColorButton::CQelPRibbonColorButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex, COLORREF color)
    : CQelPRibbonPaletteButton(nID, lpszText, nSmallImageIndex, -1) {
    CommonInit();
    m_Color = color;
}

void CQelPRibbonColorButton::CommonInit() {
    m_ColorHighlighted = QelNoColor;
    m_ColorAutomatic = RGB(0, 0, 0);
    m_bIsDocumentColorsFromFrame = TRUE;
    m_bIsAutomaticButton = FALSE;
    m_bIsAutomaticButtonOnTop = TRUE;
    m_bIsAutomaticButtonBorder = FALSE;
    m_bIsOtherButton = FALSE;
    m_pOtherButton = m_pAutoButton = NULL;
    m_bHasGroups = FALSE;
    m_bNoColorBar = FALSE;
    SetOwnerDraw(TRUE);
    SetDefaultButtonLook(FALSE);
    SetMenuOnly(TRUE);
    SetSplit(TRUE);
    SetIconsInRow(kColorPopupColumns);
    SetMenuColumns(kColorPopupColumns);
    m_bSmallIcons = TRUE;
    CQelPColorBar::FillColorsFromPalette(NULL, m_Colors);
    SetColorBoxSize(kColorBoxDefault, kColorBoxDefault);
    SetItemCount((int)m_Colors.GetSize());
}

void CQelPRibbonColorButton::EnableMenuListMode(CQelPRibbonPanelMenuBar* /*pMenuBar*/, BOOL /*bImageOnlyCheck*/) {
    CQelPRibbonPaletteButton::EnableMenuListMode(NULL, FALSE);
}

// --- colours ------------------------------------------------------------

COLORREF CQelPRibbonColorButton::GetColorByIndex(int nIndex) const {
    if (nIndex < 0) return QelNoColor;
    if (nIndex < m_Colors.GetSize()) return m_Colors[nIndex];
    nIndex -= (int)m_Colors.GetSize();
    if (nIndex < m_DocumentColors.GetSize()) return m_DocumentColors[nIndex];
    return QelNoColor;
}

void CQelPRibbonColorButton::SetPalette(CPalette* pPalette) {
    if (m_bHasGroups) return;
    if (pPalette != NULL) SetColorBoxSize(kColorBoxPalette, kColorBoxPalette);
    CQelPColorBar::FillColorsFromPalette(pPalette, m_Colors);
    SetItemCount((int)m_Colors.GetSize());
    RemoveAllIcons();
}

void CQelPRibbonColorButton::SetColorBoxSize(int cx, int cy) {
    m_sizeBox = g_QelGlobalUtils.ScaleSizeByDPI(cx, cy);
    CSize sizeItem = m_sizeBox;
    // Joined shade columns leave out the gap between their rows.
    if (m_bHasGroups && m_arJoinedRanges.GetSize() > 0) sizeItem.cy -= 3;
    GetImages().SetImageSize(sizeItem);
}

void CQelPRibbonColorButton::EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable,
                                                   LPCTSTR lpszToolTip, BOOL bOnTop, BOOL bDrawBorder) {
    m_bIsAutomaticButton = bEnable;
    m_strAutomaticButtonLabel = lpszLabel != NULL ? lpszLabel : L"";
    m_strAutomaticButtonToolTip = lpszToolTip != NULL ? CString(lpszToolTip) : m_strAutomaticButtonLabel;
    m_ColorAutomatic = colorAutomatic;
    m_bIsAutomaticButtonOnTop = bOnTop;
    m_bIsAutomaticButtonBorder = bDrawBorder;
}

void CQelPRibbonColorButton::EnableOtherButton(LPCTSTR lpszLabel, LPCTSTR lpszToolTip) {
    m_bIsOtherButton = lpszLabel != NULL;
    m_strOtherButtonLabel = lpszLabel != NULL ? lpszLabel : L"";
    m_strOtherButtonToolTip = lpszToolTip != NULL ? CString(lpszToolTip) : m_strOtherButtonLabel;
}

void CQelPRibbonColorButton::SetColor(COLORREF color) {
    if (color == m_Color) return;
    m_Color = color;
    CQelPColorButton* pColorControl = DYNAMIC_DOWNCAST(CQelPColorButton, GetParentControl());
    if (pColorControl != NULL) {
        pColorControl->SetColor(color);
        return;
    }
    CQelPRibbonBar* pBar = GetRibbonBar();
    if (pBar != NULL && !QelRibbonIds::IsNoCommand(m_nID)) {
        CQelPRibbonElementArray arElements;
        pBar->GetElementsByID(m_nID, arElements, TRUE);
        for (INT_PTR i = 0; i < arElements.GetSize(); ++i) {
            CQelPRibbonColorButton* pOther = DYNAMIC_DOWNCAST(CQelPRibbonColorButton, arElements[i]);
            if (pOther == NULL || pOther == this) continue;
            pOther->m_Color = color;
            pOther->Redraw();
        }
    }
    if (m_pParentMenu == NULL || m_pParentMenu->GetSafeHwnd() == NULL) {
        // A button hosted by a gallery control is drawn by that control.
        CWnd* pHost = GetParentControl();
        if (pHost != NULL && pHost->GetSafeHwnd() != NULL)
            pHost->RedrawWindow();
        else
            Redraw();
        return;
    }
    // A mini toolbar stays open with the new colour.
    if (m_pParentMenu->IsMiniToolbar()) return;
    CFrameWnd* pPopup = m_pParentMenu->GetParentFrame();
    if (pPopup != NULL) pPopup->PostMessage(WM_CLOSE);
}

void CQelPRibbonColorButton::NotifyHighlightListItem(int nIndex) {
    m_ColorHighlighted = GetColorByIndex(nIndex);
    CQelPRibbonPaletteButton::NotifyHighlightListItem(nIndex);
}

// --- clicks -------------------------------------------------------------

void CQelPRibbonColorButton::OnClickItem(CQelPRibbonPaletteIcon* pIcon) {
    if (pIcon != NULL && GetColorByIndex(pIcon->GetIndex()) != QelNoColor) SetColor(GetColorByIndex(pIcon->GetIndex()));
    CQelPRibbonPaletteButton::OnClickItem(pIcon);
}

BOOL CQelPRibbonColorButton::OnClickMenuElement(CQelPBaseRibbonElement* pElement,
                                                CQelPRibbonPanelMenuBar* /*pMenuBar*/) {
    if (pElement == NULL) return FALSE;
    CQelPBaseRibbonElement* pSource = pElement->GetSourceElement() != NULL ? pElement->GetSourceElement() : pElement;
    CQelPRibbonColorMenuButton* pEntry = DYNAMIC_DOWNCAST(CQelPRibbonColorMenuButton, pSource);
    if (pEntry == NULL) return FALSE;
    if (pEntry->GetKind() == CQelPRibbonColorMenuButton::KindOther) {
        ClosePopupMenu();
        CWnd* pParent = GetParentControl() != NULL ? GetParentControl() : GetParentWnd();
        COLORREF clrChosen = m_Color;
        ColorDialogRunner pRun = s_pColorDialogRunner != NULL ? s_pColorDialogRunner : RunLibraryColorDialog;
        if (pRun(m_Color, pParent, clrChosen)) {
            CQelPRibbonColorButton* pTarget = DYNAMIC_DOWNCAST(CQelPRibbonColorButton, m_pOriginal);
            if (pTarget == NULL) pTarget = this;
            pTarget->SetColor(clrChosen);
            pTarget->NotifyCommand(FALSE);
        }
        return TRUE;
    }
    if (pEntry->GetKind() == CQelPRibbonColorMenuButton::KindAutomatic) {
        SetColor(QelNoColor);
        NotifyCommand(TRUE);
    }
    return FALSE;
}

// --- texts and drawing --------------------------------------------------

CString CQelPRibbonColorButton::GetItemToolTip(const CQelPRibbonPaletteIcon* pIcon) const {
    const COLORREF color = pIcon != NULL ? GetColorByIndex(pIcon->GetIndex()) : QelNoColor;
    if (color == QelNoColor) return GetToolTipText();
    CString strName;
    if (QelColorNameMap.Lookup(color, strName)) return strName;
    strName.Format(L"Hex={%02X,%02X,%02X}", GetRValue(color), GetGValue(color), GetBValue(color));
    return strName;
}

CRect CQelPRibbonColorButton::BoxRect(CRect rect, int nIndex, const CQelPRibbonPaletteIcon* pIcon, BOOL& bTopEdge,
                                      BOOL& bBottomEdge) const {
    bTopEdge = bBottomEdge = TRUE;
    int nDeflateY = 2;
    if (pIcon != NULL) {
        BOOL bJoined = FALSE;
        for (INT_PTR i = 0; i < m_arJoinedRanges.GetSize() && !bJoined; ++i)
            bJoined = nIndex < m_Colors.GetSize() && nIndex >= LOWORD(m_arJoinedRanges[i]) &&
                      nIndex <= HIWORD(m_arJoinedRanges[i]);
        if (bJoined) {
            nDeflateY = 0;
            bTopEdge = pIcon->IsFirstRow();
            bBottomEdge = pIcon->IsLastRow();
            if (bTopEdge) rect.top += 1;
            if (bBottomEdge) rect.bottom -= 1;
        } else if (m_arJoinedRanges.GetSize() > 0) {
            nDeflateY = 0;
            rect.bottom -= 1;
        }
    }
    rect.DeflateRect(2, nDeflateY);
    return rect;
}

void CQelPRibbonColorButton::DrawItem(CDC* pDC, CRect rect, int nIndex, CQelPRibbonPaletteIcon* pIcon,
                                      COLORREF /*clrText*/) {
    if (pDC == NULL) return;
    COLORREF color = m_ColorAutomatic;
    BOOL bSelected = m_Color == QelNoColor;
    BOOL bHighlighted = FALSE;
    if (pIcon != NULL) {
        color = GetColorByIndex(nIndex);
        bSelected = color == m_Color;
        bHighlighted = pIcon->IsHighlighted();
    }
    BOOL bTopEdge = TRUE, bBottomEdge = TRUE;
    const CRect rectBox = BoxRect(rect, nIndex, pIcon, bTopEdge, bBottomEdge);
    CQelPVisualManager::GetInstance()->OnDrawRibbonColorPaletteBox(pDC, this, pIcon, color, rectBox, bTopEdge,
                                                                   bBottomEdge, bHighlighted, bSelected, FALSE);
}

CRect CQelPRibbonColorButton::ColorBarRect(CRect rectImage, BOOL bSmall) const {
    const int cyBar = g_QelGlobalUtils.ScaleByDPI(bSmall ? kColorBarSmall : kColorBarLarge);
    CRect rectBar = rectImage;
    rectBar.top = rectBar.bottom - cyBar + 1;
    if (m_rect.Width() % 2 == 0) rectBar.OffsetRect(1, 0);
    return rectBar;
}

COLORREF CQelPRibbonColorButton::BarColor() const {
    if (m_bIsDisabled) return g_QelGlobalData.clrBtnShadow;
    return m_Color == QelNoColor ? m_ColorAutomatic : m_Color;
}

void CQelPRibbonColorButton::DrawImage(CDC* pDC, BOOL bSmall, CRect rectImage) {
    if (m_bNoColorBar || pDC == NULL) {
        CQelPRibbonPaletteButton::DrawImage(pDC, bSmall, rectImage);
        return;
    }
    const CRect rectBar = ColorBarRect(rectImage, bSmall);
    CRect rectRaised = rectImage;
    rectRaised.OffsetRect(0, -1);
    CQelPRibbonPaletteButton::DrawImage(pDC, bSmall, rectRaised);
    const COLORREF color = BarColor();
    const BOOL bFramed = m_bIsAutomaticButtonBorder && m_Color == QelNoColor;
    if (g_bDrawOnGlass) {
        // GDI would leave the bar transparent on glass: the draw manager
        // writes its alpha, one pixel inside the bar.
        CRect rectInner = rectBar;
        rectInner.DeflateRect(1, 1);
        CQelPDrawManager(*pDC).DrawRect(rectInner, color, bFramed ? kColorBarAutomaticFrame : QelNoColor);
        return;
    }
    CBrush brush(PALETTERGB(GetRValue(color), GetGValue(color), GetBValue(color)));
    pDC->FillRect(rectBar, &brush);
    if (bFramed) pDC->Draw3dRect(rectBar, kColorBarAutomaticFrame, kColorBarAutomaticFrame);
}

// --- copies -------------------------------------------------------------

void CQelPRibbonColorButton::CopyFrom(const CQelPBaseRibbonElement& s) {
    CQelPRibbonPaletteButton::CopyFrom(s);
    const CQelPRibbonColorButton* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonColorButton, &s);
    if (pSrc == NULL) return;
    m_Color = pSrc->m_Color;
    m_ColorAutomatic = pSrc->m_ColorAutomatic;
    m_Colors.Copy(pSrc->m_Colors);
    if (!pSrc->m_bIsDocumentColorsFromFrame) m_DocumentColors.Copy(pSrc->m_DocumentColors);
    m_bIsAutomaticButton = pSrc->m_bIsAutomaticButton;
    m_bIsAutomaticButtonOnTop = pSrc->m_bIsAutomaticButtonOnTop;
    m_bIsAutomaticButtonBorder = pSrc->m_bIsAutomaticButtonBorder;
    m_bIsOtherButton = pSrc->m_bIsOtherButton;
    m_strAutomaticButtonLabel = pSrc->m_strAutomaticButtonLabel;
    m_strAutomaticButtonToolTip = pSrc->m_strAutomaticButtonToolTip;
    m_strOtherButtonLabel = pSrc->m_strOtherButtonLabel;
    m_strOtherButtonToolTip = pSrc->m_strOtherButtonToolTip;
    m_strDocumentColorsLabel = pSrc->m_strDocumentColorsLabel;
    m_bHasGroups = pSrc->m_bHasGroups;
    m_sizeBox = pSrc->m_sizeBox;
    m_bNoColorBar = pSrc->m_bNoColorBar;
    GetImages().SetImageSize(pSrc->GetItemImageSize());
    m_bIsDocumentColorsFromFrame = pSrc->m_bIsDocumentColorsFromFrame;
    m_arJoinedRanges.Copy(pSrc->m_arJoinedRanges);
}
