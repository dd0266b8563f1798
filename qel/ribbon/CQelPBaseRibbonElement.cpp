// The ribbon element base: fields, modes and the layout protocol's part.
#include "CQelPBaseRibbonElement.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonStatusBar.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPBaseRibbonElement, CQelPBaseAccessibleObject)

CQelPBaseRibbonElement::CQelPBaseRibbonElement()
    : m_Location(0),
      m_nID(0),
      m_dwData(0),
      m_dwVisibilityMask((DWORD)-1),
      m_bTextOnRight(FALSE),
      m_rect(0, 0, 0, 0),
      m_pParent(NULL),
      m_pParentGroup(NULL),
      m_pParentMenu(NULL),
      m_pRibbonBar(NULL),
      m_bCompactMode(FALSE),
      m_bIntermediateMode(FALSE),
      m_bIsOneRow(FALSE),
      m_bQuickAccessMode(FALSE),
      m_bIsOnRibbonBar(FALSE),
      m_bIsOnStatusBar(FALSE),
      m_bSearchResultMode(FALSE),
      m_bMenuItemLook(FALSE),
      m_bMenuImageByElement(FALSE),
      m_bIsHighlighted(FALSE),
      m_bIsFocused(FALSE),
      m_bIsPressed(FALSE),
      m_bIsDisabled(FALSE),
      m_bForcedDisabledLook(FALSE),
      m_bIsChecked(FALSE),
      m_bIsRadio(FALSE),
      m_bIsDroppedDown(FALSE),
      m_pOriginal(NULL),
      m_nRow(-1),
      m_bIsSameWidth(FALSE),
      m_bIsSynchronizing(FALSE),
      m_pPopupMenu(NULL),
      m_nTextLeftOverride(0),
      m_bAlwaysDrawBorder(FALSE),
      m_bReserved(TRUE),
      m_bIsDefaultMenuLook(FALSE),
      m_bIsAlwaysLarge(FALSE),
      m_bDrawDefaultIcon(TRUE),
      m_bIsOnTop(FALSE),
      m_bNotifyBeforeMenu(FALSE),
      m_bIsTabElement(FALSE),
      m_bEnableUpdateTooltipInfo(TRUE),
      m_bShowShortcutKeys(TRUE),
      m_bPanelStretch(FALSE),
      m_bCanBeStretchedHorizontally(FALSE),
      m_nGlowSize(10),
      m_bIsBackstageViewMode(FALSE),
      m_bShowBackstageImage(TRUE),
      m_nBackstageExtraMargin(0),
      m_pWndTargetCmd(NULL),
      m_bIsCustom(FALSE),
      m_dwCustomizationFlags((DWORD)-1),
      m_nReservedValue(0),
      m_bIsDisabledInList(FALSE),
      m_sizeExtra(0, 0),
      m_bIsGenerated(FALSE),
      m_bIsDrawingOnList(FALSE),
      m_bShowDescription(FALSE),
      m_bSkipIconImage(FALSE),
      m_bFillsWhenUnlabelled(FALSE),
      m_bOwnColors(FALSE) {}

CQelPBaseRibbonElement::~CQelPBaseRibbonElement() {
    if (m_pPopupMenu != NULL) {
        // The menu must not call back into an element that is gone.
        m_pPopupMenu->SetParentRibbonElement(NULL);
        ClosePopupMenu();
    }
}

void CQelPBaseRibbonElement::SetText(LPCTSTR lpszText) {
    m_strText = lpszText;
    int nBreak = m_strText.Find(L'\n');
    if (nBreak >= 0) {
        m_strKeys = m_strText.Mid(nBreak + 1);
        m_strText = m_strText.Left(nBreak);
    }
    if (g_QelGlobalData.bRibbonLabelTrim) m_strText.Trim();
}

void CQelPBaseRibbonElement::SetKeys(LPCTSTR lpszKeys, LPCTSTR lpszMenuKeys) {
    m_strKeys = lpszKeys;
    m_strMenuKeys = lpszMenuKeys;
}

void CQelPBaseRibbonElement::SetCompactMode(BOOL bCompact) {
    if (bCompact) {
        if (m_bCompactMode) return;
        if (m_bIntermediateMode) {
            if (HasCompactMode()) {
                m_bIntermediateMode = FALSE;
                m_bCompactMode = TRUE;
            }
        } else if (HasIntermediateMode()) {
            m_bIntermediateMode = TRUE;
        }
        return;
    }
    if (!m_bCompactMode) return;
    m_bCompactMode = FALSE;
    m_bIntermediateMode = HasIntermediateMode();
}

BOOL CQelPBaseRibbonElement::CanBeCompacted() const {
    if (IsAlwaysLarge() || m_bCompactMode) return FALSE;
    return m_bIntermediateMode ? HasCompactMode() : HasIntermediateMode();
}

CSize CQelPBaseRibbonElement::GetSize(CDC* pDC) {
    if (IsHidden()) return CSize(0, 0);
    if (m_bIntermediateMode) return GetIntermediateSize(pDC);
    if (m_bCompactMode) return GetCompactSize(pDC);
    return GetRegularSize(pDC);
}

BOOL CQelPBaseRibbonElement::SetInitialMode(BOOL bOneRow) {
    m_bCompactMode = m_bIntermediateMode = FALSE;
    if (m_pParentGroup != NULL || bOneRow) {
        if (HasCompactMode()) {
            m_bCompactMode = TRUE;
            return TRUE;
        }
        if (HasIntermediateMode()) {
            m_bIntermediateMode = TRUE;
            return TRUE;
        }
        return FALSE;
    }
    if (HasLargeMode()) return TRUE;
    if (HasIntermediateMode()) {
        m_bIntermediateMode = TRUE;
        return TRUE;
    }
    return FALSE;
}

void CQelPBaseRibbonElement::OnAfterChangeRect(CDC* /*pDC*/) {
    if (m_strToolTip.IsEmpty()) UpdateTooltipInfo();
}

BOOL CQelPBaseRibbonElement::StretchToWholeRow(CDC* /*pDC*/, int nHeight) {
    if (!CanBeStretched() || m_bCompactMode || m_bIntermediateMode) return FALSE;
    m_rect.bottom = m_rect.top + nHeight;
    return TRUE;
}

void CQelPBaseRibbonElement::SetParentRibbonBar(CWnd* pRibbonBar) {
    m_pRibbonBar = pRibbonBar;
    m_bIsOnRibbonBar = pRibbonBar != NULL && pRibbonBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonBar));
    m_bIsOnStatusBar = pRibbonBar != NULL && pRibbonBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonStatusBar));
}

CQelPRibbonPanel* CQelPBaseRibbonElement::GetParentPanel() const {
    if (m_pParentMenu != NULL) {
        // A minimized ribbon's category popup shows a whole category and no
        // panel of its own: the element's panel is found there.
        CQelPRibbonCategory* pCategory = m_pParentMenu->GetCategory();
        CQelPRibbonPanel* pPanel = pCategory != NULL ? pCategory->FindPanelWithElement(this) : NULL;
        if (pPanel != NULL) return pPanel;
        if (m_pParentMenu->GetPanel() != NULL) return m_pParentMenu->GetPanel();
    }
    if (m_pParent != NULL) return m_pParent->FindPanelWithElement(this);
    return NULL;
}

BOOL CQelPBaseRibbonElement::IsScrolledOut() const {
    if (m_pParentMenu == NULL || m_pParentMenu->GetSafeHwnd() == NULL) return FALSE;
    CRect rectClient;
    m_pParentMenu->GetClientRect(rectClient);
    return m_rect.top < rectClient.top || m_rect.bottom > rectClient.bottom;
}

void CQelPBaseRibbonElement::Redraw() {
    if (m_rect.IsRectEmpty()) return;
    CWnd* pWnd =
        m_pParentMenu != NULL && m_pParentMenu->GetSafeHwnd() != NULL ? m_pParentMenu : GetAccessibleOwnerWnd();
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) return;
    pWnd->RedrawWindow(m_rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

CWnd* CQelPBaseRibbonElement::GetParentWnd() {
    if (m_pRibbonBar != NULL) return m_pRibbonBar;
    if (m_pParent != NULL && m_pParent->GetParentRibbonBar() != NULL) return m_pParent->GetParentRibbonBar();
    if (m_pParentMenu != NULL && m_pParentMenu->GetSafeHwnd() != NULL) return m_pParentMenu->GetParent();
    return NULL;
}

CWnd* CQelPBaseRibbonElement::GetAccessibleOwnerWnd() {
    if (m_pRibbonBar != NULL) return m_pRibbonBar;
    if (m_pParentMenu != NULL) return m_pParentMenu;
    if (m_pParent != NULL) return m_pParent->GetParentRibbonBar();
    return NULL;
}

BOOL CQelPBaseRibbonElement::IsParentPanelListMode() const {
    CQelPRibbonPanel* pPanel = GetParentPanel();
    return pPanel != NULL && pPanel->IsListMode();
}

void CQelPBaseRibbonElement::CloseParentMenu() {
    m_bIsDroppedDown = FALSE;
    Redraw();
    if (m_pParentMenu != NULL && m_pParentMenu->GetSafeHwnd() != NULL) {
        CWnd* pMenu = m_pParentMenu->GetParent();
        if (pMenu != NULL) pMenu->SendMessage(WM_CLOSE);
    }
}

int CQelPBaseRibbonElement::GetMenuPanelMode() const {
    if (m_pParentMenu == NULL || m_pParentMenu->GetPanel() == NULL) return 0;
    return m_pParentMenu->GetPanel()->IsMenuMode() ? 1 : 0;
}

void CQelPBaseRibbonElement::ApplyCustomizationData(const CQelPRibbonCustomizationData::ElementRecord& record) {
    SetText(record.strText);
    m_dwCustomizationFlags = record.dwFlags;
}
