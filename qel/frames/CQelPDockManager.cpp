// CQelPDockManager: the process-wide docking mode.
#include "CQelPDockManager.h"
#include "QelThemeTable.h"

int CQelPDockManager::m_nDockMode = QelDockingStandard;
int CQelPDockManager::m_nSmartDockingStyle = 0;

void CQelPDockManager::SetDockingMode(int nMode, int nStyle) {
    if (nMode == QelDockingSmart) {
        m_nDockMode = QelDockingSmartStored;
        m_nSmartDockingStyle = nStyle;
        return;
    }
    m_nDockMode = nMode;
}
