// CDockState.cpp: the saved state of a frame's bars, in the profile or an
// archive (see afxadv.h).
#include "afxwinstate.h"
#include <afxadv.h>

IMPLEMENT_SERIAL(CDockState, CObject, 1)

namespace {
const DWORD kDockStateVersion = 1;
const wchar_t kSummary[] = L"%s-Summary";
const wchar_t kBarSection[] = L"%s-Bar%d";
}  // namespace

// ---- CControlBarInfo ---------------------------------------------------------------

CControlBarInfo::CControlBarInfo() noexcept
    : m_nBarID(0), m_bVisible(TRUE), m_bFloating(FALSE), m_bHorz(TRUE), m_pointPos(-1, -1), m_nMRUWidth(32767) {}

BOOL CControlBarInfo::SaveState(LPCTSTR lpszSection) {
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL) return FALSE;
    return pApp->WriteProfileInt(lpszSection, L"BarID", (int)m_nBarID) &&
           pApp->WriteProfileInt(lpszSection, L"Visible", m_bVisible ? 1 : 0) &&
           pApp->WriteProfileInt(lpszSection, L"Horz", m_bHorz ? 1 : 0) &&
           pApp->WriteProfileInt(lpszSection, L"Floating", m_bFloating ? 1 : 0) &&
           pApp->WriteProfileInt(lpszSection, L"XPos", m_pointPos.x) &&
           pApp->WriteProfileInt(lpszSection, L"YPos", m_pointPos.y) &&
           pApp->WriteProfileInt(lpszSection, L"MRUWidth", m_nMRUWidth);
}

BOOL CControlBarInfo::LoadState(LPCTSTR lpszSection) {
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL) return FALSE;
    UINT nID = pApp->GetProfileInt(lpszSection, L"BarID", 0);
    if (nID == 0) return FALSE;  // no bar saved here
    m_nBarID = nID;
    m_bVisible = pApp->GetProfileInt(lpszSection, L"Visible", 1) != 0;
    m_bHorz = pApp->GetProfileInt(lpszSection, L"Horz", 1) != 0;
    m_bFloating = pApp->GetProfileInt(lpszSection, L"Floating", 0) != 0;
    m_pointPos.x = (int)pApp->GetProfileInt(lpszSection, L"XPos", -1);
    m_pointPos.y = (int)pApp->GetProfileInt(lpszSection, L"YPos", -1);
    m_nMRUWidth = (int)pApp->GetProfileInt(lpszSection, L"MRUWidth", 32767);
    return TRUE;
}

void CControlBarInfo::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << (DWORD)m_nBarID << (BYTE)(m_bVisible ? 1 : 0) << (BYTE)(m_bFloating ? 1 : 0) << (BYTE)(m_bHorz ? 1 : 0)
           << (LONG)m_pointPos.x << (LONG)m_pointPos.y << (LONG)m_nMRUWidth;
    } else {
        DWORD dwID;
        BYTE bVisible, bFloating, bHorz;
        LONG x, y, nMRU;
        ar >> dwID >> bVisible >> bFloating >> bHorz >> x >> y >> nMRU;
        m_nBarID = dwID;
        m_bVisible = bVisible != 0;
        m_bFloating = bFloating != 0;
        m_bHorz = bHorz != 0;
        m_pointPos = CPoint(x, y);
        m_nMRUWidth = nMRU;
    }
}

// ---- CDockState ---------------------------------------------------------------------

CDockState::CDockState() noexcept : m_dwVersion(kDockStateVersion), m_sizeScreen(0, 0) {}

CDockState::~CDockState() { Clear(); }

void CDockState::Clear() {
    for (INT_PTR i = 0; i < m_arrBarInfo.GetSize(); i++) delete (CControlBarInfo*)m_arrBarInfo[i];
    m_arrBarInfo.RemoveAll();
}

BOOL CDockState::SaveState(LPCTSTR lpszProfileName) {
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL || lpszProfileName == NULL) return FALSE;
    if (m_sizeScreen.cx == 0 || m_sizeScreen.cy == 0)
        m_sizeScreen = CSize(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    CString strSection;
    BOOL bOK = TRUE;
    int nBars = (int)m_arrBarInfo.GetSize();
    for (int i = 0; i < nBars; i++) {
        strSection.Format(kBarSection, lpszProfileName, i);
        bOK = ((CControlBarInfo*)m_arrBarInfo[i])->SaveState(strSection) && bOK;
    }
    // Bars of an earlier, longer state do not come back.
    for (int i = nBars;; i++) {
        strSection.Format(kBarSection, lpszProfileName, i);
        if (pApp->GetProfileInt(strSection, L"BarID", 0) == 0) break;
        pApp->WriteProfileString(strSection, NULL, NULL);
    }
    strSection.Format(kSummary, lpszProfileName);
    bOK = pApp->WriteProfileInt(strSection, L"Bars", nBars) && bOK;
    bOK = pApp->WriteProfileInt(strSection, L"ScreenCX", m_sizeScreen.cx) && bOK;
    bOK = pApp->WriteProfileInt(strSection, L"ScreenCY", m_sizeScreen.cy) && bOK;
    return bOK;
}

BOOL CDockState::LoadState(LPCTSTR lpszProfileName) {
    Clear();
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL || lpszProfileName == NULL) return FALSE;
    CString strSection;
    strSection.Format(kSummary, lpszProfileName);
    int nBars = (int)pApp->GetProfileInt(strSection, L"Bars", -1);
    if (nBars < 0) return FALSE;
    CSize sizeSaved((int)pApp->GetProfileInt(strSection, L"ScreenCX", 0),
                    (int)pApp->GetProfileInt(strSection, L"ScreenCY", 0));
    for (int i = 0; i < nBars; i++) {
        strSection.Format(kBarSection, lpszProfileName, i);
        CControlBarInfo* pInfo = new CControlBarInfo;
        if (pInfo->LoadState(strSection))
            m_arrBarInfo.Add(pInfo);
        else
            delete pInfo;  // a bar that was not saved whole is passed over
    }
    ScalePositions(sizeSaved);
    return TRUE;
}

void CDockState::ScalePositions(CSize sizeFrom) {
    CSize sizeNow(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    m_sizeScreen = sizeNow;
    if (sizeFrom.cx <= 0 || sizeFrom.cy <= 0 || sizeFrom == sizeNow) return;
    for (INT_PTR i = 0; i < m_arrBarInfo.GetSize(); i++) {
        CControlBarInfo* pInfo = (CControlBarInfo*)m_arrBarInfo[i];
        if (pInfo->m_pointPos.x == -1 && pInfo->m_pointPos.y == -1) continue;  // no place saved
        pInfo->m_pointPos.x = ::MulDiv(pInfo->m_pointPos.x, sizeNow.cx, sizeFrom.cx);
        pInfo->m_pointPos.y = ::MulDiv(pInfo->m_pointPos.y, sizeNow.cy, sizeFrom.cy);
    }
}

void CDockState::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        if (m_sizeScreen.cx == 0 || m_sizeScreen.cy == 0)
            m_sizeScreen = CSize(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
        ar << m_dwVersion << (LONG)m_sizeScreen.cx << (LONG)m_sizeScreen.cy;
        ar.WriteCount(m_arrBarInfo.GetSize());
        for (INT_PTR i = 0; i < m_arrBarInfo.GetSize(); i++) ((CControlBarInfo*)m_arrBarInfo[i])->Serialize(ar);
    } else {
        Clear();
        DWORD dwVersion;
        LONG cx, cy;
        ar >> dwVersion;
        if (dwVersion != kDockStateVersion) AfxThrowArchiveException(CArchiveException::badSchema);
        ar >> cx >> cy;
        DWORD_PTR nCount = ar.ReadCount();
        for (DWORD_PTR i = 0; i < nCount; i++) {
            CControlBarInfo* pInfo = new CControlBarInfo;
            try {
                pInfo->Serialize(ar);
            } catch (...) {
                delete pInfo;
                throw;
            }
            m_arrBarInfo.Add(pInfo);
        }
        m_dwVersion = dwVersion;
        ScalePositions(CSize(cx, cy));
    }
}
