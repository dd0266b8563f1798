// The ribbon button: data, images, text measurement and the three sizes.
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPGridRow.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonMainPanel.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPRibbonButton, CQelPBaseRibbonElement)

namespace {

// The look's large down arrow (menu arrow image 13).
const int kArrowUnderTextLarge = 13;

// The extra width of the classic menu look: twice 3 DPI-scaled pixels.
int ClassicMenuExtra() { return 2 * g_QelGlobalUtils.ScaleByDPI(3); }

// The DC's font height.
int FontHeight(CDC* pDC) {
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    return tm.tmHeight;
}

}  // namespace

CQelPRibbonButton::CQelPRibbonButton() { CommonInit(); }

CQelPRibbonButton::CQelPRibbonButton(UINT nID, LPCTSTR lpszText, HICON hIcon, BOOL bAutoDestroyIcon,
                                     BOOL bAlphaBlendIcon) {
    CommonInit();
    m_nID = nID;
    SetText(lpszText);
    m_hIconSmall = hIcon;
    m_bSmallIconMode = TRUE;
    m_bAutoDestroyIcon = bAutoDestroyIcon;
    m_bAlphaBlendIcon = bAlphaBlendIcon;
}

CQelPRibbonButton::CQelPRibbonButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex, int nLargeImageIndex,
                                     BOOL bAlwaysShowDescription) {
    CommonInit();
    m_nID = nID;
    SetText(lpszText);
    m_nSmallImageIndex = nSmallImageIndex;
    m_nLargeImageIndex = nLargeImageIndex;
    m_bShowDescription = bAlwaysShowDescription;
}

void CQelPRibbonButton::CommonInit() {
    m_sizeTextRight = m_sizeTextBottom = CSize(0, 0);
    m_nSmallImageIndex = m_nLargeImageIndex = -1;
    m_hMenu = NULL;
    m_bRightAlignMenu = FALSE;
    m_bIsDefaultCommand = TRUE;
    m_nMenuArrowMargin = 2;
    m_bAutodestroyMenu = FALSE;
    m_szMargin = CSize(3, 3);
    m_rectMenu.SetRectEmpty();
    m_rectCommand.SetRectEmpty();
    m_bMenuOnBottom = FALSE;
    m_bIsMenuHighlighted = m_bIsCommandHighlighted = FALSE;
    m_hIconDraw = m_hIcon = m_hIconSmall = NULL;
    m_bAutoDestroyIcon = m_bAlphaBlendIcon = m_bSmallIconMode = FALSE;
    m_bExtraFlag = m_bNoDroppedLook = m_bIsLargeImage = FALSE;
    m_bNoSubItemsInLists = m_bIsWindowsMenu = FALSE;
    m_nWindowsMenuItems = 0;
    m_nWrapIndex = -1;
    m_nCheckKind = 0;
    m_uiPopupDlgID = 0;
    m_nPopupDlgData = 0;
    m_pPopupDlgWnd = NULL;
    m_nPopupDlgOption = 0;
    m_bPopupDlgRightAligned = FALSE;
    m_nButtonValue = 0;
    m_bSingleLineText = FALSE;
}

CQelPRibbonButton::~CQelPRibbonButton() {
    DetachPopupDlg();
    RemoveAllSubItems();
    ReleaseOwnedHandles();
    if (m_hIconDraw != NULL) ::DestroyIcon(m_hIconDraw);
}

void CQelPRibbonButton::ReleaseOwnedHandles() {
    if (m_bAutodestroyMenu && m_hMenu != NULL) ::DestroyMenu(m_hMenu);
    m_hMenu = NULL;
    m_bAutodestroyMenu = FALSE;
    if (m_bAutoDestroyIcon) {
        if (m_hIcon != NULL) ::DestroyIcon(m_hIcon);
        if (m_hIconSmall != NULL) ::DestroyIcon(m_hIconSmall);
    }
    m_hIcon = m_hIconSmall = NULL;
    m_bAutoDestroyIcon = FALSE;
}

void CQelPRibbonButton::SetIcons(HICON hIcon, HICON hIconSmall, BOOL bAutoDestroy) {
    ReleaseOwnedHandles();
    m_hIcon = hIcon;
    m_hIconSmall = hIconSmall;
    m_bSmallIconMode = hIcon == NULL && hIconSmall != NULL;
    m_bAutoDestroyIcon = bAutoDestroy;
}

void CQelPRibbonButton::SetMenu(HMENU hMenu, BOOL bIsDefaultCommand, BOOL bRightAlign) {
    if (m_bAutodestroyMenu && m_hMenu != NULL) ::DestroyMenu(m_hMenu);
    m_hMenu = hMenu;
    m_bAutodestroyMenu = FALSE;
    m_bIsDefaultCommand = bIsDefaultCommand;
    m_bRightAlignMenu = bRightAlign;
}

void CQelPRibbonButton::SetImageIndex(int nIndex, BOOL bLargeImage) {
    (bLargeImage ? m_nLargeImageIndex : m_nSmallImageIndex) = nIndex;
}

// --- texts --------------------------------------------------------------

void CQelPRibbonButton::SetText(LPCTSTR lpszText) {
    CQelPBaseRibbonElement::SetText(lpszText);
    CleanUpSizes();
    RebuildWordBreaks();
}

void CQelPRibbonButton::RebuildWordBreaks() {
    m_arWordIndexes.RemoveAll();
    m_nWrapIndex = -1;
    int nStart = 0;
    if (!g_QelGlobalData.bRibbonLabelTrim) {
        while (nStart < m_strText.GetLength() && m_strText[nStart] == L' ') ++nStart;
    }
    for (int i = nStart; i < m_strText.GetLength(); ++i)
        if (m_strText[i] == L' ') m_arWordIndexes.Add(i);
}

void CQelPRibbonButton::SetDescription(LPCTSTR lpszText) {
    CQelPBaseRibbonElement::SetDescription(lpszText);
    if (m_bShowDescription) CleanUpSizes();
}

void CQelPRibbonButton::CleanUpSizes() { m_sizeTextRight = m_sizeTextBottom = CSize(0, 0); }

int CQelPRibbonButton::GetTextOffset() const { return m_bIsBackstageViewMode ? m_szMargin.cx / 3 : m_szMargin.cx; }

int CQelPRibbonButton::GetMenuArrowWidth() { return CQelPMenuImages::Size().cx; }

BOOL CQelPRibbonButton::m_bSubItemsRibbonLook = FALSE;

// --- images -------------------------------------------------------------

CSize CQelPRibbonButton::GetImageSize(BOOL bSmall) const {
    CQelPRibbonButton* pSource = SourceButton();
    if (pSource != NULL) return pSource->GetImageSize(bSmall);
    if (m_bIsBackstageViewMode && !m_bShowBackstageImage) return CSize(0, 0);
    if (m_hIcon != NULL || m_hIconSmall != NULL) {
        if (m_bSmallIconMode) return bSmall ? g_QelGlobalUtils.ScaleSizeByDPI(16, 16) : CSize(0, 0);
        return bSmall ? g_QelGlobalUtils.ScaleSizeByDPI(16, 16) : g_QelGlobalUtils.ScaleSizeByDPI(32, 32);
    }
    if (m_bIsCustom) {
        CQelPRibbonBar* pBar = OwningRibbonBar();
        return pBar != NULL ? pBar->GetCustomImageSize(this, bSmall) : CSize(0, 0);
    }
    int nIndex = bSmall ? m_nSmallImageIndex : m_nLargeImageIndex;
    if (nIndex < 0) return CSize(0, 0);
    if (m_pParentGroup != NULL && m_pParentGroup->GetImageSize() != CSize(0, 0)) return m_pParentGroup->GetImageSize();
    if (m_pParent != NULL && nIndex < m_pParent->GetImageCount(bSmall)) return m_pParent->GetImageSize(!bSmall);
    return CSize(0, 0);
}

BOOL CQelPRibbonButton::HasImage(BOOL bSmall) const {
    CQelPRibbonButton* pSource = SourceButton();
    if (pSource != NULL) return pSource->HasImage(bSmall);
    if (m_bSmallIconMode) return bSmall && m_hIconSmall != NULL;
    if (m_hIcon != NULL || m_hIconSmall != NULL) return TRUE;
    if (m_bIsCustom) {
        CQelPRibbonBar* pBar = OwningRibbonBar();
        return pBar != NULL && pBar->GetCustomImageSize(this, bSmall) != CSize(0, 0);
    }
    return (bSmall ? m_nSmallImageIndex : m_nLargeImageIndex) >= 0;
}

BOOL CQelPRibbonButton::HasLargeMode() const { return GetImageSize(FALSE) != CSize(0, 0); }

BOOL CQelPRibbonButton::HasCompactMode() const { return GetImageSize(TRUE) != CSize(0, 0); }

BOOL CQelPRibbonButton::IsAlwaysLarge() const {
    return m_bIsAlwaysLarge || (m_nLargeImageIndex >= 0 && m_nSmallImageIndex < 0);
}

void CQelPRibbonButton::GetCurrentImageSize(CSize* pSize, BOOL* pbSmall) const {
    CSize size(0, 0);
    BOOL bSmall = TRUE;
    if (IsImageVisible()) {
        if (m_hIcon != NULL) {
            bSmall = !m_bIsLargeImage;
            size = GetImageSize(bSmall);
        } else if (m_hIconSmall != NULL) {
            size = GetImageSize(TRUE);
        } else if (m_bIsLargeImage && m_nLargeImageIndex >= 0 && GetImageSize(FALSE) != CSize(0, 0)) {
            bSmall = FALSE;
            size = GetImageSize(FALSE);
        } else if (m_nSmallImageIndex >= 0) {
            size = GetImageSize(TRUE);
        }
    }
    if (pSize != NULL) *pSize = size;
    if (pbSmall != NULL) *pbSmall = bSmall;
}

// --- text measurement ---------------------------------------------------

void CQelPRibbonButton::OnCalcTextSize(CDC* pDC) {
    if (m_strText.IsEmpty() || IsApplicationButton() || pDC == NULL) {
        CleanUpSizes();
        return;
    }
    if (m_sizeTextRight != CSize(0, 0) && m_sizeTextBottom != CSize(0, 0)) return;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    CString strText = RemoveMnemonics(m_strText);
    if (m_bIsTabElement && pLook->IsRibbonTextUpperCase(this)) strText.MakeUpper();
    CFont* pBackstageFont = GetBackstageViewItem() != NULL ? pLook->GetBackstageItemFont(this) : NULL;
    CFont* pOldBackstageFont = pBackstageFont != NULL ? pDC->SelectObject(pBackstageFont) : NULL;
    if (m_bShowDescription && !m_strDescription.IsEmpty()) {
        CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, GetParentWnd());
        CFont* pOldFont = pDC->SelectObject(pBar != NULL ? pBar->GetBoldFont() : &g_QelGlobalData.fontBold);
        CSize sizeText = pDC->GetTextExtent(strText);
        pDC->SelectObject(pOldFont);
        // The narrowest width (from the text's, in steps of 10) at which the
        // description takes at most two text lines.
        int nDescrWidth = sizeText.cx;
        int nDescrHeight = 0;
        for (int cx = sizeText.cx; cx < 10 * sizeText.cx; cx += 10) {
            CRect rectDescr(0, 0, cx, 10000);
            nDescrHeight = pDC->DrawText(m_strDescription, rectDescr, DT_CALCRECT | DT_WORDBREAK);
            nDescrWidth = cx;
            if (nDescrHeight <= 2 * sizeText.cy) break;
        }
        m_sizeTextRight.cx = std::max<int>(sizeText.cx, nDescrWidth);
        m_sizeTextRight.cy = sizeText.cy + 2 * m_szMargin.cy + std::min<int>(2 * sizeText.cy, nDescrHeight);
    } else {
        m_sizeTextRight = pDC->GetTextExtent(strText);
    }
    m_sizeTextBottom = GetImageSize(FALSE) != CSize(0, 0) ? DrawBottomText(pDC, TRUE) : CSize(0, 0);
    if (pOldBackstageFont != NULL) pDC->SelectObject(pOldBackstageFont);
}

CSize CQelPRibbonButton::TwoLineImageSize() const {
    if (m_pParent == NULL || m_strText.IsEmpty()) return CSize(0, 0);
    if (IsDefaultPanelButton()) return g_QelGlobalUtils.ScaleSizeByDPI(32, 32);
    // The application menu's own buttons (no command: its recent-files
    // heading and the like) take the large size of a menu row.
    if (QelRibbonIds::IsNoCommand(m_nID) && DYNAMIC_DOWNCAST(CQelPRibbonMainPanel, GetParentPanel()) != NULL)
        return g_QelGlobalUtils.ScaleSizeByDPI(32, 32);
    if (m_bIsCustom) {
        CQelPRibbonBar* pBar = OwningRibbonBar();
        return pBar != NULL ? pBar->GetCustomImageSize(this, FALSE) : CSize(0, 0);
    }
    return m_pParent->GetImageSize(TRUE);
}

void CQelPRibbonButton::MeasureToolTipImage(CSize& size, int& nKind) const {
    size = GetImageSize(FALSE);
    nKind = 1;
    if (size != CSize(0, 0)) return;
    size = GetImageSize(TRUE);
    nKind = size != CSize(0, 0) ? 0 : -1;
}

void CQelPRibbonButton::PaintToolTipImage(CDC* pDC, int nKind, CRect rect) {
    if (pDC == NULL || nKind < 0) return;
    DrawImage(pDC, nKind == 0, rect);
}

CQelPRibbonBar* CQelPRibbonButton::OwningRibbonBar() const {
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    if (pBar == NULL && m_pParent != NULL) pBar = m_pParent->GetParentRibbonBar();
    return pBar;
}

CSize CQelPRibbonButton::DrawBottomText(CDC* pDC, BOOL bCalcOnly) {
    CSize sizeImage = TwoLineImageSize();
    if (sizeImage == CSize(0, 0)) return CSize(0, 0);
    const BOOL bHasArrow = HasMenu() || IsDefaultPanelButton();
    const int cxArrow = bHasArrow ? GetMenuArrowWidth() : 0;
    CString strWhole = IsDefaultPanelButton() ? m_strText : RemoveMnemonics(m_strText);
    const int cyLine = pDC->GetTextExtent(strWhole).cy;

    if (bCalcOnly) {
        int cxText = pDC->GetTextExtent(strWhole).cx;
        m_nWrapIndex = -1;
        if (m_arWordIndexes.GetSize() > 0 && !m_bSingleLineText) {
            int cxBest = INT_MAX;
            for (INT_PTR i = 0; i < m_arWordIndexes.GetSize(); ++i) {
                int nBreak = m_arWordIndexes[i];
                CString strLine1 = m_strText.Left(nBreak);
                CString strLine2 = m_strText.Mid(nBreak + 1);
                if (!IsDefaultPanelButton()) {
                    strLine1 = RemoveMnemonics(strLine1);
                    strLine2 = RemoveMnemonics(strLine2);
                }
                int cx =
                    std::max<int>((int)pDC->GetTextExtent(strLine1).cx, cxArrow + (int)pDC->GetTextExtent(strLine2).cx);
                if (cx < cxBest) {
                    cxBest = cx;
                    m_nWrapIndex = nBreak;
                }
            }
            cxText = cxBest;
        }
        return CSize(cxText & ~1, 2 * cyLine);
    }

    CRect rectText = m_rect;
    rectText.top += sizeImage.cy + 6 + (IsDefaultPanelButton() ? 2 : 0);
    UINT uiFormat = DT_CENTER | DT_SINGLELINE | (IsDefaultPanelButton() ? DT_NOPREFIX : 0);
    CRect rectArrow(0, 0, 0, 0);
    const CSize sizeArrow = CQelPMenuImages::Size();
    if (m_nWrapIndex < 0) {
        rectText.bottom = rectText.top + cyLine;
        if (m_bSingleLineText && pDC->GetTextExtent(strWhole).cx > rectText.Width()) uiFormat |= DT_END_ELLIPSIS;
        DoDrawText(pDC, m_strText, rectText, uiFormat);
        rectArrow = CRect(CPoint(rectText.CenterPoint().x - cxArrow / 2 - 1, rectText.bottom + 2), sizeArrow);
    } else {
        CString strLine1 = m_strText.Left(m_nWrapIndex);
        CString strLine2 = m_strText.Mid(m_nWrapIndex + 1);
        CRect rectLine = rectText;
        rectLine.bottom = rectLine.top + cyLine;
        DoDrawText(pDC, strLine1, rectLine, uiFormat);
        rectLine.OffsetRect(0, cyLine);
        rectLine.right -= cxArrow;
        if (g_QelGlobalData.GetRibbonImageScale() > 1) rectLine.OffsetRect(0, -4);
        DoDrawText(pDC, strLine2, rectLine, uiFormat);
        int cxLine2 = pDC->GetTextExtent(IsDefaultPanelButton() ? strLine2 : RemoveMnemonics(strLine2)).cx;
        int xRight = rectLine.right - (rectLine.Width() - cxLine2) / 2;
        rectArrow = CRect(CPoint(xRight, rectLine.top + 2), sizeArrow);
    }
    // Under the text of an enlarged ribbon the arrow is the large one.
    if (bHasArrow && g_QelGlobalData.GetRibbonImageScale() > 1)
        CQelPVisualManager::GetInstance()->OnDrawRibbonMenuArrow(pDC, this, kArrowUnderTextLarge, rectArrow);
    else if (bHasArrow)
        OnDrawMenuArrow(pDC, rectArrow);
    return CSize(0, 0);
}

// --- sizes --------------------------------------------------------------

int CQelPRibbonButton::GetGroupExtra() const {
    if (m_pParentGroup == NULL) return 0;
    switch (m_Location) {
    case 1:  // the only element
        return 2;
    case 2:  // first
        return 1;
    case 3:  // last
        return m_pParentGroup->GetCount() == 2 ? 0 : 1;
    case 4:  // middle
        return 2;
    default: return 0;
    }
}

CSize CQelPRibbonButton::RestingMargins() const {
    return m_bIsBackstageViewMode ? CSize(GetBackstageMargin() + m_nBackstageExtraMargin, 5) : CSize(3, 3);
}

CSize CQelPRibbonButton::GetRegularSize(CDC* pDC) {
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->SetParentCategory(m_pParent);
    if (m_bQuickAccessMode || m_bIsOneRow) return GetCompactSize(pDC);
    if (!HasLargeMode() || m_bSearchResultMode) return GetIntermediateSize(pDC);
    if (IsApplicationButton()) return GetImageSize(FALSE) + m_sizeExtra;

    const CSize sizeLarge = GetImageSize(FALSE);
    const int nGroupExtra = GetGroupExtra();
    if (!m_bTextOnRight) {
        m_szMargin = CSize(5, 1);
        int cxImage = sizeLarge.cx + (IsDefaultPanelButton() ? 2 + 2 * m_szMargin.cx : 0);
        int cx = std::max<int>(cxImage + 2 * m_szMargin.cx, (int)m_sizeTextBottom.cx + 5);
        if (IsDefaultPanelButton()) cx += 2;
        if (m_bIsDefaultMenuLook) cx += ClassicMenuExtra();
        const int nGap = FontHeight(pDC) >= 15 && g_QelGlobalData.dblDpiScale == 1.0 ? 5 : 1;
        int cy = std::max<int>((int)m_sizeTextBottom.cy, (int)sizeLarge.cy + 1) + nGap + sizeLarge.cy + m_sizeExtra.cy;
        return CSize(cx + nGroupExtra + m_sizeExtra.cx, cy);
    }

    CSize sizeImage = sizeLarge + CSize(2, 2);
    m_szMargin.cy = 5;
    int cx = sizeImage.cx + 2 * m_szMargin.cx;
    if (m_sizeTextRight.cx > 0) cx += m_sizeTextRight.cx + 2 * m_szMargin.cx;
    int cy = std::max<int>((int)m_sizeTextRight.cy, (int)sizeImage.cy + 2 * m_szMargin.cy);
    if (HasMenu() || HasPin()) {
        cx += GetMenuArrowWidth();
        if (m_bIsDefaultCommand && !QelRibbonIds::IsNoCommand(m_nID) && !m_strText.IsEmpty()) cx += m_nMenuArrowMargin;
    }
    if (m_bIsDefaultMenuLook && !m_bQuickAccessMode) cx += ClassicMenuExtra();
    return CSize(cx + nGroupExtra + m_sizeExtra.cx, cy + m_sizeExtra.cy);
}

CSize CQelPRibbonButton::GetIntermediateSize(CDC* pDC) {
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->SetParentCategory(m_pParent);
    if (m_bQuickAccessMode || m_bIsOneRow) return GetCompactSize(pDC);
    m_szMargin = RestingMargins();
    const CSize sizeSmall = GetImageSize(TRUE);
    int cy = std::max<int>((int)m_sizeTextRight.cy, std::max<int>((int)sizeSmall.cy, 16)) + 2 * m_szMargin.cy;
    int cx = sizeSmall.cx + m_sizeTextRight.cx + 2 * m_szMargin.cx + GetTextOffset() + GetGroupExtra() + 1;
    if (HasMenu() || HasPin()) cx += GetMenuArrowWidth();
    if (m_bIsDefaultMenuLook) {
        cx += ClassicMenuExtra();
        cy += g_QelGlobalUtils.ScaleByDPI(3) / 2 - 1;
    }
    if (GetBackstageViewItem() != NULL ||
        (m_bIsBackstageViewMode && CQelPVisualManager::GetInstance()->HasTallBackstageItems()))
        cy += 10;
    return CSize(cx + m_sizeExtra.cx, cy + m_sizeExtra.cy);
}

CSize CQelPRibbonButton::GetCompactSize(CDC* /*pDC*/) {
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->SetParentCategory(m_pParent);
    CSize sizeImage = GetImageSize(TRUE);
    if (IsApplicationButton()) return sizeImage + m_sizeExtra;
    int nGroupExtra = 0;
    if (m_bQuickAccessMode || m_bIsOneRow) {
        m_szMargin = g_QelGlobalData.bDpiScaling && g_QelGlobalData.dblDpiScale != 1.0 ? CSize(3, 2) : CSize(3, 3);
        if (sizeImage == CSize(0, 0)) sizeImage = g_QelGlobalUtils.ScaleSizeByDPI(16, 16);
    } else {
        m_szMargin = RestingMargins();
        nGroupExtra = GetGroupExtra() + (m_bIsDefaultMenuLook ? ClassicMenuExtra() : 0);
    }
    int cxArrowPart = 0;
    if (HasMenu() || HasPin()) {
        cxArrowPart = m_bIsDefaultCommand ? m_szMargin.cx / 2 + 1 + GetMenuArrowWidth()
                                          : GetMenuArrowWidth() - m_szMargin.cx / 2 - 1;
    }
    return CSize(sizeImage.cx + 2 * m_szMargin.cx + cxArrowPart + nGroupExtra + m_sizeExtra.cx,
                 sizeImage.cy + 2 * m_szMargin.cy + m_sizeExtra.cy);
}

// --- large-image decision -----------------------------------------------

void CQelPRibbonButton::OnAfterChangeRect(CDC* pDC) {
    CQelPBaseRibbonElement::OnAfterChangeRect(pDC);
    const CSize sizeLarge = GetImageSize(FALSE);
    const CSize sizeSmall = GetImageSize(TRUE);
    if (IsApplicationButton()) {
        m_bIsLargeImage = TRUE;
    } else if (m_bQuickAccessMode || m_bIsOneRow || m_bSearchResultMode) {
        m_bIsLargeImage = FALSE;
    } else if (m_bCompactMode || m_bIntermediateMode) {
        m_bIsLargeImage = sizeLarge != CSize(0, 0) && sizeSmall == CSize(0, 0) && !m_bIsCustom;
    } else {
        m_bIsLargeImage = sizeLarge != CSize(0, 0);
        if (m_bIsLargeImage && (m_hIcon != NULL || m_hIconSmall != NULL)) {
            const int nIcon = g_QelGlobalUtils.ScaleByDPI(m_bSmallIconMode ? 16 : 32);
            if (m_rect.Width() < nIcon || m_rect.Height() < nIcon) m_bIsLargeImage = FALSE;
        }
    }
    if (m_bIsLargeImage)
        m_szMargin = CSize(5, 1);
    else if (m_szMargin == CSize(5, 1))
        m_szMargin = RestingMargins();
}

BOOL CQelPRibbonButton::IsDrawImageAsIcon() const {
    if (m_bIsDrawingOnList) return FALSE;
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    if (pBar == NULL && m_pParent != NULL) pBar = m_pParent->GetParentRibbonBar();
    if (pBar == NULL) return FALSE;
    // The quick access toolbar, the tab row and the backstage view each have
    // the bar's option; IconByLook leaves it to the look.
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    if (m_bQuickAccessMode && m_pParentMenu == NULL) {
        const int nOption = pBar->GetQuickAccessIconOption();
        return nOption == CQelPRibbonBar::IconByLook ? pLook->UseIconImageInQAT()
                                                     : nOption == CQelPRibbonBar::IconAlways;
    }
    if (m_bIsTabElement) {
        const int nOption = pBar->GetTabRowIconOption();
        return nOption == CQelPRibbonBar::IconByLook ? pLook->UseIconImageOnTabRow()
                                                     : nOption == CQelPRibbonBar::IconAlways;
    }
    // In the backstage view only while the bar's view is open and shown.
    if (m_bIsBackstageViewMode && pBar->IsBackstageViewOpen() && pBar->IsBackstageViewShown() &&
        !g_QelGlobalData.IsHighContrastScheme()) {
        const int nOption = pBar->GetBackstageIconOption();
        return nOption == CQelPRibbonBar::IconByLook ? pLook->UseIconImageInBackstage()
                                                     : nOption == CQelPRibbonBar::IconAlways;
    }
    return FALSE;
}

// --- menus and sub-items (data) -----------------------------------------

BOOL CQelPRibbonButton::HasMenu() const {
    return (m_hMenu != NULL || m_arSubItems.GetSize() > 0 || m_uiPopupDlgID != 0) && !m_bIsBackstageViewMode;
}

BOOL CQelPRibbonButton::IsDroppedDown() const { return m_bIsDroppedDown || m_pPopupDlgWnd != NULL; }

CQelPBaseRibbonElement* CQelPRibbonButton::GetBackstageViewItem() const {
    return m_bIsBackstageViewMode && m_arSubItems.GetSize() > 0 ? m_arSubItems[0] : NULL;
}

BOOL CQelPRibbonButton::IsHidden() const {
    if (CQelPBaseRibbonElement::IsHidden()) return TRUE;
    if (m_arSubItems.GetSize() == 0 || m_bIsDefaultCommand) return FALSE;
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i)
        if (!m_arSubItems[i]->IsHidden() && !m_arSubItems[i]->IsSeparator()) return FALSE;
    return TRUE;
}

void CQelPRibbonButton::AddSubItem(CQelPBaseRibbonElement* pSubItem, int nIndex) {
    ASSERT_VALID(pSubItem);
    if (m_pParent != NULL)
        pSubItem->SetParentCategory(m_pParent);
    else
        pSubItem->SetParentRibbonBar(m_pRibbonBar);
    DeriveSubItemMenuLook(pSubItem);
    pSubItem->SetExtraSize(m_sizeExtra);
    if (nIndex < 0 || nIndex >= m_arSubItems.GetSize())
        m_arSubItems.Add(pSubItem);
    else
        m_arSubItems.InsertAt(nIndex, pSubItem);
    if (m_bIsBackstageViewMode) pSubItem->SetBackstageViewMode(TRUE);
    pSubItem->OnAddedToMenuButton(this);
}

void CQelPRibbonButton::RemoveAllSubItems() {
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) delete m_arSubItems[i];
    m_arSubItems.RemoveAll();
    m_nWindowsMenuItems = 0;
}

BOOL CQelPRibbonButton::ReplaceSubitemByID(UINT uiCmdID, CQelPBaseRibbonElement* pElem, BOOL bCopyContent) {
    if (pElem == NULL) return FALSE;
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) {
        CQelPBaseRibbonElement* pItem = m_arSubItems[i];
        if (pItem->GetID() == uiCmdID) {
            if (bCopyContent)
                pElem->CopyFrom(*pItem);
            else
                pElem->CopyMissingFrom(*pItem);
            m_arSubItems[i] = pElem;
            delete pItem;
            return TRUE;
        }
        if (pItem->ReplaceSubitemByID(uiCmdID, pElem, bCopyContent)) return TRUE;
    }
    return FALSE;
}

// --- forwarding to sub-items --------------------------------------------

void CQelPRibbonButton::SetParentCategory(CQelPRibbonCategory* pParent) {
    CQelPBaseRibbonElement::SetParentCategory(pParent);
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) {
        m_arSubItems[i]->SetParentCategory(pParent);
        DeriveSubItemMenuLook(m_arSubItems[i]);
    }
}

void CQelPRibbonButton::SetParentRibbonBar(CWnd* pRibbonBar) {
    CQelPBaseRibbonElement::SetParentRibbonBar(pRibbonBar);
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->SetParentRibbonBar(pRibbonBar);
}

void CQelPRibbonButton::SetParentMenu(CQelPRibbonPanelMenuBar* pMenuBar) {
    CQelPBaseRibbonElement::SetParentMenu(pMenuBar);
    if (m_bIsBackstageViewMode) {
        if (m_arSubItems.GetSize() > 0) m_arSubItems[0]->SetParentMenu(pMenuBar);
        return;
    }
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->SetParentMenu(pMenuBar);
}

void CQelPRibbonButton::SetVisibilityMask(DWORD dwMask, BOOL bRecurse) {
    CQelPBaseRibbonElement::SetVisibilityMask(dwMask, bRecurse);
    if (!bRecurse) return;
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->SetVisibilityMask(dwMask, TRUE);
}

void CQelPRibbonButton::SetMenuItemLook(BOOL bSet) {
    CQelPBaseRibbonElement::SetMenuItemLook(bSet);
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->SetMenuItemLook(bSet);
}

void CQelPRibbonButton::SetCustom(BOOL bSet) {
    CQelPBaseRibbonElement::SetCustom(bSet);
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->SetCustom(bSet);
}

void CQelPRibbonButton::SetExtraSize(CSize size) {
    CQelPBaseRibbonElement::SetExtraSize(size);
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->SetExtraSize(size);
}

void CQelPRibbonButton::SetSourceElement(CQelPBaseRibbonElement* pSource) {
    CQelPBaseRibbonElement::SetSourceElement(pSource);
    CQelPRibbonButton* pButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pSource);
    if (pButton == NULL || pButton->m_arSubItems.GetSize() != m_arSubItems.GetSize()) return;
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->SetSourceElement(pButton->m_arSubItems[i]);
}

void CQelPRibbonButton::ClosePopupMenu() {
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->ClosePopupMenu();
    CQelPBaseRibbonElement::ClosePopupMenu();
}

void CQelPRibbonButton::OnVisualManagerChanged() {
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->OnVisualManagerChanged();
}

// --- finders and collectors ---------------------------------------------

CQelPBaseRibbonElement* CQelPRibbonButton::Find(const CQelPBaseRibbonElement* pElement) {
    if (pElement == this) return this;
    return QelFirstRibbonHit(m_arSubItems, [&](CQelPBaseRibbonElement* p) { return p->Find(pElement); });
}

CQelPBaseRibbonElement* CQelPRibbonButton::FindByID(UINT uiCmdID) {
    if (m_nID == uiCmdID) return this;
    return QelFirstRibbonHit(m_arSubItems, [&](CQelPBaseRibbonElement* p) { return p->FindByID(uiCmdID); });
}

CQelPBaseRibbonElement* CQelPRibbonButton::FindByIDNonCustom(UINT uiCmdID) {
    if (m_nID == uiCmdID && !m_bIsCustom) return this;
    return QelFirstRibbonHit(m_arSubItems, [&](CQelPBaseRibbonElement* p) { return p->FindByIDNonCustom(uiCmdID); });
}

CQelPBaseRibbonElement* CQelPRibbonButton::FindByData(DWORD_PTR dwData) {
    if (m_dwData == dwData) return this;
    return QelFirstRibbonHit(m_arSubItems, [&](CQelPBaseRibbonElement* p) { return p->FindByData(dwData); });
}

CQelPBaseRibbonElement* CQelPRibbonButton::FindBySourceElement(CQelPBaseRibbonElement* pSource) {
    if (m_pOriginal == pSource) return this;
    return QelFirstRibbonHit(m_arSubItems, [&](CQelPBaseRibbonElement* p) { return p->FindBySourceElement(pSource); });
}

void CQelPRibbonButton::GetElementsByID(UINT uiCmdID, CQelPRibbonElementArray& arElements) {
    CQelPBaseRibbonElement::GetElementsByID(uiCmdID, arElements);
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->GetElementsByID(uiCmdID, arElements);
}

void CQelPRibbonButton::GetVisibleElements(CQelPRibbonElementArray& arElements) {
    CQelPBaseRibbonElement::GetVisibleElements(arElements);
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->GetVisibleElements(arElements);
}

void CQelPRibbonButton::GetElementsByName(LPCTSTR lpszName, CQelPRibbonElementArray& arElements) {
    CQelPBaseRibbonElement::GetElementsByName(lpszName, arElements);
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->GetElementsByName(lpszName, arElements);
}

void CQelPRibbonButton::GetElements(CQelPRibbonElementArray& arElements) {
    CQelPBaseRibbonElement::GetElements(arElements);
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->GetElements(arElements);
}

void CQelPRibbonButton::GetItemIDsList(CList<UINT, UINT>& lstItems) const {
    CQelPBaseRibbonElement::GetItemIDsList(lstItems);
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) m_arSubItems[i]->GetItemIDsList(lstItems);
}

BOOL CQelPRibbonButton::AddToSearchResults(const CStringArray& arWords, CQelPRibbonElementArray& arResults,
                                           int nMaxResults, BOOL bDescription, BOOL bAllWords) {
    if (m_uiPopupDlgID != 0) return FALSE;
    INT_PTR nBefore = arResults.GetSize();
    BOOL bStop = CQelPBaseRibbonElement::AddToSearchResults(arWords, arResults, nMaxResults, bDescription, bAllWords);
    if (arResults.GetSize() > nBefore) return bStop;
    // A matching sub-item makes the button the result.
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) {
        CQelPRibbonElementArray arSubResults;
        m_arSubItems[i]->AddToSearchResults(arWords, arSubResults, INT_MAX, bDescription, bAllWords);
        if (arSubResults.GetSize() == 0) continue;
        arResults.Add(this);
        return arResults.GetSize() >= nMaxResults;
    }
    return FALSE;
}

int CQelPRibbonButton::AddToListBox(CListBox* pListBox, BOOL bDeep) {
    int nIndex = CQelPBaseRibbonElement::AddToListBox(pListBox, bDeep);
    if (!bDeep || m_bNoSubItemsInLists) return nIndex;
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) {
        int nSubIndex = m_arSubItems[i]->AddToListBox(pListBox, TRUE);
        if (nSubIndex >= 0) nIndex = nSubIndex;
    }
    return nIndex;
}

CQelPGridRow* CQelPRibbonButton::AddToGrid(CQelPGridCtrl* pGrid, CQelPGridRow* pParentRow) {
    CQelPGridRow* pRow = CQelPBaseRibbonElement::AddToGrid(pGrid, pParentRow);
    if (pRow == NULL || m_bNoSubItemsInLists) return pRow;
    BOOL bAdded = FALSE;
    for (INT_PTR i = 0; i < m_arSubItems.GetSize(); ++i) bAdded |= m_arSubItems[i]->AddToGrid(pGrid, pRow) != NULL;
    if (bAdded) pRow->Expand(FALSE);
    return pRow;
}
