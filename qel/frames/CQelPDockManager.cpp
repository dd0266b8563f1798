// CQelPDockManager: the process-wide docking mode.
#include "CQelPDockManager.h"

int CQelPDockManager::m_nDockMode = 2;
int CQelPDockManager::m_nSmartDockingStyle = 0;

void CQelPDockManager::SetDockingMode(int nMode, int nStyle)
{
    if (nMode == 128)
    {
        m_nDockMode = 129;
        m_nSmartDockingStyle = nStyle;
        return;
    }
    m_nDockMode = nMode;
}
