// The tiles surface's arrangement in the registry: the designer description
// of the surface (settings, caption buttons, group captions and tiles in
// display order), written on one line as the string "CustomizationData"
// under "<section path>QelPWinUITiles-<index>" of the section "QelPWinUITiles".
#include <windows.h>

#include "CQelPRegistry.h"
#include "CQelPTagManager.h"
#include "CQelPVisualCollector.h"
#include "CQelPVisualConstructor.h"
#include "CQelPWinUITiles.h"

namespace {

const TCHAR kSection[] = _T("QelPWinUITiles");
const TCHAR kValue[] = _T("CustomizationData");

// The key of the state; empty when the application has no registry key.
CString StateKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID) {
    const CString strPath = BuildRegistryPath(kSection, lpszProfileName);
    if (strPath.IsEmpty()) return CString();
    CString strKey;
    if (uiID == (UINT)-1)
        strKey.Format(_T("%sQelPWinUITiles-%d"), (LPCTSTR)strPath, nIndex);
    else
        strKey.Format(_T("%sQelPWinUITiles-%d%x"), (LPCTSTR)strPath, nIndex, uiID);
    return strKey;
}

// The element text on one line: the tag manager's line layout is off while
// it is written and back as it was afterwards.
CString ElementText(const CQelPVisualInfo::XElement& element) {
    const BOOL bFormat = CQelPTagManager::m_bFormatLines;
    CQelPTagManager::m_bFormatLines = FALSE;
    CString str;
    element.ToTag(str);
    CQelPTagManager::m_bFormatLines = bFormat;
    return str;
}

}  // namespace

BOOL CQelPWinUITiles::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID) {
    const CString strKey = StateKey(lpszProfileName, nIndex == -1 ? GetID() : nIndex, uiID);
    if (strKey.IsEmpty()) return FALSE;

    // The tile list takes the display order, so that the order on screen is
    // the order kept.
    m_lstTiles.RemoveAll();
    m_lstTiles.AddTail(&m_lstDisplay);

    CQelPVisualInfo info;
    CQelPVisualCollector collector(info, 0x0F);
    CQelPVisualInfo::XElement* pElement = collector.CollectElement(*this);
    if (pElement == NULL) return FALSE;
    const CString strText = ElementText(*pElement);
    delete pElement;

    CQelPRegistryHolder holder;
    CQelPRegistry* pRegistry = holder.Create(FALSE, FALSE);
    return pRegistry != NULL && pRegistry->CreateKey(strKey) && pRegistry->WriteString(kValue, strText);
}

// A text that does not describe a tiles surface leaves the surface as it is.
BOOL CQelPWinUITiles::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID) {
    const CString strKey = StateKey(lpszProfileName, nIndex == -1 ? GetID() : nIndex, uiID);
    if (strKey.IsEmpty()) return FALSE;
    CQelPRegistryHolder holder;
    CQelPRegistry* pRegistry = holder.Create(FALSE, TRUE);
    CString strText;
    if (pRegistry == NULL || !pRegistry->Open(strKey) || !pRegistry->ReadString(kValue, strText) || strText.IsEmpty())
        return FALSE;

    CQelPVisualInfo::XElementWinUITiles element;
    CString strName;
    CQelPTagManager tm(strText);
    if (!tm.ReadString(_T("ELEMENT_NAME"), strName) || strName != element.GetElementName()) return FALSE;
    if (!element.FromTag(strText)) return FALSE;

    RemoveAll();
    CQelPVisualInfo info;
    CQelPVisualConstructor constructor(info);
    constructor.FillWinUITiles(*this, element);
    // The tiles came in the order saved from the screen; adding them sorted
    // them again by group and importance, which would undo an arrangement
    // the user dragged across importances.
    m_lstDisplay.RemoveAll();
    m_lstDisplay.AddTail(&m_lstTiles);
    return TRUE;
}
