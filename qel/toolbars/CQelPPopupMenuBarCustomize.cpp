// The item bar of a popup menu: its customization (the text and image
// commands of an item's context menu, the buttons dropped onto the menu, the
// insertion marker), the bands of rarely used items, status texts, tooltips
// and the idle update of the items' states.
#include <afxole.h>

#include "CQelPCommandManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

namespace {
// Commands of the toolbar's button context menu.
const UINT kCmdImageOnly = 16914;
const UINT kCmdTextOnly = 16915;
const UINT kCmdImageAndText = 16916;
const UINT kCmdButtonAppearance = 16913;
// The insertion marker: its height, and how far it is moved up from the edge.
const int kMarkerHeight = 6;
const int kMarkerLift = 3;
// The band under a palette row that a separator occupies.
const int kPaletteSeparatorHeight = 5;
// Above 0xFEFF the system commands share one prompt.
const UINT kHighCommandPrompt = 0xEF1F;

}  // namespace

BEGIN_MESSAGE_MAP(CQelPPopupMenuBar, CQelPToolBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_TIMER()
    ON_WM_MOUSEACTIVATE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CQelPPopupMenuBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

// ---- Customization -----------------------------------------------------------------------

BOOL CQelPPopupMenuBar::PrepareButtonMenu(CQelPToolbarButton* pButton, CMenu* pPopup) {
    if (QelCustomizeMode == NULL || pButton == NULL || pPopup == NULL) return FALSE;
    // A menu item always shows its text; it may add its image. The rest of
    // the menu is the toolbar's (copy image, reset, start group).
    pButton->m_bText = TRUE;
    CQelPToolBar::PrepareButtonMenu(pButton, pPopup);
    pPopup->EnableMenuItem(kCmdImageOnly, MF_BYCOMMAND | MF_GRAYED);
    pPopup->EnableMenuItem(kCmdTextOnly, MF_BYCOMMAND | MF_ENABLED);
    pPopup->EnableMenuItem(kCmdImageAndText, MF_BYCOMMAND | MF_ENABLED);
    const BOOL bTextOnly = GetCommandManager()->IsCommandWithoutImage(pButton->m_nID);
    pPopup->CheckMenuItem(kCmdTextOnly, MF_BYCOMMAND | (bTextOnly ? MF_CHECKED : MF_UNCHECKED));
    pPopup->CheckMenuItem(kCmdImageAndText, MF_BYCOMMAND | (bTextOnly ? MF_UNCHECKED : MF_CHECKED));
    return TRUE;
}

BOOL CQelPPopupMenuBar::OnButtonMenuCommand(UINT uiCmd) {
    if (uiCmd == kCmdTextOnly) {
        OnToolbarTextOnly();
        return TRUE;
    }
    if (uiCmd == kCmdImageAndText) {
        OnToolbarImageAndText();
        return TRUE;
    }
    return CQelPToolBar::OnButtonMenuCommand(uiCmd);
}

void CQelPPopupMenuBar::OnToolbarTextOnly() {
    CQelPToolbarButton* pButton = GetButton(m_iSelected);
    if (pButton == NULL) return;
    GetCommandManager()->EnableCommandImage(pButton->m_nID, FALSE, -1);
    AdjustLayout();
}

void CQelPPopupMenuBar::OnToolbarImageAndText() {
    CQelPToolbarButton* pButton = GetButton(m_iSelected);
    if (pButton == NULL) return;
    const int iImage = pButton->GetImage();
    if (iImage < 0)
        // Without an image the user picks one in the button's appearance.
        SendMessage(WM_COMMAND, kCmdButtonAppearance);
    else
        GetCommandManager()->EnableCommandImage(pButton->m_nID, TRUE, iImage);
    AdjustLayout();
}

CQelPToolbarButton* CQelPPopupMenuBar::CreateDroppedButton(COleDataObject* pDataObject) {
    CQelPToolbarButton* pSource = CQelPToolbarButton::CreateFromOleData(pDataObject);
    if (pSource == NULL) return NULL;
    if (pSource->IsKindOf(RUNTIME_CLASS(CQelPToolbarMenuButton))) return pSource;

    // Any other button becomes a menu item with a label.
    const int iImage = pSource->m_bLocked ? -1 : pSource->GetImage();
    CQelPToolbarMenuButton* pItem =
        new CQelPToolbarMenuButton(pSource->m_nID, NULL, iImage, pSource->m_strText, pSource->m_bUserButton);
    pItem->m_bText = TRUE;
    pItem->m_bImage = !pSource->m_bLocked;
    const BOOL bCopied = pSource->CopyToMenuButton(*pItem);
    delete pSource;
    if (!bCopied || pItem->m_strText.IsEmpty()) {
        delete pItem;
        return NULL;
    }
    return pItem;
}

DROPEFFECT CQelPPopupMenuBar::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
    // A menu cannot take the button that opens it (unless Ctrl copies it).
    CQelPPopupMenu* pMenu = GetPopupMenu();
    if (!(dwKeyState & MK_CONTROL) && pMenu != NULL && pMenu->m_pParentBtn != NULL) {
        CQelPToolBar* pOwner = pMenu->GetOwnerToolBar();
        // The owner bar's drag member, reached through this class's access to it.
        CQelPToolbarButton* CQelPToolBar::*pDragButton = &CQelPPopupMenuBar::m_pDragButton;
        if (pOwner != NULL && pOwner->*pDragButton == pMenu->m_pParentBtn) return DROPEFFECT_NONE;
    }
    // Otherwise the toolbar's answer: the data, the drop place and its marker.
    return CQelPToolBar::OnDragOver(pDataObject, dwKeyState, point);
}

int CQelPPopupMenuBar::FindDropIndex(CPoint point, CRect& rectDrag) const {
    if (m_bPaletteMode) return -1;
    GetClientRect(&rectDrag);
    int iIndex = -1;
    int yEdge = 0;
    if (GetCount() == 0) {
        rectDrag.bottom = rectDrag.top + kMarkerHeight;
        return 0;
    }
    const int y = std::max<int>(point.y, 0);
    for (int i = 0; i < GetCount() && iIndex < 0; i++) {
        const CRect rect = GetButton(i)->Rect();
        if (y < rect.top) {
            iIndex = i;
            yEdge = rect.top;
        } else if (y <= rect.bottom) {
            // Nearer the top (a tie counts as the top): before the item.
            if (y - rect.top <= rect.bottom - y) {
                iIndex = i;
                yEdge = rect.top;
            } else {
                iIndex = i + 1;
                yEdge = rect.bottom;
            }
        }
    }
    if (iIndex < 0) {
        iIndex = GetCount();
        yEdge = rectDrag.bottom - kMarkerHeight;
    }
    rectDrag.top = yEdge;
    rectDrag.bottom = yEdge + kMarkerHeight;
    rectDrag.OffsetRect(0, -kMarkerLift);
    return iIndex;
}

void CQelPPopupMenuBar::DrawDragMarker(CDC* pDC) {
    if (m_bPaletteMode) return;
    CPen* pOldPen = pDC->SelectObject(&m_penDrag);
    const CRect& r = m_rectDrag;
    for (int k = 0; k < 2; k++) {
        const int yMiddle = r.top + r.Height() / 2 - 1 + k;
        pDC->MoveTo(r.left, yMiddle);
        pDC->LineTo(r.right, yMiddle);
        pDC->MoveTo(r.left + k, r.top + k);
        pDC->LineTo(r.left + k, r.bottom - k);
        pDC->MoveTo(r.right - 1 - k, r.top + k);
        pDC->LineTo(r.right - 1 - k, r.bottom - k);
    }
    pDC->SelectObject(pOldPen);
}

void CQelPPopupMenuBar::GetSeparatorRect(CQelPToolbarButton* pButton, CRect& rect, BOOL bHorz) const {
    rect = pButton->Rect();
    if (!m_bPaletteMode || !pButton->m_bWrap || !bHorz) return;
    // A palette row ends in a band under it.
    CRect rectClient;
    GetClientRect(&rectClient);
    rect = CRect(rect.left, rect.bottom, rectClient.right, rect.bottom + kPaletteSeparatorHeight);
}

void CQelPPopupMenuBar::DrawSeparator(CDC* pDC, const CRect& rect, BOOL /*bHorz*/) {
    CQelPVisualManager::GetInstance()->OnDrawSeparator(pDC, this, rect, FALSE);
}

void CQelPPopupMenuBar::SetButtonStyle(int iIndex, UINT nStyle) {
    CQelPToolbarButton* pButton = GetButton(iIndex);
    if (pButton == NULL || pButton->m_nStyle == nStyle) return;
    const UINT nOld = pButton->m_nStyle;
    pButton->m_nStyle = nStyle;
    if ((nOld & TBBS_PRESSED) && (nStyle & TBBS_PRESSED)) return;
    CQelPToolbarMenuButton* pItem = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pButton);
    if (pItem != NULL && ((nOld ^ nStyle) & TBBS_CHECKED)) {
        // The check mark lives in the image column.
        CRect rectImage;
        pItem->GetImageRect(rectImage);
        rectImage.InflateRect(4, 4);
        InvalidateRect(rectImage);
        UpdateWindow();
        return;
    }
    if ((nOld ^ nStyle) != TBBS_CHECKBOX) InvalidateButton(iIndex);
}

// ---- Rarely used items -------------------------------------------------------------------------

void CQelPPopupMenuBar::HighlightRarelyUsedItems(CDC* pDC) {
    CQelPPopupMenu* pMenu = GetPopupMenu();
    if (QelCustomizeMode != NULL || !QelRecentlyUsedMenus || m_bPaletteMode || pMenu == NULL ||
        pMenu->m_pParentBtn == NULL)
        return;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    CRect rectBand;
    BOOL bInBand = FALSE;
    for (int i = 0; i < GetCount(); i++) {
        CQelPToolbarButton* pButton = GetButton(i);
        const BOOL bSeparator = pButton->IsSeparator();
        // A separator right before a rarely used command belongs to its band.
        CQelPToolbarButton* pNext = GetButton(i + 1);
        const BOOL bRare =
            bSeparator ? (pNext != NULL && !pNext->IsSeparator() && CQelPToolBar::IsHiddenInShortMenus(pNext->m_nID))
                       : CQelPToolBar::IsHiddenInShortMenus(pButton->m_nID);
        if (bRare && !bInBand) {
            rectBand = pButton->Rect();
            bInBand = TRUE;
        } else if (!bRare && bInBand) {
            rectBand.bottom = pButton->Rect().top;
            pVM->OnHighlightRarelyUsedMenuItems(pDC, rectBand);
            bInBand = FALSE;
        }
    }
    if (bInBand) {
        rectBand.bottom = GetButton(GetCount() - 1)->Rect().bottom;
        pVM->OnHighlightRarelyUsedMenuItems(pDC, rectBand);
    }
}

// ---- Status texts, tooltips and the idle update ---------------------------------------------------

CQelPToolBar* CQelPPopupMenuBar::GetOutermostToolBar() const {
    CQelPToolBar* pFound = NULL;
    for (CQelPPopupMenu* pMenu = GetPopupMenu(); pMenu != NULL; pMenu = pMenu->GetParentPopupMenu()) {
        CQelPToolBar* pBar = pMenu->GetOwnerToolBar();
        if (pBar != NULL) pFound = pBar;
    }
    return pFound;
}

void CQelPPopupMenuBar::GetMessageString(UINT nID, CString& rMessage) const {
    if (nID == 0 || nID == (UINT)-1) return;
    CQelPToolBar* pOpener = GetOutermostToolBar();
    if (pOpener != NULL && !pOpener->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar))) {
        pOpener->GetMessageString(nID, rMessage);
        return;
    }
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, GetTopLevelFrameOrOverride(const_cast<CQelPPopupMenuBar*>(this)));
    if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL && pFrame != GetPopupMenu())
        pFrame->GetMessageString(nID, rMessage);
}

void CQelPPopupMenuBar::ShowCommandMessageString(UINT uiCmdId) {
    CWnd* pTarget = m_pOwnerWnd != NULL ? m_pOwnerWnd : GetParent();
    if (pTarget == NULL || pTarget->GetSafeHwnd() == NULL) return;
    if (m_bListMode) {
        pTarget->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
        return;
    }
    if (CQelPToolBar::IsContextHelpMode()) return;
    UINT uiPrompt = uiCmdId;
    if (uiCmdId == 0 || uiCmdId == (UINT)-1 || uiCmdId == QelCustomizeItemCmd)
        uiPrompt = AFX_IDS_IDLEMESSAGE;
    else if (QelIsSysCommand(uiCmdId))
        uiPrompt = QelSysCommandPromptBase + ((uiCmdId - 0xF000) >> 4);
    else if (uiCmdId > 0xFEFF)
        uiPrompt = kHighCommandPrompt;
    pTarget->SendMessage(WM_SETMESSAGESTRING, uiPrompt);
}

INT_PTR CQelPPopupMenuBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
    if (m_bPaletteMode) return CQelPToolBar::OnToolHitTest(point, pTI);
    const int iIndex = HitTest(point);
    CQelPToolbarButton* pItem = GetButton(iIndex);
    if (pItem == NULL || pTI == NULL) return -1;
    CQelPPopupMenuBar* self = const_cast<CQelPPopupMenuBar*>(this);
    pTI->uId = pItem->m_nID;
    pTI->hwnd = self->GetSafeHwnd();
    pTI->rect = pItem->Rect();
    if (!pItem->OnToolHitTest(this, pTI)) return (INT_PTR)pItem->m_nID;
    if (pTI->lpszText != NULL && pTI->lpszText != LPSTR_TEXTCALLBACK) {
        const CString strLabel = pTI->lpszText;
        CString strDescription;
        GetMessageString(pItem->m_nID, strDescription);
        CQelPTooltipManager::SetTooltipText(pTI, self->GetToolTip(), QelTooltipToolbar, strLabel, strDescription);
    }
    return iIndex;
}

LRESULT CQelPPopupMenuBar::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    if (m_bTrackMode || !IsWindowVisible()) return 0;
    CFrameWnd* pTarget = DYNAMIC_DOWNCAST(CFrameWnd, GetCommandTarget());
    if (pTarget == NULL) pTarget = GetParentFrame();
    if (pTarget == NULL) return 0;
    // The menu of a ribbon element disables commands without a handler even
    // where the frame leaves menu enabling to the application.
    BOOL bDisableIfNoHandler = pTarget->m_bAutoMenuEnable;
    CQelPPopupMenu* pMenu = GetPopupMenu();
    if (!bDisableIfNoHandler && pMenu != NULL && pMenu->GetParentRibbonElement() != NULL) bDisableIfNoHandler = TRUE;
    OnUpdateCmdUI(pTarget, bDisableIfNoHandler);
    return 0;
}
