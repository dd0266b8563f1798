// The keyboard manager: accelerator tables in the registry, their filtering
// and the key texts of commands.
#include <vector>

#include "CQelPKeyHelper.h"
#include "CQelPKeyboardManager.h"
#include "CQelPRegistry.h"
#include "CQelPRibbonBar.h"
#include "QelFoundationNeighbours.h"

IMPLEMENT_DYNAMIC(CQelPKeyboardManager, CObject)

CQelPKeyboardManager* g_pKeyboardManager = NULL;
BOOL CQelPKeyboardManager::m_bAllKeys = FALSE;
BOOL CQelPKeyboardManager::m_bLayoutUpperCase = FALSE;

namespace {
const TCHAR kKeyboardSection[] = _T("QelPKeyboardManager");
const TCHAR kAcceleratorsValue[] = _T("Accelerators");
const TCHAR kFrameAccelProp[] = _T("QelPAccelTable");
const UINT kAccelBytes = 6;  // one stored entry: flags byte, key word, command word

// A copy of the entries of one table, refreshed only when asked about another
// table.
struct AccelCache {
    std::vector<ACCEL> entries;  // the copied entries
    HACCEL hSource = NULL;       // the table they were copied from
    void Refresh(HACCEL hAccel) {
        if (hAccel == hSource) return;
        entries.clear();
        hSource = hAccel;
        int n = hAccel ? ::CopyAcceleratorTableW(hAccel, NULL, 0) : 0;
        if (n > 0) {
            entries.resize(n);
            ::CopyAcceleratorTableW(hAccel, entries.data(), n);
        }
    }
    void Free() {
        entries.clear();
        entries.shrink_to_fit();
        hSource = NULL;
    }
};
AccelCache g_cacheDefault;  // the main frame's table
AccelCache g_cacheFrame;    // a frame's own table

CString AcceleratorKey(LPCTSTR lpszPath, UINT uiResId) {
    CString key;
    key.Format(_T("%sQelKeyboard-%d"), lpszPath ? lpszPath : _T(""), (int)uiResId);
    return key;
}

// Whether a ribbon element with the command is hidden by the ribbon's mask.
bool HiddenByRibbon(CQelPRibbonBar* pRibbonBar, UINT uiCmd) {
    if (pRibbonBar == NULL || pRibbonBar->GetVisibilityMask() == (DWORD)-1) return false;
    CArray<CQelPBaseRibbonElement*, CQelPBaseRibbonElement*> arr;
    pRibbonBar->GetElementsByID(uiCmd, arr, TRUE);
    for (INT_PTR i = 0; i < arr.GetSize(); ++i)
        if ((arr[i]->GetVisibilityMask() & pRibbonBar->GetVisibilityMask()) == 0) return true;
    return false;
}
}  // namespace

CQelPKeyboardManager::CQelPKeyboardManager() { g_pKeyboardManager = this; }

CQelPKeyboardManager::~CQelPKeyboardManager() {
    if (g_pKeyboardManager == this) g_pKeyboardManager = NULL;
}

HACCEL CQelPKeyboardManager::GetFrameAccelerators(CWnd* pFrame) {
    if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return ((CFrameWnd*)pFrame)->m_hAccelTable;
    HWND hWnd = pFrame ? pFrame->GetSafeHwnd() : NULL;
    return hWnd ? (HACCEL)::GetPropW(hWnd, kFrameAccelProp) : NULL;
}

void CQelPKeyboardManager::SetFrameAccelerators(CWnd* pFrame, HACCEL hAccel) {
    if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
        ((CFrameWnd*)pFrame)->m_hAccelTable = hAccel;
        return;
    }
    HWND hWnd = pFrame ? pFrame->GetSafeHwnd() : NULL;
    if (hWnd == NULL) return;
    if (hAccel)
        ::SetPropW(hWnd, kFrameAccelProp, (HANDLE)hAccel);
    else
        ::RemovePropW(hWnd, kFrameAccelProp);
}

CWnd* CQelPKeyboardManager::ResolveFrame(CWnd* pFrame) {
    if (pFrame != NULL) return pFrame;
    return AfxGetMainWnd();
}

BOOL CQelPKeyboardManager::LoadAcceleratorState(LPCTSTR lpszProfileName, UINT uiResId, HACCEL& hAccelTable,
                                                CQelPRibbonBar* pRibbonBar) {
    CQelPRegistryHolder holder;
    CQelPRegistry* reg = holder.Create(FALSE, FALSE);
    CString key = AcceleratorKey(lpszProfileName, uiResId);
    if (reg == NULL || !reg->Open(key)) return FALSE;
    LPBYTE pData = NULL;
    UINT nBytes = 0;
    if (!reg->ReadBinary(kAcceleratorsValue, &pData, &nBytes)) return FALSE;
    UINT count = nBytes / kAccelBytes;
    std::vector<ACCEL> entries(count);
    for (UINT i = 0; i < count; ++i) {
        const BYTE* p = pData + i * kAccelBytes;
        entries[i].fVirt = p[0];
        entries[i].key = (WORD)(p[2] | (p[3] << 8));
        entries[i].cmd = (WORD)(p[4] | (p[5] << 8));
        if (!QelFoundationNeighbours::IsCommandPermitted(entries[i].cmd) || HiddenByRibbon(pRibbonBar, entries[i].cmd))
            entries[i].cmd = 0;
    }
    delete[] pData;
    HACCEL hNew = count ? ::CreateAcceleratorTableW(entries.data(), (int)count) : NULL;
    if (hNew == NULL) return FALSE;
    hAccelTable = hNew;
    return TRUE;
}

BOOL CQelPKeyboardManager::SaveAcceleratorState(LPCTSTR lpszProfileName, UINT uiResId, HACCEL hAccelTable) {
    int count = hAccelTable ? ::CopyAcceleratorTableW(hAccelTable, NULL, 0) : 0;
    if (count <= 0) return FALSE;
    CQelPRegistryHolder holder;
    CQelPRegistry* reg = holder.Create(FALSE, FALSE);
    if (reg == NULL || !reg->CreateKey(AcceleratorKey(lpszProfileName, uiResId))) return FALSE;
    std::vector<ACCEL> entries(count);
    ::CopyAcceleratorTableW(hAccelTable, entries.data(), count);
    // The stored form is the system's 6-byte layout, whatever the compiler pads.
    std::vector<BYTE> bytes(count * kAccelBytes);
    for (int i = 0; i < count; ++i) {
        BYTE* p = &bytes[i * kAccelBytes];
        p[0] = entries[i].fVirt;
        p[1] = 0;
        p[2] = LOBYTE(entries[i].key);
        p[3] = HIBYTE(entries[i].key);
        p[4] = LOBYTE(entries[i].cmd);
        p[5] = HIBYTE(entries[i].cmd);
    }
    return reg->WriteBinary(kAcceleratorsValue, bytes.data(), (UINT)bytes.size());
}

BOOL CQelPKeyboardManager::UpdateAcceleratorTable(HACCEL hAccelNew, CWnd* pFrame) {
    CWnd* pTarget = ResolveFrame(pFrame);
    if (pTarget == NULL || pTarget->GetSafeHwnd() == NULL) return FALSE;
    HACCEL hOld = GetFrameAccelerators(pTarget);
    SetFrameAccelerators(pTarget, hAccelNew);
    if (hOld != NULL && hOld != hAccelNew) ::DestroyAcceleratorTable(hOld);
    // A frame that had no table has a live one now: that is an installation
    // too, and the caller must not destroy the table it handed over.
    return TRUE;
}

BOOL CQelPKeyboardManager::InstallAcceleratorTable(LPACCEL lpAccel, int nSize, CWnd* pFrame) {
    if (lpAccel == NULL || nSize <= 0) return FALSE;
    HACCEL hNew = ::CreateAcceleratorTableW(lpAccel, nSize);
    if (hNew == NULL) return FALSE;
    if (!UpdateAcceleratorTable(hNew, pFrame)) {
        ::DestroyAcceleratorTable(hNew);
        return FALSE;
    }
    return TRUE;
}

void CQelPKeyboardManager::FilterAccelerators(HACCEL& hAccelTable, CQelPRibbonBar* pRibbonBar) {
    if (pRibbonBar == NULL || pRibbonBar->GetVisibilityMask() == (DWORD)-1 || hAccelTable == NULL) return;
    int count = ::CopyAcceleratorTableW(hAccelTable, NULL, 0);
    if (count <= 0) return;
    std::vector<ACCEL> entries(count);
    ::CopyAcceleratorTableW(hAccelTable, entries.data(), count);
    bool changed = false;
    for (ACCEL& a : entries) {
        if (a.cmd != 0 && HiddenByRibbon(pRibbonBar, a.cmd)) {
            a.cmd = 0;
            changed = true;
        }
    }
    if (!changed) return;
    HACCEL hNew = ::CreateAcceleratorTableW(entries.data(), count);
    if (hNew == NULL) return;
    ::DestroyAcceleratorTable(hAccelTable);
    hAccelTable = hNew;
}

namespace {
// Calls fn for every multiple-document template of the application that has
// an accelerator table of its own.
template <class Fn>
void ForEachTemplateWithTable(Fn fn) {
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL || pApp->m_pDocManager == NULL) return;
    for (POSITION pos = pApp->m_pDocManager->GetFirstDocTemplatePosition(); pos != NULL;) {
        CDocTemplate* pTemplate = pApp->m_pDocManager->GetNextDocTemplate(pos);
        if (pTemplate == NULL || !pTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate))) continue;
        CMultiDocTemplate* pMulti = (CMultiDocTemplate*)pTemplate;
        if (pMulti->m_hAccelTable != NULL) fn(pMulti);
    }
}
}  // namespace

BOOL CQelPKeyboardManager::LoadState(LPCTSTR lpszProfileName, CWnd* pDefaultFrame) {
    CString path = BuildRegistryPath(kKeyboardSection, lpszProfileName);
    if (path.IsEmpty()) return TRUE;
    // Keys of commands the given frame's ribbon hides are dropped as they
    // are read; without a frame nothing is filtered.
    CQelPRibbonBar* pRibbonBar = QelFoundationNeighbours::RibbonBarOfFrame(pDefaultFrame);
    // The tables of the document templates, each under its resource id.
    ForEachTemplateWithTable([&](CMultiDocTemplate* pTemplate) {
        HACCEL hNew = NULL;
        if (LoadAcceleratorState(path, pTemplate->m_nIDResource, hNew, pRibbonBar) &&
            !UpdateAcceleratorTable(pTemplate, hNew, NULL))
            ::DestroyAcceleratorTable(hNew);
    });
    CWnd* pFrame = ResolveFrame(pDefaultFrame);
    if (pFrame == NULL || GetFrameAccelerators(pFrame) == NULL) return TRUE;
    HACCEL hNew = NULL;
    if (LoadAcceleratorState(path, 0, hNew, pRibbonBar) && !UpdateAcceleratorTable(hNew, pFrame))
        ::DestroyAcceleratorTable(hNew);
    return TRUE;
}

BOOL CQelPKeyboardManager::SaveState(LPCTSTR lpszProfileName, CWnd* pDefaultFrame) {
    CString path = BuildRegistryPath(kKeyboardSection, lpszProfileName);
    if (path.IsEmpty()) return TRUE;
    ForEachTemplateWithTable([&](CMultiDocTemplate* pTemplate) {
        SaveAcceleratorState(path, pTemplate->m_nIDResource, pTemplate->m_hAccelTable);
    });
    CWnd* pFrame = ResolveFrame(pDefaultFrame);
    if (pFrame == NULL) return TRUE;
    HACCEL hAccel = GetFrameAccelerators(pFrame);
    if (hAccel != NULL) SaveAcceleratorState(path, 0, hAccel);
    return TRUE;
}

namespace {
// A table of our own with the entries of an accelerator resource, NULL when
// the resource is missing or empty. The loaded table itself stays the
// module's.
HACCEL CopyOfResourceTable(UINT uiResId) {
    if (uiResId == 0) return NULL;
    HACCEL hRes = ::LoadAcceleratorsW(AfxGetResourceHandle(), MAKEINTRESOURCE(uiResId));
    if (hRes == NULL) return NULL;
    const int n = ::CopyAcceleratorTableW(hRes, NULL, 0);
    if (n <= 0) return NULL;
    std::vector<ACCEL> entries(n);
    ::CopyAcceleratorTableW(hRes, entries.data(), n);
    return ::CreateAcceleratorTableW(entries.data(), n);
}

// Installs a table made by the caller, or destroys it when it has no place.
void InstallOrDestroy(CQelPKeyboardManager* pMgr, CMultiDocTemplate* pTemplate, HACCEL hNew, CWnd* pFrame) {
    if (hNew != NULL && !pMgr->UpdateAcceleratorTable(pTemplate, hNew, pFrame)) ::DestroyAcceleratorTable(hNew);
}
}  // namespace

BOOL CQelPKeyboardManager::UpdateAcceleratorTable(CMultiDocTemplate* pTemplate, HACCEL hAccelNew, CWnd* pFrame) {
    if (hAccelNew == NULL) return FALSE;
    if (pTemplate != NULL) {
        HACCEL hOld = pTemplate->m_hAccelTable;
        if (hOld == NULL) return FALSE;
        pTemplate->m_hAccelTable = hAccelNew;
        // The frames of the template's documents share its table.
        for (POSITION posDoc = pTemplate->GetFirstDocPosition(); posDoc != NULL;) {
            CDocument* pDoc = pTemplate->GetNextDoc(posDoc);
            for (POSITION posView = pDoc->GetFirstViewPosition(); posView != NULL;) {
                CView* pView = pDoc->GetNextView(posView);
                CFrameWnd* pViewFrame = pView != NULL ? pView->GetParentFrame() : NULL;
                if (pViewFrame != NULL && pViewFrame->m_hAccelTable == hOld) pViewFrame->m_hAccelTable = hAccelNew;
            }
        }
        if (hOld != hAccelNew) ::DestroyAcceleratorTable(hOld);
        FreeCachedAccelerators();
        return TRUE;
    }
    CWnd* pTarget = ResolveFrame(pFrame);
    if (pTarget == NULL) return FALSE;
    HACCEL hOld = GetFrameAccelerators(pTarget);
    if (hOld == NULL) return FALSE;
    SetFrameAccelerators(pTarget, hAccelNew);
    if (hOld != hAccelNew) ::DestroyAcceleratorTable(hOld);
    FreeCachedAccelerators();
    return TRUE;
}

BOOL CQelPKeyboardManager::InstallAcceleratorTable(CMultiDocTemplate* pTemplate, LPACCEL lpAccel, int nSize,
                                                   CWnd* pFrame) {
    if (lpAccel == NULL || nSize <= 0) return FALSE;
    HACCEL hNew = ::CreateAcceleratorTableW(lpAccel, nSize);
    if (hNew == NULL) return FALSE;
    if (!UpdateAcceleratorTable(pTemplate, hNew, pFrame)) {
        ::DestroyAcceleratorTable(hNew);
        return FALSE;
    }
    return TRUE;
}

void CQelPKeyboardManager::ResetAll() {
    // The main frame's ribbon drops the keys of the commands it hides, from
    // the templates' tables too.
    CWnd* pMain = AfxGetMainWnd();
    CFrameWnd* pFrame = pMain != NULL && pMain->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? (CFrameWnd*)pMain : NULL;
    if (pFrame != NULL && pFrame->m_hAccelTable == NULL) pFrame = NULL;
    CQelPRibbonBar* pRibbonBar = QelFoundationNeighbours::RibbonBarOfFrame(pFrame);
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pDocManager != NULL) {
        for (POSITION pos = pApp->m_pDocManager->GetFirstDocTemplatePosition(); pos != NULL;) {
            CDocTemplate* pTemplate = pApp->m_pDocManager->GetNextDocTemplate(pos);
            if (pTemplate == NULL || !pTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate))) continue;
            CMultiDocTemplate* pMulti = (CMultiDocTemplate*)pTemplate;
            if (pMulti->m_hAccelTable == NULL) continue;
            HACCEL hNew = CopyOfResourceTable(pMulti->m_nIDResource);
            if (hNew != NULL) FilterAccelerators(hNew, pRibbonBar);
            InstallOrDestroy(this, pMulti, hNew, NULL);
        }
    }
    // The main frame's table comes from the resource the frame was loaded from.
    if (pFrame != NULL) {
        HACCEL hNew = CopyOfResourceTable(pFrame->m_nIDHelp);
        if (hNew != NULL) FilterAccelerators(hNew, pRibbonBar);
        InstallOrDestroy(this, NULL, hNew, pFrame);
    }
    FreeCachedAccelerators();
}

BOOL CQelPKeyboardManager::LookupCommandAccelerators(UINT uiCmd, CString& str, CWnd* pWndFrame, BOOL bIsDefaultFrame,
                                                     LPACCEL pAccelOut) {
    str.Empty();
    HACCEL hAccel = GetFrameAccelerators(pWndFrame);
    if (hAccel == NULL) return FALSE;
    AccelCache& cache = bIsDefaultFrame ? g_cacheDefault : g_cacheFrame;
    cache.Refresh(hAccel);
    BOOL bFound = FALSE;
    for (ACCEL& a : cache.entries) {
        if (a.cmd != uiCmd) continue;
        bFound = TRUE;
        if (pAccelOut) *pAccelOut = a;
        CString strKey;
        CQelPKeyHelper(&a).Format(strKey);
        if (!str.IsEmpty()) str += _T("; ");
        str += strKey;
        if (!m_bAllKeys) break;
    }
    return bFound;
}

BOOL CQelPKeyboardManager::IsKeyDefined(WORD wKey, BYTE fVirt, CWnd* pWndFrame, BOOL bIsDefaultFrame) {
    HACCEL hAccel = GetFrameAccelerators(pWndFrame);
    if (hAccel == NULL) return FALSE;
    AccelCache& cache = bIsDefaultFrame ? g_cacheDefault : g_cacheFrame;
    cache.Refresh(hAccel);
    for (const ACCEL& a : cache.entries)
        if (a.key == wKey && a.fVirt == fVirt) return TRUE;
    return FALSE;
}

BOOL CQelPKeyboardManager::IsKeyPrintable(UINT nChar) {
    BYTE state[256] = {};
    ::GetKeyboardState(state);
    WCHAR buf[2] = {};
    UINT scan = ::MapVirtualKeyW(nChar, MAPVK_VK_TO_VSC);
    HKL layout = ::GetKeyboardLayout(0);
    return ::ToUnicodeEx(nChar, scan, state, buf, 2, 0, layout) > 0;
}

UINT CQelPKeyboardManager::GetUpperCaseKey(UINT nChar) {
    bool altHeld = (::GetKeyState(VK_MENU) & 0x8000) != 0;
    bool keypadDigit = nChar >= VK_NUMPAD0 && nChar <= VK_NUMPAD9 && !altHeld;
    if (!keypadDigit && !m_bLayoutUpperCase) {
        if ((nChar >= 'A' && nChar <= 'Z') || altHeld) return nChar;
        return (UINT)toupper((int)nChar);
    }
    BYTE state[256] = {};
    ::GetKeyboardState(state);
    WCHAR buf[2] = {};
    UINT scan = ::MapVirtualKeyW(nChar, MAPVK_VK_TO_VSC);
    if (::ToUnicodeEx(nChar, scan, state, buf, 2, 1, ::GetKeyboardLayout(0)) <= 0) return nChar;
    WCHAR s[2] = {buf[0], 0};
    ::CharUpperW(s);
    return s[0];
}

void CQelPKeyboardManager::FreeCachedAccelerators() {
    g_cacheDefault.Free();
    g_cacheFrame.Free();
}
