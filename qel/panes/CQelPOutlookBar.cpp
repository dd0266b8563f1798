// The outlook bar: its outlook window, what it accepts and where a pane
// docks, and its custom pages in the registry (see the header).
#include "CQelPDockManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "CQelPOutlookBar.h"
#include "CQelPOutlookBarDockingPane.h"
#include "CQelPOutlookBarPane.h"
#include "CQelPOutlookWnd.h"
#include "CQelPRegistry.h"
#include "CQelPVisualManager.h"
#include "CQelPWorkspace.h"

IMPLEMENT_SERIAL(CQelPOutlookBar, CQelPBaseTabbedBar, 1)

BEGIN_MESSAGE_MAP(CQelPOutlookBar, CQelPBaseTabbedBar)
    ON_WM_CREATE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

const TCHAR kOutlookBarsSection[] = _T("QelPOutlookBars");
const TCHAR kCustomPagesValue[] = _T("QelPOutlookCustomPages");
// Tabbed style of a docking pane whose tabs live in an outlook window.
const DWORD kOutlookTabbedStyle = 0x40;
// Workspace data versions: the visible page buttons follow the pages from
// 0x60710 on, except in the states written by version 0x70000.
const int kVisibleButtonsVersion = 0x60710;
const int kVersionWithoutVisibleButtons = 0x70000;

// The trailing visible-buttons value of the custom pages is read.
BOOL ReadsVisiblePageButtons() {
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (pWorkspace == NULL) return TRUE;
    const int nVersion = pWorkspace->GetDataVersion();
    return nVersion == -1 || (nVersion >= kVisibleButtonsVersion && nVersion != kVersionWithoutVisibleButtons);
}

}  // namespace

CQelPOutlookBar::CQelPOutlookBar()
    : m_lstCustomPages(10), m_pFontCaption(NULL), m_bCaptionFromPage(TRUE), m_bNavigationPaneMode(FALSE) {}

CQelPOutlookBar::~CQelPOutlookBar() {
    while (!m_lstCustomPages.IsEmpty()) delete m_lstCustomPages.RemoveHead();
}

BOOL CQelPOutlookBar::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, UINT nID, DWORD dwStyle,
                             DWORD dwControlBarStyle, CCreateContext* pContext) {
    if (!CQelPDockingControlBar::Create(lpszCaption, pParentWnd, rect, FALSE, nID, dwStyle, kOutlookTabbedStyle,
                                        dwControlBarStyle, pContext))
        return FALSE;
    if (dwControlBarStyle & QelCBRS_RESIZE) {
        SetEnabledAlignment(CBRS_ALIGN_ANY);
        DockToFrame();
    } else if (CQelPDockManager* pManager = g_QelGlobalUtils.GetDockManager(pParentWnd)) {
        pManager->AddControlBar(this, TRUE, FALSE, FALSE);
    }
    if (lpszCaption != NULL) m_strBarName = lpszCaption;
    return TRUE;
}

int CQelPOutlookBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPBaseTabbedBar::OnCreate(lpCreateStruct) == -1) return -1;
    CQelPOutlookWnd* pWnd = new CQelPOutlookWnd;
    pWnd->m_bEnableWrapping = TRUE;
    if (!pWnd->Create(CRect(0, 0, lpCreateStruct->cx, lpCreateStruct->cy), this, OutlookWndId)) {
        delete pWnd;
        m_pTabWnd = NULL;
        return -1;
    }
    m_pTabWnd = pWnd;
    pWnd->m_pDockingBarWrapperRTC = RUNTIME_CLASS(CQelPOutlookBarDockingPane);
    // The panes in the pages outlive their pages.
    pWnd->m_bAutoDestroyWindow = FALSE;
    if (CanFloat()) pWnd->SetHideSingleTab(TRUE);
    return 0;
}

void CQelPOutlookBar::OnPaint() {
    CPaintDC dcPaint(this);
    CQelPMemDC memDC(dcPaint, this);
    CRect rectClient;
    GetClientRect(rectClient);
    CQelPVisualManager::GetInstance()->OnFillBarBackground(&memDC.GetDC(), this, rectClient, rectClient, FALSE);
}

CQelPOutlookWnd* CQelPOutlookBar::GetOutlookWnd() const { return DYNAMIC_DOWNCAST(CQelPOutlookWnd, m_pTabWnd); }

void CQelPOutlookBar::GetBarName(CString& strName) const { strName = m_strBarName; }

void CQelPOutlookBar::GetTabInfo(CString& strLabel, CString& strToolTip, HICON& hIcon, BOOL& bOwnIcon) {
    CQelPBaseTabbedBar::GetTabInfo(strLabel, strToolTip, hIcon, bOwnIcon);
    CString strName;
    GetBarName(strName);
    if (!strName.IsEmpty()) strLabel = strName;
}

// ---- Docking --------------------------------------------------------------------------------

void CQelPOutlookBar::SetNavigationPaneMode(BOOL bOn) {
    m_bNavigationPaneMode = bOn;
    if (CQelPOutlookWnd* pWnd = GetOutlookWnd()) pWnd->RecalcLayout();
}

BOOL CQelPOutlookBar::CanAcceptBar(const CQelPBaseControlBar* pBar) const {
    if (pBar == NULL || m_bNavigationPaneMode) return FALSE;
    if (CanFloat()) return CQelPBaseTabbedBar::CanAcceptBar(pBar);
    return pBar->IsKindOf(RUNTIME_CLASS(CQelPOutlookBarDockingPane)) ||
           pBar->IsKindOf(RUNTIME_CLASS(CQelPOutlookBarPane)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPOutlookBar));
}

void CQelPOutlookBar::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const {
    rectTabAreaTop.SetRectEmpty();
    rectTabAreaBottom.SetRectEmpty();
    if (CanFloat()) {
        if (m_pTabWnd != NULL) m_pTabWnd->GetTabArea(rectTabAreaTop, rectTabAreaBottom);
        return;
    }
    if (GetSafeHwnd() == NULL) return;
    GetClientRect(rectTabAreaTop);
    ClientToScreen(rectTabAreaTop);
}

int CQelPOutlookBar::GetDropArea(CPoint point, int nSensitivity) {
    if (m_pTabWnd == NULL) return 0;
    if (m_pTabWnd->GetTabsNum() == 0 || m_pTabWnd->GetVisibleTabsNum() == 0) return 3;
    const int nHit = HitTest(point, TRUE);
    CRect rectTop, rectBottom;
    GetTabArea(rectTop, rectBottom);
    if (!rectTop.IsRectEmpty()) rectTop.bottom += nSensitivity;
    if (!rectBottom.IsRectEmpty()) rectBottom.top -= nSensitivity;
    if (nHit == HTCAPTION || rectTop.PtInRect(point) || rectBottom.PtInRect(point)) return 3;
    const int nArea = CQelPBaseTabbedBar::GetDropArea(point, nSensitivity);
    // Nothing docks beside a fixed outlook bar.
    return nArea == 2 && !CanFloat() ? 0 : nArea;
}

BOOL CQelPOutlookBar::DetachControlBar(CWnd* pBar, int nTabNum, int nDockMethod, BOOL bHide) {
    if (m_pTabWnd == NULL || m_pTabWnd->GetTabsNum() < 2) return FALSE;
    return CQelPBaseTabbedBar::DetachControlBar(pBar, nTabNum, nDockMethod, bHide);
}

// ---- Registry state -------------------------------------------------------------------------

CString CQelPOutlookBar::GetCustomPagesKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID) const {
    if (nIndex == -1) nIndex = GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0;
    const CString strSection = BuildRegistryPath(kOutlookBarsSection, lpszProfileName);
    CString strKey;
    if (uiID == (UINT)-1)
        strKey.Format(_T("%sQelPOutlookBar-%d"), (LPCTSTR)strSection, nIndex);
    else
        strKey.Format(_T("%ssQelPOutlookBar-%d%x"), (LPCTSTR)strSection, nIndex, uiID);
    return strKey;
}

BOOL CQelPOutlookBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID) {
    CQelPBaseTabbedBar::SaveState(lpszProfileName, nIndex, uiID);

    CMemFile file(1024);
    {
        CArchive ar(&file, CArchive::store, 4096);
        ar << (DWORD)m_lstCustomPages.GetCount();
        for (POSITION pos = m_lstCustomPages.GetHeadPosition(); pos != NULL;) {
            CQelPOutlookBarPane* pPage = (CQelPOutlookBarPane*)m_lstCustomPages.GetNext(pos);
            const UINT uiPageID = pPage->GetSafeHwnd() != NULL ? (UINT)pPage->GetDlgCtrlID() : 0;
            pPage->SaveState(lpszProfileName, (int)uiPageID, uiPageID);
            // A page torn off the bar is named by its floating frame.
            CString strName;
            CWnd* pNamed = pPage->IsTabbed() || pPage->GetParent() == NULL ? (CWnd*)pPage : pPage->GetParent();
            if (pNamed->GetSafeHwnd() != NULL) pNamed->GetWindowText(strName);
            ar << (int)uiPageID;
            ar << strName;
        }
        CQelPOutlookWnd* pWnd = GetOutlookWnd();
        ar << (int)(pWnd != NULL ? pWnd->GetVisiblePageButtons() : -1);
        ar.Close();
    }
    const UINT nBytes = (UINT)file.GetLength();
    BYTE* pData = file.Detach();
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
    if (pReg != NULL && pReg->CreateKey(GetCustomPagesKey(lpszProfileName, nIndex, uiID)))
        pReg->WriteBinary(kCustomPagesValue, pData, nBytes);
    free(pData);
    return TRUE;
}

BOOL CQelPOutlookBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID) {
    CQelPBaseTabbedBar::LoadState(lpszProfileName, nIndex, uiID);

    LPBYTE pData = NULL;
    UINT nBytes = 0;
    {
        CQelPRegistryHolder holder;
        CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
        if (pReg == NULL || !pReg->Open(GetCustomPagesKey(lpszProfileName, nIndex, uiID)) ||
            !pReg->ReadBinary(kCustomPagesValue, &pData, &nBytes) || pData == NULL)
            return FALSE;
    }
    try {
        CMemFile file(pData, nBytes);
        CArchive ar(&file, CArchive::load, 4096);
        ReadCustomPages(ar, lpszProfileName);
        ar.Close();
    } catch (CException* e) {
        // A block cut short keeps the pages read before the cut.
        e->Delete();
    }
    delete[] pData;
    return TRUE;
}

void CQelPOutlookBar::ReadCustomPages(CArchive& ar, LPCTSTR lpszProfileName) {
    DWORD dwCount = 0;
    ar >> dwCount;
    for (DWORD i = 0; i < dwCount; i++) {
        int nID = 0;
        CString strName;
        ar >> nID;
        ar >> strName;
        CustomPageFor((UINT)nID, strName, lpszProfileName);
    }
    if (ReadsVisiblePageButtons()) {
        int nVisibleButtons = -1;
        ar >> nVisibleButtons;
        if (CQelPOutlookWnd* pWnd = GetOutlookWnd()) pWnd->SetVisiblePageButtons(nVisibleButtons);
    }
}

CQelPOutlookBarPane* CQelPOutlookBar::CustomPageFor(UINT uiID, const CString& strName, LPCTSTR lpszProfileName) {
    // A page the bar already holds is reused: loading twice adds no copies.
    for (POSITION pos = m_lstCustomPages.GetHeadPosition(); pos != NULL;) {
        CQelPOutlookBarPane* pPage = (CQelPOutlookBarPane*)m_lstCustomPages.GetNext(pos);
        if (pPage->GetSafeHwnd() != NULL && (UINT)pPage->GetDlgCtrlID() == uiID) return pPage;
    }
    // The page lives in the outlook window, whose page area it fills: as a
    // child of the bar itself it would not count as a tab (IsTabbed), and
    // SaveState would store the bar's caption as the page's name.
    CWnd* pParent = m_pTabWnd != NULL ? (CWnd*)m_pTabWnd : (CWnd*)this;
    CQelPOutlookBarPane* pPage = new CQelPOutlookBarPane;
    if (!pPage->Create(pParent, CustomPageStyle, uiID, 0)) {
        delete pPage;
        return NULL;
    }
    // The stored name is the page's window text too: SaveState takes a
    // tabbed page's name from its window text, so a page named only on its
    // tab would be saved as "ShortcutsPane" and lose its name.
    pPage->SetWindowText(strName);
    pPage->SetOwner(GetOwner());
    pPage->LoadState(lpszProfileName, (int)uiID, uiID);
    m_lstCustomPages.AddTail(pPage);
    if (m_pTabWnd != NULL) m_pTabWnd->AddTab(pPage, strName, (UINT)-1, TRUE);
    return pPage;
}
