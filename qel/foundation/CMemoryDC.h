// A memory device context with a 32-bit DIB section of a given size selected.
#pragma once
#include <afxwin.h>

class CMemoryDC {
public:
    CMemoryDC() {}
    virtual ~CMemoryDC();

    // Ensures a memory DC (compatible with the screen) holding a 32-bit bitmap
    // of `size`; a bitmap of another size is replaced.
    virtual void SetSize(const CSize& size);

    CDC& GetDC() { return m_dc; }
    const CSize& GetSize() const { return m_size; }
    HBITMAP GetBitmap() const { return (HBITMAP)m_bitmap.GetSafeHandle(); }

protected:
    // Called after a bitmap was made.
    virtual void OnCreateBitmap() {}

    CDC m_dc;                     // the memory DC
    CBitmap m_bitmap;             // 32-bit DIB section selected into it
    HGDIOBJ m_hOldBitmap = NULL;  // bitmap selected before
    CSize m_size;                 // current size
};
