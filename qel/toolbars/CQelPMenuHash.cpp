// The process-wide menu hash.
#include "CQelPMenuHash.h"
#include "QelStartup.h"

CQelPMenuHash QelMenuHash QEL_STARTUP(QelStartupMenuHash);

CQelPMenuHash::CQelPMenuHash() : m_StoredMenues(10), m_bIsActive(FALSE) {}

CQelPMenuHash::~CQelPMenuHash() { CleanUp(); }

void CQelPMenuHash::CleanUp() {
    for (POSITION pos = m_StoredMenues.GetStartPosition(); pos != NULL;) {
        HMENU hMenu = NULL;
        HANDLE hFile = NULL;
        m_StoredMenues.GetNextAssoc(pos, hMenu, hFile);
        if (hFile && hFile != INVALID_HANDLE_VALUE) ::CloseHandle(hFile);
    }
    m_StoredMenues.RemoveAll();
}
