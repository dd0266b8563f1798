// CQelPMemDC: a scope object for flicker-free painting. A paint handler builds
// it over the target device context and a rectangle (or a window's client
// area), draws into GetDC(), and the destructor copies the result to the
// target exactly once. It uses the system's buffered painting when the display
// record has bound it (and the scale is 1 and the target is not a printer),
// otherwise a compatible bitmap; the bitmap path can scale the image when
// copying it back. When neither yields a surface, GetDC() is the target itself.
#pragma once
#include <afxwin.h>

#include <uxtheme.h>

class CQelPMemDC {
public:
    CQelPMemDC(CDC& dc, const CRect& rect, BYTE alpha = 0, double dblScale = 1.0);
    CQelPMemDC(CDC& dc, CWnd* pWnd, BYTE alpha = 0, double dblScale = 1.0);
    virtual ~CQelPMemDC();
    CQelPMemDC(const CQelPMemDC&) = delete;
    CQelPMemDC& operator=(const CQelPMemDC&) = delete;

    // The device context to draw into.
    CDC& GetDC() { return m_bMemDC ? m_dcMem : m_dc; }
    BOOL IsMemDC() const { return m_bMemDC; }
    BOOL IsBufferedPaint() const { return m_hBufferedPaint != NULL; }

    // Enables the bitmap path (TRUE by default).
    static BOOL m_bUseMemoryDC;

protected:
    void Init();

    CDC& m_dc;                      // receives the result
    BOOL m_bMemDC;                  // an off-screen surface exists
    HPAINTBUFFER m_hBufferedPaint;  // buffered-paint handle, NULL on the bitmap path
    CDC m_dcMem;                    // what callers draw into
    CBitmap m_bmp;                  // the bitmap of the bitmap path
    CBitmap* m_pOldBmp;             // the bitmap selected into m_dcMem before
    CRect m_rect;                   // the painted rectangle, target coordinates
    BYTE m_alpha;                   // constant alpha of buffered painting; 0 none
    double m_dblScale;              // factor applied when copying back
};
