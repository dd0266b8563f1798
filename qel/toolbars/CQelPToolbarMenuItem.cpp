// The menu button as an item of a popup menu: DrawMenuItem lays the item out
// as an image column, a text column with the label and the right-aligned
// shortcut, and a sub-menu arrow at the right end, and draws the highlight,
// check marks, system-command glyphs, the disabled look and the bold default
// item through the visual manager.
#include "CQelPCommandManager.h"
#include "CQelPFrameImpl.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPTabWnd.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPUserTool.h"
#include "CQelPUserToolsManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelImagePassState.h"
#include "QelNoColor.h"

namespace {
// Tasks-pane commands whose menu items never show an image.
const UINT kTasksPaneBack = 17020;
const UINT kTasksPaneForward = 17021;
// The style bit a checked frame carries while it is drawn highlighted.
const UINT kMarkedCheckStyle = 0x800000;
const TCHAR kEllipsis[] = _T("...");

// The shared glyph of a system command's item, -1 for other commands.
int SystemGlyph(UINT uiID) {
    switch (uiID) {
    case SC_MINIMIZE: return CQelPMenuImages::IdMinimize;
    case SC_MAXIMIZE: return CQelPMenuImages::IdMaximize;
    case SC_CLOSE: return CQelPMenuImages::IdClose;
    case SC_RESTORE: return CQelPMenuImages::IdRestore;
    default: return -1;
    }
}

// Text drawn with the given colour, first embossed in the highlight colour.
void DrawItemText(CDC* pDC, const CString& strText, CRect rect, UINT uiFormat, COLORREF clrText, BOOL bEmboss) {
    if (bEmboss) {
        pDC->SetTextColor(g_QelGlobalData.clrBtnHilite);
        CRect rectShadow = rect;
        rectShadow.OffsetRect(1, 1);
        pDC->DrawText(strText, rectShadow, uiFormat);
    }
    pDC->SetTextColor(clrText);
    pDC->DrawText(strText, rect, uiFormat);
}
}  // namespace

CWnd* CQelPToolbarMenuButton::GetMenuImageFrame() const {
    // The active in-place frame draws the images of its own menus.
    if (m_pWndParent != NULL && m_pWndParent->GetSafeHwnd() != NULL) return GetTopLevelFrameOrOverride(m_pWndParent);
    return AfxGetMainWnd();
}

CString CQelPToolbarMenuButton::PrepareLabel(CDC* pDC, CString strLabel, int cxRoom, BOOL bCustomizeMode) const {
    if (!m_bWholeText) {
        while (!strLabel.IsEmpty() && pDC->GetTextExtent(strLabel + kEllipsis).cx > cxRoom)
            strLabel = strLabel.Left(strLabel.GetLength() - 1);
        strLabel += kEllipsis;
    }
    if (!g_QelGlobalData.bShowKeyboardCues && !bCustomizeMode) {
        // Pairs stay (they show one ampersand); single ones go.
        strLabel.Replace(_T("&&"), QelAmpPlaceholder);
        strLabel.Remove(_T('&'));
        strLabel.Replace(QelAmpPlaceholder, _T("&&"));
    }
    return strLabel;
}

void CQelPToolbarMenuButton::DrawMenuItem(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bCustomizeMode,
                                          BOOL bHighlight, BOOL bGrayDisabledButtons, BOOL bContentOnly) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (pDC == NULL || pVM == NULL) return;
    m_bImageDrawnByOwner = FALSE;
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);

    // A label: its own fill, bold text, nothing else.
    if (m_nID == QelMenuLabelId) {
        COLORREF clrText = pVM->OnDrawMenuLabel(pDC, rect);
        if (clrText == QelNoColor) clrText = g_QelGlobalData.clrBtnText;
        const COLORREF clrOld = pDC->SetTextColor(clrText);
        CRect rectText = rect;
        rectText.DeflateRect(g_QelGlobalUtils.ScaleByDPI(3), 0, g_QelGlobalUtils.ScaleByDPI(3), 2);
        CFont* pOldFont = pDC->SelectObject(&g_QelGlobalData.fontBold);
        pDC->DrawText(m_strText, rectText, DT_SINGLELINE | DT_VCENTER);
        pDC->SelectObject(pOldFont);
        pDC->SetTextColor(clrOld);
        pDC->SetBkMode(nOldBkMode);
        return;
    }

    // 1-3: the disabled state, the bar, a drop-down list's own item drawing.
    const BOOL bDisabled = bCustomizeMode ? !IsCustomizable() : (m_nStyle & TBBS_DISABLED) != 0;
    CQelPPopupMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, m_pWndParent);
    SIZE sizeMenuImage;
    CQelPToolBar::GetMenuImageSize(sizeMenuImage);
    if (CQelPPopupMenu* pList = GetListPopup()) {
        COLORREF clrText = pVM->GetMenuItemTextColor(this, bHighlight, bDisabled);
        if (bHighlight) pVM->OnHighlightMenuItem(pDC, this, rect, clrText);
        if (clrText == QelNoColor) clrText = bDisabled ? g_QelGlobalData.clrGrayedText : g_QelGlobalData.clrMenuText;
        const COLORREF clrOld = pDC->SetTextColor(clrText);
        const BOOL bDrawn = pList->OnDrawListItem(pDC, this, bHighlight);
        if (!bDrawn)
            pDC->DrawText(m_strText,
                          CRect(rect.left + g_QelGlobalUtils.ScaleByDPI(3), rect.top, rect.right, rect.bottom),
                          DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        pDC->SetTextColor(clrOld);
        pDC->SetBkMode(nOldBkMode);
        return;
    }

    // 4: a locked related toolbar lends its own strip, drawn at the menu
    // image size when its own size differs.
    QelImagePassState lockedPass;
    CQelPToolBarImages* pLocked = pMenuBar != NULL ? pMenuBar->GetRelatedLockedImages() : NULL;
    if (pLocked != NULL) {
        const CSize sizeOwn = pLocked->GetImageSize();
        const CSize sizeMenu(sizeMenuImage);
        if (pLocked->PrepareDrawImage(lockedPass, sizeOwn != sizeMenu ? sizeMenu : CSize(0, 0), FALSE))
            pImages = pLocked;
        else
            pLocked = NULL;
    }

    // 5-6: no-image commands, user tools.
    CQelPCommandManager* pCommands = GetCommandManager();
    const BOOL bNoImage =
        pCommands->IsCommandWithoutImage(m_nID) || m_nID == kTasksPaneBack || m_nID == kTasksPaneForward;
    CQelPUserTool* pUserTool =
        g_pUserToolsManager != NULL && !m_bUserButton ? g_pUserToolsManager->FindTool(m_nID) : NULL;
    // A tab window's list of tabs shows each document's icon.
    const HICON hIcon = CQelPTabWnd::GetTabListMenuIcon(m_nID);

    // 7-9: highlight, text colour, image frame, default item.
    if (IsDroppedDown() && !m_bDelayedPopup) bHighlight = TRUE;
    const BOOL bWholeItem = pVM->GetMenuItemFlag();
    COLORREF clrText = pVM->GetMenuItemTextColor(this, bHighlight, bDisabled);
    BOOL bImageFrame = !bWholeItem;
    if (bHighlight && !bContentOnly && bWholeItem) {
        pVM->OnHighlightMenuItem(pDC, this, rect, clrText);
        bImageFrame = FALSE;
    }
    const BOOL bChecked = (m_nStyle & TBBS_CHECKED) != 0;
    if (bChecked && !pVM->QueryMenuButtonLook()) bImageFrame = TRUE;
    CFont* pOldFont = NULL;
    if (m_nID != 0 && m_nID != QelMenuSubMenuId && !m_bMenuOnly && pMenuBar != NULL &&
        m_nID == pMenuBar->m_uiDefaultItem)
        pOldFont = pDC->SelectObject(&g_QelGlobalData.fontBold);

    // 10: the image and frame rectangles.
    const int nMargin = pVM->GetMenuImageMargin();
    CRect rectImage = rect;
    rectImage.left += nMargin;
    rectImage.right = rectImage.left + sizeMenuImage.cx + nMargin;
    CRect rectFrame;
    if (!bWholeItem) {
        rectFrame = rectImage;
        rectFrame.InflateRect(1, -1);
    } else {
        const CRect margins = pVM->GetMenuButtonMargins();
        rectFrame =
            CRect(rect.left + margins.left, rect.top + margins.top, rectImage.right, rect.bottom - margins.bottom);
    }

    // 11: an item without an image of its kind adopts the other kind.
    const BOOL bSavedImage = m_bImage, bSavedUser = m_bUserButton;
    if ((!m_bImage || GetImage() < 0) && hIcon == NULL) {
        m_bImage = TRUE;
        m_bUserButton = TRUE;
        if (m_iUserImage < 0) m_bUserButton = FALSE;
        if (m_iUserImage < 0 && m_iImage < 0) {
            m_bImage = bSavedImage;
            m_bUserButton = bSavedUser;
        }
    }
    CQelPToolBarImages* pDrawImages = pImages;
    QelImagePassState userPass;
    BOOL bUserPass = FALSE;
    if (m_bUserButton && m_bImage && GetImage() >= 0) {
        CQelPToolBarImages* pUser = CQelPToolBar::GetUserImages(TRUE);
        if (pUser != NULL && pUser != pImages) {
            pDrawImages = pUser;
            bUserPass = pUser->PrepareDrawImage(userPass, CSize(sizeMenuImage), FALSE);
            if (!bUserPass) pDrawImages = NULL;
        }
    }

    // 12-15: the image, clipped to its column.
    CRgn rgnClip;
    rgnClip.CreateRectRgnIndirect(&rectImage);
    if (bImageFrame && !bContentOnly) FillBackground(pDC, rectFrame, bHighlight, TRUE);
    BOOL bImageDrawn = FALSE;
    if (hIcon != NULL || (!bNoImage && m_bImage && GetImage() >= 0 && pDrawImages != NULL)) {
        const BOOL bShadow = bHighlight && !bCustomizeMode && pVM->m_bImageShadowOnHighlight &&
                             !g_QelGlobalData.IsHighContrastScheme() && !bChecked && !bDisabled;
        pDC->SelectClipRgn(&rgnClip);
        const int dx = (rectImage.Width() - sizeMenuImage.cx) / 2;
        const int dy = (rectImage.Height() - sizeMenuImage.cy) / 2;
        const CRect rectDraw(CPoint(rectImage.left + dx, rectImage.top + dy), CSize(sizeMenuImage));
        if (hIcon != NULL) {
            // At the small-icon size, or the drawing rectangle's when that
            // is smaller, centred.
            const int cx = std::min<int>(g_QelGlobalData.cxSmIcon, rectDraw.Width());
            const int cy = std::min<int>(g_QelGlobalData.cySmIcon, rectDraw.Height());
            const int x = rectDraw.left + std::max(0, (int)(rectDraw.Width() - cx) / 2);
            const int y = rectDraw.top + std::max(0, (int)(rectDraw.Height() - cy) / 2);
            ::DrawIconEx(pDC->GetSafeHdc(), x, y, hIcon, cx, cy, 0, NULL, DI_NORMAL);
        } else if (pUserTool != NULL) {
            pUserTool->DrawToolIcon(pDC, rectDraw);
        } else {
            const BOOL bFaded = !bHighlight && pVM->m_bFadeInactiveImages;
            if (bShadow) {
                pDrawImages->Draw(pDC, rectDraw.left + 1, rectDraw.top + 1, GetImage(), FALSE, bDisabled, FALSE, TRUE,
                                  bFaded, 255);
                pDrawImages->Draw(pDC, rectDraw.left - 1, rectDraw.top - 1, GetImage(), FALSE, bDisabled, FALSE, FALSE,
                                  bFaded, 255);
            } else {
                pDrawImages->Draw(pDC, rectDraw.left, rectDraw.top, GetImage(), FALSE, bDisabled, FALSE, FALSE, bFaded,
                                  255);
            }
        }
        bImageDrawn = TRUE;
    }
    if (!bImageDrawn) {
        // 14: a frame with a ribbon may draw the image of the same command.
        if (CQelPFrameImpl::AskFrameDrawMenuImage(GetMenuImageFrame(), pDC, this, rectImage))
            bImageDrawn = m_bImageDrawnByOwner = TRUE;
    }
    pDC->SelectClipRgn(NULL);

    // 16: check marks and frames.
    if (bChecked) {
        if (bImageFrame) {
            const UINT nSaved = m_nStyle;
            if (bHighlight && pVM->m_bFrameAllCheckedButtons) m_nStyle |= kMarkedCheckStyle;
            pVM->OnDrawMenuImageRectBorder(pDC, this, rectFrame, CQelPVisualManager::ButtonsIsPressed);
            m_nStyle = nSaved;
        }
        if (!bImageDrawn) pVM->OnDrawMenuCheck(pDC, this, rectFrame, bHighlight, m_bIsRadio);
    } else if (bImageDrawn && bHighlight && bImageFrame && !bContentOnly) {
        pVM->OnDrawMenuImageRectBorder(pDC, this, rectFrame, CQelPVisualManager::ButtonsIsHighlighted);
    }

    // 17: system-command glyphs.
    BOOL bGlyphDrawn = FALSE;
    if (!bImageDrawn && SystemGlyph(m_nID) >= 0) {
        CRect rectGlyph = rectImage;
        rectGlyph.InflateRect(1, 0);
        rectGlyph.DeflateRect(nMargin, nMargin);
        if (bImageFrame && !bContentOnly) FillBackground(pDC, rectFrame, bHighlight, TRUE);
        CQelPMenuImages::DrawCentered(pDC, SystemGlyph(m_nID), rectGlyph,
                                      bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::ImageBlack);
        if (bHighlight && bImageFrame && !bContentOnly)
            pVM->OnDrawMenuImageRectBorder(pDC, this, rectFrame, CQelPVisualManager::ButtonsIsHighlighted);
        bGlyphDrawn = TRUE;
    }

    // 18-19: the text's left edge and the highlight.
    int xText = rectFrame.right + nMargin + 2;
    if (bHighlight && !bWholeItem) {
        CRect rectHighlight = rectFrame;
        if (bChecked || bImageDrawn || bGlyphDrawn) rectHighlight.left = xText - 1;
        rectHighlight.right = rect.right - 1;
        if (!bContentOnly)
            pVM->OnHighlightMenuItem(pDC, this, rectHighlight, clrText);
        else
            clrText = pVM->GetHighlightedMenuItemTextColor(this);
    } else if (bHighlight && bContentOnly) {
        clrText = pVM->GetHighlightedMenuItemTextColor(this);
    }
    if (clrText == QelNoColor)
        clrText = bDisabled ? g_QelGlobalData.clrGrayedText
                            : (bHighlight ? g_QelGlobalData.clrTextHilite : g_QelGlobalData.clrMenuText);

    // 20-23: label and shortcut.
    CString strLabel = m_strText, strShortcut;
    const int nTab = m_strText.Find(_T('\t'));
    if (nTab >= 0) {
        strLabel = m_strText.Left(nTab);
        strShortcut = m_strText.Mid(nTab + 1);
    }
    const COLORREF clrOldText = pDC->GetTextColor();
    xText += g_QelGlobalUtils.ScaleByDPI(3);
    const CRect rectText(xText, rect.top, rect.right, rect.bottom);
    strLabel = PrepareLabel(pDC, strLabel, rectText.Width(), bCustomizeMode);
    // Embossed only where the look keeps its emboss setting and draws
    // disabled text embossed at all (the flat VS2012 line does not).
    const BOOL bEmboss = bDisabled && !bHighlight && pVM->m_bEmbossDisabledImages && pVM->UsesEmbossedDisabledText();
    DrawItemText(pDC, strLabel, rectText, DT_SINGLELINE | DT_VCENTER, clrText, bEmboss);

    // 24-26: shortcut and arrow.
    const BOOL bArrow = m_nID == QelMenuSubMenuId || m_bDrawDownArrow || m_bMenuOnly;
    const int cxGlyph = CQelPMenuImages::Size().cx;
    if (!strShortcut.IsEmpty()) {
        CRect rectShortcut = rectText;
        rectShortcut.right -= g_QelGlobalUtils.ScaleByDPI(3) + cxGlyph + (bArrow ? cxGlyph : 0);
        DrawItemText(pDC, strShortcut, rectShortcut, DT_SINGLELINE | DT_VCENTER | DT_RIGHT, clrText, bEmboss);
    }
    if (bArrow) {
        CFont* pOldArrowFont = pDC->SelectObject(&g_QelGlobalData.fontMarlett);
        const BOOL bRtl = m_pWndParent != NULL && m_pWndParent->GetSafeHwnd() != NULL &&
                          (m_pWndParent->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        const CString strGlyph = m_bDownGlyph ? _T("6") : (bRtl ? _T("3") : _T("4"));
        if (HasSplitArrow()) {
            m_rectButton = rect;
            m_rectButton.left = rect.right - pDC->GetTextExtent(strGlyph).cx;
            pVM->OnDrawMenuButtonSeparator(pDC, this, m_rectButton, bHighlight, bDisabled);
        }
        pDC->SetTextColor(clrText);
        CRect rectArrow = rect;
        pDC->DrawText(strGlyph, rectArrow, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
        pDC->SelectObject(pOldArrowFont);
    }

    // 27: restore.
    if (pOldFont != NULL) pDC->SelectObject(pOldFont);
    pDC->SetTextColor(clrOldText);
    pDC->SetBkMode(nOldBkMode);
    if (bUserPass) pDrawImages->EndDrawImage(userPass);
    if (pLocked != NULL) pLocked->EndDrawImage(lockedPass);
}
