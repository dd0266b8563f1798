// The Direct2D graphics manager's process-wide factories.
#include "CQelPGraphicsManagerD2D.h"

void CQelPGraphicsManagerD2D::ReleaseFactories() {
    // No factory is created yet by this build: nothing to release.
}
