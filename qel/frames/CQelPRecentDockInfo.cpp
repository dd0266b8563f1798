// A bar's memory of its recent docked and floating places (see the header).
#include "CQelPRecentDockInfo.h"

CQelPRecentDockInfo::CQelPRecentDockInfo()
    : m_rectRecentFloatingRect(0, 0, 0, 0),
      m_rectRecentDockedRect(0, 0, 0, 0),
      m_dwRecentAlignment(0),
      m_nRecentRowIndex(0),
      m_pRecentDockBar(NULL),
      m_pRecentDockBarRow(NULL),
      m_hRecentMiniFrame(NULL) {}

void CQelPRecentDockInfo::Reset() {
    m_pRecentDockBar = NULL;
    m_pRecentDockBarRow = NULL;
    m_hRecentMiniFrame = NULL;
}
