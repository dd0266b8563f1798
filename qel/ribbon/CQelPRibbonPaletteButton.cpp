// The gallery's data, item elements, ribbon layout, scrolling, selection and
// copies.
#include <afxcmn.h>

#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonLabel.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPaletteIcon.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPVisualManager.h"

IMPLEMENT_DYNCREATE(CQelPRibbonPaletteButton, CQelPRibbonButton)

CQelPPaletteSelectionMap QelPaletteSelectionMap;

namespace {

// Columns a gallery asks for in the ribbon when the application set none,
// and the fewest a reduction leaves before it collapses the gallery.
const int kPaletteDefaultColumns = 6;
const int kPaletteMinColumns = 3;
// Image sizes the layout assumes without a ribbon.
const int kPaletteDefaultSmallImage = 16;
const CSize kPaletteDefaultLargeImage(32, 32);
// Visible rows of small cells at the least.
const int kPaletteMinSmallRows = 3;

}  // namespace

CQelPRibbonPaletteButton::CQelPRibbonPaletteButton() { CommonInit(); }

CQelPRibbonPaletteButton::CQelPRibbonPaletteButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex,
                                                   int nLargeImageIndex)
    : CQelPRibbonButton(nID, lpszText, nSmallImageIndex, nLargeImageIndex) {
    CommonInit();
}

CQelPRibbonPaletteButton::~CQelPRibbonPaletteButton() { RemoveAllIcons(); }

void CQelPRibbonPaletteButton::CommonInit() {
    m_nPaletteID = 0;
    m_bMenuOnly = FALSE;
    m_bImageFollowsSelection = FALSE;
    m_bTextFollowsSelection = FALSE;
    m_bNotifyFromItem = FALSE;
    m_nIconsInRow = 0;
    m_nPanelColumns = kPaletteDefaultColumns;
    m_nInitialColumns = 0;
    m_nVisibleRows = 0;
    m_bSmallIcons = FALSE;
    m_nScrollOffset = 0;
    m_nScrollTotal = 0;
    m_nSelected = 0;
    m_bShowSelection = TRUE;
    m_bEnableMenuResize = FALSE;
    m_bMenuResizeVertical = FALSE;
    m_nMenuColumns = -1;
    m_bIsOwnerDraw = FALSE;
    m_bDefaultButtonStyle = TRUE;
    m_nIcons = 0;
    m_bMenuSideBar = FALSE;
    m_bIsCollapsed = FALSE;
    m_bResetColumns = FALSE;
    m_pParentControl = NULL;
    m_bMenuListMode = FALSE;
    m_bImageOnlyCheck = FALSE;
    m_bDrawDisabledItems = FALSE;
    m_bItemCheckBoxes = FALSE;
    m_bCheckBoxOnImage = TRUE;
    m_nCheckBoxCorner = 3;
    m_bItemLabels = FALSE;
    m_nLabelPosition = 2;
    m_clrLabel = QelNoColor;
    m_bSynchronizingChecks = FALSE;
}

// --- item elements ------------------------------------------------------

void CQelPRibbonPaletteButton::RemoveAllIcons() {
    for (INT_PTR i = 0; i < m_arIcons.GetSize(); ++i) delete m_arIcons[i];
    m_arIcons.RemoveAll();
}

void CQelPRibbonPaletteButton::CreateIcons() {
    RemoveAllIcons();
    if (!m_bIsOwnerDraw) m_nIcons = m_imagesPalette.GetCount();
    const int nGroups = (int)m_arGroupLen.GetSize();
    int nGroup = 0;
    for (int i = 0; i < m_nIcons; ++i) {
        // A group without items has no first item and so no caption; the
        // groups after it keep theirs.
        while (nGroup + 1 < nGroups && m_arGroupLen[nGroup + 1] <= i) ++nGroup;
        if (nGroup < nGroups && m_arGroupLen[nGroup] == i) {
            CString strName = m_arGroupNames[nGroup++];
            if (!strName.IsEmpty()) strName = L"   " + strName;
            CQelPRibbonLabel* pCaption = new CQelPRibbonLabel(strName);
            pCaption->SetMenuLabelStyle(TRUE);  // a heading, in a menu or not
            pCaption->SetData((DWORD_PTR)pCaption);
            pCaption->SetParentCategory(m_pParent);
            m_arIcons.Add(pCaption);
        }
        CQelPRibbonPaletteIcon* pIcon = new CQelPRibbonPaletteIcon(this, i);
        if (i == m_nSelected) pIcon->SetChecked(TRUE);
        if (i < m_arItemLabels.GetSize()) pIcon->SetText(m_arItemLabels[i]);
        pIcon->SetDisabled(m_bIsDisabled);
        m_arIcons.Add(pIcon);
    }
    if (m_bMenuListMode) return;
    const int arNav[] = {QelPaletteNav::ScrollUp, QelPaletteNav::ScrollDown, QelPaletteNav::Menu};
    for (int nNav : arNav) m_arIcons.Add(new CQelPRibbonPaletteIcon(this, nNav));
}

CQelPRibbonPaletteIcon* CQelPRibbonPaletteButton::GetItem(int nItemIndex) const {
    if (nItemIndex < 0) return NULL;
    for (INT_PTR i = 0; i < m_arIcons.GetSize(); ++i) {
        CQelPRibbonPaletteIcon* pIcon = DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, m_arIcons[i]);
        if (pIcon != NULL && pIcon->GetIndex() == nItemIndex) return pIcon;
    }
    return NULL;
}

CQelPRibbonPaletteIcon* CQelPRibbonPaletteButton::GetNavElement(int nNavIndex) const {
    if (m_bMenuListMode || m_arIcons.GetSize() < 3) return NULL;
    // The navigation elements are the last three, in the order of their indexes.
    INT_PTR nAt = m_arIcons.GetSize() - 3 + (QelPaletteNav::ScrollUp - nNavIndex);
    if (nAt < m_arIcons.GetSize() - 3 || nAt >= m_arIcons.GetSize()) return NULL;
    return DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, m_arIcons[nAt]);
}

void CQelPRibbonPaletteButton::EnableMenuListMode(CQelPRibbonPanelMenuBar* pMenuBar, BOOL bImageOnlyCheck) {
    if (!m_bMenuOnly && !m_bIsCustom) return;
    m_bMenuListMode = pMenuBar != NULL;
    m_bImageOnlyCheck = bImageOnlyCheck;
    if (!m_bMenuListMode || m_arIcons.GetSize() < 3) return;
    for (int i = 0; i < 3; ++i) {
        delete m_arIcons[m_arIcons.GetSize() - 1];
        m_arIcons.RemoveAt(m_arIcons.GetSize() - 1);
    }
}

CSize CQelPRibbonPaletteButton::GetItemImageSize() const {
    if (m_bIsOwnerDraw || m_imagesPalette.GetCount() > 0) return m_imagesPalette.GetImageSize();
    return CSize(0, 0);
}

CSize CQelPRibbonPaletteButton::GetItemSize() const {
    CSize size = GetItemImageSize();
    if (m_bItemCheckBoxes && !m_bCheckBoxOnImage && size != CSize(0, 0))
        size.cx += CQelPVisualManager::GetInstance()->GetCheckBoxSize().cx;
    return size;
}

void CQelPRibbonPaletteButton::RemoveAll() {
    QelPaletteSelectionMap.RemoveKey(GetSelectionKey());
    RemoveAllIcons();
    m_arGroupNames.RemoveAll();
    m_arGroupLen.RemoveAll();
    m_arToolTips.RemoveAll();
    m_arItemLabels.RemoveAll();
    m_imagesPalette.Clear();
    m_nScrollOffset = m_nScrollTotal = m_nIcons = 0;
}

void CQelPRibbonPaletteButton::AddGroup(LPCTSTR lpszName, int nItems) {
    if (!m_bIsOwnerDraw) return;
    m_arGroupNames.Add(lpszName != NULL ? lpszName : L"");
    m_arGroupLen.Add(m_nIcons);
    m_nIcons += nItems;
    RemoveAllIcons();
}

void CQelPRibbonPaletteButton::AddSubItem(CQelPBaseRibbonElement* pSubItem, int nIndex, BOOL bOnTop) {
    if (pSubItem == NULL) return;
    pSubItem->SetOnTop(bOnTop);
    CQelPRibbonButton::AddSubItem(pSubItem, nIndex);
}

void CQelPRibbonPaletteButton::SetItemToolTip(int nItemIndex, LPCTSTR lpszToolTip) {
    if (nItemIndex < 0) return;
    m_arToolTips.SetAtGrow(nItemIndex, lpszToolTip != NULL ? lpszToolTip : L"");
}

CString CQelPRibbonPaletteButton::ItemRecordPart(int nItemIndex, int nPart) const {
    if (nItemIndex < 0 || nItemIndex >= m_arToolTips.GetSize()) return CString();
    CString strPart;
    AfxExtractSubString(strPart, m_arToolTips[nItemIndex], nPart, L'\n');
    return strPart;
}

void CQelPRibbonPaletteButton::GetMenuElements(CQelPRibbonElementArray& arElements) {
    if (m_arIcons.GetSize() == 0) CreateIcons();
    arElements.Append(m_arSubItems);
    INT_PTR nCount = m_arIcons.GetSize() - (m_bMenuListMode ? 0 : 3);
    for (INT_PTR i = 0; i < nCount; ++i) arElements.Add(m_arIcons[i]);
}

int CQelPRibbonPaletteButton::GetMenuRowHeight() const {
    return GetItemSize().cy + (m_bSmallIcons ? 0 : 2 * CellPadding());
}

// --- modes and sizes ----------------------------------------------------

BOOL CQelPRibbonPaletteButton::IsButtonMode() const {
    const BOOL bHasItems = m_nIcons > 0 || (!m_bIsOwnerDraw && m_imagesPalette.GetCount() > 0);
    return m_bQuickAccessMode || m_pParentGroup != NULL || GetMenuPanelMode() != 0 || m_bSearchResultMode ||
           m_bMenuOnly || m_bIsCollapsed || !bHasItems || m_bIsCustom;
}

BOOL CQelPRibbonPaletteButton::HasLargeMode() const {
    if (m_bMenuOnly) return GetImageSize(FALSE) != CSize(0, 0);
    return TRUE;
}

BOOL CQelPRibbonPaletteButton::HasMenu() const {
    const BOOL bHasItems = m_nIcons > 0 || (!m_bIsOwnerDraw && m_imagesPalette.GetCount() > 0);
    return bHasItems && !m_bIsBackstageViewMode;
}

BOOL CQelPRibbonPaletteButton::SetInitialMode(BOOL bOneRow) {
    BOOL bResult = CQelPRibbonButton::SetInitialMode(bOneRow);
    m_bResetColumns = TRUE;
    m_bIsCollapsed = FALSE;
    return bResult;
}

CSize CQelPRibbonPaletteButton::GetRegularSize(CDC* pDC) {
    const CSize sizeItem = GetItemSize();
    CSize sizeSmall = m_pParent != NULL ? m_pParent->GetImageSize(FALSE) : CSize(0, 0);
    const int cySmall = sizeSmall.cy > 0 ? sizeSmall.cy : kPaletteDefaultSmallImage;
    m_bSmallIcons = sizeItem.cy <= cySmall * 3 / 2 || IsSmallIconsForced();

    if (m_bResetColumns && !m_bSmallIcons) {
        m_nPanelColumns = m_nInitialColumns > 0 ? m_nInitialColumns : kPaletteDefaultColumns;
        // In a panel menu bar that shows one panel (a collapsed panel's
        // popup), not a whole category, the gallery starts narrow.
        if (m_pParentMenu != NULL && m_pParentMenu->GetShownCategory() == NULL) m_nPanelColumns = kPaletteMinColumns;
        m_bResetColumns = FALSE;
    }
    if (IsButtonMode()) return CQelPRibbonButton::GetRegularSize(pDC);
    if (m_arIcons.GetSize() == 0) CreateIcons();

    CSize sizeLarge = m_pParent != NULL ? m_pParent->GetImageSize(TRUE) : CSize(0, 0);
    if (sizeLarge == CSize(0, 0)) sizeLarge = kPaletteDefaultLargeImage;
    CSize size;
    if (m_bSmallIcons) {
        int nRows = kPaletteMinSmallRows;
        if (sizeItem.cy != 0) nRows = std::max(kPaletteMinSmallRows, (int)(2 * sizeLarge.cy / sizeItem.cy));
        size = CSize(m_nPanelColumns * sizeItem.cx, nRows * sizeItem.cy + 6);
    } else {
        size = CSize((sizeItem.cx + 8) * m_nPanelColumns, sizeItem.cy + 18);
    }
    size.cx += GetDropDownImageWidth() + 12;
    return size;
}

CSize CQelPRibbonPaletteButton::GetCompactSize(CDC* pDC) {
    if (IsButtonMode()) return CQelPRibbonButton::GetCompactSize(pDC);
    return GetRegularSize(pDC);
}

BOOL CQelPRibbonPaletteButton::CanBeReduced() const { return !(m_bMenuOnly || m_bIsCustom || m_bIsCollapsed); }

void CQelPRibbonPaletteButton::ReduceSize(CDC* /*pDC*/) {
    if (!m_bSmallIcons && m_nPanelColumns > kPaletteMinColumns)
        --m_nPanelColumns;
    else
        m_bIsCollapsed = TRUE;
}

void CQelPRibbonPaletteButton::CleanUpSizes() {
    CQelPRibbonButton::CleanUpSizes();
    for (INT_PTR i = 0; i < m_arIcons.GetSize(); ++i) m_arIcons[i]->CleanUpSizes();
}

// --- ribbon layout and scrolling ----------------------------------------

int CQelPRibbonPaletteButton::NavColumnWidth() const {
    return GetDropDownImageWidth() + g_QelGlobalUtils.ScaleByDPI(6);
}

// The quotient rounded up less the visible rows; a grid that fits its
// window has nothing to scroll, so the maximum never drops below 0.
int CQelPRibbonPaletteButton::CalcScrollMax() const {
    if (m_nIconsInRow <= 0) return 0;
    int nRows = m_nIcons / m_nIconsInRow + (m_nIcons % m_nIconsInRow != 0 ? 1 : 0);
    return std::max(0, nRows - m_nVisibleRows);
}

void CQelPRibbonPaletteButton::OnAfterChangeRect(CDC* pDC) {
    CQelPRibbonButton::OnAfterChangeRect(pDC);
    m_nScrollOffset = m_nScrollTotal = 0;
    const CSize sizeItem = GetItemSize();
    if (sizeItem.cx == 0 || sizeItem.cy == 0 || IsButtonMode()) {
        m_nIconsInRow = m_nVisibleRows = 0;
        RebuildIconLocations();
        return;
    }
    const int nPad = CellPadding();
    CRect rect = m_rect;
    rect.DeflateRect(0, nPad);
    rect.right -= NavColumnWidth();
    m_nIconsInRow = rect.Width() / (sizeItem.cx + 2 * nPad);
    m_nVisibleRows = rect.Height() / (sizeItem.cy + 2 * nPad);
    m_nScrollTotal = CalcScrollMax();
    RebuildIconLocations();
}

void CQelPRibbonPaletteButton::RebuildIconLocations() {
    const CSize sizeItem = GetItemSize();
    const int nPad = CellPadding();
    CRect rect = m_rect;
    rect.DeflateRect(0, nPad);
    const CSize sizeCell(sizeItem.cx + 2 * nPad, sizeItem.cy + 2 * nPad);
    const int nOffsetY = std::max<int>(0, (rect.Height() - m_nVisibleRows * sizeCell.cy) / 2);

    int nColumn = 0, nRow = 0;
    for (INT_PTR i = 0; i < m_arIcons.GetSize(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arIcons[i];
        pElement->SetParentMenu(m_pParentMenu);
        CQelPRibbonPaletteIcon* pIcon = DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, pElement);
        if (pIcon == NULL) {
            // Group captions show in the popup only.
            pElement->SetRect(CRect(0, 0, 0, 0));
            continue;
        }
        pIcon->SetPosition(FALSE, FALSE, FALSE, FALSE);
        if (pIcon->IsNavigation()) {
            if (pIcon->GetIndex() == QelPaletteNav::ScrollUp) pIcon->SetDisabled(m_nScrollOffset == 0);
            if (pIcon->GetIndex() == QelPaletteNav::ScrollDown) pIcon->SetDisabled(m_nScrollOffset >= m_nScrollTotal);
            continue;
        }
        const int nShownRow = nRow - m_nScrollOffset;
        if (m_nIconsInRow > 0 && nShownRow >= 0 && nShownRow < m_nVisibleRows) {
            CPoint pt(rect.left + 2 + nColumn * sizeCell.cx, rect.top + nOffsetY + nShownRow * sizeCell.cy);
            pIcon->SetRect(CRect(pt, sizeCell));
            pIcon->SetPosition(nColumn == 0, nColumn == m_nIconsInRow - 1, nShownRow == 0,
                               nShownRow == m_nVisibleRows - 1);
        } else {
            pIcon->SetRect(CRect(0, 0, 0, 0));
        }
        pIcon->PlaceCheckBox();
        if (++nColumn >= m_nIconsInRow) {
            ++nRow;
            nColumn = 0;
        }
    }
    PlaceNavElements();
    RefreshBarToolTip();
}

void CQelPRibbonPaletteButton::RefreshBarToolTip() {
    // A tip the bar shows over the gallery asks for its text again: the
    // items under the cursor and the scroll buttons' row range have moved.
    CQelPRibbonBar* pBar = GetRibbonBar();
    CToolTipCtrl* pTip = pBar != NULL ? pBar->GetToolTipCtrl() : NULL;
    if (pTip != NULL && pTip->GetSafeHwnd() != NULL) pTip->Update();
}

void CQelPRibbonPaletteButton::PlaceNavElements() {
    if (m_bMenuListMode) return;
    CQelPRibbonPaletteIcon* arNav[] = {GetNavElement(QelPaletteNav::ScrollUp), GetNavElement(QelPaletteNav::ScrollDown),
                                       GetNavElement(QelPaletteNav::Menu)};
    const BOOL bShown = m_nIconsInRow > 0 && m_nVisibleRows > 0 && !IsButtonMode();
    CRect rect = m_rect;
    rect.DeflateRect(1, 3);
    rect.right -= 2;
    const int nPart = rect.Height() / 3;
    int y = rect.top;
    for (int i = 0; i < 3; ++i) {
        if (arNav[i] == NULL) continue;
        if (!bShown) {
            arNav[i]->SetRect(CRect(0, 0, 0, 0));
            continue;
        }
        const int yBottom = i == 2 ? rect.bottom : y + nPart;
        arNav[i]->SetRect(CRect(rect.right - NavColumnWidth(), y, rect.right, yBottom));
        y = yBottom;
    }
}

void CQelPRibbonPaletteButton::ScrollToItemRow(int nItemIndex) {
    if (m_nIconsInRow <= 0) return;
    m_nScrollOffset = std::max(0, std::min(m_nScrollTotal, nItemIndex / m_nIconsInRow));
    RebuildIconLocations();
}

CQelPBaseRibbonElement* CQelPRibbonPaletteButton::HitTest(CPoint point) {
    if (IsButtonMode()) return this;
    if (m_bIsDisabled) return NULL;
    for (INT_PTR i = 0; i < m_arIcons.GetSize(); ++i)
        if (m_arIcons[i]->GetRect().PtInRect(point)) return m_arIcons[i];
    return NULL;
}

CRect CQelPRibbonPaletteButton::GetRect() const {
    if (m_pParentControl != NULL && m_pParentControl->GetSafeHwnd() != NULL) {
        CRect rect;
        m_pParentControl->GetClientRect(rect);
        return rect;
    }
    return m_rect;
}

// --- selection ----------------------------------------------------------

int CQelPRibbonPaletteButton::GetSavedSelection(UINT uiKey) {
    int nIndex = -1;
    return QelPaletteSelectionMap.Lookup(uiKey, nIndex) ? nIndex : -1;
}

void CQelPRibbonPaletteButton::DropFollowedImage() {
    if (!m_bImageFollowsSelection || m_hIconDraw == NULL) return;
    ::DestroyIcon(m_hIconDraw);
    m_hIconDraw = NULL;
}

void CQelPRibbonPaletteButton::TakeItemTexts(int nItemIndex) {
    m_strToolTip = ItemRecordPart(nItemIndex, 0);
    m_strDescription = ItemRecordPart(nItemIndex, 1);
}

void CQelPRibbonPaletteButton::RedrawWithHost() {
    Redraw();
    if (m_pParentControl != NULL && m_pParentControl->GetSafeHwnd() != NULL)
        m_pParentControl->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPRibbonPaletteButton::CheckOnly(int nItemIndex) {
    for (INT_PTR i = 0; i < m_arIcons.GetSize(); ++i) {
        CQelPRibbonPaletteIcon* pIcon = DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, m_arIcons[i]);
        if (pIcon != NULL && !pIcon->IsNavigation()) pIcon->SetChecked(pIcon->GetIndex() == nItemIndex);
    }
}

void CQelPRibbonPaletteButton::SelectItem(int nItemIndex) {
    DropFollowedImage();
    m_nSelected = nItemIndex;
    CheckOnly(nItemIndex);
    if (m_bTextFollowsSelection) TakeItemTexts(nItemIndex);
    QelPaletteSelectionMap.SetAt(GetSelectionKey(), nItemIndex);
    RedrawWithHost();
}

void CQelPRibbonPaletteButton::GetSameIdGalleries(
    CArray<CQelPRibbonPaletteButton*, CQelPRibbonPaletteButton*>& arGalleries) {
    arGalleries.RemoveAll();
    CQelPRibbonBar* pBar = GetRibbonBar();
    if (pBar == NULL || QelRibbonIds::IsNoCommand(m_nID)) return;
    CQelPRibbonElementArray arElements;
    pBar->GetElementsByID(m_nID, arElements, TRUE);
    for (INT_PTR i = 0; i < arElements.GetSize(); ++i) {
        CQelPRibbonPaletteButton* pGallery = DYNAMIC_DOWNCAST(CQelPRibbonPaletteButton, arElements[i]);
        if (pGallery != NULL && pGallery != this) arGalleries.Add(pGallery);
    }
}

void CQelPRibbonPaletteButton::OnClickItem(CQelPRibbonPaletteIcon* pIcon) {
    if (pIcon == NULL) return;
    switch (pIcon->GetIndex()) {
    case QelPaletteNav::Menu: return;
    case QelPaletteNav::ScrollDown:
        m_nScrollOffset = std::min(m_nScrollOffset + 1, m_nScrollTotal);
        RebuildIconLocations();
        Redraw();
        return;
    case QelPaletteNav::ScrollUp:
        m_nScrollOffset = std::max(m_nScrollOffset - 1, 0);
        RebuildIconLocations();
        Redraw();
        return;
    default: break;
    }
    const int nItemIndex = pIcon->GetIndex();
    CheckOnly(nItemIndex);
    m_nSelected = nItemIndex;
    CQelPRibbonPaletteIcon* pOwnItem = GetItem(nItemIndex);
    if (pOwnItem != NULL && pOwnItem->GetRect().IsRectEmpty() && m_nIconsInRow > 0) ScrollToItemRow(nItemIndex);
    DropFollowedImage();
    if (m_bTextFollowsSelection) TakeItemTexts(nItemIndex);
    CArray<CQelPRibbonPaletteButton*, CQelPRibbonPaletteButton*> arSame;
    GetSameIdGalleries(arSame);
    for (INT_PTR i = 0; i < arSame.GetSize(); ++i) arSame[i]->SelectItem(nItemIndex);
    Redraw();
    QelPaletteSelectionMap.SetAt(GetSelectionKey(), nItemIndex);
    if (m_pParentControl != NULL && m_pParentControl->GetSafeHwnd() != NULL)
        m_pParentControl->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPRibbonPaletteButton::SetItemChecked(int nItemIndex, BOOL bCheck) {
    CQelPRibbonPaletteIcon* pIcon = GetItem(nItemIndex);
    if (pIcon != NULL) pIcon->SetCheckBoxChecked(bCheck, FALSE);
    RedrawWithHost();
}

void CQelPRibbonPaletteButton::RedrawIcons() {
    if (m_pPopupMenu != NULL && m_pPopupMenu->GetSafeHwnd() != NULL) {
        m_pPopupMenu->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        return;
    }
    for (INT_PTR i = 0; i < m_arIcons.GetSize(); ++i) m_arIcons[i]->Redraw();
}

// --- notification and copies --------------------------------------------

void CQelPRibbonPaletteButton::SetNotifyFromItem(BOOL bSet) {
    m_bNotifyFromItem = bSet;
    CQelPRibbonPaletteButton* pSource = DYNAMIC_DOWNCAST(CQelPRibbonPaletteButton, m_pOriginal);
    if (pSource != NULL) pSource->m_bNotifyFromItem = bSet;
}

UINT CQelPRibbonPaletteButton::GetNotifyID() {
    if (!m_bNotifyFromItem) return m_nID;
    SetNotifyFromItem(FALSE);
    return m_nPaletteID;
}

void CQelPRibbonPaletteButton::SetParentCategory(CQelPRibbonCategory* pParent) {
    CQelPRibbonButton::SetParentCategory(pParent);
    for (INT_PTR i = 0; i < m_arIcons.GetSize(); ++i) m_arIcons[i]->SetParentCategory(pParent);
}

void CQelPRibbonPaletteButton::CopyFrom(const CQelPBaseRibbonElement& s) {
    CQelPRibbonButton::CopyFrom(s);
    const CQelPRibbonPaletteButton* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonPaletteButton, &s);
    if (pSrc == NULL) return;
    RemoveAllIcons();
    m_imagesPalette.Clear();
    const_cast<CQelPToolBarImages&>(pSrc->m_imagesPalette).CopyTo(m_imagesPalette);
    m_bSmallIcons = pSrc->m_bSmallIcons;
    m_nSelected = pSrc->m_nSelected;
    m_bEnableMenuResize = pSrc->m_bEnableMenuResize;
    m_bMenuResizeVertical = pSrc->m_bMenuResizeVertical;
    m_nPaletteID = pSrc->m_nPaletteID;
    m_bMenuOnly = pSrc->m_bMenuOnly;
    m_bImageFollowsSelection = pSrc->m_bImageFollowsSelection;
    m_bTextFollowsSelection = pSrc->m_bTextFollowsSelection;
    m_nMenuColumns = pSrc->m_nMenuColumns;
    m_nPanelColumns = pSrc->m_nPanelColumns;
    m_nInitialColumns = pSrc->m_nInitialColumns;
    m_bIsOwnerDraw = pSrc->m_bIsOwnerDraw;
    m_bDefaultButtonStyle = pSrc->m_bDefaultButtonStyle;
    m_nIcons = pSrc->m_nIcons;
    m_bMenuSideBar = pSrc->m_bMenuSideBar;
    m_bMenuListMode = pSrc->m_bMenuListMode;
    m_bImageOnlyCheck = pSrc->m_bImageOnlyCheck;
    m_bDrawDisabledItems = pSrc->m_bDrawDisabledItems;
    m_bItemCheckBoxes = pSrc->m_bItemCheckBoxes;
    m_bCheckBoxOnImage = pSrc->m_bCheckBoxOnImage;
    m_nCheckBoxCorner = pSrc->m_nCheckBoxCorner;
    m_bItemLabels = pSrc->m_bItemLabels;
    m_nLabelPosition = pSrc->m_nLabelPosition;
    m_clrLabel = pSrc->m_clrLabel;
    m_arGroupNames.Copy(pSrc->m_arGroupNames);
    m_arGroupLen.Copy(pSrc->m_arGroupLen);
    m_arToolTips.Copy(pSrc->m_arToolTips);
    m_arItemLabels.Copy(pSrc->m_arItemLabels);
    CreateIcons();
    if (!m_bItemCheckBoxes || m_arIcons.GetSize() != pSrc->m_arIcons.GetSize()) return;
    for (INT_PTR i = 0; i < m_arIcons.GetSize(); ++i) {
        CQelPRibbonPaletteIcon* pIcon = DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, m_arIcons[i]);
        CQelPRibbonPaletteIcon* pSrcIcon = DYNAMIC_DOWNCAST(CQelPRibbonPaletteIcon, pSrc->m_arIcons[i]);
        if (pIcon != NULL && pSrcIcon != NULL) pIcon->m_bIsCheckBoxChecked = pSrcIcon->IsCheckBoxChecked();
    }
}

// --- element state ------------------------------------------------------

CQelPBaseRibbonElement* CQelPRibbonPaletteButton::GetPressed() {
    CQelPBaseRibbonElement* pHit =
        QelFirstRibbonHit(m_arIcons, [](CQelPBaseRibbonElement* p) { return p->GetPressed(); });
    return pHit != NULL ? pHit : CQelPRibbonButton::GetPressed();
}

CQelPBaseRibbonElement* CQelPRibbonPaletteButton::GetDroppedDown() {
    if (m_arIcons.GetSize() > 0) {
        CQelPBaseRibbonElement* pLast = m_arIcons[m_arIcons.GetSize() - 1];
        if (pLast->IsDroppedDown()) return pLast;
    }
    return CQelPRibbonButton::GetDroppedDown();
}

CQelPBaseRibbonElement* CQelPRibbonPaletteButton::GetHighlighted() {
    if (IsButtonMode()) return CQelPRibbonButton::GetHighlighted();
    return QelFirstRibbonHit(m_arIcons, [](CQelPBaseRibbonElement* p) { return p->GetHighlighted(); });
}

BOOL CQelPRibbonPaletteButton::OnKey(BOOL /*bIsMenuKey*/) { return CQelPRibbonButton::OnKey(TRUE); }

void CQelPRibbonPaletteButton::GetVisibleElements(CQelPRibbonElementArray& arElements) {
    // While the bar collects a page's elements (key tips, the keyboard walk)
    // the gallery is one element of its own.
    CQelPRibbonBar* pBar = GetRibbonBar();
    if (IsButtonMode() || (pBar != NULL && pBar->IsCollectingKeyTips())) {
        CQelPRibbonButton::GetVisibleElements(arElements);
        return;
    }
    arElements.Append(m_arIcons);
}

void CQelPRibbonPaletteButton::OnRTLChanged(BOOL bIsRTL) {
    CQelPRibbonButton::OnRTLChanged(bIsRTL);
    m_imagesPalette.Mirror();
}

void CQelPRibbonPaletteButton::OnSetFocus(BOOL bSet) {
    CQelPRibbonPaletteIcon* pMenu = GetNavElement(QelPaletteNav::Menu);
    if (pMenu == NULL) return;
    pMenu->SetFocusedFlag(bSet);
    pMenu->Redraw();
}

void CQelPRibbonPaletteButton::OnEnable(BOOL bEnable) {
    for (INT_PTR i = 0; i < m_arIcons.GetSize(); ++i) m_arIcons[i]->SetDisabled(!bEnable);
}

CRect CQelPRibbonPaletteButton::GetKeyTipRect(CDC* pDC, BOOL bIsMenu) {
    if (IsButtonMode()) return CQelPRibbonButton::GetKeyTipRect(pDC, bIsMenu);
    const CSize s = GetKeyTipSize(pDC);
    if (s == CSize(0, 0) || m_rect.IsRectEmpty()) return CRect(0, 0, 0, 0);
    CQelPRibbonPaletteIcon* pMenu = GetNavElement(QelPaletteNav::Menu);
    if (pMenu != NULL && !pMenu->GetRect().IsRectEmpty()) {
        CRect rectMenu = pMenu->GetRect();
        return CRect(CPoint(rectMenu.CenterPoint().x, rectMenu.bottom - 3), s);
    }
    return CRect(CPoint(m_rect.right - s.cx / 2, m_rect.bottom - s.cy / 2), s);
}

CWnd* CQelPRibbonPaletteButton::GetAccessibleOwnerWnd() {
    if (m_pParentControl != NULL) return m_pParentControl;
    return CQelPRibbonButton::GetAccessibleOwnerWnd();
}

BOOL CQelPRibbonPaletteButton::FillAccessibilityData(CWnd* pOwner, QelAccessibilityData& data) {
    CQelPRibbonButton::FillAccessibilityData(pOwner, data);
    data.m_nAccRole = ROLE_SYSTEM_BUTTONDROPDOWNGRID;
    return TRUE;
}
