// The menus page of the customization sheet.
#include "CQelPContextMenuManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuHash.h"
#include "CQelPMenuPage.h"
#include "CQelPMessageBox.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolbarCustomize.h"
#include "CQelPToolbarMenuButton.h"
#include "QelCustomizeCommon.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "qel/QelCustomizeResources.h"
#include "qel/QelLibraryStrings.h"

IMPLEMENT_DYNCREATE(CQelPMenuPage, CQelPPropertyPage)

BEGIN_MESSAGE_MAP(CQelPMenuPage, CQelPPropertyPage)
    ON_CBN_SELCHANGE(IDC_QELP_MENU_FRAME_MENUS, &CQelPMenuPage::OnSelChangeFrameMenu)
    ON_BN_CLICKED(IDC_QELP_MENU_FRAME_RESET, &CQelPMenuPage::OnResetFrameMenu)
    ON_CBN_SELCHANGE(IDC_QELP_MENU_CONTEXT_MENUS, &CQelPMenuPage::OnSelChangeContextMenu)
    ON_BN_CLICKED(IDC_QELP_MENU_CONTEXT_RESET, &CQelPMenuPage::OnResetContextMenu)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

int CQelPMenuPage::m_nContextMenuX = 100;
int CQelPMenuPage::m_nContextMenuY = 100;

namespace {

// The menu a bar has dropped down closes.
void CloseDroppedMenu(CQelPToolBar* pBar) {
    CQelPToolbarMenuButton* pButton = pBar != NULL ? pBar->GetOpenMenuButton() : NULL;
    if (pButton != NULL && pButton->m_pPopupMenu != NULL && pButton->m_pPopupMenu->GetSafeHwnd() != NULL)
        pButton->m_pPopupMenu->SendMessage(WM_CLOSE);
}

}  // namespace

CQelPMenuPage::CQelPMenuPage(CFrameWnd* pParentFrame, BOOL bAutoSet)
    : CQelPPropertyPage(IDD_QELP_MENU_PAGE),
      m_iMenuAnimationType(CQelPPopupMenu::m_nAnimationType),
      m_bMenuShadows(QelMenuShadows),
      m_pMenuBar(NULL),
      m_hmenuCurr(NULL),
      m_hmenuSelected(NULL),
      m_pMenuPopup(NULL),
      m_uiContextMenuResId(0),
      m_bIsDefaultMDIMenu(FALSE),
      m_bAutoSet(bAutoSet),
      m_pParentFrame(pParentFrame) {}

CQelPMenuPage::~CQelPMenuPage() {}

void CQelPMenuPage::DoDataExchange(CDataExchange* pDX) {
    CQelPPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QELP_MENU_ANIMATION_LABEL, m_wndMenuAnimationsLabel);
    DDX_Control(pDX, IDC_QELP_MENU_ANIMATION, m_wndMenuAnimations);
    DDX_Control(pDX, IDC_QELP_MENU_SHADOWS, m_wndMenuShadows);
    DDX_Control(pDX, IDC_QELP_MENU_CONTEXT_GROUP, m_wndContextFrame);
    DDX_Control(pDX, IDC_QELP_MENU_CONTEXT_HINT, m_wndContextHint);
    DDX_Control(pDX, IDC_QELP_MENU_CONTEXT_RESET, m_wndResetMenuButton);
    DDX_Control(pDX, IDC_QELP_MENU_CONTEXT_LABEL, m_wndContextMenuCaption);
    DDX_Control(pDX, IDC_QELP_MENU_CONTEXT_MENUS, m_wndContextMenus);
    DDX_Control(pDX, IDC_QELP_MENU_ICON, m_wndIcon);
    DDX_Control(pDX, IDC_QELP_MENU_FRAME_MENUS, m_wndMenuesList);
    DDX_Text(pDX, IDC_QELP_MENU_DESCRIPTION, m_strMenuDescr);
    DDX_CBString(pDX, IDC_QELP_MENU_CONTEXT_MENUS, m_strContextMenuName);
    DDX_CBString(pDX, IDC_QELP_MENU_FRAME_MENUS, m_strMenuName);
    DDX_CBIndex(pDX, IDC_QELP_MENU_ANIMATION, m_iMenuAnimationType);
    DDX_Check(pDX, IDC_QELP_MENU_SHADOWS, m_bMenuShadows);
}

CQelPToolbarCustomize* CQelPMenuPage::GetCustomizeSheet() const {
    return DYNAMIC_DOWNCAST(CQelPToolbarCustomize, GetParent());
}

BOOL CQelPMenuPage::AskYesNo(const CString& strText) {
    const int nAnswer = IsVisualManagerStyle()
                            ? ShowMessageBox(GetSafeHwnd(), strText, NULL, MB_YESNO | MB_ICONQUESTION)
                            : MessageBox(strText, NULL, MB_YESNO | MB_ICONQUESTION);
    return nAnswer == IDYES;
}

void CQelPMenuPage::StoreMenuBar(HMENU hMenu) {
    if (m_pMenuBar == NULL || hMenu == NULL) return;
    CloseDroppedMenu(m_pMenuBar);
    QelMenuHash.SaveMenuBar(hMenu, m_pMenuBar);
}

BOOL CQelPMenuPage::OnInitDialog() {
    CQelPPropertyPage::OnInitDialog();

    for (UINT uiId = IDS_QELP_ANIMATION_NONE; uiId <= IDS_QELP_ANIMATION_DEFAULT; ++uiId)
        m_wndMenuAnimations.AddString(QelCustomizeString(uiId));
    if (m_iMenuAnimationType == 999) {
        m_iMenuAnimationType = m_wndMenuAnimations.GetCount() - 1;
        UpdateData(FALSE);
    }

    CObList& toolbars = CQelPToolBar::GetAllToolbars();
    for (POSITION pos = toolbars.GetHeadPosition(); pos != NULL && m_pMenuBar == NULL;) {
        CQelPToolBar* pBar = (CQelPToolBar*)toolbars.GetNext(pos);
        if (pBar != NULL && ::IsWindow(pBar->GetSafeHwnd())) m_pMenuBar = DYNAMIC_DOWNCAST(CQelPMenuBar, pBar);
    }

    if (m_pMenuBar != NULL) {
        m_pMenuBar->SetMenuPage(this);
        m_hmenuCurr = m_pMenuBar->GetMenu();
        StoreMenuBar(m_hmenuCurr);

        int iCurrent = -1;
        CWinApp* pApp = AfxGetApp();
        if (m_bAutoSet && pApp != NULL && pApp->m_pDocManager != NULL) {
            CArray<UINT, UINT> listed;
            for (POSITION pos = pApp->m_pDocManager->GetFirstDocTemplatePosition(); pos != NULL;) {
                CMultiDocTemplate* pTemplate =
                    DYNAMIC_DOWNCAST(CMultiDocTemplate, pApp->m_pDocManager->GetNextDocTemplate(pos));
                if (pTemplate == NULL || pTemplate->m_hMenuShared == NULL) continue;
                BOOL bKnown = FALSE;
                for (INT_PTR i = 0; i < listed.GetSize() && !bKnown; ++i)
                    bKnown = listed[i] == pTemplate->GetResourceID();
                if (bKnown) continue;
                listed.Add(pTemplate->GetResourceID());
                CString strName;
                pTemplate->GetDocString(strName, CDocTemplate::fileNewName);
                const int iItem = m_wndMenuesList.AddString(strName);
                if (iItem < 0) continue;
                m_wndMenuesList.SetItemDataPtr(iItem, pTemplate);
                if (pTemplate->m_hMenuShared == m_hmenuCurr) iCurrent = iItem;
            }
        }
        const int iDefault = m_wndMenuesList.AddString(QelCustomizeString(IDS_QELP_DEFAULT_MENU));
        if (iDefault >= 0) m_wndMenuesList.SetItemDataPtr(iDefault, NULL);
        if (iCurrent < 0) {
            iCurrent = iDefault;
            m_bIsDefaultMDIMenu = TRUE;
        }
        m_hmenuSelected = m_hmenuCurr;
        m_wndMenuesList.SetCurSel(iCurrent);
        UpdateData(FALSE);
        OnSelChangeFrameMenu();
    } else {
        m_wndMenuesList.EnableWindow(FALSE);
        if (CWnd* pReset = GetDlgItem(IDC_QELP_MENU_FRAME_RESET)) pReset->EnableWindow(FALSE);
        m_strMenuDescr = QelCustomizeString(IDS_QELP_CANT_CUSTOMIZE_MENUS);
        UpdateData(FALSE);
    }

    m_wndContextMenus.AddString(QelCustomizeString(IDS_QELP_NO_CONTEXT_MENU));
    m_wndContextMenus.SetCurSel(0);

    if (g_pContextMenuManager != NULL) {
        CStringList names;
        g_pContextMenuManager->GetMenuNames(names);
        for (POSITION pos = names.GetHeadPosition(); pos != NULL;) m_wndContextMenus.AddString(names.GetNext(pos));
        const BOOL bAny = m_wndContextMenus.GetCount() > 1;
        m_wndContextMenuCaption.EnableWindow(bAny);
        m_wndContextMenus.EnableWindow(bAny);
    } else {
        m_wndContextMenuCaption.ShowWindow(SW_HIDE);
        m_wndContextMenus.ShowWindow(SW_HIDE);
        m_wndContextHint.ShowWindow(SW_HIDE);
        m_wndContextFrame.ShowWindow(SW_HIDE);
        m_wndResetMenuButton.ShowWindow(SW_HIDE);
    }

    CQelPToolbarCustomize* pSheet = GetCustomizeSheet();
    const UINT uiFlags = pSheet != NULL ? pSheet->GetFlags() : 0;
    if ((uiFlags & QEL_CUSTOMIZE_MENU_SHADOWS) == 0) m_wndMenuShadows.ShowWindow(SW_HIDE);
    if ((uiFlags & QEL_CUSTOMIZE_MENU_ANIMATIONS) == 0) {
        m_wndMenuAnimationsLabel.ShowWindow(SW_HIDE);
        m_wndMenuAnimations.ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CQelPMenuPage::OnSelChangeFrameMenu() {
    UpdateData();
    if (m_pMenuBar == NULL) return;
    if (m_hmenuSelected != NULL) StoreMenuBar(m_hmenuSelected);

    const int iSel = m_wndMenuesList.GetCurSel();
    if (iSel < 0) {
        m_strMenuDescr.Empty();
        m_wndIcon.SetIcon(NULL);
        UpdateData(FALSE);
        m_hmenuSelected = NULL;
        return;
    }

    CMultiDocTemplate* pTemplate = (CMultiDocTemplate*)m_wndMenuesList.GetItemDataPtr(iSel);
    HICON hIcon = NULL;
    HMENU hMenu = NULL;
    if (pTemplate != NULL) {
        pTemplate->GetDocString(m_strMenuDescr, (CDocTemplate::DocStringIndex)6);
        CWinApp* pApp = AfxGetApp();
        if (pApp != NULL) hIcon = pApp->LoadIcon(pTemplate->GetResourceID());
        if (hIcon == NULL) hIcon = ::LoadIconW(NULL, IDI_APPLICATION);
        hMenu = pTemplate->m_hMenuShared;
    } else {
        m_strMenuDescr = QelCustomizeString(IDS_QELP_DEFAULT_MENU_TEXT);
        CWnd* pMain = AfxGetMainWnd();
        if (pMain != NULL && pMain->GetSafeHwnd() != NULL)
            hIcon = (HICON)::GetClassLongPtrW(pMain->GetSafeHwnd(), GCLP_HICON);
        hMenu = m_pMenuBar->GetDefaultMenu();
    }
    m_pMenuBar->CreateFromMenu(hMenu, FALSE, FALSE);
    m_wndIcon.SetIcon(hIcon);
    m_hmenuSelected = hMenu;
    UpdateData(FALSE);
}

void CQelPMenuPage::OnResetFrameMenu() {
    UpdateData();
    if (m_pMenuBar == NULL) return;
    const int iSel = m_wndMenuesList.GetCurSel();
    if (iSel < 0) return;

    const CString strText = QelCustomizeMessage(IDS_QELP_RESET_MENU, m_strMenuName);
    if (!AskYesNo(strText)) return;

    CMultiDocTemplate* pTemplate = (CMultiDocTemplate*)m_wndMenuesList.GetItemDataPtr(iSel);
    HMENU hOld = NULL;
    CWnd* pOwner = m_pParentFrame;
    if (pTemplate != NULL) {
        hOld = pTemplate->m_hMenuShared;
        HMENU hNew = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(pTemplate->GetResourceID()));
        if (hNew != NULL) {
            pTemplate->m_hMenuShared = hNew;
            m_pMenuBar->CreateFromMenu(hNew, FALSE, FALSE);
            for (POSITION posDoc = pTemplate->GetFirstDocPosition(); posDoc != NULL;) {
                CDocument* pDoc = pTemplate->GetNextDoc(posDoc);
                for (POSITION posView = pDoc->GetFirstViewPosition(); posView != NULL;) {
                    CView* pView = pDoc->GetNextView(posView);
                    CMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CMDIChildWnd, pView->GetParentFrame());
                    if (pChild != NULL) pChild->SetHandles(hNew, pTemplate->m_hAccelTable);
                }
            }
            if (pOwner != NULL && pOwner->SendMessage(QelTOOLBAR_RESETMENU, pTemplate->GetResourceID(), 0) != 0)
                m_pMenuBar->AdjustLayout();
            QelMenuHash.SaveMenuBar(hNew, m_pMenuBar);
            if (hOld == m_hmenuCurr) m_hmenuCurr = hNew;
            m_hmenuSelected = hNew;
        } else {
            hOld = NULL;
        }
    } else {
        const UINT uiResId = m_pMenuBar->GetDefaultMenuResId();
        if (uiResId != 0) {
            hOld = m_pMenuBar->GetDefaultMenu();
            HMENU hNew = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(uiResId));
            if (hNew != NULL) {
                m_pMenuBar->OnDefaultMenuLoaded(hNew);
                m_pMenuBar->CreateFromMenu(hNew, TRUE, FALSE);
                if (pOwner != NULL && pOwner->SendMessage(QelTOOLBAR_RESETMENU, uiResId, 0) != 0)
                    m_pMenuBar->AdjustLayout();
                if (m_pParentFrame != NULL) m_pParentFrame->m_hMenuDefault = hNew;
                if (CQelPFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPFrameWnd, m_pParentFrame))
                    pFrame->m_Impl.m_hDefaultMenu = hNew;
                if (CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, m_pParentFrame))
                    pFrame->m_Impl.m_hDefaultMenu = hNew;
                QelMenuHash.SaveMenuBar(hNew, m_pMenuBar);
                if (m_bIsDefaultMDIMenu) m_hmenuCurr = hNew;
                m_hmenuSelected = hNew;
            } else {
                hOld = NULL;
            }
        }
    }

    // Only an MDI frame keeps its menu in the menu bar through this call; a
    // single-document library frame has no window menu to update.
    if (CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, m_pParentFrame)) {
        if (pFrame->GetSafeHwnd() != NULL) pFrame->OnUpdateFrameMenu(m_hmenuCurr);
    }
    if (hOld != NULL) {
        QelMenuHash.RemoveMenu(hOld);
        ::DestroyMenu(hOld);
    }
    m_pMenuBar->RedrawWindow();
}

void CQelPMenuPage::OnSelChangeContextMenu() {
    m_wndResetMenuButton.EnableWindow(FALSE);
    if (g_pContextMenuManager == NULL) return;

    m_uiContextMenuResId = 0;
    if (m_pMenuPopup != NULL) {
        SaveContextMenu();
        CQelPPopupMenu* pPopup = m_pMenuPopup;
        m_pMenuPopup = NULL;
        if (pPopup->GetSafeHwnd() != NULL) pPopup->SendMessage(WM_CLOSE);
    }

    const int iSel = m_wndContextMenus.GetCurSel();
    if (iSel <= 0) return;

    UpdateData();
    UINT uiResId = 0;
    HMENU hMenu = g_pContextMenuManager->GetMenuByName(m_strContextMenuName, &uiResId);
    if (hMenu == NULL) {
        ::MessageBeep((UINT)-1);
        return;
    }
    HMENU hPopupMenu = ::GetSubMenu(hMenu, 0);
    if (hPopupMenu == NULL) return;
    m_uiContextMenuResId = uiResId;

    CQelPPopupMenu* pPopup = new CQelPPopupMenu(this, m_strContextMenuName);
    if (!g_QelGlobalData.bIsNT4) pPopup->SetAutoDestroy(FALSE);
    CWnd* pParent = GetTopLevelFrame();
    if (pParent == NULL) pParent = m_pParentFrame;
    m_pMenuPopup = pPopup;
    if (!pPopup->Create(pParent, m_nContextMenuX, m_nContextMenuY, hPopupMenu, FALSE, FALSE)) {
        if (m_pMenuPopup == pPopup) m_pMenuPopup = NULL;
        if (pPopup->GetSafeHwnd() == NULL) delete pPopup;
        MessageBox(L"Can't create context menu!");
        return;
    }
    m_wndResetMenuButton.EnableWindow();
}

void CQelPMenuPage::SaveContextMenu() {
    if (m_pMenuPopup == NULL || m_pMenuPopup->GetSafeHwnd() == NULL) return;
    CRect rect;
    m_pMenuPopup->GetWindowRect(rect);
    m_nContextMenuX = rect.left;
    m_nContextMenuY = rect.top;
    QelMenuHash.SaveMenuBar(m_pMenuPopup->GetHMenu(), m_pMenuPopup->GetMenuBar());
}

void CQelPMenuPage::OnContextMenuClosed(CQelPPopupMenu* pContextMenu) {
    if (m_pMenuPopup != NULL && m_pMenuPopup == pContextMenu) {
        SaveContextMenu();
        m_pMenuPopup = NULL;
        if (m_wndContextMenus.GetSafeHwnd() != NULL) m_wndContextMenus.SetCurSel(0);
        if (m_wndResetMenuButton.GetSafeHwnd() != NULL) m_wndResetMenuButton.EnableWindow(FALSE);
    }
    m_uiContextMenuResId = 0;
}

void CQelPMenuPage::OnResetContextMenu() {
    if (g_pContextMenuManager == NULL) return;
    UpdateData();
    const CString strText = QelCustomizeMessage(IDS_QELP_RESET_MENU, m_strContextMenuName);
    if (!AskYesNo(strText)) return;

    UINT uiResId = 0;
    HMENU hMenu = g_pContextMenuManager->GetMenuByName(m_strContextMenuName, &uiResId);
    if (hMenu == NULL) {
        ::MessageBeep((UINT)-1);
        return;
    }
    if (m_pMenuPopup != NULL && m_pMenuPopup->GetMenuBar() != NULL)
        m_pMenuPopup->GetMenuBar()->LoadFromMenu(::GetSubMenu(hMenu, 0), FALSE);
    if (m_pParentFrame != NULL)
        m_pParentFrame->SendMessage(QelTOOLBAR_RESETCONTEXTMENU, m_uiContextMenuResId, (LPARAM)m_pMenuPopup);

    OnSelChangeContextMenu();
    if (m_pMenuPopup != NULL && m_pMenuPopup->GetSafeHwnd() != NULL) {
        m_pMenuPopup->RecalcLayout();
        if (m_pMenuPopup->GetMenuBar() != NULL) m_pMenuPopup->GetMenuBar()->RedrawWindow();
    }
}

BOOL CQelPMenuPage::SelectMenu(CDocTemplate* pTemplate, BOOL bKeepEdited) {
    if (m_pMenuBar == NULL || m_wndMenuesList.GetSafeHwnd() == NULL) return FALSE;
    for (int i = 0; i < m_wndMenuesList.GetCount(); ++i) {
        if ((CDocTemplate*)m_wndMenuesList.GetItemDataPtr(i) != pTemplate) continue;
        if (!bKeepEdited) m_hmenuSelected = NULL;
        m_hmenuCurr = m_pMenuBar->GetMenu();
        m_wndMenuesList.SetCurSel(i);
        OnSelChangeFrameMenu();
        return TRUE;
    }
    return FALSE;
}

void CQelPMenuPage::OnDestroy() {
    UpdateData();
    const int nAnimationType = m_iMenuAnimationType == m_wndMenuAnimations.GetCount() - 1 ? 999 : m_iMenuAnimationType;

    if (m_pMenuBar != NULL) {
        m_pMenuBar->SetMenuPage(NULL);
        if (m_hmenuSelected != NULL) StoreMenuBar(m_hmenuSelected);
        if (m_hmenuCurr != NULL) m_pMenuBar->CreateFromMenu(m_hmenuCurr, FALSE, FALSE);
    }

    if (m_pMenuPopup != NULL) {
        CQelPPopupMenu* pPopup = m_pMenuPopup;
        if (pPopup->GetMenuBar() != NULL && pPopup->GetMenuBar()->GetSafeHwnd() != NULL)
            pPopup->GetMenuBar()->SendMessage(WM_CANCELMODE);
        SaveContextMenu();
        m_pMenuPopup = NULL;
        if (pPopup->GetSafeHwnd() != NULL) pPopup->SendMessage(WM_CLOSE);
    }

    // Stored last: the bar taking its menu back resolves a system-default
    // animation type for its own use.
    CQelPPopupMenu::m_nAnimationType = nAnimationType;
    QelMenuShadows = m_bMenuShadows;
    CQelPPropertyPage::OnDestroy();
}
