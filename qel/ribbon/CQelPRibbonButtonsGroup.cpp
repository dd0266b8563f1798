// The ribbon buttons group: children, images, the row layout and drawing.
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonCategory.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelTextColorScope.h"

IMPLEMENT_DYNCREATE(CQelPRibbonButtonsGroup, CQelPBaseRibbonElement)

namespace {

// The place of child i of n in a group's row.
int GroupLocation(int i, int n) {
    if (n == 1) return 1;
    if (i == 0) return 2;
    return i == n - 1 ? 3 : 4;
}

}  // namespace

CQelPRibbonButtonsGroup::CQelPRibbonButtonsGroup()
    : m_bDisabledImagesGenerated(FALSE), m_bLikeQuickAccessToolbar(FALSE) {}

CQelPRibbonButtonsGroup::~CQelPRibbonButtonsGroup() { RemoveAll(); }

// --- children -----------------------------------------------------------

void CQelPRibbonButtonsGroup::Adopt(CQelPBaseRibbonElement* pButton) {
    ASSERT_VALID(pButton);
    pButton->SetParentCategory(m_pParent);
    pButton->SetParentGroup(this);
    if (pButton->GetVisibilityMask() == (DWORD)-1) pButton->SetVisibilityMask(m_dwVisibilityMask, TRUE);
    if (m_bIsBackstageViewMode) pButton->SetBackstageViewMode(TRUE);
}

void CQelPRibbonButtonsGroup::AddButton(CQelPBaseRibbonElement* pButton) {
    Adopt(pButton);
    m_arButtons.Add(pButton);
}

void CQelPRibbonButtonsGroup::InsertButton(CQelPBaseRibbonElement* pButton, int nIndex) {
    Adopt(pButton);
    if (nIndex < 0 || nIndex >= m_arButtons.GetSize())
        m_arButtons.Add(pButton);
    else
        m_arButtons.InsertAt(nIndex, pButton);
}

void CQelPRibbonButtonsGroup::RemoveAll() {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) delete m_arButtons[i];
    m_arButtons.RemoveAll();
}

CQelPBaseRibbonElement* CQelPRibbonButtonsGroup::GetButton(int i) const {
    if (i < 0 || i >= m_arButtons.GetSize()) AfxThrowInvalidArgException();
    return m_arButtons[i];
}

int CQelPRibbonButtonsGroup::GetButtonIndex(const CQelPBaseRibbonElement* pButton) const {
    if (pButton == NULL) return -1;
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i)
        if (m_arButtons[i] == pButton) return (int)i;
    return -1;
}

// --- images -------------------------------------------------------------

CSize CQelPRibbonButtonsGroup::GetImageSize() const {
    return m_Images.GetCount() > 0 ? m_Images.GetImageSize() : CSize(0, 0);
}

HICON CQelPRibbonButtonsGroup::ExtractIcon(int nIndex) {
    return nIndex >= 0 && nIndex < m_Images.GetCount() ? m_Images.ExtractIcon(nIndex) : NULL;
}

void CQelPRibbonButtonsGroup::MakeAlternateImages(BOOL bAlternate) {
    if (!bAlternate || m_Images.GetCount() == 0 || m_DisabledImages.GetCount() > 0) return;
    m_Images.CopyTo(m_DisabledImages);
    m_DisabledImages.ConvertToGrayScale(1.0);
    m_bDisabledImagesGenerated = TRUE;
}

void CQelPRibbonButtonsGroup::DrawButtonImage(CDC* pDC, const CRect& rectImage, CQelPBaseRibbonElement* pButton,
                                              int nImageIndex) {
    if (pButton == NULL) return;
    CQelPToolBarImages* pImages = &m_Images;
    if (pButton->IsDisabled() && m_DisabledImages.GetCount() > 0)
        pImages = &m_DisabledImages;
    else if (pButton->IsHighlighted() && m_HotImages.GetCount() > 0)
        pImages = &m_HotImages;
    if (pImages->GetCount() == 0 || nImageIndex < 0 || nImageIndex >= pImages->GetCount()) return;
    // The faded and shadow variants follow a changed button-face colour.
    COLORREF& clrBuiltFor = m_clrVariantsFace[pImages == &m_Images ? 0 : pImages == &m_HotImages ? 1 : 2];
    if (clrBuiltFor != g_QelGlobalData.clrBtnFace) {
        pImages->CreateStateBitmap(0);
        pImages->CreateStateBitmap(1);
        clrBuiltFor = g_QelGlobalData.clrBtnFace;
    }
    // A disabled list of the group's own already looks disabled.
    BOOL bDisabledEffect = pButton->IsDisabled() && !(pImages == &m_DisabledImages && !m_bDisabledImagesGenerated);
    QelImagePassState ps;
    if (!pImages->PrepareDrawImage(ps, pImages->GetImageSize())) return;
    pImages->Draw(pDC, rectImage.left + 1, rectImage.top, nImageIndex, FALSE, bDisabledEffect);
    pImages->EndDrawImage(ps);
}

// --- layout -------------------------------------------------------------

CSize CQelPRibbonButtonsGroup::GetRegularSize(CDC* pDC) {
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const CSize sizeMargin = g_QelGlobalUtils.ScaleSizeByDPI(pLook->GetRibbonButtonsGroupMargin());
    CSize size(0, 0);
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) {
        CQelPBaseRibbonElement* pButton = m_arButtons[i];
        pButton->SetInitialMode(TRUE);
        pButton->OnCalcTextSize(pDC);
        CSize sizeButton = pButton->GetSize(pDC);
        if (IsQuickAccessToolbar()) sizeButton += sizeMargin;
        size.cx += sizeButton.cx;
        size.cy = std::max<int>(size.cy, sizeButton.cy);
    }
    if (m_bIsOnRibbonBar) size.cx += g_QelGlobalUtils.ScaleByDPI(2);
    if (!IsQuickAccessToolbar() && !m_bIsOnRibbonBar && m_pParentMenu == NULL)
        size.cx += 2 * pLook->GetRibbonButtonsGroupBorder();
    return size;
}

void CQelPRibbonButtonsGroup::OnAfterChangeRect(CDC* pDC) {
    CQelPBaseRibbonElement::OnAfterChangeRect(pDC);
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const BOOL bQAT = IsQuickAccessToolbar();
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, m_pRibbonBar);
    int nOffsetY = 0;
    if (bQAT)
        nOffsetY = pBar != NULL && pBar->IsQuickAccessToolbarOnTop() ? 0 : 2;
    else if (m_bIsOnRibbonBar)
        nOffsetY = 1;
    const int nRowHeight = m_rect.Height() - nOffsetY - (bQAT || m_bIsOnRibbonBar ? 1 : 0);
    const CSize sizeMargin = bQAT ? g_QelGlobalUtils.ScaleSizeByDPI(pLook->GetRibbonButtonsGroupMargin()) : CSize(0, 0);

    CRect rectRow = m_rect;
    if (!bQAT && !m_bIsOnRibbonBar && m_pParentMenu == NULL)
        rectRow.DeflateRect(pLook->GetRibbonButtonsGroupBorder(), 0);
    int x = rectRow.left + (bQAT ? 2 : 0);
    const int nCount = (int)m_arButtons.GetSize();
    int nRight = rectRow.right;
    if (bQAT && nCount > 0) nRight -= m_arButtons[nCount - 1]->GetSize(pDC).cx;

    BOOL bPreviousDropped = FALSE;
    for (int i = 0; i < nCount; ++i) {
        CQelPBaseRibbonElement* pButton = m_arButtons[i];
        // No host query decides this flag, so every child draws its border.
        pButton->SetAlwaysDrawBorder(TRUE);
        pButton->SetLocationInGroup(GroupLocation(i, nCount));
        if (m_rect.IsRectEmpty()) {
            pButton->SetRect(CRect(0, 0, 0, 0));
            pButton->OnAfterChangeRect(pDC);
            continue;
        }
        pButton->SetParentCategory(m_pParent);
        const BOOL bCustomize = bQAT && i == nCount - 1;
        CSize sizeButton = pButton->GetSize(pDC);
        int cy = nRowHeight - (bCustomize ? 1 : 0) - (bQAT ? sizeMargin.cy : 0);
        int y = bCustomize ? rectRow.top : rectRow.top + nOffsetY;
        CRect rectButton(x, y, x + sizeButton.cx, y + cy);
        const BOOL bFits = bCustomize || rectButton.right <= nRight;
        if (!bFits || (bPreviousDropped && pButton->IsSeparator())) {
            pButton->SetRect(CRect(0, 0, 0, 0));
            bPreviousDropped = TRUE;
        } else {
            pButton->SetRect(rectButton);
            x += sizeButton.cx + sizeMargin.cx;
            bPreviousDropped = FALSE;
        }
        pButton->OnAfterChangeRect(pDC);
    }
}

// --- drawing ------------------------------------------------------------

void CQelPRibbonButtonsGroup::OnDraw(CDC* pDC) {
    if (m_rect.IsRectEmpty()) return;
    QelTextColorScope color(pDC, CQelPVisualManager::GetInstance()->OnDrawRibbonButtonsGroup(pDC, this, m_rect));
    // The quick access toolbar (and a group drawn like it) looks disabled
    // while its bar's frame is inactive.
    CQelPRibbonBar* pBar = GetRibbonBar();
    const BOOL bInactive =
        (IsQuickAccessToolbar() || m_bLikeQuickAccessToolbar) && pBar != NULL && !pBar->IsFrameActive();
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) {
        CQelPBaseRibbonElement* pButton = m_arButtons[i];
        if (pButton->GetRect().IsRectEmpty()) continue;
        // A child with a small image shows it without its text: drawn as
        // compact for the call.
        const BOOL bCompact = pButton->IsCompactMode();
        const BOOL bIntermediate = pButton->IsIntermediateMode();
        const BOOL bDisabled = pButton->IsDisabled();
        const BOOL bForced = pButton->IsForcedDisabledLook();
        if (pButton->GetImageSize(TRUE) != CSize(0, 0)) pButton->SetModeFlags(TRUE, FALSE);
        if (bInactive) {
            pButton->SetDisabled(TRUE);
            pButton->SetForcedDisabledLook(TRUE);
        }
        pButton->OnDraw(pDC);
        pButton->SetModeFlags(bCompact, bIntermediate);
        pButton->SetDisabled(bDisabled);
        pButton->SetForcedDisabledLook(bForced);
    }
}

// --- forwarding ---------------------------------------------------------

void CQelPRibbonButtonsGroup::SetExtraSize(CSize size) {
    CQelPBaseRibbonElement::SetExtraSize(size);
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->SetExtraSize(size);
}

void CQelPRibbonButtonsGroup::SetVisibilityMask(DWORD dwMask, BOOL bRecurse) {
    CQelPBaseRibbonElement::SetVisibilityMask(dwMask, bRecurse);
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->SetVisibilityMask(dwMask, bRecurse);
}

void CQelPRibbonButtonsGroup::SetParentMenu(CQelPRibbonPanelMenuBar* pMenuBar) {
    CQelPBaseRibbonElement::SetParentMenu(pMenuBar);
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->SetParentMenu(pMenuBar);
}

void CQelPRibbonButtonsGroup::SetBackstageViewMode(BOOL bOn) {
    CQelPBaseRibbonElement::SetBackstageViewMode(bOn);
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->SetBackstageViewMode(bOn);
}

void CQelPRibbonButtonsGroup::SetCustom(BOOL bSet) {
    CQelPBaseRibbonElement::SetCustom(bSet);
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->SetCustom(bSet);
}

void CQelPRibbonButtonsGroup::SetParentCategory(CQelPRibbonCategory* pParent) {
    CQelPBaseRibbonElement::SetParentCategory(pParent);
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->SetParentCategory(pParent);
    // The category answers for its bar (a category may answer on its own).
    MakeAlternateImages(pParent != NULL && pParent->IsAlternateImages());
}

void CQelPRibbonButtonsGroup::SetParentRibbonBar(CWnd* pRibbonBar) {
    CQelPBaseRibbonElement::SetParentRibbonBar(pRibbonBar);
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->SetParentRibbonBar(pRibbonBar);
    CQelPRibbonBar* pBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, pRibbonBar);
    MakeAlternateImages(pBar != NULL && pBar->IsAlternateImages());
}

void CQelPRibbonButtonsGroup::OnShow(BOOL bShow) {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->OnShow(bShow);
}

void CQelPRibbonButtonsGroup::CleanUpSizes() {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->CleanUpSizes();
}

void CQelPRibbonButtonsGroup::OnFontChanged(CFont* pFont) {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->OnFontChanged(pFont);
}

void CQelPRibbonButtonsGroup::OnRepositionCtrl() {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->OnRepositionCtrl();
}

void CQelPRibbonButtonsGroup::OnRTLChanged(BOOL bIsRTL) {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->OnRTLChanged(bIsRTL);
}

void CQelPRibbonButtonsGroup::OnUpdateCmdUI(CQelPRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i)
        m_arButtons[i]->OnUpdateCmdUI(pCmdUI, pTarget, bDisableIfNoHndler);
}

void CQelPRibbonButtonsGroup::OnVisualManagerChanged() {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->OnVisualManagerChanged();
}

void CQelPRibbonButtonsGroup::AddToKeyList(CQelPRibbonKeyTipArray& arKeys) {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->AddToKeyList(arKeys);
}

void CQelPRibbonButtonsGroup::GetElements(CQelPRibbonElementArray& arElements) {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->GetElements(arElements);
}

void CQelPRibbonButtonsGroup::GetElementsByID(UINT uiCmdID, CQelPRibbonElementArray& arElements) {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->GetElementsByID(uiCmdID, arElements);
}

void CQelPRibbonButtonsGroup::GetElementsByName(LPCTSTR lpszName, CQelPRibbonElementArray& arElements) {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->GetElementsByName(lpszName, arElements);
}

void CQelPRibbonButtonsGroup::GetVisibleElements(CQelPRibbonElementArray& arElements) {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->GetVisibleElements(arElements);
}

void CQelPRibbonButtonsGroup::GetItemIDsList(CList<UINT, UINT>& lstItems) const {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->GetItemIDsList(lstItems);
}

int CQelPRibbonButtonsGroup::AddToListBox(CListBox* pListBox, BOOL bDeep) {
    int nIndex = -1;
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) nIndex = m_arButtons[i]->AddToListBox(pListBox, bDeep);
    return nIndex;
}

CQelPGridRow* CQelPRibbonButtonsGroup::AddToGrid(CQelPGridCtrl* pGrid, CQelPGridRow* pParentRow) {
    CQelPGridRow* pRow = NULL;
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) pRow = m_arButtons[i]->AddToGrid(pGrid, pParentRow);
    return pRow;
}

BOOL CQelPRibbonButtonsGroup::AddToSearchResults(const CStringArray& arWords, CQelPRibbonElementArray& arResults,
                                                 int nMaxResults, BOOL bDescription, BOOL bAllWords) {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i)
        if (m_arButtons[i]->AddToSearchResults(arWords, arResults, nMaxResults, bDescription, bAllWords)) return TRUE;
    return FALSE;
}

// --- searches -----------------------------------------------------------

CQelPBaseRibbonElement* CQelPRibbonButtonsGroup::Find(const CQelPBaseRibbonElement* pElement) {
    CQelPBaseRibbonElement* pHit =
        QelFirstRibbonHit(m_arButtons, [&](CQelPBaseRibbonElement* p) { return p->Find(pElement); });
    return pHit != NULL ? pHit : CQelPBaseRibbonElement::Find(pElement);
}

CQelPBaseRibbonElement* CQelPRibbonButtonsGroup::FindByID(UINT uiCmdID) {
    return QelFirstRibbonHit(m_arButtons, [&](CQelPBaseRibbonElement* p) { return p->FindByID(uiCmdID); });
}

CQelPBaseRibbonElement* CQelPRibbonButtonsGroup::FindByIDNonCustom(UINT uiCmdID) {
    return QelFirstRibbonHit(m_arButtons, [&](CQelPBaseRibbonElement* p) { return p->FindByIDNonCustom(uiCmdID); });
}

CQelPBaseRibbonElement* CQelPRibbonButtonsGroup::FindByData(DWORD_PTR dwData) {
    return QelFirstRibbonHit(m_arButtons, [&](CQelPBaseRibbonElement* p) { return p->FindByData(dwData); });
}

CQelPBaseRibbonElement* CQelPRibbonButtonsGroup::FindBySourceElement(CQelPBaseRibbonElement* pSource) {
    return QelFirstRibbonHit(m_arButtons, [&](CQelPBaseRibbonElement* p) { return p->FindBySourceElement(pSource); });
}

CQelPBaseRibbonElement* CQelPRibbonButtonsGroup::GetPressed() {
    return QelFirstRibbonHit(m_arButtons, [](CQelPBaseRibbonElement* p) { return p->GetPressed(); });
}

CQelPBaseRibbonElement* CQelPRibbonButtonsGroup::GetDroppedDown() {
    return QelFirstRibbonHit(m_arButtons, [](CQelPBaseRibbonElement* p) { return p->GetDroppedDown(); });
}

CQelPBaseRibbonElement* CQelPRibbonButtonsGroup::GetHighlighted() {
    return QelFirstRibbonHit(m_arButtons, [](CQelPBaseRibbonElement* p) { return p->GetHighlighted(); });
}

CQelPBaseRibbonElement* CQelPRibbonButtonsGroup::GetFocused() {
    return QelFirstRibbonHit(m_arButtons, [](CQelPBaseRibbonElement* p) { return p->GetFocused(); });
}

CQelPBaseRibbonElement* CQelPRibbonButtonsGroup::HitTest(CPoint point) {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i)
        if (m_arButtons[i]->GetRect().PtInRect(point)) return m_arButtons[i];
    return NULL;
}

CQelPBaseRibbonElement* CQelPRibbonButtonsGroup::GetFirstTabStop() {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) {
        if (m_arButtons[i]->IsHidden()) continue;
        CQelPBaseRibbonElement* pStop = m_arButtons[i]->GetFirstTabStop();
        if (pStop != NULL) return pStop;
    }
    return NULL;
}

CQelPBaseRibbonElement* CQelPRibbonButtonsGroup::GetLastTabStop() {
    for (INT_PTR i = m_arButtons.GetSize() - 1; i >= 0; --i) {
        if (m_arButtons[i]->IsHidden()) continue;
        CQelPBaseRibbonElement* pStop = m_arButtons[i]->GetLastTabStop();
        if (pStop != NULL) return pStop;
    }
    return NULL;
}

BOOL CQelPRibbonButtonsGroup::CanBeAlignedToBottom() const {
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i)
        if (!m_arButtons[i]->CanBeAlignedToBottom()) return FALSE;
    return TRUE;
}

BOOL CQelPRibbonButtonsGroup::CanBeLastInRow() const {
    return m_arButtons.GetSize() > 0 && m_arButtons[m_arButtons.GetSize() - 1]->CanBeLastInRow();
}

BOOL CQelPRibbonButtonsGroup::ReplaceByID(UINT uiCmdID, CQelPBaseRibbonElement* pElem) {
    if (pElem == NULL) return FALSE;
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) {
        CQelPBaseRibbonElement* pOld = m_arButtons[i];
        if (pOld->GetID() != uiCmdID) continue;
        pElem->CopyFrom(*pOld);
        pElem->SetParentGroup(this);
        m_arButtons[i] = pElem;
        delete pOld;
        return TRUE;
    }
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i)
        if (m_arButtons[i]->ReplaceSubitemByID(uiCmdID, pElem, TRUE)) return TRUE;
    return FALSE;
}

// --- copies -------------------------------------------------------------

void CQelPRibbonButtonsGroup::SetSourceElement(CQelPBaseRibbonElement* pSource) {
    CQelPBaseRibbonElement::SetSourceElement(pSource);
    CQelPRibbonButtonsGroup* pGroup = DYNAMIC_DOWNCAST(CQelPRibbonButtonsGroup, pSource);
    if (pGroup == NULL || pGroup->GetCount() != GetCount()) return;
    for (INT_PTR i = 0; i < m_arButtons.GetSize(); ++i) m_arButtons[i]->SetSourceElement(pGroup->m_arButtons[i]);
}

void CQelPRibbonButtonsGroup::CopyFrom(const CQelPBaseRibbonElement& s) {
    CQelPBaseRibbonElement::CopyFrom(s);
    const CQelPRibbonButtonsGroup* pSrc = DYNAMIC_DOWNCAST(CQelPRibbonButtonsGroup, &s);
    if (pSrc == NULL) return;
    RemoveAll();
    for (INT_PTR i = 0; i < pSrc->m_arButtons.GetSize(); ++i) {
        CQelPBaseRibbonElement* pSrcChild = pSrc->m_arButtons[i];
        CQelPBaseRibbonElement* pChild =
            DYNAMIC_DOWNCAST(CQelPBaseRibbonElement, pSrcChild->GetRuntimeClass()->CreateObject());
        if (pChild == NULL) continue;
        pChild->CopyFrom(*pSrcChild);
        pChild->SetParentGroup(this);
        m_arButtons.Add(pChild);
    }
    const_cast<CQelPToolBarImages&>(pSrc->m_Images).CopyTo(m_Images);
    const_cast<CQelPToolBarImages&>(pSrc->m_HotImages).CopyTo(m_HotImages);
    const_cast<CQelPToolBarImages&>(pSrc->m_DisabledImages).CopyTo(m_DisabledImages);
    m_bDisabledImagesGenerated = pSrc->m_bDisabledImagesGenerated;
}
