// The command usage counts (see the header).
#include "CCmdUsageCount.h"
#include "CQelPToolBar.h"
#include "CQelPUserToolsManager.h"
#include "QelStartup.h"

IMPLEMENT_SERIAL(CCmdUsageCount, CObject, 1)

CCmdUsageCount QelCommandUsage QEL_STARTUP(QelStartupToolbar);

UINT CCmdUsageCount::m_nStartCount = 0;
UINT CCmdUsageCount::m_nMinUsagePercentage = 5;

CCmdUsageCount::CCmdUsageCount() : m_CmdUsage(10), m_nTotalUsage(0) {}

CCmdUsageCount::~CCmdUsageCount() {}

BOOL CCmdUsageCount::IsStandardCommand(UINT uiCmd) {
    if (uiCmd >= 0xE110 && uiCmd <= 0xE11F) return TRUE;  // window list
    if (uiCmd >= 0xF000 && uiCmd < 0xF1F0) return TRUE;   // system commands
    if ((int)uiCmd >= 0xFF00) return TRUE;                // signed: ids from 0x80000000 are ordinary
    if (uiCmd >= 0xE210 && uiCmd <= 0xE21F) return TRUE;  // OLE verbs
    return g_pUserToolsManager != NULL && uiCmd == g_pUserToolsManager->GetToolsEntryCmd();
}

void CCmdUsageCount::AddCmd(UINT uiCmd) {
    if (QelCustomizeMode != NULL) return;
    if (uiCmd == 0 || uiCmd == (UINT)-1 || CQelPToolBar::IsAlwaysShownCommand(uiCmd) || IsStandardCommand(uiCmd))
        return;
    UINT nCount = 0;
    m_CmdUsage.Lookup(uiCmd, nCount);
    m_CmdUsage.SetAt(uiCmd, nCount + 1);
    m_nTotalUsage++;
}

void CCmdUsageCount::Reset() {
    m_CmdUsage.RemoveAll();
    m_nTotalUsage = 0;
}

UINT CCmdUsageCount::GetCount(UINT uiCmd) const {
    UINT nCount = 0;
    m_CmdUsage.Lookup(uiCmd, nCount);
    return nCount;
}

BOOL CCmdUsageCount::HasEnoughInformation() const { return m_nTotalUsage >= m_nStartCount; }

BOOL CCmdUsageCount::IsFrequentlyUsedCmd(UINT uiCmd) const {
    if (m_nTotalUsage == 0) return FALSE;
    const UINT nCount = GetCount(uiCmd);
    if (m_nMinUsagePercentage == 0) return nCount > 0;
    // 64 bits: the product never wraps however often a command was chosen.
    return m_nMinUsagePercentage < (UINT)((unsigned long long)nCount * 100 / m_nTotalUsage);
}

void CCmdUsageCount::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << (DWORD)m_nTotalUsage;
        ar.WriteCount(m_CmdUsage.GetCount());
        for (POSITION pos = m_CmdUsage.GetStartPosition(); pos != NULL;) {
            UINT uiCmd = 0, nCount = 0;
            m_CmdUsage.GetNextAssoc(pos, uiCmd, nCount);
            ar << (DWORD)uiCmd << (DWORD)nCount;
        }
        return;
    }
    DWORD dwTotal = 0;
    ar >> dwTotal;
    m_nTotalUsage = dwTotal;
    const DWORD_PTR nEntries = ar.ReadCount();
    for (DWORD_PTR i = 0; i < nEntries; i++) {
        DWORD dwCmd = 0, dwCount = 0;
        ar >> dwCmd >> dwCount;
        m_CmdUsage.SetAt(dwCmd, dwCount);
    }
}
