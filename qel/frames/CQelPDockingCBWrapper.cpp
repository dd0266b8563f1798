// The docking wrapper pane (see the header).
#include "CQelPDockingCBWrapper.h"
#include "CQelPRegistry.h"

IMPLEMENT_SERIAL(CQelPDockingCBWrapper, CQelPDockingControlBar, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CQelPDockingCBWrapper, CQelPDockingControlBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {
const TCHAR kBarName[] = _T("BarName");
}  // namespace

CQelPDockingCBWrapper::CQelPDockingCBWrapper()
    : m_rectDefault(30, 30, 180, 180), m_dwDefaultAlignment(CBRS_ALIGN_ANY), m_pWnd(NULL) {}

CQelPDockingCBWrapper::~CQelPDockingCBWrapper() {}

BOOL CQelPDockingCBWrapper::SetWrappedWnd(CWnd* pWnd) {
    if (pWnd == NULL) return FALSE;
    pWnd->SetParent(this);
    m_pWnd = pWnd;
    if (CQelPBaseControlBar* pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pWnd)) {
        SetEnabledAlignment(pBar->GetEnabledAlignment());
        m_bRecentVisibleState = pBar->GetRecentVisibleState();
        SetRestoredFromRegistry(pBar->IsRestoredFromRegistry());
        if (CQelPControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPControlBar, pBar))
            m_rectSavedDockedRect = pControlBar->GetSavedRect();
    } else {
        SetEnabledAlignment(m_dwDefaultAlignment);
    }
    return TRUE;
}

CString CQelPDockingCBWrapper::GetStateKey(LPCTSTR lpszProfileName, int nBarID, UINT uiIndex) {
    return StateKey(QelControlBarsSection, _T("QelPDockingCBWrapper"), lpszProfileName, nBarID, uiIndex);
}

// The id the state keys carry: the argument, or the window's own id for -1.
int CQelPDockingCBWrapper::ResolveBarID(int nBarID) const {
    if (nBarID != -1) return nBarID;
    return GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0;
}

BOOL CQelPDockingCBWrapper::LoadState(LPCTSTR lpszProfileName, int nBarID, UINT uiIndex) {
    nBarID = ResolveBarID(nBarID);
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
    if (pReg == NULL || !pReg->Open(GetStateKey(lpszProfileName, nBarID, uiIndex))) return FALSE;
    CString strName;
    if (pReg->ReadString(kBarName, strName) && !strName.IsEmpty() && GetSafeHwnd() != NULL) SetWindowText(strName);
    return CQelPDockingControlBar::LoadState(lpszProfileName, nBarID, uiIndex);
}

BOOL CQelPDockingCBWrapper::SaveState(LPCTSTR lpszProfileName, int nBarID, UINT uiIndex) {
    nBarID = ResolveBarID(nBarID);
    {
        CQelPRegistryHolder holder;
        CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
        if (pReg != NULL && pReg->CreateKey(GetStateKey(lpszProfileName, nBarID, uiIndex))) {
            CString strName;
            if (GetSafeHwnd() != NULL) GetWindowText(strName);
            pReg->WriteString(kBarName, strName);
        }
    }
    return CQelPDockingControlBar::SaveState(lpszProfileName, nBarID, uiIndex);
}

void CQelPDockingCBWrapper::OnSize(UINT nType, int cx, int cy) {
    CQelPDockingControlBar::OnSize(nType, cx, cy);
    if (m_pWnd->GetSafeHwnd() == NULL) return;
    CRect rectClient;
    GetClientRect(&rectClient);
    m_pWnd->SetWindowPos(NULL, 0, 0, rectClient.Width(), rectClient.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}
