// The toolbars page of the customization sheet.
#include "CQelPCommandManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuBar.h"
#include "CQelPMessageBox.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarCustomize.h"
#include "CQelPToolbarsPage.h"
#include "CToolbarNameDlg.h"
#include "QelCustomizeCommon.h"
#include "QelRegisteredMessages.h"
#include "qel/QelCustomizeResources.h"
#include "qel/QelLibraryStrings.h"

IMPLEMENT_DYNCREATE(CQelPToolbarsPage, CQelPPropertyPage)

BEGIN_MESSAGE_MAP(CQelPToolbarsPage, CQelPPropertyPage)
    ON_LBN_SELCHANGE(IDC_QELP_TB_LIST, &CQelPToolbarsPage::OnSelChangeToolbar)
    ON_LBN_DBLCLK(IDC_QELP_TB_LIST, &CQelPToolbarsPage::OnDblClkToolbar)
    ON_BN_CLICKED(IDC_QELP_TB_RESET, &CQelPToolbarsPage::OnReset)
    ON_BN_CLICKED(IDC_QELP_TB_RESET_ALL, &CQelPToolbarsPage::OnResetAll)
    ON_BN_CLICKED(IDC_QELP_TB_NEW, &CQelPToolbarsPage::OnNew)
    ON_BN_CLICKED(IDC_QELP_TB_RENAME, &CQelPToolbarsPage::OnRename)
    ON_BN_CLICKED(IDC_QELP_TB_DELETE, &CQelPToolbarsPage::OnDelete)
    ON_BN_CLICKED(IDC_QELP_TB_TEXT_LABELS, &CQelPToolbarsPage::OnTextLabels)
END_MESSAGE_MAP()

namespace {
// The bar may stay hidden although it cannot be closed (the menu bar in its
// hidden mode).
BOOL CanRemainHidden(CQelPToolBar* pToolBar) { return pToolBar != NULL && pToolBar->CanRemainHidden(); }

CString WindowTextOf(CWnd* pWnd) {
    CString str;
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) pWnd->GetWindowText(str);
    return str;
}
}  // namespace

CQelPToolbarsPage::CQelPToolbarsPage(CFrameWnd* pParentFrame)
    : CQelPPropertyPage(IDD_QELP_TOOLBARS_PAGE),
      m_bTextLabels(FALSE),
      m_pSelectedToolbar(NULL),
      m_bUserDefinedToolbars(FALSE),
      m_pParentFrame(pParentFrame) {}

CQelPToolbarsPage::~CQelPToolbarsPage() {}

void CQelPToolbarsPage::DoDataExchange(CDataExchange* pDX) {
    CQelPPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QELP_TB_TEXT_LABELS, m_wndTextLabels);
    DDX_Control(pDX, IDC_QELP_TB_RENAME, m_bntRenameToolbar);
    DDX_Control(pDX, IDC_QELP_TB_NEW, m_btnNewToolbar);
    DDX_Control(pDX, IDC_QELP_TB_DELETE, m_btnDelete);
    DDX_Control(pDX, IDC_QELP_TB_RESET, m_btnReset);
    DDX_Control(pDX, IDC_QELP_TB_LIST, m_wndToolbarList);
    DDX_Check(pDX, IDC_QELP_TB_TEXT_LABELS, m_bTextLabels);
}

CQelPToolbarCustomize* CQelPToolbarsPage::GetCustomizeSheet() const {
    return DYNAMIC_DOWNCAST(CQelPToolbarCustomize, GetParent());
}

BOOL CQelPToolbarsPage::IsListed(CQelPToolBar* pToolBar) const {
    if (pToolBar == NULL || CWnd::FromHandlePermanent(pToolBar->GetSafeHwnd()) != pToolBar) return FALSE;
    if (QelDerivesFromClassNamed(pToolBar->GetRuntimeClass(), "CQelPDropDownToolBar")) return FALSE;
    if (m_pParentFrame == NULL || m_pParentFrame->GetSafeHwnd() == NULL) return FALSE;
    CFrameWnd* pTop = m_pParentFrame->GetTopLevelFrame();
    if (pToolBar->GetTopLevelFrame() != pTop) return FALSE;
    // The bar's own answer: popup menus' item bars and internal bars (outlook
    // panes, the tasks pane, full-screen and print-preview bars) are never listed.
    return pToolBar->IsShownInCustomizeList();
}

BOOL CQelPToolbarsPage::OnInitDialog() {
    CQelPPropertyPage::OnInitDialog();

    if (!m_bUserDefinedToolbars) {
        m_btnNewToolbar.EnableWindow(FALSE);
        m_btnNewToolbar.ShowWindow(SW_HIDE);
        m_btnDelete.ShowWindow(SW_HIDE);
        m_bntRenameToolbar.ShowWindow(SW_HIDE);
    }

    const CString strUntitled = QelCustomizeString(IDS_QELP_UNTITLED);
    CObList& toolbars = CQelPToolBar::GetAllToolbars();
    for (POSITION pos = toolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* pToolBar = (CQelPToolBar*)toolbars.GetNext(pos);
        if (!IsListed(pToolBar)) continue;
        CString strName = WindowTextOf(pToolBar);
        if (strName.IsEmpty()) strName = strUntitled;
        const int iItem = m_wndToolbarList.AddString(strName);
        if (iItem < 0) continue;
        m_wndToolbarList.SetItemDataPtr(iItem, pToolBar);
        m_wndToolbarList.SetCheck(iItem, (pToolBar->GetStyle() & WS_VISIBLE) ? 1 : 0);
        m_wndToolbarList.EnableCheck(iItem, pToolBar->CanBeClosed());
    }

    CQelPToolbarCustomize* pSheet = GetCustomizeSheet();
    if (pSheet == NULL || (pSheet->GetFlags() & QEL_CUSTOMIZE_TEXT_LABELS) == 0) m_wndTextLabels.ShowWindow(SW_HIDE);

    if (m_wndToolbarList.GetCount() > 0) {
        m_wndToolbarList.SetCurSel(0);
        OnSelChangeToolbar();
    }
    return TRUE;
}

void CQelPToolbarsPage::OnSelChangeToolbar() {
    const int iSel = m_wndToolbarList.GetCurSel();
    if (iSel < 0) {
        m_pSelectedToolbar = NULL;
        m_btnReset.EnableWindow(FALSE);
        m_btnDelete.EnableWindow(FALSE);
        m_bntRenameToolbar.EnableWindow(FALSE);
        m_wndTextLabels.EnableWindow(FALSE);
        return;
    }
    m_pSelectedToolbar = (CQelPToolBar*)m_wndToolbarList.GetItemDataPtr(iSel);
    if (m_pSelectedToolbar == NULL) return;
    m_btnReset.EnableWindow(m_pSelectedToolbar->CanBeRestored());
    const BOOL bUserDefined = m_pSelectedToolbar->IsUserDefined();
    m_btnDelete.EnableWindow(bUserDefined);
    m_bntRenameToolbar.EnableWindow(bUserDefined);
    m_wndTextLabels.EnableWindow(m_pSelectedToolbar->AllowsTextLabels());
    m_bTextLabels = m_pSelectedToolbar->AreTextLabels();
    UpdateData(FALSE);
}

BOOL CQelPToolbarsPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_QELP_TB_LIST && HIWORD(wParam) == CLBN_CHKCHANGE) {
        const int iSel = m_wndToolbarList.GetCurSel();
        if (iSel >= 0) {
            CQelPToolBar* pToolBar = (CQelPToolBar*)m_wndToolbarList.GetItemDataPtr(iSel);
            if (pToolBar != NULL) {
                const int nCheck = m_wndToolbarList.GetCheck(iSel);
                if (pToolBar->CanBeClosed()) {
                    pToolBar->ShowControlBar(nCheck != 0, FALSE, TRUE);
                } else if (nCheck == 0) {
                    if (!CanRemainHidden(pToolBar)) m_wndToolbarList.SetCheck(iSel, 1);
                    ::MessageBeep((UINT)-1);
                }
            }
        }
    }
    return CQelPPropertyPage::OnCommand(wParam, lParam);
}

void CQelPToolbarsPage::OnDblClkToolbar() {
    const int iSel = m_wndToolbarList.GetCurSel();
    if (iSel >= 0) {
        m_pSelectedToolbar = (CQelPToolBar*)m_wndToolbarList.GetItemDataPtr(iSel);
        if (m_pSelectedToolbar != NULL && m_pSelectedToolbar->CanBeClosed()) {
            m_wndToolbarList.SetCheck(iSel, !m_wndToolbarList.GetCheck(iSel));
            SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QELP_TB_LIST, CLBN_CHKCHANGE),
                        (LPARAM)m_wndToolbarList.GetSafeHwnd());
        } else {
            ::MessageBeep((UINT)-1);
        }
    }
    OnSelChangeToolbar();
}

void CQelPToolbarsPage::OnTextLabels() {
    UpdateData();
    if (m_pSelectedToolbar != NULL) m_pSelectedToolbar->EnableTextLabels(m_bTextLabels);
}

BOOL CQelPToolbarsPage::AskYesNo(const CString& strText) {
    const int nAnswer = IsVisualManagerStyle()
                            ? ShowMessageBox(GetSafeHwnd(), strText, NULL, MB_YESNO | MB_ICONQUESTION)
                            : MessageBox(strText, NULL, MB_YESNO | MB_ICONQUESTION);
    return nAnswer == IDYES;
}

BOOL CQelPToolbarsPage::AskToolbarName(CString& strName) {
    CToolbarNameDlg dlg(this);
    dlg.m_strToolbarName = strName;
    if (dlg.DoModal() != IDOK) return FALSE;
    strName = dlg.m_strToolbarName;
    return TRUE;
}

void CQelPToolbarsPage::OnReset() {
    if (m_pSelectedToolbar == NULL) return;
    const CString strText = QelCustomizeMessage(IDS_QELP_RESET_TOOLBAR_PROMPT, WindowTextOf(m_pSelectedToolbar));
    if (!AskYesNo(strText)) return;
    m_pSelectedToolbar->RestoreOriginalState();
}

void CQelPToolbarsPage::OnResetAll() {
    if (!AskYesNo(QelCustomizeString(IDS_QELP_RESET_ALL_TOOLBARS))) return;
    CQelPCommandManager* pCommands = GetCommandManager();
    if (pCommands != NULL) {
        pCommands->ClearAll();
        for (POSITION pos = CQelPToolBar::m_DefaultImages.GetStartPosition(); pos != NULL;) {
            UINT uiCmd = 0;
            int iImage = -1;
            CQelPToolBar::m_DefaultImages.GetNextAssoc(pos, uiCmd, iImage);
            pCommands->SetCommandImage(uiCmd, iImage, FALSE);
        }
    }
    for (int i = 0; i < m_wndToolbarList.GetCount(); ++i) {
        CQelPToolBar* pToolBar = (CQelPToolBar*)m_wndToolbarList.GetItemDataPtr(i);
        if (pToolBar != NULL && pToolBar->CanBeRestored()) pToolBar->RestoreOriginalState();
    }
}

void CQelPToolbarsPage::OnNew() {
    CString strName;
    if (!AskToolbarName(strName)) return;
    if (m_pParentFrame == NULL) {
        ::MessageBeep(MB_ICONASTERISK);
        return;
    }
    CQelPToolBar* pNewToolbar =
        (CQelPToolBar*)m_pParentFrame->SendMessage(QelTOOLBAR_CREATE, 0, (LPARAM)(LPCTSTR)strName);
    if (pNewToolbar == NULL) return;
    const int iItem = m_wndToolbarList.AddString(strName);
    if (iItem < 0) return;
    m_wndToolbarList.SetItemDataPtr(iItem, pNewToolbar);
    m_wndToolbarList.SetCheck(iItem, 1);
    m_wndToolbarList.SetCurSel(iItem);
    m_wndToolbarList.SetTopIndex(iItem);
    OnSelChangeToolbar();
}

void CQelPToolbarsPage::OnRename() {
    const int iSel = m_wndToolbarList.GetCurSel();
    if (m_pSelectedToolbar == NULL || iSel < 0) return;
    CString strName = WindowTextOf(m_pSelectedToolbar);
    if (!AskToolbarName(strName)) return;
    m_pSelectedToolbar->SetWindowText(strName);
    if (m_pSelectedToolbar->IsFloating()) {
        CQelPMiniFrameWnd* pMiniFrame = m_pSelectedToolbar->GetParentMiniFrame(TRUE);
        if (pMiniFrame != NULL && pMiniFrame->GetSafeHwnd() != NULL) {
            pMiniFrame->SetWindowText(strName);
            pMiniFrame->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_INVALIDATE);
        }
    }
    CQelPToolBar* pToolBar = m_pSelectedToolbar;
    m_wndToolbarList.DeleteString(iSel);
    const int iItem = m_wndToolbarList.InsertString(iSel, strName);
    if (iItem < 0) return;
    m_wndToolbarList.SetItemDataPtr(iItem, pToolBar);
    m_wndToolbarList.SetCheck(iItem, pToolBar->IsVisible() ? 1 : 0);
    m_wndToolbarList.EnableCheck(iItem, pToolBar->CanBeClosed());
    m_wndToolbarList.SetCurSel(iItem);
    m_wndToolbarList.SetTopIndex(iItem);
    OnSelChangeToolbar();
}

void CQelPToolbarsPage::OnDelete() {
    const int iSel = m_wndToolbarList.GetCurSel();
    if (m_pSelectedToolbar == NULL || iSel < 0) return;
    if (m_pParentFrame != NULL) {
        const CString strText = QelCustomizeMessage(IDS_QELP_DELETE_TOOLBAR, WindowTextOf(m_pSelectedToolbar));
        if (!AskYesNo(strText)) return;
        if (m_pParentFrame->SendMessage(QelTOOLBAR_DELETE, 0, (LPARAM)m_pSelectedToolbar) != 0) {
            m_wndToolbarList.DeleteString(iSel);
            m_pSelectedToolbar = NULL;
            m_wndToolbarList.SetCurSel(0);
            OnSelChangeToolbar();
            return;
        }
    }
    ::MessageBeep(MB_ICONASTERISK);
}

void CQelPToolbarsPage::ShowToolbar(CQelPToolBar* pToolBar, BOOL bShow) {
    if (GetSafeHwnd() == NULL) return;
    for (int i = 0; i < m_wndToolbarList.GetCount(); ++i) {
        if ((CQelPToolBar*)m_wndToolbarList.GetItemDataPtr(i) != pToolBar) continue;
        m_wndToolbarList.SetCheck(i, bShow ? 1 : 0, TRUE);
        return;
    }
}
