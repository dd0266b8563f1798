// The gallery's drawing (its frame, its items and the button image that
// follows the selection), the item drawing, and the item texts.
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonGalleryCtrl.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelTextColorScope.h"
#include "qel/QelRibbonResources.h"

namespace {

// Glyphs of the shared menu images for the three navigation buttons.
const int kPaletteGlyphScrollUp = 7;
const int kPaletteGlyphScrollDown = 0;
const int kPaletteGlyphMenu = 29;
// Item labels over the images: centred on one line without prefixes and
// with an end ellipsis; position 1 also centres vertically.
const UINT kPaletteLabelFlags = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
const UINT kPaletteLabelCentredFlags = kPaletteLabelFlags | DT_VCENTER;
const int kPaletteLabelCentred = 1;
const int kPaletteLabelBottom = 2;

// The rectangle scaled into the box keeping its aspect ratio, centred.
CRect FitPaletteImage(CSize sizeImage, const CRect& rectBox) {
    if (sizeImage.cx <= 0 || sizeImage.cy <= 0) return rectBox;
    const double dblScale = std::min((double)rectBox.Width() / sizeImage.cx, (double)rectBox.Height() / sizeImage.cy);
    const int cx = std::min(rectBox.Width(), (int)(sizeImage.cx * dblScale));
    const int cy = std::min(rectBox.Height(), (int)(sizeImage.cy * dblScale));
    CPoint pt(rectBox.left + (rectBox.Width() - cx) / 2, rectBox.top + (rectBox.Height() - cy) / 2);
    return CRect(pt, CSize(cx, cy));
}

}  // namespace

// --- item texts ---------------------------------------------------------

CString CQelPRibbonPaletteButton::GetItemToolTip(const CQelPRibbonPaletteIcon* pIcon) const {
    if (pIcon == NULL) return CString();
    CString str;
    switch (pIcon->GetIndex()) {
    case QelPaletteNav::Menu: str.LoadString(IDS_QELP_RIBBON_GALLERY_MORE); return str;
    case QelPaletteNav::ScrollUp:
    case QelPaletteNav::ScrollDown: {
        CString strFormat;
        if (m_nVisibleRows == 1) {
            strFormat.LoadString(IDS_QELP_RIBBON_GALLERY_ROW);
            str.Format(strFormat, m_nScrollOffset + 1, m_nScrollTotal + 1);
        } else {
            strFormat.LoadString(IDS_QELP_RIBBON_GALLERY_ROWS);
            str.Format(strFormat, m_nScrollOffset + 1, m_nVisibleRows + m_nScrollOffset,
                       m_nVisibleRows + m_nScrollTotal);
        }
        return str;
    }
    default: return ItemRecordPart(pIcon->GetIndex(), 0);
    }
}

CString CQelPRibbonPaletteButton::GetItemDescription(const CQelPRibbonPaletteIcon* pIcon) const {
    if (pIcon == NULL) return CString();
    if (pIcon->IsNavigation()) return m_strDescription;
    return ItemRecordPart(pIcon->GetIndex(), 1);
}

CString CQelPRibbonPaletteButton::GetItemText(const CQelPRibbonPaletteIcon* pIcon) const {
    if (pIcon == NULL) return CString();
    CString str = ItemRecordPart(pIcon->GetIndex(), 2);
    return str.IsEmpty() ? GetItemToolTip(pIcon) : str;
}

// --- list rows ----------------------------------------------------------

CFont* CQelPRibbonPaletteButton::ItemTitleFont() {
    CWnd* pWnd = m_pParentControl == NULL ? GetParentWnd() : NULL;
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, pWnd);
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL && pBar->GetBoldFont() != NULL) return pBar->GetBoldFont();
    return &g_QelGlobalData.fontBold;
}

CSize CQelPRibbonPaletteButton::GetItemTextSize(CDC* pDC, CQelPRibbonPaletteIcon* pIcon) {
    if (pDC == NULL || pIcon == NULL) return CSize(0, 0);
    CString strText = pIcon->GetText().IsEmpty() ? pIcon->GetItemText() : pIcon->GetText();
    if (strText.IsEmpty()) strText = L" ";
    const CString strDescription = pIcon->GetDescription();
    if (strDescription.IsEmpty()) {
        CSize sizeText = pDC->GetTextExtent(strText);
        return CSize(sizeText.cx, sizeText.cy + 2 * pIcon->GetMargins().cy);
    }
    // A bold title over its description.
    CFont* pOldFont = pDC->SelectObject(ItemTitleFont());
    const CSize sizeTitle = pDC->GetTextExtent(strText);
    pDC->SelectObject(pOldFont);
    const CSize sizeDescription = pDC->GetTextExtent(strDescription);
    return CSize(std::max<int>(sizeTitle.cx, sizeDescription.cx),
                 sizeTitle.cy + sizeDescription.cy + 2 * m_szMargin.cy);
}

void CQelPRibbonPaletteButton::DrawItemText(CDC* pDC, CQelPRibbonPaletteIcon* pIcon, CRect rect) {
    if (pDC == NULL || pIcon == NULL) return;
    CString strText = pIcon->GetText().IsEmpty() ? pIcon->GetItemText() : pIcon->GetText();
    const CString strDescription = pIcon->GetDescription();
    if (strDescription.IsEmpty()) {
        pDC->DrawText(strText, rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        return;
    }
    CFont* pOldFont = pDC->SelectObject(ItemTitleFont());
    const int cyTitle = pDC->GetTextExtent(strText.IsEmpty() ? CString(L" ") : strText).cy;
    pDC->DrawText(strText, rect, DT_SINGLELINE | DT_TOP | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (m_pParentControl != NULL)
        pDC->SelectObject(&g_QelGlobalData.fontRegular);
    else
        pDC->SelectObject(pOldFont);
    CRect rectDescription = rect;
    rectDescription.top += cyTitle + m_szMargin.cy;
    pDC->DrawText(strDescription, rectDescription, DT_SINGLELINE | DT_TOP | DT_NOPREFIX | DT_END_ELLIPSIS);
    pDC->SelectObject(pOldFont);
}

// --- drawing ------------------------------------------------------------

void CQelPRibbonPaletteButton::DrawItem(CDC* pDC, CRect rect, int nIndex, CQelPRibbonPaletteIcon* pIcon,
                                        COLORREF clrText) {
    if (pDC == NULL) return;
    if (m_bIsOwnerDraw) {
        CQelPRibbonGalleryCtrl* pHost = DYNAMIC_DOWNCAST(CQelPRibbonGalleryCtrl, m_pParentControl);
        if (pHost != NULL) {
            pHost->DrawGalleryItem(pDC, rect, nIndex, pIcon, clrText);
            return;
        }
        if (!m_bMenuListMode) return;
    }
    if (!m_bSmallIcons) rect.DeflateRect(4, 4);
    const CSize sizeImage = GetItemImageSize();
    const int cxMargin = pIcon != NULL ? pIcon->GetMargins().cx : 0;
    if (!m_bIsOwnerDraw && nIndex >= 0 && nIndex < m_imagesPalette.GetCount()) {
        int x = rect.left, y = rect.top;
        if (m_bMenuListMode) {
            x += g_QelGlobalUtils.ScaleByDPI(cxMargin / 2);
            y += std::max<int>(0, (rect.Height() - sizeImage.cy) / 2);
        }
        m_imagesPalette.Draw(pDC, x, y, nIndex, FALSE, m_bIsDisabled);
    }
    if (!m_bMenuListMode) return;
    CRect rectText = rect;
    rectText.left += sizeImage.cx + g_QelGlobalUtils.ScaleByDPI(3 * cxMargin);
    QelTextColorScope color(pDC, clrText);
    DrawItemText(pDC, pIcon, rectText);
}

void CQelPRibbonPaletteButton::OnDraw(CDC* pDC) {
    if (pDC == NULL) return;
    if (IsButtonMode()) {
        if (!m_bTextFollowsSelection) {
            CQelPRibbonButton::OnDraw(pDC);
            return;
        }
        // The button shows the selected item's text while it draws.
        const CString strText = m_strText;
        CQelPRibbonPaletteIcon* pSelected = GetItem(m_nSelected);
        CString strItem = pSelected != NULL ? pSelected->GetText() : CString();
        if (strItem.IsEmpty() && pSelected != NULL) strItem = GetItemText(pSelected);
        m_strText = strItem.IsEmpty() ? CString(L" ") : strItem;
        CQelPRibbonButton::OnDraw(pDC);
        m_strText = strText;
        return;
    }
    CRect rectBorder = m_rect;
    rectBorder.DeflateRect(1, 3);
    rectBorder.bottom -= 2;
    CQelPVisualManager::GetInstance()->OnDrawRibbonPaletteBorder(pDC, this, rectBorder);
    // The strip's faded and shadow variants follow the ribbon image scale.
    m_imagesPalette.UpdateVariantsForImageScale();
    QelImagePassState ps;
    const BOOL bPrepared = m_imagesPalette.GetCount() > 0 && m_imagesPalette.PrepareDrawImage(ps);
    for (INT_PTR i = 0; i < m_arIcons.GetSize(); ++i) m_arIcons[i]->OnDraw(pDC);
    if (bPrepared) m_imagesPalette.EndDrawImage(ps);
}

void CQelPRibbonPaletteButton::DrawImage(CDC* pDC, BOOL bSmall, CRect rectImage) {
    if (!m_bImageFollowsSelection) {
        CQelPRibbonButton::DrawImage(pDC, bSmall, rectImage);
        return;
    }
    if (m_bIsOwnerDraw || pDC == NULL || m_nSelected < 0 || m_nSelected >= m_imagesPalette.GetCount()) return;
    if (IsDrawImageAsIcon()) {
        if (m_hIconDraw == NULL) m_hIconDraw = CreateSelectedIcon();
        if (m_hIconDraw != NULL) {
            const CSize sizeIcon = g_QelGlobalUtils.ScaleSizeByDPI(16, 16);
            ::DrawIconEx(pDC->GetSafeHdc(), rectImage.left + (rectImage.Width() - sizeIcon.cx) / 2,
                         rectImage.top + (rectImage.Height() - sizeIcon.cy) / 2, m_hIconDraw, sizeIcon.cx, sizeIcon.cy,
                         0, NULL, DI_NORMAL);
            return;
        }
    }
    const CRect rectDraw = FitPaletteImage(m_imagesPalette.GetImageSize(), rectImage);
    m_imagesPalette.DrawEx(pDC, rectDraw, m_nSelected, 0, 0, CRect(0, 0, 0, 0), m_bIsDisabled ? 127 : 255);
}

HICON CQelPRibbonPaletteButton::CreateSelectedIcon() {
    HICON hIcon = m_imagesPalette.ExtractIcon(m_nSelected);
    if (hIcon == NULL) return NULL;
    CQelPToolBarImages silhouette;
    silhouette.SetImageSize(GetItemImageSize());
    silhouette.AddIcon(hIcon, TRUE);
    ::DestroyIcon(hIcon);
    silhouette.MakeWhiteSilhouette();
    return silhouette.ExtractIcon(0);
}

void CQelPRibbonPaletteIcon::DrawLabel(CDC* pDC, CRect rectImage, COLORREF clrText) {
    const CString strText = GetItemText();
    if (strText.IsEmpty()) return;
    CRect rectLabel = rectImage;
    rectLabel.right = std::min(rectLabel.right, m_rect.right);
    rectLabel.DeflateRect(4, 4);
    const int nPosition = m_pOwner->GetLabelPosition();
    if (nPosition == kPaletteLabelBottom) rectLabel.top = rectLabel.bottom - pDC->GetTextExtent(strText).cy - 1;
    const COLORREF clrLabel = m_pOwner->GetLabelColor() != QelNoColor ? m_pOwner->GetLabelColor() : clrText;
    QelTextColorScope color(pDC, clrLabel);
    pDC->DrawText(strText, rectLabel,
                  nPosition == kPaletteLabelCentred ? kPaletteLabelCentredFlags : kPaletteLabelFlags);
}

int CQelPRibbonPaletteIcon::NavGlyph() const {
    if (m_nIndex == QelPaletteNav::ScrollUp) return kPaletteGlyphScrollUp;
    if (m_nIndex == QelPaletteNav::ScrollDown) return kPaletteGlyphScrollDown;
    return kPaletteGlyphMenu;
}

void CQelPRibbonPaletteIcon::OnDraw(CDC* pDC) {
    if (pDC == NULL || m_rect.IsRectEmpty() || m_pOwner == NULL) return;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    if (IsNavigation()) {
        pLook->OnDrawRibbonPaletteIcon(pDC, this);
        CRect rectGlyph = m_rect;
        if (m_nIndex == QelPaletteNav::Menu && rectGlyph.Height() > rectGlyph.Width() + 2)
            rectGlyph.bottom = rectGlyph.top + rectGlyph.Width() + 2;
        pLook->OnDrawRibbonPaletteIconImage(pDC, this, NavGlyph(), rectGlyph);
        return;
    }
    if (m_pOwner->IsDisabled() && !m_pOwner->IsDrawDisabledItems()) return;

    // A list row in a menu with the gutter leaves the menu's image column,
    // as wide as the menu bar measures it with its image column on.
    int cxGutter = 0;
    if (m_pOwner->IsMenuListMode() && m_pOwner->IsMenuSideBar() && m_pParentMenu != NULL) {
        const BOOL bNoImageColumn = m_pParentMenu->m_bNoImageColumn;
        m_pParentMenu->m_bNoImageColumn = FALSE;
        cxGutter = m_pParentMenu->GetImageColumnWidth();
        m_pParentMenu->m_bNoImageColumn = bNoImageColumn;
    }

    COLORREF clrText = QelNoColor;
    const BOOL bFramed = m_pOwner->IsDefaultButtonLook() || !m_pOwner->IsOwnerDraw();
    BOOL bBorder = bFramed;
    if (bFramed) {
        const BOOL bChecked = m_bIsChecked;
        if (m_bIsDisabled || (!m_pOwner->IsFocused() && !m_pOwner->IsShowSelection()) || cxGutter > 0)
            m_bIsChecked = FALSE;
        if (m_bIsChecked && m_pOwner->IsMenuListMode() && m_pOwner->IsImageOnlyCheck()) {
            // The row is filled plain; the checked look covers the image only.
            m_bIsChecked = FALSE;
            clrText = OnFillBackground(pDC);
            m_bIsChecked = TRUE;
            const CRect rectRow = m_rect;
            m_rect.right = std::min<int>(m_rect.right, m_rect.left + m_pOwner->GetItemImageSize().cx +
                                                           2 * g_QelGlobalUtils.ScaleByDPI(m_szMargin.cx) + 2);
            OnFillBackground(pDC);
            if (!m_bIsHighlighted) OnDrawBorder(pDC);
            m_rect = rectRow;
            bBorder = FALSE;
        } else {
            clrText = OnFillBackground(pDC);
        }
        m_bIsChecked = bChecked;
    }
    CRect rectImage = m_rect;
    if (m_pOwner->HasItemCheckBoxes() && !m_pOwner->IsCheckBoxOnImage()) {
        const int cxBox = pLook->GetCheckBoxSize().cx;
        if (m_pOwner->GetCheckBoxCorner() >= 2)
            rectImage.right -= cxBox;
        else
            rectImage.left += cxBox;
    }
    if (cxGutter > 0) {
        // The checked row shows the menu's check mark in the gutter.
        const CRect rectGutter(rectImage.left, rectImage.top, rectImage.left + cxGutter, rectImage.bottom);
        if (m_bIsChecked) {
            pLook->OnDrawRibbonMenuCheckFrame(pDC, this, rectGutter);
            CQelPToolbarMenuButton button;
            pLook->OnDrawMenuCheck(pDC, &button, rectGutter, m_bIsHighlighted, FALSE);
        }
        rectImage.left = rectGutter.right;
    }
    m_pOwner->DrawItem(pDC, rectImage, m_nImageIndex, this, clrText);
    if (!m_rectCheckBox.IsRectEmpty())
        pLook->OnDrawCheckBoxEx(pDC, m_rectCheckBox, m_bIsCheckBoxChecked, FALSE, FALSE, !m_pOwner->IsDisabled());
    if (m_pOwner->HasItemLabels() && !m_pOwner->IsOwnerDraw()) DrawLabel(pDC, rectImage, clrText);
    if (bBorder) OnDrawBorder(pDC);
}
