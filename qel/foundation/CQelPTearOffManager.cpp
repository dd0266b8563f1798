// The tear-off manager: the id range of torn-off submenus and the encoding of
// an assigned id into the text of a menu item.
#include "CQelPTearOffManager.h"

IMPLEMENT_DYNAMIC(CQelPTearOffManager, CObject)

CQelPTearOffManager* g_pTearOffMenuManager = NULL;

namespace {
const TCHAR kIdMark = 0x01;  // brackets the encoded id in an item's text

// The text of the item at a position of a menu.
CString MenuItemText(HMENU hMenu, int nPos) {
    CString text;
    int len = ::GetMenuStringW(hMenu, nPos, NULL, 0, MF_BYPOSITION);
    if (len > 0) {
        ::GetMenuStringW(hMenu, nPos, text.GetBuffer(len + 1), len + 1, MF_BYPOSITION);
        text.ReleaseBuffer();
    }
    return text;
}
}  // namespace

CQelPTearOffManager::CQelPTearOffManager() : m_nFirstId(0), m_nLastId(0) { g_pTearOffMenuManager = this; }

CQelPTearOffManager::~CQelPTearOffManager() {
    if (g_pTearOffMenuManager == this) g_pTearOffMenuManager = NULL;
}

BOOL CQelPTearOffManager::Initialize(UINT nFirstId, UINT nLastId) {
    m_arrUseCount.RemoveAll();
    if (nFirstId == 0 || nLastId == 0 || nLastId < nFirstId) {
        m_nFirstId = m_nLastId = 0;
        return FALSE;
    }
    m_nFirstId = nFirstId;
    m_nLastId = nLastId;
    m_arrUseCount.SetSize(nLastId - nFirstId + 1);
    for (INT_PTR i = 0; i < m_arrUseCount.GetSize(); ++i) m_arrUseCount[i] = 0;
    return TRUE;
}

int CQelPTearOffManager::GetUseCount(UINT nId) const { return IsInRange(nId) ? m_arrUseCount[nId - m_nFirstId] : -1; }

UINT CQelPTearOffManager::GetFreeTearOffId() {
    if (m_nFirstId == 0 || m_nLastId == 0) return 0;
    for (INT_PTR i = 0; i < m_arrUseCount.GetSize(); ++i) {
        if (m_arrUseCount[i] == 0) {
            m_arrUseCount[i] = 1;
            return m_nFirstId + (UINT)i;
        }
    }
    return 0;
}

void CQelPTearOffManager::AdjustUsage(UINT nId, BOOL bUse) {
    if (!IsInRange(nId)) return;
    int& count = m_arrUseCount[nId - m_nFirstId];
    count += bUse ? 1 : -1;
    if (count < 0) count = 0;
}

void CQelPTearOffManager::ResetUsage(HMENU hMenu) {
    if (hMenu == NULL) {
        for (INT_PTR i = 0; i < m_arrUseCount.GetSize(); ++i) m_arrUseCount[i] = 0;
        return;
    }
    int n = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < n; ++i) {
        CString text = MenuItemText(hMenu, i);
        UINT nId = DecodeMenuItemCommand(text);
        if (IsInRange(nId)) m_arrUseCount[nId - m_nFirstId] = 0;
        HMENU hSub = ::GetSubMenu(hMenu, i);
        if (hSub) ResetUsage(hSub);
    }
}

void CQelPTearOffManager::SetupTearOffMenus(HMENU hMenu) {
    if (hMenu) SetupMenuLevel(hMenu);
}

BOOL CQelPTearOffManager::SetupMenuLevel(HMENU hMenu) {
    int n = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < n; ++i) {
        if (::GetMenuItemID(hMenu, i) != (UINT)-1) continue;  // not a popup
        UINT state = ::GetMenuState(hMenu, i, MF_BYPOSITION);
        if (!(state & MF_MENUBARBREAK)) continue;
        CString text = MenuItemText(hMenu, i);
        if (!text.IsEmpty() && text[0] == kIdMark) continue;  // already has its id
        UINT nId = GetFreeTearOffId();
        if (nId == 0) return FALSE;
        EncodeMenuItemCommand(nId, text);
        // Only the text changes: the item keeps its submenu and its state.
        MENUITEMINFOW mii = {};
        mii.cbSize = sizeof(mii);
        mii.fMask = MIIM_STRING;
        mii.dwTypeData = (LPWSTR)(LPCWSTR)text;
        ::SetMenuItemInfoW(hMenu, i, TRUE, &mii);
    }
    for (int i = 0; i < n; ++i) {
        HMENU hSub = ::GetSubMenu(hMenu, i);
        if (hSub && !SetupMenuLevel(hSub)) return FALSE;
    }
    return TRUE;
}

void CQelPTearOffManager::EncodeMenuItemCommand(UINT nId, CString& strText) {
    CString encoded;
    encoded.Format(_T("%c%d%c%s"), kIdMark, (int)nId, kIdMark, (LPCTSTR)strText);
    strText = encoded;
}

UINT CQelPTearOffManager::DecodeMenuItemCommand(CString& strText) {
    if (strText.IsEmpty() || strText[0] != kIdMark) return 0;
    UINT nId = 0;
    for (int i = 1; i < strText.GetLength() && strText[i] >= _T('0') && strText[i] <= _T('9'); ++i)
        nId = nId * 10 + (UINT)(strText[i] - _T('0'));
    int last = strText.ReverseFind(kIdMark);
    strText = strText.Mid(last + 1);
    return nId;
}
