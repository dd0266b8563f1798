// A rebar control bar and its saved band layout (see the header).
#include <string.h>
#include <vector>

#include "CQelPDockingControlBar.h"
#include "CQelPReBar.h"
#include "CQelPRegistry.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPReBar, CQelPControlBar)

namespace {
// What a band record is read with, and stored with (no child window).
const UINT kSaveMask =
    RBBIM_STYLE | RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE | RBBIM_ID | RBBIM_IDEALSIZE | RBBIM_HEADERSIZE;
static_assert(kSaveMask == 0xB71, "the band fields kept per band");
// A fixed-size band's minimum width is kept this much larger.
const UINT kFixedSizeExtra = 4;

CString ReBarKey(LPCTSTR lpszSectionPath, HWND hwnd) {
    CString strKey;
    strKey.Format(_T("%sQelRebar-%ld"), lpszSectionPath, (long)::GetWindowLongW(hwnd, GWL_ID));
    return strKey;
}

// A band's child window (NULL without one).
HWND BandChild(HWND hwndRebar, int nBand) {
    REBARBANDINFOW rbbi = {};
    rbbi.cbSize = CQelPReBar::kBandSlotSize;
    rbbi.fMask = RBBIM_CHILD;
    if (!::SendMessageW(hwndRebar, RB_GETBANDINFOW, nBand, (LPARAM)&rbbi)) return NULL;
    return rbbi.hwndChild;
}

// The control id of a band's child window (0 without one).
UINT BandChildId(HWND hwndRebar, int nBand) {
    HWND hwndChild = BandChild(hwndRebar, nBand);
    return hwndChild != NULL ? (UINT)::GetDlgCtrlID(hwndChild) : 0;
}

// A docking pane in a band that was shown when saved is shown again by the
// layout that follows: its recent visible state is set. A hidden band leaves
// the state as the pane's own saved values gave it.
void MarkBandPaneVisible(HWND hwndChild, UINT fStoredStyle) {
    CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, CWnd::FromHandlePermanent(hwndChild));
    if (pPane != NULL && !(fStoredStyle & RBBS_HIDDEN)) pPane->SetRecentVisibleState(TRUE);
}
}  // namespace

CQelPReBar::CQelPReBar() : m_nLocked(0) {}

CQelPReBar::~CQelPReBar() {}

BOOL CQelPReBar::Create(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID) {
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_COOL_CLASSES};
    ::InitCommonControlsEx(&icc);
    m_dwStyle = dwStyle & CBRS_ALL;
    const DWORD dwWindowStyle = (dwStyle & ~CBRS_ALL) | dwCtrlStyle | CCS_NODIVIDER | CCS_NOPARENTALIGN;
    return CQelPBaseControlBar::CreateEx(0, REBARCLASSNAME, NULL, dwWindowStyle, CRect(0, 0, 0, 0), pParentWnd, nID, 0);
}

BOOL CQelPReBar::AddBar(CWnd* pBar, LPCTSTR lpszText, DWORD dwBandStyle) {
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL || GetSafeHwnd() == NULL) return FALSE;
    REBARBANDINFOW rbbi = {};
    rbbi.cbSize = g_QelGlobalData.GetRebarBandInfoSize();
    rbbi.fMask = RBBIM_CHILD | RBBIM_STYLE | (lpszText != NULL ? RBBIM_TEXT : 0);
    rbbi.fStyle = dwBandStyle;
    rbbi.hwndChild = pBar->GetSafeHwnd();
    rbbi.lpText = const_cast<LPWSTR>(lpszText);
    return (BOOL)SendMessage(RB_INSERTBANDW, (WPARAM)-1, (LPARAM)&rbbi);
}

CSize CQelPReBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    const int nHeight = GetSafeHwnd() != NULL ? (int)SendMessage(RB_GETBARHEIGHT) : 0;
    CSize size = CQelPControlBar::CalcFixedLayout(bStretch, bHorz);
    if (bHorz)
        size.cy = nHeight;
    else
        size.cx = nHeight;
    return size;
}

// ---- The saved band layout ------------------------------------------------------------------

void CQelPReBar::SaveReBarsState(LPCTSTR lpszSectionPath, CWnd* pFrame) {
    HWND hwnd = pFrame != NULL ? pFrame->GetSafeHwnd() : ::GetDesktopWindow();
    ::EnumChildWindows(hwnd, SaveReBarBandsProc, (LPARAM)lpszSectionPath);
}

void CQelPReBar::LoadReBarsState(LPCTSTR lpszSectionPath, CWnd* pFrame) {
    HWND hwnd = pFrame != NULL ? pFrame->GetSafeHwnd() : ::GetDesktopWindow();
    ::EnumChildWindows(hwnd, LoadReBarBandsProc, (LPARAM)lpszSectionPath);
}

BOOL CALLBACK CQelPReBar::SaveReBarBandsProc(HWND hwnd, LPARAM lParam) {
    CQelPReBar* pRebar = DYNAMIC_DOWNCAST(CQelPReBar, CWnd::FromHandlePermanent(hwnd));
    if (pRebar == NULL) return TRUE;
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
    // A key that cannot be made stops the walk: the registry refuses this
    // section, and the rebars after this one are not saved either.
    if (pReg == NULL || !pReg->CreateKey(ReBarKey((LPCTSTR)lParam, hwnd))) return FALSE;
    const int nBands = (int)::SendMessageW(hwnd, RB_GETBANDCOUNT, 0, 0);
    if (nBands <= 0) return TRUE;
    const UINT cbSize = g_QelGlobalData.GetRebarBandInfoSize();
    std::vector<BYTE> records((size_t)nBands * kBandSlotSize, 0);
    std::vector<DWORD> ids((size_t)nBands, 0);
    for (int i = 0; i < nBands; i++) {
        REBARBANDINFOW rbbi = {};
        rbbi.cbSize = cbSize;
        rbbi.fMask = kSaveMask;
        ::SendMessageW(hwnd, RB_GETBANDINFOW, i, (LPARAM)&rbbi);
        if (rbbi.fStyle & RBBS_FIXEDSIZE) rbbi.cxMinChild += kFixedSizeExtra;
        ids[i] = rbbi.hwndChild != NULL ? (DWORD)::GetDlgCtrlID(rbbi.hwndChild) : 0;
        rbbi.fMask &= ~RBBIM_CHILD;
        rbbi.hwndChild = NULL;
        const size_t nCopy = cbSize < sizeof(rbbi) ? cbSize : sizeof(rbbi);
        memcpy(&records[(size_t)i * kBandSlotSize], &rbbi, nCopy < kBandSlotSize ? nCopy : kBandSlotSize);
    }
    pReg->WriteBinary(_T("RBI"), records.data(), (UINT)records.size());
    pReg->WriteBinary(_T("IDs"), (LPBYTE)ids.data(), (UINT)(ids.size() * sizeof(DWORD)));
    pReg->WriteInt(_T("Locked"), pRebar->m_nLocked);
    return TRUE;
}

BOOL CALLBACK CQelPReBar::LoadReBarBandsProc(HWND hwnd, LPARAM lParam) {
    CQelPReBar* pRebar = DYNAMIC_DOWNCAST(CQelPReBar, CWnd::FromHandlePermanent(hwnd));
    if (pRebar == NULL) return TRUE;
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
    // A rebar without a saved layout keeps its bands and stops the walk: the
    // layout was saved in the same order, so the rebars after it have none.
    if (pReg == NULL || !pReg->Open(ReBarKey((LPCTSTR)lParam, hwnd))) return FALSE;
    LPBYTE pRecords = NULL, pIds = NULL;
    UINT nRecordBytes = 0, nIdBytes = 0;
    const BOOL bRecords = pReg->ReadBinary(_T("RBI"), &pRecords, &nRecordBytes);
    const BOOL bIds = bRecords && pReg->ReadBinary(_T("IDs"), &pIds, &nIdBytes);
    const UINT nStored = nIdBytes / sizeof(DWORD);
    const BOOL bWellFormed =
        bRecords && bIds && nIdBytes % sizeof(DWORD) == 0 && nRecordBytes >= (UINT)nStored * kBandSlotSize;
    const int nCurrent = (int)::SendMessageW(hwnd, RB_GETBANDCOUNT, 0, 0);
    if (bWellFormed && nCurrent == (int)nStored) {
        for (int i = 0; i < (int)nStored; i++) {
            DWORD dwId;
            memcpy(&dwId, pIds + (size_t)i * sizeof(DWORD), sizeof(dwId));
            int nCount = (int)::SendMessageW(hwnd, RB_GETBANDCOUNT, 0, 0);
            for (int j = i; j < nCount; j++) {
                if (BandChildId(hwnd, j) != dwId) {
                    nCount = (int)::SendMessageW(hwnd, RB_GETBANDCOUNT, 0, 0);
                    continue;
                }
                REBARBANDINFOW rbbi = {};
                const BYTE* pSlot = pRecords + (size_t)i * kBandSlotSize;
                memcpy(&rbbi, pSlot, sizeof(rbbi) < kBandSlotSize ? sizeof(rbbi) : kBandSlotSize);
                MarkBandPaneVisible(BandChild(hwnd, j), rbbi.fStyle);
                if (j != i) ::SendMessageW(hwnd, RB_MOVEBAND, j, i);
                // The band keeps its child whatever the record says.
                rbbi.fMask &= ~RBBIM_CHILD;
                rbbi.hwndChild = NULL;
                if (rbbi.cbSize > sizeof(rbbi)) rbbi.cbSize = sizeof(rbbi);
                ::SendMessageW(hwnd, RB_SETBANDINFOW, i, (LPARAM)&rbbi);
                break;
            }
        }
        pReg->ReadInt(_T("Locked"), pRebar->m_nLocked);
    }
    delete[] pRecords;
    delete[] pIds;
    return TRUE;
}
