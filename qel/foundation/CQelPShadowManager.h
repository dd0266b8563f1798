// A soft drop shadow on all four sides of a top-level window (a library frame
// or dialog), outside the window itself: four layered, never-activated popup
// windows sit against the owner's edges, behind it, and show their part of a
// shadow image painted by a shadow renderer. They follow the owner, hide when
// it is maximised, minimised or hidden, and turn clicks into resizing it.
#pragma once
#include <afxwin.h>

#include "CQelPShadowRenderer.h"
#include "QelNoColor.h"

class CQelPShadowSideWnd;

// Dialogs and property sheets (both of the dialog window class).
inline bool IsDialogWindow(HWND hwnd) {
    wchar_t name[16] = {};
    return ::GetClassNameW(hwnd, name, 16) && wcscmp(name, L"#32770") == 0;
}

class CQelPShadowManager {
public:
    CQelPShadowManager(CWnd* pOwner, BOOL bResizable = TRUE);
    virtual ~CQelPShadowManager();

    BOOL Create(const SIZE* pSize = NULL, int nMinTransparency = 0, int nMaxTransparency = 100,
                double dblSharpness = 2.0, double dblColorFactor = 0.65);
    // Rebuilds the image (-1: the look's frame shadow colour) and repaints.
    void UpdateShadow(COLORREF clrShadow = QelNoColor);
    void Reposition();
    void Show(BOOL bShow);
    void ShowSideWindows(BOOL bShow);
    CSize GetShadowSize() const;

    CWnd* GetOwner() const { return m_pOwner; }
    BOOL IsResizable() const { return m_bResizable; }
    BOOL IsShown() const { return m_bShown; }
    BYTE GetOpacity() const { return m_nOpacity; }
    int GetMinTransparency() const { return m_nMinTransparency; }
    int GetMaxTransparency() const { return m_nMaxTransparency; }
    CQelPShadowSideWnd* GetSideWindow(int nIndex) const {
        return nIndex >= 0 && nIndex < 4 ? m_pSideWnd[nIndex] : NULL;
    }
    CQelPShadowRenderer& GetRenderer() { return m_Renderer; }

    // Where side window nIndex (0 left, 1 top, 2 right, 3 bottom) goes for an
    // owner at rectOwner (screen) with a shadow of `size`.
    static CRect SidePlacement(int nIndex, const CRect& rectOwner, CSize size);
    // The hit-test code of a screen point in side window nIndex at rectWindow.
    static UINT SideHitTest(int nIndex, const CRect& rectWindow, CPoint ptScreen, CSize size, BOOL bResizable);
    // The rectangle, relative to side window nIndex of size sizeWnd, into which
    // the whole shadow frame is drawn so that only that side falls inside.
    static CRect SideFrameRect(int nIndex, CSize sizeWnd, CSize size);

protected:
    CWnd* m_pOwner;                     // the window that casts the shadow
    BYTE m_nOpacity;                    // constant alpha of the side windows
    BOOL m_bResizable;                  // clicks on the shadow resize the owner
    CQelPShadowRenderer m_Renderer;     // paints the shadow image
    BOOL m_bShown;                      // the shadow is switched on
    CSize m_sizeFixed;                  // 0 x 0: follows the owner's border
    int m_nMinTransparency;             // percent, 0..100
    int m_nMaxTransparency;             // percent, up to 100
    double m_dblSharpness;              // passed to the shadow image
    double m_dblColorFactor;            // passed to the shadow image
    CQelPShadowSideWnd* m_pSideWnd[4];  // left, top, right, bottom; owned

    friend class CQelPShadowSideWnd;
};
