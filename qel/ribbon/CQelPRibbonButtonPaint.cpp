// The ribbon button's drawing: the ribbon look, the classic menu item and
// the list row, and its images.
#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelTextColorScope.h"

namespace {

// Menu-arrow glyphs of the look (OnDrawRibbonMenuArrow).
enum RibbonArrowGlyph {
    ArrowDown = 0,
    ArrowRight = 1,
    ArrowRightRTL = 9,
    ArrowDownLarge = 13,
    ArrowPanelMenu = 14,
    ArrowPanelMenuRTL = 17,
};

// The window's layout runs right to left.
bool IsRightToLeft(CWnd* pWnd) {
    return pWnd != NULL && pWnd->GetSafeHwnd() != NULL && (pWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

// The flags the ribbon look changes for one drawing, put back at the end.
class SavedButtonState {
public:
    SavedButtonState(BOOL& bDisabled, BOOL& bDropped, BOOL& bHighlighted, BOOL& bMenuHot, BOOL& bCommandHot)
        : rDisabled_(bDisabled),
          rDropped_(bDropped),
          rHighlighted_(bHighlighted),
          rMenuHot_(bMenuHot),
          rCommandHot_(bCommandHot),
          disabled_(bDisabled),
          dropped_(bDropped),
          highlighted_(bHighlighted),
          menuHot_(bMenuHot),
          commandHot_(bCommandHot) {}
    ~SavedButtonState() {
        rDisabled_ = disabled_;
        rDropped_ = dropped_;
        rHighlighted_ = highlighted_;
        rMenuHot_ = menuHot_;
        rCommandHot_ = commandHot_;
    }

private:
    BOOL &rDisabled_, &rDropped_, &rHighlighted_, &rMenuHot_, &rCommandHot_;
    BOOL disabled_, dropped_, highlighted_, menuHot_, commandHot_;
};

}  // namespace

// --- images -------------------------------------------------------------

void CQelPRibbonButton::DrawImage(CDC* pDC, BOOL bSmall, CRect rectImage) {
    if (m_bSearchResultMode && !HasImage(TRUE)) return;
    // The cached icon first: a quick access copy draws its source's image
    // as an icon when the bar says so.
    HICON hIcon = NULL;
    if (IsDrawImageAsIcon() && !m_bSkipIconImage) {
        if (m_hIconDraw == NULL) m_hIconDraw = CreateDrawIcon();
        hIcon = m_hIconDraw;
    }
    CQelPRibbonButton* pSource = SourceButton();
    if (pSource != NULL && hIcon == NULL) {
        // The source draws itself with the copy's state.
        BOOL bDisabled = pSource->m_bIsDisabled;
        CRect rect = pSource->m_rect;
        BOOL bOnList = pSource->m_bIsDrawingOnList;
        pSource->m_bIsDisabled = m_bIsDisabled;
        pSource->m_rect = m_rect;
        pSource->m_bIsDrawingOnList = m_bIsDrawingOnList;
        pSource->DrawImage(pDC, bSmall, rectImage);
        pSource->m_bIsDisabled = bDisabled;
        pSource->m_rect = rect;
        pSource->m_bIsDrawingOnList = bOnList;
        return;
    }
    if (hIcon == NULL && m_bIsCustom) {
        // The images of buttons made by customization are the bar's.
        CQelPRibbonBar* pBar = OwningRibbonBar();
        if (pBar != NULL) pBar->DrawCustomImage(pDC, this, rectImage, bSmall);
        return;
    }
    if (hIcon == NULL)
        hIcon = bSmall && m_hIconSmall != NULL ? m_hIconSmall : (m_hIcon != NULL ? m_hIcon : m_hIconSmall);
    if (hIcon == NULL) {
        if (rectImage.IsRectEmpty()) return;
        int nIndex = bSmall ? m_nSmallImageIndex : m_nLargeImageIndex;
        if (m_pParentGroup != NULL && m_pParentGroup->GetImageSize() != CSize(0, 0))
            m_pParentGroup->DrawButtonImage(pDC, rectImage, this, nIndex);
        else if (m_pParent != NULL)
            m_pParent->DrawImage(pDC, rectImage, this, !bSmall, nIndex, TRUE);
        return;
    }
    const BOOL bSmallSize = bSmall || hIcon == m_hIconDraw;
    CSize sizeIcon = g_QelGlobalUtils.ScaleSizeByDPI(bSmallSize ? 16 : 32, bSmallSize ? 16 : 32);
    CPoint pt(rectImage.left + (rectImage.Width() - sizeIcon.cx) / 2,
              rectImage.top + (rectImage.Height() - sizeIcon.cy) / 2);
    if (m_bIsDisabled) {
        const BOOL bAlpha = m_bAlphaBlendIcon || g_bDrawOnGlass || hIcon == m_hIconDraw;
        DrawDisabledIcon(pDC, hIcon, pt, sizeIcon, bAlpha);
        return;
    }
    UINT uiFlags = DI_NORMAL;
    if (IsRightToLeft(GetParentWnd())) uiFlags |= DI_NOMIRROR;
    ::DrawIconEx(pDC->GetSafeHdc(), pt.x, pt.y, hIcon, sizeIcon.cx, sizeIcon.cy, 0, NULL, uiFlags);
}

void CQelPRibbonButton::DrawDisabledIcon(CDC* pDC, HICON hIcon, CPoint pt, CSize sizeIcon, BOOL bAlpha) {
    // A strip of its own gives the icon the strips' disabled effect.
    CQelPToolBarImages strip;
    strip.SetImageSize(sizeIcon);
    if (!bAlpha) strip.SetTransparentColor(g_QelGlobalData.clrBtnFace);
    if (strip.AddIcon(hIcon, bAlpha) < 0) return;
    QelImagePassState ps;
    if (!strip.PrepareDrawImage(ps, sizeIcon)) return;
    strip.Draw(pDC, pt.x, pt.y, 0, FALSE, TRUE);
    strip.EndDrawImage(ps);
}

HICON CQelPRibbonButton::GetIcon(BOOL bLarge) {
    if (!HasImage(!bLarge)) return NULL;
    CQelPRibbonButton* pSource = SourceButton();
    if (pSource != NULL) return pSource->GetIcon(bLarge);
    HICON hIcon = bLarge ? (m_hIcon != NULL ? m_hIcon : m_hIconSmall) : (m_hIconSmall != NULL ? m_hIconSmall : m_hIcon);
    if (hIcon != NULL) return ::CopyIcon(hIcon);
    int nIndex = bLarge ? m_nLargeImageIndex : m_nSmallImageIndex;
    if (m_pParentGroup != NULL && m_pParentGroup->GetImageSize() != CSize(0, 0))
        return m_pParentGroup->ExtractIcon(nIndex);
    if (m_pParent != NULL)
        return (bLarge ? m_pParent->GetLargeImages() : m_pParent->GetSmallImages()).ExtractIcon(nIndex);
    return NULL;
}

HICON CQelPRibbonButton::CreateDrawIcon() {
    CQelPRibbonButton* pSource = SourceButton();
    if (pSource != NULL) return pSource->CreateDrawIcon();
    HICON hIcon = m_hIconSmall != NULL ? m_hIconSmall : m_hIcon;
    if (hIcon != NULL) {
        // The icon rendered into a small strip of its own, as a 32-bit icon.
        CQelPToolBarImages strip;
        strip.SetImageSize(g_QelGlobalUtils.ScaleSizeByDPI(16, 16));
        if (strip.AddIcon(hIcon, TRUE) < 0) return NULL;
        return strip.ExtractIcon(0);
    }
    // Images of a list: only 32-bit ones make an icon.
    if (m_pParentGroup != NULL && m_pParentGroup->GetImageSize() != CSize(0, 0))
        return m_pParentGroup->GetImages().GetBitsPerPixel() == 32 ? m_pParentGroup->ExtractIcon(m_nSmallImageIndex)
                                                                   : NULL;
    if (m_pParent != NULL && m_pParent->GetSmallImages().GetBitsPerPixel() == 32)
        return m_pParent->GetSmallImages().ExtractIcon(m_nSmallImageIndex);
    return NULL;
}

BOOL CQelPRibbonButton::OnDrawMenuImage(CDC* pDC, CRect rect) {
    DrawImage(pDC, TRUE, rect);
    return TRUE;
}

void CQelPRibbonButton::DrawImageEnabled(CDC* pDC, BOOL bSmall, CRect rectImage) {
    BOOL bDisabled = m_bIsDisabled;
    BOOL bOnList = m_bIsDrawingOnList;
    m_bIsDisabled = FALSE;
    m_bIsDrawingOnList = TRUE;
    DrawImage(pDC, bSmall, rectImage);
    m_bIsDisabled = bDisabled;
    m_bIsDrawingOnList = bOnList;
}

// --- the look's parts ---------------------------------------------------

COLORREF CQelPRibbonButton::OnFillBackground(CDC* pDC) {
    return CQelPVisualManager::GetInstance()->OnFillRibbonButton(pDC, this);
}

void CQelPRibbonButton::OnDrawBorder(CDC* pDC) {
    CQelPVisualManager::GetInstance()->OnDrawRibbonButtonBorder(pDC, this);
}

void CQelPRibbonButton::OnDrawMenuArrow(CDC* pDC, const CRect& rectMenuArrow) {
    int nGlyph = ArrowDown;
    if (GetMenuPanelMode() != 0) nGlyph = IsRightToLeft(GetParentWnd()) ? ArrowPanelMenuRTL : ArrowPanelMenu;
    CQelPVisualManager::GetInstance()->OnDrawRibbonMenuArrow(pDC, this, nGlyph, rectMenuArrow);
}

// --- drawing ------------------------------------------------------------

BOOL CQelPRibbonButton::DrawClassicMenuItem(CDC* pDC) {
    if (!m_bIsDefaultMenuLook || m_bQuickAccessMode || m_bIsLargeImage || (m_bSearchResultMode && !m_bMenuItemLook))
        return FALSE;
    // The small image goes into the item's image column from a strip of its own.
    CQelPToolBarImages strip;
    int nImage = -1;
    const CSize sizeSmall = GetImageSize(TRUE);
    if (sizeSmall.cx > 0 && sizeSmall.cy > 0) {
        if (HICON hIcon = GetIcon(FALSE)) {
            strip.SetImageSize(sizeSmall);
            nImage = strip.AddIcon(hIcon, TRUE);
            ::DestroyIcon(hIcon);
        }
    }
    CQelPToolbarMenuButton item(m_nID, HasMenu() ? m_hMenu : NULL, nImage, m_strText);
    item.m_pWndParent = GetAccessibleOwnerWnd();
    if (m_bIsRadio) item.SetRadio();
    if (m_bIsChecked) item.m_nStyle |= TBBS_CHECKED;
    if (m_bIsDisabled) item.m_nStyle |= TBBS_DISABLED;
    // Sub-items open a sub-menu: the item shows its arrow.
    if (HasMenu()) item.m_bDrawDownArrow = TRUE;
    if (m_bMenuImageByElement) item.m_pRibbonElement = this;
    // A disabled item shows the keyboard's place only.
    BOOL bHighlight = m_bIsDisabled ? m_bIsFocused : (m_bIsHighlighted || m_bIsFocused);
    QelImagePassState ps;
    const BOOL bPass = nImage >= 0 && strip.PrepareDrawImage(ps, sizeSmall);
    item.DrawMenuItem(pDC, m_rect, bPass ? &strip : NULL, FALSE, bHighlight);
    if (bPass) strip.EndDrawImage(ps);
    return TRUE;
}

void CQelPRibbonButton::DrawImagePart(CDC* pDC, const CRect& rectImage, CSize sizeImage, BOOL bDefaultImage) {
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const BOOL bMenuRow = GetMenuPanelMode() != 0 && m_pParentMenu != NULL && m_pParentMenu->IsMenuMode();
    // A checked row of a menu frames its image.
    if (bMenuRow && m_bIsChecked && !bDefaultImage && sizeImage != CSize(0, 0))
        pLook->OnDrawRibbonMenuCheckFrame(pDC, this, rectImage);
    if (bDefaultImage) {
        if (m_bSearchResultMode) {
            // A search result without an image shows its check as a menu does.
            if (m_bIsChecked) {
                CQelPToolbarMenuButton item(m_nID, NULL, -1, m_strText);
                if (m_bIsRadio) item.SetRadio();
                item.m_nStyle |= TBBS_CHECKED;
                pLook->OnDrawMenuCheck(pDC, &item, rectImage, m_bIsHighlighted, m_bIsRadio);
            }
            return;
        }
        pLook->OnDrawDropDownArrow(pDC, rectImage, m_bIsDisabled);
        return;
    }
    // A menu draws small images at their own size (a gallery's popup scales them).
    const BOOL bUnscaled = bMenuRow && !m_bIsLargeImage && !m_pParentMenu->GetPanel()->IsPaletteMode();
    const BOOL bScaling = g_QelGlobalData.bDpiScaling;
    if (bUnscaled) g_QelGlobalData.bDpiScaling = FALSE;
    DrawImage(pDC, !m_bIsLargeImage, rectImage);
    g_QelGlobalData.bDpiScaling = bScaling;
}

CRect CQelPRibbonButton::ApplicationImageRect(const CRect& rectInner, CSize sizeImage) const {
    const QelGlobalData& gd = g_QelGlobalData;
    if (gd.bDpiScaling && gd.dblDpiScale != 1.0) {
        const double dblFactor = 0.8 * gd.dblDpiScale;
        sizeImage = CSize((int)(sizeImage.cx * dblFactor), (int)(sizeImage.cy * dblFactor));
    }
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    CRect rect(CPoint(rectInner.left + (rectInner.Width() - sizeImage.cx) / 2,
                      rectInner.top + (rectInner.Height() - sizeImage.cy) / 2),
               sizeImage);
    rect.OffsetRect(pLook->m_nRibbonImageOffsetX, pLook->m_nRibbonImageOffsetY);
    return rect;
}

void CQelPRibbonButton::OnDraw(CDC* pDC) {
    if (m_rect.IsRectEmpty()) return;
    if (DrawClassicMenuItem(pDC)) return;

    SavedButtonState saved(m_bIsDisabled, m_bIsDroppedDown, m_bIsHighlighted, m_bIsMenuHighlighted,
                           m_bIsCommandHighlighted);
    const BOOL bHasCommand = !QelRibbonIds::IsNoCommand(m_nID);
    if (m_bIsDisabled && (HasMenu() || HasPin())) {
        if (m_bIsDefaultCommand || bHasCommand)
            m_bIsHighlighted = FALSE;
        else if (!m_bForcedDisabledLook)
            m_bIsDisabled = FALSE;  // a menu-only button still opens its menu
    }
    if (m_bNoDroppedLook) m_bIsDroppedDown = FALSE;
    if (m_bIsFocused) m_bIsHighlighted = m_bIsMenuHighlighted = m_bIsCommandHighlighted = TRUE;

    // The menu part at the right.
    CRect rectMenuArrow(0, 0, 0, 0);
    m_rectMenu.SetRectEmpty();
    m_rectCommand.SetRectEmpty();
    if (HasMenu() || HasPin()) {
        rectMenuArrow = m_rect;
        rectMenuArrow.left = m_rect.right - m_nMenuArrowMargin - GetMenuArrowWidth();
        if (m_sizeTextRight.cx == 0 && !m_bQuickAccessMode) rectMenuArrow.left -= 2;
        rectMenuArrow.bottom -= m_nMenuArrowMargin;
        if (m_bIsDefaultCommand) {
            m_rectMenu = m_rect;
            m_rectMenu.left = rectMenuArrow.left - 1;
            m_rectCommand = m_rect;
            m_rectCommand.right = m_rectMenu.left;
            m_bMenuOnBottom = FALSE;
        }
    }
    const BOOL bDrawText = !IsApplicationButton() && !m_bQuickAccessMode && !m_bIsOneRow && !m_bCompactMode;
    if (bDrawText && m_bIsLargeImage && !m_bMenuOnBottom && GetImageSize(FALSE) != CSize(0, 0)) {
        // Beside a large image the menu part is one arrow wider, with the
        // arrow in its middle.
        const int cxArrow = GetMenuArrowWidth();
        if (!m_rectMenu.IsRectEmpty()) {
            m_rectMenu.left -= cxArrow;
            m_rectCommand.right = m_rectMenu.left;
        }
        rectMenuArrow.OffsetRect(-cxArrow / 2, 0);
    }
    if (bDrawText && m_bIsLargeImage && !m_bTextOnRight) rectMenuArrow.SetRectEmpty();  // under the text

    // The image.
    CSize sizeImage = GetImageSize(!m_bIsLargeImage);
    BOOL bDefaultImage = FALSE;
    if ((m_bQuickAccessMode || m_bIsOneRow || m_bSearchResultMode) && sizeImage == CSize(0, 0)) {
        sizeImage = g_QelGlobalUtils.ScaleSizeByDPI(16, 16);
        bDefaultImage = TRUE;
    }
    CRect rectInner = m_rect;
    rectInner.DeflateRect(m_szMargin);
    CRect rectImage = rectInner;
    if (IsApplicationButton()) {
        rectImage = ApplicationImageRect(rectInner, sizeImage);
        sizeImage = rectImage.Size();
    } else if (m_bIsLargeImage && !m_bTextOnRight) {
        rectImage.left = rectInner.left + (rectInner.Width() - sizeImage.cx) / 2;
        rectImage.top =
            bDrawText ? m_rect.top + 1 + m_szMargin.cy : rectInner.top + (rectInner.Height() - sizeImage.cy) / 2;
        if (m_bIsDefaultCommand && HasMenu() && bDrawText) {
            // Large split: the command part ends 3 pixels under the image.
            m_bMenuOnBottom = TRUE;
            m_rectCommand = m_rect;
            m_rectCommand.bottom = rectImage.top + sizeImage.cy + 3;
            m_rectMenu = m_rect;
            m_rectMenu.top = m_rectCommand.bottom;
        }
    } else {
        rectImage.left = rectInner.left + m_sizeExtra.cx / 2;
        rectImage.top = rectInner.top + (rectInner.Height() - sizeImage.cy) / 2;
    }
    rectImage.right = rectImage.left + sizeImage.cx;
    rectImage.bottom = rectImage.top + sizeImage.cy;

    COLORREF clrText = IsApplicationButton() ? QelNoColor : OnFillBackground(pDC);
    // The application button's images are its own (DrawImage), never the
    // look's default one.
    const BOOL bNoImage = !IsApplicationButton() && !HasImage(!m_bIsLargeImage);
    DrawImagePart(pDC, rectImage, sizeImage,
                  bDefaultImage || (sizeImage != CSize(0, 0) && bNoImage && m_bDrawDefaultIcon));

    if (bDrawText) {
        CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
        if (clrText == QelNoColor && m_bIsDisabled && (m_bIsDefaultCommand || bHasCommand))
            clrText = pLook->GetRibbonElementTextColor(this, TRUE);
        // On glass the colour goes to the text drawing itself.
        COLORREF clrGlass = QelNoColor;
        if (g_bDrawOnGlass && m_bIsDisabled)
            clrGlass = m_bQuickAccessMode ? pLook->GetRibbonCheckBoxTextColor(TRUE) : pLook->GetDisabledTextColor();
        QelTextColorScope color(pDC, clrText);
        if (m_bIsLargeImage && !m_bTextOnRight) {
            DrawBottomText(pDC, FALSE);
        } else {
            CRect rectText = rectInner;
            if (m_nTextLeftOverride > 0)
                rectText.left = m_rect.left + m_nTextLeftOverride + 3 * m_szMargin.cx;
            else
                rectText.left = sizeImage.cx > 0 ? rectImage.right + GetTextOffset() : rectInner.left;
            if (m_bIsTabElement) rectText.OffsetRect(0, 2);
            if (!rectMenuArrow.IsRectEmpty()) rectText.right = std::min<int>(rectText.right, rectMenuArrow.left);
            if (m_bShowDescription && !m_strDescription.IsEmpty()) {
                CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, GetParentWnd());
                CFont* pOldFont = pDC->SelectObject(pBar != NULL ? pBar->GetBoldFont() : &g_QelGlobalData.fontBold);
                int cyText = pDC->GetTextExtent(L"O").cy;
                CRect rectTitle = rectText;
                rectTitle.top = rectInner.top + (rectInner.Height() - m_sizeTextRight.cy) / 2;
                rectTitle.bottom = rectTitle.top + cyText;
                DoDrawText(pDC, m_strText, rectTitle, DT_SINGLELINE | DT_END_ELLIPSIS);
                pDC->SelectObject(pOldFont);
                CRect rectDescr = rectText;
                rectDescr.top = rectTitle.top + cyText + m_szMargin.cy;
                rectDescr.right -= m_szMargin.cx;
                DoDrawText(pDC, m_strDescription, rectDescr, DT_WORDBREAK | DT_END_ELLIPSIS);
            } else {
                // A button with a backstage item draws its text in the look's
                // backstage font, the font OnCalcTextSize measured it in.
                CFont* pBackstageFont = GetBackstageViewItem() != NULL ? pLook->GetBackstageItemFont(this) : NULL;
                CFont* pOldFont = pBackstageFont != NULL ? pDC->SelectObject(pBackstageFont) : NULL;
                const int cyDrawn =
                    DoDrawText(pDC, m_strText, rectText, DT_SINGLELINE | DT_END_ELLIPSIS | DT_VCENTER, clrGlass);
                if (pOldFont != NULL) pDC->SelectObject(pOldFont);
                // A large image with the text beside it, the text its measured
                // height: the arrow goes to the bottom right.
                if (m_bIsLargeImage && m_bTextOnRight && !rectMenuArrow.IsRectEmpty() &&
                    cyDrawn == m_sizeTextRight.cy) {
                    rectMenuArrow = m_rect;
                    rectMenuArrow.DeflateRect(m_nMenuArrowMargin, 2 * m_nMenuArrowMargin);
                    rectMenuArrow.right -= 2;
                    rectMenuArrow.top = rectMenuArrow.bottom - CQelPMenuImages::Size().cy;
                }
            }
        }
    }
    if (!IsApplicationButton()) {
        if (!rectMenuArrow.IsRectEmpty()) OnDrawMenuArrow(pDC, rectMenuArrow);
        BOOL bDisabled = m_bIsDisabled;
        if (HasMenu()) m_bIsDisabled = FALSE;
        OnDrawBorder(pDC);
        m_bIsDisabled = bDisabled;
    }
}

void CQelPRibbonButton::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                                     BOOL /*bHighlighted*/) {
    BOOL bDisabled = m_bIsDisabled;
    BOOL bOnList = m_bIsDrawingOnList;
    m_bIsDisabled = m_bIsDisabledInList;
    m_bIsDrawingOnList = TRUE;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    CRect rectImage = rect;
    rectImage.right = rect.left + nTextOffset;
    if (m_nCheckKind == 1) {
        pLook->OnDrawRibbonCheckMark(pDC, rectImage, m_bIsDisabled);
    } else if (m_nCheckKind == 2) {
        pLook->OnDrawRibbonRadioMark(pDC, rectImage, m_bIsDisabled);
    } else if (HasImage(TRUE)) {
        CSize sizeImage = GetImageSize(TRUE);
        CRect rectSmall = rectImage;
        rectSmall.DeflateRect(1, 0);
        rectSmall.top = rect.top + (rect.Height() - sizeImage.cy) / 2;
        rectSmall.bottom = rectSmall.top + sizeImage.cy;
        DrawImage(pDC, TRUE, rectSmall);
    } else if (m_bDrawDefaultIcon) {
        pLook->OnDrawDropDownArrow(pDC, rectImage, FALSE);
    }
    if (HasMenu() || HasPin()) {
        CRect rectArrow = rect;
        rectArrow.left = rect.right - rect.Height();
        BOOL bRTL = IsRightToLeft(GetParentWnd());
        int nGlyph = g_QelGlobalData.GetRibbonImageScale() > 1 ? (bRTL ? ArrowPanelMenuRTL : ArrowPanelMenu)
                                                               : (bRTL ? ArrowRightRTL : ArrowRight);
        // A pinnable row draws its pin there (the pinnable button's own
        // arrow is the look's pin). A selected row whose highlight text is
        // dark in any channel gets the dark arrow, which stays visible on the
        // selection's fill.
        const COLORREF clrHiliteText = g_QelGlobalData.clrTextHilite;
        if (HasPin()) {
            OnDrawMenuArrow(pDC, rectArrow);
        } else if (bIsSelected && (GetRValue(clrHiliteText) < 101 || GetGValue(clrHiliteText) < 101 ||
                                   GetBValue(clrHiliteText) < 101)) {
            CQelPMenuImages::DrawCentered(pDC, nGlyph, rectArrow, CQelPMenuImages::ImageDkGray);
        } else {
            pLook->OnDrawRibbonMenuArrow(pDC, this, nGlyph, rectArrow);
        }
        rect.right = rectArrow.left;
    }
    CRect rectText = rect;
    rectText.left += nTextOffset + 3;
    rectText.right -= 3;
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    m_bIsDisabled = bDisabled;
    m_bIsDrawingOnList = bOnList;
}
