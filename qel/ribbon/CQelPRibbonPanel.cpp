// The ribbon panel: data, element list and lookups (the layout is in
// CQelPRibbonPanelLayout.cpp).
#include <algorithm>

#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonSeparator.h"
#include "CQelPToolBar.h"
#include "CQelPVisualManager.h"

IMPLEMENT_DYNCREATE(CQelPRibbonPanel, CQelPBaseAccessibleObject)

namespace {
// The next default button id; counts down from -10.
int g_nNextPanelDefaultButtonID = -10;
}  // namespace

UINT CQelPRibbonPanel::NextDefaultButtonID() {
    int nID = g_nNextPanelDefaultButtonID;
    if (nID <= -102 && nID >= -109) {
        // -102 .. -109 are ids of the ribbon's own commands.
        nID = -110;
        g_nNextPanelDefaultButtonID = -111;
    } else {
        --g_nNextPanelDefaultButtonID;
    }
    return (UINT)nID;
}

CQelPRibbonPanel::CQelPRibbonPanel(LPCTSTR lpszName, HICON hIcon, BOOL bAutoDestroyIcon) {
    CommonInit(lpszName, hIcon, bAutoDestroyIcon);
}

CQelPRibbonPanel::CQelPRibbonPanel(const CQelPRibbonElementArray& arElements) {
    CommonInit(NULL, NULL, FALSE);
    m_bOwnsElements = FALSE;
    m_bMenuMode = TRUE;
    m_arElements.Copy(arElements);
}

CQelPRibbonPanel::CQelPRibbonPanel(CQelPRibbonPaletteButton* pPaletteButton) {
    CommonInit(NULL, NULL, FALSE);
    m_pPaletteButton = pPaletteButton;
}

void CQelPRibbonPanel::CommonInit(LPCTSTR lpszName, HICON hIcon, BOOL bAutoDestroyIcon) {
    m_nKey = -1;
    m_bIsCustom = FALSE;
    m_strName = lpszName != NULL ? lpszName : L"";
    CString strKeys;
    const int nBreak = m_strName.Find(L'\n');
    if (nBreak >= 0) {
        strKeys = m_strName.Mid(nBreak + 1);
        m_strName = m_strName.Left(nBreak);
    }
    m_rect.SetRectEmpty();
    m_pParent = NULL;
    m_dwDisplayMask = (DWORD)-1;
    m_pParentMenuBar = NULL;
    m_nCurrWidthIndex = 0;
    m_nFullWidth = 0;
    m_nRows = 0;
    m_nXMargin = 4;
    m_nYMargin = 2;
    m_bShowCaption = FALSE;
    m_bForceCollapse = FALSE;
    m_bIsNonCollapsible = FALSE;
    m_bAlwaysCollapsed = FALSE;
    m_bIsHighlighted = FALSE;
    m_bIsCalcWidth = FALSE;
    m_bMouseIsDown = FALSE;
    m_pHighlighted = NULL;
    m_bAlignByColumn = TRUE;
    m_bAlignByColumnLocked = FALSE;
    m_bCenterColumnVert = FALSE;
    m_bMenuMode = FALSE;
    m_bToolbarMode = FALSE;
    m_bListMode = FALSE;
    m_rectCaption.SetRectEmpty();
    m_bJustifyColumns = FALSE;
    m_nMaxRows = 3;
    m_bStretchSingle = FALSE;
    m_bNoCaptionWidening = FALSE;
    m_bNoRowBalancing = FALSE;
    m_nExtraRowHeight = 0;
    m_bSpaceActivates = TRUE;
    m_bOwnsElements = TRUE;
    m_bSearchResults = FALSE;

    m_btnDefault.SetPanel(this);
    m_btnDefault.SetText(m_strName);
    m_btnDefault.SetKeys(strKeys);
    m_btnDefault.SetID(NextDefaultButtonID());
    if (hIcon != NULL) m_btnDefault.SetIcons(hIcon, NULL, bAutoDestroyIcon);
    // No constructor takes an image strip: the icon is the button's image.
    m_btnDefault.SetImageList(NULL);
    m_btnDefault.SetImageIndex(-1, FALSE);
}

CQelPRibbonPanel::~CQelPRibbonPanel() {
    CQelPBaseRibbonElement* pDropped = GetDroppedDown();
    if (pDropped != NULL) pDropped->ClosePopupMenu();
    if (m_bOwnsElements) RemoveAll();
}

// --- elements ---------------------------------------------------------------

BOOL CQelPRibbonPanel::Insert(CQelPBaseRibbonElement* pElement, int nIndex) {
    ASSERT_VALID(pElement);
    if (nIndex == -1) nIndex = GetCount();
    if (nIndex < 0 || nIndex > GetCount()) return FALSE;
    pElement->SetParentCategory(m_pParent);
    if (!pElement->CanBeCollapsed() && m_bAlignByColumn && !m_bAlignByColumnLocked) {
        // Two buttons groups side by side read better in rows.
        for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
            if (!m_arElements[i]->CanBeCollapsed()) {
                m_bAlignByColumn = FALSE;
                break;
            }
        }
    }
    pElement->SetPanelStretch(m_bStretchSingle);
    if (m_bIsCustom) pElement->SetCustom(TRUE);
    m_arElements.InsertAt(nIndex, pElement);
    return TRUE;
}

BOOL CQelPRibbonPanel::InsertSeparator(int nIndex) {
    if (IsMainPanel() && !IsBackstageViewMode()) return Insert(new CQelPRibbonSeparator(TRUE), nIndex);
    if (nIndex < 0 || nIndex > GetCount()) return FALSE;
    CQelPRibbonSeparator* pSeparator = new CQelPRibbonSeparator(IsBackstageViewMode());
    pSeparator->SetParentCategory(m_pParent);
    m_arElements.InsertAt(nIndex, pSeparator);
    return TRUE;
}

BOOL CQelPRibbonPanel::AddSeparator() {
    if (IsMainPanel() && !IsBackstageViewMode()) return Add(new CQelPRibbonSeparator(TRUE));
    return InsertSeparator(GetCount());
}

void CQelPRibbonPanel::RemoveAll() {
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) delete m_arElements[i];
    m_arElements.RemoveAll();
    m_bAlignByColumn = TRUE;
    m_pHighlighted = NULL;
}

CQelPBaseRibbonElement* CQelPRibbonPanel::GetElement(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_arElements.GetSize()) AfxThrowInvalidArgException();
    return m_arElements[nIndex];
}

int CQelPRibbonPanel::GetIndex(const CQelPBaseRibbonElement* pElement) const {
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i)
        if (m_arElements[i] == pElement) return (int)i;
    return -1;
}

void CQelPRibbonPanel::CopyFrom(const CQelPRibbonPanel& src) {
    m_strName = src.m_strName;
    m_nKey = src.m_nKey;
    m_dwDisplayMask = src.m_dwDisplayMask;
    m_nXMargin = src.m_nXMargin;
    m_nYMargin = src.m_nYMargin;
    m_bMenuMode = src.m_bMenuMode;
    m_bToolbarMode = src.m_bToolbarMode;
    m_bListMode = src.m_bListMode;
    m_bIsNonCollapsible = src.m_bIsNonCollapsible;
    m_bAlignByColumn = src.m_bAlignByColumn;
    m_bAlignByColumnLocked = src.m_bAlignByColumnLocked;
    m_bCenterColumnVert = src.m_bCenterColumnVert;
    m_bJustifyColumns = src.m_bJustifyColumns;
    m_nMaxRows = src.m_nMaxRows;
    m_bStretchSingle = src.m_bStretchSingle;
    m_bShowCaption = src.m_bShowCaption;
    m_arWidths.Copy(src.m_arWidths);
    m_btnDefault.SetText(m_strName);
    for (INT_PTR i = 0; i < src.m_arElements.GetSize(); ++i) {
        CQelPBaseRibbonElement* pSrc = src.m_arElements[i];
        CQelPBaseRibbonElement* pCopy = (CQelPBaseRibbonElement*)pSrc->GetRuntimeClass()->CreateObject();
        if (pCopy == NULL) continue;
        pCopy->CopyFrom(*pSrc);
        pCopy->SetSourceElement(pSrc);
        m_arElements.Add(pCopy);
    }
    m_btnLaunch.CopyFrom(src.m_btnLaunch);
    m_btnLaunch.SetSourceElement(const_cast<CQelPRibbonLaunchButton*>(&src.m_btnLaunch));
}

void CQelPRibbonPanel::StretchRightTo(int nRight) {
    m_rect.right = nRight;
    CRect rectLaunch = m_btnLaunch.GetRect();
    if (!rectLaunch.IsRectEmpty()) {
        rectLaunch.OffsetRect(nRight - 1 - rectLaunch.right, 0);
        m_btnLaunch.SetRect(rectLaunch);
    }
    if (m_bShowCaption) m_rectCaption.right = nRight;
}

// --- lookups ----------------------------------------------------------------

BOOL CQelPRibbonPanel::HasElement(const CQelPBaseRibbonElement* pElement) const {
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i)
        if (m_arElements[i]->Find(pElement) != NULL) return TRUE;
    return FALSE;
}

CQelPBaseRibbonElement* CQelPRibbonPanel::FindByID(UINT uiCmdID, BOOL bNonCustom) const {
    CQelPBaseRibbonElement* pHit = QelFirstRibbonHit(m_arElements, [&](CQelPBaseRibbonElement* p) {
        return bNonCustom ? p->FindByIDNonCustom(uiCmdID) : p->FindByID(uiCmdID);
    });
    if (pHit != NULL) return pHit;
    CQelPRibbonPanel* pThis = const_cast<CQelPRibbonPanel*>(this);
    pHit = pThis->m_btnLaunch.FindByID(uiCmdID);
    if (pHit != NULL) return pHit;
    return m_btnDefault.GetID() == uiCmdID ? &pThis->m_btnDefault : NULL;
}

CString CQelPRibbonPanel::GetDisplayName() const {
    CQelPRibbonBar* pBar = m_pParent != NULL ? m_pParent->GetParentRibbonBar() : NULL;
    CString strName;
    if (pBar != NULL && pBar->GetCustomizationData().GetPanelName(this, strName)) return strName;
    return m_strName;
}

void CQelPRibbonPanel::GetElements(CQelPRibbonElementArray& arElements) {
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) m_arElements[i]->GetElements(arElements);
    if (m_btnLaunch.GetID() != 0) arElements.Add(&m_btnLaunch);
    if (!IsMainPanel()) arElements.Add(&m_btnDefault);
}

void CQelPRibbonPanel::GetElementsByID(UINT uiCmdID, CQelPRibbonElementArray& arElements) {
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) m_arElements[i]->GetElementsByID(uiCmdID, arElements);
    m_btnDefault.GetElementsByID(uiCmdID, arElements);
    m_btnLaunch.GetElementsByID(uiCmdID, arElements);
}

void CQelPRibbonPanel::GetElementsByName(LPCTSTR lpszName, CQelPRibbonElementArray& arElements, DWORD /*dwFlags*/) {
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) m_arElements[i]->GetElementsByName(lpszName, arElements);
    if (IsMainPanel() || IsBackstageViewMode()) return;
    m_btnDefault.GetElementsByName(lpszName, arElements);
    m_btnLaunch.GetElementsByName(lpszName, arElements);
}

void CQelPRibbonPanel::GetVisibleElements(CQelPRibbonElementArray& arElements) {
    CQelPBaseRibbonElement* pBackstageItem = NULL;
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
        m_arElements[i]->GetVisibleElements(arElements);
        CQelPBaseRibbonElement* pItem = m_arElements[i]->GetBackstageViewItem();
        if (pItem != NULL && !pItem->GetRect().IsRectEmpty()) pBackstageItem = pItem;
    }
    if (pBackstageItem != NULL) arElements.Add(pBackstageItem);
    m_btnDefault.GetVisibleElements(arElements);
    m_btnLaunch.GetVisibleElements(arElements);
}

CQelPBaseRibbonElement* CQelPRibbonPanel::GetPressed() const {
    return QelFirstRibbonHit(m_arElements, [](CQelPBaseRibbonElement* p) { return p->GetPressed(); });
}

CQelPBaseRibbonElement* CQelPRibbonPanel::GetDroppedDown() const {
    CQelPRibbonPanel* pThis = const_cast<CQelPRibbonPanel*>(this);
    if (IsCollapsed() && pThis->m_btnDefault.GetDroppedDown() != NULL) return &pThis->m_btnDefault;
    return QelFirstRibbonHit(m_arElements, [](CQelPBaseRibbonElement* p) { return p->GetDroppedDown(); });
}

CQelPBaseRibbonElement* CQelPRibbonPanel::GetFocused() const {
    CQelPRibbonPanel* pThis = const_cast<CQelPRibbonPanel*>(this);
    if (IsCollapsed() && m_btnDefault.IsFocused()) return &pThis->m_btnDefault;
    if (m_btnLaunch.IsFocused()) return &pThis->m_btnLaunch;
    return QelFirstRibbonHit(m_arElements, [](CQelPBaseRibbonElement* p) { return p->GetFocused(); });
}

void CQelPRibbonPanel::OnUpdateCmdUI(CQelPRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i)
        m_arElements[i]->OnUpdateCmdUI(pCmdUI, pTarget, bDisableIfNoHndler);
    m_btnLaunch.OnUpdateCmdUI(pCmdUI, pTarget, bDisableIfNoHndler);
}

BOOL CQelPRibbonPanel::OnProcessKeyBlock(UINT nChar, UINT nRepCnt, UINT nFlags, BOOL bKeyDown) {
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i)
        if (m_arElements[i]->OnProcessKeyBlock(nChar, nRepCnt, nFlags, bKeyDown)) return TRUE;
    return FALSE;
}

void CQelPRibbonPanel::OnRTLChanged(BOOL bIsRTL) {
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) m_arElements[i]->OnRTLChanged(bIsRTL);
    m_btnDefault.OnRTLChanged(bIsRTL);
    m_btnLaunch.OnRTLChanged(bIsRTL);
}

void CQelPRibbonPanel::OnFontChanged(CFont* pFont) {
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) m_arElements[i]->OnFontChanged(pFont);
    m_btnDefault.OnFontChanged(pFont);
}

void CQelPRibbonPanel::OnRepositionControls() {
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) m_arElements[i]->OnRepositionCtrl();
}

void CQelPRibbonPanel::OnShow(BOOL bShow) {
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i)
        m_arElements[i]->OnShow(bShow && !m_arElements[i]->GetRect().IsRectEmpty());
}

void CQelPRibbonPanel::OnAfterChangeRect(CDC* pDC) {
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        pElement->OnShow(!pElement->GetRect().IsRectEmpty());
        pElement->OnAfterChangeRect(pDC);
    }
    m_btnDefault.OnShow(!m_btnDefault.GetRect().IsRectEmpty());
    m_btnDefault.OnAfterChangeRect(pDC);
    m_btnLaunch.OnAfterChangeRect(pDC);
}

void CQelPRibbonPanel::CleanUpSizes() {
    m_arWidths.RemoveAll();
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) m_arElements[i]->CleanUpSizes();
    m_btnDefault.CleanUpSizes();
}

// --- names and state --------------------------------------------------------

void CQelPRibbonPanel::SetCaptionHeight(int nHeight) {
    m_rectCaption = m_rect;
    m_rectCaption.top = m_rectCaption.bottom - nHeight;
}

void CQelPRibbonPanel::SetParentCategory(CQelPRibbonCategory* pCategory) {
    m_pParent = pCategory;
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) m_arElements[i]->SetParentCategory(pCategory);
    m_btnDefault.SetParentCategory(pCategory);
    m_btnLaunch.SetParentCategory(pCategory);
}

CWnd* CQelPRibbonPanel::GetParentWnd() {
    if (m_pParentMenuBar != NULL) return m_pParentMenuBar;
    if (m_pParent != NULL) return m_pParent->GetParentRibbonBar();
    return NULL;
}

BOOL CQelPRibbonPanel::IsHidden() const {
    if (m_pParent == NULL) return FALSE;
    if (m_pParent->IsHiddenByMask()) return TRUE;
    if (m_pParent->GetParentRibbonBar() == NULL) return FALSE;
    return (m_pParent->GetParentRibbonBar()->GetVisibilityMask() & m_dwDisplayMask) == 0;
}

BOOL CQelPRibbonPanel::IsScenicLook() const {
    CQelPRibbonBar* pBar = GetParentRibbonBar();
    return pBar != NULL && pBar->IsScenicLook();
}

CQelPRibbonBar* CQelPRibbonPanel::GetParentRibbonBar() const {
    return m_pParent != NULL ? m_pParent->GetParentRibbonBar() : NULL;
}

CQelPBaseRibbonElement* CQelPRibbonPanel::GetParentRibbonElement() const {
    if (m_pParentMenuBar == NULL || m_pParentMenuBar->GetSafeHwnd() == NULL) return NULL;
    CQelPPopupMenu* pMenu = DYNAMIC_DOWNCAST(CQelPPopupMenu, m_pParentMenuBar->GetParent());
    return pMenu != NULL ? pMenu->GetParentRibbonElement() : NULL;
}

BOOL CQelPRibbonPanel::IsNonCollapsible() {
    if (!m_bIsNonCollapsible) return FALSE;
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
        if (!m_arElements[i]->CanBeAlignedToBottom()) {
            m_bIsNonCollapsible = FALSE;
            return FALSE;
        }
    }
    return TRUE;
}

int CQelPRibbonPanel::GetMinWidth(CDC* pDC) {
    IsNonCollapsible();
    if (m_bIsNonCollapsible && m_arWidths.GetSize() > 0) return m_arWidths[m_arWidths.GetSize() - 1];
    m_btnDefault.OnCalcTextSize(pDC);
    return m_btnDefault.GetRegularSize(pDC).cx;
}

void CQelPRibbonPanel::ForceCollapse() {
    IsNonCollapsible();
    if (!m_bIsNonCollapsible) m_bForceCollapse = TRUE;
    m_nCurrWidthIndex = std::max<int>(0, (int)m_arWidths.GetSize() - 1);
}

// --- menu layout ------------------------------------------------------------

CSize CQelPRibbonPanel::RepositionMenu(CDC* pDC, const CRect& rect) {
    m_bMoreBelow = FALSE;
    m_nXMargin = 0;
    const BOOL bSizing = rect.IsRectEmpty();
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    // The menu's image column: the images of menu items, not the menu glyphs.
    CSize sizeMenuImage;
    CQelPToolBar::GetMenuImageSize(sizeMenuImage);
    const int cxMenuImage = sizeMenuImage.cx;
    // Rows above the first one shown move out of the rectangle.
    int yScroll = 0;
    int cxMax = 0;
    int y = rect.top + m_nYMargin;
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        pElement->OnCalcTextSize(pDC);
        pElement->SetCompactMode(FALSE);
        pElement->SetTextOnRight(TRUE);
        const CSize size = pElement->GetSize(pDC);
        if (size.cx == 0 || size.cy == 0) {
            pElement->SetRect(CRect(0, 0, 0, 0));
            continue;
        }
        if (i < m_nFirstVisibleElement) yScroll += size.cy;
        int cx = size.cx;
        if (!bSizing) {
            cx = rect.Width();
            if (m_bFillMenuBackground) pElement->SetTextLeftOverride(cxMenuImage);
        }
        pElement->SetRect(CRect(rect.left, y, rect.left + cx, y + size.cy));
        cxMax = std::max(cxMax, cx);
        y += size.cy;
    }
    if (m_bFillMenuBackground) cxMax += cxMenuImage + 2 * pLook->GetMenuImageMargin();
    m_nFullWidth = cxMax;
    const int nSeparatorIndent = m_pParent != NULL && m_pParent->GetLargeImages().GetCount() > 0
                                     ? m_pParent->GetLargeImages().GetImageSize().cx + m_nXMargin
                                     : 0;
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        CRect rectElement = pElement->GetRect();
        if (rectElement.IsRectEmpty()) continue;
        rectElement.OffsetRect(0, -yScroll);
        if (bSizing) {
            rectElement.right = rectElement.left + m_nFullWidth;
            if (pElement->IsSeparator()) rectElement.left += nSeparatorIndent;
        }
        pElement->SetRect(rectElement);
        if (!bSizing && rectElement.bottom > rect.bottom) m_bMoreBelow = TRUE;
        pElement->OnAfterChangeRect(pDC);
    }
    const int nHeight = y - (rect.top + m_nYMargin);
    m_rect = rect;
    m_rect.bottom = rect.top + 2 * m_nYMargin + nHeight;
    m_rect.right = rect.left + m_nFullWidth + 2 * m_nXMargin;
    return m_rect.Size();
}
