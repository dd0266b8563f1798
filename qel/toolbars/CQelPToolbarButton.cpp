// A toolbar button (see the header): its image and the command manager, its
// archive and OLE form, measuring, drawing, groups and accessibility.
#include <afxres.h>

#include <algorithm>

#include "CCustomizeButton.h"
#include "CQelPCommandManager.h"
#include "CQelPDrawManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPKeyboardManager.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuHash.h"
#include "CQelPToolBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPUserToolsManager.h"
#include "CQelPVisualManager.h"
#include "CQelPWorkspace.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "QelStartup.h"

IMPLEMENT_SERIAL(CQelPToolbarButton, CObject, VERSIONABLE_SCHEMA | 1)

BOOL CQelPToolbarButton::m_bUpdateImages = TRUE;
BOOL CQelPToolbarButton::m_bWrapText = TRUE;
CString CQelPToolbarButton::m_strClipboardFormatName QEL_STARTUP(QelStartupToolbarButton);
CLIPFORMAT CQelPToolbarButton::m_cFormat = 0;

namespace {
// The first data version whose button archives carry the visible flag (6.41).
const int kVisibleFieldVersion = 0x60410;
// The size of the archive buffers of the OLE transfer.
const UINT kTransferBufferSize = 4096;

}  // namespace

// ---- Construction ------------------------------------------------------------------------

BOOL QelArchiveHasPrompt() {
    if (QelMenuHash.IsActive()) return TRUE;
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (pWorkspace == NULL || pWorkspace->m_nMajorVersion == -1) return TRUE;
    return pWorkspace->m_nMajorVersion > 20;
}

CQelPToolbarButton::CQelPToolbarButton()
    : m_bUserButton(FALSE),
      m_nID(0),
      m_nStyle(TBBS_BUTTON),
      m_bText(FALSE),
      m_bImage(TRUE),
      m_bWrap(FALSE),
      m_bWholeText(TRUE),
      m_bTextBelow(FALSE),
      m_bDragFromCollection(FALSE),
      m_dwdItemData(0),
      m_rect(0, 0, 0, 0),
      m_iImage(-1),
      m_iUserImage(-1),
      m_bLocked(FALSE),
      m_bIsHidden(FALSE),
      m_sizeTextBelow(0, 0),
      m_bDisableFill(FALSE),
      m_bExtraSize(FALSE),
      m_bHorz(TRUE),
      m_bVisible(TRUE),
      m_pWndParent(NULL),
      m_bOnGlass(FALSE),
      m_bTransferring(FALSE) {}

CQelPToolbarButton::CQelPToolbarButton(UINT uiID, int iImage, LPCTSTR lpszText, BOOL bUserButton, BOOL bLocked)
    : CQelPToolbarButton() {
    m_bLocked = bLocked;
    m_nID = uiID;
    m_bUserButton = bUserButton;
    SetImage(iImage);
    m_strText = lpszText;
    if (m_nID != 0 && !m_bLocked) SyncWithCommandManager();
}

CQelPToolbarButton::~CQelPToolbarButton() {}

void CQelPToolbarButton::SyncWithCommandManager() {
    CQelPCommandManager* pManager = GetCommandManager();
    int& iImage = m_bUserButton ? m_iUserImage : m_iImage;
    if (iImage == -1)
        iImage = pManager->GetCommandImage(m_nID, m_bUserButton);
    else
        pManager->SetCommandImage(m_nID, iImage, m_bUserButton);
}

void CQelPToolbarButton::SetImage(int iImage) {
    if (IsSeparator()) {
        m_iImage = iImage;  // the width of the separator
        return;
    }
    (m_bUserButton ? m_iUserImage : m_iImage) = iImage;
    if (!m_bLocked && m_nID != 0) {
        CQelPCommandManager* pManager = GetCommandManager();
        if (iImage == -1) {
            m_iImage = pManager->GetCommandImage(m_nID, FALSE);
            m_iUserImage = pManager->GetCommandImage(m_nID, TRUE);
            if (m_iImage == -1 && !m_bUserButton)
                m_bUserButton = TRUE;
            else if (m_iUserImage == -1 && m_bUserButton)
                m_bUserButton = FALSE;
        } else if (m_bUpdateImages || m_bUserButton) {
            pManager->SetCommandImage(m_nID, iImage, m_bUserButton);
        }
    }
    if (GetImage() < 0) {
        m_bImage = FALSE;
        m_bText = TRUE;
    }
}

void CQelPToolbarButton::CopyFrom(const CQelPToolbarButton& src) {
    m_nID = src.m_nID;
    m_bLocked = src.m_bLocked;
    m_bUserButton = src.m_bUserButton;
    m_nStyle = src.m_nStyle;
    SetImage(src.GetImage());
    m_strText = src.m_strText;
    m_bText = src.m_bText;
    m_bImage = src.m_bImage;
    m_bWrap = src.m_bWrap;
    m_strTextCustom = src.m_strTextCustom;
    m_bVisible = src.m_bVisible;
    m_dwdItemData = src.m_dwdItemData;
    m_bDragFromCollection = FALSE;
}

void CQelPToolbarButton::SetRect(const CRect& rect) {
    if (rect == m_rect) return;
    m_rect = rect;
    OnMove();
}

CQelPUserTool* CQelPToolbarButton::FindUserTool() const {
    if (g_pUserToolsManager == NULL || m_bUserButton) return NULL;
    return g_pUserToolsManager->FindTool(m_nID);
}

void CQelPToolbarButton::RestoreDefaultImage() {
    if (m_bUserButton || (int)m_nID < 1) return;
    if (g_pUserToolsManager != NULL && g_pUserToolsManager->FindTool(m_nID) != NULL) return;
    const int iDefault = CQelPToolBar::GetDefaultImage(m_nID);
    if (iDefault >= 0) {
        SetImage(iDefault);
        return;
    }
    if (!m_bImage) return;
    m_bImage = FALSE;
    m_bText = TRUE;
    if (m_strText.IsEmpty()) m_strText = CommandText(m_nID);
}

void CQelPToolbarButton::OnParentChanged(CWnd* pWndParent) {
    m_bExtraSize = FALSE;
    m_pWndParent = pWndParent;
    if (CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, pWndParent)) {
        SetControlAero(pBar->IsOnGlass());
        m_bExtraSize = pBar->AllowsExtraButtonSize();
    }
}

void CQelPToolbarButton::SetControlAero(BOOL bOnGlass) {
    m_bOnGlass = bOnGlass;
    HWND hwnd = GetControlWindow();
    if (hwnd != NULL) ::SendMessage(hwnd, QelM_ONSETCONTROLAERO, (WPARAM)bOnGlass, 0);
}

// ---- Texts ---------------------------------------------------------------------------------

CString CQelPToolbarButton::StripMnemonics(const CString& strText, BOOL bForPrefixOutput) {
    CString str = strText;
    str.Replace(_T("&&"), QelAmpPlaceholder);
    str.Remove(_T('&'));
    str.Replace(QelAmpPlaceholder, bForPrefixOutput ? _T("&&") : _T("&"));
    return str;
}

TCHAR CQelPToolbarButton::MnemonicOf(const CString& strText) {
    const int n = strText.GetLength();
    for (int i = 0; i < n - 1; i++) {
        if (strText[i] != _T('&')) continue;
        if (strText[i + 1] == _T('&')) {
            i++;  // a literal ampersand
            continue;
        }
        return (TCHAR)(UINT_PTR)::CharUpper((LPTSTR)(UINT_PTR)strText[i + 1]);
    }
    return 0;
}

CString CQelPToolbarButton::CommandText(UINT uiCmd) {
    CString str;
    if (uiCmd == 0 || uiCmd == (UINT)-1 || !str.LoadString(uiCmd)) return CString();
    const int iLineFeed = str.Find(_T('\n'));
    return iLineFeed < 0 ? CString() : str.Mid(iLineFeed + 1);
}

CString CQelPToolbarButton::CommandLabel(const CString& strResource) {
    const int nBuffer = 256;
    CString strLabel;
    AfxExtractSubString(strLabel, strResource.Left(nBuffer - 1), 1, _T('\n'));
    return strLabel;
}

CString CQelPToolbarButton::GetDisplayText() const {
    // The look's upper-case labels query (slot 125) decides for menu bars.
    if (m_pWndParent != NULL && QelIsKindOfName(m_pWndParent, "CQelPMenuBar") &&
        CQelPVisualManager::GetInstance()->QueryElementLook()) {
        CString str = m_strText;
        str.MakeUpper();
        return str;
    }
    return m_strText;
}

BOOL CQelPToolbarButton::CopyToMenuButton(CQelPToolbarMenuButton& menuButton) const {
    if (m_strText.IsEmpty() && m_nID != 0) menuButton.m_strText = CommandText(m_nID);
    return TRUE;
}

BOOL CQelPToolbarButton::IsCustomizable() const {
    const UINT id = m_nID;
    if (id >= 0xE110 && id <= 0xE11F) return FALSE;  // recent files
    if (id >= 0xF000 && id < 0xF1F0) return FALSE;   // system commands
    // -1, the command of an item that opens a sub-menu and of the
    // customization dialog's new menu, stays customizable: menus are edited too.
    if (id >= 0xFF00 && id != (UINT)-1) return FALSE;
    if (id >= 0xE210 && id <= 0xE21F) return FALSE;  // window list
    // The menu entry that stands for the user tools.
    if (g_pUserToolsManager != NULL && id == g_pUserToolsManager->GetToolsEntryCmd()) return FALSE;
    return TRUE;
}

// ---- Archive and OLE transfer ------------------------------------------------------------------

BOOL CQelPToolbarButton::IsArchiveVersionAtLeast(int nDataVersion) {
    if (QelMenuHash.IsActive()) return TRUE;
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (pWorkspace == NULL) return FALSE;
    // Nothing read or stored yet (-1): the oldest layout.
    return pWorkspace->GetDataVersion() >= nDataVersion;
}

void CQelPToolbarButton::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (DWORD)m_nID << (DWORD)m_nStyle << (LONG)GetImage() << m_strText << (LONG)m_bUserButton
           << (LONG)m_bDragFromCollection << (LONG)m_bText << (LONG)m_bImage;
        if (IsArchiveVersionAtLeast(kVisibleFieldVersion)) ar << (LONG)m_bVisible;
        return;
    }
    DWORD dwID = 0, dwStyle = 0;
    LONG lImage = -1, lUser = 0, lDrag = 0, lText = 0, lImageShown = 0;
    ar >> dwID >> dwStyle >> lImage >> m_strText >> lUser >> lDrag >> lText >> lImageShown;
    m_nID = dwID;
    m_nStyle = dwStyle;
    m_bUserButton = (BOOL)lUser;
    m_bDragFromCollection = (BOOL)lDrag;
    m_bText = (BOOL)lText;
    m_bImage = (BOOL)lImageShown;
    if (IsArchiveVersionAtLeast(kVisibleFieldVersion)) {
        LONG lVisible = TRUE;
        ar >> lVisible;
        m_bVisible = (BOOL)lVisible;
    }
    SetImage((int)lImage);
}

CLIPFORMAT CQelPToolbarButton::GetClipboardFormat() {
    if (m_cFormat != 0) return m_cFormat;
    CString strName = m_strClipboardFormatName;
    if (strName.IsEmpty())
        // The low 32 bits of the instance, as "%lx" gives them in either build.
        strName.Format(_T("QelToolbarButton%lx"), (unsigned long)(ULONG_PTR)AfxGetInstanceHandle());
    m_cFormat = (CLIPFORMAT)::RegisterClipboardFormat(strName);
    return m_cFormat;
}

BOOL CQelPToolbarButton::WriteToDataSource(COleDataSource* pDataSource) {
    if (!IsStorable()) return TRUE;
    if (pDataSource == NULL) return FALSE;
    const BOOL bSaved = m_bTransferring;
    m_bTransferring = TRUE;
    try {
        CSharedFile file(GMEM_MOVEABLE, kTransferBufferSize);
        {
            CArchive ar(&file, CArchive::store, kTransferBufferSize);
            ar.WriteClass(GetRuntimeClass());
            Serialize(ar);
            ar.Close();
        }
        pDataSource->CacheGlobalData(GetClipboardFormat(), file.Detach());
    } catch (CException* e) {
        // OLE, archive or memory failures: nothing was cached.
        e->Delete();
        m_bTransferring = bSaved;
        return FALSE;
    }
    m_bTransferring = bSaved;
    return TRUE;
}

CQelPToolbarButton* CQelPToolbarButton::CreateFromOleData(COleDataObject* pDataObject) {
    if (pDataObject == NULL) return NULL;
    CFile* pFile = pDataObject->GetFileData(GetClipboardFormat());
    if (pFile == NULL) return NULL;
    CQelPToolbarButton* pButton = NULL;
    try {
        CArchive ar(pFile, CArchive::load, kTransferBufferSize);
        CRuntimeClass* pClass = ar.ReadClass(RUNTIME_CLASS(CQelPToolbarButton));
        pButton = pClass != NULL ? DYNAMIC_DOWNCAST(CQelPToolbarButton, pClass->CreateObject()) : NULL;
        if (pButton != NULL) {
            pButton->m_bTransferring = TRUE;
            pButton->Serialize(ar);
            pButton->m_bTransferring = FALSE;
        }
        ar.Close();
    } catch (CException* e) {
        // An unknown class, short or malformed data: no button.
        e->Delete();
        delete pButton;
        pButton = NULL;
    }
    delete pFile;
    return pButton;
}

// ---- Measuring ---------------------------------------------------------------------------------

CSize CQelPToolbarButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) {
    if (!m_bVisible) return CSize(0, 0);
    if (IsSeparator())
        return bHorz ? CSize(m_iImage >= 1 ? m_iImage : g_QelGlobalUtils.ScaleByDPI(8), sizeDefault.cy)
                     : CSize(sizeDefault.cx, g_QelGlobalUtils.ScaleByDPI(8));

    const BOOL bImage = m_bImage && GetImage() >= 0;
    CSize size = sizeDefault;
    if (!bImage) {
        const CSize sizeExtra =
            UsesExtraSize() ? CQelPVisualManager::GetInstance()->GetButtonExtraBorder() : CSize(0, 0);
        size = bHorz ? CSize(sizeExtra.cx, sizeDefault.cy) : CSize(sizeDefault.cx, sizeExtra.cy);
    }
    m_sizeTextBelow = CSize(0, 0);
    if (m_strText.IsEmpty() || pDC == NULL) return size;

    if (m_bTextBelow && bHorz) {
        CRect rectText(0, 0, sizeDefault.cx * 3, sizeDefault.cy);
        pDC->DrawText(GetDisplayText(), rectText, DT_CENTER | DT_CALCRECT | (m_bWrapText ? DT_WORDBREAK : 0));
        m_sizeTextBelow = CSize(rectText.Width() + 2 * g_QelGlobalUtils.ScaleByDPI(3), rectText.Height());
        size.cx = std::max<int>(m_sizeTextBelow.cx, size.cx) + 4 * g_QelGlobalUtils.ScaleByDPI(3);
        size.cy = size.cy + m_sizeTextBelow.cy + 1;
    } else if (m_bText) {
        const int nWidth = pDC->GetTextExtent(StripMnemonics(GetDisplayText(), FALSE)).cx;
        const int nMargin = bImage ? 2 * g_QelGlobalUtils.ScaleByDPI(3) : 3 * g_QelGlobalUtils.ScaleByDPI(3);
        if (bHorz)
            size.cx += nWidth + nMargin;
        else
            size.cy += nWidth + nMargin;
    }
    return size;
}

// ---- Drawing -------------------------------------------------------------------------------------

void CQelPToolbarButton::FillBackground(CDC* pDC, const CRect& rect, BOOL bHighlight, BOOL bAlternate) {
    if (m_bDisableFill) return;
    CQelPVisualManager::QelButtonState state = CQelPVisualManager::ButtonsIsRegular;
    if (QelIsCustomizeMode() && !CQelPToolBar::m_bAltCustomizing && !m_bLocked)
        state = CQelPVisualManager::ButtonsIsRegular;
    else if (bHighlight)
        state = CQelPVisualManager::ButtonsIsHighlighted;
    else if (m_nStyle & (TBBS_CHECKED | TBBS_PRESSED))
        state = CQelPVisualManager::ButtonsIsPressed;
    if (bAlternate)
        CQelPVisualManager::GetInstance()->OnFillMenuImageRect(pDC, this, rect, state);
    else
        CQelPVisualManager::GetInstance()->OnFillButtonInterior(pDC, this, rect, state);
}

void CQelPToolbarButton::OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz,
                                BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    m_bHorz = bHorz;
    FillBackground(pDC, rect, bHighlight, FALSE);

    // 2-3: the image size, a user tool, the inner rectangle and the text size.
    const CSize sizeImage = pImages != NULL ? pImages->GetImageSize() : CSize(0, 0);
    CQelPUserTool* pUserTool = FindUserTool();
    CRect rectInner = rect;
    if (UsesExtraSize()) {
        const CSize sizeExtra = pVM->GetButtonExtraBorder();
        rectInner.DeflateRect(sizeExtra.cx / 2, sizeExtra.cy / 2);
    }
    const CString strDisplay = GetDisplayText();
    const CSize sizeText = pDC->GetTextExtent(StripMnemonics(strDisplay, FALSE));
    const BOOL bTextBelowHere = m_bTextBelow && bHorz;
    const BOOL bImageShown = m_bImage && GetImage() >= 0;

    // 4-5: the text allowance and the image area.
    int nAllowance = 0;
    if (m_bText && !m_strText.IsEmpty() && !bTextBelowHere)
        nAllowance = bImageShown ? sizeText.cx : sizeText.cx + g_QelGlobalUtils.ScaleByDPI(3);
    CSize sizeArea(rectInner.Width() - (bHorz ? nAllowance : 0), rectInner.Height() - (bHorz ? 0 : nAllowance));
    if (bTextBelowHere) sizeArea = CSize(rectInner.Width(), sizeImage.cy + 2 * g_QelGlobalUtils.ScaleByDPI(3));
    int xImage = (sizeArea.cx - sizeImage.cx) / 2, yImage = (sizeArea.cy - sizeImage.cy) / 2;
    int xText = g_QelGlobalUtils.ScaleByDPI(3), yText = g_QelGlobalUtils.ScaleByDPI(3);

    // 6: text beside the image.
    if (m_bText && !m_strText.IsEmpty() && !bTextBelowHere) {
        TEXTMETRIC tm = {};
        pDC->GetTextMetrics(&tm);
        if (bHorz) {
            xImage -= g_QelGlobalUtils.ScaleByDPI(3);
            yText = (sizeArea.cy - tm.tmHeight - 1) / 2;
        } else {
            yImage -= g_QelGlobalUtils.ScaleByDPI(3);
            xText = (sizeArea.cx - tm.tmHeight + 1) / 2;
        }
    }

    // 7-9: raised, shifted and faded images.
    const BOOL bPressedOrChecked = (m_nStyle & (TBBS_CHECKED | TBBS_PRESSED)) != 0;
    const BOOL bRaised = bHighlight && !bCustomizeMode && !IsMenuOpen() && pVM->m_bImageShadowOnHighlight &&
                         !g_QelGlobalData.IsHighContrastScheme() &&
                         (m_nStyle & (TBBS_CHECKED | TBBS_PRESSED | TBBS_DISABLED)) == 0;
    if (bPressedOrChecked && !bCustomizeMode && !pVM->m_bImageShadowOnHighlight && pVM->ShiftsPressedButtonContent()) {
        xImage++;
        yImage++;
        yText++;
        xText += bHorz ? 1 : -1;
    }
    const BOOL bFaded = !bHighlight && pVM->m_bFadeInactiveImages;
    const CPoint ptImage(rectInner.left + xImage, rectInner.top + yImage);

    auto drawImage = [&](BOOL bDisabled) {
        if (!bImageShown || pImages == NULL) return;
        if (pUserTool != NULL) {
            pUserTool->DrawToolIcon(pDC, CRect(ptImage, sizeImage));
        } else if (bRaised) {
            pImages->Draw(pDC, ptImage.x + 1, ptImage.y + 1, GetImage(), FALSE, bDisabled, FALSE, TRUE, bFaded, 255);
            pImages->Draw(pDC, ptImage.x - 1, ptImage.y - 1, GetImage(), FALSE, bDisabled, FALSE, FALSE, bFaded, 255);
        } else {
            pImages->Draw(pDC, ptImage.x, ptImage.y, GetImage(), FALSE, bDisabled, FALSE, FALSE, bFaded, 255);
        }
    };
    // 10-12: the image, drawn disabled in a second pass when the button is.
    const BOOL bSkipFirst = (m_nStyle & TBBS_DISABLED) && !(m_nStyle & TBBS_PRESSED) && !bCustomizeMode;
    if (!bSkipFirst) drawImage(FALSE);
    const BOOL bDisabledLook = bCustomizeMode ? !IsCustomizable() : (m_nStyle & TBBS_DISABLED) != 0;
    if (bSkipFirst) drawImage(bDisabledLook && bGrayDisabledButtons);

    // 13: the text.
    if (bTextBelowHere || (m_bText && !m_strText.IsEmpty())) {
        const int nState = bHighlight ? 2 : (bPressedOrChecked ? 1 : 0);
        COLORREF clrText = pVM->GetToolbarButtonTextColor(this, (CQelPVisualManager::QelButtonState)nState);
        // A look without its own toolbar text colour leaves the toolbars' one.
        if (clrText == QelNoColor) clrText = CQelPToolBar::GetTextColor();
        pDC->SetTextColor(clrText);
        CRect rectText = rectInner;
        UINT uiFormat = 0;
        if (!bTextBelowHere) {
            if (bImageShown) {
                // The label starts past the image, further off a large one.
                const int nGap = CQelPToolBar::LargeIcons ? 2 * g_QelGlobalUtils.ScaleByDPI(3) : 0;
                if (bHorz)
                    xText += sizeImage.cx + nGap;
                else
                    yText += sizeImage.cy + nGap;
                rectText.left = rectInner.left + xText + g_QelGlobalUtils.ScaleByDPI(3);
            } else {
                rectText.left = rectInner.left + g_QelGlobalUtils.ScaleByDPI(3) + 1;
            }
            uiFormat = DT_SINGLELINE;
        } else {
            yText += sizeImage.cy + g_QelGlobalUtils.ScaleByDPI(3);
            rectText.left = (rectInner.right - m_sizeTextBelow.cx + rectInner.left) / 2 + xText;
            rectText.right = (rectInner.right + m_sizeTextBelow.cx + rectInner.left) / 2;
            uiFormat = DT_CENTER | (m_bWrapText ? DT_WORDBREAK : 0);
        }
        if (bHorz) {
            rectText.top += yText;
            if (bTextBelowHere && UsesExtraSize()) rectText.OffsetRect(0, pVM->GetButtonExtraBorder().cy / 2);
            CString strOut = strDisplay;
            if (!g_QelGlobalData.bShowKeyboardCues && !QelIsCustomizeMode())
                strOut = strOut.Find(_T("&&")) >= 0 ? StripMnemonics(strOut, TRUE) : StripMnemonics(strOut, FALSE);
            DrawButtonText(pDC, strOut, rectText, uiFormat, clrText, nState);
        } else {
            // Text rotated along a vertical bar.
            const CString strDrawn = StripMnemonics(strDisplay, TRUE);
            const int nCenter = rectInner.CenterPoint().x;
            rectText.right = nCenter - sizeText.cy / 2;
            rectText.left = rectText.right + sizeText.cy;
            rectText.bottom = rectInner.bottom;
            rectText.top = yText + rectInner.top +
                           std::max<int>(0, (rectInner.bottom - sizeText.cx - (yText + rectInner.top)) / 2);
            pDC->DrawText(strDrawn, rectText, DT_SINGLELINE | DT_NOCLIP);
            // The mnemonic is underlined by hand while keyboard cues are shown.
            // Its position in the protected text (a doubled ampersand is two
            // placeholder characters there) is its position in the drawn text,
            // where the doubled ampersand stays two characters; both are
            // measured with the prefix processing that draws them.
            CString strProtected = strDisplay;
            strProtected.Replace(_T("&&"), QelAmpPlaceholder);
            const int iMnemonic = strProtected.Find(_T('&'));
            if (g_QelGlobalData.bShowKeyboardCues && !QelIsCustomizeMode() && iMnemonic >= 0) {
                CRect rectTo(0, 0, 0, 0), rectPast(0, 0, 0, 0);
                pDC->DrawText(strDrawn.Left(iMnemonic), rectTo, DT_CALCRECT | DT_NOCLIP | DT_SINGLELINE);
                pDC->DrawText(strDrawn.Left(iMnemonic + 1), rectPast, DT_CALCRECT | DT_NOCLIP | DT_SINGLELINE);
                const int x = rect.CenterPoint().x - sizeText.cy / 2;
                CPen pen(PS_SOLID, 1, clrText);
                CPen* pOldPen = clrText != RGB(0, 0, 0) ? pDC->SelectObject(&pen) : NULL;
                pDC->MoveTo(x, rectText.top + rectPast.Width());
                pDC->LineTo(x, rectText.top + rectTo.Width());
                if (pOldPen != NULL) pDC->SelectObject(pOldPen);
            }
        }
    }

    // 14: the border.
    if (!bCustomizeMode && HasHotBorder() && bDrawBorder) {
        if (bPressedOrChecked)
            pVM->OnDrawButtonBorder(pDC, this, rect, CQelPVisualManager::ButtonsIsPressed);
        else if (bHighlight && (m_nStyle & (TBBS_CHECKED | TBBS_DISABLED | TBBS_INDETERMINATE)) == 0)
            pVM->OnDrawButtonBorder(pDC, this, rect, CQelPVisualManager::ButtonsIsHighlighted);
    }
}

void CQelPToolbarButton::DrawButtonText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                                        COLORREF clrText, int nState) {
    if (!g_bDrawOnGlass) {
        pDC->DrawText(strText, rectText, uiDTFlags);
        return;
    }
    COLORREF clr = clrText;
    if (!KeepsTextColorOnGlass()) {
        const BOOL bDisabled = (m_nStyle & TBBS_DISABLED) != 0;
        clr = bDisabled ? RGB(128, 128, 128) : RGB(0, 0, 0);
        CWnd* pFrame =
            m_pWndParent != NULL && m_pWndParent->GetSafeHwnd() != NULL ? m_pWndParent->GetTopLevelFrame() : NULL;
        // The look's white-content-on-glass query is slot 68.
        if (pFrame != NULL && pFrame->IsZoomed() && !g_QelGlobalData.bIsWin7Plus &&
            CQelPVisualManager::GetInstance()->HasButtonFrameForState(this, (CQelPVisualManager::QelButtonState)nState))
            clr = bDisabled ? RGB(0xC0, 0xC0, 0xC0) : RGB(255, 255, 255);
    }
    CQelPVisualManager::GetInstance()->DrawTextOnGlass(pDC, strText, rectText, uiDTFlags, 10, clr);
}

BOOL CQelPToolbarButton::DrawCommandListField(CDC* pDC, const CRect& rect, int nNameWidth, int nMinWidth, int nInset,
                                              CRect& rectField) {
    rectField = rect;
    rectField.left =
        std::max<int>(rect.right - std::max<int>(nMinWidth, rect.right - (rect.left + nNameWidth) - 10), rect.left);
    rectField.DeflateRect(nInset, nInset);
    if (rectField.Width() <= 0) return FALSE;
    pDC->FillRect(rectField, &g_QelGlobalData.brWindow);
    pDC->Draw3dRect(rectField, g_QelGlobalData.clrBtnShadow, g_QelGlobalData.clrBtnShadow);
    return TRUE;
}

int CQelPToolbarButton::DrawInCommandList(CDC* pDC, const CRect& rect, BOOL bSelected) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    const BOOL bTextShown = m_bText;
    m_bText = FALSE;

    // The strip: user images (their DPI copy when it holds images), or the
    // menu images when they match the standard images.
    CQelPToolBarImages* pImages = NULL;
    if (m_bUserButton) {
        pImages = CQelPToolBar::GetUserImages(TRUE);
    } else {
        CQelPToolBarImages& menu = CQelPToolBar::GetGlobalMenuImages();
        CQelPToolBarImages& images = CQelPToolBar::GetGlobalImages();
        pImages = menu.GetCount() == images.GetCount() && menu.GetCount() > 0 ? &menu : &images;
    }
    CQelPUserTool* pUserTool = FindUserTool();
    SIZE sizeMenuImage;
    CQelPToolBar::GetMenuImageSize(sizeMenuImage);
    const int nColumn = sizeMenuImage.cx + 6;
    const BOOL bHasImage = (pImages != NULL && GetImage() >= 0) || pUserTool != NULL;

    CRect rectRow = rect;
    const CRect rectColumn(rect.left, rect.top, rect.left + nColumn, rect.bottom);
    if (bSelected && !pVM->UsesMenuGutter() && bHasImage) {
        pVM->OnFillButtonInterior(pDC, this, rectColumn, CQelPVisualManager::ButtonsIsHighlighted);
        pVM->OnDrawButtonBorder(pDC, this, rectColumn, CQelPVisualManager::ButtonsIsHighlighted);
        rectRow.left = rectColumn.right;
    }
    COLORREF clrText = pVM->OnDrawButtonsListItem(pDC, rectRow, bSelected);
    if (clrText == QelNoColor) clrText = bSelected ? g_QelGlobalData.clrTextHilite : g_QelGlobalData.clrBtnText;

    if (bHasImage) {
        if (pUserTool != NULL) {
            pUserTool->DrawToolIcon(pDC, rectColumn);
        } else {
            const BOOL bFaded = !bSelected && pVM->m_bFadeInactiveImages;
            const BOOL bRaised = bSelected && pVM->m_bImageShadowOnHighlight && !g_QelGlobalData.IsHighContrastScheme();
            const CSize sizeStrip = pImages->GetImageSize();
            const BOOL bStretch = (g_QelGlobalData.bDpiScaling && g_QelGlobalData.dblDpiScale != 1.0 &&
                                   !CQelPToolBar::m_bDontScaleImages) ||
                                  (m_bUserButton && sizeStrip != CSize(sizeMenuImage));
            CPoint pt(rect.left + 3, rect.top + 3);
            if (!bStretch && g_QelGlobalData.bDpiScaling && CQelPToolBar::m_bDontScaleImages)
                pt += CSize((sizeMenuImage.cx - sizeStrip.cx) / 2, (sizeMenuImage.cy - sizeStrip.cy) / 2);
            // A strip without images starts no pass and takes no lock: only a
            // pass that started is ended (which releases the lock).
            QelImagePassState ps;
            if (pImages->PrepareDrawImage(ps, bStretch ? CSize(sizeMenuImage) : CSize(0, 0), bFaded)) {
                if (bRaised) {
                    pImages->Draw(pDC, pt.x + 1, pt.y + 1, GetImage(), FALSE, FALSE, FALSE, TRUE, bFaded);
                    pImages->Draw(pDC, pt.x - 1, pt.y - 1, GetImage(), FALSE, FALSE, FALSE, FALSE, bFaded);
                } else {
                    pImages->Draw(pDC, pt.x, pt.y, GetImage(), FALSE, FALSE, FALSE, FALSE, bFaded);
                }
                pImages->EndDrawImage(ps);
            }
        }
    }

    const CString strText = GetDisplayText();
    int nResult = nColumn;
    if (!strText.IsEmpty()) {
        CRect rectText = rect;
        rectText.left = rect.left + sizeMenuImage.cx + 2 + 2 * g_QelGlobalUtils.ScaleByDPI(4);
        pDC->SetTextColor(clrText);
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER);
        pDC->SetBkMode(nOldMode);
        const int nRoom = std::max<int>(0, rect.right - rectText.left);
        nResult += std::min<int>(pDC->GetTextExtent(strText).cx, nRoom);
    }
    m_bText = bTextShown;
    return nResult;
}

// ---- Groups ----------------------------------------------------------------------------------------

namespace {
// Whether a button ends a group: the next visible button starts a new one.
BOOL EndsGroup(const CQelPToolbarButton* p) {
    return p->m_bWrap || p->IsSeparator() || const_cast<CQelPToolbarButton*>(p)->GetControlWindow() != NULL;
}
}  // namespace

BOOL CQelPToolbarButton::IsFirstInGroup() const {
    CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, m_pWndParent);
    if (pBar == NULL || (CQelPToolbarButton*)pBar->GetCustomizeButton() == this) return FALSE;
    BOOL bFirst = TRUE;
    for (POSITION pos = pBar->GetAllButtons().GetHeadPosition(); pos != NULL;) {
        const CQelPToolbarButton* p = (const CQelPToolbarButton*)pBar->GetAllButtons().GetNext(pos);
        if (p == this) return bFirst;
        if (p->IsVisible()) bFirst = EndsGroup(p);
    }
    return FALSE;
}

BOOL CQelPToolbarButton::IsLastInGroup() const {
    CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, m_pWndParent);
    if (pBar == NULL || (CQelPToolbarButton*)pBar->GetCustomizeButton() == this) return FALSE;
    if (m_bWrap) return TRUE;
    BOOL bLast = TRUE;
    for (POSITION pos = pBar->GetAllButtons().GetTailPosition(); pos != NULL;) {
        const CQelPToolbarButton* p = (const CQelPToolbarButton*)pBar->GetAllButtons().GetPrev(pos);
        if ((CQelPToolbarButton*)pBar->GetCustomizeButton() == p) continue;
        if (p == this) return bLast;
        if (p->IsVisible()) bLast = p->IsSeparator() || const_cast<CQelPToolbarButton*>(p)->GetControlWindow() != NULL;
    }
    return FALSE;
}

// ---- Frames: tips, accelerators, accessibility -----------------------------------------------------

namespace {
// The frame that answers for a button: the active in-place frame when one is
// set, else the window's top-level frame; without a window the main window
// when it is a frame.
CWnd* FrameForButton(const CWnd* pWnd) {
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) return GetTopLevelFrameOrOverride(const_cast<CWnd*>(pWnd));
    CWnd* pOverride = GetTopLevelFrameOrOverride(NULL);
    if (pOverride != NULL) return pOverride;
    CWnd* pMain = AfxGetMainWnd();
    return pMain != NULL && pMain->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? pMain : NULL;
}
}  // namespace

int CQelPToolbarButton::OnToolHitTest(const CWnd* pWnd, TOOLINFO* pTI) {
    // The library's SDI and MDI frames answer for their buttons; another
    // frame kind has no say.
    CWnd* pFrame = FrameForButton(pWnd);
    if (CQelPMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pFrame))
        return pMDIFrame->OnMenuButtonToolHitTest(this, pTI);
    if (CQelPFrameWnd* pSDIFrame = DYNAMIC_DOWNCAST(CQelPFrameWnd, pFrame))
        return pSDIFrame->OnMenuButtonToolHitTest(this, pTI);
    return 0;
}

BOOL CQelPToolbarButton::FillToolInfo(TTTOOLINFOW* pTI, const CString& strText) const {
    const size_t cb = (strText.GetLength() + 1) * sizeof(WCHAR);
    pTI->lpszText = (LPWSTR)malloc(cb);
    if (pTI->lpszText == NULL) return FALSE;
    memcpy(pTI->lpszText, (LPCWSTR)strText, cb);
    pTI->uId = m_nID;
    pTI->rect = m_rect;
    return TRUE;
}

BOOL CQelPToolbarButton::GetAcceleratorText(CString& strText) const {
    CWnd* pFrame = FrameForButton(m_pWndParent);
    if (pFrame == NULL) return FALSE;
    if (CQelPKeyboardManager::LookupCommandAccelerators(m_nID, strText, pFrame, TRUE)) return TRUE;
    CFrameWnd* pFrameWnd = DYNAMIC_DOWNCAST(CFrameWnd, pFrame);
    CWnd* pActive = pFrameWnd != NULL ? pFrameWnd->GetActiveFrame() : NULL;
    return pActive != NULL && pActive != pFrame &&
           CQelPKeyboardManager::LookupCommandAccelerators(m_nID, strText, pActive, FALSE);
}

BOOL CQelPToolbarButton::FillAccessibilityData(CWnd* pParent, QelAccessibilityData& data) {
    data.Clear();
    CString strName = m_strText;
    if (strName.IsEmpty() && m_nID != 0 && m_nID != (UINT)-1) strName = CommandText(m_nID);
    strName.Remove(_T('&'));
    data.m_strAccName = strName;
    data.m_strAccDefAction = _T("Press");
    CWnd* pFrame = pParent != NULL && pParent->GetSafeHwnd() != NULL ? pParent->GetTopLevelFrame() : NULL;
    if (CFrameWnd* pFrameWnd = DYNAMIC_DOWNCAST(CFrameWnd, pFrame); pFrameWnd != NULL && m_nID != 0)
        pFrameWnd->GetMessageString(m_nID, data.m_strDescription);
    GetAcceleratorText(data.m_strAccKeys);
    data.m_bAccState = 1;
    data.m_nAccRole = ROLE_SYSTEM_PUSHBUTTON;
    int nState = STATE_SYSTEM_FOCUSABLE;
    if (m_nStyle & TBBS_CHECKED) nState |= STATE_SYSTEM_CHECKED;
    if (m_nStyle & TBBS_DISABLED) nState |= STATE_SYSTEM_UNAVAILABLE;
    nState |= (m_nStyle & TBBS_PRESSED) ? STATE_SYSTEM_FOCUSED : STATE_SYSTEM_HOTTRACKED;
    data.m_nAccHit = nState;
    data.m_rectAccLocation = m_rect;
    if (pParent != NULL && pParent->GetSafeHwnd() != NULL) pParent->ClientToScreen(&data.m_rectAccLocation);
    return TRUE;
}

// ---- Hosted controls ----------------------------------------------------------------------------

void CQelPToolbarButton::EnableWindow(BOOL bEnable) {
    HWND hwnd = GetControlWindow();
    if (hwnd != NULL) ::EnableWindow(hwnd, bEnable);
}

BOOL CQelPToolbarButton::IsWindowVisible() {
    HWND hwnd = GetControlWindow();
    return hwnd != NULL && ::IsWindowVisible(hwnd);
}

BOOL CQelPToolbarButton::IsOwnerOf(HWND hwnd) {
    HWND hwndControl = GetControlWindow();
    if (hwndControl == NULL || hwnd == NULL) return FALSE;
    return hwndControl == hwnd || ::IsChild(hwndControl, hwnd);
}

BOOL CQelPToolbarButton::HasFocus() {
    HWND hwndControl = GetControlWindow();
    if (hwndControl == NULL) return FALSE;
    HWND hwndFocus = ::GetFocus();
    return hwndFocus == hwndControl || ::IsChild(hwndControl, hwndFocus);
}
