// One of the four layered popup windows of a drop shadow (class
// "QelPShadowSideWnd"): shows its side of the shadow image and turns clicks
// into resizing the owner.
#pragma once
#include <afxwin.h>

class CQelPShadowManager;

class CQelPShadowSideWnd : public CWnd {
public:
    CQelPShadowSideWnd(CQelPShadowManager* pManager, int nIndex);
    virtual ~CQelPShadowSideWnd();

    // FALSE without layered windows or at 8 bits per pixel or less.
    BOOL Create();
    // Draws this side of the shadow frame into the window's bitmap.
    void Render();
    // Pushes the bitmap to the screen when the size changed or when forced.
    void UpdateTransparency(BOOL bForce);
    UINT HitTest(CPoint ptScreen) const;

    int GetIndex() const { return m_nIndex; }
    HBITMAP GetImage() const { return (HBITMAP)m_Bitmap.GetSafeHandle(); }
    CSize GetImageSize() const { return m_size; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CQelPShadowManager* m_pManager;  // back pointer
    int m_nIndex;                    // 0 left, 1 top, 2 right, 3 bottom
    CSize m_size;                    // current size of the window
    CBitmap m_Bitmap;                // its 32-bit image
};
