// The Direct2D graphics manager. Its process-wide factories (Direct2D,
// DirectWrite, imaging) are created once and shared by every Direct2D manager;
// the display record's clean-up releases them at process end.
#pragma once
#include <windows.h>

class CQelPGraphicsManagerD2D {
public:
    // Releases the Direct2D, DirectWrite and imaging factories and unloads the
    // Direct2D and DirectWrite modules; harmless when nothing was created.
    static void ReleaseFactories();
};
