// The colour menu button (see the header).
#include "CColorPopup.h"
#include "CQelPColorBar.h"
#include "CQelPColorMenuButton.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPToolBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelMenuPlacement.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_SERIAL(CQelPColorMenuButton, CQelPToolbarMenuButton, VERSIONABLE_SCHEMA | 1)

CQelPColorMenuButton::CQelPColorMenuButton()
    : m_Color(QelNoColor),
      m_colorAutomatic(0),
      m_nColumns(-1),
      m_nVertDockColumns(-1),
      m_nHorzDockRows(-1),
      m_bIsAutomaticButton(FALSE),
      m_bIsOtherButton(FALSE),
      m_bIsDocumentColors(FALSE),
      m_bStdColorDlg(FALSE) {}

CQelPColorMenuButton::CQelPColorMenuButton(UINT uiCmdID, LPCTSTR lpszText, CPalette* pPalette)
    : CQelPColorMenuButton() {
    m_nID = uiCmdID;
    m_strText = lpszText;
    if (pPalette != NULL) CQelPColorBar::FillColorsFromPalette(pPalette, m_Colors);
}

CQelPColorMenuButton::~CQelPColorMenuButton() {}

void CQelPColorMenuButton::EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable) {
    m_bIsAutomaticButton = bEnable;
    if (bEnable) {
        m_strAutomaticButtonLabel = lpszLabel;
        m_colorAutomatic = colorAutomatic;
    }
}

void CQelPColorMenuButton::EnableOtherButton(LPCTSTR lpszLabel, BOOL bAltColorDlg, BOOL bEnable) {
    m_bIsOtherButton = bEnable;
    if (bEnable) {
        m_strOtherButtonLabel = lpszLabel;
        m_bStdColorDlg = !bAltColorDlg;
    }
}

void CQelPColorMenuButton::EnableDocumentColors(LPCTSTR lpszLabel, BOOL bShow) {
    m_bIsDocumentColors = bShow;
    if (bShow) m_strDocumentColorsLabel = lpszLabel;
}

// ---- Archive ----------------------------------------------------------------------------------

void CQelPColorMenuButton::Serialize(CArchive& ar) {
    CQelPToolbarMenuButton::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (int)m_Colors.GetSize();
        for (INT_PTR i = 0; i < m_Colors.GetSize(); i++) ar << (DWORD)m_Colors[i];
        ar << m_nColumns << m_nHorzDockRows << m_nVertDockColumns;
        ar << (int)m_bIsAutomaticButton << (int)m_bIsOtherButton << (int)m_bIsDocumentColors;
        ar << m_strAutomaticButtonLabel << m_strOtherButtonLabel << m_strDocumentColorsLabel;
        ar << (DWORD)m_colorAutomatic << (int)m_bStdColorDlg;
        return;
    }
    int nCount = 0;
    ar >> nCount;
    // A count no archive of ours writes: the archive is damaged.
    if (nCount < 0 || nCount > 0x10000) AfxThrowArchiveException(CArchiveException::badIndex);
    m_Colors.SetSize(nCount);
    for (int i = 0; i < nCount; i++) {
        DWORD dw = 0;
        ar >> dw;
        m_Colors[i] = dw;
    }
    int n = 0;
    ar >> m_nColumns >> m_nHorzDockRows >> m_nVertDockColumns;
    ar >> n;
    m_bIsAutomaticButton = n;
    ar >> n;
    m_bIsOtherButton = n;
    ar >> n;
    m_bIsDocumentColors = n;
    ar >> m_strAutomaticButtonLabel >> m_strOtherButtonLabel >> m_strDocumentColorsLabel;
    DWORD dw = 0;
    ar >> dw;
    m_colorAutomatic = dw;
    ar >> n;
    m_bStdColorDlg = n;
    m_Palette.DeleteObject();

    // The colour is not stored: take the one another button of the command shows.
    CObList lst;
    if (CQelPToolBar::FindButtonsByCommand(m_nID, lst) > 0) {
        for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) {
            CQelPColorMenuButton* pOther = DYNAMIC_DOWNCAST(CQelPColorMenuButton, lst.GetNext(pos));
            if (pOther != NULL && pOther != this && pOther->m_Color != QelNoColor) m_Color = pOther->m_Color;
        }
    }
}

void CQelPColorMenuButton::CopyFrom(const CQelPToolbarButton& s) {
    CQelPToolbarMenuButton::CopyFrom(s);
    const CQelPColorMenuButton* src = DYNAMIC_DOWNCAST(CQelPColorMenuButton, const_cast<CQelPToolbarButton*>(&s));
    if (src == NULL) return;
    m_Color = src->m_Color;
    m_Colors.Copy(src->m_Colors);
    m_nColumns = src->m_nColumns;
    m_nVertDockColumns = src->m_nVertDockColumns;
    m_nHorzDockRows = src->m_nHorzDockRows;
    m_bIsAutomaticButton = src->m_bIsAutomaticButton;
    m_bIsOtherButton = src->m_bIsOtherButton;
    m_bIsDocumentColors = src->m_bIsDocumentColors;
    m_strAutomaticButtonLabel = src->m_strAutomaticButtonLabel;
    m_strOtherButtonLabel = src->m_strOtherButtonLabel;
    m_strDocumentColorsLabel = src->m_strDocumentColorsLabel;
    m_colorAutomatic = src->m_colorAutomatic;
    m_bStdColorDlg = src->m_bStdColorDlg;
}

// ---- Colour ----------------------------------------------------------------------------------

void CQelPColorMenuButton::SetColor(COLORREF clr, BOOL bNotify) {
    m_Color = clr;
    if (m_pWndParent != NULL && m_pWndParent->GetSafeHwnd() != NULL) m_pWndParent->InvalidateRect(m_rect);
    if (!bNotify) return;
    CObList lst;
    if (CQelPToolBar::FindButtonsByCommand(m_nID, lst) > 0) {
        for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) {
            CQelPColorMenuButton* pOther = DYNAMIC_DOWNCAST(CQelPColorMenuButton, lst.GetNext(pos));
            if (pOther != NULL && pOther != this) pOther->SetColor(clr, FALSE);
        }
    }
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPColorBar* pBar = DYNAMIC_DOWNCAST(CQelPColorBar, QelAllToolbars.GetNext(pos));
        if (pBar != NULL && pBar->m_nCommandID == m_nID) pBar->SetColor(clr);
    }
}

BOOL CQelPColorMenuButton::OpenColorDialog(const COLORREF colorDefault, COLORREF& colorRes) {
    return CQelPColorBar::RunColorDialog(m_bStdColorDlg, colorDefault, colorRes);
}

CQelPPopupMenu* CQelPColorMenuButton::CreatePopupMenu() {
    CList<COLORREF, COLORREF> lstDocColors;
    if (m_bIsDocumentColors && m_pWndParent != NULL && m_pWndParent->GetSafeHwnd() != NULL) {
        if (CWnd* pFrame = GetTopLevelFrameOrOverride(m_pWndParent))
            pFrame->SendMessage(QelTOOLBAR__GETDOCUMENTCOLORS, (WPARAM)m_nID, (LPARAM)&lstDocColors);
    }
    CColorPopup* pPopup =
        new CColorPopup(m_Colors, m_Color, m_bIsAutomaticButton ? (LPCTSTR)m_strAutomaticButtonLabel : NULL,
                        m_bIsOtherButton ? (LPCTSTR)m_strOtherButtonLabel : NULL,
                        m_bIsDocumentColors ? (LPCTSTR)m_strDocumentColorsLabel : NULL, lstDocColors, m_nColumns,
                        m_nHorzDockRows, m_nVertDockColumns, m_colorAutomatic, m_nID);
    pPopup->m_bEnabledInCustomizeMode = FALSE;
    pPopup->m_wndColorBar.m_bStdColorDlg = m_bStdColorDlg;
    return pPopup;
}

// ---- Parent and drawing -----------------------------------------------------------------------

void QelDropDownButtonParentChanged(CQelPToolbarMenuButton& button, CWnd* pWndParent) {
    button.CQelPToolbarButton::OnParentChanged(pWndParent);
    // The drop-down arrow is always drawn (a button without a parent keeps
    // the flag for the next one).
    button.m_bDrawDownArrow = TRUE;
    if (pWndParent == NULL) return;
    if (QelIsMenuBarWindow(pWndParent)) button.m_bText = TRUE;
    // In a popup menu the button is a menu item; anywhere else a bar button.
    button.m_bMenuMode = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pWndParent) != NULL;
    if (button.m_bMenuMode) button.m_bText = TRUE;
}

int QelDropDownButtonDrawInCommandList(CQelPToolbarMenuButton& button, CDC* pDC, const CRect& rect, BOOL bSelected) {
    const UINT uiID = button.m_nID;
    button.m_nID = 0;
    const int n = button.CQelPToolbarMenuButton::DrawInCommandList(pDC, rect, bSelected);
    button.m_nID = uiID;
    return n;
}

void CQelPColorMenuButton::OnParentChanged(CWnd* pWndParent) { QelDropDownButtonParentChanged(*this, pWndParent); }

int CQelPColorMenuButton::DrawInCommandList(CDC* pDC, const CRect& rect, BOOL bSelected) {
    return QelDropDownButtonDrawInCommandList(*this, pDC, rect, bSelected);
}

void CQelPColorMenuButton::OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz,
                                  BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) {
    // As the menu button draws: a menu item in a menu, a split drop-down
    // button (main part and arrow) on a bar.
    CQelPToolbarMenuButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                                   bGrayDisabledButtons);
    if (!m_bImage || GetImage() < 0 || pImages == NULL) return;

    CPalette* pOldPalette = NULL;
    if (g_QelGlobalData.nBitsPerPixel == 8) {
        if (m_Palette.GetSafeHandle() == NULL) CQelPColorBar::CreatePaletteFromColors(m_Colors, m_Palette);
        if (m_Palette.GetSafeHandle() != NULL) {
            pOldPalette = pDC->SelectPalette(&m_Palette, FALSE);
            pDC->RealizePalette();
        }
    } else if (m_Palette.GetSafeHandle() != NULL) {
        m_Palette.DeleteObject();
    }

    CRect rectColor = pImages->GetLastImageRect();
    if (!rectColor.IsRectEmpty()) {
        rectColor.top = rectColor.bottom - (CQelPToolBar::LargeIcons && !m_bMenuMode ? 10 : 5);
        rectColor.OffsetRect(0, 1);
        CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
        const UINT uiStyle = m_nStyle;
        if (bHighlight && !bCustomizeMode && pVM != NULL && pVM->m_bImageShadowOnHighlight &&
            !g_QelGlobalData.IsHighContrastScheme() && (uiStyle & 0x70000) == 0) {
            pDC->FillSolidRect(rectColor, g_QelGlobalData.clrThemeShadow);
            rectColor.OffsetRect(-1, -1);
        }
        COLORREF color = (uiStyle & TBBS_DISABLED) ? g_QelGlobalData.clrThemeShadow
                         : m_Color == QelNoColor   ? m_colorAutomatic
                                                   : m_Color;
        CBrush br(PALETTERGB(GetRValue(color), GetGValue(color), GetBValue(color)));
        CBrush* pOldBrush = pDC->SelectObject(&br);
        CPen* pOldPen = (CPen*)pDC->SelectStockObject(NULL_PEN);
        // Rectangle leaves the right and bottom edge out with the null pen.
        pDC->Rectangle(rectColor.left, rectColor.top, rectColor.right + 1, rectColor.bottom + 1);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
        if (pVM != NULL && pVM->m_bMenuFlatLook) {
            if (color == g_QelGlobalData.clrThemeFace) {
                CBrush brFrame(g_QelGlobalData.clrThemeDkShadow);
                pDC->FrameRect(rectColor, &brFrame);
            }
        } else {
            pDC->Draw3dRect(rectColor, g_QelGlobalData.clrThemeShadow, g_QelGlobalData.clrThemeLight);
        }
    }
    if (pOldPalette != NULL) pDC->SelectPalette(pOldPalette, FALSE);
}
