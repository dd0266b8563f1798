// The Direct2D graphics manager's place in the class line and its process-wide
// factories.
#include <windows.h>
#include "CQelPGraphicsManagerD2D.h"

IMPLEMENT_DYNAMIC(CQelPGraphicsManagerD2D, CQelPGraphicsManager)

CQelPGraphicsManagerD2D::CQelPGraphicsManagerD2D(CDC* pDC, BOOL bDoubleBuffer, CQelPGraphicsManagerParams* pParams)
{
    (void)pDC, (void)bDoubleBuffer, (void)pParams;
    m_nType = 2;
}

CQelPGraphicsManagerD2D::~CQelPGraphicsManagerD2D()
{
    CleanResources(FALSE);
}

void CQelPGraphicsManagerD2D::ReleaseFactories()
{
    // No factory is created by this build: nothing to release.
}
