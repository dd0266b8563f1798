// The menu button: its sub-button list, menu handle round trip, archive,
// bar face, click and opening, and its role as a popup menu item (see the
// header). The item drawing itself lives in CQelPToolbarMenuItem.cpp.
#include "CQelPCommandManager.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPKeyboardManager.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuHash.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPTearOffManager.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager.h"
#include "CQelPWorkspace.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

IMPLEMENT_SERIAL(CQelPToolbarMenuButton, CQelPToolbarButton, VERSIONABLE_SCHEMA | 1)

namespace {
// The first data version whose menu button archives carry the palette fields,
// and the one version that wrote them without a reader for them.
const int kPaletteFieldsVersion = 0x60520;
const int kPaletteFieldsUnreadVersion = 0x70000;

BOOL IsRealCommand(UINT uiID) { return uiID != 0 && uiID != QelMenuSubMenuId; }
BOOL IsSystemCommand(UINT uiID) { return uiID >= 0xF000 && uiID < 0xF1F0; }

// Whether the archive carries the palette fields: always while the menu hash
// writes or reads, else by the workspace's stored data version (none without
// a workspace or before any state was stored, version -1). The version that
// wrote the fields but could not read them back stores none: an archive is
// always read back exactly as it was written.
BOOL CarriesPaletteFields() {
    if (QelMenuHash.IsActive()) return TRUE;
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (pWorkspace == NULL) return FALSE;
    const int nVersion = pWorkspace->GetDataVersion();
    return nVersion >= kPaletteFieldsVersion && nVersion != kPaletteFieldsUnreadVersion;
}
}  // namespace

// ---- Construction -----------------------------------------------------------------------

CQelPToolbarMenuButton::CQelPToolbarMenuButton()
    : m_listCommands(10),
      m_bDrawDownArrow(FALSE),
      m_bMenuMode(FALSE),
      m_pPopupMenu(NULL),
      m_bDefault(FALSE),
      m_bClickedOnMenu(FALSE),
      m_bDelayedPopup(FALSE),
      m_bMenuOnly(FALSE),
      m_uiTearOffBarID(0),
      m_bIsRadio(FALSE),
      m_pWndMessage(NULL),
      m_bMenuPaletteMode(FALSE),
      m_nPaletteRows(1),
      m_bDownGlyph(FALSE),
      m_bOpenAtCorner(FALSE),
      m_rectArrow(0, 0, 0, 0),
      m_rectButton(0, 0, 0, 0) {}

CQelPToolbarMenuButton::CQelPToolbarMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText, BOOL bUserButton)
    : CQelPToolbarMenuButton() {
    m_nID = uiID;
    m_bUserButton = bUserButton;
    SetImage(iImage);
    m_strText = lpszText != NULL ? lpszText : _T("");
    CreateFromMenu(hMenu);
}

CQelPToolbarMenuButton::~CQelPToolbarMenuButton() {
    // The closing popup must not call back into a deleted button.
    if (m_pPopupMenu != NULL && m_pPopupMenu->m_pParentBtn == this) m_pPopupMenu->m_pParentBtn = NULL;
    RemoveAllSubButtons();
    if (m_uiTearOffBarID != 0 && g_pTearOffMenuManager != NULL)
        g_pTearOffMenuManager->AdjustUsage(m_uiTearOffBarID, FALSE);
}

void CQelPToolbarMenuButton::RemoveAllSubButtons() {
    while (!m_listCommands.IsEmpty()) delete m_listCommands.RemoveHead();
}

CQelPPopupMenu* CQelPToolbarMenuButton::GetListPopup() const {
    CQelPPopupMenuBar* pBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, GetParentWnd());
    CQelPPopupMenu* pMenu = pBar != NULL ? pBar->GetPopupMenu() : NULL;
    return pMenu != NULL && pMenu->IsListMode() ? pMenu : NULL;
}

// ---- Menu handles ---------------------------------------------------------------------------

void CQelPToolbarMenuButton::CreateFromMenu(HMENU hMenu) {
    RemoveAllSubButtons();
    if (hMenu == NULL || !::IsMenu(hMenu)) return;
    const UINT uiDefault = ::GetMenuDefaultItem(hMenu, FALSE, GMDI_USEDISABLED);
    const int n = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < n; i++) {
        // Sub-items take this button's own class.
        CQelPToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, GetRuntimeClass()->CreateObject());
        if (pItem == NULL) AfxThrowMemoryException();
        pItem->m_nID = ::GetMenuItemID(hMenu, i);
        const int nLen = ::GetMenuString(hMenu, i, NULL, 0, MF_BYPOSITION);
        if (nLen > 0) {
            CString strText;
            ::GetMenuString(hMenu, i, strText.GetBuffer(nLen + 1), nLen + 1, MF_BYPOSITION);
            strText.ReleaseBuffer();
            pItem->m_strText = strText;
        }
        if (pItem->m_nID == QelMenuSubMenuId) {
            if (g_pTearOffMenuManager != NULL)
                pItem->SetTearOff(CQelPTearOffManager::DecodeMenuItemCommand(pItem->m_strText));
            pItem->CreateFromMenu(::GetSubMenu(hMenu, i));
        } else if (pItem->m_nID == uiDefault) {
            pItem->m_bDefault = TRUE;
        }
        const UINT uiState = ::GetMenuState(hMenu, i, MF_BYPOSITION);
        if (uiState & MF_MENUBREAK) pItem->m_nStyle |= TBBS_BREAK;
        if (uiState & (MF_GRAYED | MF_DISABLED)) pItem->m_nStyle |= TBBS_DISABLED;
        if (uiState & MF_CHECKED) {
            pItem->m_nStyle |= TBBS_CHECKED;
            if (uiState & MFT_RADIOCHECK) pItem->m_bIsRadio = TRUE;
        }
        if (pItem->m_nID == 0) pItem->m_nStyle |= TBBS_SEPARATOR;
        m_listCommands.AddTail(pItem);
    }
}

HMENU CQelPToolbarMenuButton::CreateMenu() const {
    if (m_listCommands.IsEmpty() && IsRealCommand(m_nID) && !m_bMenuOnly) return NULL;
    HMENU hMenu = ::CreatePopupMenu();
    if (hMenu == NULL) return NULL;
    UINT uiDefault = 0;
    for (POSITION pos = m_listCommands.GetHeadPosition(); pos != NULL;) {
        const CQelPToolbarMenuButton* pItem = (const CQelPToolbarMenuButton*)m_listCommands.GetNext(pos);
        UINT uiFlags = MF_STRING;
        if (pItem->m_nStyle & TBBS_BREAK) uiFlags |= MF_MENUBREAK;
        if (pItem->m_nStyle & TBBS_DISABLED) uiFlags |= MF_DISABLED;
        if (pItem->m_nStyle & TBBS_CHECKED) uiFlags |= MF_CHECKED;
        if (pItem->m_bIsRadio) uiFlags |= MFT_RADIOCHECK;
        if (pItem->IsTearOffMenu()) uiFlags |= MF_MENUBARBREAK;
        BOOL bAppended;
        if (pItem->m_nID == 0) {
            bAppended = ::AppendMenu(hMenu, MF_SEPARATOR, 0, NULL);
        } else if (pItem->m_nID == QelMenuSubMenuId) {
            HMENU hSub = pItem->CreateMenu();
            CString strText = pItem->m_strText;
            if (pItem->m_uiTearOffBarID != 0 && g_pTearOffMenuManager != NULL)
                CQelPTearOffManager::EncodeMenuItemCommand(pItem->m_uiTearOffBarID, strText);
            bAppended = hSub != NULL && ::AppendMenu(hMenu, uiFlags | MF_POPUP, (UINT_PTR)hSub, strText);
            if (!bAppended && hSub != NULL) ::DestroyMenu(hSub);
        } else {
            bAppended = ::AppendMenu(hMenu, uiFlags, pItem->m_nID, pItem->m_strText);
            if (pItem->m_bDefault) uiDefault = pItem->m_nID;
        }
        if (!bAppended) {
            ::DestroyMenu(hMenu);
            return NULL;
        }
    }
    if (uiDefault != 0) ::SetMenuDefaultItem(hMenu, uiDefault, FALSE);
    return hMenu;
}

// ---- Copies, archive, comparison -------------------------------------------------------------

void CQelPToolbarMenuButton::CopyFrom(const CQelPToolbarButton& src) {
    CQelPToolbarButton::CopyFrom(src);
    const CQelPToolbarMenuButton* p = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, const_cast<CQelPToolbarButton*>(&src));
    if (p == NULL) return;
    m_bDefault = p->m_bDefault;
    m_bMenuOnly = p->m_bMenuOnly;
    m_bIsRadio = p->m_bIsRadio;
    m_pWndMessage = p->m_pWndMessage;
    m_bMenuPaletteMode = p->m_bMenuPaletteMode;
    m_nPaletteRows = p->m_nPaletteRows;
    m_bDownGlyph = p->m_bDownGlyph;
    m_bOpenAtCorner = p->m_bOpenAtCorner;
    SetTearOff(p->m_uiTearOffBarID);
    if (p == this) return;
    RemoveAllSubButtons();
    for (POSITION pos = p->m_listCommands.GetHeadPosition(); pos != NULL;) {
        const CQelPToolbarMenuButton* pSrc = (const CQelPToolbarMenuButton*)p->m_listCommands.GetNext(pos);
        CQelPToolbarMenuButton* pCopy =
            DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pSrc->GetRuntimeClass()->CreateObject());
        if (pCopy == NULL) AfxThrowMemoryException();
        pCopy->CopyFrom(*pSrc);
        m_listCommands.AddTail(pCopy);
    }
}

void CQelPToolbarMenuButton::Serialize(CArchive& ar) {
    CQelPToolbarButton::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (DWORD)m_uiTearOffBarID;
        if (CarriesPaletteFields()) ar << (DWORD)m_bMenuPaletteMode << (DWORD)m_nPaletteRows;
        m_listCommands.Serialize(ar);
        return;
    }
    RemoveAllSubButtons();
    DWORD dwTearOff = 0;
    ar >> dwTearOff;
    SetTearOff(dwTearOff);
    if (CarriesPaletteFields()) {
        DWORD dwPalette = 0, dwRows = 1;
        ar >> dwPalette >> dwRows;
        m_bMenuPaletteMode = (BOOL)dwPalette;
        m_nPaletteRows = (int)dwRows;
    }
    m_listCommands.Serialize(ar);
    // Only menu buttons belong to the list.
    for (POSITION pos = m_listCommands.GetHeadPosition(); pos != NULL;) {
        POSITION posCur = pos;
        CObject* pObj = m_listCommands.GetNext(pos);
        if (!pObj->IsKindOf(RUNTIME_CLASS(CQelPToolbarMenuButton))) {
            m_listCommands.RemoveAt(posCur);
            delete pObj;
        }
    }
}

BOOL CQelPToolbarMenuButton::IsSameCommand(const CQelPToolbarButton& other) const {
    if (other.m_nID != m_nID) return FALSE;
    const CQelPToolbarMenuButton* p = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, const_cast<CQelPToolbarButton*>(&other));
    if (p == NULL) return m_listCommands.IsEmpty();
    if (p->m_listCommands.GetCount() != m_listCommands.GetCount()) return FALSE;
    for (POSITION a = m_listCommands.GetHeadPosition(), b = p->m_listCommands.GetHeadPosition(); a != NULL;) {
        const CQelPToolbarButton* pA = (const CQelPToolbarButton*)m_listCommands.GetNext(a);
        const CQelPToolbarButton* pB = (const CQelPToolbarButton*)p->m_listCommands.GetNext(b);
        if (!pA->IsSameCommand(*pB)) return FALSE;
    }
    return TRUE;
}

void CQelPToolbarMenuButton::RestoreDefaultImage() {
    CQelPToolbarButton::RestoreDefaultImage();
    for (POSITION pos = m_listCommands.GetHeadPosition(); pos != NULL;)
        ((CQelPToolbarButton*)m_listCommands.GetNext(pos))->RestoreDefaultImage();
}

void CQelPToolbarMenuButton::SetTearOff(UINT uiBarID) {
    if (uiBarID == m_uiTearOffBarID) return;
    if (g_pTearOffMenuManager != NULL) {
        if (m_uiTearOffBarID != 0) g_pTearOffMenuManager->AdjustUsage(m_uiTearOffBarID, FALSE);
        if (uiBarID != 0) g_pTearOffMenuManager->AdjustUsage(uiBarID, TRUE);
    }
    m_uiTearOffBarID = uiBarID;
}

void CQelPToolbarMenuButton::SetRadio() {
    m_bIsRadio = TRUE;
    if (m_pWndParent == NULL || m_pWndParent->GetSafeHwnd() == NULL) return;
    CRect rectImage;
    GetImageRect(rectImage);
    m_pWndParent->InvalidateRect(rectImage);
    m_pWndParent->UpdateWindow();
}

// ---- Geometry ------------------------------------------------------------------------------------

void CQelPToolbarMenuButton::GetImageRect(CRect& rectImage) const {
    SIZE sizeImage;
    CQelPToolBar::GetMenuImageSize(sizeImage);
    const int nMargin = CQelPVisualManager::GetInstance()->GetMenuImageMargin();
    rectImage = m_rect;
    rectImage.left += nMargin;
    rectImage.right = rectImage.left + sizeImage.cx + nMargin;
}

void CQelPToolbarMenuButton::GetMenuItemMetrics(int& nTextIndent, int& nArrowWidth) {
    SIZE sizeImage;
    CQelPToolBar::GetMenuImageSize(sizeImage);
    nTextIndent = g_QelGlobalUtils.ScaleByDPI(3) + sizeImage.cx / 2;
    nArrowWidth = CQelPMenuImages::Size().cx;
}

// ---- Role and size ------------------------------------------------------------------------------

void CQelPToolbarMenuButton::OnParentChanged(CWnd* pWndParent) {
    CQelPToolbarButton::OnParentChanged(pWndParent);
    if (pWndParent == NULL) return;
    const BOOL bPopupBar = pWndParent->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar));
    if (CQelPMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPMenuBar, pWndParent)) {
        // A menu title shows its text; a command that also has a menu (a
        // split title) gets an arrow, a plain title (command 0) only when the
        // bar gives every title one.
        m_bText = TRUE;
        m_bImage = FALSE;
        m_bDrawDownArrow = (m_nID != 0 && HasSubMenu()) || pMenuBar->HasMenuTitleArrows();
        m_bMenuMode = FALSE;
        return;
    }
    m_bDrawDownArrow = m_nID == 0 || HasSubMenu();
    if (bPopupBar) {
        m_bMenuMode = TRUE;
        m_bText = TRUE;
        m_bImage = FALSE;
        m_bDrawDownArrow = m_bDrawDownArrow || HasSplitArrow();
    } else {
        m_bMenuMode = FALSE;
    }
}

CSize CQelPToolbarMenuButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) {
    m_bHorz = bHorz;
    if (!m_bVisible) return CSize(0, 0);
    int nArrow = 0;
    if (m_bDrawDownArrow || m_bMenuMode) {
        if (m_bMenuMode) {
            nArrow = bHorz ? g_QelGlobalData.nTextWidthHorz : g_QelGlobalData.nTextHeightHorz;
        } else {
            const CSize sizeGlyph = CQelPMenuImages::Size();
            nArrow = bHorz ? sizeGlyph.cx : sizeGlyph.cy;
            if (CQelPToolBar::LargeIcons) nArrow *= 2;
        }
        nArrow += 1 - g_QelGlobalUtils.ScaleByDPI(3);
    }
    // A menu item shows its command's current shortcut after a tab.
    if (m_bMenuMode && g_pKeyboardManager != NULL && !IsSystemCommand(m_nID)) {
        const int nTab = m_strText.Find(_T('\t'));
        if (nTab >= 0) m_strText = m_strText.Left(nTab);
        CString strAccel;
        if (GetAcceleratorText(strAccel)) m_strText += _T('\t') + strAccel;
    }
    CFont* pOldFont = NULL;
    if (m_nID == QelMenuLabelId && pDC != NULL) pOldFont = pDC->SelectObject(&g_QelGlobalData.fontBold);
    CSize size = CQelPToolbarButton::OnCalculateSize(pDC, sizeDefault, bHorz);
    if (pOldFont != NULL) pDC->SelectObject(pOldFont);

    if (CQelPPopupMenuBar* pBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, m_pWndParent)) {
        if (CQelPPopupMenu* pList = GetListPopup()) {
            // A drop-down list measures its items itself.
            CSize sizeList =
                pList->OnGetListItemSize(pDC, this, pDC != NULL ? pDC->GetTextExtent(m_strText).cx : 0, sizeDefault.cy);
            if (sizeList != CSize(0, 0)) return sizeList;
        }
        size.cy = pBar->GetRowHeight();
    }
    if (bHorz)
        size.cx += nArrow;
    else
        size.cy += nArrow;
    if (m_bMenuMode) {
        size.cx += sizeDefault.cx + 2 * g_QelGlobalUtils.ScaleByDPI(3);
    } else {
        const int nMargin = CQelPVisualManager::GetInstance()->GetMenuImageMargin();
        if (bHorz)
            size.cx += 2 * nMargin;
        else
            size.cy += 2 * nMargin;
    }
    return size;
}

// ---- Drawing on a bar ---------------------------------------------------------------------------

void CQelPToolbarMenuButton::OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* pImages, BOOL bHorz,
                                    BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) {
    if (m_bMenuMode) {
        DrawMenuItem(pDC, rect, pImages, bCustomizeMode, bHighlight, bGrayDisabledButtons);
        return;
    }
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    m_rectArrow.SetRectEmpty();
    m_rectButton.SetRectEmpty();
    if (m_bMenuPaletteMode) m_nStyle &= ~TBBS_CHECKED;
    const BOOL bOpen = IsDroppedDown();
    FillBackground(pDC, rect, bHighlight || bOpen);

    CSize sizeArrow = CQelPMenuImages::Size();
    if (CQelPToolBar::LargeIcons) sizeArrow = CSize(sizeArrow.cx * 2, sizeArrow.cy * 2);
    CRect rectArrow = rect;
    CSize sizeExtra(0, 0);
    if (UsesExtraSize()) {
        sizeExtra = pVM->GetButtonExtraBorder();
        rectArrow.DeflateRect(sizeExtra.cx / 2 + 1, sizeExtra.cy / 2 + 1);
    }
    const int nMargin = pVM->GetMenuImageMargin();
    CRect rectContent = rect;
    if (bHorz)
        rectContent.DeflateRect(nMargin, 0);
    else
        rectContent.DeflateRect(0, nMargin);
    if (m_bDrawDownArrow) {
        if (bHorz) {
            rectContent.right -= sizeArrow.cx + sizeExtra.cx;
            rectArrow.left = rectContent.right + 1;
            if (UsesExtraSize()) rectArrow.OffsetRect(1 - sizeExtra.cx / 2, 0);
        } else {
            rectContent.bottom -= sizeArrow.cy + 1;
            rectArrow.top = rectContent.bottom;
        }
    }

    const UINT nSavedStyle = m_nStyle;
    const BOOL bSplit = IsRealCommand(m_nID) && !m_bMenuOnly;
    if (pVM->m_bMenuFlatLook) {
        m_nStyle &= ~(TBBS_PRESSED | TBBS_CHECKED);
    } else {
        if (bSplit && m_bClickedOnMenu) m_nStyle &= ~TBBS_PRESSED;
        if (bOpen && !(bSplit && m_bClickedOnMenu)) m_nStyle |= TBBS_PRESSED;
    }
    const BOOL bSavedFill = m_bDisableFill;
    m_bDisableFill = TRUE;
    CQelPToolbarButton::OnDraw(pDC, rectContent, pImages, bHorz, bCustomizeMode, bHighlight, FALSE,
                               bGrayDisabledButtons);
    m_bDisableFill = bSavedFill;

    const BOOL bPressedOrChecked = (m_nStyle & (TBBS_PRESSED | TBBS_CHECKED)) != 0;
    if (m_bDrawDownArrow) {
        if (bPressedOrChecked && !pVM->m_bMenuFlatLook) rectArrow.OffsetRect(1, 1);
        if (bSplit && (bHighlight || bPressedOrChecked || bOpen) && !m_bClickedOnMenu) {
            CRect rectStrip = rectArrow;
            rectStrip.right = rectStrip.left + 2;
            pVM->OnDrawMenuButtonSeparator(pDC, this, rectStrip, bHorz, TRUE);
        }
        const BOOL bDisabled = bCustomizeMode ? !IsCustomizable() : (m_nStyle & TBBS_DISABLED) != 0;
        // The look answers the glyph's colour variant (black, grey, light
        // grey, white).
        int nVariant = pVM->GetMenuImageDrawState(this, bHighlight, bPressedOrChecked, bDisabled);
        if (g_bDrawOnGlass) {
            // On the glass caption of a maximized frame before Windows 7 the
            // look may ask for white content.
            CWnd* pFrame =
                m_pWndParent != NULL && m_pWndParent->GetSafeHwnd() != NULL ? m_pWndParent->GetTopLevelFrame() : NULL;
            const CQelPVisualManager::QelButtonState state = bHighlight || bPressedOrChecked
                                                                 ? CQelPVisualManager::ButtonsIsHighlighted
                                                                 : CQelPVisualManager::ButtonsIsRegular;
            if (pFrame != NULL && pFrame->IsZoomed() && !g_QelGlobalData.bIsWin7Plus &&
                pVM->HasButtonFrameForState(this, state))
                nVariant = CQelPMenuImages::ImageWhite;
        }
        // On glass the glyph keeps its own size.
        CQelPMenuImages::DrawCentered(pDC, bHorz ? CQelPMenuImages::IdArrowDown : CQelPMenuImages::IdArrowRight,
                                      rectArrow, nVariant, g_bDrawOnGlass ? CSize(0, 0) : sizeArrow);
        m_rectArrow = rectArrow;
    }
    m_nStyle = nSavedStyle;

    if (bCustomizeMode) return;
    const BOOL bPressed = (m_nStyle & (TBBS_PRESSED | TBBS_CHECKED)) != 0 || bOpen;
    if (bPressed) {
        if (bSplit && m_bClickedOnMenu && !pVM->m_bMenuFlatLook) {
            CRect rectMain = rectContent;
            rectMain.right++;
            pVM->OnDrawButtonBorder(pDC, this, rectMain, CQelPVisualManager::ButtonsIsHighlighted);
            pVM->OnDrawButtonBorder(pDC, this, m_rectArrow, CQelPVisualManager::ButtonsIsPressed);
        } else {
            pVM->OnDrawButtonBorder(pDC, this, rect, CQelPVisualManager::ButtonsIsPressed);
        }
    } else if (bHighlight && (m_nStyle & (TBBS_INDETERMINATE | TBBS_DISABLED)) == 0) {
        pVM->OnDrawButtonBorder(pDC, this, rect, CQelPVisualManager::ButtonsIsHighlighted);
    }
}

int CQelPToolbarMenuButton::DrawInCommandList(CDC* pDC, const CRect& rect, BOOL bSelected) {
    const int nWidth = CQelPToolbarButton::DrawInCommandList(pDC, rect, bSelected);
    if (m_nID == 0 || HasSubMenu() || HasSplitArrow()) {
        CRect rectArrow = rect;
        rectArrow.left = rectArrow.right - CQelPMenuImages::Size().cx - g_QelGlobalUtils.ScaleByDPI(4);
        CQelPVisualManager::GetInstance()->OnDrawCommandListMenuArrow(pDC, rectArrow, bSelected);
    }
    return nWidth;
}

// ---- Click and opening -------------------------------------------------------------------------

BOOL CQelPToolbarMenuButton::OnClick(CWnd* pWnd, BOOL bDelay) {
    m_bClickedOnMenu = FALSE;
    if (m_bDrawDownArrow && !bDelay && !m_bMenuMode) {
        if (m_nID == 0 || m_nID == QelMenuSubMenuId || m_bMenuOnly) {
            m_bClickedOnMenu = TRUE;
        } else {
            CPoint pt;
            ::GetCursorPos(&pt);
            if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) pWnd->ScreenToClient(&pt);
            m_bClickedOnMenu = m_rectArrow.PtInRect(pt);
            if (!m_bClickedOnMenu) return FALSE;
        }
    }
    if (HasSplitArrow() && !bDelay && m_bMenuMode) {
        CPoint pt;
        ::GetCursorPos(&pt);
        if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) pWnd->ScreenToClient(&pt);
        if (m_rectButton.PtInRect(pt)) return FALSE;
    }
    if (IsRealCommand(m_nID) && !m_bDrawDownArrow && !m_bMenuOnly && !m_bClickedOnMenu) return FALSE;

    CQelPPopupMenuBar* pPopupBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, m_pWndParent);
    if (m_pPopupMenu != NULL) {
        CQelPPopupMenu* pMenu = m_pPopupMenu;
        pMenu->m_bCloseParent = FALSE;
        if (pMenu->GetSafeHwnd() != NULL) pMenu->SendMessage(WM_CLOSE);
        m_pPopupMenu = NULL;
    } else if (bDelay && pPopupBar != NULL && !QelIsCustomizeMode()) {
        pPopupBar->ScheduleSubMenu(this, 1);
    } else {
        if (CQelPToolBar* pBar = DYNAMIC_DOWNCAST(CQelPToolBar, m_pWndParent); pBar != NULL && pPopupBar == NULL) {
            CQelPToolbarMenuButton* pOpen = pBar->GetOpenMenuButton();
            if (pOpen != NULL && pOpen != this) pOpen->OnCancelMode();
        }
        if (!OpenPopupMenu(pWnd)) return FALSE;
    }
    // A menu bar knows which of its titles has its menu open: this one, or
    // none after closing.
    if (CQelPMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPMenuBar, m_pWndParent);
        pMenuBar != NULL && pMenuBar->GetSafeHwnd() != NULL)
        pMenuBar->SetHotButton(m_pPopupMenu != NULL ? this : NULL);
    if (m_pWndParent != NULL && m_pWndParent->GetSafeHwnd() != NULL) {
        CRect rect = m_rect;
        const int nDepth = CQelPVisualManager::GetInstance()->m_nMenuShadowDepth;
        rect.InflateRect(nDepth, nDepth);
        m_pWndParent->RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_FRAME);
    }
    return TRUE;
}

CQelPPopupMenu* CQelPToolbarMenuButton::CreatePopupMenu() { return new CQelPPopupMenu; }

BOOL CQelPToolbarMenuButton::OpenPopupMenu(CWnd* pWnd) {
    if (m_pPopupMenu != NULL) return FALSE;
    if (pWnd == NULL) pWnd = m_pWndParent;
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return FALSE;
    HMENU hMenu = CreateMenu();
    if (hMenu == NULL && !IsEmptyMenuAllowed()) return FALSE;
    CQelPPopupMenu* pMenu = CreatePopupMenu();
    if (pMenu == NULL) {
        if (hMenu != NULL) ::DestroyMenu(hMenu);
        return FALSE;
    }
    if (pMenu->GetMenuItemCount() > 0 && hMenu != NULL) {
        // A derived button filled the popup itself.
        ::DestroyMenu(hMenu);
        hMenu = NULL;
    }

    CRect rectButton = m_rect;
    pWnd->ClientToScreen(&rectButton);
    CPoint pt;
    int nDirection = 1;
    if (CQelPPopupMenuBar* pPopupBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pWnd)) {
        CRect rectBar;
        pPopupBar->GetWindowRect(&rectBar);
        const int nOffset = CQelPVisualManager::GetInstance()->GetMenuPopupOffset();
        pt.y = rectButton.top - 2;
        if (pPopupBar->GetExStyle() & WS_EX_LAYOUTRTL) {
            pt.x = rectBar.left - nOffset;
            nDirection = 4;
        } else {
            pt.x = rectBar.right + nOffset;
            nDirection = 3;
        }
    } else {
        // A vertical menu bar opens its menus beside the title.
        CQelPMenuBar* pMenuBar = DYNAMIC_DOWNCAST(CQelPMenuBar, pWnd);
        if (pMenuBar != NULL && !pMenuBar->IsHorizontal()) {
            pt = CPoint(rectButton.right, rectButton.top);
            nDirection = 3;
        } else if (m_bOpenAtCorner) {
            pt = CPoint(rectButton.right - 1, rectButton.top);
        } else if (pMenu->m_bRightAlign) {
            pt = CPoint(rectButton.right - 1, rectButton.bottom - 1);
        } else {
            pt = CPoint(rectButton.left, rectButton.bottom - 1);
        }
    }
    pMenu->m_pParentBtn = this;
    pMenu->m_iDropDirection = nDirection;
    m_pPopupMenu = pMenu;
    if (!pMenu->Create(pWnd, pt.x, pt.y, hMenu, FALSE, FALSE)) {
        // A failed menu never deletes itself; its opener deletes it, once.
        m_pPopupMenu = NULL;
        delete pMenu;
        return FALSE;
    }
    OnAfterCreatePopupMenu();
    if (m_pWndMessage != NULL) {
        pMenu->m_pMessageWnd = m_pWndMessage;
    } else if (CQelPPopupMenuBar* pHolder = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, m_pWndParent)) {
        CQelPPopupMenu* pParentMenu = pHolder->GetPopupMenu();
        if (pParentMenu != NULL && pParentMenu->m_pMessageWnd != NULL)
            pMenu->m_pMessageWnd = pParentMenu->m_pMessageWnd;
    }
    return TRUE;
}

void CQelPToolbarMenuButton::OnCancelMode() {
    CQelPPopupMenu* pMenu = m_pPopupMenu;
    if (pMenu != NULL && pMenu->GetSafeHwnd() != NULL) {
        if (pMenu->IsExecutingCommand()) return;
        for (int i = 0; i < pMenu->GetMenuItemCount(); i++) {
            if (CQelPToolbarButton* pItem = pMenu->GetMenuItem(i)) pItem->OnCancelMode();
        }
        pMenu->WriteBackItems();
        pMenu->m_bCloseParent = FALSE;
        pMenu->CloseMenu(FALSE);
    }
    m_pPopupMenu = NULL;
    // A hidden bar (or one whose drawing is held) is repainted whole when shown.
    if (m_pWndParent != NULL && m_pWndParent->GetSafeHwnd() != NULL && (m_pWndParent->GetStyle() & WS_VISIBLE) != 0) {
        CRect rect = m_rect;
        const int nDepth = CQelPVisualManager::GetInstance()->m_nMenuShadowDepth;
        rect.InflateRect(nDepth, nDepth);
        m_pWndParent->InvalidateRect(rect);
        m_pWndParent->UpdateWindow();
    }
    m_bDelayedPopup = FALSE;
}

BOOL CQelPToolbarMenuButton::OnBeforeDrag() const {
    CQelPPopupMenu* pMenu = m_pPopupMenu;
    if (pMenu != NULL && pMenu->GetSafeHwnd() != NULL) {
        pMenu->CancelItems();
        pMenu->SendMessage(WM_CLOSE);
    }
    return TRUE;
}

void CQelPToolbarMenuButton::OnAltDragDrop() {
    CQelPPopupMenuBar* pBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, m_pWndParent);
    CQelPPopupMenu* pMenu = pBar != NULL ? pBar->GetPopupMenu() : NULL;
    if (pMenu == NULL) return;
    while (CQelPPopupMenu* pParent = pMenu->GetParentPopupMenu()) pMenu = pParent;
    pMenu->WriteBackItems(TRUE);
}

// ---- Accessibility -------------------------------------------------------------------------------

BOOL CQelPToolbarMenuButton::FillAccessibilityData(CWnd* pParent, QelAccessibilityData& data) {
    const BOOL bResult = CQelPToolbarButton::FillAccessibilityData(pParent, data);
    if (!bResult) return FALSE;
    CQelPPopupMenuBar* pBar = DYNAMIC_DOWNCAST(CQelPPopupMenuBar, pParent);
    if (pBar != NULL && pBar->m_bListMode) {
        data.m_nAccRole = ROLE_SYSTEM_LISTITEM;
        data.m_nAccHit = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED;
        if (pBar->GetHighlightedButton() == this) data.m_nAccHit |= STATE_SYSTEM_SELECTED;
        data.m_strAccHelp = _T("QelPToolbarMenuButton(list)");
        data.m_strAccDefAction = _T("Press");
        return bResult;
    }
    data.m_nAccRole = ROLE_SYSTEM_MENUITEM;
    data.m_nAccHit = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED;
    if (m_nStyle & TBBS_CHECKED) data.m_nAccHit |= STATE_SYSTEM_CHECKED;
    if (m_nStyle & TBBS_DISABLED) data.m_nAccHit |= STATE_SYSTEM_UNAVAILABLE;
    data.m_strAccHelp = _T("QelPToolbarMenuButton");
    data.m_strAccDefAction = m_bMenuMode ? _T("Execute") : _T("Open");
    return bResult;
}
