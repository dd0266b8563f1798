// The process-wide command manager (see the header).
#include "CQelPCommandManager.h"
#include "CQelPRegistry.h"
#include "QelStartup.h"

namespace {
const TCHAR kSection[] = _T("QelToolBars");
const TCHAR kCommandsWithoutImages[] = _T("CommandsWithoutImages");
const TCHAR kMenuUserImages[] = _T("MenuUserImages");
const int kBlockSize = 10;

// A command id that stands for a separator or a sub-menu, never for an image.
bool IsImagelessId(UINT uiCmd) { return uiCmd == 0 || uiCmd == (UINT)-1; }
}  // namespace

CQelPCommandManager QelCommandManager QEL_STARTUP(QelStartupCommandManager);

CQelPCommandManager* GetCommandManager() { return &QelCommandManager; }

CQelPCommandManager::CQelPCommandManager()
    : m_mapCommandImages(kBlockSize),
      m_mapUserImages(kBlockSize),
      m_lstCommandsWithoutImages(kBlockSize),
      m_mapMenuUserImages(kBlockSize) {}

CQelPCommandManager::~CQelPCommandManager() {}

int CQelPCommandManager::GetCommandImage(UINT uiCmd, BOOL bUserImage) const {
    int iImage = -1;
    (bUserImage ? m_mapUserImages : m_mapCommandImages).Lookup(uiCmd, iImage);
    return iImage;
}

void CQelPCommandManager::SetCommandImage(UINT uiCmd, int iImage, BOOL bUserImage) {
    if (IsImagelessId(uiCmd)) return;
    int iOther = 0;
    if ((bUserImage ? m_mapCommandImages : m_mapUserImages).Lookup(uiCmd, iOther)) return;
    (bUserImage ? m_mapUserImages : m_mapCommandImages).SetAt(uiCmd, iImage);
}

void CQelPCommandManager::ClearUserImage(UINT uiCmd) { m_mapUserImages.RemoveKey(uiCmd); }

void CQelPCommandManager::EnableCommandImage(UINT uiCmd, BOOL bEnable, int iImage) {
    POSITION pos = m_lstCommandsWithoutImages.Find(uiCmd);
    if (bEnable) {
        if (pos != NULL) m_lstCommandsWithoutImages.RemoveAt(pos);
        if (iImage >= 0)
            m_mapCommandImages.SetAt(uiCmd, iImage);
        else
            m_mapCommandImages.RemoveKey(uiCmd);
        return;
    }
    m_mapCommandImages.RemoveKey(uiCmd);
    if (pos == NULL) m_lstCommandsWithoutImages.AddTail(uiCmd);
}

BOOL CQelPCommandManager::IsCommandWithoutImage(UINT uiCmd) const {
    return m_lstCommandsWithoutImages.Find(uiCmd) != NULL;
}

void CQelPCommandManager::ClearAll() {
    m_mapCommandImages.RemoveAll();
    m_mapUserImages.RemoveAll();
    m_lstCommandsWithoutImages.RemoveAll();
    m_mapMenuUserImages.RemoveAll();
}

CString CQelPCommandManager::StateKey(LPCTSTR lpszProfileName) {
    CString strKey;
    strKey.Format(_T("%sQelCommandManager"), (LPCTSTR)BuildRegistryPath(kSection, lpszProfileName));
    return strKey;
}

BOOL CQelPCommandManager::LoadState(LPCTSTR lpszProfileName) {
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
    if (pReg == NULL || !pReg->Open(StateKey(lpszProfileName))) return FALSE;
    m_lstCommandsWithoutImages.RemoveAll();
    if (!pReg->ReadSerializable(kCommandsWithoutImages, m_lstCommandsWithoutImages)) return FALSE;
    return pReg->ReadSerializable(kMenuUserImages, m_mapMenuUserImages);
}

BOOL CQelPCommandManager::SaveState(LPCTSTR lpszProfileName) {
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
    if (pReg == NULL || !pReg->CreateKey(StateKey(lpszProfileName))) return FALSE;
    return pReg->WriteSerializable(kCommandsWithoutImages, m_lstCommandsWithoutImages) &&
           pReg->WriteSerializable(kMenuUserImages, m_mapMenuUserImages);
}
