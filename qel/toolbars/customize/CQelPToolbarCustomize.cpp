// The customization sheet: pages, command catalogue and customize mode.
#include <afxdlgs.h>
#include <afxext.h>

#include "CQelPContextMenuManager.h"
#include "CQelPCustomizePage.h"
#include "CQelPDockBar.h"
#include "CQelPDockManager.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPImageEditDlg.h"
#include "CQelPKeyboardManager.h"
#include "CQelPKeyboardPage.h"
#include "CQelPLocalResource.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuBar.h"
#include "CQelPMenuPage.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMouseManager.h"
#include "CQelPMousePage.h"
#include "CQelPOptionsPage.h"
#include "CQelPReBar.h"
#include "CQelPTearOffManager.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarCustomize.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPToolbarsPage.h"
#include "CQelPToolsPage.h"
#include "CQelPUserTool.h"
#include "CQelPUserToolsManager.h"
#include "CQelPVisualManager.h"
#include "CQelPWorkspace.h"
#include "QelCustomizeCommon.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "qel/QelCustomizeResources.h"
#include "qel/QelLibraryStrings.h"

IMPLEMENT_DYNAMIC(CQelPToolbarCustomize, CQelPPropertySheet)

CQelPToolbarCustomize* QelCustomizeSheet = NULL;

BEGIN_MESSAGE_MAP(CQelPToolbarCustomize, CQelPPropertySheet)
    ON_WM_CREATE()
    ON_WM_HELPINFO()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace {

const UINT kCmdPopup = (UINT)-1;

// The help context of every control of the pages: 0x41000 + its id.
#define QEL_HELP_PAIR(id) id, 0x41000 + id
const DWORD kContextHelpIds[] = {QEL_HELP_PAIR(16601),
                                 QEL_HELP_PAIR(16602),
                                 QEL_HELP_PAIR(16603),
                                 QEL_HELP_PAIR(16611),
                                 QEL_HELP_PAIR(16612),
                                 QEL_HELP_PAIR(16613),
                                 QEL_HELP_PAIR(16614),
                                 QEL_HELP_PAIR(16615),
                                 QEL_HELP_PAIR(16616),
                                 QEL_HELP_PAIR(16617),
                                 QEL_HELP_PAIR(16621),
                                 QEL_HELP_PAIR(16622),
                                 QEL_HELP_PAIR(16623),
                                 QEL_HELP_PAIR(16624),
                                 QEL_HELP_PAIR(16625),
                                 QEL_HELP_PAIR(16626),
                                 QEL_HELP_PAIR(16631),
                                 QEL_HELP_PAIR(16632),
                                 QEL_HELP_PAIR(16633),
                                 QEL_HELP_PAIR(16634),
                                 QEL_HELP_PAIR(16601),
                                 QEL_HELP_PAIR(16641),
                                 QEL_HELP_PAIR(16642),
                                 QEL_HELP_PAIR(16643),
                                 QEL_HELP_PAIR(16644),
                                 QEL_HELP_PAIR(16645),
                                 QEL_HELP_PAIR(16646),
                                 QEL_HELP_PAIR(16647),
                                 QEL_HELP_PAIR(16651),
                                 QEL_HELP_PAIR(16652),
                                 QEL_HELP_PAIR(16653),
                                 QEL_HELP_PAIR(16654),
                                 QEL_HELP_PAIR(16655),
                                 QEL_HELP_PAIR(16656),
                                 QEL_HELP_PAIR(16657),
                                 0,
                                 0};
#undef QEL_HELP_PAIR

// The look-2000 option, as the look answers (the base look and looks
// derived from it offer it, the themes do not).
BOOL LookAllowsLook2000() {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    return pVM != NULL && pVM->AllowsLook2000Option();
}

// The frame implementation of a library SDI or MDI frame, NULL for others.
CQelPFrameImpl* FrameImplOf(CWnd* pFrame) {
    if (CQelPFrameWnd* p = DYNAMIC_DOWNCAST(CQelPFrameWnd, pFrame)) return &p->m_Impl;
    if (CQelPMDIFrameWnd* p = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pFrame)) return &p->m_Impl;
    return NULL;
}

// A menu-path name: the path and the text, every character after a space
// upper case, the spaces gone, cut at the first tab.
CString MenuPathName(LPCTSTR lpszPath, const CString& strText) {
    CString strIn = CString(lpszPath) + strText;
    CString strOut;
    BOOL bUpper = FALSE;
    for (int i = 0; i < strIn.GetLength(); ++i) {
        TCHAR c = strIn[i];
        if (c == L' ') {
            bUpper = TRUE;
            continue;
        }
        if (bUpper) c = (TCHAR)(UINT_PTR)::CharUpperW((LPWSTR)(UINT_PTR)c);
        bUpper = FALSE;
        strOut += c;
    }
    const int iTab = strOut.Find(L'\t');
    return iTab >= 0 ? strOut.Left(iTab) : strOut;
}

// Every toolbar enters or leaves customize mode.
void SwitchToolbarsCustomizeMode(CQelPToolbarCustomize* pSheet, BOOL bCustomize) {
    CQelPToolBar::SetCustomizeMode(bCustomize, pSheet);
}

}  // namespace

CQelPToolbarCustomize::CQelPToolbarCustomize(CFrameWnd* pWndParentFrame, BOOL bAutoSetFromMenus, UINT uiFlags,
                                             CList<CRuntimeClass*, CRuntimeClass*>* pCustomPages)
    : CQelPPropertySheet(L"", pWndParentFrame),
      m_ButtonsByCategory(10),
      m_lstCategories(10),
      m_pCustomizePage(NULL),
      m_pToolbarsPage(NULL),
      m_pKeyboardPage(NULL),
      m_pMenuPage(NULL),
      m_pMousePage(NULL),
      m_pOptionsPage(NULL),
      m_pToolsPage(NULL),
      m_lstCustomPages(10),
      m_pParentFrame(pWndParentFrame),
      m_bAutoSetFromMenus(bAutoSetFromMenus),
      m_uiFlags(uiFlags),
      m_bMenuAmpersands(FALSE),
      m_uiControlbarsMenuEntryID(0),
      m_bInCreate(FALSE) {
    EnableThemedDrawing(g_QelGlobalData.bThemedBuiltInDialogs);
    m_bMenuAmpersands = (uiFlags & QEL_CUSTOMIZE_MENU_AMPERS) != 0;
    // The frame's toolbars-menu command stays out of the catalogue.
    if (CQelPFrameImpl* pImpl = CQelPFrameImpl::FromFrame(pWndParentFrame))
        m_uiControlbarsMenuEntryID = pImpl->m_uiControlbarsMenuEntryID;

    if (pCustomPages != NULL) {
        for (POSITION pos = pCustomPages->GetHeadPosition(); pos != NULL;) {
            CRuntimeClass* pClass = pCustomPages->GetNext(pos);
            CObject* pPage = pClass != NULL ? pClass->CreateObject() : NULL;
            if (pPage != NULL) m_lstCustomPages.AddTail(pPage);
        }
    }

    if (!LookAllowsLook2000()) m_uiFlags &= ~QEL_CUSTOMIZE_LOOK_2000;
    m_uiFlags &= ~0x40;

    m_pCustomizePage = new CQelPCustomizePage;
    m_pToolbarsPage = new CQelPToolbarsPage(m_pParentFrame);
    m_pKeyboardPage = new CQelPKeyboardPage(m_pParentFrame, m_bAutoSetFromMenus);
    m_pMenuPage = new CQelPMenuPage(m_pParentFrame, m_bAutoSetFromMenus);
    m_pMousePage = new CQelPMousePage;

    AddPage(m_pCustomizePage);
    AddPage(m_pToolbarsPage);

    if ((m_uiFlags & QEL_CUSTOMIZE_NOTOOLS) == 0) {
        m_pToolsPage = new CQelPToolsPage;
        if (g_pUserToolsManager != NULL) AddPage(m_pToolsPage);
    }

    if (g_pKeyboardManager != NULL && m_pParentFrame != NULL &&
        CQelPKeyboardManager::GetFrameAccelerators(m_pParentFrame) != NULL)
        AddPage(m_pKeyboardPage);

    CQelPMenuBar* pMenuBar = NULL;
    if (CQelPFrameImpl* pImpl = FrameImplOf(m_pParentFrame)) pMenuBar = pImpl->m_pMenuBar;
    if (g_pContextMenuManager != NULL || pMenuBar != NULL) AddPage(m_pMenuPage);

    if (g_pMouseManager != NULL) AddPage(m_pMousePage);

    for (POSITION pos = m_lstCustomPages.GetHeadPosition(); pos != NULL;) {
        CPropertyPage* pPage = DYNAMIC_DOWNCAST(CPropertyPage, m_lstCustomPages.GetNext(pos));
        if (pPage != NULL) AddPage(pPage);
    }

    m_pOptionsPage = new CQelPOptionsPage(pMenuBar != NULL);
    AddPage(m_pOptionsPage);

    const CString strCaption = QelCustomizeString(IDS_QELP_CUSTOMIZE);
    m_strAllCommands = QelCustomizeString(IDS_QELP_ALL_COMMANDS);
    m_pCustomizePage->SetAllCommandsCategory(m_strAllCommands);
    m_pKeyboardPage->SetAllCommandsCategory(m_strAllCommands);
    SetTitle(strCaption);

    if (m_bAutoSetFromMenus) AddFrameMenus();

    const CString strNewMenu = QelCustomizeString(IDS_QELP_NEW_MENU);
    CQelPToolbarMenuButton newMenu(kCmdPopup, NULL, -1, strNewMenu);
    AddButton(strNewMenu, newMenu);
}

CQelPToolbarCustomize::~CQelPToolbarCustomize() {
    delete m_pCustomizePage;
    delete m_pToolbarsPage;
    delete m_pKeyboardPage;
    delete m_pMenuPage;
    delete m_pMousePage;
    delete m_pOptionsPage;
    delete m_pToolsPage;

    for (POSITION pos = m_ButtonsByCategory.GetStartPosition(); pos != NULL;) {
        CString strName;
        CObList* pList = NULL;
        m_ButtonsByCategory.GetNextAssoc(pos, strName, pList);
        if (pList == NULL) continue;
        while (!pList->IsEmpty()) delete pList->RemoveHead();
        delete pList;
    }
    m_ButtonsByCategory.RemoveAll();
    while (!m_lstCustomPages.IsEmpty()) delete m_lstCustomPages.RemoveHead();
}

// ---- Catalogue ---------------------------------------------------------------------------------

void CQelPToolbarCustomize::AddButton(LPCTSTR lpszCategory, const CQelPToolbarButton& button, int iInsertAfter) {
    if (m_uiControlbarsMenuEntryID != 0 && button.m_nID == m_uiControlbarsMenuEntryID) return;
    if (!button.IsCustomizable() || !CQelPToolBar::IsCommandPermitted(button.m_nID)) return;

    CString strName = button.m_strText;
    strName.Trim();

    const CString strCategory = lpszCategory;
    const BOOL bAllCommands = strCategory == m_strAllCommands;
    BOOL bToolCommand = FALSE;
    if (g_pUserToolsManager != NULL && g_pUserToolsManager->IsUserToolCommand(button.m_nID)) {
        CQelPUserTool* pTool = g_pUserToolsManager->FindTool(button.m_nID);
        if (pTool == NULL) return;
        strName = pTool->m_strLabel;
        bToolCommand = TRUE;
    }

    if (!strName.IsEmpty()) {
        if (!m_bMenuAmpersands) strName.Remove(L'&');
        const int iTab = strName.Find(L'\t');
        if (iTab >= 0) strName = strName.Left(iTab);
    } else {
        CString strResource;
        if (strResource.LoadString(button.m_nID)) {
            const int iNewLine = strResource.Find(L'\n');
            if (iNewLine >= 0) strName = strResource.Mid(iNewLine + 1);
        }
        if (strName.IsEmpty() && bAllCommands) return;
    }
    if (strName.IsEmpty()) return;

    CObList* pList = NULL;
    if (m_ButtonsByCategory.Lookup(strCategory, pList) && pList != NULL) {
        for (POSITION pos = pList->GetHeadPosition(); pos != NULL;) {
            CQelPToolbarButton* pOld = (CQelPToolbarButton*)pList->GetNext(pos);
            const BOOL bSame = button.m_nID != kCmdPopup
                                   ? pOld->m_nID == button.m_nID
                                   : pOld->m_nID == kCmdPopup && pOld->m_strText == button.m_strText;
            if (!bSame) continue;
            if (pOld->m_strText.IsEmpty()) pOld->m_strText = button.m_strText;
            return;
        }
    } else {
        pList = new CObList(10);
        m_ButtonsByCategory.SetAt(strCategory, pList);
        if (!bAllCommands) m_lstCategories.AddTail(strCategory);
    }

    CQelPToolbarButton* pNew = (CQelPToolbarButton*)button.GetRuntimeClass()->CreateObject();
    pNew->CopyFrom(button);
    pNew->m_strText = strName;
    if (bToolCommand) pNew->m_iImage = 0;

    POSITION posBefore = iInsertAfter != -1 ? pList->FindIndex(iInsertAfter) : NULL;
    if (posBefore != NULL)
        pList->InsertBefore(posBefore, pNew);
    else
        pList->AddTail(pNew);

    if (!bAllCommands) AddButton(m_strAllCommands, button, -1);
    pNew->OnAddedToCommandList();
}

void CQelPToolbarCustomize::AddMenuCommands(const CMenu* pMenu, BOOL bPopupButtons, LPCTSTR lpszCategory,
                                            LPCTSTR lpszMenuPath) {
    if (pMenu == NULL || pMenu->GetSafeHmenu() == NULL) return;
    BOOL bWindowMenu = FALSE;
    const int nCount = pMenu->GetMenuItemCount();
    for (int i = 0; i < nCount; ++i) {
        const UINT uiCmd = pMenu->GetMenuItemID(i);
        CString strText;
        pMenu->GetMenuString(i, strText, MF_BYPOSITION);
        if (!m_bMenuAmpersands) strText.Remove(L'&');

        if (uiCmd == 0) continue;
        if (uiCmd == kCmdPopup) {
            CMenu* pSubMenu = pMenu->GetSubMenu(i);
            if (pSubMenu == NULL) continue;
            UINT uiTearOffId = 0;
            if (g_pTearOffMenuManager != NULL) uiTearOffId = CQelPTearOffManager::DecodeMenuItemCommand(strText);
            CString strCategory = strText;
            strCategory.Remove(L'&');
            if (lpszCategory != NULL) strCategory = lpszCategory;
            if (m_bAutoSetFromMenus) {
                if (bPopupButtons) {
                    CQelPToolbarMenuButton menuButton(kCmdPopup, pSubMenu->GetSafeHmenu(), -1, strText);
                    menuButton.SetTearOff(uiTearOffId);
                    AddButton(strCategory, menuButton);
                }
                const CString strPath = CString(lpszMenuPath) + strText;
                AddMenuCommands(pSubMenu, bPopupButtons, strCategory, strPath);
            } else {
                AddMenuCommands(pSubMenu, bPopupButtons, NULL, NULL);
            }
            continue;
        }

        if (bPopupButtons && uiCmd >= 0xE130 && uiCmd <= 0xE13F) bWindowMenu = TRUE;
        if (lpszCategory != NULL && g_pUserToolsManager != NULL && uiCmd == g_pUserToolsManager->GetToolsEntryCmd()) {
            AddUserToolCommands(lpszCategory);
            continue;
        }
        CQelPToolbarButton button(uiCmd, -1, strText);
        if (lpszMenuPath != NULL) button.m_strTextCustom = MenuPathName(lpszMenuPath, button.m_strText);
        AddButton(lpszCategory != NULL ? lpszCategory : (LPCTSTR)m_strAllCommands, button);
    }
    // A window menu of an MDI frame that shows its windows dialog always
    // lists that command too, as the frame's menus do.
    CQelPMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, m_pParentFrame);
    if (bWindowMenu && lpszCategory != NULL && pMDIFrame != NULL && pMDIFrame->m_uiWindowsDlgMenuId != 0 &&
        pMDIFrame->m_bShowWindowsDlgAlways)
        AddButton(lpszCategory,
                  CQelPToolbarButton(pMDIFrame->m_uiWindowsDlgMenuId, -1, pMDIFrame->m_strWindowsDlgMenuText));
}

void CQelPToolbarCustomize::AddUserToolCommands(LPCTSTR lpszCategory) {
    if (g_pUserToolsManager == NULL) return;
    const CObList& tools = g_pUserToolsManager->GetUserTools();
    for (POSITION pos = tools.GetHeadPosition(); pos != NULL;) {
        CQelPUserTool* pTool = (CQelPUserTool*)tools.GetNext(pos);
        CQelPToolbarButton button(pTool->GetCommandId(), 0, pTool->m_strLabel);
        AddButton(lpszCategory, button);
    }
}

void CQelPToolbarCustomize::AddFrameMenus() {
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pDocManager != NULL) {
        for (POSITION pos = pApp->m_pDocManager->GetFirstDocTemplatePosition(); pos != NULL;) {
            CMultiDocTemplate* pTemplate =
                DYNAMIC_DOWNCAST(CMultiDocTemplate, pApp->m_pDocManager->GetNextDocTemplate(pos));
            if (pTemplate == NULL || pTemplate->m_hMenuShared == NULL) continue;
            AddMenuCommands(CMenu::FromHandle(pTemplate->m_hMenuShared), FALSE);
        }
    }
    if (m_pParentFrame == NULL) return;
    HMENU hMenu = m_pParentFrame->m_hMenuDefault;
    if (hMenu == NULL) {
        CQelPFrameImpl* pImpl = FrameImplOf(m_pParentFrame);
        if (pImpl != NULL && pImpl->m_pMenuBar != NULL) hMenu = pImpl->m_pMenuBar->GetDefaultMenu();
    }
    if (hMenu != NULL) AddMenuCommands(CMenu::FromHandle(hMenu), FALSE);
}

void CQelPToolbarCustomize::EnableUserDefinedToolbars(BOOL bEnable) {
    if (m_pToolbarsPage != NULL) m_pToolbarsPage->EnableUserDefinedToolbars(bEnable);
}

namespace {
// Fills a combo or list box with the sheet's categories that hold a command
// (every category with bAllCategories), each entry's data its button list,
// then the all-commands entry.
template <class TBox>
void FillCategories(const CQelPToolbarCustomize& sheet, TBox& wndCategory, BOOL bAllCategories) {
    const CStringList& names = sheet.GetCategoryNames();
    for (POSITION pos = names.GetHeadPosition(); pos != NULL;) {
        const CString& strName = names.GetNext(pos);
        CObList* pList = sheet.GetCategoryButtons(strName);
        if (pList == NULL) continue;
        BOOL bAdd = bAllCategories;
        for (POSITION p = pList->GetHeadPosition(); p != NULL && !bAdd;) {
            const UINT uiCmd = ((CQelPToolbarButton*)pList->GetNext(p))->m_nID;
            bAdd = uiCmd != 0 && uiCmd != kCmdPopup;
        }
        if (!bAdd) continue;
        const int iItem = wndCategory.AddString(strName);
        if (iItem >= 0) wndCategory.SetItemDataPtr(iItem, pList);
    }
    const CString& strAll = sheet.GetAllCommandsCategory();
    const int iItem = wndCategory.AddString(strAll);
    if (iItem >= 0) wndCategory.SetItemDataPtr(iItem, sheet.GetCategoryButtons(strAll));
}
}  // namespace

void CQelPToolbarCustomize::FillCategoriesComboBox(CComboBox& wndCategory, BOOL bAllCategories) const {
    FillCategories(*this, wndCategory, bAllCategories);
}

void CQelPToolbarCustomize::FillCategoriesListBox(CListBox& wndCategory, BOOL bAllCategories) const {
    FillCategories(*this, wndCategory, bAllCategories);
}

void CQelPToolbarCustomize::FillAllCommandsList(CListBox& wndListOfCommands) const {
    wndListOfCommands.ResetContent();
    CObList* pAll = GetCategoryButtons(m_strAllCommands);
    if (pAll == NULL) return;
    for (POSITION pos = pAll->GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)pAll->GetNext(pos);
        // Menu buttons of the catalogue (the new menu, popups) run no command.
        if (pButton->m_nID == 0 || pButton->m_nID == kCmdPopup) continue;
        const int iItem = wndListOfCommands.AddString(pButton->m_strTextCustom.IsEmpty() ? pButton->m_strText
                                                                                         : pButton->m_strTextCustom);
        if (iItem >= 0) wndListOfCommands.SetItemData(iItem, pButton->m_nID);
    }
}

LPCTSTR CQelPToolbarCustomize::GetCommandName(UINT uiCmd) const {
    CObList* pAll = GetCategoryButtons(m_strAllCommands);
    if (pAll == NULL) return NULL;
    for (POSITION pos = pAll->GetHeadPosition(); pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)pAll->GetNext(pos);
        if (pButton->m_nID == uiCmd) return pButton->m_strText;
    }
    return NULL;
}

CObList* CQelPToolbarCustomize::GetCategoryButtons(LPCTSTR lpszCategory) const {
    CObList* pList = NULL;
    return m_ButtonsByCategory.Lookup(lpszCategory, pList) ? pList : NULL;
}

int CQelPToolbarCustomize::CountMatchingNames(LPCTSTR lpszText, const CObList& buttons) {
    int n = 0;
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;)
        if (((CQelPToolbarButton*)buttons.GetNext(pos))->m_strText == lpszText) ++n;
    return n;
}

const DWORD* CQelPToolbarCustomize::GetContextHelpIds() { return kContextHelpIds; }

// ---- Window and customize mode -------------------------------------------------------------------

BOOL CQelPToolbarCustomize::Create() {
    DWORD dwExStyle = 0;
    if (m_pParentFrame != NULL && m_pParentFrame->GetSafeHwnd() != NULL &&
        (m_pParentFrame->GetExStyle() & WS_EX_LAYOUTRTL))
        dwExStyle = WS_EX_LAYOUTRTL;
    // A window that goes again while it is made leaves the object to the caller.
    m_bInCreate = TRUE;
    const BOOL bCreated = CQelPPropertySheet::Create(m_pParentFrame, (DWORD)-1, dwExStyle);
    m_bInCreate = FALSE;
    if (!bCreated || GetSafeHwnd() == NULL) return FALSE;
    SetFrameCustomizeMode(TRUE);
    return TRUE;
}

int CQelPToolbarCustomize::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPPropertySheet::OnCreate(lpCreateStruct) == -1) return -1;
    if (m_uiFlags & QEL_CUSTOMIZE_CONTEXT_HELP) ModifyStyleEx(0, WS_EX_CONTEXTHELP);
    QelCustomizeSheet = this;
    return 0;
}

void CQelPToolbarCustomize::SetFrameCustomizeMode(BOOL bCustomize) {
    if (m_pParentFrame == NULL || m_pParentFrame->GetSafeHwnd() == NULL) return;
    HCURSOR hOldCursor = ::SetCursor(::LoadCursorW(NULL, IDC_WAIT));

    for (HWND hChild = ::GetWindow(m_pParentFrame->GetSafeHwnd(), GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        CWnd* pChild = CWnd::FromHandlePermanent(hChild);
        if (pChild != NULL) {
            CRuntimeClass* pClass = pChild->GetRuntimeClass();
            if (pChild->IsKindOf(RUNTIME_CLASS(CDockBar)) || pChild->IsKindOf(RUNTIME_CLASS(CQelPDockBar)) ||
                QelDerivesFromClassNamed(pClass, "CQelPOutlookBar") || pChild->IsKindOf(RUNTIME_CLASS(CQelPReBar)) ||
                pChild->IsKindOf(RUNTIME_CLASS(CQelPToolBar)))
                continue;
        }
        ::EnableWindow(hChild, !bCustomize);
    }

    if (CQelPDockManager* pDockManager = g_QelGlobalUtils.GetDockManager(m_pParentFrame)) {
        for (POSITION pos = pDockManager->MiniFrames.GetHeadPosition(); pos != NULL;) {
            CQelPMiniFrameWnd* pMiniFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, pDockManager->MiniFrames.GetNext(pos));
            if (pMiniFrame == NULL || pMiniFrame->GetSafeHwnd() == NULL) continue;
            CQelPBaseControlBar* pBar = pMiniFrame->GetControlBar();
            if (pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPBaseToolBar))) continue;
            pMiniFrame->EnableWindow(!bCustomize);
        }
    }

    const BOOL bLocked = m_pParentFrame->LockWindowUpdate();
    SwitchToolbarsCustomizeMode(this, bCustomize);
    m_pParentFrame->SendMessage(QelTOOLBAR_CUSTOMIZE, (WPARAM)bCustomize, 0);
    if (bLocked) m_pParentFrame->UnlockWindowUpdate();

    if (!bCustomize) {
        CFrameWnd* pActive = m_pParentFrame->GetActiveFrame();
        if (pActive != NULL && pActive->GetSafeHwnd() != NULL) pActive->PostMessage(WM_SETFOCUS);
    }
    ::SetCursor(hOldCursor);
}

BOOL CQelPToolbarCustomize::OnInitDialog() {
    BOOL bResult = CQelPPropertySheet::OnInitDialog();

    CRect rectClient;
    GetClientRect(rectClient);

    CWnd* pClose = GetDlgItem(IDCANCEL);
    if (pClose == NULL || pClose->GetSafeHwnd() == NULL) return bResult;
    pClose->ShowWindow(SW_SHOW);
    pClose->EnableWindow();
    CRect rectClose;
    pClose->GetWindowRect(rectClose);
    ScreenToClient(rectClose);

    CRect rectWindow;
    GetWindowRect(rectWindow);
    int cyNew = rectWindow.Height() + rectClose.Height() + 16;
    if (g_QelGlobalData.bThemedBuiltInDialogs && CQelPVisualManager::GetInstance()->IsOwnerDrawnFrame())
        cyNew -= ::GetSystemMetrics(SM_CYSMCAPTION);
    SetWindowPos(NULL, 0, 0, rectWindow.Width(), cyNew, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    pClose->SetWindowPos(NULL, rectClient.right - rectClose.Width() - 8, rectClose.top + 4, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    if (CWnd* pOk = GetDlgItem(IDOK)) {
        if (pOk->GetSafeHwnd() != NULL) pOk->ModifyStyle(BS_DEFPUSHBUTTON, 0);
    }
    pClose->ModifyStyle(0, BS_DEFPUSHBUTTON);
    pClose->SetWindowText(QelCustomizeString(IDS_QELP_CLOSE));

    CWnd* pHelp = GetDlgItem(IDHELP);
    if (pHelp != NULL && pHelp->GetSafeHwnd() != NULL) {
        if (m_uiFlags & QEL_CUSTOMIZE_NOHELP) {
            pHelp->ShowWindow(SW_HIDE);
            pHelp->EnableWindow(FALSE);
        } else {
            CQelPButton* pButton = DYNAMIC_DOWNCAST(CQelPButton, CWnd::FromHandlePermanent(pHelp->GetSafeHwnd()));
            if (pButton == NULL) {
                m_wndHelpButton.SubclassWindow(pHelp->GetSafeHwnd());
                pButton = &m_wndHelpButton;
            }
            pButton->ShowWindow(SW_SHOW);
            pButton->EnableWindow();
            pButton->ScaleImagesToDpi();
            const BOOL bHighColor = g_QelGlobalData.bHighColorEffects && g_QelGlobalData.nBitsPerPixel >= 16 &&
                                    !g_QelGlobalData.IsHighContrastScheme();
            {
                CQelPLocalResource scope;
                pButton->SetImageFromResources(bHighColor ? IDB_QELP_HELP_BUTTON : IDB_QELP_HELP_BUTTON_16);
            }
            pButton->SetWindowText(L"");
            const CSize size = pButton->SizeToContent(TRUE);
            pButton->SetWindowPos(NULL, rectClient.left + 8, rectClose.top, size.cx, size.cy,
                                  SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    return bResult;
}

BOOL CQelPToolbarCustomize::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case IDCANCEL:
        if (g_pUserToolsManager != NULL && m_pToolsPage != NULL &&
            !ValidateTools(g_pUserToolsManager->GetUserTools())) {
            if (GetActivePage() != m_pToolsPage) SetActivePage(m_pToolsPage);
            return TRUE;
        }
        DestroyWindow();
        return TRUE;
    case IDHELP: SendHelpRequest(); return TRUE;
    }
    return CQelPPropertySheet::OnCommand(wParam, lParam);
}

void CQelPToolbarCustomize::SendHelpRequest() {
    if (m_pParentFrame != NULL && m_pParentFrame->GetSafeHwnd() != NULL)
        m_pParentFrame->SendMessage(QelTOOLBAR_CUSTOMIZEHELP, (WPARAM)GetActiveIndex(), (LPARAM)this);
}

BOOL CQelPToolbarCustomize::OnHelpInfo(HELPINFO* pHelpInfo) {
    if ((m_uiFlags & QEL_CUSTOMIZE_CONTEXT_HELP) && pHelpInfo != NULL && pHelpInfo->iContextType == HELPINFO_WINDOW) {
        pHelpInfo->dwContextId = 0x41000 + pHelpInfo->iCtrlId;
        ShowWinHelp(pHelpInfo->dwContextId, HELP_CONTEXTPOPUP);
    } else {
        SendHelpRequest();
    }
    return TRUE;
}

void CQelPToolbarCustomize::OnContextMenu(CWnd* pWnd, CPoint /*point*/) {
    if ((m_uiFlags & QEL_CUSTOMIZE_CONTEXT_HELP) && GetWorkspace() != NULL) ShowContextHelp(pWnd, kContextHelpIds);
}

void CQelPToolbarCustomize::ShowWinHelp(DWORD_PTR dwData, UINT nCmd) {
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL) pApp->WinHelp(dwData, nCmd);
}

void CQelPToolbarCustomize::ShowContextHelp(CWnd* pWnd, const DWORD* lpdwHelpIDs) {
    if (CQelPWorkspace* pWorkspace = GetWorkspace()) pWorkspace->OnContextHelp(pWnd, lpdwHelpIDs);
}

void CQelPToolbarCustomize::PostNcDestroy() {
    if (QelCustomizeSheet == this) QelCustomizeSheet = NULL;
    CQelPPropertySheet::PostNcDestroy();
    if (m_bInCreate) return;
    SetFrameCustomizeMode(FALSE);
    delete this;
}

void CQelPToolbarCustomize::OnShowToolbar(CQelPToolBar* pBar, BOOL bShow) {
    if (m_pToolbarsPage != NULL) m_pToolbarsPage->ShowToolbar(pBar, bShow);
}

BOOL CQelPToolbarCustomize::EditToolbarImage(CWnd* pWndParent, CBitmap& bitmap, int nBitsPerPixel) {
    CQelPImageEditDlg dlg(&bitmap, pWndParent, nBitsPerPixel);
    return dlg.DoModal() == IDOK;
}
