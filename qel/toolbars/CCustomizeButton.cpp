// The chevron of a toolbar (see the header).
#include <afxext.h>

#include "CCustomizeButton.h"
#include "CQelPDockBarRow.h"
#include "CQelPGlobalUtils.h"
#include "CQelPLocalResource.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPUserToolsManager.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "qel/QelLibraryStrings.h"

IMPLEMENT_SERIAL(CCustomizeButton, CQelPToolbarMenuButton, VERSIONABLE_SCHEMA | 1)

namespace {
// "工具栏选项", the customize item's default text.
const UINT kIdsToolbarOptions = IDS_QELP_TOOLBAR_OPTIONS;

// The tip of a command: the part of its string after the first line feed,
// up to the next one; empty when the string has no line feed.
CString CommandTip(UINT uiCmd) {
    CString str;
    if (!str.LoadString(uiCmd)) return CString();
    const int iFirst = str.Find(_T('\n'));
    if (iFirst < 0) return CString();
    str = str.Mid(iFirst + 1);
    const int iNext = str.Find(_T('\n'));
    return iNext >= 0 ? str.Left(iNext) : str;
}
}  // namespace

CCustomizeButton::CCustomizeButton()
    : m_iCustomizeCmdId(0),
      m_pWndParentToolbar(NULL),
      m_bIsEmpty(FALSE),
      m_bDefaultDraw(TRUE),
      m_sizeExtra(0, 0),
      m_bExtraSize(TRUE),
      m_bIsPipeStyle(FALSE),
      m_bMenuRightAlign(TRUE),
      m_lstInvisibleButtons(10) {}

CCustomizeButton::CCustomizeButton(int iCustomizeCmdId, const CString& strCustomizeText) : CCustomizeButton() {
    m_iCustomizeCmdId = iCustomizeCmdId;
    m_strCustomizeText = strCustomizeText;
}

CCustomizeButton::~CCustomizeButton() {}

void CCustomizeButton::CopyFrom(const CQelPToolbarButton& src) {
    CQelPToolbarMenuButton::CopyFrom(src);
    const CCustomizeButton* p = DYNAMIC_DOWNCAST(CCustomizeButton, const_cast<CQelPToolbarButton*>(&src));
    if (p == NULL) return;
    m_iCustomizeCmdId = p->m_iCustomizeCmdId;
    m_strCustomizeText = p->m_strCustomizeText;
    m_bIsEmpty = p->m_bIsEmpty;
    m_bExtraSize = p->m_bExtraSize;
    m_bMenuRightAlign = p->m_bMenuRightAlign;
}

void CCustomizeButton::GetExtraSize(SIZE& size) const { size = m_bExtraSize ? m_sizeExtra : CSize(0, 0); }

void CCustomizeButton::OnParentChanged(CWnd* pWndParent) {
    CQelPToolbarMenuButton::OnParentChanged(pWndParent);
    m_pWndParentToolbar = DYNAMIC_DOWNCAST(CQelPToolBar, pWndParent);
    // The chevron shows glyphs, never its text.
    m_bText = FALSE;
    m_bIsEmpty = FALSE;
    m_bIsPipeStyle = FALSE;
    if (pWndParent != NULL && pWndParent->GetSafeHwnd() != NULL) {
        CWnd* pParent = pWndParent->GetParent();
        // Only the class library's rebar counts: the looks draw a chevron in
        // the library's own rebar bar as on any docked bar.
        m_bIsPipeStyle = DYNAMIC_DOWNCAST(CReBar, pParent) != NULL;
    }
}

CSize CCustomizeButton::OnCalculateSize(CDC*, const CSize& sizeDefault, BOOL bHorz) {
    if (m_bIsEmpty) return CSize(0, 0);
    if (m_strCustomizeText.IsEmpty()) {
        CQelPLocalResource locRes;
        m_strCustomizeText.LoadString(kIdsToolbarOptions);
    }
    if (m_pWndParentToolbar != NULL && !m_pWndParentToolbar->IsDocked()) return CSize(0, 0);
    const int m = CQelPVisualManager::GetInstance()->GetCustomizeButtonMargin();
    const CSize g = CQelPMenuImages::Size();
    const int f = CQelPToolBar::LargeIcons ? 2 : 1;
    return bHorz ? CSize(f * g.cx + 2 * m, sizeDefault.cy) : CSize(sizeDefault.cx, f * g.cy + 2 * m);
}

void CCustomizeButton::OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages*, BOOL bHorz, BOOL bCustomizeMode,
                              BOOL bHighlight, BOOL, BOOL) {
    if (m_bMenuMode) return;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    const COLORREF clrRef = bCustomizeMode ? g_QelGlobalData.clrThemeText
                                           : pVM->GetToolbarButtonTextColor(this, CQelPVisualManager::ButtonsIsRegular);
    const BOOL bWhite =
        clrRef != QelNoColor && GetRValue(clrRef) > 0xC0 && GetGValue(clrRef) > 0xC0 && GetBValue(clrRef) > 0xC0;
    const int nVariant = bWhite ? CQelPMenuImages::ImageWhite : CQelPMenuImages::ImageBlack;

    m_bDefaultDraw = TRUE;
    FillBackground(pDC, rect, bHighlight || IsMenuOpen(), FALSE);
    if (m_bDefaultDraw) {
        const int m = pVM->GetCustomizeButtonMargin();
        CSize g = CQelPMenuImages::Size();
        if (CQelPToolBar::LargeIcons) g = CSize(g.cx * 2, g.cy * 2);
        const BOOL bShifted = ((m_nStyle & (TBBS_CHECKED | TBBS_PRESSED)) || IsMenuOpen()) && !pVM->m_bMenuFlatLook;
        if (m_iCustomizeCmdId > 0) {
            CRect r = rect;
            if (bHorz)
                r.top = r.bottom - 2 * m - g.cy;
            else
                r.right = r.left + 2 * m + g.cx;
            if (bShifted) r.OffsetRect(1, 1);
            CQelPMenuImages::DrawCentered(pDC, bHorz ? CQelPMenuImages::IdArrowDown : CQelPMenuImages::IdArrowLeft, r,
                                          nVariant);
        }
        if (!m_lstInvisibleButtons.IsEmpty()) {
            CRect r = rect;
            if (bHorz)
                r.bottom = r.top + 2 * m + g.cy;
            else
                r.left = r.right - 2 * m - g.cx;
            if (bShifted) r.OffsetRect(1, 1);
            CQelPMenuImages::DrawCentered(pDC, bHorz ? CQelPMenuImages::IdMoreButtons : CQelPMenuImages::IdArrowShowAll,
                                          r, nVariant);
        }
    }
    if (bCustomizeMode) return;
    if ((m_nStyle & (TBBS_CHECKED | TBBS_PRESSED)) || IsMenuOpen())
        pVM->OnDrawButtonBorder(pDC, this, rect, CQelPVisualManager::ButtonsIsPressed);
    else if (bHighlight && (m_nStyle & (TBBS_CHECKED | TBBS_DISABLED | TBBS_INDETERMINATE)) == 0)
        pVM->OnDrawButtonBorder(pDC, this, rect, CQelPVisualManager::ButtonsIsHighlighted);
}

void CCustomizeButton::OnCancelMode() {
    CQelPToolbarMenuButton::OnCancelMode();
    if (m_pWndParentToolbar == NULL || m_sizeExtra == CSize(0, 0)) return;
    m_pWndParentToolbar->InvalidateButton(m_pWndParentToolbar->GetButtonIndex(this));
}

CQelPPopupMenu* CCustomizeButton::CreatePopupMenu() {
    if (QelCustomizeMode != NULL || CQelPToolBar::m_bAltCustomizing) return NULL;
    CQelPPopupMenu* pMenu = CQelPToolbarMenuButton::CreatePopupMenu();
    if (pMenu == NULL) return NULL;
    CQelPToolBar* pBar = m_pWndParentToolbar;
    // The items of a bar with its own images use that bar's image size.
    if (pBar != NULL && pBar->IsLocked()) pMenu->GetMenuBar()->SetRelatedToolbar(pBar);
    pMenu->SetRightAlign(m_bMenuRightAlign &&
                         (pBar == NULL || pBar->GetSafeHwnd() == NULL || !(pBar->GetExStyle() & WS_EX_LAYOUTRTL)));

    // The hidden buttons; separators neither lead nor end the list.
    BOOL bLeading = TRUE;
    for (POSITION pos = m_lstInvisibleButtons.GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_lstInvisibleButtons.GetNext(pos);
        int iAdded = -1;
        if (pButton->IsSeparator()) {
            if (bLeading) continue;
            if (pos == NULL) break;
            iAdded = pMenu->InsertSeparator();
        } else if (CQelPToolbarMenuButton* pMenuButton = DYNAMIC_DOWNCAST(CQelPToolbarMenuButton, pButton)) {
            iAdded = pMenu->InsertItem(*pMenuButton);
        } else if (pButton->m_nID == 0) {
            iAdded = pMenu->InsertSeparator();
        } else {
            iAdded = pMenu->InsertItem(CQelPToolbarMenuButton(pButton->m_nID, NULL, pButton->GetImage(),
                                                              pButton->m_strText, pButton->m_bUserButton));
        }
        if (iAdded < 0) continue;
        bLeading = FALSE;
        CQelPToolbarButton* pItem = pMenu->GetMenuItem(iAdded);
        if (pItem == NULL || pItem->IsSeparator()) continue;
        if ((pItem->m_strText.IsEmpty() || pButton->IsKindOf(RUNTIME_CLASS(CQelPToolbarComboBoxButton))) &&
            pItem->m_nID != 0) {
            const CString strTip = CommandTip(pItem->m_nID);
            if (!strTip.IsEmpty()) pItem->m_strText = strTip;
        }
        pItem->m_bText = TRUE;
    }

    if (m_iCustomizeCmdId > 0) {
        if (!m_lstInvisibleButtons.IsEmpty()) pMenu->InsertSeparator();
        if (pBar == NULL || !pBar->m_bQuickCustomize) {
            pMenu->InsertItem(CQelPToolbarMenuButton(m_iCustomizeCmdId, NULL, -1, m_strCustomizeText));
        } else {
            AddQuickCustomizeItem(pMenu);
        }
    }
    if (pBar != NULL) {
        CWnd* pOwner = pBar->GetOwner();
        pMenu->SetMessageWnd(pOwner != NULL ? pOwner : pBar->GetParent());
    }
    return pMenu;
}

void CCustomizeButton::AddQuickCustomizeItem(CQelPPopupMenu* pMenu) {
    CQelPToolBar* pBar = m_pWndParentToolbar;
    // The bars listed: the visible chevron bars of the dock row, else this one.
    CObList lstBars;
    if (CQelPDockBarRow* pRow = pBar->GetDockBarRow()) {
        for (POSITION pos = pRow->GetControlBars().GetHeadPosition(); pos != NULL;) {
            CQelPToolBar* pRowBar = DYNAMIC_DOWNCAST(CQelPToolBar, pRow->GetControlBars().GetNext(pos));
            if (pRowBar != NULL && pRowBar->IsVisible() && pRowBar->GetCustomizeButton() != NULL)
                lstBars.AddTail(pRowBar);
        }
    } else {
        lstBars.AddTail(pBar);
    }

    CQelPPopupMenu menuBars;  // never shown: its items make the sub-menu
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* pListed = (CQelPToolBar*)lstBars.GetNext(pos);
        CString strName;
        if (pListed->GetSafeHwnd() != NULL) pListed->GetWindowText(strName);
        strName.Trim();
        if (strName.IsEmpty()) {
            CQelPLocalResource locRes;
            strName.LoadString(IDS_QELP_UNTITLED);
        }
        CString strId;
        strId.Format(_T("%d"), pListed->GetSafeHwnd() != NULL ? pListed->GetDlgCtrlID() : 0);
        CQelPPopupMenu menuList;  // one item naming the bar; the frame fills the list when it opens
        menuList.InsertItem(CQelPToolbarMenuButton(1, NULL, -1, strId));
        HMENU hList = menuList.GetMenuBar()->BuildMenu();
        menuBars.InsertItem(CQelPToolbarMenuButton((UINT)-1, hList, -1, strName));
        if (hList != NULL) ::DestroyMenu(hList);
    }
    menuBars.InsertItem(CQelPToolbarMenuButton(m_iCustomizeCmdId, NULL, -1, m_strCustomizeText));

    CString strAddRemove;
    {
        CQelPLocalResource locRes;
        strAddRemove.LoadString(IDS_QELP_ADD_REMOVE_BUTTONS);
    }
    HMENU hBars = menuBars.GetMenuBar()->BuildMenu();
    CQelPToolbarMenuButton item((UINT)-1, hBars, -1, strAddRemove);
    item.m_bDownGlyph = TRUE;
    pMenu->InsertItem(item);
    if (hBars != NULL) ::DestroyMenu(hBars);
    pMenu->EnterQuickCustomize();
    pMenu->m_nMenuKind = 1;
}

BOOL CCustomizeButton::OnClickHiddenItem(CQelPToolBar* pMenuBar, CQelPToolbarButton* pItem) {
    if (m_pWndParentToolbar == NULL || pMenuBar == NULL) return FALSE;
    int i = pMenuBar->GetButtonIndex(pItem);
    if (i < 0) return FALSE;
    // A leading separator was left out of the menu.
    if (!m_lstInvisibleButtons.IsEmpty() && ((CQelPToolbarButton*)m_lstInvisibleButtons.GetHead())->IsSeparator()) i++;
    POSITION pos = m_lstInvisibleButtons.FindIndex(i);
    if (pos == NULL) return FALSE;
    CQelPToolbarButton* pHidden = (CQelPToolbarButton*)m_lstInvisibleButtons.GetAt(pos);
    const UINT uiCmd = pHidden->m_nID;
    if (m_pWndParentToolbar->OnSendCommand(pHidden) || uiCmd == 0 || uiCmd == (UINT)-1) return TRUE;
    CQelPToolBar::CountCommandUse(uiCmd);
    if (pHidden->OnClickUp()) return TRUE;
    if (g_pUserToolsManager == NULL || !g_pUserToolsManager->InvokeTool(uiCmd)) {
        CWnd* pOwner = m_pWndParentToolbar->GetOwner();
        if (pOwner == NULL) pOwner = m_pWndParentToolbar->GetParent();
        if (pOwner != NULL && pOwner->GetSafeHwnd() != NULL) pOwner->PostMessage(WM_COMMAND, uiCmd, 0);
    }
    return TRUE;
}
